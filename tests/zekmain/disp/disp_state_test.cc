// Display state of the editor screen: reset, setters and getters of the
// wanted state, the layouts of every screen type, the pop-up's place, and
// the area and colour getters.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/support/disp_kit.h"
#include "zekmain/disp/disp_popup.h"

using namespace disp_kit;

namespace {

// The three fixtures add nothing to DispTest. They split the test names into state, layout and
// colour, so that each group can be run by its own filter.
class DispState : public DispTest {};
class Layout : public DispTest {};
class Colour : public DispTest {};

// ---------------------------------------------------------------- state

TEST_F(DispState, ResetShowsTheDmScreenAndCopiesItToTheWantedState)
{
    // The wanted state is made dirty first, so the reset has something to undo; the loop then
    // expects the same defaults in both records.
    cur()->type = DISP_TYP_FILE;
    cur()->dlg_info.title = 7;
    disp_init_info();
    for (_DISP_INFO *s : {pre(), cur()}) {
        EXPECT_EQ(s->ctrl, 1);
        EXPECT_EQ(s->type, DISP_TYP_DM);
        EXPECT_EQ(s->pInit, zek_init_get_cur_init_data());
        EXPECT_EQ(s->popup_info.type, 0u);
        EXPECT_EQ(s->dlg_info.ctrl, 1);
        // The flags are 0 or 1, so a sum of 0 means that none of the five is raised.
        EXPECT_EQ(s->dlg_info.disp_title + s->dlg_info.disp_fst_msg + s->dlg_info.disp_snd_msg +
                      s->dlg_info.disp_err + s->dlg_info.disp_err_beep,
                  0);
        EXPECT_EQ(s->dlg_info.title, 0u);
        EXPECT_EQ(s->dlg_info.fst_msg, 0u);
        EXPECT_EQ(s->dlg_info.snd_msg, 0u);
        EXPECT_EQ(s->dlg_info.err_typ, 0u);
        // 83 stands for no error: it is one above the highest number the error setters take.
        EXPECT_EQ(s->dlg_info.err, 83u);
        EXPECT_EQ(s->dlg_info.err_len, 0u);
        EXPECT_EQ(s->dlg_info.err_str[0], '\0');
        EXPECT_EQ(s->scrl_info.type, static_cast<UINT>(DISP_SCRL_TYP_NOTE));
        EXPECT_EQ(s->func_info.type, 215u);
        EXPECT_EQ(s->func_info.disp, 1);
        expect_para(s->layout.scrl, 24, 0, 102, 19, "scroll");
    }
    // Entry 1 is the wanted state, which the setters change, and entry 0 the shown one.
    EXPECT_EQ(disp_get_cur_info(), &Disp_Info[1]);
    EXPECT_EQ(disp_get_pre_info(), &Disp_Info[0]);
}

TEST_F(DispState, SentinelsLeaveTheDialogLinesAndTheFunctionRowUnchanged)
{
    // Each setter has its own number for "leave as it is": 148, 211, 64 and 214.
    disp_set_dlg_title(148);
    disp_set_dlg_msg_fst(211);
    disp_set_dlg_msg_snd(64);
    // The call hands back the number it was given even when it keeps the old row, so the return
    // value does not tell whether the row changed; the stored type is still 215.
    EXPECT_EQ(disp_set_func(214), 214u);
    EXPECT_EQ(cur()->dlg_info.disp_title, 0);
    EXPECT_EQ(cur()->dlg_info.disp_fst_msg, 0);
    EXPECT_EQ(cur()->dlg_info.disp_snd_msg, 0);
    EXPECT_EQ(cur()->dlg_info.title, 0u);
    EXPECT_EQ(cur()->func_info.type, 215u);

    disp_set_dlg_title(12);
    disp_set_dlg_msg_fst(230);
    disp_set_dlg_msg_snd(70);
    EXPECT_EQ(disp_set_func(143), 143u);
    EXPECT_EQ(cur()->dlg_info.title, 12u);
    EXPECT_EQ(cur()->dlg_info.fst_msg, 230u);
    EXPECT_EQ(cur()->dlg_info.snd_msg, 70u);
    EXPECT_EQ(cur()->dlg_info.disp_title, 1);
    EXPECT_EQ(cur()->dlg_info.disp_fst_msg, 1);
    EXPECT_EQ(cur()->dlg_info.disp_snd_msg, 1);
    EXPECT_EQ(disp_get_func(), 143u);
    EXPECT_EQ(cur()->func_info.disp, 1);

    // Numbers no table or composer knows are refused like the sentinels.
    disp_set_dlg_title(151);
    disp_set_dlg_title(-1);
    disp_set_dlg_msg_fst(232);
    disp_set_dlg_msg_snd(72);
    // A refused number leaves the last accepted one in place instead of clearing the line.
    EXPECT_EQ(cur()->dlg_info.title, 12u);
    EXPECT_EQ(cur()->dlg_info.fst_msg, 230u);
    EXPECT_EQ(cur()->dlg_info.snd_msg, 70u);

    // This lowers the flags but keeps the numbers, so the title is still 12 afterwards and can be
    // raised again.
    disp_set_remake_dlg();
    EXPECT_EQ(cur()->dlg_info.disp_title + cur()->dlg_info.disp_fst_msg + cur()->dlg_info.disp_snd_msg +
                  cur()->dlg_info.disp_err,
              0);
    EXPECT_EQ(cur()->dlg_info.title, 12u);
}

TEST_F(DispState, ErrorSettersKeepTheirKindAndRefuseNumbersAbove82)
{
    // 83 and -1 are both turned down, which leaves the flag low and the stored error at 83.
    disp_set_dlg_err(83, 1);
    disp_set_dlg_err(-1, 1);
    EXPECT_EQ(cur()->dlg_info.disp_err, 0);
    EXPECT_EQ(cur()->dlg_info.err, 83u);

    disp_set_dlg_err(82, 1);
    EXPECT_EQ(cur()->dlg_info.disp_err, 1);
    EXPECT_EQ(cur()->dlg_info.disp_err_beep, 1);
    EXPECT_EQ(cur()->dlg_info.err_typ, static_cast<UINT>(DISP_ERR_TYP_NORMAL));
    EXPECT_EQ(cur()->dlg_info.err, 82u);

    // Three words hold one bit per logical id. The top bit of the middle word would show a copy
    // that went wrong on the sign.
    const UINT ids[3] = {0x5, 0x80000000u, 0x1FFF};
    disp_set_dlg_err_lgid(10, ids, 0);
    EXPECT_EQ(cur()->dlg_info.err_typ, static_cast<UINT>(DISP_ERR_TYP_LGID));
    EXPECT_EQ(cur()->dlg_info.err, 10u);
    EXPECT_EQ(cur()->dlg_info.disp_err_beep, 0);
    EXPECT_EQ(cur()->dlg_info.err_lgid[0], 0x5u);
    EXPECT_EQ(cur()->dlg_info.err_lgid[1], 0x80000000u);
    EXPECT_EQ(cur()->dlg_info.err_lgid[2], 0x1FFFu);

    // 150 characters are cut to 102, the width of the screen in columns.
    std::string longer(150, 'X');
    disp_set_dlg_err_str(0, longer.c_str(), 1);
    EXPECT_EQ(cur()->dlg_info.err_typ, static_cast<UINT>(DISP_ERR_TYP_STR));
    EXPECT_EQ(std::string(cur()->dlg_info.err_str), std::string(102, 'X'));
    // A null text is stored as an empty string, not left as the old one.
    disp_set_dlg_err_str(1, nullptr, 0);
    EXPECT_EQ(cur()->dlg_info.err_str[0], '\0');
    // Number 90 is above 82, so the error number stays at the 1 set by the call before.
    disp_set_dlg_err_str(90, "LOST", 0);
    EXPECT_EQ(cur()->dlg_info.err, 1u);
}

TEST_F(DispState, PreviousErrorComesBackOnlyWhenNoNewErrorIsSet)
{
    // The shown error: a logical-id error.
    pre()->dlg_info.err_typ = DISP_ERR_TYP_LGID;
    // The shown state is filled in by hand, because no draw pass runs here to carry an error over
    // from the wanted state.
    pre()->dlg_info.err = 40;
    pre()->dlg_info.err_lgid[0] = 0x9;
    std::strcpy(pre()->dlg_info.err_str, "OLD");

    disp_set_dlg_err(5, 0);
    // Error 5 is already waiting, so the request to bring back the old one is dropped as a whole:
    // even the beep asked for here is not set.
    disp_set_dlg_pre_err(1);
    EXPECT_EQ(cur()->dlg_info.err, 5u);
    EXPECT_EQ(cur()->dlg_info.err_typ, static_cast<UINT>(DISP_ERR_TYP_NORMAL));
    EXPECT_EQ(cur()->dlg_info.disp_err_beep, 0);

    // Lowering the error flag is what lets the previous error in; error 5 is still stored but no
    // longer counts as new.
    disp_set_remake_dlg();
    disp_set_dlg_pre_err(1);
    EXPECT_EQ(cur()->dlg_info.disp_err, 1);
    // The beep comes from the argument, while the number, kind, ids and text come from the shown
    // state.
    EXPECT_EQ(cur()->dlg_info.disp_err_beep, 1);
    EXPECT_EQ(cur()->dlg_info.err, 40u);
    EXPECT_EQ(cur()->dlg_info.err_typ, static_cast<UINT>(DISP_ERR_TYP_LGID));
    EXPECT_EQ(cur()->dlg_info.err_lgid[0], 0x9u);
    EXPECT_STREQ(cur()->dlg_info.err_str, "OLD");
}

TEST_F(DispState, RangeChecksOfTypeScrollKindPopupAndInitPointer)
{
    // 22 is the highest screen type used in these tests. 23 is refused and the screen stays on DM.
    disp_set_type(23);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_DM));
    disp_set_scrl_type(4);
    EXPECT_EQ(disp_get_scrl_type(), static_cast<UINT>(DISP_SCRL_TYP_NOTE));
    disp_set_scrl_type(DISP_SCRL_TYP_GPI);
    EXPECT_EQ(disp_get_scrl_type(), static_cast<UINT>(DISP_SCRL_TYP_GPI));
    // Pop-up kind 30 is refused and no pop-up stays wanted, while 29 is a valid kind in the layout
    // test.
    disp_set_popup_info(30);
    EXPECT_EQ(disp_get_popup_type(), 0u);

    _ZEK_INIT_DATA *before = cur()->pInit;
    testing::internal::CaptureStderr();
    // A null pointer is reported and ignored, so the record in use stays the old one.
    disp_set_init_data(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[disp_set_init_data]:init pointer is null\n");
    EXPECT_EQ(cur()->pInit, before);

    _ZEK_INIT_DATA work = *init();
    disp_set_init_data(&work);
    EXPECT_EQ(cur()->pInit, &work);
    // The wanted state keeps the pointer, not a copy. It must go back to the lasting record before
    // the local one leaves scope, or later reads would use a dead object.
    disp_set_init_data(init());

    disp_set_no_ctrl();
    EXPECT_EQ(cur()->ctrl, 0);
    disp_set_ctrl();
    EXPECT_EQ(cur()->ctrl, 1);
    disp_set_dlg_ctrl(0);
    EXPECT_EQ(cur()->dlg_info.ctrl, 0);
}

TEST_F(DispState, SetTypeDoesNothingWhenTheTypeIsBothWantedAndShown)
{
    cur()->layout.edit.height = 77; // a mark that a rebuild would remove
    disp_set_type(DISP_TYP_DM);
    EXPECT_EQ(cur()->layout.edit.height, 77u);

    // DM is still the shown type, but the wanted one differs now, so the layout is built anew.
    disp_set_type(DISP_TYP_INIT_SYS);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_INIT_SYS));
    expect_para(cur()->layout.edit, 0, 0, 102, 39, "edit");

    // Shown DM, wanted system screen: going back to DM rebuilds.
    cur()->layout.edit.height = 77;
    // DM is shown but not wanted at this point. Comparing with the shown type alone would skip the
    // rebuild and leave the mark of 77 in place.
    disp_set_type(DISP_TYP_DM);
    expect_para(cur()->layout.edit, 0, 0, 102, 10, "edit");
}

TEST_F(DispState, DmChecksAndFullHeightOfTheScrollArea)
{
    struct Row {
        UINT type;
        int dm, dm_like;
    };
    // Types 9 and 21 pass the wider check without being the DM screen itself; type 0 passes both.
    const Row rows[] = {{0, 1, 1}, {1, 0, 0}, {9, 0, 1}, {19, 0, 0}, {20, 0, 0}, {21, 0, 1}, {22, 0, 0}};
    for (const Row &r : rows) {
        disp_set_type(r.type);
        EXPECT_EQ(disp_dm_check(), r.dm) << r.type;
        EXPECT_EQ(disp_dm_type_check(), r.dm_like) << r.type;
    }

    disp_set_type(DISP_TYP_DM);
    EXPECT_EQ(disp_chk_scrl_area_heightmax(), 1);
    disp_set_type(DISP_TYP_FULLSCRL);
    EXPECT_EQ(disp_chk_scrl_area_heightmax(), 1);

    disp_set_type(DISP_TYP_DM);
    // With a background dialog the scroll area drops from 19 to 17 lines and no longer counts as
    // full height.
    keycode_set_bkgd_dlg_mode('P');
    disp_up_scrl_layout();
    EXPECT_EQ(disp_get_scrl_layout()->height, 17u);
    EXPECT_EQ(disp_chk_scrl_area_heightmax(), 0);
}

TEST_F(DispState, LayoutGettersPointIntoTheWantedState)
{
    _DISP_LAYOUT &l = cur()->layout;
    // Addresses are compared, not values: what is written through a getter's pointer changes the
    // wanted layout itself.
    EXPECT_EQ(disp_get_edit_layout(), &l.edit);
    EXPECT_EQ(disp_get_tc_id_layout(), &l.tc_id);
    EXPECT_EQ(disp_get_tc_pos_layout(), &l.tc_pos);
    EXPECT_EQ(disp_get_tc_stat_layout(), &l.tc_stat);
    EXPECT_EQ(disp_get_tc_tc_layout(), &l.tc_tc);
    EXPECT_EQ(disp_get_tc_src_layout(), &l.tc_src);
    EXPECT_EQ(disp_get_tc_fcm_layout(), &l.tc_fcm);
    EXPECT_EQ(disp_get_dlg_title_layout(), &l.dlg_title);
    EXPECT_EQ(disp_get_dlg_msg_layout(), &l.dlg_msg);
    EXPECT_EQ(disp_get_scrl_layout(), &l.scrl);
    EXPECT_EQ(disp_get_func_layout(), &l.func);
    EXPECT_EQ(disp_get_popup_layout(), &l.popup);
}

// ---------------------------------------------------------------- layouts

TEST_F(Layout, DefaultDmLayoutStacksTheFiveAreas)
{
    // The five heights 10, 11, 3, 19 and 2 fill the 45 lines, and the source sub-columns 15, 13,
    // 6, 55, 10 and 3 fill the 102 columns. Changing one size means another has to give way.
    const _DISP_LAYOUT &l = cur()->layout;
    expect_para(l.edit, 0, 0, 102, 10, "edit 0-9");
    expect_para(l.tc_id, 10, 0, 15, 11, "source 10-20");
    expect_para(l.tc_pos, 10, 15, 13, 11, "tc_pos");
    expect_para(l.tc_stat, 10, 28, 6, 11, "tc_stat");
    expect_para(l.tc_tc, 10, 34, 55, 11, "tc_tc");
    expect_para(l.tc_src, 10, 89, 10, 11, "tc_src");
    expect_para(l.tc_fcm, 10, 99, 3, 11, "tc_fcm");
    expect_para(l.dlg_title, 21, 0, 35, 3, "dialog 21-23");
    expect_para(l.dlg_msg, 21, 35, 67, 3, "dialog message");
    expect_para(l.scrl, 24, 0, 102, 19, "scroll 24-42");
    expect_para(l.func, 43, 0, 102, 2, "function keys 43-44");
    expect_para(l.popup, 0, 0, 0, 0, "no pop-up");
}

TEST_F(Layout, SourceDataLayoutPlacesPositionStatusAndTimecode)
{
    struct Row {
        uint8_t set;
        UINT pos, stat, tc;
    };
    // Position, status and timecode are 13, 6 and 55 wide and share columns 15 to 88 in any order.
    // Setting 1 puts the timecode at 15, the position at 15 + 55 = 70 and the status at 70 + 13 =
    // 83. Settings 6 and 200 fall back to setting 0.
    const Row rows[] = {{0, 15, 28, 34}, {1, 70, 83, 15}, {2, 76, 70, 15}, {3, 21, 15, 34},
                        {4, 76, 15, 21}, {5, 15, 83, 28}, {6, 15, 28, 34},  {200, 15, 28, 34}};
    for (const Row &r : rows) {
        init()->Mnd_Data.DmMenu.SrcLayout = r.set;
        // A changed setting does not move anything by itself; the layout has to be built again.
        disp_init_info();
        const _DISP_LAYOUT &l = cur()->layout;
        EXPECT_EQ(l.tc_pos.col, r.pos) << int(r.set);
        EXPECT_EQ(l.tc_stat.col, r.stat) << int(r.set);
        EXPECT_EQ(l.tc_tc.col, r.tc) << int(r.set);
        EXPECT_EQ(l.tc_id.col, 0u);
        EXPECT_EQ(l.tc_src.col, 89u);
        EXPECT_EQ(l.tc_fcm.col, 99u);
    }
}

TEST_F(Layout, PositionSettingsOrderTheStack)
{
    // Function keys on top, then scroll, dialog, source, edit.
    put_positions(init(), 4, 3, 2, 1, 0);
    disp_init_info();
    const _DISP_LAYOUT &l = cur()->layout;
    expect_para(l.func, 0, 0, 102, 2, "function keys");
    expect_para(l.scrl, 2, 0, 102, 19, "scroll");
    expect_para(l.dlg_title, 21, 0, 35, 3, "dialog");
    EXPECT_EQ(l.tc_id.line, 24u);
    EXPECT_EQ(l.tc_fcm.line, 24u);
    expect_para(l.edit, 35, 0, 102, 10, "edit");

    // More source lines: the scroll area gives them up.
    zek_auxsetup_set_disp_line(zek_auxsetup_get_cur_auxsetup_data(), 22);
    put_positions(init(), 0, 1, 2, 3, 4);
    disp_init_info();
    // The source area is five lines higher than its number of source lines, so 22 lines make 27.
    // That is 16 more than the default 11, and the scroll area shrinks from 19 to 3.
    expect_para(cur()->layout.tc_tc, 10, 34, 55, 27, "source of 22 lines");
    expect_para(cur()->layout.scrl, 40, 0, 102, 3, "scroll");
}

TEST_F(Layout, ClashingOrOutOfRangePositionsFallBackToTheDefaultOrder)
{
    struct Row {
        int e, s, d, c, f;
    };
    // The rows stand for two areas claiming one place, a place above 4, and one place claimed by
    // all areas.
    const Row rows[] = {{0, 0, 2, 3, 4}, {0, 1, 2, 3, 5}, {4, 4, 4, 4, 4}};
    for (const Row &r : rows) {
        put_positions(init(), r.e, r.s, r.d, r.c, r.f);
        testing::internal::CaptureStderr();
        disp_init_info();
        // The exact text is compared, so the fallback must report itself once per build and not
        // once per area.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[disp_make_dm_layout]:DM Menu Display Layout Data Error !!\n");
        // One bad place discards the whole order, not just the area it belongs to.
        expect_para(cur()->layout.edit, 0, 0, 102, 10, "edit");
        EXPECT_EQ(cur()->layout.tc_id.line, 10u);
        expect_para(cur()->layout.dlg_title, 21, 0, 35, 3, "dialog");
        expect_para(cur()->layout.scrl, 24, 0, 102, 19, "scroll");
        expect_para(cur()->layout.func, 43, 0, 102, 2, "function");
    }
}

TEST_F(Layout, DamagedSourceDisplayLinesKeepTheAreasOnTheGrid)
{
    // 22 source lines are accepted in the test above while 23 is not. A refused count gives the
    // default height of 11 and so keeps the scroll area at 19 lines.
    for (uint8_t d : {0, 2, 23, 255}) {
        zek_auxsetup_set_disp_line(zek_auxsetup_get_cur_auxsetup_data(), d);
        disp_init_info();
        EXPECT_EQ(cur()->layout.tc_id.height, 11u) << int(d);
        expect_para(cur()->layout.scrl, 24, 0, 102, 19, "scroll");
    }
}

TEST_F(Layout, BackgroundDialogOrUnmountedReelShortensTheScrollAreaByTwo)
{
    keycode_set_bkgd_dlg_mode('R');
    disp_init_info();
    expect_para(cur()->layout.scrl, 24, 0, 102, 17, "background dialog");
    expect_para(cur()->layout.func, 43, 0, 102, 2, "function keys stay");

    // The dialog is closed first, so that the reel alone must account for the two missing lines.
    keycode_set_bkgd_dlg_mode(0);
    set_unmounted_reel("REEL9");
    disp_init_info();
    EXPECT_EQ(cur()->layout.scrl.height, 17u);

    // The colour set-up preview keeps its fixed heights.
    disp_set_type(DISP_TYP_INIT_COLOR_DM);
    const _DISP_LAYOUT &l = cur()->layout;
    EXPECT_EQ(l.tc_id.height, 19u);
    // The reel is still unmounted, yet the height is 11 and not 9. The stack is 10 + 19 = 29 for
    // the dialog, 32 for the scroll area and 43 for the keys.
    expect_para(l.scrl, 32, 0, 102, 11, "colour DM scroll");
    EXPECT_EQ(l.dlg_title.line, 29u);
}

TEST_F(Layout, ScrollLayoutUpdateFollowsTheBackgroundDialog)
{
    disp_set_type(DISP_TYP_INIT_EDL);
    // This screen has no scroll area that could be resized, which is why the update below first
    // goes back to DM.
    EXPECT_EQ(cur()->layout.scrl.height, 0u);
    disp_up_scrl_layout(); // back to DM first
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_DM));
    EXPECT_EQ(cur()->layout.scrl.height, 19u);

    keycode_set_bkgd_dlg_mode('Q');
    // The update reads the dialog mode at the time of the call; setting the mode alone leaves the
    // layout as it was.
    disp_up_scrl_layout();
    expect_para(cur()->layout.scrl, 24, 0, 102, 17, "reduced");
    keycode_set_bkgd_dlg_mode(0);
    disp_up_scrl_layout();
    expect_para(cur()->layout.scrl, 24, 0, 102, 19, "full");
}

TEST_F(Layout, SettingFullScrollAndFileListLayouts)
{
    struct Row {
        UINT type, edit_h;
    };
    for (const Row &r : {Row{1, 39}, Row{8, 39}, Row{10, 39}, Row{12, 39}, Row{18, 39}, Row{19, 39}, Row{20, 32}}) {
        disp_set_type(r.type);
        const _DISP_LAYOUT &l = cur()->layout;
        expect_para(l.edit, 0, 0, 102, r.edit_h, "edit");
        expect_para(l.dlg_title, 39, 0, 31, 4, "title");
        expect_para(l.dlg_msg, 39, 31, 71, 4, "message");
        expect_para(l.func, 43, 0, 102, 2, "function keys");
        // Areas that a screen does not use must be zeroed, or the rectangles of the screen before
        // would still be there.
        expect_para(l.scrl, 0, 0, 0, 0, "no scroll area");
        expect_para(l.tc_id, 0, 0, 0, 0, "no source area");
    }

    disp_set_type(DISP_TYP_FULLSCRL);
    const _DISP_LAYOUT &f = cur()->layout;
    expect_para(f.edit, 0, 0, 102, 2, "list header");
    expect_para(f.scrl, 2, 0, 102, 37, "list");
    expect_para(f.dlg_title, 40, 0, 35, 3, "title");
    expect_para(f.dlg_msg, 40, 35, 67, 3, "message");
    expect_para(f.func, 43, 0, 102, 2, "function keys");
    for (const _DISP_LAYOUT_PARA *p : {&f.tc_id, &f.tc_pos, &f.tc_stat, &f.tc_tc, &f.tc_src, &f.tc_fcm})
        expect_para(*p, 0, 0, 0, 0, "source sub-column");

    disp_set_type(DISP_TYP_FLIST);
    const _DISP_LAYOUT &g = cur()->layout;
    expect_para(g.edit, 0, 0, 102, 39, "list");
    expect_para(g.dlg_title, 40, 0, 31, 3, "title");
    expect_para(g.dlg_msg, 40, 31, 71, 3, "message");
    expect_para(g.func, 43, 0, 102, 2, "function keys");
}

TEST_F(Layout, PopupPlaceFollowsThePositionSetting)
{
    keycode_set_dlg_mode(DLG_MODE_GPI); // a dialog that keeps a pop-up
    struct Row {
        uint8_t pos;
        UINT kind, line, col, width, height;
    };
    const Row rows[] = {
        {0, 7, 0, 0, 27, 27},   {1, 7, 18, 0, 27, 27},  {2, 7, 0, 75, 27, 27},   {3, 7, 18, 75, 27, 27},
        {9, 7, 0, 75, 27, 27},  {1, 29, 41, 0, 20, 4},  {3, 4, 30, 62, 40, 15},  {0, 27, 0, 95, 7, 7},
        {1, 27, 0, 95, 7, 7},   {3, 27, 0, 95, 7, 7},
    };
    for (const Row &r : rows) {
        init()->Mnd_Data.DmMenu.PopupPos = r.pos;
        disp_set_popup_info(r.kind);
        expect_para(cur()->layout.popup, r.line, r.col, r.width, r.height,
                    ("kind " + std::to_string(r.kind) + " pos " + std::to_string(r.pos)).c_str());
    }
    disp_set_popup_info(0);
    expect_para(cur()->layout.popup, 0, 0, 0, 0, "closed");
}

// ---------------------------------------------------------------- colours

typedef void (*AreaGetter)(DISP_LAYOUT_COL *);

// One expected result of an area getter: the rectangle and both colours, with a name that tells
// the failing row apart.
struct AreaRow {
    const char *name;
    AreaGetter get;
    UINT line, column, width, height, font, bkgd;
};

void check_areas(const AreaRow *rows, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        const AreaRow &r = rows[i];
        // The record starts zeroed, so a field that a getter leaves out shows up as 0 wherever
        // another value is expected.
        DISP_LAYOUT_COL c{};
        r.get(&c);
        EXPECT_EQ(c.line, r.line) << r.name;
        EXPECT_EQ(c.column, r.column) << r.name;
        EXPECT_EQ(c.width, r.width) << r.name;
        EXPECT_EQ(c.height, r.height) << r.name;
        EXPECT_EQ(c.font_col, r.font) << r.name;
        EXPECT_EQ(c.bkgd_col, r.bkgd) << r.name;
    }
}

TEST_F(Colour, AreaGettersOnTheDmScreen)
{
    init()->Mnd_Data.DmMenu.PopupPos = ZEK_INIT_MND_POPUP_LOW_RIGHT;
    keycode_set_dlg_mode(DLG_MODE_GPI);
    disp_set_popup_info(9);
    // Some getters give a part of an area. The scratch pad is the last dialog line, 21 + 2, ending
    // at column 102; the system error is the last scroll line, 42; the running time, the
    // background record number and the audio monitor share the last source line, 20.
    const AreaRow rows[] = {
        {"dlg_title", disp_get_layout_col_dlg_title, 21, 0, 35, 3, rgb(ch::Dlg), rgb(bk::Dlg)},
        {"dlg_msg", disp_get_layout_col_dlg_msg, 21, 35, 67, 3, rgb(ch::Dlg), rgb(bk::Dlg)},
        {"popup", disp_get_layout_col_popup, 30, 82, 20, 15, rgb(ch::Popup), rgb(bk::Popup)},
        {"func", disp_get_layout_col_func, 43, 0, 102, 2, rgb(ch::Func), rgb(bk::Func)},
        {"edt_area", disp_get_layout_col_edt_area, 0, 0, 102, 10, rgb(ch::Edit), rgb(bk::Edit)},
        {"edt_mod_red", disp_get_layout_col_edt_mod_red, 0, 0, 102, 10, rgb(ch::EditEdm), rgb(bk::Edit)},
        {"tc_id", disp_get_layout_col_tc_id, 10, 0, 15, 11, rgb(ch::SrcId), rgb(bk::SrcId)},
        {"tc_pos", disp_get_layout_col_tc_pos, 10, 15, 13, 11, rgb(ch::SrcPos), rgb(bk::SrcPos)},
        {"tc_stat", disp_get_layout_col_tc_stat, 10, 28, 6, 11, rgb(ch::SrcStat), rgb(bk::SrcStat)},
        {"tc_tc", disp_get_layout_col_tc_tc, 10, 34, 55, 11, rgb(ch::SrcTc), rgb(bk::SrcTc)},
        {"tc_src", disp_get_layout_col_tc_src, 10, 89, 10, 11, rgb(ch::SrcName), rgb(bk::SrcName)},
        {"tc_fcm", disp_get_layout_col_tc_fcm, 10, 99, 3, 11, rgb(ch::SrcFcm), rgb(bk::SrcFcm)},
        {"scrl", disp_get_layout_col_scrl, 24, 0, 102, 19, rgb(ch::Scrl), rgb(bk::Scrl)},
        {"fullscrl_edtarea", disp_get_layout_col_fullscrl_edtarea, 0, 0, 102, 10, rgb(ch::Scrl), rgb(bk::Scrl)},
        {"flist", disp_get_layout_col_flist, 0, 0, 102, 10, rgb(set::Char1), rgb(set::Bkgd)},
        {"scrpd", disp_get_layout_col_scrpd, 23, 63, 39, 1, rgb(ch::Dlg), rgb(bk::Dlg)},
        {"sys_err", disp_get_layout_col_sys_err, 42, 0, 102, 1, 0xFF0000, rgb(bk::Scrl)},
        {"run_time", disp_get_layout_col_run_time, 20, 64, 11, 1, rgb(ch::SrcRunTime), rgb(bk::SrcTc)},
        {"bkgdrec_num", disp_get_layout_col_bkgdrec_num, 20, 52, 10, 1, rgb(ch::SrcRunTime), rgb(bk::SrcTc)},
        {"aud_mon", disp_get_layout_col_aud_mon, 20, 90, 8, 1, rgb(ch::SrcAudMon), rgb(bk::SrcName)},
    };
    check_areas(rows, sizeof rows / sizeof rows[0]);

    // This getter fills six records in a row, in the order of the source sub-columns, so the
    // caller has to provide room for six.
    DISP_LAYOUT_COL six[6];
    disp_get_layout_col_tc_area(six);
    EXPECT_EQ(six[0].width, 15u);
    EXPECT_EQ(six[3].column, 34u);
    EXPECT_EQ(six[5].bkgd_col, rgb(bk::SrcFcm));
}

TEST_F(Colour, SettingScreensUseTheSettingColoursTheColourPreviewTheDmOnes)
{
    disp_set_type(DISP_TYP_INIT_SYS);
    // The modified-edit getter takes the rectangle of the current screen but keeps its DM colours,
    // unlike the plain edit area. The system error is as wide as the title here, 31 columns, and
    // not the full line.
    const AreaRow setting[] = {
        {"dlg_title", disp_get_layout_col_dlg_title, 39, 0, 31, 4, rgb(set::Char1), rgb(set::Bkgd)},
        {"dlg_msg", disp_get_layout_col_dlg_msg, 39, 31, 71, 4, rgb(set::Char1), rgb(set::Bkgd)},
        {"func", disp_get_layout_col_func, 43, 0, 102, 2, rgb(set::Char1), rgb(set::Bkgd)},
        {"edt_area", disp_get_layout_col_edt_area, 0, 0, 102, 39, rgb(set::Char1), rgb(set::Bkgd)},
        {"edt_mod_red", disp_get_layout_col_edt_mod_red, 0, 0, 102, 39, rgb(ch::EditEdm), rgb(bk::Edit)},
        {"scrpd", disp_get_layout_col_scrpd, 41, 62, 40, 1, rgb(set::Char1), rgb(set::Bkgd)},
        {"sys_err", disp_get_layout_col_sys_err, 42, 0, 31, 1, 0xFF0000, rgb(set::Bkgd)},
    };
    check_areas(setting, sizeof setting / sizeof setting[0]);

    disp_set_type(DISP_TYP_FILE);
    // The file screen has the same dialog rectangles as the other setting screens but a wider
    // scratch pad: 45 columns, so it starts at 102 - 45 = 57.
    const AreaRow file[] = {
        {"scrpd", disp_get_layout_col_scrpd, 41, 57, 45, 1, rgb(set::Char1), rgb(set::Bkgd)},
    };
    check_areas(file, 1);

    disp_set_type(DISP_TYP_INIT_COLOR_DM);
    // This is a set-up screen too, but its purpose is to show the DM colours, so the dialog must
    // not switch to the setting ones.
    const AreaRow colour_dm[] = {
        {"dlg_title", disp_get_layout_col_dlg_title, 29, 0, 35, 3, rgb(ch::Dlg), rgb(bk::Dlg)},
        {"dlg_msg", disp_get_layout_col_dlg_msg, 29, 35, 67, 3, rgb(ch::Dlg), rgb(bk::Dlg)},
    };
    check_areas(colour_dm, 2);
    UINT c = 0;
    EXPECT_EQ(disp_get_font_col_dlg_err_msg(&c), rgb(ch::DlgErr));
    disp_set_type(DISP_TYP_INIT_EDL);
    // The same getter picks its colour by the screen type, so a caller must not keep the value
    // across a change of screen.
    EXPECT_EQ(disp_get_font_col_dlg_err_msg(&c), rgb(set::Char2));
    EXPECT_EQ(c, rgb(set::Char2));
}

TEST_F(Colour, ScratchPadLineIsTheScrollAreaDuringNoteEntry)
{
    keycode_set_dlg_mode(DLG_MODE_NOTE);
    // On DM the scratch pad takes over the whole scroll rectangle and its colours while a note is
    // typed, instead of one dialog line.
    const AreaRow note[] = {
        {"scrpd", disp_get_layout_col_scrpd, 24, 0, 102, 19, rgb(ch::Scrl), rgb(bk::Scrl)},
    };
    check_areas(note, 1);
    // Note entry on another screen keeps the dialog line.
    disp_set_type(DISP_TYP_FULLSCRL);
    const AreaRow full[] = {
        {"scrpd", disp_get_layout_col_scrpd, 42, 66, 36, 1, rgb(ch::Dlg), rgb(bk::Dlg)},
    };
    check_areas(full, 1);
}

TEST_F(Colour, RunningTimeFollowsTheSourceDataLayout)
{
    struct Row {
        uint8_t set;
        UINT column, bkgd;
    };
    // The running time moves with the source columns. Settings 0 and 3 give 34 + 30 = 64 inside
    // the timecode; 1, 2 and 4 stand one column into the position column, 71 or 77; 5 stands at 71
    // inside a timecode that starts at 28. The background must match the column it stands in.
    const Row rows[] = {{0, 64, rgb(bk::SrcTc)},  {1, 71, rgb(bk::SrcPos)}, {2, 77, rgb(bk::SrcPos)},
                        {3, 64, rgb(bk::SrcTc)},  {4, 77, rgb(bk::SrcPos)}, {5, 71, rgb(bk::SrcTc)},
                        {9, 64, rgb(bk::SrcTc)}};
    for (const Row &r : rows) {
        init()->Mnd_Data.DmMenu.SrcLayout = r.set;
        disp_init_info();
        DISP_LAYOUT_COL c{};
        disp_get_layout_col_run_time(&c);
        EXPECT_EQ(c.line, 20u) << int(r.set);
        EXPECT_EQ(c.column, r.column) << int(r.set);
        EXPECT_EQ(c.width, 11u);
        EXPECT_EQ(c.height, 1u);
        EXPECT_EQ(c.bkgd_col, r.bkgd) << int(r.set);
        EXPECT_EQ(c.font_col, rgb(ch::SrcRunTime));
    }
}

TEST_F(Colour, ColourGettersReturnAndStoreTheirPaletteColours)
{
    typedef UINT (*Getter)(UINT *);
    struct Row {
        const char *name;
        Getter get;
        UINT expect;
    };
    const Row rows[] = {
        {"set_def_char_font", disp_get_col_set_def_char_font_col, rgb(set::Char1)},
        {"set_chg_char_font", disp_get_col_set_chg_char_font_col, rgb(set::Char2)},
        {"set_red_char_font", disp_get_col_set_red_char_font_col, rgb(set::Char3)},
        {"set_gray_char_font", disp_get_col_set_gray_char_font_col, rgb(set::Char4)},
        {"set_bkgd", disp_get_col_set_bkgd_col, rgb(set::Bkgd)},
        {"scrl_cur_edt bkgd", disp_get_bkgd_col_scrl_cur_edt, rgb(bk::ScrlCur)},
        {"scrl_cur_edt font", disp_get_font_col_scrl_cur_edt, rgb(ch::ScrlCurEdit)},
        {"scrl_cur_char", disp_get_font_col_scrl_cur_char, rgb(ch::ScrlCur)},
        {"dlg_red_title", disp_get_font_col_dlg_red_title, rgb(ch::DlgRed)},
        {"dlg_err_msg", disp_get_font_col_dlg_err_msg, rgb(ch::DlgErr)},
        {"gray_popup", disp_get_font_col_gray_popup, rgb(ch::PopupGrayOut)},
        {"yellow_func", disp_get_font_col_yellow_func, rgb(ch::FuncYellow)},
        {"edt_err_gph", disp_get_font_col_edt_err_gph, rgb(ch::EditErrGph)},
        {"tc_title", disp_get_font_col_tc_title, rgb(ch::SrcTitle)},
        {"tc_normal_stat", disp_get_font_col_tc_normal_stat, rgb(ch::SrcStat)},
        {"tc_red_stat", disp_get_font_col_tc_red_stat, rgb(ch::SrcRecStat)},
        {"tc_run_time", disp_get_font_col_tc_run_time, rgb(ch::SrcRunTime)},
    };
    for (const Row &r : rows) {
        // The start value is none of the expected colours by intent, so a getter that returned its
        // colour but did not store it would fail.
        UINT stored = 0x123456;
        EXPECT_EQ(r.get(&stored), r.expect) << r.name;
        EXPECT_EQ(stored, r.expect) << r.name;
        // The output pointer is optional for these getters: with null they still return the
        // colour.
        EXPECT_EQ(r.get(nullptr), r.expect) << r.name;
    }

    typedef UINT (*RecGetter)(DISP_LAYOUT_COL *);
    struct RecRow {
        RecGetter get;
        UINT font;
    };
    for (const RecRow &r : {RecRow{disp_get_col_set_def_char, rgb(set::Char1)}, RecRow{disp_get_col_set_chg_char, rgb(set::Char2)},
                            RecRow{disp_get_col_set_red_char, rgb(set::Char3)}, RecRow{disp_get_col_set_gray_char, rgb(set::Char4)}}) {
        DISP_LAYOUT_COL c{1, 2, 3, 4, 0, 0};
        EXPECT_EQ(r.get(&c), r.font);
        EXPECT_EQ(c.font_col, r.font);
        // The background is the same for the four getters; the font colour is what sets them
        // apart.
        EXPECT_EQ(c.bkgd_col, rgb(set::Bkgd));
        EXPECT_EQ(c.line, 1u); // only the colours are filled in
    }

    for (UINT i = 0; i < 15; i++)
        EXPECT_EQ(disp_get_col_plt_num(i), rgb(i));
    // The palette has the entries 0 to 14. An index past them yields black and reads nothing
    // beyond the table, even for the largest unsigned value.
    EXPECT_EQ(disp_get_col_plt_num(15), 0u);
    EXPECT_EQ(disp_get_col_plt_num(0xFFFFFFFFu), 0u);
}

TEST_F(Colour, SourceGraphColoursOnlyWithSourceColouringOn)
{
    UINT a = 0x777777, b = 0x888888;
    // With source colouring off the getters return the colour passed in and leave it alone, so a
    // caller can preset its normal colour and call them without a check.
    EXPECT_EQ(disp_get_font_col_frm_src_col(&a), 0x777777u);
    EXPECT_EQ(disp_get_font_col_to_src_col(&b), 0x888888u);
    EXPECT_EQ(a, 0x777777u);
    EXPECT_EQ(b, 0x888888u);

    // No rebuild follows this change: colours are looked up at the time of the call, unlike the
    // rectangles.
    init()->Mnd_Data.DmMenu.SrcCol = 1;
    EXPECT_EQ(disp_get_font_col_frm_src_col(&a), rgb(ch::EditASrcGph));
    EXPECT_EQ(disp_get_font_col_to_src_col(&b), rgb(ch::EditBSrcGph));
    EXPECT_EQ(a, rgb(ch::EditASrcGph));
    EXPECT_EQ(b, rgb(ch::EditBSrcGph));
}

TEST_F(Colour, PaletteIndex15DrawsBlack)
{
    // 15 is the first index past the palette and 200 one far beyond it; the area getter gives
    // black for both.
    init()->Mnd_Data.DmMenu.BkgdCol.EditCol = 15;
    init()->Mnd_Data.DmMenu.CharCol.EditCol = 200;
    DISP_LAYOUT_COL c{};
    disp_get_layout_col_edt_area(&c);
    EXPECT_EQ(c.bkgd_col, 0u);
    EXPECT_EQ(c.font_col, 0u);
}

TEST_F(Colour, ColoursComeFromTheRecordTheWantedStatePointsAt)
{
    _ZEK_INIT_DATA work = *init();
    // Just the copy is changed, so a getter that still read the standard record would return the
    // old key-row colours.
    work.Mnd_Data.ColorPalette[bk::Func] = 0x123456;
    work.Mnd_Data.DmMenu.CharCol.FuncCol = 14;
    disp_set_init_data(&work);
    DISP_LAYOUT_COL c{};
    disp_get_layout_col_func(&c);
    EXPECT_EQ(c.bkgd_col, 0x123456u);
    EXPECT_EQ(c.font_col, rgb(14));

    // Nothing is cached: the next call reads the record anew.
    work.Mnd_Data.ColorPalette[bk::Func] = 0x654321;
    disp_get_layout_col_func(&c);
    EXPECT_EQ(c.bkgd_col, 0x654321u);
    disp_set_init_data(init());
}

} // namespace
