// Video Modify pages (Defocus/Blur, Multi Move, Color Modify, Mosaic, Mask) and the Freeze page.
#include "qx2/pages/vqe/vqe_light_vidmod.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const TabDef hf_vqe_videomodify[] = {
    {1,
     "Defocus\n/Blur",
     0x41210000,
     {"VQE@Video Modify@Defocus/Blur@Defocus#true", "VQE@Video Modify@Defocus/Blur@Blur#true"}},
    {2, "Multi Move", 0x41220000, {"VQE@Video Modify@Multi Move@Multi Move#true"}},
    {3,
     "Color\nModify",
     0x41230000,
     {"VQE@Video Modify@Color Modify@Sepia#true", "VQE@Video Modify@Color Modify@Mono#true",
      "VQE@Video Modify@Color Modify@Poster/Solar#true", "VQE@Video Modify@Color Modify@Nega Y#true",
      "VQE@Video Modify@Color Modify@Nega C#true", "VQE@Video Modify@Color Modify@Contrast#true"}},
    {4, "Mosaic", 0x41240000, {"VQE@Video Modify@Mosaic@Mosaic#true"}},
    {7,
     "Mask",
     0x41270000,
     {"VQE@Video Modify@Mask@Mask@Effect Gp1#true", "VQE@Video Modify@Mask@Mask@Effect Gp2#true"}},
    {-1, nullptr, 0, {}},
};

const TabDef hf_vqe_freeze[] = {
    {1,
     "Freeze",
     0x41310000,
     {"VQE@Freeze@Freeze@Freeze@Hard Freeze#true", "VQE@Freeze@Freeze@Freeze@Time Strobe#true",
      "VQE@Freeze@Freeze@Freeze@Film#true"}},
    {-1, nullptr, 0, {}},
};

// ---- knob tables

#define H_V_ALL(p)                                                                                           \
    {1, "H", 0x2, 0, 100, p "@H", 0}, {2, "V", 0x2, 0, 100, p "@V", 0}, {3, "All", 0x2, 0, 100, p "@All", 0}
const KnobDef nb_vqe_vidmod_defocusblur_defocus[] = {H_V_ALL("~@Defocus"), kVqeKnobEnd};
const KnobDef nb_vqe_vidmod_defocusblur_blur[] = {H_V_ALL("~@Blur"), kVqeKnobEnd};
#undef H_V_ALL

#define VK_SET(e)                                                                                            \
    {1, "V/K H", 0x2, 0, 100, "~@" e "@V/K H", 0}, {2, "V/K V", 0x2, 0, 100, "~@" e "@V/K V", 0},              \
        {3, "V/K All", 0x2, 0, 100, "~@" e "@V/K All", 0}, {4, "Video All", 0x2, 0, 100, "~@" e "@Video All", 0}, \
        {5, "Key All", 0x2, 0, 100, "~@" e "@Key All", 0}, {0x11, "Video H", 0x2, 0, 100, "~@" e "@Video H", 0}, \
        {0x12, "Video V", 0x2, 0, 100, "~@" e "@Video V", 0}, {0x13, "Key H", 0x2, 0, 100, "~@" e "@Key H", 0}, \
        {0x14, "Key V", 0x2, 0, 100, "~@" e "@Key V", 0}
#define ONE_SET(e, which)                                                                                    \
    {1, "H", 0x2, 0, 100, "~@" e "@" which " H", 0}, {2, "V", 0x2, 0, 100, "~@" e "@" which " V", 0},          \
        {3, "All", 0x2, 0, 100, "~@" e "@" which " All", 0}
const KnobDef nb_vqe_vidmod_defocusblur_defocus_vk[] = {VK_SET("Defocus"), kVqeKnobEnd};
const KnobDef nb_vqe_vidmod_defocusblur_defocus_v[] = {ONE_SET("Defocus", "Video"), kVqeKnobEnd};
const KnobDef nb_vqe_vidmod_defocusblur_defocus_k[] = {ONE_SET("Defocus", "Key"), kVqeKnobEnd};
const KnobDef nb_vqe_vidmod_defocusblur_blur_vk[] = {VK_SET("Blur"), kVqeKnobEnd};
const KnobDef nb_vqe_vidmod_defocusblur_blur_v[] = {ONE_SET("Blur", "Video"), kVqeKnobEnd};
const KnobDef nb_vqe_vidmod_defocusblur_blur_k[] = {ONE_SET("Blur", "Key"), kVqeKnobEnd};
#undef VK_SET
#undef ONE_SET

const KnobDef nb_vqe_vidmod_colmodify_sepia[] = {
    {1, "Mix Y", 0x2, 0, 100, "~@Sepia@Mix Y", 0},
    {2, "Mix C", 0x2, 0, 100, "~@Sepia@Mix C", 0},
    {3, "Mix All", 0x2, 0, 100, "~@Sepia@Mix All", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_vidmod_colmodify_sepiacolor[] = {
    {1, "Luminance", 0x2, 0, 100, "~@Sepia Color@Luminance", 0},
    {2, "Saturation", 0x2, 0, 100, "~@Sepia Color@Saturation", 0},
    {3, "Hue", 0x2, 359.99, 0, "~@Sepia Color@Hue", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_vidmod_colmodify_postersolar[] = {
    {1, "Poster", 0x2, 0, 100, "~@Poster/Solar@Poster", 0},
    {2, "Solar", 0x2, 0, 100, "~@Poster/Solar@Solar", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_vidmod_colmodify_contarst[] = {
    {1, "Y Clip", 0x2, 109.59, -7.31, "~@Contrast@Y Clip", 0},
    {2, "Y Gain", 0x2, -100, 100, "~@Contrast@Y Gain", 0},
    {3, "Y Offset", 0x2, -100, 100, "~@Contrast@Y Offset", 0},
    {4, "C Gain", 0x2, -100, 100, "~@Contrast@C Gain", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_vidmod_mosaic_mosaic[] = {
    {1, "Size", 0x2, 0, 100, "~@Mosaic@Size", 0},
    {2, "Aspect", 0x2, -100, 100, "~@Mosaic@Aspect", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_videomodify_mask_aspect[] = {{1, "Aspect", 0x2, -100, 100, "~@Aspect@Aspect", 0}, kVqeKnobEnd};
const KnobDef nb_vqe_videomodify_mask_rotation_angle[] = {{1, "Angle", 0x2, -8, 8, "~@Rotation@Angle@Angle", 0},
                                                          kVqeKnobEnd};
const KnobDef nb_vqe_videomodify_mask_rotation_speed[] = {
    {1, "Speed", 0x2, -100, 100, "~@Rotation@Speed@Speed", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_freeze_freeze_freeze_timestrobe[] = {
    {1, "Duration", 0x10, 1, 255, "~@Freeze@Time Strobe@Duration", 0},
    {2, "Live", 0x2, 0, 100, "~@Freeze@Time Strobe@Live", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_freeze_freeze_freeze_film[] = {{1, "Film", 0x2, 0, 100, "~@Freeze@Film@Film", 0}, kVqeKnobEnd};

// ---- button tables

const ButtonDef bt_vqe_vidmod_defocusblur[] = {
    vqe_bt(17, "Defocus", nullptr, BT_TOGGLE, {{"~@Defocus#*"}}, vqe_knob(nb_vqe_vidmod_defocusblur_defocus)),
    vqe_bt(18, "Clean\nDefocus", nullptr, BT_TOGGLE, {{"~@Clean Defocus#*", "~@Defocus#false"}}),
    vqe_bt(19, "Video/Key", "Defocus Mode", BT_SELECTOR,
           {{"VQE@Video Modify@Defocus/Blur@Defocus Mode#Video/Key", "~@Defocus#false"}}),
    vqe_bt(20, "Video", "Defocus Mode", BT_SELECTOR,
           {{"VQE@Video Modify@Defocus/Blur@Defocus Mode#Video", "~@Defocus#false"}}),
    vqe_bt(33, "Blur", nullptr, BT_TOGGLE, {{"~@Blur#*"}}, vqe_knob(nb_vqe_vidmod_defocusblur_blur)),
    vqe_bt(54, "Mask", nullptr, BT_JMP, {{"#41270000"}}),
    kVqeButtonEnd,
};

const ButtonDef bt_vqe_vidmod_defocusblur2[] = {
    vqe_bt(17, "Defocus", nullptr, BT_TOGGLE, {{"LOCAL@VQE@Video Modify@Defocus/Blur@Defocus#*"}}, -1),
    vqe_bt(18, "Clean\nDefocus", nullptr, BT_TOGGLE, {{"~@Clean Defocus#*", "~@Defocus#false"}}),
    vqe_bt(19, "Video/Key", "Defocus Mode", BT_SELECTOR,
           {{"VQE@Video Modify@Defocus/Blur@Defocus Mode#Video/Key", "~@Defocus#false"}}),
    vqe_bt(20, "Video", "Defocus Mode", BT_SELECTOR,
           {{"VQE@Video Modify@Defocus/Blur@Defocus Mode#Video", "~@Defocus#false"}}),
    vqe_bt(21, "Key", "Defocus Mode", BT_SELECTOR,
           {{"VQE@Video Modify@Defocus/Blur@Defocus Mode#Key", "~@Defocus#false"}}),
    vqe_bt(33, "Blur", nullptr, BT_TOGGLE, {{"LOCAL@VQE@Video Modify@Defocus/Blur@Blur#*"}}, -1),
    vqe_bt(35, "Video/Key", "Blur Mode", BT_SELECTOR,
           {{"VQE@Video Modify@Defocus/Blur@Blur Mode#Video/Key", "~@Blur#false"}}),
    vqe_bt(36, "Video", "Blur Mode", BT_SELECTOR, {{"VQE@Video Modify@Defocus/Blur@Blur Mode#Video", "~@Blur#false"}}),
    vqe_bt(37, "Key", "Blur Mode", BT_SELECTOR, {{"VQE@Video Modify@Defocus/Blur@Blur Mode#Key", "~@Blur#false"}}),
    vqe_bt(54, "Mask", nullptr, BT_JMP, {{"#41270000"}}),
    kVqeButtonEnd,
};

const ButtonDef bt_vqe_vidmod_multimove[] = {
    vqe_bt(17, "Multi\nMove", nullptr, BT_TOGGLE, {{"~@Multi Move#*"}}, 7),
    kVqeButtonEnd,
};

const ButtonDef bt_vqe_vidmod_colmodify[] = {
    vqe_bt(17, "Sepia", nullptr, BT_TOGGLE, {{"~@Sepia#*"}}, vqe_knob(nb_vqe_vidmod_colmodify_sepia)),
    vqe_bt(18, "Sepia\nColor", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Sepia#false"}},
           vqe_knob(nb_vqe_vidmod_colmodify_sepiacolor)),
    vqe_bt(19, "Mono", nullptr, BT_TOGGLE, {{"~@Mono#*"}}),
    vqe_bt(20, "Poster\n/Solar", nullptr, BT_TOGGLE, {{"~@Poster/Solar#*"}},
           vqe_knob(nb_vqe_vidmod_colmodify_postersolar)),
    vqe_bt(33, "Nega Y", nullptr, BT_TOGGLE, {{"~@Nega Y#*"}}),
    vqe_bt(34, "Nega C", nullptr, BT_TOGGLE, {{"~@Nega C#*"}}),
    vqe_bt(35, "Contrast", nullptr, BT_TOGGLE, {{"~@Contrast#*"}}, vqe_knob(nb_vqe_vidmod_colmodify_contarst)),
    vqe_bt(54, "Mask", nullptr, BT_JMP, {{"#41270000"}}),
    kVqeButtonEnd,
};

const ButtonDef bt_vqe_vidmod_mosaic[] = {
    vqe_bt(17, "Mosaic", nullptr, BT_TOGGLE, {{"~@Mosaic#*"}}, vqe_knob(nb_vqe_vidmod_mosaic_mosaic)),
    vqe_bt(54, "Mask", nullptr, BT_JMP, {{"#41270000"}}),
    kVqeButtonEnd,
};

const ButtonDef bt_vqe_videomodify_mask[] = {
    vqe_bt(33, "Effect Gp1", "Mask", BT_TOGGLE, {{"~@Mask@Effect Gp1#*"}}),
    vqe_bt(34, "Effect Gp2", "Mask", BT_TOGGLE, {{"~@Mask@Effect Gp2#*"}}),
    vqe_bt(49, "Position/\nSize", nullptr, BT_KNOB_ASSIGN, {{nullptr}}, 75),
    vqe_bt(50, "Aspect", nullptr, BT_KNOB_ASSIGN, {{nullptr}}, vqe_knob(nb_vqe_videomodify_mask_aspect)),
    vqe_bt(51, "Angle", "Rotation", BT_SELECTOR, {{"~@Rotation#false"}},
           vqe_knob(nb_vqe_videomodify_mask_rotation_angle)),
    vqe_bt(52, "Speed", "Rotation", BT_TOGGLE, {{"~@Rotation#*"}}, vqe_knob(nb_vqe_videomodify_mask_rotation_speed)),
    vqe_bt(53, "Invert", nullptr, BT_TOGGLE, {{"~@Invert#*"}}),
    kVqeButtonEnd,
};

namespace {
constexpr ListDef kListEnd = {};
}
const ListDef ls_vqe_videomodify_mask[] = {
    {.id = 1, .columns = 2, .rows = 2, .x = 100, .y = 272, .caption = {"Mask", "Effect List"}, .width = {100, 500},
     .single = 1, .report_only = 1, .scroll_top = 272, .scroll_bottom = 337},
    kListEnd,
};

const ButtonDef bt_vqe_freeze_freeze[] = {
    vqe_bt(17, "Hard\nFreeze", "Freeze", BT_TOGGLE, {{"~@Freeze@Hard Freeze#*"}}),
    vqe_bt(18, "Time\nStrobe", "Freeze", BT_TOGGLE, {{"~@Freeze@Time Strobe#*"}},
           vqe_knob(nb_vqe_freeze_freeze_freeze_timestrobe)),
    vqe_bt(19, "Film", "Freeze", BT_TOGGLE, {{"~@Freeze@Film#*"}}, vqe_knob(nb_vqe_freeze_freeze_freeze_film)),
    vqe_bt(33, "Frame", "Freeze Timing", BT_SELECTOR,
           {{"~@Freeze Timing#Frame", "~@Freeze@Hard Freeze#", "~@Freeze@Time Strobe#", "~@Freeze@Film#"}}, 0,
           bt_tly_freeze),
    vqe_bt(34, "Field1", "Freeze Timing", BT_SELECTOR,
           {{"~@Freeze Timing#Field1", "~@Freeze@Hard Freeze#", "~@Freeze@Time Strobe#", "~@Freeze@Film#"}}, 0,
           bt_tly_freeze),
    kVqeButtonEnd,
};

// ---- state

int defocusblur_defocusmode = 0, defocusblur_blurmode = 0, defocusblur_knobassign = 0;

void vqe_vidmod_reset() { defocusblur_defocusmode = defocusblur_blurmode = defocusblur_knobassign = 0; }

// ---- page objects

namespace {

// Models 0 and 3 have no mask: the jump to the Mask page greys.
int grey_mask_jump(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    if (m == 0 || m == 3)
        vqe_grey({54});
    return 0;
}

// ---- Mask (4127)

constexpr const char *kMaskPattern = "VQE@Video Modify@Mask@Position/Size@Pattern";

int mask_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kMaskPattern);
        return 1;
    }
    LS_SetData(1, 0, 0, "Effect Gp1");
    LS_SetData(1, 1, 0, "Posterization, Solarization, Nega, Sepia, Mono, Contrast, Mosaic, Sketch, Metal");
    LS_SetData(1, 0, 1, "Effect Gp2");
    LS_SetData(1, 1, 1, "Defocus, Blur, Glow");
    // Greying and the pattern subscription wait for a reference channel;
    // its arrival opens the page again.
    int m = vqe_ref_model();
    if (m < 0)
        return 0;
    if (m == 0 || m == 3) {
        vqe_grey({33, 34});
        vqe_grey_range(49, 53);
        LS_SetHStatus(1, 0, 1);
        LS_SetHStatus(1, 1, 1);
    }
    Net_SendCommandFormat("add %s", kMaskPattern);
    return 0;
}

int mask_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx || std::strcmp(MsgText(ax), kMaskPattern))
            break;
        const char *value = MsgText(bx);
        char *end = nullptr;
        long v = std::strtol(value, &end, 10);
        if (end == value || *end || v < -1000000 || v > 1000000) {
            Log_Output(3, LOGMOD_EFFECT_TALLIES, "Mask: pattern [%.40s] ignored", value);
            break;
        }
        OldPatternNo = static_cast<int>(v);
        NB_SetVar(5, static_cast<double>(v));
        break;
    }
    case LMSG_KNOBVAR: {
        if (ax != 5)
            break;
        int v = static_cast<int>(bx);
        int c = vqe_mask_pattern_fix(v);
        if (c != v)
            NB_SetVar(5, c);
        Net_SendCommandFormat("put %s#%d", kMaskPattern, c);
        break;
    }
    case LMSG_VQEREFCHANGE: GL_CreatePage = PAGE_VQE_MASK; break;
    default: break;
    }
    return 0;
}

// ---- Defocus/Blur with separate video and key settings (4121.200)

constexpr const char *kDbPath = "VQE@Video Modify@Defocus/Blur";

void show_knobs(int effect)
{
    static const KnobDef *const defocus[3] = {nb_vqe_vidmod_defocusblur_defocus_vk, nb_vqe_vidmod_defocusblur_defocus_v,
                                              nb_vqe_vidmod_defocusblur_defocus_k};
    static const KnobDef *const blur[3] = {nb_vqe_vidmod_defocusblur_blur_vk, nb_vqe_vidmod_defocusblur_blur_v,
                                           nb_vqe_vidmod_defocusblur_blur_k};
    int mode = effect == 1 ? defocusblur_defocusmode : defocusblur_blurmode;
    if (mode < 0 || mode > 2)
        mode = 0;
    NB_Create(effect == 1 ? defocus[mode] : blur[mode], 0);
    defocusblur_knobassign = effect;
}

int mode_of(const char *text)
{
    if (!std::strcmp(text, "Video/Key"))
        return 0;
    if (!std::strcmp(text, "Video"))
        return 1;
    if (!std::strcmp(text, "Key"))
        return 2;
    return -1;
}

int db2_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@Defocus Mode", kDbPath);
        Net_SendCommandFormat("remove %s@Blur Mode", kDbPath);
        return 1;
    }
    Net_SendCommandFormat("add %s@Defocus Mode", kDbPath);
    Net_SendCommandFormat("add %s@Blur Mode", kDbPath);
    defocusblur_knobassign = 0;
    return 0;
}

// Local Defocus (effect 1, button 17) or Blur (effect 2, button 33).
void db2_press(int effect)
{
    const int id = effect == 1 ? 17 : 33;
    const char *name = effect == 1 ? "Defocus" : "Blur";
    if (!BT_GetOnOff(id)) {
        Net_SendCommandFormat("put %s@%s#true", kDbPath, name);
        show_knobs(effect);
    } else if (defocusblur_knobassign == effect) {
        NB_CreateBlank();
        defocusblur_knobassign = 0;
        Net_SendCommandFormat("put %s@%s#false", kDbPath, name);
    } else {
        show_knobs(effect);
    }
}

int db2_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        size_t n = std::strlen(kDbPath);
        if (std::strncmp(path, kDbPath, n) || path[n] != '@')
            break;
        const char *item = path + n + 1;
        char line[1200];
        if (!std::strcmp(item, "Defocus") || !std::strcmp(item, "Blur")) {
            std::snprintf(line, sizeof line, "LOCAL@%s#%s", path, value);
            SendDummyTally(line);
        } else if (!std::strcmp(item, "Defocus Mode") || !std::strcmp(item, "Blur Mode")) {
            int effect = item[0] == 'D' ? 1 : 2;
            int mode = mode_of(value);
            if (mode < 0)
                break;
            (effect == 1 ? defocusblur_defocusmode : defocusblur_blurmode) = mode;
            if (defocusblur_knobassign == effect)
                show_knobs(effect);
        }
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@VQE@Video Modify@Defocus/Blur@Defocus"))
            db2_press(1);
        else if (!std::strcmp(path, "LOCAL@VQE@Video Modify@Defocus/Blur@Blur"))
            db2_press(2);
        break;
    }
    case LMSG_VQEREFCHANGE: GL_CreatePage = PAGE_VQE_DEFOCUS_BLUR; break;
    default: break;
    }
    return 0;
}

// ---- Freeze (4131)

int freeze_create(int on)
{
    if (!on)
        return 1;
    int r = vqe_ref_processor();
    if (r < 0 || SYS_MyVqeMax == 0)
        return 0;
    int code = SYS_RefVqeActiveLine[r];
    if (code == 3 || code == 6)
        vqe_grey({19});
    if (is1080P_3G_VQE())
        vqe_grey({19, 33, 34});
    return 0;
}

} // namespace

const PageProcDef pc_vqe_vidmod_defocusblur = {vqe_reopen_proc<PAGE_VQE_DEFOCUS_BLUR>, grey_mask_jump};
const PageProcDef pc_vqe_vidmod_defocusblur2 = {db2_proc, db2_create};
const PageProcDef pc_vqe_vidmod_colmodify = {vqe_reopen_proc<PAGE_VQE_COLOR_MODIFY>, grey_mask_jump};
const PageProcDef pc_vqe_vidmod_mosaic = {vqe_reopen_proc<PAGE_VQE_MOSAIC>, grey_mask_jump};
const PageProcDef pc_vqe_videomodify_mask = {mask_proc, mask_create};
const PageProcDef pc_vqe_freeze_freeze = {vqe_reopen_proc<PAGE_VQE_FREEZE>, freeze_create};
