// Speed of the Web file creation of a full list: 10,000 rows, no photos, every single page
// written anew (the re-create run).
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "support/FakeListHost.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"
#include "web/site/WebFileCreator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// Names mixing kana, kanji and ASCII; the last one holds angle brackets.
const char* const kThings[] = {"ボトル", "チェア",   "ライト", "花瓶",   "財布", "Tシャツ", "マグ",
                               "セット", "テーブル", "ランプ", "バッグ", "時計", "皿",      "<特価>"};
constexpr int kThingCount = sizeof(kThings) / sizeof(kThings[0]);
constexpr int kColumns = 12;

// A product list of twelve columns (texts, numbers, a mark and a date) and 10,000 rows.
void FillList(CZantobyDoc& doc)
{
    // One type per column, in column order.
    const ColumnType types[kColumns] = {ColumnType::Text,   ColumnType::Text,  ColumnType::Number,
                                        ColumnType::Number, ColumnType::Mark,  ColumnType::Date,
                                        ColumnType::Text,   ColumnType::YesNo, ColumnType::Text,
                                        ColumnType::Number, ColumnType::Text,  ColumnType::Text};
    doc.Columns().SetCount(kColumns);
    for (int i = 0; i < kColumns; ++i) {
        ColumnRecord column = doc.Columns().Get(i);
        column.type = types[i];
        column.name.Format("項目%d", i + 1);
        column.thousands = true;
        doc.Columns().Replace(i, column);
    }
    // A fixed seed builds the same list in every run.
    std::mt19937 random(11);
    // kMaxRows rows; each cell is given as text and parsed by ParseCellText for its column's type.
    for (int row = 0; row < kMaxRows; ++row) {
        int record = doc.AllocProductRecord();
        for (int c = 0; c < kColumns; ++c) {
            CString text;
            switch (types[c]) {
            case ColumnType::Number:
                text.Format("%u", static_cast<unsigned>(random() % 100000));
                break;
            case ColumnType::Date:
                // Years 2000 to 2029, and days only up to 28, so every date exists.
                text.Format("20%02u/%02u/%02u", static_cast<unsigned>(random() % 30),
                            static_cast<unsigned>(random() % 12 + 1),
                            static_cast<unsigned>(random() % 28 + 1));
                break;
            case ColumnType::YesNo:
                text = random() % 2 ? "true" : "false";
                break;
            case ColumnType::Mark:
                // About one mark in four is a URL.
                text = random() % 4 == 0 ? "http://example.jp/" : "A-1";
                break;
            case ColumnType::Text:
            case ColumnType::None:
                text.Format("%s %u", kThings[random() % kThingCount], static_cast<unsigned>(random() % 1000));
                break;
            }
            CellRecord cell;
            doc.ParseCellText(c, cell, text, kOutputGrid);
            TestRecords::Row(doc, record).SetCell(doc.Columns().Get(c).slot, doc.Columns().Get(c).type, cell);
        }
    }
}

void CreateWebFiles(benchmark::State& state)
{
    TempFolder temp;
    FakeListHost host;
    auto doc = std::make_unique<CZantobyDoc>(host);
    FillList(*doc);
    // The list lives in a fresh temporary folder with its Web folder beneath it, and both are
    // created before the creator runs.
    doc->Place().SetFolder(temp.Path() + "list");
    WebOutputSettings web = doc->Settings().Web();
    web.listName = "goods";
    web.webFolder = doc->Place().Folder() + "/Web";
    // The benchmark argument sets the rows per list page.
    web.rowCount = static_cast<int>(state.range(0));
    doc->Settings().SetWeb(web);
    FileSystem::CreateFolder(doc->Place().Folder());
    FileSystem::CreateFolder(doc->Settings().Web().webFolder);
    CWebFileCreator creator(*doc);
    creator.SetBaseFolder(ZANTOBY_WEB_BASE);
    WebCreateForm form = creator.LoadSettings();
    // Each timed iteration runs the whole creation with the same form; a failure ends the
    // benchmark with an error.
    for (auto _ : state) {
        if (!creator.CreateWebFiles(form, true)) {
            state.SkipWithError("the run did not complete");
            break;
        }
    }
    // Reports the number of rows the creator used as a counter beside the timings.
    state.counters["rows"] = static_cast<double>(creator.GetRows().size());
}

} // namespace

// Rows per list page: all on one page, and 50 (200 list pages).
BENCHMARK(CreateWebFiles)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);
