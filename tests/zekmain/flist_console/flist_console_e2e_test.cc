// The file-list console on the real road: procsim plays the editing
// keyboard and the panel through the real Varnix; the editor code runs in
// this process. UPDATE of a frame memory's list asks the panel, the panel's
// file records and its reply make the clip list, and RECALL opens the clip.
#include "tests/zekmain/support/console_stack.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/panel_env.h"
#include "tests/procsim/plays_editor.h"
#include "tests/zekmain/support/flist_kit.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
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

} // namespace
