// The file screen of a memory card, the disk-recorder file list, the
// frame-memory clip list with its file settings pop-up and the
// programmable function-key screen, each drawn by
// one full redraw from set editor state on a real X server (Xvfb) and
// compared pixel for pixel with its reviewed reference picture in
// tests/zekmain/refs/. With PANEL_WRITE_REFS=1 the test writes the
// references from what it drew instead.
#include "tests/zekmain/support/track_mng_kit.h"
#include "tests/zekmain/support/dm_screen_kit.h"
#include "tests/zekmain/support/flist_kit.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "tests/support/support.h"
#include "tests/zekmain/support/screen_picture_kit.h"
#include "tests/zekmain/support/zekmain_stack.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/pgmpf_console/pgmpf.h"

using namespace dm_screen_kit;

namespace {

FLIST_DATA clip(uint16_t no, const char *name, uint32_t len, uint16_t attr = 0, uint8_t board = 0)
{
    FLIST_DATA e{};
    e.no = no;
    e.len = len;
    std::snprintf(e.name, sizeof e.name, "%s", name);
    e.attr = attr;
    e.board = board;
    return e;
}

// Clips of a disk recorder on port 2 (logical id P2), the third one in it.
std::vector<FLIST_DATA> &vdcp_clips()
{
    static std::vector<FLIST_DATA> clips = {
        clip(1, "OPENING TITLES", 0x00001523), clip(2, "INTERVIEW A", 0x00123010),
        clip(3, "INTERVIEW B", 0x00250000),   clip(15, "STADIUM WIDE SHOT", 0x01020304),
        clip(120, "CLOSING", 0x00000512),     clip(9999, "ABCDEFGHIJKLMNOPQRSTUVW", 0x23595929),
    };
    return clips;
}

void compose_vdcp_list()
{
    reset_all();
    scrpad_data_all_clear();
    zek_init_set_logical_id(init(), 2, 2);
    track_mng_kit::clear();
    flist_kit::reset_lent();
    FLIST_DATA_CTRL *c = flist_get_data_ctrl();
    c->id = 2;
    c->order = 1;
    c->lst.type = 0;
    c->lst.cnt = static_cast<uint16_t>(vdcp_clips().size());
    c->lst.pData = vdcp_clips().data();
    c->top = 0;
    c->cur = 3;
    flist_kit::vdcp_loaded(2, "INTERVIEW B");
    disp_flist_main();
}

// Stills and clips of frame memory 1 with durations, the second the
// current one, and the file settings pop-up of the clip-list dialog.
std::vector<FLIST_DATA> &fm_clips()
{
    static std::vector<FLIST_DATA> clips = {
        clip(1, "LOGO", 0, 0, 1), clip(2, "COUNTDOWN", 600, 1, 0), clip(3, "BUMPER", 1800, 0, 1),
        clip(40, "BACKGROUND", 0, 0, 0),
    };
    return clips;
}

void compose_fm_list()
{
    reset_all();
    scrpad_data_all_clear();
    track_mng_kit::clear();
    flist_kit::reset_lent();
    FLIST_DATA_CTRL *c = flist_get_data_ctrl();
    c->id = LOGID_FM1;
    c->order = 2;
    c->dsp.column = 0;
    c->lst.type = 1;
    c->lst.mode = 1;
    c->lst.cnt = static_cast<uint16_t>(fm_clips().size());
    c->lst.pData = fm_clips().data();
    c->top = 0;
    c->cur = 2;
    flist_kit::fm_loaded(LOGID_FM1, 0x04, "COUNTDOWN0001");
    sys_data_set_dev_tc_type(LOGID_FM1, TC_TYPE_30ND);
    DM_DATA *dm = edit();
    dm_tgl_fmfiledata_loop(dm, LOGID_FM1);
    dm_set_fmfiledata_dur(dm, LOGID_FM1, fields(0, 0, 12, 15));
    keycode_set_dlg_mode(DLG_MODE_FM_FLIST_MAIN);
    disp_set_popup_info(DISP_POPUP_TYP_FM_FLIST);
    disp_flist_main();
}

_FloDirItem dir_item(const char *name, _FloFileType type, int32_t num, uint32_t size, const char *time,
                     const char *comment)
{
    _FloDirItem it{};
    std::snprintf(it.name, sizeof it.name, "%s", name);
    it.type = type;
    it.num = num;
    it.size = size;
    std::snprintf(it.time, sizeof it.time, "%s", time);
    std::snprintf(it.comment, sizeof it.comment, "%s", comment);
    return it;
}

// A memory card of 1000 KB with 250 used, listing its folders, projects and
// files, the cursor on the third entry, in the EDL load dialog.
void compose_file_screen()
{
    reset_all();
    scrpad_data_all_clear();
    track_mng_kit::clear();
    flist_kit::reset_lent();
    static std::vector<_FloDirItem> items = {
        dir_item("EVENING", FloFileTypeDir, 0, 0, "2026/12/14 18:30", ""),
        dir_item("NEWS", FloFileTypeProjDir, 12, 0, "2026/12/15 09:05", "MORNING BULLETIN"),
        dir_item("SPORT", FloFileTypeEdlDir, 3, 0, "2026/12/16 07:45", "MATCH HIGHLIGHTS"),
        dir_item("OPENING.EDL", FloFileTypeEdl, 0, 14, "2026/12/16 08:00", ""),
        dir_item("SETUP.EIS", FloFileTypeSetup, 0, 2, "2026/12/16 08:10", ""),
        dir_item("NOTES.TXT", FloFileTypeTxt, 0, 1, "2026/12/16 08:20", ""),
    };
    static std::vector<_FloUsbItem> cards(1);
    std::snprintf(cards[0].name, sizeof cards[0].name, "CARD1");
    cards[0].total = 1000;
    cards[0].used = 250;
    static _FloUsbInfo usb{};
    usb.num = static_cast<int>(cards.size());
    usb.items = cards.data();
    g_file_cons.p_Cur_Usb_Info = &usb;
    g_file_cons.cur_usb_pos = 1;
    File_Disp_Dir = _FILE_DISP_DIR{};
    File_Disp_Dir.dev = 1;
    File_Disp_Dir.order = 0;
    File_Disp_Dir.data_cnt = static_cast<int>(items.size());
    File_Disp_Dir.start_pos = 1;
    File_Disp_Dir.end_pos = static_cast<int>(items.size());
    File_Disp_Dir.cur_pos = 3;
    for (size_t k = 0; k < items.size(); ++k)
        File_Disp_Dir.disp_data[k] = &items[k];
    keycode_set_dlg_mode(DLG_MODE_EDL);
    keycode_set_dlg_step(0);
    disp_cur_file_main(DLG_MODE_EDL, 0);
}

void compose_pgmpf()
{
    reset_all();
    scrpad_data_all_clear();
    pgmpf_ctrl_reset();
    struct Key {
        int n;
        const char *label;
        int steps;
        uint16_t loop;
    } keys[] = {{0, "CUT", 3, 1}, {1, "WIPE A", 12, 2}, {2, "", 0, 1}, {6, "CUT", 12, 1}, {19, "LONG", 100, 999}};
    for (const Key &k : keys) {
        ZEK_PFK_BUF b{};
        std::snprintf(reinterpret_cast<char *>(b.label), sizeof b.label, "%s", k.label);
        b.step = static_cast<uint8_t>(k.steps);
        b.loop = k.loop;
        for (int s = 0; s < 100; ++s)
            b.key[s] = static_cast<uint16_t>(0x21 + s % 30);
        zek_init_set_pfk_data(init(), k.n, &b);
    }
    PGMPF_CTRL *c = pgmpf_get_ctrl();
    c->pInit = init();
    c->pf_no = 1;
    c->pf_step = 7;
    c->insrt = 1;
    keycode_set_cons_mode(CONS_MODE_PGMPF);
    disp_pgmpf_main();
}

class ListScreensPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (access("/usr/bin/Xvfb", X_OK) != 0)
            GTEST_SKIP() << "no /usr/bin/Xvfb";
        std::string why;
        display = zekmain_stack::start_xvfb(xvfb, "1024x768x24", root.at("/var/tmp/xvfb.out"), &why);
        ASSERT_FALSE(display.empty()) << why;
    }
    void TearDown() override { xvfb.stop(); }

    // Draws the screen that `compose` sets up in a child process (the X
    // client library keeps a few allocations to the end of the process) and
    // compares it with the reference `name`.png.
    void check(const char *name, void (*compose)())
    {
        screen_picture_kit::draw_and_compare(display, compose, root.at(std::string("/var/tmp/") + name + ".bmp"),
                                             std::string(PANEL_SOURCE_DIR) + "/tests/zekmain/refs/" + name + ".png",
                                             std::string(PANEL_BIN_DIR) + "/" + name + ".drawn.bmp",
                                             root.at("/var/tmp/xvfb.out"), name);
    }

    testsupport::TempRoot root;
    testsupport::Child xvfb;
    std::string display;
};

} // namespace

TEST_F(ListScreensPicture, MemoryCardFileScreen) { check("file_memory_card", compose_file_screen); }

TEST_F(ListScreensPicture, DiskRecorderFileList) { check("flist_disk_recorder", compose_vdcp_list); }

TEST_F(ListScreensPicture, FrameMemoryClipListWithFileSettings) { check("flist_frame_memory", compose_fm_list); }

TEST_F(ListScreensPicture, ProgrammableFunctionKeys) { check("pgmpf_keys", compose_pgmpf); }
