#pragma once

#include "foundation/TextHelper.h"
#include "list/sections/ListFileKey.h"
#include "platform/CString.h"

#include <string>

// The text of a list file being written, line by line, each ended with CR LF. A key line starts
// through its section's key table, so that the key is spelled where the reader finds it.
class CListFileText
{
  public:
    // Starts a key line: the key's text and "=". A value of the enum past the table's end, a key
    // left out of it, throws std::out_of_range (IsKeyTable holds every other in its place).
    template <typename Id, size_t N> void Key(const std::array<CListFileKey<Id>, N>& keys, Id id)
    {
        m_text += keys.at(static_cast<size_t>(id)).text;
        m_text += '=';
    }
    // Starts the line of a numbered key: its text, the number padded with zeros to the key's
    // digits, and "=".
    template <typename Id, size_t N> void Key(const std::array<CListFileKey<Id>, N>& keys, Id id, int number)
    {
        const CListFileKey<Id>& key = keys.at(static_cast<size_t>(id));
        m_text += key.text;
        CTextHelper::AppendInt(m_text, number, static_cast<size_t>(key.digits), '0');
        m_text += '=';
    }
    // A key line with its value.
    template <typename Id, size_t N>
    void Line(const std::array<CListFileKey<Id>, N>& keys, Id id, const CString& value)
    {
        Key(keys, id);
        Line(value);
    }
    // Ends the line with text; without it, an empty line or a line whose value is in place.
    void Line(const char* text = "")
    {
        m_text += text;
        m_text += "\r\n";
    }
    void Line(const CString& text) { Line(text.GetString()); }

    // The text written so far; a section appends long values to it where they lie.
    std::string& Text() { return m_text; }

  private:
    std::string m_text;
};
