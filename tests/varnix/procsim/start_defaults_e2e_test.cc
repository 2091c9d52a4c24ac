// Rows read through the real Varnix from the simulator before anything
// wrote them: each gets the value the switcher (or the panel) holds from
// its start, as after a default recall: a selection the row's value table
// names, crosspoint 1 on every bus, the buses' video process at unity.
#include "tests/procsim/procsim.h"
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DefaultCase {
    const char *path;
    const char *value;
};

const DefaultCase Defaults[] = {
    // The key Type page's fill and source, the Key Edge page.
    {"M/E-1@Key1@Type@Key Fill", "Key Bus"},
    // The crosspoint on each bus of a bank: the keys' fill and source buses,
    // the utility buses, the background buses; the second program's too.
    {"M/E-1@Status@Xpt Assign@K1F", "1"},
    {"M/E-2@Status@Xpt Assign@K4S", "1"},
    {"PGM/PST@Status@Xpt Assign@UTIL1", "1"},
    {"M/E-3@Status@Xpt Assign@A-BUS", "1"},
    {"M/E-1 SUB@Status@Xpt Assign@UTIL2", "1"},
    {"M/E-2@Key3@Type@Key Source", "Self"},
    {"M/E-1@Key1@Edge@Edge", "Normal"},
    {"PGM/PST@Key2@Edge@Edge Fill", "Matte"},
    // The downstream keys' edge fill and sub mask source (the P/P bank's
    // own wipe).
    {"PGM/PST@DSK1@Edge@Edge Fill", "Matte"},
    {"PGM/PST@DSK3@Sub Mask@Mask Source", "Wipe"},
    // The next key priority of a bank.
    {"M/E-2@Misc@Next Key Priority", "1,2,3,4"},
    {"PGM/PST@Misc@Next Key Priority", "1,2,3,4"},
    // The wipe's main and sub pattern and a key's mask pattern: the first.
    {"M/E-1@Wipe@Main Pattern@Pattern", "1"},
    {"M/E-2@Wipe@Sub Pattern@Pattern", "1"},
    // The wipe's direction and edge fill.
    {"M/E-1@Wipe@Edge/Direction@Direction", "Normal"},
    {"M/E-3@Wipe@Edge/Direction@Edge Fill", "Matte"},
    // The video process of an aux bus.
    {"Aux/Mon@Aux Bus@1@Video Gain", "100.00"},
    {"Aux/Mon@Aux Bus@12@C Gain", "100.00"},
    {"Aux/Mon@Aux Bus@1@Hue Delay", "0.00"},
    {"Aux/Mon@Aux Bus@1@Black Level", "0.00"},
    // Each bank's outputs: its programs, clean feed and preview.
    {"Engineering Setup@Switcher@Config@M/E Output Assign@M/E-1@Out1", "PGM1"},
    {"Engineering Setup@Switcher@Config@M/E Output Assign@M/E-2@Out4", "PGM4"},
    {"Engineering Setup@Switcher@Config@M/E Output Assign@P/P@Out5", "CLEAN"},
    {"Engineering Setup@Switcher@Config@M/E Output Assign@M/E-3@Out6", "PVW"},
    // The panel's transition rate display.
    {"Engineering Setup@Panel@Operation@Trans Rate Display", "Frame"},
    // The panel's aux shift mode and next trans link.
    {"Engineering Setup@Panel@Aux Assign@Shift Mode", "Off"},
    {"Engineering Setup@Panel@Config@Key Trans Link@Next Trans Link", "false"},
};

class SwitcherStartDefaults : public varnix_stack::ClientStack {};

TEST_F(SwitcherStartDefaults, EachRowReadsTheDefaultValue)
{
    ASSERT_NO_FATAL_FAILURE(start());
    for (const DefaultCase &c : Defaults) {
        say(std::string("read ") + c.path);
        EXPECT_TRUE(line(std::string(c.path) + "#" + c.value)) << c.path << "\n" << acc << log();
    }
}

} // namespace
