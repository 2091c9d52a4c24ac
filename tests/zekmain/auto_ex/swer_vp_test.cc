// Switcher video process of the sources (with the bound of its 1024-byte
// list) and the colour-corrector learn data of the auto-edit plan.
#include "tests/zekmain/support/swer_kit.h"

using namespace swer_kit;

namespace {

// Builds the switcher video process list of an edit and compares it byte by byte. Settings made
// through dm() come before source(), while changes to the dc() record by hand come after it.
// ax_create_swer_vp_data then writes into plan() and sets edit tags that hold back a second list,
// so a repeat needs dm_clr_swvp_send(). The SwerCcr tests use the plain environment, without the
// setup switch turned on here.
class SwerVp : public SwerEnv {
protected:
    SwerVp() { zek_setup_set_avideo_process_data(setup(), 1); }
    // The bits of valid choose which of the values reach the list: 0x01 the enable, 0x02 V, 0x20
    // the hue, and 0x3F all six. A value whose bit is off goes out as zero.
    void swvp(uint32_t id, uint8_t valid, uint8_t enbl, uint16_t v, uint16_t y, uint16_t c, uint16_t black,
              uint16_t hue)
    {
        SWVPDATA s{valid, enbl, v, y, c, black, hue};
        dm_set_swvp(&s, dm_get_swvp(dm(), id));
    }
    // Cuts the buffer at len, so bytes behind the list do not take part in the comparisons.
    Bytes list() { return bytes_of(plan()->ax_swer_vp_data.msg, plan()->ax_swer_vp_data.len); }
};

using SwerVp = SwerVp;
using SwerCcr = SwerEnv;

// Each entry is 14 bytes: id, two bytes of crosspoint, enable, then V, Y, C, black and hue of two
// bytes each, high byte first. The recorder goes out as id 0 with crosspoint 0010 and everything
// else zero.
const std::string kRecEntry = "00 0010 00 0000 0000 0000 0000 0000";

TEST_F(SwerVp, RecorderEntryThenTheSourcesWithSwitcherVideoProcess)
{
    edit(2);
    swvp(1, 0x3F, 1, 0x0100, 0x0200, 0x0300, 0x0040, 0x0010);
    swvp(2, 0x02, 1, 0x0111, 0x0222, 0, 0, 0); // only the V gain is valid
    swvp(3, 0x20, 0, 0, 0, 0, 0, 0x0022);
    swvp(4, 0x3F, 1, 1, 1, 1, 1, 1); // not part of the edit
    in(3, 9000);
    // Makes source 3 a C source of the edit, which is why it gets an entry while source 4 does
    // not.
    dm_tgl_csrc(dm(), 3, DM_CSRC);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    EXPECT_EQ(ax_create_swer_vp_data(plan(), &src), 1);
    // Source 2 was given enable 1 and Y 0222, but with valid 0x02 only V 0111 is left in its
    // entry. Source 3, with valid 0x20, keeps just the hue.
    EXPECT_EQ(show(list()), show(hex(kRecEntry + "01 0011 01 0100 0200 0300 0040 0010"
                                                              "02 0012 00 0111 0000 0000 0000 0000"
                                                              "03 0013 00 0000 0000 0000 0000 0022")));
    EXPECT_EQ(dm_get_edittag(dm()) & (DM_EDITTAG_SWVP_SEND | DM_EDITTAG_SWVP_R_SEND),
              DM_EDITTAG_SWVP_SEND | DM_EDITTAG_SWVP_R_SEND);
    // Sent once for an edit.
    fresh_plan();
    EXPECT_EQ(ax_create_swer_vp_data(plan(), &src), 0);
    // The plan is new, so a length of 0 shows that the second call wrote nothing.
    EXPECT_EQ(plan()->ax_swer_vp_data.len, 0u);
    // The sender puts the list out as it lies.
    dm_clr_swvp_send(dm());
    // With the tags cleared the same sources give a list again, which is needed here as content
    // for the sender.
    EXPECT_EQ(ax_create_swer_vp_data(plan(), &src), 1);
    (void)pips();
    ASSERT_EQ(pclPipSendAxSwerVp(plan()->ax_swer_vp_data.msg, int(plan()->ax_swer_vp_data.len)), 0);
    const std::vector<auto_ex_kit::Pip> sent = pips();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(show(sent[0].data), "87 03 " + show(list()));
}

TEST_F(SwerVp, TemporaryCrosspointOfTheSource)
{
    edit(1);
    swvp(1, 0x01, 1, 0, 0, 0, 0, 0);
    // 0777 takes the place of 0011 in the entry of source 1; the recorder entry keeps its 0010.
    dm_set_swer_tmpxpt(dm(), 1, 0x0777);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    EXPECT_EQ(ax_create_swer_vp_data(plan(), &src), 1);
    EXPECT_EQ(show(list()), show(hex(kRecEntry + "01 0777 01 0000 0000 0000 0000 0000")));
}

TEST_F(SwerVp, RecorderThatIsASourceHasNoEntryOfItsOwn)
{
    // Each row makes the recorder one of the edit's own sources, once as the player and once as
    // the audio source.
    struct {
        const char *name;
        void (*setup)(DM_DATA *);
    } rows[] = {
        {"player records itself", [](DM_DATA *d) { dm_set_rec(d, 1); }},
        {"recorder as audio source", [](DM_DATA *d) { dm_set_audiosrc(d, LOGID_R); }},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Clears what the row before left in the edit data, the changed recorder or audio source
        // included.
        for (DM_DATA &d : Dm_Data)
            dm_init_dmdata(&d);
        edit(1);
        r.setup(dm());
        AX_SRC_DATA &src = source(AX_EDIT_REC);
        fresh_plan();
        EXPECT_EQ(ax_create_swer_vp_data(plan(), &src), 0);
        EXPECT_EQ(ax_create_rec_swer_vp_data(plan(), &src), 0);
        // The tags are still clear, so both calls returned 0 for want of an entry and not because
        // a list had already gone out.
        EXPECT_EQ(dm_get_edittag(dm()) & (DM_EDITTAG_SWVP_SEND | DM_EDITTAG_SWVP_R_SEND), 0u);
    }
}

TEST_F(SwerVp, CutLeavesTheToSourceOut)
{
    edit(1);
    swvp(1, 0x02, 0, 0x0005, 0, 0, 0, 0);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    // By hand: a B roll in a cut's record is not looked at.
    dc()->bkg.broll.id = 2;
    dc()->bkg.broll.swvp.valid = 0x3F;
    EXPECT_EQ(ax_create_swer_vp_data(plan(), &src), 1);
    // A B roll that was read would add a third entry with id 02 here.
    EXPECT_EQ(show(list()), show(hex(kRecEntry + "01 0011 00 0005 0000 0000 0000 0000")));
}

TEST_F(SwerVp, RecorderVideoProcessAlone)
{
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    EXPECT_EQ(ax_create_rec_swer_vp_data(plan(), &src), 1);
    EXPECT_EQ(show(list()), show(hex(kRecEntry)));
    // Only the recorder's tag is set. It stops a second recorder-only call, but not the full list,
    // which looks at its own tag and puts the recorder in again.
    EXPECT_EQ(dm_get_edittag(dm()) & (DM_EDITTAG_SWVP_SEND | DM_EDITTAG_SWVP_R_SEND), DM_EDITTAG_SWVP_R_SEND);
    fresh_plan();
    EXPECT_EQ(ax_create_rec_swer_vp_data(plan(), &src), 0);
    EXPECT_EQ(plan()->ax_swer_vp_data.len, 0u);
    // The whole list still takes the recorder.
    EXPECT_EQ(ax_create_swer_vp_data(plan(), &src), 1);
    EXPECT_EQ(show(list()), show(hex(kRecEntry)));
}

TEST_F(SwerVp, VideoProcessListIsBoundedTo1024BytesAndLogsTheSourcesLeftOut)
{
    // Recorder, A, B, audio and 73 C rolls, all with switcher video
    // process (filled by hand): 77 entries of 14 bytes would need 1078;
    // 73 fit (1022 bytes), 4 are left out and logged.
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    DC_BKG &b = dc()->bkg;
    b.audio.id = 4;
    // One valid bit is enough for a source to get an entry.
    for (DC_SRC *s : {&b.aroll, &b.broll, &b.audio})
        s->swvp.valid = 0x01;
    for (uint32_t i = 0; i < LOGID_MAX; ++i) {
        b.croll[i].id = static_cast<uint8_t>(i);
        // The hue and the crosspoint both carry the index, so an entry in the list can be traced
        // back to its C roll.
        b.croll[i].swvp = SWVPDATA{0x20, 0, 0, 0, 0, 0, static_cast<uint16_t>(i)};
        b.croll[i].tmpxpt.swer = static_cast<uint16_t>(0x0100 + i);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_swer_vp_data(plan(), &src), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[ax_create_swer_vp_data] video process list full, 4 sources left out\n");
    EXPECT_EQ(plan()->ax_swer_vp_data.len, 73u * 14u);
    const Bytes l = list();
    EXPECT_EQ(show(Bytes(l.begin(), l.begin() + 14)), show(hex(kRecEntry)));
    // Entry n starts at byte 14 * n. After the recorder come the A roll, the B roll and the audio
    // source, ahead of all C rolls.
    EXPECT_EQ(l[14], 1);
    EXPECT_EQ(l[28], 2);
    EXPECT_EQ(l[42], 4);
    // The last entry written is C roll 68; 69-72 are left out.
    EXPECT_EQ(show(Bytes(l.end() - 14, l.end())), "44 01 44 00 00 00 00 00 00 00 00 00 00 44");
    // Byte 1022 is the first one behind the list. A 74th entry cut short would have put the id of
    // C roll 69, 0x45, here.
    EXPECT_EQ(plan()->ax_swer_vp_data.msg[1022], 0);
    EXPECT_EQ(dm_get_edittag(dm()) & (DM_EDITTAG_SWVP_SEND | DM_EDITTAG_SWVP_R_SEND),
              DM_EDITTAG_SWVP_SEND | DM_EDITTAG_SWVP_R_SEND);
    // Without the recorder entry (the recorder is also a source) 73 fit
    // with 3 left out.
    dm_clr_swvp_send(dm());
    // The recorder now counts as the audio source and loses its own entry: A, B, audio and 73 C
    // rolls make 76, three more than fit.
    b.audio.id = LOGID_R;
    b.audio.tmpxpt.swer = 0xFFFF;
    fresh_plan();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_swer_vp_data(plan(), &src), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[ax_create_swer_vp_data] video process list full, 3 sources left out\n");
    EXPECT_EQ(plan()->ax_swer_vp_data.len, 73u * 14u);
}

TEST_F(SwerCcr, SourcesClaimChannelsByReel)
{
    edit(2);
    // The first bytes differ, so the comparison of the message below tells the channels apart.
    const uint8_t c0[288] = {0xA0, 1, 2}, c1[288] = {0xB1, 3};
    dm_set_reel(dm(), 1, reinterpret_cast<const uint8_t *>("AREEL"));
    dm_set_reel(dm(), 2, reinterpret_cast<const uint8_t *>("BREEL"));
    // Only channel 1 holds the reel of the A roll. It is claimed although the A roll comes first,
    // since the reel decides and not the order.
    dm_set_ccr_reel_ctldata(dm(), 1, reinterpret_cast<const uint8_t *>("AREEL"), c1);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    EXPECT_EQ(ax_create_swer_ccr_data(plan(), &src), 1);
    EXPECT_EQ(plan()->ax_swer_ccr_data.p_data[0], nullptr);
    // The plan points into the dc() record and holds no copy, so the record must stay in place
    // until the learn data is sent.
    EXPECT_EQ(plan()->ax_swer_ccr_data.p_data[1], dc()->ccrdata.ccr[1].ctldata);
    // Both channels: the sender puts channel 0, then 1.
    dm_set_ccr_reel_ctldata(dm(), 0, reinterpret_cast<const uint8_t *>("BREEL"), c0);
    fresh_plan();
    // source() runs again because channel 0 was set in dm() after the first call.
    AX_SRC_DATA &src2 = source(AX_EDIT_REC);
    EXPECT_EQ(ax_create_swer_ccr_data(plan(), &src2), 1);
    (void)pips();
    ASSERT_EQ(pclPipSendAxCcrLearn(plan()->ax_swer_ccr_data.p_data), 0);
    const std::vector<auto_ex_kit::Pip> sent = pips();
    ASSERT_EQ(sent.size(), 1u);
    // After 87 04 each channel follows as its number and 288 bytes, 580 bytes in all. The order is
    // by channel number, even though the A roll owns channel 1.
    Bytes want = hex("87 04 00");
    want.insert(want.end(), c0, c0 + 288);
    want.push_back(1);
    want.insert(want.end(), c1, c1 + 288);
    EXPECT_EQ(sent[0].data, want);
}

TEST_F(SwerCcr, EachChannelIsClaimedOnce)
{
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    // By hand: two valid channels of the same reel; A takes 0, B takes 1,
    // the audio source (same reel) finds none left.
    DC_DATA *d = dc();
    // Bit 0 stands for channel 0 and bit 1 for channel 1, so 3 makes both valid.
    d->ccrdata.valid = 3;
    // The literal with its closing zero is exactly 7 bytes, so the whole reel name is set.
    std::memcpy(d->ccrdata.ccr[0].reel, "SAME\0\0", 7);
    std::memcpy(d->ccrdata.ccr[1].reel, "SAME\0\0", 7);
    std::strcpy(d->bkg.aroll.reel, "SAME");
    std::strcpy(d->bkg.broll.reel, "SAME");
    d->bkg.audio.id = 4;
    std::strcpy(d->bkg.audio.reel, "SAME");
    EXPECT_EQ(ax_create_swer_ccr_data(plan(), &src), 1);
    EXPECT_EQ(plan()->ax_swer_ccr_data.p_data[0], d->ccrdata.ccr[0].ctldata);
    // If a claimed channel could match again, the B roll would take channel 0 as well and this
    // pointer would stay null.
    EXPECT_EQ(plan()->ax_swer_ccr_data.p_data[1], d->ccrdata.ccr[1].ctldata);
}

TEST_F(SwerCcr, NoChannelWithoutAMatchingReel)
{
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    DC_DATA *d = dc();
    // In the first row the reels agree and only the valid mask prevents the claim. In the last one
    // both names are empty, which must not count as a match.
    struct {
        const char *name;
        uint8_t valid;
        const char *channel, *source;
    } rows[] = {
        {"no valid channel", 0, "AREEL", "AREEL"},
        {"other reel", 1, "AREEL", "BREEL"},
        {"source without reel, channel without reel", 1, "", ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        d->ccrdata.valid = r.valid;
        // The name is copied without its closing zero, so the field is zeroed first; otherwise the
        // end of a longer name from an earlier row would stay behind it.
        std::memset(d->ccrdata.ccr[0].reel, 0, 7);
        std::memcpy(d->ccrdata.ccr[0].reel, r.channel, std::strlen(r.channel));
        std::memset(d->bkg.aroll.reel, 0, sizeof(d->bkg.aroll.reel));
        std::strcpy(d->bkg.aroll.reel, r.source);
        fresh_plan();
        EXPECT_EQ(ax_create_swer_ccr_data(plan(), &src), 0);
        EXPECT_EQ(plan()->ax_swer_ccr_data.p_data[0], nullptr);
        EXPECT_EQ(plan()->ax_swer_ccr_data.p_data[1], nullptr);
    }
}

} // namespace
