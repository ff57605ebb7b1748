#pragma once

#include "foundation/ErrorReport.h"
#include "platform/CString.h"
#include "res/messages/MessageNames.h"

// What the drawing data needs of the application: the error report, the numbered error box and
// the program's version for the file head. The list document's and the photo editor's hosts
// implement it; tests use a recording fake.
class IDrawingHost : public IErrorReport
{
  public:
    // The error box of that number with its one "%s" filled by argument.
    virtual void ShowErrorMessage(ErrorNumber id, const CString& argument) = 0;
    // "%d.%d%02d.%d" of the program's version.
    virtual CString GetVersionString() = 0;
};
