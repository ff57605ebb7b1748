#pragma once

#include "platform/CString.h"
#include "web/site/WebCreateForm.h"
#include "web/site/WebOutputFolder.h"
#include "web/site/WebPageContext.h"
#include "web/site/WebRunStatus.h"
#include "web/site/WebWrittenFiles.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class CLinksMet;
class CZantobyDoc;

// The creation of a list's Web files: checks and stores the dialog's values, prepares the output
// folder with its base files, picks and orders the rows to publish, removes the files an earlier
// run wrote that this one does not, copies the photos, and writes the pages and the CGI data
// files. The output folder is reached without following links; a folder the list names outside
// its own folder is used only when the user chose it; and the run writes over or removes only
// files that runs of the list wrote there, as their record says, unless the user agrees.
class CWebFileCreator
{
  public:
    explicit CWebFileCreator(CZantobyDoc& doc);

    // The folder the base files are copied from, unless set: the "Web" folder of the installed
    // program's data folder, else the one beside the program.
    void SetBaseFolder(const CString& folder) { m_baseFolder = folder; }
    const CString& GetBaseFolder() const { return m_baseFolder; }
    // Receives the text of each step as the run reaches it, and an empty text while a box waits
    // for the user.
    void SetStatusSink(CWebRunStatus::Sink sink) { m_status.SetSink(std::move(sink)); }

    // The dialog's values from the list's settings; "%Default%" becomes the list's "Web" folder,
    // which is kept in the settings without marking the list modified.
    WebCreateForm LoadSettings();

    // The run. The form takes the corrections the run makes (extensions filled in, the message
    // without its blank lines). True when every file was written and the end was reported;
    // false after a message said what stopped or failed, or when the user said no.
    bool CreateWebFiles(WebCreateForm& form, bool recreate);

    // The rows the last run published, in output order.
    const std::vector<int>& GetRows() const { return m_page.rows; }

  private:
    // The steps of a run in order; false when one refused or failed.
    bool RunSteps(WebCreateForm& form, bool recreate);
    bool CheckForm(WebCreateForm& form);
    // The list's folder or its photo folder (or a folder inside that), where a run would
    // overwrite or delete the list's own files.
    bool IsListOwnFolder(const CString& folder) const;
    void StoreForm(const WebCreateForm& form);
    void TidyMessage(WebCreateForm& form);
    // A folder outside the list's own folder is used when the user chose it: typed or picked in
    // the form (it differs from the one the list held), chosen before, or confirmed now.
    bool AcceptFolder(const CString& previousFolder);
    // Opens the output folder as it is, making nothing: missing tells a folder still to be made,
    // which the user agreed to. False after a message, or when the user said no.
    bool OpenOutputFolder(bool& missing);
    // Makes the output folder when it was missing, and its subfolders, and opens them; false
    // after a message.
    bool MakeOutputFolders(bool missing);
    // Names the folder that could not be made or opened, or the link on the way to it; false.
    bool RefuseFolder(const CString& path, const CLinksMet& links);
    // The list the record names, its output given an id at the list's first run.
    CWebWrittenFiles::Owner RecordOwner();
    // Reads the record of the output folder; none for a folder still to be made.
    void ReadRecord(const CWebWrittenFiles::Owner& owner);
    void CopyBaseFiles();
    // Copies the files and folders of the previous output folder into the new one, links left
    // out, when the user chose that folder too and agrees now; true when it copied.
    bool CopyPreviousFolder(const CString& previousFolder);
    // The top page with the list page's address and the title filled in, written when it is
    // missing or still as a run of this list wrote it.
    void WriteIndexPage();
    // The sets of numbered files a run makes anew, whatever their times: thumbnails (s),
    // standard photos (m) and single pages (p). Those it makes again are replaced in place, so
    // that a run stopped half way leaves the old files rather than none.
    struct RenewedFiles
    {
        bool small;
        bool middle;
        bool pages;
    };
    RenewedFiles RenewedFilesOf(bool recreate) const;
    void PickRows();
    // The photo slots of the rows picked, each once, in the order met.
    std::vector<int> PublishedPhotos() const;
    // The single pages of the rows picked, in their order; none when the run makes none.
    std::vector<CString> SinglePages() const;
    // Every file of the output this run consists of, by its path in the output folder, but the
    // top page, which the run writes only when it is still its own.
    std::set<CString> PlannedFiles(const std::vector<int>& photos,
                                   const std::vector<CString>& singlePages) const;
    // Asks once before the run writes over files that no run of this list wrote (a link there
    // is never written through, and is no such file); false when the user said no. The files
    // the user gave up are removed, to be written anew.
    bool AcceptForeignFiles(const std::set<CString>& planned);
    // Removes the files that runs of this list wrote and this run does not; recorded takes the
    // planned files and keeps those that could not be removed.
    void RemoveStaleFiles(std::set<CString>& recorded);
    // Removes the new files that a run killed while it wrote left beside the files of the record
    // or of this run (recorded): written under unique names, they were never put in place.
    void RemoveKilledRunLeftovers(const std::set<CString>& recorded) const;
    // A photo slot's copy in the output folder: the standard photo in m or the thumbnail in s.
    static CString PhotoCopyName(int slot, bool middle);
    bool CopyPhotos(const std::vector<int>& slots, const RenewedFiles& renewed);
    bool WriteFiles(bool rowsChanged);

    CZantobyDoc& m_doc;
    CString m_baseFolder;
    CWebRunStatus m_status;
    WebPageContext m_page;
    // What a run works on, from its start to its end.
    CWebOutputFolder m_output;
    CWebWrittenFiles m_written;
    std::uint64_t m_topPage = 0; // the fingerprint of the top page as this run left it
    bool m_goOnAfterFailure = false;
};
