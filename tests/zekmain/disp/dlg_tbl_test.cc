// Dialog and error message tables: sizes, texts, the blank fields that the
// dialog area overwrites, the font-switch bytes, and the mode and step
// tables that pick titles and messages (in range and out of range).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <iterator>
#include <set>
#include <span>
#include <string>

#include "zekmain/disp/disp_dlg_tbl.h"

namespace {

// One expected text with its table index. The rows are samples of each table, compared byte for
// byte by expect_texts, so blanks at the start, inside and at the end of a text count.
struct TextRow {
    UINT index;
    const char *text;
};

// Makes a table text readable in a failure message: printable ASCII stays as it is and any other
// byte becomes a hex escape, so the byte 0x82 is shown as a backslash followed by x82. It reads up
// to the terminating zero, so the argument must be a valid string.
std::string show(const char *s) {
    std::string out;
    // Reading through unsigned char matters: where plain char is signed, 0x82 would be negative
    // and would print as a sign-extended value of eight digits instead of two.
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(s); *c; c++) {
        if (*c >= 0x20 && *c < 0x7F) {
            out += char(*c);
        } else {
            // An escape takes four characters and the terminator, so eight bytes are enough for
            // any value of one byte.
            char buf[8];
            snprintf(buf, sizeof buf, "\\x%02X", *c);
            out += buf;
        }
    }
    return out;
}

// ------------------------------------------------------------------ sizes

TEST(DlgTables, TableSizesAndSentinels) {
    // Sizes are written as literals so that adding or removing an entry fails here first. The
    // expected length lists and the sample rows further down then have to be brought into line
    // with the new size.
    EXPECT_EQ(std::size(Disp_Common_Str_Dlg_Title), 148u);
    EXPECT_EQ(std::size(Disp_Common_Str_Dlg_Msg), 211u);
    EXPECT_EQ(std::size(Disp_Common_Str_Dlg_Second_Msg), 64u);
    EXPECT_EQ(std::size(Disp_Common_Str_Error_Msg), 83u);
    EXPECT_EQ(std::size(Disp_Dlg_Title_Tbl), 103u);
    EXPECT_EQ(std::size(Disp_Dlg_Msg_Tbl), 390u);
    // Each step entry is a pair of numbers, first message then second message, four bytes each.
    EXPECT_EQ(sizeof(_DISP_DLG_MSG_TBL), 8u);

    // Each MAX equals the number of entries in its table, so it is also the first index without a
    // text. The dialog code uses that value to mean that the shown line is left alone, which makes
    // it a working number as well as a limit.
    EXPECT_EQ(DISP_DLG_TITLE_MAX, 148u);
    EXPECT_EQ(DISP_DLG_MSG_MAX, 211u);
    EXPECT_EQ(DISP_DLG_SECOND_MSG_MAX, 64u);
    EXPECT_EQ(DISP_ERROR_MSG_MAX, 83u);
    EXPECT_EQ(int(DLG_MODE_MAX), 103);
    EXPECT_EQ(int(DLG_STEP_MAX), 390);
}

// Fixes the enumerators around the end of each table. 147, 210, 63 and 82 are the last entries
// that have a text. The next number is the leave-unchanged value, and those above it, such as 212
// to 231 for first messages, name lines that have to be composed because no table text exists for
// them. An enumerator inserted in the middle shifts all that follow and shows up here.
TEST(DlgTables, EnumeratorsWithoutText) {
    const struct {
        UINT value;
        UINT expected;
    } rows[] = {
        {DISP_DLG_TITLE_LRNPF, 147},
        {DISP_DLG_TITLE_EFFTYPE, 149},
        {DISP_DLG_TITLE_SYS_FILE, 150},
        {DISP_DLG_MSG_ENTPFLBL, 210},
        {DISP_DLG_MSG_NOTE_PAGE, 212},
        {DISP_DLG_MSG_LM_MOD_REEL_SEL_OLD_REEL, 213},
        {DISP_DLG_MSG_LM_MOD_XPT_SET_REEL, 224},
        {DISP_DLG_MSG_LM_ADVCLNUP_SEL_AUTOCLP, 225},
        {DISP_DLG_MSG_LM_CLNUP_EXEC, 226},
        {DISP_DLG_MSG_LM_ADVCLNUP_EXEC, 227},
        {DISP_DLG_MSG_RCLSEG_SEL_SINGLE, 228},
        {DISP_DLG_MSG_RCLSEG_SEL_MULTI, 229},
        {DISP_DLG_MSG_INIT, 230},
        {DISP_DLG_MSG_STUP, 231},
        {DISP_DLG_SECOND_MSG_DMC_RANGE_SCAN, 63},
        {DISP_DLG_SECOND_MSG_INIT, 65},
        {DISP_DLG_SECOND_MSG_STUP, 66},
        {DISP_DLG_SECOND_MSG_FILE_NAME, 67},
        {DISP_DLG_SECOND_MSG_LM_MOD_XPT_OLD, 68},
        {DISP_DLG_SECOND_MSG_LM_MOD_XPT_NEW, 69},
        {DISP_DLG_SECOND_MSG_LM_ADVCLNUP_STORE_TO_EXEC, 70},
        {DISP_DLG_SECOND_MSG_FLIST_MAIN, 71},
        {DSIP_ERROR_MSG_DMCEVT_CFT, 71},
        {DISP_ERROR_MSG_CFT_SRC, 82},
    };
    // A plain loop with the value in the failure output; the two enumerators for the number 71
    // belong to different tables, one to second messages and one to errors.
    for (auto r : rows) EXPECT_EQ(r.value, r.expected);
}

// ------------------------------------------------------------------ texts

const TextRow kTitles[] = {
    {DISP_DLG_TITLE_NO, " "},
    {DISP_DLG_TITLE_AUDIO_INS, "AUDIO INSERT:"},
    {DISP_DLG_TITLE_1ST_ED, "1ST EDIT:"},
    {DISP_DLG_TITLE_S_MIX, "SUPER MIX:"},
    {DISP_DLG_TITLE_TSET, "TIMER (CTL) SET:"},
    {DISP_DLG_TITLE_REC, "RECORD:"},
    {DISP_DLG_TITLE_PVW, "PREVIEW:"},
    {DISP_DLG_TITLE_PVW_TRANS, "PREVIEW (TRANS):"},
    {DISP_DLG_TITLE_PVW_OUT, "PREVIEW (OUT):"},
    {DISP_DLG_TITLE_R_PVW_TRANS, "RECORDER PREVIEW (TRANS):"},
    {DISP_DLG_TITLE_SYNC_PLAY_OUT, "SYNC PLAY (OUT):"},
    {DISP_DLG_TITLE_AUXSETUP, "AUX:"},
    {DISP_DLG_TITLE_AUXSETUP_FRAME_CTRL, "AUX > FRAME CONTROL MODE:"},
    {DISP_DLG_TITLE_AUXSETUP_DMC_RANGE, "AUX > DMC RANGE:"},
    {DISP_DLG_TITLE_REEL_CCR, "REEL > CCR"},
    {DISP_DLG_TITLE_INIT, "INIT:"},
    {DISP_DLG_TITLE_INIT_CLR_EDL, "INIT > CLEAR EDL:"},
    {DISP_DLG_TITLE_INIT_ASGN_KEY, "INIT > ASSIGN KEY:"},
    {DISP_DLG_TITLE_INIT_REC, "RECORDE"},
    {DISP_DLG_TITLE_SETUP, "SETUP:"},
    {DISP_DLG_TITLE_SETUP_SW_CONT, "SETUP > SW'ER CONTROL:"},
    {DISP_DLG_TITLE_SETUP_DEFAULT, "SETUP > DEFAULT:"},
    {DISP_DLG_TITLE_DEV_CTRL_OUT, "(OUT)"},
    {DISP_DLG_TITLE_DEV_CTRL_TRANS, "(TRANS)"},
    {DISP_DLG_TITLE_DEV_CTRL_SCRPD, "(SCRPD)"},
    {DISP_DLG_TITLE_GPI_PORT_NUM, "GPI:"},
    {DISP_DLG_TITLE_GPI_ATTR, "GPI > ATTRIBUTE:"},
    {DISP_DLG_TITLE_CONST_REG, "CONSTANT REGISTERS:"},
    {DISP_DLG_TITLE_EDIT_NUM, "EDIT#:"},
    {DISP_DLG_TITLE_DRCT_SET_REEL, "SELECT SOURCE FOR "},
    {DISP_DLG_TITLE_AUTO_REC, "AUTO REC:"},
    {DISP_DLG_TITLE_LM_REELSUM, "LIST MANAGEMENT > REEL SUMMARY:"},
    {DISP_DLG_TITLE_LM_ADVCLNUP, "LIST MANAGEMENT > ADV CLEAN UP:"},
    {DISP_DLG_TITLE_LM_QTRACE, "LIST MANAGEMENT > QUICK TRACE:"},
    {DISP_DLG_TITLE_LOAD_EDL, "LOAD EDL:"},
    {DISP_DLG_TITLE_SAVE_INIT, "SAVE INIT DATA:"},
    {DISP_DLG_TITLE_DMC_EVENT, "DMC EVENT:"},
    {DISP_DLG_TITLE_RCLSEG_MULTI, "RECALL SEGMENT (MULTI):"},
    {DISP_DLG_TITLE_FM_FLIST_SORT, "FILE LIST > SORT:"},
    {DISP_DLG_TITLE_KEYEVT_CTRL, "KEY EVENT > CTRL:"},
    {DISP_DLG_TITLE_DDR_REC, "DDR REC:"},
    {DISP_DLG_TITLE_LRNPF, "LEARN PF:"},
};

// Runs of blanks in these texts are fields filled in later, so they must not be trimmed or
// reflowed. An arrow is three bytes: 0x82, a glyph letter and 0x80. A hex escape in a literal
// takes every hex digit that follows, so text beginning with 0-9 or A-F straight after 0x80 would
// need the literal to be split; here a bracket, a blank or a glyph letter follows.
const TextRow kFirstMsgs[] = {
    {DISP_DLG_MSG_NO, " "},
    {DISP_DLG_MSG_AUDIO_INS, "SELECT CHANNEL(S)"},
    {DISP_DLG_MSG_1ST_ED, "PRESS [ENTER] TO SELECT 1ST EDIT MODE"},
    {DISP_DLG_MSG_CUT, "SELECT SOURCE"},
    {DISP_DLG_MSG_BKGD_B, "SELECT BKGD-B SOURCE "},
    {DISP_DLG_MSG_KEY_WIPE_PAT, "ENTER PATTERN NO. & SELECT WIPE DIRECTION"},
    {DISP_DLG_MSG_SET_DMC_PGM, "ENTER PGM PLAY SPEED (85.0-115.0%) OR SELECT FUNCTION"},
    {DISP_DLG_MSG_MAA, "ENTER AUDIO CH-   ADVANCE TIME"},
    {DISP_DLG_MSG_MAD, "ENTER AUDIO CH-   DELAY TIME"},
    {DISP_DLG_MSG_REC, "PRESS [REC OFF] FOR RECORD COMPLETION"},
    {DISP_DLG_MSG_FUNC, "SELECT FUNCTION"},
    {DISP_DLG_MSG_SET_REEL, "SELECT SOURCE ([ ],[ ] OR [ENTER])"},
    {DISP_DLG_MSG_SEL_ITEM, "SELECT ITEM ([ ],[ ] OR [ENTER])"},
    {DISP_DLG_MSG_DEF_SETUP_SW_CONT, "INITIALIZE SW'ER CONTROL, PRESS [STORE] TO EXECUTE"},
    {DISP_DLG_MSG_CONST_REG, "SELECT REGISTER ([ ],[ ],[ ],[ ])"},
    {DISP_DLG_MSG_SYNC_TIME_RECOVER, "RECOVER SYNC TIME, SELECT REFERENCE SOURCE AND PRESS [ENTER]"},
    {DISP_DLG_MSG_DEL, "DELETE START       END     "},
    {DISP_DLG_MSG_DEL_RPL_ON, "DELETE START       END     ,  RIPPLE START       END     "},
    {DISP_DLG_MSG_NO_RPL, "NO RIPPLE"},
    {DISP_DLG_MSG_RPL_OFF, "RIPPLE OFF"},
    {DISP_DLG_MSG_AUTO_REC, "RECORD START       END      "},
    {DISP_DLG_MSG_AUTO_REC_PROG, "RECORD START       END      "},
    {DISP_DLG_MSG_LM_START_END_AFTER_RPL_ON, "START       END       AFTER     ,  RIPPLE START       END     "},
    {DISP_DLG_MSG_LM_AFTER, "AFTER     "},
    {DISP_DLG_MSG_LM_RENUMBER, "START       NEW     "},
    {DISP_DLG_MSG_LM_MOD_RTIME, "R(      )             \x82z\x80            ,  START       END     "},
    {DISP_DLG_MSG_LM_SORT_EDIT_NUM, "EDIT #"},
    {DISP_DLG_MSG_START_END, "START       END      "},
    {DISP_DLG_MSG_NEW_EDIT_NUM, "NEW EDIT# =     "},
    {DISP_DLG_MSG_FILE_OP_COPY, "COPY FILE, SELECT DESTINATION AND PRESS [STORE] TO EXECUTE"},
    {DISP_DLG_MSG_SCAN_USB, "                           \"SCANNING USB STRAGE DEVICE\""},
    {DISP_DLG_MSG_LOADING_EDL, "\"LOADING EDL\""},
    {DISP_DLG_MSG_SAVE_EDIT_NUM, "SAVE START       END      "},
    {DISP_DLG_MSG_SAVEING_EDL, "\"SAVING EDL\""},
    {DISP_DLG_MSG_MERGE_EDIT_NUM, "MERGE START       END     "},
    {DISP_DLG_MSG_EXPORTING_EDL, "\"EXPORTING EDL\""},
    {DISP_DLG_MSG_DMC_EVT_REGNO, "ENTER EFFECT REGISTER# (BLANK FOR CURRENT)"},
    {DISP_DLG_MSG_PLY_TRACK_SET_REEL, "SELECT SOURCE TO EXECUTE OR PRESS [F5] TO SKIP"},
    {DISP_DLG_MSG_PROGRESS, "IN PROGRESS"},
    {DISP_DLG_MSG_TRANSFERRING, "TRANSFERRING FILE"},
    {DISP_DLG_MSG_ASSIGN_KEY,
     "SELECT NEW FUNCTION ([\x82|\x80],[\x82}\x80],[\x82{\x80],[\x82z\x80]) AND PRESS TARGET KEY"},
    {DISP_DLG_MSG_ENTER_START_EDIT, "ENTER START EDIT# (BLANK FOR PRESET)"},
    {DISP_DLG_MSG_ENTER_KEYER_NUM, "ENTER KEY NUMBER (1-16 FOR M/E1 KEY1-P/P KEY4)"},
    {DISP_DLG_MSG_CLIP_REC_NAME, "ENTER CLIP NAME TO START RECORDING"},
    {DISP_DLG_MSG_DDR_REC_SRC, "SELECT DDR FOR RECORD (R, P1-P12)"},
    {DISP_DLG_MSG_SELPF, "SELECT PF KEY"},
    {DISP_DLG_MSG_ENTPFLBL, "ENTER LABEL"},
};

// Several second messages are templates as well: "SRC      TC            " leaves room for a
// source name and a timecode, and "EDIT# " ends in a blank so that a number can follow. Entry 0 is
// empty here, unlike entry 0 of the titles and first messages, which is one blank.
const TextRow kSecondMsgs[] = {
    {DISP_DLG_SECOND_MSG_NO, ""},
    {DISP_DLG_SECOND_MSG_FUNC, "SELECT FUNCTION"},
    {DISP_DLG_SECOND_MSG_SET_REEL_PRESET, "ENTER REEL NAME (BLANK FOR PRESET)"},
    {DISP_DLG_SECOND_MSG_STORE_TO_EXE, "PRESS [STORE] TO EXECUTE"},
    {DISP_DLG_SECOND_MSG_RCL_TIMECODE, "SRC      TC            "},
    {DISP_DLG_SECOND_MSG_RCL_REEL, "REEL       "},
    {DISP_DLG_SECOND_MSG_RCL_KEYWORD, "KEYWORD         "},
    {DISP_DLG_SECOND_MSG_AUTO_REC_UNMNT, "SET ALL UNMOUNTED REELS OR PRESS [F1] TO SEARCH EXCUTABLE EDIT"},
    {DISP_DLG_SECOND_MSG_LM_AFTER, "ENTER AFTER EDIT#"},
    {DISP_DLG_SECOND_MSG_LM_REEL_SEL_NEW, "ENTER NEW REEL NAME (SELECT SOURCE OR FUNCTION)"},
    {DISP_DLG_SECOND_MSG_LM_PTIME_NEW, "ENTER NEW P-TIME"},
    {DISP_DLG_SECOND_MSG_SAVE_OVERLAP_DIR, "WARNING! DIRECTORY NAME IS NOT UNIQUE"},
    {DISP_DLG_SECOND_MSG_MERGE_EDL_END, "ENTER MERGE END EDIT# (BLANK FOR PRESET)"},
    {DISP_DLG_SECOND_MSG_REC_TRACK_SET_TC, "EDIT# "},
    {DISP_DLG_SECOND_MSG_PLY_TRACK_SET_REEL, "EDIT# "},
    {DISP_DLG_SECOND_MSG_PGMPF_TXT, ">TEXT MODE<"},
    {DISP_DLG_SECOND_MSG_VPROC_MAIN, "([\x82{\x80],[\x82z\x80] OR SEARCH DIAL)"},
    {DISP_DLG_SECOND_MSG_SET_SWER_TMPXPT, "ENTER SWITCHER PAIR NO. (1-128) OR SELECT FUNCTION"},
    {DISP_DLG_SECOND_MSG_PROGRESS, "IN PROGRESS"},
    {DISP_DLG_SECOND_MSG_DMC_RANGE_REV, "ENTER REV LIMIT (-5000% -- FWD)"},
    {DISP_DLG_SECOND_MSG_DMC_RANGE_SCAN, "ENTER SCAN SPEED (-999 -- +999%)"},
};

// Errors that end in a comma and a blank are prefixes for further text, such as "DEVICE ERROR, ".
// "UNMOUNT REEL " ends in a blank without the comma, so the test for trailing texts does not list
// it.
const TextRow kErrors[] = {
    {DISP_ERROR_MSG_NO, ""},
    {DISP_ERROR_MSG_SCR_TC_ENTRY, "ENTRY ERROR, INVALID TIME"},
    {DISP_ERROR_MSG_TC_CAL_ENTRY, "ENTRY ERROR, INVALID DIVISOR"},
    {DISP_ERROR_MSG_AX_DEV, "DEVICE ERROR, "},
    {DISP_ERROR_MSG_AX_ILGL_DEV_TYP, "ILLEGAL DEVICE, CANNOT LOAD FILE(S), "},
    {DISP_ERROR_MSG_UNMNT_WITH_REEL, "UNMOUNT REEL "},
    {DISP_ERROR_MSG_AX_CANNOT_EX_ILGL_SRC, "CANNOT EXECUTE, ILLEGAL SOURCE"},
    {DISP_ERROR_MSG_STORE_EDIT_NUM, "EDIT# REACHED UPPER LIMIT"},
    {DISP_ERROR_MSG_FRAME_RATE, "CANNOT EXECUTE, FRAME RATE MISMATCH"},
    {DISP_ERROR_MSG_INTERNAL, "INTERNAL ERROR"},
    {DISP_ERROR_MSG_MOD_CFT_SRC, "CONFLICT SOURCES"},
    {DISP_ERROR_MSG_FILE_TRANS, "REGISTER FILE TRANSFER ERROR, "},
    {DISP_ERROR_MSG_DEF_R_INPOS, "DEFINE IN POINT, "},
    {DSIP_ERROR_MSG_DMCEVT_CFT, "EVENT TIME CONFLICT"},
    {DISP_ERROR_MSG_OVER_12H, "TOTAL DURATION OVER 12HOURS"},
    {DISP_ERROR_MSG_DISK_FULL, "DISK FULL"},
    {DISP_ERROR_MSG_CFT_SRC, "CONFLICT SOURCE"},
};

// Each row's text stands in the table and comes back from its getter.
void expect_texts(std::span<const TextRow> rows, const char *const *table, const char *(*get)(UINT)) {
    // The array arrives as a bare pointer and its size is lost, so nothing here checks the index.
    // Each row must stay below the table's MAX: a larger one would read past the array on the
    // direct access, before the getter could answer with its empty string.
    for (const TextRow &r : rows) {
        // EXPECT_STREQ compares characters, not addresses, and the index is printed because a
        // failing text alone does not say which entry it came from.
        EXPECT_STREQ(table[r.index], r.text) << r.index;
        EXPECT_STREQ(get(r.index), r.text) << r.index;
    }
}

// The four text tests differ only in the rows, the table and the getter they pass. Keeping the
// three together matters, because title 5 and first message 5 are unrelated texts and a mixed-up
// pair would still compile.
TEST(DlgTables, TitleTexts) {
    expect_texts(kTitles, Disp_Common_Str_Dlg_Title, disp_common_get_str_dlg_title);
}

TEST(DlgTables, FirstMessageTexts) {
    expect_texts(kFirstMsgs, Disp_Common_Str_Dlg_Msg, disp_common_get_str_dlg_msg);
}

TEST(DlgTables, SecondMessageTexts) {
    expect_texts(kSecondMsgs, Disp_Common_Str_Dlg_Second_Msg, disp_common_get_str_dlg_second_msg);
}

TEST(DlgTables, ErrorTexts) {
    expect_texts(kErrors, Disp_Common_Str_Error_Msg, disp_common_get_str_error_msg);
}

// These prompts live outside the numbered tables. Their arrows are spelled as switch, glyph,
// switch back. The two-way prompts use the glyphs | and }, and the four-way one adds { and z.
TEST(DlgTables, FixedPrompts) {
    EXPECT_STREQ(Disp_Dm_Msg_Reel, "SELECT SOURCE ([\x82|\x80],[\x82}\x80] OR [ENTER])");
    EXPECT_STREQ(Disp_Init_Msg_Cur_Two, "SELECT ITEM ([\x82|\x80],[\x82}\x80] OR [ENTER])");
    EXPECT_STREQ(Disp_Init_Msg_Cur_Four, "SELECT ITEM ([\x82|\x80],[\x82}\x80],[\x82{\x80],[\x82z\x80] OR [ENTER])");
    EXPECT_STREQ(Disp_Init_Msg_Gpi, "SELECT GPI PORT ([\x82|\x80],[\x82}\x80])");
    EXPECT_STREQ(Disp_Setup_Msg_VTR_Const,
                 "SELECT PORT ([\x82{\x80],[\x82z\x80]) AND SELECT ITEM ([\x82|\x80],[\x82}\x80] OR [ENTER])");
    // The reel prompt replaces first message 34 and keeps its shape: the two
    // blank brackets of the table text hold the up and down arrows.
    std::string table = Disp_Common_Str_Dlg_Msg[DISP_DLG_MSG_SET_REEL];
    std::string reel = Disp_Dm_Msg_Reel;
    // The first 16 characters are "SELECT SOURCE ([" and the last 12 are " OR [ENTER])". Only the
    // middle differs: each blank of one byte becomes an arrow of three, so the prompt is 38 bytes
    // long where the table text has 34. This is why the tail is measured from the end of each
    // string and not from a fixed column.
    EXPECT_EQ(table.substr(0, 16), reel.substr(0, 16));
    EXPECT_EQ(table.substr(table.size() - 12), reel.substr(reel.size() - 12));
}

// ------------------------------------------------------------------ edge cases

TEST(DlgTables, TextsKeepTheirBlanks) {
    // First message 9 ends in a blank.
    EXPECT_EQ(strlen(Disp_Common_Str_Dlg_Msg[9]), 21u);
    EXPECT_EQ(Disp_Common_Str_Dlg_Msg[9][20], ' ');

    // First message 122 begins with 27 blanks, then the quoted notice.
    const char *scan = Disp_Common_Str_Dlg_Msg[122];
    // 27 blanks plus the 28 characters of the quoted notice give 55, which is also the value
    // listed for entry 122 among the first message lengths.
    EXPECT_EQ(strspn(scan, " "), 27u);
    EXPECT_STREQ(scan + 27, "\"SCANNING USB STRAGE DEVICE\"");

    // Texts 34, 42 and 59 hold one blank inside each pair of brackets.
    const struct {
        UINT index;
        int pairs;
    } brackets[] = {{34, 2}, {42, 2}, {59, 4}};
    for (auto b : brackets) {
        const char *t = Disp_Common_Str_Dlg_Msg[b.index];
        int found = 0;
        // Searching again from p + 1 finds the next pair without returning the same one. Matches
        // cannot overlap, since "[ ]" does not begin with its own ending.
        for (const char *p = strstr(t, "[ ]"); p; p = strstr(p + 1, "[ ]")) found++;
        EXPECT_EQ(found, b.pairs) << b.index;
    }

    // Title 64 is the no-title marker but still reads "RECORDE".
    EXPECT_STREQ(Disp_Common_Str_Dlg_Title[DISP_DLG_TITLE_INIT_REC], "RECORDE");
    // Title 0 and first message 0 are one blank; second message 0 and
    // error 0 are empty.
    EXPECT_STREQ(Disp_Common_Str_Dlg_Title[0], " ");
    EXPECT_STREQ(Disp_Common_Str_Dlg_Msg[0], " ");
    EXPECT_STREQ(Disp_Common_Str_Dlg_Second_Msg[0], "");
    EXPECT_STREQ(Disp_Common_Str_Error_Msg[0], "");
}

// The dialog area writes four-character edit numbers over these columns.
TEST(DlgTables, EditNumberFieldsLieOnBlanks) {
    // Columns count from 0. In entry 71, "DELETE START" fills 0 to 11, blank 12 separates, the
    // start number goes to 13-16, "END" stands at 19-21 and the end number goes to 23-26, for a
    // length of 27. Entry 72 repeats the pattern for the ripple range at 43 and 53.
    const struct {
        UINT msg;
        size_t len;
        // A negative column ends the list. It is needed because unused places are filled with 0,
        // which would be read as a field at column 0 and make the separator check look before the
        // start of the text. Entry 86 uses all five places and needs no end mark.
        int cols[5];
    } rows[] = {
        {71, 27, {13, 23, -1}},
        {72, 57, {13, 23, 43, 53, -1}},
        {73, 40, {13, 23, -1}},
        {74, 39, {13, 23, -1}},
        {77, 27, {13, 23, -1}},
        {82, 28, {13, 23, -1}},
        {83, 28, {13, 23, -1}},
        {85, 32, {6, 16, 28, -1}},
        {86, 62, {6, 16, 28, 48, 58}},
        {87, 45, {6, 16, 28, -1}},
        {88, 44, {6, 16, 28, -1}},
        {89, 10, {6, -1}},
        {90, 40, {6, 26, 36, -1}},
        {91, 23, {6, -1}},
        {92, 22, {6, -1}},
        {93, 20, {6, 16, -1}},
        {94, 60, {46, 56, -1}},
        {95, 35, {21, 31, -1}},
        {96, 33, {19, 29, -1}},
        {102, 21, {6, 16, -1}},
        {103, 16, {12, -1}},
        {139, 26, {11, 21, -1}},
        {142, 26, {12, 22, -1}},
    };
    for (const auto &r : rows) {
        std::string t = Disp_Common_Str_Dlg_Msg[r.msg];
        // The full length is checked along with the fields, so blanks lost behind the last field
        // are noticed too.
        EXPECT_EQ(t.size(), r.len) << r.msg;
        for (int c : r.cols) {
            if (c < 0)
                break;
            // An ASSERT and not an EXPECT: it leaves the test when the field does not fit, before
            // substr is called with a start beyond the end, which would throw. A field that ends
            // exactly at the end of the text is allowed, as in entry 71, where 23 + 4 = 27.
            ASSERT_LE(size_t(c) + 4, t.size()) << r.msg << "@" << c;
            EXPECT_EQ(t.substr(c, 4), "    ") << r.msg << "@" << c;
            // Keeps a number from running into its label: with column 6 after "START", the blank
            // at 5 has to remain.
            EXPECT_EQ(t[c - 1], ' ') << r.msg << "@" << c; // a label ends before the field
        }
    }
    // 94 also carries the old reel (6 columns at 2) and the old and new
    // times (11 columns at 10 and at 26), with the arrow between them.
    std::string rt = Disp_Common_Str_Dlg_Msg[94];
    EXPECT_EQ(rt.substr(2, 6), std::string(6, ' '));
    EXPECT_EQ(rt.substr(10, 11), std::string(11, ' '));
    EXPECT_EQ(rt.substr(22, 3), "\x82z\x80");
    EXPECT_EQ(rt.substr(26, 11), std::string(11, ' '));

    // Audio channel number at column 15 of 30 and 31.
    for (UINT m : {30u, 31u}) EXPECT_EQ(std::string(Disp_Common_Str_Dlg_Msg[m]).substr(15, 2), "  ") << m;

    // Recall templates of the second line: source name at 4 and timecode at
    // 12 of 14, reel from 5 of 15, keyword from 8 of 16.
    std::string tc = Disp_Common_Str_Dlg_Second_Msg[14];
    EXPECT_EQ(tc.size(), 23u);
    EXPECT_EQ(tc.substr(4, 5), std::string(5, ' '));
    EXPECT_EQ(tc.substr(12), std::string(11, ' '));
    // Taking substr without a length compares everything up to the end, so this also fixes the
    // length: 5 + 6 = 11 for the reel template and 8 + 8 = 16 for the keyword template on the next
    // line.
    EXPECT_EQ(std::string(Disp_Common_Str_Dlg_Second_Msg[15]).substr(5), std::string(6, ' '));
    EXPECT_EQ(std::string(Disp_Common_Str_Dlg_Second_Msg[16]).substr(8), std::string(8, ' '));
}

// The list works in both directions. A listed error must end in a comma and a blank, and an error
// that ends that way must be listed, so a new prefix text has to be added to the set as well.
TEST(DlgTables, ErrorsThatExpectATextToFollow) {
    const std::set<UINT> trailing = {7, 8, 9, 11, 12, 13, 14, 15, 16, 21, 22, 31, 32, 33, 36, 61, 62, 63, 64, 66, 68};
    for (UINT i = 0; i < DISP_ERROR_MSG_MAX; i++) {
        std::string t = Disp_Common_Str_Error_Msg[i];
        // The size test comes first because error 0 is empty: size() - 2 would wrap around to a
        // huge position, and compare throws when it starts behind the end.
        bool ends = t.size() >= 2 && t.compare(t.size() - 2, 2, ", ") == 0;
        EXPECT_EQ(ends, trailing.count(i) == 1) << i << " " << t;
    }
}

// Every text is made of printable characters and well-formed font switches:
// 0x82, one arrow glyph, 0x80. No text is wider than a screen line.
TEST(DlgTables, EveryTextIsWellFormed) {
    // Table and count travel together, since the tables have different sizes and a pointer alone
    // cannot tell where its table ends.
    const struct {
        const char *const *table;
        UINT count;
    } tables[] = {
        {Disp_Common_Str_Dlg_Title, DISP_DLG_TITLE_MAX},
        {Disp_Common_Str_Dlg_Msg, DISP_DLG_MSG_MAX},
        {Disp_Common_Str_Dlg_Second_Msg, DISP_DLG_SECOND_MSG_MAX},
        {Disp_Common_Str_Error_Msg, DISP_ERROR_MSG_MAX},
    };
    // Counts the arrows over all four tables, so the sum at the end notices one that was added or
    // dropped even when it is well formed.
    int switches = 0;
    for (const auto &t : tables) {
        for (UINT i = 0; i < t.count; i++) {
            const char *s = t.table[i];
            // Stops at a missing entry, because strlen on a null pointer on the next line would
            // crash the whole run instead of reporting the index.
            ASSERT_NE(s, nullptr) << i;
            size_t n = strlen(s);
            // The limit applies to bytes, so an arrow counts as three here although it shows as
            // one glyph. The longest entry in the length lists below has 66.
            EXPECT_LE(n, 101u) << i;
            for (size_t k = 0; k < n; k++) {
                unsigned char c = static_cast<unsigned char>(s[k]);
                if (c == 0x82) {
                    // Both bytes after the switch must exist before they are read. This also keeps
                    // the terminating zero away from strchr, which would accept it as a match
                    // because it searches the end of its string too.
                    ASSERT_LT(k + 2, n) << show(s);
                    EXPECT_NE(strchr("z{|}", s[k + 1]), nullptr) << show(s);
                    EXPECT_EQ(static_cast<unsigned char>(s[k + 2]), 0x80) << show(s);
                    // Skips the glyph and the closing byte; the loop's own step then moves on to
                    // the next character. With the arrow of entry 94 at 22, k goes to 24 and then
                    // to 25. A 0x80 without an opening switch is not skipped and fails the check
                    // for printable characters.
                    k += 2;
                    switches++;
                    continue;
                }
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << i << " " << show(s);
            }
        }
    }
    // 94 (one), 187 (four) and second message 56 (two).
    EXPECT_EQ(switches, 7);
}

// ------------------------------------------------------------------ whole tables

// The title number of every dialog mode and the message pair of every dialog
// step, as numbers (the tables themselves are written with enumerators), and
// the length of every text, which pins each run of blanks.
const UINT kModeTitle[DLG_MODE_MAX] = {
    0, 3, 2, 1, 4, 149, 8, 9, 10, 11,  // 0
    12, 13, 14, 15, 16, 149, 149, 17, 19, 22,  // 10
    25, 28, 18, 18, 18, 29, 32, 35, 36, 37,  // 20
    38, 39, 49, 50, 65, 51, 78, 86, 87, 88,  // 30
    89, 90, 91, 92, 93, 94, 95, 96, 97, 98,  // 40
    99, 100, 101, 102, 103, 104, 105, 106, 107, 108,  // 50
    109, 110, 148, 111, 112, 113, 114, 115, 116, 117,  // 60
    118, 119, 120, 121, 122, 123, 124, 125, 148, 148,  // 70
    126, 127, 128, 129, 130, 131, 132, 0, 149, 133,  // 80
    134, 63, 135, 136, 137, 138, 139, 140, 141, 148,  // 90
    142, 145, 146,  // 100
};

// Each pair is first message, then second message, eight steps to a row, and the number behind a
// row is its first step: the row marked 144 starts with {216, 8}, so {94, 35} is step 145. The
// pair {211, 64} leaves both lines as they are, while 0 selects the empty entry. The array takes
// its size from DLG_STEP_MAX, so a step added without a pair here is filled with {0, 0} instead of
// stopping the build.
const UINT kStepMsg[DLG_STEP_MAX][2] = {
    {0, 0}, {6, 0}, {8, 0}, {17, 0}, {18, 0}, {6, 0}, {8, 0}, {17, 0},  // 0
    {7, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0},  // 8
    {16, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {33, 0}, {5, 2}, {5, 1},  // 16
    {5, 1}, {5, 1}, {69, 1}, {70, 1}, {5, 1}, {5, 1}, {62, 0}, {5, 57},  // 24
    {5, 58}, {197, 0}, {198, 0}, {5, 1}, {5, 60}, {5, 61}, {5, 62}, {5, 63},  // 32
    {34, 5}, {33, 0}, {194, 0}, {195, 0}, {196, 0}, {194, 0}, {22, 0}, {23, 0},  // 40
    {24, 0}, {25, 0}, {26, 0}, {27, 0}, {28, 0}, {29, 0}, {30, 0}, {31, 0},  // 48
    {54, 0}, {52, 0}, {65, 0}, {33, 0}, {33, 0}, {55, 0}, {56, 0}, {33, 0},  // 56
    {57, 0}, {58, 0}, {60, 0}, {61, 0}, {63, 0}, {64, 0}, {65, 14}, {66, 14},  // 64
    {67, 15}, {66, 15}, {68, 16}, {66, 16}, {71, 9}, {71, 10}, {71, 11}, {72, 12},  // 72
    {72, 13}, {72, 8}, {73, 8}, {74, 8}, {78, 0}, {77, 12}, {77, 13}, {77, 8},  // 80
    {76, 8}, {79, 18}, {80, 17}, {81, 0}, {82, 19}, {82, 20}, {82, 64}, {83, 64},  // 88
    {83, 21}, {83, 23}, {83, 22}, {83, 0}, {83, 64}, {83, 0}, {33, 0}, {33, 0},  // 96
    {89, 26}, {89, 11}, {90, 12}, {90, 13}, {90, 8}, {91, 8}, {92, 8}, {85, 24},  // 104
    {85, 25}, {85, 27}, {85, 11}, {86, 12}, {86, 13}, {86, 8}, {87, 8}, {88, 8},  // 112
    {85, 24}, {85, 25}, {85, 27}, {85, 11}, {86, 12}, {86, 13}, {86, 8}, {87, 8},  // 120
    {88, 8}, {93, 24}, {93, 28}, {93, 8}, {33, 0}, {213, 29}, {215, 30}, {214, 31},  // 128
    {215, 32}, {215, 24}, {215, 25}, {215, 8}, {216, 33}, {216, 34}, {216, 24}, {216, 25},  // 136
    {216, 8}, {94, 35}, {94, 36}, {94, 24}, {94, 25}, {94, 8}, {217, 6}, {218, 4},  // 144
    {218, 37}, {218, 38}, {218, 24}, {218, 25}, {218, 8}, {95, 24}, {95, 25}, {95, 8},  // 152
    {96, 24}, {96, 25}, {96, 8}, {219, 6}, {220, 4}, {220, 24}, {220, 25}, {220, 8},  // 160
    {220, 0}, {221, 6}, {222, 4}, {222, 24}, {222, 25}, {222, 8}, {224, 3}, {223, 6},  // 168
    {224, 4}, {224, 68}, {224, 69}, {224, 24}, {224, 25}, {224, 8}, {224, 0}, {102, 8},  // 176
    {102, 24}, {102, 25}, {226, 0}, {33, 0}, {98, 8}, {99, 8}, {100, 8}, {101, 8},  // 184
    {98, 0}, {99, 0}, {100, 0}, {101, 0}, {90, 8}, {90, 0}, {90, 39}, {90, 40},  // 192
    {90, 41}, {102, 24}, {102, 25}, {102, 1}, {33, 0}, {33, 0}, {182, 0}, {182, 0},  // 200
    {33, 70}, {188, 70}, {189, 70}, {225, 0}, {211, 64}, {211, 64}, {190, 0}, {190, 45},  // 208
    {33, 8}, {182, 0}, {182, 0}, {104, 0}, {105, 0}, {106, 0}, {211, 64}, {211, 64},  // 216
    {211, 64}, {107, 0}, {108, 67}, {109, 67}, {110, 67}, {111, 67}, {112, 67}, {113, 67},  // 224
    {114, 67}, {211, 64}, {211, 64}, {211, 64}, {117, 0}, {118, 0}, {211, 64}, {211, 64},  // 232
    {211, 64}, {211, 64}, {121, 67}, {33, 0}, {122, 0}, {211, 64}, {211, 64}, {211, 64},  // 240
    {211, 64}, {211, 64}, {211, 64}, {211, 64}, {123, 0}, {124, 0}, {125, 0}, {127, 0},  // 248
    {128, 0}, {129, 0}, {130, 0}, {131, 0}, {133, 0}, {132, 0}, {134, 0}, {135, 0},  // 256
    {136, 0}, {211, 64}, {128, 0}, {137, 0}, {137, 43}, {138, 0}, {139, 46}, {139, 47},  // 264
    {139, 8}, {140, 0}, {140, 0}, {126, 0}, {211, 0}, {211, 0}, {141, 0}, {142, 48},  // 272
    {142, 49}, {142, 8}, {143, 0}, {211, 64}, {211, 64}, {145, 0}, {145, 45}, {182, 0},  // 280
    {149, 0}, {149, 45}, {151, 0}, {150, 0}, {150, 45}, {152, 0}, {152, 0}, {144, 0},  // 288
    {144, 44}, {146, 0}, {146, 44}, {147, 0}, {148, 0}, {148, 0}, {182, 0}, {182, 0},  // 296
    {182, 0}, {33, 0}, {160, 0}, {153, 0}, {154, 0}, {155, 0}, {163, 0}, {164, 0},  // 304
    {165, 0}, {166, 0}, {183, 0}, {183, 0}, {183, 0}, {183, 0}, {183, 0}, {33, 0},  // 312
    {156, 0}, {157, 0}, {160, 0}, {163, 0}, {164, 0}, {165, 0}, {166, 0}, {158, 0},  // 320
    {159, 0}, {160, 0}, {161, 0}, {162, 0}, {163, 0}, {164, 0}, {165, 0}, {166, 0},  // 328
    {167, 56}, {168, 0}, {169, 0}, {170, 0}, {211, 64}, {172, 51}, {171, 50}, {173, 50},  // 336
    {174, 50}, {175, 51}, {177, 53}, {176, 52}, {184, 0}, {184, 54}, {185, 0}, {186, 0},  // 344
    {187, 55}, {1, 0}, {192, 0}, {193, 0}, {228, 0}, {229, 0}, {228, 0}, {229, 0},  // 352
    {199, 71}, {199, 59}, {199, 71}, {33, 71}, {199, 71}, {199, 59}, {199, 71}, {33, 71},  // 360
    {200, 71}, {54, 0}, {201, 0}, {65, 0}, {33, 0}, {33, 0}, {202, 0}, {203, 0},  // 368
    {0, 0}, {204, 0}, {33, 0}, {205, 0}, {211, 64}, {211, 64}, {211, 64}, {206, 0},  // 376
    {0, 0}, {207, 0}, {211, 64}, {208, 0}, {211, 64}, {206, 0},  // 384
};

// Lengths in bytes without the terminator, twenty entries to a row, with the first index behind
// each row. Entry 51 is 5 for "INIT:" and entry 64 is 7 for "RECORDE". An inserted title shifts
// all later values, so the new length must go in at the same position.
const uint8_t kTitleLen[] = {
    1, 13, 9, 9, 4, 4, 4, 10, 5, 7, 4, 7, 8, 13, 4, 9, 10, 16, 7, 8,  // 0
    16, 14, 15, 23, 21, 17, 25, 23, 17, 7, 15, 13, 10, 18, 16, 8, 10, 14, 13, 4,  // 20
    16, 16, 17, 21, 14, 17, 15, 25, 16, 5, 10, 5, 14, 17, 11, 15, 15, 15, 11, 17,  // 40
    15, 17, 20, 18, 7, 6, 17, 25, 22, 22, 20, 20, 20, 18, 16, 5, 7, 7, 4, 4,  // 60
    4, 16, 11, 4, 16, 19, 10, 5, 6, 13, 7, 14, 12, 18, 9, 13, 16, 25, 23, 23,  // 80
    27, 25, 27, 23, 31, 27, 30, 31, 30, 13, 9, 8, 15, 15, 4, 9, 9, 16, 16, 15,  // 100
    15, 10, 9, 9, 11, 11, 15, 12, 10, 11, 11, 15, 13, 11, 11, 8, 24, 23, 10, 17,  // 120
    10, 17, 10, 22, 17, 9, 8, 9,  // 140
};

// Blanks and arrow bytes are counted, so entry 94 has 60 although its arrow shows as one glyph,
// and the 21 of entry 9 includes its final blank. One byte per value is enough, as the longest
// text here has 66.
const uint8_t kFirstMsgLen[] = {
    1, 17, 37, 37, 13, 13, 18, 20, 16, 21, 22, 18, 18, 21, 41, 15, 10, 21, 41, 19,  // 0
    40, 47, 39, 53, 24, 22, 24, 22, 24, 22, 30, 28, 37, 15, 34, 39, 16, 23, 27, 30,  // 20
    31, 29, 32, 35, 45, 53, 50, 50, 48, 48, 48, 40, 16, 10, 29, 45, 49, 18, 19, 33,  // 40
    60, 48, 30, 30, 13, 28, 48, 15, 13, 36, 35, 27, 57, 40, 39, 9, 10, 27, 48, 37,  // 60
    47, 46, 28, 28, 15, 32, 62, 45, 44, 10, 40, 23, 22, 20, 60, 35, 33, 15, 6, 6,  // 80
    6, 6, 21, 16, 32, 30, 26, 42, 37, 40, 36, 42, 37, 40, 36, 32, 27, 30, 26, 58,  // 100
    58, 13, 55, 35, 47, 53, 59, 51, 13, 11, 22, 21, 43, 43, 38, 39, 13, 34, 13, 26,  // 120
    12, 36, 26, 13, 62, 43, 37, 19, 19, 58, 33, 15, 15, 13, 48, 33, 40, 15, 31, 43,  // 140
    34, 35, 42, 38, 42, 38, 26, 44, 50, 51, 50, 46, 46, 8, 30, 24, 46, 46, 33, 31,  // 160
    50, 24, 11, 17, 66, 11, 34, 66, 36, 34, 26, 44, 15, 26, 53, 54, 53, 49, 50, 23,  // 180
    33, 46, 46, 44, 20, 34, 34, 33, 34, 13, 11,  // 200
};

// Entry 0 is 0 because that text is empty. Entry 56 is 28: its two arrows take six bytes and the
// other characters 22.
const uint8_t kSecondMsgLen[] = {
    0, 15, 33, 32, 15, 34, 43, 34, 24, 43, 41, 48, 43, 41, 23, 11, 16, 24, 43, 43,  // 0
    41, 29, 62, 39, 36, 34, 36, 17, 34, 47, 19, 47, 19, 20, 20, 35, 16, 35, 16, 43,  // 20
    43, 41, 37, 32, 35, 31, 41, 39, 42, 40, 6, 6, 6, 6, 11, 50, 28, 50, 42, 11,  // 40
    31, 31, 32, 32,  // 60
};

// Prefix texts are counted with their final comma and blank, so "DEVICE ERROR, " has 14. Entry 82,
// the last one, is 15 for "CONFLICT SOURCE".
const uint8_t kErrorLen[] = {
    0, 25, 25, 26, 28, 18, 16, 14, 13, 17, 12, 13, 37, 21, 23, 25, 18, 12, 13, 16,  // 0
    17, 17, 18, 19, 13, 18, 20, 18, 16, 20, 18, 18, 19, 18, 14, 30, 16, 16, 25, 15,  // 20
    14, 20, 17, 35, 19, 19, 26, 29, 13, 14, 20, 17, 21, 16, 19, 22, 24, 16, 17, 29,  // 40
    19, 21, 30, 20, 18, 16, 17, 18, 17, 12, 17, 19, 26, 18, 15, 26, 25, 27, 23, 11,  // 60
    23, 9, 15,  // 80
};

// The length lists take their size from their initialisers, and EveryTextLength reads them up to
// the table's MAX. A list that is too short would be read past its end, so a wrong number of
// values stops the build here.
static_assert(std::size(kTitleLen) == DISP_DLG_TITLE_MAX);
static_assert(std::size(kFirstMsgLen) == DISP_DLG_MSG_MAX);
static_assert(std::size(kSecondMsgLen) == DISP_DLG_SECOND_MSG_MAX);
static_assert(std::size(kErrorLen) == DISP_ERROR_MSG_MAX);

// Numbers are compared on purpose: the table is written with enumerators, so a shifted enumerator
// changes the table and any expectation written with the same name together, and only a literal
// number notices it. The raw table and the lookup are both checked.
TEST(DlgModeTable, EveryModeByNumber) {
    for (int m = 0; m < DLG_MODE_MAX; m++) {
        EXPECT_EQ(Disp_Dlg_Title_Tbl[m], kModeTitle[m]) << m;
        EXPECT_EQ(disp_get_title_indx(m), kModeTitle[m]) << m;
    }
}

// Runs every step through the two lookups. The raw entries are compared with enumerators in
// MessagesPerStep, so the two tests together tie names, numbers and lookups to each other.
TEST(DlgStepTable, EveryStepByNumber) {
    for (int s = 0; s < DLG_STEP_MAX; s++) {
        EXPECT_EQ(disp_get_msg_indx(s), kStepMsg[s][0]) << s;
        EXPECT_EQ(disp_get_snd_msg_indx(s), kStepMsg[s][1]) << s;
    }
}

// Covers the entries that the sample rows leave out as well. A blank added or lost inside any text
// changes its length and is reported with the table's name and the index.
TEST(DlgTables, EveryTextLength) {
    const struct {
        const char *const *table;
        const uint8_t *len;
        UINT count;
        const char *name;
    } tables[] = {
        {Disp_Common_Str_Dlg_Title, kTitleLen, DISP_DLG_TITLE_MAX, "title"},
        {Disp_Common_Str_Dlg_Msg, kFirstMsgLen, DISP_DLG_MSG_MAX, "first"},
        {Disp_Common_Str_Dlg_Second_Msg, kSecondMsgLen, DISP_DLG_SECOND_MSG_MAX, "second"},
        {Disp_Common_Str_Error_Msg, kErrorLen, DISP_ERROR_MSG_MAX, "error"},
    };
    for (const auto &t : tables)
        for (UINT i = 0; i < t.count; i++) EXPECT_EQ(strlen(t.table[i]), t.len[i]) << t.name << " " << i;
}

// ------------------------------------------------------------------ lookups

TEST(DlgTables, TextLookupsOutsideTheTablesAreEmpty) {
    // The lookups take an unsigned index, so a negative number passed by mistake arrives as a huge
    // one; 0xFFFFFFFF is what -1 becomes. The values cover that case, the largest signed number
    // and a moderate overrun.
    const UINT far[] = {0x7FFFFFFFu, 0xFFFFFFFFu, 1000u};
    EXPECT_STREQ(disp_common_get_str_dlg_title(DISP_DLG_TITLE_MAX), "");
    // 149 is the number the mode table gives for mix, among others. The lookup has no text for it
    // and returns an empty string, never a null pointer, so a caller may pass the result straight
    // to string functions.
    EXPECT_STREQ(disp_common_get_str_dlg_title(DISP_DLG_TITLE_EFFTYPE), "");
    EXPECT_STREQ(disp_common_get_str_dlg_title(DISP_DLG_TITLE_SYS_FILE), "");
    EXPECT_STREQ(disp_common_get_str_dlg_msg(DISP_DLG_MSG_MAX), "");
    EXPECT_STREQ(disp_common_get_str_dlg_msg(DISP_DLG_MSG_NOTE_PAGE), "");
    // Same for the composed first messages: an index such as 231 is valid in the dialog record but
    // yields nothing here, and the code that builds the line has to supply the text.
    EXPECT_STREQ(disp_common_get_str_dlg_msg(DISP_DLG_MSG_STUP), "");
    EXPECT_STREQ(disp_common_get_str_dlg_second_msg(DISP_DLG_SECOND_MSG_MAX), "");
    EXPECT_STREQ(disp_common_get_str_dlg_second_msg(DISP_DLG_SECOND_MSG_FLIST_MAIN), "");
    EXPECT_STREQ(disp_common_get_str_error_msg(DISP_ERROR_MSG_MAX), "");
    for (UINT i : far) {
        EXPECT_STREQ(disp_common_get_str_dlg_title(i), "");
        EXPECT_STREQ(disp_common_get_str_dlg_msg(i), "");
        EXPECT_STREQ(disp_common_get_str_dlg_second_msg(i), "");
        EXPECT_STREQ(disp_common_get_str_error_msg(i), "");
    }
    // The last entry of each table is still reached.
    EXPECT_EQ(disp_common_get_str_dlg_title(147), Disp_Common_Str_Dlg_Title[147]);
    EXPECT_EQ(disp_common_get_str_dlg_msg(210), Disp_Common_Str_Dlg_Msg[210]);
    EXPECT_EQ(disp_common_get_str_dlg_second_msg(63), Disp_Common_Str_Dlg_Second_Msg[63]);
    EXPECT_EQ(disp_common_get_str_error_msg(82), Disp_Common_Str_Error_Msg[82]);
}

// The readable counterpart of EveryModeByNumber, for a selection of modes. Here a failure shows
// that a mode is paired with the wrong title name, while the numeric test shows that a name has
// changed its value.
TEST(DlgModeTable, TitlePerMode) {
    const struct {
        int mode;
        UINT title;
    } rows[] = {
        {DLG_MODE_INIT, DISP_DLG_TITLE_NO},
        {DLG_MODE_1STEDIT, DISP_DLG_TITLE_1ST_ED},
        {DLG_MODE_ASSEMBLE, DISP_DLG_TITLE_ASSEMBLE},
        {DLG_MODE_INSERT, DISP_DLG_TITLE_AUDIO_INS},
        {DLG_MODE_CUT, DISP_DLG_TITLE_CUT},
        {DLG_MODE_MIX, DISP_DLG_TITLE_EFFTYPE},
        {DLG_MODE_WIPE, DISP_DLG_TITLE_WIPE},
        {DLG_MODE_SETDMC, DISP_DLG_TITLE_SET_DMC},
        {DLG_MODE_TSET, DISP_DLG_TITLE_TSET},
        {DLG_MODE_MS_PVW, DISP_DLG_TITLE_PVW},
        {DLG_MODE_SW_PVW, DISP_DLG_TITLE_SWPVW},
        {DLG_MODE_REC, DISP_DLG_TITLE_REC},
        {DLG_MODE_REC_SELECT, DISP_DLG_TITLE_REC},
        {DLG_MODE_BKGD_REC, DISP_DLG_TITLE_REC},
        {DLG_MODE_RVW, DISP_DLG_TITLE_RVW},
        {DLG_MODE_FLY_REC, DISP_DLG_TITLE_FLY_REC},
        {DLG_MODE_REEL, DISP_DLG_TITLE_REEL_NAME},
        {DLG_MODE_REEL_CCR, DISP_DLG_TITLE_REEL_CCR},
        {DLG_MODE_SETUP, DISP_DLG_TITLE_SETUP},
        {DLG_MODE_INITIAL, DISP_DLG_TITLE_INIT},
        {DLG_MODE_GPI, DISP_DLG_TITLE_GPI},
        {DLG_MODE_DRCT_SET_REEL, DISP_DLG_TITLE_DRCT_SET_REEL},
        {DLG_MODE_LM_MAIN, DISP_DLG_TITLE_LM_MAIN},
        {DLG_MODE_LM_CLNUP, DISP_DLG_TITLE_LM_CLEAN_UP},
        {DLG_MODE_LM_QTRACE, DISP_DLG_TITLE_LM_QTRACE},
        {DLG_MODE_GAP, DISP_DLG_TITLE_GAP},
        {DLG_MODE_FILE_OP, DISP_DLG_TITLE_MAX},
        {DLG_MODE_PROJ, DISP_DLG_TITLE_PROJ},
        {DLG_MODE_EDL_EXPORT, DISP_DLG_TITLE_EDL_EXPORT},
        {DLG_MODE_SCAN_PROJ, DISP_DLG_TITLE_MAX},
        {DLG_MODE_SCAN_EDL, DISP_DLG_TITLE_MAX},
        {DLG_MODE_SW_EVENT, DISP_DLG_TITLE_SW_EVENT},
        {DLG_MODE_DMC_EVENT, DISP_DLG_TITLE_DMC_EVENT},
        {DLG_MODE_PLAY_TRACK, DISP_DLG_TITLE_PLAY_TRACK},
        {DLG_MODE_TC_CAL, DISP_DLG_TITLE_NO},
        {DLG_MODE_TMP_R, DISP_DLG_TITLE_EFFTYPE},
        {DLG_MODE_FRAME_BUMP, DISP_DLG_TITLE_FRAME_BUMP},
        {DLG_MODE_ASSIGN_KEY, DISP_DLG_TITLE_INIT_ASGN_KEY},
        {DLG_MODE_RCLSEG_MULTI, DISP_DLG_TITLE_RCLSEG_MULTI},
        {DLG_MODE_FM_FLIST_SORT, DISP_DLG_TITLE_FM_FLIST_SORT},
        {DLG_MODE_NO_CTRL_DLG, DISP_DLG_TITLE_MAX},
        {DLG_MODE_KEYEVT, DISP_DLG_TITLE_KEYEVT},
        {DLG_MODE_CLIP_REC, DISP_DLG_TITLE_CLIP_REC},
        {DLG_MODE_DDR_REC, DISP_DLG_TITLE_DDR_REC},
    };
    // The table is read directly as well as through the lookup, so a failure tells whether the
    // entry or the function is wrong: both lines fail for a bad entry, only the second for a bad
    // lookup.
    for (auto r : rows) {
        EXPECT_EQ(Disp_Dlg_Title_Tbl[r.mode], r.title) << r.mode;
        EXPECT_EQ(disp_get_title_indx(r.mode), r.title) << r.mode;
    }
}

TEST(DlgModeTable, OnlyTheListedModesLeaveOrConvertTheTitle) {
    // The first set holds the modes whose entry is 148, which leaves the shown title alone; the
    // second holds those with 149, which has no text in the table. Each set has four modes.
    const std::set<int> unchanged = {DLG_MODE_FILE_OP, DLG_MODE_SCAN_PROJ, DLG_MODE_SCAN_EDL, DLG_MODE_NO_CTRL_DLG};
    const std::set<int> efftype = {DLG_MODE_MIX, DLG_MODE_BKGD_C_SRC, DLG_MODE_AUDIO_SRC, DLG_MODE_TMP_R};
    for (int m = 0; m < DLG_MODE_MAX; m++) {
        UINT t = Disp_Dlg_Title_Tbl[m];
        if (unchanged.count(m)) {
            EXPECT_EQ(t, DISP_DLG_TITLE_MAX) << m;
        } else if (efftype.count(m)) {
            EXPECT_EQ(t, DISP_DLG_TITLE_EFFTYPE) << m;
        } else {
            // Any other mode must have a number below 148, so the title lookup always has an entry
            // for it. A new mode that is to leave the title or use 149 has to be added to one of
            // the sets.
            EXPECT_LT(t, DISP_DLG_TITLE_MAX) << m;
        }
    }
}

TEST(DlgModeTable, ModesOutsideTheTableLeaveTheTitle) {
    // An unknown mode answers 148, so the title on screen stays, whereas an unknown step answers 0
    // for its messages. The parameter is signed, and therefore negative values are tried as well
    // as those past the end. The cast on the first value is needed because all members of the
    // braced list must have the same type.
    for (int m : {int(DLG_MODE_MAX), DLG_MODE_MAX + 1, 1000, INT_MAX, -1, INT_MIN})
        EXPECT_EQ(disp_get_title_indx(m), DISP_DLG_TITLE_MAX) << m;
}

// Pairs steps with messages by name. Besides ordinary pairs the rows include the special forms: a
// composed first message such as the one for clean up, both lines left alone, only the second left
// alone for the auto record edit count, and only the first left alone while system files load or
// save.
TEST(DlgStepTable, MessagesPerStep) {
    const struct {
        int step;
        UINT fst;
        UINT snd;
    } rows[] = {
        {DLG_STEP_INIT, DISP_DLG_MSG_NO, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_WIPE_FROM_SRC, DISP_DLG_MSG_FROM_SRC, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_MAN_BKGD_B, DISP_DLG_MSG_BKGD_B, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_KEY_SEL_KEYNO, DISP_DLG_MSG_KEY_SEL_KEYNO, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_AUXSETUP_SYNC_TIME, DISP_DLG_MSG_CUT, DISP_DLG_SECOND_MSG_FUNC_AND_TC},
        {DLG_STEP_AUXSETUP_SRC_DISP_POPUP_LINE, DISP_DLG_MSG_AUXSETUP_POPUP_LINE, DISP_DLG_SECOND_MSG_FUNC},
        {DLG_STEP_AUXSETUP_TMPXPT_SET_MIXER, DISP_DLG_MSG_CUT, DISP_DLG_SECOND_MSG_SET_MIXER_TMPXPT},
        {DLG_STEP_AUXSETUP_DMCRANGE_SCAN, DISP_DLG_MSG_CUT, DISP_DLG_SECOND_MSG_DMC_RANGE_SCAN},
        {DLG_STEP_REEL_NAME, DISP_DLG_MSG_SET_REEL, DISP_DLG_SECOND_MSG_SET_REEL},
        {DLG_STEP_SPLIT_MAD, DISP_DLG_MSG_MAD, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_GPI_ATTR_INTVL, DISP_DLG_MSG_GPI_ATTR_INTVL, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_RCL_TC, DISP_DLG_MSG_RCL_TIMECODE, DISP_DLG_SECOND_MSG_RCL_TIMECODE},
        {DLG_STEP_RCL_NOTE_REP, DISP_DLG_MSG_RCL_TIMECODE_REP, DISP_DLG_SECOND_MSG_RCL_KEYWORD},
        {DLG_STEP_EDIT_DEL_RPL_EXEC, DISP_DLG_MSG_DEL_RPL_ON, DISP_DLG_SECOND_MSG_STORE_TO_EXE},
        {DLG_STEP_EDIT_CRCT_RPL_SELECT, DISP_DLG_MSG_SEL_RPL, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_REC_SELECT_OFF, DISP_DLG_MSG_REC_CORRECT, DISP_DLG_SECOND_MSG_ENTER},
        {DLG_STEP_AUTO_REC_CNT_EDIT, DISP_DLG_MSG_AUTO_REC, DISP_DLG_SECOND_MSG_MAX},
        {DLG_STEP_AUTO_REC_UNMNT, DISP_DLG_MSG_AUTO_REC_PROG, DISP_DLG_SECOND_MSG_AUTO_REC_UNMNT},
        {DLG_STEP_LM_INSERT_AFTER, DISP_DLG_MSG_LM_AFTER, DISP_DLG_SECOND_MSG_LM_AFTER_PRESET},
        {DLG_STEP_LM_COPY_NO_RPL_EXEC, DISP_DLG_MSG_LM_START_END_AFTER_NO_RPL, DISP_DLG_SECOND_MSG_STORE_TO_EXE},
        {DLG_STEP_LM_RENUMBER_NEW, DISP_DLG_MSG_LM_RENUMBER, DISP_DLG_SECOND_MSG_LM_NEW},
        {DLG_STEP_LM_MOD_REEL_SEL_OLD, DISP_DLG_MSG_LM_MOD_REEL_SEL_OLD_REEL, DISP_DLG_SECOND_MSG_LM_REEL_SEL_OLD},
        {DLG_STEP_LM_MOD_REEL_SEL_NEW, DISP_DLG_MSG_LM_MOD_REEL_SEL_NEW_REEL, DISP_DLG_SECOND_MSG_LM_REEL_SEL_NEW},
        {DLG_STEP_LM_MOD_EDMD_NEW, DISP_DLG_MSG_LM_MOD_EDMD, DISP_DLG_SECOND_MSG_LM_EDMD_NEW},
        {DLG_STEP_LM_MOD_RTIME_OLD, DISP_DLG_MSG_LM_MOD_RTIME, DISP_DLG_SECOND_MSG_LM_RTIME_OLD},
        {DLG_STEP_LM_MOD_PTIME_SEL_REEL, DISP_DLG_MSG_LM_MOD_PTIME_SEL_REEL, DISP_DLG_SECOND_MSG_SEL_REEL},
        {DLG_STEP_LM_MOD_FRM_PROC, DISP_DLG_MSG_LM_MOD_FRM_SET_REEL, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_LM_MOD_FIELD_EDIT_SEL_REEL, DISP_DLG_MSG_LM_MOD_FIELD_EDIT_SEL_REEL, DISP_DLG_SECOND_MSG_SEL_REEL},
        {DLG_STEP_LM_MOD_XPT_SEL_XPT, DISP_DLG_MSG_LM_MOD_XPT_SET_REEL, DISP_DLG_SECOND_MSG_FUNC_AND_ENTER},
        {DLG_STEP_LM_MOD_XPT_OLD_XPT, DISP_DLG_MSG_LM_MOD_XPT_SET_REEL, DISP_DLG_SECOND_MSG_LM_MOD_XPT_OLD},
        {DLG_STEP_LM_MOD_XPT_NEW_XPT, DISP_DLG_MSG_LM_MOD_XPT_SET_REEL, DISP_DLG_SECOND_MSG_LM_MOD_XPT_NEW},
        {DLG_STEP_LM_CLNUP_EXEC, DISP_DLG_MSG_LM_CLNUP_EXEC, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_LM_SORT_C_MODE, DISP_DLG_MSG_LM_SORT_C_MODE, DISP_DLG_SECOND_MSG_STORE_TO_EXE},
        {DLG_STEP_LM_APP_EDIT_END, DISP_DLG_MSG_LM_AFTER_RPL_ON, DISP_DLG_SECOND_MSG_LM_APP_EDIT_END},
        {DLG_STEP_LM_REELSUM_SELECT, DISP_DLG_MSG_START_END, DISP_DLG_SECOND_MSG_FUNC},
        {DLG_STEP_LM_ADVCLNUP_RANGE_END, DISP_DLG_MSG_ENTER_END_EDIT, DISP_DLG_SECOND_MSG_LM_ADVCLNUP_STORE_TO_EXEC},
        {DLG_STEP_LM_ADVCLNUP_SELECT_AUTOCLP, DISP_DLG_MSG_LM_ADVCLNUP_SEL_AUTOCLP, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_LM_ADVCLNUP_EXEC, DISP_DLG_MSG_MAX, DISP_DLG_SECOND_MSG_MAX},
        {DLG_STEP_LM_QTRACE_NEW_DEST_OVERLAP, DISP_DLG_MSG_ENTER_DEST_EDL, DISP_DLG_SECOND_MSG_OVERLAP_EDL},
        {DLG_STEP_FILE_OP_DEL_EDL, DISP_DLG_MSG_FILE_OP_DEL_EDL, DISP_DLG_SECOND_MSG_FILE_NAME},
        {DLG_STEP_FILE_OP_RENAME_FILE, DISP_DLG_MSG_MAX, DISP_DLG_SECOND_MSG_MAX},
        {DLG_STEP_FILE_OP_COMMENT, DISP_DLG_MSG_FILE_OP_COMMENT, DISP_DLG_SECOND_MSG_FILE_NAME},
        {DLG_STEP_SCAN_USB, DISP_DLG_MSG_SCAN_USB, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_LOAD_EDL_EXEC_SHIFT_ON, DISP_DLG_MSG_LOAD_ASMBL_TC_SHIFT, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_LOAD_EDL_EXEC_SHIFT_OFF, DISP_DLG_MSG_LOAD_ASMBL_NO_SHIFT, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP, DISP_DLG_MSG_SAVE_FILENAME, DISP_DLG_SECOND_MSG_SAVE_OVERLAP_FILE},
        {DLG_STEP_LOADING_SYS, DISP_DLG_MSG_MAX, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_SAVING_SYS, DISP_DLG_MSG_MAX, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_MERGE_EDL_END, DISP_DLG_MSG_MERGE_EDIT_NUM, DISP_DLG_SECOND_MSG_MERGE_EDL_END},
        {DLG_STEP_SEL_PROJ_EXEC_OVERLAP, DISP_DLG_MSG_SEL_PROJ_EXEC, DISP_DLG_SECOND_MSG_OVERLAP_PROJ},
        {DLG_STEP_EXPORTING_PROJ, DISP_DLG_MSG_EXPORTING_PROJ, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_SW_EVENT_SS_SEL_RGN, DISP_DLG_MSG_SW_EVT_SS_SEL_RGN, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_RCL_REG, DISP_DLG_MSG_TRANSFERRING, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_MX_EVENT_REGNO, DISP_DLG_MSG_MX_EVT_REGNO, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_DMC_EVENT_RCL, DISP_DLG_MSG_DMC_EVT_RCL, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_VPROC_MAIN, DISP_DLG_MSG_VPROC_MAIN, DISP_DLG_SECOND_MSG_VPROC_MAIN},
        {DLG_STEP_VPROC_LRNNING, DISP_DLG_MSG_MAX, DISP_DLG_SECOND_MSG_MAX},
        {DLG_STEP_REC_TRACK_SET_REEL, DISP_DLG_MSG_REC_TRACK_SET_REEL, DISP_DLG_SECOND_MSG_REC_TRACK_SET_REEL},
        {DLG_STEP_PLY_TRACK_SET_TC, DISP_DLG_MSG_PLY_TRACK_SET_TC, DISP_DLG_SECOND_MSG_PLY_TRACK_SET_TC},
        {DLG_STEP_PGMPF_TXT, DISP_DLG_MSG_PGMPF, DISP_DLG_SECOND_MSG_PGMPF_TXT},
        {DLG_STEP_ASSIGN_KEY, DISP_DLG_MSG_ASSIGN_KEY, DISP_DLG_SECOND_MSG_ASSIGN_KEY},
        {DLG_STEP_EDT_MOD_MAN_REC, DISP_DLG_MSG_AUDIO_INS, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_RCLSEG_RECALLING_MULTI, DISP_DLG_MSG_RCLSEG_SEL_MULTI, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_FLIST_UP, DISP_DLG_MSG_FLIST_MAIN, DISP_DLG_SECOND_MSG_PROGRESS},
        {DLG_STEP_FM_FLIST_SET_STOP, DISP_DLG_MSG_FM_FLIST_SET_STOP, DISP_DLG_SECOND_MSG_FLIST_MAIN},
        {DLG_STEP_KEYEVT_CLR_KEY, DISP_DLG_MSG_KEYEVT_CLEAR_KEY, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_CLIP_REC_ERR, DISP_DLG_MSG_NO, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_CLIP_REC_NAME, DISP_DLG_MSG_CLIP_REC_NAME, DISP_DLG_SECOND_MSG_NO},
        {DLG_STEP_DDR_REC_PRE_CHK, DISP_DLG_MSG_MAX, DISP_DLG_SECOND_MSG_MAX},
        {DLG_STEP_DDR_RECORDING, DISP_DLG_MSG_CLIP_RECODING, DISP_DLG_SECOND_MSG_NO},
    };
    for (auto r : rows) {
        // Four comparisons for each row: both fields of the raw entry and both lookups. Swapped
        // fields would show up here for any step whose two numbers differ.
        EXPECT_EQ(Disp_Dlg_Msg_Tbl[r.step].fst_msg, r.fst) << r.step;
        EXPECT_EQ(Disp_Dlg_Msg_Tbl[r.step].snd_msg, r.snd) << r.step;
        EXPECT_EQ(disp_get_msg_indx(r.step), r.fst) << r.step;
        EXPECT_EQ(disp_get_snd_msg_indx(r.step), r.snd) << r.step;
    }
}

// Every number in the step table names a text, a composed message or the
// leave-unchanged value; a first message left to the console leaves the
// second one too, except while system files load or save.
TEST(DlgStepTable, EveryEntryIsAUsableNumber) {
    for (int s = 0; s < DLG_STEP_MAX; s++) {
        const _DISP_DLG_MSG_TBL &r = Disp_Dlg_Msg_Tbl[s];
        // 231 and 71 are the highest message numbers in use, so this bound admits table texts, the
        // leave-unchanged values 211 and 64, and the composed numbers above them. It rejects
        // anything that neither a table nor the composer knows.
        EXPECT_LE(r.fst_msg, UINT(DISP_DLG_MSG_STUP)) << s;
        EXPECT_LE(r.snd_msg, UINT(DISP_DLG_SECOND_MSG_FLIST_MAIN)) << s;
        // The two system file steps hold {211, 0}: the first line stays while the second is
        // cleared. In every other step a first message of 211 must come with 64.
        if (r.fst_msg == DISP_DLG_MSG_MAX && s != DLG_STEP_LOADING_SYS && s != DLG_STEP_SAVING_SYS) {
            EXPECT_EQ(r.snd_msg, DISP_DLG_SECOND_MSG_MAX) << s;
        }
        // The reverse rule, with three exceptions. Those record steps hold {82, 64} or {83, 64}:
        // the first line is set and the second stays as it was. A new step that leaves only one
        // line alone has to be added to the matching exception.
        if (r.snd_msg == DISP_DLG_SECOND_MSG_MAX && s != DLG_STEP_AUTO_REC_CNT_EDIT && s != DLG_STEP_AUTO_REC_SRCH_EDIT &&
            s != DLG_STEP_NS_REC_SRCH_EDIT) {
            EXPECT_EQ(r.fst_msg, DISP_DLG_MSG_MAX) << s;
        }
    }
}

TEST(DlgStepTable, StepsOutsideTheTableGiveNoMessage) {
    // Here 0 is returned for both lines, and that is a real entry, not the leave-unchanged number:
    // message 0 is one blank and second message 0 is empty, so a bad step clears the lines instead
    // of keeping old text. Values below zero must be caught as well, since the step is signed and
    // would otherwise index in front of the table.
    for (int s : {int(DLG_STEP_MAX), DLG_STEP_MAX + 1, 100000, INT_MAX, -1, INT_MIN}) {
        EXPECT_EQ(disp_get_msg_indx(s), 0u) << s;
        EXPECT_EQ(disp_get_snd_msg_indx(s), 0u) << s;
    }
    // The last step is still read from the table.
    EXPECT_EQ(disp_get_msg_indx(DLG_STEP_DDR_RECORDING), UINT(DISP_DLG_MSG_CLIP_RECODING));
}

} // namespace
