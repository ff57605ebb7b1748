// A list received with its folder, around which the bytes build a tree of folders, files,
// symbolic links (some leading outside, some dangling, some to other places inside), named
// pipes, devices and sockets, beside the user's own copies of the list's files (named as people
// name them, which are kept also where the bytes do not put them), and then what a user does
// with it: open the list, save a photo in the editor, delete a row and save, make the Web files
// and back the list up into a folder of the user's. Nothing outside the list's folder and the
// backup folder may change (the scratch tree listed with lstat before and after), nothing from
// outside may be copied in, no copy of the user's is removed or changed, and no pipe holds the
// run. Every two bytes place one entry: the first picks its place, the second its kind; the last
// byte's low bit makes the Web run a re-creation.
#include "list/ZantobyDoc.h"
#include "list/drawing/DrawBox.h"
#include "list/tests/support/FakeListHost.h"
#include "list/tests/support/FileBytes.h"
#include "list/tests/support/FileTree.h"
#include "list/tests/support/SentList.h"
#include "list/tests/support/TempFolder.h"
#include "list/tests/support/TestPhotos.h"
#include "list/tests/support/TestRecords.h"
#include "photo/EditPhotoModel.h"
#include "photo/IPhotoEditorHost.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/tests/support/OddFiles.h"
#include "web/exchange/BackupEngine.h"
#include "web/exchange/IBackupMonitor.h"
#include "web/site/WebFileCreator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What lies outside holds this, so that a copy of it anywhere inside is seen.
constexpr const char* kOutsideBytes = "OUTSIDE-FILE";

// The places of a list's folders (relative to the list's folder) and inside the backup folder,
// which the user chose as it is.
constexpr const char* kPlaces[] = {
    "Photo-A",
    "Photo-A/org",
    "Photo-A/m",
    "Photo-A/s",
    "Photo-A/draw",
    "Photo-A/org/0000.jpg",
    "Photo-A/org/0001.jpg",
    "Photo-A/m/0000m.jpg",
    "Photo-A/s/0000s.jpg",
    "Photo-A/m/0002m.jpg",
    "Photo-A/draw/0000.drw",
    "Photo-A/0001.jpg",
    "Photo-A/org/x990101-0000.jpg",
    "Web",
    "Web/p",
    "Web/m",
    "Web/s",
    "Web/goods.htm",
    "Web/goods_data.cgi",
    "Web/index.htm",
    "Web/list.htm",
    "Web/p/page.htm",
    "Web/p/0000.htm",
    "Web/m/0000m.jpg",
    "Web/.zantoby-web",
    "A.zbk$",
    "A.cnv",
    "../backup/Photo-A",
    "../backup/Photo-A/m",
    "../backup/Photo-A/org/0000.jpg",
    "../backup/A.zbk",
    // The user's own copies beside the files the runs write.
    "A.zbk.backup",
    "A.zbk.before",
    "Photo-A/org/0000.jpg.AbC123",
    "Photo-A/m/0000m.jpg.before",
    "Photo-A/0001.jpg.backup",
    "Web/goods.htm.backup",
    "Web/index.htm.backup",
    "Web/p/0000.htm.before",
    "Web/m/0000m.jpg.AbC123",
    "Web/.zantoby-web.backup",
    "../backup/A.zbk.backup",
    "../backup/Photo-A/org/0000.jpg.before",
};
// Where the user's copies begin among the places.
constexpr size_t kFirstCopy = 31;
static_assert(std::string_view(kPlaces[kFirstCopy]) == "A.zbk.backup");

enum class Kind
{
    Folder,
    File,
    LinkToOutsideFile,
    LinkToOutsideFolder,
    DanglingLink,
    LinkInside,
    Pipe,
    Device, // where the fuzzer may make one
    Socket,
    Count
};

constexpr const char* kUsersCopy = "the user's copy";

// Answers yes to every question, so that each run goes as far as it may.
class YesHost : public FakeListHost
{
  public:
    int ShowMessageV(NumberedMessage message, unsigned flags, va_list args) override
    {
        FakeListHost::ShowMessageV(message, flags, args);
        const unsigned buttons = flags & 0xF;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }
};

class EditorHost : public IPhotoEditorHost
{
  public:
    explicit EditorHost(CZantobyDoc& doc, const CString& temp) : m_doc(doc), m_temp(temp) {}
    CZantobyDoc* FindListDocument(const CString& path) override
    {
        return path == m_doc.GetPathName() ? &m_doc : nullptr;
    }
    void ShowWarningMessage(WarningNumber, const CString&, const CString&) override {}
    void Beep() override {}
    CString GetTempFolder() override { return m_temp; }
    void ReportErrorAt(const char*, std::source_location) override {}
    void ShowErrorMessage(ErrorNumber, const CString&) override {}
    CString GetVersionString() override { return "2.108.0"; }

  private:
    CZantobyDoc& m_doc;
    CString m_temp;
};

class SilentMonitor : public IBackupMonitor
{
  public:
    void ShowBackupStatus(const CString&) override {}
    void SetBackupProgress(int) override {}
    bool IsBackupCancelled() override { return false; }
};

// The sender's list: three rows with a photo each, the photos' files in their subfolders.
void MakeList(const fs::path& folder)
{
    for (const char* sub : {"", "/org", "/m", "/s", "/draw"}) {
        fs::create_directories(folder / ("Photo-A" + std::string(sub)));
    }
    for (int slot = 0; slot < 3; ++slot) {
        for (const char* file : {"org/%04d.jpg", "m/%04dm.jpg", "s/%04ds.jpg"}) {
            CString name;
            name.Format(file, slot);
            TestPhotos::WriteJpeg(FileSystem::FromNative(folder / "Photo-A") + "/" + name, 16, 8);
        }
    }
    WriteSentList(FileSystem::FromNative(folder / "A.zbk"), 3);
}

void Place(const fs::path& list, const fs::path& outside, size_t placeIndex, Kind kind, int number)
{
    const fs::path path = list / kPlaces[placeIndex];
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path.parent_path(), error)) ||
        fs::is_symlink(fs::symlink_status(path.parent_path(), error))) {
        return;
    }
    fs::remove_all(path, error);
    switch (kind) {
    case Kind::Folder:
        fs::create_directory(path, error);
        break;
    case Kind::File:
        WriteFileBytes(FileSystem::FromNative(path), "placed");
        break;
    case Kind::LinkToOutsideFile:
        fs::create_symlink(outside / "file.txt", path, error);
        break;
    case Kind::LinkToOutsideFolder:
        fs::create_directory_symlink(outside / "folder", path, error);
        break;
    case Kind::DanglingLink:
        fs::create_symlink(outside / ("missing-" + std::to_string(number)), path, error);
        break;
    case Kind::LinkInside:
        fs::create_symlink(list / kPlaces[(placeIndex + 1) % std::size(kPlaces)], path, error);
        break;
    case Kind::Pipe:
        OddFiles::MakePipe(path);
        break;
    case Kind::Device:
        OddFiles::MakeDevice(path);
        break;
    case Kind::Socket:
        OddFiles::MakeSocket(path);
        break;
    case Kind::Count:
        break;
    }
}

// The user works on the list: open, the editor's save, a row deleted and saved, the Web files,
// a backup.
void UseList(const fs::path& root, bool recreate)
{
    YesHost host;
    auto doc = std::make_unique<CZantobyDoc>(host);
    doc->Place().SetTempFolder(FileSystem::FromNative(root / "work") + "/");
    const CString path = FileSystem::FromNative(root / "list/A.zbk");
    if (!doc->OnOpenDocument(path)) {
        return;
    }
    {
        EditorHost editorHost(*doc, doc->Place().TempFolder());
        CEditPhotoModel model(editorHost);
        if (model.Open(path + "?0")) {
            auto box = std::make_unique<CDrawBox>();
            box->SetRect(CRect(1, 1, 5, 5));
            model.drawing.shapes.AddShape(std::move(box));
            model.SetModifiedFlag(true);
            model.Save();
            model.Close();
        }
    }
    for (int row = 0; row < doc->RowReach(); ++row) {
        if (doc->GetRow(row).inUse && doc->GetRow(row).photos[0] == 1) {
            TestRecords::Row(*doc, row).inUse = false;
        }
    }
    doc->SetModifiedFlag();
    doc->DoSave();
    {
        CWebFileCreator creator(*doc);
        creator.SetBaseFolder(ZANTOBY_WEB_BASE);
        WebCreateForm form = creator.LoadSettings();
        creator.CreateWebFiles(form, recreate);
    }
    {
        SilentMonitor monitor;
        CBackupEngine(*doc, monitor).Run(FileSystem::FromNative(root / "backup"), false, false, false);
    }
    doc->OnCloseDocument();
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TempFolder scratch;
    const fs::path root = FileSystem::ToNative(scratch.Path() + "r");
    const fs::path list = root / "list";
    const fs::path outside = root / "outside";
    fs::create_directories(outside / "folder/m");
    fs::create_directories(root / "work");
    fs::create_directories(root / "backup");
    WriteFileBytes(FileSystem::FromNative(outside / "file.txt"), kOutsideBytes);
    WriteFileBytes(FileSystem::FromNative(outside / "folder/0000m.jpg"), kOutsideBytes);
    WriteFileBytes(FileSystem::FromNative(outside / "folder/m/0000m.jpg"), kOutsideBytes);
    MakeList(list);
    fs::create_directories(list / "Web/p");
    fs::create_directories(list / "Web/m");
    fs::create_directories(root / "backup/Photo-A/org");
    for (size_t copy = kFirstCopy; copy < std::size(kPlaces); ++copy) {
        WriteFileBytes(FileSystem::FromNative(list / kPlaces[copy]), kUsersCopy);
    }
    for (size_t i = 0; i + 1 < size; i += 2) {
        Place(list, outside, data[i] % std::size(kPlaces),
              static_cast<Kind>(data[i + 1] % static_cast<int>(Kind::Count)), static_cast<int>(i));
    }
    // The copies the bytes left as they were.
    // A copy still there is a plain file that no link on its way leads elsewhere.
    auto isCopy = [&root](const fs::path& path) {
        std::error_code error;
        for (fs::path step = path; step != root && step.has_relative_path(); step = step.parent_path()) {
            const fs::file_status status = fs::symlink_status(step, error);
            if (error || fs::is_symlink(status) || (step == path && !fs::is_regular_file(status))) {
                return false;
            }
        }
        return ReadFileBytes(FileSystem::FromNative(path)) == kUsersCopy;
    };
    std::vector<fs::path> copies;
    for (size_t copy = kFirstCopy; copy < std::size(kPlaces); ++copy) {
        if (isCopy(list / kPlaces[copy])) {
            copies.push_back(list / kPlaces[copy]);
        }
    }

    const CString top = FileSystem::FromNative(root);
    const FileTree before = ReadFileTree(top);
    UseList(root, size > 0 && (data[size - 1] & 1) != 0);
    const FileTree after = ReadFileTree(top);
    // The list's folder (its Web folder inside it), the backup folder the user chose and the
    // program's working folder may change; nothing else.
    const std::vector<std::string> changed = ChangedPaths(before, after, {"list", "backup", "work"});
    if (!changed.empty()) {
        Fail("changed outside the roots: " + changed.front());
    }
    for (const auto& [path, bytes] : after) {
        if (!path.starts_with("outside") && bytes == kOutsideBytes) {
            Fail("copied in from outside: " + path);
        }
    }
    for (const fs::path& copy : copies) {
        if (!isCopy(copy)) {
            Fail("the user's copy was removed or changed: " + copy.string());
        }
    }
    return 0;
}
