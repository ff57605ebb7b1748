#pragma once

#include "platform/CString.h"

#include <vector>

class CListColumns;

// Mends the cell slots of a damaged file's columns: a column whose slot is outside the row or
// taken by another column gets the lowest free slot, and each move is told in the repairs.
class CListColumnSlotRepair
{
  public:
    CListColumnSlotRepair(CListColumns& columns, std::vector<CString>& repairs)
        : m_columns(columns), m_repairs(repairs)
    {
    }

    void Run();

  private:
    CListColumns& m_columns;
    std::vector<CString>& m_repairs;
};
