// The Key Assign page of a bank's Misc branch: the output assignment, the
// background mode and the key enables of the bank's programme outputs in
// Multi Program 2 operation.
#include "qx2/pages/me/me_misc_keyassign.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/hfvf.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Shows one bank's programme outputs as a table and lets a button flip a key's enable state.
// Opening the page sends read requests; the answers reach the message handler, which keeps the
// configuration lists in a sorted table and the displayed texts in a work area. Those handlers
// draw nothing themselves but raise a redraw flag, which the next tick turns into one repaint of
// texts and button states. A key press looks up the current state in the sorted table and sends
// the opposite as a put command, so the lists must have arrived before a press has an effect.
const TabDef hf_me_misc[] = {
    {1, "Transition", 0x11710000, {}},   {2, "Video\nProcess", 0x11720000, {}},
    {3, "Key Priority", 0x11730000, {}}, {4, "Next\nKey Priority", 0x11740000, {}},
    {5, "Key Assign", 0x11750000, {}},   {6, "Clip\nTransition", 0x11760000, {}},
    {7, "Snapshot", 0x11770000, {}},     {0, nullptr, 0, {}},
};

// The Misc tabs of a bank's SUB side: each leads to the SUB side's page of
// its name. The SUB side has no Video Process, Key Priority, Next Key
// Priority or Key Assign page, so their places stay blank.
const TabDef hf_me_misc_sub[] = {
    {1, "Transition", 0x15710000, {}},
    {6, "Clip\nTransition", 0x15760000, {}},
    {7, "Snapshot", 0x15770000, {}},
    {0, nullptr, 0, {}},
};

// The command path ties three places together: keyassign_key_sel finds programme and key in it,
// pgmconf_list sends the lamp state to the same path, and the page handler filters presses by its
// beginning. Change the spelling in all of them at once.
#define KA_BT(ID, X, Y, PGM, KEY)                                                                                  \
    {.id = ID, .caption = "Key" #KEY, .group = nullptr, .type = BT_TOGGLE, .x1 = X, .y1 = Y, .x2 = X + 84,            \
     .y2 = Y + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,                 \
     .command = {"LOCAL@Misc@Key Assign@PGM" #PGM "@Key" #KEY "#*"}}
#define KA_ROW(ID, Y, PGM)                                                                                         \
    KA_BT(ID, 308, Y, PGM, 1), KA_BT(ID + 1, 406, Y, PGM, 2), KA_BT(ID + 2, 504, Y, PGM, 3),                        \
        KA_BT(ID + 3, 602, Y, PGM, 4)
// The first ids lie 16 apart because Now_disp_button_draw computes them as 19 + 16 * row; the tops
// lie 73 apart to match the rows of the drawn table. The empty element ends the list.
const ButtonDef bt_me_misc_keyassign[] = {
    KA_ROW(19, 229, 1), KA_ROW(35, 302, 2), KA_ROW(51, 375, 3), KA_ROW(67, 448, 4), {},
};
#undef KA_ROW
#undef KA_BT

namespace keyassign {

// Only the first SwcnfPgmMax entries count. They hold the programmes of all banks, not just the
// shown one.
PgmEntry SwcnfPgm[PGM_ENTRIES];
int SwcnfPgmMax = 0;
KeyAssignWork key_assign_list_wk;
int List_redraw = 0, Recall_ME_Conf = 0;

namespace {

// The constants exist for their initialisers, which register both tab tables before main runs.
[[maybe_unused]] const int kBarRegistered = HF_RegisterTable("hf_me_misc", hf_me_misc);
[[maybe_unused]] const int kSubBarRegistered = HF_RegisterTable("hf_me_misc_sub", hf_me_misc_sub);

// The order matters: element 0 is the state that lights a lamp, and a press sends the element that
// is not current.
const char *const set_data[2] = {"Enable", "Disable"};
// A background mode containing one of these texts takes Key1 of its programme out of use; the
// other three keys stay available.
const char *const kTakeKey1[3] = {"Sub Clean", "Utility2", "Utility3"};

constexpr char kMeConfig[] = "Engineering Setup@Switcher@Config@M/E Config@";
constexpr char kOutAssign[] = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
constexpr char kPgmConfig[] = "Engineering Setup@Switcher@Config@PGM Config@List";
constexpr char kRecall[] = "Engineering Setup@Switcher@Config@Recall M/E Config";

constexpr uint32_t kFrame = 0xB4B4B4, kWhite = 0xFFFFFF, kDim = 0x45425B, kCell = 0x100E18;

void cut(char *dst, size_t size, const char *src, size_t most)
{
    // The precision limits how much of src is read, and size limits what is written, terminator
    // included. A null src gives an empty text.
    std::snprintf(dst, size, "%.*s", static_cast<int>(most), src ? src : "");
}

void set_text(char *dst, size_t size, const char *src) { cut(dst, size, src, size - 1); }

// Splits a copy of value into at most max fields; the field count.
int split(const char *value, char *work, size_t size, char **f, int max)
{
    // The fields point into work, so the caller's buffer must live as long as they are used.
    // Callers allow one field more than they expect; otherwise a value with too many fields could
    // pass as a correct one.
    std::snprintf(work, size, "%s", value ? value : "");
    return SplitVars(work, f, max);
}

// The sort key of a configuration name: -2 another shape, -3 a digit
// outside 1-9.
int sort_key(const char *name)
{
    // The key is ten times the M/E number plus the programme digit, with P/P and DSK in the range
    // below ten. "M/E-2 PGM3" has its digit at index 9 and gives 10 * 2 + 3 = 23; "P/P PGM3" has
    // it at index 7 and gives 3.
    int base, at;
    if (starts(name, "P/P") || starts(name, "DSK")) {
        base = 0;
        at = 7;
    } else if (starts(name, "M/E-1") || starts(name, "M/E-2") || starts(name, "M/E-3")) {
        base = 10 * (name[4] - '0');
        at = 9;
    } else {
        return -2;
    }
    // The length is tested first, so a short name is refused before its digit position is read.
    if (static_cast<int>(std::strlen(name)) <= at || name[at] < '1' || name[at] > '9')
        return -3;
    return base + (name[at] - '0');
}

// "P/P" and "DSK" names share the keys 1-9; they stay two entries, the
// P/P one first.
int family(const char *name) { return starts(name, "DSK") ? 1 : 0; }

void page_takes(const char *value);

} // namespace

int Now_disp_draw()
{
    // The result indexes me_data and not_mp2 alike, so the order of the banks must be the same in
    // all three. Without a tree the first bank is assumed.
    const char *n = GL_NowTree ? GL_NowTree[0] : nullptr;
    if (!n)
        return 0;
    if (!std::strcmp(n, "PGM/PST"))
        return 3;
    if (!std::strcmp(n, "M/E-2"))
        return 1;
    if (!std::strcmp(n, "M/E-3"))
        return 2;
    return 0;
}

// Inserts or overwrites one entry so that the table stays sorted by key and, within a key, by
// family. A refused value leaves the table as it was.
int swcnfpgm_set(const char *value)
{
    // The texts stay in the entries, but the zero count keeps every search from reaching them.
    if (value && !std::strcmp(value, "KILL")) {
        SwcnfPgmMax = 0;
        for (PgmEntry &e : SwcnfPgm)
            e.sort_key = -1;
        return 0;
    }
    char work[160];
    char *f[7];
    // Six fields are needed: the name, the background mode and the states of four keys.
    if (split(value, work, sizeof work, f, 7) != 6)
        return -1;
    int key = sort_key(f[0]);
    if (key < 0)
        return key;
    int fam = family(f[0]);
    int at = 0;
    // Stops at the first entry that is not below the new one, which is either the entry to
    // overwrite or the place to insert.
    while (at < SwcnfPgmMax && (SwcnfPgm[at].sort_key < key ||
                                (SwcnfPgm[at].sort_key == key && family(SwcnfPgm[at].name) < fam)))
        at++;
    bool same = at < SwcnfPgmMax && SwcnfPgm[at].sort_key == key && family(SwcnfPgm[at].name) == fam;
    // A full table still accepts an update of a name it holds; only a new name is refused.
    if (at >= PGM_ENTRIES || (!same && SwcnfPgmMax >= PGM_ENTRIES))
        return -4;
    if (!same) {
        // Source and target overlap, hence memmove. With keys 11, 12, 21 and a new 13, at is 2 and
        // one entry moves up. The check above guarantees a free slot at the end.
        std::memmove(&SwcnfPgm[at + 1], &SwcnfPgm[at], static_cast<size_t>(SwcnfPgmMax - at) * sizeof SwcnfPgm[0]);
        SwcnfPgmMax++;
        SwcnfPgm[at].sort_key = key;
    }
    PgmEntry &e = SwcnfPgm[at];
    // Each limit is one less than its array. "Disable" has exactly the seven characters a key
    // state can hold.
    cut(e.name, sizeof e.name, f[0], 15);
    cut(e.mode, sizeof e.mode, f[1], 15);
    for (int k = 0; k < 4; k++)
        cut(e.key[k], sizeof e.key[k], f[2 + k], 7);
    return 0;
}

namespace {

// ---- drawing

void keyassign_list_init_draw()
{
    // Draws the parts that do not change: frame, headings and row names. It runs once on opening,
    // so keyassign_list_draw must leave these pixels alone.
    TDL_RectS(108, 189, 690, 517, kFrame);
    TDL_LineVS(206, 189, 328, kFrame);
    TDL_LineVS(304, 189, 328, kFrame);
    for (int y : {223, 225, 298, 371, 444})
        TDL_LineHS(108, y, 582, kFrame);
    TDL_SymbolCS(108, 189, 206, 225, " PGM ", 5, kWhite);
    TDL_SymbolCS(206, 189, 304, 225, " Bkgd ", 5, kWhite);
    TDL_SymbolCS(304, 189, 690, 225, " Key Enable ", 5, kWhite);
    static const char *const kRows[4] = {" PGM1 ", " PGM2 ", " PGM3 ", " PGM4 "};
    for (int r = 0; r < 4; r++)
        TDL_SymbolCS(108, 225 + 73 * r, 206, 261 + 73 * r, kRows[r], 3, kWhite);
    TDL_UpdateRect(108, 189, 690, 517);
}

void keyassign_list_draw()
{
    // Outside Multi Program 2 the texts remain visible but are dimmed.
    uint32_t colour = key_assign_list_wk.not_mp2[Now_disp_draw()] ? kDim : kWhite;
    for (int r = 0; r < 4; r++) {
        // Clears old text two pixels inside the cell so that the frame lines survive. In the first
        // column only the lower half is cleared, because the upper half carries the row name.
        TDL_FillRectS(110, 263 + 73 * r, 204, 296 + 73 * r, kCell);
        TDL_SymbolCS(108, 261 + 73 * r, 206, 298 + 73 * r, key_assign_list_wk.out[r], 3, colour);
        TDL_FillRectS(208, 227 + 73 * r, 302, 296 + 73 * r, kCell);
        TDL_SymbolCS(206, 225 + 73 * r, 304, 298 + 73 * r, key_assign_list_wk.bkgd[r], 3, colour);
    }
    TDL_UpdateRect(108, 225, 304, 517);
}

void Now_disp_button_draw()
{
    // Any one of these conditions disables all sixteen buttons.
    bool all = IsSetupLock(0x73310002) || Recall_ME_Conf == 1 || key_assign_list_wk.not_mp2[Now_disp_draw()];
    for (int p = 0; p < 4; p++) {
        int first = 19 + 16 * p;
        // A programme without an output loses its four keys. An empty text, as before the first
        // assignment list, does not count as "(N/A)".
        bool none = all || std::strstr(key_assign_list_wk.out[p], "(N/A)");
        bool key1 = false;
        // With "Utility2" as background of PGM2, button 35 is disabled while 36 to 38 follow the
        // general conditions.
        for (const char *m : kTakeKey1)
            key1 = key1 || std::strstr(key_assign_list_wk.bkgd[p], m);
        for (int k = 0; k < 4; k++)
            BT_SetDisable(first + k, none || (k == 0 && key1) ? 1 : 0);
    }
}

// ---- notifications

void meconfig_tly(const char *bank, const char *value)
{
    // The mode is kept for each bank, shown or not, but only the shown bank needs a repaint.
    for (int b = 0; b < 4; b++)
        if (!std::strcmp(bank, me_data[b])) {
            key_assign_list_wk.not_mp2[b] = value && !std::strcmp(value, "Multi Program 2") ? 0 : 1;
            if (b == Now_disp_draw())
                List_redraw = 1;
            return;
        }
    Log_Output(3, LOGMOD_PAGES, "key assign: M/E configuration of \"%.32s\" ignored", bank);
}

void pgmout_list(const char *value)
{
    char work[160];
    char *f[8];
    // Seven fields are needed: the bank and what each of its six outputs carries.
    if (split(value, work, sizeof work, f, 8) != 7) {
        Log_Output(3, LOGMOD_PAGES, "key assign: output assignment [%.64s] ignored", value ? value : "");
        return;
    }
    if (std::strcmp(f[0], me_data[Now_disp_draw()]))
        return;
    for (int p = 0; p < 4; p++) {
        // j becomes the number of the first output carrying the programme and stays 0 when none
        // does, which selects "(N/A)". If field 3 starts with the programme's name, the text is
        // "(OUT3)".
        int j = 0;
        for (int o = 1; o <= 6 && !j; o++)
            if (!std::strncmp(f[o], pgm_data[p], 4))
                j = o;
        static const char *const kOut[7] = {"(N/A)", "(OUT1)", "(OUT2)", "(OUT3)", "(OUT4)", "(OUT5)", "(OUT6)"};
        set_text(key_assign_list_wk.out[p], sizeof key_assign_list_wk.out[p], kOut[j]);
    }
    List_redraw = 1;
}

void pgmconf_list(const char *value)
{
    char work[160];
    char *f[7];
    // No log here: swcnfpgm_set has already refused and reported such a value.
    if (split(value, work, sizeof work, f, 7) != 6)
        return;
    const char *bank = me_data[Now_disp_draw()];
    if (!std::strstr(f[0], bank))
        return;
    for (int p = 0; p < 4; p++) {
        if (!std::strstr(f[0], pgm_data[p]))
            continue;
        set_text(key_assign_list_wk.bkgd[p], sizeof key_assign_list_wk.bkgd[p], f[1]);
        // The key states start at field 2, so Key3 is read from field 4. Only an exact "Enable"
        // lights the lamp.
        for (int k = 1; k <= 4; k++) {
            char line[96];
            std::snprintf(line, sizeof line, "LOCAL@Misc@Key Assign@%s@Key%d#%s", pgm_data[p], k,
                          !std::strcmp(f[1 + k], set_data[0]) ? "true" : "false");
            SendDummyTally(line);
        }
        break;
    }
    List_redraw = 1;
}

void page_takes(const char *value) { pgmconf_list(value); }

// Any value but "true" gives 1, which Now_disp_button_draw takes as a reason to disable every key.
void recall_me_cnf(const char *value) { Recall_ME_Conf = value && !std::strcmp(value, "true") ? 0 : 1; }

// The put path names the entry by the bank and programme names of this
// page's tables, never by a name a notification brought in.
void keyassign_key_sel(const char *path)
{
    int p = 0;
    for (int i = 0; i < 4; i++) {
        char want[16];
        // The separators on both sides make the programme name match a whole path part.
        std::snprintf(want, sizeof want, "@%s@", pgm_data[i]);
        if (std::strstr(path, want)) {
            p = i;
            break;
        }
    }
    int k = 0;
    static const char *const kKeys[4] = {"@Key1", "@Key2", "@Key3", "@Key4"};
    for (int i = 1; i <= 4 && !k; i++) {
        if (std::strstr(path, kKeys[i - 1]))
            k = i;
    }
    if (!k) {
        Log_Output(3, LOGMOD_PAGES, "key assign: no key in [%.64s]", path);
        return;
    }
    char name[16];
    std::snprintf(name, sizeof name, "%s %s", me_data[Now_disp_draw()], pgm_data[p]);
    // The configuration table supplies the present state. It is not changed here; the new state
    // enters it when the list notification comes back.
    for (int e = 0; e < SwcnfPgmMax && e < PGM_ENTRIES; e++) {
        if (!starts(SwcnfPgm[e].name, name))
            continue;
        const char *now = SwcnfPgm[e].key[k - 1];
        Net_SendCommandFormat("put Engineering Setup@Switcher@Config@PGM Config@Key%d@%s#%s", k, name,
                              starts(now, set_data[0]) ? set_data[1] : set_data[0]);
        return;
    }
    // Without an entry the present state is unknown, so there is no opposite to send.
    Log_Output(4, LOGMOD_PAGES, "key assign: no configuration entry of %s, nothing sent", name);
}

} // namespace

void KeyAssign_Reset()
{
    std::memset(SwcnfPgm, 0, sizeof SwcnfPgm);
    // Zero would not mark an entry as cleared; -1 does, as after "KILL".
    for (PgmEntry &e : SwcnfPgm)
        e.sort_key = -1;
    SwcnfPgmMax = 0;
    std::memset(&key_assign_list_wk, 0, sizeof key_assign_list_wk);
    List_redraw = Recall_ME_Conf = 0;
}

} // namespace keyassign

using namespace keyassign;

int pc_me_misc_keyassign_create(int flag)
{
    // A zero flag closes the page and withdraws the request that opening made with "add".
    if (!flag) {
        Net_SendCommandFormat("remove %s", kRecall);
        return 1;
    }
    Net_SendCommandFormat("add %s", kRecall);
    // Each bank is asked for, since not_mp2 is kept per bank.
    for (const char *bank : me_data)
        Net_SendCommandFormat("read %s%s", kMeConfig, bank);
    Net_SendCommandFormat("read %s", kOutAssign);
    Net_SendCommandFormat("read %s", kPgmConfig);
    keyassign_list_init_draw();
    return 0;
}

int pc_me_misc_keyassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        // However many notifications arrive between two ticks, they cost one repaint.
        if (List_redraw) {
            keyassign_list_draw();
            Now_disp_button_draw();
            List_redraw = 0;
        }
        break;
    case MSG_COMMAND: {
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (!path || !value)
            break;
        // The constant ends in a separator, so skipping its length leaves just the bank name.
        if (starts(path, kMeConfig))
            meconfig_tly(path + sizeof kMeConfig - 1, value);
        else if (!std::strcmp(path, kOutAssign))
            pgmout_list(value);
        else if (!std::strcmp(path, kPgmConfig)) {
            // The table takes the value first, and the display follows only if it was accepted.
            // "KILL" is accepted too but has no fields to show, so it stops at the table.
            int r = swcnfpgm_set(value);
            if (r < 0)
                Log_Output(3, LOGMOD_PAGES, "key assign: PGM configuration [%.64s] refused (%d)", value, r);
            else if (std::strcmp(value, "KILL"))
                page_takes(value);
        } else if (!std::strcmp(path, kRecall))
            recall_me_cnf(value);
        break;
    }
    case LMSG_BTNSEL: {
        const char *path = MsgText(ax);
        if (path && std::strstr(path, "LOCAL@Misc@Key Assign@PGM"))
            keyassign_key_sel(path);
        break;
    }
    default: break;
    }
    return 0;
}

const PageProcDef pc_me_misc_keyassign = {pc_me_misc_keyassign_proc, pc_me_misc_keyassign_create};
