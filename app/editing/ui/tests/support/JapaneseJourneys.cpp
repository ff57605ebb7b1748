/*
 * Runs the Japanese input journeys declared in the header by real keys and clicks on the list
 * window, waiting with PumpUntil at each step because the input method answers asynchronously.
 * View writes the four-goods sample file once into a scratch folder that lasts for the whole
 * program, and starts the program on it. Each journey takes that view and a Desktop, which
 * supplies the platform's way to turn the input method on, to check it and to name its context.
 * Compose, TurnOnIfOff and TakeBack are the shared steps, and each journey whose checks pass ends
 * with the cell's edit closed.
 */
#include "JapaneseJourneys.h"

#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListDocument.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/SampleListMaker.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/testing/ui/SampleListStart.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "grid/ui/CellEdit.h"
#include "grid/ui/GridCellArea.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

CString EditText(CCellGrid& grid)
{
    // Gives an empty text while no edit window is open, so waits that compare texts simply keep
    // waiting.
    return grid.ActiveEditWindow() != nullptr ? grid.ActiveEditWindow()->GetText() : CString();
}

// Types keys one by one, each waited for until the input method has shown it: the engines
// answer asynchronously, and a key sent before one answered the last may come before it.
void Compose(CListGrid& grid, const char* keys, const char* shown)
{
    // Without a text to wait for, until the keys have become kana (no Latin letter left).
    const auto enough = [&grid] {
        const wxString text = ToWx(EditText(grid));
        // Every character at 0x80 or above means no ASCII letter is left. For example, か passes,
        // while かk fails until the k becomes kana.
        return !text.empty() && std::all_of(text.begin(), text.end(), [](wxUniChar c) { return c >= 0x80; });
    };
    for (const char* key = keys; *key != '\0'; ++key) {
        // Keys go one at a time, each waited for until the cell area is composing, so no key
        // overtakes the previous key's answer.
        UserInput::Type(std::string(1, *key).c_str());
        ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return grid.CellArea()->IsComposing(); }, 10000))
            << "the key " << *key << " composes";
    }
    // With no expected text, the wait ends once the edit holds only non-ASCII characters.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil(
        [&] { return shown != nullptr ? EditText(grid) == shown : enough(); }, 10000))
        << "the edit shows " << EditText(grid).GetString() << ", not " << (shown != nullptr ? shown : keys);
}

void TurnOnIfOff(const JapaneseJourneys::Desktop& desktop)
{
    // Nothing is done when the desktop has no turn-on key or the input method is already on.
    if (!desktop.turnOn || desktop.isOn()) {
        return;
    }
    // A key reaches the input method once it names the context that has the keyboard: the
    // toolkit makes and announces a window's context a moment after the window takes it.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !desktop.focusedContext().empty(); }))
        << "the input method has a context with the keyboard";
    desktop.turnOn();
    // The wait is for isOn itself, so a desktop that answers slowly still passes within the time
    // given.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil(desktop.isOn, 10000))
        << "the first press turns the input method on";
}

// Esc takes back the composition, the next one the edit, once the edit has the keyboard.
void TakeBack(CListGrid& grid)
{
    // The first Esc ends the composition. The wait also needs the edit to hold the keyboard, or
    // the second Esc could miss it.
    UserInput::Press(WXK_ESCAPE);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil(
        [&] {
            return !grid.CellArea()->IsComposing() && (!grid.IsEditing() || grid.DefaultEdit()->HasFocus());
        },
        10000));
    if (grid.IsEditing()) {
        // The second Esc closes the edit that the composition had opened.
        UserInput::Press(WXK_ESCAPE);
        ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !grid.IsEditing(); }, 10000));
    }
}

std::string FileBytes(const std::filesystem::path& path)
{
    // Read as binary, so the file's bytes are compared as they are stored.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ScratchFolder& Scratch()
{
    // A single static folder, so View and ListFile name the same file for the life of the program.
    static ScratchFolder scratch;
    return scratch;
}

} // namespace

CGridView& JapaneseJourneys::View(const std::function<bool()>& startInputMethod)
{
    // The static initialiser runs only on the first call. Later calls ignore startInputMethod, and
    // when it fails no list is made.
    static const bool made = [&startInputMethod] {
        FakeListHost host;
        return startInputMethod() && CSampleListMaker(host).Make(Scratch() / "goods.zbk", 4, 0);
    }();
    // The program is started on the list at every call, and only when the file was made.
    CGridView* view = made ? StartWithList(Scratch() / "goods.zbk") : nullptr;
    if (view == nullptr) {
        std::abort();
    }
    return *view;
}

std::filesystem::path JapaneseJourneys::ListFile()
{
    return FileSystem::ToNative(Scratch() / "goods.zbk");
}

void JapaneseJourneys::CommitAWord(CGridView& view, const Desktop& desktop)
{
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Focus(*wxGetApp().GetMainFrame()));
    GridInput::Click(grid, kName, 1);
    // A single click makes the cell current without opening its edit.
    ASSERT_FALSE(grid.IsEditing());
    TurnOnIfOff(desktop);

    // A last n stays pending until a second one makes it ん.
    Compose(grid, "nihonn", "にほん");
    EXPECT_TRUE(grid.IsEditing()) << "the composition opened the cell's edit";
    EXPECT_TRUE(grid.DefaultEdit()->ShowsComposition());

    // Space converts the composition.
    UserInput::Press(WXK_SPACE);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return EditText(grid) == "日本"; }, 10000))
        << "Space converts: " << EditText(grid).GetString();
    // The first Return commits the conversion, and the edit stays open with its focus.
    UserInput::Press(WXK_RETURN);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil(
        [&] { return !grid.CellArea()->IsComposing() && grid.DefaultEdit()->HasFocus(); }, 10000));
    EXPECT_TRUE(grid.IsEditing()) << "the Return that commits does not end the edit";
    EXPECT_EQ(EditText(grid), "日本");
    EXPECT_EQ(grid.CurrentRow(), 1);

    // The second Return, with nothing composing, stores the text and closes the edit.
    UserInput::Press(WXK_RETURN);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !grid.IsEditing(); }, 10000));
    EXPECT_EQ(list.GetCellTextAt(kName, 1, kOutputGrid), "日本");
    // The position is folded into one number, for example column 0 and row 1 give 1, so a move to
    // any other cell changes it while there are fewer than 100000 rows.
    EXPECT_NE(grid.CurrentColumn() * 100000 + grid.CurrentRow(), kName * 100000 + 1)
        << "a Return with no composition moves on";

    UserInput::Press('s', wxMOD_CONTROL);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !view.GetDocument()->IsModified(); }, 10000));
    EXPECT_NE(FileBytes(ListFile()).find("日本"), std::string::npos)
        << "the saved list holds the Shift_JIS text";
}

void JapaneseJourneys::TypeDigitsIntoANumberColumn(CGridView& view)
{
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Focus(*wxGetApp().GetMainFrame()));
    GridInput::Click(grid, kName, 2);
    // Clicking the name and then the price of the same row moves the current cell into the number
    // column.
    GridInput::Click(grid, kPrice, 2);
    std::string typed;
    for (const char* key : {"4", "5"}) {
        UserInput::Type(key);
        typed += key;
        ASSERT_TRUE(WxTestEnvironment::PumpUntil(
            [&] {
                // Each wait needs the edit open, holding every digit typed so far (first "4", then
                // "45"), and having the focus.
                return grid.IsEditing() && EditText(grid) == typed.c_str() && grid.DefaultEdit()->HasFocus();
            },
            10000))
            << "the edit shows " << EditText(grid).GetString();
        EXPECT_FALSE(grid.CellArea()->IsComposing()) << "the digits are no composition";
        EXPECT_FALSE(grid.DefaultEdit()->ShowsComposition());
    }
    UserInput::Press(WXK_RETURN);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !grid.IsEditing(); }, 10000))
        << "one Return ends the edit";
    EXPECT_EQ(list.GetCellTextAt(kPrice, 2, kOutputGrid), "45");
}

void JapaneseJourneys::TypeIntoAKatakanaColumnAfterANumberColumn(CGridView& view, const Desktop& desktop)
{
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    // The name column's mode is kept so that it can be put back once this journey has ended.
    const InputMode kept = list.Columns().Get(kName).inputMode;
    // Full-width katakana, as the column's detail dialog stores it.
    ChangeColumn(list, kName, [&](ColumnRecord& definition) { definition.inputMode = InputMode::Katakana; });
    ASSERT_TRUE(UserInput::Focus(*wxGetApp().GetMainFrame()));
    GridInput::Click(grid, kPrice, 3);
    // The name cell is entered from the number column, which is the case the journey checks.
    GridInput::Click(grid, kName, 3);

    Compose(grid, "aiu", desktop.katakanaColumnAiu);
    // The first Return commits the composition and the second closes the edit.
    UserInput::Press(WXK_RETURN);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !grid.CellArea()->IsComposing(); }, 10000));
    UserInput::Press(WXK_RETURN);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return !grid.IsEditing(); }, 10000));
    EXPECT_EQ(list.GetCellTextAt(kName, 3, kOutputGrid), desktop.katakanaColumnAiu);
    ChangeColumn(list, kName, [&](ColumnRecord& definition) { definition.inputMode = kept; });
}

void JapaneseJourneys::TypeIntoAPlainColumnAfterANumberColumn(CGridView& view, const Desktop& desktop)
{
    CListGrid& grid = *view.Grid();
    // The journey needs a name column that leaves the input method untouched.
    ASSERT_EQ(view.ListDoc()->Columns().Get(kName).inputMode, InputMode::Untouched)
        << "the column leaves the input method as it is";
    ASSERT_TRUE(UserInput::Focus(*wxGetApp().GetMainFrame()));
    GridInput::Click(grid, kName, 0);
    TurnOnIfOff(desktop);
    // Whatever kana mode the input method is in, the column keeps it.
    Compose(grid, "ka", nullptr);
    const CString asLeft = EditText(grid);
    // Hiragana or katakana both count, and the form found here is what the second pass must give
    // again.
    ASSERT_TRUE(asLeft == "か" || asLeft == "カ") << "ka composes kana: " << asLeft.GetString();
    TakeBack(grid);

    GridInput::Click(grid, kPrice, 0);
    GridInput::Click(grid, kName, 0);
    // After leaving the cell for the number column and entering it again, "ka" must compose to the
    // same kana as before.
    Compose(grid, "ka", asLeft);
    TakeBack(grid);
}

void JapaneseJourneys::TurnOnRightAfterStart(CGridView& view, const Desktop& desktop)
{
    CListGrid& grid = *view.Grid();
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] {
        // The journey starts only once the main frame is active and the cell area has the
        // keyboard.
        return wxGetApp().GetMainFrame()->IsActive() && wxWindow::FindFocus() == grid.CellArea();
    })) << "the window manager gives the list's window the keyboard";
    TurnOnIfOff(desktop);
    Compose(grid, "nihonn", "にほん");
    TakeBack(grid);
}
