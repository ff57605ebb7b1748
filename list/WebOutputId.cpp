/*
 * Checks ids as exactly 32 lower-case hex digits, and makes new ones from four random 32-bit
 * draws, each printed as eight zero-padded hex digits.
 */
#include "list/WebOutputId.h"

#include <algorithm>
#include <cinttypes>
#include <random>

namespace {

constexpr size_t kDigits = 32;

} // namespace

bool CWebOutputId::IsWellFormed(std::string_view id)
{
    return id.size() == kDigits && std::all_of(id.begin(), id.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
           });
}

CString CWebOutputId::Make()
{
    std::random_device source;
    std::uniform_int_distribution<std::uint32_t> draw;
    CString id;
    for (size_t i = 0; i < kDigits / 8; ++i) {
        id.AppendFormat("%08" PRIx32, draw(source));
    }
    return id;
}
