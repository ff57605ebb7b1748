#pragma once

#include "platform/StdioFile.h"

#include <cstdint>
#include <memory>

// A Shift_JIS text file (CR LF on disk, LF inside) with a printf-style write. A file created
// with modeCreate replaces its target only when it is closed (see CFile).
class CTextFile : public CStdioFile
{
  public:
    CTextFile() = default;
    // Opens or throws CFileException.
    CTextFile(const CFilePlace& path, unsigned flags) : CStdioFile(path, flags) {}

    void WriteFormat(const char* pattern, ...) __attribute__((format(printf, 2, 3)));
};

// The largest text file read whole: the files of a list and of its Web folder that are read so
// (drawing data, the Web record, base files) stay far below it, and one that a sender made
// larger must not take the memory.
inline constexpr std::int64_t kTextFileLimit = std::int64_t{64} << 20;

// Reads a whole file with the caller's open flags into a new zero-terminated buffer (CR LF
// read as LF in text mode); null when the file cannot be opened, or with errno EFBIG when it is
// larger than kTextFileLimit.
std::unique_ptr<char[]> ReadTextFileAlloc(const CFilePlace& path, unsigned flags);

// Reads a whole file into text; false when the file cannot be opened or is too large.
bool ReadTextFile(CString& text, const CFilePlace& path, unsigned flags);

// Opens the file with the caller's flags and writes text; false when it cannot be opened or
// written (an existing file then keeps its contents).
bool WriteTextFile(const CFilePlace& path, unsigned flags, const CString& text);
