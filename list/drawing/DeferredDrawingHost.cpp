/*
 * Records each report in the order it arrives and later hands it on to another host. Numbered
 * error boxes go to ShowErrorMessage and all other reports to ReportErrorAt.
 */
#include "list/drawing/DeferredDrawingHost.h"

void CDeferredDrawingHost::ReportErrorAt(const char* message, std::source_location where)
{
    // hasMessage keeps a null message apart from an empty one, so the replay can pass null again.
    m_reports.push_back(
        {std::nullopt, message != nullptr, message != nullptr ? CString(message) : CString(), where});
}

void CDeferredDrawingHost::ShowErrorMessage(ErrorNumber id, const CString& argument)
{
    m_reports.push_back({id, true, argument, {}});
}

void CDeferredDrawingHost::ReplayTo(IDrawingHost& host)
{
    for (const Report& report : m_reports) {
        if (report.box) {
            host.ShowErrorMessage(*report.box, report.message);
        } else {
            host.ReportErrorAt(report.hasMessage ? report.message.GetString() : nullptr, report.where);
        }
    }
    // The reports are forgotten after the replay, so a second replay shows none of them again.
    m_reports.clear();
}
