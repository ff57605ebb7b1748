// Every paper the desktop's print dialogs know by name has a name here, whichever form of its
// media name the print system reports.
#include "foundation/PaperNames.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <set>
#include <string>

TEST(PaperNames, EveryPaperTheDesktopKnowsHasANameInEveryFormOfItsMediaName)
{
    // FALSE leaves out custom sizes. The list and every paper in it are freed after the loop.
    GList* papers = gtk_paper_size_get_paper_sizes(FALSE);
    int count = 0;
    std::set<std::string> names;
    for (GList* item = papers; item != nullptr; item = item->next) {
        auto* paper = static_cast<GtkPaperSize*>(item->data);
        const std::string stem = gtk_paper_size_get_name(paper);
        char full[160];
        // This builds the media name with its size, such as "iso_a4_210x297mm"; %g drops trailing
        // zeros.
        std::snprintf(full, sizeof full, "%s_%gx%gmm", stem.c_str(),
                      gtk_paper_size_get_width(paper, GTK_UNIT_MM),
                      gtk_paper_size_get_height(paper, GTK_UNIT_MM));
        const CString name = CPaperNames::Of(CString(stem.c_str()));
        EXPECT_FALSE(name.IsEmpty()) << stem;
        // The name with its size must give the same paper name as the bare stem.
        EXPECT_EQ(CString(CPaperNames::Of(CString(full))), name) << full;
        // A print system's variants: margins, then source and type, or a type alone.
        for (const char* variant : {"_borderless", "_tray-1_photographic_borderless", "__stationery"}) {
            const std::string named = full + std::string(variant);
            EXPECT_EQ(CString(CPaperNames::Of(CString(named.c_str()))), name) << named;
        }
        EXPECT_EQ(name.Find(" mm"), -1) << stem << " is named by more than its size";
        names.insert(std::string(name.view()));
        ++count;
    }
    g_list_free_full(papers, reinterpret_cast<GDestroyNotify>(gtk_paper_size_free));
    // This guards against a run where GTK supplied almost no papers, which would make the checks
    // above pass trivially.
    EXPECT_GT(count, 100);
    // The set only reaches count when every paper name is distinct.
    EXPECT_EQ(static_cast<int>(names.size()), count) << "no two papers share a name";
}

TEST(PaperNames, KeywordsThatAreNoKnownPaperHaveNoName)
{
    // Custom sizes, a variant word in the stem's place, an empty keyword and a stem with a
    // trailing underscore but no size all give an empty name.
    EXPECT_STREQ(CPaperNames::Of("custom_182.74x256.47mm_182.74x256.47mm"), "");
    EXPECT_STREQ(CPaperNames::Of("custom_182.74x256.47mm_borderless"), "");
    EXPECT_STREQ(CPaperNames::Of("borderless_210x297mm"), "");
    EXPECT_STREQ(CPaperNames::Of(""), "");
    EXPECT_STREQ(CPaperNames::Of("iso_a4_"), "");
    // Sizes in inches are read as well as sizes in millimetres.
    EXPECT_STREQ(CPaperNames::Of("na_index-4x6_4x6in"), "Index 4×6");
}
