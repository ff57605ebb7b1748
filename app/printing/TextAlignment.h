#pragma once

#include "list/ColumnKinds.h"
#include "platform/canvas/CanvasConstants.h"

// The drawing flag of an alignment, as columns, headers and footers keep it.
constexpr unsigned TextAlignmentFlag(Alignment align)
{
    switch (align) {
    case Alignment::Left:
        return DT_LEFT;
    case Alignment::Center:
        return DT_CENTER;
    case Alignment::Right:
        return DT_RIGHT;
    }
    return DT_LEFT;
}
