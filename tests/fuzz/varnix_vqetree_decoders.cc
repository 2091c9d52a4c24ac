// The decoders of the effects-processor and Global Effect trees and of the
// device-control rows over fuzzed mirror items. A client subscribes to one
// leaf through the real parser (so the stored read messages are the
// encoder's own); the processor then reports every item the subscription
// reads with fuzzed data bytes of a fuzzed length, and a notification pass
// runs the leaf's decoder over them.
//
// Input: two bytes of leaf number, a flags byte (tally mode, prefix, panel
// mode), then the fuzzed data bytes that the processor reports.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Paths;

void collect(const CmdString_t *table, const std::string &prefix, int depth, const CmdString_t *root)
{
    if (table == nullptr || depth > 16)
        return;
    for (const CmdString_t *r = table; r->name != nullptr; r++) {
        if (r->child == Topmenu_tbl || r->child == root)
            continue;
        std::string path = prefix + "@" + r->name;
        if (r->encfunc != nullptr && r->decfunc != nullptr)
            Paths.push_back(path);
        collect(r->child, path, depth + 1, root);
    }
}

const CmdString_t *root_row(const char *name)
{
    for (const CmdString_t *r = Topmenu_tbl; r->name != nullptr; r++)
        if (strcmp(r->name, name) == 0)
            return r;
    return nullptr;
}

void init()
{
    Log_SetLevel(10);
    initinfo_set_defaults(&InitInfo);
    InitInfo.InitialRead = 0;
    InitInfo.ReadTallyDataInterval = 0;
    panel_bridgefunc_init();
    vqe_bridgefunc_init();
    procstatus_pnl = 129;
    sys_dec_syscon_tally(1, 1, 1);
    for (unsigned d = 17; d <= 20; d++)
        sys_dec_syscon_tally(1, d, d - 16);
    pnl_set_vqerefch(0x0F0F0F0Fu);
    pnl_set_vqeselch(0x0F0F0F0Fu);
    for (const char *name : {"VQE", "Global Effect"}) {
        const CmdString_t *r = root_row(name);
        if (r != nullptr)
            collect(r->child, name, 1, r->child);
    }
    if (Paths.empty())
        abort();
}

// Reports one stored read message back with fuzzed data: the message's
// header and index bytes, then n fuzzed bytes, the count fitted. The panel
// answers its reads the same way.
void report(const unsigned char *msg, int len, const uint8_t *data, size_t n)
{
    std::vector<unsigned char> m(static_cast<size_t>(len) + n);
    memcpy(m.data(), msg, static_cast<size_t>(len));
    if (n > 0)
        memcpy(m.data() + len, data, n);
    if (len >= 7 && msg[1] == CLASS_VQE) {
        if (len + n > 258)
            return;
        m[2] = static_cast<unsigned char>(m.size() - 3);
        m[4] &= 0x7F;
        vqe_bridgefunc_bufaccess(WR_DATA, m.data());
    } else if (len >= 8 && msg[0] == 0 && msg[1] == CLASS_PANEL) {
        m[2] = static_cast<unsigned char>((m.size() - 4) >> 8);
        m[3] = static_cast<unsigned char>(m.size() - 4);
        m[6] &= 0x7F;
        panel_bridgefunc_bufaccess(WR_DATA, m.data());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        init();
        ready = true;
    }
    if (size < 4)
        return 0;
    const std::string &path = Paths[((data[0] << 8) | data[1]) % Paths.size()];
    uint8_t flags = data[2];
    TallyMode = flags & 1;
    unsigned char mode[] = {0x00, 0x04, 0x00, 0x05, 0x00, 0x0A, 0x80, 0x07,
                            static_cast<unsigned char>((flags >> 4) % 5)};
    panel_bridgefunc_bufaccess(WR_DATA, mode);
    static const char *const Prefixes[] = {"", "5@", "15@", "2@"};
    std::string line = std::string("add ") + Prefixes[(flags >> 1) & 3] + path;
    static char buf[2048];
    snprintf(buf, sizeof buf, "%s", line.c_str());
    cdmb_clear_all();
    process_client_command(buf, 0);
    remove_all_proc_sendqueue();
    remove_all_panel_sendqueue();

    // Every stored message of the subscription, reported with the fuzz
    // data split among them.
    const uint8_t *fz = data + 3;
    size_t left = size - 3;
    for (Clientdmb *b = Clientdmb_top; b != nullptr; b = b->next) {
        int at = 0;
        while (at + 2 <= b->length) {
            int len = (b->cmd_array[at] << 8) | b->cmd_array[at + 1];
            if (len <= 0 || at + 2 + len > b->length)
                break;
            size_t n = 0;
            const uint8_t *p = fz;
            if (left > 0) {
                n = fz[0];
                p = ++fz;
                left--;
                if (n > left)
                    n = left;
            }
            report(b->cmd_array + at + 2, len, p, n);
            fz += n;
            left -= n;
            at += 2 + len;
        }
    }
    read_tallydata();
    for (int c = 0; c < 32; c++)
        remove_all_client_sendqueue(c);
    remove_all_proc_sendqueue();
    remove_all_panel_sendqueue();
    cdmb_clear_all();
    return 0;
}
