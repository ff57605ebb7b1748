/*
 * Turns toolbar state into image indices: the print mode into the print button's image, a colour
 * into the text or back colour button's image, and a border width into a width bitmap id. Both
 * colour lookups use one six-colour table, where the colour's position is added to the first image
 * of that button's run.
 */
#include "app/frame/ToolbarImages.h"

#include "res/menus/CommandIds.h"

#include <algorithm>
#include <array>

namespace {

// Red, green, yellow, blue, magenta, cyan: the colours both colour buttons have images for.
constexpr std::array<COLORREF, 6> kBrightColors = {0x0000FF, 0x008000, 0x00FFFF,
                                                   0xFF0000, 0xFF00FF, 0xFFFF00};

// Gives the colour's position in kBrightColors, or -1 if it is not there; for example, 0x00FFFF is
// at position 2.
int FindBright(COLORREF color)
{
    const auto* found = std::find(kBrightColors.begin(), kBrightColors.end(), color);
    return found != kBrightColors.end() ? static_cast<int>(found - kBrightColors.begin()) : -1;
}

} // namespace

int CToolbarImages::GetPrintImage(int printCommand)
{
    switch (printCommand) {
    case ID_FILE_PRINT_LIST:
        return 7;
    case ID_FILE_PRINT_SHEET:
        return 8;
    case ID_FILE_PREVIEW_SHEET:
        return 10;
    default:
        return 9;
    }
}

int CToolbarImages::GetTextColorImage(COLORREF color)
{
    // White text has an image of its own, so it is checked before the table lookup.
    if (color == RGB(255, 255, 255)) {
        return 34;
    }
    const int bright = FindBright(color);
    // Position 2 gives image 30; a colour not in the table gives the default image 27.
    return bright >= 0 ? 28 + bright : 27;
}

int CToolbarImages::GetBackColorImage(COLORREF color)
{
    if (color == RGB(0, 0, 0)) {
        return 35;
    }
    const int bright = FindBright(color);
    // Position 2 gives image 38; a colour not in the table gives the default image 42.
    return bright >= 0 ? 36 + bright : 42;
}

int CToolbarImages::GetWidthBitmap(int borderWidth)
{
    // Widths outside 0 to 8 are clamped: 12 gives 343 and -1 gives 335.
    return 335 + std::clamp(borderWidth, 0, 8);
}
