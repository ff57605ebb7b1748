#pragma once

#include "platform/CString.h"

#include <utility>

// Holds an exclusive advisory lock (flock) on a lock file for as long as the owner keeps a file
// open, so that a second program does not edit the same file. The lock file is made when
// missing and removed again by the owner that held its lock.
class LockFile
{
  public:
    LockFile() = default;
    ~LockFile() { Release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    // The lock goes with the object: the one held here before is released first.
    LockFile(LockFile&& other) noexcept { *this = std::move(other); }
    LockFile& operator=(LockFile&& other) noexcept;

    // Creates the file when missing and takes its lock without waiting; a lock held before is
    // released first. False when another process holds the lock, or when the file cannot be made
    // or its folder cannot be written.
    bool Acquire(const CString& path);
    // Removes the lock file and lets its lock go; nothing when no lock is held.
    void Release();

    bool IsHeld() const { return m_fd >= 0; }
    // Why the last Acquire failed: 0 when another process holds the lock, else the system's
    // error number (errno) for the lock file that could not be made or opened.
    int GetFailure() const { return m_failure; }
    // What stands at the lock file's path when it is no file, so that the last Acquire neither
    // opened nor made one there.
    enum class Obstacle
    {
        None,
        Folder,
        Socket,
        Pipe,
        Device,
    };
    Obstacle GetObstacle() const { return m_obstacle; }
    // Whether the last failure lay with the lock file itself (something else at its path, or a
    // file there that could not be opened or locked) rather than with its folder.
    bool FailedAtFile() const { return m_failedAtFile; }
    // The lock file's path while the lock is held.
    const CString& GetPath() const { return m_path; }

  private:
    // Notes the failure of the last Acquire.
    bool Fail(int error, bool atFile, Obstacle obstacle = Obstacle::None);

    int m_fd = -1;
    int m_failure = 0;
    bool m_failedAtFile = false;
    Obstacle m_obstacle = Obstacle::None;
    CString m_path;
};
