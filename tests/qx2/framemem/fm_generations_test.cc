// The two frame-memory generations share the frame-memory objects and the
// model: a page of the older generation, once closed, leaves nothing
// behind that the newer generation's pages would send again. Opening the
// newer status page after any older page sends exactly what opening it
// alone sends.
#include "qx2/pages/file/pc_file_bkgd.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kHome = 0x00110000, kNewerStatus = 0x25000000;

// The group's background-transfer notice, which a page request shows only
// while a file transfer runs.
bool transfer_notice(const PageTable &row)
{
    for (const PageSlot &slot : row.slots)
        if (slot.kind == OBJ_PC && slot.def == &pc_file_bkgdfiletransfer)
            return true;
    return false;
}

class FmGenerations : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        for (const std::string &l : pages_kit::switcher_config("PNL0001001", "10.128.3.1"))
            notify(l);
        for (const std::string &l : pages_kit::fmem_lines(1000, {{1, "ONE"}, {2, "TWO"}}))
            notify(l);
        tick();
        sent();
    }
    // Home, then the newer status page in the newer generation: what the
    // status page's opening sent.
    Lines open_newer_status()
    {
        SYS_FmemV6 = 0;
        open(kHome);
        tick();
        sent();
        SYS_FmemV6 = 1;
        open(kNewerStatus);
        tick();
        Lines lines = sent();
        SYS_FmemV6 = 0;
        open(kHome);
        tick();
        sent();
        return lines;
    }
};

TEST_F(FmGenerations, AnOlderPageClosedLeavesTheNewerStatusPageItsOwnLines)
{
    const Lines alone = open_newer_status();
    ASSERT_FALSE(alone.empty());
    int older = 0;
    for (PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++) {
        if (row->id >> 24 != 0x21 || transfer_notice(*row))
            continue;
        SCOPED_TRACE(testing::Message() << std::hex << row->id);
        // (The disk pages show the entry page on this system's switcher.)
        GL_CreatePage = 0;
        ASSERT_EQ(CreatePage(row->id), 0);
        ASSERT_EQ(GL_NowPage >> 24, 0x21u);
        older++;
        tick();
        EXPECT_FALSE(sent().empty());
        EXPECT_EQ(open_newer_status(), alone);
    }
    EXPECT_GT(older, 0);
}

} // namespace
