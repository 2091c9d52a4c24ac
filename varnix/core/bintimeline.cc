// The binary timeline link: client frames become panel timeline messages or
// subscriptions; the panel's timeline messages go back as frames to the
// subscribed clients.
#include "varnix/core/bintimeline.h"

#include "common/framing.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/util.h"

#include <cstring>

uint32_t Bindmb[256];

namespace {
// The count of the frame being processed, trailer taken off.
int CurrentCount = 0;
} // namespace

int process_bin_command(unsigned char *f, int cid)
{
    if (f == nullptr)
        return -1;
    int bc = get_le16(f);
    if (bc <= 4) {
        Log_Output(3, LOGMOD_PROCESS_BIN_COMMAND, "process_bin_command: Illegal BC = [0x%02X].", bc);
        return -1;
    }
    if (bc != 5) {
        bool trailer = f[bc] == 0xFF && f[bc + 1] == 0xFF;
        // A correct trailer is the normal case: a trace line only.
        if (trailer)
            Log_Output(1, LOGMOD_PROCESS_BIN_COMMAND, "process_bin_command: Trailer is 0xFFFF, correct packet.");
        else
            Log_Output(3, LOGMOD_PROCESS_BIN_COMMAND,
                       "process_bin_command: Trailer is NOT 0xFFFF, might be illegal packet, though IGNORE.");
        bc -= 2;
    }
    uint8_t cmd = f[2];
    bool known = cmd <= 5 || cmd == 0x80 || cmd == 0x84;
    if (!known) {
        Log_Output(3, LOGMOD_PROCESS_BIN_COMMAND, "process_bin_command: Not Supported command = [0x%02X].", cmd);
        return -1;
    }
    if (f[3] != TIMELINE_FRAME_ID) {
        Log_Output(3, LOGMOD_PROCESS_BIN_COMMAND, "process_bin_command: Not Supported id1 = [0x%02X].", f[3]);
        return -1;
    }
    CurrentCount = bc;
    return process_timeline_command(f, cid);
}

int process_timeline_command(unsigned char *f, int cid)
{
    switch (f[2]) {
    case 0:
    case 4:
        return create_timeline_command(f);
    case 1:
        return add_to_bindmb(f, cid);
    case 2:
        return remove_from_bindmb(f, cid);
    default:
        Log_Output(3, LOGMOD_PROCESS_TIMELINE_COMMAND,
                   "process_timeline_command: Not Supported command = [0x%02X].", f[2]);
        return -1;
    }
}

int add_to_bindmb(unsigned char *f, int cid)
{
    if (cid < 0 || cid >= 32) {
        Log_Output(3, LOGMOD_ADD_TO_BINDMB, "add_to_bindmb: Illegal cid = 0x%02X].", static_cast<unsigned>(cid));
        return -1;
    }
    Bindmb[f[5]] |= 1u << cid;
    return 0;
}

int remove_from_bindmb(unsigned char *f, int cid)
{
    if (cid < 0 || cid >= 32) {
        Log_Output(3, LOGMOD_REMOVE_FROM_BINDMB,
                   "remove_from_bindmb: Illegal cid = 0x%02X].", static_cast<unsigned>(cid));
        return -1;
    }
    Bindmb[f[5]] &= ~(1u << cid);
    return 0;
}

int create_timeline_command(unsigned char *f)
{
    int c = CurrentCount;
    if (c < 5) {
        Log_Output(3, LOGMOD_CREATE_TIMELINE_COMMAND,
                   "create_timeline_command: Illegal be has been specified, bc = %d.", c);
        return -1;
    }
    int p = c - 5;
    static unsigned char msg[TIMELINE_PANEL_BUF];
    if (9 + p > TIMELINE_PANEL_BUF) {
        // The panel message would not fit its buffer: the frame is dropped.
        Log_Output(3, LOGMOD_CREATE_TIMELINE_COMMAND,
                   "create_timeline_command: payload of [%d] bytes too long, frame dropped.", p);
        return -1;
    }
    put_be16(msg, static_cast<uint16_t>(7 + p));
    msg[2] = 0x00;
    msg[3] = 0x04;
    put_be16(msg + 4, static_cast<uint16_t>(3 + p));
    msg[6] = 0x10;
    msg[7] = 0x00;
    msg[8] = f[5];
    if (p > 0)
        memcpy(msg + 9, f + TIMELINE_HEAD, static_cast<size_t>(p));
    add_to_sendqueue(9 + p, msg, SENDQUE_MODE_NORMAL);
    return 0;
}

int read_timeline_command(unsigned char *m)
{
    if (m == nullptr)
        return -1;
    int count = get_be16(m + 1);
    int p = count - 3;
    // The item byte is the third behind the count: a shorter message has none.
    if (p < 0) {
        Log_Output(3, LOGMOD_READ_TIMELINE_COMMAND, "read_timeline_command: illegal data length = %d.", p);
        return -1;
    }
    uint8_t item = m[5];
    if (Bindmb[item] == 0) {
        Log_Output(0, LOGMOD_READ_TIMELINE_COMMAND, "read_timeline_command: no client needs cmd[0x%02X].", item);
        return 0;
    }
    if (p > TIMELINE_PAYLOAD_MAX) {
        Log_Output(3, LOGMOD_READ_TIMELINE_COMMAND, "read_timeline_command: illegal data length = %d.", p);
        return -1;
    }
    for (int cid = 0; cid < 32; cid++) {
        if (!(Bindmb[item] & (1u << cid)))
            continue;
        SendQueue_t *q = alloc_binclient_sendqueue(cid);
        if (q == nullptr)
            continue;
        q->buf = static_cast<unsigned char *>(ifd_malloc(p + TIMELINE_HEAD));
        put_le16(q->buf, static_cast<uint16_t>(p + 5));
        q->buf[2] = TIMELINE_CMD_FROM_PANEL;
        q->buf[3] = TIMELINE_FRAME_ID;
        q->buf[4] = 0;
        q->buf[5] = item;
        q->buf[6] = 0;
        if (p > 0)
            memcpy(q->buf + TIMELINE_HEAD, m + 6, static_cast<size_t>(p));
        q->length = static_cast<uint16_t>(p + TIMELINE_HEAD);
    }
    return 0;
}
