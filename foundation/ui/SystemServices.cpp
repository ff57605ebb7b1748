/*
 * Opens files, folders, pages and addresses through the desktop, and switches the input method of
 * the focused window. Every file opener goes through Launch, which checks that the path exists and
 * is readable before handing it to one DesktopLauncher function. Launch turns each outcome into a
 * CShellError text, where an empty text means the program was started. Addresses skip the file
 * checks and go straight to the default browser.
 */
#include "foundation/ui/SystemServices.h"

#include "foundation/FieldRules.h"
#include "foundation/ShellError.h"
#include "platform/ui/DesktopLauncher.h"
#include "platform/ui/InputMethod.h"
#include "platform/ui/WxText.h"

#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// Any name with a scheme separator anywhere, or a mailto: prefix, counts as an address rather than
// a path on disk.
bool IsAddress(const wxString& file)
{
    return file.Contains("://") || file.StartsWith("mailto:");
}

// Answers none when the path exists. Otherwise it tells a missing file from a missing folder. For
// example, "/a/b.txt" with /a present gives fileNotFound and with /a absent gives pathNotFound. A
// bare name with no folder part gives fileNotFound.
int ErrorOf(const wxString& path)
{
    if (wxFileName::Exists(path)) {
        return CShellError::none;
    }
    const wxString folder = wxFileName(path).GetPath();
    return folder.empty() || wxFileName::DirExists(folder) ? CShellError::fileNotFound
                                                           : CShellError::pathNotFound;
}

// Hands a file or folder to the desktop through open, after the checks that name why it
// cannot be opened.
CString Launch(const CString& path, DesktopLauncher::Result (*open)(const CString&))
{
    const wxString target = ToWx(path);
    const int missing = ErrorOf(target);
    if (missing != CShellError::none) {
        return CShellError::Text(missing);
    }
    // A file that exists but is unreadable by the process stops here, before anything is started.
    if (access(target.utf8_str().data(), R_OK) != 0) {
        return CShellError::Text(CShellError::accessDenied);
    }
    switch (open(path)) {
    case DesktopLauncher::Result::kStarted:
        return CString();
    case DesktopLauncher::Result::kNoProgram:
        return CShellError::Text(CShellError::noAssociation);
    case DesktopLauncher::Result::kFailed:
        // kFailed, and any result the switch does not name, ends as associationIncomplete.
        break;
    }
    return CShellError::Text(CShellError::associationIncomplete);
}

} // namespace

CString OpenWithShell(wxWindow*, const char* verb, const CString& file, const CString&, const CString&, int)
{
    const wxString target = ToWx(file);
    // A null verb, an empty verb or "open" is served; any other verb answers noAssociation. The
    // window, parameters, folder and show flag are not used.
    if (verb != nullptr && *verb != '\0' && CString(verb) != "open") {
        return CShellError::Text(CShellError::noAssociation);
    }
    // Addresses are not files, so ErrorOf and the readability check would refuse them.
    if (IsAddress(target)) {
        return wxLaunchDefaultBrowser(target) ? CString()
                                              : CString(CShellError::Text(CShellError::noAssociation));
    }
    return Launch(file, DesktopLauncher::OpenDocument);
}

CString OpenPageInBrowser(const CString& path)
{
    return Launch(path, DesktopLauncher::OpenPage);
}

CString OpenFolderWindow(const CString& folder)
{
    return Launch(folder, DesktopLauncher::OpenFolder);
}

CString OpenInTextEditor(const CString& path)
{
    return Launch(path, DesktopLauncher::OpenText);
}

bool OpenHelpPage(const CString& base, const CString& topic)
{
    // Unlike the openers above, this answers the browser call's success flag rather than an error
    // text.
    return wxLaunchDefaultBrowser(ToWx(CFieldRules::HelpPageAddress(base, topic)));
}

void SetImeMode(int mode)
{
    wxWindow* focus = wxWindow::FindFocus();
    // A negative mode, or no window holding the focus, changes nothing.
    if (mode < 0 || focus == nullptr) {
        return;
    }
    // Leaving the input method as it is gives back what the program closed, so that after a
    // closed field the desktop's input method is the user's again.
    static constexpr InputMethod::Mode kModes[] = {
        InputMethod::Mode::kGivenBack,    InputMethod::Mode::kClosed,   InputMethod::Mode::kOpen,
        InputMethod::Mode::kHalfKatakana, InputMethod::Mode::kKatakana, InputMethod::Mode::kHiragana,
        InputMethod::Mode::kAlphanumeric};
    // Modes above 6 clamp to the last entry: mode 9 uses kModes[6], kAlphanumeric.
    InputMethod::SetMode(*focus, kModes[std::min(mode, 6)]);
}
