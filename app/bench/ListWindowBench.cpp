// Speed of the list window on a full list: opening a 10,000-row list until its first screen is
// drawn, scrolling to its end, and commands on every cell of 10,000 rows of 128 columns with
// their undo. The program runs as a user starts it, on the virtual display.
#include "app/frame/ui/MainFrame.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListDocument.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/startup/SampleListMaker.h"
#include "app/startup/ui/ZantobyApp.h"
#include "app/startup/ui/ZantobyDocManager.h"
#include "app/testing/ui/FullListFile.h"
#include "app/testing/ui/ProgramStart.h"
#include "grid/ui/GridCellArea.h"
#include "list/ZantobyDoc.h"
#include "platform/PrivateTempFolder.h"
#include "res/menus/CommandIds.h"
#include "support/FakeListHost.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Row count of the sample list that ListPath names; the full list and SelectEveryCell use kMaxRows
// instead.
constexpr int kRows = 10000;

CString ListPath()
{
    return PrivateTempFolder::Get() + "bench-list/goods.zbk";
}

CZantobyApp& App()
{
    // Runs once, on the first call. The environment is set before StartProgram so that the program
    // finds its settings in the temporary folder, and the sample list file is written before any
    // benchmark opens it.
    static bool made = [] {
        // Settings and logs stay in the temporary folder.
        const CString home = PrivateTempFolder::Get();
        setenv("XDG_CONFIG_HOME", home.GetString(), 1);
        setenv("XDG_STATE_HOME", home.GetString(), 1);
        FakeListHost host;
        return CSampleListMaker(host).Make(ListPath(), kRows, 20);
    }();
    // The result of the one-time setup is checked on every call; without the list file no
    // benchmark can run.
    if (!made) {
        std::abort();
    }
    return StartProgram({});
}

CGridView* OpenView()
{
    // The view of the first open list document, or null when no list is open or its first view is
    // not a grid view.
    for (wxDocument* doc : App().GetDocManager()->GetDocumentsVector()) {
        if (wxDynamicCast(doc, CListDocument) != nullptr) {
            return wxDynamicCast(doc->GetFirstView(), CGridView);
        }
    }
    return nullptr;
}

// Draws what is waiting to be drawn.
void ShowScreen(CListGrid& grid)
{
    // Refresh marks the cell area for drawing and Update draws it at once, so the timed part
    // includes the painting and not only the model change.
    grid.CellArea()->Refresh();
    grid.CellArea()->Update();
    App().GetMainFrame()->Update();
}

void BM_OpenTenThousandRowsToFirstScreen(benchmark::State& state)
{
    CZantobyApp& app = App();
    for (auto _ : state) {
        if (!app.OpenDocumentFile(ListPath())) {
            state.SkipWithError("the list did not open");
            return;
        }
        CGridView* view = OpenView();
        ShowScreen(*view->Grid());
        // Closing and handling the events it posts stay untimed, and closing makes the next pass
        // open the file anew rather than find it already open.
        state.PauseTiming();
        benchmark::DoNotOptimize(view->Grid()->GetRowCount());
        app.GetDocManager()->CloseDocument(view->GetDocument(), true);
        wxTheApp->ProcessPendingEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTenThousandRowsToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ScrollToTheEnd(benchmark::State& state)
{
    CZantobyApp& app = App();
    // Opened and drawn once before the loop. Each pass times only the jump to the last row and its
    // drawing; the jump back to the top is untimed so that every pass scrolls the whole length.
    if (!app.OpenDocumentFile(ListPath())) {
        state.SkipWithError("the list did not open");
        return;
    }
    CListGrid& grid = *OpenView()->Grid();
    ShowScreen(grid);
    for (auto _ : state) {
        grid.MoveToCell(0, grid.GetRowCount() - 1);
        ShowScreen(grid);
        state.PauseTiming();
        grid.MoveToCell(0, 0);
        ShowScreen(grid);
        state.ResumeTiming();
    }
    // OpenView returns the first list document it finds, so this list is closed to keep
    // FullListView from finding it.
    app.GetDocManager()->CloseDocument(OpenView()->GetDocument(), true);
}
BENCHMARK(BM_ScrollToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(20);

// A list of 10,000 rows whose 128 columns all hold a value, open in the window.
CGridView& FullListView()
{
    // Written and opened once and shared by the three every-cell benchmarks; App comes first so
    // that the program is running before the file is opened.
    static CGridView* view = [] {
        App();
        const CString folder = PrivateTempFolder::Get() + "bench-full";
        const CString path = folder + "/full.zbk";
        if (!WriteFullListFile(folder, path) || !App().OpenDocumentFile(path)) {
            std::abort();
        }
        return OpenView();
    }();
    return *view;
}

void SelectEveryCell(CGridView& view)
{
    // Selects up to the grid's limits in both directions, from column 0, row 0 to the last column
    // and last row.
    view.Grid()->SelectBlock(0, 0, kMaxColumns - 1, kMaxRows - 1);
}

// A command on every cell, timed until the screen is drawn, then undone untimed.
template <typename Command> void TimeOnEveryCell(benchmark::State& state, Command command)
{
    CGridView& view = FullListView();
    for (auto _ : state) {
        SelectEveryCell(view);
        command(view);
        ShowScreen(*view.Grid());
        state.PauseTiming();
        // Undoing restores the full values, so every pass starts from the same full list.
        view.RunCommand(ID_EDIT_UNDO);
        ShowScreen(*view.Grid());
        state.ResumeTiming();
    }
}

void BM_ClearEveryCellOfAFullList(benchmark::State& state)
{
    TimeOnEveryCell(state, [](CGridView& view) { view.DeleteCells(0); });
}
BENCHMARK(BM_ClearEveryCellOfAFullList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoAndRedoOfClearingEveryCell(benchmark::State& state)
{
    // The clearing is done once, untimed; each pass then times one undo and one redo with their
    // drawing. The undo after the loop leaves the list full for the colouring benchmark.
    CGridView& view = FullListView();
    SelectEveryCell(view);
    view.DeleteCells(0);
    ShowScreen(*view.Grid());
    for (auto _ : state) {
        view.RunCommand(ID_EDIT_UNDO);
        ShowScreen(*view.Grid());
        view.RunCommand(ID_EDIT_REDO);
        ShowScreen(*view.Grid());
    }
    view.RunCommand(ID_EDIT_UNDO);
    ShowScreen(*view.Grid());
}
BENCHMARK(BM_UndoAndRedoOfClearingEveryCell)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ColourEveryCellOfAFullList(benchmark::State& state)
{
    TimeOnEveryCell(state, [](CGridView& view) { view.ApplyColor(RGB(255, 255, 0), true); });
}
BENCHMARK(BM_ColourEveryCellOfAFullList)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
