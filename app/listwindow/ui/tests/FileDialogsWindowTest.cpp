// The program's file dialogs as a user opens them: the photo dialog showing camera files whose
// extensions are in capitals, the save dialog with its name, Save As on a saved list.
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListDocument.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "app/testing/ui/SampleListStart.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "grid/ui/testing/GridInput.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace {

// The file chooser on the screen, or null.
GtkFileChooser* ShownFileChooser()
{
    // Walks every top-level window and keeps the last file chooser that is mapped, so a chooser
    // that was hidden or closed is never returned. The list is freed, but the windows in it are
    // not.
    GtkFileChooser* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node != nullptr; node = node->next) {
        if (GTK_IS_FILE_CHOOSER(node->data) && gtk_widget_get_mapped(GTK_WIDGET(node->data))) {
            found = GTK_FILE_CHOOSER(node->data);
        }
    }
    g_list_free(windows);
    return found;
}

// Whether the chooser's chosen filter shows a file of that name.
bool Shows(GtkFileChooser* chooser, const char* name)
{
    GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
    // With no filter chosen, every file shows.
    if (filter == nullptr) {
        return true;
    }
    // A made-up path is given only so the filter can match the name. Nothing is read from disk.
    const std::string path = std::string("/photos/") + name;
    GtkFileFilterInfo info{};
    // The flags tell the filter which fields of info are filled in.
    info.contains = static_cast<GtkFileFilterFlags>(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_DISPLAY_NAME);
    info.filename = path.c_str();
    info.display_name = name;
    return gtk_file_filter_filter(filter, &info) != FALSE;
}

// The files of the list at path (the list file, the files in its photo and Web folders), each
// by its path with the size and a fingerprint of its bytes.
std::map<std::string, std::string> FilesOfList(const CString& path)
{
    // folder runs up to the last '/'. name drops that slash and the four-character extension. For
    // example, "/tmp/s/goods.zbk" (16 characters) gives folder "/tmp/s" and Mid(7, 16 - 6 - 5) =
    // "goods".
    const CString folder = path.Left(path.ReverseFind('/'));
    const CString name = path.Mid(folder.GetLength() + 1, path.GetLength() - folder.GetLength() - 5);
    std::map<std::string, std::string> files;
    const auto take = [&files](const std::filesystem::path& file) {
        const std::string bytes = ScratchFolder::ReadBytes(FileSystem::FromNative(file));
        // Each path maps to its size and a hash of its bytes, so comparing two maps compares both
        // which files exist and what they hold.
        files[file.string()] =
            std::to_string(bytes.size()) + " bytes, " + std::to_string(std::hash<std::string>()(bytes));
    };
    take(FileSystem::ToNative(path));
    // The list's companion folders sit beside it as Photo-<name> and Web-<name>. A missing folder
    // is skipped.
    for (const char* companion : {"/Photo-", "/Web-"}) {
        const std::filesystem::path top = FileSystem::ToNative(folder + companion + name);
        if (!std::filesystem::is_directory(top)) {
            continue;
        }
        // Every regular file below the folder, at any depth, is taken.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
            if (entry.is_regular_file()) {
                take(entry.path());
            }
        }
    }
    return files;
}

} // namespace

TEST(FileDialogsWindowTest, TheInsertPhotoDialogsJpegFilterShowsCameraFilesInCapitals)
{
    CGridView* view = StartWithSampleList(3, 1);
    ASSERT_NE(view, nullptr);
    GridInput::Click(*view->Grid(), 0, 0);
    bool answered = false;
    // answered becomes true only if a GTK file chooser is found. Escape closes the dialog either
    // way, so Finish can return.
    UserInput::AnswerNextModal([&](wxWindow*) {
        if (GtkFileChooser* chooser = ShownFileChooser()) {
            answered = true;
            // Upper-case, lower-case and mixed-case extensions must all pass the filter, and a
            // text file must not.
            EXPECT_TRUE(Shows(chooser, "IMG_0001.JPG"));
            EXPECT_TRUE(Shows(chooser, "photo.jpg"));
            EXPECT_TRUE(Shows(chooser, "Scan.Jpg"));
            EXPECT_FALSE(Shows(chooser, "notes.txt"));
        }
        UserInput::Press(WXK_ESCAPE);
    });
    ASSERT_TRUE(UserInput::ChooseMenu(*dynamic_cast<wxFrame*>(view->GetFrame()),
                                      {"写真(&P)", "1枚ずつ取り込む(&I)..."}));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_TRUE(answered);
}

TEST(FileDialogsWindowTest, TheSaveDialogOfAnUntitledListCarriesItsName)
{
    CGridView* view = StartWithSampleList(3, 1);
    ASSERT_NE(view, nullptr);
    const CString sample = FromWx(view->GetDocument()->GetFilename());
    // The "template:" prefix opens a new untitled list made from the sample file.
    ASSERT_TRUE(wxGetApp().OpenDocumentFile("template:" + sample));
    auto* untitled = wxDynamicCast(wxGetApp().GetDocManager()->GetCurrentDocument(), CListDocument);
    ASSERT_NE(untitled, nullptr);
    ASSERT_TRUE(untitled->List().Place().IsUntitled()) << "a list from a template has no file yet";
    // The parent frame takes the new window's menus at idle time.
    WxTestEnvironment::PumpFor(200);

    // The placeholder stays if no chooser shows, so the comparison below fails.
    std::string title = "(none shown)";
    UserInput::AnswerNextModal([&](wxWindow*) {
        if (GtkFileChooser* chooser = ShownFileChooser()) {
            const char* shown = gtk_window_get_title(GTK_WINDOW(chooser));
            // A null title is read as an empty string.
            title = shown != nullptr ? shown : "";
        }
        UserInput::Press(WXK_ESCAPE);
    });
    wxFrame& frame = *dynamic_cast<wxFrame*>(untitled->GetFirstView()->GetFrame());
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."}));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_EQ(title, std::string(ToWx("名前を付けて保存").utf8_str()));

    // Clearing the modified flag lets the close go through without asking to save. The pump lets
    // the window go.
    untitled->Modify(false);
    wxGetApp().GetDocManager()->CloseDocument(untitled, true);
    WxTestEnvironment::PumpFor(200);
}

// Runs last: the list window goes on with the list's copy.
TEST(FileDialogsWindowTest, SaveAsOnASavedListAsksForANameAndLeavesTheOriginalAsItWas)
{
    CGridView* view = StartWithSampleList(3, 1);
    ASSERT_NE(view, nullptr);
    CZantobyDoc& list = *view->ListDoc();
    const CString original = list.GetPathName();
    const CString folder = original.Left(original.ReverseFind('/'));
    const std::map<std::string, std::string> before = FilesOfList(original);
    auto& frame = *dynamic_cast<wxFrame*>(view->GetFrame());
    ASSERT_TRUE(UserInput::Activate(*wxGetApp().GetMainFrame()));
    GridInput::Click(*view->Grid(), 0, 0);
    UserInput::Type("zz");
    UserInput::Press(WXK_RETURN);
    // The typed text makes the list modified, so Save As has a change to write to the copy.
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return list.IsModified(); })) << "the typing took";

    const CString copy = folder + "/copy.zbk";
    bool asked = false;
    UserInput::AnswerNextModal([&](wxWindow*) {
        asked = ShownFileChooser() != nullptr;
        // Ctrl+A selects the suggested name, so the typed full path replaces it.
        UserInput::Press('a', wxMOD_CONTROL);
        UserInput::Type(copy.GetString());
        UserInput::Press(WXK_RETURN);
    });
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."}));
    ASSERT_TRUE(UserInput::Finish());
    EXPECT_TRUE(asked) << "the name was asked";

    // The window goes on with the copy, which holds the change and photos of its own.
    EXPECT_EQ(list.GetPathName(), copy);
    EXPECT_EQ(view->GetDocument()->GetFilename(), ToWx(copy));
    EXPECT_EQ(list.GetTitle(), "copy.zbk");
    EXPECT_EQ(frame.GetTitle(), "copy.zbk") << "the window's tab names the copy";
    EXPECT_FALSE(list.IsModified());
    EXPECT_TRUE(FileSystem::Exists(copy + "$"));
    EXPECT_FALSE(FileSystem::Exists(original + "$")) << "the original is let go";
    // The change typed before Save As is in the copy's file.
    EXPECT_NE(ScratchFolder::ReadBytes(copy).find("zz"), std::string::npos);
    int photos = 0;
    // Each photo slot in use must have its original file copied byte for byte into the copy's
    // Photo-copy/org folder.
    for (int slot = 0; slot < list.PhotoReach(); ++slot) {
        if (list.GetPhoto(slot).inUse) {
            const CString name = CListPhotos::FileNameOf(slot, CListPhotos::kOriginal);
            EXPECT_EQ(ScratchFolder::ReadBytes(folder + "/Photo-copy/org/" + name),
                      ScratchFolder::ReadBytes(folder + "/Photo-goods/org/" + name));
            ++photos;
        }
    }
    EXPECT_GT(photos, 0);

    // The original list, its photos and Web files are as they were.
    EXPECT_EQ(FilesOfList(original), before);
    EXPECT_EQ(FilesOfList(copy).size(), before.size()) << "the copy has a file for each of the original";
    WxTestEnvironment::SaveScreenshot(*wxGetApp().GetMainFrame(), "saved-as-copy");
}
