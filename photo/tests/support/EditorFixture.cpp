#include "support/EditorFixture.h"

#include "platform/FileSystem.h"
#include "support/TestPhotos.h"
#include "support/TestRecords.h"

#include <filesystem>

EditorFixture::EditorFixture() : list(std::make_unique<CZantobyDoc>(listHost)), host(temp.Path()), model(host)
{
    list->Place().SetTempFolder(temp.Path());
    list->Place().SetFolder(temp.Path() + "list");
    list->Settings().SetPhotoFolderName("Photo-商品");
    list->SetPathName(list->Place().Folder() + "/商品.zbk", false);
    for (const char* sub : {"org", "m", "s"}) {
        std::filesystem::create_directories(FileSystem::ToNative(
            list->Place().Folder() + "/" + list->Settings().PhotoFolderName() + "/" + sub));
    }
    TestRecords::Photo(*list, 0).inUse = true;
    TestRecords::Photo(*list, 0).name = "表紙";
    EXPECT_TRUE(TestPhotos::WriteJpeg(list->Photos().GetOriginalPhotoPath(0).Path(), 80, 40));
    row = list->AllocProductRecord();
    TestRecords::Row(*list, row).photos[0] = 0;
    TestRecords::Row(*list, row).photoCount = 1;
    host.lists.push_back(list.get());
}

CString EditorFixture::EditorPath(int photo) const
{
    CString path;
    path.Format("%s?%d", list->GetPathName().GetString(), photo);
    return path;
}

void EditorFixture::OpenPhoto()
{
    ASSERT_TRUE(model.Open(EditorPath()));
}
