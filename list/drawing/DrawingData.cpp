/*
 * Converts a photo's drawing data to and from drw text. Read loads a file's text and passes it to
 * ReadText; Write builds text with WriteText, writes it and sends failures to the host. ReadText
 * looks up the "photo" and "selected" lines with FindKeywordLine, then rewinds and lets the shape
 * list read the whole text, skipping those lines as unknown kinds, and finally marks the listed
 * shapes as selected. The other methods derive the crop and whether pixels stay as stored.
 */
#include "list/drawing/DrawingData.h"

#include "foundation/ExifOrientation.h"
#include "foundation/StringArrayEx.h"
#include "foundation/TextFile.h"
#include "foundation/TextHelper.h"
#include "list/drawing/DrawArea.h"
#include "list/drawing/DrwLineReader.h"
#include "list/drawing/DrwValues.h"
#include "list/drawing/IDrawingHost.h"
#include "platform/FileException.h"
#include "platform/SystemText.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include <vector>

namespace {

// Fields of the first line whose first field is keyword, cut at every ","; false when there is
// none.
bool FindKeywordLine(CDrwLineReader& reader, const char* keyword, CStringArrayEx& fields)
{
    // Rewinds first, so each search sees the whole text whatever was read before; the first field
    // is compared untrimmed.
    reader.Rewind();
    CString line;
    while (reader.ReadLine(line)) {
        if (line.IsEmpty() || line[0] == ';') {
            continue;
        }
        fields.Split(line, ',');
        if (fields[0] == keyword) {
            return true;
        }
    }
    return false;
}

} // namespace

bool CDrawingData::Read(const CFilePlace& filePath, IDrawingHost& host)
{
    try {
        CString text;
        // When ReadTextFile gives no text, the data is left unchanged and still counts as read.
        if (!ReadTextFile(text, filePath, CFile::modeRead | CFile::typeText)) {
            return true;
        }
        ReadText(text);
        return true;
    } catch (const std::exception& e) {
        host.ReportError(e.what());
        return false;
    }
}

bool CDrawingData::Write(const CFilePlace& filePath, IDrawingHost& host)
{
    CTextFile file;
    // The error is made with the path, so that a failed Open can fill in its OS error for the
    // message.
    CFileException error(CFileException::none, 0, filePath.Path());
    if (!file.Open(filePath, CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error)) {
        host.ShowErrorMessage(kDrawingNotSaved, filePath.Path() + "\n" + SystemErrorText(error.m_lOsError));
        return false;
    }
    try {
        // WriteText may fold both mirrors into the rotation, so the object changes even if the
        // write then fails.
        CString text = WriteText(host.GetVersionString());
        file.WriteString(text);
        file.Close();
        return true;
    } catch (const CFileException& e) {
        // A full disk, or a link at the file's place: the old file is as it was.
        file.Abort();
        host.ShowErrorMessage(kDrawingNotSaved, filePath.Path() + "\n" + SystemErrorText(e.m_lOsError));
        return false;
    } catch (const std::exception& e) {
        file.Abort();
        host.ReportError(e.what());
        return false;
    }
}

void CDrawingData::ReadText(const CString& text)
{
    CDrwLineReader reader(text);
    // Only the mirrors and rotation are reset; the colour values keep what they held unless the
    // photo line names them.
    mirrorVert = false;
    mirrorHorz = false;
    rot = 0;

    CStringArrayEx fields;
    if (FindKeywordLine(reader, "photo", fields)) {
        const struct
        {
            const char* pattern;
            int* value;
        } numbers[] = {{"rot=*", &rot}, {"bright=*", &bright}, {"shade=*", &shade},
                       {"red=*", &red}, {"green=*", &green},   {"blue=*", &blue}};
        // Each field is checked against every flag and pattern, so a later duplicate overrides an
        // earlier one. The number comes from after the first "="; e.g. "bright=12" gives 12.
        for (int i = 1; i < fields.GetSize(); ++i) {
            CTextHelper field(fields[i]);
            if (field == "mirror-vert") {
                mirrorVert = true;
            } else if (field == "mirror-horz") {
                mirrorHorz = true;
            }
            for (const auto& number : numbers) {
                if (field.MatchPattern(number.pattern)) {
                    *number.value = DrwValue::ToInt(field.GetString() + field.Find('=') + 1);
                }
            }
        }
        // Any whole number of turns is one of the four positions.
        rot = CDrawShape::NormalizeQuarterTurns(rot);
        // The clamp runs only when there is a photo line, holding each colour value within plus or
        // minus kMaxColorCorrection.
        for (int* correction : {&bright, &shade, &red, &green, &blue}) {
            *correction =
                std::clamp(*correction, -DrwValue::kMaxColorCorrection, DrwValue::kMaxColorCorrection);
        }
    }

    std::vector<int> selection;
    if (FindKeywordLine(reader, "selected", fields)) {
        for (int i = 1; i < fields.GetSize(); ++i) {
            // Empty fields, such as those from a trailing comma, are skipped.
            if (!fields[i].IsEmpty()) {
                selection.push_back(DrwValue::ToInt(fields[i]));
            }
        }
    }

    // The selection search left the reader past its line, so the shapes are read from the start.
    reader.Rewind();
    shapes.RemoveAll();
    shapes.Read(reader);

    for (int index : selection) {
        // Indices count the top-level shapes in file order; any outside the list are ignored.
        if (index >= 0 && index < shapes.GetSize()) {
            shapes.GetShape(index)->selected = true;
        }
    }
}

CString CDrawingData::WriteText(const CString& versionString)
{
    CString out;
    out.Format("; Zantoby %s Drawing Data\n", versionString.GetString());

    if (mirrorVert && mirrorHorz) {
        mirrorVert = false;
        mirrorHorz = false;
        // E.g. rot 3 with both mirrors is written as rot=1 and neither mirror.
        rot = CDrawShape::NormalizeQuarterTurns(rot + 2);
    }
    out += "photo";
    if (mirrorVert) {
        out += ",mirror-vert";
    }
    if (mirrorHorz) {
        out += ",mirror-horz";
    }
    const struct
    {
        const char* key;
        int value;
    } numbers[] = {{"rot", rot}, {"bright", bright}, {"shade", shade},
                   {"red", red}, {"green", green},   {"blue", blue}};
    for (const auto& number : numbers) {
        // Zero values are left out, so an upright photo without adjustments writes a bare "photo"
        // line.
        if (number.value != 0) {
            out.AppendFormat(",%s=%d", number.key, number.value);
        }
    }
    // The selected line is written even when it lists nothing; each entry is the index followed by
    // the kind in parentheses.
    out += "\nselected";
    for (int i = 0; i < shapes.GetSize(); ++i) {
        if (shapes.GetShape(i)->selected) {
            out.AppendFormat(",%d(%s)", i, shapes.GetShape(i)->KindName());
        }
    }
    out += '\n';
    shapes.Write(0, out);
    return out;
}

void CDrawingData::SetOrientation(int orientation)
{
    const ExifTurn turn = GetExifTurn(orientation);
    mirrorVert = turn.mirrorRows;
    mirrorHorz = turn.reverseRows;
    rot = turn.leftTurns;
}

CRect CDrawingData::GetAreaRect() const
{
    for (int i = 0; i < shapes.GetSize(); ++i) {
        // Only top-level shapes are searched, so an area inside a group is not found.
        if (shapes.GetShape(i)->KindName() == DrawKind::kArea) {
            return shapes.GetShape(i)->GetRect();
        }
    }
    return CRect();
}

bool CDrawingData::KeepsPhotoPixels() const
{
    // The turn is normalised, so rot 4 counts as upright.
    return !mirrorVert && !mirrorHorz && CDrawShape::NormalizeQuarterTurns(rot) == 0 && bright == 0 &&
           shade == 0 && red == 0 && green == 0 && blue == 0 && !shapes.DrawsFromPixelsBelow();
}

CRect CDrawingData::GetCropRect(const CRect& frame) const
{
    CRect area = GetAreaRect();
    // Normalising lets an area dragged up or left, with negative width or height, crop like the
    // same rectangle the right way round; e.g. frame (0, 0, 640, 480) and area (600, 400, 700,
    // 500) give (600, 400, 640, 480).
    area.NormalizeRect();
    CRect crop;
    // An area that leaves nothing would give an image without pixels to scale.
    if (area.IsRectEmpty() || !crop.IntersectRect(frame, area)) {
        return frame;
    }
    return crop;
}
