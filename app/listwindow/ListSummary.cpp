/*
 * Scans a list file line by line, switching sections at the exact lines "[output]", "[products]"
 * and "[photos]", and keeps a few key=value facts from each section. Read resets everything first,
 * so a file that cannot be opened leaves an empty summary. The getters then build paths from the
 * stored path, folder and names: the Web page path from the output keys, and thumbnail places from
 * the photo folder.
 */
#include "app/listwindow/ListSummary.h"

#include "foundation/StringArrayEx.h"
#include "foundation/TextHelper.h"
#include "list/ListFileFormat.h"
#include "list/ListFileNames.h"
#include "list/ListLimits.h"
#include "platform/StdioFile.h"

#include <cstdlib>

namespace {

enum class Section
{
    Head, // everything before [output]: the version and the list's own title
    Output,
    Products,
    Photos,
};

// The number after a key's first character ("r0012" gives 12); -1 when none follows.
int KeyNumber(const CString& key)
{
    // Skips the key's first character. A key of just "r" points at the terminator, which is not a
    // digit, so it gives -1.
    const char* digits = key.GetString() + 1;
    if (*digits < '0' || *digits > '9') {
        return -1;
    }
    const long number = std::strtol(digits, nullptr, 10);
    // strtol stops at the first non-digit ("r12a" gives 12). A number above kMaxPhotos becomes
    // kMaxPhotos, which Read then rejects because it keeps only numbers below kMaxPhotos.
    return number > kMaxPhotos ? kMaxPhotos : static_cast<int>(number);
}

} // namespace

void CListSummary::Reset()
{
    m_path.Empty();
    m_title.Empty();
    m_webFolder.Empty();
    m_webListName.Empty();
    m_webExtension.Empty();
    m_rowCount = 0;
    m_photoFolder.Empty();
    m_photos.clear();
}

bool CListSummary::Read(const CString& path)
{
    Reset();
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) {
        return false;
    }
    // The path is stored only after the open succeeds, so a failed read keeps it empty.
    m_path.SetPath(path);
    Section section = Section::Head;
    int version = 0;
    CString line;
    CStringArrayEx fields;
    while (file.ReadString(line)) {
        // Header lines must match exactly, untrimmed. Any other bracketed line is read as a key
        // line of the current section.
        if (line == "[output]") {
            section = Section::Output;
            continue;
        }
        if (line == "[products]") {
            section = Section::Products;
            continue;
        }
        if (line == "[photos]") {
            section = Section::Photos;
            continue;
        }
        // Field 0 is the key and field 1 the value; a missing field reads as empty, and any
        // further fields are ignored.
        fields.SplitEscaped(line, '=');
        CString key = fields.GetSize() > 0 ? fields[0] : CString();
        CString value = fields.GetSize() > 1 ? fields[1] : CString();
        key.Trim();
        value.Trim();
        const bool isRowKey = CTextHelper(key).MatchPattern("r*");
        switch (section) {
        case Section::Head:
            if (key == "ver") {
                // The title is unescaped only when "ver" came earlier in the file; with no version
                // yet it counts as 0 and the title stays as written.
                version = std::atoi(value);
            } else if (key == "title") {
                CTextHelper title(value);
                if (version >= CListFileFormat::kVersionEscapedTexts) {
                    title.UnescapeBackslash();
                }
                m_title = title;
            }
            break;
        case Section::Output:
            if (key == "folder") {
                m_webFolder = value;
            } else if (key == "listname") {
                m_webListName = value;
            } else if (key == "ext.list") {
                m_webExtension = value;
            }
            break;
        case Section::Products:
            // Every key that matches "r*" in [products] counts as a row whatever its value,
            // repeated keys included.
            m_rowCount += isRowKey ? 1 : 0;
            break;
        case Section::Photos:
            if (key == "folder") {
                m_photoFolder = value;
            } else if (isRowKey) {
                const int photo = KeyNumber(key);
                // Photo numbers are kept in file order, duplicates included, so GetPhotoCount
                // counts the entries and not distinct photos.
                if (photo >= 0 && photo < kMaxPhotos) {
                    m_photos.push_back(photo);
                }
            }
            break;
        }
    }
    return true;
}

CString CListSummary::GetWebPagePath() const
{
    // The list may come from anywhere: a page it names elsewhere than in its Web folder is none.
    const CString folder = CListFileNames::ResolveWebFolder(m_webFolder, m_path.GetFolder());
    // Empty unless the resolved folder is a folder path and both the list name and the extension
    // are non-empty plain names.
    if (!CListFileNames::IsFolderPath(folder) || m_webListName.IsEmpty() || m_webExtension.IsEmpty() ||
        !CListFileNames::IsPlainName(m_webListName) || !CListFileNames::IsPlainName(m_webExtension)) {
        return CString();
    }
    return folder + "/" + m_webListName + "." + m_webExtension;
}

int CListSummary::GetPhotoAt(int position) const
{
    // Negative positions and positions past the last entry give -1.
    return position >= 0 && position < GetPhotoCount() ? m_photos[static_cast<size_t>(position)] : -1;
}

CFilePlace CListSummary::GetThumbnailPath(int photo) const
{
    if (photo < 0 || photo >= kMaxPhotos) {
        return CFilePlace();
    }
    const CString folder = CListFileNames::PhotoFolderNameToFollow(m_photoFolder, m_path.GetPath());
    CString name;
    // Four-digit zero-padded number: photo 12 gives "s/0012s.jpg".
    name.Format("s/%04ds.jpg", photo);
    // The name is placed beneath the photo folder when one is given, or directly in the list's
    // folder when the folder name is empty.
    return CFilePlace(CConfinedFolder::Open(m_path.GetFolder()),
                      folder.IsEmpty() ? name : folder + "/" + name);
}
