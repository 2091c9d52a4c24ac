// Storing and correcting edits through the list-operation layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/zekmain/support/lo_kit.h"
#include "zekmain/file_utility/flo_if.h"

namespace {

using lo_kit::Lo;
using lo_kit::kSec;
using lo_kit::kT0;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class LoStore : public Lo {
protected:
    DC_DATA out_{};
};

TEST_F(LoStore, AppendStoresBehindTheLastEdit)
{
    edits({1, 2});
    cut_of(TC_TYPE_30ND, 5);
    ASSERT_EQ(lo_StoreAppend(dm(), &out_, 7), 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 2, 5}));
    EXPECT_EQ(out_.edt_num, 5u);
    EXPECT_TRUE(out_.edt_sts & DC_STS_STORE);
    // The caller sets the backup mark after the store.
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    // The caller's DM is not changed.
    EXPECT_EQ(dm()->editnum, 5);
}

TEST_F(LoStore, NumberInUseTakesTheNewPageNumber)
{
    edits({12});
    dm_get_new_page_dmdata()->editnum = 30;
    cut_of(TC_TYPE_30ND, 12);
    ASSERT_EQ(lo_StoreAppend(dm(), &out_, 7), 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{12, 30}));
    EXPECT_EQ(out_.edt_num, 30u);
    EXPECT_EQ(dm()->editnum, 12);
}

TEST_F(LoStore, IncompleteCheckIsRefused)
{
    dm_set_editnum(dm(), 4);
    EXPECT_EQ(lo_StoreAppend(dm(), &out_, 7), -1);
    EXPECT_EQ(lo_StoreRinOrder(dm(), &out_, 7), -1);
    EXPECT_EQ(lo_CorrectEdit(dm(), &out_, 7), -1);
    EXPECT_EQ(lo_InsertEdit(dm(), LM_EDITNO_LAST, 4, 7), -1);
    EXPECT_EQ(lo_get_edt_cnt(), 0);
}

TEST_F(LoStore, TimecodeTypeClash)
{
    edits({1});
    cut_of(TC_TYPE_25, 2);
    EXPECT_EQ(lo_StoreAppend(dm(), &out_, 7), -4);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1}));
}

TEST_F(LoStore, FullListKeepsTheRegisterName)
{
    // A list of three cells holds two one-cell edits and no more.
    lm_kit::List small(3);
    lo_intUseEdl(small.l);
    lm_kit::make_cut(&work_, 1);
    ASSERT_EQ(lm_storeEdit(small.l, &work_, LM_EDITNO_LAST), 0);
    lm_kit::make_cut(&work_, 2, kT0 + 20 * kSec);
    ASSERT_EQ(lm_storeEdit(small.l, &work_, LM_EDITNO_LAST), 0);
    cut_of(TC_TYPE_30ND, 3);
    dm()->event.valid |= 2;
    const uint8_t path[16] = "R_WORK/";
    dm_set_reg_path(dm(), path);
    CaptureStderr();
    EXPECT_EQ(lo_StoreAppend(dm(), &out_, 7), -3);
    GetCapturedStderr();
    EXPECT_EQ(small.h()->listLen, 2u);
    EXPECT_STREQ(reinterpret_cast<const char *>(out_.event.reg), "R_WORK/");
    lo_intUseEdl(edl());
}

TEST_F(LoStore, StoreInRecorderOrder)
{
    zek_auxsetup_set_reel_name(aux(), "RL00", 0);
    // Edit 1 records from 10:00:00:00, edit 2 from 10:00:20:00.
    edits({1, 2});
    // The DM records on reel RL00 from 10:00:10:00: between them.
    cut_of(TC_TYPE_30ND, 9);
    std::memcpy(dm()->tcreel[LOGID_R], "RL00\0\0", 7);
    in(LOGID_R, kT0 + 10 * kSec);
    dur(LOGID_R, 5 * kSec);
    const int r = lo_StoreRinOrder(dm(), &out_, 7);
    ASSERT_EQ(r, 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 9, 2}));
}

TEST_F(LoStore, StoreInRecorderOrderInFrontOfTheFirstEdit)
{
    zek_auxsetup_set_reel_name(aux(), "RL00", 0);
    edits({1, 2});
    // Before edit 1 on the recorder: the front of the list.
    cut_of(TC_TYPE_30ND, 9);
    std::memcpy(dm()->tcreel[LOGID_R], "RL00\0\0", 7);
    in(LOGID_R, kT0 - 30 * kSec);
    dur(LOGID_R, 5 * kSec);
    ASSERT_EQ(lo_StoreRinOrder(dm(), &out_, 7), 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{9, 1, 2}));
}

TEST_F(LoStore, CorrectReplacesTheStoredEdit)
{
    cut_of(TC_TYPE_30ND, 5);
    // No edit 5 yet.
    CaptureStderr();
    const int absent = lo_CorrectEdit(dm(), &out_, 7);
    GetCapturedStderr();
    EXPECT_LT(absent, 0);
    EXPECT_NE(absent, -1);
    ASSERT_EQ(lo_StoreAppend(dm(), &out_, 7), 0);
    dur(LOGID_R, 12 * kSec);
    ASSERT_EQ(lo_CorrectEdit(dm(), &out_, 7), 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{5}));
    const lm_basis b = lm_kit::basis(edl(), lm_kit::cell_of(edl(), 5));
    EXPECT_EQ(b.outpoint - b.inpoint, 12 * kSec);
}

TEST_F(LoStore, InsertAtAPlaceWithANumber)
{
    edits({1, 2});
    cut_of(TC_TYPE_30ND, 40);
    dm()->edittag |= DM_EDITTAG_RECORDED;
    ASSERT_EQ(lo_InsertEdit(dm(), 1, 7, 7), 0);
    // The key road runs the register work after every key.
    lo_intRegBackup();
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 7, 2}));
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    // The inserted edit is not recorded: its edit tag is cleared.
    EXPECT_EQ(lo_GetNoRecMarkCount(7, 7), 1);
    // The number in use: the store's -3 is returned.
    g_loIntBackupTrigger = 0;
    EXPECT_EQ(lo_InsertEdit(dm(), 1, 1, 7), -3);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    // A place that is not in the list: -1.
    EXPECT_EQ(lo_InsertEdit(dm(), 99, 8, 7), -1);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 7, 2}));
}

// A store result other than those the insert knows (here the timecode-type
// clash, -24) is a failure, reported as -1 like a failed check: nothing is
// stored, so nothing is scheduled for the register files and no backup is
// marked.
TEST_F(LoStore, InsertReportsOtherStoreResultsAsFailure)
{
    edits({1, 2});
    cut_of(TC_TYPE_25, 40);
    CaptureStderr();
    const int r = lo_InsertEdit(dm(), 2, 7, 7);
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(r, -1);
    EXPECT_NE(err.find("[lo_InsertEdit]:lm_storeEdit ret = -24\n"), std::string::npos) << err;
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 2}));
    // lo_intBackup has nothing to write.
    EXPECT_EQ(g_loIntBackupTrigger, 0);
}


// The whole road of a stored edit with registers in the work area: the
// store takes link 3 on an EDL that has links 1 and 2, and the register
// work after the key moves the files into the link directory.
class LoStoreRegs : public Lo {
protected:
    void SetUp() override
    {
        Lo::SetUp();
        lo_intUseEdl(nullptr);
        file_set_cur_proj_edl("show", "e1");
        edl_dir_ = data_path("PROJ/show/e1");
        for (const char *d : {"/0001", "/0002"}) {
            std::filesystem::create_directories(edl_dir_ + d);
            std::FILE *f = std::fopen((edl_dir_ + d + "/SS_1.SSN").c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fclose(f);
        }
        ASSERT_EQ(lo_intInit(), 0);
        ASSERT_EQ(lo_intReinit(nullptr), 0);
        for (uint16_t n : {1, 2}) {
            lm_kit::make_cut(&work_, n, kT0 + (n - 1) * 20 * kSec);
            std::snprintf(reinterpret_cast<char *>(work_.event.reg), 16, "%04u/", n);
            ASSERT_EQ(lm_storeEdit(lo_intGetEdl(), &work_, LM_EDITNO_LAST), 0);
        }
        lo_intBackupTrigger();
        ASSERT_EQ(lo_intBackup(), 0);
        ASSERT_EQ(lo_intRegInit(edl_dir_.c_str()), 0);
    }
    void TearDown() override
    {
        lo_intDisableHDD();
        lo_intRegClearJob();
        file_set_cur_proj_edl("", "");
        Lo::TearDown();
    }
    static std::vector<std::string> names(const std::string &dir)
    {
        std::vector<std::string> v;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            v.push_back(it->path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    // A stored EDL image of one edit (number 50, no registers) whose header
    // gives the cell count `cells` (0: the list's own three).
    void stored_edl(const std::string &image, uint32_t cells)
    {
        lm_kit::List other(3);
        lm_kit::make_cut(&work_, 50, kT0 + 100 * kSec);
        ASSERT_EQ(lm_storeEdit(other.l, &work_, LM_EDITNO_LAST), 0);
        if (cells != 0)
            reinterpret_cast<lm_list_info *>(other.l)->EDLsize = cells;
        std::FILE *fp = std::fopen(image.c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        ASSERT_EQ(lm_saveEDLImage(other.l, fp), 0);
        std::fclose(fp);
    }
    std::string edl_dir_;
};

TEST_F(LoStoreRegs, AppendLinksRegNewAsDirectory0003)
{
    const std::string reg_new = data_path("ZEKWORK/REG_NEW");
    // A key-frame file, an initial-position file and a snapshot file.
    for (const char *f : {"/ME1_001.SKF", "/PP_001.SSS", "/ME1_001.SSN"}) {
        std::FILE *fp = std::fopen((reg_new + f).c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        std::fputs(f, fp);
        std::fclose(fp);
    }
    cut_of(TC_TYPE_30ND, 3);
    // Initial positions and effects are in force, snapshots are not.
    dm()->event.valid |= 1 | 2;
    const uint8_t path[16] = "REG_NEW/";
    dm_set_reg_path(dm(), path);
    DC_DATA out{};
    ASSERT_EQ(lo_StoreAppend(dm(), &out, 7), 0);
    // The caller's DC now names the link directory.
    EXPECT_STREQ(reinterpret_cast<const char *>(out.event.reg), "0003/");
    EXPECT_EQ(lm_getRegLinkNum(lo_intGetEdl(), 3), 3);
    // After the key: the backup and the register work.
    lo_intBackupTrigger();
    ASSERT_EQ(lo_intBackup(), 0);
    ASSERT_EQ(lo_intRegBackup(), 0);
    EXPECT_EQ(names(edl_dir_ + "/0003"), (std::vector<std::string>{"ME1_001.SKF", "PP_001.SSS"}));
    EXPECT_TRUE(names(reg_new).empty());
    EXPECT_EQ(names(edl_dir_ + "/0001"), std::vector<std::string>{"SS_1.SSN"});
    EXPECT_EQ(names(edl_dir_ + "/0002"), std::vector<std::string>{"SS_1.SSN"});
}

// A failed insert leaves the work area where it is.
TEST_F(LoStoreRegs, FailedInsertSchedulesNoRegisterWork)
{
    const std::string reg_new = data_path("ZEKWORK/REG_NEW");
    std::FILE *fp = std::fopen((reg_new + "/ME1_001.SSN").c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    std::fclose(fp);
    cut_of(TC_TYPE_25, 3);
    dm()->event.valid |= 2;
    const uint8_t path[16] = "REG_NEW/";
    dm_set_reg_path(dm(), path);
    g_loIntBackupTrigger = 0;
    CaptureStderr();
    EXPECT_EQ(lo_InsertEdit(dm(), 1, 3, 7), -1);
    GetCapturedStderr();
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    EXPECT_EQ(lo_intBackup(), 0);
    EXPECT_EQ(lo_intRegBackup(), 0);
    EXPECT_FALSE(std::filesystem::exists(edl_dir_ + "/0003"));
    EXPECT_EQ(names(reg_new), std::vector<std::string>{"ME1_001.SSN"});
    EXPECT_EQ(numbers(), (std::vector<uint16_t>{1, 2}));
}


// A merge of a range into a stored EDL copies the link directories of the
// merged edits into that EDL's directory.
TEST_F(LoStoreRegs, MergeCopiesTheMergedLinks)
{
    const std::string target = data_path("PROJ/show/e2");
    std::filesystem::create_directories(target);
    const std::string image = target + "/EDL.img", output = target + "/EDL.new";
    // The stored EDL: one edit without registers.
    stored_edl(image, 0);
    int code = 0;
    EXPECT_EQ(lo_MergeEdit(1, 2, target.c_str(), image.c_str(), output.c_str(), &code), 0);
    EXPECT_EQ(code, 0);
    std::vector<std::string> links;
    for (const std::string &n : names(target))
        if (n.size() == 4 && n.find_first_not_of("0123456789") == std::string::npos)
            links.push_back(n);
    ASSERT_EQ(links.size(), 2u) << "two edits with links merged";
    for (const std::string &l : links)
        EXPECT_EQ(names(target + "/" + l), std::vector<std::string>{"SS_1.SSN"}) << l;
    // Bad arguments.
    EXPECT_EQ(lo_MergeEdit(1, 2, nullptr, image.c_str(), output.c_str(), &code), -1);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(lo_MergeEdit(1, 2, target.c_str(), (target + "/none").c_str(), output.c_str(), &code), -1);
    EXPECT_EQ(code, -1);
}

// A merge that runs out of cells after the first edit of the range still
// copies that edit's link directory, and only that one.
TEST_F(LoStoreRegs, PartialMergeCopiesTheLinksOfTheMergedEdits)
{
    const std::string target = data_path("PROJ/show/e3");
    std::filesystem::create_directories(target);
    const std::string image = target + "/EDL.img", output = target + "/EDL.new";
    // The stored EDL: one edit, and a size that leaves the internal EDL room
    // for one more cell only.
    stored_edl(image, reinterpret_cast<lm_list_info *>(lo_intGetEdl())->EDLsize);
    int code = 0;
    EXPECT_EQ(lo_MergeEdit(1, 2, target.c_str(), image.c_str(), output.c_str(), &code), 2);
    EXPECT_EQ(code, LM_FULL);
    EXPECT_EQ(names(target), (std::vector<std::string>{"0001", "EDL.img", "EDL.new"}));
    EXPECT_EQ(names(target + "/0001"), std::vector<std::string>{"SS_1.SSN"});
}

} // namespace
