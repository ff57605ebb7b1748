/*
 * Keeps a record of written files as a text file in the output folder. The record holds a heading,
 * the fingerprint of the list's path, an optional output-id line, optional top-page and page-order
 * fingerprints in hex, and then one file name per line. Read clears its state, checks the heading
 * and the ownership, and keeps only names that IsWrittenFileName accepts; Write rebuilds the whole
 * file from its arguments.
 */
#include "web/site/WebWrittenFiles.h"

#include "foundation/TextFile.h"
#include "web/site/WebOutputFolder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The first line of every record; Read ignores a file whose first line differs.
constexpr const char* kHeading = "zantoby-web-files";
// Base files are copied in once and kept; no run writes over or removes them.
constexpr const char* kBaseFiles[] = {"list.htm", "free.htm",   "construct.htm",
                                      "page.htm", "zantoby.pm", "jcode.pl"};

// True only for a non-empty run of ASCII letters and digits.
bool IsPlain(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    });
}

// True only for exactly four ASCII digits, as in "0012".
bool IsNumber(std::string_view text)
{
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// "NAME.EXT", "NAME12.EXT" and "NAME_data.EXT" of plain names.
bool IsTopLevelName(std::string_view name)
{
    // Splits at the first dot, so "a.b.htm" has the extension "b.htm", which is not plain and is
    // refused.
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos || !IsPlain(name.substr(dot + 1))) {
        return false;
    }
    std::string_view stem = name.substr(0, dot);
    // For example, "goods_data.cgi" is checked as "goods"; a base name such as "list.htm" is
    // refused even though its form fits.
    if (stem.ends_with("_data")) {
        stem.remove_suffix(5);
    }
    return IsPlain(stem) && std::none_of(std::begin(kBaseFiles), std::end(kBaseFiles),
                                         [name](const char* base) { return name == base; });
}

// Sixteen lowercase hex digits, zero-padded, which Read parses back with strtoull.
CString Hex(std::uint64_t value)
{
    CString text;
    text.Format("%016" PRIx64, value);
    return text;
}

} // namespace

bool CWebWrittenFiles::IsWrittenFileName(std::string_view relative)
{
    const size_t slash = relative.find('/');
    if (slash == std::string_view::npos) {
        return IsTopLevelName(relative);
    }
    const std::string_view folder = relative.substr(0, slash);
    const std::string_view name = relative.substr(slash + 1);
    // Every name under a folder must be at least six bytes and begin with a four-digit number.
    if (name.size() < 6 || !IsNumber(name.substr(0, 4))) {
        return false;
    }
    if (folder == "p") {
        return name[4] == '.' && IsPlain(name.substr(5));
    }
    // Photo copies must match exactly, as in "m/0012m.jpg"; any other folder, or a second slash,
    // is refused.
    return (folder == "m" && name.substr(4) == "m.jpg") || (folder == "s" && name.substr(4) == "s.jpg");
}

std::uint64_t CWebWrittenFiles::Fingerprint(std::string_view bytes)
{
    // The 64-bit FNV-1a offset basis and prime; each byte is XORed in before the multiply.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t CWebWrittenFiles::Fingerprint(const std::vector<CString>& names)
{
    if (names.empty()) {
        return 0;
    }
    std::string joined;
    for (const CString& name : names) {
        // A newline after each name keeps ["ab"] and ["a", "b"] apart.
        joined += name.view();
        joined += '\n';
    }
    return Fingerprint(joined);
}

void CWebWrittenFiles::Read(const CWebOutputFolder& folder, const Owner& owner)
{
    m_files.clear();
    m_topPage = 0;
    m_pageOrder = 0;
    CString text;
    // The state was cleared first, so a missing file leaves an empty record.
    if (!ReadTextFile(text, folder.Place(kFileName), CFile::modeRead | CFile::typeText)) {
        return;
    }
    // Carriage returns are dropped so that lines compare the same whether the file ends them with
    // CRLF or LF.
    text.Replace("\r", "");
    std::string_view rest = text.view();
    // Returns the text up to the next newline and removes it from rest; the last line leaves rest
    // empty.
    auto nextLine = [&rest] {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        return line;
    };
    if (nextLine() != kHeading) {
        return;
    }
    // The second line must be the path line; a later matching owner line can also make the record
    // ours.
    bool ours = nextLine() == PathLine(owner).view();
    std::set<CString> files;
    std::uint64_t topPage = 0;
    std::uint64_t pageOrder = 0;
    while (!rest.empty()) {
        const std::string_view line = nextLine();
        if (line.starts_with("top=")) {
            // Parsed in base 16; a value with no hex digits reads as 0, the same as no
            // fingerprint.
            topPage = std::strtoull(std::string(line.substr(4)).c_str(), nullptr, 16);
        } else if (line.starts_with("order=")) {
            pageOrder = std::strtoull(std::string(line.substr(6)).c_str(), nullptr, 16);
        } else if (line.starts_with("owner=")) {
            // An owner line counts only when this list has an output id.
            ours = ours || (!owner.outputId.IsEmpty() && line == IdLine(owner).view());
        } else if (IsWrittenFileName(line)) {
            files.insert(CString(line));
        }
    }
    // Nothing is taken from a record that belongs to another list.
    if (ours) {
        m_files = std::move(files);
        m_topPage = topPage;
        m_pageOrder = pageOrder;
    }
}

CString CWebWrittenFiles::PathLine(const Owner& owner)
{
    return "list=" + Hex(Fingerprint(owner.listPath.view()));
}

CString CWebWrittenFiles::IdLine(const Owner& owner)
{
    return "owner=" + Hex(Fingerprint(owner.outputId.view()));
}

bool CWebWrittenFiles::Write(const CWebOutputFolder& folder, const Owner& owner,
                             const std::set<CString>& files, std::uint64_t topPage, std::uint64_t pageOrder)
{
    // The path stays second, where runs of earlier versions look for it.
    CString text = CString(kHeading) + "\n" + PathLine(owner) + "\n";
    // Values of 0 and an empty id are left out, and Read treats their absence as 0 and as no id.
    if (!owner.outputId.IsEmpty()) {
        text += IdLine(owner) + "\n";
    }
    if (topPage != 0) {
        text += "top=" + Hex(topPage) + "\n";
    }
    if (pageOrder != 0) {
        text += "order=" + Hex(pageOrder) + "\n";
    }
    // The set is sorted, so the names are written in order.
    for (const CString& file : files) {
        text += file + "\n";
    }
    return WriteTextFile(folder.Place(kFileName), CFile::modeCreate | CFile::modeWrite | CFile::typeText,
                         text);
}
