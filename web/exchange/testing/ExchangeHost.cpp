#include "ExchangeHost.h"

#include <algorithm>

int ExchangeHost::ShowMessageV(NumberedMessage message, unsigned flags, va_list args)
{
    CString text;
    va_list copy;
    va_copy(copy, args);
    text.FormatV(message.Text(), copy);
    va_end(copy);
    texts.emplace_back(message.Number(), text);
    if (onMessage) {
        onMessage(message.Number());
    }
    return FakeListHost::ShowMessageV(message, flags, args);
}

CString ExchangeHost::TextOf(NumberedMessage message) const
{
    const int id = message.Number();
    auto found =
        std::find_if(texts.begin(), texts.end(), [id](const auto& entry) { return entry.first == id; });
    return found != texts.end() ? found->second : CString();
}

int ExchangeHost::CountOf(NumberedMessage message) const
{
    const int id = message.Number();
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [id](const auto& entry) { return entry.first == id; }));
}
