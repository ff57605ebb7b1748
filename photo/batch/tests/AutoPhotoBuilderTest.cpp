/*
 * Tests CAutoPhotoBuilder on folders of small JPEGs written under a PhotoList's temporary folder.
 * They check how photos split into rows by the per-row count and by folder, which columns result,
 * and how unusable names, unreadable files and a cancel are handled. QuietMonitor keeps the last
 * progress it was given and cancels when the done count reaches cancelAt. WatchingHost pairs each
 * numbered message with the path the monitor shows at that moment.
 */
#include "photo/batch/AutoPhotoBuilder.h"
#include "photo/batch/IAutoPhotoMonitor.h"
#include "photo/batch/testing/PhotoList.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

class QuietMonitor : public IAutoPhotoMonitor
{
  public:
    void ShowSearching() override {}
    void ShowPhotoReading(const CString& path) override { shownPath = path; }
    void ShowPhotoDone(int done, int total, const CString& path, const CString&, int) override
    {
        lastDone = done;
        lastTotal = total;
        shownPath = path;
    }
    // Answers from the last done count shown, so the cancel takes effect at the first check after
    // photo number cancelAt is reported.
    bool IsBuildCancelled() override { return lastDone == cancelAt; }

    int lastDone = 0;
    int lastTotal = 0;
    int cancelAt = -1;
    CString shownPath; // the path the window names
};

// Notes the path the window names when a message comes.
class WatchingHost : public FakeListHost
{
  public:
    explicit WatchingHost(const QuietMonitor& watched) : monitor(watched) {}
    // Records the monitor's path before passing the message on. The test can then tell which photo
    // the window was naming while the message was up.
    int ShowMessageV(NumberedMessage message, unsigned flags, va_list args) override
    {
        namedWithMessage.push_back(monitor.shownPath);
        return FakeListHost::ShowMessageV(message, flags, args);
    }

    const QuietMonitor& monitor;
    std::vector<CString> namedWithMessage;
};

class AutoPhotoBuilderTest : public ::testing::Test
{
  protected:
    void WritePhotos(const char* folder, int count)
    {
        for (int i = 0; i < count; ++i) {
            CString name;
            name.Format("%s/p%02d.jpg", folder, i);
            list.WriteJpeg(name, 8, 6);
        }
    }
    bool Build(int perRow, bool subFolders = true)
    {
        CAutoPhotoBuilder builder(*list.doc, monitor);
        return builder.Build(list.temp.Path() + "写真", subFolders, perRow);
    }
    int RowCount() const { return list.doc->Display().Count() - 1; } // less the new-row line
    const ProductRecord& Row(int line) const { return list.doc->GetRow(list.doc->Display().RowAt(line)); }
    CString Cell(int column, int line) const { return list.doc->GetCellTextAt(column, line, 0); }

    PhotoList list;
    QuietMonitor monitor;
};

TEST_F(AutoPhotoBuilderTest, FortyFivePhotosOfOneFolderMakeRowsOf20_20And5WithTheFolderAndDate)
{
    WritePhotos("写真", 45);
    ASSERT_TRUE(Build(20));
    ASSERT_EQ(RowCount(), 3);
    EXPECT_EQ(Row(0).photoCount, 20);
    EXPECT_EQ(Row(1).photoCount, 20);
    EXPECT_EQ(Row(2).photoCount, 5);
    const CString folder = list.temp.Path() + "写真";
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(Cell(0, line), folder);
        EXPECT_EQ(Cell(1, line).GetLength(), 10) << "a date alone: " << Cell(1, line).GetString();
    }
    // Rows keep name order: the fifth photo of the third row is the 45th, p44, named without its
    // extension.
    EXPECT_EQ(list.doc->GetPhoto(Row(2).photos[4]).name, "p44");
    EXPECT_EQ(list.doc->Columns().Get(0).name, "元の場所");
    EXPECT_EQ(list.doc->Columns().Get(1).type, ColumnType::Date);
    // Rows of twenty would want 21 columns with the spare empty one, but the count stops at 20.
    EXPECT_EQ(list.doc->Columns().PhotoColumns(), 20);
    EXPECT_TRUE(list.doc->IsModified());
    // The build leaves undo switched on again.
    EXPECT_TRUE(list.doc->Undo().IsOn());
}

TEST_F(AutoPhotoBuilderTest, AFolderWhoseFilesSortAroundASubFolderGivesTwoRuns)
{
    list.WriteJpeg("写真/a.jpg", 8, 6);
    list.WriteJpeg("写真/b/c.jpg", 8, 6);
    list.WriteJpeg("写真/d.JPEG", 8, 6);
    ASSERT_TRUE(Build(20));
    // Photos are taken in byte order of their full paths, and each change of folder starts a new
    // row. The sub-folder's photo therefore splits the top folder's two photos into separate rows,
    // and the upper-case .JPEG is collected too.
    ASSERT_EQ(RowCount(), 3) << "a.jpg, b/c.jpg and d.JPEG in byte order";
    EXPECT_EQ(Cell(0, 0), Cell(0, 2));
    EXPECT_NE(Cell(0, 0), Cell(0, 1));

    // Without sub-folders, only the top folder's a.jpg is collected.
    PhotoList flat;
    flat.WriteJpeg("写真/a.jpg", 8, 6);
    flat.WriteJpeg("写真/b/c.jpg", 8, 6);
    CStringArray paths;
    CAutoPhotoBuilder::CollectPhotos(flat.temp.Path() + "写真", false, paths);
    EXPECT_EQ(paths.GetSize(), 1);
}

TEST_F(AutoPhotoBuilderTest, PhotosWhoseNamesTheListCannotHoldAreNamedAndLeftOut)
{
    WritePhotos("写真", 2);
    const std::filesystem::path folder = FileSystem::ToNative(list.temp.Path() + "写真");
    // Gives the second photo a name whose characters the list cannot hold.
    std::filesystem::rename(folder / "p01.jpg", folder / "emoji\xF0\x9F\x98\x80.jpg");
    std::vector<CString> shown;
    // Swaps in a handler that records each message box text and answers OK; the previous handler
    // is restored after the build.
    const MessageBoxHandler previous =
        SetMessageBoxHandler([&](const CString& text, const CString&, unsigned) {
            shown.push_back(text);
            return IDOK;
        });
    const bool built = Build(20);
    SetMessageBoxHandler(previous);
    ASSERT_TRUE(built);
    ASSERT_EQ(RowCount(), 1);
    EXPECT_EQ(Row(0).photoCount, 1) << "only the photo that can be named is taken";
    // The total counts only the photos kept, so the unholdable name is dropped before counting.
    EXPECT_EQ(monitor.lastTotal, 1);
    ASSERT_EQ(shown.size(), 1u);
    // The message lists the name on its own line, with the characters that cannot be held shown as
    // a substitute mark.
    EXPECT_NE(shown[0].Find("\nemoji■.jpg"), -1) << shown[0].GetString();
}

TEST_F(AutoPhotoBuilderTest, AFolderWithoutPhotosGivesTheColumnsAndNoRows)
{
    // The only photo lies outside the folder built from; the build still succeeds, with three
    // columns all counted as photo columns.
    list.WriteJpeg("other/x.jpg", 8, 6);
    ASSERT_TRUE(Build(20));
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(list.doc->Columns().Count(), 3);
    EXPECT_EQ(list.doc->Columns().PhotoColumns(), 3);
}

TEST_F(AutoPhotoBuilderTest, ThePhotoColumnsKeepOneEmptyColumnBeyondTheRowsUpTo20)
{
    WritePhotos("写真", 7);
    // Seven photos in rows of five need five photo columns; the spare empty one makes six.
    ASSERT_TRUE(Build(5));
    EXPECT_EQ(list.doc->Columns().PhotoColumns(), 6);

    PhotoList other;
    for (int i = 0; i < 3; ++i) {
        CString name;
        name.Format("写真/q%d.jpg", i);
        other.WriteJpeg(name, 8, 6);
    }
    CAutoPhotoBuilder builder(*other.doc, monitor);
    // Three photos in rows of two: two columns plus the spare make three.
    ASSERT_TRUE(builder.Build(other.temp.Path() + "写真", true, 2));
    EXPECT_EQ(other.doc->Columns().PhotoColumns(), 3);
}

TEST_F(AutoPhotoBuilderTest, ACancelKeepsTheRowsMadeSoFar)
{
    WritePhotos("写真", 6);
    // The cancel is seen after the third photo, so rows of two hold photos one and two, then three
    // alone.
    monitor.cancelAt = 3;
    ASSERT_TRUE(Build(2));
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(Row(1).photoCount, 1);
    EXPECT_EQ(monitor.lastTotal, 6);
}

TEST_F(AutoPhotoBuilderTest, APhotoThatCannotBeReadIsNamedWhileItsMessageShows)
{
    WritePhotos("写真", 3);
    const CString broken = list.temp.Path() + "写真/p01.jpg";
    // Overwrites the second photo with text so it cannot be decoded.
    std::ofstream(FileSystem::ToNative(broken), std::ios::binary | std::ios::trunc) << "no picture";
    // A second document is built on the watching host so its messages are recorded; it shares the
    // list's temporary folder.
    WatchingHost host(monitor);
    auto doc = std::make_unique<CZantobyDoc>(host);
    doc->Place().SetTempFolder(list.temp.Path());
    CAutoPhotoBuilder builder(*doc, monitor);
    ASSERT_TRUE(builder.Build(list.temp.Path() + "写真", true, 20));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].id, kChosenPhotoUnreadable.Number());
    EXPECT_EQ(host.namedWithMessage[0], broken) << "not the photo before it";
    EXPECT_EQ(doc->GetRow(doc->Display().RowAt(0)).photoCount, 2) << "the others are taken";
}

} // namespace
