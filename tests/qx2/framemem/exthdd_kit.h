// What the tests of the external disk's pages share: the panel's switchers
// with their model and region choices, and queries of the lines sent, the
// buttons and the pane shown.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/framemem/pc_fm2_exthdd.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace exthdd_kit {

using Lines = std::vector<std::string>;

class ExtHddTest : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        exthdd::reset();
        SYS_RefSwrType = 0;
    }
    void TearDown() override
    {
        BkgdHDDTransfer_Set(0x25620000, 0);
        exthdd::reset();
        PageTest::TearDown();
    }
    // The panel's switchers SWR1 and (with two) `name1` of model `type`;
    // the region states of both (2 the reference).
    static void switchers(int count, int type, int state0 = 2, int state1 = 1, const char *name1 = "SWR2")
    {
        for (int i = 0; i < count; i++) {
            DevRecord &d = DEV_Swr[i];
            std::snprintf(d.name, sizeof d.name, "%s", i ? name1 : "SWR1");
            d.model = type;
            DEV_MySwr[i] = &d;
        }
        SYS_SwrMax = SYS_MySwrMax = count;
        SYS_RefSwrType = type;
        PaneRegion_InitID(32);
        RegionBtn[32].buttons[0].state = state0;
        if (count > 1)
            RegionBtn[32].buttons[1].state = state1;
    }
    static bool has(const Lines &lines, const std::string &l)
    {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }
    static bool disabled(int id) { return BT_Find(id)->disable[7] != 0; }
    static const PaneNode *pane() { return Pane_Find(Pane_GetActiveID()); }
};

} // namespace exthdd_kit
