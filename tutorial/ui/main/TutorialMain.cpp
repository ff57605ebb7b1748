#include "tutorial/TutorialChannel.h"
#include "tutorial/ui/TutorialApp.h"

#include "platform/SingleInstance.h"
#include "platform/ui/WindowPlatform.h"

#include <wx/init.h>

#include <string>

namespace {

// A later copy waits this long for the running one, which may still be starting.
constexpr int kHandOverTimeoutMs = 10000;

} // namespace

int main(int argc, char** argv)
{
    // The first argument is the page to show (anything else shows the start page), the second
    // the main program's window that the viewer stands with.
    int topic = 0;
    if (argc > 1) {
        CTutorialChannel::ParseTopic(argv[1], topic);
    }
    const std::string owner = argc > 2 && CTutorialChannel::IsOwner(argv[2]) ? argv[2] : "";
    // One viewer per user: a later copy hands its page over to the running one, before any
    // window is made, and ends. Without a channel the main program could never reach or close
    // the viewer, so none is shown.
    SingleInstance channel(CTutorialChannel::kName);
    switch (channel.Start()) {
    case SingleInstance::Role::Second:
        if (!owner.empty()) {
            channel.Send(CTutorialChannel::FormatOwner(owner), kHandOverTimeoutMs);
        }
        return channel.Send(CTutorialChannel::FormatShow(topic), kHandOverTimeoutMs) ? 0 : 1;
    case SingleInstance::Role::First:
        break;
    default:
        return 0;
    }
    // To the desktop the viewer's window is one of the main program's, under its entry and
    // icon: the program's app id and instance name, and its class, which wx takes from the
    // application's display name.
    WindowPlatform::SetDesktopId(ZANTOBY_APP_ID);
    auto* app = new CTutorialApp(channel, topic, owner);
    app->SetAppDisplayName(ZANTOBY_PRODUCT_NAME);
    wxApp::SetInstance(app);
    return wxEntry(argc, argv);
}
