// M/E Link (7336.6) and Key Transition Link (7336.7): links that make a
// linked bank or keyer follow a master one. Both pages choose a link, a
// candidate and the side (Master or Linked) the candidate is set on. The
// links are numbered from 0 in the protocol and from 1 on the pages.
#include "qx2/pages/engsetup/swr/link/swr_link.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace swrlink {

// Runs two link pages on one set of functions, with a LinkPage record holding what differs.
// Network values come through proc to notify, which checks them, stores the codes in the page's
// list and redraws the row. List and knob events move the shared cursors, and a button turns
// cursor, side and stored codes into a put command. A put leaves the stored codes alone; they
// change when the value comes back as a notification. The cursors are globals, so a page reopens
// where it was left.
MeLinkRec MeLinkList[8];
KeyLinkRec KeyLinkList[32];
int MeLinkSelect = 0, MeSrcSelect = 0, MeSelect = 0;
int KeyLinkSelect = 0, KeySrcSelect = 0, KeySelect = 0;

namespace {

// The row in a candidate list and the protocol code are different things: cursors hold rows, while
// link records and put commands hold codes.
struct Candidate {
    char number[4];
    char name[12];
    int code;
};
// Codes do not follow the rows: P/P is row 3 with code 0, and P/P Sub is row 7 with code 4.
constexpr Candidate MeSrcList[8] = {
    {"1", "M/E-1", 1}, {"2", "M/E-2", 2}, {"3", "M/E-3", 3}, {"4", "P/P", 0},
    {"5", "M/E-1 Sub", 5}, {"6", "M/E-2 Sub", 6}, {"7", "M/E-3 Sub", 7}, {"8", "P/P Sub", 4},
};
// Rows 0-11 carry code row + 4, and the DSK rows 12-15 carry codes 0-3.
constexpr Candidate KeySrcList[16] = {
    {"1", "M/E-1 Key1", 4},  {"2", "M/E-1 Key2", 5},  {"3", "M/E-1 Key3", 6},  {"4", "M/E-1 Key4", 7},
    {"5", "M/E-2 Key1", 8},  {"6", "M/E-2 Key2", 9},  {"7", "M/E-2 Key3", 10}, {"8", "M/E-2 Key4", 11},
    {"9", "M/E-3 Key1", 12}, {"10", "M/E-3 Key2", 13}, {"11", "M/E-3 Key3", 14}, {"12", "M/E-3 Key4", 15},
    {"13", "DSK1", 0},       {"14", "DSK2", 1},       {"15", "DSK3", 2},       {"16", "DSK4", 3},
};
// Marks a side without a candidate. It lies above both max_code values (7 and 15), so it cannot
// clash with a real code.
constexpr int kNone = 255;

// What differs between the two pages.
struct LinkPage {
    const char *cmd;    // item path before "@" and the link index
    const char *local;  // "LOCAL@M/E Link@" or "LOCAL@Key Link@"
    const Candidate *src;
    // links and srcs bound the rows of list 1 and list 2; max_code is the highest code found in
    // src.
    int links, srcs, max_code;
    // Pointers to the page's own globals, so the shared functions change the right cursor. *side
    // is 0 for Master and 1 for Linked.
    int *link_sel, *src_sel, *side;
    int arrow_x, arrow_y;
};
// The address of this record tells the pages apart (&pg == &kMe), so it has to be passed by
// reference; a copy would be handled as the Key page.
const LinkPage kMe = {MeLinkCmd, "LOCAL@M/E Link@", MeSrcList, 8, 8, 7, &MeLinkSelect, &MeSrcSelect, &MeSelect,
                      487, 128};
const LinkPage kKey = {KeyLinkCmd, "LOCAL@Key Link@", KeySrcList, 32, 16, 15, &KeyLinkSelect, &KeySrcSelect,
                       &KeySelect, 450, 236};

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

const char *name_of(const LinkPage &pg, int code)
{
    for (int i = 0; i < pg.srcs; i++)
        if (pg.src[i].code == code)
            return pg.src[i].name;
    // kNone ends here, which blanks the name column of an unset side.
    return "";
}

// The link index after cmd "@" in path, -1 when path is no link item.
int link_of(const LinkPage &pg, const char *path)
{
    size_t n = std::strlen(pg.cmd);
    // The '@' test turns away a longer item name that merely begins with cmd.
    if (std::strncmp(path, pg.cmd, n) || path[n] != '@')
        return -1;
    const char *t = path + n + 1;
    char *end = nullptr;
    long k = std::strtol(t, &end, 10);
    // Refuses an empty index, trailing text such as "3@x", and an index past the last link.
    if (!*t || *end || !in(k, 0, pg.links - 1)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Link: %.96s is not a link 0-%d", path, pg.links - 1);
        // Unlike -1 this is a link path with a bad index, and it has been logged; notify drops
        // both as negative.
        return -2;
    }
    return static_cast<int>(k);
}

// The three fields of a link value; false (logged) for another shape or
// codes outside 0..max_code and 255.
bool read_link(const LinkPage &pg, const char *value, long f[3], bool flag_checked)
{
    char buf[64];
    ktr_strncpy(buf, value, sizeof buf);
    char *s[4];
    // There is room for four pieces though three are wanted, so that a surplus field can show in
    // the count and be refused.
    bool ok = SplitVars(buf, s, 4) == 3;
    for (int i = 0; ok && i < 3; i++) {
        char *end = nullptr;
        f[i] = std::strtol(s[i], &end, 10);
        ok = *s[i] && !*end;
    }
    auto code_ok = [&](long c) { return in(c, 0, pg.max_code) || c == kNone; };
    // f is read after all three numbers have parsed. "1,255,0" passes on both pages; "8,1,0" fails
    // on the M/E page (8 > 7) but passes on the Key page, where the third field may be any number.
    if (ok && (!code_ok(f[0]) || !code_ok(f[1]) || (flag_checked && !in(f[2], 0, 1))))
        ok = false;
    if (!ok)
        Log_Output(3, LOGMOD_SWR_SETUP, "Link: value \"%.32s\" refused", value);
    return ok;
}

// Reports the side held in *side as a local tally, for example "LOCAL@M/E Link@Select#Linked" for
// 1.
void inject_select(const LinkPage &pg)
{
    char line[80];
    std::snprintf(line, sizeof line, "%sSelect#%s", pg.local, *pg.side ? "Linked" : "Master");
    SendDummyTally(line);
}

// The command carries the whole link, so a caller changing one part must pass the stored values
// for the rest.
void put(const LinkPage &pg, int master, int linked, int third)
{
    Net_SendCommandFormat("put %s@%d#%d,%d,%d", pg.cmd, *pg.link_sel, master, linked, third);
}

// ---- M/E Link only

void me_row(int k)
{
    const MeLinkRec &l = MeLinkList[k];
    LS_SetData(1, 0, k, l.number);
    LS_SetData(1, 1, k, l.master);
    LS_SetData(1, 2, k, l.linked);
    LS_SetData(1, 3, k, l.only);
    // Column 3 gets status 1 while either side is unset, the same test that disables button 52 in
    // me_only.
    LS_SetStatus(1, 3, k, l.master_code == kNone || l.linked_code == kNone ? 1 : 0);
}

void me_only(int k)
{
    const MeLinkRec &l = MeLinkList[k];
    SendDummyTally(l.flag ? "LOCAL@M/E Link@Only#true" : "LOCAL@M/E Link@Only#false");
    // On a locked setup create has disabled the button, and a later notification must not enable
    // it again.
    if (!SwrSetup_IsLocked())
        BT_SetDisable(52, l.master_code == kNone || l.linked_code == kNone ? 1 : 0);
}

void key_row(int k)
{
    LS_SetData(1, 0, k, KeyLinkList[k].number);
    LS_SetData(1, 1, k, KeyLinkList[k].master);
    LS_SetData(1, 2, k, KeyLinkList[k].linked);
}

void notify(const LinkPage &pg, const char *path, const char *value)
{
    int k = link_of(pg, path);
    long f[3];
    // The path is tested first, so values of foreign items are not parsed or logged. A refused
    // value leaves the record as it was.
    if (k < 0 || !read_link(pg, value, f, &pg == &kMe))
        return;
    if (&pg == &kMe) {
        MeLinkRec &l = MeLinkList[k];
        // Codes are kept for later puts and names for the list. "0,5,1" gives "P/P", "M/E-1 Sub"
        // and "On".
        l.master_code = static_cast<int>(f[0]);
        l.linked_code = static_cast<int>(f[1]);
        l.flag = static_cast<int>(f[2]);
        ktr_strncpy(l.master, name_of(pg, l.master_code), sizeof l.master);
        ktr_strncpy(l.linked, name_of(pg, l.linked_code), sizeof l.linked);
        ktr_strncpy(l.only, l.flag ? "On" : "", sizeof l.only);
        me_row(k);
        // Button 52 belongs to the link at the cursor; other links just get their row redrawn.
        if (k == MeLinkSelect)
            me_only(k);
    } else {
        KeyLinkRec &l = KeyLinkList[k];
        // The third field is not kept on this page; button sends 1 in its place.
        l.master_code = static_cast<int>(f[0]);
        l.linked_code = static_cast<int>(f[1]);
        ktr_strncpy(l.master, name_of(pg, l.master_code), sizeof l.master);
        ktr_strncpy(l.linked, name_of(pg, l.linked_code), sizeof l.linked);
        key_row(k);
    }
}

void stored(const LinkPage &pg, int *master, int *linked)
{
    if (&pg == &kMe) {
        *master = MeLinkList[*pg.link_sel].master_code;
        *linked = MeLinkList[*pg.link_sel].linked_code;
    } else {
        *master = KeyLinkList[*pg.link_sel].master_code;
        *linked = KeyLinkList[*pg.link_sel].linked_code;
    }
}

void button(const LinkPage &pg, const char *path, const char *value)
{
    size_t n = std::strlen(pg.local);
    if (std::strncmp(path, pg.local, n))
        return;
    const char *item = path + n;
    int master = 0, linked = 0;
    stored(pg, &master, &linked);
    // Goes from the cursor row to the code, since put takes codes.
    int chosen = pg.src[*pg.src_sel].code;
    bool me = &pg == &kMe;
    if (!std::strcmp(item, "Select")) {
        *pg.side = !std::strcmp(value, "Master") ? 0 : 1;
        // Any value but "Master", an empty one included, has selected Linked.
        inject_select(pg);
    } else if (!std::strcmp(item, "Set")) {
        int third = me ? MeLinkList[MeLinkSelect].flag : 1;
        // Replaces one side and resends the other. With 1,2 and flag 0 stored, side Linked and the
        // cursor on P/P, the link is sent as 1,0,0.
        if (*pg.side == 0)
            put(pg, chosen, linked, third);
        else
            put(pg, master, chosen, third);
    } else if (me && !std::strcmp(item, "Only")) {
        // Sends the opposite flag with both codes unchanged.
        put(pg, master, linked, MeLinkList[MeLinkSelect].flag ? 0 : 1);
    } else if (!std::strcmp(item, "Clear")) {
        put(pg, kNone, kNone, 1);
    }
}

void choose_link(const LinkPage &pg, int r)
{
    *pg.link_sel = r;
    if (&pg == &kMe)
        me_only(r);
}

int proc(const LinkPage &pg, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notify(pg, MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        // Rows count from 0 and knobs from 1, so row 4 sets knob 1 to 5; the knob case below goes
        // the other way.
        if (ax == 1 && in(bx, 0, pg.links - 1)) {
            NB_SetVar(1, static_cast<double>(bx + 1));
            choose_link(pg, static_cast<int>(bx));
        } else if (ax == 2 && in(bx, 0, pg.srcs - 1)) {
            *pg.src_sel = static_cast<int>(bx);
            NB_SetVar(2, static_cast<double>(bx + 1));
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, pg.links)) {
            LS_SetNowLine(1, static_cast<int>(bx) - 1);
            choose_link(pg, static_cast<int>(bx) - 1);
        } else if (ax == 2 && in(bx, 1, pg.srcs)) {
            *pg.src_sel = static_cast<int>(bx) - 1;
            LS_SetNowLine(2, *pg.src_sel);
        }
        break;
    case LMSG_BTNSEL:
        if (ax) {
            char value[32];
            // A button message may come without a value, which then counts as an empty text.
            ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
            button(pg, MsgText(ax), value);
        }
        break;
    default: break;
    }
    return 0;
}

int create(const LinkPage &pg, int on)
{
    if (!on) {
        // Removes the same items that opening the page adds.
        for (int k = 0; k < pg.links; k++)
            Net_SendCommandFormat("remove %s@%d", pg.cmd, k);
        return 1;
    }
    for (int k = 0; k < pg.links; k++)
        Net_SendCommandFormat("add %s@%d", pg.cmd, k);
    bool me = &pg == &kMe;
    for (int k = 0; k < pg.links; k++) {
        ktr_strncpy(me ? MeLinkList[k].number : KeyLinkList[k].number, NumStr(static_cast<unsigned>(k + 1)), 4);
        if (me)
            me_row(k);
        else
            key_row(k);
    }
    for (int i = 0; i < pg.srcs; i++) {
        LS_SetData(2, 0, i, pg.src[i].number);
        LS_SetData(2, 1, i, pg.src[i].name);
    }
    if (me)
        NB_Create(nb_engsetup_switcher_link_melink_mp2, MsgArg(""));
    TDL_Put(pg.arrow_x, pg.arrow_y, G_hidariya);
    // The cursors outlive the page and index the lists, so they are brought into range before use.
    if (!in(*pg.link_sel, 0, pg.links - 1))
        *pg.link_sel = 0;
    if (!in(*pg.src_sel, 0, pg.srcs - 1))
        *pg.src_sel = 0;
    LS_SetNowLine(1, *pg.link_sel);
    LS_SetNowLine(2, *pg.src_sel);
    NB_SetVar(1, *pg.link_sel + 1);
    NB_SetVar(2, *pg.src_sel + 1);
    inject_select(pg);
    if (me)
        me_only(*pg.link_sel);
    // me_only leaves button 52 alone on a locked setup, so this loop has to disable it with the
    // others.
    if (SwrSetup_IsLocked())
        for (int id : {49, 50, 51, 52, 54})
            BT_SetDisable(id, 1);
    return 0;
}

// PageProcDef has no place for a LinkPage, so these wrappers bind each page to its record.
int me_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(kMe, msg, ax, bx); }
int me_create(int on) { return create(kMe, on); }
int key_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(kKey, msg, ax, bx); }
int key_create(int on) { return create(kKey, on); }

} // namespace

// Resets the lists and cursors of both pages, leaving just the row numbers filled in.
void melink_reset()
{
    for (int k = 0; k < 8; k++) {
        MeLinkList[k] = {};
        ktr_strncpy(MeLinkList[k].number, NumStr(static_cast<unsigned>(k + 1)), sizeof MeLinkList[k].number);
    }
    for (int k = 0; k < 32; k++) {
        KeyLinkList[k] = {};
        ktr_strncpy(KeyLinkList[k].number, NumStr(static_cast<unsigned>(k + 1)), sizeof KeyLinkList[k].number);
    }
    MeLinkSelect = MeSrcSelect = MeSelect = 0;
    KeyLinkSelect = KeySrcSelect = KeySelect = 0;
}

} // namespace swrlink

const PageProcDef pc_engsetup_switcher_link_melink = {swrlink::me_proc, swrlink::me_create};
const PageProcDef pc_engsetup_switcher_link_keylink = {swrlink::key_proc, swrlink::key_create};
