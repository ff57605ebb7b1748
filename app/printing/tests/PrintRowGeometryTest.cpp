/*
 * Checks CPrintRowGeometry's photo lines: Next gives where the coming photo goes, Place fills that
 * slot with a size, Skip fills it with none, and Width and Height give the extent so far. Here a
 * first argument of 100 gives margins and gaps of 10, and 55 gives 5.
 */
#include "app/printing/PrintRowGeometry.h"

#include <gtest/gtest.h>

TEST(PrintRowGeometry, PhotosGoInLinesAGapApartAndALeftOutPhotoKeepsItsPosition)
{
    CPrintRowGeometry::PhotoLines lines = CPrintRowGeometry(100, 2).PhotosAtFullSize();
    EXPECT_EQ(lines.Next(), CPoint(10, 10));
    EXPECT_TRUE(lines.LineAfterNext(3));
    lines.Place(CSize(300, 200));
    EXPECT_EQ(lines.Next(), CPoint(320, 10));
    lines.Skip();
    // The line is full though its second photo took no room.
    EXPECT_EQ(lines.Next(), CPoint(10, 220));
    EXPECT_FALSE(lines.LineAfterNext(3));
    lines.Place(CSize(100, 400));
    // Width 320 = 10 + 300 + 10 for the widest line; height 620 = 10 + 200 + 10 + 400.
    EXPECT_EQ(lines.Width(), 320);
    // A last line that is not full adds no gap above it.
    EXPECT_EQ(lines.Height(), 200 + 400 + 20);
}

TEST(PrintRowGeometry, FullLinesCountTheGapsBetweenThemAndPhotosAtScaleTakeScaledGaps)
{
    CPrintRowGeometry::PhotoLines lines = CPrintRowGeometry(100, 1).PhotosAtFullSize();
    lines.Place(CSize(100, 100));
    lines.Place(CSize(150, 50));
    EXPECT_EQ(lines.Width(), 170);
    // 180 = 10 + 100 + 10 + 50 + 10, because this last line is full.
    EXPECT_EQ(lines.Height(), 100 + 10 + 50 + 20);

    CPrintRowGeometry::PhotoLines scaled = CPrintRowGeometry(55, 3).PhotosAtScale();
    EXPECT_EQ(scaled.Next(), CPoint(5, 5));
    scaled.Place(CSize(40, 30));
    EXPECT_EQ(scaled.Next(), CPoint(50, 5));
}

TEST(PrintRowGeometry, ARowWithoutPhotosHasNoPhotoWidth)
{
    CPrintRowGeometry::PhotoLines lines = CPrintRowGeometry(100, 4).PhotosAtFullSize();
    lines.Skip();
    lines.Skip();
    EXPECT_EQ(lines.Width(), 0);
}
