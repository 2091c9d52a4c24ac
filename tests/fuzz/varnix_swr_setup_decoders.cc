// The switcher configuration, input and output set-up with fuzzed input:
// the output assignment hook directly and through the switcher decoders,
// the list decoders over fuzzed request blocks and mirror items, and the
// encoders that take operator values. The first byte picks the way in.
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_swrsetup.h"
#include "varnix/menutree/swr_system_reads.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

Clientdmb block;

// The subscriber: its bit in the entry's client mask, its slot's queue
// emptied after every pass.
constexpr int kClient = 1;

// Every list decoder over the current block; the lines are dropped.
void run_lists()
{
    static char path[] = "F#";
    ClientReqDataQueue_t entry;
    memset(&entry, 0, sizeof entry);
    entry.strp = path;
    entry.cid = 1u << kClient;
    entry.sendhostinfo = 0x2000;
    block.strp = &entry;
    char value[512];
    DecFunc lists[] = {ktr_dec_setup_meoutputassign_list, ktr_dec_setup_pgmconfig_list, ktr_dec_setup_kpvwconfig_list,
                       ktr_dec_sideflags_aspect,          ktr_dec_setup_userconfig,     ktr_dec_setup_input_list,
                       ktr_dec_setup_videoproc_list,      sys_dec_swroutassign,         sys_dec_swroutsource,
                       sys_dec_swroutinhibit,             ktr_dec_setup_refoutput_line, ktr_dec_setup_refoutput_time,
                       ktr_dec_setup_videoclip_list,      ktr_dec_setup_vblankmask_list, ktr_dec_setup_safetitle_list};
    for (DecFunc f : lists) {
        value[0] = '\0';
        f(&block, &entry, value, sizeof value);
    }
    remove_all_client_sendqueue(kClient);
    // Every line went to the subscriber: nothing is left in any queue.
    for (int c = 0; c < 32; c++)
        if (client_sendqueue_nodes(c) != 0)
            abort();
}

// An encoder of a value-taking leaf with the fuzzed text as value.
void run_encoder(uint8_t pick, const uint8_t *d, size_t n)
{
    static const CmdString_t row{"row", 0x20020, 0x12, 0x16, nullptr, nullptr, nullptr, 0x12, 0, 0, 0};
    EncFunc encs[] = {sys_enc_swroutassign,         sys_enc_swroutinhibit,        ktr_enc_setupoutassign,
                      ktr_enc_sideflags_aspect,     ktr_enc_sideflags_width,      ktr_enc_setup_userconfig,
                      ktr_enc_setup_refoutput_line, ktr_enc_setup_refoutput_time, ktr_enc_setup_videoclip_default,
                      ktr_enc_setup_vblankmask_default, ktr_enc_setup_videoproc_default};
    ClientCmdData_t r;
    memset(&r, 0, sizeof r);
    r.cmdargp = &row;
    r.cmdid = (pick >> 4) % 15;
    r.ea = 0x20;
    r.pid = 3;
    r.num_arg1 = n > 0 ? d[0] : 0;
    size_t len = n < sizeof r.value - 1 ? n : sizeof r.value - 1;
    memcpy(r.value, d, len);
    r.value[len] = '\0';
    CmdData *list = nullptr;
    encs[pick % (sizeof encs / sizeof encs[0])](&r, &list);
    cmddata_free(&list);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        Log_SetLevel(10);
        es_swrout_tables_init();
        // This panel's record: panel 1 with both switchers.
        PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = 1;
        sys_dec_syscon_tally(1, 1, 1);
        sys_dec_syscon_tally(1, 2, 2);
        static const CmdString_t row{"row", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        r.cmdargp = &row;
        r.cmdid = CMDID_FIRSTREF;
        CmdData *list = nullptr;
        sys_enc_swroutassign(&r, &list);
        sys_enc_swroutsource(&r, &list);
        cmddata_free(&list);
        init = true;
    }
    if (size < 2)
        return 0;
    const uint8_t *d = data + 1;
    size_t n = size - 1;
    switch (data[0] % 4) {
    case 0: {
        int signal = n > 2 ? static_cast<int8_t>(d[2]) * 3 : 0;
        sys_dec_swroutassigntally(d[0] % 4, n > 1 ? d[1] : 0, n > 3 ? d[3] % 12 : 1, signal);
        break;
    }
    case 1: {
        // A switcher report of the setup region: assignments and the items
        // the lists read.
        std::vector<unsigned char> msg{static_cast<unsigned char>(1 + (d[0] & 1)), CLASS_SWR, 0, 0x20};
        msg.insert(msg.end(), d + 1, d + (n < 250 ? n : 250));
        msg[2] = static_cast<unsigned char>(msg.size() - 3);
        msg.resize(msg.size() + 64, 0);
        ktr_bridgefunc_bufaccess(WR_DATA, msg.data());
        break;
    }
    case 2: {
        // A request block of framed messages as the lists keep them.
        memset(&block, 0, sizeof block);
        size_t len = n < sizeof block.cmd_array ? n : sizeof block.cmd_array;
        memcpy(block.cmd_array, d, len);
        block.length = static_cast<uint16_t>(len);
        block.scvindex = static_cast<int16_t>(d[0] % 140) - 1;
        break;
    }
    default:
        run_encoder(d[0], d + 1, n - 1);
        break;
    }
    TallyMode = data[0] & 0x80 ? 1 : 0;
    run_lists();
    TallyMode = 0;
    return 0;
}
