/*
 * Draws a page's header and footer bands from their settings: whether each shows, its font,
 * alignment and text, which the document expands with the page number and page count. A band that
 * is not shown takes no height and is not drawn. Boxes are in logical units with y upwards, so the
 * header runs down from the top of the printable area and the footer sits on its bottom.
 */
#include "app/printing/PrintBands.h"

#include "list/HeaderFooterSettings.h"
#include "list/ZantobyDoc.h"
#include "platform/canvas/Canvas.h"

CPrintBands::CPrintBands(const CZantobyDoc& doc, const HeaderFooterSettings& header,
                         const HeaderFooterSettings& footer, int headerHeight, int footerHeight)
    : m_doc(doc), m_header(header), m_footer(footer), m_headerHeight(headerHeight),
      m_footerHeight(footerHeight)
{
}

int CPrintBands::HeaderHeight() const
{
    return m_header.shown ? m_headerHeight : 0;
}

int CPrintBands::FooterHeight() const
{
    return m_footer.shown ? m_footerHeight : 0;
}

CString CPrintBands::HeaderText(int page, int pageCount) const
{
    return m_doc.ExpandHeaderFooter(m_header.text, page, pageCount);
}

CString CPrintBands::FooterText(int page, int pageCount) const
{
    return m_doc.ExpandHeaderFooter(m_footer.text, page, pageCount);
}

void CPrintBands::Draw(Canvas& canvas, const PrintArea& area, int page, int pageCount) const
{
    if (m_header.shown) {
        // The header box spans from y 0 down to minus its height, at the top of the printable
        // area.
        DrawBand(canvas, m_header, CRect(0, 0, area.printableWidth, -m_headerHeight),
                 HeaderText(page, pageCount));
    }
    if (m_footer.shown) {
        // The footer box ends at the printable area's bottom: with printableHeight 2500 and a
        // footer height of 100 it runs from -2400 to -2500.
        DrawBand(canvas, m_footer,
                 CRect(0, m_footerHeight - area.printableHeight, area.printableWidth, -area.printableHeight),
                 FooterText(page, pageCount));
    }
}

void CPrintBands::DrawBand(Canvas& canvas, const HeaderFooterSettings& band, CRect box,
                           const CString& text) const
{
    LogFont font;
    font.faceName = band.fontName;
    // The size is scaled by 254/720, so a font size of 100 gives MulDiv(100, 254, 720) = 35
    // logical units.
    font.height = MulDiv(band.fontSize, 254, 720);
    font.weight = FW_NORMAL;
    canvas.SelectFont(font);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(RGB(0, 0, 0));
    // Any alignment other than Center or Right aligns left.
    const unsigned align = band.align == Alignment::Center  ? DT_CENTER
                           : band.align == Alignment::Right ? DT_RIGHT
                                                            : DT_LEFT;
    canvas.DrawText(text, box, DT_SINGLELINE | DT_NOPREFIX | align);
}
