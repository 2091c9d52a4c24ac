// Reel names: the REEL dialog, the normalisation of typed names, the rule
// that keeps a name on one source, and the mounting of an unmounted reel
// with its data.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"

namespace {

using event_reel_kit::kSec;
using event_reel_kit::kT0;
using ax_kit::kP2;
using ax_kit::kP5;

constexpr uint32_t kUnmnt(int n) { return LOGID_UNMNT1 + uint32_t(n) - 1; }

class Reel : public event_reel_kit::ReelBase {
protected:
    void SetUp() override
    {
        event_reel_kit::ReelBase::SetUp();
        blank_reels(true);
    }
    // A name in both copies.
    static void name(uint32_t id, const char *n)
    {
        zek_auxsetup_set_reel_name(aux(), n, static_cast<int32_t>(id));
        dm_set_reel(dm(), id, reinterpret_cast<const uint8_t *>(n));
    }
    static void devfile(uint32_t id, const char *n) { dm_set_dev_file(dm(), id, reinterpret_cast<const uint8_t *>(n)); }
    static std::string devfile(uint32_t id) { return reinterpret_cast<const char *>(dm_get_dev_file(dm(), id)); }
    static std::string pad_line()
    {
        char b[90] = {0};
        txtpad_get_data(0, b);
        return b;
    }
    // The REEL dialog on the monitored source, the typed name, ENTER(TXT).
    static void enter_name(uint32_t id, const char *typed)
    {
        monitor(id);
        keycode_dmmod_Reel();
        txtpad_set_data(0, typed);
        keycode_dlgmod_Reel(DMK_ENTER_TXT);
    }
    // Unmounted reels 1-5 named U1-U5; UnMnt3 with points, speed events, a
    // video process, a device file and the master setting; UnMnt4 with an
    // IN point.
    void unmounted_list()
    {
        for (int n = 1; n <= 5; ++n) {
            const std::string u = "UNM" + std::to_string(n);
            dm_set_reel(dm(), kUnmnt(n), reinterpret_cast<const uint8_t *>(u.c_str()));
        }
        in(kUnmnt(3), kT0 + 5 * kSec);
        out(kUnmnt(3), kT0 + 8 * kSec);
        DMCEVT e{500, 60, DM_DMCEVT_TYP_STEP};
        uint8_t why = 0;
        ASSERT_NE(dm_dmcevt_str(dm(), &e, kUnmnt(3), &why), 255);
        dm_get_vproc(dm(), kUnmnt(3))->valid = 0x10;
        dm_get_vproc(dm(), kUnmnt(3))->video = 100;
        devfile(kUnmnt(3), "CLIP3");
        dm_set_ms_data(dm(), kUnmnt(3), 1);
        in(kUnmnt(4), kT0 + 7 * kSec);
        devfile(kUnmnt(5), "CLIP5");
        name(kP2, "OLD2");
        devfile(kP2, "P2FILE");
    }
};

// ---------------------------------------------------------------- names

struct NormRow {
    const char *in;
    const char *out;
};

TEST_F(Reel, NormalisationRows)
{
    const NormRow rows[] = {
        {"7", "0007"},   {"12", "0012"},  {"123", "0123"}, {"A", "A___"},   {"AB", "AB__"},
        {"1A", "1A__"},  {"A12", "A12_"}, {"ABCD", "ABCD"}, {"1234", "1234"}, {"ABCDEF", "ABCDEF"},
        {"", ""},        {"0", "0000"},   {"_", "____"},
    };
    for (const NormRow &r : rows) {
        char b[8] = {0};
        std::strncpy(b, r.in, 7);
        keycode_dmmod_reel_norm_reel_name(b);
        EXPECT_STREQ(b, r.out) << r.in;
    }
}

// A 7-byte field without a terminator is read only within its 7 bytes.
TEST_F(Reel, NormalisationOfFullFieldStaysInside)
{
    auto field = std::make_unique<char[]>(7);
    std::memcpy(field.get(), "ABCDEFG", 7);
    keycode_dmmod_reel_norm_reel_name(field.get());
    EXPECT_EQ(std::memcmp(field.get(), "ABCDEFG", 7), 0);
    std::memcpy(field.get(), "12\0\0\0\0\0", 7);
    keycode_dmmod_reel_norm_reel_name(field.get());
    EXPECT_EQ(std::memcmp(field.get(), "0012\0", 5), 0);
}

// Text-pad lines of any length give a terminated, normalised name within
// the 89-byte buffer.
TEST_F(Reel, TypedNamesOfAnyLength)
{
    for (size_t len : {size_t(0), size_t(1), size_t(6), size_t(7), size_t(88), size_t(89), size_t(300)}) {
        SCOPED_TRACE(len);
        const std::string line(len, 'K');
        txtpad_set_data(0, line.c_str());
        auto buf = std::make_unique<char[]>(89);
        std::memset(buf.get(), 'x', 89);
        keycode_dmmod_reel_make_reel_name(buf.get());
        const size_t got = strnlen(buf.get(), 89);
        ASSERT_LT(got, 89u);
        if (len == 0)
            EXPECT_EQ(got, 0u);
        else if (len == 1)
            EXPECT_STREQ(buf.get(), "K___");
        else
            EXPECT_EQ(got, std::min<size_t>(len, 88));
    }
    // Stored, such a name keeps at most 7 bytes.
    name(LOGID_P1, "P1NAME");
    monitor(LOGID_P1);
    keycode_dmmod_Reel();
    txtpad_set_data(0, std::string(300, 'Z').c_str());
    keycode_dlgmod_Reel(DMK_ENTER_TXT);
    EXPECT_EQ(dm_name(LOGID_P1), "ZZZZZZZ");
    EXPECT_EQ(aux_name(LOGID_P1), "ZZZZZZZ");
}

// Entering 12 on P3 stores 0012, A stores A___, ABCD stores ABCD.
TEST_F(Reel, EnteredNamesStoredNormalised)
{
    const NormRow rows[] = {{"12", "0012"}, {"A", "A___"}, {"ABCD", "ABCD"}, {"7", "0007"}};
    for (const NormRow &r : rows) {
        enter_name(key_console_kit::kP3, r.in);
        EXPECT_EQ(dm_name(key_console_kit::kP3), r.out) << r.in;
        EXPECT_EQ(aux_name(key_console_kit::kP3), r.out) << r.in;
        EXPECT_EQ(keycode_dmmod_reel_get_position(), 4) << "the cursor moves down";
    }
}

// The same through the key road: REEL, the characters, ENTER(TXT).
TEST_F(Reel, EnteredNamesByKeys)
{
    const NormRow rows[] = {{"12", "0012"}, {"A", "A___"}, {"ABCD", "ABCD"}};
    for (const NormRow &r : rows) {
        monitor(key_console_kit::kP3);
        key(0x1007);
        ASSERT_EQ(mode(), DLG_MODE_REEL);
        for (const char *c = r.in; *c; ++c)
            key(static_cast<uint16_t>(*c));
        key(DMK_ENTER_TXT);
        EXPECT_EQ(dm_name(key_console_kit::kP3), r.out) << r.in;
        EXPECT_EQ(aux_name(key_console_kit::kP3), r.out) << r.in;
        key(DMK_RET_TXT);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_EQ(txtpad_get_use_stat(DMK_CUT), 0) << "the text pad closes with the dialog";
    }
}

// P5's name entered on P2: P5 becomes undefined and its device file moves.
TEST_F(Reel, NameOfAnotherSourceMoves)
{
    name(kP5, "REL5");
    devfile(kP5, "F5");
    name(kP2, "REL2");
    devfile(kP2, "F2");
    enter_name(kP2, "REL5");
    EXPECT_EQ(dm_name(kP2), "REL5");
    EXPECT_EQ(aux_name(kP2), "REL5");
    EXPECT_EQ(dm_name(kP5), "");
    EXPECT_EQ(aux_name(kP5), "");
    EXPECT_EQ(devfile(kP2), "F5");
    EXPECT_EQ(devfile(kP5), "");
}

// The name P2 already has: nothing moves and its device file stays.
TEST_F(Reel, SameNameKeepsDeviceFile)
{
    name(kP2, "REL2");
    devfile(kP2, "F2");
    enter_name(kP2, "REL2");
    EXPECT_EQ(dm_name(kP2), "REL2");
    EXPECT_EQ(devfile(kP2), "F2");
}

// A new name nobody has clears the source's device file.
TEST_F(Reel, NewNameClearsDeviceFile)
{
    name(kP2, "REL2");
    devfile(kP2, "F2");
    enter_name(kP2, "NEWN");
    EXPECT_EQ(dm_name(kP2), "NEWN");
    EXPECT_EQ(devfile(kP2), "");
}

// ---------------------------------------------------------------- unmounted reels

// UnMnt3's name entered on P2: P2 takes UnMnt3's points, speed events,
// video process, device file and master/sub; UnMnt4-21 move down; a from
// source UnMnt5 becomes UnMnt4.
TEST_F(Reel, UnmountedThreeMountedOnP2)
{
    unmounted_list();
    dm_set_fromsrc(dm(), kUnmnt(5));
    dm_set_tosrc(dm(), kUnmnt(4));
    dm_set_audiosrc(dm(), kUnmnt(2));
    dm_tgl_csrc(dm(), kUnmnt(6), DM_CSRC);
    GPIEVT &g = dm()->gpidata[3].gpievt[1];
    g.refpoint = 1;
    g.source = kUnmnt(5);
    KEYEVT &k = dm()->keyevt[1][2].evt[0];
    k.refpoint = 1;
    k.source = kUnmnt(3);
    KEYEVT &k2 = dm()->keyevt[0][0].evt[0];
    k2.refpoint = 2;
    k2.source = kUnmnt(5);
    enter_name(kP2, "UNM3");

    EXPECT_EQ(dm_name(kP2), "UNM3");
    EXPECT_EQ(aux_name(kP2), "UNM3");
    EXPECT_EQ(dm_get_inpoint(dm(), kP2)->tcfield, kT0 + 5 * kSec);
    EXPECT_EQ(dm_get_outpoint(dm(), kP2)->tcfield, kT0 + 8 * kSec);
    EXPECT_EQ(dm_get_dmcevtdata(dm(), kP2)->cnt, 1);
    EXPECT_EQ(dm_get_dmcevtdata(dm(), kP2)->dmc[0].spd, 500);
    EXPECT_EQ(dm_get_vproc(dm(), kP2)->video, 100);
    EXPECT_EQ(devfile(kP2), "CLIP3");
    EXPECT_EQ(dm_get_ms_data(dm(), kP2), 1);

    EXPECT_EQ(dm_name(kUnmnt(3)), "UNM4");
    EXPECT_EQ(dm_get_inpoint(dm(), kUnmnt(3))->tcfield, kT0 + 7 * kSec);
    EXPECT_EQ(dm_name(kUnmnt(4)), "UNM5");
    EXPECT_EQ(devfile(kUnmnt(4)), "CLIP5");
    EXPECT_EQ(dm_name(kUnmnt(5)), "");
    EXPECT_EQ(dm_name(kUnmnt(1)), "UNM1");
    EXPECT_EQ(dm_name(kUnmnt(2)), "UNM2");
    // The last slot is empty, its timing unset.
    EXPECT_EQ(dm_name(LOGID_UNMNT21), "");
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_UNMNT21)->tcfield, -1);
    EXPECT_EQ(dm_get_time_track_spd(dm(), LOGID_UNMNT21), 1000);

    EXPECT_EQ(dm_get_fromsrc(dm()), kUnmnt(4));
    EXPECT_EQ(dm_get_tosrc(dm()), kUnmnt(3));
    EXPECT_EQ(dm_get_audiosrc(dm()), kUnmnt(2));
    EXPECT_TRUE(dm_chk_csrc(dm(), kUnmnt(5), DM_CSRC));
    EXPECT_FALSE(dm_chk_csrc(dm(), kUnmnt(6), DM_CSRC));
    EXPECT_EQ(g.source, kUnmnt(4));
    EXPECT_EQ(k.source, kP2);
    EXPECT_EQ(k2.source, kUnmnt(5)) << "an event without a source reference keeps its field";
}

// A from source that was UnMnt3 becomes P2.
TEST_F(Reel, FromSourceOfTheMountedReelBecomesTheSource)
{
    unmounted_list();
    dm_set_fromsrc(dm(), kUnmnt(3));
    dm_tgl_csrc(dm(), kUnmnt(3), DM_CSRC);
    enter_name(kP2, "UNM3");
    EXPECT_EQ(dm_get_fromsrc(dm()), kP2);
    EXPECT_TRUE(dm_chk_csrc(dm(), kP2, DM_CSRC));
    EXPECT_FALSE(dm_chk_csrc(dm(), kUnmnt(3), DM_CSRC));
}

// The recorder follows its slot when the list closes up, as the other roles
// do: a recorder UnMnt5 becomes UnMnt4 when UnMnt3 is mounted.
TEST_F(Reel, RecorderLoweredOnCloseUp)
{
    unmounted_list();
    dm_set_rec(dm(), kUnmnt(5));
    enter_name(kP2, "UNM3");
    EXPECT_EQ(dm_get_rec(dm()), kUnmnt(4));
    EXPECT_EQ(dm_name(dm_get_rec(dm())), "UNM5");
}

// A recorder on the removed slot itself is handed to the source.
TEST_F(Reel, RecorderOnRemovedSlotGoesToSource)
{
    unmounted_list();
    dm_set_rec(dm(), kUnmnt(3));
    enter_name(kP2, "UNM3");
    EXPECT_EQ(dm_get_rec(dm()), kP2);
}

// Recorder, from source and ids below the removed slot stay where they are.
TEST_F(Reel, RolesBelowRemovedSlotStay)
{
    unmounted_list();
    dm_set_rec(dm(), LOGID_R);
    dm_set_fromsrc(dm(), kUnmnt(1));
    dm_set_tosrc(dm(), LOGID_P1);
    enter_name(kP2, "UNM3");
    EXPECT_EQ(dm_get_rec(dm()), LOGID_R);
    EXPECT_EQ(dm_get_fromsrc(dm()), kUnmnt(1));
    EXPECT_EQ(dm_get_tosrc(dm()), LOGID_P1);
}

// Mounting the last unmounted slot leaves an empty last slot.
TEST_F(Reel, LastSlotMounted)
{
    dm_set_reel(dm(), LOGID_UNMNT21, reinterpret_cast<const uint8_t *>("UN21"));
    in(LOGID_UNMNT21, kT0);
    dm_set_fromsrc(dm(), LOGID_UNMNT21);
    enter_name(LOGID_P1, "UN21");
    EXPECT_EQ(dm_get_fromsrc(dm()), LOGID_P1);
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_P1)->tcfield, kT0);
    EXPECT_EQ(dm_name(LOGID_UNMNT21), "");
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_UNMNT21)->tcfield, -1);
}

// set_unmnt_reel refuses ids outside its ranges.
TEST_F(Reel, MountRefusesBadIds)
{
    unmounted_list();
    auto before = dm_copy();
    const uint32_t pairs[][2] = {{21, 23}, {2, 2}, {2, 20}, {2, 42}, {73, 23}, {0xFFFFFFFF, 23}, {2, 0xFFFFFFFF}};
    for (const auto &p : pairs)
        set_unmnt_reel(p[0], p[1], dm(), aux());
    EXPECT_TRUE(same_dm(before.get()));
}

// ---------------------------------------------------------------- the dialog

struct OpenRow {
    uint32_t mon;
    int page;
    int position;
    uint32_t sel;
};

TEST_F(Reel, OpeningByMonitoredSource)
{
    const OpenRow rows[] = {
        {LOGID_R, 0, 0, LOGID_R},       {LOGID_P12, 0, 12, LOGID_P12}, {LOGID_AUX1, 1, 0, LOGID_AUX1},
        {LOGID_AUX8, 1, 7, LOGID_AUX8}, {LOGID_FM1, 1, 8, LOGID_FM1},  {LOGID_FM8, 1, 15, LOGID_FM8},
        {LOGID_VQE1, 0, 1, LOGID_P1},   {LOGID_ME1, 0, 1, LOGID_P1},   {LOGID_UNMNT1, 0, 1, LOGID_P1},
        {LOGID_BLACK, 0, 1, LOGID_P1},
    };
    for (const OpenRow &r : rows) {
        SCOPED_TRACE(r.mon);
        monitor(r.mon);
        keycode_dmmod_Reel();
        EXPECT_EQ(mode(), DLG_MODE_REEL);
        EXPECT_EQ(step(), DLG_STEP_REEL_NAME);
        EXPECT_EQ(keycode_dmmod_reel_get_page(), r.page);
        EXPECT_EQ(keycode_dmmod_reel_get_position(), r.position);
        EXPECT_EQ(reel_get_sel_lgid(), r.sel);
        EXPECT_EQ(disp_get_popup_type(), unsigned(DISP_POPUP_TYP_REEL));
        EXPECT_EQ(func_row(), unsigned(DISP_FUNC_KEY_REEL_NAME));
        keycode_dmmod_reel_CR();
        EXPECT_EQ(mode(), DLG_MODE_INIT);
    }
}

TEST_F(Reel, RowWithoutDeviceControlOutsideDm)
{
    keycode_set_cons_mode(CONS_MODE_AUTOREC);
    monitor(LOGID_P1);
    keycode_dmmod_Reel();
    EXPECT_EQ(func_row(), unsigned(DISP_FUNC_KEY_REEL_NAME_WITHOUT_DEVCTRL));
    keycode_set_cons_mode(CONS_MODE_DM);
}

// The pad shows the source's name, except one that begins with a blank.
TEST_F(Reel, PadLoadedWithName)
{
    name(LOGID_P1, "ABC");
    name(kP2, " X");
    monitor(LOGID_P1);
    keycode_dmmod_Reel();
    EXPECT_EQ(pad_line(), "ABC");
    keycode_dlgmod_Reel(0x00AB);
    EXPECT_EQ(pad_line(), "");
    EXPECT_EQ(txtpad_get_data_cnt_max(), 6u);
    EXPECT_STREQ(txtpad_get_prohibit_char(), " ");
}

struct MoveRow {
    int page;
    int position;
    uint16_t key;
    int want_page;
    int want_position;
};

TEST_F(Reel, CursorRows)
{
    const MoveRow rows[] = {
        {0, 0, 0x00AA, 0, 12},  {0, 12, 0x00AB, 0, 0}, {0, 5, 0x00AA, 0, 4},   {0, 5, 0x00AB, 0, 6},
        {1, 0, 0x00AA, 1, 15},  {1, 15, 0x00AB, 1, 0}, {0, 7, 0x00A0, 0, 0},   {0, 7, 0x00AE, 0, 0},
        {0, 3, 0x00A1, 0, 12},  {1, 3, 0x00AF, 1, 15}, {1, 9, 0x00B3, 0, 0},   {0, 9, 0x00B3, 0, 9},
        {0, 4, 0x00B4, 1, 0},   {1, 4, 0x00B4, 1, 4},  {0, 4, 0x00B1, 0, 4},   {0, 4, 0x1053, 0, 4},
        {1, 6, 0x00B9, 1, 6},
    };
    for (const MoveRow &r : rows) {
        SCOPED_TRACE(testing::Message() << r.page << "/" << r.position << " key " << r.key);
        monitor(r.page == 0 ? r.position : (r.position < 8 ? 13 + r.position : 54 + r.position));
        keycode_dmmod_Reel();
        ASSERT_EQ(keycode_dmmod_reel_get_page(), r.page);
        ASSERT_EQ(keycode_dmmod_reel_get_position(), r.position);
        keycode_dlgmod_Reel(r.key);
        EXPECT_EQ(keycode_dmmod_reel_get_page(), r.want_page);
        EXPECT_EQ(keycode_dmmod_reel_get_position(), r.want_position);
        EXPECT_EQ(mode(), DLG_MODE_REEL);
    }
}

// UNDEFINED on a mounted source clears its name and device file; on a
// frame memory it does nothing.
TEST_F(Reel, UndefinedRows)
{
    name(kP2, "REL2");
    devfile(kP2, "F2");
    monitor(kP2);
    keycode_dmmod_Reel();
    keycode_dlgmod_Reel(0x00B0);
    EXPECT_EQ(dm_name(kP2), "");
    EXPECT_EQ(aux_name(kP2), "");
    EXPECT_EQ(devfile(kP2), "");
    EXPECT_EQ(keycode_dmmod_reel_get_position(), 3);

    name((LOGID_FM1 + 1), "FMX");
    monitor((LOGID_FM1 + 1));
    keycode_dmmod_Reel();
    auto before = dm_copy();
    keycode_dlgmod_Reel(0x00B0);
    keycode_dlgmod_Reel(DMK_ENTER_TXT);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(aux_name((LOGID_FM1 + 1)), "FMX");
    EXPECT_EQ(keycode_dmmod_reel_get_position(), 9) << "ignored keys do not move the cursor";
}

// Keys of other steps are ignored; the text pad's other codes too.
TEST_F(Reel, OtherStepIgnoresKeys)
{
    name(LOGID_P1, "R1");
    monitor(LOGID_P1);
    keycode_dmmod_Reel();
    keycode_set_dlg_step(DLG_STEP_REEL_CCR_SEL);
    auto before = dm_copy();
    for (uint16_t k : {uint16_t(0x000A), uint16_t(0x00AB), uint16_t(0x00B0), uint16_t(0x000D)})
        keycode_dlgmod_Reel(k);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_REEL);
    EXPECT_EQ(keycode_dmmod_reel_get_position(), 1);
}

// FILE LIST opens the file-list console of the chosen device; CCR1 and
// CCR2 open the colour-correction sub-dialog of the source's reel.
TEST_F(Reel, FileListAndColourCorrection)
{
    monitor(LOGID_P1);
    zek_auxsetup_set_reel_name(aux(), "0001", LOGID_P1);
    keycode_dmmod_Reel();
    keycode_dlgmod_Reel(0x00B8);
    EXPECT_EQ(mode(), DLG_MODE_REEL_CCR);
    EXPECT_EQ(keycode_dmmod_reel_get_ccr_ch(), 1);
    keycode_dlgmod_reel_ccr(0x100F);
    keycode_dlgmod_Reel(0x00B7);
    EXPECT_EQ(mode(), DLG_MODE_REEL_CCR);
    EXPECT_EQ(keycode_dmmod_reel_get_ccr_ch(), 0);
    keycode_dlgmod_reel_ccr(0x100F);
    ASSERT_EQ(mode(), DLG_MODE_REEL);
    device(key_console_kit::kP2, 2, SERIAL_PORT_VDCP);
    std::memcpy(dm_get_reel(dm(), key_console_kit::kP2), "TAPE2", 5);
    keycode_dlgmod_Reel(0x00AB);
    keycode_dlgmod_Reel(0x00B5);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FLIST);
    EXPECT_EQ(flist_get_data_ctrl()->id, key_console_kit::kP2);
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
}

// ENTER(TXT) on the last position of a page moves to its first; UNDEFINED
// works on the recorder too.
TEST_F(Reel, EnterOnLastPositionWraps)
{
    enter_name(LOGID_P12, "L12X");
    EXPECT_EQ(dm_name(LOGID_P12), "L12X");
    EXPECT_EQ(keycode_dmmod_reel_get_position(), 0);
    EXPECT_EQ(reel_get_sel_lgid(), LOGID_R);
    name(LOGID_R, "MAST");
    keycode_dmmod_reel_set_txtpad();
    EXPECT_EQ(pad_line(), "MAST");
    keycode_dlgmod_Reel(0x00B0);
    EXPECT_EQ(dm_name(LOGID_R), "");
    EXPECT_EQ(aux_name(LOGID_R), "");
    enter_name(LOGID_AUX8, "AX8");
    EXPECT_EQ(aux_name(LOGID_AUX8), "AX8_");
    EXPECT_EQ(keycode_dmmod_reel_get_page(), 1);
    EXPECT_EQ(keycode_dmmod_reel_get_position(), 8);
}

} // namespace
