/*
 * Checks how FontMapper::FamilyFor turns a face name into a pango family. The Japanese system
 * faces get fixed families, and the latin name matches whatever its case. An installed name is
 * kept, a known face that is not installed falls back by its style, and any other name gets
 * kFallbackFamily. Pango must really load a mincho or gothic family for the mapped names.
 * InstalledFamilies must be strictly sorted and must list the gothic family under only one of its
 * names.
 */
#include "platform/canvas/FontMapper.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <string>

namespace {

// The family that pango really loads for a face name.
std::string LoadedFamily(const CString& faceName)
{
    // The default font map is borrowed rather than owned, so only the context made from it is
    // unreffed at the end.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, FontMapper::FamilyFor(faceName).c_str());
    // A font description needs a size before it can be loaded; the absolute size is given in pango
    // units, scaled by PANGO_SCALE.
    pango_font_description_set_absolute_size(description, 16 * PANGO_SCALE);
    // Pango picks the closest installed font, so its description shows what the mapped name really
    // resolves to; a null font leaves the family empty, and the checks then fail.
    PangoFont* font = pango_font_map_load_font(map, context, description);
    std::string family;
    if (font != nullptr) {
        // pango_font_describe returns a new description that the caller owns, so it is freed right
        // after its family is copied.
        PangoFontDescription* loaded = pango_font_describe(font);
        family = pango_font_description_get_family(loaded);
        pango_font_description_free(loaded);
        g_object_unref(font);
    }
    pango_font_description_free(description);
    g_object_unref(context);
    return family;
}

// Fonts carry their family names in several languages, and a Japanese desktop is given the
// Japanese ones.
bool NamesFamily(const std::string& family, const char* latin, const char8_t* japanese)
{
    // A substring of either spelling counts, so any family whose name contains the word passes;
    // the char8_t literal is reinterpreted as char because std::string::find takes char pointers.
    return family.find(latin) != std::string::npos ||
           family.find(reinterpret_cast<const char*>(japanese)) != std::string::npos;
}

} // namespace

TEST(FontMapper, JapaneseSystemFacesBecomeTheIpaFonts)
{
    EXPECT_EQ(FontMapper::FamilyFor("ＭＳ ゴシック"), "IPAGothic");
    EXPECT_EQ(FontMapper::FamilyFor("ＭＳ Ｐゴシック"), "IPAPGothic");
    EXPECT_EQ(FontMapper::FamilyFor("ＭＳ 明朝"), "IPAMincho");
    EXPECT_EQ(FontMapper::FamilyFor("ＭＳ Ｐ明朝"), "IPAPMincho");
    // The UI face maps to the proportional gothic family, and the lower-case latin name finds the
    // same family as the full-width Japanese one.
    EXPECT_EQ(FontMapper::FamilyFor("MS UI Gothic"), "IPAPGothic");
    EXPECT_EQ(FontMapper::FamilyFor("ms gothic"), "IPAGothic");
}

TEST(FontMapper, MinchoResolvesToAnInstalledMinchoFamily)
{
    const std::string mincho = LoadedFamily("ＭＳ 明朝");
    // On failure the loaded family is streamed, so the log shows which font was installed in its
    // place.
    EXPECT_TRUE(NamesFamily(mincho, "Mincho", u8"明朝")) << mincho;
    const std::string gothic = LoadedFamily("ＭＳ ゴシック");
    EXPECT_TRUE(NamesFamily(gothic, "Gothic", u8"ゴシック")) << gothic;
}

TEST(FontMapper, OtherNamesStayWhenInstalledAndFallBackOtherwise)
{
    EXPECT_EQ(FontMapper::FamilyFor("IPAMincho"), "IPAMincho");
    // A face not installed falls back by its style: the latin face goes to the proportional gothic
    // and a mincho face to the proportional mincho, while an unknown or empty name gets
    // kFallbackFamily.
    EXPECT_EQ(FontMapper::FamilyFor("Arial"), "IPAPGothic");
    EXPECT_EQ(FontMapper::FamilyFor("HG明朝E"), "IPAPMincho");
    EXPECT_EQ(FontMapper::FamilyFor("存在しない書体"), FontMapper::kFallbackFamily);
    EXPECT_EQ(FontMapper::FamilyFor(""), FontMapper::kFallbackFamily);
}

TEST(FontMapper, InstalledFamiliesListTheIpaFontsOnce)
{
    CStringArray families = FontMapper::InstalledFamilies();
    int gothic = 0;
    for (int i = 0; i < families.GetSize(); ++i) {
        // Both spellings of the gothic family are counted, so a font listed once under its latin
        // name and again under its Japanese name shows up as 2.
        gothic += families.GetAt(i) == "IPAGothic" || families.GetAt(i) == "IPAゴシック" ? 1 : 0;
        if (i > 0) {
            // The raw strings must be strictly increasing, which proves the list is sorted
            // bytewise and holds no repeated name.
            EXPECT_LT(families.GetAt(i - 1).str(), families.GetAt(i).str());
        }
    }
    EXPECT_EQ(gothic, 1);
}
