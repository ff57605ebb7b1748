/*
 * Lays out the current row's photos left to right as a strip and answers hit tests and scroll
 * positions from that layout. Rebuild clears and refills m_items and m_extent, and HitTest and
 * ScrollLeftFor read whatever the last Rebuild left. Schedule, Tick and Cancel share m_pending and
 * m_countdown and delay a rebuild until edits stop arriving.
 */
#include "app/listwindow/PhotoStrip.h"

#include "list/ZantobyDoc.h"

#include <algorithm>

void CPhotoStrip::Clear()
{
    m_items.clear();
    m_extent = CSize(0, 0);
}

void CPhotoStrip::Rebuild(const CZantobyDoc& doc, int clientHeight)
{
    Clear();
    const int line = doc.Cursor().CurrentRow();
    // No client height, no current line, or a line past the display leaves the strip empty with a
    // (0, 0) extent.
    if (clientHeight <= 0 || line < 0 || line >= kMaxDisplayRows || line >= doc.Display().Count()) {
        return;
    }
    const int row = doc.Display().RowAt(line);
    // The new-row line maps to no row, so its strip stays empty too.
    if (row < 0 || row >= kMaxRows) {
        return;
    }
    const ProductRecord& record = doc.GetRow(row);
    int x = kGap;
    int tallest = 0;
    // Every photo entry gets an item, even one whose slot is out of range, so positions in the
    // strip match positions in the row.
    for (int k = 0; k < record.photoCount && k < kMaxPhotosPerRow; ++k) {
        const int slot = record.photos[k];
        auto item = std::make_unique<CPhotoStripItem>();
        if (slot >= 0 && slot < kMaxPhotos) {
            item->caption = doc.GetPhoto(slot).name;
            if (item->LoadJpeg(doc.Photos().GetMiddlePhotoPath(slot))) {
                item->photoIndex = slot;
            }
        }
        // photoIndex is set only when the JPEG loaded. Other photos take a square of the standard
        // size, for example 200 wide with the items 208 apart.
        if (item->photoIndex >= 0) {
            item->width = item->Width();
            item->height = item->Height();
        } else {
            item->width = doc.Settings().PhotoSizes().standardSize;
            item->height = doc.Settings().PhotoSizes().standardSize;
        }
        item->x = x;
        x += item->width + kGap;
        tallest = std::max(tallest, item->height);
        m_items.push_back(std::move(item));
    }
    // The width includes the gap after the last item, and the height adds caption space to the
    // tallest photo. A row without photos gives (kGap, kCaptionSpace).
    m_extent = CSize(x, tallest + kCaptionSpace);
}

int CPhotoStrip::HitTest(int viewX) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        const CPhotoStripItem& item = *m_items[i];
        // Ranges are half-open, so a point in a gap or at an item's right edge hits nothing.
        if (item.x <= viewX && viewX < item.x + item.width) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CPhotoStrip::ScrollLeftFor(int index, const CRect& visible) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size())) {
        return visible.left;
    }
    const CPhotoStripItem& item = *m_items[index];
    // A view too narrow for the photo and its gap keeps its scroll position.
    if (visible.Width() < item.width + kGap) {
        return visible.left;
    }
    if (item.x < visible.left) {
        // Puts the item kScrollMargin from the view's left edge, never scrolling before 0.
        return std::max(item.x - kScrollMargin, 0);
    }
    if (item.x + item.width > visible.right) {
        // Brings the item's right edge plus the margin into view, but not past the strip's end.
        // Example: an item at 216, 200 wide, with margin 24 needs 440 - 300 = 140 in a view 300
        // wide.
        const int right = std::min(item.x + item.width + kScrollMargin, static_cast<int>(m_extent.cx));
        return std::max(right - visible.Width(), 0);
    }
    return visible.left;
}

bool CPhotoStrip::Schedule(int ticks)
{
    // True only when nothing was pending, which is when the caller needs to start its timer.
    // Scheduling again just restarts the countdown.
    const bool start = !m_pending;
    m_pending = true;
    m_countdown = ticks;
    return start;
}

bool CPhotoStrip::Tick()
{
    if (!m_pending) {
        return false;
    }
    // Schedule(n) fires on the (n + 1)th Tick; a fire clears m_pending, so it fires once.
    if (m_countdown <= 0) {
        m_pending = false;
        return true;
    }
    --m_countdown;
    return false;
}

void CPhotoStrip::Cancel()
{
    // Clears both fields so the next Schedule reports a fresh start.
    m_pending = false;
    m_countdown = 0;
}
