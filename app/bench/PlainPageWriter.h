#pragma once

#include <string>

class CZantobyDoc;

// The plainest PDF writer of a list's table that cairo and pango allow, as the anchor of the
// program's printing: A4 pages of a heading row and rows of single-line cells, each text cut at
// its cell, the grid's lines and, in a column at the right, the rows' standard pictures as their
// JPEG files.
class CPlainPageWriter
{
  public:
    // Writes the list's first columns, rowsPerPage rows a page, with the photos photoHeight
    // points high (none when 0); the number of pages, 0 when the file could not be written.
    static int Write(const CZantobyDoc& doc, const std::string& path, int columns, int rowsPerPage,
                     double photoHeight = 0);
};
