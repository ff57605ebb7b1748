// Compiled, never run, by the tests list_MessageKindRight and list_MessageKindWrong: a call names
// a message only by a number of the table its kind reads, so that no box comes up without text.
#include "list/IListHost.h"
#include "platform/MessageBox.h"

constexpr WarningNumber kPhotoMissing{31502};

int AskAboutMissingPhoto(IListHost& host, bool named, const char* path)
{
#ifdef ZANTOBY_WRONG_KIND
    // 31502 is a warning that asks Yes or No: the question table lacks it.
    return host.AskMessage(31502, MB_YESNO, path);
#else
    const WarningNumber warning = named ? kPhotoMissing : WarningNumber{31502};
    return host.ShowWarningMessage(warning, MB_YESNO, path);
#endif
}
