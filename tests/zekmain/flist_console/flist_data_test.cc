// File lists of disk recorders and frame memories: the list files filled
// from the panel's records, the lists read back (disk recorders as they are,
// frame memories grouped into clips), the sort, and the names loaded on the
// devices with their change marks and the start-up read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/panel_env.h"
#include "tests/zekmain/support/flist_kit.h"
#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/system/zek_sys.h"

namespace {

using Bytes = std::vector<uint8_t>;

class FListData : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        flist_kit::reset_lent();
        std::filesystem::create_directories(vdcp_dir());
        std::filesystem::create_directories(fm_dir());
        // R on port 0, P1 on port 1 and P3 on port 3 are disk recorders.
        device(LOGID_R, 0, SERIAL_PORT_VDCP);
        device(LOGID_P1, 1, SERIAL_PORT_VDCP);
        device(key_console_kit::kP3, 3, SERIAL_PORT_VDCP);
        pips();
    }
    void TearDown() override
    {
        flist_data_reset();
        key_console_kit::Console::TearDown();
    }
    static std::string sys_dir() { return panel_path(std::string(g_zek_data_dir) + g_zek_system_dir); }
    static std::string vdcp_dir() { return sys_dir() + g_zek_vdcp_list_dir; }
    static std::string fm_dir() { return sys_dir() + g_zek_fm_list_dir; }
    static Bytes file(const std::string &path)
    {
        std::ifstream f(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    static void write_file(const std::string &path, const Bytes &b)
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char *>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    // A message of AID 0x200B as the panel sends it.
    static void panel(uint16_t sub, const Bytes &payload)
    {
        Bytes d = {uint8_t(sub >> 8), uint8_t(sub)};
        d.insert(d.end(), payload.begin(), payload.end());
        recieve_pip_zek200b(static_cast<int>(d.size()), d.data());
    }
    static Bytes name_bytes(const std::string &name, size_t n)
    {
        Bytes b(n, 0);
        std::memcpy(b.data(), name.data(), std::min(n, name.size()));
        return b;
    }
    // A disk-recorder file record (device, number, length, 23-byte name).
    static void vdcp_record(uint8_t dev, uint16_t no, uint32_t len, const std::string &name)
    {
        Bytes p = {dev, uint8_t(no >> 8), uint8_t(no), 0, 0, uint8_t(len >> 24), uint8_t(len >> 16), uint8_t(len >> 8),
                   uint8_t(len)};
        Bytes n = name_bytes(name, 23);
        p.insert(p.end(), n.begin(), n.end());
        panel(0x8001, p);
    }
    // A frame-memory file record (device, length, attribute, 23-byte name).
    static void fm_record(uint8_t dev, uint32_t len, uint8_t attr, const std::string &name)
    {
        Bytes p = {dev, 0, 0, 0, 0, uint8_t(len >> 24), uint8_t(len >> 16), uint8_t(len >> 8), uint8_t(len), attr};
        Bytes n = name_bytes(name, 23);
        p.insert(p.end(), n.begin(), n.end());
        panel(0x8001, p);
    }
    struct FmFile {
        std::string name;
        uint8_t attr;
    };
    // The frame-memory list file made of these files, read for `fm`.
    static void fm_list(LOGID fm, const std::vector<FmFile> &files)
    {
        ASSERT_EQ(fm_init_flist_data(), 0);
        for (const FmFile &f : files)
            fm_record(uint8_t(fm), 0, f.attr, f.name);
        ASSERT_EQ(fm_wr_pst_proc_flist_data(), 0);
        ASSERT_EQ(flist_init_data_ctrl(fm), 1);
        flist_fm_init_dsp_ctrl(1);
    }
    static std::vector<std::string> entries()
    {
        std::vector<std::string> out;
        const FLIST_DSP_CTRL &l = flist_get_data_ctrl()->lst;
        for (int i = 0; i < l.cnt; ++i) {
            const FLIST_DATA &e = l.pData[i];
            char b[80];
            std::snprintf(b, sizeof b, "%u [%s] len %u attr 0x%x board %u", unsigned(e.no), e.name, unsigned(e.len),
                          unsigned(e.attr), unsigned(e.board));
            out.push_back(b);
        }
        return out;
    }
    static void reel(uint32_t id, const char *name) { std::memcpy(dm_get_reel(dm(), id), name, std::strlen(name)); }
};

// The panel's records go to the temporary file in host order, each name cut
// at its trailing blanks, the count raised after each; the end of the update
// moves it over the port's list, which then reads back whole.
TEST_F(FListData, DiskRecorderListFromThePanel)
{
    ASSERT_EQ(vdcp_init_flist_data(LOGID_P1), 0);
    EXPECT_EQ(file(vdcp_dir() + "VDCP_TMP_LIST"), (Bytes{0, 0}));
    vdcp_record(1, 0x0102, 0x00102030, "NEWS   ");
    vdcp_record(1, 7, 0x01000000, " ");
    vdcp_record(1, 3, 0, "ABCDEFGHIJKLMNOPQRSTUVW");
    const Bytes tmp = file(vdcp_dir() + "VDCP_TMP_LIST");
    ASSERT_EQ(tmp.size(), 2u + 3 * 30);
    EXPECT_EQ(tmp[0], 3);
    EXPECT_EQ(tmp[1], 0);
    EXPECT_EQ((Bytes(tmp.begin() + 2, tmp.begin() + 12)), (Bytes{0x02, 0x01, 0x30, 0x20, 0x10, 0x00, 'N', 'E', 'W', 'S'}));
    EXPECT_EQ(tmp[12], 0);
    EXPECT_EQ(tmp[32 + 6], ' '); // a name of blanks keeps one
    EXPECT_EQ(tmp[32 + 7], 0);
    ASSERT_EQ(vdcp_wr_pst_proc_flist_data(LOGID_P1), 0);
    EXPECT_FALSE(std::filesystem::exists(vdcp_dir() + "VDCP_TMP_LIST"));
    EXPECT_EQ(file(vdcp_dir() + "VDCP_LIST_01"), tmp);

    reel(LOGID_P1, "TAPE1");
    ASSERT_EQ(flist_init_data_ctrl(LOGID_P1), 1);
    flist_vdcp_init_dsp_ctrl(LOGID_P1, 1);
    EXPECT_EQ(entries(), (std::vector<std::string>{"3 [ABCDEFGHIJKLMNOPQRSTUVW] len 0 attr 0xffff board 255",
                                                   "7 [ ] len 16777216 attr 0xffff board 255",
                                                   "258 [NEWS] len 1056816 attr 0xffff board 255"}));
    EXPECT_EQ(flist_get_data_ctrl()->cur, 1);
    EXPECT_EQ(flist_get_data_ctrl()->lst.port, 1);
}

// A header that promises more records than the file holds yields the
// records present; a missing file an empty list.
TEST_F(FListData, ShortAndMissingListFiles)
{
    reel(LOGID_P1, "TAPE1");
    ASSERT_EQ(flist_init_data_ctrl(LOGID_P1), 1);
    flist_vdcp_init_dsp_ctrl(LOGID_P1, 1);
    EXPECT_EQ(flist_get_data_ctrl()->lst.cnt, 0);
    EXPECT_EQ(flist_get_data_ctrl()->cur, 0);
    Bytes b = {5, 0};
    for (uint16_t no : {9, 4}) {
        Bytes r(30, 0);
        r[0] = uint8_t(no);
        r[6] = 'A' + uint8_t(no);
        b.insert(b.end(), r.begin(), r.end());
    }
    b.insert(b.end(), 10, 0xEE); // a part record is not read
    write_file(vdcp_dir() + "VDCP_LIST_01", b);
    flist_vdcp_init_dsp_ctrl(LOGID_P1, 1);
    EXPECT_EQ(entries(), (std::vector<std::string>{"4 [E] len 0 attr 0xffff board 255", "9 [J] len 0 attr 0xffff board 255"}));
}

// Clip grouping: a clip is the files named by it and four digits; one frame
// file is no clip; a field-based clip counts one field per file; names
// without the four digits are skipped; the stills of FM3-FM8 (0x40 without
// 0x20) are left out there but not in FM1 and FM2.
TEST_F(FListData, FrameMemoryClips)
{
    struct Case {
        const char *what;
        LOGID fm;
        std::vector<FmFile> files;
        std::vector<std::string> want;
    } cases[] = {
        {"single frame", LOGID_FM1, {{"ABC0001", 0}}, {}},
        {"two frames", LOGID_FM1, {{"ABC0001", 0}, {"ABC0002", 0}}, {"1 [ABC] len 4 attr 0x4 board 0"}},
        {"field based", LOGID_FM1, {{"ABC0001", 0x10}, {"ABC0002", 0}}, {"1 [ABC] len 2 attr 0x4 board 0"}},
        {"empty clip name", LOGID_FM1, {{"0001", 0}, {"0002", 0}}, {"1 [] len 4 attr 0x4 board 0"}},
        {"key file", LOGID_FM1, {{"K0001", 0}, {"K0002", 0}, {"K0003", 1}}, {"1 [K] len 4 attr 0x6 board 0"}},
        {"no digits", LOGID_FM1, {{"ABC", 0}, {"ABCD001", 0}, {"X0001", 0}, {"X0002", 0}},
         {"1 [X] len 4 attr 0x4 board 0"}},
        {"board stills FM3", LOGID(LOGID_FM1 + 2), {{"S0001", 0x40}, {"S0002", 0x40}, {"T0001", 0x60}, {"T0002", 0x60}},
         {"1 [T] len 4 attr 0x4 board 1"}},
        {"board stills FM2", LOGID(LOGID_FM1 + 1), {{"S0001", 0x40}, {"S0002", 0x40}},
         {"1 [S] len 4 attr 0x4 board 1"}},
        {"renumbered", LOGID_FM1, {{"A0001", 0}, {"B0001", 0}, {"B0002", 0}, {"C0001", 0}, {"C0002", 0}},
         {"1 [B] len 4 attr 0x4 board 0", "2 [C] len 4 attr 0x4 board 0"}},
    };
    for (const Case &c : cases) {
        fm_list(c.fm, c.files);
        EXPECT_EQ(entries(), c.want) << c.what;
        EXPECT_EQ(flist_get_data_ctrl()->cur, c.want.empty() ? 0 : 1) << c.what;
    }
}

// The four orders, an order of 7 as rising numbers, equal names kept in
// place; an empty list or none sorts nothing.
TEST_F(FListData, Sort)
{
    flist_sort_lst(2); // no list in memory
    EXPECT_EQ(flist_get_data_ctrl()->lst.pData, nullptr);
    std::vector<FLIST_DATA> lent = {{3, 0, "B", 0, 0}, {1, 0, "C", 0, 0}, {2, 0, "A", 0, 0}, {4, 0, "A", 0, 0}};
    struct Case {
        int order;
        std::vector<int> want;
        int stored;
    } cases[] = {{0, {1, 2, 3, 4}, 0}, {1, {4, 3, 2, 1}, 1}, {2, {2, 4, 3, 1}, 2}, {3, {1, 3, 2, 4}, 3}, {7, {1, 2, 3, 4}, 0}};
    for (const Case &c : cases) {
        std::vector<FLIST_DATA> l = lent;
        flist_get_data_ctrl()->lst.pData = l.data();
        flist_get_data_ctrl()->lst.cnt = 4;
        flist_sort_lst(c.order);
        std::vector<int> got;
        for (const FLIST_DATA &e : l)
            got.push_back(e.no);
        EXPECT_EQ(got, c.want) << c.order;
        EXPECT_EQ(flist_get_data_ctrl()->lst.order, c.stored) << c.order;
        flist_get_data_ctrl()->lst.pData = nullptr;
    }
    flist_set_sort_order(9);
    EXPECT_EQ(flist_get_data_ctrl()->order, 0);
    flist_set_sort_order(3);
    EXPECT_EQ(flist_get_data_ctrl()->order, 3);
}

// Which devices have a list, and when opening one is refused: no reel name,
// not of device type 4, or a shared list on a device of another type.
TEST_F(FListData, OpeningAList)
{
    for (uint32_t id : {0u, 12u, 62u, 69u})
        EXPECT_EQ(flist_chk_lgid(id), 1) << id;
    for (uint32_t id : {13u, 61u, 70u, 73u})
        EXPECT_EQ(flist_chk_lgid(id), 0) << id;
    std::memset(dm_get_reel(dm(), LOGID_P1), 0, 7);
    EXPECT_EQ(flist_init_data_ctrl(LOGID_P1), 0); // no reel name
    reel(LOGID_P1, "TAPE1");
    reel(key_console_kit::kP2, "TAPE2");
    EXPECT_EQ(flist_init_data_ctrl(key_console_kit::kP2), 0); // a VTR
    EXPECT_EQ(flist_init_data_ctrl(40), 0);
    ASSERT_EQ(flist_init_data_ctrl(LOGID_P1), 1);
    EXPECT_EQ(flist_get_data_ctrl()->same_list, LOGID_P1);
    EXPECT_EQ(flist_get_data_ctrl()->dial.mode, FLIST_DIAL_JOG);
    // P3 shares P1's list.
    reel(key_console_kit::kP3, "TAPE3");
    init()->Dev_Data.SameList[3] = LOGID_P1;
    ASSERT_EQ(flist_init_data_ctrl(key_console_kit::kP3), 1);
    EXPECT_EQ(flist_get_data_ctrl()->id, key_console_kit::kP3);
    EXPECT_EQ(flist_get_data_ctrl()->same_list, LOGID_P1);
    // A shared list on R1 counts as R's.
    init()->Dev_Data.SameList[3] = LOGID_R1;
    ASSERT_EQ(flist_init_data_ctrl(key_console_kit::kP3), 1);
    EXPECT_EQ(flist_get_data_ctrl()->same_list, LOGID_R);
    ASSERT_EQ(flist_init_data_ctrl(LOGID_FM1 + 4), 1);
    EXPECT_EQ(flist_get_data_ctrl()->lst.type, FLIST_LST_TYPE_FM);
    EXPECT_EQ(flist_get_data_ctrl()->lst.mode, 1);
}

// Loaded names: the change of the slot assigned to R1 marks R; trailing
// blanks are cut; a name of blanks keeps one; the start-up read completes
// when every slot answered.
TEST_F(FListData, LoadedNames)
{
    g_zek_scan_step &= ~uint32_t(ZEK_SCAN_VDCP_NAME | ZEK_SCAN_FM_NAME);
    vdcp_init_read_cur_name();
    EXPECT_EQ(flist_get_data_ctrl()->init.vdcp_flg, 1);
    auto name_msg = [](uint8_t slot, const std::string &name) {
        Bytes p = {slot};
        Bytes n = name_bytes(name, 23);
        p.insert(p.end(), n.begin(), n.end());
        panel(0x8003, p);
    };
    name_msg(0, "CLIP A   ");
    EXPECT_EQ(VdcpChgCurName, 1u);
    EXPECT_EQ(vdcp_chk_cur_name(0, "CLIP A"), 1);
    EXPECT_EQ(vdcp_chk_cur_name(0, "CLIP A "), 0);
    VdcpChgCurName = 0;
    name_msg(0, "CLIP A");
    EXPECT_EQ(VdcpChgCurName, 0u); // unchanged
    name_msg(1, "   ");
    EXPECT_STREQ(vdcp_get_cur_name(1), " ");
    EXPECT_EQ(VdcpChgCurName, 2u);
    EXPECT_EQ(vdcp_get_cur_name(60), nullptr);
    EXPECT_EQ(vdcp_chk_cur_name(60, ""), 0);
    for (uint8_t slot = 2; slot < 60; ++slot)
        name_msg(slot, "");
    EXPECT_EQ(flist_get_data_ctrl()->init.vdcp_flg, 2);
    EXPECT_NE(g_zek_scan_step & ZEK_SCAN_VDCP_NAME, 0u);
    vdcp_clr_chg_cur_name();
    EXPECT_EQ(VdcpChgCurName, 0u);

    fm_init_read_cur_name();
    EXPECT_EQ(flist_get_data_ctrl()->init.fm_flg, 1);
    for (uint8_t slot = 68; slot <= 75; ++slot) {
        Bytes p = {slot, 4};
        Bytes n = name_bytes(slot == 69 ? "LOGO0001  " : "", 22);
        p.insert(p.end(), n.begin(), n.end());
        panel(0x8003, p);
    }
    EXPECT_EQ(flist_get_data_ctrl()->init.fm_flg, 2);
    EXPECT_NE(g_zek_scan_step & ZEK_SCAN_FM_NAME, 0u);
    EXPECT_EQ(FmChgCurName, 0xFF);
    EXPECT_STREQ(FmCurName[1] + 1, "LOGO0001");
    fm_clr_chg_cur_name();
    EXPECT_EQ(FmChgCurName, 0);
}

// The start-up request asks the slots whose device type is unknown or of a
// disk recorder, one message per slot.
TEST_F(FListData, StartUpRequests)
{
    for (int port = 0; port < 60; ++port)
        zekSetDcuDevTypRcvd(port);
    vdcp_init_read_cur_name();
    int asked = 0;
    for (const auto &p : pips())
        if (p.aid == 0x200B && p.data.size() == 3 && p.data[0] == 0x00 && p.data[1] == 0x03) {
            EXPECT_TRUE(p.data[2] == 0 || p.data[2] == 1 || p.data[2] == 3) << int(p.data[2]);
            ++asked;
        }
    EXPECT_EQ(asked, 3);
    vdcp_init_read_cur_name(); // only once
    EXPECT_TRUE(pips().empty());
}

// The loaded name of a frame memory matches by the list mode its flags give;
// a clip list compares the clip name, a file list the name and bit 0.
TEST_F(FListData, FrameMemoryLoadedName)
{
    FLIST_DATA_CTRL *c = flist_get_data_ctrl();
    c->id = LOGID_FM1;
    struct Case {
        uint8_t flags;
        const char *loaded;
        uint8_t mode;
        const char *entry;
        uint16_t attr;
        int want;
    } cases[] = {
        {4, "LOGO0003", 1, "LOGO", 4, 1},  {4, "LOGO0003", 1, "LOG", 4, 0}, {0, "LOGO0003", 1, "LOGO", 4, 0},
        {0, "STILL", 0, "STILL", 0, 1},    {1, "STILL", 0, "STILL", 0, 0},  {1, "STILL", 0, "STILL", 1, 1},
        {6, "LOGO0003", 3, "LOGO", 4, 1},  {2, "STILL", 2, "STILL", 1, 1},  {2, "STILL", 2, "OTHER", 1, 0},
    };
    for (const Case &k : cases) {
        flist_kit::fm_loaded(LOGID_FM1, k.flags, k.loaded);
        c->lst.mode = k.mode;
        EXPECT_EQ(fm_chk_cur_name(k.entry, k.attr), k.want) << int(k.flags) << k.loaded << int(k.mode) << k.entry;
    }
    char shown[27] = "CLIP";
    fm_get_dsp_name(shown, 1);
    EXPECT_STREQ(shown, "CLIP(S)");
}

// Records reach the handler of their device kind; other devices and records
// too short for their kind change nothing.
TEST_F(FListData, RecordRouting)
{
    ASSERT_EQ(vdcp_init_flist_data(LOGID_R), 0);
    ASSERT_EQ(fm_init_flist_data(), 0);
    vdcp_record(73, 1, 0, "R CLIP");
    vdcp_record(13, 1, 0, "NOT A RECORDER");
    fm_record(62, 2, 0, "F0001");
    fm_record(70, 2, 0, "NOT AN FM");
    testing::internal::CaptureStderr();
    panel(0x8001, Bytes{1, 0, 1, 0, 0, 0, 0, 0, 0, 'S'}); // short
    const std::string short_log = testing::internal::GetCapturedStderr();
    EXPECT_NE(short_log.find("[dev_wr_flist_data]:short record (len=10)"), std::string::npos) << short_log;
    testing::internal::CaptureStderr();
    panel(0x8001, Bytes{});
    const std::string empty_log = testing::internal::GetCapturedStderr();
    EXPECT_NE(empty_log.find("[dev_wr_flist_data]:short record (len=0)"), std::string::npos) << empty_log;
    const Bytes v = file(vdcp_dir() + "VDCP_TMP_LIST");
    ASSERT_EQ(v.size(), 32u);
    EXPECT_EQ(v[8], 'R');
    const Bytes f = file(fm_dir() + "FM_TMP_LIST");
    ASSERT_EQ(f.size(), 30u);
    EXPECT_EQ(f[2], 2);
    EXPECT_EQ(f[7], 'F');
    // A device without a port slot has no list path.
    const uint8_t port = zek_init_get_port_number(init(), 12);
    if (port != 255)
        zek_init_set_logical_id(init(), LOGID_PGM_MAX, port);
    char path[512];
    EXPECT_EQ(vdcp_make_flist_path(12, path, sizeof path), -1);
    EXPECT_EQ(vdcp_make_flist_path(LOGID_P1, path, sizeof path), 0);
    EXPECT_EQ(std::string(path), vdcp_dir() + "VDCP_LIST_01");
}

// Records longer than their layout are taken whatever their length, the
// bytes past the layout left unread: a disk recorder's 32 bytes, a frame
// memory's 33.
TEST_F(FListData, LongRecordsAreTaken)
{
    struct Case {
        const char *what;
        uint8_t dev;
        size_t length; // after the sub-code
    } cases[] = {
        {"disk recorder, 33 bytes", 1, 33},   {"disk recorder, 256 bytes", 1, 256},
        {"disk recorder, 287 bytes", 1, 287}, {"disk recorder, 288 bytes", 1, 288},
        {"frame memory, 256 bytes", 62, 256}, {"frame memory, 287 bytes", 62, 287},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(vdcp_init_flist_data(LOGID_P1), 0);
        ASSERT_EQ(fm_init_flist_data(), 0);
        const bool fm = c.dev == 62;
        Bytes p(c.length, 0xEE);
        p[0] = c.dev;
        const size_t name_at = fm ? 10 : 9;
        std::memset(p.data() + 1, 0, name_at - 1);
        p[fm ? 8 : 2] = 7; // length 7 (frame memory), number 7 (disk recorder)
        Bytes n = name_bytes("LONG", 23);
        std::copy(n.begin(), n.end(), p.begin() + long(name_at));
        panel(0x8001, p);
        const Bytes got = file(fm ? fm_dir() + "FM_TMP_LIST" : vdcp_dir() + "VDCP_TMP_LIST");
        const size_t rec = fm ? sizeof(FLIST_FM_DATA) : sizeof(FLIST_VDCP_DATA);
        ASSERT_EQ(got.size(), 2 + rec);
        EXPECT_EQ(got[0], 1);
        EXPECT_EQ(got[1], 0);
        const size_t name_off = 2 + (fm ? offsetof(FLIST_FM_DATA, name) : offsetof(FLIST_VDCP_DATA, name));
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(got.data() + name_off)), "LONG");
        EXPECT_EQ(got[2], 7);
        for (size_t i = name_off + 4; i < got.size(); ++i)
            EXPECT_EQ(got[i], 0) << i; // nothing past the name taken
    }
}

// Refused whole, with a line in the log and nothing written or stored: a
// record appended to a list file whose count is already at its top (0xFFFF),
// and a loaded name shorter than its 24 bytes (slot and 23).
TEST_F(FListData, RefusedAppendsAndLoadedNames)
{
    const Bytes full = {0xFF, 0xFF};
    const Bytes empty = {0, 0};
    Bytes vdcp_rec = {1, 0, 1, 0, 0, 0, 0, 0, 0};
    Bytes fm_rec = {62, 0, 0, 0, 0, 0, 0, 0, 2, 0};
    const Bytes name = name_bytes("CLIP", 23);
    vdcp_rec.insert(vdcp_rec.end(), name.begin(), name.end());
    fm_rec.insert(fm_rec.end(), name.begin(), name.end());
    Bytes vdcp_name = {1};
    vdcp_name.insert(vdcp_name.end(), name.begin(), name.end() - 1);
    Bytes fm_name = {68, 4};
    fm_name.insert(fm_name.end(), name.begin(), name.end() - 2);
    struct Case {
        const char *what;
        Bytes header; // of both temporary list files
        uint16_t sub;
        Bytes payload;
        const char *log;
    } cases[] = {
        {"disk-recorder record, count at 0xFFFF", full, 0x8001, vdcp_rec, "[vdcp_wr_flist_data]:lseek err"},
        {"frame-memory record, count at 0xFFFF", full, 0x8001, fm_rec, "[fm_wr_flist_data]:lseek err"},
        {"disk-recorder name of 23 bytes", empty, 0x8003, vdcp_name, "recieve_pip_zek200b: short message (25)"},
        {"frame-memory name of 23 bytes", empty, 0x8003, fm_name, "recieve_pip_zek200b: short message (25)"},
        {"no name", empty, 0x8003, Bytes{}, "recieve_pip_zek200b: short message (2)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write_file(vdcp_dir() + "VDCP_TMP_LIST", c.header);
        write_file(fm_dir() + "FM_TMP_LIST", c.header);
        std::memset(VdcpCurName, 0, sizeof VdcpCurName);
        std::memset(FmCurName, 0, sizeof FmCurName);
        VdcpChgCurName = 0;
        FmChgCurName = 0;
        testing::internal::CaptureStderr();
        panel(c.sub, c.payload);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        EXPECT_EQ(file(vdcp_dir() + "VDCP_TMP_LIST"), c.header);
        EXPECT_EQ(file(fm_dir() + "FM_TMP_LIST"), c.header);
        EXPECT_STREQ(VdcpCurName[1], "");
        EXPECT_EQ(FmCurName[0][0], 0);
        EXPECT_STREQ(FmCurName[0] + 1, "");
        EXPECT_EQ(VdcpChgCurName, 0u);
        EXPECT_EQ(FmChgCurName, 0);
    }
    // The same names at full length are taken.
    vdcp_name.push_back(0);
    fm_name.push_back(0);
    panel(0x8003, vdcp_name);
    panel(0x8003, fm_name);
    EXPECT_STREQ(VdcpCurName[1], "CLIP");
    EXPECT_STREQ(FmCurName[0] + 1, "CLIP");
}

} // namespace
