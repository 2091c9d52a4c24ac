// Non-stop switcher entries of a continuous record: one 6-byte entry per
// edit, 151 to a message, on the editor link.
#include <sys/socket.h>

#include "tests/zekmain/support/swer_kit.h"

using namespace swer_kit;

namespace {

// Keeps one continuous record and plays it through ax_snd_swer_ns_data. A test appends edits with
// add(), picks the program control value with control(), makes the call and reads the result back
// through sent(), which takes the messages off the link. What one check leaves unread therefore
// shows up in the next.
class SwerNs : public SwerEnv {
protected:
    std::unique_ptr<NS_REC_INF> ns = std::make_unique<NS_REC_INF>();
    SwerNs()
    {
        // Type 1 with a non-zero v_map is an insert that carries video, so by default a test gets
        // a message. Tests that want silence change one of these fields.
        ns->edtmd.type = 1;
        ns->edtmd.v_map = 1;
        ns->edtmd.a_map = 3;
    }
    void add(uint8_t eff, uint8_t from, uint8_t to, uint16_t ptrn = 0, uint8_t info = 0)
    {
        // Appends at cnt and moves it on, so the order of calls is the order of entries in the
        // message.
        NS_REC_EDT_INF &e = ns->inf[ns->cnt++];
        e.efftype = eff;
        e.swxpt[0] = from;
        e.swxpt[1] = to;
        e.ptrn = ptrn;
        e.edtinf = info;
    }
    // The non-stop switcher messages sent since the last call.
    std::vector<Bytes> sent()
    {
        std::vector<Bytes> out;
        // The size test comes first so that a short payload is not indexed. The two leading bytes
        // 82 04 are dropped, which leaves a multiple of 6 bytes, one group per edit.
        for (const auto_ex_kit::Pip &p : pips())
            if (p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x82 && p.data[1] == 0x04)
                out.emplace_back(p.data.begin() + 2, p.data.end());
        return out;
    }
};

using SwerNonStop = SwerNs;

TEST_F(SwerNonStop, EntryOfEveryEffect)
{
    // ctl0 is the entry expected under program control 0, ctl5 under 5. In the first byte, 02 goes
    // with a from source, 04 with a to source, 08 with a transition, 10 with a wipe and 01 with a
    // wipe whose info is 1. So the first wipe gives 10+08+04+02+01 = 1F, and under control 5,
    // where both sources drop out, 19. Sources 0 and 255 count as none, and only wipes keep the
    // pattern.
    struct {
        uint8_t eff, from, to;
        uint16_t ptrn;
        uint8_t info;
        const char *ctl0, *ctl5;
    } rows[] = {
        {DM_EFF_CUT, 5, 9, 0, 0, "02 05 00 00 0000", "00 00 00 00 0000"},
        {DM_EFF_CUT, 0, 9, 0, 0, "00 00 00 00 0000", "00 00 00 00 0000"},
        {DM_EFF_CUT, 255, 9, 0, 0, "00 00 00 00 0000", "00 00 00 00 0000"},
        {DM_EFF_MAN, 3, 4, 0, 0, "06 03 04 00 0000", "00 00 00 00 0000"},
        {DM_EFF_KEY, 3, 255, 0, 0, "02 03 00 00 0000", "00 00 00 00 0000"},
        {DM_EFF_KEY, 3, 7, 0, 0, "06 03 07 00 0000", "00 00 00 00 0000"},
        {DM_EFF_MIX, 1, 2, 0, 0, "0E 01 02 02 0000", "08 00 00 02 0000"},
        {DM_EFF_WIPE, 1, 2, 0x0123, 1, "1F 01 02 04 0123", "19 00 00 04 0123"},
        {DM_EFF_WIPE, 1, 0, 0x0123, 0, "1A 01 00 04 0123", "18 00 00 04 0123"},
        {DM_EFF_SMIX, 1, 2, 0x0123, 1, "0E 01 02 10 0000", "08 00 00 10 0000"},
        {DM_EFF_NAM, 1, 2, 0, 0, "0E 01 02 08 0000", "08 00 00 08 0000"},
        {DM_EFF_DEFAULT, 1, 2, 0, 0, "02 01 00 00 0000", "00 00 00 00 0000"},
    };
    std::string want0, want5;
    for (const auto &r : rows) {
        add(r.eff, r.from, r.to, r.ptrn, r.info);
        want0 += r.ctl0;
        want5 += r.ctl5;
    }
    EXPECT_EQ(ax_snd_swer_ns_data(ns.get(), nullptr), 0);
    std::vector<Bytes> m = sent();
    ASSERT_EQ(m.size(), 1u);
    // The twelve rows are joined in order, so this compares one 72-byte message and a wrong entry
    // order fails too.
    EXPECT_EQ(show(m[0]), show(hex(want0)));
    control(5);
    uint8_t work[151 * 6];
    EXPECT_EQ(ax_snd_swer_ns_data(ns.get(), work), 0);
    m = sent();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(show(m[0]), show(hex(want5)));
}

TEST_F(SwerNonStop, NothingWithoutProgramControlOrVideo)
{
    add(DM_EFF_MIX, 1, 2);
    for (int ctl : {1, 2, 3, 4}) {
        control(ctl);
        EXPECT_EQ(ax_snd_swer_ns_data(ns.get(), nullptr), 0) << ctl;
    }
    // Back to 0, so that the audio-only map is the only reason left for silence in the next call.
    control(0);
    ns->edtmd.v_map = 0; // an insert of audio only
    EXPECT_EQ(ax_snd_swer_ns_data(ns.get(), nullptr), 0);
    // One check covers the four control values and the audio-only insert, since sent() has not
    // been called before.
    EXPECT_TRUE(sent().empty());
    // An assemble carries video whatever its map says.
    ns->edtmd.type = 2;
    EXPECT_EQ(ax_snd_swer_ns_data(ns.get(), nullptr), 0);
    EXPECT_EQ(sent().size(), 1u);
    // No edit: nothing sent.
    ns->cnt = 0;
    EXPECT_EQ(ax_snd_swer_ns_data(ns.get(), nullptr), 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SwerNonStop, HundredFiftyTwoEditsGoAs151And1)
{
    // Sources run from 1 to 152 and so stay clear of 0 and 255, which would give empty entries.
    for (int k = 0; k < 152; ++k)
        add(DM_EFF_CUT, uint8_t(1 + k % 200), 0);
    // Room for one full message, 906 bytes, while 152 entries need 912: the buffer has to serve
    // each batch in turn.
    uint8_t work[151 * 6];
    EXPECT_EQ(ax_snd_swer_ns_data(ns.get(), work), 0);
    const std::vector<Bytes> m = sent();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].size(), 151u * 6);
    EXPECT_EQ(m[1].size(), 6u);
    // The 151st edit has source 151 = 0x97 and closes the first message; the 152nd, 0x98, stands
    // alone in the second.
    EXPECT_EQ(show(Bytes(m[0].end() - 6, m[0].end())), "02 97 00 00 00 00");
    EXPECT_EQ(show(m[1]), "02 98 00 00 00 00");
    // 151 edits: one message.
    ns->cnt = 151;
    EXPECT_EQ(ax_snd_swer_ns_data(ns.get(), work), 0);
    const std::vector<Bytes> one = sent();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size(), 151u * 6);
}

TEST_F(SwerNonStop, FailingBatchEndsWithMinusOne)
{
    // 152 edits make two batches, so the send fails while another batch is still waiting.
    for (int k = 0; k < 152; ++k)
        add(DM_EFF_CUT, 1, 0);
    shutdown(g_zek_if_fd, SHUT_WR); // the link is closed
    // The error text is captured to keep it out of the test output; its wording is not compared.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_snd_swer_ns_data(ns.get(), nullptr), -1);
    (void)testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sent().empty());
}

} // namespace
