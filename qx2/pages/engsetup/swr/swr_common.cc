// The folder column and tab bar of the switcher setup pages, the empty
// tables, the page-lock and operating-mode tests, the link-B output rule
// and the reset of every switcher setup page.
#include "qx2/pages/engsetup/swr/swr_common.h"

#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/outsub/swr_outsub.h"
#include "qx2/pages/engsetup/swr/output/swr_output.h"
#include "qx2/pages/engsetup/swr/transition/swr_transition.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"

namespace {

// The start-up pages of the folder column; the column object writes the
// last page shown of the lit entry back into its row.
constexpr uint32_t kEngsetupPages[6] = {PAGE_SETUP_SYSTEM, PAGE_SETUP_PANEL, PAGE_SWR_CONFIG,
                                        PAGE_SETUP_VQE, PAGE_SETUP_DCU, PAGE_SETUP_ROUTER_TALLY};

} // namespace

ColumnDef vf_engsetup[] = {
    {1, "System", kEngsetupPages[0], nullptr},
    {2, "Panel", kEngsetupPages[1], nullptr},
    {3, "Switcher", kEngsetupPages[2], nullptr},
    {4, "VQE", kEngsetupPages[3], nullptr},
    {5, "DCU", kEngsetupPages[4], nullptr},
    {6, "Router\n /Tally", kEngsetupPages[5], nullptr},
    {-1, nullptr, 0, nullptr},
};

const TabDef hf_engsetup_switcher[] = {
    {1, "Config", 0x73310000, {}},
    {2, "Input", 0x73320000, {}},
    {3, "Output", 0x73330000, {}},
    {4, "Transition", 0x73340000, {}},
    {5, "Key/Wipe/\nFM/CCR", 0x73350000, {}},
    {6, "Link", 0x73360000, {}},
    {7, "Device\nInterface", 0x73370000, {}},
    {-1, nullptr, 0, {}},
};

const ButtonDef bt_non[] = {
    {},
};

const ListDef ls_non[] = {
    {},
};

int SwrSetup_IsLocked()
{
    if (!SetupLockRecord_On() || SetupLock_id < 0 || SetupLock_id >= SetupMenu_Max)
        return 0;
    return SetupMenu[SetupLock_id].locked ? 1 : 0;
}

int SwrSetup_DualLink() { return SYS_RefSwrActiveLine == 6 && isSingleProc_DualLink() ? 1 : 0; }

int SwrSetup_3D() { return SYS_3DMode == 1 ? 1 : 0; }

int SwrSetup_ModelIn(int mask)
{
    const int type = SYS_TargetSwrType;
    if (type <= 0 || (type & (type - 1)) != 0)
        return 0;
    return (type & mask) != 0 ? 1 : 0;
}

namespace swrout {

int SwitcherOutputNowline = 0;
int LinkB_Mask = 1;

int isLinkB_OutputRow(int row)
{
    if (row < 0 || row > 47)
        return 0;
    if (SwrSetup_3D() && SYS_ConnectorPair == 1)
        return row % 2 == 1 ? 1 : 0;
    return row >= 24 ? 1 : 0;
}

} // namespace swrout

void SwrPages_Reset()
{
    SwrConfig_Reset();
    SwrInput_Reset();
    SwrOutput_Reset();
    SwrTransition_Reset();
    SwrOutsub_Reset();
    swrout::SwitcherOutputNowline = 0;
    swrout::LinkB_Mask = 1;
    for (int i = 0; i < 6; i++)
        vf_engsetup[i].page = kEngsetupPages[i];
}
