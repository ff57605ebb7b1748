/*
 * Runs a wxPrintout the way a print system does, but onto a PDF: the printout gets a graphics DC
 * over the PDF's cairo context and the sheet's metrics, prepares itself, reports its page range,
 * and each page is drawn onto its own PDF page. PreviewOf reaches a preview window's preview
 * through its control bar child.
 */
#include "app/testing/ui/PrintoutPdf.h"

#include "platform/canvas/PdfDocument.h"

// wx's settings first: its graphics DC exists only where they say so.
#include <wx/print.h>

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cairo.h>

int PrintPrintoutToPdf(wxPrintout& printout, const CString& path, int width, int height, int originShift)
{
    PdfDocument pdf;
    if (!pdf.Create(path, width, height)) {
        return -1;
    }
    // The graphics DC wraps the PDF's cairo context, so whatever the printout draws lands in the
    // file.
    wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pdf.Context()));
    printout.SetDC(&dc);
    printout.SetPPIPrinter(PdfDocument::kDotsPerInch, PdfDocument::kDotsPerInch);
    printout.SetPageSizePixels(pdf.PageSize().cx, pdf.PageSize().cy);
    printout.SetPaperRectPixels(wxRect(0, 0, pdf.PageSize().cx, pdf.PageSize().cy));
    printout.OnPreparePrinting();
    int minPage = 0;
    int maxPage = 0;
    int from = 0;
    int to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    int printed = 0;
    // Printing stops at the first page HasPage refuses: from 1 to 3 with all three drawn gives 3.
    for (int page = from; page <= to && printout.HasPage(page); ++page, ++printed) {
        // The first page goes on the page the PDF already has; each later one starts a new PDF
        // page.
        if (page > from) {
            pdf.NextPage();
        }
        // Save and restore keep originShift from adding up: without them the third page would be
        // moved three times.
        cairo_save(pdf.Context());
        cairo_translate(pdf.Context(), originShift, 0);
        const bool drawn = printout.OnPrintPage(page);
        cairo_restore(pdf.Context());
        // A page that fails gives -1, yet the DC is still detached and the file closed below.
        if (!drawn) {
            printed = -1;
            break;
        }
    }
    // The printout keeps the DC's pointer, so it is cleared before the DC on the stack goes away.
    printout.SetDC(nullptr);
    // A failed Close turns even a full run into -1.
    return pdf.Close() ? printed : -1;
}

wxPrintPreviewBase* PreviewOf(wxPreviewFrame& frame)
{
    for (wxWindow* child : frame.GetChildren()) {
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) {
            return bar->GetPrintPreview();
        }
    }
    return nullptr;
}
