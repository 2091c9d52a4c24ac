// Edit-mode keys, the edit-number dialog, the temporary recorder and the
// pre-read setting, as key scripts through the key road.
#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/frec_console/frec_console.h"

namespace {

using key_console_kit::kP2;
using key_console_kit::kP3;
using key_console_kit::kSec;
using key_console_kit::kT0;

// The shift is done on an unsigned 32-bit one, so the bit number must stay below 32. The highest
// one used here is 18, for A16.
constexpr uint32_t bit(uint32_t b) { return 1u << b; }
constexpr uint32_t kV = bit(DM_EDITMODE_VIDEO);
// Audio channels occupy consecutive bits, so A2 is the bit right after A1; the key table further
// down has A1 at 3 and A16 at 18.
constexpr uint32_t kA1 = bit(DM_EDITMODE_AUDIO1), kA2 = bit(DM_EDITMODE_AUDIO1 + 1);
constexpr uint32_t kAsm = bit(DM_EDITMODE_ASSEMBLE), k1st = bit(DM_EDITMODE_1STEDIT);

class EditMode : public key_console_kit::Console {
protected:
    // Returns a reference into the DM itself, so a test can both read the edit mode and assign it.
    // An assignment goes past the key handlers and leaves the remembered audio channels as they
    // were.
    static uint32_t &em() { return dm_get_editmode(dm())[0]; }
    // Gives one preset slot exactly these bits. The setter toggles, so the slot has to be cleared
    // first; otherwise bits already stored there would be flipped off. Page and index count from
    // 0: page 1, index 2 is F3 on the second page.
    static void preset(uint8_t page, uint8_t index, uint32_t bits)
    {
        zek_setup_clear_aud_insert_key(setup(), page, index);
        zek_setup_toggle_aud_insert_key(setup(), bits, page, index);
    }
};

// ---- edit-mode keys -------------------------------------------------------------------

TEST_F(EditMode, A1WhileAssembleLeavesAudio1)
{
    em() = kV | kA2;
    keys({"ASMBL"});
    EXPECT_EQ(mode(), DLG_MODE_ASSEMBLE);
    EXPECT_EQ(em(), kV | kA2); // only ENTER acts
    // Neither key closes the dialog or answers it.
    keys({"F1", "A1"});
    EXPECT_EQ(mode(), DLG_MODE_ASSEMBLE);
    // Drops the open dialog without ENTER, so the second half starts again from a known edit mode.
    keycode_init_dlg();
    em() = kV | kA2;
    keys({"ASMBL"});
    key(DMK_ENTER);
    EXPECT_EQ(mode(), 0);
    // ENTER replaces the whole edit mode: VIDEO and A2 both go, and ASSEMBLE stands alone.
    EXPECT_EQ(em(), kAsm);
    EXPECT_EQ(keycode_get_An_Buf() & kA2, kA2); // the audio channels were kept
    keys({"A1"});
    // A1 takes ASSEMBLE out and sets only itself. The remembered A2 does not come back with it;
    // that takes the AUDIO key.
    EXPECT_EQ(em(), kA1);
}

TEST_F(EditMode, FirstEditDialog)
{
    em() = kA1;
    keys({"1ST-ED"});
    EXPECT_EQ(mode(), DLG_MODE_1STEDIT);
    EXPECT_EQ(disp_get_func(), 0u);
    // F2 is no answer to this dialog, while ENTER2 confirms it just as ENTER does.
    key(DMK_F2);
    EXPECT_EQ(em(), kA1);
    key(DMK_ENTER2);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(em(), k1st);
    // AUDIO brings the channels back and drops 1ST EDIT.
    keys({"AUDIO"});
    // A1 was remembered when ENTER2 replaced the edit mode, which is why AUDIO can restore it
    // here.
    EXPECT_EQ(em(), kA1);
}

TEST_F(EditMode, AudioSwitchesAllChannelsOffAndOn)
{
    em() = kV | kA1 | kA2;
    // With channels on, AUDIO removes and remembers them; with none on, it puts the remembered
    // ones back. VIDEO is untouched in both directions.
    keys({"AUDIO"});
    EXPECT_EQ(em(), kV);
    keys({"AUDIO"});
    EXPECT_EQ(em(), kV | kA1 | kA2);
    // Nothing set and nothing remembered: nothing happens.
    keycode_init_An_Buf();
    em() = kV;
    keys({"AUDIO"});
    EXPECT_EQ(em(), kV);
}

TEST_F(EditMode, ChannelKeysToggleTheirBits)
{
    // The bit numbers are written out instead of taken from the enum, so a shifted channel layout
    // would fail here.
    const struct {
        const char *name;
        uint32_t b;
    } rows[] = {
        {"VIDEO", DM_EDITMODE_VIDEO},     {"A1", 3},  {"A2", 4},   {"A3", 5},   {"A4", 6},   {"A5", 7},
        {"A6", 8},                        {"A7", 9},  {"A8", 10},  {"A9", 11},  {"A10", 12}, {"A11", 13},
        {"A12", 14},                      {"A13", 15}, {"A14", 16}, {"A15", 17}, {"A16", 18},
    };
    // Starting from 0, the first press must set exactly one bit and the second must clear it
    // again.
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        em() = 0;
        keys({r.name});
        EXPECT_EQ(em(), bit(r.b));
        keys({r.name});
        EXPECT_EQ(em(), 0u);
    }
}

TEST_F(EditMode, InsertPresets)
{
    preset(0, 0, kA1 | kA2);
    // Both channels set: the preset switches them off.
    em() = kV | kA1 | kA2;
    // Puts A2 into the remembered channels, so that the 0 expected after F1 shows the preset
    // emptied them as well.
    keycode_set_An_Buf(kA2);
    keys({"An"});
    EXPECT_EQ(mode(), DLG_MODE_INSERT);
    EXPECT_EQ(disp_get_func(), 216u);
    EXPECT_EQ(keycode_get_dlgmod_Insert_Func_Stup_Page(), 0);
    key(DMK_F1);
    EXPECT_EQ(em(), kV);
    EXPECT_EQ(keycode_get_An_Buf(), 0u);
    // Only A1 set: A2 is added, A1 kept.
    em() = kA1;
    // The dialog is still open after the first F1, so a preset can be pressed repeatedly without
    // another An.
    key(DMK_F1);
    EXPECT_EQ(em(), kA1 | kA2);
    // ASSEMBLE is dropped when a channel is added.
    em() = kAsm;
    // Unlike the case above, where A1 was kept, ASSEMBLE cannot stand beside audio channels: the
    // result is A1 and A2 only.
    key(DMK_F1);
    EXPECT_EQ(em(), kA1 | kA2);
    // Keys outside F1-F9 do nothing to the edit mode.
    keycode_dlgmod_Insert_Func(DMK_F10, dm());
    // The handler is called directly here, so only its own effect on the edit mode is seen; the
    // ENTER that closes the dialog goes through the key road below.
    keycode_dlgmod_Insert_Func(DMK_ENTER, dm());
    EXPECT_EQ(em(), kA1 | kA2);
    key(DMK_ENTER);
    EXPECT_EQ(mode(), 0);
}

TEST_F(EditMode, F10CyclesThePresetPages)
{
    preset(1, 2, kA2);
    keys({"An"});
    int pages[4];
    // The page is read before each F10, so the array gets 0, 1, 2, 0 and the fourth press leaves
    // page 1 showing.
    for (int &p : pages) {
        p = keycode_get_dlgmod_Insert_Func_Stup_Page();
        key(DMK_F10);
        EXPECT_EQ(disp_get_func(), 216u);
    }
    EXPECT_EQ(pages[0], 0);
    EXPECT_EQ(pages[1], 1);
    EXPECT_EQ(pages[2], 2);
    EXPECT_EQ(pages[3], 0);
    // Now at page 1: F3 applies that page's third preset.
    ASSERT_EQ(keycode_get_dlgmod_Insert_Func_Stup_Page(), 1);
    em() = 0;
    key(DMK_F3);
    EXPECT_EQ(em(), kA2);
    // A new An starts at page 0 again.
    keycode_init_dlg();
    keys({"An"});
    EXPECT_EQ(keycode_get_dlgmod_Insert_Func_Stup_Page(), 0);
    keycode_init_dlg();
}

// In the list-management modify dialog the keys change the edit modes kept
// for the dialog, never the DM.
TEST_F(EditMode, ListModifyStepsEditTheirOwnModes)
{
    // The two kept modes start out different, and the DM has both channels on, so a write to the
    // wrong one of the three would show.
    EDIT_NUM_DATA *num = edl_get_edit_num_data();
    num->old_editmode = kA1;
    num->new_editmode = kA2;
    em() = kA1 | kA2;
    const auto before = dm_copy();
    keycode_set_dlg_mode(DLG_MODE_LM_MODIFY);
    // The step selects the target: NEW changes new_editmode, OLD changes old_editmode, and the
    // START step used at the end changes the DM.
    keycode_set_dlg_step(DLG_STEP_LM_MOD_EDMD_NEW);
    keycode_dmmod_EditMode(DMK_VIDEO);
    EXPECT_EQ(num->new_editmode, kA2 | kV);
    EXPECT_EQ(num->old_editmode, kA1);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_EDMD_NEW);
    keycode_dmmod_EditMode(0x1097); // An: nothing for the kept mode
    EXPECT_EQ(mode(), DLG_MODE_LM_MODIFY);
    EXPECT_EQ(num->new_editmode, kA2 | kV);
    // No dialog and no ENTER here, unlike the same key outside this dialog. The former A2 and
    // VIDEO bits are replaced.
    keycode_dmmod_EditMode(0x1096); // ASMBL: ASSEMBLE at once
    EXPECT_EQ(num->new_editmode, kAsm);
    keycode_set_dlg_step(DLG_STEP_LM_MOD_EDMD_OLD);
    keycode_dmmod_EditMode(0x1116); // 1ST-ED
    EXPECT_EQ(num->old_editmode, k1st);
    keycode_dmmod_EditMode(0x1144); // A1 after 1ST EDIT: A1 alone
    EXPECT_EQ(num->old_editmode, kA1);
    // Has to be compared before the START step below, which does change the DM.
    EXPECT_TRUE(same_dm(before.get()));
    // Another step of the same dialog edits the DM.
    keycode_set_dlg_step(DLG_STEP_LM_MOD_EDMD_START);
    keycode_dmmod_EditMode(DMK_VIDEO);
    EXPECT_EQ(em(), kA1 | kA2 | kV);
    keycode_init_dlg();
}

// ---- edit number ---------------------------------------------------------------------------

TEST_F(EditMode, EditNumberPresetAndEntry)
{
    edits({1, 2, 7});
    keys({"EDIT#"});
    EXPECT_EQ(mode(), DLG_MODE_EDIT_NUM);
    EXPECT_EQ(step(), 0);
    // The preset is one above the highest edit, 7 + 1 = 8; the free numbers 3 to 6 are not
    // offered.
    EXPECT_EQ(edl_get_edit_num_data()->start, 8);
    EXPECT_EQ(edl_get_edit_num_data()->end, 0xFFFF);
    // A blank pad keeps the preset.
    key(DMK_ENTER);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(dm_get_editnum(dm()), 8);
    // A typed number from the preset to 9999.
    for (const char *typed : {"8", "20", "9999"}) {
        keys({"EDIT#"});
        type(typed);
        key(DMK_ENTER);
        EXPECT_EQ(mode(), 0) << typed;
        EXPECT_EQ(dm_get_editnum(dm()), std::stoi(typed));
        // An accepted entry empties the pad, so the digits of the next pass are not appended to
        // it.
        EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    }
}

TEST_F(EditMode, EditNumberAtTheUpperLimit)
{
    edits({9999});
    const auto before = dm_copy();
    keys({"EDIT#"});
    // The next number would be 10000, so the dialog does not open at all.
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(err(), 38);
    EXPECT_EQ(err_line(), "EDIT# REACHED UPPER LIMIT");
    EXPECT_TRUE(same_dm(before.get()));
}

// Numbers above 9999, below the preset, or with a sign or decimal point:
// the pad shows error 3, the dialog stays and the DM is unchanged.
TEST_F(EditMode, EditNumberRefusesInvalidEntries)
{
    edits({1, 2, 3, 4});
    const struct {
        const char *name;
        // Raw key codes, because some rows need the sign and decimal point keys. With edits 1 to 4
        // the preset is 5, so a single 3 (0x104D) is too low.
        std::vector<uint16_t> keys;
    } rows[] = {
        {"10000", {0x1044, 0x1049, 0x1049, 0x1049, 0x1049}},
        {"65535", {0x104C, 0x1047, 0x1047, 0x104D, 0x1047}},
        {"99999999", {0x104B, 0x104B, 0x104B, 0x104B, 0x104B, 0x104B, 0x104B, 0x104B}},
        {"below the preset", {0x104D}},
        {"zero", {0x1049}},
        {"plus sign", {0x1050, 0x104C}},
        {"minus sign", {0x104F, 0x104C}},
        {"decimal point", {0x104C, 0x10CE, 0x1047}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // A refused entry leaves the dialog open and the pad in error, so both are reset before
        // each row.
        keycode_init_dlg();
        scrpad_data_all_clear();
        keys({"EDIT#"});
        ASSERT_EQ(edl_get_edit_num_data()->start, 5);
        for (uint16_t k : r.keys)
            key(k);
        // Taken after the digits are typed, so the comparison covers ENTER alone.
        const auto before = dm_copy();
        key(DMK_ENTER);
        EXPECT_EQ(mode(), DLG_MODE_EDIT_NUM);
        EXPECT_EQ(err(), 3);
        EXPECT_EQ(err_line(), "ENTRY ERROR, INVALID EDIT#");
        EXPECT_NE(scrpad_get_scr_err_stat(pad()), 0);
        EXPECT_TRUE(same_dm(before.get()));
        EXPECT_EQ(edl_get_edit_num_data()->start, 5);
    }
    keycode_init_dlg();
}

TEST_F(EditMode, EditNumberPadValues)
{
    _SCRPAD_DATA p{};
    scrpad_data_clear(&p);
    uint16_t out = 0;
    // The result is 0 for a blank pad, 1 for a valid number and -1 for a refused one. The separate
    // 0 is what lets the dialog fall back on its preset.
    EXPECT_EQ(keycode_edit_num_pad_value(&p, 5, &out), 0);
    const struct {
        const char *digits; // typed, most significant first
        int expect;
        uint16_t value;
    } rows[] = {{"5", 1, 5}, {"9999", 1, 9999}, {"4", -1, 0}, {"10000", -1, 0}, {"0", -1, 0}, {"00000005", 1, 5}};
    for (const auto &r : rows) {
        scrpad_data_clear(&p);
        // Digits enter most significant first. Leading zeros do not matter: "00000005" gives 5,
        // which equals the lower limit and is accepted.
        for (const char *c = r.digits; *c; ++c)
            scrpad_set_char(&p, 1, static_cast<uint8_t>(*c));
        out = 0;
        EXPECT_EQ(keycode_edit_num_pad_value(&p, 5, &out), r.expect) << r.digits;
        // The output is compared only on success; the 0 in the refused rows is not checked.
        if (r.expect == 1) {
            EXPECT_EQ(out, r.value) << r.digits;
        }
    }
}

// A recalled edit keeps its number: the new number goes to the new page.
TEST_F(EditMode, EditNumberOfARecalledEditGoesToTheNewPage)
{
    edits({1, 2});
    ASSERT_EQ(lo_RecallEditNumber(2, dm()), 0);
    // The recall page is set by hand after the recall; it is the state in which EDIT# must leave
    // the current DM alone.
    dm_set_recall_page(dm(), 1);
    const auto before = dm_copy();
    keys({"EDIT#"});
    type("30");
    key(DMK_ENTER);
    EXPECT_EQ(mode(), 0);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(dm_get_editnum(dm_get_new_page_dmdata()), 30);
}

// ---- temporary recorder ----------------------------------------------------------------------

TEST_F(EditMode, TemporaryRecorderDialog)
{
    keys({"TMP-R"});
    EXPECT_EQ(mode(), DLG_MODE_TMP_R);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(disp_get_func(), 194u); // the file-record console can be used
    EXPECT_EQ(mon_sel_get_mondata(), static_cast<int32_t>(LOGID_R)); // the recorder is the current source
    keycode_init_dlg();
    // Without the file-record console: row 195.
    keycode_set_cons_mode(CONS_MODE_MANREC);
    ASSERT_EQ(frec_chk_dlg_vld(), 0);
    keycode_dmmod_TMP_R();
    EXPECT_EQ(disp_get_func(), 195u);
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
}

TEST_F(EditMode, TemporaryRecorderRefusesAnAux)
{
    keys({"TMP-R"});
    // Copied once the dialog is open, so only the effect of AUX1 is compared.
    const auto before = dm_copy();
    keys({"AUX1"});
    EXPECT_EQ(mode(), DLG_MODE_TMP_R);
    EXPECT_EQ(err(), 60);
    EXPECT_EQ(err_line(), "ILLEGAL DEVICE TYPE");
    EXPECT_EQ(dm_get_rec(dm()), LOGID_R);
    EXPECT_TRUE(same_dm(before.get()));
    keycode_init_dlg();
}

TEST_F(EditMode, TemporaryRecorderP3TurnsDerivedInPointsIntoSetOnes)
{
    in(LOGID_P1, kT0);
    // Status 4 is a derived in-point and 1 a set one. P1 and P2 must go from 4 to 1, while the 2
    // on R shows that other states are left alone.
    dm_set_inpoint_stat(dm(), LOGID_P1, 4);
    dm_set_inpoint_stat(dm(), kP2, 4);
    dm_set_inpoint_stat(dm(), LOGID_R, 2);
    dm_set_dmc_valid_flag(dm(), kP3, 1);
    // Values away from the defaults, so the reset is visible when P3 becomes the recorder: speed
    // 500 returns to 1000, and type and valid flag to 0.
    dm_set_dmc_speed(dm(), kP3, 500);
    dm_set_dmc_type(dm(), kP3, 1);
    keys({"TMP-R", "P3"});
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(dm_get_rec(dm()), kP3);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_P1), 1);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), kP2), 1);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_R), 2);
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), kP3), 0);
    EXPECT_EQ(dm_get_dmc_speed(dm(), kP3), 1000);
    EXPECT_EQ(dm_get_dmc_type(dm(), kP3), 0);
    // F1 gives R back; derived points stay as they are for R.
    dm_set_inpoint_stat(dm(), LOGID_P1, 4);
    keys({"TMP-R", "F1"});
    EXPECT_EQ(dm_get_rec(dm()), LOGID_R);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_P1), 4);
    EXPECT_EQ(mode(), 0);
}

TEST_F(EditMode, TemporaryRecorderIds)
{
    // The ids sit on both sides of the limits: 12 passes and 13 does not, 72 fails and 73 passes,
    // 76 passes and 77 does not.
    const struct {
        LOGID id;
        int ok;
    } rows[] = {{0, 1},  {1, 1},  {12, 1}, {13, 0}, {20, 0}, {21, 0}, {41, 0}, {42, 0},
                {72, 0}, {73, 1}, {74, 1}, {76, 1}, {77, 0}, {78, 0}, {255, 0}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.id);
        // An accepted id closes the dialog and changes the recorder, so both are set again for
        // each row.
        keycode_set_dlg_mode(DLG_MODE_TMP_R);
        dm_set_rec(dm(), LOGID_R);
        const auto before = dm_copy();
        EXPECT_EQ(keycode_dlgmod_set_Temp_R(r.id), r.ok);
        if (r.ok) {
            EXPECT_EQ(dm_get_rec(dm()), r.id);
            EXPECT_EQ(mode(), 0);
        } else {
            EXPECT_TRUE(same_dm(before.get()));
            EXPECT_EQ(mode(), DLG_MODE_TMP_R);
        }
    }
    keycode_init_dlg();
}

TEST_F(EditMode, TemporaryRecorderFileRecordKeys)
{
    // F5 opens the clip record, F6 the disk-recorder record.
    const int enable = g_zek_ktr_editor_enable;
    // A global that outlives the test, so the old value is put back after the loop. The EXPECT
    // checks in between do not return early, so the restore is reached.
    g_zek_ktr_editor_enable = 1;
    for (const auto &[k, want] : {std::pair<uint16_t, int>{DMK_F5, DLG_MODE_CLIP_REC}, {DMK_F6, DLG_MODE_DDR_REC}}) {
        keys({"TMP-R"});
        key(k);
        EXPECT_EQ(mode(), want) << k;
        keycode_init_dlg();
    }
    g_zek_ktr_editor_enable = enable;
}

// ---- pre-read --------------------------------------------------------------------------------------

TEST_F(EditMode, PreReadOnTheNewPage)
{
    keys({"PREREAD"});
    EXPECT_EQ(mode(), DLG_MODE_PREREAD);
    EXPECT_EQ(step(), DLG_STEP_PREREAD);
    EXPECT_EQ(disp_get_func(), 201u);
    // The rows run in one open dialog and depend on their order: F3 moves to the CONTINUE step,
    // and the F2 after it has to bring back both value 0 and the first step.
    const struct {
        uint16_t key;
        int value;
        int step;
    } rows[] = {{DMK_F1, 1, DLG_STEP_PREREAD},
                {DMK_F3, 2, DLG_STEP_PREREAD_CONTINUE},
                {DMK_F2, 0, DLG_STEP_PREREAD},
                {DMK_F4, 0, DLG_STEP_PREREAD}};
    for (const auto &r : rows) {
        key(r.key);
        EXPECT_EQ(dm_get_prerd(dm()), r.value) << std::hex << r.key;
        EXPECT_EQ(step(), r.step);
        EXPECT_EQ(mode(), DLG_MODE_PREREAD); // open until RET
    }
    key(DMK_RET);
    EXPECT_EQ(mode(), 0);
    // CONTINUE already set: the dialog opens at its own step.
    dm_set_prerd(dm(), 2);
    keys({"PREREAD"});
    EXPECT_EQ(step(), DLG_STEP_PREREAD_CONTINUE);
    keycode_init_dlg();
}

TEST_F(EditMode, PreReadOfARecalledEditHasNoContinue)
{
    edits({1});
    ASSERT_EQ(lo_RecallEditNumber(1, dm()), 0);
    dm_set_recall_page(dm(), 1);
    // Starts at 1, so an F3 that wrongly set CONTINUE (2) would show. F2 still works and sets 0.
    dm_set_prerd(dm(), 1);
    keys({"PREREAD"});
    EXPECT_EQ(disp_get_func(), 200u);
    key(DMK_F3);
    EXPECT_EQ(dm_get_prerd(dm()), 1);
    EXPECT_EQ(step(), DLG_STEP_PREREAD);
    key(DMK_F2);
    EXPECT_EQ(dm_get_prerd(dm()), 0);
    keycode_init_dlg();
}

} // namespace
