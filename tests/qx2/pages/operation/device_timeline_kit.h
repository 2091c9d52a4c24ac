// What the tests of the GPI and P-Bus timeline pages share: the page kit
// with the two page families' state reset around each test, the lines the
// pages queued by verb, list cells, knobs by caption and button states.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/operation/pc_device_gpitl.h"
#include "qx2/pages/operation/pc_device_pbustl.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace device_timeline_kit {

class DevicePage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        GpiTimeline_Reset();
        PbusTimeline_Reset();
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        GpiTimeline_Reset();
        PbusTimeline_Reset();
    }
    static void knob(int id, int value) { lmsg(LMSG_KNOBVAR, id, value, 1); }
    static void row(int list, int r) { lmsg(LMSG_LISTSEL, list, r); }
    // The lines queued since the last call that begin with `prefix`.
    std::vector<std::string> lines(const std::string &prefix = "")
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (!l.compare(0, prefix.size(), prefix))
                out.push_back(l);
        return out;
    }
    // The lines queued since the last call on the pages' own items: the
    // Device tree, the DCU's P-Bus names and the panel's P-Bus control.
    std::vector<std::string> item_lines()
    {
        std::vector<std::string> out;
        for (const std::string &l : sent()) {
            std::string path = l.substr(l.find(' ') + 1);
            for (const char *p : {"Device@", "Engineering Setup@DCU@Serial Port Assign@",
                                  "Engineering Setup@Panel@Device Interface@"})
                if (!path.compare(0, std::strlen(p), p))
                    out.push_back(l);
        }
        return out;
    }
    static std::string cell(int list, int col, int r)
    {
        const char *t = LS_GetData(list, col, r);
        return t ? t : "(null)";
    }
    // The id of the knob with this caption in the column, -1 when none.
    static int knob_with(const char *caption) { return NB_GetKnob_info(caption, nullptr, nullptr, 0); }
};

} // namespace device_timeline_kit
