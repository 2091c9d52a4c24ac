// The frame-memory model's tallies: register count, register and folder
// status blocks, register names, folder names, moves, extended capacity and
// clip ancillary flags; what the model sends and the local messages it
// gives; bad values refused with the model unchanged.
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmctrl_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fmctrl_kit::Msg;
using fmctrl_kit::status_bits;
using fmctrl_kit::tally;

constexpr int kChange = LMSG_FMCTRLCHANGE, kFolder = LMSG_FMFOLDERCHANGE;
const std::string kMax = "16@Frame Mem@Status@Max Register";
const std::string kRegStatus = "16@Frame Mem@Status@Register Status@";
const std::string kNameSense = "16@Frame Mem@Status@File Name Sense";
const std::string kFolderStatus = "16@Frame Mem@Status@Folder Status@";
const std::string kFolderNames = "16@Frame Mem@Status@Folder Name Sense";
const std::string kMoveStill = "Frame Mem@Folder@Move Still";
const std::string kExtCap = "Frame Mem@Status@Extended Capacity";
const std::string kAncillary = "Frame Mem@Clip@Ancillary Playback Enable";

std::vector<std::string> folder_reads()
{
    std::vector<std::string> v;
    for (int b = 0; b <= 44; b++)
        v.push_back("read 16@Frame Mem@Status@Folder Status@" + std::to_string(b));
    v.push_back("read 16@Frame Mem@Status@Folder Name Sense");
    return v;
}

std::vector<std::string> name_puts(int from, int to)
{
    std::vector<std::string> v;
    for (int n = from; n <= to; n++)
        v.push_back("put 16@Frame Mem@Status@File Name Sense#" + std::to_string(n));
    return v;
}

class FmCtrlTally : public fmctrl_kit::ModelTest {};

TEST_F(FmCtrlTally, MaxRegisterSizesBothBanksAndReadsTheFolders)
{
    tally(kMax, "16");
    EXPECT_EQ(SYS_FmemRegMax, 16);
    ASSERT_NE(FmemReg, nullptr);
    ASSERT_NE(FmemReg2, nullptr);
    EXPECT_EQ(lines(), folder_reads());
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 0, 0, 0}, {kFolder, 0, 0, 0}}));
    EXPECT_NE(log().find("SYS_FmemRegMax 0 -> 16 change"), std::string::npos);
    EXPECT_EQ(FMCtrl_GetFolderNum(), 1);
    EXPECT_STREQ(FMCtrl_GetFolderName(0), "Default.");
    // The first generation reads no folders.
    SYS_FmemV6 = 0;
    tally(kMax, "20");
    EXPECT_EQ(SYS_FmemRegMax, 20);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 0, 0, 0}}));
}

TEST_F(FmCtrlTally, MaxRegisterRebuildsListsAndFoldersKeepsLowerRecords)
{
    max_register(16);
    store_all({"Ma", "Sa", "MABC0001", "MABC0002"});
    tally(kFolderNames, "1,Clouds");
    ASSERT_EQ(FMCtrl_GetStillNum(), 3);
    ASSERT_EQ(FMCtrl_GetClipNum(), 1);
    ASSERT_EQ(FMCtrl_GetFolderNum(), 2);
    // A smaller count keeps the records below it, empties the lists and
    // puts the folder table back.
    tally(kMax, "3");
    EXPECT_EQ(SYS_FmemRegMax, 3);
    EXPECT_EQ(FMCtrl_GetStillNum(), 0);
    EXPECT_EQ(FMCtrl_GetClipNum(), 0);
    EXPECT_EQ(FMCtrl_GetFolderNum(), 1);
    EXPECT_EQ(FMCtrl_IsRegStore(0), 1);
    EXPECT_STREQ(FMCtrl_GetRegName(2), "MABC0001");
    EXPECT_EQ(FMCtrl_GetRegName(3), nullptr);
    // A larger one adds empty records.
    tally(kMax, "8");
    EXPECT_EQ(FMCtrl_IsRegStore(3), 0);
    EXPECT_STREQ(FMCtrl_GetRegName(3), "");
    EXPECT_STREQ(FMCtrl_GetRegName(2), "MABC0001");
    // Names learned again rebuild the lists.
    name_sense(1, "Ma");
    EXPECT_EQ(FMCtrl_GetStillNum(), 1);
}

TEST_F(FmCtrlTally, MaxRegisterOfZeroOrLessFreesBothTables)
{
    for (const char *v : {"0", "-3"}) {
        max_register(16);
        tally(kMax, v);
        EXPECT_EQ(SYS_FmemRegMax, 0) << v;
        EXPECT_EQ(FmemReg, nullptr) << v;
        EXPECT_EQ(FmemReg2, nullptr) << v;
        EXPECT_EQ(FMCtrl_GetRegName(0), nullptr) << v;
        EXPECT_EQ(FMCtrl_EmptyRegNo(0), -1) << v;
    }
}

// Mended: a count above 5760 is refused with the model unchanged.
TEST_F(FmCtrlTally, MaxRegisterAbove5760IsRefusedWithTheModelUnchanged)
{
    max_register(16);
    store_all({"Ma", "MABC0001", "MABC0002"});
    lines();
    seen();
    const std::string before = fmctrl_kit::model_dump();
    tally(kMax, "5761");
    EXPECT_EQ(fmctrl_kit::model_dump(), before);
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(seen().empty());
    EXPECT_NE(log().find("][ 22] Max Register: 5761 above 5760 refused"), std::string::npos);
    // The limit itself is taken.
    tally(kMax, std::to_string(FMEM_REG_LIMIT));
    EXPECT_EQ(SYS_FmemRegMax, FMEM_REG_LIMIT);
    EXPECT_EQ(FMCtrl_IsRegStore(FMEM_REG_LIMIT - 1), 0);
}

TEST_F(FmCtrlTally, RegisterStatusAsksNamesAndClearsTheRest)
{
    max_register(128);
    store_all({"Ma", "Mb", "Mc"});
    name_sense(97, "Md");
    lines();
    seen();
    // Block 0 ending 00000001 with every other digit 0: only register 1 is
    // asked; every other stored register of the block is cleared.
    tally(kRegStatus + "0", std::string(24, '0') + "00000001");
    EXPECT_EQ(lines(), name_puts(1, 1));
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 1, 0, 0}, {kChange, 2, 0, 0}, {kChange, 96, 0, 0}}));
    EXPECT_EQ(FMCtrl_IsRegStore(0), 1);
    EXPECT_EQ(FMCtrl_IsRegStore(1), 0);
    EXPECT_EQ(FMCtrl_IsRegStore(96), 0);
    EXPECT_EQ(FMCtrl_GetStillNum(), 1);
    // The first eight digits are the block's last 32 registers.
    tally(kRegStatus + "0", "00000001" + std::string(24, '0'));
    EXPECT_EQ(lines(), name_puts(97, 97));
    // Block 1 starts at register 129, beyond this bank: nothing visited.
    tally(kRegStatus + "1", std::string(32, 'F'));
    EXPECT_TRUE(lines().empty());
}

TEST_F(FmCtrlTally, RegisterStatusStopsAtTheBankSize)
{
    max_register(16);
    tally(kRegStatus + "0", std::string(32, 'f'));
    EXPECT_EQ(lines(), name_puts(1, 16));
    EXPECT_EQ(status_bits({0, 1}), std::string(24, '0') + "00000003");
}

TEST_F(FmCtrlTally, ExtendedBlocksWaitForExtendedCapacity)
{
    max_register(300);
    tally(kRegStatus + "128", status_bits({0, 5}));
    EXPECT_TRUE(lines().empty());
    tally(kExtCap, "1");
    EXPECT_EQ(Extended_Capacity, 1);
    EXPECT_EQ(FMCtrl2_IsExtendedCapacity(), 1);
    std::vector<std::string> reads;
    for (int b = 128; b <= 172; b++)
        reads.push_back("read 16@Frame Mem@Status@Register Status@" + std::to_string(b));
    EXPECT_EQ(lines(), reads);
    tally(kRegStatus + "128", status_bits({0, 5}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"put 16@Frame Mem@Status@File Name Sense#16385",
                                                 "put 16@Frame Mem@Status@File Name Sense#16390"}));
    tally(kRegStatus + "130", status_bits({0, 43, 44}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"put 16@Frame Mem@Status@File Name Sense#16641",
                                                 "put 16@Frame Mem@Status@File Name Sense#16684"}));
    // An extended register cleared by its block.
    name_sense(0x4000 + 2, "Mext");
    EXPECT_EQ(FMCtrl2_IsRegStore(1), 1);
    seen();
    tally(kRegStatus + "128", status_bits({0}));
    lines();
    EXPECT_EQ(FMCtrl2_IsRegStore(1), 0);
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 0x4001, 0, 1}}));
    // Off again: no reads, and extended blocks are ignored.
    tally(kExtCap, "0");
    EXPECT_EQ(Extended_Capacity, 0);
    EXPECT_TRUE(lines().empty());
    tally(kRegStatus + "128", status_bits({0}));
    EXPECT_TRUE(lines().empty());
}

TEST_F(FmCtrlTally, FileNameSenseStoresNamesAndClears)
{
    max_register(16);
    name_sense(3, "Mlogo", "02");
    EXPECT_EQ(FMCtrl_IsRegStore(2), 0);
    EXPECT_TRUE(seen().empty());
    name_sense(3, "Mlogo", "01");
    EXPECT_EQ(FMCtrl_IsRegStore(2), 1);
    EXPECT_STREQ(FMCtrl_GetRegName(2), "Mlogo");
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 2, 0, 0}}));
    // A shorter name leaves no rest of the longer one.
    name_sense(3, "Mab", "81");
    EXPECT_STREQ(FMCtrl_GetRegName(2), "Mab");
    EXPECT_EQ(std::string(FmemReg[2].name, sizeof FmemReg[2].name), std::string("Mab") + std::string(9, '\0'));
    EXPECT_EQ(FMCtrl_GetStillIdx("Mab"), 0);
    EXPECT_EQ(FMCtrl_GetStillIdx("Mlogo"), -1);
    seen();
    FmemReg[2].folder = 4;
    name_sense(3, "", "00");
    EXPECT_EQ(FMCtrl_IsRegStore(2), 0);
    EXPECT_EQ(FmemReg[2].folder, 0);
    EXPECT_EQ(FMCtrl_GetStillNum(), 0);
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 2, 0, 0}}));
    // Nine characters are taken whole; a longer name keeps its first nine.
    name_sense(16, "M12345678");
    EXPECT_STREQ(FMCtrl_GetRegName(15), "M12345678");
    name_sense(15, "M123456789");
    EXPECT_EQ(FMCtrl_IsRegStore(14), 1);
    EXPECT_EQ(std::string(FmemReg[14].name, sizeof FmemReg[14].name), std::string("M12345678") + std::string(3, '\0'));
    EXPECT_EQ(FMCtrl_GetStillIdx("M12345678"), FMCtrl_GetStillNum() - 1);
    // The extended bank by its combined number.
    seen();
    name_sense(0x4000 + 16, "Sx");
    EXPECT_EQ(FMCtrl2_IsRegStore(15), 1);
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 0x400F, 0, 1}}));
}

TEST_F(FmCtrlTally, FolderStatusSetsFolderIdsOfStillsAndClips)
{
    max_register(200);
    store_all({"Ma", "Sa", "MABC0001", "MABC0002", "Mz"});
    seen();
    tally(kFolderStatus + "0", fmctrl_kit::folder_block({{0, 3}, {1, 3}, {2, 7}, {3, 9}, {4, 0x1F}, {10, 2}}));
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 0, 0, 0},
                                        {kChange, 1, 0, 0},
                                        {kChange, 2, 0, 0},
                                        {kChange, 3, 0, 0},
                                        {kChange, 4, 0, 0}}));
    EXPECT_EQ(FmemReg[10].folder, 2);
    EXPECT_EQ(FMCtrl_GetRegFolderId(4), 0x1F);
    EXPECT_EQ(FMCtrl_GetStill(FMCtrl_GetStillIdx("Ma"))->folder, 3);
    EXPECT_EQ(FMCtrl_GetStill(FMCtrl_GetStillIdx("MABC0001"))->folder, 7);
    EXPECT_EQ(FMCtrl_GetStill(FMCtrl_GetStillIdx("MABC0002"))->folder, 9);
    // The clip follows its first main frame.
    EXPECT_EQ(FMCtrl_GetClip(0)->folder, 7);
    // Block 1 covers registers 129 to 200 of this bank and stops there.
    tally(kFolderStatus + "1", fmctrl_kit::folder_block({}, 5));
    EXPECT_EQ(FmemReg[128].folder, 5);
    EXPECT_EQ(FmemReg[199].folder, 5);
    // The extended bank's blocks are not gated by extended capacity.
    tally(kFolderStatus + "128", fmctrl_kit::folder_block({{1, 6}}));
    EXPECT_EQ(FmemReg2[1].folder, 6);
    EXPECT_EQ(FMCtrl_GetRegFolderId(0x4001), 6);
}

TEST_F(FmCtrlTally, FolderNameSenseSortsNamedSlotsFirst)
{
    tally(kFolderNames, "3,B,1,A");
    EXPECT_EQ(seen(), (std::vector<Msg>{{kFolder, 0, 0, 0}}));
    EXPECT_EQ(FMCtrl_GetFolderNum(), 3);
    const char *names[12] = {"Default.", "A", "B", "", "", "", "", "", "", "", "", ""};
    const int ids[12] = {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int k = 0; k < 12; k++) {
        EXPECT_STREQ(FMCtrl_GetFolderName(k), names[k]) << k;
        EXPECT_EQ(FMCtrl_GetFolderId(k), ids[k]) << k;
        EXPECT_EQ(Folder_list.slot[k].user, k == 0 ? 0 : 1) << k;
    }
    // The same names again change nothing and send nothing.
    tally(kFolderNames, "3,B,1,A");
    EXPECT_TRUE(seen().empty());
    // A renamed folder moves by its name; a removed one goes behind the
    // named ones in id order.
    tally(kFolderNames, "1,C,4,AA");
    EXPECT_EQ(FMCtrl_GetFolderNum(), 4);
    EXPECT_STREQ(FMCtrl_GetFolderName(1), "AA");
    EXPECT_STREQ(FMCtrl_GetFolderName(2), "B");
    EXPECT_STREQ(FMCtrl_GetFolderName(3), "C");
    tally(kFolderNames, "3,");
    EXPECT_EQ(FMCtrl_GetFolderNum(), 3);
    EXPECT_EQ(FMCtrl_GetFolderId(3), 2);
    EXPECT_EQ(FMCtrl_GetFolderId(4), 3);
    // Slot 0 keeps its place whatever its name.
    tally(kFolderNames, "0,ZZ");
    EXPECT_STREQ(FMCtrl_GetFolderName(0), "ZZ");
    EXPECT_EQ(FMCtrl_GetFolderId(0), 0);
    // A name of more than eight characters keeps its first eight, and the
    // same long name again is no change.
    seen();
    tally(kFolderNames, "5,ABCDEFGHIJ");
    EXPECT_EQ(seen(), (std::vector<Msg>{{kFolder, 0, 0, 0}}));
    EXPECT_EQ(FMCtrl_GetFolderNum(), 4);
    EXPECT_STREQ(FMCtrl_GetFolderName(2), "ABCDEFGH");
    EXPECT_EQ(FMCtrl_GetFolderId(2), 5);
    tally(kFolderNames, "5,ABCDEFGHIJ");
    EXPECT_TRUE(seen().empty());
}

TEST_F(FmCtrlTally, FolderNameSenseStopsAtAnUnknownId)
{
    const std::string before = fmctrl_kit::model_dump();
    tally(kFolderNames, "40,X,1,A");
    EXPECT_EQ(fmctrl_kit::model_dump(), before);
    EXPECT_TRUE(seen().empty());
    // Pairs before the unknown id are taken.
    tally(kFolderNames, "2,Two,40,X,1,A");
    EXPECT_EQ(FMCtrl_GetFolderNum(), 2);
    EXPECT_STREQ(FMCtrl_GetFolderName(1), "Two");
    EXPECT_EQ(FMCtrl_GetFolderIdx(1), 2);
    EXPECT_STREQ(FMCtrl_GetFolderName2(1), "");
}

TEST_F(FmCtrlTally, FolderNameSenseReadsAtMost26Fields)
{
    // Thirteen pairs: ids 0-11 and a thirteenth (0 again, the last name
    // written into slot 0).
    std::string v;
    for (int k = 0; k < 12; k++)
        v += std::to_string(k) + ",N" + std::to_string(k) + ",";
    v += "0,Last";
    tally(kFolderNames, v);
    EXPECT_EQ(FMCtrl_GetFolderNum(), 12);
    EXPECT_STREQ(FMCtrl_GetFolderName(0), "Last");
}

TEST_F(FmCtrlTally, MoveStillTakesTheFolderId)
{
    max_register(16);
    store_all({"MABC0001", "MABC0002", "Mx"});
    name_sense(0x4000 + 5, "Sy");
    seen();
    tally(kMoveStill, "0,MABC0001,4");
    EXPECT_EQ(FmemReg[0].folder, 4);
    EXPECT_EQ(FMCtrl_GetStill(0)->folder, 4);
    EXPECT_EQ(FMCtrl_GetClip(0)->folder, 4);
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 0, 0, 0}}));
    tally(kMoveStill, "1,Sy,9");
    EXPECT_EQ(FmemReg2[4].folder, 9);
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 0x4004, 0, 1}}));
    // The second frame moves its still only.
    tally(kMoveStill, "0,MABC0002,2");
    EXPECT_EQ(FMCtrl_GetStill(1)->folder, 2);
    EXPECT_EQ(FMCtrl_GetClip(0)->folder, 4);
}

TEST_F(FmCtrlTally, AncillaryPlaybackEnableSetsTheClipFlag)
{
    max_register(16);
    store_all({"MABC0001", "MABC0002"});
    lines();
    EXPECT_EQ(FMCtrl_GetClipAncillary(0), 255);
    seen();
    tally(kAncillary, "0,MABC,1");
    EXPECT_EQ(FMCtrl_GetClipAncillary(0), 1);
    EXPECT_EQ(seen(), (std::vector<Msg>{{kChange, 0, 2, 0}}));
    tally(kAncillary, "0,SABC,0");
    EXPECT_EQ(FMCtrl_GetClipAncillary(0), 0);
}

// Bad values: refused with a level-3 line, the model as it was, nothing
// sent and no local message.
TEST_F(FmCtrlTally, BadValuesAreRefusedWithTheModelUnchanged)
{
    max_register(32);
    store_all({"MABC0001", "MABC0002", "Ma", "Sa"});
    tally(kFolderNames, "1,A");
    tally(kAncillary, "0,MABC,1");
    lines();
    seen();
    Log_SetLevel(3);
    const std::string before = fmctrl_kit::model_dump();
    struct Row {
        std::string path, value;
    } rows[] = {
        {kMax, ""}, {kMax, "16x"}, {kMax, "sixteen"}, {kMax, " 16"}, {kMax, "1234567890"},
        {kRegStatus + "0", std::string(31, '0')}, {kRegStatus + "0", std::string(33, '0')},
        {kRegStatus + "0", std::string(31, '0') + "G"}, {kRegStatus + "0", ""},
        {kRegStatus + "0", std::string(31, '0') + " "}, {kRegStatus + "x", std::string(32, '0')},
        {kRegStatus, std::string(32, '0')}, {kRegStatus + "-1", std::string(32, '0')},
        {kRegStatus + "256", std::string(32, '0')},
        {kFolderStatus + "0", std::string(255, '0')}, {kFolderStatus + "0", std::string(257, '0')},
        {kFolderStatus + "0", std::string(254, '0') + "0z"}, {kFolderStatus + "a", std::string(256, '0')},
        {kNameSense, "1,01"}, {kNameSense, "1"}, {kNameSense, ""}, {kNameSense, "x,01,Mq"},
        {kNameSense, "1,0G,Mq"}, {kNameSense, "1,,Mq"}, {kNameSense, "1.5,01,Mq"},
        {kNameSense, "0,01,Mq"}, {kNameSense, "33,01,Mq"},
        {kNameSense, "16384,01,Mq"}, {kNameSense, "16417,01,Mq"}, {kNameSense, "-2,01,Mq"},
        {kFolderNames, ""}, {kFolderNames, "1"}, {kFolderNames, "1,B,2"}, {kFolderNames, "x,B"},
        {kFolderNames, "2,C,y,D"},
        {kMoveStill, "0,Ma"}, {kMoveStill, "0,Ma,x"}, {kMoveStill, "0,Mnone,1"}, {kMoveStill, "0,Ma,-1"},
        {kMoveStill, "0,Ma,256"},
        {kExtCap, ""}, {kExtCap, "on"},
        {kAncillary, "0,MABC"}, {kAncillary, "0,MABC,x"}, {kAncillary, "0,,1"}, {kAncillary, "0,MXYZ,1"},
    };
    for (const Row &r : rows) {
        size_t mark = log().size();
        tally(r.path, r.value);
        EXPECT_EQ(fmctrl_kit::model_dump(), before) << r.path << "#" << r.value;
        EXPECT_TRUE(seen().empty()) << r.path << "#" << r.value;
        EXPECT_NE(log().find("][ 22] ", mark), std::string::npos) << r.path << "#" << r.value;
    }
    EXPECT_TRUE(lines().empty());
}

// Paths that only begin like a tally, or are other items, change nothing.
TEST_F(FmCtrlTally, OtherPathsAndMessagesAreIgnored)
{
    max_register(16);
    const std::string before = fmctrl_kit::model_dump();
    tally("16@Frame Mem@Status@Max Register@x", "8");
    tally("32@Frame Mem@Status@Max Register", "8");
    tally("Frame Mem@Status@Extended Capacity ", "1");
    FMCtrlProc(MSG_TICK, 10, 0, 0, 0);
    FMCtrlProc(MSG_COMMAND, MsgArg("16@Frame Mem@Status@Max Register"), 0, 0, 0);
    EXPECT_EQ(fmctrl_kit::model_dump(), before);
    EXPECT_TRUE(lines().empty());
}

} // namespace
