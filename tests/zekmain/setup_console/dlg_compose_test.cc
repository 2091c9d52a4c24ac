// The texts of the dialog area: title conversions, composed first and second
// messages, the error line, the edit-mode text and the initial-condition
// and setup prompts.
#include <string>
#include <vector>

#include "tests/zekmain/support/dlg_kit.h"
#include "zekmain/auto_rec_console/auto_rec_console_local.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/file_reg_int.h"
#include "zekmain/setup_console/setup_console_int.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// The count is cast because the string constructor takes an unsigned size, so n must not be
// negative: -1 would become a huge length and the constructor would throw.
std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The byte \x82 opens a marked run and \x80 closes it. The hex escape may be followed directly by
// | or } because neither is a hex digit; before a digit the literal has to be split, as in the
// edit-mode rows further down.
const std::string CUR_TWO = "SELECT ITEM ([\x82|\x80],[\x82}\x80] OR [ENTER])";
const std::string CUR_FOUR = "SELECT ITEM ([\x82|\x80],[\x82}\x80],[\x82{\x80],[" DLG_ARROW "] OR [ENTER])";

// ---- titles -----------------------------------------------------------------

struct TitleRow {
    UINT title;
    int step;
    // Backed-up dialog step. The rows at step 314 take their suffix from it, not from the current
    // step: title 32 at step 314 reads SYNC PLAY (TRANS/OUT) by this field, with 19 giving (OUT)
    // and 0 giving no suffix.
    int rcl_reg_dlg;
    const char *text;
    int red;
};

// Adds nothing to the kit's fixture; it only gives the tests their suite name. Googletest builds a
// new fixture object per test, but the globals the tests write are not members of it.
class DialogCompose : public dlg_kit::DlgFixture {};

TEST_F(DialogCompose, TitlesFollowTheDialogStep)
{
    // Several steps may share one text (25 and 27, 31 and 34). Title 18 at step 91 is blank yet
    // still red, so text and colour are chosen separately. Numbers without a text, such as 500,
    // yield a single blank, not an empty string.
    const TitleRow rows[] = {
        {18, 0, 0, "RECORD:", 1},
        {18, 91, 0, " ", 1},
        {19, 18, 0, "PREVIEW (TRANS):", 0},
        {19, 19, 0, "PREVIEW (OUT):", 0},
        {19, 17, 0, "PREVIEW:", 0},
        {22, 19, 0, "PLAYER PREVIEW (OUT):", 0},
        {25, 18, 0, "RECORDER PREVIEW (TRANS):", 0},
        {29, 314, 18, "REVIEW (TRANS):", 0},
        {32, 314, 19, "SYNC PLAY (OUT):", 0},
        {32, 314, 0, "SYNC PLAY:", 0},
        {38, 0, 0, "RECORD (FLY):", 1},
        {94, 0, 0, "AUTO REC:", 1},
        {39, 21, 0, "AUX:", 0},
        {39, 22, 0, "AUX > SYNC TIME:", 0},
        {39, 23, 0, "AUX > TC SOURCE:", 0},
        {39, 24, 0, "AUX > SYNC GRADE:", 0},
        {39, 25, 0, "AUX > SOURCE DISPLAY:", 0},
        {39, 27, 0, "AUX > SOURCE DISPLAY:", 0},
        {39, 28, 0, "AUX > TC JUMP:", 0},
        {39, 30, 0, "AUX > MASTER/SUB:", 0},
        {39, 31, 0, "AUX > TEMP XPT:", 0},
        {39, 34, 0, "AUX > TEMP XPT:", 0},
        {39, 35, 0, "AUX > FRAME CONTROL MODE:", 0},
        {39, 39, 0, "AUX > DMC RANGE:", 0},
        {78, 56, 0, "GPI:", 0},
        {78, 59, 0, "GPI > REF POINT:", 0},
        {78, 61, 0, "GPI > CTRL:", 0},
        {78, 64, 0, "GPI > ATTRIBUTE:", 0},
        {142, 369, 0, "KEY EVENT:", 0},
        {142, 372, 0, "KEY EVENT > REF POINT:", 0},
        {142, 375, 0, "KEY EVENT > CTRL:", 0},
        {147, 0, 0, "LEARN PF:", 0},
        {148, 0, 0, " ", 0},
        {500, 0, 0, " ", 0},
    };
    for (const TitleRow &r : rows) {
        // The title is worked out from these two globals at the time of the call, so both are set
        // for each row; otherwise a row would inherit the step of the one before.
        keycode_set_dlg_step(r.step);
        Rcl_Reg_Bkup_Dlg_Step = r.rcl_reg_dlg;
        // Neither output can legitimately be -1, so the checks below also prove that both were
        // written.
        int red = -1, ret = -1;
        EXPECT_EQ(title(r.title, &red, &ret), r.text) << "title " << r.title << " step " << r.step;
        EXPECT_EQ(red, r.red) << "title " << r.title << " step " << r.step;
        // A blank title still counts as drawn and returns 1; compare the marker title in the next
        // test, which returns 0.
        EXPECT_EQ(ret, 1);
    }
}

TEST_F(DialogCompose, NoTitleMarkerIsNeverDrawn)
{
    // Here an empty text goes with a return of 0, meaning nothing is to be drawn. This differs
    // from the " " titles above, which return 1. The colour output is optional and may be null.
    int ret = -1;
    EXPECT_EQ(title(DISP_DLG_TITLE_INIT_REC, nullptr, &ret), "");
    EXPECT_EQ(ret, 0);
}

TEST_F(DialogCompose, ColourCorrectorTitleCountsFromOne)
{
    // The sub-dialog opens on a source with a reel name.
    zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), "0001", LOGID_P1);
    // Comes after the reel name is stored, since the sub-dialog needs a source that already has
    // one.
    reel_dlg_init(LOGID_P1);
    // The corrector index is zero-based and the title adds one: 0 shows as CCR1, 1 as CCR2.
    keycode_dmmod_reel_ccr(0);
    EXPECT_EQ(title(50), "REEL > CCR1:");
    keycode_dmmod_reel_ccr(1);
    EXPECT_EQ(title(50), "REEL > CCR2:");
    keycode_init_dlg();
}

TEST_F(DialogCompose, InitialConditionTitleByFunctionMode)
{
    struct Row {
        // The dialog mode matters to the title only on page 8 in this table: modes 14 and 15
        // replace the "INIT > HNDL FILE:" path with "SAVE INIT DATA:". Pages 11 and 13 share one
        // title.
        int func, dlgmod;
        const char *text;
    } rows[] = {
        {0, 0, "INIT:"},
        {1, 0, "INIT > SYSTEM:"},
        {2, 0, "INIT > EXECUTION:"},
        {3, 0, "INIT > EDL:"},
        {4, 0, "INIT > ASSIGN1:"},
        {5, 0, "INIT > ASSIGN2:"},
        {6, 0, "INIT > ASSIGN3:"},
        {7, 0, "INIT > GPI:"},
        {8, 0, "INIT > HNDL FILE:"},
        {8, 14, "SAVE INIT DATA:"},
        {8, 15, "SAVE INIT DATA:"},
        {9, 0, "INIT > DEFAULT:"},
        {10, 0, "INIT > CLEAR EDL:"},
        {11, 0, "INIT > MENU DISPLAY:"},
        {12, 0, "INIT > ASSIGN KEY:"},
        {13, 0, "INIT > MENU DISPLAY:"},
    };
    for (const Row &r : rows) {
        consoles_kit::init_console(r.func, r.dlgmod);
        EXPECT_EQ(title(51), r.text) << r.func << "/" << r.dlgmod;
    }
    // A page past the last is refused: the main page stays, and its title.
    consoles_kit::init_console(0, 0);
    // Page 0 is selected first so that the page left standing after the refusal is known; after
    // the loop it would have been 13.
    consoles_kit::init_console(15, 0);
    EXPECT_EQ(keycode_initmod_get_funcmod(), 0);
    EXPECT_EQ(title(51), "INIT:");
    // Page 14 is accepted, unlike 15, but has no title: the text is empty and the return is 0,
    // where a refused page would have left "INIT:" in place.
    consoles_kit::init_console(14, 0);
    int ret = -1;
    EXPECT_EQ(title(51, nullptr, &ret), "");
    EXPECT_EQ(ret, 0);
}

TEST_F(DialogCompose, SetupTitleByFunctionMode)
{
    struct Row {
        // As with the initial-condition pages, only page 8 looks at the dialog mode here: 10 and
        // 11 give the save title, 0 gives the path.
        int func, dlgmod;
        const char *text;
    } rows[] = {
        {0, 0, "SETUP:"},
        {1, 0, "SETUP > KEYBOARD:"},
        {2, 0, "SETUP > AUDIO INSERT KEY:"},
        {3, 0, "SETUP > SW'ER CONTROL:"},
        {4, 0, "SETUP > MIXER CONTROL:"},
        {5, 0, "SETUP > SUPERIMPOSE:"},
        {6, 0, "SETUP > VTR CONTROL:"},
        {7, 0, "SETUP > VQE CONTROL:"},
        {8, 0, "SETUP > HNDL FILE:"},
        {8, 10, "SAVE SETUP DATA:"},
        {8, 11, "SAVE SETUP DATA:"},
        {9, 0, "SETUP > DEFAULT:"},
    };
    for (const Row &r : rows) {
        consoles_kit::setup_console(r.func, r.dlgmod);
        EXPECT_EQ(title(65), r.text) << r.func << "/" << r.dlgmod;
    }
    // A page past the last is refused: the main page stays, and its title.
    consoles_kit::setup_console(0, 0);
    consoles_kit::setup_console(12, 0);
    // Checks the stored page itself, because the title alone could not tell a refused page from an
    // unknown one: both show "SETUP:".
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
    EXPECT_EQ(title(65), "SETUP:");
    // A page number the setters never give (a damaged state) shows the plain
    // title too, without reading past the title table.
    setup_func_mode = static_cast<_SETUP_FUNC_MODE>(12);
    EXPECT_EQ(title(65), "SETUP:");
}

TEST_F(DialogCompose, ConsoleDependentTitles)
{
    int red = 0;
    // One title number gives two results depending on the console mode. The same red variable is
    // passed twice, so the second check also proves that the flag is cleared again and not merely
    // left alone.
    keycode_set_cons_mode(CONS_MODE_AUTOREC);
    EXPECT_EQ(title(93, &red), "AUTO REC:");
    EXPECT_EQ(red, 1);
    keycode_set_cons_mode(CONS_MODE_DM);
    EXPECT_EQ(title(93, &red), " ");
    EXPECT_EQ(red, 0);

    // The record dialogs of the file-record console are red while its data
    // is not valid.
    EXPECT_EQ(title(145, &red), "CLIP REC:");
    EXPECT_EQ(red, 0);
    keycode_set_cons_mode(CONS_MODE_LM);
    EXPECT_EQ(title(146, &red), "DDR REC:");
    EXPECT_EQ(red, 1);

    // Id 78 gives the plain title, while an ordinary source id adds its name in parentheses: 3
    // becomes (P3).
    dmc_evt_get_mng()->id = 78;
    EXPECT_EQ(title(128), "DMC EVENT:");
    dmc_evt_get_mng()->id = 3;
    EXPECT_EQ(title(128), "DMC EVENT (P3):");
}

TEST_F(DialogCompose, EffectTypeAndSystemFileTitles)
{
    const char *by_eff[] = {" ", "CUT:", "MIX:", "WIPE:", "SUPER MIX:", "NAM:", "MANUAL:", "KEY:"};
    // The effect type indexes the list directly, with 0 giving a blank title. The int() in the
    // failure text is needed because a uint8_t would be streamed as a character.
    for (uint8_t e = 0; e < 8; e++) {
        dm_get_cur_dmdata()->efftype.type = e;
        EXPECT_EQ(title(149), by_eff[e]) << int(e);
    }
    // A type beyond the list gives the same blank as type 0.
    dm_get_cur_dmdata()->efftype.type = 9;
    EXPECT_EQ(title(149), " ");

    const char *by_mode[] = {"LOAD EDL:", "SAVE EDL:", "LOAD SETUP DATA:", "SAVE SETUP DATA:", "LOAD INIT DATA:",
                             "SAVE INIT DATA:"};
    // The six dialog modes map in order from 67: 67 gives LOAD EDL, 70 gives 70 - 67 = 3, SAVE
    // SETUP DATA.
    for (int m = 67; m <= 72; m++) {
        keycode_set_dlg_mode(m);
        EXPECT_EQ(title(150), by_mode[m - 67]) << m;
    }
    // Just below the first known mode, so the title falls back to a blank.
    keycode_set_dlg_mode(66);
    EXPECT_EQ(title(150), " ");
}

// ---- edit-mode text ---------------------------------------------------------------

TEST_F(DialogCompose, EditModeText)
{
    struct Row {
        // Bit 0 wins over bit 1, and both win over the channels. Otherwise bit 2 is V, and bit n
        // from 3 to 18 is audio channel n - 2, shown by its last digit in column n - 1 counted
        // from 0. Bit 12 is channel 10, so it shows 0 in column 11. Any audio bit also puts an A
        // in column 1.
        UINT bits;
        // Always 18 visible columns here; the bytes \x82 and \x80 around channels 10 to 16 take no
        // column. Bits 2, 3 and 5 give "VA1 3" plus 13 blanks, 5 + 13 = 18.
        std::string text;
        // Expected return value. It is 1 when channel 16 (bit 18) is on: the marked run then
        // reaches the last column and is left open, with no closing \x80. Channel 15 alone closes
        // its run and returns 0. A caller that appends text has to close the run when it gets 1.
        int font2;
    } rows[] = {
        {1u << 0, "1ST EDIT" + sp(10), 0},
        {1u << 1, "ASSEMBLE" + sp(10), 0},
        {(1u << 0) | (1u << 1) | (1u << 2), "1ST EDIT" + sp(10), 0},
        {1u << 2, "V" + sp(17), 0},
        {(1u << 2) | (1u << 3) | (1u << 5), "VA1 3" + sp(13), 0},
        {(1u << 11), " A" + sp(8) + "9" + sp(7), 0},
        {(1u << 12) | (1u << 13) | (1u << 15) | (1u << 18),
         " A" + sp(9) + "\x82" "01\x80 \x82" "3\x80  \x82" "6", 1},
        {(1u << 17), " A" + sp(9) + sp(5) + "\x82" "5\x80 ", 0},
        {0x7FFF8u | (1u << 2), "VA123456789\x82" "0123456", 1},
    };
    for (const Row &r : rows) {
        // The buffer must hold the marker bytes and the terminator as well as the 18 columns, so
        // it is sized by the constant and not by the visible width.
        char b[DISP_DM_EDIT_MODE_STR_SIZE];
        // The function takes a pointer to the bits, so it gets a copy: the row is const, and the
        // failure text still prints the original value.
        UINT bits = r.bits;
        EXPECT_EQ(disp_dm_make_edit_mode(b, &bits), r.font2) << std::hex << r.bits;
        EXPECT_EQ(std::string(b), r.text) << std::hex << r.bits;
    }
}

// ---- first messages -----------------------------------------------------------------

TEST_F(DialogCompose, EditNumberTemplates)
{
    // The five values below all differ, so each number in an expected text shows which field it
    // came from.
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    RPL_DATA *r = edl_get_ripple_data();
    e->start = 1;
    e->end = 2;
    e->after = 3;
    r->rpl_start = 4;
    r->rpl_end = 5;
    // The auto record console counts the edit in progress from 0 and shows
    // it from 1: the third of 120.
    const int32_t saved_proc = Auto_Rec_Proc_Edit, saved_total = Auto_Rec_Total_Edit;
    Auto_Rec_Proc_Edit = 2;
    Auto_Rec_Total_Edit = 120;
    // Checked first because message 83 prints this value; if the count were off, the failure would
    // show here and not only in the composed text.
    ASSERT_EQ(auto_rec_get_proc_edit(), 3);
    // The same fields serve under other labels: message 93 prints the end number as NEW, and 103
    // prints the start number as the new edit.
    struct Row {
        UINT msg;
        const char *text;
    } rows[] = {
        {71, "DELETE START 0001  END 0002"},
        {72, "DELETE START 0001  END 0002,  RIPPLE START 0004  END 0005"},
        {73, "DELETE START 0001  END 0002,  RIPPLE OFF"},
        {74, "DELETE START 0001  END 0002,  NO RIPPLE"},
        {77, "RIPPLE START 0004  END 0005"},
        {82, "RECORD START 0001  END 0002 "},
        {83, "RECORD START 0001  END 0002 [ PROGRESS     3/120 ]"},
        {85, "START 0001  END 0002  AFTER 0003"},
        {86, "START 0001  END 0002  AFTER 0003,  RIPPLE START 0004  END 0005"},
        {87, "START 0001  END 0002  AFTER 0003,  RIPPLE OFF"},
        {88, "START 0001  END 0002  AFTER 0003,  NO RIPPLE"},
        {89, "AFTER 0003"},
        {90, "AFTER 0003,  RIPPLE START 0004  END 0005"},
        {91, "AFTER 0003,  RIPPLE OFF"},
        {92, "AFTER 0003,  NO RIPPLE"},
        {93, "START 0001  NEW 0002"},
        {95, "CLEAR REC MARK START 0001  END 0002"},
        {96, "SET REC MARK START 0001  END 0002"},
        {102, "START 0001  END 0002 "},
        {103, "NEW EDIT# = 0001"},
        {139, "SAVE START 0001  END 0002 "},
        {142, "MERGE START 0001  END 0002"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(fst(row.msg), row.text) << row.msg;
    Auto_Rec_Proc_Edit = saved_proc;
    Auto_Rec_Total_Edit = saved_total;
}

TEST_F(DialogCompose, EditNumberKeepsItsLastFourDigits)
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    e->start = 12345;
    // The value 0xFFFF means no number and prints as four blanks; reduced to four digits like
    // 12345 it would have read 5535. Zero, by contrast, is a real number and prints as 0000.
    e->end = 0xFFFF;
    EXPECT_EQ(fst(71), "DELETE START 2345  END     ");
    e->start = 0;
    e->end = 9999;
    EXPECT_EQ(fst(71), "DELETE START 0000  END 9999");
}

TEST_F(DialogCompose, RecorderTimeModifyMessage)
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    set_reel(e->old_reel, "TAPE1");
    // Positions count 60 units per second: 216000 / 60 = 3600 seconds, one hour. The second
    // argument selects the time code type, which shows in the last separator: 1 gives a point, 2
    // gives a comma.
    e->old_time = pos(216000, 1);
    // A position of -1 prints as 11 blanks, the width of a time, so the text after it does not
    // move.
    e->new_time = pos(-1, 0); // no new time given yet
    e->start = 7;
    e->end = 8;
    EXPECT_EQ(fst(94), "R(TAPE1 ) 01:00:00.00 " DLG_ARROW "            ,  START 0007  END 0008");
    e->new_time = pos(60, 2);
    // Reel names take exactly six columns: TAPE1 is padded with one blank and LONGREEL is cut to
    // LONGRE.
    set_reel(e->old_reel, "LONGREEL");
    EXPECT_EQ(fst(94), "R(LONGRE) 01:00:00.00 " DLG_ARROW " 00:00:01,00,  START 0007  END 0008");
}

TEST_F(DialogCompose, AudioChannelMessages)
{
    // The channel is left-aligned in two columns, so ADVANCE and DELAY stay in place; channel 0
    // leaves both columns blank.
    Mlt_Splt_Ad_Cur = 12;
    EXPECT_EQ(fst(30), "ENTER AUDIO CH-12 ADVANCE TIME");
    Mlt_Splt_Ad_Cur = 5;
    EXPECT_EQ(fst(31), "ENTER AUDIO CH-5  DELAY TIME");
    Mlt_Splt_Ad_Cur = 0;
    EXPECT_EQ(fst(31), "ENTER AUDIO CH-   DELAY TIME");
}

TEST_F(DialogCompose, RecordMessage)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    // The edit-mode constants are bit numbers and have to be shifted into a mask.
    dm->editmode[0] = 1u << DM_EDITMODE_VIDEO;
    Ax_Rec_Op = 1;
    EXPECT_EQ(fst(32), "PRESS [REC OFF] FOR RECORD COMPLETION");
    // The prompt needs both conditions: Ax_Rec_Op at 1 and an edit that is not a first edit. Each
    // is broken in turn, and either one empties the message.
    dm->editmode[0] = 1u << DM_EDITMODE_1STEDIT;
    EXPECT_EQ(fst(32), "");
    dm->editmode[0] = 1u << DM_EDITMODE_VIDEO;
    Ax_Rec_Op = 2;
    EXPECT_EQ(fst(32), "");
    // The transfer step is tested with Ax_Rec_Op still at 2, which shows that it takes precedence
    // over the condition that just emptied the message.
    keycode_set_dlg_step(DLG_STEP_RCL_REG);
    EXPECT_EQ(fst(32), "TRANSFERRING FILE");
}

TEST_F(DialogCompose, FixedReplacementsAndRipple)
{
    EXPECT_EQ(fst(34), "SELECT SOURCE ([\x82|\x80],[\x82}\x80] OR [ENTER])");
    // Only the flag value 1 reads RIPPLE OFF; both 0 and 2 read NO RIPPLE.
    edl_get_ripple_data()->rpl_flag = 1;
    EXPECT_EQ(fst(75), "RIPPLE OFF");
    EXPECT_EQ(fst(76), "RIPPLE OFF");
    edl_get_ripple_data()->rpl_flag = 0;
    EXPECT_EQ(fst(76), "NO RIPPLE");
    edl_get_ripple_data()->rpl_flag = 2;
    EXPECT_EQ(fst(75), "NO RIPPLE");
    // Starts at 0 so that the checks show an empty message still returning 1, even for an unknown
    // number such as 300.
    int ret = 0;
    EXPECT_EQ(fst(122, &ret), "");
    EXPECT_EQ(ret, 1);
    EXPECT_EQ(fst(9), "SELECT BKGD-B SOURCE ");
    EXPECT_EQ(fst(300, &ret), "");
    EXPECT_EQ(ret, 1);
    EXPECT_EQ(fst(211), "");
}

TEST_F(DialogCompose, RemainingRecordTime)
{
    FM_CLIP_REC_DATA *c = fm_clip_get_rec_data();
    // The time code type is set for the same source that the record data names below, because the
    // remaining count is shown as a time in that type.
    sys_data_set_dev_tc_type(62, 1);
    c->src = 62;
    c->clip_type = 0;
    // Worked out: 3726 = 62 * 60 + 6, so 62 seconds and 6 units, at two units per frame 3 frames.
    // Leading zeros are dropped and the time is right-aligned in 11 columns: four blanks plus
    // "1:02.03".
    c->free_dur[0] = 3726; // 1 minute 2 seconds 3 frames
    c->free_dur[1] = 60;
    const std::string clip = "ENTER CLIP NAME TO START RECORDING  (REMAIN ";
    EXPECT_EQ(fst(205), clip + sp(4) + "1:02.03)");
    // The clip type selects which free duration is shown: type 1 reads entry 1, 60 units or one
    // second. Type 2 has no entry here and leaves the 11 columns blank.
    c->clip_type = 1;
    EXPECT_EQ(fst(205), clip + sp(7) + "1.00)");
    c->clip_type = 2;
    EXPECT_EQ(fst(205), clip + sp(11) + ")");
    c->clip_type = 1;
    // All ones means the remaining time is unknown and gives blanks, not a very long time.
    c->free_dur[1] = 0xFFFFFFFFu;
    EXPECT_EQ(fst(205), clip + sp(11) + ")");

    VDCP_DDR_REC_DATA *d = vdcp_ddr_get_rec_data();
    sys_data_set_dev_tc_type(3, 1);
    d->src = 3;
    // The disk figure follows the same rules as the clip durations: all ones is blank, and 3726
    // reads 1:02.03.
    d->disk_remain = 0xFFFFFFFFu;
    const std::string ddr = "ENTER FILE NAME TO START RECORDING  (REMAIN ";
    EXPECT_EQ(fst(208), ddr + sp(11) + ")");
    d->disk_remain = 3726;
    EXPECT_EQ(fst(208), ddr + sp(4) + "1:02.03)");
}

TEST_F(DialogCompose, NotePage)
{
    // The row is stored from 0 and shown from 1, so 2 reads 3; each number is right-aligned in two
    // columns.
    txtpad_set_row(2);
    txtpad_set_row_cnt(5);
    EXPECT_EQ(fst(212), " 3/ 5");
    g_zek_kbd_caps_lock = 1;
    EXPECT_EQ(fst(212), " 3/ 5  CAPS");
    // The page text keeps at most five characters.
    txtpad_set_row(63);
    txtpad_set_row_cnt(100);
    // Row 63 of 100 would be "64/100"; the sixth character is cut, while the CAPS mark is added
    // afterwards and survives.
    EXPECT_EQ(fst(212), "64/10  CAPS");
}

TEST_F(DialogCompose, ListModifyMessages)
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    e->start = 1;
    e->end = 2;
    set_reel(e->old_reel, "OLD");
    set_reel(e->new_reel, "NEW");
    // The three messages differ only in which name stands in square brackets: the old reel, the
    // new reel or neither. The later pairs, from 217 on, follow the same pattern with the
    // bracketed form first.
    EXPECT_EQ(fst(213), "REEL [OLD   ] " DLG_ARROW " (NEW   ),  START 0001  END 0002");
    EXPECT_EQ(fst(214), "REEL (OLD   ) " DLG_ARROW " [NEW   ],  START 0001  END 0002");
    EXPECT_EQ(fst(215), "REEL (OLD   ) " DLG_ARROW " (NEW   ),  START 0001  END 0002");

    e->old_editmode = (1u << 2) | (1u << 3);
    e->new_editmode = 1u << 1;
    EXPECT_EQ(fst(216), "MODE VA1" + sp(15) + " " DLG_ARROW " ASSEMBLE" + sp(10) + ", START 0001  END 0002");
    // Channel 16 leaves its marked run open at the end of the mode text, so the message adds the
    // closing \x80 before the arrow; without it the rest of the line would stay in the run.
    e->old_editmode = 1u << 18;
    EXPECT_EQ(fst(216), "MODE  A" + sp(15) + "\x82" "6\x80" " " DLG_ARROW " ASSEMBLE" + sp(10) + ", START 0001  END 0002");

    e->old_time = pos(60, 1);
    e->new_time = pos(-1, 0); // no new time given yet
    EXPECT_EQ(fst(217), "P[OLD   ]  00:00:01.00 " DLG_ARROW "            ,  START 0001  END 0002");
    EXPECT_EQ(fst(218), "P(OLD   )  00:00:01.00 " DLG_ARROW "            ,  START 0001  END 0002");

    const char *frm[] = {"DF " DLG_ARROW " NDF (TC Base),  ", "NDF " DLG_ARROW " DF (TC Base),  ",
                         "DF " DLG_ARROW " NDF (DURATION Base),  ", "NDF " DLG_ARROW " DF (DURATION Base),  "};
    for (uint8_t m = 0; m < 4; m++) {
        lm_set_frm_mode(m);
        EXPECT_EQ(fst(219), std::string("REEL [OLD   ]  ") + frm[m] + "START 0001  END 0002") << int(m);
        EXPECT_EQ(fst(220), std::string("REEL (OLD   )  ") + frm[m] + "START 0001  END 0002") << int(m);
    }
    // A mode outside 0 to 3 drops the whole phrase, including its comma, and the edit range
    // follows the reel directly.
    lm_set_frm_mode(7);
    EXPECT_EQ(fst(220), "REEL (OLD   )  START 0001  END 0002");

    const char *fld[] = {"IN F2 " DLG_ARROW " F1,  ", "IN F1 " DLG_ARROW " F2,  ", "OUT F2 " DLG_ARROW " F1,  ",
                         "OUT F1 " DLG_ARROW " F2,  "};
    for (uint8_t f = 0; f < 4; f++) {
        e->field = f;
        EXPECT_EQ(fst(221), std::string("REEL [OLD   ]  ") + fld[f] + "START 0001  END 0002") << int(f);
        EXPECT_EQ(fst(222), std::string("REEL (OLD   )  ") + fld[f] + "START 0001  END 0002") << int(f);
    }
    // The first field value past the list; the phrase is left out here too.
    e->field = 4;
    EXPECT_EQ(fst(222), "REEL (OLD   )  START 0001  END 0002");

    // These messages borrow the after and new_num fields for the old and new crosspoint. Each is
    // right-aligned in three columns; 0xFFFF is blank, while 0 is a valid crosspoint and prints as
    // such.
    e->after = 5;
    e->new_num = 0xFFFF;
    lm_set_tmp_xpt_dev(0);
    EXPECT_EQ(fst(223), "REEL [OLD   ]  SWER XPT   5 " DLG_ARROW "    ,  START 0001  END 0002");
    e->after = 255;
    e->new_num = 0;
    lm_set_tmp_xpt_dev(1);
    EXPECT_EQ(fst(224), "REEL (OLD   )  MIXER XPT 255 " DLG_ARROW "   0,  START 0001  END 0002");
}

TEST_F(DialogCompose, AdvancedCleanUpAndRecallSegment)
{
    // Bits 0 to 4 stand for S, C, J, M and P. A bit that is off leaves a blank in place of its
    // letter while the arrows stay, so bits 0, 2 and 4 give "S-> ->J-> ->P". The current function
    // is passed back unchanged.
    lm_advclnup_set_state(lm_advclnup_selectfunc_get(), (1u << 0) | (1u << 2) | (1u << 4), 5);
    EXPECT_EQ(fst(225), "SELECT FUNCTION, AUTO CLEAN UP=S-> ->J-> ->P");
    // Bits above 4 have no letter and are ignored.
    lm_advclnup_set_state(lm_advclnup_selectfunc_get(), 0xFFFFFFFFu, 5);
    EXPECT_EQ(fst(225), "SELECT FUNCTION, AUTO CLEAN UP=S->C->J->M->P");

    // The value 0xFFFF marks an empty save buffer. Other numbers keep their last four digits, so
    // 10042 reads 0042.
    Dm_Save_Buf.editnum = 0xFFFF;
    EXPECT_EQ(fst(228), "SELECT FUNCTION (NO DATA)");
    Dm_Save_Buf.editnum = 42;
    EXPECT_EQ(fst(229), "SELECT FUNCTION, THEN PRESS [ENTER] TO RECALL (SAVED EDIT# 0042)");
    Dm_Save_Buf.editnum = 10042;
    EXPECT_EQ(fst(228), "SELECT FUNCTION (SAVED EDIT# 0042)");
}

TEST_F(DialogCompose, InitialConditionFirstMessage)
{
    struct Row {
        // The page picks the prompt, and on some pages the dialog mode changes it: page 6 has its
        // own prompt in mode 8, and page 8 is a blank unless the mode is 13, 14 or 15.
        int func, dlgmod;
        std::string text;
    } rows[] = {
        {0, 0, "SELECT FUNCTION"},
        {1, 0, CUR_TWO},
        {2, 0, CUR_TWO},
        {3, 0, CUR_TWO},
        {11, 0, CUR_TWO},
        {4, 0, CUR_FOUR},
        {5, 0, CUR_FOUR},
        {6, 0, CUR_FOUR},
        {6, 8, "SELECT ITEM ([\x82|\x80],[\x82}\x80],[I\x82{\x80] OR [ENTER])"},
        {7, 0, "SELECT GPI PORT ([\x82|\x80],[\x82}\x80])"},
        {8, 13, "SELECT FUNCTION"},
        {8, 14, "SELECT AREA(S) AND PRESS [ENTER] TO CONTINUE"},
        {8, 15, "SELECT AREA(S) AND PRESS [ENTER] TO CONTINUE"},
        {8, 0, " "},
        {9, 0, "RECALL DEFAULT SETTING, SELECT AREA"},
        {10, 0, "CLEAR WHOLE EDL, PRESS [STORE] TO EXECUTE"},
        {13, 17, "SELECT COLOR ([\x82|\x80],[\x82}\x80] OR FUNCTION)"},
    };
    for (const Row &r : rows) {
        consoles_kit::init_console(r.func, r.dlgmod);
        EXPECT_EQ(fst(230), r.text) << r.func << "/" << r.dlgmod;
    }
    // Page 14 has no first message either; like its title, it comes back empty with a return of 0.
    consoles_kit::init_console(14, 0);
    int ret = -1;
    EXPECT_EQ(fst(230, &ret), "");
    EXPECT_EQ(ret, 0);
}

TEST_F(DialogCompose, SetupFirstMessage)
{
    struct Row {
        // Only page 8 is tested with several dialog modes: 9 selects a function, 10 and 11 select
        // areas, and 0 gives a blank.
        int func, dlgmod;
        std::string text;
    } rows[] = {
        {0, 0, "SELECT FUNCTION"},
        {1, 0, CUR_TWO},
        {5, 0, CUR_TWO},
        {7, 0, CUR_TWO},
        {6, 0, "SELECT PORT ([\x82{\x80],[" DLG_ARROW "]) AND SELECT ITEM ([\x82|\x80],[\x82}\x80] OR [ENTER])"},
        {8, 9, "SELECT FUNCTION"},
        {8, 10, "SELECT AREA(S) AND PRESS [ENTER] TO CONTINUE"},
        {8, 11, "SELECT AREA(S) AND PRESS [ENTER] TO CONTINUE"},
        {8, 0, " "},
        {9, 0, "RECALL DEFAULT SETTING, SELECT AREA"},
    };
    for (const Row &r : rows) {
        consoles_kit::setup_console(r.func, r.dlgmod);
        EXPECT_EQ(fst(231), r.text) << r.func << "/" << r.dlgmod;
    }
}

// ---- second messages --------------------------------------------------------------------

TEST_F(DialogCompose, RecallSecondMessages)
{
    RCL_DATA *r = dm_recall_get_rcl_data();
    r->lgid = 3;
    // With no time set the text ends right after "TC ", without the 11 blanks that the track
    // messages use.
    EXPECT_EQ(snd(14), "SRC P3   TC ");
    r->tc = pos(216000, 1);
    EXPECT_EQ(snd(14), "SRC P3   TC 01:00:00.00");
    // An unknown id leaves its name columns blank, so the time keeps its place.
    r->lgid = 200; // no such id: no name
    EXPECT_EQ(snd(14), "SRC      TC 01:00:00.00");

    // Cleared first because the copy below brings five characters without a terminator.
    std::memset(r->Rcl_Text_Data, 0, sizeof(r->Rcl_Text_Data));
    std::memcpy(r->Rcl_Text_Data, "TAPE7", 5);
    EXPECT_EQ(snd(15), "REEL TAPE7");
    EXPECT_EQ(snd(16), "KEYWORD TAPE7");
    // With the whole buffer filled, the reader has to stop by its own limit: 90 characters.
    std::memset(r->Rcl_Text_Data, 'K', sizeof(r->Rcl_Text_Data)); // no terminator
    EXPECT_EQ(snd(16), "KEYWORD " + std::string(90, 'K'));
}

TEST_F(DialogCompose, TrackSecondMessages)
{
    TIME_TRACK_MNG *t = track_menu_get_mng_data();
    t->srch_dm.editnum = 12;
    t->set_id = 3;
    EXPECT_EQ(snd(50), "EDIT# 0012  P3   " + sp(11));
    t->set_pos = pos(216000, 1);
    EXPECT_EQ(snd(52), "EDIT# 0012  P3   01:00:00.00");
    set_reel(t->set_reel, "TAPE9");
    // Messages 51 and 53 leave the source name blank and add the reel at the end, although set_id
    // is still 3; messages 50 and 52 name the source.
    EXPECT_EQ(snd(51), "EDIT# 0012       01:00:00.00  REEL TAPE9");
    EXPECT_EQ(snd(53), "EDIT# 0012       01:00:00.00  REEL TAPE9");

    // An unmounted reel is named by the mounted source that holds it.
    t->set_id = 21;
    set_reel(dm_get_reel(&t->srch_dm, 21), "TAPE9");
    t->p_cur_dm = dm_get_cur_dmdata();
    set_reel(dm_get_reel(dm_get_cur_dmdata(), 2), "TAPE9");
    EXPECT_EQ(snd(50), "EDIT# 0012  P2   01:00:00.00");
    set_reel(dm_get_reel(dm_get_cur_dmdata(), 2), "OTHER");
    EXPECT_EQ(snd(50), "EDIT# 0012  #1   01:00:00.00");
}

TEST_F(DialogCompose, InitialConditionSecondMessage)
{
    struct Row {
        // The position is the cursor item, used by pages such as 1 and 11. The default item names
        // the area on page 9, where 3 is EDL.
        int func, dlgmod, position, def_item;
        // Save areas as bits, listed from bit 0 up: bits 0 and 2 give "SYS EDL". All eleven bits,
        // 0x7FF, add "(ALL)", and no bits give an empty text. Outside the save modes the bits are
        // not shown, as the row with mode 0 proves.
        uint32_t save;
        std::string text;
    } rows[] = {
        {1, 0, 4, 0, 0, "ENTER 8-DIGITS HEXADECIMAL DATA"},
        {1, 0, 0, 0, 0, "ENTER TIME"},
        {2, 0, 0, 0, 0, "SELECT SETTING (FUNCTION OR [ALL STOP])"},
        {3, 0, 0, 0, 0, "SELECT SETTING (FUNCTION OR [ALL STOP])"},
        {4, 1, 0, 0, 0, "SELECT SOURCE (R-P12)"},
        {7, 7, 0, 0, 0, "SELECT SOURCE (R-P12) FOR MASTER FILE LIST"},
        {8, 14, 0, 0, (1u << 0) | (1u << 2), "SYS EDL"},
        {8, 15, 0, 0, 0x7FF, "SYS EXE EDL AS1 AS2 AS3 GPI AUX PFK DSP KEY (ALL)"},
        {8, 14, 0, 0, 0, ""},
        {8, 0, 0, 0, 0x7FF, " "},
        {9, 11, 0, 3, 0, "INITIALIZE EDL, PRESS [STORE] TO EXECUTE"},
        {11, 0, 13, 0, 0, "SELECT FUNCTION"},
        {11, 0, 0, 0, 0, "SELECT SETTING (FUNCTION OR [ALL STOP])"},
        {13, 17, 0, 0, 0, "ENTER PARAMETER (0-255) OR [\x82{\x80],[" DLG_ARROW "]"},
        {13, 16, 0, 0, 0, "SELECT FUNCTION"},
        {10, 0, 0, 0, 0, " "},
    };
    for (const Row &r : rows) {
        // The default item, the save areas and the page are all shared state, so every row sets
        // them before the message is composed.
        keycode_initmod_set_def_item(r.def_item);
        *keycode_initmod_hndl_file_save_area_get() = r.save;
        consoles_kit::init_console(r.func, r.dlgmod, r.position);
        EXPECT_EQ(snd(65), r.text) << r.func << "/" << r.dlgmod << "/" << r.position;
    }
    consoles_kit::init_console(14, 0);
    int ret = -1;
    EXPECT_EQ(snd(65, &ret), "");
    EXPECT_EQ(ret, 0);
}

TEST_F(DialogCompose, SetupSecondMessage)
{
    struct Row {
        // On page 5 the cursor position decides: 2, 3 and 6 ask for numbers with their own ranges,
        // 4 asks for a setting and 7 shows a blank. On page 9 the dialog mode names the area to
        // initialize, with 8 for all.
        int func, dlgmod, position;
        // Seven areas from bit 0 up, so 0x7F is all. The bit order is not the order of the page 9
        // modes: VTR is bit 4 here but mode 6 there.
        uint32_t save;
        const char *text;
    } rows[] = {
        {1, 0, 0, 0, "SELECT SETTING (FUNCTION OR [ALL STOP])"},
        {4, 0, 0, 0, "SELECT SETTING (FUNCTION OR [ALL STOP])"},
        {7, 0, 0, 0, "SELECT SETTING (FUNCTION OR [ALL STOP])"},
        {2, 0, 0, 0, "ASSIGN AUDIO CHANNEL(S)"},
        {3, 0, 5, 0, "SELECT REGION(S)"},
        {3, 0, 0, 0, "SELECT SETTING (FUNCTION OR [ALL STOP])"},
        {5, 0, 2, 0, "ENTER VERTICAL POSITION (1-30)"},
        {5, 0, 3, 0, "ENTER HORIZONTAL POSITION (1-9)"},
        {5, 0, 6, 0, "ENTER RECORDER EE DELAY (0-9)"},
        {5, 0, 4, 0, "SELECT SETTING (FUNCTION OR [ALL STOP])"},
        {5, 0, 7, 0, " "},
        {6, 0, 16, 0, "SELECT AUDIO PRESET MODE"},
        {6, 0, 0, 0, "ENTER 2-DIGITS HEXADECIMAL DATA OR SELECT FUNCTION"},
        {8, 10, 0, 0x7F, "KBD AUD SWR MIX VTR SPR VQE (ALL)"},
        {8, 11, 0, 1u << 4, "VTR"},
        {8, 0, 0, 0x7F, " "},
        {9, 1, 0, 0, "INITIALIZE KEYBOARD, PRESS [STORE] TO EXECUTE"},
        {9, 6, 0, 0, "INITIALIZE VTR CONTROL, PRESS [STORE] TO EXECUTE"},
        {9, 7, 0, 0, "INITIALIZE VQE CONTROL, PRESS [STORE] TO EXECUTE"},
        {9, 8, 0, 0, "INITIALIZE ALL, PRESS [STORE] TO EXECUTE"},
        {9, 0, 0, 0, " "},
        {0, 0, 0, 0, " "},
    };
    for (const Row &r : rows) {
        *keycode_stupmod_hndl_file_save_area_get() = r.save;
        consoles_kit::setup_console(r.func, r.dlgmod, r.position);
        EXPECT_EQ(snd(66), r.text) << r.func << "/" << r.dlgmod << "/" << r.position;
    }
}

TEST_F(DialogCompose, FileNameSecondMessage)
{
    // The name on the file console's cursor line.
    file_cons_reset();
    // The directory table only holds a pointer to this local entry, so later changes to it show in
    // the next message without storing it again. The pointer is good only while this test runs.
    _FloDirItem item{};
    File_Disp_Dir.disp_data[0] = &item;
    // The cursor counts from 1, so position 1 is entry 0 of the table.
    File_Disp_Dir.cur_pos = 1;
    const std::string lead(26, ' ');
    EXPECT_EQ(snd(67), lead + "[        ]");
    std::snprintf(item.name, sizeof(item.name), "%s", "MYEDL.EDL");
    item.type = FloFileTypeEdl;
    // The extension is dropped and an EDL name is shown in six columns; the project type further
    // down gets eight.
    EXPECT_EQ(snd(67), lead + "[MYEDL ]");
    g_zek_kbd_caps_lock = 1;
    // The caps flag alone changes nothing; the mark appears only in the comment step set next.
    EXPECT_EQ(snd(67), lead + "[MYEDL ]");
    keycode_set_dlg_step(DLG_STEP_FILE_OP_COMMENT);
    EXPECT_EQ(snd(67), lead + "[MYEDL ] CAPS");
    std::snprintf(item.name, sizeof(item.name), "%s", "ABCDEFGHIJ.V1.XML");
    item.type = FloFileTypeProj;
    EXPECT_EQ(snd(67), lead + "[ABCDEFGH] CAPS");
    // The parent directory entry offers no file name, so the brackets hold eight blanks. A cursor
    // of -1, on no entry, gives the same.
    File_Disp_Dir.disp_data[0] = &g_file_cons.parent_dir;
    EXPECT_EQ(snd(67), lead + "[        ] CAPS");
    File_Disp_Dir.cur_pos = -1;
    EXPECT_EQ(snd(67), lead + "[        ] CAPS");
    file_cons_reset();
}

TEST_F(DialogCompose, ListDialogSecondMessages)
{
    lm_set_tmp_xpt_dev(0);
    EXPECT_EQ(snd(68), "ENTER OLD SWITCHER PAIR NO. (1-128) (BLANK FOR INIT SETTING)");
    EXPECT_EQ(snd(69), "ENTER NEW SWITCHER PAIR NO. (1-128) (BLANK FOR INIT SETTING)");
    // The device changes both the wording and the range: 0 is the switcher with pairs 1 to 128, 1
    // the mixer with crosspoints 0 to 255.
    lm_set_tmp_xpt_dev(1);
    EXPECT_EQ(snd(68), "ENTER OLD MIXER XPT (0-255) (BLANK FOR INIT SETTING)");
    EXPECT_EQ(snd(69), "ENTER NEW MIXER XPT (0-255) (BLANK FOR INIT SETTING)");

    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    e->start = 1;
    e->end = 2;
    // Each call changes one of the two values and passes the other back as it stands: first
    // function 5, the automatic one, then the clean-up bits.
    lm_advclnup_set_state(5, *lm_advclnup_autoclnup_get(), 5);
    lm_advclnup_set_state(lm_advclnup_selectfunc_get(), (1u << 0) | (1u << 1), 5);
    // The five letters sit in every second column, nine in all, and a bit that is off leaves its
    // column blank: "S C" plus six blanks.
    EXPECT_EQ(snd(70), "PRESS [STORE] TO EXECUTE AUTO(S C      ), START 0001  END 0002");
    const char *names[] = {"SEPARATE A/V", "CLEAN OVERLAP", "JOIN MATCH EDITS", "MAXIMIZE A/V", "PULL UP GAPS"};
    for (uint8_t f = 0; f < 5; f++) {
        lm_advclnup_set_state(f, *lm_advclnup_autoclnup_get(), 5);
        EXPECT_EQ(snd(70), std::string("PRESS [STORE] TO EXECUTE ") + names[f] + ", START 0001  END 0002");
    }
    // An unknown function gives an empty name; the rest of the sentence is still composed.
    lm_advclnup_set_state(9, *lm_advclnup_autoclnup_get(), 5);
    EXPECT_EQ(snd(70), "PRESS [STORE] TO EXECUTE , START 0001  END 0002");
}

TEST_F(DialogCompose, FileListSecondMessage)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    set_reel(dm_get_reel(dm, 3), "TAPE3");
    dm_set_dev_file(dm, 3, reinterpret_cast<const uint8_t *>("CLIP_0001"));
    flist_get_data_ctrl()->id = 3;
    EXPECT_EQ(snd(71), "CURRENT REEL NAME = TAPE3 , FILE NAME = CLIP_0001");
    // Ids without a reel here, 20 and 300, leave six blanks for the reel and nothing for the file
    // name, which is not padded.
    flist_get_data_ctrl()->id = 20;
    EXPECT_EQ(snd(71), "CURRENT REEL NAME =       , FILE NAME = ");
    flist_get_data_ctrl()->id = 300;
    EXPECT_EQ(snd(71), "CURRENT REEL NAME =       , FILE NAME = ");
}

TEST_F(DialogCompose, PlainAndUnknownSecondMessages)
{
    EXPECT_EQ(snd(0), "");
    EXPECT_EQ(snd(8), "PRESS [STORE] TO EXECUTE");
    EXPECT_EQ(snd(63), "ENTER SCAN SPEED (-999 -- +999%)");
    EXPECT_EQ(snd(64), "");
    EXPECT_EQ(snd(72), "");
    // The largest unsigned number checks that the lookup is bounded at the top; it gives an empty
    // text like the unused numbers.
    EXPECT_EQ(snd(0xFFFFFFFFu), "");
}

// ---- error line -------------------------------------------------------------------

TEST_F(DialogCompose, ErrorTexts)
{
    // One record is reused to the end of the test, so the source set and the error string carry
    // over from step to step.
    _DISP_DLG_INFO d{};
    UINT len = 0;
    EXPECT_EQ(err(d, &len), "");
    EXPECT_EQ(len, 0u);

    d.err_typ = DISP_ERR_TYP_NORMAL;
    d.err = 5;
    EXPECT_EQ(err(d, &len), "SWITCHER NOT READY");
    EXPECT_EQ(len, 18u);

    // The recorder of the current edit follows "DEFINE IN POINT, ".
    dm_set_rec(dm_get_cur_dmdata(), 3);
    // This error number adds the recorder's name to its fixed text, although the type is still the
    // normal one.
    d.err = 68;
    EXPECT_EQ(err(d), "DEFINE IN POINT, P3");

    d.err = 83;
    EXPECT_EQ(err(d), "");

    d.err_typ = DISP_ERR_TYP_LGID;
    d.err = 21;
    // The names come out in a fixed order, not in the order set or by id: P1, which is id 1,
    // stands between the names of the two higher ids.
    dm_idset_on(d.err_lgid, 74);
    dm_idset_on(d.err_lgid, 1);
    dm_idset_on(d.err_lgid, 72);
    EXPECT_EQ(err(d), "CONFLICT SOURCE, R2 P1 BLK ");

    for (uint32_t id = 0; id <= 76; id++)
        dm_idset_on(d.err_lgid, id);
    // The line stops at 102 characters: 17 for the lead, 14 for the R names, 39 for P1 to P12 and
    // 32 for AX1 to AX8. BLK, shown before and still set, no longer fits.
    EXPECT_EQ(err(d, &len),
              "CONFLICT SOURCE, R1 R2 R3 R4 R P1 P2 P3 P4 P5 P6 P7 P8 P9 P10 P11 P12 AX1 AX2 AX3 AX4 AX5 AX6 AX7 AX8 ");
    EXPECT_EQ(len, 102u);

    d.err_typ = DISP_ERR_TYP_STR;
    d.err = 16;
    std::snprintf(d.err_str, sizeof(d.err_str), "%s", "abc.edl");
    EXPECT_EQ(err(d), "CANNOT OPEN FILE, abc.edl");
    // With no terminator in the buffer, the copy has to stop by its own limit of 102 characters,
    // counted without the lead text.
    std::memset(d.err_str, 'X', sizeof(d.err_str)); // damaged: no terminator
    EXPECT_EQ(err(d), "CANNOT OPEN FILE, " + std::string(102, 'X'));

    // An unknown type gives an empty line even though the number and the string are still set.
    d.err_typ = 7;
    EXPECT_EQ(err(d), "");
}

} // namespace
