// What the tests of the edge, input/output and enhanced video modify pages
// share: the page fixture of the setup page tests with the panel's effects
// processors (models, reference channel, SDI boards, active lines) set as
// the runtime would, the greyed and hidden buttons of the shown page, and
// the check of a button or knob table against rows copied out as text.
#pragma once

#include "qx2/objects/objects.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace edge_page_kit {

// Device type bit of each model code 0-5.
int type_bit(int model);
// No processors, no reference channel: the first two processors' device
// records, model codes, SDI boards and active lines back at zero.
void clear_processors();

struct Processors {
    std::vector<int> models; // model codes of the panel's first and second processor (at most two)
    uint32_t mask = 0x01;    // reference channel mask
    int sdi[2] = {0, 0};
    int line[2] = {1, 1};    // active-line codes
};

class VqePageTest : public swr_page_kit::PageTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The panel's processors and reference channel (one switcher of the
    // panel stays, so the processors are found through its slots).
    static void processors(const Processors &p);
    // Ids 1-64 of the shown page's buttons that are greyed (state 1) or
    // hidden (state 2).
    static std::vector<int> with_state(int state);
};

// One row of a table as text.
struct Row {
    const char *table;
    const char *text;
};
// The button rows of a table as text, in the form of the copied rows:
// id|caption|group|type|command;conditions|knob[|x1,y1-x2,y2][|tally], the
// knob a code, 0 or the name of its table in knob_names, the rectangle only
// where it is not the grid cell and the tally only when not the standard.
std::vector<std::string> button_rows(const ButtonDef *table, const std::map<const KnobDef *, std::string> &knob_names);
// The knob rows of a table as text: id|caption|first|second|format|command.
std::vector<std::string> knob_rows(const KnobDef *table);
// The copied rows of one table, in order.
std::vector<std::string> rows_of(const Row *rows, size_t n, const std::string &table);

} // namespace edge_page_kit
