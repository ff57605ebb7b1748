/*
 * Reads and writes files by lines over CFile: in text mode each CR LF read becomes LF and each LF
 * written becomes CR LF, while binary mode passes the bytes straight to CFile. Open fixes the mode
 * from typeBinary before the file opens. Byte and bounded-line reads go through GetChar, which
 * looks one byte ahead and pushes it back when it is not an LF. Whole-line reads use getline with
 * a buffer kept between calls. Text writes convert through ToDiskText in 64 KiB pieces, and each
 * stream read ends with CheckStream.
 */
#include "platform/StdioFile.h"

#include "platform/FileException.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

CStdioFile::CStdioFile(const CFilePlace& place, unsigned flags)
{
    // The error starts as none with the path, so the thrown exception carries whatever cause Open
    // filled in.
    CFileException error(CFileException::none, 0, place.Path());
    if (!Open(place, flags, &error)) {
        throw error;
    }
}

bool CStdioFile::Open(const CFilePlace& place, unsigned flags, CFileException* error)
{
    // Flags without typeBinary give text mode, so a caller must ask for binary explicitly.
    m_text = (flags & typeBinary) == 0;
    return CFile::Open(place, flags, error);
}

int CStdioFile::GetChar()
{
    int c = getc_unlocked(m_stream);
    // Only a CR followed by LF collapses; "\rx" yields CR and leaves x to be read next, and a CR
    // at the end of the file stays CR.
    if (c == '\r' && m_text) {
        int next = getc_unlocked(m_stream);
        if (next == '\n') {
            return '\n';
        }
        if (next != EOF) {
            ungetc(next, m_stream);
        }
    }
    return c;
}

unsigned CStdioFile::Read(void* buffer, unsigned count)
{
    if (!m_text) {
        return CFile::Read(buffer, count);
    }
    // The text path reads the stream itself, so it needs an open one and throws EBADF otherwise.
    if (m_stream == nullptr) {
        ThrowError(EBADF);
    }
    auto* out = static_cast<char*>(buffer);
    unsigned got = 0;
    while (got < count) {
        int c = GetChar();
        if (c == EOF) {
            break;
        }
        out[got++] = static_cast<char>(c);
    }
    CheckStream();
    return got;
}

void CStdioFile::Write(const void* buffer, unsigned count)
{
    if (!m_text) {
        CFile::Write(buffer, count);
        return;
    }
    // The lines go out in large pieces, not one stream call each: pages and lists are many
    // short lines.
    constexpr size_t kPiece = 64 * 1024;
    const std::string_view text(static_cast<const char*>(buffer), count);
    for (size_t start = 0; start < text.size(); start += kPiece) {
        // Splitting at any byte is harmless, because each LF becomes CR LF on its own and the
        // pieces need no overlap.
        const std::string piece = ToDiskText(text.substr(start, kPiece));
        CFile::Write(piece.data(), static_cast<unsigned>(piece.size()));
    }
}

std::string CStdioFile::ToDiskText(std::string_view text)
{
    std::string bytes;
    // Allows about one line feed per 16 bytes plus slack; more lines only cost a reallocation.
    bytes.reserve(text.size() + text.size() / 16 + 16);
    size_t start = 0;
    while (start < text.size()) {
        // When no LF remains, find gives npos and min turns it into the size, so the tail is
        // copied without a CR LF; "a\nb" gives "a\r\nb".
        const size_t end = std::min(text.find('\n', start), text.size());
        bytes.append(text.substr(start, end - start));
        if (end < text.size()) {
            bytes.append("\r\n");
        }
        start = end + 1;
    }
    return bytes;
}

void CStdioFile::WriteString(const char* text)
{
    Write(text, static_cast<unsigned>(std::strlen(text)));
}

bool CStdioFile::ReadString(CString& line)
{
    if (m_stream == nullptr) {
        ThrowError(EBADF);
    }
    line.Empty();
    // The stream hands over the whole line, NUL bytes and all, rather than byte by byte. A line
    // feed can only end it, so a CR LF in text mode can only stand at its end.
    char* buffer = m_lineBuffer.release();
    const ssize_t got = getline(&buffer, &m_lineCapacity, m_stream);
    m_lineBuffer.reset(buffer);
    if (got < 0) {
        CheckStream();
        return false;
    }
    std::string_view text(buffer, static_cast<size_t>(got));
    if (!text.empty() && text.back() == '\n') {
        // The CR is dropped only in text mode: "x\r\n" reads as "x" in text mode and "x\r" in
        // binary.
        text.remove_suffix(text.size() >= 2 && text[text.size() - 2] == '\r' && m_text ? 2 : 1);
    }
    line.str().assign(text);
    CheckStream();
    return true;
}

char* CStdioFile::ReadString(char* buffer, unsigned maxCount)
{
    if (m_stream == nullptr) {
        ThrowError(EBADF);
    }
    // Zero leaves no room for the terminating NUL.
    if (maxCount == 0) {
        return nullptr;
    }
    unsigned got = 0;
    while (got + 1 < maxCount) {
        int c = GetChar();
        if (c == EOF) {
            break;
        }
        buffer[got++] = static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    buffer[got] = '\0';
    CheckStream();
    // With maxCount 1 the buffer holds only the NUL and is still returned; otherwise an empty read
    // means the end of the file.
    return got == 0 && maxCount > 1 ? nullptr : buffer;
}
