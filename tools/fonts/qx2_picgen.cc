// Makes the menu program's pictures that its pages, objects and status
// displays draw (graphics/<name>.png), the wipe-pattern pictures
// (graphics/ptn/<n>.png for patterns 0 to 3999 and the "e" variants of the
// smaller switcher model) and the device pictures of the address pages.
// All are drawn here from simple shapes; the pictures that the font
// generator already makes for the runtime's panes are left to it.
#include "pic.h"
#include "pic_more.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Finds the part anywhere in the name and minds case, so a short part such as "up" also matches
// inside longer words, but not "UP_sel_off".
bool has(const std::string &s, const char *part) { return s.find(part) != std::string::npos; }
// With a start position of 0, rfind can match only at the very beginning and does not search the
// rest of the name.
bool starts(const std::string &s, const char *prefix) { return s.rfind(prefix, 0) == 0; }

// Size of a picture by the family its name begins with.
void size_of(const std::string &n, int *w, int *h)
{
    struct Fam { const char *prefix; int w, h; };
    // Searched from the top and the first match wins, so a longer prefix must stand before a
    // shorter one that it contains. "10K_key_off" is 50 by 50 only because "10K_key" precedes
    // "10K_", which would make it 70 by 50.
    static const Fam kFams[] = {
        // Page base frame: each picture fills its part of the title bar,
        // the bottom-left button or Prev. The short forms come before the
        // families they begin like.
        {"BACK_", 52, 58}, {"NEXT_", 52, 58}, {"PRV_", 81, 53}, {"PG_", 86, 58},
        {"TIT_off_short_l", 210, 58}, {"TIT_on_short_l", 210, 58}, {"TIT_sub_off_short_l", 210, 58},
        {"TIT_sub_on_short_l", 210, 58}, {"TIT_off_short_r", 72, 64}, {"TIT_on_short_r", 72, 64},
        {"TIT_sub_", 285, 58}, {"TIT_", 285, 58}, {"NBS_", 84, 40}, {"KF_off_short_l", 62, 58},
        {"KF_on_short_l", 62, 58}, {"KF_off_short_r", 226, 58}, {"KF_on_short_r", 226, 58}, {"KF_", 290, 58},
        {"MMCR_", 81, 53}, {"NBA_", 84, 65}, {"EXE_", 84, 66},
        {"JMP_", 80, 50}, {"TGA_", 84, 66}, {"TGL_", 84, 66}, {"TRR_", 84, 66}, {"TRL_", 84, 66},
        {"HFM_", 300, 24}, {"HFS_", 85, 40}, {"HF_", 85, 65}, {"VFM_", 24, 300}, {"VF_", 86, 62},
        {"NB_", 84, 40}, {"FMs_", 60, 40}, {"FM_", 84, 66}, {"10K_input", 156, 50},
        {"10K_key", 50, 50}, {"10K_", 70, 50}, {"16K_", 213, 50}, {"KYB_space", 300, 44}, {"KYB_input", 486, 40},
        {"KYB_", 48, 44}, {"PSELm_", 74, 50}, {"PSELs_", 60, 60}, {"PSEL_", 84, 50}, {"LST_up", 40, 36},
        {"LST_dw", 40, 36}, {"LST_", 48, 35}, {"SB_", 30, 34}, {"TAB_", 110, 36}, {"PDl_", 140, 38},
        {"PDs_", 60, 40}, {"PD_", 88, 38}, {"KEYFRAME_", 84, 60}, {"ueya", 40, 40}, {"sitaya", 40, 40},
        {"hidariya", 40, 40}, {"migiya", 40, 40}, {"ryouya", 60, 40}, {"PATHSEL_", 70, 44},
        {"PATH_", 70, 36}, {"Combiner_", 160, 100}, {"edge_", 60, 50}, {"lock_", 20, 20},
        {"round_", 20, 20}, {"FMTC_", 84, 50}, {"FMOUT_", 84, 50}, {"icon_", 20, 20},
        {"FMCLIP_", 84, 50}, {"FMSTILL_", 84, 50}, {"UP_sel_", 74, 39}, {"FC_sel_", 74, 39},
        {"FC_input_", 74, 30}, {"OKINI_", 84, 66},
        // The back of one register button: put 10 left and 7 up of a
        // button place of 71 by 74 pixels, it frames the place evenly.
        {"wipe_back", 91, 88}, {"wipe_pattern_sel", 64, 48},
        {"pulldown_", 80, 36},
    };
    for (const Fam &f : kFams)
        if (starts(n, f.prefix)) {
            *w = f.w;
            *h = f.h;
            // Leaving here keeps the matched size; a name of no listed family falls through to 64
            // by 40.
            return;
        }
    *w = 64;
    *h = 40;
}

// Gives a name a colour of its own that stays the same from run to run, using the 32-bit FNV-1a
// hash; the multiplication is meant to wrap.
uint32_t hash_colour(const std::string &n)
{
    uint32_t h = 2166136261u;
    for (char c : n)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // The mask limits each colour byte to 0x7F, so adding 0x30 cannot carry into the next one.
    // Every channel lands between 0x30 and 0xAF: 0x7F0010 becomes 0xAF3040.
    return 0x303030 + (h & 0x7F7F7F);
}

// Derives the whole look from words in the name. The tests run from general to special and later
// ones overwrite earlier ones, so their order is part of the result. A new name should be checked
// against all of them, as they match parts of words.
Pic named_picture(const std::string &n)
{
    int w, h;
    size_of(n, &w, &h);
    bool dis = has(n, "dis") || has(n, "blank") || has(n, "gry");
    // Used twice: it picks the face colour below and is also handed to plate() as the pressed
    // state.
    bool on = has(n, "_on") || has(n, "p1") || has(n, "_push") || has(n, "_down");
    // The disabled look takes precedence over the lit one when a name matches both.
    uint32_t face = dis ? 0x3A3A3A : on ? 0xF0C850 : 0x46506E;
    if (has(n, "amber"))
        face = on ? 0xC88000 : 0xF0A000;
    if (has(n, "water"))
        face = on ? 0x3CA0C8 : 0x50C8F0;
    // The output state overrides the plain lit colour. "TGL_p1o2" is first given 0xF0C850 for its
    // "p1", then 0x3CA0C8 by the "o2" test that follows.
    if (has(n, "o1"))
        face = on ? 0xC8A03C : 0xF0C850;
    if (has(n, "o2"))
        face = on ? 0x3CA0C8 : 0x50C8F0;
    // These families show many different meanings rather than states, so each name gets its own
    // colour in place of the one chosen so far. "PATH" covers "PATHSEL_" as well; there the _on
    // and _off pictures also differ in being pressed or not.
    if (starts(n, "BOX_alert") || starts(n, "icon_") || starts(n, "Combiner_") || starts(n, "edge_") ||
        starts(n, "PATH") || starts(n, "lock_") || starts(n, "round_"))
        face = hash_colour(n);
    // Same numbers as in the font generator's table: 1 up, 2 down, 3 back, 4 next. The last
    // matching test decides.
    int mark = 0;
    if (has(n, "up") || has(n, "ueya") || has(n, "_ue"))
        mark = 1;
    if (has(n, "dw") || has(n, "down") || has(n, "sitaya") || has(n, "_sita"))
        mark = 2;
    // Has to follow the test for "down", since "pulldown_BACK" contains that word too and would
    // otherwise keep mark 2. The same holds for "pulldown_NEXT" below.
    if (starts(n, "BACK") || has(n, "hidariya") || has(n, "pulldown_BACK") || has(n, "icon_rew"))
        mark = 3;
    if (starts(n, "NEXT") || has(n, "migiya") || has(n, "pulldown_NEXT") || has(n, "icon_play") || has(n, "icon_ff"))
        mark = 4;
    return plate(w, h, face, on, 0x101010, mark);
}

// A wipe-pattern picture: white where the pattern is, black elsewhere, a
// shape chosen by the pattern number; the "e" variants are tinted.
Pic wipe_pattern(int n, bool variant)
{
    const int w = 48, h = 36;
    Pic p(w, h, 0);
    // The shape changes with every number and its size k, from 2 to 10, with every eighth, so
    // pictures repeat after 72 numbers. Pattern 1101 has kind 5 and, as 1101 / 8 = 137 and 137 % 9
    // = 2, k = 4: a diamond reaching half way to the edges.
    int kind = n % 8, k = 2 + (n / 8) % 9;
    uint32_t fg = variant ? 0xF0C850 : 0xFFFFFF;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Position relative to the centre, scaled so that the left and top edges are -1 and
            // the right and bottom ones just under 1. Shapes built on it stretch with the
            // picture's 4:3 form.
            double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            bool in = false;
            switch (kind) {
            // Integer arithmetic: k = 2 fills 8 columns and k = 10 fills 43 of the 48, so both
            // colours stay visible at every size.
            case 0: in = x < w * k / 11; break;
            case 1: in = y < h * k / 11; break;
            case 2: in = std::fabs(dx) < k / 11.0 && std::fabs(dy) < k / 11.0; break;
            // A circle in scaled coordinates, hence an ellipse in pixels: k = 10 gives half axes
            // of 24 and 18 pixels.
            case 3: in = dx * dx + dy * dy < (k / 10.0) * (k / 10.0); break;
            // A slanted edge growing from the top-left corner; w + h is the range of x + y, so k
            // again works as a share of elevenths.
            case 4: in = x + y < (w + h) * k / 11; break;
            // From k = 9 on the limit is above 1, so the diamond's points lie outside the picture
            // and only the corners stay black.
            case 5: in = std::fabs(dx) + std::fabs(dy) < k / 8.0; break;
            // Vertical stripes 2 + k pixels wide, that is 4 to 12, beginning with a filled one at
            // the left.
            case 6: in = (x / (2 + k)) % 2 == 0; break;
            // Squares with the same side as those stripes; adding the column and row numbers makes
            // neighbours alternate.
            default: in = ((x / (2 + k)) + (y / (2 + k))) % 2 == 0; break;
            }
            if (in)
                p.set(x, y, fg);
        }
    // Nothing else: the selector writes the pattern number under the
    // picture itself.
    return p;
}

// Every fixed-name picture the menu needs, including those in kPaneNames, which main() filters
// out. A name added here gets its look from kSame if it has a row there, otherwise from its own
// wording through named_picture().
const char *const kNames[] = {
    "BACK_off", "BACK_on", "BACK_dis", "NEXT_off", "NEXT_on", "NEXT_dis", "PRV_off", "PRV_on",
    "PG_off2", "PG_on2", "TIT_off2", "TIT_on2", "TIT_sub_off", "TIT_sub_on", "TIT_off_short_l2",
    "TIT_on_short_l2", "TIT_sub_off_short_l", "TIT_sub_on_short_l", "TIT_off_short_r",
    "TIT_on_short_r", "NBS_blank", "NBS_off", "NBS_on", "KF_off2", "KF_on2", "KF_off_short_l",
    "KF_on_short_l", "KF_off_short_r", "KF_on_short_r", "MMCR_AutoIns_off", "MMCR_AutoIns_on",
    "MMCR_Ins_off", "MMCR_Ins_on", "EXE_dis", "EXE_p0o0", "EXE_p0o1", "EXE_p1o0", "EXE_p1o1",
    "JMP_dis", "JMP_p0", "JMP_p1", "JMP_10_dis", "JMP_10_p0", "JMP_10_p1", "JMP_Key_dis",
    "JMP_Key_p0", "JMP_Key_p1", "JMP_Find_dis", "JMP_Find_p0", "JMP_Find_p1", "TGA_o0_dis",
    "TGA_o1_dis", "TGA_p0o0a0", "TGA_p0o0a1", "TGA_p0o1a0", "TGA_p0o1a1", "TGA_p1o0a0",
    "TGA_p1o0a1", "TGA_p1o1a0", "TGA_p1o1a1", "TGL_o0_dis", "TGL_o1_dis", "TGL_o2_dis", "TGL_p0o0",
    "TGL_p0o1", "TGL_p0o2", "TGL_p1o0", "TGL_p1o1", "TGL_p1o2", "TRR_p0o0", "TRR_p0o1", "TRR_p1o0",
    "TRR_p1o1", "TRL_p0o0", "TRL_p0o1", "TRL_p1o0", "TRL_p1o1", "HFM_off", "HFM_on", "HF_blank",
    "HF_off", "HF_on", "HFS_blank", "HFS_off", "HFS_on", "VFM_off", "VFM_on", "VF_blank", "VF_off",
    "VF_on", "NBA_off", "NBA_on", "NB_blank", "NB_off", "NB_on", "FM_off", "FM_on", "FMs_off",
    "FMs_on", "10K_close_off", "10K_close_on", "10K_enter_off", "10K_enter_on", "10K_input",
    "10K_key_off", "10K_key_on", "10K_key_dis", "16K_input", "KYB_arrow_off", "KYB_arrow_on",
    "KYB_back_off", "KYB_back_on", "KYB_caps_off", "KYB_caps_on", "KYB_close_off", "KYB_close_on",
    "KYB_enter_off", "KYB_enter_on", "KYB_input", "KYB_input2", "KYB_key_off", "KYB_key_on",
    "KYB_shift_off", "KYB_shift_on", "KYB_space_off", "KYB_space_on", "BOX_up_on", "BOX_up_off",
    "BOX_down_on", "BOX_down_off", "BOX_key_on", "BOX_key_off", "BOX_alert", "BOX_fatal",
    "BOX_info", "PSEL_off", "PSEL_on", "PSEL_push", "PSEL_dis", "PSELm_off", "PSELm_off_an",
    "PSELm_an_dis", "PSELm_on", "PSELm_dis", "PSELs_off", "PSELs_on", "PSELs_org_off",
    "PSELs_org_on", "PSELs_off_an", "PSELs_off_gr", "PSELs_vorla_on", "PSELs_vorla_off",
    "PSELs_vorla_off_an", "PSELs_vorla_off_gr", "PSELs_vorla_org_off", "PSELs_vorla_org_on",
    "LST_off", "LST_on", "LST_up_off", "LST_up_on", "LST_dw_off", "LST_dw_on", "SB_up_off",
    "SB_up_on", "SB_dw_off", "SB_dw_on", "TAB_p0", "TAB_p1", "TAB_dis", "PD_p0o0", "PD_p1o0",
    "PD_p0o1", "PD_p1o1", "PD_dis", "PDl_p0o0", "PDl_p1o0", "PDl_p0o1", "PDl_p1o1", "PDl_dis",
    "PDs_p0o0", "PDs_p0o0_dis", "PDs_p1o0", "PDs_p0o1", "PDs_p0o1_dis", "PDs_p1o1", "PDs_p0o2",
    "PDs_p1o2", "PDs_enter_off", "PDs_enter_on", "KEYFRAME_RUN_off", "KEYFRAME_RUN_on", "ueya",
    "sitaya", "hidariya", "migiya", "ryouya", "BOX_key_off_L", "PATH_xpt_enable",
    "PATH_xpt_disable", "PATH_hue_off", "PATH_hue_step", "PATH_hue_cw", "PATH_hue_ccw",
    "PATH_hue_long", "PATH_hue_short", "PATH_curve_off", "PATH_curve_step", "PATH_curve_linear",
    "PATH_curve_scurve", "PATH_curve_spline", "PATHSEL_xpt_enable_on", "PATHSEL_xpt_disable_on",
    "PATHSEL_hue_off_on", "PATHSEL_hue_step_on", "PATHSEL_hue_cw_on", "PATHSEL_hue_ccw_on",
    "PATHSEL_hue_long_on", "PATHSEL_hue_short_on", "PATHSEL_curve_off_on", "PATHSEL_curve_step_on",
    "PATHSEL_curve_linear_on", "PATHSEL_curve_scurve_on", "PATHSEL_curve_spline_on",
    "PATHSEL_xpt_enable_off", "PATHSEL_xpt_disable_off", "PATHSEL_hue_off_off",
    "PATHSEL_hue_step_off", "PATHSEL_hue_cw_off", "PATHSEL_hue_ccw_off", "PATHSEL_hue_long_off",
    "PATHSEL_hue_short_off", "PATHSEL_curve_off_off", "PATHSEL_curve_step_off",
    "PATHSEL_curve_linear_off", "PATHSEL_curve_scurve_off", "PATHSEL_curve_spline_off",
    "Combiner_Base", "Combiner_Trail_Off", "Combiner_Trail_Post", "Combiner_Trail_Pre",
    "Combiner_x1", "Combiner_x2", "Combiner_x3", "Combiner_x4", "Combiner_Base_e",
    // The key edge pictures are made with the channel pictures.
    "edge_off_02",
    "edge_border_02", "edge_soft_02", "edge_soft_border_02", "lock_on_list", "lock_on_list_rev",
    "lock_off_list", "lock_off_list_rev", "lock_on_list_gry", "lock_on_button_bk", "lock_on_button",
    "lock_off_button_rev", "NBA_on_rev", "NBA_off_rev", "round_list", "round_list_rev", "FMTC_down",
    "FMTC_up", "FMOUT_down", "FMOUT_up", "icon_ff", "icon_play", "icon_rew", "icon_stop",
    "icon_record", "icon_record2", "FMCLIP_up", "FMCLIP_down", "FMSTILL_up", "FMSTILL_down",
    "JMP_Pop_dis", "JMP_Pop_p0", "JMP_Pop_p1", "UP_sel_dis", "UP_sel_off", "UP_sel_on",
    "UP_sel_off_amber", "UP_sel_on_amber", "FC_sel_dis", "FC_sel_off", "FC_sel_on",
    "FC_sel_off_water", "FC_sel_on_water", "FC_input_off_sita", "FC_input_on_sita",
    "FC_input_off_ue", "FC_input_on_ue", "OKINI_1_p0", "OKINI_1_p1", "OKINI_2_p0", "OKINI_2_p1",
    "OKINI_3_p0", "OKINI_3_p1", "OKINI_4_p0", "OKINI_4_p1", "OKINI_5_p0", "OKINI_5_p1",
    "OKINI_6_p0", "OKINI_6_p1", "OKINI_7_p0", "OKINI_7_p1", "OKINI_8_p0", "OKINI_8_p1",
    "OKINI_9_p0", "OKINI_9_p1", "wipe_back", "wipe_pattern_sel", "pulldown_BACK_off",
    "pulldown_BACK_on", "pulldown_BACK_dis", "pulldown_NEXT_off", "pulldown_NEXT_on",
    "pulldown_NEXT_dis",
};

// Made by the font generator for the runtime's panes, in the same looks.
const char *const kPaneNames[] = {
    "BOX_key_off", "BOX_key_on", "BOX_key_off_L", "BOX_up_off", "BOX_up_on", "BOX_down_off", "BOX_down_on",
    "BOX_info", "BOX_alert", "BOX_fatal", "PD_p0o0", "PD_p0o1", "PD_p1o0", "PD_p1o1", "PD_dis", "PDs_p0o0",
    "PDs_p0o1", "PDs_p1o0", "PDs_p1o1", "PDs_p0o2", "PDs_p1o2", "PDs_enter_off", "PDs_enter_on", "UP_sel_off",
    "UP_sel_off_amber", "UP_sel_on", "UP_sel_on_amber", "UP_sel_dis", "JMP_Key_p0", "JMP_Key_p1", "EXE_p0o0",
    "EXE_p0o1", "PSELs_off", "PSELs_org_off", "10K_key_off", "10K_key_on", "OKINI_1_p0", "OKINI_1_p1",
    "OKINI_2_p0", "OKINI_2_p1", "OKINI_3_p0", "OKINI_3_p1", "OKINI_4_p0", "OKINI_4_p1", "OKINI_5_p0",
    "OKINI_5_p1", "OKINI_6_p0", "OKINI_6_p1", "OKINI_7_p0", "OKINI_7_p1", "OKINI_8_p0", "OKINI_8_p1",
};

// Pictures whose look the panes already show under another file name.
struct Same {
    // Compared with the entries of kNames as a whole and with case, so a row whose spelling is not
    // found there has no effect.
    const char *name;
    int w, h;
    uint32_t face;
    bool pressed;
    int mark;
};
// Without these rows named_picture() would choose other looks: KEYFRAME_RUN_on would come out in
// 0xF0C850 instead of green. The KEYFRAME and pulldown values repeat the font generator's
// KEYFRAME_Run and PULLDOWN rows and should change together with them. OKINI_9 stands here because
// that program stops at 8.
const Same kSame[] = {
    {"KEYFRAME_RUN_off", 84, 60, 0x46506E, false, 0}, {"KEYFRAME_RUN_on", 84, 60, 0x50C850, true, 0},
    {"pulldown_BACK_dis", 80, 36, 0x3A3A3A, false, 3}, {"pulldown_BACK_off", 80, 36, 0x46506E, false, 3},
    {"pulldown_BACK_on", 80, 36, 0x32384E, true, 3}, {"pulldown_NEXT_dis", 80, 36, 0x3A3A3A, false, 4},
    {"pulldown_NEXT_off", 80, 36, 0x46506E, false, 4}, {"pulldown_NEXT_on", 80, 36, 0x32384E, true, 4},
    {"OKINI_9_p0", 84, 66, 0xDC8C32, false, 0}, {"OKINI_9_p1", 84, 66, 0xDC8C32, true, 0},
};

// Since n is a std::string, == compares the text and not the pointers. The count must be passed
// in, as the array's length is lost in the call.
bool in_list(const std::string &n, const char *const *list, size_t count)
{
    for (size_t i = 0; i < count; i++)
        if (n == list[i])
            return true;
    return false;
}

// The bound must match the number of entries: with fewer, the rest would be zeros and an "e"
// picture of pattern 0 would be written. All the numbers are below 4000, so each variant also has
// a plain picture.
const int kVariants[29] = {1101, 1102, 1103, 1104, 1109, 1110, 1121, 1122, 1124, 1131, 1132, 1133, 1135, 2605, 2606,
                           2607, 2608, 2625, 2626, 2627, 2628, 2631, 2632, 2633, 2634, 2642, 2644, 2651, 2652};

} // namespace

// Writes the named pictures, the devices, the patterns and then the grouped sets. The first
// failure reported by a step ends the run with 1, leaving the files written so far in place.
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: qx2_picgen outdir\n");
        return 1;
    }
    // Ends in a slash, so file names are simply appended to it, here and in the path handed to the
    // gen_ functions.
    std::string g = std::string(argv[1]) + "/graphics/";
    for (const char *name : kNames) {
        std::string n = name;
        // Both programs write into graphics/, so making these here as well would replace the font
        // generator's files if this one runs later.
        if (in_list(n, kPaneNames, sizeof kPaneNames / sizeof kPaneNames[0]))
            continue;
        // Stays null when kSame has no row for the name, and the picture is then built from the
        // name alone.
        const Same *same = nullptr;
        for (const Same &s : kSame)
            if (n == s.name)
                same = &s;
        Pic p = same ? plate(same->w, same->h, same->face, same->pressed, 0x101010, same->mark) : named_picture(n);
        if (!write_png(g + n + ".png", p)) {
            std::fprintf(stderr, "qx2_picgen: cannot write %s\n", (g + n + ".png").c_str());
            return 1;
        }
    }
    struct Dev { const char *name; int w, h; uint32_t face; };
    static const Dev kDevs[] = {
        {"gxn6k", 240, 80, 0x505A78}, {"gxn2k", 180, 80, 0x506E5A}, {"menu", 120, 90, 0x6E5A50},
        {"jxr_dcu", 200, 60, 0x5A506E}, {"swr", 240, 60, 0x6E6E50},
    };
    for (const Dev &d : kDevs) {
        Pic p = plate(d.w, d.h, d.face, false);
        // Drawn over the finished plate. One bound follows the device's width, 231 for the 240
        // pixel one, so the dark strip fits every size.
        p.fill(8, 8, d.w - 9, 14, 0x101010);
        if (!write_png(g + d.name + ".png", p))
            return 1;
    }
    char name[64];
    // The bound is exclusive: the last file is ptn/3999.png.
    for (int n = 0; n < 4000; n++) {
        std::snprintf(name, sizeof name, "ptn/%d.png", n);
        if (!write_png(g + name, wipe_pattern(n, false)))
            return 1;
    }
    for (int n : kVariants) {
        // The "e" is plain text after the %d, giving ptn/1101e.png. As the number is the same, the
        // variant has the shape of its plain picture and only the colour differs.
        std::snprintf(name, sizeof name, "ptn/%de.png", n);
        if (!write_png(g + name, wipe_pattern(n, true)))
            return 1;
    }
    // Evaluated from left to right and cut short at the first false, so the sets after a failed
    // one are not made. The single message covers all five.
    if (!gen_channel_pictures(g) || !gen_wipegroup_pictures(g) || !gen_combiner_pictures(g) ||
        !gen_checker_pictures(g) || !gen_nonlinear_pictures(g)) {
        std::fprintf(stderr, "qx2_picgen: cannot write the channel, wipe group, combiner, checker or non-linear pictures\n");
        return 1;
    }
    return 0;
}
