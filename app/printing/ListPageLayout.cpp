/*
 * Works out how a list prints. Prepare measures each printed column's width and the photo column
 * from the document and settings, then picks a scale, fitted to the printable width when the
 * settings ask. It shrinks widths, photo size and font by that scale, measures every display row's
 * height and splits the rows into pages. Every getter reads the sizes and vectors that the last
 * Prepare filled. Row heights are measured in blocks shared by the calling thread and worker
 * threads, each working on its own measuring canvas.
 */
#include "app/printing/ListPageLayout.h"

#include "app/printing/PrintPhotoSize.h"
#include "app/printing/PrintRows.h"
#include "app/printing/PrintTextHeightCache.h"
#include "app/printing/PrintTextHeights.h"
#include "list/ZantobyDoc.h"
#include "platform/WorkerPool.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <vector>

namespace {

// Tenths of a point in 0.1 mm.
int PointsToTenthMm(int tenthPoints)
{
    // 254/720 is 25.4 mm to the inch over 72 points to the inch, in tenths on both sides: 105
    // (10.5 pt) gives 26670 / 720, about 37 tenths of a millimetre.
    return MulDiv(tenthPoints, 254, 720);
}

} // namespace

LogFont CListPageLayout::Font() const
{
    LogFont font;
    font.faceName = m_settings.listFont;
    font.height = m_fontHeight;
    font.weight = FW_NORMAL;
    return font;
}

bool CListPageLayout::HasPhotoColumn() const
{
    return m_settings.listPhotos;
}

int CListPageLayout::ColumnLeft(int column) const
{
    // Hidden columns have width 0 and add nothing; ColumnLeft of the column count is the photo
    // column's left edge.
    return std::accumulate(m_columnWidths.begin(), m_columnWidths.begin() + column, 0);
}

int CListPageLayout::TableWidth() const
{
    return ColumnLeft(static_cast<int>(m_columnWidths.size())) + m_photoColumnWidth;
}

int CListPageLayout::FirstRowOnPage(int page) const
{
    // Pages count from 1: page 3 starts after the rows of pages 1 and 2, e.g. at display row 78
    // when they hold 40 and 38.
    return std::accumulate(m_rowsPerPage.begin(), m_rowsPerPage.begin() + (page - 1), 0);
}

void CListPageLayout::Prepare(Canvas& canvas, const PrintArea& area)
{
    m_subNames = area.subNames;
    m_photoSize = m_settings.listPhotoSize;
    m_fontSize = m_settings.listFontSize;
    m_photosPerLine = std::clamp(m_settings.photosPerLine, 1, kMaxPhotosPerRow);
    // A stored scale outside its range would shrink the table to nothing.
    m_scale = std::clamp(m_settings.listScale, PrintSettings::kMinListScale, PrintSettings::kMaxListScale);
    // Widths are measured at full size first, since fitting to the width needs the unscaled total.
    MeasureColumns();
    MeasurePhotoColumn();
    if (m_settings.fitToWidth) {
        FitToWidth(area);
    }
    // Only a scale below 100 shrinks anything; otherwise widths, photo size and font stay as
    // stored.
    if (m_scale < 100) {
        for (int& width : m_columnWidths) {
            width = MulDiv(width, m_scale, 100);
        }
        m_photoColumnWidth = MulDiv(m_photoColumnWidth, m_scale, 100);
        m_photoSize = MulDiv(m_photoSize, m_scale, 100);
        m_fontSize = MulDiv(m_fontSize, m_scale, 100);
    }
    // The font height must be set before MeasureRows, which selects Font(), and before Paginate,
    // whose heading height is counted in font heights.
    m_fontHeight = PointsToTenthMm(m_fontSize);
    MeasureRows(canvas);
    Paginate(area);
}

void CListPageLayout::MeasureColumns()
{
    // A character of an automatic column is half the font's height, plus a little room.
    const int character = PointsToTenthMm(m_settings.listFontSize) + 2;
    const int columns = m_doc.Columns().Count();
    m_columnWidths.assign(columns, 0);
    for (int i = 0; i < columns; ++i) {
        const ColumnRecord& column = m_doc.Columns().Get(i);
        const int listWidth = m_settings.ColumnEntryOf(column.slot, PrintSettings::kListWidth);
        // A negative entry is automatic: column.width characters plus 10, e.g. width 10 at 10.5 pt
        // gives 10 * 39 / 2 + 10 = 205; otherwise the entry is millimetres, and 0 hides the
        // column.
        m_columnWidths[i] = listWidth < 0 ? column.width * character / 2 + 10 : listWidth * 10;
    }
}

void CListPageLayout::MeasurePhotoColumn()
{
    m_photoColumnWidth = 0;
    if (!m_settings.listPhotos) {
        return;
    }
    int widest = 0;
    for (int displayRow = 0; displayRow < m_doc.Display().Count(); ++displayRow) {
        const int record = m_doc.RowInUseAt(displayRow);
        if (record < 0) {
            continue;
        }
        // Empty display rows are skipped; the column is as wide as the widest row's photos at full
        // size, before any scaling.
        widest = std::max(widest, PhotosAtFullSize(record).Width());
    }
    m_photoColumnWidth = widest;
}

void CListPageLayout::FitToWidth(const PrintArea& area)
{
    // The total starts from the photo column's width so that fitting covers the whole table.
    const int total = std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), m_photoColumnWidth);
    const int width = area.printableWidth;
    // Cross-multiplied to stay in integers: too narrow even at the smallest scale gets that scale,
    // narrower than the table gets the truncated ratio (1900 of 2500 gives 76), and wide enough
    // gets the largest scale.
    if (width * 100 < total * PrintSettings::kMinListScale) {
        m_scale = PrintSettings::kMinListScale;
    } else if (width < total) {
        m_scale = 100 * width / total;
    } else {
        m_scale = PrintSettings::kMaxListScale;
    }
}

void CListPageLayout::MeasureRows(Canvas& canvas)
{
    const int rows = CPrintRows::CountListRows(m_doc);
    m_rowHeights.assign(rows, 0);
    // A full list's cells take seconds to lay out one by one: blocks of rows are taken in turn by
    // the canvas and by threads of their own, one a core, each on a context of the same surface
    // with the same transformation and font options, where text measures as on the canvas.
    constexpr int kRowsPerBlock = 256;
    const int blocks = (rows + kRowsPerBlock - 1) / kRowsPerBlock;
    // 1000 rows make 4 blocks and up to 3 worker threads, never more than one fewer than the
    // cores, since the calling thread takes blocks too; a single block is measured on the canvas
    // alone.
    const int threads = std::clamp(blocks - 1, 0, WorkerPool::CoreCount() - 1);
    std::atomic<int> nextBlock = 0;
    CPrintTextHeightCache laidOut;
    const auto measureBlocks = [this, rows, blocks, &nextBlock, &laidOut](Canvas& on) {
        // SaveDC and RestoreDC give each canvas back its font after measuring.
        const int saved = on.SaveDC();
        on.SelectFont(Font());
        CPrintTextHeights heights(on, laidOut);
        // The atomic post-increment hands each block to one caller only; each caller stops at the
        // first index past the last block, and blocks write separate slices of m_rowHeights.
        for (int block = nextBlock++; block < blocks; block = nextBlock++) {
            MeasureRowRange(heights, block * kRowsPerBlock, std::min(rows, (block + 1) * kRowsPerBlock));
        }
        on.RestoreDC(saved);
    };
    if (threads == 0) {
        measureBlocks(canvas);
        return;
    }
    std::mutex guard;
    std::condition_variable finished;
    int running = threads;
    {
        WorkerPool pool(threads);
        for (int i = 0; i < threads; ++i) {
            // Each worker owns its measuring twin and releases it before it reports done, so no
            // twin outlives the wait below.
            pool.Submit([twin = std::shared_ptr<Canvas>(canvas.MeasuringTwin()), &measureBlocks, &guard,
                         &finished, &running]() mutable {
                measureBlocks(*twin);
                twin.reset();
                const std::lock_guard<std::mutex> lock(guard);
                --running;
                finished.notify_one();
            });
        }
        // The calling thread measures too, then waits for every worker, because the workers use
        // measureBlocks, the mutex and the counter, which all live on this stack.
        measureBlocks(canvas);
        std::unique_lock<std::mutex> lock(guard);
        finished.wait(lock, [&] { return running == 0; });
    }
}

void CListPageLayout::MeasureRowRange(CPrintTextHeights& heights, int first, int last)
{
    for (int displayRow = first; displayRow < last; ++displayRow) {
        const int record = m_doc.RowInUseAt(displayRow);
        if (record < 0) {
            // An empty display row still gets a height, so row heights stay indexed by display
            // row.
            m_rowHeights[displayRow] = RowGeometry().EmptyRowHeight(m_settings.listPhotoSize);
            continue;
        }
        int height = RowGeometry().RowHeightOfText(MeasureTextHeight(heights, displayRow));
        if (m_settings.listPhotos) {
            // With photos, the row is at least as tall as its photos at the scale, however short
            // its text.
            height = std::max(height, MulDiv(PhotosAtFullSize(record).Height(), m_scale, 100));
        }
        m_rowHeights[displayRow] = height;
    }
}

int CListPageLayout::MeasureTextHeight(CPrintTextHeights& heights, int displayRow) const
{
    // The row is as tall as its tallest cell. Most cells' characters show that they are no taller
    // than another; only those that may be taller are laid out, the likely tallest first.
    struct Uncertain
    {
        CString text;
        int width;
        int atMost;
    };
    std::vector<Uncertain> uncertain;
    int height = m_fontHeight;
    for (int column = 0; column < static_cast<int>(m_columnWidths.size()); ++column) {
        if (m_columnWidths[column] <= 0) {
            continue;
        }
        CString text = m_doc.GetCellTextAt(column, displayRow, kOutputPrint);
        const int width = RowGeometry().TextWidth(m_columnWidths[column]);
        const CPrintTextHeights::Bounds bounds = heights.BoundsOf(text, width);
        height = std::max(height, bounds.atLeast);
        if (bounds.atMost < 0 || bounds.atMost > height) {
            // An unknown upper bound (-1) counts as INT_MAX, so that cell is laid out first.
            uncertain.push_back({std::move(text), width, bounds.atMost < 0 ? INT_MAX : bounds.atMost});
        }
    }
    std::sort(uncertain.begin(), uncertain.end(),
              [](const Uncertain& a, const Uncertain& b) { return a.atMost > b.atMost; });
    // The cells go from the largest possible height down: with a known height of 74 and cells
    // bounded by 111 and unknown, the unknown one is laid out first; if it gives 148, the 111 cell
    // is skipped.
    for (const Uncertain& cell : uncertain) {
        if (cell.atMost > height) {
            height = std::max(height, heights.LaidOut(cell.text, cell.width));
        }
    }
    return height;
}

CPrintRowGeometry::PhotoLines CListPageLayout::PhotosAtFullSize(int record) const
{
    const ProductRecord& row = m_doc.GetRow(record);
    CPrintRowGeometry::PhotoLines lines = RowGeometry().PhotosAtFullSize();
    // A slot whose printed size is not found keeps its place empty through Skip, so later photos
    // stay in their positions.
    for (int i = 0; i < std::min(row.photoCount, kMaxPhotosPerRow); ++i) {
        CSize printed;
        if (CPrintPhotoSize::OfSlot(m_doc, row.photos[i], m_settings.listPhotoSize, printed)) {
            lines.Place(printed);
        } else {
            lines.Skip();
        }
    }
    return lines;
}

void CListPageLayout::Paginate(const PrintArea& area)
{
    m_rowsPerPage.clear();
    // The rows share the printable height left after the headings and any shown header and footer.
    int available = area.printableHeight - HeadingHeight();
    if (m_settings.listHeader.shown) {
        available -= m_settings.margins[PrintSettings::kHeaderHeight];
    }
    if (m_settings.listFooter.shown) {
        available -= m_settings.margins[PrintSettings::kFooterHeight];
    }
    int height = 0;
    int count = 0;
    for (int rowHeight : m_rowHeights) {
        height += rowHeight;
        // Strict less-than, so a row that fills the page exactly moves on: with 1000 available and
        // rows of 400, 400 and 400, the pages hold 2 and 1.
        if (height < available) {
            ++count;
        } else if (count > 0) {
            m_rowsPerPage.push_back(count);
            count = 1;
            height = rowHeight;
        } else {
            // A row taller than the page gets a page of its own.
            m_rowsPerPage.push_back(1);
            height = 0;
        }
    }
    // The last page takes what remains; no rows give no pages.
    if (count > 0) {
        m_rowsPerPage.push_back(count);
    }
}
