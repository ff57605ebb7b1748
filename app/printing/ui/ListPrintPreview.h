#pragma once

#include <wx/print.h>

// The framework's preview of a list's pages, whose window takes the keyboard back once its print
// dialog has closed: the window manager gives it to the list's window, which the preview keeps
// from input, and nothing would take Esc.
class CListPrintPreview : public wxPrintPreview
{
  public:
    using wxPrintPreview::wxPrintPreview;

    bool Print(bool interactive) override;
};
