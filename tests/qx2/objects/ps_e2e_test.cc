// End to end: the pattern selector of M/E-1's Wipe Main Pattern page (1151)
// through Varnix and the simulator's switchers. qx2 under Xvfb shows the
// page; a touch on the Enhanced tab and on pattern 49 puts the pattern, the
// switcher's answer marks it and puts the pattern's own knobs on the knob
// column, and Varnix answers the knobs' items with the switcher's values.
#include "tests/qx2/support/me_page_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace testsupport;

class PatternSelectWithDaemon : public me_page_stack::MePageStack {};

TEST_F(PatternSelectWithDaemon, Pattern49BringsItsOwnKnobsWithTheSwitchersValues)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    const std::string item = "M/E-1@Wipe@Main Pattern@Pattern";
    size_t told_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("1151.0", "add " + item));
    ASSERT_FALSE(told(item + "#", told_from).empty()) << answers().substr(told_from, 4000);
    ASSERT_TRUE(lines_drawn());

    // The Enhanced tab (layer 1), then its fourth cell: pattern 49.
    click(120 + 95 + 40, 410 + 20);
    ASSERT_TRUE(lines_drawn());
    size_t from = sent_size();
    told_from = answers().size();
    click(138 + 90 * 3 + 30, 85 + 30);
    ASSERT_TRUE(sent_line("put " + item + "#49", Long, from)) << tail(from);
    EXPECT_TRUE(told_line(item + "#49", told_from)) << answers().substr(told_from, 4000);
    // The notification of 49 builds the column of the pattern's own knobs,
    // whose items the switchers' menu tree holds under the number.
    for (const char *knob : {"No.", "Star Rate"}) {
        const std::string path = item + "@49@" + knob;
        EXPECT_TRUE(sent_line("add " + path, Long, from)) << tail(from);
        EXPECT_TRUE(sent_line("assign Knob" + std::string(knob[0] == 'N' ? "0" : "1") + "#" + path, Long, from))
            << tail(from);
        // A number, as the switcher's scale gives it.
        const std::string value = told(path + "#", told_from);
        char *end = nullptr;
        std::strtod(value.c_str(), &end);
        EXPECT_TRUE(!value.empty() && end && *end == 0) << path << " [" << value << "]\n"
                                                        << answers().substr(told_from, 4000);
    }
    EXPECT_TRUE(qx2.running());
}

} // namespace
