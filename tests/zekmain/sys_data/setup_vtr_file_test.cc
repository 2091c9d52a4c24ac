// The VTR control page with its copy buffer, the handle-file page and the
// initialise page of the setup console.
#include <cstring>

#include "tests/zekmain/support/setup_kit.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using namespace setup_kit;

// Both payloads are looked for among messages sent under 0x2003 and differ in the last byte alone,
// so the whole payload has to be compared to tell one from the other.
const Bytes MARK_BEEP = {0x80, 0x03, 0x01};
const Bytes STORE_BEEP = {0x80, 0x03, 0x0A};

// SetUp opens page 5 and then drains the link, so that what the opening itself sent does not count
// in a test's checks on sent messages.
class SetupVtr : public SetupConsoleFixture {
protected:
    void SetUp() override
    {
        SetupConsoleFixture::SetUp();
        open_page(5);
        link.sent();
    }
    // Shows set n: sets 0-59 through set 0, the user sets from USER1.
    void show_set(int n)
    {
        // The key goes to the start of the port group before, and from sets 0-5 to set 60. The
        // longest way is from the last group: 59, 48, 42 and so on down to 0, then 60, which is
        // ten presses. The limit of 12 covers that and still ends the loop if the key stops
        // moving.
        for (int i = 0; i < 12 && keycode_stupmod_get_setup_page_number() < 60; ++i)
            key(K_LEFT_END); // down the port groups to USER1
        key(K_RIGHT_END);    // a user set goes to set 0
        ASSERT_EQ(keycode_stupmod_get_setup_page_number(), 0);
        if (n >= 60)
            key(K_LEFT_END); // sets 0-5 go to USER1
        // The walk starts where the jumps above ended. For n = 65 it goes from 60 with five
        // presses, for n = 4 from 0 with four.
        for (int i = n >= 60 ? 60 : 0; i < n; ++i)
            key(K_RIGHT);
        // A fatal check needs a void function and leaves only this helper, so the calling test
        // runs on after a failure here.
        ASSERT_EQ(keycode_stupmod_get_setup_page_number(), n);
    }
    // Gives a reference into the working record, so tests can preset or read a set without keys.
    // The current record is reached through cur() and must stay as it was until the page is
    // confirmed.
    ZEK_SETUP_VTR_CNST_DTB &set(int n) { return work()->vtr_cnst.port[n]; }
    // Gives the 16 bytes consecutive values, so a byte written to the wrong row shows up: fill(n,
    // 0x40, 1) puts 0x45 in row 5 and 1 in the audio preset.
    void fill(int n, uint8_t first, uint8_t audio)
    {
        for (int i = 0; i < 16; ++i)
            set(n).data[i] = uint8_t(first + i);
        set(n).audio = audio;
    }
    bool beeped(const Bytes &beep)
    {
        for (const Bytes &b : sent(0x2003))
            if (b == beep)
                return true;
        return false;
    }
    UINT err() { return disp_get_cur_info()->dlg_info.err; }
};

TEST_F(SetupVtr, SetsStepAndJump)
{
    struct Row {
        int from;
        uint16_t key;
        int to;
    };
    // Single steps run round all 70 sets, so 0 goes left to 69 and 60 goes left to 59. The END
    // keys go by port groups of six: 13 lies in 12-17 and jumps to 6 or 18. Left from a user set
    // and right from the last group, 54-59, stay where they are.
    const Row rows[] = {
        {0, K_LEFT, 69},        {69, K_RIGHT, 0},        {30, K_LEFT, 29},       {30, K_RIGHT, 31},
        {3, K_LEFT_END, 60},    {0, K_LEFT_END, 60},     {5, K_LEFT_END2, 60},   {6, K_LEFT_END, 0},
        {13, K_LEFT_END, 6},    {59, K_LEFT_END2, 48},   {65, K_LEFT_END, 65},   {57, K_RIGHT_END, 57},
        {54, K_RIGHT_END2, 54}, {53, K_RIGHT_END, 54},   {0, K_RIGHT_END, 6},    {13, K_RIGHT_END2, 18},
        {60, K_RIGHT_END, 0},   {69, K_RIGHT_END2, 0},   {61, K_LEFT, 60},       {60, K_LEFT, 59},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << " key 0x" << std::hex << r.key);
        show_set(r.from);
        // Moves the cursor off row 0, so the position check below proves that the key put it back,
        // even in rows where the set number stays, such as 65 or 57.
        key(K_DOWN);
        // Cleared after the moves above, so the bits checked below can only come from the key
        // under test.
        dsp()->base_data.vtr.vtr_main_flg = 0;
        key(r.key);
        EXPECT_EQ(keycode_stupmod_get_setup_page_number(), r.to);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
        EXPECT_EQ(dsp()->base_data.vtr.vtr_main_flg & 0x1FFFFEu, 0x1FFFFEu); // items 1-20
    }
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupVtr, EnterStoresTheHexadecimalValueOfThePad)
{
    show_set(0);
    fill(0, 0x40, 1);
    // Row 5 holds 0x45 from the fill, so the 0x12 expected below can only come from the entry.
    // Read as decimal, the same digits would give 0x0C.
    to_row(5);
    type_number("12");
    key(K_ENTER);
    EXPECT_EQ(set(0).data[5], 0x12);
    EXPECT_EQ(keycode_stupmod_get_setup_position(), 6);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    // The redraw bit is the row number plus 3: row 5 sets bit 8, and the audio preset in row 16
    // sets bit 19.
    EXPECT_NE(dsp()->base_data.vtr.vtr_main_flg & (1u << 8), 0u);
    // F1-F6 type A-F, and digits typed after them continue the entry.
    key(F(1));
    key(F(6));
    key(K_ENTER2);
    EXPECT_EQ(set(0).data[6], 0xAF);
    key(F(3));
    type_number("4");
    key(K_ENTER);
    EXPECT_EQ(set(0).data[7], 0xC4);
    type_number("9");
    key(F(2));
    key(K_ENTER);
    EXPECT_EQ(set(0).data[8], 0x9B);
    EXPECT_EQ(set(0).audio, 1);
    // Rows 5 to 8 were entered. The rows before them, the next one and the last must still hold
    // the fill.
    for (int i : {0, 1, 2, 3, 4, 9, 15})
        EXPECT_EQ(set(0).data[i], 0x40 + i);
    // Nothing reached the current record.
    EXPECT_EQ(std::memcmp(&cur()->vtr_cnst.port[0], &def_vtr_cnst_dtb, sizeof(ZEK_SETUP_VTR_CNST_DTB)), 0);
}

TEST_F(SetupVtr, EnterRefusesMoreThanAByte)
{
    show_set(2);
    fill(2, 0x10, 0);
    to_row(3);
    // 0x123 does not fit in a byte. The row keeps 0x10 + 3 = 0x13 instead of taking the low byte
    // 0x23, and the cursor stays for a new entry.
    type_number("123");
    key(K_ENTER);
    EXPECT_EQ(set(2).data[3], 0x13);
    EXPECT_EQ(keycode_stupmod_get_setup_position(), 3);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_EQ(err(), 2u);
    // Drops the refused digits, so the next entry is just 5 with a minus sign. That is within a
    // byte's size but is refused as well.
    key(K_CLEAR);
    type_number("5");
    key(K_MINUS);
    key(K_ENTER);
    EXPECT_EQ(set(2).data[3], 0x13);
}

TEST_F(SetupVtr, EnterWithoutDigitsOrOnTheAudioRowOnlyMoves)
{
    show_set(0);
    key(K_END);
    // A port set has 17 rows, the data bytes in 0 to 15 and the audio preset in 16. A user set has
    // no audio row, so K_END stops at 15 further down.
    ASSERT_EQ(keycode_stupmod_get_setup_position(), 16);
    type_number("2");
    key(K_ENTER);
    EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
    EXPECT_EQ(set(0).audio, 0);
    // On the audio row ENTER leaves the digit on the pad, whereas a data row takes the entry and
    // empties it.
    EXPECT_EQ(scrpad_get_cnt(pad()), 1);
    show_set(65);
    key(K_END);
    EXPECT_EQ(keycode_stupmod_get_setup_position(), 15);
    // The 2 typed on the audio row may still be on the pad. Without this key ENTER could store it
    // in row 15 and would not test an empty entry.
    key(K_CLEAR);
    key(K_ENTER);
    EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
}

TEST_F(SetupVtr, ReadInWithoutADeviceTypeShowsDeviceNotReady)
{
    show_set(4);
    key(F(7));
    EXPECT_EQ(err(), 65u); // "DEVICE NOT READY"
    // The buffer status is 0 for empty, 1 when it holds just a device type and 2 when it holds a
    // whole set.
    EXPECT_EQ(keycode_stupmod_vtr_const_get_buf_sts(), 0);
    EXPECT_FALSE(beeped(MARK_BEEP));
    // The next key clears the dialog line.
    key(K_DOWN);
    EXPECT_EQ(err(), 0u);
}

TEST_F(SetupVtr, ReadInOfAKnownDeviceType)
{
    // The first byte is the port, which matches the set shown below, and the other two are its
    // device type.
    const uint8_t report[3] = {4, 0x20, 0xE0};
    sys_data_rcv_dev_type(3, report);
    show_set(4);
    link.sent();
    key(F(7));
    EXPECT_EQ(keycode_stupmod_vtr_const_get_buf_sts(), 2);
    // The first two bytes are the reported type. The other 14 are not in the report; the editor
    // supplies them for a type it knows.
    const uint8_t want[16] = {0x20, 0xE0, 0x00, 0x96, 0x07, 0x07, 0x06, 0x84,
                              0x0D, 0x05, 0x00, 0x00, 0x81, 0x3D, 0xFF, 0x88};
    EXPECT_EQ(std::memcmp(keycode_stupmod_vtr_const_get_buf()->data, want, 16), 0);
    EXPECT_NE(dsp()->base_data.vtr.vtr_main_flg & (1u << 20), 0u);
    EXPECT_EQ(disp_get_func(), 123u); // port set with a filled buffer
    EXPECT_TRUE(beeped(MARK_BEEP));
    EXPECT_EQ(set(4).data[0], 0xFF); // the set itself is untouched
}

TEST_F(SetupVtr, PasteOfAnUnknownTypeChangesOnlyTheDeviceType)
{
    const uint8_t report[3] = {7, 0x03, 0x50};
    sys_data_rcv_dev_type(3, report);
    show_set(7);
    key(F(7));
    ASSERT_EQ(keycode_stupmod_vtr_const_get_buf_sts(), 1);
    // Filled after the read-in and before the paste, so the bytes the paste writes stand out: 0x30
    // and 0x31 become 0x03 and 0x50, and the rest keep the fill.
    fill(7, 0x30, 2);
    // Drops what F7 sent, so the beep found below belongs to the paste.
    link.sent();
    key(F(9));
    EXPECT_EQ(set(7).data[0], 0x03);
    EXPECT_EQ(set(7).data[1], 0x50);
    for (int i = 2; i < 16; ++i)
        EXPECT_EQ(set(7).data[i], 0x30 + i);
    EXPECT_EQ(set(7).audio, 2);
    EXPECT_TRUE(beeped(MARK_BEEP));
}

TEST_F(SetupVtr, CopyAndPasteAWholeSet)
{
    fill(61, 0x50, 1);
    fill(62, 0x90, 2);
    show_set(61);
    key(F(8));
    EXPECT_EQ(keycode_stupmod_vtr_const_get_buf_sts(), 2);
    EXPECT_EQ(disp_get_func(), 121u); // user set with a filled buffer
    // The buffer outlasts the change of set, which is what lets F9 write the copy of set 61 into
    // set 62.
    key(K_RIGHT);
    key(F(9));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(set(62).data[i], 0x50 + i);
    EXPECT_EQ(set(62).audio, 2); // the audio preset stays
    EXPECT_EQ(set(61).data[0], 0x50);
}

TEST_F(SetupVtr, NothingToPasteAndNoReadInOnUserSets)
{
    show_set(63);
    fill(63, 0x11, 0);
    key(F(9));
    EXPECT_EQ(set(63).data[0], 0x11);
    // A user set belongs to no port, so F7 does nothing here. It does not even show the error 65
    // that a port without a reported type gives.
    key(F(7));
    EXPECT_EQ(keycode_stupmod_vtr_const_get_buf_sts(), 0);
    EXPECT_NE(err(), 65u);
    EXPECT_FALSE(beeped(MARK_BEEP));
}

TEST_F(SetupVtr, AudioPresetRow)
{
    show_set(0);
    key(K_END);
    link.sent();
    struct Step {
        uint16_t key;
        int audio;
    };
    // F1 to F3 choose 0 to 2 directly and ALL STOP steps round: 1, 2, 0, 1. The steps run in order
    // on one set, so each starts from the value before it. From F4 on the value must stay at 1.
    const Step steps[] = {{F(3), 2}, {F(1), 0}, {F(2), 1}, {K_ALL_STOP, 2}, {K_ALL_STOP, 0}, {K_ALL_STOP, 1},
                          {F(4), 1}, {F(6), 1}, {F(7), 1}, {F(8), 1},       {F(9), 1}};
    for (const Step &s : steps) {
        dsp()->base_data.vtr.vtr_main_flg = 0;
        key(s.key);
        EXPECT_EQ(set(0).audio, s.audio) << std::hex << s.key;
    }
    // F7 and F8 were pressed on this row and filled no buffer, and the function keys typed no
    // hexadecimal digits as they do on the data rows.
    EXPECT_EQ(keycode_stupmod_vtr_const_get_buf_sts(), 0);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    // The preset is already 1, and the last pass of the loop cleared the flags. The row is
    // therefore redrawn even when the value does not change.
    key(F(2));
    EXPECT_NE(dsp()->base_data.vtr.vtr_main_flg & (1u << 19), 0u);
    EXPECT_EQ(disp_get_func(), 124u);
    EXPECT_FALSE(beeped(MARK_BEEP));
}

TEST_F(SetupVtr, AllStopDoesNothingOnTheDataRows)
{
    show_set(1);
    fill(1, 0x20, 0);
    key(K_ALL_STOP);
    EXPECT_EQ(set(1).data[0], 0x20);
}

TEST_F(SetupVtr, ConfirmKeepsTheSetsAndSendsNothing)
{
    show_set(10);
    type_number("42");
    key(K_ENTER);
    key(K_RET);
    // The entry was made in the working record; K_RET is what carries it over to the current one.
    EXPECT_EQ(cur()->vtr_cnst.port[10].data[0], 0x42);
    EXPECT_TRUE(sent(0x2007).empty());
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
}

// ---- handle file ---------------------------------------------------------------------------

class SetupHndlFile : public SetupConsoleFixture {
protected:
    void SetUp() override
    {
        SetupConsoleFixture::SetUp();
        open_page(8);
    }
    // One bit stands for each area, F1 for bit 0 up to F7 for bit 6, so 0x7F means that all seven
    // are chosen.
    uint32_t area() { return *keycode_stupmod_hndl_file_save_area_get(); }
};

TEST_F(SetupHndlFile, LoadFromTheHardDiskOrAMemoryCard)
{
    // The file screen's current entry is remembered for the way back.
    link_kit::ShownFileEntry shown("SETUP01", 4);
    key(F(1));
    EXPECT_STREQ(g_file_cons.bkup_name, "SETUP01");
    EXPECT_EQ(g_file_cons.bkup_cur_cursor, 4);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_DIR_FR_DEV);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LOAD_STUP);
    // F1 went over to the file console, so the test goes back to the normal mode before it opens
    // the page again for F2.
    keycode_set_cons_mode(CONS_MODE_DM);
    open_page(8);
    key(F(2));
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_USB);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LOAD_STUP);
}

TEST_F(SetupHndlFile, SaveToTheHardDiskChoosesAreas)
{
    key(F(3));
    EXPECT_EQ(keycode_stupmod_get_dlgmod(), SETUP_DLG_MODE_HNDL_FILE_SAVE_HDD);
    EXPECT_EQ(area(), 0x7Fu);
    EXPECT_EQ(disp_get_func(), 129u);
    key(F(1));
    key(F(7));
    // F1 and F7 take away bits 0 and 6 of the full choice: 0x7F - 0x01 - 0x40 = 0x3E.
    EXPECT_EQ(area(), 0x3Eu);
    key(F(8)); // no eighth area
    key(F(10));
    EXPECT_EQ(area(), 0x3Eu);
    // F9 chooses all areas while one is missing and clears them when all are chosen, so two
    // presses from 0x3E give 0x7F and then 0.
    key(F(9));
    EXPECT_EQ(area(), 0x7Fu);
    key(F(9));
    EXPECT_EQ(area(), 0u);
    key(K_ENTER); // nothing chosen: nothing saved
    EXPECT_NE(keycode_get_dlg_mode(), DLG_MODE_SAVE_STUP);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_STUP);
    key(F(5));
    key(K_ENTER2);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_DIR_FR_DEV);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SAVE_STUP);
    EXPECT_EQ(area(), 0x10u);
}

TEST_F(SetupHndlFile, MemoryCardSaveNeedsTheScanRequest)
{
    // A refused request must leave the select dialog in place, as the save dialog for the card
    // relies on the scan that F4 starts.
    link_kit::refuse_file_requests(); // the scan request refused
    key(F(4));
    EXPECT_TRUE(disp_get_cur_info()->dlg_info.disp_err); // the request error shown
    EXPECT_EQ(keycode_stupmod_get_dlgmod(), SETUP_DLG_MODE_HNDL_FILE_SEL);
    link_kit::file_link_down(); // taken locally: the request goes out
    key(F(4));
    EXPECT_EQ(keycode_stupmod_get_dlgmod(), SETUP_DLG_MODE_HNDL_FILE_SAVE_USB);
    EXPECT_EQ(area(), 0x7Fu);
    key(K_ENTER);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SAVE_STUP);
    // The card list asked for with F4 is read at once.
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_USB_DEV);
}

TEST_F(SetupHndlFile, RetLeavesTheSaveDialogsAndDropsTheCardScan)
{
    link_kit::file_link_down();
    key(F(4));
    EXPECT_NE(g_FloProcInfo.reqCode, FloReqCodeNone); // the card scan pending
    // Cleared first, so the 1 found below shows that RET set it.
    g_file_cons.cons_disp = 0;
    key(K_RET);
    // The file screen is told to redraw and the card scan is dropped.
    EXPECT_EQ(g_file_cons.cons_disp, 1);
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeNone);
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    open_page(8);
    // Set by hand, as the hard disk dialog opened by F3 starts no scan of its own. RET may drop
    // only the scan that F4 asked for.
    g_FloProcInfo.reqCode = FloReqCodeScanUsb; // a card scan pending elsewhere
    key(F(3));
    key(K_RET);
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeScanUsb) << "not dropped";
    // The request is a global, so it is cleared before the page is opened again.
    g_FloProcInfo.reqCode = FloReqCodeNone;
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
    open_page(8);
    key(K_RET);
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupHndlFile, OtherKeysOfTheSelectDialogDoNothing)
{
    for (uint16_t k : {F(5), F(6), F(7), F(8), F(9), F(10), K_ENTER, K_ALL_STOP, K_STORE, K_DOWN}) {
        key(k);
        EXPECT_EQ(keycode_stupmod_get_funcmod(), SETUP_FUNC_MODE_HNDL_FILE);
        EXPECT_EQ(keycode_stupmod_get_dlgmod(), SETUP_DLG_MODE_HNDL_FILE_SEL);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_STUP);
        EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeNone); // no file request started
    }
}

// ---- initialise ------------------------------------------------------------------------------

class SetupInit : public SetupConsoleFixture {
protected:
    void SetUp() override
    {
        SetupConsoleFixture::SetUp();
        zek_setup_data_init(&defaults);
        // Each part that can be restored gets at least one value that differs from its default, so
        // a part that was missed, or restored by mistake, shows up in the comparison. The current
        // record must be set before the page opens, because the working record is taken from it
        // then.
        changed = defaults;
        changed.ctrl_pnl.mark_beep = 0;
        changed.aud_insert_key[0][0] = 0;
        changed.swer_ctrl.control = 2;
        changed.swer_ctrl.monitoring = 2;
        changed.mixer_ctrl.control = 1;
        changed.mixer_ctrl.monitoring = 3;
        changed.super_impose.character_type = 5;
        changed.vtr_cnst.port[0].data[0] = 0x12;
        changed.vqe_ctrl.control = 1;
        *cur() = changed;
        open_page(9);
        link.sent();
    }
    _ZEK_SETUP_DATA defaults;
    _ZEK_SETUP_DATA changed;
};

TEST_F(SetupInit, FunctionKeysChooseThePart)
{
    struct Row {
        int fkey;
        int mode;
    };
    // The mode does not always follow the key number: F5 gives 6, F6 gives 5 and F9 gives 8. F8
    // chooses nothing and leaves the choice before it standing.
    for (Row r : {Row{1, 1}, Row{2, 2}, Row{3, 3}, Row{4, 4}, Row{5, 6}, Row{6, 5}, Row{7, 7}, Row{9, 8}}) {
        key(F(r.fkey));
        EXPECT_EQ(keycode_stupmod_get_dlgmod(), r.mode) << "F" << r.fkey;
        key(F(8));
        EXPECT_EQ(keycode_stupmod_get_dlgmod(), r.mode);
    }
    // F9 was the last key chosen in the loop, so this second press takes the choice back.
    key(F(9));
    EXPECT_EQ(keycode_stupmod_get_dlgmod(), 0); // chosen again: none
}

TEST_F(SetupInit, StoreWithNothingChosenDoesNothing)
{
    key(K_STORE);
    EXPECT_TRUE(same_record(cur(), &changed));
    EXPECT_TRUE(same_record(work(), &changed));
    for (const auto &m : pips())
        EXPECT_TRUE(m.aid != 0x2003 && m.aid != 0x2007 && m.aid != 0x2008) << std::hex << m.aid;
    EXPECT_EQ(keycode_stupmod_get_dlgmod(), 0);
}

TEST_F(SetupInit, StoreRestoresTheChosenPart)
{
    using Part = void (*)(_ZEK_SETUP_DATA *dst, const _ZEK_SETUP_DATA *src);
    struct Row {
        int fkey;
        Part part; // copies the part restored from src to dst
        // The messages expected under 0x2007 and 0x2008, in the order they go out. An empty list
        // means that the restored part sends neither.
        std::vector<std::pair<uint16_t, Bytes>> sends;
    };
    const Bytes ee_off_recorder = {0x80, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x00};
    const Row rows[] = {
        {1, [](auto *d, auto *s) { d->ctrl_pnl = s->ctrl_pnl; }, {}},
        {2, [](auto *d, auto *s) { std::memcpy(d->aud_insert_key, s->aud_insert_key, sizeof(d->aud_insert_key)); }, {}},
        {3, [](auto *d, auto *s) { d->swer_ctrl = s->swer_ctrl; },
         {{0x2008, ee_off_recorder}, {0x2007, {0x81, 0x23, 0}}}},
        {4, [](auto *d, auto *s) { d->mixer_ctrl = s->mixer_ctrl; }, {{0x2008, ee_off_recorder}}},
        {6, [](auto *d, auto *s) { d->super_impose = s->super_impose; }, {{0x2007, {0x81, 0x40, 3, 0, 1, 5, 1, 0, 0}}}},
        {5, [](auto *d, auto *s) { d->vtr_cnst = s->vtr_cnst; }, {}},
        {7, [](auto *d, auto *s) { d->vqe_ctrl = s->vqe_ctrl; }, {}},
        {9, [](auto *d, auto *s) { *d = *s; },
         {{0x2008, ee_off_recorder}, {0x2007, {0x81, 0x23, 0}}, {0x2007, {0x81, 0x40, 3, 0, 1, 5, 1, 0, 0}}}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.fkey);
        *cur() = changed;
        // Leaving the console and opening the page again gives the working record the changed
        // values, so no row builds on what the row before restored.
        keycode_set_cons_mode(CONS_MODE_DM);
        open_page(9);
        link.sent();
        key(F(r.fkey));
        key(K_STORE);
        // The expected record is the changed one with just the chosen part taken from the
        // defaults. Comparing whole records also catches a store that touches another part.
        _ZEK_SETUP_DATA want = changed;
        r.part(&want, &defaults);
        EXPECT_TRUE(same_record(cur(), &want));
        EXPECT_TRUE(same_record(work(), &want));
        EXPECT_EQ(keycode_stupmod_get_dlgmod(), 0);
        EXPECT_EQ(keycode_stupmod_get_funcmod(), SETUP_FUNC_MODE_INITIALIZE);
        std::vector<std::pair<uint16_t, Bytes>> got;
        bool beep = false;
        // A single pass over the messages keeps the order between the two kinds, which separate
        // lists for 0x2007 and 0x2008 would lose.
        for (const auto &m : pips()) {
            if (m.aid == 0x2007 || m.aid == 0x2008)
                got.push_back({m.aid, m.data});
            if (m.aid == 0x2003 && m.data == STORE_BEEP)
                beep = true;
        }
        EXPECT_EQ(got, r.sends);
        EXPECT_TRUE(beep);
    }
}

TEST_F(SetupInit, FullEEJudgementFollowsTheRestoredMonitoring)
{
    // F3 restores the switcher part and leaves this value alone. With the 3 from SetUp the same
    // store sends a 0x2008 message, as the table above expects; with 0 it must send none.
    changed.mixer_ctrl.monitoring = 0; // the mixer monitors the recorder
    *cur() = changed;
    keycode_set_cons_mode(CONS_MODE_DM);
    open_page(9);
    link.sent();
    key(F(3));
    key(K_STORE);
    EXPECT_TRUE(sent(0x2008).empty());
}

TEST_F(SetupInit, RetSendsEveryItem)
{
    link.sent();
    key(K_RET);
    std::vector<uint16_t> subs;
    for (const Bytes &b : sent(0x2007))
        subs.push_back(sub(b));
    // Each code is the first two bytes of a message, so {0x81, 0x23, 0} counts as 0x8123. Unlike
    // STORE, which sends just what belongs to the restored part, RET sends the full list, once and
    // in this order, though nothing was chosen.
    EXPECT_EQ(subs, (std::vector<uint16_t>{0x8110, 0x8111, 0x8120, 0x8121, 0x8122, 0x8123, 0x8130, 0x8131, 0x8140,
                                           0x8150}));
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
    EXPECT_EQ(keycode_stupmod_get_dlgmod(), 0);
}

} // namespace
