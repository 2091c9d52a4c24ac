// What the tests of the External Bus Link pages share: the page fixture
// with the program-wide master-bus, router source, router destination and
// crosspoint source names in tables of the test's own (put back
// afterwards), knob turns and list cells.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/buslink/buslink.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>
#include <vector>

namespace buslink_fixture {

using config_kit::Lines;

const std::string kPath = "Engineering Setup@Panel@Config@External Bus Link";
const std::string kBus = kPath + "@Ext Link Bus Assign";
const std::string kMatrix = kPath + "@Ext Link Matrix Assign";
const std::string kTable = kPath + "@Ext Link Xpt Table Assign";

class BusLinkTest : public swr_page_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Buslink_Reset();
        saved_[0] = BUS_ExtMaster;
        saved_[1] = BUS_SBusSrc;
        saved_[2] = BUS_SBusDst;
        saved_[3] = BUS_XptSrc;
        names_.assign(4 * kNames, std::string());
        ptrs_.assign(4 * kNames, nullptr);
        for (size_t i = 0; i < ptrs_.size(); i++)
            ptrs_[i] = names_[i].data();
        BUS_ExtMaster = &ptrs_[0];
        BUS_SBusSrc = &ptrs_[kNames];
        BUS_SBusDst = &ptrs_[2 * kNames];
        BUS_XptSrc = &ptrs_[3 * kNames];
        master(5, "M/E-1 BKGD");
        destination(109, "ROUTER DST 109");
    }
    void TearDown() override
    {
        PageTest::TearDown();
        BUS_ExtMaster = saved_[0];
        BUS_SBusSrc = saved_[1];
        BUS_SBusDst = saved_[2];
        BUS_XptSrc = saved_[3];
    }
    // Master-bus entry i (1-128); router source and destination number i
    // (1-1024); crosspoint source index i (0-127).
    void master(int i, const char *text) { set(static_cast<size_t>(i), text); }
    void source(int i, const char *text) { set(static_cast<size_t>(kNames + i - 1), text); }
    void destination(int i, const char *text) { set(static_cast<size_t>(2 * kNames + i - 1), text); }
    void xpt_source(int i, const char *text) { set(static_cast<size_t>(3 * kNames + i), text); }
    // A Bus Assign or Matrix Assign line stored into the records as the
    // pages' handlers store it, with no page of the family open.
    static void store(const std::string &line)
    {
        const size_t hash = line.find('#');
        const std::string path = line.substr(0, hash), value = line.substr(hash + 1);
        buslink_busassign_tallyset(path.c_str(), value.c_str());
        buslink_matrixassign_tallyset(path.c_str(), value.c_str());
    }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // A row of a list touched: the list moves its cursor and tells the page.
    static void list_row(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    static std::string cell(int list, int c, int r)
    {
        const char *t = LS_GetData(list, c, r);
        return t ? t : "(null)";
    }
    static std::string cell(int c, int r) { return cell(1, c, r); }

private:
    void set(size_t k, const char *text)
    {
        names_[k] = text;
        ptrs_[k] = names_[k].data();
    }
    static constexpr int kNames = 1024;
    std::vector<std::string> names_;
    std::vector<char *> ptrs_;
    char **saved_[4] = {};
};

} // namespace buslink_fixture
