#pragma once

#include "list/ColumnKinds.h"
#include "platform/CString.h"

#include <wx/window.h>

// The sample of a printed header or footer in the page setup: the expanded text on a white sheet
// edge with a grey shadow, aligned as chosen, in the chosen face.
class CBandPreview : public wxWindow
{
  public:
    CBandPreview(wxWindow* parent, int id, const wxPoint& position, const wxSize& size);

    // The text already expanded. A band that is not printed shows an empty sheet.
    void SetSample(const CString& text, Alignment alignment, const CString& face, bool shown);

  private:
    void OnPaint(wxPaintEvent& event);

    CString m_text;
    Alignment m_alignment = Alignment::Center;
    CString m_face;
    bool m_shown = true;
};
