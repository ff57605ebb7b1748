/*
 * Tests undo and redo on CZantobyDoc. Each test edits a list through SetCellTextAt or between a
 * pair of SaveSnapshot calls (last argument 0 before the change, 1 after it), then calls OnUndo
 * and OnRedo. It checks cell text, the display, the fake host's beeps and messages, and the
 * snapshot files counted by their Zantoby_ prefix in the test's temporary folder. The fixture
 * gives every test its own folder and host, and the document is pointed at that folder before any
 * edit.
 */
#include "foundation/FileUtility.h"
#include "list/ZantobyDoc.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class Undo : public ::testing::Test
{
  protected:
    // The temporary folder is set before the first edit, so every snapshot file lands in the
    // folder the tests count and nothing from another test is seen.
    Undo() : doc(std::make_unique<CZantobyDoc>(host)) { doc->Place().SetTempFolder(temp.Path()); }

    // Types a text on the new-row line, as the grid does, and returns the new row.
    int TypeNewRow(const char* text)
    {
        // The last display line is the new-row line, so on an empty list Count() is 1 and the text
        // goes to position 0.
        int position = doc->Display().Count() - 1;
        doc->SetCellTextAt(0, position, text);
        // A fresh new-row line is added below, so the next call types on it: after the first call
        // Count() is 2 and the second call writes at position 1.
        doc->AppendNewRowLine();
        // The record index is read after the line is appended, from the position just typed on.
        return doc->Display().RowAt(position);
    }

    // Reads column 0 in its grid form, the form the tests compare against.
    CString Text(int position) const { return doc->GetCellTextAt(0, position, kOutputGrid); }

    // temp and host are declared before doc, so both exist when doc is made with the host and the
    // folder path, and both outlive doc when the fixture is destroyed.
    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

// Every row's cells in every column type and colour, and the row's own fields, as text.
std::vector<std::string> RowImages(const CZantobyDoc& doc)
{
    std::vector<std::string> images;
    for (int line = 0; line < doc.Display().Count(); ++line) {
        const int row = doc.Display().RowAt(line);
        // The new-row line has a negative row; it gets a fixed label and the column loop's row >=
        // 0 test skips its cells.
        std::string image = row < 0 ? "new-row line" : "";
        for (int column = 0; row >= 0 && column < doc.Columns().Count(); ++column) {
            const int slot = doc.Columns().Get(column).slot;
            const RowCells& cells = doc.GetRow(row).Cells();
            // Uses the file output form with both colours per slot, so a value that shows the same
            // in the grid but is stored differently still compares unequal.
            image += doc.GetCellTextAt(column, line, kOutputFile).str() + "|" +
                     std::to_string(cells.TextColor(slot)) + "/" + std::to_string(cells.BackColor(slot)) +
                     "|";
        }
        if (row >= 0) {
            const ProductRecord& record = doc.GetRow(row);
            // The record's in-use flag, height, change time and value count are joined without
            // separators, which is enough to compare two images built the same way.
            image += std::to_string(record.inUse) + std::to_string(record.rowHeight) +
                     record.lastChange.Format("%Y%m%d%H%M%S").str() +
                     std::to_string(record.Cells().ValueCount());
        }
        images.push_back(image);
    }
    return images;
}

TEST_F(Undo, FiftyOneEditsGiveFiftyUndos)
{
    // Typing the row is step 1, and the fifty edits make 51 steps. Only 50 are undone, so the
    // oldest step is dropped and the list ends at "0".
    TypeNewRow("0");
    for (int i = 1; i <= 50; ++i) {
        CString text;
        text.Format("%d", i);
        doc->SetCellTextAt(0, 0, text);
    }
    int undos = 0;
    while (doc->Undo().CanUndo()) {
        doc->OnUndo();
        ++undos;
    }
    EXPECT_EQ(undos, 50);
    EXPECT_EQ(Text(0), "0");
    EXPECT_TRUE(doc->Undo().IsOn());
    // Undo with no step left beeps and leaves undo switched on.
    doc->OnUndo();
    EXPECT_EQ(host.beeps, 1);
    // Two files per step stay: the oldest step's went.
    EXPECT_EQ(temp.CountFiles("Zantoby_"), 100);
}

TEST_F(Undo, UndoThenANewEditDropsTheRedoSteps)
{
    TypeNewRow("a");
    // The three edits make three steps: typing "a", then "b", then "c".
    doc->SetCellTextAt(0, 0, "b");
    doc->SetCellTextAt(0, 0, "c");
    doc->OnUndo();
    doc->OnUndo();
    EXPECT_EQ(Text(0), "a");
    EXPECT_TRUE(doc->Undo().CanRedo());
    // Two steps are left after this edit, typing "a" and "d", and at two files each they give the
    // 4 files counted below.
    doc->SetCellTextAt(0, 0, "d");
    EXPECT_FALSE(doc->Undo().CanRedo());
    // Redo with the redo steps dropped only beeps.
    doc->OnRedo();
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(temp.CountFiles("Zantoby_"), 4);
    doc->OnUndo();
    EXPECT_EQ(Text(0), "a");
}

TEST_F(Undo, UndoAfterUndoAndNewEditsPastTheLimitNeverReachesLostSteps)
{
    TypeNewRow("0");
    // 1 + 59 = 60 steps, of which 50 are kept.
    for (int i = 1; i < 60; ++i) {
        doc->SetCellTextAt(0, 0, "x");
    }
    for (int i = 0; i < 5; ++i) {
        doc->OnUndo();
    }
    // After five undos 45 steps are left. This edit drops the five redo steps and adds one, giving
    // 46, none of which reaches a file that was removed.
    doc->SetCellTextAt(0, 0, "new");
    int undos = 0;
    while (doc->Undo().CanUndo()) {
        doc->OnUndo();
        ++undos;
    }
    EXPECT_EQ(undos, 46);
    EXPECT_TRUE(doc->Undo().IsOn());
    EXPECT_TRUE(host.errorReports.empty());
}

TEST_F(Undo, NestedEditIsOneStep)
{
    int row = TypeNewRow("a");
    doc->SetCellTextAt(0, 0, "b");
    // A step whose SaveSnapshot returns true here wraps the two edits below. Undo takes both back
    // at once, to "b" and an empty column 1, so they are not steps of their own.
    EXPECT_TRUE(doc->Undo().SaveSnapshot(1, row, 0));
    doc->SetCellTextAt(0, 0, "c");
    doc->SetCellTextAt(1, 0, "d");
    EXPECT_TRUE(doc->Undo().SaveSnapshot(1, row, 1));
    doc->OnUndo();
    EXPECT_EQ(Text(0), "b");
    EXPECT_EQ(doc->GetCellTextAt(1, 0, kOutputGrid), "");
    doc->OnRedo();
    EXPECT_EQ(Text(0), "c");
    EXPECT_EQ(doc->GetCellTextAt(1, 0, kOutputGrid), "d");
}

TEST_F(Undo, RowsAddedToAStepRestoreTogether)
{
    int first = TypeNewRow("a");
    int second = TypeNewRow("b");
    // The kind-2 snapshots of each row are taken between the opening and closing kind-1 snapshots
    // with row -1. A single undo restores both rows.
    doc->Undo().SaveSnapshot(1, -1, 0);
    doc->Undo().SaveSnapshot(2, first, 0);
    TestRecords::Row(*doc, first).EditCells().SetText(0, "A");
    doc->Undo().SaveSnapshot(2, second, 0);
    TestRecords::Row(*doc, second).EditCells().SetText(0, "B");
    doc->Undo().SaveSnapshot(1, -1, 1);
    doc->Undo().SaveSnapshot(2, first, 1);
    doc->Undo().SaveSnapshot(2, second, 1);
    doc->OnUndo();
    EXPECT_EQ(Text(0), "a");
    EXPECT_EQ(Text(1), "b");
    doc->OnRedo();
    EXPECT_EQ(Text(0), "A");
    EXPECT_EQ(Text(1), "B");
}

TEST_F(Undo, AStepOfManyAddedRowsWrittenInPiecesRestoresEveryRow)
{
    // Row images of about 2 KB: the step's files are written in several pieces.
    const CString longText(std::string(2000, 'x'));
    std::vector<int> rows;
    for (int i = 0; i < 1200; ++i) {
        // 1200 rows of about 2 KB give before and after images far larger than one piece.
        rows.push_back(TypeNewRow(longText + std::to_string(i).c_str()));
    }
    doc->Undo().SaveSnapshot(1, -1, 0);
    for (int row : rows) {
        doc->Undo().SaveSnapshot(2, row, 0);
        TestRecords::Row(*doc, row).EditCells().SetText(0, "new");
    }
    doc->Undo().SaveSnapshot(1, -1, 1);
    for (int row : rows) {
        doc->Undo().SaveSnapshot(2, row, 1);
    }
    doc->OnUndo();
    EXPECT_EQ(Text(0), longText + "0");
    EXPECT_EQ(Text(1199), longText + "1199");
    doc->OnRedo();
    EXPECT_EQ(Text(0), "new");
    EXPECT_EQ(Text(1199), "new");
    // Reading the step back in pieces leaves undo switched on.
    EXPECT_TRUE(doc->Undo().IsOn());
}

TEST_F(Undo, UnwritableTemporaryFolderSwitchesUndoOffSilently)
{
    // A folder below a plain file can never be made, whoever runs the test.
    CString blocker = temp.Path() + "file";
    // Makes an empty plain file, so the folder set below it cannot be created.
    std::fclose(std::fopen(blocker, "w"));
    doc->Place().SetTempFolder(blocker + "/sub/");
    TypeNewRow("a");
    doc->SetCellTextAt(0, 0, "b");
    // The edit itself still applies when its snapshot cannot be written.
    EXPECT_EQ(Text(0), "b");
    EXPECT_FALSE(doc->Undo().IsOn());
    EXPECT_FALSE(doc->Undo().CanUndo());
    EXPECT_FALSE(doc->Undo().CanRedo());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.errorReports.empty());
    // SaveSnapshot reports false while undo is off.
    EXPECT_FALSE(doc->Undo().SaveSnapshot(1, 0, 0));

    doc->Place().SetTempFolder(temp.Path());
    // Undo stays off after the folder is fixed until SwitchOn is called.
    doc->Undo().SwitchOn();
    doc->SetCellTextAt(0, 0, "c");
    EXPECT_TRUE(doc->Undo().CanUndo());
}

TEST_F(Undo, SnapshotsGoToThePrivateTemporaryFolderByDefault)
{
    CZantobyDoc fresh(host);
    EXPECT_EQ(fresh.Place().TempFolder(), GetTempFolder());
    // An empty temporary folder switches undo off at the first edit.
    fresh.Place().SetTempFolder(CString());
    fresh.SetCellTextAt(0, 0, "a");
    EXPECT_FALSE(fresh.Undo().IsOn());
}

TEST_F(Undo, FirstEntryOnTheNewRowLineUndoesToAFreeRowAndTheLine)
{
    TypeNewRow("a");
    TypeNewRow("b");
    doc->OnUndo();
    // Undo leaves row "a" and the new-row line, and record 1 is freed with no cells.
    EXPECT_EQ(doc->Display().Count(), 2);
    EXPECT_EQ(doc->Display().RowAt(1), kNewRowLine);
    EXPECT_FALSE(doc->GetRow(1).inUse);
    EXPECT_FALSE(doc->GetRow(1).HasCells());
    doc->OnRedo();
    EXPECT_TRUE(doc->GetRow(1).inUse);
    EXPECT_EQ(Text(1), "b");
    // Redo puts the line for new rows back below the row it made.
    EXPECT_EQ(doc->Display().Count(), 3);
    EXPECT_EQ(doc->Display().RowAt(2), kNewRowLine);
}

TEST_F(Undo, RedoRestoresTheCursorThroughHint8)
{
    TypeNewRow("a");
    doc->Cursor().SetCurrentCell(0, 0);
    doc->SetCellTextAt(0, 0, "b");
    // The view is added after the edit, so it sees only the two updates sent by the undo and the
    // redo.
    RecordingView view;
    doc->AddView(&view);
    doc->Cursor().SetCurrentCell(2, 0);
    doc->OnUndo();
    doc->Cursor().SetCurrentCell(1, 1);
    // The second update's position is the cell current when the edit was made (0, 0), not (2, 0)
    // or (1, 1), which were set after it.
    doc->OnRedo();
    ASSERT_EQ(view.received.size(), 2u);
    EXPECT_EQ(view.received[1].hint, kHintGoToPosition);
    EXPECT_EQ(view.received[1].arg.column, 0);
    EXPECT_EQ(view.received[1].arg.row, 0);
    doc->RemoveView(&view);
}

TEST_F(Undo, DisplayOrderStepsRestoreOrderAndKeys)
{
    TypeNewRow("b");
    TypeNewRow("a");
    doc->Undo().SaveSnapshot(1, -1, 0);
    CListSettings::SortKeyArray keys = doc->Settings().SortKeys();
    keys[0].descending = true;
    doc->Settings().SetSortKeys(keys);
    doc->SortDisplayRows();
    // Hiding every row is part of the same step, so undo shows both rows and the new-row line
    // again: 3 lines.
    doc->HideAllRows();
    doc->Undo().SaveSnapshot(1, -1, 1);
    doc->OnUndo();
    EXPECT_EQ(doc->Display().Count(), 3);
    EXPECT_EQ(Text(0), "b");
    EXPECT_EQ(Text(1), "a");
    EXPECT_FALSE(doc->Settings().SortKeys()[0].descending);
}

TEST_F(Undo, AllDisplayedRowsStepRestoresEveryShownRow)
{
    TypeNewRow("a");
    TypeNewRow("b");
    doc->Undo().SaveSnapshot(3, 0, 0);
    TestRecords::Row(*doc, 0).EditCells().SetText(0, "x");
    // Freeing row 1 directly, inside the kind-3 step, is taken back by the undo too.
    TestRecords::Row(*doc, 1).inUse = false;
    doc->Undo().SaveSnapshot(3, 0, 1);
    doc->OnUndo();
    EXPECT_EQ(Text(0), "a");
    EXPECT_TRUE(doc->GetRow(1).inUse);
    EXPECT_EQ(Text(1), "b");
}

TEST_F(Undo, ChangeOfEveryRowUndoesAndRedoesEveryValueAndColour)
{
    const ColumnType types[] = {ColumnType::Text, ColumnType::Number, ColumnType::Date, ColumnType::YesNo,
                                ColumnType::Mark};
    doc->Columns().SetCount(5);
    for (int column = 0; column < 5; ++column) {
        ColumnRecord definition = doc->Columns().Get(column);
        definition.type = types[column];
        // Only the number column shows zero, so the invalid number set on record 17 and a zero
        // give different images.
        definition.showZero = column == 1; // a 0 reads apart from an invalid number
        if (column == 2) {
            definition.dateKind = DateKind::DateAndTime;
        }
        doc->Columns().Replace(column, definition);
    }
    auto write = [this](int row, int column, const CString& text) {
        CellRecord cell;
        doc->ParseCellText(column, cell, text, kOutputGrid);
        TestRecords::Row(*doc, row).SetCell(doc->Columns().Get(column).slot, doc->Columns().Get(column).type,
                                            cell);
    };
    // Every record is filled: texts of two lengths, a blank date on every fifth row, colours on
    // every fourth and heights 0 to 29.
    for (int i = 0; i < kMaxRows; ++i) {
        const int row = doc->AllocProductRecord();
        CString text;
        text.Format(i % 3 == 0 ? "商品%d" : "商品%d の長い説明を持つ行", i);
        write(row, 0, text);
        text.Format("%d.25", i % 7);
        write(row, 1, text);
        text.Format("2024/%d/%d %d:%02d:07", i % 12 + 1, i % 28 + 1, i % 24, i % 60);
        write(row, 2, i % 5 == 0 ? CString() : text);
        write(row, 3, i % 2 == 0 ? "1" : "0");
        text.Format("A-%d", i % 11);
        write(row, 4, text);
        if (i % 4 == 0) {
            TestRecords::Row(*doc, row).EditCells().SetColors(i % 5, RGB(i % 256, 0, 0),
                                                              i % 8 == 0 ? RGB(0, 0, 9) : kDefaultColor);
        }
        TestRecords::Row(*doc, row).rowHeight = i % 30;
        TestRecords::Row(*doc, row).lastChange.SetDateTime(2023, 1, 1, 0, 0, i % 60);
    }
    TestRecords::Row(*doc, 17).EditCells().SetNumber(doc->Columns().Get(1).slot,
                                                     COleCurrency(0, COleCurrency::invalid));
    doc->ShowAllRows();
    const std::vector<std::string> before = RowImages(*doc);

    doc->Undo().SaveSnapshot(3, -1, 0);
    for (int line = 0; line < doc->Display().Count(); ++line) {
        const int row = doc->Display().RowAt(line);
        RowCells& cells = TestRecords::Row(*doc, row).EditCells();
        const std::string longer = std::string(cells.Text(doc->Columns().Get(0).slot)) + "（改）";
        cells.SetText(doc->Columns().Get(0).slot, longer);
        cells.SetNumber(doc->Columns().Get(1).slot, COleCurrency(line));
        cells.SetDate(doc->Columns().Get(2).slot, COleDateTime(0, COleDateTime::null));
        cells.SetYesNo(doc->Columns().Get(3).slot, line % 2 != 0);
        cells.SetText(doc->Columns().Get(4).slot, "");
        cells.SetColors(line % 5, kDefaultColor, kDefaultColor);
        TestRecords::Row(*doc, row).rowHeight = 40;
    }
    TestRecords::Row(*doc, doc->Display().RowAt(9999)).inUse = false;
    doc->Undo().SaveSnapshot(3, -1, 1);
    const std::vector<std::string> after = RowImages(*doc);
    // Guards the later comparisons: undo must change the images back, not merely leave them
    // untouched.
    ASSERT_NE(before, after);

    doc->OnUndo();
    EXPECT_EQ(RowImages(*doc), before);
    doc->OnRedo();
    EXPECT_EQ(RowImages(*doc), after);
    EXPECT_TRUE(doc->Undo().IsOn());
}

TEST_F(Undo, DamagedSnapshotStopsUndoAndKeepsWhatWasRead)
{
    TypeNewRow("a");
    TypeNewRow("b");
    doc->Undo().SaveSnapshot(3, 0, 0);
    TestRecords::Row(*doc, 0).EditCells().SetText(0, "x");
    TestRecords::Row(*doc, 1).EditCells().SetText(0, "y");
    doc->Undo().SaveSnapshot(3, 0, 1);
    // Cut the step's before image inside its second row.
    int cut = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path().str())) {
        std::string name = entry.path().filename().string();
        // Exactly one file name ends in this suffix, and it is cut by its last 10 bytes.
        if (name.size() > 7 && name.compare(name.size() - 7, 7, "00002.A") == 0) {
            std::filesystem::resize_file(entry.path(), std::filesystem::file_size(entry.path()) - 10);
            ++cut;
        }
    }
    ASSERT_EQ(cut, 1);
    // Undo stops at the damaged file and switches undo off. Row 0, read before the damage, is back
    // to "a", and no step is left either way.
    doc->OnUndo();
    EXPECT_FALSE(doc->Undo().IsOn());
    EXPECT_EQ(Text(0), "a");
    EXPECT_FALSE(doc->Undo().CanUndo());
    EXPECT_FALSE(doc->Undo().CanRedo());
}

TEST_F(Undo, TwoListsOfTheSameNameKeepTheirOwnSteps)
{
    // Both documents share one temporary folder and one host. Their paths differ only in folder,
    // so their snapshot files must not mix.
    CZantobyDoc other(host);
    other.Place().SetTempFolder(temp.Path());
    doc->SetPathName("/a/list.zbk");
    other.SetPathName("/b/list.zbk");
    TypeNewRow("mine");
    other.SetCellTextAt(0, 0, "theirs");
    other.SetCellTextAt(0, 0, "theirs2");
    // Each document has two steps, so one undo each takes back only its own last edit.
    doc->SetCellTextAt(0, 0, "mine2");
    doc->OnUndo();
    other.OnUndo();
    EXPECT_EQ(Text(0), "mine");
    EXPECT_EQ(other.GetCellTextAt(0, 0, kOutputGrid), "theirs");
}

TEST_F(Undo, NewListForgetsEverySnapshot)
{
    TypeNewRow("a");
    EXPECT_GT(temp.CountFiles("Zantoby_"), 0);
    // Starting a new list removes every snapshot file of this document and empties both undo and
    // redo.
    doc->ResetToNewList();
    EXPECT_EQ(temp.CountFiles("Zantoby_"), 0);
    EXPECT_FALSE(doc->Undo().CanUndo());
}

} // namespace
