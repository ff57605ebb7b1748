// Compiled, never run, by the tests list_MessageKindRight and list_MessageKindWrong: a call names
// a message only by a number of the table its kind reads, so that no box comes up without text.
// The only file beside res/messages/MessageNames.h that writes a number: it shows the check that
// every name there relies on.
#include "list/IListFeedback.h"
#include "platform/MessageBox.h"

int AskAboutMissingPhoto(IListFeedback& feedback, const char* path)
{
#ifdef ZANTOBY_WRONG_KIND
    // 31502 is a warning that asks Yes or No: the question table lacks it.
    return feedback.AskMessage(31502, MB_YESNO, path);
#else
    return feedback.ShowWarningMessage(kPhotoUnreadable, MB_YESNO, path);
#endif
}
