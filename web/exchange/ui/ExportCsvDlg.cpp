/*
 * Save dialog for exporting the list as CSV. It loads the stored export settings from the profile
 * and asks for a path until CCsvExporter::ConfirmPath accepts it. It then writes the file and
 * saves the folder and settings back to the profile. The options panel is built over m_settings,
 * so the choices it takes reach the exporter.
 */
#include "web/exchange/ui/ExportCsvDlg.h"

#include "foundation/PathName.h"
#include "foundation/ui/SystemServices.h"
#include "list/IListFeedback.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"
#include "platform/ShowCommands.h"
#include "platform/ui/WxText.h"
#include "web/exchange/CsvExporter.h"
#include "web/exchange/ICsvProfile.h"
#include "web/exchange/ui/ExportCsvOptions.h"

#include <wx/utils.h>

#include <exception>

namespace {

constexpr const char* kHelpTopic = "ExportCsvDlg";

} // namespace

CExportCsvDlg::CExportCsvDlg(wxWindow* parent)
    : CCsvFileDlg(parent, "ＣＳＶファイルのエクスポート", wxFD_SAVE | wxFD_OVERWRITE_PROMPT, kHelpTopic,
                  &CExportCsvDlg::CreateOptions)
{
}

// The creator gets the dialog only as a wxWindow. The cast gets it back, and any other window gets
// no panel.
wxWindow* CExportCsvDlg::CreateOptions(wxWindow* dialog)
{
    auto* self = dynamic_cast<CExportCsvDlg*>(dialog);
    if (self == nullptr) {
        return nullptr;
    }
    return new CExportCsvOptions(dialog, self->m_settings, [self] { self->ShowHelp(); });
}

int CExportCsvDlg::Run(wxWindow* parent, CZantobyDoc& doc, ICsvProfile& profile)
{
    try {
        CExportCsvDlg dialog(parent);
        return dialog.RunExport(doc, profile);
    } catch (const std::exception&) {
        doc.Feedback().ReportError();
    }
    return IDCANCEL;
}

int CExportCsvDlg::RunExport(CZantobyDoc& doc, ICsvProfile& profile)
{
    profile.LoadExportCsvSettings(m_settings);
    CString path;
    // When ConfirmPath rejects a path the dialog opens again in the same stored folder. Cancelling
    // in any round returns IDCANCEL without saving settings.
    do {
        if (!ShowForList(doc, m_settings.folder, path)) {
            return IDCANCEL;
        }
    } while (!CCsvExporter::ConfirmPath(path, doc.Feedback()));
    WriteCsv(path);
    // Saving the chosen file's folder means the next export starts there.
    m_settings.folder = GetFolderOfPath(path);
    profile.SaveExportCsvSettings(m_settings);
    return IDOK;
}

// Uses m_doc, which ShowForList sets, so it may only run after a path was chosen. A failed write
// returns false here without any message.
bool CExportCsvDlg::WriteCsv(const CString& path)
{
    IListFeedback& feedback = m_doc->Feedback();
    {
        wxBusyCursor wait;
        if (!CCsvExporter(*m_doc, m_settings).Write(path)) {
            return false;
        }
    }
    if (m_settings.openAfterwards) {
        CString reason = OpenWithShell(this, "open", path, CString(), CString(), SW_SHOWNORMAL);
        // A non-empty reason means the shell could not open the file; the warning shows both the
        // path and that reason.
        if (!reason.IsEmpty()) {
            feedback.ShowWarningMessage(kOpenFailed, 0, path.GetString(), reason.GetString());
        }
    } else {
        feedback.ShowInfoMessage(kCsvExportDone, 0);
    }
    return true;
}
