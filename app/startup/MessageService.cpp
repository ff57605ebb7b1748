/*
 * Fills a numbered message's text from the caller's arguments and shows it in a box. The icon
 * follows the message's kind, and the caption carries the product, the version and the number.
 */
#include "app/startup/MessageService.h"

#include "platform/MessageBox.h"

namespace {

unsigned IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Question:
        return MB_ICONQUESTION;
    case MessageKind::Warning:
        return MB_ICONEXCLAMATION;
    case MessageKind::Error:
        return MB_ICONHAND;
    case MessageKind::Information:
        // Information leaves the switch and reaches the same return as any value not listed.
        break;
    }
    return MB_ICONINFORMATION;
}

} // namespace

int CMessageService::ShowMessageV(NumberedMessage message, unsigned buttons, va_list args)
{
    CString text;
    text.FormatV(message.Text(), args);
    if (message.Kind() == MessageKind::Information) {
        // Only the button bits are replaced; the caller's other flags stay.
        buttons = (buttons & ~MB_TYPEMASK) | MB_OK;
    }
    // The icon always follows the table, whatever icon the caller's flags carry.
    unsigned style = (buttons & ~MB_ICONMASK) | IconOf(message.Kind()) | MB_TASKMODAL | MB_TOPMOST;
    return ShowMessageBox(text, FormatCaption(message.Number()), style);
}

CString CMessageService::FormatCaption(int number) const
{
    CString caption;
    caption.Format("%s v%s : MSG=%d", kProductName, m_version.GetVersionString().GetString(), number);
    return caption;
}
