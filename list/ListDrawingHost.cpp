/*
 * Forwards the drawing code's error reports and version queries to the list's host and its
 * feedback service.
 */
#include "list/ListDrawingHost.h"

#include "list/IListFeedback.h"
#include "list/IListHost.h"

void CListDrawingHost::ReportErrorAt(const char* message, std::source_location where)
{
    m_host.Feedback().ReportErrorAt(message, where);
}

void CListDrawingHost::ShowErrorMessage(ErrorNumber id, const CString& argument)
{
    m_host.Feedback().ShowErrorMessage(id, 0, argument.GetString());
}

CString CListDrawingHost::GetVersionString()
{
    return m_host.GetVersionString();
}
