/*
 * Tests CListColumns, which keeps column definitions by display position, each naming a slot in
 * the row, plus a map from slot back to display position. Replace keeps that map in step with
 * every changed slot, count setters clamp into range, the locked count follows the column count,
 * photo columns only widen up to a row's limit, and automatic drop entries replace earlier ones in
 * sorted order. Reset restores three columns, no locked ones, three photo columns and slot n at
 * position n.
 */
#include "list/ListColumns.h"

#include <gtest/gtest.h>

namespace {

// Copies the definition at a display position with another slot, so Replace moves that column into
// the slot.
ColumnRecord InSlot(const CListColumns& columns, int displayColumn, int slot)
{
    ColumnRecord column = columns.Get(displayColumn);
    column.slot = slot;
    return column;
}

TEST(ListColumns, TheSlotMapFollowsEveryReplacedColumn)
{
    CListColumns columns;
    // Column 0 now names slot 2 as column 2 does; slot 2 maps to the later position, 2, and slot 0
    // to none, -1, whose OfSlot gives an untyped column.
    columns.Replace(0, InSlot(columns, 0, 2));
    // Two columns in one slot: the later one holds it, as a file read with the fault does.
    EXPECT_EQ(columns.DisplayIndexOfSlot(2), 2);
    EXPECT_EQ(columns.DisplayIndexOfSlot(0), -1);
    EXPECT_EQ(columns.OfSlot(0).type, ColumnType::None);
    // Moving column 2 to slot 0 completes the swap, and OfSlot returns the very definition held at
    // that position.
    columns.Replace(2, InSlot(columns, 2, 0));
    EXPECT_EQ(columns.DisplayIndexOfSlot(2), 0);
    EXPECT_EQ(columns.DisplayIndexOfSlot(0), 2);
    EXPECT_EQ(&columns.OfSlot(0), &columns.Get(2));
    // TypedSlots lists slots in ascending order, not display order.
    EXPECT_EQ(columns.TypedSlots(), (std::vector<int>{0, 1, 2}));

    ColumnRecord untyped = columns.Get(1);
    untyped.type = ColumnType::None;
    columns.Replace(1, untyped);
    EXPECT_EQ(columns.TypedSlots(), (std::vector<int>{0, 2}));
    // Slot kMaxColumns lies past the row, so column 1 leaves the map and no position holds slot 1.
    columns.Replace(1, InSlot(columns, 1, kMaxColumns));
    EXPECT_EQ(columns.DisplayIndexOfSlot(1), -1) << "a slot outside the row is in no column's map";

    columns.SetCount(5);
    columns.SetLockedCount(2);
    columns.SetPhotoColumns(9);
    columns.Reset();
    EXPECT_EQ(columns.Count(), 3);
    EXPECT_EQ(columns.LockedCount(), 0);
    EXPECT_EQ(columns.PhotoColumns(), 3);
    for (int slot = 0; slot < kMaxColumns; ++slot) {
        ASSERT_EQ(columns.DisplayIndexOfSlot(slot), slot);
    }
}

TEST(ListColumns, LockedColumnsStayWithinTheColumnsInUse)
{
    CListColumns columns;
    // The count clamps into 0..kMaxColumns.
    columns.SetCount(kMaxColumns + 5);
    EXPECT_EQ(columns.Count(), kMaxColumns);
    columns.SetCount(-1);
    EXPECT_EQ(columns.Count(), 0);

    columns.SetCount(5);
    // The locked count clamps into 0..Count(): with 4 locked, cutting the count to 2 gives 2, and
    // growing to 6 keeps 2.
    columns.SetLockedCount(9);
    EXPECT_EQ(columns.LockedCount(), 5);
    columns.SetLockedCount(-2);
    EXPECT_EQ(columns.LockedCount(), 0);
    columns.SetLockedCount(4);
    columns.SetCount(2);
    EXPECT_EQ(columns.LockedCount(), 2) << "fewer columns unlock the ones gone";
    columns.SetCount(6);
    EXPECT_EQ(columns.LockedCount(), 2) << "more columns lock nothing more";
}

TEST(ListColumns, PhotoColumnsWidenToARowsPhotosButNoFurtherThanARowHolds)
{
    CListColumns columns;
    columns.WidenPhotoColumns(2);
    EXPECT_EQ(columns.PhotoColumns(), 3) << "never narrower";
    columns.WidenPhotoColumns(7);
    EXPECT_EQ(columns.PhotoColumns(), 7);
    // Widening stops at kMaxPhotosPerRow.
    columns.WidenPhotoColumns(kMaxPhotosPerRow + 1);
    EXPECT_EQ(columns.PhotoColumns(), kMaxPhotosPerRow);
}

TEST(ListColumns, AutomaticDropEntriesAreSortedAsJapaneseText)
{
    CListColumns columns;
    columns.AddDropEntry(0, "stale");
    // The automatic entries replace the one added before; the empty entry sorts first.
    columns.SetAutoDropEntries(0, {"みかん", "", "りんご", "あんず"});
    const CStringArray& entries = columns.Get(0).dropEntries;
    ASSERT_EQ(entries.GetSize(), 4);
    EXPECT_EQ(entries[0], "");
    EXPECT_EQ(entries[1], "あんず");
    EXPECT_EQ(entries[3], "りんご");
}

} // namespace
