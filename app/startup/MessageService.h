#pragma once

#include "app/settings/VersionInfo.h"
#include "platform/CString.h"
#include "res/messages/MessageNames.h"
#include "res/messages/NumberedMessageCalls.h"

#include <cstdarg>

// Shows the program's numbered messages in boxes captioned with the product, version and number.
class CMessageService : public CNumberedMessageCalls<CMessageService>
{
  public:
    explicit CMessageService(CVersionInfo version = CVersionInfo::Compiled()) : m_version(version) {}

    const CVersionInfo& GetVersion() const { return m_version; }

    // Shows the text of the message with the placeholders filled from the arguments, and returns
    // the pressed button. Information boxes have the OK button only; the others take the caller's
    // buttons.
    int ShowMessageV(NumberedMessage message, unsigned buttons, va_list args);

  private:
    // "Zantoby v2.108.0 : MSG=20800"
    CString FormatCaption(int number) const;

    CVersionInfo m_version;
};
