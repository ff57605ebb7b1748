/*
 * File and folder utilities for a POSIX system that keeps Windows habits: names are matched
 * against "*" and "?" patterns without regard to case, one multibyte character at a time. Most
 * entry points split a path at its last "/" into a folder and a name pattern, list that folder,
 * and test each entry with MatchFileName. Copies go through replacing writes, so a target changes
 * only when the whole file is written. Deletions are first screened by IsUnsafeToDelete. Names
 * that cannot be held without loss are skipped, and the Describe functions turn them into messages
 * for the user.
 */
#include "foundation/FileUtility.h"

#include "ZantobyInstallDirs.h"
#include "foundation/PathName.h"
#include "platform/Cp932.h"
#include "platform/FileSystem.h"
#include "platform/Mbcs.h"
#include "platform/PrivateTempFolder.h"
#include "platform/SpecialFolders.h"
#include "platform/UnmappableChars.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A path cut at its last "/" into the folder to search and the file pattern. The root keeps
// its "/"; a bare pattern searches the current folder.
struct PatternPath
{
    CString folder;
    CString pattern;
};

PatternPath SplitPattern(const CString& path)
{
    int slash = path.ReverseFind('/');
    if (slash < 0) {
        return {CString(), path};
    }
    return {slash == 0 ? CString("/") : path.Left(slash), path.Mid(slash + 1)};
}

bool HasWildcard(const CString& text)
{
    return text.FindOneOf("*?") >= 0;
}

// Character codes of a name, folded to lower case, so that a double-byte character is one unit.
std::vector<unsigned> FoldedCodes(const CString& text)
{
    std::vector<unsigned> codes;
    std::string_view view = text.view();
    // The loop steps by Cp932::CharLength, so a double-byte character folds to one code and counts
    // once against "?".
    for (size_t i = 0; i < view.size(); i += Cp932::CharLength(view, i)) {
        codes.push_back(Mbcs::CharToLower(Mbcs::CharCode(view, i)));
    }
    return codes;
}

// A greedy match that backtracks only to the latest "*", which takes one more name character on
// each retry. Trace of "ab.c" against "*.c": the star is recorded at p=0, n=0; "a" and then "b"
// fail against ".", and each failure retries from n=1 and then n=2; "." and "c" then match,
// leaving p=3 at the pattern's end, so the result is true.
bool MatchCodes(const std::vector<unsigned>& name, const std::vector<unsigned>& pattern)
{
    size_t n = 0;
    size_t p = 0;
    std::optional<size_t> starAt;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starName = n;
        } else if (starAt) {
            p = *starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing, so "abc" matches "abc**".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// True for a path whose deletion would be catastrophic or depends on the current folder.
bool IsUnsafeToDelete(const CString& path)
{
    CString trimmed = path;
    // The path is trimmed, so a path of blanks is refused like an empty one.
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        return true;
    }
    PatternPath split = SplitPattern(trimmed);
    bool pattern = HasWildcard(split.pattern);
    // Wildcards are only understood in the last part, and a relative pattern would empty whatever
    // the current folder happens to be.
    if (HasWildcard(split.folder) || (pattern && trimmed[0] != '/')) {
        return true;
    }
    fs::path native = FileSystem::ToNative(trimmed);
    for (const fs::path& part : native) {
        // Any "." or ".." part is refused, so the lexical checks below cannot be walked round to
        // reach the root or home.
        if (part == "." || part == "..") {
            return true;
        }
    }
    // What is at stake: the folder a pattern empties, or the path itself.
    fs::path target = (pattern ? FileSystem::ToNative(split.folder) : native).lexically_normal();
    // A trailing slash leaves an empty filename: "/home/x/" is judged as "/home/x".
    if (!target.has_filename()) {
        target = target.parent_path();
    }
    fs::path home = FileSystem::ToNative(SpecialFolders::GetHomeFolder()).lexically_normal();
    // An empty relative part means the root itself; the home folder is refused as well.
    return target.relative_path().empty() || target == home;
}

// The entries of a folder that match a file pattern; false when the folder cannot be read.
bool ListMatches(const PatternPath& split, std::vector<FileSystem::Entry>& matches)
{
    std::vector<FileSystem::Entry> entries;
    if (!FileSystem::ListFolder(split.folder, entries)) {
        return false;
    }
    // The caller's vector is cleared only after the folder has been read, so a failed listing
    // leaves it as it was.
    matches.clear();
    for (auto& entry : entries) {
        if (MatchFileName(entry.name, split.pattern)) {
            matches.push_back(std::move(entry));
        }
    }
    return true;
}

// True when path lies at or below folder (compared on absolute, normalised paths).
bool IsInside(const fs::path& path, const fs::path& folder)
{
    std::error_code error;
    fs::path a = fs::absolute(path, error).lexically_normal();
    fs::path b = fs::absolute(folder, error).lexically_normal();
    auto [mismatch, ignored] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    // The second clause covers a folder with a trailing slash: "/a/b/" ends in an empty element,
    // so "/a/b/c" mismatches exactly there and still counts as inside.
    return mismatch == b.end() || (mismatch->empty() && std::next(mismatch) == b.end());
}

bool IsLink(const fs::path& path)
{
    std::error_code error;
    // symlink_status looks at the link itself, not at the file it points to.
    return fs::is_symlink(fs::symlink_status(path, error));
}

// Copies the file open as in (which it closes) into a replacing write and commits it, so an
// existing target is replaced whole.
bool CopyInto(int in, CReplacingWrite out)
{
    // An open that failed gives -1 here; a source that did open is closed with errno kept, so the
    // caller still sees the first error.
    if (in < 0 || !out.IsOpen()) {
        if (in >= 0) {
            const int saved = errno;
            close(in);
            errno = saved;
        }
        return false;
    }
    // The kernel copies within its page cache where it can; otherwise the bytes pass through,
    // on from where it stopped.
    bool copied = false;
    for (;;) {
        // With null offsets the file positions advance, so when copy_file_range fails partway, the
        // read loop below carries on from where the kernel stopped. Each call moves at most 1 GiB,
        // and a return of 0 means the end of the source.
        const ssize_t sent = copy_file_range(in, nullptr, out.Descriptor(), nullptr, std::size_t{1} << 30, 0);
        if (sent <= 0) {
            copied = sent == 0;
            break;
        }
    }
    bool ok = true;
    char buffer[1 << 16];
    while (!copied && ok) {
        const ssize_t got = read(in, buffer, sizeof(buffer));
        if (got == 0) {
            break;
        }
        // A read interrupted by a signal is retried; any other failure ends the copy.
        ok = got > 0 ? out.Write(std::string_view(buffer, static_cast<size_t>(got))) : errno == EINTR;
    }
    const int saved = errno;
    close(in);
    errno = saved;
    if (!ok) {
        // An abandoned write leaves any earlier target as it was.
        out.Abandon();
        return false;
    }
    return out.Commit();
}

// Copies a file or a folder tree to target (the new path itself, not its parent). Links are
// copied as links, so a link to a folder above cannot make the copy endless.
bool CopyTree(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    // Checked before anything is created, because a copy made inside its own source would keep
    // finding itself to copy.
    if (IsInside(target, source)) {
        return false; // a folder copied into itself would never end
    }
    if (IsLink(source)) {
        // copy_symlink fails when the target exists, so an old target is removed first.
        fs::remove(target, error);
        fs::copy_symlink(source, target, error);
        return !error;
    }
    if (!fs::is_directory(source, error)) {
        // A failed open passes -1, which CopyInto turns into false.
        return CopyInto(open(source.c_str(), O_RDONLY | O_CLOEXEC), FileSystem::BeginReplace(target));
    }
    fs::create_directories(target, error);
    if (error) {
        return false;
    }
    bool ok = true;
    for (const auto& item : fs::directory_iterator(source, error)) {
        // The recursion comes before "&& ok", so every item is still tried after one fails.
        ok = CopyTree(item.path(), target / item.path().filename()) && ok;
    }
    // Any iteration error counts as a failure as well.
    return ok && !error;
}

bool RemoveTree(const fs::path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool DeleteMatching(const CString& pattern, bool filesOnly, std::optional<std::time_t> writtenBefore)
{
    if (IsUnsafeToDelete(pattern)) {
        return false;
    }
    PatternPath split = SplitPattern(pattern);
    std::vector<FileSystem::Entry> matches;
    if (!ListMatches(split, matches)) {
        return false;
    }
    bool ok = true;
    for (const auto& entry : matches) {
        if (filesOnly && entry.isDirectory) {
            continue;
        }
        FileSystem::Info info;
        // When a cutoff time is given, entries whose time cannot be read, or that were written at
        // or after the cutoff, are kept.
        if (writtenBefore && (!FileSystem::GetInfo(entry.native, info) || info.writeTime >= *writtenBefore)) {
            continue;
        }
        ok = RemoveTree(entry.native) && ok;
    }
    return ok;
}

} // namespace

CString GetProgramPath()
{
    return SpecialFolders::GetModulePath();
}

CString GetInstalledDataFolder(const CString& programPath)
{
    // The data folder is looked for relative to the program's folder; the result is empty when
    // that folder does not exist.
    const CString folder =
        FileSystem::GetFullPath(GetFolderOfPath(programPath) + "/" + ZANTOBY_DATA_FROM_PROGRAM);
    return FileSystem::IsDirectory(folder) ? folder : CString();
}

CString GetProgramFilesFolder()
{
    const CString program = GetProgramPath();
    const CString installed = GetInstalledDataFolder(program);
    // When the installed data folder is missing, the program's own folder is used.
    return installed.IsEmpty() ? GetFolderOfPath(program) : installed;
}

CString GetTempFolder()
{
    return PrivateTempFolder::Get();
}

CString GetMyDocumentsFolder()
{
    return SpecialFolders::GetDocumentsFolder();
}

bool FolderExists(const CString& path)
{
    // Opened to be read, not read: a listing would cost as much as the folder is big.
    const int fd = open(FileSystem::ToNative(path.IsEmpty() ? CString(".") : path).c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    close(fd);
    return true;
}

bool MatchFileName(const CString& name, const CString& pattern)
{
    std::vector<unsigned> codes = FoldedCodes(name);
    if (MatchCodes(codes, FoldedCodes(pattern))) {
        return true;
    }
    // "*.*" and "x*.*" also take names without any dot, as Windows lists them.
    int length = pattern.GetLength();
    // For example, "xyz" fails "x*.*" because it has no dot, but it then matches "x*", so the
    // result is true.
    return length >= 2 && pattern.Right(2) == ".*" && name.Find('.') < 0 &&
           MatchCodes(codes, FoldedCodes(pattern.Left(length - 2)));
}

// Returns the number of matching files. List gets their paths relative to the pattern's folder.
// Unheld gets the wanted names that cannot be held, marked where the unmappable characters are.
// Both arrays are emptied first.
int ListFiles(const CString& pathPattern, CStringArray* list, bool recurse, CStringArray* unheld)
{
    if (list != nullptr) {
        list->RemoveAll();
    }
    if (unheld != nullptr) {
        unheld->RemoveAll();
    }
    PatternPath split = SplitPattern(pathPattern);
    int count = 0;
    // Depth first: a folder's sub-folders before its own files.
    auto search = [&](auto& self, const CString& folder, const CString& relative) -> void {
        std::vector<FileSystem::Entry> entries;
        if (!FileSystem::ListFolder(folder, entries)) {
            return;
        }
        // The root is kept as "/" so that names under it do not start with "//".
        CString prefix = folder.IsEmpty() ? CString() : (folder == "/" ? folder : folder + "/");
        // Entries that cannot be held are dropped in every case, but they are reported only when
        // they would have been searched or listed.
        std::erase_if(entries, [&](const FileSystem::Entry& entry) {
            const bool wanted = entry.isDirectory ? recurse : MatchFileName(entry.name, split.pattern);
            if (!entry.lossless && unheld != nullptr && wanted) {
                const std::string name = entry.native.filename().string();
                unheld->Add(relative + CUnmappableChars(name).Marked());
            }
            return !entry.lossless;
        });
        if (recurse) {
            for (const auto& entry : entries) {
                // Links to folders are not followed, so a link to a folder above cannot make the
                // search endless.
                if (entry.isDirectory && !IsLink(entry.native)) {
                    self(self, prefix + entry.name, relative + entry.name + "/");
                }
            }
        }
        for (const auto& entry : entries) {
            if (!entry.isDirectory && MatchFileName(entry.name, split.pattern)) {
                ++count;
                if (list != nullptr) {
                    list->Add(relative + entry.name);
                }
            }
        }
    };
    search(search, split.folder, CString());
    return count;
}

bool CopyFiles(const CString& source, const CString& target)
{
    fs::path to = FileSystem::ToNative(target);
    std::error_code error;
    PatternPath split = SplitPattern(source);
    // Without a wildcard a single file or tree is copied, and it goes under its own name when the
    // target is an existing folder.
    if (!HasWildcard(split.pattern)) {
        fs::path from = FileSystem::ToNative(source);
        // A link that points nowhere still counts as existing, and CopyTree copies it as a link.
        if (!fs::exists(fs::symlink_status(from, error))) {
            return false;
        }
        if (fs::is_directory(to, error)) {
            to /= from.filename();
        }
        return CopyTree(from, to);
    }
    std::vector<FileSystem::Entry> matches;
    if (!ListMatches(split, matches)) {
        return false;
    }
    // For a pattern the target must be, or become, a folder.
    fs::create_directories(to, error);
    if (!fs::is_directory(to, error)) {
        return false;
    }
    bool ok = true;
    for (const auto& entry : matches) {
        ok = CopyTree(entry.native, to / entry.native.filename()) && ok;
    }
    return ok;
}

namespace {

// The folder at relative beneath from, copied to the same place beneath to.
bool CopyFolderBeneath(const CConfinedFolder::Ptr& from, const CConfinedFolder::Ptr& to,
                       const CString& relative)
{
    std::vector<FileSystem::Entry> entries;
    // The result starts as whether the listing succeeded; whatever entries were returned are still
    // copied.
    bool copied = from->List(relative, entries);
    for (const FileSystem::Entry& entry : entries) {
        const CString inside = relative.IsEmpty() ? entry.name : relative + "/" + entry.name;
        // Names that cannot be held, and links, are skipped.
        if (!entry.lossless || entry.isLink) {
            continue;
        }
        if (entry.isDirectory) {
            // A sub-folder is entered only when it could be made at the target.
            copied = to->MakeFolder(inside) && CopyFolderBeneath(from, to, inside) && copied;
        } else if (to->KindOf(inside) == CConfinedFolder::Kind::Missing) {
            copied = CopyNewFile(CFilePlace(from, inside), CFilePlace(to, inside)) && copied;
        }
    }
    return copied;
}

} // namespace

bool CopyFolderContents(const CConfinedFolder::Ptr& from, const CConfinedFolder::Ptr& to)
{
    return CopyFolderBeneath(from, to, CString());
}

bool CopySingleFile(const CFilePlace& source, const CFilePlace& target)
{
    const int in = source.OpenPlainFile(O_RDONLY);
    // When KeepUnchanged accepts the open source, the target is left as it is and the call counts
    // as a success.
    if (in >= 0 && target.KeepUnchanged(in)) {
        close(in);
        return true;
    }
    return in >= 0 && CopyInto(in, target.BeginReplace());
}

bool CopyNewFile(const CFilePlace& source, const CFilePlace& target)
{
    const int in = source.OpenPlainFile(O_RDONLY);
    if (in < 0) {
        return false;
    }
    CReplacingWrite out = target.BeginReplace();
    // The replacing write is told to refuse replacing, so this copy does not overwrite an existing
    // target.
    out.RefuseToReplace();
    return CopyInto(in, std::move(out));
}

bool MovePath(const CString& source, const CString& target)
{
    fs::path from = FileSystem::ToNative(source);
    fs::path to = FileSystem::ToNative(target);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(from, error))) {
        return false;
    }
    if (fs::is_directory(to, error)) {
        to /= from.filename();
    }
    // A rename is tried first. Across file systems the tree is copied instead, and the source is
    // removed only after the whole copy succeeded.
    fs::rename(from, to, error);
    if (!error) {
        return true;
    }
    if (error != std::errc::cross_device_link) {
        return false;
    }
    return CopyTree(from, to) && RemoveTree(from);
}

bool DeletePath(const CString& path)
{
    // The same screening as for patterns, so the root, home, relative patterns and "." or ".."
    // parts are refused.
    if (IsUnsafeToDelete(path)) {
        return false;
    }
    if (HasWildcard(SplitPattern(path).pattern)) {
        return DeleteMatching(path, false, std::nullopt);
    }
    fs::path native = FileSystem::ToNative(path);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(native, error))) {
        return false;
    }
    return RemoveTree(native);
}

bool DeleteFiles(const CString& pattern, std::optional<std::time_t> writtenBefore)
{
    return DeleteMatching(pattern, true, writtenBefore);
}

CString DescribeUnheldPath(std::string_view nativePath)
{
    const CUnmappableChars unmappable(nativePath);
    // An empty message means every character of the name can be held.
    if (unmappable.IsEmpty()) {
        return CString();
    }
    CString message;
    message.Format("ファイルまたはフォルダの名前に、このプログラムでは扱えない文字（%s）があります。\n"
                   "名前を変えてから、もう一度選んでください。\n\n%s",
                   unmappable.Codes().GetString(), unmappable.Marked().GetString());
    return message;
}

CString DescribeUnheldNames(const CStringArray& names)
{
    // At most 10 names are shown, then the count of the rest: with 13 names, 10 lines are followed
    // by a count of 3.
    constexpr int kNamed = 10;
    if (names.GetSize() == 0) {
        return CString();
    }
    CString message = "次のファイルまたはフォルダは、名前にこのプログラムでは扱えない文字（■の所）が"
                      "あるため取り込めません。\n名前を変えてから、もう一度取り込んでください。\n";
    for (int i = 0; i < names.GetSize() && i < kNamed; ++i) {
        message += "\n" + names[i];
    }
    if (names.GetSize() > kNamed) {
        message.AppendFormat("\nほか %d 件", names.GetSize() - kNamed);
    }
    return message;
}
