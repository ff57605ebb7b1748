/*
 * Exercises how a list document is created, opened, locked and closed against real folders on
 * disk. Each test builds documents through the fixture's NewDoc, which points their working folder
 * at the temporary `work` folder, while list files are written into the `user` folder through
 * WriteList. The shared FakeListHost records messages, answers, recent files and editor requests,
 * and the tests read those records back to check what the document told the host. Several tests
 * depend on order: working numbers are freed only by OnCloseDocument, and a lock file is removed
 * only by the document that created it.
 */
#include "list/ListFileReader.h"
#include "list/ListFileWriter.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/UnprivilegedUser.h"
#include "support/FakeListHost.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool Exists(const CString& path)
{
    // Wrapped so the tests read as plain checks on CString paths.
    return FileSystem::Exists(path);
}

// Both TempFolder members are removed with the fixture, so every test starts from empty working
// and user folders.
class ListLifecycle : public ::testing::Test
{
  protected:
    // Path() ends in a separator, as `work.Path() + "Zantoby2.zbk"` elsewhere shows, so dropping
    // the last character gives a folder to which "/" + name can be appended without a doubled
    // separator.
    ListLifecycle() { folder = user.Path().Left(user.Path().GetLength() - 1); }

    std::unique_ptr<CZantobyDoc> NewDoc()
    {
        // Every document shares the one host, so messages and answers from all documents in a test
        // accumulate in the same records.
        auto made = std::make_unique<CZantobyDoc>(host);
        // Without this, untitled numbering and working folders would land outside the test's own
        // folder and collide across runs.
        made->Place().SetTempFolder(work.Path());
        return made;
    }

    // A list file with one row, written in the user's folder.
    CString WriteList(const char* name, const char* title)
    {
        // Each call makes a fresh document, writes it, and lets it go without OnOpenDocument, so
        // no lock or working number stays behind.
        auto list = NewDoc();
        list->Settings().SetTitle(title);
        // Marking row 0 in use gives the file one real row, which lets later tests tell a template
        // (no rows) from an opened list (row 0 in use).
        TestRecords::Row(*list, 0).inUse = true;
        TestRecords::Row(*list, 0).EditCells().SetText(0, "行");
        CString path = folder + "/" + name;
        EXPECT_TRUE(CListFileWriter(*list).Write(path));
        return path;
    }

    // Working folder: untitled names, photo folders and copied web folders are made here.
    TempFolder work;
    // Stands for the user's own documents folder, where list files and their lock files live.
    TempFolder user;
    CString folder;
    // Declared after the folders. Members are destroyed in reverse order, so the host goes before
    // the folders are removed.
    FakeListHost host;
};

TEST_F(ListLifecycle, UntitledListsTakeTheLowestFreeNumber)
{
    // Three open documents take 1, 2 and 3. The assertions check the title, the working path and
    // the photo folder name, which all carry the same number.
    auto first = NewDoc();
    auto second = NewDoc();
    auto third = NewDoc();
    ASSERT_TRUE(first->OnNewDocument());
    ASSERT_TRUE(second->OnNewDocument());
    ASSERT_TRUE(third->OnNewDocument());
    EXPECT_EQ(first->GetTitle(), "Zantoby1.zbk");
    EXPECT_EQ(second->Place().WorkPath(), work.Path() + "Zantoby2.zbk");
    EXPECT_EQ(third->Settings().PhotoFolderName(), "ZantobyPhoto-3");
    // The photo folder is made with its subfolders as soon as the document is new.
    EXPECT_TRUE(Exists(work.Path() + "ZantobyPhoto-2/draw"));

    // Closing frees number 2 and removes its photo folder, so the fourth document below takes 2
    // again rather than 4.
    second->OnCloseDocument();
    EXPECT_FALSE(Exists(work.Path() + "ZantobyPhoto-2"));
    EXPECT_TRUE(host.lastDocumentPath.IsEmpty()) << "a working name is no list to open again";
    auto fourth = NewDoc();
    ASSERT_TRUE(fourth->OnNewDocument());
    EXPECT_EQ(fourth->GetTitle(), "Zantoby2.zbk");
}

TEST_F(ListLifecycle, LeftoverWorkingFolderIsMadeAnew)
{
    // Simulates a folder left from an earlier run under the name the first untitled list will
    // take.
    FileSystem::CreateFolder(work.Path() + "ZantobyPhoto-1");
    WriteFileBytes(work.Path() + "ZantobyPhoto-1/0000.jpg", "x");
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    // The old content is gone and a fresh subfolder stands, so the folder was recreated rather
    // than reused.
    EXPECT_FALSE(Exists(work.Path() + "ZantobyPhoto-1/0000.jpg"));
    EXPECT_TRUE(Exists(work.Path() + "ZantobyPhoto-1/org"));
}

TEST_F(ListLifecycle, TemplateGivesSettingsWithoutClaimingTheTemplate)
{
    // Marking the template read-only checks that opening it as a template neither locks it nor
    // passes its read-only state on.
    CString path = WriteList("雛形.zbk", "雛形の題");
    chmod(FileSystem::ToNative(path).c_str(), 0444);
    FileSystem::CreateFolder(folder + "/WebBase");
    WriteFileBytes(folder + "/WebBase/list.htm", "x");
    WriteFileBytes(folder + "/WebBase/page.htm", "x");

    auto first = NewDoc();
    // The "template:" form takes the list path and, after a comma, an HTML file whose whole folder
    // is copied: page.htm arrives too, though only list.htm is named.
    ASSERT_TRUE(first->OnOpenDocument("template:" + path + "," + folder + "/WebBase/list.htm"));
    EXPECT_EQ(first->Settings().Title(), "雛形の題");
    EXPECT_FALSE(first->GetRow(0).inUse) << "a template gives no rows";
    EXPECT_EQ(first->Display().Count(), 1);
    EXPECT_FALSE(first->Place().IsReadOnly()) << "a read-only template makes no read-only list";
    // No lock file beside the template, so another user can open the same template at the same
    // time.
    EXPECT_FALSE(Exists(path + "$"));
    // Such a list has only its working name, so saving it must ask for a real file name.
    EXPECT_EQ(first->GetPathName(), "Zantoby1");
    EXPECT_EQ(first->Settings().Web().webFolder, work.Path() + "ZantobyWeb-1");
    EXPECT_TRUE(Exists(work.Path() + "ZantobyWeb-1/page.htm"));

    // A second list from the same template, and a new list after it, each get their own number.
    auto second = NewDoc();
    // Without a web file after the path, no web folder is set. No "in use" message appears,
    // because the first document never claimed the template.
    ASSERT_TRUE(second->OnOpenDocument("template:" + path));
    EXPECT_FALSE(host.HasMessage(kListInUse));
    EXPECT_TRUE(second->Settings().Web().webFolder.IsEmpty());
    auto third = NewDoc();
    ASSERT_TRUE(third->OnNewDocument());
    // Numbers 1 and 2 are held by the two template lists, so the next new list gets 3.
    EXPECT_EQ(third->GetTitle(), "Zantoby3.zbk");

    first->OnCloseDocument();
    // Only the working copy of the web folder is removed. The source WebBase and the template
    // itself stay.
    EXPECT_FALSE(Exists(work.Path() + "ZantobyWeb-1"));
    EXPECT_TRUE(Exists(folder + "/WebBase/page.htm"));
    EXPECT_TRUE(Exists(path));
}

TEST_F(ListLifecycle, AListMadeFromATemplateHasNoneOfTheTemplatesWebOutputId)
{
    auto source = NewDoc();
    // Set on a list that is then saved, to check which way of opening keeps it.
    source->Settings().SetWebOutputId("0123456789abcdef0123456789abcdef");
    const CString path = folder + "/雛形.zbk";
    ASSERT_TRUE(CListFileWriter(*source).Write(path));
    auto opened = NewDoc();
    ASSERT_TRUE(opened->OnOpenDocument(path));
    EXPECT_EQ(opened->Settings().Web().outputId, "0123456789abcdef0123456789abcdef")
        << "the list keeps its own";
    // Closed first so the opened copy's lock does not block the template open below.
    opened->OnCloseDocument();

    // Opened as a template, the same file yields an empty output id, so pages made from the new
    // list are kept apart from the source list's.
    auto made = NewDoc();
    ASSERT_TRUE(made->OnOpenDocument("template:" + path));
    EXPECT_TRUE(made->Settings().Web().outputId.IsEmpty()) << "its pages are not the template list's";
}

// Something other than a file where the lock file goes keeps the list from being claimed: the
// list opens read-only, and the message names the lock file and what stands there, not the
// folder, which can be written.
TEST_F(ListLifecycle, ALockFileThatIsAFolderOrASocketIsNamedAsSuch)
{
    const CString path = WriteList("商品.zbk", "商品");
    const std::filesystem::path lock = FileSystem::ToNative(path + "$");
    // Runs one open against whatever currently stands at the lock path. It clears the host records
    // first, so each kind is judged only by its own messages.
    auto expectNamed = [&](const char* what) {
        host.messages.clear();
        host.texts.clear();
        auto doc = NewDoc();
        ASSERT_TRUE(doc->OnOpenDocument(path));
        EXPECT_TRUE(doc->Place().IsReadOnly());
        EXPECT_FALSE(host.HasMessage(kListFolderReadOnly));
        // The message must contain both the lock path (list path plus "$") and the word expected
        // for the kind of entry, passed in as `what`.
        const CString text = host.TextOf(kLockFileUnusable);
        EXPECT_NE(text.Find(path + "$"), -1) << text.GetString();
        EXPECT_NE(text.Find(what), -1) << text.GetString();
        doc->OnCloseDocument();
    };
    std::filesystem::create_directory(lock);
    // The argument is the text expected in the message for a folder standing at the lock path.
    expectNamed("ﾌｫﾙﾀﾞ");
    // The program must leave a foreign entry alone. The test itself removes it before trying the
    // next kind.
    EXPECT_TRUE(std::filesystem::is_directory(lock)) << "what stands there is not the program's to remove";
    std::filesystem::remove(lock);

    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const std::string native = lock.string();
    // The path must fit with room for the terminating null, which the zero-initialized address
    // supplies after the copy.
    ASSERT_LT(native.size(), sizeof(address.sun_path)) << native;
    std::copy(native.begin(), native.end(), address.sun_path);
    // Binding creates a socket entry at the lock path. It stays while `expectNamed` runs and stays
    // after close, so it is removed explicitly.
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    expectNamed("ｿｹｯﾄ");
    close(listening);
    EXPECT_TRUE(std::filesystem::is_socket(lock));
    std::filesystem::remove(lock);

    // A named pipe is the third kind of non-file that must block the claim.
    ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
    expectNamed("FIFO");
    std::filesystem::remove(lock);

    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(path));
    // With the path clear again the list opens writable, so the earlier read-only opens came from
    // the entries and not from the list itself.
    EXPECT_FALSE(doc->Place().IsReadOnly()) << "once it is gone, the list is claimed again";
}

TEST_F(ListLifecycle, AnotherProgramsListOpensOnlyReadOnly)
{
    CString path = WriteList("共有.zbk", "共有");
    auto owner = NewDoc();
    // The first open claims the list: it creates the lock file, keeps the full path and adds the
    // list to the host's recent files.
    ASSERT_TRUE(owner->OnOpenDocument(path));
    EXPECT_TRUE(Exists(path + "$"));
    EXPECT_EQ(owner->GetPathName(), path);
    EXPECT_EQ(host.recentFiles.back(), path);

    auto refused = NewDoc();
    // The host answers the "list in use" question from this queue. A no makes the open fail.
    host.answers = {IDNO};
    EXPECT_FALSE(refused->OnOpenDocument(path));
    EXPECT_TRUE(host.HasMessage(kListInUse));

    auto reader = NewDoc();
    // A yes opens the same list read-only, with its rows still read from the file.
    host.answers = {IDYES};
    ASSERT_TRUE(reader->OnOpenDocument(path));
    EXPECT_TRUE(reader->Place().IsReadOnly());
    EXPECT_TRUE(reader->GetRow(0).inUse);
    reader->OnCloseDocument();
    EXPECT_TRUE(Exists(path + "$")) << "only the lock's holder removes it";

    // Only the owner's close removes the lock and records the path as the last document.
    owner->OnCloseDocument();
    EXPECT_FALSE(Exists(path + "$"));
    EXPECT_EQ(host.lastDocumentPath, path);
}

TEST_F(ListLifecycle, CloseRemovesTheLockItTookWhereverTheProgramStands)
{
    CString path = WriteList("相対.zbk", "相対");
    // getcwd with a null buffer allocates the string, which is freed at the end after the original
    // directory is restored.
    char* before = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(FileSystem::ToNative(folder).c_str()), 0);
    auto doc = NewDoc();
    // Opened by a bare file name relative to the list's folder.
    bool opened = doc->OnOpenDocument("相対.zbk");
    // Moving to the work folder before closing checks that the lock is removed by the full path
    // taken at open and not by the relative name.
    ASSERT_EQ(chdir(work.Path().GetString()), 0);
    EXPECT_TRUE(opened);
    // A decoy with the same relative name in the current directory, which close must not touch.
    WriteFileBytes(work.Path() + "相対.zbk$", "x");
    doc->OnCloseDocument();
    EXPECT_FALSE(Exists(path + "$"));
    EXPECT_TRUE(Exists(work.Path() + "相対.zbk$")) << "another folder's file of the same name stays";
    ASSERT_EQ(chdir(before), 0);
    free(before);
}

TEST_F(ListLifecycle, ReadOnlyFileOpensReadOnlyWithoutALock)
{
    CString path = WriteList("固定.zbk", "固定");
    // Read-only on the file itself, unlike the folder case below.
    chmod(FileSystem::ToNative(path).c_str(), 0444);
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_TRUE(doc->Place().IsReadOnly());
    EXPECT_FALSE(Exists(path + "$"));
    // No lock and no message: a file marked read-only is expected to open read-only without
    // asking.
    EXPECT_TRUE(host.messages.empty()) << "a file marked read-only opens so without a word";
}

TEST_F(ListLifecycle, AListInAFolderTheUserCannotWriteOpensReadOnlySayingSo)
{
    const CString path = WriteList("共有.zbk", "共有");
    // A colleague's folder, the installed templates: readable, never writable for this user.
    chmod(FileSystem::ToNative(folder).c_str(), 0555);
    UnprivilegedUser::LetThrough(FileSystem::ToNative(folder));
    // The lambda returns a code instead of asserting, so the single outcome compared below tells
    // which group of checks failed.
    const int outcome = UnprivilegedUser::Run([&] {
        auto doc = NewDoc();
        if (!doc->OnOpenDocument(path) || !doc->GetRow(0).inUse) {
            return 1;
        }
        if (!doc->Place().IsReadOnly() || Exists(path + "$")) {
            return 2;
        }
        // The message must blame the folder, not another program holding the list.
        if (host.HasMessage(kListInUse) || !host.HasMessage(kListFolderReadOnly)) {
            return 3;
        }
        return 0;
    });
    // Write permission is given back before the assertion so the temporary folder can be cleaned
    // up even when the check fails.
    chmod(FileSystem::ToNative(folder).c_str(), 0700);
    EXPECT_EQ(outcome, 0) << "1: not opened, 2: not read-only or claimed, 3: not the message of the folder";
}

TEST_F(ListLifecycle, CloseNeverDeletesAWebFolderOutsideTheWorkingFolder)
{
    TempFolder foreign;
    WriteFileBytes(foreign.Path() + "index.htm", "x");
    // Tried in turn with an empty web folder, a relative one and an absolute folder outside the
    // working folder.
    for (CString web : {CString(), CString("relative"), foreign.Path()}) {
        auto doc = NewDoc();
        ASSERT_TRUE(doc->OnNewDocument());
        doc->Settings().SetWebFolder(web);
        doc->OnCloseDocument();
        // Each document took number 1 because the previous one was closed. Its photo folder is
        // gone, so close did its own cleanup while leaving the web folder alone.
        EXPECT_FALSE(Exists(work.Path() + "ZantobyPhoto-1"));
    }
    // The foreign folder's content survives all three closes.
    EXPECT_TRUE(Exists(foreign.Path() + "index.htm"));
}

TEST_F(ListLifecycle, AutomaticOrganiserBuildsAnUntitledList)
{
    auto cancelled = NewDoc();
    // With no autoPhoto handler set on the host, the organiser open fails. Undo must be left on
    // after the failure.
    EXPECT_FALSE(cancelled->OnOpenDocument("autophoto:"));
    EXPECT_TRUE(cancelled->Undo().IsOn());

    // The handler makes the working folders itself and reports OK, which the open takes as
    // success.
    host.autoPhoto = [](CZantobyDoc& doc) {
        doc.CreateWorkFolders(CString());
        return IDOK;
    };
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument("autophoto:"));
    EXPECT_EQ(doc->GetPathName(), "Zantoby1");
    // An untitled list built by the organiser is not added to recent files.
    EXPECT_TRUE(host.recentFiles.empty());
}

TEST_F(ListLifecycle, PhotoEditorsFollowTheList)
{
    CString path = WriteList("編集.zbk", "編集");
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(path));
    RecordingView view;
    doc->AddView(&view);
    // Editors are opened for photo slots 3 and 4. The document tracks which slots have one open.
    ASSERT_TRUE(doc->OpenPhotoEditor(3));
    ASSERT_TRUE(doc->OpenPhotoEditor(4));
    // An edit marks the list modified and notifies views. The first notification carries the hint
    // and photo number checked below.
    doc->OnPhotoEdited(3);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_GE(view.received.size(), 2u);
    EXPECT_EQ(view.received[0].hint, 4);
    EXPECT_EQ(view.received[0].arg.photo, 3);
    // An editor that reports its own closing is dropped from the document's set, leaving only slot
    // 3.
    doc->OnPhotoEditorClosed(4);
    EXPECT_EQ(doc->Place().PhotosInEditor().size(), 1u);

    // Saving the list asks each open editor to save. The request names the editor as list path,
    // "?", slot number.
    doc->OnSaveDocument(path);
    ASSERT_EQ(host.editorSaveRequests.size(), 1u);
    EXPECT_EQ(host.editorSaveRequests[0], path + "?3");
    doc->OnCloseDocument();
    EXPECT_EQ(host.editorDocuments, std::vector<CString>{path + "?4"})
        << "an editor that closed itself is not closed again";
    EXPECT_EQ(view.received.back().hint, 17);
    doc->RemoveView(&view);
}

} // namespace
