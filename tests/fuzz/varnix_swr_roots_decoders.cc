// The list and record decoders of the frame-memory folders and external
// storage, the shotbox registers, the snapshot clip events, the router
// snapshots and the aux bus list over fuzzed mirror items. A client
// subscribes to one leaf through the real parser (so the stored read
// messages are the encoder's own); the switchers and the panel then report
// every item the subscription reads with fuzzed data bytes of a fuzzed
// length, the panel reports router snapshot labels, register states and
// crosspoints with fuzzed bytes, and a notification pass runs the leaf's
// decoder over them.
//
// Input: two bytes of leaf number, a flags byte (tally mode, unit prefix,
// panel mode), then the fuzzed bytes: for every stored read a length byte
// and that many data bytes, then router reports (a command selector, a
// length byte and the data) while bytes are left.
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/swr_system_reads.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Paths;

const CmdString_t *row_of(const std::string &path)
{
    const CmdString_t *table = Topmenu_tbl;
    const CmdString_t *row = nullptr;
    size_t pos = 0;
    for (;;) {
        size_t at = path.find('@', pos);
        std::string name = path.substr(pos, at == std::string::npos ? std::string::npos : at - pos);
        row = nullptr;
        for (const CmdString_t *r = table; r != nullptr && r->name != nullptr; r++)
            if (name == r->name) {
                row = r;
                break;
            }
        if (row == nullptr || at == std::string::npos)
            return row;
        table = row->child;
        pos = at + 1;
    }
}

// The leaf of path and every leaf below it (with an encoder and a decoder)
// whose name is `only` when that is given.
void collect(const std::string &path, const char *only = nullptr, int depth = 0)
{
    const CmdString_t *r = row_of(path);
    if (r == nullptr || depth > 6)
        return;
    const char *name = strrchr(path.c_str(), '@');
    name = name != nullptr ? name + 1 : path.c_str();
    if (r->encfunc != nullptr && r->decfunc != nullptr && (only == nullptr || strcmp(name, only) == 0))
        Paths.push_back(path);
    for (const CmdString_t *c = r->child; c != nullptr && c->name != nullptr; c++)
        collect(path + "@" + c->name, only, depth + 1);
}

void init()
{
    Log_SetLevel(10);
    initinfo_set_defaults(&InitInfo);
    InitInfo.InitialRead = 0;
    InitInfo.ReadTallyDataInterval = 0;
    ktr_bridgefunc_init();
    panel_bridgefunc_init();
    procstatus_pnl = 129;
    PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = 1;
    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 2, 2);
    collect("Frame Mem@Status@Folder Status");
    collect("Frame Mem@Status@Folder Name Sense");
    collect("Frame Mem@External HDD@Model Name");
    collect("Frame Mem@External HDD@Partition Name");
    collect("Frame Mem@External HDD@Directory Name");
    collect("Frame Mem@External Device@File Name Data");
    collect("Shotbox@Register@Store/Recall@List");
    collect("Snapshot@Snapshot@Clip Event", "List");
    collect("Snapshot@Snapshot@Attribute@RTR@List");
    collect("Aux/Mon@Aux Bus@List");
    if (Paths.empty())
        abort();
}

// Reports one stored read message back with n fuzzed data bytes: the
// message's address and index bytes, then the data, the count fitted.
void report(const unsigned char *msg, int len, const uint8_t *data, size_t n)
{
    std::vector<unsigned char> m(static_cast<size_t>(len) + n);
    memcpy(m.data(), msg, static_cast<size_t>(len));
    if (n > 0)
        memcpy(m.data() + len, data, n);
    if (len >= 4 && msg[1] == CLASS_SWR) {
        if (m.size() > 258)
            return;
        m[2] = static_cast<unsigned char>(m.size() - 3);
        if (m[0] != 2 && m[0] != 128)
            m[0] = 1;
        ktr_bridgefunc_bufaccess(WR_DATA, m.data());
    } else if (len >= 8 && msg[0] == 0 && msg[1] == CLASS_PANEL) {
        m[2] = static_cast<unsigned char>((m.size() - 4) >> 8);
        m[3] = static_cast<unsigned char>(m.size() - 4);
        m[6] &= 0x7F;
        panel_bridgefunc_bufaccess(WR_DATA, m.data());
    }
}

// A router snapshot report of the panel (area 19): command 0 label, 1
// register status, 7 crosspoint, with the data as given.
void router_report(uint8_t selector, const uint8_t *data, size_t n)
{
    static const uint8_t Cmds[] = {0x00, 0x01, 0x07};
    std::vector<unsigned char> m = {0x00, CLASS_PANEL, 0, 0, 0x00, 0x13, 0x00, Cmds[selector % 3]};
    m.insert(m.end(), data, data + n);
    m[2] = static_cast<unsigned char>((m.size() - 4) >> 8);
    m[3] = static_cast<unsigned char>(m.size() - 4);
    panel_bridgefunc_bufaccess(WR_DATA, m.data());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        init();
        ready = true;
    }
    if (size < 3)
        return 0;
    const std::string &path = Paths[((data[0] << 8) | data[1]) % Paths.size()];
    uint8_t flags = data[2];
    TallyMode = flags & 1;
    unsigned char mode[] = {0x00, 0x04, 0x00, 0x05, 0x00, 0x0A, 0x80, 0x07,
                            static_cast<unsigned char>((flags >> 4) % 5)};
    panel_bridgefunc_bufaccess(WR_DATA, mode);
    static const char *const Prefixes[] = {"", "16@", "32@", "48@"};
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
        while (at + 2 <= b->length && left > 0) {
            int len = (b->cmd_array[at] << 8) | b->cmd_array[at + 1];
            if (len <= 0 || at + 2 + len > b->length)
                break;
            size_t n = fz[0];
            fz++;
            left--;
            if (n > left)
                n = left;
            report(b->cmd_array + at + 2, len, fz, n);
            fz += n;
            left -= n;
            at += 2 + len;
        }
    }
    // Router snapshot reports with the bytes left.
    while (left >= 2) {
        uint8_t selector = fz[0];
        size_t n = fz[1];
        fz += 2;
        left -= 2;
        if (n > left)
            n = left;
        router_report(selector, fz, n);
        fz += n;
        left -= n;
    }
    read_tallydata();
    for (int c = 0; c < 32; c++)
        remove_all_client_sendqueue(c);
    remove_all_proc_sendqueue();
    remove_all_panel_sendqueue();
    cdmb_clear_all();
    TallyMode = 0;
    return 0;
}
