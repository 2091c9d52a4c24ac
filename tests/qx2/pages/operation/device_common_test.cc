#include "qx2/pages/operation/pc_device_common.h"

#include <gtest/gtest.h>

namespace {

// Both DCUs' ports and the panel's port list name one list of 60 ports;
// the timeline and file list pages file every port notification by it.
TEST(DevicePagePorts, DcuPortsAndPanelEntriesNameOneListOfSixty)
{
    struct DcuCase {
        const char *dcu, *port;
        int want;
    };
    const DcuCase dcu_cases[] = {
        {"DCU1", "1", 0},   {"DCU1", "30", 29}, {"DCU2", "1", 30},     {"DCU2", "30", 59},
        {"DCU1", "0", -1},  {"DCU2", "31", -1}, {"DCU3", "1", -1},     {"DCU1", "12abc", -1},
        {"DCU1", "", -1},   {"DCU1", "-1", -1}, {nullptr, "1", -1},    {"DCU1", nullptr, -1},
        {"dcu1", "1", -1},  {"DCU12", "1", -1}, {"DCU1", " 1", -1},
    };
    for (const DcuCase &c : dcu_cases)
        EXPECT_EQ(devpage_dcu_port(c.dcu, c.port), c.want)
            << (c.dcu ? c.dcu : "(none)") << " port " << (c.port ? c.port : "(none)");
    struct PanelCase {
        const char *text;
        int want;
    };
    const PanelCase panel_cases[] = {{"0", 0}, {"59", 59}, {"60", -1}, {"-1", -1}, {"x", -1}, {"", -1}, {nullptr, -1}};
    for (const PanelCase &c : panel_cases)
        EXPECT_EQ(devpage_panel_port(c.text), c.want) << (c.text ? c.text : "(none)");
}

} // namespace
