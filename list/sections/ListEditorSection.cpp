/*
 * Reads and writes the [editor] section of a list file, one key line at a time. Read finds the
 * line's key in kKeys and stores its fields into the settings or the cursor, choosing the
 * photo-size layout by the file's version. Write emits every key in table order, then an empty
 * line. Photo sizes and input checks are held as whole structures, so each read copies the
 * structure, changes the fields of its line and stores it back, leaving the rest as it was.
 */
#include "list/sections/ListEditorSection.h"

#include "foundation/TextHelper.h"
#include "list/ListCursor.h"
#include "list/ListFileFormat.h"
#include "list/ListSettings.h"
#include "list/sections/ListFileLine.h"
#include "list/sections/ListFileText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

using FileFormat = CListFileFormat;

// Each value is its row in kKeys, checked at compile time, which is how the writer looks a key up.
enum class Key
{
    Cursor,
    Splitter,
    PhotoSizes,
    SortKeys,
    RequiredCheck,
    UniqueCheck,
    GaijiCheck,
    SpecialCheck,
    KanaCheck,
    FileCheck,
    Backup,
};

constexpr auto kKeys = ListFileKeys<Key>({
    {Key::Cursor, "cursor"},   // the grid's current column and row
    {Key::Splitter, "splity"}, // the splitter between the grid and the photo strip
    {Key::PhotoSizes, "photosize"},
    {Key::SortKeys, "sort"},              // the 128 sort keys: "+" or "-" and the column
    {Key::RequiredCheck, "requirecheck"}, // the input check's switches
    {Key::UniqueCheck, "uniquecheck"},
    {Key::GaijiCheck, "gaijicheck"},
    {Key::SpecialCheck, "specialcheck"},
    {Key::KanaCheck, "kanacheck"},
    {Key::FileCheck, "filecheck"},
    {Key::Backup, "backup"}, // automatic backup and its folder
});

} // namespace

std::vector<std::string_view> CListEditorSection::Keys()
{
    return KeyTexts(kKeys);
}

void CListEditorSection::Read()
{
    // A line whose key this section lacks changes nothing.
    const auto* key = m_line.KeyIn(kKeys);
    if (key == nullptr) {
        return;
    }
    // One switch per line: the whole switch set is copied and only the member named by the pointer
    // is changed, so switches read from earlier lines are kept.
    auto readCheck = [&](bool InputCheckSwitches::*which) {
        InputCheckSwitches checks = m_settings.InputChecks();
        checks.*which = m_line.Bool(0);
        m_settings.SetInputChecks(checks);
    };
    switch (key->id) {
    case Key::Cursor:
        // The grid returns to this cell, and it stays the cursor until the grid moves it.
        m_cursor.SetCurrentCell(m_line.Int(0), m_line.Int(1));
        m_cursor.SetFocusCell(m_line.Int(0), m_line.Int(1));
        break;
    case Key::Splitter:
        m_settings.SetSplitterPosition(m_line.Int(0));
        break;
    case Key::PhotoSizes: {
        PhotoSizeSettings sizes = m_settings.PhotoSizes();
        sizes.standardSize = m_line.Int(0);
        // From kVersionFourPhotoSizes there are four fields. From kVersionRequiredFlag the percent
        // is missing and becomes 0. Before that only the standard size was kept, so the thumbnail
        // gets 60 and shortSide is false. Only the exact text "shortside" sets shortSide.
        if (m_line.version >= CListFileFormat::kVersionFourPhotoSizes) {
            sizes.standardPercent = m_line.Int(1);
            sizes.thumbnailSize = m_line.Int(2);
            sizes.shortSide = m_line.FieldView(3) == "shortside";
        } else if (m_line.version >= CListFileFormat::kVersionRequiredFlag) {
            sizes.standardPercent = 0;
            sizes.thumbnailSize = m_line.Int(1);
            sizes.shortSide = m_line.FieldView(2) == "shortside";
        } else {
            sizes.standardPercent = 0;
            sizes.thumbnailSize = 60;
            sizes.shortSide = false;
        }
        m_settings.SetPhotoSizes(sizes);
        break;
    }
    case Key::SortKeys:
        // Fields past kMaxColumns are ignored, and keys past the last field keep their values. The
        // column is the number without its sign, and a leading '-' marks it descending, so "-5"
        // gives column 5, descending. INT_MIN becomes INT_MAX, as std::abs cannot give its
        // magnitude.
        for (int i = 0; i < std::min(m_line.FieldCount(), kMaxColumns); ++i) {
            int column = m_line.Int(i);
            m_settings.SetSortKey(i, SortKeyEntry{column == INT_MIN ? INT_MAX : std::abs(column),
                                                  m_line.FieldView(i).starts_with('-')});
        }
        break;
    case Key::RequiredCheck:
        readCheck(&InputCheckSwitches::required);
        break;
    case Key::UniqueCheck:
        readCheck(&InputCheckSwitches::unique);
        break;
    case Key::GaijiCheck:
        readCheck(&InputCheckSwitches::gaiji);
        break;
    case Key::SpecialCheck:
        readCheck(&InputCheckSwitches::special);
        break;
    case Key::KanaCheck:
        readCheck(&InputCheckSwitches::kana);
        break;
    case Key::FileCheck:
        readCheck(&InputCheckSwitches::files);
        break;
    case Key::Backup:
        // Field 0 switches the backup on; field 1 is its folder, unescaped where the layout
        // escapes texts.
        m_settings.SetBackup(m_line.Text(1), m_line.Bool(0));
        break;
    }
}

void CListEditorSection::Write(const CListSettings& settings, const CListCursor& cursor, CListFileText& out)
{
    CString line;
    line.Format("%d,%d", cursor.CurrentColumn(), cursor.CurrentRow());
    out.Line(kKeys, Key::Cursor, line);
    line.Format("%d", settings.SplitterPosition());
    out.Line(kKeys, Key::Splitter, line);
    const PhotoSizeSettings& sizes = settings.PhotoSizes();
    line.Format("%d,%d,%d,%s", sizes.standardSize, sizes.standardPercent, sizes.thumbnailSize,
                sizes.shortSide ? "shortside" : "height");
    out.Line(kKeys, Key::PhotoSizes, line);
    // The sort keys are appended straight into the file's text: kMaxColumns entries, each a sign
    // and a column, such as "+0,-3,...". Every entry carries a sign, so the reader always finds
    // the direction.
    out.Key(kKeys, Key::SortKeys);
    std::string& text = out.Text();
    const CListSettings::SortKeyArray& keys = settings.SortKeys();
    for (int i = 0; i < kMaxColumns; ++i) {
        if (i > 0) {
            text += ',';
        }
        text += keys[i].descending ? '-' : '+';
        CTextHelper::AppendInt(text, keys[i].column);
    }
    out.Line();
    const InputCheckSwitches& checks = settings.InputChecks();
    const std::pair<Key, bool> switches[] = {
        {Key::RequiredCheck, checks.required}, {Key::UniqueCheck, checks.unique},
        {Key::GaijiCheck, checks.gaiji},       {Key::SpecialCheck, checks.special},
        {Key::KanaCheck, checks.kana},         {Key::FileCheck, checks.files}};
    for (const auto& [key, on] : switches) {
        out.Line(kKeys, key, FileFormat::FormatTrueFalse(on));
    }
    // The folder follows the switch after a comma, quoted and escaped, so it lies in field 1 as
    // Read expects.
    out.Line(kKeys, Key::Backup,
             FileFormat::FormatTrueFalse(settings.BackupOn()) +
                 ("," + FileFormat::QuoteEscaped(settings.BackupFolder())));
    out.Line();
}
