#include "list/IListHost.h"

#include "platform/MessageBox.h"

int IListHost::ShowInfoMessage(InformationNumber id, unsigned flags, ...)
{
    va_list args;
    va_start(args, flags);
    int result = ShowMessageV(id, flags, args);
    va_end(args);
    return result;
}

int IListHost::AskMessage(QuestionNumber id, unsigned buttons, ...)
{
    va_list args;
    va_start(args, buttons);
    int result = ShowMessageV(id, buttons, args);
    va_end(args);
    return result;
}

int IListHost::ShowWarningMessage(WarningNumber id, unsigned flags, ...)
{
    va_list args;
    va_start(args, flags);
    int result = ShowMessageV(id, flags, args);
    va_end(args);
    return result;
}

int IListHost::ShowErrorMessage(ErrorNumber id, unsigned flags, ...)
{
    va_list args;
    va_start(args, flags);
    int result = ShowMessageV(id, flags, args);
    va_end(args);
    return result;
}

int IListHost::RunCheckListDialog(InputCheckSwitches&)
{
    return IDCANCEL;
}

bool IListHost::AcceptChosenFolder(FolderUse use, const CString& folder, bool broughtByList)
{
    const QuestionNumber question = use == FolderUse::Web ? kWebToReceivedFolder : kBackUpToReceivedFolder;
    if (broughtByList && !IsChosenFolder(use, folder) &&
        AskMessage(question, MB_YESNO, folder.GetString()) != IDYES) {
        return false;
    }
    RememberChosenFolder(use, folder);
    return true;
}
