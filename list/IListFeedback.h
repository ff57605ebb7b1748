#pragma once

#include "foundation/ErrorReport.h"
#include "platform/CString.h"
#include "res/messages/MessageNames.h"

#include <cstdarg>

// The feedback a list gives while it works: numbered messages, the error report (IErrorReport),
// the beep, progress texts and the wait of long work. The application shows it; the document
// never touches a window itself.
class IListFeedback : public IErrorReport
{
  public:
    // Boxes of the numbered message tables, each taking a number of its own table. The arguments
    // fill the printf-style text of the message. Each returns the button pressed (IDOK,
    // IDCANCEL, IDYES, IDNO); information boxes have the OK button only.
    int ShowInfoMessage(InformationNumber id, unsigned flags, ...);
    int AskMessage(QuestionNumber id, unsigned buttons, ...);
    int ShowWarningMessage(WarningNumber id, unsigned flags, ...);
    int ShowErrorMessage(ErrorNumber id, unsigned flags, ...);
    virtual int ShowMessageV(NumberedMessage message, unsigned flags, va_list args) = 0;

    // The default beep that answers a refused or corrected input.
    virtual void Beep() = 0;

    // A text in the status bar while a long operation runs.
    virtual void SetProgressText(const CString& text) = 0;
    virtual void ClearProgressText() = 0;

    // Long work on the GUI thread: the wait cursor, and the events that wait meanwhile.
    virtual void SetWaitCursor(bool on) = 0;
    virtual void PumpMessages() = 0;
};
