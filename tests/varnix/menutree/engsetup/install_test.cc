// Install: the Version and Unit Config leaves, the License function-list
// rows, the function-list readers and capability checks, and the
// function-list requests of the initial read.
#include "tests/varnix/support/sysconf_kit.h"

#include "varnix/core/initread.h"
#include "varnix/core/sockset.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_frame.h"

namespace {

using sysconf_kit::Bytes;
using sysconf_kit::walk_in;
using Strings = std::vector<std::string>;

// Paths given to in() start below EngSetupV01H06_tbl, so they begin with the leaf group's name,
// such as "Version@MainApp", and not with the full path a client types.
class Install : public sysconf_kit::Fixture {
protected:
    // hostinfo selects the switcher for the Unit Config rows: 16 gives messages that start with
    // 01, 32 gives 02. The Version and License rows leave it 0, because their path alone settles
    // the destination.
    sysconf_kit::Walked in(int cmdid, const std::string &p, uint16_t hostinfo = 0)
    {
        return walk_in(EngSetupV01H06_tbl, cmdid, p, hostinfo);
    }
};

// Switcher unit's function list with byte 1 and byte 3 as given.
void swr_list(uint8_t unit, uint8_t b1, uint8_t b3)
{
    // The third byte counts what follows it: three address bytes and 32 list bytes make 35. A list
    // of another size needs another count.
    Bytes msg = {unit, 0x03, 35, 0x20, 0x10, 0x11};
    Bytes list(32, 0);
    list[1] = b1;
    list[3] = b3;
    msg.insert(msg.end(), list.begin(), list.end());
    swr_kit::mirror_write(msg);
}

// Effects processor host's function list with byte 16 as given.
void vqe_list(uint8_t host, uint8_t b16)
{
    Bytes list(32, 0);
    list[16] = b16;
    // 70 00 31 is the address that the License rows' reads carry too, so the list lands in the
    // item those rows report.
    Bytes addr = {0x70, 0x00, 0x31};
    addr.insert(addr.end(), list.begin(), list.end());
    codec_kit::Bytes m = codec_kit::vqe(host, 0x01, addr);
    vqe_bridgefunc_bufaccess(WR_DATA, m.data());
}

// The subscriber is told value once; once the item is marked sent,
// nothing more until it changes, unless TallyMode is on.
void reported_once(sysconf_kit::Sub &sub, const Bytes &sent, const std::string &value)
{
    std::string v;
    // The order matters: the value has to be decoded before the item is marked sent, or the empty
    // second answer would prove nothing. An empty string with result 0 means "nothing to tell",
    // not a failure.
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, value);
    swr_kit::mirror_sent(sent);
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "");
    // TallyMode is still 1 on return. A caller that goes on to check for silence must clear it
    // first.
    TallyMode = 1;
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, value);
}

TEST_F(Install, UnitConfigPutWithUnitPrefix)
{
    record(1, 2);
    // Values travel as two bytes, high byte first: 21 becomes 00 15 and 65535 becomes FF FF, so
    // 65536 and -1 do not fit and are refused. A put sets 0x80 in the second address byte (10
    // becomes 90) and counts 5, three address bytes and two of data; an assign has the same bit
    // but no data, so it counts 3. A refused row must leave no message at all.
    struct Row {
        int cmdid;
        const char *path;
        uint16_t hostinfo;
        int result;
        Strings messages;
    } rows[] = {
        {CMDID_PUT, "Unit Config@CCR Config#21", 16, 0, {"01 03 05 20 90 20 00 15"}},
        {CMDID_SET, "Unit Config@FM Data#65535", 32, 0, {"02 03 05 20 90 21 FF FF"}},
        {CMDID_READ, "Unit Config@FM Data", 16, 0, {"01 03 03 20 10 21"}},
        {CMDID_ASSIGN, "Unit Config@CCR Config", 16, 0, {"01 03 03 20 90 20"}},
        {CMDID_FIRSTREF, "Unit Config@CCR Config", 16, -1, {}},
        {CMDID_PUT, "Unit Config@CCR Config#abc", 16, -1, {}},
        {CMDID_PUT, "Unit Config@CCR Config#", 16, -1, {}},
        {CMDID_PUT, "Unit Config@CCR Config#65536", 16, -1, {}},
        {CMDID_PUT, "Unit Config@CCR Config#-1", 16, -1, {}},
        {CMDID_PUT, "Unit Config@CCR Config#12x", 16, -1, {}},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = in(r.cmdid, r.path, r.hostinfo);
        EXPECT_EQ(w.result, r.result) << r.path;
        EXPECT_EQ(w.messages, r.messages) << r.path;
    }
    EXPECT_TRUE(logged("sys_enc_unitconfig: illegal value [abc]."));
}

TEST_F(Install, UnitConfigDecoderReportsTheNumber)
{
    record(1, 2);
    sysconf_kit::Walked w = in(CMDID_READ, "Unit Config@CCR Config", 16);
    sysconf_kit::Sub sub(w, "U#");
    // The data bytes 01 02 are read high byte first: 1 * 256 + 2 = 258. Differing bytes make a
    // swapped order show up as 513.
    swr_kit::mirror_write({1, 3, 5, 0x20, 0x10, 0x20, 0x01, 0x02});
    // The item is marked sent by its read form, which has count 3 and no data, not by the report
    // that filled it.
    reported_once(sub, {1, 3, 3, 0x20, 0x10, 0x20}, "258");
}

TEST_F(Install, VersionRows)
{
    // The fourth byte counts the bytes after it: 5 for a read, 10 for the put, whose text "V2.1"
    // goes out with a closing zero. The last byte of a read, 00 to 03, tells the four names apart,
    // and a put sets 0x80 in the byte after 0B.
    struct Row {
        int cmdid;
        const char *path;
        Strings messages;
    } rows[] = {
        {CMDID_READ, "Version@MainApp", {"00 04 00 05 00 0B 00 03 00"}},
        {CMDID_READ, "Version@Main2nd", {"00 04 00 05 00 0B 00 03 01"}},
        {CMDID_READ, "Version@Comm0App", {"00 04 00 05 00 0B 00 03 02"}},
        {CMDID_READ, "Version@Comm02nd", {"00 04 00 05 00 0B 00 03 03"}},
        {CMDID_PUT, "Version@MainApp#V2.1", {"00 04 00 0A 00 0B 80 03 00 56 32 2E 31 00"}},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = in(r.cmdid, r.path);
        EXPECT_EQ(w.result, 0) << r.path;
        EXPECT_EQ(w.messages, r.messages) << r.path;
    }
    // The second rows of a name: only the initial read, which walks every row, reaches them.
    const CmdString_t *v = sysconf_kit::find_row(EngSetupV01H06_tbl, "Version")->child;
    EXPECT_EQ(v[4].cmd2, 4);
    EXPECT_EQ(v[4].readflags, IR_PANEL);
    EXPECT_EQ(v[5].cmd2, 3);
    EXPECT_EQ(v[5].readflags, 0);
    // A null name ends the table. Adding or dropping a row moves it from index 6 and fails here.
    EXPECT_EQ(v[6].name, nullptr);
}

TEST_F(Install, FunctionListCapabilities)
{
    unsigned char buf[32];
    // Before any report: all zero.
    EXPECT_EQ(ktr_chk_SwrV600(1), 0);
    EXPECT_EQ(ktr_chk_SwrV600(2), 0);
    // The buffer starts as 0xAA so that the zeros checked below must have been written by the
    // reader, not left over.
    memset(buf, 0xAA, sizeof buf);
    EXPECT_EQ(vqe_read_functionlist(3, buf), 32);
    EXPECT_EQ(Bytes(buf, buf + 32), Bytes(32, 0));
    swr_list(1, 0x01, 0x84);
    EXPECT_EQ(ktr_chk_SwrV600(1), 1);
    // Lists are kept per unit: switcher 1's report leaves switcher 2's answer at 0.
    EXPECT_EQ(ktr_chk_SwrV600(2), 0);
    EXPECT_EQ(is_swr_dualprocmode(), 0);
    EXPECT_EQ(is_swr_singleproc3g(), 1);
    // Byte 1 drops to 0, and byte 3 loses 0x80 but keeps 0x04. The V600 check goes back to 0 and
    // the two mode answers swap, so the checks have to follow the latest list and not remember an
    // earlier one.
    swr_list(1, 0x00, 0x04);
    EXPECT_EQ(ktr_chk_SwrV600(1), 0);
    EXPECT_EQ(is_swr_dualprocmode(), 1);
    EXPECT_EQ(is_swr_singleproc3g(), 0);
    vqe_list(3, 0x02);
    EXPECT_EQ(vqe_read_functionlist(3, buf), 32);
    EXPECT_EQ(buf[16], 0x02);
    EXPECT_EQ(is_vqe_dualprocmode(), 1);
    // A new list replaces the old one whole: with 0x02 gone from byte 16 dual mode ends, and 0x04
    // gives the single 3G answer.
    vqe_list(3, 0x04);
    EXPECT_EQ(is_vqe_dualprocmode(), 0);
    EXPECT_EQ(is_vqe_singleproc3g(), 1);
}

// The License rows: one read of the named device's function-list item.
TEST_F(Install, LicenseFunctionListRows)
{
    record(1, 2, {1, 2, 3, 4});
    // Four commands, add, read, get and remove, send the same single read. The two reference
    // commands succeed silently, and the writing commands and the initial read are refused with
    // -1. An effects processor's host number is its own number plus 2, so VQE1 is 03 and VQE4 is
    // 06.
    struct Row {
        int cmdid;
        const char *path;
        int result; // -2: no such row
        Strings messages;
    } rows[] = {
        {CMDID_ADD, "License@Function List@SWR1", 0, {"01 03 03 20 10 11"}},
        {CMDID_READ, "License@Function List@SWR2", 0, {"02 03 03 20 10 11"}},
        {CMDID_GET, "License@Function List@VQE1", 0, {"03 08 04 01 70 00 31"}},
        {CMDID_REMOVE, "License@Function List@VQE4", 0, {"06 08 04 01 70 00 31"}},
        {CMDID_FIRSTREF, "License@Function List@SWR1", 0, {}},
        {CMDID_LASTREF, "License@Function List@VQE2", 0, {}},
        {CMDID_PUT, "License@Function List@SWR1#00", -1, {}},
        {CMDID_SET, "License@Function List@VQE3#00", -1, {}},
        {CMDID_ASSIGN, "License@Function List@SWR2", -1, {}},
        {CMDID_INITREAD, "License@Function List@SWR1", -1, {}},
        // A panel's list is not kept: no row names it.
        {CMDID_ADD, "License@Function List@PNL1", -2, {}},
        {CMDID_ADD, "License@Function List@SWR3", -2, {}},
        {CMDID_ADD, "License@Function List@VQE5", -2, {}},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = in(r.cmdid, r.path);
        EXPECT_EQ(w.result, r.result) << r.path;
        EXPECT_EQ(w.messages, r.messages) << r.path;
    }
    EXPECT_TRUE(logged("sys_enc_functionlist: not supported command"));
    // Not read at the initial read: it asks for the lists itself.
    const CmdString_t *l = sysconf_kit::find_row(EngSetupV01H06_tbl, "License");
    // An assertion, not an expectation, because the next lines follow this pointer.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->descflags, 0);
    for (const CmdString_t *r = l->child[0].child; r->name != nullptr; r++)
        EXPECT_EQ(r->readflags, 0) << r->name;
}

// A row's own first number names a device that has no list: refused.
TEST_F(Install, LicenseFunctionListRefusesAnUnknownDevice)
{
    // The walk supplies a valid record; the loop then overwrites just its first number, so a
    // refusal can come from nothing else.
    sysconf_kit::Walked w = in(CMDID_ADD, "License@Function List@SWR1");
    for (uint16_t device : {0x00, 0x30, 0x33, 0x41, 0x80, 0x85, 0x8F}) {
        w.record.num_arg1 = device;
        // Starting from null shows that a refused call hands no command list back.
        CmdData *list = nullptr;
        EXPECT_EQ(sys_enc_functionlist(&w.record, &list), -1) << device;
        EXPECT_EQ(list, nullptr);
    }
    // The device is logged in hexadecimal: 0x41 appears as 41, not 65.
    EXPECT_TRUE(logged("sys_enc_functionlist: no function list for device [41]."));
}

// The list as 64 hexadecimal digits, byte k in digits 2k and 2k + 1, when
// it has arrived or changed.
TEST_F(Install, LicenseFunctionListDecoderReportsTheList)
{
    record(1, 2, {1, 2, 3, 4});
    sysconf_kit::Walked w = in(CMDID_ADD, "License@Function List@SWR2");
    sysconf_kit::Sub sub(w, "L#");
    std::string v;
    // Nothing before the switcher's reply.
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "");
    swr_list(2, 0x01, 0x84);
    reported_once(sub, {2, 3, 3, 0x20, 0x10, 0x11},
                  "0001008400000000000000000000000000000000000000000000000000000000");
    // reported_once left TallyMode on, which would repeat switcher 2's unchanged list and hide
    // whether switcher 1's report had leaked into it.
    TallyMode = 0;
    // Switcher 1's list is another item.
    swr_list(1, 0xFF, 0xFF);
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "");

    sysconf_kit::Walked wv = in(CMDID_ADD, "License@Function List@VQE3");
    sysconf_kit::Sub vsub(wv, "V#");
    // VQE3 is host 5. Byte 16 fills digits 32 and 33, so the 06 follows 32 zeros.
    vqe_list(5, 0x06);
    EXPECT_EQ(vsub.decode(&v), 0);
    EXPECT_EQ(v, "0000000000000000000000000000000006000000000000000000000000000000");
}

// A block that is not one function-list read is refused, never read past.
TEST_F(Install, LicenseFunctionListDecoderRefusesOtherBlocks)
{
    Clientdmb block{};
    char v[512];
    // Each block opens with a two-byte length of the message behind it: 00 06 for a switcher read,
    // 00 07 for an effects processor read. The cases break one thing at a time: that length, the
    // item address, or the device, where only hosts 3 to 6 are effects processors.
    struct Case {
        const char *what;
        Bytes framed;
    } cases[] = {
        {"empty", {}},
        {"short", {0x00, 0x06, 0x01, 0x03}},
        {"count past the block", {0x00, 0x20, 0x01, 0x03, 0x03, 0x20, 0x10, 0x11}},
        {"another switcher item", {0x00, 0x06, 0x01, 0x03, 0x03, 0x20, 0x10, 0x21}},
        {"a third switcher", {0x00, 0x06, 0x03, 0x03, 0x03, 0x20, 0x10, 0x11}},
        {"a panel", {0x00, 0x06, 0x00, 0x04, 0x00, 0x04, 0x00, 0x14}},
        {"an effects processor's other item", {0x00, 0x07, 0x03, 0x08, 0x04, 0x01, 0x70, 0x00, 0x32}},
        {"host 7", {0x00, 0x07, 0x07, 0x08, 0x04, 0x01, 0x70, 0x00, 0x31}},
        {"host 2 as an effects processor", {0x00, 0x07, 0x02, 0x08, 0x04, 0x01, 0x70, 0x00, 0x31}},
    };
    for (const Case &c : cases) {
        // Cleared for each case, or bytes of a longer earlier case could complete a short one.
        memset(&block, 0, sizeof block);
        memcpy(block.cmd_array, c.framed.data(), c.framed.size());
        block.length = static_cast<uint16_t>(c.framed.size());
        // The "x" must be gone afterwards: a refusal also empties the caller's value.
        strcpy(v, "x");
        EXPECT_EQ(sys_dec_functionlist(&block, nullptr, v, sizeof v), -1) << c.what;
        EXPECT_STREQ(v, "") << c.what;
    }
    // A value buffer too small for the 64 digits.
    record(1, 2);
    sysconf_kit::Walked w = in(CMDID_ADD, "License@Function List@SWR1");
    sysconf_kit::Sub sub(w, "L#");
    // With a list present, only the buffer size can cause the refusal below.
    swr_list(1, 0x01, 0x00);
    memset(&block, 0, sizeof block);
    const Bytes read = {0x00, 0x06, 0x01, 0x03, 0x03, 0x20, 0x10, 0x11};
    memcpy(block.cmd_array, read.data(), read.size());
    block.length = static_cast<uint16_t>(read.size());
    EXPECT_EQ(sys_dec_functionlist(&block, nullptr, v, 64), -1);
    // 64 digits and the closing zero need 65 bytes. The refused call just before has not used up
    // the report, which still comes out here.
    EXPECT_EQ(sys_dec_functionlist(&block, nullptr, v, 65), 0);
    EXPECT_EQ(std::string(v).substr(0, 4), "0001");
}

TEST_F(Install, FunctionListRequests)
{
    remove_all_proc_sendqueue();
    // The status arrays count from 0: index 1 is switcher 2 and index 3 is effects processor 4.
    procstatus_ktr[1] = 1;
    procstatus_vqe[3] = 1;
    EXPECT_EQ(sys_request_swr_functionlist(2), 0);
    EXPECT_EQ(sys_request_vqe_functionlist(4), 0);
    EXPECT_EQ(sys_request_swr_functionlist(3), -1);
    EXPECT_EQ(sys_request_vqe_functionlist(0), -1);
    std::vector<codec_kit::Bytes> frames = codec_kit::take_proc_frames();
    Strings got;
    // The first two bytes of a queued frame precede the message and are left out of the
    // comparison.
    for (const codec_kit::Bytes &f : frames)
        got.push_back(swr_kit::hex(f.data() + 2, f.size() - 2));
    // Two frames for four calls: the out-of-range numbers 3 and 0 queued nothing. The effects
    // processor request has 0F where the License rows send 01, with the same address.
    EXPECT_EQ(got, (Strings{"02 03 03 20 10 11", "06 08 04 0F 70 00 31"}));
}

TEST_F(Install, InitialReadAsksTheSwitchersListBeforeItWalks)
{
    record(1, 2);
    remove_all_proc_sendqueue();
    gConnectStatus = 3;
    procstatus_ktr[0] = 1;
    swr_initreadinfo_init(-1, 1);
    // A reference, so the calls below and the checks on count work on the same global.
    int32_t &count = gInitReadCount_ktr[0];
    count = 1;
    ktr_init_read(&count, 1);
    std::vector<codec_kit::Bytes> frames = codec_kit::take_proc_frames();
    // Exactly one frame: the list request goes out alone, with no item reads beside it.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(swr_kit::hex(frames[0].data() + 2, frames[0].size() - 2), "01 03 03 20 10 11");
    EXPECT_EQ(KtrInitReadInfo[0], 0);
    // The step waits for the list, however long it takes.
    EXPECT_EQ(check_swrinitreadtly(nullptr, 1), 1);
    Bytes list(32, 0);
    list[1] = 1;
    Bytes msg = {1, 3, 35, 0x20, 0x10, 0x11};
    msg.insert(msg.end(), list.begin(), list.end());
    // Handing over the switcher's reply is what ends the wait: the same check that gave 1 gives 0
    // afterwards.
    initread_note_message(msg.data(), static_cast<int>(msg.size()));
    EXPECT_EQ(check_swrinitreadtly(nullptr, 1), 0);
    EXPECT_EQ(count, 4);
    // These globals outlive the test, so they are set back by hand and later tests do not find a
    // half-done initial read.
    gConnectStatus = 0;
    count = -2;
}

} // namespace
