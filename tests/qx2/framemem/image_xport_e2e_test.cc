// End to end inside a private network namespace, with the test process as
// the file-transfer client dialled straight to Varnix: a PNG of the network
// share is converted by the file daemon into a compressed still, which is
// put into the register chosen for it; a compressed still of the switcher
// is fetched, uncompressed and converted into a PNG of the still's size on
// the network share, the work files removed, whatever the case of the
// picture's extension.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/fmem_pump.h"
#include "tests/qx2/support/menu_kit.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

void be32(std::string &s, uint32_t v)
{
    for (int k = 3; k >= 0; k--)
        s.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

void chunk(std::string &png, const char *type, const std::string &data)
{
    be32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type) + data;
    png += body;
    be32(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(body.data()), static_cast<uInt>(body.size()))));
}

// An RGB picture of our own drawing (bands of colour), w x h.
std::string png_file(uint32_t w, uint32_t h)
{
    std::string raw;
    for (uint32_t y = 0; y < h; y++) {
        raw.push_back(0);
        for (uint32_t x = 0; x < w; x++) {
            raw.push_back(static_cast<char>(x * 255 / w));
            raw.push_back(static_cast<char>(y * 255 / h));
            raw.push_back(static_cast<char>((x + y) & 0xFF));
        }
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::string z(zlen, '\0');
    compress(reinterpret_cast<Bytef *>(z.data()), &zlen, reinterpret_cast<const Bytef *>(raw.data()),
             static_cast<uLong>(raw.size()));
    z.resize(zlen);
    std::string png = "\x89PNG\r\n\x1a\n", ihdr;
    be32(ihdr, w);
    be32(ihdr, h);
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

class ImageXportEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        DEV_MySwr[0]->active_line = 3; // 1280 x 720 stills
    }
    // Runs the list through the runtime's receive and send steps until its
    // callback comes; the commands its first node went through, without
    // their labels and arguments.
    bool run(XferNode **list, int (*start)(XferNode **, FileListFn, intptr_t), std::vector<std::string> *steps = nullptr)
    {
        Done = false;
        Head = list;
        if (start(list, list_done, 0) < 0)
            return false;
        return fmem_pump::run_until([] { return Done; }, 8 * Long, [&] {
            if (*list) {
                LastMessage = (*list)->message;
                if (std::strstr((*list)->last_command, "PutV3"))
                    LastPut = (*list)->last_command;
            }
            if (steps && *list) {
                std::string c = std::regex_replace((*list)->last_command, std::regex("#L.*$"), "");
                if (steps->empty() || steps->back() != c)
                    steps->push_back(c);
            }
        });
    }
    static int list_done(int, intptr_t)
    {
        if (Head && *Head)
            LastMessage = (*Head)->message;
        Done = true;
        return 0;
    }

    std::unique_ptr<menu_kit::Screen> screen;
    static inline bool Done = false;
    static inline std::string LastMessage; // the list's first node, as last seen
    static inline XferNode **Head = nullptr;
    static inline std::string LastPut; // the list's first node's last put
};

TEST_F(ImageXportEndToEnd, APngIsConvertedAndPutIntoTheRegisterChosenForIt)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("ImageXportEndToEnd.APngIsConvertedAndPutIntoTheRegisterChosenForIt");
    // The import: the file daemon converts the picture into the compressed
    // still of the first output, which is put into the first register
    // chosen.
    root.write("/var/nfs/user/PIC.PNG", png_file(96, 64));
    File_ExecFmImportStartRegNoSet(1);
    File_ExecFmImportRegNoSet(4, 0);
    File_ExecFmImportRegNoSet(5, 1);
    XferNode *list = nullptr;
    ASSERT_EQ(File_XferList_ImportAdd(&list, "MYHOST:/var/nfs/user/PIC.PNG", swr_host.c_str(), 0), 0);
    std::vector<std::string> steps;
    ASSERT_TRUE(run(&list, File_ExecFmImportList, &steps)) << log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0);
    ASSERT_GE(steps.size(), 2u) << LastMessage;
    EXPECT_EQ(steps[0], "put File@Frame Memory@PNG2SFM with Compress");
    EXPECT_EQ(steps[1], "put File@Frame Memory@PutV3");
    EXPECT_NE(LastPut.find(",MYHOST:/var/tmp/XPORT/" + swr_host + "/MPIC.FMEM_001.SF2," + swr_host + ":FMEM_005.SF2"),
              std::string::npos)
        << LastPut;
    // The still arrived at the switcher's processor under the register's
    // file name.
    const std::vector<std::string> puts = cpu.puts();
    EXPECT_NE(std::find(puts.begin(), puts.end(), "FMEM_005.SF2"), puts.end()) << ::testing::PrintToString(puts);
    EXPECT_GT(read_text(ftp + "/PROC/PUT/FMEM_005.SF2").size(), 48u);
}

TEST_F(ImageXportEndToEnd, AStillIsExportedToAPngOfItsSizeWhateverTheCaseOfTheExtension)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("ImageXportEndToEnd.AStillIsExportedToAPngOfItsSizeWhateverTheCaseOfTheExtension");
    // Register 5 of the switcher holds a 480i still (720 x 487), kept
    // compressed.
    const std::string sfm = fmem_netns_stack::still_file("FMEM_005.SFM", "MOUT", 11);
    root.write("/ftp/FILES/FMEM_005.SF2", fmem_netns_stack::compressed_still(sfm));
    for (const char *name : {"OUT.PNG", "out.png"}) {
        SCOPED_TRACE(name);
        const std::string dst = std::string("/var/nfs/user/") + name;
        XferNode *list = nullptr;
        ASSERT_EQ(File_XferList_Add(&list, (swr_host + ":FMEM_005.SFM").c_str(), ("MYHOST:" + dst).c_str()), 0);
        std::vector<std::string> steps;
        ASSERT_TRUE(run(&list, File_ExecFmExportList, &steps)) << log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0);
        EXPECT_EQ(LastMessage.find("[Error]"), std::string::npos) << LastMessage;
        const std::vector<std::string> want = {
            "put File@Frame Memory@Get",     "put File@Frame Memory@Uncompress", "put File@Access@Remove",
            "put File@Frame Memory@SFM2PNG", "put File@Access@Remove",
        };
        EXPECT_EQ(steps, want) << LastMessage;
        ASSERT_TRUE(root.exists(dst)) << LastMessage;
        // The picture, read by the PNG decoder, has the still's size and
        // the still's bands (not one colour).
        std::string png = root.read(dst);
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        SDL_Surface *pic = IMG_Load(root.at(dst).c_str());
        ASSERT_NE(pic, nullptr) << IMG_GetError();
        EXPECT_EQ(pic->w, 720);
        EXPECT_EQ(pic->h, 487);
        EXPECT_NE(menu_kit::surface_rgb(pic, 360, 20), menu_kit::surface_rgb(pic, 360, 400));
        SDL_FreeSurface(pic);
        // The work files are gone.
        for (const char *work : {"/var/tmp/MOUT.FMEM_000.SF2", "/var/tmp/MOUT.FMEM_000.SFM", "/var/tmp/Mout.FMEM_000.SF2",
                                 "/var/tmp/Mout.FMEM_000.SFM"})
            EXPECT_FALSE(root.exists(work)) << work;
        File_XferList_RemoveAll(&list);
    }
}

} // namespace
