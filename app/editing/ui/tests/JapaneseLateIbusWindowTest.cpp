// Typing Japanese into the list through IBus that starts after the program, as in a session whose
// input method comes up late: the program meets IBus when it comes, and from then on each column
// puts the engine into its mode, katakana for a katakana column and plain digits for a number.
#include "app/listwindow/ui/GridView.h"
#include "platform/ui/testing/IbusSession.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "support/JapaneseJourneys.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const JapaneseJourneys::Desktop kAnthy{{}, {}, &IbusSession::FocusedContext, "アイウ"};

// The list's window, shown before IBus runs; IBus then starts and its context in the window
// takes the keyboard.
CGridView& View()
{
    CGridView& view = JapaneseJourneys::View([] {
        IbusSession::TypeThroughIbusModule();
        return true;
    });
    static const bool started = IbusSession::StartLater() && WxTestEnvironment::PumpUntil([] {
                                    return !IbusSession::FocusedContext().empty();
                                });
    if (!started) {
        std::abort();
    }
    return view;
}

} // namespace

TEST(JapaneseLateIbusWindowTest, AWordComposesOnceIbusHasStarted)
{
    JapaneseJourneys::CommitAWord(View(), kAnthy);
}

TEST(JapaneseLateIbusWindowTest, AKatakanaColumnTypesKatakanaOnceIbusHasStarted)
{
    JapaneseJourneys::TypeIntoAKatakanaColumnAfterANumberColumn(View(), kAnthy);
}

TEST(JapaneseLateIbusWindowTest, ANumberColumnTakesDigitsOnceIbusHasStarted)
{
    JapaneseJourneys::TypeDigitsIntoANumberColumn(View());
}
