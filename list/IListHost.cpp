/*
 * Decides whether a Web or backup folder may be used. The user is asked only about a folder that a
 * list brought and that was not chosen before.
 */
#include "list/IListHost.h"

#include "list/IListFeedback.h"
#include "platform/MessageBox.h"

bool IListHost::AcceptChosenFolder(FolderUse use, const CString& folder, bool broughtByList)
{
    const QuestionNumber question = use == FolderUse::Web ? kWebToReceivedFolder : kBackUpToReceivedFolder;
    if (broughtByList && !IsChosenFolder(use, folder) &&
        Feedback().AskMessage(question, MB_YESNO, folder.GetString()) != IDYES) {
        return false;
    }
    RememberChosenFolder(use, folder);
    return true;
}
