// The EDL scroll view: the window record, its builds and moves, the scroll
// types, the jog dial and the shuttle, the cursor keys and the queries.
#include "zekmain/disp/disp_scrl.h"

#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/netif/pip_send.h"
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
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_vproc.h"

namespace {

// Keeps a window of edit-list lines in a ring buffer and moves it under a cursor. A build starts
// at the cursor line and works outwards to both ends; a move derives each new line from its
// neighbour and shifts the window by one. Keys, dial and shuttle change this one shared record and
// then call disp_scroll_msg, which checks the cursor and triggers the drawing. Changes of setting
// or type clear msgset instead, and the next disp_dm_scroll_area rebuilds the lines. In the
// automatic type the window follows the recorder's time.
DSP_SCRL_BUF scrl_buf;

// The mask works as a modulo when the ring size is a power of two.
constexpr INT RING_MASK = DSP_SCRL_RING - 1;

// Accepts an index just outside the ring at either end: -1 becomes the last slot. Callers can
// therefore write b.cur.pos - 1 without a check.
INT ring(INT idx) { return idx & RING_MASK; }
DSP_SCRL_MSG &line(INT idx) { return scrl_buf.msg[ring(idx)]; }
// Lines from a to b going down the ring.
INT dist(INT a, INT b) { return ring(b - a); }

// Height of the scroll area, kept within what the ring holds.
INT area_height() {
    DISP_LAYOUT_COL col{};
    disp_get_layout_col_scrl(&col);
    const INT h = static_cast<INT>(col.height);
    // At least one line is kept, so the window has a cursor line even if the layout reports a
    // height of 0.
    return h < 1 ? 1 : (h > DSP_SCRL_HEIGHT_MAX ? DSP_SCRL_HEIGHT_MAX : h);
}

bool cursor_is(INT typ) { return line(scrl_buf.cur.pos).typ == typ; }

}  // namespace

// Hands out the shared record itself, so a change made through the pointer takes effect here at
// once.
DSP_SCRL_BUF *disp_dm_get_scrl_data() { return &scrl_buf; }

// ---- settings -------------------------------------------------------------------

int get_init_disp_recorder_edit() { return zek_init_get_edl_disp_rec_edt(zek_init_get_cur_init_data()) != 0; }
int get_init_scroll_follow_edit() { return zek_init_get_edl_scroll_follow_edt(zek_init_get_cur_init_data()) != 0; }
// Reduced to 0 or 1, so that the comparison with the remembered setting in disp_dm_scroll_area
// reacts to a switch between off and on and not to different non-zero values.
int get_init_disp_file_name() { return zek_init_get_edl_file_name_disp_scrl(zek_init_get_cur_init_data()) != 0; }

void get_master_rec_reel_name(char *reel) {
    // Zeroed first because the whole field is copied and later compared with memcmp; leftover
    // bytes behind a short name would look like a change. No terminator is added, so a caller
    // needing one must provide the extra byte.
    char name[SCRL_REEL_LEN] = {};
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), name, 0);
    std::memcpy(reel, name, SCRL_REEL_LEN);
}

void get_master_rec_file_name(char *file) {
    DM_DATA *dm = dm_get_cur_dmdata();
    // While an edit is recalled, the name comes from the new-page record and not from the recalled
    // one.
    if (dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL)) dm = dm_get_new_page_dmdata();
    const uint8_t *name = dm != nullptr ? dm_get_dev_file(dm, 0) : nullptr;
    if (name != nullptr) std::memcpy(file, name, SCRL_FILE_LEN);
    else std::memset(file, 0, SCRL_FILE_LEN);
}

// ---- building --------------------------------------------------------------------

void clr_scroll_data() {
    std::memset(&scrl_buf, 0, sizeof(scrl_buf));
    // 0 is a valid list position, so "none" has to be set to -1 after the zero fill.
    scrl_buf.crtpos = -1;
    scrl_buf.edtpos = -1;
}

// Marks the window as out of date without touching its lines; they stay until the next
// disp_dm_scroll_area.
void req_scroll_data() { scrl_buf.msgset = 0; }

// Fills the window from the cursor line down to its end, starting with the record at pos. Returns
// 1 when the cursor line stands for a run of invisible edits, which make_rev_msg needs to know.
int make_fwd_msg(INT pos) {
    DSP_SCRL_BUF &b = scrl_buf;
    INT idx = b.cur.pos;
    // Counts the cursor line itself. A window of 9 lines with the cursor in the middle leaves 5 to
    // fill.
    INT left = dist(b.cur.pos, b.end);
    INT p = pos;
    int cur_inv = 0;
    while (left > 0) {
        SCRL_DATA r;
        // Past the last record comes one END line, and the rest of the window is blanked so that
        // no old lines remain.
        if (lo_RclScrlDataPosFwd(p, 1, b.dsprec, &r) != 1) {
            disp_scrl_make_fixed(&line(idx++), DSP_SCRL_MSG_TYP_END);
            for (left--; left > 0; left--) disp_scrl_make_fixed(&line(idx++), DSP_SCRL_MSG_TYP_CLR);
            break;
        }
        DSP_SCRL_CNT cnt;
        get_line_cnt(&r, &cnt);
        // One record can take several lines, so the number made, not 1, moves the index and
        // reduces the space left.
        const INT n = make_fwd_src(&cnt, &r, idx, left, p);
        if (cnt.invisible) {
            // A run of invisible edits shares one line, which is given the run's last position.
            // Reading then resumes behind it: a run from 5 to 8 continues at 9.
            upd_msg_invisible(&line(idx), r.end);
            if (ring(idx) == ring(b.cur.pos)) cur_inv = 1;
            p = r.end + 1;
        } else {
            p++;
        }
        idx += n;
        left -= n;
    }
    return cur_inv;
}

// Fills the lines above the cursor, going up from the record before pos. It must follow
// make_fwd_msg because it uses that function's result and may change the cursor line.
void make_rev_msg(INT pos, int cur_invisible) {
    DSP_SCRL_BUF &b = scrl_buf;
    INT idx = b.cur.pos - 1;
    // The cursor line is not counted, as it has been made already.
    INT left = dist(b.top, b.cur.pos);
    const INT last = lo_CvtNumPos(lo_GetEditNumberEnd());
    // Without a position, or with one too far past the end, the lines above the cursor start from
    // the last edit.
    INT p = pos < 0 || pos - 1 > last ? last : pos - 1;
    bool first = true;
    while (left > 0) {
        SCRL_DATA r;
        // Above the first record come the master line, the TOP line and then blanks, each while
        // there is room.
        if (lo_RclScrlDataPosRev(p, 1, b.dsprec, &r) != 1) {
            disp_scrl_make_mst(&line(idx--));
            left--;
            if (left > 0) {
                disp_scrl_make_fixed(&line(idx--), DSP_SCRL_MSG_TYP_TOP);
                left--;
            }
            for (; left > 0; left--) disp_scrl_make_fixed(&line(idx--), DSP_SCRL_MSG_TYP_CLR);
            break;
        }
        DSP_SCRL_CNT cnt;
        get_line_cnt(&r, &cnt);
        // When the cursor line and the record above it are both invisible they belong to one run,
        // so the cursor line takes the run's first position and no second line is made. The flag
        // limits this to the nearest record.
        if (first && cnt.invisible && cur_invisible) {
            // The run continues above the cursor's " ----" line.
            line(b.cur.pos).pos = r.top;
            p = r.top - 1;
            first = false;
            continue;
        }
        first = false;
        const INT n = make_rev_src(&cnt, &r, idx, left, p);
        p = cnt.invisible ? r.top - 1 : p - 1;
        idx -= n;
        left -= n;
    }
}

void make_scroll_msg(INT pos) {
    DSP_SCRL_BUF &b = scrl_buf;
    const INT h = area_height();
    // Remembers which position the window was built around; disp_dm_scroll_area compares it with
    // the current edit to decide on a rebuild.
    b.edtpos = pos;
    b.top = ring(b.top);
    b.end = ring(b.top + h);
    b.cur.pos = ring(b.top + h / 2);
    // A rebuilt window puts the cursor back in the first column.
    b.cur.blk = 0;
    const int cur_inv = make_fwd_msg(pos);
    make_rev_msg(pos, cur_inv);
}

int disp_scroll_msg(int) {
    DSP_SCRL_BUF &b = scrl_buf;
    const INT h = area_height();
    // Looks for the cursor among the visible lines and also notes the last one that is not blank.
    // If the cursor has fallen outside, for example after the area shrank, it moves to that line.
    bool found = false;
    INT last = -1;
    for (INT r = 0; r < h; r++) {
        const INT idx = ring(b.top + r);
        if (idx == ring(b.cur.pos)) found = true;
        if (line(idx).typ != DSP_SCRL_MSG_TYP_CLR) last = idx;
    }
    if (!found && last >= 0) b.cur.pos = last;
    // Drawing is just triggered here, so changes to the window must be finished before this call.
    dsp_if_scrl_trg(DSP_IF_SCRL_BASE);
    return 0;
}

// ---- moving ------------------------------------------------------------------------

int update_fwd_msg(INT lines) {
    DSP_SCRL_BUF &b = scrl_buf;
    INT steps = 0;
    while (steps < lines) {
        // Stops with the END line under the cursor or at the top of the window, so the list cannot
        // be scrolled out of view.
        if (cursor_is(DSP_SCRL_MSG_TYP_END) || line(b.top).typ == DSP_SCRL_MSG_TYP_END) break;
        b.cur.pos = ring(b.cur.pos + 1);
        // The new line is derived from the last visible one and goes into the slot behind the
        // window. This has to happen before the end moves on.
        update_fwd_src(&line(b.end - 1), b.end);
        b.top = ring(b.top + 1);
        b.end = ring(b.end + 1);
        steps++;
    }
    return steps > 0;
}

// The mirror of update_fwd_msg: each new line is made from the top one and the window moves up. It
// stops when the TOP line reaches the cursor or the bottom.
int update_rev_msg(INT lines) {
    DSP_SCRL_BUF &b = scrl_buf;
    INT steps = 0;
    while (steps < lines) {
        if (cursor_is(DSP_SCRL_MSG_TYP_TOP) || line(b.end - 1).typ == DSP_SCRL_MSG_TYP_TOP) break;
        b.cur.pos = ring(b.cur.pos - 1);
        update_rev_src(&line(b.top), b.top - 1);
        b.top = ring(b.top - 1);
        b.end = ring(b.end - 1);
        steps++;
    }
    return steps > 0;
}

int update_scroll_msg(INT lines) {
    if (lines > 0) return update_fwd_msg(lines);
    // The most negative value cannot be negated, so the largest count is used in its place.
    if (lines < 0) return update_rev_msg(lines == INT32_MIN ? INT32_MAX : -lines);
    return 0;
}

// Remakes the lines below the cursor one after another. Each is derived from the one just made, so
// the order matters, and the ring limit stops the loop before it would overwrite the cursor line.
void update_force_fwd_msg(INT lines) {
    const INT c = scrl_buf.cur.pos;
    for (INT i = 1; i <= lines && i < DSP_SCRL_RING; i++) update_fwd_src(&line(c + i - 1), c + i);
}

// The same upwards, ending short of the cursor's own slot for the same reason.
void update_force_rev_msg(INT lines) {
    const INT c = scrl_buf.cur.pos;
    for (INT i = 1; i <= lines && i < DSP_SCRL_RING; i++) update_rev_src(&line(c - i + 1), c - i);
}

int disp_scroll_dial(INT lines, int) {
    const int moved = update_scroll_msg(lines);
    // A manual move in the automatic type means the window no longer stands at the position it was
    // built for.
    if (moved && scrl_buf.type == SCROLL_TYPE_AUTO) scrl_buf.edtpos = -1;
    // Triggered even when nothing moved, so the screen also follows a change of cursor made before
    // the call.
    disp_scroll_msg(0);
    return moved;
}

// Keeps the cursor line and rebuilds the window around it for the present area height. The other
// lines are derived from the cursor line, so that one must be valid.
void disp_up_full_scroll_msg() {
    DSP_SCRL_BUF &b = scrl_buf;
    const INT h = area_height();
    const INT d = h / 2;
    // The lines above and below and the cursor line add up to the height: 4 + 4 + 1 for 9, and 4 +
    // 5 + 1 for 10.
    const INT u = (h % 2) ? h / 2 : h / 2 - 1;
    b.top = ring(b.cur.pos - u);
    b.end = ring(b.cur.pos + d + 1);
    update_force_fwd_msg(d);
    update_force_rev_msg(u);
}

void add_scroll_data(INT lines) {
    DSP_SCRL_BUF &b = scrl_buf;
    // The ring keeps one free line at least.
    const INT room = DSP_SCRL_RING - 1 - dist(b.top, b.end);
    // A larger request is cut to the free slots, so that the end does not run into the top.
    if (lines > room) lines = room;
    // Once an END or blank line has been met, the lines after it are blank, because nothing can be
    // derived from them.
    bool blank = false;
    for (INT i = 0; i < lines; i++) {
        const DSP_SCRL_MSG &prev = line(b.end + i - 1);
        if (prev.typ == DSP_SCRL_MSG_TYP_CLR || prev.typ == DSP_SCRL_MSG_TYP_END) blank = true;
        if (blank) disp_scrl_make_fixed(&line(b.end + i), DSP_SCRL_MSG_TYP_CLR);
        else update_fwd_src(&prev, b.end + i);
    }
    if (lines > 0) b.end = ring(b.end + lines);
}

// Shrinks the window from the bottom and stops when one line is left.
void sub_scroll_data(INT lines) {
    DSP_SCRL_BUF &b = scrl_buf;
    for (INT i = 0; i < lines && ring(b.top) != ring(b.end - 1); i++) {
        // When the TOP line is the bottom one, lines are taken from above instead, so that it
        // stays visible.
        if (line(b.end - 1).typ == DSP_SCRL_MSG_TYP_TOP) {
            b.top = ring(b.top + 1);
        } else {
            // A cursor on the line being removed moves up with the end.
            if (ring(b.cur.pos) == ring(b.end - 1)) b.cur.pos = ring(b.cur.pos - 1);
            b.end = ring(b.end - 1);
        }
    }
}

// Fits the window to a changed area height, where delta is the number of lines gained or lost. The
// full type ignores delta and is rebuilt from the present height.
void adjust_scroll_data(INT delta) {
    if (scrl_buf.type == SCROLL_TYPE_FULL) disp_up_full_scroll_msg();
    else if (delta < 0) sub_scroll_data(delta == INT32_MIN ? INT32_MAX : -delta);
    else if (delta > 0) add_scroll_data(delta);
}

// ---- scroll types --------------------------------------------------------------------

void disp_dm_scroll_type() { dsp_if_dm_trg(DSP_IF_DM_EDT, DSP_IF_EDT_SCRLTYPE); }

void set_scroll_dial_mode(INT type) {
    switch (type) {
    case SCROLL_TYPE_ON:
    case SCROLL_TYPE_AUTO:
        pclPipSendDialMode(20);
        // An open vproc dialog has its dial set up again after the mode has been sent.
        if (vproc_chk_dlg()) vproc_init_dial();
        // The old position and the unused remainder belong to the previous mode; kept, they would
        // count towards the first scroll in the new one.
        scrl_buf.dial.pos = 0;
        scrl_buf.dial.val = 0;
        break;
    case SCROLL_TYPE_FULL:
        pclPipSendDialMode(17);
        scrl_buf.dial.pos = 0;
        scrl_buf.dial.val = 0;
        break;
    default:
        // While the vproc dialog is open the dial mode is left alone, even though scrolling goes
        // off.
        if (!vproc_chk_dlg()) pclPipSendDialMode(16);
        break;
    }
}

// Works out the next scroll type from the old one and the request. Asking for the current type
// acts as a switch in some cases: ON again turns scrolling off, AUTO again goes back to ON, and
// FULL again stays FULL.
void disp_scroll_area(INT req) {
    DSP_SCRL_BUF &b = scrl_buf;
    enum { NONE, REBUILD, RECENTRE, FOLLOW_OR_RECENTRE };
    const INT old = b.type;
    // A request that a case below does not mention turns scrolling off, for example ON requested
    // while in AUTO.
    INT next = SCROLL_TYPE_OFF;
    int also = NONE;
    const bool known = req >= SCROLL_TYPE_OFF && req <= SCROLL_TYPE_FULL;
    switch (old) {
    case SCROLL_TYPE_OFF:
        if (req == SCROLL_TYPE_ON) {
            next = SCROLL_TYPE_ON;
            also = REBUILD;
        } else if (req == SCROLL_TYPE_AUTO) {
            next = SCROLL_TYPE_AUTO;
        } else if (req == SCROLL_TYPE_FULL) {
            next = SCROLL_TYPE_FULL;
            also = FOLLOW_OR_RECENTRE;
        }
        break;
    case SCROLL_TYPE_ON:
        if (req == SCROLL_TYPE_AUTO) {
            next = SCROLL_TYPE_AUTO;
        } else if (req == SCROLL_TYPE_FULL) {
            next = SCROLL_TYPE_FULL;
            also = RECENTRE;
        }
        break;
    case SCROLL_TYPE_AUTO:
        if (req == SCROLL_TYPE_AUTO) {
            next = SCROLL_TYPE_ON;
            also = REBUILD;
        } else if (req == SCROLL_TYPE_FULL) {
            next = SCROLL_TYPE_FULL;
            also = RECENTRE;
        }
        break;
    case SCROLL_TYPE_FULL:
        // From the full type a valid request is taken as it is, without the switching of the other
        // cases.
        next = known ? req : SCROLL_TYPE_OFF;
        // The area changes size on leaving the full type, so the lines are laid out again around
        // the cursor.
        if (req != SCROLL_TYPE_FULL) also = RECENTRE;
        break;
    default:
        // A damaged type: as from OFF.
        next = req == SCROLL_TYPE_ON || req == SCROLL_TYPE_AUTO || req == SCROLL_TYPE_FULL ? req : SCROLL_TYPE_OFF;
        break;
    }
    const bool follow = get_init_scroll_follow_edit() != 0;
    if (also == REBUILD || also == FOLLOW_OR_RECENTRE) {
        // With follow set, the next draw rebuilds around the current edit. Without it, going from
        // OFF or AUTO to ON keeps the old window, while going to FULL recentres it.
        if (follow) b.msgset = 0;
        else if (also == FOLLOW_OR_RECENTRE) disp_up_full_scroll_msg();
    } else if (also == RECENTRE) {
        disp_up_full_scroll_msg();
    }
    // Kept so that disp_dm_scroll_area can tell when ON was reached from FULL.
    b.pre_type = old;
    b.type = next;
    const UINT area = disp_get_scrl_type();
    // The dial and area type are changed just when the area shows the list or the notes; other
    // contents are left in place.
    const bool listing = area == DISP_SCRL_TYP_SCRL || area == DISP_SCRL_TYP_NOTE;
    if (listing) {
        set_scroll_dial_mode(next);
        disp_set_scrl_type(next != SCROLL_TYPE_OFF ? DISP_SCRL_TYP_SCRL : DISP_SCRL_TYP_NOTE);
    }
    if (disp_dm_check() || next == SCROLL_TYPE_FULL) {
        disp_dm_scroll_type();
        if (listing) disp_scrl_area();
    }
}

// Brings the window up to date before drawing: first it checks whether the settings and names the
// lines depend on have changed, then it rebuilds as the scroll type requires.
int disp_dm_scroll_area(_DM_DATA *dm) {
    DSP_SCRL_BUF &b = scrl_buf;
    b.crtpos = get_current_pos(dm);
    const int rec = get_init_disp_recorder_edit();
    const int fil = get_init_disp_file_name();
    char reel[SCRL_REEL_LEN];
    get_master_rec_reel_name(reel);
    // The listed lines depend on these settings and on the master reel, so a change in one of them
    // makes the whole window out of date.
    if (rec != b.dsprec || fil != b.dspfil || std::memcmp(reel, b.reel, SCRL_REEL_LEN) != 0) {
        b.dsprec = rec;
        b.dspfil = fil;
        std::memcpy(b.reel, reel, SCRL_REEL_LEN);
        b.msgset = 0;
    }
    // The file name matters just while it is shown, so otherwise a change does not cost a rebuild.
    if (fil) {
        char file[SCRL_FILE_LEN];
        get_master_rec_file_name(file);
        if (std::memcmp(file, b.file, SCRL_FILE_LEN) != 0) {
            std::memcpy(b.file, file, SCRL_FILE_LEN);
            b.msgset = 0;
        }
    }
    switch (b.type) {
    case SCROLL_TYPE_ON:
        // With follow set, a current edit other than the one the window was built for is enough
        // for a rebuild.
        if (!b.msgset || (get_init_scroll_follow_edit() && b.crtpos != b.edtpos)) {
            // Coming from FULL, the window was already recentred by disp_scroll_area and keeps its
            // place. This skip works once, as pre_type is set to ON below.
            if (b.pre_type != SCROLL_TYPE_FULL) make_scroll_msg(b.crtpos);
            b.msgset = 1;
        }
        b.pre_type = SCROLL_TYPE_ON;
        break;
    case SCROLL_TYPE_AUTO: {
        const INT rp = get_recorder_pos();
        // A known recorder position rebuilds the window on each call. Without one, a window
        // already built is kept and can be moved by hand.
        if (rp != -1) {
            make_scroll_msg(rp);
        } else if (!b.msgset) {
            make_scroll_msg(b.crtpos);
            b.msgset = 1;
        }
        break;
    }
    case SCROLL_TYPE_FULL:
        if (!b.msgset) make_scroll_msg(b.crtpos);
        b.msgset = 1;
        break;
    default:
        // Scrolling is off: the type is returned and no drawing is triggered.
        return b.type;
    }
    return disp_scroll_msg(0);
}

void chk_scroll_time() {
    // Just the automatic type follows the recorder's time, so the other types need no redraw from
    // here.
    if (disp_get_scrl_type() == DISP_SCRL_TYP_SCRL && scrl_buf.type == SCROLL_TYPE_AUTO)
        dsp_if_imdt_trg(DSP_IF_IMDT_SCRL);
}

// ---- queries ---------------------------------------------------------------------------

INT get_scroll_type() { return scrl_buf.type; }
INT get_scroll_edtpos() { return scrl_buf.edtpos; }

int disp_scroll_chk_valid() {
    // The normal types also need disp_dm_check to agree; the full type does not.
    return disp_get_scrl_type() == DISP_SCRL_TYP_SCRL && scrl_buf.type != SCROLL_TYPE_OFF &&
           (disp_dm_check() || scrl_buf.type == SCROLL_TYPE_FULL);
}

namespace {
bool has_edit(const DSP_SCRL_MSG &m) {
    // Leaves out lines without an edit of their own, such as END, TOP and blank ones, and lines
    // whose position is negative.
    return m.pos >= 0 && (m.typ == DSP_SCRL_MSG_TYP_REC || (m.typ >= DSP_SCRL_MSG_TYP_ARL && m.typ < DSP_SCRL_MSG_TYP_MAX));
}
}  // namespace

uint16_t get_scroll_edt_num() {
    // 0xFFFF is the answer for "no edit", here and for a cursor line without one.
    if (scrl_buf.type == SCROLL_TYPE_OFF) return 0xFFFF;
    const DSP_SCRL_MSG &m = line(scrl_buf.cur.pos);
    return has_edit(m) ? lo_CvtPosNum(m.pos) : 0xFFFF;
}

uint16_t get_scroll_rec_edt_num() {
    const DSP_SCRL_BUF &b = scrl_buf;
    if (b.type == SCROLL_TYPE_OFF) return 0xFFFF;
    const DSP_SCRL_MSG &m = line(b.cur.pos);
    // On a run of invisible edits the line after it is used, so the answer is the edit that
    // follows the run.
    if (m.typ != DSP_SCRL_MSG_TYP_INV) return has_edit(m) ? lo_CvtPosNum(m.pos) : 0xFFFF;
    DSP_SCRL_MSG next;
    // When the cursor is on the last visible line, the next one is not in the window. It is made
    // in a local copy, and the ring stays as it is.
    if (ring(b.cur.pos) == ring(b.end - 1)) disp_scrl_next_line(&m, &next);
    else next = line(b.cur.pos + 1);
    return has_edit(next) ? lo_CvtPosNum(next.pos) : 0xFFFF;
}

int get_scroll_source(char *reel, TCPOS *pos, uint8_t *fld) {
    const DSP_SCRL_BUF &b = scrl_buf;
    if (b.type == SCROLL_TYPE_OFF || reel == nullptr || pos == nullptr || fld == nullptr) return 0;
    const DSP_SCRL_MSG &m = line(b.cur.pos);
    // Only lines that show a source qualify. A type in this range not named in the switch below is
    // a C-roll line, and its offset selects the entry.
    if (m.typ < DSP_SCRL_MSG_TYP_ARL || m.typ > DSP_SCRL_MSG_TYP_AUD) return 0;
    SCRL_DATA r;
    // The times are read afresh from the list by position, because the window line just tells
    // which record and part to take.
    if (lo_RclScrlDataPos(m.pos, 1, b.dsprec, &r) != 1 || (r.edt_tag & SCRL_TAG_INVISIBLE)) return 0;
    const char *name;
    const SCRL_TIME *src, *rec;
    switch (m.typ) {
    case DSP_SCRL_MSG_TYP_ARL:
        name = r.aroll.reel;
        src = &r.aroll.src_time;
        rec = &r.aroll.rec_time;
        break;
    case DSP_SCRL_MSG_TYP_BRL:
        name = r.broll.reel;
        src = &r.broll.src_time;
        rec = &r.broll.rec_time;
        break;
    case DSP_SCRL_MSG_TYP_AUD:
        name = r.audio.reel;
        src = &r.audio.time;
        rec = &r.rec.time;
        break;
    default: {
        if (m.ofs < 0 || m.ofs >= SCRL_CROLL_MAX) return 0;
        name = r.croll[m.ofs].reel;
        src = &r.croll[m.ofs].time;
        rec = &r.rec.time;
        break;
    }
    }
    // The column chooses the time: 0 source in, 1 source out, 2 recorder in, 3 recorder out. From
    // 2 on, the recorder's reel name replaces the source's.
    const INT blk = b.cur.blk & 3;
    const SCRL_TIME *t = blk < 2 ? src : rec;
    if (blk >= 2) name = r.rec.reel;
    // The stored name may fill its field, so reel must have room for SCRL_REEL_LEN characters and
    // the terminator.
    const size_t n = strnlen(name, SCRL_REEL_LEN);
    std::memcpy(reel, name, n);
    reel[n] = 0;
    pos->tcfield = (blk & 1) ? t->out : t->in;
    pos->tctype = t->type;
    *fld = (blk & 1) ? t->out_type : t->in_type;
    return 1;
}

INT get_current_pos(_DM_DATA *dm) {
    INT pos = -1;
    // Without a recalled edit there is no current position and -1 results. The value is also
    // stored in the shared record.
    if (dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL)) pos = lo_CvtNumPos(dm_get_editnum(dm));
    scrl_buf.crtpos = pos;
    return pos;
}

INT get_recorder_pos() {
    const ZEK_DEV_CUR_TIME *t = get_dev_cur_time(0);
    // Device 0 supplies the time, and all bits set means it has none.
    if (t == nullptr || t->time == 0xFFFFFFFFu) return -1;
    TCPOS p{};
    p.tctype = t->type;
    // The mask clears the top two bits of the outer bytes and the top bit of the two middle ones
    // before conversion.
    if (TcCnvHMSFPos(&p, t->time & 0x3F7F7F3Fu) != 0) return -1;
    // One byte longer than the field, so the copied name is terminated even at full length.
    char reel[SCRL_REEL_LEN + 1] = {};
    get_master_rec_reel_name(reel);
    const uint16_t num = lo_GetEditNumTcRev(reel, &p);
    return num == 0xFFFF ? -1 : lo_CvtNumPos(num);
}

// ---- cursor keys ------------------------------------------------------------------------

namespace {

bool split_mode(int mode) { return mode == DLG_MODE_SPLIT_IN || mode == DLG_MODE_SPLIT_OUT; }

// The split dialog at a multi-split step while the other side is fixed.
bool split_other_side_fixed() {
    const int step = keycode_get_dlg_step();
    if (step != DLG_STEP_SPLIT_MAA && step != DLG_STEP_SPLIT_MAD) return false;
    const DM_DATA *dm = dm_get_cur_dmdata();
    // The sides are numbered 0 and 1, so the exclusive or picks the other one. State 3 is the same
    // one split_sides counts.
    return dm != nullptr && dm_get_split_data_stat(dm, split_get_dlg_mode() ^ 1) == 3;
}

bool split_multi_step() {
    const int step = keycode_get_dlg_step();
    // A range test, so it depends on the order of the step constants between these two.
    return step >= DLG_STEP_SPLIT_MA && step <= DLG_STEP_SPLIT_MAD;
}

}  // namespace

int chk_allow_cursor_right() {
    // A constant register in use blocks the single steps left and right, but not the jumps to the
    // outer columns.
    if (keycode_const_reg_get_index() != 0) return 0;
    const int mode = keycode_get_dlg_mode();
    if (mode == DLG_MODE_GPI || mode == DLG_MODE_KEYEVT) return 0;
    if (split_mode(mode) && split_other_side_fixed()) return 0;
    if (mode == DLG_MODE_DMC_EVENT && vproc_chk_dlg()) return 0;
    return 1;
}
int chk_allow_cursor_left() { return chk_allow_cursor_right(); }

int chk_allow_cursor_most_right() {
    // Tested first and answered with 1, so an active constant register allows the jump even at a
    // split step that would forbid it.
    if (keycode_const_reg_get_index() != 0) return 1;
    const int mode = keycode_get_dlg_mode();
    if (split_mode(mode) && split_other_side_fixed()) return 0;
    return 1;
}
int chk_allow_cursor_most_left() { return chk_allow_cursor_most_right(); }

int chk_allow_cursor_up() {
    if (keycode_const_reg_get_index() != 0) return 0;
    const int mode = keycode_get_dlg_mode();
    if (mode == DLG_MODE_GPI || mode == DLG_MODE_KEYEVT) return 0;
    // Stricter than for left and right: each step of the multiple split blocks the key, whatever
    // the state of the other side.
    if (split_mode(mode) && split_multi_step()) return 0;
    if (mode == DLG_MODE_DMC_EVENT && vproc_chk_dlg()) return 0;
    return 1;
}
int chk_allow_cursor_down() { return chk_allow_cursor_up(); }

// Like the test for up and down, except that the GPI and key-event dialogs do not block these
// keys.
int chk_allow_cursor_top() {
    if (keycode_const_reg_get_index() != 0) return 0;
    const int mode = keycode_get_dlg_mode();
    if (split_mode(mode) && split_multi_step()) return 0;
    if (mode == DLG_MODE_DMC_EVENT && vproc_chk_dlg()) return 0;
    return 1;
}
int chk_allow_cursor_end() { return chk_allow_cursor_top(); }

namespace {

void set_column(INT blk) {
    // Four columns that wrap round: one step right of column 3 is column 0.
    scrl_buf.cur.blk = blk & 3;
    disp_scroll_msg(0);
}

void around_edit(uint16_t num) {
    // 0xFFFF means the list has no such edit, so the window is left alone.
    if (num == 0xFFFF) return;
    const INT pos = lo_CvtNumPos(num);
    if (pos < 0) return;
    make_scroll_msg(pos);
    disp_scroll_msg(0);
}

}  // namespace

void disp_scroll_cur_left() {
    // Adding 3 is one step left modulo 4 and avoids a negative column: 0 becomes 3.
    if (disp_scroll_chk_valid() && chk_allow_cursor_left()) set_column(scrl_buf.cur.blk + 3);
}
void disp_scroll_cur_right() {
    if (disp_scroll_chk_valid() && chk_allow_cursor_right()) set_column(scrl_buf.cur.blk + 1);
}
void disp_scroll_cur_left_most() {
    if (disp_scroll_chk_valid() && chk_allow_cursor_most_left()) set_column(0);
}
void disp_scroll_cur_right_most() {
    if (disp_scroll_chk_valid() && chk_allow_cursor_most_right()) set_column(3);
}

void disp_scroll_cur_up() {
    if (!disp_scroll_chk_valid() || !chk_allow_cursor_up() || cursor_is(DSP_SCRL_MSG_TYP_TOP)) return;
    // Inside the window just the cursor moves. On the top line the window scrolls by one instead,
    // and the cursor keeps its row.
    if (ring(scrl_buf.cur.pos) == ring(scrl_buf.top)) {
        disp_scroll_dial(-1, 0);
        return;
    }
    scrl_buf.cur.pos = ring(scrl_buf.cur.pos - 1);
    disp_scroll_msg(0);
}

void disp_scroll_cur_down() {
    if (!disp_scroll_chk_valid() || !chk_allow_cursor_down() || cursor_is(DSP_SCRL_MSG_TYP_END)) return;
    // The end index points behind the last visible line, hence the - 1.
    if (ring(scrl_buf.cur.pos) == ring(scrl_buf.end - 1)) {
        disp_scroll_dial(1, 0);
        return;
    }
    scrl_buf.cur.pos = ring(scrl_buf.cur.pos + 1);
    disp_scroll_msg(0);
}

void disp_scroll_cur_top() {
    if (disp_scroll_chk_valid() && chk_allow_cursor_top()) around_edit(lo_GetEditNumberTop());
}
void disp_scroll_cur_end() {
    if (disp_scroll_chk_valid() && chk_allow_cursor_end()) around_edit(lo_GetEditNumberEnd());
}

void disp_scroll_page_up() {
    // Moves by a full area height, or by fewer lines when the start of the list stops
    // update_rev_msg.
    if (disp_scroll_chk_valid()) disp_scroll_dial(-area_height(), 0);
}
void disp_scroll_page_down() {
    if (disp_scroll_chk_valid()) disp_scroll_dial(area_height(), 0);
}

// ---- dial, shuttle, searches ----------------------------------------------------------------

void disp_dm_scroll_dial(int pos) {
    DSP_SCRL_BUF &b = scrl_buf;
    const uint16_t now = static_cast<uint16_t>(pos);
    // The dial should not be reporting in this state, so its mode is sent again instead of
    // scrolling.
    if (b.type == SCROLL_TYPE_OFF) {
        set_scroll_dial_mode(SCROLL_TYPE_OFF);
        return;
    }
    // The position is still recorded while scrolling is not possible, so the turns made meanwhile
    // cause no jump afterwards.
    if ((!disp_dm_check() && b.type != SCROLL_TYPE_FULL) || keycode_get_dlg_mode() == DLG_MODE_NOTE) {
        b.dial.pos = now;
        return;
    }
    // The signed 16-bit difference copes with the counter wrapping: from 65530 to 5 gives 11.
    const int d = static_cast<int16_t>(static_cast<uint16_t>(now - b.dial.pos));
    const int mag = d < 0 ? -d : d;
    // A faster turn needs fewer counts for a line, so the list speeds up with the dial.
    const int div = mag < 20 ? 150 : (mag < 40 ? 100 : 50);
    // The remainder of the last call is added in, so slow turns add up. A turn of 30 with 80 left
    // over makes 110: at 100 counts a line that is one line, with 10 kept. A turn backwards keeps
    // a negative remainder.
    const INT s = d + b.dial.val;
    b.dial.val = s % div;
    b.dial.pos = now;
    disp_scroll_dial(s / div, 0);
}

// Sets the reference for the next turn without scrolling.
void disp_dm_scroll_set_dial_pos(int pos) { scrl_buf.dial.pos = static_cast<uint16_t>(pos); }

int disp_dm_scroll_shtl(int speed) {
    DSP_SCRL_BUF &b = scrl_buf;
    // Outside the full type the shuttle is not used for scrolling, and the speed is handed back
    // unchanged.
    if (b.type != SCROLL_TYPE_FULL) return speed;
    const int v = static_cast<int16_t>(speed);
    const int s = v < 0 ? -v : v;
    INT lines, limit;
    // The limit sets how many calls pass between scrolls. The counter restarts at 1 after a
    // scroll, so limit 99 scrolls on every 100th call and limit 4 on every 5th. A speed of 100
    // gives 4 lines every 5 calls.
    if (s <= 29) {
        lines = 1;
        limit = 99;
    } else if (s <= 59) {
        lines = 1;
        limit = 49;
    } else if (s <= 89) {
        lines = 1;
        limit = 4;
    } else if (s <= 119) {
        lines = 4;
        limit = 4;
    } else {
        lines = 8;
        limit = 4;
    }
    INT done = 0;
    // dial.val counts calls here, while the dial uses it for a remainder; set_scroll_dial_mode
    // clears it when either takes over.
    if (b.dial.val > limit) {
        done = v > 0 ? lines : -lines;
        disp_scroll_dial(done, 0);
        b.dial.val = 0;
    }
    b.dial.val++;
    return done;
}

int disp_dm_scroll_edtno(uint16_t num) {
    const INT pos = lo_CvtNumPos(num);
    // An edit number without a position leaves the window as it is and reports 0.
    if (pos < 0) return 0;
    make_scroll_msg(pos);
    disp_scroll_msg(0);
    return 1;
}

int disp_scroll_source(uint16_t num, const char *reel) {
    // Outside the ON type nothing moves and the edit number is returned as it came.
    if (scrl_buf.type != SCROLL_TYPE_ON) return num;
    const INT pos = lo_CvtNumPos(num);
    if (pos < 0) return -1;
    // -1 tells the caller that the edit, or the reel within it, was not found. Both tests come
    // before the window is touched.
    const INT ofs = get_reel_offset(pos, reel);
    if (ofs < 0) return -1;
    make_scroll_msg(pos);
    // The window is first built around the edit and then moved by the offset, which brings the
    // line with the reel under the cursor.
    update_scroll_msg(ofs);
    return disp_scroll_msg(0);
}
