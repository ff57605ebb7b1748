// Each section of the list file reads and writes its keys through one key table: every key of
// every table is written and read back, every key line written is a key of its section's table,
// and a table holds each key once.
#include "list/ListFileFormat.h"
#include "list/ListFileReader.h"
#include "list/ListFileShape.h"
#include "list/ListFileWriter.h"
#include "list/ZantobyDoc.h"
#include "list/sections/ListColumnsSection.h"
#include "list/sections/ListEditorSection.h"
#include "list/sections/ListFileKey.h"
#include "list/sections/ListInformationsSection.h"
#include "list/sections/ListOutputSection.h"
#include "list/sections/ListPageSection.h"
#include "list/sections/ListPhotosSection.h"
#include "list/sections/ListProductsSection.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Maps each section to its key table. A value outside the switch gets an empty table, so every key
// line in that section fails the lookup.
std::vector<std::string_view> KeysOf(ListFileSection section)
{
    switch (section) {
    case ListFileSection::Informations:
        return CListInformationsSection::Keys();
    case ListFileSection::Columns:
        return CListColumnsSection::Keys();
    case ListFileSection::Editor:
        return CListEditorSection::Keys();
    case ListFileSection::Output:
        return CListOutputSection::Keys();
    case ListFileSection::Page:
        return CListPageSection::Keys();
    case ListFileSection::Products:
        return CListProductsSection::Keys();
    case ListFileSection::Photos:
        return CListPhotosSection::Keys();
    }
    return {};
}

// Keys that today's files no longer hold, read for files that still do (the layouts test).
bool IsOlderName(ListFileSection section, std::string_view key)
{
    // Only this one key of the output section is treated as an older name.
    return section == ListFileSection::Output && key == "list.photo.wrapwidth";
}

// The key lines of a file by the key of its section's table they stand for: the longest text the
// line's key begins with, followed by nothing but a number.
using KeyLines = std::map<std::pair<ListFileSection, std::string_view>, std::vector<std::string>>;

// Groups a file's key lines by section and table key. A section header switches the current
// section. Lines before any section, empty lines, lines starting with ';' and lines without '='
// are skipped. The key is the text before the first '='.
KeyLines LinesByKey(std::string_view file)
{
    KeyLines lines;
    std::optional<ListFileSection> section;
    std::string scratch;
    std::string_view line;
    while (CListFileShape::NextLine(file, scratch, line)) {
        if (const auto opened = CListFileShape::SectionOf(line)) {
            section = opened;
            continue;
        }
        const size_t equals = line.find('=');
        if (!section || line.empty() || line[0] == ';' || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = line.substr(0, equals);
        std::optional<std::string_view> found;
        for (const std::string_view text : KeysOf(*section)) {
            const bool numberFollows =
                key.find_first_not_of("0123456789", text.size()) == std::string_view::npos;
            // Where two table texts fit, the longer one wins.
            if (key.starts_with(text) && numberFollows && (!found || text.size() > found->size())) {
                found = text;
            }
        }
        if (!found) {
            // Reports the stray line and goes on, so every unmatched line in the file is listed.
            ADD_FAILURE() << CListFileFormat::SectionHeader(*section) << " holds " << line
                          << ", whose key is none of its table";
            continue;
        }
        // Keeps whole lines, values included, in file order, so the comparisons check values as
        // well as keys.
        lines[{*section, *found}].emplace_back(line);
    }
    return lines;
}

class SectionKeys : public ::testing::Test
{
  protected:
    std::unique_ptr<CZantobyDoc> NewDoc()
    {
        auto made = std::make_unique<CZantobyDoc>(host);
        made->Place().SetTempFolder(temp.Path());
        return made;
    }

    // Writes the list to the temp folder and returns the file's bytes.
    std::string Saved(CZantobyDoc& list, const char* name)
    {
        const CString path = temp.Path() + name;
        EXPECT_TRUE(CListFileWriter(list).Write(path));
        return ReadFileBytes(path);
    }

    // A list whose every key holds something other than a new list's.
    void FillEveryKey(CZantobyDoc& list)
    {
        list.Place().SetSample(true);
        list.Settings().SetTitle("題名");

        // Three columns with one locked. Column 1 is changed through a copy handed to `Replace`,
        // and the others through `ChangeColumn`.
        list.Columns().SetCount(3);
        list.Columns().SetLockedCount(1);
        ChangeColumn(list, 0, [&](ColumnRecord& definition) { definition.name = "品名"; });
        ColumnRecord choices = list.Columns().Get(1);
        choices.dropType = DropListKind::Manual;
        choices.dropEntries.Add("赤");
        choices.dropEntries.Add("白");
        list.Columns().Replace(1, choices);
        ChangeColumn(list, 2, [&](ColumnRecord& definition) { definition.type = ColumnType::Number; });

        list.Cursor().SetCurrentCell(2, 1);
        list.Settings().SetSplitterPosition(200);
        list.Settings().SetPhotoSizes(PhotoSizeSettings{300, 50, 80, true});
        list.Settings().SetSortKey(0, SortKeyEntry{2, true});
        list.Settings().SetInputChecks(InputCheckSwitches{true, true, true, true, true, true});
        list.Settings().SetBackup("/backup", true);

        WebOutputSettings web = list.Settings().Web();
        web.outputMode = 2;
        web.listName = "一覧";
        web.fullName = "全項目";
        web.webTitle = "題";
        web.rowCount = 20;
        web.message = "お知らせ";
        web.style = WebListStyle{.listWidth = 80,
                                 .widthUnit = 1,
                                 .cellSpace = 2,
                                 .cellBlank = 3,
                                 .borderWidth = 2,
                                 .topView = false,
                                 .listBackColor = RGB(1, 2, 3),
                                 .pageTop = "詳しく",
                                 .pageMark = "→",
                                 .pageNew = true,
                                 .topTextColor = RGB(4, 5, 6),
                                 .topBackColor = RGB(7, 8, 9),
                                 .headTextColor = RGB(10, 11, 12),
                                 .headBackColor = RGB(13, 14, 15),
                                 .detailTextColor = RGB(16, 17, 18),
                                 .detailBackColor = RGB(19, 20, 21),
                                 .photoView = false,
                                 .photoMaxCount = 5,
                                 .photoWrapCount = 3,
                                 .photoBlankX = 2,
                                 .photoBlankY = 4};
        web.extList = "html";
        web.extPage = "shtml";
        web.extCgi = "dat";
        web.pageView = 2;
        web.findCase = true;
        web.findWord = true;
        web.findMulti = 1;
        web.outputId = "0123456789abcdef0123456789abcdef";
        web.sortEntries[1].descending = true;
        list.Settings().SetWeb(web);

        PrintSettings print = list.Settings().Print();
        print.device = "プリンタ";
        print.paper = 8;
        print.listScale = 80;
        print.listHeader.shown = false;
        print.listFooter.text = "下";
        print.sheetFontSize = 110;
        print.highQuality = true;
        print.pageHeader.align = Alignment::Right;
        print.pageFooter.fontSize = 90;
        print.margins[0] = 300;
        print.columnPairs[5] = {30, 0};
        list.Settings().SetPrint(print);

        // Uses row 3 rather than 0. It points at photo slot 7 through its first photo entry, so
        // the products and photos sections both hold non-default records.
        ProductRecord& row = TestRecords::Row(list, 3);
        row.inUse = true;
        row.EditCells().SetText(list.Columns().Get(0).slot, "品");
        row.lastChange.SetDateTime(2009, 1, 2, 3, 4, 5);
        row.photos[0] = 7;
        row.photoCount = 1;
        list.Settings().SetPhotoFolderName("Photo-K");
        PhotoRecord& photo = TestRecords::Photo(list, 7);
        photo.inUse = true;
        photo.width = 30;
        photo.height = 20;
        photo.name = "写真";
        // Puts row 3 on the display.
        list.ShowAllRows();
    }

    TempFolder temp;
    FakeListHost host;
};

TEST_F(SectionKeys, EveryKeyOfEverySectionIsWrittenAndReadBack)
{
    auto list = NewDoc();
    FillEveryKey(*list);
    const std::string saved = Saved(*list, "every-key.zbk");
    auto reread = NewDoc();
    // Reads the whole file back into a fresh list, which is then written again.
    ASSERT_TRUE(reread->ReadListFile(temp.Path() + "every-key.zbk", CListFileReader::ReadAll));
    const KeyLines written = LinesByKey(saved);
    const KeyLines again = LinesByKey(Saved(*reread, "again.zbk"));
    // A new list's file shows which lines hold default values.
    const KeyLines standard = LinesByKey(Saved(*NewDoc(), "new.zbk"));

    for (const ListFileSection section : kListFileSections) {
        for (const std::string_view key : KeysOf(section)) {
            const auto at = std::make_pair(section, key);
            const std::string name = CListFileFormat::SectionHeader(section) + std::string(key);
            // An older key must not appear in a file written today.
            if (IsOlderName(section, key)) {
                EXPECT_FALSE(written.contains(at)) << name;
                continue;
            }
            ASSERT_TRUE(written.contains(at)) << name << " is not written";
            // If a key wrote the same lines as a new list, a reader that ignored it would still
            // pass the round trip.
            EXPECT_NE(written.at(at), standard.contains(at) ? standard.at(at) : std::vector<std::string>())
                << name << " holds a new list's value: reading it back would prove nothing";
            // The second write must match the first line for line, so reading loses nothing.
            EXPECT_EQ(again.contains(at) ? again.at(at) : std::vector<std::string>(), written.at(at))
                << name << " does not read back as it was written";
        }
    }
}

// A key is taken by its beginning, as every layout's readers took it; where it begins with two
// keys of its table, the longer one is meant, wherever the table has them.
TEST(ListFileKeyTable, AKeyIsReadByItsBeginning)
{
    enum class Key
    {
        Width,
        WidthUnit,
        Column,
        Row,
        Sort,
    };
    // The third field is the least number of digits that must follow the text: "c12" passes with
    // one, "r12" fails with four, and "r0012x" passes with anything after the digits.
    constexpr auto keys = ListFileKeys<Key>({{Key::Width, "list.width"},
                                             {Key::WidthUnit, "list.widthunit"},
                                             {Key::Column, "c", 1},
                                             {Key::Row, "r", 4},
                                             {Key::Sort, "sort"}});
    const auto find = [&](std::string_view key) -> std::optional<Key> {
        const CListFileKey<Key>* found = FindListFileKey(keys, key);
        return found != nullptr ? std::optional(found->id) : std::nullopt;
    };
    // "list.widthunits" begins with both texts, and the longer "list.widthunit" is taken.
    // "list.widthx" fits only "list.width".
    EXPECT_EQ(find("list.widthunit"), Key::WidthUnit);
    EXPECT_EQ(find("list.widthunits"), Key::WidthUnit);
    EXPECT_EQ(find("list.width"), Key::Width);
    EXPECT_EQ(find("list.widthx"), Key::Width);
    // A key shorter than every table text matches nothing, and so does the empty key.
    EXPECT_EQ(find("list.widt"), std::nullopt);
    EXPECT_EQ(find("c12"), Key::Column);
    EXPECT_EQ(find("c"), std::nullopt) << "a column key has at least one digit";
    EXPECT_EQ(find("cx1"), std::nullopt);
    EXPECT_EQ(find("r0012x"), Key::Row);
    EXPECT_EQ(find("r12"), std::nullopt) << "a row key has four digits";
    EXPECT_EQ(find("sortx"), Key::Sort) << "a number of no digits is whatever follows";
    EXPECT_EQ(find(""), std::nullopt);
}

// ListFileKeys refuses, at compile time, every table that IsKeyTable refuses.
TEST(ListFileKeyTable, HoldsEachKeyOnceInTheOrderOfItsEnum)
{
    enum class Key
    {
        A,
        B,
    };
    using Table = std::array<CListFileKey<Key>, 2>;
    // A valid table holds each enum value once and each text once, lists the values in the enum's
    // order, and gives every entry a non-empty text.
    static_assert(IsKeyTable(Table{{{Key::A, "a"}, {Key::B, "b"}}}));
    static_assert(!IsKeyTable(Table{{{Key::A, "a"}, {Key::A, "b"}}}), "a key twice");
    static_assert(!IsKeyTable(Table{{{Key::A, "a"}, {Key::B, "a"}}}), "a text twice");
    static_assert(!IsKeyTable(Table{{{Key::B, "b"}, {Key::A, "a"}}}), "out of the enum's order");
    static_assert(!IsKeyTable(Table{{{Key::A, "a"}, {Key::B, ""}}}), "a key without a text");
}

} // namespace
