#include "support/FakeEditorHost.h"

#include "list/ZantobyDoc.h"

#include <algorithm>

CZantobyDoc* FakeEditorHost::FindListDocument(const CString& path)
{
    auto found = std::find_if(lists.begin(), lists.end(),
                              [&path](const CZantobyDoc* list) { return list->GetPathName() == path; });
    return found != lists.end() ? *found : nullptr;
}

bool FakeEditorHost::HasMessage(NumberedMessage message) const
{
    return std::find(messages.begin(), messages.end(), message.Number()) != messages.end();
}
