// Helpers of the switcher configuration, input and output tests: the walk
// below "Engineering Setup@Switcher" (and "Setup@Switcher@Output") with
// every row's common data applied, the subscription of a walked read, the
// decoders' lines and the switcher's reports.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/varnix/support/format_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_swrsetup.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

namespace engsetup_swr_kit {

using format_kit::Bytes;
using format_kit::Texts;
using format_kit::Walk;

inline const std::string Root = "Engineering Setup@Switcher@";

// Clean state and this panel's record: panel 1, switchers 1 and 2, single
// operation (every message to switcher 1), setup target both.
inline void reset()
{
    format_kit::reset();
    sysconf_clear();
    es_swrout_tables_init();
    memset(XptSource, 0, sizeof XptSource);
}
inline void record() { nb_kit::panel_record({0, 0, 0, 0}, 0); }

// A walked command: path below "Engineering Setup@Switcher" (or below
// "Setup@Switcher@Output" with setup = true); hostinfo as a unit prefix
// sets it.
inline Walk walk(int cmdid, const std::string &path, const std::string &value = "", uint16_t hostinfo = 0,
                 bool setup = false)
{
    Walk w;
    memset(&w.record, 0, sizeof w.record);
    const CmdString_t *row = setup ? format_kit::find_row(SetupV03H01_tbl, path, &w.record)
                                   : format_kit::find_row(EngSetup_tbl, "Switcher@" + path, &w.record);
    if (row == nullptr)
        return w;
    w.record.cmdargp = row;
    w.record.cmdid = cmdid;
    w.record.cid = 1;
    if (hostinfo != 0) {
        w.record.hostinfo = hostinfo;
        w.record.sendhostinfo = static_cast<uint16_t>(w.record.sendhostinfo | 0x8000);
    }
    snprintf(w.record.arg, sizeof w.record.arg, "%s%s#", setup ? "Setup@Switcher@Output@" : Root.c_str(),
             path.c_str());
    snprintf(w.record.value, sizeof w.record.value, "%s", value.c_str());
    if (row->encfunc == nullptr)
        return w;
    CmdData *list = nullptr;
    w.result = row->encfunc(&w.record, &list);
    if (w.result >= 0)
        for (CmdData *n = list; n != nullptr; n = n->next)
            if (n->length > 0) {
                w.raw.emplace_back(n->data, n->data + n->length);
                w.messages.push_back(swr_kit::hex(w.raw.back()));
            }
    cmddata_free(&list);
    return w;
}

// The subscription of a walked read, for client 1, path "test#".
inline void watch(nb_kit::Subscription &s, const Walk &w)
{
    std::vector<swr_kit::Bytes> q(w.raw.begin(), w.raw.end());
    nb_kit::subscribe(s, q, w.record, "test#");
    s.entry.cid = 1u << 1;
}

// The decoder of the subscription: its value text and result.
inline std::string value_of(nb_kit::Subscription &s, int *result = nullptr)
{
    return swr_kit::decode_with(s.entry.decfunc, s, result);
}

// The lines queued for client 1 without the path "test#", then emptied.
inline Texts lines()
{
    Texts out;
    for (const std::string &l : format_kit::take_lines(1))
        out.push_back(l.rfind("test#", 0) == 0 ? l.substr(5) : l);
    return out;
}

// A switcher report of an item [0x20][cmd1][cmd2][bytes] from host.
inline int report(uint8_t host, Bytes body) { return format_kit::swr_report(host, std::move(body)); }

// The number of comma-separated fields of a line.
inline size_t fields(const std::string &l) { return static_cast<size_t>(std::count(l.begin(), l.end(), ',')) + 1; }

inline bool has(const Texts &t, const std::string &s)
{
    for (const std::string &x : t)
        if (x == s)
            return true;
    return false;
}

} // namespace engsetup_swr_kit
