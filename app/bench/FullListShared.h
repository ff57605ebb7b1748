#pragma once

#include "web/exchange/ImportCsvSettings.h"
#include "web/site/WebCreateForm.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

class CPrintJob;
class CWebFileCreator;
class CZantobyApp;
class CZantobyDoc;

// What the full list's benchmarks share: the list of 10,000 rows of 128 columns made from a CSV
// of Japanese product data, the program they run in, a steady clock and the table's lines.
namespace FullListShared {

// Seconds of a steady clock (<chrono> does not compile to Shift_JIS).
double Now();
double Seconds(double from);

// The time of an anchor of scripts/bench-anchors with the arguments, in seconds; 0 when it did
// not run.
double Anchor(const std::string& arguments);
// Times the work once an iteration, each time after its untimed preparation; the mean seconds,
// or 0 after skipping the benchmark with the failure when the work failed.
double TimeIterations(benchmark::State& state, const std::function<void()>& prepare,
                      const std::function<bool()>& work, const char* failure);
// A path quoted for the shell.
std::string Quoted(const std::filesystem::path& path);

std::filesystem::path Root();
std::filesystem::path CsvPath();
std::filesystem::path ListPath();
// The list's 128 columns, mostly texts as product lists are.
void DefineColumns(CZantobyDoc& doc);
// The import that replaces the rows of a list, without photos.
ImportCsvSettings ReplacingImport();
// The CSV of the full list, Shift_JIS with CR LF, and the list made from it; made once.
void MakeFiles();
// The full list as the program reads it from its file, with no window.
CZantobyDoc& FullList();
// The program, started once, with settings and logs in the temporary folder.
CZantobyApp& App();

// A folder in memory, gone with the object: on this disk (ext4 without a journal) the kernel
// makes every new file step past each file freed in the last minutes, so that work making many
// files would be timed by what ran before it rather than by its own. ZANTOBY_BENCH_FOLDER puts
// it in another folder, to time what a disk adds (its flushes, the freeing of replaced files).
class MemoryFolder
{
  public:
    explicit MemoryFolder(const char* name);
    ~MemoryFolder();
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const char* name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};

// The Web file creation dialog as a user fills it in to publish every row, 50 a page, under the
// list name into a folder outside the list's own: a folder typed there is the user's choice, which
// the run takes without asking. The creator takes its base files from the source tree.
WebCreateForm FillWebForm(CWebFileCreator& creator, const std::filesystem::path& folder,
                          const char* listName);

// The list columns of a printed job that start on the paper.
int ColumnsOnThePaper(const CPrintJob& job);

// One line of the table: the work (label: work|unit|anchor), our figure, the anchor's and the
// goal, which limits the ratio ours / anchor when byRatio, else our figure.
void Report(benchmark::State& state, const char* label, double ours, double anchor, double goal,
            bool byRatio);

} // namespace FullListShared
