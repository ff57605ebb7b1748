#pragma once

#include "photo/IPhotoEditorHost.h"

// The photo editor's services from the running application: the open lists, its message
// tables, the error report and the private temporary folder.
class CEditorHost : public IPhotoEditorHost
{
  public:
    CZantobyDoc* FindListDocument(const CString& path) override;
    void ShowWarningMessage(WarningNumber id, const CString& first, const CString& second) override;
    void Beep() override;
    CString GetTempFolder() override;
    void ReportErrorAt(const char* message, std::source_location where) override;
    void ShowErrorMessage(ErrorNumber id, const CString& argument) override;
    CString GetVersionString() override;
};
