#pragma once

#include <string>

// The requests that reach the tutorial viewer's running copy over its single-instance socket:
// show a topic (0 for no particular page: the viewer only comes forward), stand with the main
// program's window (its owner, as GtkGlue names it), and close. A topic is also the viewer's
// first command-line argument, the owner its second.
class CTutorialChannel
{
  public:
    // The name of the viewer's lock and socket, shared by the viewer and its launcher.
    static constexpr char kName[] = "ZantobyTutorial";

    struct Request
    {
        enum class Kind
        {
            Show,
            Owner,
            Close,
        };
        Kind kind = Kind::Show;
        int topic = 0;
        std::string owner;
    };

    static std::string FormatShow(int topic);
    // Sent ahead of a show request, on its own: a viewer of an earlier version ignores it.
    static std::string FormatOwner(const std::string& owner);
    static std::string FormatClose();
    // False for anything that is not a request.
    static bool Parse(const std::string& message, Request& request);

    // A topic written as decimal digits, 0 to INT_MAX; false for anything else.
    static bool ParseTopic(const std::string& text, int& topic);
    // An owner's name: printable ASCII without spaces, at most 64 bytes; false for anything else.
    static bool IsOwner(const std::string& text);
};
