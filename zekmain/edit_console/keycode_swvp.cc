// The switcher's video-process data of an edit: the request listing the
// edit's sources with their crosspoints, and the reply that fills the DM and
// lets the operation that waited for it go on.
#include "zekmain/edit_console/keycode_swvp.h"

#include <cstdint>
#include <cstdio>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/netif/pip_send.h"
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
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"

namespace {

// These are the key values that rcv_swvp_data compares with str->key to find the operation to
// resume. Any other key, or no edit string, resumes nothing.
constexpr uint16_t SWVP_KEY_CRCT = 0x1004;
constexpr uint16_t SWVP_KEY_STORE = 0x1104;
constexpr uint16_t SWVP_KEY_REC = 0x1113;
constexpr uint16_t SWVP_KEY_LM_INSERT = 0xF013;
constexpr uint16_t SWVP_KEY_FLY_END = 0xF017;
constexpr uint16_t SWVP_KEY_FLY_REC_OFF = 0xF018;

// An item with this state is skipped whole, so the stored data of that source stays as it is.
constexpr uint8_t SWVP_STATE_NONE = 255;
constexpr uint8_t SWVP_STATE_ON = 1;
// Sets bits 0 to 5 of valid in one go, used when an item carries the five values as well as the
// state.
constexpr uint8_t SWVP_VALID_ALL = 0x3F;
constexpr uint32_t SWVP_ID_MAX = LOGID_MAX - 1; // 72
// From-, to- and audio source and every logical id as a C roll.
constexpr int SWVP_REQ_MAX = 3 + LOGID_MAX;

// Borrowed pointer, not owned here. snd_swvp_trigger sets it before it decides whether to send, so
// non-null does not prove that a reply is due.
DM_DATA *pSwVpDm;

// High byte first: 0x01, 0x2C gives 300.
uint16_t be16(const uint8_t *p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// data is the packed message body and ids the same list in parallel: ids[i] belongs to the three
// bytes at data + 3 * i.
struct ReqList {
    uint8_t data[SWVP_REQ_MAX * SWVP_REQ_ITEM];
    int cnt;
    LOGID ids[SWVP_REQ_MAX];
};

// Drops ids outside the logical range, since an edit may have no such source. Duplicates are kept:
// a source that is both from- and audio source gets two entries.
void add(ReqList &l, const DM_DATA *dm, LOGID id)
{
    if (id >= LOGID_PGM_MAX || l.cnt >= SWVP_REQ_MAX)
        return;
    uint8_t *p = l.data + l.cnt * SWVP_REQ_ITEM;
    p[0] = static_cast<uint8_t>(id);
    swvp_get_sw_xpt(dm, zek_init_get_cur_init_data(), id, p + 1);
    l.ids[l.cnt++] = id;
}

} // namespace

void swvp_get_sw_xpt(const DM_DATA *dm, const _ZEK_INIT_DATA *init, uint32_t id, uint8_t *out)
{
    // 0xFFFF means that the edit has no temporary crosspoint for this id, and the one from the
    // init data is used.
    uint16_t xpt = dm_get_swer_tmpxpt(dm, id);
    if (xpt == 0xFFFF)
        xpt = zek_init_get_swtchr_xpt(init, static_cast<int32_t>(id));
    out[0] = static_cast<uint8_t>(xpt >> 8);
    out[1] = static_cast<uint8_t>(xpt);
}

DM_DATA *swvp_get_pending_dm() { return pSwVpDm; }
void swvp_reset() { pSwVpDm = nullptr; }

int snd_swvp_trigger(DM_DATA *dm)
{
    // Returning 0 lets the caller go on at once, as no reply will come to resume it.
    if (!dm) {
        std::fprintf(stderr, "[%s] DM POINTER NULL\n", __func__);
        return 0;
    }
    pSwVpDm = dm;
    ReqList l{};
    add(l, dm, dm_get_fromsrc(dm));
    // A cut has no second picture source, so its to-source is left out of the request.
    if (dm_get_efftype(dm) != DM_EFF_CUT)
        add(l, dm, dm_get_tosrc(dm));
    add(l, dm, dm_get_audiosrc(dm));
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        if (dm_chk_csrc(dm, id, DM_CSRC))
            add(l, dm, id);
    // With this check true the data comes from the switcher. One listed source that already has
    // data is enough to skip the request, unless the edit tag asks for sending.
    if (ax_chk_swer_vp()) {
        bool held = false;
        for (int i = 0; i < l.cnt; ++i)
            if (dm_chk_swvp(dm, l.ids[i]))
                held = true;
        if (!held || (dm_get_edittag(dm) & DM_EDITTAG_SWVP_SEND)) {
            // Old values go before the request because the reply skips items with state 255; those
            // sources would otherwise keep outdated data.
            dm_clr_all_swvp(dm);
            // The length is in bytes: four entries give 12.
            pclPipSendSwVpReq(l.cnt * SWVP_REQ_ITEM, l.data);
            // Paired with continue_pfkey at the top of rcv_swvp_data. A return of 1 obliges the
            // caller to stop, because the reply runs the rest.
            pause_pfkey();
            return 1;
        }
        return 0;
    }
    // No request on this path; a setup value of 0 discards the stored data, any other value keeps
    // it.
    if (zek_setup_get_avideo_process_data(zek_setup_get_cur_setup_data()) == 0)
        dm_clr_all_swvp(dm);
    return 0;
}

void rcv_swvp_data(int length, const uint8_t *items)
{
    // Comes before the null check so that the keys paused by the request go on even when no DM is
    // waiting.
    continue_pfkey();
    if (!pSwVpDm) {
        std::fprintf(stderr, "[%s] DM POINTER = NULL\n", __func__);
        return;
    }
    // One reply per request: a second one (late or repeated) must not run
    // the waiting operation again.
    DM_DATA *dm = pSwVpDm;
    // Cleared before the dispatch below, so a new request made by the resumed operation keeps its
    // own pointer.
    pSwVpDm = nullptr;
    // Only whole items count: 30 bytes hold two, and the last two bytes are ignored. With no items
    // the waiting operation still resumes.
    const int n = items && length > 0 ? length / SWVP_RPL_ITEM : 0;
    for (int i = 0; i < n; ++i) {
        const uint8_t *p = items + i * SWVP_RPL_ITEM;
        const uint8_t state = p[3];
        if (p[0] > SWVP_ID_MAX || state == SWVP_STATE_NONE)
            continue;
        SWVPDATA *s = dm_get_swvp(dm, p[0]);
        if (!s)
            continue;
        s->enbl = state;
        // For a state other than on, only the enable bit is marked valid and the five values are
        // left alone.
        s->valid = static_cast<uint8_t>(s->valid | (1u << DM_SWVP_ENBL));
        if (state == SWVP_STATE_ON) {
            s->v_gain = be16(p + 4);
            s->y_gain = be16(p + 6);
            s->c_gain = be16(p + 8);
            s->black = be16(p + 10);
            s->hue = be16(p + 12);
            s->valid = static_cast<uint8_t>(s->valid | SWVP_VALID_ALL);
        }
    }
    EDIT_STR_DATA *str = edl_get_edit_str_data();
    // A missing edit string becomes key 0, which matches no case, so str is non-null wherever a
    // case uses it.
    switch (str ? str->key : 0) {
    case SWVP_KEY_CRCT:
        keycode_dmmod_crct();
        break;
    case SWVP_KEY_STORE:
        keycode_dlgmod_store();
        break;
    case SWVP_KEY_REC:
        keycode_dmmod_sel_rec();
        break;
    case SWVP_KEY_LM_INSERT:
        file_load_eff(str->pDm);
        break;
    case SWVP_KEY_FLY_END:
        fly_edit_exec_end();
        break;
    case SWVP_KEY_FLY_REC_OFF:
        fly_edit_exec_rec_off();
        break;
    default:
        break;
    }
}
