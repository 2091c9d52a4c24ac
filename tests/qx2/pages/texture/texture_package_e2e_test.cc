// End to end inside a private network namespace, with the test process as
// the menu (its runtime in process, dialled straight to Varnix): the
// Texture Package page lists the card's bitmaps as the real file daemon's
// search finds them, each once, and Make Package has the daemon convert
// them into vector files beside them, and the package list and the install
// file follow.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/framemem/file_local.h"
#include "qx2/pages/texture/texture_package.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/fmem_pump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

const std::string kImport = "/mnt/usb/usb1/";

// A 24-bit bitmap of w x h (w a multiple of 4) in bands of colour.
std::string bmp(uint32_t w, uint32_t h)
{
    std::string d(54, '\0');
    auto le32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            d[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    d[0] = 'B';
    d[1] = 'M';
    le32(2, 54 + 3 * w * h);
    le32(10, 54);
    le32(14, 40);
    le32(18, w);
    le32(22, h);
    d[26] = 1;
    d[28] = 24;
    le32(34, 3 * w * h);
    for (uint32_t y = 0; y < h; y++)
        for (uint32_t x = 0; x < w; x++) {
            d.push_back(static_cast<char>(x * 255 / w));
            d.push_back(static_cast<char>(y * 255 / h));
            d.push_back(static_cast<char>((x / 16 + y / 16) % 2 ? 255 : 0));
        }
    return d;
}

class TexturePackageEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            texture_package_Reset();
            ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
        }
        MenuInProcess::TearDown();
    }
    // The card in its slot (the file daemon reads a byte of its device)
    // with folder TEX of two bitmaps. The page is opened, TEX chosen from
    // the folder listing the daemon gave it, and the daemon's search lists
    // each bitmap once; both are put into the first two slots.
    void card_folder()
    {
        root.write("/dev/sdb1", "card");
        root.mkdirs(kImport + "TEX");
        root.write(kImport + "TEX/Tex1.bmp", bmp(128, 128));
        root.write(kImport + "TEX/Tex2.bmp", bmp(128, 128));
        texture_package_Reset();
        ktr_strncpy(GL_ImportDataPath, kImport.c_str(), sizeof GL_ImportDataPath);
        CreatePage(0x73160009);
        ASSERT_EQ(GL_NowPage, 0x73160009u);
        auto tex_item = [] {
            for (int i = 0; i < DirListMax; i++)
                if (!std::strcmp(DirList[i], "TEX"))
                    return i + 1;
            return 0;
        };
        ASSERT_TRUE(fmem_pump::run_until([&] { return !GettingDirList && tex_item() > 0; }, Long))
            << log(log_size() > 4000 ? log_size() - 4000 : 0);
        ASSERT_EQ(texture_dir_sel(), 0);
        ASSERT_NE(Dir_PaneID, 0);
        SendMessage(LMSG_PANEQUIT, Dir_PaneID, tex_item(), 0, 0);
        ASSERT_EQ(std::string(DirPath), kImport + "TEX/");
        const int find = FileFindID;
        ASSERT_TRUE(fmem_pump::run_until([&] { return FileXfer::request_by_label(find) == nullptr; }, Long))
            << log(log_size() > 4000 ? log_size() - 4000 : 0);
        ASSERT_EQ(ListMaxSrc, 2);
        EXPECT_STREQ(List[0].name, "Tex1.bmp");
        EXPECT_STREQ(List[1].name, "Tex2.bmp");
        for (int slot = 0; slot < 2; slot++) {
            ListSelSrc = slot;
            ListSelDst = slot;
            ASSERT_EQ(texture_select_sel(), 0) << slot;
        }
    }
};

TEST_F(TexturePackageEndToEnd, MakePackageHasTheFileDaemonConvertTheCardsBitmaps)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("TexturePackageEndToEnd.MakePackageHasTheFileDaemonConvertTheCardsBitmaps");
    ASSERT_NO_FATAL_FAILURE(card_folder());
    PackageSel = 0;
    ASSERT_EQ(texture_package_sel(), 0);
    ASSERT_NE(MakePackage_PaneID, 0);
    ASSERT_EQ(texture_package_make_start(1), 0);
    const std::string dir = kImport + "TEX/";
    EXPECT_TRUE(fmem_pump::run_until([&] { return root.exists(dir + "INSTALL.CFG"); }, 4 * Long))
        << log(log_size() > 4000 ? log_size() - 4000 : 0);
    for (const char *f : {"Tex1.zsp", "Tex2.zsp", "bmap_usr.lst"}) {
        EXPECT_TRUE(root.exists(dir + f)) << f;
        EXPECT_FALSE(root.read(dir + f).empty()) << f;
    }
    for (PaneNode *p = PaneRoot; p; p = p->next)
        EXPECT_TRUE(!p->title || std::strcmp(p->title, "Making Vector File") != 0) << (p->text ? p->text : "");
}

} // namespace
