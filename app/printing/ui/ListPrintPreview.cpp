#include "app/printing/ui/ListPrintPreview.h"

#include "platform/ui/GtkGlue.h"

bool CListPrintPreview::Print(bool interactive)
{
    const bool printed = wxPrintPreview::Print(interactive);
    if (wxFrame* frame = GetFrame()) {
        GtkGlue::Present(*frame);
    }
    return printed;
}
