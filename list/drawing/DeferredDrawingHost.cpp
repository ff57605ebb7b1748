#include "list/drawing/DeferredDrawingHost.h"

void CDeferredDrawingHost::ReportError(const char* message, const char* sourceFile, int line)
{
    m_reports.push_back({std::nullopt, message != nullptr, message != nullptr ? CString(message) : CString(),
                         sourceFile != nullptr ? CString(sourceFile) : CString(), line});
}

void CDeferredDrawingHost::ShowErrorMessage(ErrorNumber id, const CString& argument)
{
    m_reports.push_back({id, true, argument, CString(), 0});
}

void CDeferredDrawingHost::ReplayTo(IDrawingHost& host)
{
    for (const Report& report : m_reports) {
        if (report.box) {
            host.ShowErrorMessage(*report.box, report.message);
        } else {
            host.ReportError(report.hasMessage ? report.message.GetString() : nullptr,
                             report.sourceFile.GetString(), report.line);
        }
    }
    m_reports.clear();
}
