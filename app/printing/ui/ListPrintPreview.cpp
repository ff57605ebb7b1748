/*
 * Prints from the preview while a CPrintJobName made from the printout's title exists, then
 * presents the preview frame so that it takes the keyboard back.
 */
#include "app/printing/ui/ListPrintPreview.h"

#include "platform/ui/GtkGlue.h"
#include "platform/ui/PrintJobName.h"

bool CListPrintPreview::Print(bool interactive)
{
    const wxPrintout* printout = GetPrintoutForPrinting();
    const CPrintJobName name(printout != nullptr ? printout->GetTitle() : wxString());
    const bool printed = wxPrintPreview::Print(interactive);
    if (wxFrame* frame = GetFrame()) {
        GtkGlue::Present(*frame);
    }
    return printed;
}
