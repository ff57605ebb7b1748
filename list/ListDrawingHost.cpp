#include "list/ListDrawingHost.h"

#include "list/IListFeedback.h"
#include "list/IListHost.h"

void CListDrawingHost::ReportError(const char* message, const char* sourceFile, int line)
{
    m_host.Feedback().ReportError(message, sourceFile, line);
}

void CListDrawingHost::ShowErrorMessage(ErrorNumber id, const CString& argument)
{
    m_host.Feedback().ShowErrorMessage(id, 0, argument.GetString());
}

CString CListDrawingHost::GetVersionString()
{
    return m_host.GetVersionString();
}
