// The menu's stand-ins (qx2/stand_ins/) give way to the real
// definitions: no function of the menu's library has a stand-in beside its
// real definition, and neither the menu program nor this test binary links a
// stand-in whose real definition the library holds.
#include <gtest/gtest.h>

#include "tests/support/stand_in_linkage.h"
#include "tests/support/support.h"

TEST(StandInLinkage, RealDefinitionsWinOverStandIns)
{
    testsupport::expect_real_definitions_win(PANEL_PROGRAM_LIB, testsupport::bin_path("qx2"));
}
