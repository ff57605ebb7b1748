/*
 * Window tests for the CSV export and import dialogs, each run modally under a ModalScript while a
 * FakeCsvProfile supplies and receives the stored settings. The fixture is also an ExchangeList,
 * so the list's doc and host are its members. Each test saves settings into the profile and lets
 * the script wait for the options pane of the file chooser. The script then changes one radio
 * button, photographs the dialog and ends it with OK. The test finally checks the file written or
 * the cells read, and the settings saved back into the profile.
 */
#include "foundation/tests/support/ScratchFolder.h"
#include "list/tests/support/FileBytes.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxText.h"
#include "platform/ui/testing/FileChooserInput.h"
#include "platform/ui/testing/WxTestEnvironment.h"
#include "web/exchange/testing/ExchangeList.h"
#include "web/exchange/ui/ExportCsvDlg.h"
#include "web/exchange/ui/ImportCsvDlg.h"
#include "web/exchange/ui/ImportCsvOptions.h"
#include "web/exchange/ui/tests/support/FakeCsvProfile.h"
#include "web/exchange/ui/tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/frame.h>
#include <wx/radiobut.h>

namespace {

class CsvDialogs : public ::testing::Test, public ExchangeList
{
  protected:
    CsvDialogs()
    {
        // The file chooser keeps its own settings; they stay in memory rather than the user's.
        setenv("GSETTINGS_BACKEND", "memory", 1);
        WxTestEnvironment::Ensure();
    }

    // wx does not learn where the desktop's own file dialog lies, so it is put at a known place
    // and that area is taken through a window that is never shown.
    static void Photograph(wxDialog& dialog, const char* name)
    {
        const wxRect area(0, 0, 900, 860);
        dialog.SetSize(area);
        // The frame has the same position and size as the dialog; it is only used to name the
        // screen area for the screenshot.
        wxFrame stand(nullptr, wxID_ANY, wxEmptyString, area.GetPosition(), area.GetSize());
        WxTestEnvironment::SaveScreenshot(stand, name);
    }

    static void Click(wxWindow* panel, int id)
    {
        // SetValue changes the radio button without a wx click event; the cast is static, so id
        // must name a radio button in that panel.
        auto* button = static_cast<wxRadioButton*>(panel->FindWindow(id));
        button->SetValue(true);
    }

    ScratchFolder scratch;
    FakeCsvProfile profile;
};

TEST_F(CsvDialogs, ExportPaneShowsTheSettingsAndTheFileIsWrittenWithTheChoices)
{
    // Two values for a list whose header has three columns; the third cell stays empty, which
    // leaves the trailing separator in the expected row.
    AddRow({"ねじ", "大"});
    ExportCsvSettings stored;
    stored.folder = scratch.Path();
    // The stored separator ';' is what the expected file uses, so the pane must start from the
    // stored settings.
    stored.breakChar = ';';
    profile.SaveExportCsvSettings(stored);

    CExportCsvDlg dialog(nullptr);
    dialog.SetFilename(ToWx("出力.csv"));
    ModalScript script(dialog,
                       {
                           [&] { return dialog.GetExtraControl() != nullptr && dialog.IsShown(); },
                           [&] {
                               wxWindow* pane = dialog.GetExtraControl();
                               // The radio button 1179 starts checked; choosing 1183 instead leads
                               // to the saved quoteChar of '\0' and to the unquoted row checked
                               // below.
                               EXPECT_TRUE(static_cast<wxRadioButton*>(pane->FindWindow(1179))->GetValue());
                               Click(pane, 1183);
                               return true;
                           },
                           [&] {
                               Photograph(dialog, "ExportCsvDlg");
                               dialog.EndModal(wxID_OK);
                               return true;
                           },
                       });
    // RunExport runs the dialog modally with the document and profile and returns IDOK once the
    // script ends it with wxID_OK.
    EXPECT_EQ(dialog.RunExport(*doc, profile), IDOK);
    ASSERT_TRUE(script.Finished());

    // The heading line of column names is quoted and every line ends in CRLF, while the row's
    // values are not quoted.
    EXPECT_EQ(ReadFileBytes(scratch.Path() + "/出力.csv"), "\"項目1\";\"項目2\";\"項目3\"\r\nねじ;大;\r\n");
    EXPECT_TRUE(host.HasMessage(kCsvExportDone));
    ExportCsvSettings saved;
    profile.LoadExportCsvSettings(saved);
    EXPECT_EQ(saved.quoteChar, '\0');
    EXPECT_EQ(saved.folder, scratch.Path());
}

TEST_F(CsvDialogs, ImportPanePreviewsTheSelectedFileAndTheFileIsReadWithTheChoices)
{
    CString csv = scratch.Path() + "/入力.csv";
    // A tab-separated file with a heading line and CRLF line ends; passRows 1 is stored with it.
    WriteFileBytes(csv, "見出し\r\nりんご\tあか\r\nみかん\tきいろ\r\n");
    ImportCsvSettings stored;
    stored.folder = scratch.Path();
    stored.passRows = 1;
    profile.SaveImportCsvSettings(stored);

    CImportCsvDlg dialog(nullptr);
    CImportCsvOptions* pane = nullptr;
    // Counts the polls of the second step, so that every twentieth poll repeats the click on the
    // file.
    int waited = 0;
    ModalScript script(dialog, {
                                   [&] {
                                       // The pane is looked up on each poll, since the extra
                                       // control may not exist yet when the dialog first shows.
                                       pane = dynamic_cast<CImportCsvOptions*>(dialog.GetExtraControl());
                                       return pane != nullptr && dialog.IsShown() &&
                                              FileChooserInput::ClickFile(dialog, "入力.csv");
                                   },
                                   // A click given while the chooser was still being placed
                                   // misses; a user clicks again.
                                   [&] {
                                       if (++waited % 20 == 0) {
                                           FileChooserInput::ClickFile(dialog, "入力.csv");
                                       }
                                       // A preview appears only once the chooser's selection of
                                       // the file has reached the pane.
                                       return !pane->GetPreviewText().IsEmpty();
                                   },
                                   [&] {
                                       // The preview shows all three lines of the file, the
                                       // heading included, with CRLF turned into LF.
                                       EXPECT_EQ(pane->GetPreviewText(),
                                                 "見出し\nりんご\tあか\nみかん\tきいろ\n");
                                       // The radio button 1178 is chosen before OK; afterwards the
                                       // profile holds a tab as breakChar.
                                       Click(pane, 1178);
                                       Photograph(dialog, "ImportCsvDlg");
                                       dialog.EndModal(wxID_OK);
                                       return true;
                                   },
                               });
    EXPECT_EQ(dialog.RunImport(*doc, profile), IDOK);
    ASSERT_TRUE(script.Finished());

    EXPECT_EQ(doc->GetCellTextAt(0, 1, kOutputFile), "みかん");
    EXPECT_EQ(doc->GetCellTextAt(1, 1, kOutputFile), "きいろ");
    ImportCsvSettings saved;
    profile.LoadImportCsvSettings(saved);
    EXPECT_EQ(saved.breakChar, '\t');
    EXPECT_EQ(saved.folder, scratch.Path());
}

} // namespace
