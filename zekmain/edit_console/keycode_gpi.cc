// GPI events of the DM (the GPI dialog, dialog mode 36): the focus port and
// event, their times (a source timecode or an offset from REC-IN, TRANS or
// REC-OUT), repeats and intervals, CONTINUE, switching ports off and on,
// clearing, the copy and save buffers, the test fire of a port and the GPI
// list of the scroll area.
#include "zekmain/edit_console/keycode_gpi.h"

#include <cstdint>
#include <cstring>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

// Drives the GPI dialog as a state machine: keycode_dlgmod_gpi hands the key to the handler of the
// current dialog step, and a step passes keys it does not treat itself back towards the main step
// or ignores them. The steps share one focus port and event, and edits are written straight into
// the current DM data with no separate commit. Numbers and times come from the scratch pad, which
// is cleared once an entry is taken and keeps its digits when a time is refused.
// keycode_gpi_init_gpi_edit fills the copy and save buffers with initialised ports, so it has to
// run before anything is pasted from them.
constexpr int GPI_PAGE_MAX = 2;
constexpr uint32_t GPI_RPT_MAX = 100;
constexpr uint16_t DMK_UP = 0x103D, DMK_DOWN = 0x103E;
constexpr uint16_t DMK_PGUP = 0x10BD, DMK_PGUP2 = 0x10CB, DMK_PGDN = 0x10BE, DMK_PGDN2 = 0x10CD;
constexpr uint16_t DMK_TOP = 0x10C2, DMK_TOP2 = 0x113D, DMK_END = 0x10C4, DMK_END2 = 0x113E;

// Both focus values count from 0 and index the DM data directly, so whatever sets them has to keep
// them below DM_GPI_PORT_MAX and DM_GPI_EVT_MAX.
uint8_t GpiPortFocus;
uint8_t GpiEventFocus;
// The single copy buffer of page 0: F7 fills it from the focus port and F8 can put it on a
// different port.
GPIDATA GpiDataStoreBuf;
// The save buffers of page 1, one slot per port: F8 there brings a port back from its own slot and
// from no other.
GPIDATA GpiPortDataStoreBuf[DM_GPI_PORT_MAX];
// Page 0 or 1 of the main step; it selects the function-key row, the meaning of F3, F7 and F8, and
// which keys work at all.
int GpiInitFuncPage;

DM_DATA *cur_dm() { return dm_get_cur_dmdata(); }
GPIDATA *focus_port() { return dm_get_gpi_port_data(cur_dm(), GpiPortFocus); }
// Looked up anew on each call, because the current DM and the focus can change between two keys.
GPIEVT *focus_event() { return dm_get_gpi_event_data(cur_dm(), GpiPortFocus, GpiEventFocus); }

uint8_t frame_type() { return static_cast<uint8_t>(g_zek_frame_rate); }

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }

// Function keys as bits (F1 bit 0 .. F10 bit 9), for the keys a step ignores.
enum : unsigned {
    GPI_F1 = 1u << 0, GPI_F2 = 1u << 1, GPI_F3 = 1u << 2, GPI_F4 = 1u << 3, GPI_F5 = 1u << 4,
    GPI_F6 = 1u << 5, GPI_F7 = 1u << 6, GPI_F8 = 1u << 7, GPI_F9 = 1u << 8, GPI_F10 = 1u << 9,
};
// The range test comes first so that the shift stays within bits 0 to 9. For F5 the shift is 4,
// which meets GPI_F5.
bool f_key_in(uint16_t key, unsigned set) { return key >= DMK_F1 && key <= DMK_F10 && (set >> (key - DMK_F1) & 1u); }

// The focus port's lines in the pop-up and the GPI list drawn again.
void redraw()
{
    disp_popup();
    disp_gpi_scroll_area(1, GpiPortFocus, GpiEventFocus, 0);
}

// The main step with the row of the page.
void main_step()
{
    // Leaves the pad and the pop-up type alone; callers that need these reset do it themselves.
    keycode_set_dlg_step(DLG_STEP_GPI_INIT);
    keycode_gpi_disp_set_func_gpi_init();
}

// The pad's source: a source other than none and black, else none.
LOGID pad_source()
{
    const int32_t id = scrpad_get_attr_lgid(scrpad_get_cur_scrdata());
    // Ids outside the source range and black all come back as LOGID_PGM_MAX, so callers have one
    // value to test for "no source".
    if (id < 0 || id >= static_cast<int32_t>(LOGID_PGM_MAX) || id == static_cast<int32_t>(LOGID_BLACK))
        return LOGID_PGM_MAX;
    return static_cast<LOGID>(id);
}

// The pad takes the monitor-selected source (none when that is none or black).
void pad_takes_monitor()
{
    if (!scrpad_set_mon_id_attr())
        scrpad_set_attr_lgid(scrpad_get_cur_scrdata(), LOGID_PGM_MAX);
}

// A duration typed on the pad in timecode type `type` (two digits or the
// frame mode are frames); -1 when it is none.
int32_t pad_duration(const _SCRPAD_DATA *pad, uint8_t type)
{
    if (scrpad_get_cnt(pad) == 0)
        return -1;
    // With the digits 12 the value is 12 frames; from three digits on the pad is read as a
    // timecode, unless the frame mode is set.
    if (scrpad_get_cnt(pad) <= 2 || scrpad_get_ftc(pad))
        return scrpad_get_field_frame(pad, type);
    return scrpad_get_field_tc_dur(pad, type);
}

bool fits32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The pointers lead into the DM event itself, so a time entry through them changes the event at
// once. Build the reference after the focus is settled, because it does not follow a later move.
EVT_TIME_REF focus_ref()
{
    GPIEVT *e = focus_event();
    return EVT_TIME_REF{&e->refpoint, &e->tapetime, &e->reftime, &e->source};
}

void pad_error(int err) { scrpad_set_scr_err_stat(scrpad_get_cur_scrdata(), 1, err); }

} // namespace

// ------------------------------------------------------------ focus and rows

void keycode_gpi_init_gpi_edit()
{
    GpiPortFocus = 0;
    GpiEventFocus = 0;
    dm_init_gpi_port_data(&GpiDataStoreBuf);
    // The save slots are initialised too, so F8 on a port that was not saved before writes an
    // initialised port.
    for (GPIDATA &p : GpiPortDataStoreBuf)
        dm_init_gpi_port_data(&p);
    GpiInitFuncPage = 0;
}

int keycode_gpi_get_gpi_port_focus() { return GpiPortFocus; }
int keycode_gpi_get_gpi_event_focus() { return GpiEventFocus; }
int keycode_gpi_get_page() { return GpiInitFuncPage; }

void keycode_gpi_set_gpi_port_focus(int port)
{
    // An index out of range is dropped and the old focus stays. The event focus is not reset here,
    // unlike when the port is changed by key.
    if (port >= 0 && port < DM_GPI_PORT_MAX)
        GpiPortFocus = static_cast<uint8_t>(port);
}

void keycode_gpi_set_gpi_event_focus(int event)
{
    if (event >= 0 && event < DM_GPI_EVT_MAX)
        GpiEventFocus = static_cast<uint8_t>(event);
}

void keycode_gpi_disp_set_func_gpi_init() { disp_set_func(GpiInitFuncPage == 0 ? DISP_FUNC_KEY_GPI : DISP_FUNC_KEY_GPI2); }

// ------------------------------------------------------------ time entry

int keycode_gpi_set_tape_time(const EVT_TIME_REF *evt)
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    DM_DATA *dm = cur_dm();
    LOGID src = pad_source();
    // Without a source on the pad, an event that already has a tape time keeps its own source;
    // otherwise the recorder of the DM is used, and LOGID_R when that is no valid source either.
    if (src == LOGID_PGM_MAX)
        src = *evt->refpoint == GPI_REF_TAPE && *evt->source < LOGID_PGM_MAX ? *evt->source : dm_get_rec(dm);
    if (src >= LOGID_PGM_MAX)
        src = LOGID_R;
    // Different sources can run in different timecode types, so the source has to be settled
    // before the digits are read.
    const uint8_t type = static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(src)));
    const uint8_t sign = scrpad_get_sign(pad);
    TCPOS value{};
    // Without a sign the digits are the new position itself; with a sign they are a duration added
    // to or taken from the old position.
    if (sign == SCRPAD_SIGN_NONE) {
        const int32_t f = scrpad_get_field_tc_pos(pad, type);
        if (scrpad_get_cnt(pad) == 0 || f < 0) {
            pad_error(DISP_ERROR_MSG_SCR_TC_ENTRY);
            return -1;
        }
        TcSetPosData(&value, f, type);
    } else {
        // The signed duration is typed in the system frame type and goes by way of hours, minutes,
        // seconds and frames into the type of the source, because a field count cannot be carried
        // from one type to another.
        const int32_t d = pad_duration(pad, frame_type());
        uint32_t hmsf = 0;
        TCDUR dur{};
        TCPOS base{};
        // An event without a tape time counts from position 0. The base is a copy, so converting
        // its type below does not touch the event.
        if (evt->tapetime->tcfield >= 0)
            base = *evt->tapetime;
        else
            TcSetPosData(&base, 0, type);
        // The chain stops at the first failure. The base is converted only when its type differs
        // from that of the source, for example after the source of the event has changed.
        const bool ok = d >= 0 && TcCnvFieldHMSFDur(&hmsf, d, frame_type()) == 0 &&
                        TcCnvHMSFFieldDur(&dur, hmsf, type) == 0 &&
                        (TcGetPosType(&base) == type || TcCnvPosType(&base, type) == 0);
        int32_t r = -1;
        if (ok)
            r = sign == SCRPAD_SIGN_MINUS ? TcSubPosDur(&value, &base, &dur) : TcAddPosDur(&value, &base, &dur);
        // The event is still untouched here, so a refused entry leaves it as it was and the digits
        // stay on the pad.
        if (!ok || r < 0 || TcSetPosNorm(&value) < 0) {
            pad_error(DISP_ERROR_MSG_SCR_TC_ENTRY);
            return -1;
        }
    }
    *evt->source = src;
    *evt->refpoint = GPI_REF_TAPE;
    *evt->tapetime = value;
    // An event holds either a tape time or an offset, so the offset is set to -1 when a tape time
    // is taken.
    TcSetDurData(evt->reftime, -1, frame_type());
    scrpad_data_init(pad);
    return 0;
}

int keycode_gpi_set_ref_time(const EVT_TIME_REF *evt)
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    uint8_t r = *evt->refpoint;
    int64_t base = 0;
    // Only an event already tied to a reference point lends its offset as the base. Any other
    // event is tied to REC-IN and counts from 0.
    if (r >= GPI_REF_REC_IN && r <= GPI_REF_TRANS) {
        base = evt->reftime->tcfield < 0 ? 0 : evt->reftime->tcfield;
    } else {
        r = GPI_REF_REC_IN;
    }
    const int32_t v = pad_duration(pad, frame_type());
    if (v < 0) {
        pad_error(DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    const uint8_t sign = scrpad_get_sign(pad);
    // With an offset of 30 frames, +10 gives 40, -10 gives 20 and a plain 10 gives 10. The sum is
    // formed in 64 bits so that an overflow can be seen by the test below.
    const int64_t value = sign == SCRPAD_SIGN_PLUS ? base + v : sign == SCRPAD_SIGN_MINUS ? base - v : v;
    // An offset cannot lie before its reference point: 30 with -45 gives -15 and is refused.
    if (!fits32(value) || value < 0) {
        pad_error(DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    *evt->refpoint = r;
    // The counterpart of the tape entry: the position becomes -1 but keeps its timecode type.
    TcSetPosData(evt->tapetime, -1, evt->tapetime->tctype);
    TcSetDurData(evt->reftime, static_cast<int32_t>(value), frame_type());
    scrpad_data_init(pad);
    return 0;
}

// Chooses between tape time and offset. A signed entry follows the kind of time the event already
// has, while an unsigned one can change the kind.
int keycode_gpi_set_time_data(const EVT_TIME_REF *evt)
{
    const _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    const uint8_t sign = scrpad_get_sign(pad);
    const uint8_t r = *evt->refpoint;
    if (sign != SCRPAD_SIGN_NONE) {
        if (sign > SCRPAD_SIGN_MINUS || r > GPI_REF_TRANS)
            return 1;
        // A signed entry on an empty event goes to the offset side, so +10 there becomes REC-IN
        // plus 10 frames.
        return r == GPI_REF_TAPE ? keycode_gpi_set_tape_time(evt) : keycode_gpi_set_ref_time(evt);
    }
    // A source on the pad turns an unsigned entry into a tape time even when the event was tied to
    // REC-IN, REC-OUT or TRANS. An empty event takes a tape time as well.
    if (pad_source() != LOGID_PGM_MAX || r == GPI_REF_NONE || r == GPI_REF_TAPE)
        return keycode_gpi_set_tape_time(evt);
    if (r <= GPI_REF_TRANS)
        return keycode_gpi_set_ref_time(evt);
    return 1;
}

void keycode_gpi_set_ref_point(const EVT_TIME_REF *evt, uint8_t point)
{
    // Coming from no time or a tape time, the offset starts at 0. Between two reference points it
    // is kept, so REC-IN plus 20 becomes REC-OUT plus 20.
    if (*evt->refpoint == GPI_REF_NONE || *evt->refpoint == GPI_REF_TAPE) {
        TcSetPosData(evt->tapetime, -1, evt->tapetime->tctype);
        TcSetDurData(evt->reftime, 0, frame_type());
    }
    *evt->refpoint = point;
}

// ------------------------------------------------------------ opening and main step

void keycode_dmmod_gpi()
{
    keycode_set_dlg_mode(DLG_MODE_GPI);
    keycode_set_dlg_step(DLG_STEP_GPI_INIT);
    disp_set_popup_info(DISP_POPUP_TYP_GPI);
    // The page goes back to 0 before the key row is drawn from it. The focus port and event are
    // kept from the last time the dialog was open.
    GpiInitFuncPage = 0;
    keycode_gpi_disp_set_func_gpi_init();
    disp_gpi_scroll_init(GpiPortFocus, GpiEventFocus);
}

namespace {

void next_event() { GpiEventFocus = static_cast<uint8_t>((GpiEventFocus + 1) % DM_GPI_EVT_MAX); }

// ENTER: the time entry, else the next event or the list back to the focus.
void main_enter()
{
    if (scrpad_get_cnt(scrpad_get_cur_scrdata()) != 0) {
        EVT_TIME_REF ref = focus_ref();
        // When the entry is not taken, nothing is redrawn and the pad keeps its digits for
        // correction.
        if (keycode_gpi_set_time_data(&ref) == 0)
            redraw();
        return;
    }
    // The list can be paged away from the focus port. ENTER then first brings it back, and the
    // event focus moves on only when the cursor port is the focus port again.
    if (disp_gpi_scroll_get_cursor_port() == GpiPortFocus) {
        next_event();
        redraw();
    } else {
        disp_gpi_scroll_init(GpiPortFocus, GpiEventFocus);
        disp_popup();
    }
}

void move_port(int d)
{
    // Adding the port count before the remainder keeps the sum from going below 0: with 32 ports,
    // LEFT on index 0 gives (0 + 32 - 1) % 32 = 31.
    GpiPortFocus = static_cast<uint8_t>((GpiPortFocus + DM_GPI_PORT_MAX + d) % DM_GPI_PORT_MAX);
    GpiEventFocus = 0;
    redraw();
}

void move_event(int d)
{
    GpiEventFocus = static_cast<uint8_t>((GpiEventFocus + DM_GPI_EVT_MAX + d) % DM_GPI_EVT_MAX);
    redraw();
}

int scroll_height()
{
    // Read from the layout at each key, so one page step matches the present height of the scroll
    // area.
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_scrl(&col);
    return static_cast<int>(col.height);
}

void main_f1() { keycode_set_dlg_step(DLG_STEP_GPI_PORT_NUM); }

void main_f2()
{
    keycode_set_dlg_step(DLG_STEP_GPI_TAPE_TIME);
    // Puts the monitored source on the pad for this step; keycode_gpi_dlg_step_tape_time takes it
    // off again when the step is left.
    pad_takes_monitor();
}

void main_f3()
{
    // On page 0 this opens the choice of reference point, on page 1 the attributes, which have a
    // pop-up type of their own that the RET of that step has to set back.
    if (GpiInitFuncPage == 0) {
        keycode_set_dlg_step(DLG_STEP_GPI_REF_POINT);
        disp_set_func(DISP_FUNC_KEY_GPI_REF_POINT);
    } else {
        keycode_set_dlg_step(DLG_STEP_GPI_ATTR_SEL_FUNC);
        disp_set_popup_info(DISP_POPUP_TYP_ATTR_GPI);
        disp_set_func(DISP_FUNC_KEY_GPI_ATTR);
    }
}

void main_f4()
{
    GPIEVT *e = focus_event();
    if (e->refpoint == GPI_REF_NONE)
        return;
    dm_init_gpi_event_data(e);
    redraw();
}

void main_f5()
{
    // CONTINUE belongs to the port as a whole, not to the focus event.
    dm_toggle_gpi_port_continue(cur_dm(), GpiPortFocus);
    redraw();
}

void main_f6()
{
    keycode_set_dlg_step(DLG_STEP_GPI_CTRL);
    disp_set_func(DISP_FUNC_KEY_GPI_CTRL);
}

void main_f7()
{
    if (GpiInitFuncPage == 0)
        GpiDataStoreBuf = *focus_port();
    else
        GpiPortDataStoreBuf[GpiPortFocus] = *focus_port();
    alarmKeyboardBuzzer_MARK();
}

void main_f8()
{
    // Replaces the whole port with the buffer of the page, including events that were set there
    // before.
    dm_set_gpi_port_data(cur_dm(), GpiPortFocus,
                         GpiInitFuncPage == 0 ? &GpiDataStoreBuf : &GpiPortDataStoreBuf[GpiPortFocus]);
    alarmKeyboardBuzzer_MARK();
    redraw();
}

// The sent port number counts from 1, so focus index 0 goes out as port 1.
void main_f9() { pclPipSendGpiTestFire(static_cast<uint8_t>(GpiPortFocus + 1)); }

void main_f10()
{
    GpiInitFuncPage = (GpiInitFuncPage + 1) % GPI_PAGE_MAX;
    keycode_gpi_disp_set_func_gpi_init();
}

void main_ret()
{
    keycode_init_dlg();
    disp_set_popup_info(DISP_POPUP_TYP_NO);
}

// Ties a key to its handler on the main step.
struct GpiKeyRow {
    uint16_t key;
    // When set, the key does nothing on page 1.
    bool page0_only;
    void (*handler)();
};

// Keys of the main step.
constexpr GpiKeyRow gpi_main_rows[] = {
    {DMK_RET, false, main_ret},
    {DMK_ENTER, false, main_enter},
    {DMK_ENTER2, false, main_enter},
    {DMK_LEFT, false, [] { move_port(-1); }},
    {DMK_RIGHT, false, [] { move_port(1); }},
    {DMK_UP, false, [] { move_event(-1); }},
    {DMK_DOWN, false, [] { move_event(1); }},
    {DMK_F1, true, main_f1},
    {DMK_F2, true, main_f2},
    {DMK_F3, false, main_f3},
    {DMK_F4, true, main_f4},
    {DMK_F5, true, main_f5},
    {DMK_F6, true, main_f6},
    {DMK_F7, false, main_f7},
    {DMK_F8, false, main_f8},
    {DMK_F9, true, main_f9},
    {DMK_F10, false, main_f10},
    {DMK_PGUP, false, [] { disp_gpi_scroll_goto_step(-scroll_height(), 0, 0); }},
    {DMK_PGUP2, false, [] { disp_gpi_scroll_goto_step(-scroll_height(), 0, 0); }},
    {DMK_PGDN, false, [] { disp_gpi_scroll_goto_step(scroll_height(), 0, 0); }},
    {DMK_PGDN2, false, [] { disp_gpi_scroll_goto_step(scroll_height(), 0, 0); }},
    {DMK_TOP, false, [] { disp_gpi_scroll_goto_top(0, 0); }},
    {DMK_TOP2, false, [] { disp_gpi_scroll_goto_top(0, 0); }},
    {DMK_END, false, [] { disp_gpi_scroll_goto_end(0, 0); }},
    {DMK_END2, false, [] { disp_gpi_scroll_goto_end(0, 0); }},
};

void back_to_main(uint16_t key)
{
    // RET closes only the prompt. Any other key acts as on the main step, which may itself open a
    // different step or close the dialog.
    if (key == DMK_RET) {
        main_step();
        return;
    }
    keycode_gpi_main(key);
}

} // namespace

// Runs the first row whose key matches; a key without a row does nothing. Other steps call this
// too, so a handler may run while the dialog step is not the main one.
void keycode_gpi_main(uint16_t key)
{
    for (const GpiKeyRow &row : gpi_main_rows) {
        if (row.key != key)
            continue;
        if (row.page0_only && GpiInitFuncPage != 0)
            return;
        row.handler();
        return;
    }
}

// ------------------------------------------------------------ prompt steps

void keycode_gpi_dlg_step_port_num(uint16_t key)
{
    if (!is_enter(key)) {
        back_to_main(key);
        return;
    }
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_cnt(pad) != 0) {
        const int32_t n = scrpad_get_num(pad);
        // Typed port numbers count from 1: 5 puts the focus on index 4. A number outside the range
        // leaves the focus alone, yet the pad is still cleared and the prompt closed.
        if (n >= 1 && n <= DM_GPI_PORT_MAX) {
            GpiPortFocus = static_cast<uint8_t>(n - 1);
            GpiEventFocus = 0;
            redraw();
        }
    }
    scrpad_data_init(pad);
    main_step();
}

void keycode_gpi_dlg_step_tape_time(uint16_t key)
{
    if (key == DMK_RET) {
        main_step();
    } else if (is_enter(key)) {
        if (scrpad_get_cnt(scrpad_get_cur_scrdata()) == 0) {
            // ENTER on an empty pad does what it does on the main step and leaves this step open,
            // so the operator can go through the events.
            keycode_gpi_main(key);
        } else {
            EVT_TIME_REF ref = focus_ref();
            // The prompt closes only when the time was taken; after a refusal it stays open with
            // the digits still on the pad.
            if (keycode_gpi_set_time_data(&ref) == 0) {
                redraw();
                main_step();
            }
        }
    } else if (key == DMK_F2) {
        // already here
    } else if (key >= DMK_F1 && key <= DMK_F10) {
        keycode_gpi_main(key);
    } else {
        // Arrow and paging keys work as usual, and then the monitored source is put on the pad
        // afresh, provided the key has not left this step.
        keycode_gpi_main(key);
        if (keycode_get_dlg_mode() == DLG_MODE_GPI && keycode_get_dlg_step() == DLG_STEP_GPI_TAPE_TIME)
            pad_takes_monitor();
    }
    // Run after every key, whichever branch it took. A source left on the pad would make the next
    // unsigned entry a tape time, even on an event tied to a reference point.
    if (keycode_get_dlg_mode() != DLG_MODE_GPI || keycode_get_dlg_step() != DLG_STEP_GPI_TAPE_TIME)
        scrpad_set_attr_lgid(scrpad_get_cur_scrdata(), LOGID_PGM_MAX);
}

void keycode_gpi_dlg_step_ref_point(uint16_t key)
{
    if (key == DMK_RET) {
        main_step();
        return;
    }
    if (is_enter(key)) {
        keycode_gpi_main(key);
        return;
    }
    // In the order of F1 to F3, which is not the order of the GPI_REF values: TRANS comes before
    // REC-OUT here.
    static constexpr uint8_t points[3] = {GPI_REF_REC_IN, GPI_REF_TRANS, GPI_REF_REC_OUT};
    if (key >= DMK_F1 && key <= DMK_F3) {
        EVT_TIME_REF ref = focus_ref();
        keycode_gpi_set_ref_point(&ref, points[key - DMK_F1]);
        main_step();
        redraw();
        return;
    }
    // These keys are kept from the main step, where some of them would change data, such as F4
    // clearing the event.
    if (key >= DMK_F4 && key <= DMK_F10)
        return;
    keycode_gpi_main(key);
}

void keycode_gpi_dlg_step_ctrl(uint16_t key)
{
    DM_DATA *dm = cur_dm();
    switch (key) {
    case DMK_RET:
        main_step();
        return;
    case DMK_F1:
    case DMK_F2:
        // F1 switches all ports off and F2 switches them on; F3 and F4 do the same for the focus
        // port alone.
        for (uint32_t p = 0; p < DM_GPI_PORT_MAX; ++p)
            dm_set_gpi_port_enbl(dm, p, key == DMK_F1 ? 0 : 1);
        main_step();
        disp_gpi_scroll_area(1, GpiPortFocus, GpiEventFocus, 0);
        disp_popup();
        return;
    case DMK_F3:
    case DMK_F4:
        dm_set_gpi_port_enbl(dm, GpiPortFocus, key == DMK_F3 ? 0 : 1);
        main_step();
        redraw();
        return;
    case DMK_F7:
        // Nothing is cleared yet; F7 and F8 only open a step that waits for ENTER.
        keycode_set_dlg_step(DLG_STEP_GPI_CLR_ALL);
        return;
    case DMK_F8:
        keycode_set_dlg_step(DLG_STEP_GPI_CLR_PORT);
        return;
    default:
        // The function keys without a meaning here are stopped, while ENTER, arrows and paging
        // keys still reach the main step.
        if (!f_key_in(key, GPI_F5 | GPI_F6 | GPI_F9 | GPI_F10))
            keycode_gpi_main(key);
        return;
    }
}

namespace {

// ENTER on a clear step empties all ports or the focus port; other keys as
// on the control step.
void clear_step(uint16_t key, bool all)
{
    // Anything but ENTER gives up the clearing. As the key then acts as on the control step, F7
    // and F8 switch between the two clear steps and RET goes to the main step.
    if (!is_enter(key)) {
        keycode_gpi_dlg_step_ctrl(key);
        return;
    }
    if (all)
        dm_init_gpi_data(cur_dm());
    else
        dm_init_gpi_port_data(focus_port());
    main_step();
    if (all)
        disp_gpi_scroll_init(GpiPortFocus, GpiEventFocus);
    redraw();
}

} // namespace

void keycode_gpi_dlg_step_clr_all(uint16_t key) { clear_step(key, true); }

void keycode_gpi_dlg_step_clr_port(uint16_t key) { clear_step(key, false); }

void keycode_gpi_dlg_step_attr_main(uint16_t key)
{
    switch (key) {
    case DMK_RET:
        disp_set_popup_info(DISP_POPUP_TYP_GPI);
        // The attributes are opened from page 1, so the page is set back before main_step draws
        // the row from it.
        GpiInitFuncPage = 0;
        main_step();
        return;
    case DMK_F5:
        keycode_set_dlg_step(DLG_STEP_GPI_ATTR_RPT);
        return;
    case DMK_F6:
        keycode_set_dlg_step(DLG_STEP_GPI_ATTR_INTVL);
        return;
    default:
        // Stops F7, F8 and F10 among others, which would copy, paste or turn the page behind the
        // attribute pop-up. Arrows pass, so the focus can move while the attributes stay open.
        if (!f_key_in(key, GPI_F1 | GPI_F2 | GPI_F3 | GPI_F4 | GPI_F7 | GPI_F8 | GPI_F9 | GPI_F10))
            keycode_gpi_main(key);
        return;
    }
}

namespace {

// The repeat count after the pad's entry on count c; c when the pad holds none.
uint32_t repeat_of(const _SCRPAD_DATA *pad, uint32_t c)
{
    if (scrpad_get_cnt(pad) == 0)
        return c;
    const int32_t n = scrpad_get_num(pad);
    if (n < 0)
        return c;
    const uint32_t u = static_cast<uint32_t>(n);
    uint64_t r;
    switch (scrpad_get_sign(pad)) {
    case SCRPAD_SIGN_PLUS:
        // A stored 0 counts as 1 when something is added, since 0 and 1 mean the same here: +2 on
        // 0 gives 3, and +2 on 5 gives 7.
        r = uint64_t(u) + (c == 0 && u != 0 ? 1 : c);
        break;
    case SCRPAD_SIGN_MINUS:
        // The comparison keeps the unsigned subtraction from wrapping; taking away more than there
        // is gives 0.
        r = u > c ? 0 : c - u;
        break;
    default:
        r = u;
        break;
    }
    // A count of 1 is stored as 0, so 3 with -2 ends as 0. At the other end 90 with +20 gives 110
    // and is held at 100.
    if (r <= 1)
        return 0;
    return r > GPI_RPT_MAX ? GPI_RPT_MAX : static_cast<uint32_t>(r);
}

} // namespace

void keycode_gpi_dlg_step_rpt_main(uint16_t key)
{
    // RET goes back one level to the attribute choice, not to the main step. The interval step
    // relies on this too, as it passes its RET here.
    if (key == DMK_RET) {
        keycode_set_dlg_step(DLG_STEP_GPI_ATTR_SEL_FUNC);
        return;
    }
    if (!is_enter(key)) {
        keycode_gpi_dlg_step_attr_main(key);
        return;
    }
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    DM_DATA *dm = cur_dm();
    const uint32_t c = dm_get_gpi_rpt_cnt(dm, GpiPortFocus, GpiEventFocus);
    // An empty pad writes the old count back unchanged, so ENTER then simply closes the prompt.
    dm_set_gpi_rpt_cnt(dm, GpiPortFocus, GpiEventFocus, repeat_of(pad, c));
    keycode_set_dlg_step(DLG_STEP_GPI_ATTR_SEL_FUNC);
    scrpad_data_init(pad);
    redraw();
}

void keycode_gpi_dlg_step_interval_main(uint16_t key)
{
    if (!is_enter(key)) {
        keycode_gpi_dlg_step_rpt_main(key);
        return;
    }
    DM_DATA *dm = cur_dm();
    const int32_t cur = dm_get_gpi_intvl_time(dm, GpiPortFocus, GpiEventFocus);
    // While the interval is 0, ENTER has no effect: the step stays open and the pad keeps its
    // digits.
    if (cur == 0)
        return;
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_cnt(pad) != 0) {
        const int32_t v = pad_duration(pad, frame_type());
        const uint8_t sign = scrpad_get_sign(pad);
        // An unreadable entry becomes -1 and falls under the same refusal as a result out of
        // range. The sums are 64-bit, so they cannot overflow.
        const int64_t r = v < 0 ? -1 : sign == SCRPAD_SIGN_PLUS ? int64_t(cur) + v : sign == SCRPAD_SIGN_MINUS ? int64_t(cur) - v : v;
        // The result has to be at least 1 frame and below the TCINF_10M field count. 30 with -30
        // gives 0 and is refused, leaving the step open.
        if (r <= 0 || r >= TcGetInfField(TCINF_10M, frame_type())) {
            pad_error(DISP_ERROR_MSG_SCR_NUM_ENTRY);
            return;
        }
        dm_set_gpi_intvl_time(dm, GpiPortFocus, GpiEventFocus, static_cast<int32_t>(r));
        redraw();
    }
    keycode_set_dlg_step(DLG_STEP_GPI_ATTR_SEL_FUNC);
    scrpad_data_init(pad);
}

// ------------------------------------------------------------ dispatch

void keycode_dlgmod_gpi(uint16_t key)
{
    // The step is read once, before the handler runs, so a step change made by a key takes effect
    // with the next key. An unknown step ignores the key.
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_GPI_INIT:
        keycode_gpi_main(key);
        return;
    case DLG_STEP_GPI_PORT_NUM:
        keycode_gpi_dlg_step_port_num(key);
        return;
    case DLG_STEP_GPI_TAPE_TIME:
        keycode_gpi_dlg_step_tape_time(key);
        return;
    case DLG_STEP_GPI_REF_POINT:
        keycode_gpi_dlg_step_ref_point(key);
        return;
    case DLG_STEP_GPI_CTRL:
        keycode_gpi_dlg_step_ctrl(key);
        return;
    case DLG_STEP_GPI_CLR_ALL:
        keycode_gpi_dlg_step_clr_all(key);
        return;
    case DLG_STEP_GPI_CLR_PORT:
        keycode_gpi_dlg_step_clr_port(key);
        return;
    case DLG_STEP_GPI_ATTR_SEL_FUNC:
        keycode_gpi_dlg_step_attr_main(key);
        return;
    case DLG_STEP_GPI_ATTR_RPT:
        keycode_gpi_dlg_step_rpt_main(key);
        return;
    case DLG_STEP_GPI_ATTR_INTVL:
        keycode_gpi_dlg_step_interval_main(key);
        return;
    default:
        return;
    }
}
