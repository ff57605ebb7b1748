/*
 * Records each error report, error box and dialog run in the host's vectors, then runs onDialog
 * and gives the scripted answer.
 */
#include "FakeDrawingHost.h"

void FakeDrawingHost::ReportErrorAt(const char* message, std::source_location where)
{
    reports.push_back({message != nullptr ? message : "", where.file_name()});
}

void FakeDrawingHost::ShowErrorMessage(ErrorNumber id, const CString& argument)
{
    errorBoxes.emplace_back(id.Number(), argument.str());
}

bool FakeDrawingHost::Run(const char* kind)
{
    dialogsRun.emplace_back(kind);
    if (onDialog) {
        onDialog();
    }
    return answer;
}
