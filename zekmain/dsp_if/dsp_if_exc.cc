// EXECUTION page of the initial conditions: nine on/off items of the
// recording and execution modes.
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dsp_if/dsp_if_init.h"
#include "zekmain/init_console/init_console.h"

const DSP_SET_FUNC DspExcFunc[DSP_IF_EXC_MAX] = {
    dsp_if_exc_title,      dsp_if_exc_cursor,      dsp_if_exc_skip_rec,       dsp_if_exc_cont_rec,
    dsp_if_exc_live_prvw,  dsp_if_exc_bkgd_rec,    dsp_if_exc_butt_edit,      dsp_if_exc_nonstop_rec,
    dsp_if_exc_vtr_rerease, dsp_if_exc_A_Roll_release, dsp_if_exc_precueup,
};

namespace {

constexpr UINT kPositions = 9;
constexpr UINT kWidth = 4;

const DSP_SET_LABEL kLabels[] = {
    {4, 5, "1. SKIP REC", nullptr},          {6, 5, "2. CONTINUOUS REC", nullptr},
    {8, 5, "3. LIVE PREVIEW", nullptr},      {10, 5, "4. BACKGROUND REC", nullptr},
    {12, 5, "5. BUTT EDIT", nullptr},        {14, 5, "6. NONSTOP EXECUTE", nullptr},
    {16, 5, "7. VTR RELEASE MODE", nullptr}, {18, 5, "8. A-ROLL RELEASE MODE", nullptr},
    {20, 5, "9. PRE-CUEUP MODE", nullptr},
};
const DSP_SET_TITLE kTitle = {DSP_SET_TITLE_INIT, "EXECUTION", kLabels, 9, 27, 21};

// 0 "OFF*", any other "ON"; live preview: 1 "ON*", any other "OFF".
const char *const kOffOn[] = {"OFF*", "ON"};
const char *const kLive[] = {"OFF", "ON*"};
const DSP_SET_CODES kOffOnCodes = {kOffOn, 2, 1};
const DSP_SET_CODES kLiveCodes = {kLive, 2, 0};

void item(const DISP_LAYOUT_COL *l, int mode, UINT line, uint8_t (*get)(const _ZEK_INIT_DATA *))
{
    dsp_if_set_init_byte(l, mode, line, kWidth, get, &kOffOnCodes, false);
}

} // namespace

void dsp_if_all_exc_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspExcFunc, DSP_IF_EXC_MAX, &data->base_data.exc.exc_main_flg);
}

void dsp_if_exc_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspExcFunc, DSP_IF_EXC_MAX, &data->base_data.exc.exc_main_flg);
}

void dsp_if_exc_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kTitle); }

void dsp_if_exc_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(kPositions);
    dsp_if_set_cursor(layout, mode, keycode_initmod_get_init_position(), &cursor);
}

void dsp_if_exc_skip_rec(UINT *, const DISP_LAYOUT_COL *l, int mode) { item(l, mode, 4, zek_init_get_skip_rec); }
void dsp_if_exc_cont_rec(UINT *, const DISP_LAYOUT_COL *l, int mode) { item(l, mode, 6, zek_init_get_cont_rec); }

void dsp_if_exc_live_prvw(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_set_init_byte(l, mode, 8, kWidth, zek_init_get_live_prvw, &kLiveCodes, false);
}

void dsp_if_exc_bkgd_rec(UINT *, const DISP_LAYOUT_COL *l, int mode) { item(l, mode, 10, zek_init_get_bkgd_rec); }
void dsp_if_exc_butt_edit(UINT *, const DISP_LAYOUT_COL *l, int mode) { item(l, mode, 12, zek_init_get_butt_edit); }

void dsp_if_exc_nonstop_rec(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 14, zek_init_get_nonstop_rec);
}

void dsp_if_exc_vtr_rerease(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 16, zek_init_get_vtr_release);
}

void dsp_if_exc_A_Roll_release(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 18, zek_init_get_a_roll_release_mode);
}

void dsp_if_exc_precueup(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 20, zek_init_get_pre_cueup_mod);
}
