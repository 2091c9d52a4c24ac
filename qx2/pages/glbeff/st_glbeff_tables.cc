// The status table of the Global Effect status page (4200.0): the two
// combiner boxes on the left and the eight channel-output boxes in two
// columns beside them, channels 1-4 beside the first combiner and 5-8
// beside the second.
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/pages/glbeff/st_glbeff_local.h"

const StatusDef st_globaleffect_status[] = {
    {1, 100, 75, 499, 254, st_drw_globaleffect_combiner1, {GLBEFF_COMBINER4("1")}, 0},
    {1, 100, 255, 499, 434, st_drw_globaleffect_combiner2, {GLBEFF_COMBINER4("2")}, 0},
    {1, 500, 75, 599, 164, st_drw_globaleffect_ch1out, {GLBEFF_CHOUT1("Combiner1")}, 0},
    {1, 600, 75, 699, 164, st_drw_globaleffect_ch2out, {GLBEFF_CHOUT1("Combiner1")}, 0},
    {1, 500, 165, 599, 254, st_drw_globaleffect_ch3out, {GLBEFF_CHOUT1("Combiner2")}, 0},
    {1, 600, 165, 699, 254, st_drw_globaleffect_ch4out, {GLBEFF_CHOUT1("Combiner2")}, 0},
    {1, 500, 255, 599, 344, st_drw_globaleffect_ch5out, {GLBEFF_CHOUT5("Combiner1")}, 0},
    {1, 600, 255, 699, 344, st_drw_globaleffect_ch6out, {GLBEFF_CHOUT5("Combiner1")}, 0},
    {1, 500, 345, 599, 434, st_drw_globaleffect_ch7out, {GLBEFF_CHOUT5("Combiner2")}, 0},
    {1, 600, 345, 699, 434, st_drw_globaleffect_ch8out, {GLBEFF_CHOUT5("Combiner2")}, 0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};
