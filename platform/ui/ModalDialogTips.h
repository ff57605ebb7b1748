#pragma once

// While a modal dialog or message box is open, the window the pointer rested on when it opened
// (the control that opened it, as a rule) offers no tip. The toolkit goes on showing the tips of
// the windows behind a dialog, above every window, and the tip of the control just clicked would
// come up over the dialog or question it opened at the pointer's smallest move. The tip is back
// once the dialog has closed. Once installed it stays for the whole run.
class ModalDialogTips
{
  public:
    static void Install();
};
