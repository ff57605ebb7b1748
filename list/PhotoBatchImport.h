#pragma once

#include "platform/CString.h"

#include <functional>
#include <vector>

class CListPhotos;

// Takes many photo files into a list at once. Their copies and pictures are made on all cores,
// while the list itself changes only on the calling thread, one photo after the other in the
// order given, so that its rows and undo steps come out as when photos are taken one by one.
class CPhotoBatchImport
{
  public:
    struct Photo
    {
        CString path;    // empty: nothing to take in, done gets -1 without a word
        CString drawing; // its drawing file, or empty
    };
    // The photos in their order, each asked for once and only as the window of photos being made
    // has room for it: false after the last.
    using Source = std::function<bool(Photo& photo)>;

    // What the caller does, on the calling thread, photo by photo in order. Whatever stops the
    // batch, photos not handed on are given back, so that the list keeps what was.
    struct Steps
    {
        // Before a photo goes into the list (optional): false stops the batch without it.
        std::function<bool(int index)> accept;
        // The photo's slot, or -1 after its failure was reported (or when the list has no free
        // slot): false stops the batch after it.
        std::function<bool(int index, int slot)> done;
        // Before the photo of the index is taken in, and now and then while it is still being
        // made (optional): false stops the batch at once.
        std::function<bool(int index)> waiting;
        // A photo that could be read but that the list's photo folder took no copy of (a full
        // disk, a folder that cannot be written or a file in its place), after its one message
        // (optional): in place of done, and the batch ends there, as every photo after it would
        // fail alike. Without it, done takes the photo as failed.
        std::function<void(int index)> folderRefused;
    };

    explicit CPhotoBatchImport(CListPhotos& photos) : m_photos(photos) {}

    // threads below 1: one per core.
    void Run(const std::vector<Photo>& photos, const Steps& steps, int threads = 0);
    void Run(const Source& next, const Steps& steps, int threads = 0);

    // How many photos a batch on so many threads makes ahead of the list at most: enough to keep
    // every thread busy while the list takes one in, few enough that a long file never holds its
    // photos in memory at once.
    static int Window(int threads) { return threads * 2; }

  private:
    CListPhotos& m_photos;
};
