/*
 * Builds wxWidgets menus from static MenuEntry tables, each ended by an End entry. CreateMenuBar
 * finds the bar's table by id and turns each entry into a top-level menu through CreateMenu, which
 * recurses for Popup entries. The returned bar or menu is newly allocated for the caller.
 * FindRecentFileMenu finds the menu that holds the first recent-file item.
 */
#include "shell/ui/MenuBuilder.h"

#include "platform/ui/WxText.h"
#include "res/menus/CommandIds.h"

#include <wx/menu.h>

wxMenu* CMenuBuilder::CreateMenu(const MenuEntry* items)
{
    auto* menu = new wxMenu();
    // The loop stops only on End, so every table must end with one.
    for (const MenuEntry* entry = items; entry->kind != MenuEntryKind::End; ++entry) {
        switch (entry->kind) {
        case MenuEntryKind::Command:
            menu->Append(entry->id, ToWx(entry->text));
            break;
        case MenuEntryKind::Check:
            menu->AppendCheckItem(entry->id, ToWx(entry->text));
            break;
        case MenuEntryKind::Separator:
            menu->AppendSeparator();
            break;
        case MenuEntryKind::Popup:
            // The submenu built by recursion is handed to the parent menu.
            menu->AppendSubMenu(CreateMenu(entry->items), ToWx(entry->text));
            break;
        case MenuEntryKind::RecentFiles:
            // Stands where the files go while there are none.
            menu->Append(entry->id, ToWx(entry->text))->Enable(false);
            break;
        case MenuEntryKind::End:
            break;
        }
    }
    return menu;
}

wxMenuBar* CMenuBuilder::CreateMenuBar(int menuId)
{
    const MenuEntry* popups = CMenuTables::Find(menuId);
    // An unknown id returns before anything is allocated.
    if (popups == nullptr) {
        return nullptr;
    }
    auto* bar = new wxMenuBar();
    for (const MenuEntry* entry = popups; entry->kind != MenuEntryKind::End; ++entry) {
        // Every top-level entry is used as a popup, so its items must point to a table.
        bar->Append(CreateMenu(entry->items), ToWx(entry->text));
    }
    return bar;
}

wxMenu* CMenuBuilder::FindRecentFileMenu(wxMenuBar& bar)
{
    wxMenu* menu = nullptr;
    // FindItem sets menu to the menu that directly holds the item; with no such item the result is
    // nullptr.
    return bar.FindItem(ID_FILE_MRU_FILE1, &menu) != nullptr ? menu : nullptr;
}
