// Status tables of the Global Effect pages and of the Global Effect Status
// variants. The pages show the channel-output boxes of their side in a row
// above the button grid; the status variants show the combiner diagrams of
// their kind on the left and the channel-output boxes beside them, as the
// Global Effect Status page does.
#include "qx2/pages/glbeff/glbeff_pages.h"
#include "qx2/pages/glbeff/st_glbeff_local.h"

#define GLB_ST_END {-1, 0, 0, 0, 0, nullptr, {}, 0}
// Box n (0-3) of the row above the button grid.
#define GLB_ROW_BOX(N, DRAW, ...) {1, 100 + 100 * (N), 75, 199 + 100 * (N), 164, DRAW, {__VA_ARGS__}, 0}

const StatusDef st_globaleffect_ch14[] = {
    GLB_ROW_BOX(0, st_drw_globaleffect_ch1out, GLBEFF_CHOUT1("Combiner1")),
    GLB_ROW_BOX(1, st_drw_globaleffect_ch2out, GLBEFF_CHOUT1("Combiner1")),
    GLB_ROW_BOX(2, st_drw_globaleffect_ch3out, GLBEFF_CHOUT1("Combiner2")),
    GLB_ROW_BOX(3, st_drw_globaleffect_ch4out, GLBEFF_CHOUT1("Combiner2")),
    GLB_ST_END,
};
const StatusDef st_globaleffect_ch58[] = {
    GLB_ROW_BOX(0, st_drw_globaleffect_ch5out, GLBEFF_CHOUT5("Combiner1")),
    GLB_ROW_BOX(1, st_drw_globaleffect_ch6out, GLBEFF_CHOUT5("Combiner1")),
    GLB_ROW_BOX(2, st_drw_globaleffect_ch7out, GLBEFF_CHOUT5("Combiner2")),
    GLB_ROW_BOX(3, st_drw_globaleffect_ch8out, GLBEFF_CHOUT5("Combiner2")),
    GLB_ST_END,
};
const StatusDef st_globaleffect_ch12[] = {
    GLB_ROW_BOX(0, st_drw_globaleffect_ch1out_e, GLBEFF_CHOUT_E),
    GLB_ROW_BOX(1, st_drw_globaleffect_ch2out_e, GLBEFF_CHOUT_E),
    GLB_ST_END,
};
const StatusDef st_globaleffect_ch14_dp[] = {
    GLB_ROW_BOX(0, st_drw_globaleffect_ch1out_dp, GLBEFF_CHOUT_DP("Ch1-Ch2")),
    GLB_ROW_BOX(1, st_drw_globaleffect_ch2out_dp, GLBEFF_CHOUT_DP("Ch1-Ch2")),
    GLB_ROW_BOX(2, st_drw_globaleffect_ch3out_dp, GLBEFF_CHOUT_DP("Ch3-Ch4")),
    GLB_ROW_BOX(3, st_drw_globaleffect_ch4out_dp, GLBEFF_CHOUT_DP("Ch3-Ch4")),
    GLB_ST_END,
};
const StatusDef st_globaleffect_ch58_dp[] = {
    GLB_ROW_BOX(0, st_drw_globaleffect_ch5out_dp, GLBEFF_CHOUT_DP("Ch5-Ch6")),
    GLB_ROW_BOX(1, st_drw_globaleffect_ch6out_dp, GLBEFF_CHOUT_DP("Ch5-Ch6")),
    GLB_ROW_BOX(2, st_drw_globaleffect_ch7out_dp, GLBEFF_CHOUT_DP("Ch7-Ch8")),
    GLB_ROW_BOX(3, st_drw_globaleffect_ch8out_dp, GLBEFF_CHOUT_DP("Ch7-Ch8")),
    GLB_ST_END,
};
const StatusDef st_globaleffect_ch56_dp[] = {
    GLB_ROW_BOX(0, st_drw_globaleffect_ch5out_dp, GLBEFF_CHOUT_DP("Ch5-Ch6")),
    GLB_ROW_BOX(1, st_drw_globaleffect_ch6out_dp, GLBEFF_CHOUT_DP("Ch5-Ch6")),
    GLB_ST_END,
};
const StatusDef st_globaleffect_status_ch12_3d[] = {
    GLB_ROW_BOX(0, st_drw_globaleffect_ch1out, GLBEFF_CHOUT1("Combiner1")),
    GLB_ROW_BOX(1, st_drw_globaleffect_ch2out, GLBEFF_CHOUT1("Combiner1")),
    GLB_ST_END,
};
const StatusDef st_globaleffect_status_ch56_3d[] = {
    GLB_ROW_BOX(0, st_drw_globaleffect_ch5out, GLBEFF_CHOUT5("Combiner1")),
    GLB_ROW_BOX(1, st_drw_globaleffect_ch6out, GLBEFF_CHOUT5("Combiner1")),
    GLB_ST_END,
};

// ---- the Global Effect Status variants
// One processor of two channels (the first processor of model 5).
const StatusDef st_globaleffect_status_e[] = {
    {1, 100, 75, 499, 254, st_drw_globaleffect_combiner1_e, {GLBEFF_COMBINER2("1", "1", "2")}, 0},
    {1, 500, 75, 599, 164, st_drw_globaleffect_ch1out_e, {GLBEFF_CHOUT_E}, 0},
    {1, 600, 75, 699, 164, st_drw_globaleffect_ch2out_e, {GLBEFF_CHOUT_E}, 0},
    GLB_ST_END,
};
// Dual-processor dual-link operation: both sides in pairs.
const StatusDef st_globaleffect_status_dp[] = {
    {1, 100, 75, 499, 254, st_drw_globaleffect_combiner1_dp, {GLBEFF_COMBINER_DP("1")}, 0},
    {1, 100, 255, 499, 434, st_drw_globaleffect_combiner2_dp, {GLBEFF_COMBINER_DP("2")}, 0},
    {1, 500, 75, 599, 164, st_drw_globaleffect_ch1out_dp, {GLBEFF_CHOUT_DP("Ch1-Ch2")}, 0},
    {1, 600, 75, 699, 164, st_drw_globaleffect_ch2out_dp, {GLBEFF_CHOUT_DP("Ch1-Ch2")}, 0},
    {1, 500, 165, 599, 254, st_drw_globaleffect_ch3out_dp, {GLBEFF_CHOUT_DP("Ch3-Ch4")}, 0},
    {1, 600, 165, 699, 254, st_drw_globaleffect_ch4out_dp, {GLBEFF_CHOUT_DP("Ch3-Ch4")}, 0},
    {1, 500, 255, 599, 344, st_drw_globaleffect_ch5out_dp, {GLBEFF_CHOUT_DP("Ch5-Ch6")}, 0},
    {1, 600, 255, 699, 344, st_drw_globaleffect_ch6out_dp, {GLBEFF_CHOUT_DP("Ch5-Ch6")}, 0},
    {1, 500, 345, 599, 434, st_drw_globaleffect_ch7out_dp, {GLBEFF_CHOUT_DP("Ch7-Ch8")}, 0},
    {1, 600, 345, 699, 434, st_drw_globaleffect_ch8out_dp, {GLBEFF_CHOUT_DP("Ch7-Ch8")}, 0},
    GLB_ST_END,
};
// The first side in pairs only.
const StatusDef st_globaleffect_status_dp2[] = {
    {1, 100, 75, 499, 254, st_drw_globaleffect_combiner1_dp, {GLBEFF_COMBINER_DP("1")}, 0},
    {1, 500, 75, 599, 164, st_drw_globaleffect_ch1out_dp, {GLBEFF_CHOUT_DP("Ch1-Ch2")}, 0},
    {1, 600, 75, 699, 164, st_drw_globaleffect_ch2out_dp, {GLBEFF_CHOUT_DP("Ch1-Ch2")}, 0},
    {1, 500, 165, 599, 254, st_drw_globaleffect_ch3out_dp, {GLBEFF_CHOUT_DP("Ch3-Ch4")}, 0},
    {1, 600, 165, 699, 254, st_drw_globaleffect_ch4out_dp, {GLBEFF_CHOUT_DP("Ch3-Ch4")}, 0},
    GLB_ST_END,
};
// 3D operation: the first two channels of each side.
const StatusDef st_globaleffect_status_3d[] = {
    {1, 100, 75, 499, 254, st_drw_globaleffect_combiner1_3D, {GLBEFF_COMBINER2("1", "1", "2")}, 0},
    {1, 100, 255, 499, 434, st_drw_globaleffect_combiner2_3D, {GLBEFF_COMBINER2("2", "1", "2")}, 0},
    {1, 500, 75, 599, 164, st_drw_globaleffect_ch1out, {GLBEFF_CHOUT1("Combiner1")}, 0},
    {1, 600, 75, 699, 164, st_drw_globaleffect_ch2out, {GLBEFF_CHOUT1("Combiner1")}, 0},
    {1, 500, 255, 599, 344, st_drw_globaleffect_ch5out, {GLBEFF_CHOUT5("Combiner1")}, 0},
    {1, 600, 255, 699, 344, st_drw_globaleffect_ch6out, {GLBEFF_CHOUT5("Combiner1")}, 0},
    GLB_ST_END,
};
