// Page object kinds, windows, scroll bars and key-frame regions in their
// least form: the base frame draws the title bar, the button array draws
// lamp buttons that put their items and follow their notifications, the
// list keeps its cells; the other kinds hold no objects yet.
#include "qx2/objects/objects.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"

#include <cstring>
#include <initializer_list>

namespace {

const BaseDef *Base = nullptr;

struct Button {
    const ButtonDef *def;
    char path[1024];
    int32_t hash;
    int lamp;
    int disabled;
    int pressed; // ms left of the pressed look
};
constexpr int kButtonMax = 64;
Button Buttons[kButtonMax];
int ButtonCount = 0;

constexpr int kListMax = 4, kListCols = 4, kListRows = 256;
const char *ListCells[kListMax][kListCols][kListRows];

int WindowKind = 0;
const char *WindowTitle = nullptr;
void (*WindowOk)(intptr_t) = nullptr;
intptr_t WindowArg = 0;
int WindowPercent = 0;

uint8_t RegionAssigned[48];
uint8_t RegionDisplay[64];
uint8_t RegionPriority[64];

bool is_local(const char *path) { return std::strncmp(path, "LOCAL", 5) == 0; }

void draw_button(const Button &b)
{
    const ButtonDef &d = *b.def;
    uint32_t face = b.disabled ? 0x404040 : b.pressed > 0 ? 0x8080FF : b.lamp ? 0xF0A000 : 0x505A78;
    TDL_FillRectS(d.x1, d.y1, d.x2, d.y2, face);
    TDL_RectS(d.x1, d.y1, d.x2, d.y2, 0xDCDCDC);
    TDL_SymbolCS(d.x1, d.y1, d.x2, d.y2, d.caption ? d.caption : "", 7, b.lamp ? 0 : 0xFFFFFF);
    TDL_UpdateRect(d.x1, d.y1, d.x2, d.y2);
}

void draw_title()
{
    TDL_FillRectS(0, 0, 799, 599, 0x1E1C35);
    TDL_FillRectS(3, 6, 796, 63, 0x323049);
    int x = 100;
    for (int i = 0; GL_NowTree && i < 8 && GL_NowTree[i]; i++) {
        TDL_SymbolS(x, 14, GL_NowTree[i], 8, 0xFFFFFF);
        x += TDL_GetSymbolWidth(GL_NowTree[i], 8) + 16;
    }
    if (Base && Base->title)
        TDL_SymbolS(100, 40, Base->title, 4, 0xC0C0C0);
    TDL_FillRectS(97, 73, 702, 526, 0x2A2840);
}

} // namespace

const uint8_t RegionCodeTable[64] = {
    1, 2, 3, 0, 8, 9, 10, 11, 12, 13, 14, 15, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3A, 0x3B, 0x40, 0x41, 0x42, 5, 6, 7, 4, 0x45, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0,
    0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xFE,
};

int BA_Create(const void *def, intptr_t)
{
    Base = static_cast<const BaseDef *>(def);
    if (Base) {
        draw_title();
        TDL_UpdateScreen();
    }
    return 0;
}

int BA_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int BT_Create(const void *def, intptr_t)
{
    for (int i = 0; i < ButtonCount; i++)
        if (!is_local(Buttons[i].path))
            Net_SendCommandFormat("remove %s", Buttons[i].path);
    ButtonCount = 0;
    const auto *d = static_cast<const ButtonDef *>(def);
    for (; d && d->id > 0; d++) {
        if (ButtonCount >= kButtonMax) {
            Log_Output(5, 17, "Buffer overflow for BT Objects!!");
            break;
        }
        Button &b = Buttons[ButtonCount++];
        b = {};
        b.def = d;
        DecodeCommand(b.path, d->command, sizeof b.path);
        b.hash = Hash(b.path);
        if (!is_local(b.path))
            Net_SendCommandFormat("add %s", b.path);
        draw_button(b);
    }
    return 0;
}

int BT_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    if (msg == MSG_TOUCHDOWN) {
        for (int i = 0; i < ButtonCount; i++) {
            Button &b = Buttons[i];
            const ButtonDef &d = *b.def;
            if (b.disabled || ax < d.x1 || ax > d.x2 || bx < d.y1 || bx > d.y2)
                continue;
            b.pressed = 150;
            draw_button(b);
            if (is_local(b.path))
                SendMessage(LMSG_BTNSEL, MsgArg(b.path), MsgArg(ToggleBool(b.lamp)), 0, 0);
            else
                Net_SendCommandFormat("put %s#%s", b.path, ToggleBool(b.lamp));
            return 1;
        }
    } else if (msg == MSG_TICK || msg == MSG_PANEDONE) {
        for (int i = 0; i < ButtonCount; i++)
            if (Buttons[i].pressed > 0) {
                Buttons[i].pressed -= static_cast<int>(ax);
                if (Buttons[i].pressed <= 0) {
                    Buttons[i].pressed = 0;
                    draw_button(Buttons[i]);
                }
            }
    } else if (msg == MSG_COMMAND && ax && bx) {
        for (int i = 0; i < ButtonCount; i++) {
            Button &b = Buttons[i];
            if (b.hash != static_cast<int32_t>(cx) || std::strcmp(b.path, MsgText(ax)) != 0)
                continue;
            b.lamp = std::strcmp(MsgText(bx), "true") == 0;
            draw_button(b);
        }
    }
    return 0;
}

int BT_GetKnobAssign() { return 0; }

int BT_SetDisable(int id, int disable)
{
    for (int i = 0; i < ButtonCount; i++)
        if (Buttons[i].def->id == id) {
            Buttons[i].disabled = disable;
            draw_button(Buttons[i]);
            break;
        }
    return 0;
}

int BT_GetLamp(int id)
{
    for (int i = 0; i < ButtonCount; i++)
        if (Buttons[i].def->id == id)
            return Buttons[i].lamp;
    return -1;
}

#define QX2_EMPTY_KIND(P)                                                                  \
    int P##_Create(const void *, intptr_t) { return 0; }                                    \
    int P##_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
QX2_EMPTY_KIND(HF)
QX2_EMPTY_KIND(VF)
QX2_EMPTY_KIND(NB)
QX2_EMPTY_KIND(PS)
QX2_EMPTY_KIND(PC)
QX2_EMPTY_KIND(KF)
QX2_EMPTY_KIND(ST)
QX2_EMPTY_KIND(DW)
QX2_EMPTY_KIND(KP)
#undef QX2_EMPTY_KIND

int LS_Create(const void *def, intptr_t)
{
    if (!def)
        std::memset(ListCells, 0, sizeof ListCells);
    return 0;
}
int LS_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int LS_SetData(int list, int column, int row, const char *text)
{
    if (list < 1 || list > kListMax || column < 0 || column >= kListCols || row < 0 || row >= kListRows)
        return -1;
    ListCells[list - 1][column][row] = text;
    return 0;
}

const char *LS_GetData(int list, int column, int row)
{
    if (list < 1 || list > kListMax || column < 0 || column >= kListCols || row < 0 || row >= kListRows)
        return nullptr;
    return ListCells[list - 1][column][row];
}

int LS_ConvPosForWheel(int16_t *, int16_t *, int) { return 0; }
int DW_ConvPosForWheel(int16_t *, int16_t *, int) { return 0; }
int KP_ConvPosForWheel(int16_t *, int16_t *, int) { return 0; }

int CreateWindow(int kind, const char *title, int icon, const char *text, void (*on_ok)(intptr_t), intptr_t arg)
{
    if (kind != 4 && kind != 5 && kind != 7) {
        Log_Output(9, 18, "Can't create window...");
        return -1;
    }
    CloseWindow();
    WindowKind = kind;
    WindowTitle = title;
    WindowOk = on_ok;
    WindowArg = arg;
    WindowPercent = 0;
    TDL_PushScreen(200, 140, 410, 310);
    TDL_FillRectAS(209, 149, 609, 449, 0, 140);
    TDL_FillRectS(200, 140, 599, 439, 0xCFCFCF);
    TDL_PutS(215, 155, icon == 1 ? G_BOX_alert : icon == 2 ? G_BOX_fatal : G_BOX_info);
    TDL_SymbolWS(264, 160, 300, title ? title : "", 8, 0);
    TDL_SymbolWS(260, 215, 300, text ? text : "", 4, 0);
    if (kind == 4)
        TDL_PutS(353, 387, G_BOX_key_off);
    if (kind == 5) {
        TDL_PutS(297, 387, G_BOX_key_off);
        TDL_PutS(410, 387, G_BOX_key_off);
    }
    TDL_UpdateRect(200, 140, 609, 449);
    HackMessage(0, 1 | 2 | 4);
    return 0;
}

int CloseWindow()
{
    if (!WindowKind)
        return -1;
    WindowKind = 0;
    TDL_PopScreen();
    UnHackMessage(0);
    return 0;
}

int GetWindow() { return WindowKind; }

int WindowProc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (!WindowKind)
        return 0;
    if (msg == MSG_TICK)
        return 1;
    if (msg != MSG_TOUCHDOWN && msg != MSG_TOUCHUP)
        return 0;
    if (msg == MSG_TOUCHDOWN && WindowKind != 7) {
        int w = G_BOX_key_off ? G_BOX_key_off->w : 100, h = G_BOX_key_off ? G_BOX_key_off->h : 40;
        auto hit = [&](int x, int y) { return ax >= x && ax < x + w && bx >= y && bx < y + h; };
        bool ok = WindowKind == 4 ? hit(353, 387) : hit(297, 387);
        bool no = WindowKind == 5 && hit(410, 387);
        if (ok || no) {
            auto cb = WindowOk;
            intptr_t arg = WindowArg;
            CloseWindow();
            if (ok && cb)
                cb(arg);
        }
    }
    return 1;
}

int ProgBox_RedrawProgress(const char *text, int percent)
{
    if (WindowKind != 7)
        return 0;
    WindowPercent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    TDL_FillRectS(230, 300, 570, 320, 0xA0A0A0);
    TDL_FillRectS(230, 300, 230 + WindowPercent * 34 / 10, 320, 0xAAFFF0);
    TDL_FillRectS(230, 330, 570, 350, 0xCFCFCF);
    TDL_SymbolWS(240, 332, 300, text ? text : "", 4, 0);
    TDL_UpdateRect(230, 300, 570, 350);
    return 0;
}

int SB_IgnoreRedraw(int) { return 0; }
int CloseScrollBarAll() { return 0; }
int ScrollBarProc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int BA_RedrawTitle() { return 0; }
int BA_SetHDDAccess(int) { return 0; }
int BA_SetUsbAccess(int) { return 0; }
int BA_SetFtpAccess(int) { return 0; }
int BA_AccessDraw() { return 0; }
int BA_AccessDraw_s() { return 0; }
int GL_ST_area_update_draw(int) { return 0; }

int KF_Init()
{
    std::memset(RegionDisplay, 0, sizeof RegionDisplay);
    for (int i = 0; i < 64; i++)
        RegionPriority[i] = 255;
    return 0;
}

int KF_InitCommand()
{
    for (int i = 0; i < 64; i++) {
        uint8_t code = RegionCodeTable[i];
        if (code >= 240 || (code >= 4 && code <= 7))
            continue;
        const uint8_t data[4] = {1, code, 1, 0};
        Net_SendBinCommand(4, 0x008200AA, data, 4);
    }
    Net_SendBinCommand(4, 0x008100AA, nullptr, 0);
    return 0;
}

int KF_InitCommand_MP2()
{
    for (int i = 0; i < 64; i++) {
        uint8_t code = RegionCodeTable[i];
        if (code < 4 || code > 7)
            continue;
        const uint8_t data[4] = {1, code, 1, 0};
        Net_SendBinCommand(4, 0x008200AA, data, 4);
    }
    for (uint8_t b : {5, 6, 7, 4})
        Net_SendBinCommand(4, 0x008100AA, &b, 1);
    return 0;
}

int KF_SetRegionAssigned(int region, int flag)
{
    if (region < 0 || region >= 48)
        return -1;
    RegionAssigned[region] = flag ? 1 : 0;
    return 0;
}

int KF_GetRegionAssigned(int region) { return (region >= 0 && region < 48) ? RegionAssigned[region] : -1; }

int KF_SetRegionDisplay(int index, int state)
{
    if (index < 0 || index > 63)
        return -1;
    RegionDisplay[index] = static_cast<uint8_t>(state);
    return 0;
}

int KF_SetRegionPriority(int position, int region)
{
    if (position < 0 || position > 63)
        return -1;
    RegionPriority[position] = static_cast<uint8_t>(region);
    return 0;
}

int KF_GetRegionDisplay(int index) { return (index >= 0 && index < 64) ? RegionDisplay[index] : -1; }
int KF_GetRegionPriority(int position) { return (position >= 0 && position < 64) ? RegionPriority[position] : -1; }
