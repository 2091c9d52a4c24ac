// Effects-processor mirror: four units of eight channels; a message is
// walked down the address tables once per selected channel.
#include "varnix/codecs/vqe_mirror.h"

#include "varnix/core/log.h"

#include <cstdio>
#include <cstring>

unsigned char VqeBuf[VQE_BUF_SIZE];

const VqeAddrRow VqeCmd_tbl[256] = {};

unsigned vqe_host_units(uint8_t host)
{
    switch (host) {
    case HOST_VQE1:
        return 0x1;
    case HOST_VQE2:
        return 0x2;
    case HOST_VQE3:
        return 0x4;
    case HOST_VQE4:
        return 0x8;
    case HOST_VQE13:
        return 0x5;
    case HOST_VQE24:
        return 0xA;
    case HOST_VQE12:
        return 0x3;
    case HOST_VQE34:
        return 0xC;
    case HOST_VQE23:
        return 0x6;
    case HOST_VQE14:
        return 0x9;
    case HOST_VQE123:
        return 0x7;
    case HOST_VQE234:
        return 0xE;
    case HOST_VQE_ALL:
        return 0xF;
    default:
        return 0;
    }
}

int vqe_bridgefunc_init()
{
    memset(VqeBuf, 0, sizeof VqeBuf);
    return 0;
}

int vqe_bridgefunc_bufaccess(int mode, unsigned char *msg)
{
    if (msg == nullptr)
        return -1;
    int count = msg[2];
    if (log_get_loglevel() <= 0) {
        printf("vqe_bridgefunc_bufaccess: mode = %d, incomming data = [", mode);
        for (int i = 0; i < count + 3; i++)
            printf("%02X ", msg[i]);
        printf("].\n");
    }
    if (count == 0) {
        printf("vqe_bridgefunc_bufaccess: bc == 0, can not continue analyze.\n");
        for (int i = 0; i < 3; i++)
            Log_Output(3, 513, "#####");
        Log_Output(3, 513, "vqe_bridgefunc_bufaccess: bc == 0, can not continue analyze.");
        for (int i = 0; i < 3; i++)
            Log_Output(3, 513, "#####");
        fflush(stdout);
        return -1;
    }
    unsigned units = vqe_host_units(msg[0]);
    if (units == 0) {
        printf("vqe_bridgefunc_bufaccess: Illegal Host ID [%02X].\n", msg[0]);
        return -1;
    }
    unsigned chmask = msg[3];
    if (mode == RD_DATA && msg[0] == HOST_VQE13)
        units = 0x1;
    if (mode == RD_DATA && msg[0] == HOST_VQE24)
        units = 0x2;
    if (mode == ADD_REFCOUNT || mode == SUB_REFCOUNT || mode == SUB_SENDCOUNT) {
        units = 0xF;
        chmask = 0xFF;
    }
    if (msg[1] != CLASS_VQE)
        return -1;
    // The walk needs an address byte behind the channel mask.
    if (count < 2)
        return -1;

    unsigned char flags = 0;
    int result = 0;
    for (int ch = 0; ch < 8; ch++) {
        if (!(chmask & (1u << ch)))
            continue;
        const VqeAddrRow *table = VqeCmd_tbl;
        uint32_t offset = static_cast<uint32_t>(ch) * VQE_CHANNEL_SIZE;
        LeafDecoder decoder = nullptr;
        void (*hook)() = nullptr;
        int remaining = count - 1;
        int pos = 4;
        uint32_t skip = 0;
        for (;;) {
            const VqeAddrRow &row = table[msg[pos]];
            offset += row.offset;
            if (row.decoder)
                decoder = row.decoder;
            if (row.hook)
                hook = row.hook;
            skip = row.skip;
            if (row.child == nullptr)
                break;
            table = row.child;
            pos += static_cast<int>(1 + row.skip);
            remaining -= static_cast<int>(1 + row.skip);
            if (remaining <= 0 || pos >= count + 3)
                break;
        }
        if (decoder == nullptr) {
            printf("vqe_bridgefunc_bufaccess: No function exist for decode [0x%02X].\n",
                   pos < count + 3 ? msg[pos] : 0);
            printf("vqe_bridgefunc_bufaccess: Sorry, not supported yet.\n");
            return -1;
        }
        unsigned char *data = msg + pos + 1 + skip;
        for (int u = 0; u < 4; u++) {
            if (!(units & (1u << u)))
                continue;
            result = decoder(mode, VqeBuf + static_cast<uint32_t>(u) * VQE_UNIT_SIZE, offset, data, &flags);
            if (mode == WR_DATA && hook)
                hook();
        }
        if (mode == RD_DATA)
            break;
    }
    if (mode == RD_DATA)
        msg[2] = static_cast<unsigned char>(msg[2] + result);
    return flags;
}
