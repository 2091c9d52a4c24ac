// The clip and disk-recorder records: the dialogs' steps with the requests
// they send and the panel's answers, the names, the space and name checks,
// the DM of a file record, the start as an automatic edit, the file-record
// console's keys and results, and the recorder shown while a dialog is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"

namespace {

using Bytes = std::vector<uint8_t>;
using key_console_kit::kSec;
using key_console_kit::kT0;



constexpr uint16_t kClipRec = 0x1191, kDdrRec = 0x1190, kF1 = 0x1053, kF2 = 0x1054, kF3 = 0x1055,
                   kTxtEnter = 0x000A, kTxtRet = 0x000D, kAllStop = 0x1039, kP2Key = 0x1020, kRetKey = 0x100F;
constexpr uint8_t kStop = 8; // a frame memory that is not recording
constexpr uint8_t kFm3 = LOGID_FM1 + 2;
constexpr uint8_t kP2 = 2, kP3 = 3; // players on ports 2 and 3

Bytes be(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

class Frec : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        enable_ = g_zek_ktr_editor_enable;
        pvw_enable_ = g_zek_ktr_editor_pvwbus_enable;
        g_zek_ktr_editor_enable = 1;
        frec_reset();
        for (uint32_t id = LOGID_FM1; id <= LOGID_FM8; ++id)
            status(id, kStop);
        pips();
    }
    void TearDown() override
    {
        txtpad_end();
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        frec_reset();
        g_zek_ktr_editor_enable = enable_;
        g_zek_ktr_editor_pvwbus_enable = pvw_enable_;
        key_console_kit::Console::TearDown();
    }
    // The AID 0x200B messages sent since the last look.
    std::vector<Bytes> sent(uint16_t aid = 0x200B)
    {
        std::vector<Bytes> out;
        for (const auto &p : pips())
            if (p.aid == aid)
                out.push_back(p.data);
        return out;
    }
    // A panel answer on AID 0x200B: sub-code then payload.
    static void answer(uint16_t sub, const Bytes &payload)
    {
        Bytes d = {uint8_t(sub >> 8), uint8_t(sub)};
        d.insert(d.end(), payload.begin(), payload.end());
        recieve_pip_zek200b(static_cast<int>(d.size()), d.data());
    }
    static Bytes free_len(uint8_t fm, uint32_t clip, uint32_t ext)
    {
        Bytes b = {fm};
        for (uint8_t x : be(clip))
            b.push_back(x);
        for (uint8_t x : be(ext))
            b.push_back(x);
        return b;
    }
    static Bytes remain(uint8_t dev, uint32_t v)
    {
        Bytes b = {dev};
        for (uint8_t x : be(v))
            b.push_back(x);
        return b;
    }
    void type_text(const std::string &text)
    {
        for (char c : text)
            key(static_cast<uint8_t>(c));
    }
    // The set-name request: 0x8005, the device and a 23-byte name.
    static Bytes set_name(uint8_t dev, const std::string &name)
    {
        Bytes b = {0x80, 0x05, dev};
        for (size_t i = 0; i < 23; ++i)
            b.push_back(i < name.size() ? uint8_t(name[i]) : 0);
        return b;
    }
    static LOGID shown_rec() { return dsp_if_get_data()->base_data.dm.dm_recsrc_id; }
    static FM_CLIP_REC_DATA *clip() { return fm_clip_get_rec_data(); }
    static VDCP_DDR_REC_DATA *ddr() { return vdcp_ddr_get_rec_data(); }

    // A cut from P1 to R of ten seconds, R and P1 marked IN.
    void compose_cut(int32_t rec_dur = 10 * kSec)
    {
        in(LOGID_R, kT0);
        dur(LOGID_R, rec_dur);
        in(LOGID_P1, kT0 + 100 * kSec);
        dm_set_fromsrc(dm(), LOGID_P1);
        check();
    }
    // CLIP REC up to the name step on FM3 with the kind choice.
    void clip_to_name(uint32_t clip_len = 1000, uint32_t ext_len = 2000)
    {
        key(kClipRec);
        key(kF3);
        answer(0x8007, {kFm3, 2});
        key(kF1);
        answer(0x8004, {kFm3, 'C', 'L', 'P', '1'});
        answer(0x8006, free_len(kFm3, clip_len, ext_len));
        ASSERT_EQ(step(), DLG_STEP_CLIP_REC_NAME);
        pips();
    }
    // A VDCP disk recorder of type 2 on P2's port, with the name mode.
    void ddr_on_p2(uint8_t name_mode, uint8_t ddr_type = 2)
    {
        device(kP2, 2, SERIAL_PORT_VDCP);
        _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(2);
        s->SetupVDCP.VDCPDdrType = ddr_type;
        s->SetupVDCP.VDCPNameMode = name_mode;
    }

private:
    int enable_ = 0;
    int pvw_enable_ = 0;
};

// ---- opening -----------------------------------------------------------------------

// A frame memory may not play into the clip; as the to source of a CUT it
// plays no part. The switcher must leave the editor its control.
TEST_F(Frec, ClipOpeningChecks)
{
    struct {
        const char *what;
        LOGID from, to;
        uint8_t eff;
        int swer_control, editor, pvw;
        int want_err;
    } rows[] = {
        {"FM from source", LOGID_FM1, LOGID_P1, DM_EFF_CUT, 0, 1, 0, DISP_ERROR_MSG_AX_CANNOT_EX_ILGL_SRC},
        {"FM to source of a MIX", LOGID_P1, LOGID_FM1 + 4, DM_EFF_MIX, 0, 1, 0, DISP_ERROR_MSG_AX_CANNOT_EX_ILGL_SRC},
        {"FM to source of a CUT", LOGID_P1, LOGID_FM1, DM_EFF_CUT, 0, 1, 0, 0},
        {"switcher control 1", LOGID_P1, LOGID_P1, DM_EFF_CUT, 1, 1, 0, DISP_ERROR_MSG_AX_CANNOT_EX},
        {"switcher control 3", LOGID_P1, LOGID_P1, DM_EFF_CUT, 3, 1, 0, DISP_ERROR_MSG_AX_CANNOT_EX},
        {"editor disabled", LOGID_P1, LOGID_P1, DM_EFF_CUT, 0, 0, 0, DISP_ERROR_MSG_AX_CANNOT_EX},
        {"preview bus enabled", LOGID_P1, LOGID_P1, DM_EFF_CUT, 2, 0, 1, 0},
    };
    for (const auto &r : rows) {
        dm_set_efftype(dm(), r.eff);
        dm_set_fromsrc(dm(), r.from);
        dm_set_tosrc(dm(), r.to);
        zek_setup_set_swer_control(setup(), r.swer_control);
        g_zek_ktr_editor_enable = r.editor;
        g_zek_ktr_editor_pvwbus_enable = r.pvw;
        key(kClipRec);
        if (r.want_err == 0) {
            EXPECT_EQ(mode(), DLG_MODE_CLIP_REC) << r.what;
            EXPECT_EQ(step(), DLG_STEP_CLIP_REC_SRC) << r.what;
            EXPECT_EQ(disp_get_func(), DISP_FUNC_KEY_FM) << r.what;
            EXPECT_EQ(clip()->clip_type, 255) << r.what;
            EXPECT_EQ(clip()->src, LOGID_PGM_MAX) << r.what;
        } else {
            EXPECT_EQ(mode(), DLG_MODE_INIT) << r.what;
            EXPECT_EQ(err(), r.want_err) << r.what;
        }
        keycode_init_dlg();
    }
    zek_setup_set_swer_control(setup(), 0);
}

// Neither dialog opens outside the DM console.
TEST_F(Frec, DialogsOpenOnlyInTheDmConsole)
{
    keycode_set_cons_mode(CONS_MODE_FLYEDT);
    fm_clip_init_dlg();
    vdcp_ddr_init_dlg();
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(frec_chk_dlg_vld(), 0);
    keycode_set_cons_mode(CONS_MODE_DM);
    EXPECT_EQ(frec_chk_dlg_vld(), 1);
}

// ---- clip dialog --------------------------------------------------------------------

// FM3 offers both kinds: the kind choice, the default name and the free
// lengths, then the name step with the default name on the pad.
TEST_F(Frec, ClipChoosesFrameMemoryKindAndReadsItsInformation)
{
    key(kClipRec);
    key(kF3);
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_RD_FMBRD);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x00, 0x07, kFm3}}));
    answer(0x8007, {kFm3, 2});
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_CLIP);
    EXPECT_EQ(disp_get_func(), DISP_FUNC_KEY_CLIP_REC_CLIP);
    EXPECT_EQ(shown_rec(), kFm3);
    key(kF2);
    EXPECT_EQ(clip()->clip_type, 1);
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_RD_DLG_INF);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x00, 0x04, kFm3}, {0x00, 0x06, kFm3, sys_data_get_tc_type(kFm3)}}));
    answer(0x8006, free_len(kFm3, 300, 600));
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_RD_DLG_INF);
    answer(0x8004, {kFm3, 'A', 'B', 'C', 'D'});
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_NAME);
    EXPECT_EQ(disp_get_func(), 0u);
    EXPECT_STREQ(clip()->def_name, "ABCD");
    EXPECT_EQ(clip()->free_dur[0], 300u);
    EXPECT_EQ(clip()->free_dur[1], 600u);
    char line[TXTPAD_LINE_SIZE] = {};
    txtpad_get_data(0, line);
    EXPECT_STREQ(line, "ABCD");
    EXPECT_EQ(txtpad_get_data_cnt_max(), 4u);
    EXPECT_EQ(shown_rec(), kFm3);
}

// A frame memory that records without the choice skips it and records a
// CLIP.
TEST_F(Frec, FlagOneOnlySkipsTheKindChoiceAndRecordsAClip)
{
    key(kClipRec);
    key(kF1);
    pips();
    answer(0x8007, {LOGID_FM1, 1});
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_RD_DLG_INF);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x00, 0x04, LOGID_FM1}, {0x00, 0x06, LOGID_FM1, sys_data_get_tc_type(LOGID_FM1)}}));
    EXPECT_EQ(clip()->clip_type, 255);
    answer(0x8004, {LOGID_FM1, 'X', 'Y', 'Z', 'W'});
    answer(0x8006, free_len(LOGID_FM1, 100, 0xFFFFFFFFu));
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_NAME);
    EXPECT_EQ(clip()->clip_type, 0);
}

// The answers' errors, each with the step it returns to.
TEST_F(Frec, ClipInformationErrors)
{
    struct {
        const char *what;
        uint16_t sub;
        Bytes payload;
        int want_step, want_err;
    } rows[] = {
        {"another FM's flags", 0x8007, {LOGID_FM1, 2}, DLG_STEP_CLIP_REC_SRC, DISP_ERROR_MSG_UNKNOWN},
        {"no flags", 0x8007, {kFm3, 0}, DLG_STEP_CLIP_REC_SRC, DISP_ERROR_MSG_AX_SWER},
    };
    for (const auto &r : rows) {
        key(kClipRec);
        key(kF3);
        testing::internal::CaptureStderr();
        answer(r.sub, r.payload);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(step(), r.want_step) << r.what;
        EXPECT_EQ(err(), r.want_err) << r.what;
        if (r.want_err == DISP_ERROR_MSG_UNKNOWN) {
            EXPECT_NE(log.find("fm_clip_rcv_fmbrd:msg_id=62(64)"), std::string::npos) << log;
        }
        keycode_init_dlg();
    }
    struct {
        const char *what;
        uint16_t sub;
        Bytes payload;
        int want_err;
    } inf[] = {
        {"empty default name", 0x8004, {kFm3, 0, 'B', 'C', 'D'}, DISP_ERROR_MSG_AX_SWER},
        {"another FM's name", 0x8004, {LOGID_FM1, 'A', 'B', 'C', 'D'}, DISP_ERROR_MSG_UNKNOWN},
        {"another FM's lengths", 0x8006, free_len(LOGID_FM1, 100, 100), DISP_ERROR_MSG_UNKNOWN},
        {"chosen kind unknown", 0x8006, free_len(kFm3, 100, 0xFFFFFFFFu), DISP_ERROR_MSG_AX_SWER},
    };
    for (const auto &r : inf) {
        key(kClipRec);
        key(kF3);
        answer(0x8007, {kFm3, 2});
        key(kF2);
        testing::internal::CaptureStderr();
        answer(r.sub, r.payload);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(step(), DLG_STEP_CLIP_REC_CLIP) << r.what;
        EXPECT_EQ(err(), r.want_err) << r.what;
        keycode_init_dlg();
    }
    // Without a chosen kind the dialog goes back to the frame memories.
    key(kClipRec);
    key(kF3);
    answer(0x8007, {kFm3, 1});
    answer(0x8006, free_len(kFm3, 0xFFFFFFFFu, 5));
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_SRC);
    EXPECT_EQ(err(), DISP_ERROR_MSG_AX_SWER);
}

// Answers outside their waiting step change nothing.
TEST_F(Frec, AnswersOutsideTheirStepAreIgnored)
{
    key(kClipRec);
    answer(0x8007, {LOGID_FM1, 2});
    answer(0x8004, {LOGID_FM1, 'A', 'B', 'C', 'D'});
    answer(0x8005, {LOGID_FM1, 1});
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_SRC);
    EXPECT_EQ(err(), 0);
    EXPECT_EQ(clip()->def_name[0], 0);
}

// Short answers are refused before anything reads past them.
TEST_F(Frec, ShortAnswersAreRefused)
{
    clip_to_name();
    key(kTxtEnter);
    ASSERT_EQ(step(), DLG_STEP_CLIP_REC_PRE_CHK);
    testing::internal::CaptureStderr();
    answer(0x8005, {kFm3});
    answer(0x8006, {kFm3, 0, 0, 0, 9});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("recieve_pip_zek200b: short message"), std::string::npos) << log;
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_PRE_CHK);
    EXPECT_EQ(err(), 0);
}

// ---- names ------------------------------------------------------------------------------

TEST_F(Frec, NamesReplaceWhatAFileNameCannotHold)
{
    struct {
        const char *typed;
        const char clip[5];
        const char *ddr;
    } rows[] = {
        {"A B?", {'A', '_', 'B', '_', 0}, "A_B_"},
        {"AB", {'A', 'B', 0, 0, 0}, "AB"},
        {"\"*,.", {'_', '_', '_', '_', 0}, "____"},
        {"/:;<", {'_', '_', '_', '_', 0}, "____"},
        {">?\\|", {'_', '_', '_', '_', 0}, "___|"},
        {"ABCDEFGHIJ", {'A', 'B', 'C', 'D', 0}, "ABCDEFGH"},
    };
    for (const auto &r : rows) {
        char c[5];
        fm_clip_set_name(r.typed, c);
        EXPECT_EQ(std::string(c, 5), std::string(r.clip, 5)) << r.typed;
        char d[24];
        vdcp_ddr_set_name(r.typed, 8, d);
        EXPECT_STREQ(d, r.ddr) << r.typed;
        EXPECT_EQ(d[23], 0);
    }
    char d[24];
    vdcp_ddr_set_name("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 23, d);
    EXPECT_STREQ(d, "ABCDEFGHIJKLMNOPQRSTUVW");
}

// The typed name goes to the panel with the free-space request; RET(TXT)
// closes the dialog and an empty line does nothing.
TEST_F(Frec, ClipNameStep)
{
    clip_to_name();
    txtpad_data_init(0); // the default name taken away
    key(kTxtEnter);
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_NAME);
    type_text("A B?");
    key(kTxtEnter);
    EXPECT_EQ(step(), DLG_STEP_CLIP_REC_PRE_CHK);
    EXPECT_EQ(std::string(clip()->name, 5), std::string("A_B_\0", 5));
    EXPECT_EQ(sent(), (std::vector<Bytes>{set_name(kFm3, "A_B_"), {0x00, 0x06, kFm3, sys_data_get_tc_type(kFm3)}}));
    // A shorter name is NUL-filled.
    keycode_init_dlg();
    clip_to_name();
    txtpad_data_init(0);
    type_text("AB");
    key(kTxtEnter);
    EXPECT_EQ(std::string(clip()->name, 5), std::string("AB\0\0\0", 5));
    keycode_init_dlg();
    clip_to_name();
    key(kTxtRet);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(txtpad_get_use_stat(0x1000), 0);
}

// The pre-check's answers: the name must be free and the chosen kind must
// hold at least two frames and the recorder duration.
TEST_F(Frec, ClipPreCheckErrors)
{
    compose_cut(2);
    struct {
        const char *what;
        Bytes name_answer;
        Bytes len_answer;
        int want_err;
    } rows[] = {
        {"name exists", {kFm3, 0}, free_len(kFm3, 1000, 1000), DISP_ERROR_MSG_CLIP_NAME_CFT},
        {"not ready", {kFm3, 7}, free_len(kFm3, 1000, 1000), DISP_ERROR_MSG_AX_SWER},
        {"another FM's check", {LOGID_FM1, 1}, free_len(kFm3, 1000, 1000), DISP_ERROR_MSG_UNKNOWN},
        {"3 fields for a one-frame edit", {kFm3, 1}, free_len(kFm3, 3, 1000), DISP_ERROR_MSG_FM_MEM},
        {"length unknown", {kFm3, 1}, free_len(kFm3, 0xFFFFFFFFu, 1000), DISP_ERROR_MSG_AX_SWER},
        {"another FM's length", {kFm3, 1}, free_len(LOGID_FM1, 1000, 1000), DISP_ERROR_MSG_UNKNOWN},
    };
    for (const auto &r : rows) {
        clip_to_name();
        key(kTxtEnter);
        ASSERT_EQ(step(), DLG_STEP_CLIP_REC_PRE_CHK) << r.what;
        testing::internal::CaptureStderr();
        answer(0x8005, r.name_answer);
        if (step() == DLG_STEP_CLIP_REC_PRE_CHK)
            answer(0x8006, r.len_answer);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(step(), DLG_STEP_CLIP_REC_NAME) << r.what;
        EXPECT_EQ(err(), r.want_err) << r.what;
        EXPECT_NE(txtpad_get_use_stat(0x1000), 0) << r.what;
        keycode_init_dlg();
        txtpad_end();
    }
    // A free length shorter than the recorder's duration.
    compose_cut(10 * kSec);
    clip_to_name();
    key(kTxtEnter);
    answer(0x8005, {kFm3, 1});
    answer(0x8006, free_len(kFm3, 10 * kSec - 1, 0));
    EXPECT_EQ(err(), DISP_ERROR_MSG_FM_MEM);
}

// Both answers passed: the clip records as an automatic edit in the
// file-record console until the panel's result.
TEST_F(Frec, ClipRecordRunsUntilThePanelsResult)
{
    compose_cut();
    clip_to_name();
    key(kTxtEnter);
    answer(0x8005, {kFm3, 1});
    answer(0x8006, free_len(kFm3, 100 * kSec, 0));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FREC);
    EXPECT_EQ(mode(), DLG_MODE_CLIP_REC);
    EXPECT_EQ(step(), DLG_STEP_CLIP_RECORDING);
    uint32_t m = 0, s = 0;
    keycode_get_cur_ax_mode(&m, &s);
    EXPECT_EQ(m, uint32_t(DLG_MODE_CLIP_REC));
    EXPECT_EQ(s, uint32_t(DLG_STEP_CLIP_RECORDING));
    bool started = false;
    for (const Bytes &b : sent(0x2006))
        if (b.size() >= 2 && b[0] == 0x81 && b[1] == 0x00)
            started = true;
    EXPECT_TRUE(started) << "no system data sent";
    EXPECT_EQ(fm_clip_get_rec_src_id(), kFm3);
    // ALL STOP asks the panel to stop with reason 3.
    key(kAllStop);
    EXPECT_EQ(sent(0x2006), (std::vector<Bytes>{{0x80, 0x03, 3}}));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FREC);
    const Bytes ok = {0x80, 0x02, 0, 0};
    recieve_pip_zek2006(static_cast<int>(ok.size()) + 2, ok.data());
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(shown_rec(), LOGID_R);
}

// A frame memory already recording refuses the start.
TEST_F(Frec, AFrameMemoryRecordingRefusesTheStart)
{
    compose_cut();
    clip_to_name();
    status(LOGID_FM1 + 6, 3);
    key(kTxtEnter);
    answer(0x8005, {kFm3, 1});
    answer(0x8006, free_len(kFm3, 100 * kSec, 0));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(err(), DISP_ERROR_MSG_AX_CANNOT_EX);
    EXPECT_EQ(shown_rec(), LOGID_R);
}

// A record plan that cannot go out to the panel (the link is down when the
// last answer starts it) shows "UNKNOWN ERROR" and leaves the DM console in
// force, with no record running; the log names the send that failed.
TEST_F(Frec, PlanThatCannotGoOutShowsUnknownError)
{
    struct Row {
        const char *what;
        std::function<void()> to_last_answer;
        std::function<void()> last_answer;
    } rows[] = {
        {"clip record",
         [&] {
             compose_cut();
             clip_to_name();
             key(kTxtEnter);
             answer(0x8005, {kFm3, 1});
         },
         [&] { answer(0x8006, free_len(kFm3, 100 * kSec, 0)); }},
        {"disk-recorder record",
         [&] {
             ddr_on_p2(1);
             compose_cut();
             key(kDdrRec);
             key(kP2Key);
             answer(0x8006, remain(kP2, 5000));
             type_text("SHOW");
             key(kTxtEnter);
         },
         [&] { answer(0x8005, {kP2, 1}); }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        r.to_last_answer();
        pips();
        const int fd = g_zek_if_fd;
        g_zek_if_fd = -1;
        testing::internal::CaptureStderr();
        r.last_answer();
        const std::string log = testing::internal::GetCapturedStderr();
        g_zek_if_fd = fd;
        EXPECT_NE(log.find("[ax_send_data] start or system data not sent"), std::string::npos) << log;
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_EQ(err_line(), "UNKNOWN ERROR");
        uint32_t m = 0, st = 0;
        keycode_get_cur_ax_mode(&m, &st);
        EXPECT_NE(m, uint32_t(DLG_MODE_CLIP_REC));
        EXPECT_NE(m, uint32_t(DLG_MODE_DDR_REC));
        EXPECT_TRUE(sent(0x2006).empty());
        txtpad_end();
        keycode_init_dlg();
    }
}

// ---- DM of a file record ---------------------------------------------------------------

// A one-frame edit records two frames on every source involved.
TEST_F(Frec, OneFrameClipIsRecordedWithTwoFrames)
{
    compose_cut(2);
    dm_tgl_csrc(dm(), kP3, DM_CSRC);
    in(kP3, kT0 + 200 * kSec);
    dm_set_audiosrc(dm(), kP2);
    in(kP2, kT0 + 300 * kSec);
    check();
    ASSERT_EQ(dc()->bkg.rec.time.dur, 2);
    ASSERT_EQ(fm_clip_dmdata_adddur(dm(), dc()), 1);
    decision_check_force(dm(), dc(), 7);
    EXPECT_EQ(dc()->bkg.rec.time.dur, 4);
    EXPECT_EQ(dc()->bkg.aroll.time.dur, 4);
    EXPECT_EQ(dc()->bkg.audio.time.dur, 4);
    EXPECT_EQ(dc()->bkg.croll[kP3].time.dur, 4);
    EXPECT_EQ(dc()->bkg.rec.time.in, kT0);
    EXPECT_EQ(dm_get_dur_stat(dm(), LOGID_R), DM_TCSTAT_SET);
    EXPECT_EQ(dm_get_dur_stat(dm(), LOGID_P1), DM_TCSTAT_SET);
    // Longer edits are left alone.
    compose_cut(10);
    EXPECT_EQ(fm_clip_dmdata_adddur(dm(), dc()), 0);
}

// Which sources of a one-frame edit the extension lengthens, by effect type:
// both rolls of a CUT or MAN, the B roll of a transition, the A roll of a
// key with its foreground lengthened only for the fades (another
// foreground keeps its length: its IN is fixed and a set OUT gives way to
// the duration).
TEST_F(Frec, OneFrameExtensionBySourceAndEffectType)
{
    enum What { UNTOUCHED, EXTENDED, FOREGROUND };
    struct Row {
        const char *what;
        uint8_t eff;
        uint8_t key_type;
        What a, b;
    } rows[] = {
        {"MAN", DM_EFF_MAN, 0, EXTENDED, EXTENDED},
        {"MIX", DM_EFF_MIX, 0, UNTOUCHED, EXTENDED},
        {"WIPE", DM_EFF_WIPE, 0, UNTOUCHED, EXTENDED},
        {"SUPER MIX", DM_EFF_SMIX, 0, UNTOUCHED, EXTENDED},
        {"NAM", DM_EFF_NAM, 0, UNTOUCHED, EXTENDED},
        {"KEY CUT IN", DM_EFF_KEY, 0, EXTENDED, FOREGROUND},
        {"KEY MIX OUT", DM_EFF_KEY, 7, EXTENDED, FOREGROUND},
        {"KEY FADE IN", DM_EFF_KEY, 5, EXTENDED, EXTENDED},
        {"KEY FADE OUT", DM_EFF_KEY, 11, EXTENDED, EXTENDED},
    };
    const auto start = dm_copy();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        dm_copy_dmdata(dm(), start.get());
        in(LOGID_R, kT0);
        dur(LOGID_R, 2);
        in(LOGID_P1, kT0 + 100 * kSec);
        in(kP2, kT0 + 200 * kSec);
        dm_set_fromsrc(dm(), LOGID_P1);
        dm_set_tosrc(dm(), kP2);
        dm_set_efftype(dm(), r.eff);
        dm_set_keytype(dm(), r.key_type);
        check();
        ASSERT_EQ(dc()->bkg.rec.time.dur, 2);
        // A foreground with both its OUT and its duration set.
        out(kP2, kT0 + 200 * kSec + 2);
        dur(kP2, 2);
        const uint8_t a_out = dm_get_outpoint_stat(dm(), LOGID_P1), a_dur = dm_get_dur_stat(dm(), LOGID_P1);
        const int32_t a_len = dm_get_duration(dm(), LOGID_P1)->tcfield;
        const DC_SRC broll = dc()->bkg.broll, aroll = dc()->bkg.aroll;
        ASSERT_EQ(fm_clip_dmdata_adddur(dm(), dc()), 1);
        EXPECT_EQ(dm_get_duration(dm(), LOGID_R)->tcfield, 4);
        auto expect = [&](uint32_t id, const DC_SRC &s, What w) {
            SCOPED_TRACE(id);
            switch (w) {
            case UNTOUCHED:
                EXPECT_EQ(dm_get_outpoint_stat(dm(), id), a_out);
                EXPECT_EQ(dm_get_dur_stat(dm(), id), a_dur);
                EXPECT_EQ(dm_get_duration(dm(), id)->tcfield, a_len);
                break;
            case EXTENDED:
                ASSERT_EQ(s.id, id);
                EXPECT_EQ(dm_get_inpoint_stat(dm(), id), DM_TCSTAT_SET);
                EXPECT_EQ(dm_get_inpoint(dm(), id)->tcfield, s.time.in);
                EXPECT_EQ(dm_get_dur_stat(dm(), id), DM_TCSTAT_SET);
                EXPECT_EQ(dm_get_duration(dm(), id)->tcfield, s.time.dur + 2);
                EXPECT_EQ(dm_get_outpoint_stat(dm(), id), DM_TCSTAT_INVALID);
                break;
            case FOREGROUND:
                ASSERT_EQ(s.id, id);
                EXPECT_EQ(dm_get_inpoint_stat(dm(), id), DM_TCSTAT_SET);
                EXPECT_EQ(dm_get_dur_stat(dm(), id), DM_TCSTAT_SET);
                EXPECT_EQ(dm_get_duration(dm(), id)->tcfield, 2);
                EXPECT_EQ(dm_get_outpoint_stat(dm(), id), DM_TCSTAT_INVALID);
                break;
            }
        };
        expect(LOGID_P1, aroll, r.a);
        expect(kP2, broll, r.b);
    }
}

// A file takes video and every audio channel, no split, no field-accurate
// points.
TEST_F(Frec, FileRecordRemake)
{
    compose_cut();
    dm_get_editmode(dm())[0] = 1u << DM_EDITMODE_VIDEO | 1u << DM_EDITMODE_AUDIO1;
    dm_set_inpoint_fld(dm(), LOGID_P1, 1);
    dm_set_split_data_stat(dm(), 1, 1);
    EXPECT_EQ(fm_clip_dmdata_remake(dm(), dc()), 1);
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x0007FFFCu);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 0);
    EXPECT_EQ(dm_get_split_data_stat(dm(), 1), 0);
    EXPECT_EQ(vdcp_ddr_dmdata_remake(dm(), dc()), 0);
    dm_get_editmode(dm())[0] = 0;
    EXPECT_EQ(vdcp_ddr_dmdata_remake(dm(), dc()), 0);
    EXPECT_EQ(dm_get_editmode(dm())[0], 0u);
}

// ---- disk-recorder dialog --------------------------------------------------------------

// P2 as a disk recorder with name mode 1: eight characters on the pad, the
// name checked by the panel alone.
TEST_F(Frec, DdrRecordOnP2)
{
    ddr_on_p2(1);
    compose_cut();
    key(kDdrRec);
    EXPECT_EQ(mode(), DLG_MODE_DDR_REC);
    EXPECT_EQ(step(), DLG_STEP_DDR_REC_SRC);
    pips();
    key(kP2Key);
    EXPECT_EQ(step(), DLG_STEP_DDR_REC_RD_DISK_REMAIN);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0x00, 0x06, kP2, sys_data_get_tc_type(kP2)}}));
    answer(0x8006, remain(kP2, 5000));
    EXPECT_EQ(step(), DLG_STEP_DDR_REC_NAME);
    EXPECT_EQ(ddr()->name_len, 8u);
    EXPECT_EQ(txtpad_get_data_cnt_max(), 8u);
    EXPECT_EQ(ddr()->disk_remain, 5000u);
    EXPECT_EQ(shown_rec(), kP2);
    type_text("SHOW 1|2X");
    key(kTxtEnter);
    EXPECT_EQ(step(), DLG_STEP_DDR_REC_PRE_CHK);
    EXPECT_STREQ(ddr()->name, "SHOW_1|2");
    EXPECT_EQ(sent(), (std::vector<Bytes>{set_name(kP2, "SHOW_1|2")}));
    answer(0x8005, {kP2, 1});
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FREC);
    EXPECT_EQ(step(), DLG_STEP_DDR_RECORDING);
    const Bytes stop = {0x80, 0x02, 2, 0};
    recieve_pip_zek2006(static_cast<int>(stop.size()) + 2, stop.data());
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(Frec, DdrTargetChoice)
{
    ddr_on_p2(2);
    compose_cut();
    dm_set_audiosrc(dm(), kP2);
    key(kDdrRec);
    key(kP2Key);
    EXPECT_EQ(err(), DISP_ERROR_MSG_CFT_SRC);
    EXPECT_EQ(step(), DLG_STEP_DDR_REC_SRC);
    dm_set_audiosrc(dm(), LOGID_PGM_MAX);
    key(0x101F); // P1: a tape recorder
    EXPECT_EQ(err(), DISP_ERROR_MSG_ILGL_DEV_TYPE);
    EXPECT_EQ(step(), DLG_STEP_DDR_REC_SRC);
    ddr_on_p2(1, 1);
    EXPECT_EQ(vdcp_ddr_chk_rec_dev(kP2), 0);
    ddr_on_p2(1, 2);
    EXPECT_EQ(vdcp_ddr_chk_rec_dev(kP2), 1);
    EXPECT_EQ(vdcp_ddr_chk_rec_dev(LOGID_FM1), 0);
}

TEST_F(Frec, DdrAnswerErrors)
{
    struct {
        const char *what;
        uint8_t name_mode;
        Bytes answer;
        int want_err;
        const char *log;
    } rows[] = {
        {"another device", 2, remain(kP3, 10), DISP_ERROR_MSG_UNKNOWN, "[vdcp_ddr_rcv_disk_remain] msg_id=3(2)"},
        {"unknown", 2, remain(kP2, 0xFFFFFFFFu), DISP_ERROR_MSG_DEV_NOT_READY, nullptr},
        {"name mode 3", 3, remain(kP2, 10), DISP_ERROR_MSG_UNKNOWN, "[vdcp_ddr_rcv_disk_remain] LogID=2, NameMode=0x03"},
    };
    for (const auto &r : rows) {
        ddr_on_p2(r.name_mode);
        key(kDdrRec);
        key(kP2Key);
        testing::internal::CaptureStderr();
        answer(0x8006, r.answer);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(step(), DLG_STEP_DDR_REC_SRC) << r.what;
        EXPECT_EQ(err(), r.want_err) << r.what;
        if (r.log) {
            EXPECT_NE(log.find(r.log), std::string::npos) << log;
        }
        keycode_init_dlg();
    }
    struct {
        const char *what;
        uint8_t result;
        int want_err;
    } checks[] = {
        {"name exists", 0, DISP_ERROR_MSG_FILE_NAME_CFT},
        {"not ready", 5, DISP_ERROR_MSG_DEV_NOT_READY},
    };
    ddr_on_p2(2);
    for (const auto &r : checks) {
        key(kDdrRec);
        key(kP2Key);
        answer(0x8006, remain(kP2, 1000));
        type_text("CUT");
        key(kTxtEnter);
        answer(0x8005, {kP2, r.result});
        EXPECT_EQ(step(), DLG_STEP_DDR_REC_NAME) << r.what;
        EXPECT_EQ(err(), r.want_err) << r.what;
        keycode_init_dlg();
        txtpad_end();
    }
}

// No space on the disk, or less than the recorder duration: the name step
// stays.
TEST_F(Frec, DdrDiskFull)
{
    ddr_on_p2(2);
    compose_cut(10 * kSec);
    for (uint32_t left : {0u, uint32_t(10 * kSec - 1)}) {
        key(kDdrRec);
        key(kP2Key);
        answer(0x8006, remain(kP2, left));
        type_text("X");
        pips();
        key(kTxtEnter);
        EXPECT_EQ(step(), DLG_STEP_DDR_REC_NAME) << left;
        EXPECT_EQ(err(), DISP_ERROR_MSG_DISK_FULL) << left;
        EXPECT_TRUE(sent().empty());
        key(kTxtRet);
    }
}

// ---- recorder shown ------------------------------------------------------------------

// Leaving a record dialog by any key gives the source area the DM's
// recorder back.
TEST_F(Frec, LeavingTheDialogShowsTheRecorderAgain)
{
    clip_to_name();
    ASSERT_EQ(shown_rec(), kFm3);
    key(kTxtRet);
    EXPECT_EQ(shown_rec(), LOGID_R);
    key(kClipRec);
    key(kF3);
    answer(0x8007, {kFm3, 2});
    ASSERT_EQ(shown_rec(), kFm3);
    key(kRetKey);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(shown_rec(), LOGID_R);
}

// Results in the file-record console: errors of file records.
TEST_F(Frec, FileRecordErrors)
{
    compose_cut();
    clip_to_name();
    key(kTxtEnter);
    answer(0x8005, {kFm3, 1});
    answer(0x8006, free_len(kFm3, 100 * kSec, 0));
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_FREC);
    Bytes e = {0x80, 0x02, 3, 11};
    e.resize(16 + 2, 0);
    recieve_pip_zek2006(static_cast<int>(e.size()) + 2, e.data());
    EXPECT_EQ(err_line(), "MEMORY FULL");
}

} // namespace
