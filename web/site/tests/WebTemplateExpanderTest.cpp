// The walk, the blocks and the failures of the template expander, and what each tag emits.
#include "web/site/WebTemplateExpander.h"
#include "platform/WallClock.h"
#include "shared/WebTestList.h"
#include "support/ChangeColumn.h"

#include <gtest/gtest.h>

namespace {

// Puts twelve rows on the page, named r0 to r11.
class TemplateExpander : public ::testing::Test
{
  protected:
    TemplateExpander()
    {
        for (int i = 0; i < 12; ++i) {
            CString name;
            name.Format("r%d", i);
            page.rows.push_back(list.AddRow({name}));
        }
    }

    // The expanded text, or "FAIL:" and the failure text.
    CString Expand(const char* text, WebExpansionWindow window = {0, 5, 0, 128, 0, 20})
    {
        // A new expander for each call, so no failure carries over from one call to the next.
        CWebTemplateExpander expander(*list.doc, page);
        CString result(text);
        // A failure comes back as "FAIL:" plus its text, so one string comparison checks either
        // outcome.
        if (!expander.ExpandTemplate(0, result, window)) {
            return "FAIL:" + expander.GetFailure();
        }
        return result;
    }

    // True only when start is found at position 0.
    static bool Begins(const CString& text, const char* start) { return text.Find(start) == 0; }

    WebTestList list;
    WebPageContext page;
};

TEST_F(TemplateExpander, TagSyntaxFailuresQuoteTheTemplateAndShowOnce)
{
    EXPECT_EQ(Expand("<P>no tags</P>"), "<P>no tags</P>");

    // An opening "<!--$" with no "-->", followed by 80 characters. The failure quotes only the
    // first 60 characters of the template.
    CString open = "<!--$TEXT " + CString('x', 80);
    CString failed = Expand(open);
    EXPECT_EQ(failed, "FAIL:'<!--$'に対応する'-->'が見付かりません\n\n" + open.Left(60));
    // The failure is shown to the host once: its heading, the base files' names, then the same
    // text as the result without the "FAIL:" prefix.
    ASSERT_EQ(list.host.messages.size(), 1u);
    EXPECT_EQ(list.host.TextOf(kTagExpansionFailed),
              "ﾀｸﾞ変換中にｴﾗｰが発生しました\n\nlist.htm / free.htm\n" + failed.Mid(5));

    // Tag names are matched by case, so a lower-case detail is no tag.
    EXPECT_TRUE(Begins(Expand("<!--$detail--><!--$END_DETAIL-->"), "FAIL:無効なﾀｸﾞです"));
    // An END_CGI with no CGI before it.
    EXPECT_TRUE(Begins(Expand("<!--$END_CGI-->"), "FAIL:無効なﾀｸﾞです"));
    EXPECT_TRUE(Begins(Expand("<!--$TABLE-->"), "FAIL:無効なﾀｸﾞです")) << "only list pages replace it first";
    // The second END_DETAIL finds no open DETAIL, because the first pair has already closed.
    EXPECT_TRUE(Begins(Expand("<!--$DETAIL-->A<!--$END_DETAIL--><!--$DETAIL-->B<!--$END_DETAIL-->"),
                       "FAIL:END_DETAIL ... 対応する DETAIL が見付かりません"));

    // On a single page the message names page.htm instead of the list files.
    page.singlePage = 1;
    Expand("<!--$WHAT-->");
    EXPECT_EQ(list.host.texts.back().second,
              "ﾀｸﾞ変換中にｴﾗｰが発生しました\n\npage.htm\n無効なﾀｸﾞです\n\n<!--$WHAT-->");
}

TEST_F(TemplateExpander, NineBlocksNestButTenAreTooDeep)
{
    // Wraps "x" in count HTML blocks, each of which keeps its content.
    auto nested = [](int count) {
        CString text = "x";
        for (int i = 0; i < count; ++i) {
            text = "<!--$HTML-->" + text + "<!--$END_HTML-->";
        }
        return text;
    };
    EXPECT_EQ(Expand(nested(9)), "x");
    EXPECT_TRUE(Begins(Expand(nested(10)), "FAIL:ﾀｸﾞの指定が複雑すぎます"));
}

TEST_F(TemplateExpander, DetailSegmentsTakeTurnsOverTheRowsWindow)
{
    // count=2 gives segment A two rows and B one. A shows r0 (for r0–r1), B shows r2, and A again
    // r3 (for r3–r4), which fills the five rows; TEXT shows each step's first row.
    EXPECT_EQ(Expand("<!--$DETAIL(count=2)-->[A<!--$TEXT-->]<!--$DETAIL-->(B<!--$TEXT-->)<!--$END_DETAIL-->"),
              "[Ar0](Br2)[Ar3]");
    // The last step's window reaches past the page's rows.
    EXPECT_EQ(Expand("<!--$DETAIL(count=3)--><!--$TEXT(rec=2)-->,<!--$END_DETAIL-->", {0, 10, 0, 128, 0, 20}),
              "r2,r5,r8,r11,");
}

TEST_F(TemplateExpander, TextsWalkColumnsFromTheirOffsetAndPhotosRunAtLeastOnce)
{
    // Six columns, the two new ones being texts named c4 and c5.
    list.doc->Columns().SetCount(6);
    for (int i = 4; i < 6; ++i) {
        ChangeColumn(*list.doc, i, [&](ColumnRecord& definition) {
            definition.type = ColumnType::Text;
            definition.name.Format("c%d", i);
        });
    }
    // Starting at column 1 and stepping two columns over the six in view gives columns 1, 3 and 5:
    // 寸法 with 幅, 備考 with no subname, and c5.
    EXPECT_EQ(Expand("<!--$TEXTS(no=1,count=2)--><!--$COLUMN-->|<!--$SUBCOLUMN-->;<!--$END_TEXTS-->",
                     {0, 5, 0, 6, 0, 20}),
              "寸法|幅;備考|;c5|;");
    // The row has no photos, yet the PHOTOS block runs once and PHOTO falls back to defimg.
    EXPECT_EQ(Expand("<!--$PHOTOS-->[<!--$PHOTO(defimg=none.gif)-->]<!--$END_PHOTOS-->"),
              "[<IMG src=none.gif border=0>]");
    EXPECT_TRUE(
        Begins(Expand("<!--$TEXTS(count=0)--><!--$END_TEXTS-->"), "FAIL:'TEXTS ... ﾊﾟﾗﾒｰﾀが不正です"));
    EXPECT_TRUE(
        Begins(Expand("<!--$DETAIL(count=2,)--><!--$END_DETAIL-->"), "FAIL:'DETAIL ... ﾊﾟﾗﾒｰﾀが不正です"))
        << "the empty item after the comma is an unknown key";
}

TEST_F(TemplateExpander, LinkCgiAndHtmlBlocks)
{
    // Three pages with the last one (zero-based 2) current. There is no next list, so nextlist
    // writes only its text, while prevlist links list1.htm.
    page.pageCount = 3;
    page.currentPage = 2;
    EXPECT_EQ(Expand("<!--$LINK(mode=nextlist,icon=n.gif)-->次<!--$END_LINK-->"), "次");
    EXPECT_EQ(Expand("<!--$LINK(mode=prevlist,icon=p.gif)-->前<!--$END_LINK-->"),
              "<A href=list1.htm><IMG src=p.gif border=0>前</A>");
    // The CGI block is dropped with its content. The HTML block keeps its content and expands its
    // tags, with PAGE giving the 1-based 3.
    EXPECT_EQ(
        Expand("a<!--$CGI-->gone<!--$TEXT--><!--$END_CGI-->b<!--$HTML-->[<!--$PAGE-->]<!--$END_HTML-->"),
        "ab[3]");
    EXPECT_TRUE(Begins(Expand("<!--$LINK(mode=nextpage)-->x<!--$END_LINK-->"),
                       "FAIL:mode=nextpage は単票作成でしか使用できません"));

    WebOutputSettings web = list.doc->Settings().Web();
    // With CGI single pages and record 5 as the first row, the link goes through the CGI with the
    // record number as id.
    web.pageView = 2;
    web.extCgi = "cgi";
    list.doc->Settings().SetWeb(web);
    page.rows[0] = 5;
    EXPECT_EQ(Expand("<!--$LINK(mode=page,rec=0)-->詳細<!--$END_LINK-->"),
              "<A href=list.cgi?mode=page&id=5>詳細</A>");
    web = list.doc->Settings().Web();
    // With HTML single pages the link is p/, the record number in four digits, and the page
    // extension.
    web.pageView = 1;
    web.extPage = "htm";
    list.doc->Settings().SetWeb(web);
    EXPECT_EQ(Expand("<!--$LINK(mode=page)-->詳細<!--$END_LINK-->"), "<A href=p/0005.htm>詳細</A>");
    // Without single pages a link would lead nowhere.
    web = list.doc->Settings().Web();
    web.pageView = 0;
    list.doc->Settings().SetWeb(web);
    EXPECT_EQ(Expand("<!--$LINK(mode=page)-->詳細<!--$END_LINK-->"), "詳細");
}

TEST_F(TemplateExpander, CellTextsAreEscapedUnlessMarkedRaw)
{
    // The first column holds HTML specials; the fourth holds raw ("$:") markup.
    int tagged = list.AddRow({"a<b & \"c\"", "", "", "$:<B>raw</B>"});
    int tagInData = list.AddRow({"$:<!--$TITLE-->"});
    page.rows = {tagged, tagInData};
    // The specials are escaped, the raw cell is written as it is, and the empty number column
    // gives def.
    EXPECT_EQ(Expand("<!--$TEXT-->|<!--$TEXT(no=3)-->|<!--$TEXT(no=2,def=なし)-->"),
              "a&lt;b &amp; &quot;c&quot;|<B>raw</B>|なし");
    EXPECT_EQ(Expand("<!--$TEXT(rec=1)-->"), "<!--$TITLE-->") << "data never becomes a tag of the page";
    // Once zeros are shown, the empty number column reads 0 and def is no longer used.
    ChangeColumn(*list.doc, 2, [&](ColumnRecord& definition) { definition.showZero = true; });
    EXPECT_EQ(Expand("<!--$TEXT(no=2,def=なし)-->"), "0");
    // Only two rows are in view, so rec=3 is out of range.
    EXPECT_TRUE(Begins(Expand("<!--$TEXT(rec=3,no=2,def=-)-->", {0, 2, 0, 128, 0, 20}),
                       "FAIL:有効範囲にないﾚｺｰﾄﾞ番号が指定されています"));
    // name= picks a column by its name and subname, joined by "::"; 寸法::高さ is column 2.
    EXPECT_EQ(Expand("<!--$TEXT(name=寸法::高さ)-->/<!--$SUBCOLUMN(name=寸法::高さ)-->"), "0/高さ");
    // No column has the subname 奥行.
    EXPECT_TRUE(Begins(Expand("<!--$COLUMN(name=寸法::奥行)-->"), "FAIL:COLUMN ... ﾊﾟﾗﾒｰﾀが不正です"));
    // TITLE is the document's title. MESSAGE is empty here, so def is used.
    EXPECT_EQ(Expand("<!--$TITLE-->/<!--$MESSAGE(def=-)-->"), "テスト/-");
    WebOutputSettings web = list.doc->Settings().Web();
    web.message = "一行目\r\n<二行目>";
    list.doc->Settings().SetWeb(web);
    // Each CR LF of the message becomes <BR>, and the rest is escaped.
    EXPECT_EQ(Expand("<!--$MESSAGE-->"), "一行目<BR>&lt;二行目&gt;");
}

TEST_F(TemplateExpander, PhotosAndTheirNames)
{
    // Row r0 gets the photos in slots 7 and 12, in that order.
    list.AddPhoto(page.rows[0], 7, "正面");
    list.AddPhoto(page.rows[0], 12, "側面 \"左\"");
    // nameonly gives only the file's path: the mid-size folder m, slot 7 in four digits, and the
    // size letter.
    EXPECT_EQ(Expand("<!--$PHOTO(nameonly,size=mid)-->"), "m/0007m.jpg");
    EXPECT_EQ(Expand("<!--$PHOTO(rec=1)-->"), "") << "a row without photos and no defimg";
    EXPECT_TRUE(Begins(Expand("<!--$PHOTO(size=large)-->"), "FAIL:PHOTO ... ﾊﾟﾗﾒｰﾀが不正です"));
    // COMMENT counts the row's photos from 0, so no=1 is the second photo. There is no third, so
    // def is shown.
    EXPECT_EQ(Expand("<!--$COMMENT(no=1)-->/<!--$COMMENT(no=2,def=-)-->"), "側面 &quot;左&quot;/-");
    EXPECT_EQ(Expand("<!--$LINK(mode=photo,size=mid)-->a<!--$END_LINK-->"), "<A href=m/0007m.jpg>a</A>");

    page.singlePage = 1;
    // On a single page the image path leaves p with "../". The default size is the small one in s,
    // and hspace is added to the tag.
    EXPECT_EQ(Expand("<!--$PHOTO(no=1,hspace=4)-->", {0, 1, 0, 128, 0, 20}),
              "<IMG src=../s/0012s.jpg border=0 alt=\"側面 &quot;左&quot;\" hspace=4>");
}

TEST_F(TemplateExpander, OnlyCellTextsMayBeRawHtml)
{
    // "$:" on a photo comment, a column name, the title and the message.
    list.AddPhoto(page.rows[0], 7, "$:x onerror=alert(1)");
    ChangeColumn(*list.doc, 0, [&](ColumnRecord& definition) { definition.name = "$:<B>品名</B>"; });
    list.doc->Settings().SetTitle("$:<I>一覧</I>");
    WebOutputSettings web = list.doc->Settings().Web();
    web.message = "$:<SCRIPT>";
    list.doc->Settings().SetWeb(web);
    // For everything but cell texts "$:" stays as plain text. The comment here has nothing else
    // that needs escaping.
    EXPECT_EQ(Expand("<!--$PHOTO-->"), "<IMG src=s/0007s.jpg border=0 alt=\"$:x onerror=alert(1)\">");
    EXPECT_EQ(Expand("<!--$COMMENT-->"), "$:x onerror=alert(1)");
    // The name's markup is escaped, and the prefix is kept as text.
    EXPECT_EQ(Expand("<!--$COLUMN-->"), "$:&lt;B&gt;品名&lt;/B&gt;");
    EXPECT_EQ(Expand("<!--$TITLE-->|<!--$MESSAGE-->"), "$:&lt;I&gt;一覧&lt;/I&gt;|$:&lt;SCRIPT&gt;");
}

TEST_F(TemplateExpander, HugeCountsAndOffsetsAreBounded)
{
    // Positions and windows added up from such numbers would pass the int limit.
    EXPECT_EQ(Expand("<!--$DETAIL(count=1)-->A<!--$TEXT-->,<!--$DETAIL(count=2147483647)-->B<!--$TEXT-->,"
                     "<!--$END_DETAIL-->"),
              "Ar0,Br1,");
    // A count past the int range still makes one step, and PHOTOS with no photo runs once inside
    // it.
    EXPECT_EQ(Expand("<!--$DETAIL(count=1)-->a<!--$DETAIL(count=99999999999)--><!--$PHOTOS-->p"
                     "<!--$END_PHOTOS--><!--$END_DETAIL-->"),
              "ap");
    // The offset lies far past the four columns in view, so TEXTS runs no step.
    EXPECT_EQ(Expand("<!--$TEXTS(no=2147483647)-->x<!--$END_TEXTS-->", {0, 5, 1, 4, 0, 20}), "");
    EXPECT_TRUE(
        Begins(Expand("<!--$TEXT(rec=4294967296)-->"), "FAIL:有効範囲にないﾚｺｰﾄﾞ番号が指定されています"))
        << "a number past the int range is no row 0";
}

TEST_F(TemplateExpander, PageNamesAndPageLists)
{
    // Sets the page count and the zero-based current page, then expands a bare PAGELIST.
    auto pageList = [&](int count, int current) {
        page.pageCount = count;
        page.currentPage = current;
        return Expand("<!--$PAGELIST-->");
    };
    // With four pages and the second current, that page is bold and unlinked. The first page is
    // list.htm, and page n after it is list{n-1}.htm.
    EXPECT_EQ(pageList(4, 1),
              "<A href=list.htm>1</A> <B>2</B> <A href=list2.htm>3</A> <A href=list3.htm>4</A>");
    // Of 25 pages the list shows 1 to 10, then jumps to the last, 25, with no 11.
    CString many = pageList(25, 0);
    EXPECT_NE(many.Find("<A href=list9.htm>10</A> <A href=list24.htm>25</A>"), -1) << many.GetString();
    EXPECT_EQ(many.Find(">11<"), -1);
    EXPECT_EQ(pageList(1, 0), "");
    page.pageCount = 3;
    page.currentPage = 1;
    // With nofirst, nolast, prev=0 and next=2 on page 2 of 3, the list is the current page's icon,
    // unlinked, and a link to page 3 with the page icon, since only one page follows.
    EXPECT_EQ(
        Expand("<!--$PAGELIST(p-icon=p.gif,c-icon=c.gif,nofirst,nolast,prev=0,next=2)-->"),
        "<IMG src=c.gif alt=2ページ border=0><A href=list2.htm><IMG src=p.gif alt=3ページ border=0></A>");

    page.pageCount = 0;
    EXPECT_EQ(Expand("<!--$PAGES-->"), "");
    page.pageCount = 3;
    page.currentPage = 0;
    EXPECT_EQ(Expand("<!--$FILENAME-->"), "list.htm");
    page.currentPage = 2;
    EXPECT_EQ(Expand("<!--$FILENAME-->,<!--$PAGE-->/<!--$PAGES-->"), "list2.htm,3/3");
    // mode=page is refused outside single pages.
    EXPECT_TRUE(Begins(Expand("<!--$FILENAME(mode=page)-->"), "FAIL:mode=pageはページでしか使用できません"));
    page.singlePage = 1;
    // On a single page with the window at row 1, whose record is 1, FILENAME gives p/0001.htm, and
    // nextpage links the next row's page by name within p.
    EXPECT_EQ(Expand("<!--$FILENAME-->", {1, 1, 0, 128, 0, 20}), "p/0001.htm");
    EXPECT_EQ(Expand("<!--$LINK(mode=nextpage)-->次<!--$END_LINK-->", {1, 1, 0, 128, 0, 20}),
              "<A href=0002.htm>次</A>");
}

TEST_F(TemplateExpander, DateTagFormats)
{
    // While it lives, the expander sees this fixed time.
    FixedWallClock morning(2030, 2, 3, 9, 8, 7);
    EXPECT_EQ(Expand("<!--$DATE-->"), "2030/02/03");
    // DATE defaults to YYYY/MM/DD; in a format, NN is minutes.
    EXPECT_EQ(Expand("<!--$DATE(format=YYYY/MM/DD HH:NN)-->"), "2030/02/03 09:08");
}

} // namespace
