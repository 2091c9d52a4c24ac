// Device track of the auto-edit plan: the system header, the recorder's
// record-enable events and one control record per tape or disk device, with
// the variants of sync play, manual record, non-stop, clip and disk record.
#include "zekmain/auto_ex/ax_track.h"

#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_track_local.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/sys_data/sys_data.h"

using namespace ax_track;

namespace {

// The track is the 14-byte header, a count byte with 8-byte events, then a count byte with 65-byte
// control records. Nothing is padded, so the control part starts wherever the events end: with two
// events at byte 14 + 1 + 16 = 31.
constexpr size_t SYS_LEN = sizeof(ZEK_AX_DEV_SYS_DATA);
constexpr size_t EVT_LEN = sizeof(ZEK_AX_DEV_EVT_DATA);
constexpr size_t CTL_LEN = sizeof(ZEK_AX_DEV_CTL_DATA);
// With 34 events and 16 control records the 1328-byte buffer is exactly full: 14 + 1 + 34 * 8 + 1
// + 16 * 65. Neither limit can grow without the buffer.
constexpr int EVT_TRACK_MAX = 34;
// One entry more than the track holds: only an edit with a preview start
// marker can fill it, and that edit drops its last record-out event.
constexpr int EVT_LST_MAX = EVT_TRACK_MAX + 1;
constexpr int CTL_MAX = 16;

// Event map bits.
constexpr uint32_t EVT_AUDIO = 0xFFFF;
// Video sits directly above the 16 audio bits, so a channel set is one 17-bit number.
constexpr uint32_t EVT_VIDEO = 0x10000;
constexpr uint32_t EVT_CH = 0x1FFFF;
// One bit that stands for the whole channel set. It lies outside EVT_CH, so the code that adds and
// removes single channels leaves it alone.
constexpr uint32_t EVT_ALL = 0x200000;
constexpr uint32_t EVT_CHANNELS = 0x21FFFF;
constexpr uint32_t EVT_FIRST = 0x1000000;
constexpr uint32_t EVT_PVW = 0x2000000;
constexpr uint32_t EVT_REC = 0x4000000;
constexpr uint32_t EVT_LAST = 0x8000000;
// The four flags that survive when a map's channels are stripped. EVT_MARKER is not among them.
constexpr uint32_t EVT_FLAGS = 0xF000000;
constexpr uint32_t EVT_MARKER = 0x10000000;
// Event kinds of the work list.
enum : int { EVT_OUT = 0, EVT_IN = 1, EVT_PVW_START = -1 };

// ax_mode bits of the header.
enum : uint8_t {
    MODE_PVW = 0x01,
    MODE_ASSEMBLE = 0x02,
    MODE_PREREAD = 0x04,
    // Not set with the other mode bits: the control part adds it later, when the first recorder's
    // record asks for it.
    MODE_CF_LEARN = 0x08,
    MODE_IN_SPLIT = 0x10,
    MODE_IN_MSPLIT = 0x20,
    MODE_OUT_SPLIT = 0x40,
    MODE_OUT_MSPLIT = 0x80,
};

// Control record bits.
enum : uint8_t { CTL_SOURCE = 0, CTL_RECORDER = 1, CTL_REC_PLAY = 2 };
// Bits of edit_inf. The same byte also takes the audio-constant bits 0x08 and 0x10 and the speed
// bits 0x01 and 0x02.
enum : uint8_t { EDIT_FIRST_REC = 0x80, EDIT_PREREAD = 0x20 };
enum : uint8_t { EXEC_TC_JUMP = 0x01, EXEC_CF_LEARN = 0x02, EXEC_VTR_RELEASE = 0x04, EXEC_A_RELEASE = 0x08,
                 EXEC_DEV_FILE = 0x10 };

// A work-list entry. The time is in fields, first relative to the recorder in point and later to
// the zero point of the executed part. The kind steers sorting out and merging only and is not
// sent.
struct DevEvt {
    uint32_t map;
    int32_t time;
    int kind;
};

// The control part being written.
struct DevCtl {
    AX_SRC_DATA *src;
    DC_DATA *dc;
    const NS_REC_INF *ns;
    uint8_t *out;   // count byte, then the records
    // Points into the header already written, because a control record can still add a mode bit to
    // it.
    uint8_t *mode;  // ax_mode byte of the header
    // Ids that already have a record. A device used in several roles is controlled once, with the
    // timing of the role handled first.
    uint32_t done[3];
    int count;
    // End of control for ordinary records, before the device's delay is added; it stays 0 for sync
    // play and manual record.
    int32_t ref_out;
    int32_t trans;  // transition point
};

bool preread(const DC_DATA *dc) { return (dc->edt_sts & DC_STS_PREREAD) != 0; }
// A first edit is treated like an assemble throughout the track.
bool assemble(const AX_SRC_DATA *src) { return src->edit_mode == AX_EMD_1STEDIT || src->edit_mode == AX_EMD_ASSEMBLE; }

// ---------------------------------------------------------- settings readers

bool get_setup_sw_mon(const AX_SRC_DATA *src) { return zek_setup_get_swer_monitoring(setup_of(src)) != 0; }
bool get_setup_mx_mon(const AX_SRC_DATA *src) { return zek_setup_get_mixer_monitoring(setup_of(src)) != 0; }

// The audio-constant bits of the port's VTR constants.
uint8_t get_setup_vtr_cnst_audio(const AX_SRC_DATA *src, uint8_t port)
{
    // Setting 1 gives bit 0x10, setting 2 gives bit 0x08, and any other value, including the zero
    // preset here, gives both.
    ZEK_SETUP_VTR_CNST_DTB set{};
    zek_setup_get_vtr_cnst_port(setup_of(src), port, &set);
    switch (set.audio) {
    case 1:
        return 0x10;
    case 2:
        return 0x08;
    default:
        return 0x18;
    }
}

TCDUR get_init_preroll(const AX_SRC_DATA *src)
{
    TCDUR d{};
    zek_init_get_pre_roll_time(init_of(src), &d);
    return d;
}
TCDUR get_init_postroll(const AX_SRC_DATA *src)
{
    TCDUR d{};
    zek_init_get_post_roll_time(init_of(src), &d);
    return d;
}

// The device port of the id (R as R1), 255 without one.
uint8_t get_init_port_num(const AX_SRC_DATA *src, uint32_t id)
{
    // Any number outside the port table becomes 255, the one value the callers test for.
    const uint8_t port = zek_init_get_port_number(init_of(src), static_cast<int32_t>(id));
    return port < ZEK_INIT_PORT_MAX ? port : 255;
}

bool vdcp_port(uint8_t port)
{
    const _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
    return s != nullptr && s->type == SERIAL_PORT_VDCP;
}

// The sync grade the panel drives the device with.
uint8_t get_aux_setup_syc_grd(const AX_SRC_DATA *src, uint8_t port)
{
    // The configured grade is only a starting point. A disk port gets at least 3, so 0 becomes 3
    // and 4 stays. A tape port whose device type matches the mask gets 5 with the VQE control on,
    // otherwise also at least 3. Other ports keep the configured grade.
    uint8_t g = zek_auxsetup_get_port_sync_grade(aux_of(src), port);
    const _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
    const int type = s != nullptr ? s->type : SERIAL_PORT_NONE;
    if (type == SERIAL_PORT_VTR && (sys_data_get_dev_type(port) & 0xF0F0) == 0xD000)
        g = zek_setup_get_vqe_control(setup_of(src)) == 1 ? 5 : (g < 3 ? 3 : g);
    else if ((type == SERIAL_PORT_DDR || type == SERIAL_PORT_VDCP) && g < 3)
        g = 3;
    return g;
}

// The timecode source of the port: its temporary source when one is set,
// else the aux setup's.
uint8_t get_aux_setup_tc_src(const AX_SRC_DATA *src, uint8_t port)
{
    // 5 means that no temporary source is set.
    const uint8_t tmp = get_tmp_tc_src(port);
    return tmp != 5 ? tmp : zek_auxsetup_get_port_tc_source(aux_of(src), port);
}

bool get_aux_setup_tc_jump(const AX_SRC_DATA *src, uint8_t port)
{
    return zek_auxsetup_get_port_tc_jump(aux_of(src), port) == 1;
}

// ---------------------------------------------------------------- header

uint8_t set_dev_sys_type(const AX_SRC_DATA *src) { return src->edit == AX_EDIT_REC ? 0 : 1; }

// Preview: any kind but record and review, unless both the switcher and
// the mixer monitor elsewhere.
bool dev_preview(const AX_SRC_DATA *src)
{
    if (src->edit == AX_EDIT_REC || src->edit == AX_EDIT_RVW)
        return false;
    // One signal monitored elsewhere still leaves a preview of the other; the event list then
    // drops the channels of the monitored one.
    return !(get_setup_sw_mon(src) && get_setup_mx_mon(src));
}

uint8_t set_dev_sys_mode(const AX_SRC_DATA *src, const DC_DATA *dc)
{
    uint8_t m = 0;
    if (dev_preview(src))
        m |= MODE_PVW;
    if (assemble(src))
        m |= MODE_ASSEMBLE;
    if (preread(dc))
        m |= MODE_PREREAD;
    if (dc->edt_sts & DC_STS_IN_SPLIT)
        m |= MODE_IN_SPLIT;
    if (dc->edt_sts & DC_STS_IN_MSPLIT)
        m |= MODE_IN_MSPLIT;
    // Out splits are reported only for insert edits. An assemble edit has its last record-out
    // event removed from the list as well.
    if (!(m & MODE_ASSEMBLE)) {
        if (dc->edt_sts & DC_STS_OUT_SPLIT)
            m |= MODE_OUT_SPLIT;
        if (dc->edt_sts & DC_STS_OUT_MSPLIT)
            m |= MODE_OUT_MSPLIT;
    }
    return m;
}

// n seconds as a field count of the given timecode type.
int32_t seconds(int n, uint8_t type) { return n * TcGetInfField(TCINF_01S, type); }

int32_t set_dev_sys_preroll(const AX_SRC_DATA *src)
{
    const TCDUR pre = get_init_preroll(src);
    // A switcher preview uses a fixed two seconds, counted in the timecode type of the configured
    // pre-roll.
    return src->edit == AX_EDIT_SW_PVW ? seconds(2, pre.tctype) : pre.tcfield;
}

int32_t set_dev_sys_postroll(const AX_SRC_DATA *src)
{
    const TCDUR post = get_init_postroll(src);
    // Assemble edits get one second for a review and two for any other kind, a record included.
    // Insert edits get one second for a record, and only their other kinds use the configured
    // post-roll.
    if (assemble(src))
        return seconds(src->edit == AX_EDIT_RVW ? 1 : 2, post.tctype);
    if (src->edit == AX_EDIT_REC)
        return seconds(1, post.tctype);
    return post.tcfield;
}

void set_dev_sys_userbit(ZEK_AX_DEV_SYS_DATA &h, uint32_t bits) { ax_put_be32(h.usr_bit, bits); }

void set_dev_sys_data(uint8_t *out, const AX_SRC_DATA *src, const DC_DATA *dc)
{
    // Built in a zeroed local and copied out as bytes, so fields that are not set go out as zero.
    ZEK_AX_DEV_SYS_DATA h{};
    h.ax_type = set_dev_sys_type(src);
    h.ax_mode = set_dev_sys_mode(src, dc);
    set_dev_sys_userbit(h, src->usrs_bit);
    ax_put_be32(h.preroll, static_cast<uint32_t>(set_dev_sys_preroll(src)));
    ax_put_be32(h.postroll, static_cast<uint32_t>(set_dev_sys_postroll(src)));
    std::memcpy(out, &h, SYS_LEN);
}

// A sync play: kind and pre-roll only.
void set_dev_sys_sync_play_data(uint8_t *out, const AX_SRC_DATA *src)
{
    ZEK_AX_DEV_SYS_DATA h{};
    // Mode and post-roll stay zero, so no preview or split bit reaches a sync play.
    h.ax_type = 1;
    ax_put_be32(h.preroll, static_cast<uint32_t>(get_init_preroll(src).tcfield));
    std::memcpy(out, &h, SYS_LEN);
}

// A manual record: kind record and the user bits only.
void set_dev_sys_man_rec_data(uint8_t *out, const AX_SRC_DATA *src)
{
    // The type stays 0, which is the record type. set_dev_sys_type would answer 1 here, because it
    // knows only AX_EDIT_REC as a record.
    ZEK_AX_DEV_SYS_DATA h{};
    set_dev_sys_userbit(h, src->usrs_bit);
    std::memcpy(out, &h, SYS_LEN);
}

// A file record: kind and mode, then the user bits, pre-roll and post-roll
// of the plan's system data.
void set_dev_sys_file_rec_data(uint8_t *out, const AX_DATA *plan, const AX_SRC_DATA *src, const DC_DATA *dc)
{
    ZEK_AX_DEV_SYS_DATA h{};
    h.ax_type = set_dev_sys_type(src);
    h.ax_mode = set_dev_sys_mode(src, dc);
    // These three fields are already big-endian in the plan, so they are copied without
    // conversion. The plan's system data must therefore be filled before this track is built.
    std::memcpy(h.usr_bit, plan->ax_sys_data.ub, 4);
    std::memcpy(h.preroll, plan->ax_sys_data.preroll, 4);
    std::memcpy(h.postroll, plan->ax_sys_data.postroll, 4);
    std::memcpy(out, &h, SYS_LEN);
}

// ---------------------------------------------------------------- events

// The times of the record-enable events relative to the recorder in point:
// in and out, plus one field each for a point on the second field.
int32_t get_dev_evt_refin() { return 0; }
int32_t get_dev_evt_refout(const DC_DATA *dc) { return rec_dur(dc); }
// A point on the second field lies one field later, so an in point of that type gives an event at
// 1 instead of 0.
int32_t get_dev_evt_fldin(const DC_DATA *dc) { return dc->bkg.rec.time.in_type ? 1 : 0; }
int32_t get_dev_evt_fldout(const DC_DATA *dc) { return dc->bkg.rec.time.out_type ? 1 : 0; }

// The record-enable events of the recorder: 0 to EVT_LST_MAX entries, -1
// when they do not fit the work list.
int get_dev_evt_lst(DevEvt *lst, const AX_SRC_DATA *src, const DC_DATA *dc, uint8_t mode)
{
    // Entries are collected in no particular time order and may share a time; chk_dev_evt_lst
    // sorts and merges them afterwards.
    int n = 0;
    bool full = false;
    auto add = [&](uint32_t map, int32_t time, int kind) {
        // A signal that is not edited gives no entry, so the callers below need not test for empty
        // maps.
        if (map == 0)
            return;
        // Overflow is only remembered here and turned into -1 at the end, so a shortened list is
        // never used.
        if (n >= EVT_LST_MAX) {
            full = true;
            return;
        }
        lst[n++] = DevEvt{map, time, kind};
    };
    uint32_t v = (dc->emd.v_map & 1) ? EVT_VIDEO : 0;
    uint32_t a = dc->emd.a_map & EVT_AUDIO;
    const int32_t in = get_dev_evt_refin();
    const int32_t out = get_dev_evt_refout(dc);
    const int32_t f_in = get_dev_evt_fldin(dc);
    const int32_t f_out = get_dev_evt_fldout(dc);
    // Outside a real record, an assemble edit first gets a marker one second after the in point.
    // It stays even when no channel is previewed, so the early returns below can still answer 1.
    if (src->edit != AX_EDIT_REC) {
        if (mode & MODE_ASSEMBLE)
            add(EVT_MARKER, in + one_second(), EVT_PVW_START);
        if (!(mode & MODE_PVW))
            return n;
        if (get_setup_sw_mon(src))
            v = 0;
        if (get_setup_mx_mon(src))
            a = 0;
        if (v == 0 && a == 0)
            return n;
    }
    // With split base 1 audio switches at the edit point and video is displaced by the split
    // duration; otherwise it is the other way round. With base 0 and duration 30, video goes in at
    // 0 and audio at 30; with -30, audio goes in at -30. The second-field correction applies only
    // to the signal at the edit point.
    const DC_SPLIT &sp = dc->bkg.split;
    const bool base_audio = sp.base == 1;
    // Into record.
    if (dc->edt_sts & DC_STS_IN_SPLIT) {
        add(base_audio ? a : v, in + f_in, EVT_IN);
        add(base_audio ? v : a, in + sp.info[0].dur, EVT_IN);
    } else if (dc->edt_sts & DC_STS_IN_MSPLIT) {
        // Video switches at the edit point and each edited audio channel at its own displacement.
        // A displacement of 0 means the edit point itself, so such channels share the video's time
        // and are merged with it later.
        add(v, in + f_in, EVT_IN);
        for (int i = 0; i < 16; ++i)
            if (a & (1u << i))
                add(1u << i, sp.info[0].m_dur[i] != 0 ? in + sp.info[0].m_dur[i] : in + f_in, EVT_IN);
    } else {
        add(v | a, in + f_in, EVT_IN);
    }
    // Out of record.
    if (dc->edt_sts & DC_STS_OUT_SPLIT) {
        // The out side mirrors the in side, with the second split record and the record duration
        // as base.
        add(base_audio ? a : v, out + f_out, EVT_OUT);
        add(base_audio ? v : a, out + sp.info[1].dur, EVT_OUT);
    } else if (dc->edt_sts & DC_STS_OUT_MSPLIT) {
        add(v, out + f_out, EVT_OUT);
        for (int i = 0; i < 16; ++i)
            if (a & (1u << i))
                add(1u << i, sp.info[1].m_dur[i] != 0 ? out + sp.info[1].m_dur[i] : out + f_out, EVT_OUT);
    } else {
        add(v | a, out + f_out, EVT_OUT);
    }
    return full ? -1 : n;
}

// Sorts, moves to the plan's zero point, merges and gives the maps their
// flags and running channel sets; answers the entries left in p.
int chk_dev_evt_lst(DevEvt **p, int n, const AX_SRC_DATA *src, const DC_DATA *dc, uint8_t mode)
{
    // Exchange sort by time.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (p[j]->time < p[i]->time) {
                // Only the pointers change places; the entries stay where they are in the caller's
                // list.
                DevEvt *t = p[i];
                p[i] = p[j];
                p[j] = t;
            }
    // Zero point of the executed part.
    int32_t zero = 0;
    // The part's zero point: the earlier signal of a split in, the transition point, or the record
    // out point. With a split in of -30, audio at -30 moves to 0 and video at 0 moves to 30.
    switch (src->part) {
    case AX_PART_IN:
        if (split_in(dc) && dc->bkg.split.info[0].dur < 0)
            zero = dc->bkg.split.info[0].dur;
        break;
    case AX_PART_TRANS:
        zero = ax_get_trans_point_ref_time(dc);
        break;
    case AX_PART_OUT:
        zero = rec_dur(dc);
        break;
    default:
        break;
    }
    int m = 0;
    for (int i = 0; i < n; ++i) {
        DevEvt *e = p[i];
        if (e->time >= zero) {
            e->time -= zero;
        } else {
            // A preview marker before the zero point is dropped, while channel events there are
            // kept at -1. They tell which channels are already recording when the part begins. In
            // events at 0 and 15 before a transition at 60 both become -1 and are merged below.
            if (e->kind == EVT_PVW_START)
                continue;
            e->time = -1;
        }
        p[m++] = e;
    }
    n = m;
    // Equal times merge into the first.
    m = 0;
    // Entries with one time become one event. The same kind joins the channel sets; a different
    // kind takes its channels away from the first entry. An in event for video and audio 1 that
    // meets an out event for video keeps audio 1 only.
    for (int i = 0; i < n;) {
        DevEvt *first = p[i];
        int j = i + 1;
        for (; j < n && p[j]->time == first->time; ++j) {
            if (p[j]->kind == first->kind)
                first->map |= p[j]->map;
            else
                first->map &= ~(p[j]->map & EVT_CHANNELS);
        }
        p[m++] = first;
        i = j;
    }
    n = m;
    // First and last events.
    int first_in = -1, last_in = -1, last_out = -1;
    // The flags depend on the positions left after merging, so this search cannot be done earlier.
    for (int i = 0; i < n; ++i) {
        if (p[i]->kind == EVT_IN) {
            if (first_in < 0)
                first_in = i;
            last_in = i;
        } else if (p[i]->kind == EVT_OUT) {
            last_out = i;
        }
    }
    // The first in event also tells whether the channels go to preview or to record.
    if (first_in >= 0)
        p[first_in]->map |= EVT_FIRST | ((mode & MODE_PVW) ? EVT_PVW : EVT_REC);
    // An assemble edit switches everything on at its last in event and has no closing event, so
    // its last out event is removed. This also brings a full work list of 35 entries back to the
    // 34 the track holds.
    if (mode & MODE_ASSEMBLE) {
        if (last_in >= 0)
            p[last_in]->map |= EVT_ALL;
        if (last_out >= 0) {
            for (int i = last_out; i + 1 < n; ++i)
                p[i] = p[i + 1];
            --n;
            // The entries behind the removed one moved down by one, so the index of the first in
            // event must follow.
            if (first_in > last_out)
                --first_in;
        }
    } else if (last_out >= 0) {
        p[last_out]->map |= EVT_LAST;
    }
    // Running channel sets.
    if (first_in >= 0) {
        // From here on a map no longer says what changes but which channels are on after the
        // event. Video in at 0 and audio 1 in at 30 give channel bits 0x10000 and then 0x10001;
        // audio 1 going out gives 0x10000 again.
        uint32_t run = 0;
        for (int i = first_in; i < n; ++i) {
            DevEvt *e = p[i];
            if (e->kind == EVT_IN) {
                if (e->map & EVT_ALL) {
                    // EVT_ALL replaces the single channel bits in the map, while the running set
                    // takes all 17 channels so that a later out event subtracts correctly.
                    e->map &= EVT_ALL | EVT_FLAGS;
                    run = EVT_CH;
                } else {
                    run |= e->map & EVT_CH;
                    e->map = (e->map & ~EVT_CH) | run;
                }
            } else if (e->kind == EVT_OUT) {
                if (e->map & EVT_LAST) {
                    // The closing event carries flags only: no channel is left on.
                    e->map &= EVT_FLAGS;
                    run = 0;
                } else {
                    // Only the remaining channels are sent for an out event before the last.
                    run &= ~(e->map & EVT_CH);
                    e->map = run;
                }
            }
        }
    }
    return n;
}

// Count byte and the events; -1 when they do not fit the track.
int set_dev_evt_lst(uint8_t *out, DevEvt *const *p, int n)
{
    if (n > EVT_TRACK_MAX) {
        std::fprintf(stderr, "[set_dev_evt_lst] %d events, the track holds %d\n", n, EVT_TRACK_MAX);
        return -1;
    }
    out[0] = static_cast<uint8_t>(n);
    for (int i = 0; i < n; ++i) {
        ZEK_AX_DEV_EVT_DATA e{};
        ax_put_be32(e.map, p[i]->map);
        // A time of -1 goes out as 0xFFFFFFFF.
        ax_put_be32(e.time, static_cast<uint32_t>(p[i]->time));
        std::memcpy(out + 1 + size_t(i) * EVT_LEN, &e, EVT_LEN);
    }
    return 1 + n * static_cast<int>(EVT_LEN);
}

// The event part: its length, or -1 when it could not be written.
int set_dev_evt_data(uint8_t *out, const AX_SRC_DATA *src, const DC_DATA *dc, uint8_t mode)
{
    // The count is cleared first, so each early return of 1 leaves a complete, empty event part of
    // one byte.
    out[0] = 0;
    if (src->edit != AX_EDIT_REC && !(mode & (MODE_PVW | MODE_ASSEMBLE)))
        return 1;
    // The entries live in lst and are reordered, merged and dropped through p, so both arrays must
    // last until the track is written.
    DevEvt lst[EVT_LST_MAX];
    DevEvt *p[EVT_LST_MAX];
    int n = get_dev_evt_lst(lst, src, dc, mode);
    if (n < 0) {
        std::fprintf(stderr, "[get_dev_evt_lst] more than %d record events\n", EVT_LST_MAX);
        return -1;
    }
    for (int i = 0; i < n; ++i)
        p[i] = &lst[i];
    if (n == 0)
        return 1;
    n = chk_dev_evt_lst(p, n, src, dc, mode);
    if (n == 0)
        return 1;
    return set_dev_evt_lst(out, p, n);
}

// The manual record's one event: all channels for assemble and first edit,
// else the edited channels.
int set_dev_evt_man_rec_data(uint8_t *out, const AX_SRC_DATA *src, const DC_DATA *dc)
{
    // A single event at time 0 that needs no sorting or running set, so it goes straight to the
    // writer. An insert with video and audio 1 and 2 gives 0x1000000 + 0x10000 + 0x3 = 0x1010003.
    uint32_t map = EVT_ALL;
    if (!assemble(src))
        map = EVT_FIRST + ((dc->emd.v_map & 1) << 16) + (dc->emd.a_map & EVT_AUDIO);
    DevEvt e{map, 0, EVT_IN};
    DevEvt *p[1] = {&e};
    return set_dev_evt_lst(out, p, 1);
}

// -------------------------------------------------------------- controls

int32_t get_dev_ctl_refin() { return 0; }

// Until when the panel controls the devices.
int32_t get_dev_ctl_refout(const AX_SRC_DATA *src, const DC_DATA *dc, int32_t trans)
{
    // An open end has no usable duration, so control runs for ten hours whichever part is
    // executed.
    if (open_end(dc))
        return ten_hours();
    const DC_SPLIT &sp = dc->bkg.split;
    // An early split in and a late split out lengthen the control time. With duration 300, split
    // in -30 and split out 20, the in part lasts 350, a transition part at 100 lasts 300 - 100 +
    // 20 = 220, and the out part lasts 20.
    const int32_t c = split_in(dc) && sp.info[0].dur < 0 ? -sp.info[0].dur : 0;
    const int32_t e = split_out(dc) && sp.info[1].dur > 0 ? sp.info[1].dur : 0;
    const int32_t rd = dc->bkg.rec.time.dur;
    switch (src->part) {
    case AX_PART_TRANS:
        return rd - trans + e;
    case AX_PART_OUT:
        return e;
    default:
        return rd + c + e;
    }
}

// Moves the slot's in point by the time t at its speed; -1 when it fails.
int set_dev_ctl_tapein(DC_SRC &slot, int32_t t)
{
    if (t == 0)
        return 0;
    // t is record time and may be negative, which moves the in point back. When a speed is set, t
    // is first converted to the distance the device covers; 1000 is the speed used for slots
    // without one.
    int32_t d = t;
    if (slot.time.set_map & DC_SET_DMC)
        dc_cvt_dmc_dur(&d, t, slot.time.dmc, 1000);
    TCPOS in{};
    TcSetPosData(&in, slot.time.in, slot.time.tctype);
    TCDUR dd{};
    TcSetDurData(&dd, d, slot.time.tctype);
    TCPOS moved{};
    if (TcAddPosDur(&moved, &in, &dd) != 0)
        return -1;
    // The slot changes only after the addition has succeeded. Callers pass a copy, so the edit's
    // own in point is never moved.
    slot.time.in = moved.tcfield;
    return 0;
}

bool done(const DevCtl &b, uint32_t id) { return dm_idset_chk(b.done, id); }

// A slot that may be controlled: in use, a tape or disk device, not yet
// controlled.
bool chk_dev_ctl_src(const DevCtl &b, const DC_SRC &s) { return present(s) && controlled_device(s.id) && !done(b, s.id); }
bool wanted_rec(const DevCtl &b, const DC_SRC &s)
{
    // LOGID_PGM_MAX marks a recorder slot without an id.
    return s.id != LOGID_PGM_MAX && controlled_device(s.id) && !done(b, s.id);
}

// The audio source is a controlled device other than the id.
bool chk_dev_ctl_audiosrc(const DevCtl &b, uint32_t id)
{
    // True when sound and picture come from different devices. The roll functions need this in a
    // split: a shared device must start with whichever signal comes first.
    const DC_SRC &a = b.dc->bkg.audio;
    return present(a) && controlled_device(a.id) && a.id != id;
}

uint8_t get_dev_edit_inf(const AX_SRC_DATA *src, const DC_SRC &slot, uint8_t bits, uint8_t port)
{
    // Combines the role bits, the port's audio bits and, for a set speed, 0x03 for speed type 1 or
    // 0x01 for the others.
    uint8_t e = bits | get_setup_vtr_cnst_audio(src, port);
    if (slot.time.set_map & DC_SET_DMC)
        e |= slot.time.dmctype == 1 ? 0x03 : 0x01;
    return e;
}

uint8_t get_dev_exec_inf(DevCtl &b, const DC_SRC &slot, uint8_t ctl_type, uint8_t edit_bits, uint8_t bits,
                         uint8_t tc_src, uint8_t syc, uint8_t port)
{
    const AX_SRC_DATA *src = b.src;
    const bool jump = get_aux_setup_tc_jump(src, port);
    uint8_t e = bits;
    if ((tc_src < 2 || tc_src == 3) && jump)
        e |= EXEC_TC_JUMP;
    // Needs the first-recorder bit, which no source record carries, so at most the first recorder
    // can ask for this. It also requires grade 0 and no timecode jump, and the header's mode byte
    // is updated to match.
    if (src->edit <= AX_EDIT_SW_PVW && (edit_bits & EDIT_FIRST_REC) && syc == 0 && tc_src != 2 && !jump &&
        sys_data_chk_cf_lrn_req(slot.id, port, slot.reel) == 1) {
        e |= EXEC_CF_LEARN;
        if (b.mode != nullptr)
            *b.mode |= MODE_CF_LEARN;
    }
    // Applies to record and the first two preview kinds. A recorder that merely plays is released
    // like a source, because only CTL_RECORDER is excluded.
    if (zek_init_get_vtr_release(init_of(src)) == 1 && keycode_get_cons_mode() != CONS_MODE_AUTOREC &&
        src->edit <= AX_EDIT_P_PVW && ctl_type != CTL_RECORDER)
        e |= EXEC_VTR_RELEASE;
    if (vdcp_port(port) && slot.devfile[0] != 0)
        e |= EXEC_DEV_FILE;
    return e;
}

// The device constants of the port.
void set_vtr_const(const AX_SRC_DATA *src, uint8_t port, uint8_t *out) { get_setup_vtr_const_dtb(setup_of(src), port, out); }
void set_vdcp_const(const AX_SRC_DATA *src, uint8_t port, uint8_t *out)
{
    // These constants are copied as stored, so set.data must not be longer than the 16 bytes of
    // vtr_cnst they go into.
    ZEK_SETUP_VTR_CNST_DTB set{};
    zek_setup_get_vtr_cnst_port(setup_of(src), port, &set);
    std::memcpy(out, set.data, sizeof set.data);
}
void set_dev_dtb(const AX_SRC_DATA *src, uint8_t port, uint8_t *out)
{
    if (vdcp_port(port))
        set_vdcp_const(src, port, out);
    else
        set_vtr_const(src, port, out);
}

// Writes one control record; 1 when written, 0 when the device has no port
// or the records are full.
int set_dev_ctl_src(DevCtl &b, const DC_SRC &slot, uint8_t ctl_type, uint8_t edit_bits, uint8_t exec_bits,
                    int32_t ref_in, int32_t ref_out, int32_t io_dly)
{
    const uint32_t id = slot.id;
    const uint8_t port = get_init_port_num(b.src, id);
    // Nothing is marked on this return or the next, so the device does not count as controlled.
    if (port == 255)
        return 0;
    if (b.count >= CTL_MAX) {
        std::fprintf(stderr, "[set_dev_ctl_src] control records full, id %u left out\n", id);
        return 0;
    }
    // The limit is applied before the delay is used, so the signed byte and the shifted times
    // below agree: -160 becomes -128 in both.
    if (io_dly > 127)
        io_dly = 127;
    if (io_dly < -128)
        io_dly = -128;
    ZEK_AX_DEV_CTL_DATA c{};
    // The record names R as R1, but the bookkeeping at the end uses the slot's own id.
    c.log_id = static_cast<uint8_t>(id == LOGID_R ? static_cast<uint32_t>(LOGID_R1) : id);
    c.port_num = port;
    c.ctl_type = ctl_type;
    const uint8_t tc_src = get_aux_setup_tc_src(b.src, port);
    const uint8_t syc = get_aux_setup_syc_grd(b.src, port);
    c.edit_inf = get_dev_edit_inf(b.src, slot, edit_bits, port);
    c.exec_inf = get_dev_exec_inf(b, slot, ctl_type, edit_bits, exec_bits, tc_src, syc, port);
    c.syc_type = syc;
    c.tc_type = slot.time.tctype;
    c.tc_src = tc_src;
    c.io_dly = static_cast<int8_t>(io_dly);
    set_dev_dtb(b.src, port, c.vtr_cnst);
    if (vdcp_port(port)) {
        // The field is always terminated, which leaves at most 23 characters of the name.
        std::memcpy(c.ddr_name, slot.devfile, sizeof c.ddr_name);
        c.ddr_name[sizeof c.ddr_name - 1] = 0;
    }
    ax_put_be32(c.speed, static_cast<uint32_t>(slot.time.dmc));
    // Start and end move together by the delay, so the controlled length stays the same: with -4,
    // a span of 0 to 300 becomes -4 to 296.
    ax_put_be32(c.ref_in, static_cast<uint32_t>(ref_in + io_dly));
    ax_put_be32(c.ref_out, static_cast<uint32_t>(ref_out + io_dly));
    ax_put_be32(c.tape_in, static_cast<uint32_t>(slot.time.in));
    std::memcpy(b.out + 1 + size_t(b.count) * CTL_LEN, &c, CTL_LEN);
    // Count, done set and plan-wide bitmap change only once the record is in place; the count also
    // gives the position of the next record.
    ++b.count;
    dm_idset_on(b.done, id);
    ax_set_lgid_bitmap(id);
    return 1;
}

int32_t in_split(const DC_DATA *dc) { return split_in(dc) ? dc->bkg.split.info[0].dur : 0; }

// One recorder slot, shifted by t; 1 when written.
int set_dev_ctl_rec_db(DevCtl &b, const DC_SRC &m, bool first, int32_t t)
{
    const AX_SRC_DATA *src = b.src;
    const bool pre = preread(b.dc);
    uint8_t ctl = CTL_RECORDER;
    uint8_t edit = first ? EDIT_FIRST_REC : 0;
    if (pre)
        edit |= EDIT_PREREAD;
    // In these previews the recorder acts as a player, and gets no record at all when the header
    // has no preview bit. With preread, AX_EDIT_P_PVW keeps it as a recorder.
    if ((src->edit == AX_EDIT_P_PVW && !pre) || src->edit == AX_EDIT_SW_PVW) {
        // The recorder plays the preview only when the edit is shown on it.
        if (!(*b.mode & MODE_PVW))
            return 0;
        ctl = CTL_REC_PLAY;
    } else if (src->edit == AX_EDIT_R_PVW || src->edit == AX_EDIT_RVW) {
        // These kinds drop the preread bit again.
        edit = first ? EDIT_FIRST_REC : 0;
    }
    if (ctl == CTL_REC_PLAY) {
        // A recorder that is to play is left out when its status is one of these three values; one
        // that records is not checked here.
        const uint8_t st = get_dev_status(static_cast<int32_t>(m.id));
        if (st == 0 || st == 25 || st == 255)
            return 0;
    }
    // The slot is copied because its in point is moved to the start of the executed part.
    DC_SRC s = m;
    if (set_dev_ctl_tapein(s, t) != 0)
        return 0;
    if (set_dev_ctl_src(b, s, ctl, edit, 0, get_dev_ctl_refin(), b.ref_out, get_init_out_dly(src, s.id)) != 1)
        return 0;
    // Marks R as done together with any of R1 to R4, so a source slot that names R does not get a
    // second record.
    if (s.id >= LOGID_R1 && s.id <= LOGID_R4)
        dm_idset_on(b.done, LOGID_R);
    return 1;
}

// Recorders: every multi-record slot with an id.
void set_dev_ctl_rec(DevCtl &b)
{
    const DC_DATA *dc = b.dc;
    // The recorder must stand where the part begins: ahead of its in point by an early split, at
    // the transition point, or at the out point.
    int32_t shift = 0;
    switch (b.src->part) {
    case AX_PART_IN:
        shift = in_split(dc) < 0 ? in_split(dc) : 0;
        break;
    case AX_PART_TRANS:
        shift = b.trans;
        break;
    case AX_PART_OUT:
        shift = rec_dur(dc);
        break;
    default:
        break;
    }
    // Cleared only after a record was written, so when the first slot is skipped the next recorder
    // becomes the first.
    bool first = true;
    for (const DC_SRC &m : dc->bkg.mltrec)
        if (wanted_rec(b, m) && set_dev_ctl_rec_db(b, m, first, shift) == 1)
            first = false;
}

void set_dev_ctl_aroll(DevCtl &b)
{
    const AX_SRC_DATA *src = b.src;
    const DC_DATA *dc = b.dc;
    const DC_BKG &g = dc->bkg;
    if (!chk_dev_ctl_src(b, g.aroll))
        return;
    DC_SRC s = g.aroll;
    const int32_t sec = one_second();
    const int cons = keycode_get_cons_mode();
    // Early release is ruled out when the edit's audio comes from the same device, since that must
    // keep running, and also with preread or in the two consoles named.
    const bool release = zek_init_get_a_roll_release_mode(init_of(src)) == 1 && cons != CONS_MODE_AUTOREC &&
                         cons != CONS_MODE_FLYEDT && g.audio.id != s.id && !preread(dc);
    int32_t ref_in = get_dev_ctl_refin(), ref_out = b.ref_out, shift = 0;
    uint8_t exec = 0;
    switch (src->part) {
    case AX_PART_IN: {
        int32_t d_a = s.time.dur;
        if (split_in(dc)) {
            // A negative d puts the part's zero point that much before the in point. Either the
            // device starts later with its in point unchanged, or it starts at zero from an
            // earlier tape position. With d = -30 that is ref_in 30 or a shift of -30.
            const int32_t d = g.split.info[0].dur;
            const bool sep = chk_dev_ctl_audiosrc(b, s.id);
            if (d >= 0) {
                // Video comes d later than the separate audio, so the device starts d later and d
                // further along its tape.
                if (g.split.base == 1 && sep) {
                    shift = d;
                    ref_in += d;
                }
            } else {
                if ((g.split.base == 0 && sep) || dc_get_eff_typ(dc) == 12)
                    ref_in -= d;
                else
                    shift = d;
                // The A-roll's time up to the transition grows by the early split, since it is
                // counted from the new zero point.
                d_a -= d;
            }
        }
        // The device is needed until the transition is over, plus one second. With d_a 120, a
        // second of 60 fields and rate 30 it is released at 210, provided control would otherwise
        // last longer.
        if (release && g.eff_typ >= DM_EFF_MIX && g.eff_typ <= DM_EFF_NAM) {
            const int32_t until = d_a + sec + g.tran.rate;
            if (until < ref_out) {
                ref_out = until;
                exec |= EXEC_A_RELEASE;
            }
        }
        break;
    }
    case AX_PART_TRANS:
        shift = b.trans;
        if (release && sec + g.tran.rate < ref_out) {
            ref_out = sec + g.tran.rate;
            exec |= EXEC_A_RELEASE;
        }
        break;
    case AX_PART_OUT:
        // After the transition a releasable A-roll is no longer needed, so the out part does not
        // control it.
        if (release)
            return;
        shift = rec_dur(dc);
        break;
    default:
        break;
    }
    if (set_dev_ctl_tapein(s, shift) != 0)
        return;
    set_dev_ctl_src(b, s, CTL_SOURCE, 0, exec, ref_in, ref_out, get_init_in_dly(src, s.id));
}

void set_dev_ctl_broll(DevCtl &b)
{
    const AX_SRC_DATA *src = b.src;
    const DC_DATA *dc = b.dc;
    const DC_BKG &g = dc->bkg;
    if (!chk_dev_ctl_src(b, g.broll))
        return;
    // Works on a copy, as the in point is shifted. Which of start time and tape position moves
    // depends on the effect kind, on the split, and on whether the audio comes from this device.
    DC_SRC s = g.broll;
    const uint8_t kind = dc_get_eff_typ(dc);
    const int32_t p = b.trans;
    const uint8_t base = g.split.base;
    int32_t ref_in = get_dev_ctl_refin(), shift = 0;
    switch (src->part) {
    case AX_PART_IN: {
        if (kind <= 1)
            return;
        const bool sp = split_in(dc);
        const int32_t d = sp ? g.split.info[0].dur : 0;
        // For these kinds the device runs from the in point, not from the transition, and is
        // placed in a split like an A-roll.
        if (kind == 6 || kind >= 13) {
            if (sp) {
                const bool sep = chk_dev_ctl_audiosrc(b, s.id);
                if (d >= 0) {
                    if (base == 1 && sep) {
                        ref_in += d;
                        shift = d;
                    }
                } else if (base == 0 && sep) {
                    ref_in -= d;
                } else {
                    shift = d;
                }
            }
        } else if (g.audio.id != s.id) {
            // Only the picture is needed, so the device starts at its in point when the transition
            // comes. With p = 100 and d = -30 it starts at 130.
            ref_in = p;
            if (sp && d < 0)
                ref_in -= d;
        } else if (!sp) {
            // Its audio is needed from the start, so it begins p ahead of its in point and reaches
            // that point at the transition.
            shift = -p;
        } else if (d < 0) {
            // With base 1 the audio still starts at the edit point, which now lies -d after zero.
            // With base 0 the audio itself comes early, so the tape starts further back: p = 100
            // and d = -30 give a shift of -130.
            if (base == 1) {
                ref_in -= d;
                shift = -p;
            } else {
                shift = d - p;
            }
        } else if (base == 0) {
            // The audio follows d after the edit point. If that is not before the transition, the
            // transition decides the start. Otherwise the device starts with the audio: p = 100
            // and d = 40 give ref_in 40 and a shift of -60, which again reaches the in point at
            // 100.
            if (d >= p) {
                ref_in = p;
            } else {
                ref_in += d;
                shift = d - p;
            }
        } else {
            shift = -p;
        }
        break;
    }
    case AX_PART_TRANS:
        // These kinds have been running since the in point and are p along their tape by now; the
        // others keep their in point.
        if (kind >= 13)
            shift = p;
        break;
    case AX_PART_OUT:
        // The shift is how far the device has played by the out point. Kinds 2 to 5 use the slot's
        // own duration. Kinds 7 to 11 entered at the transition, so a duration of 300 with p = 100
        // gives 200. Kinds 0 and 1 have no B-roll to control.
        if (kind >= 2 && kind <= 5)
            shift = s.time.dur;
        else if (kind == 6 || kind >= 12)
            shift = rec_dur(dc);
        else if (kind >= 7 && kind <= 11)
            shift = rec_dur(dc) - p;
        else
            return;
        break;
    default:
        break;
    }
    if (set_dev_ctl_tapein(s, shift) != 0)
        return;
    set_dev_ctl_src(b, s, CTL_SOURCE, 0, 0, ref_in, b.ref_out, get_init_in_dly(src, s.id));
}

void set_dev_ctl_audiosrc(DevCtl &b)
{
    const AX_SRC_DATA *src = b.src;
    const DC_DATA *dc = b.dc;
    const DC_BKG &g = dc->bkg;
    // Passes only for a device that has no record yet; audio from an already controlled recorder,
    // A-roll or B-roll needs none of its own.
    if (!chk_dev_ctl_src(b, g.audio))
        return;
    DC_SRC s = g.audio;
    int32_t ref_in = get_dev_ctl_refin(), shift = 0;
    switch (src->part) {
    case AX_PART_IN:
        if (split_in(dc)) {
            const int32_t d = g.split.info[0].dur;
            // Picture first: the audio device waits until the edit point, -d after zero, and keeps
            // its in point.
            if (g.split.base == 1 && d < 0) {
                ref_in -= d;
            } else if (g.split.base == 0 && d >= 0) {
                // Audio follows the picture by d, so the device starts d later and d further along
                // its tape.
                ref_in += d;
                shift = d;
            }
        }
        break;
    case AX_PART_TRANS:
        shift = b.trans;
        break;
    case AX_PART_OUT:
        shift = rec_dur(dc);
        break;
    default:
        break;
    }
    if (set_dev_ctl_tapein(s, shift) != 0)
        return;
    set_dev_ctl_src(b, s, CTL_SOURCE, 0, 0, ref_in, b.ref_out, get_init_in_dly(src, s.id));
}

void set_dev_ctl_croll(DevCtl &b)
{
    const AX_SRC_DATA *src = b.src;
    const DC_DATA *dc = b.dc;
    int32_t shift = 0;
    switch (src->part) {
    case AX_PART_IN:
        shift = in_split(dc) < 0 ? in_split(dc) : 0;
        break;
    case AX_PART_TRANS:
        shift = b.trans;
        break;
    case AX_PART_OUT:
        shift = rec_dur(dc);
        break;
    default:
        break;
    }
    for (uint32_t i = 0; i < LOGID_MAX; ++i) {
        const DC_SRC &c = dc->bkg.croll[i];
        // The table is indexed by id, and a slot counts only when it holds its own index. A device
        // that fails is skipped and the rest are still tried.
        if (c.id != i || !chk_dev_ctl_src(b, c))
            continue;
        DC_SRC s = c;
        if (set_dev_ctl_tapein(s, shift) != 0)
            continue;
        set_dev_ctl_src(b, s, CTL_SOURCE, 0, 0, get_dev_ctl_refin(), b.ref_out, get_init_in_dly(src, s.id));
    }
}

// The devices of a non-stop record that the first edit does not use.
void set_dev_ctl_ext_roll(DevCtl &b)
{
    // Only a non-stop plan is passed in here; ordinary plans come with null.
    if (b.ns == nullptr)
        return;
    for (uint32_t i = 0; i < LOGID_MAX; ++i) {
        // This must run after the other sources, because the done set is what tells which devices
        // the first edit already uses.
        if (b.ns->inpos[i].tcfield == -1 || done(b, i) || !controlled_device(i))
            continue;
        // These devices have no slot in the edit, so one is made up from the non-stop plan: its in
        // point, normal speed and file name. The start time is the plan's offset for the device
        // instead of 0.
        DC_SRC s{};
        s.id = static_cast<uint8_t>(i);
        s.time.set_map = DC_SET_IN;
        s.time.in = b.ns->inpos[i].tcfield;
        s.time.tctype = b.ns->inpos[i].tctype;
        s.time.dmc = 1000;
        std::memcpy(s.devfile, b.ns->devfile[i], sizeof s.devfile);
        s.devfile[sizeof s.devfile - 1] = 0;
        set_dev_ctl_src(b, s, CTL_SOURCE, 0, 0, b.ns->offset[i], b.ref_out, get_init_in_dly(b.src, i));
    }
}

DevCtl dev_ctl_begin(uint8_t *out, AX_SRC_DATA *src, DC_DATA *dc, uint8_t *mode, const NS_REC_INF *ns)
{
    DevCtl b{src, dc, ns, out, mode, {}, 0, 0, 0};
    // The transition point comes first because the end of control is calculated from it.
    b.trans = ax_get_trans_point_ref_time(dc);
    b.ref_out = get_dev_ctl_refout(src, dc, b.trans);
    out[0] = 0;
    return b;
}

// The control part's length, -1 when no record was written.
int dev_ctl_end(DevCtl &b, const char *func)
{
    // A track without a device is treated as a failure, and the callers then clear what they have
    // written.
    if (b.count == 0) {
        std::fprintf(stderr, "[%s] no device to control\n", func);
        return -1;
    }
    b.out[0] = static_cast<uint8_t>(b.count);
    return 1 + b.count * static_cast<int>(CTL_LEN);
}

// The sources of the edit (not for the recorder-only kinds).
void set_dev_ctl_sources(DevCtl &b)
{
    // The order matters: a device that appears in several roles keeps the record of the first role
    // that writes one.
    set_dev_ctl_aroll(b);
    set_dev_ctl_broll(b);
    set_dev_ctl_audiosrc(b);
    set_dev_ctl_croll(b);
    set_dev_ctl_ext_roll(b);
}

int set_dev_ctl_data(uint8_t *out, AX_SRC_DATA *src, DC_DATA *dc, uint8_t *mode, const NS_REC_INF *ns)
{
    DevCtl b = dev_ctl_begin(out, src, dc, mode, ns);
    // Recorders go first, so a source on the same device gets no second record. Only record and
    // the first two preview kinds use sources; the other kinds control recorders alone.
    set_dev_ctl_rec(b);
    if (src->edit <= AX_EDIT_P_PVW)
        set_dev_ctl_sources(b);
    return dev_ctl_end(b, "set_dev_ctl_data");
}

// The recorder of a disk record: the disk-record target with its file name,
// its in point in the device's timecode type.
void set_dev_ctl_file_rec(DevCtl &b)
{
    const VDCP_DDR_REC_DATA *ddr = vdcp_ddr_get_rec_data();
    if (ddr == nullptr || !controlled_device(ddr->src)) {
        std::fprintf(stderr, "[set_dev_ctl_file_rec] no disk recorder to record on\n");
        return;
    }
    // Timing comes from the edit's recorder slot, while id and file name come from the disk-record
    // target.
    DC_SRC s = b.dc->bkg.rec;
    s.id = ddr->src;
    std::memcpy(s.devfile, ddr->name, sizeof s.devfile);
    s.devfile[sizeof s.devfile - 1] = 0;
    const uint8_t type = static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(s.id)) & 0xFF);
    // The position is converted only when the types differ. If that fails, no recorder record is
    // written.
    if (s.time.tctype != type) {
        TCPOS in{};
        TcSetPosData(&in, s.time.in, s.time.tctype);
        if (TcCnvPosType(&in, type) < 0) {
            std::fprintf(stderr, "[set_dev_ctl_file_rec] in point of id %u not convertible\n", s.id);
            return;
        }
        s.time.in = in.tcfield;
        s.time.tctype = type;
    }
    set_dev_ctl_src(b, s, CTL_RECORDER, EDIT_FIRST_REC, 0, get_dev_ctl_refin(), b.ref_out,
                    get_init_out_dly(b.src, s.id));
}

// The controls of a disk record: its recorder, then the sources.
int set_dev_ctl_file_rec_data(uint8_t *out, AX_SRC_DATA *src, DC_DATA *dc, uint8_t *mode)
{
    DevCtl b = dev_ctl_begin(out, src, dc, mode, nullptr);
    set_dev_ctl_file_rec(b);
    set_dev_ctl_sources(b);
    return dev_ctl_end(b, "set_dev_ctl_file_rec_data");
}

// One device of a sync play at its position, at the DM's speed; 1 when
// written.
int set_dev_ctl_sync_play_src(DevCtl &b, uint32_t id, int which)
{
    AX_SRC_DATA *src = b.src;
    const uint8_t port = get_init_port_num(src, id);
    // Leaves out devices without a port, already controlled, not ready for sync play or with a
    // sync grade above 3.
    if (port == 255 || done(b, id) || sync_play_chk_dev_status(id, src) != 1 || get_aux_setup_syc_grd(src, port) > 3)
        return 0;
    DM_DATA *dm = dm_get_cur_dmdata();
    TCPOS p{};
    // Preset to -1, so a lookup that answers 1 without setting a position is still recognised as
    // having none.
    TcSetPosData(&p, -1, 0);
    // which indexes the function table without a check; the caller has already limited it to 0 to
    // 3.
    if (Dev_Ctrl_Get_Sync[which](&p, id, dm, b.dc) != 1 || p.tcfield == -1)
        return 0;
    // Speed, file name and reel of R1 to R4 are read from R's entries, while the record keeps the
    // recorder's own id.
    const uint32_t dm_id = id >= LOGID_R1 ? static_cast<uint32_t>(LOGID_R) : id;
    DC_SRC s{};
    s.id = static_cast<uint8_t>(id);
    s.time.set_map = DC_SET_IN;
    s.time.in = p.tcfield;
    s.time.tctype = p.tctype;
    s.time.dmc = 1000;
    if (dm_get_dmc_valid_flag(dm, dm_id) == 1) {
        s.time.set_map |= DC_SET_DMC;
        s.time.dmc = dm_get_dmc_speed(dm, dm_id);
        s.time.dmctype = dm_get_dmc_type(dm, dm_id);
    }
    std::memcpy(s.devfile, dm->devfile[dm_id], sizeof s.devfile);
    s.devfile[sizeof s.devfile - 1] = 0;
    std::memcpy(s.reel, dm->tcreel[dm_id], 7);
    return set_dev_ctl_src(b, s, CTL_SOURCE, 0, 0, 0, 0, get_init_in_dly(src, id));
}

// A sync play controls the selected recorders R1-R4 (when R is selected)
// and the selected players.
int set_dev_ctl_sync_play_data(uint8_t *out, AX_SRC_DATA *src, DC_DATA *dc, uint8_t *mode)
{
    DevCtl b{src, dc, nullptr, out, mode, {}, 0, 0, 0};
    out[0] = 0;
    const int which = sync_play_cnv_part(src->part);
    // Any other part leaves the record count at zero, which dev_ctl_end reports as a failure.
    if (which >= 0 && which <= 3) {
        const uint32_t *sel = src_sel_get_srcdata();
        // Selecting R tries all four recorders; those that cannot take part are dropped one by one
        // in the call.
        if (dm_idset_chk(sel, LOGID_R))
            for (uint32_t id = LOGID_R1; id <= LOGID_R4; ++id)
                set_dev_ctl_sync_play_src(b, id, which);
        for (uint32_t id = LOGID_P1; id <= LOGID_P12; ++id)
            if (dm_idset_chk(sel, id))
                set_dev_ctl_sync_play_src(b, id, which);
    }
    return dev_ctl_end(b, "set_dev_ctl_sync_play_data");
}

// A manual record controls every recorder, at its in point.
int set_dev_ctl_man_rec_data(uint8_t *out, AX_SRC_DATA *src, DC_DATA *dc, uint8_t *mode)
{
    // Transition point and end of control stay 0, since the recorders start at their in points and
    // the record has no planned end here.
    DevCtl b{src, dc, nullptr, out, mode, {}, 0, 0, 0};
    out[0] = 0;
    bool first = true;
    for (const DC_SRC &m : dc->bkg.mltrec)
        if (wanted_rec(b, m) &&
            set_dev_ctl_src(b, m, CTL_RECORDER, first ? EDIT_FIRST_REC : 0, 0, 0, 0, get_init_out_dly(src, m.id)) == 1)
            first = false;
    return dev_ctl_end(b, "set_dev_ctl_man_rec_data");
}

void track_clear(AX_DATA *plan)
{
    // Length and bytes are cleared together, so a failed build leaves no partial track behind.
    plan->ax_dev_track_data.len = 0;
    std::memset(plan->ax_dev_track_data.data, 0, sizeof plan->ax_dev_track_data.data);
}

// Header, events and controls of an ordinary plan (and its file-record
// and non-stop forms).
int dev_track(AX_DATA *plan, AX_SRC_DATA *src, const NS_REC_INF *ns, bool file_rec_header, bool ddr)
{
    AX_DEV_TRACK_DATA &t = plan->ax_dev_track_data;
    // Nothing from an earlier build may remain, because the parts are written one after the other
    // without filling.
    track_clear(plan);
    DC_DATA *dc = dc_of(src);
    if (file_rec_header)
        set_dev_sys_file_rec_data(t.data, plan, src, dc);
    else
        set_dev_sys_data(t.data, src, dc);
    // data[1] is the mode byte of the header just written, so the header must be built before the
    // events.
    const int e = set_dev_evt_data(t.data + SYS_LEN, src, dc, t.data[1]);
    if (e < 0) {
        track_clear(plan);
        return 0;
    }
    // The control part follows the last event directly, so its place is known only once the events
    // are written. It gets the address of the mode byte because it may still set a bit there.
    uint8_t *ctl = t.data + SYS_LEN + e;
    const int c = ddr ? set_dev_ctl_file_rec_data(ctl, src, dc, &t.data[1])
                      : set_dev_ctl_data(ctl, src, dc, &t.data[1], ns);
    if (c < 0) {
        track_clear(plan);
        return 0;
    }
    // The length is set last, after each part has succeeded.
    t.len = static_cast<uint32_t>(SYS_LEN + e + c);
    return 1;
}

// The recorder duration of the non-stop edits together.
int32_t set_dev_dc_data(DC_DATA *dc, const NS_REC_INF *ns)
{
    // Returns the old duration, not the sum. The edit now holds the total of the non-stop edits,
    // and the caller must put the old value back.
    const int32_t saved = dc->bkg.rec.time.dur;
    // Added up in 64 bits, over no more entries than the plan's table has.
    int64_t sum = 0;
    const uint16_t cnt = ns->cnt < 9999 ? ns->cnt : 9999;
    for (uint16_t k = 0; k < cnt; ++k)
        sum += ns->inf[k].rdur;
    dc->bkg.rec.time.dur = static_cast<int32_t>(sum);
    return saved;
}

} // namespace

// ------------------------------------------------------------ the track

int ax_create_dev_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    return dev_track(plan, src, nullptr, false, false);
}

int ax_create_dev_sync_play_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    AX_DEV_TRACK_DATA &t = plan->ax_dev_track_data;
    track_clear(plan);
    set_dev_sys_sync_play_data(t.data, src);
    // The count byte is still needed: the control part begins right behind it.
    t.data[SYS_LEN] = 0; // no events
    const int c = set_dev_ctl_sync_play_data(t.data + SYS_LEN + 1, src, dc_of(src), &t.data[1]);
    if (c < 0) {
        track_clear(plan);
        return 0;
    }
    t.len = static_cast<uint32_t>(SYS_LEN + 1 + c);
    return 1;
}

int ax_create_dev_man_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    AX_DEV_TRACK_DATA &t = plan->ax_dev_track_data;
    track_clear(plan);
    DC_DATA *dc = dc_of(src);
    set_dev_sys_man_rec_data(t.data, src);
    const int e = set_dev_evt_man_rec_data(t.data + SYS_LEN, src, dc);
    // When the event could not be written the controls are not tried, and both failures take the
    // same way out.
    const int c = e < 0 ? -1 : set_dev_ctl_man_rec_data(t.data + SYS_LEN + e, src, dc, &t.data[1]);
    if (c < 0) {
        track_clear(plan);
        return 0;
    }
    t.len = static_cast<uint32_t>(SYS_LEN + e + c);
    return 1;
}

int ax_create_dev_non_stop_data(AX_DATA *plan, AX_SRC_DATA *src, const NS_REC_INF *ns)
{
    if (plan == nullptr || src == nullptr || ns == nullptr)
        return 0;
    DC_DATA *dc = dc_of(src);
    // The total duration must be in place before the track is built, since the out events and the
    // end of control are taken from it. It is restored whether or not the build succeeds.
    const int32_t saved = set_dev_dc_data(dc, ns);
    const int r = dev_track(plan, src, ns, false, false);
    dc->bkg.rec.time.dur = saved;
    return r;
}

int ax_create_dev_clip_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    // Takes the file-record header but the edit's ordinary recorders, so the plan's system data
    // must already be filled.
    return dev_track(plan, src, nullptr, true, false);
}

int ax_create_dev_ddr_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || src == nullptr)
        return 0;
    // Like the clip record, but the disk-record target replaces the edit's recorders.
    return dev_track(plan, src, nullptr, true, true);
}

// ------------------------------------------------------------- delays

int32_t get_init_in_dly(const AX_SRC_DATA *src, uint32_t id)
{
    if (src == nullptr)
        return 0;
    // Source delays count only for record, two preview kinds and sync play, and not with preread.
    switch (src->edit) {
    case AX_EDIT_REC:
    case AX_EDIT_PVW:
    case AX_EDIT_P_PVW:
    case AX_EDIT_SYNC_PLAY:
        break;
    default:
        return 0;
    }
    if (preread(dc_of(src)))
        return 0;
    const uint8_t port = get_init_port_num(src, id);
    if (port == 255)
        return 0;
    // Negative, so the source starts early by two fields for each unit of the setting: 3 gives -6.
    return -2 * static_cast<int32_t>(zek_init_get_input_dly(init_of(src), port));
}

int32_t get_init_out_dly(const AX_SRC_DATA *src, uint32_t id)
{
    if (src == nullptr)
        return 0;
    bool out = false;
    switch (src->edit) {
    case AX_EDIT_REC:
    case AX_EDIT_MAN_REC:
        out = true;
        break;
    case AX_EDIT_PVW:
    case AX_EDIT_P_PVW:
    case AX_EDIT_R_PVW:
        // In these previews the recorder is delayed only when the edit is really previewed on it,
        // by the same test that sets the header's preview bit.
        out = dev_preview(src);
        break;
    default:
        break;
    }
    if (!out)
        return 0;
    const uint8_t port = get_init_port_num(src, id);
    if (port == 255)
        return 0;
    // Positive, in contrast to the input delay: the recorder starts and ends later, by 6 fields
    // for a setting of 3.
    return 2 * static_cast<int32_t>(zek_init_get_output_dly(init_of(src), port));
}

int set_htonl_buf(uint8_t *p, uint32_t value)
{
    ax_put_be32(p, value);
    // Answers the number of bytes written, so a caller can advance its position by it.
    return 4;
}
