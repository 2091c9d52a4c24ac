// Screen saver: the idle countdown, what holds it, the touch that ends it,
// and the picture search of the picture patterns.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"

#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>
#include <cstdio>
#include <string>
#include <gtest/gtest.h>

namespace {

class Saver : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        ScreenSaver_Reset();
        old_interval = GL_ScreenSaverInterval;
        GL_NowPage = 0x00110000;
        SYS_RefSwrType = 0;
    }
    void TearDown() override
    {
        if (SSav)
            EndScreenSaver();
        GL_ScreenSaverInterval = old_interval;
        ScreenSaver_Reset();
        Pane_Reset();
        GL_NowPage = 0;
        SYS_RefSwrType = 0;
    }
    // Runs ticks of 10 ms for ms milliseconds.
    static void run(int ms)
    {
        for (int t = 0; t < ms; t += 10)
            ScreenSaver(10);
    }
    menu_kit::Screen screen;
    int old_interval = 1200;
};

TEST_F(Saver, StartsAfterTheIdleTime)
{
    GL_ScreenSaverInterval = 60;
    EndScreenSaver();
    EXPECT_EQ(SSavCnt, 60000);
    run(60000);
    EXPECT_EQ(GL_ScreenSaver_Now, 0); // exactly 60 000 ms counted
    ScreenSaver(10);
    EXPECT_EQ(GL_ScreenSaver_Now, 1);
    EXPECT_EQ(screen.pixel(10, 10), 0u);
}

TEST_F(Saver, TouchRestartsTheCount)
{
    GL_ScreenSaverInterval = 60;
    EndScreenSaver();
    run(59000);
    EXPECT_EQ(EndScreenSaver(), 0);
    EXPECT_EQ(SSavCnt, 60000);
    run(59000);
    EXPECT_EQ(GL_ScreenSaver_Now, 0);
}

TEST_F(Saver, PaneHoldsTheCount)
{
    GL_ScreenSaverInterval = 60;
    EndScreenSaver();
    run(30000);
    // Opening a pane re-arms the count; while it is open the count holds.
    PaneMessage_Create("t", 0, "x");
    EXPECT_EQ(SSavCnt, 60000);
    int held = 0;
    for (int i = 0; i < 60000; i++)
        held += ScreenSaver(10) == 2;
    EXPECT_EQ(held, 60000);
    EXPECT_EQ(SSavCnt, 60000);
    EXPECT_EQ(GL_ScreenSaver_Now, 0);
    Pane_Reset();
    run(60000);
    EXPECT_EQ(GL_ScreenSaver_Now, 0);
    ScreenSaver(10);
    EXPECT_EQ(GL_ScreenSaver_Now, 1);
}

TEST_F(Saver, NeverOnTheErrorPageOrWhenOff)
{
    GL_ScreenSaverInterval = 1;
    EndScreenSaver();
    GL_NowPage = 0x99000000;
    EXPECT_EQ(ScreenSaver(5000), 1);
    EXPECT_EQ(GL_ScreenSaver_Now, 0);
    GL_NowPage = 0x71420003;
    EXPECT_EQ(ScreenSaver(5000), 1);
    GL_NowPage = 0x00110000;
    GL_ScreenSaverInterval = 0;
    EXPECT_EQ(ScreenSaver(5000), 1);
    EXPECT_EQ(GL_ScreenSaver_Now, 0);
}

TEST_F(Saver, FirstTouchOnlyEndsIt)
{
    GL_ScreenSaverInterval = 1;
    EndScreenSaver();
    run(1010);
    ASSERT_EQ(GL_ScreenSaver_Now, 1);
    EXPECT_EQ(EndScreenSaver(), 1);
    EXPECT_EQ(GL_ScreenSaver_Now, 0);
    EXPECT_EQ(SSavCnt, 1000);
    EXPECT_EQ(EndScreenSaver(), 0);
}

TEST_F(Saver, PlainSaverPulsesTheName)
{
    GL_ScreenSaverInterval = 1;
    EndScreenSaver();
    run(1010);
    ASSERT_EQ(GL_ScreenSaver_Now, 1);
    run(1000);
    bool lit = false;
    for (int x = 260; x < 540 && !lit; x++)
        for (int y = 300; y < 320 && !lit; y++)
            lit = screen.pixel(x, y) != 0;
    EXPECT_TRUE(lit);
}

TEST_F(Saver, PreviewStartsThePatternSaver)
{
    GL_ScreenSaverInterval = 1200;
    EndScreenSaver();
    GL_SSver_PVW = 1;
    ScreenSaver(10);
    EXPECT_EQ(GL_ScreenSaver_Now, 1);
    EXPECT_EQ(SYS_RefSwrType, 256);
    EXPECT_EQ(GL_SSver_PVW, 0);
    for (int m = 0; m <= 18; m++) {
        GL_ScreenSaverPTN_Mode = m;
        run(300);
    }
    EXPECT_EQ(GL_ScreenSaver_Now, 1);
}

TEST_F(Saver, PicturesFoundInTurn)
{
    service_kit::BoardRoot b;
    b.root.mkdirs("/mnt/data/SSrc");
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_EQ(SDL_SaveBMP(s, b.root.at("/mnt/data/SSrc/SSrc_3.bmp").c_str()), 0);
    ASSERT_EQ(SDL_SaveBMP(s, b.root.at("/mnt/data/SSrc/SSrc_7.BMP").c_str()), 0);
    SDL_FreeSurface(s);
    int pos = 5;
    SDL_Surface *p = Select_file_access(&pos);
    ASSERT_NE(p, nullptr);
    SDL_FreeSurface(p);
    EXPECT_EQ(pos, 8);
    p = Select_file_access(&pos);
    ASSERT_NE(p, nullptr);
    SDL_FreeSurface(p);
    EXPECT_EQ(pos, 4);
    pos = 101;
    EXPECT_EQ(Select_file_access(&pos), nullptr);
    EXPECT_EQ(Select_fileLoad(5), nullptr);
    // A folder that climbs out is not searched.
    ktr_strncpy(GL_Scr_disp_ImagePath, "/mnt/data/../data/SSrc", sizeof GL_Scr_disp_ImagePath);
    EXPECT_EQ(Select_fileLoad(3), nullptr);
}

TEST_F(Saver, EmptyFolderBlinksAndSearchesEveryTick)
{
    service_kit::BoardRoot b;
    b.root.mkdirs("/mnt/data/SSrc");
    GL_ScreenSaverInterval = 1200;
    EndScreenSaver();
    GL_ScreenSaverPTN_Mode = 12;
    GL_SSver_PVW = 1;
    ScreenSaver(10);
    ASSERT_EQ(GL_ScreenSaver_Now, 1);
    run(3000);
    bool lit = false;
    for (int x = 0; x < 800 && !lit; x += 2)
        for (int y = 0; y < 600 && !lit; y += 2)
            lit = screen.pixel(x, y) != 0;
    EXPECT_TRUE(lit);
    // A picture that appears is shown on the next tick.
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0xFF, 0));
    ASSERT_EQ(SDL_SaveBMP(s, b.root.at("/mnt/data/SSrc/SSrc_0.bmp").c_str()), 0);
    SDL_FreeSurface(s);
    ScreenSaver(10);
    EXPECT_EQ(screen.pixel(400, 300), 0x00FF00u);
}

// A full-screen picture of one colour as picture number n of the folder.
void put_picture(const service_kit::BoardRoot &b, int n, Uint8 r, Uint8 g, Uint8 bl)
{
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, bl));
    std::string path = b.root.at("/mnt/data/SSrc/SSrc_" + std::to_string(n) + ".bmp");
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

// The dipping and cross-fading shows: a picture that goes missing while it
// is shown makes the name blink while the fade falls from full strength by
// 10 a step (not by the set speed), and at black the next picture that is
// there is shown: the show goes on with the pictures that are left. The
// show that changes pictures on every step of its dip takes the next one
// that is there and never misses one; the cross-fade that draws the new
// picture whole first shows the one picture left at once.
TEST_F(Saver, MissingPictureOfAShowGivesWayToTheNext)
{
    // The hold of one second is 100 ticks; after it a fall of 26 steps of
    // 10 (at the set speed of 50 the fall would take 6).
    const struct {
        int mode;
        int at_least;
    } kRows[] = {{13, 100 + 26}, {14, 100}, {15, 100 + 26}, {16, 100}};
    for (const auto &row : kRows) {
        SCOPED_TRACE(row.mode);
        service_kit::BoardRoot b;
        b.root.mkdirs("/mnt/data/SSrc");
        put_picture(b, 0, 0xFF, 0xFF, 0xFF);
        put_picture(b, 1, 0, 0xFF, 0);
        GL_ScreenSaverPath_Time = 1;
        GL_ScreenSaverVariable_speed = 9; // 50 a step
        GL_ScreenSaverPTN_Mode = row.mode;
        GL_ScreenSaverInterval = 1200;
        EndScreenSaver();
        GL_SSver_PVW = 1;
        ScreenSaver(10);
        ASSERT_EQ(GL_ScreenSaver_Now, 1);
        // The show runs until the white picture is on the screen at full
        // strength, then it goes.
        int ticks = 0;
        while (screen.pixel(400, 300) != 0xFFFFFFu && ticks < 2000) {
            ScreenSaver(10);
            ticks++;
        }
        ASSERT_EQ(screen.pixel(400, 300), 0xFFFFFFu);
        std::remove(b.root.at("/mnt/data/SSrc/SSrc_0.bmp").c_str());
        // The green picture follows, shown whole.
        ticks = 0;
        while (screen.pixel(400, 300) != 0x00FF00u && ticks < 2000) {
            ScreenSaver(10);
            ticks++;
        }
        EXPECT_EQ(screen.pixel(400, 300), 0x00FF00u);
        EXPECT_GE(ticks, row.at_least);
        EndScreenSaver();
    }
}

} // namespace
