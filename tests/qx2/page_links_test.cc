// The page table's links: every way a page offers to another page (a jump
// button, a tab, a column entry, a status box, a button of the Top Menu
// List) leads to a page of the table, resolved as the menu resolves it on
// each page that shows it, or is listed below with what the user meets.
// And pages of one family (a bank's Misc pages and their copies on the
// other banks) carry the same kinds of objects, unless listed.
#include "qx2/objects/objects.h"
#include "qx2/pages/topmenu/favorites.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/walk_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using walk_stack::one_line;

std::string number(uint32_t id)
{
    char b[24];
    if (id & 0xFFFF)
        std::snprintf(b, sizeof b, "%04X.%X", id >> 16, id & 0xFFFF);
    else
        std::snprintf(b, sizeof b, "%04X", id >> 16);
    return b;
}

// One way from a page to another: the page that shows it (0 for the Top
// Menu List's buttons, which the menu offers from every page), what it is
// and where it leads.
struct Link {
    uint32_t from;
    std::string what;
    uint32_t to;
};

// The menu state a page's objects are built in: the page on screen and
// its tree, which relative targets are resolved against.
class OnPage {
public:
    explicit OnPage(const PageTable &row) : page_(GL_NowPage), tree_(GL_NowTree)
    {
        GL_NowPage = row.id;
        GL_NowTree = row.path;
    }
    ~OnPage()
    {
        GL_NowPage = page_;
        GL_NowTree = tree_;
    }
    OnPage(const OnPage &) = delete;
    OnPage &operator=(const OnPage &) = delete;

private:
    uint32_t page_;
    const char *const *tree_;
};

bool jumps(int type) { return type == BT_JMP || type == BT_JMP_10 || type == BT_JMP_Key || type == BT_JMP_Pop; }

// A jump button's target: its argument in hex, "+" first meaning relative
// to the bank and key of the page shown.
uint32_t jump_target(const char *command)
{
    const char *a = FindVarPointer(command);
    uint32_t id = static_cast<uint32_t>(std::strtoul(a[0] == '+' ? a + 1 : a, nullptr, 16));
    if (a[0] == '+')
        AddPageOffset(&id);
    return id;
}

void jump_buttons(std::vector<Link> &out)
{
    for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++)
        for (const PageSlot &slot : row->slots) {
            if (slot.kind != OBJ_BT || !slot.def)
                continue;
            OnPage on(*row);
            // A button on a LOCAL row jumps by its page's own code.
            for (const auto *b = static_cast<const ButtonDef *>(slot.def); b->id > 0; b++)
                if (jumps(b->type) && b->command[0] && std::strncmp(b->command[0], "LOCAL", 5) != 0)
                    out.push_back({row->id, "jump button \"" + one_line(b->caption) + "\"", jump_target(b->command[0])});
        }
}

void tabs(std::vector<Link> &out)
{
    for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++)
        for (const PageSlot &slot : row->slots) {
            if (slot.kind != OBJ_HF || !slot.def)
                continue;
            OnPage on(*row);
            for (const auto *t = static_cast<const TabDef *>(slot.def); t->id > 0; t++) {
                // A tab's page is taken to the bank and key of the page
                // shown.
                uint32_t to = t->page;
                AddPageOffset(&to);
                out.push_back({row->id, "tab \"" + one_line(t->caption) + "\"", to});
            }
        }
}

void columns(std::vector<Link> &out)
{
    for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++)
        for (const PageSlot &slot : row->slots) {
            if (slot.kind != OBJ_VF || !slot.def)
                continue;
            // The entry the page selects leads to the page itself.
            for (const auto *c = static_cast<const ColumnDef *>(slot.def); c->id > 0; c++)
                if (c->id != slot.arg)
                    out.push_back({row->id, "column entry \"" + one_line(c->caption) + "\"", c->page});
        }
}

void status_boxes(std::vector<Link> &out)
{
    for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++)
        for (const PageSlot &slot : row->slots) {
            if (slot.kind != OBJ_ST || !slot.def)
                continue;
            for (const auto *s = static_cast<const StatusDef *>(slot.def); s->id >= 0; s++) {
                uint32_t p = s->jump_page;
                if (!p)
                    continue;
                // A box leads to its page of the bank shown, and of the
                // key shown for a page of the key groups (1 to 4).
                uint32_t to = ((p >> 20) & 0xF) >= 5 ? ((row->id & 0xFF000000) | (p & 0x00FFFFFF))
                                                      : ((row->id & 0xFFF00000) | (p & 0x000FFFFF));
                char what[32];
                std::snprintf(what, sizeof what, "status box %d", static_cast<int>(s - static_cast<const StatusDef *>(slot.def)) + 1);
                out.push_back({row->id, what, to});
            }
        }
}

// A button of the Top Menu List leads to the last page of its top menu:
// at start, the page its row of the top-menu memory holds.
void top_menu_buttons(std::vector<Link> &out)
{
    // Its grid: seven rows of four buttons.
    for (int i = 0; i < 28; i++) {
        const char *name = top_menu_name(i);
        if (!name[0])
            continue;
        uint32_t to = 0xFFFFFFFFu;
        for (const TopMenuRow *t = TopMenu; t->name; t++)
            if (!std::strcmp(t->name, name))
                to = t->last;
        out.push_back({0, std::string("Top Menu List button \"") + name + "\"", to});
    }
}

// A request of `id` finds a page: the row of that id or of one of its
// configuration variants (bits 8-15), which the menu's page search picks
// by the system it runs in.
bool leads_to_a_page(uint32_t id)
{
    if (id == 0xFFFFFFFFu)
        return false;
    for (const PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        if ((p->id & 0xFFFF00FFu) == (id & 0xFFFF00FFu))
            return true;
    return false;
}

// Targets that lead to no page yet, with what the user meets. The bank
// digit (bits 24-27) is left out of the match where the entry says so.
struct Listed {
    uint32_t to;
    bool any_bank;
    const char *why;
};
const Listed kListedTargets[] = {
    {0x11730000, true, "no Key Priority page in this menu: the Misc tab, the Misc status box and the key pages' "
                       "Key Priority key do nothing"},
    {0x11740000, true, "no Next Key Priority page in this menu: the Misc tab and the Misc status box do nothing"},
    {0x22100000, false, "no Color Bkgd page in this menu: the COLOR BKGD key does nothing"},
    {0x33110000, false, "the VQE Status page is not built yet: the STATS key does nothing"},
    {0x61130000, false, "no Key Frame Path page in this menu: the Path tab does nothing"},
    {0x73370000, false, "no Device Interface page of the Switcher setup in this menu: its tab does nothing"},
    {0x73410000, false, "the VQE setup pages are not built yet: the VQE entry of the setup column does nothing"},
    {0x73510000, false, "the DCU setup pages are not built yet: the DCU entry of the setup column does nothing"},
    {0x73610000, false, "the Router/Tally setup pages are not built yet: their entry of the setup column does "
                        "nothing"},
    {0x74110000, false, "the Diag pages are not built yet: the DIAG key does nothing"},
    {0, false, nullptr},
};

const Listed *listed(uint32_t to)
{
    for (const Listed *l = kListedTargets; l->why; l++)
        if (l->any_bank ? (l->to & 0xF0FFFFFF) == (to & 0xF0FFFFFF) && (to >> 28) == (l->to >> 28) : l->to == to)
            return l;
    return nullptr;
}

struct LinkKind {
    const char *name;
    void (*collect)(std::vector<Link> &out);
};
const LinkKind kKinds[] = {
    {"JumpButtons", jump_buttons}, {"Tabs", tabs}, {"ColumnEntries", columns},
    {"StatusBoxes", status_boxes}, {"TopMenuButtons", top_menu_buttons},
};

class PageLinkTest : public ::testing::TestWithParam<LinkKind> {};

TEST_P(PageLinkTest, LeadsToAPageOrIsListed)
{
    std::vector<Link> links;
    GetParam().collect(links);
    ASSERT_FALSE(links.empty()) << "no " << GetParam().name << " in the page table";
    // By target: what leads there.
    std::map<uint32_t, std::string> nowhere;
    for (const Link &l : links)
        if (!leads_to_a_page(l.to) && !listed(l.to))
            nowhere[l.to] += "\n    " + (l.from ? "page " + number(l.from) : std::string("Top Menu List")) + ": " + l.what;
    std::string faults;
    for (const auto &[to, from] : nowhere)
        faults += "  " + (to == 0xFFFFFFFFu ? std::string("no row of the top-menu memory") : number(to)) +
                  ", which is not in the page table, from:" + from + "\n";
    EXPECT_TRUE(faults.empty()) << GetParam().name << " that lead nowhere:\n" << faults;
}

// A listed target that leads to a page now leaves the list.
TEST(PageLinkList, ListsOnlyTargetsThatLeadNowhere)
{
    for (const Listed *l = kListedTargets; l->why; l++)
        for (uint32_t bank = 1; bank <= (l->any_bank ? 8u : 1u); bank++) {
            uint32_t to = l->any_bank ? (l->to & 0xF0FFFFFF) | (bank << 24) : l->to;
            EXPECT_FALSE(leads_to_a_page(to)) << number(to) << " is listed (" << l->why << ") but is in the page table";
        }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PageLinkTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<LinkKind> &i) { return std::string(i.param.name); });

// ---- families of pages

// The kinds of objects the pages of a family share: the side column that
// selects the bank, the tab row of the branch and the status boxes.
struct SharedKind {
    int kind;
    const char *what;
};
const SharedKind kSharedKinds[] = {{OBJ_VF, "bank column"}, {OBJ_HF, "tab row"}, {OBJ_ST, "status boxes"}};

uint32_t top(uint32_t id) { return id >> 24; }
uint32_t branch(uint32_t id) { return (id >> 16) & 0xFF; }

// The Misc pages of the four banks (main side), and of their SUB side.
bool me_misc(uint32_t id) { return top(id) >= 0x11 && top(id) <= 0x14 && branch(id) >= 0x71 && branch(id) <= 0x77 && !(id & 0xFFFF); }
bool me_misc_sub(uint32_t id)
{
    return top(id) >= 0x15 && top(id) <= 0x18 && branch(id) >= 0x71 && branch(id) <= 0x77 && !(id & 0xFFFF);
}

struct Family {
    const char *name;
    bool (*member)(uint32_t id);
};
const Family kFamilies[] = {{"MeMisc", me_misc}, {"MeMiscSub", me_misc_sub}};

// Pages of a family that go without a kind the others have, and why.
struct Without {
    uint32_t page; // bank digit left out
    int kind;
    const char *why;
};
const Without kWithout[] = {
    {0x11770000, OBJ_ST, "the Snapshot page's bank and register lists stand where the other Misc pages show the "
                         "Misc status boxes"},
    {0x15710000, OBJ_VF, "the SUB side's Transition page has no bank column yet"},
    {0x15710000, OBJ_HF, "the SUB side's Transition page has no Misc tabs yet"},
    {0x15760000, OBJ_VF, "the SUB side's Clip Transition page has no bank column yet"},
    {0x15760000, OBJ_HF, "the SUB side's Clip Transition page has no Misc tabs yet"},
    {0x15760000, OBJ_ST, "the clip transition's status boxes show the bank's main side only"},
    {0x15770000, OBJ_ST, "the Snapshot page's bank and register lists stand where the other Misc pages show the "
                         "Misc status boxes"},
    {0, 0, nullptr},
};

bool has_kind(const PageTable &row, int kind)
{
    for (const PageSlot &slot : row.slots)
        if (slot.kind == kind && slot.def)
            return true;
    return false;
}

const Without *without(uint32_t page, int kind)
{
    // The same page of every bank on the same side (main 11-14, SUB 15-18).
    auto side = [](uint32_t id) { return top(id) >= 0x15 && top(id) <= 0x18; };
    for (const Without *w = kWithout; w->why; w++)
        if (w->kind == kind && (w->page & 0xF0FFFFFF) == (page & 0xF0FFFFFF) && (w->page >> 28) == (page >> 28) &&
            side(w->page) == side(page))
            return w;
    return nullptr;
}

class PageFamilyTest : public ::testing::TestWithParam<Family> {};

TEST_P(PageFamilyTest, SiblingsCarryTheSameKindsOfObjects)
{
    std::vector<const PageTable *> pages;
    for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++)
        if (GetParam().member(row->id))
            pages.push_back(row);
    ASSERT_GE(pages.size(), 2u) << "the family has no two pages in the page table";
    std::string faults;
    for (const SharedKind &k : kSharedKinds) {
        std::string with;
        for (const PageTable *p : pages)
            if (has_kind(*p, k.kind))
                with += (with.empty() ? "" : ", ") + number(p->id);
        if (with.empty())
            continue;
        for (const PageTable *p : pages)
            if (!has_kind(*p, k.kind) && !without(p->id, k.kind))
                faults += "  page " + number(p->id) + " has no " + k.what + " (" + with + " have)\n";
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Families, PageFamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family> &i) { return std::string(i.param.name); });

// A page listed without a kind that has it now leaves the list.
TEST(PageFamilyList, ListsOnlyPagesWithoutTheKind)
{
    for (const Without *w = kWithout; w->why; w++)
        for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++)
            if (without(row->id, w->kind) == w) {
                EXPECT_FALSE(has_kind(*row, w->kind)) << number(row->id) << " is listed (" << w->why << ") but has the kind";
            }
}

} // namespace
