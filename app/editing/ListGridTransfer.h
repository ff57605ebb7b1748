#pragma once

#include "app/editing/ListGridEdits.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/FilePlace.h"

#include <vector>

class CClipTable;
class CZantobyDoc;

// Cells and photos of the list grid into a cell table for the clipboard or a drag, and tables,
// photo files and pictures from there into the list's cells and rows, each paste or move one
// undo step. A paste is worked out cell by cell before anything changes.
class CListGridTransfer
{
  public:
    using Block = CListGridEdits::Block;

    // How the cells come: a plain paste or a copying drop, a moving drop, a paste by reference.
    enum Mode
    {
        kCopy = 1,
        kMove = 2,
        kReference = 4
    };

    // Cells of a paste that kept their value, because the column would not take the text as
    // typing would not: how many, the first of them and why.
    struct CellsLeft
    {
        int count = 0;
        int column = -1;
        int line = -1;
        CString reason;
    };

    // Rows and columns of a table that found no place: rows below the list's last line or past
    // its last free row; on the right, columns whose texts would land beside the data columns or
    // whose photos past the last photo column; on the left, columns whose photos would land on
    // data columns.
    struct NotPasted
    {
        int rows = 0;
        int columns = 0;
        int leftColumns = 0;
    };

    // What a paste changed: the lines written, and whether photo columns were added; and what
    // it left. A move whose target took nothing is refused and changes nothing.
    struct Result
    {
        std::vector<int> lines;
        bool photoColumnsGrew = false;
        CellsLeft left;
        NotPasted notPasted;
        bool refused = false;
    };

    explicit CListGridTransfer(CZantobyDoc& doc) : m_doc(doc) {}

    // The one selected block's cells into the table: the texts of data cells, the photos of
    // photo cells (with their standard-size files); warning 30900 without a block, 30901 with
    // several.
    bool FillTable(const std::vector<Block>& blocks, CClipTable& table);
    // The photo of a block that is a single photo cell holding one, or -1.
    int SinglePhoto(const std::vector<Block>& blocks) const;

    // A table at a cell: texts into data cells; photos into photo cells, by reference from this
    // list (reference and move) or copied in from the open source list (null: photos are
    // skipped). Lines are added below as the table needs them.
    Result PasteTable(const CClipTable& table, CZantobyDoc* source, int column, int line, int mode);
    // The block of this list that the table was filled from, moved to a cell: what the target
    // takes leaves the block, everything else stays where it was; one undo step. A move whose
    // target takes nothing changes nothing and is refused.
    Result MoveTable(const CClipTable& table, const Block& from, int column, int line);
    // Says in one box, after the grid shows the paste, how many rows and columns found no place
    // (warning 30904) and how many cells kept their value and where the first one is (30903),
    // both in 30905; nothing when everything went in. True when it said something.
    bool ReportLeftOut(const Result& result) const;
    // JPEG files as new photos of the line from the column's photo position on (a data column
    // appends); other files are passed over.
    Result PasteFiles(const CStringArray& files, int column, int line);

  private:
    // What a table's cell does at its place in the list.
    enum class Landing
    {
        Nothing, // an empty photo cell, an empty text beside the data columns, a photo of a list
                 // no longer open or no longer in use
        Text,    // a text into a data cell that takes it
        Photo,   // a photo into a photo cell
        Refused, // a text its data cell refuses: the cell keeps its value
        LeftOut, // a text beside the data columns, a photo on a data column or past the last one
        NoRoom,  // a moved photo whose row holds the most photos a row can
        Kept     // a moved text whose cell keeps a text of the block that does not move
    };
    // A paste worked out before anything changes: the landing of each cell of the table rows
    // that find a line, row by row.
    struct Plan
    {
        int columns = 0;
        int rows = 0;
        int tableRows = 0;
        bool byReference = false;
        std::vector<Landing> landings;
        std::vector<CString> reasons;

        Landing& At(int k, int i) { return landings[static_cast<size_t>(i * columns + k)]; }
        Landing At(int k, int i) const { return landings[static_cast<size_t>(i * columns + k)]; }
        bool TakesAny(int i) const;
    };

    Plan PlanTable(const CClipTable& table, CZantobyDoc* source, int column, int line,
                   bool byReference) const;
    Landing LandingOf(const CClipTable& table, CZantobyDoc* source, int k, int i, int to, bool byReference,
                      CString& reason) const;
    // A move's photos find room in their rows once the moved ones have left theirs, its lines
    // find rows, and its texts land on no text of the block that stays; what does not fit so
    // stays in the block.
    void FitMove(Plan& plan, const CClipTable& table, const Block& from, int column, int line) const;
    // Empties the cells of the block whose texts and photos the plan places.
    void ClearMoved(const Plan& plan, const Block& from);
    // Carries the plan out as one undo step (or part of the caller's).
    Result Place(const Plan& plan, const CClipTable& table, CZantobyDoc* source, int column, int line);
    // What the plan leaves out of its first rows: refused texts and left-out columns.
    void CountLeft(const Plan& plan, int rows, int column, int line, Result& result) const;
    int RowOf(int line) const;
    // A pasted text into a data cell; a cell that refuses it is counted.
    void StoreText(int column, int line, const CString& text, CellsLeft& left);
    static void CountRefusal(int column, int line, const CString& reason, CellsLeft& left);
    // A photo of the table into the line's row, shared or copied in from the source list.
    bool PastePhoto(CZantobyDoc* source, int slot, int line, int position, bool byReference);
    // Whether a new photo can go into the line's row: error 40201 when the row or the photo
    // slots are full, 40200 when the new-row line finds no free row.
    bool HasRoomFor(int line) const;
    // Takes a photo file in and puts it into the line's row; the name is given when not empty.
    bool AddNewPhoto(int line, int position, const CFilePlace& original, const CFilePlace& drawing,
                     const CString& name);
    // Puts a photo taken in into the line's row, with its name when one is given.
    bool PlacePhoto(int line, int position, int slot, const CString& name);
    void AfterPhoto(int line, Result& result);

    CZantobyDoc& m_doc;
};
