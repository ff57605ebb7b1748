/*
 * Runs the photo editor inside a plain MDI main frame with wx's own document manager, with every
 * program service supplied by fakes. The fixture writes an 80×40 JPEG into a temp folder, installs
 * a fake host and a fake window host through CEditorServices, and registers an invisible JPEG
 * template that pairs CEditPhotoDoc with CEditPhotoView. The tests open the photo through the
 * manager and check that the editor's child frame sits in that main frame, that the toolbar and
 * control box toggles go through the window host and the menu check marks follow them, and that
 * closing a changed photo asks the host and obeys the answer.
 */
#include "foundation/ui/DocumentLookup.h"
#include "photo/ui/EditPhotoDoc.h"
#include "photo/ui/EditPhotoView.h"
#include "photo/ui/EditorServices.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"
#include "support/FakeEditorHost.h"
#include "support/FakeEditorWindowHost.h"
#include "support/TempFolder.h"
#include "support/TestPhotos.h"

#include <gtest/gtest.h>

#include <wx/docmdi.h>

#include <memory>

namespace {

// The photo editor on its own, in a plain main window with the framework's document manager:
// everything it needs of the program comes from the fakes installed here.
class EditorHostWindow : public ::testing::Test
{
  protected:
    // Members are built in declaration order, so temp exists before host takes its path.
    EditorHostWindow() : host(temp.Path())
    {
        // wx is made ready before any services, the manager or frames are created.
        WxTestEnvironment::Ensure();
        CEditorServices::Install(host, windows);
        // Made once wx runs: the manager's page setup needs the paper sizes.
        manager = std::make_unique<wxDocManager>();
        // The template registers itself with the manager, which deletes it; wxTEMPLATE_INVISIBLE
        // keeps it out of file dialogs.
        new wxDocTemplate(manager.get(), "JPEG", "*.jpg", wxString(), "jpg", "JPegFile", "CEditPhotoView",
                          wxCLASSINFO(CEditPhotoDoc), wxCLASSINFO(CEditPhotoView), wxTEMPLATE_INVISIBLE);
        windows.frame = new wxDocMDIParentFrame(manager.get(), nullptr, wxID_ANY, "main", wxDefaultPosition,
                                                wxSize(800, 600));
        windows.frame->Show();
        // The 80×40 photo has to exist before any test calls Open.
        EXPECT_TRUE(TestPhotos::WriteJpeg(Photo(), 80, 40));
    }

    ~EditorHostWindow() override
    {
        // Answering yes makes sure no close question keeps a document open while the frame goes.
        windows.closeAnswer = true;
        manager->CloseDocuments(true);
        // Destroy is deferred; the pump lets the pending deletion run before the next test.
        windows.frame->Destroy();
        WxTestEnvironment::PumpFor(50);
    }

    // A non-ASCII file name, which the close test expects to see unchanged in the host's question.
    CString Photo() const { return temp.Path() + "写真.jpg"; }

    CEditPhotoDoc* Open()
    {
        auto* doc = dynamic_cast<CEditPhotoDoc*>(
            CDocumentLookup::OpenDocumentOfType(*manager, Photo(), "CEditPhotoDoc"));
        EXPECT_NE(doc, nullptr);
        // The pump lets the window's creation and activation events arrive, which is when the bars
        // and zoom reach the window host.
        WxTestEnvironment::PumpFor(200);
        return doc;
    }

    static wxFrame& FrameOf(CEditPhotoDoc& doc)
    {
        // Assumes the first view's frame is a wxFrame; the document is expected to have a view.
        return *dynamic_cast<wxFrame*>(doc.GetFirstView()->GetFrame());
    }

    TempFolder temp;
    FakeEditorHost host;
    FakeEditorWindowHost windows;
    std::unique_ptr<wxDocManager> manager;
};

TEST_F(EditorHostWindow, TheEditorOpensInTheHostsMainWindowAndShowsItsBarsAndZoomThere)
{
    CEditPhotoDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    auto* child = dynamic_cast<wxMDIChildFrame*>(&FrameOf(*doc));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetMDIParent(), windows.frame);
    EXPECT_GT(windows.barsShown, 0) << "the editor's bars are shown when its window becomes active";
    ASSERT_FALSE(windows.zooms.empty());
    // The last zoom the view reported has to be a positive percentage.
    EXPECT_GT(windows.zooms.back(), 0);
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(EditorHostWindow, TheViewMenuTurnsTheEditorsToolbarsThroughTheHost)
{
    CEditPhotoDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    wxFrame& frame = FrameOf(*doc);
    // The count before the menu choices, so the checks below see only new showings.
    const int shown = windows.barsShown;

    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"表示(&V)", "ﾂｰﾙ ﾊﾞｰ(&T)"}));
    // After the first choice the fake records wanted[0] false and wanted[1] true.
    EXPECT_FALSE(windows.wanted[0]);
    EXPECT_TRUE(windows.wanted[1]);
    EXPECT_GT(windows.barsShown, shown);
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"表示(&V)", "ｺﾝﾄﾛｰﾙﾎﾞｯｸｽ(&C)"}));
    EXPECT_FALSE(windows.wanted[1]);
    ASSERT_TRUE(UserInput::ChooseMenu(frame, {"表示(&V)", "ﾂｰﾙ ﾊﾞｰ(&T)"}));
    EXPECT_TRUE(windows.wanted[0]);

    wxMenuBar* menus = frame.GetMenuBar();
    ASSERT_NE(menus, nullptr);
    // The pump lets update-UI events set the check marks before they are read.
    WxTestEnvironment::PumpFor(100);
    EXPECT_TRUE(menus->IsChecked(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(menus->IsChecked(EditorCommand::kControlBox));
}

TEST_F(EditorHostWindow, ClosingAChangedPhotoAsksTheHostAndStaysWhenItSaysNo)
{
    CEditPhotoDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    // Marking the photo changed is what makes closing ask the host.
    doc->Modify(true);

    windows.closeAnswer = false;
    // A no answer leaves the document open after exactly one question naming the file.
    EXPECT_FALSE(manager->CloseDocument(doc));
    ASSERT_EQ(windows.questions.size(), 1u);
    EXPECT_EQ(windows.questions[0], "写真.jpg");
    EXPECT_EQ(CDocumentLookup::GetDocumentCount(*manager), 1);

    windows.closeAnswer = true;
    EXPECT_TRUE(manager->CloseDocument(doc));
    // The second close asks again and, answered yes, leaves no documents.
    EXPECT_EQ(windows.questions.size(), 2u);
    EXPECT_EQ(CDocumentLookup::GetDocumentCount(*manager), 0);
}

} // namespace
