// The composer of the editor screen and its screen makers. After every
// panel message the composer lets the area builders compare the wanted
// display state with the shown one and mark what must be redrawn, then
// records the wanted state as the shown one. The screen makers switch the
// screen type and ask for a full redraw.
#include "zekmain/disp/disp_info.h"

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_setup.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"

namespace {

// The composer treats this popup and the next one specially when it decides whether the
// scratch-pad line has to be marked.
constexpr UINT kPopupCnsr = 11;
constexpr UINT kPopupCnsrLstM = 12;
// Serves both as an answer of file_proj_get_dlg() and as the dialog mode handed to
// disp_cur_file_main(). The same holds for the EDL value below.
constexpr UINT kFileDlgNoProj = 63;
constexpr UINT kFileDlgNoEdl = 66;
constexpr int kFileStepNoProj = 255;
constexpr int kFileStepNoEdl = 253;
constexpr uint8_t kDecisionCheckAll = 7;

// Reports whether the all-areas bit is set in the render flags. While it is, the composer skips
// its DM comparisons and the file list is not rebuilt.
bool full_redraw_pending()
{
    return (dsp_if_get_data()->dsp_main_flg & (1u << DSP_IF_MAIN_ALL_AREA)) != 0;
}

// Draws nothing itself: it stores the type and then raises the full-redraw trigger. The
// initial-condition and setup screen makers all go through here.
void request_screen(UINT type)
{
    disp_set_type(type);
    dsp_if_all_dsp_trg();
}

// The screen of the file state: the DM screen with a current project and
// EDL, else the file screen that asks for the project or the EDL.
void file_state_screen(bool point_init)
{
    // An answer other than the three listed leaves the present screen as it is.
    switch (file_proj_get_dlg()) {
    case 0:
        disp_dm_main(dm_get_cur_dmdata());
        break;
    case kFileDlgNoProj:
        // Points the wanted state at the current record, which the colour getters read. The
        // initial-condition branch asks for this; the setup branch leaves the pointer alone.
        if (point_init)
            disp_set_init_data(zek_init_get_cur_init_data());
        disp_cur_file_main(kFileDlgNoProj, kFileStepNoProj);
        break;
    case kFileDlgNoEdl:
        if (point_init)
            disp_set_init_data(zek_init_get_cur_init_data());
        disp_cur_file_main(kFileDlgNoEdl, kFileStepNoEdl);
        break;
    default:
        break;
    }
}

} // namespace

void disp_ctrl_main()
{
    // The area builders compare cur, the wanted state, with pre, the state last shown. The order
    // below matters because popup and dialog changes must be settled before anything is marked
    // from them.
    _DISP_INFO *cur = disp_get_cur_info();
    _DISP_INFO *pre = disp_get_pre_info();

    // The first call with ctrl at zero just sets it and returns. The shown state is not updated,
    // so the differences are still there for the next call.
    if (!cur->ctrl) {
        cur->ctrl = 1;
        return;
    }

    // These steps mark single DM parts, which is needless work when a redraw of all areas is
    // already waiting.
    if (disp_dm_check() && !full_redraw_pending()) {
        DM_DATA *dm = dm_get_cur_dmdata();
        DC_DATA *dc = dc_get_cur_dcdata();
        disp_dm_edit_dur(dm);
        disp_dm_total_time();
        disp_dmg_trg(dc);
        disp_dm_split();
        disp_dm_keydly(dm_get_keydly(dm), dm_get_efftype(dm), dm_get_keytype(dm));
    }

    // A popup type that neither the console nor the function keys hold any longer is cleared here.
    // This has to precede the comparison below, which then sees the popup as closed.
    if (!keycode_chk_popup_dlg() && !disp_pfkey_popup() && cur->popup_info.type != 0) {
        cur->popup_info.type = 0;
        disp_make_popup_layout(cur);
    }

    // A closed or shorter popup uncovers screen that must be rebuilt: going from height 10 to 6
    // calls disp_all_main(). A popup at least as tall simply covers the old one.
    if (cur->popup_info.type != pre->popup_info.type) {
        if (cur->popup_info.type == 0 ||
            disp_popup_get_height(pre->popup_info.type) > disp_popup_get_height(cur->popup_info.type))
            disp_all_main();
    }

    // The dialog lines must be derived before disp_dlg() runs, since that call marks parts by the
    // flags in the same record.
    if (cur->dlg_info.ctrl == 1)
        disp_make_dlg(cur);
    disp_dlg(cur, pre);

    if (cur->func_info.disp == 1)
        disp_func(cur);

    // An open note pad takes precedence over the scratch pad. With popup 11 the scratch pad is
    // marked on the pass where the popup appears; popup 12 and the colour popup do not mark it at
    // all.
    if (txtpad_get_use_stat(0))
        disp_txtpd_area();
    else if (cur->popup_info.type == kPopupCnsr && pre->popup_info.type != kPopupCnsr)
        disp_scrpd_area();
    else if (cur->popup_info.type != kPopupCnsr && cur->popup_info.type != kPopupCnsrLstM &&
             cur->popup_info.type != DISP_POPUP_TYP_INIT_COLOR)
        disp_scrpd_area();

    if (cur->type == DISP_TYP_DM)
        disp_evt_area();
    disp_cursor();

    if ((disp_dm_type_check() || disp_pfkey_popup() || disp_flist_popup()) && cur->popup_info.type != 0)
        disp_popup();

    disp_set_remake_dlg();
    // Cleared before the copy, so both states start the next pass with no function-key redraw
    // requested. The copy comes last because every comparison above needs the old shown state.
    cur->func_info.disp = 0;
    *pre = *cur;
}

// Rebuilds the screen of the present type from scratch, without changing to another kind of screen
// by itself. The composer uses it after a popup has uncovered part of the display.
void disp_all_main()
{
    UINT type = disp_get_type();
    switch (type) {
    case DISP_TYP_DM:
        disp_dm_main(dm_get_cur_dmdata());
        break;
    case DISP_TYP_STUP_KEYBOAD:
    case DISP_TYP_STUP_AUDIO:
    case DISP_TYP_STUP_SWER:
    case DISP_TYP_STUP_MIXER:
    case DISP_TYP_STUP_SUPER:
    case DISP_TYP_STUP_VQE:
    case DISP_TYP_STUP_VTR_CONST:
        // The 1 allows the branch to fall back to the file-state screen when the console's
        // function mode has no setup screen.
        disp_stup_branch(keycode_stupmod_get_funcmod(), 1);
        break;
    case DISP_TYP_FILE:
        disp_cur_file_main(keycode_get_dlg_mode(), keycode_get_dlg_step());
        break;
    case DISP_TYP_PGMPF:
        disp_pgmpf_main();
        break;
    case DISP_TYP_FULLSCRL:
        disp_full_scrl(1);
        break;
    case DISP_TYP_FLIST:
        // Skipped while a full redraw is waiting, which keeps the list from being rebuilt a second
        // time for the same change.
        if (!full_redraw_pending())
            disp_flist_main();
        break;
    default:
        // Relies on the initial-condition types being numbered without a gap. A new type placed
        // between these two constants would also be sent to disp_init_branch().
        if (type >= DISP_TYP_INIT_SYS && type <= DISP_TYP_INIT_ASSIGN_KEY)
            disp_init_branch(keycode_initmod_get_funcmod(), 1);
        break;
    }
}

void disp_dm_main(_DM_DATA *dm)
{
    disp_set_type(DISP_TYP_DM);
    DC_DATA *dc = dc_get_cur_dcdata();
    // Without a record, the decision check and the recorder id are skipped, but the screen is
    // still switched, built and triggered.
    if (dm) {
        decision_check_force(dm, dc, kDecisionCheckAll);
        dsp_if_get_data()->base_data.dm.dm_recsrc_id = dm_get_rec(dm);
    }
    disp_scrl_area();
    disp_set_func(disp_get_func());
    disp_dmg_init();
    disp_dmg_make(dc);
    dsp_if_all_dsp_trg();
}

void disp_full_scrl(int full)
{
    disp_set_type(DISP_TYP_FULLSCRL);
    // Any value other than 1 switches the screen and function keys without rebuilding the scroll
    // area.
    if (full == 1)
        disp_scrl_area();
    disp_set_func(DISP_FUNC_KEY_DM_RECALL);
    dsp_if_all_dsp_trg();
}

void disp_init_system() { request_screen(DISP_TYP_INIT_SYS); }
void disp_init_exec() { request_screen(DISP_TYP_INIT_EXC); }
void disp_init_edl() { request_screen(DISP_TYP_INIT_EDL); }
void disp_init_asgn1() { request_screen(DISP_TYP_INIT_ASGN1); }
void disp_init_asgn2() { request_screen(DISP_TYP_INIT_ASGN2); }
void disp_init_asgn3() { request_screen(DISP_TYP_INIT_ASGN3); }
void disp_init_gpi() { request_screen(DISP_TYP_INIT_GPI); }
void disp_init_menudisp() { request_screen(DISP_TYP_INIT_MENUDISP); }
void disp_init_color_dm() { request_screen(DISP_TYP_INIT_COLOR_DM); }
void disp_init_color_plt() { request_screen(DISP_TYP_INIT_COLOR_PLT); }
void disp_init_asgnkey() { request_screen(DISP_TYP_INIT_ASSIGN_KEY); }

// Initial-condition screens by the console's function mode.
void disp_init_branch(int mode, int full)
{
    // An out-of-range mode returns before the function keys are touched. A mode in range without a
    // case reaches the default branch, which shows the file-state screen if full is 1.
    if (mode < 0 || mode > DISP_INIT_FUNC_COLOR)
        return;
    switch (mode) {
    case DISP_INIT_FUNC_SYSTEM: disp_init_system(); break;
    case DISP_INIT_FUNC_EXECUTION: disp_init_exec(); break;
    case DISP_INIT_FUNC_EDL: disp_init_edl(); break;
    case DISP_INIT_FUNC_ASSIGN1: disp_init_asgn1(); break;
    case DISP_INIT_FUNC_ASSIGN2: disp_init_asgn2(); break;
    case DISP_INIT_FUNC_ASSIGN3: disp_init_asgn3(); break;
    case DISP_INIT_FUNC_GPI: disp_init_gpi(); break;
    case DISP_INIT_FUNC_MENUDISP: disp_init_menudisp(); break;
    case DISP_INIT_FUNC_ASSIGN_KEY: disp_init_asgnkey(); break;
    case DISP_INIT_FUNC_PALETTE: disp_init_color_plt(); break;
    case DISP_INIT_FUNC_COLOR: disp_init_color_dm(); break;
    default:
        if (full == 1)
            file_state_screen(true);
        break;
    }
    // Runs after the switch for every accepted mode, even with full at 0, so the key labels follow
    // the mode when the screen itself stays.
    disp_init_funckey(mode);
}

void disp_stup_keyboard() { request_screen(DISP_TYP_STUP_KEYBOAD); }
void disp_stup_audio() { request_screen(DISP_TYP_STUP_AUDIO); }
void disp_stup_swer() { request_screen(DISP_TYP_STUP_SWER); }
void disp_stup_mixer() { request_screen(DISP_TYP_STUP_MIXER); }
void disp_stup_super() { request_screen(DISP_TYP_STUP_SUPER); }
void disp_stup_vqe() { request_screen(DISP_TYP_STUP_VQE); }
void disp_stup_vtr_const() { request_screen(DISP_TYP_STUP_VTR_CONST); }

// Setup screens by the setup console's function mode.
void disp_stup_branch(int mode, int full)
{
    // Modes 0, 8 and 9 are accepted but have no setup screen: they use the default branch and
    // still refresh the function keys. The range also keeps the cast to eight bits below lossless.
    if (mode < 0 || mode > 9)
        return;
    switch (mode) {
    case 1: disp_stup_keyboard(); break;
    case 2: disp_stup_audio(); break;
    case 3: disp_stup_swer(); break;
    case 4: disp_stup_mixer(); break;
    case 5: disp_stup_super(); break;
    case 6: disp_stup_vtr_const(); break;
    case 7: disp_stup_vqe(); break;
    default:
        if (full == 1)
            file_state_screen(false);
        break;
    }
    disp_stup_funckey(static_cast<uint8_t>(mode), static_cast<uint8_t>(keycode_stupmod_get_setup_position()),
                      static_cast<uint8_t>(keycode_stupmod_get_setup_function_page()));
}
