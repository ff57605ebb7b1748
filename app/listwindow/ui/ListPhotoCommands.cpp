/*
 * Carries out the photo commands for the list view's current cell and selection: import, delete,
 * edit, properties, rotate and output. The constructor binds both a menu handler and an update-UI
 * handler for each of the seven ids. OnPhotoCommand runs inside CGridView::Guarded and dispatches
 * on the id; OnUpdatePhotoCommand enables each id from the current cell, whether it holds a photo,
 * and whether the list is writable. Importing adds photos to the current row, syncs the photo
 * columns, pumps waiting events for about kImportPumpMs, then refills the row and tells the other
 * views.
 */
#include "app/listwindow/ui/ListPhotoCommands.h"

#include "app/editing/ListRowEdits.h"
#include "app/listwindow/ui/GridView.h"
#include "app/listwindow/ui/ListGrid.h"
#include "app/listwindow/ui/PhotoPropertiesHook.h"
#include "app/startup/ui/ZantobyApp.h"
#include "list/ZantobyDoc.h"
#include "photo/batch/ui/InsertPhotoDlg.h"
#include "photo/batch/ui/OutputPhotoDlg.h"
#include "res/menus/CommandIds.h"

#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <vector>

namespace {

// A photo taken in is followed by a short pause for the events that wait.
constexpr int kImportPumpMs = 100;

} // namespace

CListPhotoCommands::CListPhotoCommands(CGridView& view) : CListCommandGroup(view)
{
    for (int id : {ID_IMPORT_PHOTO, ID_DELETE_PHOTO, ID_PHOTO_PROPERTIES, ID_EDIT_PHOTO, ID_ROTATE_RIGHT,
                   ID_ROTATE_LEFT, ID_PHOTO_OUTPUT}) {
        view.Bind(wxEVT_MENU, &CListPhotoCommands::OnPhotoCommand, this, id);
        view.Bind(wxEVT_UPDATE_UI, &CListPhotoCommands::OnUpdatePhotoCommand, this, id);
    }
}

int CListPhotoCommands::CurrentPhoto() const
{
    // Only a photo cell has a current photo; anywhere else the result is -1.
    if (!m_view.IsOnPhotoCell()) {
        return -1;
    }
    const CListGrid& grid = *Grid();
    return CListRowEdits(*List()).PhotoAt(grid.CurrentColumn(), grid.CurrentRow());
}

bool CListPhotoCommands::ImportOnePhoto(const CString& path)
{
    if (!HasList()) {
        return false;
    }
    CString file = path;
    // An empty path asks for a file through the dialog, but only when the current row has room for
    // another photo.
    if (file.IsEmpty()) {
        if (!CListRowEdits(*List()).HasRoomForPhoto(Grid()->CurrentRow())) {
            return false;
        }
        CInsertPhotoDlg dialog(m_view.GetFrame(), wxGetApp().Settings(),
                               [] { wxGetApp().ShowHelpPage("InsertPhotoDlg"); });
        if (dialog.DoModal(file) != wxID_OK) {
            return false;
        }
    }
    CStringArray paths;
    paths.Add(file);
    return ImportPhotos(paths);
}

bool CListPhotoCommands::ImportPhotos(const CStringArray& paths)
{
    if (!HasList()) {
        return false;
    }
    const int line = Grid()->CurrentRow();
    int added = 0;
    {
        // The busy cursor lasts only as long as the import itself.
        wxBusyCursor wait;
        added = CListRowEdits(*List()).ImportPhotos(line, paths);
    }
    // When nothing was added, the grid and the other views are left alone.
    if (added == 0) {
        return false;
    }
    Grid()->SyncPhotoColumns();
    const wxStopWatch pause;
    // Waiting events are pumped in 10 ms sleeps until about 100 ms have passed.
    while (pause.Time() < kImportPumpMs) {
        List()->Feedback().PumpMessages();
        wxMilliSleep(10);
    }
    m_view.FillGridRow(line, true);
    List()->UpdateAllViews(&m_view, kHintRowsEdited);
    // After the row is refilled and other views are told, a new-row line is appended, off-screen
    // thumbnails are freed, and the grid is repainted.
    List()->AppendNewRowLine();
    Grid()->FreeThumbnailsOutOfView();
    Grid()->RepaintGrid();
    // True only when every path was added; for example, 3 paths with 2 added gives false, though
    // the grid was still refreshed.
    return added == paths.GetSize();
}

void CListPhotoCommands::EditPhoto()
{
    if (const int photo = CurrentPhoto(); photo >= 0) {
        List()->OpenPhotoEditor(photo);
    }
}

void CListPhotoCommands::ShowPhotoProperties()
{
    if (const int photo = CurrentPhoto(); photo >= 0) {
        CPhotoPropertiesHook::Run(m_view.GetFrame(), *List(), photo);
    }
}

void CListPhotoCommands::OnPhotoCommand(wxCommandEvent& event)
{
    CGridView::Guarded([this, &event] {
        if (!HasList()) {
            return;
        }
        CListRowEdits rows(*List());
        switch (event.GetId()) {
        case ID_DELETE_PHOTO: {
            const int column = Grid()->CurrentColumn();
            const int line = Grid()->CurrentRow();
            if (rows.DeletePhoto(column, line)) {
                // The repaint runs from the deleted cell to the row's last column.
                Grid()->RepaintRange(column, line, Grid()->GetColCount() - 1, line);
                List()->UpdateAllViews(&m_view, kHintRowsEdited);
            }
            break;
        }
        case ID_EDIT_PHOTO:
            EditPhoto();
            break;
        case ID_PHOTO_PROPERTIES:
            ShowPhotoProperties();
            break;
        case ID_IMPORT_PHOTO:
            ImportOnePhoto(CString());
            break;
        case ID_PHOTO_OUTPUT:
            OutputSelectedPhotos();
            break;
        case ID_ROTATE_RIGHT:
        case ID_ROTATE_LEFT: {
            const bool right = event.GetId() == ID_ROTATE_RIGHT;
            List()->Feedback().SetWaitCursor(!right);
            const std::vector<int> turned = rows.RotatePhotos(Grid()->SelectedBlocks(), right);
            // Each rotated photo's thumbnail is reloaded; other views are told only when at least
            // one photo turned.
            for (int photo : turned) {
                Grid()->ReloadThumbnail(photo);
            }
            List()->Feedback().SetWaitCursor(false);
            if (!turned.empty()) {
                List()->UpdateAllViews(&m_view, kHintRowsEdited);
            }
            break;
        }
        default:
            break;
        }
    });
}

void CListPhotoCommands::OnUpdatePhotoCommand(wxUpdateUIEvent& event)
{
    if (!HasList()) {
        event.Enable(false);
        return;
    }
    switch (event.GetId()) {
    case ID_DELETE_PHOTO:
    case ID_IMPORT_PHOTO:
        // Deleting and importing need a current row inside the grid and a list that can be
        // written.
        event.Enable(Grid()->CurrentRow() >= 0 && Grid()->CurrentRow() < Grid()->GetRowCount() &&
                     !List()->Place().IsReadOnly());
        break;
    case ID_PHOTO_OUTPUT:
        // Output is always enabled; an empty selection gets a warning in OutputSelectedPhotos
        // instead.
        event.Enable(true);
        break;
    case ID_EDIT_PHOTO:
        event.Enable(CurrentPhoto() >= 0);
        break;
    case ID_PHOTO_PROPERTIES:
        event.Enable(CurrentPhoto() >= 0 && CPhotoPropertiesHook::IsSet());
        break;
    case ID_ROTATE_RIGHT:
    case ID_ROTATE_LEFT:
        event.Enable(CurrentPhoto() >= 0 && !List()->Place().IsReadOnly());
        break;
    default:
        event.Enable(false);
        break;
    }
}

void CListPhotoCommands::OutputSelectedPhotos()
{
    if (!HasList()) {
        return;
    }
    const std::vector<int> photos = CListRowEdits(*List()).PhotosOf(Grid()->SelectedBlocks());
    // With no photos in the selected blocks, a warning replaces the dialog.
    if (photos.empty()) {
        List()->Feedback().ShowWarningMessage(kChoosePhotosToOutput, 0);
        return;
    }
    COutputPhotoDlg dialog(m_view.GetFrame(), *List(), photos, wxGetApp().Settings());
    dialog.DoModal();
}
