// What the Effect page tests share: the page fixture of the register page
// tests with the Effect menu's state, the register cache and the region
// panes reset around each test, the region-pane choices set as the
// operator would leave them, and the list values as the daemon sends them.
#pragma once

#include "qx2/pages/effect/effect_family.h"
#include "qx2/pages/effect/effect_model.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/master_kit.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace effect_kit {

// "n,name,status1,status2," and the 39 slot numbers (0 written as empty).
inline std::string master_value(int n, const std::string &name, const std::string &s1, const std::string &s2,
                                const std::map<int, int> &slots = {})
{
    std::string v = std::to_string(n) + "," + name + "," + s1 + "," + s2;
    for (int i = 0; i < effreg::MASTERTL_SLOTS; i++) {
        auto it = slots.find(i);
        v += ",";
        if (it != slots.end())
            v += std::to_string(it->second);
    }
    return v;
}

// One effect register text: number, empty flag, name, lock, dissolve,
// duration.
inline std::string effect_value(int n, bool empty, const std::string &name, bool locked = false,
                                bool dissolve = false, int duration = 30)
{
    return std::to_string(n) + "," + (empty ? "E" : "") + "," + name + "," + (locked ? "L" : "") + "," +
           (dissolve ? "D" : "") + "," + std::to_string(duration);
}

// Sets the state of the button `id` of region group `group` (0 off, 1
// chosen, 2 the reference); the other buttons keep theirs.
inline void choose(int group, int id, int state)
{
    PaneChoice *b = RegionBtn[group].buttons;
    for (int i = 0; b && b[i].id >= 0 && i < 96; i++)
        if (b[i].id == id)
            b[i].state = state;
}
// Every button of the group off.
inline void choose_none(int group)
{
    PaneChoice *b = RegionBtn[group].buttons;
    for (int i = 0; b && b[i].id >= 0 && i < 96; i++)
        b[i].state = 0;
}

class EffectFixture : public master_kit::PageFixture {
protected:
    void SetUp() override
    {
        master_kit::PageFixture::SetUp();
        RegionTables_Reset();
        effreg::EffectModel_Reset();
        effreg::EffBank_Reset();
    }
    void TearDown() override
    {
        master_kit::PageFixture::TearDown();
        effreg::EffectModel_Reset();
        effreg::EffBank_Reset();
        RegionTables_Reset();
        DeviceTables_Reset();
        SYS_MySwrMax = SYS_MyVqeMax = 0;
        SYS_RefSwrType = 0;
    }
    // The register cache's list notification of one effect register.
    static void effect_list(const std::string &region, const std::string &value)
    {
        notify("Effect@Effect@Attribute@List@" + region + "#" + value);
    }
    // One switcher of mine, in dual-processor dual-link operation when
    // dual_link.
    static void one_switcher(bool dual_link = false)
    {
        SYS_MySwrMax = 1;
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_Swr[0].funclist[31] = dual_link ? 1 : 0;
    }
};

// The master-timeline pages' fixture: list notifications, the copy as
// earlier notifications left it, touches on the edit grid, list cells.
class MasterTimelineFixture : public EffectFixture {
protected:
    static void list(const std::string &value) { notify("Effect@Master Timeline@Store/Recall@List#" + value); }
    static void seed(const std::string &value) { ASSERT_EQ(effreg::master_list_tly(value.c_str()), 0); }
    // Touch on the edit grid cell (row, column).
    static void cell(int r, int c) { touch(125 + 70 * c, 125 + 50 * r); }
    static std::string cell_text(int column, int row)
    {
        const char *t = LS_GetData(1, column, row);
        return t ? t : "";
    }
};

} // namespace effect_kit
