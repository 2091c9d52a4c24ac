// Paths of the Panel, TopMenu, Info, Macro, Router and Device trees walked
// from the root as a client sends them: the leaf they reach, the common
// data the walk collects on the way and the panel messages their leaves
// build; paths that name no row or no encoder are refused.
#include "tests/varnix/support/tree_kit.h"

#include <cstring>
#include <string>
#include <vector>

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"

namespace {

using Msgs = std::vector<std::string>;

class PanelTreeWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel_stack::reset();
        InitInfo.ReadTallyDataInterval = 0;
        path_ = root_.at("/var/log2/p2tree.log");
        root_.write("/var/log2/p2tree.log", "");
        Log_Init(path_.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
    }
    void TearDown() override
    {
        Log_SetLevel(10);
        panel_stack::reset();
    }
    bool logged(const std::string &s) const { return root_.read("/var/log2/p2tree.log").find(s) != std::string::npos; }

    static Msgs sent(int cmdid, const std::string &path) { return panel_stack::walk(cmdid, path).messages; }
    // The record the walk fills for path (verb get), its leaf in cmdargp.
    static ClientCmdData_t record_of(const std::string &path)
    {
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        char text[CMD_WORK_SIZE];
        snprintf(text, sizeof text, "%s", path.c_str());
        EXPECT_EQ(analyze_client_arg(CMDID_GET, &r, text), 0) << path;
        return r;
    }

private:
    testsupport::TempRoot root_;
    std::string path_;
};

// head followed by tail (built by index: the optimiser's bounds warnings
// on vector insert).
std::vector<uint8_t> join(const std::vector<uint8_t> &head, const std::vector<uint8_t> &tail)
{
    std::vector<uint8_t> out(head.size() + tail.size());
    for (size_t i = 0; i < head.size(); i++)
        out[i] = head[i];
    for (size_t i = 0; i < tail.size(); i++)
        out[head.size() + i] = tail[i];
    return out;
}

// A panel message of aid and command id with its data.
std::vector<uint8_t> panel_msg(uint16_t aid, uint16_t cmd, const std::vector<uint8_t> &data)
{
    return join({0, 4, static_cast<uint8_t>((data.size() + 4) >> 8), static_cast<uint8_t>(data.size() + 4),
                 static_cast<uint8_t>(aid >> 8), static_cast<uint8_t>(aid), static_cast<uint8_t>(cmd >> 8),
                 static_cast<uint8_t>(cmd)},
                data);
}
// The same as hex text.
std::string panel_hex(uint16_t aid, uint16_t cmd, const std::vector<uint8_t> &data)
{
    return swr_kit::hex(panel_msg(aid, cmd, data));
}

// ---- Panel, TopMenu, Info --------------------------------------------------------

TEST_F(PanelTreeWalk, ProcStatusAndProcessorStatusReachTheSameLeaf)
{
    EXPECT_EQ(panel_stack::row_at("Info@Proc Status@2"), panel_stack::row_at("Info@Processor Status@2"));
    const std::string want = panel_hex(11, 0x0002, {2});
    EXPECT_EQ(sent(CMDID_GET, "Info@Proc Status@2"), Msgs{want});
    EXPECT_EQ(sent(CMDID_GET, "Info@Processor Status@2"), Msgs{want});
    EXPECT_EQ(sent(CMDID_GET, "Info@Processor Status@6"), Msgs{panel_hex(11, 0x0002, {6})});
    EXPECT_EQ(panel_stack::walk(CMDID_GET, "Info@Processor Status@7").result, -2);
}

TEST_F(PanelTreeWalk, TopMenuAloneIsThePageSwitchLeafAndOpensThePanelTable)
{
    // "TopMenu" by itself: the page switch (aid 5, no command id), the
    // path, "#" and the page name as the data.
    const std::string text = "TopMenu#FM";
    std::vector<uint8_t> page(text.begin(), text.end());
    std::vector<uint8_t> m = join({0, 4, 0, static_cast<uint8_t>(2 + page.size()), 0, 5}, page);
    EXPECT_EQ(sent(CMDID_PUT, "TopMenu#FM"), Msgs{swr_kit::hex(m)});
    // Below it the Panel table: the same leaf and the same message.
    const std::string sub = panel_hex(11, 0x0017, {});
    EXPECT_EQ(sent(CMDID_GET, "TopMenu@SubMenuSite"), Msgs{sub});
    EXPECT_EQ(sent(CMDID_GET, "Panel@SubMenuSite"), Msgs{sub});
    // "Panel" by itself names no encoder.
    EXPECT_EQ(panel_stack::walk(CMDID_GET, "Panel").result, -1);
    EXPECT_TRUE(logged("No function available for Encode."));
}

TEST_F(PanelTreeWalk, PanelLeavesBuildTheirMessages)
{
    const struct {
        int cmdid;
        const char *path;
        std::string hex;
    } rows[] = {
        {CMDID_GET, "Panel@Common@Knob3", panel_hex(11, 0x0001, {3})},
        {CMDID_GET, "Panel@Bank@Shotbox@M/E-2", panel_hex(11, 0x0011, {2, 2})},
        {CMDID_GET, "Panel@Bank@VQE@M/E-3 Sub", panel_hex(11, 0x0011, {5, 7})},
        {CMDID_GET, "Info@Xpt Button Count", panel_hex(11, 0x0018, {})},
    };
    for (const auto &r : rows)
        EXPECT_EQ(sent(r.cmdid, r.path), Msgs{r.hex}) << r.path;
    // The address rows: group 9 without a command id.
    for (const char *path : {"Panel@IP Address@Menu CPU", "Info@IP Address@Menu CPU"}) {
        ClientCmdData_t r = record_of(path);
        EXPECT_EQ(r.aid, 9) << path;
        EXPECT_EQ(r.pid, 0) << path;
    }
}

TEST_F(PanelTreeWalk, InfoRowsCarryTheirCommonData)
{
    // The flag byte 0x51 of the auto-load, notice and board rows: the
    // effects-processor send mode 0x0100 and the host flags 0x1000, 0x4000.
    for (const char *path : {"Info@Auto Load@Data Exist@VQE3", "Info@Self Diagnosis Notice@VQE2",
                             "Info@Board Config@Board Exist Set@VQE4"}) {
        ClientCmdData_t r = record_of(path);
        EXPECT_EQ(r.vqe_sendcm, 0x0100) << path;
        EXPECT_EQ(r.sendhostinfo, 0x5000) << path;
    }
    ClientCmdData_t al = record_of("Info@Auto Load@Start@VQE3");
    EXPECT_EQ(al.ea, 32);
    EXPECT_EQ(al.num_arg1, 131);
    EXPECT_EQ(al.cmdargp->cmd1, 0x0070);
    EXPECT_EQ(al.cmdargp->cmd2, 0x0112);
    ClientCmdData_t pnl = record_of("Info@Self Diagnosis Notice@PNL@PNL Set@Fan Operation Hours");
    EXPECT_EQ(pnl.aid, 11);
    EXPECT_EQ(pnl.num_arg1, 0);
    ClientCmdData_t vqe = record_of("Info@Self Diagnosis Notice@VQE4@VQE Set@PSU Operation Hours");
    EXPECT_EQ(vqe.num_arg1, 6);
    EXPECT_EQ(vqe.cmdargp->cmd2, 0x0017);
    ClientCmdData_t run = record_of("Info@Menu Macro@Run");
    EXPECT_EQ(run.aid, 17);
    EXPECT_EQ(sent(CMDID_GET, "Info@Menu Macro@Run"), Msgs{panel_hex(17, 0x0010, {})});
    // The panel's operation hours: item 4 with its hours.
    EXPECT_EQ(sent(CMDID_PUT, "Info@Self Diagnosis Notice@PNL@PNL Set@Fan Operation Hours#2, 1F40"),
              Msgs{panel_hex(11, 0x801B, {0, 4, 2, 0, 0, 0, 0x1F, 0x40})});
}

// ---- Macro and Router ------------------------------------------------------------

TEST_F(PanelTreeWalk, MacroAndMcroReachTheMacroRegisterListOfRegion68)
{
    const CmdString_t *list = panel_stack::row_at("Macro@Register@List");
    ASSERT_NE(list, nullptr);
    for (const char *path : {"MACRO@Register@List", "MCRO@Register@List", "Macro@Register@List"}) {
        ClientCmdData_t r = record_of(path);
        EXPECT_EQ(r.cmdargp, list) << path;
        EXPECT_EQ(r.num_arg1, 68) << path;
        EXPECT_EQ(r.aid, 0x1000) << path;
        EXPECT_EQ(r.pid, 4) << path;
    }
}

TEST_F(PanelTreeWalk, MacroOnLineEditAndClipRecall)
{
    EXPECT_EQ(sent(CMDID_GET, "Macro@Reg@On Line Edit@Recall"), Msgs{panel_hex(17, 0x0003, {})});
    EXPECT_EQ(sent(CMDID_PUT, "Macro@Reg@On Line Edit@Macro Event Edit Range#3,250"),
              Msgs{panel_hex(17, 0x800A, {0, 3, 0, 250})});
    EXPECT_EQ(sent(CMDID_GET, "MACRO@Attachment@All Clear"), Msgs{panel_hex(17, 0x0000, {})});
    ClientCmdData_t fm = record_of("Macro@Clip Recall@FM8");
    EXPECT_EQ(fm.aid, 17);
    EXPECT_EQ(fm.num_arg1, 7);
    EXPECT_EQ(fm.cmdargp->cmd1, 0x0011);
    EXPECT_EQ(panel_stack::walk(CMDID_GET, "Macro@Clip Recall@FM9").result, -2);
}

TEST_F(PanelTreeWalk, RouterXptSelectEndsAtSixtyFour)
{
    EXPECT_EQ(panel_stack::walk(CMDID_GET, "Router@Router Control@Xpt Select@65").result, -2);
    EXPECT_EQ(panel_stack::row_at("Router@Router Control@Xpt Select@65"), nullptr);
    ClientCmdData_t r = record_of("Router@Router Control@Xpt Select@64");
    EXPECT_EQ(r.aid, 22);
    EXPECT_EQ(r.pid, 4);
    EXPECT_EQ(r.num_arg1, 64);
    EXPECT_EQ(sent(CMDID_GET, "Router@Router Control@Level"), Msgs{panel_hex(22, 0x0001, {0})});
    ClientCmdData_t b = record_of("Router@Router Control@Src Btn Name@TBL 2@17");
    EXPECT_EQ(b.num_arg1, 2);
    EXPECT_EQ(b.num_arg2, 17);
    EXPECT_EQ(b.cmdargp->cmd1, 0x0005);
    ClientCmdData_t k = record_of("Router@Router Control@Src Btn Name Read@TBL 5@BLOCK 5");
    EXPECT_EQ(k.num_arg1, 5);
    EXPECT_EQ(k.num_arg2, 5);
    EXPECT_EQ(panel_stack::walk(CMDID_GET, "Router@Router Control@Src Btn Name@TBL 1@129").result, -2);
    EXPECT_EQ(panel_stack::walk(CMDID_GET, "Router@Router Control@Src Btn Name Read@TBL 6@BLOCK 0").result, -2);
}

// ---- Device ----------------------------------------------------------------------

TEST_F(PanelTreeWalk, PbusActionAssignStoreFiveOnDevice24)
{
    EXPECT_EQ(sent(CMDID_PUT, "Device@P-BUS Timeline@Action Assign@0@24#Store,5"),
              Msgs{"00 04 00 08 00 0E 80 00 00 18 01 05"});
    EXPECT_EQ(sent(CMDID_GET, "Device@P-BUS Timeline@Action Assign@0@24"), Msgs{"00 04 00 06 00 0E 00 00 00 18"});
    EXPECT_EQ(panel_stack::walk(CMDID_PUT, "Device@P-BUS Timeline@Action Assign@0@25#Store,5").result, -2);
    EXPECT_EQ(panel_stack::walk(CMDID_PUT, "Device@P-BUS Timeline@Action Assign@0@0#Store,5").result, -2);
}

TEST_F(PanelTreeWalk, VtrAndDdrVtrCueupShareTheLeaf)
{
    EXPECT_EQ(panel_stack::row_at("Device@VTR@Current Status@1"),
              panel_stack::row_at("Device@DDR/VTR@Cueup&Play@Current Status@1"));
    const Msgs want = {panel_hex(14, 0x2202, {0})};
    EXPECT_EQ(sent(CMDID_GET, "Device@VTR@Current Status@1"), want);
    EXPECT_EQ(sent(CMDID_GET, "Device@DDR/VTR@Cueup&Play@Current Status@1"), want);
    EXPECT_EQ(sent(CMDID_GET, "Device@VTR@Current Status@12"), Msgs{panel_hex(14, 0x2202, {11})});
    // "Mode" is an item of the operation group.
    EXPECT_EQ(sent(CMDID_GET, "Device@VTR@Mode@3"), Msgs{panel_hex(11, 0x001A, {2})});
}

TEST_F(PanelTreeWalk, TheThreeTallyBacksAreOneSettingWithoutIndex)
{
    for (const char *t : {"GPI Timeline", "P-BUS Timeline", "MACRO Timeline"}) {
        const std::string path = std::string("Device@") + t + "@Tally Back";
        EXPECT_EQ(sent(CMDID_GET, path), Msgs{panel_hex(14, 0x0F00, {})}) << t;
        EXPECT_EQ(sent(CMDID_PUT, path + "#true"), Msgs{panel_hex(14, 0x8F00, {1, 0, 3})}) << t;
    }
}

TEST_F(PanelTreeWalk, PbusRewindSetSendsFourIndexBytes)
{
    EXPECT_EQ(sent(CMDID_GET, "Device@P-BUS Timeline@Rewind Action@Set@0@0@24"),
              Msgs{panel_hex(14, 0x1000, {0, 0, 0, 24})});
    EXPECT_EQ(sent(CMDID_PUT, "Device@P-BUS Timeline@Rewind Action@Set@0@0@1#Trigger,9"),
              Msgs{panel_hex(14, 0x9000, {0, 0, 0, 1, 3, 9})});
}

TEST_F(PanelTreeWalk, AnInnerRowNamesNoEncoderAndIsRefused)
{
    for (const char *path : {"Device@DDR/VTR@Timeline", "Device@P-BUS Timeline@Action Assign@0", "Device",
                             "Router@Router Control", "Macro@Reg@On Line Edit"}) {
        panel_stack::Walked w = panel_stack::walk(CMDID_GET, path);
        EXPECT_EQ(w.result, -1) << path;
        EXPECT_TRUE(w.messages.empty()) << path;
    }
    EXPECT_TRUE(logged("No function available for Encode."));
}

// The device leaves of the tree with the values their codecs take.
TEST_F(PanelTreeWalk, DeviceLeavesThroughTheirPaths)
{
    const struct {
        int cmdid;
        const char *path;
        int result;
        std::string hex; // empty: nothing sent
    } rows[] = {
        {CMDID_PUT, "Device@GPI Timeline@GPI Output Assign@3#DCU,7", 0, panel_hex(14, 0x8100, {3, 2, 7})},
        {CMDID_PUT, "Device@GPI Timeline@GPI Output Assign@3#PCU,7", -1, ""},
        {CMDID_GET, "Device@GPI Timeline@Rewind Action@Set@8", 0, panel_hex(14, 0x1100, {0, 0, 8})},
        {CMDID_PUT, "Device@GPI Timeline@Test Fire@GPI#1", 0, panel_hex(14, 0x8F01, {1, 0})},
        {CMDID_PUT, "Device@GPI Timeline@Rewind Action@Test Fire@GPI#300", 0, panel_hex(14, 0x9F00, {1, 0, 1, 44})},
        {CMDID_PUT, "Device@P-BUS Timeline@Test Fire@P-BUS@0#1", 0, panel_hex(14, 0x8F01, {0, 0})},
        {CMDID_PUT, "Device@P-BUS Timeline@Direct Store@0@7#4", 0, panel_hex(14, 0xA000, {0, 7, 1, 4})},
        {CMDID_PUT, "Device@MACRO Timeline@Action Assign#2,0", -1, ""},
        {CMDID_PUT, "Device@MACRO Timeline@Action Assign#0,0", 0, panel_hex(14, 0x8301, {0, 0, 0})},
        {CMDID_PUT, "Device@MACRO Timeline@Rewind Action#3,999", 0, panel_hex(14, 0x9301, {3, 0x03, 0xE7})},
        {CMDID_PUT, "Device@VTR@Tally Back#true", 0, panel_hex(14, 0xA200, {0x0F, 0xFF, 0x0F, 0xFF})},
        {CMDID_GET, "Device@DDR/VTR@Cueup&Play@Start TC@2", 0, panel_hex(14, 0x1200, {1, 0, 0})},
        {CMDID_GET, "Device@DDR/VTR@Cueup&Play@Speed@2", 0, panel_hex(14, 0x1203, {1, 0, 0})},
        {CMDID_GET, "Device@DDR/VTR@Cueup&Play@Current Time@4", 0, panel_hex(14, 0x2201, {3})},
        {CMDID_GET, "Device@DDR/VTR@Timeline@Stop TC@12", 0, panel_hex(14, 0x0201, {11})},
        {CMDID_PUT, "Device@DDR/VTR@Timeline@Speed Fit#3", 0, panel_hex(14, 0x8206, {2})},
        {CMDID_PUT, "Device@DDR/VTR@Timeline@Test Fire@VTR/DDR@5#1", 0, panel_hex(14, 0x8F01, {2, 4})},
        {CMDID_GET, "Device@DDR/VTR@Timeline@Rewind@Action@1", 0, panel_hex(14, 0x1204, {0, 0, 0})},
        {CMDID_PUT, "Device@DDR/VTR@Timeline@Rewind@Test Fire@VTR/DDR@12#2", 0, panel_hex(14, 0x9F00, {2, 11, 0, 2})},
        {CMDID_PUT, "Device@DDR/VTR@File List@Cancel@4#1", 0, panel_hex(14, 0xA301, {3})},
        {CMDID_PUT, "Device@DDR/VTR@File List@Unload@1#1", 0, panel_hex(14, 0xA308, {0})},
        {CMDID_GET, "Device@DDR/VTR@File List@Cancel@4", -1, ""},
        {CMDID_GET, "Device@DDR/VTR@File List@Notice Info@6", 0, panel_hex(14, 0x2303, {5})},
        {CMDID_GET, "Device@DDR/VTR@File List@File Name@3", 0, panel_hex(14, 0x2307, {2})},
    };
    for (const auto &r : rows) {
        panel_stack::Walked w = panel_stack::walk(r.cmdid, r.path);
        EXPECT_EQ(w.result, r.result) << r.path;
        EXPECT_EQ(w.messages, r.hex.empty() ? Msgs{} : Msgs{r.hex}) << r.path;
    }
    // A file name starting with the byte 0x81 is opened as "#...".
    std::string name = "Device@DDR/VTR@File List@New File@2#\x81"
                       "ab";
    panel_stack::Walked w = panel_stack::walk(CMDID_PUT, name);
    ASSERT_EQ(w.raw.size(), 1u);
    std::vector<uint8_t> want = {0, 4, 0, 4 + 2 + 26, 0, 14, 0xA3, 0x05, 1, 1, '#', 'a', 'b'};
    want.resize(8 + 2 + 26, 0);
    EXPECT_EQ(w.raw[0], want);
}

// The value words the byte leaves of these trees take: the byte converter
// picks the table by group and command id.
TEST_F(PanelTreeWalk, ValueWordsOfTheByteLeaves)
{
    const struct {
        const char *line;
        std::string hex;
    } rows[] = {
        {"Device@VTR@Current Status@1#Play", panel_hex(14, 0xA202, {0, 9})},
        {"Device@DDR/VTR@Cueup&Play@Mode@12#Loop", panel_hex(11, 0x801A, {11, 130})},
        {"Device@DDR/VTR@Timeline@Action@2#Stop", panel_hex(14, 0x8204, {1, 3})},
        {"Device@DDR/VTR@Timeline@Rewind@Action@2#Cueup", panel_hex(14, 0x9204, {1, 0, 0, 1})},
        {"Info@Processor Status@4#NG->OK", panel_hex(11, 0x8002, {4, 129})},
        {"Macro@Attachment@All Clear#true", panel_hex(17, 0x8000, {0})},
        {"Macro@Reg@On Line Edit@Macro Edit Mode#true", panel_hex(17, 0x8004, {1})},
        {"Macro@Reg@On Line Edit@Insert#After", panel_hex(17, 0x8007, {1})},
        {"Macro@Reg@On Line Edit@Run#Previous", panel_hex(17, 0x800B, {0})},
        {"Macro@Reg@On Line Edit@Macro Insert Mode#Auto Insert", panel_hex(17, 0x800C, {1})},
        {"Macro@Reg@On Line Edit@Insert Enable Flag#true", panel_hex(17, 0x800D, {0})},
    };
    for (const auto &r : rows)
        EXPECT_EQ(sent(CMDID_PUT, r.line), Msgs{r.hex}) << r.line;
    // A word outside the table sends nothing.
    EXPECT_TRUE(sent(CMDID_PUT, "Device@VTR@Current Status@1#Dance").empty());
}

// A subscriber of a device leaf gets the panel's report of the item in
// the leaf's words.
TEST_F(PanelTreeWalk, DeviceReportsReachTheirSubscribers)
{
    const struct {
        const char *path;
        uint16_t aid, cmd;
        std::vector<uint8_t> data; // index bytes and value as the panel reports them
        const char *value;
    } rows[] = {
        {"Device@GPI Timeline@GPI Output Assign@3", 14, 0x0100, {3, 0, 5}, "OFF,0"},
        {"Device@GPI Timeline@GPI Output Assign@4", 14, 0x0100, {4, 2, 7}, "DCU,7"},
        {"Device@P-BUS Timeline@Action Assign@0@5", 14, 0x0000, {0, 5, 2, 7}, "Recall,7"},
        {"Device@VTR@Tally Back", 14, 0x2200, {0x0F, 0xFF, 0x0F, 0xFF}, "0x0FFF"},
        {"Device@DDR/VTR@Timeline@Action@2", 14, 0x0204, {1, 3}, "Stop"},
        {"Device@MACRO Timeline@Action Assign", 14, 0x0301, {1, 0, 20}, "1,20"},
    };
    int cid = 3;
    for (const auto &r : rows) {
        std::string line = std::string("add ") + r.path;
        ASSERT_EQ(process_client_command(line.data(), cid), 0) << r.path;
        panel_stack::panel_frames();
        std::vector<uint8_t> m = panel_msg(r.aid, r.cmd, r.data);
        m.resize(m.size() + 16, 0); // room for what a read appends
        panel_bridgefunc_bufaccess(WR_DATA, m.data());
        read_tallydata();
        EXPECT_EQ(panel_stack::lines(cid), std::vector<std::string>{std::string(r.path) + "#" + r.value}) << r.path;
        cid++;
    }
}

// A file name subscription of channel 3 reports the panel's file name of
// channel index 2 only.
TEST_F(PanelTreeWalk, FileNameOfChannelThreeReportsItsChannelOnly)
{
    std::string line = "add Device@DDR/VTR@File List@File Name@3";
    ASSERT_EQ(process_client_command(line.data(), 4), 0);
    panel_stack::panel_frames();
    auto report = [](uint8_t channel, const char *name) {
        std::vector<uint8_t> data = {channel};
        data.resize(1 + 24, 0);
        memcpy(data.data() + 1, name, strlen(name));
        std::vector<uint8_t> m = panel_msg(14, 0x2307, data);
        panel_bridgefunc_bufaccess(WR_DATA, m.data());
        read_tallydata();
    };
    report(1, "OTHER");
    EXPECT_TRUE(panel_stack::lines(4).empty());
    report(2, "CLIP0003");
    EXPECT_EQ(panel_stack::lines(4), std::vector<std::string>{"Device@DDR/VTR@File List@File Name@3#CLIP0003"});
}

} // namespace
