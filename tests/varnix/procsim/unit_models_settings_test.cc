// The simulator's systems state their units' models and boards as lines of
// Varnix's settings file: only for the units the system has, and every
// model set is one that Varnix takes without a refusal.
#include "tests/procsim/procsim.h"
#include "tests/varnix/support/xfer_kit.h"
#include "varnix/core/initinfo.h"
#include "varnix/menutree/unit_models.h"

#include <sstream>
#include <string>

namespace {

// The settings text is compared whole, so the order of the lines (panel, switchers, effects
// processors) and the newline ending each one count too.
TEST(SimulatedUnitModels, EachSystemStatesTheUnitsItHas)
{
    procsim::Options none;
    ASSERT_TRUE(procsim::choose_models(&none, "none"));
    procsim::Options other_panel;
    // Address 2 makes the panel's line read ModelCodePNL2 instead of ModelCodePNL1. A zero
    // switcher id drops both lines of SWR2, model and boards, while the four effects processors
    // keep theirs.
    other_panel.panel_address[3] = 2;
    other_panel.swr_ids[1] = 0;
    const struct {
        const char *what;
        procsim::Options o;
        std::string lines;
    } cases[] = {
        {"complete default system", procsim::Options(),
         "ModelCodePNL1=WDQ6474B\n"
         "ModelCodeSWR1=KTR6444G\nCircuitBoardsSWR1=10:OK 9:OK 13:OK 11:OK\n"
         "ModelCodeSWR2=KTR6444G\nCircuitBoardsSWR2=10:OK 9:OK 13:OK 11:OK\n"
         "ModelCodeVQE1=JXR2444\nModelCodeVQE2=JXR2444\nModelCodeVQE3=JXR2444\nModelCodeVQE4=JXR2444\n"},
        {"small system", procsim::small_system(),
         "ModelCodePNL1=WDQ6474B\n"
         "ModelCodeSWR1=KTR6444G\nCircuitBoardsSWR1=10:OK 9:OK 13:OK 11:OK\n"
         "ModelCodeSWR2=KTR6444G\nCircuitBoardsSWR2=10:OK 9:OK 13:OK 11:OK\n"},
        {"panel 2 and one switcher", other_panel,
         "ModelCodePNL2=WDQ6474B\n"
         "ModelCodeSWR1=KTR6444G\nCircuitBoardsSWR1=10:OK 9:OK 13:OK 11:OK\n"
         "ModelCodeVQE1=JXR2444\nModelCodeVQE2=JXR2444\nModelCodeVQE3=JXR2444\nModelCodeVQE4=JXR2444\n"},
        {"no models", none, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(procsim::varnix_unit_settings(c.o), c.lines) << c.what;
    // An unknown set name is refused and leaves the options giving the same lines as untouched
    // ones.
    procsim::Options o;
    EXPECT_FALSE(procsim::choose_models(&o, "no such set"));
    EXPECT_EQ(procsim::varnix_unit_settings(o), procsim::varnix_unit_settings(procsim::Options()));
}

class ModelSetsInVarnix : public xfer_kit::Fixture {
protected:
    void TearDown() override
    {
        // The loaded models live outside the fixture object, so they are cleared here or a later
        // test would start with them.
        unitmodels_reset();
        Fixture::TearDown();
    }
};

TEST_F(ModelSetsInVarnix, EveryModelSetIsTakenWhole)
{
    // This also stops the test when the table is empty; the loop below would then pass without
    // checking anything.
    ASSERT_STREQ(procsim::kModelSets[0].name, "most-pages");
    for (const procsim::ModelSet *m = procsim::kModelSets; m->name != nullptr; m++) {
        SCOPED_TRACE(m->name);
        procsim::Options o;
        ASSERT_TRUE(procsim::choose_models(&o, m->name));
        // Without this, units loaded from the previous set would be counted in served.
        unitmodels_reset();
        std::istringstream in(procsim::varnix_unit_settings(o));
        // The loop up to the matching GetCapturedStdout uses EXPECT, not ASSERT: an early return
        // would leave stdout captured.
        testing::internal::CaptureStdout();
        for (std::string l; std::getline(in, l);)
            EXPECT_EQ(load_iniline(l.data()), 1) << l;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(unitmodels_check(), 0) << log();
        int served = 0;
        for (int u = 0; u < UNITMODEL_UNITS; u++)
            served += unitmodels_code_value(u) != nullptr;
        // A set with a panel model must serve 1 panel + 2 switchers + 4 effects processors = 7
        // units; one with an empty panel code must serve none.
        EXPECT_EQ(served, m->panel[0] ? 7 : 0);
    }
}

} // namespace
