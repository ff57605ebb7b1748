// The print preview on a desktop whose window manager gives each new window the keyboard, as a
// user meets it: Esc closes it as its close button does, after its print dialog too, and it
// opens within the desktop's work area.
#include "app/listwindow/ui/GridView.h"
#include "app/testing/ui/SampleListStart.h"
#include "platform/ui/testing/FilePrinter.h"
#include "platform/ui/testing/TestWindowManager.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/print.h>

#include <gtk/gtk.h>

namespace {

// Made before the program starts, so that its windows come up on the managed display.
TestWindowManager& Desktop()
{
    static TestWindowManager desktop;
    return desktop;
}

// The list's preview, opened by its menu command, once it has the keyboard; null when it did
// not open.
wxPreviewFrame* OpenPreview(wxFrame& frame, const char* command)
{
    if (!UserInput::ChooseMenu(frame, {"ﾌｧｲﾙ(&F)", command}) || !WxTestEnvironment::PumpUntil([] {
            return ShownWindow<wxPreviewFrame>() != nullptr && ShownWindow<wxPreviewFrame>()->IsActive();
        })) {
        return nullptr;
    }
    return ShownWindow<wxPreviewFrame>();
}

void ClosePreviewLeft()
{
    if (wxPreviewFrame* left = ShownWindow<wxPreviewFrame>()) {
        left->Close(true);
        ASSERT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() == nullptr; }));
    }
}

} // namespace

TEST(PrintPreviewFrameWindowTest, EscClosesTheListAndSheetPreviews)
{
    ASSERT_TRUE(Desktop().IsRunning());
    CGridView* view = StartWithSampleList(40, 6);
    ASSERT_NE(view, nullptr);
    auto& frame = *dynamic_cast<wxFrame*>(view->GetFrame());
    for (const char* command : {"一覧印刷ﾌﾟﾚﾋﾞｭｰ(&3)...", "単票印刷ﾌﾟﾚﾋﾞｭｰ(&4)..."}) {
        ASSERT_NE(OpenPreview(frame, command), nullptr) << command << ": the preview has the keyboard";
        UserInput::Press(WXK_ESCAPE);
        EXPECT_TRUE(
            WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() == nullptr; }, 3000))
            << command;
        ClosePreviewLeft();
        EXPECT_TRUE(frame.IsEnabled()) << "the list's window takes input again";
    }
}

TEST(PrintPreviewFrameWindowTest, EscClosesThePreviewAfterItsPrintDialogClosed)
{
    ASSERT_TRUE(Desktop().IsRunning());
    CGridView* view = StartWithSampleList(40, 6);
    ASSERT_NE(view, nullptr);
    FilePrinter::UseAlone();
    wxPreviewFrame* preview =
        OpenPreview(*dynamic_cast<wxFrame*>(view->GetFrame()), "一覧印刷ﾌﾟﾚﾋﾞｭｰ(&3)...");
    ASSERT_NE(preview, nullptr);

    // The preview's print button opens the desktop's print dialog, which the user cancels.
    wxWindow* print = preview->FindWindow(wxID_PREVIEW_PRINT);
    ASSERT_NE(print, nullptr);
    UserInput::AnswerNextModal([](wxWindow*) { UserInput::Press(WXK_ESCAPE); });
    UserInput::Click(*print, wxPoint(print->GetSize().x / 2, print->GetSize().y / 2));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([&] { return preview->IsActive(); }, 5000))
        << "the preview has the keyboard again";
    UserInput::Press(WXK_ESCAPE);
    EXPECT_TRUE(WxTestEnvironment::PumpUntil([] { return ShownWindow<wxPreviewFrame>() == nullptr; }, 3000));
    ClosePreviewLeft();
}

TEST(PrintPreviewFrameWindowTest, ThePreviewOpensWithinTheWorkArea)
{
    ASSERT_TRUE(Desktop().IsRunning());
    CGridView* view = StartWithSampleList(40, 6);
    ASSERT_NE(view, nullptr);
    // A panel along the bottom of the screen, which the window manager keeps out of the work
    // area: a preview as tall as it was designed would reach under it.
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const int panelHeight = 400;
    GtkWidget* panel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_type_hint(GTK_WINDOW(panel), GDK_WINDOW_TYPE_HINT_DOCK);
    gtk_window_set_default_size(GTK_WINDOW(panel), screen.width, panelHeight);
    gtk_window_move(GTK_WINDOW(panel), screen.x, screen.GetBottom() + 1 - panelHeight);
    gtk_widget_realize(panel);
    // Left, right, top and bottom, then the start and end of each along its edge.
    const long strut[12] = {0, 0, 0, panelHeight, 0, 0, 0, 0, 0, 0, screen.x, screen.GetRight()};
    gdk_property_change(gtk_widget_get_window(panel), gdk_atom_intern_static_string("_NET_WM_STRUT_PARTIAL"),
                        gdk_atom_intern_static_string("CARDINAL"), 32, GDK_PROP_MODE_REPLACE,
                        reinterpret_cast<const guchar*>(strut), 12);
    gtk_widget_show(panel);
    ASSERT_TRUE(WxTestEnvironment::PumpUntil(
        [&] { return wxDisplay(0u).GetClientArea().height == screen.height - panelHeight; }, 5000));
    const wxRect area = wxDisplay(0u).GetClientArea();

    wxPreviewFrame* preview =
        OpenPreview(*dynamic_cast<wxFrame*>(view->GetFrame()), "一覧印刷ﾌﾟﾚﾋﾞｭｰ(&3)...");
    ASSERT_NE(preview, nullptr);
    GdkRectangle placed;
    gdk_window_get_frame_extents(gtk_widget_get_window(preview->GetHandle()), &placed);
    EXPECT_TRUE(area.Contains(wxRect(placed.x, placed.y, placed.width, placed.height)))
        << placed.x << ", " << placed.y << " " << placed.width << " x " << placed.height << " in " << area.x
        << ", " << area.y << " " << area.width << " x " << area.height;
    preview->Close(true);
    ClosePreviewLeft();
    gtk_widget_destroy(panel);
}
