#pragma once

#include "list/ListPhotos.h"
#include "platform/ConfinedFolder.h"
#include "platform/FilePlace.h"

#include <array>

// The photo folder of a list opened once for a run that reaches many of its files (an open's
// look at every photo, a backup, a Web output): the list's folder, the photo folder and its four
// subfolders, each opened beneath the list's folder without following links, so that each file
// is then one step from its folder. A subfolder that is not there is looked for again when asked.
class CListPhotoFolder
{
  public:
    explicit CListPhotoFolder(const CListPhotos& photos);

    const CConfinedFolder::Ptr& ListFolder() const { return m_root; }
    // The photo folder (the list's folder when its name is empty); not open when it is not there
    // as a folder of its own.
    const CConfinedFolder::Ptr& PhotoFolder() const;
    // A file of a slot in the layout asked for.
    CFilePlace Place(int slot, CListPhotos::FileKind kind, bool flat) const;

  private:
    // The folder of a kind's files in the layout asked for, when it could be opened; else null.
    const CConfinedFolder::Ptr* Folder(CListPhotos::FileKind kind, bool flat) const;

    const CListPhotos& m_photos;
    CConfinedFolder::Ptr m_root;
    mutable CConfinedFolder::Ptr m_photoFolder;
    mutable std::array<CConfinedFolder::Ptr, 4> m_subfolders;
};
