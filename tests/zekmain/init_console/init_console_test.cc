// The initial-settings console's main page, the state setters, leaving a
// page (confirm and drop), the initialize page, the handle-file page and
// clearing the EDL.
#include "tests/zekmain/support/init_kit.h"

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/file_utility/flo_if.h"

namespace {

using namespace init_kit;

// Drives the initial-settings console by key codes and checks its page, sub-dialog, cursor,
// function keys and sent messages. Pages change a work copy of the settings, work(); RET carries
// it into the current record, cur(), and F10 loads it afresh from there. keycode_initmod_init()
// goes back to the main page, from which open() leads to a page. The initialize page and the
// handle-file page have fixtures of their own on top of this one, and a last test feeds random
// keys. Console state is global, so tests put modes back by hand between steps.
class InitConsole : public InitFixture {
protected:
    int cons() { return keycode_get_cons_mode(); }
    // Immediate lamp patterns sent (one per console-mode change).
    std::vector<int> patterns(const std::vector<link_kit::Link::Pip> &pips)
    {
        std::vector<int> out;
        for (const Bytes &m : messages(pips, 0x2004, 0x8002))
            out.push_back(m[0]);
        return out;
    }
    // Counts only the messages whose first byte is the type asked for, so other sounds do not
    // disturb a test that wants exactly one.
    size_t beeps(const std::vector<link_kit::Link::Pip> &pips, uint8_t type)
    {
        size_t n = 0;
        for (const Bytes &m : messages(pips, 0x2003, 0x8003))
            n += m[0] == type;
        return n;
    }
};

// ---- preparing the console --------------------------------------------------------

TEST_F(InitConsole, InitPreparesFromTheCurrentRecord)
{
    open(F1, 0, 4);
    zek_init_set_user_bit(work(), 0x55u);
    // The two records are changed in different fields. They can only be equal at the end if the
    // whole work copy was loaded again from the current record.
    zek_init_set_reaction_time(cur(), 9);
    type("12");
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_INIT_SEL2);
    // Page, sub-dialog, pad and function-key page are all moved away from their start values
    // first, so each check below sees a real reset.
    init_main_funckey_page = 1;
    keycode_initmod_init();
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_OFF);
    EXPECT_EQ(init_main_funckey_page, 0);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_MAIN));
    EXPECT_EQ(std::memcmp(work(), cur(), sizeof(_ZEK_INIT_DATA)), 0);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
}

TEST_F(InitConsole, KeyboardConnectOpensTheSystemPage)
{
    keycode_set_dlg_mode(DLG_MODE_INIT);
    // The flag is set in the current record only. Finding it in the work copy afterwards shows
    // that entering loads the copy before the page opens.
    zek_init_set_cf_learn(cur(), 1);
    keycode_initmod_enter(DLG_MODE_INITIAL, DLG_STEP_INIT, F1);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_INIT);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SYSTEM);
    EXPECT_EQ(cons(), CONS_MODE_INIT);
    EXPECT_EQ(zek_init_get_cf_learn(work()), 1);
    // While a page is open the screen shows the work copy, so changes are visible before they are
    // confirmed.
    EXPECT_EQ(disp_get_init_data(), work());
}

// ---- main page ------------------------------------------------------------------------

TEST_F(InitConsole, MainPageOpensEachPage)
{
    struct Row {
        uint16_t key;
        int page;
        int dlg; // -1: left as it was
        bool pad_reset;
    };
    const Row rows[] = {
        {F1, INIT_FUNC_MODE_SYSTEM, -1, true},
        {F2, INIT_FUNC_MODE_EXE, -1, true},
        {F3, INIT_FUNC_MODE_EDL, -1, true},
        {F4, INIT_FUNC_MODE_ASSIGN1, INIT_DLG_MODE_ASSIGN_LOGID, true},
        {F5, INIT_FUNC_MODE_ASSIGN2, INIT_DLG_MODE_ASSIGN_LOGID, true},
        {F6, INIT_FUNC_MODE_ASSIGN3, INIT_DLG_MODE_ASSIGN_SWER_NUM, true},
        {F7, INIT_FUNC_MODE_GPI, INIT_DLG_MODE_GPI_REACTION, true},
        {F8, INIT_FUNC_MODE_HNDL_FILE, INIT_DLG_MODE_HNDL_FILE_SEL, true},
        {F9, INIT_FUNC_MODE_INITIALIZE, INIT_DLG_MODE_INIT_SEL1, false},
    };
    for (const Row &r : rows) {
        keycode_initmod_init();
        // Cursor, chosen item and pad are dirtied in each round, as the page change has to reset
        // them.
        keycode_initmod_set_init_position(3);
        init_def_item = INIT_DEF_ITEM_GPI;
        type("12");
        // Takes away what is waiting on the link, so the pattern check below sees only what this
        // key sends.
        link.sent();
        key(r.key);
        EXPECT_EQ(page(), r.page) << std::hex << r.key;
        // A row with -1 expects INIT_DLG_MODE_OFF, because keycode_initmod_init() has just left
        // the sub-dialog there.
        EXPECT_EQ(dlg(), r.dlg < 0 ? INIT_DLG_MODE_OFF : r.dlg) << std::hex << r.key;
        EXPECT_EQ(cons(), CONS_MODE_INIT);
        EXPECT_EQ(row(), 0);
        // Both sides are booleans: the pad is empty exactly when the row says so. Only F9 leaves
        // the typed digits alone.
        EXPECT_EQ(scrpad_get_cnt(pad()) == 0, r.pad_reset) << std::hex << r.key;
        EXPECT_EQ(disp_get_init_data(), work());
        EXPECT_EQ(patterns(sent()), std::vector<int>{1});
        if (r.page == INIT_FUNC_MODE_INITIALIZE) {
            EXPECT_EQ(keycode_initmod_get_def_item(), INIT_DEF_ITEM_NONE);
        }
        // Leaves the console again. The next round then changes the console mode anew and sends
        // its one lamp pattern.
        keycode_set_cons_mode(CONS_MODE_DM);
    }
}

TEST_F(InitConsole, SecondFunctionKeyPage)
{
    key(F10);
    EXPECT_EQ(init_main_funckey_page, 1);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_MAIN2));
    // These keys have no entry on the second page. They must neither open the page they stand for
    // on the first one nor change the console.
    for (uint16_t k : {F4, F5, F6, F7, F8, F9}) {
        key(k);
        EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
        EXPECT_EQ(cons(), CONS_MODE_DM);
    }
    // An empty EDL: no clear-EDL page.
    key(F1);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    // Menu display.
    type("3");
    key(F2);
    EXPECT_EQ(page(), INIT_FUNC_MODE_MENUDISP);
    EXPECT_EQ(cons(), CONS_MODE_INIT);
    EXPECT_EQ(disp_get_init_data(), work());
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    // The keyboard-assignment page of the assign-key console.
    keycode_initmod_init();
    keycode_set_cons_mode(CONS_MODE_DM);
    keys({F10, F3});
    EXPECT_EQ(page(), INIT_FUNC_MODE_ASSIGN_KEY);
    // This page belongs to a console of its own, so the mode is not CONS_MODE_INIT as for the
    // other pages.
    EXPECT_EQ(cons(), CONS_MODE_ASSIGNKEY);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_ASSIGN_KEY);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_ASSIGN_KEY);
    // Back to page 0 of the keys.
    keycode_initmod_init();
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_set_dlg_mode(DLG_MODE_INITIAL);
    // F10 flips between the two function-key pages, so pressing it twice ends on page 0.
    keys({F10, F10});
    EXPECT_EQ(init_main_funckey_page, 0);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_MAIN));
}

TEST_F(InitConsole, ClearEdlPageNeedsEditsAndNoProjectDialog)
{
    store_edit(1);
    // The project dialog open: the row without CLEAR EDL, and F1 refused.
    file_set_cur_edl("");
    key(F10);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_MAIN2_WITHOUT_CLREDL));
    key(F1);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    file_set_cur_edl("EDL");
    type("4");
    key(F1);
    EXPECT_EQ(page(), INIT_FUNC_MODE_CLR_EDL);
    EXPECT_EQ(cons(), CONS_MODE_INIT);
    EXPECT_EQ(scrpad_get_cnt(pad()), 1); // the pad is kept
    // Its function keys are those of the main page.
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_MAIN2));
    // F10 changes the function keys and leaves the page open; the F2 after it is therefore read
    // with the first set of keys and opens the execution page.
    key(F10);
    EXPECT_EQ(init_main_funckey_page, 0);
    EXPECT_EQ(page(), INIT_FUNC_MODE_CLR_EDL);
    key(F2);
    EXPECT_EQ(page(), INIT_FUNC_MODE_EXE);
}

TEST_F(InitConsole, StoreOnTheClearEdlPageAndTheInternalKey)
{
    store_edit(1);
    store_edit(2);
    // 3 is the number after the two stored edits. Clearing has to set it back to 1, as there are
    // no edits left to count on from.
    dm_set_editnum(dm_get_cur_dmdata(), 3);
    open(F1, 1);
    ASSERT_EQ(page(), INIT_FUNC_MODE_CLR_EDL);
    type("5");
    key(STORE);
    // Progress dialog "INIT > CLEAR EDL:" / "IN PROGRESS"; the pad reset;
    // the clearing waits for its internal key; playback paused.
    const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
    EXPECT_EQ(d.title, static_cast<UINT>(DISP_DLG_TITLE_INIT_CLR_EDL));
    EXPECT_STREQ(disp_common_get_str_dlg_title(d.title), "INIT > CLEAR EDL:");
    EXPECT_EQ(d.fst_msg, static_cast<UINT>(DISP_DLG_MSG_PROGRESS));
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    // STORE only posts the internal key. Until that key is handled the edits are still there and
    // the busy mark stays set.
    EXPECT_EQ(posted_keys(), std::vector<uint16_t>{INT_EDL_CLEAR});
    EXPECT_TRUE(pfk_dtb.busy);
    EXPECT_EQ(edits(), 2u);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INIT);
    // Drops the messages of the first stage, so the beep and the lamp pattern below belong to the
    // clearing itself.
    link.sent();
    key(INT_EDL_CLEAR);
    EXPECT_EQ(edits(), 0u);
    EXPECT_FALSE(lo_ChkEditExist());
    EXPECT_FALSE(pfk_dtb.busy);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INIT);
    EXPECT_EQ(dm_get_editnum(dm_get_cur_dmdata()), 1);
    EXPECT_EQ(disp_get_init_data(), cur());
    auto pips = sent();
    EXPECT_EQ(beeps(pips, 10), 1u);
    EXPECT_EQ(patterns(pips), std::vector<int>{2});
    // A second internal key finds nothing to finish.
    store_edit(7);
    // Nothing is waiting to be cleared any more, so the edit stored after the first clearing has
    // to survive a second internal key.
    keycode_set_dlg_mode(DLG_MODE_INITIAL);
    key(INT_EDL_CLEAR);
    EXPECT_EQ(edits(), 1u);
}

TEST_F(InitConsole, ClearingARecalledEditRecallsTheNewPage)
{
    store_edit(4);
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_set_editnum(dm, 4);
    dm_set_recall_page(dm, 1);
    // The edit page holds a recalled edit 4 while the new page waits behind it with number 9.
    // Clearing has to give up the recall and bring the new page forward.
    dm_set_editnum(dm_get_new_page_dmdata(), 9);
    open(F1, 1);
    key(STORE);
    key(INT_EDL_CLEAR);
    EXPECT_EQ(edits(), 0u);
    // The new page is empty again: it carries no edit number.
    EXPECT_EQ(dm_get_editnum(dm_get_new_page_dmdata()), 0xFFFF);
    EXPECT_EQ(dm_get_editnum(dm), 1);
    // With the edit gone the recall mark has to go too, or the page would still count as a
    // recalled edit that no longer exists.
    EXPECT_EQ(dm_get_edittag(dm) & DM_EDITTAG_RECALL, 0u);
    EXPECT_EQ(beeps(sent(), 10), 1u);
}

TEST_F(InitConsole, StoreAndInternalKeyElsewhereDoNothing)
{
    store_edit(1);
    // STORE is tried on the main page, and the internal key comes without a STORE that asked for
    // it. Neither may touch the edit.
    key(STORE);
    key(INT_EDL_CLEAR);
    EXPECT_EQ(edits(), 1u);
    EXPECT_TRUE(posted_keys().empty());
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
}

TEST_F(InitConsole, ClearingWithoutThePipeFinishesAtOnce)
{
    store_edit(1);
    open(F1, 1);
    // Index 1 is the writing end. Without it the internal key cannot be posted, so STORE has to do
    // the clearing itself, or the busy mark would stay set for good.
    close(g_zek_intpip_fd[1]);
    // A closed descriptor number can be given out again by the system, so it must not stay in the
    // global.
    g_zek_intpip_fd[1] = -1;
    key(STORE);
    EXPECT_EQ(edits(), 0u);
    EXPECT_FALSE(pfk_dtb.busy);
    EXPECT_EQ(cons(), CONS_MODE_DM);
}

TEST_F(InitConsole, RetOnTheMainPageLeavesForTheEditOrFileConsole)
{
    keycode_set_cons_mode(CONS_MODE_INIT);
    key(RET);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(disp_get_init_data(), cur());
    keycode_set_cons_mode(CONS_MODE_INIT);
    // With no project name there is nothing to edit, and leaving the page leads to the file
    // console instead.
    file_set_cur_proj("");
    key(RET);
    EXPECT_EQ(cons(), CONS_MODE_FILE);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
}

// ---- leaving a page --------------------------------------------------------------------

TEST_F(InitConsole, RetConfirmsAndSendsTheReactionTimeWhenChanged)
{
    open(F1, 0, 3);
    type("5");
    key(ENTER);
    key(RET);
    auto pips = sent();
    // The message has one data byte, the new time. It goes out because 5 differs from the value
    // the current record held before RET.
    EXPECT_EQ(messages(pips, 0x2007, 0x8000), std::vector<Bytes>{{5}});
    EXPECT_EQ(zek_init_get_reaction_time(cur()), 5);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_INIT);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(disp_get_init_data(), cur());
    EXPECT_EQ(patterns(pips), std::vector<int>{2});
    // Unchanged: nothing sent.
    open(F1, 0, 3);
    // The record already holds 5 from the first round, so confirming it again finds no difference.
    key(RET);
    EXPECT_TRUE(messages(sent(), 0x2007, 0x8000).empty());
}

TEST_F(InitConsole, RetKeepsFunctionKeysLearnedMeanwhile)
{
    open(F3);
    key(F2); // ripple mode off on the work copy
    ZEK_PFK_BUF learned{};
    learned.label[0] = 'Q';
    learned.step = 1;
    learned.loop = 1;
    learned.key[0] = 0x1018;
    // The key is learned into the current record while the page is open, so the work copy does not
    // know it. Copying the work copy back as a whole would wipe it out.
    zek_init_set_pfk_data(cur(), 4, &learned);
    key(RET);
    ZEK_PFK_BUF got{};
    zek_init_get_pfk_data(cur(), 4, &got);
    EXPECT_EQ(std::memcmp(&got, &learned, sizeof(got)), 0);
    EXPECT_EQ(zek_init_get_edl_ripple_mod(cur()), 0);
    // The records are equal again, so the work copy has taken over the learned key as well.
    EXPECT_EQ(std::memcmp(work(), cur(), sizeof(_ZEK_INIT_DATA)), 0);
}

TEST_F(InitConsole, RetOnTheExecutionPageTellsTheButtEditChange)
{
    // An IN point the time track holds: butt edit switched on hides it.
    DM_DATA *dm = dm_get_cur_dmdata();
    dm->edittag &= ~uint32_t(DM_EDITTAG_RECALL); // the DM is no recalled edit
    // The state is set to one that butt edit hides, so the change to invisible can be seen after
    // RET.
    dm_set_inpoint_stat(dm, 2, DM_TCSTAT_TIMETRACK);
    ASSERT_EQ(zek_init_get_butt_edit(cur()), 0);
    open(F2, 0, 4);
    key(F1);
    key(RET);
    EXPECT_EQ(dm_get_inpoint_stat(dm_get_cur_dmdata(), 2), DM_TCSTAT_INVISIBLE);
    EXPECT_EQ(zek_init_get_butt_edit(cur()), 1);
    // The edit page is shared with other tests, so the IN point does not stay hidden for them.
    dm_set_inpoint_stat(dm_get_cur_dmdata(), 2, DM_TCSTAT_INVALID);
}

TEST_F(InitConsole, RetOnAnAssignmentPageSendsTheChangedSlots)
{
    open(F4);
    zek_init_set_logical_id(work(), 1, 3);
    zek_init_set_index_mixer_xpt(work(), 40, 3);
    keycode_initmod_return_exe();
    auto dev = messages(sent(), 0x2007, 0x8001);
    ASSERT_EQ(dev.size(), 1u);
    // After the leading byte come slot 3, its logical id 1 and two zero bytes. Then follow two
    // crosspoints, high byte first: 0xFFFF for the switcher, which was not set, and 40 for the
    // mixer.
    EXPECT_EQ(dev[0], (Bytes{1, 3, 1, 0, 0, 0xFF, 0xFF, 0, 40}));
    EXPECT_EQ(zek_init_get_logical_id(cur(), 3), 1);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
}

TEST_F(InitConsole, F10DropsThePageChanges)
{
    for (uint16_t fk : {F1, F2, F3}) {
        open(fk, 0, 5);
        key(ALL_STOP);
        // Makes sure that the key did change the work copy. Otherwise the equality after F10 would
        // prove nothing.
        ASSERT_NE(std::memcmp(work(), cur(), sizeof(_ZEK_INIT_DATA)), 0) << fk;
        key(F10);
        EXPECT_EQ(std::memcmp(work(), cur(), sizeof(_ZEK_INIT_DATA)), 0) << fk;
        EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
        EXPECT_EQ(row(), 0);
        EXPECT_EQ(cons(), CONS_MODE_DM);
        EXPECT_EQ(disp_get_init_data(), cur());
        EXPECT_TRUE(messages(sent(), 0x2007, 0x8002).empty());
    }
    // After all three pages the current record still equals fresh defaults, so no dropped change
    // has reached it on the way.
    _ZEK_INIT_DATA defaults{};
    zek_init_data_init(&defaults, 1);
    EXPECT_EQ(std::memcmp(cur(), &defaults, sizeof(defaults)), 0);
}

TEST_F(InitConsole, DroppingTheKeyboardPageResendsTheKeysFromTheCurrentRecord)
{
    g_zek_kbd_id = 1;
    open(F3, 1);
    ASSERT_EQ(page(), INIT_FUNC_MODE_ASSIGN_KEY);
    // Two keys of layer 1 tried on the panel through the work copy.
    const uint16_t was5 = zek_init_get_key_data(cur(), 1, 1, 5);
    const uint16_t was9 = zek_init_get_key_data(cur(), 1, 1, 9);
    zek_init_set_key_data(work(), 1, 1, 5, 0x1018);
    zek_init_set_key_data(work(), 1, 1, 9, 0x1019);
    keycode_initmod_cancel_exe();
    auto blocks = messages(sent(), 0x2007, 0x8002);
    // One message goes out for each of the four layers, including those without a difference.
    ASSERT_EQ(blocks.size(), 4u);
    for (uint8_t layer = 0; layer < 4; ++layer) {
        ASSERT_GE(blocks[layer].size(), 3u);
        EXPECT_EQ(blocks[layer][0], 1);
        EXPECT_EQ(blocks[layer][1], layer);
    }
    EXPECT_EQ(blocks[0], (Bytes{1, 0, 0}));
    // A block holds the keyboard id, the layer, the number of keys and then three bytes per key:
    // its number and its code, high byte first. Only keys 5 and 9 differ between the two records,
    // so the count is 2, with the codes of the current record.
    EXPECT_EQ(blocks[1], (Bytes{1, 1, 2, 5, uint8_t(was5 >> 8), uint8_t(was5), 9, uint8_t(was9 >> 8), uint8_t(was9)}));
    EXPECT_EQ(blocks[2], (Bytes{1, 2, 0}));
    EXPECT_EQ(blocks[3], (Bytes{1, 3, 0}));
    // Back to the main page inside the edit console, the work copy reloaded.
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    // Sending has to compare the records before the work copy is loaded again. Once they are
    // equal, no block would list a key.
    EXPECT_EQ(zek_init_get_key_data(work(), 1, 1, 5), was5);
}

TEST_F(InitConsole, ConfirmingTheKeyboardPageKeepsItsKeys)
{
    open(F3, 1);
    zek_init_set_key_data(work(), 1, 2, 7, 0x1020);
    keycode_initmod_return_exe();
    EXPECT_EQ(zek_init_get_key_data(cur(), 1, 2, 7), 0x1020);
    // Only dropping sends the keys again; confirming keeps them in the record and sends no block.
    EXPECT_TRUE(messages(sent(), 0x2007, 0x8002).empty());
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    EXPECT_EQ(cons(), CONS_MODE_DM);
}

// ---- state setters -----------------------------------------------------------------------

TEST_F(InitConsole, SettersRedrawTheirPage)
{
    _DSP_IF_BASE_DATA &b = dsp_if_get_data()->base_data;
    // Page 0 redraws only while the initial-settings dialog is open.
    disp_set_type(DISP_TYP_INIT_SYS);
    // DLG_MODE_INIT and DLG_MODE_INITIAL are two different modes. Only the second is the
    // initial-settings dialog, so here the screen type has to stay as it is.
    keycode_set_dlg_mode(DLG_MODE_INIT);
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_INIT_SYS));
    keycode_set_dlg_mode(DLG_MODE_INITIAL);
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_DM));
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_EDL);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_INIT_EDL));
    // The cursor of the EDL page and its row's function keys.
    dsp_if_init_data();
    keycode_initmod_set_init_position(12);
    // Moving the cursor marks only its own bit on the EDL page, and row 12 brings its own set of
    // function keys with it.
    EXPECT_EQ(b.edl.edl_main_flg, 1u << 1);
    EXPECT_EQ(disp_get_func(), 61u);
    // Sub-dialogs of the initialize page redraw its function keys.
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_INITIALIZE);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_INIT_SEL2);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_DEFAULT2));
    // Out of range: nothing stored.
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_MAX);
    keycode_initmod_set_funcmod(-1);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_MAX);
    keycode_initmod_set_init_position(256);
    keycode_initmod_set_init_position(-1);
    EXPECT_EQ(page(), INIT_FUNC_MODE_INITIALIZE);
    EXPECT_EQ(keycode_initmod_get_func_mode(), INIT_FUNC_MODE_INITIALIZE);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_INIT_SEL2);
    EXPECT_EQ(row(), 12);
}

TEST_F(InitConsole, DefItemOnlyInTheInitializeSubDialogs)
{
    // The variable keeps its value through the whole loop. It is the getter that answers 0 outside
    // the two sub-dialogs, so callers must not take 0 as proof that nothing is stored.
    init_def_item = INIT_DEF_ITEM_EDL;
    for (int d = 0; d < INIT_DLG_MODE_MAX; ++d) {
        keycode_initmod_set_dlgmod(d);
        const bool shown = d == INIT_DLG_MODE_INIT_SEL1 || d == INIT_DLG_MODE_INIT_SEL2;
        EXPECT_EQ(keycode_initmod_get_def_item(), shown ? INIT_DEF_ITEM_EDL : 0) << d;
    }
}

TEST_F(InitConsole, SetConsShowsTheRecordOfTheConsole)
{
    keycode_initmod_set_cons(CONS_MODE_INIT);
    EXPECT_EQ(cons(), CONS_MODE_INIT);
    EXPECT_EQ(disp_get_init_data(), work());
    keycode_initmod_set_cons(CONS_MODE_DM);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(disp_get_init_data(), cur());
    file_set_cur_proj("");
    // The caller asks for the same console as before. Without a project name the setter chooses
    // the file console, and the screen still gets the current record.
    keycode_initmod_set_cons(CONS_MODE_DM);
    EXPECT_EQ(cons(), CONS_MODE_FILE);
    EXPECT_EQ(disp_get_init_data(), cur());
}

TEST_F(InitConsole, SendParameterSendsWhatDiffers)
{
    _ZEK_INIT_DATA rec = *cur();
    zek_init_set_reaction_time(&rec, 3);
    zek_init_set_index_swtchr_xpt(&rec, 7, 10);
    // The argument is the record to come, and it is compared with the current one. Only the two
    // fields changed above differ.
    keycode_initmod_send_parameter(&rec);
    auto pips = sent();
    EXPECT_EQ(messages(pips, 0x2007, 0x8000), std::vector<Bytes>{{3}});
    auto dev = messages(pips, 0x2007, 0x8001);
    ASSERT_EQ(dev.size(), 1u);
    // Slot 10 gets switcher crosspoint 7. Its logical id stays at the default of 78, and the mixer
    // crosspoint stays at 0xFFFF.
    EXPECT_EQ(dev[0], (Bytes{1, 10, 78, 0, 0, 0, 7, 0xFF, 0xFF}));
    // The keyboard layers go out even though no key differs, unlike the reaction time and the
    // slots.
    EXPECT_EQ(messages(pips, 0x2007, 0x8002).size(), 4u);
}

TEST_F(InitConsole, OtherPagesAndUnknownKeysAreIgnored)
{
    _ZEK_INIT_DATA before = *work();
    // The codes go straight to the handler of the main page, so nothing in front of it can filter
    // them.
    for (uint16_t k : {uint16_t(0x0041), uint16_t(0x1018), uint16_t(0x1039), uint16_t(0x125F), uint16_t(0xF001),
                       uint16_t(0xFF01)})
        keycode_initmod_funcmod_select_param(k);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    // The keyboard-assignment page takes no key of its own here.
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_ASSIGN_KEY);
    for (uint16_t k : {RET, F10, F1, STORE, ENTER})
        keycode_initmod(k);
    EXPECT_EQ(page(), INIT_FUNC_MODE_ASSIGN_KEY);
    EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0);
}

// ---- initialize page ------------------------------------------------------------------

class InitInitialize : public InitConsole {
protected:
    void SetUp() override
    {
        InitConsole::SetUp();
        open(F9);
        // A fatal failure in SetUp() keeps the test body from running, so no test starts on a
        // wrong page.
        ASSERT_EQ(page(), INIT_FUNC_MODE_INITIALIZE);
    }
    // The getter answers with the stored item only in the two sub-dialogs of this page, which is
    // where these tests stay.
    int item() { return keycode_initmod_get_def_item(); }
};

TEST_F(InitInitialize, ChoosingItems)
{
    const int sel1[] = {INIT_DEF_ITEM_SYSTEM,  INIT_DEF_ITEM_EXECUTION, INIT_DEF_ITEM_EDL,
                        INIT_DEF_ITEM_ASSIGN1, INIT_DEF_ITEM_ASSIGN2,   INIT_DEF_ITEM_ASSIGN3,
                        INIT_DEF_ITEM_GPI,     INIT_DEF_ITEM_AUX,       INIT_DEF_ITEM_ALL};
    for (int n = 0; n < 9; ++n) {
        // Relies on the codes of F1 to F9 following one another, with the items listed in the
        // order of the keys.
        key(static_cast<uint16_t>(F1 + n));
        EXPECT_EQ(item(), sel1[n]) << n;
    }
    // Choosing the chosen item un-chooses it.
    key(F9);
    EXPECT_EQ(item(), INIT_DEF_ITEM_NONE);
    key(F10);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_INIT_SEL2);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_DEFAULT2));
    key(F1);
    EXPECT_EQ(item(), INIT_DEF_ITEM_PFKEY);
    key(F2);
    EXPECT_EQ(item(), INIT_DEF_ITEM_MENUDISP);
    key(F3);
    EXPECT_EQ(item(), INIT_DEF_ITEM_ASIGNKEY);
    // The second sub-dialog offers three items. The other keys must not fall through to the items
    // they choose in the first one.
    for (uint16_t k : {F4, F5, F6, F7, F8, F9}) {
        key(k);
        EXPECT_EQ(item(), INIT_DEF_ITEM_ASIGNKEY);
    }
    key(F10);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_INIT_SEL1);
}

TEST_F(InitInitialize, StoreWithNothingChosenDoesNothing)
{
    zek_init_set_cf_learn(cur(), 1);
    // The first F9 chooses everything and the second takes it back, so STORE comes with nothing
    // chosen.
    keys({F9, F9});
    ASSERT_EQ(item(), INIT_DEF_ITEM_NONE);
    key(STORE);
    EXPECT_EQ(zek_init_get_cf_learn(cur()), 1);
    EXPECT_EQ(beeps(sent(), 10), 0u);
}

TEST_F(InitInitialize, StoreResetsTheChosenPart)
{
    // Each row names the key of a part, a function that moves one setting off its default and one
    // that tells whether the default is back. The lambdas capture nothing, so they convert to
    // plain function pointers.
    struct Row {
        uint16_t key;
        bool second; // in the second sub-dialog
        void (*spoil)(_ZEK_INIT_DATA *);
        bool (*reset)(const _ZEK_INIT_DATA *);
    };
    // The three assignment parts are told apart by slot: 2, 32 and 62. The last row spoils
    // settings of two different parts, since choosing all has to reset both.
    const Row rows[] = {
        {F1, false, [](_ZEK_INIT_DATA *r) { zek_init_set_cf_learn(r, 1); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_cf_learn(r) == 0; }},
        {F2, false, [](_ZEK_INIT_DATA *r) { zek_init_set_live_prvw(r, 0); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_live_prvw(r) == 1; }},
        {F3, false, [](_ZEK_INIT_DATA *r) { zek_init_set_edl_pull_down(r, 0); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_edl_pull_down(r) == 2; }},
        {F4, false, [](_ZEK_INIT_DATA *r) { zek_init_set_index_mixer_xpt(r, 5, 2); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_index_mixer_xpt(r, 2) == 0xFFFF; }},
        {F5, false, [](_ZEK_INIT_DATA *r) { zek_init_set_index_mixer_xpt(r, 5, 32); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_index_mixer_xpt(r, 32) == 0xFFFF; }},
        {F6, false, [](_ZEK_INIT_DATA *r) { zek_init_set_index_mixer_xpt(r, 5, 62); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_index_mixer_xpt(r, 62) == 0xFFFF; }},
        {F7, false, [](_ZEK_INIT_DATA *r) { zek_init_set_gpi_rct_time(r, 3, 9); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_gpi_rct_time(r, 3) == 1; }},
        {F1, true, [](_ZEK_INIT_DATA *r) { r->PFK_Data.pfk[2].step = 3; },
         [](const _ZEK_INIT_DATA *r) { return r->PFK_Data.pfk[2].step == 0; }},
        {F2, true, [](_ZEK_INIT_DATA *r) { zek_init_set_src_layout(r, 4); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_src_layout(r) == 0; }},
        {F3, true, [](_ZEK_INIT_DATA *r) { zek_init_set_key_data(r, 1, 0, 1, 0x1234); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_key_data(r, 1, 0, 1) == zek_init_get_def_keycode(1, 0, 1); }},
        {F9, false, [](_ZEK_INIT_DATA *r) { zek_init_set_cf_learn(r, 1); zek_init_set_src_layout(r, 4); },
         [](const _ZEK_INIT_DATA *r) { return zek_init_get_cf_learn(r) == 0 && zek_init_get_src_layout(r) == 0; }},
    };
    for (const Row &r : rows) {
        // Spoiling comes before keycode_initmod_init(), which loads the work copy from this
        // record. Both copies are then off their default when STORE is pressed.
        r.spoil(cur());
        keycode_initmod_init();
        keycode_set_cons_mode(CONS_MODE_DM);
        open(F9);
        if (r.second)
            key(F10);
        key(r.key);
        ASSERT_NE(item(), INIT_DEF_ITEM_NONE);
        link.sent();
        key(STORE);
        EXPECT_TRUE(r.reset(cur())) << std::hex << r.key << " " << r.second;
        EXPECT_TRUE(r.reset(work())) << std::hex << r.key << " " << r.second;
        // The choice is taken back after STORE while the page stays open, so another STORE would
        // reset nothing.
        EXPECT_EQ(item(), INIT_DEF_ITEM_NONE);
        EXPECT_EQ(page(), INIT_FUNC_MODE_INITIALIZE);
        EXPECT_EQ(beeps(sent(), 10), 1u) << std::hex << r.key;
    }
}

TEST_F(InitInitialize, StoreSendsWhatTheItemChanges)
{
    // System: the reaction time, when it changed.
    zek_init_set_reaction_time(cur(), 4);
    keycode_initmod_init();
    open(F9);
    keys({F1, STORE});
    EXPECT_EQ(messages(sent(), 0x2007, 0x8000), std::vector<Bytes>{{0}});
    // Assignment 1: the changed slots.
    zek_init_set_logical_id(cur(), 2, 0);
    keycode_initmod_init();
    open(F9);
    keys({F4, STORE});
    auto dev = messages(sent(), 0x2007, 0x8001);
    ASSERT_EQ(dev.size(), 1u);
    // Slot 0 goes back to logical id 78, and both crosspoints read 0xFFFF, which means not set.
    EXPECT_EQ(dev[0], (Bytes{1, 0, 78, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Keyboard assignment: every layer of the connected keyboard.
    keys({F10, F3, STORE});
    EXPECT_EQ(messages(sent(), 0x2007, 0x8002).size(), 4u);
}

TEST_F(InitInitialize, AuxSetupIsResetButTheRecordIsNotCopied)
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    // The auxiliary setup is a record of its own beside the settings. Reel 1 is renamed so that
    // its default, "0001", can be seen to return.
    zek_auxsetup_set_reel_name(aux, "ZZZ", 1);
    zek_init_set_cf_learn(work(), 1); // a change of the work copy stays there
    keys({F8, STORE});
    char name[8] = {};
    zek_auxsetup_get_reel_name(aux, name, 1);
    EXPECT_STREQ(name, "0001");
    // For the other items the work copy goes into the current record. Here the flag set in the
    // work copy must not turn up there.
    EXPECT_EQ(zek_init_get_cf_learn(cur()), 0);
    EXPECT_EQ(beeps(sent(), 10), 1u);
}

TEST_F(InitInitialize, AllResetsEverythingAndSendsIt)
{
    zek_init_set_reaction_time(cur(), 2);
    zek_init_set_logical_id(cur(), 5, 40);
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    zek_auxsetup_set_reel_name(aux, "ZZZ", 1);
    // Loads the changed settings into the work copy, which was prepared before they were made.
    keycode_initmod_init();
    open(F9);
    _ZEK_INIT_DATA defaults{};
    zek_init_data_init(&defaults, 1);
    keys({F9, STORE});
    auto pips = sent();
    EXPECT_EQ(messages(pips, 0x2007, 0x8000), std::vector<Bytes>{{0}});
    EXPECT_EQ(messages(pips, 0x2007, 0x8001).size(), 1u);
    EXPECT_EQ(messages(pips, 0x2007, 0x8002).size(), 4u);
    EXPECT_EQ(beeps(pips, 10), 1u);
    // Compares every byte with fresh defaults, so a part left out of the reset is noticed even
    // though no row names it.
    EXPECT_EQ(std::memcmp(cur(), &defaults, sizeof(defaults)), 0);
    char name[8] = {};
    zek_auxsetup_get_reel_name(aux, name, 1);
    EXPECT_STREQ(name, "0001");
    EXPECT_EQ(multi_rec_get_lgid(), 0);
}

TEST_F(InitInitialize, RetConfirmsAndLeaves)
{
    key(RET);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
}

// ---- handle-file page ------------------------------------------------------------------

class InitHndlFile : public InitConsole {
protected:
    void SetUp() override
    {
        InitConsole::SetUp();
        open(F8);
        ASSERT_EQ(page(), INIT_FUNC_MODE_HNDL_FILE);
        ASSERT_EQ(dlg(), INIT_DLG_MODE_HNDL_FILE_SEL);
    }
    // One bit for each part to be saved, with F1 of the first function-key page at bit 0.
    uint32_t area() { return *keycode_initmod_hndl_file_save_area_get(); }
};

TEST_F(InitHndlFile, LoadFromDiskOrCard)
{
    // The file screen's current entry is remembered for the way back.
    link_kit::ShownFileEntry shown("INIT01", 2);
    key(F1);
    EXPECT_STREQ(g_file_cons.bkup_name, "INIT01");
    EXPECT_EQ(g_file_cons.bkup_cur_cursor, 2);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_DIR_FR_DEV);
    EXPECT_EQ(cons(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LOAD_INIT);
    // Loading has moved on to the file console, so the page, console and dialog are put back by
    // hand before the card is tried.
    keycode_initmod_init();
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_set_dlg_mode(DLG_MODE_INITIAL);
    open(F8);
    key(F2);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LOAD_INIT);
    // Disk and card share the dialog mode; only the step tells them apart.
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_USB);
}

TEST_F(InitHndlFile, SaveToDiskSelectsEveryPart)
{
    // Starts from a partial selection and the second function-key page. Opening the dialog has to
    // replace both: 0x7FF is all eleven parts, and the keys are back on page 0.
    HndlfileSaveMng = INIT_HNDL_FILE_SAVE_MNG{0x5, 1};
    key(F3);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_HNDL_FILE_SAVE_HDD);
    EXPECT_EQ(area(), 0x7FFu);
    EXPECT_EQ(keycode_initmod_hndl_file_save_funckey_page(), 0);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_DEFAULT1));
}

TEST_F(InitHndlFile, SaveDialogParts)
{
    key(F3);
    // F9 with all selected deselects all; with one missing selects all.
    key(F9);
    EXPECT_EQ(area(), 0u);
    for (int n = 0; n < 8; ++n) {
        key(static_cast<uint16_t>(F1 + n));
        // Parts are added one by one from bit 0 up. After F1 the mask is 1, after F3 (n = 2) it is
        // (2 << 2) - 1 = 7, and after F8 it is 0xFF.
        EXPECT_EQ(area(), (2u << n) - 1) << n;
    }
    key(F10);
    EXPECT_EQ(keycode_initmod_hndl_file_save_funckey_page(), 1);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_DEFAULT2));
    keys({F1, F2});
    // On the second page F1 and F2 stand for bits 8 and 9, which makes 0x3FF out of 0xFF. F3 is
    // bit 10, the last one.
    EXPECT_EQ(area(), 0x3FFu);
    for (uint16_t k : {F4, F5, F6, F7, F8, F9})
        key(k);
    EXPECT_EQ(area(), 0x3FFu);
    key(F3);
    EXPECT_EQ(area(), 0x7FFu);
    key(F3);
    EXPECT_EQ(area(), 0x3FFu);
    key(F10);
    key(F9); // one part missing: all
    EXPECT_EQ(area(), 0x7FFu);
    key(F1);
    // A key toggles its own part: F1 takes bit 0 out of 0x7FF and leaves 0x7FE.
    EXPECT_EQ(area(), 0x7FEu);
}

TEST_F(InitHndlFile, EnterSavesOnlyWithAPartSelected)
{
    key(F3);
    key(F9);
    ASSERT_EQ(area(), 0u);
    // Both ENTER codes have to refuse an empty selection.
    keys({ENTER, ENTER2});
    EXPECT_NE(cons(), CONS_MODE_FILE);
    EXPECT_EQ(page(), INIT_FUNC_MODE_HNDL_FILE);
    // One part is enough for saving to begin.
    key(F7);
    key(ENTER2);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_DIR_FR_DEV);
    EXPECT_EQ(cons(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SAVE_INIT);
}

TEST_F(InitHndlFile, RetFromTheDiskSaveDialogConfirms)
{
    // The request is set by hand. Leaving the disk dialog must not touch it, since only the card
    // dialog starts a scan of its own.
    g_FloProcInfo.reqCode = FloReqCodeScanUsb; // a card scan pending elsewhere
    keys({F3, RET});
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeScanUsb) << "not dropped";
    // The request is a global and no scan will ever answer it, so it is taken back before the next
    // step.
    g_FloProcInfo.reqCode = FloReqCodeNone;
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    open(F8);
    key(RET);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
}

TEST_F(InitHndlFile, CardSaveOnlyWhenTheScanRequestGoesOut)
{
    link_kit::refuse_file_requests(); // the scan request refused
    key(F4);
    EXPECT_TRUE(disp_get_cur_info()->dlg_info.disp_err); // the request error shown
    // A refused request leaves everything as it was: the sub-dialog does not change and no part is
    // selected.
    EXPECT_EQ(dlg(), INIT_DLG_MODE_HNDL_FILE_SEL);
    EXPECT_EQ(area(), 0u);
    link_kit::file_link_down(); // taken locally: the request goes out
    // Puts the keys on the second page, so the 0 found below shows that opening the dialog resets
    // it.
    HndlfileSaveMng.FunckeyPage = 1;
    key(F4);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_HNDL_FILE_SAVE_USB);
    EXPECT_EQ(area(), 0x7FFu);
    EXPECT_EQ(keycode_initmod_hndl_file_save_funckey_page(), 0);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_DEFAULT1));
    key(ENTER);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_USB_DEV); // the card list was in
    EXPECT_EQ(cons(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SAVE_INIT);
}

TEST_F(InitHndlFile, RetFromTheCardSaveDialogAbortsTheScan)
{
    link_kit::file_link_down();
    key(F4);
    ASSERT_EQ(dlg(), INIT_DLG_MODE_HNDL_FILE_SAVE_USB);
    // The card scan is pending; RET tells the file screen to redraw and
    // drops the scan.
    EXPECT_NE(g_FloProcInfo.reqCode, FloReqCodeNone);
    // Cleared first, so the 1 below can only come from RET.
    g_file_cons.cons_disp = 0;
    key(RET);
    EXPECT_EQ(g_file_cons.cons_disp, 1);
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeNone);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    EXPECT_EQ(cons(), CONS_MODE_DM);
}

TEST_F(InitHndlFile, OtherSubDialogsTakeNoKeys)
{
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_OFF);
    for (uint16_t k : {F1, F3, RET, ENTER})
        keycode_initmod(k);
    EXPECT_EQ(page(), INIT_FUNC_MODE_HNDL_FILE);
    EXPECT_NE(cons(), CONS_MODE_FILE);
    // Neither number names one of the eleven parts, whose bits run from 0 to 10, so the mask stays
    // empty.
    keycode_initmod_hndl_file_save_area_set(12);
    keycode_initmod_hndl_file_save_area_set(-1);
    EXPECT_EQ(area(), 0u);
}

} // namespace

namespace {

using namespace init_kit;

// Random keys, from the keys the pages know and from the whole key space,
// typed on every page the console core owns (and handed to the pages built
// beside it): the console never leaves its ranges and the record's one-byte
// settings never take values their rows do not offer.
class InitConsoleRandomKeys : public InitFixture {};

// Each round picks a key, brings the console back if it has wandered off, sends the key and checks
// the ranges at once. A failure thus points at the key that caused it.
TEST_F(InitConsoleRandomKeys, StateStaysInRange)
{
    static constexpr uint16_t known[] = {RET,  ENTER, ENTER2, ALL_STOP, UP,    DOWN,     TOP, TOP2, END,
                                         END2, F1,    F2,     F3,       F4,    F5,       F6,  F7,   F8,
                                         F9,   F10,   STORE,  PLUS,     MINUS, INIT_KEY, FTC, 0x1049, 0x1044,
                                         0x104D, 0x10CE, 0x103B, 0x10BB};
    store_edit(1);
    // A fixed start value gives the same keys in each run, so the round number printed with a
    // failure can be reached again.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after very few steps, so they are dropped
        // before the remainders are taken.
        return seed >> 8;
    };
    for (int i = 0; i < 20000; ++i) {
        const uint32_t r = next();
        // One draw in eight takes a code from the whole 16-bit range, the others a known key. The
        // table has 31 entries; with 32, the indexes that are multiples of 8 would never be
        // reached, because r % 8 == 0 takes the other branch.
        uint16_t k = r % 8 == 0 ? static_cast<uint16_t>(next()) : known[r % (sizeof(known) / sizeof(known[0]))];
        // The keys that open the setup console lead away from this console.
        if (k == 0x1101 || k == 0x1052 || k == 0x10D2 || k == 0x1172)
            continue;
        // Stay in the two consoles this test is about.
        const int cons = keycode_get_cons_mode();
        // Some keys open other consoles. The state is put back to the main page, or the remaining
        // rounds would test something else.
        if (cons != CONS_MODE_DM && cons != CONS_MODE_INIT) {
            keycode_set_cons_mode(CONS_MODE_DM);
            keycode_set_dlg_mode(DLG_MODE_INITIAL);
            keycode_initmod_init();
        } else if (keycode_get_dlg_mode() != DLG_MODE_INITIAL && cons == CONS_MODE_DM) {
            keycode_set_dlg_mode(DLG_MODE_INITIAL);
        }
        // Once a clearing has succeeded the clear-EDL page would stay closed, so an edit is stored
        // again now and then.
        if (edits() == 0 && r % 50 == 0)
            store_edit(2);
        key(k);
        // The clearing's internal key arrives as the pipe would bring it.
        for (uint16_t posted : posted_keys())
            key(posted);
        ASSERT_GE(page(), INIT_FUNC_MODE_SELECT_PARAM);
        ASSERT_LT(page(), INIT_FUNC_MODE_MAX);
        ASSERT_GE(dlg(), INIT_DLG_MODE_OFF);
        ASSERT_LT(dlg(), INIT_DLG_MODE_MAX);
        ASSERT_LE(init_main_funckey_page, 1);
        // Both records are checked. A bad value would stand in the work copy first and reach the
        // current record only with a later RET.
        for (const _ZEK_INIT_DATA *rec : {work(), cur()}) {
            ASSERT_LE(zek_init_get_reaction_time(rec), 9) << i;
            ASSERT_LE(zek_init_get_cf_learn(rec), 1) << i;
            ASSERT_LE(zek_init_get_frame_ctrl_mode(rec), 1) << i;
            ASSERT_LE(zek_init_get_edl_pull_down(rec), 4) << i;
            ASSERT_LE(zek_init_get_skip_rec(rec), 1) << i;
            ASSERT_LE(zek_init_get_edl_new_edt_str_pos(rec), 1) << i;
            TCDUR d{};
            zek_init_get_pre_roll_time(rec, &d);
            // The pre-roll time is a signed count, so it is checked at both ends, whereas the
            // settings above need only an upper limit.
            ASSERT_GE(d.tcfield, 0) << i;
            ASSERT_LT(d.tcfield, 3600) << i;
        }
        // No bit above the eleven parts may ever be set, whichever keys toggled them.
        ASSERT_LE(HndlfileSaveMng.Area, 0x7FFu);
    }
}

} // namespace
