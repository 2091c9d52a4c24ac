// Every encoder of the key, wipe, transition, Misc, Frame Mem and Snapshot
// branches, reached through the real text parser and tree walk with a
// fuzzed verb and value text. The leaf paths are collected from the tree
// at start-up. Each built message must fit its node and carry the count
// its length gives; the mirror state the encoders read is fuzzed too.
//
// Input: two bytes of path number, a verb byte, a byte choosing the panel
// mode and key type the mirrors hold, then the value text.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Paths;

// Depth-first over a table: every row with an encoder is a leaf path.
// The walk stops at the unit-prefix rows (they lead back to the root) and
// at a generous depth.
void collect(const CmdString_t *table, const std::string &prefix, int depth)
{
    if (table == nullptr || depth > 14)
        return;
    for (const CmdString_t *r = table; r->name != nullptr; r++) {
        if (r->child == Topmenu_tbl)
            continue;
        std::string path = prefix.empty() ? std::string(r->name) : prefix + "@" + r->name;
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
    // One main bank, one SUB half, the downstream keys' bank; the branch
    // roots below the banks are reached from each.
    for (const char *name : {"M/E-1", "PGM/PST SUB", "M/E-2 BOTH", "Frame Mem", "Snapshot"}) {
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

// The panel's operating mode and the key type of key 1 of M/E-1 and of
// the downstream keys, as the encoders read them from the mirrors.
void set_mirrors(uint8_t b)
{
    unsigned char mode[] = {0x00, 0x04, 0x00, 0x05, 0x00, 0x0A, 0x80, 0x07, static_cast<unsigned char>(b % 5)};
    panel_bridgefunc_bufaccess(WR_DATA, mode);
    uint8_t type = static_cast<uint8_t>(b >> 3);
    for (uint8_t ea : {0x00, 0x01, 0x04}) {
        unsigned char key[] = {1, 3, 4, ea, 0x62, 0x05, type};
        ktr_bridgefunc_bufaccess(WR_DATA, key);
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
        if (n->data[1] == CLASS_SWR && n->data[2] + 3 != n->length)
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
    if (size < 4)
        return 0;
    const std::string &path = Paths[((data[0] << 8) | data[1]) % Paths.size()];
    const char *verb = Verbs[data[2] % (sizeof Verbs / sizeof Verbs[0])];
    set_mirrors(data[3]);
    std::string value(reinterpret_cast<const char *>(data + 4), size - 4);
    value = value.substr(0, strnlen(value.c_str(), value.size()));
    for (char &c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    std::string line = std::string(verb) + " " + (strcmp(verb, "assign") == 0 ? "Knob0#" : "") + path;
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
    return 0;
}
