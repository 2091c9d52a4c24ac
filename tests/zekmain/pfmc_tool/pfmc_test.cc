// Performance measurement: starting, feeding and ending a run from the
// panel's messages, the records each mode writes to main.log, the text
// tables made from the log, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

#include "tests/support/support.h"
#include "tests/zekmain/support/link_kit.h"
#include "tests/zekmain/support/editor_files_kit.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/pfmc_tool/pfmc_main.h"
#include "zekmain/pfmc_tool/pfmc_rslt.h"

namespace {

using link_kit::Bytes;
using link_kit::Link;
using editor_files_kit::crlf_lines;

// The index is the mode number as it comes in a start message, so slot 0 is an empty filler for
// idle. Each name carries its own trailing slash because callers append the file name directly. If
// ZEK_PFMC_MODE_MAX grew without a new name here, the extra slot would be a null pointer and
// building a string from it would be undefined.
const char *const kModeDir[ZEK_PFMC_MODE_MAX] = {"", "COMM/", "UI/", "MONSEL_UI/", "SCRPAD_UI/"};

// Gives the path as the program under test sees it; root.at() turns it into the real path below
// the temporary root. The mode is not range-checked, so pass 0 to 4. An empty name yields the
// mode's folder with its trailing slash.
std::string board_file(int mode, const std::string &name)
{
    return std::string("/data/LOG/PERFORMANCE/") + kModeDir[mode] + name;
}

// The index travels high byte first: data_msg(0x1234) becomes 80 01 12 34. The records in the log
// are stored the other way round, low byte first.
Bytes data_msg(uint16_t index) { return {0x80, 0x01, uint8_t(index >> 8), uint8_t(index)}; }
Bytes start_msg(uint8_t mode) { return {0x80, 0x00, mode}; }
Bytes end_msg() { return {0x80, 0x02}; }

// The run under test lives in globals (zek_pfmc_mode, zek_pfmc_fd, zek_pfmc_cnt and others), so
// one test's run would carry over into the next. The fixture therefore forces idle both before and
// after each test and gives each test its own temporary root.
class Pfmc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With PANEL_ROOT set, pfmc_make_filename puts the temporary root in front of the data
        // folder. Without it the paths are used as they stand, as the end of the path test shows.
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
        // A start does not create a missing result folder but fails, so the folders of modes 1 to
        // 4 must exist beforehand.
        for (int m = 1; m < ZEK_PFMC_MODE_MAX; ++m)
            root.mkdirs(std::string("/data/LOG/PERFORMANCE/") + kModeDir[m]);
        keycode_set_cons_mode(CONS_MODE_DM);
        idle();
    }
    void TearDown() override
    {
        idle();
        unsetenv("PANEL_ROOT");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "./");
    }
    // Back to idle without a trace of the previous run.
    void idle()
    {
        // The descriptor has to be closed before it is overwritten with -1, or each test that
        // leaves a run open would leak one. The value -1 means that no log is open.
        if (zek_pfmc_fd >= 0)
            close(zek_pfmc_fd);
        zek_pfmc_fd = -1;
        // The run is dropped by hand instead of with an end message, so no tables are made. The
        // counter, the key and the temporary records keep their old values; a test that depends on
        // them sets them itself.
        zek_pfmc_mode = ZEK_PFMC_MODE_UNDEF;
        zek_pfmc_wr_flg = 0;
        link.sent();
    }
    // A PIP message from the panel over the editor link.
    void from_panel(uint16_t aid, const Bytes &data)
    {
        // The handler has run by the time pclDecode returns, so callers can check the globals and
        // the replies straight away. A failed ASSERT here leaves this helper only, not the test
        // that called it.
        Bytes f = link_kit::pip_frame(aid, data);
        ASSERT_EQ(pclDecode(f.data(), int(f.size())), 0);
    }
    // A message posted on the internal pipe and read back by its receiver.
    void from_pipe(uint16_t aid, const Bytes &data)
    {
        // This route counts as stage 2 (INT) in a record, whereas from_panel counts as stage 1
        // (PIP). Measurement messages, id 0x20FF, are refused on it.
        ASSERT_EQ(pclIntPipSend(int(data.size()), aid, data.data()), 0);
        ASSERT_EQ(zekIntIfReceive(), 0);
    }
    // One main-loop pass in which the link brought these messages.
    void pass(const std::vector<Bytes> &messages)
    {
        // Source 0 stamps the start, 1 the end of the link read, and 255 stamps the end and writes
        // the record if a message in between asked for one. An empty list skips source 1, like a
        // pass in which the link had nothing to read.
        pfmc_measure(0);
        for (const Bytes &m : messages)
            from_panel(0x20FF, m);
        if (!messages.empty())
            pfmc_measure(1);
        pfmc_measure(255);
    }
    void start(uint8_t mode)
    {
        // Starting through the real message opens the log and sets the counter to 1 and the first
        // key, which setting zek_pfmc_mode alone would not do. The reply is thrown away so that a
        // later replies() holds only what the test itself caused.
        from_panel(0x20FF, start_msg(mode));
        ASSERT_EQ(zek_pfmc_mode, mode);
        link.sent();
    }
    // Reading the frames also removes them, so two calls in a row do not show the same reply
    // twice.
    std::vector<Link::Pip> replies() { return link.sent_pips(); }
    std::string file(int mode, const std::string &name) { return root.read(board_file(mode, name)); }
    template <class Rec>
    std::vector<Rec> records(int mode)
    {
        std::string log = file(mode, "main.log");
        // The division drops an incomplete record at the end, so tests that care about torn data
        // also check the file size. The bytes are copied out instead of cast because a string's
        // buffer need not be aligned for Rec.
        std::vector<Rec> out(log.size() / sizeof(Rec));
        std::memcpy(out.data(), log.data(), out.size() * sizeof(Rec));
        return out;
    }

    Link link;
    testsupport::TempRoot root;
};

bool is_reply(const Link::Pip &p, const Bytes &data) { return p.aid == 0x20FF && p.data == data; }

// ---- starting ------------------------------------------------------------------

TEST_F(Pfmc, StartInEachModeOpensAnEmptyLogAndReplies)
{
    // Modes 1 and 2 simulate no keys and start with 0xFFFF, meaning none. Mode 3 begins at P1
    // (0x101F) and mode 4 at the digit 1 (0x1044).
    struct {
        uint8_t mode;
        uint16_t first_key;
    } rows[] = {{1, 0xFFFF}, {2, 0xFFFF}, {3, 0x101F}, {4, 0x1044}};
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.mode));
        // Old content, a counter of 77 and a set write mark are planted first, so the empty log,
        // the 1 and the 0 checked below can only come from the start itself.
        root.write(board_file(r.mode, "main.log"), "left from the last run");
        zek_pfmc_cnt = 77;
        zek_pfmc_wr_flg = 1;
        from_panel(0x20FF, start_msg(r.mode));
        auto sent = replies();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(is_reply(sent[0], start_msg(r.mode)));
        EXPECT_EQ(zek_pfmc_mode, r.mode);
        // The counter holds the index of the next record, so numbering begins at 1 and not at 0.
        EXPECT_EQ(zek_pfmc_cnt, 1u);
        EXPECT_EQ(zek_pfmc_wr_flg, 0);
        EXPECT_EQ(zek_pfmc_key, r.first_key);
        EXPECT_GE(zek_pfmc_fd, 0);
        EXPECT_EQ(file(r.mode, "main.log"), "");
        struct stat st {};
        ASSERT_EQ(stat(root.at(board_file(r.mode, "main.log")).c_str(), &st), 0);
        // Without this the next row would be refused, because a start is not taken while another
        // run is going.
        idle();
    }
}

TEST_F(Pfmc, RefusedStartsSendNothingAndChangeNothing)
{
    struct Row {
        const char *what;
        uint8_t running; // mode already running, 0 none
        uint8_t mode;
        bool remove_dir;
    } rows[] = {
        {"mode 0", 0, 0, false},
        {"mode 5", 0, 5, false},
        {"mode 255", 0, 255, false},
        {"start while running", 2, 1, false},
        {"same mode while running", 3, 3, false},
        {"missing result folder", 0, 1, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        idle();
        if (r.running)
            start(r.running);
        // rmdir removes empty folders only. That holds here because no row gets a mode 1 run
        // going, so COMM/ has no log in it.
        if (r.remove_dir)
            rmdir(root.at("/data/LOG/PERFORMANCE/COMM/").c_str());
        // A successful start would set the counter to 1, so 9 is a value that shows whether a
        // refused one touched it. The key and the descriptor are noted for the same comparison; an
        // unchanged descriptor means that the running log was not reopened.
        uint32_t cnt = zek_pfmc_cnt = 9;
        uint16_t key = zek_pfmc_key;
        int fd = zek_pfmc_fd;
        testing::internal::CaptureStderr();
        from_panel(0x20FF, start_msg(r.mode));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(replies().empty());
        // The mode is set only once the log is open: in the missing-folder row it stays 0 although
        // the counter has already been reset.
        EXPECT_EQ(zek_pfmc_mode, r.running);
        EXPECT_EQ(zek_pfmc_key, key);
        if (r.remove_dir) {
            // The counter and the write mark were reset before the log failed.
            EXPECT_EQ(zek_pfmc_cnt, 1u);
            EXPECT_EQ(zek_pfmc_fd, -1);
            EXPECT_NE(err.find("pfmc_init_data: open("), std::string::npos) << err;
            EXPECT_FALSE(root.exists("/data/LOG/PERFORMANCE/COMM"));
        } else {
            EXPECT_EQ(zek_pfmc_cnt, cnt);
            EXPECT_EQ(zek_pfmc_fd, fd);
            // Refusals for a bad mode or a busy run are silent on stderr; the failed open is the
            // one that logs a line.
            EXPECT_EQ(err, "");
        }
    }
}

TEST_F(Pfmc, LogThatIsALinkIsRefused)
{
    root.write("/elsewhere.txt", "keep");
    // The link stands where the log would be created. Had the start followed it, opening the log
    // would have emptied the target, so the text "keep" at the end shows that the target was left
    // alone.
    ASSERT_EQ(symlink(root.at("/elsewhere.txt").c_str(), root.at(board_file(1, "main.log")).c_str()), 0);
    testing::internal::CaptureStderr();
    from_panel(0x20FF, start_msg(1));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(replies().empty());
    EXPECT_EQ(zek_pfmc_mode, 0);
    EXPECT_EQ(root.read("/elsewhere.txt"), "keep");
}

TEST_F(Pfmc, MakeFilenameBuildsEachModesPathsAndRefusesOtherModes)
{
    char buf[ZEK_PFMC_PATH_MAX];
    for (int m = 1; m < ZEK_PFMC_MODE_MAX; ++m) {
        ASSERT_EQ(pfmc_make_filename(buf, sizeof(buf), m, "main.log"), 0);
        EXPECT_EQ(std::string(buf), root.at(board_file(m, "main.log")));
        // A null name is allowed and gives the mode's folder, ending in a slash.
        ASSERT_EQ(pfmc_make_filename(buf, sizeof(buf), m, nullptr), 0);
        EXPECT_EQ(std::string(buf), root.at(board_file(m, "")));
    }
    for (int m : {0, 5, -1, 255})
        EXPECT_EQ(pfmc_make_filename(buf, sizeof(buf), m, "main.log"), -1) << m;
    // Eight bytes cannot hold the path with its terminator. The function reports -1 instead of
    // returning success with a cut-off path, so callers must check the result before they open
    // anything.
    EXPECT_EQ(pfmc_make_filename(buf, 8, 1, "main.log"), -1);

    // The board's own paths: the data folder, LOG/, PERFORMANCE/, the mode.
    unsetenv("PANEL_ROOT");
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "./");
    ASSERT_EQ(pfmc_make_filename(buf, sizeof(buf), 1, "main.log"), 0);
    EXPECT_STREQ(buf, "./LOG/PERFORMANCE/COMM/main.log");
    ASSERT_EQ(pfmc_make_filename(buf, sizeof(buf), 4, "result.txt"), 0);
    EXPECT_STREQ(buf, "./LOG/PERFORMANCE/SCRPAD_UI/result.txt");
}

// ---- the measurement messages come only from the editor link ------------------

TEST_F(Pfmc, MessagesOnTheInternalPipeAreRefused)
{
    testing::internal::CaptureStderr();
    from_pipe(0x20FF, start_msg(3));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("recieve_pip_zek20ff: not from the editor link, refused."), std::string::npos) << err;
    EXPECT_EQ(zek_pfmc_mode, 0);
    EXPECT_TRUE(replies().empty());

    // Nor may a data message on the pipe press a key, or an end end a run.
    start(3);
    // The open dialog's step machine notes any key the DM console gets.
    keycode_dmmod_reset();
    keycode_set_dlg_mode(DLG_MODE_TRACK_MENU);
    link.sent(); // what opening the dialog sent
    // The pass is spelled out because pass() would send over the link and stamp stage 1. Had a
    // refused message set the write mark, the closing call with 255 would have put a record into
    // the log, which is checked to be empty below.
    pfmc_measure(0);
    testing::internal::CaptureStderr();
    from_pipe(0x20FF, data_msg(1));
    from_pipe(0x20FF, end_msg());
    err = testing::internal::GetCapturedStderr();
    pfmc_measure(2);
    pfmc_measure(255);
    EXPECT_TRUE(replies().empty());
    EXPECT_EQ(zek_pfmc_mode, 3);
    // A data message that is taken in mode 3 presses the current key and moves on to the next, so
    // 0x101F still waiting and a counter of 1 show that nothing was pressed or counted.
    EXPECT_EQ(zek_pfmc_key, 0x101F);
    EXPECT_EQ(zek_pfmc_cnt, 1u);
    EXPECT_EQ(keycode_dmmod_machine_count(), 0);
    keycode_init_dlg();
    link.sent(); // what closing the dialog sent
    EXPECT_EQ(file(3, "main.log"), "");
    EXPECT_FALSE(root.exists(board_file(3, "main.txt")));

    // The same messages over the link are taken.
    pass({data_msg(1)});
    // One accepted message has pressed 0x101F, moved the key to 0x1020 and produced exactly one
    // record.
    EXPECT_EQ(zek_pfmc_key, 0x1020);
    EXPECT_EQ(file(3, "main.log").size(), size_t(UILogLen));
}

TEST_F(Pfmc, UnknownSubCodesAndShortMessagesAreIgnored)
{
    start(1);
    // In turn: an unknown sub-code, a wrong first byte, no sub-code at all, a data message with
    // one index byte instead of two, and a start without its mode. Each gets a whole pass, so a
    // wrongly set write mark would show up as a record.
    for (const Bytes &d : {Bytes{0x80, 0x03, 1}, Bytes{0x00, 0x00}, Bytes{0x80}, Bytes{0x80, 0x01, 0x05},
                           Bytes{0x80, 0x00}}) {
        pass({d});
    }
    EXPECT_TRUE(replies().empty());
    EXPECT_EQ(zek_pfmc_mode, 1);
    EXPECT_EQ(zek_pfmc_cnt, 1u);
    EXPECT_EQ(file(1, "main.log"), "");
}

// ---- mode 1 --------------------------------------------------------------------

TEST_F(Pfmc, CommPassIsWrittenOnlyWithADataMessage)
{
    start(1);
    pass({});
    EXPECT_EQ(file(1, "main.log"), "");

    // The record's index is the counter before the message counted it up;
    // the reply echoes the panel's index.
    pfmc_measure(0);
    from_panel(0x20FF, data_msg(0x1234));
    // Only the key modes compose the screen after the message.
    EXPECT_EQ(disp_get_cur_info()->ctrl, 0);
    pfmc_measure(1);
    pfmc_measure(2);
    pfmc_measure(4);   // no such source: ignored
    pfmc_measure(100); // ignored
    auto sent = replies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(is_reply(sent[0], data_msg(0x1234)));
    EXPECT_EQ(file(1, "main.log"), ""); // written at the end of the pass
    pfmc_measure(255);
    auto recs = records<ZEK_PFMC_COMM_DATA>(1);
    ASSERT_EQ(file(1, "main.log").size(), size_t(CommLogLen));
    EXPECT_EQ(recs[0].index, 1);
    EXPECT_EQ(zek_pfmc_cnt, 2u);
    // Source n sets bit n and the end sets bit 15, so 0x8007 is start (1), stage 1 (2), stage 2
    // (4) and end (0x8000). The calls with 4 and 100 left no bit behind.
    EXPECT_EQ(recs[0].flg, 0x8007);
    const _ZEK_PFMC_COMM_DATA &r = recs[0];
    // The sum needs 64 bits, since present-day seconds times 1000000 do not fit in 32. The
    // comparisons below allow equality because two stamps can fall in the same microsecond.
    auto us = [](const _ZEK_PFMC_TIME &t) { return int64_t(t.tv_sec) * 1000000 + t.tv_usec; };
    EXPECT_LE(us(r.start), us(r.proc[0]));
    EXPECT_LE(us(r.proc[0]), us(r.proc[1]));
    EXPECT_LE(us(r.proc[1]), us(r.end));
    // Stage 3 was not passed, so its time stays zero along with its flag bit.
    EXPECT_EQ(r.proc[2].tv_sec, 0);
    EXPECT_EQ(r.proc[2].tv_usec, 0);

    // Two more passes with a message each: three records, indexes 1-3; a
    // pass without one between them writes nothing.
    pass({data_msg(7)});
    pass({});
    pass({data_msg(8)});
    recs = records<ZEK_PFMC_COMM_DATA>(1);
    ASSERT_EQ(file(1, "main.log").size(), size_t(3 * CommLogLen));
    EXPECT_EQ(recs[1].index, 2);
    EXPECT_EQ(recs[2].index, 3);
    // Stage 2 was stamped in the first record but not in this pass, so its bit must be gone: flags
    // do not carry over from one record to the next.
    EXPECT_EQ(recs[1].flg, 0x8003);
}

TEST_F(Pfmc, FirstDataMessageInThePassOfTheStartHasAWholeRecord)
{
    // The link is read until it is empty: the panel's first data message can
    // come in the same pass as the start it answered.
    for (uint8_t mode : {1, 3}) {
        idle();
        // idle() leaves the temporary records alone, and a start stamp left from an earlier run
        // would hide a missing one here. Clearing both makes the flags below depend on this pass
        // alone.
        zek_pfmc_tmp_comm_data = {};
        zek_pfmc_tmp_ui_data = {};
        pfmc_measure(0); // idle: nothing stamped
        from_panel(0x20FF, start_msg(mode));
        from_panel(0x20FF, data_msg(5));
        pfmc_measure(1);
        pfmc_measure(255);
        pass({data_msg(6)});
        if (mode == 1) {
            auto recs = records<ZEK_PFMC_COMM_DATA>(1);
            ASSERT_EQ(recs.size(), 2u);
            EXPECT_EQ(recs[0].index, 1);
            // The pass began while idle, so source 0 stamped nothing. Bit 0 can therefore only
            // come from the start message; without that stamp the flags would read 0x8002 and the
            // table would have no start to count from.
            EXPECT_EQ(recs[0].flg, 0x8003);
            EXPECT_EQ(recs[1].index, 2);
        } else {
            auto recs = records<ZEK_PFMC_UI_DATA>(3);
            ASSERT_EQ(recs.size(), 2u);
            EXPECT_EQ(recs[0].index, 1);
            EXPECT_EQ(recs[0].flg, 0x8003);
            EXPECT_EQ(recs[1].index, 2);
        }
    }
}

TEST_F(Pfmc, CommRecordBytesAreLaidOutAsStored)
{
    // The layout is index at 0, flags at 2, start at 4, the three stages at 12, 20 and 28, and end
    // at 36, each time being two 32-bit values: 2 + 2 + 5 * 8 = 44 bytes. Logs already written
    // depend on these offsets.
    start(1);
    pfmc_measure(0);
    from_panel(0x20FF, data_msg(1));
    pfmc_measure(3);
    pfmc_measure(255);
    std::string log = file(1, "main.log");
    ASSERT_EQ(log.size(), 44u);
    // The temporary record still holds its values after it has been written, so the stored bytes
    // can be compared with it.
    const ZEK_PFMC_COMM_DATA &d = zek_pfmc_tmp_comm_data;
    // The number is put together byte by byte so that the check does not depend on the host's byte
    // order. The cast to uint8_t comes first because a plain char of 0x80 or more may be negative
    // and would spread its sign into the upper bits.
    auto le32 = [&](size_t at) {
        return int32_t(uint32_t(uint8_t(log[at])) | uint32_t(uint8_t(log[at + 1])) << 8 |
                       uint32_t(uint8_t(log[at + 2])) << 16 | uint32_t(uint8_t(log[at + 3])) << 24);
    };
    EXPECT_EQ(uint8_t(log[0]), 1);
    EXPECT_EQ(uint8_t(log[1]), 0);
    EXPECT_EQ(uint8_t(log[2]), 0x09); // start and stage 3
    EXPECT_EQ(uint8_t(log[3]), 0x80); // end
    EXPECT_EQ(le32(4), d.start.tv_sec);
    EXPECT_EQ(le32(8), d.start.tv_usec);
    EXPECT_EQ(le32(12), 0);
    EXPECT_EQ(le32(28), d.proc[2].tv_sec);
    EXPECT_EQ(le32(32), d.proc[2].tv_usec);
    EXPECT_EQ(le32(36), d.end.tv_sec);
    EXPECT_EQ(le32(40), d.end.tv_usec);
}

TEST_F(Pfmc, DataMessagesWhileIdleOnlyEcho)
{
    // The open dialog's step machine notes any key the DM console gets.
    keycode_dmmod_reset();
    keycode_set_dlg_mode(DLG_MODE_TRACK_MENU);
    link.sent(); // what opening the dialog sent
    // Values that no start would leave behind, so any reset, count or key step while idle would be
    // seen.
    zek_pfmc_cnt = 40;
    zek_pfmc_key = 0x1022;
    pass({data_msg(3)});
    auto sent = replies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(is_reply(sent[0], data_msg(3)));
    EXPECT_EQ(zek_pfmc_cnt, 40u);
    EXPECT_EQ(zek_pfmc_key, 0x1022);
    EXPECT_EQ(zek_pfmc_wr_flg, 0);
    EXPECT_EQ(keycode_dmmod_machine_count(), 0);
    for (int m = 1; m < ZEK_PFMC_MODE_MAX; ++m)
        EXPECT_FALSE(root.exists(board_file(m, "main.log")));

    // Mode 2 does not take the data message either.
    start(2);
    // A start in mode 2 leaves 0xFFFF here. A real key is planted so that a press or a step to the
    // next key would show.
    zek_pfmc_key = 0x1022;
    pass({data_msg(4)});
    sent = replies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(is_reply(sent[0], data_msg(4)));
    EXPECT_EQ(zek_pfmc_cnt, 1u);
    EXPECT_EQ(zek_pfmc_key, 0x1022);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_TRACK_MENU);
    EXPECT_EQ(keycode_dmmod_machine_count(), 0);
    keycode_init_dlg();
}

// ---- mode 2 --------------------------------------------------------------------

TEST_F(Pfmc, UiModeRecordsPanelCommandsButNotItsOwnMessages)
{
    start(2);
    pass({data_msg(1)});
    EXPECT_EQ(zek_pfmc_cnt, 1u);
    EXPECT_EQ(file(2, "main.log"), "");
    auto sent = replies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(is_reply(sent[0], data_msg(1)));

    // Two panel commands in one pass: the second's stage-1 time and codes
    // stay, and the counter counts twice.
    pfmc_measure(0);
    testing::internal::CaptureStderr();
    // The first two data bytes, high byte first, are stored as the second code: 11 11 would be
    // 0x1111 and 22 22 01 is 0x2222. The third byte is not stored.
    from_panel(0x2007, {0x11, 0x11});
    struct timeval between {};
    // Taken between the two commands: the stage 1 time in the record must not be earlier than
    // this, as it would be if the first command's stamp had stayed.
    gettimeofday(&between, nullptr);
    from_panel(0x2007, {0x22, 0x22, 0x01});
    from_panel(0x20FF, data_msg(2));
    testing::internal::GetCapturedStderr();
    pfmc_measure(1);
    pfmc_measure(255);
    auto recs = records<ZEK_PFMC_UI_DATA>(2);
    ASSERT_EQ(recs.size(), 1u);
    const ZEK_PFMC_UI_DATA &r = recs[0];
    // The record keeps the index it got from the first command although the counter goes from 1 to
    // 3. The data message in the same pass adds nothing to it.
    EXPECT_EQ(r.index, 1);
    EXPECT_EQ(zek_pfmc_cnt, 3u);
    EXPECT_EQ(r.flg, 0x8003);
    EXPECT_EQ(r.cmd1[0], 0x2007);
    EXPECT_EQ(r.cmd2[0], 0x2222);
    int64_t t = int64_t(r.proc[0].tv_sec) * 1000000 + r.proc[0].tv_usec;
    EXPECT_GE(t, int64_t(between.tv_sec) * 1000000 + between.tv_usec);
    EXPECT_EQ(r.cmd1[1], 0);
    EXPECT_EQ(r.cmd1[2], 0);
}

TEST_F(Pfmc, UiModeStampsPipeAndFileStagesAndIgnoresOthers)
{
    start(2);
    pfmc_measure(0);
    // A key posted on the internal pipe (stage 2), the file link's key
    // (stage 3), and stages that do not exist.
    testing::internal::CaptureStderr();
    from_pipe(0x2001, {0x10, 0x44, 1, 0, 0});
    testing::internal::GetCapturedStderr();
    // Stage n fills slot n - 1 of cmd1, cmd2 and proc, so valid stages are 1 to 3. The next two
    // calls, with 0 and 4, lie just outside; taking them would index beyond the arrays.
    pfmc_ui_measure(3, 0x2001, 0x1047);
    pfmc_ui_measure(0, 0x2007, 1);
    pfmc_ui_measure(4, 0x2007, 1);
    pfmc_measure(255);
    auto recs = records<ZEK_PFMC_UI_DATA>(2);
    ASSERT_EQ(recs.size(), 1u);
    // Start (1), stage 2 (4), stage 3 (8) and end (0x8000) add up to 0x800D. Bit 1 is clear
    // because nothing came over the link, and the record is written all the same.
    EXPECT_EQ(recs[0].flg, 0x800D);
    EXPECT_EQ(recs[0].cmd1[1], 0x2001);
    EXPECT_EQ(recs[0].cmd2[1], 0x1044);
    EXPECT_EQ(recs[0].cmd1[2], 0x2001);
    EXPECT_EQ(recs[0].cmd2[2], 0x1047);
    EXPECT_EQ(zek_pfmc_cnt, 1u); // only stage 1 counts
    std::string log = file(2, "main.log");
    // Index 2, cmd1 6, cmd2 6 and flags 2 make 16 bytes, then five times of 8 bytes each: 56. Slot
    // 1 of cmd1 is at 2 + 2 = 4 and slot 1 of cmd2 at 8 + 2 = 10.
    ASSERT_EQ(log.size(), 56u);
    // cmd1 at 2, cmd2 at 8, flg at 14, little-endian.
    EXPECT_EQ(uint8_t(log[4]), 0x01);
    EXPECT_EQ(uint8_t(log[5]), 0x20);
    EXPECT_EQ(uint8_t(log[10]), 0x44);
    EXPECT_EQ(uint8_t(log[11]), 0x10);
    EXPECT_EQ(uint8_t(log[14]), 0x0D);
    EXPECT_EQ(uint8_t(log[15]), 0x80);
}

// ---- modes 3 and 4: simulated keys ---------------------------------------------

TEST_F(Pfmc, NextKeyFollowsEachSequence)
{
    // A key outside the mode's sequence leads back to its first key: 0x1024, one past P5, gives
    // 0x101F, and 0x1049 gives 0x1044. Modes 0, 1, 2 and 5 have no sequence and give 0xFFFF. In
    // mode 4 the codes do not rise with the digits, so the order cannot be had by adding one.
    struct {
        int mode;
        uint16_t key;
        uint16_t next;
    } rows[] = {
        {3, 0x101F, 0x1020}, {3, 0x1020, 0x1021}, {3, 0x1021, 0x1022}, {3, 0x1022, 0x1023},
        {3, 0x1023, 0x101F}, {3, 0x1024, 0x101F}, {3, 0xFFFF, 0x101F}, {3, 0x1044, 0x101F},
        {4, 0x1044, 0x1048}, {4, 0x1048, 0x104D}, {4, 0x104D, 0x1043}, {4, 0x1043, 0x1047},
        {4, 0x1047, 0x1044}, {4, 0x101F, 0x1044}, {4, 0x1049, 0x1044},
        {1, 0x101F, 0xFFFF}, {2, 0x1044, 0xFFFF}, {0, 0x101F, 0xFFFF}, {5, 0x101F, 0xFFFF},
    };
    for (const auto &r : rows)
        EXPECT_EQ(pfmc_next_key(r.mode, r.key), r.next) << r.mode << " " << std::hex << r.key;
}

TEST_F(Pfmc, MonitorSelectModePressesP1ToP5AndP1Again)
{
    start(3);
    // The DM console notes each key it hands the open dialog's step machine
    // (the TRACK MENU's, which leaves other keys alone) after the source selection.
    keycode_dmmod_reset();
    keycode_set_dlg_mode(DLG_MODE_TRACK_MENU);
    const uint16_t keys[] = {0x101F, 0x1020, 0x1021, 0x1022, 0x1023, 0x101F};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        testing::internal::CaptureStderr();
        pass({data_msg(uint16_t(100 + i))});
        testing::internal::GetCapturedStderr();
        // The count rises by exactly one with each data message, so a message presses one key and
        // neither skips nor repeats any.
        EXPECT_EQ(keycode_dmmod_machine_count(), i + 1);
        EXPECT_EQ(keycode_dmmod_machine_last_key(), keys[i]);
        EXPECT_STREQ(keycode_dmmod_machine_last(), "keycode_dlgmod_track_menu");
        // The screen is composed after the message.
        EXPECT_EQ(disp_get_cur_info()->ctrl, 1);
        auto sent = replies();
        ASSERT_FALSE(sent.empty());
        // The key press may send frames of its own, so the echo is looked for at the end and not
        // as the only frame.
        EXPECT_TRUE(is_reply(sent.back(), data_msg(uint16_t(100 + i))));
    }
    keycode_init_dlg();
    auto recs = records<ZEK_PFMC_UI_DATA>(3);
    ASSERT_EQ(recs.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(recs[i].index, i + 1);
        EXPECT_EQ(recs[i].flg, 0x8003);
        // A simulated press is recorded in stage 1 like a key command from the panel: 0x2001 as
        // the first code and the key as the second.
        EXPECT_EQ(recs[i].cmd1[0], 0x2001);
        EXPECT_EQ(recs[i].cmd2[0], keys[i]);
    }
    from_panel(0x20FF, end_msg());
    auto lines = crlf_lines(file(3, "main.txt"));
    // Two header lines, one line for each of the six records and the closing rule.
    ASSERT_EQ(lines.size(), 2u + 6u + 1u);
    const char *names[] = {"            [P1] | ", "            [P2] | ", "            [P3] | ",
                           "            [P4] | ", "            [P5] | ", "            [P1] | "};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[2 + i].substr(0, 19), names[i]) << lines[2 + i];
    // The key column takes 16 characters and " | " three more, so the interval starts at 19. The
    // first line shows dashes because there is no earlier record to measure from.
    EXPECT_EQ(lines[2].substr(19, 10), "------- | ");
    auto rslt = crlf_lines(file(3, "result.txt"));
    ASSERT_EQ(rslt.size(), 9u);
    EXPECT_EQ(rslt[7].substr(0, 19), "            [P1] | ");
}

TEST_F(Pfmc, ScratchPadModeTypesOneToFive)
{
    start(4);
    const uint16_t keys[] = {0x1044, 0x1048, 0x104D, 0x1043, 0x1047, 0x1044};
    const char typed[] = {'1', '2', '3', '4', '5', '1'};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The global names the key that the next data message will press, so it is checked before
        // the pass; after the pass it already holds the following one.
        EXPECT_EQ(zek_pfmc_key, keys[i]);
        testing::internal::CaptureStderr();
        pass({data_msg(uint16_t(i))});
        testing::internal::GetCapturedStderr();
        // The newest digit stands at position 0, so the same place is read after each press.
        EXPECT_EQ(scrpad_get_cur_scrdata()->scr_data[0], typed[i]);
    }
    auto recs = records<ZEK_PFMC_UI_DATA>(4);
    ASSERT_EQ(recs.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(recs[i].cmd2[0], keys[i]);
    from_panel(0x20FF, end_msg());
    auto lines = crlf_lines(file(4, "main.txt"));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2].substr(0, 19), "             [1] | ");
    EXPECT_EQ(lines[6].substr(0, 19), "             [5] | ");
}

TEST_F(Pfmc, KeyModesCountOnlyTheirOwnDataMessage)
{
    start(3);
    pfmc_measure(0);
    testing::internal::CaptureStderr();
    // The data begins with 80 01 like a data message, but under another id. The next command is a
    // genuine press of 0x101F, the very key that is due. Neither may advance the key, raise the
    // counter or cause a record.
    from_panel(0x2007, {0x80, 0x01});
    from_panel(0x2001, {0x10, 0x1F, 0, 0, 0});
    testing::internal::GetCapturedStderr();
    pfmc_measure(1);
    pfmc_measure(255);
    EXPECT_EQ(file(3, "main.log"), "");
    EXPECT_EQ(zek_pfmc_key, 0x101F);
    EXPECT_EQ(zek_pfmc_cnt, 1u);
}

// ---- the end -------------------------------------------------------------------

TEST_F(Pfmc, EndClosesMakesTablesAndKeepsCounterAndKey)
{
    start(3);
    testing::internal::CaptureStderr();
    pass({data_msg(1)});
    pass({data_msg(2)});
    testing::internal::GetCapturedStderr();
    // Whatever the key presses sent is dropped, so the single frame expected below is the reply to
    // the end.
    link.sent();
    from_panel(0x20FF, end_msg());
    auto sent = replies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(is_reply(sent[0], end_msg()));
    EXPECT_EQ(zek_pfmc_mode, 0);
    EXPECT_EQ(zek_pfmc_fd, -1);
    // Two messages took the counter from 1 to 3 and the key from 0x101F by way of 0x1020 to
    // 0x1021. The end resets neither; the next start does.
    EXPECT_EQ(zek_pfmc_cnt, 3u);
    EXPECT_EQ(zek_pfmc_key, 0x1021);
    EXPECT_EQ(crlf_lines(file(3, "main.txt")).size(), 5u);
    EXPECT_EQ(crlf_lines(file(3, "result.txt")).size(), 5u);
    // A pass after the end stamps nothing.
    pass({});
    EXPECT_EQ(file(3, "main.log").size(), size_t(2 * UILogLen));

    // An end while idle makes no tables and still replies.
    for (int m = 1; m < ZEK_PFMC_MODE_MAX; ++m) {
        // The tables from the finished run are removed so that any found afterwards must have been
        // made by the idle end.
        unlink(root.at(board_file(m, "main.txt")).c_str());
        unlink(root.at(board_file(m, "result.txt")).c_str());
    }
    from_panel(0x20FF, end_msg());
    sent = replies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(is_reply(sent[0], end_msg()));
    for (int m = 1; m < ZEK_PFMC_MODE_MAX; ++m) {
        EXPECT_FALSE(root.exists(board_file(m, "main.txt")));
        EXPECT_FALSE(root.exists(board_file(m, "result.txt")));
    }
}

// ---- tables --------------------------------------------------------------------

TEST(PfmcText, DifferencesInMillisecondsAndTenths)
{
    // Digits beyond tenths are cut, not rounded: 1599 us gives 1.5. Seconds are subtracted in 32
    // bits and only the low 8 bits kept, so 255 s prints as too long while 256 s prints as zero.
    // From 100 s on the text is x marks, since five digits of milliseconds end at 99999.9. The
    // damaged row gives 999999 + 5000000 = 5999999 us, so 05999.9; its reverse is negative and
    // gives x marks.
    struct {
        _ZEK_PFMC_TIME later;
        _ZEK_PFMC_TIME earlier;
        const char *text;
    } rows[] = {
        {{10, 0}, {10, 0}, "00000.0"},
        {{10, 1500}, {10, 0}, "00001.5"},
        {{10, 1599}, {10, 0}, "00001.5"},
        {{5, 100}, {4, 999900}, "00000.2"},       // borrow from the seconds
        {{1099, 999999}, {1000, 0}, "99999.9"},
        {{1100, 0}, {1000, 0}, "xxxxxxx"},        // 100 s
        {{1255, 999999}, {1000, 0}, "xxxxxxx"},   // 255.999999 s
        {{1256, 0}, {1000, 0}, "00000.0"},        // 256 s: the low 8 bits count
        {{1256, 500000}, {1000, 0}, "00500.0"},
        {{1001, 0}, {1000, 500000}, "00500.0"},
        {{0x7FFFFFFF, 0}, {int32_t(0x80000000), 0}, "xxxxxxx"}, // 255 s after wrapping
        {{10, 999999}, {10, -5000000}, "05999.9"},              // damaged microseconds
        {{10, -5000000}, {10, 999999}, "xxxxxxx"},
    };
    char s[ZEK_PFMC_STR_MAX];
    for (const auto &r : rows)
        EXPECT_STREQ(pfmc_make_str_trim_time(s, &r.later, &r.earlier), r.text)
            << r.later.tv_sec << "." << r.later.tv_usec << " - " << r.earlier.tv_sec << "." << r.earlier.tv_usec;
    _ZEK_PFMC_TIME t{1, 0};
    // A missing time on either side gives seven dashes, the width of a number, so the columns stay
    // in line.
    EXPECT_STREQ(pfmc_make_str_trim_time(s, nullptr, &t), "-------");
    EXPECT_STREQ(pfmc_make_str_trim_time(s, &t, nullptr), "-------");
}

TEST(PfmcText, AbsoluteTimes)
{
    // Seconds are shown modulo 256 as three digits: 0x1234 leaves 0x34, which is 52, and -1 leaves
    // 255. 1700000000 is a multiple of 256 and therefore shows as 000.
    struct {
        _ZEK_PFMC_TIME t;
        const char *text;
    } rows[] = {
        {{0, 0}, "000.000000"},
        {{0x1234, 56}, "052.000056"},
        {{255, 999999}, "255.999999"},
        {{256, 1}, "000.000001"},
        {{1700000000, 123456}, "000.123456"},
        {{-1, 7}, "255.000007"},
    };
    char s[ZEK_PFMC_STR_MAX];
    for (const auto &r : rows)
        EXPECT_STREQ(pfmc_make_str_abs_time(s, &r.t), r.text);
}

TEST(PfmcText, KeyColumnOfUiRecords)
{
    auto rec = [](uint16_t flg, std::array<uint16_t, 3> c1, std::array<uint16_t, 3> c2) {
        ZEK_PFMC_UI_DATA d{};
        d.flg = flg;
        for (int i = 0; i < 3; ++i) {
            d.cmd1[i] = c1[i];
            d.cmd2[i] = c2[i];
        }
        return d;
    };
    // The lowest stage whose flag bit is set supplies the codes, whatever the other slots hold:
    // 0x800C takes stage 2, and 0x8009 takes stage 3 although slot 0 holds 0x2009. With no stage
    // bit both codes are 0xFFFF. First code 0x2001 is shown as a key name, or [UNDEFINED] if the
    // key has none; other codes are shown as a hex pair. Each text is padded to 16 characters.
    struct {
        ZEK_PFMC_UI_DATA d;
        const char *text;
        uint16_t cmd1, cmd2;
    } rows[] = {
        {rec(0x8003, {0x2001, 0, 0}, {0x101F, 0, 0}), "            [P1]", 0x2001, 0x101F},
        {rec(0x8003, {0x2001, 0, 0}, {0x1044, 0, 0}), "             [1]", 0x2001, 0x1044},
        {rec(0x8003, {0x2001, 0, 0}, {0x10B8, 0, 0}), "    [RECORD TRK]", 0x2001, 0x10B8},
        {rec(0x8003, {0x2001, 0, 0}, {0x1025, 0, 0}), "           [VQE]", 0x2001, 0x1025},
        {rec(0x8003, {0x2001, 0, 0}, {0x102B, 0, 0}), "     [UNDEFINED]", 0x2001, 0x102B},
        {rec(0x8001, {0x2001, 0, 0}, {0x101F, 0, 0}), " 0xFFFF - 0xFFFF", 0xFFFF, 0xFFFF},
        {rec(0x800C, {0x2001, 0x2007, 0x2001}, {0x101F, 0x1234, 0x1047}), " 0x2007 - 0x1234", 0x2007, 0x1234},
        {rec(0x8009, {0x2009, 0x2007, 0x2001}, {0, 0x1234, 0x1047}), "             [5]", 0x2001, 0x1047},
        {rec(0x8003, {0x200A, 0, 0}, {0x00AB, 0, 0}), " 0x200A - 0x00AB", 0x200A, 0x00AB},
    };
    char s[ZEK_PFMC_STR_MAX];
    for (const auto &r : rows) {
        EXPECT_STREQ(pfmc_make_str_cmd(s, &r.d), r.text);
        uint16_t c1 = 0, c2 = 0;
        pfmc_get_cmdid(&r.d, &c1, &c2);
        EXPECT_EQ(c1, r.cmd1);
        EXPECT_EQ(c2, r.cmd2);
    }
}

TEST(PfmcText, HeaderLines)
{
    std::string comm = "-------+---------+";
    std::string ui = "-----------------+---------+";
    // The mode number is the index into both header arrays. Modes 2 to 4 share the wide key
    // column, and mode 1 has the narrow index column.
    EXPECT_EQ(std::string(pMainHeader[1].rule), comm + std::string(64, '-') + "\r\n");
    EXPECT_EQ(std::string(pRsltHeader[1].rule), comm + std::string(49, '-') + "\r\n");
    EXPECT_STREQ(pMainHeader[1].title, " INDEX | INTERVAL| TIME (START => PIP => INT => TOLM => END)\r\n");
    EXPECT_STREQ(pRsltHeader[1].title, " INDEX | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)\r\n");
    for (int m = 2; m <= 4; ++m) {
        EXPECT_EQ(std::string(pMainHeader[m].rule), ui + std::string(64, '-') + "\r\n");
        EXPECT_EQ(std::string(pRsltHeader[m].rule), ui + std::string(49, '-') + "\r\n");
        EXPECT_STREQ(pMainHeader[m].title,
                     "   KEY (CMD ID)  | INTERVAL| TIME (START => PIP => INT => TOLM => END)\r\n");
        EXPECT_STREQ(pRsltHeader[m].title,
                     "   KEY (CMD ID)  | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)\r\n");
    }
}

template <class Rec>
std::string bytes_of(const std::vector<Rec> &recs)
{
    // The raw image of the records is what the log holds, so a log built this way can be read like
    // one written by a run.
    return std::string(reinterpret_cast<const char *>(recs.data()), recs.size() * sizeof(Rec));
}

ZEK_PFMC_COMM_DATA comm(uint16_t index, uint16_t flg, _ZEK_PFMC_TIME start, std::array<_ZEK_PFMC_TIME, 3> proc,
                        _ZEK_PFMC_TIME end)
{
    ZEK_PFMC_COMM_DATA d{};
    d.index = index;
    d.flg = flg;
    d.start = start;
    for (int i = 0; i < 3; ++i)
        d.proc[i] = proc[i];
    d.end = end;
    return d;
}

TEST_F(Pfmc, CommTablesFromALog)
{
    // The times of 7.000007 sit in stages whose flag bit is off and must print as dashes. Records
    // without both start and end give no line and are not used for the interval either: index 3 is
    // measured from index 1, 1001.000050 - 1000.100000 = 900.050 ms, printed as 00900.0.
    std::vector<ZEK_PFMC_COMM_DATA> recs = {
        comm(1, 0x800F, {1000, 100000}, {{{1000, 100500}, {1000, 101000}, {1000, 102000}}}, {1000, 103000}),
        comm(2, 0x0001, {1000, 200000}, {{{7, 7}, {7, 7}, {7, 7}}}, {0, 0}),      // no end: no line
        comm(9, 0x8002, {0, 0}, {{{1000, 300000}, {0, 0}, {0, 0}}}, {1000, 400000}), // no start
        comm(3, 0x800B, {1001, 50}, {{{1001, 250}, {7, 7}, {1001, 1250}}}, {1001, 2050}),
        comm(4, 0x8001, {1101, 50}, {{{0, 0}, {0, 0}, {0, 0}}}, {1101, 60}),     // 100 s later
        comm(5, 0x8001, {1357, 50}, {{{0, 0}, {0, 0}, {0, 0}}}, {1357, 1050}),   // 256 s later
    };
    // The 20 bytes at the end are less than one 44-byte record, so they must produce no line.
    root.write(board_file(1, "main.log"), bytes_of(recs) + std::string(20, '\x55')); // a torn record
    pfmc_make_rslt(1);
    std::string rule_main = "-------+---------+" + std::string(64, '-') + "\r\n";
    std::string rule_rslt = "-------+---------+" + std::string(49, '-') + "\r\n";
    EXPECT_EQ(file(1, "main.txt"),
              rule_main + " INDEX | INTERVAL| TIME (START => PIP => INT => TOLM => END)\r\n"
                          " 00001 | ------- | 232.100000 / 232.100500 / 232.101000 / 232.102000 / 232.103000\r\n"
                          " 00003 | 00900.0 | 233.000050 / 233.000250 / ---------- / 233.001250 / 233.002050\r\n"
                          " 00004 | xxxxxxx | 077.000050 / ---------- / ---------- / ---------- / 077.000060\r\n"
                          " 00005 | 00000.0 | 077.000050 / ---------- / ---------- / ---------- / 077.001050\r\n" +
                  rule_main);
    // Each stage is measured from the last one that was stamped. For index 3 the INT stage is
    // missing, so TOLM counts from PIP: 1250 - 250 = 1000 us, or 1.0 ms. The total in front is end
    // minus start, 2000 us.
    EXPECT_EQ(file(1, "result.txt"),
              rule_rslt + " INDEX | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)\r\n"
                          " 00001 | ------- | 00003.0 (00000.5 / 00000.5 / 00001.0 / 00001.0)\r\n"
                          " 00003 | 00900.0 | 00002.0 (00000.2 / ------- / 00001.0 / 00000.8)\r\n"
                          " 00004 | xxxxxxx | 00000.0 (------- / ------- / ------- / 00000.0)\r\n"
                          " 00005 | 00000.0 | 00001.0 (------- / ------- / ------- / 00001.0)\r\n" +
                  rule_rslt);
    // The log is read, not changed.
    EXPECT_EQ(file(1, "main.log").size(), 6 * 44u + 20u);
}

TEST_F(Pfmc, UiTablesFromALog)
{
    std::vector<ZEK_PFMC_UI_DATA> recs(3);
    recs[0].index = 1;
    recs[0].flg = 0x8003;
    recs[0].cmd1[0] = 0x2001;
    recs[0].cmd2[0] = 0x101F;
    recs[0].start = {10, 0};
    recs[0].proc[0] = {10, 1500};
    recs[0].end = {10, 2000};
    recs[1].index = 2;
    // Flags 0x8005 leave out stage 1, so the key column must take 0x2007 and 0x1234 from slot 1
    // although slot 0 holds a valid key.
    recs[1].flg = 0x8005;
    recs[1].cmd1[0] = 0x2001;
    recs[1].cmd2[0] = 0x1020;
    recs[1].cmd1[1] = 0x2007;
    recs[1].cmd2[1] = 0x1234;
    recs[1].start = {10, 500000};
    recs[1].proc[1] = {10, 500100};
    recs[1].end = {10, 500300};
    recs[2].index = 3;
    recs[2].flg = 0x8001;
    recs[2].start = {11, 0};
    recs[2].end = {11, 0};
    root.write(board_file(3, "main.log"), bytes_of(recs));
    // If the table were opened without being emptied, the rest of these 5000 characters would
    // remain after the closing rule.
    root.write(board_file(3, "main.txt"), std::string(5000, 'z')); // longer than the table
    pfmc_make_rslt(3);
    std::string rule_main = "-----------------+---------+" + std::string(64, '-') + "\r\n";
    std::string rule_rslt = "-----------------+---------+" + std::string(49, '-') + "\r\n";
    EXPECT_EQ(file(3, "main.txt"),
              rule_main +
                  "   KEY (CMD ID)  | INTERVAL| TIME (START => PIP => INT => TOLM => END)\r\n"
                  "            [P1] | ------- | 010.000000 / 010.001500 / ---------- / ---------- / 010.002000\r\n"
                  " 0x2007 - 0x1234 | 00500.0 | 010.500000 / ---------- / 010.500100 / ---------- / 010.500300\r\n"
                  " 0xFFFF - 0xFFFF | 00500.0 | 011.000000 / ---------- / ---------- / ---------- / 011.000000\r\n" +
                  rule_main);
    EXPECT_EQ(file(3, "result.txt"),
              rule_rslt +
                  "   KEY (CMD ID)  | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)\r\n"
                  "            [P1] | ------- | 00002.0 (00001.5 / ------- / ------- / 00000.5)\r\n"
                  " 0x2007 - 0x1234 | 00500.0 | 00000.3 (------- / 00000.1 / ------- / 00000.2)\r\n"
                  " 0xFFFF - 0xFFFF | 00500.0 | 00000.0 (------- / ------- / ------- / 00000.0)\r\n" +
                  rule_rslt);
    // A table made afresh has the log's permissions.
    mode_t mask = umask(0);
    umask(mask);
    struct stat st {};
    ASSERT_EQ(stat(root.at(board_file(3, "result.txt")).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u & ~mask);
}

TEST_F(Pfmc, ShortOrDamagedLogsMakeShorterTables)
{
    std::string head_main = "-------+---------+" + std::string(64, '-') + "\r\n" +
                            " INDEX | INTERVAL| TIME (START => PIP => INT => TOLM => END)\r\n";
    // Empty, shorter than a record, and random bytes of every length up to
    // three records and a bit.
    root.write(board_file(1, "main.log"), "");
    pfmc_make_rslt(1);
    EXPECT_EQ(file(1, "main.txt"), head_main + "-------+---------+" + std::string(64, '-') + "\r\n");
    // One byte short of a record, so the table has just its two header lines and the closing rule.
    root.write(board_file(1, "main.log"), std::string(43, '\xFF'));
    pfmc_make_rslt(1);
    EXPECT_EQ(crlf_lines(file(1, "main.txt")).size(), 3u);

    // The bytes come from a fixed seed, so a failure can be repeated, and the seed runs on through
    // the loops so that each case gets different bytes.
    uint32_t seed = 12345;
    for (int mode = 1; mode <= 4; ++mode) {
        for (size_t len : {size_t(44), size_t(56), size_t(100), size_t(3 * 56 + 7), size_t(3 * 44 + 1)}) {
            std::string junk(len, '\0');
            for (char &c : junk) {
                seed = seed * 1103515245u + 12345u;
                c = char(seed >> 16);
            }
            // Every record claims both ends, so that each gives a line.
            size_t rec = mode == 1 ? 44 : 56;
            size_t flg = mode == 1 ? 2 : 14;
            for (size_t at = 0; at + rec <= len; at += rec) {
                junk[at + flg] = char(junk[at + flg] | 0x01);
                junk[at + flg + 1] = char(junk[at + flg + 1] | 0x80);
            }
            root.write(board_file(mode, "main.log"), junk);
            pfmc_make_rslt(mode);
            auto m = crlf_lines(file(mode, "main.txt"));
            auto r = crlf_lines(file(mode, "result.txt"));
            // Two header lines and the closing rule, plus one line for each whole record. A length
            // of 44 holds one record in mode 1 but none in the other modes.
            EXPECT_EQ(m.size(), 3 + len / rec) << mode << " " << len;
            EXPECT_EQ(r.size(), 3 + len / rec) << mode << " " << len;
            auto count = [](const std::string &l, const std::string &w) {
                size_t n = 0;
                for (size_t at = l.find(w); at != std::string::npos; at = l.find(w, at + 1))
                    ++n;
                return n;
            };
            size_t key = mode == 1 ? 6 : 16;
            // The two header lines and the closing rule are skipped. Whatever the bytes, the
            // columns must hold: five times with four separators in main.txt, four differences
            // with three in result.txt.
            for (size_t i = 2; i + 1 < m.size(); ++i) {
                EXPECT_EQ(m[i].substr(key, 3), " | ") << m[i];
                EXPECT_EQ(count(m[i], " / "), 4u) << m[i];
                EXPECT_EQ(r[i].substr(key, 3), " | ") << r[i];
                EXPECT_EQ(count(r[i], " / "), 3u) << r[i];
                EXPECT_EQ(r[i].back(), ')') << r[i];
            }
        }
    }
}

TEST_F(Pfmc, TableThatCannotBeOpenedIsLeftOut)
{
    ZEK_PFMC_COMM_DATA d = comm(1, 0x8001, {1, 0}, {}, {1, 5000});
    root.write(board_file(1, "main.log"), std::string(reinterpret_cast<const char *>(&d), sizeof(d)));
    // main.txt cannot be made (a folder stands in its place): result.txt
    // still is.
    root.mkdirs(board_file(1, "main.txt"));
    testing::internal::CaptureStderr();
    pfmc_make_rslt(1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("pfmc_make_rslt: cannot make"), std::string::npos) << err;
    // The header, one record and the closing rule: a failure with one table does not stop the
    // other.
    EXPECT_EQ(crlf_lines(file(1, "result.txt")).size(), 4u);

    // No log: neither table.
    unlink(root.at(board_file(1, "main.log")).c_str());
    // The result table from the step above has to go, or the check for its absence would find the
    // old file.
    unlink(root.at(board_file(1, "result.txt")).c_str());
    testing::internal::CaptureStderr();
    pfmc_make_rslt(1);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(root.exists(board_file(1, "result.txt")));

    // A mode out of range makes nothing.
    for (int m : {0, 5, -3})
        pfmc_make_rslt(m);
    // Mode 1 records have a different size and layout, so the makers of key tables refuse that
    // mode with -1.
    EXPECT_EQ(pfmc_make_ui_main(1), -1);
    EXPECT_EQ(pfmc_make_ui_rslt(1), -1);
}

} // namespace
