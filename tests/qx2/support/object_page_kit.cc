// The test page, and the test binary's way to run as the menu program with
// it: started with OBJECT_PAGE_RUN_AS_QX2 set, the binary puts the test page in the
// Home row and in the row of the first M/E bank's page and runs the
// program's main instead of the tests; OBJECT_PAGE_REAL_PATHS=1 gives the page the
// daemon's menu paths instead of its own.
#include "tests/qx2/support/object_page_kit.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The command lines of one variant of the page.
struct Variant {
    const ButtonDef *buttons;
    const KnobDef *knobs;
    const char *name_put; // format of the name typed on the keyboard window
    const char *list_put; // format of the list row's line
    int list_column;      // the column whose text the list row sends
};
const Variant *Now = nullptr;

void name_entered(const char *text) { Net_SendCommandFormat(Now->name_put, text); }

int name_button(ButtonEntry *)
{
    CreateWindow(3, "Name", "", reinterpret_cast<const void *>(&name_entered), 8, 0);
    return 0;
}

const ButtonDef kButtons[] = {
    {1, "Lamp", nullptr, 1, 110, 90, 193, 155, nullptr, nullptr, nullptr, {"Info@ObjectTest@Lamp"}, 0, 0},
    {2, "Take", nullptr, 4, 200, 90, 283, 155, nullptr, nullptr, nullptr, {"Info@ObjectTest@Take"}, 0, 0},
    {3, "Name", nullptr, 0, 290, 90, 373, 155, name_button, nullptr, nullptr, {"LOCAL"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

const KnobDef kKnobs[] = {
    {1, "Level", 16, 0, 100, "Info@ObjectTest@Level", 1},
    {2, "Gain", 1, -10, 10, "Info@ObjectTest@Gain", 1},
    {3, "Time", 32, 0, 900, "Info@ObjectTest@Time", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// The daemon's variant: selectors of the A bus crosspoint of the first
// M/E bank, one of them disabled while the UTIL2 bus carries source 9; the
// knobs drive other buses of the bank and the list row puts its number to
// the K1F bus.
#define XPT_ASSIGN "M/E-1@Status@Xpt Assign@"
const ButtonDef kDaemonButtons[] = {
    {1, "Xpt 5", nullptr, 2, 110, 90, 193, 155, nullptr, nullptr, nullptr, {XPT_ASSIGN "A-BUS#5"}, 0, 0},
    {2, "Xpt 6", nullptr, 2, 200, 90, 283, 155, nullptr, nullptr, nullptr, {XPT_ASSIGN "A-BUS#6"}, 0, 0},
    {3, "Name", nullptr, 0, 290, 90, 373, 155, name_button, nullptr, nullptr, {"LOCAL"}, 0, 0},
    {4, "Xpt 7", nullptr, 2, 380, 90, 463, 155, nullptr, nullptr, nullptr, {XPT_ASSIGN "A-BUS#7", XPT_ASSIGN "UTIL2#9"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

const KnobDef kDaemonKnobs[] = {
    {1, "B-BUS", 16, 0, 100, XPT_ASSIGN "B-BUS", 1},
    {2, "UTIL1", 16, 0, 100, XPT_ASSIGN "UTIL1", 1},
    {3, "RETURN_K", 16, 0, 100, XPT_ASSIGN "RETURN_K", 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const Variant kTest = {kButtons, kKnobs, "put Info@ObjectTest@Name#%s", "put Info@ObjectTest@List#%s", 1};
const Variant kDaemon = {kDaemonButtons, kDaemonKnobs, "put Info@ObjectTest@Name#%s", "put " XPT_ASSIGN "K1F#%s", 0};
#undef XPT_ASSIGN

const ListDef kList[] = {
    {1, 2, 8, 110, 170, {"No.", "Name"}, {60, 200}, {}, 0, 1, 0, 170, 368, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const TabDef kTabs[] = {
    {1, "Main", 0x00110000, {}},
    {2, "Other", 0x00110000, {}},
    {0, nullptr, 0, {}},
};

int page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == LMSG_LISTSEL && ax == 1)
        Net_SendCommandFormat(Now->list_put, LS_GetData(1, Now->list_column, static_cast<int>(bx)));
    return 0;
}

// The list keeps pointers to its texts: they live here.
char Numbers[30][12], Names[30][24];

int page_create(int on)
{
    if (!on)
        return 0;
    for (int r = 0; r < 30; r++) {
        std::snprintf(Numbers[r], sizeof Numbers[r], "%d", r + 1);
        std::snprintf(Names[r], sizeof Names[r], "Item %02d", r + 1);
        LS_SetData(1, 0, r, Numbers[r]);
        LS_SetData(1, 1, r, Names[r]);
    }
    LS_SetNData(1, 30);
    LS_RedrawData(1);
    return 0;
}

const PageProcDef kProc = {page_proc, page_create};

PageTable Saved;
bool Installed = false;

// The top menu's M/E-1 key opens the page of the first M/E bank; while the
// binary runs as the menu program the test page stands there in the place
// of the engineering service page's row, so that a jump from the top menu
// builds a page of this table.
void install_me_one_page()
{
    for (PageTable *row = PageTableRows + 1; row->id != 0xFFFFFFFF; row++)
        if (row->id == 0x99990000) {
            *row = PageTableRows[0];
            row->id = object_page_kit::MeOnePage;
            row->path[0] = "M/E-1";
            row->path[1] = "Q2 Test";
            row->knob = 0;
            return;
        }
}

__attribute__((constructor)) void run_as_qx2(int argc, char **argv, char **)
{
    if (!std::getenv("OBJECT_PAGE_RUN_AS_QX2"))
        return;
    const char *real = std::getenv("OBJECT_PAGE_REAL_PATHS");
    object_page_kit::install_test_page(real && *real == '1' ? object_page_kit::Paths::Daemon : object_page_kit::Paths::Test);
    install_me_one_page();
    std::exit(qx2_main(argc, argv));
}

} // namespace

namespace object_page_kit {

void install_test_page(Paths paths)
{
    Now = paths == Paths::Daemon ? &kDaemon : &kTest;
    PageTable &home = PageTableRows[0];
    if (!Installed)
        Saved = home;
    Installed = true;
    home.slots[0] = {OBJ_BA, &base_main, 0};
    home.slots[1] = {OBJ_BT, Now->buttons, 0};
    home.slots[2] = {OBJ_NB, Now->knobs, reinterpret_cast<intptr_t>("Test")};
    home.slots[3] = {OBJ_LS, kList, 0};
    home.slots[4] = {OBJ_HF, kTabs, 1};
    home.slots[5] = {OBJ_PC, &kProc, 0};
    home.slots[6] = {0, nullptr, 0};
}

void restore_home_page()
{
    if (Installed)
        PageTableRows[0] = Saved;
    Installed = false;
}

} // namespace object_page_kit
