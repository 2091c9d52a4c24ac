// The Engineering Setup hooks with fuzzed keys and values, directly and
// through the switcher and panel decoders that call them with short and
// long messages; after each input the list decoders of the side tables run
// over what the hooks stored. The first byte picks the way in.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"
#include "varnix/menutree/codec_needs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

unsigned u16(const uint8_t *d, size_t size, size_t at)
{
    return at + 1 < size ? static_cast<unsigned>((d[at] << 8) | d[at + 1]) : 0;
}

// Runs every list decoder of the side tables once and drops their lines.
void run_lists()
{
    static char path[] = "F#";
    ClientReqDataQueue_t entry;
    memset(&entry, 0, sizeof entry);
    entry.strp = path;
    entry.cid = 1;
    static Clientdmb block;
    char value[512];
    DecFunc lists[] = {sys_dec_buslink_masterbuslist,       sys_dec_buslink_sbussrcnamelist,
                       sys_dec_buslink_sbusdstnamelist,     sys_dec_buslink_extlinkbusassign,
                       sys_dec_buslink_extlinkmatrixassign, sys_dec_buslink_extlinkxpttableassign,
                       sys_dec_xptsource,                   sys_dec_xptassign};
    for (DecFunc f : lists) {
        value[0] = '\0';
        f(&block, &entry, value, sizeof value);
    }
    remove_all_client_sendqueue(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        Log_SetLevel(10);
        codec_side_tables_clear();
        // Every table owes its entries to one subscribed path.
        static const CmdString_t row{"row", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        r.cmdargp = &row;
        r.cmdid = CMDID_FIRST_SUBSCRIBER;
        CmdData *list = nullptr;
        for (EncFunc e : {sys_enc_buslink_extlinkbusassign, sys_enc_buslink_extlinkmatrixassign,
                          sys_enc_buslink_extlinkxpttableassign, sys_enc_xptsource, sys_enc_xptassign})
            e(&r, &list);
        init = true;
    }
    if (size < 2)
        return 0;
    const uint8_t *d = data + 1;
    size_t n = size - 1;
    switch (data[0] % 7) {
    case 0:
        sys_dec_buslink_extlink_tally(static_cast<int>(u16(d, n, 0)), u16(d, n, 2), u16(d, n, 4), u16(d, n, 6),
                                      u16(d, n, 8), u16(d, n, 10));
        break;
    case 1: {
        char name[17] = {};
        if (n > 4)
            memcpy(name, d + 4, n - 4 < 16 ? n - 4 : 16);
        sys_dec_xptsourcenametally(d[0], u16(d, n, 1), n > 3 ? d[3] : 0, name);
        break;
    }
    case 2:
        sys_dec_xptsourcecolortally(d[0], u16(d, n, 1), n > 3 ? d[3] : 0, n > 4 ? d[4] : 0);
        break;
    case 3:
        sys_dec_xptassigntally(d[0], u16(d, n, 1), u16(d, n, 3), n > 5 ? d[5] : 0, u16(d, n, 6), n > 8 ? d[8] : 0);
        break;
    case 4: {
        // A switcher report of the setup region: name, colour or pairs.
        static const uint8_t cmds[] = {0x35, 0x39, 0x30};
        std::vector<unsigned char> msg{static_cast<unsigned char>(1 + (d[0] & 1)), CLASS_SWR, 0, 0x20,
                                       cmds[(d[0] >> 1) % 3]};
        msg.insert(msg.end(), d + 1, d + (n < 250 ? n : 250));
        msg[2] = static_cast<unsigned char>(msg.size() - 3);
        ktr_bridgefunc_bufaccess(WR_DATA, msg.data());
        break;
    }
    case 5: {
        // A panel report of the external link items or a crosspoint button.
        static const uint16_t ids[][2] = {{0x0C, 0x5000}, {0x0C, 0x5001}, {0x0C, 0x5002}, {0x0A, 0x1000}};
        const uint16_t *id = ids[d[0] % 4];
        std::vector<unsigned char> msg{0, CLASS_PANEL, 0, 0, 0, static_cast<unsigned char>(id[0]),
                                       static_cast<unsigned char>(id[1] >> 8), static_cast<unsigned char>(id[1])};
        msg.insert(msg.end(), d + 1, d + (n < 300 ? n : 300));
        msg[2] = static_cast<unsigned char>((msg.size() - 4) >> 8);
        msg[3] = static_cast<unsigned char>(msg.size() - 4);
        panel_bridgefunc_bufaccess(WR_DATA, msg.data());
        break;
    }
    default:
        sys_dec_syscon_tally(d[0], n > 1 ? d[1] : 0, n > 2 ? d[2] : 0);
        break;
    }
    run_lists();
    return 0;
}
