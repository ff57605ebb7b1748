/*
 * Carries out the list grid's shape-changing commands on a CZantobyDoc, where a display line maps
 * to a row through RowOf and a negative row means the line shows none. Most commands take undo
 * snapshots before the change and again after it, then mark the document modified. A cell shift
 * runs BeginShift (reserve free rows, snapshot the rows from the block's top on), then ShiftInto
 * and ResetBlockCells line by line, then EndShift (compact photos, restore the new-row line, take
 * the closing snapshots). ReserveRows must run before any reserved row is written, because it
 * snapshots the rows while they are still free. ImportPhotos drives a batch import through
 * callbacks that check room before each photo and attach it afterwards.
 */
#include "app/editing/ListRowEdits.h"

#include "app/settings/VersionInfo.h"
#include "list/IListFeedback.h"
#include "list/PhotoBatchImport.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The text of the box RotatePhotos shows when one of its photos is open in the photo editor.
constexpr char kPhotoInEditor[] = "写真を編集中のため回転できません\n\n"
                                  "写真の編集ｳｨﾝﾄﾞｳで回転するか、編集ｳｨﾝﾄﾞｳを閉じてから回転して下さい";

} // namespace

// Callers treat any negative result as a line without a row, such as the new-row line.
int CListRowEdits::RowOf(int line) const
{
    return m_doc.RowInUseAt(line);
}

bool CListRowEdits::InsertBlankLine(int line)
{
    // At the display limit nothing changes and no snapshot is taken.
    if (m_doc.Display().Count() >= kMaxDisplayRows) {
        return false;
    }
    line = std::clamp(line, 0, m_doc.Display().Count());
    m_doc.Undo().SaveSnapshot(1, -1, 0);
    // The line holds kNewRowLine only; no row is reserved until something is written there.
    m_doc.Display().InsertLine(line, kNewRowLine);
    m_doc.Undo().SaveSnapshot(1, -1, 1);
    return true;
}

bool CListRowEdits::DuplicateRow(int line)
{
    const int source = RowOf(line);
    if (source < 0) {
        return false;
    }
    // A display that shows all the lines it can gives up its closing new-row line for the copy.
    const bool full = m_doc.Display().Count() >= kMaxDisplayRows;
    if (full && m_doc.Display().RowAt(kMaxDisplayRows - 1) != kNewRowLine) {
        m_doc.Feedback().ShowErrorMessage(kNoRoomForRow, 0);
        return false;
    }
    std::vector<int> reserved;
    // The new row's undo image is taken while it is still free, so that undo frees it again.
    if (!ReserveRows(1, reserved)) {
        return false;
    }
    // ReserveRows hands out the lowest free row; CopyRow fills it before InsertLine shows it at
    // the line, which pushes the original line down by one.
    const int copy = reserved[0];
    m_doc.CopyRow(source, copy);
    m_doc.Display().InsertLine(line, copy);
    m_doc.SetModifiedFlag();
    // These closing snapshots pair with the opening ones that ReserveRows took.
    m_doc.Undo().SaveSnapshot(1, -1, 1);
    m_doc.Undo().SaveSnapshot(2, copy, 1);
    return true;
}

std::vector<int> CListRowEdits::LinesOf(const std::vector<Block>& blocks)
{
    std::set<int> lines;
    for (const Block& block : blocks) {
        for (int line = block.top; line <= block.bottom; ++line) {
            lines.insert(line);
        }
    }
    return std::vector<int>(lines.begin(), lines.end());
}

std::vector<int> CListRowEdits::DeleteLines(const std::vector<int>& wanted)
{
    std::vector<int> lines;
    // Out-of-range lines are dropped. The removal loop below assumes the rest come ascending and
    // without duplicates, as LinesOf gives them.
    for (int line : wanted) {
        if (line >= 0 && line < m_doc.Display().Count()) {
            lines.push_back(line);
        }
    }
    if (lines.empty() || m_doc.Feedback().AskMessage(kDeleteSelectedLines, MB_OKCANCEL) != IDOK) {
        return {};
    }
    std::vector<int> rows;
    // The rows are gathered while every line still maps to its row, so that the snapshots on both
    // sides of the change cover them.
    for (int line : lines) {
        if (const int row = RowOf(line); row >= 0) {
            rows.push_back(row);
        }
    }
    m_doc.Undo().SaveSnapshot(1, -1, 0);
    for (int row : rows) {
        m_doc.Undo().SaveSnapshot(2, row, 0);
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        // The lines above are gone already.
        const int line = lines[k] - static_cast<int>(k);
        if (const int row = RowOf(line); row >= 0) {
            m_doc.ReleaseRow(row);
        }
        m_doc.Display().RemoveLine(line);
    }
    // Gives the display its closing new-row line again after the removals.
    m_doc.AppendNewRowLine();
    m_doc.Undo().SaveSnapshot(1, -1, 1);
    for (int row : rows) {
        m_doc.Undo().SaveSnapshot(2, row, 1);
    }
    m_doc.SetModifiedFlag();
    return lines;
}

bool CListRowEdits::DeleteAllDisplayed()
{
    if (m_doc.Feedback().AskMessage(kDeleteAllShownLines, MB_OKCANCEL) != IDOK) {
        return false;
    }
    // The cancel path above returns before the wait cursor is set, so the cursor is never left on.
    m_doc.Feedback().SetWaitCursor(true);
    m_doc.Undo().SaveSnapshot(3, -1, 0);
    // The released rows are collected because the closing snapshots need them after OnHideAll has
    // cleared the display.
    std::vector<int> rows;
    for (int line = 0; line < m_doc.Display().Count(); ++line) {
        if (const int row = RowOf(line); row >= 0) {
            m_doc.ReleaseRow(row);
            rows.push_back(row);
        }
    }
    m_doc.SetModifiedFlag();
    m_doc.OnHideAll();
    m_doc.Undo().SaveSnapshot(1, -1, 1);
    for (int row : rows) {
        m_doc.Undo().SaveSnapshot(2, row, 1);
    }
    m_doc.Feedback().SetWaitCursor(false);
    return true;
}

bool CListRowEdits::SingleBlock(const std::vector<Block>& blocks, Block& block) const
{
    // Both an empty selection and several blocks show the same error.
    if (blocks.size() != 1) {
        m_doc.Feedback().ShowErrorMessage(kNeedOneSelection, 0);
        return false;
    }
    block = blocks[0];
    return true;
}

bool CListRowEdits::ReserveRows(int count, std::vector<int>& reserved)
{
    reserved.clear();
    // Free rows are taken lowest first: with rows 0, 1 and 3 in use, a count of 2 reserves 2 and
    // 4.
    for (int row = 0; row < kMaxRows && static_cast<int>(reserved.size()) < count; ++row) {
        if (!m_doc.IsRowInUse(row)) {
            reserved.push_back(row);
        }
    }
    // On a shortage the list is emptied and no snapshot is taken, so a failed shift changes
    // nothing.
    if (static_cast<int>(reserved.size()) < count) {
        m_doc.Feedback().ShowErrorMessage(kNoRoomForRow, 0);
        reserved.clear();
        return false;
    }
    m_doc.Undo().SaveSnapshot(1, -1, 0);
    for (int row : reserved) {
        m_doc.Undo().SaveSnapshot(2, row, 0);
    }
    // AllocProductRecord is called once per reserved row, after their snapshots.
    for (size_t i = 0; i < reserved.size(); ++i) {
        m_doc.AllocProductRecord();
    }
    return true;
}

void CListRowEdits::CopyBlockCells(const Block& block, int from, int to)
{
    // Columns below dataColumns are data columns reached through their slot. The rest are photo
    // positions: with 5 data columns, column 6 is photo position 1.
    const int dataColumns = m_doc.Columns().Count();
    for (int column = block.left; column <= block.right; ++column) {
        if (column < dataColumns) {
            const int slot = m_doc.Columns().Get(column).slot;
            // A data column whose slot falls outside the row's cells is passed over.
            if (slot < 0 || slot >= kMaxColumns) {
                continue;
            }
            if (from >= 0) {
                m_doc.CopyCell(slot, from, to);
            } else {
                m_doc.ClearCell(to, slot);
            }
        } else if (const int k = column - dataColumns; k < kMaxPhotosPerRow) {
            // The photo slot number is copied, so both rows then share the photo; -1 empties the
            // position, and EndShift compacts the gaps. Positions at or past kMaxPhotosPerRow are
            // ignored.
            m_doc.SetRowPhoto(to, k, from >= 0 ? m_doc.GetRow(from).photos[k] : -1);
        }
    }
}

void CListRowEdits::ShiftInto(const Block& block, int target, int source, const std::vector<int>& reserved,
                              size_t& next)
{
    const int from = RowOf(source);
    int to = RowOf(target);
    // When neither line has a row there is nothing to move. The reserved rows are consumed only in
    // this case, which is exactly the case the callers count as needed, so next stays within
    // reserved.
    if (to < 0) {
        if (from < 0) {
            return;
        }
        to = reserved[next++];
        m_doc.Display().SetRow(target, to);
    }
    // A target with a row but a source without one gets the block's cells cleared.
    CopyBlockCells(block, from, to);
}

void CListRowEdits::ResetBlockCells(const Block& block, int row)
{
    CopyBlockCells(block, -1, row);
}

bool CListRowEdits::BeginShift(int firstLine, int needed, std::vector<int>& reserved)
{
    if (!ReserveRows(needed, reserved)) {
        return false;
    }
    // These snapshots cover the rows already in use from the first line on; the reserved rows were
    // snapshotted in ReserveRows.
    for (int line = firstLine; line < m_doc.Display().Count(); ++line) {
        if (const int row = RowOf(line); row >= 0) {
            m_doc.Undo().SaveSnapshot(2, row, 0);
        }
    }
    return true;
}

void CListRowEdits::EndShift(int firstLine)
{
    std::vector<int> rows;
    for (int line = firstLine; line < m_doc.Display().Count(); ++line) {
        if (const int row = RowOf(line); row >= 0) {
            // Compacting closes the -1 gaps that moved or cleared photo positions leave in a row.
            m_doc.CompactPhotos(row);
            rows.push_back(row);
        }
    }
    m_doc.AppendNewRowLine();
    m_doc.Undo().SaveSnapshot(1, -1, 1);
    for (int row : rows) {
        m_doc.Undo().SaveSnapshot(2, row, 1);
    }
    m_doc.SetModifiedFlag();
}

bool CListRowEdits::InsertCellsShiftDown(const std::vector<Block>& blocks)
{
    Block block{};
    if (!SingleBlock(blocks, block)) {
        return false;
    }
    const int height = block.bottom - block.top + 1;
    const int lines = m_doc.Display().Count();
    // Example: with a limit of 10000 and 9999 lines, a block 3 lines high grows the display to
    // 10000.
    const int grown = std::min(lines + height, kMaxDisplayRows);
    // Rows pushed past the last line the list can show would lose the block's values.
    for (int source = std::max(grown - height, block.top); source < lines; ++source) {
        if (RowOf(source) >= 0) {
            m_doc.Feedback().ShowErrorMessage(kNoRoomForRow, 0);
            return false;
        }
    }
    // A target line without a row takes one only when there is a row to move into it.
    int needed = 0;
    for (int target = block.top + height; target < grown; ++target) {
        // This counts exactly the targets for which ShiftInto will take a reserved row.
        needed += RowOf(target) < 0 && RowOf(target - height) >= 0 ? 1 : 0;
    }
    std::vector<int> reserved;
    if (!BeginShift(block.top, needed, reserved)) {
        return false;
    }
    m_doc.Display().GrowTo(grown);
    size_t next = 0;
    // Going bottom up reads each source line before it is overwritten as a target.
    for (int target = grown - 1; target >= block.top + height; --target) {
        ShiftInto(block, target, target - height, reserved, next);
    }
    // Only the block's columns are reset; the rest of these rows keeps its values.
    for (int line = block.top; line <= block.bottom; ++line) {
        if (const int row = RowOf(line); row >= 0) {
            ResetBlockCells(block, row);
        }
    }
    EndShift(block.top);
    return true;
}

bool CListRowEdits::DeleteCellsShiftUp(const std::vector<Block>& blocks)
{
    Block block{};
    if (!SingleBlock(blocks, block)) {
        return false;
    }
    const int height = block.bottom - block.top + 1;
    const int lines = m_doc.Display().Count();
    int needed = 0;
    // The same count as the loop below makes, so the reserved rows match what ShiftInto takes.
    for (int target = block.top; target + height < lines; ++target) {
        needed += RowOf(target) < 0 && RowOf(target + height) >= 0 ? 1 : 0;
    }
    std::vector<int> reserved;
    if (!BeginShift(block.top, needed, reserved)) {
        return false;
    }
    size_t next = 0;
    // Going top down reads each source, which lies below its target, before it is overwritten.
    for (int target = block.top; target + height < lines; ++target) {
        ShiftInto(block, target, target + height, reserved, next);
    }
    // The lines that nothing moved into, the block's own among them when it reaches the end.
    for (int line = std::max(lines - height, block.top); line < lines; ++line) {
        if (const int row = RowOf(line); row >= 0) {
            ResetBlockCells(block, row);
        }
    }
    EndShift(block.top);
    return true;
}

int CListRowEdits::PhotoAt(int column, int line) const
{
    const int row = RowOf(line);
    // A position past the row's photo count, or a slot no longer in use, reads as no photo.
    const int k = column - m_doc.Columns().Count();
    if (row < 0 || k < 0 || k >= m_doc.GetRow(row).photoCount) {
        return -1;
    }
    const int slot = m_doc.GetRow(row).photos[k];
    return m_doc.IsPhotoInUse(slot) ? slot : -1;
}

std::vector<int> CListRowEdits::PhotosOf(const std::vector<Block>& blocks) const
{
    std::vector<int> photos;
    for (const Block& block : blocks) {
        for (int line = block.top; line <= block.bottom; ++line) {
            // Starting at the first photo column skips the block's data columns.
            for (int column = std::max(block.left, m_doc.Columns().Count()); column <= block.right;
                 ++column) {
                const int slot = PhotoAt(column, line);
                // The linear search keeps the first-seen order and lists a photo shared by several
                // cells once.
                if (slot >= 0 && std::find(photos.begin(), photos.end(), slot) == photos.end()) {
                    photos.push_back(slot);
                }
            }
        }
    }
    return photos;
}

bool CListRowEdits::DeletePhoto(int column, int line)
{
    const int row = RowOf(line);
    const int k = column - m_doc.Columns().Count();
    // Unlike PhotoAt, this does not check whether the slot is in use, only whether the position
    // lies within the row's photos.
    if (row < 0 || k < 0 || k >= m_doc.GetRow(row).photoCount) {
        return false;
    }
    m_doc.Undo().SaveSnapshot(1, row, 0);
    m_doc.RemoveRowPhoto(row, k, true);
    m_doc.Undo().SaveSnapshot(1, row, 1);
    m_doc.SetModifiedFlag();
    return true;
}

std::vector<int> CListRowEdits::RotatePhotos(const std::vector<Block>& blocks, bool right)
{
    return RotatePhotos(PhotosOf(blocks), right);
}

std::vector<int> CListRowEdits::RotatePhotos(const std::vector<int>& photos, bool right)
{
    std::vector<int> turned;
    // Every photo is checked before any is turned, so an open photo stops the whole batch.
    if (std::any_of(photos.begin(), photos.end(),
                    [this](int slot) { return m_doc.Place().IsInEditor(slot); })) {
        ShowMessageBox(kPhotoInEditor, kProductName, MB_OK | MB_ICONEXCLAMATION);
        return turned;
    }
    for (int slot : photos) {
        if (right ? m_doc.Photos().RotateRight(slot) : m_doc.Photos().RotateLeft(slot)) {
            turned.push_back(slot);
        }
    }
    // No undo snapshot is taken for turns; only the modified flag is set, and only when something
    // turned.
    if (!turned.empty()) {
        m_doc.SetModifiedFlag();
    }
    return turned;
}

bool CListRowEdits::HasRoomForPhoto(int line)
{
    // An out-of-range line fails without a message.
    if (line < 0 || line >= m_doc.Display().Count()) {
        return false;
    }
    IListFeedback& feedback = m_doc.Feedback();
    const int row = RowOf(line);
    // A line without a row can take a photo only if a row can be made for it.
    if (row < 0 && !m_doc.HasFreeRow()) {
        feedback.ShowErrorMessage(kNoRoomForRow, 0);
        return false;
    }
    // A full row would leave the new photo in no row at all.
    if (!m_doc.HasFreePhotoSlot() || (row >= 0 && m_doc.GetRow(row).photoCount >= kMaxPhotosPerRow)) {
        feedback.ShowErrorMessage(kNoRoomForPhoto, 0);
        return false;
    }
    return true;
}

int CListRowEdits::ImportPhotos(int line, const CStringArray& paths)
{
    // The files up to the first that is no JPEG; that one stops the taking in with its message.
    std::vector<CPhotoBatchImport::Photo> photos;
    for (int i = 0; i < paths.GetSize(); ++i) {
        const int dot = paths[i].ReverseFind('.');
        // The extension is compared without case: "a.JPG" passes, while "a.jpeg" and a name with
        // no dot stop the list.
        if (dot < 0 || paths[i].Mid(dot + 1).CompareNoCase("jpg") != 0) {
            break;
        }
        photos.push_back({paths[i], CString()});
    }
    int added = 0;
    bool stopped = false;
    CPhotoBatchImport::Steps steps;
    // The room check runs before each photo. A failure records stopped, so that the JPEG error
    // below is not shown on top of its own message.
    steps.accept = [&](int) {
        stopped = !HasRoomForPhoto(line);
        return !stopped;
    };
    steps.done = [&](int, int slot) {
        // A negative slot means the import did not produce a photo.
        stopped = slot < 0 || !m_doc.Photos().AddPhotoToRow(line, -1, slot, 1);
        if (stopped) {
            return false;
        }
        // The photo columns are widened after each photo, so every added photo gets a column to
        // show in.
        EnsurePhotoColumn(line);
        m_doc.SetModifiedFlag();
        ++added;
        return true;
    };
    CPhotoBatchImport(m_doc.Photos()).Run(photos, steps);
    // With a.jpg, b.txt and c.jpg, one photo is added and 1 < 3, so the JPEG error is shown. If
    // the row has no room by then, HasRoomForPhoto shows its own error instead.
    if (!stopped && added < paths.GetSize() && HasRoomForPhoto(line)) {
        m_doc.Feedback().ShowErrorMessage(kNotJpeg, 0);
    }
    return added;
}

bool CListRowEdits::EnsurePhotoColumn(int line)
{
    const int row = RowOf(line);
    // Example: with 3 photo columns and 3 photos in the row, the columns widen to 4. A row below
    // the column count, or columns already at kMaxPhotosPerRow, adds nothing.
    if (row < 0 || m_doc.GetRow(row).photoCount < m_doc.Columns().PhotoColumns() ||
        m_doc.Columns().PhotoColumns() >= kMaxPhotosPerRow) {
        return false;
    }
    m_doc.Columns().WidenPhotoColumns(m_doc.Columns().PhotoColumns() + 1);
    return true;
}
