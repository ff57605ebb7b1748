// The check box, drop-list and arrow cell types.
#include "grid/ArrowCellType.h"
#include "grid/CellRecord.h"
#include "grid/CheckCellType.h"
#include "grid/DropListCellType.h"
#include "grid/GridDropListWindow.h"
#include "platform/SystemColors.h"
#include "platform/VirtualKeys.h"
#include "platform/canvas/Canvas.h"
#include "support/FakeGrid.h"

#include <gtest/gtest.h>

namespace {

// A pop-down list that shows nothing but remembers what it was asked.
class FakeDropList : public CGridDropListWindow
{
  public:
    // Records which cell type asked, where the list was placed, the line to highlight and a copy
    // of the choices, then reports success. Tests read these fields instead of looking at a
    // window.
    bool OpenList(CDropListCellType& type, const CRect& rect, const LogFont*, const CStringArray& choices,
                  int line) override
    {
        opened = &type;
        placed = rect;
        current = line;
        // Cleared first so that a second opening replaces the earlier choices instead of adding to
        // them.
        shown.RemoveAll();
        for (int i = 0; i < choices.GetSize(); ++i) {
            shown.Add(choices[i]);
        }
        // Only CloseList clears this flag, so the tests set it back to false by hand before each
        // new opening.
        open = true;
        return true;
    }
    void CloseList() override { open = false; }
    bool IsListOpen() const override { return open; }
    // Returns whatever height the test set. The list-height test compares it with the font's
    // height of 12.
    int GetLineHeight(const LogFont*) override { return lineHeight; }

    CDropListCellType* opened = nullptr;
    CRect placed;
    // Stays -1 until OpenList runs; after that, -1 means the list opened with no line highlighted.
    int current = -1;
    CStringArray shown;
    bool open = false;
    int lineHeight = 0;
};

// Hands the grid this fake list, so that drop-list cells open it instead of a real window.
class ListHost : public FakeHost
{
  public:
    CGridDropListWindow* GetDropList() override { return &list; }
    FakeDropList list;
};

// A grid with the fake list whose owner answers the cell types' notifications.
class TypedGrid : public RecordingGrid
{
  public:
    // Builds a grid of 6 columns and 30 rows. The list host takes over the default host's client
    // size before LayoutParts runs again, so the grid is laid out the same as before the host was
    // swapped.
    TypedGrid() : RecordingGrid(6, 30)
    {
        SetHost(&listHost);
        listHost.client = host.client;
        LayoutParts();
    }

    // Logs every notice in order, keeps the toggled state and the chosen line, and can add one
    // choice while the list is opening. It returns allowStore for EntryPicked, where 0 refuses to
    // store the choice, and 1 for every other notice.
    int OnCellTypeNotify(int type, int column, int row, const CCellTypeNotification& notification) override
    {
        notices.push_back(notification.Notice());
        if (notification.Notice() == CellTypeNotice::CheckToggled) {
            toggledState = notification.State();
        }
        if (notification.Notice() == CellTypeNotice::LineChosen) {
            chosenLine = notification.Line();
        }
        if (notification.Notice() == CellTypeNotice::ListOpening && addChoice) {
            // The added choice ends up among the choices shown, so a three-line label opens a list
            // of four lines.
            notification.Choices()->Add("追加");
        }
        (void)type;
        (void)column;
        (void)row;
        return notification.Notice() == CellTypeNotice::EntryPicked ? allowStore : 1;
    }

    // The state is kept as the record's number value: 0 or 1, and also 2 when the style has
    // ThreeStates.
    void MakeCheckBox(int column, int row, std::uint32_t style, int state, bool readOnly = false)
    {
        CCellRecord record;
        record.SetTypeIndex(CellTypeIndex::CheckBox);
        record.SetTypeStyle(style);
        record.SetNumberValue(state);
        if (readOnly) {
            record.SetReadOnly(1);
        }
        WriteCell(column, row, record);
    }
    int State(int column, int row)
    {
        CCellRecord record;
        ReadCell(column, row, record);
        return static_cast<int>(record.GetNumberValue());
    }
    // Returns the grid's cell-type object for an index. It is not tied to any one cell, so every
    // call on it names the column and the row.
    CCellType& Type(int index) { return *GetCellType(index); }
    // A drop-list cell with the choices of a label string, made current.
    void MakeDropList(int column, int row, const char* label)
    {
        CCellRecord record;
        record.SetTypeIndex(CellTypeIndex::DropList);
        record.SetLabelString(label);
        WriteCell(column, row, record);
        MoveToCell(column, row);
    }
    // Press and release in the middle of the check box of a cell.
    void ClickBox(int column, int row)
    {
        CRect cell;
        GetCellRect(column, row, cell);
        CCellRecord record;
        ReadCellForDisplay(column, row, record);
        const CRect box = CCheckCellType::BoxRect(cell, record);
        // For the 12-pixel box drawn at (3, 4), which spans 3 to 15 by 4 to 16, the middle is (9,
        // 10).
        const CPoint middle(box.left + box.Width() / 2, box.top + box.Height() / 2);
        Type(CellTypeIndex::CheckBox).OnLButton(column, row, 1, cell, middle);
        Type(CellTypeIndex::CheckBox).OnLButton(column, row, 0, cell, middle);
    }

    ListHost listHost;
    // Every notice in the order it arrived; tests check the first one, the last one, or whether
    // the list is empty.
    std::vector<CellTypeNotice> notices;
    int chosenLine = -1;
    int toggledState = -1;
    // Set to 0 to refuse storing a picked entry while the pick is still reported.
    int allowStore = 1;
    bool addChoice = false;
};

} // namespace

// A three-state box goes through 0, 1, 2 and back to 0 on clicks. A two-state box flips on Space,
// including the full-width space, and the owner is told CheckToggled each time.
TEST(CheckCellType, ThreeStatesCycleAndTwoStatesAlternate)
{
    TypedGrid grid;
    grid.MakeCheckBox(1, 1, CheckStyle::ThreeStates, 0);
    grid.MakeCheckBox(2, 1, 0, 0);
    grid.MoveToCell(1, 1);
    std::vector<int> states;
    // Four clicks from 0 give 1, 2, 0, 1. The fourth value shows that the cycle starts over
    // instead of stopping at 2.
    for (int i = 0; i < 4; ++i) {
        grid.ClickBox(1, 1);
        states.push_back(grid.State(1, 1));
    }
    EXPECT_EQ(states, (std::vector<int>{1, 2, 0, 1}));
    grid.MoveToCell(2, 1);
    unsigned int space = ' ';
    // A result of 1 means the check type used the key.
    EXPECT_EQ(grid.Type(CellTypeIndex::CheckBox).OnChar(2, 1, &space), 1);
    EXPECT_EQ(grid.State(2, 1), 1);
    EXPECT_EQ(grid.toggledState, 1) << "the owner is told the state stored";
    // An input method in kana mode types Space full-width.
    unsigned int fullWidthSpace = 0x8140;
    // The box is at 1 after the plain Space, so the full-width one must bring it back to 0.
    grid.Type(CellTypeIndex::CheckBox).OnChar(2, 1, &fullWidthSpace);
    EXPECT_EQ(grid.State(2, 1), 0);
    EXPECT_EQ(grid.notices.back(), CellTypeNotice::CheckToggled);
}

// The click before a double click has already toggled the box once. OnDblClick returns 0 and
// leaves the state alone, so a double click does not flip the box a second time and land back
// where it started.
TEST(CheckCellType, DoubleClickDoesNotToggle)
{
    TypedGrid grid;
    grid.MakeCheckBox(1, 1, 0, 0);
    grid.MoveToCell(1, 1);
    grid.ClickBox(1, 1);
    CRect cell;
    grid.GetCellRect(1, 1, cell);
    CCellRecord record;
    grid.ReadCellForDisplay(1, 1, record);
    const CRect box = CCheckCellType::BoxRect(cell, record);
    // The box's top-left corner lies on its frame, so this point is inside the box.
    EXPECT_EQ(grid.Type(CellTypeIndex::CheckBox).OnDblClick(1, 1, cell, box.TopLeft()), 0);
    EXPECT_EQ(grid.State(1, 1), 1) << "the click toggled it once, the double click not again";
}

// A read-only box ignores both a click and Space. A box that is not current ignores clicks as
// well. Neither case sends any notice to the owner.
TEST(CheckCellType, ReadOnlyBoxAndOtherCellsNeverChange)
{
    TypedGrid grid;
    grid.MakeCheckBox(1, 1, CheckStyle::ThreeStates, 1, true);
    grid.MakeCheckBox(2, 2, 0, 0);
    grid.MoveToCell(1, 1);
    grid.ClickBox(1, 1);
    unsigned int space = ' ';
    // OnChar returns 0 here, so the key is not used up and stays free for the grid.
    EXPECT_EQ(grid.Type(CellTypeIndex::CheckBox).OnChar(1, 1, &space), 0);
    EXPECT_EQ(grid.State(1, 1), 1);
    // A click on a box that is not current does nothing.
    grid.ClickBox(2, 2);
    EXPECT_EQ(grid.State(2, 2), 0);
    EXPECT_TRUE(grid.notices.empty());
}

TEST(CheckCellType, IsNeverEdited)
{
    TypedGrid grid;
    grid.MakeCheckBox(1, 1, 0, 0);
    // The grid reports 1 when asked to start editing a check box, the result this test requires
    // for a cell that is never edited.
    EXPECT_EQ(grid.BeginEditAt(1, 1, 0), 1);
}

// Only text ended by a line feed counts as a choice. A last piece without one is dropped, and an
// empty label gives no choices.
TEST(DropListCellType, OnlyLinesEndedByALineFeedAreChoices)
{
    EXPECT_EQ(CDropListCellType::ParseChoices("赤\n青\n黄\n").GetSize(), 3);
    const CStringArray cut = CDropListCellType::ParseChoices("赤\n青\n黄");
    ASSERT_EQ(cut.GetSize(), 2);
    EXPECT_EQ(cut[1], CString("青"));
    EXPECT_EQ(CDropListCellType::ParseChoices("").GetSize(), 0);
}

// Each row is as tall as the line height given, here 12, and the list shows one line more than
// there are choices, up to 16 lines. So 20 choices give 16 × 12 + 2 = 194 and 3 choices give 4 ×
// 12 + 2 = 50. The list is at least as wide as the 75-pixel cell.
TEST(DropListCellType, TwentyChoicesShowSixteenRows)
{
    const CRect cell(100, 40, 175, 60);
    const CRect many = CDropListCellType::ListRect(cell, 20, 4, 12, 6, CSize(1000, 1000));
    EXPECT_EQ(many.Height(), 16 * 12 + 2);
    // The list starts at the cell's bottom edge, y 60.
    EXPECT_EQ(many.TopLeft(), CPoint(110, 60));
    const CRect few = CDropListCellType::ListRect(cell, 3, 4, 12, 6, CSize(1000, 1000));
    EXPECT_EQ(few.Height(), 4 * 12 + 2);
    EXPECT_EQ(few.Width(), 75);
    // A long choice widens the list; near the area's corner it moves up and left.
    const CRect wide = CDropListCellType::ListRect(cell, 3, 30, 12, 6, CSize(250, 80));
    // A longest choice of 30 characters, 6 pixels each, makes 30 × 6 + 22 = 202 pixels. In a 250 ×
    // 80 area the list is pushed back until its right and bottom edges meet the area's.
    EXPECT_EQ(wide.Width(), 30 * 6 + 22);
    EXPECT_EQ(wide.right, 250);
    EXPECT_EQ(wide.bottom, 80);
    EXPECT_GE(wide.left, 0);
    // A zero width or height never collapses the list.
    EXPECT_GT(CDropListCellType::ListRect(cell, 3, 4, 0, 0, CSize(1000, 1000)).Height(), 0);
}

// Space opens the list with the label's three choices plus the one the owner adds when it gets
// ListOpening. The highlighted line comes from the cell's text, and only an exact match counts.
TEST(DropListCellType, SpaceOpensTheListWithTheLabelsChoices)
{
    TypedGrid grid;
    grid.MakeDropList(2, 3, "赤\n青\n黄\n");
    grid.addChoice = true;
    unsigned int space = ' ';
    EXPECT_EQ(grid.Type(CellTypeIndex::DropList).OnChar(2, 3, &space), 1);
    ASSERT_TRUE(grid.listHost.list.open);
    EXPECT_EQ(grid.listHost.list.shown.GetSize(), 4) << "the owner may add to the choices";
    EXPECT_EQ(grid.notices.front(), CellTypeNotice::ListOpening);
    EXPECT_EQ(grid.listHost.list.current, -1) << "an empty cell names no line";

    // A cell's value opens the list on its line, a value that is no choice on none.
    for (const auto& [text, line] : {std::pair{"黄", 2}, std::pair{"追加", 3}, std::pair{"黄色", -1}}) {
        CCellRecord record;
        grid.ReadCell(2, 3, record);
        record.SetTextValue(text);
        grid.WriteCell(2, 3, record);
        // Marked closed again so that each Space opens a fresh list and sets current anew.
        grid.listHost.list.open = false;
        grid.Type(CellTypeIndex::DropList).OnChar(2, 3, &space);
        ASSERT_TRUE(grid.listHost.list.open);
        EXPECT_EQ(grid.listHost.list.current, line) << text;
    }

    // An input method in kana mode turns Space into a full-width space.
    grid.listHost.list.open = false;
    unsigned int fullWidthSpace = 0x8140;
    EXPECT_EQ(grid.Type(CellTypeIndex::DropList).OnChar(2, 3, &fullWidthSpace), 1);
    EXPECT_TRUE(grid.listHost.list.open);
}

// The label holds four choices, so five rows are shown. Each row is as tall as the larger of the
// list's line height and the font's 12 pixels: 5 × 12 + 2 = 62 for lines of 5, and 5 × 21 + 2 =
// 107 for lines of 21.
TEST(DropListCellType, ListLinesTallerThanTheFontMakeTheListTaller)
{
    TypedGrid grid;
    grid.MakeDropList(2, 3, "A\nB\nC\n★\n");
    unsigned int space = ' ';
    // Lines no taller than the font: the font's height counts.
    grid.listHost.list.lineHeight = 5;
    grid.Type(CellTypeIndex::DropList).OnChar(2, 3, &space);
    ASSERT_TRUE(grid.listHost.list.open);
    EXPECT_EQ(grid.listHost.list.placed.Height(), 5 * 12 + 2);

    // The list's own lines are 21 pixels: all four choices and a line to spare show.
    grid.listHost.list.open = false;
    grid.listHost.list.lineHeight = 21;
    grid.Type(CellTypeIndex::DropList).OnChar(2, 3, &space);
    ASSERT_TRUE(grid.listHost.list.open);
    EXPECT_EQ(grid.listHost.list.placed.Height(), 5 * 21 + 2);
}

TEST(DropListCellType, ChosenLineIsStoredUnlessTheOwnerRefuses)
{
    TypedGrid grid;
    grid.MakeDropList(2, 3, "赤\n青\n黄\n");
    auto& type = static_cast<CDropListCellType&>(grid.Type(CellTypeIndex::DropList));
    unsigned int space = ' ';
    type.OnChar(2, 3, &space);
    grid.allowStore = 0;
    type.Choose(1, "青");
    EXPECT_EQ(grid.GetCellText(2, 3), CString());
    EXPECT_EQ(grid.chosenLine, 1) << "the choice was still reported";

    // The list is reopened so that the second choice comes from a new opening, as it would on
    // screen.
    grid.listHost.list.open = false;
    type.OnChar(2, 3, &space);
    grid.allowStore = 1;
    type.Choose(2, "黄");
    EXPECT_EQ(grid.GetCellText(2, 3), CString("黄"));
}

TEST(DropListCellType, ButtonOfTheOpenListsCellClosesIt)
{
    TypedGrid grid;
    CCellRecord record;
    record.SetTypeIndex(CellTypeIndex::DropList);
    record.SetLabelString("赤\n青\n");
    grid.WriteCell(1, 1, record);
    auto& type = static_cast<CDropListCellType&>(grid.Type(CellTypeIndex::DropList));
    CRect cell;
    grid.GetCellRect(1, 1, cell);
    // Three pixels from the cell's right edge falls inside the drop button, whose width is
    // ButtonWidth().
    const CPoint button(cell.right - 3, cell.top + 5);
    EXPECT_EQ(type.OnLButton(1, 1, 1, cell, button), 1);
    EXPECT_TRUE(grid.listHost.list.open);
    // The release that completes the first click.
    type.OnLButton(1, 1, 0, cell, button);
    // The press that takes the focus from the list closes it without a choice.
    grid.listHost.list.open = false;
    // This stands for a press on the cell's own button taking the focus from the open list. That
    // press then returns 0 and does not reopen the list it has just closed. Only one press is
    // swallowed, because the next press opens the list again.
    type.ListClosed(false, true);
    EXPECT_EQ(type.OnLButton(1, 1, 1, cell, button), 0);
    EXPECT_FALSE(grid.listHost.list.open);
    EXPECT_EQ(grid.GetCellText(1, 1), CString());
    // A later press opens it again.
    EXPECT_EQ(type.OnLButton(1, 1, 1, cell, button), 1);
    EXPECT_TRUE(grid.listHost.list.open);
}

// The edit rectangle loses the button's width plus one pixel. For a width of 100 its right edge
// becomes 100 − ButtonWidth() − 1, so the editor does not cover the button.
TEST(DropListCellType, EditLeavesTheButtonFree)
{
    CDropListCellType type;
    CRect rect(0, 0, 100, 20);
    type.AdjustEditRect(rect);
    EXPECT_EQ(rect.right, 100 - type.ButtonWidth() - 1);
}

// The default arrow style draws a right arrow. Masking with 0xFFFFFF drops the pixel's top byte
// before testing for black.
TEST(ArrowCellType, RightArrowGlyph)
{
    TypedGrid grid;
    CCellRecord record;
    record.SetTypeIndex(CellTypeIndex::Arrow);
    grid.WriteCell(0, 1, record);
    Bitmap bitmap;
    bitmap.Create(75, 20, 32);
    Canvas dc(bitmap);
    grid.Type(CellTypeIndex::Arrow).Draw(dc, CRect(0, 0, 75, 20), 0, 1, record, 0, 0);
    // Inner rectangle 74 x 19: the centre is (37, 9); the bar runs at x 36 from y 6 to 12.
    const auto black = [&](int x, int y) { return (bitmap.GetPixel(x, y) & 0xFFFFFF) == 0; };
    // The vertical bar reaches 3 pixels above and below the centre row, 9. The tip sits 3 pixels
    // to the right at x 39, and nothing is drawn at x 40 or x 35.
    for (int y = 6; y <= 12; ++y) {
        EXPECT_TRUE(black(36, y)) << y;
    }
    EXPECT_FALSE(black(36, 13));
    EXPECT_TRUE(black(39, 9)) << "the tip";
    EXPECT_FALSE(black(40, 9));
    EXPECT_FALSE(black(35, 9));
}

namespace {

COLORREF PixelAt(const Bitmap& bitmap, int x, int y)
{
    const Bitmap::Pixel pixel = bitmap.GetPixel(x, y);
    // Takes red, green and blue from bits 16–23, 8–15 and 0–7 and repacks them with RGB, so a
    // pixel can be compared with RGB values and GetSysColor.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// Draws one cell into a fresh 75 × 20 bitmap, the size of a grid cell, using the type named by the
// display record. When current is 1 the cell is drawn as the current cell, which changes how a
// drop list with kDropListButtonOnCurrent is drawn.
Bitmap DrawCell(TypedGrid& grid, int column, int row, int current)
{
    Bitmap bitmap;
    bitmap.Create(75, 20, 32);
    Canvas dc(bitmap);
    CCellRecord record;
    grid.ReadCellForDisplay(column, row, record);
    grid.GetCellType(record.GetTypeIndex())->Draw(dc, CRect(0, 0, 75, 20), column, row, record, 0, current);
    return bitmap;
}

} // namespace

TEST(CheckCellType, FlatBoxFrameAndCross)
{
    TypedGrid grid;
    grid.MakeCheckBox(0, 1, 0, 1);
    const Bitmap cell = DrawCell(grid, 0, 1, 0);
    // A 12-pixel box at (3, 4): black frame, white inside, a cross through the middle.
    const COLORREF black = RGB(0, 0, 0);
    // The frame's corners are (3, 4) and (14, 15), so the box is 12 pixels on each side.
    EXPECT_EQ(PixelAt(cell, 3, 4), black);
    EXPECT_EQ(PixelAt(cell, 14, 15), black);
    EXPECT_EQ(PixelAt(cell, 8, 4), black);
    EXPECT_EQ(PixelAt(cell, 2, 4), RGB(255, 255, 255)) << "outside the box";
    EXPECT_EQ(PixelAt(cell, 4, 5), black) << "the cross starts in the inside's top-left corner";
    EXPECT_EQ(PixelAt(cell, 8, 6), RGB(255, 255, 255)) << "between the strokes";
    // Writing a new check box to the same cell replaces the earlier one, here with the state set
    // to off.
    grid.MakeCheckBox(0, 1, 0, 0);
    EXPECT_EQ(PixelAt(DrawCell(grid, 0, 1, 0), 4, 5), RGB(255, 255, 255)) << "no mark when off";
}

TEST(CheckCellType, ThirdStateAndReadOnlyBoxesAreCheckered)
{
    TypedGrid grid;
    grid.MakeCheckBox(0, 1, CheckStyle::ThreeStates, 2);
    const Bitmap third = DrawCell(grid, 0, 1, 0);
    // Two neighbouring pixels that differ are the sign of the checkered fill, for the third state
    // and for a read-only box alike.
    EXPECT_NE(PixelAt(third, 8, 6), PixelAt(third, 9, 6));
    grid.MakeCheckBox(0, 2, 0, 0, true);
    const Bitmap locked = DrawCell(grid, 0, 2, 0);
    EXPECT_NE(PixelAt(locked, 8, 6), PixelAt(locked, 9, 6));
}

TEST(DropListCellType, ButtonAndGlyph)
{
    TypedGrid grid;
    CCellRecord record;
    record.SetTypeIndex(CellTypeIndex::DropList);
    grid.WriteCell(0, 1, record);
    const Bitmap cell = DrawCell(grid, 0, 1, 0);
    auto& type = static_cast<CDropListCellType&>(grid.Type(CellTypeIndex::DropList));
    // The button takes the right of the inner rectangle (74 x 19): raised frame, face inside.
    const int left = 74 - type.ButtonWidth();
    EXPECT_EQ(PixelAt(cell, left, 5), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelAt(cell, 73, 5), GetSysColor(COLOR_BTNSHADOW));
    // The glyph: rows of 5, 3 and 1 black pixels.
    const int x = left + (type.ButtonWidth() - 5) / 2;
    const int y = (19 - 3) / 2;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(PixelAt(cell, x + i, y), RGB(0, 0, 0)) << i;
    }
    EXPECT_EQ(PixelAt(cell, x, y + 1), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelAt(cell, x + 1, y + 1), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(cell, x + 2, y + 2), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(cell, x + 2, y + 3), GetSysColor(COLOR_BTNFACE));
}

TEST(DropListCellType, ButtonOnlyOnTheCurrentCellWhenAsked)
{
    TypedGrid grid;
    CCellRecord record;
    record.SetTypeIndex(CellTypeIndex::DropList);
    record.SetTypeStyle(kDropListButtonOnCurrent);
    grid.WriteCell(0, 1, record);
    auto& type = static_cast<CDropListCellType&>(grid.Type(CellTypeIndex::DropList));
    // A point in the middle of the button. Away from the current cell it shows the white cell
    // background, and on the current cell it shows the button face.
    const int inside = 74 - type.ButtonWidth() / 2;
    EXPECT_EQ(PixelAt(DrawCell(grid, 0, 1, 0), inside, 3), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(DrawCell(grid, 0, 1, 1), inside, 3), GetSysColor(COLOR_BTNFACE));
}

// Down on its own returns 0 so the grid moves to the next cell. Ctrl+Down opens the list and
// zeroes the key so nothing else acts on it. While the list is open, Enter is used (1) and a
// letter is not (0).
TEST(DropListCellType, CtrlDownOpensAndEnterIsTaken)
{
    TypedGrid grid;
    grid.MakeDropList(1, 1, "赤\n");
    auto& type = grid.Type(CellTypeIndex::DropList);
    unsigned int down = VK_DOWN;
    EXPECT_EQ(type.OnKeyDown(1, 1, &down), 0) << "Down alone moves on";
    // The fake host reports the keys in this set as held down.
    grid.listHost.keys.insert(VK_CONTROL);
    EXPECT_EQ(type.OnKeyDown(1, 1, &down), 1);
    EXPECT_EQ(down, 0u) << "the key is used up";
    EXPECT_TRUE(grid.listHost.list.open);
    unsigned int enter = '\r';
    EXPECT_EQ(type.OnChar(1, 1, &enter), 1);
    unsigned int letter = 'a';
    EXPECT_EQ(type.OnChar(1, 1, &letter), 0);
}

TEST(ArrowCellType, IsNeverEditedAndDoubleArrowsHaveTwoBars)
{
    TypedGrid grid;
    CCellRecord record;
    record.SetTypeIndex(CellTypeIndex::Arrow);
    record.SetTypeStyle(ArrowStyle::DoubleLeft);
    grid.WriteCell(0, 1, record);
    // As with check boxes, asking to edit an arrow cell returns 1.
    EXPECT_EQ(grid.BeginEditAt(0, 1, 0), 1);
    const Bitmap cell = DrawCell(grid, 0, 1, 0);
    // Centre (37, 9): bars at 41 and 35, tips at 38 and 32.
    EXPECT_EQ(PixelAt(cell, 41, 6), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(cell, 35, 12), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(cell, 38, 9), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(cell, 32, 9), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(cell, 31, 9), RGB(255, 255, 255));
}
