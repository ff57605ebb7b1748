/*
 * Adapts a list's CPrintJob to wxPrintout. OnPreparePrinting lays the job out, or reuses a layout
 * that another printout sharing the same job already made, and keeps the page count. HasPage and
 * GetPageInfo answer from that count, and OnPrintPage draws one page. Both go through
 * DrawOnDevice, which measures the device's paper and either draws straight onto a printer's
 * context or records a preview page before painting it onto the bitmap.
 */
#include "app/printing/ui/ListPrintout.h"

#include "list/ZantobyDoc.h"
#include "platform/canvas/PdfDocument.h"
#include "platform/ui/DcCanvas.h"
#include "platform/ui/WxText.h"

#include <wx/dc.h>

#include <cmath>

CListPrintout::CListPrintout(CZantobyDoc& doc, CPrintJob::Form form, const std::vector<int>& sheetRows)
    : wxPrintout(ToWx(doc.GetTitle())), m_job(std::make_shared<CPrintJob>(doc, form))
{
    m_job->SetSheetRows(sheetRows);
}

CListPrintout::CListPrintout(CZantobyDoc& doc, std::shared_ptr<CPrintJob> job)
    : wxPrintout(ToWx(doc.GetTitle())), m_job(std::move(job))
{
}

bool CListPrintout::DrawOnDevice(const std::function<void(Canvas&, const CPrintJob::Paper&)>& draw, bool show)
{
    wxDC* dc = GetDC();
    if (dc == nullptr) {
        return false;
    }
    int pageWidth = 0;
    int pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    int ppiX = 0;
    int ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    // A context the canvas cannot draw on, or a zero page width or resolution, draws nothing and
    // fails; these checks also keep the divisions below from dividing by zero.
    if (!DcCanvas::CanDraw(*dc) || pageWidth <= 0 || ppiX <= 0) {
        return false;
    }
    CPrintJob::Paper paper;
    const wxRect sheet = GetPaperRectPixels();
    // Pixels divided by dots per inch give inches, and inches times 254 give tenths of a
    // millimetre: a 4961-pixel sheet at 600 dpi gives 4961 × 254 / 600 = 2100.1, so 2100.
    paper.width = static_cast<int>(std::lround(sheet.width * 254.0 / ppiX));
    paper.height = static_cast<int>(std::lround(sheet.height * 254.0 / ppiX));
    // A printer's context is drawn on directly at the printer's own resolution.
    if (!IsPreview()) {
        DcCanvas canvas(*dc, sheet.width, sheet.height);
        canvas.Dc().SetResolution(ppiX);
        draw(canvas.Dc(), paper);
        return true;
    }
    // The preview's bitmap is the page at a smaller scale than the printer's.
    const double dotsPerInch = ppiX * static_cast<double>(dc->GetSize().x) / pageWidth;
    // The pages are laid out as at a printer's resolution, where text measures as it prints.
    const double resolution = show ? dotsPerInch : PdfDocument::kDotsPerInch;
    // For the scale above, a 4961-pixel page at 600 dpi shown in an 827-pixel bitmap gives 600 ×
    // 827 / 4961 ≈ 100 dots per inch.
    RecordedPage page;
    page.Dc().SetResolution(resolution);
    draw(page.Dc(), paper);
    // A layout-only call (show false) succeeds without painting the recording.
    return !show || page.PaintOn(*dc);
}

void CListPrintout::OnPreparePrinting()
{
    DrawOnDevice(
        [this](Canvas& canvas, const CPrintJob::Paper& paper) {
            // A shared job already laid out for this paper and resolution keeps its pages;
            // otherwise Begin lays it out and returns the count.
            m_pages = m_job->IsLaidOutFor(paper, canvas.GetResolution()) ? m_job->GetPageCount()
                                                                         : m_job->Begin(canvas, paper);
        },
        false);
}

bool CListPrintout::HasPage(int page)
{
    // With zero pages no page exists, although GetPageInfo still reports a range of one.
    return page >= 1 && page <= m_pages;
}

void CListPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    // The framework refuses a job without pages; an empty one prints a blank page instead.
    *minPage = 1;
    *maxPage = std::max(1, m_pages);
    *pageFrom = 1;
    *pageTo = *maxPage;
}

bool CListPrintout::OnPrintPage(int page)
{
    return DrawOnDevice(
        [this, page](Canvas& canvas, const CPrintJob::Paper&) { m_job->PrintPage(canvas, page); }, true);
}
