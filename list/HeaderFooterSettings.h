#pragma once

#include "list/ColumnKinds.h"
#include "platform/CString.h"

// A printed header or footer: whether it shows, its text with & tokens, alignment and font.
struct HeaderFooterSettings
{
    bool shown = true;
    CString text;
    Alignment align = Alignment::Center;
    CString fontName = "ＭＳ 明朝";
    int fontSize = 100;
};
