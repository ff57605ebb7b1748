#pragma once

#include <wx/gdicmn.h>

#include <string>

class wxFont;
class wxListBox;
class wxMDIChildFrame;
class wxString;
class wxTopLevelWindow;
class wxWindow;

// The few GTK calls that wx does not offer: making a window resizable after creation, window
// groups, measuring a list box's lines and placing its cursor, the tip of an MDI window's tab.
class GtkGlue
{
  public:
    static void SetResizable(wxTopLevelWindow& window, bool resizable);
    static bool IsResizable(const wxTopLevelWindow& window);
    // Puts a top-level window in a window group of its own: the input grab of a modal dialog
    // holds only the windows of its group, so a modeless window opened over a modal dialog
    // then takes clicks and keys itself.
    static void SetOwnWindowGroup(wxTopLevelWindow& window);
    // Moves a top-level window there, shown or not. wx asks GTK to move a window only when the
    // place differs from the one wx holds for it: a new window's is the screen's corner, and a
    // window shown again is where wx asked before, where a window manager that placed it by its
    // own rule has not put it. A window that never asked is placed by the window manager's rule.
    static void MoveTopLevel(wxTopLevelWindow& window, const wxPoint& position);
    // Brings a shown top-level window to the front with the keyboard, as a window the user just
    // asked for: a window manager leaves the keyboard where it was for a window that opens a
    // while after the user's last input.
    static void Present(wxTopLevelWindow& window);
    // Brings a shown top-level window forward for a start of the program that the desktop gave
    // another process, with what the desktop gave it: under X11 the start's id, which dates the
    // request (a desktop that keeps windows from taking the focus by themselves lets it come)
    // and ends the desktop's launch feedback; under Wayland its activation token. Either may be
    // empty.
    static void PresentForLaunch(wxTopLevelWindow& window, const std::string& startupId,
                                 const std::string& activationToken);
    // Ends the desktop's launch feedback of a start that brings no window forward (X11).
    static void EndLaunchFeedback(const std::string& startupId);

    // Gives a top-level window that was never shown an allocation of its size. wx otherwise
    // realizes the window with one of 2 x 1 pixels before its first show under a window manager,
    // which GTK then lays the menu bar out in (a critical of GTK's), and which the window manager
    // places at the corner of the screen instead of where the window was moved to.
    static void AllocateBeforeFirstShow(wxTopLevelWindow& window);
    // Lays out at once what waits to be laid out in the window's top-level window, such as the
    // tab of a page just added to a notebook, so that drawing at once finds every part of it
    // with a size.
    static void LayOutPending(wxWindow& window);

    // Whether the window manager may give the top-level window the keyboard, by its own choice
    // (after another window closed) or by a click.
    static void SetTakesKeyboard(wxTopLevelWindow& window, bool takes);
    // The name by which another process of the program keeps a window of its own with the
    // top-level window (KeepWithOwner): "x11:" and its X window; empty where the windowing
    // system gives none to other programs (Wayland) or the window is not realized.
    static std::string OwnerHandle(wxTopLevelWindow& window);
    // Keeps the top-level window with the window that owner names, as the window manager keeps a
    // dialog with its window: above it, below the windows that it opens later, and one program
    // with it. Shown, it leaves the owner's dialogs that wait for an answer above it. False when
    // owner names no window here.
    static bool KeepWithOwner(wxTopLevelWindow& window, const std::string& owner);

    // The resolution GTK turns font points into pixels by (96 unless the desktop sets another).
    static double FontResolution();
    // The height of the font's characters in pixels (its em, a description's negative height):
    // wx gives the line height of a font sized in points as its pixel size, which is larger, and
    // the more so as a Japanese desktop's fonts reach high and low.
    static int CharacterHeight(const wxFont& font);

    // The smallest size GTK lays the window's widget out in (its minimum width and height),
    // whatever size it has now; a smaller one makes GTK complain and draw it wrong. GTK measures
    // a shown widget only: a hidden one gives 0 x 0.
    static wxSize GetMinimumSize(wxWindow& window);

    // Height in pixels of one line of the list box with its present font, spacing between
    // lines included; 0 when it cannot be measured.
    static int GetListLineHeight(wxListBox& list);
    // Selects a line of the list box as the keys would reach it: its keyboard cursor moves
    // there too (a selection alone leaves the arrows going on from the first line), and the
    // line scrolls into view.
    static void SetListCursor(wxListBox& list, int line);

    // The tip of the tab that an MDI child window has in its parent's bar (empty: none). A new
    // title makes a new tab label: the tip is set after the title.
    static void SetTabTip(wxMDIChildFrame& child, const wxString& tip);
};
