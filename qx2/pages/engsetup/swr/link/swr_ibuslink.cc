// Internal bus links (7336.1) with Link Bus Select (7336.2) and Link Table
// Select (7336.3): 64 links, each making a linked bus follow a master bus
// through one of 8 link tables.
#include "qx2/pages/engsetup/swr/link/swr_link.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace swrlink {

// The three pages share these link records and the selection below. Link Bus Assign notifications
// fill them through ibuslink_setdata_bus, whichever page is open. The buttons send a "put" and
// leave the record alone until the switcher reports the change. Buses and tables are numbered from
// 1 in a record, and 0 means none assigned, while the record's own index counts from 0.
IBusLinkRec IBusLink[kLinks];
// First index is the table number - 1, second the main crosspoint - 1, and the entry is the linked
// crosspoint, also counted from 0. A cleared table therefore sends each main to crosspoint 1.
int LinkTable[kTables][kMains];
int IBusLinkSel = 0;

namespace {

constexpr const char *kClear = "Engineering Setup@Switcher@Link@Internal Bus Link@Clear";

// The texts the lists show (the list object keeps the pointers).
LinkTexts LinkShown[kLinks];
char BusShown[kIntBuses][64];

// The target is 0 for the master bus and 1 for the linked bus. The bus is a list row from 0, but
// the table is a number from 1.
int BusSel_Target = 0, BusSel_BusSel = 0, BusSel_LinkTable = 1;
// 1 for a bus the current switcher type or Multi Program 2 state takes out, as worked out by
// fill_bus_list.
int BusSelGrayOut[kIntBuses];
// The table is numbered from 1, the two selections are rows from 0. The VK mode is 1 when the
// linked side is listed with key names.
int TableSel_LinkTable = 1, TableSel_MainSel = 0, TableSel_SlaveSel = 0, TableSel_VK_mode = 0;

// Whole decimal numbers separated by ",": the count read, or -1 when a
// field is not a number or there are more than max fields.
int read_fields(const char *value, long *out, int max)
{
    char buf[128];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[9];
    int n = SplitVars(buf, f, 9);
    // Must come before the loop, because out has room for max numbers only.
    if (n > max)
        return -1;
    for (int i = 0; i < n; i++) {
        char *end = nullptr;
        const char *t = f[i];
        while (*t == ' ')
            t++;
        // Without this test a blank field would be read by strtol as 0, which is a valid "none"
        // for a bus or table.
        if (!*t)
            return -1;
        long v = std::strtol(t, &end, 10);
        // Trailing characters refuse the whole value, and the limits also catch what strtol
        // returns on overflow. Fields before the bad one are already in out, so callers must not
        // use out after -1.
        if (*end || v < -100000 || v > 100000)
            return -1;
        out[i] = v;
    }
    return n;
}

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

int locked() { return SwrSetup_IsLocked(); }

void inject(const char *fmt, const char *value)
{
    // fmt must hold exactly one %s, which value fills.
    char line[200];
    std::snprintf(line, sizeof line, fmt, value);
    SendDummyTally(line);
}

// The link in row `row` of list `list`.
void show_link(int list, int row, int i)
{
    // link_texts returns a temporary, so its texts are first copied into this static entry for the
    // list to point at. Row and link differ on purpose: the overview page shows link i in row i,
    // the other two pages show the selected link in row 0.
    LinkTexts &t = LinkShown[i];
    t = link_texts(i);
    LS_SetData(list, 0, row, t.number);
    LS_SetData(list, 1, row, t.master);
    LS_SetData(list, 2, row, t.linked);
    LS_SetData(list, 3, row, t.table);
}

bool contains(const char *name, const char *part) { return std::strstr(name, part) != nullptr; }

// ---- Internal Bus Link

int ibus_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx && !std::strcmp(MsgText(ax), kLinkBusAssign)) {
            // The result is the link's index, or -1 when the value was refused, in which case no
            // row changes.
            int i = ibuslink_setdata_bus(MsgText(bx));
            if (i >= 0)
                show_link(1, i, i);
        }
        break;
    case LMSG_LISTSEL:
        // Picking a row moves the knob, and the knob case moves the list line. Rows count from 0
        // and the knob from 1.
        if (ax == 1 && in(bx, 0, kLinks - 1)) {
            IBusLinkSel = static_cast<int>(bx);
            NB_SetVar(1, IBusLinkSel + 1);
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, kLinks)) {
            IBusLinkSel = static_cast<int>(bx) - 1;
            LS_SetNowLine(1, IBusLinkSel);
        }
        break;
    case LMSG_BTNSEL:
        // Sends the number of the selected link. The row keeps its texts until the switcher
        // reports the cleared link.
        if (ax && !std::strcmp(MsgText(ax), "LOCAL@Engineering Setup@Switcher@Link@Internal Bus Link@Clear"))
            Net_SendCommandFormat("put %s#%d", kClear, IBusLinkSel + 1);
        break;
    default: break;
    }
    return 0;
}

// The Link Bus Assign subscription of a link page's create: true when the
// page is taken down; on building, the chosen link back in range.
bool bus_item(int on)
{
    Net_SendCommandFormat("%s %s", on ? "add" : "remove", kLinkBusAssign);
    // The selection is kept between visits and shared by the three pages, and it indexes IBusLink
    // without further checks.
    if (on && (IBusLinkSel < 0 || IBusLinkSel >= kLinks))
        IBusLinkSel = 0;
    return !on;
}

int ibus_create(int on)
{
    if (bus_item(on))
        return 1;
    // Shows what is already stored; notifications then refresh the rows one by one.
    for (int i = 0; i < kLinks; i++)
        show_link(1, i, i);
    LS_SetNowLine(1, IBusLinkSel);
    NB_SetVar(1, IBusLinkSel + 1);
    if (locked())
        BT_SetDisable(52, 1);
    return 0;
}

// ---- Link Bus Select

constexpr const char *kBusSelect = "LOCAL@Engineering Setup@Switcher@Link@Internal Bus Link@Link Bus Select@";

// Banks for the Multi Program 2 rule: M/E-1..M/E-3 and P/P (0).
struct Mp2Name {
    const char *suffix;
    // 1 turns the rule round: the bus is inactive while the bank is in MP2.
    int inactive_in_mp2; // 0: inactive while the bank is not in MP2
};
// The sub program buses go with Multi Program 2 and "Utility 2" goes without it, so a bank has one
// set or the other active.
constexpr Mp2Name kMp2Names[] = {
    {" Sub Program", 0}, {" Sub Preset", 0}, {" Sub Trans PGM", 0}, {" Utility 2", 1},
};
constexpr const char *kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};

// 1 when name is inactive by the banks' Multi Program 2 state.
int mp2_inactive(const char *name)
{
    for (int b = 0; b < 4; b++)
        for (const Mp2Name &m : kMp2Names) {
            // The whole name is compared, not a part of it, so a longer name that merely contains
            // "M/E-1 Utility 2" does not match. A name not found in any combination stays active.
            char whole[40];
            std::snprintf(whole, sizeof whole, "%s%s", kBanks[b], m.suffix);
            if (!std::strcmp(name, whole)) {
                // The banks are asked for by number: M/E-1 to M/E-3 are 1-3 and P/P, last in
                // kBanks, is 0. Any answer other than 1 counts as not in MP2.
                int mp2 = isMP2SettingME(b == 3 ? 0 : b + 1) == 1;
                return m.inactive_in_mp2 ? mp2 : !mp2;
            }
        }
    return 0;
}

void fill_bus_list()
{
    int t256 = SwrSetup_ModelIn(256), t512 = SwrSetup_ModelIn(512 | 1024);
    for (int i = 0; i < kIntBuses; i++) {
        char *shown = BusShown[i];
        // Row i is bus i + 1. Only this copy is shortened or blanked, while int_bus_name still
        // gives the full name for the rules in bussel_buttons.
        ktr_strncpy(shown, int_bus_name(i + 1), sizeof BusShown[i]);
        int inactive = 0;
        if (t256) {
            char *u = std::strstr(shown, "Utility 1");
            // Cuts the text at the space before the "1", so "M/E-1 Utility 1" is shown as "M/E-1
            // Utility". A "VQE Utility 1" cut this way still matches the test that follows.
            if (u && i >= 1 && i <= 68)
                u[7] = '\0'; // shown as "... Utility"
            if (contains(shown, "VQE Utility") || contains(shown, "Utility 2"))
                inactive = 1;
        } else if (t512 && contains(shown, "MON")) {
            ktr_strncpy(shown, "--", sizeof BusShown[i]);
            inactive = 1;
        } else {
            // The Multi Program 2 rule is reached only when neither type rule above has dealt with
            // the name.
            inactive = mp2_inactive(shown);
        }
        // Kept for bussel_buttons, which needs it again at each change of bus or target.
        BusSelGrayOut[i] = inactive;
        LS_SetData(2, 0, i, NumStr(static_cast<unsigned>(i + 1)));
        LS_SetData(2, 1, i, shown);
        LS_SetHStatus(2, i, inactive);
    }
}

void bussel_buttons()
{
    // Redraws the single link row and marks its master or linked part as the one "Bus Set" will
    // change.
    show_link(1, 0, IBusLinkSel);
    LS_SetNowLine(1, 0);
    LS_SetSplitSel(1, BusSel_Target == 0 ? 1 : 2);
    inject("LOCAL@Engineering Setup@Switcher@Link@Internal Bus Link@Link Bus Select@Bus Select#%s",
           BusSel_Target == 0 ? "Master Bus" : "Linked Bus");
    // When locked, bussel_create has disabled button 51 already, and the code below could enable
    // it again.
    if (locked())
        return;
    const char *name = int_bus_name(BusSel_BusSel + 1);
    int off;
    // The choice depends on the target: a "Trans PGM" bus cannot be set as the linked bus, and an
    // "as Key" bus without "Source" in its name cannot be set as the master. Other buses follow
    // their inactive flag.
    if (BusSel_Target == 1 && contains(name, "Trans PGM"))
        off = 1;
    else if (BusSel_Target == 0 && contains(name, "as Key") && !contains(name, "Source"))
        off = 1;
    else
        off = BusSelGrayOut[BusSel_BusSel];
    BT_SetDisable(51, off);
}

// The command carries the whole link, so callers pass the stored values for the parts they do not
// change. Link 3 with master 12, linked 20 and table 2 goes out as "3,12,20,2".
void put_link(int master, int linked, int table)
{
    Net_SendCommandFormat("put %s#%d,%d,%d,%d", kLinkBusAssign, IBusLinkSel + 1, master, linked, table);
}

void bussel_button(const char *path, const char *value)
{
    size_t n = std::strlen(kBusSelect);
    if (std::strncmp(path, kBusSelect, n))
        return;
    const char *item = path + n;
    const IBusLinkRec &l = IBusLink[IBusLinkSel];
    if (!std::strcmp(item, "Bus Select")) {
        // Only the first letter is tested: "Master Bus" selects the master side, and a text with
        // another first letter, or none, the linked side.
        BusSel_Target = value[0] == 'M' ? 0 : 1;
        bussel_buttons();
    } else if (!std::strcmp(item, "Bus Set")) {
        // Only the side chosen as target is replaced; the other bus and the table are sent back as
        // stored.
        if (BusSel_Target == 0)
            put_link(BusSel_BusSel + 1, l.linked, l.table);
        else
            put_link(l.master, BusSel_BusSel + 1, l.table);
    } else if (!std::strcmp(item, "Link Table Set")) {
        put_link(l.master, l.linked, BusSel_LinkTable);
    }
}

void bussel_choose(int r)
{
    // Does not move the list line: a choice made in the list is already there, and the knob case
    // sets the line itself.
    BusSel_BusSel = r;
    NB_SetVar(2, r + 1);
    bussel_buttons();
}

int bussel_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx && !std::strcmp(MsgText(ax), kLinkBusAssign)) {
            int i = ibuslink_setdata_bus(MsgText(bx));
            // The record is updated for whichever link was reported, but this page shows only the
            // selected one.
            if (i >= 0 && i == IBusLinkSel)
                bussel_buttons();
        }
        break;
    case LMSG_LISTSEL:
        if (ax == 2 && in(bx, 0, kIntBuses - 1))
            bussel_choose(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, kLinks)) {
            IBusLinkSel = static_cast<int>(bx) - 1;
            bussel_buttons();
        } else if (ax == 2 && in(bx, 1, kIntBuses)) {
            LS_SetNowLine(2, static_cast<int>(bx) - 1);
            bussel_choose(static_cast<int>(bx) - 1);
        } else if (ax == 3 && in(bx, 1, kTables)) {
            // Nothing is sent yet; the table is applied by "Link Table Set".
            BusSel_LinkTable = static_cast<int>(bx);
        }
        break;
    case LMSG_BTNSEL:
        if (ax) {
            char value[32];
            // A button without a value becomes an empty text, so that value[0] can be read in
            // bussel_button.
            ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
            bussel_button(MsgText(ax), value);
        }
        break;
    default: break;
    }
    return 0;
}

int bussel_create(int on)
{
    if (bus_item(on))
        return 1;
    // Must come before bussel_buttons, which reads the inactive flags set here.
    fill_bus_list();
    NB_Create(locked() ? nb_engsetup_switcher_link_ibuslink_bussel2 : nb_engsetup_switcher_link_ibuslink_bussel_mp2,
              MsgArg(""));
    NB_SetVar(1, IBusLinkSel + 1);
    // The row is used as an index by bussel_buttons below, so it is checked first.
    if (BusSel_BusSel < 0 || BusSel_BusSel >= kIntBuses)
        BusSel_BusSel = 0;
    NB_SetVar(2, BusSel_BusSel + 1);
    LS_SetNowLine(2, BusSel_BusSel);
    if (BusSel_LinkTable < 1 || BusSel_LinkTable > kTables)
        BusSel_LinkTable = 1;
    if (!locked())
        NB_SetVar(3, BusSel_LinkTable);
    bussel_buttons();
    // These stay disabled while the page is up, since bussel_buttons leaves the buttons alone on a
    // locked setup.
    if (locked())
        for (int id : {49, 50, 51, 53})
            BT_SetDisable(id, 1);
    return 0;
}

// ---- Link Table Select

constexpr const char *kTableSelect = "LOCAL@Engineering Setup@Switcher@Link@Internal Bus Link@Link Table Select@";

// Name of the source on a crosspoint, counted from 0. key selects which assignment table is used,
// so the same crosspoint can show a different name for key than for video. An index out of range
// or a missing name gives an empty string.
const char *xpt_name(int xpt, int key)
{
    if (xpt < 0 || xpt >= kMains || !BUS_XptSrc)
        return "";
    int src = key ? SYS_XptAssignK[xpt] : SYS_XptAssignV[xpt];
    if (src < 0 || src >= kMains || !BUS_XptSrc[src])
        return "";
    return BUS_XptSrc[src];
}

void tablesel_complete_tablelist()
{
    const IBusLinkRec &l = IBusLink[IBusLinkSel];
    const char *master = int_bus_name(l.master), *linked = int_bus_name(l.linked);
    // The names decide which signal is listed: a master with both "Key" and "Source" in its name
    // is shown with key sources. For the linked bus, "as Key" counts as well.
    int main_key = contains(master, "Key") && contains(master, "Source");
    TableSel_VK_mode = (contains(linked, "Key") && contains(linked, "Source")) || contains(linked, "as Key") ? 1 : 0;
    LS_SetHeadStr(2, 1, main_key ? "Key" : "Video");
    LS_SetHeadStr(2, 3, TableSel_VK_mode ? "Key" : "Video");
    LS_SetHeadStr(3, 1, TableSel_VK_mode ? "Key" : "Video");
    const int *table = LinkTable[TableSel_LinkTable - 1];
    for (int m = 0; m < kMains; m++) {
        // An entry outside the table is shown as the first crosspoint. An entry of 4 is shown as
        // number 5 with the name of crosspoint 4, counted from 0.
        int e = table[m] >= 0 && table[m] < kMains ? table[m] : 0;
        LS_SetData(2, 1, m, xpt_name(m, main_key));
        LS_SetData(2, 2, m, NumStr(static_cast<unsigned>(e + 1)));
        LS_SetData(2, 3, m, xpt_name(e, TableSel_VK_mode));
        // List 3 offers the possible linked crosspoints, so it uses the linked side's signal and
        // not the master's.
        LS_SetData(3, 1, m, xpt_name(m, TableSel_VK_mode));
    }
}

// Runs when the window is confirmed and makes each main crosspoint point to itself: for table 2 it
// sends "2,1,1", "2,2,2" and so on. The table is the one selected at that moment, not when the
// window was opened.
void init_table_ok(intptr_t)
{
    for (int m = 1; m <= kMains; m++)
        Net_SendCommandFormat("put %s#%d,%d,%d", kLinkTableAssign, TableSel_LinkTable, m, m);
}

void tablesel_button(const char *path)
{
    size_t n = std::strlen(kTableSelect);
    if (std::strncmp(path, kTableSelect, n))
        return;
    const char *item = path + n;
    const IBusLinkRec &l = IBusLink[IBusLinkSel];
    if (!std::strcmp(item, "Link Table Set")) {
        // Gives the link the table now on display and keeps its two buses.
        put_link(l.master, l.linked, TableSel_LinkTable);
    } else if (!std::strcmp(item, "Link Source Set")) {
        // Changes one entry of the displayed table: the row chosen in list 2 now leads to the row
        // chosen in list 3, both sent counted from 1.
        Net_SendCommandFormat("put %s#%d,%d,%d", kLinkTableAssign, TableSel_LinkTable, TableSel_MainSel + 1,
                              TableSel_SlaveSel + 1);
    } else if (!std::strcmp(item, "Init Link Table")) {
        // Nothing is sent from here; init_table_ok does that after the operator confirms.
        CreateWindow(5, "Init Link Table", 1, "This operation will cause Link Table to be\ninitialized.\n\nContinue?",
                     WinOkFn{init_table_ok}, 0);
    }
}

int tablesel_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, kLinkBusAssign)) {
            int i = ibuslink_setdata_bus(MsgText(bx));
            if (i >= 0 && i == IBusLinkSel) {
                show_link(1, 0, i);
                // New buses may switch the columns between key and video names, so the lists are
                // rebuilt along with the link row.
                tablesel_complete_tablelist();
            }
        } else if (!std::strcmp(path, kLinkTableAssign)) {
            // The result is the table number, or -1 for a refused value, which never equals a
            // selected table. Changes to other tables are stored without a redraw.
            if (ibuslink_setdata_table(MsgText(bx)) == TableSel_LinkTable)
                tablesel_complete_tablelist();
        }
        break;
    }
    case LMSG_LISTSEL:
        // Lists 2 and 3 pair with knobs 4 and 5.
        if (ax == 2 && in(bx, 0, kMains - 1)) {
            TableSel_MainSel = static_cast<int>(bx);
            NB_SetVar(4, TableSel_MainSel + 1);
        } else if (ax == 3 && in(bx, 0, kMains - 1)) {
            TableSel_SlaveSel = static_cast<int>(bx);
            NB_SetVar(5, TableSel_SlaveSel + 1);
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, kLinks)) {
            IBusLinkSel = static_cast<int>(bx) - 1;
            show_link(1, 0, IBusLinkSel);
            tablesel_complete_tablelist();
        } else if (ax == 3 && in(bx, 1, kTables) && !locked()) {
            // Only changes which table is displayed; the link keeps its own until "Link Table
            // Set". A locked setup ignores this knob.
            TableSel_LinkTable = static_cast<int>(bx);
            tablesel_complete_tablelist();
        } else if (ax == 4 && in(bx, 1, kMains)) {
            TableSel_MainSel = static_cast<int>(bx) - 1;
            LS_SetNowLine(2, TableSel_MainSel);
        } else if (ax == 5 && in(bx, 1, kMains)) {
            TableSel_SlaveSel = static_cast<int>(bx) - 1;
            LS_SetNowLine(3, TableSel_SlaveSel);
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            tablesel_button(MsgText(ax));
        break;
    default: break;
    }
    return 0;
}

int tablesel_create(int on)
{
    // The result is held back until the second item has been handled too. Returning at once would
    // leave the Link Table Assign subscription behind when the page closes.
    bool down = bus_item(on);
    Net_SendCommandFormat("%s %s", on ? "add" : "remove", kLinkTableAssign);
    if (down)
        return 1;
    // The number columns never change, so they are written once here and
    // tablesel_complete_tablelist leaves them out.
    for (int m = 0; m < kMains; m++) {
        LS_SetData(2, 0, m, NumStr(static_cast<unsigned>(m + 1)));
        LS_SetData(3, 0, m, NumStr(static_cast<unsigned>(m + 1)));
    }
    NB_Create(locked() ? nb_engsetup_switcher_link_ibuslink_tablesel2 : nb_engsetup_switcher_link_ibuslink_tablesel,
              MsgArg(""));
    if (locked())
        for (int id : {49, 51, 54})
            BT_SetDisable(id, 1);
    NB_SetVar(1, IBusLinkSel + 1);
    // The page opens on the table the link uses. A link without one has 0, and table 1 is shown
    // instead.
    int t = IBusLink[IBusLinkSel].table;
    TableSel_LinkTable = t >= 1 && t <= kTables ? t : 1;
    if (!locked())
        NB_SetVar(3, TableSel_LinkTable);
    if (TableSel_MainSel < 0 || TableSel_MainSel >= kMains)
        TableSel_MainSel = 0;
    if (TableSel_SlaveSel < 0 || TableSel_SlaveSel >= kMains)
        TableSel_SlaveSel = 0;
    LS_SetNowLine(2, TableSel_MainSel);
    LS_SetNowLine(3, TableSel_SlaveSel);
    NB_SetVar(4, TableSel_MainSel + 1);
    NB_SetVar(5, TableSel_SlaveSel + 1);
    show_link(1, 0, IBusLinkSel);
    tablesel_complete_tablelist();
    return 0;
}

} // namespace

// b counts from 1, as in the link records. 0, a number out of range or a missing name gives an
// empty string, so callers can search the result without a null test.
const char *int_bus_name(int b)
{
    if (b < 1 || b > kIntBuses || !BUS_IntMaster || !BUS_IntMaster[b])
        return "";
    return BUS_IntMaster[b];
}

int ibuslink_setdata_bus(const char *value)
{
    long f[4];
    // The link number must be at least 1, but both buses and the table may be 0 for none.
    // "3,12,0,1" sets IBusLink[2] to master 12, no linked bus and table 1, and returns 2. The
    // count is tested first, so f is read only when it is filled, and a refused value changes
    // nothing.
    if (read_fields(value, f, 4) != 4 || !in(f[0], 1, kLinks) || !in(f[1], 0, kIntBuses) ||
        !in(f[2], 0, kIntBuses) || !in(f[3], 0, kTables)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Internal Bus Link: Link Bus Assign \"%.64s\" refused", value ? value : "");
        return -1;
    }
    IBusLinkRec &l = IBusLink[f[0] - 1];
    l.master = static_cast<int>(f[1]);
    l.linked = static_cast<int>(f[2]);
    l.table = static_cast<int>(f[3]);
    return static_cast<int>(f[0] - 1);
}

int ibuslink_setdata_table(const char *value)
{
    long f[3];
    // No field may be 0 here, since each becomes an index or entry by subtracting 1. "2,5,9"
    // stores 8 in LinkTable[1][4] and returns 2: the table number from 1, unlike the index from 0
    // that ibuslink_setdata_bus returns.
    if (read_fields(value, f, 3) != 3 || !in(f[0], 1, kTables) || !in(f[1], 1, kMains) || !in(f[2], 1, kMains)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Internal Bus Link: Link Table Assign \"%.64s\" refused", value ? value : "");
        return -1;
    }
    LinkTable[f[0] - 1][f[1] - 1] = static_cast<int>(f[2] - 1);
    return static_cast<int>(f[0]);
}

LinkTexts link_texts(int i)
{
    // Starts with empty texts, which is also the answer for an index out of range. An unassigned
    // bus reads "--" and an unassigned table "-". The result is a copy, so a list must not be
    // given pointers into it directly.
    LinkTexts t{};
    if (i < 0 || i >= kLinks)
        return t;
    const IBusLinkRec &l = IBusLink[i];
    ktr_strncpy(t.number, NumStr(static_cast<unsigned>(i + 1)), sizeof t.number);
    ktr_strncpy(t.master, l.master > 0 ? int_bus_name(l.master) : "--", sizeof t.master);
    ktr_strncpy(t.linked, l.linked > 0 ? int_bus_name(l.linked) : "--", sizeof t.linked);
    if (l.table >= 1 && l.table <= kTables)
        ktr_strncpy(t.table, NumStr(static_cast<unsigned>(l.table)), sizeof t.table);
    else
        ktr_strncpy(t.table, "-", sizeof t.table);
    return t;
}

BusSelState bussel_state() { return {BusSel_Target, BusSel_BusSel, BusSel_LinkTable}; }
// A row out of range counts as not inactive.
int bussel_gray(int row) { return row >= 0 && row < kIntBuses ? BusSelGrayOut[row] : 0; }
TableSelState tablesel_state() { return {TableSel_LinkTable, TableSel_MainSel, TableSel_SlaveSel, TableSel_VK_mode}; }

void ibuslink_reset()
{
    // All zero means links with no buses and no table. The table selections below restart at 1
    // instead, because they are numbers and are used as index + 1.
    std::memset(IBusLink, 0, sizeof IBusLink);
    std::memset(LinkTable, 0, sizeof LinkTable);
    std::memset(BusSelGrayOut, 0, sizeof BusSelGrayOut);
    IBusLinkSel = 0;
    BusSel_Target = BusSel_BusSel = 0;
    BusSel_LinkTable = 1;
    TableSel_LinkTable = 1;
    TableSel_MainSel = TableSel_SlaveSel = TableSel_VK_mode = 0;
}

} // namespace swrlink

const PageProcDef pc_engsetup_switcher_link_ibuslink = {swrlink::ibus_proc, swrlink::ibus_create};
const PageProcDef pc_engsetup_switcher_link_ibuslink_bussel = {swrlink::bussel_proc, swrlink::bussel_create};
const PageProcDef pc_engsetup_switcher_link_ibuslink_tablesel = {swrlink::tablesel_proc, swrlink::tablesel_create};
