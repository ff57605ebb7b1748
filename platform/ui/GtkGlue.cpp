#include "platform/ui/GtkGlue.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <vector>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/listbox.h>
#include <wx/mdi.h>
#include <wx/toplevel.h>

void GtkGlue::SetResizable(wxTopLevelWindow& window, bool resizable)
{
    if (window.GetHandle() != nullptr && GTK_IS_WINDOW(window.GetHandle())) {
        gtk_window_set_resizable(GTK_WINDOW(window.GetHandle()), resizable ? TRUE : FALSE);
    }
}

void GtkGlue::MoveTopLevel(wxTopLevelWindow& window, const wxPoint& position)
{
    if (window.GetHandle() != nullptr && GTK_IS_WINDOW(window.GetHandle())) {
        gtk_window_move(GTK_WINDOW(window.GetHandle()), position.x, position.y);
    }
}

void GtkGlue::AllocateBeforeFirstShow(wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr || gtk_widget_get_realized(widget)) {
        return;
    }
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    // A widget that was never laid out has an allocation of 1 x 1.
    if (allocation.width > 1 || allocation.height > 1) {
        return;
    }
    const wxSize size = window.GetSize();
    allocation = {0, 0, std::max(size.x, 1), std::max(size.y, 1)};
    gtk_widget_set_allocation(widget, &allocation);
}

void GtkGlue::LayOutPending(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GtkWidget* top = widget != nullptr ? gtk_widget_get_toplevel(widget) : nullptr;
    if (top != nullptr && GTK_IS_WINDOW(top) && gtk_widget_get_visible(top)) {
        gtk_container_check_resize(GTK_CONTAINER(top));
    }
}

namespace {

// A top-level window's owner in another process of the program (a GdkWindow of it), which the
// window is kept with.
constexpr char kOwnerKey[] = "zantoby-owner";
constexpr char kX11Owner[] = "x11:";

GdkWindow* OwnerOf(GtkWidget* widget)
{
    return static_cast<GdkWindow*>(g_object_get_data(G_OBJECT(widget), kOwnerKey));
}

extern "C" void OnOwnedRealized(GtkWidget* widget, gpointer)
{
    GdkWindow* own = gtk_widget_get_window(widget);
    if (own != nullptr && OwnerOf(widget) != nullptr) {
        gdk_window_set_transient_for(own, OwnerOf(widget));
    }
}

// The 32-bit items of a window's property (windows, atoms); empty when there is none.
std::vector<unsigned long> WindowProperty(Display* display, Window window, const char* name, Atom type)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actual,
                           &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        XFree(data);
    }
    return items;
}

// Shown, the window comes above its owner and the owner's other windows: a window manager puts a
// window of a group that it does not give the keyboard above the group's others, and lowers the
// whole group when one of them is lowered. So the owner's dialogs that wait for an answer (the
// dialogs of its windows marked modal) are raised above it again.
extern "C" gboolean OnOwnedMapped(GtkWidget* widget, GdkEvent*, gpointer)
{
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(OnOwnedMapped), nullptr);
    GdkWindow* owner = OwnerOf(widget);
    GdkDisplay* display = gtk_widget_get_display(widget);
    if (owner == nullptr || !GDK_IS_X11_DISPLAY(display)) {
        return FALSE;
    }
    Display* xdisplay = gdk_x11_display_get_xdisplay(display);
    const Window ownerWindow = gdk_x11_window_get_xid(owner);
    const Atom modal = XInternAtom(xdisplay, "_NET_WM_STATE_MODAL", False);
    // The owner's windows come and go while they are looked at.
    gdk_x11_display_error_trap_push(display);
    for (const unsigned long client :
         WindowProperty(xdisplay, DefaultRootWindow(xdisplay), "_NET_CLIENT_LIST_STACKING", XA_WINDOW)) {
        const std::vector<unsigned long> state = WindowProperty(xdisplay, client, "_NET_WM_STATE", XA_ATOM);
        if (WindowProperty(xdisplay, client, "WM_TRANSIENT_FOR", XA_WINDOW) ==
                std::vector<unsigned long>{ownerWindow} &&
            std::find(state.begin(), state.end(), modal) != state.end()) {
            XRaiseWindow(xdisplay, client);
        }
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    return FALSE;
}

} // namespace

std::string GtkGlue::OwnerHandle(wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* shown = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    if (shown == nullptr || !GDK_IS_X11_WINDOW(shown)) {
        return std::string();
    }
    char handle[32];
    std::snprintf(handle, sizeof handle, "%s0x%lx", kX11Owner,
                  static_cast<unsigned long>(gdk_x11_window_get_xid(shown)));
    return handle;
}

bool GtkGlue::KeepWithOwner(wxTopLevelWindow& window, const std::string& owner)
{
    GtkWidget* widget = window.GetHandle();
    GdkDisplay* display = gdk_display_get_default();
    if (widget == nullptr || !GTK_IS_WINDOW(widget) || display == nullptr || !GDK_IS_X11_DISPLAY(display) ||
        owner.rfind(kX11Owner, 0) != 0) {
        return false;
    }
    const char* digits = owner.c_str() + sizeof kX11Owner - 1;
    char* end = nullptr;
    const unsigned long xid = std::strtoul(digits, &end, 16);
    if (end == digits || *end != '\0' || xid == 0) {
        return false;
    }
    // Null when no such window is there (any more).
    GdkWindow* foreign = gdk_x11_window_foreign_new_for_display(display, xid);
    if (foreign == nullptr) {
        return false;
    }
    const bool first = OwnerOf(widget) == nullptr;
    g_object_set_data_full(G_OBJECT(widget), kOwnerKey, foreign, g_object_unref);
    if (first) {
        g_signal_connect_after(widget, "realize", G_CALLBACK(OnOwnedRealized), nullptr);
    }
    if (!gtk_widget_get_mapped(widget)) {
        g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(OnOwnedMapped), nullptr);
        g_signal_connect(widget, "map-event", G_CALLBACK(OnOwnedMapped), nullptr);
    }
    if (gtk_widget_get_realized(widget)) {
        OnOwnedRealized(widget, nullptr);
    }
    return true;
}

void GtkGlue::SetTakesKeyboard(wxTopLevelWindow& window, bool takes)
{
    if (window.GetHandle() != nullptr && GTK_IS_WINDOW(window.GetHandle())) {
        gtk_window_set_accept_focus(GTK_WINDOW(window.GetHandle()), takes ? TRUE : FALSE);
    }
}

void GtkGlue::SetOwnWindowGroup(wxTopLevelWindow& window)
{
    if (window.GetHandle() == nullptr || !GTK_IS_WINDOW(window.GetHandle())) {
        return;
    }
    GtkWindow* handle = GTK_WINDOW(window.GetHandle());
    if (gtk_window_has_group(handle)) {
        return;
    }
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, handle);
    // The window holds the group from now on.
    g_object_unref(group);
}

bool GtkGlue::IsResizable(const wxTopLevelWindow& window)
{
    GtkWidget* handle = const_cast<wxTopLevelWindow&>(window).GetHandle();
    return handle != nullptr && GTK_IS_WINDOW(handle) && gtk_window_get_resizable(GTK_WINDOW(handle));
}

double GtkGlue::FontResolution()
{
    GdkScreen* screen = gdk_screen_get_default();
    const double resolution = screen != nullptr ? gdk_screen_get_resolution(screen) : -1;
    return resolution > 0 ? resolution : 96.0;
}

int GtkGlue::CharacterHeight(const wxFont& font)
{
    const PangoFontDescription* description = font.GetNativeFontInfo()->description;
    const double size = pango_font_description_get_size(description) / static_cast<double>(PANGO_SCALE);
    const double pixels =
        pango_font_description_get_size_is_absolute(description) ? size : size * FontResolution() / 72.0;
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

wxSize GtkGlue::GetMinimumSize(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr) {
        return wxSize(0, 0);
    }
    // Asked of the widget's class: GTK's own measure gives at least the size request, which wx
    // sets to the size it last gave the window. A class's measure writes both sizes: only GTK's
    // public call lets one of them be left out.
    GtkWidgetClass* type = GTK_WIDGET_GET_CLASS(widget);
    int width = 0;
    int height = 0;
    int natural = 0;
    type->get_preferred_width(widget, &width, &natural);
    type->get_preferred_height(widget, &height, &natural);
    return wxSize(width, height);
}

int GtkGlue::GetListLineHeight(wxListBox& list)
{
    GtkTreeView* view = list.m_treeview;
    GtkTreeViewColumn* column = view != nullptr ? gtk_tree_view_get_column(view, 0) : nullptr;
    GtkTreeModel* model = view != nullptr ? gtk_tree_view_get_model(view) : nullptr;
    if (column == nullptr || model == nullptr) {
        return 0;
    }
    // The renderers measure the row their cell data came from last.
    GtkTreeIter first;
    if (gtk_tree_model_get_iter_first(model, &first)) {
        gtk_tree_view_column_cell_set_cell_data(column, model, &first, FALSE, FALSE);
    }
    int height = 0;
    gtk_tree_view_column_cell_get_size(column, nullptr, nullptr, nullptr, nullptr, &height);
    int separator = 0;
    gtk_widget_style_get(GTK_WIDGET(view), "vertical-separator", &separator, nullptr);
    return height + separator;
}

void GtkGlue::SetListCursor(wxListBox& list, int line)
{
    GtkTreeView* view = list.m_treeview;
    if (view == nullptr || line < 0 || line >= static_cast<int>(list.GetCount())) {
        return;
    }
    GtkTreePath* path = gtk_tree_path_new_from_indices(line, -1);
    gtk_tree_view_set_cursor(view, path, nullptr, FALSE);
    gtk_tree_view_scroll_to_cell(view, path, nullptr, FALSE, 0, 0);
    gtk_tree_path_free(path);
}

void GtkGlue::SetTabTip(wxMDIChildFrame& child, const wxString& tip)
{
    wxMDIParentFrame* parent = child.GetMDIParent();
    GtkWidget* bar = parent != nullptr && parent->GetClientWindow() != nullptr
                         ? parent->GetClientWindow()->GetHandle()
                         : nullptr;
    if (bar == nullptr || !GTK_IS_NOTEBOOK(bar)) {
        return;
    }
    if (GtkWidget* tab = gtk_notebook_get_tab_label(GTK_NOTEBOOK(bar), child.GetHandle())) {
        gtk_widget_set_tooltip_text(tab, tip.empty() ? nullptr : tip.utf8_str().data());
    }
}

namespace {

// The time of the user's action that a startup id carries ("..._TIME<server time>"); the current
// time when it carries none.
guint32 TimeOfStartupId(const std::string& startupId)
{
    const auto mark = startupId.rfind("_TIME");
    if (mark == std::string::npos) {
        return GDK_CURRENT_TIME;
    }
    const char* digits = startupId.c_str() + mark + 5;
    char* end = nullptr;
    const unsigned long time = std::strtoul(digits, &end, 10);
    return end != digits && *end == '\0' ? static_cast<guint32>(time) : GDK_CURRENT_TIME;
}

} // namespace

void GtkGlue::PresentForLaunch(wxTopLevelWindow& window, const std::string& startupId,
                               const std::string& activationToken)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* shown = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    if (shown == nullptr || !gtk_widget_get_mapped(widget)) {
        EndLaunchFeedback(startupId);
        return;
    }
    if (GDK_IS_WAYLAND_WINDOW(shown)) {
        // The next activation of one of the program's windows goes with the token.
        if (!activationToken.empty()) {
            gdk_wayland_display_set_startup_notification_id(gdk_window_get_display(shown),
                                                            activationToken.c_str());
        }
        gtk_window_present(GTK_WINDOW(widget));
        return;
    }
    // On a mapped window GTK takes the id's time as the user's last, names the id on it and ends
    // the feedback.
    if (!startupId.empty()) {
        gtk_window_set_startup_id(GTK_WINDOW(widget), startupId.c_str());
    }
    const guint32 time = TimeOfStartupId(startupId);
    if (time == GDK_CURRENT_TIME) {
        Present(window);
    } else {
        gtk_window_present_with_time(GTK_WINDOW(widget), time);
    }
}

void GtkGlue::EndLaunchFeedback(const std::string& startupId)
{
    GdkDisplay* display = gdk_display_get_default();
    if (!startupId.empty() && display != nullptr && GDK_IS_X11_DISPLAY(display)) {
        gdk_notify_startup_complete_with_id(startupId.c_str());
    }
}

void GtkGlue::Present(wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* shown = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    if (shown == nullptr) {
        return;
    }
    // The server's time now counts as the user's, later than any input the other windows had.
    const guint32 now = GDK_IS_X11_WINDOW(shown) ? gdk_x11_get_server_time(shown) : GDK_CURRENT_TIME;
    gtk_window_present_with_time(GTK_WINDOW(widget), now);
}
