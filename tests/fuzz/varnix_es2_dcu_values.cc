// label: ES2
// Every leaf below "Engineering Setup@DCU", "@DCU1", "@DCU2",
// "Engineering Setup@Switcher@Device Interface" and "Option@Setup@DCU",
// "@DCU1", "@DCU2", reached through the real text parser and tree walk
// with a fuzzed verb and value text. Every queued panel and switcher frame
// is checked (its count fits its frame) and, when the input asks, comes
// back as the unit's report into its mirror; a notification pass then runs
// the decoders of every subscription. Verbs 10 and 11 (first and last
// reference) are run on the walked record directly. The GPI checks of the
// DCU and of the switcher also run on numbers taken from the input bytes.
// Every part of the daemon the leaves touch goes back to its start-up
// state between inputs.
//
// Input: a verb byte, a flags byte (bit 0 tally mode, bit 1 echo the
// messages as reports, bit 2 a second client subscribes first, bit 3 the
// panel in dual simultaneous operation, bit 4 switcher 1 dual processor),
// then the text "path#value": a path that names no collected leaf picks one
// by its hash, so every input reaches a leaf.
#include "tests/varnix/v2/v2_fixture.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_dcu.h"
#include "varnix/menutree/panel/sram.h"
#include "varnix/menutree/swr_neighbours.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Paths;
std::string Root;

// The row a path names from the root, null when none.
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

// Depth-first below a table: every row with an encoder is a leaf path; rows
// leading back to the root are left alone.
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

// This panel's record: switchers 1 and 2, effects processors 1-4.
void panel_record(bool dual)
{
    PnlBuf[PNL_IPADDR_ITEM + 3 + 3] = 1;
    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 2, 2);
    for (unsigned d = 17; d <= 20; d++)
        sys_dec_syscon_tally(1, d, d - 16);
    PnlBuf[24 + 3] = dual ? 2 : 0;
}

void init()
{
    static char root[] = "/tmp/varnix_es2dcu_fuzz_XXXXXX";
    if (mkdtemp(root) == nullptr)
        abort();
    Root = root;
    setenv("PANEL_ROOT", root, 1);
    atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Root, ec);
    });
    for (const char *dir : {"/var/tmp", "/var/log2", "/tmp", "/mnt/data", "/etc"})
        std::filesystem::create_directories(Root + dir);
    // The daemon prints refused commands on standard output; the fuzzer
    // reports on standard error.
    if (freopen("/dev/null", "w", stdout) == nullptr)
        abort();
    Log_SetLevel(10);
    for (const char *name : {"Engineering Setup@DCU", "Engineering Setup@DCU1", "Engineering Setup@DCU2",
                             "Engineering Setup@Switcher@Device Interface", "Option@Setup@DCU", "Option@Setup@DCU1",
                             "Option@Setup@DCU2"}) {
        const CmdString_t *r = row_of(name);
        if (r == nullptr)
            continue;
        if (r->encfunc != nullptr)
            Paths.push_back(name);
        collect(r->child, name, 1);
    }
    if (Paths.empty())
        abort();
}

void reset(uint8_t flags)
{
    v2::reset_daemon();
    InitInfo.ReadTallyDataInterval = 0;
    menu_encdec_init();
    panel_record((flags & 8) != 0);
    std::vector<uint8_t> list(32 + 6 + 32, 0);
    uint8_t head[6] = {1, 3, 35, 0x20, 0x10, 0x11};
    memcpy(list.data(), head, sizeof head);
    list[6 + 3] = (flags & 16) ? 0x04 : 0x00;
    ktr_bridgefunc_bufaccess(WR_DATA, list.data());
    TallyMode = 0;
}

// The verbs: the text ones, and 10 and 11 run on the walked record.
constexpr const char *Verbs[] = {"put", "set", "get", "add", "read", "remove", "assign", "default",
                                 "initread", "login", "logout", "raw", "10", "11"};

// Each queued frame's message count fits its frame; with echo the message
// comes back as its unit's report (write bit clear).
void check_queue(SendQueue_t *q, bool echo, std::vector<std::vector<unsigned char>> *reports)
{
    for (; q != nullptr; q = q->next) {
        if (q->length < 2 + 3)
            continue;
        const unsigned char *m = q->buf + 2;
        int len = q->length - 2;
        if (((q->buf[0] << 8) | q->buf[1]) != len)
            abort();
        if (m[1] == CLASS_PANEL) {
            if (len < 4 || ((m[2] << 8) | m[3]) + 4 != len)
                abort();
        } else if (m[1] == CLASS_SWR || m[1] == CLASS_VQE) {
            if (m[2] + 3 != len)
                abort();
        }
        if (echo && len >= 6) {
            reports->emplace_back(m, m + len);
            auto &r = reports->back();
            if (r[1] == CLASS_PANEL && len >= 8)
                r[6] &= 0x7F;
            else if (r[1] == CLASS_SWR || r[1] == CLASS_VQE)
                r[4] &= 0x7F;
        }
    }
}

void check_and_echo(bool echo)
{
    std::vector<std::vector<unsigned char>> reports;
    check_queue(Panelsendqueue, echo, &reports);
    check_queue(Procsendqueue, echo, &reports);
    check_queue(InitPanelsendqueue, echo, &reports);
    check_queue(InitProcsendqueue, echo, &reports);
    remove_all_panel_sendqueue();
    remove_all_proc_sendqueue();
    for (auto &r : reports) {
        // Room for what a read appends behind the message.
        r.resize(r.size() + 64, 0);
        if (r[1] == CLASS_PANEL && r[0] == 0)
            panel_bridgefunc_bufaccess(WR_DATA, r.data());
        else if (r[1] == CLASS_SWR && (r[0] == 1 || r[0] == 2))
            ktr_bridgefunc_bufaccess(WR_DATA, r.data());
        else if (r[1] == CLASS_VQE && r[0] >= 3 && r[0] <= 6)
            vqe_bridgefunc_bufaccess(WR_DATA, r.data());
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
    if (size < 2)
        return 0;
    uint8_t flags = data[1];
    reset(flags);
    {
        unsigned f[8];
        for (size_t i = 0; i < 8; i++)
            f[i] = 2 + 2 * i + 1 < size ? static_cast<unsigned>((data[2 + 2 * i] << 8) | data[3 + 2 * i]) : 0;
        dcu_check_gpiinassign(f[0] & 0xFF, f[1] & 0xFF, f[2], f[3], f[4]);
        dcu_check_gpioutassign(f[0] & 0xFF, f[1] & 0xFF, f[2], f[3], f[4], f[5], f[6]);
        dcu_check_fcaction(f[0], f[1]);
        unsigned a[4] = {f[0] & 0xFF, f[1] & 0xFF, f[2] & 0xFF, f[3] & 0xFF};
        ktr_check_swr_gpiaction((f[4] & 1) ? 3 : 1, a);
        ktr_check_swr_gpipulse(f[5] & 0xFF, f[6] & 0xFF, f[7] & 0xFF);
    }
    const char *verb = Verbs[data[0] % (sizeof Verbs / sizeof Verbs[0])];
    TallyMode = flags & 1;
    std::string text(reinterpret_cast<const char *>(data + 2), size - 2);
    text = text.substr(0, strnlen(text.c_str(), text.size()));
    for (char &c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    size_t hash_at = text.find('#');
    std::string wanted = text.substr(0, hash_at);
    std::string value = hash_at == std::string::npos ? std::string() : text.substr(hash_at + 1);
    const std::string *chosen = nullptr;
    for (const std::string &p : Paths)
        if (p == wanted) {
            chosen = &p;
            break;
        }
    if (chosen == nullptr) {
        uint32_t h = 2166136261u;
        for (char c : wanted)
            h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
        chosen = &Paths[h % Paths.size()];
    }
    const std::string &path = *chosen;

    static char buf[4096];
    if (flags & 4) {
        snprintf(buf, sizeof buf, "add %s", path.c_str());
        process_client_command(buf, 2);
    }
    if (strcmp(verb, "10") == 0 || strcmp(verb, "11") == 0) {
        snprintf(buf, sizeof buf, "%s#%s", path.c_str(), value.c_str());
        static ClientCmdData_t record;
        memset(&record, 0, sizeof record);
        if (analyze_client_arg(CMDID_GET, &record, buf) == 0) {
            record.cmdid = verb[1] == '0' ? CMDID_FIRSTREF : CMDID_LASTREF;
            record.cid = 1;
            CmdData *list = nullptr;
            create_command(&record, &list);
            for (const CmdData *n = list; n != nullptr; n = n->next)
                if (n->length > CMDDATA_SIZE)
                    abort();
            cmddata_free(&list);
        }
    } else {
        std::string line = std::string(verb) + " " + (strcmp(verb, "assign") == 0 ? "Knob0#" : "") + path;
        if (!value.empty() || strcmp(verb, "put") == 0 || strcmp(verb, "set") == 0)
            line += "#" + value;
        snprintf(buf, sizeof buf, "%s", line.c_str());
        process_client_command(buf, 1);
    }
    check_and_echo((flags & 2) != 0);
    read_tallydata();
    check_and_echo(false);
    for (int c = 0; c < SENDQUEUE_SLOTS; c++)
        remove_all_client_sendqueue(c);
    remove_all_proc_sendqueue();
    remove_all_panel_sendqueue();
    cdmb_clear_all();
    TallyMode = 0;
    Log_SetLevel(10);
    return 0;
}
