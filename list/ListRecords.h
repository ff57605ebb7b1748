#pragma once

#include "list/ListLimits.h"
#include "list/PhotoRecord.h"
#include "list/ProductRecord.h"

#include <algorithm>
#include <vector>

// The records of one kind that a list holds by index 0..Capacity-1, all there from the start so
// that a record is reached without an allocation, and their reach: one past the last record
// handed out for writing since the last reset. Every record from the reach on is as a reset
// leaves it, so a walk over the records in use stops there, and a small list costs little
// however large the capacity.
template <typename Record, int Capacity> class CListRecords
{
  public:
    CListRecords() : m_records(Capacity) {}
    CListRecords(const CListRecords&) = delete;
    CListRecords& operator=(const CListRecords&) = delete;

    const Record& operator[](int index) const { return m_records[index]; }
    // A record to change; the reach grows to take it in.
    Record& Edit(int index)
    {
        if (index >= m_reach && index < Capacity) {
            m_reach = index + 1;
        }
        return m_records[index];
    }
    int Reach() const { return m_reach; }
    // Whether index names one of the records.
    static bool IsIndex(int index) { return index >= 0 && index < Capacity; }
    // Whether index names a record in use; false for any index outside the records.
    bool IsInUse(int index) const { return IsIndex(index) && m_records[index].inUse; }

    // The lowest record at or after from that is not in use; -1 when there is none.
    int FindFree(int from) const
    {
        for (int index = std::max(from, 0); index < Capacity; ++index) {
            if (!m_records[index].inUse) {
                return index;
            }
        }
        return -1;
    }
    bool HasFree() const
    {
        return m_reach < Capacity || std::any_of(m_records.begin(), m_records.begin() + m_reach,
                                                 [](const Record& record) { return !record.inUse; });
    }
    // Resets a free record and marks it in use.
    void Take(int index)
    {
        Record& record = Edit(index);
        record.Reset();
        record.inUse = true;
    }
    // The lowest free record, taken; -1 when all are in use.
    int TakeFree()
    {
        const int index = FindFree(0);
        if (index >= 0) {
            Take(index);
        }
        return index;
    }
    // Every record as a reset leaves it.
    void Reset()
    {
        for (int index = 0; index < m_reach; ++index) {
            m_records[index].Reset();
        }
        m_reach = 0;
    }

  private:
    std::vector<Record> m_records;
    int m_reach = 0;
};

// The rows of a list by row index.
class CListRows : public CListRecords<ProductRecord, kMaxRows>
{
};

// The photo slots of a list by photo index.
class CListPhotoSlots : public CListRecords<PhotoRecord, kMaxPhotos>
{
};
