/*
 * Builds and reads the text messages that a later copy of the program sends to the running one.
 * One kind is a request that names one absolute file or only asks the running copy to come
 * forward. The other is a launch message that carries the desktop's launch ids. Each message
 * begins with a head line, and each parser checks its own head first, so neither parser accepts
 * the other kind of message.
 */
#include "app/startup/FileHandOver.h"

#include "list/ListLifecycle.h"
#include "platform/Arrays.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

constexpr char kOpen[] = "open\n";
constexpr char kRaise[] = "raise\n";
constexpr char kLaunch[] = "launch\n";
// The launch ids by the names of the environment variables that carry them.
constexpr char kStartupIdName[] = "DESKTOP_STARTUP_ID";
constexpr char kActivationTokenName[] = "XDG_ACTIVATION_TOKEN";

// Only printable ASCII without spaces passes. Bytes of 0x80 and above fail whether char is signed
// or not, so no id can break the one-line-per-id launch message.
bool IsSoundLaunchId(const std::string& id)
{
    return !id.empty() && id.size() <= CFileHandOver::kMaxLaunchId &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

std::string SoundLaunchId(const char* value)
{
    const std::string id = value != nullptr ? value : "";
    return IsSoundLaunchId(id) ? id : std::string();
}

// "/a/./b//../c" as "/a/c"; ".." at the root stays at the root.
CString Normalise(const CString& absolute)
{
    CStringArray parts;
    // Index 0 holds the leading '/', so the argument must be absolute. Looping while start <=
    // length also takes a last part that has no trailing '/'. Example "/a/./b//../c": the parts a,
    // ".", b, "", "..", c leave a and c.
    int start = 1;
    while (start <= absolute.GetLength()) {
        int end = absolute.Find('/', start);
        if (end < 0) {
            end = absolute.GetLength();
        }
        const CString part = absolute.Mid(start, end - start);
        if (part == "..") {
            if (!parts.IsEmpty()) {
                parts.RemoveAt(parts.GetSize() - 1);
            }
        } else if (!part.IsEmpty() && part != ".") {
            parts.Add(part);
        }
        start = end + 1;
    }
    CString result;
    for (int index = 0; index < parts.GetSize(); ++index) {
        result += "/";
        result += parts[index];
    }
    return result.IsEmpty() ? CString("/") : result;
}

} // namespace

bool CFileHandOver::IsPseudoPath(const CString& path)
{
    const CString templatePrefix = CListLifecycle::kTemplatePrefix;
    return path == CListLifecycle::kAutoPhotoPath || path.Left(templatePrefix.GetLength()) == templatePrefix;
}

bool CFileHandOver::ResolveArgument(const CString& argument, const CString& currentFolder, CString& path)
{
    // Cleared first, so a false return always leaves path empty.
    path.Empty();
    if (argument.IsEmpty() || IsPseudoPath(argument)) {
        return false;
    }
    path = Normalise(argument[0] == '/' ? argument : currentFolder + "/" + argument);
    return true;
}

std::string CFileHandOver::FormatRequest(const CString& path)
{
    return path.IsEmpty() ? std::string(kRaise) : std::string(kOpen) + path.str();
}

bool CFileHandOver::ParseRequest(const std::string& message, CString& path)
{
    path.Empty();
    if (message == kRaise) {
        return true;
    }
    if (message.rfind(kOpen, 0) != 0) {
        return false;
    }
    // sizeof - 1 is the length of the head without its terminating zero.
    const std::string named = message.substr(sizeof kOpen - 1);
    if (named.empty() || named[0] != '/') {
        return false;
    }
    for (const char c : named) {
        // A line break cannot slip in a second path, and an embedded NUL is refused. The cast lets
        // the bytes of non-ASCII names through.
        if (static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    path = named;
    return true;
}

CFileHandOver::Launch CFileHandOver::LaunchFromEnvironment()
{
    return {SoundLaunchId(std::getenv(kStartupIdName)), SoundLaunchId(std::getenv(kActivationTokenName))};
}

std::string CFileHandOver::FormatLaunch(const Launch& launch)
{
    std::string message = kLaunch;
    for (const auto& [name, id] : {std::pair{kStartupIdName, &launch.startupId},
                                   std::pair{kActivationTokenName, &launch.activationToken}}) {
        if (!id->empty()) {
            message += std::string(name) + "=" + *id + "\n";
        }
    }
    return message;
}

bool CFileHandOver::ParseLaunch(const std::string& message, Launch& launch)
{
    launch = Launch();
    if (message.rfind(kLaunch, 0) != 0) {
        return false;
    }
    std::istringstream lines(message.substr(sizeof kLaunch - 1));
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        const std::string name = line.substr(0, equals);
        // A line without '=' gets an empty id and is skipped. A later line with the same name
        // replaces an earlier one.
        const std::string id = equals == std::string::npos ? std::string() : line.substr(equals + 1);
        if (!IsSoundLaunchId(id)) {
            continue;
        }
        if (name == kStartupIdName) {
            launch.startupId = id;
        } else if (name == kActivationTokenName) {
            launch.activationToken = id;
        }
    }
    return true;
}
