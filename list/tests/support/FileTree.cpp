/*
 * Takes a snapshot of a folder tree as a map from relative path to content, and compares two
 * snapshots. ReadFileTree walks the tree without following links. ChangedPaths then reports the
 * differences, which lets a test prove what a run wrote, removed or left alone.
 */
#include "FileTree.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

FileTree ReadFileTree(const CString& folder)
{
    FileTree tree;
    const fs::path root(folder.str());
    std::error_code error;
    // Any iteration error ends the walk, and the tree read so far is returned without an error.
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::none, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Lexically: a link met on the way is not resolved.
        const std::string relative = it->path().lexically_relative(root).string();
        // The link check comes first, because the directory and file checks would follow the link
        // to its target.
        if (it->is_symlink()) {
            tree[relative] = "link:" + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            // Folders get a trailing "/" and an empty value, so a folder and a file can never
            // share a key.
            tree[relative + "/"] = "";
        } else if (it->is_fifo() || it->is_socket() || it->is_character_file() || it->is_block_file()) {
            // Never opened: a pipe would hold the reading.
            tree[relative] = it->is_fifo() ? "pipe" : it->is_socket() ? "socket" : "device";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            tree[relative] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

std::vector<std::string> ChangedPaths(const FileTree& before, const FileTree& after,
                                      const std::vector<std::string>& ignoredFolders)
{
    // A folder is ignored with everything under it. For example, "cache" skips "cache/" and
    // "cache/a.jpg" but not "cache2/a.jpg".
    auto ignored = [&](const std::string& path) {
        for (const std::string& folder : ignoredFolders) {
            if (path == folder + "/" || path.rfind(folder + "/", 0) == 0) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> changed;
    // Removals and changes come first, in map order, and additions follow; a path whose bytes are
    // equal in both snapshots is never listed.
    for (const auto& [path, bytes] : before) {
        const auto now = after.find(path);
        if (ignored(path)) {
            continue;
        }
        if (now == after.end()) {
            changed.push_back("-" + path);
        } else if (now->second != bytes) {
            changed.push_back("~" + path);
        }
    }
    for (const auto& entry : after) {
        if (!ignored(entry.first) && before.find(entry.first) == before.end()) {
            changed.push_back("+" + entry.first);
        }
    }
    return changed;
}
