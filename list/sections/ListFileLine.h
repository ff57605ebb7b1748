#pragma once

#include "foundation/DateEx.h"
#include "foundation/Number.h"
#include "foundation/TextHelper.h"
#include "list/sections/ListFileKey.h"
#include "platform/CString.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

// The key line of a list file being read: its key and fields, and their values as the layout of
// the file's version writes them. The sections read it.
class CListFileLine
{
  public:
    int version = 0;
    // Kept from line to line to reuse their room; the fields point into the file's text.
    CString key;
    std::vector<std::string_view> fields;

    // Beyond the end an empty text.
    std::string_view FieldView(int index) const
    {
        return index >= 0 && index < FieldCount() ? fields[index] : std::string_view();
    }
    CString Field(int index) const { return CString(FieldView(index)); }
    int FieldCount() const { return static_cast<int>(fields.size()); }
    int Int(int index) const { return CTextHelper::ToInt(FieldView(index)); }
    bool Bool(int index) const { return CTextHelper::ToBool(FieldView(index)); }
    // A text field, unescaped in the layouts that escape texts.
    CString Text(int index) const;

    // The key of the section's table that the line's key stands for (FindListFileKey); null for
    // a key of none.
    template <typename Id, size_t N>
    const CListFileKey<Id>* KeyIn(const std::array<CListFileKey<Id>, N>& keys) const
    {
        return FindListFileKey(keys, key.view());
    }
    // The number that follows the text of the key the line's key stands for ("c12" gives 12).
    template <typename Id> int KeyNumber(const CListFileKey<Id>& of) const
    {
        return CTextHelper::ToInt(key.view().substr(std::min(of.text.size(), key.view().size())));
    }

    // Thousands separators are dropped first, as the expression evaluator drops them.
    static CNumber ParseNumber(std::string_view text);
    static CDateEx ParseDate(std::string_view text);
};
