/*
 * Carries the application's messages, version, settings and error report without any window, and
 * finds the folder of the program's resources.
 */
#include "app/startup/ZantobyAppCore.h"

#include "foundation/FileUtility.h"
#include "foundation/PathName.h"
#include "platform/MessageBox.h"

CZantobyAppCore::CZantobyAppCore(CVersionInfo version) : CAppBase(kProductName), m_messages(version) {}

void CZantobyAppCore::ReportErrorAt(const char* message, std::source_location where)
{
    // Taken first, before anything below can change the pending error.
    CString systemText = GetLastErrorText();

    CString caption;
    caption.Format("%s %s", kProductName, GetVersionString().GetString());

    // A null or empty message gets the default text.
    CString text = message != nullptr && message[0] != '\0'
                       ? CString(message)
                       : CString("実行時に予期しないエラーが発生しました");
    if (!systemText.IsEmpty()) {
        text += "\n\n";
        text += systemText;
    }
    // The box text adds the source file and line, and the log takes them as separate values.
    ShowMessageBox(FormatErrorBoxText(text, where), caption, MB_OK | MB_ICONHAND | MB_TASKMODAL | MB_TOPMOST);
    WriteErrorFile(text, SourceFileName(where), static_cast<int>(where.line()));
}

CString CZantobyAppCore::GetResourceFolder()
{
    const CString program = GetProgramPath();
    const CString installed = GetInstalledDataFolder(program);
    // Without an installed data folder, the result is the folder two levels up from the program,
    // plus "/res".
    return installed.IsEmpty() ? GetFolderOfPath(GetFolderOfPath(program)) + "/res" : installed;
}
