// Text from other programs pasted into the list grid by Ctrl+V: quoted cells with line breaks as
// spreadsheets put them there, the program's own copy carried back as plain text, and values a
// cell cannot hold, which keep the cell's value and are told.
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/testing/ui/SampleListStart.h"
#include "foundation/PathName.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/ShownBoxTexts.h"
#include "platform/ui/testing/UserInput.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Column indexes in the order MakeList defines them.
constexpr int kName = 0;
constexpr int kNote = 1;
constexpr int kPrice = 2;
constexpr int kStock = 3;

// A list of name, a multi-line note, price and stock, whose first rows hold quotes and line
// breaks.
bool MakeList(const CString& path)
{
    // Builds the list in memory against a fake host, then writes it to the given path; the test
    // view opens it from there.
    FakeListHost host;
    CZantobyDoc doc(host);
    doc.Place().SetFolder(GetFolderOfPath(path));
    doc.Settings().SetPhotoFolderName("Photo");
    // Creates the photo folder and four sub-folders under the list's folder before the list is
    // written.
    for (const char* sub : {"org", "m", "s", "draw"}) {
        std::filesystem::create_directories(FileSystem::ToNative(doc.Place().Folder() + "/Photo/" + sub));
    }
    const struct
    {
        const char* name;
        ColumnType type;
    } columns[] = {{"品名", ColumnType::Text},
                   {"説明", ColumnType::Text},
                   {"価格", ColumnType::Number},
                   {"在庫", ColumnType::YesNo}};
    doc.Columns().SetCount(4);
    for (int j = 0; j < doc.Columns().Count(); ++j) {
        ChangeColumn(doc, j, [&](ColumnRecord& definition) {
            definition.name = columns[j].name;
            definition.type = columns[j].type;
            definition.width = 12;
        });
    }
    // Only the note column is multi-line, so pasted line breaks are expected to survive only
    // there.
    ChangeColumn(doc, kNote, [&](ColumnRecord& definition) { definition.multiLine = true; });
    // Row one holds quotes and a CRLF inside a cell; row two has an empty line inside its note.
    // Stock "1" and "0" are parsed by the Yes/No column, and a later check expects row 0 to read
    // back as "true".
    const char* rows[][4] = {{"\"特価\" ペン", "太さ 0.5\"\r\n\"青\"と\"赤\"", "120", "1"},
                             {"ノート", "\"A5\"\r\n\r\n罫線あり", "300", "0"}};
    for (const auto& row : rows) {
        const int record = doc.AllocProductRecord();
        for (int j = 0; j < doc.Columns().Count(); ++j) {
            CellRecord cell;
            // Each cell is parsed from text the way the grid would parse it, then stored in its
            // column's slot with its column's type.
            doc.ParseCellText(j, cell, row[j], kOutputGrid);
            TestRecords::Row(doc, record).SetCell(doc.Columns().Get(j).slot, doc.Columns().Get(j).type, cell);
        }
    }
    doc.ShowAllRows();
    return doc.WriteListFile(path, true);
}

CGridView& View()
{
    static ScratchFolder scratch;
    // Statics, so the scratch folder is made and the list written only on the first call; every
    // later call starts from that same file.
    static const bool made = MakeList(scratch / "goods.zbk");
    CGridView* view = made ? StartWithList(scratch / "goods.zbk") : nullptr;
    if (view == nullptr) {
        std::abort();
    }
    return *view;
}

// Text as another program puts it on the clipboard: UTF-8, nothing else.
void PutTextOnClipboard(const wxString& text)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    // wxClipboard takes ownership of the data object passed to SetData, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

wxString ClipboardText()
{
    // Gives an empty string when the clipboard cannot be opened or holds no text.
    wxTextDataObject text;
    if (wxTheClipboard->Open()) {
        wxTheClipboard->GetData(text);
        wxTheClipboard->Close();
    }
    return text.GetText();
}

} // namespace

TEST(PasteWindowTest, ACellQuotedWithItsLineBreakBySpreadsheetsStaysOneCell)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    const int line = grid.GetRowCount() - 1;
    // Tabs split the cells and a newline ends each row; the quoted field keeps its LF inside one
    // cell, and the trailing newline adds no third row.
    PutTextOnClipboard(ToWx("商品A\t\"行1\n行2\"\t100\n商品B\tx\t200\n"));

    GridInput::Click(grid, kName, line);
    UserInput::Press('v', wxMOD_CONTROL);
    UserInput::Settle();

    // Pasted at the new-row line: two new rows, plus the new-row line that moves below them.
    ASSERT_EQ(grid.GetRowCount(), line + 3) << "two rows and the new-row line";
    EXPECT_EQ(list.GetCellTextAt(kName, line, kOutputGrid), "商品A");
    // The LF pasted inside the quotes is stored as CRLF.
    EXPECT_EQ(list.GetCellTextAt(kNote, line, kOutputGrid), "行1\r\n行2");
    EXPECT_EQ(grid.GetCellText(kNote, line), "行1\r\n行2");
    EXPECT_EQ(list.GetCellTextAt(kPrice, line, kOutputGrid), "100");
    EXPECT_EQ(list.GetCellTextAt(kName, line + 1, kOutputGrid), "商品B");
    EXPECT_EQ(list.GetCellTextAt(kNote, line + 1, kOutputGrid), "x");
    EXPECT_EQ(list.GetCellTextAt(kPrice, line + 1, kOutputGrid), "200");
    // Emptied so the next test does not find this text on the clipboard.
    wxTheClipboard->Clear();
}

TEST(PasteWindowTest, OurOwnCopyCarriedBackAsPlainTextGivesTheSameCells)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));

    // Name and note of the first two rows, whose texts hold quotes and line breaks.
    GridInput::Click(grid, kName, 0);
    // Shift+Right, then Shift+Down: name and note of rows 0 and 1.
    UserInput::Press(WXK_RIGHT, wxMOD_SHIFT);
    UserInput::Press(WXK_DOWN, wxMOD_SHIFT);
    UserInput::Press('c', wxMOD_CONTROL);
    UserInput::Settle();
    // Through a program that takes only the text, such as an editor or a spreadsheet.
    const wxString text = ClipboardText();
    ASSERT_FALSE(text.empty());
    // Putting back only the text forces the paste to parse that text, the way it would arrive from
    // another program.
    PutTextOnClipboard(text);

    const int line = grid.GetRowCount() - 1;
    GridInput::Click(grid, kName, line);
    UserInput::Press('v', wxMOD_CONTROL);
    UserInput::Settle();

    ASSERT_EQ(grid.GetRowCount(), line + 3);
    for (int row = 0; row < 2; ++row) {
        for (int column : {kName, kNote}) {
            EXPECT_EQ(list.GetCellTextAt(column, line + row, kOutputGrid),
                      list.GetCellTextAt(column, row, kOutputGrid))
                << "column " << column << ", row " << row;
        }
    }
    // The quotes and the CRLF of row 0's note come back unchanged after the round trip.
    EXPECT_EQ(list.GetCellTextAt(kNote, line, kOutputGrid), "太さ 0.5\"\r\n\"青\"と\"赤\"");
    wxTheClipboard->Clear();
}

TEST(PasteWindowTest, AWordPastedIntoAYesNoCellLeavesItAndSaysSo)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    ASSERT_EQ(list.GetCellTextAt(kStock, 0, kOutputGrid), "true");
    PutTextOnClipboard("x");
    GridInput::Click(grid, kStock, 0);

    ShownBoxTexts boxes;
    // The refusal opens one message box; Return closes it so that Finish can return.
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_RETURN); });
    UserInput::Press('v', wxMOD_CONTROL);
    ASSERT_TRUE(UserInput::Finish());

    EXPECT_EQ(list.GetCellTextAt(kStock, 0, kOutputGrid), "true");
    EXPECT_EQ(grid.GetCellBool(kStock, 0), 1) << "the box stays ticked";
    ASSERT_EQ(boxes.texts.size(), 1u);
    const CString& said = boxes.texts[0];
    EXPECT_NE(said.Find("1 個"), -1) << said.GetString();
    // "1 行目" for grid row 0: the message counts rows from 1.
    EXPECT_NE(said.Find("[在庫] の 1 行目"), -1) << said.GetString();
    EXPECT_NE(said.Find("x はYes/Noとして変換できません"), -1) << said.GetString();
    wxTheClipboard->Clear();
}

TEST(PasteWindowTest, ACellThatRefusesAPasteShowsAndCopiesItsOwnValue)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    ASSERT_EQ(list.GetCellTextAt(kStock, 0, kOutputGrid), "true");
    PutTextOnClipboard("B");
    GridInput::Click(grid, kStock, 0);

    // The box comes with the paste, over a grid that already shows the cell as it is.
    ShownBoxTexts boxes;
    int shownBehind = -1;
    UserInput::AnswerNextModal([&](wxWindow*) {
        // Read while the message is still open, to check what the grid shows behind it.
        shownBehind = grid.GetCellBool(kStock, 0);
        UserInput::Press(WXK_RETURN);
    });
    UserInput::Press('v', wxMOD_CONTROL);
    ASSERT_TRUE(UserInput::Finish());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(shownBehind, 1) << "the ticked box shows behind the message";

    UserInput::Press('c', wxMOD_CONTROL);
    UserInput::Settle();
    EXPECT_EQ(ClipboardText(), "true") << "the cell's own value, not the text it refused";
    EXPECT_EQ(grid.GetCellBool(kStock, 0), 1);
    wxTheClipboard->Clear();
}

TEST(PasteWindowTest, ColumnsPastTheDataColumnsAndRefusedCellsAreToldInOneBox)
{
    CGridView& view = View();
    CListGrid& grid = *view.Grid();
    CZantobyDoc& list = *view.ListDoc();
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    // At least two photo columns, so both extra values land on existing photo columns and none
    // falls past the grid's last column.
    ASSERT_GT(list.Columns().PhotoColumns(), 1);
    // Price and stock take the first two; the last two land on photo columns.
    PutTextOnClipboard(ToWx("75\tx\tA4\t青\n"));
    GridInput::Click(grid, kPrice, 1);

    ShownBoxTexts boxes;
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_RETURN); });
    UserInput::Press('v', wxMOD_CONTROL);
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(list.GetCellTextAt(kPrice, 1, kOutputGrid), "75");
    EXPECT_EQ(grid.GetCellText(kPrice, 1), "75");
    ASSERT_EQ(boxes.texts.size(), 1u);
    // One box reports both things: the two right-hand columns that were not pasted, and the one
    // refused cell on row 1 ("2 行目", counted from 1).
    EXPECT_EQ(boxes.texts[0],
              "貼り付け先に入りきらなかったため、貼り付けるﾃﾞｰﾀの右側の 2 列は貼り付けませんでした\n\n"
              "また、項目に合わない値があったため、1 個のｾﾙには貼り付けずに元の値を残しました\n\n"
              "最初のｾﾙ : [在庫] の 2 行目\nx はYes/Noとして変換できません");

    UserInput::Press('z', wxMOD_CONTROL);
    UserInput::Settle();
    // Ctrl+Z undoes the whole paste, bringing back row 1's price of 300 as MakeList wrote it.
    EXPECT_EQ(list.GetCellTextAt(kPrice, 1, kOutputGrid), "300");
    wxTheClipboard->Clear();
}
