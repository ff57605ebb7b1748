/*
 * Tests CSortKeyEditor on a five-column list whose stored keys hold a duplicate, an unused column
 * and indices that name no column. It covers how the rows and their texts are built, moves at the
 * ends, writing the new order as one undo step, and the answers to the Esc question.
 */
#include "app/find/SortKeyEditor.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Columns 0 to 4 with column 2 not in use; the keys list 3 (descending) first, then 0, 3 again
// and 1, and leave column 4 out.
class SortKeyEditorTest : public testing::Test
{
  protected:
    SortKeyEditorTest() : doc(std::make_unique<CZantobyDoc>(host))
    {
        doc->Place().SetTempFolder(scratch.Path() + "/");
        doc->Columns().SetCount(5);
        const char* names[] = {"品名", "価格", "", "入荷日", "在庫"};
        for (int i = 0; i < 5; ++i) {
            ChangeColumn(*doc, i, [&](ColumnRecord& definition) {
                definition.slot = i;
                definition.type = ColumnType::Text;
                definition.name = names[i];
            });
        }
        ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.subName = "税込"; });
        ChangeColumn(*doc, 2, [&](ColumnRecord& definition) { definition.type = ColumnType::None; });
        // Every key first names an index of 100 or more, which is none of the five columns, so
        // those keys give no row.
        for (int i = 0; i < kMaxColumns; ++i) {
            doc->Settings().SetSortKey(i, {100 + i, false});
        }
        doc->Settings().SetSortKey(0, {3, true});
        doc->Settings().SetSortKey(1, {0, false});
        doc->Settings().SetSortKey(2, {3, false});
        doc->Settings().SetSortKey(3, {1, false});
        // Key 4 names column 2, which is not in use, so it gives no row. No key names column 4.
        doc->Settings().SetSortKey(4, {2, true});
    }

    ScratchFolder scratch;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

} // namespace

TEST_F(SortKeyEditorTest, EveryColumnInUseHasOneRowInKeyOrder)
{
    CSortKeyEditor editor(*doc);
    // The rows are column 3 descending from key 0, then 0, then 1, then the unnamed column 4. The
    // second mention of column 3 is dropped.
    ASSERT_EQ(editor.Rows().size(), 4u);
    EXPECT_EQ(editor.NumberText(0), "4");
    EXPECT_EQ(CSortKeyEditor::DirectionText(editor.Rows()[0].descending), "降順");
    EXPECT_EQ(editor.NameText(1), "品名");
    EXPECT_EQ(editor.NameText(2), "価格/税込");
    EXPECT_EQ(editor.NumberText(3), "5") << "a column no key names follows the rest";
    EXPECT_FALSE(editor.IsChanged());
}

TEST_F(SortKeyEditorTest, MovesAtTheEndsChangeNothing)
{
    CSortKeyEditor editor(*doc);
    EXPECT_FALSE(editor.MoveUp(0));
    EXPECT_FALSE(editor.MoveDown(3));
    EXPECT_FALSE(editor.IsChanged());
    EXPECT_EQ(editor.CloseByEscape(), IDCANCEL);
    EXPECT_TRUE(host.messages.empty()) << "nothing changed, nothing to ask";
}

TEST_F(SortKeyEditorTest, NewOrderIsWrittenAsOneUndoStepWithUnusedColumnsAscendingAfterIt)
{
    const std::array<SortKeyEntry, kMaxColumns> before = doc->Settings().SortKeys();
    CSortKeyEditor editor(*doc);
    // Moving row 0 down gives rows 0, 3, 1, 4. Row 1 is now column 3, which is then set ascending.
    ASSERT_TRUE(editor.MoveDown(0));
    editor.SetDescending(1, false);
    editor.Apply();

    const std::array<SortKeyEntry, kMaxColumns>& keys = doc->Settings().SortKeys();
    // The four rows come first, then the unused columns in ascending order, starting with column
    // 2.
    const int expected[] = {0, 3, 1, 4, 2, 5, 6};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(keys[i].column, expected[i]) << "key " << i;
    }
    EXPECT_FALSE(keys[1].descending);
    EXPECT_FALSE(keys[4].descending) << "a column not in use comes back ascending";
    // The filling goes on up to the last key index, 127.
    EXPECT_EQ(keys[127].column, 127);
    EXPECT_TRUE(doc->IsModified());

    ASSERT_TRUE(doc->Undo().CanUndo());
    // One OnUndo brings key 0 back to column 3 descending, so the two snapshots form a single
    // step.
    doc->OnUndo();
    EXPECT_EQ(doc->Settings().SortKeys()[0].column, before[0].column);
    EXPECT_TRUE(doc->Settings().SortKeys()[0].descending);
}

TEST_F(SortKeyEditorTest, EscapeAsksBeforeChangesAreDroppedOrKept)
{
    CSortKeyEditor editor(*doc);
    editor.SetDescending(0, false);
    // The fake host gives its answers in order: Cancel returns 0, then No returns IDCANCEL. Each
    // question is recorded in host.messages.
    host.answers = {IDCANCEL, IDNO};
    EXPECT_EQ(editor.CloseByEscape(), 0) << "Cancel keeps the dialog open";
    EXPECT_EQ(editor.CloseByEscape(), IDCANCEL);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].id, kSaveSortChanges.Number());
    EXPECT_TRUE(doc->Settings().SortKeys()[0].descending) << "No leaves the keys as they were";

    // Yes applies the change and returns IDOK.
    host.answers = {IDYES};
    EXPECT_EQ(editor.CloseByEscape(), IDOK);
    EXPECT_FALSE(doc->Settings().SortKeys()[0].descending);
}
