// The manual record console: REC ON/OFF by the panel's recording state, the
// channel keys and their messages to the panel, ASSEMBLE, the channel
// dialog, ALL STOP, the panel's status reports and errors, and the
// recorder's marks.
#include <gtest/gtest.h>

#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/netif/pip_recv.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kRecOff = 0x1013, kRecOnOff = 0x1063, kVideo = 0x1016, kA1 = 0x1144, kA3 = 0x114D,
                   kA16 = 0x1157, kAudio = 0x1017, kAllStop = 0x1039, kAsmbl = 0x1096, kAn = 0x1097, kRet = 0x100F;

class ManRec : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        // Insert of VIDEO and AUDIO1 on the recorder.
        dm_get_editmode(dm())[0] = 1u << DM_EDITMODE_VIDEO | 1u << DM_EDITMODE_AUDIO1;
        start();
    }
    void TearDown() override
    {
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        key_console_kit::Console::TearDown();
    }
    // The console as MAN-R leaves it.
    void start()
    {
        keycode_set_cons_mode(CONS_MODE_MANREC);
        keycode_set_dlg_mode(DLG_MODE_MAN_REC);
        keycode_set_dlg_step(0);
        man_rec_init_stat();
        pips();
    }
    // The AID 0x2006 messages of this console sent since the last look.
    std::vector<Bytes> sent()
    {
        std::vector<Bytes> out;
        for (const auto &p : pips())
            if (p.aid == 0x2006 && p.data.size() >= 2 && (p.data[0] == 0x80 || p.data[0] == 0x88))
                out.push_back(p.data);
        return out;
    }
    static void report(const Bytes &payload)
    {
        Bytes d = {0x80, 0x08};
        d.insert(d.end(), payload.begin(), payload.end());
        recieve_pip_zek2006(static_cast<int>(d.size()) + 2, d.data());
    }
    static uint32_t word() { return dm_get_editmode(dm())[0]; }
};

// REC asks for record on until the panel reports recording.
TEST_F(ManRec, RecOnOffFollowsTheReports)
{
    key(kRecOnOff);
    key(kRecOnOff);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x80, 0x08, 4}, {0x80, 0x08, 4}}));
    report({4});
    EXPECT_EQ(ManRecStatus, 1);
    key(kRecOff);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x80, 0x08, 5}}));
    report({5});
    EXPECT_EQ(ManRecStatus, 0);
    key(kRecOff);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x80, 0x08, 4}}));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_MANREC);
}

// A channel key toggles its bit and the panel hears the new insert channels
// at once (VIDEO in bit 0, AUDIO1-AUDIO16 in bits 1-16).
TEST_F(ManRec, ChannelKeys)
{
    key(kA3);
    EXPECT_EQ(word(), 1u << 2 | 1u << 3 | 1u << 5);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x88, 0x00, 0, 0, 0, 0, 0x0B}}));
    key(kVideo);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x88, 0x00, 0, 0, 0, 0, 0x0A}}));
    key(kA16);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x88, 0x00, 0, 0, 1, 0, 0x0A}}));
    struct {
        uint16_t key;
        uint32_t bit;
    } rows[] = {{kVideo, 2}, {kA1, 3}, {0x1148, 4}, {kA3, 5}, {0x1143, 6}, {0x1147, 7}, {0x114C, 8}, {0x1142, 9},
                {0x1146, 10}, {0x1150, 11}, {0x1156, 17}, {kA16, 18}, {0x1018, 19}, {kRecOff, 19}};
    for (const auto &r : rows)
        EXPECT_EQ(man_rec_cnv_ch(r.key), r.bit) << r.key;
}

// With ASSEMBLE the channel keys, AUDIO and An do nothing; ASMBL sets it
// once and tells the panel "assemble" with no channels.
TEST_F(ManRec, Assemble)
{
    key(kAsmbl);
    EXPECT_NE(word() & (1u << DM_EDITMODE_ASSEMBLE), 0u);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x88, 0x00, 1}}));
    const uint32_t was = word();
    for (uint16_t k : {kVideo, kA1, kAudio, kAn, kAsmbl})
        key(k);
    EXPECT_EQ(word(), was);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(step(), 0);
}

// An opens the channel step with the audio-insert keys; RET closes it;
// ASMBL from it returns to step 0.
TEST_F(ManRec, ChannelDialog)
{
    key(kAn);
    EXPECT_EQ(mode(), DLG_MODE_MAN_REC);
    EXPECT_EQ(step(), DLG_STEP_EDT_MOD_MAN_REC);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_AUDIO_INSERT));
    key(kRet);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(disp_get_func(), 0u);
    key(kAn);
    key(kAsmbl);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(disp_get_func(), 0u);
}

// ALL STOP tells the panel and leaves; the panel's "ended" leaves without a
// message.
TEST_F(ManRec, Ending)
{
    key(kAllStop);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x80, 0x08, 2}}));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), 0);
    start();
    report({2});
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// Error reports: kinds 0, 1, 2 and 4 stay in the console; kind 9 leaves and
// names the inhibited devices, R1 as R unless the edit is multi-recorder;
// other kinds, and a report too short for its ids, are ignored.
TEST_F(ManRec, Errors)
{
    struct {
        uint8_t kind;
        int err;
    } stay[] = {{0, DISP_ERROR_MSG_AX_SWER}, {1, DISP_ERROR_MSG_AX_MIXER}, {2, DISP_ERROR_MSG_AX_REC},
                {4, DISP_ERROR_MSG_AX_REC}, {5, 0}};
    for (const auto &s : stay) {
        disp_set_dlg_err(0, 0);
        report({3, s.kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(err(), s.err) << int(s.kind);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_MANREC) << int(s.kind);
    }
    const Bytes r1_and_p1 = {3, 9, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0x02, 0}; // P1 and bit 73
    report({3, 9, 0, 0});
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_MANREC);
    report(r1_and_p1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(err(), DISP_ERROR_MSG_AX_REC_INHIBIT);
    const UINT *ids = disp_get_cur_info()->dlg_info.err_lgid;
    EXPECT_EQ(ids[0], 0x3u);
    EXPECT_EQ(ids[2], 0u);
    start();
    dc()->edt_sts |= DC_STS_MULTI_REC;
    report(r1_and_p1);
    EXPECT_EQ(ids[0], 0x2u);
    EXPECT_EQ(ids[2], 1u << (73 - 64));
}

// Only kind 9, which leaves the console, asks for the error beep with its
// error; the kinds that stay in it show their error quietly.
TEST_F(ManRec, OnlyTheRecordInhibitBeeps)
{
    const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
    for (uint8_t kind : {0, 1, 2, 4}) {
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        report({3, kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(d.disp_err_beep, 0) << int(kind);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_MANREC) << int(kind);
    }
    report({3, 9, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(err(), DISP_ERROR_MSG_AX_REC_INHIBIT);
    EXPECT_EQ(d.disp_err_beep, 1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// AUDIO takes every audio channel off and a second AUDIO puts them back;
// the panel hears each change at once.
TEST_F(ManRec, AudioTakesTheAudioChannelsOffAndBack)
{
    key(kAudio);
    EXPECT_EQ(word(), 1u << DM_EDITMODE_VIDEO);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x88, 0x00, 0, 0, 0, 0, 0x01}}));
    key(kAudio);
    EXPECT_EQ(word(), 1u << DM_EDITMODE_VIDEO | 1u << DM_EDITMODE_AUDIO1);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x88, 0x00, 0, 0, 0, 0, 0x03}}));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_MANREC);
}

// The source-group keys open their groups over the manual record's
// dialog (the frame memories with the row of an open dialog).
TEST_F(ManRec, SourceGroupKeysOpenTheirGroups)
{
    struct {
        uint16_t key;
        int group;
        UINT row;
    } rows[] = {{0x1025, DLG_SRC_VQE, 1}, {0x1026, DLG_SRC_KF, 2}, {0x1027, DLG_SRC_FM, 4},
                {0x1028, DLG_SRC_AUX, 6}, {0x1029, DLG_SRC_COL, 7}};
    for (const auto &r : rows) {
        keycode_set_dlg_src(DLG_SRC_INIT);
        key(r.key);
        EXPECT_EQ(keycode_get_dlg_src(), r.group) << r.key;
        EXPECT_EQ(disp_get_func(), r.row) << r.key;
        EXPECT_EQ(mode(), DLG_MODE_MAN_REC) << r.key;
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_MANREC) << r.key;
    }
    keycode_set_dlg_src(DLG_SRC_INIT);
}

// Marks of the recorder (R1-R4 as R) are the console's during a manual
// recording; those of the players are not, nor any outside it.
TEST_F(ManRec, RecorderMarks)
{
    EXPECT_EQ(man_rec_chk_markid(0), 1);
    EXPECT_EQ(man_rec_chk_markid(73), 1);
    EXPECT_EQ(man_rec_chk_markid(76), 1);
    EXPECT_EQ(man_rec_chk_markid(1), 0);
    keycode_set_cons_mode(CONS_MODE_DM);
    EXPECT_EQ(man_rec_chk_markid(0), 0);
}

} // namespace
