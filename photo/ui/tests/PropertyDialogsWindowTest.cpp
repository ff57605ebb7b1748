// The property dialogs as a user meets them: every one opens whole and without a complaint of
// the toolkit, fields filled from the shape, only 設定 takes what was entered, the point grid's
// buttons, and the photo's corrections put back on cancel.
#include "list/drawing/DrawArea.h"
#include "list/drawing/DrawBox.h"
#include "list/drawing/DrawEllipse.h"
#include "list/drawing/DrawFreeLine.h"
#include "list/drawing/DrawGroup.h"
#include "list/drawing/DrawLine.h"
#include "list/drawing/DrawPolygon.h"
#include "list/drawing/DrawShade.h"
#include "list/drawing/DrawText.h"
#include "photo/ShapePropertyValues.h"
#include "photo/ui/DrawPropAreaDlg.h"
#include "photo/ui/DrawPropBoxDlg.h"
#include "photo/ui/DrawPropEllipseDlg.h"
#include "photo/ui/DrawPropFreeLineDlg.h"
#include "photo/ui/DrawPropGroupDlg.h"
#include "photo/ui/DrawPropLineDlg.h"
#include "photo/ui/DrawPropPhotoDlg.h"
#include "photo/ui/DrawPropPolygonDlg.h"
#include "photo/ui/DrawPropShadeDlg.h"
#include "photo/ui/DrawPropTextDlg.h"
#include "platform/ui/testing/InputSteps.h"
#include "platform/ui/testing/UserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "res/menus/CommandIds.h"
#include "shell/ColorPalette.h"
#include "shell/ui/ColorPaletteDlg.h"

#include <wx/grid.h>
#include <wx/spinctrl.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PropertyDialogsWindowTest : public ::testing::Test
{
  protected:
    // Any toolkit warning fails the test, before wx is made ready.
    void SetUp() override
    {
        WxTestEnvironment::FailOnToolkitWarnings();
        WxTestEnvironment::Ensure();
    }
};

// The shape's dialog, opened and closed by Esc; its number fields are as wide as GTK needs for
// the longest number they take.
template <class Dialog> void OpenAndLeave(CDrawShape& shape)
{
    // The dialog edits a copy of the shape's values, never the shape itself.
    ShapePropertyValues values = ShapePropertyValues::From(shape);
    Dialog dialog(values);
    // Shared so the flag outlives the lambda that hands it to PressToClose; it is expected false
    // once the dialog is gone.
    auto stayed = std::make_shared<bool>(false);
    // Runs once the dialog is modal, so the sizes checked are the ones on screen.
    UserInput::AnswerNextModal([&dialog, stayed](wxWindow*) {
        for (wxWindow* child : dialog.GetChildren()) {
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(child)) {
                // Only direct children are checked; GetChildren does not reach nested windows.
                EXPECT_GE(spin->GetSize().x, spin->GetBestSize().x) << "field " << spin->GetId();
            }
        }
        UserInput::PressToClose(dialog, WXK_ESCAPE, stayed);
    });
    // Esc closes the dialog without Set, so Run returns false.
    EXPECT_FALSE(dialog.Run());
    EXPECT_TRUE(UserInput::Finish());
    EXPECT_FALSE(*stayed);
}

TEST_F(PropertyDialogsWindowTest, EveryShapesDialogOpensWholeAndClosesByEsc)
{
    // One default shape per dialog; all nine dialogs are opened and left in turn.
    CDrawArea area;
    CDrawBox box;
    CDrawEllipse ellipse;
    CDrawLine line;
    CDrawFreeLine freeLine;
    CDrawPolygon polygon;
    CDrawShade shade;
    CDrawText text;
    CDrawGroup group;
    OpenAndLeave<CDrawPropAreaDlg>(area);
    OpenAndLeave<CDrawPropBoxDlg>(box);
    OpenAndLeave<CDrawPropEllipseDlg>(ellipse);
    OpenAndLeave<CDrawPropLineDlg>(line);
    OpenAndLeave<CDrawPropFreeLineDlg>(freeLine);
    OpenAndLeave<CDrawPropPolygonDlg>(polygon);
    OpenAndLeave<CDrawPropShadeDlg>(shade);
    OpenAndLeave<CDrawPropTextDlg>(text);
    OpenAndLeave<CDrawPropGroupDlg>(group);
}

TEST_F(PropertyDialogsWindowTest, TheBoxDialogTakesWhatWasEnteredOnlyOnSet)
{
    CDrawBox box;
    box.SetRect(CRect(10, 20, 30, 40));
    box.fillColor = kDefaultColor;
    ShapePropertyValues values = ShapePropertyValues::From(box);
    {
        CDrawPropBoxDlg dialog(values);
        // The default fill colour reaches the fill button as it is.
        EXPECT_EQ(dialog.GetButtonColor(CDrawPropBaseDlg::IDC_FILL_COLOR), kDefaultColor);
        dialog.CallAfter([&] {
            static_cast<wxSpinCtrl*>(dialog.FindWindow(1141))->SetValue(5);
            // Cancelling after a change leaves the values as they were, so the right edge stays
            // 30.
            dialog.EndModal(wxID_CANCEL);
        });
        EXPECT_FALSE(dialog.Run());
    }
    EXPECT_EQ(values.rect.right, 30);

    CDrawPropBoxDlg dialog(values);
    dialog.CallAfter([&] {
        static_cast<wxSpinCtrl*>(dialog.FindWindow(1141))->SetValue(5);
        // The border width is picked through a menu command: ID_BORDER_NONE + 3 ends up as a
        // border width of 3, as the checks below show.
        wxCommandEvent width(wxEVT_MENU, ID_BORDER_NONE + 3);
        dialog.ProcessWindowEvent(width);
        WxTestEnvironment::SaveScreenshot(dialog, "box-properties");
        dialog.Accept();
    });
    ASSERT_TRUE(dialog.Run());
    // Only after Set and ApplyTo does the shape change.
    values.ApplyTo(box);
    // A right edge left of the left one stays as entered.
    EXPECT_EQ(box.GetRect(), CRect(10, 20, 5, 40));
    EXPECT_EQ(box.borderWidth, 3);
    // The fill colour was never touched, so the default survives Set.
    EXPECT_EQ(box.fillColor, kDefaultColor);
}

TEST_F(PropertyDialogsWindowTest, AShapesColourIsChosenFromThePaletteByClicks)
{
    CDrawBox box;
    box.SetRect(CRect(10, 20, 30, 40));
    box.fillColor = RGB(255, 255, 255);
    ShapePropertyValues values = ShapePropertyValues::From(box);
    CDrawPropBoxDlg dialog(values);
    CColorPaletteDlg* palette = &dialog.Palette();
    const CColorPalette::Cell& chosen = CColorPalette::GetCell(CColorPalette::kColumns + 2);
    auto middle = [](wxWindow& window) {
        return wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2);
    };

    // Each step waits for its condition before acting: click the fill button, wait for the
    // palette, click the cell, wait until the palette is hidden and the button shows the cell's
    // colour, then click Set.
    UserInput::AnswerNextModal([&](wxWindow*) {
        wxWindow& fill = *dialog.FindWindow(CDrawPropBaseDlg::IDC_FILL_COLOR);
        UserInput::Click(fill, middle(fill));
        const int chain = InputSteps::Start(
            "the palette shows", [&] { return palette->IsShownOnScreen(); },
            [&] {
                wxWindow& cell = *palette->FindWindow(chosen.id);
                UserInput::Click(cell, middle(cell));
            });
        InputSteps::Then(
            chain, "the palette has gone",
            [&] {
                return !palette->IsShown() &&
                       dialog.GetButtonColor(CDrawPropBaseDlg::IDC_FILL_COLOR) == chosen.color;
            },
            [&] {
                wxWindow& set = *dialog.FindWindow(CDrawPropBaseDlg::IDC_SET);
                UserInput::Click(set, middle(set));
            });
    });
    // Set closes the dialog with Run returning true, and Finish confirms every step ran.
    EXPECT_TRUE(dialog.Run());
    EXPECT_TRUE(UserInput::Finish());
    values.ApplyTo(box);
    EXPECT_EQ(box.fillColor, chosen.color);
}

TEST_F(PropertyDialogsWindowTest, ThePointGridKeepsThreePointsAndReadsNumbersOnly)
{
    CDrawPolygon polygon;
    polygon.points.AddPoint(0, 0);
    polygon.points.AddPoint(10, 0);
    polygon.points.AddPoint(10, 10);
    ShapePropertyValues values = ShapePropertyValues::From(polygon);
    CDrawPropPolygonDlg dialog(values);
    // The first press at row 0 leaves three points; the second, at row 2, adds a fourth row whose
    // x reads 20.
    dialog.PressGridButton(1087, 0);
    EXPECT_EQ(dialog.GetGridPoints().size(), 3u);
    dialog.PressGridButton(1084, 2);
    auto* grid = static_cast<wxGrid*>(dialog.FindWindow(CDrawPropBaseDlg::IDC_POINT_GRID));
    ASSERT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(grid->GetCellValue(3, 0), "20");
    // A non-number in row 0's y cell is not taken, so that point stays at (0, 0) below.
    grid->SetCellValue(0, 1, "abc");
    dialog.CallAfter([&] { dialog.Accept(); });
    ASSERT_TRUE(dialog.Run());
    ASSERT_EQ(values.points.size(), 4u);
    EXPECT_EQ(values.points[0], CPoint(0, 0));
    // The added row goes through as (20, 20).
    EXPECT_EQ(values.points[3], CPoint(20, 20));
}

TEST_F(PropertyDialogsWindowTest, ThePhotoDialogPreviewsCorrectionsAndPutsThemBackOnCancel)
{
    // The dialog gets pointers to these five corrections and the comment, so it writes to them
    // directly.
    int adjust[5] = {0, 0, 0, 0, 0};
    CString comment = "表紙";
    int previews = 0;
    CDrawPropPhotoDlg dialog(nullptr, "/nowhere/photo.jpg", 80, 40,
                             {&adjust[0], &adjust[1], &adjust[2], &adjust[3], &adjust[4]}, &comment, true,
                             false);
    // Counts the previews the dialog asks for while a bar moves.
    dialog.SetPreview([&] { ++previews; });
    dialog.CallAfter([&] {
        dialog.State().MoveBar(0, 300);
        // Waits at most 3000 ms for the preview a bar move should cause.
        WxTestEnvironment::PumpUntil([&] { return previews > 0; }, 3000);
        dialog.Cancel();
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    // One bar move gives exactly one preview.
    EXPECT_EQ(previews, 1);
    // Cancel puts the moved correction back to 0 and leaves the comment and the edit request
    // untouched.
    EXPECT_EQ(adjust[0], 0);
    EXPECT_EQ(comment, "表紙");
    EXPECT_FALSE(dialog.IsEditRequested());
}

} // namespace
