// The fixture of the Link pages' tests: the page kit with the link state
// reset and the program-wide bus and crosspoint names in tables of the
// test's own, put back afterwards.
#pragma once

#include "qx2/pages/engsetup/swr/link/swr_link.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace link_fixture {

using namespace input_kit;

inline std::string cell_of(int list, int col, int row)
{
    const char *t = LS_GetData(list, col, row);
    return t ? t : "(null)";
}

class LinkPage : public swr_page_kit::PageTest {
protected:
    void SetUp() override
    {
        swr_page_kit::PageTest::SetUp();
        swrlink::reset();
        saved_[0] = BUS_IntMaster;
        saved_[1] = BUS_ExtMaster;
        saved_[2] = BUS_XptSrc;
        names_.assign(3 * kNames, std::string());
        ptrs_.assign(3 * kNames, nullptr);
        for (int i = 0; i < 3 * kNames; i++)
            ptrs_[static_cast<size_t>(i)] = names_[static_cast<size_t>(i)].data();
        BUS_IntMaster = &ptrs_[0];
        BUS_ExtMaster = &ptrs_[kNames];
        BUS_XptSrc = &ptrs_[2 * kNames];
        for (int i = 0; i < 128; i++) {
            SYS_XptAssignV[i] = i;
            SYS_XptAssignK[i] = i;
        }
    }
    void TearDown() override
    {
        swr_page_kit::PageTest::TearDown();
        BUS_IntMaster = saved_[0];
        BUS_ExtMaster = saved_[1];
        BUS_XptSrc = saved_[2];
    }
    // table 0 internal buses (index = bus number), 1 external master buses,
    // 2 crosspoint sources (index 0-127).
    void name(int table, int i, const std::string &text)
    {
        size_t k = static_cast<size_t>(table * kNames + i);
        names_[k] = text;
        ptrs_[k] = names_[k].data();
    }
    void press_id(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        ASSERT_NE(b, nullptr) << id;
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    void knob(int id, int value) { lmsg(LMSG_KNOBVAR, id, value, 1); }
    std::vector<std::string> puts() { return starting(sent(), "put "); }

private:
    static constexpr int kNames = 1024;
    std::vector<std::string> names_;
    std::vector<char *> ptrs_;
    char **saved_[3] = {};
};

} // namespace link_fixture
