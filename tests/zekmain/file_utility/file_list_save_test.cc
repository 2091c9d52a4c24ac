// Saving the auto-record log and the list-management result lists onto a
// card folder, and the file error dialogs with their texts.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/zekmain/support/file_cons_kit.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/file_utility/flo_if.h"

namespace {

using file_cons_kit::FileConsFixture;

// The flows under test keep their state in globals such as FileLmListMng, the text pad and the
// dialog mode and step. The helpers bring those globals to a known point, so a test can start in
// the middle of a flow.
class ListSave : public FileConsFixture {
protected:
    void TearDown() override
    {
        // The result file and the list state outlive a single test, so both are cleared before the
        // base fixture takes down the rest. Otherwise the next test could find a list pointer left
        // by this one.
        lm_close_result_file();
        FileLmListMng = _FILE_LMLIST_MNG{};
        FileConsFixture::TearDown();
    }
    // The list result file, made and mapped in the board tree.
    void map_result()
    {
        // The folder has to exist before the result file is made in it. Tests that write a list
        // call this first, since lm_write_gaplist and lm_write_reelsum fill the mapped file.
        root.mkdirs("/data/LM_LIST");
        ASSERT_EQ(lm_init_result_file("/data/LM_LIST/"), 1);
    }
    // The name step of a flow, over the given card folder.
    void at_name_step(int mode, const char *folder)
    {
        // Skips the device and folder choices. The scan runs with the file scan step set, and the
        // name step is then set by hand, as no key is played here. A failed assertion returns from
        // this helper only, not from the calling test.
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(mode);
        keycode_set_dlg_step(DLG_STEP_SCAN_FILE_FR_DIR);
        ASSERT_EQ(scan(folder, 1), FILE_SCAN_DONE);
        File_Disp_Dir.dev = 1;
        keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
        file_set_txtpad_mode(8, nullptr, 0);
    }
};

TEST_F(ListSave, ResultTexts)
{
    // The index is the result code. Codes start at 1, so entry 0 is a placeholder and the 42 texts
    // need 43 entries.
    const char *rows[43] = {
        nullptr,
        "CANCELED",
        "PACKET FORMAT",
        "NO REQUEST",
        "NO REQUEST FILE",
        "ILLEGAL HOST",
        "NOT SUPPORTED",
        "USB ACCESS",
        "GET FILE SYSTEM INFO",
        "NO SPACE",
        "COPY RESULT",
        "REMOVE RESULT",
        "MOVE RESULT",
        "MAKE DIR RESULT",
        "PATH INFO",
        "DIR OPERATION",
        "COMMAND RESULT",
        "TRANSFER RESULT",
        "SOURCE FILE NAME",
        "SOURCE FILE OPEN",
        "SOURCE FILE READ",
        "DESTINATION FILE NAME",
        "DESTINATION FILE OPEN",
        "DESTINATION FILE READ",
        "DESTINATION FILE WRITE",
        "ILLEGAL FORMAT",
        "SERVER NOT RESPOND",
        "EDIT HEADER",
        "LOCAL FILE ACCESS",
        "FTP CONNECT",
        "FTP BUSY",
        "FTP ACCESS",
        "FTP NO RESULT",
        "FTP PUT COMMAND",
        "FTP DELETE",
        "FTP DELETE COMMAND",
        "FTP DELETE RESULT",
        "CONTROL TABLE NO SPACE",
        "CONTROL TABLE SAME NAME",
        "NO QUEUE",
        "RESIZE BMP",
        "MAKE VECTOR",
        "UNCOMPRESS",
    };
    for (int code = 1; code <= 42; code++)
        EXPECT_STREQ(file_err_res_text(code), rows[code]) << code;
    // Values on both sides of 1 to 42 fall back to one text, including 0 and 43, the nearest ones
    // outside.
    for (int code : {0, 43, 44, 100, -1, 255})
        EXPECT_STREQ(file_err_res_text(code), "INTERNAL ERROR") << code;
    ASSERT_EQ(ResultTableCount, 42);
    // The table counts from 0 while codes count from 1, so code 9 sits in entry 8. Its table text
    // is "[Error] No Space", and file_err_res_text(9) gives "NO SPACE", without the prefix and in
    // capitals.
    for (int i = 0; i < ResultTableCount; i++)
        EXPECT_EQ(ResultTable[i].code, i + 1);
    EXPECT_STREQ(ResultTable[0].text, "Canceled");
    EXPECT_STREQ(ResultTable[8].text, "[Error] No Space");
}

TEST_F(ListSave, ListEngineErrorTexts)
{
    // Three codes have a text of their own; -1, 0 and -8 share the illegal format text.
    struct Row {
        int code;
        const char *text;
    } rows[] = {
        {-24, "CANNOT EXECUTE, FRAME RATE MISMATCH"},
        {-10, "EDIT# REACHED UPPER LIMIT"},
        {-2, "EDL MEMORY FULL"},
        {-1, "ILLEGAL FILE FORMAT"},
        {0, "ILLEGAL FILE FORMAT"},
        {-8, "ILLEGAL FILE FORMAT"},
    };
    for (const Row &r : rows) {
        // The _cont form shows the error and stays in the dialog; with 0 as its second argument
        // the step is kept. The _init form leaves for the DM console, so the file console is set
        // again before it to make that change visible.
        keycode_set_dlg_step(267);
        file_err_lm_dlg_cont(r.code, 0);
        EXPECT_EQ(err_line(), r.text) << r.code;
        EXPECT_EQ(keycode_get_dlg_step(), 267);
        keycode_set_cons_mode(CONS_MODE_FILE);
        file_err_lm_dlg_init(r.code);
        EXPECT_EQ(err_line(), r.text) << r.code;
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    }
}

TEST_F(ListSave, ErrorDialogs)
{
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(DLG_MODE_GAP);
    keycode_set_dlg_step(254);
    file_err_req_dlg_cont(3, 0);
    EXPECT_EQ(err_line(), "INTERNAL ERROR");
    EXPECT_EQ(keycode_get_dlg_step(), 254);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.disp_err_beep, 1);
    EXPECT_EQ(g_file_cons.cons_disp, 1);
    // A second argument other than 0 becomes the new step: 254 turns into 252 here, while the call
    // with 0 above left 254 alone.
    file_err_req_dlg_cont(3, 252);
    EXPECT_EQ(keycode_get_dlg_step(), 252);
    file_err_res_dlg_cont(9, 267);
    EXPECT_EQ(keycode_get_dlg_step(), 267);
    EXPECT_EQ(err_line(), "NO SPACE");
    file_err_res_dlg_cont(43, 0);
    EXPECT_EQ(err_line(), "INTERNAL ERROR");
    file_err_res_dlg_init(1);
    EXPECT_EQ(err_line(), "CANCELED");
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    // The _init call just before has left the file console and cleared the dialog mode, so both
    // are set again for the request variant.
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(DLG_MODE_GAP);
    file_err_req_dlg_init(3);
    EXPECT_EQ(err_line(), "INTERNAL ERROR");
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    struct Row {
        int n;
        const char *text;
    } rows[] = {{49, "INTERNAL ERROR"}, {59, "DIRECTORY REACHED UPPER LIMIT"}, {48, "UNKNOWN ERROR"}};
    for (const Row &r : rows) {
        file_err_dlg(r.n);
        EXPECT_EQ(err_line(), r.text);
    }
}

TEST_F(ListSave, LogicalIdErrorNeedsAList)
{
    disp_set_dlg_err(0, 0);
    disp_get_cur_info()->dlg_info.disp_err = 0;
    file_err_dlg_LgId(49, nullptr);
    EXPECT_EQ(err_line(), "<none>");
    // Bit 1 of the first word is set, which is the value 2 expected in err_lgid[0] below.
    const uint32_t ids[3] = {1u << 1, 0, 0};
    file_err_dlg_LgId(49, ids);
    const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
    EXPECT_EQ(d.err, 49u);
    EXPECT_EQ(d.err_typ, static_cast<UINT>(DISP_ERR_TYP_LGID));
    EXPECT_EQ(d.err_lgid[0], 2u);
}

TEST_F(ListSave, LogSavedOntoTheCard)
{
    // The card already holds the log folder inside LOGS. Choosing LOGS in the flow therefore ends
    // in LOGS/ZEK_AUTOREC_LOG, while the parent path stays at the device.
    root.mkdirs("/mnt/usb/usb1/LOGS/ZEK_AUTOREC_LOG");
    root.mkdirs("/mnt/data/user/root/LOG/AUTOREC");
    root.write("/mnt/data/user/root/LOG/AUTOREC/AUTO_REC_LOG.TXT", "line 1\r\nline 2\r\n");
    keycode_set_dlg_mode(DLG_MODE_AUTO_REC_LOG);
    ASSERT_EQ(file_save_log_init(), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_AUTO_REC_LOG);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_USB);
    EXPECT_EQ(file_get_cur_usb_dev_cur_pos(), -1);
    EXPECT_EQ(File_Disp_Dir.dev, 1);
    // A scan step finishes only when its queued key is played, so each step is checked twice: once
    // on entering the scan and once after play_keys has moved it on to the choice.
    play_keys();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_USB_DEV);
    // The second device is the card folder usb1.
    press(FILE_KEY_DOWN);
    ASSERT_NE(file_get_cur_usb(), nullptr);
    ASSERT_STREQ(file_get_cur_usb()->path, "/mnt/usb/usb1/");
    press(FILE_KEY_ENTER);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_DIR_FR_DEV);
    play_keys();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_DIR);
    EXPECT_EQ(line(1), "LOGS");
    press(FILE_KEY_ENTER2);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_FILE_FR_DIR);
    EXPECT_STREQ(file_get_prnt_dir_path(), "/mnt/usb/usb1/");
    play_keys();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME);
    EXPECT_STREQ(file_get_dir_info()->path, "/mnt/usb/usb1/LOGS/ZEK_AUTOREC_LOG/");
    EXPECT_EQ(line(1), "PARENT DIRECTORY");
    EXPECT_EQ(TxtpadUseStat, 1);
    type_name("mylog");
    press(FILE_KEY_LF);
    // The name is accepted and the flow is at the copy step of the log. Playing the completion key
    // ends the dialog and returns to the DM console.
    EXPECT_EQ(keycode_get_dlg_step(), 304);
    play_keys();
    // The typed name keeps its small letters and gets .TXT added, and the line ends arrive
    // unchanged.
    EXPECT_EQ(root.read("/mnt/usb/usb1/LOGS/ZEK_AUTOREC_LOG/mylog.TXT"), "line 1\r\nline 2\r\n");
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
}

TEST_F(ListSave, ExistingNameAsksOnceThenOverwrites)
{
    root.mkdirs("/mnt/usb/usb1/D/ZEK_AUTOREC_LOG");
    // Longer than the new log on purpose: if the overwrite did not cut the file, the tail of the
    // old text would remain after "new".
    root.write("/mnt/usb/usb1/D/ZEK_AUTOREC_LOG/OLD.TXT", "old contents that are longer");
    root.mkdirs("/mnt/data/user/root/LOG/AUTOREC");
    root.write("/mnt/data/user/root/LOG/AUTOREC/AUTO_REC_LOG.TXT", "new");
    at_name_step(DLG_MODE_AUTO_REC_LOG, "/mnt/usb/usb1/D/ZEK_AUTOREC_LOG/");
    // Letter case does not count on a card.
    type_name("old");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP);
    // Puts the flow back by hand so the same question can be tried with the exact name. No key may
    // be queued while the question is open; only the second LF starts the copy.
    keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
    type_name("OLD");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP);
    EXPECT_TRUE(keys().empty());
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), 304);
    play_keys();
    EXPECT_EQ(root.read("/mnt/usb/usb1/D/ZEK_AUTOREC_LOG/OLD.TXT"), "new");
}

TEST_F(ListSave, ReelSummaryNameTakenAsksOnce)
{
    root.mkdirs("/mnt/usb/usb1/D/ZEK_REEL");
    root.write("/mnt/usb/usb1/D/ZEK_REEL/REELS.TXT", "x");
    at_name_step(DLG_MODE_REELSUM, "/mnt/usb/usb1/D/ZEK_REEL/");
    auto table = std::make_unique<REEL_SUMMARY_DB>();
    map_result();
    // The list must be written after the result file is mapped and before LF, because the save
    // takes its list pointer from lm_reelsum_get_lst.
    lm_write_reelsum(table.get(), 0);
    type_name("REELS");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP);
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), 302);
    EXPECT_STREQ(FileLmListMng.filename, "REELS.TXT");
    EXPECT_EQ(FileLmListMng.pResList, lm_reelsum_get_lst());
    // The single COPY key is taken off the queue without being played, so the test ends at step
    // 302.
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_COPY});
}

TEST_F(ListSave, GapListNeverMade)
{
    root.mkdirs("/mnt/usb/usb1/D/ZEK_GAP");
    // No list is written in this test, so the save finds a null list. It must log that, stay at
    // the name step with the text pad open, and queue no key.
    at_name_step(DLG_MODE_GAP, "/mnt/usb/usb1/D/ZEK_GAP/");
    type_name("GAPS");
    testing::internal::CaptureStderr();
    press(FILE_KEY_LF);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[file_save_lmlist]:res list is null\n"), std::string::npos) << err;
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME);
    EXPECT_EQ(TxtpadUseStat, 1);
    EXPECT_TRUE(keys().empty());
}

TEST_F(ListSave, GapListPrintedAndCopied)
{
    root.mkdirs("/mnt/usb/usb1/D/ZEK_GAP");
    at_name_step(DLG_MODE_GAP, "/mnt/usb/usb1/D/ZEK_GAP/");
    auto gap = std::make_unique<lm_gap_list>();
    map_result();
    lm_write_gaplist(gap.get(), 0);
    type_name("GAPS");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), 302);
    EXPECT_EQ(TxtpadUseStat, 0);
    play_keys();
    ASSERT_TRUE(root.exists("/mnt/usb/usb1/D/ZEK_GAP/GAPS.TXT"));
    std::string printed = root.read("/mnt/usb/usb1/D/ZEK_GAP/GAPS.TXT");
    EXPECT_FALSE(printed.empty());
    // The list is first printed to a work file and then copied to the card, so both must hold the
    // same bytes. The check for an empty text comes first, as two empty files would also be equal.
    EXPECT_EQ(printed, root.read("/var/tmp/zekworkw.tmp"));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// Open descriptors of this process on a board file.
int open_on(const std::string &real)
{
    // Each entry in /proc/self/fd is a link to what the descriptor has open. Links that cannot be
    // read are skipped through the error code instead of throwing, and the path given must be the
    // real one on the host, not the board path.
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        auto target = std::filesystem::read_symlink(e.path(), ec);
        if (!ec && target == real)
            n++;
    }
    return n;
}

TEST_F(ListSave, PrintFailureShowsUnknownErrorAndClosesTheWorkFile)
{
    root.mkdirs("/mnt/usb/usb1/D/ZEK_REEL");
    at_name_step(DLG_MODE_REELSUM, "/mnt/usb/usb1/D/ZEK_REEL/");
    auto table = std::make_unique<REEL_SUMMARY_DB>();
    map_result();
    lm_write_reelsum(table.get(), 0);
    // A range of edits the live EDL does not hold.
    EDIT_NUM_DATA *range = edl_get_edit_num_data();
    // The pointer leads to shared edit data, so the old range is kept and put back. The false
    // range has to stay until the queued key has been played, because the error appears only then.
    const EDIT_NUM_DATA saved = *range;
    range->start = 9990;
    range->end = 9991;
    type_name("REELS");
    press(FILE_KEY_LF);
    ASSERT_EQ(keycode_get_dlg_step(), 302);
    play_keys();
    *range = saved;
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME);
    EXPECT_EQ(err_line(), "UNKNOWN ERROR");
    EXPECT_EQ(TxtpadUseStat, 1);
    // A failed print must not leave the work file open, nor put a file on the card. The user is
    // back at the name step with the pad open and can try again.
    EXPECT_EQ(open_on(root.path() + "/var/tmp/zekworkw.tmp"), 0);
    EXPECT_FALSE(root.exists("/mnt/usb/usb1/D/ZEK_REEL/REELS.TXT"));
}

TEST_F(ListSave, FailedCopyShowsResultWithoutPrefix)
{
    struct Row {
        int status;
        const char *text;
    } rows[] = {{9, "NO SPACE"}, {43, "INTERNAL ERROR"}, {1, "CANCELED"}};
    for (const Row &r : rows) {
        // A new link is needed in each round, since the round before closed both ends and set
        // their descriptors to -1.
        link_up();
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(DLG_MODE_AUTO_REC_LOG);
        keycode_set_dlg_step(304);
        ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), FloReqOk);
        // The request is made first and its outcome is then written by hand, so the COPY key finds
        // a transfer that has ended in an error. Status 9 must show as "NO SPACE", and 43 lies
        // past the table and shows as "INTERNAL ERROR".
        g_FloProcInfo.resStatus = FloResDoneError;
        g_FloProcInfo.tolm_status = r.status;
        testing::internal::CaptureStderr();
        keycode_file_mod_init();
        keycode_file_mod(FLO_KEY_COPY, DLG_MODE_AUTO_REC_LOG, 0);
        keycode_file_mod_post_disp();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err_line(), r.text) << r.status;
        EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME);
        EXPECT_NE(err.find("[file_save_log]:floResCopy, ret = 1\n"), std::string::npos) << err;
        close(g_zek_if_tolm_fd);
        g_zek_if_tolm_fd = -1;
        close(far_);
        far_ = -1;
    }
}

TEST_F(ListSave, CopyRunningWaitsAndAllStopLeaves)
{
    link_up();
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(DLG_MODE_GAP);
    keycode_set_dlg_step(303);
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), FloReqOk);
    // The request has been sent but no answer has come, so a COPY key alone must not move the flow
    // on. ALL_STOP leaves even while the copy is open.
    press(FLO_KEY_COPY);
    EXPECT_EQ(keycode_get_dlg_step(), 303);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    press(FILE_KEY_ALL_STOP);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(ListSave, ReturnAndCarriageReturnLeave)
{
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(DLG_MODE_GAP);
    keycode_set_dlg_step(DLG_STEP_SEL_USB_DEV);
    press(FILE_KEY_RET);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    // RET was tried at the device choice, where no pad is open. CR is tried at the name step,
    // where leaving must also close the text pad.
    at_name_step(DLG_MODE_REELSUM, "/mnt/usb/usb1/");
    press(FILE_KEY_CR);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(TxtpadUseStat, 0);
}

TEST_F(ListSave, ListSaveStartsFromTheGapList)
{
    struct Row {
        int from, mode;
    } rows[] = {{DLG_MODE_LM_GAP, DLG_MODE_GAP}, {DLG_MODE_LM_REELSUM, DLG_MODE_REELSUM}};
    for (const Row &r : rows) {
        keycode_set_cons_mode(CONS_MODE_LM);
        keycode_set_dlg_mode(r.from);
        ASSERT_EQ(file_save_lmlist_init(), 0);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
        EXPECT_EQ(keycode_get_dlg_mode(), r.mode);
        EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_USB);
        // Empties the key queue, so that the scan key of this round does not reach the next one.
        keys();
    }
}

} // namespace
