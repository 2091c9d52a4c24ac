// EDL page of the initial conditions: the fourteen list-handling items, the
// pull-down frame phase in force only on a 24p format.
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dsp_if/dsp_if_init.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/system/zek_sys.h"

const DSP_SET_FUNC DspEdlFunc[DSP_IF_EDL_MAX] = {
    dsp_if_edl_title,     dsp_if_edl_cursor,      dsp_if_edl_rpl,           dsp_if_edl_clnup,
    dsp_if_edl_renum,     dsp_if_edl_dsprecedt,   dsp_if_edl_fsstr,         dsp_if_edl_strpos,
    dsp_if_edl_scrlfollowedt, dsp_if_edl_drctsetreel, dsp_if_edl_qem,       dsp_if_edl_msstr,
    dsp_if_edl_vqekfatt,  dsp_if_edl_dspfile,     dsp_if_edl_pulldown,      dsp_if_edl_lastpagestore,
};

namespace {

constexpr UINT kPositions = 14;

// The pull-down phase is in force on the 24 and 23.976 frame formats.
bool pulldown_gray() { return g_zek_video_format != 6 && g_zek_video_format != 7; }

const DSP_SET_LABEL kLabels[] = {
    {4, 5, "1. RIPPLE MODE", nullptr},
    {6, 5, "2. AUTO CLEAN UP", nullptr},
    {8, 5, "3. AUTO RENUMBER", nullptr},
    {10, 5, "4. DISP RECORDED EDIT", nullptr},
    {12, 5, "5. STORE NEW EDIT BY [FS]", nullptr},
    {14, 5, "6. NEW EDIT STORE POSITION", nullptr},
    {16, 5, "7. SCROLL FOLLOW EDIT", nullptr},
    {18, 5, "8. DIRECT SET REEL", nullptr},
    {20, 5, "9. QUICK EDIT MODE", nullptr},
    {22, 4, "10. M/S SOURCE STORE", nullptr},
    {24, 4, "11. VQE/KF AUTO TIME TRACK", nullptr},
    {26, 4, "12. DISP FILE NAME ", nullptr},
    {28, 4, "13. PULLDOWN FRAME PHASE ", pulldown_gray},
    {30, 4, "14. LAST PAGE STORE MODE", nullptr},
};
const DSP_SET_TITLE kTitle = {DSP_SET_TITLE_INIT, "EDL", kLabels, 14, 31, 31};

const char *const kOffOnDef[] = {"OFF", "ON*"};
const char *const kOffDefOn[] = {"OFF*", "ON"};
const char *const kStrPos[] = {"EDL END*", "R-IN TC"};
const char *const kPullDown[] = {"1", "2", "3*", "4", "5"};
const char *const kLastPage[] = {"NEW", "RECALL*"};
const DSP_SET_CODES kOnCodes = {kOffOnDef, 2, 1};
const DSP_SET_CODES kOffCodes = {kOffDefOn, 2, 1};
const DSP_SET_CODES kStrPosCodes = {kStrPos, 2, 1};
const DSP_SET_CODES kPullDownCodes = {kPullDown, 5, -1};
const DSP_SET_CODES kLastPageCodes = {kLastPage, 2, 1};

void item(const DISP_LAYOUT_COL *l, int mode, UINT line, uint8_t (*get)(const _ZEK_INIT_DATA *),
          const DSP_SET_CODES *codes, UINT width = 4)
{
    dsp_if_set_init_byte(l, mode, line, width, get, codes, false);
}

} // namespace

void dsp_if_all_edl_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspEdlFunc, DSP_IF_EDL_MAX, &data->base_data.edl.edl_main_flg);
}

void dsp_if_edl_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspEdlFunc, DSP_IF_EDL_MAX, &data->base_data.edl.edl_main_flg);
}

void dsp_if_edl_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kTitle); }

void dsp_if_edl_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(kPositions);
    dsp_if_set_cursor(layout, mode, keycode_initmod_get_init_position(), &cursor);
}

void dsp_if_edl_rpl(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 4, zek_init_get_edl_ripple_mod, &kOnCodes);
}

void dsp_if_edl_clnup(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 6, zek_init_get_edl_auto_cleanup, &kOnCodes);
}

void dsp_if_edl_renum(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 8, zek_init_get_edl_auto_renumber, &kOffCodes);
}

void dsp_if_edl_dsprecedt(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 10, zek_init_get_edl_disp_rec_edt, &kOffCodes);
}

void dsp_if_edl_fsstr(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 12, zek_init_get_edl_str_new_edt_by_fs, &kOffCodes);
}

void dsp_if_edl_strpos(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 14, zek_init_get_edl_new_edt_str_pos, &kStrPosCodes, 8);
}

void dsp_if_edl_scrlfollowedt(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 16, zek_init_get_edl_scroll_follow_edt, &kOnCodes);
}

void dsp_if_edl_drctsetreel(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 18, zek_init_get_edl_direct_set_reel, &kOnCodes);
}

void dsp_if_edl_qem(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 20, zek_init_get_edl_qck_edt_mod, &kOnCodes);
}

void dsp_if_edl_msstr(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 22, zek_init_get_edl_master_sub_src_str, &kOffCodes);
}

void dsp_if_edl_vqekfatt(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 24, zek_init_get_edl_auto_time_track, &kOffCodes);
}

void dsp_if_edl_dspfile(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 26, zek_init_get_edl_file_name_disp_scrl, &kOffCodes);
}

void dsp_if_edl_pulldown(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_set_init_byte(l, mode, 28, 2, zek_init_get_edl_pull_down, &kPullDownCodes, pulldown_gray());
}

void dsp_if_edl_lastpagestore(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 30, zek_init_get_edl_last_page_str_mod, &kLastPageCodes, 7);
}
