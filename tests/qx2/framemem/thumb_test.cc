// Thumbnails of the frame-memory registers: fetch names, the kept picture
// by generation, the limit of 30 fetches and the five classes of waiting
// registers, results that fail, are canceled or come for another label,
// deleting, refreshing, and fetches put off during a transfer.
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/fmctrl_local.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/fmctrl_kit.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using fmctrl_kit::Msg;
using fmctrl_kit::thumb_file;

constexpr uint32_t kBlue = 0x0000FF, kRed = 0xFF0000;

struct Get {
    int label;
    std::string source, destination;
};

std::string board_file(const char *kind, int n, const char *ext)
{
    char p[64];
    std::snprintf(p, sizeof p, "/var/tmp/FrameMemory/%s_%04d.%s", kind, n, ext);
    return p;
}

class Thumb : public fmctrl_kit::ModelTest {
protected:
    void SetUp() override
    {
        fmctrl_kit::ModelTest::SetUp();
        own_switcher();
        max_register(64);
    }
    void TearDown() override
    {
        GL_UnnecessaryThumb = 0;
        GL_IsRamDisk = 0;
        fmctrl_kit::ModelTest::TearDown();
    }
    // The fetches sent since the last call, in order.
    std::vector<Get> gets()
    {
        std::vector<Get> out;
        for (const std::string &l : lines()) {
            int label = fmctrl_kit::get_label(l);
            if (label < 0)
                continue;
            size_t a = l.find(','), b = l.find(',', a + 1);
            out.push_back({label, l.substr(a + 1, b - a - 1), l.substr(b + 1)});
        }
        return out;
    }
    // Register numbers (bank index + 1) of fetches.
    static std::vector<int> numbers(const std::vector<Get> &g)
    {
        std::vector<int> v;
        for (const Get &x : g)
            v.push_back(std::atoi(x.destination.c_str() + x.destination.size() - 8));
        return v;
    }
    // Puts the fetched file of register number n (normal bank) in place
    // and hands the fetch its result.
    int answer(const Get &g, const std::string &text = "OK", const std::string &bytes = thumb_file(16, 8, kBlue, kRed))
    {
        int n = numbers({g})[0];
        board.root.write(board_file("FM", n, "SFT"), bytes);
        return thumbnail_getted(g.label, n - 1, text.c_str());
    }
    // Stores register number n and fetches its picture.
    SDL_Surface *stored_with_picture(int n, const char *name)
    {
        name_sense(n, name);
        std::vector<Get> g = gets();
        EXPECT_EQ(g.size(), 1u);
        if (g.size() != 1)
            return nullptr;
        EXPECT_EQ(answer(g[0]), 0);
        return FmemReg[n - 1].thumbnail;
    }
    bool has(const std::string &board_path) const { return board.root.exists(board_path); }
};

TEST_F(Thumb, NewNameFetchesFromTheOwnSwitcher)
{
    name_sense(5, "Mpic");
    std::vector<Get> g = gets();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].source, "SWR000D001:FMEM_005.SFT");
    EXPECT_EQ(g[0].destination, "MYHOST:/var/tmp/FrameMemory/FM_0005.SFT");
    EXPECT_EQ(FmemReg[4].pending, g[0].label);
    EXPECT_EQ(ThumbGetting, 1);
    EXPECT_NE(log().find("++ThumbGetting = 1"), std::string::npos);
    // While one runs, new names wait.
    name_sense(0x4000 + 7, "Sx");
    EXPECT_TRUE(gets().empty());
    EXPECT_EQ(FmemReg2[6].waiting, 1);
    // The extended bank's names and counter.
    EXPECT_EQ(thumbnail_get2(6), 0);
    g = gets();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].source, "SWR000D001:FMEX_007.SFT");
    EXPECT_EQ(g[0].destination, "MYHOST:/var/tmp/FrameMemory/FX_0007.SFT");
    EXPECT_EQ(ThumbGetting2, 1);
    EXPECT_NE(log().find("++ThumbGetting2 = 1"), std::string::npos);
    // Outside the bank or without a switcher: nothing.
    EXPECT_EQ(thumbnail_get(64), -1);
    EXPECT_EQ(thumbnail_get2(-1), -1);
    SYS_MySwrMax = 0;
    EXPECT_EQ(thumbnail_get(3), -1);
    EXPECT_EQ(FmemReg[3].waiting, 0);
    EXPECT_TRUE(gets().empty());
}

TEST_F(Thumb, RegisterNumbersFrom1000)
{
    max_register(1200);
    struct Row {
        int v6;
        const char *normal, *extended;
    } rows[] = {{1, "SWR000D001:FMEM1000.SFT", "SWR000D001:FMEX1000.SFT"},
                {0, "SWR000D001:FMEM_1000.SFT", "SWR000D001:FMEX_1000.SFT"}};
    for (const Row &r : rows) {
        SYS_FmemV6 = r.v6;
        thumbnail_get(999);
        thumbnail_get2(999);
        std::vector<Get> g = gets();
        ASSERT_EQ(g.size(), 2u);
        EXPECT_EQ(g[0].source, r.normal);
        EXPECT_EQ(g[0].destination, "MYHOST:/var/tmp/FrameMemory/FM_1000.SFT");
        EXPECT_EQ(g[1].source, r.extended);
        EXPECT_EQ(g[1].destination, "MYHOST:/var/tmp/FrameMemory/FX_1000.SFT");
    }
    thumbnail_get(98);
    EXPECT_EQ(gets()[0].source, "SWR000D001:FMEM_099.SFT");
}

TEST_F(Thumb, PictureKeptByGeneration)
{
    struct Row {
        int v6, ramdisk, w;
        bool bmp_kept;
    } rows[] = {{1, 0, 8, true}, {1, 1, 8, false}, {0, 0, 16, false}};
    int n = 1;
    for (const Row &r : rows) {
        SYS_FmemV6 = r.v6;
        GL_IsRamDisk = r.ramdisk;
        seen();
        SDL_Surface *t = stored_with_picture(n, "Mpic");
        ASSERT_NE(t, nullptr) << n;
        EXPECT_EQ(t->w, r.w) << n;
        EXPECT_EQ(t->h, r.w / 2) << n;
        EXPECT_EQ(menu_kit::surface_rgb(t, 0, 0), kRed) << n;
        EXPECT_EQ(menu_kit::surface_rgb(t, 1, 0), kBlue) << n;
        EXPECT_EQ(has(board_file("FM", n, "BMP")), r.bmp_kept) << n;
        EXPECT_FALSE(has(board_file("FM", n, "SFT"))) << n;
        EXPECT_EQ(FmemReg[n - 1].retry, 0);
        EXPECT_EQ(FmemReg[n - 1].pending, 0);
        EXPECT_EQ(ThumbGetting, 0);
        std::vector<Msg> m = seen();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.back(), (Msg{LMSG_FMCTRLCHANGE, n - 1, 1, 0}));
        n++;
    }
}

TEST_F(Thumb, Status81KeepsThePictureStatus1FetchesAgain)
{
    SDL_Surface *t = stored_with_picture(3, "Mpic");
    ASSERT_NE(t, nullptr);
    name_sense(3, "Mpic", "81");
    EXPECT_EQ(FmemReg[2].thumbnail, t);
    EXPECT_TRUE(gets().empty());
    EXPECT_TRUE(has(board_file("FM", 3, "BMP")));
    name_sense(3, "Mpic2", "01");
    EXPECT_EQ(FmemReg[2].thumbnail, nullptr);
    EXPECT_FALSE(has(board_file("FM", 3, "BMP")));
    EXPECT_NE(log().find("FMCtrl_DeleteThumbnail(2) called"), std::string::npos);
    EXPECT_NE(log().find("remove /var/tmp/FrameMemory/FM_0003.BMP"), std::string::npos);
    EXPECT_EQ(numbers(gets()), std::vector<int>{3});
}

TEST_F(Thumb, FortyNewRegistersWhileOneFetchRunsStartThirtyOfTheHighestClass)
{
    name_sense(1, "Mfirst");
    std::vector<Get> first = gets();
    ASSERT_EQ(first.size(), 1u);
    for (int n = 2; n <= 41; n++)
        name_sense(n, "Mimg" + std::to_string(n));
    // Sub stills wait too, but main stills come first.
    name_sense(42, "Ssub");
    EXPECT_TRUE(gets().empty());
    for (int n = 2; n <= 42; n++)
        EXPECT_EQ(FmemReg[n - 1].waiting, 1) << n;
    ASSERT_EQ(answer(first[0]), 0);
    std::vector<Get> pass = gets();
    std::vector<int> want;
    for (int n = 2; n <= 31; n++)
        want.push_back(n);
    EXPECT_EQ(numbers(pass), want);
    EXPECT_EQ(ThumbGetting, 30);
    // The next pass starts when the last of the thirty has ended.
    for (size_t k = 0; k < pass.size(); k++) {
        answer(pass[k]);
        EXPECT_LE(ThumbGetting, 30);
        if (k + 1 < pass.size()) {
            EXPECT_TRUE(gets().empty()) << k;
        }
    }
    want.clear();
    for (int n = 32; n <= 41; n++)
        want.push_back(n);
    pass = gets();
    EXPECT_EQ(numbers(pass), want);
    for (const Get &g : pass)
        answer(g);
    EXPECT_EQ(numbers(gets()), std::vector<int>{42});
}

TEST_F(Thumb, MiddleFramesFirstThenStillsThenTheOtherFrames)
{
    GL_UnnecessaryThumb = 1;
    for (int f = 1; f <= 9; f++)
        name_sense(f, "MCL000" + std::to_string(f));
    name_sense(10, "Mmain");
    name_sense(11, "SCL0001");
    name_sense(12, "SCL0002");
    name_sense(13, "SCL0003");
    name_sense(14, "Ssub");
    EXPECT_TRUE(gets().empty());
    EXPECT_EQ(thumbnail_get(9), 1);
    GL_UnnecessaryThumb = 0;
    FMCtrl_GetWaitThumbnailAll();
    // The clip of 9 main frames: frame 4 (MCL0005) alone in the first pass.
    std::vector<Get> g = gets();
    EXPECT_EQ(numbers(g), std::vector<int>{5});
    const std::vector<std::vector<int>> passes = {{10}, {12}, {14}, {1, 2, 3, 4, 6, 7, 8, 9, 11, 13}};
    for (const std::vector<int> &p : passes) {
        for (const Get &x : g)
            answer(x);
        g = gets();
        EXPECT_EQ(numbers(g), p);
    }
    for (const Get &x : g)
        answer(x);
    EXPECT_TRUE(gets().empty());
    EXPECT_EQ(ThumbGetting, 0);
}

TEST_F(Thumb, ExtendedRegistersWaitInTheirOwnClasses)
{
    GL_UnnecessaryThumb = 1;
    name_sense(0x4000 + 1, "MEX0001");
    name_sense(0x4000 + 2, "MEX0002");
    name_sense(0x4000 + 3, "MEX0003");
    name_sense(0x4000 + 4, "Mext");
    name_sense(5, "Snorm");
    GL_UnnecessaryThumb = 0;
    thumbnail_checkwait();
    // Class 0: the middle frame MEX0002 of the extended bank.
    std::vector<Get> g = gets();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].destination, "MYHOST:/var/tmp/FrameMemory/FX_0002.SFT");
    EXPECT_EQ(ThumbGetting2, 1);
    board.root.write(board_file("FX", 2, "SFT"), thumb_file(16, 8, kBlue, kRed));
    EXPECT_EQ(thumbnail_getted2(g[0].label, 1, "OK"), 0);
    EXPECT_NE(FmemReg2[1].thumbnail, nullptr);
    EXPECT_NE(log().find("--ThumbGetting2 (A) = 0"), std::string::npos);
    // Then class 1 (Mext), class 3 (Snorm), class 4 (the other frames).
    g = gets();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].destination, "MYHOST:/var/tmp/FrameMemory/FX_0004.SFT");
}

TEST_F(Thumb, CanceledReloadsTheKeptPictureOrRetries)
{
    ASSERT_NE(stored_with_picture(2, "Mpic"), nullptr);
    ASSERT_EQ(thumbnail_get(1), 0);
    std::vector<Get> g = gets();
    ASSERT_EQ(g.size(), 1u);
    seen();
    EXPECT_EQ(thumbnail_getted(g[0].label, 1, "Canceled"), 0);
    ASSERT_NE(FmemReg[1].thumbnail, nullptr);
    EXPECT_EQ(FmemReg[1].thumbnail->w, 8);
    EXPECT_EQ(seen(), (std::vector<Msg>{{LMSG_FMCTRLCHANGE, 1, 1, 0}}));
    // Without a kept picture the fetch is tried again.
    ASSERT_EQ(std::remove(board.root.at(board_file("FM", 2, "BMP")).c_str()), 0);
    thumbnail_get(1);
    g = gets();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(thumbnail_getted(g[0].label, 1, "Canceled"), -1);
    EXPECT_EQ(FmemReg[1].thumbnail, nullptr);
    EXPECT_NE(log().find("retry thumbnail get... (1 times)"), std::string::npos);
    EXPECT_EQ(numbers(gets()), std::vector<int>{2});
}

TEST_F(Thumb, SixthFailureGivesUp)
{
    name_sense(2, "Mx");
    std::vector<Get> g = gets();
    for (int fail = 1; fail <= 6; fail++) {
        ASSERT_EQ(g.size(), 1u) << fail;
        EXPECT_EQ(answer(g[0], "NG([Error] Transfer Result.)"), -1);
        EXPECT_EQ(FmemReg[1].retry, fail);
        g = gets();
        if (fail <= 5) {
            EXPECT_NE(log().find("retry thumbnail get... (" + std::to_string(fail) + " times)"), std::string::npos);
        }
    }
    EXPECT_TRUE(g.empty());
    EXPECT_NE(log().find("### GIVE UP THUMBNAIL ###"), std::string::npos);
    EXPECT_EQ(FmemReg[1].thumbnail, nullptr);
    EXPECT_EQ(ThumbGetting, 0);
    EXPECT_FALSE(has(board_file("FM", 2, "SFT")));
    // A new name starts again.
    name_sense(2, "My");
    EXPECT_EQ(FmemReg[1].retry, 0);
    EXPECT_EQ(gets().size(), 1u);
}

TEST_F(Thumb, ShortOrBrokenFilesTakeTheFailurePath)
{
    std::string bmp = thumb_file(16, 8, kBlue, kRed).substr(64);
    auto patched = [&](size_t at, uint32_t v) {
        std::string b = bmp;
        for (int k = 0; k < 4; k++)
            b[at + k] = static_cast<char>(v >> (8 * k));
        return std::string(64, 'H') + b;
    };
    const std::string rows[] = {
        "",                                              // empty
        std::string(10, 'x'),                            // shorter than the header
        std::string(64, 'x'),                            // header only
        std::string(64, 'x') + "BM",                     // two bytes of picture
        std::string(64, 'x') + "GIF89a" + std::string(200, 'z'),
        std::string(64, 'x') + bmp.substr(0, bmp.size() / 2), // rows cut off
        patched(18, 5000),                               // wider than any thumbnail
        patched(22, 0x80000000u),                        // height out of range
        patched(30, 1),                                  // run-length coded
        patched(10, 100000),                             // pixels beyond the file
    };
    int k = 0;
    for (const std::string &bytes : rows) {
        FMCtrl_DeleteThumbnail(3);
        ASSERT_EQ(thumbnail_get(3), 0) << k;
        std::vector<Get> g = gets();
        ASSERT_EQ(g.size(), 1u) << k;
        EXPECT_EQ(answer(g[0], "OK", bytes), -1) << k;
        EXPECT_EQ(FmemReg[3].thumbnail, nullptr) << k;
        EXPECT_EQ(FmemReg[3].retry, 1) << k;
        EXPECT_EQ(gets().size(), 1u) << k;
        k++;
    }
    // A missing fetched file.
    FMCtrl_DeleteThumbnail(3);
    thumbnail_get(3);
    std::vector<Get> g = gets();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(thumbnail_getted(g[0].label, 3, "OK"), -1);
    EXPECT_EQ(FmemReg[3].retry, 1);
    EXPECT_EQ(gets().size(), 1u);
    // The same file whole loads.
    FMCtrl_DeleteThumbnail(3);
    thumbnail_get(3);
    EXPECT_EQ(answer(gets()[0]), 0);
    EXPECT_NE(FmemReg[3].thumbnail, nullptr);
}

TEST_F(Thumb, PictureCheck)
{
    std::string bmp = thumb_file(16, 8, kBlue, kRed).substr(64);
    const auto *b = reinterpret_cast<const uint8_t *>(bmp.data());
    EXPECT_TRUE(fmctrl::thumb_bmp_valid(b, bmp.size()));
    EXPECT_FALSE(fmctrl::thumb_bmp_valid(b, bmp.size() - 1));
    EXPECT_FALSE(fmctrl::thumb_bmp_valid(b, 20));
    EXPECT_FALSE(fmctrl::thumb_bmp_valid(nullptr, 0));
    std::string big = thumb_file(1024, 2, kBlue, kRed).substr(64);
    EXPECT_TRUE(fmctrl::thumb_bmp_valid(reinterpret_cast<const uint8_t *>(big.data()), big.size()));
    std::string wide = thumb_file(1025, 1, kBlue, kRed).substr(64);
    EXPECT_FALSE(fmctrl::thumb_bmp_valid(reinterpret_cast<const uint8_t *>(wide.data()), wide.size()));
}

TEST_F(Thumb, ResultsForAnotherLabelOrRegisterAreDiscarded)
{
    name_sense(2, "Mx");
    std::vector<Get> g = gets();
    ASSERT_EQ(g.size(), 1u);
    board.root.write(board_file("FM", 2, "SFT"), thumb_file(16, 8, kBlue, kRed));
    EXPECT_EQ(thumbnail_getted(g[0].label + 1000, 1, "OK"), -1);
    EXPECT_NE(log().find("...but, not find filelabel..."), std::string::npos);
    EXPECT_FALSE(has(board_file("FM", 2, "SFT")));
    EXPECT_EQ(FmemReg[1].thumbnail, nullptr);
    EXPECT_EQ(FmemReg[1].pending, g[0].label);
    EXPECT_EQ(ThumbGetting, 0);
    EXPECT_NE(log().find("--ThumbGetting (A) = 0"), std::string::npos);
    // A register beyond the bank counts down too, never below 0.
    EXPECT_EQ(thumbnail_getted(g[0].label, 64, "OK"), -1);
    EXPECT_EQ(ThumbGetting, 0);
}

TEST_F(Thumb, ImagesBySize)
{
    ASSERT_NE(stored_with_picture(1, "Ma"), nullptr);
    SDL_Surface *kept = FmemReg[0].thumbnail;
    EXPECT_EQ(FMCtrl_GetThumbnail(0, 1), kept);
    EXPECT_EQ(FMCtrl2_GetThumbnailMulti(0, 1), kept);
    SDL_Surface *full = FMCtrl_GetThumbnail(0, 0);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->w, 16);
    EXPECT_EQ(menu_kit::surface_rgb(full, 0, 0), kRed);
    SDL_Surface *again = FMCtrl_GetThumbnail(0, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->w, 16);
    EXPECT_EQ(FMCtrl_GetThumbnail(0, 2), nullptr);
    EXPECT_EQ(FMCtrl_GetThumbnail(0, -1), nullptr);
    EXPECT_EQ(FMCtrl_GetThumbnail(5, 1), nullptr);
    EXPECT_EQ(FMCtrl_GetThumbnail(64, 1), nullptr);
    EXPECT_EQ(FMCtrl2_GetThumbnail(0, 1), nullptr);
    // On the RAM disk the full picture is not kept.
    GL_IsRamDisk = 1;
    EXPECT_EQ(FMCtrl_GetThumbnail(0, 0), kept);
    GL_IsRamDisk = 0;
    // The first generation keeps the full picture and halves it on demand.
    SYS_FmemV6 = 0;
    ASSERT_NE(stored_with_picture(2, "Mb"), nullptr);
    kept = FmemReg[1].thumbnail;
    EXPECT_EQ(kept->w, 16);
    EXPECT_EQ(FMCtrl_GetThumbnail(1, 0), kept);
    SDL_Surface *small = FMCtrl_GetThumbnail(1, 1);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->w, 8);
    EXPECT_EQ(menu_kit::surface_rgb(small, 0, 0), kRed);
}

TEST_F(Thumb, DeleteCancelsThePendingFetch)
{
    name_sense(2, "Mx");
    std::vector<Get> g = gets();
    ASSERT_EQ(g.size(), 1u);
    std::string ack = "L" + std::to_string(g[0].label) + ",77";
    SendMessage(MSG_COMMAND, MsgArg("File@Frame Memory@Get"), MsgArg(ack.c_str()), 0, 0);
    FMCtrl_DeleteThumbnail(1);
    EXPECT_EQ(FmemReg[1].pending, 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"put File@Transfer@Cancel#Lx,77"});
    EXPECT_NE(log().find("FMCtrl_DeleteThumbnail(1) called"), std::string::npos);
    EXPECT_EQ(ThumbGetting, 1);
    // The daemon's answer ends the count and is not taken.
    SendMessage(MSG_COMMAND, MsgArg("File@Frame Memory@Status"), MsgArg("77,Canceled"), 0, 0);
    EXPECT_EQ(ThumbGetting, 0);
    EXPECT_NE(log().find("...but, not find filelabel..."), std::string::npos);
    EXPECT_EQ(FmemReg[1].thumbnail, nullptr);
    // Deleting one without picture or fetch only clears its marks.
    FmemReg[5].waiting = 1;
    FmemReg[5].retry = 3;
    EXPECT_EQ(FMCtrl2_DeleteThumbnail(5), 0);
    EXPECT_EQ(FMCtrl_DeleteThumbnail(5), 0);
    EXPECT_EQ(FmemReg[5].waiting + FmemReg[5].retry, 0);
    EXPECT_EQ(FMCtrl_DeleteThumbnail(99), 0);
}

TEST_F(Thumb, RefreshFetchesEveryStoredRegisterAgain)
{
    GL_UnnecessaryThumb = 1;
    for (int n = 1; n <= 35; n++)
        name_sense(n, "Mr" + std::to_string(n));
    GL_UnnecessaryThumb = 0;
    seen();
    FMCtrl_RefreshThumbnailAll();
    std::vector<Msg> m = seen();
    ASSERT_EQ(m.size(), 128u);
    EXPECT_EQ(m[0], (Msg{LMSG_FMCTRLCHANGE, 0, 1, 0}));
    EXPECT_EQ(m[63], (Msg{LMSG_FMCTRLCHANGE, 63, 1, 0}));
    EXPECT_EQ(m[64], (Msg{LMSG_FMCTRLCHANGE, 0x4000, 1, 1}));
    std::vector<Get> g = gets();
    EXPECT_EQ(g.size(), 30u);
    EXPECT_EQ(ThumbGetting, 30);
    for (int n = 31; n <= 35; n++)
        EXPECT_EQ(FmemReg[n - 1].waiting, 1) << n;
    for (const Get &x : g)
        answer(x);
    EXPECT_EQ(numbers(gets()), (std::vector<int>{31, 32, 33, 34, 35}));
}

TEST_F(Thumb, StillTransfersOverTheOwnDataPortPutFetchesOff)
{
    SYS_SwrMax = 2;
    ktr_strncpy(DEV_Swr[1].hostname, "SWR000D002", sizeof DEV_Swr[1].hostname);
    GL_FMDataPortStatus[0] = GL_FMDataPortStatus[1] = 1;
    GL_FMDataPortDisable[0] = GL_FMDataPortDisable[1] = 0x7F;
    struct Row {
        const char *path;
        int after;
    } rows[] = {
        {"SWR000D001:FMEM_005.SFM", 1}, {"SWR000D001:FMEM_005.SF2", 1}, {"SWR000D001:FMEM_005.SFA", 1},
        {"SWR000D001:FMEM_005.SF4", 1}, {"SWR000D001:FMEM_005.SFT", 1}, {"SWR000D001", 1},
        {"SWR000D002:FMEM_005.SFM", 0}, {"SWR000D001:SETUP.DAT", 0},    {"MYHOST:/mnt/data/x/M.SFM", 0},
        {"SWR000D003:FMEM_005.SFM", 0},
    };
    for (const Row &r : rows) {
        GL_FMThumbnailGetAfter = 1 - r.after;
        EXPECT_EQ(set_thumbnailwait(r.path, 0), r.after) << r.path;
        EXPECT_EQ(GL_FMThumbnailGetAfter, r.after) << r.path;
    }
    // The port down or not enabled.
    GL_FMDataPortStatus[0] = 0;
    EXPECT_EQ(set_thumbnailwait("SWR000D001:FMEM_005.SFM", 0), 0);
    GL_FMDataPortStatus[0] = 1;
    GL_FMDataPortDisable[0] = 0x80;
    EXPECT_EQ(set_thumbnailwait("SWR000D001:FMEM_005.SFM", 0), 0);
    GL_FMDataPortDisable[0] = 0x01;
    EXPECT_EQ(set_thumbnailwait("SWR000D001:FMEM_005.SFM", 0), 1);
    // Meanwhile fetches wait.
    EXPECT_EQ(thumbnail_get(4), 1);
    EXPECT_EQ(FmemReg[4].waiting, 1);
    EXPECT_TRUE(gets().empty());
    GL_FMThumbnailGetAfter = 0;
    FMCtrl_GetWaitThumbnailAll();
    EXPECT_EQ(numbers(gets()), std::vector<int>{5});
    GL_FMDataPortStatus[0] = GL_FMDataPortStatus[1] = 0;
    GL_FMDataPortDisable[0] = GL_FMDataPortDisable[1] = 0;
}

} // namespace
