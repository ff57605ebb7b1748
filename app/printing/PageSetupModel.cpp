/*
 * Keeps the page setup dialog's state apart from its windows. The constructor copies the list's
 * print settings, lists the printers and turns each column's two stored entries into mode and
 * width text for the grid. Grid edits change only that text. Commit turns the text back into
 * numbers, writes the copy into the list and marks the list modified, so nothing reaches the list
 * before Commit.
 */
#include "app/printing/PageSetupModel.h"

#include "foundation/FontList.h"
#include "list/ZantobyDoc.h"
#include "platform/Cp932.h"
#include "platform/PrintSpooler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

CPageSetupModel::CPageSetupModel(CZantobyDoc& doc) : m_doc(doc), m_settings(doc.Settings().Print())
{
    m_printers.EnumPrinters();
    for (int column = 0; column < doc.Columns().Count(); ++column) {
        const ColumnRecord& record = doc.Columns().Get(column);
        ColumnRow row;
        row.slot = record.slot;
        row.label = record.subName.IsEmpty() ? record.name : record.name + "/" + record.subName;
        for (int entry = 0; entry < 2; ++entry) {
            const int value =
                m_settings.ColumnEntryOf(record.slot, static_cast<PrintSettings::ColumnEntry>(entry));
            row.mode[entry] = ModeOf(value);
            // A stored entry below 0 is automatic, 0 hidden, and 1 or more a manual width shown as
            // its number; automatic and hidden show no width.
            if (value >= 1) {
                row.width[entry].Format("%d", value);
            }
        }
        m_columns.push_back(row);
    }
}

int CPageSetupModel::FromShown(double shown)
{
    // Rounded: 20.3 is held as 202.999... and must not lose its tenth on every save.
    return static_cast<int>(std::lround(shown * 10));
}

int CPageSetupModel::ChosenPrinter() const
{
    int index = m_printers.FindPrinter(m_settings.device);
    if (index < 0) {
        // When the settings' device is not installed, the system default printer is used,
        // converted from UTF-8 to CP932 for the printer list; when neither is found, the first
        // printer.
        index = m_printers.FindPrinter(Cp932::FromUtf8(PrintSpooler::Current().GetDefaultPrinter()));
    }
    return index < 0 && m_printers.GetSize() > 0 ? 0 : index;
}

CPaperList& CPageSetupModel::PapersOf(int printer)
{
    if (printer >= 0 && printer < m_printers.GetSize()) {
        return m_printers.GetItem(printer)->GetPapers();
    }
    // The numbered papers are listed on first use and then kept.
    if (m_numberedPapers.GetSize() == 0) {
        m_numberedPapers.ListNumberedPapers();
    }
    return m_numberedPapers;
}

int CPageSetupModel::ChoosePaper(const CPaperList& papers, int paper)
{
    const int index = papers.FindPaper(paper);
    return index >= 0 ? index : (papers.GetSize() > 0 ? 0 : -1);
}

std::vector<CString> CPageSetupModel::FontChoices(const CFontList& fonts, const CString& current)
{
    std::vector<CString> faces;
    for (int i = 0; i < fonts.GetSize(); ++i) {
        // Only faces of the Shift-JIS character set are offered.
        if (fonts.GetItem(i)->charSet == CFontItem::kShiftJisCharset) {
            faces.push_back(fonts.GetItem(i)->faceName);
        }
    }
    const CString face = current.IsEmpty() ? CString("ＭＳ 明朝") : current;
    if (std::find(faces.begin(), faces.end(), face) == faces.end()) {
        faces.insert(faces.begin(), face);
    }
    return faces;
}

CString CPageSetupModel::SampleText(const CString& text) const
{
    return m_doc.ExpandHeaderFooter(text, 123, 999);
}

CString CPageSetupModel::ModeOf(int value)
{
    return value < 0 ? kAuto : value == 0 ? kHidden : kManual;
}

void CPageSetupModel::ChooseMode(int row, int entry, const CString& mode)
{
    ColumnRow& column = m_columns[row];
    column.mode[entry] = mode;
    if (mode != kManual) {
        column.width[entry].Empty();
    }
}

bool CPageSetupModel::CanTypeWidth(int row, int entry) const
{
    return m_columns[row].mode[entry] == kManual;
}

void CPageSetupModel::TypeWidth(int row, int entry, const CString& text)
{
    if (!CanTypeWidth(row, entry)) {
        return;
    }
    // Text that is not a number reads as 0 and becomes 1; 250 becomes 100.
    m_columns[row].width[entry].Format("%d", std::clamp(std::atoi(text.GetString()), 1, 100));
}

void CPageSetupModel::ClearEntry(int row, int entry)
{
    m_columns[row].mode[entry] = kHidden;
    m_columns[row].width[entry].Empty();
}

int CPageSetupModel::ValueOf(const ColumnRow& row, int entry)
{
    if (row.mode[entry] == kAuto) {
        return -1;
    }
    // This undoes ModeOf: automatic is -1, manual the typed width, any other mode 0; a manual
    // entry with no width typed also reads as 0.
    return row.mode[entry] == kManual ? std::atoi(row.width[entry].GetString()) : 0;
}

void CPageSetupModel::Commit()
{
    for (const ColumnRow& row : m_columns) {
        // Rows whose slot lies outside the settings' column table are left out.
        if (row.slot >= 0 && row.slot < kMaxColumns) {
            m_settings.columnPairs[row.slot] = {ValueOf(row, 0), ValueOf(row, 1)};
        }
    }
    // Paper number 0 is stored as 9 before the copy reaches the list.
    m_settings.paper = PaperToKeep(m_settings.paper);
    m_doc.Settings().SetPrint(m_settings);
    m_doc.SetModifiedFlag();
}
