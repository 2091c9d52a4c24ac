// Event lines of the DM screen: the text makers of DMC, switcher and mixer
// events and the drawers of the recalled and the new line.
#include "zekmain/disp/disp_dm_evt.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/system/zek_sys.h"

const char *const Disp_Dm_Str_DmcEvt_Type[5] = {
    "                                 ", "STEP                             ",
    "LINEAR                           ", "FREEZE OFF                       ",
    "FREEZE ON                        ",
};

namespace {

constexpr UINT GRID_LINES = 45;
constexpr UINT GRID_COLUMNS = 102;
constexpr const char *BLANK43 = "                                           ";

void add(char *text, const char *fmt, unsigned v)
{
    const size_t n = std::strlen(text);
    if (n + 1 < DISP_EVT_STR_SIZE)
        std::snprintf(text + n, DISP_EVT_STR_SIZE - n, fmt, v);
}

void add_str(char *text, const char *s)
{
    const size_t n = std::strlen(text);
    if (n + 1 < DISP_EVT_STR_SIZE)
        std::snprintf(text + n, DISP_EVT_STR_SIZE - n, "%s", s);
}

void drop_slash(char *text)
{
    const size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '/')
        text[n - 1] = 0;
}

// SS:FF of a field count at the system frame rate (blanks when it does not
// convert).
void rate_text(char *dst, int32_t fields)
{
    std::snprintf(dst, DISP_SSFF_STR_SIZE, "     ");
    TCDUR d{};
    TcSetPosData(&d, fields, static_cast<uint8_t>(g_zek_frame_rate));
    disp_common_make_ssff(dst, &d);
}

// A recorder position text of an event time (empty when it does not
// convert).
void recin_text(char *dst, int32_t time, bool dmc)
{
    dst[0] = 0;
    DM_DATA *dm = dm_get_cur_dmdata();
    TCPOS pos{};
    const int r = dmc ? dmc_evt_cnv_recin(dm, time, &pos) : sw_evt_cnv_recin(dm, time, &pos);
    if (dm && r == 0)
        disp_common_make_tcpos(dst, &pos);
}

// The time column of a new line: a blank and the position, or the sign and
// the duration of an offset.
void new_time_text(char *dst, bool as_pos, const TCPOS *pos, bool as_dur, const TCDUR *dur)
{
    dst[0] = 0;
    if (as_pos) {
        char t[DISP_TCPOS_STR_SIZE] = "";
        disp_common_make_tcpos(t, pos);
        std::snprintf(dst, DISP_EVT_STR_SIZE, " %s", t);
    } else if (as_dur) {
        TCDUR mag = *dur;
        const bool negative = mag.tcfield < 0;
        if (negative)
            mag.tcfield = mag.tcfield == INT32_MIN ? INT32_MAX : -mag.tcfield;
        char t[DISP_TCDUR_STR_SIZE] = "";
        disp_common_make_tcdur(t, &mag);
        std::snprintf(dst, DISP_EVT_STR_SIZE, "%s%s", negative ? "-" : "+", t);
    }
}

UINT line_of(const DISP_LAYOUT_COL *col, int which) { return col->line + col->height + static_cast<UINT>(which); }

// A box of a line: the text filled to its width, cut at the grid's edge.
void box(UINT line, UINT column, UINT width, const char *text, const DISP_LAYOUT_COL *col)
{
    if (line >= GRID_LINES || column >= GRID_COLUMNS)
        return;
    if (width > GRID_COLUMNS - column)
        width = GRID_COLUMNS - column;
    EGL_TextFillRectS(static_cast<int>(line), static_cast<int>(column), text, 0, col->font_col,
                      static_cast<int>(width), col->bkgd_col, EGL_ALIGN_LEFT, 0);
}

void flush_line(UINT line, const DISP_LAYOUT_COL *col)
{
    if (line >= GRID_LINES || col->column >= GRID_COLUMNS)
        return;
    dsp_if_set_flsh_rect(DSP_IF_FLSH_SCRL_AREA, line, col->column, GRID_COLUMNS - col->column, 1);
}

void draw_rcl(const DISP_LAYOUT_COL *col, const char *text)
{
    const UINT line = line_of(col, 0);
    box(line, col->column, GRID_COLUMNS, text, col);
    flush_line(line, col);
}

// The new line: the whole line is filled first, so that the cells between
// the boxes never keep what was drawn there before (a system error line).
void draw_new(const DISP_LAYOUT_COL *col, const char *first, UINT first_width, const char *speed,
              const char *time)
{
    const UINT line = line_of(col, 1);
    if (line < GRID_LINES && col->column < GRID_COLUMNS)
        EGL_FillRectS(static_cast<int>(line), static_cast<int>(col->column),
                      static_cast<int>(GRID_COLUMNS - col->column), 1, col->bkgd_col);
    box(line, col->column, first_width, first, col);
    if (speed)
        box(line, col->column + 44, 9, speed, col);
    box(line, col->column + 54, 48, time, col);
    flush_line(line, col);
}

// The recalled line of a switcher or mixer list: the top of the list
// (n = 0), or the event's number, its text and its recorder position.
void rcl_line(char *text, unsigned n, unsigned cnt, const char *part, const int32_t *time)
{
    if (n == 0) {
        std::snprintf(text, DISP_EVT_STR_SIZE, " TOP/%03u", cnt);
        return;
    }
    std::snprintf(text, DISP_EVT_STR_SIZE, " %03u/%03u  ", n, cnt);
    add_str(text, part);
    add_str(text, "  ");
    char pos[DISP_TCPOS_STR_SIZE] = "";
    if (time)
        recin_text(pos, *time, false);
    add_str(text, pos);
}

const char *dmc_type_text(unsigned type) { return Disp_Dm_Str_DmcEvt_Type[type < 5 ? type : 0]; }

} // namespace

void disp_make_dmc_evt(char *text, const DMCEVT *event)
{
    std::snprintf(text, DISP_EVT_STR_SIZE, "%s", dmc_type_text(event ? event->type : 0));
}

void disp_make_dmc_spd(char *text, const DMCEVT *event, int speed_given)
{
    if (event && speed_given && (event->type == DM_DMCEVT_TYP_STEP || event->type == DM_DMCEVT_TYP_LINEAR)) {
        const long long spd = event->spd;
        const long long mag = spd < 0 ? -spd : spd;
        std::snprintf(text, DISP_EVT_STR_SIZE, "%c%04lld.%lld", spd < 0 ? '-' : '+', mag / 10, mag % 10);
        return;
    }
    std::snprintf(text, DISP_EVT_STR_SIZE, "       ");
}

void disp_make_sw_evt_ss(char *text, const SWEVT *event, UINT flags, int in_store)
{
    char target[DISP_EVT_STR_SIZE] = "SNAP-";
    char reg[16] = "";
    if (event && (flags & DISP_EVT_FLG_MAP)) {
        const uint32_t rgn = event->evt.ss.rgn;
        for (unsigned b = 0; b < 3; b++)
            if (rgn & (1u << b))
                add(target, "E%u/", b + 1);
        if (rgn & (1u << 3))
            add_str(target, "PP/");
        bool user = false;
        for (unsigned b = 4; b < 12; b++) {
            if (!(rgn & (1u << b)))
                continue;
            if (!user)
                add_str(target, "US");
            user = true;
            add(target, "%u/", b - 3);
        }
        drop_slash(target);
    }
    if (event && (flags & DISP_EVT_FLG_REG))
        std::snprintf(reg, sizeof(reg), in_store == 1 ? "D%u" : "%u", static_cast<unsigned>(event->evt.ss.regno));
    std::snprintf(text, DISP_EVT_STR_SIZE, "%-34.34s    %3.3s  ", target, reg);
}

void disp_make_sw_evt_trans(char *text, const SWEVT *event)
{
    char target[DISP_EVT_STR_SIZE] = "";
    char rate[DISP_SSFF_STR_SIZE] = "";
    if (event) {
        const SWEVT_TRANS &t = event->evt.trans;
        switch (t.rgn) {
        case 42: add_str(target, "P/P"); break;
        case 43: add_str(target, "ME1"); break;
        case 44: add_str(target, "ME2"); break;
        case 45: add_str(target, "ME3"); break;
        default: break;
        }
        add_str(target, "-TRANS-");
        if (t.type == 0) {
            add_str(target, "AUTO");
        } else if (t.type == 1) {
            add_str(target, "FTB");
        } else {
            static const struct {
                uint16_t bit;
                const char *name;
            } layers[] = {{0x2, "BG/"}, {0x4, "K1/"}, {0x8, "K2/"}, {0x10, "K3/"}, {0x20, "K4/"}, {0x40, "KP/"}};
            for (const auto &l : layers)
                if (t.type & l.bit)
                    add_str(target, l.name);
            drop_slash(target);
        }
        rate_text(rate, t.rate);
    }
    std::snprintf(text, DISP_EVT_STR_SIZE, "%-27.27s         %5.5s  ", target, rate);
}

void disp_make_mx_evt_trans(char *text, const MXEVT *event, UINT flags)
{
    char target[DISP_EVT_STR_SIZE] = "AUD-TRANS-CH";
    char rate[DISP_SSFF_STR_SIZE] = "";
    if (event) {
        if (flags & DISP_EVT_FLG_MAP) {
            for (unsigned b = 0; b < 8; b++)
                if (event->evt.trans.ch & (1u << b))
                    add(target, "%u/", b + 1);
            drop_slash(target);
        }
        rate_text(rate, event->evt.trans.rate);
    }
    std::snprintf(text, DISP_EVT_STR_SIZE, "%-27.27s         %5.5s  ", target, rate);
}

void disp_make_mx_evt_regrcl(char *text, const MXEVT *event, UINT flags)
{
    char reg[16] = "";
    if (event && (flags & DISP_EVT_FLG_REG))
        std::snprintf(reg, sizeof(reg), "%u", static_cast<unsigned>(event->evt.rcl.regno));
    std::snprintf(text, DISP_EVT_STR_SIZE, "REGISTER RECALL                      %4.4s  ", reg);
}

void disp_make_dmc_rcl_line(char *text)
{
    text[0] = 0;
    DM_DATA *dm = dm_get_cur_dmdata();
    const DMC_EVT_MNG_DATA *mng = dmc_evt_get_mng();
    const DMCEVTDATA *list = dm ? dm_get_dmcevtdata(dm, mng->id) : nullptr;
    const unsigned cnt = list ? list->cnt : 0;
    const unsigned n = mng->rcl_no;
    if (n != 0) {
        const DMCEVT *evt = dm ? dm_dmcevt_rcl(dm, mng->id, n) : nullptr;
        char part[DISP_EVT_STR_SIZE];
        char time[DISP_TCPOS_STR_SIZE] = "";
        std::snprintf(text, DISP_EVT_STR_SIZE, " %03u/%03u  ", n, cnt);
        disp_make_dmc_evt(part, evt);
        add_str(text, part);
        add_str(text, " ");
        disp_make_dmc_spd(part, evt, 1);
        add_str(text, part);
        add_str(text, "    ");
        if (evt)
            recin_text(time, evt->time, true);
        add_str(text, time);
        return;
    }
    if (list && list->regno <= 99)
        std::snprintf(text, DISP_EVT_STR_SIZE, " TOP/%03u  EFFECT REGISTER RECALL                 %2u", cnt,
                      static_cast<unsigned>(list->regno));
    else if (dm && dm_chk_vproc(dm, mng->id, 0) == 1)
        std::snprintf(text, DISP_EVT_STR_SIZE, " TOP/%03u  VIDEO PROCESS", cnt);
    else
        std::snprintf(text, DISP_EVT_STR_SIZE, " TOP/%03u", cnt);
}

void disp_make_dmc_new_line(char *type, char *speed, char *time)
{
    const DMC_EVT_MNG_DATA *mng = dmc_evt_get_mng();
    std::snprintf(type, DISP_EVT_STR_SIZE, " NEW      %s",
                  dmc_type_text((mng->valid & DMC_EVT_VALID_TYPE) ? mng->type : 0));
    DMCEVT evt{};
    evt.type = mng->type;
    evt.spd = mng->spd;
    disp_make_dmc_spd(speed, &evt, (mng->valid & DMC_EVT_VALID_SPD) != 0);
    new_time_text(time, (mng->valid & DMC_EVT_VALID_POS) != 0, &mng->time.pos, (mng->valid & DMC_EVT_VALID_DUR) != 0,
                  &mng->time.dur);
}

void disp_make_sw_rcl_line(char *text)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    const SWEVTDATA *list = dm ? dm_get_swevtdata(dm) : nullptr;
    const unsigned n = sw_evt_get_mng()->rcl_no;
    const SWEVT *evt = dm && n != 0 ? dm_swevt_rcl(dm, n) : nullptr;
    char part[DISP_EVT_STR_SIZE];
    if (evt && evt->type == DM_SWEVT_TYP_SS)
        disp_make_sw_evt_ss(part, evt, DISP_EVT_FLG_MAP | DISP_EVT_FLG_REG, sw_evt_dm_chk_ss_regno(evt));
    else if (evt && evt->type == DM_SWEVT_TYP_TRANS)
        disp_make_sw_evt_trans(part, evt);
    else
        std::snprintf(part, sizeof(part), "%s", BLANK43);
    rcl_line(text, n, list ? list->cnt : 0, part, evt ? &evt->time : nullptr);
    if (n == 0 && dm && dm_chk_evt(dm, 1) == 1)
        add_str(text, "  INITIAL PANEL");
}

void disp_make_sw_new_line(char *event, char *time)
{
    const SW_EVT_MNG_DATA *mng = sw_evt_get_mng();
    char part[DISP_EVT_STR_SIZE];
    std::snprintf(part, sizeof(part), "%s", BLANK43);
    if (mng->valid & SW_EVT_VALID_TYPE) {
        SWEVT evt{};
        evt.type = mng->type;
        if (mng->type == DM_SWEVT_TYP_SS) {
            evt.evt.ss = mng->ss;
            UINT flags = 0;
            if (mng->valid & SW_EVT_VALID_MAP)
                flags |= DISP_EVT_FLG_MAP;
            if (mng->valid & SW_EVT_VALID_REG)
                flags |= DISP_EVT_FLG_REG;
            disp_make_sw_evt_ss(part, &evt, flags, 0);
        } else if (mng->type == DM_SWEVT_TYP_TRANS) {
            evt.evt.trans = mng->trans;
            disp_make_sw_evt_trans(part, &evt);
        }
    }
    std::snprintf(event, DISP_EVT_STR_SIZE, " NEW      %.60s", part);
    new_time_text(time, (mng->valid & SW_EVT_VALID_POS) != 0, &mng->time.pos, (mng->valid & SW_EVT_VALID_DUR) != 0,
                  &mng->time.dur);
}

void disp_make_mx_rcl_line(char *text)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    const MXEVTDATA *list = dm ? dm_get_mxevtdata(dm) : nullptr;
    const unsigned n = mx_evt_get_mng()->rcl_no;
    const MXEVT *evt = dm && n != 0 ? dm_mxevt_rcl(dm, n) : nullptr;
    char part[DISP_EVT_STR_SIZE];
    if (evt && evt->type == DM_MXEVT_TYP_TRANS)
        disp_make_mx_evt_trans(part, evt, DISP_EVT_FLG_MAP);
    else if (evt && evt->type == DM_MXEVT_TYP_RCL)
        disp_make_mx_evt_regrcl(part, evt, DISP_EVT_FLG_REG);
    else
        std::snprintf(part, sizeof(part), "%s", BLANK43);
    rcl_line(text, n, list ? list->cnt : 0, part, evt ? &evt->time : nullptr);
}

void disp_make_mx_new_line(char *event, char *time)
{
    const MX_EVT_MNG_DATA *mng = mx_evt_get_mng();
    char part[DISP_EVT_STR_SIZE];
    std::snprintf(part, sizeof(part), "%s", BLANK43);
    if (mng->valid & SW_EVT_VALID_TYPE) {
        MXEVT evt{};
        evt.type = mng->type;
        if (mng->type == DM_MXEVT_TYP_TRANS) {
            evt.evt.trans = mng->trans;
            disp_make_mx_evt_trans(part, &evt, (mng->valid & SW_EVT_VALID_MAP) ? UINT{DISP_EVT_FLG_MAP} : 0u);
        } else if (mng->type == DM_MXEVT_TYP_RCL) {
            evt.evt.rcl = mng->rcl;
            disp_make_mx_evt_regrcl(part, &evt, (mng->valid & SW_EVT_VALID_REG) ? UINT{DISP_EVT_FLG_REG} : 0u);
        }
    }
    std::snprintf(event, DISP_EVT_STR_SIZE, " NEW      %.60s", part);
    new_time_text(time, (mng->valid & SW_EVT_VALID_POS) != 0, &mng->time.pos, (mng->valid & SW_EVT_VALID_DUR) != 0,
                  &mng->time.dur);
}

void disp_dmc_rcl_evt(const DISP_LAYOUT_COL *layout)
{
    char text[DISP_EVT_STR_SIZE];
    disp_make_dmc_rcl_line(text);
    draw_rcl(layout, text);
}

void disp_dmc_new_evt(const DISP_LAYOUT_COL *layout)
{
    char type[DISP_EVT_STR_SIZE], speed[DISP_EVT_STR_SIZE], time[DISP_EVT_STR_SIZE];
    disp_make_dmc_new_line(type, speed, time);
    draw_new(layout, type, 43, speed, time);
}

void disp_sw_rcl_evt(const DISP_LAYOUT_COL *layout)
{
    char text[DISP_EVT_STR_SIZE];
    disp_make_sw_rcl_line(text);
    draw_rcl(layout, text);
}

void disp_sw_new_evt(const DISP_LAYOUT_COL *layout)
{
    char event[DISP_EVT_STR_SIZE], time[DISP_EVT_STR_SIZE];
    disp_make_sw_new_line(event, time);
    draw_new(layout, event, 53, nullptr, time);
}

void disp_mx_rcl_evt(const DISP_LAYOUT_COL *layout)
{
    char text[DISP_EVT_STR_SIZE];
    disp_make_mx_rcl_line(text);
    draw_rcl(layout, text);
}

void disp_mx_new_evt(const DISP_LAYOUT_COL *layout)
{
    char event[DISP_EVT_STR_SIZE], time[DISP_EVT_STR_SIZE];
    disp_make_mx_new_line(event, time);
    draw_new(layout, event, 53, nullptr, time);
}
