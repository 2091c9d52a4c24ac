// The file-list console: opening it for a disk recorder or a frame memory,
// the list keys, UPDATE and LOAD or RECALL with the panel's replies, the
// sort dialog, the frame-memory loop and stop time, and leaving it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/panel_env.h"
#include "tests/zekmain/support/flist_kit.h"
#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/system/zek_sys.h"

namespace {

using Bytes = std::vector<uint8_t>;
using key_console_kit::kP3;

constexpr uint16_t kRet = 0x100F, kUp = 0x103D, kDown = 0x103E, kTop = 0x10C2, kEnd = 0x10C4, kPgDn = 0x10BE,
                   kPgUp = 0x10BD, kAllStop = 0x1039, kEnter = 0x102A, kF1 = 0x1053, kF2 = 0x1054, kF3 = 0x1055,
                   kF4 = 0x1056, kF5 = 0x1057, kF6 = 0x1058, kF10 = 0x105C;

class FListConsole : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        flist_kit::reset_lent();
        flist_set_sort_order(0);
        std::filesystem::create_directories(vdcp_dir());
        std::filesystem::create_directories(fm_dir());
        device(LOGID_R, 0, SERIAL_PORT_VDCP);
        device(LOGID_P1, 1, SERIAL_PORT_VDCP);
        device(kP3, 3, SERIAL_PORT_VDCP);
        for (uint32_t id : {0u, 1u, 2u, 3u})
            std::memcpy(dm_get_reel(dm(), id), "TAPE", 4);
        pips();
    }
    void TearDown() override
    {
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        flist_data_reset();
        key_console_kit::Console::TearDown();
    }
    static std::string sys_dir() { return panel_path(std::string(g_zek_data_dir) + g_zek_system_dir); }
    static std::string vdcp_dir() { return sys_dir() + g_zek_vdcp_list_dir; }
    static std::string fm_dir() { return sys_dir() + g_zek_fm_list_dir; }
    static void panel(uint16_t sub, const Bytes &payload)
    {
        Bytes d = {uint8_t(sub >> 8), uint8_t(sub)};
        d.insert(d.end(), payload.begin(), payload.end());
        recieve_pip_zek200b(static_cast<int>(d.size()), d.data());
    }
    // A list file of disk-recorder entries (number, name) for a port.
    static void vdcp_file(int port, const std::vector<std::pair<uint16_t, std::string>> &files)
    {
        Bytes b = {uint8_t(files.size()), 0};
        for (const auto &f : files) {
            Bytes r(30, 0);
            r[0] = uint8_t(f.first);
            r[1] = uint8_t(f.first >> 8);
            std::memcpy(r.data() + 6, f.second.data(), f.second.size());
            b.insert(b.end(), r.begin(), r.end());
        }
        char name[32];
        std::snprintf(name, sizeof name, "VDCP_LIST_%02d", port);
        std::ofstream(vdcp_dir() + name, std::ios::binary).write(reinterpret_cast<const char *>(b.data()), long(b.size()));
    }
    // The frame-memory list file: each clip as two frame files.
    static void fm_file(const std::vector<std::string> &clips, uint8_t attr = 0)
    {
        Bytes b = {uint8_t(clips.size() * 2), 0};
        for (const std::string &c : clips)
            for (const char *n : {"0001", "0002"}) {
                Bytes r(28, 0);
                r[4] = attr;
                const std::string name = c + n;
                std::memcpy(r.data() + 5, name.data(), name.size());
                b.insert(b.end(), r.begin(), r.end());
            }
        std::ofstream(fm_dir() + "FM_LIST", std::ios::binary).write(reinterpret_cast<const char *>(b.data()), long(b.size()));
    }
    // The AID 0x200B messages sent since the last look.
    std::vector<Bytes> sent_200b()
    {
        std::vector<Bytes> out;
        for (const auto &p : pips())
            if (p.aid == 0x200B)
                out.push_back(p.data);
        return out;
    }
    static Bytes open_msg(uint8_t dev, const std::string &text)
    {
        Bytes b = {0x80, 0x02, dev};
        Bytes n(23, 0);
        std::memcpy(n.data(), text.data(), std::min<size_t>(23, text.size()));
        b.insert(b.end(), n.begin(), n.end());
        return b;
    }
    static Bytes file(const std::string &path)
    {
        std::ifstream f(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    static FLIST_DATA_CTRL *ctrl() { return flist_get_data_ctrl(); }
    static std::string file_of(uint32_t id)
    {
        const uint8_t *f = dm_get_dev_file(dm(), id);
        return std::string(reinterpret_cast<const char *>(f), strnlen(reinterpret_cast<const char *>(f), 24));
    }
    static UINT err_ids0() { return disp_get_cur_info()->dlg_info.err_lgid[0]; }
    static UINT err_ids2() { return disp_get_cur_info()->dlg_info.err_lgid[2]; }
};

// Refused: outside the DM console, a device without a reel name or not of
// device type 4, an id without a list.
TEST_F(FListConsole, OpeningRefused)
{
    std::memset(dm_get_reel(dm(), 1), 0, 7);
    EXPECT_EQ(flist_dlg_init(LOGID_P1), 0);
    EXPECT_EQ(flist_dlg_init(key_console_kit::kP2), 0); // a VTR
    EXPECT_EQ(flist_dlg_init(30), 0);
    keycode_set_cons_mode(CONS_MODE_MANREC);
    EXPECT_EQ(flist_dlg_init(LOGID_FM1), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_MANREC);
    keycode_set_cons_mode(CONS_MODE_DM);
    EXPECT_EQ(mode(), 0);
}

// A disk recorder opens on its list with the cursor on the first entry;
// UPDATE asks the panel, ALL STOP aborts, the reply brings the new list.
TEST_F(FListConsole, DiskRecorderUpdate)
{
    vdcp_file(1, {{5, "OLD"}});
    ASSERT_EQ(flist_dlg_init(LOGID_P1), 1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FLIST);
    EXPECT_EQ(mode(), DLG_MODE_FLIST_MAIN);
    EXPECT_EQ(step(), DLG_STEP_FLIST_MAIN);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_FLIST_MAIN));
    ASSERT_EQ(ctrl()->lst.cnt, 1);
    EXPECT_EQ(ctrl()->cur, 1);

    key(kF1);
    EXPECT_EQ(step(), DLG_STEP_FLIST_UP);
    EXPECT_EQ(disp_get_func(), 0u);
    EXPECT_EQ(sent_200b(), (std::vector<Bytes>{{0x80, 0x00, 1, 1}}));
    key(kUp); // ignored while the update runs
    key(kAllStop);
    EXPECT_EQ(sent_200b(), (std::vector<Bytes>{{0x80, 0x00, 1, 0}}));
    Bytes rec = {1, 0, 9, 0, 0, 0, 0, 0, 0};
    Bytes nm(23, 0);
    std::memcpy(nm.data(), "NEW   ", 6);
    rec.insert(rec.end(), nm.begin(), nm.end());
    panel(0x8001, rec);
    panel(0x8000, {1, 0});
    EXPECT_EQ(step(), DLG_STEP_FLIST_MAIN);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_FLIST_MAIN));
    ASSERT_EQ(ctrl()->lst.cnt, 1);
    EXPECT_STREQ(ctrl()->lst.pData[0].name, "NEW");
    EXPECT_EQ(ctrl()->lst.pData[0].no, 9);

    // A failed update keeps the old list and names the device.
    key(kF1);
    panel(0x8000, {1, 3});
    EXPECT_EQ(step(), DLG_STEP_FLIST_MAIN);
    EXPECT_EQ(err(), DISP_ERROR_MSG_UPDATE_FILE);
    EXPECT_EQ(err_ids0(), 1u << 1);
    EXPECT_STREQ(ctrl()->lst.pData[0].name, "NEW");
    // A reply in no waiting step changes nothing.
    panel(0x8000, {1, 0});
    EXPECT_EQ(step(), DLG_STEP_FLIST_MAIN);
}

// UPDATE on P1 asks for its list (device 1, control 1) wherever its port
// slot is; the panel's records and a good reply leave the list file of that
// slot with the count and one 30-byte record per file, in host order, and
// the file of no other slot.
TEST_F(FListConsole, UpdateFillsTheListFileOfThePortSlot)
{
    struct File {
        uint16_t no;
        uint32_t len;
        std::string name;
    };
    struct Case {
        const char *what;
        uint8_t port;
        const char *list, *other;
        std::vector<File> files;
    } cases[] = {
        {"slot 1, one file", 1, "VDCP_LIST_01", "VDCP_LIST_05", {{9, 0x00102030, "NEW"}}},
        {"slot 5, three files", 5, "VDCP_LIST_05", "VDCP_LIST_01",
         {{1, 0x00001000, "CLIP A"}, {0x0203, 0x01020304, "NEWS"}, {7, 0, "ABCDEFGHIJKLMNOPQRSTUVW"}}},
        {"slot 5, no file", 5, "VDCP_LIST_05", "VDCP_LIST_01", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (uint8_t port : {1, 5})
            zek_init_set_logical_id(init(), LOGID_PGM_MAX, port);
        device(LOGID_P1, c.port, SERIAL_PORT_VDCP);
        for (const char *f : {c.list, c.other})
            std::filesystem::remove(vdcp_dir() + f);
        ASSERT_EQ(flist_dlg_init(LOGID_P1), 1);
        key(kF1);
        EXPECT_EQ(sent_200b(), (std::vector<Bytes>{{0x80, 0x00, 1, 1}}));
        Bytes want = {uint8_t(c.files.size()), 0};
        for (const File &f : c.files) {
            Bytes rec = {1, uint8_t(f.no >> 8), uint8_t(f.no), 0, 0, uint8_t(f.len >> 24), uint8_t(f.len >> 16),
                         uint8_t(f.len >> 8), uint8_t(f.len)};
            rec.resize(9 + 23, 0);
            std::memcpy(rec.data() + 9, f.name.data(), f.name.size());
            panel(0x8001, rec);
            Bytes r = {uint8_t(f.no), uint8_t(f.no >> 8), uint8_t(f.len), uint8_t(f.len >> 8), uint8_t(f.len >> 16),
                       uint8_t(f.len >> 24)};
            r.resize(30, 0);
            std::memcpy(r.data() + 6, f.name.data(), f.name.size());
            want.insert(want.end(), r.begin(), r.end());
        }
        panel(0x8000, {1, 0});
        EXPECT_EQ(step(), DLG_STEP_FLIST_MAIN);
        EXPECT_EQ(err(), 0);
        EXPECT_EQ(file(vdcp_dir() + c.list), want);
        EXPECT_FALSE(std::filesystem::exists(vdcp_dir() + c.other));
        EXPECT_EQ(ctrl()->lst.port, c.port);
        EXPECT_EQ(ctrl()->lst.cnt, c.files.size());
        key(kRet); // to the REEL dialog, closed with its text pad
        txtpad_end();
        keycode_init_dlg();
    }
}

// P3 shares P1's list: UPDATE asks for P1's list and stores it as P1's;
// LOAD still opens the file on P3.
TEST_F(FListConsole, SharedListLoad)
{
    init()->Dev_Data.SameList[3] = LOGID_P1;
    vdcp_file(1, {{1, "SHARED"}});
    ASSERT_EQ(flist_dlg_init(kP3), 1);
    EXPECT_EQ(ctrl()->same_list, LOGID_P1);
    ASSERT_EQ(ctrl()->lst.cnt, 1);
    key(kF1);
    EXPECT_EQ(sent_200b(), (std::vector<Bytes>{{0x80, 0x00, 1, 1}}));
    Bytes rec = {1, 0, 2, 0, 0, 0, 0, 0, 0};
    Bytes nm(23, 0);
    std::memcpy(nm.data(), "SHARED2", 7);
    rec.insert(rec.end(), nm.begin(), nm.end());
    panel(0x8001, rec);
    panel(0x8000, {1, 0});
    EXPECT_TRUE(std::filesystem::exists(vdcp_dir() + "VDCP_LIST_01"));
    EXPECT_FALSE(std::filesystem::exists(vdcp_dir() + "VDCP_LIST_03"));
    ASSERT_EQ(ctrl()->lst.cnt, 1);

    key(kF3);
    EXPECT_EQ(step(), DLG_STEP_FLIST_OPN);
    EXPECT_EQ(sent_200b(), (std::vector<Bytes>{open_msg(3, "SHARED2")}));
    key(kF1); // ignored while the load runs
    EXPECT_TRUE(sent_200b().empty());
    panel(0x8002, {3, 1});
    EXPECT_EQ(step(), DLG_STEP_FLIST_MAIN);
    EXPECT_EQ(file_of(kP3), "SHARED2");
    key(kF3);
    panel(0x8002, {3, 2});
    EXPECT_EQ(err(), DISP_ERROR_MSG_LOAD_FILE);
    EXPECT_EQ(err_ids0(), 1u << 3);
    key(kF4); // UNDEFINED
    EXPECT_EQ(file_of(kP3), "");
    EXPECT_EQ(err(), 0);
}

// LOAD on a device that is no longer of type 4 names it after the error.
TEST_F(FListConsole, LoadOnIllegalDevice)
{
    vdcp_file(1, {{1, "A"}});
    ASSERT_EQ(flist_dlg_init(LOGID_P1), 1);
    device(LOGID_P1, 1, SERIAL_PORT_VTR);
    key(kF3);
    EXPECT_EQ(err(), DISP_ERROR_MSG_AX_ILGL_DEV_TYP);
    EXPECT_EQ(step(), DLG_STEP_FLIST_MAIN);
    EXPECT_TRUE(sent_200b().empty());
    key(kF1);
    EXPECT_EQ(err(), DISP_ERROR_MSG_UPDATE_FILE);
}

// Cursor moves between the banners (top 0, end cnt + 1).
TEST_F(FListConsole, CursorMoves)
{
    std::vector<std::pair<uint16_t, std::string>> files;
    for (uint16_t n = 1; n <= 30; ++n)
        files.push_back({n, "F" + std::to_string(n)});
    vdcp_file(1, files);
    ASSERT_EQ(flist_dlg_init(LOGID_P1), 1);
    FLIST_DATA_CTRL *c = ctrl();
    struct Case {
        uint16_t top, end, cur;
        uint16_t key;
        uint16_t want_top, want_end, want_cur;
    } cases[] = {
        {1, 10, 1, kUp, 0, 10, 1},      // UP on the first entry shows the top banner
        {0, 9, 5, kDown, 0, 9, 6},      {0, 9, 9, kDown, 1, 10, 10}, {22, 31, 30, kDown, 22, 31, 30},
        {5, 14, 10, kTop, 0, 14, 1},    {0, 9, 3, kEnd, 22, 31, 30}, {10, 19, 12, kPgUp, 0, 19, 2},
        {0, 9, 3, kPgDn, 10, 19, 13},   {18, 27, 27, kPgDn, 22, 31, 30},
    };
    for (const Case &k : cases) {
        c->top = k.top;
        c->end = k.end;
        c->cur = k.cur;
        key(k.key);
        EXPECT_EQ(c->top, k.want_top) << k.key << " " << k.cur;
        EXPECT_EQ(c->end, k.want_end) << k.key << " " << k.cur;
        EXPECT_EQ(c->cur, k.want_cur) << k.key << " " << k.cur;
    }
    // A list of one entry does not move.
    vdcp_file(1, {{1, "ONE"}});
    flist_vdcp_init_dsp_ctrl(LOGID_P1, 1);
    c->top = 0;
    c->end = 2;
    c->cur = 1;
    key(kEnd);
    key(kDown);
    EXPECT_EQ(c->cur, 1);
    EXPECT_EQ(c->end, 2);
}

// The sort dialog stores the order, sorts, puts the cursor on the first
// entry and returns; RET returns without sorting.
TEST_F(FListConsole, SortDialog)
{
    vdcp_file(1, {{1, "B"}, {2, "C"}, {3, "A"}});
    ASSERT_EQ(flist_dlg_init(LOGID_P1), 1);
    ctrl()->cur = 3;
    key(kF2);
    EXPECT_EQ(mode(), DLG_MODE_FLIST_SORT);
    EXPECT_EQ(step(), DLG_STEP_FLIST_SORT);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_FLIST_SORT));
    key(kF4); // Z to A
    EXPECT_EQ(mode(), DLG_MODE_FLIST_MAIN);
    EXPECT_EQ(ctrl()->order, 3);
    EXPECT_EQ(ctrl()->cur, 1);
    EXPECT_STREQ(ctrl()->lst.pData[0].name, "C");
    EXPECT_STREQ(ctrl()->lst.pData[2].name, "A");
    std::ifstream f(sys_dir() + "flistordresume.dat", std::ios::binary);
    EXPECT_EQ(f.get(), 3);
    key(kF2);
    key(kRet);
    EXPECT_EQ(mode(), DLG_MODE_FLIST_MAIN);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_FLIST_MAIN));
}

// Frame memories: the two function pages, RECALL of a clip (command byte
// 0x84), the loop flag, the stop time from the pad or the position.
TEST_F(FListConsole, FrameMemoryFunctions)
{
    fm_file({"LOGO", "BUMP"}, 0);
    ASSERT_EQ(flist_dlg_init(LOGID_FM1), 1);
    EXPECT_EQ(mode(), DLG_MODE_FM_FLIST_MAIN);
    EXPECT_EQ(step(), DLG_STEP_FM_FLIST_MAIN);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_FM_FLIST_MAIN1));
    EXPECT_EQ(disp_flist_popup(), 1);
    ASSERT_EQ(ctrl()->lst.cnt, 2);

    key(kF3);
    EXPECT_EQ(step(), DLG_STEP_FM_FLIST_OPN);
    EXPECT_EQ(sent_200b(), (std::vector<Bytes>{open_msg(62, "\x84LOGO")}));
    panel(0x8002, {62, 1});
    EXPECT_EQ(step(), DLG_STEP_FM_FLIST_MAIN);
    EXPECT_EQ(file_of(LOGID_FM1), "LOGO");
    EXPECT_EQ(dm_get_fmfiledata(dm(), LOGID_FM1)->attr & 0xF, 4);

    key(kF10);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_FM_FLIST_MAIN2));
    key(kF4); // LOOP
    EXPECT_EQ(dm_get_fmfiledata_loop(dm(), LOGID_FM1), 1);
    key(kF3); // nothing on page 2
    EXPECT_TRUE(sent_200b().empty());
    // SET STOP with an empty pad asks; ENTER with it empty clears the time.
    dm_set_fmfiledata_dur(dm(), LOGID_FM1, 40);
    key(kF5);
    EXPECT_EQ(step(), DLG_STEP_FM_FLIST_SET_STOP);
    key(kEnter);
    EXPECT_EQ(step(), DLG_STEP_FM_FLIST_MAIN);
    EXPECT_EQ(dm_get_fmfiledata_dur(dm(), LOGID_FM1), -1);
    // A typed time is applied at once: 2 seconds.
    type("200");
    key(kF5);
    EXPECT_EQ(step(), DLG_STEP_FM_FLIST_MAIN);
    EXPECT_EQ(dm_get_fmfiledata_dur(dm(), LOGID_FM1), 2 * key_console_kit::kSec);
    // MARK STOP: no position known, then 01:00:01:05 (the hours not used).
    set_dev_cur_time(LOGID_FM1, 0xFFFFFFFF, TC_TYPE_30ND);
    key(kF6);
    EXPECT_EQ(err(), DISP_ERROR_MSG_MARK);
    set_dev_cur_time(LOGID_FM1, 0x01000105, TC_TYPE_30ND);
    key(kF6);
    EXPECT_EQ(err(), 0);
    EXPECT_EQ(dm_get_fmfiledata_dur(dm(), LOGID_FM1), key_console_kit::kSec + 10);

    // A recall with the loop on remembers attribute bit 8; a refused one
    // names the frame memory.
    key(kF10);
    key(kDown);
    key(kF3);
    EXPECT_EQ(sent_200b(), (std::vector<Bytes>{open_msg(62, "\x84" "BUMP")}));
    panel(0x8002, {62, 2});
    EXPECT_EQ(err(), DISP_ERROR_MSG_RECALL_FILE);
    EXPECT_EQ(err_ids2() | err_ids0(), 0u); // FM1 is id 62: word 1
    EXPECT_EQ(disp_get_cur_info()->dlg_info.err_lgid[1], 1u << (62 - 32));
    key(kF3);
    panel(0x8002, {62, 1});
    EXPECT_EQ(dm_get_fmfiledata(dm(), LOGID_FM1)->attr & 0xF, 0xC);
}

// Reopening FM2 after FM1 keeps the list in memory; FM3 re-reads it.
TEST_F(FListConsole, FrameMemoryGroups)
{
    fm_file({"ONE"});
    ASSERT_EQ(flist_dlg_init(LOGID_FM1), 1);
    key(kRet);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    fm_file({"ONE", "TWO"});
    ASSERT_EQ(flist_dlg_init(LOGID_FM1 + 1), 1);
    EXPECT_EQ(ctrl()->lst.cnt, 1);
    EXPECT_EQ(ctrl()->cur, 1);
    key(kRet);
    ASSERT_EQ(flist_dlg_init(LOGID_FM1 + 2), 1);
    EXPECT_EQ(ctrl()->lst.cnt, 2);
}

// Leaving: a frame memory opened from source selection returns to the FM
// group, a disk recorder to the REEL dialog.
TEST_F(FListConsole, Leaving)
{
    fm_file({"ONE"});
    ASSERT_EQ(flist_dlg_init(LOGID_FM1), 1);
    key(kRet);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_src(), 4);
    keycode_init_dlg();
    vdcp_file(1, {{1, "A"}});
    ASSERT_EQ(flist_dlg_init(LOGID_P1), 1);
    key(kRet);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_REEL);
}

// A reply that arrives after the console was left only continues a paused
// programmable-function-key sequence.
TEST_F(FListConsole, LateReply)
{
    fm_file({"ONE"});
    ASSERT_EQ(flist_dlg_init(LOGID_FM1), 1);
    key(kF3);
    ASSERT_EQ(step(), DLG_STEP_FM_FLIST_OPN);
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    panel(0x8002, {62, 1});
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(file_of(LOGID_FM1), "");
}

} // namespace

namespace {

// The jog receiver moves the cursor by the position change over a divisor
// that falls as the dial turns faster, keeping the remainder; outside the
// list dialogs it only keeps the position. I SHTL outside shuttle mode only
// counts down.
TEST_F(FListConsole, JogAndShuttleKey)
{
    std::vector<std::pair<uint16_t, std::string>> files;
    for (uint16_t n = 1; n <= 30; ++n)
        files.push_back({n, "F" + std::to_string(n)});
    vdcp_file(1, files);
    ASSERT_EQ(flist_dlg_init(LOGID_P1), 1);
    FLIST_DATA_CTRL *c = ctrl();
    c->end = 40;
    flist_rcv_jog(300); // change 300: by 50, six entries
    EXPECT_EQ(c->cur, 7);
    EXPECT_EQ(c->dial.val, 0);
    flist_rcv_jog(310); // change 10: by 150, none yet
    EXPECT_EQ(c->cur, 7);
    EXPECT_EQ(c->dial.val, 10);
    flist_rcv_jog(250); // change -60 and the 10 kept: -50 by 50, one up
    EXPECT_EQ(c->cur, 6);
    EXPECT_EQ(c->dial.val, 0);
    keycode_set_dlg_step(DLG_STEP_FLIST_UP);
    flist_rcv_jog(550);
    EXPECT_EQ(c->cur, 6);
    EXPECT_EQ(c->dial.pos, 550);
    keycode_set_dlg_step(DLG_STEP_FLIST_MAIN);
    key(0x1061); // JOG
    EXPECT_EQ(c->dial.mode, FLIST_DIAL_JOG);
    const int32_t count = c->dial.key_cnt;
    key(0xF016);
    EXPECT_EQ(c->dial.key_cnt, count - 1);
    EXPECT_EQ(c->cur, 6);
}

// The panel's dial messages do not reach the console: with the dial put to
// shuttle and turned far enough to move eight entries a pass, and with a
// jog turn, the list console stays in jog with its cursor, its window and
// its dial state as they were, and asks the panel nothing.
TEST_F(FListConsole, DialMessagesDoNotReachTheConsole)
{
    std::vector<std::pair<uint16_t, std::string>> files;
    for (uint16_t n = 1; n <= 30; ++n)
        files.push_back({n, "F" + std::to_string(n)});
    vdcp_file(1, files);
    ASSERT_EQ(flist_dlg_init(LOGID_P1), 1);
    FLIST_DATA_CTRL *c = ctrl();
    c->top = 0;
    c->end = 10;
    c->cur = 5;
    const FLIST_DIAL_CTRL dial = c->dial;
    struct Case {
        const char *what;
        uint16_t aid;
        Bytes data;
    } cases[] = {
        {"dial to shuttle", 0x2003, {0x80, 0x00, 18}},
        {"shuttle down at 120", 0x2002, {18, 0x00, 120}},
        {"shuttle up at -120", 0x2002, {18, 0xFF, 0x88}},
        {"jog turn of 300", 0x2002, {17, 0x01, 0x2C}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        for (int pass = 0; pass < 3; ++pass) {
            recieve_pip_zek(static_cast<int>(k.data.size()) + 2, k.aid, k.data.data());
            pump();
        }
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FLIST);
        EXPECT_EQ(step(), DLG_STEP_FLIST_MAIN);
        EXPECT_EQ(c->cur, 5);
        EXPECT_EQ(c->top, 0);
        EXPECT_EQ(c->dial.mode, FLIST_DIAL_JOG);
        EXPECT_EQ(c->dial.pos, dial.pos);
        EXPECT_EQ(c->dial.val, dial.val);
        EXPECT_TRUE(sent_200b().empty());
    }
    fullscrl_reset(); // the dial state the shuttle messages left there
}

} // namespace
