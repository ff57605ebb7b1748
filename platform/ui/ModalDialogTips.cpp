/*
 * A modal-dialog hook takes the tip away from the window under the pointer when a dialog opens,
 * and gives it back when that dialog closes. Enter adds one entry for each opening dialog, with or
 * without a window; Exit takes that entry out and restores its tip. Install registers the single
 * hook once, and it is never freed.
 */
#include "platform/ui/ModalDialogTips.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/tooltip.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

class TipHold : public wxModalDialogHook
{
  protected:
    int Enter(wxDialog* dialog) override
    {
        Held held{dialog, nullptr, wxString()};
        wxPoint pointer;
        // The walk stops before the top-level window, so a frame's or dialog's own tip is never
        // taken; with no window of the program under the pointer, the entry holds none.
        for (wxWindow* window = wxFindWindowAtPointer(pointer); window != nullptr && !window->IsTopLevel();
             window = window->GetParent()) {
            if (window->GetToolTip() != nullptr) {
                held.window = window;
                held.tip = window->GetToolTipText();
                window->UnsetToolTip();
                break;
            }
        }
        m_held.push_back(held);
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        // Searched from the innermost end; a dialog with no entry (opened before registering)
        // changes nothing.
        const auto found = std::find_if(m_held.rbegin(), m_held.rend(),
                                        [dialog](const Held& held) { return held.dialog == dialog; });
        if (found == m_held.rend()) {
            return;
        }
        const Held held = *found;
        // std::next(found).base() is the forward iterator of that same entry.
        m_held.erase(std::next(found).base());
        // A window that set itself another tip meanwhile keeps it.
        if (held.window && held.window->GetToolTip() == nullptr) {
            held.window->SetToolTip(held.tip);
        }
    }

  private:
    struct Held
    {
        wxDialog* dialog;
        // Weak, so a window destroyed while the dialog was open reads as null here.
        wxWeakRef<wxWindow> window;
        wxString tip;
    };
    // One entry a dialog open, innermost last.
    std::vector<Held> m_held;
};

} // namespace

void ModalDialogTips::Install()
{
    static TipHold* hook = nullptr;
    if (hook == nullptr) {
        hook = new TipHold();
        hook->Register();
    }
}
