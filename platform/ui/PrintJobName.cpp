/*
 * A modal-dialog hook, registered for the object's whole lifetime, names the print job of a GTK
 * print dialog as that dialog opens.
 */
#include "platform/ui/PrintJobName.h"

#include <wx/gtk/print.h>

#include <gtk/gtk.h>

CPrintJobName::CPrintJobName(const wxString& name) : m_name(name)
{
    Register();
}

CPrintJobName::~CPrintJobName()
{
    Unregister();
}

int CPrintJobName::Enter(wxDialog* dialog)
{
    // Any other dialog, or print data without GTK native data, passes through unchanged.
    auto* print = dynamic_cast<wxGtkPrintDialog*>(dialog);
    auto* native =
        print != nullptr
            ? dynamic_cast<wxGtkPrintNativeData*>(print->GetPrintDialogData().GetPrintData().GetNativeData())
            : nullptr;
    // An empty name keeps the toolkit's own job name.
    if (native != nullptr && native->GetPrintJob() != nullptr && !m_name.empty()) {
        gtk_print_operation_set_job_name(native->GetPrintJob(), m_name.utf8_str());
    }
    return wxID_NONE;
}
