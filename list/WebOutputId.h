#pragma once

#include "platform/CString.h"

#include <string_view>

// What names a list's Web output in the record its runs leave in the output folder: 32 hex
// digits drawn at random when the list's output is first made, and kept in the list's file, so
// that the list knows its own pages wherever its file moves. A list made from a template or a
// new list has none until its own first run.
class CWebOutputId
{
  public:
    // 32 lower-case hex digits: an id a run made, the only form read from a list file.
    static bool IsWellFormed(std::string_view id);
    // A new id, drawn from the system's random source.
    static CString Make();
};
