#pragma once

#include <filesystem>
#include <map>
#include <string>

// Folders that replacing writes put complete new files into without waiting for the disk, each
// held open from the first such file, so that one flush later writes all of those files: each
// file system once, then each folder that names them, reached as it was when written, without
// following a path again. A write waits for the disk this way inside a run (CDeferredSync) or on a
// thread inside a Scope.
class CUnsyncedFolders
{
  public:
    CUnsyncedFolders() = default;
    // Lets the folders go without flushing them.
    ~CUnsyncedFolders();
    CUnsyncedFolders(CUnsyncedFolders&& other) noexcept;
    CUnsyncedFolders& operator=(CUnsyncedFolders&& other) noexcept;
    CUnsyncedFolders(const CUnsyncedFolders&) = delete;
    CUnsyncedFolders& operator=(const CUnsyncedFolders&) = delete;

    bool IsEmpty() const { return m_folders.empty(); }
    // Notes the folder open as folder (a descriptor of any kind), shown as shown; one noted
    // already under that name stays as it was first opened.
    void Note(int folder, const std::filesystem::path& shown);
    // Takes the folders of other in beside its own; other is left empty.
    void TakeFrom(CUnsyncedFolders& other);
    // Waits until the files in every folder noted are on the disk, and lets go of the folders
    // flushed; false with errno set when one could not be flushed, which stays noted.
    bool Flush();
    // The first folder the last Flush could not flush, for the message.
    const std::filesystem::path& FailedFolder() const { return m_failed; }

    // While a scope lives, replacing writes on its thread, and no other, do not wait for the disk
    // and note their folders in the folders given (which live longer than the scope).
    class Scope
    {
      public:
        explicit Scope(CUnsyncedFolders& into);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        CUnsyncedFolders* m_outer;
    };
    // For CReplacingWrite::Commit: true when the calling thread is inside a scope, noting the
    // folder of the new file there.
    static bool NoteOnThisThread(int folder, const std::filesystem::path& shown);

  private:
    void CloseAll();

    // The folders by their shown path, each open for reading (-1 for one that could not be).
    std::map<std::string, int> m_folders;
    std::filesystem::path m_failed;
};
