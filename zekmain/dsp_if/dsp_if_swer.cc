// SWITCHER CONTROL and MIXER CONTROL pages of the system setup: how the
// editor drives the switcher and the mixer.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/dsp_if/dsp_if_stup.h"
#include "zekmain/setup_console/setup_console.h"

// Draws the switcher and mixer setup pages from two tables of part renderers, run in full or by
// the bits of each page's mask. Most items are byte codes looked up in a text table; the cue-up
// crosspoint and the active region are wider values and build their text here. In each case the
// work copy gives the text and a difference from the current record gives the changed colour.
// Table order must follow the part enums, since mask bit n selects entry n.
const DSP_SET_FUNC DspSwFunc[DSP_IF_SW_MAX] = {
    dsp_if_swer_title,       dsp_if_swer_cursor,       dsp_if_swer_ctrl,        dsp_if_swer_mon,
    dsp_if_swer_pb_cueup_xpt, dsp_if_swer_used_rgn,    dsp_if_swer_used_pvw,    dsp_if_swer_active_rgn,
    dsp_if_swer_ss_transfer, dsp_if_swer_auto_effect, dsp_if_swer_auto_video_process,
};

const DSP_SET_FUNC DspMxFunc[DSP_IF_MX_MAX] = {
    dsp_if_mx_title, dsp_if_mx_cursor, dsp_if_mx_control, dsp_if_mx_mon, dsp_if_mx_pb_cueup_xpt,
};

namespace {

// ---- switcher ----

constexpr UINT kSwPositions = 9;
// The longest region text is 33 characters, but its last one is a blank, so 32 columns show all of
// it.
constexpr UINT kActiveRegionWidth = 32;

const DSP_SET_LABEL kSwLabels[] = {
    {4, 5, "1. CONTROL", nullptr},
    {6, 5, "2. MONITORING", nullptr},
    {8, 5, "3. PVW BUS CUEUP CROSSPOINT", nullptr},
    {10, 5, "4. USED REGION", nullptr},
    {12, 5, "5. USED PVW BUS", nullptr},
    {14, 5, "6. ACTIVE REGION", nullptr},
    {16, 5, "7. SNAPSHOT DATA TRANSFER", nullptr},
    {18, 5, "8. AUTO EFFECT DATA", nullptr},
    {20, 5, "9. AUTO VIDEO PROCESS DATA", nullptr},
};
const DSP_SET_TITLE kSwTitle = {DSP_SET_TITLE_STUP, "SWITCHER CONTROL", kSwLabels, 9, 73, 21};

// CONTROL and MONITORING read the same on the switcher and the mixer page.
const char *const kControl[] = {"ENABLE*", "DISABLE", "PVW BUS ONLY", "EVT ONLY", "PVW BUS+EVT", "XPT DSBL"};
// Shared by both pages, so a change to a text or to the order shows on the switcher and the mixer
// alike.
const DSP_SET_CODES kControlCodes = {kControl, 6, -1};
const char *const kMonitor[] = {"RECORDER", "PVW BUS*", "PVW(MIX)", "PVW(PARA)", "RECORDER2"};
const DSP_SET_CODES kMonitorCodes = {kMonitor, 5, -1};
const char *const kUsedRegion[] = {"P/P", "M/E1*", "M/E2", "M/E3"};
const DSP_SET_CODES kUsedRegionCodes = {kUsedRegion, 4, -1};
const char *const kUsedPvw[] = {"EDIT PVW*", "AUX1", "AUX2", "AUX3", "AUX4",  "AUX5", "AUX6",
                                "AUX7",      "AUX8", "AUX9", "AUX10", "AUX11", "AUX12"};
// Code 0 is the edit preview bus and code n from 1 to 12 is AUXn; 13 and above draw no text.
const DSP_SET_CODES kUsedPvwCodes = {kUsedPvw, 13, -1};
const char *const kOffOn[] = {"OFF*", "ON"};
// Every code other than 0 reads "ON", as codes from 2 up fall back to entry 1.
const DSP_SET_CODES kOffOnCodes = {kOffOn, 2, 1};

// The cue-up crosspoint: black or the recorder; any other source reads
// nothing. Only the text for black differs between the two pages.
void cueup_xpt(const DISP_LAYOUT_COL *l, int mode, int32_t (*get)(const _ZEK_SETUP_DATA *), const char *black)
{
    // Crosspoints are signed 32-bit values, so they can't go through the byte renderer.
    const int32_t drawn = get(dsp_if_stup_drawn());
    const int32_t cur = get(dsp_if_stup_cur());
    const char *text = drawn == LOGID_BLACK ? black : drawn == LOGID_R ? "RECORDER" : "";
    dsp_if_set_value(l, mode, 8, DSP_SET_VALUE_COL, 8, text, dsp_if_set_val_col(l, drawn != cur, false));
}

// ---- mixer ----

constexpr UINT kMxPositions = 3;

const DSP_SET_LABEL kMxLabels[] = {
    {4, 5, "1. CONTROL", nullptr},
    {6, 5, "2. MONITORING", nullptr},
    {8, 5, "3. PVW BUS CUEUP CROSSPOINT", nullptr},
};
const DSP_SET_TITLE kMxTitle = {DSP_SET_TITLE_STUP, "MIXER CONTROL", kMxLabels, 3, 49, 9};

} // namespace

void dsp_if_swer_region_text(uint32_t map, char *out, size_t size)
{
    if (!out || size == 0)
        return;
    out[0] = '\0';
    // Only a map of 0 reads "UNDEFINED"; a map with nothing but bits from 12 up, such as 0x1000,
    // leaves the text empty.
    if (map == 0) {
        std::snprintf(out, size, "UNDEFINED");
        return;
    }
    size_t len = 0;
    auto put = [&](const char *s) {
        // snprintf returns the length the whole piece would need, even when it was cut. Holding
        // len at size - 1 keeps size - len at 1 or more, so later calls can't run past the buffer
        // and just write the end again.
        int n = std::snprintf(out + len, size - len, "%s", s);
        if (n > 0)
            len = std::min(size - 1, len + static_cast<size_t>(n));
    };
    // The group name is written once, then the number of each set bit. Map 0x15 (bits 0, 2 and 4)
    // gives "M/E1 3 USER1 ", with a trailing blank.
    if (map & 0x7u) {
        put("M/E");
        for (int b = 0; b < 3; b++)
            if (map & (1u << b)) {
                char num[4];
                std::snprintf(num, sizeof num, "%d ", b + 1);
                put(num);
            }
    }
    if (map & (1u << 3))
        put("P/P ");
    if (map & 0xFF0u) {
        put("USER");
        for (int b = 4; b < 12; b++)
            if (map & (1u << b)) {
                char num[4];
                // Bits 4 to 11 are user regions 1 to 8, hence b - 3.
                std::snprintf(num, sizeof num, "%d ", b - 3);
                put(num);
            }
    }
}

void dsp_if_all_swer_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspSwFunc, DSP_IF_SW_MAX, &data->base_data.swer.sw_main_flg);
}

void dsp_if_swer_main(DSP_IF_DATA *data)
{
    // A mask of 0x82 redraws the cursor and then the active region, and clears both bits in the
    // render record.
    dsp_if_set_part_main(DspSwFunc, DSP_IF_SW_MAX, &data->base_data.swer.sw_main_flg);
}

void dsp_if_swer_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kSwTitle); }

void dsp_if_swer_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(kSwPositions);
    dsp_if_set_cursor(layout, mode, keycode_stupmod_get_setup_position(), &cursor);
}

void dsp_if_swer_ctrl(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // Width 12 is the length of "PVW BUS ONLY", the longest control text.
    dsp_if_stup_byte(l, mode, 4, 12, zek_setup_get_swer_control, &kControlCodes);
}

void dsp_if_swer_mon(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 6, 9, zek_setup_get_swer_monitormode, &kMonitorCodes);
}

void dsp_if_swer_pb_cueup_xpt(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    cueup_xpt(l, mode, zek_setup_get_swer_pb_cueup_xpt, "BLACK*");
}

void dsp_if_swer_used_rgn(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 10, 5, zek_setup_get_used_region, &kUsedRegionCodes);
}

void dsp_if_swer_used_pvw(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 12, 9, zek_setup_get_used_pvwbus, &kUsedPvwCodes);
}

void dsp_if_swer_active_rgn(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // The maps are compared whole, so a difference in a bit that has no text still gives the
    // changed colour.
    const uint32_t drawn = zek_setup_get_active_region(dsp_if_stup_drawn());
    const uint32_t cur = zek_setup_get_active_region(dsp_if_stup_cur());
    // Sized for the text with all twelve shown bits set, so nothing is cut.
    char text[DSP_IF_SW_REGION_TEXT];
    dsp_if_swer_region_text(drawn, text, sizeof text);
    dsp_if_set_value(l, mode, 14, DSP_SET_VALUE_COL, kActiveRegionWidth, text,
                     dsp_if_set_val_col(l, drawn != cur, false));
}

void dsp_if_swer_ss_transfer(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 16, 4, zek_setup_get_ss_transfer, &kOffOnCodes);
}

void dsp_if_swer_auto_effect(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 18, 4, zek_setup_get_auto_effect_data, &kOffOnCodes);
}

void dsp_if_swer_auto_video_process(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 20, 4, zek_setup_get_avideo_process_data, &kOffOnCodes);
}

void dsp_if_all_mx_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspMxFunc, DSP_IF_MX_MAX, &data->base_data.mixer.mx_main_flg);
}

void dsp_if_mx_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspMxFunc, DSP_IF_MX_MAX, &data->base_data.mixer.mx_main_flg);
}

void dsp_if_mx_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kMxTitle); }

void dsp_if_mx_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(kMxPositions);
    dsp_if_set_cursor(layout, mode, keycode_stupmod_get_setup_position(), &cursor);
}

void dsp_if_mx_control(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 4, 12, zek_setup_get_mixer_control, &kControlCodes);
}

void dsp_if_mx_mon(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 6, 9, zek_setup_get_mixer_monitormode, &kMonitorCodes);
}

void dsp_if_mx_pb_cueup_xpt(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // Same renderer as the switcher's, but the black source reads "ALL OFF*" on the mixer.
    cueup_xpt(l, mode, zek_setup_get_mixer_pb_cueup_xpt, "ALL OFF*");
}
