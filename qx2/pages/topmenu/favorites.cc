// Favourites store: the ten shortcut groups as the panel reports them, the
// put lines that change them, and the services the page-jump window and the
// button drawing call.
#include "qx2/pages/topmenu/favorites.h"

#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps the shortcut table and the group names, parses the values that fill them, and formats the
// commands that change them. A write reads the current group and slot from the two shared indices,
// sends a put line and leaves the table alone; the parsers store the new value when it is reported
// back. An empty slot is marked by target 0 throughout. Indices in memory start at 0, while group
// and slot numbers in put lines and notifications start at 1.
ShortcutSlot util_pages[FAV_GROUPS][FAV_SLOTS];
char unit_group_name[FAV_GROUPS][FAV_NAME_MAX + 1];
int unit_groups_idx = 0;
int page_select_idx = 0;
const char def_group_name[] = "Group Name|#";

namespace {

int macro_name(int reg, char *out, size_t size)
{
    // The size is capped because a larger size_t could turn negative as an int.
    return MM_macro_data_name(reg, out, static_cast<int>(size < 0x7FFFFFFF ? size : 0x7FFFFFFF));
}

int macro_state(int reg)
{
    // The range test comes first because register 1 sits at reg_data[0]. A register without events
    // counts as empty even if its lock is set.
    if (reg < 1 || reg > MM_REGISTERS || !reg_data[reg - 1].events)
        return 0;
    return reg_data[reg - 1].lock == 1 ? 2 : 1;
}

// As on every register page: unnamed or eventless registers become empty
// registers with their default names, then the display table is taken.
int macro_prepare()
{
    mm_register_data_default_check();
    return mm_register_data_disp_tbl_set();
}

} // namespace

const FavoriteMacros FavMacroStore = {mm_macro_run, MM_macro_ext_stop, macro_name, macro_state, macro_prepare};
// This copy can be changed, and Favorites_Reset fills it again from the constant table.
FavoriteMacros FavMacro = FavMacroStore;

namespace {

constexpr char kGroupPath[] = "Info@Operation Setup Data@Group Name@";
constexpr char kShortcutPath[] = "Info@Operation Setup Data@Shortcut Name@";

// A decimal field: 0 and the value, -1 for anything but digits.
int decimal(const char *s, long *out)
{
    if (!s || !*s)
        return -1;
    char *end = nullptr;
    long v = std::strtol(s, &end, 10);
    // strtol clamps a number that is too long, so it still falls outside these limits. A leading
    // minus is accepted here, so callers check their own ranges.
    if (*end || v < -1000000 || v > 1000000)
        return -1;
    *out = v;
    return 0;
}

bool group_ok(int group) { return group >= 1 && group <= FAV_GROUPS; }

ShortcutSlot *selected_slot() { return &util_pages[unit_groups_idx][page_select_idx]; }

// The default group name is written first when the current group has none.
void name_group_if_unnamed()
{
    // Only the put line goes out here; unit_group_name stays empty until the notification is
    // parsed.
    if (unit_group_name[unit_groups_idx][0])
        return;
    char name[FAV_NAME_MAX + 8];
    default_group_name(unit_groups_idx, name, sizeof name);
    put_group_name(unit_groups_idx + 1, name);
}

} // namespace

void default_group_name(int group, char *out, size_t size)
{
    // Group index 0 gives "Group Name|#1"; the bar marks the place for a line break.
    std::snprintf(out, size, "%s%d", def_group_name, group + 1);
}

void shortcut_id_text(int kind, uint32_t target, char out[8])
{
    if (kind == 1) {
        // The text fills out exactly: target 0x45 gives "MMCR 45", seven characters and the
        // terminator.
        std::snprintf(out, 8, "MMCR %x", static_cast<unsigned>(target & 0xFF));
        return;
    }
    // The high half is the page and the low byte the sub-page; bits 8-15 are not shown. 0x00210000
    // gives "0021", and 0x00230001 gives "0023. 1" because %2X pads with a blank.
    unsigned page = (target >> 16) & 0xFFFF, sub = target & 0xFF;
    if (sub)
        std::snprintf(out, 8, "%04X.%2X", page, sub);
    else
        std::snprintf(out, 8, "%04X", page);
}

int shortcut_macro_register(uint32_t target)
{
    // Anything above two hexadecimal digits, such as a page id, is not a register.
    if (target > 0xFF)
        return -1;
    // The hexadecimal digits are read as decimal ones: 0x45 gives 5 + 10 * 4 = 45.
    return static_cast<int>(target & 0xF) + 10 * static_cast<int>((target >> 4) & 0xF);
}

void conv_bar_to_ret(int mode, const char *source, char *destination, size_t size)
{
    if (!destination || size == 0)
        return;
    size_t n = 0;
    // The loop stops one short of size to leave room for the terminator; a null source gives an
    // empty text.
    for (const char *p = source ? source : ""; *p && n + 1 < size; p++) {
        if (*p != '|')
            destination[n++] = *p;
        else if (mode == 0)
            destination[n++] = '\n';
        else if (mode == 1)
            destination[n++] = ' ';
    }
    destination[n] = 0;
}

int shortcut_menu_group_name_tally(int group, const char *value)
{
    if (!group_ok(group) || !value)
        return -1;
    ktr_strncpy(unit_group_name[group - 1], value, sizeof unit_group_name[0]);
    return 0;
}

int shortcut_menu_data_tally(int group, const char *value)
{
    if (!group_ok(group) || !value)
        return -1;
    char buf[256];
    // The value is split in a copy because SplitVars is given a writable buffer and the caller's
    // text is const.
    ktr_strncpy(buf, value, sizeof buf);
    char *f[6];
    if (SplitVars(buf, f, 6) != 5) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "Shortcut Name@%d: value \"%.60s\" is not five fields\n", group, value);
        return -1;
    }
    long slot, kind, colour;
    char *end = nullptr;
    unsigned long target = std::strtoul(f[2], &end, 16);
    // The tests run left to right, so slot, kind and colour are compared only after decimal has
    // filled them. end == f[2] catches a target without hexadecimal digits, and *end catches
    // trailing characters.
    if (decimal(f[0], &slot) || decimal(f[1], &kind) || decimal(f[3], &colour) || end == f[2] || *end ||
        target > 0xFFFFFFFFul || slot < 1 || slot > FAV_SLOTS || kind < 0 || kind > 1 || colour < 0 || colour > 7) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "Shortcut Name@%d: value \"%.60s\" refused\n", group, value);
        return -1;
    }
    ShortcutSlot &s = util_pages[group - 1][slot - 1];
    // The slot is cleared before the target is looked at, so a target of 0 leaves no old name,
    // colour or id text behind.
    s = ShortcutSlot{};
    if (target == 0)
        return 0;
    s.kind = static_cast<int32_t>(kind);
    s.target = static_cast<uint32_t>(target);
    shortcut_id_text(s.kind, s.target, s.id_text);
    s.colour = static_cast<int32_t>(colour);
    ktr_strncpy(s.name, f[4], sizeof s.name);
    return 0;
}

int get_now_btn_color(int id)
{
    if (id < 1 || id > FAV_SLOTS)
        return 0;
    const ShortcutSlot &s = util_pages[unit_groups_idx][id - 1];
    if (s.target == 0)
        return 0;
    // 8 lies outside the colour range 0-7, so macro buttons always differ from page buttons; their
    // stored colour is not used.
    if (s.kind == 1)
        return 8;
    return s.colour;
}

void page_to_name(uint32_t page, char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    buffer[0] = 0;
    switch (GL_NowPage) {
    case 0x15510000: case 0x16510000: case 0x17510000: case 0x18510000:
        ktr_strncpy(buffer, "Pattern", static_cast<unsigned>(size));
        return;
    case 0x15550000: case 0x16550000: case 0x17550000: case 0x18550000:
        ktr_strncpy(buffer, "Modify", static_cast<unsigned>(size));
        return;
    default:
        break;
    }
    const char *found = nullptr;
    // The first pass wants the exact id; the second ignores bits 8-15 of the row id, so a row
    // 0x73160109 also answers for 0x73160009. Within a pass the last matching row with a path
    // wins.
    for (int pass = 0; pass < 2 && !found; pass++)
        for (PageTable *r = PageTableRows; r->id != 0xFFFFFFFFu; r++) {
            uint32_t id = pass == 0 ? r->id : (r->id & ~0xFF00u);
            if (id != page)
                continue;
            const char *last = nullptr;
            // The name is the last entry of the path: "Home", "Favorites", "Button Edit" gives
            // "Button Edit".
            for (int k = 0; k < 8 && r->path[k]; k++)
                last = r->path[k];
            if (last)
                found = last;
        }
    if (found) {
        char name[FAV_NAME_MAX + 1];
        ktr_strncpy(name, found, sizeof name);
        ktr_strncpy(buffer, name, static_cast<unsigned>(size));
    }
}

void put_group_name(int group, const char *name)
{
    char cut[FAV_NAME_MAX + 1];
    ktr_strncpy(cut, name ? name : "", sizeof cut);
    // Group 3 named "Cam" is sent as "put Info@Operation Setup Data@Group Name@3#,Cam".
    Net_SendCommandFormat("put %s%d#,%s", kGroupPath, group, cut);
}

void put_shortcut(int group, int slot, int kind, uint32_t target, int colour, const char *name)
{
    char cut[FAV_NAME_MAX + 1];
    ktr_strncpy(cut, name ? name : "", sizeof cut);
    // The path names only the group and the slot is the first value: group 2, slot 5 may read
    // "...Shortcut Name@2#5,0,00210000,3,Home". The field order must match
    // shortcut_menu_data_tally.
    Net_SendCommandFormat("put %s%d#%d,%d,%08lX,%d,%s", kShortcutPath, group, slot, kind,
                          static_cast<unsigned long>(target), colour, cut);
}

int add_faverite_set_data_area()
{
    int n = 0;
    for (const ShortcutSlot &s : util_pages[unit_groups_idx])
        if (s.target == 0)
            n++;
    return n;
}

int add_favorite_put_shortcut_set()
{
    int slot = -1;
    for (int i = 0; i < FAV_SLOTS && slot < 0; i++)
        if (util_pages[unit_groups_idx][i].target == 0)
            slot = i;
    // With all fifteen slots taken nothing is sent, not even a group name, and the result is -1.
    if (slot >= 0) {
        name_group_if_unnamed();
        char name[FAV_NAME_MAX + 1];
        page_to_name(GL_NowPage, name, sizeof name);
        put_shortcut(unit_groups_idx + 1, slot + 1, 0, GL_NowPage, 0, name);
    }
    return slot >= 0 ? 0 : -1;
}

int edit_put_shortcut_page_set(uint32_t page)
{
    name_group_if_unnamed();
    const ShortcutSlot &s = *selected_slot();
    char name[FAV_NAME_MAX + 1];
    // A name already on the slot is kept when its page changes; only an unnamed slot takes the
    // page's name.
    if (s.name[0])
        ktr_strncpy(name, s.name, sizeof name);
    else
        page_to_name(page, name, sizeof name);
    put_shortcut(unit_groups_idx + 1, page_select_idx + 1, 0, page, s.target ? s.colour : 0, name);
    return 0;
}

int edit_put_shortcut_macro_set(int target)
{
    int reg = shortcut_macro_register(static_cast<uint32_t>(target));
    // A target above 0xFF comes back as -1 from shortcut_macro_register and is refused here too.
    if (target < 1 || reg < 1 || reg > 99) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "edit_put_shortcut_macro_set: register %X out of range\n",
                   static_cast<unsigned>(target));
        return -1;
    }
    name_group_if_unnamed();
    const ShortcutSlot &s = *selected_slot();
    char name[FAV_NAME_MAX + 1] = "";
    if (s.name[0])
        ktr_strncpy(name, s.name, sizeof name);
    else if (FavMacro.name)
        FavMacro.name(reg, name, sizeof name);
    put_shortcut(unit_groups_idx + 1, page_select_idx + 1, 1, static_cast<uint32_t>(target), 0, name);
    return 0;
}

int edit_put_shortcut_macro_clear()
{
    // Target 0 is what the parser stores as an empty slot, so this clears page shortcuts as well
    // as macros.
    put_shortcut(unit_groups_idx + 1, page_select_idx + 1, 0, 0, 0, "");
    return 0;
}
