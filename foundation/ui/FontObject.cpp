/*
 * Builds wx fonts from a LogFont description and keeps the description in step with the font.
 * Create and SetWeight fill the description and call Recreate, while CopyFrom takes an outside
 * font and reads the description back from it. m_madeHere records which of the two made the
 * current font, so RefreshLogFont knows whether to keep the asked face and height or take what wx
 * reports.
 */
#include "foundation/ui/FontObject.h"

#include "platform/canvas/FontMapper.h"
#include "platform/ui/GtkGlue.h"
#include "platform/ui/WxText.h"

#include <wx/dcscreen.h>

#include <cmath>
#include <cstdlib>

namespace {

wxFont MakeFont(const LogFont& description, int pixelHeight)
{
    wxFontInfo info(wxSize(0, pixelHeight));
    info.FaceName(wxString::FromUTF8(FontMapper::FamilyFor(description.faceName)))
        .Italic(description.italic)
        .Underlined(description.underline)
        .Strikethrough(description.strikeOut);
    wxFont font(info);
    // A weight of 0 or less means normal; any weight above 1000 is cut to 1000.
    font.SetNumericWeight(description.weight <= 0 ? wxFONTWEIGHT_NORMAL : std::min(description.weight, 1000));
    return font;
}

} // namespace

bool CFontObject::Create(const CString& faceName, int height, int width, int weight, bool italic)
{
    m_logFont = LogFont();
    m_logFont.faceName = faceName;
    m_logFont.height = height;
    m_logFont.width = width;
    m_logFont.weight = weight;
    m_logFont.italic = italic;
    return Recreate();
}

bool CFontObject::Recreate()
{
    m_madeHere = true;
    // Height 0 means 12 pixels; a negative height is a character height used as it is, and a
    // positive one a cell height, corrected below.
    const int height = m_logFont.height == 0 ? 12 : std::abs(m_logFont.height);
    m_font = MakeFont(m_logFont, height);
    if (m_logFont.height > 0 && m_font.IsOk()) {
        // A cell height: the character height is what leaves the face's own line spacing.
        wxScreenDC dc;
        dc.SetFont(m_font);
        const int cell = dc.GetCharHeight();
        if (cell > 0 && cell != height) {
            // Scaled by asked over measured: asking 20 when the screen measures 24 gives 20*20/24,
            // which rounds to 17, and never less than 1.
            m_font =
                MakeFont(m_logFont, std::max(1, static_cast<int>(std::lround(height * 1.0 * height / cell))));
        }
    }
    return m_font.IsOk();
}

bool CFontObject::CopyFrom(const wxFont& font)
{
    // Cleared first, so a bad font leaves the object without a font.
    m_font = wxNullFont;
    if (!font.IsOk()) {
        return false;
    }
    m_font = font;
    m_madeHere = false;
    return RefreshLogFont();
}

bool CFontObject::RefreshLogFont()
{
    if (!m_font.IsOk()) {
        return false;
    }
    // A font made here keeps the face name and height it was asked for: wx reports the
    // installed family and a size rounded through points.
    if (!m_madeHere) {
        m_logFont.faceName = FromWx(m_font.GetFaceName());
        // Stored negative, which Recreate reads as a character height.
        m_logFont.height = -GtkGlue::CharacterHeight(m_font);
        m_logFont.width = 0;
    }
    m_logFont.weight = m_font.GetNumericWeight();
    m_logFont.italic = m_font.GetStyle() == wxFONTSTYLE_ITALIC;
    m_logFont.underline = m_font.GetUnderlined();
    m_logFont.strikeOut = m_font.GetStrikethrough();
    return true;
}

bool CFontObject::SetWeight(int weight)
{
    if (!RefreshLogFont()) {
        return false;
    }
    // The description is read back from the current font first, so only the weight changes.
    m_logFont.weight = weight;
    return Recreate();
}
