/*
 * Checks the folder names and paths that a list stores, and picks the names the program follows
 * instead. Each check stands alone. PhotoFolderNameToFollow combines IsFolderName and
 * FitsFileSystem, and falls back to the "Photo-" name built from the list's base name.
 */
#include "list/ListFileNames.h"

#include "foundation/PathName.h"
#include "foundation/TextHelper.h"
#include "platform/Cp932.h"

#include <climits>
#include <string>

#include <string_view>

bool CListFileNames::IsPlainName(const CString& name)
{
    for (char ch : name.view()) {
        // Only the ASCII ranges pass. The lead byte of a double-byte character lies outside them,
        // so such a name is refused. An empty name passes, because the loop never runs.
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) {
            return false;
        }
    }
    return true;
}

bool CListFileNames::IsFolderName(const CString& name)
{
    // "/" is never the trail byte of a double-byte character, so a byte search finds only
    // separators.
    const std::string_view view = name.view();
    return !view.empty() && view != "." && view != ".." && view.find('/') == std::string_view::npos;
}

bool CListFileNames::IsFolderPath(const CString& path)
{
    std::string_view rest = path.view();
    if (rest.size() < 2 || rest.front() != '/' || CTextHelper::HasControlCharacter(rest)) {
        return false;
    }
    rest.remove_prefix(1);
    // Only one trailing "/" is dropped, so "/a/b/" is checked as the parts "a" and "b".
    if (rest.back() == '/') {
        rest.remove_suffix(1);
    }
    if (rest.empty()) {
        return false;
    }
    while (!rest.empty()) {
        const size_t end = rest.find('/');
        const std::string_view part = rest.substr(0, end);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return true;
}

bool CListFileNames::FitsFileSystem(const CString& name)
{
    bool lossless = true;
    // The length limit and the NUL test apply to the converted text, not to the stored bytes. A
    // name that converts with loss is refused whatever its length.
    const std::string native = Cp932::ToUtf8(name.view(), &lossless);
    return lossless && native.size() <= NAME_MAX && native.find('\0') == std::string::npos;
}

CString CListFileNames::StandardPhotoFolderName(const CString& listPath)
{
    return "Photo-" + GetBaseNameOfPath(listPath);
}

CString CListFileNames::PhotoFolderNameToFollow(const CString& stored, const CString& listPath)
{
    // An empty stored name is kept as it is. Any other name that leads elsewhere or does not fit
    // gives way to the standard name.
    return stored.IsEmpty() || (IsFolderName(stored) && FitsFileSystem(stored))
               ? stored
               : StandardPhotoFolderName(listPath);
}

CString CListFileNames::ResolveWebFolder(const CString& stored, const CString& listFolder)
{
    // Only the exact marker is replaced. Any other stored value, an empty one included, is
    // returned unchanged.
    return stored == kDefaultWebFolder ? listFolder + "/Web" : stored;
}
