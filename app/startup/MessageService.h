#pragma once

#include "app/settings/VersionInfo.h"
#include "platform/CString.h"
#include "res/messages/MessageNames.h"

#include <cstdarg>

// Shows the program's numbered messages in boxes captioned with the product, version and number.
class CMessageService
{
  public:
    explicit CMessageService(CVersionInfo version = CVersionInfo::Compiled()) : m_version(version) {}

    const CVersionInfo& GetVersion() const { return m_version; }

    // Each shows the text of a number of its own table with the placeholders filled from the
    // arguments, and returns the pressed button. Information boxes have the OK button only; the
    // others take the caller's buttons.
    int ShowInfoMessage(InformationNumber number, ...);
    int AskMessage(QuestionNumber number, unsigned buttons, ...);
    int ShowWarningMessage(WarningNumber number, unsigned buttons, ...);
    int ShowErrorMessage(ErrorNumber number, unsigned buttons, ...);
    int ShowMessageV(NumberedMessage message, unsigned buttons, va_list args);

  private:
    // "Zantoby v2.108.0 : MSG=20800"
    CString FormatCaption(int number) const;

    CVersionInfo m_version;
};
