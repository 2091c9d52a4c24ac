// Install: the Version and Unit Config leaves, the function-list readers
// and capability checks, and the function-list requests of the initial read.
#include "tests/varnix/support/sysconf_kit.h"

#include "varnix/core/initread.h"
#include "varnix/core/sockset.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_frame.h"

namespace {

using sysconf_kit::Bytes;
using sysconf_kit::walk_in;
using Strings = std::vector<std::string>;

class Install : public sysconf_kit::Fixture {
protected:
    sysconf_kit::Walked in(int cmdid, const std::string &p, uint16_t hostinfo = 0)
    {
        return walk_in(EngSetupV01H06_tbl, cmdid, p, hostinfo);
    }
};

// Switcher unit's function list with byte 1 and byte 3 as given.
void swr_list(uint8_t unit, uint8_t b1, uint8_t b3)
{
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
    Bytes addr = {0x70, 0x00, 0x31};
    addr.insert(addr.end(), list.begin(), list.end());
    codec_kit::Bytes m = codec_kit::vqe(host, 0x01, addr);
    vqe_bridgefunc_bufaccess(WR_DATA, m.data());
}

TEST_F(Install, UnitConfigPutWithUnitPrefix)
{
    record(1, 2);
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
    swr_kit::mirror_write({1, 3, 5, 0x20, 0x10, 0x20, 0x01, 0x02});
    std::string v;
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "258");
    // Once sent, nothing more until it changes, unless TallyMode is on.
    swr_kit::mirror_sent({1, 3, 3, 0x20, 0x10, 0x20});
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "");
    TallyMode = 1;
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "258");
}

TEST_F(Install, VersionRows)
{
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
    EXPECT_EQ(v[6].name, nullptr);
}

TEST_F(Install, FunctionListCapabilities)
{
    unsigned char buf[32];
    // Before any report: all zero.
    EXPECT_EQ(ktr_chk_SwrV600(1), 0);
    EXPECT_EQ(ktr_chk_SwrV600(2), 0);
    memset(buf, 0xAA, sizeof buf);
    EXPECT_EQ(vqe_read_functionlist(3, buf), 32);
    EXPECT_EQ(Bytes(buf, buf + 32), Bytes(32, 0));
    swr_list(1, 0x01, 0x84);
    EXPECT_EQ(ktr_chk_SwrV600(1), 1);
    EXPECT_EQ(ktr_chk_SwrV600(2), 0);
    EXPECT_EQ(is_swr_dualprocmode(), 0);
    EXPECT_EQ(is_swr_singleproc3g(), 1);
    swr_list(1, 0x00, 0x04);
    EXPECT_EQ(ktr_chk_SwrV600(1), 0);
    EXPECT_EQ(is_swr_dualprocmode(), 1);
    EXPECT_EQ(is_swr_singleproc3g(), 0);
    vqe_list(3, 0x02);
    EXPECT_EQ(vqe_read_functionlist(3, buf), 32);
    EXPECT_EQ(buf[16], 0x02);
    EXPECT_EQ(is_vqe_dualprocmode(), 1);
    vqe_list(3, 0x04);
    EXPECT_EQ(is_vqe_dualprocmode(), 0);
    EXPECT_EQ(is_vqe_singleproc3g(), 1);
}

TEST_F(Install, FunctionListRequests)
{
    remove_all_proc_sendqueue();
    procstatus_ktr[1] = 1;
    procstatus_vqe[3] = 1;
    EXPECT_EQ(sys_request_swr_functionlist(2), 0);
    EXPECT_EQ(sys_request_vqe_functionlist(4), 0);
    EXPECT_EQ(sys_request_swr_functionlist(3), -1);
    EXPECT_EQ(sys_request_vqe_functionlist(0), -1);
    std::vector<codec_kit::Bytes> frames = codec_kit::take_proc_frames();
    Strings got;
    for (const codec_kit::Bytes &f : frames)
        got.push_back(swr_kit::hex(f.data() + 2, f.size() - 2));
    EXPECT_EQ(got, (Strings{"02 03 03 20 10 11", "06 08 04 0F 70 00 31"}));
}

TEST_F(Install, InitialReadAsksTheSwitchersListBeforeItWalks)
{
    record(1, 2);
    remove_all_proc_sendqueue();
    gConnectStatus = 3;
    procstatus_ktr[0] = 1;
    swr_initreadinfo_init(-1, 1);
    int32_t &count = gInitReadCount_ktr[0];
    count = 1;
    ktr_init_read(&count, 1);
    std::vector<codec_kit::Bytes> frames = codec_kit::take_proc_frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(swr_kit::hex(frames[0].data() + 2, frames[0].size() - 2), "01 03 03 20 10 11");
    EXPECT_EQ(KtrInitReadInfo[0], 0);
    // The step waits for the list, however long it takes.
    EXPECT_EQ(check_swrinitreadtly(nullptr, 1), 1);
    Bytes list(32, 0);
    list[1] = 1;
    Bytes msg = {1, 3, 35, 0x20, 0x10, 0x11};
    msg.insert(msg.end(), list.begin(), list.end());
    initread_note_message(msg.data(), static_cast<int>(msg.size()));
    EXPECT_EQ(check_swrinitreadtly(nullptr, 1), 0);
    EXPECT_EQ(count, 4);
    gConnectStatus = 0;
    count = -2;
}

} // namespace
