// Reel names of the mounted sources: the REEL dialog (dialog mode 32), the
// rule that keeps a reel name on one source only, the mounting of an
// unmounted reel onto a source with every per-source datum that belongs to
// the reel, the normalisation of typed reel names and the direct-set-reel
// dialog (dialog mode 44) that places the unmounted reels of an edit before a
// preview or record goes on.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_effect_int.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/resume/zek_resume.h"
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
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"

// Page 0: R, P1-P12 and three empty positions; page 1: Aux1-Aux8, FM1-FM8.
const LOGID reel_cnv_logid[REEL_PAGE_MAX][REEL_POSITION_MAX] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, LOGID_PGM_MAX, LOGID_PGM_MAX, LOGID_PGM_MAX},
    {13, 14, 15, 16, 17, 18, 19, 20, 62, 63, 64, 65, 66, 67, 68, 69},
};
const char reel_prohibit_char[] = " ";
const char reel_prohibit_ctrl[] = {'\x0A', '\xA2', '\xA3', '\xA6', '\xA7', '\xAA', '\xAB',
                                   '\xA0', '\xA1', '\xAE', '\xAF', '\0'};
const uint8_t reel_undefined_char[7] = {0, 0, 0, 0, 0, 0, 0};

namespace {

// The stored field is 7 bytes and need not end in a 0, so copies used as strings have one byte
// more.
constexpr int REEL_NAME_LEN = 7;
constexpr int REEL_TYPED_MAX = 6;
constexpr int REEL_PAD_LINE = 89; // the text pad's line as handed out
// Page 0 ends at position 12, as the three places after it are empty; page 1 is full.
constexpr int REEL_LAST_POSITION[REEL_PAGE_MAX] = {12, 15};

int reel_page;
int reel_position;
struct DrctSetReelDlg {
    int dlg_mode;
    int dlg_step;
};
// The dialog that direct set reel interrupted; drct_set_reel_ax uses it to go on.
DrctSetReelDlg drct_set_reel_dlg;

// Mounted sources are ids 0 to Aux8. The FM ids on page 1 lie above that, so ENTER and UNDEFINED
// do nothing on their places.
bool mounted_id(int32_t id) { return id >= 0 && id <= static_cast<int32_t>(LOGID_AUX8); }
bool unmounted_id(int32_t id)
{
    return id >= static_cast<int32_t>(LOGID_UNMNT1) && id <= static_cast<int32_t>(LOGID_UNMNT21);
}

// A reel name field as a terminated string.
void reel_text(char out[REEL_NAME_LEN + 1], const uint8_t *field)
{
    std::memset(out, 0, REEL_NAME_LEN + 1);
    // At most 7 bytes are taken and the eighth stays 0; a null field gives an empty string.
    if (field)
        std::memcpy(out, field, strnlen(reinterpret_cast<const char *>(field), REEL_NAME_LEN));
}

bool reel_empty(const uint8_t *field) { return !field || field[0] == 0; }

bool reel_equal(const uint8_t *a, const char *b)
{
    // Compares at most 7 bytes, so a field without a terminator is not read past its end.
    return a && b && std::strncmp(reinterpret_cast<const char *>(a), b, REEL_NAME_LEN) == 0;
}

// Undefined name of `id` in both copies.
void reel_set_undefined(DM_DATA *dm, _ZEK_AUXSETUP_DATA *aux, LOGID id)
{
    // The name is held in the DM and in the set-up, so both are blanked together. aux may be null,
    // which leaves the set-up as it is.
    if (aux)
        zek_auxsetup_set_reel_name(aux, reinterpret_cast<const char *>(reel_undefined_char), static_cast<int32_t>(id));
    dm_set_reel(dm, id, reel_undefined_char);
}

// Everything of one slot that belongs to its reel.
struct ReelSlot {
    // set_unmnt_reel exchanges two slots through copies of this type. A new per-source field that
    // goes with the reel has to be added here and in slot_save, slot_load and slot_clear, or it
    // stays behind when the reel moves.
    uint8_t reel[REEL_NAME_LEN];
    TCDATA tc;
    int32_t tt_spd;
    DMCEVTDATA dmcevt;
    VPROCDATA vproc;
    SWVPDATA swvp;
    TMPXPT tmpxpt;
    uint8_t devfile[24];
    uint8_t ms;
};

void slot_save(DM_DATA *dm, LOGID id, ReelSlot *s)
{
    std::memcpy(s->reel, dm->tcreel[id], REEL_NAME_LEN);
    s->tc = dm->tcdata[id];
    s->tt_spd = dm_get_time_track_spd(dm, id);
    s->dmcevt = dm->dmcevt[id];
    // Without vproc data for the id the copy is blank rather than undefined, and slot_load skips a
    // target that has none.
    if (const VPROCDATA *v = dm_get_vproc(dm, id))
        s->vproc = *v;
    else
        s->vproc = VPROCDATA{};
    s->swvp = dm->swvp[id];
    s->tmpxpt = dm->tmpxpt[id];
    std::memcpy(s->devfile, dm->devfile[id], sizeof s->devfile);
    s->ms = dm_get_ms_data(dm, id);
}

void slot_load(DM_DATA *dm, LOGID id, const ReelSlot *s, bool with_ms)
{
    std::memcpy(dm->tcreel[id], s->reel, REEL_NAME_LEN);
    dm->tcdata[id] = s->tc;
    dm_set_time_track_spd(dm, id, s->tt_spd);
    dm->dmcevt[id] = s->dmcevt;
    if (VPROCDATA *v = dm_get_vproc(dm, id))
        *v = s->vproc;
    dm->swvp[id] = s->swvp;
    dm->tmpxpt[id] = s->tmpxpt;
    std::memcpy(dm->devfile[id], s->devfile, sizeof s->devfile);
    // with_ms is false where a's data goes to the unmounted slot, because the caller works out
    // that value itself.
    if (with_ms)
        dm_set_ms_data(dm, id, s->ms);
}

void slot_clear(DM_DATA *dm, LOGID id)
{
    std::memset(dm->tcreel[id], 0, REEL_NAME_LEN);
    std::memset(&dm->tcdata[id], 0, sizeof(TCDATA));
    // An empty slot carries -1 in its times and its speed, so zeroing alone is not enough. The
    // time-track speed likewise goes to 1000, not to 0.
    dm->tcdata[id].inpoint.pos.tcfield = -1;
    dm->tcdata[id].outpoint.pos.tcfield = -1;
    dm->tcdata[id].duration.dur.tcfield = -1;
    dm->tcdata[id].dmcdata.dmcspeed = -1;
    dm_set_time_track_spd(dm, id, 1000);
    std::memset(&dm->dmcevt[id], 0, sizeof(DMCEVTDATA));
    if (VPROCDATA *v = dm_get_vproc(dm, id))
        std::memset(v, 0, sizeof *v);
    dm_clr_swvp(dm, id);
    dm_clr_tmpxpt(dm, id);
    dm_clr_dev_file(dm, id);
    dm_set_ms_data(dm, id, 0);
}

// The GPI and key events of a DM, kept while slots change hands.
struct EventCopy {
    // Taken before the slots change hands, so later steps can ask which source an event named at
    // the start.
    GPIDATA gpidata[DM_GPI_PORT_MAX];
    KEYEVTDATA keyevt[DM_KEYEVT_RGN_MAX][DM_KEY_MAX];
};

// The GPI and key events that name a source (reference point 1 in `saved`).
template <typename Saved, typename Fn> void for_each_event_source(DM_DATA *dm, const Saved *saved, Fn fn)
{
    // The saved copy decides: fn gets a reference to the live source together with the source as
    // it was saved. An event that was moved from a to b is thus not moved back when b's events go
    // to a. Events with another reference point keep their source.
    for (int p = 0; p < DM_GPI_PORT_MAX; ++p)
        for (int e = 0; e < DM_GPI_EVT_MAX; ++e) {
            const GPIEVT &was = saved->gpidata[p].gpievt[e];
            if (was.refpoint == 1)
                fn(dm->gpidata[p].gpievt[e].source, was.source);
        }
    for (int r = 0; r < DM_KEYEVT_RGN_MAX; ++r)
        for (int k = 0; k < DM_KEY_MAX; ++k)
            for (int e = 0; e < DM_KEYEVT_EVT_MAX; ++e) {
                const KEYEVT &was = saved->keyevt[r][k].evt[e];
                if (was.refpoint == 1)
                    fn(dm->keyevt[r][k].evt[e].source, was.source);
            }
}

// The source entry of a role in a decision check.
const DC_SRC *role_entry(const DC_DATA *dc, int mark, LOGID a)
{
    // The marks are those set in set_unmnt_reel; 0 means that no role moved and gives null.
    switch (mark) {
    case 1:
        return &dc->bkg.rec;
    case 2:
        return &dc->bkg.aroll;
    case 3:
        return &dc->bkg.broll;
    case 4:
        return &dc->bkg.audio;
    case 5:
        return &dc->bkg.croll[a];
    default:
        return nullptr;
    }
}

// Lowers an unmounted id above the removed slot by one.
void lower_above(LOGID &id, LOGID removed)
{
    // With the third unmounted slot removed, an id for the fifth becomes the fourth, while ids for
    // the second and third stay. Mounted ids are not touched.
    if (unmounted_id(static_cast<int32_t>(id)) && id > removed)
        --id;
}

void reel_move_to(int page, int position)
{
    // Page and position are stored first, because the pad is then loaded with the name of the
    // place they select.
    reel_page = page;
    reel_position = position;
    keycode_dmmod_reel_set_txtpad();
    txtpad_init_enter_mode();
    disp_set_popup_info(DISP_POPUP_TYP_REEL);
}

void reel_move_down()
{
    const int last = REEL_LAST_POSITION[reel_page];
    // Wraps within the page: on page 0 position 12 is followed by 0.
    reel_move_to(reel_page, reel_position >= last ? 0 : reel_position + 1);
}

void reel_move_up()
{
    const int last = REEL_LAST_POSITION[reel_page];
    reel_move_to(reel_page, reel_position <= 0 ? last : reel_position - 1);
}

void reel_key_enter()
{
    const LOGID id = reel_get_sel_lgid();
    if (!mounted_id(static_cast<int32_t>(id)))
        return;
    char name[REEL_PAD_LINE];
    keycode_dmmod_reel_make_reel_name(name);
    uint8_t field[REEL_NAME_LEN];
    // The pad line can be longer than the field, so it is cut to 7 bytes, and shorter names are
    // filled up with zeros. An empty line passes an empty name, which leaves the source without a
    // reel.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, name, strnlen(name, REEL_NAME_LEN));
    set_reel_name(id, field);
    reel_move_down();
}

void reel_key_top() { reel_move_to(reel_page, 0); }
void reel_key_end() { reel_move_to(reel_page, REEL_LAST_POSITION[reel_page]); }

void reel_key_undefined()
{
    const LOGID id = reel_get_sel_lgid();
    if (!mounted_id(static_cast<int32_t>(id)))
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    reel_set_undefined(dm, zek_auxsetup_get_cur_auxsetup_data(), id);
    // The device file belongs to the reel, so it goes with the name.
    dm_clr_dev_file(dm, id);
    disp_dm_reel(id);
    zekResumeWriteAuxsetup();
    reel_move_down();
    disp_scrl_area();
}

void reel_key_page0()
{
    // The key of the page already shown does nothing, so the position there is kept.
    if (reel_page == 1)
        reel_move_to(0, 0);
}

void reel_key_page1()
{
    if (reel_page == 0)
        reel_move_to(1, 0);
}

void reel_key_file_list() { flist_dlg_init(reel_get_sel_lgid()); }
void reel_key_ccr1() { keycode_dmmod_reel_ccr(0); }
void reel_key_ccr2() { keycode_dmmod_reel_ccr(1); }

struct ReelKeyRow {
    uint16_t key;
    void (*handler)();
};

// The keys come as text codes while the pad is on. A code without a row is ignored.
constexpr ReelKeyRow reel_key_rows[] = {
    {0x000A, reel_key_enter},    // ENTER(TXT)
    {0x000D, keycode_dmmod_reel_CR}, // RET(TXT)
    {0x00A0, reel_key_top},      // TOP(TXT)
    {0x00AE, reel_key_top},
    {0x00A1, reel_key_end},      // END(TXT)
    {0x00AF, reel_key_end},
    {0x00AA, reel_move_up},      // UP(TXT)
    {0x00AB, reel_move_down},    // DOWN(TXT)
    {0x00B0, reel_key_undefined}, // F1(TXT) UNDEFINED
    {0x00B3, reel_key_page0},    // F4(TXT) REEL1
    {0x00B4, reel_key_page1},    // F5(TXT) REEL2
    {0x00B5, reel_key_file_list}, // F6(TXT) FILE LIST
    {0x00B7, reel_key_ccr1},     // F8(TXT) CCR1
    {0x00B8, reel_key_ccr2},     // F9(TXT) CCR2
};

} // namespace

LOGID reel_get_sel_lgid()
{
    // State out of range and the empty places of page 0 both give LOGID_PGM_MAX, here the sign for
    // no source.
    if (reel_page < 0 || reel_page >= REEL_PAGE_MAX || reel_position < 0 || reel_position >= REEL_POSITION_MAX)
        return LOGID_PGM_MAX;
    return reel_cnv_logid[reel_page][reel_position];
}

void keycode_reel_reset_state()
{
    reel_page = 0;
    reel_position = 0;
    drct_set_reel_dlg = DrctSetReelDlg{0, 0};
}

int keycode_dmmod_reel_get_page() { return reel_page; }
int keycode_dmmod_reel_get_position() { return reel_position; }

void keycode_dmmod_reel_set_txtpad()
{
    // The pad is emptied first, so it stays blank for an empty place and for a name that begins
    // with a space.
    txtpad_data_init(0);
    const LOGID id = reel_get_sel_lgid();
    if (id == LOGID_PGM_MAX)
        return;
    char name[REEL_NAME_LEN + 1];
    std::memset(name, 0, sizeof name);
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), name, static_cast<int32_t>(id));
    if (name[0] != ' ')
        txtpad_set_data(0, name);
}

void reel_dlg_init(LOGID s)
{
    keycode_set_dlg_mode(DLG_MODE_REEL);
    keycode_set_dlg_step(DLG_STEP_REEL_NAME);
    // Finds the place of the source in reel_cnv_logid, and the offsets must follow that table:
    // Aux1, id 13, gives 13 - 13 = 0, and FM1, id 62, gives 62 - 54 = 8. An id outside these
    // ranges falls back to page 0, position 1, which is id 1.
    if (s <= LOGID_P12) {
        reel_page = 0;
        reel_position = static_cast<int>(s);
    } else if (s <= LOGID_AUX8) {
        reel_page = 1;
        reel_position = static_cast<int>(s) - 13;
    } else if (s >= LOGID_FM1 && s <= LOGID_FM8) {
        reel_page = 1;
        reel_position = static_cast<int>(s) - 54;
    } else {
        reel_page = 0;
        reel_position = 1;
    }
    txtpad_set_condition(REEL_TYPED_MAX, 1, reel_prohibit_char, reel_prohibit_ctrl);
    keycode_dmmod_reel_set_txtpad();
    scrpad_data_init(scrpad_get_cur_scrdata());
    disp_set_popup_info(DISP_POPUP_TYP_REEL);
    disp_set_func(keycode_get_cons_mode() == CONS_MODE_DM ? DISP_FUNC_KEY_REEL_NAME
                                                          : DISP_FUNC_KEY_REEL_NAME_WITHOUT_DEVCTRL);
}

void keycode_dmmod_Reel()
{
    const int32_t mon = mon_sel_get_mondata();
    // A negative monitor value is no source and is replaced before the cast to an id.
    reel_dlg_init(mon < 0 ? LOGID_PGM_MAX : static_cast<LOGID>(mon));
}

void keycode_dlgmod_Reel(uint16_t keycode)
{
    if (keycode_get_dlg_step() != DLG_STEP_REEL_NAME)
        return;
    for (const ReelKeyRow &row : reel_key_rows) {
        if (row.key == keycode) {
            row.handler();
            return;
        }
    }
}

// The dialog's text pad goes with it: while the pad is on, the key layer
// refuses every key that is not a text code.
void keycode_dmmod_reel_CR()
{
    txtpad_end();
    keycode_init_dlg();
}

void keycode_dmmod_reel_norm_reel_name(char *name)
{
    if (!name)
        return;
    const size_t len = strnlen(name, REEL_NAME_LEN);
    // Names of four or more characters stay as typed, and an empty name stays empty. Shorter ones
    // become four: 7 gives 0007, AB gives AB__ and 12A gives 12A_. Five bytes are written, so the
    // buffer must hold them even for a one-character name.
    if (len == 0 || len > 3)
        return;
    bool digits = true;
    for (size_t i = 0; i < len; ++i)
        if (name[i] < '0' || name[i] > '9')
            digits = false;
    char out[5] = {0, 0, 0, 0, 0};
    if (digits) {
        std::memset(out, '0', 4);
        std::memcpy(out + (4 - len), name, len);
    } else {
        std::memset(out, '_', 4);
        std::memcpy(out, name, len);
    }
    std::memcpy(name, out, 5);
}

void keycode_dmmod_reel_make_reel_name(char *name)
{
    // name has to hold a full pad line of 89 bytes, not just a reel name.
    if (!name)
        return;
    // The text pad hands out up to 89 bytes; a line that fills them carries
    // no terminator, so the last byte is cut to keep the name a string.
    txtpad_get_data(0, name);
    name[REEL_PAD_LINE - 1] = 0;
    keycode_dmmod_reel_norm_reel_name(name);
}

void set_reel_name(LOGID id, const uint8_t *name)
{
    if (!mounted_id(static_cast<int32_t>(id)))
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    char nm[REEL_NAME_LEN + 1];
    reel_text(nm, name);

    int found = -1;
    // Looks for the present holder of the name among mounted and unmounted sources. The search
    // stops at the first hit, which relies on a name being on one source at most. An empty name
    // skips it, as several sources may be without a reel.
    if (nm[0] != 0) {
        for (int i = 0; i <= static_cast<int>(LOGID_UNMNT21); ++i) {
            const uint8_t *r = dm_get_reel(dm, static_cast<uint32_t>(i));
            if (!reel_empty(r) && reel_equal(r, nm)) {
                found = i;
                break;
            }
        }
    }
    if (found >= 0) {
        const LOGID i = static_cast<LOGID>(found);
        // The old holder loses the name before the exchange. set_unmnt_reel then finds the slot
        // without a name, hands it no role of id, and closes the gap in the unmounted list.
        reel_set_undefined(dm, aux, i);
        disp_dm_reel(i);
        if (unmounted_id(found)) {
            set_unmnt_reel(id, i, dm, aux);
        } else if (i != id) {
            // The reel's device file moves along to the new source. When the name was already on
            // id itself this branch is skipped and the file stays where it is.
            dm_cpy_dev_file(dm_get_dev_file(dm, id), dm_get_dev_file(dm, i));
            dm_clr_dev_file(dm, i);
        }
    } else if (!reel_equal(dm_get_reel(dm, id), nm)) {
        // A name that was found nowhere is a new reel, so the file of the old one no longer fits.
        dm_clr_dev_file(dm, id);
    }
    // Written after the exchange, which gave id the already blanked name of the unmounted slot; an
    // earlier write would be lost.
    zek_auxsetup_set_reel_name(aux, nm, static_cast<int32_t>(id));
    dm_set_reel(dm, id, reinterpret_cast<const uint8_t *>(nm));
    disp_dm_reel(id);
    disp_dm_unmnt_reel(dm);
    zekResumeWriteAuxsetup();
    disp_up_scrl_layout();
}

void set_unmnt_reel(LOGID a, LOGID b, DM_DATA *dm, _ZEK_AUXSETUP_DATA *aux)
{
    // a must be a mounted source and b an unmounted slot; otherwise nothing is changed.
    if (!dm || !mounted_id(static_cast<int32_t>(a)) || !unmounted_id(static_cast<int32_t>(b)))
        return;

    // 1. What the roles are now, and the per-source data of both slots.
    const LOGID rec0 = dm->rec;
    const LOGID from0 = dm->efftype.fromsrc;
    const LOGID to0 = dm->efftype.tosrc;
    const LOGID audio0 = dm->audiosrc;
    const bool a_in_c = dm_idset_chk(dm->csrc, a);
    const bool b_in_c = dm_idset_chk(dm->csrc, b);
    // Both slots are saved before either is written, because step 3 overwrites b and step 5 then
    // needs what b held.
    ReelSlot save_a, save_b;
    slot_save(dm, a, &save_a);
    slot_save(dm, b, &save_b);
    EventCopy events;
    std::memcpy(events.gpidata, dm->gpidata, sizeof events.gpidata);
    std::memcpy(events.keyevt, dm->keyevt, sizeof events.keyevt);

    // 2. Roles of a that the recalled edit played with a's reel go to b.
    // A source without a reel has none to hand over: an undefined name
    // matches no role, not even a role of the recalled edit that had none.
    const DC_DATA *rcl = rcl_ed_get_buf();
    char reel_a[REEL_NAME_LEN + 1];
    reel_text(reel_a, save_a.reel);
    // Holds the last role that moved, and step 3 takes the ms value from that role's entry: when
    // both the recorder and fromsrc move, 1 is replaced by 2.
    int mark = 0;
    bool c_move = false;
    if (!reel_empty(dm_get_reel(dm, b)) && rcl && reel_a[0] != 0) {
        if (rec0 == a && std::strncmp(rcl->bkg.rec.reel, reel_a, REEL_NAME_LEN) == 0) {
            dm->rec = b;
            mark = 1;
        }
        if (from0 == a && std::strncmp(rcl->bkg.aroll.reel, reel_a, REEL_NAME_LEN) == 0) {
            dm->efftype.fromsrc = b;
            mark = 2;
        }
        if (to0 == a && std::strncmp(rcl->bkg.broll.reel, reel_a, REEL_NAME_LEN) == 0) {
            dm->efftype.tosrc = b;
            mark = 3;
        }
        if (audio0 == a && std::strncmp(rcl->bkg.audio.reel, reel_a, REEL_NAME_LEN) == 0) {
            dm->audiosrc = b;
            mark = 4;
        }
        if (a_in_c) {
            // One C-roll entry with the name is enough. The set itself is changed in step 4.
            for (uint32_t c = 0; c <= LOGID_UNMNT21; ++c)
                if (std::strncmp(rcl->bkg.croll[c].reel, reel_a, REEL_NAME_LEN) == 0) {
                    c_move = true;
                    mark = 5;
                    break;
                }
        }
        // When no role moved, b's name is blanked, which makes step 6 drop the slot; a's old reel
        // is then not kept. Otherwise the events that named a follow it to b.
        if (mark == 0)
            dm_set_reel(dm, b, reel_undefined_char);
        else
            for_each_event_source(dm, &events, [&](LOGID &now, LOGID was) {
                if (was == a)
                    now = b;
            });
    } else if (!reel_empty(dm_get_reel(dm, b))) {
        dm_set_reel(dm, b, reel_undefined_char);
    }

    // 3. b keeps a's reel with its data.
    if (!reel_empty(dm_get_reel(dm, b))) {
        // A name is left here only when a role moved in step 2. The false keeps ms out of the
        // copy, since it is taken from the moved role's entry below, or set to 0 without one.
        slot_load(dm, b, &save_a, false);
        const DC_DATA *ms_from = a >= LOGID_AUX1 ? rcl : dc_get_cur_dcdata();
        const DC_SRC *entry = ms_from ? role_entry(ms_from, mark, a) : nullptr;
        dm_set_ms_data(dm, b, entry ? entry->ms : 0);
    }

    // 4. Roles that were b's are now a's.
    if (rec0 == b)
        dm->rec = a;
    if (from0 == b)
        dm->efftype.fromsrc = a;
    if (to0 == b)
        dm->efftype.tosrc = a;
    if (audio0 == b)
        dm->audiosrc = a;
    // When a hands its place to b and b was in the set too, the exchange leaves the set as it is,
    // so neither branch runs. The second branch puts a in the place of b.
    if (c_move && !b_in_c) {
        dm_idset_off(dm->csrc, a);
        dm_idset_on(dm->csrc, b);
    } else if (!c_move && b_in_c) {
        dm_idset_off(dm->csrc, b);
        dm_idset_on(dm->csrc, a);
    }
    for_each_event_source(dm, &events, [&](LOGID &now, LOGID was) {
        if (was == b)
            now = a;
    });

    // 5. a takes b's reel with its data.
    slot_load(dm, a, &save_b, true);
    if (aux) {
        char reel_b[REEL_NAME_LEN + 1];
        reel_text(reel_b, save_b.reel);
        zek_auxsetup_set_reel_name(aux, reel_b, static_cast<int32_t>(a));
    }

    // 6. An emptied slot leaves the unmounted list, the slots above move down.
    if (reel_empty(dm_get_reel(dm, b))) {
        // Goes upward, so a slot is read before it is overwritten. With the 19th slot emptied, the
        // 20th goes to the 19th, the 21st to the 20th, and the 21st is cleared.
        for (LOGID s = b; s < LOGID_UNMNT21; ++s) {
            ReelSlot next;
            slot_save(dm, s + 1, &next);
            slot_load(dm, s, &next, true);
        }
        slot_clear(dm, LOGID_UNMNT21);
        // Every role follows its slot, the recorder included.
        lower_above(dm->rec, b);
        lower_above(dm->efftype.fromsrc, b);
        lower_above(dm->efftype.tosrc, b);
        lower_above(dm->audiosrc, b);
        // The ascending order matters: c moves to c - 1, a place already vacated. Going down, two
        // neighbours in the set would be merged into one, because the member just lowered would be
        // met and lowered again.
        for (LOGID c = b + 1; c <= LOGID_UNMNT21; ++c) {
            if (dm_idset_chk(dm->csrc, c)) {
                dm_idset_off(dm->csrc, c);
                dm_idset_on(dm->csrc, c - 1);
            }
        }
        // The DM serves as its own saved copy here, as the sources the events name now are the
        // ones to lower.
        for_each_event_source(dm, dm, [&](LOGID &now, LOGID) { lower_above(now, b); });
    }

    // 7. Redraw.
    disp_dm_rec_src(dm->rec);
    disp_dm_from_src(dm->efftype.fromsrc);
    disp_dm_to_src(dm->efftype.tosrc);
    disp_dm_audio_src();
    disp_dm_all_c_roll_src();
    disp_dm_tc_data(dm);
}

// ------------------------------------------------------- direct set reel

void drct_set_reel_set_dlg(int dlg_mode, int dlg_step)
{
    drct_set_reel_dlg.dlg_mode = dlg_mode;
    drct_set_reel_dlg.dlg_step = dlg_step;
}

void drct_set_reel_get_dlg(int *dlg_mode, int *dlg_step)
{
    if (dlg_mode)
        *dlg_mode = drct_set_reel_dlg.dlg_mode;
    if (dlg_step)
        *dlg_step = drct_set_reel_dlg.dlg_step;
}

void drct_set_reel_ax()
{
    const DrctSetReelDlg stored = drct_set_reel_dlg;
    switch (stored.dlg_mode) {
    case DLG_MODE_MS_PVW:
    case DLG_MODE_P_PVW:
    case DLG_MODE_R_PVW:
        keycode_set_dlg_step(stored.dlg_step);
        // The difference plus 1 numbers the kind of preview, so DLG_MODE_MS_PVW itself gives 1.
        keycode_dmmod_pvw(0, stored.dlg_mode - DLG_MODE_MS_PVW + 1);
        break;
    case DLG_MODE_SW_PVW:
        keycode_set_dlg_step(17);
        keycode_dmmod_swpvw();
        break;
    case DLG_MODE_REC:
        keycode_dmmod_pre_sel_rec();
        break;
    case DLG_MODE_MAN_REC:
        keycode_dmmod_man_rec();
        break;
    case DLG_MODE_CLIP_REC:
        if (fm_clip_rec_start() == 1)
            fm_clip_disp_fm_rec();
        break;
    case DLG_MODE_DDR_REC:
        if (vdcp_ddr_rec_start() == 1)
            vdcp_ddr_disp_ddr_rec();
        break;
    default:
        break;
    }
    // The resumed action may have stored its dialog again on its way.
    drct_set_reel_dlg = DrctSetReelDlg{0, 0};
}

void drct_set_reel(int32_t s)
{
    // The id comes straight from a key; one that is no mounted source changes nothing.
    if (!mounted_id(s))
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    char name21[REEL_NAME_LEN + 1];
    // The dialog works on the first unmounted slot. When that slot is emptied the next reel moves
    // down into it, so one key after another works through the list.
    reel_text(name21, dm_get_reel(dm, LOGID_UNMNT1));
    if (name21[0] != 0) {
        // Takes the name off the mounted sources that already hold it, since the reel is about to
        // go on s. Unlike the search in set_reel_name this does not stop at the first hit.
        for (LOGID i = 0; i <= LOGID_AUX8; ++i) {
            const uint8_t *r = dm_get_reel(dm, i);
            if (!reel_empty(r) && reel_equal(r, name21)) {
                reel_set_undefined(dm, aux, i);
                disp_dm_reel(i);
            }
        }
    }
    set_unmnt_reel(static_cast<LOGID>(s), LOGID_UNMNT1, dm, aux);
    zekResumeWriteAuxsetup();
    disp_up_scrl_layout();
    disp_dm_unmnt_reel(dm);
    // Decides again what is still needed: it sets the direct-set-reel mode when the edit uses
    // another unmounted reel and closes the dialog otherwise. The mode is therefore read next to
    // see whether the interrupted action can go on.
    dm_recall_unmnt(dm);
    if (keycode_get_dlg_mode() != DLG_MODE_DRCT_SET_REEL)
        drct_set_reel_ax();
}

void keycode_dlgmod_drct_set_reel(uint16_t key, int)
{
    // There is nothing to confirm, so ENTER just clears the error and the dialog stays open.
    // F1-F10 go to the effect functions, and other keys are taken as a choice of source.
    if (key == DMK_ENTER || key == DMK_ENTER2) {
        disp_set_dlg_err(0, 0);
        return;
    }
    if (key >= DMK_F1 && key <= DMK_F10) {
        keycode_eff_func_by_type(key);
        return;
    }
    drct_set_reel(keycode_convert_lgid(key));
}
