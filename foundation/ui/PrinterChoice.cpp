/*
 * Moves a printer choice between wxPrintData and the program's paper numbers and orientation codes
 * (1 portrait, 2 landscape). Names are checked against the print system's printer list, and papers
 * are matched between the two numberings by size.
 */
#include "foundation/ui/PrinterChoice.h"

#include "foundation/PaperCodes.h"
#include "foundation/PrinterList.h"
#include "platform/Cp932.h"
#include "platform/PrintSpooler.h"
#include "platform/ui/WxText.h"

#include <wx/cmndata.h>
#include <wx/paper.h>

bool CPrinterChoice::SelectPrinterByName(wxPrintData& data, const CString& name, int paper, int orientation)
{
    CPrinterList printers;
    printers.EnumPrinters();
    CString chosen = name;
    if (chosen.IsEmpty() || printers.FindPrinter(chosen) < 0) {
        // The spooler's default printer comes in UTF-8 and is converted to CP932; it too must be
        // in the list.
        chosen = Cp932::FromUtf8(PrintSpooler::Current().GetDefaultPrinter());
        if (chosen.IsEmpty() || printers.FindPrinter(chosen) < 0) {
            return false;
        }
    }
    data.SetPrinterName(ToWx(chosen));
    SetPaper(data, paper, orientation);
    return true;
}

void CPrinterChoice::SetPaper(wxPrintData& data, int paper, int orientation)
{
    // wx numbers its papers its own way; the size links them.
    const CSize size = CPaperCodes::GetSize(paper);
    // A paper number with no known size leaves the paper as it is.
    if (size != CSize()) {
        const wxPaperSize id = wxThePrintPaperDatabase != nullptr
                                   ? wxThePrintPaperDatabase->GetSize(wxSize(size.cx, size.cy))
                                   : wxPAPER_NONE;
        data.SetPaperId(id);
        if (id == wxPAPER_NONE) {
            // Sizes come in tenths of a millimetre and SetPaperSize takes millimetres: 2100 by
            // 2970 becomes 210 by 297.
            data.SetPaperSize(wxSize(size.cx / 10, size.cy / 10));
        }
    }
    if (orientation == 1 || orientation == 2) {
        data.SetOrientation(orientation == 1 ? wxPORTRAIT : wxLANDSCAPE);
    }
}

void CPrinterChoice::GetChoice(const wxPrintData& data, CString& name, int& paper, int& orientation)
{
    name = FromWx(data.GetPrinterName());
    wxSize size = data.GetPaperSize(); // millimetres
    if (wxThePrintPaperDatabase != nullptr && data.GetPaperId() != wxPAPER_NONE) {
        if (const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())) {
            size = type->GetSize() / 10; // from tenths of a millimetre
        }
    }
    // A paper of 210 by 297 mm is passed as 21000 by 29700.
    paper = CPaperCodes::FromMedia(CString(), size.x * 100, size.y * 100);
    // Anything not landscape reads back as 1.
    orientation = data.GetOrientation() == wxLANDSCAPE ? 2 : 1;
}

bool CPrinterChoice::IsSystemPrinter(const wxPrintData& data)
{
    CPrinterList printers;
    printers.EnumPrinters();
    return printers.FindPrinter(FromWx(data.GetPrinterName())) >= 0;
}
