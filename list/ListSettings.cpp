/*
 * Gives a new list its starting settings: a default title, no photo or backup folder, each column
 * as its own ascending sort key, standard Web output and no changes since backup.
 */
#include "list/ListSettings.h"

void CListSettings::Reset()
{
    m_title = "新規リスト";
    m_photoFolderName.Empty();
    for (int i = 0; i < kMaxColumns; ++i) {
        m_sortKeys[i] = SortKeyEntry{i, false};
    }
    m_inputChecks = InputCheckSwitches();
    m_photoSizes = PhotoSizeSettings();
    m_splitterPosition = 350;
    m_web = WebOutputSettings::Standard();
    m_print = PrintSettings();
    m_backupFolder.Empty();
    m_backupOn = false;
    m_savedChanges = false;
}
