/*
 * Writes a sample list file with eight columns from kColumns, rows whose cell texts are derived
 * from their index, and generated pictures imported as photos of the first rows. Make first sets
 * the list folder and the photo folder and creates the photo sub-folders. It defines the columns
 * before any row is filled. Only then does it draw, import and name the photos, rebuild the drop
 * lists and write the file.
 */
#include "app/startup/SampleListMaker.h"

#include "foundation/BitmapEx.h"
#include "foundation/PathName.h"
#include "list/ListFileNames.h"
#include "list/ZantobyDoc.h"
#include "platform/FileSystem.h"
#include "platform/canvas/Canvas.h"

#include <filesystem>

namespace {

struct ColumnSpec
{
    const char* name;
    const char* subName;
    ColumnType type;
    int width;
    Alignment align;
};

// The position of each entry is its column number, as FillRow and DefineColumns address the
// columns by number. Entries 5 and 6 share a name and differ only by subName.
constexpr ColumnSpec kColumns[] = {
    {"品名", "", ColumnType::Text, 16, Alignment::Left},
    {"在庫", "", ColumnType::YesNo, 4, Alignment::Center},
    {"分類", "", ColumnType::Mark, 6, Alignment::Center},
    {"価格", "", ColumnType::Number, 8, Alignment::Right},
    {"入荷日", "", ColumnType::Date, 10, Alignment::Center},
    {"寸法", "幅", ColumnType::Number, 5, Alignment::Right},
    {"寸法", "高さ", ColumnType::Number, 5, Alignment::Right},
    {"備考", "", ColumnType::Text, 20, Alignment::Left},
};

constexpr const char* kNames[] = {"ボールペン", "ノート", "消しゴム", "定規",
                                  "ホッチキス", "はさみ", "付箋",     "クリップ"};
constexpr const char* kMarks[] = {"A", "B", "C", "★"};
constexpr COLORREF kPhotoColors[] = {RGB(220, 60, 60), RGB(60, 140, 220), RGB(70, 170, 90), RGB(230, 170, 40),
                                     RGB(150, 80, 190)};

} // namespace

bool CSampleListMaker::DrawPhoto(const CString& path, int index)
{
    CBitmapEx image;
    if (!image.Create(320, 240, 24)) {
        return false;
    }
    {
        // The Canvas lives only inside this block, so it is gone before SaveJpeg reads the image.
        Canvas dc(image);
        const COLORREF color = kPhotoColors[index % std::size(kPhotoColors)];
        dc.FillRect(CRect(0, 0, 320, 240), RGB(245, 242, 235));
        dc.FillRect(CRect(0, 180, 320, 240), RGB(200, 190, 170));
        dc.SelectPen(Canvas::Pen{PS_SOLID, 3, RGB(40, 40, 40)});
        dc.SelectBrush(Canvas::Brush::Solid(color));
        // Even indexes draw an ellipse and odd ones a rectangle, in colour index % 5. The label
        // counts from 1.
        if (index % 2 == 0) {
            dc.Ellipse(CRect(90, 40, 230, 180));
        } else {
            dc.Rectangle(70, 60, 250, 190);
        }
        LogFont font;
        font.faceName = "ＭＳ ゴシック";
        font.height = 28;
        dc.SelectFont(font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(20, 20, 20));
        CString label;
        label.Format("No.%d", index + 1);
        dc.TextOut(12, 8, label);
    }
    return image.SaveJpeg(path, 90);
}

void CSampleListMaker::DefineColumns(CZantobyDoc& doc) const
{
    CListColumns& columns = doc.Columns();
    columns.SetCount(static_cast<int>(std::size(kColumns)));
    for (int j = 0; j < columns.Count(); ++j) {
        // Each record is copied out, changed and put back with Replace. thousands is set only for
        // Number columns.
        ColumnRecord column = columns.Get(j);
        column.type = kColumns[j].type;
        column.name = kColumns[j].name;
        column.subName = kColumns[j].subName;
        column.width = kColumns[j].width;
        column.align = kColumns[j].align;
        column.thousands = column.type == ColumnType::Number;
        if (j == 0) {
            column.remark = "商品の名前";
        } else if (j == 2) {
            column.dropType = DropListKind::Automatic;
        } else if (j == 7) {
            column.multiLine = true;
        }
        columns.Replace(j, column);
    }
}

void CSampleListMaker::FillRow(CZantobyDoc& doc, int row, int index) const
{
    // Each text goes through the document's parser for its column, so "0", a mark or a date is
    // stored as that column's type.
    auto set = [&](int column, const CString& text) {
        CellRecord cell;
        doc.ParseCellText(column, cell, text, 0);
        doc.SetRowCell(row, column, cell);
    };
    CString text;
    text.Format("%s %d", kNames[index % std::size(kNames)], index + 1);
    set(0, text);
    set(1, index % 3 == 0 ? "0" : "1");
    set(2, kMarks[index % std::size(kMarks)]);
    // Example index 5: price 100 + 185 = 285, date 2024/06/06, width 15, height 10. Prices stay
    // within 100..5099.
    text.Format("%d", 100 + (index * 37) % 5000);
    set(3, text);
    text.Format("2024/%02d/%02d", 1 + index % 12, 1 + index % 28);
    set(4, text);
    text.Format("%d", 10 + index % 90);
    set(5, text);
    text.Format("%d", 5 + index % 40);
    set(6, text);
    if (index % 4 == 1) {
        set(7, "色違いあり。まとめ買いの割引は店頭でお問い合わせください。");
    }
    // Only the row of index 2 gets its own colours, in columns 0 and 3.
    if (index == 2) {
        doc.SetRowCellColors(row, 0, RGB(200, 0, 0), kDefaultColor);
        doc.SetRowCellColors(row, 3, kDefaultColor, RGB(255, 255, 180));
    }
}

bool CSampleListMaker::Make(const CString& path, int rows, int photoRows, const CString& title)
{
    CZantobyDoc doc(m_host);
    const CString full = FileSystem::GetFullPath(path);
    doc.Place().SetFolder(GetFolderOfPath(full));
    doc.Settings().SetPhotoFolderName(CListFileNames::StandardPhotoFolderName(full));
    std::error_code error;
    // The error_code form reports a failure instead of throwing, and any sub-folder that cannot be
    // made ends Make with false.
    for (const char* sub : {"org", "m", "s", "draw"}) {
        std::filesystem::create_directories(
            FileSystem::ToNative(doc.Place().Folder() + "/" + doc.Settings().PhotoFolderName() + "/" + sub),
            error);
        if (error) {
            return false;
        }
    }
    doc.Settings().SetTitle(title);
    doc.Place().SetSample(m_sample);
    DefineColumns(doc);
    doc.Columns().SetPhotoColumns(3);
    for (int index = 0; index < rows && index < kMaxRows; ++index) {
        const int row = doc.AllocProductRecord();
        FillRow(doc, row, index);
    }
    doc.ShowAllRows();
    const CString drawn = doc.Place().Folder() + "/zantoby-sample-photo.jpg";
    // Line n gets n % 3 + 1 photos, and photo counts on across lines. So photoRows 3 gives lines
    // of 1, 2 and 3 photos, numbered 1 to 6. Each photo is drawn to the same file, imported,
    // attached to its line and renamed.
    for (int line = 0, photo = 0; line < photoRows && line < rows; ++line) {
        for (int k = 0; k <= line % 3; ++k, ++photo) {
            if (!DrawPhoto(drawn, photo)) {
                return false;
            }
            const int slot = doc.Photos().ImportPhotoImage(drawn, -1, CString(), 0);
            if (slot < 0 || !doc.Photos().AddPhotoToRow(line, -1, slot, 0)) {
                return false;
            }
            CString name;
            name.Format("写真%d", photo + 1);
            doc.Photos().Rename(slot, name);
        }
    }
    // The drawn file is removed once every photo has been imported.
    std::filesystem::remove(FileSystem::ToNative(drawn), error);
    for (int j = 0; j < doc.Columns().Count(); ++j) {
        // Rebuilt after all rows are filled, so the automatic list of column 2 sees every mark.
        doc.RebuildAutoDropList(j);
    }
    doc.Cursor().SetCurrentCell(0, 0);
    doc.SetModifiedFlag();
    return doc.WriteListFile(full, true);
}
