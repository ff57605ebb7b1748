// The page setup's rules without its windows: the column entries as the column grid edits them,
// the sizes it shows, its font choices, the header sample and what it stores into the list.
#include "app/printing/PageSetupModel.h"
#include "foundation/FontList.h"
#include "list/ZantobyDoc.h"
#include "support/ChangeColumn.h"
#include "support/FakeListHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts from a new list whose second column has the sub-name 幅 and entries {25, 0},
// marked unmodified.
class PageSetupModelTest : public ::testing::Test
{
  protected:
    PageSetupModelTest() : doc(std::make_unique<CZantobyDoc>(host))
    {
        ChangeColumn(*doc, 1, [&](ColumnRecord& definition) { definition.subName = "幅"; });
        PrintSettings print = doc->Settings().Print();
        print.columnPairs[doc->Columns().Get(1).slot] = {25, 0};
        doc->Settings().SetPrint(print);
        // Unmodified, so that only Commit can be seen to mark the list changed.
        doc->SetModifiedFlag(false);
    }

    FakeListHost host;
    std::unique_ptr<CZantobyDoc> doc;
};

} // namespace

TEST_F(PageSetupModelTest, ColumnEntriesShowAsModesAndWidthsAndStoreBack)
{
    CPageSetupModel model(*doc);
    ASSERT_EQ(model.Columns().size(), 3u);
    const CPageSetupModel::ColumnRow& second = model.Columns()[1];
    // The label joins name and sub-name with a slash.
    EXPECT_EQ(second.label, "項目2/幅");
    // An entry of 25 shows as manual with that width, 0 shows as hidden, and column 0's entry
    // shows as automatic with no width.
    EXPECT_EQ(second.mode[0], CPageSetupModel::kManual);
    EXPECT_EQ(second.width[0], "25");
    EXPECT_EQ(second.mode[1], CPageSetupModel::kHidden);
    EXPECT_EQ(model.Columns()[0].mode[0], CPageSetupModel::kAuto);
    EXPECT_TRUE(model.Columns()[0].width[0].IsEmpty());

    // A width is typed only for the manual mode, and kept within 1 to 100 mm.
    model.TypeWidth(0, 0, "30");
    // Typed while still automatic, so it is ignored.
    EXPECT_TRUE(model.Columns()[0].width[0].IsEmpty());
    model.ChooseMode(0, 0, CPageSetupModel::kManual);
    model.TypeWidth(0, 0, "250");
    EXPECT_EQ(model.Columns()[0].width[0], "100");
    model.TypeWidth(0, 0, "0");
    EXPECT_EQ(model.Columns()[0].width[0], "1");
    // Delete hides the column; choosing another mode empties the width.
    model.ClearEntry(1, 0);
    EXPECT_EQ(model.Columns()[1].mode[0], CPageSetupModel::kHidden);
    EXPECT_TRUE(model.Columns()[1].width[0].IsEmpty());
    model.ChooseMode(2, 1, CPageSetupModel::kManual);
    model.TypeWidth(2, 1, "12");
    model.ChooseMode(2, 1, CPageSetupModel::kAuto);
    EXPECT_TRUE(model.Columns()[2].width[1].IsEmpty());

    EXPECT_FALSE(doc->IsModified()) << "nothing reaches the list before it is stored";
    model.Commit();
    EXPECT_TRUE(doc->IsModified());
    // Stored entries keep a manual width in millimetres, hidden as 0 and automatic as -1: column
    // 0's width typed as 0 was kept at 1, and column 2's second entry went back to automatic.
    EXPECT_EQ(doc->Settings().Print().columnPairs[doc->Columns().Get(0).slot], (std::array<int, 2>{1, -1}));
    EXPECT_EQ(doc->Settings().Print().columnPairs[doc->Columns().Get(1).slot], (std::array<int, 2>{0, 0}));
    EXPECT_EQ(doc->Settings().Print().columnPairs[doc->Columns().Get(2).slot], (std::array<int, 2>{-1, -1}));
}

TEST_F(PageSetupModelTest, ShownSizesKeepTheirTenthsAndSamplesPrintAsPage123Of999)
{
    // FromShown rounds instead of truncating, and ToShown followed by FromShown gives back the
    // tenths it started from.
    EXPECT_EQ(CPageSetupModel::FromShown(20.3), 203) << "20.3 x 10 is 202.999...";
    EXPECT_EQ(CPageSetupModel::FromShown(CPageSetupModel::ToShown(105)), 105);
    CPageSetupModel model(*doc);
    // &p and &P become the sample page 123 and the count 999.
    EXPECT_EQ(model.SampleText("&p/&P"), "123/999");
    EXPECT_EQ(CPageSetupModel::PaperToKeep(0), 9);
}

TEST_F(PageSetupModelTest, AFaceThatIsNotInstalledStaysFirstAmongTheJapaneseFaces)
{
    CFontList fonts;
    fonts.Add(new CFontItem("IPAMincho", CFontItem::kShiftJisCharset, CFontItem::kTrueTypeFont));
    fonts.Add(new CFontItem("IPAMincho", CFontItem::kAnsiCharset, CFontItem::kTrueTypeFont));
    fonts.Add(new CFontItem("DejaVu Sans", CFontItem::kAnsiCharset, CFontItem::kTrueTypeFont));
    // Only Shift_JIS faces are offered, each once: IPAMincho appears once though listed twice, and
    // DejaVu Sans not at all. A chosen face that is not installed comes first.
    EXPECT_EQ(CPageSetupModel::FontChoices(fonts, "ＭＳ 明朝"),
              (std::vector<CString>{"ＭＳ 明朝", "IPAMincho"}));
    // An empty choice puts ＭＳ 明朝 first as well.
    EXPECT_EQ(CPageSetupModel::FontChoices(fonts, ""), (std::vector<CString>{"ＭＳ 明朝", "IPAMincho"}));
    // An installed choice is not repeated.
    EXPECT_EQ(CPageSetupModel::FontChoices(fonts, "IPAMincho"), (std::vector<CString>{"IPAMincho"}));
}

TEST_F(PageSetupModelTest, WithoutAPrinterEveryNumberedPaperCanBeChosen)
{
    CPageSetupModel model(*doc);
    ASSERT_EQ(model.ChosenPrinter(), -1) << "the tests' print system has no printers";
    const CPaperList& papers = model.PapersOf(-1);
    // Paper number 13 is expected to be B5 (JIS), 182 by 257 mm in tenths.
    const int b5 = CPageSetupModel::ChoosePaper(papers, 13);
    ASSERT_GE(b5, 0);
    EXPECT_EQ(papers.GetItem(b5)->name, "B5 (JIS)");
    EXPECT_EQ(papers.GetItem(b5)->width, 1820);
    EXPECT_EQ(papers.GetItem(b5)->height, 2570);
    const int letter = papers.FindPaper(1);
    ASSERT_GE(letter, 0);
    EXPECT_EQ(papers.GetItem(letter)->name, "レター");
    // Every paper offered has a name and a width; a failure names its paperId.
    for (int i = 0; i < papers.GetSize(); ++i) {
        EXPECT_FALSE(papers.GetItem(i)->name.IsEmpty()) << papers.GetItem(i)->paperId;
        EXPECT_GT(papers.GetItem(i)->width, 0) << papers.GetItem(i)->paperId;
    }
}
