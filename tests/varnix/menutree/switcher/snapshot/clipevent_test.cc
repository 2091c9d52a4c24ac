// Snapshot clip events: the attribute messages, the list's reads and
// subscription bookkeeping, the list lines, and the kill flags the lists
// keep apart from the register lists of the same user regions.
#include "tests/varnix/support/ss_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"

namespace {

using setup_kit::Bytes;
using setup_kit::Msgs;
using setup_kit::walk;

// Encoder tests look at the messages of walk() or at the queued frames. List tests feed switcher
// reports through mirror_write() or mark records by a subscription, then run the list decoder and
// read the lines of one client. The tables are global, so they are cleared before each test.
class ClipEvent : public setup_kit::Fixture {
protected:
    void SetUp() override
    {
        setup_kit::Fixture::SetUp();
        ss_store_clear();
    }
};

const std::string Attr = "Snapshot@Snapshot@Clip Event@";

// A name message of User1, FM1, register 5: the name then zeros to 32 bytes.
std::string name_hex(const std::string &name)
{
    // The length 26 is 38: six bytes from 21 to the channel 6E, then the 32 bytes of the name.
    std::string s = "01 03 26 21 88 13 05 45 6E";
    char b[4];
    for (size_t i = 0; i < 32; i++) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise print as
        // FFFFFF80 and be cut off by the small buffer.
        snprintf(b, sizeof b, " %02X", i < name.size() ? static_cast<unsigned char>(name[i]) : 0);
        s += b;
    }
    return s;
}
// The rows of the next test keep only the c_str() pointer, so these strings must outlive them; a
// temporary would leave the pointer dangling.
const std::string NameCLIP1 = name_hex("CLIP1");
const std::string NameEmpty = name_hex("");

TEST_F(ClipEvent, AttributeMessages)
{
    struct Row {
        int cmdid;
        const char *path;
        const char *hex;
    } rows[] = {
        // Only "On" sets the flag.
        {CMDID_PUT, "User1@FM1@Event#5,On", "01 03 07 21 88 10 05 45 6E 01"},
        {CMDID_PUT, "User1@FM1@Event#5,on", "01 03 07 21 88 10 05 45 6E 00"},
        {CMDID_PUT, "User1@FM1@Event#5,ON", "01 03 07 21 88 10 05 45 6E 00"},
        {CMDID_PUT, "User1@FM1@Event#5,Off", "01 03 07 21 88 10 05 45 6E 00"},
        {CMDID_SET, "User8@FM8@AutoPlay#99,On", "01 03 07 21 88 11 63 4C 75 01"},
        {CMDID_PUT, "User3@FM2@Loop#1,On", "01 03 07 21 88 12 01 47 6F 01"},
        // Timecodes: the flag 6 for "On" and two zero bytes.
        {CMDID_PUT, "User1@FM1@StartTc#5,On", "01 03 09 21 88 14 05 45 6E 06 00 00"},
        {CMDID_PUT, "User2@FM4@StopTc#7,Off", "01 03 09 21 88 15 07 46 71 00 00 00"},
        {CMDID_PUT, "User1@FM1@Name#5,CLIP1", NameCLIP1.c_str()},
        {CMDID_PUT, "User1@FM1@Name#5,", NameEmpty.c_str()},
        // Other verbs: the bare header.
        {CMDID_GET, "User1@FM1@Event", "01 03 03 21 08 10"},
        {CMDID_READ, "User4@FM3@Name", "01 03 03 21 08 13"},
    };
    // A written message carries register, user region and channel. User8, FM8 and register 99 give
    // 63 4C 75, since User1 is 45 and FM1 is 6E, each plus 7, and 99 is 0x63. A write has 88 where
    // a read has 08.
    for (const Row &r : rows) {
        setup_kit::Walked w = walk(r.cmdid, Attr + r.path);
        EXPECT_EQ(w.result, 0) << r.path;
        EXPECT_EQ(w.messages, Msgs{r.hex}) << r.path;
    }
    // The header's host stays: dual operation gives host 128 once, a unit
    // prefix is not split out.
    swr_kit::set_panel_mode(2);
    EXPECT_EQ(walk(CMDID_PUT, "48@" + Attr + "User1@FM1@Event#5,On").messages, Msgs{"80 03 07 21 88 10 05 45 6E 01"});
}

TEST_F(ClipEvent, AttributeRefusals)
{
    // Registers 0 and 100 lie just outside 1 to 99. The name is split into two literals because C
    // and D are hex digits, and \x01CD would be read as one escape.
    for (const char *bad : {"User1@FM1@Event#0,On", "User1@FM1@Event#100,On", "User1@FM1@Event#On",
                            "User1@FM1@Event#x,On", "User1@FM1@Event#,On", "User1@FM1@Name#5,AB\x01" "CD"}) {
        setup_kit::Walked w = walk(CMDID_PUT, Attr + bad);
        EXPECT_EQ(w.result, -1) << bad;
        EXPECT_TRUE(w.messages.empty()) << bad;
    }
    EXPECT_TRUE(logged("ktr_enc_ss_clip_attribute: clip name with a control character, refused."));
    // 32 characters go as they are; a longer name is cut to its first 32.
    const std::string name32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    // The 32 characters fill the field with no zero byte left, so the name of 36 characters must
    // give the very same message.
    EXPECT_EQ(walk(CMDID_PUT, Attr + "User1@FM1@Name#5," + name32).messages, Msgs{name_hex(name32)});
    EXPECT_EQ(walk(CMDID_PUT, Attr + "User1@FM1@Name#5," + name32 + "6789").messages, Msgs{name_hex(name32)});
    // Outside the snapshot region, or without region or channel: nothing.
    CmdString_t row{"Event", 0, 0x08, 0x10, nullptr, ktr_enc_ss_clip_attribute, ktr_dec_ss_clip_attribute, -1, 0, 0, 0};
    // Each round spoils one thing: region 0x20 in place of 0x21, then no user region, then no
    // channel. The result is 0 with no message, unlike the -1 of a bad value.
    for (int c = 0; c < 3; c++) {
        ClientCmdData_t r = swr_kit::make_record(&row, CMDID_PUT, "5,On", c == 0 ? 0x20 : 0x21);
        r.num_arg1 = c == 1 ? 0 : 5;
        r.num_arg2 = c == 2 ? 0 : 0x6E;
        swr_kit::Encoded e = swr_kit::encode_with(ktr_enc_ss_clip_attribute, r);
        EXPECT_EQ(e.result, 0) << c;
        EXPECT_TRUE(e.messages.empty()) << c;
    }
}

// The reads of a User1 list, in order: five attributes for registers 1-99
// (all channels at once), then the names of every register and channel.
Msgs list_reads(uint8_t u)
{
    Msgs out;
    char m[64];
    // One read covers all eight channels. The channel bytes 6E to 74 have 0x80 added, giving EE to
    // F4, and the last one, 75, goes without it.
    for (int attr : {0x10, 0x11, 0x12, 0x14, 0x15})
        for (int reg = 1; reg <= 99; reg++) {
            snprintf(m, sizeof m, "01 03 0D 21 08 %02X %02X %02X EE EF F0 F1 F2 F3 F4 75", attr, reg, u);
            out.push_back(m);
        }
    // Names are read one channel at a time, with the channel running inside the register: 99 times
    // 8 makes 792 frames after the 495 attribute reads.
    for (int reg = 1; reg <= 99; reg++)
        for (int ch = 0x6E; ch <= 0x75; ch++) {
            snprintf(m, sizeof m, "01 03 06 21 08 13 %02X %02X %02X", reg, u, ch);
            out.push_back(m);
        }
    return out;
}

TEST_F(ClipEvent, ListReadQueuesItsReadsAndMarksTheRegion)
{
    setup_kit::Walked w = walk(CMDID_READ, Attr + "User1@List");
    EXPECT_EQ(w.result, 0);
    // The reads go to the processor queue and not into the encoder's own messages, so they are
    // looked for in proc_frames().
    EXPECT_TRUE(w.messages.empty());
    Msgs frames = setup_kit::proc_frames();
    Msgs want = list_reads(0x45);
    ASSERT_EQ(want.size(), 495u + 792u);
    EXPECT_EQ(frames, want);
    EXPECT_EQ(SSClipKillFlag[0], 1);
    // Every record of the region is marked 2, so that the next list pass sends it whether or not a
    // report changes it. The following check shows that User2's records stay unmarked.
    for (int ch = 0; ch < 8; ch++)
        for (int reg = 0; reg < 99; reg++)
            ASSERT_EQ(IsSSClipAttribChanged[0][0][ch][reg][SS_CHANGED], 2);
    EXPECT_EQ(IsSSClipAttribChanged[0][1][0][0][SS_CHANGED], 0);
    // User8 reads its own region byte.
    walk(CMDID_READ, Attr + "User8@List");
    EXPECT_EQ(setup_kit::proc_frames(), list_reads(0x4C));
}

TEST_F(ClipEvent, ListVerbs)
{
    // ADD marks the region and raises its kill flag as READ does, but queues no reads.
    setup_kit::Walked w = walk(CMDID_ADD, Attr + "User2@List");
    EXPECT_EQ(w.result, 0);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_TRUE(setup_kit::proc_frames().empty());
    EXPECT_EQ(SSClipKillFlag[1], 1);
    EXPECT_EQ(IsSSClipAttribChanged[0][1][7][98][SS_CHANGED], 2);
    // User2 is region 6: entry 1 of the clip flags, which start at User1, and entry 5 of the
    // register list's flags, which must stay down.
    EXPECT_EQ(SnapShotKillFlag[5], 0);
    // Clears the flag that ADD raised, so the check after REMOVE shows that REMOVE raises none.
    // The loop at the end of the test needs it as well.
    ss_store_clear();
    EXPECT_EQ(walk(CMDID_REMOVE, Attr + "User2@List").result, 0);
    EXPECT_EQ(SSClipKillFlag[1], 0);
    EXPECT_EQ(walk(CMDID_GET, Attr + "User2@List").result, -1);
    EXPECT_EQ(walk(CMDID_PUT, Attr + "User2@List#1").result, -1);
    // A region that is no user region: nothing, result 1.
    CmdString_t row{"List", 0, 0x08, 0, nullptr, ktr_enc_ss_clip_event_list, ktr_dec_ss_clip_event_list, -1, 0, 0, 0};
    // User regions run from 5 to 12, so 4 and 13 test both edges. The result is 1, not the -1 of a
    // refused verb.
    for (int region : {1, 4, 13, 21, 0}) {
        ClientCmdData_t r = swr_kit::make_record(&row, CMDID_READ, "", 0x21);
        r.num_arg1 = static_cast<uint16_t>(region);
        swr_kit::Encoded e = swr_kit::encode_with(ktr_enc_ss_clip_event_list, r);
        EXPECT_EQ(e.result, 1) << region;
        EXPECT_EQ(e.nodes, 0) << region;
    }
    EXPECT_TRUE(setup_kit::proc_frames().empty());
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(SSClipKillFlag[k], 0);
}

TEST_F(ClipEvent, ListLines)
{
    ss_kit::Entry e;
    ss_kit::make_entry(e, "Snapshot@Snapshot@Clip Event@User1@List#", 1u << 3, 5, 6);
    // The switcher's reports of register 5, channel 2.
    for (const Bytes &m : {Bytes{1, 3, 7, 0x21, 0x88, 0x10, 5, 0x45, 0x6F, 1},
                           Bytes{1, 3, 7, 0x21, 0x88, 0x11, 5, 0x45, 0x6F, 0},
                           Bytes{1, 3, 7, 0x21, 0x88, 0x12, 5, 0x45, 0x6F, 1},
                           Bytes{1, 3, 9, 0x21, 0x88, 0x14, 5, 0x45, 0x6F, 1, 0x01, 0x2C}}) {
        swr_kit::mirror_write(m);
    }
    Bytes name{1, 3, 38, 0x21, 0x88, 0x13, 5, 0x45, 0x6F, 'C', 'L', 'I', 'P', '1'};
    // The header is 9 bytes and the name field 32, so the message is 41 bytes long: the 38 it
    // declares and the three before them.
    name.resize(9 + 32, 0);
    swr_kit::mirror_write(name);
    char value[512];
    EXPECT_EQ(ktr_dec_ss_clip_event_list(nullptr, &e.e, value, sizeof value), 1);
    const std::string list = "Snapshot@Snapshot@Clip Event@User1@List#";
    // Five reports on one record make a single line. The start timecode 01 2C is 300, and the stop
    // timecode, not reported so far, shows as -1.
    EXPECT_EQ(setup_kit::lines(3), std::vector<std::string>{list + "FM2,5,ON,OFF,ON,CLIP1,300,-1"});
    EXPECT_STREQ(value, "1");
    // Sent: nothing more.
    EXPECT_EQ(ktr_dec_ss_clip_event_list(nullptr, &e.e, value, sizeof value), 1);
    EXPECT_TRUE(setup_kit::lines(3).empty());
    EXPECT_STREQ(value, "");
    // Switcher 2's reports are not listed.
    swr_kit::mirror_write({2, 3, 7, 0x21, 0x88, 0x10, 6, 0x45, 0x6F, 1});
    EXPECT_EQ(ktr_dec_ss_clip_event_list(nullptr, &e.e, value, sizeof value), 1);
    EXPECT_TRUE(setup_kit::lines(3).empty());
    // A stop timecode, and an event of another user region.
    swr_kit::mirror_write({1, 3, 9, 0x21, 0x88, 0x15, 5, 0x45, 0x6F, 1, 0x00, 0x07});
    swr_kit::mirror_write({1, 3, 7, 0x21, 0x88, 0x10, 5, 0x46, 0x6F, 1});
    EXPECT_EQ(ktr_dec_ss_clip_event_list(nullptr, &e.e, value, sizeof value), 1);
    // The line is built from the stored record, so the earlier values come again with the new stop
    // timecode 7. The User2 event, region byte 46, adds no line to the User1 list.
    EXPECT_EQ(setup_kit::lines(3), std::vector<std::string>{list + "FM2,5,ON,OFF,ON,CLIP1,300,7"});
}

TEST_F(ClipEvent, SubscriptionSendsKillThenEveryRecordInOrder)
{
    ss_kit::Entry e;
    ss_kit::make_entry(e, "L#", 1u << 2, 12, 6);
    // Written straight into the table, with no change flag. It is the mark set by ADD that brings
    // this record out.
    SSClipAttribInfo[0][7][0][0].event = 1;
    walk(CMDID_ADD, Attr + "User8@List");
    char value[512];
    EXPECT_EQ(ktr_dec_ss_clip_event_list(nullptr, &e.e, value, sizeof value), 1);
    std::vector<std::string> got = setup_kit::lines(2);
    // The KILL line and 792 records. The size is asserted first because the indexes below depend
    // on it.
    ASSERT_EQ(got.size(), 1u + 99u * 8u);
    EXPECT_EQ(got[0], "L#KILL");
    EXPECT_EQ(got[1], "L#FM1,1,ON,OFF,OFF,,-1,-1");
    EXPECT_EQ(got[2], "L#FM2,1,OFF,OFF,OFF,,-1,-1");
    // Channels run inside registers, so eight lines for register 1 follow the KILL, and register 2
    // starts at index 9.
    EXPECT_EQ(got[9], "L#FM1,2,OFF,OFF,OFF,,-1,-1");
    EXPECT_EQ(got.back(), "L#FM8,99,OFF,OFF,OFF,,-1,-1");
    EXPECT_EQ(SSClipKillFlag[7], 0);
}

// The register list and the clip-event list of one user region each send
// their own KILL, whichever runs first.
TEST_F(ClipEvent, KillFlagsApartFromTheRegisterList)
{
    // With a shared flag, the list that runs first would clear it and the other would lose its
    // KILL, so both orders are tried on a cleared store.
    for (bool clip_first : {true, false}) {
        ss_store_clear();
        ss_kit::Entry clip, regs;
        ss_kit::make_entry(clip, "Snapshot@Snapshot@Clip Event@User3@List#", 1u << 1, 7, 6);
        ss_kit::make_entry(regs, "Snapshot@Snapshot@Attribute@User3@List#", 1u << 4, 7, 6);
        ASSERT_EQ(walk(CMDID_ADD, Attr + "User3@List").result, 0);
        ASSERT_EQ(walk(CMDID_ADD, "Snapshot@Snapshot@Attribute@User3@List").result, 0);
        char value[512];
        if (clip_first) {
            ktr_dec_ss_clip_event_list(nullptr, &clip.e, value, sizeof value);
            ktr_dec_ss_list(nullptr, &regs.e, value, sizeof value);
        } else {
            ktr_dec_ss_list(nullptr, &regs.e, value, sizeof value);
            ktr_dec_ss_clip_event_list(nullptr, &clip.e, value, sizeof value);
        }
        // Each entry has its own client bit, 1 and 4, which keeps the lines of the two lists
        // apart.
        std::vector<std::string> c = setup_kit::lines(1), r = setup_kit::lines(4);
        ASSERT_FALSE(c.empty()) << clip_first;
        ASSERT_FALSE(r.empty()) << clip_first;
        EXPECT_EQ(c[0], "Snapshot@Snapshot@Clip Event@User3@List#KILL") << clip_first;
        EXPECT_EQ(r[0], "Snapshot@Snapshot@Attribute@User3@List#KILL") << clip_first;
        EXPECT_EQ(c.size(), 1u + 792u) << clip_first;
        EXPECT_EQ(r.size(), 1u + 99u + 1u) << clip_first; // and the temporary duration
        EXPECT_EQ(SSClipKillFlag[2], 0);
        EXPECT_EQ(SnapShotKillFlag[6], 0);
    }
}

TEST_F(ClipEvent, LineOfOneRecord)
{
    // Second switcher, User1, FM8, register 99: the indexes count from 0, while the call below
    // takes region 5, register 99 and channel 8.
    SSClipAttrib_t &c = SSClipAttribInfo[1][0][7][98];
    c.event = 1;
    c.autoplay = 1;
    c.loop = 0;
    snprintf(c.name, sizeof c.name, "%s", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    // The first byte says whether there is a timecode. With 1, FF FF is the value 65535; the stop
    // timecode has 0 there and prints -1, so the largest value is not taken for none.
    c.start_tc[0] = 1;
    c.start_tc[1] = 0xFF;
    c.start_tc[2] = 0xFF;
    char line[128];
    ASSERT_GT(ss_clip_event_line(1, 5, 99, 8, line, sizeof line), 0);
    EXPECT_STREQ(line, "FM8,99,ON,ON,OFF,ABCDEFGHIJKLMNOPQRSTUVWXYZ012345,65535,-1");
    // Each call puts one argument just out of range: region 4, register 100, channel 9 and
    // switcher index 2.
    EXPECT_EQ(ss_clip_event_line(0, 4, 1, 1, line, sizeof line), -1);
    EXPECT_EQ(ss_clip_event_line(0, 5, 100, 1, line, sizeof line), -1);
    EXPECT_EQ(ss_clip_event_line(0, 5, 1, 9, line, sizeof line), -1);
    EXPECT_EQ(ss_clip_event_line(2, 5, 1, 1, line, sizeof line), -1);
}

} // namespace
