#pragma once

class CZantobyDoc;
class ProductRecord;
struct PhotoRecord;

// The door through which tests, benchmarks and fuzzers fill a list's rows and photo slots
// directly, to build the list they need; the program writes a record only through the list's
// own operations. It is built into the test support alone, so no program links it.
class TestRecords
{
  public:
    static ProductRecord& Row(CZantobyDoc& doc, int row);
    static PhotoRecord& Photo(CZantobyDoc& doc, int slot);
};
