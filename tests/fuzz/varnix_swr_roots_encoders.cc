// Every encoder below the Key Frame, CCR, Color Bkgd, Aux/Mon, Copy/Swap,
// Default, Misc, Effect, Option, Frame Mem, Shotbox, Snapshot, Register,
// Info and Engineering Setup roots, reached through the real text parser
// and tree walk with a fuzzed verb and value text. The leaf paths are
// collected from the tree at start-up. The mirror state the encoders read
// is fuzzed too: the panel's operating mode, the frame memories' pair mode
// and mask link, the switchers' V6.00 command set, the format converters'
// signal format record, the remote enables and the key-frame path types.
// Each built message must fit its node and carry the count its length
// gives.
//
// Input: two bytes of path number, a verb byte, a state byte (panel mode,
// pair mode, mask link, V6.00, unit prefix), a signal format byte, then the
// value text.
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

// Depth-first over a table: every row with an encoder is a leaf path. The
// walk stops at rows that lead back to a table it came through (the unit
// prefixes) and at a generous depth.
void collect(const CmdString_t *table, const std::string &prefix, int depth)
{
    if (table == nullptr || depth > 16)
        return;
    for (const CmdString_t *r = table; r->name != nullptr; r++) {
        if (r->child == Topmenu_tbl)
            continue;
        std::string path = prefix + "@" + r->name;
        if (r->encfunc != nullptr)
            Paths.push_back(path);
        collect(r->child, path, depth + 1);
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
    ktr_bridgefunc_init();
    panel_bridgefunc_init();
    procstatus_pnl = 129;
    // This panel: switchers 1 and 2, effects processors 1-4.
    PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = 1;
    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 2, 2);
    for (unsigned d = 17; d <= 20; d++)
        sys_dec_syscon_tally(1, d, d - 16);
    for (const char *name : {"Key Frame", "CCR", "Color Bkgd", "Aux/Mon", "Copy/Swap", "Default", "Misc", "Effect",
                             "Option", "Frame Mem", "Shotbox", "Snapshot", "Register", "Info", "Engineering Setup"}) {
        const CmdString_t *r = root_row(name);
        if (r == nullptr)
            continue;
        if (r->encfunc != nullptr)
            Paths.push_back(name);
        collect(r->child, name, 1);
    }
    if (Paths.empty())
        abort();
}

constexpr const char *Verbs[] = {"put", "set", "assign", "default", "get", "add", "read", "remove", "initread"};
constexpr const char *Prefixes[] = {"", "16@", "32@", "48@"};

void swr_write(std::vector<unsigned char> m)
{
    m[2] = static_cast<unsigned char>(m.size() - 3);
    ktr_bridgefunc_bufaccess(WR_DATA, m.data());
}

// The mirror state the encoders read: bits 0-2 the panel's operating mode,
// bit 3 the freeze pair mode, bit 4 the mask link, bit 5 the V6.00 command
// set of both switchers; fc chooses the format converters' signal format
// record, the remote enables and the current key-frame path types.
void set_mirrors(uint8_t state, uint8_t fc)
{
    unsigned char mode[] = {0x00, 0x04, 0x00, 0x05, 0x00, 0x0A, 0x80, 0x07, static_cast<unsigned char>((state & 7) % 5)};
    panel_bridgefunc_bufaccess(WR_DATA, mode);
    for (unsigned char host : {1, 2}) {
        swr_write({host, 3, 0, 0x14, 0x00, 0x14, static_cast<unsigned char>((state >> 3) & 1)});
        swr_write({host, 3, 0, 0x14, 0x02, 0x60, static_cast<unsigned char>((state >> 4) & 1)});
        std::vector<unsigned char> list = {host, 3, 0, 0x20, 0x10, 0x11};
        list.resize(6 + 32, 0);
        list[6 + 1] = static_cast<unsigned char>((state >> 5) & 1);
        swr_write(list);
        static const unsigned char S[] = {0, 2, 3, 255};
        static const unsigned char D[] = {0, 2, 1, 255};
        static const unsigned char AB[][2] = {{2, 0}, {5, 2}, {5, 0}, {255, 255}};
        const unsigned char *ab = AB[(fc >> 6) & 3];
        swr_write({host, 3, 0, 0x20, 0x1A, 0x16, S[fc & 3], ab[0], ab[1], S[(fc >> 4) & 3], 0, 0, D[(fc >> 2) & 3],
                   ab[0], ab[1]});
        swr_write({host, 3, 0, 0x20, 0x00, fc});
        for (unsigned char region = 1; region <= 16; region++)
            swr_write({host, 3, 0, 0x21, 0x41, region, 0xFF, fc});
    }
}

void check(const CmdData *list)
{
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        if (n->length > CMDDATA_SIZE)
            abort();
        if (n->length < 3)
            continue;
        // Switcher and effects-processor messages count the bytes after the
        // count byte; panel messages (host 0, class 4) a 16-bit count.
        if ((n->data[1] == CLASS_SWR || n->data[1] == CLASS_VQE) && n->data[2] + 3 != n->length)
            abort();
        if (n->data[0] == 0 && n->data[1] == CLASS_PANEL && n->length >= 4 &&
            ((n->data[2] << 8) | n->data[3]) + 4 != n->length)
            abort();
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
    if (size < 5)
        return 0;
    const std::string &path = Paths[((data[0] << 8) | data[1]) % Paths.size()];
    const char *verb = Verbs[data[2] % (sizeof Verbs / sizeof Verbs[0])];
    set_mirrors(data[3], data[4]);
    std::string value(reinterpret_cast<const char *>(data + 5), size - 5);
    value = value.substr(0, strnlen(value.c_str(), value.size()));
    for (char &c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    std::string line = std::string(verb) + " " + (strcmp(verb, "assign") == 0 ? "Knob0#" : "") +
                       Prefixes[(data[3] >> 6) & 3] + path;
    if (data[2] % 2 == 0 || !value.empty())
        line += "#" + value;
    static char buf[4096];
    snprintf(buf, sizeof buf, "%s", line.c_str());

    char *rest = nullptr;
    int cmdid = analyze_client_command(buf, &rest);
    if (cmdid == CMDID_UNKNOWN || cmdid == CMDID_RAW || rest == nullptr)
        return 0;
    static ClientCmdData_t record;
    memset(&record, 0, sizeof record);
    if (analyze_client_arg(cmdid, &record, rest) == -1)
        return 0;
    record.cmdid = cmdid;
    record.cid = 1;
    CmdData *list = nullptr;
    create_command(&record, &list);
    check(list);
    cmddata_free(&list);
    // What an Option row may have changed for the next input.
    TallyMode = 0;
    Log_SetLevel(10);
    for (int c = 0; c < 32; c++)
        remove_all_client_sendqueue(c);
    return 0;
}
