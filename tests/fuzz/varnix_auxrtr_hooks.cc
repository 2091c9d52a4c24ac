// The aux and router assignment hooks with fuzzed keys and values, directly
// and through the panel decoder that calls them; the panel reports of the
// aux, router and tally matrix items; the encoders of the aux, router and
// tally matrix leaves with fuzzed value texts and verbs; their mirror
// decoders over fuzzed stored reads; the Tally/Aux Load directory check.
// After each input the list decoders run over what the hooks stored. The
// first byte picks the way in.
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/auxbus.h"
#include "varnix/menutree/engsetup/menu_engsetup_auxrtr.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/codec_needs.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

unsigned u16(const uint8_t *d, size_t size, size_t at)
{
    return at + 1 < size ? static_cast<unsigned>((d[at] << 8) | d[at + 1]) : 0;
}

ClientReqDataQueue_t *entry()
{
    static char path[] = "F#";
    static ClientReqDataQueue_t e;
    memset(&e, 0, sizeof e);
    e.strp = path;
    e.cid = 1;
    return &e;
}

// The side-table list decoders, once each; their lines dropped.
void run_lists()
{
    static Clientdmb block;
    char value[512];
    DecFunc lists[] = {sys_dec_auxassign, sys_dec_auxbus, sys_dec_auxassign_rtrdestlist, sys_dec_auxassign_rtrsrclist,
                       sys_dec_auxassign_rtrtblassign, sys_dec_auxassign_rtrtblassignlist};
    for (DecFunc f : lists) {
        value[0] = '\0';
        f(&block, entry(), value, sizeof value);
    }
    remove_all_client_sendqueue(0);
}

struct EncRow {
    EncFunc enc;
    uint16_t aid;
    uint16_t cmd1;
};
const EncRow Encoders[] = {
    {sys_enc_auxassign, 0x0A, 0x1003},
    {sys_enc_auxshiftmode, 0x0A, 0x1004},
    {sys_enc_auxinhibit, 0x0A, 0x1003},
    {sys_enc_auxassign_inhibit, 0x0A, 0x1003},
    {commandsetup_enc_auxassign, 0x0A, 0x1003},
    {commandsetup_enc_auxshiftmode, 0x0A, 0x1004},
    {sys_enc_auxassign_rtrassign, 0x0A, 0x103A},
    {sys_enc_auxassign_tableassign, 0x0A, 0x103C},
    {sys_enc_auxassign_rtr_distshiftmode, 0x0A, 0x103B},
    {sys_enc_auxassign_rtrxptshiftmode, 0x0A, 0x103E},
    {sys_enc_auxassign_rtrexptshiftassign, 0x0A, 0x103F},
    {sys_enc_auxassign_rtrtblassign, 0x0A, 0x103D},
    {sys_enc_auxassign_levelbuttonassign, 0x0A, 0x1040},
    {sys_enc_auxassign_rtr_ssdstenable, 0x0A, 0x1046},
    {commandsetup_enc_rtrsrcassign, 0x0A, 0x103D},
    {sys_enc_tally_matrix, 0x0C, 0},
    {pnl_enc_byte_externalbox, 0x0C, 0x0205},
    {pnl_enc_short_externalbox, 0x0C, 0x0203},
    {commandsetup_enc_tally_byte, 0x0C, 0x0200},
    {commandsetup_enc_tally_short, 0x0C, 0x0213},
    {commandsetup_enc_rtr_xptcontrol, 0x0C, 0x0400},
};

const DecFunc MirrorDecoders[] = {
    sys_dec_auxshiftmode,          sys_dec_auxinhibit,
    sys_dec_auxassign_inhibit,     sys_dec_auxassign_rtrassign,
    sys_dec_auxassign_tableassign, sys_dec_auxassign_rtr_distshiftmode,
    sys_dec_auxassign_rtrxptshiftmode, sys_dec_auxassign_rtrexptshiftassign,
    sys_dec_auxassign_levelbuttonassign, sys_dec_auxassign_rtr_ssdstenable,
    sys_dec_tally_matrix,          pnl_dec_short_externalbox,
};

void panel_report(uint16_t aid, uint16_t cmd, const uint8_t *d, size_t n)
{
    std::vector<unsigned char> msg{0, CLASS_PANEL, 0, 0, 0, static_cast<unsigned char>(aid),
                                   static_cast<unsigned char>(cmd >> 8), static_cast<unsigned char>(cmd)};
    msg.insert(msg.end(), d, d + std::min<size_t>(n, 300));
    msg[2] = static_cast<unsigned char>((msg.size() - 4) >> 8);
    msg[3] = static_cast<unsigned char>(msg.size() - 4);
    msg.resize(msg.size() + 64);
    panel_bridgefunc_bufaccess(WR_DATA, msg.data());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        Log_SetLevel(10);
        codec_side_tables_clear();
        // This panel's record with both switchers, for the matrix leaf.
        PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = 1;
        sys_dec_syscon_tally(1, 1, 1);
        sys_dec_syscon_tally(1, 2, 2);
        // Every list owes its entries to one subscribed path.
        static const CmdString_t row{"row", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        r.cmdargp = &row;
        r.cmdid = CMDID_FIRST_SUBSCRIBER;
        CmdData *list = nullptr;
        for (EncFunc e : {sys_enc_auxassign, sys_enc_auxbus, sys_enc_auxassign_rtrdestlist,
                          sys_enc_auxassign_rtrsrclist, sys_enc_auxassign_rtrtblassign,
                          sys_enc_auxassign_rtrtblassignlist})
            e(&r, &list);
        cmddata_free(&list);
        init = true;
    }
    if (size < 2)
        return 0;
    const uint8_t *d = data + 1;
    size_t n = size - 1;
    switch (data[0] % 7) {
    case 0:
        sys_dec_auxassigntally(d[0], n > 1 ? static_cast<int8_t>(d[1]) : 0, u16(d, n, 2));
        break;
    case 1:
        sys_dec_rtrtblassigntally(static_cast<int8_t>(d[0]), n > 1 ? static_cast<int8_t>(d[1]) : 0, u16(d, n, 2));
        break;
    case 2: {
        static const uint16_t cmds[] = {0x1003, 0x1004, 0x103A, 0x103B, 0x103C, 0x103D, 0x103E, 0x103F, 0x1040, 0x1046};
        panel_report(0x0A, cmds[d[0] % 10], d + 1, n - 1);
        break;
    }
    case 3: {
        static const uint16_t cmds[] = {0x0100, 0x0101, 0x0104, 0x0110, 0x0114, 0x0200, 0x0203,
                                        0x0235, 0x0234, 0x0300, 0x0400, 0x0410};
        panel_report(0x0C, cmds[d[0] % 12], d + 1, n - 1);
        break;
    }
    case 4: {
        // An encoder with a fuzzed verb, indices and value text.
        const EncRow &e = Encoders[d[0] % (sizeof Encoders / sizeof Encoders[0])];
        CmdString_t row{"leaf", 0, e.cmd1, 0, nullptr, e.enc, nullptr, -1, 0, 0, 0};
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        r.cmdargp = &row;
        r.aid = e.aid;
        r.cmdid = n > 1 ? d[1] % 15 : 4;
        r.num_arg1 = n > 2 ? d[2] % 8 : 0;
        r.num_arg2 = n > 3 ? d[3] : 0;
        size_t len = n > 4 ? std::min<size_t>(n - 4, sizeof r.value - 1) : 0;
        if (len > 0)
            memcpy(r.value, d + 4, len);
        r.value[len] = '\0';
        CmdData *list = nullptr;
        e.enc(&r, &list);
        cmddata_free(&list);
        break;
    }
    case 5: {
        // A mirror decoder over fuzzed stored reads.
        static Clientdmb block;
        memset(&block, 0, sizeof block);
        size_t len = std::min<size_t>(n - 1, sizeof block.cmd_array);
        memcpy(block.cmd_array, d + 1, len);
        block.length = static_cast<uint16_t>(len);
        char value[512];
        MirrorDecoders[d[0] % (sizeof MirrorDecoders / sizeof MirrorDecoders[0])](&block, entry(), value,
                                                                                   sizeof value);
        remove_all_client_sendqueue(0);
        break;
    }
    default: {
        std::string dir(reinterpret_cast<const char *>(d), std::min<size_t>(n, 400));
        dir = dir.substr(0, dir.find('\0'));
        execload_check_directory(dir.c_str());
        break;
    }
    }
    run_lists();
    return 0;
}
