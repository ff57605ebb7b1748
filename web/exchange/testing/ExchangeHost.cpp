#include "ExchangeHost.h"

int ExchangeHost::ShowMessageV(NumberedMessage message, unsigned flags, va_list args)
{
    // The box's text is kept before the test acts, as the user reads it first.
    const int answer = FakeListHost::ShowMessageV(message, flags, args);
    if (onMessage) {
        onMessage(message.Number());
    }
    return answer;
}
