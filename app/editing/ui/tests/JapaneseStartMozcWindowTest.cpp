// A Japanese user starting the program on a desktop with IBus, mozc as it comes (in its direct
// input) and a window manager: the list's window has the keyboard at once, and the first
// 全角/半角 turns mozc to hiragana.
#include "app/listwindow/ui/GridView.h"
#include "platform/ui/IbusInputMode.h"
#include "platform/ui/testing/FakeInput.h"
#include "platform/ui/testing/IbusSession.h"
#include "platform/ui/testing/TestWindowManager.h"
#include "platform/ui/testing/UnprivilegedRun.h"
#include "platform/ui/testing/UserInput.h"
#include "support/JapaneseJourneys.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

namespace {

const bool kUnprivileged = UnprivilegedRun::Ensure();

const JapaneseJourneys::Desktop kMozc{[] {
                                          FakeInput::JapaneseKey(XK_Zenkaku_Hankaku);
                                          UserInput::Settle();
                                      },
                                      [] { return IbusInputMode::Current() == "InputMode.Hiragana"; },
                                      &IbusSession::FocusedContext, "アイウ"};

CGridView& View()
{
    return JapaneseJourneys::View([] {
        static TestWindowManager desktop;
        return kUnprivileged && desktop.IsRunning() &&
               IbusSession::Start(IbusSession::Client::kIbusModule, IbusSession::Engine::kMozc,
                                  IbusSession::FirstMode::kPlain);
    });
}

} // namespace

TEST(JapaneseStartMozcWindowTest, TheFirstZenkakuHankakuTurnsMozcToHiragana)
{
    JapaneseJourneys::TurnOnRightAfterStart(View(), kMozc);
}
