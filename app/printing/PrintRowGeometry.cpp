/*
 * Moves a row's photo cursor along its line and, at each full line, adds that line to the block's
 * height and starts the next line.
 */
#include "app/printing/PrintRowGeometry.h"

#include <algorithm>

void CPrintRowGeometry::PhotoLines::Place(CSize printed)
{
    m_x += printed.cx + m_gap;
    m_widest = std::max(m_widest, m_x);
    m_placed = true;
    m_tallest = std::max(m_tallest, printed.cy);
    EndPosition();
}

void CPrintRowGeometry::PhotoLines::EndPosition()
{
    ++m_position;
    if (m_position % m_perLine != 0) {
        return;
    }
    m_block = m_firstLine ? m_tallest : m_block + m_gap + m_tallest;
    m_firstLine = false;
    m_x = m_gap;
    m_y += m_tallest + m_gap;
    m_tallest = 0;
}
