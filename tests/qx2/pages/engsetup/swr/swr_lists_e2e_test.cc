// The lists and on/off items of the switcher setup pages on the real
// stack: the simulator's switcher holds the values, the real Varnix reads
// them for the lists the pages ask for (Input, Video Clip, V Blank /
// Through, Safe Title, M/E Output Assign, PGM Config) and answers each with
// a line per row, and an on/off item's put reaches the switcher.
#include "tests/procsim/plays_setup.h"
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

const std::string ES = "Engineering Setup@Switcher@";

class SwitcherSetupListsWithDaemon : public swr_daemon_stack::SetupStack {
protected:
    // The whole notification line Varnix sent qx2 that starts with `prefix`
    // at or after `from` of its answers, without its end; empty when none
    // came.
    std::string answer_line(const std::string &prefix, size_t from)
    {
        std::string found;
        wait_until(
            [&] {
                std::string all = answers();
                size_t at = all.find(prefix, from);
                if (at == std::string::npos)
                    return false;
                size_t end = all.find("\r\n", at);
                if (end == std::string::npos)
                    return false;
                found = all.substr(at, end - at);
                return true;
            },
            Long);
        return found;
    }
};

TEST_F(SwitcherSetupListsWithDaemon, InputListAndThroughModeComeFromTheSwitcherAndTheToggleReachesIt)
{
    // Input 3 with a phase of 5; inputs 1 and 3 in through mode.
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x11, 0x0A, 0x02}, {0x05}));
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x11, 0x0B, 0x02}, {0x01}));
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x11, 0x0B, 0x00}, {0x01}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7332.0", "add " + ES + "Input@1@Through Mode"));
    EXPECT_TRUE(sent_line("read " + ES + "Input@List", Long, from)) << tail(from);
    // The list answers a line per input with its phase and through mode.
    std::string one = answer_line(ES + "Input@List#1,", answers_from);
    ASSERT_FALSE(one.empty()) << tail(from);
    EXPECT_EQ(one.substr(one.rfind(',') + 1), "true") << one;
    std::string three = answer_line(ES + "Input@List#3,", answers_from);
    ASSERT_FALSE(three.empty()) << tail(from);
    EXPECT_NE(three.find(",5,true"), std::string::npos) << three;
    std::string eighty = answer_line(ES + "Input@List#80,", answers_from);
    EXPECT_NE(eighty.find(",false"), std::string::npos) << eighty;
    // The cursor input's through mode comes on its own, and the button
    // puts the other state, which the switcher gets.
    ASSERT_EQ(answer_line(ES + "Input@1@Through Mode#", answers_from), ES + "Input@1@Through Mode#true") << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    press(50);
    EXPECT_TRUE(sent_line("put " + ES + "Input@1@Through Mode#false", Long, from)) << tail(from);
    EXPECT_TRUE(got_hex("01 03 05 20 91 0B 00 00")) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSetupListsWithDaemon, FmAutoStoreComesFromTheSwitcherAndTheToggleReachesIt)
{
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x08, 0x00}, {0x01}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7335.0", "read " + ES + "Key/Wipe@FM Auto Store"));
    ASSERT_EQ(answer_line(ES + "Key/Wipe@FM Auto Store#", answers_from), ES + "Key/Wipe@FM Auto Store#true")
        << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    press(54);
    EXPECT_TRUE(sent_line("put " + ES + "Key/Wipe@FM Auto Store#false", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame("20 88 00", "00")) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSetupListsWithDaemon, OutputListsAreReadFromTheSwitcher)
{
    // Output 1: white clip 100.00, dark clip 0.00, chroma clip 90.00; box 1
    // of its safe title at 75 %.
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x11, 0x89, 0x00}, {0xEB, 0x00}));
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x11, 0x8A, 0x00}, {0x10, 0x00}));
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x11, 0x8B, 0x00}, {0xC9, 0x9A}));
    ASSERT_TRUE(procsim::setup_report(*sim, 1, {0x20, 0x02, 0x88, 0x00}, {0xBF, 0xFF}));
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {10}));

    struct Case {
        const char *page, *line; // page id, a line its creation sends
        const char *first;       // the start of output 1's answer line
        const char *holds;       // what that line holds
        const char *last;        // the start of output 48's
    } cases[] = {
        {"7333.2", "read Engineering Setup@Switcher@Output@Video Clip@List", "Output@Video Clip@List#1,",
         ",100.00,0.00,90.00", "Output@Video Clip@List#48,"},
        {"7333.3", "add Engineering Setup@Switcher@Output@V Blank/Through@List", "Output@V Blank/Through@List#1,", ",",
         "Output@V Blank/Through@List#48,"},
        {"7333.4", "read Engineering Setup@Switcher@Output@Safe Title@List", "Output@Safe Title@List#1,", ",75.00",
         "Output@Safe Title@List#48,"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        size_t from = sent_size(), answers_from = answers().size();
        ASSERT_NO_FATAL_FAILURE(open(c.page, c.line));
        std::string one = answer_line(ES + c.first, answers_from);
        EXPECT_NE(one.find(c.holds), std::string::npos) << one << tail(from);
        EXPECT_FALSE(answer_line(ES + c.last, answers_from).empty()) << tail(from);
    }
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSetupListsWithDaemon, ConfigListsAreReadFromTheSwitcher)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    // M/E Output Assign: a line per bank, P/P first. PGM Config reads the
    // M/E Output Assign list and its own.
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7331.1", "read " + ES + "Config@M/E Output Assign@List"));
    EXPECT_FALSE(answer_line(ES + "Config@M/E Output Assign@List#P/P,", answers_from).empty()) << tail(from);
    from = sent_size();
    answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7331.2", "read " + ES + "Config@PGM Config@List"));
    EXPECT_FALSE(answer_line(ES + "Config@M/E Output Assign@List#P/P,", answers_from).empty()) << tail(from);
    EXPECT_FALSE(answer_line(ES + "Config@PGM Config@List#", answers_from).empty()) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
