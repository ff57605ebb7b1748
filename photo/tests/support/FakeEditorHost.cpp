#include "support/FakeEditorHost.h"

#include <algorithm>

CZantobyDoc* FakeEditorHost::FindListDocument(const CString& path)
{
    auto found = lists.find(path);
    return found != lists.end() ? found->second : nullptr;
}

bool FakeEditorHost::HasMessage(NumberedMessage message) const
{
    return std::find(messages.begin(), messages.end(), message.Number()) != messages.end();
}
