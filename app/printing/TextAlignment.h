#pragma once

#include "platform/canvas/CanvasConstants.h"

// The drawing flag of a stored alignment, as columns, headers and footers keep it: 0 left,
// 1 centre, 2 right; any other code draws at the left.
constexpr unsigned TextAlignmentFlag(int align)
{
    return align == 1 ? DT_CENTER : align == 2 ? DT_RIGHT : DT_LEFT;
}
