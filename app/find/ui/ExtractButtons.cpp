/*
 * Adds the three extract buttons side by side from the given left point, each 64 by 28 and spaced
 * 68 apart. Esc is routed to the cancel id.
 */
#include "app/find/ui/ExtractButtons.h"

#include "foundation/ui/AnchorDialog.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>

void AddExtractButtons(CAnchorDialog& dialog, int extractId, int cancelId, const wxPoint& left)
{
    const wxSize size(64, 28);
    // With a step of 68, the buttons sit at left, left + 68 and left + 136.
    const int step = size.x + 4;
    auto* extract = new wxButton(&dialog, extractId, ToWx("抽出(&F)"), left, size);
    new wxButton(&dialog, cancelId, ToWx("取消(&C)"), left + wxPoint(step, 0), size);
    new wxButton(&dialog, CAnchorDialog::kHelpButtonId, ToWx("ﾍﾙﾌﾟ(&H)"), left + wxPoint(2 * step, 0), size);
    extract->SetDefault();
    dialog.SetEscapeId(cancelId);
}
