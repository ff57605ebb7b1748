/*
 * Reads and writes whole files as raw bytes through the platform's native path form.
 */
#include "FileBytes.h"

#include "foundation/TextFile.h"
#include "platform/FileSystem.h"

#include <fstream>
#include <iterator>

std::string ReadFileBytes(const CString& path)
{
    // Every byte, a NUL in a picture too.
    std::ifstream file(FileSystem::ToNative(path), std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const CString& path, const std::string& bytes)
{
    // The bytes go to the file in binary mode, replacing whatever it held.
    WriteTextFile(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, CString(bytes));
}
