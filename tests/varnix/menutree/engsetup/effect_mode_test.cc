// The processors' effect auto save and default key-frame duration below
// "Engineering Setup@Panel@Operation@Effect Mode".
#include "tests/varnix/support/auxrtr_kit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using auxrtr_kit::panel;
using auxrtr_kit::Subscribed;

class EffectMode : public sysconf_kit::Fixture {};

// The effects processors' row holds the reads of all four units: its
// decoder, run at every notification pass, notes the longer block once.
TEST_F(EffectMode, FourUnitBlockIsNotedOnce)
{
    TallyMode = 1;
    const std::string note = "sys_dec_kfduration: bc [7] != length [36], might be analyzed by another function.";
    Subscribed s(panel, "Operation@Effect Mode@Default KF Duration@VQE", "KV");
    ASSERT_EQ(s.w.result, 0);
    for (int pass = 0; pass < 3; pass++)
        EXPECT_EQ(s.pass(), 0) << pass;
    EXPECT_EQ(logged_times(note), 1) << logtext();
}

} // namespace
