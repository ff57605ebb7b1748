/*
 * Tests the list commands against a real document that is wired to a fake host and a recording
 * view. The host answers each dialog from the front of its `answers` queue and records beeps,
 * messages, progress texts, and print and search state. The view collects every update hint the
 * document sends. Each test runs a command and then checks the first-column texts on display, the
 * hints received, the undo history and the modified flag. The BulkImport fixture adds photo
 * layouts written to disk as JPEG files, plus a canned answer for the bulk-import dialog.
 */
#include "list/ListCommands.h"
#include "list/BulkImportLayout.h"
#include "list/ListProperties.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "res/menus/CommandIds.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestPhotos.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class ListCommands : public ::testing::Test
{
  protected:
    // The members are built in declaration order (temp, host, view, doc, commands). So the host
    // exists before the document takes it, and the document exists before `commands` binds to
    // `*doc`.
    ListCommands() : doc(std::make_unique<CZantobyDoc>(host)), commands(*doc)
    {
        doc->Place().SetTempFolder(temp.Path());
        // Drops the last character of the temp path, the separator that the concatenations in this
        // fixture rely on, so the list's folder is the temp folder written without it.
        doc->Place().SetFolder(temp.Path().Left(temp.Path().GetLength() - 1));
        doc->Settings().SetPhotoFolderName("Photo-list");
        // Creates the photo folder on disk, because the properties and bulk-import tests write
        // photo files under it.
        std::filesystem::create_directories(FileSystem::ToNative(temp.Path() + "Photo-list"));
        doc->AddView(&view);
    }

    // Types the three texts as new rows of the first column, in this order.
    void TypeRows(std::initializer_list<const char*> texts)
    {
        // Each text goes into the last display line, the new-row line, which turns that line into
        // a row. Appending then puts a fresh new-row line after it, so the display ends with `-`
        // after every call.
        for (const char* text : texts) {
            const int line = doc->Display().Count() - 1;
            doc->SetCellTextAt(0, line, text);
            doc->AppendNewRowLine();
        }
        // Clears the hints caused by typing, so each test sees only the hints of the command it
        // runs.
        view.received.clear();
    }

    std::vector<CString> Shown() const
    {
        std::vector<CString> texts;
        for (int line = 0; line < doc->Display().Count(); ++line) {
            // A display line whose row index is negative is the new-row line and reads as `-`. So
            // typing b, a, c shows {"b", "a", "c", "-"}.
            texts.push_back(doc->Display().RowAt(line) < 0 ? CString("-")
                                                           : doc->GetCellTextAt(0, line, kOutputGrid));
        }
        return texts;
    }

    std::vector<int> Hints() const
    {
        std::vector<int> hints;
        for (const RecordingView::Received& received : view.received) {
            hints.push_back(received.hint);
        }
        return hints;
    }

    TempFolder temp;
    FakeListHost host;
    RecordingView view;
    std::unique_ptr<CZantobyDoc> doc;
    CListCommands commands;
};

using Texts = std::vector<CString>;

TEST_F(ListCommands, HideAllAndShowAllAreOneUndoStepEach)
{
    TypeRows({"b", "a", "c"});
    commands.OnHideAll();
    EXPECT_EQ(Shown(), Texts({"-"}));
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    // Makes the first sort key descending between the two commands. Show-all applies the keys, so
    // the rows come back as c, b, a instead of the order they were typed in.
    CListSettings::SortKeyArray keys = doc->Settings().SortKeys();
    keys[0].descending = true;
    doc->Settings().SetSortKeys(keys);
    commands.OnShowAll();
    EXPECT_EQ(Shown(), Texts({"c", "b", "a", "-"})) << "shown in the order of the sort keys";
    // Each command sends one all-rows hint, and each leaves no undo step open, so they are two
    // separate steps.
    EXPECT_EQ(Hints(), std::vector<int>({kHintAllRows, kHintAllRows}));

    // The first undo takes back show-all and the second takes back hide-all, restoring the typed
    // order b, a, c rather than a sorted one.
    doc->OnUndo();
    EXPECT_EQ(Shown(), Texts({"-"}));
    doc->OnUndo();
    EXPECT_EQ(Shown(), Texts({"b", "a", "c", "-"}));
}

TEST_F(ListCommands, SortByColumnPutsTheColumnFirstAndShiftsTheKeysBeforeIt)
{
    TypeRows({"b", "a", "c"});
    // Worked example: the keys start as columns 0, 1, 2, 3. Putting column 2 first shifts the keys
    // that stood before it down one place, giving 2, 0, 1, 3, while later keys keep their places.
    ASSERT_TRUE(commands.SortByColumn(2, true));
    EXPECT_EQ(doc->Settings().SortKeys()[0].column, 2);
    EXPECT_TRUE(doc->Settings().SortKeys()[0].descending);
    EXPECT_EQ(doc->Settings().SortKeys()[1].column, 0);
    EXPECT_EQ(doc->Settings().SortKeys()[2].column, 1);
    EXPECT_EQ(doc->Settings().SortKeys()[3].column, 3);

    // The first key again: only its direction changes.
    ASSERT_TRUE(commands.SortByColumn(2, false));
    EXPECT_EQ(doc->Settings().SortKeys()[0].column, 2);
    EXPECT_FALSE(doc->Settings().SortKeys()[0].descending);
    EXPECT_EQ(doc->Settings().SortKeys()[1].column, 0);

    // Sorting by column 0 descending gives c, b, a. Undo then restores both the previous keys and
    // the previous order, in which every row tied on the empty column 2.
    ASSERT_TRUE(commands.SortByColumn(0, true));
    EXPECT_EQ(Shown(), Texts({"c", "b", "a", "-"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    doc->OnUndo();
    EXPECT_EQ(doc->Settings().SortKeys()[0].column, 2) << "undo gives the keys back with the order";
    EXPECT_EQ(Shown(), Texts({"a", "b", "c", "-"})) << "as the name column, the second key, sorted them";

    // Column 3 lies outside the list's three columns, so the call returns false and the host beeps
    // once.
    EXPECT_FALSE(commands.SortByColumn(3, false)) << "the list has three columns";
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(ListCommands, SortKeysThatNameTheColumnTwiceStillEnd)
{
    TypeRows({"a"});
    CListSettings::SortKeyArray keys = doc->Settings().SortKeys();
    // Column 1 now appears both as key 0 and as key 5, and the call must still return with column
    // 1 first.
    keys[0].column = 1;
    keys[5].column = 1;
    doc->Settings().SetSortKeys(keys);
    ASSERT_TRUE(commands.SortByColumn(1, false));
    EXPECT_EQ(doc->Settings().SortKeys()[0].column, 1);
}

TEST_F(ListCommands, ExtractShowsTheRowsOnlyWhenTheDialogStoredConditions)
{
    TypeRows({"apple", "berry", "apricot"});
    // The cancelled dialog still leaves a conditions object behind, but the display keeps every
    // row.
    host.answers = {IDCANCEL};
    commands.OnExtract();
    ASSERT_NE(doc->GetExtractConditions(), nullptr);
    EXPECT_EQ(Shown(), Texts({"apple", "berry", "apricot", "-"}));

    // The keyword "AP" picks out both "apple" and "apricot", so the match does not depend on
    // letter case. Undo brings "berry" back.
    doc->EditExtractConditions().keywords.Add("AP");
    host.answers = {IDOK};
    commands.OnExtract();
    EXPECT_EQ(Shown(), Texts({"apple", "apricot", "-"}));
    EXPECT_EQ(doc->GetExtractConditions()->keywords.GetSize(), 1) << "created once, kept afterwards";
    doc->OnUndo();
    EXPECT_EQ(Shown(), Texts({"apple", "berry", "apricot", "-"}));
}

TEST_F(ListCommands, FindTakesTheCurrentCellAndFindNextNeverAsks)
{
    // The current cell is still empty here, so the keyword from the host stays as it was. Because
    // the dialog is cancelled, no find hint is sent.
    host.searchKeyword = "前回";
    host.answers = {IDCANCEL};
    commands.OnFind();
    EXPECT_EQ(host.searchKeyword, "前回") << "an empty current cell keeps the keyword";
    EXPECT_TRUE(Hints().empty());

    // With text in the current cell, the find dialog starts from that text.
    doc->Cursor().SetCurrentCell(0, 0, "赤");
    host.answers = {IDOK};
    commands.OnFind();
    EXPECT_EQ(host.searchKeyword, "赤");
    EXPECT_EQ(Hints(), std::vector<int>({kHintFind}));

    host.answers = {IDCANCEL};
    // Find-previous and find-next search with the stored keyword and show no dialog. The queued
    // IDCANCEL is therefore still unused afterwards, and each call sends one find hint.
    commands.OnFindPrevious();
    EXPECT_EQ(host.searchWrap, 0);
    EXPECT_FALSE(host.searchForward);
    commands.OnFindNext();
    EXPECT_TRUE(host.searchForward);
    EXPECT_EQ(host.answers.size(), 1u) << "no dialog was shown";
    EXPECT_EQ(Hints(), std::vector<int>({kHintFind, kHintFind, kHintFind}));
}

TEST_F(ListCommands, PrintModesAndPageSetupPrintButtons)
{
    commands.OnPrint(ID_FILE_PREVIEW_SHEET);
    EXPECT_EQ(host.printMode, ID_FILE_PREVIEW_SHEET);
    EXPECT_TRUE(commands.IsPrintModeChecked(ID_FILE_PREVIEW_SHEET));
    EXPECT_FALSE(commands.IsPrintModeChecked(ID_FILE_PRINT_LIST));
    // The print button prints in the mode of the last print command instead of a mode of its own.
    commands.OnPrint(ID_PRINT_IN_MODE);
    EXPECT_EQ(host.printMode, ID_FILE_PREVIEW_SHEET) << "the print button repeats the mode";

    // A page-setup dialog closed with a print-mode command switches the host to that mode.
    host.answers = {ID_FILE_PREVIEW_LIST};
    commands.OnPageSetup();
    EXPECT_EQ(host.printMode, ID_FILE_PREVIEW_LIST);
    host.answers = {IDOK};
    commands.OnPageSetup();
    EXPECT_EQ(Hints(), std::vector<int>({kHintPrint, kHintPrint, kHintPrint}));
}

TEST_F(ListCommands, CsvImportKeepsTheGridDisabledWhileItRuns)
{
    // The grid is disabled before the import and enabled after it, with the columns-and-rows hint
    // between. The default extension and filter are handed to the host's file dialog.
    commands.OnImportCsv();
    EXPECT_EQ(Hints(), std::vector<int>({kHintDisableGrid, kHintColumnsAndRows, kHintEnableGrid}));
    EXPECT_EQ(host.csvExtension, "csv");
    EXPECT_EQ(host.csvFilter, "ﾃｷｽﾄﾌｧｲﾙ(*.csv;*.txt)|*.csv;*.txt|全てのﾌｧｲﾙ(*.*)|*.*||");
}

TEST_F(ListCommands, WebFilesNeedASavedListAndAPassedCheck)
{
    // Working in the temp folder means the list has no saved place yet. The warning uses up one
    // queued answer, and neither the check nor the Web dialog runs.
    doc->Place().WorkInTempFolder("Zantoby1.zbk");
    host.autoCheck = true;
    host.answers = {IDOK, IDOK};
    commands.OnCreateWeb();
    EXPECT_TRUE(host.HasMessage(kSaveBeforeWeb));
    EXPECT_EQ(host.answers.size(), 1u) << "after the warning neither the check nor the dialog ran";

    doc->Place().SettleInFolder(doc->Place().Folder());
    // After settling in the folder, a cancelled check answer stops the command before the Web
    // dialog. Two OK answers let both the check and the dialog run, which empties the queue.
    host.answers = {IDCANCEL, IDOK};
    commands.OnCreateWeb();
    EXPECT_EQ(host.answers.size(), 1u) << "a failed check stops before the Web dialog";
    host.answers = {IDOK, IDOK};
    commands.OnCreateWeb();
    EXPECT_TRUE(host.answers.empty());
}

TEST_F(ListCommands, ContinuousImportWindowShowsAndHides)
{
    // Each call toggles the continuous-import window, and the menu check follows its shown state.
    commands.OnContinuousImport();
    EXPECT_TRUE(commands.IsContinuousImportChecked());
    commands.OnContinuousImport();
    EXPECT_FALSE(commands.IsContinuousImportChecked());
}

TEST_F(ListCommands, ListInfoKeepsTheUndoHistoryAndMarksTheListOnlyWhenItChangedIt)
{
    TypeRows({"a"});
    ASSERT_TRUE(doc->Undo().CanUndo());
    // Clearing the flag lets the test see whether the dialog itself marks the list as modified.
    doc->SetModifiedFlag(false);
    host.answers = {IDCANCEL};
    commands.OnListInfo();
    EXPECT_TRUE(doc->Undo().CanUndo());
    EXPECT_FALSE(doc->IsModified());

    // The dialog's change is a step of its own; the steps before it stay.
    host.answers = {IDOK};
    // Only the accepted dialog sends a hint. The cancelled one sent none, so the view holds a
    // single columns-and-rows hint.
    commands.OnListInfo();
    EXPECT_TRUE(doc->Undo().CanUndo());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Hints(), std::vector<int>({kHintColumnsAndRows}));
}

TEST_F(ListCommands, EditColumnInfoWritesTheDetailDialogsRecordBack)
{
    TypeRows({"b", "a"});
    doc->SetModifiedFlag(false);
    // The fake detail dialog edits the record it is given. With IDCANCEL, the change must not
    // reach the column.
    host.columnDetail = [](ColumnRecord& column) {
        column.name = "品名";
        return IDCANCEL;
    };
    commands.EditColumnInfo(0);
    EXPECT_EQ(doc->Columns().Get(0).name, "項目1") << "a cancelled dialog changes nothing";
    EXPECT_TRUE(doc->Undo().CanUndo());
    EXPECT_FALSE(doc->IsModified());

    // An accepted dialog with an automatic drop list rebuilds the entries from the rows' texts,
    // sorted, so rows "b" and "a" give "a", "b". Unlike the list-info dialog, this clears the undo
    // history.
    host.columnDetail = [](ColumnRecord& column) {
        column.name = "品名";
        column.dropType = DropListKind::Automatic;
        return IDOK;
    };
    commands.EditColumnInfo(0);
    EXPECT_EQ(doc->Columns().Get(0).name, "品名");
    ASSERT_EQ(doc->Columns().Get(0).dropEntries.GetSize(), 2)
        << "the automatic list is gathered from the rows";
    EXPECT_EQ(doc->Columns().Get(0).dropEntries[0], "a");
    EXPECT_FALSE(doc->Undo().CanUndo());
    EXPECT_TRUE(doc->IsModified());

    int opened = 0;
    host.columnDetail = [&opened](ColumnRecord&) { return ++opened, IDOK; };
    // Column 3 has no type and column 200 is out of range, so neither opens the dialog.
    commands.EditColumnInfo(3);
    commands.EditColumnInfo(200);
    EXPECT_EQ(opened, 0) << "a column without a type has no detail dialog";
}

TEST_F(ListCommands, PropertiesCountRowsAndTheSizesOfThePhotoFilesThatExist)
{
    TypeRows({"a", "b"});
    // Giving the path without writing a file leaves the modified date and file size empty.
    doc->SetPathName(temp.Path() + "unsaved.zbk", false);
    // Writes three 1000-byte files for each of the 25 photo slots. Removing slot 3's thumbnail
    // leaves 74 files, which is 74,000 bytes.
    for (int slot = 0; slot < 25; ++slot) {
        TestRecords::Photo(*doc, slot).inUse = true;
        TestRecords::Photo(*doc, slot).flatFiles = true;
        for (const CString& path :
             {doc->Photos().GetOriginalPhotoPath(slot).Path(), doc->Photos().GetMiddlePhotoPath(slot).Path(),
              doc->Photos().GetThumbnailPath(slot).Path()}) {
            std::ofstream(FileSystem::ToNative(path)) << std::string(1000, 'x');
        }
    }
    std::filesystem::remove(FileSystem::ToNative(doc->Photos().GetThumbnailPath(3).Path()));

    CListProperties facts;
    facts.Collect(*doc);
    EXPECT_TRUE(facts.modified.IsEmpty()) << "the list has no file yet";
    EXPECT_TRUE(facts.fileSize.IsEmpty());
    EXPECT_EQ(facts.rows, "2");
    EXPECT_EQ(facts.photos, "25");
    EXPECT_EQ(facts.photoBytes, "74,000");
    // Worked number: at the 10th photo, slots 0 to 9 hold 30 files minus the missing thumbnail of
    // slot 3. That is 29 files of 1000 bytes, or 29000 bytes.
    ASSERT_EQ(host.progressTexts.size(), 2u) << "after the 10th and the 20th photo";
    EXPECT_EQ(host.progressTexts[0], "10枚目の写真ｻｲｽﾞを取得中...29000ﾊﾞｲﾄ");
}

// Builds bulk-import layouts from photo numbers and makes the fake dialog return them.
class BulkImport : public ListCommands
{
  protected:
    // A layout of photos made on the spot; each entry of rows lists the grid row's photos by
    // number, 0 for an empty cell.
    BulkImportLayout Layout(int columns, std::initializer_list<std::initializer_list<int>> rows)
    {
        BulkImportLayout layout;
        layout.columns = columns;
        for (const auto& row : rows) {
            ++layout.rows;
            for (int c = 0; c < columns; ++c) {
                // Cells past the end of a shorter row count as 0, meaning an empty cell.
                const int number = c < static_cast<int>(row.size()) ? row.begin()[c] : 0;
                if (number == 0) {
                    // An empty grid cell holds -1. A filled one holds the index of its entry in
                    // `items`.
                    layout.cells.push_back(-1);
                    continue;
                }
                CString path;
                path.Format("%sphoto%d.jpg", temp.Path().GetString(), number);
                // Each numbered photo is written as a real 40×30 JPEG in the temp folder, so
                // registering it can succeed.
                EXPECT_TRUE(TestPhotos::WriteJpeg(path, 40, 30));
                layout.cells.push_back(static_cast<int>(layout.items.size()));
                layout.items.push_back({path, false, -7});
            }
        }
        return layout;
    }

    void Answer(BulkImportLayout layout)
    {
        // Captures the layout by value and overwrites the layout the dialog is shown with, then
        // answers OK.
        host.bulkImport = [layout](CZantobyDoc&, BulkImportLayout& shown) {
            shown = layout;
            return IDOK;
        };
    }

    int PhotoCount(int line) const
    {
        const int row = doc->Display().RowAt(line);
        // Returns -1 for a line without a row, such as the new-row line.
        return row < 0 ? -1 : doc->GetRow(row).photoCount;
    }
};

TEST_F(BulkImport, EachGridRowBecomesARowBeforeTheNewRowLine)
{
    TypeRows({"a", "b"});
    // The second grid row starts with an empty cell, so it stays without a row.
    Answer(Layout(4, {{1, 2, 3, 4}, {0, 5}, {6}}));
    // Worked example: the display held a, b, -. The first grid row becomes a row with four photos.
    // The second, starting empty, leaves a line without a row. The third becomes a row with one
    // photo, and a new-row line ends the display, for six lines.
    commands.OnBulkImport();

    ASSERT_EQ(doc->Display().Count(), 6);
    EXPECT_EQ(Shown(), Texts({"a", "b", "", "-", "", "-"}));
    EXPECT_EQ(PhotoCount(2), 4);
    EXPECT_EQ(PhotoCount(4), 1);
    EXPECT_EQ(doc->Columns().PhotoColumns(), 4);
    EXPECT_EQ(Hints().front(), kHintColumnsAndRows) << "the photo columns grew";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->Undo().IsStepOpen());
    EXPECT_FALSE(host.waitCursor);
    // Six progress texts for six photos means photo 5 is registered too, even though its grid row
    // gets no row.
    EXPECT_EQ(host.progressTexts.size(), 6u) << "every photo laid out is registered";

    // Keeps the record index of the first new row, to check that undo frees the record and not
    // just its display line.
    const int firstNew = doc->Display().RowAt(2);
    doc->OnUndo();
    EXPECT_EQ(Shown(), Texts({"a", "b", "-"}));
    EXPECT_FALSE(doc->GetRow(firstNew).inUse) << "undo takes the new rows back";
    doc->OnRedo();
    EXPECT_EQ(PhotoCount(2), 4);
    EXPECT_EQ(PhotoCount(4), 1);
}

TEST_F(BulkImport, APhotoThatCannotBeRegisteredAddsNoRow)
{
    TypeRows({"a"});
    BulkImportLayout layout = Layout(2, {{1, 2}});
    // Points the second photo at a file that does not exist. The whole grid row is then dropped
    // with a message, and no undo step is left open.
    layout.items[1].path = temp.Path() + "missing.jpg";
    Answer(layout);
    commands.OnBulkImport();
    EXPECT_TRUE(host.HasMessage(kCannotAddPhoto));
    EXPECT_EQ(Shown(), Texts({"a", "-"}));
    EXPECT_FALSE(doc->Undo().IsStepOpen());
}

TEST_F(BulkImport, RowsBeyondTheDisplayLimitAreRefused)
{
    TypeRows({"a"});
    // The one row on every line but the new-row line, one line short of a full display.
    doc->Display().SetRows(std::vector<int>(kMaxDisplayRows - 2, doc->Display().RowAt(0)), true);
    Answer(Layout(1, {{1}, {2}, {3}}));
    commands.OnBulkImport();
    EXPECT_TRUE(host.HasMessage(kNoRoomForRow));
    EXPECT_EQ(doc->Display().Count(), kMaxDisplayRows);
    EXPECT_EQ(PhotoCount(kMaxDisplayRows - 2), 1);
}

} // namespace
