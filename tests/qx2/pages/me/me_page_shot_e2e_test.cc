// End to end against a scripted peer: the qx2 program of this build under
// Xvfb opens M/E-1 Key1's Type page (1111.0) on a Chroma key and M/E-1's
// VQE Wipe Modify page (1165.0) on a two-channel pattern with Position
// on; the page area is compared pixel for pixel with
// tests/qx2/refs/me_key_type_chroma.png and me_vqewipe_modify_2651.png
// (written with PANEL_WRITE_REFS=1).
#include "tests/qx2/support/page_shot_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MePageShot : public page_shot_kit::ShotPage {
protected:
    // Opens the page; waits for `line` from it.
    void open(const std::string &page, const std::string &line)
    {
        mark_now();
        say({"Page#" + page});
        ASSERT_TRUE(has(line + "\n")) << text.substr(mark);
    }
};

TEST_F(MePageShot, TypePageOfAChromaKeyMatchesTheReference)
{
    const std::string T = "M/E-1@Key1@Type@";
    ASSERT_NO_FATAL_FAILURE(open("1111.0", "add " + T + "Key Position@Key Wipe Pattern"));
    say({T + "Key Type#Chroma", T + "Clean Mode@Chroma#true", T + "Key Position@Chroma#false",
         T + "Key Fill#Matte"});
    compare("me_key_type_chroma");
}

TEST_F(MePageShot, VqeWipeModifyPageOfATwoChannelPatternMatchesTheReference)
{
    const std::string W = "M/E-1@VQE Wipe@";
    ASSERT_NO_FATAL_FAILURE(open("1165.0", "add " + W + "Pattern Select@Pattern"));
    mark_now();
    say({W + "Pattern Select@Pattern#2651"});
    ASSERT_TRUE(has("add " + W + "Modify@Position@Position@2\n")) << text.substr(mark);
    say({W + "Modify@Position@Position@1#true", W + "Modify@Position@Position@2#true",
         W + "Modify@Position@Position@H@1#10.00", W + "Modify@Position@Position@V@1#-20.00",
         W + "Modify@Position@Position@H@2#30.00", W + "Modify@Position@Position@V@2#-40.00"});
    compare("me_vqewipe_modify_2651");
}

} // namespace
