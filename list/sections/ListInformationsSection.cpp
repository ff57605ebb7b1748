/*
 * Reads and writes the [informations] section: the sample flag goes to the list's place and the
 * title to the settings.
 */
#include "list/sections/ListInformationsSection.h"

#include "list/ListFileFormat.h"
#include "list/ListPlace.h"
#include "list/ListSettings.h"
#include "list/sections/ListFileLine.h"
#include "list/sections/ListFileText.h"

namespace {

enum class Key
{
    Sample,
    Title,
};

constexpr auto kKeys = ListFileKeys<Key>({
    {Key::Sample, "sample"}, // true for a sample list, written only for one
    {Key::Title, "title"},
});

} // namespace

std::vector<std::string_view> CListInformationsSection::Keys()
{
    return KeyTexts(kKeys);
}

void CListInformationsSection::Read()
{
    // Lines with other keys change nothing.
    const auto* key = m_line.KeyIn(kKeys);
    if (key == nullptr) {
        return;
    }
    switch (key->id) {
    case Key::Sample:
        m_place.SetSample(m_line.Bool(0));
        break;
    case Key::Title:
        m_settings.SetTitle(m_line.Text(0));
        break;
    }
}

void CListInformationsSection::Write(const CListPlace& place, const CListSettings& settings,
                                     CListFileText& out)
{
    // Only a sample list gets this line, so a list read without it keeps the sample state it had.
    if (place.IsSample()) {
        out.Line(kKeys, Key::Sample, "true");
    }
    // Escaped here and unescaped by Text on reading.
    out.Line(kKeys, Key::Title, CListFileFormat::QuoteEscaped(settings.Title()));
    out.Line();
}
