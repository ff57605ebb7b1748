#pragma once

// Every command id of the program, named once: the menus, toolbars and their handlers all go by
// these names. Where a handler takes a range (first to last), its ids follow one another as
// written here. scripts/check-command-ids keeps the values unique and the names defined here only.

// File menu
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_CLOSE = 57602;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PAGE_SETUP = 57605;
// Print, which the tutorial's help pane takes.
constexpr int ID_FILE_PRINT = 57607;
// The recent-file list: the first file, then one id per file.
constexpr int ID_FILE_MRU_FILE1 = 57616;
constexpr int kRecentFileCount = 5;
constexpr int ID_OPEN_SAMPLE = 33070;
constexpr int ID_LIST_INFO = 32809;
constexpr int ID_LIST_PROPERTIES = 32887;
constexpr int ID_IMPORT_CSV = 32885;
constexpr int ID_EXPORT_CSV = 32886;
constexpr int ID_BACKUP = 32888;
// The print button and Ctrl+P: prints in the print mode kept.
constexpr int ID_PRINT_IN_MODE = 33064;
// The four print commands; the one used last is the print mode that the print button repeats.
constexpr int ID_FILE_PREVIEW_LIST = 33065;
constexpr int ID_FILE_PREVIEW_SHEET = 33066;
constexpr int ID_FILE_PRINT_LIST = 33067;
constexpr int ID_FILE_PRINT_SHEET = 33068;
constexpr int ID_APP_EXIT = 57665;

// Edit menu
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_PASTE_REFERENCE = 57638;
constexpr int ID_COPY_PHOTO_NAME = 57645;
constexpr int ID_EDIT_AT_CURSOR = 32889;
constexpr int ID_AUTO_INPUT = 32933;
constexpr int ID_INSERT_LINE = 32774;
constexpr int ID_DUPLICATE_ROW = 32776;
constexpr int ID_DELETE_ROWS = 32777;
constexpr int ID_DELETE_ALL_ROWS = 32874;
constexpr int ID_INSERT_CELLS = 33078;
constexpr int ID_DELETE_CELLS = 33079;
constexpr int ID_FIND = 32780;
constexpr int ID_FIND_NEXT = 32870;
constexpr int ID_FIND_PREVIOUS = 32872;

// View menu
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
constexpr int ID_SHOW_ALL = 32787;
constexpr int ID_HIDE_ALL = 32786;
constexpr int ID_EXTRACT = 57636;
constexpr int ID_SORT_ASCENDING = 32803;
constexpr int ID_SORT_DESCENDING = 32804;
constexpr int ID_SORT_SETTINGS = 32837;
constexpr int ID_FIRST_LINE = 32879;
constexpr int ID_LAST_LINE = 32880;
constexpr int ID_JUMP_TO_LINE = 32881;
constexpr int ID_GO_BACK = 32882;
constexpr int ID_AUTO_HEIGHT = 32930;
constexpr int ID_AUTO_HEIGHT_ALL = 32931;

// Format menu: the standard colour, then black, red, green, yellow, blue, magenta, cyan and
// white; and the colour chosen last, applied again (also the toolbar's colour buttons).
constexpr int ID_TEXT_COLOR_FIRST = 32912;
constexpr int ID_TEXT_COLOR_LAST = 32920;
constexpr int ID_BACK_COLOR_FIRST = 32921;
constexpr int ID_BACK_COLOR_LAST = 32929;
constexpr int ID_TEXT_COLOR_CURRENT = 32895;
constexpr int ID_BACK_COLOR_CURRENT = 32894;

// Photo menu
constexpr int ID_IMPORT_PHOTO = 32891;
constexpr int ID_BULK_IMPORT = 32812;
constexpr int ID_CONTINUOUS_IMPORT = 32866;
constexpr int ID_DELETE_PHOTO = 32892;
constexpr int ID_PHOTO_PROPERTIES = 32967;
constexpr int ID_EDIT_PHOTO = 32873;
constexpr int ID_ROTATE_RIGHT = 33073;
constexpr int ID_ROTATE_LEFT = 33074;
constexpr int ID_PHOTO_OUTPUT = 32877;

// Tools menu
constexpr int ID_CREATE_WEB = 32876;
constexpr int ID_INPUT_CHECK = 32860;
constexpr int ID_GLOBAL_EXTRACT = 32871;
constexpr int ID_SETTINGS = 32771;

// Help menu
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_ERROR_LOG = 32878;
constexpr int ID_HELP_INDEX = 32772;
constexpr int ID_TUTORIAL = 33071;
constexpr int ID_SUPPORT_PAGE = 33072;

// The context menu of a list window's photo strip.
constexpr int ID_PHOTO_VIEW_PROPERTIES = 45000;
constexpr int ID_PHOTO_VIEW_EDIT = 45001;
constexpr int ID_PHOTO_VIEW_ROTATE_RIGHT = 45002;
constexpr int ID_PHOTO_VIEW_ROTATE_LEFT = 45003;

// The format toolbar's swatches; the colour ones are also the colour palette's targets when it
// sets the drawing defaults.
constexpr int IDC_BORDER_WIDTH = 33010;
constexpr int IDC_BORDER_COLOR = 33011;
constexpr int IDC_FILL_COLOR = 33012;
constexpr int IDC_TEXT_COLOR = 33013;
constexpr int IDC_SHADOW_COLOR = 33014;
// The border widths: "線なし", then 1 to 8 dots.
constexpr int ID_BORDER_NONE = 33015;
constexpr int ID_BORDER_LAST = 33023;

// Colour palette targets of the Web list style: the top row's, headings' and details' text and
// background colours, then the list's background.
constexpr int ID_WEB_TOP_TEXT_COLOR = 34000;
constexpr int ID_WEB_TOP_BACK_COLOR = 34001;
constexpr int ID_WEB_HEAD_TEXT_COLOR = 34002;
constexpr int ID_WEB_HEAD_BACK_COLOR = 34003;
constexpr int ID_WEB_DETAIL_TEXT_COLOR = 34004;
constexpr int ID_WEB_DETAIL_BACK_COLOR = 34005;
constexpr int ID_WEB_LIST_BACK_COLOR = 34006;

// The photo editor: the drawing tools of the control box and the commands of its menus and
// toolbar.
namespace EditorCommand {
// Tools
constexpr int kSelect = 32948;
constexpr int kArea = 32949;
constexpr int kBox = 32950;
constexpr int kPolygon = 32952;
constexpr int kEllipse = 32953;
constexpr int kLine = 32955;
constexpr int kText = 32956;
constexpr int kShade = 32959;
constexpr int kFreeLine = 32960;
// Shape menu
constexpr int kDelete = 32969;
constexpr int kFlipLeftRight = 32972;
constexpr int kFlipTopBottom = 32973;
constexpr int kRotateRight = 32974;
constexpr int kRotateLeft = 32975;
constexpr int kBringForward = 32986;
constexpr int kSendBackward = 32987;
constexpr int kPreviousShape = 33002;
constexpr int kNextShape = 33003;
constexpr int kDuplicate = 33004;
constexpr int kBringToFront = 33005;
constexpr int kSendToBack = 33006;
constexpr int kGroup = 33007;
constexpr int kUngroup = 33008;
// View menu
constexpr int kZoomIn = 32976;
constexpr int kZoomOut = 32977;
constexpr int kFitHeight = 32979;
constexpr int kFitWidth = 32980;
constexpr int kActualSize = 32981;
constexpr int kProperties = 32982;
constexpr int kControlBox = 32985;
constexpr int kFitWindow = 33009;
} // namespace EditorCommand
