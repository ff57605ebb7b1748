#pragma once

#include "platform/Geometry.h"
#include "res/menus/CommandIds.h"

// What the photo editor gives a new shape, as chosen on the format toolbar: border width in
// dots (0 no line, up to 8) and the border, fill, text and shadow colours (kDefaultColor: none).
struct DrawingDefaults
{
    static constexpr int kMaxBorderWidth = 8;

    int borderWidth = 1;
    COLORREF borderColor = RGB(0, 0, 0);
    COLORREF fillColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF shadowColor = kDefaultColor;

    // The colour a swatch id stands for; kDefaultColor for any other id.
    COLORREF GetColor(int target) const;
    // Sets the colour of a swatch id; false (nothing changed) for any other id.
    bool SetColor(int target, COLORREF color);
};

// Each border width has its command.
static_assert(ID_BORDER_LAST - ID_BORDER_NONE == DrawingDefaults::kMaxBorderWidth);
