/*
 * Keeps undo and redo for a list as snapshot files in the temporary folder, each step having a
 * before image (phase 0, file A) and an after image (phase 1, file B) named from a per-list prefix
 * and the step number. SaveSnapshot is called around an edit; of nested calls only the outermost
 * begin and end write, kind 2 adds single rows to the current files through an in-memory buffer,
 * and kind 4 also keeps column definitions, title and Web sort entries in memory. An image is a
 * header (cursor, display order, sort keys) followed by row images, which ReadImage writes back
 * into the rows in place. Undo moves m_step back and restores the before image, Redo restores the
 * after image and moves forward. An open, write or flush that fails, or a damaged image, switches
 * undo off.
 */
#include "list/ListUndo.h"

#include "list/DisplayOrder.h"
#include "list/IListFeedback.h"
#include "list/ListColumns.h"
#include "list/ListCursor.h"
#include "list/ListPlace.h"
#include "list/ListRecords.h"
#include "list/ListSettings.h"
#include "list/ListViews.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// Snapshot files hold 32-bit little-endian integers, as the program writes and reads them itself.
template <class T> void Put(std::string& image, T value)
{
    // The bytes go in as the value holds them in memory; Put<std::int32_t>(image, 5) adds four
    // bytes.
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    image.append(bytes, sizeof(T));
}

// Nine bytes: the status byte, then the eight-byte serial, the order GetDate reads them in.
void PutDate(std::string& image, const COleDateTime& date)
{
    Put<std::uint8_t>(image, static_cast<std::uint8_t>(date.GetStatus()));
    Put<double>(image, date.GetValue());
}

// A snapshot file is written in pieces of this size, so that an image of every row never needs
// to be held whole.
constexpr size_t kPieceBytes = 1 << 20;

// Reads a snapshot image front to back; every read fails once the image is used up.
class ImageReader
{
  public:
    // Only a reference is held, so the image must outlive the reader and every text view GetText
    // hands out.
    explicit ImageReader(const std::string& image) : m_image(image) {}

    template <class T> bool Get(T& value)
    {
        // m_pos never passes the end, so the subtraction cannot wrap; a short read leaves the
        // position where it was.
        if (m_image.size() - m_pos < sizeof(T)) {
            return false;
        }
        std::memcpy(&value, m_image.data() + m_pos, sizeof(T));
        m_pos += sizeof(T);
        return true;
    }

    bool GetInt(int& value)
    {
        std::int32_t v = 0;
        if (!Get(v)) {
            return false;
        }
        value = v;
        return true;
    }

    bool GetFlag(bool& value)
    {
        std::uint8_t v = 0;
        if (!Get(v)) {
            return false;
        }
        value = v != 0;
        return true;
    }

    // A text by its length, left where it lies in the image.
    bool GetText(std::string_view& text)
    {
        int length = 0;
        // A negative length or one longer than what is left is taken as damage.
        if (!GetInt(length) || length < 0 || m_image.size() - m_pos < static_cast<size_t>(length)) {
            return false;
        }
        text = std::string_view(m_image).substr(m_pos, length);
        m_pos += length;
        return true;
    }

    bool GetDate(COleDateTime& date)
    {
        std::uint8_t status = 0;
        double serial = 0;
        // A status beyond null cannot come from PutDate and is taken as damage.
        if (!Get(status) || !Get(serial) || status > COleDateTime::null) {
            return false;
        }
        date = COleDateTime(serial, static_cast<COleDateTime::DateTimeStatus>(status));
        return true;
    }

    bool GetNumber(COleCurrency& number)
    {
        std::uint8_t status = 0;
        std::int64_t units = 0;
        if (!Get(status) || !Get(units) || status > COleCurrency::null) {
            return false;
        }
        number = COleCurrency(units, static_cast<COleCurrency::CurrencyStatus>(status));
        return true;
    }

    bool AtEnd() const { return m_pos >= m_image.size(); }
    size_t Remaining() const { return m_image.size() - m_pos; }

  private:
    const std::string& m_image;
    size_t m_pos = 0;
};

// The cells of a row image into its row; false when the image is damaged.
bool ReadCells(ImageReader& reader, ProductRecord& record)
{
    // The cell header is the count of values and the total of their text bytes; that total cannot
    // exceed what is left, and it only sizes the reservation.
    int values = 0;
    std::uint32_t textBytes = 0;
    if (!reader.GetInt(values) || !reader.Get(textBytes) || values < 0 || values > kMaxColumns ||
        textBytes > reader.Remaining()) {
        return false;
    }
    if (values > 0) {
        record.EditCells().Reserve(values, textBytes);
    }
    for (int i = 0; i < values; ++i) {
        std::uint8_t slot = 0;
        std::uint8_t kind = 0;
        if (!reader.Get(slot) || !reader.Get(kind) || slot >= kMaxColumns) {
            return false;
        }
        RowCells& cells = record.EditCells();
        bool intact = true;
        std::string_view text;
        COleCurrency number;
        COleDateTime date(0, COleDateTime::null);
        switch (static_cast<RowCells::Kind>(kind)) {
        case RowCells::Kind::Text:
            intact = reader.GetText(text);
            cells.SetText(slot, text);
            break;
        case RowCells::Kind::Number:
            intact = reader.GetNumber(number);
            cells.SetNumber(slot, number);
            break;
        case RowCells::Kind::Date:
            intact = reader.GetDate(date);
            cells.SetDate(slot, date);
            break;
        // A yes-no cell carries no payload: its presence in the image reads back as yes.
        case RowCells::Kind::YesNo:
            cells.SetYesNo(slot, true);
            break;
        // Any other kind, including an empty cell, which AppendRowImage never writes, marks the
        // image damaged.
        default:
            intact = false;
            break;
        }
        if (!intact) {
            return false;
        }
    }
    // Colour entries run until a slot of kMaxColumns or more, the end mark AppendRowImage writes;
    // running out of bytes first is damage.
    for (;;) {
        std::uint8_t slot = 0;
        if (!reader.Get(slot)) {
            return false;
        }
        if (slot >= kMaxColumns) {
            return true;
        }
        std::uint32_t text = 0;
        std::uint32_t back = 0;
        if (!reader.Get(text) || !reader.Get(back)) {
            return false;
        }
        record.EditCells().SetColors(slot, text, back);
    }
}

// Milliseconds of a steady clock, made unique within the process so that two lists that take
// their first snapshot in the same millisecond never share a file prefix.
unsigned NextTick()
{
    // Shared by every list in the process.
    static unsigned last = 0;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned tick = static_cast<unsigned>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
    // When two calls fall in the same millisecond, say 5000, the second gets 5001, and each later
    // tick stays above the last.
    if (tick <= last) {
        tick = last + 1;
    }
    last = tick;
    return tick;
}

CString FileTitle(const CString& path)
{
    // With no slash ReverseFind gives -1 and the whole path is kept; "lists/spring.zan" gives
    // "spring", a name without a dot stays whole.
    CString name = path.Mid(path.ReverseFind('/') + 1);
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

} // namespace

CListUndo::~CListUndo()
{
    // Steps of a closed list can never be used again.
    DeleteFiles(0);
}

CString CListUndo::StepFile(int step, int phase) const
{
    CString path;
    // Any nonzero phase gives B; step 7 in phase 1 is the prefix followed by "00007.B".
    path.Format("%s%05d.%c", m_base.GetString(), step, phase == 0 ? 'A' : 'B');
    return path;
}

void CListUndo::MakeBase()
{
    // The temporary folder's text is followed directly by the name, so it has to end in a
    // separator for the files to lie inside it.
    m_base.Format("%sZantoby_%s_%08x_", m_place.TempFolder().GetString(),
                  FileTitle(m_place.PathName()).GetString(), NextTick());
}

void CListUndo::ForgetDefinitions(int first, int end)
{
    // Definitions are keyed by step and phase; every entry whose step lies in [first, end) goes,
    // whatever its phase.
    std::erase_if(m_definitions, [first, end](const auto& entry) {
        return entry.first.first >= first && entry.first.first < end;
    });
}

void CListUndo::RemoveStep(int step)
{
    // Both images go, and a file that was never written is not an error.
    for (int phase = 0; phase < 2; ++phase) {
        std::error_code ignored;
        std::filesystem::remove(FileSystem::ToNative(StepFile(step, phase)), ignored);
    }
}

bool CListUndo::DeleteFiles(int firstStep)
{
    // Pending rows go to disk first, so no later append recreates a removed file; when that fails
    // undo is switched off, yet the files are still removed.
    if (!FlushPending()) {
        m_on = false;
    }
    firstStep = std::max(firstStep, 0);
    if (!m_base.IsEmpty()) {
        // Steps that fall out of the window of kMaxSteps before firstStep go first, then every
        // step from firstStep on, the redo steps; with firstStep kMaxSteps + 5, steps from
        // m_oldestStep through 5 go and m_oldestStep becomes 6.
        for (int step = m_oldestStep; step <= firstStep - kMaxSteps; ++step) {
            RemoveStep(step);
        }
        for (int step = firstStep; step < m_stepCount; ++step) {
            RemoveStep(step);
        }
    }
    ForgetDefinitions(m_oldestStep, firstStep - kMaxSteps + 1);
    ForgetDefinitions(firstStep, std::numeric_limits<int>::max());
    if (firstStep >= kMaxSteps) {
        m_oldestStep = std::max(m_oldestStep, firstStep - kMaxSteps + 1);
    }
    // After a call with 0, as the destructor and Reset make, m_oldestStep, m_stepCount and m_step
    // are all 0.
    m_oldestStep = std::min(m_oldestStep, firstStep);
    m_stepCount = firstStep;
    m_step = firstStep;
    return true;
}

void CListUndo::AppendHeader(std::string& image) const
{
    // 12 bytes for the three ints, 4 per display position and 8 per sort key.
    image.reserve(image.size() + 12 + 4 * kMaxDisplayRows + 8 * kMaxColumns);
    Put<std::int32_t>(image, m_cursor.CurrentColumn());
    Put<std::int32_t>(image, m_cursor.CurrentRow());
    Put<std::int32_t>(image, m_display.Count());
    // All 10,000 positions in one piece.
    static_assert(sizeof(int) == sizeof(std::int32_t));
    // ReadImage reads back exactly kMaxDisplayRows positions, so the order has to hold that many.
    const std::vector<int>& order = m_display.Entries();
    image.append(reinterpret_cast<const char*>(order.data()), sizeof(int) * order.size());
    for (const SortKeyEntry& key : m_settings.SortKeys()) {
        Put<std::int32_t>(image, key.column);
        Put<std::uint8_t>(image, key.descending ? 1 : 0);
        // Three bytes of padding keep each sort key at eight bytes.
        image.append(3, '\0');
    }
}

void CListUndo::AppendRowImage(std::string& image, int row) const
{
    // A row out of range adds nothing, leaving an image of the header alone.
    if (row < 0 || row >= kMaxRows) {
        return;
    }
    const ProductRecord& record = m_rows[row];
    // The fields follow the order ReadImage reads them in; a change on one side needs the same
    // change on the other.
    Put<std::int32_t>(image, row);
    Put<std::uint8_t>(image, record.inUse ? 1 : 0);
    Put<std::int32_t>(image, record.rowHeight);
    Put<std::uint8_t>(image, record.autoHeight ? 1 : 0);
    Put<std::int32_t>(image, record.photoCount);
    for (int photo : record.photos) {
        Put<std::int32_t>(image, photo);
    }
    PutDate(image, record.lastChange.GetValue());
    // The cells as the row keeps them: the values it holds in slot order, then its colours.
    const RowCells& cells = record.Cells();
    Put<std::int32_t>(image, cells.ValueCount());
    Put<std::uint32_t>(image, static_cast<std::uint32_t>(cells.TextBytes()));
    for (int slot = 0; slot < kMaxColumns; ++slot) {
        const RowCells::Kind kind = cells.KindAt(slot);
        if (kind == RowCells::Kind::Empty) {
            continue;
        }
        Put<std::uint8_t>(image, static_cast<std::uint8_t>(slot));
        Put<std::uint8_t>(image, static_cast<std::uint8_t>(kind));
        switch (kind) {
        case RowCells::Kind::Text: {
            const std::string_view text = cells.Text(slot);
            Put<std::int32_t>(image, static_cast<std::int32_t>(text.size()));
            image.append(text);
            break;
        }
        case RowCells::Kind::Number: {
            const COleCurrency number = cells.Number(slot);
            Put<std::uint8_t>(image, static_cast<std::uint8_t>(number.GetStatus()));
            Put<std::int64_t>(image, number.GetUnits());
            break;
        }
        case RowCells::Kind::Date:
            PutDate(image, cells.Date(slot));
            break;
        default:
            break;
        }
    }
    // Colours are written only for a row that has any, and only for slots with a colour other than
    // the default.
    const int colours = cells.HasColours() ? kMaxColumns : 0;
    for (int slot = 0; slot < colours; ++slot) {
        const COLORREF text = cells.TextColor(slot);
        const COLORREF back = cells.BackColor(slot);
        if (text != kDefaultColor || back != kDefaultColor) {
            Put<std::uint8_t>(image, static_cast<std::uint8_t>(slot));
            Put<std::uint32_t>(image, text);
            Put<std::uint32_t>(image, back);
        }
    }
    // The list of colours ends with a slot past the last.
    Put<std::uint8_t>(image, static_cast<std::uint8_t>(kMaxColumns));
}

bool CListUndo::WriteFile(const CString& path, int kind, int row)
{
    FILE* file = FileSystem::OpenStream(path, "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = true;
    std::string image;
    // Once a write falls short, later pieces are no longer written but the buffer is still
    // emptied.
    auto writePiece = [&] {
        written = written && std::fwrite(image.data(), 1, image.size(), file) == image.size();
        image.clear();
    };
    try {
        AppendHeader(image);
        // Kind 3 writes the rows in display order, kind 4 every row in use by index, any other
        // kind the one given row.
        if (kind == 3) {
            image.reserve(kPieceBytes * 2);
            for (int i = 0; i < m_display.Count(); ++i) {
                AppendRowImage(image, m_display.RowAt(i));
                if (image.size() >= kPieceBytes) {
                    writePiece();
                }
            }
        } else if (kind == 4) {
            image.reserve(kPieceBytes * 2);
            for (int index = 0; index < m_rows.Reach(); ++index) {
                if (m_rows.IsInUse(index)) {
                    AppendRowImage(image, index);
                }
                if (image.size() >= kPieceBytes) {
                    writePiece();
                }
            }
        } else {
            AppendRowImage(image, row);
        }
        writePiece();
    } catch (...) {
        std::fclose(file);
        throw;
    }
    // False when the file would not close or any piece fell short.
    return std::fclose(file) == 0 && written;
}

bool CListUndo::AppendRow(const CString& path, int row)
{
    // Rows bound for another file first flush what is pending for the old one; rows for the same
    // file gather in memory until a piece is full.
    if (path != m_pendingPath && !FlushPending()) {
        return false;
    }
    m_pendingPath = path;
    AppendRowImage(m_pending, row);
    return m_pending.size() < kPieceBytes || FlushPending();
}

bool CListUndo::FlushPending()
{
    if (m_pending.empty()) {
        return true;
    }
    // The buffer is emptied before the file opens, so a failed flush drops those rows; each caller
    // then switches undo off.
    const std::string piece = std::exchange(m_pending, std::string());
    FILE* file = FileSystem::OpenStream(m_pendingPath, "ab");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
    return std::fclose(file) == 0 && written;
}

bool CListUndo::SaveSnapshot(int kind, int row, int phase)
{
    // Kind 0 takes no snapshot.
    if (!m_on || kind == 0) {
        return false;
    }
    // Kind 2 leaves the depth alone: a begin writes only at depth 1, an end only at depth 0, so
    // nested edits make a single step.
    if (phase == 0) {
        if (kind != 2) {
            ++m_depth;
        }
        if (m_depth > 1) {
            return false;
        }
    } else {
        if (kind != 2) {
            // An unbalanced end call must not leave later edits looking nested.
            m_depth = std::max(m_depth - 1, 0);
        }
        if (m_depth > 0) {
            return false;
        }
    }
    if (m_place.TempFolder().IsEmpty()) {
        // Without a temporary folder no snapshot can be made.
        m_on = false;
        return false;
    }
    try {
        if (m_base.IsEmpty()) {
            MakeBase();
        }
        // The after rows of kind 2 go to the step the last end call closed; a begin with m_step 3
        // writes 00003.A, its end 00003.B and makes m_step 4, and a kind 2 end then appends to
        // 00003.B.
        int step = (kind == 2 && phase == 1) ? m_step - 1 : m_step;
        // A new step drops the redo steps and those falling out of the window before its before
        // image is written.
        if (kind != 2 && phase == 0) {
            DeleteFiles(m_step);
        }
        const bool written = kind == 2 ? AppendRow(StepFile(step, phase), row)
                                       : FlushPending() && WriteFile(StepFile(step, phase), kind, row);
        if (!written) {
            m_on = false;
            return false;
        }
        // These are kept only in memory; Restore applies them for the same step and phase.
        if (kind == 4) {
            Definitions& kept = m_definitions[{step, phase}];
            kept.columns = m_columns.All();
            kept.columnCount = m_columns.Count();
            kept.lockedColumns = m_columns.LockedCount();
            kept.title = m_settings.Title();
            kept.webSortEntries = m_settings.Web().sortEntries;
        }
        // Only a completed end moves m_step and m_stepCount on, so an unfinished step cannot be
        // undone.
        if (kind != 2 && phase == 1) {
            ++m_step;
            ++m_stepCount;
        }
        return true;
    } catch (const std::exception&) {
        m_feedback.ReportError();
        m_on = false;
        return false;
    }
}

bool CListUndo::ReadImage(const std::string& image)
{
    ImageReader reader(image);
    int column = 0;
    int row = 0;
    int count = 0;
    if (!reader.GetInt(column) || !reader.GetInt(row) || !reader.GetInt(count)) {
        return false;
    }
    // The display order and sort keys are read whole before anything is changed, so a short header
    // leaves the list untouched.
    std::vector<int> order(kMaxDisplayRows);
    for (int& entry : order) {
        if (!reader.GetInt(entry)) {
            return false;
        }
    }
    std::array<SortKeyEntry, kMaxColumns> keys;
    for (SortKeyEntry& key : keys) {
        std::uint8_t descending = 0;
        std::uint8_t padding[3];
        if (!reader.GetInt(key.column) || !reader.Get(descending) || !reader.Get(padding)) {
            return false;
        }
        key.descending = descending != 0;
    }
    // These are set before the rows are read, and stay set even when a row image turns out
    // damaged.
    m_display.Restore(std::move(order), count);
    m_settings.SetSortKeys(keys);

    bool intact = true;
    while (intact && !reader.AtEnd()) {
        int index = -1;
        // A row index outside the rows ends the reading as damage.
        if (!reader.GetInt(index) || index < 0 || index >= kMaxRows) {
            intact = false;
            break;
        }
        ProductRecord& record = m_rows.Edit(index);
        // Fields the image does not carry start from their reset values; rows that have no image
        // in it keep their current state.
        record.Reset();
        COleDateTime lastChange;
        intact = reader.GetFlag(record.inUse) && reader.GetInt(record.rowHeight) &&
                 reader.GetFlag(record.autoHeight) && reader.GetInt(record.photoCount);
        for (int& photo : record.photos) {
            intact = intact && reader.GetInt(photo);
        }
        intact = intact && reader.GetDate(lastChange);
        // Assigned even after a failed read, when the date keeps its default.
        record.lastChange = CDateEx(lastChange);
        intact = intact && ReadCells(reader, record);
    }
    // A line on which new rows are typed belongs at the end of the display; the after image of
    // the first entry on that line was taken before the line moved down.
    if (m_display.AppendNewRowLine(m_rows)) {
        m_views.Update(nullptr, kHintRowsAppended);
    }
    ListHintArg position;
    position.column = column;
    position.row = row;
    m_views.Update(nullptr, kHintGoToPosition, &position);
    // False has Restore switch undo off, though the rows read so far remain.
    return intact;
}

void CListUndo::Restore(int phase)
{
    try {
        // Rows still pending may belong to this very file, so they go to disk before it is read.
        if (!FlushPending()) {
            m_on = false;
            return;
        }
        FILE* file = FileSystem::OpenStream(StepFile(m_step, phase), "rb");
        if (file == nullptr) {
            m_on = false;
            return;
        }
        std::string image;
        char buffer[65536];
        size_t got = 0;
        // The whole file is read in 64 KiB chunks into one image.
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
            image.append(buffer, got);
        }
        std::fclose(file);
        // The definitions first, so that the rows read back under the columns they belong to.
        if (const auto kept = m_definitions.find({m_step, phase}); kept != m_definitions.end()) {
            m_columns.ReplaceAll(kept->second.columns);
            m_columns.SetCount(kept->second.columnCount);
            m_columns.SetLockedCount(kept->second.lockedColumns);
            m_settings.SetTitle(kept->second.title);
            m_settings.SetWebSortEntries(kept->second.webSortEntries);
            m_views.Update(nullptr, kHintColumnsAndRows);
        }
        if (!ReadImage(image)) {
            m_on = false;
        }
    } catch (const std::exception&) {
        m_feedback.ReportError();
        m_on = false;
    }
}

bool CListUndo::Undo()
{
    if (!CanUndo()) {
        return false;
    }
    // The step is moved back first, so its before image is the one restored.
    --m_step;
    Restore(0);
    return true;
}

bool CListUndo::Redo()
{
    if (!CanRedo()) {
        return false;
    }
    // The after image of the current step is restored before the step moves on.
    Restore(1);
    ++m_step;
    return true;
}

void CListUndo::SwitchOn()
{
    // Reset discards steps from before, so the first snapshot starts at step 0 under a new prefix.
    Reset();
    m_on = true;
}

void CListUndo::Reset()
{
    // Files are removed while the old prefix still names them; the prefix is then emptied so the
    // next snapshot makes a new one with a fresh tick and the list's current file title.
    DeleteFiles(0);
    m_base.Empty();
    m_depth = 0;
}
