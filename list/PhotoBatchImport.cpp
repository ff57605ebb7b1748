/*
 * Takes photos into a list with their files made on a worker pool, while the list changes only on
 * the calling thread and in the source's order. A deque holds the photos already asked for but not
 * yet taken in, and is topped up to the window before each step. Each prepared photo goes to the
 * pool, which marks it ready under the shared mutex and wakes the waiting thread. The front photo
 * is waited for, finished and handed to done, and the photos still in the deque are given back at
 * the end.
 */
#include "list/PhotoBatchImport.h"

#include "list/ListPhotos.h"
#include "list/PhotoRegistration.h"
#include "platform/WorkerPool.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace {

// How often the waiting thread looks up while a photo is being made.
constexpr int kWaitingMs = 50;

struct Pending
{
    explicit Pending(const CString& versionString) : registration(versionString) {}
    CPhotoRegistration registration;
    bool prepared = false;
    bool ready = false; // guarded by the batch's mutex
};

} // namespace

void CPhotoBatchImport::Run(const std::vector<Photo>& photos, const Steps& steps, int threads)
{
    // The lambda captures this counter by reference, so each call moves it on by one until every
    // photo has been handed out.
    size_t next = 0;
    Run(
        [&](Photo& photo) {
            if (next == photos.size()) {
                return false;
            }
            photo = photos[next++];
            return true;
        },
        steps, threads);
}

void CPhotoBatchImport::Run(const Source& next, const Steps& steps, int threads)
{
    std::mutex mutex;
    std::condition_variable madeOne;
    const int threadCount = threads >= 1 ? threads : WorkerPool::CoreCount();
    // With four threads the window is eight, so at most eight photos are asked for and being made
    // before the front one goes into the list.
    const size_t ahead = static_cast<size_t>(Window(threadCount));
    std::unique_ptr<WorkerPool> pool; // started by the first photo to make
    const CString version = m_photos.VersionString();
    std::deque<std::shared_ptr<Pending>> pending;
    bool ended = false;

    auto startMore = [&] {
        Photo photo;
        while (!ended && pending.size() < ahead) {
            if (!next(photo)) {
                ended = true;
                break;
            }
            // The worker's task holds its own shared pointer, so an item stays alive while its
            // registration runs even after it leaves the deque.
            auto item = std::make_shared<Pending>(version);
            item->prepared =
                !photo.path.IsEmpty() &&
                m_photos.PrepareRegistration(photo.path, -1, photo.drawing, 0, item->registration);
            if (item->prepared) {
                if (!pool) {
                    pool = std::make_unique<WorkerPool>(threadCount);
                }
                pool->Submit([item, &mutex, &madeOne] {
                    item->registration.Run();
                    std::lock_guard<std::mutex> lock(mutex);
                    item->ready = true;
                    madeOne.notify_all();
                });
            } else {
                // A photo with an empty path, or one whose preparation failed, is ready at once
                // and reaches done with slot -1.
                item->ready = true;
            }
            pending.push_back(item);
        }
    };
    // Waits for the photo at the front; false when the caller stopped the batch meanwhile.
    auto waitFor = [&](const Pending& item, int index) {
        std::unique_lock<std::mutex> lock(mutex);
        // The waiting step is asked before each wait of 50 ms, with the lock released so that a
        // worker can mark its photo ready meanwhile.
        do {
            if (steps.waiting) {
                lock.unlock();
                const bool goOn = steps.waiting(index);
                lock.lock();
                if (!goOn) {
                    return false;
                }
            }
        } while (!madeOne.wait_for(lock, std::chrono::milliseconds(kWaitingMs), [&] { return item.ready; }));
        return true;
    };

    // What was not handed on is given back once no thread works on it any more.
    auto giveBackTheRest = [&] {
        pool.reset();
        for (const auto& item : pending) {
            if (item->prepared) {
                m_photos.AbandonRegistration(item->registration);
            }
        }
    };
    try {
        for (int at = 0;; ++at) {
            startMore();
            if (pending.empty()) {
                break;
            }
            if (!waitFor(*pending.front(), at) || (steps.accept && !steps.accept(at))) {
                break;
            }
            std::shared_ptr<Pending> item = pending.front();
            pending.pop_front();
            // Only here, on the calling thread and in order, does a registration's outcome change
            // the list.
            const int slot = item->prepared ? m_photos.FinishRegistration(item->registration) : -1;
            if (steps.folderRefused && item->prepared && item->registration.photoFolderRefused) {
                steps.folderRefused(at);
                break;
            }
            if (!steps.done(at, slot)) {
                break;
            }
        }
    } catch (...) {
        // The photos left in the deque were never finished, so they are given back before the
        // exception goes on.
        giveBackTheRest();
        throw;
    }
    giveBackTheRest();
}
