#pragma once

class CZantobyDoc;

// Which rows of a list print: display rows that hold a row record in use.
class CPrintRows
{
  public:
    // Display rows up to the last one with a record, leaving out the new-row line.
    static int CountListRows(const CZantobyDoc& doc);
};
