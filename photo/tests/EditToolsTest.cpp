/*
 * Tests CEditTools, driven the way the view drives it: view points are mapped to photo pixels at
 * 100 %, and each drag is a press, a move with the button held and a release with Shift and Ctrl
 * flags. The fixture opens the fixture photo, keeps the drawing defaults that new shapes take, and
 * uses fake property dialogs whose answer, text edit and call count each test sets. Shapes land in
 * the model's shape list, and each change is counted through the model's undo step.
 */
#include "photo/EditTools.h"
#include "list/drawing/DrawArea.h"
#include "list/drawing/DrawBox.h"
#include "list/drawing/DrawEllipse.h"
#include "list/drawing/DrawFreeLine.h"
#include "list/drawing/DrawLine.h"
#include "list/drawing/DrawPolygon.h"
#include "list/drawing/DrawShade.h"
#include "list/drawing/DrawText.h"
#include "list/drawing/EditViewMapping.h"
#include "res/menus/CommandIds.h"
#include "support/EditorFixture.h"

#include <gtest/gtest.h>

namespace {

// At 100 % a view point is the photo pixel plus the 4-pixel margin, less one.
CPoint View(int x, int y)
{
    // Example: photo pixel (10, 5) is view point (13, 8).
    return CPoint(x + 3, y + 3);
}

class EditTools : public EditorFixture
{
  protected:
    // tools is declared after mapping, defaults and dialogs, so they are built before it.
    EditTools() : tools(model, mapping) { OpenPhoto(); }

    void Drag(CPoint from, CPoint to, bool shift = false, bool ctrl = false)
    {
        tools.ButtonDown(from);
        tools.PointerMove(to, true, shift);
        tools.ButtonUp(to, shift, ctrl, defaults, dialogs);
    }
    void Click(CPoint at, bool shift = false, bool ctrl = false) { Drag(at, at, shift, ctrl); }

    CDrawShapeList& Shapes() { return model.drawing.shapes; }
    // The current undo step counts the changes the tools have recorded.
    int Step() const { return model.UndoSteps().GetCurrent(); }

    CEditViewMapping mapping;
    DrawingDefaults defaults;
    FakePropertyDialogs dialogs;
    CEditTools tools;
};

TEST_F(EditTools, EachRectangleToolAndTheLineMakeTheirShapeWithTheDefaults)
{
    defaults.borderWidth = 3;
    defaults.fillColor = RGB(1, 2, 3);
    defaults.shadowColor = RGB(9, 9, 9);
    const struct
    {
        int tool;
        const char* kind;
    } cases[] = {{EditorCommand::kBox, DrawKind::kBox},
                 {EditorCommand::kEllipse, DrawKind::kEllipse},
                 {EditorCommand::kShade, DrawKind::kShade},
                 {EditorCommand::kLine, DrawKind::kLine}};
    for (const auto& c : cases) {
        tools.SetTool(c.tool);
        // Dragging from bottom right to top left: the rectangle shapes normalise their corners,
        // while the line keeps its start and end.
        Drag(View(30, 20), View(10, 5));
        ASSERT_EQ(Shapes().GetShape(Shapes().GetSize() - 1)->KindName(), c.kind);
    }
    ASSERT_EQ(Shapes().GetSize(), 4);
    auto* box = static_cast<CDrawBox*>(Shapes().GetShape(0));
    EXPECT_EQ(box->GetRect(), CRect(10, 5, 30, 20));
    EXPECT_EQ(box->borderWidth, 3);
    EXPECT_EQ(box->fillColor, RGB(1, 2, 3));
    // A set shadow colour gives the box a shadow x of 10, while the shade at index 2 keeps
    // kDefaultColor as its shadow colour.
    EXPECT_EQ(box->shadow.x, 10);
    EXPECT_EQ(Shapes().GetShape(2)->shadow.color, kDefaultColor);
    auto* line = static_cast<CDrawLine*>(Shapes().GetShape(3));
    EXPECT_EQ(line->start, CPoint(30, 20));
    EXPECT_EQ(line->end, CPoint(10, 5));
    EXPECT_EQ(line->width, 3);
    // Only the shape drawn last stays selected, and each shape is one undo step, so there are 4.
    EXPECT_EQ(Shapes().CountSelected(), 1);
    EXPECT_TRUE(Shapes().GetShape(3)->selected);
    EXPECT_EQ(Step(), 4);
}

TEST_F(EditTools, ATinyShapeIsDropped)
{
    tools.SetTool(EditorCommand::kBox);
    // A 1 x 1 drag makes no box; a drag 2 wide but 0 high is kept.
    Drag(View(10, 10), View(11, 11));
    EXPECT_EQ(Shapes().GetSize(), 0);
    Drag(View(10, 10), View(12, 10));
    EXPECT_EQ(Shapes().GetSize(), 1);
    tools.SetTool(EditorCommand::kLine);
    Drag(View(10, 10), View(11, 9));
    EXPECT_EQ(Shapes().GetSize(), 1);
}

TEST_F(EditTools, TheAreaGoesToTheBottomAndHandsBackToTheSelectTool)
{
    tools.SetTool(EditorCommand::kBox);
    Drag(View(10, 10), View(20, 20));
    tools.SetTool(EditorCommand::kArea);
    // The area is drawn after the box but ends at index 0.
    Drag(View(0, 0), View(40, 10));
    ASSERT_EQ(Shapes().GetSize(), 2);
    EXPECT_EQ(Shapes().GetShape(0)->KindName(), DrawKind::kArea);
    // Without Shift the area keeps the photo's 2:1 proportions.
    EXPECT_EQ(Shapes().GetShape(0)->GetRect(), CRect(0, 0, 40, 20));
    EXPECT_TRUE(Shapes().hasArea);
    EXPECT_EQ(tools.GetTool(), EditorCommand::kSelect);
}

TEST_F(EditTools, TheTextToolAsksForItsTextAndDropsItWhenCancelledOrEmptied)
{
    tools.SetTool(EditorCommand::kText);
    // A cancelled dialog or an emptied text leaves no shape; the dialog is still asked each time,
    // 3 calls in all.
    dialogs.answer = false;
    Click(View(5, 5));
    EXPECT_EQ(Shapes().GetSize(), 0);
    dialogs.answer = true;
    dialogs.editText = [](CDrawText& text) { text.text.Empty(); };
    Click(View(5, 5));
    EXPECT_EQ(Shapes().GetSize(), 0);
    dialogs.editText = [](CDrawText& text) { text.text = "値札"; };
    Click(View(5, 6));
    ASSERT_EQ(Shapes().GetSize(), 1);
    auto* text = static_cast<CDrawText*>(Shapes().GetShape(0));
    EXPECT_EQ(text->text, "値札");
    EXPECT_EQ(text->corners[0], CPoint(5, 6));
    EXPECT_EQ(dialogs.calls, 3);
}

TEST_F(EditTools, PolygonsAndPolylinesGrowByClicksAndEndWithADoubleClick)
{
    tools.SetTool(EditorCommand::kPolygon);
    Click(View(0, 0));
    Click(View(30, 0));
    // A move with the button up only stretches the pending shape's next corner, here to a bottom
    // of 35.
    tools.PointerMove(View(31, 35), false, false);
    EXPECT_EQ(tools.GetPendingShape()->GetRect().bottom, 35);
    // Two corners are no polygon yet: it stays pending.
    EXPECT_FALSE(tools.DoubleClick(defaults));
    EXPECT_EQ(Shapes().GetSize(), 0);
    Click(View(30, 30));
    tools.ButtonDown(View(30, 30));
    // The second press of a double click adds no corner: the polygon ends with the 3 clicked
    // points and nothing is left pending.
    EXPECT_FALSE(tools.DoubleClick(defaults));
    ASSERT_EQ(Shapes().GetSize(), 1);
    EXPECT_EQ(static_cast<CDrawPolygon*>(Shapes().GetShape(0))->points.GetSize(), 3);
    EXPECT_EQ(tools.GetPendingShape(), nullptr);

    tools.SetTool(EditorCommand::kFreeLine);
    Click(View(0, 0));
    Click(View(10, 10));
    // A free line ends on a double click even with only 2 points.
    tools.DoubleClick(defaults);
    ASSERT_EQ(Shapes().GetSize(), 2);
    EXPECT_EQ(static_cast<CDrawFreeLine*>(Shapes().GetShape(1))->points.GetSize(), 2);
}

TEST_F(EditTools, AClickSelectsADragMovesAndAHandleResizes)
{
    tools.SetTool(EditorCommand::kBox);
    Drag(View(10, 10), View(20, 20));
    Drag(View(40, 10), View(50, 20));
    tools.SetTool(EditorCommand::kSelect);
    const int before = Step();

    Click(View(15, 15));
    EXPECT_TRUE(Shapes().GetShape(0)->selected);
    EXPECT_FALSE(Shapes().GetShape(1)->selected);
    tools.ButtonDown(View(15, 15));
    // A release one pixel away, with no move in between, leaves the box in place and records no
    // step.
    tools.ButtonUp(View(16, 16), false, false, defaults, dialogs);
    EXPECT_EQ(Shapes().GetShape(0)->GetRect(), CRect(10, 10, 20, 20));
    EXPECT_EQ(Step(), before);

    // A 2-pixel drag moves the box by 2 and records one step.
    Drag(View(15, 15), View(17, 15));
    EXPECT_EQ(Shapes().GetShape(0)->GetRect(), CRect(12, 10, 22, 20));
    EXPECT_EQ(Step(), before + 1);

    // The bottom-right corner handle of the selected box.
    Drag(View(22, 20), View(30, 25));
    EXPECT_EQ(Shapes().GetShape(0)->GetRect(), CRect(12, 10, 30, 25));
    EXPECT_EQ(Step(), before + 2);
}

TEST_F(EditTools, ModifiersToggleAndTheRubberBandReplacesTheSelection)
{
    tools.SetTool(EditorCommand::kBox);
    Drag(View(10, 10), View(20, 20));
    Drag(View(40, 10), View(50, 20));
    tools.SetTool(EditorCommand::kSelect);
    // Ctrl-clicking the second box, selected since it was drawn, clears it; Shift-clicking the
    // first then selects it.
    Click(View(45, 15), false, true);
    EXPECT_EQ(Shapes().CountSelected(), 0);
    Click(View(15, 15), true, false);
    EXPECT_EQ(Shapes().CountSelected(), 1);

    // A Shift band round only the second box leaves it alone selected, dropping the first.
    Drag(View(35, 5), View(60, 30), true, false);
    EXPECT_FALSE(Shapes().GetShape(0)->selected);
    EXPECT_TRUE(Shapes().GetShape(1)->selected);
    Drag(View(0, 0), View(70, 35), true, true);
    EXPECT_EQ(Shapes().CountSelected(), 1);
    // A plain click on empty space clears the selection.
    Click(View(70, 35));
    EXPECT_EQ(Shapes().CountSelected(), 0);
}

TEST_F(EditTools, ADoubleClickWithTheSelectToolAsksForProperties)
{
    // The select tool is where tools starts; a double click there returns true, asking for
    // properties.
    EXPECT_TRUE(tools.DoubleClick(defaults));
}

} // namespace
