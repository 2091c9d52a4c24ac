// Speed events of one source of the DM (the DMC event dialog, dialog mode 82):
// the choice of the source, the new event under entry (type, speed, time),
// its store into the source's sorted list, modify, delete, delete all,
// switching the list off and on, recall, the effect register number at the
// top of the list, the marks of the panel while the dialog is in the
// background, and the effect register numbers of the effect sources of an
// edit. Also the ending of whichever event dialog is open.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_live_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// Edits the list of timed speed events that belongs to one source of the current edit. A source is
// chosen first; its kind fixes the function-key row, and the entries for a new event then collect
// in DmcEvtMng, where the valid bits tell which of type, speed and time have been given. Store and
// modify turn those entries into an event, check its time against the recorder and hand it to the
// list functions, after which the stored event becomes the recalled one. Keys pass through a table
// for the main step, and prompt steps handle their own key before falling back to that table.
constexpr int SIO_SETUP_DEVICETYPE_VTR = 2;
// Typed event speeds may reach 50000 in either direction. Speeds taken from a mark are held to
// -1000 to 3000, the same limits as row 0 of Dmc_Type_Range.
constexpr int32_t DMC_EVT_SPEED_LIMIT = 50000;
constexpr int32_t DMC_MARK_SPEED_MIN = -1000;
constexpr int32_t DMC_MARK_SPEED_MAX = 3000;
// Marks a list without an effect register number. It is distinct from 0, which counts as a number
// present when the dialog looks for something to delete or recall.
constexpr uint16_t DMC_REGNO_NONE = 0xFFFF;

// Zeroing alone would leave id 0, which source_ok() would accept as a chosen source; LOGID_PGM_MAX
// stands for no source.
DMC_EVT_MNG_DATA initial_mng()
{
    DMC_EVT_MNG_DATA m;
    std::memset(&m, 0, sizeof m);
    m.id = LOGID_PGM_MAX;
    return m;
}

// State shared by the whole dialog. rcl_no 0 is the top of the list, where the effect register
// number sits, and 1 to cnt are the events. Of the two time bits in valid, POS for a recorder
// position and DUR for an offset, at most one is set at a time.
DMC_EVT_MNG_DATA DmcEvtMng = initial_mng();
// The function-key row of the chosen source. It also serves as the record of the source's kind,
// which the F1 and F3 handlers test.
int DmcFuncId;
int DmcRsmRclNo;

void mng_init() { DmcEvtMng = initial_mng(); }

// Step and linear events carry a speed; the freeze types do not and are stored with speed 0.
bool speed_type(uint8_t type) { return type == DM_DMCEVT_TYP_STEP || type == DM_DMCEVT_TYP_LINEAR; }

DM_DATA *cur_dm() { return dm_get_cur_dmdata(); }

// The slot of the recorder's timing (the multi recorders keep theirs in 0).
LOGID rec_slot(const DM_DATA *dm)
{
    const LOGID r = dm_get_rec(dm);
    return r < LOGID_MAX ? r : LOGID_R;
}

bool rec_has_in(const DM_DATA *dm) { return dm_get_inpoint_stat(dm, rec_slot(dm)) != DM_TCSTAT_INVALID; }

// The recorder IN decides the timecode type once it is set; before that the type comes from the
// system data for the same slot.
uint8_t rec_tctype(DM_DATA *dm)
{
    const LOGID r = rec_slot(dm);
    if (dm_get_inpoint_stat(dm, r) != DM_TCSTAT_INVALID)
        return TcGetPosType(dm_get_inpoint(dm, r));
    return sys_data_get_tc_type(static_cast<int32_t>(r));
}

bool source_ok() { return DmcEvtMng.id < LOGID_MAX; }

DMCEVTDATA *source_list(DM_DATA *dm) { return source_ok() ? dm_get_dmcevtdata(dm, DmcEvtMng.id) : nullptr; }

// The recalled event, or null at the top or when it is gone.
const DMCEVT *recalled_event(DM_DATA *dm)
{
    // The recall number can outlast the event it pointed to, for instance when the current edit
    // has a shorter list, so it is checked against the count on each use.
    const DMCEVTDATA *list = source_list(dm);
    if (!list || DmcEvtMng.rcl_no == 0 || DmcEvtMng.rcl_no > list->cnt)
        return nullptr;
    return dm_dmcevt_rcl(dm, DmcEvtMng.id, DmcEvtMng.rcl_no);
}

bool source_has_vproc(const DM_DATA *dm) { return source_ok() && dm_chk_vproc(dm, DmcEvtMng.id, 0) == 1; }

// The main step of the dialog with its function-key row.
void main_step()
{
    // The dialog may be in the background with another mode in front; setting the mode here brings
    // it forward again.
    if (keycode_get_dlg_mode() != DLG_MODE_DMC_EVENT)
        keycode_set_dlg_mode(DLG_MODE_DMC_EVENT);
    keycode_set_dlg_step(DLG_STEP_DMC_EVENT_MAIN);
    disp_set_func(static_cast<UINT>(DmcFuncId));
}

void prompt_step(int step)
{
    if (keycode_get_dlg_mode() != DLG_MODE_DMC_EVENT) {
        keycode_set_dlg_mode(DLG_MODE_DMC_EVENT);
        disp_set_func(static_cast<UINT>(DmcFuncId));
    }
    keycode_set_dlg_step(step);
}

void show_error(int err) { sw_evt_show_error(err); }
void show_pad_error(int err) { sw_evt_show_pad_error(err); }

bool fits32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The shift of the dialog's source.
int source_shift(DM_DATA *dm, int32_t *shift) { return dm_evt_get_shift_dur(dm, DmcEvtMng.id, shift); }

// The time of an entered offset: from the recalled event, or from the IN.
int offset_to_time(DM_DATA *dm, int32_t offset, int32_t *time)
{
    // Adds in 64 bits so that an overflow is caught before the value is narrowed. With an event at
    // 100 recalled, an entry of +30 gives 130; at the top of the list the same entry gives 30,
    // counted from the IN.
    int64_t base = 0;
    if (DmcEvtMng.rcl_no != 0) {
        const DMCEVT *ev = recalled_event(dm);
        if (!ev)
            return DISP_ERROR_MSG_UNKNOWN;
        base = ev->time;
    }
    const int64_t t = base + offset;
    if (!fits32(t))
        return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    *time = static_cast<int32_t>(t);
    return 0;
}

void redraw_event_lines()
{
    if (source_ok())
        disp_dmc_evt_cnt(DmcEvtMng.id);
    disp_evt_area();
}

} // namespace

// ------------------------------------------------------------ shared state

DMC_EVT_MNG_DATA *dmc_evt_get_mng() { return &DmcEvtMng; }
int dmc_evt_get_func() { return DmcFuncId; }
void dmc_evt_set_main_step() { main_step(); }
void dmc_evt_redraw_event_lines() { redraw_event_lines(); }
void dmc_evt_set_func(int row) { DmcFuncId = row; }
int dmc_evt_get_rsm_rcl_no() { return DmcRsmRclNo; }

void dmc_evt_set_rcl_no(int number)
{
    // Numbers outside 0 to DM_EVT_MAX are ignored. The length of the list is not looked at here,
    // as recalled_event() does that when the number is used.
    if (number >= 0 && number <= DM_EVT_MAX)
        DmcEvtMng.rcl_no = static_cast<uint8_t>(number);
}

void dmc_evt_rsm_rcl_no(int number)
{
    // There is one saved number, so a second call before dmc_evt_rstr_rcl_no() replaces the first
    // one.
    DmcRsmRclNo = DmcEvtMng.rcl_no;
    dmc_evt_set_rcl_no(number);
}

void dmc_evt_rstr_rcl_no() { dmc_evt_set_rcl_no(DmcRsmRclNo); }

// Ends whichever event dialog is open by clearing the background mode as well as the dialog in
// front, then restores the normal screen layout. DmcEvtMng is not touched; its source is reset at
// the next opening and its entries when a source is chosen.
void dm_evt_dlg_end()
{
    keycode_set_bkgd_dlg_mode(DLG_MODE_INIT);
    keycode_init_dlg();
    disp_up_scrl_layout();
    disp_clr_evt_area();
    disp_dm_unmnt_reel(cur_dm());
    disp_scrl_area();
}

// ------------------------------------------------------------ time and shift

int dm_evt_get_shift_dur(DM_DATA *dm, LOGID id, int32_t *shift)
{
    *shift = 0;
    // The answer tells whether the source counts its event times from a later start than the
    // recorder IN, and *shift holds by how much. The answer can be 1 with a shift of 0, and it
    // matters by itself, because dmc_evt_chk_dur_range() then allows no time before the start.
    const uint8_t type = dm_get_efftype(dm);
    if (type == DM_EFF_CUT || type == DM_EFF_MAN)
        return 0;
    // For a key, fade in counts as shifted for whatever source is asked about, and the types from
    // cut out to fade out do not. The remaining key types shift just the TO source, by the key
    // delay when that is positive.
    if (type == DM_EFF_KEY) {
        const uint8_t key = dm_get_keytype(dm);
        if (key == DM_KEY_FADE_IN)
            return 1;
        if (key >= DM_KEY_CUT_OUT && key <= DM_KEY_FADE_OUT)
            return 0;
        if (id != dm_get_tosrc(dm))
            return 0;
        if (dm_chk_keydly(dm)) {
            const TCDUR *d = dm_get_keydly(dm);
            if (d && d->tcfield > 0)
                *shift = d->tcfield;
        }
        return 1;
    }
    // The transitions, and any other effect type.
    if (id != dm_get_tosrc(dm))
        return 0;
    // The TO source starts after the FROM source has run, so the shift is the FROM duration. A
    // duration set for the A-roll of the same source takes precedence over the one in the DM.
    // Without either the shift stays 0.
    const LOGID from = dm_get_fromsrc(dm);
    if (from < LOGID_MAX) {
        const DC_DATA *dc = dc_get_cur_dcdata();
        if (dc && dc->bkg.aroll.id == from && (dc->bkg.aroll.time.set_map & DC_MASK_DUR))
            *shift = dc->bkg.aroll.time.dur;
        else if (dm_get_dur_stat(dm, from) != DM_TCSTAT_INVALID)
            *shift = dm_get_duration(dm, from)->tcfield;
    }
    return 1;
}

int dmc_evt_chk_dur_range(int32_t offset, uint8_t tctype, int shifted)
{
    // Both limits are exclusive. An unshifted source may start early by a negative split, so with
    // a split of -30 the offsets -29 to -1 pass as well as those from 1 up, while -30 and 0 are
    // refused.
    int32_t lower = 0;
    const DC_DATA *dc = dc_get_cur_dcdata();
    if (!shifted && dc && dc->bkg.split.info[0].dur < 0)
        lower = dc->bkg.split.info[0].dur;
    // A type beyond TC_TYPE_MAX is treated as 30ND so that the 12 hour limit can still be looked
    // up.
    const int32_t upper = TcGetInfField(TCINF_12H, tctype <= TC_TYPE_MAX ? tctype : uint8_t(TC_TYPE_30ND));
    // Never at the IN point itself, even inside an advance.
    if (offset > lower && offset != 0 && offset < upper)
        return 0;
    return -1;
}

int dmc_evt_cnv_recin(const DM_DATA *dm_in, int32_t time, TCPOS *out)
{
    // Goes the opposite way to dmc_evt_pos_to_time(), but does not add the source shift: a caller
    // with a stored time must add it first. A recorder without an IN is counted from position 0
    // here, whereas the other direction refuses it.
    if (!dm_in || !out)
        return -1;
    DM_DATA *dm = const_cast<DM_DATA *>(dm_in);
    const LOGID r = rec_slot(dm);
    TCPOS base{};
    if (dm_get_inpoint_stat(dm, r) != DM_TCSTAT_INVALID)
        base = *dm_get_inpoint(dm, r);
    else
        TcSetPosData(&base, 0, sys_data_get_tc_type(static_cast<int32_t>(r)));
    TCDUR d{};
    TcSetDurData(&d, time, TcGetPosType(&base));
    if (TcAddPosDur(out, &base, &d) < 0)
        return -1;
    return 0;
}

int dmc_evt_pos_to_time(DM_DATA *dm, LOGID id, const TCPOS *pos, int32_t *time)
{
    // Event times are kept relative to the start of the source. With a shift of 60, a position 90
    // fields after the recorder IN becomes time 30; adding the shift again for display leads back
    // to 90.
    if (!rec_has_in(dm))
        return DISP_ERROR_MSG_DEF_R_INPOS;
    TCDUR off{};
    if (tt_get_offset(dm, rec_slot(dm), pos, &off) != 1)
        return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    int32_t shift = 0;
    dm_evt_get_shift_dur(dm, id, &shift);
    const int64_t t = static_cast<int64_t>(off.tcfield) - shift;
    if (!fits32(t))
        return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    *time = static_cast<int32_t>(t);
    return 0;
}

// Takes the entered recorder position `pos` as the new event's time when it
// passes the range check; 0, else the error number.
static int dmc_evt_take_pos(DM_DATA *dm, const TCPOS *pos)
{
    int32_t time = 0;
    const int err = dmc_evt_pos_to_time(dm, DmcEvtMng.id, pos, &time);
    if (err)
        return err;
    int32_t shift = 0;
    const int shifted = source_shift(dm, &shift);
    if (dmc_evt_chk_dur_range(time, rec_tctype(dm), shifted) != 0)
        return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    // Reached after all checks have passed, so a refused position leaves the earlier entry intact.
    // Setting POS drops DUR, which keeps the two forms of time exclusive.
    DmcEvtMng.time.pos = *pos;
    DmcEvtMng.valid = static_cast<uint8_t>((DmcEvtMng.valid & ~DMC_EVT_VALID_DUR) | DMC_EVT_VALID_POS);
    return 0;
}

int dmc_evt_clc_settime()
{
    DM_DATA *dm = cur_dm();
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    // Signed entries need the recorder IN as well, because their range is checked as a time
    // counted from it.
    if (!rec_has_in(dm))
        return DISP_ERROR_MSG_DEF_R_INPOS;
    const uint8_t type = rec_tctype(dm);
    const uint8_t sign = scrpad_get_sign(pad);
    int32_t fields = 0;
    if (const int err = sw_evt_pad_fields(type, &fields))
        return err;

    // Without a sign the digits are a recorder position. With a sign they move what was entered
    // before: a position if there is one, otherwise the offset collected so far, so +100 followed
    // by -30 leaves an offset of 70.
    if (sign == SCRPAD_SIGN_NONE) {
        TCPOS pos{};
        TcSetPosData(&pos, fields, type);
        return dmc_evt_take_pos(dm, &pos);
    }
    const int32_t d = sign == SCRPAD_SIGN_MINUS ? -fields : fields;
    if (DmcEvtMng.valid & DMC_EVT_VALID_POS) {
        TCDUR dur{};
        TcSetDurData(&dur, d, type);
        TCPOS pos{};
        if (TcAddPosDur(&pos, &DmcEvtMng.time.pos, &dur) < 0)
            return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
        return dmc_evt_take_pos(dm, &pos);
    }
    const int64_t offset = ((DmcEvtMng.valid & DMC_EVT_VALID_DUR) ? int64_t(DmcEvtMng.time.dur.tcfield) : 0) + d;
    if (!fits32(offset))
        return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    int32_t time = 0;
    const int err = offset_to_time(dm, static_cast<int32_t>(offset), &time);
    if (err)
        return err;
    int32_t shift = 0;
    const int shifted = source_shift(dm, &shift);
    if (dmc_evt_chk_dur_range(time, type, shifted) != 0)
        return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    // The resulting time was used for the range check, but the offset itself is kept. Store and
    // modify add the base again, so saving the time here would count the recalled event's time
    // twice.
    TcSetDurData(&DmcEvtMng.time.dur, static_cast<int32_t>(offset), type);
    DmcEvtMng.valid = static_cast<uint8_t>((DmcEvtMng.valid & ~DMC_EVT_VALID_POS) | DMC_EVT_VALID_DUR);
    return 0;
}

// Takes the pad's value through calc and goes back to the main step.
static void dmc_evt_take(int (*calc)())
{
    // The pad is emptied when the value was taken; after an error it is left to show_pad_error().
    const int err = calc();
    main_step();
    if (err)
        show_pad_error(err);
    else
        scrpad_data_init(scrpad_get_cur_scrdata());
    redraw_event_lines();
}

// Takes a typed value at once, or asks for one at step.
static void dmc_evt_take_or_prompt(int (*calc)(), int step)
{
    if (scrpad_get_cnt(scrpad_get_cur_scrdata()) > 0) {
        dmc_evt_take(calc);
        return;
    }
    prompt_step(step);
}

// Takes the typed value, or with an empty pad clears the clear bits.
static void dmc_evt_take_or_clear(int (*calc)(), uint8_t clear)
{
    // ENTER on an empty pad withdraws the entry instead of failing, and the value stays behind
    // without its valid bit.
    if (scrpad_get_cnt(scrpad_get_cur_scrdata()) == 0) {
        DmcEvtMng.valid = static_cast<uint8_t>(DmcEvtMng.valid & ~clear);
        main_step();
        redraw_event_lines();
        return;
    }
    dmc_evt_take(calc);
}

void dmc_evt_setin() { dmc_evt_take_or_prompt(dmc_evt_clc_settime, DLG_STEP_DMC_EVENT_SETIN); }

// Clears both forms of time, since either one may be the entry in force.
void dmc_evt_settime() { dmc_evt_take_or_clear(dmc_evt_clc_settime, DMC_EVT_VALID_POS | DMC_EVT_VALID_DUR); }

// ------------------------------------------------------------ type and speed

void dmc_evt_set_type(uint8_t type)
{
    // Relies on FREEZE_ON being the highest type number in use. Choosing a freeze type also drops
    // an entered speed, so a later change back to step or linear needs the speed again.
    if (type > DM_DMCEVT_TYP_FREEZE_ON)
        return;
    DmcEvtMng.type = type;
    DmcEvtMng.valid |= DMC_EVT_VALID_TYPE;
    if (type == DM_DMCEVT_TYP_FREEZE_ON || type == DM_DMCEVT_TYP_FREEZE_OFF)
        DmcEvtMng.valid = static_cast<uint8_t>(DmcEvtMng.valid & ~DMC_EVT_VALID_SPD);
    redraw_event_lines();
}

void dmc_evt_event(uint16_t key)
{
    // The type is kept when the entries are cleared, so the toggles trust it just while its valid
    // bit is set. From a cleared entry the first F2 gives linear and the first F3 gives freeze on;
    // pressing again switches to step or freeze off.
    const bool typed = DmcEvtMng.valid & DMC_EVT_VALID_TYPE;
    if (key == DMK_F2) {
        dmc_evt_set_type(typed && DmcEvtMng.type == DM_DMCEVT_TYP_LINEAR ? DM_DMCEVT_TYP_STEP
                                                                        : DM_DMCEVT_TYP_LINEAR);
    } else if (key == DMK_F3) {
        if (DmcFuncId != DISP_FUNC_KEY_DMC_EVENT_VTR)
            return;
        dmc_evt_set_type(typed && DmcEvtMng.type == DM_DMCEVT_TYP_FREEZE_ON ? DM_DMCEVT_TYP_FREEZE_OFF
                                                                           : DM_DMCEVT_TYP_FREEZE_ON);
    }
}

int dmc_evt_clc_setdmcspd()
{
    int32_t speed = 0;
    if (scrpad_get_speed(scrpad_get_cur_scrdata(), &speed) != 0)
        return DISP_ERROR_MSG_SCR_NUM_ENTRY;
    if (speed < -DMC_EVT_SPEED_LIMIT || speed > DMC_EVT_SPEED_LIMIT)
        return DISP_ERROR_MSG_SCR_NUM_ENTRY;
    // A speed implies a type. Linear stays as chosen, and anything else, including a freeze,
    // becomes step, so typing a speed after freeze on produces a step event.
    DmcEvtMng.spd = speed;
    const bool lin = (DmcEvtMng.valid & DMC_EVT_VALID_TYPE) && DmcEvtMng.type == DM_DMCEVT_TYP_LINEAR;
    if (!lin)
        DmcEvtMng.type = DM_DMCEVT_TYP_STEP;
    DmcEvtMng.valid |= DMC_EVT_VALID_TYPE | DMC_EVT_VALID_SPD;
    return 0;
}

void dmc_evt_setspd() { dmc_evt_take_or_prompt(dmc_evt_clc_setdmcspd, DLG_STEP_DMC_EVENT_SETSPD); }

void dmc_evt_setdmcspd() { dmc_evt_take_or_clear(dmc_evt_clc_setdmcspd, DMC_EVT_VALID_SPD); }

// ------------------------------------------------------------ effect register

void dmc_evt_regno() { prompt_step(DLG_STEP_DMC_EVENT_REGNO); }

void dmc_evt_setregno()
{
    DM_DATA *dm = cur_dm();
    DMCEVTDATA *list = source_list(dm);
    if (!list)
        return;
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    int32_t regno;
    // An empty pad takes the register number in use for the source, where 0 means there is none
    // and is an error. A typed 0 is accepted.
    if (scrpad_get_cnt(pad) == 0) {
        regno = kf_reg_get_regnum(static_cast<int>(DmcEvtMng.id));
        if (regno == 0) {
            scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_REGNO);
            return;
        }
    } else {
        regno = scrpad_get_num(pad);
    }
    if (regno < 0 || regno > 99) {
        scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_NUM_ENTRY);
        return;
    }
    list->regno = static_cast<uint16_t>(regno);
    // Goes to the top of the list, where the register number belongs. The events themselves are
    // unchanged.
    DmcEvtMng.rcl_no = 0;
    scrpad_data_init(pad);
    main_step();
    redraw_event_lines();
}

// ------------------------------------------------------------ clear and copy

void dmc_evt_clr_new() { DmcEvtMng.valid = 0; }

void dmc_evt_clr()
{
    dmc_evt_clr_new();
    main_step();
    redraw_event_lines();
}

void dmc_evt_copy()
{
    DM_DATA *dm = cur_dm();
    const DMCEVT *ev = recalled_event(dm);
    // Fills the new entry from the recalled event, with its time turned back into a recorder
    // position: time 30 with a shift of 60 is copied as IN plus 90. If the conversion fails, the
    // entries stay as they were.
    if (ev) {
        int32_t shift = 0;
        source_shift(dm, &shift);
        TCPOS pos{};
        const int64_t shown = int64_t(ev->time) + shift;
        if (fits32(shown) && dmc_evt_cnv_recin(dm, static_cast<int32_t>(shown), &pos) == 0) {
            DmcEvtMng.spd = ev->spd;
            DmcEvtMng.type = ev->type;
            DmcEvtMng.time.pos = pos;
            DmcEvtMng.valid = static_cast<uint8_t>((DmcEvtMng.valid & ~DMC_EVT_VALID_DUR) | DMC_EVT_VALID_SPD |
                                                   DMC_EVT_VALID_TYPE | DMC_EVT_VALID_POS);
        }
    }
    main_step();
    redraw_event_lines();
}

// ------------------------------------------------------------ store

// The time of an event to be stored: err from its computation, else the
// range check of the recorder; false once the error is shown.
static bool dmc_evt_time_ok(DM_DATA *dm, int err, int32_t time)
{
    // The range check uses the shift of the source as it is now, because the effect or the
    // recorder IN may have changed since the time was entered.
    if (err) {
        show_error(err);
        return false;
    }
    int32_t shift = 0;
    const int shifted = source_shift(dm, &shift);
    if (dmc_evt_chk_dur_range(time, rec_tctype(dm), shifted) != 0) {
        show_error(DISP_ERROR_MSG_ILGL_DMCEVT_TIME);
        return false;
    }
    return true;
}

// After a store or modify: the event at idx is recalled and the entries
// cleared, or for idx 255 the error refused is shown.
static void dmc_evt_put_done(uint8_t idx, int refused)
{
    if (idx == 255) {
        show_error(refused);
        return;
    }
    // List places count from 0 and recall numbers from 1, so an event stored at place 2 is
    // recalled as number 3.
    DmcEvtMng.rcl_no = static_cast<uint8_t>(idx + 1);
    DmcEvtMng.valid = 0;
    redraw_event_lines();
}

void dmc_evt_store()
{
    // The step and the pad are put in order first, so each early return below leaves the dialog on
    // its main step.
    main_step();
    scrpad_data_init(scrpad_get_cur_scrdata());
    DM_DATA *dm = cur_dm();
    if (!source_ok())
        return;
    const uint8_t valid = DmcEvtMng.valid;
    // A type is required, and a speed too for step and linear. A freeze event can be stored with a
    // type and a time alone.
    if (!(valid & DMC_EVT_VALID_TYPE) || (speed_type(DmcEvtMng.type) && !(valid & DMC_EVT_VALID_SPD))) {
        show_error(DISP_ERROR_MSG_DEF_DMCEVT);
        return;
    }
    DMCEVT evt{};
    evt.type = DmcEvtMng.type;
    evt.spd = speed_type(evt.type) ? DmcEvtMng.spd : 0;
    int err = 0;
    // A position is converted through the recorder IN and the shift. An offset is added to the
    // recalled event, or to the start when none is recalled, and a missing time is an error.
    if (valid & DMC_EVT_VALID_POS) {
        err = dmc_evt_pos_to_time(dm, DmcEvtMng.id, &DmcEvtMng.time.pos, &evt.time);
    } else if (valid & DMC_EVT_VALID_DUR) {
        err = rec_has_in(dm) ? offset_to_time(dm, DmcEvtMng.time.dur.tcfield, &evt.time) : int(DISP_ERROR_MSG_DEF_R_INPOS);
    } else {
        err = DISP_ERROR_MSG_DEF_DMCEVT_TIME;
    }
    if (!dmc_evt_time_ok(dm, err, evt.time))
        return;
    DmcEvtMng.evt = evt;
    uint8_t why = 0;
    const uint8_t idx = dm_dmcevt_str(dm, &evt, DmcEvtMng.id, &why);
    // The list function reports its reason through why: 1 becomes the upper limit error and 2 the
    // conflict error. The reason is shown just when the index is 255.
    dmc_evt_put_done(idx, why == 1 ? DISP_ERROR_MSG_DMCEVT_UPPER_LMT : why == 2 ? DSIP_ERROR_MSG_DMCEVT_CFT : DISP_ERROR_MSG_UNKNOWN);
}

// ------------------------------------------------------------ modify

int dmc_evt_pre_chk_mod()
{
    // Answers 1 when an entry differs from the recalled event, 0 when nothing would change and -1
    // when there is no such event. The event is not altered.
    DM_DATA *dm = cur_dm();
    const DMCEVT *ev = recalled_event(dm);
    if (!ev)
        return -1;
    const uint8_t valid = DmcEvtMng.valid;
    if ((valid & DMC_EVT_VALID_TYPE) && DmcEvtMng.type != ev->type)
        return 1;
    // Comparing speeds is enough for step and linear. A speed entered over a recalled freeze event
    // also brings a new type, which the test above has already caught.
    if (speed_type(ev->type) && (valid & DMC_EVT_VALID_SPD) && DmcEvtMng.spd != ev->spd)
        return 1;
    if (valid & DMC_EVT_VALID_POS) {
        int32_t shift = 0;
        source_shift(dm, &shift);
        TCPOS shown{};
        TCPOS entered = DmcEvtMng.time.pos;
        const int64_t t = int64_t(ev->time) + shift;
        if (!fits32(t) || dmc_evt_cnv_recin(dm, static_cast<int32_t>(t), &shown) != 0)
            return 1;
        // Positions are compared in the timecode type of the stored event. An entry that cannot be
        // converted counts as a change.
        if (TcGetPosType(&entered) != TcGetPosType(&shown) && TcCnvPosType(&entered, TcGetPosType(&shown)) != 0)
            return 1;
        if (TcGetPosField(&entered) != TcGetPosField(&shown))
            return 1;
    }
    // An offset is relative to the recalled event, so 0 means the same time.
    if ((valid & DMC_EVT_VALID_DUR) && DmcEvtMng.time.dur.tcfield != 0)
        return 1;
    return 0;
}

void dmc_evt_mod()
{
    // The top of the list is not an event and cannot be modified. A real change asks for
    // confirmation first, and STORE at that prompt leads to dmc_evt_mod_exec().
    if (DmcEvtMng.rcl_no == 0)
        return;
    const int r = dmc_evt_pre_chk_mod();
    if (r == 1) {
        prompt_step(DLG_STEP_DMC_EVENT_MOD);
        return;
    }
    main_step();
    show_error(r < 0 ? DISP_ERROR_MSG_UNKNOWN : DISP_ERROR_MSG_DMCEVT_NOT_MOD);
}

void dmc_evt_mod_exec()
{
    main_step();
    scrpad_data_init(scrpad_get_cur_scrdata());
    DM_DATA *dm = cur_dm();
    const DMCEVT *old = recalled_event(dm);
    if (!old) {
        show_error(DISP_ERROR_MSG_UNKNOWN);
        return;
    }
    const uint8_t valid = DmcEvtMng.valid;
    DMCEVT evt{};
    // What was not entered is taken over from the old event. The speed can be taken over just from
    // a step or linear event; turning a freeze into one of these needs an entered speed.
    evt.type = (valid & DMC_EVT_VALID_TYPE) ? DmcEvtMng.type : old->type;
    if (speed_type(evt.type)) {
        if (valid & DMC_EVT_VALID_SPD) {
            evt.spd = DmcEvtMng.spd;
        } else if (speed_type(old->type)) {
            evt.spd = old->spd;
        } else {
            show_error(DISP_ERROR_MSG_DEF_DMCEVT);
            return;
        }
    }
    int err = 0;
    if (valid & DMC_EVT_VALID_POS) {
        err = dmc_evt_pos_to_time(dm, DmcEvtMng.id, &DmcEvtMng.time.pos, &evt.time);
    } else if (valid & DMC_EVT_VALID_DUR) {
        // The offset moves the old time, so an event at 100 with an offset of -20 goes to 80.
        const int64_t t = int64_t(old->time) + DmcEvtMng.time.dur.tcfield;
        if (fits32(t))
            evt.time = static_cast<int32_t>(t);
        else
            err = DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    } else {
        evt.time = old->time;
    }
    if (!dmc_evt_time_ok(dm, err, evt.time))
        return;
    DmcEvtMng.evt = evt;
    uint8_t why = 0;
    // The list function wants the place counted from 0. The old event is not read after this call,
    // which may reorder the list it points into.
    const uint8_t idx = dm_dmcevt_mod(dm, &evt, DmcEvtMng.id, DmcEvtMng.rcl_no - 1u, &why);
    dmc_evt_put_done(idx, why == 3 ? DISP_ERROR_MSG_DMCEVT_NOT_MOD : why == 2 ? DSIP_ERROR_MSG_DMCEVT_CFT : DISP_ERROR_MSG_UNKNOWN);
}

// ------------------------------------------------------------ delete

// Nothing to act on: back to the main step with the not-found error.
static void dmc_evt_not_found()
{
    main_step();
    show_error(DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
}

void dmc_evt_del_init() { prompt_step(DLG_STEP_DMC_EVENT_DEL); }

void dmc_evt_del()
{
    DM_DATA *dm = cur_dm();
    const DMCEVTDATA *list = source_list(dm);
    if (!list)
        return;
    // A recalled event is confirmed before deletion. At the top, the prompt concerns the register
    // number or the video process setting of the source, and the not-found error comes when
    // neither exists and there are no events.
    if (DmcEvtMng.rcl_no != 0) {
        dmc_evt_del_init();
        return;
    }
    if (list->regno != DMC_REGNO_NONE || source_has_vproc(dm)) {
        dmc_evt_del_init();
        return;
    }
    if (list->cnt == 0)
        dmc_evt_not_found();
}

void dmc_evt_del_exec()
{
    DM_DATA *dm = cur_dm();
    const DMCEVTDATA *list = source_list(dm);
    if (list) {
        dm_dmcevt_del(dm, DmcEvtMng.id, DmcEvtMng.rcl_no);
        // The count is read again after the deletion. Deleting event 5 of 5 leaves number 4
        // recalled, while deleting event 2 keeps number 2, which is then the event that followed
        // it.
        if (DmcEvtMng.rcl_no > list->cnt)
            DmcEvtMng.rcl_no = list->cnt;
    }
    main_step();
    redraw_event_lines();
}

void dmc_evt_all_del_init() { prompt_step(DLG_STEP_DMC_EVENT_ALL_DEL); }

void dmc_evt_all_del()
{
    DM_DATA *dm = cur_dm();
    const DMCEVTDATA *list = source_list(dm);
    if (!list)
        return;
    // A register number or a video process setting is enough to offer the deletion, even with no
    // events in the list.
    if (list->cnt == 0 && list->regno == DMC_REGNO_NONE && !source_has_vproc(dm)) {
        dmc_evt_not_found();
        return;
    }
    dmc_evt_all_del_init();
}

void dmc_evt_all_del_exec()
{
    DM_DATA *dm = cur_dm();
    if (source_ok())
        dm_dmcevt_all_del(dm, DmcEvtMng.id);
    DmcEvtMng.valid = 0;
    DmcEvtMng.rcl_no = 0;
    main_step();
    redraw_event_lines();
}

void dmc_evt_all_en_dis()
{
    if (source_ok())
        dm_dmcevt_all_dis_enb(cur_dm(), DmcEvtMng.id);
    redraw_event_lines();
}

// ------------------------------------------------------------ recall

void dmc_evt_rcl_pst_proc()
{
    DM_DATA *dm = cur_dm();
    const DMCEVTDATA *list = source_list(dm);
    // Arriving at the top of the list recalls the effect register of the source, for numbers 1 to
    // 99. The sources PP to USR8 depend on one check and VQE1 to VQE8 on another; other sources
    // recall nothing.
    if (list && DmcEvtMng.rcl_no == 0 && list->regno >= 1 && list->regno <= 99) {
        const LOGID id = DmcEvtMng.id;
        bool allowed = false;
        if (id >= LOGID_PP && id <= LOGID_USR8)
            allowed = ax_chk_swer_eff_ev() != 0;
        else if (id >= LOGID_VQE1 && id <= LOGID_VQE8)
            allowed = ax_chk_vqe_eff_ev() != 0;
        if (allowed) {
            uint32_t ids[3] = {0, 0, 0};
            dm_idset_on(ids, id);
            kf_reg_ctl_recall(ids, list->regno, 0);
        }
    }
    redraw_event_lines();
}

void dmc_evt_rcl()
{
    DM_DATA *dm = cur_dm();
    const DMCEVTDATA *list = source_list(dm);
    if (!list || (list->cnt == 0 && list->regno == DMC_REGNO_NONE)) {
        dmc_evt_not_found();
        return;
    }
    prompt_step(DLG_STEP_DMC_EVENT_RCL);
}

void dmc_evt_idx_rcl(int number)
{
    const DMCEVTDATA *list = source_list(cur_dm());
    if (!list || number < 0)
        return;
    // A number past the end recalls the last event, so 20 in a list of 5 gives 5. Number 0 is the
    // top of the list.
    DmcEvtMng.rcl_no = static_cast<uint8_t>(number > list->cnt ? list->cnt : number);
    scrpad_data_init(scrpad_get_cur_scrdata());
    main_step();
    dmc_evt_rcl_pst_proc();
}

void dmc_evt_offset_rcl(int step)
{
    const DMCEVTDATA *list = source_list(cur_dm());
    if (!list)
        return;
    const int next = DmcEvtMng.rcl_no + step;
    // Stepping stops at both ends instead of wrapping or clamping, and a refused step leaves the
    // dialog step unchanged too.
    if (next < 0 || next > list->cnt)
        return;
    DmcEvtMng.rcl_no = static_cast<uint8_t>(next);
    main_step();
    dmc_evt_rcl_pst_proc();
}

// ------------------------------------------------------------ opening, RET

void keycode_dmmod_dmc_event()
{
    DmcEvtMng.id = LOGID_PGM_MAX;
    DmcFuncId = 0;
    const int bkgd = keycode_get_bkgd_dlg_mode();
    // An event dialog still in the background is ended first, because the event dialogs share the
    // background mode and the event area of the screen.
    if (bkgd == DLG_MODE_SW_EVENT || bkgd == DLG_MODE_MX_EVENT || bkgd == DLG_MODE_DMC_EVENT)
        dm_evt_dlg_end();
    keycode_set_dlg_mode(DLG_MODE_DMC_EVENT);
    keycode_set_dlg_step(DLG_STEP_DMC_EVENT_SRCSEL);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void dmc_evt_srcsel(uint16_t key)
{
    if (key != DMK_ENTER && key != DMK_ENTER2)
        return;
    const int32_t src = mon_sel_get_mondata();
    DM_DATA *dm = cur_dm();
    // The recorder of the edit cannot be chosen. A refused source leaves the dialog waiting for
    // another choice.
    if (src < 0 || src >= static_cast<int32_t>(LOGID_MAX) || static_cast<LOGID>(src) == dm_get_rec(dm))
        return;
    int row;
    // Sources up to P12 are machines and get the VTR or the DDR row by their device type. PP to
    // VQE8 are effect sources and get the row with the register key.
    if (src <= static_cast<int32_t>(LOGID_P12))
        row = pnl_setup_get_dev_type(src) == SIO_SETUP_DEVICETYPE_VTR ? DISP_FUNC_KEY_DMC_EVENT_VTR
                                                                     : DISP_FUNC_KEY_DMC_EVENT_DDR;
    else if (src >= static_cast<int32_t>(LOGID_PP) && src <= static_cast<int32_t>(LOGID_VQE8))
        row = DISP_FUNC_KEY_DMC_EVENT_KF;
    else
        return;
    DmcEvtMng.id = static_cast<LOGID>(src);
    DmcEvtMng.rcl_no = 0;
    DmcEvtMng.valid = 0;
    DmcFuncId = row;
    // From here on the dialog also counts as the background dialog, which lets its keys act while
    // another mode is in front.
    keycode_set_bkgd_dlg_mode(DLG_MODE_DMC_EVENT);
    keycode_set_dlg_step(DLG_STEP_DMC_EVENT_MAIN);
    disp_clr_evt_area();
    disp_set_func(static_cast<UINT>(row));
    disp_scrl_area();
}

void dmc_evt_ret()
{
    const int step = keycode_get_dlg_step();
    // RET on a prompt returns to the main step, and RET on the main step ends the dialog if its
    // source is DLG_SRC_INIT. The range test relies on the prompt steps being numbered after MAIN
    // up to RCL.
    if (step == DLG_STEP_DMC_EVENT_MAIN) {
        if (keycode_get_dlg_src() == DLG_SRC_INIT)
            dm_evt_dlg_end();
        return;
    }
    if (step > DLG_STEP_DMC_EVENT_MAIN && step <= DLG_STEP_DMC_EVENT_RCL)
        main_step();
}

namespace {

void main_f1()
{
    if (DmcFuncId == DISP_FUNC_KEY_DMC_EVENT_VTR)
        vproc_rd_trigger(0);
    else if (DmcFuncId == DISP_FUNC_KEY_DMC_EVENT_KF)
        dmc_evt_regno();
}
void main_bs() { dmc_evt_offset_rcl(-1); }
void main_fs() { dmc_evt_offset_rcl(1); }
void main_f2() { dmc_evt_event(DMK_F2); }
void main_f3() { dmc_evt_event(DMK_F3); }
void main_nothing() {}

// Links a key with its handler. Handlers take no arguments, which is why small wrappers exist for
// functions that need a key or a direction.
struct DmcEvtKeyRow {
    uint16_t key;
    void (*handler)();
};

// Keys of the main step.
constexpr DmcEvtKeyRow dmc_evt_main_rows[] = {
    {DMK_RECAL, dmc_evt_rcl},
    {DMK_BS, main_bs},
    {DMK_FS, main_fs},
    {DMK_RET, dmc_evt_ret},
    {DMK_SET_IN, dmc_evt_setin},
    {DMK_F1, main_f1},
    {DMK_F2, main_f2},
    {DMK_F3, main_f3},
    {DMK_F4, dmc_evt_clr},
    {DMK_F5, dmc_evt_copy},
    {DMK_F6, dmc_evt_del},
    {DMK_F7, dmc_evt_mod},
    {DMK_F8, main_nothing},
    {DMK_F9, dmc_evt_all_en_dis},
    {DMK_F10, dmc_evt_all_del},
    {DMK_DMC, dmc_evt_setspd},
    {DMK_STORE, dmc_evt_store},
};

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }

void rcl_enter()
{
    int n = 0;
    if (sw_evt_pad_event_no(&n))
        dmc_evt_idx_rcl(n);
}

// A prompt step: its own key, RET back to the main step, the rest as on the
// main step.
void prompt_key(uint16_t key, int step)
{
    if (key == DMK_RET) {
        main_step();
        return;
    }
    // A key that is not the prompt's own drops through to the main table. STORE at the delete
    // prompt deletes, but STORE at the time prompt stores the event, and ENTER at the delete
    // prompt does nothing because the main table has no row for it.
    switch (step) {
    case DLG_STEP_DMC_EVENT_SETIN:
        if (is_enter(key))
            return dmc_evt_settime();
        break;
    case DLG_STEP_DMC_EVENT_SETSPD:
        if (is_enter(key))
            return dmc_evt_setdmcspd();
        break;
    case DLG_STEP_DMC_EVENT_REGNO:
        if (is_enter(key))
            return dmc_evt_setregno();
        break;
    case DLG_STEP_DMC_EVENT_DEL:
        if (key == DMK_STORE)
            return dmc_evt_del_exec();
        break;
    case DLG_STEP_DMC_EVENT_ALL_DEL:
        if (key == DMK_STORE)
            return dmc_evt_all_del_exec();
        break;
    case DLG_STEP_DMC_EVENT_MOD:
        if (key == DMK_STORE)
            return dmc_evt_mod_exec();
        break;
    case DLG_STEP_DMC_EVENT_RCL:
        if (is_enter(key))
            return rcl_enter();
        break;
    default:
        break;
    }
    dmc_evt_main(key);
}

} // namespace

void dmc_evt_main(uint16_t key)
{
    for (const DmcEvtKeyRow &row : dmc_evt_main_rows) {
        if (row.key == key) {
            row.handler();
            return;
        }
    }
}

void keycode_dlgmod_dmc_event(uint16_t key)
{
    const int mode = keycode_get_dlg_mode();
    const int step = keycode_get_dlg_step();
    // A key from the background needs a chosen source, since it is treated as a main step key
    // whatever the current step number is; that number belongs to the other mode.
    if (mode != DLG_MODE_DMC_EVENT) {
        // A key of the DM console handed on while the dialog is in the
        // background: it acts as on the main step.
        if (keycode_get_bkgd_dlg_mode() != DLG_MODE_DMC_EVENT || !source_ok())
            return;
        dmc_evt_main(key);
        return;
    }
    switch (step) {
    case DLG_STEP_DMC_EVENT_SRCSEL:
        dmc_evt_srcsel(key);
        return;
    case DLG_STEP_DMC_EVENT_MAIN:
        dmc_evt_main(key);
        return;
    // The video process steps run inside the same dialog mode but are handled by their own
    // functions.
    case DLG_STEP_VPROC_MAIN:
        vproc_main(key);
        return;
    case DLG_STEP_VPROC_LRN:
        vproc_lrn(key);
        return;
    case DLG_STEP_VPROC_RCL:
        vproc_rcl(key);
        return;
    case DLG_STEP_VPROC_CLR:
        vproc_clr(key);
        return;
    case DLG_STEP_VPROC_LRNNING:
        vproc_lrnning(key);
        return;
    default:
        break;
    }
    if (step > DLG_STEP_DMC_EVENT_MAIN && step <= DLG_STEP_DMC_EVENT_RCL)
        prompt_key(key, step);
}

// ------------------------------------------------------------ marks

int dmc_evt_markin(int *changed, const uint32_t *map, int *err)
{
    int r = 0;
    // The marks of other sources are dealt with first. The event time is taken just when that call
    // answers true and a source is chosen, and the mark passes the same checks as a typed
    // position.
    if (!sw_evt_mark_others(changed, map, &r) || !source_ok())
        return r;
    TCPOS pos{};
    int e = sw_evt_mark_rec_pos(&pos);
    if (!e)
        e = dmc_evt_take_pos(cur_dm(), &pos);
    main_step();
    redraw_event_lines();
    return sw_evt_mark_result(e, r, changed, err);
}

int dmc_evt_markspd(int *changed, const uint32_t *map)
{
    // Splits the marked sources in two. The others receive the speed as their ordinary DM speed,
    // while the dialog's own source gets it as the speed of the event under entry. The caller's
    // map is left unchanged.
    uint32_t others[3] = {map[0], map[1], map[2]};
    const bool own = source_ok() && dm_idset_chk(map, DmcEvtMng.id);
    if (source_ok())
        dm_idset_off(others, DmcEvtMng.id);
    int r = 0;
    if (others[0] | others[1] | others[2]) {
        if (keycode_set_dm_dmcdata(1, changed, others) == -1)
            r = -1;
    }
    if (!own)
        return r;
    const int32_t speed = get_dev_mark_speed_data(static_cast<int32_t>(DmcEvtMng.id));
    // A mark outside the limits leaves the entry as it was and makes the answer -1, even if the
    // other sources took their speed.
    const bool ok = checkMarkEnable_speed(static_cast<int32_t>(DmcEvtMng.id)) != 1 && speed >= DMC_MARK_SPEED_MIN &&
                    speed <= DMC_MARK_SPEED_MAX;
    if (ok) {
        DmcEvtMng.spd = speed;
        const bool lin = (DmcEvtMng.valid & DMC_EVT_VALID_TYPE) && DmcEvtMng.type == DM_DMCEVT_TYP_LINEAR;
        if (!lin)
            DmcEvtMng.type = DM_DMCEVT_TYP_STEP;
        DmcEvtMng.valid |= DMC_EVT_VALID_TYPE | DMC_EVT_VALID_SPD;
        if (changed)
            ++*changed;
    }
    main_step();
    redraw_event_lines();
    return ok ? r : -1;
}

// ------------------------------------------------------------ effect registers

namespace {

// The effect sources (ids 42-61) of an edit.
void edit_effect_sources(const DM_DATA *dm, uint32_t out[3])
{
    // Collects the FROM source, the TO source unless the effect is a cut, the audio source and the
    // sources in csrc, as far as they are effect sources. A source used twice appears once, as
    // this is a bit set.
    out[0] = out[1] = out[2] = 0;
    auto add = [&](LOGID id) {
        if (id >= LOGID_PP && id <= LOGID_VQE8)
            dm_idset_on(out, id);
    };
    add(dm->efftype.fromsrc);
    if (dm->efftype.type != DM_EFF_CUT)
        add(dm->efftype.tosrc);
    add(dm->audiosrc);
    for (LOGID id = LOGID_PP; id <= LOGID_VQE8; ++id)
        if (dm_idset_chk(dm->csrc, id))
            dm_idset_on(out, id);
}

} // namespace

void dmc_evt_auto_eff_num(DM_DATA *dm)
{
    if (!dm)
        return;
    uint32_t set[3];
    edit_effect_sources(dm, set);
    for (LOGID id = LOGID_PP; id <= LOGID_VQE8; ++id) {
        if (!dm_idset_chk(set, id))
            continue;
        DMCEVTDATA &d = dm->dmcevt[id];
        // Numbers from 100 up, including DMC_REGNO_NONE, first become 0; a register in use then
        // replaces any number. A list at 0xFFFF ends at 7 when register 7 is in use and at 0 when
        // none is, while a list at 12 keeps 12 in the second case.
        if (d.regno >= 100)
            d.regno = 0;
        const int cur = kf_reg_get_regnum(static_cast<int>(id));
        if (cur != 0)
            d.regno = static_cast<uint16_t>(cur);
    }
}

int dmc_evt_re_auto_eff_num(DM_DATA *dm, const uint32_t *ids)
{
    if (!dm || !ids)
        return 0;
    uint32_t set[3];
    edit_effect_sources(dm, set);
    for (LOGID id = LOGID_PP; id <= LOGID_VQE8; ++id) {
        if (!dm_idset_chk(set, id) || !dm_idset_chk(ids, id))
            continue;
        DMCEVTDATA &d = dm->dmcevt[id];
        const int cur = kf_reg_get_regnum(static_cast<int>(id));
        // Follows the same rule as dmc_evt_auto_eff_num(), limited to effect sources that are also
        // in ids. A valid number is kept when no register is in use.
        if (cur != 0 || d.regno >= 100)
            d.regno = static_cast<uint16_t>(cur);
    }
    return 0;
}

void dmc_evt_clr_auto_eff_num(DM_DATA *dm)
{
    if (!dm)
        return;
    uint32_t set[3];
    edit_effect_sources(dm, set);
    for (LOGID id = LOGID_PP; id <= LOGID_VQE8; ++id)
        if (dm_idset_chk(set, id))
            dm->dmcevt[id].regno = 0;
}

// ------------------------------------------------------------ reset

void keycode_event_reel_reset()
{
    // Returns this dialog to the state before its first use and then resets the video process,
    // mixer, switcher and reel states. Dialog mode and screen are not touched here;
    // dm_evt_dlg_end() handles those.
    mng_init();
    DmcFuncId = 0;
    DmcRsmRclNo = 0;
    vproc_reset();
    mx_evt_reset();
    sw_evt_reset();
    keycode_reel_reset_state();
    keycode_reel_ccr_reset();
}
