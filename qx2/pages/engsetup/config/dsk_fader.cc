// The DSK Fader Assign page (7321.1): which bank and key each button of
// the four DSK fader modules controls and what each fader operates, a
// cell of the list chosen, the lamps of that cell and the puts of the
// bank, key and fader buttons.
#include "qx2/pages/engsetup/config/panel_config.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Keeps the text of four key cells and one fader for each of four modules, and turns
// notifications, cell choices and button presses into list text, lamps and put commands. A
// notification goes through dsk_tally, which stores the text, redraws the cells it affects and
// calls dsk_lamps. A press goes through dsk_button, which sends a put and leaves the stored text
// alone until a notification changes it. Lamps and presses work on the cell held in
// PanConDskNowline (row 0-3) and PanConDskNowcell (list column, 1-4 for Key1 to Key4).
char PanConDskStatus[4][4][64], PanConDskfadStatus[4][64];
int PanConDskNowline = 0, PanConDskNowcell = 1;

// A macro, because the button table joins it to other string literals at compile time.
#define DSK_PATH "Engineering Setup@Panel@Config@DSK Fader Assign"

namespace {

constexpr const char *PanConDskPagepath = DSK_PATH;
constexpr const char *PanConDskParameter[2] = {"@Button Assign", "@Fader Assign"};
constexpr const char *PanConDskColumn[4] = {"1st Module", "2nd Module", "3rd Module", "4th Module"};
constexpr const char *Key[4] = {"Key1", "Key2", "Key3", "Key4"};
constexpr const char *Dsk[4] = {"DSK1", "DSK2", "DSK3", "DSK4"};
constexpr const char *Mecmd[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "No Assign"};
// Runs parallel to Mecmd: index 1 is M/E-2 in commands and M/E2 in the list. Searches of cell text
// pass a count of 4, so the blank that stands for No Assign is found as no bank (-1).
constexpr const char *Melist[5] = {"M/E1", "M/E2", "M/E3", "P/P", " "};
constexpr int kFaderCol = 5;

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// The first of n texts that occurs in s, -1 for none.
int first_in(const char *s, const char *const *texts, int n)
{
    for (int i = 0; i < n; i++)
        if (std::strstr(s, texts[i]))
            return i;
    return -1;
}

// The key number (0-3) a cell text names by its Key or DSK text.
int key_in(const char *s)
{
    for (int n = 0; n < 4; n++)
        if (std::strstr(s, Key[n]) || std::strstr(s, Dsk[n]))
            return n;
    return -1;
}

// The fader text names a key by its digit, and the list shows what that key's cell holds. With
// "Key2" the first digit in 1-4 is 2, so the fader column repeats PanConDskStatus[m][1]. All and
// Disable are shown as they are, and a text with no such digit shows a blank.
void show_fader(int m)
{
    const char *f = PanConDskfadStatus[m];
    const char *shown = " ";
    if (std::strstr(f, "All") || std::strstr(f, "Disable")) {
        shown = f;
    } else {
        for (const char *p = f; *p; p++)
            if (*p >= '1' && *p <= '4') {
                shown = PanConDskStatus[m][*p - '1'];
                break;
            }
    }
    LS_SetData(1, kFaderCol, m, shown);
}

// The line carries LOCAL, which dsk_tally refuses, so a lamp line is never stored as module state.
void inject(const char *group, const char *value)
{
    char line[160];
    std::snprintf(line, sizeof line, "LOCAL@%s@%s#%s", PanConDskPagepath, group, value);
    SendDummyTally(line);
}

void dsk_lamps()
{
    const int m = PanConDskNowline, c = PanConDskNowcell;
    if (!in(m, 0, 3) || c == kFaderCol)
        return;
    // Column 0 (the module name) has no key cell, so its lamps are all set to "null".
    const char *cell = in(c, 1, 4) ? PanConDskStatus[m][c - 1] : "";
    const int b = in(c, 1, 4) ? first_in(cell, Melist, 4) : -1;
    inject("M/E Select", b >= 0 ? Mecmd[b] : "null");
    const int k = in(c, 1, 4) ? key_in(cell) : -1;
    inject("Key Link Select", k >= 0 ? Key[k] : "null");
    inject("Fader Assign", in(c, 1, 4) && PanConDskfadStatus[m][0] ? PanConDskfadStatus[m] : "null");
}

void dsk_tally(const char *path, const char *value)
{
    if (!std::strstr(path, PanConDskPagepath) || std::strstr(path, "LOCAL"))
        return;
    const int m = first_in(path, PanConDskColumn, 4);
    if (m < 0)
        return;
    if (std::strstr(path, PanConDskParameter[0])) {
        char buf[128];
        // SplitVars gets a writable copy, as value is const. A value that does not split into
        // exactly two fields is dropped.
        ktr_strncpy(buf, value, sizeof buf);
        char *f[3];
        if (SplitVars(buf, f, 3) != 2)
            return;
        // The strstr test above proved that path is at least as long as the page path, so this
        // offset stays inside the string.
        const int k = first_in(path + std::strlen(PanConDskPagepath), Key, 4);
        const int b = first_in(f[0], Mecmd, 5);
        if (k < 0 || b < 0)
            return;
        // Path "...@1st Module@Key2" with value "M/E-2,Key3" gives m 0, k 1 and b 1, so cell
        // [0][1] becomes "M/E2 Key3" in list column 2.
        std::snprintf(PanConDskStatus[m][k], 64, "%s %s", Melist[b], f[1]);
        LS_SetData(1, k + 1, m, PanConDskStatus[m][k]);
        // The fader column may be showing the cell just changed, so it is worked out again.
        show_fader(m);
    } else if (std::strstr(path, PanConDskParameter[1])) {
        ktr_strncpy(PanConDskfadStatus[m], value, 64);
        show_fader(m);
    } else {
        return;
    }
    dsk_lamps();
}

// c must be 1-4, as it indexes Key with c - 1; dsk_button checks this before both calls.
void put_button(int m, int c, const char *bank, const char *key)
{
    Net_SendCommandFormat("put %s%s@%s@%s#%s,%s", PanConDskPagepath, PanConDskParameter[0], PanConDskColumn[m],
                          Key[c - 1], bank, key);
}

void dsk_button(const char *path, const char *value)
{
    const int m = PanConDskNowline, c = PanConDskNowcell;
    if (!in(m, 0, 3))
        return;
    char key[128];
    std::snprintf(key, sizeof key, "LOCAL@%s@M/E Select", PanConDskPagepath);
    if (!std::strcmp(path, key)) {
        if (!in(c, 1, 4) || first_in(value, Mecmd, 4) < 0)
            return;
        // A put carries bank and key together, so the half not pressed is taken from the cell.
        // Pressing M/E-1 on "M/E3 Key4" sends "M/E-1,Key4"; a cell that names no key sends an
        // empty second field.
        const int n = key_in(PanConDskStatus[m][c - 1]);
        put_button(m, c, value, n >= 0 ? Key[n] : "");
        return;
    }
    std::snprintf(key, sizeof key, "LOCAL@%s@Key Link Select", PanConDskPagepath);
    if (!std::strcmp(path, key)) {
        if (!in(c, 1, 4) || first_in(value, Key, 4) < 0)
            return;
        // The bank goes back from list form to command form through the shared index: "M/E3 Key1"
        // with Key4 pressed sends "M/E-3,Key4".
        const int b = first_in(PanConDskStatus[m][c - 1], Melist, 4);
        put_button(m, c, b >= 0 ? Mecmd[b] : "", value);
        return;
    }
    std::snprintf(key, sizeof key, "LOCAL@%s@Fader Assign", PanConDskPagepath);
    // The fader belongs to the module as a whole, so the chosen column does not matter here.
    if (!std::strcmp(path, key))
        Net_SendCommandFormat("put %s%s@%s#%s", PanConDskPagepath, PanConDskParameter[1], PanConDskColumn[m], value);
}

void dsk_select(int row, int col)
{
    if (!in(row, 0, 3))
        return;
    // The fader column cannot be chosen: the list is put back to the stored column and row, and
    // the stored cell stays as it was.
    if (col == kFaderCol) {
        LS_SetSplitSel(1, PanConDskNowcell);
        LS_SetNowLine(1, PanConDskNowline);
        return;
    }
    PanConDskNowline = row;
    PanConDskNowcell = col;
    dsk_lamps();
}

// Add and remove go through the same loops, so closing the page names the same 16 button paths and
// 4 fader paths that opening it did.
void subscriptions(const char *verb)
{
    for (const char *m : PanConDskColumn)
        for (const char *k : Key)
            Net_SendCommandFormat("%s %s%s@%s@%s", verb, PanConDskPagepath, PanConDskParameter[0], m, k);
    for (const char *m : PanConDskColumn)
        Net_SendCommandFormat("%s %s%s@%s", verb, PanConDskPagepath, PanConDskParameter[1], m);
}

} // namespace

int pc_engsetup_panel_config_dskfaderassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            dsk_tally(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            dsk_select(static_cast<int>(bx), static_cast<int>(cx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            dsk_button(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_dskfaderassign_create(int on)
{
    if (!on) {
        subscriptions("remove");
        return 0;
    }
    // The cells are blanked before the subscriptions are added, so this step cannot wipe text that
    // a notification brings.
    for (int m = 0; m < 4; m++) {
        LS_SetData(1, 0, m, PanConDskColumn[m]);
        for (int k = 0; k < 4; k++) {
            ktr_strncpy(PanConDskStatus[m][k], " ", 64);
            LS_SetData(1, k + 1, m, PanConDskStatus[m][k]);
        }
        ktr_strncpy(PanConDskfadStatus[m], " ", 64);
        LS_SetData(1, kFaderCol, m, " ");
    }
    subscriptions("add");
    PanConDskNowline = 0;
    PanConDskNowcell = 1;
    LS_SetNowLine(1, 0);
    LS_SetSplitSel(1, 1);
    dsk_lamps();
    // These ids are all the buttons of the table below; a new button needs its id here to obey the
    // lock.
    if (SwrSetup_IsLocked())
        for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_config_dskfaderassign = {pc_engsetup_panel_config_dskfaderassign_proc,
                                                             pc_engsetup_panel_config_dskfaderassign_create};

// Columns 1-4 are the cells of PanConDskStatus moved up by one, and column 5 must stay equal to
// kFaderCol.
const ListDef ls_engsetup_panel_config_dskfaderassign[] = {
    {.id = 1, .columns = 6, .rows = 4, .x = 100, .y = 80,
     .caption = {"DSK Fader", "Key1 Assign", "Key2 Assign", "Key3 Assign", "Key4 Assign", "Fader"},
     .width = {90, 88, 88, 88, 88, 80}, .split = 1, .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    swrgrid::kListEnd,
};

#define DSK_LOCAL "LOCAL@" DSK_PATH

// The text before # must equal the paths dsk_button compares and inject builds. The bank values
// use the command form (M/E-1), since dsk_button looks them up in Mecmd.
const ButtonDef bt_engsetup_panel_config_dskfaderassign[] = {
    swrgrid::grid(17, "M/E1", "M/E Select", BT_SELECTOR, DSK_LOCAL "@M/E Select#M/E-1"),
    swrgrid::grid(18, "M/E2", "M/E Select", BT_SELECTOR, DSK_LOCAL "@M/E Select#M/E-2"),
    swrgrid::grid(19, "M/E3", "M/E Select", BT_SELECTOR, DSK_LOCAL "@M/E Select#M/E-3"),
    swrgrid::grid(20, "P/P", "M/E Select", BT_SELECTOR, DSK_LOCAL "@M/E Select#P/P"),
    swrgrid::grid(33, "Key1", "Key Link Select", BT_SELECTOR, DSK_LOCAL "@Key Link Select#Key1"),
    swrgrid::grid(34, "Key2", "Key Link Select", BT_SELECTOR, DSK_LOCAL "@Key Link Select#Key2"),
    swrgrid::grid(35, "Key3", "Key Link Select", BT_SELECTOR, DSK_LOCAL "@Key Link Select#Key3"),
    swrgrid::grid(36, "Key4", "Key Link Select", BT_SELECTOR, DSK_LOCAL "@Key Link Select#Key4"),
    swrgrid::grid(49, "All", "Fader Assign", BT_SELECTOR, DSK_LOCAL "@Fader Assign#All"),
    swrgrid::grid(50, "Key1", "Fader Assign", BT_SELECTOR, DSK_LOCAL "@Fader Assign#Key1"),
    swrgrid::grid(51, "Key2", "Fader Assign", BT_SELECTOR, DSK_LOCAL "@Fader Assign#Key2"),
    swrgrid::grid(52, "Key3", "Fader Assign", BT_SELECTOR, DSK_LOCAL "@Fader Assign#Key3"),
    swrgrid::grid(53, "Key4", "Fader Assign", BT_SELECTOR, DSK_LOCAL "@Fader Assign#Key4"),
    swrgrid::grid(54, "Disable", "Fader Assign", BT_SELECTOR, DSK_LOCAL "@Fader Assign#Disable"),
    swrgrid::kButtonEnd,
};
