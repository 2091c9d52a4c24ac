// Every leaf of the effects-processor and Global Effect trees, reached
// through the real text parser and tree walk with a fuzzed verb, prefix
// and value text, and every device-control encoder called with fuzzed
// index numbers and value. The state the encoders read is fuzzed too: the
// panel's operating mode and effects-processor channel bytes, this
// panel's connection record, and the reference processor's video format,
// aspect and non-linear mode. Each built message must fit its node and
// carry the count its length gives.
//
// Input: two bytes of path number, a verb byte, a prefix byte, four bytes
// of mirror state, then the value text.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log.h"
#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_panel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Paths;

// Depth-first over a table: every row with an encoder is a leaf path. The
// numbered rows lead back to their root; the walk stops there and at a
// generous depth.
void collect(const CmdString_t *table, const std::string &prefix, int depth, const CmdString_t *root)
{
    if (table == nullptr || depth > 16)
        return;
    for (const CmdString_t *r = table; r->name != nullptr; r++) {
        if (r->child == Topmenu_tbl || r->child == root)
            continue;
        std::string path = prefix + "@" + r->name;
        if (r->encfunc != nullptr)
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
    for (const char *name : {"VQE", "Global Effect"}) {
        const CmdString_t *r = root_row(name);
        if (r != nullptr)
            collect(r->child, name, 1, r->child);
    }
    if (Paths.empty())
        abort();
}

constexpr const char *Verbs[] = {"put", "set", "assign", "default", "get", "add", "read", "remove", "initread"};
constexpr int CMDIDS[] = {CMDID_PUT,  CMDID_SET,    CMDID_ASSIGN, CMDID_DEFAULT, CMDID_GET,
                          CMDID_ADD,  CMDID_READ,   CMDID_REMOVE, CMDID_INITREAD};
// Prefixes of the path: none, processor masks, a channel split on the
// effects-processor root.
constexpr const char *Prefixes[] = {"", "5@", "15@", "2@"};

// The panel's mode and channel bytes, this panel's connection record and
// the effects processors' format, aspect and non-linear mode.
void set_state(const uint8_t *b)
{
    unsigned char mode[] = {0x00, 0x04, 0x00, 0x05, 0x00, 0x0A, 0x80, 0x07, static_cast<unsigned char>(b[0] % 5)};
    panel_bridgefunc_bufaccess(WR_DATA, mode);
    pnl_set_vqerefch(static_cast<uint32_t>(b[1]) * 0x01010101u);
    pnl_set_vqeselch(static_cast<uint32_t>(b[1] ^ b[2]) * 0x00010001u);
    sysconf_clear();
    if (b[0] & 0x80) {
        sys_dec_syscon_tally(1, 1, 1);
        for (unsigned d = 17; d <= 20; d++)
            sys_dec_syscon_tally(1, d, (b[3] >> (2 * (d - 17))) & 3);
    }
    for (uint8_t host = 3; host <= 6; host++) {
        unsigned char fmt[] = {host, CLASS_VQE, 5, 0x0F, 0x00, 0x00, 128, static_cast<unsigned char>(b[2] & 7)};
        vqe_bridgefunc_bufaccess(WR_DATA, fmt);
        unsigned char asp[] = {host, CLASS_VQE, 5, 0x0F, 0x00, 0x00, 129, static_cast<unsigned char>(b[2] >> 7)};
        vqe_bridgefunc_bufaccess(WR_DATA, asp);
        unsigned char nl[] = {host, CLASS_VQE, 5, 0x0F, 52, 0x00, 160, static_cast<unsigned char>(b[3] % 26)};
        vqe_bridgefunc_bufaccess(WR_DATA, nl);
    }
}

void check(const CmdData *list)
{
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        if (n->length > CMDDATA_SIZE)
            abort();
        if (n->length < 4)
            continue;
        if (n->data[1] == CLASS_VQE && n->data[2] + 3 != n->length)
            abort();
        if (n->data[0] == 0 && n->data[1] == CLASS_PANEL && ((n->data[2] << 8) | n->data[3]) + 4 != n->length)
            abort();
    }
}

// The device-control encoders, called as their rows would call them.
struct DevEnc {
    EncFunc enc;
    uint16_t aid;
    uint16_t cmd1;
    uint16_t cmd2;
};
constexpr DevEnc DevEncs[] = {
    {pnl_enc_dev_gpioutputassign, 14, 0x0100, 0},     {pnl_enc_dev_gpirewindaction, 14, 0x1100, 0},
    {pnl_enc_dev_workbuftallyconfig, 14, 0x0F00, 0},  {pnl_enc_dev_newworkbuftallyconfig, 14, 0x0F00, 0},
    {pnl_enc_dev_macrotimeline, 14, 0x0301, 0},       {pnl_enc_dev_pbusworkbufstatus, 14, 0x0000, 0},
    {pnl_enc_dev_pbusrewindaction, 14, 0x1000, 0},    {pnl_enc_dev_vtrtallyconfig, 14, 0x2200, 0},
    {pnl_enc_dev_timecode, 14, 0x1200, 0},            {pnl_enc_dev_variable_speed, 14, 0x1203, 0},
    {pnl_enc_dev_currentfilename, 14, 0x2307, 0},     {pnl_enc_dev_ddrvtr_filename, 14, 0x0205, 0},
    {pnl_enc_tlrwact_filename, 14, 0x1205, 0},        {pnl_enc_dev_tlrwact_action, 14, 0x1204, 0},
    {pnl_enc_dev_variable_fit, 14, 0x0206, 0},        {pnl_enc_dev_workbuftestfire, 14, 0x0F01, 0},
    {pnl_enc_dev_rewindactiontestfire, 14, 0x1F00, 0}, {pnl_enc_dev_pbusdirectcommand, 14, 0x2000, 1},
    {pnl_enc_dev_filelistdemand, 14, 0x2300, 0},      {pnl_enc_dev_fileopendemand, 14, 0x2305, 0},
    {pnl_enc_devctrlbtnassign, 10, 0x105A, 0},        {pnl_enc_kfduration, 10, 0x1021, 0},
    {pnl_enc_3dtran_mode_status, 11, 0x0008, 0},      {pnl_selfdiag_enc_operation_hours, 11, 0x001B, 3},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        init();
        ready = true;
    }
    if (size < 8)
        return 0;
    unsigned pick = (data[0] << 8) | data[1];
    int verb = data[2] % (sizeof Verbs / sizeof Verbs[0]);
    set_state(data + 4);
    std::string value(reinterpret_cast<const char *>(data + 8), size - 8);
    value = value.substr(0, strnlen(value.c_str(), value.size()));
    for (char &c : value)
        if (c == '\r' || c == '\n')
            c = ' ';

    CmdData *list = nullptr;
    if (data[3] & 0x80) {
        // A device-control encoder with fuzzed index numbers.
        const DevEnc &d = DevEncs[pick % (sizeof DevEncs / sizeof DevEncs[0])];
        static CmdString_t row;
        row = {"fuzz", 0, d.cmd1, d.cmd2, nullptr, d.enc, nullptr, -1, 0, 0, 0};
        static ClientCmdData_t record;
        memset(&record, 0, sizeof record);
        record.cmdargp = &row;
        record.cmdid = CMDIDS[verb];
        record.cid = 1;
        record.aid = d.aid;
        record.num_arg1 = data[3] & 0x3F;
        record.num_arg2 = data[2] >> 3;
        snprintf(record.value, sizeof record.value, "%s", value.c_str());
        if (d.enc(&record, &list) != -1)
            check(list);
        cmddata_free(&list);
        return 0;
    }
    const std::string &path = Paths[pick % Paths.size()];
    const char *v = Verbs[verb];
    std::string line = std::string(v) + " " + (strcmp(v, "assign") == 0 ? "Knob0#" : "") +
                       Prefixes[data[3] % 4] + path;
    if (verb % 2 == 0 || !value.empty())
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
    create_command(&record, &list);
    check(list);
    cmddata_free(&list);
    return 0;
}
