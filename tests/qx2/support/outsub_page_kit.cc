#include "tests/qx2/support/outsub_page_kit.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"

#include <algorithm>

namespace outsub_page_kit {

void OutsubTest::TearDown()
{
    swr_page_kit::PageTest::TearDown();
    DEV_MySwr[1] = nullptr;
    DEV_Swr[1] = {};
    DEV_Swr[0] = {};
}

std::vector<std::string> OutsubTest::sent_with(const std::string &part)
{
    std::vector<std::string> out;
    for (const std::string &l : sent())
        if (l.find(part) != std::string::npos)
            out.push_back(l);
    return out;
}

bool OutsubTest::has_knob(const char *caption) { return NB_GetKnob_info(caption, nullptr, nullptr, 0) >= 0; }

bool OutsubTest::disabled(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->state == 1;
}

bool OutsubTest::lit(int id) { return BT_GetLamp(id) == 1; }

void OutsubTest::press_button(int id)
{
    const ButtonEntry *b = BT_Find(id);
    ASSERT_NE(b, nullptr) << "button " << id;
    touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
}

void OutsubTest::second_switcher(int active_line, int p3g)
{
    DEV_Swr[1] = {};
    DEV_Swr[1].model = DEV_Swr[0].model;
    DEV_Swr[1].active_line = active_line;
    DEV_Swr[1].funclist[31] = p3g;
    DEV_MySwr[1] = &DEV_Swr[1];
    SYS_MySwrMax = 2;
}

void OutsubTest::knob_f(int id, double v)
{
    double d = v;
    lmsg(LMSG_KNOBFVAR, id, MsgArg(&d), 1);
}

void OutsubTest::knob_i(int id, int v)
{
    lmsg(LMSG_KNOBVAR, id, v, 1);
    double d = v;
    lmsg(LMSG_KNOBFVAR, id, MsgArg(&d), 1);
}

void OutsubTest::list_sel(int row)
{
    // As a touch on the list: the cursor moves, then the page hears of it.
    LS_SetNowLine(1, row);
    lmsg(LMSG_LISTSEL, 1, row, 0);
}

int count(const std::vector<std::string> &lines, const std::string &line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

} // namespace outsub_page_kit
