// Every unit of the simulator's system runs the system's one video format
// and screen aspect: the panel, both switchers and the four effects
// processors answer the same format, and the effects processors' channels
// the switchers' aspect, by default and when a test gives another.
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FormatCase {
    const char *what;
    uint8_t format[3];
    uint8_t aspect;
    const char *format_text; // as Varnix reads it for each unit
    const char *aspect_text;
};

class SystemFormatOfUnits : public varnix_stack::ClientStack, public testing::WithParamInterface<FormatCase> {};

TEST_P(SystemFormatOfUnits, EachUnitAnswersTheSystemsFormatAndAspect)
{
    const FormatCase &c = GetParam();
    procsim::Options o;
    std::copy(c.format, c.format + 3, o.video_format);
    o.screen_aspect = c.aspect;
    ASSERT_NO_FATAL_FAILURE(start(o));
    for (const char *unit : {"PNL1", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"}) {
        const std::string path = std::string("Engineering Setup@System@Format@Video Format@") + unit;
        say("read " + path);
        EXPECT_TRUE(line(path + "#" + c.format_text)) << c.what << " " << unit << "\n" << acc << log();
    }
    // The aspect of channels 1-4 of each effects processor, as the row's
    // subscription reports them once every channel has answered.
    const std::string aspect = "Engineering Setup@System@Format@VQE Aspect";
    say("add " + aspect);
    for (const char *unit : {"VQE1", "VQE2", "VQE3", "VQE4"}) {
        const std::string a = c.aspect_text;
        EXPECT_TRUE(line(aspect + "#" + unit + "," + a + "," + a + "," + a + "," + a))
            << c.what << " " << unit << "\n" << acc << log();
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, SystemFormatOfUnits,
                         testing::Values(FormatCase{"the default system", {0x00, 0x01, 0x00}, 0,
                                                    "29.97/59.94,1080i", "4:3"},
                                         FormatCase{"a 720p system in 16:9", {0x02, 0x02, 0x01}, 1, "25/50,720p",
                                                    "16:9"}),
                         [](const testing::TestParamInfo<FormatCase> &i) {
                             return i.param.aspect == 0 ? std::string("Default") : std::string("Given");
                         });

} // namespace
