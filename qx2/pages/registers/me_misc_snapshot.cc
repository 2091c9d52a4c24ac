// The "Snapshot" tab of the M/E Misc menu (pages 1177-1877): a keypad of
// ten recall buttons for the registers of the bank's current snapshot
// bank, with store, delete and rename modes, the bank selector, the
// current register's attributes and its cross-point hold buttons. The
// register names and states come from the register cache and its reports.
#include "qx2/pages/registers/me_misc_snapshot.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#define MM_BT(ID, CAPTION, GROUP, TYPE, X1, Y1, X2, Y2, CMD)                                                           \
    {.id = ID, .caption = CAPTION, .group = GROUP, .type = TYPE, .x1 = X1, .y1 = Y1, .x2 = X2, .y2 = Y2,               \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD}}
const ButtonDef bt_me_misc_snapshot[] = {
    MM_BT(36, "Effect\nDissolve", "@Attribute", BT_TOGGLE, 406, 360, 490, 425,
          "LOCAL@M/E-X@Misc@Snapshot@Attribute@Effect Dissolve#*"),
    MM_BT(37, "Auto\nTransition", "@Attribute", BT_TOGGLE, 504, 360, 588, 425,
          "LOCAL@M/E-X@Misc@Snapshot@Attribute@Auto Transition#*"),
    MM_BT(38, "GPI\nOutput", "@Attribute", BT_TOGGLE, 602, 360, 686, 425,
          "LOCAL@M/E-X@Misc@Snapshot@Attribute@GPI Output#*"),
    MM_BT(49, "Store", nullptr, BT_TOGGLE, 112, 448, 196, 513, "LOCAL@M/E-X@Misc@Snapshot@Store#*"),
    MM_BT(50, "Delete", nullptr, BT_TOGGLE, 210, 448, 294, 513, "LOCAL@M/E-X@Misc@Snapshot@Delete#*"),
    MM_BT(51, "Rename", nullptr, BT_TOGGLE, 308, 448, 392, 513, "LOCAL@M/E-X@Misc@Snapshot@Rename#*"),
    MM_BT(52, "Bank Sel", nullptr, BT_JMP_10, 406, 448, 490, 513, "LOCAL@M/E-X@Misc@Snapshot@Bank Sel#*"),
    {},
};
#undef MM_BT

const ListDef ls_me_misc_snapshot[] = {
    {.id = 1, .columns = 1, .rows = 1, .x = 414, .y = 80, .caption = {"Bank"}, .width = {60}, .single = 1,
     .report_only = 1},
    {.id = 2, .columns = 2, .rows = 1, .x = 484, .y = 80, .caption = {"Register No", "Name"}, .width = {90, 110},
     .single = 1, .report_only = 1},
    {},
};

const KnobDef nb_me_misc_snapshot_effect_dur[] = {
    {3, "Eff Diss\nDuration", 16, 0, 999, "Panel@Common@Knob2", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_misc_snapshot_gpi[] = {
    {4, "GPI Out Port", 16, 1, 8, "Panel@Common@Knob3", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_misc_snapshot_effect_durgpi[] = {
    {3, "Eff Diss\nDuration", 16, 0, 999, "Panel@Common@Knob2", 1},
    {4, "GPI Out Port", 16, 1, 8, "Panel@Common@Knob3", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

constexpr int kHighlight = 150;

// The pane's own region table: rows 0-7 of the snapshot regions.
struct PaneRegion {
    int32_t bit;
    int32_t selector;
    const char *name;
};
constexpr PaneRegion SnapshotRegion[8] = {
    {0x2, 257, "M/E-1"},        {0x4, 258, "M/E-2"},        {0x8, 259, "M/E-3"},        {0x1, 256, "P/P"},
    {0x400000, 261, "M/E-1 Sub"}, {0x800000, 262, "M/E-2 Sub"}, {0x1000000, 263, "M/E-3 Sub"}, {0x200000, 260, "P/P Sub"},
};

struct RegInfo {
    int number;
    char name[16];
    int highlight;
    int locked;
    int stored;
};
// Recall button places: top, left, right, bottom.
struct Place {
    int top, left, right, bottom;
};
constexpr Place kRecall[10] = {
    {267, 121, 192, 341}, {267, 216, 287, 341}, {267, 311, 382, 341}, {177, 121, 192, 251}, {177, 216, 287, 251},
    {177, 311, 382, 251}, {87, 121, 192, 161},  {87, 216, 287, 161},  {87, 311, 382, 161},  {357, 121, 192, 431},
};
constexpr Place kEmptyPlaces[2] = {{357, 216, 287, 431}, {357, 311, 382, 431}};

struct HoldBtn {
    char caption[16];
    int x1, y1, x2, y2;
    int highlight;
    int held;
    int disabled;
    int redraw;
};
constexpr const char *kHoldCaption[10] = {"BKGD A", "BKGD B", "Key 1", "Key 2", "Key 3",
                                          "Key 4", "VQE 2nd\n  Video", "Util 1", "Util 2", "Util 3"};
constexpr const char *kHoldToken[10] = {"A", "B", "1", "2", "3", "4", "D2", "U1", "U2", "U3"};
// Order of the tokens in the hold command: A, B, 1-4, U1, U2, U3, D2.
constexpr int kHoldOrder[10] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 6};

char RegionName[16] = "M/E-1";
int RegionIndex = 0;
int Snapshot_bank = 0;
RegInfo SnapshotRegInfo[10];
int Snapshot_current_regno = 0;
char Snapshot_current_regname[16] = "";
int Snapshot_effdiss = -1, Snapshot_autotrans = 0, Snapshot_gpi = 255;
int SnapshotStore_OnOff = 0, SnapshotDelete_OnOff = 0, SnapshotRename_OnOff = 0;
int Snapshot_rename_regno = 0;
int Snapshot_grayout = 0;
int Snapshot_Knob = -1;
int Snapshot_Is_No_Display = 0;
HoldBtn SnapshotXptHoldBtn[10];
int RecallRedraw = 0;
char BankText[8], RegNoText[8];

uint32_t region_bit() { return static_cast<uint32_t>(SnapshotRegion[RegionIndex].bit); }

void lamp(const char *path, int on)
{
    char line[160];
    std::snprintf(line, sizeof line, "LOCAL@M/E-X@Misc@Snapshot@%s#%s", path, on ? "true" : "false");
    SendDummyTally(line);
}

bool starts_n(const char *f) { return !f[0] || f[0] == 'n'; }

void hold_reset()
{
    int w = G_PDs_p0o0 ? G_PDs_p0o0->w : 64, h = G_PDs_p0o0 ? G_PDs_p0o0->h : 40;
    static const int kRow[10] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
    static const int kCol[10] = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3};
    bool sub = RegionIndex >= 4;
    for (int i = 0; i < 10; i++) {
        HoldBtn &b = SnapshotXptHoldBtn[i];
        std::snprintf(b.caption, sizeof b.caption, "%s", kHoldCaption[i]);
        b.x1 = 414 + kCol[i] * (w + 6);
        b.y1 = 206 + kRow[i] * (h + 4);
        b.x2 = b.x1 + w;
        b.y2 = b.y1 + h;
        b.highlight = 0;
        b.held = 0;
        b.disabled = 0;
        b.redraw = 1;
    }
    if (sub) {
        SnapshotXptHoldBtn[0].disabled = SnapshotXptHoldBtn[1].disabled = SnapshotXptHoldBtn[2].disabled = 1;
    } else {
        SnapshotXptHoldBtn[9].disabled = 1;
        if (isME_ConfigSelectType((RegionIndex + 1) % 4) == 3)
            SnapshotXptHoldBtn[8].disabled = 1;
    }
    if (SYS_RefSwrType == 256) {
        SnapshotXptHoldBtn[8].disabled = SnapshotXptHoldBtn[9].disabled = 1;
        std::snprintf(SnapshotXptHoldBtn[7].caption, sizeof SnapshotXptHoldBtn[7].caption, "Util");
    }
}

// Held flags from a hold text: the two-letter tokens first, then the
// single characters.
void hold_from_text(const char *text)
{
    char work[260];
    std::snprintf(work, sizeof work, "%s", text);
    static const int kTwo[4] = {7, 8, 9, 6}; // U1, U2, U3, D2
    static const char *const kTwoTok[4] = {"U1", "U2", "U3", "D2"};
    for (int k = 0; k < 4; k++)
        for (char *p = std::strstr(work, kTwoTok[k]); p; p = std::strstr(p, kTwoTok[k])) {
            p[0] = p[1] = ' ';
            SnapshotXptHoldBtn[kTwo[k]].held = 1;
        }
    for (const char *p = work; *p; p++) {
        if (*p == 'A')
            SnapshotXptHoldBtn[0].held = 1;
        else if (*p == 'B')
            SnapshotXptHoldBtn[1].held = 1;
        else if (*p >= '1' && *p <= '4')
            SnapshotXptHoldBtn[2 + (*p - '1')].held = 1;
    }
}

// A snapshot list value of the pane's region.
void take_value(const char *value)
{
    char work[1024];
    char *f[7];
    if (RegisterList_Split(value, work, sizeof work, f, 7) < 7) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "M/E misc snapshot: value [%.64s] has fewer than 7 fields", value ? value : "");
        return;
    }
    int n = RegisterList_Number(f[0]);
    if (n < 1 || n > 99) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "M/E misc snapshot: register %d is outside 1-99", n);
        return;
    }
    if (n == Snapshot_current_regno) {
        hold_reset();
        if (f[2][0] == 'E') {
            Snapshot_current_regname[0] = 0;
            Snapshot_effdiss = -1;
            Snapshot_autotrans = 0;
            Snapshot_gpi = 255;
        } else {
            std::snprintf(Snapshot_current_regname, sizeof Snapshot_current_regname, "%.15s", f[1]);
            hold_from_text(f[3]);
            Snapshot_effdiss = starts_n(f[4]) ? -1 : std::atoi(f[4]);
            Snapshot_autotrans = starts_n(f[5]) ? 0 : 1;
            Snapshot_gpi = starts_n(f[6]) ? 255 : std::atoi(f[6]);
        }
    }
    if (n > Snapshot_bank * 10 && n <= Snapshot_bank * 10 + 10 && n < 100) {
        RegInfo &r = SnapshotRegInfo[n - Snapshot_bank * 10 - 1];
        std::snprintf(r.name, sizeof r.name, "%.15s", f[1]);
        if (f[2][0] == 'E') {
            r.stored = r.locked = 0;
        } else {
            r.stored = 1;
            r.locked = f[2][0] == 'L';
        }
        RecallRedraw = 1;
    }
}

void read_bank()
{
    bool missing = false;
    for (int k = 0; k < 10; k++) {
        RegInfo &r = SnapshotRegInfo[k];
        r = {};
        r.number = Snapshot_bank * 10 + k + 1;
        if (r.number > 99)
            continue;
        const char *t = Register_Tally_Snapshot(RegionIndex, r.number - 1);
        if (t)
            take_value(t);
        else
            missing = true;
    }
    if (missing)
        Net_SendCommandFormat("read Snapshot@Snapshot@Attribute@%s@List", RegionName);
    RecallRedraw = 1;
}

void update_modes()
{
    bool any = false;
    for (const RegInfo &r : SnapshotRegInfo)
        any = any || (r.number <= 99 && r.stored);
    if (Snapshot_grayout) {
        for (int id = 49; id <= 51; id++)
            BT_SetDisable(id, 1);
        SnapshotStore_OnOff = SnapshotDelete_OnOff = 0;
    } else {
        BT_SetDisable(49, 0);
        BT_SetDisable(50, any ? 0 : 1);
        BT_SetDisable(51, any ? 0 : 1);
        if (!any)
            SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    }
    lamp("Store", SnapshotStore_OnOff);
    lamp("Delete", SnapshotDelete_OnOff);
    lamp("Rename", SnapshotRename_OnOff);
}

void update_attributes()
{
    bool have = Snapshot_current_regno != 0 && Snapshot_current_regname[0];
    if (!have || Snapshot_grayout) {
        lamp("Attribute@Effect Dissolve", 0);
        lamp("Attribute@Auto Transition", 0);
        lamp("Attribute@GPI Output", 0);
        for (int id = 36; id <= 38; id++)
            BT_SetDisable(id, 1);
    } else {
        for (int id = 36; id <= 38; id++)
            BT_SetDisable(id, 0);
        lamp("Attribute@Effect Dissolve", Snapshot_effdiss != -1);
        lamp("Attribute@Auto Transition", Snapshot_autotrans);
        lamp("Attribute@GPI Output", Snapshot_gpi != 255);
    }
    int layout = 0;
    if (have) {
        bool d = Snapshot_effdiss != -1, g = Snapshot_gpi != 255;
        layout = d && g ? 3 : d ? 1 : g ? 2 : 0;
    }
    if (layout != Snapshot_Knob) {
        Snapshot_Knob = layout;
        static const KnobDef *const kTables[4] = {NB_Non, nb_me_misc_snapshot_effect_dur, nb_me_misc_snapshot_gpi,
                                                  nb_me_misc_snapshot_effect_durgpi};
        NB_Create(kTables[layout], 0);
    }
    if (layout & 1)
        NB_SetVar(3, Snapshot_effdiss);
    if (layout & 2)
        NB_SetVar(4, Snapshot_gpi);
}

void update_lists()
{
    std::snprintf(BankText, sizeof BankText, "%d", Snapshot_bank);
    LS_SetNData(1, 1);
    LS_SetData(1, 0, 0, BankText);
    LS_SetNData(2, 1);
    if (Snapshot_current_regno)
        std::snprintf(RegNoText, sizeof RegNoText, "%d", Snapshot_current_regno);
    else
        RegNoText[0] = 0;
    LS_SetData(2, 0, 0, RegNoText);
    LS_SetData(2, 1, 0, Snapshot_current_regname);
    LS_RedrawData(1);
    LS_RedrawData(2);
}

void refresh_all()
{
    update_modes();
    update_attributes();
    update_lists();
    RecallRedraw = 1;
}

void rename_ok(const char *text)
{
    int n = Snapshot_rename_regno;
    if (n < 1 || n > 99)
        return;
    if (Register_Lock_Snapshot(RegionIndex, n - 1)) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "M/E misc snapshot: register %d is locked, not renamed", n);
        return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%s", text ? text : "");
    StrRegName(name);
    if (!name[0])
        return;
    Net_SendCommandFormat("put Snapshot@Snapshot@Rename#%X,%d,%s", region_bit(), n, name);
}

void bank_ok(const void *value)
{
    if (!value)
        return;
    int bank = *static_cast<const int *>(value);
    if (bank < 0 || bank > 9) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "M/E misc snapshot: bank %d is outside 0-9", bank);
        return;
    }
    Net_SendCommandFormat("put Panel@Bank@Snapshot@%s#%d", RegionName, bank);
}

void touch_recall(int x, int y)
{
    if (BA_IsDefaultButton() || Snapshot_grayout)
        return;
    for (int k = 0; k < 10; k++) {
        const Place &p = kRecall[k];
        if (x < p.left || x >= p.right || y < p.top || y >= p.bottom)
            continue;
        RegInfo &r = SnapshotRegInfo[k];
        if (r.number > 99)
            return;
        if (SnapshotStore_OnOff) {
            if (!r.locked) {
                Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%x,%d,%d", region_bit(), r.number, r.number);
                Net_SendCommandFormat("put Snapshot@Snapshot@Misc@%s@Store#%d", RegionName, r.number);
                r.highlight = kHighlight;
            }
            SnapshotStore_OnOff = 0;
            update_modes();
        } else if (SnapshotDelete_OnOff) {
            if (!r.stored)
                return;
            if (!r.locked) {
                Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%x,%d,%d", region_bit(), r.number, r.number);
                r.highlight = kHighlight;
            }
            SnapshotDelete_OnOff = 0;
            update_modes();
        } else if (SnapshotRename_OnOff) {
            if (!r.stored)
                return;
            Snapshot_rename_regno = r.number;
            SnapshotRename_OnOff = 0;
            update_modes();
            CreateWindow(3, "Name", r.name, WinTextFn{rename_ok}, 8, nullptr);
        } else if (r.stored) {
            Net_SendCommandFormat("put Snapshot@Snapshot@Misc@%s@Recall#%d", RegionName, r.number);
            r.highlight = kHighlight;
        }
        RecallRedraw = 1;
        return;
    }
    for (HoldBtn &b : SnapshotXptHoldBtn) {
        if (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2)
            continue;
        if (Snapshot_grayout || b.disabled)
            return;
        b.highlight = kHighlight;
        b.redraw = 1;
        if (!Snapshot_current_regno)
            return;
        char tokens[32] = "";
        for (int i : kHoldOrder) {
            const HoldBtn &h = SnapshotXptHoldBtn[i];
            int held = &h == &b ? !h.held : h.held;
            if (!h.disabled && held)
                std::strncat(tokens, kHoldToken[i], sizeof tokens - std::strlen(tokens) - 1);
        }
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Xpt Hold#%X,%d,%d,%s", region_bit(),
                              Snapshot_current_regno, Snapshot_current_regno, tokens);
        return;
    }
    Log_Output(3, LOGMOD_REGISTER_PAGES, "M/E misc snapshot: touch at %d,%d is on no button", x, y);
}

void mode_button(int *mode)
{
    int on = !*mode;
    SnapshotStore_OnOff = SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    *mode = on;
    update_modes();
}

void button(const char *cmd)
{
    auto is = [cmd](const char *name) {
        char want[96];
        std::snprintf(want, sizeof want, "LOCAL@M/E-X@Misc@Snapshot@%s", name);
        size_t n = std::strlen(want);
        return !std::strncmp(cmd, want, n) && (cmd[n] == 0 || cmd[n] == '#');
    };
    int cur = Snapshot_current_regno;
    if (is("Store"))
        mode_button(&SnapshotStore_OnOff);
    else if (is("Delete"))
        mode_button(&SnapshotDelete_OnOff);
    else if (is("Rename"))
        mode_button(&SnapshotRename_OnOff);
    else if (is("Bank Sel"))
        CreateWindow(14, "Bank Sel", "0", "9", nullptr, WinValueFn{bank_ok});
    else if (!cur || !Snapshot_current_regname[0] || Snapshot_grayout)
        return;
    else if (is("Attribute@Effect Dissolve"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Effect Dissolve#%X,%d,%d,%s", region_bit(), cur, cur,
                              Snapshot_effdiss != -1 ? "false" : "true");
    else if (is("Attribute@Auto Transition"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Auto Transition#%X,%d,%d,%s", region_bit(), cur, cur,
                              Snapshot_autotrans ? "false" : "true");
    else if (is("Attribute@GPI Output"))
        Net_SendCommandFormat(Snapshot_gpi != 255 ? "put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,null"
                                                  : "put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,1",
                              region_bit(), cur, cur);
}

void knob(intptr_t id, intptr_t value)
{
    int cur = Snapshot_current_regno;
    if (id == 3) {
        if (!cur || !Snapshot_current_regname[0] || value < 0 || value > 999) {
            Log_Output(3, LOGMOD_REGISTER_PAGES, "M/E misc snapshot: duration %ld not sent", static_cast<long>(value));
            return;
        }
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Duration#%X,%d,%d,%d", region_bit(), cur, cur,
                              static_cast<int>(value));
    } else if (id == 4) {
        if (!cur || value < 1 || value > 8) {
            Log_Output(3, LOGMOD_REGISTER_PAGES, "M/E misc snapshot: GPI port %ld not sent", static_cast<long>(value));
            return;
        }
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%d", region_bit(), cur, cur,
                              static_cast<int>(value));
    }
}

void current_register(const char *value)
{
    char work[1024];
    char *f[16];
    if (RegisterList_Split(value, work, sizeof work, f, 16) < 16) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "M/E misc snapshot: current register value [%.64s] has fewer than 16 fields",
                   value ? value : "");
        return;
    }
    static const int kField[8] = {1, 2, 3, 0, 13, 14, 15, 12};
    Snapshot_current_regno = RegisterList_Number(f[kField[RegionIndex]]);
    Snapshot_current_regname[0] = 0;
    hold_reset();
    Snapshot_effdiss = -1;
    Snapshot_autotrans = 0;
    Snapshot_gpi = 255;
    if (Snapshot_current_regno < 1 || Snapshot_current_regno > 99) {
        Snapshot_current_regno = Snapshot_current_regno < 0 || Snapshot_current_regno > 99 ? 0 : Snapshot_current_regno;
    } else if (const char *t = Register_Tally_Snapshot(RegionIndex, Snapshot_current_regno - 1)) {
        take_value(t);
    }
    update_attributes();
    update_lists();
    RecallRedraw = 1;
}

// ---- drawing ----------------------------------------------------------------------

void draw_recall()
{
    for (int k = 0; k < 10; k++) {
        const Place &p = kRecall[k];
        const RegInfo &r = SnapshotRegInfo[k];
        TDL_FillRect(p.left - 4, p.top - 4, p.right + 4, p.bottom + 4, 0x949294);
        if (r.number > 99)
            continue;
        int d = r.highlight > 0 ? 2 : 0;
        uint32_t fill = r.stored ? (r.number == Snapshot_current_regno ? 0x33FF66 : 0xE48B1B) : 0x000000;
        uint32_t text = r.stored ? 0x000000 : 0x949294;
        TDL_FillRect(p.left + d, p.top + d, p.right + d, p.bottom + d, fill);
        char label[20];
        if (!r.name[0] || Snapshot_Is_No_Display)
            std::snprintf(label, sizeof label, "%d", r.number);
        else
            std::snprintf(label, sizeof label, "%s", r.name);
        StrUpr(label);
        char l1[20], l2[20];
        if (MeMiscSnapshot_Label(label, l1, l2, sizeof l1) == 2) {
            TDL_SymbolC(p.left + d, p.top + d, p.right + d, (p.top + p.bottom) / 2 + d, l1, 7, text);
            TDL_SymbolC(p.left + d, (p.top + p.bottom) / 2 + d, p.right + d, p.bottom + d, l2, 7, text);
        } else {
            TDL_SymbolC(p.left + d, p.top + d, p.right + d, p.bottom + d, l1, 9, text);
        }
        if (Snapshot_grayout)
            TDL_FillRectA(p.left - 4, p.top - 4, p.right + 4, p.bottom + 4, 0x100E18, 200);
    }
    TDL_UpdateRect(110, 80, 400, 440);
}

void draw_hold(HoldBtn &b)
{
    b.redraw = 0;
    if (b.disabled)
        return;
    bool hi = b.highlight > 0;
    SDL_Surface *pic;
    if (hi)
        pic = b.held ? G_PDs_p1o1 : G_PDs_p1o0;
    else if (b.held)
        pic = Snapshot_grayout ? G_PDs_p0o1_dis : G_PDs_p0o1;
    else
        pic = (Snapshot_grayout || !Snapshot_current_regno) ? G_PDs_p0o0_dis : G_PDs_p0o0;
    if (pic)
        TDL_Put(b.x1, b.y1, pic);
    uint32_t colour = Snapshot_grayout ? 0x808080 : b.held ? 0x000000 : 0xFFFFFF;
    TDL_SymbolC(b.x1, b.y1, b.x2, b.y2, b.caption, 3, colour);
    TDL_UpdateRect(b.x1, b.y1, b.x2, b.y2);
}

void draw_background()
{
    for (const Place &p : kRecall)
        if (G_wipe_back)
            TDL_Put(p.left - 10, p.top - 7, G_wipe_back);
    for (const Place &p : kEmptyPlaces)
        if (G_wipe_back)
            TDL_Put(p.left - 10, p.top - 7, G_wipe_back);
    if (Snapshot_grayout)
        TDL_FillRectA(110, 80, 400, 440, 0x100E18, 200);
    TDL_FillRect(404, 193, 684, 199, 0x555555);
    TDL_LineV(404, 200, 136, 0x555555);
    TDL_LineV(684, 200, 136, 0x555555);
    TDL_LineH(404, 336, 281, 0x555555);
    int w = TDL_GetSymbolWidth("Attribute Xpt Hold", 3);
    TDL_FillRect(412, 183, 424 + w, 201, 0x555555);
    TDL_FillRect(413, 184, 423 + w, 200, 0x231E28);
    TDL_Symbol(418, 187, "Attribute Xpt Hold", 3, 0xFFFFFF);
}

void tick(int elapsed)
{
    for (RegInfo &r : SnapshotRegInfo)
        if (r.highlight > 0) {
            r.highlight -= elapsed;
            if (r.highlight <= 0) {
                r.highlight = 0;
                RecallRedraw = 1;
            }
        }
    for (HoldBtn &b : SnapshotXptHoldBtn)
        if (b.highlight > 0) {
            b.highlight -= elapsed;
            if (b.highlight <= 0) {
                b.highlight = 0;
                b.redraw = 1;
            }
        }
    if (RecallRedraw) {
        RecallRedraw = 0;
        draw_recall();
    }
    for (HoldBtn &b : SnapshotXptHoldBtn)
        if (b.redraw)
            draw_hold(b);
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_TICK: tick(static_cast<int>(ax)); break;
    case MSG_TOUCHDOWN: touch_recall(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        char bankpath[64];
        std::snprintf(bankpath, sizeof bankpath, "Panel@Bank@Snapshot@%s", RegionName);
        if (!std::strcmp(path, "Snapshot@Snapshot@Current Register")) {
            current_register(value);
        } else if (!std::strcmp(path, bankpath)) {
            char *end = nullptr;
            long b = std::strtol(value, &end, 10);
            if (end == value || b < 0 || b > 9) {
                Log_Output(3, LOGMOD_REGISTER_PAGES, "M/E misc snapshot: bank [%.16s] is outside 0-9", value);
                break;
            }
            Snapshot_bank = static_cast<int>(b);
            read_bank();
            update_modes();
            update_lists();
        } else if (!std::strcmp(path, "Engineering Setup@Panel@Operation@Vorla Pad Mode@Snapshot/Effect Display")) {
            Snapshot_Is_No_Display = !std::strcmp(value, "Register No.") ? 1 : 0;
            RecallRedraw = 1;
        }
        break;
    }
    case LMSG_REGISTER:
        // A report of the pane's region: take the cache's text of that
        // register.
        if (ax == REGREPORT_SNAPSHOT && bx == RegionIndex && cx >= 0 && cx < 99) {
            if (const char *t = Register_Tally_Snapshot(RegionIndex, static_cast<int>(cx)))
                take_value(t);
            else if (cx >= Snapshot_bank * 10 && cx < Snapshot_bank * 10 + 10)
                SnapshotRegInfo[cx - Snapshot_bank * 10].stored = SnapshotRegInfo[cx - Snapshot_bank * 10].locked = 0;
            refresh_all();
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    case LMSG_KNOBVAR: knob(ax, bx); break;
    default: break;
    }
    return 0;
}

int create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove Panel@Bank@Snapshot@%s", RegionName);
        Net_SendCommand("remove Snapshot@Snapshot@Current Register");
        Net_SendCommand("remove Engineering Setup@Panel@Operation@Vorla Pad Mode@Snapshot/Effect Display");
        Register_StatusReport(0);
        return 0;
    }
    Register_StatusReport(1);
    const char *first = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "M/E-1";
    static const char *const kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    const char *base = !std::strcmp(first, "PGM/PST") ? "P/P" : first;
    RegionIndex = 0;
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(base, kBanks[i]))
            RegionIndex = i;
    bool sub = isNowPageME(GL_NowPage) == 2;
    if (sub)
        RegionIndex += 4;
    std::snprintf(RegionName, sizeof RegionName, "%s", SnapshotRegion[RegionIndex].name);
    Net_SendCommandFormat("add Panel@Bank@Snapshot@%s", RegionName);
    Net_SendCommand("add Snapshot@Snapshot@Current Register");
    Net_SendCommand("add Engineering Setup@Panel@Operation@Vorla Pad Mode@Snapshot/Effect Display");
    int assign = MainSubAssign_StatusCheck();
    Snapshot_grayout = (!sub && assign == 1) || (sub && assign == 0);
    if (Snapshot_grayout)
        for (int id : {36, 37, 38, 49, 50, 51, 52})
            BT_SetDisable(id, 1);
    Snapshot_Knob = -1;
    SnapshotStore_OnOff = SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    Snapshot_bank = 0;
    Snapshot_current_regno = 0;
    Snapshot_current_regname[0] = 0;
    Snapshot_effdiss = -1;
    Snapshot_autotrans = 0;
    Snapshot_gpi = 255;
    hold_reset();
    draw_background();
    read_bank();
    refresh_all();
    return 0;
}

} // namespace

const PageProcDef pc_me_misc_snapshot = {proc, create};

int MeMiscSnapshot_Label(const char *label, char *line1, char *line2, size_t size)
{
    line1[0] = line2[0] = 0;
    size_t len = std::strlen(label);
    const char *bar = std::strchr(label, '|');
    if (len <= 2 || (len <= 4 && !bar)) {
        std::snprintf(line1, size, "%s", label);
        return 1;
    }
    if (!std::strncmp(label, "|||", 3)) {
        std::snprintf(line2, size, "|");
        return 2;
    }
    size_t cut = bar ? static_cast<size_t>(bar - label) : 4;
    std::snprintf(line1, size, "%.*s", static_cast<int>(cut), label);
    const char *rest = label + cut + (bar ? 1 : 0);
    const char *end = std::strchr(rest, '|');
    std::snprintf(line2, size, "%.*s", static_cast<int>(end ? end - rest : std::strlen(rest)), rest);
    return 2;
}

MeMiscSnapshotView MeMiscSnapshot_View()
{
    MeMiscSnapshotView v{};
    v.region = RegionIndex;
    v.name = RegionName;
    v.bank = Snapshot_bank;
    v.current = Snapshot_current_regno;
    v.current_name = Snapshot_current_regname;
    v.effdiss = Snapshot_effdiss;
    v.autotrans = Snapshot_autotrans;
    v.gpi = Snapshot_gpi;
    v.store = SnapshotStore_OnOff;
    v.del = SnapshotDelete_OnOff;
    v.rename = SnapshotRename_OnOff;
    v.grayout = Snapshot_grayout;
    v.knob = Snapshot_Knob;
    for (int k = 0; k < 10; k++) {
        v.reg[k] = SnapshotRegInfo[k].number;
        v.locked[k] = SnapshotRegInfo[k].locked;
        v.stored[k] = SnapshotRegInfo[k].stored;
        v.reg_name[k] = SnapshotRegInfo[k].name;
        v.held[k] = SnapshotXptHoldBtn[k].held;
        v.disabled[k] = SnapshotXptHoldBtn[k].disabled;
    }
    return v;
}
