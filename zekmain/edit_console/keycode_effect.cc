// Effect type dialogs of the DM console: the CUT, MIX, WIPE, MAN and KEY keys,
// their step machines and function-key rows, the source setters that the
// source keys and the source groups use, the C-roll and audio-source dialogs
// and the entry of transition rates, key delays and wipe patterns.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_effect_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"

// Turns operator keys into changes of the current edit record, with the dialog mode and step held
// by the console deciding what a key means. An entry key sets the effect type, rearranges the
// sources for it and opens the first step. Later keys reach the dialog's keycode_dlgmod function,
// which passes function keys to the row of the effect type and other keys to the handler of the
// step. Source changes are bracketed by eff_before and eff_after, which share one saved copy of
// the record. Typed numbers come from the scratch pad, and MAN collects its PLUS sources in
// ManPlusSrc until ENTER stores them together.
uint8_t Key_Func_Page = 0;
uint32_t ManPlusSrc[5] = {LOGID_PGM_MAX, LOGID_PGM_MAX, 0, 0, 0};

// Resets of the other files of this share (declared here only: the reset
// below pulls them in with it).
void keycode_srcsel_reset();
void keycode_tc_cal_reset();
void keycode_pvw_reset();

namespace {

// Stands for "no source". It is one past the highest id the source lookups accept, and 0 cannot
// serve because 0 is a valid id.
constexpr LOGID NONE = LOGID_PGM_MAX;

// The effect data as it was before a source change, for the colours of the
// timecode sources that change with it.
DM_DATA Eff_Prev_Dm;

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }
// Needs the codes DMK_F1 to DMK_F10 to be consecutive; the key type and key number steps also
// subtract DMK_F1 to get an index.
bool is_fkey(uint16_t key) { return key >= DMK_F1 && key <= DMK_F10; }

DM_DATA *cur() { return dm_get_cur_dmdata(); }

void select_src(LOGID id)
{
    // With NONE nothing is called, so stepping to a source that is not set yet leaves the present
    // selection alone.
    if (id < LOGID_PGM_MAX)
        select_lgid(static_cast<int32_t>(id), 0);
}

// Must run before the first setter of a change, or eff_after would compare the new data with
// itself. There is one copy only, so a before/after pair must not be nested inside another.
void eff_before(DM_DATA *dm) { dm_cpy_effdata(dm, &Eff_Prev_Dm); }

// The changed sources, the recorder line and the timecode-source colours
// against the copy taken before the change.
void eff_after(DM_DATA *dm)
{
    disp_dm_from_src(dm_get_fromsrc(dm));
    disp_dm_to_src(dm_get_tosrc(dm));
    disp_dm_rec_src(dm_get_rec(dm));
    disp_dm_tc_src_col(&Eff_Prev_Dm, dm);
}

// Puts the dialog at a given mode and step from wherever it is now. The mode is written only when
// it differs, so a function key pressed inside its own dialog moves just the step and the row.
void open_dlg(int mode, int step, UINT row)
{
    if (keycode_get_dlg_mode() != mode)
        keycode_set_dlg_mode(mode);
    keycode_set_dlg_step(step);
    disp_set_func(row);
}

// Moves within the open dialog and leaves the mode as it is. The default row also replaces the
// special rows, such as the key type pages, when their step is left.
void set_step(int step, UINT row = DISP_FUNC_KEY_EFF_TYPE)
{
    keycode_set_dlg_step(step);
    disp_set_func(row);
}

// Direct source key of a step machine: logical id and class.
bool direct_src(uint16_t key, LOGID *id, int *cls)
{
    // Starting from LOGID_PGM_MAX makes a lookup that leaves lg alone fail the range check. id and
    // cls are written only when true is returned, so callers may read their uninitialised locals
    // only in that branch.
    int32_t lg = LOGID_PGM_MAX;
    int kind = 0;
    if (!cnvrt_all_src_lgid(key, &lg, &kind) || lg < 0 || lg >= static_cast<int32_t>(LOGID_PGM_MAX))
        return false;
    *id = static_cast<LOGID>(lg);
    *cls = kind;
    return true;
}

// The PLUS counterpart of direct_src, with the same range check and the same rule that the outputs
// are valid only on true.
bool plus_src(uint16_t key, LOGID *id, int *cls)
{
    int32_t lg = LOGID_PGM_MAX;
    int kind = 0;
    if (!cnvrt_all_plus_src_lgid(key, &lg, &kind) || lg < 0 || lg >= static_cast<int32_t>(LOGID_PGM_MAX))
        return false;
    *id = static_cast<LOGID>(lg);
    *cls = kind;
    return true;
}

// F9 and F10 are the same on every effect row.
bool common_func(uint16_t key)
{
    if (key == DMK_F9) {
        keycode_eff_open_c_roll();
        return true;
    }
    if (key == DMK_F10) {
        keycode_eff_open_audio_src();
        return true;
    }
    return false;
}

uint8_t key_type() { return dm_get_keytype(cur()); }

// After the foreground source of the KEY dialog is known.
void key_fg_branch()
{
    // A cut has no duration, so CUT_IN skips the rate and asks for the delay, while CUT_OUT needs
    // neither and ends the dialog. Every other type asks for a rate first.
    switch (key_type()) {
    case DM_KEY_CUT_IN:
        set_step(DLG_STEP_KEY_ENTER_KEY_DELAY);
        break;
    case DM_KEY_CUT_OUT:
        keycode_init_dlg();
        break;
    default:
        set_step(DLG_STEP_KEY_ENTER_TRANS_RATE);
        break;
    }
}

} // namespace

// F1-F10 of an open effect dialog act on the row of the current effect type.
void keycode_eff_func_by_type(uint16_t key)
{
    // The effect type of the record picks the row, not the dialog mode. MIX, SMIX and NAM share
    // one row because they run through the same MIX dialog.
    switch (dm_get_efftype(cur())) {
    case DM_EFF_CUT:
        keycode_set_cut_func(key);
        break;
    case DM_EFF_MIX:
    case DM_EFF_SMIX:
    case DM_EFF_NAM:
        keycode_set_mix_func(key);
        break;
    case DM_EFF_WIPE:
        keycode_set_wipe_func(key);
        break;
    case DM_EFF_MAN:
        keycode_set_man_func(key);
        break;
    case DM_EFF_KEY:
        keycode_set_key_func(key);
        break;
    default:
        break;
    }
}

// ---- entry keys -------------------------------------------------------------

void keycode_dmmod_CUT()
{
    DM_DATA *dm = cur();
    eff_before(dm);
    // The old type has to be read before it is overwritten, since it decides what the TO source
    // meant.
    uint8_t prev = dm_get_efftype(dm);
    dm_set_efftype(dm, DM_EFF_CUT);
    // Under KEY the TO source is the key foreground, so it is dropped and the background stays as
    // the cut source. Otherwise the cut takes the source the last effect ended on: FROM 3, TO 5
    // becomes FROM 5, TO none. With no TO source, FROM stays.
    if (prev == DM_EFF_KEY) {
        dm_set_tosrc(dm, NONE);
    } else if (dm_get_tosrc(dm) != NONE) {
        dm_set_fromsrc(dm, dm_get_tosrc(dm));
        dm_set_tosrc(dm, NONE);
    }
    open_dlg(DLG_MODE_CUT, DLG_STEP_INIT, DISP_FUNC_KEY_EFF_TYPE);
    select_src(dm_get_fromsrc(dm));
    disp_dm_eff_type();
    eff_after(dm);
}

void keycode_dmmod_MIX(int auto_eff)
{
    DM_DATA *dm = cur();
    // The copy is taken ahead of auto_eff_data_set so that it still holds the old sources for the
    // colour comparison in eff_after.
    eff_before(dm);
    auto_eff_data_set(auto_eff, dm, DM_EFF_MIX);
    open_dlg(DLG_MODE_MIX, DLG_STEP_MIX_FROM_SRC, DISP_FUNC_KEY_EFF_TYPE);
    select_src(dm_get_fromsrc(dm));
    disp_dm_eff_type();
    eff_after(dm);
}

void keycode_dmmod_WIPE(int auto_eff)
{
    DM_DATA *dm = cur();
    eff_before(dm);
    auto_eff_data_set(auto_eff, dm, DM_EFF_WIPE);
    open_dlg(DLG_MODE_WIPE, DLG_STEP_WIPE_FROM_SRC, DISP_FUNC_KEY_EFF_TYPE);
    select_src(dm_get_fromsrc(dm));
    disp_dm_eff_type();
    eff_after(dm);
}

void keycode_dmmod_MAN()
{
    DM_DATA *dm = cur();
    eff_before(dm);
    uint8_t prev = dm_get_efftype(dm);
    dm_set_efftype(dm, DM_EFF_MAN);
    // Only a KEY foreground is dropped here; after any other type both sources are kept as BKGD-A
    // and BKGD-B.
    if (prev == DM_EFF_KEY)
        dm_set_tosrc(dm, NONE);
    open_dlg(DLG_MODE_MAN, DLG_STEP_MAN_BKGD_A, DISP_FUNC_KEY_EFF_TYPE);
    // An empty list matters at this step: ENTER reads a filled first entry as a PLUS collection
    // and would store it in place of the present sources.
    keycode_init_man_src(NONE);
    select_src(dm_get_fromsrc(dm));
    disp_dm_eff_type();
    eff_after(dm);
}

void keycode_dmmod_KEY()
{
    DM_DATA *dm = cur();
    eff_before(dm);
    uint8_t prev = dm_get_efftype(dm);
    dm_set_efftype(dm, DM_EFF_KEY);
    // After CUT, FROM already is the background and only the foreground is loaded. After another
    // type except KEY, the source it ended on becomes the background: FROM 3, TO 5 with foreground
    // 7 gives FROM 5, TO 7. When KEY is pressed again under KEY, the sources do not move.
    if (prev == DM_EFF_CUT) {
        dm_set_tosrc(dm, dm_get_fgsrc(dm));
    } else if (prev != DM_EFF_KEY) {
        // TO must be copied to FROM before the next line overwrites it with the foreground.
        dm_set_fromsrc(dm, dm_get_tosrc(dm));
        dm_set_tosrc(dm, dm_get_fgsrc(dm));
    }
    // The page has to agree with the row opened below, because the key type step looks up F1 to F8
    // by this page.
    Key_Func_Page = 0;
    open_dlg(DLG_MODE_KEY, DLG_STEP_KEY_SEL_TRANS_TYPE, DISP_FUNC_KEY_KEY_SEL_KEYTYPE_1);
    disp_dm_eff_type();
    eff_after(dm);
}

// ---- function-key rows --------------------------------------------------------

void keycode_eff_open_c_roll() { open_dlg(DLG_MODE_BKGD_C_SRC, DLG_STEP_INIT, DISP_FUNC_KEY_C_ROLL); }

void keycode_eff_open_audio_src()
{
    open_dlg(DLG_MODE_AUDIO_SRC, DLG_STEP_INIT, DISP_FUNC_KEY_AUDIO_SRC);
    select_src(dm_get_audiosrc(cur()));
}

void keycode_set_cut_func(uint16_t key)
{
    if (key == DMK_F1)
        keycode_dmmod_CUT();
    else
        common_func(key);
}

void mix_efftype_set_func(uint8_t new_type, uint8_t old_type)
{
    // Pressing the key of the type already set does nothing, so the step in progress is not lost.
    // A real change keeps the sources and goes back to the FROM step.
    if (new_type == old_type)
        return;
    DM_DATA *dm = cur();
    dm_set_efftype(dm, new_type);
    open_dlg(DLG_MODE_MIX, DLG_STEP_MIX_FROM_SRC, DISP_FUNC_KEY_EFF_TYPE);
    disp_dm_eff_type();
    select_src(dm_get_fromsrc(dm));
}

void keycode_set_mix_func(uint16_t key)
{
    DM_DATA *dm = cur();
    switch (key) {
    case DMK_F1:
        open_dlg(DLG_MODE_MIX, DLG_STEP_MIX_FROM_SRC, DISP_FUNC_KEY_EFF_TYPE);
        select_src(dm_get_fromsrc(dm));
        break;
    case DMK_F2:
        open_dlg(DLG_MODE_MIX, DLG_STEP_MIX_TO_SRC, DISP_FUNC_KEY_EFF_TYPE);
        select_src(dm_get_tosrc(dm));
        break;
    case DMK_F3:
        open_dlg(DLG_MODE_MIX, DLG_STEP_MIX_TRANS_TIME, DISP_FUNC_KEY_EFF_TYPE);
        break;
    case DMK_F4:
        mix_efftype_set_func(DM_EFF_MIX, dm_get_efftype(dm));
        break;
    case DMK_F5:
        mix_efftype_set_func(DM_EFF_NAM, dm_get_efftype(dm));
        break;
    case DMK_F6:
        mix_efftype_set_func(DM_EFF_SMIX, dm_get_efftype(dm));
        break;
    default:
        common_func(key);
        break;
    }
}

void keycode_set_wipe_func(uint16_t key)
{
    DM_DATA *dm = cur();
    switch (key) {
    case DMK_F1:
        open_dlg(DLG_MODE_WIPE, DLG_STEP_WIPE_FROM_SRC, DISP_FUNC_KEY_EFF_TYPE);
        select_src(dm_get_fromsrc(dm));
        break;
    case DMK_F2:
        open_dlg(DLG_MODE_WIPE, DLG_STEP_WIPE_TO_SRC, DISP_FUNC_KEY_EFF_TYPE);
        select_src(dm_get_tosrc(dm));
        break;
    case DMK_F3:
        open_dlg(DLG_MODE_WIPE, DLG_STEP_WIPE_TRANS_TIME, DISP_FUNC_KEY_EFF_TYPE);
        break;
    case DMK_F4:
        open_dlg(DLG_MODE_WIPE, DLG_STEP_WIPE_PTN, DISP_FUNC_KEY_EFF_TYPE);
        break;
    case DMK_F5:
        // The direction is a single choice, so it is stored at once and the dialog stays at its
        // present step.
        dm_set_wipedir(dm, 0);
        disp_dm_wipe_dir();
        break;
    case DMK_F6:
        dm_set_wipedir(dm, 1);
        disp_dm_wipe_dir();
        break;
    default:
        common_func(key);
        break;
    }
}

void keycode_set_man_func(uint16_t key)
{
    DM_DATA *dm = cur();
    switch (key) {
    case DMK_F1:
        open_dlg(DLG_MODE_MAN, DLG_STEP_MAN_BKGD_A, DISP_FUNC_KEY_EFF_TYPE);
        select_src(dm_get_fromsrc(dm));
        // The candidate list follows the step. Going back to BKGD-A discards what the PLUS keys
        // have collected so far.
        keycode_init_man_src(NONE);
        break;
    case DMK_F2:
        open_dlg(DLG_MODE_MAN, DLG_STEP_MAN_BKGD_B, DISP_FUNC_KEY_EFF_TYPE);
        select_src(dm_get_tosrc(dm));
        // The present FROM source is entered as first candidate, so that the next PLUS key fills
        // the BKGD-B place and not the BKGD-A one.
        keycode_init_man_src(dm_get_fromsrc(dm));
        break;
    default:
        common_func(key);
        break;
    }
}

void keycode_set_key_func(uint16_t key)
{
    DM_DATA *dm = cur();
    uint8_t kt = dm_get_keytype(dm);
    // Pattern and direction keys act for the two wipe types only; for other key types F4 to F6 are
    // ignored.
    bool wipe = kt == DM_KEY_WIPE_IN || kt == DM_KEY_WIPE_OUT;
    switch (key) {
    case DMK_F1:
        open_dlg(DLG_MODE_KEY, DLG_STEP_KEY_SEL_BKGD_SRC, DISP_FUNC_KEY_EFF_TYPE);
        select_src(dm_get_fromsrc(dm));
        break;
    case DMK_F2:
        open_dlg(DLG_MODE_KEY, DLG_STEP_KEY_SEL_FRGD_SRC, DISP_FUNC_KEY_EFF_TYPE);
        select_src(dm_get_tosrc(dm));
        break;
    case DMK_F3:
        // Allows a rate for types inside the two ranges. Both tests rest on the numeric order of
        // the DM_KEY values, so renumbering them changes which types may enter a rate.
        if ((kt >= DM_KEY_MIX_IN && kt <= DM_KEY_FADE_IN) || (kt >= DM_KEY_MIX_OUT && kt <= DM_KEY_FADE_OUT))
            open_dlg(DLG_MODE_KEY, DLG_STEP_KEY_ENTER_TRANS_RATE, DISP_FUNC_KEY_EFF_TYPE);
        break;
    case DMK_F4:
        if (wipe)
            open_dlg(DLG_MODE_KEY, DLG_STEP_KEY_ENTER_PATTERN, DISP_FUNC_KEY_EFF_TYPE);
        break;
    case DMK_F5:
    case DMK_F6:
        if (wipe) {
            dm_set_wipedir(dm, key == DMK_F5 ? 0 : 1);
            disp_dm_wipe_dir();
        }
        break;
    case DMK_F7:
        // This too depends on the DM_KEY order: types numbered above WIPE_IN get no delay entry.
        // The step machine asks for a delay after CUT_IN, MIX_IN, NAM_IN, SMIX_IN and WIPE_IN, but
        // not after FADE_IN.
        if (kt <= DM_KEY_WIPE_IN)
            open_dlg(DLG_MODE_KEY, DLG_STEP_KEY_ENTER_KEY_DELAY, DISP_FUNC_KEY_EFF_TYPE);
        break;
    case DMK_F8:
        open_dlg(DLG_MODE_KEY, DLG_STEP_KEY_SEL_KEYNO, DISP_FUNC_KEY_KEYNO_SELECT);
        break;
    default:
        common_func(key);
        break;
    }
}

// ---- source setters -------------------------------------------------------------

void keycode_set_cut_src(LOGID id, int cls)
{
    DM_DATA *dm = cur();
    eff_before(dm);
    dm_set_fromsrc(dm, id);
    eff_after(dm);
    // A cut has just one source, so storing it completes the dialog.
    keycode_init_dlg();
    src_set_inpoint(id, cls);
}

// Takes a source as the new cut source while no dialog is open. Returns 1 when it was stored and 0
// when a condition fails, in which case the record is untouched. No in-point is set here.
int keycode_set_new_cut_src(LOGID id)
{
    DM_DATA *dm = cur();
    int cons = keycode_get_cons_mode();
    if (cons != CONS_MODE_DM && cons != CONS_MODE_BKGDREC)
        return 0;
    if (keycode_get_dlg_mode() != DLG_MODE_INIT || id >= LOGID_PGM_MAX)
        return 0;
    // A recalled edit is not altered by merely pressing a source key; it takes the CUT dialog to
    // change its source.
    if (dm_get_efftype(dm) != DM_EFF_CUT || (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0)
        return 0;
    if (zek_setup_get_select_cut_src(zek_setup_get_cur_setup_data()) == 1)
        return 0;
    // The machine chosen as recorder is not accepted as the source of its own edit.
    if (id == dm_get_rec(dm))
        return 0;
    eff_before(dm);
    dm_set_fromsrc(dm, id);
    eff_after(dm);
    return 1;
}

// A FROM (background) source set from a source key: the dialog goes on to
// the TO source step next.
static void set_from_src(LOGID id, int cls, int next)
{
    DM_DATA *dm = cur();
    eff_before(dm);
    dm_set_fromsrc(dm, id);
    eff_after(dm);
    set_step(next);
    // The next step edits the TO source, so that one is selected now, although the in-point below
    // belongs to the FROM source just entered.
    select_src(dm_get_tosrc(dm));
    src_set_inpoint(id, cls);
}

// A TO source set from a source key: the dialog goes on to step next.
static void set_to_src(LOGID id, int cls, int next)
{
    DM_DATA *dm = cur();
    eff_before(dm);
    dm_set_tosrc(dm, id);
    eff_after(dm);
    set_step(next);
    src_set_inpoint(id, cls);
}

void keycode_set_mix_from_src(LOGID id, int cls) { set_from_src(id, cls, DLG_STEP_MIX_TO_SRC); }

void keycode_set_mix_to_src(LOGID id, int cls) { set_to_src(id, cls, DLG_STEP_MIX_TRANS_TIME); }

void keycode_set_wipe_from_src(LOGID id, int cls) { set_from_src(id, cls, DLG_STEP_WIPE_TO_SRC); }

void keycode_set_wipe_to_src(LOGID id, int cls) { set_to_src(id, cls, DLG_STEP_WIPE_TRANS_TIME); }

void keycode_set_man_bkgda_src(LOGID id, int cls)
{
    DM_DATA *dm = cur();
    eff_before(dm);
    dm_set_fromsrc(dm, id);
    eff_after(dm);
    set_step(DLG_STEP_MAN_BKGD_B);
    select_src(dm_get_tosrc(dm));
    // Makes the new BKGD-A the first candidate, so PLUS keys in the BKGD-B step add to it and a
    // repeat of it is ignored.
    keycode_init_man_src(id);
    src_set_inpoint(id, cls);
}

void keycode_set_man_bkgdb_src(LOGID id, int cls)
{
    DM_DATA *dm = cur();
    eff_before(dm);
    dm_set_tosrc(dm, id);
    eff_after(dm);
    // MAN has no rate step here; after BKGD-B the operator goes on to choose further sources in
    // the C-roll dialog.
    keycode_eff_open_c_roll();
    src_set_inpoint(id, cls);
}

void keycode_set_key_bg_src(LOGID id, int cls) { set_from_src(id, cls, DLG_STEP_KEY_SEL_FRGD_SRC); }

void keycode_set_key_fg_src(LOGID id, int cls)
{
    DM_DATA *dm = cur();
    eff_before(dm);
    // The foreground is stored twice. TO serves the present edit and is dropped or reused when the
    // type changes, while the foreground field is what keycode_dmmod_KEY loads back into TO on a
    // later return to KEY.
    dm_set_tosrc(dm, id);
    dm_set_fgsrc(dm, id);
    eff_after(dm);
    key_fg_branch();
    src_set_inpoint(id, cls);
}

// ---- MAN candidates ----------------------------------------------------------------

void keycode_init_man_src(LOGID id)
{
    // Any id out of range becomes NONE, so the other functions can test for emptiness by equality.
    // The two places use NONE as empty, the bit words 0.
    ManPlusSrc[0] = id < LOGID_PGM_MAX ? id : NONE;
    ManPlusSrc[1] = NONE;
    ManPlusSrc[2] = ManPlusSrc[3] = ManPlusSrc[4] = 0;
}

void keycode_preset_man_src(LOGID id)
{
    // The bound also keeps the word index below inside the array.
    if (id >= LOGID_MAX)
        return;
    // Places fill in order of arrival: BKGD-A, then BKGD-B, then the set. From an empty list, ids
    // 4, 9 and 40 give [0] = 4, [1] = 9 and, as 2 + 40 / 32 = 3 and 40 % 32 = 8, bit 8 of [3].
    if (ManPlusSrc[0] == NONE) {
        ManPlusSrc[0] = id;
    } else if (id == ManPlusSrc[0] || id == ManPlusSrc[1]) {
        return;
    } else if (ManPlusSrc[1] == NONE) {
        ManPlusSrc[1] = id;
    } else {
        // The bit is set, not toggled, so pressing the same PLUS key again does not remove the
        // source.
        ManPlusSrc[2 + id / 32] |= 1u << (id % 32);
    }
}

void keycode_set_man_src()
{
    // Without a BKGD-A candidate there is nothing to store; the record and the dialog stay as they
    // are.
    if (ManPlusSrc[0] == NONE)
        return;
    DM_DATA *dm = cur();
    eff_before(dm);
    LOGID from = ManPlusSrc[0];
    // A single collected source is paired with black, so one PLUS key and ENTER in the BKGD-A step
    // give that source against black.
    LOGID to = ManPlusSrc[1] != NONE ? ManPlusSrc[1] : static_cast<LOGID>(LOGID_BLACK);
    dm_set_fromsrc(dm, from);
    dm_set_tosrc(dm, to);
    // dm_tgl_csrc toggles, so the old C-roll set must be cleared first. Otherwise a source that is
    // in both the old set and the new one would be switched off.
    dm_clr_csrc(dm, DM_CSRC);
    for (LOGID id = 0; id < LOGID_MAX; ++id)
        if (ManPlusSrc[2 + id / 32] & (1u << (id % 32)))
            dm_tgl_csrc(dm, id, DM_CSRC);
    // The list holds ids only, so the class each key had is looked up again. In-points are set
    // after all sources are in the record.
    src_set_inpoint(from, keycode_get_dlg_src_lgid(static_cast<int32_t>(from)));
    src_set_inpoint(to, keycode_get_dlg_src_lgid(static_cast<int32_t>(to)));
    for (LOGID id = 0; id < LOGID_MAX; ++id)
        if (ManPlusSrc[2 + id / 32] & (1u << (id % 32)))
            src_set_inpoint(id, keycode_get_dlg_src_lgid(static_cast<int32_t>(id)));
    eff_after(dm);
    disp_dm_all_c_roll_src();
    keycode_init_dlg();
}

// ---- C-roll and audio source ----------------------------------------------------------

int bkgd_c_roll_set_id_toggle(LOGID id)
{
    // Ids from LOGID_MAX up pass direct_src but have no place in the C-roll set, so they are
    // refused. The result is 1 both when the source is added and when a second press removes it.
    if (id >= LOGID_MAX)
        return 0;
    dm_tgl_csrc(cur(), id, DM_CSRC);
    disp_dm_all_c_roll_src();
    return 1;
}

void bkgd_c_roll_all_clear()
{
    dm_clr_csrc(cur(), DM_CSRC);
    disp_dm_all_c_roll_src();
}

int audio_src_set_id(LOGID id)
{
    // NONE is let through because it is how F1 of the audio dialog clears the source. Other ids
    // from LOGID_MAX up are refused and leave the dialog open.
    if (id >= LOGID_MAX && id != NONE)
        return 0;
    DM_DATA *dm = cur();
    dm_set_audiosrc(dm, id);
    keycode_init_dlg();
    disp_dm_audio_src();
    disp_dm_rec_src(dm_get_rec(dm));
    return 1;
}

void keycode_dlgmod_Bkgd_c_roll_src(uint16_t key, int cont)
{
    (void)cont;
    LOGID id;
    int cls;
    // F1 empties the set and stays in the dialog, F8 empties it and closes, and ENTER closes with
    // the set kept. Source keys leave the dialog open so that several can be chosen.
    if (key == DMK_F1) {
        bkgd_c_roll_all_clear();
    } else if (key == DMK_F8) {
        bkgd_c_roll_all_clear();
        keycode_init_dlg();
    } else if (is_enter(key)) {
        keycode_init_dlg();
    } else if (direct_src(key, &id, &cls) || plus_src(key, &id, &cls)) {
        if (bkgd_c_roll_set_id_toggle(id) && cls != 0)
            src_set_inpoint(id, cls);
    }
}

void keycode_dlgmod_Audio_src(uint16_t key, int cont)
{
    (void)cont;
    LOGID id;
    int cls;
    // ENTER leaves the audio source as it is. F1 or an accepted source key stores a value and
    // closes the dialog through audio_src_set_id.
    if (is_enter(key)) {
        keycode_init_dlg();
    } else if (key == DMK_F1) {
        audio_src_set_id(NONE);
    } else if (direct_src(key, &id, &cls)) {
        if (audio_src_set_id(id))
            src_set_inpoint(id, cls);
    }
}

// ---- rate, delay and pattern entry -----------------------------------------------------

int keycode_dlgmod_eff_set_trans()
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    // An empty pad counts as success: the stored value stays and the caller goes on, so plain
    // ENTER accepts the present rate or delay.
    if (scrpad_get_cnt(pad) == 0)
        return 0;
    DM_DATA *dm = cur();
    int mode = keycode_get_dlg_mode(), step = keycode_get_dlg_step();
    // Mode and step choose the field to write, so callers must run this before they move to the
    // next step. Anything but the two KEY steps works on the transition rate.
    bool key_rate = mode == DLG_MODE_KEY && step == DLG_STEP_KEY_ENTER_TRANS_RATE;
    bool key_dly = mode == DLG_MODE_KEY && step == DLG_STEP_KEY_ENTER_KEY_DELAY;
    // The present value is the base handed to the calculation along with the typed entry; a
    // negative one counts as 0.
    TCDUR base = key_rate ? *dm_get_keytrans(dm) : key_dly ? *dm_get_keydly(dm) : *dm_get_trans(dm);
    if (base.tcfield < 0)
        base.tcfield = 0;
    TCDUR result{};
    if (scrpad_calc_1m(&result, &base, pad) == -1) {
        // On a failed calculation the record and the pad are left as they are, and -1 keeps the
        // caller in its step for another try.
        scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    // Durations are not stored below zero: a result of -5 fields becomes 0.
    if (result.tcfield < 0)
        result.tcfield = 0;
    if (key_rate) {
        dm_set_keytrans(dm, &result);
    } else if (key_dly) {
        // A typed delay takes the place of a marked one, so the mark goes before the value is
        // stored.
        dm_clr_markkeydly(dm);
        dm_set_keydly(dm, &result);
    } else {
        dm_set_trans(dm, &result);
    }
    // The pad is shared by the steps. Digits left in it would be read by the next ENTER, for
    // example a wipe rate as the pattern number.
    scrpad_data_init(pad);
    if (key_dly)
        disp_dm_keydly(dm_get_keydly(dm), dm_get_efftype(dm), dm_get_keytype(dm));
    else
        disp_dm_trans();
    return 0;
}

int keycode_eff_set_pattern()
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    // A pattern number is at most four digits: its packed form is 16 bits.
    if (scrpad_get_cnt(pad) == 0 || scrpad_get_cnt(pad) > 4)
        return 0;
    int32_t v = scrpad_get_hmsf(pad);
    // The digits are packed four bits each, so the highest entry 9999 is 0x9999 and fits. A
    // refused value keeps the old pattern and is left in the pad.
    if (v < 0 || v > 0xFFFF)
        return 0;
    dm_set_wipeptn(cur(), static_cast<uint16_t>(v));
    disp_dm_wipe_ptn();
    scrpad_data_init(pad);
    return 1;
}

// ---- step machines ----------------------------------------------------------------------

void keycode_dlgmod_CUT(uint16_t key)
{
    LOGID id;
    int cls;
    if (is_fkey(key))
        keycode_eff_func_by_type(key);
    else if (is_enter(key))
        keycode_init_dlg();
    else if (direct_src(key, &id, &cls))
        keycode_set_cut_src(id, cls);
}

// The FROM source step of a two-source effect: ENTER goes on to the TO
// source step next, a source key sets the FROM source through set.
static void from_src_step(uint16_t key, int next, void (*set)(LOGID, int))
{
    LOGID id;
    int cls;
    // ENTER keeps the present FROM source. Unlike the TO step it does not ask whether one is set.
    if (is_enter(key)) {
        set_step(next);
        select_src(dm_get_tosrc(cur()));
    } else if (direct_src(key, &id, &cls)) {
        set(id, cls);
    }
}

// The TO source step: ENTER goes on to step next once a TO source is set, a
// source key sets it through set.
static void to_src_step(uint16_t key, int next, void (*set)(LOGID, int))
{
    LOGID id;
    int cls;
    if (is_enter(key)) {
        if (dm_get_tosrc(cur()) != NONE)
            set_step(next);
    } else if (direct_src(key, &id, &cls)) {
        set(id, cls);
    }
}

void keycode_dlgmod_Mix_from_step(uint16_t key)
{
    from_src_step(key, DLG_STEP_MIX_TO_SRC, keycode_set_mix_from_src);
}

void keycode_dlgmod_Mix_to_step(uint16_t key)
{
    to_src_step(key, DLG_STEP_MIX_TRANS_TIME, keycode_set_mix_to_src);
}

void keycode_dlgmod_Mix_tran_step(uint16_t key)
{
    // A refused entry returns -1 and leaves the step open; an accepted or empty one closes the
    // dialog.
    if (is_enter(key) && keycode_dlgmod_eff_set_trans() == 0)
        keycode_init_dlg();
}

void keycode_dlgmod_MIX(uint16_t key)
{
    // Function keys are handled before the step, so the row can jump to any step from any other.
    if (is_fkey(key)) {
        keycode_eff_func_by_type(key);
        return;
    }
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_MIX_FROM_SRC:
        keycode_dlgmod_Mix_from_step(key);
        break;
    case DLG_STEP_MIX_TO_SRC:
        keycode_dlgmod_Mix_to_step(key);
        break;
    case DLG_STEP_MIX_TRANS_TIME:
        keycode_dlgmod_Mix_tran_step(key);
        break;
    default:
        break;
    }
}

void keycode_dlgmod_Wipe_from_step(uint16_t key)
{
    from_src_step(key, DLG_STEP_WIPE_TO_SRC, keycode_set_wipe_from_src);
}

void keycode_dlgmod_Wipe_to_step(uint16_t key)
{
    to_src_step(key, DLG_STEP_WIPE_TRANS_TIME, keycode_set_wipe_to_src);
}

void keycode_dlgmod_Wipe_tran_step(uint16_t key)
{
    if (is_enter(key) && keycode_dlgmod_eff_set_trans() == 0)
        set_step(DLG_STEP_WIPE_PTN);
}

void keycode_dlgmod_Wipe_ptn_step(uint16_t key)
{
    if (!is_enter(key))
        return;
    // The result is not needed: with an empty or refused entry the former pattern stays and the
    // dialog closes all the same.
    keycode_eff_set_pattern();
    keycode_init_dlg();
}

void keycode_dlgmod_WIPE(uint16_t key)
{
    if (is_fkey(key)) {
        keycode_eff_func_by_type(key);
        return;
    }
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_WIPE_FROM_SRC:
        keycode_dlgmod_Wipe_from_step(key);
        break;
    case DLG_STEP_WIPE_TO_SRC:
        keycode_dlgmod_Wipe_to_step(key);
        break;
    case DLG_STEP_WIPE_TRANS_TIME:
        keycode_dlgmod_Wipe_tran_step(key);
        break;
    case DLG_STEP_WIPE_PTN:
        keycode_dlgmod_Wipe_ptn_step(key);
        break;
    default:
        break;
    }
}

void keycode_dlgmod_Man_bkgda_step(uint16_t key)
{
    LOGID id;
    int cls;
    if (is_enter(key)) {
        // An empty first place means no PLUS key was used, so ENTER accepts the present FROM
        // source and goes on to BKGD-B. Once PLUS sources are collected, ENTER stores the whole
        // list and ends the dialog.
        if (ManPlusSrc[0] == NONE) {
            DM_DATA *dm = cur();
            set_step(DLG_STEP_MAN_BKGD_B);
            select_src(dm_get_tosrc(dm));
            keycode_init_man_src(dm_get_fromsrc(dm));
        } else {
            keycode_set_man_src();
        }
    } else if (plus_src(key, &id, &cls)) {
        keycode_preset_man_src(id);
    } else if (direct_src(key, &id, &cls)) {
        keycode_set_man_bkgda_src(id, cls);
    }
}

void keycode_dlgmod_Man_bkgdb_step(uint16_t key)
{
    LOGID id;
    int cls;
    if (is_enter(key)) {
        // The first place was filled on entry to this step, so the second one tells whether a PLUS
        // key was used. With BKGD-A 4, PLUS source 9 and ENTER store 4 and 9. Without PLUS, ENTER
        // needs a TO source to go on.
        if (ManPlusSrc[1] == NONE) {
            if (dm_get_tosrc(cur()) != NONE)
                keycode_eff_open_c_roll();
        } else {
            keycode_set_man_src();
        }
    } else if (plus_src(key, &id, &cls)) {
        keycode_preset_man_src(id);
    } else if (direct_src(key, &id, &cls)) {
        keycode_set_man_bkgdb_src(id, cls);
    }
}

void keycode_dlgmod_MAN(uint16_t key)
{
    if (is_fkey(key)) {
        keycode_eff_func_by_type(key);
        return;
    }
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_MAN_BKGD_A:
        keycode_dlgmod_Man_bkgda_step(key);
        break;
    case DLG_STEP_MAN_BKGD_B:
        keycode_dlgmod_Man_bkgdb_step(key);
        break;
    default:
        break;
    }
}

void keycode_dlgmod_Key_Sel_KeyType(uint16_t key)
{
    // ENTER keeps the key type already in the record.
    if (is_enter(key)) {
        set_step(DLG_STEP_KEY_SEL_BKGD_SRC);
        return;
    }
    if (key == DMK_F10) {
        // In this step F10 turns the page and does not open the audio dialog as on the effect
        // rows.
        Key_Func_Page = Key_Func_Page ? 0 : 1;
        disp_set_func(Key_Func_Page ? DISP_FUNC_KEY_KEY_SEL_KEYTYPE_2 : DISP_FUNC_KEY_KEY_SEL_KEYTYPE_1);
        return;
    }
    // Key types by F1 .. F8 on each page; -1 blank.
    static constexpr int8_t page_types[2][8] = {
        {DM_KEY_CUT_IN, DM_KEY_MIX_IN, DM_KEY_WIPE_IN, DM_KEY_FADE_IN, DM_KEY_CUT_OUT, DM_KEY_MIX_OUT,
         DM_KEY_WIPE_OUT, DM_KEY_FADE_OUT},
        {-1, DM_KEY_NAM_IN, DM_KEY_SMIX_IN, -1, -1, DM_KEY_NAM_OUT, DM_KEY_SMIX_OUT, -1},
    };
    if (key < DMK_F1 || key > DMK_F8)
        return;
    // The page picks the row and the key the column: on the second page F3 gives [1][2],
    // DM_KEY_SMIX_IN. The blank check must come before the cast to uint8_t, which would turn -1
    // into 255.
    int type = page_types[Key_Func_Page ? 1 : 0][key - DMK_F1];
    if (type < 0)
        return;
    dm_set_keytype(cur(), static_cast<uint8_t>(type));
    set_step(DLG_STEP_KEY_SEL_BKGD_SRC);
    disp_dm_eff_type();
}

void keycode_dlgmod_Key_BgSrc_Step(uint16_t key)
{
    LOGID id;
    int cls;
    if (is_enter(key)) {
        // A key needs a background, so ENTER stays in this step until one is set.
        if (dm_get_fromsrc(cur()) != NONE) {
            set_step(DLG_STEP_KEY_SEL_FRGD_SRC);
            select_src(dm_get_tosrc(cur()));
        }
    } else if (direct_src(key, &id, &cls)) {
        keycode_set_key_bg_src(id, cls);
    }
}

void keycode_dlgmod_Key_FgSrc_Step(uint16_t key)
{
    LOGID id;
    int cls;
    if (is_enter(key)) {
        if (dm_get_tosrc(cur()) != NONE)
            key_fg_branch();
    } else if (direct_src(key, &id, &cls)) {
        keycode_set_key_fg_src(id, cls);
    }
}

void keycode_dlgmod_Key_Tran_Step(uint16_t key)
{
    // The rate is stored while the step is still the rate step, since the entry routine reads the
    // step to find its field. An entry error stops here.
    if (!is_enter(key) || keycode_dlgmod_eff_set_trans() != 0)
        return;
    // MIX, NAM and SMIX in go straight to the delay, while both wipes need a pattern first. Fades
    // and the remaining out types are complete with the rate.
    switch (key_type()) {
    case DM_KEY_MIX_IN:
    case DM_KEY_NAM_IN:
    case DM_KEY_SMIX_IN:
        set_step(DLG_STEP_KEY_ENTER_KEY_DELAY);
        break;
    case DM_KEY_WIPE_IN:
    case DM_KEY_WIPE_OUT:
        set_step(DLG_STEP_KEY_ENTER_PATTERN);
        break;
    case DM_KEY_CUT_OUT:
        break;
    default:
        keycode_init_dlg();
        break;
    }
}

void keycode_dlgmod_Key_Wipe_Pat(uint16_t key)
{
    if (!is_enter(key))
        return;
    keycode_eff_set_pattern();
    // WIPE_IN runs through rate, pattern and delay; WIPE_OUT ends with the pattern.
    if (key_type() == DM_KEY_WIPE_IN)
        set_step(DLG_STEP_KEY_ENTER_KEY_DELAY);
    else
        keycode_init_dlg();
}

void keycode_dlgmod_Key_KeyDelay(uint16_t key)
{
    // The same entry routine as for the rate stores into the key delay here, because the dialog is
    // at the delay step.
    if (is_enter(key) && keycode_dlgmod_eff_set_trans() == 0)
        keycode_init_dlg();
}

void keycode_dlgmod_Key_KeyNo(uint16_t key)
{
    if (key < DMK_F1 || key > DMK_F4)
        return;
    // F1 to F4 store key numbers 0 to 3. Other keys, ENTER included, are ignored in this step.
    dm_set_keysel(cur(), static_cast<uint8_t>(key - DMK_F1));
    disp_dm_keyselect();
    keycode_init_dlg();
}

void keycode_dlgmod_KEY(uint16_t key)
{
    int step = keycode_get_dlg_step();
    // The key type and key number steps have function rows of their own, so they are served before
    // the general function keys. Otherwise F1 would jump to the background step and not choose a
    // type or number.
    if (step == DLG_STEP_KEY_SEL_TRANS_TYPE) {
        keycode_dlgmod_Key_Sel_KeyType(key);
        return;
    }
    if (step == DLG_STEP_KEY_SEL_KEYNO) {
        keycode_dlgmod_Key_KeyNo(key);
        return;
    }
    if (is_fkey(key)) {
        keycode_eff_func_by_type(key);
        return;
    }
    switch (step) {
    case DLG_STEP_KEY_SEL_BKGD_SRC:
        keycode_dlgmod_Key_BgSrc_Step(key);
        break;
    case DLG_STEP_KEY_SEL_FRGD_SRC:
        keycode_dlgmod_Key_FgSrc_Step(key);
        break;
    case DLG_STEP_KEY_ENTER_TRANS_RATE:
        keycode_dlgmod_Key_Tran_Step(key);
        break;
    case DLG_STEP_KEY_ENTER_PATTERN:
        keycode_dlgmod_Key_Wipe_Pat(key);
        break;
    case DLG_STEP_KEY_ENTER_KEY_DELAY:
        keycode_dlgmod_Key_KeyDelay(key);
        break;
    default:
        break;
    }
}

// ---- reset -------------------------------------------------------------------------------

void keycode_effect_reset()
{
    Key_Func_Page = 0;
    keycode_init_man_src(NONE);
    // Zeroing by bytes needs DM_DATA to stay plain data. The zeroed copy does not mean "no
    // source", as 0 is a valid id, but eff_before fills it before each comparison.
    std::memset(&Eff_Prev_Dm, 0, sizeof(Eff_Prev_Dm));
    keycode_srcsel_reset();
    keycode_tc_cal_reset();
    keycode_pvw_reset();
}
