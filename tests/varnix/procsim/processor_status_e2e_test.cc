// The processor status of the complete default system read through the real
// Varnix: every processor is reported "OK", also to a client that subscribes
// after another one was told (the panel answers the read then, not only its
// report at the start), and a status the panel reports later is what a read
// gives from then on.
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ProcessorStatusOfTheCompleteSystem : public varnix_stack::CompleteSystemStack {
protected:
    // Subscribes a new served client to path and returns the value of the
    // first notification; "(none)" when none came.
    std::string subscribe(const std::string &path)
    {
        std::string acc;
        int fd = served_client(acc);
        if (fd < 0)
            return "(served client refused)";
        send_line(fd, "add " + path);
        std::string more;
        if (!line_starting(fd, more, path + "#", kInitialReadWaitMs))
            return "(none)";
        for (const std::string &l : lines_of(more))
            if (l.rfind(path + "#", 0) == 0)
                return l.substr(path.size() + 1);
        return "(none)";
    }
};

TEST_F(ProcessorStatusOfTheCompleteSystem, EachProcessorIsOkForEverySubscriber)
{
    for (int n = 1; n <= 6; n++) {
        const std::string path = "Info@Processor Status@" + std::to_string(n);
        EXPECT_EQ(subscribe(path), "OK") << path << " (first client)\n";
        EXPECT_EQ(subscribe(path), "OK") << path << " (second client)\n";
    }
}

TEST_F(ProcessorStatusOfTheCompleteSystem, AReportedStatusIsWhatALaterReadGives)
{
    ASSERT_EQ(subscribe("Info@Processor Status@4"), "OK");
    ASSERT_TRUE(sim->report_proc_status(4, 0));
    EXPECT_EQ(subscribe("Info@Processor Status@4"), "NG");
    EXPECT_EQ(subscribe("Info@Processor Status@3"), "OK");
}

} // namespace
