// The column menus of the effects-processor and Global Effect pages, the
// reference processor, greying and hiding helpers, the knob release, the
// pattern-number knob correction and the start-up registration of the
// pages' named knob tables.
#include "qx2/pages/vqe/vqe_pages.h"

#include "qx2/objects/hfvf.h"
#include "qx2/pages/vqe/vqe_edge_io.h"
#include "qx2/pages/vqe/vqe_light_vidmod.h"
#include "qx2/pages/vqe/vqe_nonlinear.h"

#include "qx2/runtime/settings.h"

ColumnDef vf_vqe[] = {
    {1, "Edge", 0x41110000, "Info@Active Indicator@VQE@Edge#true"},
    {2, "Video Modify", 0x41210000, "Info@Active Indicator@VQE@Video Modify#true"},
    {3, "Freeze", 0x41310000, "Info@Active Indicator@VQE@Freeze#true"},
    {4, "Non-Linear\n/Corner Pin", 0x41410000, "Info@Active Indicator@VQE@Non-Linear#true"},
    {5, "Light/Trail", 0x41510000, "Info@Active Indicator@VQE@Light/Trail#true"},
    {6, "Input/Output", 0x41610000, "Info@Active Indicator@VQE@Input/Output#true"},
    {7, "Enhanced\nVideo Modify", 0x41710000, "Info@Active Indicator@VQE@Enhanced Video Modify#true"},
    {-1, nullptr, 0, nullptr},
};

ColumnDef vf_globaleffect[] = {
    {1, "Ch1 - Ch4", 0x42110000, nullptr},
    {2, "Ch5 - Ch8", 0x42210000, nullptr},
    {-1, nullptr, 0, nullptr},
};

int vqe_ref_processor()
{
    if (SYS_VQEReference & 0x0F)
        return 0;
    if (SYS_VQEReference & 0xF0)
        return 1;
    return -1;
}

int vqe_model_of(int index)
{
    if (index < 0 || index > 1)
        return -1;
    return GL_VqeModel[index];
}

int vqe_ref_model() { return vqe_model_of(vqe_ref_processor()); }

void vqe_grey(std::initializer_list<int> ids)
{
    for (int id : ids)
        BT_SetDisable(id, 1);
}

void vqe_grey_range(int from, int to)
{
    for (int id = from; id <= to; id++)
        BT_SetDisable(id, 1);
}

void vqe_hide(std::initializer_list<int> ids)
{
    for (int id : ids)
        BT_SetCutoff(id, 1);
}

void vqe_hide_range(int from, int to)
{
    for (int id = from; id <= to; id++)
        BT_SetCutoff(id, 1);
}

int vqe_knob_release()
{
    if (BT_GetKnobAssign() == -1)
        return 0;
    NB_CreateBlank();
    BT_SetKnobAssign(-1);
    return 1;
}

int VqePages_RegisterBars()
{
    VF_RegisterTable("vf_vqe", vf_vqe);
    HF_RegisterTable("hf_vqe_edge", hf_vqe_edge);
    HF_RegisterTable("hf_vqe_videomodify", hf_vqe_videomodify);
    HF_RegisterTable("hf_vqe_nonlinear", hf_vqe_nonlinear);
    HF_RegisterTable("hf_vqe_lighttrail", hf_vqe_lighttrail);
    HF_RegisterTable("hf_vqe_enhancedvideomodify", hf_vqe_enhancedvideomodify);
    return 0;
}

namespace {
// The tab and column rules know the bars by name from program start on.
[[maybe_unused]] const int kBarsRegistered = VqePages_RegisterBars();
} // namespace

int VqePages_Init()
{
    int r = 0;
    for (const NamedKnobTable *list : {vqe_edge_io_knob_tables, vqe_nonlinear_knob_tables,
                                       vqe_light_vidmod_knob_tables, glbeff_pages_knob_tables})
        if (NB_RegisterTables(list) != 0)
            r = -1;
    return r;
}

int OldPatternNo = -1;

int vqe_wipecrop_pattern_fix(int v)
{
    // Pattern numbers 25 to 303 do not exist: the knob jumps between 24 and
    // 304.
    if (v >= 25 && v <= 303) {
        if (OldPatternNo <= 24)
            return 304;
        if (OldPatternNo == 304)
            return 24;
    }
    return v;
}

int vqe_mask_pattern_fix(int v)
{
    // The mask patterns are 21, 24 and 304 upward.
    if (v <= 20)
        return 21;
    if (v == 22 || v == 23) {
        if (OldPatternNo <= 21)
            return 24;
        if (OldPatternNo >= 24)
            return 21;
        return v;
    }
    return vqe_wipecrop_pattern_fix(v);
}

void vqe_pattern_reset() { OldPatternNo = -1; }
