/*
 * Generates the full list's data once: a CSV of kMaxRows rows of kMaxColumns random product
 * fields, then a list file imported from it, both under Root(). It also gives every benchmark the
 * same paths, a monotonic clock, the Python anchor runs, the per-iteration timing loop, the
 * started program, the loaded full list and the counters of a table line. Function-local statics
 * build each of these once per process. FullList calls MakeFiles itself, so the files exist before
 * they are read.
 */
#include "app/bench/FullListShared.h"

#include "app/printing/PrintJob.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/testing/ui/ProgramStart.h"
#include "list/ListFileReader.h"
#include "list/ZantobyDoc.h"
#include "list/bench/BenchProducts.h"
#include "platform/FileSystem.h"
#include "platform/PrivateTempFolder.h"
#include "support/FakeListHost.h"
#include "web/exchange/CsvImporter.h"
#include "web/site/WebFileCreator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace FullListShared {

namespace {

namespace fs = std::filesystem;
using namespace BenchProducts;

// Where the benchmarks' folders in memory are made; another folder when asked.
fs::path MemoryFolderParent()
{
    // An unset or empty variable falls back to /dev/shm.
    const char* chosen = std::getenv("ZANTOBY_BENCH_FOLDER");
    return chosen != nullptr && *chosen != '\0' ? fs::path(chosen) : fs::path("/dev/shm");
}

const char* const kMakers[] = {"東日本文具", "西日本紙工", "北星製作所", "南海ペン", "山田商会"};

// Builds the text of one cell from the column's type. MakeFiles draws every cell from one
// generator seeded with 7, row by row and then column by column, so each run writes the same file.
std::string Field(int column, std::mt19937& random)
{
    CString text;
    switch (TypeOfColumn(column)) {
    case ColumnType::Number:
        // Numbers run from 0 to 99999.
        text.Format("%u", static_cast<unsigned>(random() % 100000));
        break;
    case ColumnType::Date:
        // Years run from 2000 to 2024, and days stop at 28 so that every month's date exists.
        text.Format("20%02u/%02u/%02u", static_cast<unsigned>(random() % 25),
                    static_cast<unsigned>(random() % 12 + 1), static_cast<unsigned>(random() % 28 + 1));
        break;
    case ColumnType::YesNo:
        text = random() % 2 ? "true" : "false";
        break;
    case ColumnType::Mark:
        text.Format("A-%04u", static_cast<unsigned>(random() % 10000));
        break;
    case ColumnType::Text:
    case ColumnType::None:
        // Column 1 holds maker names. Other text columns join a trait, sometimes a second one
        // after a comma, a thing and sometimes a size.
        if (column == 1) {
            text = kMakers[random() % std::size(kMakers)];
            break;
        }
        text = kTraits[random() % std::size(kTraits)];
        // Now and then two traits with a comma, which the file quotes.
        if (random() % 8 == 0) {
            text += ",";
            text += kTraits[random() % std::size(kTraits)];
        }
        text += kThings[random() % std::size(kThings)];
        if (random() % 4 == 0) {
            text.AppendFormat(" %uｃｍ", static_cast<unsigned>(random() % 200));
        }
        break;
    }
    std::string field(text.view());
    // A field holding a comma is wrapped in double quotes so it stays one CSV field.
    return field.find(',') != std::string::npos ? "\"" + field + "\"" : field;
}

} // namespace

// Seconds of a steady clock (<chrono> does not compile to Shift_JIS).
double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, tv_sec 12 and tv_nsec 500000000 give 12.5.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Seconds(double from)
{
    return Now() - from;
}

double Anchor(const std::string& arguments)
{
    // The script's path is fixed when the program is built. The arguments arrive already quoted by
    // the callers, through Quoted.
    const std::string command = "/usr/bin/python3 '" ZANTOBY_ANCHORS "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return 0;
    }
    double seconds = 0;
    if (std::fscanf(pipe, "%lf", &seconds) != 1) {
        seconds = 0;
    }
    // A script that printed no number, or exited with a non-zero status, gives 0. Report then sets
    // the ratio to 0.
    return pclose(pipe) == 0 ? seconds : 0;
}

double TimeIterations(benchmark::State& state, const std::function<void()>& prepare,
                      const std::function<bool()>& work, const char* failure)
{
    double total = 0;
    for (auto _ : state) {
        // The preparation runs before the start time is taken, so it is never counted.
        prepare();
        const double start = Now();
        if (!work()) {
            state.SkipWithError(failure);
            return 0;
        }
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    return total / static_cast<double>(state.iterations());
}

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

fs::path Root()
{
    // Computed once, so every path below shares the same temporary folder.
    static const fs::path root = FileSystem::ToNative(PrivateTempFolder::Get()) / "full-list";
    return root;
}

fs::path CsvPath()
{
    return Root() / "goods.csv";
}

fs::path ListPath()
{
    return Root() / "goods/goods.zbk";
}

void DefineColumns(CZantobyDoc& doc)
{
    doc.Columns().SetCount(kMaxColumns);
    for (int i = 0; i < kMaxColumns; ++i) {
        ColumnRecord column = doc.Columns().Get(i);
        column.slot = i;
        column.type = TypeOfColumn(i);
        if (i == 0) {
            column.name = "品名";
        } else if (i == 1) {
            column.name = "メーカー";
        } else {
            // For example, i = 2 is named with the number 3, since numbering starts at 1 as the
            // user sees it.
            column.name.Format("項目%d", i + 1);
        }
        doc.Columns().Replace(i, column);
    }
}

// The import that replaces the rows of a list, without photos.
ImportCsvSettings ReplacingImport()
{
    ImportCsvSettings settings;
    settings.mode = 1;
    settings.pathMode = 0;
    return settings;
}

// The CSV of the full list, Shift_JIS with CR LF, and the list made from it; made once.
void MakeFiles()
{
    // Root is wiped first, so no files from an earlier run survive.
    static bool made = [] {
        std::error_code ignored;
        fs::remove_all(Root(), ignored);
        // The photo folder matches the name given to SetPhotoFolderName below.
        fs::create_directories(ListPath().parent_path() / "Photo-goods");
        std::mt19937 random(7);
        std::string text;
        for (int row = 0; row < kMaxRows; ++row) {
            for (int column = 0; column < kMaxColumns; ++column) {
                text += column > 0 ? "," : "";
                text += Field(column, random);
            }
            text += "\r\n";
        }
        // Written in binary so the CR LF line ends reach the file unchanged.
        std::ofstream(CsvPath(), std::ios::binary) << text;

        FakeListHost host;
        CZantobyDoc doc(host);
        doc.Place().SetFolder(FileSystem::FromNative(ListPath().parent_path()));
        doc.Settings().SetPhotoFolderName("Photo-goods");
        DefineColumns(doc);
        CCsvImporter importer(doc, ReplacingImport());
        // Succeeds only when the import returned true, every row came in and the list file was
        // written.
        return importer.Import(FileSystem::FromNative(CsvPath())) && importer.GetRowCount() == kMaxRows &&
               doc.WriteListFile(FileSystem::FromNative(ListPath()), true);
    }();
    if (!made) {
        // Stops the whole run, so no benchmark times a missing or partial list.
        std::abort();
    }
}

MemoryFolder::MemoryFolder(const char* name)
    : m_path(MemoryFolderParent() / ("zantoby-" + std::string(name) + "-bench-" + std::to_string(getpid())))
{
    fs::create_directories(m_path);
}

MemoryFolder::~MemoryFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

WebCreateForm FillWebForm(CWebFileCreator& creator, const fs::path& folder, const char* listName)
{
    creator.SetBaseFolder(ZANTOBY_WEB_BASE);
    WebCreateForm form = creator.LoadSettings();
    form.folder = FileSystem::FromNative(folder);
    form.listName = listName;
    form.rowsPerPage = "50";
    return form;
}

int ColumnsOnThePaper(const CPrintJob& job)
{
    const std::vector<int>& widths = job.ListLayout().ColumnWidths();
    int columns = 0;
    // left is the sum of the widths of all earlier columns. A column counts when its width is
    // positive and it starts inside the printable width. For example, widths {500, 0, 800, 900} on
    // a printable width of 1200 give lefts 0, 500, 500 and 1300, so 2 columns count.
    for (int column = 0, left = 0; column < static_cast<int>(widths.size());
         left += widths[column], ++column) {
        columns += widths[column] > 0 && left < job.Area().printableWidth ? 1 : 0;
    }
    return columns;
}

// One line of the table: the work (label: work|unit|anchor), our figure, the anchor's and the
// goal, which limits the ratio ours / anchor when byRatio, else our figure.
void Report(benchmark::State& state, const char* label, double ours, double anchor, double goal, bool byRatio)
{
    state.SetLabel(label);
    state.counters["ours"] = ours;
    state.counters["anchor"] = anchor;
    // The ratio is 0 when the anchor is 0 or did not run.
    state.counters["ratio"] = anchor > 0 ? ours / anchor : 0;
    state.counters["goal"] = goal;
    state.counters["by_ratio"] = byRatio ? 1 : 0;
}

CZantobyApp& App()
{
    static CZantobyApp& app = [&]() -> CZantobyApp& {
        // Settings and logs stay in the temporary folder.
        const CString home = PrivateTempFolder::Get();
        // Set before StartProgram, and kept in this process for the rest of the run.
        setenv("XDG_CONFIG_HOME", home.GetString(), 1);
        setenv("XDG_STATE_HOME", home.GetString(), 1);
        return StartProgram({});
    }();
    return app;
}

// The full list as the program reads it from its file.
CZantobyDoc& FullList()
{
    // The host is static so that it lives as long as the static document that refers to it.
    static FakeListHost host;
    static std::unique_ptr<CZantobyDoc> doc = [] {
        MakeFiles();
        auto made = std::make_unique<CZantobyDoc>(host);
        // Stops the run if the list cannot be read, rather than timing an empty document.
        if (!made->ReadListFile(FileSystem::FromNative(ListPath()), CListFileReader::ReadAll)) {
            std::abort();
        }
        return made;
    }();
    return *doc;
}

} // namespace FullListShared
