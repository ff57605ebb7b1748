#pragma once

#include <wx/modalhook.h>
#include <wx/string.h>

// While it lives, a print job started through the desktop's print dialog takes the name given
// (the list's), which the print queue shows; the toolkit would name the job after the program's
// id and number it.
class CPrintJobName : private wxModalDialogHook
{
  public:
    explicit CPrintJobName(const wxString& name);
    ~CPrintJobName() override;
    CPrintJobName(const CPrintJobName&) = delete;
    CPrintJobName& operator=(const CPrintJobName&) = delete;

  private:
    // The print dialog comes through the hook of modal dialogs with its print job already made
    // and not yet run.
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

    wxString m_name;
};
