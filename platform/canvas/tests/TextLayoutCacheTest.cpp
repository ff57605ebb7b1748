// Texts drawn from laid-out texts kept for a run of pages look exactly as texts laid out afresh,
// and the cache keeps the texts that come back.
#include "platform/canvas/TextLayoutCache.h"
#include "platform/canvas/Canvas.h"
#include "support/CanvasTestSupport.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Two pages of cells, each on a canvas of its own as printed pages are: names that come back in
// other rows, widths and alignments, another font, a prefix and a stretched font; the heights
// DrawText gave, in order.
std::vector<int> DrawPages(std::vector<Bitmap>& pages, TextLayoutCache* cache)
{
    const char* const texts[] = {"ステンレスボトル 120ｃｍ", "木製チェア", "&Premium時計", "2024/05/31",
                                 "ステンレスボトル 120ｃｍ", "木製チェア"};
    std::vector<int> heights;
    for (int page = 0; page < 2; ++page) {
        pages.push_back(FilledBitmap(400, 300, kWhite));
        Canvas canvas(pages.back());
        canvas.SetResolution(300);
        canvas.SetMapMode(MM_LOMETRIC);
        canvas.UseLayoutCache(cache);
        canvas.SetBkMode(TRANSPARENT);
        for (int cell = 0; cell < 24; ++cell) {
            const int column = cell % 4;
            const int row = cell / 4;
            canvas.SelectFont(MakeFont(row % 3 == 2 ? "ＭＳ ゴシック" : "ＭＳ 明朝", 30, row == 5 ? 8 : 0));
            CRect box(column * 80, -row * 40, column * 80 + 50 + column * 5, -row * 40 - 38);
            const unsigned align = column == 1 ? DT_CENTER : column == 2 ? DT_RIGHT : DT_LEFT;
            heights.push_back(canvas.DrawText(texts[(cell + page) % 6], box,
                                              align | DT_WORDBREAK | (cell % 5 == 0 ? 0 : DT_NOPREFIX)));
        }
    }
    return heights;
}

} // namespace

TEST(TextLayoutCache, TextsDrawnFromTheCacheAreThoseLaidOutAfresh)
{
    std::vector<Bitmap> afresh;
    const std::vector<int> heightsAfresh = DrawPages(afresh, nullptr);
    TextLayoutCache cache;
    std::vector<Bitmap> kept;
    const std::vector<int> heightsKept = DrawPages(kept, &cache);
    EXPECT_EQ(heightsKept, heightsAfresh);
    ASSERT_EQ(kept.size(), afresh.size());
    for (size_t page = 0; page < kept.size(); ++page) {
        EXPECT_GT(InkCount(kept[page], kWhite), 1000);
        int differing = 0;
        for (int y = 0; y < kept[page].Height(); ++y) {
            for (int x = 0; x < kept[page].Width(); ++x) {
                differing += ColorAt(kept[page], x, y) != ColorAt(afresh[page], x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "page " << page + 1;
    }
}

TEST(TextLayoutCache, TextsAskedForAgainStayWhileTextsMetOnceGiveWay)
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    auto made = [context] { return pango_layout_new(context); };
    TextLayoutCache cache(2);
    TextLayoutCache::Way way;
    way.resolution = 96;
    for (const char* key : {"a", "b"}) {
        PangoLayout* layout = made();
        cache.Keep(way, key, layout);
        g_object_unref(layout);
    }
    EXPECT_NE(cache.Find(way, "a"), nullptr);
    PangoLayout* third = made();
    cache.Keep(way, "c", third);
    EXPECT_EQ(cache.Find(way, "b"), nullptr) << "met once, it gave way";
    EXPECT_NE(cache.Find(way, "a"), nullptr);
    EXPECT_EQ(cache.Find(way, "c"), third);
    g_object_unref(third);

    // Text laid out another way finds nothing, and starts the cache afresh.
    TextLayoutCache::Way other = way;
    other.resolution = 600;
    EXPECT_EQ(cache.Find(other, "a"), nullptr);
    PangoLayout* fourth = made();
    cache.Keep(other, "d", fourth);
    g_object_unref(fourth);
    EXPECT_EQ(cache.Find(way, "a"), nullptr);
    EXPECT_NE(cache.Find(other, "d"), nullptr);
    g_object_unref(context);
}
