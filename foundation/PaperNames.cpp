/*
 * Gives the display name for a print system's media name. It cuts the name down to its stem and
 * looks that stem up in a fixed table. StemOf finds where the size part begins, with IsSize
 * deciding what counts as a size. CPaperNames::Of then compares the stem exactly with each entry
 * in turn and returns "" when none is equal.
 */
#include "foundation/PaperNames.h"

#include <string_view>

namespace {

// One table entry: a stem in the form StemOf returns, and the name shown for it.
struct Named
{
    const char* stem; // the media name before its size
    const char* name;
};

// Every paper the desktop's print dialogs know by name, under the name it is sold by in Japan or
// its standard name; B sizes say whether they are ISO or JIS.
constexpr Named kNames[] = {
    {"asme_f", "ASME F"},
    {"iso_2a0", "2A0"},
    {"iso_a0", "A0"},
    {"iso_a0x3", "A0×3"},
    {"iso_a1", "A1"},
    {"iso_a10", "A10"},
    {"iso_a1x3", "A1×3"},
    {"iso_a1x4", "A1×4"},
    {"iso_a2", "A2"},
    {"iso_a2x3", "A2×3"},
    {"iso_a2x4", "A2×4"},
    {"iso_a2x5", "A2×5"},
    {"iso_a3", "A3"},
    {"iso_a3-extra", "A3 Extra"},
    {"iso_a3x3", "A3×3"},
    {"iso_a3x4", "A3×4"},
    {"iso_a3x5", "A3×5"},
    {"iso_a3x6", "A3×6"},
    {"iso_a3x7", "A3×7"},
    {"iso_a4", "A4"},
    {"iso_a4-extra", "A4 Extra"},
    {"iso_a4-tab", "A4 Tab"},
    {"iso_a4x3", "A4×3"},
    {"iso_a4x4", "A4×4"},
    {"iso_a4x5", "A4×5"},
    {"iso_a4x6", "A4×6"},
    {"iso_a4x7", "A4×7"},
    {"iso_a4x8", "A4×8"},
    {"iso_a4x9", "A4×9"},
    {"iso_a5", "A5"},
    {"iso_a5-extra", "A5 Extra"},
    {"iso_a6", "A6"},
    {"iso_a7", "A7"},
    {"iso_a8", "A8"},
    {"iso_a9", "A9"},
    {"iso_b0", "B0 (ISO)"},
    {"iso_b1", "B1 (ISO)"},
    {"iso_b10", "B10 (ISO)"},
    {"iso_b2", "B2 (ISO)"},
    {"iso_b3", "B3 (ISO)"},
    {"iso_b4", "B4 (ISO)"},
    {"iso_b5", "B5 (ISO)"},
    {"iso_b5-extra", "B5 Extra (ISO)"},
    {"iso_b6", "B6 (ISO)"},
    {"iso_b6c4", "B6/C4"},
    {"iso_b7", "B7 (ISO)"},
    {"iso_b8", "B8 (ISO)"},
    {"iso_b9", "B9 (ISO)"},
    {"iso_c0", "封筒 C0"},
    {"iso_c1", "封筒 C1"},
    {"iso_c10", "封筒 C10"},
    {"iso_c2", "封筒 C2"},
    {"iso_c3", "封筒 C3"},
    {"iso_c4", "封筒 C4"},
    {"iso_c5", "封筒 C5"},
    {"iso_c6", "封筒 C6"},
    {"iso_c6c5", "封筒 C6/C5"},
    {"iso_c7", "封筒 C7"},
    {"iso_c7c6", "封筒 C7/C6"},
    {"iso_c8", "封筒 C8"},
    {"iso_c9", "封筒 C9"},
    {"iso_dl", "封筒 DL"},
    {"iso_ra0", "RA0"},
    {"iso_ra1", "RA1"},
    {"iso_ra2", "RA2"},
    {"iso_ra3", "RA3"},
    {"iso_ra4", "RA4"},
    {"iso_sra0", "SRA0"},
    {"iso_sra1", "SRA1"},
    {"iso_sra2", "SRA2"},
    {"iso_sra3", "SRA3"},
    {"iso_sra4", "SRA4"},
    {"jis_b0", "B0 (JIS)"},
    {"jis_b1", "B1 (JIS)"},
    {"jis_b10", "B10 (JIS)"},
    {"jis_b2", "B2 (JIS)"},
    {"jis_b3", "B3 (JIS)"},
    {"jis_b4", "B4 (JIS)"},
    {"jis_b5", "B5 (JIS)"},
    {"jis_b6", "B6 (JIS)"},
    {"jis_b7", "B7 (JIS)"},
    {"jis_b8", "B8 (JIS)"},
    {"jis_b9", "B9 (JIS)"},
    {"jis_exec", "JIS Executive"},
    {"jpn_chou2", "長形2号封筒"},
    {"jpn_chou3", "長形3号封筒"},
    {"jpn_chou4", "長形4号封筒"},
    {"jpn_chou40", "長形40号封筒"},
    {"jpn_hagaki", "はがき"},
    {"jpn_kahu", "角形封筒 (かぶせ)"},
    {"jpn_kaku2", "角形2号封筒"},
    {"jpn_kaku3", "角形3号封筒"},
    {"jpn_kaku4", "角形4号封筒"},
    {"jpn_kaku5", "角形5号封筒"},
    {"jpn_kaku7", "角形7号封筒"},
    {"jpn_kaku8", "角形8号封筒"},
    {"jpn_oufuku", "往復はがき"},
    {"jpn_you4", "洋形4号封筒"},
    {"jpn_you6", "洋形6号封筒"},
    {"na_10x11", "10×11"},
    {"na_10x13", "10×13"},
    {"na_10x14", "10×14"},
    {"na_10x15", "10×15"},
    {"na_11x12", "11×12"},
    {"na_11x15", "11×15"},
    {"na_12x19", "12×19"},
    {"na_5x7", "5×7"},
    {"na_6x9", "封筒 6×9"},
    {"na_7x9", "封筒 7×9"},
    {"na_8x10", "封筒 8×10"},
    {"na_9x11", "封筒 9×11"},
    {"na_9x12", "封筒 9×12"},
    {"na_a2", "封筒 A2 (US)"},
    {"na_arch-a", "Arch A"},
    {"na_arch-b", "Arch B"},
    {"na_arch-c", "Arch C"},
    {"na_arch-d", "Arch D"},
    {"na_arch-e", "Arch E"},
    {"na_b-plus", "Super B+"},
    {"na_c", "ANSI C"},
    {"na_c5", "封筒 C5 (US)"},
    {"na_d", "ANSI D"},
    {"na_e", "ANSI E"},
    {"na_edp", "EDP"},
    {"na_eur-edp", "European EDP"},
    {"na_executive", "エグゼクティブ"},
    {"na_f", "ANSI F"},
    {"na_fanfold-eur", "Fan-Fold European"},
    {"na_fanfold-us", "Fan-Fold US"},
    {"na_foolscap", "Fan-Fold German Legal"},
    {"na_govt-legal", "Government Legal"},
    {"na_govt-letter", "Government Letter"},
    {"na_index-3x5", "Index 3×5"},
    {"na_index-4x6", "Index 4×6"},
    {"na_index-4x6-ext", "Index 4×6 ext"},
    {"na_index-5x8", "Index 5×8"},
    {"na_invoice", "Invoice"},
    {"na_ledger", "タブロイド"},
    {"na_legal", "リーガル"},
    {"na_legal-extra", "リーガル Extra"},
    {"na_letter", "レター"},
    {"na_letter-extra", "レター Extra"},
    {"na_letter-plus", "レター Plus"},
    {"na_monarch", "封筒 Monarch"},
    {"na_number-10", "封筒 #10"},
    {"na_number-11", "封筒 #11"},
    {"na_number-12", "封筒 #12"},
    {"na_number-14", "封筒 #14"},
    {"na_number-9", "封筒 #9"},
    {"na_oficio", "Oficio"},
    {"na_personal", "封筒 Personal"},
    {"na_quarto", "Quarto"},
    {"na_super-a", "Super A"},
    {"na_super-b", "Super B"},
    {"na_wide-format", "Wide Format"},
    {"oe_photo-l", "L判"},
    {"om_dai-pa-kai", "大八開"},
    {"om_folio", "フォリオ"},
    {"om_folio-sp", "Folio SP"},
    {"om_invite", "封筒 Invite"},
    {"om_italian", "封筒 Italian"},
    {"om_juuro-ku-kai", "十六開"},
    {"om_large-photo", "Large Photo"},
    {"om_medium-photo", "Medium Photo"},
    {"om_pa-kai", "八開"},
    {"om_postfix", "封筒 Postfix"},
    {"om_small-photo", "Small Photo"},
    {"om_wide-photo", "Wide Photo"},
    {"prc_1", "封筒 PRC 1"},
    {"prc_10", "封筒 PRC 10"},
    {"prc_16k", "PRC 16K"},
    {"prc_2", "封筒 PRC 2"},
    {"prc_3", "封筒 PRC 3"},
    {"prc_32k", "PRC 32K"},
    {"prc_4", "封筒 PRC 4"},
    {"prc_5", "封筒 PRC 5"},
    {"prc_6", "封筒 PRC 6"},
    {"prc_7", "封筒 PRC 7"},
    {"prc_8", "封筒 PRC 8"},
    {"prc_9", "封筒 PRC 9"},
    {"roc_16k", "ROC 16K"},
    {"roc_8k", "ROC 8K"},
};

bool IsSize(std::string_view part)
{
    // A part is a size when it has more than two characters, starts with a digit, holds an x and
    // ends in mm or in. So "210x297mm" and "8.5x11in" are sizes, while "tray-1" is not, and
    // neither is "10x11" without a unit.
    return part.size() > 2 && part[0] >= '0' && part[0] <= '9' && part.find('x') != std::string_view::npos &&
           (part.ends_with("mm") || part.ends_with("in"));
}

// "iso_a4_210x297mm", "iso_a4" and "iso_a4_210x297mm_tray-1_photographic_borderless" are all A4:
// a standard media name ends in its size, which holds a digit and ends in "mm" or "in", and a
// print system's name for one of its variants adds its source, type or margins after the size.
std::string_view StemOf(std::string_view media)
{
    // Each underscore is tried in turn as the cut, looking at the part from it to the next
    // underscore or the end. A name that starts with an underscore ends the loop at once and is
    // returned whole.
    for (size_t cut = media.find('_'); cut != std::string_view::npos && cut > 0;
         cut = media.find('_', cut + 1)) {
        const size_t end = media.find('_', cut + 1);
        // For "na_10x11_10x11in", the first part "10x11" has no unit and is passed over, and the
        // second, "10x11in", makes the stem "na_10x11". Likewise "na_index-4x6_4x6in" gives
        // "na_index-4x6", because its first part starts with a letter.
        if (IsSize(media.substr(cut + 1, end == std::string_view::npos ? end : end - cut - 1))) {
            return media.substr(0, cut);
        }
    }
    // When there is no size part, as with "iso_a4" alone, the whole name is the stem.
    return media;
}

} // namespace

const char* CPaperNames::Of(const CString& mediaName)
{
    const std::string_view stem = StemOf(mediaName.view());
    // The scan compares exactly, so "jis_b5_182x257mm" finds "jis_b5" and gives B5 (JIS), and
    // never matches "iso_b5".
    for (const Named& paper : kNames) {
        if (stem == paper.stem) {
            return paper.name;
        }
    }
    return "";
}
