/*
 * Holds the fixed colour cells of a palette and the captions of the colour targets, and answers
 * lookups by cell index, command id, current colour and target id. Each cell pairs a command id, a
 * colour and the colour of the mark drawn on it. FindCell turns an id into an index by
 * subtraction, so it relies on the ids in kCells running one apart from kFirstCellId in table
 * order. GetCellText puts "*" only on the cell whose colour FindMarkedCell matches, and GetToolTip
 * spells out a cell's colour in hex.
 */
#include "shell/ColorPalette.h"

#include "res/menus/CommandIds.h"

#include <array>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Light colours carry a black mark, dark ones a white mark. Colours are 0xBBGGRR.
constexpr std::array<CColorPalette::Cell, CColorPalette::kCellCount> kCells = {{
    {1214, 0xFFFFFF, kBlack}, {1215, 0xC0C0FF, kBlack}, {1216, 0xC0FFC0, kBlack}, {1217, 0xC0FFFF, kBlack},
    {1218, 0xFFC0C0, kBlack}, {1219, 0xFFC0FF, kBlack}, {1220, 0xFFFFC0, kBlack}, {1221, 0xC0C0C0, kBlack},
    {1222, 0x8080FF, kBlack}, {1223, 0x80FF80, kBlack}, {1224, 0x80FFFF, kBlack}, {1225, 0xFF8080, kBlack},
    {1226, 0xFF80FF, kBlack}, {1227, 0xFFFF80, kBlack}, {1228, 0x808080, kBlack}, {1229, 0x0000FF, kBlack},
    {1230, 0x00FF00, kBlack}, {1231, 0x00FFFF, kBlack}, {1232, 0xFF0000, kBlack}, {1233, 0xFF00FF, kBlack},
    {1234, 0xFFFF00, kBlack}, {1235, 0x404040, kWhite}, {1236, 0x000080, kWhite}, {1237, 0x008000, kWhite},
    {1238, 0x008080, kWhite}, {1239, 0x800000, kWhite}, {1240, 0x800080, kWhite}, {1241, 0x808000, kWhite},
    {1242, 0x000000, kWhite}, {1243, 0x000040, kWhite}, {1244, 0x004000, kWhite}, {1245, 0x004040, kWhite},
    {1246, 0x400000, kWhite}, {1247, 0x400040, kWhite}, {1248, 0x404000, kWhite},
}};

// Pairs a target's command id with the caption shown for it.
struct Caption
{
    int target;
    const char* text;
};

// Any target not listed here gets an empty caption from GetCaption.
constexpr Caption kCaptions[] = {
    {IDC_BORDER_COLOR, "境界線の色"},
    {IDC_FILL_COLOR, "背景の色"},
    {IDC_TEXT_COLOR, "文字の色"},
    {IDC_SHADOW_COLOR, "影の色"},
    {ID_WEB_TOP_TEXT_COLOR, "先頭行の文字色"},
    {ID_WEB_TOP_BACK_COLOR, "先頭行の背景色"},
    {ID_WEB_HEAD_TEXT_COLOR, "ヘッダの文字色"},
    {ID_WEB_HEAD_BACK_COLOR, "ヘッダの背景色"},
    {ID_WEB_DETAIL_TEXT_COLOR, "明細の文字色"},
    {ID_WEB_DETAIL_BACK_COLOR, "明細の背景色"},
};

} // namespace

const CColorPalette::Cell& CColorPalette::GetCell(int index)
{
    // at() throws std::out_of_range for an index outside the table instead of reading past it.
    return kCells.at(static_cast<size_t>(index));
}

const CColorPalette::Cell* CColorPalette::FindCell(int id)
{
    // Example: id 1229 gives index 15 when the first id is 1214; ids below the first or past the
    // last fall outside and give nullptr.
    const int index = id - kFirstCellId;
    return index >= 0 && index < kCellCount ? &kCells[static_cast<size_t>(index)] : nullptr;
}

int CColorPalette::FindMarkedCell(COLORREF current)
{
    // Linear scan returning the first cell with exactly this colour, or -1 when none has it, e.g.
    // 0x123456.
    for (int index = 0; index < kCellCount; ++index) {
        if (kCells[static_cast<size_t>(index)].color == current) {
            return index;
        }
    }
    return -1;
}

CString CColorPalette::GetCellText(int index, COLORREF current)
{
    // Each call rescans the whole table, so painting every cell costs one scan per cell.
    return index == FindMarkedCell(current) ? CString("*") : CString();
}

CString CColorPalette::GetToolTip(int index)
{
    const COLORREF color = GetCell(index).color;
    CString tip;
    // COLORREF keeps red in the low byte, so 0xC0C0FF prints as "R:FF, G:C0, B:C0".
    tip.Format("R:%02X, G:%02X, B:%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return tip;
}

CString CColorPalette::GetCaption(int target)
{
    for (const Caption& caption : kCaptions) {
        if (caption.target == target) {
            return caption.text;
        }
    }
    return CString();
}
