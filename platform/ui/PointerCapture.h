#pragma once

class wxWindow;

// The pointer's capture by a window, as a user expects it: every
// pointer event goes to the window that holds the capture now, or to the window under the
// pointer when none does, however late the program handles the event. A window that closes
// ends the drag inside it.
class PointerCapture
{
  public:
    // Called once the toolkit has started.
    static void Install();
    // The window holding the pointer's capture in the closing window lets go and hears
    // wxEVT_MOUSE_CAPTURE_LOST, so that its drag ends with its timers, and no grab of the window
    // system outlives the windows it was made for.
    static void EndWithin(wxWindow& closing);
};
