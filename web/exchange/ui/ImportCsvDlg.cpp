/*
 * Open dialog for importing a CSV file into the list. Run turns the grid views off, shows the
 * dialog and imports, then refreshes columns and rows, turns the grid on again and reports what
 * was left out. The options panel is built over m_settings, and the importer takes those settings
 * with the chosen path.
 */
#include "web/exchange/ui/ImportCsvDlg.h"

#include "foundation/PathName.h"
#include "foundation/ui/MessagePump.h"
#include "list/IListFeedback.h"
#include "list/IListView.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"
#include "web/exchange/ICsvProfile.h"
#include "web/exchange/ui/ImportCsvOptions.h"

#include <wx/utils.h>

#include <exception>

namespace {

constexpr const char* kHelpTopic = "ImportCsvDlg";

} // namespace

CImportCsvDlg::CImportCsvDlg(wxWindow* parent)
    : CCsvFileDlg(parent, "ＣＳＶファイルのインポート", wxFD_OPEN, kHelpTopic, &CImportCsvDlg::CreateOptions)
{
}

wxWindow* CImportCsvDlg::CreateOptions(wxWindow* dialog)
{
    auto* self = dynamic_cast<CImportCsvDlg*>(dialog);
    if (self == nullptr) {
        return nullptr;
    }
    return new CImportCsvOptions(self, self->m_settings, [self] { self->ShowHelp(); });
}

int CImportCsvDlg::Run(wxWindow* parent, CZantobyDoc& doc, ICsvProfile& profile)
{
    // The grid is turned on again after the try block, so it comes back even when an exception is
    // thrown. A cancelled or failed run reports a default-constructed leftOut.
    int result = IDCANCEL;
    CCsvImporter::LeftOut leftOut;
    doc.UpdateAllViews(nullptr, kHintDisableGrid);
    try {
        CImportCsvDlg dialog(parent);
        result = dialog.RunImport(doc, profile);
        // Copied out before the dialog is destroyed at the end of the try block.
        leftOut = dialog.m_leftOut;
        // Columns and rows are refreshed after any run that throws nothing, even a cancelled one.
        doc.UpdateAllViews(nullptr, kHintColumnsAndRows);
    } catch (const std::exception&) {
        doc.Feedback().ReportError();
    }
    doc.UpdateAllViews(nullptr, kHintEnableGrid);
    CCsvImporter::ReportLeftOut(doc.Feedback(), leftOut);
    return result;
}

int CImportCsvDlg::RunImport(CZantobyDoc& doc, ICsvProfile& profile)
{
    profile.LoadImportCsvSettings(m_settings);
    CString path;
    if (!ShowForList(doc, m_settings.folder, path)) {
        return IDCANCEL;
    }
    m_leftOut = ImportCsv(doc, m_settings, path);
    // The folder and settings are saved only after a path was chosen, so a cancel keeps the old
    // ones.
    m_settings.folder = GetFolderOfPath(path);
    profile.SaveImportCsvSettings(m_settings);
    return IDOK;
}

CCsvImporter::LeftOut CImportCsvDlg::ImportCsv(CZantobyDoc& doc, const ImportCsvSettings& settings,
                                               const CString& path)
{
    wxBusyCursor wait;
    CCsvImporter importer(doc, settings);
    // The importer is given the message pump so events can be handled while it runs.
    importer.SetPump(&CMessagePump::PumpMessages);
    importer.Import(path);
    return importer.GetLeftOut();
}
