/*
 * Wraps a stdio stream as a framework file that throws CFileException on errors. A truncating
 * write normally goes through a CReplacingWrite: the target changes only when Close commits it,
 * and Abort, or destruction during an exception, leaves the target as it was. Other opens use
 * place.Open and fdopen directly.
 */
#include "platform/File.h"

#include "platform/FileException.h"
#include "platform/FileSystem.h"

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

CFile::CFile(const CFilePlace& place, unsigned flags)
{
    CFileException error(CFileException::none, 0, place.Path());
    if (!Open(place, flags, &error)) {
        throw error;
    }
}

CFile::~CFile()
{
    if (m_stream == nullptr) {
        return;
    }
    // m_openExceptions is recorded at Open. More exceptions in flight now means unwinding: opened
    // at 0 and destroyed during a throw at 1, the write is abandoned, not committed.
    if (std::uncaught_exceptions() > m_openExceptions) {
        Abort();
        return;
    }
    try {
        Close();
    } catch (const CFileException&) {
        // A destructor cannot report; the target was left as it was.
    }
}

bool CFile::Open(const CFilePlace& place, unsigned flags, CFileException* error)
{
    if (m_stream != nullptr) {
        // Reopening abandons the current write without committing it.
        Abort();
    }
    m_path = place.Path();
    m_openExceptions = std::uncaught_exceptions();
    unsigned access = flags & 0x3;
    bool create = (flags & modeCreate) != 0;
    // Truncation needs modeCreate without modeNoTruncate, and replacing also needs write access.
    bool truncate = create && (flags & modeNoTruncate) == 0;
    errno = 0;
    const bool replacing = truncate && access != modeRead;
    // A device or a pipe the user named is written in place.
    const bool inPlace =
        replacing && !place.IsConfined() && FileSystem::ReplaceTarget(place.Path()).IsEmpty();
    // A confined place always replaces, and an unconfined one replaces unless
    // FileSystem::ReplaceTarget gives an empty path, which takes the plain open with O_TRUNC.
    if (replacing && !inPlace) {
        m_replacing = place.BeginReplace();
        m_stream = m_replacing.IsOpen() ? m_replacing.Stream(access == modeReadWrite) : nullptr;
        if (m_stream == nullptr) {
            m_replacing.Abandon();
        }
    } else {
        int openFlags = access == modeRead ? O_RDONLY : O_RDWR;
        const char* mode = access == modeRead ? "rb" : "r+b";
        if (replacing) {
            openFlags = (access == modeReadWrite ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
            mode = access == modeReadWrite ? "w+b" : "wb";
        }
        int fd = place.Open(openFlags);
        // This covers modeCreate with modeNoTruncate: a missing file fails O_RDWR with ENOENT and
        // is then created without truncation.
        if (fd < 0 && create && access != modeRead && errno == ENOENT) {
            fd = place.Open(O_RDWR | O_CREAT);
        }
        m_stream = fd >= 0 ? fdopen(fd, mode) : nullptr;
        // If fdopen fails, the descriptor is closed and errno kept for the exception.
        if (fd >= 0 && m_stream == nullptr) {
            const int saved = errno;
            close(fd);
            errno = saved;
        }
    }
    if (m_stream == nullptr) {
        if (error != nullptr) {
            *error = CFileException(CFileException::CauseFromErrno(errno), errno, m_path);
        }
        return false;
    }
    // A directory opens for reading on Linux; the framework refuses it. The temporary file
    // beside a target is always a new plain file.
    struct stat st
    {
    };
    if (!m_replacing.IsOpen() && fstat(fileno(m_stream), &st) == 0 && S_ISDIR(st.st_mode)) {
        Abort();
        if (error != nullptr) {
            *error = CFileException(CFileException::accessDenied, EISDIR, m_path);
        }
        return false;
    }
    return true;
}

void CFile::Close()
{
    if (m_stream == nullptr) {
        return;
    }
    // m_stream is cleared first, so a throw from Close leaves the file closed and the destructor
    // does nothing more.
    FILE* stream = std::exchange(m_stream, nullptr);
    if (m_replacing.IsOpen()) {
        // Moved out so m_replacing is empty even when Commit fails. This stream is not fclosed on
        // that path.
        CReplacingWrite replacing = std::move(m_replacing);
        if (!replacing.Commit()) {
            ThrowError(errno);
        }
        return;
    }
    if (std::fclose(stream) != 0) {
        ThrowError(errno);
    }
}

void CFile::Abort()
{
    if (m_stream == nullptr) {
        return;
    }
    FILE* stream = std::exchange(m_stream, nullptr);
    if (m_replacing.IsOpen()) {
        m_replacing.Abandon();
    } else {
        std::fclose(stream);
    }
}

unsigned CFile::Read(void* buffer, unsigned count)
{
    if (m_stream == nullptr) {
        ThrowError(EBADF);
    }
    // A short count at end of file is not an error; only ferror throws.
    size_t got = std::fread(buffer, 1, count, m_stream);
    CheckStream();
    return static_cast<unsigned>(got);
}

void CFile::Write(const void* buffer, unsigned count)
{
    if (m_stream == nullptr) {
        ThrowError(EBADF);
    }
    if (count > 0 && std::fwrite(buffer, 1, count, m_stream) != count) {
        // errno 0 after a short write becomes EIO.
        ThrowError(errno != 0 ? errno : EIO);
    }
}

void CFile::Flush()
{
    if (m_stream != nullptr && std::fflush(m_stream) != 0) {
        ThrowError(errno);
    }
}

std::int64_t CFile::Seek(std::int64_t offset, SeekPosition from)
{
    // from is passed to fseeko as its whence unchanged.
    if (m_stream == nullptr || fseeko(m_stream, offset, from) != 0) {
        ThrowError(m_stream == nullptr ? EBADF : errno);
    }
    return GetPosition();
}

std::int64_t CFile::GetPosition() const
{
    if (m_stream == nullptr) {
        ThrowError(EBADF);
    }
    return ftello(m_stream);
}

std::int64_t CFile::GetLength() const
{
    if (m_stream == nullptr) {
        ThrowError(EBADF);
    }
    // For example, at position 10 in a 100-byte file, this seeks to the end, reads 100, seeks back
    // to 10 and returns 100.
    off_t position = ftello(m_stream);
    if (position < 0 || fseeko(m_stream, 0, SEEK_END) != 0) {
        ThrowError(errno);
    }
    off_t length = ftello(m_stream);
    if (fseeko(m_stream, position, SEEK_SET) != 0) {
        ThrowError(errno);
    }
    return length;
}

void CFile::ThrowError(int osError) const
{
    CFileException::ThrowOsError(osError, m_path);
}

void CFile::CheckStream()
{
    if (std::ferror(m_stream)) {
        int error = errno != 0 ? errno : EIO;
        // The error flag is cleared so the next call does not throw it again.
        std::clearerr(m_stream);
        ThrowError(error);
    }
}
