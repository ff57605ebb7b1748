/*
 * Holds the menus of the main window, the list window and the photo editor as constant MenuEntry
 * arrays, each closed by an End entry, with submenus reached through Popup entries that point at
 * other arrays. Find hands out a whole menu bar by its resource id. FindCommandText searches the
 * three bars depth first for a command's raw text, and GetToolTip prefers its own short tooltip
 * table, otherwise stripping that text of its access key, its shortcut after the tab and its
 * trailing dots. The help menu is shared by all three bars, so a search takes the first bar that
 * holds an id.
 */
#include "res/menus/MenuTables.h"

#include "platform/Cp932.h"
#include "res/menus/CommandIds.h"

#include <cstring>

namespace {

// A plain command item with its id and text and no submenu.
constexpr MenuEntry Cmd(int id, const char* text)
{
    return {MenuEntryKind::Command, id, text, nullptr};
}
// An item drawn with a check mark; FindIn matches it by id just as it matches a Cmd.
constexpr MenuEntry Chk(int id, const char* text)
{
    return {MenuEntryKind::Check, id, text, nullptr};
}
// A dividing line with no id, no text and no submenu, so no search ever matches it.
constexpr MenuEntry Sep()
{
    return {MenuEntryKind::Separator, 0, nullptr, nullptr};
}
// A submenu heading; items must point at an array closed by End, since FindIn recurses into it and
// stops only there.
constexpr MenuEntry Popup(const char* text, const MenuEntry* items)
{
    return {MenuEntryKind::Popup, 0, text, items};
}
// Marks where the recent-file list goes, carrying the first recent-file id and
// kRecentFilesPlaceholder; FindIn never matches it because its kind is neither Command nor Check.
constexpr MenuEntry Recent()
{
    return {MenuEntryKind::RecentFiles, ID_FILE_MRU_FILE1, kRecentFilesPlaceholder, nullptr};
}
// Closes every array; FindIn walks until it meets an entry of kind End, so an array without one
// would be read past its end.
constexpr MenuEntry End()
{
    return {};
}

// Shared popups

constexpr MenuEntry kToolsMenu[] = {Cmd(ID_GLOBAL_EXTRACT, "ｸﾞﾛｰﾊﾞﾙ抽出(&G)"), Sep(),
                                    Cmd(ID_SETTINGS, "環境設定(&O)..."), End()};

// Shared by all three menu bars, so FindCommandText finds these commands in the main bar first.
constexpr MenuEntry kHelpMenu[] = {Cmd(ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."),
                                   Cmd(ID_ERROR_LOG, "ｴﾗｰ履歴(&E)..."),
                                   Sep(),
                                   Cmd(ID_HELP_INDEX, "ﾍﾙﾌﾟ(&H)\tF1"),
                                   Cmd(ID_TUTORIAL, "ﾁｭｰﾄﾘｱﾙ(&T)"),
                                   Cmd(ID_SUPPORT_PAGE, "ｻﾎﾟｰﾄﾍﾟｰｼﾞ(&S)"),
                                   End()};

// Main window (no document open)

constexpr MenuEntry kMainFile[] = {Cmd(ID_FILE_NEW, "新規作成(&N)...\tCtrl+N"),
                                   Cmd(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"),
                                   Cmd(ID_OPEN_SAMPLE, "ｻﾝﾌﾟﾙを開く(&E)..."),
                                   Sep(),
                                   Recent(),
                                   Sep(),
                                   Cmd(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
                                   End()};

constexpr MenuEntry kMainView[] = {Chk(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"),
                                   Chk(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"), End()};

// The bar shown with no document open: file, view, tools and help only.
constexpr MenuEntry kMainMenu[] = {Popup("ﾌｧｲﾙ(&F)", kMainFile), Popup("表示(&V)", kMainView),
                                   Popup("ﾂｰﾙ(&T)", kToolsMenu), Popup("ﾍﾙﾌﾟ(&H)", kHelpMenu), End()};

// List window

constexpr MenuEntry kListCsv[] = {Cmd(ID_IMPORT_CSV, "ｲﾝﾎﾟｰﾄ(&I)..."), Cmd(ID_EXPORT_CSV, "ｴｸｽﾎﾟｰﾄ(&E)..."),
                                  End()};

// The four print commands are check items because the one used last is the print mode the print
// button repeats; their access keys 1 to 4 follow menu order, not id order.
constexpr MenuEntry kListFile[] = {Cmd(ID_FILE_NEW, "新規作成(&N)...\tCtrl+N"),
                                   Cmd(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"),
                                   Cmd(ID_OPEN_SAMPLE, "ｻﾝﾌﾟﾙを開く(&E)..."),
                                   Cmd(ID_FILE_CLOSE, "閉じる(&C)"),
                                   Cmd(ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"),
                                   Cmd(ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."),
                                   Sep(),
                                   Cmd(ID_LIST_INFO, "ﾘｽﾄ情報設定(&I)"),
                                   Cmd(ID_LIST_PROPERTIES, "ﾘｽﾄﾌﾟﾛﾊﾟﾃｨ(&T)..."),
                                   Popup("CSV(&V)", kListCsv),
                                   Cmd(ID_BACKUP, "ﾊﾞｯｸｱｯﾌﾟ(&B)..."),
                                   Sep(),
                                   Chk(ID_FILE_PRINT_LIST, "一覧印刷(&1)..."),
                                   Chk(ID_FILE_PRINT_SHEET, "単票印刷(&2)..."),
                                   Chk(ID_FILE_PREVIEW_LIST, "一覧印刷ﾌﾟﾚﾋﾞｭｰ(&3)..."),
                                   Chk(ID_FILE_PREVIEW_SHEET, "単票印刷ﾌﾟﾚﾋﾞｭｰ(&4)..."),
                                   Cmd(ID_FILE_PAGE_SETUP, "ﾍﾟｰｼﾞ設定(&R)..."),
                                   Sep(),
                                   Recent(),
                                   Sep(),
                                   Cmd(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
                                   End()};

// From cut onwards most items have no (&X) key, so StripMenuText only drops their shortcut:
// 切り取り\tCtrl+X becomes 切り取り.
constexpr MenuEntry kListEdit[] = {Cmd(ID_EDIT_UNDO, "元に戻す(&U)\tCtrl+Z"),
                                   Cmd(ID_EDIT_REDO, "やり直し(&R)\tCtrl+Y"),
                                   Sep(),
                                   Cmd(ID_EDIT_CUT, "切り取り\tCtrl+X"),
                                   Cmd(ID_EDIT_COPY, "ｺﾋﾟｰ\tCtrl+C"),
                                   Cmd(ID_EDIT_PASTE, "貼り付け\tCtrl+V"),
                                   Cmd(ID_PASTE_REFERENCE, "参照貼り付け"),
                                   Cmd(ID_COPY_PHOTO_NAME, "写真ﾌｧｲﾙ名をｺﾋﾟｰ"),
                                   Sep(),
                                   Cmd(ID_EDIT_AT_CURSOR, "ｶｰｿﾙ位置を編集"),
                                   Cmd(ID_AUTO_INPUT, "自動入力"),
                                   Sep(),
                                   Cmd(ID_INSERT_LINE, "行挿入"),
                                   Cmd(ID_DUPLICATE_ROW, "行複写"),
                                   Cmd(ID_DELETE_ROWS, "行削除"),
                                   Cmd(ID_DELETE_ALL_ROWS, "表示中の全行削除"),
                                   Sep(),
                                   Cmd(ID_INSERT_CELLS, "ｾﾙ挿入"),
                                   Cmd(ID_DELETE_CELLS, "ｾﾙ削除"),
                                   Sep(),
                                   Cmd(ID_FIND, "検索(&F)\tCtrl+F"),
                                   Cmd(ID_FIND_NEXT, "次を検索(&N)\tF3"),
                                   Cmd(ID_FIND_PREVIOUS, "前を検索(&B)\tShift+F3"),
                                   End()};

// Ctrl+G here jumps to a line, while in the editor's shape menu it groups shapes; the two live in
// different menu bars.
constexpr MenuEntry kListView[] = {Chk(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"),
                                   Chk(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
                                   Sep(),
                                   Cmd(ID_SHOW_ALL, "全ﾃﾞｰﾀ表示(&L)"),
                                   Cmd(ID_HIDE_ALL, "全ﾃﾞｰﾀを非表示(&C)"),
                                   Cmd(ID_EXTRACT, "抽出(&E)\tCtrl+E"),
                                   Sep(),
                                   Cmd(ID_SORT_ASCENDING, "昇順並替"),
                                   Cmd(ID_SORT_DESCENDING, "降順並替"),
                                   Cmd(ID_SORT_SETTINGS, "並替設定(&O)..."),
                                   Sep(),
                                   Cmd(ID_FIRST_LINE, "先頭行に移動"),
                                   Cmd(ID_LAST_LINE, "最終行に移動"),
                                   Cmd(ID_JUMP_TO_LINE, "指定行に移動(&J)\tCtrl+G"),
                                   Cmd(ID_GO_BACK, "元の位置に戻る"),
                                   Sep(),
                                   Cmd(ID_AUTO_HEIGHT, "行の高さを自動調整"),
                                   Cmd(ID_AUTO_HEIGHT_ALL, "全行の高さを自動調整"),
                                   End()};

// Ids run without a gap from ID_TEXT_COLOR_FIRST to ID_TEXT_COLOR_LAST, nine in all, so an entry's
// offset from FIRST gives its place: black is 32913 − 32912 = 1 and white 32920 − 32912 = 8.
constexpr MenuEntry kTextColors[] = {Chk(ID_TEXT_COLOR_FIRST, "標準の色"),
                                     Sep(),
                                     Chk(ID_TEXT_COLOR_FIRST + 1, "黒"),
                                     Chk(ID_TEXT_COLOR_FIRST + 2, "赤"),
                                     Chk(ID_TEXT_COLOR_FIRST + 3, "緑"),
                                     Chk(ID_TEXT_COLOR_FIRST + 4, "黄"),
                                     Chk(ID_TEXT_COLOR_FIRST + 5, "青"),
                                     Chk(ID_TEXT_COLOR_FIRST + 6, "ﾏｾﾞﾝﾀ"),
                                     Chk(ID_TEXT_COLOR_FIRST + 7, "ｼｱﾝ"),
                                     Chk(ID_TEXT_COLOR_LAST, "白"),
                                     Sep(),
                                     Cmd(ID_TEXT_COLOR_CURRENT, "選択中の色"),
                                     End()};

// Same layout as the text colours over 32921 to 32929; ID_BACK_COLOR_LAST must stay FIRST + 8 for
// the run to be unbroken.
constexpr MenuEntry kBackColors[] = {Chk(ID_BACK_COLOR_FIRST, "標準の色"),
                                     Sep(),
                                     Chk(ID_BACK_COLOR_FIRST + 1, "黒"),
                                     Chk(ID_BACK_COLOR_FIRST + 2, "赤"),
                                     Chk(ID_BACK_COLOR_FIRST + 3, "緑"),
                                     Chk(ID_BACK_COLOR_FIRST + 4, "黄"),
                                     Chk(ID_BACK_COLOR_FIRST + 5, "青"),
                                     Chk(ID_BACK_COLOR_FIRST + 6, "ﾏｾﾞﾝﾀ"),
                                     Chk(ID_BACK_COLOR_FIRST + 7, "ｼｱﾝ"),
                                     Chk(ID_BACK_COLOR_LAST, "白"),
                                     Sep(),
                                     Cmd(ID_BACK_COLOR_CURRENT, "選択中の色"),
                                     End()};

constexpr MenuEntry kListFormat[] = {Popup("文字色(&T)", kTextColors), Popup("背景色(&B)", kBackColors),
                                     End()};

// Continuous import is the only check item here; the other imports are plain commands.
constexpr MenuEntry kListPhoto[] = {Cmd(ID_IMPORT_PHOTO, "1枚ずつ取り込む(&I)..."),
                                    Cmd(ID_BULK_IMPORT, "一括取込(&A)..."),
                                    Chk(ID_CONTINUOUS_IMPORT, "連続取込(&V)"),
                                    Sep(),
                                    Cmd(ID_DELETE_PHOTO, "削除"),
                                    Cmd(ID_PHOTO_PROPERTIES, "写真ﾌﾟﾛﾊﾟﾃｨ"),
                                    Cmd(ID_EDIT_PHOTO, "編集･加工"),
                                    Cmd(ID_ROTATE_RIGHT, "右に90度回転"),
                                    Cmd(ID_ROTATE_LEFT, "左に90度回転"),
                                    Sep(),
                                    Cmd(ID_PHOTO_OUTPUT, "ﾌｧｲﾙ出力(&F)..."),
                                    End()};

// Not the shared kToolsMenu: the list window puts web file creation and input check ahead of its
// two commands.
constexpr MenuEntry kListTools[] = {Cmd(ID_CREATE_WEB, "Webﾌｧｲﾙ作成(&M)"),
                                    Cmd(ID_INPUT_CHECK, "入力内容ﾁｪｯｸ(&H)"),
                                    Sep(),
                                    Cmd(ID_GLOBAL_EXTRACT, "ｸﾞﾛｰﾊﾞﾙ抽出(&G)"),
                                    Sep(),
                                    Cmd(ID_SETTINGS, "環境設定(&O)..."),
                                    End()};

constexpr MenuEntry kListMenu[] = {Popup("ﾌｧｲﾙ(&F)", kListFile),  Popup("編集(&E)", kListEdit),
                                   Popup("表示(&V)", kListView),  Popup("書式(&O)", kListFormat),
                                   Popup("写真(&P)", kListPhoto), Popup("ﾂｰﾙ(&T)", kListTools),
                                   Popup("ﾍﾙﾌﾟ(&H)", kHelpMenu),  End()};

// Photo editor

constexpr MenuEntry kEditorFile[] = {
    Cmd(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"),    Cmd(ID_FILE_CLOSE, "閉じる(&C)"),
    Cmd(ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"), Sep(),
    Cmd(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),     End()};

// Same ids as the list's edit menu, but redo's key is N and cut, copy and paste carry access keys;
// FindCommandText meets kListEdit first, so these ids get their tooltips from the list's texts.
constexpr MenuEntry kEditorEdit[] = {Cmd(ID_EDIT_UNDO, "元に戻す(&U)\tCtrl+Z"),
                                     Cmd(ID_EDIT_REDO, "やり直し(&N)\tCtrl+Y"),
                                     Sep(),
                                     Cmd(ID_EDIT_CUT, "切り取り(&T)\tCtrl+X"),
                                     Cmd(ID_EDIT_COPY, "ｺﾋﾟｰ(&C)\tCtrl+C"),
                                     Cmd(ID_EDIT_PASTE, "貼り付け(&P)\tCtrl+V"),
                                     End()};

// These ids appear only here, so their tooltips come from these texts: kDuplicate's 複写(&D)\tCtrl+D
// strips to 複写.
constexpr MenuEntry kEditorShape[] = {Cmd(EditorCommand::kDuplicate, "複写(&D)\tCtrl+D"),
                                      Cmd(EditorCommand::kDelete, "削除(&C)\tDel"),
                                      Sep(),
                                      Cmd(EditorCommand::kFlipLeftRight, "左右反転(&V)"),
                                      Cmd(EditorCommand::kFlipTopBottom, "上下反転(&H)"),
                                      Cmd(EditorCommand::kRotateRight, "右に回転(&R)"),
                                      Cmd(EditorCommand::kRotateLeft, "左に回転(&L)"),
                                      Sep(),
                                      Cmd(EditorCommand::kBringToFront, "最前面に移動(&T)\tCtrl+T"),
                                      Cmd(EditorCommand::kBringForward, "前面に移動(&F)"),
                                      Cmd(EditorCommand::kSendBackward, "背面に移動(&K)"),
                                      Cmd(EditorCommand::kSendToBack, "最背面に移動(&B)\tCtrl+B"),
                                      Sep(),
                                      Cmd(EditorCommand::kPreviousShape, "前の図形(&P)\tShift+Tab"),
                                      Cmd(EditorCommand::kNextShape, "次の図形(&N)\tTab"),
                                      Sep(),
                                      Cmd(EditorCommand::kGroup, "ｸﾞﾙｰﾌﾟ化(&G)\tCtrl+G"),
                                      Cmd(EditorCommand::kUngroup, "ｸﾞﾙｰﾌﾟ解除(&U)\tCtrl+U"),
                                      End()};

// The three fit modes sit in a submenu of the view menu; FindIn reaches them by recursing through
// the Popup.
constexpr MenuEntry kEditorFit[] = {Chk(EditorCommand::kFitWindow, "ｳｨﾝﾄﾞｳｻｲｽﾞ(&S)"),
                                    Chk(EditorCommand::kFitWidth, "ｳｨﾝﾄﾞｳ幅(&W)"),
                                    Chk(EditorCommand::kFitHeight, "ｳｨﾝﾄﾞｳ高さ(&H)"), End()};

constexpr MenuEntry kEditorView[] = {Chk(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"),
                                     Chk(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
                                     Chk(EditorCommand::kControlBox, "ｺﾝﾄﾛｰﾙﾎﾞｯｸｽ(&C)"),
                                     Sep(),
                                     Cmd(EditorCommand::kZoomIn, "拡大(&L)\tCtrl+PgDn"),
                                     Cmd(EditorCommand::kZoomOut, "縮小(&S)\tCtrl+PgUp"),
                                     Chk(EditorCommand::kActualSize, "原寸(&O)"),
                                     Popup("自動ｻｲｽﾞ(&A)", kEditorFit),
                                     Sep(),
                                     Cmd(EditorCommand::kProperties, "ﾌﾟﾛﾊﾟﾃｨ(&P)"),
                                     End()};

// Only settings, without the global extract of the other bars' tools menus.
constexpr MenuEntry kEditorTools[] = {Cmd(ID_SETTINGS, "環境設定(&O)..."), End()};

constexpr MenuEntry kEditorMenu[] = {Popup("ﾌｧｲﾙ(&F)", kEditorFile),
                                     Popup("編集(&E)", kEditorEdit),
                                     Popup("図形(&D)", kEditorShape),
                                     Popup("表示(&V)", kEditorView),
                                     Popup("ﾂｰﾙ(&T)", kEditorTools),
                                     Popup("ﾍﾙﾌﾟ(&H)", kHelpMenu),
                                     End()};

// Tooltips of buttons whose command has no menu text of its own or a different short name.
struct ToolTip
{
    // The command, tool or swatch id the tip belongs to; several of these have no menu entry at
    // all.
    int id;
    // Shown as written, without StripMenuText.
    const char* text;
};

// Searched before the menus, so an entry here wins over menu text: ID_TEXT_COLOR_CURRENT shows 文字色
// rather than 選択中の色. The first entry with an id is returned, so a second one with the same id
// would never be reached.
constexpr ToolTip kToolTips[] = {
    {ID_PRINT_IN_MODE, "印刷(Ctrl+P)"},  {ID_TEXT_COLOR_CURRENT, "文字色"},
    {ID_BACK_COLOR_CURRENT, "背景色"},   {EditorCommand::kSelect, "選択"},
    {EditorCommand::kArea, "有効範囲"},  {EditorCommand::kBox, "四角形"},
    {EditorCommand::kPolygon, "多角形"}, {EditorCommand::kEllipse, "楕円"},
    {EditorCommand::kLine, "直線"},      {EditorCommand::kFreeLine, "折れ線"},
    {EditorCommand::kShade, "ぼかし"},   {EditorCommand::kText, "文字"},
    {IDC_BORDER_WIDTH, "線の太さ"},      {IDC_BORDER_COLOR, "境界線の色"},
    {IDC_FILL_COLOR, "背景の色"},        {IDC_TEXT_COLOR, "文字の色"},
    {IDC_SHADOW_COLOR, "影の色"},
};

// Depth-first search of one menu array and its submenus for the first Command or Check entry with
// this id, returning its raw text with access key and shortcut, or nullptr if the tree has no such
// id. Every Popup's items must be non-null, since they are read without a check.
const char* FindIn(const MenuEntry* entries, int id)
{
    // The loop ends only at an End entry, never by count.
    for (const MenuEntry* entry = entries; entry->kind != MenuEntryKind::End; ++entry) {
        if ((entry->kind == MenuEntryKind::Command || entry->kind == MenuEntryKind::Check) &&
            entry->id == id) {
            return entry->text;
        }
        if (entry->kind == MenuEntryKind::Popup) {
            // A miss inside the submenu yields nullptr, and the scan goes on with this array's
            // later entries.
            if (const char* text = FindIn(entry->items, id)) {
                return text;
            }
        }
    }
    return nullptr;
}

} // namespace

// Maps a menu resource id to its whole bar; any other id gets nullptr, which the caller must check
// before walking the entries.
const MenuEntry* CMenuTables::Find(int menuId)
{
    switch (menuId) {
    case IDR_MAINFRAME:
        return kMainMenu;
    case IDR_LISTTYPE:
        return kListMenu;
    case IDR_EDITPHOTOTYPE:
        return kEditorMenu;
    default:
        return nullptr;
    }
}

// Tries the main, list and editor bars in that order, so a shared command such as ID_FILE_OPEN
// takes the main bar's text; an id found nowhere gives an empty CString.
CString CMenuTables::FindCommandText(int id)
{
    for (const MenuEntry* menu : {kMainMenu, kListMenu, kEditorMenu}) {
        if (const char* text = FindIn(menu, id)) {
            return text;
        }
    }
    return CString();
}

// Falls back to the command's menu text once it is stripped; an id in neither table nor menus
// gives an empty string.
CString CMenuTables::GetToolTip(int id)
{
    for (const ToolTip& tip : kToolTips) {
        if (tip.id == id) {
            return tip.text;
        }
    }
    return StripMenuText(FindCommandText(id));
}

// Turns menu text into a label: it copies characters up to a tab, drops a (&X) access key and any
// lone &, then trims trailing dots. For 開く(&O)...\tCtrl+O, the tab cuts off the shortcut, (&O) is
// skipped and the dots go, leaving 開く.
CString CMenuTables::StripMenuText(const char* text)
{
    CString result;
    // A null text is handled as empty.
    const std::string_view view = text != nullptr ? text : "";
    for (size_t pos = 0; pos < view.size();) {
        // Steps a whole CP932 character at a time and tests for ASCII marks only when it is one
        // byte long, so bytes inside a double-byte character are copied untouched.
        const size_t length = Cp932::CharLength(view, pos);
        if (length == 1 && view[pos] == '\t') {
            break;
        }
        // Needs exactly one byte between & and ), as in (&O); the pos + 3 < size test keeps
        // view[pos + 3] inside the text.
        if (length == 1 && view[pos] == '(' && pos + 3 < view.size() && view[pos + 1] == '&' &&
            view[pos + 3] == ')') {
            pos += 4;
            continue;
        }
        if (length == 1 && view[pos] == '&') {
            ++pos;
            continue;
        }
        // Copies every byte of the character, lead and trail alike.
        result += CString(view.data() + pos, static_cast<int>(length));
        pos += length;
    }
    // Removes every trailing dot, so 環境設定(&O)... ends as 環境設定.
    while (result.GetLength() > 0 && result[result.GetLength() - 1] == '.') {
        result = result.Left(result.GetLength() - 1);
    }
    return result;
}
