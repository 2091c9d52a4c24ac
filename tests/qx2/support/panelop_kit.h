// What the tests of the panel's Operation tab share: the page fixture on a
// KTR-6444 setup target at 30 frames a second with the Operation pages'
// state back at the start, the shown setting of a row, touches on the
// setup grid's buttons and the puts sent.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/panelop/panelop.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace panelop_kit {

class OperationPageTest : public swr_page_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        PanelOperation_Reset();
        switcher(64);
        SYS_FrameRate = 30;
        SYS_FmemV6 = 0;
        SYS_RefPnlType = 2;
    }
    void TearDown() override
    {
        PageTest::TearDown();
        PanelOperation_Reset();
        SYS_FmemV6 = 0;
    }
    // The page opened and what its creation sent read away.
    void open_page(uint32_t id)
    {
        ASSERT_EQ(open(id), id);
        sent();
    }
    // The text of list 1's cell (column 1: the setting).
    static std::string cell(int row, int col = 1)
    {
        return LS_GetData(1, col, row) ? LS_GetData(1, col, row) : "(null)";
    }
    // A touch at the centre of a grid button (ids 17-22, 33-38, 49-54),
    // then the press highlight let pass.
    static void touch_button(int id)
    {
        const int col = (id - 1) % 16, row = (id - 17) / 16;
        touch(112 + 98 * col + 42, 272 + 88 * row + 32);
        tick(200);
    }
    config_kit::Lines puts() { return config_kit::with_verbs(sent(), {"put"}); }
};

} // namespace panelop_kit
