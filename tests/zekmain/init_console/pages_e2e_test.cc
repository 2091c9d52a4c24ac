// zekmain against a stand-in Varnix playing the panel: the initial-settings
// menu opened from the edit console with "INIT", recorders assigned on the
// first assignment page and a GPI reaction time typed on the GPI page; what
// the editor sends to the panel on "RET" and what its resume file holds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/support/support.h"
#include "tests/zekmain/support/editor_files_kit.h"
#include "tests/zekmain/support/zekmain_stack.h"

using namespace testsupport;

namespace {

using zekmain_stack::Bytes;
using zekmain_stack::Frame;
using zekmain_stack::Panel;

constexpr size_t kResumeSize = 11302;
constexpr size_t kInitRecord = 1344; // the initial-settings record in the resume file
constexpr size_t kLogicalId = 44;    // Dev_Data.LogicalID
constexpr size_t kGpiRctTime = 2262; // Gpi_Data.GpiRctTime

bool sub_is(const Frame &f, uint16_t aid, uint16_t sub)
{
    return f.aid == aid && f.data.size() >= 2 && (f.data[0] << 8 | f.data[1]) == sub;
}

int32_t resume_id(const std::string &f, int slot)
{
    int32_t v = 0;
    std::memcpy(&v, f.data() + kInitRecord + kLogicalId + 4 * slot, 4);
    return v;
}

TEST(AsgnEndToEnd, RecordersAndGpiReactionTimeReachPanelAndResumeFile)
{
    zekmain_stack::StandInVarnix varnix;
    ASSERT_TRUE(varnix.listening());
    const TempRoot &root = varnix.root;
    const std::string log = varnix.log();
    varnix.root.mkdirs("/data");
    varnix.root.write("/data/zekprojresume.dat", editor_files_kit::proj_resume("PRJ", "EDL"));
    Child zek;
    auto panel = varnix.start(zek, {}, {{"ZEKMAIN_DATA_DIR", "/data/"}}, log);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->wait_for(0x2000, {0x00, 0x01}, kWaitMs)) << read_text(log);
    panel->answer_start_up_reads();
    ASSERT_TRUE(panel->pump_until([&] { return read_text(log).find("Initializing Done.") != std::string::npos; }, 30000))
        << read_text(log);
    // The full assignment of the start-up: 90 slots.
    ASSERT_TRUE(panel->wait(
        [](const Frame &f) { return sub_is(f, 0x2007, 0x8001) && f.data.size() == 3 + 720 && f.data[2] == 90; },
        kWaitMs));

    // "INIT", "F4": the first assignment page, logical-ID column, row 0.
    // R1, R2 and R3 on slots 0-2, then P1 on the R2 slot: the R3 slot
    // becomes R2. "RET" confirms.
    for (uint16_t k : {0x1081, 0x1056, 0x101E, 0x103E, 0x1117, 0x103E, 0x1118, 0x103D, 0x101F, 0x100F})
        panel->key(k);
    const Bytes assign = {0x80, 0x01, 3,    0, 73, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1,    0,
                          0,    0xFF, 0xFF, 0xFF, 0xFF, 2, 74, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(panel->wait([&](const Frame &f) { return f.aid == 0x2007 && f.data == assign; }, kWaitMs))
        << read_text(log);
    ASSERT_TRUE(wait_until(
        [&] {
            const std::string f = root.read("/data//zekresume.dat");
            return f.size() == kResumeSize && resume_id(f, 0) == 73 && resume_id(f, 1) == 1 && resume_id(f, 2) == 74;
        },
        kWaitMs))
        << read_text(log);
    EXPECT_EQ(resume_id(root.read("/data//zekresume.dat"), 3), 78);

    // The main page is open again: "F7" opens the GPI page; "4", "2",
    // "ENTER" store 42 for port 1, "RET" confirms.
    for (uint16_t k : {0x1059, 0x1043, 0x1048, 0x102A, 0x100F})
        panel->key(k);
    ASSERT_TRUE(wait_until(
        [&] {
            const std::string f = root.read("/data//zekresume.dat");
            return f.size() == kResumeSize && uint8_t(f[kInitRecord + kGpiRctTime]) == 42;
        },
        kWaitMs))
        << read_text(log);
    const std::string f = root.read("/data//zekresume.dat");
    EXPECT_EQ(uint8_t(f[kInitRecord + kGpiRctTime + 1]), 1);
    // The recorders stayed as confirmed.
    EXPECT_EQ(resume_id(f, 2), 74);
    EXPECT_TRUE(zek.running());
    zekmain_stack::end_editor(zek);
}

} // namespace
