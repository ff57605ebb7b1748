// The page writers and the CGI data file on real files.
#include "platform/FileSystem.h"
#include "shared/WebTestList.h"
#include "support/ChangeColumn.h"
#include "support/FileBytes.h"
#include "support/TestRecords.h"
#include "web/site/CgiDataWriter.h"
#include "web/site/WebOutputFolder.h"
#include "web/site/WebPageWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs on real files: an output folder "out" with s, m and p subfolders under the test list's
// folder, the list name "items", and a writer that shares the fixture's page context, output
// folder, continue flag and status.
class WebPages : public ::testing::Test
{
  protected:
    // The folders must exist before the output folder is opened and its subfolders looked up,
    // which is expected to succeed.
    WebPages()
    {
        out = list.Folder() + "/out";
        // The empty suffix makes out itself, before its subfolders.
        for (const char* folder : {"", "/s", "/m", "/p"}) {
            FileSystem::CreateFolder(out + folder);
        }
        list.doc->Settings().SetWebFolder(out);
        WebOutputSettings web = list.doc->Settings().Web();
        // Overrides the shared list's name, so pages here are items.htm, items1.htm and on.
        web.listName = "items";
        list.doc->Settings().SetWeb(web);
        output = CWebOutputFolder(CConfinedFolder::Open(out));
        CString failed;
        EXPECT_TRUE(output.OpenSubfolders(failed));
    }

    // Appends count new rows to the page, named n01, n02 and on, two digits wide below 100.
    void AddRows(int count)
    {
        for (int i = 1; i <= count; ++i) {
            CString name;
            name.Format("n%02d", i);
            page.rows.push_back(list.AddRow({name}));
        }
    }
    // Page reads a written file's bytes under out; Has only tells whether the name exists there.
    std::string Page(const char* name) { return ReadFileBytes(out + "/" + name); }
    bool Has(const char* name) { return FileSystem::Exists(out + "/" + name); }

    WebTestList list;
    WebPageContext page;
    CString out;
    CWebOutputFolder output;
    // The writer holds this by reference. Once the user chooses to go on after a failed page it
    // stays set, so a test clears it to start another run.
    bool goOnAfterFailure = false;
    CWebRunStatus status;
    // Declared last, so every member it refers to is constructed before it.
    CWebPageWriter writer{*list.doc, page, output, goOnAfterFailure, status};
};

TEST_F(WebPages, ListPagesHoldTheRowsOfTheirPageWithWindowsLineEnds)
{
    // The list template holds the page number and count, a CR LF, then the table.
    WriteFileBytes(out + "/list.htm", "<P><!--$PAGE-->/<!--$PAGES--></P>\r\n<!--$TABLE-->");
    AddRows(25);
    WebOutputSettings web = list.doc->Settings().Web();
    // Ten rows a page: the 25 rows make items.htm with n01–n10, items1.htm with n11–n20 and
    // items2.htm with n21–n25.
    web.rowCount = 10;
    web.fullName = "full";
    list.doc->Settings().SetWeb(web);
    ASSERT_TRUE(writer.WriteListPages());
    std::string first = Page("items.htm");
    // The template's own CR LF is kept, and the table follows right after it.
    EXPECT_EQ(first.find("<P>1/3</P>\r\n<TABLE"), 0u);
    EXPECT_NE(first.find("n10"), std::string::npos);
    EXPECT_EQ(first.find("n11"), std::string::npos);
    // Every LF must follow a CR. The first LF can't be at position 0, since the page begins with
    // "<P>".
    for (size_t at = first.find('\n'); at != std::string::npos; at = first.find('\n', at + 1)) {
        ASSERT_EQ(first[at - 1], '\r') << "every line ends in CR LF";
    }
    EXPECT_NE(Page("items1.htm").find("n20"), std::string::npos);
    EXPECT_NE(Page("items2.htm").find("n25"), std::string::npos);
    EXPECT_FALSE(Has("items3.htm"));
    EXPECT_TRUE(Has("full2.htm")) << "the all-columns pages come in the same pages";

    web = list.doc->Settings().Web();
    // A row count of 0 puts all 25 rows on the first page.
    web.rowCount = 0;
    list.doc->Settings().SetWeb(web);
    ASSERT_TRUE(writer.WriteListPages());
    EXPECT_NE(Page("items.htm").find("n25"), std::string::npos);

    // With no rows a 1/1 page is still written, and the empty-list message is the last one shown.
    page.rows.clear();
    ASSERT_TRUE(writer.WriteListPages());
    EXPECT_EQ(list.host.messages.back().id, kWebFilesEmpty.Number());
    EXPECT_EQ(Page("items.htm").find("<P>1/1</P>"), 0u);
}

TEST_F(WebPages, CellTextsAreNeverReadAsTagsOfTheListPage)
{
    WriteFileBytes(out + "/list.htm", "<!--$TABLE-->|<!--$TEXT-->|<!--$TITLE-->");
    // A raw cell ("$:" prefix) whose text looks like a tag of the page.
    page.rows.push_back(list.AddRow({"$:<!--$DETAIL-->"}));
    ASSERT_TRUE(writer.WriteListPages());
    // No message is shown because the cell's tag text is never parsed.
    EXPECT_TRUE(list.host.messages.empty());
    std::string written = Page("items.htm");
    // In the table the raw text is written as it stands, in a left-aligned cell; outside the table
    // TEXT gives the same, unexpanded text.
    EXPECT_NE(written.find("<TD align=left><!--$DETAIL--></TD>"), std::string::npos) << written;
    EXPECT_NE(written.find("|<!--$DETAIL-->|"), std::string::npos) << written;
    EXPECT_NE(written.find(CString("|テスト").str()), std::string::npos)
        << "the page's own tags are expanded";
}

TEST_F(WebPages, AMissingBaseFileOrAFailedPageIsReported)
{
    AddRows(1);
    // No free.htm exists yet, so the free pages fail and the message names the base file's path.
    EXPECT_FALSE(writer.WriteFreePages());
    EXPECT_NE(list.host.TextOf(kCannotOpenBaseFile).Find("/out/free.htm"), -1);
    EXPECT_FALSE(writer.WriteConstructPage()) << "the construction page reports its base file too";

    WriteFileBytes(out + "/construct.htm", "工事中");
    // The construction page is written as items.htm, which fails because a folder holds that name.
    FileSystem::CreateFolder(out + "/items.htm"); // the page's place is taken by a folder
    // The host answers no when asked whether to go on, so the call fails and that question is the
    // last message.
    list.host.answers = {IDNO};
    EXPECT_FALSE(writer.WriteConstructPage());
    EXPECT_EQ(list.host.messages.back().id, kContinueAfterWebWriteFailure.Number());
}

TEST_F(WebPages, PagesMadeAheadAreWrittenInTheirOrderAndAFailureEndsTheSetAtItsPage)
{
    // Many more pages than are made ahead at once, each holding its own row.
    WriteFileBytes(out + "/p/page.htm", "<!--$PAGE-->:<!--$TEXT-->");
    AddRows(150);
    ASSERT_TRUE(writer.WriteRecordPages(true));
    for (int i = 0; i < 150; ++i) {
        CString name;
        CString expected;
        // Single pages are named after the record number, four digits wide, not after the row's
        // position. Each holds its 1-based page number and its row.
        name.Format("p/%04d.htm", page.rows[static_cast<size_t>(i)]);
        expected.Format("%d:n%02d", i + 1, i + 1);
        ASSERT_EQ(Page(name), expected.str()) << name.GetString();
    }

    // A second row on a page of one row is out of range: the set stops there, once, and no page
    // after it is written.
    WriteFileBytes(out + "/free.htm", "<!--$PAGE-->:<!--$TEXT(rec=1)-->");
    WebOutputSettings web = list.doc->Settings().Web();
    // Two rows a page over the first 101 rows makes 51 pages. The last, items50.htm, has only row
    // 101, so TEXT(rec=1) there asks for a second row it lacks.
    web.rowCount = 2;
    list.doc->Settings().SetWeb(web);
    page.rows.resize(101);
    EXPECT_FALSE(writer.WriteFreePages());
    // items49.htm is page 50, rows 99 and 100, so rec=1 gives n100.
    EXPECT_EQ(Page("items49.htm"), "50:n100");
    EXPECT_FALSE(Has("items50.htm"));
    EXPECT_EQ(list.host.messages.size(), 1u);
    EXPECT_NE(list.host.TextOf(kTagExpansionFailed).Find("list.htm / free.htm"), -1);

    // A page that cannot be written asks once a run; yes goes on with the next and holds for
    // the pages that fail after it (a full disk fails every page), no ends the set.
    WriteFileBytes(out + "/free.htm", "<!--$PAGE-->");
    // Eight pages of one row, items.htm to items7.htm. Folders take the places of items3.htm and
    // items5.htm, the 4th and 6th pages.
    page.rows.resize(8);
    web = list.doc->Settings().Web();
    web.rowCount = 1;
    list.doc->Settings().SetWeb(web);
    for (const char* name : {"/items3.htm", "/items5.htm"}) {
        // The earlier set wrote these as files, so each is removed before a folder takes its name.
        std::filesystem::remove(FileSystem::ToNative(out + name));
        FileSystem::CreateFolder(out + name);
    }
    list.host.messages.clear();
    // The yes is used at items3.htm. items5.htm fails too but asks no more, so the no is left over
    // and the call returns true.
    list.host.answers = {IDYES, IDNO};
    EXPECT_TRUE(writer.WriteFreePages());
    EXPECT_EQ(list.host.CountOf(kContinueAfterWebWriteFailure), 1);
    // Pages after each failure are still written: items4.htm holds page 5 and items6.htm page 7.
    EXPECT_EQ(Page("items4.htm"), "5");
    EXPECT_EQ(Page("items6.htm"), "7");

    goOnAfterFailure = false; // another run
    for (const char* name : {"/items4.htm", "/items6.htm"}) {
        // Removed so that their absence below shows they were not written again.
        std::filesystem::remove(FileSystem::ToNative(out + name));
    }
    // This time the first failure, at items3.htm, is answered no.
    list.host.answers = {IDNO};
    EXPECT_FALSE(writer.WriteFreePages());
    EXPECT_FALSE(Has("items4.htm")) << "no page after the one the user stopped at";
    EXPECT_FALSE(Has("items6.htm"));
}

TEST_F(WebPages, SinglePagesAreRewrittenOnlyForRowsChangedSince)
{
    FileSystem::CreateFolder(out + "/p");
    WriteFileBytes(out + "/p/page.htm", "<!--$TEXT--> <!--$FILENAME-->");
    AddRows(2);
    ASSERT_TRUE(writer.WriteRecordPages(false));
    // The rows are records 0 and 1; FILENAME gives the page's path under the output folder.
    EXPECT_EQ(Page("p/0001.htm"), "n02 p/0001.htm");

    WriteFileBytes(out + "/p/0000.htm", "edited");
    CDateEx old;
    old.SetDate(2001, 1, 1);
    // With an old change date the row counts as unchanged, so its edited page is kept.
    TestRecords::Row(*list.doc, page.rows[0]).lastChange = old;
    ASSERT_TRUE(writer.WriteRecordPages(false));
    EXPECT_EQ(Page("p/0000.htm"), "edited");
    // When the set of rows changed, every page is written again.
    ASSERT_TRUE(writer.WriteRecordPages(true));
    EXPECT_EQ(Page("p/0000.htm"), "n01 p/0000.htm");
    // Edited again for the last check.
    WriteFileBytes(out + "/p/0000.htm", "edited");

    CDateEx later;
    later.SetDate(2200, 1, 1);
    // A change date far in the future counts as changed since the last write, so the page is
    // written again.
    TestRecords::Row(*list.doc, page.rows[0]).lastChange = later;
    ASSERT_TRUE(writer.WriteRecordPages(false));
    EXPECT_EQ(Page("p/0000.htm"), "n01 p/0000.htm");
}

TEST_F(WebPages, CgiDataFileBytes)
{
    CZantobyDoc& doc = *list.doc;
    ColumnRecord name = doc.Columns().Get(0);
    // A manual drop list of 23 entries on the first column is written ten values a line: v0–v9,
    // v10–v19, then v20–v22.
    name.dropType = DropListKind::Manual;
    for (int i = 0; i < 23; ++i) {
        CString choice;
        choice.Format("d%d", i);
        name.dropEntries.Add(choice);
    }
    doc.Columns().Replace(0, name);
    // One decimal, zero shown, thousands separators and right alignment come out as
    // format=p1zc,align=right on column1.
    ChangeColumn(doc, 1, [&](ColumnRecord& definition) {
        definition.decimals = 1;
        definition.showZero = true;
        definition.thousands = true;
        definition.align = Alignment::Right;
    });
    WebOutputSettings web = doc.Settings().Web();
    // A header sort entry gives column0 head=1; taking the third entry out of the list gives
    // column2 list=0.
    web.sortEntries[0].options[OutputSortEntry::kHeader] = true;
    web.sortEntries[2].options[OutputSortEntry::kInList] = false;
    doc.Settings().SetWeb(web);
    // Four texts fill the four columns. The first text's quote and comma come out escaped with a
    // backslash.
    int record = list.AddRow({"It's, fine", "1234.5", "", "x"});
    // As a COLORREF, 0x0000FF is red, so it is written as tc0=#ff0000.
    TestRecords::Row(doc, record).EditCells().SetColors(0, 0x0000FF, kDefaultColor);
    list.AddPhoto(record, 5, "正面");
    // Not in page.rows, so it has no text line in the file.
    list.AddRow({""}); // a row that is not published
    page.rows = {record};

    CString path;
    ASSERT_TRUE(CCgiDataWriter(doc, page).WriteCgiData(output, false, path));
    EXPECT_EQ(path, out + "/items_data.cgi");
    std::string bytes = ReadFileBytes(path);
    size_t date = bytes.find(",date=");
    ASSERT_NE(date, std::string::npos);
    // The date differs on every run, so the value after ",date=" up to the line end becomes "*"
    // before comparing. 6 is the length of ",date=".
    bytes.replace(date + 6, bytes.find('\n', date) - date - 6, "*");
    std::string expected =
        CString("; バージョン情報\n"
                "version,v=210800\n"
                "\n; 列情報\n"
                "column0,name='品名',subname='',type=text,wrap=1,head=1,align=left\n"
                "column1,name='寸法',subname='幅',type=number,format=p1zc,wrap=1,align=right\n"
                "column2,name='寸法',subname='高さ',type=number,format=p0,list=0,align=left\n"
                "column3,name='備考',subname='',type=mark,wrap=1,align=left\n"
                "\n; ドロップリスト設定\n"
                "drop0,v0='d0',v1='d1',v2='d2',v3='d3',v4='d4',v5='d5',v6='d6',v7='d7',v8='d8',"
                "v9='d9'\n"
                "drop0,v10='d10',v11='d11',v12='d12',v13='d13',v14='d14',v15='d15',v16='d16',"
                "v17='d17',v18='d18',v19='d19'\n"
                "drop0,v20='d20',v21='d21',v22='d22'\n"
                "\n; 簡単設定一覧の設定\n"
                "table,tb=' cellspacing=0 cellpadding=4 border=1',pv=1\n"
                "table,tbc=#00ff00,hbc=#ffff00,dbc=#ffffff\n"
                "table,tv=1,pm='●',pt='詳細'\n"
                "\n; その他の設定\n"
                "etc,mode=list,date=*\n"
                "etc,title='テスト'\n"
                "\n; テキストデータ\n"
                "text0,v0='It\\'s\\, fine',tc0=#ff0000,v1='1234.5',v2='0',v3='x',p=5\n"
                "\n; 写真データ\n"
                "photo5,c='正面'\n")
            .str();
    EXPECT_EQ(bytes, expected);

    web = doc.Settings().Web();
    web.fullName = "full";
    // In the free-list mode, asking for the all-columns file writes no full_data.cgi.
    web.outputMode = 2;
    doc.Settings().SetWeb(web);
    ASSERT_TRUE(CCgiDataWriter(doc, page).WriteCgiData(output, true, path));
    EXPECT_FALSE(Has("full_data.cgi")) << "only a simple list has the all-columns file";
}

} // namespace
