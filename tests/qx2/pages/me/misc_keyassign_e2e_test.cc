// End to end: the M/E Key Assign page (1175) through Varnix and the
// simulator's switcher, which holds the switcher configuration: M/E-1 in
// Multi Program 2 with PGM1 and PGM2 on outputs 1 and 2, and the key
// enables of its programs. The page reads the configuration lists when it
// opens; a touch on a Key button puts the flipped enable of that key, the
// switcher takes it, and the list line that comes back lights the key's
// lamp. A programme name that comes in longer than the page's own names
// never reaches a put path: the put names the entry by the bank and
// programme names of the page.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;
using procsim::Bytes;

const std::string Cfg = "Engineering Setup@Switcher@Config@";

// Bank index 1 is M/E-1 in the switcher's configuration items.
constexpr uint8_t ME1 = 0x01;
// A key enable of M/E-1: [0x20][0x12][0x0D][bank][programme 0-3][key 1-4].
Bytes key_item(uint8_t pgm, uint8_t key) { return Bytes{0x20, 0x12, 0x0D, ME1, pgm, key}; }

class MeKeyAssignWithDaemon : public swr_daemon_stack::SetupStack {
protected:
    void SetUp() override
    {
        SetupStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // M/E-1 in Multi Program 2, the configuration recall on.
        ASSERT_TRUE(sim->swr_report(1, {0x20, 0x12, 0x0A, ME1}, {0x04}));
        ASSERT_TRUE(sim->swr_report(1, {0x20, 0x12, 0x19}, {0x01}));
        // OUT1 PGM1, OUT2 PGM2, the rest N/A.
        const uint8_t outs[6] = {0x00, 0x01, 0x0B, 0x0B, 0x0B, 0x0B};
        for (uint8_t o = 0; o < 6; o++)
            ASSERT_TRUE(sim->swr_report(1, {0x20, 0x12, 0x0B, ME1, o}, {outs[o]}));
        // PGM1: Key2 enabled; PGM2: Key1 and Key3 enabled.
        ASSERT_TRUE(sim->swr_report(1, key_item(0, 2), {0x01}));
        ASSERT_TRUE(sim->swr_report(1, key_item(1, 1), {0x01}));
        ASSERT_TRUE(sim->swr_report(1, key_item(1, 3), {0x01}));
    }
    // The middle of Key k (1-4) of programme p (1-4).
    static int key_x(int k) { return 308 + 98 * (k - 1) + 42; }
    static int key_y(int p) { return 229 + 73 * (p - 1) + 32; }
    // The faces of Key k of programmes p and q look the same in `s`.
    static bool same_face(const menu_kit::Shot &s, int k, int p, int q)
    {
        for (int y = -30; y <= 30; y++)
            for (int x = -40; x <= 40; x++)
                if (menu_kit::surface_rgb(s.get(), key_x(k) + x, key_y(p) + y) !=
                    menu_kit::surface_rgb(s.get(), key_x(k) + x, key_y(q) + y))
                    return false;
        return true;
    }
    // Varnix told qx2 the PGM Config list line of `name` with these key
    // states (whatever the background), at or after `from`.
    bool told_keys(const std::string &name, const std::string &keys, size_t from)
    {
        const std::string head = Cfg + "PGM Config@List#" + name + ",";
        return wait_until(
            [&] {
                std::string a = answers();
                for (size_t p = a.find(head, from); p != std::string::npos; p = a.find(head, p + 1)) {
                    size_t e = a.find("\r\n", p);
                    if (e != std::string::npos && e >= keys.size() && a.compare(e - keys.size(), keys.size(), keys) == 0)
                        return true;
                }
                return false;
            },
            Long);
    }
    bool switcher_holds(const Bytes &item, const Bytes &value)
    {
        return wait_until([&] { return sim->swr_value(1, item) == value; }, Long);
    }
};

TEST_F(MeKeyAssignWithDaemon, KeyTouchReachesTheSwitcherAndTheListLightsTheLamp)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("1175.0", "add " + Cfg + "Recall M/E Config"));
    EXPECT_TRUE(sent_line("read " + Cfg + "M/E Config@M/E-1", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("read " + Cfg + "M/E Output Assign@List", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("read " + Cfg + "PGM Config@List", Long, from)) << tail(from);
    ASSERT_TRUE(answered(Cfg + "M/E Config@M/E-1#Multi Program 2", answers_from)) << tail(from);
    ASSERT_TRUE(told_keys("M/E-1 PGM1", ",Disable,Enable,Disable,Disable", answers_from))
        << answers().substr(answers_from, 4000) << tail(from);
    ASSERT_TRUE(told_keys("M/E-1 PGM2", ",Enable,Disable,Enable,Disable", answers_from))
        << answers().substr(answers_from, 4000) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // PGM2's Key1 is lit, PGM1's is not.
    ASSERT_NE(shot_until([&](const menu_kit::Shot &s) { return !same_face(s, 1, 1, 2); }),
              nullptr);

    // PGM1's Key1 enables the key; the switcher takes it.
    sim->clear_received();
    from = sent_size();
    answers_from = answers().size();
    click(key_x(1), key_y(1));
    ASSERT_TRUE(sent_line("put " + Cfg + "PGM Config@Key1@M/E-1 PGM1#Enable", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_holds(key_item(0, 1), {0x01})) << procsim::to_hex(sim->swr_value(1, key_item(0, 1)));
    ASSERT_TRUE(told_keys("M/E-1 PGM1", ",Enable,Enable,Disable,Disable", answers_from))
        << answers().substr(answers_from, 4000) << tail(from);
    // The list line lights the lamp: PGM1's Key1 looks as PGM2's.
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return same_face(s, 1, 1, 2); }), nullptr);

    // And back: Disable.
    from = sent_size();
    answers_from = answers().size();
    click(key_x(1), key_y(1));
    ASSERT_TRUE(sent_line("put " + Cfg + "PGM Config@Key1@M/E-1 PGM1#Disable", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_holds(key_item(0, 1), {0x00})) << procsim::to_hex(sim->swr_value(1, key_item(0, 1)));
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return !same_face(s, 1, 1, 2); }), nullptr);
    EXPECT_TRUE(qx2.running());
}

TEST_F(MeKeyAssignWithDaemon, AProgrammeNameLongerThanThePagesNeverEntersThePutPath)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("1175.0", "add " + Cfg + "Recall M/E Config"));
    ASSERT_TRUE(told_keys("M/E-1 PGM2", ",Enable,Disable,Enable,Disable", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // A line whose name carries a path of its own (the switcher cannot send
    // it; the relay hands it to qx2 as Varnix would).
    ASSERT_TRUE(tell({Cfg + "PGM Config@List#M/E-1 PGM2@X#Y,BkgdA,Enable,Enable,Enable,Enable"}));
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    click(key_x(3), key_y(2));
    ASSERT_TRUE(sent_line("put " + Cfg + "PGM Config@Key3@M/E-1 PGM2#Disable", Long, from)) << tail(from);
    EXPECT_EQ(sent().find("@X", from), std::string::npos) << tail(from);
    EXPECT_TRUE(switcher_holds(key_item(1, 3), {0x00})) << procsim::to_hex(sim->swr_value(1, key_item(1, 3)));
    EXPECT_TRUE(qx2.running());
}

} // namespace
