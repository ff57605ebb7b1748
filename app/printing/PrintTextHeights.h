#pragma once

#include "platform/CString.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CPrintTextHeightCache;

// Heights of texts wrapped at word breaks into widths, in the canvas's font: a list's cells hold
// the same texts again and again, and each text and width is laid out once. A text whose line
// count its characters' widths alone tell is not laid out at all.
class CPrintTextHeights
{
  public:
    // The canvas keeps its font while the heights are asked; heights laid out are kept in the
    // cache, which the measures of other canvases of the same font and transformation may share.
    CPrintTextHeights(Canvas& canvas, CPrintTextHeightCache& laidOut);

    // The height the text takes wrapped into the width, as DrawText measures it.
    int Of(const CString& text, int width);
    // The height by laying the text out, or as it was laid out before at that width.
    int LaidOut(const CString& text, int width);
    // What the characters' widths alone tell of the height of the text wrapped into the width:
    // the height is at least atLeast and, unless atMost is -1, at most atMost.
    struct Bounds
    {
        int atLeast = 0;
        int atMost = -1;
    };
    Bounds BoundsOf(const CString& text, int width);

  private:
    // A character of the text being bounded.
    struct Character
    {
        double width = 0;
        bool breakBefore = false; // a line surely may end before it
        bool joins = false;       // it belongs to the character before it, which no line leaves
        bool white = false;       // a space, which may hang past the end of a line
    };
    // Reads the text's characters into m_characters; false when one of them breaks or moves the
    // line, or is drawn from a face whose line is not the font's own. plain: every two
    // neighbours are as wide together as apart, so that any run of them is as wide as its
    // characters.
    bool ReadCharacters(std::string_view text, bool& plain);
    // The most lines the characters take when every character may be room wider, and the line
    // margin narrower, than measured, and lines end only at sure breaks; 0 when that tells
    // nothing (a piece between sure breaks wider than a line, or more lines than are kept).
    int MostLines(double width, double room, double margin) const;
    // The fewest lines the characters of a plain text take when a line may end anywhere, spaces
    // take no room and a line may be margin wider.
    int FewestLines(double width, double margin) const;
    // The height of lines of the font's own face; 0 past the lines kept.
    int HeightOfLines(int lines);
    // Width of a character alone, or below 0 for one that breaks or moves the line, or that is
    // drawn from a face whose line is not the font's own.
    double WidthOf(std::string_view character, unsigned code);
    // Whether two neighbours, each of the font's own line, are as wide together as apart.
    bool IsPlainPair(std::string_view first, unsigned firstCode, std::string_view second,
                     unsigned secondCode);

    Canvas& m_canvas;
    Canvas::LineBox m_line; // of a character of the font's own face
    int m_lineHeight = 0;
    std::vector<int> m_heightsOfLines; // by the number of lines less one
    std::vector<float> m_widths;       // by character code: a lead byte above its trail byte
    // Pairs by the characters' places in the order they were first met, as far as kept.
    std::vector<std::uint16_t> m_pairPlaces; // by character code; 0 for none yet
    std::vector<std::uint8_t> m_plainPairs;  // 0 not measured, 1 plain, 2 not
    int m_placesGiven = 0;
    std::vector<Character> m_characters;
    int m_wrappedWidth = -1; // the width last bounded, and what the layout wraps it into
    double m_wrap = 0;
    CPrintTextHeightCache& m_laidOut;
    std::string m_key;
};
