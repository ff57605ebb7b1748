/*
 * Tests CInputCheck against a real CZantobyDoc. The fixture makes columns 1 and 2 number and mark
 * columns, and AddRow parses texts through ParseCellText as grid input would be. FlagErrorRows is
 * then given a set of switches and returns how many rows failed, and IsFlagged answers for each
 * row. Each switch turns on one test, and with none set nothing is flagged. Run covers the dialog
 * path: it takes switches and yes/no answers from the host, stores the switches in the list's
 * settings, and can replace the display with the failed rows.
 */
#include "list/InputCheck.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

class InputCheck : public ::testing::Test
{
  protected:
    // doc is declared before check, and members are built in declaration order, so check{*doc}
    // binds to a live document; putting check above doc would dereference an empty pointer.
    InputCheck() : doc(std::make_unique<CZantobyDoc>(host))
    {
        doc->Place().SetTempFolder(temp.Path());
        // Column 0 keeps its default type and serves as the text column.
        ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.type = ColumnType::Number; });
        ChangeColumn(*doc, 2, [&](ColumnRecord& definition) { definition.type = ColumnType::Mark; });
    }

    // A row in use with the texts of columns 0 (text), 1 (number) and 2 (mark).
    int AddRow(const char* text, const char* number = "", const char* mark = "")
    {
        int row = doc->AllocProductRecord();
        const char* texts[] = {text, number, mark};
        for (int column = 0; column < 3; ++column) {
            CellRecord cell;
            // Parsing with kOutputGrid gives each cell what the grid would store for that text.
            doc->ParseCellText(column, cell, texts[column], kOutputGrid);
            TestRecords::Row(*doc, row).SetCell(column, doc->Columns().Get(column).type, cell);
        }
        return row;
    }

    int Flag(const InputCheckSwitches& switches) { return check.FlagErrorRows(switches); }

    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
    CInputCheck check{*doc};
};

// The number 0 counts as no value in a required number column, so of three rows the zero row and
// the one without text fail: 2.
TEST_F(InputCheck, RequiredColumnsMustHoldAValueAndZeroIsNoNumber)
{
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.required = true; });
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.required = true; });
    int filled = AddRow("品名", "5");
    int zero = AddRow("品名", "0");
    int noText = AddRow("", "5");
    InputCheckSwitches switches;
    switches.required = true;
    EXPECT_EQ(Flag(switches), 2);
    EXPECT_FALSE(check.IsFlagged(filled));
    EXPECT_TRUE(check.IsFlagged(zero));
    EXPECT_TRUE(check.IsFlagged(noText));
    EXPECT_EQ(Flag(InputCheckSwitches()), 0) << "nothing is tested without a switch";
}

// a and b share the text and b and c share the number 2, so a, b and c are flagged through one
// column or the other, 3 in all, while two empty texts make no pair.
TEST_F(InputCheck, EveryRowSharingAUniqueValueIsFlagged)
{
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.unique = true; });
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.unique = true; });
    int a = AddRow("同じ", "1");
    int b = AddRow("同じ", "2");
    int c = AddRow("別", "2"); // equals b only in the number column, which b was flagged through
    int emptyOne = AddRow("", "7");
    int emptyTwo = AddRow("", "8");
    int alone = AddRow("一つ", "3");
    InputCheckSwitches switches;
    switches.unique = true;
    EXPECT_EQ(Flag(switches), 3);
    EXPECT_TRUE(check.IsFlagged(a) && check.IsFlagged(b) && check.IsFlagged(c));
    EXPECT_FALSE(check.IsFlagged(emptyOne) || check.IsFlagged(emptyTwo)) << "empty cells are no duplicates";
    EXPECT_FALSE(check.IsFlagged(alone));
}

// Each byte sequence goes only into the mark column and is tested under each character switch
// alone; the row must be flagged exactly when the case's flag for that switch is set.
TEST_F(InputCheck, CharacterRangesAreTestedInTextAndMarkColumnsOnly)
{
    struct Case
    {
        const char* text;
        bool kana, gaiji, special;
    };
    const Case cases[] = {
        {"\xB1", true, false, false},                                         // half-width katakana
        {"\xF0\x40", false, true, false},                                     // first user-defined code
        {"\x85\x40", false, false, true},                                     // machine-dependent characters
        {"\xEF\xFC", false, false, true},  {"\x88\x9F", false, false, false}, // the first kanji
        {"\xEB\x3F", false, false, false},
    };
    for (const Case& entry : cases) {
        // After ResetToNewList the column types are set again as the constructor does, so the row
        // is parsed into a mark column.
        doc->ResetToNewList();
        ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.type = ColumnType::Number; });
        ChangeColumn(*doc, 2, [&](ColumnRecord& definition) { definition.type = ColumnType::Mark; });
        int row = AddRow("", "", entry.text);
        for (int which = 0; which < 3; ++which) {
            InputCheckSwitches switches;
            switches.kana = which == 0;
            switches.gaiji = which == 1;
            switches.special = which == 2;
            bool expected = which == 0 ? entry.kana : which == 1 ? entry.gaiji : entry.special;
            // Each call flags afresh from the given switches; a row flagged under the previous
            // switch is expected clear under the next when its case says so.
            Flag(switches);
            EXPECT_EQ(check.IsFlagged(row), expected) << "code " << entry.text << " switch " << which;
        }
    }
    doc->ResetToNewList();
    ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.type = ColumnType::Number; });
    int row = doc->AllocProductRecord();
    // Text is put into the number cell directly, without parsing, and the kana test still finds no
    // error there.
    TestRecords::Row(*doc, row).EditCells().SetText(1,
                                                    "\xB1"); // a stray text in a number cell is never scanned
    InputCheckSwitches kana;
    kana.kana = true;
    EXPECT_EQ(Flag(kana), 0);
    EXPECT_FALSE(check.IsFlagged(row));
}

TEST_F(InputCheck, APhotoWithoutItsThumbnailFailsThePhotoTest)
{
    // Path() ends in a separator, so this is a folder named list inside temp.
    doc->Place().SetFolder(temp.Path() + "list");
    doc->Settings().SetPhotoFolderName("Photo-list");
    ASSERT_TRUE(FileSystem::CreateFolder(doc->Place().Folder()));
    ASSERT_TRUE(FileSystem::CreateFolder(doc->Place().Folder() + "/Photo-list"));
    TestRecords::Photo(*doc, 3).inUse = true;
    // Original, middle and thumbnail are all made, as empty files; with all three present the row
    // showing photo 3 passes.
    for (const CString& path :
         {doc->Photos().GetOriginalPhotoPath(3).Path(), doc->Photos().GetMiddlePhotoPath(3).Path(),
          doc->Photos().GetThumbnailPath(3).Path()}) {
        // Each file's parent folder is the part of its path before the last '/'.
        FileSystem::CreateFolder(path.Left(path.ReverseFind('/')));
        FILE* file = FileSystem::OpenStream(path, "wb");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    int row = AddRow("写真付き");
    TestRecords::Row(*doc, row).photos[0] = 3;
    TestRecords::Row(*doc, row).photoCount = 1;
    InputCheckSwitches files;
    files.files = true;
    EXPECT_EQ(Flag(files), 0);
    // std::remove gets the native form of the path; losing only the thumbnail makes the row fail.
    std::remove(FileSystem::ToNative(doc->Photos().GetThumbnailPath(3).Path()).c_str());
    EXPECT_EQ(Flag(files), 1);
}

// Run returns false when cancelled and when it lists the failed rows, and true when the user
// declines to list them or no row fails.
TEST_F(InputCheck, RunStoresTheChosenSwitchesAndListsTheFailedRowsOnYes)
{
    ChangeColumn(*doc, 0, [&](ColumnRecord& definition) { definition.required = true; });
    AddRow("ok");
    int hidden = AddRow("");
    int second = AddRow("");
    // With every row hidden the display holds a single line.
    doc->HideAllRows();
    // The view records update hints so the change of display can be checked; it is removed before
    // the test ends.
    RecordingView view;
    doc->AddView(&view);

    // Before the host is given switches, Run ends as cancelled and stores nothing, so the list
    // stays unmodified.
    EXPECT_FALSE(CInputCheck(*doc).Run()) << "cancelled";
    EXPECT_FALSE(doc->IsModified());

    InputCheckSwitches required;
    required.required = true;
    host.checkSwitches = required;
    // IDNO answers the question whether to list the failed rows.
    host.answers = {IDNO};
    EXPECT_TRUE(CInputCheck(*doc).Run()) << "the user declined to list the rows";
    EXPECT_TRUE(doc->Settings().InputChecks().required);
    // Storing the chosen switches marks the list modified.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->Display().Count(), 1);

    host.answers = {IDYES};
    EXPECT_FALSE(CInputCheck(*doc).Run());
    // The failed rows come in row order, then the new-row line; the row holding "ok" is left out.
    ASSERT_EQ(doc->Display().Count(), 3) << "two failed rows and the new-row line";
    EXPECT_EQ(doc->Display().RowAt(0), hidden);
    EXPECT_EQ(doc->Display().RowAt(1), second);
    EXPECT_EQ(doc->Display().RowAt(2), kNewRowLine);
    ASSERT_FALSE(view.received.empty());
    EXPECT_EQ(view.received.back().hint, kHintAllRows);

    TestRecords::Row(*doc, hidden).EditCells().SetText(0, "x");
    TestRecords::Row(*doc, second).EditCells().SetText(0, "y");
    // Once both rows have text the same required test finds nothing and ends with the no-error
    // message.
    EXPECT_TRUE(CInputCheck(*doc).Run());
    EXPECT_EQ(host.messages.back().id, kInputCheckFoundNoError.Number());
    doc->RemoveView(&view);
}

} // namespace
