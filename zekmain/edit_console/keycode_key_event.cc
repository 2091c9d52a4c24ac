// Key events of the DM (the key-event dialog, dialog mode 100): the focus
// keyer and event, their times (entered as in the GPI dialog), the cut or
// automatic transition of an event, CONTINUE, switching keyers off and on,
// clearing, the copy and save buffers and the test fire of a keyer.
#include "zekmain/edit_console/keycode_key_event.h"

#include <cstdint>

#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pip_send.h"

namespace {

// Drives the key-event dialog in the same way as the GPI dialog: keycode_dlgmod_keyevt picks the
// handler by dialog step, and the handlers work on one shared focus of region, key and event.
// Times are not parsed here but handed to the keycode_gpi functions through an EVT_TIME_REF that
// points into the focus event, so changes land in the current DM at once. Keyers are addressed by
// region and key inside the data and by one running number from 1 for the operator, with a pair of
// functions converting between them. key_evt_init_edit has to run before a paste, as it fills the
// copy and save buffers with initialised keyers.
constexpr int KEY_EVT_KEYNUM_MAX = int(DM_KEYEVT_RGN_MAX) * int(DM_KEY_MAX);
constexpr int KEY_EVT_PAGE_MAX = 2;
constexpr uint16_t DMK_UP = 0x103D, DMK_DOWN = 0x103E;

// The three indices count from 0 and are used without a further check, so the setters have to keep
// them in range.
struct KEY_EVT_FOCUS {
    uint8_t rgn;
    uint8_t key;
    uint8_t evt;
};

KEY_EVT_FOCUS KeyEvtFocus;
// The copy buffer of page 0, shared by all keyers, so F7 on one and F8 on another carries the
// events across.
KEYEVTDATA KeyEvtCopyBuf;
// The save slots of page 1, one for each region and key, so a keyer is brought back from its own
// slot.
KEYEVTDATA KeyEvtSaveBuf[DM_KEYEVT_RGN_MAX][DM_KEY_MAX];
int KeyEvtMainFuncPage;

DM_DATA *cur_dm() { return dm_get_cur_dmdata(); }
KEYEVTDATA *focus_keyer() { return dm_get_keyevt_data(cur_dm(), KeyEvtFocus.rgn, KeyEvtFocus.key); }
KEYEVT *focus_event() { return &focus_keyer()->evt[KeyEvtFocus.evt]; }

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }

// Built from the focus at the moment of the call; the time functions write through these pointers
// into the DM event.
EVT_TIME_REF focus_ref()
{
    KEYEVT *e = focus_event();
    return EVT_TIME_REF{&e->refpoint, &e->tapetime, &e->reftime, &e->source};
}

void redraw() { disp_popup(); }

void main_step()
{
    keycode_set_dlg_step(DLG_STEP_KEYEVT_MAIN);
    key_evt_disp_set_func_main();
}

void pad_takes_monitor()
{
    if (!scrpad_set_mon_id_attr())
        scrpad_set_attr_lgid(scrpad_get_cur_scrdata(), LOGID_PGM_MAX);
}

int focus_keynum() { return key_evt_rgnkey_cnv_keynum(KeyEvtFocus.rgn, KeyEvtFocus.key); }

// The keyer of key number n in focus, at its first event, tidied.
void focus_keynum_to(int n)
{
    uint8_t r = 0, k = 0;
    // A number outside the range leaves focus and display as they are.
    if (key_evt_keynum_cnv_rgnkey(n, &r, &k) != 0)
        return;
    KeyEvtFocus = KEY_EVT_FOCUS{r, k, 0};
    // Has to follow the focus change, since it tidies whichever keyer is in focus.
    key_evt_rcl_keyer();
    redraw();
}

// The time entry of the pad into the focus event: true when accepted.
bool time_entry()
{
    EVT_TIME_REF ref = focus_ref();
    const int r = keycode_gpi_set_time_data(&ref);
    // A refused time keeps its digits and error on the pad. A result of 1, where nothing was
    // taken, still counts as accepted.
    if (r < 0)
        return false;
    // Needed for the result 1, where the time function returns without clearing the pad.
    scrpad_data_init(scrpad_get_cur_scrdata());
    redraw();
    return true;
}

void next_event()
{
    KeyEvtFocus.evt = static_cast<uint8_t>((KeyEvtFocus.evt + 1) % DM_KEYEVT_EVT_MAX);
    redraw();
}

// The number is brought down to a base of 0 for the remainder and back to 1 after it. LEFT on
// number 1 gives (0 + max - 1) % max + 1 = max, the last keyer, so the move also runs across
// regions.
void move_key(int d) { focus_keynum_to((focus_keynum() - 1 + KEY_EVT_KEYNUM_MAX + d) % KEY_EVT_KEYNUM_MAX + 1); }

void move_event(int d)
{
    // The event count is added first so that UP on event 0 lands on the last event and not below
    // 0.
    KeyEvtFocus.evt = static_cast<uint8_t>((KeyEvtFocus.evt + DM_KEYEVT_EVT_MAX + d) % DM_KEYEVT_EVT_MAX);
    redraw();
}

// LEFT, RIGHT, UP and DOWN: true when the key moved the focus.
bool arrow(uint16_t key)
{
    switch (key) {
    case DMK_LEFT:
        move_key(-1);
        return true;
    case DMK_RIGHT:
        move_key(1);
        return true;
    case DMK_UP:
        move_event(-1);
        return true;
    case DMK_DOWN:
        move_event(1);
        return true;
    default:
        return false;
    }
}

} // namespace

// ------------------------------------------------------------ focus and conversions

void key_evt_init_edit()
{
    // Resets the focus along with the buffers and the page; opening the dialog later resets the
    // page alone.
    KeyEvtFocus = KEY_EVT_FOCUS{0, 0, 0};
    dm_init_keyevt_data(&KeyEvtCopyBuf);
    for (auto &rgn : KeyEvtSaveBuf)
        for (KEYEVTDATA &k : rgn)
            dm_init_keyevt_data(&k);
    KeyEvtMainFuncPage = 0;
}

void key_evt_get_focus(uint8_t *region, uint8_t *key, uint8_t *event)
{
    *region = KeyEvtFocus.rgn;
    *key = KeyEvtFocus.key;
    *event = KeyEvtFocus.evt;
}

void key_evt_set_focus(uint8_t region, uint8_t key, uint8_t event)
{
    // All three indices have to be in range, else none of them is taken and the old focus stays
    // whole.
    if (region < DM_KEYEVT_RGN_MAX && key < DM_KEY_MAX && event < DM_KEYEVT_EVT_MAX)
        KeyEvtFocus = KEY_EVT_FOCUS{region, key, event};
}

uint8_t key_evt_cnv_pnl_rgn(uint32_t region)
{
    // The panel counts the regions in another order: region 0 goes out as 1 and region 3 as 0. An
    // index beyond the table gives 255.
    static constexpr uint8_t panel[DM_KEYEVT_RGN_MAX] = {1, 2, 3, 0};
    return region < DM_KEYEVT_RGN_MAX ? panel[region] : 255;
}

int key_evt_rgnkey_cnv_keynum(uint8_t region, uint8_t key)
{
    // 0 stands for no keyer. It cannot be mistaken for one, as numbers start at 1 and
    // key_evt_keynum_cnv_rgnkey refuses 0.
    if (region >= DM_KEYEVT_RGN_MAX || key >= DM_KEY_MAX)
        return 0;
    return region * DM_KEY_MAX + key + 1;
}

int key_evt_keynum_cnv_rgnkey(int number, uint8_t *region, uint8_t *key)
{
    // On refusal the two outputs are not written, so the caller has to test the result before
    // using them.
    if (number < 1 || number > KEY_EVT_KEYNUM_MAX)
        return -1;
    *region = static_cast<uint8_t>((number - 1) / DM_KEY_MAX);
    *key = static_cast<uint8_t>((number - 1) % DM_KEY_MAX);
    return 0;
}

int key_evt_get_page() { return KeyEvtMainFuncPage; }

void key_evt_disp_set_func_main()
{
    disp_set_func(KeyEvtMainFuncPage == 0 ? DISP_FUNC_KEY_KEYEVT_MAIN1 : DISP_FUNC_KEY_KEYEVT_MAIN2);
}

void key_evt_rcl_keyer()
{
    KEYEVTDATA *k = focus_keyer();
    // An event without a time goes back to trans 0, so a value toggled on an empty event does not
    // last once the keyer is brought into focus again.
    for (KEYEVT &e : k->evt)
        if (e.refpoint == GPI_REF_NONE)
            e.trans = 0;
}

// ------------------------------------------------------------ opening and main step

void keycode_dmmod_keyevt()
{
    keycode_set_dlg_mode(DLG_MODE_KEYEVT);
    keycode_set_dlg_step(DLG_STEP_KEYEVT_MAIN);
    // Page 0 has to be set before the row is drawn from it.
    KeyEvtMainFuncPage = 0;
    key_evt_disp_set_func_main();
    disp_set_popup_info(DISP_POPUP_TYP_KEYEVT);
    // Focus survives closing the dialog, and the DM may hold other data by now, so the focus keyer
    // is tidied on opening too.
    key_evt_rcl_keyer();
}

namespace {

void main_enter()
{
    if (scrpad_get_cnt(scrpad_get_cur_scrdata()) != 0)
        time_entry();
    else
        next_event();
}

void main_f3()
{
    // F3 has two uses: on page 0 it opens the reference point step, on page 1 it flips the
    // transition of the focus event without leaving the main step.
    if (KeyEvtMainFuncPage == 0) {
        keycode_set_dlg_step(DLG_STEP_KEYEVT_REF_POINT);
        disp_set_func(DISP_FUNC_KEY_KEYEVT_REF_POINT);
        return;
    }
    KEYEVT *e = focus_event();
    e->trans = e->trans ? 0 : 1;
    redraw();
}

void main_f4()
{
    KEYEVT *e = focus_event();
    // An event without a time is left alone, and the display is not redrawn.
    if (e->refpoint == GPI_REF_NONE)
        return;
    dm_init_keyevt_evt_data(e);
    redraw();
}

void main_f7()
{
    if (KeyEvtMainFuncPage == 0)
        KeyEvtCopyBuf = *focus_keyer();
    else
        KeyEvtSaveBuf[KeyEvtFocus.rgn][KeyEvtFocus.key] = *focus_keyer();
    alarmKeyboardBuzzer_MARK();
}

void main_f8()
{
    // Writes the whole keyer, all its events included, from the buffer that belongs to the page.
    dm_set_keyevt_data(cur_dm(), KeyEvtFocus.rgn, KeyEvtFocus.key,
                       KeyEvtMainFuncPage == 0 ? &KeyEvtCopyBuf : &KeyEvtSaveBuf[KeyEvtFocus.rgn][KeyEvtFocus.key]);
    alarmKeyboardBuzzer_MARK();
    redraw();
}

void main_f9()
{
    // The region goes out in the panel's numbering while the key stays counted from 0. The
    // transition sent is that of the focus event, so moving the event focus can change what is
    // fired.
    pclPipSendKeyEvtTestFire(key_evt_cnv_pnl_rgn(KeyEvtFocus.rgn), KeyEvtFocus.key, focus_event()->trans);
}

// Ties a key to its handler on the main step.
struct KeyEvtKeyRow {
    uint16_t key;
    // When set, the key is swallowed without effect on page 1.
    bool page0_only;
    void (*handler)();
};

// Keys of the main step other than the arrows.
constexpr KeyEvtKeyRow key_evt_main_rows[] = {
    {DMK_RET, false, [] {
         keycode_init_dlg();
         disp_set_popup_info(DISP_POPUP_TYP_NO);
     }},
    {DMK_ENTER, false, main_enter},
    {DMK_ENTER2, false, main_enter},
    {DMK_F1, true, [] { keycode_set_dlg_step(DLG_STEP_KEYEVT_KEY_NUM); }},
    {DMK_F2, true, [] {
         keycode_set_dlg_step(DLG_STEP_KEYEVT_TAPE_TIME);
         // The monitored source stays on the pad only for the tape time step, which takes it off
         // when left.
         pad_takes_monitor();
     }},
    {DMK_F3, false, main_f3},
    {DMK_F4, true, main_f4},
    {DMK_F5, true, [] {
         dm_tgl_keyevt_continue(cur_dm(), KeyEvtFocus.rgn, KeyEvtFocus.key);
         redraw();
     }},
    {DMK_F6, true, [] {
         keycode_set_dlg_step(DLG_STEP_KEYEVT_KEY_CTRL);
         disp_set_func(DISP_FUNC_KEY_KEYEVT_KEY_CTRL);
     }},
    {DMK_F7, false, main_f7},
    {DMK_F8, false, main_f8},
    {DMK_F9, true, main_f9},
    {DMK_F10, false, [] {
         KeyEvtMainFuncPage = (KeyEvtMainFuncPage + 1) % KEY_EVT_PAGE_MAX;
         key_evt_disp_set_func_main();
     }},
};

} // namespace

void key_evt_main(uint16_t key)
{
    // Arrows come first and work on both pages; the table has no rows for them.
    if (arrow(key))
        return;
    for (const KeyEvtKeyRow &row : key_evt_main_rows) {
        if (row.key != key)
            continue;
        if (row.page0_only && KeyEvtMainFuncPage != 0)
            return;
        row.handler();
        return;
    }
}

// ------------------------------------------------------------ prompt steps

void key_evt_dlg_step_key_num(uint16_t key)
{
    if (key == DMK_RET) {
        main_step();
        return;
    }
    if (!is_enter(key)) {
        // Other keys act as on the main step, so an arrow moves the focus while the prompt stays
        // open.
        key_evt_main(key);
        return;
    }
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    // The number typed is the running key number from 1. One out of range changes nothing, but the
    // prompt is closed all the same.
    if (scrpad_get_cnt(pad) != 0)
        focus_keynum_to(scrpad_get_num(pad));
    scrpad_data_init(pad);
    main_step();
}

void key_evt_dlg_step_tape_time(uint16_t key)
{
    if (key == DMK_RET) {
        main_step();
    } else if (is_enter(key)) {
        // An empty pad moves to the next event and keeps the step open; a time closes the step
        // only when time_entry accepts it.
        if (scrpad_get_cnt(scrpad_get_cur_scrdata()) == 0)
            next_event();
        else if (time_entry())
            main_step();
    } else if (key >= DMK_F1 && key <= DMK_F10) {
        key_evt_main(key);
    } else {
        key_evt_main(key);
        // The key may have left the step or the dialog, so both are read again before the
        // monitored source goes back on the pad.
        if (keycode_get_dlg_mode() == DLG_MODE_KEYEVT && keycode_get_dlg_step() == DLG_STEP_KEYEVT_TAPE_TIME)
            pad_takes_monitor();
    }
    // On the way out the pad loses its source, as otherwise the next unsigned time would be read
    // as a tape time whatever reference point the event has.
    if (keycode_get_dlg_mode() != DLG_MODE_KEYEVT || keycode_get_dlg_step() != DLG_STEP_KEYEVT_TAPE_TIME)
        scrpad_set_attr_lgid(scrpad_get_cur_scrdata(), LOGID_PGM_MAX);
}

void key_evt_dlg_step_ref_point(uint16_t key)
{
    // In key order F1 to F3, with TRANS ahead of REC-OUT, unlike the numeric order of the GPI_REF
    // values.
    static constexpr uint8_t points[3] = {GPI_REF_REC_IN, GPI_REF_TRANS, GPI_REF_REC_OUT};
    if (key == DMK_RET) {
        main_step();
    } else if (is_enter(key)) {
        // With digits on the pad this enters a time while the step stays open. Keys with no branch
        // here are dropped and do not reach the main step.
        main_enter();
    } else if (arrow(key)) {
    } else if (key >= DMK_F1 && key <= DMK_F3) {
        EVT_TIME_REF ref = focus_ref();
        keycode_gpi_set_ref_point(&ref, points[key - DMK_F1]);
        main_step();
        redraw();
    }
}

void key_evt_dlg_step_key_ctrl(uint16_t key)
{
    DM_DATA *dm = cur_dm();
    if (key == DMK_RET) {
        main_step();
    } else if (is_enter(key)) {
        // Moves on even when the pad holds digits; a time cannot be entered from this step.
        next_event();
    } else if (arrow(key)) {
    } else if (key == DMK_F1 || key == DMK_F2) {
        // F1 switches every keyer off and F2 switches them on, whatever is in focus.
        dm_set_keyevt_all_enable(dm, key == DMK_F1 ? 0 : 1);
        main_step();
        redraw();
    } else if (key == DMK_F3 || key == DMK_F4) {
        const uint8_t want = key == DMK_F3 ? 0 : 1;
        // The enable state is written only when it differs, so asking for the present state causes
        // no write to the DM.
        if (dm_get_keyevt_enable(dm, KeyEvtFocus.rgn, KeyEvtFocus.key) != want)
            dm_set_keyevt_enable(dm, KeyEvtFocus.rgn, KeyEvtFocus.key, want);
        main_step();
        redraw();
    } else if (key == DMK_F7) {
        // Only opens the step that asks for ENTER; the data is still whole at this point.
        keycode_set_dlg_step(DLG_STEP_KEYEVT_CLR_ALL);
    } else if (key == DMK_F8) {
        keycode_set_dlg_step(DLG_STEP_KEYEVT_CLR_KEY);
    }
}

void key_evt_dlg_step_clr_all(uint16_t key)
{
    // Any key but ENTER drops the clearing and acts as on the control step, so RET leads to the
    // main step and F8 changes over to clearing one keyer.
    if (!is_enter(key)) {
        key_evt_dlg_step_key_ctrl(key);
        return;
    }
    dm_all_init_keyevt_data(cur_dm());
    redraw();
    main_step();
}

void key_evt_dlg_step_clr_key(uint16_t key)
{
    if (!is_enter(key)) {
        key_evt_dlg_step_key_ctrl(key);
        return;
    }
    // Empties the focus keyer in the DM alone; the copy and save buffers keep their contents, so a
    // saved keyer can still be brought back with F8.
    dm_init_keyevt_data(focus_keyer());
    redraw();
    main_step();
}

// ------------------------------------------------------------ dispatch

void keycode_dlgmod_keyevt(uint16_t key)
{
    // The step decides the handler, and a step that does not belong to this dialog lets the key
    // pass without effect.
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_KEYEVT_MAIN:
        key_evt_main(key);
        return;
    case DLG_STEP_KEYEVT_KEY_NUM:
        key_evt_dlg_step_key_num(key);
        return;
    case DLG_STEP_KEYEVT_TAPE_TIME:
        key_evt_dlg_step_tape_time(key);
        return;
    case DLG_STEP_KEYEVT_REF_POINT:
        key_evt_dlg_step_ref_point(key);
        return;
    case DLG_STEP_KEYEVT_KEY_CTRL:
        key_evt_dlg_step_key_ctrl(key);
        return;
    case DLG_STEP_KEYEVT_CLR_ALL:
        key_evt_dlg_step_clr_all(key);
        return;
    case DLG_STEP_KEYEVT_CLR_KEY:
        key_evt_dlg_step_clr_key(key);
        return;
    default:
        return;
    }
}
