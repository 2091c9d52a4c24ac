// The switcher-event dialog (dialog mode 80): transitions of a bank and
// snapshot-register recalls at times of the edit, the initial panel stored
// as register 99, and the register files moved between the switcher and
// the edit's register directory through the file-access daemon: fetched when
// an event is stored, sent back when the switcher lacks them at a recall.
#include <cstdint>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pip_send.h"

namespace {

constexpr int SW_EVT_RGN_NUM = 12;
// One bit for each of the SW_EVT_RGN_NUM regions, bit 0 being region 0; it strips other bits from
// a region map.
constexpr uint32_t SW_EVT_ALL_RGN = 0x0FFF;
constexpr uint16_t SW_EVT_SS_REGNO_MAX = 99;
// Lies inside the range regno_ok accepts, so the initial panel is tracked in the same register
// sets as the snapshots.
constexpr uint16_t SW_EVT_IP_REGNO = 99;
// A complete value of trans.type, not a flag to combine: the other modes use the bits from 0x02 up
// and replace it.
constexpr uint16_t SW_EVT_MODE_FADE_BLK = 0x01;
constexpr uint32_t SW_EVT_LGID_FIRST = LOGID_PP, SW_EVT_LGID_LAST = LOGID_USR8;

SW_EVT_MNG_DATA SwEvtMng;
SWEVT SwEvtBuilt; // the event built at STORE or MODIFY
// False until the rate has been given its first value; a rate of 0 can be entered, so the value
// itself cannot tell.
bool SwEvtRateSet;
// The step that prompts, transfers and errors return to. It and SwEvtFuncId change through
// sw_evt_set_dlg_step and sw_evt_disp_set_func, and go back to their start in sw_evt_reset.
int SwEvtDlgStep = DLG_STEP_SW_EVENT_SEL;
int SwEvtFuncId = DISP_FUNC_KEY_SW_EVENT;
// What the end of a snapshot fetch does: store, modify, or (none pending)
// only return to the main step.
enum : int { SW_EVT_EX_STORE = 0, SW_EVT_EX_MOD = 1, SW_EVT_EX_NONE = 2 };
int SwEvtExMod = SW_EVT_EX_NONE;
// The regions whose initial-panel files the noted transfer moves. Failed ones are taken out again,
// so what remains at the end has arrived.
uint32_t SwEvtIPTrgt;
// The same for snapshots: per region a set of 128 bits, where register n is bit n - 1.
uint32_t SwEvtSSTrgt[SW_EVT_RGN_NUM][4];
// What the switcher is known to hold. Recalls skip the files noted here, so a bit set wrongly
// would leave a file unsent.
int SwEvtIPSnd;
uint32_t SwEvtSSSnd[SW_EVT_RGN_NUM][4];

DM_DATA *cur_dm() { return dm_get_cur_dmdata(); }
SWEVTDATA *list(DM_DATA *dm) { return dm_get_swevtdata(dm); }
bool ip_stored(const DM_DATA *dm) { return dm_chk_evt(dm, 1) != 0; }
// The initial panel is kept apart from the list, so a DM with an empty list can still have
// something to recall or delete.
bool has_any(DM_DATA *dm) { return list(dm)->cnt != 0 || ip_stored(dm); }

// The rate under entry, one second of fields until one is entered.
void first_rate()
{
    if (!SwEvtRateSet) {
        SwEvtMng.trans.rate = sw_evt_one_second();
        SwEvtRateSet = true;
    }
}

// The recalled event, or null at the top or when it is gone.
const SWEVT *recalled(DM_DATA *dm)
{
    // Recall numbers start at 1, with 0 for the top of the list. The number is compared with the
    // count on each call because the list can shrink while it is held.
    if (SwEvtMng.rcl_no == 0 || SwEvtMng.rcl_no > list(dm)->cnt)
        return nullptr;
    return dm_swevt_rcl(dm, SwEvtMng.rcl_no);
}

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }
// The type field means something only together with its valid bit.
bool entered_type(uint8_t type) { return (SwEvtMng.valid & SW_EVT_VALID_TYPE) && SwEvtMng.type == type; }

// Source sets have three words, so ids from 96 up are never in one. Id 42 is bit 10 of word 1.
bool id_in(const uint32_t *set, uint32_t id) { return id < 96 && ((set[id / 32] >> (id % 32)) & 1u); }

// Register n (1-99) of a 128-bit register set.
void reg_on(uint32_t *bits, uint32_t n) { bits[(n - 1) / 32] |= 1u << ((n - 1) % 32); }
// Register 99 is bit 2 of word 3. Register 0 would wrap around and index far outside the set, so
// callers test regno_ok first.
bool reg_in(const uint32_t *bits, uint32_t n) { return (bits[(n - 1) / 32] >> ((n - 1) % 32)) & 1u; }
bool regno_ok(uint32_t n) { return n >= 1 && n <= SW_EVT_SS_REGNO_MAX; }

// Failures among the switcher's sources (ids 42-53) of a failed set.
bool rgn_failed(const uint32_t *failed)
{
    // A null set means that this kind of file was not part of the transfer, which counts as no
    // failure.
    if (failed == nullptr)
        return false;
    for (uint32_t id = SW_EVT_LGID_FIRST; id <= SW_EVT_LGID_LAST; ++id)
        if (id_in(failed, id))
            return true;
    return false;
}

void redraw()
{
    disp_dm_sw_evt();
    disp_evt_area();
}

void show_error(int err) { sw_evt_show_error(err); }
void show_pad_error(int err) { sw_evt_show_pad_error(err); }

void main_step()
{
    sw_evt_set_dlg_step(DLG_STEP_SW_EVENT_SEL);
    sw_evt_disp_set_func(DISP_FUNC_KEY_SW_EVENT);
}

void main_with_error(int err)
{
    main_step();
    show_error(err);
}

// A prompt step: not remembered, the row stays.
void prompt_step(int step)
{
    // A dialog in the background is brought to the front with its remembered row. The step is set
    // directly, not through sw_evt_set_dlg_step, so SwEvtDlgStep still names the step that
    // sw_evt_dlg_ret goes back to.
    if (keycode_get_dlg_mode() != DLG_MODE_SW_EVENT) {
        keycode_set_dlg_mode(DLG_MODE_SW_EVENT);
        disp_set_func(static_cast<UINT>(SwEvtFuncId));
    }
    keycode_set_dlg_step(step);
}

// The DM console hands over to the file console for a transfer in `step`.
void transfer_step(int step)
{
    // Paired with back_from_transfer, which every transfer end has to call: until then the console
    // stays in file mode with the PF keys paused. The emptied row is not noted in SwEvtFuncId, so
    // the old one can be shown again.
    keycode_set_cons_mode(CONS_MODE_FILE);
    if (keycode_get_dlg_mode() != DLG_MODE_SW_EVENT)
        keycode_set_dlg_mode(DLG_MODE_SW_EVENT);
    keycode_set_dlg_step(step);
    pause_pfkey();
    disp_set_func(DISP_FUNC_KEY_NO);
}

// The console back from the file console.
void back_from_transfer()
{
    keycode_set_cons_mode(CONS_MODE_DM);
    continue_pfkey();
}

// Register 99 of every region of `regions` recorded as on the switcher.
void mark_ip_regions(uint32_t regions)
{
    for (int r = 0; r < SW_EVT_RGN_NUM; ++r)
        if ((regions >> r) & 1u)
            reg_on(SwEvtSSSnd[r], SW_EVT_IP_REGNO);
}

void add_ss_trgt_to_snd()
{
    // Or-ing keeps what earlier transfers brought over. Whatever is still in the targets counts as
    // present, so failed registers must have been cleared from them beforehand.
    for (int r = 0; r < SW_EVT_RGN_NUM; ++r)
        for (int w = 0; w < 4; ++w)
            SwEvtSSSnd[r][w] |= SwEvtSSTrgt[r][w];
}

// The registers of event `ev`'s regions not yet on the switcher into
// `sets`; the regions with any into the answer.
uint32_t collect_unsent(const SWEVT *ev, uint32_t (*sets)[4])
{
    // `sets` is added to, not cleared, so the registers of several events can be gathered by
    // repeated calls. For regions 0x005 and register 7, with region 0 already holding it, the
    // answer is 0x004 and bit 6 is set in sets[2].
    if (ev->type != DM_SWEVT_TYP_SS || !regno_ok(ev->evt.ss.regno))
        return 0;
    uint32_t regions = 0;
    for (int r = 0; r < SW_EVT_RGN_NUM; ++r) {
        if (!((ev->evt.ss.rgn >> r) & 1u) || reg_in(SwEvtSSSnd[r], ev->evt.ss.regno))
            continue;
        reg_on(sets[r], ev->evt.ss.regno);
        regions |= 1u << r;
    }
    return regions;
}

// After a store or modify: the event at idx is recalled, the entries are
// cleared and the event is executed.
void put_done(uint8_t idx)
{
    // The list index starts at 0 and the recall number at 1. Callers sort out the failure value
    // 255 first, which would otherwise become 0, the top of the list.
    SwEvtMng.rcl_no = static_cast<uint8_t>(idx + 1);
    sw_evt_clr_new();
    redraw();
    sw_evt_exec();
}

// Fetches the snapshot files of `evt` into the staging folder; 1 when the
// transfer started (the event waits for its end), 0 when not.
int fetch_ss(const SWEVT *evt, int ex_mod)
{
    if (file_load_ss(evt->evt.ss.rgn & SW_EVT_ALL_RGN, evt->evt.ss.regno) != 1)
        return 0;
    // The event is copied because it is a local of the caller, while the store or modify happens
    // only when the transfer ends. If no transfer starts, the shared records stay untouched and
    // the caller goes on at once.
    SwEvtBuilt = *evt;
    SwEvtExMod = ex_mod;
    transfer_step(DLG_STEP_STORE_SS);
    return 1;
}

} // namespace

// ------------------------------------------------------------ shared state

SW_EVT_MNG_DATA *sw_evt_get_mng()
{
    // Makes sure the rate is filled in even for a reader that asks before the dialog was ever
    // opened.
    first_rate();
    return &SwEvtMng;
}

const SWEVT *sw_evt_get_built() { return &SwEvtBuilt; }

int sw_evt_cnv_recin(const DM_DATA *dm, int32_t time, TCPOS *out) { return dmc_evt_cnv_recin(dm, time, out); }

int sw_evt_dm_chk_ss_regno(const SWEVT *ss)
{
    DM_DATA *dm = cur_dm();
    // These tests come before any file access; regno_ok also refuses register 0.
    if (ss == nullptr || dm == nullptr || !dm_chk_evt(dm, 4) || !regno_ok(ss->evt.ss.regno))
        return 0;
    const uint8_t *path = dm_get_reg_path(dm);
    if (path == nullptr)
        return 0;
    // The record's name need not end inside it.
    char dir[sizeof dm->event.path + 1];
    std::memcpy(dir, path, sizeof dm->event.path);
    dir[sizeof dm->event.path] = 0;
    char full[1024];
    // An empty result means no full path could be formed, and there is then nothing to look for.
    reg_file_make_full_path(full, sizeof full, dir);
    if (full[0] == 0)
        return 0;
    // One region with a file is enough; the other regions of the event may lack theirs.
    for (uint32_t r = 0; r < SW_EVT_RGN_NUM; ++r)
        if (((ss->evt.ss.rgn >> r) & 1u) && reg_file_chk_one_ss(full, r, ss->evt.ss.regno))
            return 1;
    return 0;
}

// After this, recalls treat the files as missing on the switcher and send them again.
void sw_evt_all_clr_snd()
{
    SwEvtIPSnd = 0;
    std::memset(SwEvtSSSnd, 0, sizeof SwEvtSSSnd);
}

void sw_evt_set_ip_snd()
{
    // Relies on the targets noted by sw_evt_bkup_transfer_data with the failed regions already
    // taken out. Register 99 is also noted per region, so snapshot events using that register need
    // no second transfer.
    SwEvtIPSnd = 1;
    mark_ip_regions(SwEvtIPTrgt);
}

void sw_evt_set_ss_snd() { add_ss_trgt_to_snd(); }

int sw_evt_get_ip_snd() { return SwEvtIPSnd; }

int sw_evt_chk_ss_snd(uint32_t region, uint32_t regno)
{
    // Both numbers are checked before they index the sets, so out-of-range input simply answers 0.
    return region < SW_EVT_RGN_NUM && regno_ok(regno) && reg_in(SwEvtSSSnd[region], regno) ? 1 : 0;
}

// Going to the top also forgets what the switcher holds, so the next recall starts from an unknown
// switcher.
void sw_evt_set_top_rcl_no()
{
    SwEvtMng.rcl_no = 0;
    sw_evt_all_clr_snd();
}

void sw_evt_reset()
{
    std::memset(&SwEvtMng, 0, sizeof SwEvtMng);
    std::memset(&SwEvtBuilt, 0, sizeof SwEvtBuilt);
    // Makes the next first_rate put one second back in place of the rate zeroed above.
    SwEvtRateSet = false;
    SwEvtDlgStep = DLG_STEP_SW_EVENT_SEL;
    SwEvtFuncId = DISP_FUNC_KEY_SW_EVENT;
    SwEvtExMod = SW_EVT_EX_NONE;
    SwEvtIPTrgt = 0;
    std::memset(SwEvtSSTrgt, 0, sizeof SwEvtSSTrgt);
    sw_evt_all_clr_snd();
}

void sw_evt_init_mng()
{
    first_rate();
    // The rate is carried over the clearing so that the next transition starts with the last one
    // used; the recall number is zeroed with the rest.
    const int32_t rate = SwEvtMng.trans.rate;
    std::memset(&SwEvtMng, 0, sizeof SwEvtMng);
    SwEvtMng.trans.rate = rate;
}

// Unlike sw_evt_init_mng this keeps the recall number as well as the rate: the recalled event
// stays selected and can still serve as the base of an offset.
void sw_evt_clr_new()
{
    first_rate();
    SwEvtMng.valid = 0;
    SwEvtMng.type = DM_SWEVT_TYP_UNDEF;
    std::memset(&SwEvtMng.time, 0, sizeof SwEvtMng.time);
    SwEvtMng.trans.rgn = 0;
    SwEvtMng.trans.type = 0;
    std::memset(&SwEvtMng.ss, 0, sizeof SwEvtMng.ss);
}

// ------------------------------------------------------------ steps and rows

void sw_evt_set_dlg_step(int step)
{
    if (keycode_get_dlg_mode() != DLG_MODE_SW_EVENT)
        keycode_set_dlg_mode(DLG_MODE_SW_EVENT);
    keycode_set_dlg_step(step);
    SwEvtDlgStep = step;
}

void sw_evt_disp_set_func(int row)
{
    disp_set_func(static_cast<UINT>(row));
    SwEvtFuncId = row;
}

void sw_evt_set_dlg(int fresh)
{
    main_step();
    scrpad_data_init(scrpad_get_cur_scrdata());
    if (fresh)
        sw_evt_set_top_rcl_no();
}

// Restores the remembered step and row after a prompt, a transfer or an error, so a half-made
// entry continues where it was left.
void sw_evt_dlg_ret()
{
    if (keycode_get_dlg_mode() != DLG_MODE_SW_EVENT)
        keycode_set_dlg_mode(DLG_MODE_SW_EVENT);
    keycode_set_dlg_step(SwEvtDlgStep);
    disp_set_func(static_cast<UINT>(SwEvtFuncId));
}

void sw_evt_dlg_end() { dm_evt_dlg_end(); }

void sw_evt_ret()
{
    const int step = keycode_get_dlg_step();
    // When something else is in front, RET only brings this dialog back and does not act on its
    // step.
    if (keycode_get_dlg_src() != DLG_SRC_INIT || keycode_get_dlg_mode() != DLG_MODE_SW_EVENT) {
        sw_evt_dlg_ret();
        return;
    }
    // RET goes one level up: from the main step out of the dialog, from an entry step to the main
    // step, and from a prompt to the step it was opened on. The range test depends on the entry
    // steps being numbered consecutively.
    if (step == DLG_STEP_SW_EVENT_SEL)
        sw_evt_dlg_end();
    else if (step >= DLG_STEP_SW_EVENT_TRANS_SEL_RGN && step <= DLG_STEP_SW_EVENT_SS_SEL_RGN)
        main_step();
    else
        sw_evt_dlg_ret();
}

// ------------------------------------------------------------ entries

void sw_evt_set_type(uint8_t type)
{
    if (type != DM_SWEVT_TYP_TRANS && type != DM_SWEVT_TYP_SS)
        return;
    // Changing the type drops the other type's entries, including the time; choosing the same type
    // again keeps them. The clearing has to come before the new type is set, since it resets type
    // and valid.
    if ((SwEvtMng.valid & SW_EVT_VALID_TYPE) && SwEvtMng.type != type)
        sw_evt_clr_new();
    SwEvtMng.type = type;
    SwEvtMng.valid |= SW_EVT_VALID_TYPE;
}

void sw_evt_setin()
{
    // With digits on the pad SET IN takes them at once; with an empty pad it opens the prompt,
    // where ENTER ends in sw_evt_settime_step.
    if (scrpad_get_cnt(scrpad_get_cur_scrdata()) == 0) {
        prompt_step(DLG_STEP_SW_EVENT_SETIN);
        return;
    }
    const int err = sw_evt_settime(&SwEvtMng.valid, &SwEvtMng.time);
    if (err)
        show_pad_error(err);
    else
        scrpad_data_init(scrpad_get_cur_scrdata());
    redraw();
}

void sw_evt_settime_step()
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    int err = 0;
    // ENTER on an empty pad withdraws the entered time, so a modify then leaves the event's time
    // unchanged.
    if (scrpad_get_cnt(pad) == 0)
        SwEvtMng.valid = static_cast<uint8_t>(SwEvtMng.valid & ~(SW_EVT_VALID_POS | SW_EVT_VALID_DUR));
    else
        err = sw_evt_settime(&SwEvtMng.valid, &SwEvtMng.time);
    // The prompt is left on an error too. The pad is cleared only on success, so the refused
    // digits remain to be corrected.
    sw_evt_dlg_ret();
    if (err)
        show_pad_error(err);
    else
        scrpad_data_init(pad);
    redraw();
}

void sw_evt_trans_init_step()
{
    sw_evt_set_dlg_step(DLG_STEP_SW_EVENT_TRANS_SEL_RGN);
    sw_evt_disp_set_func(DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_RGN);
}

namespace {

// F1-F4 of the region step: the banks they choose.
constexpr uint8_t sw_evt_trans_banks[4] = {LOGID_ME1, LOGID_ME1 + 1, LOGID_ME3, LOGID_PP};

} // namespace

void sw_evt_trans_sel_rgn(uint16_t key)
{
    if (key >= DMK_F1 && key <= DMK_F4) {
        const uint8_t bank = sw_evt_trans_banks[key - DMK_F1];
        // Must come before the bank is stored, because a change of type clears trans.rgn.
        sw_evt_set_type(DM_SWEVT_TYP_TRANS);
        first_rate();
        // The fade mode is offered for the PP bank only, so it is dropped when another bank is
        // chosen; other mode bits are kept.
        if (bank != LOGID_PP && SwEvtMng.trans.type == SW_EVT_MODE_FADE_BLK)
            SwEvtMng.trans.type = 0;
        SwEvtMng.trans.rgn = bank;
        sw_evt_set_dlg_step(DLG_STEP_SW_EVENT_TRANS_SEL_MODE);
        sw_evt_disp_set_func(bank == LOGID_PP ? DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_MODE_PP
                                              : DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_MODE_ME);
        redraw();
        return;
    }
    // These keys are swallowed here because on the main step they would copy, delete or modify.
    if (key >= DMK_F5 && key <= DMK_F10)
        return;
    sw_evt_main(key);
}

void sw_evt_set_trans_mode(uint16_t mode)
{
    SwEvtMng.trans.type = mode;
    redraw();
}

void sw_evt_trans_sel_mode(uint16_t key)
{
    if (key >= DMK_F1 && key <= DMK_F6) {
        uint16_t mode = SwEvtMng.trans.type;
        // The fade mode cannot be combined, so toggling a bit starts from nothing: 0x01 with F3
        // gives 0x08. F1 to F6 toggle 0x02 to 0x40, and a second press takes the bit out.
        if (mode == SW_EVT_MODE_FADE_BLK)
            mode = 0;
        sw_evt_set_trans_mode(static_cast<uint16_t>(mode ^ (0x02u << (key - DMK_F1))));
        return;
    }
    // F8 switches the fade on and off, replacing all other mode bits. On the row of the other
    // banks it does nothing.
    if (key == DMK_F8) {
        if (SwEvtFuncId == DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_MODE_PP)
            sw_evt_set_trans_mode(SwEvtMng.trans.type == SW_EVT_MODE_FADE_BLK ? 0 : SW_EVT_MODE_FADE_BLK);
        return;
    }
    // Kept away from sw_evt_main, where F7, F9 and F10 would modify, enable or disable, and delete
    // all.
    if (key == DMK_F7 || key == DMK_F9 || key == DMK_F10)
        return;
    if (is_enter(key)) {
        first_rate();
        if (sw_evt_set_trans_rate(&SwEvtMng.trans.rate) == 0)
            redraw();
        return;
    }
    sw_evt_main(key);
}

void sw_evt_ss_init_step()
{
    // The type is set on entering this step, whereas a transition sets it only when a bank is
    // chosen. Entering it therefore already drops transition entries, while opening the bank step
    // and leaving it changes nothing.
    sw_evt_set_type(DM_SWEVT_TYP_SS);
    sw_evt_set_dlg_step(DLG_STEP_SW_EVENT_SS_SEL_RGN);
    sw_evt_disp_set_func(DISP_FUNC_KEY_KF1);
    redraw();
}

void sw_evt_set_ss_rgn(uint32_t regions)
{
    SwEvtMng.ss.rgn = regions & SW_EVT_ALL_RGN;
    // The valid bit follows the map: taking out the last region makes the map count as not
    // entered.
    if (SwEvtMng.ss.rgn != 0)
        SwEvtMng.valid |= SW_EVT_VALID_MAP;
    else
        SwEvtMng.valid = static_cast<uint8_t>(SwEvtMng.valid & ~SW_EVT_VALID_MAP);
    redraw();
}

void sw_evt_set_ss_regno()
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_cnt(pad) == 0)
        return;
    const int32_t n = scrpad_get_num(pad);
    // A refused number stays on the pad with the error, and the register entered before remains in
    // force.
    if (n < 1 || n > SW_EVT_SS_REGNO_MAX) {
        scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_NUM_ENTRY);
        return;
    }
    SwEvtMng.ss.regno = static_cast<uint16_t>(n);
    SwEvtMng.valid |= SW_EVT_VALID_REG;
    scrpad_data_init(pad);
    redraw();
}

void sw_evt_ss_sel_rgn(uint16_t key)
{
    // The row shown tells which half of the regions the function keys address; F10 switches
    // between the two.
    const bool users = SwEvtFuncId == DISP_FUNC_KEY_KF2;
    if (key == DMK_F10) {
        sw_evt_disp_set_func(users ? DISP_FUNC_KEY_KF1 : DISP_FUNC_KEY_KF2);
        return;
    }
    if (key >= DMK_F1 && key <= DMK_F9) {
        // The first row maps F1-F4 to regions 0-3, the second F1-F8 to regions 4-11, so F5 there
        // toggles 0x100. The remaining keys do nothing, which keeps them from the main step's
        // delete and modify.
        const int k = key - DMK_F1;
        if (!users && k < 4)
            sw_evt_set_ss_rgn(SwEvtMng.ss.rgn ^ (1u << k));
        else if (users && k < 8)
            sw_evt_set_ss_rgn(SwEvtMng.ss.rgn ^ (1u << (4 + k)));
        return;
    }
    if (is_enter(key)) {
        sw_evt_set_ss_regno();
        return;
    }
    sw_evt_main(key);
}

void sw_evt_clr()
{
    sw_evt_clr_new();
    main_step();
    redraw();
}

void sw_evt_copy()
{
    DM_DATA *dm = cur_dm();
    const SWEVT *ev = recalled(dm);
    if (!ev || (ev->type != DM_SWEVT_TYP_TRANS && ev->type != DM_SWEVT_TYP_SS))
        return;
    TCPOS pos{};
    // The conversion comes before the clearing, so when it fails the current entries survive.
    if (sw_evt_cnv_recin(dm, ev->time, &pos) != 0)
        return;
    sw_evt_clr_new();
    SwEvtMng.type = ev->type;
    // The time is taken as a recorder position, not as an offset, so the copy does not depend on
    // which event is recalled when it is stored.
    SwEvtMng.time.pos = pos;
    SwEvtMng.valid = SW_EVT_VALID_TYPE | SW_EVT_VALID_POS;
    if (ev->type == DM_SWEVT_TYP_SS) {
        SwEvtMng.ss.rgn = ev->evt.ss.rgn & SW_EVT_ALL_RGN;
        SwEvtMng.ss.regno = ev->evt.ss.regno;
        SwEvtMng.valid |= SW_EVT_VALID_MAP | SW_EVT_VALID_REG;
        sw_evt_set_dlg_step(DLG_STEP_SW_EVENT_SS_SEL_RGN);
        sw_evt_disp_set_func(DISP_FUNC_KEY_KF1);
    } else {
        // Takes the rate along too, replacing the one kept from earlier entries.
        SwEvtMng.trans = ev->evt.trans;
        sw_evt_set_dlg_step(DLG_STEP_SW_EVENT_TRANS_SEL_MODE);
        sw_evt_disp_set_func(ev->evt.trans.rgn == LOGID_PP ? DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_MODE_PP
                                                           : DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_MODE_ME);
    }
    redraw();
}

// ------------------------------------------------------------ store

int sw_evt_store_data_chk(DM_DATA *dm, SWEVT *evt)
{
    const uint8_t valid = SwEvtMng.valid;
    if (list(dm)->cnt >= DM_EVT_MAX)
        return DISP_ERROR_MSG_DMCEVT_UPPER_LMT;
    if (!(valid & SW_EVT_VALID_TYPE))
        return DISP_ERROR_MSG_DEF_DMCEVT;
    // Zeroed as a whole, since only the fields of the entered type are filled in below.
    std::memset(evt, 0, sizeof *evt);
    evt->type = SwEvtMng.type;
    if (evt->type == DM_SWEVT_TYP_SS) {
        if (!(valid & SW_EVT_VALID_MAP) || !(valid & SW_EVT_VALID_REG) || !regno_ok(SwEvtMng.ss.regno))
            return DISP_ERROR_MSG_DEF_DMCEVT;
        evt->evt.ss = SwEvtMng.ss;
    } else if (evt->type == DM_SWEVT_TYP_TRANS) {
        // Transitions exist only for banks that convert to regions 0-3.
        if (dm_swevt_cnv_actrgn_lgid(SwEvtMng.trans.rgn) > 3)
            return DISP_ERROR_MSG_DEF_DMCEVT;
        evt->evt.trans = SwEvtMng.trans;
    } else {
        return DISP_ERROR_MSG_DEF_DMCEVT;
    }
    // An offset counts from the recalled event, or from 0 at the top: with an event at 120
    // recalled, +30 stores at 150. An entered position ignores the base.
    int32_t base = 0;
    if (SwEvtMng.rcl_no != 0) {
        const SWEVT *old = recalled(dm);
        if (!old)
            return DISP_ERROR_MSG_UNKNOWN;
        base = old->time;
    }
    // Checked last, so a missing type, region or register is reported before a missing time.
    return sw_evt_entered_time(dm, valid, &SwEvtMng.time, base, &evt->time);
}

void sw_evt_store_exec(int with_files)
{
    main_step();
    uint8_t flag = with_files ? 1 : 0;
    // Works from SwEvtBuilt instead of the entries because it also runs at the end of a transfer.
    // The answer 255 means the event was not stored; the entries are then kept.
    const uint8_t idx = dm_swevt_str(cur_dm(), &SwEvtBuilt, &flag);
    if (idx == 255) {
        show_error(DISP_ERROR_MSG_DMCEVT_UPPER_LMT);
        return;
    }
    put_done(idx);
}

void sw_evt_store()
{
    SWEVT evt{};
    const int err = sw_evt_store_data_chk(cur_dm(), &evt);
    if (err) {
        sw_evt_dlg_ret();
        show_error(err);
        return;
    }
    // When a fetch starts, the store is completed by sw_evt_ss_str_transfer_pst_proc. Otherwise a
    // snapshot event is stored without files, like a transition.
    if (evt.type == DM_SWEVT_TYP_SS && fetch_ss(&evt, SW_EVT_EX_STORE))
        return;
    SwEvtBuilt = evt;
    sw_evt_store_exec(0);
}

// ------------------------------------------------------------ modify

int sw_evt_pre_chk_mod()
{
    DM_DATA *dm = cur_dm();
    const SWEVT *ev = recalled(dm);
    if (!ev)
        return -1;
    const uint8_t valid = SwEvtMng.valid;
    if ((valid & SW_EVT_VALID_TYPE) && SwEvtMng.type != ev->type)
        return 1;
    // An entered snapshot type counts as a change without comparing regions or register, so
    // modifying with the same values still fetches the files again.
    if (entered_type(DM_SWEVT_TYP_SS))
        return 1;
    if (entered_type(DM_SWEVT_TYP_TRANS) &&
        (SwEvtMng.trans.rgn != ev->evt.trans.rgn || SwEvtMng.trans.type != ev->evt.trans.type ||
         SwEvtMng.trans.rate != ev->evt.trans.rate))
        return 1;
    if ((valid & SW_EVT_VALID_POS) && !sw_evt_same_pos(dm, &SwEvtMng.time.pos, ev->time))
        return 1;
    // An offset of zero moves nothing and is not a change.
    if ((valid & SW_EVT_VALID_DUR) && SwEvtMng.time.dur.tcfield != 0)
        return 1;
    return 0;
}

void sw_evt_mod()
{
    // With nothing recalled or nothing entered there is nothing to modify, and the confirming
    // prompt is not opened.
    if (SwEvtMng.rcl_no == 0 || SwEvtMng.valid == 0) {
        main_with_error(DISP_ERROR_MSG_DMCEVT_NOT_MOD);
        return;
    }
    const int r = sw_evt_pre_chk_mod();
    if (r == 1) {
        prompt_step(DLG_STEP_SW_EVENT_MOD);
        return;
    }
    main_with_error(r < 0 ? DISP_ERROR_MSG_UNKNOWN : DISP_ERROR_MSG_DMCEVT_NOT_MOD);
}

int sw_evt_mod_data_chk(DM_DATA *dm, SWEVT *evt)
{
    // Starts from a copy of the recalled event, so whatever was not entered keeps its old value.
    const SWEVT *old = recalled(dm);
    if (!old)
        return DISP_ERROR_MSG_UNKNOWN;
    const uint8_t valid = SwEvtMng.valid;
    *evt = *old;
    if (entered_type(DM_SWEVT_TYP_TRANS)) {
        if (dm_swevt_cnv_actrgn_lgid(SwEvtMng.trans.rgn) > 3)
            return DISP_ERROR_MSG_DEF_DMCEVT;
        // Clears the old content first, so nothing of a former snapshot event remains behind the
        // transition.
        std::memset(&evt->evt, 0, sizeof evt->evt);
        evt->type = DM_SWEVT_TYP_TRANS;
        evt->evt.trans = SwEvtMng.trans;
    } else if (entered_type(DM_SWEVT_TYP_SS)) {
        if (!(valid & SW_EVT_VALID_MAP))
            return DISP_ERROR_MSG_DEF_DMCEVT;
        // A snapshot event keeps its old register when none was entered. One made from a
        // transition has no old register, so both regions and register are needed.
        if (old->type == DM_SWEVT_TYP_SS) {
            evt->evt.ss.rgn = SwEvtMng.ss.rgn;
            if (valid & SW_EVT_VALID_REG)
                evt->evt.ss.regno = SwEvtMng.ss.regno;
        } else {
            if (!(valid & SW_EVT_VALID_REG))
                return DISP_ERROR_MSG_DEF_DMCEVT;
            std::memset(&evt->evt, 0, sizeof evt->evt);
            evt->type = DM_SWEVT_TYP_SS;
            evt->evt.ss = SwEvtMng.ss;
        }
        // Covers a register carried over from the old event as well as an entered one.
        if (!regno_ok(evt->evt.ss.regno))
            return DISP_ERROR_MSG_DEF_DMCEVT;
    }
    // An offset is measured from the event's own old time: +10 on an event at 50 moves it to 60.
    if (valid & (SW_EVT_VALID_POS | SW_EVT_VALID_DUR))
        return sw_evt_entered_time(dm, valid, &SwEvtMng.time, old->time, &evt->time);
    return 0;
}

void sw_evt_mod_dm_exec(int with_files)
{
    DM_DATA *dm = cur_dm();
    main_step();
    // Checked again here because a transfer may lie between the confirmation and this step, and
    // the list may have changed meanwhile.
    const uint32_t n = SwEvtMng.rcl_no;
    if (n == 0 || n > list(dm)->cnt) {
        show_error(DISP_ERROR_MSG_UNKNOWN);
        return;
    }
    uint8_t idx = 255;
    if (with_files) {
        // The fetched files go into the edit's register directory as at a
        // store: the old event leaves and the new one is stored with them.
        const uint8_t enbl = list(dm)->enbl;
        // The recall number starts at 1, the list index at 0.
        dm_swevt_evt_del(dm, n - 1);
        uint8_t flag = 1;
        idx = dm_swevt_str(dm, &SwEvtBuilt, &flag);
        // The list's flag is put back as it was, so a modify done as delete and store does not
        // alter it.
        list(dm)->enbl = enbl;
    } else {
        uint8_t why = 0;
        idx = dm_swevt_mod(dm, &SwEvtBuilt, n - 1, &why);
    }
    // After success the returned index, not the old number, is recalled, since a new time can give
    // the event another place.
    if (idx == 255) {
        show_error(DISP_ERROR_MSG_UNKNOWN);
        return;
    }
    put_done(idx);
}

void sw_evt_mod_exec()
{
    SWEVT evt{};
    const int err = sw_evt_mod_data_chk(cur_dm(), &evt);
    if (err) {
        sw_evt_dlg_ret();
        show_error(err);
        return;
    }
    // As at a store, but the end of the fetch is told to modify; without a transfer the change is
    // made at once and no files are moved.
    if (evt.type == DM_SWEVT_TYP_SS && fetch_ss(&evt, SW_EVT_EX_MOD))
        return;
    SwEvtBuilt = evt;
    sw_evt_mod_dm_exec(0);
}

// ------------------------------------------------------------ delete

void sw_evt_del()
{
    DM_DATA *dm = cur_dm();
    // At the top the initial panel is what gets deleted, so its presence decides there instead of
    // the list.
    if ((SwEvtMng.rcl_no != 0 && recalled(dm)) || (SwEvtMng.rcl_no == 0 && ip_stored(dm))) {
        prompt_step(DLG_STEP_SW_EVENT_DEL);
        return;
    }
    main_with_error(DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
}

void sw_evt_del_exec()
{
    DM_DATA *dm = cur_dm();
    dm_swevt_del(dm, SwEvtMng.rcl_no);
    main_step();
    redraw();
    // With three events, deleting number 2 leaves the former third one under that number, and it
    // is recalled. Deleting number 3 only moves the number to 2, without running that event.
    if (SwEvtMng.rcl_no > list(dm)->cnt)
        SwEvtMng.rcl_no = list(dm)->cnt;
    else
        sw_evt_rcl_pst_proc();
}

void sw_evt_all_del()
{
    if (!has_any(cur_dm())) {
        main_with_error(DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
        return;
    }
    prompt_step(DLG_STEP_SW_EVENT_ALL_DEL);
}

void sw_evt_all_del_exec()
{
    dm_swevt_all_del(cur_dm());
    sw_evt_clr_new();
    // No event is left for the old number to name.
    SwEvtMng.rcl_no = 0;
    main_step();
    redraw();
}

void sw_evt_all_en_dis()
{
    // The screen is redrawn only when the switch-over reports that it took place.
    if (has_any(cur_dm()) && dm_swevt_all_dis_enb(cur_dm()))
        redraw();
}

// ------------------------------------------------------------ initial panel

void sw_evt_ip()
{
    // Only the answer 1 means that the transfer has started. It ends in
    // sw_evt_ip_str_transfer_pst_proc, which stores the panel.
    if (file_load_ip() != 1) {
        sw_evt_dlg_ret();
        show_error(DISP_ERROR_MSG_DATA);
        return;
    }
    transfer_step(DLG_STEP_STORE_IP);
}

// ------------------------------------------------------------ transfers

void sw_evt_bkup_transfer_data(const _FloRegTransfer *record)
{
    // Emptied before the null check, so without a record no target of an earlier transfer can be
    // taken for a new one.
    SwEvtIPTrgt = 0;
    std::memset(SwEvtSSTrgt, 0, sizeof SwEvtSSTrgt);
    if (record == nullptr)
        return;
    for (uint32_t id = SW_EVT_LGID_FIRST; id <= SW_EVT_LGID_LAST; ++id) {
        const uint32_t r = dm_swevt_cnv_actrgn_lgid(id);
        // Sources that do not convert to a region are skipped, as they have no place in the target
        // tables.
        if (r >= SW_EVT_RGN_NUM)
            continue;
        // Set 0 of the record holds the sources of the initial panel, set 2 those of the
        // snapshots; a source may be in both.
        if (record->lgid[0] != nullptr && id_in(record->lgid[0], id))
            SwEvtIPTrgt |= 1u << r;
        if (record->lgid[2] == nullptr || !id_in(record->lgid[2], id))
            continue;
        // A full register set takes precedence over the single register number. The mask below is
        // 7, leaving bits 0-2 of the last word for registers 97-99.
        if (record->regnobit[r] != nullptr)
            std::memcpy(SwEvtSSTrgt[r], record->regnobit[r], sizeof SwEvtSSTrgt[r]);
        else if (regno_ok(record->regno[2]))
            reg_on(SwEvtSSTrgt[r], record->regno[2]);
        // Only registers 1-99 are snapshot registers.
        SwEvtSSTrgt[r][3] &= (1u << (SW_EVT_SS_REGNO_MAX - 96)) - 1u;
    }
}

// Called for a failed source before the end of the transfer, so that sw_evt_set_ip_snd does not
// count its region as present.
void sw_evt_ip_bitoff_bkup_transfer_data(uint32_t id)
{
    const uint32_t r = dm_swevt_cnv_actrgn_lgid(id);
    if (r < SW_EVT_RGN_NUM)
        SwEvtIPTrgt &= ~(1u << r);
}

// Register 0 names no register: the region failed as a whole (a request
// refused before any line), so none of its registers reached the switcher.
void sw_evt_ss_bitoff_bkup_transfer_data(uint32_t id, uint32_t regno)
{
    const uint32_t r = dm_swevt_cnv_actrgn_lgid(id);
    if (r >= SW_EVT_RGN_NUM)
        return;
    // A single register clears just its own bit: register 33 is bit 0 of word 1.
    if (regno == 0)
        std::memset(SwEvtSSTrgt[r], 0, sizeof SwEvtSSTrgt[r]);
    else if (regno_ok(regno))
        SwEvtSSTrgt[r][(regno - 1) / 32] &= ~(1u << ((regno - 1) % 32));
}

void sw_evt_ip_str_transfer_pst_proc(const uint32_t *failed)
{
    DM_DATA *dm = cur_dm();
    back_from_transfer();
    main_step();
    dm_swevt_ip_str(dm, failed);
    const bool bad = rgn_failed(failed);
    if (bad)
        file_err_dlg_LgId(DISP_ERROR_MSG_FILE_TRANS, failed);
    // Checked after the store, because a partly failed transfer can still leave a stored panel.
    // Its remaining regions came from the switcher and so count as present there; the store buzzer
    // sounds only when nothing failed.
    if (ip_stored(dm)) {
        sw_evt_set_ip_snd();
        if (!bad)
            alarmKeyboardBuzzer_STORE();
    }
    redraw();
}

void sw_evt_ss_str_transfer_pst_proc(const uint32_t *failed)
{
    back_from_transfer();
    // With a failed region nothing is stored or modified. The dialog returns to the step it came
    // from with the entries kept, so the operator can try again.
    if (rgn_failed(failed)) {
        sw_evt_dlg_ret();
        file_err_dlg_LgId(DISP_ERROR_MSG_FILE_TRANS, failed);
    } else if (SwEvtExMod == SW_EVT_EX_STORE) {
        sw_evt_store_exec(1);
        alarmKeyboardBuzzer_STORE();
    } else if (SwEvtExMod == SW_EVT_EX_MOD) {
        sw_evt_mod_dm_exec(1);
        alarmKeyboardBuzzer_STORE();
    } else {
        main_step();
    }
    // The pending action is used up, so a later transfer end cannot repeat it.
    SwEvtExMod = SW_EVT_EX_NONE;
    // The files were fetched from the switcher, so it holds them already and a recall need not
    // send them back.
    sw_evt_set_ss_snd();
    redraw();
}

void sw_evt_rcl_transfer_pst_proc(const uint32_t *ip_failed, const uint32_t *ss_failed)
{
    // The recalled event runs even when some files failed; the failure is reported below.
    sw_evt_exec();
    back_from_transfer();
    sw_evt_dlg_ret();
    // The initial panel is on the switcher only when it was part of this
    // transfer and none of its files failed.
    if (ip_failed != nullptr && !rgn_failed(ip_failed))
        sw_evt_set_ip_snd();
    // Failed registers have been taken out of the targets, so they are sent again at the next
    // recall.
    sw_evt_set_ss_snd();
    if (rgn_failed(ip_failed) || rgn_failed(ss_failed)) {
        // Both kinds of failure are merged into one set for a single message; a null set adds
        // nothing.
        uint32_t all[3] = {0, 0, 0};
        for (int w = 0; w < 3; ++w)
            all[w] = (ip_failed ? ip_failed[w] : 0) | (ss_failed ? ss_failed[w] : 0);
        file_err_dlg_LgId(DISP_ERROR_MSG_FILE_TRANS, all);
    }
    redraw();
}

// ------------------------------------------------------------ recall

void sw_evt_rcl()
{
    if (!has_any(cur_dm())) {
        main_with_error(DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
        return;
    }
    prompt_step(DLG_STEP_SW_EVENT_RCL);
}

void sw_evt_rcl_pst_proc()
{
    DM_DATA *dm = cur_dm();
    SWEVTDATA *l = list(dm);
    // With this flag at 1 neither files nor events are sent; sw_evt_exec makes the same test for
    // the callers that come straight to it.
    if (l->enbl == 1)
        return;
    uint32_t sets[SW_EVT_RGN_NUM][4] = {};
    uint32_t regions = 0;
    int with_ip = 0;
    bool wanted = false;
    if (SwEvtMng.rcl_no != 0) {
        const SWEVT *ev = recalled(dm);
        // Files are sent only when the edit's directory has at least one of them; otherwise the
        // event runs with what the switcher holds.
        if (ev && ev->type == DM_SWEVT_TYP_SS && sw_evt_dm_chk_ss_regno(ev)) {
            regions = collect_unsent(ev, sets);
            wanted = regions != 0;
        }
    } else if (ip_stored(dm)) {
        // Recalling the top sends the missing registers of all listed events together with the
        // initial panel, so that later recalls can run without waiting.
        for (uint32_t i = 0; i < l->cnt && i < DM_EVT_MAX; ++i)
            regions |= collect_unsent(&l->swer[i], sets);
        with_ip = SwEvtIPSnd ? 0 : 1;
        wanted = regions != 0 || with_ip;
    }
    // When the transfer starts, the event must wait for its files and is run by
    // sw_evt_rcl_transfer_pst_proc. When nothing is missing or the transfer does not start, it
    // runs right away.
    if (wanted && file_save_ss(regions, sets, with_ip) == 1) {
        if (keycode_get_dlg_mode() != DLG_MODE_SW_EVENT) {
            keycode_set_dlg_mode(DLG_MODE_SW_EVENT);
            keycode_set_dlg_step(DLG_STEP_RCL_SS);
        }
        return;
    }
    sw_evt_exec();
}

void sw_evt_idx_rcl(int number)
{
    if (number < 0)
        return;
    const uint8_t cnt = list(cur_dm())->cnt;
    // A number beyond the list recalls the last event: 9 in a list of five gives 5. Number 0 is
    // the top.
    SwEvtMng.rcl_no = static_cast<uint8_t>(number > cnt ? cnt : number);
    scrpad_data_init(scrpad_get_cur_scrdata());
    main_step();
    redraw();
    sw_evt_rcl_pst_proc();
}

void sw_evt_offset_rcl(int step)
{
    const int next = SwEvtMng.rcl_no + step;
    // Stepping stops at the top and at the last event instead of wrapping round. At either end
    // nothing is sent again.
    if (next < 0 || next > list(cur_dm())->cnt)
        return;
    SwEvtMng.rcl_no = static_cast<uint8_t>(next);
    redraw();
    sw_evt_rcl_pst_proc();
}

// ------------------------------------------------------------ execution

int sw_evt_exec_pip_snd(const SWEVT *evt)
{
    uint8_t data[4] = {0, 0, 0, 0};
    if (evt->type == DM_SWEVT_TYP_SS) {
        const uint32_t rgn = evt->evt.ss.rgn;
        // Refused before the bytes are built, so no command without a region or with an invalid
        // register goes out.
        if (!regno_ok(evt->evt.ss.regno) || (rgn & SW_EVT_ALL_RGN) == 0)
            return -1;
        // Regions 4-11 fill the first byte. In the second, region 3 is bit 0 and regions 0-2 are
        // bits 1-3, so a map of 0x019 becomes 0x01 0x03. The register follows with its high byte
        // first.
        data[0] = static_cast<uint8_t>(rgn >> 4);
        data[1] = static_cast<uint8_t>(((rgn >> 3) & 1u) | (rgn & 0x7u) << 1);
        data[2] = static_cast<uint8_t>(evt->evt.ss.regno >> 8);
        data[3] = static_cast<uint8_t>(evt->evt.ss.regno);
    } else if (evt->type == DM_SWEVT_TYP_TRANS) {
        if (dm_swevt_cnv_actrgn_lgid(evt->evt.trans.rgn) > 3)
            return -1;
        // The rate is kept in fields, two to a frame, and goes out as four decimal digits packed
        // two to a byte. A rate of 250 fields is 125 frames, sent as 0x01 0x25; anything above
        // 9999 frames is cut to that.
        const int32_t frames = evt->evt.trans.rate / 2;
        const int32_t f = frames < 0 ? 0 : frames > 9999 ? 9999 : frames;
        data[0] = evt->evt.trans.rgn;
        data[1] = static_cast<uint8_t>(evt->evt.trans.type);
        data[2] = static_cast<uint8_t>((f / 1000) << 4 | (f / 100) % 10);
        data[3] = static_cast<uint8_t>(((f / 10) % 10) << 4 | f % 10);
    } else {
        return -1;
    }
    return pclPipSendSwEvtExec(evt->type, data) < 0 ? -1 : 0;
}

void sw_evt_exec()
{
    if (!ax_chk_swer_ev())
        return;
    DM_DATA *dm = cur_dm();
    if (list(dm)->enbl == 1)
        return;
    // Only regions active in the current setup are addressed; without one there is nothing to
    // send.
    const uint32_t act = zek_setup_get_active_region(zek_setup_get_cur_setup_data()) & SW_EVT_ALL_RGN;
    if (act == 0)
        return;
    SWEVT ev{};
    // The top of the list has no event of its own, so the initial panel is sent as a snapshot
    // recall of register 99 on all active regions.
    if (SwEvtMng.rcl_no == 0) {
        if (!ip_stored(dm))
            return;
        ev.type = DM_SWEVT_TYP_SS;
        ev.evt.ss.rgn = act;
        ev.evt.ss.regno = SW_EVT_IP_REGNO;
    } else {
        const SWEVT *r = recalled(dm);
        if (!r)
            return;
        // A copy, because the regions are cut down below and the stored event must keep its full
        // map.
        ev = *r;
    }
    if (ev.type == DM_SWEVT_TYP_SS) {
        // A map of 0x013 with 0x00F active is sent as 0x003.
        ev.evt.ss.rgn &= act;
        if (ev.evt.ss.rgn == 0)
            return;
    } else if (ev.type == DM_SWEVT_TYP_TRANS) {
        const uint32_t r = dm_swevt_cnv_actrgn_lgid(ev.evt.trans.rgn);
        if (r >= SW_EVT_RGN_NUM || !((act >> r) & 1u))
            return;
    }
    sw_evt_exec_pip_snd(&ev);
}

// ------------------------------------------------------------ opening, keys

void keycode_dmmod_swer_event()
{
    const int bkgd = keycode_get_bkgd_dlg_mode();
    // The event dialogs share the event area, so one already in the background is ended before
    // this one opens.
    if (bkgd == DLG_MODE_SW_EVENT || bkgd == DLG_MODE_MX_EVENT || bkgd == DLG_MODE_DMC_EVENT)
        dm_evt_dlg_end();
    disp_clr_evt_area();
    sw_evt_set_dlg(1);
    keycode_set_bkgd_dlg_mode(DLG_MODE_SW_EVENT);
    // Empties the entries after the step and the recall number were reset; the last rate survives.
    sw_evt_init_mng();
    disp_up_scrl_layout();
    disp_scrl_area();
}

namespace {

// These two give the stepping keys the argument-free form that the key table calls.
void main_bs() { sw_evt_offset_rcl(-1); }
void main_fs() { sw_evt_offset_rcl(1); }

struct SwEvtKeyRow {
    uint16_t key;
    void (*handler)();
};

// Keys of the main step.
constexpr SwEvtKeyRow sw_evt_main_rows[] = {
    {DMK_RECAL, sw_evt_rcl},
    {DMK_BS, main_bs},
    {DMK_FS, main_fs},
    {DMK_RET, sw_evt_ret},
    {DMK_SET_IN, sw_evt_setin},
    {DMK_F1, sw_evt_ip},
    {DMK_F2, sw_evt_trans_init_step},
    {DMK_F3, sw_evt_ss_init_step},
    {DMK_F4, sw_evt_clr},
    {DMK_F5, sw_evt_copy},
    {DMK_F6, sw_evt_del},
    {DMK_F7, sw_evt_mod},
    {DMK_F9, sw_evt_all_en_dis},
    {DMK_F10, sw_evt_all_del},
    {DMK_STORE, sw_evt_store},
};

void rcl_enter()
{
    int n = 0;
    // An unusable or missing number leaves the prompt open; a valid one is recalled, which also
    // returns to the main step.
    if (sw_evt_pad_event_no(&n))
        sw_evt_idx_rcl(n);
}

// The prompt steps: the key each takes (ENTER, or STORE to confirm) and
// what it does; other keys go to the step the prompt came from.
struct SwEvtPromptRow {
    int step;
    // True for the prompts that change or delete stored events: they need STORE as confirmation,
    // so a stray ENTER does not carry them out.
    bool on_store;
    void (*handler)();
};
constexpr SwEvtPromptRow sw_evt_prompt_rows[] = {
    {DLG_STEP_SW_EVENT_SETIN, false, sw_evt_settime_step},
    {DLG_STEP_SW_EVENT_DEL, true, sw_evt_del_exec},
    {DLG_STEP_SW_EVENT_ALL_DEL, true, sw_evt_all_del_exec},
    {DLG_STEP_SW_EVENT_MOD, true, sw_evt_mod_exec},
    {DLG_STEP_SW_EVENT_RCL, false, rcl_enter},
};

// The remembered entry steps and their key handlers.
struct SwEvtEntryRow {
    int step;
    void (*handler)(uint16_t key);
};
constexpr SwEvtEntryRow sw_evt_entry_rows[] = {
    {DLG_STEP_SW_EVENT_SEL, sw_evt_main},
    {DLG_STEP_SW_EVENT_TRANS_SEL_RGN, sw_evt_trans_sel_rgn},
    {DLG_STEP_SW_EVENT_TRANS_SEL_MODE, sw_evt_trans_sel_mode},
    {DLG_STEP_SW_EVENT_SS_SEL_RGN, sw_evt_ss_sel_rgn},
};

const SwEvtEntryRow *entry_row(int step)
{
    for (const SwEvtEntryRow &row : sw_evt_entry_rows)
        if (row.step == step)
            return &row;
    return nullptr;
}

} // namespace

void sw_evt_dlg_step_branch(uint16_t key)
{
    // Looks up the remembered step, not the current one, which is still the prompt's. The key thus
    // acts as if the prompt had not been opened.
    const SwEvtEntryRow *row = entry_row(SwEvtDlgStep);
    (row ? row->handler : sw_evt_main)(key);
}

void sw_evt_main(uint16_t key)
{
    // Keys without a row are ignored.
    for (const SwEvtKeyRow &row : sw_evt_main_rows) {
        if (row.key == key) {
            row.handler();
            return;
        }
    }
}

void keycode_dlgmod_swer_event(uint16_t key)
{
    if (keycode_get_dlg_mode() != DLG_MODE_SW_EVENT) {
        // A key of the DM console handed on while the dialog is in the
        // background: it acts as on the main step.
        if (keycode_get_bkgd_dlg_mode() == DLG_MODE_SW_EVENT)
            sw_evt_main(key);
        return;
    }
    // Handled ahead of the tables, so that RET works in the same way on prompts, where it would
    // otherwise be passed to the step behind them.
    if (key == DMK_RET) {
        sw_evt_ret();
        return;
    }
    const int step = keycode_get_dlg_step();
    // A step found in neither table, such as waiting for a transfer, falls through and takes no
    // key here.
    if (const SwEvtEntryRow *row = entry_row(step)) {
        row->handler(key);
        return;
    }
    for (const SwEvtPromptRow &row : sw_evt_prompt_rows) {
        if (row.step != step)
            continue;
        // STORE on a confirming prompt runs the prompt's own action and does not store a new
        // event.
        if (row.on_store ? key == DMK_STORE : is_enter(key))
            row.handler();
        else
            sw_evt_dlg_step_branch(key);
        return;
    }
}

// ------------------------------------------------------------ marks

int sw_evt_markin(int *changed, const uint32_t *map, int *err)
{
    const LOGID r_id = dm_get_rec(cur_dm());
    // Tested separately because the result of sw_evt_marktime does not tell whether the recorder
    // was among the marks.
    const bool rec_marked = dm_idset_chk(map, r_id < LOGID_MAX ? r_id : LOGID_R);
    const int r = sw_evt_marktime(changed, map, err, &SwEvtMng.valid, &SwEvtMng.time);
    // A mark of the recorder brings the dialog back on its main step,
    // whichever step it was on; the entries stay.
    if (rec_marked) {
        main_step();
        redraw();
    }
    return r;
}
