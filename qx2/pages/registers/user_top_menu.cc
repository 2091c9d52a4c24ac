// The page table: the Home page in minimal form (the base frame and one
// lamp button for the memory-card auto scan setting of the operation setup
// data), the Frame Memory status and recall pages, the Background Color
// Checker page, the switcher pages of Engineering Setup and the engineering
// service page of the runtime.
// Engineering Setup rows stand in ascending groups with the variants of a
// page next to each other: the setup menu is built from them in this order.
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/colorchecker/colorchecker.h"
#include "qx2/pages/diag/debug_page.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/outsub/swr_outsub.h"
#include "qx2/pages/engsetup/swr/output/swr_output.h"
#include "qx2/pages/engsetup/swr/transition/swr_transition.h"
#include "qx2/runtime/page.h"

namespace {

const ButtonDef bt_home[] = {
    {1, "USB\nScan", nullptr, 1, 175, 105, 259, 170, nullptr, nullptr, nullptr,
     {"Info@Operation Setup Data@Usb Auto Scan"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

} // namespace

PageTable PageTableRows[] = {
    {0x00110000, {"Home", "Top Menu List"}, {{OBJ_BA, &base_main, 0}, {OBJ_BT, bt_home, 0}}, 0},
    PageRow_Fmem2Status,
    PageRow_Fmem2StillRecall,
    PageRow_Fmem2ClipRecall,
    PageRow_ColorChecker,
    // Engineering Setup, Switcher (7331-7335)
    PageRow_SwrConfig,
    PageRow_SwrKpvwConfig,
    PageRow_SwrPgmConfig,
    PageRow_SwrInput1,
    PageRow_SwrInput2,
    PageRow_SwrInput3,
    PageRow_SwrInputFcAdjust,
    PageRow_SwrOutput1,
    PageRow_SwrOutput2,
    PageRow_SwrOutput3,
    PageRow_SwrOutputAssign1,
    PageRow_SwrOutputAssign2,
    PageRow_SwrOutputAssign3,
    PageRow_SwrVideoClip,
    PageRow_SwrVBlank,
    PageRow_SwrSafeTitle,
    PageRow_SwrTransition,
    PageRow_SwrPresetColorMix,
    PageRow_SwrTransitionCurve,
    PageRow_SwrKeyWipe,
    PageRow_SwrShowKey,
    PageRow_SwrKeyAutoDrop,
    PageRow_Debug,
    {0xFFFFFFFF, {}, {}, 0},
};
