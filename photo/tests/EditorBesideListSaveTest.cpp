// The photo editor beside the saves of its list: an untitled list's first save and a save under
// a new name take its editors along, and a photo whose row is gone neither loses its slot to
// another photo nor takes a drawing.
#include "foundation/BitmapEx.h"
#include "list/ZantobyDoc.h"
#include "list/drawing/DrawBox.h"
#include "photo/EditPhotoModel.h"
#include "platform/FileSystem.h"
#include "support/FakeEditorHost.h"
#include "support/FakeListHost.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestPhotos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

class EditorBesideListSave : public ::testing::Test
{
  protected:
    EditorBesideListSave() : list(std::make_unique<CZantobyDoc>(listHost)), host(work.Path()), model(host)
    {
        list->Place().SetTempFolder(work.Path());
        folder = user.Path().Left(user.Path().GetLength() - 1);
        host.lists.push_back(list.get());
        // The application's editor document goes by the editor path the list gives it.
        listHost.editorMoved = [this](const CString&, const CString& to) {
            model.FollowList(to.Left(to.Find('?')));
        };
        // Asked at the list's save, the user has the editor save its changes.
        listHost.editorAsked = [this](const CString&) {
            if (model.IsModified()) {
                EXPECT_TRUE(model.Save());
            }
        };
    }

    // A camera's photo taken into a row of its own; its slot.
    int TakePhoto(const char* name)
    {
        const CString source = work.Path() + name;
        EXPECT_TRUE(TestPhotos::WriteJpeg(source, 80, 40));
        const int slot = list->Photos().ImportPhotoImage(source, -1, CString(), 0);
        EXPECT_GE(slot, 0);
        EXPECT_TRUE(list->Photos().AddPhotoToRow(list->Display().Count() - 1, -1, slot, 1));
        list->AppendNewRowLine();
        return slot;
    }

    int RowOf(int slot) const
    {
        for (int row = 0; row < list->RowReach(); ++row) {
            const ProductRecord& record = std::as_const(*list).GetRow(row);
            if (record.inUse && record.photoCount > 0 && record.photos[0] == slot) {
                return row;
            }
        }
        return -1;
    }

    // The originals the saves set aside in the photo folder of A.zbk ("x" and the day).
    int SetAsideOriginals() const
    {
        int count = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(FileSystem::ToNative(folder + "/Photo-A/org"))) {
            count += entry.path().filename().string().starts_with("x") ? 1 : 0;
        }
        return count;
    }

    void OpenInEditor(int slot)
    {
        ASSERT_TRUE(list->OpenPhotoEditor(slot));
        ASSERT_TRUE(model.Open(listHost.editorDocuments.back()));
    }

    void DrawBox(const CRect& rect)
    {
        auto box = std::make_unique<CDrawBox>();
        box->SetRect(rect);
        model.drawing.shapes.AddShape(std::move(box));
        model.SetModifiedFlag(true);
    }

    // The drawing as the editor holds it, in the bytes its file takes.
    std::string DrawingBytes()
    {
        const CString path = work.Path() + "expected.drw";
        EXPECT_TRUE(model.drawing.Write(CFilePlace(path), host));
        return ReadFileBytes(path);
    }

    TempFolder work;
    TempFolder user;
    CString folder;
    FakeListHost listHost;
    std::unique_ptr<CZantobyDoc> list;
    FakeEditorHost host;
    CEditPhotoModel model;
};

TEST_F(EditorBesideListSave, AnEditorFollowsAnUntitledListIntoTheFileOfItsFirstSaveAndClosesWithIt)
{
    ASSERT_TRUE(list->OnNewDocument());
    const int photo = TakePhoto("camera.jpg");
    OpenInEditor(photo);
    ASSERT_EQ(listHost.editorDocuments.back(), "Zantoby1.zbk?0");
    const CString workPhotos = list->Place().Folder() + "/" + list->Settings().PhotoFolderName();

    // A box drawn before the first save is asked about by it, and saved into the list's new folder.
    DrawBox(CRect(5, 5, 30, 30));
    listHost.savePath = folder + "/A.zbk";
    ASSERT_TRUE(list->DoSave());
    EXPECT_EQ(listHost.editorDocuments.back(), folder + "/A.zbk?0");
    EXPECT_EQ(model.listPath, folder + "/A.zbk");
    EXPECT_FALSE(model.IsModified());
    EXPECT_FALSE(FileSystem::Exists(workPhotos)) << "the working folder went with the first save";
    const CString drawingFile = folder + "/Photo-A/draw/0000.drw";
    EXPECT_EQ(ReadFileBytes(drawingFile), DrawingBytes());

    // Drawn after it and saved with Ctrl+S, the photo's drawing and pictures go into the list's own
    // folder, and the list hears of it.
    const std::string standardBefore = ReadFileBytes(folder + "/Photo-A/m/0000m.jpg");
    const std::string thumbnailBefore = ReadFileBytes(folder + "/Photo-A/s/0000s.jpg");
    ASSERT_FALSE(standardBefore.empty());
    DrawBox(CRect(40, 10, 70, 35));
    ASSERT_TRUE(model.Save());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.reports, std::vector<CString>());
    EXPECT_EQ(model.standardPath.Path(), folder + "/Photo-A/m/0000m.jpg");
    EXPECT_EQ(ReadFileBytes(drawingFile), DrawingBytes());
    EXPECT_NE(ReadFileBytes(folder + "/Photo-A/m/0000m.jpg"), standardBefore);
    EXPECT_NE(ReadFileBytes(folder + "/Photo-A/s/0000s.jpg"), thumbnailBefore);
    EXPECT_FALSE(FileSystem::Exists(workPhotos)) << "nothing is written where the list no longer is";
    EXPECT_TRUE(list->IsModified());
    CDrawingData reread;
    ASSERT_TRUE(reread.Read(list->Photos().GetDrawingPath(photo), host));
    EXPECT_EQ(reread.shapes.GetSize(), 2);

    // The list's close closes its editor.
    list->OnCloseDocument();
    EXPECT_TRUE(listHost.editorDocuments.empty());
}

TEST_F(EditorBesideListSave, AnEditorGoesWithASavedListToTheNameItIsSavedAsAndLeavesTheOriginalAlone)
{
    ASSERT_TRUE(list->OnNewDocument());
    const int photo = TakePhoto("camera.jpg");
    listHost.savePath = folder + "/A.zbk";
    ASSERT_TRUE(list->DoSave());
    OpenInEditor(photo);
    const std::string standardOfA = ReadFileBytes(folder + "/Photo-A/m/0000m.jpg");

    DrawBox(CRect(5, 5, 30, 30));
    listHost.savePath = folder + "/B.zbk";
    ASSERT_TRUE(list->DoSaveAs());
    EXPECT_EQ(model.listPath, folder + "/B.zbk");
    EXPECT_EQ(ReadFileBytes(folder + "/Photo-B/draw/0000.drw"), DrawingBytes());
    EXPECT_FALSE(FileSystem::Exists(folder + "/Photo-A/draw/0000.drw")) << "the original was never drawn on";
    EXPECT_NE(ReadFileBytes(folder + "/Photo-B/m/0000m.jpg"), standardOfA);
    EXPECT_EQ(ReadFileBytes(folder + "/Photo-A/m/0000m.jpg"), standardOfA);
    list->OnCloseDocument();
    EXPECT_TRUE(listHost.editorDocuments.empty());
}

TEST_F(EditorBesideListSave, APhotoWhoseRowIsGoneKeepsItsSlotThroughTheSaveAndTakesNoDrawing)
{
    ASSERT_TRUE(list->OnNewDocument());
    const int kept = TakePhoto("first.jpg");
    const int edited = TakePhoto("second.jpg");
    listHost.savePath = folder + "/A.zbk";
    ASSERT_TRUE(list->DoSave());
    OpenInEditor(edited);
    const CString original = list->Photos().GetOriginalPhotoPath(edited).Path();
    const std::string originalBytes = ReadFileBytes(original);

    // The row goes, and the list is saved with the editor still open and its changes not saved.
    DrawBox(CRect(5, 5, 30, 30));
    list->ReleaseRow(RowOf(edited));
    listHost.editorAsked = nullptr;
    ASSERT_TRUE(list->DoSave());
    EXPECT_TRUE(list->GetPhoto(edited).inUse) << "the save leaves the slot the editor holds";
    EXPECT_EQ(ReadFileBytes(original), originalBytes);
    EXPECT_EQ(SetAsideOriginals(), 0);

    // The next photo takes another slot, and the editor's save writes nothing over it.
    const int next = TakePhoto("third.jpg");
    EXPECT_NE(next, edited);
    EXPECT_NE(next, kept);
    const std::string nextStandard = ReadFileBytes(list->Photos().GetMiddlePhotoPath(next).Path());
    const std::string editedStandard = ReadFileBytes(list->Photos().GetMiddlePhotoPath(edited).Path());
    EXPECT_FALSE(model.Save());
    EXPECT_TRUE(host.HasMessage(kEditedPhotoRowDeleted));
    EXPECT_TRUE(model.IsModified());
    EXPECT_FALSE(FileSystem::Exists(list->Photos().GetDrawingPath(edited).Path()));
    EXPECT_EQ(ReadFileBytes(list->Photos().GetMiddlePhotoPath(next).Path()), nextStandard);
    EXPECT_EQ(ReadFileBytes(list->Photos().GetMiddlePhotoPath(edited).Path()), editedStandard);

    // Once the editor has closed, the next save sets the photo aside as any photo no row holds.
    model.Close();
    EXPECT_FALSE(list->Place().IsInEditor(edited));
    ASSERT_TRUE(list->DoSave());
    EXPECT_FALSE(list->GetPhoto(edited).inUse);
    EXPECT_TRUE(list->GetPhoto(kept).inUse);
    EXPECT_EQ(SetAsideOriginals(), 1);
}

} // namespace
