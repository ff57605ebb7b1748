#pragma once

#include "platform/CString.h"

// The grid's cursor in a list: its current cell and that cell's text, which the list file and
// the undo steps keep, and the cell the grid returns to once when it takes the keyboard again.
// A column or row of -1 is none.
class CListCursor
{
  public:
    int CurrentColumn() const { return m_currentColumn; }
    int CurrentRow() const { return m_currentRow; }
    const CString& CurrentCellText() const { return m_currentCellText; }
    void SetCurrentCell(int column, int row, const CString& text = CString())
    {
        m_currentColumn = column;
        m_currentRow = row;
        m_currentCellText = text;
    }

    bool HasFocusCell() const { return m_focusColumn >= 0 && m_focusRow >= 0; }
    int FocusColumn() const { return m_focusColumn; }
    int FocusRow() const { return m_focusRow; }
    void SetFocusCell(int column, int row)
    {
        m_focusColumn = column;
        m_focusRow = row;
    }
    void ClearFocusCell() { SetFocusCell(-1, -1); }

    void Reset()
    {
        SetCurrentCell(-1, -1);
        ClearFocusCell();
    }

  private:
    int m_currentColumn = -1;
    int m_currentRow = -1;
    CString m_currentCellText;
    int m_focusColumn = -1;
    int m_focusRow = -1;
};
