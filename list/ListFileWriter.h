#pragma once

#include "list/ListFileFormat.h"
#include "list/sections/ListFileText.h"
#include "platform/CString.h"

#include <cstdint>
#include <string>

class CZantobyDoc;

// Writes a list document as a list file in the newest layout: the head and the seven sections
// in their fixed order, Shift_JIS with CR LF. The file on disk is replaced only when the new
// one is complete.
class CListFileWriter
{
  public:
    explicit CListFileWriter(CZantobyDoc& doc) : m_doc(doc) {}

    // The whole file for the path named in its head. Rows without a valid time of change are
    // stamped with the current time, and a sample list's Web folder becomes "%Default%", as
    // they are written. Shows each section's progress text.
    std::string Format(const CString& path);

    // Writes the file through a file beside it. False when that file cannot be created; a
    // failed write throws CFileException and leaves the old file as it was.
    bool Write(const CString& path);

    // Makes Write fail after this many bytes, as a crash or a full disk would (-1: never).
    std::int64_t failAfterBytes = -1;

  private:
    void SectionStart(ListFileSection section);
    void WriteHead(const CString& path);

    CZantobyDoc& m_doc;
    CListFileText m_out;
};
