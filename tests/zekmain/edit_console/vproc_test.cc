// Video-process adjust of a VTR source in the speed-event dialog: the read
// and its reply (bad replies refused with the DM unchanged), the arrow keys
// and the search dial, UNITY and ALL UNITY, STORE, LEARN, RECALL, CLEAR,
// REFRESH and RET, with the messages sent to the panel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/edit_console/keycode_vproc.h"

namespace {

using ax_kit::Bytes;
using event_reel_kit::kSec;
using event_reel_kit::kT0;

constexpr uint16_t kUp = 0x103D, kDown = 0x103E, kTop = 0x10C2, kTop2 = 0x113D, kEnd = 0x10C4, kEnd2 = 0x113E;

// The reply fields of a video-process read, placed as the panel sends them.
struct Reply {
    uint8_t id = 1;
    uint16_t groups = 0x0051;
    int16_t video = 16000, chroma = 15000;
    int8_t stup = 3, h = 7;
    int16_t sc = 99;
    int8_t hue = -4;
    int16_t hdy = 16384, hdpb = 100, hdpr = 23168, hdfn = 5, hdsy = 6, hdstup = -2;

    Bytes bytes() const
    {
        Bytes b(24, 0);
        auto put = [&b](int at, int16_t v) {
            b[size_t(at)] = uint8_t(uint16_t(v) >> 8);
            b[size_t(at) + 1] = uint8_t(v);
        };
        b[0] = id;
        put(1, int16_t(groups));
        put(3, video);
        put(5, chroma);
        b[7] = uint8_t(stup);
        b[8] = uint8_t(h);
        put(9, sc);
        b[11] = uint8_t(hue);
        put(12, hdy);
        put(14, hdpb);
        put(16, hdpr);
        put(18, hdfn);
        put(20, hdsy);
        put(22, hdstup);
        return b;
    }
};

class VprocAdjust : public event_reel_kit::Base {
protected:
    void SetUp() override
    {
        event_reel_kit::Base::SetUp();
        cut_from_p1();
    }

    // The panel's reply as the receiver of AID 0x2008 gets it.
    static void reply(const Bytes &r)
    {
        Bytes d = {0x80, 0x0B};
        d.insert(d.end(), r.begin(), r.end());
        recieve_pip_zek2008(int(d.size()) + 2, d.data());
    }
    static void dial(int16_t position)
    {
        const uint8_t d[3] = {0, uint8_t(uint16_t(position) >> 8), uint8_t(position)};
        recieve_pip_zek2002(5, d);
    }
    // The adjust step opened on P1 with the reply given.
    void open_adjust(const Reply &r = Reply{})
    {
        open_events(LOGID_P1);
        ev_key(DMK_F1);
        reply(r.bytes());
        ASSERT_EQ(step(), DLG_STEP_VPROC_MAIN);
        (void)pips();
    }
    static VPROCDATA *work() { return &mng()->vproc; }
    static int16_t item(int i)
    {
        int16_t v = 0;
        EXPECT_EQ(vproc_get_ctrl()[i].get_func(work(), &v), 1) << "item " << i;
        return v;
    }
    // A write message: id, flags, the 21 bytes after them.
    static Bytes write_of(uint8_t id, uint16_t flags, const Bytes &at)
    {
        Bytes w(26, 0);
        w[0] = 0x80;
        w[1] = 0x0B;
        w[2] = id;
        w[3] = uint8_t(flags >> 8);
        w[4] = uint8_t(flags);
        for (size_t i = 0; i + 1 < at.size(); i += 2)
            w[at[i]] = at[i + 1];
        return w;
    }
};

TEST_F(VprocAdjust, F1ReadsThenOpensTheAdjust)
{
    open_events(LOGID_P1);
    (void)pips();
    ev_key(DMK_F1);
    EXPECT_EQ(step(), DLG_STEP_VPROC_LRNNING);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{{0x00, 0x0B, 0x01}}));
    reply(Reply{}.bytes());
    EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(func_row(), UINT(DISP_FUNC_KEY_VPROC));
    EXPECT_EQ(disp_get_popup_type(), UINT(DISP_POPUP_TYP_VPROC));
    EXPECT_EQ(vproc_get_cursor(), 0);
    EXPECT_EQ(shown_err(), 0);
    bool dial_mode = false;
    for (const auto &p : pips())
        if (p.aid == 0x2003 && p.data == Bytes{0x80, 0x00, 20})
            dial_mode = true;
    EXPECT_TRUE(dial_mode);
    EXPECT_EQ(item(0), 16384);
    EXPECT_EQ(item(1), 100);
    EXPECT_EQ(item(2), 23168);
    EXPECT_EQ(item(3), -2);
    EXPECT_EQ(item(4), 16000);
    EXPECT_EQ(item(5), 15000);
    EXPECT_EQ(item(6), -4);
    EXPECT_EQ(item(7), 3);
    EXPECT_EQ(work()->sc, 99);
    EXPECT_EQ(work()->h, 7);
    EXPECT_EQ(work()->hdfn, 5);
    EXPECT_EQ(work()->hdsy, 6);
    // Reading alone puts nothing into the DM.
    EXPECT_EQ(dm_chk_vproc(dm(), LOGID_P1, 0), 0);
}

// The recorder is asked for and answers as 73.
TEST_F(VprocAdjust, RecorderTravelsAs73)
{
    open_adjust();
    mng()->id = LOGID_R;
    ev_key(DMK_F7);
    ASSERT_EQ(sent_2008(), (std::vector<Bytes>{{0x00, 0x0B, 73}}));
    Reply r;
    r.id = 73;
    reply(r.bytes());
    EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
}

struct BadReply {
    const char *what;
    Bytes bytes;
};

// Replies for another source, without data, empty, short or with only part
// of their one group: "CANNOT READ DATA", back where the read began, DM
// unchanged; after a learn the dialog stays on the learn step.
TEST_F(VprocAdjust, BadRepliesRefused)
{
    Reply other;
    other.id = 2;
    Reply none;
    none.groups = 0;
    Reply hd_only;
    hd_only.groups = 0x0001;
    Bytes hd_cut = hd_only.bytes();
    hd_cut.resize(23);
    Bytes head = Reply{}.bytes();
    head.resize(2);
    const BadReply rows[] = {
        {"another source", other.bytes()},
        {"no group", none.bytes()},
        {"empty", {}},
        {"short", head},
        {"partial HD group", hd_cut},
    };
    for (const BadReply &b : rows) {
        SCOPED_TRACE(b.what);
        dm_evt_dlg_end();
        open_events(LOGID_P1);
        auto before = dm_copy();
        ev_key(DMK_F1);
        reply(b.bytes);
        EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
        EXPECT_EQ(shown_err(), DISP_ERROR_MSG_DATA);
        EXPECT_EQ(shown_err_text(), "CANNOT READ DATA");
        EXPECT_TRUE(same_dm(before.get()));
        // The same reply after LEARN.
        ev_key(DMK_F1);
        reply(Reply{}.bytes());
        ASSERT_EQ(step(), DLG_STEP_VPROC_MAIN);
        ev_key(DMK_F2);
        ASSERT_EQ(step(), DLG_STEP_VPROC_LRN);
        auto before_lrn = dm_copy();
        ev_key(DMK_ENTER);
        ASSERT_EQ(step(), DLG_STEP_VPROC_LRNNING);
        reply(b.bytes);
        EXPECT_EQ(step(), DLG_STEP_VPROC_LRN);
        EXPECT_EQ(shown_err(), DISP_ERROR_MSG_DATA);
        EXPECT_TRUE(same_dm(before_lrn.get()));
    }
}

// A reply whose later group is cut short keeps the groups that are whole.
TEST_F(VprocAdjust, PartialGroupIgnored)
{
    Reply r;
    r.groups = 0x0011;
    Bytes b = r.bytes();
    b.resize(12);
    open_events(LOGID_P1);
    ev_key(DMK_F1);
    reply(b);
    ASSERT_EQ(step(), DLG_STEP_VPROC_MAIN);
    EXPECT_EQ(work()->valid, 0x30);
    EXPECT_EQ(item(4), 16000);
    EXPECT_EQ(item(5), 15000);
}

// Set-ups and hue are limited to their ranges; a gain outside its range
// holds no value.
TEST_F(VprocAdjust, ReplyValuesLimited)
{
    Reply r;
    r.stup = 100;
    r.hue = -100;
    r.hdstup = 300;
    r.video = 30000;
    open_adjust(r);
    EXPECT_EQ(item(7), 42);
    EXPECT_EQ(item(6), -30);
    EXPECT_EQ(item(3), 42);
    int16_t v = 0;
    EXPECT_EQ(dm_get_vproc_video(work(), &v), 0);
}

// Replies nobody waits for are dropped.
TEST_F(VprocAdjust, UnaskedReplyIgnored)
{
    reply(Reply{}.bytes());
    EXPECT_EQ(step(), 0);
    open_adjust();
    Reply r;
    r.video = 100;
    reply(r.bytes());
    EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
    EXPECT_EQ(item(4), 16000);
}

TEST_F(VprocAdjust, ArrowKeysAdjustAndWrite)
{
    Reply r;
    r.hdy = 23168;
    r.hdpb = 10;
    r.hue = 0;
    open_adjust(r);
    // RIGHT on an HD Y gain at its maximum sends nothing.
    ev_key(DMK_RIGHT);
    EXPECT_TRUE(sent_2008().empty());
    EXPECT_EQ(item(0), 23168);
    // LEFT from 10 on a gain gives 0.
    ev_key(kDown);
    ev_key(DMK_LEFT);
    EXPECT_EQ(item(1), 0);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{write_of(1, 0x0002, {16, 0, 17, 0})}));
    ev_key(DMK_LEFT);
    EXPECT_TRUE(sent_2008().empty());
    // Sixteen on a gain.
    ev_key(DMK_RIGHT);
    EXPECT_EQ(item(1), 16);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{write_of(1, 0x0002, {16, 0, 17, 16})}));
    // One on hue.
    ev_key(kEnd);
    ev_key(kUp);
    ASSERT_EQ(vproc_get_cursor(), 6);
    ev_key(DMK_LEFT);
    EXPECT_EQ(item(6), -1);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{write_of(1, 0x0040, {13, 0xFF})}));
    ev_key(DMK_RIGHT);
    ev_key(DMK_RIGHT);
    EXPECT_EQ(item(6), 1);
}

TEST_F(VprocAdjust, CursorWrapsAndResetsDial)
{
    open_adjust();
    ev_key(kUp);
    EXPECT_EQ(vproc_get_cursor(), 7);
    ev_key(kDown);
    EXPECT_EQ(vproc_get_cursor(), 0);
    struct Row {
        uint16_t key;
        int cursor;
    };
    for (const Row &row : {Row{kEnd, 7}, Row{kTop, 0}, Row{kEnd2, 7}, Row{kTop2, 0}}) {
        vproc_get_dial()->val = 5;
        ev_key(row.key);
        EXPECT_EQ(vproc_get_cursor(), row.cursor);
        EXPECT_EQ(vproc_get_dial()->val, 0);
    }
}

TEST_F(VprocAdjust, DialOnHueKeepsRemainder)
{
    Reply r;
    r.hue = 0;
    open_adjust(r);
    vproc_set_cursor(6);
    vproc_init_dial();
    dial(100);
    EXPECT_EQ(item(6), 1);
    EXPECT_EQ(vproc_get_dial()->val, 21);
    EXPECT_EQ(sent_2008().size(), 1u);
    dial(79);
    EXPECT_EQ(item(6), 1);
    EXPECT_EQ(vproc_get_dial()->val, 0);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{write_of(1, 0x0040, {13, 1})}));
}

TEST_F(VprocAdjust, DialOnGainAndAtBounds)
{
    Reply r;
    r.hdy = 23000;
    r.hue = 30;
    open_adjust(r);
    vproc_init_dial();
    dial(500);
    EXPECT_EQ(item(0), 23168);
    dial(600);
    EXPECT_EQ(item(0), 23168);
    EXPECT_EQ(sent_2008().size(), 1u);
    vproc_set_cursor(6);
    vproc_get_dial()->val = 50;
    dial(700);
    EXPECT_EQ(item(6), 30);
    EXPECT_EQ(vproc_get_dial()->val, 0);
    EXPECT_TRUE(sent_2008().empty());
    // Across the wrap of the 16-bit position.
    vproc_set_cursor(0);
    vproc_get_dial()->pos = 0xFFF0;
    dial(0x10);
    EXPECT_EQ(item(0), 23168);
    dial(int16_t(0xFFF0));
    EXPECT_EQ(item(0), 23168 - 32);
}

TEST_F(VprocAdjust, UnityAndAllUnity)
{
    Reply r;
    r.groups = 0x0010;
    r.video = 100;
    r.chroma = 200;
    open_adjust(r);
    ev_key(DMK_F8); // cursor on HD Y, which holds nothing
    EXPECT_TRUE(sent_2008().empty());
    ev_key(DMK_F9);
    EXPECT_EQ(item(4), 16384);
    EXPECT_EQ(item(5), 16384);
    EXPECT_EQ(work()->valid, 0x30);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{write_of(1, 0x0030, {5, 0x40, 6, 0, 7, 0x40, 8, 0})}));
    vproc_set_cursor(5);
    work()->chroma = 5;
    ev_key(DMK_F8);
    EXPECT_EQ(item(5), 16384);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{write_of(1, 0x0020, {7, 0x40, 8, 0})}));
}

// Every item in one write, each at its place.
TEST_F(VprocAdjust, WriteCarriesEveryItemAtItsPlace)
{
    Reply r;
    r.hdstup = -5;
    r.stup = -6;
    r.hue = 7;
    open_adjust(r);
    ev_key(DMK_F9);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{write_of(1, 0x00FF, {5, 0x40, 7, 0x40, 9, 0, 13, 0, 14, 0x40, 16, 0x40,
                                                                    18, 0x40, 24, 0, 25, 0})}));
    vproc_set_cursor(3);
    ev_key(DMK_LEFT);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{write_of(1, 0x0008, {24, 0xFF, 25, 0xFF})}));
}

TEST_F(VprocAdjust, StoreAndClear)
{
    open_adjust();
    EXPECT_EQ(dm_chk_vproc(dm(), LOGID_P1, 0), 0);
    // Without data in the DM RECALL and CLEAR are not offered.
    ev_key(DMK_F1);
    EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
    ev_key(DMK_F3);
    EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
    ev_key(DMK_STORE);
    ASSERT_EQ(dm_chk_vproc(dm(), LOGID_P1, 0), 1);
    EXPECT_EQ(std::memcmp(dm_get_vproc(dm(), LOGID_P1), work(), sizeof(VPROCDATA)), 0);
    ev_key(DMK_F3);
    ASSERT_EQ(step(), DLG_STEP_VPROC_CLR);
    ev_key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
    EXPECT_EQ(dm_chk_vproc(dm(), LOGID_P1, 0), 0);
    // CLEAR switches the source's events on again when nothing else of it
    // is left, and leaves them off while it has events.
    struct EnblRow {
        uint8_t cnt;
        uint16_t regno;
        uint8_t enbl_after;
    };
    for (const EnblRow &r : {EnblRow{0, 0xFFFF, 0}, EnblRow{1, 0xFFFF, 1}, EnblRow{0, 5, 1}}) {
        ev_key(DMK_STORE);
        DMCEVTDATA *list = events(LOGID_P1);
        list->cnt = r.cnt;
        list->regno = r.regno;
        list->enbl = 1;
        ev_key(DMK_F3);
        ev_key(DMK_ENTER);
        EXPECT_EQ(list->enbl, r.enbl_after) << int(r.cnt) << " " << r.regno;
        list->cnt = 0;
        list->regno = 0xFFFF;
    }
    // STORE with nothing in the working copy stores nothing.
    work()->valid = 0;
    auto before = dm_copy();
    ev_key(DMK_STORE);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(VprocAdjust, LearnPutsTheReplyIntoTheDm)
{
    open_adjust();
    ev_key(DMK_F2);
    ASSERT_EQ(step(), DLG_STEP_VPROC_LRN);
    ev_key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_VPROC_LRNNING);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{{0x00, 0x0B, 0x01}}));
    Reply r;
    r.video = 1234;
    reply(r.bytes());
    EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
    int16_t v = 0;
    ASSERT_EQ(dm_get_vproc_video(dm_get_vproc(dm(), LOGID_P1), &v), 1);
    EXPECT_EQ(v, 1234);
}

// A learn given up with RET, then the event dialog opened again: the
// learn's reply, arriving now, is no answer to anything the operator asked
// and neither moves the dialog nor goes into the DM.
TEST_F(VprocAdjust, ReplyToAGivenUpLearnIsIgnoredInTheNextDialog)
{
    open_adjust();
    ev_key(DMK_F2);
    ev_key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_VPROC_LRNNING);
    ev_key(DMK_RET);
    ASSERT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_INIT);
    open_events(LOGID_P1);
    ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    auto before = dm_copy();
    Reply r;
    r.video = 1234;
    reply(r.bytes());
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(VprocAdjust, RecallWritesTheDmData)
{
    open_adjust();
    ev_key(DMK_STORE);
    work()->valid = 0;
    ev_key(DMK_F1);
    ASSERT_EQ(step(), DLG_STEP_VPROC_RCL);
    ev_key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
    EXPECT_EQ(work()->valid, dm_get_vproc(dm(), LOGID_P1)->valid);
    const auto w = sent_2008();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0][3], 0x00);
    EXPECT_EQ(w[0][4], uint8_t(work()->valid));
}

// RECALL for an unmounted source does nothing on ENTER.
TEST_F(VprocAdjust, RecallOfUnmountedSourceDoesNothing)
{
    open_adjust();
    mng()->id = LOGID_UNMNT1;
    dm_get_vproc(dm(), LOGID_UNMNT1)->valid = 0x10;
    dm_get_vproc(dm(), LOGID_UNMNT1)->video = 100;
    ev_key(DMK_F1);
    ASSERT_EQ(step(), DLG_STEP_VPROC_RCL);
    const VPROCDATA before = *work();
    ev_key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_VPROC_RCL);
    EXPECT_TRUE(sent_2008().empty());
    EXPECT_EQ(std::memcmp(&before, work(), sizeof before), 0);
}

TEST_F(VprocAdjust, RefreshReturnsToItsStep)
{
    open_adjust();
    ev_key(DMK_F2);
    ev_key(DMK_F7);
    ASSERT_EQ(step(), DLG_STEP_VPROC_LRNNING);
    Reply r;
    r.video = 4321;
    reply(r.bytes());
    EXPECT_EQ(step(), DLG_STEP_VPROC_LRN);
    EXPECT_EQ(item(4), 4321);
    EXPECT_EQ(dm_chk_vproc(dm(), LOGID_P1, 0), 0);
}

TEST_F(VprocAdjust, RetLeavesStepByStep)
{
    open_adjust();
    ev_key(DMK_F2);
    ev_key(DMK_RET);
    EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
    ev_key(DMK_RET);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(vproc_chk_dlg(), 0);
    // RET while waiting gives up the dialog; other keys wait.
    ev_key(DMK_F1);
    ASSERT_EQ(step(), DLG_STEP_VPROC_LRNNING);
    ev_key(DMK_F9);
    EXPECT_EQ(step(), DLG_STEP_VPROC_LRNNING);
    ev_key(DMK_RET);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_INIT);
    // Its reply arriving later changes nothing.
    auto before = dm_copy();
    reply(Reply{}.bytes());
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

} // namespace
