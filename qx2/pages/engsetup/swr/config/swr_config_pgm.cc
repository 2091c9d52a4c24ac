// PGM Config (7331.102) and K-PVW Config (7331.3): the background and key
// settings of every program output and key-preview output the switcher
// reports, one list row per output.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_config_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace swrcnfpgm {

SwcnfPgmRow SwcnfPgm[SwcnfPgmRows];
int SwcnfPgmMax = 0;
int SwiConfPgmNowline = 0;
int SwcnfPgmNowPage = 1;
int SwcnfPgmNowKnob = 1;

SwcnfKpvwRow SwcnfKpvw[SwcnfKpvwRows];
int SwcnfKpvwMax = 0;
int SwiConfKpvwNowline = 0;
int SwcnfKpvwNowPage = 1;
int SwcnfKpvwNowKnob = 1;

int swcnfpgm_order(const char *name)
{
    struct Bank {
        const char *prefix;
        int base, digit_at;
    };
    static constexpr Bank kBanks[] = {
        {"P/P", 0, 7}, {"DSK", 0, 7}, {"M/E-1", 10, 9}, {"M/E-2", 20, 9}, {"M/E-3", 30, 9},
    };
    for (const Bank &b : kBanks) {
        if (std::strncmp(name, b.prefix, std::strlen(b.prefix)))
            continue;
        if (std::strlen(name) <= static_cast<size_t>(b.digit_at))
            return -2;
        const char d = name[b.digit_at];
        if (d < '1' || d > '9')
            return -2;
        return b.base + (d - '0');
    }
    return -1;
}

namespace {

constexpr const char *kOutList = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
constexpr const char *kPgmList = "Engineering Setup@Switcher@Config@PGM Config@List";
constexpr const char *kKpvwList = "Engineering Setup@Switcher@Config@K-PVW Config@List";
constexpr const char *kPgmLocal = "LOCAL@Engineering Setup@Switcher@Config@PGM Config@";
constexpr const char *kKpvwLocal = "LOCAL@Engineering Setup@Switcher@Config@K-PVW Config@";
constexpr const char *kPgmPut = "Engineering Setup@Switcher@Config@PGM Config@";
constexpr const char *kKpvwPut = "Engineering Setup@Switcher@Config@K-PVW Config@";
constexpr uint32_t kBackground = 0x100E18;

int SwiConfPgmNowline_status[SwcnfPgmRows];
int SwiConfKpvwNowline_status[SwcnfKpvwRows];

int begins(const char *text, const char *prefix) { return !std::strncmp(text, prefix, std::strlen(prefix)); }

// Whether the entry's signal is sent on one of its bank's outputs.
int SwcnfOut_list_status_cheak(const char *name)
{
    static constexpr const char *kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    static constexpr const char *Swcnf_PGM2K_PVW_Table[6] = {"PGM1", "PGM2", "PGM3", "PGM4", "K-PVW1", "K-PVW2"};
    int bank = -1;
    for (int i = 0; i < 4 && bank < 0; i++)
        if (std::strstr(name, kBanks[i]))
            bank = i;
    if (bank < 0 && std::strstr(name, "DSK"))
        bank = 3;
    const char *signal = nullptr;
    for (const char *s : Swcnf_PGM2K_PVW_Table)
        if (!signal && std::strstr(name, s))
            signal = s;
    if (bank < 0 || !signal)
        return 0;
    for (const char *cell : swrcnf::SwcnfOut[bank].out)
        if (begins(cell, signal))
            return 1;
    return 0;
}

// Whether the bank at the start of the name runs Multi Program 2 mode.
int List_check_mp2_config_data(const char *name)
{
    static constexpr const char *kNames[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
    for (int me = 0; me < 4; me++)
        if (begins(name, kNames[me]))
            return isMP2SettingME(me) == 1;
    return 0;
}

// Button table wanted for an entry: 3 for a Multi Program 2 bank, 2 for a
// DSK entry, else 1.
int wanted_table(const char *name)
{
    if (List_check_mp2_config_data(name))
        return 3;
    return begins(name, "DSK") ? 2 : 1;
}

// Clears the button area and builds another button table.
void rebuild_buttons(const ButtonDef *table, int utility_id)
{
    TDL_FillRectS(100, 255, 700, 520, kBackground);
    BT_Create(table, 0);
    if (utility_id && SYS_TargetSwrType == 256)
        BT_SetCaption(utility_id, "Utility");
    TDL_UpdateRect(100, 255, 700, 520);
}

void inject(const char *prefix, const char *item, const char *value)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s%s#%s", prefix, item, value);
    SendDummyTally(line);
}

// The background as the buttons know it: model 256 keeps "Utility2" as
// "Utility".
const char *bkgd_for_buttons(const char *bkgd)
{
    return SYS_TargetSwrType == 256 && !std::strcmp(bkgd, "Utility") ? "Utility2" : bkgd;
}

void store_bkgd(char *dst, unsigned size, const char *bkgd)
{
    ktr_strncpy(dst, SYS_TargetSwrType == 256 && !std::strcmp(bkgd, "Utility2") ? "Utility" : bkgd, size);
}

// ---- PGM Config

const ButtonDef *pgm_table(int n)
{
    return n == 3 ? bt_engsetup_switcher_config_pgm3
                  : n == 2 ? bt_engsetup_switcher_config_pgm2 : bt_engsetup_switcher_config_pgm1;
}

int pgm_cursor_in_use()
{
    const int r = SwiConfPgmNowline;
    return r >= 0 && r < SwcnfPgmMax && SwiConfPgmNowline_status[r] == 1;
}

void Lock_check_knob_engsetup_switcher_config_pgm()
{
    const int wanted = !SwrSetup_IsLocked() && pgm_cursor_in_use() && SwcnfPgmNowPage == 2 ? 2 : 1;
    if (wanted == SwcnfPgmNowKnob)
        return;
    NB_Create(wanted == 2 ? nb_engsetup_switcher_config_pgm_bkgd : nb_engsetup_switcher_config_pgm, 0);
    NB_SetVar(1, SwiConfPgmNowline + 1);
    NB_SetMinMax(1, 1, SwcnfPgmMax);
    SwcnfPgmNowKnob = wanted;
}

void Lock_check_bt_engsetup_switcher_config_pgm(int table)
{
    const int d = SwrSetup_IsLocked() || !pgm_cursor_in_use();
    for (int id = 49; id <= 54; id++)
        BT_SetDisable(id, d);
    int key1 = d;
    if (table == 3 && SwiConfPgmNowline >= 0 && SwiConfPgmNowline < SwcnfPgmMax) {
        const char *bkgd = SwcnfPgm[SwiConfPgmNowline].bkgd;
        if (begins(bkgd, "Sub Clean") || begins(bkgd, "Utility2") || begins(bkgd, "Utility3"))
            key1 = 1;
    }
    BT_SetDisable(37, key1);
    BT_SetDisable(38, key1);
    if (table == 1 || table == 2) {
        BT_SetDisable(33, d);
        BT_SetDisable(34, d);
    }
    if (table == 2) {
        BT_SetDisable(35, d);
        BT_SetDisable(36, d);
    }
    if (table == 3)
        for (int id = 17; id <= 22; id++)
            BT_SetDisable(id, d);
}

void swcnfpgm_show(int row)
{
    if (row < 0 || row >= SwcnfPgmMax)
        return;
    const SwcnfPgmRow &e = SwcnfPgm[row];
    const int wanted = wanted_table(e.name);
    if (wanted != SwcnfPgmNowPage) {
        rebuild_buttons(pgm_table(wanted), wanted == 1 ? 34 : 0);
        SwcnfPgmNowPage = wanted;
    }
    Lock_check_knob_engsetup_switcher_config_pgm();
    Lock_check_bt_engsetup_switcher_config_pgm(SwcnfPgmNowPage);
    // The row may move under the tallies' re-entry: copy what is shown.
    SwcnfPgmRow shown = e;
    inject(kPgmLocal, "Bkgd", bkgd_for_buttons(shown.bkgd));
    for (int n = 0; n < 4; n++) {
        char item[16];
        std::snprintf(item, sizeof item, "Key%d", n + 1);
        inject(kPgmLocal, item, shown.key[n]);
    }
}

void pgm_point_row(int r)
{
    LS_SetData(1, 0, r, SwcnfPgm[r].name);
    LS_SetData(1, 1, r, SwcnfPgm[r].bkgd);
    for (int k = 0; k < 4; k++)
        LS_SetData(1, k + 2, r, SwcnfPgm[r].key[k]);
    LS_SetHStatus(1, r, SwiConfPgmNowline_status[r] ? 0 : 1);
}

void pgm_empty()
{
    std::memset(SwcnfPgm, 0, sizeof SwcnfPgm);
    for (SwcnfPgmRow &r : SwcnfPgm)
        r.order = -1;
    std::memset(SwiConfPgmNowline_status, 0, sizeof SwiConfPgmNowline_status);
    SwcnfPgmMax = 0;
}

void swcnfpgm_list(const char *value)
{
    if (!std::strcmp(value, "KILL")) {
        pgm_empty();
        NB_SetMinMax(1, 1, 0);
        LS_ClearData(1);
        return;
    }
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[7];
    const int n = SplitVars(buf, f, 7);
    if (n != 6) {
        Log_Output(3, SWR_LOG, "swcnfpgm_list: %d fields, 6 wanted: %.64s", n, value);
        return;
    }
    const int key = swcnfpgm_order(f[0]);
    if (key < 0) {
        Log_Output(3, SWR_LOG, "swcnfpgm_list: %s: %.64s", key == -1 ? "no bank" : "output digit not 1-9", value);
        return;
    }
    int pos = 0;
    while (pos < SwcnfPgmMax && SwcnfPgm[pos].order < key)
        pos++;
    if (pos > SwcnfPgmRows - 1) {
        Log_Output(3, SWR_LOG, "swcnfpgm_list: position %d past the table: %.64s", pos, value);
        return;
    }
    const int insert = pos >= SwcnfPgmMax || SwcnfPgm[pos].order != key;
    if (insert) {
        // A new entry never pushes a reported one out of the full table.
        if (SwcnfPgmMax >= SwcnfPgmRows) {
            Log_Output(3, SWR_LOG, "swcnfpgm_list: table full (%d entries): %.64s", SwcnfPgmMax, value);
            return;
        }
        std::memmove(&SwcnfPgm[pos + 1], &SwcnfPgm[pos], sizeof SwcnfPgm[0] * (SwcnfPgmMax - pos));
        std::memmove(&SwiConfPgmNowline_status[pos + 1], &SwiConfPgmNowline_status[pos],
                     sizeof SwiConfPgmNowline_status[0] * (SwcnfPgmMax - pos));
        SwcnfPgmMax++;
        NB_SetMinMax(1, 1, SwcnfPgmMax);
        SwcnfPgm[pos].order = key;
    }
    SwcnfPgmRow &e = SwcnfPgm[pos];
    ktr_strncpy(e.name, f[0], sizeof e.name);
    store_bkgd(e.bkgd, sizeof e.bkgd, f[1]);
    for (int k = 0; k < 4; k++)
        ktr_strncpy(e.key[k], f[k + 2], sizeof e.key[k]);
    SwiConfPgmNowline_status[pos] = SwcnfOut_list_status_cheak(e.name);
    // Rows from the new one down moved: point their cells again.
    const int last = insert ? SwcnfPgmMax : pos + 1;
    for (int r = pos; r < last; r++)
        pgm_point_row(r);
    if (pos == LS_GetNowLine(1))
        swcnfpgm_show(pos);
}

void swcnfpgm_listsel(int row)
{
    if (row < 0 || row >= SwcnfPgmMax)
        return;
    SwiConfPgmNowline = row;
    swcnfpgm_show(row);
}

void swiusrconf_pgm_knobsel(int value)
{
    if (value < 1 || value > 16) {
        Log_Output(3, SWR_LOG, "swcnfpgm knob: %d outside 1..16", value);
        return;
    }
    LS_SetNowLine(1, value - 1);
    SwiConfPgmNowline = LS_GetNowLine(1);
    NB_SetVar(1, SwiConfPgmNowline + 1);
    if (SwiConfPgmNowline == value - 1)
        swcnfpgm_show(SwiConfPgmNowline);
}

void swcnfpgm_put(const char *item, const char *value)
{
    const int row = LS_GetSelected(1);
    if (row < 0 || row >= SwcnfPgmMax) {
        Log_Output(2, SWR_LOG, "swcnfpgm: no entry selected for %s", item);
        return;
    }
    Net_SendCommandFormat("put %s%s@%s#%.32s", kPgmPut, item, SwcnfPgm[row].name, value);
}

int pc_engsetup_switcher_config_pgm_create(int on)
{
    if (!on)
        return 0;
    Net_SendCommandFormat("read %s", kOutList);
    Net_SendCommandFormat("read %s", kPgmList);
    swrcnf::swcnf_out_init();
    pgm_empty();
    SwcnfPgmNowPage = 1;
    SwcnfPgmNowKnob = 1;
    SwiConfPgmNowline = 0;
    NB_Create(nb_engsetup_switcher_config_pgm, 0);
    if (isMP2Setting()) {
        BT_Create(bt_engsetup_switcher_config_pgm3, 0);
        SwcnfPgmNowPage = 3;
    } else {
        BT_Create(bt_engsetup_switcher_config_pgm1, 0);
        if (SYS_TargetSwrType == 256)
            BT_SetCaption(34, "Utility");
    }
    LS_SetNowLine(1, 0);
    SwiConfPgmNowline = LS_GetNowLine(1) < 0 ? 0 : LS_GetNowLine(1);
    NB_SetVar(1, SwiConfPgmNowline + 1);
    NB_SetMinMax(1, 1, SwcnfPgmMax);
    Lock_check_knob_engsetup_switcher_config_pgm();
    Lock_check_bt_engsetup_switcher_config_pgm(SwcnfPgmNowPage);
    return 0;
}

// The Key n item of a LOCAL path "...@PGM Config@Key<n>", 0 when none.
int key_number(const char *item)
{
    if (std::strncmp(item, "Key", 3) || item[3] < '1' || item[3] > '4' || item[4])
        return 0;
    return item[3] - '0';
}

int pc_engsetup_switcher_config_pgm_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        const char *path = MsgText(ax);
        if (!path || !bx)
            break;
        char value[256];
        ktr_strncpy(value, MsgText(bx), sizeof value);
        if (!std::strcmp(path, kOutList))
            swrcnf::swcnf_list_set(value);
        else if (!std::strcmp(path, kPgmList))
            swcnfpgm_list(value);
        break;
    }
    case LMSG_LISTSEL:
        if (ax != 1)
            break;
        SwiConfPgmNowline = LS_GetNowLine(1);
        NB_SetVar(1, SwiConfPgmNowline + 1);
        swcnfpgm_listsel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        const char *path = MsgText(ax);
        const size_t n = std::strlen(kPgmLocal);
        if (!path || std::strncmp(path, kPgmLocal, n))
            break;
        char value[64];
        ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
        const char *item = path + n;
        if (!std::strcmp(item, "Bkgd") || key_number(item))
            swcnfpgm_put(item, value);
        break;
    }
    case LMSG_KNOBVAR:
        if (ax != 1)
            break;
        SwiConfPgmNowline = LS_GetNowLine(1);
        NB_SetVar(1, SwiConfPgmNowline + 1);
        swiusrconf_pgm_knobsel(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

// ---- K-PVW Config

const ButtonDef *kpvw_table(int n)
{
    return n == 3 ? bt_engsetup_switcher_config_kpvw3
                  : n == 2 ? bt_engsetup_switcher_config_kpvw2 : bt_engsetup_switcher_config_kpvw1;
}

int kpvw_cursor_valid() { return SwiConfKpvwNowline >= 0 && SwiConfKpvwNowline < SwcnfKpvwMax; }

int kpvw_cursor_in_use() { return kpvw_cursor_valid() && SwiConfKpvwNowline_status[SwiConfKpvwNowline] == 1; }

void Lock_check_knob_engsetup_switcher_config_kpvw()
{
    const int key_mode = kpvw_cursor_valid() && begins(SwcnfKpvw[SwiConfKpvwNowline].mode, "Key");
    const int wanted = !SwrSetup_IsLocked() && kpvw_cursor_in_use() && SwcnfKpvwNowPage == 2 && !key_mode ? 2 : 1;
    if (wanted == SwcnfKpvwNowKnob)
        return;
    NB_Create(wanted == 2 ? nb_engsetup_switcher_config_kpvw_bkgd : nb_engsetup_switcher_config_kpvw, 0);
    NB_SetVar(1, SwiConfKpvwNowline + 1);
    SwcnfKpvwNowKnob = wanted;
}

void Lock_check_bt_engsetup_switcher_config_kpvw(int table)
{
    const int d = SwrSetup_IsLocked() || !kpvw_cursor_in_use();
    const SwcnfKpvwRow *e = kpvw_cursor_valid() ? &SwcnfKpvw[SwiConfKpvwNowline] : nullptr;
    const int sub_clean = e && begins(e->bkgd, "Sub Clean");
    const int key_mode = e && begins(e->mode, "Key");
    for (int id = 33; id <= 35; id++)
        BT_SetDisable(id, sub_clean ? 1 : d);
    BT_SetDisable(20, key_mode ? 1 : d);
    BT_SetDisable(21, key_mode ? 1 : d);
    if (table == 2) {
        BT_SetDisable(19, key_mode ? 1 : d);
        BT_SetDisable(22, key_mode ? 1 : d);
    }
    for (int id : {17, 18, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        BT_SetDisable(id, d);
}

void swcnfkpvw_show(int row)
{
    if (row < 0 || row >= SwcnfKpvwMax)
        return;
    const int wanted = wanted_table(SwcnfKpvw[row].name);
    if (wanted != SwcnfKpvwNowPage) {
        rebuild_buttons(kpvw_table(wanted), wanted == 1 ? 21 : 0);
        SwcnfKpvwNowPage = wanted;
    }
    Lock_check_knob_engsetup_switcher_config_kpvw();
    Lock_check_bt_engsetup_switcher_config_kpvw(SwcnfKpvwNowPage);
    SwcnfKpvwRow shown = SwcnfKpvw[row];
    inject(kKpvwLocal, "Mode", shown.mode);
    inject(kKpvwLocal, "Bkgd", bkgd_for_buttons(shown.bkgd));
    for (int n = 0; n < 4; n++) {
        char item[16];
        std::snprintf(item, sizeof item, "Key%d", n + 1);
        inject(kKpvwLocal, item, shown.key[n]);
    }
}

void kpvw_empty()
{
    std::memset(SwcnfKpvw, 0, sizeof SwcnfKpvw);
    std::memset(SwiConfKpvwNowline_status, 0, sizeof SwiConfKpvwNowline_status);
    SwcnfKpvwMax = 0;
}

void swcnfkpvw_list(const char *value)
{
    if (!std::strcmp(value, "KILL")) {
        kpvw_empty();
        LS_ClearData(1);
        return;
    }
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[8];
    const int n = SplitVars(buf, f, 8);
    if (n != 7) {
        Log_Output(3, SWR_LOG, "swcnfkpvw_list: %d fields, 7 wanted: %.64s", n, value);
        return;
    }
    char name[16];
    ktr_strncpy(name, f[0], sizeof name);
    int row = 0;
    while (row < SwcnfKpvwMax && std::strcmp(SwcnfKpvw[row].name, name))
        row++;
    if (row > SwcnfKpvwRows - 1) {
        Log_Output(3, SWR_LOG, "swcnfkpvw_list: table full (%d entries): %.64s", SwcnfKpvwMax, value);
        return;
    }
    if (row == SwcnfKpvwMax)
        SwcnfKpvwMax++;
    SwcnfKpvwRow &e = SwcnfKpvw[row];
    ktr_strncpy(e.name, name, sizeof e.name);
    ktr_strncpy(e.mode, f[1], sizeof e.mode);
    store_bkgd(e.bkgd, sizeof e.bkgd, f[2]);
    for (int k = 0; k < 4; k++)
        ktr_strncpy(e.key[k], f[k + 3], sizeof e.key[k]);
    SwiConfKpvwNowline_status[row] = SwcnfOut_list_status_cheak(e.name);
    LS_SetData(1, 0, row, e.name);
    LS_SetData(1, 1, row, e.mode);
    LS_SetData(1, 2, row, e.bkgd);
    for (int k = 0; k < 4; k++)
        LS_SetData(1, k + 3, row, e.key[k]);
    LS_SetHStatus(1, row, SwiConfKpvwNowline_status[row] ? 0 : 1);
    if (row == LS_GetNowLine(1))
        swcnfkpvw_show(row);
}

void swcnfkpvw_listsel(int row)
{
    if (row < 0 || row >= SwcnfKpvwMax)
        return;
    SwiConfKpvwNowline = row;
    swcnfkpvw_show(row);
}

// Knob 1 reaches the first eight rows only; further rows are chosen by touch.
void swcnfkpvw_knobsel(int value)
{
    if (value < 1 || value > 8) {
        Log_Output(3, SWR_LOG, "swcnfkpvw knob: %d outside 1..8", value);
        return;
    }
    LS_SetNowLine(1, value - 1);
    SwiConfKpvwNowline = LS_GetNowLine(1);
    NB_SetVar(1, SwiConfKpvwNowline + 1);
    if (SwiConfKpvwNowline == value - 1)
        swcnfkpvw_show(SwiConfKpvwNowline);
}

void swcnfkpvw_put(const char *item, const char *value)
{
    const int row = LS_GetSelected(1);
    if (row < 0 || row >= SwcnfKpvwMax) {
        Log_Output(2, SWR_LOG, "swcnfkpvw: no entry selected for %s", item);
        return;
    }
    Net_SendCommandFormat("put %s%s@%s#%.32s", kKpvwPut, item, SwcnfKpvw[row].name, value);
}

int pc_engsetup_switcher_config_kpvw_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kKpvwList);
        return 0;
    }
    Net_SendCommandFormat("read %s", kOutList);
    Net_SendCommandFormat("add %s", kKpvwList);
    swrcnf::swcnf_out_init();
    kpvw_empty();
    SwcnfKpvwNowPage = 1;
    SwcnfKpvwNowKnob = 1;
    NB_Create(nb_engsetup_switcher_config_kpvw, 0);
    BT_Create(bt_engsetup_switcher_config_kpvw1, 0);
    if (SYS_TargetSwrType == 256)
        BT_SetCaption(21, "Utility");
    LS_SetNowLine(1, 0);
    SwiConfKpvwNowline = LS_GetNowLine(1) < 0 ? 0 : LS_GetNowLine(1);
    NB_SetVar(1, SwiConfKpvwNowline + 1);
    Lock_check_knob_engsetup_switcher_config_kpvw();
    Lock_check_bt_engsetup_switcher_config_kpvw(SwcnfKpvwNowPage);
    return 0;
}

int pc_engsetup_switcher_config_kpvw_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        const char *path = MsgText(ax);
        if (!path || !bx)
            break;
        char value[256];
        ktr_strncpy(value, MsgText(bx), sizeof value);
        if (!std::strcmp(path, kOutList))
            swrcnf::swcnf_list_set(value);
        else if (!std::strcmp(path, kKpvwList))
            swcnfkpvw_list(value);
        break;
    }
    case LMSG_LISTSEL:
        if (ax != 1)
            break;
        SwiConfKpvwNowline = LS_GetNowLine(1);
        NB_SetVar(1, SwiConfKpvwNowline + 1);
        swcnfkpvw_listsel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        const char *path = MsgText(ax);
        const size_t n = std::strlen(kKpvwLocal);
        if (!path || std::strncmp(path, kKpvwLocal, n))
            break;
        char value[64];
        ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
        const char *item = path + n;
        if (!std::strcmp(item, "Mode") || !std::strcmp(item, "Bkgd") || key_number(item))
            swcnfkpvw_put(item, value);
        break;
    }
    case LMSG_KNOBVAR:
        if (ax != 1)
            break;
        SwiConfKpvwNowline = LS_GetNowLine(1);
        NB_SetVar(1, SwiConfKpvwNowline + 1);
        swcnfkpvw_knobsel(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

} // namespace
} // namespace swrcnfpgm

const PageProcDef pc_engsetup_switcher_config_pgm = {swrcnfpgm::pc_engsetup_switcher_config_pgm_proc,
                                                     swrcnfpgm::pc_engsetup_switcher_config_pgm_create};
const PageProcDef pc_engsetup_switcher_config_kpvw = {swrcnfpgm::pc_engsetup_switcher_config_kpvw_proc,
                                                      swrcnfpgm::pc_engsetup_switcher_config_kpvw_create};

namespace swrcnf {

void swcnfpgm_reset()
{
    using namespace swrcnfpgm;
    pgm_empty();
    kpvw_empty();
    SwiConfPgmNowline = SwiConfKpvwNowline = 0;
    SwcnfPgmNowPage = SwcnfPgmNowKnob = SwcnfKpvwNowPage = SwcnfKpvwNowKnob = 1;
}

} // namespace swrcnf
