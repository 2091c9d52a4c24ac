// The macro attachment page in-process: naming of block and button codes,
// the order of the list by panel area, replacing and removing entries,
// lines out of range, All Clear, a full store, and the tables' sizes.
#include "qx2/objects/objects.h"
#include "qx2/pages/macro/macro_attach.h"
#include "qx2/pages/macro/macro_register.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string named(int block, int c1, int c2)
{
    AttachEntry e{};
    e.block = static_cast<uint8_t>(block);
    e.code1 = static_cast<uint16_t>(c1);
    e.code2 = static_cast<uint16_t>(c2);
    if (attach_set_name(&e) != 0)
        return "(dropped)";
    return std::string(e.block_name) + "|" + e.button_name;
}

TEST(MacroAttachNames, Codes)
{
    struct Case {
        int block, c1, c2;
        const char *expected;
    };
    const Case cases[] = {
        {5, 0x0002, 0x0004, "M/E-1 XPT|KEY1 Bus XPT 5"},
        {0, 0x0002, 0x0004, "P/P XPT|DSK1 Bus XPT 5"},
        {0, 0x0000, 0x8003, "P/P XPT|A Bus K XPT 4"},
        {6, 0x0100, 0x0200, "M/E-1 Trans|MIX(NAM)"},
        {0, 0x00F9, 0x0021, "P/P XPT|Utility/Shotbox Bank 2-2"},
        {0, 0x0000, 0x1080, "P/P XPT|A Bus V Shift M/E-1"},
        {2, 0x0000, 0x0007, "P/P Trans|TAKE"},
        {6, 0x0001, 0x0008, "M/E-1 Trans|KEY1 KEY_ON"},
        {1, 0x0001, 0x0008, "P/P Trans|DSK1 DSK_ON"},
        {1, 0x0000, 0x0008, "P/P Trans|CUT"},
        {36, 0x0100, 0x0016, "DSK Fader 1|M/E1 FTB"},
        {26, 0, 2, "Keyframe|FF"},
        {27, 0xFF00, 5, "10KeyPad|EFF NORM/REV"},
        {27, 0x1302, 8, "10KeyPad|M/E-3 Sub Key 2 KEY_ON"},
        {28, 1, 3, "Joystick|MENU AXIS LOC (START TC)"},
        {73, 0, 0, "Device Control|DEV CLR WORK BUFR (CUEUP)"},
        {34, 0, 95, "Menu|Utility 96"},
        {35, 7, 7, "Memory Card|"},
        {53, 0, 0, "(dropped)"},          // no such block
        {0, 0x00F2, 0, "(dropped)"},      // no such bus
        {0, 0x1000, 0, "(dropped)"},      // more than 12 bits
        {0, 0x0000, 0x00A0, "(dropped)"}, // no such crosspoint
        {34, 0, 96, "(dropped)"},         // no such utility
        {6, 0x0100, 0x0019, "(dropped)"}, // no such transition button
        {27, 0x0005, 7, "(dropped)"},     // no such ten-key pad
    };
    for (const Case &c : cases)
        EXPECT_EQ(named(c.block, c.c1, c.c2), c.expected) << c.block << " " << c.c1 << " " << c.c2;
}

TEST(MacroAttachNames, TableSizes)
{
    EXPECT_EQ(XptButton1Table_Rows, 251);
    EXPECT_EQ(XptButton3Table_Rows, 132);
    EXPECT_EQ(XptButton4Table_Rows, 160);
    EXPECT_EQ(TransButton3Table_Rows, 25);
    EXPECT_EQ(UtilityButton2Table_Rows, 96);
    EXPECT_EQ(KeyPadButton1Table_Rows, 33);
    EXPECT_EQ(BlockTable[ATTACH_BLOCKS - 1].code, 73);
}

class MacroAttach : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        Register_ResetCache();
        MacroRegister_Reset();
        std::snprintf(MacroC[6].name, sizeof MacroC[6].name, "SEVEN");
        open(0x54210000);
        tick();
    }
    void TearDown() override
    {
        CreatePage(0x00110000);
        MacroRegister_Reset();
        pages_kit::PageTest::TearDown();
    }
    static std::string cell(int col, int r)
    {
        const char *t = LS_GetData(1, col, r);
        return t ? t : "";
    }
};

TEST_F(MacroAttach, TheExample)
{
    notify("Macro@Attachment@List#5,2,4,7,Pre");
    ASSERT_EQ(AttachListN, 1);
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(1, 0), "M/E-1 XPT");
    EXPECT_EQ(cell(2, 0), "KEY1 Bus XPT 5");
    EXPECT_EQ(cell(3, 0), "7");
    EXPECT_EQ(cell(4, 0), "SEVEN");
    EXPECT_EQ(cell(5, 0), "Pre");
    EXPECT_EQ(N_ME1, 1);
    EXPECT_EQ(TOP_ME2, 1);
}

TEST_F(MacroAttach, OrderReplaceRemove)
{
    notify("Macro@Attachment@List#20,14,0,3,Post"); // Aux
    notify("Macro@Attachment@List#5,2,4,7,Pre");    // M/E-1
    notify("Macro@Attachment@List#0,0,3,1, Mode");  // P/P, a blank after the comma
    ASSERT_EQ(AttachListN, 3);
    EXPECT_EQ(cell(1, 0), "P/P XPT");
    EXPECT_EQ(cell(5, 0), "Mode");
    EXPECT_EQ(cell(1, 1), "M/E-1 XPT");
    EXPECT_EQ(cell(1, 2), "AUX-1");
    EXPECT_EQ(TOP_AUX, 2);
    // The same codes with another register: replaced in place.
    notify("Macro@Attachment@List#5,2,4,9,Pre");
    EXPECT_EQ(AttachListN, 3);
    EXPECT_EQ(cell(3, 1), "9");
    // Register 0 removes it.
    notify("Macro@Attachment@List#5,2,4,0,Pre");
    EXPECT_EQ(AttachListN, 2);
    EXPECT_EQ(N_ME1, 0);
    EXPECT_EQ(cell(1, 1), "AUX-1");
    // Block Select jumps to the area's first entry.
    press("LOCAL@Macro@Attach@Attach@Aux");
    EXPECT_EQ(AttachListSel, 1);
    EXPECT_EQ(AttachButton, 4);
}

TEST_F(MacroAttach, LinesOutOfRangeAreDropped)
{
    for (const char *bad : {"256,0,0,1,x", "0,65536,0,1,x", "0,0,-1,1,x", "0,0,0,251,x", "0,0,0", "a,b,c,d,e",
                            "0,0,0,1", "", "53,0,0,1,x"})
        notify(std::string("Macro@Attachment@List#") + bad);
    EXPECT_EQ(AttachListN, 0);
}

TEST_F(MacroAttach, AllClearFromThePanel)
{
    notify("Macro@Attachment@List#5,2,4,7,Pre");
    notify("Macro@Attachment@List#0,0,3,1,x");
    notify("Macro@Attachment@All Clear#true");
    EXPECT_EQ(AttachListN, 0);
    EXPECT_EQ(N_PP + N_ME1, 0);
    EXPECT_EQ(LS_GetNData(1), 0);
    sent();
    press("LOCAL@Macro@Attach@Attach@All Clear");
    ASSERT_NE(Attach_AllClear_PaneID, 0);
    lmsg(LMSG_PANEQUIT, Attach_AllClear_PaneID, 1);
    bool put = false;
    for (const std::string &l : sent())
        put = put || l == "put Macro@Attachment@All Clear#true";
    EXPECT_TRUE(put);
}

// The store holds 999 attachments; a new one beyond is dropped, while one
// already held may still change.
TEST_F(MacroAttach, FullStoreDropsTheRest)
{
    // Distinct P/P crosspoints of the A bus: every top value of code 2 that
    // names a row, each with crosspoints 1 to 128 and M/E-1 to P/P.
    const int tops[] = {0, 8, 1, 2, 9, 10, 4, 12, 5, 6, 13, 14};
    auto line = [&](int i, int reg) {
        const int code2 = tops[i / 132] << 12 | i % 132;
        return "Macro@Attachment@List#0,0," + std::to_string(code2) + "," + std::to_string(reg) + ",x";
    };
    for (int i = 0; i < ATTACH_MAX; i++) {
        notify(line(i, 1));
        ASSERT_EQ(AttachListN, i + 1) << line(i, 1);
    }
    EXPECT_EQ(N_PP, ATTACH_MAX);
    notify(line(ATTACH_MAX, 1));
    EXPECT_EQ(AttachListN, ATTACH_MAX);
    for (int r = 0; r < AttachListN; r++)
        EXPECT_NE(AttachPtr[r]->code2, tops[ATTACH_MAX / 132] << 12 | ATTACH_MAX % 132) << r;
    // An attachment held is replaced in place.
    notify(line(5, 7));
    EXPECT_EQ(AttachListN, ATTACH_MAX);
    EXPECT_EQ(cell(3, 5), "7");
}

} // namespace
