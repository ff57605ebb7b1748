// Shapes drawn on a camera's large photo as fast as a hand draws them: the editor takes the tool
// picked and the drag begun while it was still busy with the last shape, in the order given.
#include "app/frame/ui/MainFrame.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/testing/ui/EditorWindows.h"
#include "list/drawing/DrawShapeList.h"
#include "photo/EditPhotoModel.h"
#include "photo/ui/EditPhotoDoc.h"
#include "photo/ui/EditPhotoView.h"
#include "platform/ui/testing/FakeInput.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"

#include <gtest/gtest.h>

#include <wx/aui/auibar.h>

TEST(QuickDrawingWindowTest, ABoxBegunWhileTheEditorWasBusyIsDrawn)
{
    CEditPhotoDoc* editor = OpenEditorOnLargePhoto(8000, 6000, "");
    ASSERT_NE(editor, nullptr);
    CEditPhotoView& view = *editor->GetEditView();
    CDrawShapeList& shapes = editor->Model().drawing.shapes;
    ASSERT_EQ(shapes.GetSize(), 0);
    CMainFrame& frame = *wxGetApp().GetMainFrame();
    ASSERT_TRUE(UserInput::Focus(frame));
    wxAuiToolBar* bar = frame.GetToolbar(CToolbarChoice::kFormatBar);
    ASSERT_NE(bar, nullptr);
    const wxRect tool = bar->GetToolRect(EditorCommand::kBox);
    const wxPoint boxTool(tool.x + tool.width / 2, tool.y + tool.height / 2);

    // A first box, at the user's pace.
    UserInput::Click(*bar, boxTool);
    DragOverPhoto(view, CPoint(500, 500), CPoint(2500, 2000));
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return shapes.GetSize() == 1; }));

    // The tool picked again and the next drag begun, all before the editor takes any of it in; the
    // hand goes on once the editor has caught up.
    const CPoint from(4000, 3000);
    const CPoint to(7000, 5500);
    FakeInput::MoveTo(bar->ClientToScreen(boxTool));
    FakeInput::Button(wxMOUSE_BTN_LEFT, true);
    FakeInput::Button(wxMOUSE_BTN_LEFT, false);
    FakeInput::MoveTo(ScreenPointOver(view, from));
    FakeInput::Button(wxMOUSE_BTN_LEFT, true);
    FakeInput::MoveTo(ScreenPointOver(view, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2)));
    UserInput::Settle();
    FakeInput::MoveTo(ScreenPointOver(view, to));
    UserInput::Settle();
    FakeInput::Button(wxMOUSE_BTN_LEFT, false);
    UserInput::Settle();
    ASSERT_TRUE(WxTestEnvironment::PumpUntil([&] { return shapes.GetSize() == 2; }))
        << "the second box was drawn";
    const CRect drawn = shapes.GetShape(1)->GetRect();
    EXPECT_NEAR(drawn.left, from.x, 20);
    EXPECT_NEAR(drawn.bottom, to.y, 20);
    EXPECT_EQ(wxWindow::GetCapture(), nullptr) << "the editor let go of the pointer";
}
