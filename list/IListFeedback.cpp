/*
 * Gives each kind of numbered message its own variadic entry point. All four gather their extra
 * arguments into a va_list and hand them to ShowMessageV, so an implementation formats and shows
 * every message in one place.
 */
#include "list/IListFeedback.h"

int IListFeedback::ShowInfoMessage(InformationNumber id, unsigned flags, ...)
{
    va_list args;
    va_start(args, flags);
    int result = ShowMessageV(id, flags, args);
    va_end(args);
    return result;
}

int IListFeedback::AskMessage(QuestionNumber id, unsigned buttons, ...)
{
    va_list args;
    va_start(args, buttons);
    int result = ShowMessageV(id, buttons, args);
    va_end(args);
    return result;
}

int IListFeedback::ShowWarningMessage(WarningNumber id, unsigned flags, ...)
{
    va_list args;
    va_start(args, flags);
    int result = ShowMessageV(id, flags, args);
    va_end(args);
    return result;
}

int IListFeedback::ShowErrorMessage(ErrorNumber id, unsigned flags, ...)
{
    va_list args;
    va_start(args, flags);
    int result = ShowMessageV(id, flags, args);
    va_end(args);
    return result;
}
