// What the Global Effect page tests share: the switcher page fixture with
// the effects-processor state the Global Effect pages read (processors and
// their model codes, links, dual-processor dual-link operation, 3D mode)
// and readers of the shown buttons.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/glbeff/glbeff_pages.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace glbeff_page_kit {

// The effects-processor setting of a case.
struct Vqe {
    std::vector<int> types{4, 4}; // device type bit of each processor of the panel (its count is SYS_MyVqeMax)
    int m0 = 4, m1 = 4;           // GL_VqeModel
    int dpdl = 0;                 // dual-processor dual-link operation
    int d3 = 0;                   // SYS_3DMode
    int links = 0;                // bit n: SYS_CombineCh[n] (bit 1 L12, 2 L23, 3 L34, 5 L56, 6 L67, 7 L78)
    int sdi0 = 1, sdi1 = 1;       // GL_VqeSdiIF
    int dp_models[4] = {1, 1, 1, 1}; // GL_VqeModelDP
    int dp_sdi[2] = {1, 1};          // GL_VqeSdiIFDP
    int dp_joined = 0;               // bit p: pair p joined (SYS_CombineDP[2p])
};

constexpr int L12 = 1 << 1, L23 = 1 << 2, L34 = 1 << 3, L56 = 1 << 5, L67 = 1 << 6, L78 = 1 << 7;

// Puts the setting in place: the panel's one switcher (1080P 3G for
// dual-link), its processors D11 and D12, the links and the groups they
// give.
inline void apply(const Vqe &v)
{
    DevRecord &s = DEV_Swr[0];
    std::memset(&s, 0, sizeof s);
    s.model = 2;
    s.funclist[26] = 1;
    s.funclist[31] = v.dpdl ? 1 : 0;
    DEV_MySwr[0] = &s;
    SYS_MySwrMax = 1;
    SYS_MyPnl = 0;
    SYS_PnlAssign[0][0] = 1;
    SYS_SwrAssign[1][0] = 11;
    SYS_SwrAssign[1][1] = 12;
    SYS_MyVqeMax = static_cast<int>(v.types.size());
    for (size_t i = 0; i < v.types.size() && i < 8; i++) {
        std::memset(&DEV_Vqe[i], 0, sizeof DEV_Vqe[i]);
        std::strcpy(DEV_Vqe[i].hostname, i == 0 ? "D11" : i == 1 ? "D12" : i == 2 ? "D13" : "D14");
        DEV_Vqe[i].model = v.types[i];
        DEV_MyVqe[i] = &DEV_Vqe[i];
    }
    GL_VqeModel[0] = v.m0;
    GL_VqeModel[1] = v.m1;
    GL_VqeSdiIF[0] = v.sdi0;
    GL_VqeSdiIF[1] = v.sdi1;
    SYS_3DMode = v.d3;
    for (int i = 0; i < 8; i++)
        SYS_CombineCh[i] = (v.links >> i) & 1;
    for (int g = 0; g < 8; g += 4) {
        const int *c = SYS_CombineCh + g;
        SYS_Combine[g + 0] = c[1];
        SYS_Combine[g + 1] = c[1] || c[2];
        SYS_Combine[g + 2] = c[2] || c[3];
        SYS_Combine[g + 3] = c[3];
    }
    for (int i = 0; i < 4; i++) {
        GL_VqeModelDP[i] = v.dp_models[i];
        SYS_CombineDP[2 * i] = SYS_CombineDP[2 * i + 1] = (v.dp_joined >> i) & 1;
    }
    GL_VqeSdiIFDP[0] = v.dp_sdi[0];
    GL_VqeSdiIFDP[1] = v.dp_sdi[1];
}

inline void clear()
{
    SYS_MyVqeMax = 0;
    for (auto &p : DEV_MyVqe)
        p = nullptr;
    GL_VqeModel[0] = GL_VqeModel[1] = 0;
    GL_VqeSdiIF[0] = GL_VqeSdiIF[1] = 0;
    SYS_3DMode = 0;
    SYS_VQEReference = 0;
    std::memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
    std::memset(SYS_Combine, 0, sizeof SYS_Combine);
    std::memset(SYS_CombineDP, 0, sizeof SYS_CombineDP);
    std::memset(GL_VqeModelDP, 0, sizeof GL_VqeModelDP);
    std::memset(GL_VqeSdiIFDP, 0, sizeof GL_VqeSdiIFDP);
    SYS_PnlAssign[0][0] = 0;
    SYS_SwrAssign[1][0] = SYS_SwrAssign[1][1] = 0;
    glbeff_pages_reset();
}

// The state of a button of the shown page: 0 normal, 1 greyed, 2 hidden, -1 absent.
inline int state(int id) { return BT_GetVisible(id); }
// The ids of the shown buttons that are greyed (state 1).
inline std::vector<int> greyed()
{
    std::vector<int> out;
    for (int id = 1; id <= 64; id++)
        if (BT_GetVisible(id) == 1)
            out.push_back(id);
    return out;
}

// The rows of a button table before its end row.
inline size_t table_rows(const ButtonDef *t)
{
    size_t n = 0;
    while (t[n].id > 0)
        n++;
    return n;
}
// A button row has the id, caption, group, type, command and condition
// given (a group or condition of nullptr: none).
inline void check_button(const ButtonDef &b, int id, const char *caption, const char *group, int type,
                         const char *command, const char *cond)
{
    EXPECT_EQ(b.id, id);
    EXPECT_STREQ(b.caption, caption);
    if (group) {
        EXPECT_STREQ(b.group, group);
    } else {
        EXPECT_EQ(b.group, nullptr);
    }
    EXPECT_EQ(b.type, type);
    EXPECT_STREQ(b.command[0], command);
    if (cond) {
        EXPECT_STREQ(b.command[1], cond);
    } else {
        EXPECT_EQ(b.command[1], nullptr);
    }
}

class Fixture : public swr_page_kit::PageTest {
protected:
    void SetUp() override
    {
        swr_page_kit::PageTest::SetUp();
        clear();
        VqePages_Init();
    }
    void TearDown() override
    {
        swr_page_kit::PageTest::TearDown();
        clear();
    }
    // Opens id with the setting v; the row built (0 none).
    uint32_t open_with(const Vqe &v, uint32_t id)
    {
        apply(v);
        uint32_t r = open(id);
        sent();
        return r;
    }
};

} // namespace glbeff_page_kit
