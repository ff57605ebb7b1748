#pragma once

#include "platform/CString.h"
#include "platform/ConfinedFolder.h"
#include "platform/FilePlace.h"

#include <array>
#include <utility>

// The output folder of one Web run with its subfolders s, m and p, each opened once and reached
// without following links: beneath the list's folder when the output folder lies there, else
// from the folder the user chose. Every file a run reads or writes in its output goes through
// it, so that no link in the folder leads the run out of it.
class CWebOutputFolder
{
  public:
    // The path of folder relative to the list's folder when it lies inside it (as text: a
    // whole path below listFolder); empty when it lies elsewhere.
    static CString InsideListFolder(const CString& folder, const CString& listFolder);
    // The folder as a root: reached beneath the list's folder without links when it lies there,
    // else as the path the user chose says.
    static CConfinedFolder::Ptr OpenRoot(const CString& folder, const CString& listFolder);

    CWebOutputFolder() = default;
    // The folder open as root; its subfolders are opened by OpenSubfolders.
    explicit CWebOutputFolder(CConfinedFolder::Ptr root) : m_root(std::move(root)) {}

    bool IsOpen() const { return m_root != nullptr && m_root->IsOpen(); }
    const CConfinedFolder::Ptr& Root() const { return m_root; }

    // Makes s, m and p where they are missing and opens them. False with errno set when one
    // cannot be made or opened (ELOOP for a link); failed names it.
    bool OpenSubfolders(CString& failed);

    // A file of the output by its path relative to the folder ("goods.htm", "p/0012.htm"):
    // beneath the subfolder it lies in, one step from it.
    CFilePlace Place(const CString& relative) const;

  private:
    static constexpr std::array<const char*, 3> kSubfolders = {"s", "m", "p"};

    CConfinedFolder::Ptr m_root;
    std::array<CConfinedFolder::Ptr, 3> m_subfolders;
};
