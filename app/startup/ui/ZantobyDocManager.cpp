/*
 * Keeps the document manager's file history in the CRecentFileList it is given. Adding or removing
 * a file changes that list, then rebuilds the recent-file items of every menu registered through
 * FileHistoryUseMenu. Each menu is rebuilt in place: its items with recent-file ids are destroyed,
 * and the present list is inserted where the first of them stood. A menu therefore needs at least
 * one recent-file item to receive the list.
 */
#include "app/startup/ui/ZantobyDocManager.h"

#include "app/startup/RecentFileList.h"
#include "platform/ui/WxText.h"
#include "res/menus/CommandIds.h"
#include "res/menus/MenuTables.h"

#include <wx/menu.h>

#include <algorithm>

namespace {

bool IsRecentFileItem(const wxMenuItem* item)
{
    // A recent-file id is one of kRecentFileCount consecutive ids starting at ID_FILE_MRU_FILE1.
    return item->GetId() >= ID_FILE_MRU_FILE1 && item->GetId() < ID_FILE_MRU_FILE1 + kRecentFileCount;
}

} // namespace

CZantobyDocManager::CZantobyDocManager(CRecentFileList& recentFiles) : m_recentFiles(recentFiles) {}

void CZantobyDocManager::AddFileToHistory(const wxString& file)
{
    m_recentFiles.Add(FromWx(file));
    FileHistoryAddFilesToMenu();
}

void CZantobyDocManager::RemoveFileFromHistory(size_t i)
{
    m_recentFiles.Remove(static_cast<int>(i));
    FileHistoryAddFilesToMenu();
}

size_t CZantobyDocManager::GetHistoryFilesCount() const
{
    return static_cast<size_t>(m_recentFiles.GetCount());
}

wxString CZantobyDocManager::GetHistoryFile(size_t i) const
{
    // An index past the end gives an empty string rather than reaching into the list.
    return i < GetHistoryFilesCount() ? ToWx(m_recentFiles.GetPath(static_cast<int>(i))) : wxString();
}

void CZantobyDocManager::FileHistoryUseMenu(wxMenu* menu)
{
    // A null menu or one already registered is ignored, so no menu is rebuilt twice for one
    // change.
    if (menu != nullptr && std::find(m_menus.begin(), m_menus.end(), menu) == m_menus.end()) {
        m_menus.push_back(menu);
        FileHistoryAddFilesToMenu(menu);
    }
}

void CZantobyDocManager::FileHistoryRemoveMenu(wxMenu* menu)
{
    m_menus.erase(std::remove(m_menus.begin(), m_menus.end(), menu), m_menus.end());
}

void CZantobyDocManager::FileHistoryAddFilesToMenu()
{
    for (wxMenu* menu : m_menus) {
        FileHistoryAddFilesToMenu(menu);
    }
}

void CZantobyDocManager::FileHistoryAddFilesToMenu(wxMenu* menu)
{
    // Replace whatever stands at the recent-file place by the present list.
    size_t position = 0;
    bool found = false;
    // The index moves on only past a kept item, because Destroy shifts the later items down into
    // the same position.
    for (size_t index = 0; index < menu->GetMenuItemCount();) {
        wxMenuItem* item = menu->FindItemByPosition(index);
        if (IsRecentFileItem(item)) {
            if (!found) {
                position = index;
                found = true;
            }
            menu->Destroy(item);
        } else {
            ++index;
        }
    }
    // A menu with no recent-file item is left as it is.
    if (!found) {
        return;
    }
    if (m_recentFiles.GetCount() == 0) {
        // On an empty list, a disabled placeholder keeps an id in the range, so the next rebuild
        // still finds the place.
        menu->Insert(position, ID_FILE_MRU_FILE1, ToWx(kRecentFilesPlaceholder))->Enable(false);
        return;
    }
    for (int index = 0; index < m_recentFiles.GetCount(); ++index) {
        wxString name = ToWx(m_recentFiles.GetDisplayName(index));
        // Doubling & keeps it in the shown name instead of making it a mnemonic; index 0 becomes
        // "&1 name", so the key 1 picks the first file.
        name.Replace("&", "&&");
        menu->Insert(position + static_cast<size_t>(index), ID_FILE_MRU_FILE1 + index,
                     wxString::Format("&%d %s", index + 1, name));
    }
}
