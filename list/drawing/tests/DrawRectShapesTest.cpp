/*
 * Checks the rectangle-based shapes (box, ellipse, shade and area) on rectangles built with
 * MakeRect. The tests cover hit codes with and without selection, handle order, resizing by each
 * handle, quarter turns and flips within a frame, catching by a selection rectangle, the area's
 * aspect-keeping corner drag, cloning, and the properties dialog run through FakeDrawingHost.
 */
#include "list/drawing/DrawArea.h"
#include "list/drawing/DrawBox.h"
#include "list/drawing/DrawEllipse.h"
#include "list/drawing/DrawShade.h"

#include "support/FakeDrawingHost.h"
#include "support/TestShapes.h"

#include <gtest/gtest.h>

TEST(DrawBox, UnfilledIsHitOnItsEdgesFilledAnywhereInside)
{
    CDrawBox box = MakeRect<CDrawBox>(0, 0, 100, 50);
    // Unfilled, (50, 2) lies 2 from the top edge, within the tolerance of 3, while the centre (50,
    // 25) misses.
    EXPECT_EQ(box.HitTest(50, 2, 3), HitCode::kBody);
    EXPECT_EQ(box.HitTest(50, 25, 3), HitCode::kNone);
    box.fillColor = RGB(255, 0, 0);
    EXPECT_EQ(box.HitTest(50, 25, 3), HitCode::kBody);
    // With zero tolerance the left and top edges belong to the box, and the right and bottom ones
    // do not.
    EXPECT_EQ(box.HitTest(0, 0, 0), HitCode::kBody);
    EXPECT_EQ(box.HitTest(100, 25, 0), HitCode::kNone); // right edge excluded
    EXPECT_EQ(box.HitTest(50, 50, 0), HitCode::kNone);
}

TEST(DrawBox, HandlesCountOnlyWhileSelected)
{
    CDrawBox box = MakeRect<CDrawBox>(0, 0, 100, 50);
    EXPECT_EQ(box.HitTest(100, 0, 3), HitCode::kBody);
    box.selected = true;
    EXPECT_EQ(box.HitTest(1, 1, 3), HitCode::kTopLeftBottomRight);
    EXPECT_EQ(box.HitTest(100, 0, 3), HitCode::kTopRightBottomLeft);
    // (99, 51) is within 3 of the corner (100, 50). (30, 0) lies on the top edge but 20 from its
    // middle handle at (50, 0), so it is body.
    EXPECT_EQ(box.HitTest(99, 51, 3), HitCode::kTopLeftBottomRight);
    EXPECT_EQ(box.HitTest(0, 50, 3), HitCode::kTopRightBottomLeft);
    EXPECT_EQ(box.HitTest(50, 0, 3), HitCode::kTopBottom);
    EXPECT_EQ(box.HitTest(50, 50, 3), HitCode::kTopBottom);
    EXPECT_EQ(box.HitTest(100, 25, 3), HitCode::kLeftRight);
    EXPECT_EQ(box.HitTest(0, 25, 3), HitCode::kLeftRight);
    EXPECT_EQ(box.HitTest(30, 0, 3), HitCode::kBody);
}

TEST(DrawBox, HandlePointsInTheirOrder)
{
    CDrawBox box = MakeRect<CDrawBox>(0, 0, 11, 21);
    CPointArray points;
    box.AddHandlePoints(points);
    ASSERT_EQ(points.GetSize(), 8);
    // Corners go clockwise from the top left, then come the middles of the top, bottom, right and
    // left edges, halved downwards: 11 / 2 = 5 and 21 / 2 = 10.
    const CPoint expected[] = {{0, 0}, {11, 0}, {11, 21}, {0, 21}, {5, 0}, {5, 21}, {11, 10}, {0, 10}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(points.Point(i), expected[i]) << "handle " << i;
    }
}

TEST(DrawRectShape, ResizingByHandlesKeepsTheRectangleNormalised)
{
    CDrawBox box = MakeRect<CDrawBox>(0, 0, 10, 10);
    // The press at (10, 5) is the right middle handle. Dragging it to -5 crosses the left edge,
    // and the rectangle is swapped into (-5, 0, 0, 10).
    box.MoveResize(HitCode::kLeftRight, 10, 5, -5, 5, 3);
    EXPECT_EQ(box.GetRect(), CRect(-5, 0, 0, 10));

    CDrawBox corner = MakeRect<CDrawBox>(0, 0, 100, 100);
    corner.MoveResize(HitCode::kTopLeftBottomRight, 100, 100, 120, 90, 3);
    EXPECT_EQ(corner.GetRect(), CRect(0, 0, 120, 90));
    // The press (0, 90) is the bottom left corner of (0, 0, 120, 90), so left becomes 10 and
    // bottom 80.
    corner.MoveResize(HitCode::kTopRightBottomLeft, 0, 90, 10, 80, 3);
    EXPECT_EQ(corner.GetRect(), CRect(10, 0, 120, 80));
    // The top middle handle of (10, 0, 120, 80) is at x (10 + 120) / 2 = 65; dragging it 30 down
    // moves only the top.
    corner.MoveResize(HitCode::kTopBottom, 65, 0, 65, 30, 3);
    EXPECT_EQ(corner.GetRect(), CRect(10, 30, 120, 80));
    corner.MoveResize(HitCode::kBody, 0, 0, 5, -5, 3);
    EXPECT_EQ(corner.GetRect(), CRect(15, 25, 125, 75));
    // A press away from every handle changes nothing.
    corner.MoveResize(HitCode::kTopLeftBottomRight, 60, 50, 0, 0, 3);
    EXPECT_EQ(corner.GetRect(), CRect(15, 25, 125, 75));
}

TEST(DrawRectShape, QuarterTurnsInTheSameFrame)
{
    CRect frame(0, 0, 100, 50);
    CDrawBox left = MakeRect<CDrawBox>(0, 0, 100, 50);
    // A quarter turn either way of a box filling the 100 by 50 frame gives the 50 by 100 turned
    // frame; four turns give it back unchanged.
    left.Rotate(1, frame);
    EXPECT_EQ(left.GetRect(), CRect(0, 0, 50, 100));
    CDrawBox right = MakeRect<CDrawBox>(0, 0, 100, 50);
    right.Rotate(-1, frame);
    EXPECT_EQ(right.GetRect(), CRect(0, 0, 50, 100));
    CDrawBox full = MakeRect<CDrawBox>(0, 0, 100, 50);
    full.Rotate(4, frame);
    EXPECT_EQ(full.GetRect(), CRect(0, 0, 100, 50));

    CDrawShade shade = MakeRect<CDrawShade>(10, 5, 30, 15);
    shade.Rotate(1, frame); // (10, 5) -> (5, 90), (30, 15) -> (15, 70)
    EXPECT_EQ(shade.GetRect(), CRect(5, 70, 15, 90));
    // A half turn in the turned 50 by 100 frame maps (x, y) to (50 - x, 100 - y): (5, 70) goes to
    // (45, 30) and (15, 90) to (35, 10).
    shade.Rotate(2, CRect(0, 0, 50, 100));
    EXPECT_EQ(shade.GetRect(), CRect(35, 10, 45, 30));
}

TEST(DrawRectShape, FlipsMirrorWithinTheFrameUnlessTheyAreTheFrame)
{
    CDrawBox box = MakeRect<CDrawBox>(10, 20, 30, 60);
    box.FlipHorizontal(CRect(10, 20, 30, 60));
    box.FlipVertical(CRect(10, 20, 30, 60));
    EXPECT_EQ(box.GetRect(), CRect(10, 20, 30, 60));
    // Within (0, 0, 100, 100) a horizontal flip maps x to 100 - x, so 10..30 becomes 70..90; the
    // vertical flip then maps 20..60 to 40..80.
    box.FlipHorizontal(CRect(0, 0, 100, 100));
    EXPECT_EQ(box.GetRect(), CRect(70, 20, 90, 60));
    box.FlipVertical(CRect(0, 0, 100, 100));
    EXPECT_EQ(box.GetRect(), CRect(70, 40, 90, 80));
}

TEST(DrawEllipse, HitInsideWhetherFilledOrNot)
{
    CDrawEllipse ellipse = MakeRect<CDrawEllipse>(0, 0, 100, 50);
    EXPECT_EQ(ellipse.HitTest(50, 25, 3), HitCode::kBody);
    EXPECT_EQ(ellipse.HitTest(2, 2, 3), HitCode::kNone); // corner outside the curve
    // (104, 25) is 4 beyond the right edge, outside the tolerance of 3.
    EXPECT_EQ(ellipse.HitTest(104, 25, 3), HitCode::kNone);
    ellipse.selected = true;
    EXPECT_EQ(ellipse.HitTest(2, 2, 3), HitCode::kTopLeftBottomRight);
    // At x 20 the curve's top is at y 5, so (20, 1) lies outside the curve; once the ellipse is
    // selected, a point on its frame still counts as body.
    EXPECT_EQ(ellipse.HitTest(20, 1, 3), HitCode::kBody); // on the frame edge
    // A flat ellipse is hit along its line without dividing by its zero height.
    CDrawEllipse flat = MakeRect<CDrawEllipse>(0, 10, 100, 10);
    EXPECT_EQ(flat.HitTest(40, 11, 3), HitCode::kBody);
}

TEST(DrawRectShape, SelectionRectangleCatchesByKind)
{
    CDrawBox box = MakeRect<CDrawBox>(0, 0, 100, 100);
    EXPECT_TRUE(box.IntersectsRect(CRect(90, 90, 200, 200)));
    // A rectangle starting at x 100 touches only the box's excluded right edge.
    EXPECT_FALSE(box.IntersectsRect(CRect(100, 0, 200, 200)));
    CDrawEllipse ellipse = MakeRect<CDrawEllipse>(0, 0, 100, 100);
    // (90, 90) is outside the curve: measured from the centre (50, 50), (40 / 50)^2 taken twice
    // makes 1.28, more than 1.
    EXPECT_FALSE(ellipse.IntersectsRect(CRect(90, 90, 200, 200))); // corner only
    EXPECT_TRUE(ellipse.IntersectsRect(CRect(90, 40, 200, 60)));   // right middle
    CDrawArea area = MakeRect<CDrawArea>(0, 0, 100, 100);
    // An area is never caught, even by a rectangle holding all of it.
    EXPECT_FALSE(area.IntersectsRect(CRect(-10, -10, 1000, 1000)));
}

TEST(DrawArea, OnlyItsFrameIsHitAndItIsNotCopied)
{
    CDrawArea area = MakeRect<CDrawArea>(0, 0, 640, 480);
    EXPECT_EQ(area.HitTest(320, 240, 3), HitCode::kNone);
    // (320, 478) is 2 inside the bottom edge, while the centre misses because only the frame
    // counts.
    EXPECT_EQ(area.HitTest(320, 478, 3), HitCode::kBody);
    EXPECT_EQ(area.Clone(), nullptr);
}

TEST(DrawArea, DragCornerKeepsTheAspectUnlessFree)
{
    CDrawArea area;
    // At 640:480 the drag to (100, 30) needs height 75 for width 100, more than 30, so the height
    // grows; for (30, 120) the width grows to 160 instead.
    area.DragCornerKeepAspect(640, 480, 100, 30, false);
    EXPECT_EQ(area.GetRect(), CRect(0, 0, 100, 75));
    area.DragCornerKeepAspect(640, 480, 30, 120, false);
    EXPECT_EQ(area.GetRect(), CRect(0, 0, 160, 120));
    // A drag up and left keeps its signs. When free, or with a zero reference size, the corner
    // goes exactly where it was dragged.
    area.DragCornerKeepAspect(640, 480, -100, -30, false);
    EXPECT_EQ(area.GetRect(), CRect(0, 0, -100, -75));
    area.DragCornerKeepAspect(640, 480, 100, 30, true);
    EXPECT_EQ(area.GetRect(), CRect(0, 0, 100, 30));
    // No reference size: nothing to keep.
    area.DragCornerKeepAspect(0, 0, 7, 9, false);
    EXPECT_EQ(area.GetRect(), CRect(0, 0, 7, 9));
}

TEST(DrawRectShape, ClonesCopyEverythingButTheSelection)
{
    CDrawEllipse ellipse = MakeRect<CDrawEllipse>(1, 2, 3, 4);
    ellipse.borderWidth = 5;
    ellipse.borderColor = RGB(1, 2, 3);
    ellipse.fillColor = RGB(4, 5, 6);
    ellipse.shadow = {2, 3, RGB(7, 8, 9), 1};
    ellipse.selected = true;
    std::unique_ptr<CDrawShape> copy = ellipse.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->KindName(), DrawKind::kEllipse);
    auto& e = static_cast<CDrawEllipse&>(*copy);
    EXPECT_EQ(e.GetRect(), CRect(1, 2, 3, 4));
    EXPECT_EQ(e.borderWidth, 5);
    EXPECT_EQ(e.borderColor, RGB(1, 2, 3));
    EXPECT_EQ(e.fillColor, RGB(4, 5, 6));
    EXPECT_EQ(e.shadow, ellipse.shadow);
    EXPECT_FALSE(e.selected);

    CDrawShade shade = MakeRect<CDrawShade>(0, 0, 20, 20);
    shade.dot = 3;
    auto shadeCopy = shade.Clone();
    EXPECT_EQ(static_cast<CDrawShade&>(*shadeCopy).dot, 3);
}

TEST(DrawShape, PropertiesRunTheKindsDialog)
{
    FakeDrawingHost host;
    CDrawBox box;
    CDrawArea area;
    // With the fake's first answer the box's dialog gives true; after answer is set to false the
    // area's gives false, and both kind names are recorded.
    EXPECT_TRUE(box.Properties(host));
    host.answer = false;
    EXPECT_FALSE(area.Properties(host));
    EXPECT_EQ(host.dialogsRun, (std::vector<std::string>{"box", "area"}));
    EXPECT_TRUE(host.reports.empty());
}

TEST(DrawShape, AFailingDialogIsReportedAndCountsAsDone)
{
    FakeDrawingHost host;
    host.answer = false;
    host.onDialog = [] { throw std::runtime_error("dialog failed"); };
    CDrawEllipse ellipse;
    // Although the fake's answer is false, the throwing dialog makes Properties return true and
    // report one error from DrawShape.cpp.
    EXPECT_TRUE(ellipse.Properties(host));
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_TRUE(host.reports[0].sourceFile.ends_with("/DrawShape.cpp")) << host.reports[0].sourceFile;
}
