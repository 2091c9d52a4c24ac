// Page object kinds, pop-up windows, scroll bars and key-frame regions in
// the least form the runtime calls: each kind creates its objects from a
// definition table, takes messages through its procedure and is destroyed
// by a create call with a null table.
#pragma once

#include <SDL/SDL.h>
#include <cstdint>

// Page base frame: the title bar with the page's menu path.
struct BaseDef {
    const char *title; // shown under the path names; may be null
};

// Button array: a lamp button per row. A command path beginning "LOCAL"
// is reported to the page as LMSG_BTNSEL; any other path is subscribed
// while the page is up and a touch puts the toggled lamp value.
struct ButtonDef {
    int32_t id; // 0 or less ends the table
    int16_t x1, y1, x2, y2;
    const char *caption;
    const char *command; // template, expanded with DecodeCommand
};

// Vertical tab bar row, the form CreatePage reads for the remembered tab.
struct ColumnDef {
    int32_t id; // 0 or less ends the table
    const char *caption;
    uint32_t page;
    const char *command;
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

int BT_GetKnobAssign();
int BT_SetDisable(int id, int disable);
// Lamp state of a button of the page (-1 when no button has the id).
int BT_GetLamp(int id);

int LS_SetData(int list, int column, int row, const char *text);
const char *LS_GetData(int list, int column, int row);
int LS_ConvPosForWheel(int16_t *x, int16_t *y, int button);
int DW_ConvPosForWheel(int16_t *x, int16_t *y, int button);
int KP_ConvPosForWheel(int16_t *x, int16_t *y, int button);

// Pop-up windows: 4 message box (OK), 5 question box (Yes, No), 7 progress.
int CreateWindow(int kind, const char *title, int icon, const char *text, void (*on_ok)(intptr_t), intptr_t arg);
int CloseWindow();
int GetWindow();
int WindowProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int ProgBox_RedrawProgress(const char *text, int percent);

int SB_IgnoreRedraw(int flag);
int CloseScrollBarAll();
int ScrollBarProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

int BA_RedrawTitle();
int BA_SetHDDAccess(int on);
int BA_SetUsbAccess(int on);
int BA_SetFtpAccess(int on);
int BA_AccessDraw();
int BA_AccessDraw_s();
int GL_ST_area_update_draw(int arg);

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
