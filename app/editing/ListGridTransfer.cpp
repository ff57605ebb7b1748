/*
 * Moves cell blocks between the grid and a CClipTable, and takes dropped JPEG files in as photos.
 * FillTable copies one selected block out, with texts in the edit format and photo cells as slot
 * ids and file names. Pasting plans every table cell with LandingOf into a Plan, then Place writes
 * the landings inside one undo step. CountLeft tallies what did not land, and ReportLeftOut turns
 * that tally into one warning. MoveTable also runs FitMove on the plan and clears the source block
 * before placing.
 */
#include "app/editing/ListGridTransfer.h"

#include "app/editing/ListRowEdits.h"
#include "foundation/TextHelper.h"
#include "list/CellCodec.h"
#include "list/ClipTable.h"
#include "list/IListFeedback.h"
#include "list/PhotoBatchImport.h"
#include "list/ZantobyDoc.h"

#include <algorithm>
#include <map>

int CListGridTransfer::RowOf(int line) const
{
    return m_doc.RowInUseAt(line);
}

bool CListGridTransfer::FillTable(const std::vector<Block>& blocks, CClipTable& table)
{
    if (blocks.empty()) {
        // Zero blocks or several blocks are refused with a warning and copy nothing.
        m_doc.Feedback().ShowWarningMessage(kNoSelection, 0);
        return false;
    }
    if (blocks.size() > 1) {
        m_doc.Feedback().ShowWarningMessage(kSeveralSelections, 0);
        return false;
    }
    const Block& block = blocks[0];
    const int dataColumns = m_doc.Columns().Count();
    table.sourceDocument = &m_doc;
    for (int line = block.top; line <= block.bottom; ++line) {
        const int row = RowOf(line);
        for (int column = block.left; column <= block.right; ++column) {
            const int x = column - block.left;
            const int y = line - block.top;
            if (column < dataColumns) {
                // The edit text, which reads back into the column whatever its display format.
                table.SetText(m_doc.GetCellTextAt(column, line, kOutputFind), x, y);
                continue;
            }
            if (row < 0) {
                continue;
            }
            const int slot = CListRowEdits(m_doc).PhotoAt(column, line);
            if (slot >= 0) {
                table.AddFileName(m_doc.Photos().GetMiddlePhotoPath(slot).Path());
            }
            // Positions without a photo are stored with slot -1, so the table keeps its shape.
            table.SetPhotoId(slot, x, y);
        }
    }
    return true;
}

int CListGridTransfer::SinglePhoto(const std::vector<Block>& blocks) const
{
    // Only a one-cell selection counts; the result is that cell's photo slot, or -1.
    if (blocks.size() != 1 || blocks[0].left != blocks[0].right || blocks[0].top != blocks[0].bottom) {
        return -1;
    }
    return CListRowEdits(m_doc).PhotoAt(blocks[0].left, blocks[0].top);
}

bool CListGridTransfer::HasRoomFor(int line) const
{
    const int row = RowOf(line);
    // Checked before a photo is taken in, so that every photo taken in finds its row.
    if (!m_doc.HasFreePhotoSlot() || (row >= 0 && m_doc.GetRow(row).photoCount >= kMaxPhotosPerRow)) {
        m_doc.Feedback().ShowErrorMessage(kNoRoomForPhoto, 0);
        return false;
    }
    if (row < 0 && !m_doc.HasFreeRow()) {
        m_doc.Feedback().ShowErrorMessage(kNoRoomForRow, 0);
        return false;
    }
    return true;
}

bool CListGridTransfer::AddNewPhoto(int line, int position, const CFilePlace& original,
                                    const CFilePlace& drawing, const CString& name)
{
    // An import that fails (slot below 0) places nothing and returns false.
    const int slot = m_doc.Photos().ImportPhotoImage(original, -1, drawing, 0);
    return slot >= 0 && PlacePhoto(line, position, slot, name);
}

bool CListGridTransfer::PlacePhoto(int line, int position, int slot, const CString& name)
{
    if (!name.IsEmpty()) {
        m_doc.Photos().Rename(slot, name);
    }
    return m_doc.Photos().AddPhotoToRow(line, position, slot, 0);
}

void CListGridTransfer::AfterPhoto(int line, Result& result)
{
    if (CListRowEdits(m_doc).EnsurePhotoColumn(line)) {
        result.photoColumnsGrew = true;
    }
}

void CListGridTransfer::StoreText(int column, int line, const CString& text, CellsLeft& left)
{
    CString reason;
    m_doc.SetCellTextAt(column, line, text, &reason);
    if (!reason.IsEmpty()) {
        CountRefusal(column, line, reason, left);
    }
}

void CListGridTransfer::CountRefusal(int column, int line, const CString& reason, CellsLeft& left)
{
    // Every refusal is counted, but only the first one keeps its cell and reason for the message.
    if (left.count++ == 0) {
        left.column = column;
        left.line = line;
        left.reason = reason;
    }
}

bool CListGridTransfer::ReportLeftOut(const Result& result) const
{
    const CellsLeft& left = result.left;
    CString parts;
    if (result.notPasted.rows > 0) {
        // The parts for rows below, columns to the left and columns to the right are joined into
        // one phrase, and the joining word is added only after an earlier part.
        parts.Format("下側の %d 行", result.notPasted.rows);
    }
    for (const auto& [side, count] :
         {std::pair{"左側", result.notPasted.leftColumns}, std::pair{"右側", result.notPasted.columns}}) {
        if (count > 0) {
            CString columns;
            columns.Format("%s%sの %d 列", parts.IsEmpty() ? "" : "と", side, count);
            parts += columns;
        }
    }
    if (left.count == 0) {
        if (!parts.IsEmpty()) {
            m_doc.Feedback().ShowWarningMessage(kPasteCutOff, 0, parts.GetString());
        }
        // Returns whether any warning was shown.
        return !parts.IsEmpty();
    }
    const ColumnRecord& column = m_doc.Columns().Get(left.column);
    const CString name = column.subName.IsEmpty() ? column.name : column.name + "/" + column.subName;
    if (parts.IsEmpty()) {
        m_doc.Feedback().ShowWarningMessage(kPasteKeptUnfitValues, 0, left.count, name.GetString(),
                                            left.line + 1, left.reason.GetString());
    } else {
        m_doc.Feedback().ShowWarningMessage(kPasteCutOffAndKeptUnfitValues, 0, parts.GetString(), left.count,
                                            name.GetString(), left.line + 1, left.reason.GetString());
    }
    return true;
}

// True when table row i writes a text or a photo anywhere, so it needs a row in the list.
bool CListGridTransfer::Plan::TakesAny(int i) const
{
    for (int k = 0; k < columns; ++k) {
        if (At(k, i) == Landing::Text || At(k, i) == Landing::Photo) {
            return true;
        }
    }
    return false;
}

CListGridTransfer::Landing CListGridTransfer::LandingOf(const CClipTable& table, CZantobyDoc* source, int k,
                                                        int i, int to, bool byReference,
                                                        CString& reason) const
{
    const int dataColumns = m_doc.Columns().Count();
    const int slot = table.GetPhotoId(k, i);
    if (table.IsPhotoCell(k, i)) {
        // A photo has no place in a data column, nor past the last photo's.
        if (slot < 0) {
            // An empty photo position lands nothing. A photo aimed at a data column, or beyond
            // kMaxPhotosPerRow positions, is left out.
            return Landing::Nothing;
        }
        if (to < dataColumns || to - dataColumns >= kMaxPhotosPerRow) {
            return Landing::LeftOut;
        }
        // By reference the slot is looked up in this list, otherwise in the source list.
        const CZantobyDoc* from = byReference ? &m_doc : source;
        // A stale cell, or a photo of a list no longer open, adds nothing.
        if (from == nullptr || !from->IsPhotoInUse(slot) ||
            (!byReference && source->Photos().GetOriginalPhotoPath(slot).IsEmpty())) {
            return Landing::Nothing;
        }
        return Landing::Photo;
    }
    const CString text = table.GetText(k, i);
    if (to >= dataColumns) {
        // A non-empty text past the data columns is left out; an empty one there is simply
        // nothing.
        return text.IsEmpty() ? Landing::Nothing : Landing::LeftOut;
    }
    // A text the target column would refuse is planned as Refused, keeps its reason and is not
    // written.
    reason = CCellCodec::PastedTextRefusal(m_doc.Columns().Get(to), text);
    return reason.IsEmpty() ? Landing::Text : Landing::Refused;
}

CListGridTransfer::Plan CListGridTransfer::PlanTable(const CClipTable& table, CZantobyDoc* source, int column,
                                                     int line, bool byReference) const
{
    Plan plan;
    plan.columns = table.GetColumnCount();
    plan.tableRows = table.GetRowCount();
    // Rows are cut so that line plus rows does not pass kMaxDisplayRows; a line at or past that
    // limit gets 0 rows. tableRows keeps the full count so the cut rows can be reported.
    plan.rows = std::clamp(kMaxDisplayRows - line, 0, plan.tableRows);
    plan.byReference = byReference;
    plan.landings.resize(static_cast<size_t>(plan.rows * plan.columns));
    plan.reasons.resize(plan.landings.size());
    for (int i = 0; i < plan.rows; ++i) {
        for (int k = 0; k < plan.columns; ++k) {
            // The reasons are indexed row-major, as i * columns + k.
            plan.At(k, i) = LandingOf(table, source, k, i, column + k, byReference,
                                      plan.reasons[static_cast<size_t>(i * plan.columns + k)]);
        }
    }
    return plan;
}

void CListGridTransfer::FitMove(Plan& plan, const CClipTable& table, const Block& from, int column,
                                int line) const
{
    // Counted once: the free rows before the move.
    int freeRows = 0;
    for (int row = 0; row < kMaxRows; ++row) {
        freeRows += m_doc.IsRowInUse(row) ? 0 : 1;
    }
    // What stays behind keeps its room and its cell, which may leave another photo without room
    // or another text without a cell: worked out again until nothing more changes.
    for (bool changed = true; changed;) {
        changed = false;
        std::map<int, int> photos;
        // Photo counts per target line start from the row's current photos; a line without a row
        // starts at 0.
        auto count = [&](int at) -> int& {
            auto found = photos.find(at);
            if (found == photos.end()) {
                const int row = RowOf(at);
                found = photos.emplace(at, row >= 0 ? m_doc.GetRow(row).photoCount : 0).first;
            }
            return found->second;
        };
        for (int i = 0; i < plan.rows; ++i) {
            for (int k = 0; k < plan.columns; ++k) {
                // Photos leaving the source lines free their places before the targets are
                // counted.
                count(from.top + i) -= plan.At(k, i) == Landing::Photo ? 1 : 0;
            }
        }
        int rowsLeft = freeRows;
        for (int i = 0; i < plan.rows; ++i) {
            // Lines without a row come last; once no row is left for one, none is for the rest.
            if (RowOf(line + i) < 0) {
                if (rowsLeft == 0) {
                    plan.rows = i;
                    changed = true;
                    break;
                }
                rowsLeft -= plan.TakesAny(i) ? 1 : 0;
            }
            for (int k = 0; k < plan.columns; ++k) {
                if (plan.At(k, i) != Landing::Photo) {
                    continue;
                }
                // A photo over kMaxPhotosPerRow on its target line becomes NoRoom. It then stays
                // in the source line, which the next pass sees.
                if (int& held = count(line + i); held < kMaxPhotosPerRow) {
                    ++held;
                } else {
                    plan.At(k, i) = Landing::NoRoom;
                    changed = true;
                }
            }
        }
        // A text that stays in the block is not written over by another one of the block.
        for (int i = 0; i < plan.rows; ++i) {
            for (int k = 0; k < plan.columns; ++k) {
                // x and y give the target cell's place inside the source block, in table
                // coordinates.
                const int x = column + k - from.left;
                const int y = line + i - from.top;
                if (plan.At(k, i) != Landing::Text || x < 0 || x >= plan.columns || y < 0 ||
                    y >= plan.tableRows) {
                    continue;
                }
                // The source cell at that place keeps its text when it is not itself moving as
                // Text, or when its row was cut. The text aimed at it then becomes Kept and is not
                // written.
                if ((y >= plan.rows || plan.At(x, y) != Landing::Text) && !table.GetText(x, y).IsEmpty()) {
                    plan.At(k, i) = Landing::Kept;
                    changed = true;
                }
            }
        }
    }
}

void CListGridTransfer::ClearMoved(const Plan& plan, const Block& from)
{
    const int dataColumns = m_doc.Columns().Count();
    for (int i = 0; i < plan.rows; ++i) {
        const int sourceLine = from.top + i;
        const int row = RowOf(sourceLine);
        if (row < 0) {
            continue;
        }
        // From the right, so that the positions of the photos still to go stay as they were.
        for (int k = plan.columns - 1; k >= 0; --k) {
            const int sourceColumn = from.left + k;
            if (plan.At(k, i) == Landing::Photo) {
                // Photo positions count from the first photo column.
                m_doc.RemoveRowPhoto(row, sourceColumn - dataColumns, false);
            } else if (plan.At(k, i) == Landing::Text) {
                int slot = -1;
                int mapped = -1;
                m_doc.MapDisplayCell(sourceColumn, sourceLine, slot, mapped);
                if (slot >= 0) {
                    m_doc.ClearCell(row, slot);
                }
            }
        }
    }
}

void CListGridTransfer::CountLeft(const Plan& plan, int rows, int column, int line, Result& result) const
{
    // Photos land on data columns only at the table's left, the rest beyond the list's columns.
    const int dataColumns = m_doc.Columns().Count();
    std::vector<bool> columnLeft(static_cast<size_t>(plan.columns), false);
    for (int i = 0; i < rows; ++i) {
        for (int k = 0; k < plan.columns; ++k) {
            if (plan.At(k, i) == Landing::LeftOut) {
                columnLeft[static_cast<size_t>(k)] = true;
            } else if (plan.At(k, i) == Landing::Refused) {
                CountRefusal(column + k, line + i, plan.reasons[static_cast<size_t>(i * plan.columns + k)],
                             result.left);
            }
        }
    }
    // Rows not placed, because of the plan's cut or a full list, are counted as rows left below.
    result.notPasted.rows = plan.tableRows - rows;
    for (int k = 0; k < plan.columns; ++k) {
        if (columnLeft[static_cast<size_t>(k)]) {
            // A column with any left-out cell counts once, on the left side when it targets a data
            // column.
            ++(column + k < dataColumns ? result.notPasted.leftColumns : result.notPasted.columns);
        }
    }
}

bool CListGridTransfer::PastePhoto(CZantobyDoc* source, int slot, int line, int position, bool byReference)
{
    if (byReference) {
        // A second reference to the same photo.
        return m_doc.Photos().AddPhotoToRow(line, position, slot, 0);
    }
    // The other list's files are read beneath its folder, without its links.
    const CFilePlace original = source->Photos().GetOriginalPhotoPath(slot);
    const CFilePlace drawing = source->Photos().GetDrawingPath(slot);
    return HasRoomFor(line) &&
           AddNewPhoto(line, position, original, drawing.Exists() ? drawing : CFilePlace(),
                       source->GetPhoto(slot).name);
}

CListGridTransfer::Result CListGridTransfer::Place(const Plan& plan, const CClipTable& table,
                                                   CZantobyDoc* source, int column, int line)
{
    Result result;
    if (plan.rows == 0 || line < 0 || line >= m_doc.Display().Count()) {
        return result;
    }
    for (int i = 0; i < plan.rows; ++i) {
        // The lines are listed before undo starts, including lines that GrowTo adds next.
        result.lines.push_back(line + i);
    }
    // The step begins before lines are added, so that undo takes them away again.
    CListGridEdits edits(m_doc);
    edits.BeginLinesUndo(result.lines);
    const int shownBefore = m_doc.Display().Count();
    m_doc.Display().GrowTo(line + plan.rows);
    const int dataColumns = m_doc.Columns().Count();
    for (int i = 0; i < plan.rows; ++i) {
        const int target = line + i;
        if (RowOf(target) < 0 && !m_doc.HasFreeRow()) {
            // The list is full: the rest is not pasted, and the user is told so afterwards.
            result.lines.resize(static_cast<size_t>(i));
            break;
        }
        for (int k = 0; k < plan.columns; ++k) {
            const int to = column + k;
            switch (plan.At(k, i)) {
            case Landing::Text:
                // Texts planned as landing can still be refused by the list; StoreText counts
                // those as well.
                StoreText(to, target, table.GetText(k, i), result.left);
                break;
            case Landing::Photo:
                // The photo position is the target column less the data columns.
                if (PastePhoto(source, table.GetPhotoId(k, i), target, to - dataColumns, plan.byReference)) {
                    AfterPhoto(target, result);
                }
                break;
            case Landing::NoRoom:
                // Each NoRoom cell shows its own error.
                m_doc.Feedback().ShowErrorMessage(kNoRoomForPhoto, 0);
                break;
            default:
                break;
            }
        }
    }
    // CountLeft counts only the rows actually placed, so rows stopped by a full list show up as
    // rows below.
    CountLeft(plan, static_cast<int>(result.lines.size()), column, line, result);
    // Lines added for rows that found no place go again.
    m_doc.Display().ShrinkTo(std::max(shownBefore, line + static_cast<int>(result.lines.size())));
    edits.EndLinesUndo(result.lines);
    m_doc.SetModifiedFlag();
    m_doc.AppendNewRowLine();
    return result;
}

CListGridTransfer::Result CListGridTransfer::PasteTable(const CClipTable& table, CZantobyDoc* source,
                                                        int column, int line, int mode)
{
    // Photos are shared by reference only within the same list in reference or move mode; every
    // other paste imports copies.
    const bool byReference = source == &m_doc && (mode == kReference || mode == kMove);
    return Place(PlanTable(table, source, column, line, byReference), table, source, column, line);
}

CListGridTransfer::Result CListGridTransfer::MoveTable(const CClipTable& table, const Block& from, int column,
                                                       int line)
{
    Result result;
    if (line < 0 || line >= m_doc.Display().Count()) {
        return result;
    }
    Plan plan = PlanTable(table, &m_doc, column, line, true);
    FitMove(plan, table, from, column, line);
    bool takesAny = false;
    for (int i = 0; i < plan.rows && !takesAny; ++i) {
        takesAny = plan.TakesAny(i);
    }
    // When nothing would land, the move makes no change: it reports what was left out, shows one
    // NoRoom error if any cell has one, and sets refused.
    if (!takesAny) {
        CountLeft(plan, plan.rows, column, line, result);
        if (std::find(plan.landings.begin(), plan.landings.end(), Landing::NoRoom) != plan.landings.end()) {
            m_doc.Feedback().ShowErrorMessage(kNoRoomForPhoto, 0);
        }
        result.refused = true;
        return result;
    }
    // The block and the lines it goes to, as one step.
    std::vector<int> blockLines;
    for (int at = from.top; at <= from.bottom && at < m_doc.Display().Count(); ++at) {
        blockLines.push_back(at);
    }
    // The undo step covers the block's lines and every target line outside the block.
    std::vector<int> lines = blockLines;
    for (int i = 0; i < plan.rows; ++i) {
        if (line + i < from.top || line + i > from.bottom) {
            lines.push_back(line + i);
        }
    }
    CListGridEdits edits(m_doc);
    edits.BeginLinesUndo(lines);
    // Clearing comes before placing. When the block and the target overlap, clearing afterwards
    // would erase cells just written.
    ClearMoved(plan, from);
    result = Place(plan, table, &m_doc, column, line);
    edits.EndLinesUndo(lines);
    // The block's lines are added to the result so that cleared source lines are reported too.
    for (int at : blockLines) {
        if (std::find(result.lines.begin(), result.lines.end(), at) == result.lines.end()) {
            result.lines.push_back(at);
        }
    }
    return result;
}

CListGridTransfer::Result CListGridTransfer::PasteFiles(const CStringArray& files, int column, int line)
{
    Result result;
    if (line < 0 || line >= m_doc.Display().Count()) {
        return result;
    }
    result.lines.push_back(line);
    CListGridEdits edits(m_doc);
    edits.BeginLinesUndo(result.lines);
    // A negative first means the drop is on a data column, and each photo's position is then -1.
    const int first = column - m_doc.Columns().Count();
    // The JPEG files, made on all cores, each at the position of its place among the files.
    std::vector<CPhotoBatchImport::Photo> photos;
    std::vector<int> positions;
    for (int i = 0; i < files.GetSize(); ++i) {
        CTextHelper name(files[i]);
        name.ToLower();
        if (name.MatchPattern("*.jpg") || name.MatchPattern("*.jpeg")) {
            photos.push_back({files[i], CString()});
            // The position counts over all dropped files, not only the JPEG ones: with first 2,
            // the third file goes to position 4.
            positions.push_back(first >= 0 ? first + i : -1);
        }
    }
    CPhotoBatchImport::Steps steps;
    // A photo without room stops the rest, which would find none either.
    steps.accept = [&](int) { return HasRoomFor(line); };
    steps.done = [&](int index, int slot) {
        if (slot >= 0 && PlacePhoto(line, positions[static_cast<size_t>(index)], slot, CString())) {
            AfterPhoto(line, result);
        }
        // Returning true keeps the import going after each photo, whether or not it was placed.
        return true;
    };
    CPhotoBatchImport(m_doc.Photos()).Run(photos, steps);
    edits.EndLinesUndo(result.lines);
    m_doc.SetModifiedFlag();
    m_doc.AppendNewRowLine();
    return result;
}
