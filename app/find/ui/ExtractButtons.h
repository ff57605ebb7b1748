#pragma once

class CAnchorDialog;
class wxPoint;

// The extract dialogs' row of buttons: 抽出 (the default button), 取消 (which Esc presses too)
// and ﾍﾙﾌﾟ, side by side from left.
void AddExtractButtons(CAnchorDialog& dialog, int extractId, int cancelId, const wxPoint& left);
