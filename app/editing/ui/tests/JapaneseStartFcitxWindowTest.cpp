// A Japanese user starting the program on a desktop with fcitx5 and a window manager: the
// list's window has the keyboard at once, and the first Ctrl+Space turns the input method on.
#include "app/listwindow/ui/GridView.h"
#include "platform/ui/testing/FcitxSession.h"
#include "platform/ui/testing/TestWindowManager.h"
#include "platform/ui/testing/UnprivilegedRun.h"
#include "platform/ui/testing/UserInput.h"
#include "support/JapaneseJourneys.h"

#include <gtest/gtest.h>

namespace {

const bool kUnprivileged = UnprivilegedRun::Ensure();

const JapaneseJourneys::Desktop kFcitx{[] { UserInput::Press(WXK_SPACE, wxMOD_CONTROL); },
                                       &FcitxSession::IsOn, &FcitxSession::FocusedContext, "あいう"};

CGridView& View()
{
    return JapaneseJourneys::View([] {
        static TestWindowManager desktop;
        return kUnprivileged && desktop.IsRunning() && FcitxSession::Start();
    });
}

} // namespace

TEST(JapaneseStartFcitxWindowTest, TheFirstCtrlSpaceTurnsTheInputMethodOn)
{
    JapaneseJourneys::TurnOnRightAfterStart(View(), kFcitx);
}
