// Key snapshot Attribute page: the recall mode of the key shown.
#include "qx2/pages/registers/keyss_attribute.h"

#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Shows three recall flags for the key selected by KeySSRegion1, together with that key's register
// list, and lets the operator toggle them. Page creation draws the list and sends "add" for the
// recall-mode path with the key's bit. Reports then arrive through the page procedure and are read
// into the flags and the button lamps. A button touch sends a "put" with one flag inverted and
// leaves the stored flags alone, so the lamps change when a report comes back. Choosing another
// key in the region pane sends "remove" for the old bit, moves the index, and sends "add" for the
// new one.
int32_t KeySSXpt, KeySSModifier, KeySSTransition;

const ListDef ls_snapshot_keyss_attribute[] = {
    {.id = 1, .columns = 10, .rows = 4, .x = 100, .y = 150,
     .caption = {"No", "Name", "L/E", "ME1", "ME2", "ME3", "P/P", "", "", ""},
     .width = {35, 120, 80, 45, 45, 45, 45, 45, 45, 45}, .report_only = 1, .scroll_top = 150, .scroll_bottom = 259,
     .block = 1},
    {},
};

const ButtonDef bt_snapshot_keyss_attribute[] = {
    {.id = 1, .caption = "", .type = BT_TAB, .x1 = 100, .y1 = 85, .x2 = 200, .y2 = 130, .select_cb = bt_sel_normal,
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"LOCAL@Key Snapshot@Attribute@Region#*"}},
    {.id = 49, .caption = "XPT", .group = "Recall Mode", .type = BT_TOGGLE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Key Snapshot@Attribute@Recall Mode@XPT#*"}},
    {.id = 50, .caption = "Modifier", .group = "Recall Mode", .type = BT_TOGGLE, .x1 = 210, .y1 = 448, .x2 = 294,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Key Snapshot@Attribute@Recall Mode@Modifier#*"}},
    {.id = 51, .caption = "Transition", .group = "Recall Mode", .type = BT_TOGGLE, .x1 = 308, .y1 = 448, .x2 = 392,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Key Snapshot@Attribute@Recall Mode@Transition#*"}},
    {},
};

const KnobDef nb_snapshot_keyss_attribute[] = {
    {1, "Register", 16, 1, 4, "Panel@Common@Knob0", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_snapshot_keyss_attribute = {pc_snapshot_keyss_attribute_proc, pc_snapshot_keyss_attribute_create};

namespace {

constexpr char kRecall[] = "Snapshot@Key Snapshot@Attribute@Recall Mode";
constexpr char kLocal[] = "LOCAL@Key Snapshot@Attribute@Recall Mode@";

// There is no range check here, so pc_snapshot_keyss_attribute_create must have brought
// KeySSRegion1 into range before other code asks for the bit.
unsigned key_bit() { return static_cast<unsigned>(KeySSRegion[KeySSRegion1].bit); }

void show_list()
{
    BT_SetCaption(1, KeySSRegion[KeySSRegion1].caption);
    ss_single_rows(SSKIND_KEY);
    ss_single_list_read(SSKIND_KEY);
}

// Lights a button by sending its own local path as a tally: lamp("XPT", 1) sends "LOCAL@Key
// Snapshot@Attribute@Recall Mode@XPT#true".
void lamp(const char *which, int32_t on)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s%s#%s", kLocal, which, on ? "true" : "false");
    SendDummyTally(line);
}

// The command carries the whole mode, so callers pass the two unchanged flags as well. For bit 4
// with only XPT on, the value is "4,true,false,false"; the bit is written in hex, as the reader
// parses it.
void send_put(int32_t xpt, int32_t mod, int32_t trans)
{
    Net_SendCommandFormat("put Snapshot@Key Snapshot@Attribute@Recall Mode#%x,%s,%s,%s", key_bit(),
                          xpt ? "true" : "false", mod ? "true" : "false", trans ? "true" : "false");
}


void key_change(intptr_t bx)
{
    // Must go out before the index moves, because key_bit() follows KeySSRegion1 and would
    // otherwise name the new key.
    Net_SendCommandFormat("remove %s#%x", kRecall, key_bit());
    // A selector that matches no region leaves the index unchanged, so the same key is removed and
    // added again.
    for (int k = 0; k < KEYSS_REGION_COUNT; k++)
        if (KeySSRegion[k].selector == bx) {
            KeySSRegion1 = k;
            break;
        }
    if (KeySSRegion1 < 0 || KeySSRegion1 >= KEYSS_REGION_COUNT)
        KeySSRegion1 = 0;
    show_list();
    Net_SendCommandFormat("add %s#%x", kRecall, key_bit());
}

} // namespace

int keyss_attribute_recall_mode(const char *value)
{
    if (!value)
        return -1;
    // The split needs writable text and value is const, so it works on a local copy.
    char work[128];
    std::snprintf(work, sizeof work, "%s", value);
    char *f[4];
    if (SplitVars(work, f, 4) < 4) {
        Log_Output(3, LOGMOD_REGISTER_PAGES,
                   "Key Snapshot Recall Mode: value \"%.40s\" has fewer than 4 fields\n", value);
        return -1;
    }
    char *end = nullptr;
    unsigned long b = std::strtoul(f[0], &end, 16);
    // Drops a first field with no hex digits and reports about a key other than the one shown,
    // such as one still arriving after a key change. No flag has been touched yet.
    if (end == f[0] || b != key_bit())
        return -1;
    // Only the exact text "true" sets a flag; any other text clears it.
    KeySSXpt = std::strcmp(f[1], "true") == 0 ? 1 : 0;
    lamp("XPT", KeySSXpt);
    KeySSModifier = std::strcmp(f[2], "true") == 0 ? 1 : 0;
    lamp("Modifier", KeySSModifier);
    KeySSTransition = std::strcmp(f[3], "true") == 0 ? 1 : 0;
    lamp("Transition", KeySSTransition);
    return 0;
}

int pc_snapshot_keyss_attribute_create(int flag)
{
    // Done before the flag test, since both opening and closing the page call key_bit().
    if (KeySSRegion1 < 0 || KeySSRegion1 >= KEYSS_REGION_COUNT)
        KeySSRegion1 = 0;
    if (!flag) {
        Net_SendCommandFormat("remove %s#%x", kRecall, key_bit());
        return 1;
    }
    show_list();
    Net_SendCommandFormat("add %s#%x", kRecall, key_bit());
    // The knob counts from 1 and the selection from 0, so selection 0 puts the knob at 1.
    NB_SetVar(1, KeySSListSel1 + 1);
    LS_SetFromN(1, KeySSListSel1, KeySSListNum, 3);
    return 0;
}

int pc_snapshot_keyss_attribute_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (ss_detail_redraw(SSKIND_KEY, -1) != 0)
            ss_detail_draw(SSKIND_KEY);
        break;
    case MSG_COMMAND: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        const char *value = bx ? MsgText(bx) : "";
        if (std::strcmp(path, kRecall) == 0) {
            keyss_attribute_recall_mode(value);
            break;
        }
        char region[64];
        if (ss_list_region(SSKIND_KEY, path, region, sizeof region) == 0)
            ss_single_list_tly(SSKIND_KEY, region, value);
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1)
            ss_single_touch(SSKIND_KEY, static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            ss_single_knob(SSKIND_KEY, static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // The pane's id is kept so that its quit message can be told from that of another pane.
        if (std::strcmp(path, "LOCAL@Key Snapshot@Attribute@Region") == 0)
            KeySSPaneID1 = PaneRegion_Create(SS_REGION_GRP_KEYSS, 1);
        else if (std::strcmp(path, "LOCAL@Key Snapshot@Attribute@Recall Mode@XPT") == 0)
            send_put(!KeySSXpt, KeySSModifier, KeySSTransition);
        else if (std::strcmp(path, "LOCAL@Key Snapshot@Attribute@Recall Mode@Modifier") == 0)
            send_put(KeySSXpt, !KeySSModifier, KeySSTransition);
        else if (std::strcmp(path, "LOCAL@Key Snapshot@Attribute@Recall Mode@Transition") == 0)
            send_put(KeySSXpt, KeySSModifier, !KeySSTransition);
        break;
    }
    case LMSG_PANEQUIT:
        if (KeySSPaneID1 && ax == KeySSPaneID1) {
            // Cleared first, so a repeated quit message with this id does not change the key
            // again.
            KeySSPaneID1 = 0;
            key_change(bx);
        }
        break;
    default:
        break;
    }
    return 0;
}

void KeySSAttribute_ResetState()
{
    KeySSXpt = KeySSModifier = KeySSTransition = 0;
    KeySSPaneID1 = 0;
}
