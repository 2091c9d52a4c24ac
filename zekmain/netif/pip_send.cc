// Messages to the panel. Each sender lays out the sub-code and its bytes
// and hands them to pclPipSend, which adds the PIP and PCL headers.
#include "zekmain/netif/pip_send.h"

#include <cstring>

#include "common/framing.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/ktr_if/zek_ktr.h"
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
#include "zekmain/PNL/zek_init_data.h"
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
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/netif/pcl.h"

namespace {

// The last input mode, auto-repeat mode and assign-key control handed to the senders below, kept
// so that the pclPipSendLast... functions can repeat them without the caller knowing the value.
// They start at 0 and go back to 0 in pclPipResetLastModes.
uint8_t LstInpMod = 0;
uint8_t LstAutRep = 0;
uint8_t LstAsnCtl = 0;

// A message under construction: the sub-code, then bytes appended in order.
// Appends past the one-message limit are dropped and make the send fail.
struct Msg {
    // Left uninitialised on purpose of speed or not, it does not matter to the wire: just the
    // first len bytes, which appends have written, are passed on.
    uint8_t buf[PCL_SEND_DATA_MAX];
    int len = 0;
    // Sticky: nothing clears it, so one append that does not fit makes the whole message
    // unsendable, even if a later, shorter append still fits.
    bool over = false;

    // Putting the sub-code in through the constructor guarantees that it takes bytes 0 and 1, so
    // payload offsets start at 2 and the sub-code counts towards the size limit.
    explicit Msg(uint16_t sub) { put16(sub); }
    void put8(uint8_t v)
    {
        if (len + 1 > PCL_SEND_DATA_MAX) {
            over = true;
            return;
        }
        buf[len++] = v;
    }
    // Multi-byte values go out high byte first whatever the host's byte order: 0x8001 becomes 80
    // 01. put32 builds on this, so 0x01020304 becomes 01 02 03 04.
    void put16(uint16_t v)
    {
        put8(static_cast<uint8_t>(v >> 8));
        put8(static_cast<uint8_t>(v));
    }
    void put32(uint32_t v)
    {
        put16(static_cast<uint16_t>(v >> 16));
        put16(static_cast<uint16_t>(v));
    }
    void put(const uint8_t *p, int n)
    {
        // A block goes in whole or not at all. The test for a negative n also protects the
        // conversion to size_t in memcpy, and it makes senders that compute count times record
        // size return -1 for a negative count.
        if (n < 0 || len + n > PCL_SEND_DATA_MAX) {
            over = true;
            return;
        }
        // With n at 0 the source pointer is not touched, so an empty block may come with a null
        // pointer and the message then carries just what was appended before it.
        if (n > 0)
            std::memcpy(buf + len, p, static_cast<size_t>(n));
        len += n;
    }
    // An overflowed message is reported as -1 without calling pclPipSend, so the panel does not
    // receive a truncated one.
    int send(uint16_t aid) const { return over ? -1 : pclPipSend(len, aid, buf); }
};

// The panel side numbers logical id 0 as 73, so 0 becomes 73 while 73 and the other ids pass
// through: 0 gives 73, 5 gives 5. The result is cut to one byte.
uint8_t id_out(int32_t id) { return static_cast<uint8_t>(id == 0 ? 73 : id); }

int simple(uint16_t aid, uint16_t sub)
{
    Msg m(sub);
    return m.send(aid);
}

int byte1(uint16_t aid, uint16_t sub, uint8_t v)
{
    Msg m(sub);
    m.put8(v);
    return m.send(aid);
}

// Shared by the senders whose payload the caller has already packed. The length is not sent as a
// field; a length of 0 gives a message holding the sub-code alone.
int bytes(uint16_t aid, uint16_t sub, const uint8_t *data, int length)
{
    Msg m(sub);
    m.put(data, length);
    return m.send(aid);
}

// The map must have three words. They go out word 0 first, each high byte first, which makes a
// 14-byte message with the sub-code.
int map3(uint16_t aid, uint16_t sub, const uint32_t *map)
{
    Msg m(sub);
    for (int i = 0; i < 3; ++i)
        m.put32(map[i]);
    return m.send(aid);
}

} // namespace

// ---- AID 0x2000, 0x2001 ---------------------------------------------------

int pclPipSendRunningCondition() { return simple(0x2000, 0x0001); }

// This message has no sub-code: the key code itself fills the first two bytes. That is why it
// calls pclPipSend directly instead of building a Msg, whose constructor would put a sub-code in
// front.
int pclPipSendKeyCode(uint16_t code, uint8_t device)
{
    uint8_t d[5];
    put_be16(d, code);
    d[2] = device;
    d[3] = 0;
    d[4] = 0;
    return pclPipSend(5, 0x2001, d);
}

// ---- AID 0x2003 -----------------------------------------------------------

int pclPipSendDialMode(uint8_t mode) { return byte1(0x2003, 0x8000, mode); }

// Uses the same sub-code as pclPipSendDialMode and differs by the two extra bytes. The cast keeps
// the two's complement pattern of a negative position, so -2 is sent as FF FE.
int pclPipSendDialModeWithPosition(uint8_t mode, int16_t position)
{
    Msg m(0x8000);
    m.put8(mode);
    m.put16(static_cast<uint16_t>(position));
    return m.send(0x2003);
}

int pclPipSendPhyKeyLed(uint8_t a1_on, uint8_t a1_blink, uint8_t a2_on, uint8_t a2_blink)
{
    Msg m(0x8001);
    m.put8(a1_on);
    m.put8(a1_blink);
    m.put8(a2_on);
    m.put8(a2_blink);
    return m.send(0x2003);
}

int pclPipSendBeep(uint8_t type) { return byte1(0x2003, 0x8003, type); }

int pclPipSendInputMode(uint8_t mode)
{
    // Modes 0 and 1 are accepted. A refused value returns before the store, so the remembered mode
    // stays as it was and pclPipSendLastInputMode needs no check of its own.
    if (mode > 1)
        return -1;
    // Stored before the send and regardless of its result, so after a failed send
    // pclPipSendLastInputMode repeats the mode that was asked for.
    LstInpMod = mode;
    return byte1(0x2003, 0x8004, mode);
}

int pclPipSendLastInputMode() { return byte1(0x2003, 0x8004, LstInpMod); }

int pclPipSendAutoRepeat(uint8_t mode)
{
    // Same scheme as the input mode, but with three accepted values, 0 to 2.
    if (mode > 2)
        return -1;
    LstAutRep = mode;
    return byte1(0x2003, 0x8005, mode);
}

int pclPipSendLastAutoRepeat() { return byte1(0x2003, 0x8005, LstAutRep); }

int pclPipSendDialInterval(uint8_t interval) { return byte1(0x2003, 0x8006, interval); }

int pclPipSendClickCtrl(uint8_t click, uint16_t shuttle_limit, uint16_t var_fwd_limit,
                        uint16_t var_100_position, uint16_t var_rev_limit)
{
    Msg m(0x8007);
    m.put8(click);
    m.put16(shuttle_limit);
    m.put16(var_fwd_limit);
    m.put16(var_100_position);
    m.put16(var_rev_limit);
    return m.send(0x2003);
}

uint8_t pclPipGetLastInputMode() { return LstInpMod; }
uint8_t pclPipGetLastAutoRepeat() { return LstAutRep; }
uint8_t pclPipGetLastAssignKeyControl() { return LstAsnCtl; }

// Changes the remembered values without telling the panel. The panel hears of the zeros when one
// of the pclPipSendLast... functions is next called.
void pclPipResetLastModes()
{
    LstInpMod = 0;
    LstAutRep = 0;
    LstAsnCtl = 0;
}

// ---- AID 0x2004 -----------------------------------------------------------

int pclPipSendSourceSelect(const _ZEK_PIP_SRCSEL *selection) { return map3(0x2004, 0x8000, selection->map); }

int pclPipSendMonSel(int32_t id, uint8_t mode)
{
    _DM_DATA *dm = dm_get_cur_dmdata();
    // The crosspoint lookup wants the opposite of id_out: a caller may pass either 0 or 73 for the
    // same entry, and both are looked up as 0 but sent as 73.
    const TMPXPT *xpt = dm_get_tmpxpt(dm, static_cast<uint32_t>(id == 73 ? 0 : id));
    Msg m(0x8001);
    m.put8(id_out(id));
    // The current recorder id goes through the same mapping as the selected id, so the two bytes
    // can be compared directly.
    m.put8(id_out(static_cast<int32_t>(dm_get_rec(dm))));
    m.put8(mode);
    // Without a crosspoint entry both numbers are sent as 0xFFFF, which keeps the message at its
    // fixed length of nine bytes with the sub-code.
    m.put16(xpt ? xpt->swer : 0xFFFF);
    m.put16(xpt ? xpt->mixer : 0xFFFF);
    return m.send(0x2004);
}

int pclPipSendMonitorSelect(int32_t id) { return pclPipSendMonSel(id, 2); }
int pclPipSendMonSelCCR(int32_t id, uint8_t mode) { return pclPipSendMonSel(id, mode); }
int pclPipSendImmediatePattern(uint8_t pattern) { return byte1(0x2004, 0x8002, pattern); }
int pclPipSendMonitorSelectWithoutSwMx(int32_t id) { return byte1(0x2004, 0x8003, static_cast<uint8_t>(id)); }
int pclPipSendRecID(int32_t id) { return byte1(0x2004, 0x8004, id_out(id)); }
int pclPipSendDevTypReq() { return byte1(0x2004, 0x0005, 0xFF); }

// Any control value is accepted and remembered, unlike the input and auto-repeat modes, which are
// range checked first.
int pclPipSendAssignKeyControl(uint8_t control)
{
    LstAsnCtl = control;
    return byte1(0x2004, 0x8006, control);
}

int pclPipSendLastAssignKeyControl() { return byte1(0x2004, 0x8006, LstAsnCtl); }

int pclPipSendHeartBeat(uint32_t value)
{
    Msg m(0x8100);
    m.put32(value);
    return m.send(0x2004);
}

// ---- AID 0x2005 -----------------------------------------------------------

int pclPipSendCurTimeRead(const uint32_t *map) { return map3(0x2005, 0x0002, map); }
int pclPipSendStatusRead(const uint32_t *map) { return map3(0x2005, 0x0003, map); }
// Each record takes 5 bytes. As in the other senders here that multiply a count by a record size,
// the caller's buffer must hold that many bytes.
int pclPipSendInitialSpeedWrite(int count, const uint8_t *records) { return bytes(0x2005, 0x8005, records, count * 5); }

// ---- AID 0x2006 -----------------------------------------------------------

int pclPipSendAxStart() { return simple(0x2006, 0x8000); }
int pclPipSendAxEnd() { return simple(0x2006, 0x8001); }
int pclPipSendAxStop(uint8_t reason) { return byte1(0x2006, 0x8003, reason); }
int pclZekSendSyncPlay() { return simple(0x2006, 0x8007); }
int pclZekSendManRecStat(uint8_t status) { return byte1(0x2006, 0x8008, status); }
int pclPipSendNSRecStart() { return simple(0x2006, 0x800A); }
int pclPipSendNSRecEnd() { return simple(0x2006, 0x800B); }
// The fixed lengths in this group are part of the message layout. The caller must supply a record
// of at least that size, because the copy has no way to see where the buffer ends.
int pclPipSendAxSysData(const uint8_t *record) { return bytes(0x2006, 0x8100, record, 63); }
int pclPipSendNSRecSysData(const uint8_t *entries, int count) { return bytes(0x2006, 0x8101, entries, count * 10); }
int pclPipSendAxSwerBefore(const uint8_t *record) { return bytes(0x2006, 0x8200, record, 57); }
int pclPipSendAxSwerTrack(const uint8_t *record) { return bytes(0x2006, 0x8201, record, 32); }

// Written field by field rather than copied as a structure, so compiler padding and host byte
// order do not reach the panel. The ss_reg words go out row by row, between ip_rgn and ss_rgn.
int pclPipSendAxSwerEvent(const _AX_SWER_EVENT_DATA *event)
{
    Msg m(0x8202);
    m.put8(event->type);
    m.put8(event->ip_reg);
    m.put32(event->ip_rgn);
    for (const auto &row : event->ss_reg)
        for (uint32_t w : row)
            m.put32(w);
    m.put32(event->ss_rgn);
    return m.send(0x2006);
}

int pclPipSendAxSwerManRec() { return simple(0x2006, 0x8203); }
int pclPipSendNSRecSwer(const uint8_t *entries, int count) { return bytes(0x2006, 0x8204, entries, count * 6); }
int pclPipSendAxMixerBefore(const uint8_t *record) { return bytes(0x2006, 0x8300, record, 30); }
int pclPipSendAxMixerTrack(const uint8_t *record) { return bytes(0x2006, 0x8301, record, 309); }
int pclPipSendAxMixerManRec() { return simple(0x2006, 0x8303); }
int pclPipSendNSRecMixer(const uint8_t *entries, int count) { return bytes(0x2006, 0x8304, entries, count * 3); }
int pclPipSendAxDevTrack(const uint8_t *data, int length) { return bytes(0x2006, 0x8401, data, length); }

// Splits a long track over several messages, each led by the index of its first event. For 2200
// bytes (200 events) the pieces are 1001, 1001 and 198 bytes with indexes 0, 91 and 182. A length
// of 0 still sends one message, with index 0 and no events.
int pclPipSendAxGpiTrack(const uint8_t *data, int length)
{
    // Must stay a multiple of 11, or an event would be cut in two and the index, computed as sent
    // / 11, would no longer be exact. It must also leave room in a Msg for the sub-code and the
    // index.
    constexpr int PIECE = 1001; // 91 events of 11 bytes
    int sent = 0;
    int result = 0;
    if (length < 0)
        return -1;
    for (;;) {
        int left = length - sent;
        int n = left > PIECE ? PIECE : left;
        Msg m(0x8501);
        m.put16(static_cast<uint16_t>(sent / 11));
        m.put(data + sent, n);
        result = m.send(0x2006);
        sent += n;
        // Tested on the amount left before this piece, so a track of exactly 1001 bytes ends after
        // one message instead of being followed by an empty one.
        if (left <= PIECE)
            return result;
    }
}

int pclPipSendAxKFTrack(const uint8_t *data, int length) { return bytes(0x2006, 0x8600, data, length); }

// Merges two parallel arrays into 3-byte entries, id then number. Both arrays need count elements,
// and count must fit in the single byte that announces it. Two entries make 2 + 1 + 6 = 9 bytes.
int pclPipSendAxKFEvent(int count, const uint8_t *ids, const uint16_t *numbers)
{
    Msg m(0x8602);
    m.put8(static_cast<uint8_t>(count));
    for (int i = 0; i < count; ++i) {
        m.put8(ids[i]);
        m.put16(numbers[i]);
    }
    return m.send(0x2006);
}

int pclPipSendAxDmcEvt(const uint8_t *data, int length) { return bytes(0x2006, 0x8700, data, length); }
int pclPipSendAxSwerLearn(const uint8_t *data, int length) { return bytes(0x2006, 0x8701, data, length); }
int pclPipSendAxMixerLearn(const uint8_t *data, int length) { return bytes(0x2006, 0x8702, data, length); }
int pclPipSendAxSwerVp(const uint8_t *data, int length) { return bytes(0x2006, 0x8703, data, length); }

int pclPipSendAxCcrLearn(const uint8_t *const records[2])
{
    Msg m(0x8704);
    for (int ch = 0; ch < 2; ++ch) {
        // A null record leaves its channel out altogether. The channel byte before each 288-byte
        // record is therefore what identifies it: with records[0] null, the message holds just
        // channel 1.
        if (records[ch]) {
            m.put8(static_cast<uint8_t>(ch));
            m.put(records[ch], 288);
        }
    }
    return m.send(0x2006);
}

int pclPipSendAxKeyEvt(const uint8_t *data, int length) { return bytes(0x2006, 0x8705, data, length); }

int pclZekSendEdtMode(uint8_t mode, const uint32_t *word)
{
    Msg m(0x8800);
    m.put8(mode);
    // Just mode 0 with a non-null word carries the extra four bytes, and the word is shifted right
    // by two first, so 0x100 is sent as 0x40. In the other cases the message ends after the mode
    // byte.
    if (mode == 0 && word)
        m.put32(*word >> 2);
    return m.send(0x2006);
}

int pclZekSendFlyCtrl(const uint8_t *record) { return bytes(0x2006, 0x8801, record, 9); }
int pclPipSendAxFMTrack(const uint8_t *data, int length) { return bytes(0x2006, 0x8901, data, length); }

// ---- AID 0x2007 -----------------------------------------------------------

int pclPipSendInitReactionTime(uint8_t time) { return byte1(0x2007, 0x8000, time); }

// Unlike most record senders here, this one puts the count in front of the 8-byte records, so
// count must fit in one byte.
int pclPipSendInitDeviceAssignData(int count, const uint8_t *records)
{
    Msg m(0x8001);
    m.put8(static_cast<uint8_t>(count));
    m.put(records, count * 8);
    return m.send(0x2007);
}

int pclPipSendInitKeyboardAssignData(int length, const uint8_t *data) { return bytes(0x2007, 0x8002, data, length); }
int pclPipSendSetupJogDialResponse(uint8_t v) { return byte1(0x2007, 0x8110, v); }
int pclPipSendSetupDialDirectControl(uint8_t v) { return byte1(0x2007, 0x8111, v); }
int pclPipSendSetupSwerControl(uint8_t v) { return byte1(0x2007, 0x8120, v); }
int pclPipSendSetupSwerMonitoring(uint8_t v) { return byte1(0x2007, 0x8121, v); }
int pclPipSendSetupUsedRegion(uint8_t v) { return byte1(0x2007, 0x8122, v); }
int pclPipSendSetupUsedPvwbus(uint8_t v) { return byte1(0x2007, 0x8123, v); }
int pclPipSendSetupMixerControl(uint8_t v) { return byte1(0x2007, 0x8130, v); }
int pclPipSendSetupMixerMonitoring(uint8_t v) { return byte1(0x2007, 0x8131, v); }

int pclPipSendSetupSuperImpose(uint8_t v1, uint8_t v2, uint8_t v3, uint8_t v4, uint8_t v5, uint8_t v6, uint8_t v7)
{
    const uint8_t v[7] = {v1, v2, v3, v4, v5, v6, v7};
    return bytes(0x2007, 0x8140, v, 7);
}

int pclPipSendSetupVQEControl(uint8_t v) { return byte1(0x2007, 0x8150, v); }
int pclPipSendAuxsetupDmcRange(int length, const uint8_t *data) { return bytes(0x2007, 0x8200, data, length); }

// ---- AID 0x2008 -----------------------------------------------------------

int pclPipSendDevCtrlCueup(int count, const uint8_t *records)
{
    // Nothing to cue counts as success and sends no message. pclPipSendDevCtrlTimerSet has no such
    // shortcut: with a count of 0 it sends the bare sub-code.
    if (count == 0)
        return 0;
    return bytes(0x2008, 0x8000, records, count * 6);
}

int pclPipSendDevCtrlTimerSet(int count, const uint8_t *records) { return bytes(0x2008, 0x8006, records, count * 6); }
int pclPipSendDevCtrlFullEEOff(const uint32_t *map) { return map3(0x2008, 0x8007, map); }

int pclPipSendDevCtrlTmpTcSrc(int length, const uint8_t *data)
{
    if (length > 154)
        return -1;
    return bytes(0x2008, 0x8008, data, length);
}

int pclPipSendSyncJogBs(uint8_t source) { return byte1(0x2008, 0x8009, source); }

// Builds a fixed 24-byte record in which each value has its own place, whether or not it is
// selected. The flags travel along to tell the selected values from the unselected ones, which
// stay 0. With flags 0x41, hue lands in byte 11 and hdy in bytes 12 and 13. Bytes 8 to 10 and 18
// to 21 stay 0.
int pclPipSendVideoProcWr(int32_t id, uint16_t flags, const VPROCDATA *r)
{
    uint8_t d[24] = {};
    d[0] = id_out(id);
    put_be16(d + 1, flags);
    // Each value is read from the record just when its flag is set, so the record is not accessed
    // at all when the low eight flag bits are clear. The flag bits do not follow the byte order of
    // the layout.
    if (flags & 0x10)
        put_be16(d + 3, static_cast<uint16_t>(r->video));
    if (flags & 0x20)
        put_be16(d + 5, static_cast<uint16_t>(r->chroma));
    if (flags & 0x80)
        d[7] = static_cast<uint8_t>(r->stup);
    if (flags & 0x40)
        d[11] = static_cast<uint8_t>(r->hue);
    if (flags & 0x01)
        put_be16(d + 12, static_cast<uint16_t>(r->hdy));
    if (flags & 0x02)
        put_be16(d + 14, static_cast<uint16_t>(r->hdpb));
    if (flags & 0x04)
        put_be16(d + 16, static_cast<uint16_t>(r->hdpr));
    if (flags & 0x08)
        put_be16(d + 22, static_cast<uint16_t>(r->hdstup));
    return bytes(0x2008, 0x800B, d, 24);
}

// The sub-code is that of the write above with the top bit clear, and the payload is the id alone.
int pclPipSendVideoProcRd(int32_t id) { return byte1(0x2008, 0x000B, id_out(id)); }
int pclPipSendMonitorMute(uint8_t mute) { return byte1(0x2008, 0x800C, mute); }

int pclPipSendGpiTestFire(uint8_t port)
{
    // Test firing is refused while the console is in background-record mode: -1 comes back and no
    // message is sent. pclPipSendKeyEvtTestFire applies the same rule.
    if (keycode_get_cons_mode() == CONS_MODE_BKGDREC)
        return -1;
    return byte1(0x2008, 0x8100, port);
}

int pclPipSendKeyEvtTestFire(uint8_t a, uint8_t b, uint8_t c)
{
    if (keycode_get_cons_mode() == CONS_MODE_BKGDREC)
        return -1;
    const uint8_t d[3] = {a, b, c};
    return bytes(0x2008, 0x8101, d, 3);
}

int pclPipSendSuperInit(uint8_t rate) { return byte1(0x2008, 0x8200, rate); }
int pclPipSendSuperPause() { return simple(0x2008, 0x8201); }
int pclPipSendSuperEnd() { return simple(0x2008, 0x8202); }
int pclPipSendSuperTcType(uint8_t rate) { return byte1(0x2008, 0x8203, rate); }

int pclPipSendSwEvtExec(uint8_t kind, const uint8_t *data)
{
    Msg m(0x8300);
    m.put8(kind);
    // Four zero bytes always sit between the kind and the event data, so the data starts at offset
    // 7 of the message. The mixer version has the same layout with three data bytes instead of
    // four.
    m.put32(0);
    m.put(data, 4);
    return m.send(0x2008);
}

int pclPipSendMxEvtExec(uint8_t kind, const uint8_t *data)
{
    Msg m(0x8301);
    m.put8(kind);
    m.put32(0);
    m.put(data, 3);
    return m.send(0x2008);
}

// ---- AID 0x2009 -----------------------------------------------------------

int pclPipSendRegCtrl(uint16_t operation, uint8_t type, const uint32_t *selection, uint16_t number)
{
    Msg m(operation);
    m.put16(number);
    for (int i = 0; i < 3; ++i)
        m.put32(selection[i]);
    m.put8(type);
    return m.send(0x2009);
}

int pclPipSendRegStore(uint8_t type, const uint32_t *sel, uint16_t n) { return pclPipSendRegCtrl(0x0000, type, sel, n); }
int pclPipSendRegRecall(uint8_t type, const uint32_t *sel, uint16_t n) { return pclPipSendRegCtrl(0x0001, type, sel, n); }
int pclPipSendRegDelete(uint8_t type, const uint32_t *sel, uint16_t n) { return pclPipSendRegCtrl(0x0002, type, sel, n); }
int pclPipSendRegNumReq() { return simple(0x2009, 0x0003); }

// ---- AID 0x200A -----------------------------------------------------------

int pclPipSendSwVpReq(int length, const uint8_t *data) { return bytes(0x200A, 0x0000, data, static_cast<uint8_t>(length)); }
int pclPipSendSwCcrLearn(uint8_t channel) { return byte1(0x200A, 0x0001, channel); }

int pclPipSendSwCcrRecall(const uint8_t *data, int length)
{
    // Bounds the length from above; a negative length is turned into -1 further down, by the check
    // in Msg::put.
    if (length > 302)
        return -1;
    return bytes(0x200A, 0x8001, data, length);
}

// ---- AID 0x200B -----------------------------------------------------------

int pclPipSendFListCtrl(int32_t id, uint8_t control)
{
    Msg m(0x8000);
    m.put8(id_out(id));
    m.put8(control);
    return m.send(0x200B);
}

static int id_and_name(uint16_t sub, int32_t id, const char *name)
{
    // The name field is always 23 bytes, padded with zeros: "ABC" is followed by 20 of them. A
    // name of 23 characters or more fills the field and is sent without a terminator, and a null
    // name is sent as all zeros.
    uint8_t n[23] = {};
    if (name)
        std::memcpy(n, name, strnlen(name, sizeof(n)));
    Msg m(sub);
    m.put8(id_out(id));
    m.put(n, sizeof(n));
    return m.send(0x200B);
}

int pclPipSendFileOpen(int32_t id, const char *name) { return id_and_name(0x8002, id, name); }

// Sends a separate request for each port whose bit is set among ports 0 to 59. Port 35, for
// example, is bit 3 of map[1]. With none of these bits set, nothing is sent and 0 is returned.
int pclPipSendVdcpCurFileInitRead(const uint32_t *map)
{
    int result = 0;
    for (int port = 0; port < 60; ++port)
        if (map[port / 32] & (1u << (port % 32)))
            result = byte1(0x200B, 0x0003, static_cast<uint8_t>(port));
    return result;
}

int pclPipSendFmCurFileInitRead()
{
    int result = 0;
    // Both ends are included, so this sends eight requests, using the same sub-code as the port
    // requests above.
    for (int id = 68; id <= 75; ++id)
        result = byte1(0x200B, 0x0003, static_cast<uint8_t>(id));
    return result;
}

int pclPipSendFmDefNameReq(uint8_t id) { return byte1(0x200B, 0x0004, id); }
int pclPipSendFileRecSetName(int32_t id, const char *name) { return id_and_name(0x8005, id, name); }

int pclPipSendFileRecMemReq(int32_t id)
{
    Msg m(0x0006);
    m.put8(id_out(id));
    // The time code type is looked up with the caller's id, not with the value that id_out puts on
    // the wire.
    m.put8(sys_data_get_tc_type(id));
    return m.send(0x200B);
}

int pclPipSendFmInfoReq(uint8_t value) { return byte1(0x200B, 0x0007, value); }

// ---- AID 0x20FF -----------------------------------------------------------

int pclPipSendPfmcStart(uint8_t value) { return byte1(0x20FF, 0x8000, value); }

int pclPipSendPfmcData(uint16_t value)
{
    Msg m(0x8001);
    m.put16(value);
    return m.send(0x20FF);
}

int pclPipSendPfmcEnd() { return simple(0x20FF, 0x8002); }
