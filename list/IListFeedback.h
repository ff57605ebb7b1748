#pragma once

#include "foundation/ErrorReport.h"
#include "platform/CString.h"
#include "res/messages/MessageNames.h"
#include "res/messages/NumberedMessageCalls.h"

#include <cstdarg>

// The feedback a list gives while it works: numbered messages (CNumberedMessageCalls), the error
// report (IErrorReport), the beep, progress texts and the wait of long work. The application
// shows it; the document never touches a window itself.
class IListFeedback : public IErrorReport, public CNumberedMessageCalls<IListFeedback>
{
  public:
    // A box of the message's table (IDOK, IDCANCEL, IDYES or IDNO pressed); information boxes
    // have the OK button only.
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
