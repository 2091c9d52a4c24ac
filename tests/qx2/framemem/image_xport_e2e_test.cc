// End to end inside a private network namespace, with the test process as
// the file-transfer client dialled straight to Varnix: a PNG of the network
// share is converted by the file daemon into a compressed still, which is
// put into the register chosen for it.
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
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <thread>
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

class ImageXportEndToEnd : public fmem_netns_stack::Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(wait_until([&] { return root.read("/var/tmp/varnix.out").find("Write FD2 = ") != std::string::npos; },
                               Long));
        menu_kit::reset_runtime();
        Objects_Reset();
        Window_Reset();
        screen = std::make_unique<menu_kit::Screen>();
        ASSERT_TRUE(menu_kit::link_graphics());
        menu_kit::load_graphics();
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        setenv("PANEL_PORT_OFFSET", std::to_string(off).c_str(), 1);
        ktr_strncpy(GL_ServerAddress, "127.0.0.1", sizeof GL_ServerAddress);
        ASSERT_EQ(Net_Init(), 0);
        for (const std::string &l : pages_kit::switcher_config(swr_host, swr_addr)) {
            char buf[1024];
            ktr_strncpy(buf, l.c_str(), sizeof buf);
            char *v = FindVarPointer(buf);
            if (v > buf && v[-1] == '#')
                v[-1] = 0;
            SendMessage(MSG_COMMAND, MsgArg(buf), MsgArg(v), Hash(buf), 0);
        }
        ASSERT_EQ(SYS_FmemV6, 1);
        ASSERT_GT(SYS_MySwrMax, 0);
        DEV_MySwr[0]->active_line = 3; // 1280 x 720 stills
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            Pane_Reset();
            Window_Reset();
            Objects_Reset();
            menu_kit::reset_runtime();
            GFX_Reset();
            screen.reset();
            unsetenv("PANEL_PORT_OFFSET");
            unsetenv("PANEL_ROOT");
        }
        Road::TearDown();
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
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(8 * Long);
        while (!Done && std::chrono::steady_clock::now() < end) {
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
            ReceiveCommand_Management();
            Net_SendCommandQueue();
            SendMessage(MSG_TICK, 10, 0, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Done;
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
}

} // namespace
