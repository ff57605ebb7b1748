// The Web file creation run on real folders, with the program's own base files.
#include "web/site/WebFileCreator.h"
#include "platform/FileCommitHook.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingWrite.h"
#include "platform/WallClock.h"
#include "shared/WebTestList.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/TestRecords.h"
#include "web/site/WebColumnTable.h"
#include "web/site/WebWrittenFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The bytes of every file in a folder and below it, by their paths in it.
std::map<std::string, std::string> FilesIn(const CString& folder)
{
    // Paths are keyed relative to this root, so the maps of two different folders compare equal
    // when they hold the same files with the same bytes.
    const std::filesystem::path root = FileSystem::ToNative(folder);
    std::map<std::string, std::string> files;
    // Only regular files are collected; folders themselves leave no entry, so an empty subfolder
    // does not show up in the map.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(root).string()] =
                ReadFileBytes(FileSystem::FromNative(entry.path()));
        }
    }
    return files;
}

// The fixture gives every test a list with the document's Web settings prepared, a creator bound
// to that document, and the expected Web folder path.
class WebFileCreator : public ::testing::Test
{
  protected:
    WebFileCreator()
    {
        // Base files come from the program's own base folder, so runs copy and expand the real
        // templates.
        creator.SetBaseFolder(ZANTOBY_WEB_BASE);
        // The "%Default%" folder is resolved by LoadSettings to the list's own Web folder, as the
        // first test checks against the web path set below.
        list.doc->Settings().SetWebFolder("%Default%");
        WebOutputSettings settings = list.doc->Settings().Web();
        // With the list name "goods" the list pages are goods.htm, goods1.htm, and so on, and the
        // data file is goods_data.cgi.
        settings.listName = "goods";
        list.doc->Settings().SetWeb(settings);
        web = list.Folder() + "/Web";
    }

    // Makes the standard and thumbnail copies of a photo slot in the list's photo folder.
    void MakePhotoFiles(int slot)
    {
        // Both the standard and the thumbnail file of the slot are written with the bytes "jpeg",
        // which later checks compare the copies against.
        for (const CString& path : {list.doc->Photos().GetMiddlePhotoPath(slot).Path(),
                                    list.doc->Photos().GetThumbnailPath(slot).Path()}) {
            // The photo subfolders may not exist yet in a fresh list, so they are made before
            // writing.
            std::filesystem::create_directories(FileSystem::ToNative(path).parent_path());
            WriteFileBytes(path, "jpeg");
        }
    }
    // Names are relative to the Web folder, e.g. "p/0000.htm".
    bool Has(const char* name) { return FileSystem::Exists(web + "/" + name); }
    std::string Read(const char* name) { return ReadFileBytes(web + "/" + name); }
    // The warning a run stopped with after its check, or 0 when the check passed (the run is
    // then stopped at the question whether to make the folder).
    int CheckOf(WebCreateForm form)
    {
        // The folder does not exist, so a form that passes every check reaches the question
        // whether to make it, and the IDNO answer ends the run there without writing anything.
        form.folder = list.Folder() + "/nowhere";
        list.host.messages.clear();
        list.host.answers = {IDNO};
        EXPECT_FALSE(creator.CreateWebFiles(form, false));
        // -1 stands for a run that showed no message at all, which no expectation accepts.
        int id = list.host.messages.empty() ? -1 : list.host.messages.front().id;
        // The missing-folder question comes only after the checks, so seeing it means the form was
        // accepted, and 0 is returned for that case.
        return id == kCreateMissingWebFolder.Number() ? 0 : id;
    }

    // Declared before creator, so the document exists when creator is initialised with it; members
    // are built in declaration order.
    WebTestList list;
    CWebFileCreator creator{*list.doc};
    CString web;
};

TEST_F(WebFileCreator, ChecksRefuseNamesThatCollideOrLeaveTheFolder)
{
    // Loading the form resolves the stored folder marker, stores the resolved folder and still
    // leaves the document unmodified.
    WebCreateForm form = creator.LoadSettings();
    EXPECT_EQ(form.folder, web) << "the default folder is the list's Web folder";
    EXPECT_EQ(list.doc->Settings().Web().webFolder, web);
    EXPECT_FALSE(list.doc->IsModified());

    // Each change is applied to a fresh copy of the loaded form, so only one field differs from
    // the accepted settings at a time.
    auto with = [&](auto change) {
        WebCreateForm changed = form;
        change(changed);
        return CheckOf(changed);
    };
    // The list name may not match a base file's name such as page.htm or list.htm, whatever its
    // case.
    EXPECT_EQ(with([](WebCreateForm& f) { f.listName = "PAGE"; }), kWebListNameClashes.Number());
    EXPECT_EQ(with([](WebCreateForm& f) { f.listName = "List"; }), kWebListNameClashes.Number());
    // List pages after the first carry a number, so "GOODS12" would be the list's page 12,
    // whatever its case.
    EXPECT_EQ(with([](WebCreateForm& f) { f.fullName = "GOODS12"; }), kWebFullNameClashes.Number());
    EXPECT_EQ(with([](WebCreateForm& f) { f.fullName = "goods123"; }), kWebFullNameClashes.Number())
        << "page 123 of the list";
    // "good" is only a prefix of the list name and no page of it, so it passes.
    EXPECT_EQ(with([](WebCreateForm& f) { f.fullName = "good"; }), 0);
    // With the full name "goods", its page 2 would be goods2, the list's own first page, so the
    // pair is refused.
    EXPECT_EQ(with([](WebCreateForm& f) { f.listName = "goods2", f.fullName = "goods"; }),
              kWebFullNameClashes.Number());
    EXPECT_EQ(with([](WebCreateForm& f) { f.listName = "Index"; }), kWebListNameClashes.Number());
    // "free" matches the base file free.htm.
    EXPECT_EQ(with([](WebCreateForm& f) { f.fullName = "free"; }), kWebFullNameClashes.Number());
    // Rows per page must lie from 0 to 100: 101 and -1 are refused, while "100" followed by other
    // text is read as 100 and accepted.
    EXPECT_EQ(with([](WebCreateForm& f) { f.rowsPerPage = "101"; }), kRowsPerPageOutOfRange.Number());
    EXPECT_EQ(with([](WebCreateForm& f) { f.rowsPerPage = "-1"; }), kRowsPerPageOutOfRange.Number());
    EXPECT_EQ(with([](WebCreateForm& f) { f.rowsPerPage = "100件"; }), 0);
    // Path separators and dots are not alphanumeric, so a name cannot lead out of the Web folder.
    EXPECT_EQ(with([](WebCreateForm& f) { f.listName = "../../escape"; }), kWebNameNotAlphanumeric.Number());
    // The same rule holds for the file extensions.
    EXPECT_EQ(with([](WebCreateForm& f) { f.extCgi = "cgi/x"; }), kWebNameNotAlphanumeric.Number());
    EXPECT_EQ(with([](WebCreateForm& f) { f.listName.Empty(); }), kEnterWebListName.Number());
    // None of the refused runs stored the form's list name in the settings.
    EXPECT_EQ(list.doc->Settings().Web().listName, "goods") << "a refused run stores nothing";

    WebCreateForm emptyFolder = form;
    // An empty folder asks the user to choose one instead of reaching the other checks.
    emptyFolder.folder.Empty();
    list.host.messages.clear();
    EXPECT_FALSE(creator.CreateWebFiles(emptyFolder, false));
    EXPECT_EQ(list.host.messages.front().id, kChooseWebFolder.Number());
}

TEST_F(WebFileCreator, ARunPreparesTheFolderAndWritesEveryFile)
{
    // The angle brackets check that cell text is escaped in the pages.
    int first = list.AddRow({"机<大>", "120", "70"});
    list.AddRow({"椅子", "45", "80"});
    list.AddPhoto(first, 3, "正面");
    MakePhotoFiles(3);
    WebCreateForm form = creator.LoadSettings();
    // The message holds an empty line, a line of spaces and trailing empty lines, all of which the
    // run drops, as the expectation below shows.
    form.message = "一行目\r\n\r\n二行目\r\n  \r\n\r\n";
    form.extPage.Empty();
    std::vector<CString> statuses;
    // The sink keeps every status text, so the last one shows the state the run leaves the status
    // line in.
    creator.SetStatusSink([&](const CString& text) { statuses.push_back(text); });
    // Yes answers the question whether to make the missing Web folder.
    list.host.answers = {IDYES};
    // CreateWebFiles takes the form by reference and writes the cleaned message and the filled-in
    // extension back into it.
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_EQ(list.host.messages.front().id, kCreateMissingWebFolder.Number());
    EXPECT_EQ(list.host.messages.back().id, kWebFilesDone.Number());
    EXPECT_EQ(form.message, "一行目\r\n二行目");
    EXPECT_EQ(form.extPage, "htm") << "an empty extension is filled in";
    EXPECT_TRUE(list.doc->IsModified());
    // The run ends by clearing the status line.
    EXPECT_TRUE(statuses.back().IsEmpty());

    // Base files, the list page and its data, one single page per row record and both copies of
    // photo slot 3.
    for (const char* name :
         {"index.htm", "list.htm", "free.htm", "construct.htm", "page.htm", "p/page.htm", "goods.htm",
          "goods_data.cgi", "p/0000.htm", "p/0001.htm", "m/0003m.jpg", "s/0003s.jpg"}) {
        EXPECT_TRUE(Has(name)) << name;
    }
    std::string page = Read("goods.htm");
    // The list page holds the row's text with its angle brackets escaped.
    EXPECT_NE(page.find(CString("机&lt;大&gt;").str()), std::string::npos);
    // Each list row leads to its single page through the photo's thumbnail copy.
    EXPECT_NE(page.find("<A href=p/0000.htm><IMG src=s/0003s.jpg"), std::string::npos);
    EXPECT_EQ(page.find("<!--$"), std::string::npos) << "every tag was expanded";

    // A second run keeps an edited base file and photo copies that are up to date.
    WriteFileBytes(web + "/list.htm", "<!--$TABLE-->edited");
    // The copy's bytes differ from the photo, yet it is not older than the photo, so the run keeps
    // it.
    WriteFileBytes(web + "/m/0003m.jpg", "kept");
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_NE(Read("goods.htm").find("edited"), std::string::npos);
    EXPECT_EQ(Read("m/0003m.jpg"), "kept");
    // Moving the photo's time an hour ahead makes the copy older than its photo, so the next run
    // copies it again.
    std::filesystem::last_write_time(FileSystem::ToNative(list.doc->Photos().GetMiddlePhotoPath(3).Path()),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_EQ(Read("m/0003m.jpg"), "jpeg") << "a newer standard photo is copied again";
}

TEST_F(WebFileCreator, ReCreatingRenewsTheFilesRunsWroteAndLeavesAllOthers)
{
    // One row with photo slot 3, whose page is p/0000.htm.
    list.AddPhoto(list.AddRow({"机"}), 3);
    MakePhotoFiles(3);
    WebCreateForm form = creator.LoadSettings();
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    // Only s/0003s.jpg is a copy the run wrote; the other names look like copies or pages but no
    // run made them.
    for (const char* name :
         {"s/0003s.jpg", "s/0099s.jpg", "s/logo.gif", "m/0099m.jpg", "m/0003m.png", "p/notes.htm"}) {
        WriteFileBytes(web + "/" + name, "x");
    }
    // The base of the single pages changes after they were written.
    WriteFileBytes(web + "/p/page.htm", "anew <!--$TEXT-->");
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_EQ(Read("s/0003s.jpg"), "x") << "a plain run keeps the copies that are up to date";
    EXPECT_TRUE(Has("m/0003m.png"));
    EXPECT_EQ(Read("p/0000.htm").find("anew"), std::string::npos) << "and the pages of unchanged rows";
    // Written after the runs, so these names are in no run's list of written files.
    for (const char* name : {"p/0042.htm", "p/0000.txt"}) {
        WriteFileBytes(web + "/" + name, "x");
    }
    // The true argument asks for re-creation, which renews every file runs wrote.
    ASSERT_TRUE(creator.CreateWebFiles(form, true));
    EXPECT_EQ(Read("s/0003s.jpg"), "jpeg") << "re-created, the copies are made anew";
    // The single page is now the new base with its TEXT tag expanded to the row's text.
    EXPECT_EQ(Read("p/0000.htm"), CString("anew 机").str()) << "and every single page";
    // Numbered like the run's own files, but no run wrote them.
    for (const char* name : {"s/0099s.jpg", "m/0099m.jpg", "m/0003m.png", "p/0042.htm", "p/0000.txt",
                             "s/logo.gif", "p/notes.htm"}) {
        // Re-creation touches only files a run wrote, so each of these keeps "x".
        EXPECT_EQ(Read(name), "x") << name;
    }
}

TEST_F(WebFileCreator, ARecreationKilledHalfWayLeavesEveryPageWholeAndInPlace)
{
    // The rows are named 品00 to 品39, and the checks below rebuild each row's name from its record
    // number with the same format.
    for (int i = 0; i < 40; ++i) {
        CString name;
        name.Format("品%02d", i);
        list.AddRow({name});
    }
    WebCreateForm form = creator.LoadSettings();
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    // Every single page of the next re-creation now differs from the page written before.
    WriteFileBytes(web + "/p/page.htm", "anew <!--$TEXT-->");
    // The child runs the re-creation and ends itself part way, while the parent keeps its own
    // creator and folder view to inspect what was left.
    const pid_t child = fork();
    if (child == 0) {
        int commits = 0;
        // The hook sees every commit of a file; on the twentieth the child ends at once with
        // _exit, so no destructors or later writes run.
        FileSystem::SetCommitHook([&commits](const CString&) {
            if (++commits == 20) {
                _exit(0);
            }
            // Returning 0 lets every other commit go on.
            return 0;
        });
        creator.CreateWebFiles(form, true);
        // Reached only when the run ended before twenty commits, which the parent's exit-code
        // check then reports.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Exit status 0 comes only from the hook, proving the run was cut off during its commits.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "killed before the run's end";
    int renewed = 0;
    // GetRows gives the parent's creator's rows from its own first run, all forty records.
    for (int record : creator.GetRows()) {
        CString name;
        name.Format("p/%04d.htm", record);
        ASSERT_TRUE(Has(name)) << name.GetString();
        const std::string page = Read(name);
        CString row;
        row.Format("品%02d", record);
        // Each page is either the whole new page or the whole old one; none is missing or cut
        // short.
        if (page.starts_with("anew ")) {
            EXPECT_EQ(page, ("anew " + row).str());
            ++renewed;
        } else {
            EXPECT_NE(page.find(row.str()), std::string::npos) << "the old page, whole";
            EXPECT_NE(page.find("</HTML>"), std::string::npos);
        }
    }
    // At least one page but not all forty were renewed, so the cut fell among the single pages.
    EXPECT_GT(renewed, 0);
    EXPECT_LT(renewed, 40);
}

TEST_F(WebFileCreator, ARunOverTheLastKilledWithSigkillLeavesEveryFileOldOrNewAndTheNextClearsWhatItLeft)
{
    // Forty rows, of which the first ten hold photo slots 0 to 9, giving twenty photo copies.
    for (int i = 0; i < 40; ++i) {
        CString name;
        name.Format("品%02d", i);
        const int row = list.AddRow({name});
        if (i < 10) {
            list.AddPhoto(row, i);
            MakePhotoFiles(i);
        }
    }
    WebCreateForm form = creator.LoadSettings();
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    // Every page and photo copy of the next run differs from this one's.
    WriteFileBytes(web + "/list.htm", "anew <!--$TABLE-->");
    WriteFileBytes(web + "/p/page.htm", "anew <!--$TEXT-->");
    // New photo bytes make every copy of the next run differ too.
    for (int slot = 0; slot < 10; ++slot) {
        WriteFileBytes(list.doc->Photos().GetMiddlePhotoPath(slot).Path(), "new jpeg");
        WriteFileBytes(list.doc->Photos().GetThumbnailPath(slot).Path(), "new jpeg");
    }
    const std::map<std::string, std::string> before = FilesIn(web);

    // The child writes to reached once it is held at the chosen commit, and blocks reading held
    // until it dies.
    int reached[2];
    int held[2];
    ASSERT_EQ(pipe(reached), 0);
    ASSERT_EQ(pipe(held), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The record, the twenty photo copies, the list page, then half the single pages: the
        // run waits there, one page complete beside its place, until it is killed.
        int commits = 0;
        FileSystem::SetCommitHook([&](const CString&) {
            // 1 + 20 + 1 + 20 = 42 commits: the record, the twenty copies, the list page and
            // twenty single pages, as the comment above counts them.
            if (++commits == 1 + 20 + 1 + 20) {
                char byte = 0;
                // If the byte cannot be written, the child does not wait, runs on, and the
                // parent's read sees no byte.
                if (write(reached[1], &byte, 1) == 1) {
                    // read returns 0 only at end of file, and a -1 only repeats the loop, so the
                    // child stays here until it is killed.
                    while (read(held[0], &byte, 1) != 0) {
                    }
                }
            }
            return 0;
        });
        creator.CreateWebFiles(form, true);
        _exit(1);
    }
    // Closing the parent's unused ends lets the read below see end of file if the child exits
    // without writing, instead of blocking forever.
    close(reached[1]);
    close(held[0]);
    char byte = 0;
    // True only when the child reported that it reached the 42nd commit.
    const bool inTheMiddle = read(reached[0], &byte, 1) == 1;
    // SIGKILL cannot be caught, so the run leaves its files exactly as they are at that commit.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(reached[0]);
    close(held[1]);
    // The check proves the child was killed while held in the middle of the run.
    ASSERT_TRUE(inTheMiddle && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::map<std::string, std::string> killed = FilesIn(web);

    // The next run re-creates over what the killed one left.
    ASSERT_TRUE(creator.CreateWebFiles(form, true));
    const std::map<std::string, std::string> after = FilesIn(web);
    int old = 0;
    int renewed = 0;
    int left = 0;
    // Every file of the killed state must be the old file, the new file, or the one new file the
    // replacing write left beside its target.
    for (const auto& [name, bytes] : killed) {
        const bool isOld = before.count(name) > 0 && before.at(name) == bytes;
        const bool isNew = after.count(name) > 0 && after.at(name) == bytes;
        // The page that was to be put in place, under its new file's name beside its target.
        const std::filesystem::path path(name);
        std::string_view target;
        // A leftover is a file in neither state that the next run removed, whose name has the
        // new-file form of a target that exists after the next run.
        if (!isOld && !isNew && after.count(name) == 0 &&
            CReplacingWrite::HasNewFileForm(path.filename().native(), &target) &&
            after.count((path.parent_path() / std::string(target)).string()) > 0) {
            ++left;
            continue;
        }
        EXPECT_TRUE(isOld || isNew) << name << " holds neither the old nor the new file: " << bytes;
        // Files with equal bytes before and after count as neither old nor new.
        old += isOld && !isNew ? 1 : 0;
        renewed += isNew && !isOld ? 1 : 0;
    }
    // Some files still held their old bytes when the child was killed.
    EXPECT_GT(old, 0);
    // More than twenty files already held the bytes the finished run gives them.
    EXPECT_GT(renewed, 20) << "killed half way through the pages";
    // Exactly one page was complete beside its place when the child was killed.
    EXPECT_EQ(left, 1);
    // The run after the killed one makes no file that neither earlier state held.
    for (const auto& [name, bytes] : after) {
        EXPECT_TRUE(before.count(name) > 0 || killed.count(name) > 0) << name << " is new";
    }
    // With no new names, equal sizes mean the next run removed the leftover file.
    EXPECT_EQ(after.size(), before.size()) << "the next run removed what the killed one left";
}

TEST_F(WebFileCreator, ARunOverTheLastGivesTheFilesOfARunIntoAnEmptyFolder)
{
    // Pages and data carry the day and time; the rows' changes lie before any page was written.
    FixedWallClock clock(2024, 5, 1, 9, 30, 0);
    int a = list.AddRow({"机A", "120"});
    int b = list.AddRow({"椅子B", "45"});
    list.AddPhoto(a, 3);
    list.AddPhoto(b, 4);
    for (int slot : {3, 4}) {
        MakePhotoFiles(slot);
    }
    WebCreateForm form = creator.LoadSettings();
    // One row a page gives one list page per row.
    form.rowsPerPage = "1";
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));

    // The chair goes and a shelf takes its place, after the desk; the desk's photo is drawn on.
    TestRecords::Row(*list.doc, b).inUse = false;
    list.AddPhoto(list.AddRow({"棚C", "80"}), 5);
    MakePhotoFiles(5);
    // The desk's standard photo gets new bytes and a later time, so its copy is older and must be
    // renewed.
    const std::filesystem::path drawn = FileSystem::ToNative(list.doc->Photos().GetMiddlePhotoPath(3).Path());
    WriteFileBytes(FileSystem::FromNative(drawn), "drawn on");
    std::filesystem::last_write_time(drawn,
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    // For a plain run and for re-creation alike, a run over the earlier folder must leave the same
    // files and bytes as a run into a new empty folder.
    for (bool recreate : {false, true}) {
        // Folder and form are restored to the earlier Web folder at the start of each pass, since
        // the previous pass pointed the form elsewhere.
        form.folder = web;
        ASSERT_TRUE(creator.CreateWebFiles(form, recreate));
        const CString empty = list.Folder() + (recreate ? "/Empty2" : "/Empty1");
        form.folder = empty;
        // Made anew, without the old folder's contents.
        list.host.answers = {IDYES, IDNO};
        ASSERT_TRUE(creator.CreateWebFiles(form, recreate));
        EXPECT_EQ(FilesIn(web), FilesIn(empty)) << (recreate ? "re-created" : "created");
    }
}

TEST_F(WebFileCreator, ARunLeavesEveryFileWhoseBytesItWouldNotChangeAsItWasItsTimeToo)
{
    namespace fs = std::filesystem;
    // Pages and data carry the day and time; the clock stands still between the runs.
    FixedWallClock clock(2024, 5, 1, 9, 30, 0);
    const int desk = list.AddRow({"机", "120", "70"});
    const int chair = list.AddRow({"椅子", "45", "80"});
    list.AddPhoto(desk, 3, "正面");
    list.AddPhoto(chair, 4);
    for (int slot : {3, 4}) {
        MakePhotoFiles(slot);
    }
    // Every row changed after any page was written, so that each run makes every page again.
    CDateEx later;
    // A last change far after any run makes every run write every row's page again.
    later.SetDate(2200, 1, 1);
    for (int record : {desk, chair}) {
        TestRecords::Row(*list.doc, record).lastChange = later;
    }
    WebCreateForm form = creator.LoadSettings();
    form.rowsPerPage = "1";
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));

    // Every file as a tool that mirrors the folder by the files' times saw it an hour ago; the
    // photo copies are then older than their photos and compared again.
    const fs::file_time_type hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Every file gets the same past time, which also makes each photo copy older than its photo.
    auto setBack = [&] {
        for (const auto& entry : fs::recursive_directory_iterator(FileSystem::ToNative(web))) {
            if (entry.is_regular_file()) {
                fs::last_write_time(entry.path(), hourAgo);
            }
        }
    };
    // Every file of the folder keeps its time when it keeps its bytes, and only then.
    auto expectTimesFollowBytes = [&](const std::map<std::string, std::string>& before) {
        int changed = 0;
        for (const auto& [name, bytes] : FilesIn(web)) {
            const bool same = before.count(name) > 0 && before.at(name) == bytes;
            changed += same ? 0 : 1;
            const fs::file_time_type time = fs::last_write_time(FileSystem::ToNative(web) / name);
            if (same) {
                EXPECT_EQ(time, hourAgo) << name << " kept its bytes and must keep its time";
            } else {
                EXPECT_GT(time, hourAgo) << name;
            }
        }
        return changed;
    };
    setBack();
    std::map<std::string, std::string> before = FilesIn(web);
    // Every page is made again and every copy is older than its photo, yet nothing changed, so no
    // file may be rewritten.
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_EQ(expectTimesFollowBytes(before), 0) << "nothing changed in the list";

    // The chair is renamed: its pages and the data change, the desk's pages and every copy stay.
    CellRecord renamed;
    // The new name is parsed as grid text of column 0 and stored in the chair's row under that
    // column's slot and type.
    list.doc->ParseCellText(0, renamed, "回転椅子", kOutputGrid);
    TestRecords::Row(*list.doc, chair)
        .SetCell(list.doc->Columns().Get(0).slot, list.doc->Columns().Get(0).type, renamed);
    setBack();
    before = FilesIn(web);
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_GT(expectTimesFollowBytes(before), 0);
    auto pageTime = [&](int record) {
        CString name;
        name.Format("/p/%04d.htm", record);
        return fs::last_write_time(FileSystem::ToNative(web + name));
    };
    // Only the chair's page took a new time; the desk's page and the chair's photo copy kept
    // theirs.
    EXPECT_GT(pageTime(chair), hourAgo);
    EXPECT_EQ(pageTime(desk), hourAgo);
    EXPECT_EQ(fs::last_write_time(FileSystem::ToNative(web + "/m/0004m.jpg")), hourAgo);
}

TEST_F(WebFileCreator, RowsAreExtractedAndSortedByTheColumnRows)
{
    // Rows as (name, number): ab 5, xx 1, abc 9, cab 3.
    int five = list.AddRow({"ab", "5"});
    list.AddRow({"xx", "1"});
    list.AddRow({"abc", "9"});
    int three = list.AddRow({"cab", "3"});
    WebCreateForm form = creator.LoadSettings();
    ASSERT_EQ(form.columns.size(), 4u);
    // After the swap the number column comes first and so sorts first.
    std::swap(form.columns[0], form.columns[1]); // the number column sorts first
    form.columns[0].descending = true;
    // The number range runs from 2 to 8; the lower bound is parsed for column 1, the upper one
    // given as text.
    form.columns[0].from = CWebColumnTable::ParseRangeValue(*list.doc, 1, "2");
    form.columns[0].to = "8";
    form.columns[1].from = "ab";
    list.host.answers = {IDYES};
    // Both conditions must hold: xx fails with 1 and abc with 9, leaving ab 5 and cab 3, which the
    // descending sort orders five, three.
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_EQ(creator.GetRows(), (std::vector<int>{five, three}));
    // The stored sort entries follow the form's new column order, so the first names column 1.
    EXPECT_EQ(list.doc->Settings().Web().sortEntries[0].column, 1);
    EXPECT_EQ(list.doc->Settings().Web().sortEntries[4].column, -1) << "entries past the rows name no column";

    // With findMulti at 1 either condition is enough, and xx is the only row failing both.
    form.findMulti = 1;
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_EQ(creator.GetRows().size(), 4u - 1) << "either condition: all but xx";
}

TEST_F(WebFileCreator, AFileThatCannotBeWrittenIsReportedAndTheEndIsNotAnnounced)
{
    list.AddRow({"机"});
    WebCreateForm form = creator.LoadSettings();
    // A folder stands at the data file's path, so that file cannot be written.
    std::filesystem::create_directories(FileSystem::ToNative(web + "/goods_data.cgi"));
    list.host.answers = {IDYES};
    EXPECT_FALSE(creator.CreateWebFiles(form, false));
    // The message gives the failed file's full path in brackets.
    EXPECT_EQ(list.host.TextOf(kWebFileNotCreated), "[" + web + "/goods_data.cgi]が作成できません");
    EXPECT_FALSE(list.host.HasMessage(kWebFilesDone));
}

// A folder where a photo copy or the run's record goes is no file the run wrote: the run says
// it could not write there, and never that it is done.
TEST_F(WebFileCreator, AFolderWhereACopyOrTheRecordGoesIsNamedAndTheEndIsNotAnnounced)
{
    // A first run writes the copies and the record that the cases below get in the way of.
    list.AddPhoto(list.AddRow({"机"}), 3);
    MakePhotoFiles(3);
    WebCreateForm form = creator.LoadSettings();
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));

    // The folder is newer than the thumbnail it stands for.
    std::filesystem::remove(FileSystem::ToNative(web + "/s/0003s.jpg"));
    // Made after the photo, the folder looks up to date, so it is the write of the copy, not the
    // time check, that has to fail.
    std::filesystem::create_directory(FileSystem::ToNative(web + "/s/0003s.jpg"));
    list.host.messages.clear();
    EXPECT_FALSE(creator.CreateWebFiles(form, false));
    // The failure is shown once and names the photo slot.
    EXPECT_EQ(list.host.CountOf(kWebPhotoNotCreated), 1);
    EXPECT_NE(list.host.TextOf(kWebPhotoNotCreated).Find("[写真0003]"), -1);
    EXPECT_FALSE(list.host.HasMessage(kWebFilesDone));
    // One failed copy does not stop the run's other files.
    EXPECT_EQ(Read("m/0003m.jpg"), "jpeg") << "the rest is written";
    EXPECT_TRUE(Has("goods.htm"));

    std::filesystem::remove(FileSystem::ToNative(web + "/s/0003s.jpg"));
    std::filesystem::remove(FileSystem::ToNative(web + "/" + CWebWrittenFiles::kFileName));
    // A folder now stands where the run's record goes.
    std::filesystem::create_directory(FileSystem::ToNative(web + "/" + CWebWrittenFiles::kFileName));
    list.host.messages.clear();
    // Yes to any question the run asks, so it goes on until it writes the record.
    list.host.answers = {IDYES};
    EXPECT_FALSE(creator.CreateWebFiles(form, false));
    EXPECT_EQ(list.host.TextOf(kWebFileNotCreated),
              "[" + web + "/" + CWebWrittenFiles::kFileName + "]が作成できません");
    EXPECT_FALSE(list.host.HasMessage(kWebFilesDone));
    // The thumbnail copy was written again where the first folder stood.
    EXPECT_EQ(Read("s/0003s.jpg"), "jpeg");
}

// No to the question whether files no run of the list wrote may be written over stops the run
// before it makes anything: no subfolder, base file, record or page.
TEST_F(WebFileCreator, NoToWritingOverOtherFilesLeavesTheFolderExactlyAsItWas)
{
    list.AddPhoto(list.AddRow({"机"}), 3);
    MakePhotoFiles(3);
    WebCreateForm form = creator.LoadSettings();
    // One page and one photo copy, each a file the user made and no run wrote.
    for (const char* own : {"goods.htm", "s/0003s.jpg"}) {
        SCOPED_TRACE(own);
        // Every case starts from a folder holding only the user's file.
        std::filesystem::remove_all(FileSystem::ToNative(web));
        std::filesystem::create_directories(FileSystem::ToNative(web + "/" + own).parent_path());
        WriteFileBytes(web + "/" + own, "the user's own");
        const FileTree before = ReadFileTree(web);
        list.host.messages.clear();
        list.host.answers = {IDNO};
        // Re-creation meets the user's file, asks whether to write over it, and gets no.
        EXPECT_FALSE(creator.CreateWebFiles(form, true));
        EXPECT_TRUE(list.host.HasMessage(kOverwriteForeignWebFile));
        EXPECT_FALSE(list.host.HasMessage(kWebFilesDone));
        // No path was added, removed or changed.
        EXPECT_EQ(ChangedPaths(before, ReadFileTree(web)), std::vector<std::string>());
    }
}

// The record names the list by the id its output keeps in the list's file, so that the list
// knows its pages after its folder was moved or renamed; a record of a run before lists had an
// id is known while the list is where it was.
TEST_F(WebFileCreator, AMovedListKnowsThePagesItWroteAndAnOldRecordIsKnownWhereTheListWas)
{
    const CString shop = list.temp.Path() + "店";
    const CString outside = list.temp.Path() + "公開";
    // The list is moved by setting both its folder and the path of its list file.
    auto place = [&](const CString& folder) {
        list.doc->Place().SetFolder(folder);
        list.doc->SetPathName(folder + "/goods.zbk", false);
    };
    FileSystem::CreateFolder(shop);
    place(shop);
    list.AddPhoto(list.AddRow({"机"}), 3);
    // The photo folders lie under the list's own folder, so they move with it.
    for (const char* folder : {"/Photo-test/m", "/Photo-test/s"}) {
        std::filesystem::create_directories(FileSystem::ToNative(shop + folder));
    }
    WriteFileBytes(shop + "/Photo-test/m/0003m.jpg", "jpeg");
    WriteFileBytes(shop + "/Photo-test/s/0003s.jpg", "jpeg");
    WebCreateForm form = creator.LoadSettings();
    list.host.answers = {IDYES};
    // The first run writes into the default shop/Web folder, the second into the outside folder.
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    form.folder = outside;
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    const CString id = list.doc->Settings().Web().outputId;
    // Both records now name the list by this 32-character id.
    EXPECT_EQ(id.GetLength(), 32) << "the first run gave the list's output its id";

    // The list's folder is renamed; it is opened from there, its Web folder typed anew.
    const CString moved = list.temp.Path() + "店2024";
    // The whole list folder is renamed, so the old shop path no longer exists.
    std::filesystem::rename(FileSystem::ToNative(shop), FileSystem::ToNative(moved));
    place(moved);
    // Both the outside folder and the Web folder that moved with the list are known by the
    // record's id, so no question about other files comes.
    for (const CString& folder : {outside, moved + "/Web"}) {
        form.folder = folder;
        list.host.messages.clear();
        list.host.answers = {IDYES};
        EXPECT_TRUE(creator.CreateWebFiles(form, true)) << folder.GetString();
        EXPECT_FALSE(list.host.HasMessage(kOverwriteForeignWebFile)) << folder.GetString();
        EXPECT_EQ(list.doc->Settings().Web().outputId, id) << "kept from run to run";
    }

    // A record as runs before the id wrote it names the list by its path alone.
    const CString path = list.doc->GetPathName();
    const CString recordPath = outside + "/" + CWebWrittenFiles::kFileName;
    const std::string current = ReadFileBytes(recordPath);
    // Rebuilds the current record with its list= line naming the given path by its fingerprint as
    // sixteen hex digits, and without its owner= line.
    auto writeOldRecord = [&](const CString& listPath) {
        CString named;
        named.Format("list=%016llx",
                     static_cast<unsigned long long>(CWebWrittenFiles::Fingerprint(listPath.view())));
        std::string record;
        // Each line of the current record is copied over, except the two lines replaced or
        // dropped.
        for (size_t at = 0, end; at < current.size(); at = end + 1) {
            end = current.find('\n', at);
            const std::string line = current.substr(at, end - at);
            if (line.starts_with("list=")) {
                record += named.str() + "\n";
            } else if (!line.starts_with("owner=")) {
                record += line + "\n";
            }
        }
        WriteFileBytes(recordPath, record);
    };
    // The old record names the list's present path, so the list knows it.
    writeOldRecord(path);
    form.folder = outside;
    list.host.messages.clear();
    EXPECT_TRUE(creator.CreateWebFiles(form, true));
    EXPECT_FALSE(list.host.HasMessage(kOverwriteForeignWebFile)) << "the list is where it was";
    // The run still writes the list= line beside the id.
    EXPECT_NE(ReadFileBytes(recordPath).find("\nlist="), std::string::npos)
        << "the path stays in the record, where earlier versions look for it";

    // The same record of a list elsewhere, or of another list's id, is a stranger's.
    writeOldRecord(shop + "/goods.zbk");
    list.host.messages.clear();
    list.host.answers = {IDNO};
    EXPECT_FALSE(creator.CreateWebFiles(form, true));
    EXPECT_TRUE(list.host.HasMessage(kOverwriteForeignWebFile));
    // With another id the record is a stranger's; yes lets the run rewrite it, so it now names
    // that other id.
    list.doc->Settings().SetWebOutputId("00000000000000000000000000000001");
    list.host.messages.clear();
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, true));
    // Neither the id nor the list's new place matches the record just written, so its files are
    // foreign again.
    list.doc->Settings().SetWebOutputId(id);
    place(shop + "-elsewhere");
    list.host.messages.clear();
    list.host.answers = {IDNO};
    EXPECT_FALSE(creator.CreateWebFiles(form, true));
    EXPECT_TRUE(list.host.HasMessage(kOverwriteForeignWebFile));
}

TEST_F(WebFileCreator, TheListsOwnFoldersAreRefusedBeforeAnyFileIsTouched)
{
    int row = list.AddRow({"机"});
    list.AddPhoto(row, 3);
    MakePhotoFiles(3);
    const CString photos = list.Folder() + "/Photo-test";
    // Files of an all-columns name that a run would give up, in the stored folder.
    list.doc->Settings().SetWebFolder(photos);
    WebOutputSettings web = list.doc->Settings().Web();
    web.fullName = "old";
    list.doc->Settings().SetWeb(web);
    // If the run went ahead it would remove old.htm, the given-up page of the old full name.
    WriteFileBytes(photos + "/old.htm", "page");
    WebCreateForm form = creator.LoadSettings();
    form.fullName.Empty();
    CString status;
    creator.SetStatusSink([&](const CString& text) { status = text; });
    // The photo folder with or without a trailing slash, a folder below it, a path that resolves
    // into it by "..", and the list folder itself with or without "/." are each refused.
    for (const CString& folder :
         {photos, photos + "/", photos + "/m", photos + "/m/../s/new", list.Folder(), list.Folder() + "/."}) {
        form.folder = folder;
        list.host.messages.clear();
        EXPECT_FALSE(creator.CreateWebFiles(form, true)) << folder.GetString();
        // The refusal is the only message, shown before any question.
        ASSERT_EQ(list.host.messages.size(), 1u) << folder.GetString();
        EXPECT_EQ(list.host.messages[0].id, kWebFolderInsideList.Number());
        // No status text was ever shown.
        EXPECT_TRUE(status.IsEmpty()) << "the status line still says " << status.GetString();
    }
    // The photos, the given-up page and the missing folders show that no file was made, removed or
    // written.
    EXPECT_TRUE(FileSystem::Exists(list.doc->Photos().GetMiddlePhotoPath(3).Path()));
    EXPECT_TRUE(FileSystem::Exists(list.doc->Photos().GetThumbnailPath(3).Path()));
    EXPECT_TRUE(FileSystem::Exists(photos + "/old.htm"));
    EXPECT_FALSE(FileSystem::Exists(photos + "/index.htm"));
    EXPECT_FALSE(FileSystem::Exists(photos + "/m/new"));
    EXPECT_EQ(list.doc->Settings().Web().webFolder, photos) << "nothing was stored";

    // A folder beside them, or the default one inside the list's folder, is fine.
    form.folder = list.Folder() + "/Photo-testWeb";
    list.host.answers = {IDYES};
    EXPECT_TRUE(creator.CreateWebFiles(form, false));
}

TEST_F(WebFileCreator, AfterARunTheFolderHoldsExactlyThePagesOfThatRun)
{
    int a = list.AddRow({"机A"});
    int b = list.AddRow({"椅子B"});
    int c = list.AddRow({"机C"});
    WebCreateForm form = creator.LoadSettings();
    // One row a page: goods.htm, goods1.htm and goods2.htm for the three rows.
    form.rowsPerPage = "1";
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    CString pageOf[3];
    for (int record : {a, b, c}) {
        pageOf[record].Format("p/%04d.htm", record);
        ASSERT_TRUE(Has(pageOf[record])) << pageOf[record].GetString();
    }
    ASSERT_TRUE(Has("goods2.htm"));
    // Names that only look like list pages: a leading zero, a letter, another extension, or a
    // single-page folder entry no run wrote.
    for (const char* name : {"p/notes.htm", "goods01.htm", "goodsX.htm", "goods7.html"}) {
        WriteFileBytes(web + "/" + name, "the user's");
    }

    // The chair is filtered out: its page and the third list page go, and the pages that stay
    // no longer lead to them.
    form.columns[0].from = "机";
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_FALSE(Has(pageOf[b]));
    EXPECT_FALSE(Has("goods2.htm"));
    for (int record : {a, c}) {
        std::string single = Read(pageOf[record]);
        // Mid(2) drops "p/", since single pages lead to each other by the name alone.
        EXPECT_EQ(single.find(pageOf[b].Mid(2).GetString()), std::string::npos) << single;
        // Each single page now shows a link only to the other of the two list pages: 2 on the desk
        // A's page and 1 on the desk C's.
        EXPECT_NE(single.find(record == a ? "2</A>" : "1</A>"), std::string::npos) << "two pages now";
    }
    EXPECT_EQ(Read("goods1.htm").find("goods2.htm"), std::string::npos);
    for (const char* name :
         {"goods.htm", "goods1.htm", "p/notes.htm", "goods01.htm", "goodsX.htm", "goods7.html"}) {
        EXPECT_TRUE(Has(name)) << name;
    }

    // Fewer rows a page: the pages past the new count go as well.
    form.rowsPerPage = "0";
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_FALSE(Has("goods1.htm"));
}

TEST_F(WebFileCreator, PhotosOfRowsNoLongerPublishedLeaveTheFolderWithTheirPages)
{
    int a = list.AddRow({"机A"});
    int b = list.AddRow({"椅子B"});
    int c = list.AddRow({"机C"});
    list.AddPhoto(a, 3);
    list.AddPhoto(b, 4);
    list.AddPhoto(b, 5);
    // A duplicated row shares its photos.
    list.AddPhoto(c, 5);
    list.AddPhoto(c, 6);
    for (int slot : {3, 4, 5, 6}) {
        MakePhotoFiles(slot);
    }
    WebCreateForm form = creator.LoadSettings();
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    for (const char* name : {"m/0003m.jpg", "s/0004s.jpg", "m/0005m.jpg", "s/0006s.jpg", "p/0001.htm"}) {
        ASSERT_TRUE(Has(name)) << name;
    }
    // Copies a run keeps untouched tell themselves apart from the photos they were copied from.
    for (const char* name : {"m/0003m.jpg", "s/0003s.jpg", "m/0005m.jpg", "s/0005s.jpg", "m/0006m.jpg"}) {
        WriteFileBytes(web + "/" + name, "kept");
    }
    WriteFileBytes(web + "/s/logo.gif", "the user's");

    // The chair is deleted: its page and its own photo go, the photo it shares stays.
    TestRecords::Row(*list.doc, b).inUse = false;
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    CString page;
    page.Format("p/%04d.htm", b);
    EXPECT_FALSE(Has(page));
    EXPECT_FALSE(Has("m/0004m.jpg"));
    EXPECT_FALSE(Has("s/0004s.jpg"));
    for (const char* name : {"m/0003m.jpg", "s/0003s.jpg", "m/0005m.jpg", "s/0005s.jpg", "m/0006m.jpg"}) {
        EXPECT_EQ(Read(name), "kept") << name << " was touched";
    }
    EXPECT_TRUE(Has("s/logo.gif"));

    // Extracted away, a row's photos go as well.
    form.columns[0].from = "机A";
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_EQ(creator.GetRows(), std::vector<int>{a});
    for (const char* name : {"m/0005m.jpg", "s/0005s.jpg", "m/0006m.jpg", "s/0006s.jpg"}) {
        EXPECT_FALSE(Has(name)) << name;
    }
    EXPECT_EQ(Read("m/0003m.jpg"), "kept");
}

TEST_F(WebFileCreator, TheFreeListLeadsToTheSinglePageOfEachRowWhenThereAreAny)
{
    int a = list.AddRow({"机A", "120"});
    int b = list.AddRow({"椅子B", "45"});
    WebCreateForm form = creator.LoadSettings();
    // outputMode 2 makes the free list, and pageView 1 asks for each row's single page.
    form.outputMode = 2;
    form.pageView = 1;
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    std::string page = Read("goods.htm");
    EXPECT_EQ(page.find("<!--$"), std::string::npos) << "every tag was expanded";
    for (int record : {a, b}) {
        CString single;
        single.Format("p/%04d.htm", record);
        EXPECT_TRUE(Has(single));
        // Each row of the free list links to its single page.
        EXPECT_NE(page.find("<A href=" + single.str() + ">"), std::string::npos) << page;
    }
    EXPECT_NE(page.find(CString("<TD>120</TD>").str()), std::string::npos) << "the other columns follow";

    // Without single pages, none are written and the list has no link into p/.
    form.pageView = 0;
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    page = Read("goods.htm");
    EXPECT_FALSE(Has("p/0000.htm"));
    EXPECT_EQ(page.find("p/"), std::string::npos) << "no link to pages that are not made";
    EXPECT_NE(page.find(CString("机A").str()), std::string::npos);
}

TEST_F(WebFileCreator, TheTopPageAndTheFilesFollowTheListsNameAndModeUntilTheTopPageIsEdited)
{
    list.AddRow({"机"});
    WebCreateForm form = creator.LoadSettings();
    // Both the list name and the full name differ from the stored ones, so every page and data
    // file carries them.
    form.listName = "shouhin";
    form.fullName = "allcols";
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    std::string top = Read("index.htm");
    // The top page links to the list page of the new list name.
    EXPECT_NE(top.find(CString("<A href=\"shouhin.htm\">商品の一覧はこちらです。</A>").str()),
              std::string::npos)
        << top;
    EXPECT_NE(top.find(CString("<TITLE>テスト</TITLE>").str()), std::string::npos) << top;
    EXPECT_EQ(top.find("<!--$"), std::string::npos);
    for (const char* name :
         {"shouhin.htm", "shouhin_data.cgi", "allcols.htm", "allcols_data.cgi", "p/0000.htm"}) {
        ASSERT_TRUE(Has(name)) << name;
    }

    // Renamed, the top page leads to the new pages, and no page of the old name is left.
    form.listName = "items";
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    top = Read("index.htm");
    EXPECT_NE(top.find("<A href=\"items.htm\">"), std::string::npos) << top;
    EXPECT_TRUE(Has("items.htm"));
    EXPECT_TRUE(Has("items_data.cgi"));
    EXPECT_FALSE(Has("shouhin.htm"));
    EXPECT_FALSE(Has("shouhin_data.cgi"));
    EXPECT_TRUE(Has("p/0000.htm"));

    // A free list has no all-columns pages or data.
    form.outputMode = 2;
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_FALSE(Has("allcols.htm"));
    EXPECT_FALSE(Has("allcols_data.cgi"));

    // Edited, the top page is the user's.
    WriteFileBytes(web + "/index.htm", "edited");
    form.listName = "goods";
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    EXPECT_EQ(Read("index.htm"), "edited");
}

TEST_F(WebFileCreator, AListOpenedThroughTheUsersOwnLinkToItsFolderWritesItsWebFolder)
{
    const CString mine = list.temp.Path() + "mine";
    // The link gives a second path to the same list folder.
    std::filesystem::create_directory_symlink(FileSystem::ToNative(list.Folder()),
                                              FileSystem::ToNative(mine));
    list.doc->Place().SetFolder(mine);
    list.AddRow({"机"});
    WebCreateForm form = creator.LoadSettings();
    // The default folder is taken from the folder the list was placed by, the link path.
    EXPECT_EQ(form.folder, mine + "/Web");
    list.host.answers = {IDYES};
    ASSERT_TRUE(creator.CreateWebFiles(form, false));
    // The Web folder reached through the link is still the list's own, so no warning about a
    // folder elsewhere is shown.
    EXPECT_FALSE(list.host.HasMessage(kWebToReceivedFolder))
        << "the list's own Web folder is no folder elsewhere";
    EXPECT_TRUE(Has("goods.htm"));
    EXPECT_TRUE(Has("p/0000.htm"));
}

} // namespace
