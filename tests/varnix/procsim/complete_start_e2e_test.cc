// The start of the real Varnix against the simulator's complete default
// system as the demo starts it (its Varnix.ini: faults and warnings
// logged, the initial read on): the initial read of the panel, both
// switchers and the four effects processors ends, and the answers the
// simulator gives on the way are valid data, so Varnix logs no fault of
// them.
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CompleteSystemStart : public varnix_stack::VarnixStack {
protected:
    // The last status of each unit (0 the panel, 1-2 the switchers, 3-6
    // the effects processors) among the "Info@Initial Read Status" lines
    // of acc.
    static std::string last_status(const std::string &acc, int unit)
    {
        const std::string head = "Info@Initial Read Status#" + std::to_string(unit) + ",";
        std::string last;
        for (const std::string &l : lines_of(acc))
            if (l.rfind(head, 0) == 0)
                last = l.substr(head.size());
        return last;
    }
};

TEST_F(CompleteSystemStart, InitialReadEndsWithoutAFaultOfTheAnswers)
{
    ASSERT_NO_FATAL_FAILURE(start_varnix("LogInitLevel=3\n", procsim::Options()));
    std::string acc;
    int fd = served_client(acc);
    ASSERT_GE(fd, 0) << log();
    send_line(fd, "put Info@Initial Read Status#true");
    // The panel's walk is the longest; each unit's status goes from start
    // through process to end.
    ASSERT_TRUE(testsupport::wait_until(
        [&] {
            std::string more;
            line_starting(fd, more, "Info@Initial Read Status#", 1000);
            acc += more;
            if (acc.find("Info@Initial Read Status#0,process") == std::string::npos)
                return false;
            for (int unit = 0; unit < 7; unit++)
                if (last_status(acc, unit) != "end")
                    return false;
            return true;
        },
        kInitialReadWaitMs))
        << acc;
    // Faults of the answers the simulator plays (each was logged once for
    // every port, input or output of the system).
    for (const char *fault : {"illegal Write Assign Data", "illegal Parallel", "illegal Trigger Type",
                              "illegal Target Type"})
        EXPECT_EQ(log().find(fault), std::string::npos) << fault;
}

} // namespace
