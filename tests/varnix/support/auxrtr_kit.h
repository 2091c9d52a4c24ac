// Helpers of the aux, router and tally matrix tests: paths walked from the
// "Engineering Setup@Panel", "Engineering Setup@Router/Tally" and
// "Option@Setup" tables, subscriptions of client 1 and panel reports.
#pragma once

#include "tests/varnix/support/sysconf_kit.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/auxbus.h"
#include "varnix/menutree/engsetup/menu_engsetup_auxrtr.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"

#include <string>
#include <vector>

namespace auxrtr_kit {

using sysconf_kit::Bytes;
using sysconf_kit::Walked;
using Lines = std::vector<std::string>;

// "Engineering Setup@Panel@<path>".
inline Walked panel(int cmdid, const std::string &path) { return sysconf_kit::walk_in(EngSetupV02_tbl, cmdid, path); }
// "Engineering Setup@Router/Tally@<path>".
inline Walked rtally(int cmdid, const std::string &path)
{
    return sysconf_kit::walk_in(EngSetup_tbl, cmdid, "Router/Tally@" + path);
}
// "Option@Setup@<path>".
inline Walked option(int cmdid, const std::string &path) { return sysconf_kit::walk_in(CommandSetup_tbl, cmdid, path); }

// The lines of client 1 after a decoder pass, without the path.
inline Lines values(const std::string &path)
{
    Lines out;
    for (const std::string &l : sysconf_kit::lines(1))
        out.push_back(l.compare(0, path.size(), path) == 0 ? l.substr(path.size()) : "<" + l + ">");
    return out;
}

// An encoder run on a hand-made record: its result and message texts.
struct Hexed {
    int result = 0;
    Lines messages;
};
inline Hexed encode_hex(EncFunc enc, ClientCmdData_t &r)
{
    swr_kit::Encoded e = swr_kit::encode_with(enc, r);
    Hexed h;
    h.result = e.result;
    for (const auto &m : e.messages)
        h.messages.push_back(swr_kit::hex(m));
    return h;
}

// A subscription of client 1 made as the daemon makes it: the first
// subscriber's code 10, then add; its decoder passes give value lines.
struct Subscribed {
    sysconf_kit::Walked w;
    std::string path;
    sysconf_kit::Sub *sub = nullptr;
    Subscribed(Walked (*walk)(int, const std::string &), const std::string &leaf, const std::string &shown)
        : path(shown + "#")
    {
        walk(CMDID_FIRSTREF, leaf);
        w = walk(CMDID_ADD, leaf);
        sub = new sysconf_kit::Sub(w, path.c_str());
    }
    ~Subscribed() { delete sub; }
    Subscribed(const Subscribed &) = delete;
    Subscribed &operator=(const Subscribed &) = delete;
    // One decoder pass: its result, *value its value text.
    int pass(std::string *value = nullptr)
    {
        std::string v;
        int r = sub->decode(&v);
        if (value != nullptr)
            *value = v;
        return r;
    }
    Lines lines() { return values(path); }
    // The mirror items of the stored reads count this subscription, as the
    // daemon's add does, so that a later panel report marks them.
    void count_in_mirror() { add_refcount_to_tallybuf(sub->s.block.length, sub->s.block.cmd_array); }
};

} // namespace auxrtr_kit
