/*
 * Builds the format toolbar: nine check tools from kTools, a separator, and then five CColorSwatch
 * controls with consecutive ids from IDC_BORDER_WIDTH. The constructor shows a default-constructed
 * DrawingDefaults before Realize. Later, ShowDefaults repaints the swatches from whatever defaults
 * it is passed, and GetSwatch finds a swatch by its id.
 */
#include "app/frame/ui/FormatBar.h"

#include "app/frame/ToolbarImages.h"
#include "platform/ui/WxText.h"
#include "res/images/ToolbarArt.h"
#include "res/menus/CommandIds.h"
#include "res/menus/MenuTables.h"
#include "shell/ui/ColorSwatch.h"
#include "shell/ui/ResourceBitmaps.h"

namespace {

// Tools: select, area, then the shapes; image index and whether a separator precedes it.
struct Tool
{
    int id;
    int image;
    bool separatorBefore;
};

// The image is an index into the format bar's art. The separator before the box tool parts select
// and area from the shapes.
constexpr Tool kTools[] = {{EditorCommand::kSelect, 0, false},   {EditorCommand::kArea, 1, false},
                           {EditorCommand::kBox, 2, true},       {EditorCommand::kPolygon, 3, false},
                           {EditorCommand::kEllipse, 4, false},  {EditorCommand::kLine, 5, false},
                           {EditorCommand::kFreeLine, 6, false}, {EditorCommand::kShade, 7, false},
                           {EditorCommand::kText, 8, false}};

constexpr int kSwatchWidth = 52;

} // namespace

CFormatBar::CFormatBar(wxWindow* parent, int id)
    : wxAuiToolBar(parent, id, wxDefaultPosition, wxDefaultSize, wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER)
{
    for (const Tool& tool : kTools) {
        if (tool.separatorBefore) {
            AddSeparator();
        }
        const wxString tip = ToWx(CMenuTables::GetToolTip(tool.id));
        // Tools are check items, so the current tool appears pressed. The tooltip serves as both
        // label and short help.
        AddTool(tool.id, tip, CResourceBitmaps::GetToolbarImage(CToolbarArt::kFormatBar, tool.image), tip,
                wxITEM_CHECK);
    }
    AddSeparator();
    // Swatches are 7 pixels taller than the tool images.
    const int height = CToolbarArt::kImageHeight + 7;
    // The five swatch ids must run consecutively from IDC_BORDER_WIDTH, because GetSwatch's range
    // check and the colour ids used in ShowDefaults rely on it.
    for (int swatchId = IDC_BORDER_WIDTH; swatchId < IDC_BORDER_WIDTH + kSwatchCount; ++swatchId) {
        auto* swatch = new CColorSwatch(this, swatchId, wxDefaultPosition, wxSize(kSwatchWidth, height));
        swatch->SetToolTip(ToWx(CMenuTables::GetToolTip(swatchId)));
        AddControl(swatch);
    }
    ShowDefaults(DrawingDefaults());
    Realize();
}

CColorSwatch* CFormatBar::GetSwatch(int id) const
{
    // Ids outside the five swatches give null rather than whatever other child window has that id.
    if (id < IDC_BORDER_WIDTH || id >= IDC_BORDER_WIDTH + kSwatchCount) {
        return nullptr;
    }
    return static_cast<CColorSwatch*>(FindWindow(id));
}

void CFormatBar::ShowDefaults(const DrawingDefaults& defaults)
{
    // The width swatch shows a picture instead of a colour; for example, a border width of 3 gives
    // bitmap 338.
    GetSwatch(IDC_BORDER_WIDTH)
        ->SetPicture(CResourceBitmaps::GetBitmap(CToolbarImages::GetWidthBitmap(defaults.borderWidth)));
    // The four colour swatches each take their colour from the defaults by their own id.
    for (int target : {IDC_BORDER_COLOR, IDC_FILL_COLOR, IDC_TEXT_COLOR, IDC_SHADOW_COLOR}) {
        GetSwatch(target)->SetColor(defaults.GetColor(target));
    }
    Refresh();
}
