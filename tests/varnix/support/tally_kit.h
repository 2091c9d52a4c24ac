// Helpers of the tally and switcher link tests: paths walked from
// "Engineering Setup" and "Option@Setup", list subscriptions of client 1,
// and panel reports that reach the tally hooks through the panel decoders.
#pragma once

#include "tests/varnix/support/sysconf_kit.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_tally.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

#include <string>
#include <vector>

namespace tally_kit {

using sysconf_kit::Bytes;
using sysconf_kit::Walked;
using Lines = std::vector<std::string>;

// "Engineering Setup@Router/Tally@<path>[#value]".
inline Walked rtally(int cmdid, const std::string &path)
{
    return sysconf_kit::walk_in(EngSetup_tbl, cmdid, "Router/Tally@" + path);
}
// "Engineering Setup@Switcher@Link@<path>[#value]".
inline Walked link(int cmdid, const std::string &path, uint16_t hostinfo = 0)
{
    return sysconf_kit::walk_in(EngSetup_tbl, cmdid, "Switcher@Link@" + path, hostinfo);
}
// "Option@Setup@<path>[#value]".
inline Walked option(int cmdid, const std::string &path) { return sysconf_kit::walk_in(CommandSetup_tbl, cmdid, path); }

// The lines of client 1, with the subscribed path cut off.
inline Lines values(const std::string &path)
{
    Lines out;
    for (const std::string &l : sysconf_kit::lines(1))
        out.push_back(l.compare(0, path.size(), path) == 0 ? l.substr(path.size()) : "<" + l + ">");
    return out;
}

// A subscription of client 1 as the daemon makes it: code 10, then add.
struct Subscribed {
    Walked w;
    std::string path;
    sysconf_kit::Sub *sub = nullptr;
    Subscribed(Walked (*walk)(int, const std::string &), const std::string &leaf, const std::string &shown,
               int verb = CMDID_ADD)
        : path(shown + "#")
    {
        if (verb == CMDID_ADD)
            walk(CMDID_FIRSTREF, leaf);
        w = walk(verb, leaf);
        sub = new sysconf_kit::Sub(w, path.c_str());
    }
    ~Subscribed() { delete sub; }
    Subscribed(const Subscribed &) = delete;
    Subscribed &operator=(const Subscribed &) = delete;
    int pass(std::string *value = nullptr)
    {
        std::string v;
        int r = sub->decode(&v);
        if (value != nullptr)
            *value = v;
        return r;
    }
    Lines lines() { return values(path); }
    void count_in_mirror() { add_refcount_to_tallybuf(sub->s.block.length, sub->s.block.cmd_array); }
};

inline Walked rtally_walk(int cmdid, const std::string &path) { return rtally(cmdid, path); }
inline Walked link_walk(int cmdid, const std::string &path) { return link(cmdid, path); }

// A panel write report of the tally area (aid 0x0C) through the panel decoders.
inline int tally_report(uint16_t cmd, const Bytes &data) { return sysconf_kit::panel_report(0x0C, cmd, data); }

// Hex text "HH HH ..." of big-endian 16-bit v.
inline std::string be16(unsigned v)
{
    char b[8];
    snprintf(b, sizeof b, "%02X %02X", (v >> 8) & 0xFF, v & 0xFF);
    return b;
}

class Fixture : public sysconf_kit::Fixture {
protected:
    void SetUp() override
    {
        sysconf_kit::Fixture::SetUp();
        sys_set_setuptarget(3);
    }
};

} // namespace tally_kit
