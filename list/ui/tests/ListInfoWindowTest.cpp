// The list information dialog and a column detail dialog on screen, as the list's commands open
// them, and driven by real keys and clicks; the pictures go to the test output folder for a person
// to look at.
#include "foundation/TextFile.h"
#include "grid/GridHost.h"
#include "grid/ui/CellEdit.h"
#include "grid/ui/DropListBox.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ListInfoColumns.h"
#include "list/ZantobyDoc.h"
#include "list/ui/ListInfoDlg.h"
#include "list/ui/ListInfoGrid.h"
#include "list/ui/ListInfoNumberDlg.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTempFolder.h"
#include "platform/TextMeasurer.h"
#include "platform/ui/WindowPlatform.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/FakeInput.h"
#include "platform/ui/testing/ShownBoxTexts.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/TestPhotos.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dcclient.h>

#include <filesystem>
#include <memory>

namespace {

// Each test gets a fresh host and document. host is declared before doc, so it already exists when
// the document is built with a reference to it.
class ListInfoWindow : public ::testing::Test
{
  protected:
    // The first three column records are copied out, changed and put back: a text column with an
    // automatic drop list, a number column with a sub-name, right alignment, thousands separators
    // and a maximum of 100000, and a date column. The grid's texts checked below come from these
    // records.
    ListInfoWindow() : doc(std::make_unique<CZantobyDoc>(host))
    {
        // The wx test environment must exist before any window is made, so every test starts by
        // ensuring it.
        WxTestEnvironment::Ensure();
        doc->Settings().SetTitle("春の新商品");
        ColumnRecord name = doc->Columns().Get(0);
        name.name = "品名";
        name.dropType = DropListKind::Automatic;
        doc->Columns().Replace(0, name);
        ColumnRecord price = doc->Columns().Get(1);
        price.name = "価格";
        price.subName = "税込";
        price.type = ColumnType::Number;
        price.align = Alignment::Right;
        price.thousands = true;
        price.hasMax = true;
        price.maxValue = CNumber(100000);
        doc->Columns().Replace(1, price);
        ColumnRecord date = doc->Columns().Get(2);
        date.name = "入荷日";
        date.type = ColumnType::Date;
        doc->Columns().Replace(2, date);
    }

    // Shows a dialog as its command would, once it is on screen.
    static void ShowDialog(CAnchorDialog& dialog)
    {
        // InitDialog runs before Show, as the command's own opening would do.
        dialog.InitDialog();
        dialog.Show();
        // Clicks and screenshots need the dialog really on screen. The further pump lets events
        // still queued run before the caller acts.
        ASSERT_TRUE(WxTestEnvironment::PumpUntil([&dialog] { return dialog.IsShownOnScreen(); }));
        WxTestEnvironment::PumpFor(200);
    }

    // Chooses a row's type from its drop list, steps lines down from the row's own type.
    static void ChooseType(CListInfoGrid& grid, int row, int steps)
    {
        // Space opens the type's drop list. The keys wait until it is open, or they would reach
        // the grid instead. Steps count from the row's current type: in the list, 数値 lies two
        // below 文字, and 日付 lies one below 数値.
        GridInput::Click(grid, CListInfoColumns::kType, row);
        UserInput::Press(' ');
        CDropListBox& list = *grid.DropList();
        ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return list.IsListOpen(); }));
        UserInput::Settle();
        for (int step = 0; step < steps; ++step) {
            UserInput::Press(WXK_DOWN);
        }
        UserInput::Press(WXK_RETURN);
        // A list that fails to close is reported, but the test goes on.
        EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    }

    // Finds the set button among the dialog's direct children by its exact label, mnemonic
    // included. Callers assert against null.
    static wxWindow* SetButton(CListInfoDlg& info)
    {
        for (wxWindow* child : info.GetChildren()) {
            if (dynamic_cast<wxButton*>(child) != nullptr && child->GetLabel() == ToWx("設定(&G)")) {
                return child;
            }
        }
        return nullptr;
    }

    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

TEST_F(ListInfoWindow, ListInfoShowsTheColumnsAndAColumnDetailDialogWritesItsRecord)
{
    auto* info = new CListInfoDlg(nullptr, *doc);
    ShowDialog(*info);
    CListInfoGrid& grid = info->Grid();
    // The fixture's document holds three columns, and the grid adds one trailing empty row.
    ASSERT_EQ(grid.GetRowCount(), 4) << "three columns and the row for a new one";
    EXPECT_EQ(grid.GetCellText(1, 1), "税込");
    EXPECT_EQ(grid.GetCellText(2, 1), "数値");
    // The summary of the price column spells out its alignment, thousands separators and maximum,
    // all from the fixture.
    EXPECT_EQ(grid.GetCellText(4, 1), "右詰,ｶﾝﾏ表示,最大値ﾁｪｯｸ(100,000)");
    // The current cell is placed on the price row, so the screenshot shows that row selected. A
    // non-empty returned path means the picture was written.
    grid.MoveToCell(0, 1);
    EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(*info, "list-info-dialog").IsEmpty());

    // A set without changes leaves the list as it was.
    info->ApplyListInfo();
    // With nothing changed, the set ends with IDCANCEL and sends no message to the host.
    EXPECT_EQ(info->GetReturnCode(), IDCANCEL);
    EXPECT_TRUE(host.messages.empty());

    // A name typed into the last row makes a new empty row below it.
    grid.BeginEditAt(0, 3, 0);
    ASSERT_TRUE(grid.IsEditing());
    grid.DefaultEdit()->SetText("仕入先");
    grid.DefaultEdit()->MarkDirty();
    grid.DefaultEdit()->EndWithMove(0, 3);
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_TRUE(info->IsInfoModified());
    // No set follows, so the price record read next is still the one the fixture wrote.
    info->Destroy();

    ColumnRecord price = doc->Columns().Get(1);
    // The detail dialog edits the record it is given, so the changes can be seen in price itself.
    auto* detail = new CListInfoNumberDlg(nullptr, host, price);
    ShowDialog(*detail);
    EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(*detail, "column-detail-number").IsEmpty());
    detail->ApplyColumnDetail();
    EXPECT_EQ(detail->GetReturnCode(), IDCANCEL) << "nothing was changed";

    // Only the name changes; the sub-name and the maximum of 100000 must come through untouched.
    detail->NameField().SetText("単価");
    detail->NameField().GetEdit().MarkDirty();
    detail->ApplyColumnDetail();
    EXPECT_EQ(detail->GetReturnCode(), IDOK);
    EXPECT_EQ(price.name, "単価");
    EXPECT_EQ(price.subName, "税込");
    EXPECT_TRUE(price.hasMax);
    EXPECT_EQ(price.maxValue.ToInt(), 100000);
    detail->Destroy();
}

TEST_F(ListInfoWindow, AColumnsTypeIsChosenFromItsDropListByKeys)
{
    auto* info = new CListInfoDlg(nullptr, *doc);
    ShowDialog(*info);
    // The dialog is activated so that the key presses reach it.
    ASSERT_TRUE(UserInput::Activate(*info));
    CListInfoGrid& grid = info->Grid();
    GridInput::Click(grid, CListInfoColumns::kType, 0);
    UserInput::Press(' ');
    CDropListBox& list = *grid.DropList();
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return list.IsListOpen(); }));
    // The type list offers five types.
    EXPECT_EQ(list.GetCount(), 5u);
    // From the column's own type, "文字", down to "数値".
    for (int step = 0; step < 2; ++step) {
        UserInput::Press(WXK_DOWN);
    }
    UserInput::Press(WXK_RETURN);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return !list.IsListOpen(); }));
    EXPECT_EQ(grid.GetCellText(CListInfoColumns::kType, 0), "数値");
    EXPECT_TRUE(info->IsInfoModified());
    info->Destroy();
}

TEST_F(ListInfoWindow, ChangedTypesConvertTheCellsAsTypingReadsThem)
{
    // The maximum check is turned off first, since 20240324 is far above the fixture's 100000 and
    // would otherwise be refused.
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.hasMax = false; });
    // Row 0 gets full-width digits in the text column and digits in the number column. The number
    // column shows the digits with thousands separators.
    doc->SetCellTextAt(0, 0, "１２３");
    doc->SetCellTextAt(1, 0, "20240324");
    doc->AppendNewRowLine();
    ASSERT_EQ(doc->GetCellTextAt(1, 0, kOutputGrid), "20,240,324");
    auto* info = new CListInfoDlg(nullptr, *doc);
    ShowDialog(*info);
    ASSERT_TRUE(UserInput::Activate(*info));
    CListInfoGrid& grid = info->Grid();
    // Column 0 goes from text to number (two steps), and column 1 goes from number to date (one
    // step).
    ChooseType(grid, 0, 2);
    ChooseType(grid, 1, 1);
    ASSERT_EQ(grid.GetCellText(CListInfoColumns::kType, 0), "数値");
    ASSERT_EQ(grid.GetCellText(CListInfoColumns::kType, 1), "日付");

    wxWindow* set = SetButton(*info);
    ASSERT_NE(set, nullptr);
    UserInput::Click(*set, wxPoint(10, 10));
    // The set runs from the button's click, so the test waits until the document's column 1 has
    // actually become a date.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return doc->Columns().Get(1).type == ColumnType::Date; }));
    // The cell is reached through the row shown first and the column's slot, and the full-width
    // text must read as 123.
    EXPECT_EQ(doc->GetRow(doc->Display().RowAt(0)).GetCell(doc->Columns().Get(0).slot).number.ToInt(), 123)
        << "full-width digits read as typed";
    EXPECT_EQ(doc->GetCellTextAt(1, 0, kOutputGrid), "2024/03/24") << "the number read by its value";
    // Neither conversion emptied a cell, so no question went to the host.
    EXPECT_TRUE(host.messages.empty());
    info->Destroy();
}

TEST_F(ListInfoWindow, ATypeChangeThatEmptiesCellsAsksFirstAndOneUndoTakesItBack)
{
    // Undo keeps its steps in the process's own folder, as the program's lists do.
    doc->Place().SetTempFolder(PrivateTempFolder::Get());
    // Two rows in column 0: "ねじ" has no digits and is lost as a number, while "12" is kept.
    doc->SetCellTextAt(0, 0, "ねじ");
    doc->AppendNewRowLine();
    doc->SetCellTextAt(0, 1, "12");
    doc->AppendNewRowLine();
    auto* info = new CListInfoDlg(nullptr, *doc);
    ShowDialog(*info);
    ASSERT_TRUE(UserInput::Activate(*info));
    CListInfoGrid& grid = info->Grid();
    // 品名 becomes a number: ねじ has no digits to keep.
    ChooseType(grid, 0, 2);
    ASSERT_EQ(grid.GetCellText(CListInfoColumns::kType, 0), "数値");
    wxWindow* set = SetButton(*info);
    ASSERT_NE(set, nullptr);

    // The host answers the question about losing values with No.
    host.answers = {IDNO};
    UserInput::Click(*set, wxPoint(10, 10));
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return host.HasMessage(kChangeColumnTypeLosingValues); }));
    UserInput::Settle();
    // The dialog stays open, and both the type and the cell keep their old values.
    EXPECT_TRUE(info->IsShown()) << "No keeps the dialog open with nothing changed";
    EXPECT_EQ(doc->Columns().Get(0).type, ColumnType::Text);
    EXPECT_EQ(doc->GetCellTextAt(0, 0, kOutputGrid), "ねじ");

    // This time the host answers Yes: the type changes, row 0 is emptied and row 1 keeps 12.
    host.answers = {IDYES};
    UserInput::Click(*set, wxPoint(10, 10));
    ASSERT_TRUE(
        WxTestEnvironment::PumpUntil([&] { return doc->Columns().Get(0).type == ColumnType::Number; }));
    EXPECT_EQ(doc->GetCellTextAt(0, 0, kOutputGrid), "");
    EXPECT_EQ(doc->GetCellTextAt(0, 1, kOutputGrid), "12");
    // A single undo brings back the type and both cells together.
    doc->OnUndo();
    EXPECT_EQ(doc->Columns().Get(0).type, ColumnType::Text);
    EXPECT_EQ(doc->GetCellTextAt(0, 0, kOutputGrid), "ねじ");
    EXPECT_EQ(doc->GetCellTextAt(0, 1, kOutputGrid), "12");
    info->Destroy();
}

TEST_F(ListInfoWindow, NamesWithCharactersTheListCannotHoldAreRefusedAndTheDialogStays)
{
    // Boxes show as the program shows them, to be answered by keys.
    WindowPlatform::Install();
    // The dialog opens with boxes shown by the installed window platform, not by the host.
    auto* info = new CListInfoDlg(nullptr, *doc);
    ShowDialog(*info);
    ASSERT_TRUE(UserInput::Activate(*info));
    CListInfoGrid& grid = info->Grid();
    // 😀 pasted from another program, where a user would take it from.
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard holds the character named in the comment above; Ctrl+V pastes it below.
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8("\xF0\x9F\x98\x80")));
    wxTheClipboard->Close();
    // From here on, the text of every message box shown is collected.
    ShownBoxTexts boxes;

    // A column's name, typed into its cell.
    GridInput::Click(grid, 0, 1);
    // Typing "x" into the name cell of row 1 starts the edit.
    UserInput::Type("x");
    ASSERT_TRUE(grid.IsEditing());
    UserInput::Press('v', wxMOD_CONTROL);
    // The answer is arranged before the Enter that raises the modal box; the answer then closes
    // that box with Enter.
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_RETURN); });
    UserInput::Press(WXK_RETURN);
    // Finish waits until the queued input and the answers have run.
    ASSERT_TRUE(UserInput::Finish());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].Find("U+1F600"), -1) << boxes.texts[0].GetString();
    // The box quotes the typed text with a mark in place of the refused character.
    EXPECT_NE(boxes.texts[0].Find("x■"), -1) << boxes.texts[0].GetString();
    EXPECT_TRUE(info->IsShown());
    // The refused name stays in the edit, and the cell still holds 価格.
    EXPECT_TRUE(grid.IsEditing()) << "the name stays in its edit to be changed";
    EXPECT_EQ(grid.GetCellText(0, 1), "価格");
    // The box took the activation, so the dialog is activated again, and the test waits for the
    // edit to have focus so that Esc reaches it.
    ASSERT_TRUE(UserInput::Activate(*info));
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return grid.DefaultEdit()->HasFocus(); }));
    // Esc leaves the edit (and only the edit) with nothing stored.
    UserInput::Press(WXK_ESCAPE);
    ASSERT_FALSE(grid.IsEditing());
    EXPECT_TRUE(info->IsShown());
    EXPECT_EQ(grid.GetCellText(0, 1), "価格");

    // The list's title, then the set button.
    UserInput::Click(info->TitleField().GetEdit(), wxPoint(10, 10));
    // End followed by Ctrl+V appends the character to the title.
    UserInput::Press(WXK_END);
    UserInput::Press('v', wxMOD_CONTROL);
    wxWindow* set = SetButton(*info);
    ASSERT_NE(set, nullptr);
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_RETURN); });
    UserInput::Click(*set, wxPoint(10, 10));
    ASSERT_TRUE(UserInput::Finish());
    ASSERT_EQ(boxes.texts.size(), 2u);
    // The set button's box quotes the title with the mark, and nothing is stored: both the title
    // and the column name stay as they were.
    EXPECT_NE(boxes.texts[1].Find("春の新商品■"), -1) << boxes.texts[1].GetString();
    EXPECT_TRUE(info->IsShown()) << "the dialog stays open";
    EXPECT_EQ(doc->Settings().Title(), "春の新商品");
    EXPECT_EQ(doc->Columns().Get(1).name, "価格");
    ASSERT_TRUE(UserInput::Activate(*info));
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return info->TitleField().GetEdit().HasFocus(); }))
        << "the field takes the focus to be changed";
    // The refusals appeared as boxes only; none went to the host's messages.
    EXPECT_TRUE(host.messages.empty());
    // The clipboard is cleared so that the character does not reach later tests.
    wxTheClipboard->Clear();
    info->Destroy();
}

TEST_F(ListInfoWindow, OpenedAsItsCommandOpensItTheTitleHasTheKeysAndEscCloses)
{
    // The dialog lives on the stack and runs modally, as its command runs it.
    CListInfoDlg info(nullptr, *doc);
    // The answer keeps its own copies of these pointers, so the flags live as long as the answer
    // does.
    auto titleHadKeys = std::make_shared<bool>(false);
    auto stayed = std::make_shared<bool>(false);
    // Once the modal dialog is up, the answer reads where the keys are, then presses Esc and
    // records in stayed whether the dialog remained open.
    UserInput::AnswerNextModal([&info, titleHadKeys, stayed](wxWindow*) {
        *titleHadKeys = info.TitleField().GetEdit().HasFocus();
        UserInput::PressToClose(info, WXK_ESCAPE, stayed);
    });
    // Esc ends the modal dialog with IDCANCEL.
    EXPECT_EQ(info.DoModal(), IDCANCEL);
    EXPECT_TRUE(UserInput::Finish());
    EXPECT_TRUE(*titleHadKeys) << "the first field has the keyboard when the dialog opens";
    EXPECT_FALSE(*stayed) << "Esc closes the dialog";
}

// The in-cell edit shows its text as the cell does, in the grid's font.
TEST_F(ListInfoWindow, TheCellEditOfTheColumnGridHasTheCellsFont)
{
    auto* info = new CListInfoDlg(nullptr, *doc);
    ShowDialog(*info);
    CListInfoGrid& grid = info->Grid();
    GridInput::Click(grid, CListInfoColumns::kName, 1);
    // F2 starts the edit of the name cell in row 1.
    UserInput::Press(WXK_F2);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&grid] { return grid.IsEditing(); }));
    // The sheet's default font is the font the cells are drawn with.
    const LogFont* cells = grid.CurrentSheet()->defaultFont;
    ASSERT_NE(cells, nullptr);
    // The same text takes as much room in the edit as in the cells.
    wxWindow& edit = *static_cast<wxWindow*>(grid.DefaultEdit());
    const CString text = "項目名の幅を測るABC";
    wxClientDC dc(&edit);
    dc.SetFont(edit.GetFont());
    const wxSize inEdit = dc.GetTextExtent(ToWx(text));
    const CSize inCells = grid.Host().GetMeasurer(cells).GetTextExtent(text.GetString(), text.GetLength());
    // The two may differ by up to 2 pixels in width and 1 pixel in height.
    EXPECT_NEAR(inEdit.GetWidth(), inCells.cx, 2);
    EXPECT_NEAR(inEdit.GetHeight(), inCells.cy, 1);
    EXPECT_FALSE(WxTestEnvironment::SaveScreenshot(*info, "list-info-cell-edit").IsEmpty());
    // Esc ends the edit before the dialog is destroyed.
    UserInput::Press(WXK_ESCAPE);
    info->Destroy();
}

// Esc while the set button converts the photos stops the conversion after the photo it is at:
// the dialog stays live during each photo's pause and shows that photo in its status line.
TEST_F(ListInfoWindow, EscStopsThePhotoConversionAtThePhotoItIsAt)
{
    // The folder ends in a slash; the list's own folder is given without it.
    const CString folder = PrivateTempFolder::Get() + "写真変換/";
    std::filesystem::create_directories(FileSystem::ToNative(folder + "Photo-商品"));
    doc->Place().SetTempFolder(PrivateTempFolder::Get());
    doc->Place().SetFolder(folder.Left(folder.GetLength() - 1));
    doc->Settings().SetPhotoFolderName("Photo-商品");
    doc->SetPathName(folder + "商品.zbk", false);
    const CString source = folder + "camera.jpg";
    // Three imports of the same 400×300 JPEG must get indices 0, 1 and 2 in turn.
    ASSERT_TRUE(TestPhotos::WriteJpeg(source, 400, 300));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(doc->Photos().ImportPhotoImage(source, -1, CString(), 0), i);
    }
    // A conversion that ended early at the first photo, offered again by the set button.
    const CString resumeFile = folder + "商品.cnv";
    // A resume file holding "0" makes the set button offer to continue the conversion, and the
    // host answers Yes.
    ASSERT_TRUE(WriteTextFile(resumeFile, CFile::modeCreate | CFile::modeWrite, "0"));
    auto* info = new CListInfoDlg(nullptr, *doc);
    ShowDialog(*info);
    ASSERT_TRUE(UserInput::Activate(*info));
    wxWindow* set = SetButton(*info);
    ASSERT_NE(set, nullptr);
    host.answers = {IDYES};

    // The click and the key reach the dialog in this order; the key comes while the click's
    // conversion runs.
    FakeInput::MoveTo(set->ClientToScreen(wxPoint(10, 10)));
    // The fake input queues a real click and key, so Esc arrives while the conversion started by
    // the click is still running; Sync waits until they have been delivered.
    FakeInput::Button(wxMOUSE_BTN_LEFT, true);
    FakeInput::Button(wxMOUSE_BTN_LEFT, false);
    FakeInput::Key(WXK_ESCAPE, wxMOD_NONE);
    FakeInput::Sync();
    // The conversion reports being cut short, and the offer to resume was shown first.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return host.HasMessage(kPhotoConversionCutShort); }));
    EXPECT_TRUE(host.HasMessage(kResumePhotoConversion));
    EXPECT_TRUE(info->IsShown()) << "a stopped conversion keeps the dialog open";
    // The status line still names photo 0 along with the Esc hint.
    EXPECT_EQ(info->GetItemText(1034), "写真変換中(0) ... [Esc]で中止します");
    CString resumeSlot;
    ASSERT_TRUE(ReadTextFile(resumeSlot, resumeFile, CFile::modeRead | CFile::typeText));
    // The resume file still holds 0.
    EXPECT_EQ(resumeSlot, "0") << "the conversion went no further than the photo it was at";
    info->Destroy();
}

} // namespace
