/*
 * Gives tests of the still pages a panel with one switcher and short ways to drive and inspect
 * them. Input goes in as touches, notification lines and a local message. Results are read from
 * the button entries or from the lines drained off the peer, which seen_ keeps for later searches.
 */
#include "tests/qx2/support/fm2_still_kit.h"

#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"

#include <algorithm>

namespace fm2_still_kit {

void StillPageTest::SetUp()
{
    pages_kit::PageTest::SetUp();
    pc_fmem2_still_Reset();
    DEV_Swr[0].active_line = 4;
    DEV_Swr[0].model = 16;
    DEV_Swr[0].funclist[8] = 1;
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    SYS_RefSwrType = 16;
    SYS_StoreFree = 100;
}

void StillPageTest::TearDown()
{
    pages_kit::PageTest::TearDown();
    pc_fmem2_still_Reset();
    // dual_link(0) writes active_line 4 into DEV_Swr[0], so the record is wiped after it; the
    // other way round that 4 would stay behind.
    dual_link(0);
    DEV_Swr[0] = {};
    DEV_MySwr[0] = nullptr;
    SYS_MySwrMax = 0;
}

void StillPageTest::dual_link(int kind)
{
    SYS_RefSwrActiveLine = kind == 1 ? 6 : 0;
    DEV_Swr[0].active_line = kind == 1 ? 6 : 4;
    DEV_Swr[0].funclist[31] = kind == 2 ? 1 : 0;
}

int StillPageTest::greyed(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b ? b->state : -1;
}

std::string StillPageTest::command(int id, int k)
{
    const ButtonEntry *b = BT_Find(id);
    if (!b)
        return "(none)";
    std::string c = b->command[k];
    if (b->argument[k][0])
        c += std::string("#") + b->argument[k];
    return c;
}

void StillPageTest::touch_button(int id)
{
    const ButtonEntry *b = BT_Find(id);
    ASSERT_NE(b, nullptr) << id;
    int x = (b->x1 + b->x2) / 2, y = (b->y1 + b->y2) / 2;
    SendMessage(MSG_TOUCHDOWN, x, y, 0, 0);
    SendMessage(MSG_TOUCHUP, x, y, 0, 0);
    tick(200);
}

void StillPageTest::channel(int ch, bool pair)
{
    notify(std::string("Frame Mem@Recall@Recall Thumbnail@Pair#") + (pair ? "true" : "false"));
    notify(std::string("Frame Mem@Clip@Pair@FM1&2#") + (pair ? "true" : "false"));
    // Sent last, so both pair values have been notified before the channel change arrives.
    lmsg(LMSG_FMSELCHANGE, ch);
}

std::vector<std::string> StillPageTest::puts()
{
    std::vector<std::string> out;
    for (const std::string &l : sent()) {
        // sent() hands out a line once, so it is kept here and was_sent() can still find what
        // puts() took.
        seen_.push_back(l);
        if (l.rfind("put ", 0) == 0)
            out.push_back(l);
    }
    return out;
}

bool StillPageTest::was_sent(const std::string &line)
{
    std::vector<std::string> s = sent();
    seen_.insert(seen_.end(), s.begin(), s.end());
    return std::find(seen_.begin(), seen_.end(), line) != seen_.end();
}

} // namespace fm2_still_kit
