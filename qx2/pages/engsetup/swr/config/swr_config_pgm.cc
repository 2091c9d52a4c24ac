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

// ---- the two lists

// The texts of one entry as both lists keep them; mode is null for a PGM
// entry.
struct EntryView {
    char *name, *mode, *bkgd;
    char (*key)[8];
};
static_assert(sizeof(SwcnfPgmRow::name) == sizeof(SwcnfKpvwRow::name) &&
              sizeof(SwcnfPgmRow::bkgd) == sizeof(SwcnfKpvwRow::bkgd) &&
              sizeof(SwcnfPgmRow::key) == sizeof(SwcnfKpvwRow::key));

// What sets the PGM and the K-PVW list apart: one code path serves both
// pages through this.
struct ConfigList {
    const char *who;       // log prefix
    const char *list_path; // list notification path
    const char *local;     // LOCAL prefix of the page's buttons
    const char *put;       // prefix of the put commands
    int fields;            // fields of a list value
    int knob_rows;         // rows knob 1 reaches
    int has_mode;          // the entries carry a mode
    int subscribed;        // the list is added while the page is open, else read once
    int knob_range;        // knob 1's range follows the number of entries
    int mp2_start;         // the page opens on table 3 when a bank runs Multi Program 2
    int utility_id;        // button of table 1 captioned "Utility" on model 256
    const ButtonDef *tables[3];
    const KnobDef *knobs[2]; // the cursor knob alone; with the background knobs
    int *max, *nowline, *now_page, *now_knob;
    int *status; // in-use flag of each row
    EntryView (*entry)(int row);
    void (*empty)();
    // The row for the entry a value names (f[0]), made when new; in last the
    // end of the rows whose cells are to be set again. -1 when refused (logged).
    int (*place)(char **f, const char *value, int *last);
    // Which buttons of the table shown are greyed for the cursor entry.
    void (*lock_buttons)(const ConfigList &l, int table);
};

int cursor_valid(const ConfigList &l) { return *l.nowline >= 0 && *l.nowline < *l.max; }

int cursor_in_use(const ConfigList &l) { return cursor_valid(l) && l.status[*l.nowline] == 1; }

// Knob table 2 (with the background knobs) while the cursor entry is in use,
// not locked, shown on table 2 and not in key mode; else table 1.
void lock_check_knob(const ConfigList &l)
{
    const char *mode = cursor_valid(l) ? l.entry(*l.nowline).mode : nullptr;
    const int key_mode = mode && begins(mode, "Key");
    const int wanted = !SwrSetup_IsLocked() && cursor_in_use(l) && *l.now_page == 2 && !key_mode ? 2 : 1;
    if (wanted == *l.now_knob)
        return;
    NB_Create(l.knobs[wanted - 1], 0);
    NB_SetVar(1, *l.nowline + 1);
    if (l.knob_range)
        NB_SetMinMax(1, 1, *l.max);
    *l.now_knob = wanted;
}

void show_entry(const ConfigList &l, int row)
{
    if (row < 0 || row >= *l.max)
        return;
    const int wanted = wanted_table(l.entry(row).name);
    if (wanted != *l.now_page) {
        rebuild_buttons(l.tables[wanted - 1], wanted == 1 ? l.utility_id : 0);
        *l.now_page = wanted;
    }
    lock_check_knob(l);
    l.lock_buttons(l, *l.now_page);
    // The row may move under the tallies' re-entry: copy what is shown.
    const EntryView e = l.entry(row);
    char mode[8] = "", bkgd[16], key[4][8];
    if (e.mode)
        std::memcpy(mode, e.mode, sizeof mode);
    std::memcpy(bkgd, e.bkgd, sizeof bkgd);
    std::memcpy(key, e.key, sizeof key);
    if (e.mode)
        inject(l.local, "Mode", mode);
    inject(l.local, "Bkgd", bkgd_for_buttons(bkgd));
    for (int n = 0; n < 4; n++) {
        char item[16];
        std::snprintf(item, sizeof item, "Key%d", n + 1);
        inject(l.local, item, key[n]);
    }
}

void point_row(const ConfigList &l, int r)
{
    const EntryView e = l.entry(r);
    int c = 0;
    LS_SetData(1, c++, r, e.name);
    if (e.mode)
        LS_SetData(1, c++, r, e.mode);
    LS_SetData(1, c++, r, e.bkgd);
    for (int k = 0; k < 4; k++)
        LS_SetData(1, c++, r, e.key[k]);
    LS_SetHStatus(1, r, l.status[r] ? 0 : 1);
}

// Copies a value's fields into the entry of a row: the name, the mode where
// the entries carry one, the background and Key1 to Key4.
void fill_entry(const ConfigList &l, int row, char **f)
{
    const EntryView e = l.entry(row);
    int i = 0;
    ktr_strncpy(e.name, f[i++], sizeof(SwcnfKpvwRow::name));
    if (e.mode)
        ktr_strncpy(e.mode, f[i++], sizeof(SwcnfKpvwRow::mode));
    store_bkgd(e.bkgd, sizeof(SwcnfKpvwRow::bkgd), f[i++]);
    for (int k = 0; k < 4; k++)
        ktr_strncpy(e.key[k], f[i++], sizeof(SwcnfKpvwRow::key[0]));
    l.status[row] = SwcnfOut_list_status_cheak(e.name);
}

void list_value(const ConfigList &l, const char *value)
{
    if (!std::strcmp(value, "KILL")) {
        l.empty();
        if (l.knob_range)
            NB_SetMinMax(1, 1, 0);
        LS_ClearData(1);
        return;
    }
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[8];
    const int n = SplitVars(buf, f, l.fields + 1);
    if (n != l.fields) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s_list: %d fields, %d wanted: %.64s", l.who, n, l.fields, value);
        return;
    }
    int last = 0;
    const int pos = l.place(f, value, &last);
    if (pos < 0)
        return;
    fill_entry(l, pos, f);
    for (int r = pos; r < last; r++)
        point_row(l, r);
    if (pos == LS_GetNowLine(1))
        show_entry(l, pos);
}

void list_select(const ConfigList &l, int row)
{
    if (row < 0 || row >= *l.max)
        return;
    *l.nowline = row;
    show_entry(l, row);
}

void knob_select(const ConfigList &l, int value)
{
    if (value < 1 || value > l.knob_rows) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s knob: %d outside 1..%d", l.who, value, l.knob_rows);
        return;
    }
    LS_SetNowLine(1, value - 1);
    *l.nowline = LS_GetNowLine(1);
    NB_SetVar(1, *l.nowline + 1);
    if (*l.nowline == value - 1)
        show_entry(l, *l.nowline);
}

void put_item(const ConfigList &l, const char *item, const char *value)
{
    const int row = LS_GetSelected(1);
    if (row < 0 || row >= *l.max) {
        Log_Output(2, LOGMOD_SWR_SETUP, "%s: no entry selected for %s", l.who, item);
        return;
    }
    Net_SendCommandFormat("put %s%s@%s#%.32s", l.put, item, l.entry(row).name, value);
}

int list_create(const ConfigList &l, int on)
{
    if (!on) {
        if (l.subscribed)
            Net_SendCommandFormat("remove %s", l.list_path);
        return 0;
    }
    Net_SendCommandFormat("read %s", kOutList);
    Net_SendCommandFormat("%s %s", l.subscribed ? "add" : "read", l.list_path);
    swrcnf::swcnf_out_init();
    l.empty();
    *l.now_page = 1;
    *l.now_knob = 1;
    *l.nowline = 0;
    NB_Create(l.knobs[0], 0);
    if (l.mp2_start && isMP2Setting()) {
        BT_Create(l.tables[2], 0);
        *l.now_page = 3;
    } else {
        BT_Create(l.tables[0], 0);
        if (SYS_TargetSwrType == 256)
            BT_SetCaption(l.utility_id, "Utility");
    }
    LS_SetNowLine(1, 0);
    *l.nowline = LS_GetNowLine(1) < 0 ? 0 : LS_GetNowLine(1);
    NB_SetVar(1, *l.nowline + 1);
    if (l.knob_range)
        NB_SetMinMax(1, 1, *l.max);
    lock_check_knob(l);
    l.lock_buttons(l, *l.now_page);
    return 0;
}

// The Key n item of a LOCAL path "...@Key<n>", 0 when none.
int key_number(const char *item)
{
    if (std::strncmp(item, "Key", 3) || item[3] < '1' || item[3] > '4' || item[4])
        return 0;
    return item[3] - '0';
}

int list_proc(const ConfigList &l, int msg, intptr_t ax, intptr_t bx)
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
        else if (!std::strcmp(path, l.list_path))
            list_value(l, value);
        break;
    }
    case LMSG_LISTSEL:
        if (ax != 1)
            break;
        *l.nowline = LS_GetNowLine(1);
        NB_SetVar(1, *l.nowline + 1);
        list_select(l, static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        const char *path = MsgText(ax);
        const size_t n = std::strlen(l.local);
        if (!path || std::strncmp(path, l.local, n))
            break;
        char value[64];
        ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
        const char *item = path + n;
        if ((l.has_mode && !std::strcmp(item, "Mode")) || !std::strcmp(item, "Bkgd") || key_number(item))
            put_item(l, item, value);
        break;
    }
    case LMSG_KNOBVAR:
        if (ax != 1)
            break;
        *l.nowline = LS_GetNowLine(1);
        NB_SetVar(1, *l.nowline + 1);
        knob_select(l, static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

// ---- PGM Config: entries sorted by bank and output, knob 1 over 16 rows

EntryView pgm_entry(int r) { return {SwcnfPgm[r].name, nullptr, SwcnfPgm[r].bkgd, SwcnfPgm[r].key}; }

void pgm_empty()
{
    std::memset(SwcnfPgm, 0, sizeof SwcnfPgm);
    for (SwcnfPgmRow &r : SwcnfPgm)
        r.order = -1;
    std::memset(SwiConfPgmNowline_status, 0, sizeof SwiConfPgmNowline_status);
    SwcnfPgmMax = 0;
}

int pgm_place(char **f, const char *value, int *last)
{
    const int key = swcnfpgm_order(f[0]);
    if (key < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swcnfpgm_list: %s: %.64s", key == -1 ? "no bank" : "output digit not 1-9", value);
        return -1;
    }
    int pos = 0;
    while (pos < SwcnfPgmMax && SwcnfPgm[pos].order < key)
        pos++;
    if (pos > SwcnfPgmRows - 1) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swcnfpgm_list: position %d past the table: %.64s", pos, value);
        return -1;
    }
    const int insert = pos >= SwcnfPgmMax || SwcnfPgm[pos].order != key;
    if (insert) {
        // A new entry never pushes a reported one out of the full table.
        if (SwcnfPgmMax >= SwcnfPgmRows) {
            Log_Output(3, LOGMOD_SWR_SETUP, "swcnfpgm_list: table full (%d entries): %.64s", SwcnfPgmMax, value);
            return -1;
        }
        std::memmove(&SwcnfPgm[pos + 1], &SwcnfPgm[pos], sizeof SwcnfPgm[0] * (SwcnfPgmMax - pos));
        std::memmove(&SwiConfPgmNowline_status[pos + 1], &SwiConfPgmNowline_status[pos],
                     sizeof SwiConfPgmNowline_status[0] * (SwcnfPgmMax - pos));
        SwcnfPgmMax++;
        NB_SetMinMax(1, 1, SwcnfPgmMax);
        SwcnfPgm[pos].order = key;
    }
    // Rows from the new one down moved: their cells are set again.
    *last = insert ? SwcnfPgmMax : pos + 1;
    return pos;
}

void Lock_check_bt_engsetup_switcher_config_pgm(const ConfigList &l, int table)
{
    const int d = SwrSetup_IsLocked() || !cursor_in_use(l);
    for (int id = 49; id <= 54; id++)
        BT_SetDisable(id, d);
    int key1 = d;
    if (table == 3 && cursor_valid(l)) {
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

const ConfigList kPgm = {
    .who = "swcnfpgm", .list_path = kPgmList, .local = kPgmLocal, .put = kPgmPut,
    .fields = 6, .knob_rows = 16, .has_mode = 0, .subscribed = 0, .knob_range = 1, .mp2_start = 1, .utility_id = 34,
    .tables = {bt_engsetup_switcher_config_pgm1, bt_engsetup_switcher_config_pgm2, bt_engsetup_switcher_config_pgm3},
    .knobs = {nb_engsetup_switcher_config_pgm, nb_engsetup_switcher_config_pgm_bkgd},
    .max = &SwcnfPgmMax, .nowline = &SwiConfPgmNowline, .now_page = &SwcnfPgmNowPage, .now_knob = &SwcnfPgmNowKnob,
    .status = SwiConfPgmNowline_status, .entry = pgm_entry, .empty = pgm_empty, .place = pgm_place,
    .lock_buttons = Lock_check_bt_engsetup_switcher_config_pgm,
};

// ---- K-PVW Config: entries in the order they first come, a mode each,
// knob 1 over 8 rows

EntryView kpvw_entry(int r)
{
    return {SwcnfKpvw[r].name, SwcnfKpvw[r].mode, SwcnfKpvw[r].bkgd, SwcnfKpvw[r].key};
}

void kpvw_empty()
{
    std::memset(SwcnfKpvw, 0, sizeof SwcnfKpvw);
    std::memset(SwiConfKpvwNowline_status, 0, sizeof SwiConfKpvwNowline_status);
    SwcnfKpvwMax = 0;
}

int kpvw_place(char **f, const char *value, int *last)
{
    char name[16];
    ktr_strncpy(name, f[0], sizeof name);
    int row = 0;
    while (row < SwcnfKpvwMax && std::strcmp(SwcnfKpvw[row].name, name))
        row++;
    if (row > SwcnfKpvwRows - 1) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swcnfkpvw_list: table full (%d entries): %.64s", SwcnfKpvwMax, value);
        return -1;
    }
    if (row == SwcnfKpvwMax)
        SwcnfKpvwMax++;
    *last = row + 1;
    return row;
}

void Lock_check_bt_engsetup_switcher_config_kpvw(const ConfigList &l, int table)
{
    const int d = SwrSetup_IsLocked() || !cursor_in_use(l);
    const SwcnfKpvwRow *e = cursor_valid(l) ? &SwcnfKpvw[SwiConfKpvwNowline] : nullptr;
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

const ConfigList kKpvw = {
    .who = "swcnfkpvw", .list_path = kKpvwList, .local = kKpvwLocal, .put = kKpvwPut,
    .fields = 7, .knob_rows = 8, .has_mode = 1, .subscribed = 1, .knob_range = 0, .mp2_start = 0, .utility_id = 21,
    .tables = {bt_engsetup_switcher_config_kpvw1, bt_engsetup_switcher_config_kpvw2,
               bt_engsetup_switcher_config_kpvw3},
    .knobs = {nb_engsetup_switcher_config_kpvw, nb_engsetup_switcher_config_kpvw_bkgd},
    .max = &SwcnfKpvwMax, .nowline = &SwiConfKpvwNowline, .now_page = &SwcnfKpvwNowPage, .now_knob = &SwcnfKpvwNowKnob,
    .status = SwiConfKpvwNowline_status, .entry = kpvw_entry, .empty = kpvw_empty, .place = kpvw_place,
    .lock_buttons = Lock_check_bt_engsetup_switcher_config_kpvw,
};

int pc_engsetup_switcher_config_pgm_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return list_proc(kPgm, msg, ax, bx);
}
int pc_engsetup_switcher_config_pgm_create(int on) { return list_create(kPgm, on); }

int pc_engsetup_switcher_config_kpvw_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return list_proc(kKpvw, msg, ax, bx);
}
int pc_engsetup_switcher_config_kpvw_create(int on) { return list_create(kKpvw, on); }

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
