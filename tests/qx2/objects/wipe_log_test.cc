// Bad values in the wipe and miscellaneous status boxes are logged: a
// pattern without a picture, a crosspoint outside 1 to 128, a transition
// without a type, a priority that is not four fields, a key-assign value
// left aside.
#include "qx2/objects/st_me_misc.h"
#include "qx2/objects/st_me_wipe.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/wipe_kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace wipe_kit;

TEST(WipeLog, BadValuesAreLogged)
{
    menu_kit::ScratchDir dir;
    // PANEL_ROOT has to point at the scratch directory before Log_Init runs, because the log is
    // read back from there as wipe.log.
    setenv("PANEL_ROOT", dir.path().c_str(), 1);
    GL_LogFileName[0] = 0;
    Log_Init("/wipe.log", 1000000);
    Log_SetLevel(0);
    Log_SetModule(4, 1);
    uint32_t page = GL_NowPage;
    GL_NowPage = 0x12750000;
    st_me_draw_ops = &Recorder;
    st_me_wipe_reset();
    st_me_misc_reset();
    struct Row {
        StDrwFn fn;
        std::initializer_list<std::pair<int, const char *>> values;
        const char *line;
    };
    // The crosspoint row puts 129, one past the highest valid number, in slot 3 and names Utility2
    // Bus in slot 1 so that the crosspoint is looked at. The key-assign row names M/E-1 while
    // GL_NowPage is a page of M/E-2.
    const Row rows[] = {
        {st_drw_me_wipe_main_pattern, {{0, "4000"}}, "st_drw_me_wipe_main_pattern: no picture for pattern [4000]"},
        {st_drw_me_wipe_sub_pattern, {{0, "abc"}}, "st_drw_me_wipe_sub_pattern: no picture for pattern [abc]"},
        {st_drw_me_wipe_edge_2, {{1, "Utility2 Bus"}, {3, "129"}},
         "st_drw_me_wipe_edge_2: crosspoint [129] out of range"},
        {st_drw_me_misc_transition, {{0, "false"}}, "st_drw_me_misc_transition: no transition type"},
        {st_drw_me_misc_key_priority, {{0, "1,2,3"}}, "st_drw_me_misc_key_priority: priority [1,2,3] is not four fields"},
        {st_drw_me_misc_next_key_priority, {{0, "1,2,3,4,5"}},
         "st_drw_me_misc_next_key_priority: priority [1,2,3,4,5] is not four fields"},
        {st_drw_me_misc_key_assign, {{0, "M/E-1 PGM1,x,Enable,Enable,Enable,Enable"}},
         "st_drw_me_misc_key_assign: [M/E-1 PGM1,x,Enable,Enable,Enable,Enable] left aside"},
    };
    // The whole log is searched after each draw, so the rows depend on their expected texts being
    // different. EXPECT lets the remaining rows run after a miss.
    for (const Row &r : rows) {
        auto b = make_box(100, 75, r.values);
        r.fn(b.get());
        EXPECT_NE(dir.read("wipe.log").find(r.line), std::string::npos) << r.line;
    }
    // The screen draw table, empty value caches and the old page are put back, so that a later
    // test in this process neither draws into the recorder nor meets these bad values as last
    // known ones.
    st_me_draw_ops = &st_me_draw_screen;
    st_me_wipe_reset();
    st_me_misc_reset();
    GL_NowPage = page;
    Log_Init(nullptr, 1000000);
    unsetenv("PANEL_ROOT");
}

} // namespace
