// Page object kinds: each kind creates its objects from a page's
// definition table, takes messages through its procedure and is emptied by
// a create call with a null table. Also the pop-up windows and scroll bars
// (qx2/draw) and the key-frame regions the runtime calls.
#pragma once

#include "qx2/draw/scrollbar.h"
#include "qx2/draw/window.h"

#include <SDL/SDL.h>
#include <cstdint>

// ---- page base frame
struct BaseDef {
    int32_t id;
    int32_t prev_mode; // 1 previous page, 2 parent page
    int32_t reserved[7];
    int (*create)(int parent);
    int (*proc)(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
};
extern const BaseDef base_main, base_sub, base_kf_tl, base_file_main, base_file_sub;

// ---- button array
// Button types: the picture a button is drawn with, what a touch sends and
// how the notification of its first command lights it.
enum BtType : int32_t {
    BT_TOGGLE = 1,           // TGL (TGA with a knob): puts true or false; lit on "true"
    BT_SELECTOR = 2,         // TGL (TGA with a knob): puts its value; lit when the value is it
    BT_SELECTOR_RELEASE = 3, // as BT_SELECTOR; touched while lit it puts "#null"
    BT_EXECUTE = 4,          // EXE, momentary: puts "#true" on every touch
    BT_EXECUTE_LAMP = 5,     // EXE: as BT_TOGGLE
    BT_JMP = 6,              // JMP: page jump
    BT_KNOB_ASSIGN = 7,      // TGA: lit while it owns the knob column; sends nothing
    BT_TAB = 8,              // TAB: sends nothing
    BT_JMP_10 = 9,           // JMP_10: page jump
    BT_JMP_Key = 10,         // JMP_Key: page jump
    BT_PD = 11,              // PD, pull-down field: lit on "true"
    BT_PDl = 12,             // PDl, long pull-down field: lit on "true"
    BT_TRR = 13,             // TRR, transfer to the right: lit on "true"
    BT_TRL = 14,             // TRL, transfer to the left: lit on "true"
    BT_JMP_Pop = 15,         // JMP_Pop: pop-up page jump
    BT_JMP_Find = 16,        // JMP_Find: sends nothing
};
struct ButtonEntry;
using BtSelFn = int (*)(ButtonEntry *b);
using BtDrwFn = int (*)(ButtonEntry *b);
using BtTlyFn = int (*)(ButtonEntry *b, int k, const char *path, const char *value);
struct ButtonDef {
    int32_t id; // 0 or less ends the table
    const char *caption;
    const char *group;
    int32_t type; // a BtType
    int32_t x1, y1, x2, y2;
    BtSelFn select_cb;
    BtDrwFn draw_cb;
    BtTlyFn tally_cb;
    const char *command[8];
    intptr_t knob; // 0 none, -1 column without table, 1-255 special code, else a KnobDef table
    int32_t read_only;
};
struct ButtonEntry {
    int32_t id;
    const char *caption;
    const char *group;
    int32_t type; // a BtType
    int32_t x1, y1, x2, y2;
    int32_t redraw, highlight, status, state;
    BtSelFn select_cb;
    BtDrwFn draw_cb;
    BtTlyFn tally_cb;
    char command[8][1024];
    char argument[8][1024];
    int32_t hash[8];
    char tally[8][1024];
    intptr_t knob;
    int32_t disable[8];
    int32_t undecided;
    int32_t read_only;
};
int bt_sel_normal(ButtonEntry *b);
int bt_drw_normal(ButtonEntry *b);
int bt_tly_normal(ButtonEntry *b, int k, const char *path, const char *value);
// A button caption in the box of its picture (x, y, width, height), broken
// between words where it is too wide; a word wider than the box alone is
// cut by characters.
int BT_CaptionS(int x, int y, int w, int h, const char *caption, int font, uint32_t colour);
// The text BT_CaptionS hands to the box draw for a box w wide: the caption
// with a line feed at each break between words, or the caption itself when
// it cannot be wrapped into buf (size bytes).
const char *BT_CaptionText(int w, const char *caption, int font, char *buf, size_t size);
// Knob column for a knob code 1-255 (special knob selection).
int special_knob(ButtonEntry *b);

// ---- knobs
struct KnobDef {
    int32_t id;
    const char *caption;
    int32_t format; // 1, 2, 4 decimals; 16 integer; 32 time code
    double first, second;
    const char *command;
    double divisor;
};
extern const KnobDef NB_Non[];

// ---- list
struct ListDef {
    int32_t id, columns, rows, x, y;
    const char *caption[12];
    int32_t width[12];
    int32_t group[12];
    int32_t split, single, report_only, scroll_top, scroll_bottom, block;
};

// ---- tab row, column, page procedure
struct TabDef {
    int32_t id;
    const char *caption;
    uint32_t page;
    const char *command[32];
};
struct ColumnDef {
    int32_t id; // 0 or less ends the table
    const char *caption;
    uint32_t page;
    const char *command;
};
struct PageProcDef {
    int (*proc)(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
    int (*create)(int on);
};

// ---- status display
struct StatusBox;
using StDrwFn = int (*)(StatusBox *box);
struct StatusDef {
    int32_t id;
    int32_t x1, y1, x2, y2;
    StDrwFn draw;
    const char *command[50];
    uint32_t jump_page;
};
struct StatusBox {
    int32_t id;
    int32_t x1, y1, x2, y2;
    StDrwFn draw;
    char command[50][1024];
    int32_t hash[50];
    int32_t redraw;
    char value[50][1024];
    uint32_t jump_page;
};
struct StatusLines {
    int32_t count;
    const char *label[4];
    const char *value[4];
    int32_t invert[4];
    int32_t grey[4];
    int32_t bg;
    int32_t value_left, value_right;
};
// A box that other subsystems may ask to have redrawn (st_tbl_sel_check).
struct StatusSelRow {
    int32_t id;
    int32_t x1, y1, x2, y2;
    StDrwFn draw;
};

#define QX2_OBJECT_KIND(P)                                                                  \
    int P##_Create(const void *def, intptr_t arg);                                          \
    int P##_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
QX2_OBJECT_KIND(BA)
QX2_OBJECT_KIND(BT)
QX2_OBJECT_KIND(HF)
QX2_OBJECT_KIND(VF)
QX2_OBJECT_KIND(NB)
QX2_OBJECT_KIND(PS)
QX2_OBJECT_KIND(LS)
QX2_OBJECT_KIND(PC)
QX2_OBJECT_KIND(KF)
QX2_OBJECT_KIND(ST)
QX2_OBJECT_KIND(DW)
QX2_OBJECT_KIND(KP)
#undef QX2_OBJECT_KIND

// Base frame calls.
int BA_SetDefaultButton(int on);
int BA_IsDefaultButton();
int BA_SetPagebtn(int on);
int BA_SetUsbAccess(int on);
int BA_SetFtpAccess(int on);
int BA_SetHDDAccess(int on);
int BA_AccessDraw();
int BA_AccessDraw_s();
int BA_RedrawTitle();
int BA_DrawError();
int BA_SetRegionGrp(int group);
int BA_RedrawMenuMacro();
int ba_create_normal(int parent);
int ba_proc_normal(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int ba_create_kf_tl(int parent);
int ba_proc_kf_tl(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int ba_create_file(int parent);
int ba_proc_file(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int KF_DrawTopArea(int pressed);
extern int GL_AllPageDisplayBtn;
extern int GL_MenuMacro_AT_Store;

// Button array calls.
int BT_SetDisable(int id, int disable);
int BT_SetAllDisable(int disable);
int BT_SetCutoff(int id, int cutoff);
int BT_SetCutoffEx(int id, int cutoff);
int BT_GetVisible(int id);
int BT_SetCaption(int id, const char *caption);
int BT_SetGroup(int id, const char *group);
int BT_SetType(int id, int type);
int BT_SetPosition(int id, int x1, int y1, int x2, int y2);
int BT_SetStatus(int id, int status);
int BT_GetStatus(int id);
int BT_GetOnOff(int id);
int BT_SetKnob(int id, intptr_t knob);
int BT_GetKnobAssign();
int BT_SetKnobAssign(int id);
int BT_SetCommand(int id, int index, const char *tmpl);
int BT_SetCommand_NoRemove(int id, int index, const char *tmpl);
int BT_SetCommand_NoAdd(int id, int index, const char *tmpl);
int BT_UndecidedRequest(const char *line, int mark);
const ButtonEntry *BT_Find(int id);
// Lamp state of a button of the page (-1 when no button has the id).
int BT_GetLamp(int id);

// Knob calls.
int NB_Create_NoAdd(const KnobDef *table, const char *title);
int NB_CreateBlank();
int NB_PushTable(const KnobDef *row);
int NB_PopTable();
int NB_PushTable2(const KnobDef *row);
int NB_PopTable2(const KnobDef *row);
int NB_SetCommand(int id, const char *tmpl);
int NB_SetCommand_NoAdd(int id, const char *tmpl);
int NB_SetVar(int id, double v);
int NB_SetDispVar(int id, double v);
int NB_SetStrVar(int id, const char *text);
int NB_InvalidVar(int id);
int NB_SetMinMax(int id, double first, double second);
int NB_AddMinMax(int id, double a, double b);
int NB_SetCaption(int id, const char *caption);
int NB_GetLayer();
const char *NB_GetTitle();
int NB_GetKnob_info(const char *caption, char *path, double *value, int size);
int NB_SendValue2(int id, double v);
// The shown value of a knob (for tests and pages); 0 when no knob has the id.
double NB_GetVar(int id);
// The millisecond clock that times the wheel notches: SDL_GetTicks, or
// another one (tests); null puts SDL_GetTicks back.
void NB_SetClock(uint32_t (*clock)());
extern int GL_MM_Knob_Protcol;

// List calls.
int LS_SetData(int list, int column, int row, const char *text);
const char *LS_GetData(int list, int column, int row);
int LS_GetNData(int list);
int LS_SetNData(int list, int n);
int LS_SetNowLine(int list, int row);
int LS_GetNowLine(int list);
int LS_SetTopLine(int list, int top);
int LS_GetTopLine(int list);
int LS_RedrawData(int list);
int LS_ClearData(int list);
int LS_SetSplit(int list, int split);
int LS_SetSplitSel(int list, int column);
int LS_GetSplitSel(int list);
int LS_IsSelected(int list, int row);
int LS_GetSelected(int list);
int LS_SetSelected(int list, int row, int value);
int LS_ChangeSelByStr(int list, const char *text);
int LS_SetFromN(int list, int from, int n, int mode);
int LS_SetStatus(int list, int column, int row, int status);
int LS_SetHStatus(int list, int row, int status);
int LS_SetVStatus(int list, int column, int status);
int LS_HeaderDisable(int list, int column, int disabled);
int LS_SetHeadStr(int list, int column, const char *text);
// The header text of a column; nullptr for no such list or column.
const char *LS_GetHeadStr(int list, int column);
int LS_SetGrouplin(int list, int column, int size);
int LS_GetMS(int list);
int LS_GetALL(int list);
int LS_SetMS(int list, int on);
int LS_SetALL(int list, int on);
int LS_ConvPosForWheel(int16_t *x, int16_t *y, int button);
// The millisecond clock that times the lists' touches and releases
// (SDL_GetTicks; tests put their own clock here, Objects_Reset restores it).
extern uint32_t (*LS_Clock)();
int DW_ConvPosForWheel(int16_t *x, int16_t *y, int button);
int KP_ConvPosForWheel(int16_t *x, int16_t *y, int button);

// Tab row and column.
int HF_SetDisplay(int id, int display);
int VF_SetDisplay(int id, int display);

// Status display.
int GL_ST_area_update_draw(int n);
int is_tally(const StatusBox *box);
void st_drw_background_areaname(StatusBox *box, int highlight, const char *caption);
void st_drw_areaname_strings(StatusBox *box, const char *caption);
void st_drw_recoats_grayout(StatusBox *box, int use_bg);
void st_drw_recoats_grayout_under_strings(StatusBox *box, int use_bg);
void st_drw_update_status(StatusBox *box);
void st_drw_under_strings(StatusBox *box, const char *text, int invert);
void st_drw_status_strings_wide(StatusBox *box, const char *text, int invert);
void st_drw_center_image_square(StatusBox *box, const char *text, int invert);
void st_drw_bmpimage_strings(StatusBox *box, SDL_Surface *picture, const char *text);
void st_drw_status_strings(StatusBox *box, StatusLines *lines);
void st_drw_status_values(StatusBox *box, StatusLines *lines);
void st_drw_status_values_keyAssign(StatusBox *box, StatusLines *lines);
void st_drw_center_image_wipe_position(StatusBox *box, int h, int v);
void st_drw_center_image_effect_mainmask_box(StatusBox *box, int use_bg, double top, double left, double right,
                                             double bottom);
extern int bgcen, inven, gryen, s_font, bgc_red, bgc_green, bgc_blue, gry_rat, dbpost_x, dbpost_y;
extern int StatusRefModule;
extern int GL_FillSourceAssignMode;
extern char st_val_data_backup[16][6];
// Mode bits, second and third value of the last 3D-parameter mode
// notification (only record 0 is used).
extern int32_t TrnModeStatus[2][3];
// The table chosen by the last mode following.
extern const StatusDef *StatusNowTbl;
extern const StatusSelRow st_tbl_sel_check[];
extern const char *const me_data[4];
extern const char *const pgm_data[4];
// Key-assign table update from a "PGM Config@List" value; 0 when an entry
// was written, -1 when the value was left aside.
int st_drw_me_misc_key_assign_tally_set(const char *value);
// The last-known-values rule of a draw: with a value in box, copy takes the
// box and box is returned; without, the valid copy is returned, or null
// when there is none yet.
StatusBox *st_last_known(StatusBox *box, StatusBox *copy, int *valid);
// Box i of the page in pool order (for tests and pages); null past the
// last used box.
const StatusBox *ST_GetBox(int i);
// Every box of the page's status display draws again on the next tick.
void ST_RedrawAll();

// Key-frame regions.
extern const uint8_t RegionCodeTable[64];
int KF_Init();
int KF_InitCommand();
int KF_InitCommand_MP2();
int KF_SetRegionAssigned(int region, int flag);
int KF_GetRegionAssigned(int region);
int KF_SetRegionDisplay(int index, int state);
int KF_SetRegionPriority(int position, int region);
int KF_GetRegionDisplay(int index);
int KF_GetRegionPriority(int position);

// Back to the state at program start (tests).
void Objects_Reset();
