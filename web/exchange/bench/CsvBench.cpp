/*
 * Measures how long the CSV exporter takes to write a full list, and how long the importer takes
 * to read one back. Both benchmarks report throughput as bytes of the file they handle. The full
 * list is built once, on first use, and both benchmarks share it. The import benchmark reads its
 * own file, which ExportedFile writes only if it is missing. The export benchmark rewrites a
 * different file on every iteration. Each import iteration builds a fresh importer over the same
 * target document.
 */
#include "list/tests/support/TestRecords.h"
#include "platform/FileSystem.h"
#include "web/exchange/CsvExporter.h"
#include "web/exchange/CsvImporter.h"
#include "web/exchange/testing/ExchangeList.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// A full list: 10,000 rows of 128 text columns, each cell a short Japanese text with a comma
// now and then, so that quoting and escaping take their part.
ExchangeList& FullList()
{
    // The lambda runs only on the first call to FullList. The static then owns the list, with its
    // temp folder, until the program ends, so every benchmark works on the same document.
    static std::unique_ptr<ExchangeList> list = [] {
        auto made = std::make_unique<ExchangeList>();
        CZantobyDoc& doc = *made->doc;
        doc.Columns().SetCount(kMaxColumns);
        for (int column = 0; column < kMaxColumns; ++column) {
            ColumnRecord record = doc.Columns().Get(column);
            record.slot = column;
            record.type = ColumnType::Text;
            record.name.Format("項目%d", column + 1);
            doc.Columns().Replace(column, record);
        }
        for (int row = 0; row < kMaxRows; ++row) {
            ProductRecord& record = TestRecords::Row(doc, row);
            record.inUse = true;
            for (int column = 0; column < kMaxColumns; ++column) {
                CString text;
                // Every eighth column gets a comma in its text: row 3, column 8 gives 商品3,表8,
                // while column 9 of that row gives 商品3-9.
                text.Format(column % 8 == 0 ? "商品%d,表%d" : "商品%d-%d", row, column);
                record.EditCells().SetText(column, text.view());
            }
        }
        doc.ShowAllRows();
        return made;
    }();
    return *list;
}

CString ExportedFile()
{
    ExchangeList& list = FullList();
    CString path = list.temp.Path() + "全件.csv";
    // The export is written only once per temp folder. Later import runs reuse the file, so their
    // timing never includes an export.
    if (!FileSystem::Exists(path)) {
        CCsvExporter(*list.doc, ExportCsvSettings()).Write(path);
    }
    return path;
}

void BM_ExportFullListToCsv(benchmark::State& state)
{
    ExchangeList& list = FullList();
    CString path = list.temp.Path() + "出力.csv";
    for (auto _ : state) {
        benchmark::DoNotOptimize(CCsvExporter(*list.doc, ExportCsvSettings()).Write(path));
    }
    // The file's size is read once, after the loop, and counted for each iteration. Every
    // iteration writes the same list, so each write has that size.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(FileSystem::ToNative(path))));
}
BENCHMARK(BM_ExportFullListToCsv)->Unit(benchmark::kMillisecond);

void BM_ImportFullListFromCsv(benchmark::State& state)
{
    CString path = ExportedFile();
    ExchangeList target;
    // The target gets as many text columns as the exported list, in the same slots, but no names.
    target.doc->Columns().SetCount(kMaxColumns);
    for (int column = 0; column < kMaxColumns; ++column) {
        ColumnRecord definition = target.doc->Columns().Get(column);
        definition.slot = column;
        definition.type = ColumnType::Text;
        target.doc->Columns().Replace(column, definition);
    }
    ImportCsvSettings settings;
    settings.mode = 1;
    settings.passRows = 1;
    settings.pathMode = 0;
    for (auto _ : state) {
        CCsvImporter importer(*target.doc, settings);
        importer.Import(path);
        // A short import marks the benchmark as failed rather than timing a partial run as a good
        // one.
        if (importer.GetRowCount() != kMaxRows) {
            state.SkipWithError("not every row was imported");
        }
        // The host's progress texts are cleared each iteration, so they do not pile up over
        // thousands of runs.
        target.host.progressTexts.clear();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(FileSystem::ToNative(path))));
}
BENCHMARK(BM_ImportFullListFromCsv)->Unit(benchmark::kMillisecond);

} // namespace
