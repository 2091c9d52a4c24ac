// Pop-up windows: the kind table (sizes and title lines), the builder that
// marks the wanted pop-up for redraw, and the frame-control line mark.
#include "zekmain/disp/disp_popup.h"

#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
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

// Width (columns) and height (lines) by kind.
const UINT DispPopupWidth[DISP_POPUP_TYP_MAX] = {
    0,                       // none
    20, 20, 20, 40, 20, 20,  // sync time, TC source, sync grade, source display, TC jump, master/sub
    27, 20, 20, 40, 20, 20,  // DMC range, reel, GPI, GPI attributes, constant registers 1 and 2
    20, 20, 20, 20,          // multiple audio split, 4/8/12/16 lines
    20, 20, 20,              // TC calculation, frame bump, PF keys
    20, 40, 20,              // reel summary, gap list, quick trace
    20, 20, 20, 20,          // video process, auto-record log, temporary crosspoints, frame control
    7, 20, 20,               // initial-condition colour sample, key event, frame-memory file
};

const UINT DispPopupHeight[DISP_POPUP_TYP_MAX] = {
    0,
    15, 15, 15, 15, 15, 15,
    27, 19, 15, 15, 15, 15,
    7, 11, 15, 19,
    5, 15, 20,
    15, 15, 15,
    11, 15, 15, 15,
    7, 15, 4,
};

// Title lines; the empty ones are composed by their drawing functions or
// not drawn at all.
const char DispPopupTitleStr[DISP_POPUP_TYP_MAX][DISP_POPUP_TITLE_LEN + 1] = {
    "                    ",
    "     SYNC TIME      ",
    "  TC SOURCE         ",
    "     SYNC GRADE     ",
    "",
    "      TC JUMP       ",
    "     MASTER/SUB     ",
    "         DMC RANGE  ",
    "     REEL ( /2)     ",
    "        GPI         ",
    "",
    " CONSTANT REGISTERS ",
    " CONSTANT REGISTERS ",
    "MULTIPLE AUDIO SPLIT",
    "MULTIPLE AUDIO SPLIT",
    "MULTIPLE AUDIO SPLIT",
    "MULTIPLE AUDIO SPLIT",
    "   TC CALCULATION   ",
    "     FRAME BUMP     ",
    "",
    "    REEL SUMMARY    ",
    "",
    "    QUICK TRACE     ",
    "   VIDEO PROCESS    ",
    "    AUTO REC LOG    ",
    "   TEMPORARY XPT    ",
    " FRAME CONTROL MODE ",
    "                    ",
    "     KEY EVENT      ",
    "                    ",
};

const char DispPopupSrcSel[] = "*";
const char *const DispPopupTcSrcStr[6] = {"LTC", "LTC:VITC", "CTL", "VITC", "LIVE", "UNDEFINED"};
const char *const DispPopupSyncGrdStr[6] = {"ACCURATE", "+/- 1FRAME", "ROUGH",
                                            "PREROLL&PLAY", "PLAY", "MANUAL"};
const char *const DispPopupSrcDispStr[4] = {" ", "ON", "POP", "OFF"};
const char *const DispPopupTcJumpStr[2] = {"INHIBITED", "ALLOWED"};
const char *const DispPopupVprocStr[8] = {"HD Y        ", "HD PB       ", "HD PR       ", "HD SETUP    ",
                                          "VIDEO       ", "CHROMA      ", "HUE         ", "SETUP       "};
const char *const DispPopupTmpXptStr[2] = {"[SWER]", "[MIXER]"};
const char *const DispPopupFrameCtrl[2] = {"NON-DROP", "DROP"};

UINT disp_popup_get_width(UINT kind)
{
    return kind < DISP_POPUP_TYP_MAX ? DispPopupWidth[kind] : 0;
}

UINT disp_popup_get_height(UINT kind)
{
    return kind < DISP_POPUP_TYP_MAX ? DispPopupHeight[kind] : 0;
}

int disp_popup()
{
    UINT kind = disp_get_popup_type();
    if (kind != DISP_POPUP_TYP_CNSR && kind != DISP_POPUP_TYP_CNSR_LST_M && keycode_const_reg_get_index() != 0)
        keycode_const_reg_set_index(0);
    if (kind == DISP_POPUP_TYP_NO || kind >= DISP_POPUP_TYP_MAX)
        return 0;
    dsp_if_popup_trg(DSP_IF_POPUP_ALL);
    return 1;
}

void disp_frame_control_popup_line(int32_t id)
{
    if (id < 0 || id > 12)
        return;
    DSP_IF_DATA *d = dsp_if_get_data();
    d->popup_data.popup_fcm_data = static_cast<UWORD>(d->popup_data.popup_fcm_data | (1u << id));
    dsp_if_popup_trg(DSP_IF_POPUP_FCM);
}
