/*
 * Serves the photo editor's requests from the running application. Most methods forward to the
 * application object, the wx bell or the temporary-folder helper. The list lookup walks the
 * document manager's open documents.
 */
#include "app/startup/ui/EditorHost.h"

#include "app/listwindow/ui/ListDocument.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "foundation/FileUtility.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"

#include <wx/utils.h>

// Returns the list inside the open list document whose current path equals path exactly. Returns
// null when there is no document manager yet or no document matches.
CZantobyDoc* CEditorHost::FindListDocument(const CString& path)
{
    wxDocManager* manager = wxGetApp().GetDocManager();
    if (manager == nullptr) {
        return nullptr;
    }
    // By the path the list goes by now: while a save gives it a new one, its window's document
    // still shows the old.
    for (wxDocument* document : manager->GetDocumentsVector()) {
        if (document->IsKindOf(wxCLASSINFO(CListDocument)) &&
            static_cast<CListDocument*>(document)->List().GetPathName() == path) {
            return &static_cast<CListDocument*>(document)->List();
        }
    }
    return nullptr;
}

void CEditorHost::ShowWarningMessage(WarningNumber id, const CString& first, const CString& second)
{
    // Both texts are passed on as plain strings through the feedback interface, with an OK button
    // only.
    wxGetApp().IListFeedback::ShowWarningMessage(id, MB_OK, first.GetString(), second.GetString());
}

void CEditorHost::Beep()
{
    wxBell();
}

CString CEditorHost::GetTempFolder()
{
    return ::GetTempFolder();
}

void CEditorHost::ReportErrorAt(const char* message, std::source_location where)
{
    wxGetApp().ReportErrorAt(message, where);
}

void CEditorHost::ShowErrorMessage(ErrorNumber id, const CString& argument)
{
    wxGetApp().IListFeedback::ShowErrorMessage(id, MB_OK, argument.GetString());
}

CString CEditorHost::GetVersionString()
{
    return wxGetApp().GetVersionString();
}
