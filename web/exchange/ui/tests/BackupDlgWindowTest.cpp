/*
 * Drives the backup dialog through a ModalScript while it runs modally. The test first gives the
 * list a file on disk and a stored backup folder. The script then waits for the dialog to show,
 * checks the path field and two check boxes against the stored settings, and enters a new
 * destination. Next it posts a click on button id 1 and waits for the completion text before
 * taking a screenshot. After DoModal returns, the test checks the result, that the script reached
 * its end, the message asking to save first, the stored folder and the backup file.
 */
#include "foundation/ui/ButtonEdit.h"
#include "list/tests/support/FileBytes.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "web/exchange/testing/ExchangeList.h"
#include "web/exchange/ui/BackupDlg.h"
#include "web/exchange/ui/tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>

namespace {

TEST(BackupDlgWindow, ShowsTheListsSettingsRunsTheBackupAndClosesWithOk)
{
    WxTestEnvironment::Ensure();
    ExchangeList list;
    // The list file holds only one section line; the backup later writes 商品.zbk from this list
    // into the destination.
    WriteFileBytes(list.ListPath(), "[informations]\n");
    // The stored folder differs from the destination entered below, so the last checks show that
    // the dialog replaced it.
    list.doc->Settings().SetBackup(list.temp.Path() + "前回", false);
    CString destination = list.temp.Path() + "保存先";

    CBackupDlg dialog(nullptr, *list.doc);
    ModalScript script(dialog,
                       {
                           [&] { return dialog.IsShown(); },
                           [&] {
                               auto* field = dynamic_cast<CButtonEdit*>(dialog.FindWindow(1000));
                               EXPECT_EQ(field->GetPath(), list.doc->Settings().BackupFolder());
                               EXPECT_TRUE(static_cast<wxCheckBox*>(dialog.FindWindow(1066))->GetValue());
                               EXPECT_FALSE(static_cast<wxCheckBox*>(dialog.FindWindow(1188))->GetValue());
                               field->SetPath(destination);
                               // The click is queued with AddPendingEvent, so the dialog handles
                               // it in its own event loop after this step returns.
                               wxCommandEvent click(wxEVT_BUTTON, 1);
                               dialog.GetEventHandler()->AddPendingEvent(click);
                               return true;
                           },
                           [&] {
                               // Shown for a moment before the dialog closes by itself.
                               if (dialog.GetItemText(1034) != "完了しました") {
                                   return false;
                               }
                               WxTestEnvironment::SaveScreenshot(dialog, "BackupDlg");
                               return true;
                           },
                       });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(list.host.HasMessage(kSaveBeforeBackup)) << "a new destination is saved with the list first";
    EXPECT_EQ(list.doc->Settings().BackupFolder(), destination);
    EXPECT_TRUE(FileSystem::Exists(destination + "/商品.zbk"));
}

} // namespace
