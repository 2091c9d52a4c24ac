// zekmain against a stand-in Varnix: the initial-settings menu opened from
// the edit console with "INIT" and worked with the panel's keys. User bits
// typed with digits and letters, a pre-roll adjusted, a page's change
// dropped with "F10", and the EDL (restored at start-up with one edit)
// cleared; what reaches the panel and the resume file are checked.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/support/support.h"
#include "tests/zekmain/support/lm_kit.h"
#include "tests/zekmain/support/init_kit.h"
#include "tests/zekmain/support/zekmain_stack.h"
#include "zekmain/resume/zek_resume.h"

using namespace testsupport;

namespace {

using zekmain_stack::Bytes;
using zekmain_stack::Frame;
using zekmain_stack::Panel;
using init_kit::digit_key;

enum : uint16_t {
    INIT_KEY = 0x1081,
    RET = 0x100F,
    ENTER = 0x102A,
    ALL_STOP = 0x1039,
    DOWN = 0x103E,
    END = 0x10C4,
    PLUS = 0x1050,
    F1 = 0x1053,
    F3 = 0x1055,
    F10 = 0x105C,
    STORE = 0x1104,
};

// Offsets in the resume file: the initial-settings record and its system
// fields.
constexpr size_t kInit = 1344;
constexpr size_t kPreRoll = kInit + 8;
constexpr size_t kCfLearn = kInit + 28;
constexpr size_t kUserBit = kInit + 30;

uint32_t le32(const std::string &f, size_t at)
{
    uint32_t v = 0;
    std::memcpy(&v, f.data() + at, 4);
    return v;
}

bool is(const Frame &f, uint16_t aid, const Bytes &data) { return f.aid == aid && f.data == data; }

const Bytes kPatternInit = {0x80, 0x02, 1};
const Bytes kPatternEdit = {0x80, 0x02, 2};
const Bytes kBeepDone = {0x80, 0x03, 10};

class InitConsoleEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(varnix.listening());
        const TempRoot &root = varnix.root;
        root.mkdirs("/data");
        // A current project and EDL, so that the editor starts in the edit
        // console.
        _ZEK_PROJ_RSM proj{};
        proj.version = ZEK_RESUME_VERSION;
        std::strcpy(proj.proj, "PROJ1");
        std::strcpy(proj.edl, "EDL1");
        root.write("/data/zekprojresume.dat", std::string(reinterpret_cast<const char *>(&proj), sizeof(proj)));
        // The internal EDL's backup slot 0 holds one edit.
        lm_kit::List list{64};
        auto dc = lm_kit::cut_dc(1);
        ASSERT_EQ(lm_kit::store(list, dc.get()), 0);
        root.write("/data/internal_edl.0", init_kit::edl_image(list));
        const int32_t slot = 0;
        root.write("/data/internal_edl_no", std::string(reinterpret_cast<const char *>(&slot), 4));
        log = varnix.log();
        panel = varnix.start(zek, {}, {{"ZEKMAIN_DATA_DIR", "/data/"}}, log);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->wait_for(0x2000, {0x00, 0x01}, kWaitMs)) << read_text(log);
        panel->answer_start_up_reads();
        ASSERT_TRUE(panel->pump_until([&] { return read_text(log).find("Initializing Done.") != std::string::npos; },
                               30000))
            << read_text(log);
    }
    void TearDown() override { zekmain_stack::end_editor(zek); }

    void keys(std::initializer_list<uint16_t> codes)
    {
        for (uint16_t c : codes)
            panel->key(c);
    }
    void type(const char *digits)
    {
        for (const char *p = digits; *p; ++p)
            panel->key(digit_key(*p));
    }
    std::string resume() { return varnix.root.read("/data//zekresume.dat"); }
    // Waits for the resume file to hold what cond accepts.
    bool resume_holds(const std::function<bool(const std::string &)> &cond)
    {
        return wait_until(
            [&] {
                std::string f = resume();
                return f.size() == sizeof(_ZekResumeData) && cond(f);
            },
            kWaitMs);
    }

    zekmain_stack::StandInVarnix varnix;
    Child zek;
    std::string log;
    std::unique_ptr<Panel> panel;
};

TEST_F(InitConsoleEndToEnd, SystemPageClearEdlAndDrop)
{
    EXPECT_EQ(read_text(log).find("lm_restoreEDLImage"), std::string::npos);

    // User bits: "INIT", the system page, row 4, "1", "F1", "F3", "ENTER",
    // then "RET" confirms and writes the resume file.
    keys({INIT_KEY, F1});
    ASSERT_TRUE(panel->wait_for(0x2004, kPatternInit, kWaitMs)) << read_text(log);
    keys({DOWN, DOWN, DOWN, DOWN});
    type("1");
    keys({F1, F3, ENTER, RET});
    ASSERT_TRUE(panel->wait_for(0x2004, kPatternEdit, kWaitMs));
    ASSERT_TRUE(resume_holds([](const std::string &f) { return le32(f, kUserBit) == 0x1AC; })) << read_text(log);

    // Pre-roll: set to 5 seconds, then "+ PLUS", "2", "0", "0", "ENTER".
    keys({INIT_KEY, F1, DOWN});
    type("500");
    panel->key(ENTER);
    panel->key(PLUS);
    type("200");
    keys({ENTER, RET});
    ASSERT_TRUE(panel->wait_for(0x2004, kPatternInit, kWaitMs));
    ASSERT_TRUE(panel->wait_for(0x2004, kPatternEdit, kWaitMs));
    ASSERT_TRUE(resume_holds([](const std::string &f) {
        const uint8_t type = uint8_t(f[kPreRoll + 4]);
        const uint32_t sec = type == 3 ? 50 : type == 4 ? 48 : 60;
        return le32(f, kPreRoll) == 7 * sec;
    })) << read_text(log);

    // "F10" drops the page: the CF learn toggled on row 8 is gone, so
    // confirming the system page afterwards writes it unchanged.
    keys({INIT_KEY, F1, END, ALL_STOP, F10});
    keys({INIT_KEY, F1, RET});
    ASSERT_TRUE(panel->wait_for(0x2004, kPatternInit, kWaitMs));
    ASSERT_TRUE(panel->wait_for(0x2004, kPatternEdit, kWaitMs));
    ASSERT_TRUE(panel->wait_for(0x2004, kPatternInit, kWaitMs));
    ASSERT_TRUE(panel->wait_for(0x2004, kPatternEdit, kWaitMs));
    const std::string after_drop = resume();
    EXPECT_EQ(uint8_t(after_drop[kCfLearn]), 0);
    EXPECT_EQ(le32(after_drop, kUserBit), 0x1ACu);

    // Clearing the EDL: the clear-EDL page opens (the EDL holds its edit),
    // "STORE" starts the clearing and its internal key finishes it with the
    // completion beep, back in the edit console.
    keys({INIT_KEY, F10, F1});
    ASSERT_TRUE(panel->wait_for(0x2004, kPatternInit, kWaitMs)) << read_text(log);
    panel->key(STORE);
    bool edit_before_beep = false;
    ASSERT_TRUE(panel->wait(
        [&](const Frame &f) {
            if (is(f, 0x2004, kPatternEdit))
                edit_before_beep = true;
            return is(f, 0x2003, kBeepDone);
        },
        kWaitMs))
        << read_text(log);
    EXPECT_TRUE(edit_before_beep);

    // The EDL is empty now: the clear-EDL page no longer opens, and "RET"
    // leaves from the main page.
    keys({INIT_KEY, F10, F1, RET});
    bool opened = false, cleared = false;
    ASSERT_TRUE(panel->wait(
        [&](const Frame &f) {
            opened = opened || is(f, 0x2004, kPatternInit);
            cleared = cleared || is(f, 0x2003, kBeepDone);
            return is(f, 0x2004, kPatternEdit);
        },
        kWaitMs));
    EXPECT_FALSE(opened);
    EXPECT_FALSE(cleared);

    // Nor does "STORE" reach a clear-EDL page there: with the menu's main
    // page open it is the edit console's own key, a store of the edit, and
    // the menu closes (the panel's assign-key control is switched off as the
    // dialog closes). A mark first: its beep is the point after which frames
    // count.
    keys({INIT_KEY, F10, F1});
    panel->send(0x2005, {0x80, 0x04, 0, 3, 0x01, 0x00, 0x00, 0x00});
    ASSERT_TRUE(panel->wait_for(0x2003, {0x80, 0x03, 1}, kWaitMs)) << read_text(log);
    panel->key(STORE);
    opened = false;
    ASSERT_TRUE(panel->wait(
        [&](const Frame &f) {
            opened = opened || is(f, 0x2004, kPatternInit);
            return is(f, 0x2004, {0x80, 0x06, 0});
        },
        kWaitMs))
        << read_text(log);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(zek.running());
}

} // namespace
