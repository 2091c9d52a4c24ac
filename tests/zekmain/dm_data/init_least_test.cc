// The neighbouring services the initial-settings console calls: the internal
// EDL of the list-operation layer and its start-up restore from the backup
// ring, and the small forms of the position built from
// the scratch pad, the event-dialog end, the assign-key console entry and the
// recorders' timecode sources.
#include <cstdio>
#include <cstdlib>

#include "tests/support/support.h"
#include "tests/zekmain/support/init_kit.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"

namespace {

using namespace init_kit;

class InitLeast : public InitFixture {};

// ---- position from the scratch pad --------------------------------------------------

TEST_F(InitLeast, PositionFromThePad)
{
    struct Row {
        const char *entry; // '+', '-' sign keys, 'F' the frame toggle; "" empty
        int32_t base;
        int result;
        int32_t fields;
        uint8_t fld; // the field answer (9: left as it was)
    };
    const Row rows[] = {
        {"", 500, 0, -1, 9},                              // empty: the field answer is left alone
        {"10000000", 0, 0, 2160000, 0},                   // a time of day
        {"12", 0, 0, 24, 0},                              // two digits: frames
        {"F123", 0, 0, 246, 0},                           // the frame toggle: frames
        {"+12", 2160000, 0, 2160024, 2},                  // an offset of frames: field setting
        {"+100", 2160000, 0, 2160000 + kSec, 2},          // an offset of a time
        {"-100", 30, 0, 5184000 - 30, 2},                 // before midnight wraps
        {"+100", -1, 0, kSec - 1, 2},                     // an unset base counts as -1
        {"25000000", 0, -1, 0, 9},                        // hour 25
        {"199", 0, -1, 0, 9},                             // frame 99
    };
    for (const Row &r : rows) {
        scrpad_data_clear(pad());
        for (const char *p = r.entry; *p; ++p)
            key(*p == '+' ? uint16_t(PLUS) : *p == '-' ? uint16_t(MINUS) : *p == 'F' ? uint16_t(FTC) : digit_key(*p));
        TCPOS base{};
        TcSetPosData(&base, r.base, TC_TYPE_30ND);
        TCPOS out{};
        TcSetPosData(&out, 7, 0);
        uint8_t fld = 9;
        EXPECT_EQ(dm_lib_create_set_pos_data(&out, &fld, &base, pad()), r.result) << r.entry;
        if (r.result == 0) {
            EXPECT_EQ(out.tcfield, r.fields) << r.entry;
            EXPECT_EQ(out.tctype, TC_TYPE_30ND) << r.entry;
        }
        EXPECT_EQ(fld, r.fld) << r.entry;
        EXPECT_EQ(dm_lib_create_set_pos_data(&out, nullptr, &base, pad()), r.result) << r.entry;
    }
}

// ---- internal EDL ----------------------------------------------------------------------

TEST_F(InitLeast, ChkAndDeleteAll)
{
    EXPECT_EQ(lo_ChkEditExist(), 0);
    EXPECT_EQ(lo_DeleteEditAll(), 0);
    store_edit(1);
    store_edit(2);
    EXPECT_EQ(lo_ChkEditExist(), 1);
    EXPECT_EQ(lo_DeleteEditAll(), 1);
    EXPECT_EQ(edits(), 0u);
    EXPECT_EQ(lo_ChkEditExist(), 0);
    // The emptied list takes edits again.
    store_edit(3);
    EXPECT_EQ(edits(), 1u);
    lo_intUseEdl(nullptr);
    EXPECT_EQ(lo_ChkEditExist(), 0);
    EXPECT_EQ(lo_DeleteEditAll(), 0);
}

class InitEdlRestore : public InitFixture {
protected:
    void SetUp() override
    {
        InitFixture::SetUp();
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
        root.mkdirs("/data");
        g_zek_system_error = 0;
    }
    void TearDown() override
    {
        unsetenv("PANEL_ROOT");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "./");
        g_zek_system_error = 0;
        InitFixture::TearDown();
    }
    void slot_number(int32_t n)
    {
        root.write("/data/internal_edl_no", std::string(reinterpret_cast<const char *>(&n), 4));
    }
    // An image of a list holding the edits numbered.
    std::string image_of(std::initializer_list<uint16_t> numbers)
    {
        lm_kit::List l{64};
        for (uint16_t n : numbers) {
            auto dc = lm_kit::cut_dc(n);
            EXPECT_EQ(lm_kit::store(l, dc.get()), 0);
        }
        return edl_image(l);
    }
    const lm_list_info *info() { return reinterpret_cast<const lm_list_info *>(lo_intGetEdl()); }
    testsupport::TempRoot root;
};

TEST_F(InitEdlRestore, NoNumberFileStartsEmpty)
{
    EXPECT_EQ(lo_intInit(), 0);
    ASSERT_NE(lo_intGetEdl(), nullptr);
    EXPECT_EQ(info()->listLen, 0u);
    EXPECT_EQ(info()->EDLsize, LO_INT_EDL_CELLS);
    EXPECT_EQ(info()->freeLen, LO_INT_EDL_CELLS - 1);
    EXPECT_EQ(g_zek_system_error, 0u);
}

TEST_F(InitEdlRestore, TheNamedSlotIsRestored)
{
    root.write("/data/internal_edl.0", image_of({1}));
    root.write("/data/internal_edl.3", image_of({5, 6, 7}));
    slot_number(3);
    EXPECT_EQ(lo_intInit(), 0);
    EXPECT_EQ(info()->listLen, 3u);
    EXPECT_EQ(lo_GetEditNumberTop(), 5);
    EXPECT_EQ(lo_GetEditNumberEnd(), 7);
    EXPECT_EQ(lo_ChkEditExist(), 1);
    // Every cell not read is free again, in ascending order.
    lm_edit_data *l = lo_intGetEdl();
    uint32_t used = 0;
    for (uint32_t c = info()->listHead; c != 0; c = l[c].nextEDIT)
        used += lm_getCellNumOfEdit(l, &l[c]);
    EXPECT_EQ(info()->freeLen + 1 + used, LO_INT_EDL_CELLS);
    uint32_t c = info()->freeHead, n = 0, prev = 0;
    while (c != 0 && n <= LO_INT_EDL_CELLS) {
        EXPECT_GT(c, prev);
        EXPECT_EQ(l[c].preEDIT, prev);
        prev = c;
        c = l[c].nextEDIT;
        ++n;
    }
    EXPECT_EQ(n, info()->freeLen);
    EXPECT_EQ(prev, info()->freeTail);
    // The restored list takes a new edit and gives it up again.
    auto dc = lm_kit::cut_dc(8);
    EXPECT_EQ(lm_kit::store(l, dc.get()), 0);
    EXPECT_EQ(lo_DeleteEditAll(), 1);
    EXPECT_EQ(info()->listLen, 0u);
    EXPECT_EQ(g_zek_system_error, 0u);
}

TEST_F(InitEdlRestore, AnEmptyImageRestoresEmpty)
{
    root.write("/data/internal_edl.1", image_of({}));
    slot_number(1);
    EXPECT_EQ(lo_intInit(), 0);
    EXPECT_EQ(info()->listLen, 0u);
    EXPECT_EQ(lo_ChkEditExist(), 0);
}

TEST_F(InitEdlRestore, DamagedImagesAreRefused)
{
    const std::string good = image_of({1, 2});
    std::string loop = good; // the first edit names itself as the next
    std::memcpy(&loop[36], &loop[0], 4);
    std::string far_link = good; // a next edit beyond the list
    const uint32_t beyond = 70000;
    std::memcpy(&far_link[36], &beyond, 4);
    std::string big = good; // an image of a larger list
    const uint32_t cells = LO_INT_EDL_CELLS + 1;
    std::memcpy(&big[28], &cells, 4);
    struct Row {
        const char *what;
        std::string image;
        int32_t slot;
    };
    const Row rows[] = {
        {"short", good.substr(0, good.size() - 10), 2},
        {"header only", good.substr(0, 20), 2},
        {"loop", loop, 2},
        {"far link", far_link, 2},
        {"larger list", big, 2},
        {"no slot file", good, 4},
        {"slot number 6", good, 6}, // the ring has slots 0 to 5 only
        {"slot number 9", good, 9},
        {"slot number 10", good, 10},
        {"slot number -1", good, -1},
    };
    for (const Row &r : rows) {
        g_zek_system_error = 0;
        root.write("/data/internal_edl.2", r.image);
        root.write("/data/internal_edl.6", r.image);
        root.write("/data/internal_edl.9", r.image);
        slot_number(r.slot);
        EXPECT_EQ(lo_intInit(), -1) << r.what;
        ASSERT_NE(lo_intGetEdl(), nullptr) << r.what;
        EXPECT_EQ(info()->listLen, 0u) << r.what;
        EXPECT_EQ(info()->freeLen, LO_INT_EDL_CELLS - 1) << r.what;
        EXPECT_EQ(g_zek_system_error, uint32_t(ZEK_SYSERR_EDL_RESTORE)) << r.what;
    }
    root.write("/data/internal_edl_no", "ab");
    g_zek_system_error = 0;
    EXPECT_EQ(lo_intInit(), -1);
    EXPECT_EQ(g_zek_system_error, uint32_t(ZEK_SYSERR_EDL_RESTORE));
}

// ---- key consoles ------------------------------------------------------------------------

TEST_F(InitLeast, EventDialogEnd)
{
    keycode_set_bkgd_dlg_mode(DLG_MODE_GPI);
    keycode_set_dlg_mode(DLG_MODE_INITIAL);
    keycode_set_dlg_step(5);
    dm_evt_dlg_end();
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_INIT);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INIT);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_INIT);
}

TEST_F(InitLeast, AssignKeyConsoleEntry)
{
    type("42");
    keycode_asnkey_init();
    EXPECT_EQ(keycode_initmod_get_funcmod(), INIT_FUNC_MODE_ASSIGN_KEY);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_ASSIGNKEY);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_ASSIGN_KEY);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_ASSIGN_KEY);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    EXPECT_EQ(pfk_dtb.lrn.mode, PFK_MODE_OFF);
    EXPECT_EQ(pfk_dtb.exe.mode, PFK_MODE_OFF);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_INIT_ASSIGN_KEY));
}

TEST_F(InitLeast, RecordersTakeTheTimecodeSourceOfR1)
{
    _ZEK_INIT_DATA *rec = cur();
    zek_init_set_logical_id(rec, LOGID_R1, 0);
    zek_init_set_logical_id(rec, LOGID_R2, 1);
    zek_init_set_logical_id(rec, LOGID_R3, 2);
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    zek_auxsetup_set_tc_src(aux, 3, LOGID_R1);
    chg_id_axstup_tc_src();
    EXPECT_EQ(zek_auxsetup_get_tc_src(aux, LOGID_R2), 3);
    EXPECT_EQ(zek_auxsetup_get_tc_src(aux, LOGID_R3), 3);
    // Without a port R1 has none (6), which is not passed on.
    zek_auxsetup_set_tc_src(aux, 1, LOGID_R3);
    zek_init_set_logical_id(rec, LOGID_PGM_MAX, 0);
    ASSERT_EQ(zek_auxsetup_get_tc_src(aux, LOGID_R1), 6);
    chg_id_axstup_tc_src();
    EXPECT_EQ(zek_auxsetup_get_tc_src(aux, LOGID_R2), 3);
    EXPECT_EQ(zek_auxsetup_get_tc_src(aux, LOGID_R3), 1);
}

TEST_F(InitLeast, ButtEditChangeIsPassedOn)
{
    // An IN point the time track holds (status 4) and one hidden by the butt
    // edit (status 5).
    DM_DATA *dm = dm_get_cur_dmdata();
    dm->edittag &= ~uint32_t(DM_EDITTAG_RECALL); // the DM is no recalled edit
    dm_set_inpoint_stat(dm, 2, DM_TCSTAT_TIMETRACK);
    dm_set_inpoint_stat(dm, 3, DM_TCSTAT_INVISIBLE);
    _ZEK_INIT_DATA a = *cur(), b = *cur();
    zek_init_set_butt_edit(&a, 0);
    zek_init_set_butt_edit(&b, 0);
    butt_edit_stat_ctrl(&a, &b); // no change
    EXPECT_EQ(dm_get_inpoint_stat(dm, 2), DM_TCSTAT_TIMETRACK);
    EXPECT_EQ(dm_get_inpoint_stat(dm, 3), DM_TCSTAT_INVISIBLE);
    zek_init_set_butt_edit(&b, 1);
    butt_edit_stat_ctrl(&a, &b); // switched on
    EXPECT_EQ(dm_get_inpoint_stat(dm, 2), DM_TCSTAT_INVISIBLE);
    EXPECT_EQ(dm_get_inpoint_stat(dm, 3), DM_TCSTAT_INVISIBLE);
    butt_edit_stat_ctrl(&b, &a); // switched off
    EXPECT_EQ(dm_get_inpoint_stat(dm, 2), DM_TCSTAT_TIMETRACK);
    EXPECT_EQ(dm_get_inpoint_stat(dm, 3), DM_TCSTAT_TIMETRACK);
    dm_set_inpoint_stat(dm, 2, DM_TCSTAT_INVALID);
    dm_set_inpoint_stat(dm, 3, DM_TCSTAT_INVALID);
}

TEST_F(InitLeast, NewPageRecall)
{
    DM_DATA *np = dm_get_new_page_dmdata();
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_set_editnum(dm, 5);
    dm_set_editnum(np, 0xFFFF);
    dm_new_page_recall(7);
    EXPECT_EQ(dm_get_editnum(dm), 5);
    dm_set_editnum(np, 12);
    dm_new_page_recall(7);
    EXPECT_EQ(dm_get_editnum(dm), 12);
}

} // namespace
