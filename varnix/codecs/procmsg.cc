/*
 * Keeps the subscription, send and inquiry state in the three-byte header of a mirror item, and
 * reads region numbers and message lengths from raw bytes. The three public head functions pass
 * their own name and log module to one shared routine, which changes the header in place and
 * reports through the flags pointer. The two byte readers keep no state.
 */
#include "varnix/codecs/procmsg.h"

#include "common/framing.h"
#include "varnix/core/log.h"

namespace {

// The header effects shared by the three mirrors. editor: the editor-
// inquiry modes 14 to 16 take effect.
int head_op(const char *who, int module, int mode, unsigned char *item, unsigned char *flags, bool editor)
{
    if (item == nullptr)
        return 0;
    auto *h = reinterpret_cast<MirrorItemHeader *>(item);
    unsigned char out = 0;
    // Cleared for modes that do not apply, such as WR_DATA and RD_DATA, so the caller's flag byte
    // then keeps its old value.
    bool report = true;
    switch (mode) {
    case WR_INQUIREBIT_ON:
        h->flags |= MIF_INQUIRE;
        out = h->flags;
        break;
    case WR_INQUIREBIT_OFF:
        h->flags &= static_cast<uint8_t>(~MIF_INQUIRE);
        out = h->flags;
        break;
    case RD_INQUIREBIT:
        // The read modes report the masked bit in place, not 0 or 1: a set MIF_ZEKINQUIRY reads as
        // 0x80.
        out = h->flags & MIF_INQUIRE;
        break;
    case WR_NEEDSENDBIT_ON:
        h->flags |= MIF_NEEDSEND;
        // One send is owed per subscriber. With refcount 3, the third SUB_SENDCOUNT brings
        // needsend to 0 and clears MIF_NEEDSEND.
        h->needsend = h->refcount;
        out = h->flags;
        break;
    case WR_NEEDSENDBIT_OFF:
        h->flags &= static_cast<uint8_t>(~MIF_NEEDSEND);
        out = h->flags;
        break;
    case RD_NEEDSENDBIT:
        out = h->flags & MIF_NEEDSEND;
        break;
    case RD_FLAG:
        out = h->flags;
        break;
    case ADD_REFCOUNT:
        // The count is 8-bit: a 128th subscription entry is not counted.
        if (h->refcount >= 127)
            Log_Output(3, module, "%s: reference count at its limit [%d], not raised.", who, h->refcount);
        else
            h->refcount++;
        out = h->flags;
        break;
    case SUB_REFCOUNT:
        if (h->refcount > 0)
            h->refcount--;
        else
            h->refcount = 0;
        out = h->flags;
        break;
    case SUB_SENDCOUNT:
        h->needsend--;
        // The count is signed, so a decrement from 0 gives -1 and is brought back to 0 here.
        if (h->needsend <= 0) {
            h->needsend = 0;
            h->flags &= static_cast<uint8_t>(~MIF_NEEDSEND);
        }
        out = h->flags;
        break;
    case WR_ZEKINQUIRY_ON:
    case WR_ZEKINQUIRY_OFF:
    case RD_ZEKINQUIRY:
        if (!editor) {
            report = false;
            break;
        }
        if (mode == WR_ZEKINQUIRY_ON)
            h->flags |= MIF_ZEKINQUIRY;
        else if (mode == WR_ZEKINQUIRY_OFF)
            h->flags &= static_cast<uint8_t>(~MIF_ZEKINQUIRY);
        out = (mode == RD_ZEKINQUIRY) ? (h->flags & MIF_ZEKINQUIRY) : h->flags;
        break;
    default:
        report = false;
        break;
    }
    if (report && flags != nullptr)
        *flags = out;
    return 0;
}

} // namespace

int ktr_dec_ktrbhead(int mode, unsigned char *item, unsigned char *, unsigned char *flags)
{
    return head_op("ktr_dec_ktrbhead", LOGMOD_KTR_DEC_KTRBHEAD, mode, item, flags, true);
}

int panel_dec_pnlbhead(int mode, unsigned char *item, unsigned char *, unsigned char *flags)
{
    return head_op("panel_dec_pnlbhead", LOGMOD_PANEL_DEC_PNLBHEAD, mode, item, flags, true);
}

int vqe_dec_vqebhead(int mode, unsigned char *item, unsigned char *, unsigned char *flags)
{
    // With editor false, modes 14 to 16 change nothing and report nothing.
    return head_op("vqe_dec_vqebhead", LOGMOD_VQE_DEC_VQEBHEAD, mode, item, flags, false);
}

int get_ktr_main_region(const unsigned char bitmap[2])
{
    if (bitmap == nullptr)
        return 25;
    // The lowest set bit wins, and byte 0 is searched before byte 1. Its upper half maps to 21 to
    // 24, so {0x20, 0x01} gives 22, not 4.
    for (int b = 0; b < 4; b++)
        if (bitmap[0] & (1u << b))
            return b;
    for (int b = 4; b < 8; b++)
        if (bitmap[0] & (1u << b))
            return 21 + (b - 4);
    // Byte 1 covers regions 4 to 11: {0x00, 0x04} gives 6.
    for (int b = 0; b < 8; b++)
        if (bitmap[1] & (1u << b))
            return 4 + b;
    return 25;
}

size_t procmsg_length(const unsigned char *msg, size_t avail)
{
    if (msg == nullptr || avail < 3)
        return 0;
    switch (msg[0]) {
    case HOST_PANEL:
        // The panel count takes bytes 2 and 3, hence the fourth byte needed: 0x00 0x10 gives 16 +
        // 4 = 20. The result may exceed avail, so the caller must compare them.
        return avail < 4 ? 0 : static_cast<size_t>(get_be16(msg + 2)) + 4;
    case HOST_SWR1:
    case HOST_SWR2:
    case HOST_SWR_BOTH:
    case HOST_VQE1:
    case HOST_VQE2:
    case HOST_VQE3:
    case HOST_VQE4:
    case HOST_VQE13:
    case HOST_VQE24:
    case HOST_VQE12:
    case HOST_VQE34:
    case HOST_VQE23:
    case HOST_VQE14:
    case HOST_VQE123:
    case HOST_VQE234:
    case HOST_VQE_ALL:
        return static_cast<size_t>(msg[2]) + 3;
    default:
        return 0;
    }
}
