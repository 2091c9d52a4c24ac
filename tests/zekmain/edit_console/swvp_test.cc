// The switcher's video-process data of an edit: the request (sources in
// order, crosspoints, when it is sent and when the data is kept or cleared)
// and the reply (whole items only, states, ids) with the store that waited
// for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/store_kit.h"
#include "zekmain/edit_console/keycode_swvp.h"

namespace {

using ax_kit::Bytes;
using store_kit::kSec;
using store_kit::kT0;
using Lines = std::vector<std::string>;

class SwitcherVideoProcess : public store_kit::D {
protected:
    void SetUp() override
    {
        store_kit::D::SetUp();
        swvp_reset();
        for (uint32_t id = 0; id < LOGID_MAX; ++id)
            zek_init_set_swtchr_xpt(zek_init_get_cur_init_data(), uint16_t(0x100 + id), int32_t(id));
    }
    void TearDown() override
    {
        g_zek_ktr_editor_enable = 0;
        zek_setup_set_swer_control(setup(), 0);
        zek_setup_set_avideo_process_data(setup(), 0);
        swvp_reset();
        store_kit::D::TearDown();
    }
    static void possible(bool on)
    {
        g_zek_ktr_editor_enable = on ? 1 : 0;
        zek_setup_set_swer_control(setup(), 0);
        zek_setup_set_avideo_process_data(setup(), 1);
    }
    std::vector<Bytes> requests()
    {
        std::vector<Bytes> out;
        for (const auto &p : pips())
            if (p.aid == 0x200A)
                out.push_back(p.data);
        return out;
    }
    static Bytes item(uint8_t id, uint8_t state, uint16_t v = 0, uint16_t y = 0, uint16_t c = 0, uint16_t b = 0,
                      uint16_t h = 0)
    {
        return {id,           0xEE,    0xEE,         state,   uint8_t(v >> 8), uint8_t(v), uint8_t(y >> 8),
                uint8_t(y),   uint8_t(c >> 8), uint8_t(c), uint8_t(b >> 8), uint8_t(b), uint8_t(h >> 8), uint8_t(h)};
    }
    static void reply(const Bytes &items)
    {
        Bytes d = {0x80, 0x00};
        d.insert(d.end(), items.begin(), items.end());
        recieve_pip_zek200a(int(d.size()), d.data());
    }
    static void hold(uint32_t id)
    {
        SWVPDATA *s = dm_get_swvp(dm(), id);
        s->valid = 0x3F;
        s->enbl = 1;
        s->v_gain = 77;
    }
};

// From-source, to-source, audio source, then the C rolls in ascending id;
// the DM's temporary crosspoint before the initial settings' one.
TEST_F(SwitcherVideoProcess, RequestListsTheSourcesInOrder)
{
    possible(true);
    dm_set_efftype(dm(), DM_EFF_MIX);
    dm_set_fromsrc(dm(), LOGID_P1);
    dm_set_tosrc(dm(), 2);
    dm_set_audiosrc(dm(), 3);
    dm_tgl_csrc(dm(), LOGID_ME1, DM_CSRC);
    dm_tgl_csrc(dm(), 5, DM_CSRC);
    dm_set_swer_tmpxpt(dm(), 2, 0x0A0B);
    (void)pips();
    EXPECT_EQ(snd_swvp_trigger(dm()), 1);
    EXPECT_EQ(swvp_get_pending_dm(), dm());
    // Ids without a crosspoint of their own in the settings travel with
    // what the settings answer for them.
    const uint16_t x5 = zek_init_get_swtchr_xpt(zek_init_get_cur_init_data(), 5);
    const uint16_t xme = zek_init_get_swtchr_xpt(zek_init_get_cur_init_data(), LOGID_ME1);
    EXPECT_EQ(requests(), (std::vector<Bytes>{{0x00, 0x00, 1, 0x01, 0x01, 2, 0x0A, 0x0B, 3, 0x01, 0x03, 5,
                                               uint8_t(x5 >> 8), uint8_t(x5), uint8_t(LOGID_ME1), uint8_t(xme >> 8),
                                               uint8_t(xme)}}));
    // A cut leaves the to-source out; no audio source is none.
    dm_set_efftype(dm(), DM_EFF_CUT);
    dm_set_audiosrc(dm(), LOGID_PGM_MAX);
    dm_clr_csrc(dm(), DM_CSRC);
    EXPECT_EQ(snd_swvp_trigger(dm()), 1);
    EXPECT_EQ(requests(), (std::vector<Bytes>{{0x00, 0x00, 1, 0x01, 0x01}}));
}

TEST_F(SwitcherVideoProcess, NullDmRefused)
{
    possible(true);
    (void)pips();
    EXPECT_EQ(snd_swvp_trigger(nullptr), 0);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(swvp_get_pending_dm(), nullptr);
}

// Data already held is kept and nothing asked, unless an auto edit has sent
// it since (edit tag 0x10).
TEST_F(SwitcherVideoProcess, HeldDataKeptUntilSent)
{
    possible(true);
    dm_set_fromsrc(dm(), LOGID_P1);
    hold(LOGID_P1);
    (void)pips();
    EXPECT_EQ(snd_swvp_trigger(dm()), 0);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(dm_chk_swvp(dm(), LOGID_P1), 1);
    dm_set_swvp_send(dm());
    EXPECT_EQ(snd_swvp_trigger(dm()), 1);
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(dm_chk_swvp(dm(), LOGID_P1), 0);
}

struct NotPossibleRow {
    uint8_t control;
    int enable;
    uint8_t vp_switch;
    int kept;
};

// Without switcher video process the data stays unless its switch is off.
TEST_F(SwitcherVideoProcess, NotPossibleKeepsOrClears)
{
    const NotPossibleRow rows[] = {
        {1, 1, 1, 1}, {2, 1, 1, 1}, {0, 0, 1, 1}, {0, 1, 0, 0}, {1, 1, 0, 0},
    };
    dm_set_fromsrc(dm(), LOGID_P1);
    for (const NotPossibleRow &r : rows) {
        SCOPED_TRACE(int(r.control) * 100 + r.enable * 10 + r.vp_switch);
        hold(LOGID_P1);
        hold(40);
        zek_setup_set_swer_control(setup(), r.control);
        g_zek_ktr_editor_enable = r.enable;
        zek_setup_set_avideo_process_data(setup(), r.vp_switch);
        (void)pips();
        EXPECT_EQ(snd_swvp_trigger(dm()), 0);
        EXPECT_TRUE(requests().empty());
        EXPECT_EQ(dm_chk_swvp(dm(), LOGID_P1), r.kept);
        EXPECT_EQ(dm_chk_swvp(dm(), 40), r.kept);
    }
}

TEST_F(SwitcherVideoProcess, ReplyFillsWholeItemsOnly)
{
    possible(true);
    dm_set_fromsrc(dm(), LOGID_P1);
    ASSERT_EQ(snd_swvp_trigger(dm()), 1);
    dm_get_swvp(dm(), 2)->v_gain = 55;
    Bytes items = item(1, 1, 10, 20, 30, 40, 50);
    const Bytes more[] = {item(2, 0, 9, 9, 9, 9, 9), item(3, 255, 1), item(73, 1, 1), item(200, 1, 1)};
    for (const Bytes &m : more)
        items.insert(items.end(), m.begin(), m.end());
    // A trailing part of an item is ignored.
    const Bytes tail = item(4, 1, 1);
    items.insert(items.end(), tail.begin(), tail.begin() + 13);
    reply(items);
    const SWVPDATA *a = dm_get_swvp(dm(), 1);
    EXPECT_EQ(a->valid, 0x3F);
    EXPECT_EQ(a->enbl, 1);
    EXPECT_EQ(a->v_gain, 10);
    EXPECT_EQ(a->y_gain, 20);
    EXPECT_EQ(a->c_gain, 30);
    EXPECT_EQ(a->black, 40);
    EXPECT_EQ(a->hue, 50);
    // State 0: only the state and its bit.
    const SWVPDATA *b = dm_get_swvp(dm(), 2);
    EXPECT_EQ(b->valid, 0x01);
    EXPECT_EQ(b->enbl, 0);
    EXPECT_EQ(b->v_gain, 55);
    EXPECT_EQ(dm_chk_swvp(dm(), 3), 0);
    EXPECT_EQ(dm_chk_swvp(dm(), 4), 0);
}

// Short, empty and unasked replies leave everything alone.
TEST_F(SwitcherVideoProcess, ShortOrUnaskedReplyChangesNothing)
{
    auto before = dm_copy();
    reply(item(1, 1, 5));
    EXPECT_TRUE(same_dm(before.get()));
    possible(true);
    dm_set_fromsrc(dm(), LOGID_P1);
    ASSERT_EQ(snd_swvp_trigger(dm()), 1);
    auto asked = dm_copy();
    for (size_t n : {size_t(0), size_t(1), size_t(13)}) {
        Bytes part = item(1, 1, 5);
        part.resize(n);
        reply(part);
        EXPECT_TRUE(same_dm(asked.get()));
    }
    const uint8_t sub_only[2] = {0x80, 0x00};
    recieve_pip_zek200a(2, sub_only);
    recieve_pip_zek200a(1, sub_only);
    EXPECT_TRUE(same_dm(asked.get()));
}

// STORE waits for the switcher's answer and stores when it arrives.
TEST_F(SwitcherVideoProcess, StoreWaitsForTheReply)
{
    possible(true);
    compose(kT0, 10 * kSec);
    (void)pips();
    key(DMK_STORE);
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_TRUE(dump().empty());
    reply(item(1, 1, 100, 200, 300, 400, 500));
    EXPECT_EQ(dump(), (Lines{"0001 R 01:00:00:00 01:00:10:00 from 1"}));
    // The same reply again stores nothing more.
    reply(item(1, 1, 100, 200, 300, 400, 500));
    EXPECT_EQ(dump(), (Lines{"0001 R 01:00:00:00 01:00:10:00 from 1"}));
}

} // namespace
