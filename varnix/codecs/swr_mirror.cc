// Switcher mirror: two units, reached by walking the address bytes of a
// message down the address tables to the leaf decoder of its item.
#include "varnix/codecs/swr_mirror.h"

#include "varnix/core/editorlink.h"
#include "varnix/core/log.h"

#include <cstdio>
#include <cstring>

unsigned char KtrBuf[KTR_BUF_SIZE];

// Regions: rows are filled as the switcher's address map is built up.
const KtrAddrRow KtrEA_tbl[256] = {};

int ktr_bridgefunc_init()
{
    memset(KtrBuf, 0, sizeof KtrBuf);
    return 0;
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
            Log_Output(3, 257, "#####");
        Log_Output(3, 257, "ktr_bridgefunc_bufaccess: bc == 0, can not continue analyze.");
        for (int i = 0; i < 3; i++)
            Log_Output(3, 257, "#####");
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
    if (mode == RD_DATA && unit1 && unit2)
        unit2 = false;
    if (mode == ADD_REFCOUNT || mode == SUB_REFCOUNT || mode == SUB_SENDCOUNT)
        unit1 = unit2 = true;
    if (msg[1] != CLASS_SWR)
        return -1;

    const KtrAddrRow *table = KtrEA_tbl;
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
    // The leaf row once more, as long as the message still holds its byte.
    if (pos < count + 3 && table[msg[pos]].decoder != nullptr)
        decoder = table[msg[pos]].decoder;
    if (decoder == nullptr) {
        printf("ktr_bridgefunc_bufaccess: No function available.\n");
        printf("ktr_bridgefunc_bufaccess: Sorry, not supported yet.\n");
        return -1;
    }
    unsigned char *data = msg + pos + 1;
    unsigned char flags = 0;
    int result = 0;
    if (unit1)
        result = decoder(mode, KtrBuf, offset, data, &flags);
    if (unit2)
        result = decoder(mode, KtrBuf + KTR_UNIT_SIZE, offset, data, &flags);
    if (mode == RD_DATA)
        msg[2] = static_cast<unsigned char>(msg[2] + result);
    else if (mode == WR_DATA && (flags & MIF_ZEKINQUIRY))
        zek_send_zekdata_all(msg, count + 3);
    return flags;
}
