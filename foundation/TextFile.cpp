/*
 * Helpers that read or write a whole text file through CTextFile. ReadTextFileAlloc opens the file
 * with the caller's flags, refuses any file above kTextFileLimit, and reads it into a buffer one
 * byte longer than the file so that it can end in a NUL; ReadTextFile copies that buffer into a
 * CString. WriteTextFile hands a truncating write to CFilePlace::ReplaceContents when the place is
 * confined or the file system names a target to replace. Otherwise it opens the file and writes in
 * place.
 */
#include "foundation/TextFile.h"

#include "platform/FileException.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>

void CTextFile::WriteFormat(const char* pattern, ...)
{
    CString text;
    va_list args;
    va_start(args, pattern);
    text.FormatV(pattern, args);
    va_end(args);
    WriteString(text);
}

std::unique_ptr<char[]> ReadTextFileAlloc(const CFilePlace& path, unsigned flags)
{
    CTextFile file;
    if (!file.Open(path, flags)) {
        return nullptr;
    }
    const std::int64_t size = file.GetLength();
    if (size > kTextFileLimit) {
        file.Abort();
        // EFBIG tells the caller that the size, not the open, was the cause.
        errno = EFBIG;
        return nullptr;
    }
    auto length = static_cast<size_t>(size);
    auto buffer = std::make_unique<char[]>(length + 1);
    size_t got = 0;
    // Read in pieces so that files above 4 GB cannot overflow one call's count.
    while (got < length) {
        unsigned piece = static_cast<unsigned>(std::min<size_t>(length - got, 1u << 30));
        unsigned read = file.Read(buffer.get() + got, piece);
        got += read;
        // A short read ends the loop. In text mode CR LF comes in as LF, so fewer bytes arrive
        // than the length, and got marks where the NUL goes.
        if (read < piece) {
            break;
        }
    }
    buffer[got] = '\0';
    file.Close();
    return buffer;
}

bool ReadTextFile(CString& text, const CFilePlace& path, unsigned flags)
{
    auto buffer = ReadTextFileAlloc(path, flags);
    if (!buffer) {
        return false;
    }
    // The copy stops at the first NUL byte the file holds.
    text = CString(buffer.get());
    return true;
}

bool WriteTextFile(const CFilePlace& path, unsigned flags, const CString& text)
{
    // A new file in the old one's place goes in whole, with one write; a device or a pipe the
    // user named is written in place.
    const bool replacing = (flags & CFile::modeCreate) != 0 && (flags & CFile::modeNoTruncate) == 0 &&
                           (flags & (CFile::modeWrite | CFile::modeReadWrite)) != 0;
    if (replacing && (path.IsConfined() || !FileSystem::ReplaceTarget(path.Path()).IsEmpty())) {
        // Text mode turns the text into its disk form with ToDiskText first; binary mode writes
        // the bytes as they are.
        return (flags & CFile::typeBinary) != 0 ? path.ReplaceContents(text.view())
                                                : path.ReplaceContents(CStdioFile::ToDiskText(text.view()));
    }
    CTextFile file;
    if (!file.Open(path, flags)) {
        return false;
    }
    try {
        file.Write(text.GetString(), static_cast<unsigned>(text.GetLength()));
        file.Close();
    } catch (const CFileException&) {
        file.Abort();
        return false;
    }
    return true;
}
