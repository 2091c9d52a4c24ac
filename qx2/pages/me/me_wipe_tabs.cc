// The tab rows of the banks' Wipe menu.
#include "qx2/pages/me/me_wipe_tabs.h"

#include "qx2/objects/hfvf.h"

// Defines the two tab tables, each closed by a zero entry, and registers them by name during
// static initialisation.
const TabDef hf_me_wipe[] = {
    {1, "Main\nPattern", 0x11510000, {}}, {2, "Pattern Mix", 0x11520000, {}},
    {3, "Sub\nPattern", 0x11530000, {}},  {4, "Edge\n/Direction", 0x11540000, {}},
    {5, "Main Modify", 0x11550000, {}},   {6, "Sub Modify", 0x11560000, {}},
    {7, "Wipe\nSnapshot", 0x11570000, {}}, {0, nullptr, 0, {}},
};

// Tabs keep the main table's numbers, with gaps, because page rows pick a tab by number: the SUB
// Modify page passes 5.
const TabDef hf_me_wipe_sub[] = {
    {1, "Pattern", 0x11510000, {}}, {4, "Edge\n/Direction", 0x11540000, {}},
    {5, "Modify", 0x11550000, {}},  {7, "Wipe\nSnapshot", 0x11570000, {}},
    {0, nullptr, 0, {}},
};

namespace {

[[maybe_unused]] const int kMainRegistered = HF_RegisterTable("hf_me_wipe", hf_me_wipe);
[[maybe_unused]] const int kSubRegistered = HF_RegisterTable("hf_me_wipe_sub", hf_me_wipe_sub);

} // namespace
