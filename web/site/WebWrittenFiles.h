#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

class CWebOutputFolder;

// The record that Web runs keep in their output folder of the files they wrote there for one
// list, so that a later run of that list removes only what the record names and asks before it
// writes over any other file. Only names of the forms runs give their files are taken from it:
// a record that came with a received folder can at most name that folder's own pages and photo
// copies.
//
// The record names the list by fingerprints, not as it is, since the folder is uploaded as it
// is: of the list's output id (see CWebOutputId), which stays with the list when its folder is
// moved or renamed, and of the list's path, by which records of runs before lists had an id
// named it (and by which those versions still know a record of today's).
class CWebWrittenFiles
{
  public:
    // The record's own file in the output folder.
    static constexpr const char* kFileName = ".zantoby-web";

    // The list a record is of: its output id (empty for a list that has none) and its path.
    struct Owner
    {
        CString outputId;
        CString listPath;
    };

    // Whether a path relative to the output folder has a form runs give the files they write:
    // the top page, list pages and CGI data files ("NAME.EXT", "NAME12.EXT", "NAME_data.EXT"),
    // single pages ("p/0012.EXT") and photo copies ("m/0012m.jpg", "s/0012s.jpg"), never a
    // base file.
    static bool IsWrittenFileName(std::string_view relative);
    // A fingerprint of bytes (64-bit FNV-1a), to know a file again.
    static std::uint64_t Fingerprint(std::string_view bytes);
    // A fingerprint of names in their order; 0 for none.
    static std::uint64_t Fingerprint(const std::vector<CString>& names);

    // Reads the record of the output folder for the list. A missing or damaged record, or one of
    // another list, names nothing: a record is the list's when it names the list's output id or,
    // however it names the id, the list's path.
    void Read(const CWebOutputFolder& folder, const Owner& owner);
    bool Names(const CString& relative) const { return m_files.count(relative) > 0; }
    const std::set<CString>& Files() const { return m_files; }
    // The fingerprint of the top page as a run of this list wrote it; 0 when none did.
    std::uint64_t TopPage() const { return m_topPage; }
    // The fingerprint of the single pages the last run wrote, in their order; 0 when it wrote none.
    std::uint64_t PageOrder() const { return m_pageOrder; }

    // Writes the record of the files, of the top page's fingerprint (0: not the run's) and of the
    // single pages' order. False with errno set.
    static bool Write(const CWebOutputFolder& folder, const Owner& owner, const std::set<CString>& files,
                      std::uint64_t topPage, std::uint64_t pageOrder);

  private:
    // The record's lines that name the owner by its path and by its output id.
    static CString PathLine(const Owner& owner);
    static CString IdLine(const Owner& owner);

    std::set<CString> m_files;
    std::uint64_t m_topPage = 0;
    std::uint64_t m_pageOrder = 0;
};
