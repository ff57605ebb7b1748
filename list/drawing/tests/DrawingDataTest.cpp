/*
 * Exercises CDrawingData by feeding text to ReadText and checking either the fields and shapes the
 * read leaves behind or the text WriteText gives back. Each test builds a fresh CDrawingData, so
 * no state passes from one test to the next. The helpers below pass WriteText a fixed version, so
 * whole outputs can be compared against kHead. The cases cover the photo line's adjustments and
 * mirrors, the selection line, every shape kind including nested groups, and damaged input that
 * must be clamped or skipped. They also cover the crop taken from an area and whether a drawing
 * leaves the photo's pixels as they are.
 */
#include "list/drawing/DrawingData.h"
#include "list/drawing/DrawArea.h"
#include "list/drawing/DrawBox.h"
#include "list/drawing/DrawFreeLine.h"
#include "list/drawing/DrawGroup.h"
#include "list/drawing/DrawLine.h"
#include "list/drawing/DrawPolygon.h"
#include "list/drawing/DrawShade.h"
#include "list/drawing/DrwValues.h"

#include <gtest/gtest.h>

namespace {

// The head comment WriteText is expected to put first for the version WriteBack passes; tests that
// compare a whole output start their expected text with it.
constexpr char kHead[] = "; Zantoby 2.108.0 Drawing Data\n";

CString WriteBack(CDrawingData& data)
{
    // The version matches the one in kHead, so a whole written text can be compared including its
    // head line.
    return data.WriteText("2.108.0");
}

// The lines after the head comment.
CString Body(CDrawingData& data)
{
    CString text = WriteBack(data);
    // Find gives the index of the first line end, and one past it starts the second line, so for a
    // head line followed by "photo,..." the result starts at "photo".
    return text.Mid(text.Find('\n') + 1);
}

} // namespace

// Both mirrors together are written as a half turn added to the rotation, so rot=1 becomes 3.
// Writing folds them into rot on the object itself, clearing both flags.
TEST(DrawingData, BothMirrorsAreWrittenAsAHalfTurn)
{
    CDrawingData data;
    data.ReadText("photo,mirror-vert,mirror-horz,rot=1\n");
    EXPECT_TRUE(data.mirrorVert);
    EXPECT_TRUE(data.mirrorHorz);
    // Writing adds a selected line even when no shape is selected.
    EXPECT_EQ(Body(data), "photo,rot=3\nselected\n");
    EXPECT_FALSE(data.mirrorVert);
    EXPECT_FALSE(data.mirrorHorz);
    EXPECT_EQ(data.rot, 3);
}

// A single mirror is no rotation, so it keeps its own key and rot stays at 2.
TEST(DrawingData, OneMirrorKeepsItsOwnKey)
{
    CDrawingData data;
    data.ReadText("photo,mirror-horz,rot=2\n");
    EXPECT_FALSE(data.mirrorVert);
    EXPECT_TRUE(data.mirrorHorz);
    EXPECT_EQ(Body(data), "photo,mirror-horz,rot=2\nselected\n");
}

TEST(DrawingData, OnlyTheFirstPhotoAndSelectionLinesCount)
{
    CDrawingData data;
    // Comment and blank lines are skipped. The second photo line, with bright=9 and mirror-vert,
    // is ignored. Only the first selected line counts: it marks shape 0, its index 7 lies past the
    // two shapes, and the later 1(line) has no effect.
    data.ReadText("; comment\n"
                  "\n"
                  "photo,bright=5,red=-3\n"
                  "photo,bright=9,mirror-vert\n"
                  "selected,0(box),7(line)\n"
                  "selected,1(line)\n"
                  "box,ps.x1=0,ps.y1=0,ps.x2=10,ps.y2=10,bd.w=1,bd.c=0,bk.c=-1,sd.x=0,sd.y=0,sd.c=-1,sd.s=0\n"
                  "line,ps=0:0,ps=5:5,ar=0:0:0,ar=0:0:0,bd.w=1,bd.c=0,sd.x=0,sd.y=0,sd.c=-1,sd.s=0\n");
    EXPECT_EQ(data.bright, 5);
    EXPECT_EQ(data.red, -3);
    EXPECT_FALSE(data.mirrorVert);
    ASSERT_EQ(data.shapes.GetSize(), 2);
    EXPECT_TRUE(data.shapes.GetShape(0)->selected);
    EXPECT_FALSE(data.shapes.GetShape(1)->selected);
}

// With only a photo line, the output is exactly the head, the photo line with the value given, and
// an empty selected line.
TEST(DrawingData, AdjustmentsOnlyGiveHeadPhotoAndSelectedLines)
{
    CDrawingData data;
    data.ReadText("photo,bright=5\n");
    EXPECT_EQ(data.shapes.GetSize(), 0);
    EXPECT_EQ(WriteBack(data), CString(kHead) + "photo,bright=5\nselected\n");
}

// shade, which the photo line does not name, keeps its 7 across the read. The mirrors and rotation
// do not: mirrorVert goes back to false and rot to 0.
TEST(DrawingData, ReadingKeepsAdjustmentsTheFileDoesNotName)
{
    CDrawingData data;
    data.shade = 7;
    data.mirrorVert = true;
    data.rot = 2;
    data.ReadText("photo,green=4\n");
    EXPECT_EQ(data.shade, 7);
    EXPECT_EQ(data.green, 4);
    EXPECT_FALSE(data.mirrorVert);
    EXPECT_EQ(data.rot, 0);
}

// Covers every shape kind, two levels of groups with two-space indents, and an area line with its
// trailing comma. The write must match the input byte for byte. The five top-level shapes are the
// area, box, ellipse, outer group and shade.
TEST(DrawingData, FileOfEveryKindRoundTripsUnchanged)
{
    const CString text =
        CString(kHead) +
        "photo,mirror-vert,rot=1,bright=10,shade=-2,red=1,green=2,blue=3\n"
        "selected,1(box),3(group)\n"
        "area,ps.x1=0,ps.y1=0,ps.x2=640,ps.y2=480,\n"
        "box,ps.x1=10,ps.y1=20,ps.x2=110,ps.y2=80,bd.w=1,bd.c=0,bk.c=-1,sd.x=0,sd.y=0,sd.c=-1,sd.s=0\n"
        "ellipse,ps.x1=5,ps.y1=6,ps.x2=50,ps.y2=60,bd.w=3,bd.c=255,bk.c=65280,sd.x=4,sd.y=4,sd.c=8421504,"
        "sd.s=2\n"
        "group{\n"
        "  polygon,ps=1:2,ps=30:4,ps=15:40,bd.w=2,bd.c=16711680,bk.c=-1,sd.x=0,sd.y=0,sd.c=-1,sd.s=0\n"
        "  group{\n"
        "    freeline,ps=0:0,ps=10:10,ps=20:5,ar=12:30:1,ar=0:0:0,bd.w=2,bd.c=0,sd.x=1,sd.y=1,"
        "sd.c=0,sd.s=0\n"
        "    line,ps=3:4,ps=100:4,ar=0:0:0,ar=15:25:0,bd.w=1,bd.c=0,sd.x=0,sd.y=0,sd.c=-1,sd.s=0\n"
        "  }\n"
        "}\n"
        "shade,ps.x1=100,ps.y1=100,ps.x2=200,ps.y2=150,dot=12\n";
    CDrawingData data;
    data.ReadText(text);
    ASSERT_EQ(data.shapes.GetSize(), 5);
    EXPECT_TRUE(data.shapes.hasArea);
    EXPECT_EQ(WriteBack(data), text);
    // Windows line ends read the same.
    CString crlf = text;
    // Each LF becomes CR LF; the reread must still write LF-only text equal to the original, so
    // the CR before a line end is dropped on reading.
    crlf.Replace("\n", "\r\n");
    CDrawingData again;
    again.ReadText(crlf);
    EXPECT_EQ(WriteBack(again), text);
}

TEST(DrawingData, GroupsReadBackNestedWithTheirBounds)
{
    CDrawingData data;
    data.ReadText("group{\n"
                  "  box,ps.x1=0,ps.y1=0,ps.x2=10,ps.y2=10\n"
                  "  group{\n"
                  "    line,ps=20:5,ps=40:30\n"
                  "  }\n"
                  "}\n");
    ASSERT_EQ(data.shapes.GetSize(), 1);
    auto* group = static_cast<CDrawGroup*>(data.shapes.GetShape(0));
    ASSERT_EQ(group->KindName(), DrawKind::kGroup);
    EXPECT_EQ(group->members.GetSize(), 2);
    EXPECT_EQ(group->bounds, CRect(0, 0, 40, 30));
    EXPECT_EQ(group->CountLeaves(), 2);
}

// A closing brace with no open group stops the reading, so the second box is never read.
TEST(DrawingData, StrayClosingBraceEndsTheShapes)
{
    CDrawingData data;
    data.ReadText("box,ps.x1=0,ps.y1=0,ps.x2=10,ps.y2=10\n"
                  "}\n"
                  "box,ps.x1=5,ps.y1=5,ps.x2=10,ps.y2=10\n");
    EXPECT_EQ(data.shapes.GetSize(), 1);
}

// Leading spaces before the kind are skipped, but the kind must match exactly. The "Box" line and
// the unknown "circle" line are dropped, leaving only the indented box at 1,2,3,4.
TEST(DrawingData, KindsAreMatchedExactlyAfterTheIndent)
{
    CDrawingData data;
    data.ReadText("    box,ps.x1=1,ps.y1=2,ps.x2=3,ps.y2=4\n"
                  "Box,ps.x1=0,ps.y1=0,ps.x2=10,ps.y2=10\n"
                  "circle,ps.x1=0\n");
    ASSERT_EQ(data.shapes.GetSize(), 1);
    EXPECT_EQ(data.shapes.GetShape(0)->GetRect(), CRect(1, 2, 3, 4));
}

// Fields a line leaves out keep the shape's defaults, and unknown fields such as noise and color
// are skipped. A repeated field takes its last value, so bd.c ends at 128. On the line, ps=7 reads
// as 7:0 and only the first two ps fields give its ends. Only the first two ar fields give its
// arrows, and a missing third part reads as false.
TEST(DrawingData, ShapeDefaultsFillWhatALineLeavesOut)
{
    CDrawingData data;
    data.ReadText("box,ps.x2=10,noise,bd.c=255,bd.c=128,color=5\n"
                  "line,ps=7,ps=8:9,ps=1:1,ar=5:20,ar=6:30:1,ar=9:9:9\n");
    auto* box = static_cast<CDrawBox*>(data.shapes.GetShape(0));
    EXPECT_EQ(box->GetRect(), CRect(0, 0, 10, 0));
    EXPECT_EQ(box->borderWidth, 1);
    EXPECT_EQ(box->borderColor, 128u);
    EXPECT_EQ(box->fillColor, kDefaultColor);
    auto* line = static_cast<CDrawLine*>(data.shapes.GetShape(1));
    EXPECT_EQ(line->start, CPoint(7, 0));
    EXPECT_EQ(line->end, CPoint(8, 9));
    EXPECT_EQ(line->startArrow, (ArrowRecord{5, 20, false}));
    EXPECT_EQ(line->endArrow, (ArrowRecord{6, 30, true}));
}

// Shapes are selected by index, and the kind in brackets is not checked. -1 and the empty field
// select nothing. 1(area) selects the box at index 1, and "x" selects index 0.
TEST(DrawingData, SelectionIndexesOutsideTheListAreIgnored)
{
    CDrawingData data;
    data.ReadText("selected,-1(box),,1(area),x\n"
                  "area,ps.x1=0,ps.y1=0,ps.x2=10,ps.y2=10,\n"
                  "box,ps.x1=0,ps.y1=0,ps.x2=10,ps.y2=10\n");
    EXPECT_TRUE(data.shapes.GetShape(0)->selected); // "x" reads as 0
    EXPECT_TRUE(data.shapes.GetShape(1)->selected);
}

// Out-of-range numbers are held to limits and the rest of the text is still read. rot=-7 reads as
// 1, wrapped into 0 to 3, and a dot of 0 or -5 becomes 1. Coordinates, including the one too big
// for 32 bits, go to plus or minus kMaxCoordinate. Pen widths go to plus or minus kMaxPenWidth,
// arrow lengths to kMaxCoordinate, and a one-point polygon or free line is kept.
TEST(DrawingData, CraftedValuesAreClampedAndReadingGoesOn)
{
    CDrawingData data;
    data.ReadText("photo,rot=-7\n"
                  "shade,ps.x1=0,ps.y1=0,ps.x2=20,ps.y2=20,dot=0\n"
                  "shade,ps.x1=0,ps.y1=0,ps.x2=20,ps.y2=20,dot=-5\n"
                  "box,ps.x1=-2147483648,ps.y1=0,ps.x2=2147483647,ps.y2=99999999999,bd.w=2000000000\n"
                  "line,ps=0:0,ps=1:1,ar=2147483647:30:1,ar=0:0:0,bd.w=-2000000000\n"
                  "polygon,ps=1:1,bd.w=1\n"
                  "freeline,ps=2:2\n"
                  "box,ps.x1=1,ps.y1=1,ps.x2=2,ps.y2=2\n");
    EXPECT_EQ(data.rot, 1);
    ASSERT_EQ(data.shapes.GetSize(), 7);
    EXPECT_EQ(static_cast<CDrawShade*>(data.shapes.GetShape(0))->dot, 1);
    EXPECT_EQ(static_cast<CDrawShade*>(data.shapes.GetShape(1))->dot, 1);
    auto* box = static_cast<CDrawBox*>(data.shapes.GetShape(2));
    EXPECT_EQ(box->GetRect(),
              CRect(-DrwValue::kMaxCoordinate, 0, DrwValue::kMaxCoordinate, DrwValue::kMaxCoordinate));
    EXPECT_EQ(box->borderWidth, DrwValue::kMaxPenWidth);
    auto* line = static_cast<CDrawLine*>(data.shapes.GetShape(3));
    EXPECT_EQ(line->startArrow.length, DrwValue::kMaxCoordinate);
    EXPECT_EQ(line->width, -DrwValue::kMaxPenWidth);
    EXPECT_EQ(static_cast<CDrawPolygon*>(data.shapes.GetShape(4))->points.GetSize(), 1);
    EXPECT_EQ(static_cast<CDrawFreeLine*>(data.shapes.GetShape(5))->points.GetSize(), 1);
    // Moving the clamped box as far as it goes stays within 32 bits.
    box->MoveResize(HitCode::kBody, 0, 0, DrwValue::kMaxCoordinate, 0, 0);
    // x2 starts at kMaxCoordinate and moves by kMaxCoordinate more, landing at twice the limit.
    EXPECT_EQ(box->x2, 2 * DrwValue::kMaxCoordinate);
}

// A damaged text shape: its text ends in a lead byte that lost its trail byte, right before the
// line end. The line ends there all the same, so the shape after it stays, and the drawing
// writes back as lines that read the same.
TEST(DrawingData, LeadByteBeforeTheLineEndLosesNoShape)
{
    // The damaged lead byte sits right before LF in one pass and before CR in the other, so both
    // line ends are tried.
    for (const char* end : {"\n", "\r\n"}) {
        CDrawingData data;
        data.ReadText(CString("photo\ntext,ps=3:4,ft.nm='x',ft.sz=0:12,tx.c=0,tx='ab\x82") + end +
                      "box,ps.x1=0,ps.y1=0,ps.x2=5,ps.y2=5\n");
        // The note names the line end, so a failure shows which pass broke.
        ASSERT_EQ(data.shapes.GetSize(), 2) << "line end " << (end[0] == '\r' ? "CR LF" : "LF");
        EXPECT_STREQ(data.shapes.GetShape(1)->KindName(), "box");
        const CString written = WriteBack(data);
        CDrawingData reread;
        reread.ReadText(written);
        EXPECT_EQ(WriteBack(reread), written);
    }
}

// A field in double quotes can give a font name a comma, which the name, written as it is,
// cannot carry: the comma is left out, and the drawing reads back as it was written.
TEST(DrawingData, FontNameWithACommaWritesWhatReadsBack)
{
    CDrawingData data;
    // The escaped double quotes make the whole ft.nm field one quoted field, so its comma stays
    // inside the font name on reading.
    data.ReadText("text,ps=3:4,\"ft.nm='ＭＳ,ゴシック'\",ft.sz=0:12,tx='x'\n");
    ASSERT_EQ(data.shapes.GetSize(), 1);
    const CString written = WriteBack(data);
    // The written field must hold the name without its comma, followed directly by ft.sz.
    EXPECT_NE(written.Find("ft.nm='ＭＳゴシック',ft.sz=0:12,"), -1) << written.GetString();
    CDrawingData reread;
    reread.ReadText(written);
    EXPECT_EQ(WriteBack(reread), written);
}

// Colour corrections beyond what the photo's properties offer are taken at the nearest end.
TEST(DrawingData, ColourCorrectionsAreClampedOnReading)
{
    CDrawingData data;
    // bright and shade are held to plus or minus kMaxColorCorrection. red, green and blue run from
    // -255 to 255: 256 gives 255, -256 gives -255, and -255 stays as it is.
    data.ReadText("photo,bright=2147483647,shade=-2147483648,red=256,green=-256,blue=-255\n");
    EXPECT_EQ(data.bright, DrwValue::kMaxColorCorrection);
    EXPECT_EQ(data.shade, -DrwValue::kMaxColorCorrection);
    EXPECT_EQ(data.red, 255);
    EXPECT_EQ(data.green, -255);
    EXPECT_EQ(data.blue, -255);
}

TEST(DrawingData, DeepNestingIsFlattenedWithoutLosingShapes)
{
    // 5000 nested groups around one box must read without losing that box or the box after the
    // last brace. The checks pin only the outer group's leaf count and bounds, not how many levels
    // are kept.
    const int depth = 5000;
    CString text;
    for (int i = 0; i < depth; ++i) {
        text += "group{\n";
    }
    text += "box,ps.x1=1,ps.y1=1,ps.x2=2,ps.y2=2\n";
    for (int i = 0; i < depth; ++i) {
        text += "}\n";
    }
    text += "box,ps.x1=5,ps.y1=5,ps.x2=9,ps.y2=9\n";
    CDrawingData data;
    data.ReadText(text);
    ASSERT_EQ(data.shapes.GetSize(), 2);
    auto* outer = static_cast<CDrawGroup*>(data.shapes.GetShape(0));
    EXPECT_EQ(outer->CountLeaves(), 1);
    EXPECT_EQ(outer->bounds, CRect(1, 1, 2, 2));
    EXPECT_EQ(data.shapes.GetShape(1)->GetRect(), CRect(5, 5, 9, 9));
    // Written and read again, the same shapes come back.
    CDrawingData again;
    // Writing and reading again must keep both top-level shapes and the one leaf.
    again.ReadText(WriteBack(data));
    EXPECT_EQ(again.shapes.GetSize(), 2);
    EXPECT_EQ(static_cast<CDrawGroup*>(again.shapes.GetShape(0))->CountLeaves(), 1);
}

// When the text ends inside a group, the group is closed at the end and keeps its member.
TEST(DrawingData, UnclosedGroupTakesTheRestOfTheFile)
{
    CDrawingData data;
    data.ReadText("group{\n"
                  "  box,ps.x1=1,ps.y1=1,ps.x2=2,ps.y2=2\n");
    ASSERT_EQ(data.shapes.GetSize(), 1);
    EXPECT_EQ(static_cast<CDrawGroup*>(data.shapes.GetShape(0))->members.GetSize(), 1);
}

TEST(DrawingData, AreaOfTheTopLevelOnly)
{
    CDrawingData data;
    // With no read yet, there is no area and the rectangle is null.
    EXPECT_TRUE(data.GetAreaRect().IsRectNull());
    data.ReadText("group{\n"
                  "  area,ps.x1=1,ps.y1=1,ps.x2=9,ps.y2=9,\n"
                  "}\n"
                  "area,ps.x1=10,ps.y1=20,ps.x2=300,ps.y2=200,\n"
                  "area,ps.x1=0,ps.y1=0,ps.x2=5,ps.y2=5,\n");
    // The area inside the group is not used, and of the two top-level areas the first one wins.
    EXPECT_EQ(data.GetAreaRect(), CRect(10, 20, 300, 200));
}

// GetCropRect gives the whole frame when there is no area, when the area has no width or when it
// lies outside the frame. Otherwise it gives the area with its corners put in order and clipped to
// the frame: 600,-50,10,100 becomes 10,0,600,100.
TEST(DrawingData, CropNeverLeavesAnEmptyImage)
{
    CRect frame(0, 0, 640, 480);
    CDrawingData none;
    EXPECT_EQ(none.GetCropRect(frame), frame);

    CDrawingData inside;
    inside.ReadText("area,ps.x1=10,ps.y1=20,ps.x2=300,ps.y2=200,\n");
    EXPECT_EQ(inside.GetCropRect(frame), CRect(10, 20, 300, 200));

    CDrawingData overhanging;
    overhanging.ReadText("area,ps.x1=600,ps.y1=-50,ps.x2=10,ps.y2=100,\n");
    EXPECT_EQ(overhanging.GetCropRect(frame), CRect(10, 0, 600, 100));

    CDrawingData flat;
    flat.ReadText("area,ps.x1=10,ps.y1=20,ps.x2=10,ps.y2=200,\n");
    EXPECT_EQ(flat.GetCropRect(frame), frame);

    CDrawingData outside;
    outside.ReadText("area,ps.x1=700,ps.y1=0,ps.x2=900,ps.y2=100,\n");
    EXPECT_EQ(outside.GetCropRect(frame), frame);
}

// Shapes are drawn over the photo; anything else changes its pixels.
TEST(DrawingData, OnlyShapesDrawnOverThePhotoKeepItsPixels)
{
    // Text that keeps the pixels: nothing at all, a box and text, a shade with dot 1, and rot=4,
    // which is four quarter turns. Text that changes them: a coarser shade at any depth, an area,
    // either mirror, rot=3, or any colour correction.
    const struct
    {
        const char* text;
        bool keeps;
    } cases[] = {
        {"", true},
        {"box,ps.x1=0,ps.y1=0,ps.x2=10,ps.y2=10,bd.w=1,bd.c=0,bk.c=255,sd.x=2,sd.y=2,sd.c=0,sd.s=0\n"
         "text,ps=20:20,ft.nm='ＭＳ ゴシック',ft.sz=30:60,rp=0,tx.c=0,sd.x=0,sd.y=0,sd.c=-1,sd.s=0,tx='傷'\n",
         true},
        {"shade,ps.x1=0,ps.y1=0,ps.x2=20,ps.y2=20,dot=1\n", true},
        {"photo,rot=4\n", true},
        {"shade,ps.x1=0,ps.y1=0,ps.x2=20,ps.y2=20,dot=8\n", false},
        {"group{\n  group{\n    shade,ps.x1=0,ps.y1=0,ps.x2=20,ps.y2=20,dot=8\n  }\n}\n", false},
        {"area,ps.x1=10,ps.y1=20,ps.x2=300,ps.y2=200,\n", false},
        {"photo,mirror-vert\n", false},
        {"photo,mirror-horz\n", false},
        {"photo,rot=3\n", false},
        {"photo,shade=-5\n", false},
        {"photo,blue=1\n", false},
    };
    for (const auto& c : cases) {
        CDrawingData data;
        data.ReadText(c.text);
        // The case's text goes into the failure note, to show which case failed.
        EXPECT_EQ(data.KeepsPhotoPixels(), c.keeps) << c.text;
    }
}
