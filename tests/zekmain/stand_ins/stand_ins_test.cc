// Every console of the editor is built: its library holds no stand-in, so
// neither the editor nor this test binary can link one.
#include <gtest/gtest.h>

#include "tests/support/stand_in_linkage.h"
#include "tests/support/support.h"

TEST(StandInLinkage, TheEditorLibraryHoldsNoStandIn)
{
    std::string error;
    const testsupport::FunctionDefs lib = testsupport::function_defs(PANEL_PROGRAM_LIB, &error);
    ASSERT_FALSE(lib.empty()) << PANEL_PROGRAM_LIB << ": " << error;
    EXPECT_EQ(testsupport::stand_in_names(lib), std::vector<std::string>{});
}

// The two checks on listings made up for the purpose: each names exactly the
// functions whose stand-in stands beside (or is linked over) a real
// definition. A weak definition outside the stand-ins' section (an inline
// function) counts as real.
TEST(StandInLinkage, ChecksNameEachStandInThatOutlivedItsRealDefinition)
{
    using testsupport::FunctionDef;
    using testsupport::FunctionDefs;
    const FunctionDef stand_in{"stand_ins.cc.o", "panel_stand_in", true};
    const FunctionDef real{"console.cc.o", ".text", false};
    const FunctionDef inline_copy{"user.cc.o", ".text._Z1fv", true};
    struct Case {
        const char *what;
        FunctionDefs lib;
        FunctionDefs binary;
        std::vector<std::string> beside;
        std::vector<std::string> over;
    };
    const std::string beside_f = "f(): stand-in in stand_ins.cc.o, real definition in console.cc.o";
    const std::string over_f = "f(): the stand-in is linked, the real definition in console.cc.o is not";
    const std::string inline_f = "f(): stand-in in stand_ins.cc.o, real definition in user.cc.o";
    const Case cases[] = {
        {"stand-in alone", {{"_Z1fv", {stand_in}}}, {{"_Z1fv", {stand_in}}}, {}, {}},
        {"real alone", {{"_Z1fv", {real}}}, {{"_Z1fv", {real}}}, {}, {}},
        {"both, real linked", {{"_Z1fv", {stand_in, real}}}, {{"_Z1fv", {real}}}, {beside_f}, {}},
        {"both, stand-in linked", {{"_Z1fv", {real, stand_in}}}, {{"_Z1fv", {stand_in}}}, {beside_f}, {over_f}},
        {"inline copy beside", {{"_Z1fv", {stand_in, inline_copy}}}, {{"_Z1fv", {inline_copy}}}, {inline_f}, {}},
        {"other function linked", {{"_Z1fv", {stand_in, real}}, {"_Z1gv", {stand_in}}}, {{"_Z1gv", {stand_in}}},
         {beside_f}, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(testsupport::stand_ins_beside_real(c.lib), c.beside) << c.what;
        EXPECT_EQ(testsupport::stand_ins_linked_over_real(c.lib, c.binary), c.over) << c.what;
    }
}
