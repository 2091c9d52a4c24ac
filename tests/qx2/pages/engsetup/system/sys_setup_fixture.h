// The fixture of the unit setup pages' tests: the System page kit with the
// setup pages reset, their pauses scaled to 1 per cent, this panel's units
// (PNL1, switchers, effects processors) in the device lists, and the
// open yes/no or message box answered by its key.
#pragma once

#include "qx2/pages/engsetup/system/sys_install.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/pages/engsetup/system/sys_fixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace sys_setup_fixture {

class SetupPage : public sys_fixture::SysPage {
protected:
    void SetUp() override
    {
        sys_fixture::SysPage::SetUp();
        SysSetupPages_Reset();
        setenv("PANEL_TIME_SCALE_PCT", "1", 1);
        DeviceTables_Reset();
    }
    void TearDown() override
    {
        DeviceTables_Reset();
        SysSetupPages_Reset();
        unsetenv("PANEL_TIME_SCALE_PCT");
        sys_fixture::SysPage::TearDown();
    }
    // This panel's units: PNL1, then switchers of the given models (SWR1,
    // SWR2 on units 1, 2), then nvqe effects processors (VQE1.. on units
    // 1..); switcher k gets effects processor k + 1 assigned.
    static void units(std::vector<int> swr_models, int nvqe, bool panel = true)
    {
        SYS_MyPnl = 1;
        SYS_MyPnlMax = SYS_MySwrMax = SYS_MyVqeMax = SYS_MyAllMax = 0;
        auto fill = [](DevRecord &r, const char *kind, int unit) {
            r = {};
            std::snprintf(r.name, sizeof r.name, "%s%d", kind, unit);
            std::snprintf(r.hostname, sizeof r.hostname, "%s001D%03d", kind, unit);
        };
        if (panel) {
            fill(DEV_Pnl[0], "PNL", 1);
            DEV_MyPnl[SYS_MyPnlMax++] = &DEV_Pnl[0];
            DEV_MyAll[SYS_MyAllMax++] = &DEV_Pnl[0];
        }
        SYS_SwrMax = static_cast<int>(swr_models.size());
        for (size_t i = 0; i < swr_models.size(); i++) {
            fill(DEV_Swr[i], "SWR", static_cast<int>(i) + 1);
            DEV_Swr[i].model = swr_models[i];
            DEV_MySwr[SYS_MySwrMax++] = &DEV_Swr[i];
            DEV_MyAll[SYS_MyAllMax++] = &DEV_Swr[i];
            SYS_PnlAssign[1][i] = static_cast<int>(i) + 1;
            SYS_SwrAssign[i + 1][0] = static_cast<int>(i) + 1;
        }
        SYS_VqeMax = nvqe;
        for (int i = 0; i < nvqe; i++) {
            fill(DEV_Vqe[i], "VQE", i + 1);
            DEV_MyVqe[SYS_MyVqeMax++] = &DEV_Vqe[i];
            DEV_MyAll[SYS_MyAllMax++] = &DEV_Vqe[i];
        }
    }
    // Presses the key of the open box whose code is code (0x10 yes or OK)
    // and waits until the box is gone or another one stands.
    void answer_window(int code = 0x10)
    {
        const int kind = GetWindow();
        const WindowKeyRow *y = nullptr;
        for (const WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == code)
                y = r;
        ASSERT_NE(y, nullptr);
        touch(WinX + y->x + 2, WinY + y->y + 2);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (GetWindow() == kind && std::chrono::steady_clock::now() < deadline)
            tick(10);
    }
    static std::string cell_of(int list, int col, int row)
    {
        const char *t = LS_GetData(list, col, row);
        return t ? t : "(null)";
    }
    std::vector<std::string> lines_with(const std::string &part)
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.find(part) != std::string::npos)
                out.push_back(l);
        return out;
    }
};

} // namespace sys_setup_fixture
