// The simple list table that replaces the marker of list.htm.
#include "web/site/SimpleListTable.h"
#include "shared/WebTestList.h"
#include "support/ChangeColumn.h"

#include <gtest/gtest.h>

namespace {

// Each test edits the members web and page, then calls Table(), which stores web into the list's
// settings and builds the table from them. Members are set up in the order they are declared, so
// list exists before web copies its settings.
class SimpleListTable : public ::testing::Test
{
  protected:
    // The table of the list with the settings in web.
    CString Table(bool allColumns = false)
    {
        // Without this step the table would be built from the settings as they were before the
        // test's edits to web.
        list.doc->Settings().SetWeb(web);
        CSimpleListTable table(*list.doc, page);
        EXPECT_TRUE(table.HasOneMarker("<BODY><!--$TABLE--></BODY>"));
        return "<BODY>" + table.BuildTable(allColumns) + "</BODY>";
    }
    // Each search starts one character after the last match, so overlapping pieces count too: "aa"
    // in "aaa" counts 2.
    static int Count(const CString& text, const char* piece)
    {
        int count = 0;
        for (int at = text.Find(piece); at >= 0; at = text.Find(piece, at + 1)) {
            ++count;
        }
        return count;
    }

    WebTestList list;
    WebPageContext page;
    WebOutputSettings web = list.doc->Settings().Web();
};

TEST_F(SimpleListTable, TheMarkerMustStandExactlyOnce)
{
    CSimpleListTable table(*list.doc, page);
    // A base with no marker and a base with two markers are both refused. Each refusal adds one
    // entry to host.texts, in order, and 594 and 596 read those entries.
    for (const char* base : {"<BODY></BODY>", "<!--$TABLE--><!--$TABLE-->"}) {
        EXPECT_FALSE(table.HasOneMarker(base));
    }
    EXPECT_EQ(list.host.texts[0].second,
              "ﾀｸﾞ変換中にｴﾗｰが発生しました\n\nlist.htm\nTABLE ﾀｸﾞが見付かりません");
    EXPECT_EQ(list.host.texts[1].second,
              "ﾀｸﾞ変換中にｴﾗｰが発生しました\n\nlist.htm\nTABLE ﾀｸﾞが2ｹ所以上見付かりました");
}

TEST_F(SimpleListTable, TableAttributesAndColours)
{
    web.style.listWidth = 80;
    web.style.widthUnit = 1;
    // With cellSpace at -1 no cellspacing attribute is written, while 0 writes cellspacing=0. A
    // listWidth of 0 drops the width attribute. For listBackColor, the low byte becomes the first
    // pair of the HTML colour, so 0x0000FF is written #ff0000.
    web.style.cellSpace = -1;
    web.style.cellBlank = 2;
    web.style.borderWidth = 1;
    EXPECT_NE(Table().Find("<BODY><TABLE width=80% cellpadding=2 border=1>\n<TBODY>\n"), -1);
    web.style.listWidth = 0;
    web.style.cellSpace = 0;
    web.style.listBackColor = 0x0000FF;
    EXPECT_NE(Table().Find("<TABLE cellspacing=0 cellpadding=2 border=1 bgcolor=#ff0000>"), -1);
}

TEST_F(SimpleListTable, HeadingJoinsEqualNamesAndUsesTwoRowsForSubNames)
{
    web.pageView = 0;
    web.style.photoView = false;
    web.style.topBackColor = kDefaultColor;
    CString table = Table();
    EXPECT_NE(table.Find("  <TR>\n"
                         "    <TD nowrap align=center rowspan=2>品名</TD>\n"
                         "    <TD nowrap align=center colspan=2>寸法</TD>\n"
                         "    <TD nowrap align=center rowspan=2>備考</TD>\n"
                         "  </TR>\n"
                         "  <TR>\n"
                         "    <TD nowrap align=center>幅</TD>\n"
                         "    <TD nowrap align=center>高さ</TD>\n"
                         "  </TR>\n"),
              -1)
        << table.GetString();

    // With both sub names cleared, the equal names still join with colspan=2, but no second
    // heading row is needed, so no cell needs rowspan.
    ChangeColumn(*list.doc, 1, [&](ColumnRecord& definition) { definition.subName.Empty(); });
    ChangeColumn(*list.doc, 2, [&](ColumnRecord& definition) { definition.subName.Empty(); });
    table = Table();
    EXPECT_NE(table.Find("    <TD nowrap align=center colspan=2>寸法</TD>\n"), -1)
        << "one row still spans both";
    EXPECT_EQ(table.Find("rowspan"), -1);
}

TEST_F(SimpleListTable, ColumnNamesAreNeverRawHtmlButCellsMayBe)
{
    web.pageView = 0;
    web.style.photoView = false;
    web.style.topBackColor = kDefaultColor;
    ChangeColumn(*list.doc, 0, [&](ColumnRecord& definition) { definition.name = "$:<B>品名</B>"; });
    ChangeColumn(*list.doc, 1, [&](ColumnRecord& definition) { definition.subName = "$:<I>幅</I>"; });
    // In a cell, text starting with "$:" passes as markup with the prefix dropped. In column names
    // the same text is escaped and the prefix is kept.
    page.rows = {list.AddRow({"$:<U>机</U>"})};
    CString table = Table();
    EXPECT_NE(table.Find(">$:&lt;B&gt;品名&lt;/B&gt;</TD>"), -1) << table.GetString();
    EXPECT_NE(table.Find(">$:&lt;I&gt;幅&lt;/I&gt;</TD>"), -1) << table.GetString();
    EXPECT_NE(table.Find("<TD align=left><U>机</U></TD>"), -1) << table.GetString();
}

TEST_F(SimpleListTable, RowsOfThePageWithEscapedTextsAndGroupRows)
{
    // There are 24 rows and pages are counted from zero: at 10 rows a page, page 2 holds rows 20
    // to 23. That is 4 rows of 5 cells each, with no heading row because topView is off.
    for (int i = 0; i < 24; ++i) {
        CString name;
        name.Format("品%02d<i>", i);
        page.rows.push_back(list.AddRow({name, i < 12 ? "1" : "2"}));
    }
    web.rowCount = 10;
    web.style.topView = false;
    web.pageView = 0;
    page.currentPage = 2;
    CString table = Table();
    EXPECT_EQ(Count(table, "<TD"), 4 * 5) << "four rows of four columns and their empty photo cells";
    EXPECT_NE(table.Find("品20&lt;i&gt;"), -1);
    EXPECT_EQ(table.Find("<i>"), -1) << "cell text never passes as markup";

    // Group rows where the value of the columns up to the first header entry changes.
    web.sortEntries[0].column = 1;
    web.sortEntries[1].column = 0;
    web.sortEntries[0].options[OutputSortEntry::kHeader] = true;
    page.currentPage = 1;
    table = Table();
    EXPECT_EQ(Count(table, "colspan=5"), 2) << "the page's first row and the change from 1 to 2";
    EXPECT_NE(table.Find("  <TR bgcolor=#ffff00>\n    <TD colspan=5>2</TD>\n  </TR>\n"), -1)
        << table.GetString();
}

TEST_F(SimpleListTable, LinkAndPhotoCells)
{
    // Rows are added until the record number reaches 12, so the link reads p/0012.htm. The photos
    // numbered 3 and 8 give s/0003s.jpg and s/0008s.jpg. A photoWrapCount of 1 puts a <BR> after
    // every image.
    int record = 0;
    while (record < 12) {
        record = list.AddRow({"x"});
    }
    page.rows = {record};
    list.AddPhoto(record, 3);
    list.AddPhoto(record, 8);
    web.style.pageMark.Empty();
    web.style.photoWrapCount = 1;
    web.style.photoBlankX = 2;
    web.style.photoBlankY = 0;
    web.style.topTextColor = kDefaultColor;
    CString table = Table();
    EXPECT_NE(table.Find("  <TR bgcolor=#ffffff>\n    <TD nowrap><A href=p/0012.htm>●</A></TD>\n"), -1)
        << table.GetString();
    EXPECT_NE(table.Find("<TD nowrap><A href=p/0012.htm><IMG src=s/0003s.jpg border=0 hspace=2 vspace=0><BR>"
                         "<IMG src=s/0008s.jpg border=0 hspace=2 vspace=0><BR></A></TD>"),
              -1);
}

TEST_F(SimpleListTable, AllColumnsShowColumnsLeftOutOfTheList)
{
    page.rows = {list.AddRow({"a", "1", "2", "注記"})};
    web.style.topView = false;
    // The column is left out of the list table, but a table built with allColumns set still shows
    // it.
    web.sortEntries[3].options[OutputSortEntry::kInList] = false;
    EXPECT_EQ(Table().Find("注記"), -1);
    EXPECT_NE(Table(true).Find("注記"), -1);
}

} // namespace
