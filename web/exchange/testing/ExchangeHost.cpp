#include "ExchangeHost.h"

#include <algorithm>

int ExchangeHost::ShowMessageV(NumberedMessage message, unsigned flags, va_list args)
{
    texts.emplace_back(message.Number(), TextOfBox(message, args));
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
