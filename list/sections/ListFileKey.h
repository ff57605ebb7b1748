#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// One key of a list-file section: what it means (a value of the section's own enum) and the text
// it is written with. A key that carries a number (c0 to c127, r0000 to r9999) names the digits
// the reader asks for behind the text, to which the writer pads the number; with none, whatever
// follows the text is read as the number.
template <typename Id> struct CListFileKey
{
    Id id;
    std::string_view text;
    int digits = 0;

    // Whether a key read from a file stands for this one: it begins with the text and the digits,
    // whatever follows, as readers of every layout took keys.
    constexpr bool Matches(std::string_view key) const
    {
        if (!key.starts_with(text) || key.size() < text.size() + static_cast<size_t>(digits)) {
            return false;
        }
        for (size_t i = text.size(); i < text.size() + static_cast<size_t>(digits); ++i) {
            if (key[i] < '0' || key[i] > '9') {
                return false;
            }
        }
        return true;
    }
};

// A section's key table: each key of its enum once, in the enum's order, so that the writer finds a
// key by its value; and no text twice, so that the reader takes each key for one meaning.
template <typename Id, size_t N> constexpr bool IsKeyTable(const std::array<CListFileKey<Id>, N>& keys)
{
    for (size_t i = 0; i < N; ++i) {
        if (static_cast<size_t>(keys[i].id) != i || keys[i].text.empty()) {
            return false;
        }
        for (size_t j = 0; j < i; ++j) {
            if (keys[j].text == keys[i].text) {
                return false;
            }
        }
    }
    return true;
}

// Makes a section's key table, ListFileKeys<Key>({{Key::Title, "title"}, ...}); a table that
// IsKeyTable refuses does not compile.
template <typename Id, size_t N>
consteval std::array<CListFileKey<Id>, N> ListFileKeys(const CListFileKey<Id> (&keys)[N])
{
    const std::array<CListFileKey<Id>, N> table = std::to_array(keys);
    if (!IsKeyTable(table)) {
        throw "a key table holds each key of its enum once, in the enum's order, and no text twice";
    }
    return table;
}

// The key of the table that a key read from a file stands for; where it stands for two, the one
// of the longer text, so that list.widthunit is never list.width. Null for a key of none.
template <typename Id, size_t N>
constexpr const CListFileKey<Id>* FindListFileKey(const std::array<CListFileKey<Id>, N>& keys,
                                                  std::string_view key)
{
    const CListFileKey<Id>* found = nullptr;
    for (const CListFileKey<Id>& entry : keys) {
        if (entry.Matches(key) && (found == nullptr || entry.text.size() > found->text.size())) {
            found = &entry;
        }
    }
    return found;
}

// The texts of a table's keys, for the tests that hold a section's writer and reader to them.
template <typename Id, size_t N>
std::vector<std::string_view> KeyTexts(const std::array<CListFileKey<Id>, N>& keys)
{
    std::vector<std::string_view> texts;
    for (const CListFileKey<Id>& entry : keys) {
        texts.push_back(entry.text);
    }
    return texts;
}
