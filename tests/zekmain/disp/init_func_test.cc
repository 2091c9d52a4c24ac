// Initial-condition menu: function-key rows by function mode, cursor
// position and dialog mode; the cursor part of each screen; the dialog
// texts and the tables that pick them; the device-type names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/disp_kit.h"
#include "tests/zekmain/support/consoles_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/file_utility/flo_if.h"

namespace {

// The console's work copy starts with no port assigned. (The fixture of the
// display tests puts both consoles back on their main pages after a case.)
class InitFunc : public disp_kit::DispTest {
protected:
    void SetUp() override
    {
        disp_kit::DispTest::SetUp();
        for (int s = 0; s < ZEK_INIT_SLOT_MAX; s++)
            zek_init_set_logical_id(work(), 78, s);
    }
    static _ZEK_INIT_DATA *work() { return keycode_initmod_get_work_init_data(); }
    // The row that disp_init_funckey shows for a mode, the console on that
    // page (when it takes it) with the sub-dialog and cursor row given.
    static UINT row_of(int funcmod, int position = 0, int dlgmod = 0)
    {
        consoles_kit::init_console(funcmod, dlgmod, position);
        disp_set_func(DISP_FUNC_KEY_NO);
        disp_init_funckey(funcmod);
        return disp_get_func();
    }
};

TEST_F(InitFunc, SystemScreenPositionFourShowsTheUserBitKeys)
{
    EXPECT_EQ(row_of(1, 4), static_cast<UINT>(DISP_FUNC_KEY_INIT_USER_BIT));
    EXPECT_EQ(row_of(1, 4), 50u);
    EXPECT_EQ(disp_init_def_sys_pos_dlg_second_msg_index(4), 2);
    EXPECT_STREQ(disp_init_get_dlg_second_msg_str(2), "ENTER 8-DIGITS HEXADECIMAL DATA");
}

TEST_F(InitFunc, RowsByCursorPosition)
{
    const UINT sys[] = {48, 49, 49, 49, 50, 51, 52, 54, 56};
    const UINT exe[] = {56, 56, 55, 56, 56, 56, 56, 56, 57};
    const UINT edl[] = {55, 55, 56, 56, 56, 59, 55, 55, 55, 56, 56, 56, 61, 58};
    const UINT menu[] = {71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84};
    for (int p = 0; p < 9; p++) {
        EXPECT_EQ(row_of(1, p), sys[p]) << "system " << p;
        EXPECT_EQ(row_of(2, p), exe[p]) << "execution " << p;
        EXPECT_EQ(disp_init_def_sys_pos_func_index(p), sys[p]);
        EXPECT_EQ(disp_init_def_exe_pos_func_index(p), exe[p]);
    }
    for (int p = 0; p < 14; p++) {
        EXPECT_EQ(row_of(3, p), edl[p]) << "EDL " << p;
        EXPECT_EQ(row_of(11, p), menu[p]) << "menu display " << p;
        EXPECT_EQ(disp_init_def_edl_pos_func_index(p), edl[p]);
        EXPECT_EQ(disp_init_def_menudisp_pos_func_index(p), menu[p]);
    }
}

TEST_F(InitFunc, RowsByFunctionAndDialogMode)
{
    struct Row {
        int funcmod, dlgmod;
        UINT row;
    } rows[] = {
        {0, 0, 45},  {10, 0, 45}, {6, 0, 62},  {6, 1, 62},   {7, 0, 68},  {7, 9, 68},  {8, 0, 182},
        {8, 13, 182}, {8, 14, 69}, {8, 15, 69}, {9, 11, 69},  {9, 0, 70},  {9, 12, 70}, {13, 16, 86},
        {13, 17, 87}, {14, 0, 88}, {12, 0, 0},  {15, 0, 0},   {-1, 0, 0},  {4, 0, 62},  {5, 2, 62},
    };
    for (const Row &r : rows)
        EXPECT_EQ(row_of(r.funcmod, 0, r.dlgmod), r.row) << r.funcmod << "/" << r.dlgmod;
    HndlfileSaveMng.FunckeyPage = 1;
    EXPECT_EQ(row_of(8, 0, 14), 70u);
    EXPECT_EQ(row_of(8, 0, 15), 70u);
    EXPECT_EQ(row_of(8, 0, 1), 182u);
}

TEST_F(InitFunc, MainMenuRowOfTheConsole)
{
    // The second key page with a project and an EDL current.
    init_main_funckey_page = 1;
    file_set_cur_proj("PROJ");
    file_set_cur_edl("EDL");
    EXPECT_EQ(row_of(0), 46u);
    EXPECT_EQ(row_of(10), 46u);
    // Without them the file console's project dialog is open.
    file_set_cur_edl("");
    EXPECT_EQ(row_of(0), 47u);
    file_set_cur_proj("");
    EXPECT_EQ(row_of(0), 47u);
    init_main_funckey_page = 0;
    EXPECT_EQ(row_of(0), 45u);
}

TEST_F(InitFunc, MultiRecordRowsOfTheLogicalIdColumn)
{
    // R1 on port 0 and R2 on port 1; position 3 of the first page is port 3.
    zek_init_set_logical_id(work(), 73, 0);
    zek_init_set_logical_id(work(), 74, 1);
    zek_init_set_logical_id(work(), 1, 3);
    EXPECT_EQ(keycode_initmod_cnv_port(3, 4), 3);
    // R2 assigned, the port may take R3: row 66.
    EXPECT_EQ(row_of(4, 3, 1), 66u);
    EXPECT_EQ(disp_init_funckey_multi_rec(3), 66u);
    // With R3 on port 2 the port may take R4.
    zek_init_set_logical_id(work(), 75, 2);
    EXPECT_EQ(disp_init_funckey_multi_rec(3), 67u);
    // The R2 port itself can only be renumbered down: nothing above R1-only.
    EXPECT_EQ(disp_init_funckey_multi_rec(1), 63u);
    // Without R2: a player port may take R2 (64); R1's own port none (62).
    zek_init_set_logical_id(work(), 78, 1);
    zek_init_set_logical_id(work(), 78, 2);
    EXPECT_EQ(disp_init_funckey_multi_rec(3), 64u);
    EXPECT_EQ(disp_init_funckey_multi_rec(0), 62u);
    // R2 assigned and the port could be given R2 (it holds R3): 65.
    zek_init_set_logical_id(work(), 74, 1);
    zek_init_set_logical_id(work(), 75, 5);
    EXPECT_EQ(disp_init_funckey_multi_rec(5), 65u);
    // The second page maps positions to ports 30-59 the same way.
    EXPECT_EQ(keycode_initmod_cnv_port(7, 5), 36);
    zek_init_set_logical_id(work(), 1, 36);
    EXPECT_EQ(row_of(5, 7, 1), 67u);
    EXPECT_EQ(row_of(5, 7, 2), 62u);
}

TEST_F(InitFunc, CursorPartOfEachScreen)
{
    auto part1 = [](UINT word) { return (word & 2u) != 0; };
    struct Case {
        int funcmod;
        const UINT *word;
    } cases[] = {
        {1, &dsp()->base_data.sys.sys_main_flg},     {2, &dsp()->base_data.exc.exc_main_flg},
        {3, &dsp()->base_data.edl.edl_main_flg},     {4, &dsp()->base_data.asgn1.asgn1_main_flg},
        {5, &dsp()->base_data.asgn2.asgn2_main_flg}, {6, &dsp()->base_data.asgn3.asgn3_main_flg},
        {7, &dsp()->base_data.gpi.gpi_main_flg},     {11, &dsp()->base_data.menudsp.menudsp_main_flg},
    };
    // The page is set first: its own redraw is not what is looked at.
    for (const Case &c : cases) {
        keycode_initmod_set_funcmod(c.funcmod);
        dsp_if_init_data();
        disp_init_cursor();
        EXPECT_TRUE(part1(*c.word)) << c.funcmod;
        EXPECT_TRUE(main_flg() & (1u << DSP_IF_MAIN_BASE_AREA)) << c.funcmod;
    }
    for (int mode : {0, 8, 9, 10, 12, 13, 14}) {
        keycode_initmod_set_funcmod(mode);
        dsp_if_init_data();
        disp_init_cursor();
        EXPECT_EQ(main_flg(), 0u) << mode;
    }
    // A page past the last is refused: the colour page stays, nothing marked.
    keycode_initmod_set_funcmod(20);
    EXPECT_EQ(keycode_initmod_get_funcmod(), 14);
    dsp_if_init_data();
    disp_init_cursor();
    EXPECT_EQ(main_flg(), 0u);
}

TEST_F(InitFunc, FirstMessageOfTheFunctionMode)
{
    struct Row {
        int funcmod, dlgmod;
        const char *text;
    } rows[] = {
        {0, 0, "SELECT FUNCTION"},
        {8, 0, "SELECT FUNCTION"},
        {1, 0, "SELECT ITEM ([ ],[ ] OR [ENTER])"},
        {11, 0, "SELECT ITEM ([ ],[ ] OR [ENTER])"},
        {4, 0, "SELECT ITEM ([ ],[ ],[ ],[ ] OR [ENTER])"},
        {6, 0, "SELECT ITEM ([ ],[ ],[ ],[ ] OR [ENTER])"},
        {6, 8, "SELECT ITEM ([\x82|\x80],[\x82}\x80],[I\x82{\x80] OR [ENTER])"},
        {7, 0, "SELECT GPI PORT ([ ],[ ])"},
        {9, 0, "RECALL DEFAULT SETTING, SELECT AREA"},
        {10, 0, "CLEAR WHOLE EDL, PRESS [STORE] TO EXECUTE"},
        {13, 16, "SELECT PALETTE ([\x82|\x80],[\x82}\x80],[\x82{\x80],[\x82z\x80] OR [ENTER])"},
        {13, 17, "SELECT COLOR ([\x82|\x80],[\x82}\x80] OR FUNCTION)"},
        {12, 0, " "},
        {14, 0, " "},
        {99, 0, " "},
    };
    for (const Row &r : rows) {
        keycode_initmod_set_dlgmod(r.dlgmod);
        EXPECT_STREQ(disp_init_get_dlg_msg_str(r.funcmod), r.text) << r.funcmod << "/" << r.dlgmod;
    }
}

TEST_F(InitFunc, SecondMessages)
{
    struct Row {
        int index;
        const char *text;
    } rows[] = {
        {0, " "},
        {1, "ENTER TIME"},
        {3, "SELECT SETTING (FUNCTION OR [ALL STOP])"},
        {8, "ENTER INPUT DELAY [SWITCHER IN] (1-9 FRAME)"},
        {12, "ENTER REACTION TIME (0 - 99 FRAME)"},
        {15, "INITIALIZE SYSTEM, PRESS [STORE] TO EXECUTE"},
        {26, "INITIALIZE ALL, PRESS [STORE] TO EXECUTE"},
        {27, "SELECT FUNCTION"},
        {28, "ENTER PARAMETER (0-255) OR [\x82{\x80],[\x82z\x80]"},
        {29, "SELECT SOURCE (R-P12) FOR MASTER FILE LIST"},
        {30, ""},
        {-1, ""},
        {1000, ""},
    };
    for (const Row &r : rows)
        EXPECT_STREQ(disp_init_get_dlg_second_msg_str(r.index), r.text) << r.index;
}

TEST_F(InitFunc, SecondMessageTables)
{
    const uint8_t exe[9] = {3, 3, 3, 3, 3, 3, 3, 3, 3};
    const uint8_t menu[14] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5};
    const uint8_t dlg[18] = {0, 4, 6, 7, 8, 9, 10, 29, 11, 12, 13, 0, 0, 0, 0, 0, 0, 0};
    const uint8_t item[13] = {0, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    const uint8_t sys[9] = {1, 1, 1, 1, 2, 3, 3, 3, 3};
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(disp_init_def_sys_pos_dlg_second_msg_index(i), sys[i]) << i;
        EXPECT_EQ(disp_init_def_exe_pos_dlg_second_msg_index(i), exe[i]) << i;
    }
    for (int i = 0; i < 14; i++)
        EXPECT_EQ(disp_init_def_menudisp_pos_dlg_second_msg_index(i), menu[i]) << i;
    for (int i = 0; i < 18; i++)
        EXPECT_EQ(disp_init_def_dlgmod_dlg_second_msg_index(i), dlg[i]) << i;
    for (int i = 0; i < 13; i++)
        EXPECT_EQ(disp_init_def_item_dlg_second_msg_index(i), item[i]) << i;
}

TEST_F(InitFunc, TableGettersUseTheLowByteAndStayInTheTable)
{
    EXPECT_EQ(disp_init_def_sys_pos_func_index(0x104), 50);
    EXPECT_EQ(disp_init_def_item_dlg_second_msg_index(0x20C), 26);
    // Positions past the table (a damaged console state) give entry 0.
    EXPECT_EQ(disp_init_def_sys_pos_func_index(9), 0);
    EXPECT_EQ(disp_init_def_edl_pos_func_index(14), 0);
    EXPECT_EQ(disp_init_def_menudisp_pos_dlg_second_msg_index(255), 0);
    EXPECT_EQ(disp_init_def_dlgmod_dlg_second_msg_index(18), 0);
    EXPECT_EQ(disp_init_def_item_dlg_second_msg_index(-1), 0);
    EXPECT_EQ(row_of(1, 200), 0u);
}

TEST_F(InitFunc, DeviceTypeNames)
{
    struct Row {
        int type;
        const char *name;
    } rows[] = {{2, "VTR"}, {3, "DDR RK7L"}, {4, "DDR VDCP"}, {6, "MIXER"}, {5, ""},
                {0, ""},    {1, ""},         {7, ""},         {8, ""},      {255, ""}, {-1, ""}};
    for (const Row &r : rows) {
        char d[16];
        std::memset(d, '#', sizeof d);
        disp_init_make_devtype_str(d, r.type);
        EXPECT_STREQ(d, r.name) << r.type;
        EXPECT_EQ(d[DISP_INIT_DEVTYPE_STR_SIZE], '#') << "written past the name field";
    }
}

} // namespace
