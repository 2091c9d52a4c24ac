// The file-list console on the real road: procsim plays the editing
// keyboard and the panel through the real Varnix; the editor code runs in
// this process. UPDATE of a frame memory's list asks the panel, the panel's
// file records and its reply make the clip list, and RECALL opens the clip;
// UPDATE of a disk recorder's list fills the list file of its port slot.
#include "tests/zekmain/support/console_stack.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/panel_env.h"
#include "tests/procsim/plays_editor.h"
#include "tests/zekmain/support/flist_kit.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

class FListEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        console_stack::Console::SetUp();
        flist_kit::reset_lent();
        std::filesystem::create_directories(
            panel_path(std::string(g_zek_data_dir) + g_zek_system_dir + g_zek_fm_list_dir));
    }
    void TearDown() override
    {
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        flist_data_reset();
        console_stack::Console::TearDown();
    }
    bool editor_sent(const Bytes &data)
    {
        return wait_editor([&](const std::vector<EditorMsg> &m) {
            for (const EditorMsg &e : m)
                if (e.aid == 0x200B && e.data == data)
                    return true;
            return false;
        });
    }
};

TEST_F(FListEndToEnd, UpdateAndRecallOfAFrameMemoryClip)
{
    ASSERT_EQ(flist_dlg_init(LOGID_FM1), 1);
    ASSERT_TRUE(key(0x1053)) << vlog(); // F1 UPDATE
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_FM_FLIST_UP; })) << vlog();
    ASSERT_TRUE(editor_sent({0x80, 0x00, 62, 1})) << vlog();
    for (const char *file : {"LOGO0001", "LOGO0002"}) {
        Bytes rec = {0x80, 0x01, 62, 0, 0, 0, 0, 0, 0, 0, 2, 0};
        rec.resize(12 + 23, 0);
        std::memcpy(rec.data() + 12, file, std::strlen(file));
        ASSERT_TRUE(procsim::send_to_editor(*sim, 0x200B, rec));
    }
    ASSERT_TRUE(procsim::send_to_editor(*sim, 0x200B, {0x80, 0x00, 62, 0}));
    ASSERT_TRUE(pump([] {
        return keycode_get_dlg_step() == DLG_STEP_FM_FLIST_MAIN && flist_get_data_ctrl()->lst.cnt == 1;
    })) << vlog();
    EXPECT_STREQ(flist_get_data_ctrl()->lst.pData[0].name, "LOGO");
    EXPECT_EQ(flist_get_data_ctrl()->lst.pData[0].len, 4u);

    ASSERT_TRUE(key(0x1055)) << vlog(); // F3 RECALL
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_FM_FLIST_OPN; }))
        << keycode_get_cons_mode() << " " << keycode_get_dlg_mode() << " " << keycode_get_dlg_step() << " cur "
        << flist_get_data_ctrl()->cur << " " << flist_get_data_ctrl()->lst.cnt;
    Bytes open = {0x80, 0x02, 62, 0x84, 'L', 'O', 'G', 'O'};
    open.resize(3 + 23, 0);
    ASSERT_TRUE(editor_sent(open)) << vlog();
    ASSERT_TRUE(procsim::send_to_editor(*sim, 0x200B, {0x80, 0x02, 62, 1}));
    ASSERT_TRUE(pump([&] {
        return std::strncmp(reinterpret_cast<const char *>(dm_get_dev_file(dm(), LOGID_FM1)), "LOGO", 24) == 0;
    })) << vlog();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FM_FLIST_MAIN);
}

// UPDATE on P1, a disk recorder on port slot 5: the list request goes out
// for device 1 through Varnix, and the panel's file records and its good
// reply leave VDCP_LIST_05 with their count and one 30-byte record each.
TEST_F(FListEndToEnd, UpdateOfADiskRecorderOnPortSlotFive)
{
    const std::string dir = panel_path(std::string(g_zek_data_dir) + g_zek_system_dir + g_zek_vdcp_list_dir);
    std::filesystem::create_directories(dir);
    for (int port = 0; port < 60; ++port)
        if (zek_init_get_logical_id(init(), port) == int32_t(LOGID_P1))
            zek_init_set_logical_id(init(), LOGID_PGM_MAX, port);
    assign(LOGID_P1, 5, SERIAL_PORT_VDCP);
    std::memcpy(dm_get_reel(dm(), LOGID_P1), "TAPE", 4);
    ASSERT_EQ(flist_dlg_init(LOGID_P1), 1);
    ASSERT_TRUE(key(0x1053)) << vlog(); // F1 UPDATE
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_FLIST_UP; })) << vlog();
    ASSERT_TRUE(editor_sent({0x80, 0x00, 1, 1})) << vlog();
    struct File {
        uint16_t no;
        uint32_t len;
        const char *name;
    } files[] = {{1, 0x00001000, "CLIP A"}, {0x0203, 0x01020304, "NEWS"}, {7, 0, "ABCDEFGHIJKLMNOPQRSTUVW"}};
    Bytes want = {3, 0};
    for (const File &f : files) {
        Bytes rec = {0x80, 0x01, 1, uint8_t(f.no >> 8), uint8_t(f.no), 0, 0, uint8_t(f.len >> 24),
                     uint8_t(f.len >> 16), uint8_t(f.len >> 8), uint8_t(f.len)};
        rec.resize(11 + 23, 0);
        std::memcpy(rec.data() + 11, f.name, std::strlen(f.name));
        ASSERT_TRUE(procsim::send_to_editor(*sim, 0x200B, rec));
        Bytes r = {uint8_t(f.no), uint8_t(f.no >> 8), uint8_t(f.len), uint8_t(f.len >> 8), uint8_t(f.len >> 16),
                   uint8_t(f.len >> 24)};
        r.resize(30, 0);
        std::memcpy(r.data() + 6, f.name, std::strlen(f.name));
        want.insert(want.end(), r.begin(), r.end());
    }
    ASSERT_TRUE(procsim::send_to_editor(*sim, 0x200B, {0x80, 0x00, 1, 0}));
    ASSERT_TRUE(pump([] {
        return keycode_get_dlg_step() == DLG_STEP_FLIST_MAIN && flist_get_data_ctrl()->lst.cnt == 3;
    })) << vlog();
    std::ifstream f(dir + "VDCP_LIST_05", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()), want);
    EXPECT_FALSE(std::filesystem::exists(dir + "VDCP_LIST_01"));
    EXPECT_EQ(flist_get_data_ctrl()->lst.port, 5);
}

} // namespace
