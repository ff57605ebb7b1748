#pragma once

#include "platform/CString.h"

#include <string>

// The request a later copy of the program hands to the running one: the file named on its
// command line as an absolute path, or nothing (bring the running copy forward only). Paths
// from outside never name the pseudo paths that only the program opens for itself.
class CFileHandOver
{
  public:
    // The path of a command-line argument: made absolute against currentFolder, with "." and
    // ".." parts and doubled "/" taken out. False for an empty argument and for the pseudo
    // paths "autophoto:" and "template:...".
    static bool ResolveArgument(const CString& argument, const CString& currentFolder, CString& path);

    // The message for the running copy; an empty path asks it to come forward only.
    static std::string FormatRequest(const CString& path);
    // Reads a message: true with the path (empty for bring-forward) when it is well formed and
    // names an absolute path without control characters.
    static bool ParseRequest(const std::string& message, CString& path);

    // True for the pseudo paths of the program's own opens.
    static bool IsPseudoPath(const CString& path);

    // What the desktop gave a later copy for the window it expects to come forward: the id of
    // its launch feedback under X11 (DESKTOP_STARTUP_ID), an activation token under Wayland
    // (XDG_ACTIVATION_TOKEN). The later copy opens no window, so the running copy's window uses
    // them: that ends the feedback, and a desktop that keeps windows from taking the focus by
    // themselves lets it come forward.
    struct Launch
    {
        std::string startupId;
        std::string activationToken;
        bool IsEmpty() const { return startupId.empty() && activationToken.empty(); }
    };
    // The launch ids of this process's environment; a value that could not travel is left out.
    static Launch LaunchFromEnvironment();
    // The message that a later copy sends ahead of its request, on a connection of its own, so
    // that a running copy of an earlier version, which ignores it, still takes the request.
    static std::string FormatLaunch(const Launch& launch);
    // Reads such a message: true when it is one, with the ids that are sound (printable ASCII
    // without spaces, at most kMaxLaunchId bytes).
    static bool ParseLaunch(const std::string& message, Launch& launch);

    static constexpr size_t kMaxLaunchId = 512;
};
