// Editing the self-contained grid as a real window under the virtual display.
#include "grid/CellRecord.h"
#include "grid/ui/CellEdit.h"
#include "grid/ui/CellGrid.h"
#include "grid/ui/GridCellArea.h"
#include "grid/ui/GridChars.h"
#include "grid/ui/GridDropTarget.h"
#include "grid/ui/GridFindDialog.h"
#include "grid/ui/MaskedCellEdit.h"
#include "grid/ui/testing/GridInput.h"
#include "grid/ui/tests/support/GridDemoSheet.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>

namespace {

// A command of the owner that works on an open edit, and one that does not.
constexpr int kCopyCommand = 901;
constexpr int kOtherCommand = 902;

// A plain grid whose owner can refuse to finish an edit.
class OwnedGrid : public CCellGrid
{
  public:
    // A nonzero result lets the edit finish. A cancelled edit always finishes, and otherwise the
    // edit finishes only while refuse is false. Each call is counted in finishes, whatever the
    // result.
    int OnEditFinish(int, int, CGridEditWindow*, CString&, int cancelled) override
    {
        ++finishes;
        return cancelled || !refuse;
    }
    bool IsEditCommand(int commandId) const override { return commandId == kCopyCommand; }
    // Records the cell that the drop target mapped the pointer to. The drag test receives
    // wxDragCopy back from OnDragOver while this returns 1.
    int OnDragOver(COleDataObject*, int column, int row) override
    {
        dragColumn = column;
        dragRow = row;
        return 1;
    }
    bool refuse = false;
    int finishes = 0;
    // The -2 values mark that no drag has reached the owner yet.
    int dragColumn = -2;
    int dragRow = -2;
};

class GridEditing : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        WxTestEnvironment::Ensure();
        frame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(0, 0), wxSize(800, 500));
        grid = new OwnedGrid();
        // The grid covers the whole client area of the frame, so the layout numbers asserted in
        // the tests follow from the frame's 800x500 size.
        ASSERT_TRUE(grid->CreateGridWindow(0, wxRect(wxPoint(0, 0), frame->GetClientSize()), frame, 100));
        CGridDemoSheet::Fill(*grid);
        frame->Show();
        // Tests run only once the cell area is on screen, and the extra 100 pumped then give the
        // layout and the first painting time to settle.
        WxTestEnvironment::PumpUntil([this] { return grid->CellArea()->IsShownOnScreen(); });
        WxTestEnvironment::PumpFor(100);
        // Every message box is recorded and answered with IDOK, so no modal box stops a test. The
        // earlier handler is put back in TearDown.
        previous = SetMessageBoxHandler([this](const CString& text, const CString&, unsigned) {
            boxes.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHandler(previous);
        frame->Destroy();
        // Destroy is deferred, so the events are pumped to let the frame go before the next test
        // builds its own.
        WxTestEnvironment::PumpFor(50);
    }

    void TypeIntoGrid(wxChar character)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_uniChar = character;
        // A key code is given only to ASCII characters. Other characters carry just the Unicode
        // value, as text from an input method does.
        event.m_keyCode = character < 0x80 ? character : 0;
        // The handler is called directly, which bypasses keyboard focus, so these tests do not
        // depend on where the virtual display puts the focus.
        grid->CellArea()->HandleChar(event);
    }
    void TypeIntoEdit(CCellEditBase& edit, wxChar character)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_uniChar = character;
        event.m_keyCode = character < 0x80 ? character : 0;
        edit.HandleChar(event);
    }
    void PressInEdit(CCellEditBase& edit, int key)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        edit.HandleKeyDown(event);
    }
    CString Stored(int column, int row)
    {
        CCellRecord record;
        // The sheet's memory source is read directly, so this returns only text that an edit has
        // committed, never the text still open in an edit.
        grid->CurrentSheet()->memoryDataSource.GetCell(column, row, record);
        return record.GetText();
    }

    wxFrame* frame = nullptr;
    OwnedGrid* grid = nullptr;
    std::vector<CString> boxes;
    MessageBoxHandler previous;
};

} // namespace

TEST_F(GridEditing, TypingEditsTheCellAndEnterStoresIt)
{
    grid->MoveToCell(0, 15);
    // A character typed on a cell that is not being edited opens the default edit, with that
    // character as its first text.
    TypeIntoGrid('a');
    ASSERT_TRUE(grid->IsEditing());
    ASSERT_TRUE(grid->DefaultEdit()->IsShown());
    TypeIntoEdit(*grid->DefaultEdit(), 'b');
    EXPECT_EQ(grid->DefaultEdit()->GetText(), CString("ab"));
    PressInEdit(*grid->DefaultEdit(), WXK_RETURN);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_FALSE(grid->DefaultEdit()->IsShown());
    EXPECT_EQ(Stored(0, 15), CString("ab"));
    EXPECT_EQ(grid->CurrentColumn(), 1) << "Enter steps one column to the right";
    EXPECT_EQ(grid->CurrentRow(), 15);
}

TEST_F(GridEditing, InputMethodTextStartsAnEditAsTypingDoes)
{
    grid->MoveToCell(2, 16);
    // An input method commits its characters one after the other.
    TypeIntoGrid(wxChar(0x65E5));
    TypeIntoGrid(wxChar(0x672C));
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->DefaultEdit()->GetText(), CString("日本"));
    PressInEdit(*grid->DefaultEdit(), WXK_ESCAPE);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(Stored(2, 16), CString()) << "Esc stores nothing";
}

TEST_F(GridEditing, MaskedEditTypesTheFixedParenthesisFirst)
{
    CCellRecord record;
    grid->ReadCell(3, 20, record);
    // Under the mask "(000)" the parenthesis is fixed and each 0 takes a digit. Typing '1'
    // therefore shows "(1". Pasting "2a3b4" drops the letters, and 2 and 3 fill the two digit
    // places left. The closing ")" then completes "(123)", and the 4 finds no place.
    record.SetEditMask("(000)");
    grid->WriteCell(3, 20, record);
    grid->MoveToCell(3, 20);
    TypeIntoGrid('1');
    ASSERT_TRUE(grid->MaskedEdit()->IsShown());
    EXPECT_EQ(grid->MaskedEdit()->GetText(), CString("(1"));
    TypeIntoEdit(*grid->MaskedEdit(), 'x');
    EXPECT_EQ(grid->MaskedEdit()->GetText(), CString("(1")) << "a letter at a digit position";
    grid->MaskedEdit()->PasteText("2a3b4");
    EXPECT_EQ(grid->MaskedEdit()->GetText(), CString("(123)"));
    PressInEdit(*grid->MaskedEdit(), WXK_TAB);
    EXPECT_EQ(Stored(3, 20), CString("(123)"));
}

TEST_F(GridEditing, DefaultEditGrowsCellByCellWithinTheArea)
{
    grid->MoveToCell(0, 18);
    TypeIntoGrid('W');
    CCellEdit& edit = *grid->DefaultEdit();
    // This is the right edge before the 20 extra characters are typed. Grow is then called
    // explicitly, so the test measures one growth step.
    const int start = edit.GetRect().GetRight();
    for (int i = 0; i < 20; ++i) {
        TypeIntoEdit(edit, 'W');
    }
    edit.Grow();
    const wxRect grown = edit.GetRect();
    EXPECT_GT(grown.GetRight(), start);
    // Columns here are 75 pixels wide, so an edit that ends on a column boundary has its right
    // edge plus 2 divisible by 75.
    EXPECT_EQ((grown.GetRight() + 2) % 75, 0) << "the edit ends on a cell boundary";
    EXPECT_LE(grown.GetRight(), grid->CurrentSheet()->areaWidth);
    PressInEdit(edit, WXK_ESCAPE);
}

TEST_F(GridEditing, RefusedEditTakesTheFocusBackOnlyAfterTheOwnersBoxCloses)
{
    grid->MoveToCell(0, 19);
    TypeIntoGrid('x');
    CCellEdit& edit = *grid->DefaultEdit();
    // With refuse set, OnEditFinish returns 0 for an Enter, so the edit stays open.
    grid->refuse = true;
    PressInEdit(edit, WXK_RETURN);
    EXPECT_TRUE(grid->IsEditing()) << "the owner refused";
    EXPECT_TRUE(edit.IsShown());

    // The focus leaves for the owner's modal box, and the owner refuses again.
    wxDialog box(frame, wxID_ANY, "box");
    auto* button = new wxButton(&box, wxID_OK, "OK");
    bool focusMoved = false;
    bool waitedWhileOpen = false;
    bool tookFocusWhileOpen = false;
    wxTimer check;
    // The timer fires 300 after the focus was lost, while the box is still modal. It records
    // whether the edit was waiting and whether it had taken the focus back, and then it closes the
    // box.
    check.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        waitedWhileOpen = edit.IsWaitingForFocus();
        tookFocusWhileOpen = wxWindow::FindFocus() == &edit;
        box.EndModal(wxID_OK);
    });
    // CallAfter runs this once ShowModal's loop is running. The kill-focus event is sent by hand,
    // with the box as the window gaining focus, so the edit sees the focus leave.
    box.CallAfter([&] {
        button->SetFocus();
        WxTestEnvironment::PumpFor(50);
        focusMoved = wxWindow::FindFocus() == button;
        wxFocusEvent lost(wxEVT_KILL_FOCUS, edit.GetId());
        lost.SetEventObject(&edit);
        lost.SetWindow(&box);
        edit.GetEventHandler()->ProcessEvent(lost);
        check.StartOnce(300);
    });
    box.ShowModal();
    // Without the focus on the button the scenario never happened, so the test is skipped rather
    // than failed.
    if (!focusMoved) {
        GTEST_SKIP() << "the virtual display gave the box no focus";
    }
    EXPECT_TRUE(waitedWhileOpen);
    EXPECT_FALSE(tookFocusWhileOpen);
    WxTestEnvironment::PumpUntil([&] { return !edit.IsWaitingForFocus(); }, 1000);
    EXPECT_FALSE(edit.IsWaitingForFocus()) << "the focus came back once the box had gone";
    // Escape finishes the edit as cancelled, which OnEditFinish accepts whatever refuse says.
    grid->refuse = false;
    PressInEdit(edit, WXK_ESCAPE);
    EXPECT_FALSE(grid->IsEditing());
}

TEST_F(GridEditing, FindDialogMovesToTheFoundCell)
{
    // Down the current column, as the find dialog searches by default.
    grid->MoveToCell(5, 0);
    auto* dialog = new CGridFindDialog(*grid, frame, "検索");
    dialog->Data().SetFindString(ToWx(CString("短い")));
    // The search starts at (5, 0) and goes down column 5. The first matching cell is at row 3.
    dialog->Request(wxEVT_FIND_NEXT, wxFR_DOWN);
    EXPECT_EQ(grid->CurrentColumn(), 5);
    EXPECT_EQ(grid->CurrentRow(), 3);
    dialog->Data().SetFindString("no such text");
    dialog->Request(wxEVT_FIND_NEXT, wxFR_DOWN);
    // The failed search shows exactly one box, captured by the handler from SetUp, and leaves the
    // current cell at row 3.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], CString("Item not found"));
    EXPECT_EQ(grid->CurrentRow(), 3);
    dialog->Destroy();
}

TEST_F(GridEditing, TabAndUpEndTheEditWithAMove)
{
    grid->MoveToCell(3, 20);
    TypeIntoGrid('7');
    // Tab stores "7" and moves one column right, to 4. Up then stores "8" in (4, 20) and moves one
    // row up, to 19.
    PressInEdit(*grid->DefaultEdit(), WXK_TAB);
    EXPECT_EQ(Stored(3, 20), CString("7"));
    EXPECT_EQ(grid->CurrentColumn(), 4);
    TypeIntoGrid('8');
    PressInEdit(*grid->DefaultEdit(), WXK_UP);
    EXPECT_EQ(Stored(4, 20), CString("8"));
    EXPECT_EQ(grid->CurrentRow(), 19);
    EXPECT_EQ(grid->CurrentColumn(), 4);
}

TEST_F(GridEditing, CtrlEnterBreaksLinesOnlyInMultiLineCells)
{
    CCellRecord record;
    grid->ReadCell(2, 21, record);
    record.SetTypeStyle(kCellStyleMultiLine);
    grid->WriteCell(2, 21, record);
    grid->MoveToCell(2, 21);
    TypeIntoGrid('a');
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    enter.m_controlDown = true;
    // Ctrl+Enter in the multi-line cell adds a line break, and the edit stays open for the 'b'
    // that follows.
    grid->DefaultEdit()->HandleKeyDown(enter);
    TypeIntoEdit(*grid->DefaultEdit(), 'b');
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->DefaultEdit()->GetText(), CString("a\nb"));
    PressInEdit(*grid->DefaultEdit(), WXK_ESCAPE);

    grid->MoveToCell(3, 21);
    TypeIntoGrid('a');
    // In a plain cell the same Ctrl+Enter event adds nothing to the text "a".
    grid->DefaultEdit()->HandleKeyDown(enter);
    EXPECT_EQ(grid->DefaultEdit()->GetText(), CString("a"));
    PressInEdit(*grid->DefaultEdit(), WXK_ESCAPE);
}

TEST_F(GridEditing, ReadOnlyCellOpensNoEdit)
{
    CCellRecord record;
    grid->ReadCell(4, 22, record);
    record.SetReadOnly(1);
    grid->WriteCell(4, 22, record);
    // The call returns 1, yet no edit window appears over the read-only cell.
    EXPECT_EQ(grid->BeginEditAt(4, 22, 'a'), 1);
    EXPECT_FALSE(grid->DefaultEdit()->IsShown());
}

TEST_F(GridEditing, ClickingACheckBoxTogglesIt)
{
    CRect cell;
    grid->GetCellRect(8, 1, cell);
    wxWindow& area = *grid->CellArea();
    // The press and release go straight to the area's handler at 9 and 10 pixels inside cell (8,
    // 1), and the value read back afterwards shows the box toggled.
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetEventObject(&area);
        event.m_x = cell.left + 9;
        event.m_y = cell.top + 10;
        area.GetEventHandler()->ProcessEvent(event);
    }
    CCellRecord record;
    grid->ReadCell(8, 1, record);
    EXPECT_EQ(static_cast<int>(record.GetNumberValue()), 0) << "the box of row 1 was on";
    EXPECT_FALSE(grid->IsEditing());
}

TEST_F(GridEditing, DragRestingNearTheLeftEdgeScrollsAndFindsTheCell)
{
    // Enabling drag and drop gives the cell area a CGridDropTarget. Disabling it at the end
    // removes the target again.
    grid->EnableDragDrop(1);
    auto* target = static_cast<CGridDropTarget*>(grid->CellArea()->GetDropTarget());
    ASSERT_NE(target, nullptr);
    grid->ScrollToLeftCol(2);
    // Point (300, 100) maps to cell (6, 5) once column 2 is the first one shown. OnEnter gives
    // wxDragNone there, while OnDragOver passes the cell to OnDragOver of OwnedGrid.
    EXPECT_EQ(target->OnEnter(300, 100, wxDragCopy), wxDragNone) << "the default owner takes nothing";
    EXPECT_EQ(target->OnDragOver(300, 100, wxDragCopy), wxDragCopy);
    EXPECT_EQ(grid->dragColumn, 6);
    EXPECT_EQ(grid->dragRow, 5);
    // Resting 5 pixels from the left edge scrolls one column left per call, so the first column
    // goes from 2 to 1. At (5, 5), near both edges, the columns go to 0 and the rows stay at 0.
    target->OnDragOver(5, 100, wxDragCopy);
    EXPECT_EQ(grid->FirstVisibleColumn(), 1);
    target->OnDragOver(5, 5, wxDragCopy);
    EXPECT_EQ(grid->FirstVisibleColumn(), 0) << "in a corner only the columns scroll";
    EXPECT_EQ(grid->FirstVisibleRow(), 0);
    target->OnLeave();
    grid->EnableDragDrop(0);
    EXPECT_EQ(grid->CellArea()->GetDropTarget(), nullptr);
}

TEST_F(GridEditing, AnOpenEditsTextIsStoredBeforeACommandRunsOrADialogOpens)
{
    auto* menu = new wxMenu();
    menu->Append(kCopyCommand, "Copy");
    menu->Append(kOtherCommand, "Other");
    auto* bar = new wxMenuBar();
    bar->Append(menu, "Edit");
    frame->SetMenuBar(bar);
    CString seenByCommand = "none";
    // One handler serves both ids. It notes "editing" while the edit is still open, and otherwise
    // the text stored in (0, 16).
    frame->Bind(
        wxEVT_MENU, [&](wxCommandEvent&) { seenByCommand = grid->IsEditing() ? "editing" : Stored(0, 16); },
        kCopyCommand, kOtherCommand);
    // The frame is activated so that the real click and typing through UserInput reach the grid.
    ASSERT_TRUE(UserInput::Activate(*frame));
    GridInput::Click(*grid, 0, 16);
    UserInput::Type("ab");
    ASSERT_TRUE(grid->IsEditing());

    // The owner's command for the edit leaves it open; any other finds the text stored.
    ASSERT_TRUE(UserInput::ChooseMenu(*frame, {"Edit", "Copy"}));
    EXPECT_EQ(seenByCommand, "editing");
    ASSERT_TRUE(UserInput::ChooseMenu(*frame, {"Edit", "Other"}));
    EXPECT_EQ(seenByCommand, "ab");
    EXPECT_FALSE(grid->IsEditing());

    // A dialog the owner opens reads the cells as it comes up, before it takes the keyboard.
    GridInput::Click(*grid, 0, 17);
    UserInput::Type("cd");
    ASSERT_TRUE(grid->IsEditing());
    wxDialog box(frame, wxID_ANY, "box");
    new wxButton(&box, wxID_CANCEL, "Cancel");
    CString seenByDialog = "none";
    // The handler reads the cell during wxEVT_INIT_DIALOG, as the dialog comes up. Skip lets the
    // default handling go on.
    box.Bind(wxEVT_INIT_DIALOG, [&](wxInitDialogEvent& event) {
        seenByDialog = Stored(0, 17);
        event.Skip();
    });
    // The next modal window is answered with Escape, which closes the box through its Cancel
    // button.
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_ESCAPE); });
    // ShowModal is started from the event loop, not here, because calling it directly would block
    // the test until the box closed.
    box.CallAfter([&] { box.ShowModal(); });
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(seenByDialog, "cd");
    EXPECT_FALSE(grid->IsEditing());
}
