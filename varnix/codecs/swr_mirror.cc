// Switcher mirror: two units, reached by walking the address bytes of a
// message down the address tables to the leaf decoder of its item.
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/swr_feat.h"

#include "varnix/codecs/swr_dec.h"
#include "varnix/core/editorlink.h"
#include "varnix/core/log.h"

#include <cstdio>
#include <cstring>

unsigned char KtrBuf[KTR_BUF_SIZE];

int ktr_bridgefunc_init()
{
    memset(KtrBuf, 0, sizeof KtrBuf);
    return 0;
}

int ktr_addr_walk(const unsigned char *msg, KtrAddrWalk *out)
{
    int count = msg[2];
    const KtrAddrRow *table = KtrEA_tbl.data();
    uint32_t offset = 0;
    LeafDecoder decoder = nullptr;
    int remaining = count;
    int pos = 3;
    for (;;) {
        const KtrAddrRow &row = table[msg[pos]];
        offset += row.offset;
        if (row.decoder != nullptr)
            decoder = row.decoder;
        if (row.child == nullptr)
            break;
        table = row.child;
        pos++;
        if (--remaining == 0)
            break;
    }
    // The leaf row once more, while the message still holds its byte (a
    // count that ends inside the address leaves no leaf).
    const KtrAddrRow *leaf = nullptr;
    if (pos < count + 3) {
        leaf = &table[msg[pos]];
        if (leaf->decoder != nullptr)
            decoder = leaf->decoder;
    }
    out->offset = offset;
    out->decoder = decoder;
    out->leaf = leaf;
    out->data_pos = pos + 1;
    return decoder != nullptr ? 0 : -1;
}

int ktr_bridgefunc_bufaccess(int mode, unsigned char *msg)
{
    if (msg == nullptr)
        return -1;
    int count = msg[2];
    if (log_get_loglevel() <= 0) {
        printf("ktr_bridgefunc_bufaccess: mode = %d, incomming data = [", mode);
        for (int i = 0; i < count + 3; i++)
            printf("%02X ", msg[i]);
        printf("].\n");
    }
    if (count == 0) {
        printf("ktr_bridgefunc_bufaccess: bc == 0, can not continue analyze.\n");
        for (int i = 0; i < 3; i++)
            Log_Output(3, LOGMOD_KTR_BRIDGEFUNC_BUFACCESS, "#####");
        Log_Output(3, LOGMOD_KTR_BRIDGEFUNC_BUFACCESS, "ktr_bridgefunc_bufaccess: bc == 0, can not continue analyze.");
        for (int i = 0; i < 3; i++)
            Log_Output(3, LOGMOD_KTR_BRIDGEFUNC_BUFACCESS, "#####");
        fflush(stdout);
        return -1;
    }
    bool unit1 = false, unit2 = false;
    switch (msg[0]) {
    case HOST_SWR1:
        unit1 = true;
        break;
    case HOST_SWR2:
        unit2 = true;
        break;
    case HOST_SWR_BOTH:
        unit1 = unit2 = true;
        break;
    default:
        printf("ktr_bridgefunc_bufaccess: Illegal Host ID [%02X].\n", msg[0]);
        return -1;
    }
    // A read of both switchers reads unit 1. The subscriber counts go to the
    // units that the subscription reads, so that a change notifies each
    // subscribed path once: a path for switcher 2 alone must not be counted
    // (and so notified again) for a path that reads switcher 1.
    if ((mode == RD_DATA || mode == ADD_REFCOUNT || mode == SUB_REFCOUNT || mode == SUB_SENDCOUNT) && unit1 &&
        unit2)
        unit2 = false;
    if (msg[1] != CLASS_SWR)
        return -1;

    KtrAddrWalk w{};
    if (ktr_addr_walk(msg, &w) != 0) {
        printf("ktr_bridgefunc_bufaccess: No function available.\n");
        printf("ktr_bridgefunc_bufaccess: Sorry, not supported yet.\n");
        // The log keeps the address too, for a report nothing here knows.
        Log_Output(3, LOGMOD_KTR_BRIDGEFUNC_BUFACCESS,
                   "ktr_bridgefunc_bufaccess: No function available for [%02X %02X %02X], refused.", msg[3],
                   count >= 2 ? msg[4] : 0, count >= 3 ? msg[5] : 0);
        return -1;
    }
    // The message must hold what the decoder takes from it: the index
    // bytes always, the value as well when it is written.
    if (const KtrShape *s = ktr_shape_of(w.decoder)) {
        int have = count + 3 - w.data_pos;
        int need = static_cast<int>(s->index_bytes);
        if (mode == WR_DATA)
            need += static_cast<int>(s->width);
        if (mode == WR_DATA && w.decoder == ktr_dec_data8 && count == 10)
            need = 7;
        if (have < need) {
            Log_Output(3, LOGMOD_KTR_BRIDGEFUNC_BUFACCESS,
                       "ktr_bridgefunc_bufaccess: message too short for %s, [%d] of [%d] bytes.", s->name,
                       have < 0 ? 0 : have, need);
            return -1;
        }
        int elements = w.leaf != nullptr ? w.leaf->elements : 0;
        if (s->index_bytes == 1 && msg[w.data_pos] >= elements) {
            Log_Output(3, LOGMOD_KTR_BRIDGEFUNC_BUFACCESS,
                       "ktr_bridgefunc_bufaccess: %s: element [%d] beyond [%d].", s->name, msg[w.data_pos],
                       elements);
            return -1;
        }
    } else {
        int have = count + 3 - w.data_pos;
        int need = ktr_feature_need(w.decoder, mode, msg + w.data_pos, have < 0 ? 0 : have);
        if (need >= 0 && have < need) {
            Log_Output(3, LOGMOD_KTR_BRIDGEFUNC_BUFACCESS,
                       "ktr_bridgefunc_bufaccess: message too short, [%d] of [%d] bytes.", have < 0 ? 0 : have,
                       need);
            return -1;
        }
        // A read puts its answer behind the index bytes and counts it in
        // byte 2: an answer that the count cannot hold is not read.
        if (mode == RD_DATA) {
            int reply = ktr_feature_reply(w.decoder, msg + w.data_pos, have < 0 ? 0 : have);
            if (reply > 0 && count + reply > 255) {
                Log_Output(3, LOGMOD_KTR_BRIDGEFUNC_BUFACCESS,
                           "ktr_bridgefunc_bufaccess: answer of [%d] bytes does not fit behind [%d].", reply,
                           count);
                return -1;
            }
        }
    }
    unsigned char *data = msg + w.data_pos;
    unsigned char flags = 0;
    int result = 0;
    if (unit1)
        result = w.decoder(mode, KtrBuf, w.offset, data, &flags);
    if (unit2)
        result = w.decoder(mode, KtrBuf + KTR_UNIT_SIZE, w.offset, data, &flags);
    // A report whose index names no place of its item (an element, block
    // or entry beyond what the mirror keeps) is refused by its decoder
    // before it touches a byte. (The crosspoint assignment's result is
    // what its tally hook made of the entries it stored.)
    if (mode == WR_DATA && result < 0 && w.leaf != nullptr && w.leaf->size > 0 && w.decoder != ktr_dec_xptassign) {
        Log_Output(3, LOGMOD_KTR_BRIDGEFUNC_BUFACCESS,
                   "ktr_bridgefunc_bufaccess: report [%02X %02X %02X] names no place of its item, refused.",
                   msg[3], count >= 2 ? msg[4] : 0, count >= 3 ? msg[5] : 0);
        return -1;
    }
    // A read grows by what the decoder wrote; a refused read (-1) wrote
    // nothing and leaves the query as it came.
    if (mode == RD_DATA && result > 0)
        msg[2] = static_cast<unsigned char>(msg[2] + result);
    else if (mode == WR_DATA && (flags & MIF_ZEKINQUIRY))
        zek_send_zekdata_all(msg, count + 3);
    return flags;
}
