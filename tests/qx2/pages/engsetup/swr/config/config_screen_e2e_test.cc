// End to end against a scripted peer: the qx2 program of this build under
// Xvfb opens the Switcher Config page from the Engineering Setup folder
// column (a touch on its window), and PGM Config, K-PVW Config,
// Key/Wipe/FM/CCR, Show Key and Key Auto Drop by the peer's page line; the
// test answers their reads and compares each page with its reference
// picture (tests/qx2/refs/<page>.png, written with PANEL_WRITE_REFS=1).
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

// The page area below the tab bar: lists, buttons and the knob column.
constexpr xmenu_stack::Rect Area{100, 76, 799, 545};

const std::string Cfg = "Engineering Setup@Switcher@Config@";
const std::string Kw = "Engineering Setup@Switcher@Key/Wipe@";

class ConfigScreen : public xvfb_stub_stack::XvfbStub {
protected:
    // qx2 started in the root (with the lock file marking `locked` pages
    // when any) and told its switcher: SWR1, a KTR-6444G.
    void start(const std::vector<uint32_t> &locked = {})
    {
        if (!locked.empty()) {
            std::string rec(20, '\0');
            auto le32 = [&](uint32_t v) {
                for (int i = 0; i < 4; i++)
                    rec += static_cast<char>((v >> (8 * i)) & 0xFF);
            };
            le32(1);
            le32(static_cast<uint32_t>(locked.size()));
            for (uint32_t id : locked)
                le32(id);
            rec.resize(796, '\0');
            root.mkdirs("/mnt/data");
            root.write("/mnt/data/.setuplock", rec);
        }
        start_qx2(bin_path("qx2"));
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
        ASSERT_NO_FATAL_FAILURE(target_switcher("KTR6444G"));
        ASSERT_TRUE(lines_read());
    }
    void open_page(const std::string &page, const std::string &line)
    {
        mark_now();
        say({"Page#" + page});
        ASSERT_TRUE(has(line + "\n")) << text.substr(mark);
    }
    void compare(const std::string &ref, const std::string &page_prefix)
    {
        ASSERT_TRUE(lines_drawn());
        menu_kit::Shot s = shot(page_prefix);
        ASSERT_NE(s, nullptr) << "no shot of " << page_prefix;
        EXPECT_EQ(swr_page_kit::ref_diff(s.get(), Area.x1, Area.y1, Area.x2, Area.y2, ref), 0)
            << "the page differs from tests/qx2/refs/" << ref << ".png";
    }
    // 7331.0 from the folder column's Switcher entry, which holds the
    // Config page while a Config sub page is shown.
    void config_from_folder()
    {
        ASSERT_NO_FATAL_FAILURE(open_page("7331.3", "add " + Cfg + "K-PVW Config@List"));
        ASSERT_TRUE(lines_drawn());
        mark_now();
        click(48, 235);
        ASSERT_TRUE(has("add " + Cfg + "Switching Timing\n")) << text.substr(mark);
        ASSERT_TRUE(has("read " + Cfg + "MP2 Re-Entry\n")) << text.substr(mark);
        say({Cfg + "M/E Config@M/E-1#Multi Program", Cfg + "M/E Config@M/E-2#Multi Program 2",
             Cfg + "M/E Config@M/E-3#Standard", Cfg + "M/E Config@P/P#DSK",
             Cfg + "M/E Output Assign@List#M/E-1,PGM1,PGM2,PVW,CLEAN,K-PVW1,N/A",
             Cfg + "M/E Output Assign@List#M/E-2,PGM1,PVW,PVW2,SUB CLEAN,K-PVW1,K-PVW2",
             Cfg + "M/E Output Assign@List#M/E-3,PGM1,PVW,CLEAN,N/A,N/A,N/A",
             Cfg + "M/E Output Assign@List#P/P,PGM1,PGM2,PVW,CLEAN,N/A,N/A", Cfg + "System Phase@Phase#12.50",
             Cfg + "Switching Timing#Field1", Cfg + "VQE Wipe Sub Enable#true", Cfg + "MP2 Re-Entry#false"});
    }
};

TEST_F(ConfigScreen, ConfigPageOpensFromTheSwitcherFolderEntry)
{
    ASSERT_NO_FATAL_FAILURE(start());
    if (IsSkipped())
        return;
    ASSERT_NO_FATAL_FAILURE(config_from_folder());
    // The Phase knob gives the panel's knob 3 the phase.
    EXPECT_TRUE(has("assign Knob2#" + Cfg + "System Phase@Phase\n")) << text.substr(mark);
    compare("config", "7331_00");
}

TEST_F(ConfigScreen, LockedConfigPageFromTheLockFileInTheRoot)
{
    ASSERT_NO_FATAL_FAILURE(start({0x73310000}));
    if (IsSkipped())
        return;
    ASSERT_NO_FATAL_FAILURE(config_from_folder());
    compare("config_locked", "7331_00");
    // No Phase knob: up to the lines of the next page, the panel's knob 3
    // has not been given the phase.
    const size_t opened = mark;
    ASSERT_NO_FATAL_FAILURE(open_page("7331.3", "add " + Cfg + "K-PVW Config@List"));
    EXPECT_NE(text.find("remove " + Cfg + "System Phase@Phase\n", opened), std::string::npos);
    EXPECT_EQ(text.find("assign Knob2#" + Cfg + "System Phase@Phase", opened), std::string::npos);
}

TEST_F(ConfigScreen, PgmAndKpvwConfigPages)
{
    ASSERT_NO_FATAL_FAILURE(start());
    if (IsSkipped())
        return;
    ASSERT_NO_FATAL_FAILURE(open_page("7331.2", "read " + Cfg + "PGM Config@List"));
    say({Cfg + "M/E Output Assign@List#M/E-1,PGM1,PGM2,PVW,CLEAN,K-PVW1,N/A",
         Cfg + "M/E Output Assign@List#P/P,PGM1,PGM2,PVW,CLEAN,N/A,N/A",
         Cfg + "PGM Config@List#M/E-2 PGM1,Clean,Enable,Enable,Enable,Enable",
         Cfg + "PGM Config@List#P/P PGM2,Utility2,Enable,Disable,Enable,Disable",
         Cfg + "PGM Config@List#M/E-1 PGM1,Clean,Enable,Disable,Disable,Enable",
         Cfg + "PGM Config@List#M/E-1 PGM2,Clean,Enable,Enable,Enable,Enable",
         Cfg + "PGM Config@List#P/P PGM1,Clean,Enable,Enable,Enable,Enable"});
    compare("pgm", "7331_02");
    ASSERT_NO_FATAL_FAILURE(open_page("7331.3", "add " + Cfg + "K-PVW Config@List"));
    say({Cfg + "M/E Output Assign@List#M/E-1,PGM1,PGM2,PVW,CLEAN,K-PVW1,N/A",
         Cfg + "K-PVW Config@List#M/E-1 K-PVW1,Video,Clean,Link,On,Off,Link",
         Cfg + "K-PVW Config@List#M/E-1 K-PVW2,Key,Utility2,Off,Off,On,On",
         Cfg + "K-PVW Config@List#P/P K-PVW1,Video,Clean,On,Link,Link,Off"});
    compare("kpvw", "7331_03");
}

TEST_F(ConfigScreen, KeyWipeShowKeyAndKeyAutoDropPages)
{
    ASSERT_NO_FATAL_FAILURE(start());
    if (IsSkipped())
        return;
    ASSERT_NO_FATAL_FAILURE(open_page("7335.0", "add " + Kw + "Wipe Edge Default@Soft@P/P"));
    say({Kw + "Key Memory@M/E-1#Full", Kw + "Key Memory@M/E-2#Simple", Kw + "Key Memory@M/E-3#Off",
         Kw + "Key Memory@P/P#Full", Kw + "Mask/Border Process@M/E-1#Mask>Border",
         Kw + "Mask/Border Process@P/P#Border>Mask", Kw + "Key Priority@M/E-1#Normal", Kw + "Key Priority@P/P#Fix",
         Kw + "Xpt Hold Mode@M/E-1#Key Disable with Status", Kw + "Xpt Hold Mode@P/P#Xpt Hold",
         Kw + "Pattern Limit Transition@M/E-1#Auto", Kw + "Wipe Edge Default@Soft@M/E-1#-12",
         Kw + "FM Auto Store#true", "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl#false",
         Kw + "Video Proc Memory#true"});
    compare("keywipe", "7335_00");
    ASSERT_NO_FATAL_FAILURE(open_page("7335.1", "add " + Kw + "Show Key@Show Key Enable@EDIT PVW"));
    say({Kw + "Show Key@Show Key Enable@M/E1 PVW#true", Kw + "Show Key@Show Key Enable@P/P PVW#true"});
    compare("showkey", "7335_01");
    ASSERT_NO_FATAL_FAILURE(open_page("7335.2", "add " + Kw + "DSK Auto Drop@DSK Auto Drop@DSK4"));
    say({Kw + "DSK Auto Drop@Key Auto Drop@M/E-1@Key1#true", Kw + "DSK Auto Drop@Key Auto Drop@M/E-3@Key4#true",
         Kw + "DSK Auto Drop@DSK Auto Drop@DSK2#true"});
    compare("keyautodrop", "7335_02");
}

} // namespace
