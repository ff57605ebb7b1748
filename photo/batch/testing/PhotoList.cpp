/*
 * Test helpers: a document whose temp folder is the fixture's own temporary folder, with its work
 * folders made at construction. Further helpers write test JPEGs under that folder and import one
 * as a one-photo row. Failures go through gtest EXPECT checks, which do not stop the test, so each
 * helper still returns its path or slot.
 */
#include "photo/batch/testing/PhotoList.h"

#include "list/tests/support/TestPhotos.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

PhotoList::PhotoList() : doc(std::make_unique<CZantobyDoc>(host))
{
    doc->Place().SetTempFolder(temp.Path());
    EXPECT_TRUE(doc->CreateWorkFolders(CString()));
}

namespace {

// The path, once its folders are made.
CString MakeFolderOf(const CString& path)
{
    // Only the parent folders are made; the file itself is left to the writer.
    std::filesystem::create_directories(FileSystem::ToNative(path).parent_path());
    return path;
}

} // namespace

CString PhotoList::WriteJpeg(const CString& name, int width, int height) const
{
    const CString path = MakeFolderOf(temp.Path() + name);
    EXPECT_TRUE(TestPhotos::WriteJpeg(path, width, height));
    return path;
}

CString PhotoList::WriteCameraJpeg(const CString& name, int width, int height, int orientation) const
{
    const CString path = MakeFolderOf(temp.Path() + name);
    EXPECT_TRUE(TestPhotos::WriteCameraJpeg(path, width, height, orientation));
    return path;
}

int PhotoList::AddPhotoRow(const CString& path)
{
    const int slot = doc->Photos().ImportPhotoImage(path, -1, CString(), 0);
    EXPECT_GE(slot, 0);
    // The photo is added to the last line, and a new one is opened after it, so each call gives a
    // row of its own.
    EXPECT_TRUE(doc->Photos().AddPhotoToRow(doc->Display().Count() - 1, -1, slot, 0));
    doc->AppendNewRowLine();
    return slot;
}
