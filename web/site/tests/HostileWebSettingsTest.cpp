// Web output of lists from elsewhere, whose Web settings and photo folder were written by hand:
// a run and the list's save touch nothing outside the list's folder and the Web folder the run
// writes into.
#include "list/ListFileReader.h"
#include "list/ListFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingWrite.h"
#include "platform/tests/support/OddFiles.h"
#include "shared/WebTestList.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/TestPhotos.h"
#include "web/site/WebFileCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

class HostileWebSettings : public ::testing::Test
{
  protected:
    HostileWebSettings()
    {
        root = list.Folder();
        folder = root + "/lists";
        FileSystem::CreateFolder(folder);
        for (const char* victim : {"/victim", "/lists/victim"}) {
            for (const char* sub : {"", "/s", "/m", "/p", "/org"}) {
                FileSystem::CreateFolder(root + victim + sub);
            }
            for (const char* file : {"/.bashrc", "/.cgi", "/s/0000s.jpg", "/m/0000m.jpg", "/p/0000.htm",
                                     "/org/0000.jpg", "/list.htm", "/goods.htm"}) {
                WriteFileBytes(root + victim + file, "someone else's");
            }
        }
        list.AddPhoto(list.AddRow({"机", "120", "70"}), 0, "正面");
        list.AddRow({"椅子", "45", "80"});
        list.doc->Settings().SetWebFolder("%Default%");
        WebOutputSettings web = list.doc->Settings().Web();
        web.listName = "goods";
        list.doc->Settings().SetWeb(web);
    }

    // Writes the list with its settings changed as a sender might have, and opens it as
    // received: the document the user then works on.
    CZantobyDoc& Receive(const std::function<void(CZantobyDoc&)>& change)
    {
        list.doc->Place().SetFolder(folder);
        list.doc->Settings().SetPhotoFolderName("Photo-A");
        change(*list.doc);
        const CString path = folder + "/A.zbk";
        EXPECT_TRUE(CListFileWriter(*list.doc).Write(path));
        if (received) {
            received->OnCloseDocument();
        }
        received = std::make_unique<CZantobyDoc>(list.host);
        received->Place().SetTempFolder(work.Path());
        EXPECT_TRUE(received->OnOpenDocument(path));
        creator = std::make_unique<CWebFileCreator>(*received);
        creator->SetBaseFolder(ZANTOBY_WEB_BASE);
        return *received;
    }

    // The user presses 作成 on the form as it was loaded (changed as given), saying yes to
    // every question.
    bool Create(const std::function<void(WebCreateForm&)>& change = {})
    {
        form = creator->LoadSettings();
        if (change) {
            change(form);
        }
        list.host.messages.clear();
        list.host.texts.clear();
        list.host.answers.assign(40, IDYES);
        return creator->CreateWebFiles(form, false);
    }

    // The numbers of the boxes shown, for a failure's report.
    std::string Messages() const
    {
        std::string ids;
        for (const auto& message : list.host.messages) {
            ids += std::to_string(message.id) + " ";
        }
        return ids;
    }

    TempFolder work;
    WebTestList list;
    CString root;
    CString folder;
    std::unique_ptr<CZantobyDoc> received;
    std::unique_ptr<CWebFileCreator> creator;
    WebCreateForm form;
};

TEST_F(HostileWebSettings, GivingUpAnAllColumnsNameFromTheFileRemovesNothingOutside)
{
    FileSystem::CreateFolder(folder + "/Web"); // made by an earlier run
    const FileTree before = ReadFileTree(root + "/lists/victim");
    Receive([](CZantobyDoc& doc) {
        WebOutputSettings web = doc.Settings().Web();
        web.fullName = "../victim/";
        web.extList = "bashrc";
        doc.Settings().SetWeb(web);
    });
    ASSERT_TRUE(Create([](WebCreateForm& f) { f.fullName = "all"; }));
    EXPECT_TRUE(ChangedPaths(before, ReadFileTree(root + "/lists/victim")).empty());
    EXPECT_TRUE(FileSystem::Exists(folder + "/Web/all.bashrc"));
}

TEST_F(HostileWebSettings, TheOldAllColumnsPagesGoOnlyFromTheRunsOwnFolder)
{
    // The sender's Web folder, which happens to be a folder of this user too.
    FileSystem::CreateFolder(root + "/elsewhere");
    for (const char* page : {"/goods.htm", "/goods.cgi"}) {
        WriteFileBytes(root + "/elsewhere" + page, "the user's own");
    }
    Receive([&](CZantobyDoc& doc) {
        doc.Settings().SetWebFolder(root + "/elsewhere");
        WebOutputSettings web = doc.Settings().Web();
        web.fullName = "goods";
        web.listName = "items";
        doc.Settings().SetWeb(web);
    });
    EXPECT_TRUE(Create([&](WebCreateForm& f) {
        f.folder = folder + "/Web";
        f.fullName = "all";
    })) << Messages();
    EXPECT_TRUE(FileSystem::Exists(root + "/elsewhere/goods.htm")) << "the user chose another folder";
    EXPECT_TRUE(FileSystem::Exists(root + "/elsewhere/goods.cgi"));

    Receive([&](CZantobyDoc& doc) {
        doc.Settings().SetWebFolder(folder + "/Web");
        WebOutputSettings web = doc.Settings().Web();
        web.fullName = "old";
        doc.Settings().SetWeb(web);
    });
    WriteFileBytes(folder + "/Web/old.htm", "a page the sender's run wrote");
    EXPECT_TRUE(Create([](WebCreateForm& f) { f.fullName = "every"; })) << Messages();
    EXPECT_TRUE(FileSystem::Exists(folder + "/Web/old.htm")) << "no run of this user's wrote it";
    EXPECT_TRUE(Create([](WebCreateForm& f) { f.fullName = "again"; })) << Messages();
    EXPECT_FALSE(FileSystem::Exists(folder + "/Web/every.htm")) << "in the run's folder its own pages go";
}

TEST_F(HostileWebSettings, AWebFolderThatIsNoWholePathIsRefusedAndNamed)
{
    for (const char* setting : {"C:\\Web", "Web", "../victim", "/lists/../victim", "//"}) {
        SCOPED_TRACE(setting);
        Receive([&](CZantobyDoc& doc) { doc.Settings().SetWebFolder(setting); });
        const FileTree before = ReadFileTree(root);
        EXPECT_FALSE(Create());
        EXPECT_NE(list.host.TextOf(kWebFolderNotAbsolute).Find(setting), -1);
        if (setting[0] != '/') {
            EXPECT_FALSE(FileSystem::Exists(setting)) << "nothing made where the program was started";
        }
        EXPECT_TRUE(ChangedPaths(before, ReadFileTree(root)).empty());
    }
}

// No one names a folder with a line break; a list may, to have it kept among the folders the
// user chose, where a line break would plant a folder of its own. Refused as a folder named
// wrongly, such a folder is never offered to the user and never kept.
TEST_F(HostileWebSettings, AWebFolderWithAControlCharacterIsRefusedAndNeverChosen)
{
    Receive([](CZantobyDoc&) {});
    for (const CString& setting :
         {root + "/victim\nWeb1=" + root, root + "/x\r\n[ChosenFolders]", root + "/x\ty"}) {
        received->Settings().SetWebFolder(setting);
        const FileTree before = ReadFileTree(root);
        EXPECT_FALSE(Create());
        EXPECT_TRUE(list.host.HasMessage(kWebFolderNotAbsolute)) << Messages();
        EXPECT_FALSE(list.host.HasMessage(kWebToReceivedFolder));
        EXPECT_TRUE(ChangedPaths(before, ReadFileTree(root)).empty());
        // Typed into the form as well.
        EXPECT_FALSE(Create([&](WebCreateForm& f) { f.folder = setting + "2"; }));
        EXPECT_TRUE(list.host.HasMessage(kWebFolderNotAbsolute));
    }
    EXPECT_TRUE(list.host.chosenFolders.empty());
}

// The Web folder of a received list, where the sender's archive left links.
class ReceivedWebLinks : public HostileWebSettings
{
  protected:
    void Link(const CString& target, const CString& link)
    {
        std::filesystem::create_symlink(FileSystem::ToNative(target), FileSystem::ToNative(link));
    }

    int CountOf(NumberedMessage message) const { return list.host.CountOf(message); }

    // Whether any file in the list's Web folder holds what the victims' files hold.
    bool CopiedIn() const
    {
        for (const auto& [path, bytes] : ReadFileTree(folder + "/Web")) {
            if (bytes.find("someone else's") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ReceivedWebLinks, AWebFolderBesideTheListThatIsALinkIsNotWrittenInto)
{
    Link(root + "/victim", folder + "/Web");
    Receive([](CZantobyDoc&) {});
    const FileTree before = ReadFileTree(root + "/victim");
    EXPECT_FALSE(Create());
    EXPECT_EQ(CountOf(kWebFolderThroughLink), 1) << Messages();
    EXPECT_EQ(list.host.messages.size(), 1u) << "the only message names the link: " << Messages();
    EXPECT_NE(list.host.TextOf(kWebFolderThroughLink).Find(folder + "/Web"), -1);
    EXPECT_TRUE(ChangedPaths(before, ReadFileTree(root + "/victim")).empty());
}

TEST_F(ReceivedWebLinks, ASubfolderOfTheWebFolderThatIsALinkStopsTheRun)
{
    FileSystem::CreateFolder(folder + "/Web");
    Link(root + "/victim/p", folder + "/Web/p");
    Receive([](CZantobyDoc&) {});
    const FileTree before = ReadFileTree(root + "/victim");
    EXPECT_FALSE(Create());
    EXPECT_EQ(CountOf(kWebFolderThroughLink), 1) << Messages();
    EXPECT_FALSE(list.host.HasMessage(kWebFilesDone));
    EXPECT_TRUE(ChangedPaths(before, ReadFileTree(root + "/victim")).empty());
}

TEST_F(ReceivedWebLinks, LinksAtThePagesPlacesAreNotWrittenThroughAndTheRestIsWritten)
{
    for (const char* sub : {"", "/p", "/m", "/s"}) {
        FileSystem::CreateFolder(folder + "/Web" + sub);
    }
    Link(root + "/victim/goods.htm", folder + "/Web/goods.htm");
    Link(root + "/victim/.cgi", folder + "/Web/goods_data.cgi");
    Link(root + "/victim/p/0000.htm", folder + "/Web/p/0000.htm");
    Link(root + "/victim/missing.htm", folder + "/Web/p/0001.htm");
    Receive([](CZantobyDoc&) {});
    const FileTree before = ReadFileTree(root + "/victim");
    EXPECT_FALSE(Create()) << "the run is not complete";
    EXPECT_EQ(CountOf(kLinkDuringWebFiles), 1) << "named once, not once a file: " << Messages();
    EXPECT_FALSE(list.host.HasMessage(kWebFilesDone));
    EXPECT_FALSE(list.host.HasMessage(kContinueAfterWebWriteFailure)) << "no question for a link";
    EXPECT_TRUE(ChangedPaths(before, ReadFileTree(root + "/victim")).empty());
    EXPECT_FALSE(FileSystem::Exists(root + "/victim/missing.htm"));
    EXPECT_TRUE(FileSystem::Exists(folder + "/Web/index.htm")) << "what may be written is";
    EXPECT_FALSE(CopiedIn());
}

TEST_F(ReceivedWebLinks, APictureOrABaseFileThatIsALinkIsNotCopiedIntoThePages)
{
    // The standard picture of the published photo leads to a private file.
    FileSystem::CreateFolder(folder + "/Photo-A");
    FileSystem::CreateFolder(folder + "/Photo-A/m");
    FileSystem::CreateFolder(folder + "/Photo-A/s");
    Link(root + "/victim/.bashrc", folder + "/Photo-A/m/0000m.jpg");
    WriteFileBytes(folder + "/Photo-A/s/0000s.jpg", "thumbnail");
    Receive([](CZantobyDoc&) {});
    EXPECT_FALSE(Create());
    EXPECT_EQ(CountOf(kLinkDuringWebFiles), 1) << Messages();
    EXPECT_FALSE(list.host.HasMessage(kWebPhotoNotCreated)) << "a link is no failed photo";
    EXPECT_EQ(ReadFileBytes(folder + "/Web/s/0000s.jpg"), "thumbnail");
    EXPECT_FALSE(FileSystem::Exists(folder + "/Web/m/0000m.jpg"));
    EXPECT_FALSE(CopiedIn());

    // A base file in the Web folder that leads to a private file is not read as a template.
    std::filesystem::remove(FileSystem::ToNative(folder + "/Web/list.htm"));
    Link(root + "/victim/list.htm", folder + "/Web/list.htm");
    EXPECT_FALSE(Create());
    EXPECT_TRUE(list.host.HasMessage(kCannotOpenBaseFile)) << Messages();
    EXPECT_FALSE(CopiedIn());
}

TEST_F(ReceivedWebLinks, AFolderTheListNamesElsewhereIsUsedOnlyWhenTheUserSaysSo)
{
    // Any existing folder of the user's, with numbered files that no run wrote.
    const FileTree before = ReadFileTree(root + "/victim");
    Receive([&](CZantobyDoc& doc) { doc.Settings().SetWebFolder(root + "/victim"); });
    form = creator->LoadSettings();
    list.host.messages.clear();
    list.host.answers = {IDNO};
    EXPECT_FALSE(creator->CreateWebFiles(form, true));
    EXPECT_EQ(list.host.messages.size(), 1u);
    EXPECT_NE(list.host.TextOf(kWebToReceivedFolder).Find(root + "/victim"), -1)
        << "the question names the folder";
    EXPECT_TRUE(ChangedPaths(before, ReadFileTree(root + "/victim")).empty());

    // Confirmed, the run still asks before it writes over a file no run of this list wrote.
    list.host.answers = {IDYES, IDNO};
    EXPECT_FALSE(creator->CreateWebFiles(form, true));
    EXPECT_NE(list.host.TextOf(kOverwriteForeignWebFile).Find(root + "/victim/goods.htm"), -1)
        << list.host.TextOf(kOverwriteForeignWebFile).GetString();
    for (const char* kept :
         {"/goods.htm", "/p/0000.htm", "/m/0000m.jpg", "/s/0000s.jpg", "/.bashrc", "/list.htm"}) {
        EXPECT_EQ(ReadFileBytes(root + "/victim" + kept), "someone else's") << kept;
    }

    // The confirmation is remembered for the user, and the files are written once allowed; the
    // folder's own base file is the template.
    const std::string base = CString("<!--$TABLE--> someone else's").str();
    WriteFileBytes(root + "/victim/list.htm", base);
    list.host.messages.clear();
    list.host.answers = {IDYES};
    EXPECT_TRUE(creator->CreateWebFiles(form, true)) << Messages();
    EXPECT_FALSE(list.host.HasMessage(kWebToReceivedFolder));
    EXPECT_TRUE(list.host.HasMessage(kOverwriteForeignWebFile));
    EXPECT_NE(ReadFileBytes(root + "/victim/goods.htm"), "someone else's");
    EXPECT_EQ(ReadFileBytes(root + "/victim/.bashrc"), "someone else's");
    EXPECT_EQ(ReadFileBytes(root + "/victim/list.htm"), base) << "a base file is never replaced";
    list.host.messages.clear();
    EXPECT_TRUE(creator->CreateWebFiles(form, false));
    EXPECT_EQ(list.host.messages.size(), 1u) << "its own files now: " << Messages();
}

TEST_F(ReceivedWebLinks, AFolderTheUserTypesIsTheirsAndIsNotAskedAbout)
{
    Receive([&](CZantobyDoc& doc) { doc.Settings().SetWebFolder(root + "/victim"); });
    const CString typed = root + "/mine";
    EXPECT_TRUE(Create([&](WebCreateForm& f) { f.folder = typed; })) << Messages();
    EXPECT_FALSE(list.host.HasMessage(kWebToReceivedFolder));
    EXPECT_TRUE(list.host.IsChosenFolder(IListHost::FolderUse::Web, typed));
    EXPECT_TRUE(FileSystem::Exists(typed + "/goods.htm"));
}

// A question or refusal about the folder waits for the user while nothing is being made: the
// dialog's status line names no step then, and names the steps again once the run goes on.
TEST_F(ReceivedWebLinks, TheStatusLineNamesNoStepWhileABoxWaits)
{
    CString status;
    std::vector<CString> steps;
    std::map<int, CString> statusAtBox;
    auto follow = [&] {
        creator->SetStatusSink([&](const CString& text) {
            status = text;
            steps.push_back(text);
        });
        list.host.onMessage = [&](int id) { statusAtBox.emplace(id, status); };
    };

    // A folder the list brought, confirmed (21205), then files there that no run wrote (21206).
    Receive([&](CZantobyDoc& doc) { doc.Settings().SetWebFolder(root + "/victim"); });
    follow();
    form = creator->LoadSettings();
    list.host.answers = {IDYES, IDNO};
    EXPECT_FALSE(creator->CreateWebFiles(form, true));
    ASSERT_EQ(statusAtBox.count(kWebToReceivedFolder.Number()), 1u) << Messages();
    ASSERT_EQ(statusAtBox.count(kOverwriteForeignWebFile.Number()), 1u) << Messages();
    EXPECT_TRUE(statusAtBox[kWebToReceivedFolder.Number()].IsEmpty())
        << "while 21205 is asked, the status line says "
        << statusAtBox[kWebToReceivedFolder.Number()].GetString();
    EXPECT_TRUE(statusAtBox[kOverwriteForeignWebFile.Number()].IsEmpty())
        << "while 21206 is asked, the status line says "
        << statusAtBox[kOverwriteForeignWebFile.Number()].GetString();
    EXPECT_NE(std::find(steps.begin(), steps.end(), CString("一覧を検索しています")), steps.end())
        << "the run named its steps again after the answer to 21205";

    // A folder that is missing (21201).
    Receive([](CZantobyDoc& doc) { doc.Settings().SetWebFolder("%Default%"); });
    follow();
    statusAtBox.clear();
    EXPECT_TRUE(Create([&](WebCreateForm& f) { f.folder = root + "/new/web"; })) << Messages();
    ASSERT_EQ(statusAtBox.count(kCreateMissingWebFolder.Number()), 1u) << Messages();
    EXPECT_TRUE(statusAtBox[kCreateMissingWebFolder.Number()].IsEmpty())
        << "while 21201 is asked, the status line says "
        << statusAtBox[kCreateMissingWebFolder.Number()].GetString();

    // The Web folder beside the list is a link (31217).
    Link(root + "/victim", folder + "/Web");
    Receive([](CZantobyDoc& doc) { doc.Settings().SetWebFolder("%Default%"); });
    follow();
    statusAtBox.clear();
    EXPECT_FALSE(Create());
    ASSERT_EQ(statusAtBox.count(kWebFolderThroughLink.Number()), 1u) << Messages();
    EXPECT_TRUE(statusAtBox[kWebFolderThroughLink.Number()].IsEmpty())
        << "while 31217 is shown, the status line says "
        << statusAtBox[kWebFolderThroughLink.Number()].GetString();
}

// Random settings of the kinds a list file can hold: a run and a save change only the list's
// own files, its photo folder and the Web folder of the run.
TEST_F(HostileWebSettings, RandomSettingsTouchOnlyTheListAndTheRunsFolder)
{
    const std::vector<std::string> folders = {"%Default%",
                                              "",
                                              ".",
                                              "..",
                                              "../victim",
                                              "victim/..",
                                              "/",
                                              "C:\\Web",
                                              (root + "/elsewhere").str(),
                                              (root + "/../x").str(),
                                              "Web",
                                              "a/b",
                                              "表\\",
                                              (folder + "/Web").str()};
    const std::vector<std::string> names = {
        "goods",     "",     ".",      "..",  "../victim/", "../../victim",
        "victim/..", "a/b",  "/tmp/x", "x.y", "表",         "bashrc",
        "list",      "page", "goods1", "htm", "cgi",        std::string(300, 'n')};
    const std::vector<std::string> photoFolders = {
        "Photo-A", "", "..", ".", "../victim", "victim/../..", (root + "/victim").str(), "a/b", "写真表"};
    std::mt19937 random(20261211);
    auto pick = [&](const std::vector<std::string>& from) {
        return CString(from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)]);
    };
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        const FileTree before = ReadFileTree(root);
        CString photoFolder;
        CZantobyDoc& doc = Receive([&](CZantobyDoc& sent) {
            sent.Settings().SetWebFolder(pick(folders));
            WebOutputSettings web = sent.Settings().Web();
            web.listName = pick(names);
            web.fullName = pick(names);
            web.extList = pick(names);
            web.extPage = pick(names);
            web.extCgi = pick(names);
            sent.Settings().SetWeb(web);
            sent.Settings().SetBackup(pick(folders), sent.Settings().BackupOn());
            photoFolder = pick(photoFolders);
            sent.Settings().SetPhotoFolderName(photoFolder);
        });
        const CString newName = random() % 2 == 0 ? pick(names) : CString();
        const bool created = Create([&](WebCreateForm& f) {
            if (!newName.IsEmpty()) {
                f.fullName = newName;
            }
        });
        doc.SetModifiedFlag(true);
        EXPECT_TRUE(doc.DoSave());
        doc.OnCloseDocument();

        std::vector<std::string> allowed = {"lists/Photo-A",
                                            "lists/" + doc.Settings().PhotoFolderName().str()};
        if (created || FileSystem::IsSameOrInside(form.folder, root)) {
            const std::string inside = form.folder.Mid(root.GetLength() + 1).str();
            // The run's folder, when it is one the user could choose: never the victims'.
            EXPECT_EQ(inside.find("victim"), std::string::npos) << form.folder.GetString();
            allowed.push_back(inside);
        }
        std::vector<std::string> changed = ChangedPaths(before, ReadFileTree(root), allowed);
        std::erase(changed, "~lists/A.zbk");
        std::erase(changed, "+lists/A.zbk");
        EXPECT_TRUE(changed.empty()) << "web folder " << doc.Settings().Web().webFolder.GetString()
                                     << ", photo folder " << photoFolder.GetString() << ": "
                                     << ::testing::PrintToString(changed);
        received.reset();
    }
}

// The Web folder and photo folder of a received list, where a file's place holds what is no
// plain file, or where the user keeps copies of the pages beside them.
class ReceivedWebOddFiles : public ReceivedWebLinks
{
  protected:
    ReceivedWebOddFiles()
    {
        for (const char* sub :
             {"/Web", "/Web/p", "/Web/m", "/Web/s", "/Photo-A", "/Photo-A/m", "/Photo-A/s"}) {
            FileSystem::CreateFolder(folder + sub);
        }
        TestPhotos::WriteJpeg(folder + "/Photo-A/m/0000m.jpg", 16, 8);
        TestPhotos::WriteJpeg(folder + "/Photo-A/s/0000s.jpg", 8, 4);
    }

    std::filesystem::path Native(const CString& relative) const
    {
        return FileSystem::ToNative(folder + "/" + relative);
    }
};

TEST_F(ReceivedWebOddFiles, APipeOrADeviceInAFilesPlaceHoldsUpNoRunAndIsNamedOnce)
{
    // The run's record, a base file it reads, a page it writes, the picture it copies and the
    // single pages' base file.
    for (const CString place :
         {"Web/.zantoby-web", "Web/list.htm", "Web/goods.htm", "Photo-A/m/0000m.jpg", "Web/p/page.htm"}) {
        for (const bool pipe : {true, false}) {
            SCOPED_TRACE(std::string(place.GetString()) + (pipe ? " pipe" : " device"));
            const std::filesystem::path native = Native(place);
            const std::string before = ReadFileBytes(folder + "/" + place);
            std::filesystem::remove(native);
            if (!(pipe ? OddFiles::MakePipe(native) : OddFiles::MakeDevice(native))) {
                continue; // no devices where the test may not make them
            }
            Receive([](CZantobyDoc& doc) {
                WebOutputSettings web = doc.Settings().Web();
                web.pageView = 1;
                doc.Settings().SetWeb(web);
            });
            // The copy of the picture is to be made anew.
            std::filesystem::remove(Native("Web/m/0000m.jpg"));
            const CPipeWatchdog watchdog({native});
            EXPECT_FALSE(Create()) << "the run is not complete";
            EXPECT_FALSE(watchdog.Fired()) << "the run waited on the pipe";
            EXPECT_EQ(CountOf(kNotPlainFileMet), 1) << Messages();
            EXPECT_NE(list.host.TextOf(kNotPlainFileMet).Find(folder + "/" + place), -1)
                << list.host.TextOf(kNotPlainFileMet).GetString();
            EXPECT_FALSE(list.host.HasMessage(kWebFilesDone));
            EXPECT_TRUE(pipe ? std::filesystem::is_fifo(native) : std::filesystem::is_character_file(native))
                << "left as it was";
            EXPECT_TRUE(FileSystem::Exists(folder + "/Web/index.htm")) << "what may be written is";
            std::filesystem::remove(native);
            if (!before.empty()) {
                WriteFileBytes(folder + "/" + place, before);
            }
        }
    }
}

TEST_F(ReceivedWebOddFiles, TheUsersCopiesBesideThePagesAndPhotoCopiesSurviveEveryRun)
{
    Receive([](CZantobyDoc& doc) {
        WebOutputSettings web = doc.Settings().Web();
        web.pageView = 1;
        doc.Settings().SetWeb(web);
    });
    ASSERT_TRUE(Create()) << Messages();
    std::vector<CString> mine;
    for (const CString target : {"Web/goods.htm", "Web/index.htm", "Web/goods_data.cgi", "Web/.zantoby-web",
                                 "Web/p/0000.htm", "Web/m/0000m.jpg", "Web/s/0000s.jpg", "Web/list.htm"}) {
        ASSERT_TRUE(FileSystem::Exists(folder + "/" + target)) << target.GetString();
        for (const char* ending : {".backup", ".before", ".AbC123"}) {
            mine.push_back(target + ending);
            WriteFileBytes(folder + "/" + target + ending, "the user's");
        }
    }
    // What a killed run left beside a page of its record is the run's own, and goes.
    const CString leftover = "Web/p/" + CString(CReplacingWrite::NewFileName("0000.htm", "Ab12Cd").c_str());
    WriteFileBytes(folder + "/" + leftover, "half");
    for (const bool recreate : {false, true}) {
        form = creator->LoadSettings();
        list.host.messages.clear();
        list.host.answers.assign(40, IDYES);
        EXPECT_TRUE(creator->CreateWebFiles(form, recreate)) << Messages();
        for (const CString& name : mine) {
            EXPECT_EQ(ReadFileBytes(folder + "/" + name), "the user's") << name.GetString();
        }
    }
    EXPECT_FALSE(FileSystem::Exists(folder + "/" + leftover));
}

} // namespace
