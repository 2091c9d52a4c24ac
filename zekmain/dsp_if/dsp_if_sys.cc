// SYSTEM page of the initial conditions: show start time, pre- and post-roll,
// reaction time, user bits, frame control mode, decision base, field editing
// and CF learn, with the version text on the title line.
#include <cstdio>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dsp_if/dsp_if_init.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/system/zek_sys_svc.h"

const DSP_SET_FUNC DspSysFunc[DSP_IF_SYS_MAX] = {
    dsp_if_sys_title,   dsp_if_sys_cursor, dsp_if_sys_sstime, dsp_if_sys_pretime,
    dsp_if_sys_psttime, dsp_if_sys_reactiontime, dsp_if_sys_ub, dsp_if_sys_fcm,
    dsp_if_sys_dcbase,  dsp_if_sys_fld,    dsp_if_sys_cflrn,
};

namespace {

constexpr UINT kVersionCol = 41;
constexpr UINT kPositions = 9;

bool fcm_gray() { return !zekSysFrameRateIsNTSC(); }
bool cflrn_gray() { return !zekSysVideoFormatIsNTSC_DF(); }

const DSP_SET_LABEL kLabels[] = {
    {4, 5, "1. SHOW START TIME", nullptr},
    {6, 5, "2. PREROLL TIME", nullptr},
    {8, 5, "3. POSTROLL TIME", nullptr},
    {10, 5, "4. REACTION TIME", nullptr},
    {12, 5, "5. USER BITS", nullptr},
    {14, 5, "6. FRAME CONTROL MODE", fcm_gray},
    {16, 5, "7. DECISION BASE", nullptr},
    {18, 5, "8. FIELD EDITING", nullptr},
    {20, 5, "9. CF LEARN", cflrn_gray},
};
const DSP_SET_TITLE kTitle = {DSP_SET_TITLE_INIT, "SYSTEM", kLabels, 9, 56, 21};

const char *const kFcm[] = {"DROP*", "NON-DROP"};
const char *const kDcbase[] = {"VIDEO*", "AUDIO"};
const char *const kFld[] = {"FIELD1*", "FIELD2"};
const char *const kCflrn[] = {"OFF*", "ON"};
const DSP_SET_CODES kFcmCodes = {kFcm, 2, 1};
const DSP_SET_CODES kDcbaseCodes = {kDcbase, 2, 1};
const DSP_SET_CODES kFldCodes = {kFld, 2, 1};
const DSP_SET_CODES kCflrnCodes = {kCflrn, 2, 1};

// Pre- and post-roll: seconds and frames; changed when the field counts
// differ (the timecode type is not compared).
void roll_item(const DISP_LAYOUT_COL *l, int mode, UINT line,
               void (*get)(const _ZEK_INIT_DATA *, TCDUR *))
{
    TCDUR drawn{}, cur{};
    get(dsp_if_set_init_drawn(), &drawn);
    get(dsp_if_set_init_cur(), &cur);
    char text[16] = "";
    disp_common_make_ssff(text, &drawn);
    dsp_if_set_value(l, mode, line, DSP_SET_VALUE_COL, 5, text,
                     dsp_if_set_val_col(l, drawn.tcfield != cur.tcfield, false));
}

} // namespace

void dsp_if_all_sys_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspSysFunc, DSP_IF_SYS_MAX, &data->base_data.sys.sys_main_flg);
}

void dsp_if_sys_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspSysFunc, DSP_IF_SYS_MAX, &data->base_data.sys.sys_main_flg);
}

void dsp_if_sys_title(UINT *, const DISP_LAYOUT_COL *layout, int)
{
    dsp_if_set_title(layout, &kTitle);
    EGL_TextS(static_cast<int>(layout->line), static_cast<int>(layout->column + kVersionCol), zekSysVersionString(),
              0, layout->font_col);
}

void dsp_if_sys_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(kPositions);
    dsp_if_set_cursor(layout, mode, keycode_initmod_get_init_position(), &cursor);
}

// Show start time: "UNDEFINED" for an unset drawn value; changed when the
// field counts differ, or when they are equal and set but the timecode types
// differ.
void dsp_if_sys_sstime(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    TCPOS drawn{}, cur{};
    zek_init_get_show_start_time(dsp_if_set_init_drawn(), &drawn);
    zek_init_get_show_start_time(dsp_if_set_init_cur(), &cur);
    char text[DISP_TCPOS_STR_SIZE + 4] = "";
    if (drawn.tcfield == -1)
        std::snprintf(text, sizeof text, "%s", "UNDEFINED");
    else
        disp_common_make_tcpos(text, &drawn);
    const bool changed =
        drawn.tcfield != cur.tcfield || (drawn.tcfield != -1 && drawn.tctype != cur.tctype);
    dsp_if_set_value(layout, mode, 4, DSP_SET_VALUE_COL, 11, text, dsp_if_set_val_col(layout, changed, false));
}

void dsp_if_sys_pretime(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    roll_item(layout, mode, 6, zek_init_get_pre_roll_time);
}

void dsp_if_sys_psttime(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    roll_item(layout, mode, 8, zek_init_get_post_roll_time);
}

// Reaction time 0-9 as " 0:0n"; above 9 the field is left blank and is not
// flushed.
void dsp_if_sys_reactiontime(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const uint8_t drawn = zek_init_get_reaction_time(dsp_if_set_init_drawn());
    const uint8_t cur = zek_init_get_reaction_time(dsp_if_set_init_cur());
    dsp_if_set_field_clear(layout, mode, 10, DSP_SET_VALUE_COL, 5);
    if (drawn > 9)
        return;
    char text[8];
    std::snprintf(text, sizeof text, " 0:0%d", drawn);
    dsp_if_set_field_draw(layout, 10, DSP_SET_VALUE_COL, 5, text, dsp_if_set_val_col(layout, drawn != cur, false));
}

// User bits: the four bytes, most significant first, as two upper-case hex
// digits each, one blank between.
void dsp_if_sys_ub(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const uint32_t drawn = zek_init_get_user_bit(dsp_if_set_init_drawn());
    const uint32_t cur = zek_init_get_user_bit(dsp_if_set_init_cur());
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", (drawn >> 24) & 0xFFu, (drawn >> 16) & 0xFFu,
                  (drawn >> 8) & 0xFFu, drawn & 0xFFu);
    dsp_if_set_value(layout, mode, 12, DSP_SET_VALUE_COL, 11, text, dsp_if_set_val_col(layout, drawn != cur, false));
}

void dsp_if_sys_fcm(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    dsp_if_set_init_byte(layout, mode, 14, 8, zek_init_get_frame_ctrl_mode, &kFcmCodes, fcm_gray());
}

void dsp_if_sys_dcbase(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    dsp_if_set_init_byte(layout, mode, 16, 6, zek_init_get_decision_base, &kDcbaseCodes, false);
}

void dsp_if_sys_fld(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    dsp_if_set_init_byte(layout, mode, 18, 7, zek_init_get_field_editing, &kFldCodes, false);
}

void dsp_if_sys_cflrn(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    dsp_if_set_init_byte(layout, mode, 20, 4, zek_init_get_cf_learn, &kCflrnCodes, cflrn_gray());
}
