// Speed of the list document's heavy operations on a full list, and its memory.
#include "list/ListFileReader.h"
#include "list/ZantobyDoc.h"
#include "list/bench/BenchProducts.h"
#include "platform/FileSystem.h"
#include "platform/PrivateTempFolder.h"
#include "support/FakeListHost.h"
#include "support/TestRecords.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <iterator>
#include <memory>
#include <random>

namespace {

using namespace BenchProducts;

// Sets the column count first, then rewrites each column through a local copy that Replace stores
// back. Types come from TypeOfColumn: column 3 is a number, column 5 a date, column 6 a mark,
// column 14 a yes/no (14 % 16 is not 6), and most others text. Columns 0, 3, 6 and so on take date
// and time; the rest take a date only.
void DefineColumns(CZantobyDoc& doc, int count = kMaxColumns)
{
    doc.Columns().SetCount(count);
    for (int i = 0; i < count; ++i) {
        ColumnRecord column = doc.Columns().Get(i);
        column.type = TypeOfColumn(i);
        column.name.Format("項目%d", i + 1);
        column.thousands = true;
        column.dateKind = i % 3 == 0 ? DateKind::DateAndTime : DateKind::Date;
        doc.Columns().Replace(i, column);
    }
}

// Fills every one of kMaxRows rows, marking each in use, with one cell per defined column chosen
// by the column's type. The display is rebuilt only after all rows hold their cells.
void FillRows(CZantobyDoc& doc)
{
    // The fixed seed gives the same values on every run, so sort and extract timings compare like
    // with like.
    std::mt19937 random(7);
    for (int row = 0; row < kMaxRows; ++row) {
        ProductRecord& record = TestRecords::Row(doc, row);
        record.inUse = true;
        for (int i = 0; i < doc.Columns().Count(); ++i) {
            const ColumnRecord& column = doc.Columns().Get(i);
            CellRecord cell;
            switch (column.type) {
            case ColumnType::Number:
                cell.number.SetInteger(static_cast<int>(random() % 100000));
                break;
            case ColumnType::Date:
                // Years 2000 to 2019, months 1 to 12, days 1 to 28 so that the date is valid in
                // every month, hours 0 to 23, and whole hours only.
                cell.date.SetDateTime(
                    2000 + static_cast<int>(random() % 20), 1 + static_cast<int>(random() % 12),
                    1 + static_cast<int>(random() % 28), static_cast<int>(random() % 24), 0, 0);
                break;
            case ColumnType::YesNo:
                cell.yesNo = random() % 2 == 0;
                break;
            case ColumnType::Mark:
                cell.text.Format("A-%04u", static_cast<unsigned>(random() % 10000));
                break;
            case ColumnType::Text:
            case ColumnType::None:
                // "限定" (limited) stands only in the name and note columns, as in real lists.
                do {
                    // For columns 0 and 1 the first draw stands. For any later column a draw of
                    // that trait is thrown away and drawn again.
                    cell.text = kTraits[random() % std::size(kTraits)];
                } while (i > 1 && cell.text == "限定");
                cell.text += kThings[random() % std::size(kThings)];
                // About one text in four gets a size behind it, such as " 137ｃｍ".
                if (random() % 4 == 0) {
                    cell.text.AppendFormat(" %uｃｍ", static_cast<unsigned>(random() % 200));
                }
                break;
            }
            // The cell is stored under the column's slot, which need not equal its position i.
            record.SetCell(column.slot, column.type, cell);
        }
    }
    doc.ShowAllRows();
}

// host is declared before doc, so it is built first and destroyed last, and it outlives the
// document that is given it.
struct FullList
{
    FullList() : doc(std::make_unique<CZantobyDoc>(host))
    {
        DefineColumns(*doc);
        FillRows(*doc);
    }
    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

// Built once, on first use, and shared by every benchmark below. Sort keys, extract conditions and
// photos that one benchmark sets stay in place for the ones that run after it.
FullList& SharedList()
{
    static FullList list;
    return list;
}

// Keys are set in slots 0, 1, 2, 3 and 5, on columns 3, 0, 5, 1 and 2; slot 4 is not touched here.
void BM_SortByThreeKeys(benchmark::State& state)
{
    CZantobyDoc& doc = *SharedList().doc;
    doc.Settings().SetSortKey(0, SortKeyEntry{3, true});  // number, descending
    doc.Settings().SetSortKey(1, SortKeyEntry{0, false}); // text
    doc.Settings().SetSortKey(2, SortKeyEntry{5, false}); // date
    doc.Settings().SetSortKey(3, SortKeyEntry{1, false});
    doc.Settings().SetSortKey(5, SortKeyEntry{2, false});
    for (auto _ : state) {
        // Rebuilding the display is kept out of the timing, so only SortDisplayRows is measured on
        // each pass.
        state.PauseTiming();
        doc.ShowAllRows();
        state.ResumeTiming();
        doc.SortDisplayRows();
    }
}
BENCHMARK(BM_SortByThreeKeys)->Unit(benchmark::kMillisecond);

// Clears earlier conditions and keywords on the shared list, so only the two given keywords take
// part. Every iteration runs the same extraction again.
void ExtractRepeatedly(benchmark::State& state, const char* first, const char* second)
{
    CZantobyDoc& doc = *SharedList().doc;
    doc.ResetExtractConditions();
    doc.EditExtractConditions().keywords.RemoveAll();
    doc.EditExtractConditions().keywords.Add(first);
    doc.EditExtractConditions().keywords.Add(second);
    for (auto _ : state) {
        doc.ExtractRows(true);
    }
    // Reports the display count less one, as read after the last extraction.
    state.counters["rows"] = doc.Display().Count() - 1;
}

void BM_ExtractByTwoKeywords(benchmark::State& state)
{
    ExtractRepeatedly(state, "ボトル", "限定");
}
BENCHMARK(BM_ExtractByTwoKeywords)->Unit(benchmark::kMillisecond);

// Keywords without kanji that nearly every row holds: every text must be normalised.
void BM_ExtractByTwoCommonKeywords(benchmark::State& state)
{
    ExtractRepeatedly(state, "ﾎﾞﾄﾙ", "セット");
}
BENCHMARK(BM_ExtractByTwoCommonKeywords)->Unit(benchmark::kMillisecond);

// Formats every defined column of every displayed row. The text lengths are summed and handed to
// DoNotOptimize so that the formatting calls are kept.
void BM_FormatEveryCellForTheGrid(benchmark::State& state)
{
    CZantobyDoc& doc = *SharedList().doc;
    doc.ShowAllRows();
    size_t bytes = 0;
    for (auto _ : state) {
        for (int row = 0; row < doc.Display().Count(); ++row) {
            for (int column = 0; column < doc.Columns().Count(); ++column) {
                bytes += doc.GetCellTextAt(column, row, kOutputGrid).GetLength();
            }
        }
    }
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_FormatEveryCellForTheGrid)->Unit(benchmark::kMillisecond);

// glibc's mallinfo2: uordblks counts bytes in use in the arenas and hblkhd bytes in mmapped
// blocks, so large allocations are counted too.
size_t HeapInUse()
{
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap taken by a new document and by the same document holding 10,000 rows of a number of
// columns.
void MeasureMemory(benchmark::State& state, int columns)
{
    // The host is built before the first reading, so only the document and its rows fall inside
    // the difference.
    double emptyBytes = 0;
    double fullBytes = 0;
    for (auto _ : state) {
        FakeListHost host;
        size_t before = HeapInUse();
        auto doc = std::make_unique<CZantobyDoc>(host);
        emptyBytes = static_cast<double>(HeapInUse() - before);
        DefineColumns(*doc, columns);
        FillRows(*doc);
        fullBytes = static_cast<double>(HeapInUse() - before);
    }
    // Bytes to mebibytes: for example 52,428,800 bytes give 50.
    state.counters["empty_MB"] = emptyBytes / (1024 * 1024);
    state.counters["full_MB"] = fullBytes / (1024 * 1024);
}

void BM_MemoryOfAList(benchmark::State& state)
{
    MeasureMemory(state, kMaxColumns);
}
// One iteration, since each one builds and fills a whole new document.
BENCHMARK(BM_MemoryOfAList)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoryOfATenColumnList(benchmark::State& state)
{
    MeasureMemory(state, 10);
}
BENCHMARK(BM_MemoryOfATenColumnList)->Unit(benchmark::kMillisecond)->Iterations(1);

// The undo image of every displayed row, taken before an edit that may touch any row.
void BM_UndoSnapshotOfEveryRow(benchmark::State& state)
{
    // Old undo files are removed first. Only the first SaveSnapshot of each iteration is timed.
    // The second call, ending in 1, and the deletion run untimed, so every pass starts from no
    // files.
    CZantobyDoc& doc = *SharedList().doc;
    doc.ShowAllRows();
    doc.Undo().DeleteFiles(0);
    for (auto _ : state) {
        if (!doc.Undo().SaveSnapshot(3, -1, 0)) {
            state.SkipWithError("no snapshot was written");
        }
        state.PauseTiming();
        doc.Undo().SaveSnapshot(3, -1, 1);
        doc.Undo().DeleteFiles(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoSnapshotOfEveryRow)->Unit(benchmark::kMillisecond);

// An edit of many rows that adds each row to its step, as pasting into a selection does.
void BM_UndoStepOfEveryRowOneByOne(benchmark::State& state)
{
    CZantobyDoc& doc = *SharedList().doc;
    doc.ShowAllRows();
    doc.Undo().DeleteFiles(0);
    for (auto _ : state) {
        // Calls the step-opening snapshot once, then one snapshot per displayed row, using the row
        // number from RowAt rather than the position i. The same is then repeated with 1 as the
        // last argument.
        doc.Undo().SaveSnapshot(1, -1, 0);
        for (int i = 0; i < doc.Display().Count(); ++i) {
            doc.Undo().SaveSnapshot(2, doc.Display().RowAt(i), 0);
        }
        doc.Undo().SaveSnapshot(1, -1, 1);
        for (int i = 0; i < doc.Display().Count(); ++i) {
            doc.Undo().SaveSnapshot(2, doc.Display().RowAt(i), 1);
        }
        state.PauseTiming();
        doc.Undo().DeleteFiles(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoStepOfEveryRowOneByOne)->Unit(benchmark::kMillisecond);

// Undo of such an edit: every row read back from its image.
void BM_UndoOfEveryRow(benchmark::State& state)
{
    CZantobyDoc& doc = *SharedList().doc;
    doc.ShowAllRows();
    doc.Undo().DeleteFiles(0);
    // Both snapshots are taken before the loop. Each pass times only OnUndo; the untimed redo
    // brings the list back, so the next undo has the same work.
    doc.Undo().SaveSnapshot(3, -1, 0);
    doc.Undo().SaveSnapshot(3, -1, 1);
    for (auto _ : state) {
        doc.OnUndo();
        state.PauseTiming();
        if (!doc.Undo().CanRedo()) {
            state.SkipWithError("the undo did not run");
        }
        doc.OnRedo();
        state.ResumeTiming();
    }
    doc.Undo().DeleteFiles(0);
}
BENCHMARK(BM_UndoOfEveryRow)->Unit(benchmark::kMillisecond);

// The full list with one photo on every row, saved once for the open benchmark.
CZantobyDoc& ListWithPhotos()
{
    // The last photo slot being in use marks that this setup has already run on the shared list,
    // so rows are given photos only once. Row n gets photo slot n.
    CZantobyDoc& doc = *SharedList().doc;
    if (!doc.GetPhoto(kMaxPhotos - 1).inUse) {
        for (int row = 0; row < kMaxRows; ++row) {
            PhotoRecord& photo = TestRecords::Photo(doc, row);
            photo.inUse = true;
            photo.width = 640;
            photo.height = 480;
            photo.name.Format("写真%04d", row);
            TestRecords::Row(doc, row).photos[0] = row;
            TestRecords::Row(doc, row).photoCount = 1;
        }
        // The folder is the temporary folder less its last character. BenchListPath appends a file
        // name directly to the same string.
        doc.Place().SetFolder(PrivateTempFolder::Get().Left(PrivateTempFolder::Get().GetLength() - 1));
        doc.Settings().SetPhotoFolderName("Photo-bench");
    }
    return doc;
}

// The most memory the benchmark process has held so far, the shared full list included.
double PeakResidentMegabytes()
{
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

CString BenchListPath()
{
    return PrivateTempFolder::Get() + "bench.zbk";
}

// Each iteration writes the same file over again; its size is read once, after the loop.
void BM_SaveFullList(benchmark::State& state)
{
    CZantobyDoc& doc = ListWithPhotos();
    for (auto _ : state) {
        if (!doc.WriteListFile(BenchListPath(), true)) {
            state.SkipWithError("the list was not written");
        }
    }
    FileSystem::Info info;
    FileSystem::GetInfo(BenchListPath(), info);
    state.counters["file_MB"] = static_cast<double>(info.size) / (1024 * 1024);
    state.counters["peak_RSS_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_SaveFullList)->Unit(benchmark::kMillisecond);

void BM_OpenFullList(benchmark::State& state)
{
    // The file is written once before the loop, so every pass reads the same list.
    ListWithPhotos().WriteListFile(BenchListPath(), true);
    FakeListHost host;
    double documentBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        size_t before = HeapInUse();
        // A new document per pass, built outside the timing and inside the heap reading, so
        // list_MB covers the document with everything read.
        auto doc = std::make_unique<CZantobyDoc>(host);
        state.ResumeTiming();
        if (!doc->ReadListFile(BenchListPath(), CListFileReader::ReadAll) ||
            doc->Display().Count() < kMaxRows) {
            state.SkipWithError("the list was not read whole");
        }
        state.PauseTiming();
        documentBytes = static_cast<double>(HeapInUse() - before);
        // The document is freed untimed, so destruction does not count toward the open.
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["list_MB"] = documentBytes / (1024 * 1024);
    state.counters["peak_RSS_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_OpenFullList)->Unit(benchmark::kMillisecond);

} // namespace
