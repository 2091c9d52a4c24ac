// Lists, buttons and knobs of the switcher's Link pages. Buttons stand on
// the switcher pages' grid (bottom row ids 49-54 at y 448); the lists show
// their rows from y 80 (Link Bus Select, Link Table Select and GPI Link
// Adjust: the chosen link or port in one row above).
#include "qx2/pages/engsetup/swr/link/swr_link.h"

namespace {

// An all-zero entry closes each list table. The header declares the tables without a size, so code
// that walks one cannot take its length from the declaration; keep this entry last when adding
// lists.
constexpr ListDef kListEnd = {};
// Closes each button table, again as an all-zero entry, so a real button needs a non-zero id to
// stand apart from it.
constexpr ButtonDef kButtonEnd = {};
// Knob tables close on id -1 instead of an all-zero entry, so the three end markers are not
// interchangeable.
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// Builds a button whose place follows from its id alone; size and callbacks are the same for all.
// A null group marks a button that stands by itself. Being constexpr, it lets the tables below be
// written as plain initialisers.
constexpr ButtonDef grid(int id, const char *caption, const char *group, BtType type, const char *command)
{
    // Ids run 16 to a row, with 17 the first of the top row. Id 52 gives col 51 % 16 = 3 and row
    // 35 / 16 = 2, the bottom row.
    const int col = (id - 1) % 16, row = (id - 17) / 16;
    // Rows 0 and 1 are ids 17-32 and 33-48; every other result lands at y 448.
    const int y = row == 0 ? 272 : row == 1 ? 360 : 448;
    // Columns are 98 apart and buttons 84 wide, which leaves a gap of 14. Id 52 (col 3, row 2)
    // spans x 406-490 and y 448-513.
    return {.id = id, .caption = caption, .group = group, .type = type, .x1 = 112 + 98 * col, .y1 = y,
            .x2 = 112 + 98 * col + 84, .y2 = y + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
            .tally_cb = bt_tly_normal, .command = {command}};
}

// Command prefixes are macros because they are joined to the literal that follows at compile time;
// a constexpr pointer could not be joined that way. The closing @ is part of the prefix, so the
// tail starts directly with the next path element.
#define IBL "LOCAL@Engineering Setup@Switcher@Link@Internal Bus Link@"
#define GLA "LOCAL@Engineering Setup@Switcher@Link@GPI Link@GPI Link Adjust@"

} // namespace

// ---- Switcher Link

const ButtonDef bt_engsetup_switcher_link[] = {
    grid(49, "Internal\nBus Link", nullptr, BT_JMP, "#73360001"),
    grid(50, "GPI Link", nullptr, BT_JMP, "#73360004"),
    grid(51, "M/E Link", nullptr, BT_JMP, "#73360006"),
    grid(52, "Key Trans\nLink", nullptr, BT_JMP, "#73360007"),
    kButtonEnd,
};

// ---- Internal Bus Link

const ListDef ls_engsetup_switcher_link_ibuslink[] = {
    {.id = 1, .columns = 4, .rows = 15, .x = 100, .y = 80,
     .caption = {"Link No", "Master Bus", "Linked Bus", "Link Table"}, .width = {70, 180, 180, 90}, .single = 1,
     .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};
// The jump targets are page ids in hex and must match the ids in the header's page rows, here
// 0x73360002 and 0x73360003. Id 51 is skipped, which leaves an empty place before Clear.
const ButtonDef bt_engsetup_switcher_link_ibuslink[] = {
    grid(49, "Link Bus\nSelect", nullptr, BT_JMP, "#73360002"),
    grid(50, "Link Table\nSelect", nullptr, BT_JMP, "#73360003"),
    grid(52, "Clear", nullptr, BT_EXECUTE, IBL "Clear#*"),
    kButtonEnd,
};
// The knob counts from 1 while IBusLinkSel holds 0-63, so link 5 on the knob is index 4. The upper
// limit has to follow kLinks.
const KnobDef nb_engsetup_switcher_link_ibuslink[] = {
    {1, "Link No", 16, 1, 64, "Panel@Common@Knob0", 0},
    kKnobEnd,
};

// ---- Link Bus Select: the chosen link above the 202 internal buses

const ListDef ls_engsetup_switcher_link_ibuslink_bussel[] = {
    {.id = 1, .columns = 4, .rows = 1, .x = 100, .y = 80,
     .caption = {"Link No", "Master Bus", "Linked Bus", "Link Table"}, .width = {70, 180, 180, 90}, .split = 1,
     .single = 1, .report_only = 1},
    {.id = 2, .columns = 2, .rows = 12, .x = 100, .y = 140, .caption = {"No", "Internal Bus"}, .width = {60, 240},
     .single = 1, .scroll_top = 140, .scroll_bottom = 426},
    kListEnd,
};
// The two selectors share one group and one command path and differ only in the value after the #.
// They choose which bus is meant; Bus Set is a separate command.
const ButtonDef bt_engsetup_switcher_link_ibuslink_bussel[] = {
    grid(49, "Master\nBus", "Bus Select", BT_SELECTOR, IBL "Link Bus Select@Bus Select#Master Bus"),
    grid(50, "Linked\nBus", "Bus Select", BT_SELECTOR, IBL "Link Bus Select@Bus Select#Linked Bus"),
    grid(51, "Bus Set", nullptr, BT_EXECUTE, IBL "Link Bus Select@Bus Set#*"),
    grid(53, "Link Table\nSet", nullptr, BT_EXECUTE, IBL "Link Bus Select@Link Table Set#*"),
    kButtonEnd,
};
// The page row names NB_Non, so neither this set nor the locked one below is attached through the
// row. The limits 202 and 8 repeat kIntBuses and kTables.
const KnobDef nb_engsetup_switcher_link_ibuslink_bussel_mp2[] = {
    {1, "Link No", 16, 1, 64, "Panel@Common@Knob0", 0},
    {2, "No", 16, 1, 202, "Panel@Common@Knob1", 0},
    {3, "Link Table\nNo", 16, 1, 8, "Panel@Common@Knob2", 0},
    kKnobEnd,
};
// Locked: without the link table knob.
const KnobDef nb_engsetup_switcher_link_ibuslink_bussel2[] = {
    {1, "Link No", 16, 1, 64, "Panel@Common@Knob0", 0},
    {2, "No", 16, 1, 202, "Panel@Common@Knob1", 0},
    kKnobEnd,
};

// ---- Link Table Select: the chosen link, the table, the linked sources

const ListDef ls_engsetup_switcher_link_ibuslink_tablesel[] = {
    {.id = 1, .columns = 4, .rows = 1, .x = 100, .y = 80,
     .caption = {"Link No", "Master Bus", "Linked Bus", "Link Table"}, .width = {70, 180, 180, 90}, .single = 1,
     .report_only = 1},
    {.id = 2, .columns = 4, .rows = 12, .x = 100, .y = 140, .caption = {"Main", "Video", "No", "Video"},
     .width = {40, 115, 40, 115}, .single = 1, .scroll_top = 140, .scroll_bottom = 426},
    {.id = 3, .columns = 2, .rows = 12, .x = 462, .y = 140, .caption = {"No", "Video"}, .width = {40, 150},
     .single = 1, .scroll_top = 140, .scroll_bottom = 426},
    kListEnd,
};
// Link Table Set and Link Src Set are different commands: a link's table number is held in
// IBusLink, the crosspoints of a table in LinkTable.
const ButtonDef bt_engsetup_switcher_link_ibuslink_tablesel[] = {
    grid(49, "Link Table\nSet", nullptr, BT_EXECUTE, IBL "Link Table Select@Link Table Set#*"),
    grid(51, "Link Src\nSet", nullptr, BT_EXECUTE, IBL "Link Table Select@Link Source Set#*"),
    grid(54, "Init\nLink Table", nullptr, BT_EXECUTE, IBL "Link Table Select@Init Link Table#*"),
    kButtonEnd,
};
// Ids 1 and 3 keep the meaning and the panel knob they have on Link Bus Select; id 2, the bus
// number there, is left out. Main and crosspoint count from 1 but LinkTable from 0, so main 5 is
// entry 4.
const KnobDef nb_engsetup_switcher_link_ibuslink_tablesel[] = {
    {1, "Link No", 16, 1, 64, "Panel@Common@Knob0", 0},
    {3, "Link Table\nNo", 16, 1, 8, "Panel@Common@Knob2", 0},
    {4, "Main No", 16, 1, 128, "Panel@Common@Knob3", 0},
    {5, "No", 16, 1, 128, "Panel@Common@Knob4", 0},
    kKnobEnd,
};
// The same set without the link table knob. The remaining knobs keep their ids and panel
// positions, so Knob2 is simply unused and nothing moves under the operator's hand.
const KnobDef nb_engsetup_switcher_link_ibuslink_tablesel2[] = {
    {1, "Link No", 16, 1, 64, "Panel@Common@Knob0", 0},
    {4, "Main No", 16, 1, 128, "Panel@Common@Knob3", 0},
    {5, "No", 16, 1, 128, "Panel@Common@Knob4", 0},
    kKnobEnd,
};

// ---- GPI Link

const ListDef ls_engsetup_switcher_link_gpilink[] = {
    {.id = 1, .columns = 3, .rows = 8, .x = 100, .y = 80, .caption = {"Port", "Delay", "Video / Button"},
     .width = {60, 70, 420}, .single = 1, .scroll_top = 80, .scroll_bottom = 278},
    kListEnd,
};
// The Re-Entry path is written out because GLA already reaches down to the Adjust page, one level
// too deep for this button.
const ButtonDef bt_engsetup_switcher_link_gpilink[] = {
    grid(49, "GPI Link\nAdjust", nullptr, BT_JMP, "#73360005"),
    grid(50, "Re-Entry\nEnabl", nullptr, BT_TOGGLE, "LOCAL@Engineering Setup@Switcher@Link@GPI Link@Re-Entry Enable#*"),
    kButtonEnd,
};
// Ports 1-8 here stand for GPILinkSel 0-7.
const KnobDef nb_engsetup_switcher_link_gpilink[] = {
    {1, "GPI Port", 16, 1, 8, "Panel@Common@Knob0", 0},
    kKnobEnd,
};

// ---- GPI Link Adjust: the port's slots, the events right of the arrow
// at (385, 179), the buses on the right

const ListDef ls_engsetup_switcher_link_gpilink_adjust[] = {
    {.id = 1, .columns = 2, .rows = 8, .x = 100, .y = 104, .caption = {"No", "Video / Button"}, .width = {40, 230},
     .single = 1, .scroll_top = 104, .scroll_bottom = 302},
    {.id = 2, .columns = 2, .rows = 13, .x = 420, .y = 104, .caption = {"No", "Video / Button"},
     .width = {40, 160}, .single = 1, .scroll_top = 104, .scroll_bottom = 412},
    {.id = 3, .columns = 3, .rows = 5, .x = 100, .y = 312, .caption = {"No", "Bus", "GPI Link"},
     .width = {40, 160, 70}, .single = 1, .scroll_top = 312, .scroll_bottom = 444},
    kListEnd,
};
// The caption Select sends the command Set, so search for the command and not the caption. Enable
// and Disable are two values of one Bus Enable command, while All Enable is a command of its own.
const ButtonDef bt_engsetup_switcher_link_gpilink_adjust[] = {
    grid(49, "Select", "@Video / Button", BT_EXECUTE, GLA "Set#*"),
    grid(50, "Clear", "@Video / Button", BT_EXECUTE, GLA "Clear#*"),
    grid(51, "Enable", "@Bus", BT_SELECTOR, GLA "Bus Enable#Enable"),
    grid(52, "Disable", "@Bus", BT_SELECTOR, GLA "Bus Enable#Disable"),
    grid(53, "All Enable", "@Bus", BT_EXECUTE, GLA "All Enable#*"),
    grid(54, "Delay Set", nullptr, BT_EXECUTE, GLA "Delay Set#*"),
    kButtonEnd,
};
// The event knob starts at 1, so code 0, the empty slot, cannot be dialled. Its top values 129-144
// are transition buttons, which travel as code + 8063: 129 is sent as 8192. Delay is the one knob
// here that starts at 0.
const KnobDef nb_engsetup_switcher_link_gpilink_adjust_mp2[] = {
    {1, "GPI Port", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Link No", 16, 1, 8, "Panel@Common@Knob1", 0},
    {3, "Video/Button\nNo", 16, 1, 144, "Panel@Common@Knob2", 0},
    {4, "Bus", 16, 1, 118, "Panel@Common@Knob3", 0},
    {5, "Delay", 16, 0, 300, "Panel@Common@Knob4", 0},
    kKnobEnd,
};
// Locked: without the delay knob.
const KnobDef nb_engsetup_switcher_link_gpilink_adjust2[] = {
    {1, "GPI Port", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Link No", 16, 1, 8, "Panel@Common@Knob1", 0},
    {3, "Video/Button\nNo", 16, 1, 144, "Panel@Common@Knob2", 0},
    {4, "Bus", 16, 1, 118, "Panel@Common@Knob3", 0},
    kKnobEnd,
};

// ---- M/E Link and Key Transition Link: the links left of the arrow, the
// banks or keyers right of it

const ListDef ls_engsetup_switcher_link_melink[] = {
    {.id = 1, .columns = 4, .rows = 8, .x = 100, .y = 80,
     .caption = {"Link No", "Master M/E", "Linked M/E", "Trans Only"}, .width = {60, 95, 95, 80}, .single = 1,
     .scroll_top = 80, .scroll_bottom = 278},
    {.id = 2, .columns = 2, .rows = 8, .x = 530, .y = 80, .caption = {"No", "M/E"}, .width = {40, 80},
     .single = 1, .scroll_top = 80, .scroll_bottom = 278},
    kListEnd,
};
// These commands use the short path LOCAL@M/E Link, not the long one in MeLinkCmd, so the two
// cannot be swapped. Select picks the master or linked side, and Set is a separate step.
const ButtonDef bt_engsetup_switcher_link_melink[] = {
    grid(49, "Master M/E", "M/E Select", BT_SELECTOR, "LOCAL@M/E Link@Select#Master"),
    grid(50, "Linked M/E", "M/E Select", BT_SELECTOR, "LOCAL@M/E Link@Select#Linked"),
    grid(51, "M/E Set", nullptr, BT_EXECUTE, "LOCAL@M/E Link@Set#*"),
    grid(52, "Transition\nOnly", nullptr, BT_TOGGLE, "LOCAL@M/E Link@Only#*"),
    grid(54, "Clear", nullptr, BT_EXECUTE, "LOCAL@M/E Link@Clear#*"),
    kButtonEnd,
};
// Knob 1 runs over the link list and knob 2 over the list right of the arrow. Both stop at 8, the
// row count of either list, so neither list has to scroll.
const KnobDef nb_engsetup_switcher_link_melink_mp2[] = {
    {1, "Link No", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "No", 16, 1, 8, "Panel@Common@Knob1", 0},
    kKnobEnd,
};

// Only 15 rows show at once, fewer than the 32 links and the 16 keyers, so both lists scroll. They
// end at y 431, just above the buttons at 448; more rows would run into them. The first list is
// 350 wide and ends at x 450, which leaves 50 for the arrow.
const ListDef ls_engsetup_switcher_link_keylink[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 100, .y = 80, .caption = {"Link No", "Master Key", "Linked Key"},
     .width = {70, 140, 140}, .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    {.id = 2, .columns = 2, .rows = 15, .x = 500, .y = 80, .caption = {"No", "Key"}, .width = {40, 110},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    kListEnd,
};
// Laid out like the M/E buttons, with Clear again at id 54, but without a Transition Only toggle:
// KeyLinkRec has no field for it.
const ButtonDef bt_engsetup_switcher_link_keylink[] = {
    grid(49, "Master Key", "Key Select", BT_SELECTOR, "LOCAL@Key Link@Select#Master"),
    grid(50, "Linked Key", "Key Select", BT_SELECTOR, "LOCAL@Key Link@Select#Linked"),
    grid(51, "Key Set", nullptr, BT_EXECUTE, "LOCAL@Key Link@Set#*"),
    grid(54, "Clear", nullptr, BT_EXECUTE, "LOCAL@Key Link@Clear#*"),
    kButtonEnd,
};
// The limits differ because knob 1 counts links, as many as KeyLinkList holds, and knob 2 counts
// keyers. Unlike the M/E set, this one is named directly in its page row.
const KnobDef nb_engsetup_switcher_link_keylink[] = {
    {1, "Link No", 16, 1, 32, "Panel@Common@Knob0", 0},
    {2, "No", 16, 1, 16, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
