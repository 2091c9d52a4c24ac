// Helpers of the System Config, Start Up, Initialize and Install tests: a
// clean daemon with this panel's connection record, paths walked through
// the branch tables themselves (from "System Config", "Start Up", ...), the
// messages their encoders build and the lines queued for text clients.
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "tests/varnix/support/codec_kit.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/swr_system_reads.h"

#include <gtest/gtest.h>

namespace sysconf_kit {

using Bytes = std::vector<uint8_t>;

// A path below table tbl walked as the daemon walks it (each passed row's
// common data applied in order, a row without child keeps the table) and
// its leaf encoded.
struct Walked {
    int result = -2; // -2: no such row
    std::vector<std::string> messages;
    swr_kit::Messages raw;
    ClientCmdData_t record{};
    const CmdString_t *leaf = nullptr;
};

inline const CmdString_t *find_row(const CmdString_t *tbl, const std::string &name)
{
    for (const CmdString_t *r = tbl; r != nullptr && r->name != nullptr; r++)
        if (name == r->name)
            return r;
    return nullptr;
}

inline Walked walk_in(const CmdString_t *tbl, int cmdid, const std::string &path_value, uint16_t hostinfo = 0)
{
    Walked w;
    std::string path = path_value, value;
    size_t hash = path_value.find('#');
    if (hash != std::string::npos) {
        path = path_value.substr(0, hash);
        value = path_value.substr(hash + 1);
    }
    memset(&w.record, 0, sizeof w.record);
    // A unit prefix ("16@", "32@") or the initial read's target.
    if (hostinfo != 0) {
        w.record.hostinfo = hostinfo;
        w.record.sendhostinfo = 0x8000;
    }
    std::stringstream ss(path);
    std::string part;
    const CmdString_t *t = tbl, *row = nullptr;
    while (std::getline(ss, part, '@')) {
        row = find_row(t, part);
        if (row == nullptr)
            return w;
        abstract_commondata(row->commondata, &w.record);
        if (row->child != nullptr)
            t = row->child;
    }
    w.leaf = row;
    w.record.cmdargp = row;
    w.record.cmdid = cmdid;
    snprintf(w.record.value, sizeof w.record.value, "%s", value.c_str());
    if (row == nullptr || row->encfunc == nullptr)
        return w;
    CmdData *list = nullptr;
    w.result = row->encfunc(&w.record, &list);
    for (CmdData *n = list; n != nullptr; n = n->next) {
        if (n->length == 0)
            continue;
        w.raw.emplace_back(n->data, n->data + n->length);
        w.messages.push_back(swr_kit::hex(w.raw.back()));
    }
    cmddata_free(&list);
    return w;
}

// The lines queued for client cid (with their line ends removed); emptied.
inline std::vector<std::string> lines(int cid)
{
    std::vector<std::string> out;
    for (const std::string &l : codec_kit::take_lines(cid))
        out.push_back(l.size() >= 2 && l.compare(l.size() - 2, 2, "\r\n") == 0 ? l.substr(0, l.size() - 2) : l);
    return out;
}

// A subscription of client 1 to path with the walked read's messages.
struct Sub {
    swr_kit::Subscription s;
    Sub(const Walked &w, const char *path)
    {
        swr_kit::subscribe(s, w.raw, w.record);
        snprintf(s.path, sizeof s.path, "%s", path);
        s.entry.cid = 1u << 1;
    }
    int decode(std::string *value)
    {
        int r = 0;
        *value = swr_kit::decode(s, &r);
        return r;
    }
};

// A panel report into the panel mirror, as the receive path writes it.
inline int panel_report(uint16_t aid, uint16_t cmd, const Bytes &data)
{
    Bytes m = {0x00, 0x04, 0x00, static_cast<uint8_t>(4 + data.size()), static_cast<uint8_t>(aid >> 8),
               static_cast<uint8_t>(aid), static_cast<uint8_t>(cmd >> 8), static_cast<uint8_t>(cmd)};
    m.insert(m.end(), data.begin(), data.end());
    m.resize(m.size() + 64);
    return swr_kit::panel_write(m);
}

// Clean daemon, this panel is panel 1 with the given record, level-3 log
// into the test's own file.
class Fixture : public codec_kit::LogFixture {
protected:
    void SetUp() override
    {
        codec_kit::LogFixture::SetUp();
        TallyMode = 0;
        InitInfo.DebugMode = 0;
        sysconf_clear();
    }
    void TearDown() override
    {
        sysconf_clear();
        CommonArea = nullptr;
        codec_kit::LogFixture::TearDown();
    }
    // This panel (host id 1) with switchers swr1/swr2 and VQE ids; opmode
    // the panel's System Operation Mode.
    void record(int swr1, int swr2, const std::vector<int> &vqe = {}, int opmode = 0)
    {
        PnlBuf[790199 + 3 + 3] = 1;
        sys_dec_syscon_tally(1, 1, static_cast<unsigned>(swr1));
        sys_dec_syscon_tally(1, 2, static_cast<unsigned>(swr2));
        for (size_t k = 0; k < vqe.size(); k++)
            sys_dec_syscon_tally(1, static_cast<unsigned>(17 + k), static_cast<unsigned>(vqe[k]));
        swr_kit::set_panel_mode(static_cast<uint8_t>(opmode));
    }
    std::string logtext() { return root.read("/var/log2/test.log"); }
    bool logged(const std::string &s) { return logtext().find(s) != std::string::npos; }
    // How many times s stands in the log.
    int logged_times(const std::string &s)
    {
        const std::string text = logtext();
        int n = 0;
        for (size_t at = text.find(s); at != std::string::npos; at = text.find(s, at + 1))
            n++;
        return n;
    }
};

} // namespace sysconf_kit
