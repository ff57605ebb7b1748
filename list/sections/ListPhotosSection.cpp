#include "list/sections/ListPhotosSection.h"

#include "list/ListFileFormat.h"
#include "list/ListFileNames.h"
#include "list/ZantobyDoc.h"
#include "list/reading/ListPhotoFiles.h"
#include "list/sections/ListFileLine.h"
#include "list/sections/ListFileText.h"

namespace {

enum class Key
{
    Folder,
    Photo,
};

constexpr auto kKeys = ListFileKeys<Key>({
    {Key::Folder, "folder"}, // the photo folder's name beside the list
    {Key::Photo, "r", 4},    // r0000 to r9999: the photo's width, height and name
});

// A refused name in the open's report, cut short where a damaged file holds a long one.
CString Shown(const CString& value)
{
    constexpr int kShownBytes = 80;
    const CString shown = CTextHelper(value).LeftEx(kShownBytes);
    return shown.GetLength() < value.GetLength() ? shown + "..." : shown;
}

} // namespace

std::vector<std::string_view> CListPhotosSection::Keys()
{
    return KeyTexts(kKeys);
}

void CListPhotosSection::Read(bool settings, bool photos)
{
    const auto* key = m_line.KeyIn(kKeys);
    if (key == nullptr) {
        return;
    }
    switch (key->id) {
    case Key::Folder:
        if (settings) {
            ReadFolderName();
        }
        break;
    case Key::Photo:
        if (photos) {
            ReadPhoto(m_line.KeyNumber(*key));
        }
        break;
    }
}

void CListPhotosSection::ReadFolderName()
{
    // Rows' photos are looked for there from the next line on, so the name is judged at once.
    const CString name = m_line.Field(0);
    m_doc.Settings().SetPhotoFolderName(CListFileNames::PhotoFolderNameToFollow(name, m_path));
    if (m_doc.Settings().PhotoFolderName() == name) {
        return;
    }
    CString repair;
    if (CListFileNames::IsFolderName(name)) {
        repair.Format("写真保存用ﾌｫﾙﾀﾞ名[%s]はﾌｧｲﾙｼｽﾃﾑで使えない名前("
                      "長すぎる名前や、ﾌｧｲﾙ名にできない文字を含む名前)のため、"
                      "標準の[%s]にしました",
                      Shown(name).GetString(), m_doc.Settings().PhotoFolderName().GetString());
    } else {
        repair.Format("写真保存用ﾌｫﾙﾀﾞ名[%s]はﾘｽﾄと同じﾌｫﾙﾀﾞの中の名前ではないため、標準の[%s]にしました",
                      Shown(name).GetString(), m_doc.Settings().PhotoFolderName().GetString());
    }
    m_repairs.push_back(repair);
}

void CListPhotosSection::ReadPhoto(int slot)
{
    if (slot < 0 || slot >= kMaxPhotos) {
        return;
    }
    PhotoRecord& photo = m_doc.EditPhoto(slot);
    photo.Reset();
    // Files that a save could not move into the subfolders still lie in the photo folder.
    photo.flatFiles = !m_files.Exists(slot, CListPhotos::kOriginal, false) &&
                      m_files.Exists(slot, CListPhotos::kOriginal, true);
    if (m_line.version >= CListFileFormat::kVersionPhotoSizes) {
        photo.width = m_line.Int(0);
        photo.height = m_line.Int(1);
        photo.name = m_line.Text(2);
        if (photo.width == 0 || photo.height == 0) {
            m_files.Measure(slot);
        }
    } else {
        photo.name = m_line.Field(0);
        m_files.Measure(slot);
    }
    photo.inUse = true;
}

void CListPhotosSection::Write(const CZantobyDoc& doc, CListFileText& out)
{
    out.Line(kKeys, Key::Folder, CListFileFormat::QuoteRaw(doc.Settings().PhotoFolderName()));
    out.Line();
    CString line;
    for (int slot = 0; slot < doc.PhotoReach(); ++slot) {
        const PhotoRecord& photo = doc.GetPhoto(slot);
        if (photo.inUse) {
            out.Key(kKeys, Key::Photo, slot);
            line.Format("%d,%d,%s", photo.width, photo.height,
                        CListFileFormat::QuoteEscaped(photo.name).GetString());
            out.Line(line);
        }
    }
}
