// Label table of the function-key area: the rows with exact labels, the
// width of every label and the rows outside the table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zekmain/disp/disp_func.h"

namespace {

// An arrow is three bytes: 0x82, one glyph character, then 0x80. These are macros so that they
// join neighbouring literals, as in "UP " UPA. Keeping them as separate literals also matters for
// "Z" RIGHTA "A": escapes are resolved before literals are joined, whereas a single literal
// holding \x80 followed by A would read the A as another hex digit.
#define UPA "\x82|\x80"
#define DOWNA "\x82}\x80"
#define LEFTA "\x82{\x80"
#define RIGHTA "\x82z\x80"

// One expected row of the table. The order of the cases is free, since each carries the row number
// that is passed to the getter.
struct RowCase {
    UINT row;
    // Indexed with k below DISP_FUNC_KEY_NUM, so the size must not fall under that constant. A row
    // written with fewer than ten strings leaves null pointers at its end, and these do not
    // compare equal to any label, not even to "".
    const char *labels[10];
};

// The rows whose labels are given one by one ("(blank)" is " ", "(empty)" is "").
const RowCase kRows[] = {
    {1, {"VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8", " ", " "}},
    {2, {"M/E1", "M/E2", "M/E3", "P/P", " ", " ", " ", " ", " ", "-- 1 --"}},
    {3, {"USER1", "USER2", "USER3", "USER4", "USER5", "USER6", "USER7", "USER8", " ", "-- 2 --"}},
    {8, {"SOURCE", " ", " ", " ", " ", " ", " ", " ", "+/- SRC", "AUDIO SRC"}},
    {9, {"FROM", "TO", "TRAN RATE", " ", "NAM", "SUPER MIX", " ", " ", "+/- SRC", "AUDIO SRC"}},
    {10, {"FROM", "TO", "TRAN RATE", "MIX", " ", "SUPER MIX", " ", " ", "+/- SRC", "AUDIO SRC"}},
    {11, {"FROM", "TO", "TRAN RATE", "MIX", "NAM", " ", " ", " ", "+/- SRC", "AUDIO SRC"}},
    {12, {"FROM", "TO", "TRAN RATE", "PATTERN", "NORMAL", "REVERSE", " ", " ", "+/- SRC", "AUDIO SRC"}},
    {13, {"BKGD-A", "BKGD-B", " ", " ", " ", " ", " ", " ", "+/- SRC", "AUDIO SRC"}},
    {14, {"CUT IN", "MIX IN", "WIPE IN", "FADE IN", "CUT OUT", "MIX OUT", "WIPE OUT", "FADE OUT", " ", "-- 1 --"}},
    {15, {" ", "NAM IN", "S-MIX IN", " ", " ", "NAM OUT", "S-MIX OUT", " ", " ", "-- 2 --"}},
    {16, {"BKGD", "FRGD", " ", " ", " ", " ", "DELAY", "KEY SEL", "+/- SRC", "AUDIO SRC"}},
    {18, {"BKGD", "FRGD", "TRAN RATE", "PATTERN", "NOMAL", "REVERSE", "DELAY", "KEY SEL", "+/- SRC", "AUDIO SRC"}},
    {26, {"SWAP BASE", "CONV BASE", "IN/OUT", "ADV/DELAY", "OFF", " ", " ", " ", " ", "ALL OFF"}},
    {31, {"SYNC TIME", "TC SOURCE", "SYNC GRDE", "SRC DISP", "TC JUMP", "MASTR/SUB", "TEMP XPT", "FRM CTRL", "DMC RANGE", " "}},
    {34, {"LTC", "LTC:VITC", "VITC", "CTL", " ", " ", " ", " ", " ", " "}},
    {35, {"ACCURATE", "+/- 1F", "ROUGH", "PRL&PLAY", "PLAY", "MANUAL", " ", " ", " ", " "}},
    {45, {"SYSTEM", "EXECUTION", "EDL", "ASSIGN1", "ASSIGN2", "ASSIGN3", "GPI", "HNDL FILE", "DEFAULT", "-- 1 --"}},
    {46, {"CLEAR EDL", "MENU DISP", "ASIGN KEY", " ", " ", " ", " ", " ", " ", "-- 2 --"}},
    {50, {"A", "B", "C", "D", "E", "F", "YYYYMMDD", "MMDDYYYY", "DDMMYYYY", "CANCEL"}},
    {71, {"1ST(TOP)*", "2ND", "3RD", "4TH", "5TH", " ", " ", " ", " ", "CANCEL"}},
    {76, {"UP-LEFT", "LOW-LEFT", "UP-RIGHT*", "LOW-RIGHT", " ", " ", " ", " ", " ", "CANCEL"}},
    {77, {"PO-ST-TC*", "TC-PO-ST", "TC-ST-PO", "ST-PO-TC", "ST-TC-PO ", "PO-TC-ST", " ", " ", " ", "CANCEL"}},
    {86, {"EDIT COL", " ", " ", " ", "INIT PLT", " ", "RESET PLT", " ", "EXIT", " "}},
    {87, {"RED", "GREEN", "BLUE", " ", "INIT COL", " ", "RESET COL", " ", "EXIT", " "}},
    {88, {"XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX"}},
    {89, {"KEYBOARD", "AUDIO INS", "SW CTRL", "MX CTRL", "VTR CTRL", "SUPER", "VQE CTRL", "HNDL FILE", "DEFAULT", RIGHTA " INIT"}},
    {100, {"DISABLE", "PVW ONLY", "ENABLE*", "EVT ONLY", "PVW+EVT", "XPT DSBL", " ", " ", " ", "CANCEL"}},
    {114, {"WHT-BKGD*", "WHT-TRANS", "WHT-BORDR", "WHITE", "BLK-BKGD", "BLK-TRANS", "BLK-BORDR", "BLACK", " ", "CANCEL"}},
    {118, {"STS-TC*", "STS-TC-UB", "STS ONLY", "TC-STS", "TC-UB-STS", "TC ONLY", " ", " ", " ", "CANCEL"}},
    {130, {"GPI #", "TAPE TIME", "REF POINT", "CLR EVT", "CONTINUE", "GPI CTRL", "COPY PORT", "PASTE PRT", "TEST FIRE", "-- 1 --"}},
    {142, {"INS LINE", "DEL LINE", "DEL AFTER", "COPY LINE", "PASTE", "SET PAUSE", "SET ==US", " ", " ", "CANCEL"}},
    {143, {"LAST REC", "TIMECODE", "LOWEST #", "HIGHEST #", " ", "REEL", "NOTE", "RCL SCRL", "HALF SCRL", "FULL SCRL"}},
    {149, {"INSERT", "MOVE", "COPY", "MODIFY", "SORT", "RENUMBER", "CLEAN UP", "LOAD EDL", "SAVE EDL", "-- 1 --"}},
    {150, {"MERGE EDL", "REEL SUM", "GAP", "APPEND", " ", "Q-TRACE", "ADV CLNUP", " ", " ", "-- 2 --"}},
    {152, {"REEL NAME", "EDIT MODE", "R-TIME", "P-TIME", "CLEAR REC", "SET REC", "FrameMODE", "FIELD EDT", "X-POINT", " "}},
    {169, {"A" RIGHTA "Z", "Z" RIGHTA "A", "OLD" RIGHTA "NEW", "NEW" RIGHTA "OLD", " ", " ", " ", " ", " ", " "}},
    {175, {"NEW EDL", "DELETE", "RENAME", "MOVE", "COPY", "COMMENT", " ", "IMPORT", "EXPORT", "SORT"}},
    {179, {"ZEK-EDL", "XJL-2744", "CMX", "XJL-2444", "3:2 LOAD", " ", " ", " ", " ", " "}},
    {181, {"ZEK-EDL", "XJL-2744", "CMX", "XJL-2444 ", " ", "PRINTABLE", " ", " ", " ", " "}},
    {183, {"INIT PNL", "TRANS", "SNAPSHOT", "CLEAR", "COPY", "DELETE", "MODIFY", " ", "AL EN/DIS", "DEL ALL"}},
    {189, {"V PROCESS", "STEP/LIN.", "FREEZE", "CLEAR", "COPY", "DELETE", "MODIFY", " ", "AL EN/DIS", "DEL ALL"}},
    {198, {"UP " UPA, "DOWN " DOWNA, "LEFT " LEFTA, "RIGHT " RIGHTA, "INSERT", "DELETE", "DEL AFTER", "TEXT/NORM", "LABEL", "LOOP"}},
    {199, {"UNDEFINED", "STATE", "SYSTEM", "EDIT", "CONTROL", "EDL", "SOURCE1", "SOURCE2", "", "CANCEL"}},
    {202, {"DMC EVENT", "SW EVENT", "NOTE", "GPI", "TIMECODE", "MX EVENT", "CCR", "EFFECT#", "KEY EVENT", "MULTI"}},
    // Rows told with their dialogs.
    {0, {" ", " ", " ", " ", " ", " ", " ", " ", " ", " "}},
    {5, {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8", " ", "FILE LIST"}},
    {7, {"CB1", "CB2", "BLACK", " ", " ", " ", " ", " ", " ", " "}},
    {22, {"BKGD", "FRGD", "TRAN RATE", " ", " ", " ", " ", "KEY SEL", "+/- SRC", "AUDIO SRC"}},
    {28, {"SWAP BASE", "CONV BASE", "IN/OUT", "ADV/DELAY", "OFF", "MULTI/ALL", " ", " ", "MORE", "ALL OFF"}},
    {41, {"REV(REW)", "FWD(FF)", "SLOW ", "SCAN ", " ", " ", " ", " ", " ", " "}},
    {42, {"UNDEFINED", " ", " ", "REEL1", "REEL2", "FILE LIST", " ", "CCR1", "CCR2", " "}},
    {158, {"V", "A1", "A2", "A3", "A4", " ", " ", "HNDL FILE", "MORE", " "}},
    {174, {"NEW PROJ", "DELETE", "RENAME", " ", " ", "COMMENT", " ", "IMPORT", "EXPORT", "SORT"}},
    {186, {"BKGD", "KEY1", "KEY2", "KEY3", "KEY4", "KEY PRIOR", " ", "FADE BLK", " ", " "}},
    {187, {" ", "TRANS", "REG RECAL", "CLEAR", "COPY", "DELETE", "MODIFY", " ", "AL EN/DIS", "DEL ALL"}},
    {203, {"DMC EVENT", "SW EVENT", "NOTE", "GPI", "TIMECODE", "MX EVENT", "CCR", "EFFECT#", "KEY EVENT", "SINGLE"}},
    {205, {"ASC", "DESC", "A" RIGHTA "Z", "Z" RIGHTA "A", " ", " ", " ", " ", " ", " "}},
    {207, {" ", " ", " ", "LOOP", "SET STOP", "MARK STOP", " ", " ", " ", "-- 2 --"}},
    {209, {"KEY #", "TAPE TIME", "REF POINT", "CLR EVT", "CONTINUE", "KEY CTRL", "COPY KEY", "PASTE KEY", "TEST FIRE", "-- 1 --"}},
    {213, {"CLIP", "EXT CLIP", " ", " ", " ", " ", " ", " ", " ", " "}},
};

// Makes a label readable in a failure message by writing bytes from 0x80 up as hex text and
// copying the rest. The right arrow, for instance, comes out as the nine characters \x82z\x80.
std::string show(const char *s)
{
    std::string out;
    for (const char *p = s; *p; p++) {
        // Plain char may be signed. Without the cast 0x82 could be negative, fail the comparison
        // below and be copied raw into the message.
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80) {
            // The text is a backslash, an x and two digits, so five bytes with the terminator.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Compares by content, byte for byte, so trailing blanks count: "SLOW " in row 41 and "SLOW" would
// differ. Rows missing from kRows are checked only by the tests that loop over the whole table.
TEST(FuncKeyTable, RowsHoldTheirLabelsExactly)
{
    for (const RowCase &r : kRows) {
        const char *const *labels = disp_common_get_str_func_key(r.row);
        // ASSERT leaves the test here, because the loop below would index a null pointer.
        ASSERT_NE(labels, nullptr) << r.row;
        for (int k = 0; k < DISP_FUNC_KEY_NUM; k++)
            EXPECT_STREQ(labels[k], r.labels[k]) << "row " << r.row << " F" << k + 1 << ": " << show(labels[k]);
    }
}

// Walks every row below DISP_FUNC_KEY_MAX and counts the cells a label takes on screen, not its
// bytes. "RIGHT " RIGHTA is nine bytes but seven cells: six characters and one glyph, with the two
// font switches left out.
TEST(FuncKeyTable, EveryLabelFitsItsCap)
{
    for (UINT row = 0; row < DISP_FUNC_KEY_MAX; row++) {
        const char *const *labels = disp_common_get_str_func_key(row);
        ASSERT_NE(labels, nullptr) << row;
        for (int k = 0; k < DISP_FUNC_KEY_NUM; k++) {
            ASSERT_NE(labels[k], nullptr) << row << " F" << k + 1;
            int visible = 0;
            for (const char *p = labels[k]; *p; p++) {
                const auto c = static_cast<unsigned char>(*p);
                // Only 0x80 to 0x83 are skipped. A byte from 0x84 up goes on to the printable
                // check, fails there and is still counted.
                if (c >= 0x80 && c <= 0x83)
                    continue; // a font switch takes no cell
                // EXPECT lets the scan go on, so all bad bytes of a label are reported in one run.
                // The int conversion prints the byte as a number instead of a character.
                EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << row << " F" << k + 1 << " byte " << int(c);
                visible++;
            }
            // An upper limit only: shorter labels pass, and so does the empty one in row 199 with
            // a count of 0.
            EXPECT_LE(visible, DISP_FUNC_KEY_STR_LEN) << row << " F" << k + 1 << ": " << show(labels[k]);
        }
    }
}

TEST(FuncKeyTable, ArrowsAreFontTwoGlyphsSwitchedBack)
{
    // Every 0x82 in a label is followed by an arrow glyph and 0x80.
    for (UINT row = 0; row < DISP_FUNC_KEY_MAX; row++)
        for (int k = 0; k < DISP_FUNC_KEY_NUM; k++) {
            // The result is indexed at once, which relies on every row below DISP_FUNC_KEY_MAX
            // having an array, as EveryLabelFitsItsCap asserts.
            const char *s = disp_common_get_str_func_key(row)[k];
            // The search resumes one byte after the switch just found, so a label with several
            // arrows has each one checked. At worst p + 1 is the terminator, where strchr simply
            // finds nothing.
            for (const char *p = std::strchr(s, '\x82'); p; p = std::strchr(p + 1, '\x82')) {
                // strchr also matches the terminator of its string, so a label ending right after
                // 0x82 passes this check and is caught by the next one.
                EXPECT_NE(std::strchr("z{|}", p[1]), nullptr) << row << " F" << k + 1;
                // p[2] is read only when p[1] is not the terminator, which keeps the read inside
                // the label. For a label cut off after 0x82 the value is '\0', which differs from
                // 0x80 and fails.
                EXPECT_EQ(p[1] != '\0' ? p[2] : '\0', '\x80') << row << " F" << k + 1;
            }
        }
}

// The getter must answer null for a row outside the table instead of reading beyond it.
TEST(FuncKeyTable, RowsAboveTheTableHaveNoLabels)
{
    // 214 is the first row past the end, and 215 to 217 are numbers that have named constants but
    // no labels. The largest value is also what -1 becomes as a 32-bit UINT, so a bound check done
    // on a signed value would let it through.
    for (UINT row : {214u, 215u, 216u, 217u, 230u, 0xFFFFFFFFu})
        EXPECT_EQ(disp_common_get_str_func_key(row), nullptr) << row;
}

// Ties the named constants to the plain numbers used in kRows. If a constant moves, the table and
// the row numbers written in these tests have to move with it.
TEST(FuncKeyTable, RowNumbersOfTheTable)
{
    EXPECT_EQ(DISP_FUNC_KEY_CLIP_REC_CLIP, 213u);
    EXPECT_EQ(DISP_FUNK_KEY_SETUP_VQE_CTRL, 128u);
    EXPECT_EQ(DISP_FUNC_KEY_INIT_COLOR, 88u);
    EXPECT_EQ(DISP_FUNC_KEY_PGMPF, 198u);
    EXPECT_EQ(DISP_FUNC_KEY_RCLSEG_SEL_MULTI, 203u);
    // This constant and the next two lie above DISP_FUNC_KEY_MAX, so looking up their labels gives
    // null.
    EXPECT_EQ(DISP_FUNC_KEY_EFF_TYPE, 215u);
    EXPECT_EQ(DISP_FUNC_KEY_AUDIO_INSERT, 216u);
    EXPECT_EQ(DISP_FUNC_KEY_FLY_EDIT, 217u);
    // An exclusive bound: the last row with labels is 213, and the loops over the table stop
    // before 214.
    EXPECT_EQ(DISP_FUNC_KEY_MAX, 214u);
}

} // namespace
