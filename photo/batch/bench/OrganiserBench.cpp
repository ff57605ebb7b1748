// Speed of the automatic organiser over a folder of 200 camera photos of 12 megapixels, made on
// all cores; beside it, as the baseline, the organiser's former way: one photo after the other,
// each decoded whole.
#include "foundation/bench/CameraPhoto.h"
#include "list/ZantobyDoc.h"
#include "list/bench/WholeDecodeRegistration.h"
#include "photo/batch/AutoPhotoBuilder.h"
#include "photo/batch/IAutoPhotoMonitor.h"
#include "platform/FileSystem.h"
#include "platform/PrivateTempFolder.h"
#include "platform/WorkerPool.h"
#include "support/FakeListHost.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// Each iteration expects exactly this many slots in use; at twenty per row they fill ten rows.
constexpr int kPhotos = 200;
constexpr int kPhotosPerRow = 20;

// Shows nothing and never cancels, so the timing holds only the organising itself.
class QuietMonitor : public IAutoPhotoMonitor
{
  public:
    void ShowSearching() override {}
    void ShowPhotoReading(const CString&) override {}
    void ShowPhotoDone(int, int, const CString&, const CString&, int) override {}
    bool IsBuildCancelled() override { return false; }
};

// The camera folder: one photo under 200 names, as the organiser reads each name anew.
CString CameraFolder()
{
    // Built once per process by the static initialiser. The hard links share one file's data, so
    // the folder costs one photo's disk space while each name is still opened and decoded on its
    // own.
    static const CString folder = [] {
        const CString path = PrivateTempFolder::Get() + "organiser-bench";
        std::filesystem::create_directories(FileSystem::ToNative(path));
        const CString first = path + "/IMG_0000.jpg";
        WriteCameraPhoto(first);
        for (int i = 1; i < kPhotos; ++i) {
            CString name;
            name.Format("%s/IMG_%04d.jpg", path.GetString(), i);
            std::filesystem::create_hard_link(FileSystem::ToNative(first), FileSystem::ToNative(name));
        }
        return path;
    }();
    return folder;
}

// One photo after the other, each decoded whole, into rows of twenty.
bool OrganiseOneByOne(CZantobyDoc& doc, const CString& folder)
{
    // Makes the work folders the imported photos go to; Organise deletes them after each iteration
    // so the next one starts from an empty set of slots.
    if (!doc.CreateWorkFolders(CString())) {
        return false;
    }
    CStringArray paths;
    CAutoPhotoBuilder::CollectPhotos(folder, false, paths);
    // Undo stays off for the whole import and is switched back on at the end, as the organiser
    // does.
    doc.Undo().SwitchOff();
    for (int i = 0; i < paths.GetSize(); ++i) {
        const int slot = RegisterWholeDecoded(doc, paths[i], CString());
        // The photo goes to the list's last line. After each twentieth photo (i = 19, 39, ...)
        // AppendNewRowLine opens a fresh line for the next twenty.
        if (slot < 0 || !doc.Photos().AddPhotoToRow(doc.Display().Count() - 1, -1, slot, 0)) {
            return false;
        }
        if ((i + 1) % kPhotosPerRow == 0) {
            doc.AppendNewRowLine();
        }
    }
    doc.Undo().SwitchOn();
    return true;
}

void Organise(benchmark::State& state, bool baseline)
{
    const CString folder = CameraFolder();
    FakeListHost host;
    auto doc = std::make_unique<CZantobyDoc>(host);
    doc->Place().SetTempFolder(PrivateTempFolder::Get());
    QuietMonitor monitor;
    for (auto _ : state) {
        // The same document serves every iteration; only its work folders are cleared between
        // runs.
        const bool built = baseline ? OrganiseOneByOne(*doc, folder)
                                    : CAutoPhotoBuilder(*doc, monitor).Build(folder, false, kPhotosPerRow);
        // Counting the photos and deleting the work folders are kept out of the timed part.
        state.PauseTiming();
        int photos = 0;
        // Slots 0 to 200 are checked, one more than the photos, so a surplus photo in slot 200
        // lifts the count above 200 and fails the check.
        for (int slot = 0; slot < kPhotos + 1; ++slot) {
            photos += doc->IsPhotoInUse(slot) ? 1 : 0;
        }
        doc->DeleteWorkFolders();
        state.ResumeTiming();
        if (!built || photos != kPhotos) {
            state.SkipWithError("the photos were not all taken in");
            break;
        }
    }
    // kIsRate divides the photos of all iterations by the elapsed time, giving photos per second.
    state.counters["photos_per_s"] =
        benchmark::Counter(static_cast<double>(kPhotos) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["threads"] = baseline ? 1 : WorkerPool::CoreCount();
}

void OrganiseFolder(benchmark::State& state)
{
    Organise(state, false);
}
// Three iterations for the build on all cores, one for the much slower baseline.
BENCHMARK(OrganiseFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void OrganiseFolderOneByOneBaseline(benchmark::State& state)
{
    Organise(state, true);
}
BENCHMARK(OrganiseFolderOneByOneBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
