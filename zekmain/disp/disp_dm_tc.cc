// Timecode area of the DM screen: the line table built from the aux-setup
// source display settings, pop-up sources, source colours, the label state
// of the logical-id column and the blinking labels.
#include "zekmain/disp/disp_dm_tc.h"

#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/dm_cons.h"

DISP_TC_INFO Disp_Tc_Info;
DSP_TCDM_INF TcdmInf;
int32_t Disp_Tc_Running_Time = DISP_TC_RUNNING_TIME_NONE;

void disp_dm_running_time_init() { Disp_Tc_Running_Time = DISP_TC_RUNNING_TIME_NONE; }

namespace {

constexpr DISP_TC_INFO_PART make_def_part()
{
    DISP_TC_INFO_PART p{};
    for (UINT &v : p.pos)
        v = DISP_TC_NO_POS;
    for (LOGID &v : p.src)
        v = DISP_TC_NO_ID;
    p.insert_pos = 0;
    return p;
}

// Order in which the on sources take their slots: players, effects
// processors, M/E banks, P/P, user buses, frame memories, aux buses,
// colour backgrounds, black.
struct OnRange {
    LOGID first;
    LOGID last;
};
constexpr OnRange kOnOrder[] = {
    {LOGID_P1, LOGID_P12},     {LOGID_VQE1, LOGID_VQE8}, {LOGID_ME1, LOGID_ME3},
    {LOGID_PP, LOGID_PP},      {LOGID_USR1, LOGID_USR8}, {LOGID_FM1, LOGID_FM8},
    {LOGID_AUX1, LOGID_AUX8},  {LOGID_COLOR1, LOGID_COLOR2}, {LOGID_BLACK, LOGID_BLACK},
};

enum : uint8_t { SRC_DISP_OFF = 0, SRC_DISP_ON = 1, SRC_DISP_POPUP = 2, SRC_DISP_NEVER = 3 };

uint8_t src_disp(LOGID id)
{
    if (id >= DISP_TC_ID_MAX)
        return SRC_DISP_OFF;
    return zek_auxsetup_get_src_disp_data(zek_auxsetup_get_cur_auxsetup_data(), static_cast<int32_t>(id));
}

bool recorder_id(LOGID id) { return id == LOGID_R || (id >= LOGID_R1 && id <= LOGID_R4); }

// Entry of the label state of an id: 0-12 for R and the players, 13-16 for
// R1-R4; -1 for every other id.
int tcdm_entry(LOGID id)
{
    if (id <= LOGID_P12)
        return static_cast<int>(id);
    if (id >= LOGID_R1 && id <= LOGID_R4)
        return static_cast<int>(id - LOGID_R1) + 13;
    return -1;
}

void tcdm_entry_clear(DSP_TCDM_ID_INF &e)
{
    e.blnk_stat = 0;
    e.line = 0xFFFFFFFF;
    e.font_col = 0xFFFFFFFF;
}

} // namespace

const DISP_TC_INFO_PART Disp_Tc_Part_Info_Def = make_def_part();

// ---- line assignment ---------------------------------------------------------

void disp_dm_get_src_cnt(UINT *on, UINT *pop)
{
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    UINT lines = zek_auxsetup_get_disp_line(aux);
    UINT popup = zek_auxsetup_get_popup_line(aux);
    // A damaged record may ask for more lines than the area has.
    if (lines > DISP_TC_SRC_LINE_MAX)
        lines = DISP_TC_SRC_LINE_MAX;
    UINT n_on = 0;
    UINT n_pop = lines;
    if (popup < lines) {
        n_on = lines - popup;
        n_pop = popup;
    }
    if (on)
        *on = n_on;
    if (pop)
        *pop = n_pop;
}

void disp_dm_make_on()
{
    DISP_TC_INFO_PART &part = Disp_Tc_Info.part[0];
    part = Disp_Tc_Part_Info_Def;
    UINT on = 0;
    disp_dm_get_src_cnt(&on, nullptr);
    if (on == 0)
        return;
    for (const OnRange &r : kOnOrder) {
        for (LOGID id = r.first; id <= r.last; ++id) {
            if (part.insert_pos >= on)
                return;
            if (src_disp(id) != SRC_DISP_ON)
                continue;
            part.pos[id] = part.insert_pos;
            part.src[part.insert_pos] = id;
            ++part.insert_pos;
        }
    }
}

void disp_dm_make_pop()
{
    UINT pop = 0;
    disp_dm_get_src_cnt(nullptr, &pop);
    const DISP_TC_INFO_PART old = Disp_Tc_Info.part[1];
    const DISP_TC_INFO_PART &on = Disp_Tc_Info.part[0];
    LOGID kept[DISP_TC_SRC_LINE_MAX];
    UINT n = 0;
    for (UINT slot = 0; slot < DISP_TC_SRC_LINE_MAX; ++slot) {
        LOGID id = old.src[slot];
        if (id == DISP_TC_NO_ID)
            break;
        if (id == LOGID_R || id >= DISP_TC_ID_MAX)
            continue; // damaged slot
        uint8_t d = src_disp(id);
        if (d == SRC_DISP_POPUP || (d == SRC_DISP_ON && on.pos[id] == DISP_TC_NO_POS))
            kept[n++] = id;
    }
    UINT first = n > pop ? n - pop : 0; // the oldest go first
    DISP_TC_INFO_PART &part = Disp_Tc_Info.part[1];
    part = Disp_Tc_Part_Info_Def;
    UINT slot = 0;
    for (UINT i = first; i < n; ++i) {
        if (part.pos[kept[i]] != DISP_TC_NO_POS)
            continue;
        part.pos[kept[i]] = slot;
        part.src[slot] = kept[i];
        ++slot;
    }
    part.insert_pos = pop == 0 ? 0 : (slot < pop - 1 ? slot : pop - 1);
}

void disp_dm_make_disp_data()
{
    DISP_TC_INFO &t = Disp_Tc_Info;
    for (UINT &v : t.disp_pos)
        v = DISP_TC_NO_POS;
    for (LOGID &v : t.disp_src)
        v = DISP_TC_NO_ID;
    t.disp_src[0] = LOGID_R;
    t.disp_pos[LOGID_R] = 0;
    UINT line = 1;
    for (const DISP_TC_INFO_PART &part : t.part) {
        for (UINT slot = 0; slot < DISP_TC_SRC_LINE_MAX && line < DISP_TC_LINE_MAX; ++slot) {
            LOGID id = part.src[slot];
            if (id == LOGID_R || id >= DISP_TC_ID_MAX || t.disp_pos[id] != DISP_TC_NO_POS)
                continue;
            t.disp_pos[id] = line;
            t.disp_src[line] = id;
            ++line;
        }
    }
}

void disp_dm_make_tcinfo()
{
    disp_dm_make_on();
    disp_dm_make_pop();
    disp_dm_make_disp_data();
}

void disp_dm_tcinfo_add_pop(int32_t sid)
{
    if (sid < static_cast<int32_t>(LOGID_P1) || sid > static_cast<int32_t>(LOGID_BLACK))
        return;
    LOGID id = static_cast<LOGID>(sid);
    UINT pop = 0;
    disp_dm_get_src_cnt(nullptr, &pop);
    if (pop == 0)
        return;
    uint8_t d = src_disp(id);
    if (d == SRC_DISP_OFF || d == SRC_DISP_NEVER)
        return;
    DISP_TC_INFO_PART &part = Disp_Tc_Info.part[1];
    if (Disp_Tc_Info.part[0].pos[id] != DISP_TC_NO_POS || part.pos[id] != DISP_TC_NO_POS)
        return;
    if (part.insert_pos >= pop)
        part.insert_pos = pop - 1;
    if (part.src[part.insert_pos] != DISP_TC_NO_ID) {
        // Every pop-up line is in use: the oldest leaves, the others move up.
        LOGID gone = part.src[0];
        if (gone < DISP_TC_ID_MAX)
            part.pos[gone] = DISP_TC_NO_POS;
        for (UINT slot = 0; slot + 1 < pop; ++slot) {
            part.src[slot] = part.src[slot + 1];
            if (part.src[slot] < DISP_TC_ID_MAX)
                part.pos[part.src[slot]] = slot;
        }
        part.src[pop - 1] = DISP_TC_NO_ID;
    }
    part.src[part.insert_pos] = id;
    part.pos[id] = part.insert_pos;
    if (part.insert_pos < pop - 1)
        ++part.insert_pos;
    disp_dm_make_disp_data();
    disp_dm_tc_data(dm_get_cur_dmdata());
}

int disp_dm_tc_get_src_line(LOGID id)
{
    if (id >= DISP_TC_ID_MAX)
        return -1;
    UINT k = Disp_Tc_Info.disp_pos[id];
    if (k >= DISP_TC_LINE_MAX)
        return -1;
    const _DISP_LAYOUT_PARA *id_area = disp_get_tc_id_layout();
    UINT top = id_area ? id_area->line : 0;
    return static_cast<int>(k == 0 ? top + 1 : top + 2 + k);
}

LOGID disp_dm_tc_get_src_id(UINT index)
{
    if (index >= DISP_TC_LINE_MAX)
        return DISP_TC_NO_ID;
    return Disp_Tc_Info.disp_src[index];
}

UINT disp_dm_tc_get_line_cnt()
{
    UINT n = 0;
    while (n < DISP_TC_LINE_MAX && Disp_Tc_Info.disp_src[n] != DISP_TC_NO_ID)
        ++n;
    return n;
}

void disp_dm_tc_get_src_col(_DM_DATA *dm, LOGID id, UINT *colour)
{
    if (!dm || !colour)
        return;
    if (id == dm_get_fromsrc(dm)) {
        disp_get_font_col_frm_src_col(colour);
        return;
    }
    if (dm_get_efftype(dm) != DM_EFF_CUT && id == dm_get_tosrc(dm))
        disp_get_font_col_to_src_col(colour);
}

int disp_dm_tc_chk_disp(LOGID id)
{
    if (!disp_dm_check())
        return 0;
    if (id >= LOGID_R1 && id <= LOGID_R4)
        id = LOGID_R;
    return disp_dm_tc_get_src_line(id) >= 0 ? 1 : 0;
}

// ---- label state -------------------------------------------------------------

void dsp_if_dm_init_tcdm_inf()
{
    for (DSP_TCDM_ID_INF &e : TcdmInf.id)
        tcdm_entry_clear(e);
}

void dsp_if_dm_clr_all_tcdm_id_inf()
{
    for (DSP_TCDM_ID_INF &e : TcdmInf.id)
        tcdm_entry_clear(e);
}

void dsp_if_dm_clr_tcdm_id_inf(LOGID id)
{
    int e = tcdm_entry(id);
    if (e >= 0)
        tcdm_entry_clear(TcdmInf.id[e]);
}

int dsp_lgid_chk(LOGID id, UINT line, int attribute, UINT colour)
{
    int n = tcdm_entry(id);
    if (n < 0)
        return 1;
    const DSP_TCDM_ID_INF &e = TcdmInf.id[n];
    bool blink = (attribute & 0x10) != 0;
    if (e.blnk_stat != 0 && ((e.blnk_stat == 2) == blink) && e.font_col == colour && e.line == line)
        return 0;
    return 1;
}

void dsp_lgid_data_up(LOGID id, UINT line, int attribute, UINT colour)
{
    int n = tcdm_entry(id);
    if (n < 0)
        return;
    if (recorder_id(id)) {
        tcdm_entry_clear(TcdmInf.id[0]);
        for (int k = 13; k < DSP_TCDM_INF_MAX; ++k)
            tcdm_entry_clear(TcdmInf.id[k]);
    }
    DSP_TCDM_ID_INF &e = TcdmInf.id[n];
    e.blnk_stat = (attribute & 0x10) ? 2 : 1;
    e.line = line;
    e.font_col = colour;
}

// ---- blinking labels -----------------------------------------------------------

int disp_chk_blink_sync_id(LOGID id)
{
    if (recorder_id(id))
        id = LOGID_R1;
    uint8_t port = zek_init_get_port_number(zek_init_get_cur_init_data(), static_cast<int32_t>(id));
    if (port >= ZEK_KTR_SERIAL_MAX)
        return 0;
    const _ZekKtrSerialPortSetting *set = zekKtrGetSerialPortSetting(port);
    if (!set)
        return 0;
    uint8_t grade = zek_auxsetup_get_port_sync_grade(zek_auxsetup_get_cur_auxsetup_data(), port);
    if (set->type == SERIAL_PORT_DDR || set->type == SERIAL_PORT_VDCP)
        return (grade == 4 || grade == 5) ? 1 : 0;
    return grade != 0 ? 1 : 0;
}

int disp_chk_blink_tcsrc_id(LOGID id)
{
    if (id == LOGID_R)
        id = LOGID_R1;
    uint8_t port = zek_init_get_port_number(zek_init_get_cur_init_data(), static_cast<int32_t>(id));
    if (port >= ZEK_KTR_SERIAL_MAX)
        return 0;
    const _ZekKtrSerialPortSetting *set = zekKtrGetSerialPortSetting(port);
    if (!set || set->type != SERIAL_PORT_VTR || !set->zek_enable)
        return 0;
    if (get_crt_tmp_tc_src(static_cast<int32_t>(id)) == 2)
        return 1;
    return zek_auxsetup_get_tc_src(zek_auxsetup_get_cur_auxsetup_data(), static_cast<int32_t>(id)) == 2
               ? 1
               : 0;
}

int disp_chk_blink_id(LOGID id) { return disp_chk_blink_sync_id(id) || disp_chk_blink_tcsrc_id(id); }

// ---- tables -----------------------------------------------------------------------

const DSP_MONMUTE_DTB dsp_monmute_dtb[DSP_MONMUTE_MAX] = {
    {"1", 0x1070, 0x80}, {"2", 0x1071, 0x40}, {"3", 0x1072, 0x20}, {"4", 0x1073, 0x10},
    {"5", 0x1074, 0x08}, {"6", 0x1075, 0x04}, {"7", 0x1076, 0x02}, {"8", 0x1077, 0x01},
};

const char *const DspDevStatStr[DSP_DEV_STAT_STR_MAX] = {
    " ----",  " LOCAL", " T OUT", " REC",   " CUE>",  " CUE<",  " EJECT", " STBOF",
    " STOP",  " PLAY",  " FF",    " REW",   " SHTL>", " SHTL<", " VAR>",  " VAR<",
    " JOG>",  " JOG<",  " STILL", " T REL", " FREEZ", " LOCK",  " SYNC1", " SYNC2",
    " SYNC3", " XXXX",  " LOCAL", " JOG",   " SHTL",  "  000",  "",       "",
    " PLAY+", " PLAY-", "",       "",       " PGM>",  " PGM<",  " *JOG",  " *JOG>",
    " *JOG<", " \x82" "~" "\x80" "JOG", " \x82" "~" "\x80" "JOG>", " \x82" "~" "\x80" "JOG<",
    " SYNC",  " ERROR",
};
