/*
 * Runs the list's input check: it asks for the check's switches, flags each row in use that breaks
 * a rule that is switched on, and, when the user asks, shows only the flagged rows. Run drives the
 * steps. FlagErrorRows fills m_flagged, with one entry per row index: first duplicates in unique
 * columns, then required values, characters and photo files. ShowFlaggedRows reads that same
 * vector, so it must follow a FlagErrorRows. Only Text, Mark, Number and Date columns whose slot
 * is in range take part.
 */
#include "list/InputCheck.h"

#include "list/IListDialogs.h"
#include "list/IListFeedback.h"
#include "list/IListView.h"
#include "list/ListPhotoFolder.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// The types whose cells the checks read: every type with a value but Yes/No.
bool IsCheckedType(ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Mark:
    case ColumnType::Number:
    case ColumnType::Date:
        return true;
    case ColumnType::None:
    case ColumnType::YesNo:
        break;
    }
    return false;
}

bool TakesPart(const ColumnRecord& column)
{
    // A slot outside 0..kMaxColumns-1 keeps a column out of every check, so no cell is ever read
    // through it.
    return IsCheckedType(column.type) && column.slot >= 0 && column.slot < kMaxColumns;
}

// The value by which two cells of a unique column count as equal; false for a cell that never
// equals another (an empty text, an invalid number or date).
bool UniqueKey(const ColumnRecord& column, const CellRecord& cell, std::string& key)
{
    switch (column.type) {
    case ColumnType::Number: {
        if (!cell.number.IsValid()) {
            return false;
        }
        long long units = cell.number.GetValue().GetUnits();
        // Numbers compare by the raw bytes of their units, so two cells are duplicates only when
        // their units are equal.
        key.assign(reinterpret_cast<const char*>(&units), sizeof units);
        return true;
    }
    case ColumnType::Date: {
        if (!cell.date.IsValid()) {
            return false;
        }
        double value = cell.date.GetValue().GetValue();
        // Dates compare by the bytes of their stored double, so date and time must match exactly.
        key.assign(reinterpret_cast<const char*>(&value), sizeof value);
        return true;
    }
    case ColumnType::Text:
    case ColumnType::Mark:
    case ColumnType::None:
    case ColumnType::YesNo:
        break;
    }
    // Text and Mark cells compare by their whole text, and an empty text is never a duplicate.
    key = cell.text.str();
    return !key.empty();
}

// A lead byte of the character test; its range includes 0x80.
bool StartsTwoByteCode(unsigned char byte)
{
    return (byte >= 0x80 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace

bool CInputCheck::Run()
{
    IListFeedback& feedback = m_doc.Feedback();
    // The switches dialog has a try block of its own, so a failure there is reported and returns
    // false, just as a cancel does.
    try {
        if (!AskSwitches()) {
            return false;
        }
    } catch (const std::exception& error) {
        feedback.ReportError(error.what());
        return false;
    }
    try {
        if (FlagErrorRows(m_doc.Settings().InputChecks()) == 0) {
            feedback.ShowInfoMessage(kInputCheckFoundNoError, MB_OK);
            return true;
        }
        if (feedback.AskMessage(kListInputErrors, MB_YESNO) != IDYES) {
            // Returning true means the check ran and the user chose not to see the rows. False
            // follows only when rows were shown or an error was reported.
            return true;
        }
        ShowFlaggedRows();
    } catch (const std::exception& error) {
        feedback.ReportError(error.what());
    }
    return false;
}

bool CInputCheck::AskSwitches()
{
    InputCheckSwitches chosen = m_doc.Settings().InputChecks();
    if (m_doc.Dialogs().RunCheckListDialog(chosen) != IDOK) {
        return false;
    }
    // The switches are stored, and the list is marked modified, only when they differ from the
    // ones kept.
    if (chosen != m_doc.Settings().InputChecks()) {
        m_doc.Settings().SetInputChecks(chosen);
        m_doc.SetModifiedFlag();
    }
    return true;
}

int CInputCheck::FlagErrorRows(const InputCheckSwitches& switches)
{
    // The vector is resized to kMaxRows and cleared on each run, so flags from an earlier run
    // never carry over.
    m_flagged.assign(kMaxRows, false);
    if (switches.unique) {
        FlagDuplicates();
    }
    bool characters = switches.gaiji || switches.special || switches.kana;
    const CListPhotoFolder photos(m_doc.Photos());
    int count = 0;
    for (int index = 0; index < m_doc.RowReach(); ++index) {
        const ProductRecord& row = m_doc.GetRow(index);
        if (!row.inUse) {
            continue;
        }
        // A row that a duplicate already flagged skips the other tests, and the || chain stops at
        // the first test that fails.
        if (!m_flagged[index]) {
            m_flagged[index] = (switches.required && FailsRequired(row)) ||
                               (characters && FailsCharacters(row, switches)) ||
                               (switches.files && FailsPhotoFiles(row, photos));
        }
        count += m_flagged[index] ? 1 : 0;
    }
    return count;
}

// Every row whose value in a unique column equals another row's is flagged, both rows alike,
// whatever other column flagged either of them before.
void CInputCheck::FlagDuplicates()
{
    std::unordered_map<std::string, int> firstRowOfValue;
    std::string key;
    for (int c = 0; c < m_doc.Columns().Count() && c < kMaxColumns; ++c) {
        const ColumnRecord& column = m_doc.Columns().Get(c);
        if (!TakesPart(column) || !column.unique) {
            continue;
        }
        // Each unique column starts with an empty map, so equal values in two different columns
        // are not duplicates.
        firstRowOfValue.clear();
        for (int index = 0; index < m_doc.RowReach(); ++index) {
            const ProductRecord& row = m_doc.GetRow(index);
            if (!row.inUse || !UniqueKey(column, row.GetCell(column.slot), key)) {
                continue;
            }
            // The map keeps the first row that has each value. A later equal value flags both
            // rows: if rows 2, 7 and 9 hold the same number, all three end up flagged.
            auto [found, added] = firstRowOfValue.emplace(key, index);
            if (!added) {
                m_flagged[found->second] = true;
                m_flagged[index] = true;
            }
        }
    }
}

bool CInputCheck::FailsRequired(const ProductRecord& row) const
{
    for (int c = 0; c < m_doc.Columns().Count() && c < kMaxColumns; ++c) {
        const ColumnRecord& column = m_doc.Columns().Get(c);
        if (!TakesPart(column) || !column.required) {
            continue;
        }
        const CellRecord& cell = row.GetCell(column.slot);
        bool empty = false;
        switch (column.type) {
        case ColumnType::Number:
            // A number with zero units counts as empty, so a required number column refuses 0 as
            // well as no value.
            empty = !cell.number.IsValid() || cell.number.GetValue().GetUnits() == 0;
            break;
        case ColumnType::Date:
            empty = !cell.date.IsValid();
            break;
        case ColumnType::Text:
        case ColumnType::Mark:
        case ColumnType::None:
        case ColumnType::YesNo:
            empty = cell.text.IsEmpty();
            break;
        }
        if (empty) {
            return true;
        }
    }
    return false;
}

bool CInputCheck::FailsCharacters(const ProductRecord& row, const InputCheckSwitches& switches) const
{
    for (int c = 0; c < m_doc.Columns().Count() && c < kMaxColumns; ++c) {
        const ColumnRecord& column = m_doc.Columns().Get(c);
        if (!TakesPart(column) || (column.type != ColumnType::Text && column.type != ColumnType::Mark)) {
            continue;
        }
        const std::string_view text = row.Cells().Text(column.slot);
        const int length = static_cast<int>(text.size());
        for (int i = 0; i < length;) {
            auto byte = static_cast<unsigned char>(text[i]);
            // A byte in 0xA0..0xDF stands alone, and it fails the row only when kana is switched
            // on.
            if (byte >= 0xA0 && byte <= 0xDF) {
                if (switches.kana) {
                    return true;
                }
                ++i;
            } else if (StartsTwoByteCode(byte)) {
                unsigned trail = i + 1 < length ? static_cast<unsigned char>(text[i + 1]) : 0;
                // The lead and trail bytes form one code. Bytes 0x86 0x40 give 0x8640, which lies
                // inside 0x8540..0x889E and fails when special is on. Bytes 0xF0 0x40 give 0xF040,
                // which fails when gaiji is on. A lead byte at the very end pairs with 0.
                unsigned code = byte * 256u + trail;
                if ((switches.gaiji && code >= 0xF040) ||
                    (switches.special &&
                     ((code >= 0x8540 && code <= 0x889E) || (code >= 0xEB40 && code <= 0xEFFC)))) {
                    return true;
                }
                i += 2;
            } else {
                ++i;
            }
        }
    }
    return false;
}

bool CInputCheck::FailsPhotoFiles(const ProductRecord& row, const CListPhotoFolder& photos) const
{
    for (int i = 0; i < row.photoCount && i < kMaxPhotosPerRow; ++i) {
        const int slot = row.photos[i];
        // A slot outside 0..kMaxPhotos-1 is not looked up and counts as not flat.
        const bool flat = slot >= 0 && slot < kMaxPhotos && m_doc.GetPhoto(slot).flatFiles;
        // All three files of each photo must exist and be files, not folders; the first one that
        // is not fails the row.
        for (auto kind : {CListPhotos::kOriginal, CListPhotos::kStandard, CListPhotos::kThumbnail}) {
            const CFilePlace file = photos.Place(slot, kind, flat);
            FileSystem::Info info;
            if (file.IsEmpty() || !file.GetInfo(info) || info.isDirectory) {
                return true;
            }
        }
    }
    return false;
}

void CInputCheck::ShowFlaggedRows()
{
    std::vector<int> rows;
    for (int index = 0; index < m_doc.RowReach(); ++index) {
        if (m_flagged[index]) {
            rows.push_back(index);
        }
    }
    // SetRows caps the order at kMaxDisplayRows and adds the new-row line. The rows are then
    // sorted by the list's sort keys and every view is redrawn.
    m_doc.Display().SetRows(rows, true);
    m_doc.SortDisplayRows();
    m_doc.UpdateAllViews(nullptr, kHintAllRows);
}
