// The format converters' signal format through the real Varnix from the
// simulated switcher: a client that subscribes to the FC Signal Format row
// (as the menu does at its start and on both FC Adjust pages) is told the
// nine numbers of the switcher's boards and the system's format, the FC
// Format row the boards' six, and a put is reported and read back on both.
#include "tests/procsim/procsim.h"
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kInput = "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format";
const std::string kOutput = "Engineering Setup@Switcher@Output@FC Adjust@FC Signal Format";
const std::string kFcFormat = "Engineering Setup@System@Format@FC Format@SWR1";

struct SystemCase {
    const char *name;
    const char *models; // a model set of the simulator
    uint8_t format[3];
    const char *signal_format; // as the client is told it
    const char *fc_format;
};

class FcSignalFormatOfTheSwitcher : public varnix_stack::ClientStack,
                                    public testing::WithParamInterface<SystemCase> {
protected:
    void SetUp() override
    {
        ClientStack::SetUp();
        procsim::Options o = one_switcher();
        ASSERT_TRUE(procsim::choose_models(&o, GetParam().models));
        std::copy(GetParam().format, GetParam().format + 3, o.video_format);
        ASSERT_NO_FATAL_FAILURE(start(o));
    }
};

TEST_P(FcSignalFormatOfTheSwitcher, ASubscriberIsToldTheNineNumbers)
{
    const SystemCase &c = GetParam();
    for (const std::string &path : {kInput, kOutput}) {
        say("add " + path);
        EXPECT_TRUE(line(path + "#" + c.signal_format)) << path << "\n" << acc << log();
    }
    say("read " + kFcFormat);
    EXPECT_TRUE(line(kFcFormat + "#" + c.fc_format)) << acc << log();
}

TEST_P(FcSignalFormatOfTheSwitcher, APutIsReportedAndReadBack)
{
    const SystemCase &c = GetParam();
    say("add " + kInput);
    ASSERT_TRUE(line(kInput + "#" + c.signal_format)) << acc << log();
    // The Format page's change to 1080i/50 with 576i/50 on both boards.
    say("put " + kInput + "#3,2,0,3,2,0,0,2,0");
    EXPECT_TRUE(line(kInput + "#3,2,0,3,2,0,0,2,0")) << acc << log();
    acc.clear();
    say("read " + kOutput);
    EXPECT_TRUE(line(kOutput + "#3,2,0,3,2,0,0,2,0")) << acc << log();
    say("read " + kFcFormat);
    EXPECT_TRUE(line(kFcFormat + "#3,2,0,3,2,0")) << acc << log();
}

INSTANTIATE_TEST_SUITE_P(
    Systems, FcSignalFormatOfTheSwitcher,
    testing::Values(
        SystemCase{"BothBoards", "most-pages", {0, 1, 0}, "4,1,0,4,1,0,0,1,0", "4,1,0,4,1,0"},
        SystemCase{"BothBoards576i", "most-pages", {3, 2, 0}, "0,2,0,0,2,0,3,2,0", "0,2,0,0,2,0"},
        SystemCase{"OneBoard", "one-converter", {0, 1, 0}, "4,1,0,255,255,255,0,1,0", "4,1,0,255,255,255"},
        SystemCase{"SimplePp", "simple-pp", {0, 2, 0}, "3,2,0,255,255,255,0,2,0", "3,2,0,255,255,255"},
        SystemCase{"NoConverters", "wide-switcher", {0, 1, 0}, "255,255,255,255,255,255,0,1,0",
                   "255,255,255,255,255,255"}),
    [](const testing::TestParamInfo<SystemCase> &i) { return std::string(i.param.name); });

} // namespace
