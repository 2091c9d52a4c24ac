// The Clip, Folder and Animation leaves of the frame memory and the folder
// rows of its Status: commands walked into switcher messages, the event
// masks of ancillary playback and moved stills, their decoders over mirror
// states (folder names over all twelve framed queries), and the refusal of
// bad value texts and broken subscriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/varnix/support/fmem_kit.h"

using namespace fmem_kit;

namespace {

class FmemClip : public CleanDaemon {};

// The prefixes end in '@' so that a leaf name can be put straight behind them.
const std::string CL = "Frame Mem@Clip@";
const std::string FO = "Frame Mem@Folder@";
const std::string AN = "Frame Mem@Animation@";
const std::string ST = "Frame Mem@Status@";

// One line walked from its path to the switcher. A result of -1 with no messages stands for a line
// that sends nothing, whether it was refused or, like ADD on Ancillary Playback Enable, only noted
// in an event mask.
struct Case {
    const char *what;
    int cmdid;
    // The path, followed for a put by '#' and the value. "Rename#" is thus a put with an empty
    // value, which some leaves accept.
    std::string line;
    // The pair mode set before the walk, which is separate from the pair field that some values
    // carry. On Record@PROC2#1,2,3 it changes the destination 15 to 14, the byte 01 behind the
    // item to 81, and the last byte 03 to 02.
    bool pair;
    int result;
    std::vector<std::string> messages;
};

// One switcher, not in dual operation, this panel unit 1: every message
// goes to host 1.
std::vector<Case> cases()
{
    // The third byte counts what follows it: 01 03 04 14 80 22 01 has four more. A put that writes
    // sets 80 in the byte after the destination, so Loop is asked with 00 18 and written with 80
    // 18. A value's pair flag takes bit 7 of the next field: mode 2 becomes 82, and the M of
    // MCLIP1, 4D, becomes CD. That is why mode 200, which needs the bit itself, is refused, while
    // a loop count of 300 goes out as its low byte 2C. Short names are filled up with 00.
    return {
        // Clips on the outputs.
        {"clip pair on", CMDID_PUT, CL + "Pair@FM3&4#On", false, 0, {"01 03 04 14 80 22 01"}},
        {"clip pair outside on/off", CMDID_PUT, CL + "Pair@FM3&4#maybe", false, -1, {}},
        {"get clip pair", CMDID_GET, CL + "Pair@FM7&8", false, 0, {"01 03 03 14 00 26"}},
        {"assign on clip pair is refused", CMDID_ASSIGN, CL + "Pair@FM1&2", false, -1, {}},
        {"recall a pair onto FM2", CMDID_PUT, CL + "Recall@FM2#1,MCLIP1", false, 0,
         {"01 03 09 14 C0 00 CD 43 4C 49 50 31"}},
        {"recall a clip onto FM2", CMDID_PUT, CL + "Recall@FM2#0,MCLIP1", false, 0,
         {"01 03 09 14 C0 01 4D 43 4C 49 50 31"}},
        {"recall with a blank between, short name", CMDID_PUT, CL + "Recall@FM2#0 MCLIP", false, 0,
         {"01 03 09 14 C0 01 4D 43 4C 49 50 00"}},
        {"a clip name longer than six", CMDID_PUT, CL + "Recall@FM2#1,MCLIP12", false, -1, {}},
        {"a pair that is no number", CMDID_PUT, CL + "Recall@FM2#x,MCLIP1", false, -1, {}},
        {"recall without a name", CMDID_PUT, CL + "Recall@FM2#1", false, -1, {}},
        {"get recall of FM5", CMDID_GET, CL + "Recall@FM5", false, 0, {"01 03 03 14 40 04"}},
        {"loop of a pair", CMDID_PUT, CL + "Loop@FM6#1,3", false, 0, {"01 03 05 14 80 18 05 83"}},
        {"loop count in its low byte", CMDID_PUT, CL + "Loop@FM6#0,300", false, 0, {"01 03 05 14 80 18 05 2C"}},
        {"get loop", CMDID_GET, CL + "Loop@FM6", false, 0, {"01 03 04 14 00 18 05"}},
        {"play a pair", CMDID_PUT, CL + "Play@FM3&4#0,1", false, 0, {"01 03 04 14 C1 82 01"}},
        {"play FM1 as a pair", CMDID_PUT, CL + "Play@FM1#1,2", false, 0, {"01 03 04 14 C1 00 82"}},
        {"get play of FM7&8", CMDID_GET, CL + "Play@FM7&8", false, 0, {"01 03 03 14 41 86"}},
        {"out time", CMDID_PUT, CL + "Out Time@FM4#1,2,300", false, 0, {"01 03 06 14 C2 03 82 01 2C"}},
        {"out time without frames", CMDID_PUT, CL + "Out Time@FM4#1,2", false, 0, {"01 03 06 14 C2 03 82 00 00"}},
        {"out time without mode", CMDID_PUT, CL + "Out Time@FM4#1", false, -1, {}},
        {"start TC mode 4 with frames", CMDID_PUT, CL + "Start TC@FM1#0,4,100", false, 0,
         {"01 03 06 14 C3 00 04 00 64"}},
        {"start TC mode 6", CMDID_PUT, CL + "Start TC@FM1#0,6", false, 0, {"01 03 04 14 C3 00 06"}},
        {"start TC mode 4 without frames", CMDID_PUT, CL + "Start TC@FM1#0,4", false, -1, {}},
        {"stop TC: frames only with mode 4", CMDID_PUT, CL + "Stop TC@FM8#1,6,5", false, 0, {"01 03 04 14 C4 07 86"}},
        {"a mode that does not fit beside the pair flag", CMDID_PUT, CL + "Stop TC@FM8#0,200", false, -1, {}},
        {"get stop TC", CMDID_GET, CL + "Stop TC@FM8", false, 0, {"01 03 03 14 44 07"}},

        // Clip recording on the processors.
        {"rec on PROC2 as a pair goes to 0x14", CMDID_PUT, CL + "Rec@PROC2#1,2,3,4", false, 0,
         {"01 03 07 14 81 18 82 03 00 04"}},
        {"rec on PROC2", CMDID_PUT, CL + "Rec@PROC2#0,2,3,4", false, 0, {"01 03 07 15 81 18 02 03 00 04"}},
        {"rec with a missing field", CMDID_PUT, CL + "Rec@PROC2#0,2,3", false, -1, {}},
        {"get rec of PROC2", CMDID_GET, CL + "Rec@PROC2", false, 0, {"01 03 03 15 01 18"}},
        {"assign on rec is refused", CMDID_ASSIGN, CL + "Rec@PROC2", false, -1, {}},
        {"rec name", CMDID_PUT, CL + "Rec Name@PROC2#0,R0001", false, 0, {"01 03 09 15 81 1B 00 52 30 30 30 31"}},
        {"a rec name longer than five", CMDID_PUT, CL + "Rec Name@PROC1#1,R00012", false, -1, {}},
        {"rec len of a pair", CMDID_PUT, CL + "Rec Len@PROC1#1,600", false, 0, {"01 03 06 14 81 19 80 02 58"}},

        // Clip files.
        {"delete a pair's clip", CMDID_PUT, CL + "Delete#1,MCLIP1", false, 0,
         {"01 03 0A 14 83 11 80 4D 43 4C 49 50 31"}},
        {"get delete", CMDID_GET, CL + "Delete", false, 0, {"01 03 03 14 03 11"}},
        {"rename: blanks stay in the names", CMDID_PUT, CL + "Rename#0,MOLD 1,MNEW 1", false, 0,
         {"01 03 10 14 83 10 00 4D 4F 4C 44 20 31 4D 4E 45 57 20 31"}},
        {"rename without the new name leaves it 0", CMDID_PUT, CL + "Rename#1,MA", false, 0,
         {"01 03 10 14 83 10 80 4D 41 00 00 00 00 00 00 00 00 00 00"}},
        {"rename of an empty value", CMDID_PUT, CL + "Rename#", false, 0,
         {"01 03 10 14 83 10 00 00 00 00 00 00 00 00 00 00 00 00 00"}},
        {"rename with a name too long", CMDID_PUT, CL + "Rename#0,MOLD123,MNEW", false, -1, {}},
        {"couple", CMDID_PUT, CL + "Couple#2", false, 0, {"01 03 04 14 83 12 02"}},
        {"couple of an odd output", CMDID_PUT, CL + "Couple#3", false, -1, {}},
        {"separate", CMDID_PUT, CL + "Separate#6", false, 0, {"01 03 04 14 83 13 06"}},
        {"rename sequence", CMDID_PUT, CL + "Rename Sequence#1", false, 0, {"01 03 04 14 83 08 01"}},
        {"ancillary playback asked", CMDID_PUT, CL + "Ancillary Playback Enable#0,M0001", false, 0,
         {"01 03 09 14 03 14 00 4D 30 30 30 31"}},
        {"ancillary playback written", CMDID_PUT, CL + "Ancillary Playback Enable#0,M0001,1", false, 0,
         {"01 03 0A 14 83 14 00 4D 30 30 30 31 01"}},
        {"ancillary playback with a flag beyond a byte", CMDID_PUT, CL + "Ancillary Playback Enable#0,M0001,256",
         false, -1, {}},
        {"get ancillary playback", CMDID_GET, CL + "Ancillary Playback Enable", false, 0, {"01 03 03 14 03 14"}},
        {"assign on ancillary playback", CMDID_ASSIGN, CL + "Ancillary Playback Enable", false, -1, {}},
        {"add on ancillary playback sends nothing", CMDID_ADD, CL + "Ancillary Playback Enable", false, -1, {}},
        {"internal table row 5", CMDID_PUT, CL + "Internal Table#5", false, 0, {"01 03 04 14 00 08 05"}},
        {"internal table assign: the bare header", CMDID_ASSIGN, CL + "Internal Table", false, 0,
         {"01 03 03 14 00 08"}},
        {"internal table of no number", CMDID_PUT, CL + "Internal Table#x", false, -1, {}},
        {"auto extract start", CMDID_PUT, CL + "Auto Extract@Start#M0001", false, 0,
         {"01 03 08 20 88 30 4D 30 30 30 31"}},
        {"auto extract of a short name", CMDID_PUT, CL + "Auto Extract@Start#M1", false, 0,
         {"01 03 08 20 88 30 4D 31 00 00 00"}},
        {"auto extract cancel takes no value", CMDID_PUT, CL + "Auto Extract@Cancel#x", false, 0,
         {"01 03 03 20 88 31"}},
        {"auto extract of a name longer than five", CMDID_PUT, CL + "Auto Extract@Start#M00012", false, -1, {}},
        {"no query of auto extract", CMDID_GET, CL + "Auto Extract@Start", false, -1, {}},

        // Folders.
        {"rename folder 3: the blank stays", CMDID_PUT, FO + "Rename#3,A B", false, 0,
         {"01 03 0C 14 83 20 03 41 20 42 00 00 00 00 00"}},
        {"rename folder 12", CMDID_PUT, FO + "Rename#12,X", false, -1, {}},
        {"a folder name longer than eight", CMDID_PUT, FO + "Rename#3,ABCDEFGHI", false, -1, {}},
        {"rename of an empty value: folder 0, no name", CMDID_PUT, FO + "Rename#", false, 0,
         {"01 03 0C 14 83 20 00 00 00 00 00 00 00 00 00"}},
        {"delete folder 11", CMDID_PUT, FO + "Delete#11", false, 0, {"01 03 04 14 83 21 0B"}},
        {"delete of an empty value: folder 0", CMDID_PUT, FO + "Delete#", false, 0, {"01 03 04 14 83 21 00"}},
        {"delete of no number", CMDID_PUT, FO + "Delete#x", false, -1, {}},
        {"delete of two folders", CMDID_PUT, FO + "Delete#1,2", false, -1, {}},
        {"get folder delete", CMDID_GET, FO + "Delete", false, 0, {"01 03 03 14 03 21"}},
        {"freeze folder", CMDID_PUT, FO + "Freeze Folder Set#2", false, 0, {"01 03 04 14 83 24 02"}},
        {"move a pair's still", CMDID_PUT, FO + "Move Still#1,Mlogo,4", false, 0,
         {"01 03 0E 14 83 22 80 4D 6C 6F 67 6F 00 00 00 00 04"}},
        {"get move still", CMDID_GET, FO + "Move Still", false, 0, {"01 03 03 14 03 22"}},
        {"assign on move still", CMDID_ASSIGN, FO + "Move Still", false, -1, {}},
        {"move a clip", CMDID_PUT, FO + "Move Clip#0,C0001,5", false, 0, {"01 03 0A 14 83 23 00 43 30 30 30 31 05"}},
        {"move a clip of a name longer than five", CMDID_PUT, FO + "Move Clip#0,C00012,5", false, -1, {}},
        {"get folder status 130", CMDID_GET, ST + "Folder Status@130", false, 0, {"01 03 04 14 00 90 82"}},

        // Animation.
        {"record on PROC2", CMDID_PUT, AN + "Record@Record@PROC2#1,2,3", false, 0,
         {"01 03 09 15 81 10 01 00 01 00 02 03"}},
        {"record of a pair clears bit 0 of k", CMDID_PUT, AN + "Record@Record@PROC2#1,2,3", true, 0,
         {"01 03 09 14 81 10 81 00 01 00 02 02"}},
        {"stop", CMDID_PUT, AN + "Record@Stop@PROC1#0,0,0", false, 0, {"01 03 09 14 81 10 00 00 00 00 00 00"}},
        {"record with a missing field", CMDID_PUT, AN + "Record@Record@PROC1#1,2", false, -1, {}},
        {"get record", CMDID_GET, AN + "Record@Record@PROC2", false, 0, {"01 03 03 15 01 10"}},
        {"assign record", CMDID_ASSIGN, AN + "Record@Stop@PROC2", false, 0, {"01 03 03 15 81 10"}},
        {"animation name", CMDID_PUT, AN + "Record@Name@PROC2#Manim", false, 0,
         {"01 03 0D 15 81 13 00 4D 61 6E 69 6D 00 00 00 00"}},
        {"animation name of a pair", CMDID_PUT, AN + "Record@Name@PROC2#Manim", true, 0,
         {"01 03 0D 14 81 13 80 4D 61 6E 69 6D 00 00 00 00"}},
        {"append a key frame on FM2", CMDID_PUT, AN + "Create Key Frame@Append@FM2#3,Mkey", false, 0,
         {"01 03 10 15 A2 01 05 01 00 03 4D 6B 65 79 00 00 00 00 00"}},
        {"append a key frame of a pair", CMDID_PUT, AN + "Create Key Frame@Append@FM2#3,Skey", true, 0,
         {"01 03 10 14 A2 01 05 81 00 03 4D 6B 65 79 00 00 00 00 00"}},
        {"create on FM1", CMDID_PUT, AN + "Create Key Frame@Create@FM1#3,Mkey", false, 0,
         {"01 03 10 14 A2 00 05 00 00 03 4D 6B 65 79 00 00 00 00 00"}},
        {"clip data read carries this panel's unit byte", CMDID_GET, AN + "Create Key Frame@Clip Data@FM3", false, 0,
         {"01 03 05 14 22 02 05 00"}},
        {"assign create", CMDID_ASSIGN, AN + "Create Key Frame@Create@FM4", false, 0, {"01 03 04 15 A2 03 05"}},
    };
}

TEST_F(FmemClip, CommandsBecomeSwitcherMessages)
{
    for (const Case &c : cases()) {
        // All cases fail at the same two lines, so the trace is what tells them apart.
        SCOPED_TRACE(c.what);
        // Every case gets its own reset, with the panel record and the pair mode set after it, so
        // a case in pair mode does not colour the next one.
        reset();
        panel_record(1, 0);
        set_pairmode(c.pair);
        Walked w = walk(c.cmdid, c.line);
        EXPECT_EQ(w.result, c.result);
        // The whole list is compared, so an extra message fails the case just as a wrong byte
        // does.
        EXPECT_EQ(w.messages, c.messages);
    }
}

TEST_F(FmemClip, TheUnitByteIsThisPanels)
{
    // The third argument is the panel's unit. The message carries it less one, so unit 3 gives the
    // byte 02, where the cases above have 00 for unit 1.
    panel_record(1, 0, 3);
    EXPECT_EQ(walk(CMDID_GET, AN + "Create Key Frame@Clip Data@FM3").messages,
              (std::vector<std::string>{"01 03 05 14 22 02 05 02"}));
    // The bytes 02 2C are two fields, not one number: 02 is the unit byte, and 2C is the low byte
    // of 300, which is 0x012C.
    EXPECT_EQ(walk(CMDID_PUT, AN + "Create Key Frame@Create@FM1#300,M").messages,
              (std::vector<std::string>{"01 03 10 14 A2 00 05 00 02 2C 4D 00 00 00 00 00 00 00 00"}));
}

TEST_F(FmemClip, FolderNameSenseAsksAllTwelveWhateverTheVerb)
{
    // The expected queries are the same but for their last byte, the folder, which runs from 00 to
    // 0B. Order counts in the comparison.
    std::vector<std::string> twelve;
    for (int i = 0; i < 12; i++) {
        char m[32];
        snprintf(m, sizeof m, "01 03 04 14 00 91 %02X", i);
        twelve.push_back(m);
    }
    for (int cmdid : {CMDID_ADD, CMDID_REMOVE, CMDID_GET, CMDID_READ, CMDID_INITREAD, CMDID_PUT, CMDID_SET,
                      CMDID_ASSIGN, CMDID_DEFAULT}) {
        SCOPED_TRACE(verb_name(cmdid));
        // A put or a set is given a value, the other verbs none. The value 1 does not narrow the
        // request to folder 1: all twelve are still asked.
        Walked w = walk(cmdid, cmdid == CMDID_PUT || cmdid == CMDID_SET ? ST + "Folder Name Sense#1"
                                                                         : ST + "Folder Name Sense");
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.messages, twelve);
    }
}

TEST_F(FmemClip, EventRowsSetAndClearTheClientsBit)
{
    struct Row {
        std::string path;
        uint32_t *mask;
    };
    // Start and Cancel of Auto Extract share one mask, so a client that subscribes to either is
    // marked for both.
    const Row rows[] = {
        {CL + "Ancillary Playback Enable", &FMemAncillaryPlaybackEnable_cid},
        {FO + "Move Still", &FMemFolderMoveStill_cid},
        {CL + "Auto Extract@Start", &FMemAutoExtract_cid},
        {CL + "Auto Extract@Cancel", &FMemAutoExtract_cid},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.path);
        // Cleared for every row because of the shared mask; a bit left from Start would otherwise
        // show up under Cancel.
        clear_masks();
        Walked w = walk(CMDID_ADD, r.path, 3);
        // The -1 is no failure here. These rows have nothing to ask the switcher, so the
        // subscription shows in the mask and not in a message.
        EXPECT_EQ(w.result, -1);
        EXPECT_TRUE(w.messages.empty());
        EXPECT_EQ(*r.mask, 1u << 3);
        walk(CMDID_ADD, r.path, 36); // index AND 31
        // Client 36 lands on bit 4, since 36 AND 31 is 4, and the bit of client 3 must stay set
        // beside it.
        EXPECT_EQ(*r.mask, (1u << 3) | (1u << 4));
        w = walk(CMDID_REMOVE, r.path, 3);
        EXPECT_EQ(w.result, -1);
        EXPECT_TRUE(w.messages.empty());
        // Removing client 3 clears its own bit only.
        EXPECT_EQ(*r.mask, 1u << 4);
    }
}

// Builds the report of one folder status block. Just the first and the last byte of its contents
// can be chosen, which is enough to show that the decoder keeps the order and reaches the end.
Bytes folder_block(uint8_t block, uint8_t first, uint8_t last)
{
    // The count 132 covers the four bytes from 0x14 to the block number and the 128 bytes of
    // contents. As text these become 256 hex digits: two for each end and 252 zeros between them.
    Bytes m = {1, 3, 132, 0x14, 0x00, 0x90, block};
    Bytes bits(128, 0);
    bits[0] = first;
    bits[127] = last;
    m.insert(m.end(), bits.begin(), bits.end());
    return m;
}

std::vector<DecodeCase> decode_cases()
{
    // Each row gives a path, the report put into the mirror, and the text and result expected.
    // Pair flags come back out of bit 7: CD is flag 1 and the letter M, 83 is flag 1 and count 3.
    // The last two bytes of a recall report are a number and the name is what stands before them,
    // so the shorter report yields MCLIP and 5. Frames are shown only with mode 4; the two bytes
    // behind mode 6 are left out. The animation name prints its first byte whole, 128, where the
    // rec name prints the flag as 1.
    return {
        {"a recalled pair", CL + "Recall@FM3", {1, 3, 11, 0x14, 0x40, 0x02, 0xCD, 'C', 'L', 'I', 'P', '1', 0x00, 0x07},
         "1,MCLIP1,7", 0},
        {"a recall report of seven bytes", CL + "Recall@FM3",
         {1, 3, 10, 0x14, 0x40, 0x02, 'M', 'C', 'L', 'I', 'P', 0x00, 0x05}, "0,MCLIP,5", 0},
        {"a clip name with a control character", CL + "Recall@FM3",
         {1, 3, 11, 0x14, 0x40, 0x02, 'M', 0x07, 'L', 'I', 'P', '1', 0x00, 0x07}, "", -1},
        {"loop of a pair", CL + "Loop@FM6", {1, 3, 5, 0x14, 0x00, 0x18, 0x05, 0x83}, "1,3", 0},
        {"play of a pair", CL + "Play@FM3&4", {1, 3, 4, 0x14, 0x41, 0x82, 0x81}, "1,1", 0},
        {"clip pair", CL + "Pair@FM5&6", {1, 3, 4, 0x14, 0x00, 0x24, 0x01}, "true", 0},
        {"out time", CL + "Out Time@FM4", {1, 3, 6, 0x14, 0x42, 0x03, 0x82, 0x01, 0x2C}, "1,2,300", 0},
        {"start TC mode 4", CL + "Start TC@FM1", {1, 3, 6, 0x14, 0x43, 0x00, 0x84, 0x00, 0x64}, "1,4,100", 0},
        {"start TC mode 6", CL + "Start TC@FM1", {1, 3, 6, 0x14, 0x43, 0x00, 0x06, 0x00, 0x00}, "0,6", 0},
        {"stop TC", CL + "Stop TC@FM2", {1, 3, 6, 0x14, 0x44, 0x01, 0x04, 0x01, 0x00}, "0,4,256", 0},
        {"rec", CL + "Rec@PROC2", {1, 3, 7, 0x15, 0x01, 0x18, 0x82, 0x03, 0x00, 0x04}, "1,2,3,4", 0},
        {"rec name", CL + "Rec Name@PROC1", {1, 3, 9, 0x14, 0x01, 0x1B, 0x80, 'R', '0', '0', '0', '1'}, "1,R0001", 0},
        {"rec len", CL + "Rec Len@PROC1", {1, 3, 6, 0x14, 0x01, 0x19, 0x00, 0x02, 0x58}, "0,600", 0},
        {"freeze folder", FO + "Freeze Folder Set", {1, 3, 4, 0x14, 0x03, 0x24, 0x07}, "7", 0},
        {"animation record", AN + "Record@Record@PROC2",
         {1, 3, 15, 0x15, 0x01, 0x10, 0x00, 0x05, 0x01, 'M', 'a', 'n', 'i', 'm', 0, 0, 0, 0}, "5,1,Manim", 0},
        {"stop reads the same item", AN + "Record@Stop@PROC2",
         {1, 3, 15, 0x15, 0x01, 0x10, 0x01, 0x00, 0x00, 'M', 'a', 'n', 'i', 'm', '1', '2', '3', '4'},
         "256,0,Manim1234", 0},
        {"animation name", AN + "Record@Name@PROC1",
         {1, 3, 13, 0x14, 0x01, 0x13, 0x80, 'M', 'a', 'n', 'i', 'm', 0, 0, 0, 0}, "128,Manim", 0},
        {"key-frame clip data for this panel", AN + "Create Key Frame@Append@FM2",
         {1, 3, 6, 0x15, 0x22, 0x01, 0x05, 0x00, 0x2A}, "42", 0},
        {"folder contents", ST + "Folder Status@130", folder_block(130, 0xA5, 0x01),
         testsupport::concat({"A5", std::string(252, '0'), "01"}), 0},
        {"folder contents of block 0", ST + "Folder Status@0", folder_block(0, 0x00, 0xFF),
         testsupport::concat({std::string(254, '0'), "FF"}), 0},
    };
}

TEST_F(FmemClip, DecodersTurnMirrorStatesIntoText)
{
    expect_decodes(decode_cases(), 1);
}

// The mirror takes the clip data of this panel's unit only.
TEST_F(FmemClip, ClipDataOfAnotherPanelIsNotTaken)
{
    panel_record(1, 0);
    // The byte 0x00 before the last is the unit byte of unit 1, this panel, so the value 0x2A,
    // which is 42, is taken.
    ASSERT_GE(mirror_write({1, 3, 6, 0x15, 0x22, 0x01, 0x05, 0x00, 0x2A}), 0);
    // The same item with the unit byte 03 and the value 0x2B. Its return value is not checked; the
    // text below would read 43 if it had been stored.
    mirror_write({1, 3, 6, 0x15, 0x22, 0x01, 0x05, 0x03, 0x2B});
    // With TallyMode set the decoder reports what the mirror holds, whether or not it has changed.
    // It is set after the assertion, which would leave the test early and skip the line that puts
    // it back to 0.
    TallyMode = 1;
    EXPECT_EQ(decode_path(AN + "Create Key Frame@Append@FM2"), "42");
    TallyMode = 0;
}

// Builds the report of one folder's name. The count 12 covers four bytes up to the folder number
// and the eight bytes of the name.
Bytes folder_name(uint8_t i, const char *name)
{
    Bytes m = {1, 3, 12, 0x14, 0x00, 0x91, i, 0, 0, 0, 0, 0, 0, 0, 0};
    // Copies at most eight characters and leaves the rest 0, so a shorter name ends in zeros while
    // ABCDEFGH fills the field and has no 0 behind it.
    for (size_t k = 0; name[k] != '\0' && k < 8; k++)
        m[7 + k] = static_cast<uint8_t>(name[k]);
    return m;
}

TEST_F(FmemClip, FolderNamesOfTheChangedFolders)
{
    // The twelve queries of this walk form the subscription. The decoder goes through them one by
    // one to learn which folders it has to look up, so their number and order shape the text.
    Walked w = walk(CMDID_ADD, ST + "Folder Name Sense");
    ASSERT_EQ(w.raw.size(), 12u);
    swr_kit::Subscription s;
    swr_kit::subscribe(s, w.raw, w.record);
    // Nothing changed yet.
    EXPECT_EQ(swr_kit::decode(s), "");
    ASSERT_GE(mirror_write(folder_name(0, "NEWS")), 0);
    ASSERT_GE(mirror_write(folder_name(3, "SPORT")), 0);
    int result = 0;
    // Changed folders are listed as number and name, in the order of the queries; the ten that did
    // not change are left out.
    EXPECT_EQ(swr_kit::decode(s, &result), "0,NEWS,3,SPORT");
    EXPECT_EQ(result, 0);
    // A name of all eight bytes, and every folder in TallyMode.
    ASSERT_GE(mirror_write(folder_name(11, "ABCDEFGH")), 0);
    // Marks the state of all twelve folders as sent. The name just written to folder 11 is
    // therefore no longer a change, and the next decode gives an empty text.
    for (const Bytes &q : w.raw)
        swr_kit::mirror_sent(q);
    EXPECT_EQ(swr_kit::decode(s), "");
    TallyMode = 1;
    // TallyMode brings out every folder, changed or not. A folder without a name still keeps its
    // place, as in "1,,2,", so numbers and names go on alternating.
    EXPECT_EQ(swr_kit::decode(s), "0,NEWS,1,,2,,3,SPORT,4,,5,,6,,7,,8,,9,,10,,11,ABCDEFGH");
    TallyMode = 0;
}

TEST_F(FmemClip, ABrokenFolderNameListFailsTheWholeText)
{
    Walked w = walk(CMDID_ADD, ST + "Folder Name Sense");
    ASSERT_EQ(w.raw.size(), 12u);
    // Folders 0 and 5 have changed, so there is text that could be reported. Three of the faults
    // lie behind folder 0, and the empty text expected below shows that nothing collected before a
    // fault is passed on.
    ASSERT_GE(mirror_write(folder_name(0, "NEWS")), 0);
    ASSERT_GE(mirror_write(folder_name(5, "SPORT")), 0);
    struct Broken {
        // The fault in words, for the trace, and the function that puts it into a sound
        // subscription.
        const char *what;
        void (*spoil)(swr_kit::Subscription &s);
    };
    // Each framed query takes 9 bytes, two for the length and seven for the message, so query k
    // starts at k * 9 and twelve fill 108. Offset 1 is the low byte of the length, 2 + 2 the count
    // inside the message, and 2 + 6 the folder. Cutting the block by 8 leaves 100 bytes: the last
    // query starts at 99, and just one of its two length bytes is still inside.
    const Broken broken[] = {
        {"a length beyond the block",
         [](swr_kit::Subscription &s) { s.block.cmd_array[7 * 9 + 1] = 0x40; }},
        {"a length of 0", [](swr_kit::Subscription &s) { s.block.cmd_array[3 * 9 + 1] = 0x00; }},
        {"a block ending inside a length", [](swr_kit::Subscription &s) { s.block.length = 12 * 9 - 8; }},
        {"a query whose count disagrees with its length",
         [](swr_kit::Subscription &s) { s.block.cmd_array[6 * 9 + 2 + 2] = 5; }},
        {"a query of folder 12", [](swr_kit::Subscription &s) { s.block.cmd_array[2 * 9 + 2 + 6] = 12; }},
    };
    nb_kit::TestLog log;
    for (const Broken &b : broken) {
        SCOPED_TRACE(b.what);
        // Built anew for each fault, because spoil() changes the block and the faults would
        // otherwise add up.
        swr_kit::Subscription s;
        swr_kit::subscribe(s, w.raw, w.record);
        b.spoil(s);
        int result = 0;
        EXPECT_EQ(swr_kit::decode(s, &result), "");
        EXPECT_EQ(result, -1);
    }
    // Query 7 starts at 7 * 9 = 63. Its length is now 0x40, or 64, and 63 + 2 + 64 = 129 runs past
    // the 108 bytes of the block.
    EXPECT_TRUE(log.has("ktr_dec_fmem_foldernamesense: framed length [64] at [63] does not fit the block of [108], "
                        "nothing reported."))
        << log.text();
}

TEST_F(FmemClip, FolderNameWithAControlCharacterReportsNothing)
{
    Walked w = walk(CMDID_ADD, ST + "Folder Name Sense");
    swr_kit::Subscription s;
    swr_kit::subscribe(s, w.raw, w.record);
    // The mirror accepts the name with its line break, so the refusal expected below is the work
    // of the decoder.
    ASSERT_GE(mirror_write(folder_name(2, "A\nB")), 0);
    int result = 0;
    EXPECT_EQ(swr_kit::decode(s, &result), "");
    EXPECT_EQ(result, -1);
}

// Queries handed straight to a decoder. The count byte agrees with the length in every row, so it
// is the content that must be refused: a missing field, an output past 7, a block number out of
// range, or an item that belongs to another decoder. The item matters because the neighbours look
// alike: 0x19 is the rec len and 0x1B the rec name, 0x10 the animation record and 0x13 its name.
const BrokenQuery kBrokenQueries[] = {
    {"recall cut before the output", ktr_dec_fmem_cliprecall, {1, 3, 2, 0x14, 0x40}},
    {"recall of output 8", ktr_dec_fmem_cliprecall, {1, 3, 3, 0x14, 0x40, 0x08}},
    {"out time of output 9", ktr_dec_fmem_clipouttime, {1, 3, 3, 0x14, 0x42, 0x09}},
    {"start TC cut", ktr_dec_fmem_clipstarttc, {1, 3, 2, 0x14, 0x43}},
    {"rec of another item", ktr_dec_fmem_cliprec, {1, 3, 3, 0x14, 0x01, 0x17}},
    {"rec name read as rec len's item", ktr_dec_fmem_cliprecname, {1, 3, 3, 0x14, 0x01, 0x19}},
    {"animation record read as the name's item", ktr_dec_fmem_anioperation, {1, 3, 3, 0x14, 0x01, 0x13}},
    {"clip data without the unit byte", ktr_dec_fmem_createclipdata, {1, 3, 4, 0x14, 0x22, 0x01, 0x05}},
    {"folder status without a block", ktr_dec_fmem_folderstatus, {1, 3, 3, 0x14, 0x00, 0x90}},
    {"folder status of block 46", ktr_dec_fmem_folderstatus, {1, 3, 4, 0x14, 0x00, 0x90, 46}},
    {"folder status of block 200", ktr_dec_fmem_folderstatus, {1, 3, 4, 0x14, 0x00, 0x90, 200}},
};

TEST_F(FmemClip, DecodersRefuseShortOrBrokenQueries)
{
    // One well-formed Recall query is walked to give the helper something sound to start from; the
    // decoders and the broken queries come from the table.
    Walked w = walk(CMDID_GET, CL + "Recall@FM1");
    expect_broken_refused(w, kBrokenQueries);
}

} // namespace
