#pragma once

#include "platform/Arrays.h"
#include "platform/CString.h"

// What the built-in cell types tell the grid's owner through CCellGridCore::OnCellTypeNotify.
enum class CellTypeNotice
{
    CheckToggled = 53, // a check box's state was changed and stored
    ListOpening = 100, // a drop list is about to open; 0 cancels it
    LineChosen = 102,  // a line of a drop list was chosen, told before EntryPicked
    EntryPicked = 101, // the text of the chosen line is about to be stored; 0 keeps the cell
};

// One notice of a cell type with the parameter of its kind. Each kind has a maker of its own, so
// that a parameter only ever travels with its notice; the parameters of other kinds read as none.
class CCellTypeNotification
{
  public:
    static CCellTypeNotification CheckToggled(int state) { return {CellTypeNotice::CheckToggled, state}; }
    static CCellTypeNotification ListOpening(CStringArray& choices)
    {
        return {CellTypeNotice::ListOpening, 0, &choices};
    }
    static CCellTypeNotification EntryPicked(CString& text)
    {
        return {CellTypeNotice::EntryPicked, 0, nullptr, &text};
    }
    static CCellTypeNotification LineChosen(int line) { return {CellTypeNotice::LineChosen, line}; }

    CellTypeNotice Notice() const { return m_notice; }
    // CheckToggled: the new state (0 off, 1 on, 2 the third state).
    int State() const { return m_notice == CellTypeNotice::CheckToggled ? m_number : 0; }
    // ListOpening: the choices, which the owner may change.
    CStringArray* Choices() const { return m_choices; }
    // EntryPicked: the text to be stored, which the owner may change.
    CString* PickedText() const { return m_text; }
    // LineChosen: the index of the line.
    int Line() const { return m_notice == CellTypeNotice::LineChosen ? m_number : -1; }

  private:
    CCellTypeNotification(CellTypeNotice notice, int number, CStringArray* choices = nullptr,
                          CString* text = nullptr)
        : m_notice(notice), m_number(number), m_choices(choices), m_text(text)
    {
    }

    CellTypeNotice m_notice;
    int m_number;
    CStringArray* m_choices;
    CString* m_text;
};
