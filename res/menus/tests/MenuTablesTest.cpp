/*
 * Checks the menu tables through CMenuTables by walking each menu's entry arrays up to their End
 * entries. The tests count commands in each menu, compare raw command texts, check the order of
 * commands in chosen popups, and check how texts are stripped and tooltips chosen. Collect
 * flattens a whole menu, CommandsOf reads one popup's own items, and FindPopup picks a top-level
 * popup by its exact text, mnemonic included.
 */
#include "res/menus/MenuTables.h"
#include "res/menus/CommandIds.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Every entry of a menu in order, popups walked depth first.
void Collect(const MenuEntry* entries, std::vector<const MenuEntry*>& out)
{
    // Relies on every array, top level and popup alike, ending with an End entry, and on each
    // popup's items pointing at such an array.
    for (const MenuEntry* entry = entries; entry->kind != MenuEntryKind::End; ++entry) {
        out.push_back(entry);
        if (entry->kind == MenuEntryKind::Popup) {
            Collect(entry->items, out);
        }
    }
}

// Reads only the popup's direct items and keeps Command and Check ids in menu order, skipping
// separators, nested popups and the recent-file place.
std::vector<int> CommandsOf(const MenuEntry* popup)
{
    std::vector<int> ids;
    for (const MenuEntry* entry = popup->items; entry->kind != MenuEntryKind::End; ++entry) {
        if (entry->kind == MenuEntryKind::Command || entry->kind == MenuEntryKind::Check) {
            ids.push_back(entry->id);
        }
    }
    return ids;
}

// Searches only the top level and compares the whole text, so the caller must pass the popup text
// exactly as the table writes it. Returns null when no popup matches.
const MenuEntry* FindPopup(int menuId, const char* text)
{
    for (const MenuEntry* entry = CMenuTables::Find(menuId); entry->kind != MenuEntryKind::End; ++entry) {
        if (entry->kind == MenuEntryKind::Popup && CString(entry->text) == text) {
            return entry;
        }
    }
    return nullptr;
}

TEST(MenuTables, EachMenuNamesACommandOnceAndEveryPopupHasItems)
{
    for (int menuId : {IDR_MAINFRAME, IDR_LISTTYPE, IDR_EDITPHOTOTYPE}) {
        std::vector<const MenuEntry*> entries;
        Collect(CMenuTables::Find(menuId), entries);
        // Counts are kept per menu, so one command id may appear in two menus but not twice within
        // one.
        std::map<int, int> uses;
        int recent = 0;
        for (const MenuEntry* entry : entries) {
            if (entry->kind == MenuEntryKind::Command || entry->kind == MenuEntryKind::Check) {
                EXPECT_EQ(++uses[entry->id], 1) << menuId << " repeats " << entry->id;
                EXPECT_FALSE(CString(entry->text).IsEmpty()) << entry->id;
            }
            if (entry->kind == MenuEntryKind::Popup) {
                EXPECT_NE(entry->items->kind, MenuEntryKind::End) << entry->text;
            }
            recent += entry->kind == MenuEntryKind::RecentFiles ? 1 : 0;
        }
        // The photo editor's file menu has no recent files.
        EXPECT_EQ(recent, menuId == IDR_EDITPHOTOTYPE ? 0 : 1) << menuId;
    }
    // 130 lies between the list window's and the photo editor's ids and has no table, so Find must
    // return null.
    EXPECT_EQ(CMenuTables::Find(130), nullptr);
}

TEST(MenuTables, ListMenuCarriesTheDocumentsCommandTexts)
{
    // FindCommandText returns the raw table text, with mnemonic, ellipsis and tab-separated
    // accelerator. An id no menu has, such as 4711 below, gives an empty string.
    EXPECT_EQ(CMenuTables::FindCommandText(ID_FILE_PRINT_SHEET), "単票印刷(&2)...");
    EXPECT_EQ(CMenuTables::FindCommandText(ID_FILE_PREVIEW_LIST), "一覧印刷ﾌﾟﾚﾋﾞｭｰ(&3)...");
    EXPECT_EQ(CMenuTables::FindCommandText(ID_FIND), "検索(&F)\tCtrl+F");
    EXPECT_EQ(CMenuTables::FindCommandText(ID_EXTRACT), "抽出(&E)\tCtrl+E");
    EXPECT_EQ(CMenuTables::FindCommandText(ID_CONTINUOUS_IMPORT), "連続取込(&V)");
    EXPECT_EQ(CMenuTables::FindCommandText(ID_CREATE_WEB), "Webﾌｧｲﾙ作成(&M)");
    EXPECT_EQ(CMenuTables::FindCommandText(ID_EDIT_PHOTO), "編集･加工");
    EXPECT_EQ(CMenuTables::FindCommandText(4711), "");

    const MenuEntry* format = FindPopup(IDR_LISTTYPE, "書式(&O)");
    ASSERT_NE(format, nullptr);
    // items[0] and items[1] are the first two entries of the format popup. Each must hold ten
    // commands: eight counted up from its FIRST id, then LAST and CURRENT.
    EXPECT_EQ(CommandsOf(&format->items[0]),
              (std::vector<int>{ID_TEXT_COLOR_FIRST, ID_TEXT_COLOR_FIRST + 1, ID_TEXT_COLOR_FIRST + 2,
                                ID_TEXT_COLOR_FIRST + 3, ID_TEXT_COLOR_FIRST + 4, ID_TEXT_COLOR_FIRST + 5,
                                ID_TEXT_COLOR_FIRST + 6, ID_TEXT_COLOR_FIRST + 7, ID_TEXT_COLOR_LAST,
                                ID_TEXT_COLOR_CURRENT}));
    EXPECT_EQ(CommandsOf(&format->items[1]),
              (std::vector<int>{ID_BACK_COLOR_FIRST, ID_BACK_COLOR_FIRST + 1, ID_BACK_COLOR_FIRST + 2,
                                ID_BACK_COLOR_FIRST + 3, ID_BACK_COLOR_FIRST + 4, ID_BACK_COLOR_FIRST + 5,
                                ID_BACK_COLOR_FIRST + 6, ID_BACK_COLOR_FIRST + 7, ID_BACK_COLOR_LAST,
                                ID_BACK_COLOR_CURRENT}));
}

TEST(MenuTables, PhotoEditorMenusHoldTheirCommandsInOrder)
{
    const MenuEntry* shape = FindPopup(IDR_EDITPHOTOTYPE, "図形(&D)");
    ASSERT_NE(shape, nullptr);
    // Vector equality checks order as well as membership, so moving a command within this popup
    // fails the test.
    EXPECT_EQ(CommandsOf(shape),
              (std::vector<int>{
                  EditorCommand::kDuplicate, EditorCommand::kDelete, EditorCommand::kFlipLeftRight,
                  EditorCommand::kFlipTopBottom, EditorCommand::kRotateRight, EditorCommand::kRotateLeft,
                  EditorCommand::kBringToFront, EditorCommand::kBringForward, EditorCommand::kSendBackward,
                  EditorCommand::kSendToBack, EditorCommand::kPreviousShape, EditorCommand::kNextShape,
                  EditorCommand::kGroup, EditorCommand::kUngroup}));
    const MenuEntry* file = FindPopup(IDR_EDITPHOTOTYPE, "ﾌｧｲﾙ(&F)");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(CommandsOf(file), (std::vector<int>{ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_APP_EXIT}));
    const MenuEntry* help = FindPopup(IDR_EDITPHOTOTYPE, "ﾍﾙﾌﾟ(&H)");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(CommandsOf(help),
              (std::vector<int>{ID_APP_ABOUT, ID_ERROR_LOG, ID_HELP_INDEX, ID_TUTORIAL, ID_SUPPORT_PAGE}));
}

TEST(MenuTables, MenuTextIsStrippedToItsName)
{
    // Each case shows one rule: "(&3)" and "..." removed, two dots removed, text from the tab
    // onward cut, an inner space kept, a bare "&" dropped, plain text left unchanged, and null
    // giving an empty string.
    EXPECT_EQ(CMenuTables::StripMenuText("一覧印刷ﾌﾟﾚﾋﾞｭｰ(&3)..."), "一覧印刷ﾌﾟﾚﾋﾞｭｰ");
    EXPECT_EQ(CMenuTables::StripMenuText("単票印刷(&2).."), "単票印刷");
    EXPECT_EQ(CMenuTables::StripMenuText("検索(&F)\tCtrl+F"), "検索");
    EXPECT_EQ(CMenuTables::StripMenuText("ﾂｰﾙ ﾊﾞｰ(&T)"), "ﾂｰﾙ ﾊﾞｰ");
    EXPECT_EQ(CMenuTables::StripMenuText("&Open"), "Open");
    EXPECT_EQ(CMenuTables::StripMenuText("行挿入"), "行挿入");
    EXPECT_EQ(CMenuTables::StripMenuText(nullptr), "");
}

TEST(MenuTables, ToolTipsPreferTheirOwnTextOverTheMenuText)
{
    // The first result keeps "(Ctrl+P)", which stripping a menu text would remove, so it must come
    // from the command's own tooltip. An id with neither source, such as 4711, gives an empty
    // string.
    EXPECT_EQ(CMenuTables::GetToolTip(ID_PRINT_IN_MODE), "印刷(Ctrl+P)");
    EXPECT_EQ(CMenuTables::GetToolTip(EditorCommand::kSelect), "選択");
    EXPECT_EQ(CMenuTables::GetToolTip(IDC_SHADOW_COLOR), "影の色");
    EXPECT_EQ(CMenuTables::GetToolTip(ID_FILE_SAVE), "上書き保存");
    EXPECT_EQ(CMenuTables::GetToolTip(ID_IMPORT_PHOTO), "1枚ずつ取り込む");
    EXPECT_EQ(CMenuTables::GetToolTip(4711), "");
}

} // namespace
