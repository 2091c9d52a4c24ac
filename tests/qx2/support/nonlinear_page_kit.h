// What the non-linear page tests share: the switcher page fixture with the
// panel's effects processors (models, reference channel, signal format)
// set as the device records and the program state hold them, and the grid
// of the non-linear pictures back at its program-start state.
#pragma once

#include "qx2/objects/nb_registry.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/vqe/vqe_nonlinear.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/edge_page_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace nonlinear_page_kit {

using edge_page_kit::type_bit;

inline void clear_processors()
{
    edge_page_kit::clear_processors();
    SYS_SignalFormat = 0;
}

// The panel's effects processors: their model codes (one or two), the
// reference channel mask and SYS_SignalFormat.
inline void processors(std::initializer_list<int> models, int mask, int signal_format = 0)
{
    clear_processors();
    SYS_PnlAssign[0][0] = 1;
    SYS_SwrAssign[1][0] = 11;
    SYS_SwrAssign[1][1] = 12;
    SYS_MyPnl = 0;
    int i = 0;
    for (int m : models) {
        if (i >= 2)
            break;
        std::strcpy(DEV_Vqe[i].hostname, i == 0 ? "D11" : "D12");
        DEV_Vqe[i].model = type_bit(m);
        DEV_MyVqe[i] = &DEV_Vqe[i];
        GL_VqeModel[i] = m;
        i++;
    }
    SYS_MyVqeMax = i;
    SYS_VQEReference = mask;
    SYS_SignalFormat = signal_format;
}

class Fixture : public swr_page_kit::PageTest {
protected:
    void SetUp() override
    {
        swr_page_kit::PageTest::SetUp();
        if (HasFatalFailure())
            return;
        switcher(2, 1);
        clear_processors();
        vqe_nonlinear_reset();
        NB_ForgetTables();
        VqePages_Init();
        GL_CreatePage = 0;
    }
    void TearDown() override
    {
        swr_page_kit::PageTest::TearDown();
        clear_processors();
        vqe_nonlinear_reset();
        GL_CreatePage = 0;
    }
    // Ids 1-64 of the page's buttons that are greyed (state 1).
    static std::vector<int> greyed()
    {
        std::vector<int> out;
        for (int id = 1; id <= 64; id++)
            if (const ButtonEntry *b = BT_Find(id))
                if (b->state == 1)
                    out.push_back(id);
        return out;
    }
    // Ids of the page's buttons.
    static std::vector<int> buttons()
    {
        std::vector<int> out;
        for (int id = 1; id <= 64; id++)
            if (BT_Find(id))
                out.push_back(id);
        return out;
    }
};

} // namespace nonlinear_page_kit
