#pragma once

#include "platform/CString.h"
#include "platform/FileCommitHook.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// What the disk is asked for while it lives, in order: each replacing write about to put its new
// file in place, and each folder about to be flushed with the files that did not wait for the
// disk one by one.
class DiskSteps
{
  public:
    DiskSteps()
    {
        FileSystem::SetCommitHook([this](const CString& target) {
            m_steps.push_back({false, FileSystem::ToNative(target)});
            return 0;
        });
        FileSystem::SetFlushHook([this](const std::filesystem::path& folder) {
            m_steps.push_back({true, folder});
            return failing.empty() || folder == failing ? flushError : 0;
        });
    }
    ~DiskSteps()
    {
        FileSystem::SetCommitHook(nullptr);
        FileSystem::SetFlushHook(nullptr);
    }
    DiskSteps(const DiskSteps&) = delete;
    DiskSteps& operator=(const DiskSteps&) = delete;

    void Clear() { m_steps.clear(); }
    bool Wrote(const CString& file) const { return LastWriteOf(FileSystem::ToNative(file)) != m_steps.end(); }
    // The folders flushed, in order.
    std::vector<std::filesystem::path> Flushed() const
    {
        std::vector<std::filesystem::path> folders;
        for (const Step& step : m_steps) {
            if (step.flush) {
                folders.push_back(step.path);
            }
        }
        return folders;
    }
    // The files beneath folder put in place before the last write of file with no flush of their
    // own folder after them and before it: the files that file may name but a crash could take.
    std::vector<std::string> NotFlushedBefore(const CString& file, const CString& folder) const
    {
        const std::string beneath = FileSystem::ToNative(folder).string() + "/";
        const auto last = LastWriteOf(FileSystem::ToNative(file));
        std::vector<std::string> found;
        for (auto step = m_steps.begin(); step < last; ++step) {
            if (step->flush || !step->path.string().starts_with(beneath)) {
                continue;
            }
            const bool flushed = std::any_of(step + 1, last, [&step](const Step& later) {
                return later.flush && later.path == step->path.parent_path();
            });
            if (!flushed) {
                found.push_back(step->path.string());
            }
        }
        return found;
    }

    // Whether the folder of file was flushed after the last write of file.
    bool FlushedAfter(const CString& file) const
    {
        const auto last = LastWriteOf(FileSystem::ToNative(file));
        return last != m_steps.end() && std::any_of(last + 1, m_steps.end(), [&last](const Step& later) {
                   return later.flush && later.path == last->path.parent_path();
               });
    }

    // The errno the flushes fail with, those of the failing folder alone when one is named; 0
    // when they succeed.
    int flushError = 0;
    std::filesystem::path failing;

  private:
    struct Step
    {
        bool flush;
        std::filesystem::path path;
    };

    std::vector<Step>::const_iterator LastWriteOf(const std::filesystem::path& file) const
    {
        const auto last = std::find_if(m_steps.rbegin(), m_steps.rend(), [&file](const Step& step) {
            return !step.flush && step.path == file;
        });
        return last == m_steps.rend() ? m_steps.end() : std::prev(last.base());
    }

    std::vector<Step> m_steps;
};
