// End to end: the test binary run as the menu program under Xvfb, its
// text link on loopback to a scripted stand-in for the daemon. At start-up
// the register cache asks for its 84 lists in order; when the stand-in
// reports the panel's switcher (with the new frame memory) the 16 lists of
// the Sub regions and the 8 clip-event lists follow. List notifications
// sent by the stand-in reach the cache: on the clip-event page (6321.2)
// the stored clip event of register 1 marks its frame memory.
#include "qx2/pages/registers/snapshot_clipevent.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

// The clip-event page in the page table of this run: its own row when the
// table has it, else in place of the frame-memory status page.
void install_clipevent_row()
{
    for (PageTable *row = PageTableRows; row->id != 0xFFFFFFFF; row++)
        if (row->id == PageRow_SnapshotClipEvent.id)
            return;
    for (PageTable *row = PageTableRows; row->id != 0xFFFFFFFF; row++)
        if (row->id == 0x25000000) {
            *row = PageRow_SnapshotClipEvent;
            return;
        }
}

__attribute__((constructor)) void run_as_qx2_with_clipevent_page(int argc, char **argv, char **)
{
    if (!std::getenv("REG_CACHE_RUN_AS_QX2"))
        return;
    install_clipevent_row();
    std::exit(qx2_main(argc, argv));
}

// The lines of text (cut at '\n') from offset from.
std::vector<std::string> lines_of(const std::string &text, size_t from)
{
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = from; i < text.size(); i++) {
        if (text[i] == '\n') {
            out.push_back(cur);
            cur.clear();
        } else if (text[i] != '\r') {
            cur += text[i];
        }
    }
    return out;
}

// Where `block` stands as consecutive lines in `lines`, -1 when nowhere.
long find_block(const std::vector<std::string> &lines, const std::vector<std::string> &block)
{
    for (size_t i = 0; i + block.size() <= lines.size(); i++) {
        size_t k = 0;
        while (k < block.size() && lines[i + k] == block[k])
            k++;
        if (k == block.size())
            return static_cast<long>(i);
    }
    return -1;
}

std::vector<std::string> init_lines()
{
    std::vector<std::string> v;
    for (const char *r : {"M/E-1", "M/E-2", "M/E-3", "P/P", "User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8",
                          "VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8", "Dev1", "Dev2", "Dev3", "Dev4",
                          "Dev5", "Dev6", "Dev7", "Dev8", "Dev9", "Dev10", "Dev11", "Dev12", "P-Bus", "GPI", "MACRO"})
        v.push_back(std::string("add Effect@Effect@Attribute@List@") + r);
    v.push_back("add Effect@Master Timeline@Store/Recall@List");
    for (const char *r : {"M/E-1", "M/E-2", "M/E-3", "P/P", "User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8",
                          "VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8", "RTR"})
        v.push_back(std::string("add Snapshot@Snapshot@Attribute@") + r + "@List");
    v.push_back("add Snapshot@Master Snapshot@Store/Recall@List");
    for (const char *r : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        v.push_back(std::string("add Snapshot@Wipe Snapshot@") + r + "@List");
    for (const char *r : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        v.push_back(std::string("add Snapshot@VQE Snapshot@") + r + "@List");
    for (const char *b : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        for (const char *k : {"Key1", "Key2", "Key3", "Key4"})
            v.push_back(std::string("add Snapshot@Key Snapshot@Attribute@") + b + "@" + k + "@List");
    v.push_back("add Shotbox@Register@Store/Recall@List");
    v.push_back("add Macro@Register@List");
    return v;
}

std::vector<std::string> mp2_lines()
{
    std::vector<std::string> v;
    const char *subs[4] = {"M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub"};
    for (const char *r : subs)
        v.push_back(std::string("add Effect@Effect@Attribute@List@") + r);
    for (const char *r : subs)
        v.push_back(std::string("add Snapshot@Snapshot@Attribute@") + r + "@List");
    for (const char *r : subs)
        v.push_back(std::string("add Snapshot@Wipe Snapshot@") + r + "@List");
    for (const char *r : subs)
        v.push_back(std::string("add Snapshot@VQE Snapshot@") + r + "@List");
    return v;
}

std::vector<std::string> fmemv6_lines()
{
    std::vector<std::string> v;
    for (int u = 1; u <= 8; u++)
        v.push_back("add Snapshot@Snapshot@Clip Event@User" + std::to_string(u) + "@List");
    return v;
}

class CacheEndToEnd : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(menu_kit::self_path(), {{"REG_CACHE_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
};

TEST_F(CacheEndToEnd, SubscriptionsAndListsReachTheCache)
{
    // Start-up: the 84 lines in order, and no list of a Sub region or of
    // the clip events before the switcher is known.
    std::vector<std::string> start = lines_of(text, 0);
    EXPECT_GE(find_block(start, init_lines()), 0) << "the 84 list subscriptions are not there in order";
    EXPECT_EQ(find_block(start, {mp2_lines()[0]}), -1);
    EXPECT_EQ(find_block(start, {fmemv6_lines()[0]}), -1);

    // The panel's switcher with the new frame memory.
    size_t from = text.size();
    mark_now();
    say(pages_kit::switcher_config("SWR000D001", "10.128.2.1"));
    ASSERT_TRUE(has("add Snapshot@Snapshot@Clip Event@User8@List\n")) << text.substr(from);
    ASSERT_TRUE(lines_read());
    std::vector<std::string> later = lines_of(text, from);
    EXPECT_GE(find_block(later, mp2_lines()), 0) << text.substr(from);
    EXPECT_GE(find_block(later, fmemv6_lines()), 0) << text.substr(from);

    // The clip-event page, FM1 owned by User1, a clip event on in register
    // 1 of User1 on FM1: the page marks FM1 with three orange lines.
    mark_now();
    say({"Page#6321.2"});
    ASSERT_TRUE(has("add Frame Mem@Clip@Pair@FM7&8\n")) << text.substr(mark);
    say({"Engineering Setup@Switcher@Config@User1-8 Config@User1#110",
         "Snapshot@Snapshot@Clip Event@User1@List#FM1,1,ON,OFF,OFF,MCLIP0001,0,0"});
    ASSERT_TRUE(lines_drawn());
    auto marked = [](const menu_kit::Shot &s) {
        int n = 0;
        for (int x = 125; x < 165; x++)
            for (int y = 158; y <= 160; y++)
                n += menu_kit::surface_rgb(s.get(), x, y) == 0xE48B1B;
        return n == 40 * 3;
    };
    menu_kit::Shot s = shot_until(marked);
    ASSERT_NE(s, nullptr) << "FM1 was not marked by the stored clip event";
    // FM2 has none.
    EXPECT_NE(menu_kit::surface_rgb(s.get(), 189 + 10, 159), 0xE48B1Bu);
}

} // namespace
