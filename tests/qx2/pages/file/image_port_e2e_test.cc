// End to end inside a private network namespace, with the test process as
// the menu dialled straight to Varnix: the Image Import / Export page lists
// the pictures of the network share through the file daemon, and its
// import of LOGO.TIF and LOGO.TIF.SUB has the daemon convert both into
// compressed stills that arrive at the switcher's processor in the
// registers the page reserved for them; a picture whose name carries a
// comma never reaches a command line.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/pages/file/pc_file_imgport.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmem_pump.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

void le16(std::string &s, uint32_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void le32(std::string &s, uint32_t v)
{
    le16(s, v & 0xFFFF);
    le16(s, v >> 16);
}

// An uncompressed 8-bit RGB TIFF of our own drawing (a gradient), w x h, in
// one strip.
std::string tiff_file(uint32_t w, uint32_t h)
{
    struct Entry {
        uint16_t tag, type;
        uint32_t count, value;
    };
    const uint32_t entries = 9, ifd = 8, bits = ifd + 2 + entries * 12 + 4, pixels = bits + 6;
    const Entry dir[] = {
        {256, 4, 1, w},      {257, 4, 1, h},        {258, 3, 3, bits},     {259, 3, 1, 1},         {262, 3, 1, 2},
        {273, 4, 1, pixels}, {277, 3, 1, 3},        {278, 4, 1, h},        {279, 4, 1, w * h * 3},
    };
    std::string t = "II";
    le16(t, 42);
    le32(t, ifd);
    le16(t, entries);
    for (const Entry &e : dir) {
        le16(t, e.tag);
        le16(t, e.type);
        le32(t, e.count);
        if (e.type == 3 && e.count == 1) {
            le16(t, e.value);
            le16(t, 0);
        } else {
            le32(t, e.value);
        }
    }
    le32(t, 0);
    for (int k = 0; k < 3; k++)
        le16(t, 8);
    for (uint32_t y = 0; y < h; y++)
        for (uint32_t x = 0; x < w; x++) {
            t.push_back(static_cast<char>(x * 255 / w));
            t.push_back(static_cast<char>(y * 255 / h));
            t.push_back(static_cast<char>((x + y) & 0xFF));
        }
    return t;
}

class ImagePortEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        DEV_MySwr[0]->active_line = 3; // 1280 x 720 stills
        // A bank of 100 registers, none stored, as the switcher reports it.
        teach_registers(100, {});
        menu_kit::notify("16@Frame Mem@Status@Max Register#100");
        ASSERT_TRUE(fmem_pump::run_until([] { return FmemReg != nullptr && SYS_FmemRegMax == 100; }, Long));
        fmem_xport::pc_file_imgport_Reset();
        GL_NFS_Mounted = 1;
        fmem_xport::XportDevB = STORE_NETWORK;
        fmem_xport::XportDevStrB = "Network";
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            fmem::xfer_Reset();
            fmem_xport::pc_file_imgport_Reset();
            GL_NFS_Mounted = 0;
        }
        MenuInProcess::TearDown();
    }
    // Opens the page and waits until side B lists `count` pictures.
    bool listed(int count)
    {
        GL_CreatePage = 0;
        if (CreatePage(0x71620000) != 0)
            return false;
        return fmem_pump::run_until([&] { return fmem_xport::XportListMaxB >= count && fmem_xport::XportFinedEndCounter >= 2; },
                                    Long);
    }
    // Selects every listed picture and the first switcher's region button,
    // answers the import question with yes and waits for the list's end.
    bool import_all()
    {
        for (int r = 0; r < fmem_xport::XportListMaxB; r++)
            LS_SetSelected(2, r, 1);
        if (!RegionBtn[fmem::FMEM_ROW].buttons)
            PaneRegion_InitID(fmem::FMEM_ROW);
        for (PaneChoice *b = RegionBtn[fmem::FMEM_ROW].buttons; b && b->id >= 0; b++)
            b->state = b->id == 896 ? 2 : 0;
        if (fmem_xport::xport_import_exec(1) != 0) {
            std::string panes;
            for (const PaneNode *p = PaneRoot; p; p = p->next)
                panes += std::string(p->title ? p->title : "") + ": " + (p->text ? p->text : "") + "; ";
            ADD_FAILURE() << "import refused; panes " << panes << "bank " << SYS_FmemRegMax << " switchers "
                          << SYS_MySwrMax << " selected " << PaneRegion_IsSelected(fmem::FMEM_ROW, 896) << " rows "
                          << LS_IsSelected(2, 0) << LS_IsSelected(2, 1);
            return false;
        }
        return fmem_pump::run_until([] { return !BkgdFileTransfer_Check(0); }, 8 * Long);
    }
};

TEST_F(ImagePortEndToEnd, LogoAndItsSecondChannelArriveAsTwoStills)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("ImagePortEndToEnd.LogoAndItsSecondChannelArriveAsTwoStills");
    root.write("/var/nfs/user/root/LOGO.TIF", tiff_file(96, 64));
    root.write("/var/nfs/user/root/LOGO.TIF.SUB", tiff_file(96, 64));
    root.write("/var/nfs/user/root/deeper/OTHER.TIF", tiff_file(16, 16));
    ASSERT_TRUE(listed(2)) << log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0);
    // Pictures below the top are not listed with "/(root)".
    ASSERT_EQ(fmem_xport::XportListMaxB, 2);
    EXPECT_STREQ(fmem_xport::XportFile[0].name, "LOGO.TIF");
    EXPECT_STREQ(fmem_xport::XportFile[1].name, "LOGO.TIF.SUB");
    ASSERT_TRUE(import_all()) << log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0);
    std::vector<std::string> states;
    for (XferNode *n = fmem::FileXferList; n; n = n->next)
        states.push_back(std::to_string(n->state) + " " + n->message);
    EXPECT_EQ(Err_GetMax(), 0) << ::testing::PrintToString(states);
    // Every free register from 1 was reserved: the main picture's still
    // goes into register 1, the second channel's into register 2 (the
    // converter makes one still of each picture).
    const std::vector<std::string> puts = cpu.puts();
    EXPECT_NE(std::find(puts.begin(), puts.end(), "FMEM_001.SF2"), puts.end()) << ::testing::PrintToString(puts);
    EXPECT_NE(std::find(puts.begin(), puts.end(), "FMEM_002.SF2"), puts.end()) << ::testing::PrintToString(puts);
    EXPECT_GT(read_text(ftp + "/PROC/PUT/FMEM_001.SF2").size(), 48u);
}

TEST_F(ImagePortEndToEnd, APictureNamedWithACommaNeverReachesACommandLine)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("ImagePortEndToEnd.APictureNamedWithACommaNeverReachesACommandLine");
    root.write("/var/nfs/user/root/A,B.TIF", tiff_file(32, 32));
    root.write("/var/nfs/user/root/GOOD.TIF", tiff_file(32, 32));
    ASSERT_TRUE(listed(1)) << log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0);
    // The daemon's listing already leaves out a name its status line cannot
    // carry; whatever is listed is imported.
    for (const fmem_xport::XportFileNode &f : fmem_xport::XportFile)
        EXPECT_EQ(std::string(f.path).find(','), std::string::npos) << f.path;
    ASSERT_TRUE(import_all()) << log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0);
    EXPECT_EQ(Err_GetMax(), 0);
    for (XferNode *n = fmem::FileXferList; n; n = n->next)
        EXPECT_EQ(std::string(n->source).find("A,B"), std::string::npos) << n->source;
    const std::vector<std::string> puts = cpu.puts();
    EXPECT_NE(std::find(puts.begin(), puts.end(), "FMEM_001.SF2"), puts.end()) << ::testing::PrintToString(puts);
}

} // namespace
