// The still and clip lists the model derives from register names, and the
// queries of registers, stills, clips and folders.
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmctrl_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fmctrl_kit::tally;

// Ends in the comma on purpose: a test appends the channel letter and clip name, as in "MABC".
const std::string kAncPut = "put Frame Mem@Clip@Ancillary Playback Enable#0,";

// Still names in list order.
std::vector<std::string> still_names()
{
    std::vector<std::string> v;
    for (int k = 0; k < FMCtrl_GetStillNum(); k++)
        v.push_back(FMCtrl_GetStillName(k));
    return v;
}

// Names come without the M or S letter, and a clip with both channels appears once.
std::vector<std::string> clip_names()
{
    std::vector<std::string> v;
    for (int k = 0; k < FMCtrl_GetClipNum(); k++)
        v.push_back(FMCtrl_GetClipName(k));
    return v;
}

// Register names of one channel of clip k, in frame order.
std::vector<std::string> frames(int k, int sub)
{
    std::vector<std::string> v;
    // Clip register ids are combined ids, with 0x4000 added for the extended bank, so the name has
    // to come from the Multi lookup, which resolves both banks. Channel 0 is main (M) and channel
    // 1 is sub (S).
    for (int f = 0; f < FMCtrl_GetClipFrameNum(k, sub); f++)
        v.push_back(FMCtrl2_GetRegNameMulti(FMCtrl_GetClipRegId(k, sub, f)));
    return v;
}

using Names = std::vector<std::string>;

// The rows fix the rule for a frame name: a capital M or S, then one to four characters of clip
// name, then exactly four digits. "M12345" splits from the end into clip "1" and frame "2345".
// "MAB12" is too short to leave a clip name, and "Mimage001" fails because its last four
// characters, "e001", are not all digits. A blank is accepted as a clip name.
TEST(FmCtrlNames, DivClipName)
{
    struct Row {
        const char *name;
        int result;
        const char *clip, *frame;
    } rows[] = {
        {"MABC0001", 0, "ABC", "0001"}, {"SABC0001", 0, "ABC", "0001"}, {"M12345", 0, "1", "2345"},
        {"MAB12", -1, "", ""},          {"MABCD9999", 0, "ABCD", "9999"}, {"XABC0001", -1, "", ""},
        {"mABC0001", -1, "", ""},       {"MABC000x", -1, "", ""},        {"", -1, "", ""},
        {"Mimage001", -1, "", ""},      {"M0000000", 0, "000", "0000"},  {"S 0001", 0, " ", "0001"},
        {"S0001", -1, "", ""},
    };
    for (const Row &r : rows) {
        // The buffers start with junk so that the refused rows prove the outputs are emptied and
        // not merely left alone.
        char clip[13] = "junk", frame[5] = "junk";
        EXPECT_EQ(FMCtrl_DivClipName(r.name, clip, frame, sizeof clip, sizeof frame), r.result) << r.name;
        EXPECT_STREQ(clip, r.clip) << r.name;
        EXPECT_STREQ(frame, r.frame) << r.name;
    }
    // Small outputs are cut and always ended; null is a name like no other.
    char clip[3], frame[3];
    // Three bytes hold two characters and the terminator, so "ABCD" becomes "AB" and "0123"
    // becomes "01"; the result is still 0, because cutting is no failure.
    EXPECT_EQ(FMCtrl_DivClipName("MABCD0123", clip, frame, sizeof clip, sizeof frame), 0);
    EXPECT_STREQ(clip, "AB");
    EXPECT_STREQ(frame, "01");
    EXPECT_EQ(FMCtrl_DivClipName(nullptr, clip, frame, sizeof clip, sizeof frame), -1);
    // The buffer held "AB" from the call before, so this shows that a null name empties it too.
    EXPECT_STREQ(clip, "");
    // Without output buffers the call still tells whether a name is a clip frame.
    EXPECT_EQ(FMCtrl_DivClipName("MABC0001", nullptr, nullptr, 0, 0), 0);
}

class FmCtrlLists : public fmctrl_kit::ModelTest {
protected:
    void SetUp() override
    {
        fmctrl_kit::ModelTest::SetUp();
        // Names are taken only for registers inside the bank size, so the size is set before any
        // test stores one. Registers 1 to 64 and 0x4001 to 0x4040 are then usable. Notifications
        // count from one and the queries from zero: number 3 is index 2, and 0x4002 is id 0x4001.
        max_register(64);
    }
};

TEST_F(FmCtrlLists, ClipFramesMakeAClipFromTheSecondFrame)
{
    // MABC0001 is a still and no clip.
    name_sense(1, "MABC0001");
    EXPECT_EQ(still_names(), Names{"ABC0001"});
    EXPECT_EQ(FMCtrl_GetClipNum(), 0);
    // No clip was made, so nothing is asked; the question goes out when the clip comes into being.
    EXPECT_TRUE(lines().empty());
    // MABC0002 makes clip ABC with both frames, current frame 1, and asks
    // for its ancillary flag.
    name_sense(2, "MABC0002");
    EXPECT_EQ(still_names(), (Names{"ABC0001", "ABC0002"}));
    ASSERT_EQ(clip_names(), Names{"ABC"});
    EXPECT_EQ(frames(0, 0), (Names{"MABC0001", "MABC0002"}));
    // The current frame is the frame count halved and rounded down: two frames give 1, a single
    // sub frame gives 0, and a channel without frames gives -1.
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 0), 1);
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 1), -1);
    // Reading the lines also takes them away, which is why the later check for an empty list
    // speaks only of what came after this point.
    EXPECT_EQ(lines(), Names{kAncPut + "MABC"});
    // SABC0001 joins the clip's sub channel and makes still ABC0001 a pair.
    name_sense(3, "SABC0001");
    EXPECT_EQ(frames(0, 1), Names{"SABC0001"});
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 1), 0);
    EXPECT_EQ(FMCtrl_IsStillPair(0), 1);
    EXPECT_EQ(FMCtrl_IsStillPair(1), 0);
    EXPECT_EQ(FMCtrl_IsClipPair(0), 1);
    EXPECT_TRUE(lines().empty());
    // Removing MABC0002 leaves one frame per channel: the clip goes, and
    // the still ABC0002 with it; the pair ABC0001 stays.
    name_sense(2, "", "00");
    EXPECT_EQ(FMCtrl_GetClipNum(), 0);
    EXPECT_EQ(still_names(), Names{"ABC0001"});
    EXPECT_EQ(FMCtrl_IsStillPair(0), 1);
}

TEST_F(FmCtrlLists, SubFramesFirstAskWithTheSubLetter)
{
    // The higher frame number arrives first, so the expected order shows that frames are sorted by
    // name and not by arrival or register.
    name_sense(5, "SXY0007");
    name_sense(6, "SXY0003");
    ASSERT_EQ(clip_names(), Names{"XY"});
    EXPECT_EQ(frames(0, 1), (Names{"SXY0003", "SXY0007"}));
    EXPECT_EQ(FMCtrl_IsClipMain(0), 0);
    EXPECT_EQ(lines(), Names{kAncPut + "SXY"});
    // The first generation does not ask.
    SYS_FmemV6 = 0;
    name_sense(7, "MQ0001");
    name_sense(8, "MQ0002");
    // The new clip Q sorts ahead of XY and takes index 0. An index is good only until the lists
    // change, so look a clip up by name again after a change.
    EXPECT_EQ(clip_names(), (Names{"Q", "XY"}));
    EXPECT_TRUE(lines().empty());
}

TEST_F(FmCtrlLists, NamesOfFiveCharactersOrLessAreStills)
{
    // M12345 is frame 2345 of clip 1; MAB12 is a plain still.
    store_all({"M12345", "M12346", "MAB12", "MAB13"});
    EXPECT_EQ(clip_names(), Names{"1"});
    EXPECT_EQ(frames(0, 0), (Names{"M12345", "M12346"}));
    EXPECT_EQ(still_names(), (Names{"12345", "12346", "AB12", "AB13"}));
}

TEST_F(FmCtrlLists, ListsStaySortedByName)
{
    // Registers are filled from number 1 in the order given, so "Sbeta" is index 2 and "Mbeta"
    // index 4, as checked below. The lone "S" is a still with an empty name.
    store_all({"Mzeta", "Malpha", "Sbeta", "MCL0003", "Mbeta", "MCL0001", "MAA0002", "MCL0002", "MAA0001", "S"});
    // The order is by bytes: the empty name first, then capitals before small letters. "Mbeta" and
    // "Sbeta" share the one entry "beta".
    EXPECT_EQ(still_names(), (Names{"", "AA0001", "AA0002", "CL0001", "CL0002", "CL0003", "alpha", "beta", "zeta"}));
    EXPECT_EQ(clip_names(), (Names{"AA", "CL"}));
    EXPECT_EQ(frames(1, 0), (Names{"MCL0001", "MCL0002", "MCL0003"}));
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(1, 0), 1);
    int beta = FMCtrl_GetStillIdx("Sbeta");
    ASSERT_GE(beta, 0);
    EXPECT_EQ(FMCtrl_GetStillRegId(beta, 0), 4);
    EXPECT_EQ(FMCtrl_GetStillRegId(beta, 1), 2);
    // The current frame is the middle one after every change.
    name_sense(11, "MCL0009");
    name_sense(12, "MCL0000");
    // Five frames put the current one at 5 / 2 = 2. Removing one leaves 4 / 2 = 2, and removing
    // another leaves 3 / 2 = 1.
    EXPECT_EQ(frames(1, 0), (Names{"MCL0000", "MCL0001", "MCL0002", "MCL0003", "MCL0009"}));
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(1, 0), 2);
    name_sense(12, "", "00");
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(1, 0), 2);
    name_sense(11, "", "00");
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(1, 0), 1);
}

TEST_F(FmCtrlLists, RenamingARegisterMovesItInTheLists)
{
    store_all({"MABC0001", "MABC0002", "Mk"});
    // Status "81" stores a name just as "01" does. Register 3 held the still "k", which has to
    // leave the list when the new name goes in, or the list would point at a name that the
    // register no longer has.
    name_sense(3, "MABC0003", "81");
    EXPECT_EQ(frames(0, 0), (Names{"MABC0001", "MABC0002", "MABC0003"}));
    // This takes away the clip's first frame; two frames remain, so the clip survives.
    name_sense(1, "Mnew", "81");
    EXPECT_EQ(frames(0, 0), (Names{"MABC0002", "MABC0003"}));
    EXPECT_EQ(still_names(), (Names{"ABC0002", "ABC0003", "new"}));
}

// Still names that sort among a clip's frames (still "AB1" between frames
// AB0005 and AB1000 of clip "AB") hide none of the clip's frames, and no
// frame is put in twice.
TEST_F(FmCtrlLists, ClipsKeepEveryFrameWhenAStillNameSortsAmongThem)
{
    // Compared character by character, "AB0005" comes before "AB1" and "AB1" before "AB1000". The
    // plain still therefore lies between two frames of one clip, and a scan for neighbouring
    // frames must pass over it instead of stopping there.
    store_all({"MAB0005", "MAB1", "MAB1000"});
    ASSERT_EQ(clip_names(), Names{"AB"});
    EXPECT_EQ(frames(0, 0), (Names{"MAB0005", "MAB1000"}));
    name_sense(4, "MAB0001");
    EXPECT_EQ(frames(0, 0), (Names{"MAB0001", "MAB0005", "MAB1000"}));
    EXPECT_EQ(still_names(), (Names{"AB0001", "AB0005", "AB1", "AB1000"}));
    // One sub frame is enough here, because the main channel already keeps the clip alive.
    name_sense(5, "SAB0003");
    EXPECT_EQ(frames(0, 1), Names{"SAB0003"});
    name_sense(5, "", "00");
    // Removing each frame leaves no frame of a free register behind.
    name_sense(1, "", "00");
    EXPECT_EQ(frames(0, 0), (Names{"MAB0001", "MAB1000"}));
    name_sense(4, "", "00");
    EXPECT_EQ(FMCtrl_GetClipNum(), 0);
    // The still sorting first: the second frame still makes the clip.
    name_sense(10, "MXY1000");
    name_sense(11, "MXY1");
    name_sense(12, "MXY0005");
    ASSERT_EQ(clip_names(), Names{"XY"});
    EXPECT_EQ(frames(0, 0), (Names{"MXY0005", "MXY1000"}));
    // Clip AB is gone, so XY has index 0, and its two frames make 1 the current one.
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 0), 1);
}

TEST_F(FmCtrlLists, OneFramePerChannelMakesNoClipUntilASecond)
{
    // There are two frames in all but one per channel, and the count that makes a clip is taken
    // for each channel by itself.
    store_all({"MCD0001", "SCD0001"});
    EXPECT_EQ(FMCtrl_GetClipNum(), 0);
    name_sense(3, "MCD0002");
    ASSERT_EQ(FMCtrl_GetClipNum(), 1);
    EXPECT_EQ(frames(0, 0), (Names{"MCD0001", "MCD0002"}));
    // The sub frame was stored before the clip existed and is picked up when the clip is made.
    EXPECT_EQ(frames(0, 1), Names{"SCD0001"});
}

TEST_F(FmCtrlLists, RegisterQueries)
{
    // The normal bank ends up with indexes 0, 1 and 3 stored and 2 free, the extended bank with 0
    // and 1 stored. "Mb" is in both banks at different indexes, which the searches below depend
    // on.
    store_all({"Ma", "Mb"});
    name_sense(0x4000 + 1, "Mb");
    name_sense(0x4000 + 2, "Mc");
    name_sense(4, "Md");
    EXPECT_EQ(FMCtrl_IsRegStore(0), 1);
    EXPECT_EQ(FMCtrl_IsRegStore(2), 0);
    EXPECT_EQ(FMCtrl_IsRegStore(-1), 0);
    EXPECT_EQ(FMCtrl_IsRegStore(64), 0);
    EXPECT_EQ(FMCtrl2_IsRegStore(1), 1);
    EXPECT_EQ(FMCtrl2_IsRegStore(64), 0);
    EXPECT_EQ(FMCtrl2_IsRegStoreMulti(0x4001), 1);
    EXPECT_EQ(FMCtrl2_IsRegStoreMulti(1), 1);
    EXPECT_EQ(FMCtrl2_IsRegStoreMulti(64), 0);
    // 0x4040 is extended index 64, one past the end of a bank of 64.
    EXPECT_EQ(FMCtrl2_IsRegStoreMulti(0x4040), 0);
    EXPECT_STREQ(FMCtrl_GetRegName(1), "Mb");
    EXPECT_STREQ(FMCtrl2_GetRegName(1), "Mc");
    EXPECT_EQ(FMCtrl2_GetRegName(-1), nullptr);
    EXPECT_STREQ(FMCtrl2_GetRegNameMulti(0x4001), "Mc");
    EXPECT_STREQ(FMCtrl2_GetRegNameMulti(3), "Md");
    // 0x3FFF lies below the extended range and far above the normal bank, so it belongs to
    // neither.
    EXPECT_EQ(FMCtrl2_GetRegNameMulti(0x3FFF), nullptr);
    EXPECT_EQ(FMCtrl_GetRegIndex("Mb"), 1);
    // This search covers the normal bank alone, and "Mc" is stored only in the extended one.
    EXPECT_EQ(FMCtrl_GetRegIndex("Mc"), -1);
    // Ascending index, normal before extended at the same index.
    EXPECT_EQ(FMCtrl2_GetRegIndex("Mb"), 0x4000);
    EXPECT_EQ(FMCtrl2_GetRegIndex("Mc"), 0x4001);
    EXPECT_EQ(FMCtrl2_GetRegIndex("Mx"), -1);
    EXPECT_EQ(FMCtrl_ExistRegName("Mc"), 0);
    EXPECT_EQ(FMCtrl2_ExistRegName("Mc"), 1);
    // The search starts at the given index and includes it: from 0 it passes 0 and 1 and finds 2,
    // from 3 it finds 4. A negative start counts as 0, and a start past the end gives -1.
    EXPECT_EQ(FMCtrl_EmptyRegNo(0), 2);
    EXPECT_EQ(FMCtrl_EmptyRegNo(3), 4);
    EXPECT_EQ(FMCtrl_EmptyRegNo(-5), 2);
    EXPECT_EQ(FMCtrl_EmptyRegNo(64), -1);
    // The extended search returns the plain index, without 0x4000.
    EXPECT_EQ(FMCtrl2_EmptyRegNo(0), 2);
    EXPECT_EQ(FMCtrl_IsExtendedReg(0x4000), 1);
    EXPECT_EQ(FMCtrl_IsExtendedReg(0x4040), 0);
    EXPECT_EQ(FMCtrl_IsExtendedReg(63), 0);
    EXPECT_EQ(FMCtrl_GetRegFolderId(0x4040), -1);
    // A full bank has no empty register.
    for (int n = 1; n <= 64; n++)
        name_sense(n, "Mf" + std::to_string(n));
    EXPECT_EQ(FMCtrl_EmptyRegNo(0), -1);
}

TEST_F(FmCtrlLists, DefaultImageNumberSkipsNamesInUse)
{
    name_sense(1, "Mimage001");
    EXPECT_EQ(FMCtrl_GetDefaultImageNum(), 2);
    // Nothing was stored under number 2, yet the next call gives 3: the counter moves on with each
    // call and does not look for the lowest free number.
    EXPECT_EQ(FMCtrl_GetDefaultImageNum(), 3);
    name_sense(2, "Simage004");
    name_sense(0x4000 + 3, "Mimage005");
    // Number 4 is skipped because a sub name blocks it as well, but 5 is handed out although the
    // extended bank holds "Mimage005": only the normal bank is checked.
    EXPECT_EQ(FMCtrl_GetDefaultImageNum(), 5);
    // From 1000 it starts at 1 again.
    int last = 0;
    // The last number was 5, so 994 more calls run from 6 to 999.
    for (int k = 0; k < 994; k++)
        last = FMCtrl_GetDefaultImageNum();
    EXPECT_EQ(last, 999);
    // Starting over at 1 meets "Mimage001", still stored, and so gives 2.
    EXPECT_EQ(FMCtrl_GetDefaultImageNum(), 2);
}

TEST_F(FmCtrlLists, StillQueries)
{
    store_all({"Mpic", "Spic", "Sonly", "MABCD0001", "MABCD0002"});
    name_sense(0x4000 + 1, "Mext");
    tally("16@Frame Mem@Status@Folder Name Sense", "2,Two");
    // Moving the sub register alone is enough to show the paired still "pic" in folder 2.
    tally("Frame Mem@Folder@Move Still", "0,Spic,2");
    EXPECT_EQ(still_names(), (Names{"ABCD0001", "ABCD0002", "ext", "only", "pic"}));
    EXPECT_EQ(FMCtrl_GetStillNum(), 5);
    EXPECT_EQ(FMCtrl_GetStill(5), nullptr);
    EXPECT_EQ(FMCtrl_GetStill(-1), nullptr);
    EXPECT_STREQ(FMCtrl_GetStillName(9), "");
    // The first character is skipped without being checked, so S, M and even X find the still, but
    // some character has to stand there. The folder name query further down takes the still name
    // without it.
    int pic = FMCtrl_GetStillIdx("Spic"), only = FMCtrl_GetStillIdx("Monly"), ext = FMCtrl_GetStillIdx("Xext");
    EXPECT_EQ(pic, 4);
    EXPECT_EQ(only, 3);
    EXPECT_EQ(ext, 2);
    EXPECT_EQ(FMCtrl_GetStillIdx(""), -1);
    EXPECT_EQ(FMCtrl_GetStillIdx("Mnone"), -1);
    EXPECT_EQ(FMCtrl_IsStillPair(pic), 1);
    EXPECT_EQ(FMCtrl_IsStillMain(only), 0);
    EXPECT_EQ(FMCtrl_IsStillSub(only), 1);
    EXPECT_EQ(FMCtrl_GetStillRegId(only, 0), -1);
    EXPECT_EQ(FMCtrl_GetStillRegId(only, 1), 2);
    EXPECT_EQ(FMCtrl_IsStillExtended(ext), 1);
    EXPECT_EQ(FMCtrl_IsStillExtended(pic), 0);
    EXPECT_STREQ(FMCtrl_GetStillName(only), "only");
    EXPECT_STREQ(FMCtrl_GetStillFolderName("pic"), "Two");
    EXPECT_STREQ(FMCtrl_GetStillFolderName("only"), "Default.");
    EXPECT_EQ(FMCtrl_GetStillFolderName("none"), nullptr);
    // A still that is no clip frame has no flag and gives -1, the same as an index out of range.
    EXPECT_EQ(FMCtrl_GetStillAncillary(pic), -1);
    EXPECT_EQ(FMCtrl_GetStillAncillary(99), -1);
}

// Mended: the still of a clip with a four-character name finds its clip's
// ancillary flag (the whole "M" + still name is looked up).
TEST_F(FmCtrlLists, StillAncillaryOfFourCharacterClipNames)
{
    store_all({"MABCD0001", "MABCD0002", "MAB0001", "MAB0002"});
    tally("Frame Mem@Clip@Ancillary Playback Enable", "0,MABCD,1");
    EXPECT_EQ(FMCtrl_GetStillAncillary(FMCtrl_GetStillIdx("MABCD0001")), 1);
    EXPECT_EQ(FMCtrl_GetStillAncillary(FMCtrl_GetStillIdx("MABCD0002")), 1);
    // 255 means that the clip exists but no flag has arrived for it, unlike the -1 of a still
    // without a clip.
    EXPECT_EQ(FMCtrl_GetStillAncillary(FMCtrl_GetStillIdx("MAB0001")), 255);
}

TEST_F(FmCtrlLists, ClipQueries)
{
    // Indexes 0 to 2 are the main frames of ABC, 3 and 4 its sub frames, 5 and 6 the frames of XY.
    // EX takes 0x4000 to 0x4002. The register ids expected below follow from this layout.
    store_all({"MABC0001", "MABC0002", "MABC0003", "SABC0001", "SABC0002", "MXY0001", "MXY0002"});
    name_sense(0x4000 + 1, "MEX0001");
    name_sense(0x4000 + 2, "MEX0002");
    name_sense(0x4000 + 3, "MEX0003");
    EXPECT_EQ(clip_names(), (Names{"ABC", "EX", "XY"}));
    EXPECT_EQ(FMCtrl_GetClipNum2(), 4);
    // The result is the clip's index or -1, not a yes or no, so a clip at index 0 must be tested
    // with >= 0. The whole name has to match: "E" does not find "EX", nor "ABCD" the clip "ABC".
    EXPECT_EQ(FMCtrl_IsExistClip("EX"), 1);
    EXPECT_EQ(FMCtrl_IsExistClip("E"), -1);
    EXPECT_EQ(FMCtrl_IsExistClip("ABCD"), -1);
    EXPECT_STREQ(FMCtrl_GetClipName(7), "");
    EXPECT_EQ(FMCtrl_GetClip(3), nullptr);
    EXPECT_EQ(FMCtrl_IsClipPair(0), 1);
    EXPECT_EQ(FMCtrl_IsClipPair(2), 0);
    EXPECT_EQ(FMCtrl_IsClipMain(2), 1);
    EXPECT_EQ(FMCtrl_GetClipRegId(0, 0, 2), 2);
    EXPECT_EQ(FMCtrl_GetClipRegId(0, 0, 3), -1);
    EXPECT_EQ(FMCtrl_GetClipRegId(0, 1, -1), -1);
    EXPECT_EQ(FMCtrl_GetClipRegId(0, 1, 1), 4);
    // The letter picks the channel, so the same clip answers with index 0 for M and 3 for S. XY
    // has no sub frames and gives -1.
    EXPECT_EQ(FMCtrl_GetClipFirstRegId("MABC"), 0);
    EXPECT_EQ(FMCtrl_GetClipFirstRegId("SABC"), 3);
    EXPECT_EQ(FMCtrl_GetClipFirstRegId("SXY"), -1);
    EXPECT_EQ(FMCtrl_GetClipFirstRegId("MNONE"), -1);
    // The query takes a frame name and cuts the four digits off; frame 0099 need not exist. "MXY"
    // has no digits to cut and finds nothing.
    EXPECT_EQ(FMCtrl_GetClipIdx("MXY0099"), 2);
    EXPECT_EQ(FMCtrl_GetClipIdx("MXY"), -1);
    EXPECT_EQ(FMCtrl_GetClipFrameNum(0, 0), 3);
    EXPECT_EQ(FMCtrl_GetClipFrameNum(0, 1), 2);
    EXPECT_EQ(FMCtrl_GetClipFrameNum(9, 0), 0);
    EXPECT_EQ(FMCtrl_MoveClipFrame(0, 0, 2), 0);
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 0), 2);
    EXPECT_EQ(FMCtrl_MoveClipFrame(0, 0, 3), -1);
    EXPECT_EQ(FMCtrl_MoveClipFrame(0, 1, -1), -1);
    // The refused moves leave the current frame where the last good move put it.
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 0), 2);
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(2, 1), -1);
    // The middle frame is worked out from the count, 3 / 2 = 1, and does not follow the current
    // frame, which was moved to 2 above.
    EXPECT_EQ(FMCtrl_GetClipMidRegId(0, 0), 1);
    EXPECT_EQ(FMCtrl_GetClipMidRegId(0, 1), 4);
    EXPECT_EQ(FMCtrl_GetClipMidRegId(2, 1), -1);
    EXPECT_EQ(FMCtrl_GetClipMidRegId(1, 0), 0x4001);
    // The same middle frame as the line before, but as a plain index in the extended bank; a clip
    // in the normal bank gives a negative value.
    EXPECT_EQ(FMCtrl_GetClipMidRegId2(1, 0), 1);
    EXPECT_LT(FMCtrl_GetClipMidRegId2(0, 0), 0);
    EXPECT_EQ(FMCtrl_IsClipExtended(1), 1);
    EXPECT_EQ(FMCtrl_IsClipExtended(0), 0);
    EXPECT_EQ(FMCtrl_GetClipAncillary(0), 255);
    EXPECT_EQ(FMCtrl_GetClipAncillary(5), -1);
}

TEST_F(FmCtrlLists, FolderQueriesAndCounts)
{
    EXPECT_EQ(FMCtrl_GetFolderNum(), 1);
    tally("16@Frame Mem@Status@Folder Name Sense", "3,Beta,1,alpha");
    store_all({"Ma", "Mb", "MCL0001", "MCL0002", "Sa"});
    name_sense(0x4000 + 1, "Mx");
    name_sense(0x4000 + 2, "MEX0001");
    name_sense(0x4000 + 3, "MEX0002");
    // MCL0002 and MEX0002 are left out on purpose and stay in folder 0, to show below how a clip
    // whose frames lie in different folders is counted.
    for (const char *m : {"0,Ma,1", "0,Sa,1", "0,MCL0001,1", "0,Mx,1", "0,MEX0001,1", "0,Mb,3"})
        tally("Frame Mem@Folder@Move Still", m);
    // Names by bytes: "Beta" (id 3) before "alpha" (id 1), then the unnamed
    // slots by id.
    EXPECT_EQ(FMCtrl_GetFolderNum(), 3);
    EXPECT_EQ(FMCtrl_GetFolderId(1), 3);
    // Three slots are in use, so slot 3 is the first unnamed one and holds the lowest id without a
    // name, 2.
    EXPECT_EQ(FMCtrl_GetFolderId(3), 2);
    EXPECT_EQ(FMCtrl_GetFolderId(5), 5);
    EXPECT_EQ(FMCtrl_GetFolderId(12), -1);
    EXPECT_EQ(FMCtrl_GetIsFolderId(2), 1);
    // The "Is" forms answer only for slots in use. Slot 3 has an id but no name, so this gives -1
    // where the plain query gave 2.
    EXPECT_EQ(FMCtrl_GetIsFolderId(3), -1);
    EXPECT_EQ(FMCtrl_GetFolderIdx(5), 5);
    EXPECT_EQ(FMCtrl_GetIsFolderIdx(5), -1);
    EXPECT_EQ(FMCtrl_GetIsFolderIdx(1), 2);
    EXPECT_EQ(FMCtrl_GetFolderIdx(99), -1);
    EXPECT_STREQ(FMCtrl_GetFolderName(1), "Beta");
    EXPECT_STREQ(FMCtrl_GetFolderName(-1), "");
    // This one takes a folder id, the one without the 2 takes a slot: 1 is "alpha" as an id and
    // "Beta" as a slot.
    EXPECT_STREQ(FMCtrl_GetFolderName2(1), "alpha");
    EXPECT_STREQ(FMCtrl_GetFolderName2(77), "");
    ASSERT_NE(FMCtrl_GetFolder(2), nullptr);
    EXPECT_STREQ(FMCtrl_GetFolder(2)->name, "alpha");
    EXPECT_EQ(FMCtrl_GetFolder(3), nullptr);
    // Names are compared without regard to case here, although the sort order does depend on it.
    EXPECT_EQ(FMCtrl_ExistFolderName("BETA"), 1);
    EXPECT_EQ(FMCtrl_ExistFolderName("default."), 1);
    EXPECT_EQ(FMCtrl_ExistFolderName("Gamma"), 0);
    // Folder 1 (slot 2): stills a, CL0001 (normal) and x, EX0001
    // (extended); clip CL normal, clip EX extended.
    EXPECT_EQ(FMCtrl_GetFolderStillNum(2), 2);
    EXPECT_EQ(FMCtrl_GetFolderAllStillNum(2), 4);
    EXPECT_EQ(FMCtrl_GetFolderClipNum(2), 1);
    EXPECT_EQ(FMCtrl_GetFolderExtClipNum(2), 1);
    // Folder 3 (slot 1): b. Folder 0: CL0002 and the extended EX0002.
    EXPECT_EQ(FMCtrl_GetFolderStillNum(1), 1);
    EXPECT_EQ(FMCtrl_GetFolderStillNum(0), 1);
    EXPECT_EQ(FMCtrl_GetFolderAllStillNum(0), 2);
    // Clip CL belongs to the folder of its first frame, so the second frame left in folder 0 does
    // not make a clip there.
    EXPECT_EQ(FMCtrl_GetFolderClipNum(0), 0);
    // Slots at or beyond the count count nothing.
    EXPECT_EQ(FMCtrl_GetFolderStillNum(3), 0);
    EXPECT_EQ(FMCtrl_GetFolderClipNum(3), 0);
    EXPECT_EQ(FMCtrl_GetFolderExtClipNum(-1), 0);
    EXPECT_EQ(FMCtrl_GetFolderAllStillNum(12), 0);
}

TEST_F(FmCtrlLists, ResetFreesEverythingItMade)
{
    // The fixture has already built tables, so they are freed first; otherwise the starting count
    // would include them and the comparison at the end would mean nothing.
    FMCtrl_Reset();
    int before = UsedMemPtr;
    FMCtrl_InitClipStillList();
    max_register(64);
    store_all({"MABC0001", "MABC0002", "SABC0001", "Ma", "Sb"});
    name_sense(0x4000 + 1, "Mx");
    tally("16@Frame Mem@Status@Folder Name Sense", "1,One");
    lines();
    // Makes sure memory really was taken, since the equality after the reset would otherwise hold
    // without anything being freed.
    ASSERT_GT(UsedMemPtr, before);
    FMCtrl_Reset();
    EXPECT_EQ(UsedMemPtr, before);
    EXPECT_EQ(SYS_FmemRegMax, 0);
    EXPECT_EQ(FmemReg, nullptr);
    EXPECT_EQ(FMCtrl_GetStillNum(), 0);
    EXPECT_EQ(FMCtrl_GetClipNum(), 0);
    EXPECT_EQ(FMCtrl_GetFolderNum(), 0);
    EXPECT_EQ(Extended_Capacity, 0);
    // Start-up makes the folder table again.
    FMCtrl_InitClipStillList();
    EXPECT_STREQ(FMCtrl_GetFolderName(0), "Default.");
    FMCtrl_Quit();
    EXPECT_EQ(FmemReg, nullptr);
}

} // namespace
