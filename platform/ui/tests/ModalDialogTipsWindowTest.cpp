// The tip of the control under the pointer waits while a dialog or a box is open: the toolkit
// shows the tips of the windows behind a modal window, and the control that opened it would show
// its tip over it at the pointer's next move.
#include "platform/MessageBox.h"
#include "platform/ui/ModalDialogTips.h"
#include "platform/ui/WxMessageBox.h"
#include "platform/ui/testing/GtkTipProbe.h"
#include "platform/ui/testing/InputSteps.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <functional>
#include <memory>

namespace {

class ModalDialogTipsWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        WxTestEnvironment::Ensure();
        ModalDialogTips::Install();
        frame = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(40, 40), wxSize(500, 400));
        button = new wxButton(frame, wxID_ANY, "button", wxPoint(4, 4), wxSize(80, 28));
        button->SetToolTip("what the button does");
        frame->Show();
        ASSERT_TRUE(UserInput::Activate(*frame));
    }
    void TearDown() override
    {
        frame->Destroy();
        UserInput::Settle();
    }

    // Rests the pointer on the button until its tip shows, then opens a modal window with open;
    // inside it, once no tip shows, asks whether the window under the pointer offers one and
    // closes the modal window by Return or Esc.
    bool TipOfferedWhileOpen(int key, const std::function<void()>& open)
    {
        UserInput::Hover(*button, wxPoint(40, 14));
        EXPECT_TRUE(
            WxTestEnvironment::PumpUntil([] { return GtkTipProbe::ShownText() == "what the button does"; }));
        auto offered = std::make_shared<bool>(true);
        UserInput::AnswerNextModal([offered, key](wxWindow*) {
            InputSteps::Start(
                "no tip on the screen", [] { return !GtkTipProbe::AnyShown(); },
                [offered, key] {
                    *offered = GtkTipProbe::OfferedAtPointer();
                    UserInput::Press(key);
                });
        });
        open();
        EXPECT_TRUE(UserInput::Finish());
        return *offered;
    }

    wxFrame* frame = nullptr;
    wxButton* button = nullptr;
};

} // namespace

TEST_F(ModalDialogTipsWindowTest, TheTipWaitsWhileABoxIsOpen)
{
    EXPECT_FALSE(TipOfferedWhileOpen(WXK_RETURN, [] {
        WxMessageBox::Show("確認してください", "Zantoby", MB_OK | MB_ICONINFORMATION);
    })) << "the button's tip waits under the box";
    EXPECT_EQ(button->GetToolTipText(), "what the button does") << "the tip is back once the box has gone";
}

TEST_F(ModalDialogTipsWindowTest, TheTipWaitsWhileADialogIsOpenWhoseOwnTipsStay)
{
    EXPECT_FALSE(TipOfferedWhileOpen(WXK_ESCAPE, [&] {
        wxDialog dialog(frame, wxID_ANY, "dialog", wxPoint(200, 200), wxSize(300, 200));
        auto* inner = new wxButton(&dialog, wxID_CANCEL, "inner", wxPoint(4, 4), wxSize(80, 28));
        inner->SetToolTip("the inner button");
        dialog.ShowModal();
        EXPECT_EQ(inner->GetToolTipText(), "the inner button");
    })) << "the button's tip waits under the dialog";
    EXPECT_EQ(button->GetToolTipText(), "what the button does");
}
