// The figures of a shop's list with photos, made on the fly: 1,000 rows of products, two photos a
// row taken in by the CSV import from 2,000 files of 1600 x 1200 (200 distinct pictures, each
// linked under ten names), so that each has its original, standard picture and thumbnail;
// ZANTOBY_BENCH_ROWS sets another number of rows, with one photo a row past 5,000. Each
// figure stands beside its anchor timed in the same run: eight djpeg | cjpeg at once for the
// import, cp -a and sync -f for the backup, a plain Python page writer with cp -a of the photos
// for Web output, and a plain cairo page writer that places the same JPEGs for the list print.
// scripts/bench-table prints them as one table.
#include "app/bench/FullListShared.h"
#include "app/bench/PlainPageWriter.h"
#include "app/printing/ui/ListPrintout.h"
#include "app/testing/ui/PrintoutPdf.h"
#include "foundation/BitmapEx.h"
#include "list/ListLimits.h"
#include "list/ZantobyDoc.h"
#include "list/bench/BenchProducts.h"
#include "platform/FileSystem.h"
#include "support/FakeListHost.h"
#include "web/exchange/BackupEngine.h"
#include "web/exchange/CsvImporter.h"
#include "web/exchange/IBackupMonitor.h"
#include "web/site/WebFileCreator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace FullListShared;
using namespace BenchProducts;

constexpr int kDistinctPhotos = 200;
constexpr int kColumns = 6;

// The list's rows and photos: two photos a row while the list's photo slots hold them.
struct ListSize
{
    int rows = 1000;
    int photosPerRow = 2;

    int Photos() const { return rows * photosPerRow; }
    // "the 1,000 rows with their 2,000 photos", for the table.
    std::string Described() const
    {
        return "the " + Thousands(rows) + " rows with their " + Thousands(Photos()) + " photos";
    }
    static std::string Thousands(int number)
    {
        const std::string digits = std::to_string(number);
        std::string text;
        for (size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) {
                text += ',';
            }
            text += digits[i];
        }
        return text;
    }
};

const ListSize& Size()
{
    static const ListSize size = [] {
        ListSize made;
        if (const char* rows = std::getenv("ZANTOBY_BENCH_ROWS"); rows != nullptr) {
            made.rows = std::clamp(std::atoi(rows), kDistinctPhotos, kMaxRows);
        }
        made.photosPerRow = std::min(2, kMaxPhotos / made.rows);
        return made;
    }();
    return size;
}

// Everything the benchmarks make lies in memory and goes at the end.
const MemoryFolder& Folder()
{
    static const MemoryFolder folder("photo-list");
    return folder;
}

fs::path Sources()
{
    return Folder() / "photos";
}

fs::path ListPath()
{
    return Folder() / "shop/shop.zbk";
}

fs::path WebFolder()
{
    return Folder() / "web";
}

std::string PhotoName(int photo)
{
    CString name;
    name.Format("p%04d.jpg", photo + 1);
    return std::string(name.view());
}

// A product on a shelf: a lit background, a few coloured shapes with soft edges, and the grain of
// a camera.
void DrawProduct(CBitmapEx& photo, unsigned seed)
{
    std::mt19937 random(seed);
    const int width = photo.Width();
    const int height = photo.Height();
    struct Blob
    {
        double x, y, rx, ry;
        int r, g, b;
    };
    std::vector<Blob> blobs(3 + random() % 4);
    for (Blob& blob : blobs) {
        blob = {static_cast<double>(random() % width),
                static_cast<double>(random() % height),
                120.0 + random() % 400,
                100.0 + random() % 300,
                static_cast<int>(random() % 256),
                static_cast<int>(random() % 256),
                static_cast<int>(random() % 256)};
    }
    const int tint = static_cast<int>(random() % 60);
    unsigned grain = seed;
    for (int y = 0; y < height; ++y) {
        Bitmap::Pixel* row = photo.Row(y);
        for (int x = 0; x < width; ++x) {
            int r = 170 + tint - y * 60 / height;
            int g = 165 - x * 40 / width;
            int b = 150 + tint / 2;
            for (const Blob& blob : blobs) {
                const double dx = (x - blob.x) / blob.rx;
                const double dy = (y - blob.y) / blob.ry;
                const double d = dx * dx + dy * dy;
                if (d < 1) {
                    const double shade = 1 - 0.5 * d;
                    r = static_cast<int>(blob.r * shade);
                    g = static_cast<int>(blob.g * shade);
                    b = static_cast<int>(blob.b * shade);
                }
            }
            grain = grain * 1103515245 + 12345;
            const int n = static_cast<int>(grain >> 28) - 8;
            auto clamp = [](int v) { return static_cast<Bitmap::Pixel>(std::clamp(v, 0, 255)); };
            row[x] = clamp(r + n) << 16 | clamp(g + n) << 8 | clamp(b + n);
        }
    }
}

// The photo files and the CSV naming them, Shift_JIS with CR LF; made once.
const fs::path& CsvPath()
{
    static const fs::path csv = [] {
        fs::create_directories(Sources());
        std::vector<std::thread> painters;
        for (unsigned part = 0; part < 4; ++part) {
            painters.emplace_back([part] {
                CBitmapEx photo;
                photo.Create(1600, 1200, 24);
                for (int index = static_cast<int>(part); index < kDistinctPhotos; index += 4) {
                    DrawProduct(photo, static_cast<unsigned>(index) + 1);
                    photo.WriteJpeg(FileSystem::FromNative(Sources() / PhotoName(index)), 90);
                }
            });
        }
        for (std::thread& painter : painters) {
            painter.join();
        }
        for (int photo = kDistinctPhotos; photo < Size().Photos(); ++photo) {
            fs::create_hard_link(Sources() / PhotoName(photo % kDistinctPhotos),
                                 Sources() / PhotoName(photo));
        }
        std::mt19937 random(5);
        std::string text;
        for (int row = 0; row < Size().rows; ++row) {
            CString line;
            line.Format("%s%s,%s,%u,20%02u/%02u/%02u,%s,%s", kTraits[random() % std::size(kTraits)],
                        kThings[random() % std::size(kThings)], kTraits[random() % std::size(kTraits)],
                        static_cast<unsigned>(random() % 100000), static_cast<unsigned>(random() % 25),
                        static_cast<unsigned>(random() % 12 + 1), static_cast<unsigned>(random() % 28 + 1),
                        random() % 2 ? "true" : "false", kThings[random() % std::size(kThings)]);
            text += line.GetString();
            for (int photo = 0; photo < Size().photosPerRow; ++photo) {
                text += ',';
                text += PhotoName(row * Size().photosPerRow + photo);
            }
            text += "\r\n";
        }
        const fs::path path = Folder() / "goods.csv";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }();
    return csv;
}

// A shop's columns: names, maker, price, arrival, stock, remark.
void DefineShopColumns(CZantobyDoc& doc)
{
    const ColumnType types[kColumns] = {ColumnType::Text, ColumnType::Text,  ColumnType::Number,
                                        ColumnType::Date, ColumnType::YesNo, ColumnType::Text};
    const char* const names[kColumns] = {"品名", "メーカー", "価格", "入荷日", "在庫", "備考"};
    doc.Columns().SetCount(kColumns);
    for (int i = 0; i < kColumns; ++i) {
        ColumnRecord column = doc.Columns().Get(i);
        column.slot = i;
        column.type = types[i];
        column.name = names[i];
        doc.Columns().Replace(i, column);
    }
}

// The seconds a shell command took; 0 when it failed.
double TimeCommand(const std::string& command)
{
    const double start = Now();
    return std::system(command.c_str()) == 0 ? Seconds(start) : 0;
}

// The list as the CSV import makes it, written to its file, and the import's time.
struct ShopList
{
    double importSeconds = 0;
    std::unique_ptr<FakeListHost> host;
    std::unique_ptr<CZantobyDoc> doc; // as opened from its file
};

const ShopList& Shop()
{
    static const ShopList shop = [] {
        ShopList made;
        made.host = std::make_unique<FakeListHost>();
        const fs::path csv = CsvPath();
        fs::create_directories(ListPath().parent_path() / "Photo-shop");
        {
            CZantobyDoc doc(*made.host);
            doc.Place().SetFolder(FileSystem::FromNative(ListPath().parent_path()));
            doc.Settings().SetPhotoFolderName("Photo-shop");
            DefineShopColumns(doc);
            ImportCsvSettings settings;
            settings.mode = 1;
            settings.pathMode = 2;
            settings.photoFolder = FileSystem::FromNative(Sources());
            CCsvImporter importer(doc, settings);
            const double start = Now();
            const bool imported =
                importer.Import(FileSystem::FromNative(csv)) && importer.GetRowCount() == Size().rows;
            made.importSeconds = Seconds(start);
            if (!imported || !doc.WriteListFile(FileSystem::FromNative(ListPath()), true)) {
                made.importSeconds = 0;
                return made;
            }
        }
        made.doc = std::make_unique<CZantobyDoc>(*made.host);
        if (!made.doc->OnOpenDocument(FileSystem::FromNative(ListPath()))) {
            made.doc.reset();
            made.importSeconds = 0;
        }
        return made;
    }();
    return shop;
}

// The list with every photo in place, or a skipped benchmark.
CZantobyDoc* ShopOrSkip(benchmark::State& state)
{
    const ShopList& shop = Shop();
    if (shop.importSeconds == 0) {
        state.SkipWithError("the list was not made from its CSV");
        return nullptr;
    }
    return shop.doc.get();
}

void BM_CsvImportNamingThePhotos(benchmark::State& state)
{
    if (ShopOrSkip(state) == nullptr) {
        return;
    }
    for (auto _ : state) {
        state.SetIterationTime(Shop().importSeconds);
    }
    // The same photos decoded at a quarter and written again, eight at a time.
    const fs::path out = Folder() / "djpeg";
    fs::create_directories(out);
    const double anchor =
        TimeCommand("cd " + Quoted(Sources()) + " && OUT=" + Quoted(out) +
                    " && export OUT && ls | xargs -P 8 -n 50 sh -c 'for f; do djpeg -scale 1/4 "
                    "\"$f\" | cjpeg -quality 80 > \"$OUT/$f\"; done' sh");
    fs::remove_all(out);
    const std::string label = "CSV import of " + ListSize::Thousands(Size().rows) + " rows naming " +
                              ListSize::Thousands(Size().Photos()) +
                              " photos of 1600 x 1200, each taken in (original, standard picture, "
                              "thumbnail)|s|djpeg -scale 1/4 into cjpeg, 8 at once, over the same photos";
    Report(state, label.c_str(), Shop().importSeconds, anchor, 1.5, true);
}
BENCHMARK(BM_CsvImportNamingThePhotos)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// A backup's window that shows nothing and never stops it.
class QuietMonitor : public IBackupMonitor
{
  public:
    void ShowBackupStatus(const CString&) override {}
    void SetBackupProgress(int) override {}
    bool IsBackupCancelled() override { return false; }
};

void BM_BackupOfTheRows(benchmark::State& state)
{
    CZantobyDoc* doc = ShopOrSkip(state);
    if (doc == nullptr) {
        return;
    }
    const fs::path backup = Folder() / "backup";
    const auto empty = [&backup] {
        fs::remove_all(backup);
        fs::create_directories(backup);
    };
    QuietMonitor monitor;
    CBackupEngine engine(*doc, monitor);
    const std::string anchorCommand = "cp -a " + Quoted(ListPath()) + " " +
                                      Quoted(ListPath().parent_path() / "Photo-shop") + " " + Quoted(backup) +
                                      " && sync -f " + Quoted(backup);
    // The backup's copies are on the disk when it says it is done; so are the anchor's. The anchor
    // runs right after each backup, so that both meet the same load on a busy machine.
    double ours = 0;
    double anchor = 0;
    for (auto _ : state) {
        empty();
        const double start = Now();
        if (engine.Run(FileSystem::FromNative(backup), false, false, false) !=
            CBackupEngine::Outcome::Completed) {
            state.SkipWithError("the backup did not complete");
            return;
        }
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
        empty();
        anchor += TimeCommand(anchorCommand);
    }
    ours /= static_cast<double>(state.iterations());
    anchor /= static_cast<double>(state.iterations());
    fs::remove_all(backup);
    const std::string label =
        "backup of " + Size().Described() + " into an empty folder|s|cp -a of the same files, then sync -f";
    Report(state, label.c_str(), ours, anchor, 1.3, true);
}
BENCHMARK(BM_BackupOfTheRows)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// Files in a folder and below it; those of the photo copies apart.
struct WebFiles
{
    int pages = 0;
    int photos = 0;
};

WebFiles CountWebFiles(const fs::path& folder)
{
    WebFiles files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            const std::string parent = entry.path().parent_path().filename().string();
            (parent == "m" || parent == "s" ? files.photos : files.pages) += 1;
        }
    }
    return files;
}

// A plain Python page writer of as many pages, then cp -a of the photos the run copies, into the
// folder as it stands.
double WebAnchor(const fs::path& folder, const WebFiles& files)
{
    const double pages =
        Anchor("pages " + Quoted(CsvPath()) + " " + Quoted(folder) + " " + std::to_string(files.pages));
    const fs::path photos = ListPath().parent_path() / "Photo-shop";
    const double copies =
        TimeCommand("cp -a " + Quoted(photos / "m") + " " + Quoted(photos / "s") + " " + Quoted(folder));
    return pages > 0 && copies > 0 ? pages + copies : 0;
}

// Web output of every row with its photos, made anew (the re-create run): into an empty folder,
// or over the files of the run before.
void WebOutput(benchmark::State& state, bool intoEmpty)
{
    CZantobyDoc* doc = ShopOrSkip(state);
    if (doc == nullptr) {
        return;
    }
    fs::remove_all(WebFolder());
    fs::create_directories(WebFolder());
    CWebFileCreator creator(*doc);
    WebCreateForm form = FillWebForm(creator, WebFolder(), "shop");
    // Over the files of a run before, beside the same run into an empty folder (timed twice, the
    // second leaving its files for the timed runs).
    double emptySeconds = 0;
    constexpr int kEmptyRuns = 2;
    for (int i = 0; i < kEmptyRuns && !intoEmpty; ++i) {
        fs::remove_all(WebFolder());
        fs::create_directories(WebFolder());
        const double start = Now();
        if (!creator.CreateWebFiles(form, true)) {
            state.SkipWithError("the first run did not complete");
            return;
        }
        emptySeconds += Seconds(start) / kEmptyRuns;
    }
    const double ours = TimeIterations(
        state,
        [intoEmpty] {
            if (intoEmpty) {
                fs::remove_all(WebFolder());
                fs::create_directories(WebFolder());
            }
        },
        [&] { return creator.CreateWebFiles(form, true); }, "the run did not complete");
    if (ours == 0) {
        return;
    }
    const WebFiles files = CountWebFiles(WebFolder());
    const fs::path anchorFolder = Folder() / "python-web";
    double anchor = 0;
    constexpr int kAnchorRuns = 2;
    fs::remove_all(anchorFolder);
    fs::create_directories(anchorFolder);
    if (!intoEmpty) {
        WebAnchor(anchorFolder, files);
    }
    for (int i = 0; i < kAnchorRuns; ++i) {
        if (intoEmpty) {
            fs::remove_all(anchorFolder);
            fs::create_directories(anchorFolder);
        }
        anchor += WebAnchor(anchorFolder, files) / kAnchorRuns;
    }
    fs::remove_all(anchorFolder);
    fs::remove_all(WebFolder());
    state.counters["pages"] = files.pages;
    state.counters["photo_files"] = files.photos;
    if (!intoEmpty) {
        state.counters["empty_s"] = emptySeconds;
        state.counters["over_empty"] = ours / emptySeconds;
    }
    const std::string label =
        "Web output of " + Size().Described() +
        (intoEmpty
             ? " anew into an empty folder, their photos copied|s|a plain Python page writer of as many "
               "pages, then cp -a of the same photos"
             : " anew into the folder of the run before|s|a plain Python page writer of as many pages, "
               "then cp -a of the same photos, over the files there");
    Report(state, label.c_str(), ours, anchor, 0, true);
}

void BM_WebOutputIntoAnEmptyFolder(benchmark::State& state)
{
    WebOutput(state, true);
}
BENCHMARK(BM_WebOutputIntoAnEmptyFolder)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);

void BM_WebOutputIntoAnExistingFolder(benchmark::State& state)
{
    WebOutput(state, false);
}
BENCHMARK(BM_WebOutputIntoAnExistingFolder)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);

// The list print into a PDF file as a printer gets it, with photos 13 mm high (the default),
// beside the plain writer of the same table that places the same JPEGs; times and file sizes.
struct PrintRun
{
    double seconds = 0;
    double megabytes = 0;
    double anchorSeconds = 0;
    double anchorMegabytes = 0;
};

const PrintRun& Print()
{
    static const PrintRun run = [] {
        PrintRun made;
        const ShopList& shop = Shop();
        if (shop.doc == nullptr) {
            return made;
        }
        CZantobyDoc& doc = *shop.doc;
        App();
        const fs::path pdf = Folder() / "list.pdf";
        const fs::path plain = Folder() / "plain.pdf";
        constexpr int kRuns = 3;
        const double photoPoints = doc.Settings().Print().listPhotoSize * 72.0 / 254;
        // Each print is followed by the plain writer, so that both meet the same load on a busy
        // machine.
        for (int i = 0; i < kRuns; ++i) {
            const double start = Now();
            CListPrintout printout(doc, CPrintJob::Form::List, {});
            const int pages = PrintPrintoutToPdf(printout, FileSystem::FromNative(pdf), 2100, 2970);
            made.seconds += Seconds(start) / kRuns;
            if (pages < 1) {
                return PrintRun{};
            }
            const int columns = ColumnsOnThePaper(printout.Job());
            const double anchorStart = Now();
            if (CPlainPageWriter::Write(doc, plain.string(), columns,
                                        (doc.Display().Count() + pages - 1) / pages, photoPoints) < 1) {
                return PrintRun{};
            }
            made.anchorSeconds += Seconds(anchorStart) / kRuns;
        }
        made.megabytes = static_cast<double>(fs::file_size(pdf)) / 1e6;
        made.anchorMegabytes = static_cast<double>(fs::file_size(plain)) / 1e6;
        fs::remove(pdf);
        fs::remove(plain);
        return made;
    }();
    return run;
}

// A line of the table from the run of both writers.
void ReportPrint(benchmark::State& state, const char* label, double PrintRun::*figure,
                 double PrintRun::*anchorFigure, double goal)
{
    if (ShopOrSkip(state) == nullptr) {
        return;
    }
    const PrintRun& run = Print();
    for (auto _ : state) {
        state.SetIterationTime(run.seconds);
    }
    if (run.seconds == 0) {
        state.SkipWithError("the list did not print");
        return;
    }
    Report(state, label, run.*figure, run.*anchorFigure, goal, true);
}

void BM_ListPrintWithPhotos(benchmark::State& state)
{
    const std::string label = "list print of " + Size().Described() +
                              " 13 mm high into a PDF file, as a printer gets it|s|a plain cairo page "
                              "writer of the same table that places the same JPEGs";
    ReportPrint(state, label.c_str(), &PrintRun::seconds, &PrintRun::anchorSeconds, 2);
}
BENCHMARK(BM_ListPrintWithPhotos)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

void BM_ListPrintWithPhotosFileSize(benchmark::State& state)
{
    ReportPrint(state, "the PDF file of that list print|MB|the plain cairo page writer's file",
                &PrintRun::megabytes, &PrintRun::anchorMegabytes, 1.5);
}
BENCHMARK(BM_ListPrintWithPhotosFileSize)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
