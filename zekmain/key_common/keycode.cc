// The key road: one key code through the text pad, the programmable
// function keys, the back and constant-register keys and the scratch pad to
// the handler of the current console, then the common after-key work. Also
// the console mode, the dialog state, key continuity, the source keys and
// the keyboard beeps.
#include "zekmain/key_common/keycode.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/in_range.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/system/zek_sys.h"

namespace {

// This variable and the ones down to the beep flag are the state that the functions of this file
// share; keycode_common_reset puts them all back to the values given here. The console mode is
// stored even when it is out of range, so keycode_proc checks it before using it as an index.
int Key_Cons_Mode = CONS_MODE_UNDEF;
int Key_Dlg_Mode = DLG_MODE_INIT;
int Key_Dlg_Step = DLG_STEP_INIT;
int Key_Dlg_Src = DLG_SRC_INIT;
// Kept apart from the foreground dialog: keycode_init_dlg leaves it alone, so dm_evt_dlg_end
// clears it with a call of its own.
int Key_Bkgd_Dlg_Mode = DLG_MODE_INIT;
int Keycode_Cont_KeyGrpId = KEYCODE_GRP_RESET;
// Has meaning only while the group above is KEYCODE_GRP_TENKEY: 1 makes the next ten-key key a
// continuation of the number, 0 makes it the first key of a new one.
uint8_t Keycode_Cont_10KeyCont = 0;
bool Edl_Op_Beep_Flag = false;

constexpr int32_t LID_R = static_cast<int32_t>(LOGID_R);
constexpr int32_t LID_R2 = static_cast<int32_t>(LOGID_R2);
constexpr int32_t LID_PGM = static_cast<int32_t>(LOGID_PGM);
// Stands for "no source" as a result of the searches and conversions below, and keycode_back gives
// up when the monitored source has this value.
constexpr int32_t LID_NONE = static_cast<int32_t>(LOGID_PGM_MAX);

// Lamp pattern by console mode (-1: none) and whether entering the mode
// closes the constant register.
struct ConsModeRow {
    int pattern;
    bool close_const_reg;
};
// Indexed directly by the console mode, so the rows must keep the order of the CONS_MODE values. A
// forgotten row would still compile: the array would be filled up with {0, false}, which sends
// pattern 0 instead of none.
constexpr std::array<ConsModeRow, CONS_MODE_MAX> cons_mode_table = {{
    {-1, false}, // CONS_MODE_UNDEF
    {1, true},   // CONS_MODE_STUP
    {1, true},   // CONS_MODE_INIT
    {2, false},  // CONS_MODE_DM
    {3, false},  // CONS_MODE_AUTOEXEC
    {4, false},  // CONS_MODE_AUTOREC
    {5, false},  // CONS_MODE_BKGDREC
    {2, false},  // CONS_MODE_MANREC
    {3, false},  // CONS_MODE_FLYEDT
    {0, false},  // CONS_MODE_LM
    {1, true},   // CONS_MODE_FILE
    {0, true},   // CONS_MODE_PGMPF
    {0, false},  // CONS_MODE_ASSIGNKEY
    {6, false},  // CONS_MODE_FULLSCRL
    {7, false},  // CONS_MODE_FLIST
    {8, false},  // CONS_MODE_FREC
}};

// Console handlers and what follows them.
enum AfterKey : uint8_t {
    // Bits that a handler row can combine; keycode_proc tests each one separately after the
    // handler returns.
    AFTER_NONE = 0,
    AFTER_DC = 1,        // decision check of the current edit
    AFTER_HIDE_DMG = 2,  // hide the DM graph
    AFTER_FREC_REC = 4,  // show the edit's recorder again after a record dialog
};

// The run_ functions give handlers with shorter parameter lists the common signature that the
// table needs, dropping the arguments the handler does not take.
void run_stupmod(uint16_t k, int, int) { keycode_stupmod(k); }
void run_initmod(uint16_t k, int, int) { keycode_initmod(k); }
void run_fly_edit(uint16_t k, int, int c) { keycode_fly_edit(k, c); }
void run_file_rec(uint16_t k, int, int c) { keycode_file_rec(k, c); }
// The file console needs its own work before and after the key, so the three calls are bundled
// here and the table still holds one function.
void run_file_mod(uint16_t k, int m, int c)
{
    keycode_file_mod_init();
    keycode_file_mod(k, m, c);
    keycode_file_mod_post_disp();
}

struct ConsHandlerRow {
    void (*handler)(uint16_t keycode, int dlg_mode, int cont);
    uint8_t after;
};
// Indexed by console mode like cons_mode_table, so the order of the rows matters here too. A null
// handler makes keycode_proc stop before the after-key work, and a row left out at the end would
// turn into exactly that.
constexpr std::array<ConsHandlerRow, CONS_MODE_MAX> cons_handler_table = {{
    {nullptr, AFTER_NONE},                           // CONS_MODE_UNDEF
    {run_stupmod, AFTER_NONE},                       // CONS_MODE_STUP
    {run_initmod, AFTER_NONE},                       // CONS_MODE_INIT
    {keycode_dmmod, AFTER_DC | AFTER_FREC_REC},      // CONS_MODE_DM
    {keycode_axmod, AFTER_DC | AFTER_HIDE_DMG},      // CONS_MODE_AUTOEXEC
    {keycode_auto_rec_mod, AFTER_HIDE_DMG},          // CONS_MODE_AUTOREC
    {keycode_bkgd_rec_mod, AFTER_DC | AFTER_HIDE_DMG}, // CONS_MODE_BKGDREC
    {keycode_man_rec, AFTER_DC},                     // CONS_MODE_MANREC
    {run_fly_edit, AFTER_DC},                        // CONS_MODE_FLYEDT
    {keycode_lmmod, AFTER_NONE},                     // CONS_MODE_LM
    {run_file_mod, AFTER_NONE},                      // CONS_MODE_FILE
    {nullptr, AFTER_NONE},                           // CONS_MODE_PGMPF
    {nullptr, AFTER_NONE},                           // CONS_MODE_ASSIGNKEY
    {keycode_fullscrl_mod, AFTER_NONE},              // CONS_MODE_FULLSCRL
    {keycode_flist_mod, AFTER_NONE},                 // CONS_MODE_FLIST
    {run_file_rec, AFTER_NONE},                      // CONS_MODE_FREC
}};

// Source keys: a run of codes mapping to a run of logical ids.
struct SrcKeyRow {
    uint16_t first;
    uint16_t last;
    int32_t lgid; // id of `first`; the run counts up
    int kind;     // source kind, -1 for keys that neither list accepts
};

// The id is the row's lgid plus the distance from first: 0x1121 lies 2 after 0x101F's counterpart
// only within its own row, so 0x1121 gives 7 + (0x1121 - 0x111F) = 9, while 0x1021 gives 1 + 2 =
// 3. P/P has a row to itself because its code follows M/E3 but its id, 42, comes before M/E1.
constexpr std::array<SrcKeyRow, 11> first_row_keys = {{
    {0x101E, 0x101E, 0, 0},   // RECORDER
    {0x101F, 0x1024, 1, 0},   // P1-P6
    {0x111F, 0x1124, 7, 0},   // P7-P12
    {0x11C0, 0x11C7, 13, 1},  // AUX1-AUX8
    {0x1176, 0x1178, 43, 2},  // M/E1-M/E3
    {0x1179, 0x1179, 42, 2},  // P/P
    {0x11B0, 0x11B7, 46, 2},  // USER1-USER8
    {0x11D0, 0x11D7, 54, 3},  // VQE1-VQE8
    {0x11E0, 0x11E7, 62, 4},  // FM1-FM8
    {0x1174, 0x1175, 70, 5},  // CB1, CB2
    {0x1171, 0x1171, 72, 5},  // BLACK
}};

// Gives the same ids and kinds as first_row_keys under different codes, so a change to the ids in
// one table has to be made in the other as well.
constexpr std::array<SrcKeyRow, 11> plus_keys = {{
    {0x109E, 0x109E, 0, 0},   // PLUS R
    {0x109F, 0x10A4, 1, 0},   // PLUS P1-P6
    {0x119F, 0x11A4, 7, 0},   // PLUS P7-P12
    {0x11C8, 0x11CF, 13, 1},  // PLUS AUX1-AUX8
    {0x1186, 0x1188, 43, 2},  // PLUS M/E1-M/E3
    {0x1189, 0x1189, 42, 2},  // PLUS P/P
    {0x11B8, 0x11BF, 46, 2},  // PLUS USER1-USER8
    {0x11D8, 0x11DF, 54, 3},  // PLUS VQE1-VQE8
    {0x11E8, 0x11EF, 62, 4},  // PLUS FM1-FM8
    {0x1184, 0x1185, 70, 5},  // PLUS CB1, PLUS CB2
    {0x1181, 0x1181, 72, 5},  // PLUS BLACK
}};

// Returns the first row whose range holds the code. On a miss both outputs are left unwritten, so
// a caller must test the result before reading them.
bool find_src(const std::array<SrcKeyRow, 11> &rows, uint16_t code, int32_t *lgid, int *kind)
{
    for (const SrcKeyRow &r : rows) {
        if (code >= r.first && code <= r.last) {
            *lgid = r.lgid + (code - r.first);
            *kind = r.kind;
            return true;
        }
    }
    return false;
}

// Closing work of the dialog being left. It looks at Key_Dlg_Mode, so it has to run before the new
// mode is stored. Setting the same mode again also runs it, since old and new are not compared.
void leave_dlg_mode(int new_mode)
{
    if (Key_Dlg_Mode == DLG_MODE_REEL_CCR)
        mon_sel_set_mondata(mon_sel_get_multi_mondata(), 1);
    if (Key_Dlg_Mode == DLG_MODE_GPI)
        disp_gpi_scroll_exit();
    if (Key_Dlg_Mode == DLG_MODE_FRAME_BUMP)
        frame_bump_post_proc(new_mode);
}

// Sets group and ten-key flag together so that they cannot disagree. Choosing KEYCODE_GRP_TENKEY
// here makes the next ten-key key continue an entry rather than begin one.
void set_cont_group(int grp)
{
    Keycode_Cont_KeyGrpId = grp;
    Keycode_Cont_10KeyCont = grp == KEYCODE_GRP_TENKEY ? 1 : 0;
}

// Back keys -------------------------------------------------------------

void back_fill_pos(_SCRPAD_DATA *pad, const TCPOS &pos, uint8_t fld, int32_t id)
{
    // Converts before touching the pad, so a position that cannot be converted leaves the pad as
    // the caller had it.
    uint32_t bcd = 0;
    if (TcCnvPosHMSF(&bcd, &pos) < 0)
        return;
    scrpad_set_bcd(pad, bcd, fld);
    scrpad_set_attr_lgid(pad, id);
    scrpad_set_attr_tctype(pad, pos.tctype);
}

// A timed GPI or key event: reference point 1 is a tape time (a position),
// 2-4 an offset from a point of the edit.
void back_fill_event(_SCRPAD_DATA *pad, uint8_t refpoint, const TCPOS &tapetime, const TCDUR &reftime,
                     int32_t id)
{
    // Any other reference point falls through both branches and leaves the pad unfilled.
    if (refpoint == 1) {
        back_fill_pos(pad, tapetime, 0, id);
    } else if (refpoint >= 2 && refpoint <= 4) {
        // Works on a copy because the count is made positive below, and the event itself must keep
        // its sign.
        TCDUR d = reftime;
        // The most negative count has no size that a count can hold.
        if (d.tcfield == INT32_MIN)
            return;
        // The sign has to be taken before std::abs removes it. A count of -50 gives sign 2 and is
        // converted as 50; a count of 0 or more gives sign 1.
        int sign = d.tcfield < 0 ? 2 : 1;
        d.tcfield = std::abs(d.tcfield);
        uint32_t bcd = 0;
        if (TcCnvDurHMSF(&bcd, &d) < 0)
            return;
        scrpad_set_bcd(pad, bcd, 0);
        scrpad_set_attr_tctype(pad, d.tctype);
        scrpad_set_sign(pad, sign);
    }
}

// Finds the lowest id from 0 to 72 whose reel name equals the given one, or LID_NONE. At most
// seven characters are compared, so reel must hold seven readable characters or end earlier with a
// zero byte.
int32_t search_reel_reel(const char *reel)
{
    char name[8];
    for (int32_t id = 0; id <= 72; ++id) {
        // Emptied before each lookup so that the name of the previous id cannot be compared again
        // if nothing is written.
        name[0] = '\0';
        zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), name, id);
        name[7] = '\0';
        bool same = true;
        for (int i = 0; i < 7; ++i) {
            if (name[i] != reel[i]) {
                same = false;
                break;
            }
            // Both names end here, so they are equal; the bytes behind the end are not compared.
            if (name[i] == '\0')
                break;
        }
        if (same)
            return id;
    }
    return LID_NONE;
}

} // namespace

// Puts the in point, out point or duration of the monitored source into the pad. Without a
// monitored source the pad keeps its contents; with one it is cleared first, so a point that is
// not set leaves an empty pad.
void keycode_back(uint16_t keycode, _SCRPAD_DATA *pad)
{
    int32_t id = mon_sel_get_mondata();
    if (id == LID_NONE)
        return;
    scrpad_data_clear(pad);
    _DM_DATA *dm = dm_get_cur_dmdata();
    uint32_t u = static_cast<uint32_t>(id);
    if (keycode == 0x10C1) { // BACK IN
        if (dm_get_inpoint_stat(dm, u))
            back_fill_pos(pad, *dm_get_inpoint(dm, u), dm_get_inpoint_fld(dm, u), id);
    } else if (keycode == 0x10C5) { // BACK OUT
        if (dm_get_outpoint_stat(dm, u))
            back_fill_pos(pad, *dm_get_outpoint(dm, u), dm_get_outpoint_fld(dm, u), id);
    } else if (keycode == 0x10CA) { // BACK DUR
        // The duration is converted and tagged with the system frame rate, not with a type taken
        // from the duration itself.
        if (!dm_get_dur_stat(dm, u))
            return;
        uint32_t bcd = 0;
        if (TcCnvFieldHMSFDur(&bcd, dm_get_duration(dm, u)->tcfield, static_cast<uint8_t>(g_zek_frame_rate)) < 0)
            return;
        scrpad_set_bcd(pad, bcd, 0);
        scrpad_set_attr_lgid(pad, id);
        scrpad_set_attr_tctype(pad, static_cast<uint8_t>(g_zek_frame_rate));
    }
}

void keycode_back_aux_sync_time(_SCRPAD_DATA *pad)
{
    int32_t id = mon_sel_get_mondata();
    // Only ids 0 to 12 go on, the recorder and P1 to P12 in the source key tables. Other ids leave
    // the pad as keycode_back_aux cleared it.
    if (id < 0 || id > 12)
        return;
    TCPOS t{};
    // A field count of -1 is treated like a time that is not set, even when the lookup succeeds.
    if (!zek_auxsetup_get_sync_time(zek_auxsetup_get_cur_auxsetup_data(), &t, id) || t.tcfield == -1)
        return;
    back_fill_pos(pad, t, 0, id);
}

void keycode_back_aux_gpi(_SCRPAD_DATA *pad)
{
    int port = keycode_gpi_get_gpi_port_focus();
    int evt = keycode_gpi_get_gpi_event_focus();
    // The focus values are signed, so both ends are checked before the casts below; a negative
    // value would otherwise become a huge index.
    if (port < 0 || port >= 32 || evt < 0 || evt > 7)
        return;
    const GPIEVT *ev = dm_get_gpi_event_data(dm_get_cur_dmdata(), static_cast<uint32_t>(port), static_cast<uint32_t>(evt));
    if (ev)
        back_fill_event(pad, ev->refpoint, ev->tapetime, ev->reftime, static_cast<int32_t>(ev->source));
}

void keycode_back_aux_keyevt(_SCRPAD_DATA *pad)
{
    uint8_t a = 0, b = 0, c = 0;
    key_evt_get_focus(&a, &b, &c);
    // The focus values are unsigned, so the upper bounds are enough: 0 to 3, 0 to 3 and 0 to 7.
    if (a > 3 || b > 3 || c > 7)
        return;
    const KEYEVT *ev = dm_get_keyevt_evt_data(dm_get_cur_dmdata(), a, b, c);
    if (ev)
        back_fill_event(pad, ev->refpoint, ev->tapetime, ev->reftime, static_cast<int32_t>(ev->source));
}

void keycode_back_aux(_SCRPAD_DATA *pad)
{
    // The pad is cleared only inside the branches, so BACK AUX in any other dialog, or in another
    // step of the auxiliary setup, keeps what was entered.
    if (Key_Dlg_Mode == DLG_MODE_AUXSETUP && Key_Dlg_Step == DLG_STEP_AUXSETUP_SYNC_TIME) {
        scrpad_data_clear(pad);
        keycode_back_aux_sync_time(pad);
    } else if (Key_Dlg_Mode == DLG_MODE_GPI) {
        scrpad_data_clear(pad);
        keycode_back_aux_gpi(pad);
    } else if (Key_Dlg_Mode == DLG_MODE_KEYEVT) {
        scrpad_data_clear(pad);
        keycode_back_aux_keyevt(pad);
    }
}

void keycode_back_scroll(_SCRPAD_DATA *pad)
{
    // Unlike the other back keys this one does not clear the pad first. The old entry stays when
    // there is no scroll source or its time cannot be converted, and otherwise only the time,
    // field, source and type are replaced.
    char reel[8] = {};
    TCPOS pos{};
    uint8_t fld = 0;
    if (!get_scroll_source(reel, &pos, &fld))
        return;
    uint32_t bcd = 0;
    if (TcCnvPosHMSF(&bcd, &pos) < 0)
        return;
    scrpad_set_bcd(pad, bcd, fld);
    // A reel name that no source carries gives LID_NONE as the source, while the time is still
    // filled in.
    scrpad_set_attr_lgid(pad, search_reel_reel(reel));
    scrpad_set_attr_tctype(pad, pos.tctype);
}

// ---- key road ---------------------------------------------------------------

void keycode_proc(uint16_t keycode, uint8_t device)
{
    // A text key is handed to the text pad and then goes on down the road like any other key.
    // Other keys stop here while the text pad claims them.
    if (keycode <= KEYCODE_TXT_MAX)
        txtpad_main(keycode);
    else if (txtpad_get_use_stat(keycode)) {
        disp_set_no_ctrl();
        return;
    }
    // A nonzero answer means the key has been consumed. This comes before keycode_get_cont, so
    // such a key does not disturb a running entry.
    if (keycode_pfkey(keycode, device) != 0)
        return;
    // The dialog mode and step are remembered before anything can change them: the handler,
    // frec_restore_disp_rec_id and sync_ms_tc need the state in which the key was pressed.
    int m0 = Key_Dlg_Mode;
    int s0 = Key_Dlg_Step;
    // Call this once per key only. It moves the continuity state on, so a second call for the same
    // first digit would answer 1 instead of 0.
    int c = keycode_get_cont(keycode, m0);

    // On page 1 of the constant register the back keys, the register keys and the scratch pad are
    // passed over, and the key goes straight on to the console handler. On other pages the back
    // and register keys end here without any after-key work.
    if (keycode_const_reg_get_page() != 1) {
        _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
        switch (keycode) {
        case 0x10C1: // BACK IN
        case 0x10C5: // BACK OUT
        case 0x10CA: // BACK DUR
            keycode_back(keycode, pad);
            return;
        case 0x10C6: // BACK AUX
            keycode_back_aux(pad);
            return;
        case 0x114A: // BACK SCR
            keycode_back_scroll(pad);
            return;
        case 0x1182: // RECAL CNST
            keycode_recal_const_exe(pad, mon_sel_get_mondata());
            return;
        case 0x1183: // STORE CNST
            keycode_store_const_exe(pad, mon_sel_get_mondata());
            return;
        default:
            // An answer of 1 means the scratch pad consumed the key; with any other answer the
            // console handler gets it as well.
            if (keycode_scrpd_proc(keycode, c) == 1)
                return;
            break;
        }
    }

    keycode_scroll(keycode);
    _DM_DATA *dm = dm_get_cur_dmdata();
    ms_ctrl_pre_dm_up(dm);

    int mode = Key_Cons_Mode;
    // The range test must come first because it guards the table index. Modes without a handler
    // leave here, so neither the backups nor the beep below are reached.
    if (mode < 0 || mode >= CONS_MODE_MAX || !cons_handler_table[static_cast<size_t>(mode)].handler)
        return;
    const ConsHandlerRow &row = cons_handler_table[static_cast<size_t>(mode)];
    row.handler(keycode, m0, c);
    // The current edit is asked for again instead of reusing dm, so the check applies to whichever
    // edit is current once the handler has finished.
    if (row.after & AFTER_DC)
        decision_check(dm_get_cur_dmdata(), dc_get_cur_dcdata(), 7);
    if (row.after & AFTER_FREC_REC)
        frec_restore_disp_rec_id(m0);
    if (row.after & AFTER_HIDE_DMG)
        g_dmg_hidden = 1;

    // Reached only by keys that a console handler received, and placed after it so that the
    // backups see the result of its work.
    lo_intBackup();
    lo_intRegBackup();
    // Clearing the flag makes it one beep per key, however many operations asked for it. A request
    // made on a path that returns earlier waits for the next key that gets this far.
    if (Edl_Op_Beep_Flag) {
        Edl_Op_Beep_Flag = false;
        alarmKeyboardBuzzer_STORE();
    }
    sync_ms_tc(m0, s0);
}

void keycode_edl_op_set_beep() { Edl_Op_Beep_Flag = true; }

// ---- console mode and dialog state -------------------------------------------

int keycode_get_cons_mode() { return Key_Cons_Mode; }

// The mode is stored even when it is out of range; the early return then only skips the lamps and
// the constant register. For example, CONS_MODE_FILE closes the register and sends pattern 1,
// while CONS_MODE_LM keeps the register and sends pattern 0.
void keycode_set_cons_mode(int mode)
{
    Key_Cons_Mode = mode;
    if (mode <= CONS_MODE_UNDEF || mode >= CONS_MODE_MAX)
        return;
    const ConsModeRow &row = cons_mode_table[static_cast<size_t>(mode)];
    if (row.close_const_reg)
        keycode_const_reg_set_index(0);
    // Pattern 0 is a real pattern, so only negative values mean that nothing is sent.
    if (row.pattern >= 0)
        pclPipSendImmediatePattern(static_cast<uint8_t>(row.pattern));
}

int keycode_get_dlg_mode() { return Key_Dlg_Mode; }
int keycode_get_dlg_step() { return Key_Dlg_Step; }
int keycode_get_dlg_src() { return Key_Dlg_Src; }
int keycode_get_bkgd_dlg_mode() { return Key_Bkgd_Dlg_Mode; }

// Changes the mode and drops the dialog source, but keeps the old step. A caller therefore sets
// the mode first and then the step, as keycode_asnkey_init does, and sets a source only after the
// mode.
void keycode_set_dlg_mode(int mode)
{
    if (mode < 0 || mode >= DLG_MODE_MAX)
        mode = DLG_MODE_INIT;
    leave_dlg_mode(mode);
    auto_rec_log_clr_popup();
    Key_Dlg_Mode = mode;
    Key_Dlg_Src = DLG_SRC_INIT;
    disp_set_dlg_ctrl(1);
    disp_set_dlg_err(0, 0);
    pclPipSendAssignKeyControl(0);
}

void keycode_set_dlg_step(int step)
{
    auto_rec_log_clr_popup();
    if (step < 0 || step >= DLG_STEP_MAX)
        step = DLG_STEP_INIT;
    Key_Dlg_Step = step;
    // Entering a step clears the dialog error, so an error meant to be seen in the new step has to
    // be set after this call.
    disp_set_dlg_err(0, 0);
}

void keycode_set_dlg_src(int src)
{
    if (src < 0 || src >= DLG_SRC_MAX)
        src = DLG_SRC_INIT;
    Key_Dlg_Src = src;
    // The panel is told on each change whether a source is chosen, which keeps its assign keys in
    // line with Key_Dlg_Src; the mode setters send 0 because they reset the source.
    pclPipSendAssignKeyControl(src != DLG_SRC_INIT ? 1 : 0);
}

void keycode_set_bkgd_dlg_mode(int mode)
{
    if (mode < 0 || mode >= DLG_MODE_MAX)
        mode = DLG_MODE_INIT;
    Key_Bkgd_Dlg_Mode = mode;
}

// Goes further than keycode_set_dlg_mode(DLG_MODE_INIT): the step and the function display are
// reset too.
void keycode_init_dlg()
{
    leave_dlg_mode(DLG_MODE_INIT);
    auto_rec_log_clr_popup();
    Key_Dlg_Mode = DLG_MODE_INIT;
    Key_Dlg_Step = DLG_STEP_INIT;
    Key_Dlg_Src = DLG_SRC_INIT;
    disp_set_func(DISP_FUNC_KEY_EFF_TYPE); // DISP_FUNC_KEY_EFF_TYPE
    disp_set_dlg_ctrl(1);
    disp_set_dlg_err(0, 0);
    pclPipSendAssignKeyControl(0);
}

bool keycode_chk_popup_dlg()
{
    // These three popups are kept outside the dialog mode, so they have to be asked about
    // separately, before the mode is looked at.
    if (keycode_const_reg_get_index() != 0 || auto_rec_log_chk_popup() || keycode_initmod_chk_col_popup())
        return true;
    switch (Key_Dlg_Mode) {
    case DLG_MODE_REEL:
    case DLG_MODE_REEL_CCR:
    case DLG_MODE_GPI:
    case DLG_MODE_AUTO_REC_LOG:
    case DLG_MODE_LM_QTRACE:
    case DLG_MODE_TC_CAL:
    case DLG_MODE_FRAME_BUMP:
    case DLG_MODE_FM_FLIST_MAIN:
    case DLG_MODE_FM_FLIST_SORT:
    case DLG_MODE_KEYEVT:
        return true;
    case DLG_MODE_SPLIT_IN:
    case DLG_MODE_SPLIT_OUT:
    case DLG_MODE_AUXSETUP:
    case DLG_MODE_LM_REELSUM:
    case DLG_MODE_LM_GAP:
    // In these modes only some steps show a popup. The range tests rely on the order of the
    // DLG_STEP values, so a step inserted between two limits counts as a popup as well. The tests
    // do not pair a step with its own mode.
    case DLG_MODE_DMC_EVENT: {
        int s = Key_Dlg_Step;
        if ((s >= DLG_STEP_AUXSETUP_SYNC_TIME && s <= DLG_STEP_AUXSETUP_DMCRANGE_SCAN) ||
            (s >= DLG_STEP_SPLIT_MA && s <= DLG_STEP_SPLIT_MAD) || s == DLG_STEP_LM_REELSUM_SELECT ||
            (s >= DLG_STEP_VPROC_MAIN && s <= DLG_STEP_VPROC_LRNNING))
            return true;
        // The gap list steps count as a popup only when lm_gaplist_chk_list answers 1.
        if (s >= DLG_STEP_LM_GAP_SEL_FUNC && s <= DLG_STEP_LM_GAP_MAKING_LIST)
            return lm_gaplist_chk_list() == 1;
        return false;
    }
    default:
        return false;
    }
}

// ---- key continuity ----------------------------------------------------------

int keycode_get_cont_grpid(uint16_t keycode, int dlg_mode)
{
    // Only sorts the key into a group and changes no state. The answer can still differ for the
    // same key, since some tests read the dialog source or the group of the keys before it.
    uint16_t k = keycode;
    if (keycode_is_internal(k))
        return KEYCODE_GRP_NOCTRL;
    if (k == 0x1010 || k == 0x1011 || k == 0x1012 || k == 0x1092)
        return KEYCODE_GRP_AUTO_EXEC;
    if (k == 0x101E)
        return KEYCODE_GRP_MON_SEL_R;
    if (k == 0x1145)
        return KEYCODE_GRP_OPEN_END;
    if (k == 0x109D || k == 0x111D)
        return KEYCODE_GRP_EXEC_POINT;
    if (in_range(k, 0x103B, 0x1040) || in_range(k, 0x1042, 0x1044) || in_range(k, 0x1046, 0x1049) ||
        in_range(k, 0x104B, 0x104E) || k == 0x10CC || k == 0x10CE)
        return KEYCODE_GRP_TENKEY;
    // These two keys belong to a number entry except in the DLG_MODE_TC_CAL dialog, where they end
    // it.
    if (k == 0x104F || k == 0x1050)
        return dlg_mode == DLG_MODE_TC_CAL ? KEYCODE_GRP_RESET : KEYCODE_GRP_TENKEY;
    if (in_range(k, 0x109E, 0x10A4) || k == 0x1181 || in_range(k, 0x1184, 0x1189) || in_range(k, 0x119E, 0x11A4) ||
        in_range(k, 0x11B8, 0x11BF) || in_range(k, 0x11C8, 0x11CF) || in_range(k, 0x11D8, 0x11DF) ||
        in_range(k, 0x11E8, 0x11EF))
        return KEYCODE_GRP_PLUS_SRC;
    // Counts as part of a run of plus sources only while a KF source is chosen; the digits of the
    // next test accept any chosen source.
    if (k == 0x105C)
        return Key_Dlg_Src == DLG_SRC_KF ? KEYCODE_GRP_PLUS_SRC : KEYCODE_GRP_RESET;
    if (in_range(k, 0x10D3, 0x10DC))
        return Key_Dlg_Src != DLG_SRC_INIT ? KEYCODE_GRP_PLUS_SRC : KEYCODE_GRP_RESET;
    if (in_range(k, 0x1025, 0x1029) || in_range(k, 0x10A5, 0x10A9) || in_range(k, 0x1242, 0x1244) ||
        in_range(k, 0x1246, 0x1249) || in_range(k, 0x124B, 0x124D) || in_range(k, 0x1253, 0x125C)) {
        // After an open end or monitor R key these keys end the run. Otherwise they are
        // transparent: KEYCODE_GRP_NOCTRL leaves the entry in progress as it was.
        if (Keycode_Cont_KeyGrpId == KEYCODE_GRP_OPEN_END || Keycode_Cont_KeyGrpId == KEYCODE_GRP_MON_SEL_R)
            return KEYCODE_GRP_RESET;
        return KEYCODE_GRP_NOCTRL;
    }
    return KEYCODE_GRP_RESET;
}

// Returns 0 for the first key of a number and 1 for those that continue it. From another group,
// 0x103B then 0x103C give 0 and 1. With 0x103F in front the answers are 0, 0 and 1, because an
// opener leaves the flag at 0 and the digit behind it still counts as the first.
int keycode_get_10keycont(uint16_t keycode)
{
    bool opener = keycode == 0x103F || keycode == 0x104F || keycode == 0x1050;
    if (Keycode_Cont_KeyGrpId == KEYCODE_GRP_TENKEY) {
        int answer = Keycode_Cont_10KeyCont;
        if (!opener)
            Keycode_Cont_10KeyCont = 1;
        return answer;
    }
    Keycode_Cont_KeyGrpId = KEYCODE_GRP_TENKEY;
    Keycode_Cont_10KeyCont = opener ? 0 : 1;
    return 0;
}

int keycode_get_cont(int keycode, int dlg_mode)
{
    // -1 names no key: the entry in progress ends, so the next key starts a
    // new one whatever its group.
    if (keycode < 0 || keycode > 0xFFFF) {
        set_cont_group(KEYCODE_GRP_RESET);
        return 0;
    }
    const uint16_t code = static_cast<uint16_t>(keycode);
    int grp = keycode_get_cont_grpid(code, dlg_mode);
    // Answers "continued" without storing anything, so a digit, an internal key and another digit
    // still form one number.
    if (grp == KEYCODE_GRP_NOCTRL)
        return 1;
    if (grp == KEYCODE_GRP_TENKEY)
        return keycode_get_10keycont(code);
    // KEYCODE_GRP_RESET does not continue even itself, so two such keys in a row both get 0. Any
    // other group gets 0 on its first key and 1 while it repeats.
    if (grp == KEYCODE_GRP_RESET || grp != Keycode_Cont_KeyGrpId) {
        set_cont_group(grp);
        return 0;
    }
    return 1;
}

void keycode_set_cont(int grp) { set_cont_group(grp); }

// ---- source keys -------------------------------------------------------------

int32_t keycode_convert_lgid(uint16_t keycode)
{
    // Left unset because find_src fills it on a hit, and every path through the switch returns a
    // value of its own.
    int32_t id;
    int kind;
    if (find_src(first_row_keys, keycode, &id, &kind) || find_src(plus_keys, keycode, &id, &kind))
        return id;
    switch (keycode) {
    case 0x111E: // ALL R
    case 0x119E: // PLUS ALL R
        return LID_R;
    case 0x1117: // R2
    case 0x1118: // R3
    case 0x1119: // R4
        // R2 to R4 all stand for the one id LID_R, provided the recorder has a port; 255 means
        // none. For 0x1118 the port looked up is that of LID_R2 + 1.
        return zek_init_get_port_number(zek_init_get_cur_init_data(), LID_R2 + (keycode - 0x1117)) != 255
                   ? LID_R
                   : LID_NONE;
    case 0x1129: // PGM
        return LID_PGM;
    default:
        return LID_NONE;
    }
}

// Takes only the keys without PLUS. On a miss kind becomes 0, which is also the kind of the
// recorder and the P sources, so callers must go by the result or by LID_NONE in lgid.
bool cnvrt_all_src_lgid(uint16_t keycode, int32_t *lgid, int *kind)
{
    if (find_src(first_row_keys, keycode, lgid, kind))
        return true;
    *lgid = LID_NONE;
    *kind = 0;
    return false;
}

bool cnvrt_all_plus_src_lgid(uint16_t keycode, int32_t *lgid, int *kind)
{
    if (find_src(plus_keys, keycode, lgid, kind))
        return true;
    *lgid = LID_NONE;
    *kind = 0;
    return false;
}

// The ranges follow the ids in the key tables: 42 to 53, for instance, covers P/P, M/E1 to M/E3
// and USER1 to USER8. Ids 0 to 12 have no dialog source of their own and give DLG_SRC_INIT.
int keycode_get_dlg_src_lgid(int32_t id)
{
    if (id >= 13 && id <= 20)
        return DLG_SRC_AUX;
    if (id >= 42 && id <= 53)
        return DLG_SRC_KF;
    if (id >= 54 && id <= 61)
        return DLG_SRC_VQE;
    if (id >= 62 && id <= 69)
        return DLG_SRC_FM;
    if (id >= 70 && id <= 72)
        return DLG_SRC_COL;
    return DLG_SRC_INIT;
}

// Leaves out AUX1 to AUX8 (13 to 20) and the colour sources (70 to 72).
bool chk_lid_time_code(int32_t id) { return (id >= 0 && id <= 12) || (id >= 42 && id <= 69) || (id >= 73 && id <= 76); }
bool chk_lid_ss_reg(int32_t id) { return id >= 42 && id <= 53; }
// Wider than chk_lid_ss_reg by ids 54 to 61, VQE1 to VQE8.
bool chk_lid_kf_reg(int32_t id) { return id >= 42 && id <= 61; }
bool chk_lid_key_frame(int32_t id) { return id >= 42 && id <= 61; }
bool chk_lid_frame_memory(int32_t id) { return id >= 62 && id <= 69; }

// ---- keyboard beeps ------------------------------------------------------------

void alarmKeyboardBuzzer_ERROR()
{
    // Each of the three beeps has its own setting and sounds only when that is exactly 1.
    if (zek_setup_get_error_beep(zek_setup_get_cur_setup_data()) == 1)
        pclPipSendBeep(3);
}

void alarmKeyboardBuzzer_MARK()
{
    if (zek_setup_get_mark_beep(zek_setup_get_cur_setup_data()) == 1)
        pclPipSendBeep(1);
}

void alarmKeyboardBuzzer_STORE()
{
    if (zek_setup_get_comp_beep(zek_setup_get_cur_setup_data()) == 1)
        pclPipSendBeep(10);
}

// Writes the variables directly: no closing work for an open dialog, no display update and nothing
// sent to the panel. To close a dialog in normal running, keycode_init_dlg is the one that does
// those steps.
void keycode_common_reset()
{
    Key_Cons_Mode = CONS_MODE_UNDEF;
    Key_Dlg_Mode = DLG_MODE_INIT;
    Key_Dlg_Step = DLG_STEP_INIT;
    Key_Dlg_Src = DLG_SRC_INIT;
    Key_Bkgd_Dlg_Mode = DLG_MODE_INIT;
    Keycode_Cont_KeyGrpId = KEYCODE_GRP_RESET;
    Keycode_Cont_10KeyCont = 0;
    Edl_Op_Beep_Flag = false;
}
