// The program's message boxes answered from the keyboard, as a user answers them: Return takes
// the default button of every kind of box. Each kind shows its icon.
#include "platform/MessageBox.h"
#include "platform/ui/WxMessageBox.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <gtk/gtk.h>

#include <string>

namespace {

// The message box on the screen, or null.
GtkWidget* ShownBox()
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node != nullptr; node = node->next) {
        if (GTK_IS_MESSAGE_DIALOG(node->data) && gtk_widget_get_mapped(GTK_WIDGET(node->data))) {
            found = GTK_WIDGET(node->data);
        }
    }
    g_list_free(windows);
    return found;
}

// The first picture on the screen inside a widget, or null.
GtkWidget* ShownImage(GtkWidget* widget)
{
    if (GTK_IS_IMAGE(widget)) {
        return gtk_widget_get_mapped(widget) ? widget : nullptr;
    }
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* node = children; node != nullptr && found == nullptr; node = node->next) {
            found = ShownImage(GTK_WIDGET(node->data));
        }
        g_list_free(children);
    }
    return found;
}

// What a box shows as its icon: the desktop icon's name and the picture's size; empty when it
// shows none.
struct ShownIcon
{
    std::string name;
    int width = 0;
    int height = 0;
};

ShownIcon IconOf(GtkWidget* box)
{
    ShownIcon icon;
    GtkWidget* image = box != nullptr ? ShownImage(box) : nullptr;
    if (image == nullptr || gtk_image_get_storage_type(GTK_IMAGE(image)) != GTK_IMAGE_ICON_NAME) {
        return icon;
    }
    const gchar* name = nullptr;
    gtk_image_get_icon_name(GTK_IMAGE(image), &name, nullptr);
    if (name == nullptr || !gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), name)) {
        return icon;
    }
    icon.name = name;
    icon.width = gtk_widget_get_allocated_width(image);
    icon.height = gtk_widget_get_allocated_height(image);
    return icon;
}

class MessageBoxWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        WxTestEnvironment::Ensure();
        frame = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(40, 40), wxSize(400, 300));
        frame->Show();
        ASSERT_TRUE(UserInput::Activate(*frame));
    }
    void TearDown() override
    {
        frame->Destroy();
        WxTestEnvironment::PumpFor(50);
    }

    // The answer of a box of that style to a key.
    static int Answer(unsigned style, int key)
    {
        UserInput::AnswerNextModal([key](wxWindow*) { UserInput::Press(key); });
        const int answer = WxMessageBox::Show("確認してください", "Zantoby", style);
        EXPECT_TRUE(UserInput::Finish());
        return answer;
    }

    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(MessageBoxWindowTest, ReturnTakesTheDefaultButton)
{
    struct Case
    {
        unsigned style;
        int answer;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONINFORMATION, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
        {MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
        {MB_RETRYCANCEL | MB_ICONEXCLAMATION, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_ICONHAND, IDABORT},
    };
    // The program's numbered messages stay above every window.
    for (const unsigned modality : {0u, MB_TASKMODAL | MB_TOPMOST}) {
        for (const Case& box : cases) {
            EXPECT_EQ(Answer(box.style | modality, WXK_RETURN), box.answer)
                << "style " << std::hex << (box.style | modality);
        }
    }
}

TEST_F(MessageBoxWindowTest, EscCancelsABoxThatCanBeCancelled)
{
    EXPECT_EQ(Answer(MB_OKCANCEL | MB_ICONQUESTION, WXK_ESCAPE), IDCANCEL);
    EXPECT_EQ(Answer(MB_YESNOCANCEL | MB_ICONQUESTION, WXK_ESCAPE), IDCANCEL);
    EXPECT_EQ(Answer(MB_RETRYCANCEL | MB_ICONEXCLAMATION, WXK_ESCAPE), IDCANCEL);
}

// A warning, a question and an error must not look alike: GTK 3 draws no icon of its own.
TEST_F(MessageBoxWindowTest, EachKindShowsItsIcon)
{
    struct Case
    {
        unsigned style;
        const char* icon;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONINFORMATION, "dialog-information"},
        {MB_YESNO | MB_ICONQUESTION, "dialog-question"},
        {MB_OK | MB_ICONEXCLAMATION, "dialog-warning"},
        {MB_OK | MB_ICONSTOP, "dialog-error"},
        {MB_OK, ""},
    };
    for (const Case& box : cases) {
        ShownIcon shown;
        UserInput::AnswerNextModal([&shown](wxWindow*) {
            shown = IconOf(ShownBox());
            UserInput::Press(WXK_RETURN);
        });
        WxMessageBox::Show("確認してください", "Zantoby", box.style | MB_TASKMODAL | MB_TOPMOST);
        ASSERT_TRUE(UserInput::Finish());
        EXPECT_EQ(shown.name, box.icon) << "style " << std::hex << box.style;
        if (!shown.name.empty()) {
            EXPECT_GE(shown.width, 32) << shown.name;
            EXPECT_GE(shown.height, 32) << shown.name;
        }
    }
}
