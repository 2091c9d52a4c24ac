// The buffers beside the current edit: the LAST X ring of timecode sets, the
// last-edit pair with its register folders, the save buffer and EXCHANGE,
// and the whole-record comparison that decides when the pair is taken.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/zekmain/support/auto_ex_kit.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/file_utility/flo_if.h"

namespace {

namespace fs = std::filesystem;
using auto_ex_kit::Pip;

constexpr uint32_t P2 = 2, P3 = 3, P4 = 4, P5 = 5, P7 = 7, FM2 = 63;

const uint8_t *upath(const char *s) { return reinterpret_cast<const uint8_t *>(s); }
std::string path_of(const DM_DATA *dm)
{
    const uint8_t *p = dm_get_reg_path(dm);
    return p != nullptr ? reinterpret_cast<const char *>(p) : "";
}

class DmBuffersFixture : public auto_ex_kit::Env {
protected:
    std::string work(const std::string &dir) const { return data_path("ZEKWORK/" + dir); }
    void put(const std::string &dir, const std::string &name, const std::string &text) const
    {
        fs::create_directories(work(dir));
        std::ofstream(work(dir) + name) << text;
    }
    std::string read(const std::string &dir, const std::string &name) const
    {
        std::ifstream f(work(dir) + name);
        std::string s;
        std::getline(f, s);
        return s;
    }
    bool has(const std::string &dir, const std::string &name) const { return fs::exists(work(dir) + name); }
    // The in point of P1 marks which timecode set a record holds.
    static int32_t mark(const DM_DATA *d) { return d->tcdata[LOGID_P1].inpoint.pos.tcfield; }
    static void set_mark(int32_t v) { in(LOGID_P1, v); }
    // Messages of one AID and sub-code among those sent.
    static size_t count(const std::vector<Pip> &pips, uint16_t aid, uint16_t sub)
    {
        size_t n = 0;
        for (const Pip &p : pips)
            if (p.aid == aid && p.data.size() >= 2 && (p.data[0] << 8 | p.data[1]) == sub)
                ++n;
        return n;
    }
};

class LastX : public DmBuffersFixture {};
class LastEdit : public DmBuffersFixture {};
class SaveBuf : public DmBuffersFixture {};

// ---------------------------------------------------------------- LAST X

TEST_F(LastX, KeepsFiveOfSixStores)
{
    for (int32_t s = 1; s <= 6; ++s) {
        set_mark(s * 100);
        // The newest set holds a hidden butt-edit in point on P2.
        if (s == 6) {
            in(P2, 50);
            dm_set_inpoint_stat(dm(), P2, DM_TCSTAT_INVISIBLE);
        }
        last_x_buf_store();
        last_x_buf_unlock();
    }
    EXPECT_EQ(Last_x_buf.store_index, 5);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(Last_x_buf.tcdata[slot][LOGID_P1].inpoint.pos.tcfield, (slot + 2) * 100) << slot;
    // The first recall saves the current set in slot 5 and brings the newest.
    set_mark(999);
    pips();
    // In the sync-time step of the aux setup the sync cursor follows the
    // recalled points.
    keycode_set_dlg_mode(DLG_MODE_AUXSETUP);
    keycode_set_dlg_step(DLG_STEP_AUXSETUP_MS_SYNC);
    std::memset(ms_ctrl_get_sync_trgt_src(), 0, 3 * sizeof(uint32_t));
    last_x_buf_recall();
    EXPECT_EQ(Last_x_buf.tcdata[5][LOGID_P1].inpoint.pos.tcfield, 999);
    EXPECT_EQ(mark(dm()), 600);
    // With butt edit off the hidden in point comes back as a time-track one.
    EXPECT_EQ(dm_get_inpoint_stat(dm(), P2), DM_TCSTAT_TIMETRACK);
    const uint32_t *cursor = keycode_dmmod_get_sync_trgt();
    EXPECT_TRUE(dm_idset_chk(cursor, LOGID_P1));
    EXPECT_TRUE(dm_idset_chk(cursor, P2));
    EXPECT_FALSE(dm_idset_chk(cursor, P3));
    keycode_set_dlg_mode(0);
    keycode_set_dlg_step(0);
    EXPECT_EQ(count(pips(), 0x2005, 0x8005), 1u); // the initial speeds
}

TEST_F(LastX, RecallsCycleThroughEverySetAndTheSavedCurrent)
{
    for (int32_t s = 1; s <= 3; ++s) {
        set_mark(s);
        last_x_buf_store();
        last_x_buf_unlock();
    }
    set_mark(50);
    const int32_t want[] = {3, 2, 1, 50, 3, 2, 1, 50};
    for (int32_t w : want) {
        last_x_buf_recall();
        EXPECT_EQ(mark(dm()), w);
    }
    // The master/sub data and time track travel with the set.
    EXPECT_EQ(Last_x_buf.store_index, 3);
}

TEST_F(LastX, StoreAfterARecallKeepsTheSavedSetAsTheNewest)
{
    set_mark(1);
    last_x_buf_store();
    last_x_buf_unlock();
    set_mark(2);
    last_x_buf_store();
    last_x_buf_unlock();
    set_mark(7);
    last_x_buf_recall(); // saves 7 in slot 2, brings 2
    EXPECT_EQ(mark(dm()), 2);
    set_mark(8);         // an operation changes the recalled set
    last_x_buf_store();  // the saved 7 becomes the newest; 8 is not stored
    EXPECT_EQ(Last_x_buf.store_index, 3);
    EXPECT_EQ(Last_x_buf.recall_lock, 0);
    last_x_buf_unlock();
    last_x_buf_recall();
    EXPECT_EQ(mark(dm()), 7);
}

TEST_F(LastX, LockSkipsStoresAndEmptyRingRecallsNothing)
{
    set_mark(10);
    last_x_buf_recall(); // nothing stored
    EXPECT_EQ(mark(dm()), 10);
    EXPECT_EQ(Last_x_buf.recall_lock, 0);
    last_x_buf_store();
    set_mark(20);
    last_x_buf_store(); // locked: skipped
    EXPECT_EQ(Last_x_buf.store_index, 1);
    last_x_buf_unlock();
    last_x_buf_lock();
    last_x_buf_store();
    EXPECT_EQ(Last_x_buf.store_index, 1);
    // The set is the timecodes, master/sub data and time track.
    last_x_buf_unlock();
    dm_set_ms_data(dm(), P2, 1);
    dm_set_time_track_spd(dm(), P2, 500);
    last_x_buf_store();
    last_x_buf_unlock();
    dm_set_ms_data(dm(), P2, 0);
    dm_set_time_track_spd(dm(), P2, 1000);
    last_x_buf_recall();
    EXPECT_EQ(dm_get_ms_data(dm(), P2), 1);
    EXPECT_EQ(dm_get_time_track_spd(dm(), P2), 500);
    EXPECT_EQ(mark(dm()), 20);
    last_x_buf_init();
    EXPECT_EQ(Last_x_buf.store_index, 0);
    EXPECT_EQ(Last_x_buf.recall_index, 0);
}

TEST_F(LastX, AllClearStoresTheSetThroughTheEditorsHook)
{
    set_mark(300);
    dm_all_clear_dmdata(dm());
    EXPECT_EQ(Last_x_buf.store_index, 1);
    EXPECT_EQ(Last_x_buf.lock, 0); // unlocked right after the store
    last_x_buf_recall();
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_P1), DM_TCSTAT_SET);
}

// ---------------------------------------------------------------- comparison

TEST_F(LastEdit, ComparisonIgnoresRegisterPathAndCarriedPreread)
{
    DM_DATA *a = dm();
    DM_DATA *b = dm_get_last_ed_tmp_dmdata();
    dm_copy_dmdata(b, a);
    EXPECT_EQ(dm_compare_data(a, b), 0);
    dm_set_evt(a, 2); // effect registers
    dm_set_reg_path(a, upath("REG_NEW/"));
    a->preread = 2;
    b->preread = 1;
    EXPECT_EQ(dm_compare_data(a, b), 0);
    in(P2, auto_ex_kit::kT0);
    EXPECT_EQ(dm_compare_data(a, b), 1);
    dm_copy_dmdata(b, a);
    // Input-point or snapshot registers changed since the pair was taken.
    dm_set_evt(a, 1);
    dm_set_evt(b, 1);
    EXPECT_EQ(dm_compare_data(a, b), 0);
    last_edit_buf_mod_f_on();
    EXPECT_EQ(dm_compare_data(a, b), 1);
    dm_clr_evt(b, 1);
    dm_clr_evt(a, 1);
    EXPECT_EQ(dm_compare_data(a, b), 0);
    dm_set_evt(a, 4);
    dm_set_evt(b, 4);
    EXPECT_EQ(dm_compare_data(a, b), 1);
}

// ---------------------------------------------------------------- last edit

TEST_F(LastEdit, PreviewStoreTakesTheWorkCopyOnlyWhenTheEditChanged)
{
    // The work copy starts as the current edit: nothing to take.
    last_edit_buf_rcl_edt();
    const uint8_t led = Last_edit_buf_index, tmp = Last_edit_tmp_buf_index;
    last_edit_buf_store_preview();
    EXPECT_EQ(Last_edit_buf_index, led);
    EXPECT_EQ(Last_edit_tmp_buf_index, tmp);
    // The work copy had registers in REG_LTED; the current edit has its own.
    DM_DATA *work_copy = dm_get_last_ed_tmp_dmdata();
    dm_set_evt(work_copy, 1);
    dm_set_reg_path(work_copy, upath("REG_LTED/"));
    put("REG_LTED/", "PP_099.SSS", "previous");
    in(LOGID_P1, auto_ex_kit::kT0);
    dm()->preread = 2;
    dm_set_eff_send(dm());
    dm_set_swvp_r_send(dm());
    dm_set_evt(dm(), 2);
    dm_set_reg_path(dm(), upath("REG_NEW/"));
    put("REG_NEW/", "ME1_099.SKF", "current");
    last_edit_buf_mod_f_on();
    last_edit_buf_store_preview();
    EXPECT_EQ(Last_edit_buf_index, tmp);
    EXPECT_EQ(Last_edit_tmp_buf_index, led);
    // The previous work copy is the last edit now, its files in REG_LED.
    EXPECT_EQ(path_of(dm_get_last_ed_dmdata()), "REG_LED/");
    EXPECT_EQ(read("REG_LED/", "PP_099.SSS"), "previous");
    // The new work copy is the current edit without send bits and carried pre-read.
    const DM_DATA *w = dm_get_last_ed_tmp_dmdata();
    EXPECT_EQ(mark(w), auto_ex_kit::kT0);
    EXPECT_EQ(w->preread, 1);
    EXPECT_EQ(dm_get_edittag(w) & 0x38u, 0u);
    EXPECT_EQ(path_of(w), "REG_LTED/");
    EXPECT_EQ(read("REG_LTED/", "ME1_099.SKF"), "current");
    EXPECT_FALSE(has("REG_LTED/", "PP_099.SSS"));
    EXPECT_EQ(Last_edit_Reg_Mod_F, 0);
    // The current edit keeps its own.
    EXPECT_EQ(dm()->preread, 2);
    EXPECT_EQ(path_of(dm()), "REG_NEW/");
    EXPECT_EQ(read("REG_NEW/", "ME1_099.SKF"), "current");
    // Nothing changed since (the send requests done): a second preview
    // store does nothing.
    dm_clr_eff_send(dm());
    dm_clr_swvp_r_send(dm());
    last_edit_buf_store_preview();
    EXPECT_EQ(Last_edit_buf_index, tmp);
}

TEST_F(LastEdit, StoreIntoTheListTakesTheLastEdit)
{
    dm_set_evt(dm(), 4);
    dm_set_reg_path(dm(), upath("REG_NEW/"));
    put("REG_NEW/", "PP_004.SSN", "snap");
    put("REG_LED/", "ME2_099.SSS", "stale");
    dm()->preread = 2;
    dm_set_swvp_send(dm());
    in(P3, 1234);
    last_edit_buf_mod_f_on();
    last_edit_buf_store_dm_store(42);
    EXPECT_TRUE(dm_get_edittag(dm()) & DM_EDITTAG_RECALL);
    const DM_DATA *led = dm_get_last_ed_dmdata();
    EXPECT_EQ(led->editnum, 42);
    EXPECT_TRUE(dm_get_edittag(led) & DM_EDITTAG_RECALL);
    EXPECT_EQ(dm_get_edittag(led) & 0x38u, 0u);
    EXPECT_EQ(led->preread, 1);
    EXPECT_EQ(led->tcdata[P3].inpoint.pos.tcfield, 1234);
    EXPECT_EQ(path_of(led), "REG_LED/");
    EXPECT_EQ(read("REG_LED/", "PP_004.SSN"), "snap");
    EXPECT_FALSE(has("REG_LED/", "ME2_099.SSS"));
    EXPECT_EQ(Last_edit_Reg_Mod_F, 0);
}

TEST_F(LastEdit, LastEditKeyExchangesOnlyTheSameEdit)
{
    DM_DATA *cur = dm();
    DM_DATA *led = dm_get_last_ed_dmdata();
    cur->editnum = 5;
    led->editnum = 6;
    in(LOGID_P1, 111);
    const uint8_t ci = Cur_dm_index;
    pips();
    last_edit_buf_recall();
    EXPECT_EQ(Cur_dm_index, ci); // another edit number: nothing
    EXPECT_TRUE(pips().empty());

    // The same number: the two records trade places.
    dm_copy_dmdata(led, cur);
    led->tcdata[LOGID_P1].inpoint.pos.tcfield = 222;
    led->editnum = 5;
    led->preread = 1;
    dm_set_reel(led, P4, upath("OLD"));
    dm_set_reel(cur, P4, upath("NEWREEL"));
    cur->preread = 2;
    dm_set_recflag(cur, 1);
    cur->efftype.fgsrc = P7;
    cur->efftype.type = DM_EFF_CUT;
    dm_set_evt(cur, 1);
    dm_set_reg_path(cur, upath("REG_NEW/"));
    put("REG_NEW/", "PP_099.SSS", "cur");
    keycode_set_dlg_mode(DLG_MODE_TSET);
    last_edit_buf_recall();
    EXPECT_NE(Cur_dm_index, ci);
    DM_DATA *now = dm();
    DM_DATA *then = dm_get_last_ed_dmdata();
    EXPECT_EQ(mark(now), 222);
    EXPECT_EQ(mark(then), 111);
    EXPECT_EQ(std::memcmp(dm_get_reel(now, P4), "NEWREEL", 7), 0);
    EXPECT_TRUE(dm_get_edittag(now) & DM_EDITTAG_RECORDED); // took the current tag
    EXPECT_EQ(now->preread, 2);                              // the carried pre-read follows
    EXPECT_EQ(then->preread, 1);
    EXPECT_EQ(now->efftype.fgsrc, P7); // not a key: the new last edit's
    // The new last edit's registers moved to REG_LED.
    EXPECT_EQ(path_of(then), "REG_LED/");
    EXPECT_EQ(read("REG_LED/", "PP_099.SSS"), "cur");
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INIT);
    EXPECT_EQ(count(pips(), 0x2005, 0x8005), 1u);
}

TEST_F(LastEdit, InitEmptiesTheLastEditAndItsFolder)
{
    put("REG_LED/", "PP_099.SSS", "x");
    last_edit_buf_mod_f_on();
    last_edit_buf_init();
    EXPECT_EQ(dm_get_last_ed_dmdata()->editnum, 0xFFFF);
    EXPECT_FALSE(has("REG_LED/", "PP_099.SSS"));
    EXPECT_EQ(Last_edit_Reg_Mod_F, 0);
}

// ---------------------------------------------------------------- save buffer

TEST_F(SaveBuf, ExchangeWithAnEmptyBufferDoesNothingAndDoesNotBeep)
{
    zek_setup_set_mark_beep(setup(), 1);
    in(LOGID_P1, 77);
    dm_save_buf_init();
    pips();
    dm_save_buf_xchg();
    EXPECT_TRUE(pips().empty());
    EXPECT_EQ(mark(dm()), 77);
    // The save sounds the mark beep: the link carries it.
    dm_save_buf_save(dm());
    const std::vector<Pip> p = pips();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].aid, 0x2003);
    EXPECT_EQ(p[0].data, (auto_ex_kit::Bytes{0x80, 0x03, 0x01}));
}

TEST_F(SaveBuf, SaveKeepsACopyWithItsRegisters)
{
    put("REG_SAVE/", "ME3_099.SSS", "stale");
    put("REG_NEW/", "USR1_099.SKF", "eff");
    dm_set_evt(dm(), 2);
    dm_set_reg_path(dm(), upath("REG_NEW/"));
    dm()->preread = 2;
    dm_set_eff_send(dm());
    in(P2, 55);
    dm_save_buf_save(dm());
    DM_DATA *b = dm_save_buf_get_dmdata();
    EXPECT_EQ(b, &Dm_Save_Buf);
    EXPECT_EQ(b->tcdata[P2].inpoint.pos.tcfield, 55);
    EXPECT_EQ(b->preread, 1);
    EXPECT_EQ(dm_get_edittag(b) & 0x38u, 0u);
    EXPECT_EQ(path_of(b), "REG_SAVE/");
    EXPECT_EQ(read("REG_SAVE/", "USR1_099.SKF"), "eff");
    EXPECT_FALSE(has("REG_SAVE/", "ME3_099.SSS"));
    dm_save_buf_init();
    EXPECT_EQ(b->editnum, 0xFFFF);
    EXPECT_FALSE(has("REG_SAVE/", "USR1_099.SKF"));
}

TEST_F(SaveBuf, ExchangeKeepsTimecodesAndTakesNumberReelsAndFiles)
{
    zek_setup_set_mark_beep(setup(), 1);
    // The saved edit: a key from P5 with its own timecodes and registers.
    in(LOGID_P1, 1000);
    dm()->efftype.type = DM_EFF_KEY;
    dm()->efftype.tosrc = P5;
    dm()->editnum = 3;
    dm_set_reel(dm(), LOGID_P1, upath("SAVED"));
    dm_set_evt(dm(), 1);
    dm_set_reg_path(dm(), upath("REG_NEW/"));
    put("REG_NEW/", "PP_099.SSS", "saved");
    dm_save_buf_save(dm());
    // The current edit changes: another number, reel, device file, registers.
    dm_init_dmdata(dm());
    in(LOGID_P1, 2000);
    dm()->editnum = 9;
    dm()->preread = 2;
    dm_set_recall_page(dm(), 1);
    dm_set_reel(dm(), LOGID_P1, upath("NOW"));
    dm_set_dev_file(dm(), FM2, upath("CLIP2"));
    dm_set_fmfiledata_dur(dm(), FM2, 600);
    dm_set_evt(dm(), 4);
    dm_set_reg_path(dm(), upath("REG_NEW/"));
    fs::remove_all(work("REG_NEW/"));
    put("REG_NEW/", "PP_001.SSN", "now");
    keycode_set_dlg_mode(DLG_MODE_TSET);
    pips();
    dm_save_buf_xchg();
    DM_DATA *cur = dm();
    DM_DATA *buf = dm_save_buf_get_dmdata();
    // The exchanged edit keeps its timecodes and effect ...
    EXPECT_EQ(mark(cur), 1000);
    EXPECT_EQ(cur->efftype.type, DM_EFF_KEY);
    EXPECT_EQ(cur->efftype.fgsrc, P5); // a key: its own to source
    // ... and takes the replaced edit's number, tag, reels, device files, FM data.
    EXPECT_EQ(cur->editnum, 9);
    EXPECT_TRUE(dm_get_edittag(cur) & DM_EDITTAG_RECALL);
    EXPECT_EQ(std::memcmp(dm_get_reel(cur, LOGID_P1), "NOW\0\0\0\0", 7), 0);
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_dev_file(cur, FM2)), "CLIP2");
    EXPECT_EQ(dm_get_fmfiledata_dur(cur, FM2), 600);
    EXPECT_EQ(cur->preread, 0); // the saved edit had no pre-read
    // The replaced edit is in the buffer, its registers in REG_SAVE.
    EXPECT_EQ(mark(buf), 2000);
    EXPECT_EQ(buf->preread, 1);
    EXPECT_EQ(path_of(buf), "REG_SAVE/");
    EXPECT_EQ(read("REG_SAVE/", "PP_001.SSN"), "now");
    // The two folders exchanged their files: the current edit's are where
    // its path says.
    EXPECT_EQ(path_of(cur), "REG_NEW/");
    EXPECT_EQ(read("REG_NEW/", "PP_099.SSS"), "saved");
    EXPECT_FALSE(has("REG_NEW/", "PP_001.SSN"));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INIT);
    const std::vector<Pip> p = pips();
    EXPECT_EQ(count(p, 0x2005, 0x8005), 1u); // initial speeds
    EXPECT_EQ(count(p, 0x2003, 0x8003), 1u); // the mark beep
}

} // namespace

namespace {

class DmPrint : public DmBuffersFixture {};

TEST_F(DmPrint, BufferPrintsNameTheirBufferAndFields)
{
    dm()->editnum = 5;
    dm()->efftype.type = DM_EFF_WIPE;
    dm()->efftype.tosrc = P2;
    dm()->efftype.wipeparam.pattern = 0x1A;
    dm()->efftype.wipeparam.direction = 1;
    dm_tgl_csrc(dm(), P3, DM_CSRC);
    dm_set_reel(dm(), LOGID_P1, upath("REEL1"));
    in(LOGID_P1, 1234);
    testing::internal::CaptureStdout();
    dm_buf_print();
    const std::string out = testing::internal::GetCapturedStdout();
    for (const char *line :
         {"Current DM Print\n", "editnum = 5 | dmbase = Video Base | effbase = Eff Start\n",
          "Edit Tag = No Rec / New Page | Audio Src = Undefine (4e) | Recorder = R\n", "Edit Mode = Video A1 A2 \n",
          "Bkgd C-Roll = [P3][][]\n", "Effect Type = Wipe From = P1 To = P2 Trans = 60 Pttern = 1a Direct = Reverse\n",
          "P1 REEL1 ", "P1 In 1234  Out Default Dur Default Dmc Default"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    testing::internal::CaptureStdout();
    last_edit_buf_print();
    last_edit_tmp_buf_print();
    dm_print_audio_name(19);
    dm_print_lgid_name(77);
    dm_print_lgid_name(76);
    const std::string more = testing::internal::GetCapturedStdout();
    EXPECT_NE(more.find("Last Edit Buf Print\n"), std::string::npos);
    EXPECT_NE(more.find("Last Edit Tmp Buf Print\n"), std::string::npos);
    EXPECT_NE(more.find("Undef(19)Undefine (4d)R4"), std::string::npos);
}

} // namespace
