// Graphics loading: every generated picture loads and is freed; the wipe
// patterns are found by the search and their variants swapped in.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"

#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int wipe_count()
{
    int n = 0;
    for (SDL_Surface *p : G_WipePtn)
        n += p != nullptr;
    return n;
}

TEST(Graphics, EveryPictureOfThisBuildLoadsAndIsFreed)
{
    menu_kit::Screen screen;
    service_kit::BoardRoot b; // the search writes its scratch file below the root
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(menu_kit::data_dir().c_str()), 0);
    EXPECT_EQ(LoadGraphics(), 0);
    ASSERT_EQ(chdir(old), 0);
    for (int i = 0; i < GraphicsNameCount; i++)
        EXPECT_NE(*GraphicsNames[i].ptr, nullptr) << GraphicsNames[i].name;
    EXPECT_EQ(wipe_count(), WIPE_PTN_MAX);
    for (SDL_Surface *p : {G_gxn6k, G_gxn2k, G_menu, G_jxr_dcu, G_swr})
        EXPECT_NE(p, nullptr);
    EXPECT_EQ(&G_OKINI_9_p1, &G_OKINI_p1[8]);
    EXPECT_NE(G_KEYFRAME_Run_off, nullptr);
    EXPECT_NE(G_PULLDOWN_NEXT_dis, nullptr);
    EXPECT_NE(G_PATHSEL_curve_off[4], nullptr);
    EXPECT_NE(G_Edge_Emboss[7], nullptr);
    EXPECT_EQ(GraphicsNameCount, 341);
    FreeGraphics();
    for (int i = 0; i < GraphicsNameCount; i++)
        EXPECT_EQ(*GraphicsNames[i].ptr, nullptr);
    EXPECT_EQ(wipe_count(), 0);
    FreeGraphics(); // a second free touches nothing
}

// A scratch "graphics" folder with a few pattern files copied from the
// generated set.
class WipePatterns : public ::testing::Test {
protected:
    void SetUp() override
    {
        src = menu_kit::data_dir() + "/graphics/";
        fs::create_directories(dir.path() + "/graphics/ptn");
        setenv("QX2LOGLEVEL", "0", 1);
        b.root.mkdirs("/var/log2");
        Log_Init("/var/log2/qx2.log", 1000000);
    }
    void TearDown() override
    {
        FreeGraphics();
        unsetenv("QX2LOGLEVEL");
    }
    void copy(const std::string &from, const std::string &to)
    {
        fs::copy_file(src + from, dir.path() + "/graphics/" + to, fs::copy_options::overwrite_existing);
    }
    std::string log() { return b.root.exists("/var/log2/qx2.log") ? b.root.read("/var/log2/qx2.log") : ""; }
    menu_kit::Screen screen;
    service_kit::BoardRoot b;
    menu_kit::ScratchDir dir;
    std::string src;
};

TEST_F(WipePatterns, EmptyFolderLoadsNoPatternAndLogsNone)
{
    ASSERT_TRUE(b.root.wrap_tool("/usr/bin/find"));
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_EQ(wipe_count(), 0);
    std::string l = log();
    EXPECT_EQ(l.find("graphics/ptn/"), std::string::npos);
    EXPECT_NE(l.find("Can't load graphics file: [graphics/BACK_off.png]"), std::string::npos);
    EXPECT_EQ(G_BACK_off, nullptr);
}

TEST_F(WipePatterns, ListedFilesOnly)
{
    ASSERT_TRUE(b.root.wrap_tool("/usr/bin/find"));
    copy("ptn/12.png", "ptn/0012.png");
    copy("ptn/7.png", "ptn/7.png");
    copy("ptn/1101.png", "ptn/1101.png");
    copy("ptn/1105.png", "ptn/1105.png");
    copy("ptn/1101e.png", "ptn/1101e.png");
    copy("ptn/3.png", "ptn/4000.png");
    copy("ptn/3.png", "ptn/12e.png");
    copy("BACK_on.png", "BACK_on.png");
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_EQ(G_BACK_off, nullptr);
    EXPECT_NE(G_BACK_on, nullptr);
    EXPECT_NE(G_WipePtn[12], nullptr);
    EXPECT_NE(G_WipePtn[7], nullptr);
    EXPECT_EQ(G_WipePtn[3], nullptr);
    EXPECT_EQ(wipe_count(), 4);
    // The tinted variant replaces 1101; 1105 keeps its picture.
    SDL_Surface *before1105 = G_WipePtn[1105];
    Uint32 plain = static_cast<Uint32 *>(G_WipePtn[1101]->pixels)[G_WipePtn[1101]->w * 18 + 24];
    EXPECT_EQ(LoadVqeWipePtn_KTR8444(), 0);
    ASSERT_NE(G_WipePtn[1101], nullptr);
    Uint32 tinted = static_cast<Uint32 *>(G_WipePtn[1101]->pixels)[G_WipePtn[1101]->w * 18 + 24];
    EXPECT_NE(plain, tinted);
    EXPECT_EQ(G_WipePtn[1105], before1105);
    // 1102 has no variant file: it has no picture at all now.
    EXPECT_EQ(G_WipePtn[1102], nullptr);
}

TEST_F(WipePatterns, FailingSearchTriesEveryNumber)
{
    b.root.mkdirs("/usr/bin");
    b.tool("/usr/bin/find", 1);
    copy("ptn/5.png", "ptn/5.png");
    copy("ptn/3999.png", "ptn/3999.png");
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_NE(G_WipePtn[5], nullptr);
    EXPECT_NE(G_WipePtn[3999], nullptr);
    EXPECT_EQ(wipe_count(), 2);
    EXPECT_NE(log().find("Can't load graphics file: [graphics/ptn/3998.png]"), std::string::npos);
}

} // namespace
