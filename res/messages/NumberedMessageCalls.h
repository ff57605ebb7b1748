#pragma once

#include "res/messages/MessageTables.h"

#include <cstdarg>

// The calls of the numbered messages, one for each table, given to a class that shows any message
// through ShowMessageV(NumberedMessage, unsigned flags, va_list): the list's feedback and the
// application's message service. Each takes a number of its own table only; the arguments fill the
// printf-style text of the message, and the result is the button pressed.
template <typename Shower> class CNumberedMessageCalls
{
  public:
    template <typename... Args> int ShowInfoMessage(InformationNumber id, unsigned flags, Args... args)
    {
        return Show(id, flags, args...);
    }
    template <typename... Args> int AskMessage(QuestionNumber id, unsigned buttons, Args... args)
    {
        return Show(id, buttons, args...);
    }
    template <typename... Args> int ShowWarningMessage(WarningNumber id, unsigned flags, Args... args)
    {
        return Show(id, flags, args...);
    }
    template <typename... Args> int ShowErrorMessage(ErrorNumber id, unsigned flags, Args... args)
    {
        return Show(id, flags, args...);
    }

  private:
    int Show(NumberedMessage message, unsigned flags, ...)
    {
        va_list args;
        va_start(args, flags);
        const int result = static_cast<Shower&>(*this).ShowMessageV(message, flags, args);
        va_end(args);
        return result;
    }
};
