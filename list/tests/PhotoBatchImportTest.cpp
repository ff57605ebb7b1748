/*
 * Tests the batch import that takes a folder's photo files into a list's photo slots on four
 * worker threads. The fixture gives the list a temporary place with a "Photo" subfolder and writes
 * JPEGs whose width encodes their index, so each slot's picture can be matched to its photo. Each
 * test fills a Steps set of callbacks (done, accept, waiting, folderRefused) and runs
 * CPhotoBatchImport over the document's photos. It then checks the order of done calls, the slots
 * taken or given back, the messages the host received and the files left in the photo folder.
 */
#include "list/PhotoBatchImport.h"
#include "foundation/BitmapEx.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestPhotos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Photos of a folder taken into a new list on four threads, whatever the machine has.
class PhotoBatchImport : public ::testing::Test
{
  protected:
    PhotoBatchImport() : doc(std::make_unique<CZantobyDoc>(host))
    {
        // temp.Path() ends with a separator, as the plain "+ \"Photo\"" joins show; the list's
        // folder is the same path with that last character dropped.
        doc->Place().SetTempFolder(temp.Path());
        doc->Place().SetFolder(temp.Path().Left(temp.Path().GetLength() - 1));
        doc->Settings().SetPhotoFolderName("Photo");
        fs::create_directories(FileSystem::ToNative(temp.Path() + "Photo"));
    }

    // Photo i is 40 + i pixels wide, so that each picture shows whose it is; the names in bad
    // are no photos.
    std::vector<CPhotoBatchImport::Photo> Photos(int count, std::vector<int> bad = {})
    {
        std::vector<CPhotoBatchImport::Photo> photos;
        for (int i = 0; i < count; ++i) {
            CString path;
            // Names run p00.jpg, p01.jpg and so on, in the temporary folder rather than the photo
            // folder.
            path.Format("%sp%02d.jpg", temp.Path().GetString(), i);
            if (std::find(bad.begin(), bad.end(), i) != bad.end()) {
                // A bad index gets a text file with a .jpg name, so reading it as a photo has to
                // fail.
                std::ofstream(FileSystem::ToNative(path)) << "no photo";
            } else {
                // Photo 5, for example, is written 45 by 30 pixels.
                EXPECT_TRUE(TestPhotos::WriteJpeg(path, 40 + i, 30));
            }
            photos.push_back({path, CString()});
        }
        return photos;
    }

    int StandardWidth(int slot) const
    {
        CBitmapEx image;
        // Returns 0 when the standard image is missing or unreadable, so such a slot fails the
        // width check instead of passing.
        return image.LoadJpeg(doc->Photos().GetMiddlePhotoPath(slot).Path()) ? image.Width() : 0;
    }

    // Files left in the photo folder.
    int FilesLeft() const
    {
        int count = 0;
        // Counts every entry, files and subfolders alike.
        for ([[maybe_unused]] const auto& entry :
             fs::directory_iterator(FileSystem::ToNative(temp.Path() + "Photo"))) {
            ++count;
        }
        return count;
    }

    // Declared before doc, so temp and host are built before the document that uses them and
    // outlive it when the fixture is torn down.
    TempFolder temp;
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

TEST_F(PhotoBatchImport, PhotosReachTheListInTheirOrderWithTheirOwnPictures)
{
    std::vector<int> seen;
    std::vector<int> slots;
    CPhotoBatchImport::Steps steps;
    steps.done = [&](int index, int slot) {
        seen.push_back(index);
        slots.push_back(slot);
        return true;
    };
    // 24 photos over 4 threads may finish out of order; done must still arrive 0, 1, 2 and so on.
    CPhotoBatchImport(doc->Photos()).Run(Photos(24), steps, 4);
    ASSERT_EQ(seen.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(seen[i], i);
        EXPECT_EQ(slots[i], i) << "slots are taken in the photos' order";
        // A width of 40 + i shows slot i holds photo i's own picture and not one finished by
        // another thread.
        EXPECT_EQ(doc->GetPhoto(i).width, 40 + i);
        EXPECT_TRUE(doc->GetPhoto(i).flatFiles);
        EXPECT_EQ(StandardWidth(i), 40 + i);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PhotoBatchImport, AFailedPhotoIsReportedInItsTurnAndGivesItsSlotBack)
{
    std::vector<int> slots;
    CPhotoBatchImport::Steps steps;
    steps.done = [&](int index, int slot) {
        slots.push_back(slot);
        // The report of photo 2 comes when its turn comes, not before.
        EXPECT_EQ(host.HasMessage(kChosenPhotoUnreadable), index >= 2) << index;
        return true;
    };
    CPhotoBatchImport(doc->Photos()).Run(Photos(6, {2}), steps, 4);
    ASSERT_EQ(slots.size(), 6u);
    // The failed photo is handed on with slot -1, and it is the only one.
    EXPECT_EQ(slots[2], -1);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), -1), 1);
    // Slot 2 is left free after its photo failed.
    EXPECT_FALSE(doc->GetPhoto(2).inUse);
    EXPECT_EQ(host.messages.size(), 1u);
}

// A stop keeps what was handed on and nothing else: later photos, made or half made, leave
// neither a slot nor a file behind.
TEST_F(PhotoBatchImport, AStopKeepsOnlyWhatWasHandedOn)
{
    const auto photos = Photos(20);
    // Three ways to stop: done returns false at photo 4, accept refuses photo 5, or waiting
    // refuses photo 5; in each case photos 0 to 4 are handed on.
    for (const char* how : {"done", "accept", "waiting"}) {
        // A fresh list with the same place and an emptied photo folder, so the slots and files
        // counted belong to this run alone.
        auto list = std::make_unique<CZantobyDoc>(host);
        list->Place().SetTempFolder(doc->Place().TempFolder());
        list->Place().SetFolder(doc->Place().Folder());
        list->Settings().SetPhotoFolderName(doc->Settings().PhotoFolderName());
        fs::remove_all(FileSystem::ToNative(temp.Path() + "Photo"));
        fs::create_directories(FileSystem::ToNative(temp.Path() + "Photo"));
        int handed = 0;
        CPhotoBatchImport::Steps steps;
        steps.done = [&](int index, int) {
            ++handed;
            return !(CString(how) == "done" && index == 4);
        };
        steps.accept = [&](int index) { return !(CString(how) == "accept" && index == 5); };
        steps.waiting = [&](int index) { return !(CString(how) == "waiting" && index == 5); };
        CPhotoBatchImport(list->Photos()).Run(photos, steps, 4);
        EXPECT_EQ(handed, 5) << how;
        for (int slot = 0; slot < 20; ++slot) {
            EXPECT_EQ(list->GetPhoto(slot).inUse, slot < 5) << how << " " << slot;
        }
        // 5 handed photos times 3 files gives 15; nothing from photos 5 to 19 remains.
        EXPECT_EQ(FilesLeft(), 5 * 3) << how << ": the original, standard and thumbnail of each";
    }
}

TEST_F(PhotoBatchImport, ASourceIsAskedOnlyAsTheWindowHasRoomAndAPhotoWithoutAPathIsPassedOver)
{
    const auto photos = Photos(40);
    size_t asked = 0;
    int handed = 0;
    size_t mostAhead = 0;
    std::vector<int> slots;
    CPhotoBatchImport::Source next = [&](CPhotoBatchImport::Photo& photo) {
        // Returning false ends the source after all 40 photos.
        if (asked == photos.size()) {
            return false;
        }
        // Every seventh has nothing to take in.
        photo = asked % 7 == 3 ? CPhotoBatchImport::Photo() : photos[asked];
        ++asked;
        // Tracks the largest lead of photos asked over photos handed on.
        mostAhead = std::max(mostAhead, asked - static_cast<size_t>(handed));
        return true;
    };
    CPhotoBatchImport::Steps steps;
    steps.done = [&](int, int slot) {
        ++handed;
        slots.push_back(slot);
        return true;
    };
    CPhotoBatchImport(doc->Photos()).Run(next, steps, 4);
    EXPECT_EQ(handed, 40);
    // The lead must reach Window(4) exactly, never going past it.
    EXPECT_EQ(mostAhead, static_cast<size_t>(CPhotoBatchImport::Window(4)));
    for (int i = 0; i < 40; ++i) {
        // Photos without a path are still handed on, with a negative slot.
        EXPECT_EQ(slots[i] < 0, i % 7 == 3) << i;
    }
    EXPECT_TRUE(host.messages.empty()) << "nothing said of the photos without a path";
}

// A list received without its photo folder, or whose folder was deleted, takes photos as any
// other; a link in the folder's place is not followed.
TEST_F(PhotoBatchImport, TheFirstPhotoMakesAMissingPhotoFolderButNoLinkIsFollowed)
{
    const auto photos = Photos(3);
    // The run starts with no photo folder at all; the import has to make it.
    fs::remove_all(FileSystem::ToNative(temp.Path() + "Photo"));
    std::vector<int> slots;
    CPhotoBatchImport::Steps steps;
    steps.done = [&](int, int slot) {
        slots.push_back(slot);
        return true;
    };
    CPhotoBatchImport(doc->Photos()).Run(photos, steps, 4);
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(FilesLeft(), 3 * 3);
    EXPECT_TRUE(host.messages.empty());
    // With slots 0 to 2 taken, a single import returns the next slot, 3.
    const int single = doc->Photos().ImportPhotoImage(photos[0].path, -1, CString(), 0);
    EXPECT_EQ(single, 3) << "a single photo too";

    auto list = std::make_unique<CZantobyDoc>(host);
    list->Place().SetTempFolder(doc->Place().TempFolder());
    list->Place().SetFolder(doc->Place().Folder());
    list->Settings().SetPhotoFolderName("Linked");
    const fs::path elsewhere = FileSystem::ToNative(temp.Path() + "elsewhere");
    fs::create_directories(elsewhere);
    // "Linked" is a directory link to "elsewhere", standing where the list's photo folder should
    // be.
    fs::create_directory_symlink(elsewhere, FileSystem::ToNative(temp.Path() + "Linked"));
    slots.clear();
    CPhotoBatchImport(list->Photos()).Run(photos, steps, 4);
    // Each photo fails with slot -1 and its own message, and the test expects kPhotoNotSaved among
    // them.
    EXPECT_EQ(slots, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(host.messages.size(), 3u);
    EXPECT_TRUE(host.HasMessage(kPhotoNotSaved));
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing written behind the link";

    // Told of the folder, the batch ends at its first photo with that photo's one message.
    slots.clear();
    host.messages.clear();
    std::vector<int> refused;
    // Once folderRefused is set, the refused folder ends the batch at photo 0, before any done
    // call.
    steps.folderRefused = [&](int index) { refused.push_back(index); };
    CPhotoBatchImport(list->Photos()).Run(photos, steps, 4);
    EXPECT_EQ(refused, std::vector<int>{0});
    EXPECT_EQ(slots, std::vector<int>());
    EXPECT_EQ(host.messages.size(), 1u);
    // The first slot allocated afterwards is 0, so no slot stays reserved by the stopped batch.
    EXPECT_EQ(list->Photos().AllocPhotoRecord(), 0) << "every slot the batch took is given back";
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

} // namespace
