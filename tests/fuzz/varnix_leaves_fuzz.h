// What the leaf fuzz targets of the daemon's menu trees share: finding and
// collecting leaf paths, the verbs, running one fuzzed command on a leaf and
// checking (and echoing back as reports) the frames it queued.
#pragma once

#include "tests/varnix/support/mirror_kit.h"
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
#include "varnix/menutree/swr_system_reads.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace leavesfuzz {

// The row a path names from the root, null when none.
inline const CmdString_t *row_of(const std::string &path)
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
inline void collect(const CmdString_t *table, const std::string &prefix, int depth, std::vector<std::string> &paths)
{
    if (table == nullptr || depth > 16)
        return;
    for (const CmdString_t *r = table; r->name != nullptr; r++) {
        if (r->child == Topmenu_tbl)
            continue;
        std::string path = prefix + "@" + r->name;
        if (r->encfunc != nullptr)
            paths.push_back(path);
        collect(r->child, path, depth + 1, paths);
    }
}

// The verbs: the text ones, and 10 and 11 run on the walked record.
inline constexpr const char *Verbs[] = {"put", "set", "get", "add", "read", "remove", "assign", "default",
                                        "initread", "login", "logout", "raw", "10", "11"};

// Each queued frame's message count fits its frame; with echo the message
// comes back as its unit's report (write bit clear).
inline void check_queue(SendQueue_t *q, bool echo, std::vector<std::vector<unsigned char>> *reports)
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

inline void check_and_echo(bool echo)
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

// Runs verb on the leaf that the text "path#value" names (a path naming no
// collected leaf picks one by its hash), with a second client subscribed
// first when flags bit 2 asks; then check(echo) over the queued frames, a
// tally pass, and everything the command touched back to its start.
inline void run(const std::vector<std::string> &paths, const char *verb, uint8_t flags, const uint8_t *data,
                size_t size, void (*check)(bool))
{
    std::string text(reinterpret_cast<const char *>(data), size);
    text = text.substr(0, strnlen(text.c_str(), text.size()));
    for (char &c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    size_t hash_at = text.find('#');
    std::string wanted = text.substr(0, hash_at);
    std::string value = hash_at == std::string::npos ? std::string() : text.substr(hash_at + 1);
    const std::string *chosen = nullptr;
    for (const std::string &p : paths)
        if (p == wanted) {
            chosen = &p;
            break;
        }
    if (chosen == nullptr) {
        uint32_t h = 2166136261u;
        for (char c : wanted)
            h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
        chosen = &paths[h % paths.size()];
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
    check((flags & 2) != 0);
    read_tallydata();
    check(false);
    for (int c = 0; c < SENDQUEUE_SLOTS; c++)
        remove_all_client_sendqueue(c);
    remove_all_proc_sendqueue();
    remove_all_panel_sendqueue();
    cdmb_clear_all();
    TallyMode = 0;
    Log_SetLevel(10);
}

} // namespace leavesfuzz
