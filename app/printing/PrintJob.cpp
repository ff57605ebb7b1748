/*
 * Runs a print job of the document in one of two forms: a list paged as a table, or single sheets
 * of chosen display rows. Each form has its own layout and printer built on the document's print
 * settings. Begin must come before PrintPage. It sets the printable area from the paper and
 * margins, has the form's layout measure the pages, and records the paper and resolution so that
 * IsLaidOutFor can tell when a new layout is not needed. PrintPage draws one page inside a saved
 * device state, sharing one text layout cache across pages.
 */
#include "app/printing/PrintJob.h"

#include "app/printing/PrintGuard.h"
#include "app/printing/PrintRows.h"
#include "list/ZantobyDoc.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>

CPrintJob::CPrintJob(CZantobyDoc& doc, Form form)
    : m_doc(doc), m_form(form), m_listLayout(doc, doc.Settings().Print()),
      m_listPrinter(doc, doc.Settings().Print(), m_listLayout), m_sheetLayout(doc, doc.Settings().Print()),
      m_sheetPrinter(doc, doc.Settings().Print(), m_sheetLayout)
{
}

void CPrintJob::SetSheetRows(std::vector<int> displayRows)
{
    // Sorting and then dropping adjacent duplicates leaves each display row once, in ascending
    // order: {5, 2, 5} becomes {2, 5}.
    std::sort(displayRows.begin(), displayRows.end());
    displayRows.erase(std::unique(displayRows.begin(), displayRows.end()), displayRows.end());
    m_sheetRows = std::move(displayRows);
}

std::vector<int> CPrintJob::SheetRows() const
{
    if (!m_sheetRows.empty()) {
        return m_sheetRows;
    }
    // With no rows chosen, every display row is a candidate; a negative count gives none.
    std::vector<int> all(std::max(0, m_doc.Display().Count()));
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        all[i] = i;
    }
    return all;
}

bool CPrintJob::CheckRowsToPrint() const
{
    bool any = false;
    if (m_form == Form::List) {
        any = CPrintRows::CountListRows(m_doc) > 0;
    } else {
        const std::vector<int> rows = SheetRows();
        // A sheet counts only for a display row whose RowInUseAt is not negative.
        any = std::any_of(rows.begin(), rows.end(), [&](int row) { return m_doc.RowInUseAt(row) >= 0; });
    }
    if (!any) {
        // The warning is shown here, so callers act only on the result.
        m_doc.Feedback().ShowWarningMessage(kNothingToPrint, 0);
    }
    return any;
}

bool CPrintJob::HasSubNames() const
{
    // Only the columns this form prints make room for sub-names.
    const PrintSettings& settings = m_doc.Settings().Print();
    for (int column = 0; column < m_doc.Columns().Count(); ++column) {
        const ColumnRecord record = m_doc.Columns().Get(column);
        const int entry = settings.ColumnEntryOf(record.slot, m_form == Form::List ? PrintSettings::kListWidth
                                                                                   : PrintSettings::kOnSheet);
        // An entry of 0 leaves the column out of this form, so its sub-name needs no room.
        if (entry != 0 && !record.subName.IsEmpty()) {
            return true;
        }
    }
    return false;
}

int CPrintJob::Begin(Canvas& canvas, const Paper& paper)
{
    const PrintSettings& settings = m_doc.Settings().Print();
    const auto& margins = settings.margins;
    canvas.SetMapMode(MM_LOMETRIC);
    // The origin sits at the left and top margins; y is negative because MM_LOMETRIC counts
    // upwards.
    m_area.origin = CPoint(margins[PrintSettings::kLeftMargin], -margins[PrintSettings::kTopMargin]);
    m_area.pageWidth = paper.width;
    m_area.pageHeight = paper.height;
    // For example, paper 2100 wide with margins of 200 on each side leaves 1700 printable.
    m_area.printableWidth =
        paper.width - margins[PrintSettings::kLeftMargin] - margins[PrintSettings::kRightMargin];
    m_area.printableHeight =
        paper.height - margins[PrintSettings::kTopMargin] - margins[PrintSettings::kBottomMargin];
    m_area.subNames = HasSubNames();
    // A throw from the layout is reported and the job goes on with whatever layout there is; it is
    // still marked as laid out below.
    CPrintGuard::Run(m_doc.Feedback(), [&] {
        if (m_form == Form::List) {
            m_listLayout.Prepare(canvas, m_area);
            // The scale that fits the table to the page is the list's until it is fitted again.
            if (settings.fitToWidth) {
                PrintSettings fitted = settings;
                fitted.listScale = m_listLayout.Scale();
                m_doc.Settings().SetPrint(fitted);
            }
        } else {
            m_sheetLayout.Prepare(canvas, m_area, SheetRows());
        }
    });
    // Kept so that IsLaidOutFor can spare a second Begin for the same paper and resolution.
    m_laidOut = true;
    m_laidOutPaper = paper;
    m_laidOutResolution = canvas.GetResolution();
    return GetPageCount();
}

bool CPrintJob::IsLaidOutFor(const Paper& paper, double resolution) const
{
    // The resolution is compared exactly against the double the canvas reported at Begin.
    return m_laidOut && m_laidOutPaper.width == paper.width && m_laidOutPaper.height == paper.height &&
           m_laidOutResolution == resolution;
}

int CPrintJob::GetPageCount() const
{
    return m_form == Form::List ? m_listLayout.PageCount() : static_cast<int>(m_sheetLayout.Pages().size());
}

const CPrintBands& CPrintJob::Bands() const
{
    return m_form == Form::List ? m_listPrinter.Bands() : m_sheetPrinter.Bands();
}

void CPrintJob::PrintPage(Canvas& canvas, int page) const
{
    // The saved state is restored at the end, so the mapping, viewport and clip set here do not
    // carry over to the caller.
    const int saved = canvas.SaveDC();
    canvas.UseLayoutCache(&m_drawnTexts);
    canvas.SetMapMode(MM_LOMETRIC);
    // The area's origin in device units becomes the viewport origin, so the printers draw from 0,0
    // at the printable area's top left.
    const CPoint origin = canvas.LPtoDP(m_area.origin);
    canvas.SetViewportOrg(origin.x, origin.y);
    // Rules on the edge of the area stay whole.
    canvas.IntersectClipRect(CRect(-15, 15, m_area.printableWidth + 15, -m_area.printableHeight - 15));
    if (m_form == Form::List) {
        m_listPrinter.PrintPage(canvas, m_area, page);
    } else {
        m_sheetPrinter.PrintPage(canvas, m_area, page);
    }
    canvas.RestoreDC(saved);
    // The cache is detached after the restore, so the canvas does not keep the job's cache past
    // this page.
    canvas.UseLayoutCache(nullptr);
}
