// The effect and macro registers on the road: Varnix with the simulator
// playing the panel's registers, durations and attachments on loopback.
#include "tests/varnix/support/effect_kit.h"

#include <algorithm>
#include <string>

namespace {

class EffectEndToEnd : public panel_stack::PanelStack {
protected:
    void SetUp() override
    {
        panel_stack::PanelStack::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(start_with(QuietIni));
    }
    // Frames the simulator received on the panel link that start with the
    // hex text prefix.
    int panel_frames_starting(const std::string &prefix) const
    {
        int n = 0;
        for (const procsim::Frame &f : sim->received())
            if (f.link == procsim::PANEL_LINK && procsim::to_hex(f.payload).rfind(prefix, 0) == 0)
                n++;
        return n;
    }
};

TEST_F(EffectEndToEnd, LockOfRegionBitmap3000GivesTwoMessagesRegions16And17)
{
    say("put Effect@Effect@Lock@Lock#3000,1,10,true");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 09 10 00 A5 10 00 01 00 0A 01"))) << log();
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 09 10 00 A5 11 00 01 00 0A 01"))) << log();
    ASSERT_TRUE(sync(fd, acc));
    EXPECT_EQ(panel_frames_starting("00 04 00 09 10 00 A5"), 2);
    // The panel locked the registers of both regions.
    for (int region : {16, 17})
        for (int reg : {1, 10})
            EXPECT_EQ(procsim::effect_register(*sim, region, reg).attribute, 0x02) << region << " " << reg;
    EXPECT_EQ(procsim::effect_register(*sim, 16, 11).attribute, 0);
}

// The list of VQE2 takes the panel's report of region 33 as its own.
TEST_F(EffectEndToEnd, ListOfVQE2ReceivesTheRegisterOfRegion33)
{
    const std::string path = "Effect@Effect@Attribute@List@VQE2#";
    say("add Effect@Effect@Attribute@List@VQE2");
    ASSERT_TRUE(line(path + "399,E,,,,0")) << log();
    ASSERT_TRUE(procsim::regstat_report(*sim, 33, 7, "REMOTE", 0x01, 12));
    EXPECT_TRUE(line(path + "7,,REMOTE,,,12")) << acc.substr(acc.size() > 400 ? acc.size() - 400 : 0);
}

// Operations put through Varnix change the panel's registers, and the
// panel's reports reach the subscribed lists and durations.
TEST_F(EffectEndToEnd, OperationsComeBackAsListLines)
{
    const std::string list = "Effect@Effect@Attribute@List@P/P#";
    say("add Effect@Effect@Attribute@List@P/P");
    say("add Effect@Effect@Attribute@Temporary Duration@P/P");
    ASSERT_TRUE(line(list + "99,E,,,,0")) << log();
    ASSERT_TRUE(line("Effect@Effect@Attribute@Temporary Duration@P/P#0"));
    say("put Effect@Effect@Rename@Rename#1,3,OPENING");
    EXPECT_TRUE(line(list + "3,E,OPENING,,,0"));
    say("put Effect@Effect@Lock@Lock#1,3,3,true");
    EXPECT_TRUE(line(list + "3,E,OPENING,L,,0"));
    say("put Effect@Effect@Attribute@Effect Dissolve#1,4,4,true,45");
    EXPECT_TRUE(line(list + "4,E,,,D,45"));
    // A delete spares the locked register 3 (what came before is dropped:
    // the first list held an empty register 4 too).
    ASSERT_TRUE(sync(fd, acc));
    acc.clear();
    say("put Effect@Effect@Delete@Delete#1,3,4");
    EXPECT_TRUE(line(list + "4,E,,,,0"));
    say("put Effect@Effect@Attribute@Temporary Duration@P/P#90");
    EXPECT_TRUE(line("Effect@Effect@Attribute@Temporary Duration@P/P#90"));
    ASSERT_TRUE(sync(fd, acc));
    EXPECT_EQ(procsim::effect_register(*sim, 0, 3).name, "OPENING");
    EXPECT_EQ(procsim::tempduration(*sim, 0), 90);
}

// Copy, move and the effect all-delete change the panel's registers as
// well; the lists show the registers they changed.
TEST_F(EffectEndToEnd, CopyMoveAndAllDeleteComeBackAsListLines)
{
    const std::string list = "Effect@Effect@Attribute@List@User2#";
    say("add Effect@Effect@Attribute@List@User2");
    ASSERT_TRUE(line(list + "99,E,,,,0")) << log();
    ASSERT_TRUE(procsim::regstat_report(*sim, 8, 5, "SRC", 0x01, 3));
    ASSERT_TRUE(sync(fd, acc));
    say("put Effect@Effect@Copy/Merge@Copy#User1,5,5,User2,7,true");
    EXPECT_TRUE(line(list + "7,,SRC,,,3"));
    // What came before is dropped: the first list held empty registers 7
    // and 8 too. Register 7 comes before 8 in the list.
    ASSERT_TRUE(sync(fd, acc));
    acc.clear();
    say("put Effect@Effect@Move@Move#User2,7,7,User2,8,true");
    EXPECT_TRUE(line(list + "8,,SRC,,,3"));
    EXPECT_NE(acc.find(list + "7,E,,,,0\r\n"), std::string::npos) << acc;
    ASSERT_TRUE(sync(fd, acc));
    acc.clear();
    say("put Register@All Delete@Effect#true");
    EXPECT_TRUE(line(list + "8,E,,,,0"));
    ASSERT_TRUE(sync(fd, acc));
    EXPECT_EQ(procsim::effect_register(*sim, 8, 5).name, "");
}

// The attachment list follows the panel's attachments and its All Clear.
TEST_F(EffectEndToEnd, AttachmentsAndAllClear)
{
    const std::string list = "Macro@Attachment@List#";
    say("add Macro@Attachment@List");
    ASSERT_TRUE(sync(fd, acc));
    ASSERT_TRUE(procsim::attach_report(*sim, 4, 10, 20, 1, 0));
    ASSERT_TRUE(procsim::attach_report(*sim, 6, 1, 2, 1, 2));
    EXPECT_TRUE(line(list + "4,10,20,1,Pre")) << log();
    EXPECT_TRUE(line(list + "6,1,2,1,Only"));
    say("put Macro@Attachment@All Clear#true");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 05 00 11 80 00 00")));
    EXPECT_TRUE(line(list + "4,10,20,0,Pre"));
    EXPECT_TRUE(line(list + "6,1,2,0,Only"));
}

} // namespace
