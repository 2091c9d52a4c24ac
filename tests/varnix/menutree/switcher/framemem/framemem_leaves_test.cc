// The Frame Mem leaves on their own: text commands walked through the real
// tables into switcher messages, the decoders over mirror states, the
// pair-mode and mask-link queries, the event client masks, and the refusal
// of bad value texts and bad switcher answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/sendqueue.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

using namespace swr_kit;

namespace {

// The five event masks are process-wide globals with one bit per client index, so a bit set by one
// test would still be set in the next. The fixture zeroes them on both sides of a test, next to
// the kit's own state reset.
class FrameMemLeaves : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_state();
        FMemHDDEvent_cid = FMemAutoExtract_cid = FMemFieldInvert_cid = 0;
        FMemFolderMoveStill_cid = FMemAncillaryPlaybackEnable_cid = 0;
    }
    // BadSwitcherAnswersAreRefused, for one, leaves the bit of client 0 set in FMemFieldInvert_cid
    // when it ends. Clearing here keeps such a bit from reaching tests that run later, even ones
    // outside this fixture.
    void TearDown() override
    {
        FMemHDDEvent_cid = FMemAutoExtract_cid = FMemFieldInvert_cid = 0;
        FMemFolderMoveStill_cid = FMemAncillaryPlaybackEnable_cid = 0;
    }
};

// Walk results besides the encoder's own.
constexpr int NO_PATH = -100;    // the walker finds no such row
// Both walk results lie far from the encoders' 0 and -1, so a wrong result in a case tells which
// stage stopped the line: the path lookup, the missing encoder or the encoder itself.
constexpr int NO_ENCODER = -101; // the row has no encoder

// Outcome of one text command. The messages are upper-case hex text with blanks between the bytes
// and stay empty on the early returns. The record is handed back because the decoder tests take
// the row's decoder and scale index from it through cmdargp, which is usable only if the path was
// found.
struct Walked {
    int result;
    std::vector<std::string> messages;
    ClientCmdData_t record;
};

// A text command as the walker takes it: the verb's id and the rest of the
// line ("path" or "path#value"; assign goes to knob 0); the messages that
// would be sent.
Walked walk(int cmdid, const std::string &line, int cid = 0)
{
    Walked w{};
    memset(&w.record, 0, sizeof w.record);
    // Assign names its target before the '#' and the path after it, the other way round from
    // "path#value". Assigning output FM1 is therefore walked as "Knob0#Frame Mem@Recall@Recall
    // Thumbnail@FM1".
    std::string text = cmdid == CMDID_ASSIGN ? "Knob0#" + line : line;
    // The walker gets a writable copy instead of the test's string. The iterator range leaves out
    // the terminator, so it has to be appended by hand, or a scan for the end of the text would
    // run past the buffer.
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    // A nonzero return means that no row matches the path. "Register Status@46" ends here, because
    // the table has no row between 45 and 128.
    if (analyze_client_arg(cmdid, &w.record, buf.data()) != 0) {
        w.result = NO_PATH;
        return w;
    }
    // Verb and client index have to be in the record before the encoder runs: the same row answers
    // get, put and assign differently, and the field-invert encoder turns the index into a mask
    // bit.
    w.record.cmdid = cmdid;
    w.record.cid = cid;
    // Placeholder rows such as "Frame Mem@File@Copy" are found by the path lookup but have nothing
    // to run, so they must be sorted out before encode().
    if (w.record.cmdargp == nullptr || w.record.cmdargp->encfunc == nullptr) {
        w.result = NO_ENCODER;
        return w;
    }
    Encoded e = encode(w.record);
    // The result is kept even when the messages are dropped below. A refused command thus yields
    // -1 with an empty list, which is what the refusing cases compare against.
    w.result = e.result;
    // On -1 the walker frees the list: nothing is sent.
    if (e.result != -1)
        for (const Bytes &m : e.messages)
            w.messages.push_back(hex(m));
    return w;
}

// Puts the pair item into the mirror as if switcher 1 had reported it. The third byte, 4, counts
// the bytes behind it: 14 00 14 and the value. ASSERT_GE works here because the helper returns
// void, but a failure leaves just this helper, and the calling test runs on.
void set_pairmode(bool on) { ASSERT_GE(mirror_write({1, 3, 4, 0x14, 0x00, 0x14, static_cast<uint8_t>(on)}), 0); }

// The path prefixes end in '@' so that a test appends the leaf name directly. They are plain char
// pointers, so one side of a + has to be a std::string; adding a literal to them does not compile.
const char *const RT = "Frame Mem@Recall@Recall Thumbnail@";
const char *const REPO = "Frame Mem@Reposition/Lock@Reposition@Reposition@";
const char *const LOCK = "Frame Mem@Reposition/Lock@Lock@Lock@";

// One command line with its expected outcome. The result is the encoder's 0 or -1, or one of the
// two walk codes; the message list is empty wherever nothing may go out. The pair flag is the pair
// mode in the mirror while the line is encoded.
struct Case {
    const char *what;
    int cmdid;
    std::string line;
    bool pair;
    int result;
    std::vector<std::string> messages;
};

// Nine zero bytes as text, the length of a still's name field. There is no leading blank, so the
// text in front of it has to end with one.
const std::string Z9 = "00 00 00 00 00 00 00 00 00";

// One switcher, not in dual operation: every message goes to host 1.
const std::vector<Case> kCases = {
    // Recall of a still onto an output: parity rule, pair override.
    {"read FM3", CMDID_READ, RT + std::string("FM3"), false, 0, {"01 03 04 14 20 02 00"}},
    {"read FM2 goes to processor 2", CMDID_READ, RT + std::string("FM2"), false, 0, {"01 03 04 15 20 01 00"}},
    {"read FM2 in pair mode keeps the parity rule", CMDID_READ, RT + std::string("FM2"), true, 0,
     {"01 03 04 15 20 01 00"}},
    {"add FM8", CMDID_ADD, RT + std::string("FM8"), false, 0, {"01 03 04 15 20 07 00"}},
    {"recall Mabc onto FM2", CMDID_PUT, RT + std::string("FM2#Mabc"), false, 0,
     {"01 03 0E 15 A0 01 00 00 4D 61 62 63 00 00 00 00 00"}},
    {"recall Mabc onto FM2 in pair mode", CMDID_PUT, RT + std::string("FM2#Mabc"), true, 0,
     {"01 03 0E 14 A0 00 00 80 4D 61 62 63 00 00 00 00 00"}},
    {"a second still named Sabc goes as Mabc in pair mode", CMDID_PUT, RT + std::string("FM2#Sabc"), true, 0,
     {"01 03 0E 14 A0 00 00 80 4D 61 62 63 00 00 00 00 00"}},
    {"set on FM5 in pair mode", CMDID_SET, RT + std::string("FM5#Mx"), true, 0,
     {"01 03 0E 14 A0 04 00 80 4D 78 00 00 00 00 00 00 00"}},
    {"a name of nine bytes fills the field", CMDID_PUT, RT + std::string("FM1#Mabcdefgh"), false, 0,
     {"01 03 0E 14 A0 00 00 00 4D 61 62 63 64 65 66 67 68"}},
    {"a name longer than the field is refused", CMDID_PUT, RT + std::string("FM1#Mabcdefghi"), false, -1, {}},
    {"a name with a control character is refused", CMDID_PUT, RT + std::string("FM1#Ma\tb"), false, -1, {}},
    {"an empty name recalls an empty field", CMDID_PUT, RT + std::string("FM1#"), false, 0,
     {"01 03 0E 14 A0 00 00 00 " + Z9}},
    {"assign on an output is refused", CMDID_ASSIGN, RT + std::string("FM1"), false, -1, {}},
    {"default on an output is refused", CMDID_DEFAULT, RT + std::string("FM1"), false, -1, {}},
    {"the pair item", CMDID_PUT, RT + std::string("Pair#On"), false, 0, {"01 03 04 14 80 14 01"}},
    {"a pair item value outside on/off", CMDID_PUT, RT + std::string("Pair#maybe"), false, -1, {}},
    {"output pair select", CMDID_PUT, RT + std::string("Select#FM3&4"), false, 0, {"01 03 04 14 84 02 01"}},
    {"Recall List rows are placeholders", CMDID_PUT, "Frame Mem@Recall@Recall List@Main#1", false, NO_ENCODER, {}},
    {"Frame Memory fails in the walker", CMDID_PUT, "Frame Memory@Frame Memory#1", false, NO_ENCODER, {}},

    // Reposition mode.
    {"reposition FM1 Normal", CMDID_PUT, REPO + std::string("FM1#Normal"), false, 0, {"01 03 05 14 A3 00 00 01"}},
    {"reposition FM2 Black & White", CMDID_PUT, REPO + std::string("FM2#Black & White"), false, 0,
     {"01 03 05 15 A3 01 00 02"}},
    {"reposition FM3 null", CMDID_PUT, REPO + std::string("FM3#null"), false, 0, {"01 03 05 14 A3 02 00 00"}},
    {"reposition FM2 in pair mode", CMDID_PUT, REPO + std::string("FM2#Normal"), true, 0,
     {"01 03 05 14 A3 00 00 81"}},
    {"reposition with the wrong case sends nothing", CMDID_PUT, REPO + std::string("FM1#normal"), false, -1, {}},
    {"read reposition FM4", CMDID_READ, REPO + std::string("FM4"), false, 0, {"01 03 04 15 23 03 00"}},
    {"read reposition FM4 in pair mode", CMDID_READ, REPO + std::string("FM4"), true, 0,
     {"01 03 04 14 23 02 00"}},
    {"assign reposition FM3", CMDID_ASSIGN, REPO + std::string("FM3"), false, 0, {"01 03 04 14 A3 02 00"}},
    {"default reposition is refused", CMDID_DEFAULT, REPO + std::string("FM3"), false, -1, {}},

    // Centring: put only, the value is not looked at.
    {"center FM3", CMDID_PUT, REPO + std::string("Center@FM3#whatever"), false, 0, {"01 03 05 14 A3 02 02 01"}},
    {"center FM2", CMDID_PUT, REPO + std::string("Center@FM2#true"), false, 0, {"01 03 05 15 A3 01 02 01"}},
    {"center FM2 in pair mode", CMDID_PUT, REPO + std::string("Center@FM2#true"), true, 0,
     {"01 03 05 14 A3 00 02 81"}},
    {"a subscription to center cannot be made", CMDID_ADD, REPO + std::string("Center@FM1"), false, -1, {}},

    // Position: relative steps, queries and the default.
    {"position H of FM3 by diff-5", CMDID_PUT, REPO + std::string("Position H@FM3#diff-5"), false, 0,
     {"01 03 08 14 A8 02 80 FF FB 00 00"}},
    {"position V of FM3 by diff7", CMDID_PUT, REPO + std::string("Position V@FM3#diff7"), false, 0,
     {"01 03 08 14 A8 02 80 00 00 00 07"}},
    {"position H of FM2 stays on region 0x14", CMDID_PUT, REPO + std::string("Position H@FM2#diff1"), false, 0,
     {"01 03 08 14 A8 01 80 00 01 00 00"}},
    {"position H of FM2 in pair mode", CMDID_PUT, REPO + std::string("Position H@FM2#diff1"), true, 0,
     {"01 03 08 14 A8 00 80 00 01 00 00"}},
    {"read position V of FM6", CMDID_READ, REPO + std::string("Position V@FM6"), false, 0,
     {"01 03 04 14 28 05 88"}},
    {"default position H of FM1", CMDID_DEFAULT, REPO + std::string("Position H@FM1"), false, 0,
     {"01 03 08 20 85 01 04 14 A8 00 88"}},
    {"assign position H of FM1", CMDID_ASSIGN, REPO + std::string("Position H@FM1"), false, 0,
     {"01 03 04 14 A8 00 80"}},
    {"a step that is no number", CMDID_PUT, REPO + std::string("Position H@FM1#diffx"), false, -1, {}},
    {"a step beyond 16 bits", CMDID_PUT, REPO + std::string("Position H@FM1#diff40000"), false, -1, {}},
    {"a position that is no number", CMDID_PUT, REPO + std::string("Position H@FM1#left"), false, -1, {}},

    // Lock.
    {"lock FM1", CMDID_PUT, LOCK + std::string("FM1#true"), false, 0, {"01 03 05 14 A1 00 00 01"}},
    {"unlock FM2", CMDID_PUT, LOCK + std::string("FM2#false"), false, 0, {"01 03 05 15 A1 01 00 00"}},
    {"lock FM2 in pair mode", CMDID_PUT, LOCK + std::string("FM2#true"), true, 0, {"01 03 05 14 A1 00 00 81"}},
    {"read lock FM6", CMDID_READ, LOCK + std::string("FM6"), false, 0, {"01 03 04 15 21 05 00"}},
    {"assign lock FM6 in pair mode", CMDID_ASSIGN, LOCK + std::string("FM6"), true, 0, {"01 03 04 14 A1 04 00"}},

    // Delete and rename.
    {"delete all whatever the value", CMDID_PUT, "Frame Mem@File@Delete Thumbnail@All#true", false, 0,
     {"01 03 0D 14 83 01 01 " + Z9}},
    {"delete one still", CMDID_PUT, "Frame Mem@File@Delete List@Single#Mabc", false, 0,
     {"01 03 0D 14 83 01 00 4D 61 62 63 00 00 00 00 00"}},
    {"delete without a name", CMDID_PUT, "Frame Mem@File@Delete List@Single#", false, -1, {}},
    {"delete with a name too long", CMDID_PUT, "Frame Mem@File@Delete List@Single#Mabcdefghi", false, -1, {}},
    {"get on delete", CMDID_GET, "Frame Mem@File@Delete Thumbnail@All", false, 0, {"01 03 03 14 03 01"}},
    {"assign on delete", CMDID_ASSIGN, "Frame Mem@File@Delete Thumbnail@All", false, 0, {"01 03 03 14 83 01"}},
    {"rename a pair", CMDID_PUT, "Frame Mem@File@Rename Thumbnail@Pair#Sold,Snew", false, 0,
     {"01 03 16 14 83 00 80 4D 6F 6C 64 00 00 00 00 00 4D 6E 65 77 00 00 00 00 00"}},
    {"rename one still, blank between", CMDID_PUT, "Frame Mem@File@Rename List@Single#Mold Mnew", false, 0,
     {"01 03 16 14 83 00 00 4D 6F 6C 64 00 00 00 00 00 4D 6E 65 77 00 00 00 00 00"}},
    {"rename without the new name", CMDID_PUT, "Frame Mem@File@Rename List@Single#Mold", false, -1, {}},
    {"rename with a third name", CMDID_PUT, "Frame Mem@File@Rename List@Single#Ma,Mb,Mc", false, -1, {}},
    {"copy is a placeholder", CMDID_PUT, "Frame Mem@File@Copy#1", false, NO_ENCODER, {}},
    {"default on rename", CMDID_DEFAULT, "Frame Mem@File@Rename List@Single", false, -1, {}},

    // Status.
    {"read control table", CMDID_READ, "Frame Mem@Status@ControlTable", false, 0, {"01 03 03 14 00 00"}},
    {"the control table changed", CMDID_PUT, "Frame Mem@Status@ControlTable#true", false, 0,
     {"01 03 04 14 80 00 01"}},
    {"read max register", CMDID_READ, "Frame Mem@Status@Max Register", false, 0, {"01 03 03 14 01 84"}},
    {"max register cannot be written", CMDID_PUT, "Frame Mem@Status@Max Register#5", false, -1, {}},
    {"store number sense", CMDID_GET, "Frame Mem@Status@Store Number Sense", false, 0, {"01 03 03 14 01 83"}},
    {"store number2 sense", CMDID_INITREAD, "Frame Mem@Status@Store Number2 Sense", false, 0,
     {"01 03 03 14 01 85"}},
    {"extended capacity cannot be written", CMDID_PUT, "Frame Mem@Status@Extended Capacity#3", false, -1, {}},
    {"register status 45", CMDID_ADD, "Frame Mem@Status@Register Status@45", false, 0, {"01 03 04 14 00 80 2D"}},
    {"register status 128", CMDID_ADD, "Frame Mem@Status@Register Status@128", false, 0,
     {"01 03 04 14 00 80 80"}},
    {"no register status 46", CMDID_ADD, "Frame Mem@Status@Register Status@46", false, NO_PATH, {}},
    {"ask the file name of register 12", CMDID_PUT, "Frame Mem@Status@File Name Sense#12", false, 0,
     {"01 03 05 14 00 81 00 0C"}},
    {"write the file name of register 300", CMDID_PUT, "Frame Mem@Status@File Name Sense#300,2,Mlogo", false, 0,
     {"01 03 0F 14 80 81 01 2C 02 4D 6C 6F 67 6F 00 00 00 00"}},
    {"get on file name sense", CMDID_GET, "Frame Mem@Status@File Name Sense", false, -1, {}},
    {"a register that is no number", CMDID_PUT, "Frame Mem@Status@File Name Sense#abc", false, -1, {}},
    {"a register beyond 16 bits", CMDID_PUT, "Frame Mem@Status@File Name Sense#70000", false, -1, {}},
    {"a number beyond a byte", CMDID_PUT, "Frame Mem@Status@File Name Sense#12,300,Ma", false, -1, {}},
    {"a file name too long", CMDID_PUT, "Frame Mem@Status@File Name Sense#12,1,Mabcdefghi", false, -1, {}},

    // Field invert: 17 bytes from hexadecimal digits behind three 0 bytes.
    {"field invert of bank 3", CMDID_PUT, "Frame Mem@Recall@Field Invert#03FF01", false, 0,
     {"01 03 17 20 88 20 00 00 00 03 FF 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}},
    {"an odd digit count", CMDID_PUT, "Frame Mem@Recall@Field Invert#0a1", false, 0,
     {"01 03 17 20 88 20 00 00 00 0A 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}},
    {"field invert text that is no hex", CMDID_PUT, "Frame Mem@Recall@Field Invert#03XY", false, -1, {}},
    {"field invert of 35 digits", CMDID_PUT, "Frame Mem@Recall@Field Invert#" + std::string(35, '1'), false, -1,
     {}},
    {"get on field invert", CMDID_GET, "Frame Mem@Recall@Field Invert", false, -1, {}},
    {"add on field invert sends nothing", CMDID_ADD, "Frame Mem@Recall@Field Invert", false, -1, {}},
};

// Shows the output rule in numbers. FM2 has index 1, which is odd, so without pair mode "FM2#Mabc"
// goes to region 15 as "15 A0 01 00 00" and the name. In pair mode it becomes "14 A0 00 00 80":
// the index drops to the even partner, the region is 14 and bit 7 marks the pair. A put sets bit 7
// of the command byte, so the query's 20 is written as A0.
TEST_F(FrameMemLeaves, CommandsBecomeSwitcherMessages)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        reset_state();
        // Written for both settings and after the reset, so that the row's own pair mode is in
        // force and nothing is inherited from the row before. Several rows differ from a neighbour
        // in this flag alone.
        set_pairmode(c.pair);
        Walked w = walk(c.cmdid, c.line);
        EXPECT_EQ(w.result, c.result);
        // The whole list is compared, so an additional message, a missing one or a changed order
        // fails as well as a wrong byte. EXPECT lets the loop go on and report the remaining rows.
        EXPECT_EQ(w.messages, c.messages);
    }
}

// A position message carries the H and the V word together. When a client sets one axis to an
// absolute value, the encoder must fill in the other from the mirror, or the output would jump on
// the axis nobody touched. Relative steps differ: they go with 80 in place of 88 and a zero step
// for the other axis.
TEST_F(FrameMemLeaves, AbsolutePositionKeepsTheOtherAxis)
{
    // Output FM2 (index 1) stands at H 0x1234, V 0x5678.
    ASSERT_GE(mirror_write({1, 3, 8, 0x14, 0x28, 0x01, 0x88, 0x12, 0x34, 0x56, 0x78}), 0);
    // The texts cover the middle, both ends of the range that the decoder cases show (-200.00 for
    // code 0000, 200.00 for FFFF) and a fraction.
    for (const char *text : {"0", "-200", "200", "12.5"}) {
        SCOPED_TRACE(text);
        uint16_t code = 0;
        // The expected code comes from the same scale, 22, that the Position H and V rows carry.
        // The test therefore checks where the bytes are put and which axis is kept, and leaves the
        // scaling itself to the converter.
        ASSERT_EQ(scv_asc2para(&code, text, 22), 1);
        char hh[8], vv[8];
        // High byte first, as on the wire: code 0x1234 would give "12 34". Five characters and the
        // terminator fit the eight bytes.
        snprintf(hh, sizeof hh, "%02X %02X", code >> 8, code & 0xFF);
        snprintf(vv, sizeof vv, "%02X %02X", code >> 8, code & 0xFF);
        Walked h = walk(CMDID_PUT, REPO + std::string("Position H@FM2#") + text);
        EXPECT_EQ(h.result, 0);
        EXPECT_EQ(h.messages, (std::vector<std::string>{std::string("01 03 08 14 A8 01 88 ") + hh + " 56 78"}));
        // Still expects 12 34 for H although an H command was walked just before. Encoding does
        // not change the mirror; the stored position moves when the switcher reports it.
        Walked v = walk(CMDID_PUT, REPO + std::string("Position V@FM2#") + text);
        EXPECT_EQ(v.messages, (std::vector<std::string>{std::string("01 03 08 14 A8 01 88 12 34 ") + vv}));
    }
}

TEST_F(FrameMemLeaves, PairModeAndMaskLinkReadTheMirror)
{
    // With nothing reported yet, both queries have to answer 0, so commands are encoded for single
    // outputs until the switcher says otherwise.
    EXPECT_EQ(is_fmem_frz_pairmode(), 0);
    EXPECT_EQ(is_fmem_masklink(), 0);
    ASSERT_GE(mirror_write({1, 3, 4, 0x14, 0x00, 0x14, 0x01}), 0);
    // The mask-link item is stored as 2 and the query below answers 1: callers get a yes or no and
    // not the stored byte.
    ASSERT_GE(mirror_write({1, 3, 4, 0x14, 0x02, 0x60, 0x02}), 0);
    EXPECT_EQ(is_fmem_frz_pairmode(), 1);
    EXPECT_EQ(is_fmem_masklink(), 1);
    // Switcher 2's items are not the ones asked without dual operation.
    ASSERT_GE(mirror_write({1, 3, 4, 0x14, 0x00, 0x14, 0x00}), 0);
    ASSERT_GE(mirror_write({2, 3, 4, 0x14, 0x00, 0x14, 0x01}), 0);
    // Host 1 now says off and host 2 says on, so a 0 here can only come from host 1's item.
    EXPECT_EQ(is_fmem_frz_pairmode(), 0);
}

// A decoder of a row over one subscription: the text after the mirror
// holds the notification msg.
struct DecodeCase {
    // The notification goes into the mirror and not to the decoder, which reads it back through
    // the subscribed query. An empty text has two meanings, told apart by the result: with 0 the
    // state was read but has no text, as for state 6; with -1 the item was refused, as for a name
    // with a line break in it.
    const char *what;
    std::string path; // the subscribed path (get)
    Bytes notification;
    std::string text;
    int result;
};

// "Mabc" filled up with zeros to the nine bytes of the name field; the decoder drops the padding.
// For a pair state its first letter comes back with bit 7 set, 4D becoming CD.
const Bytes kName = {'M', 'a', 'b', 'c', 0, 0, 0, 0, 0};

// Builds a switcher's report of an output's state. The count byte is fixed at 14, five bytes of
// address and state plus nine of name, so a name passed in must be exactly nine bytes long.
// Example: out_state(2, 0x0B) gives 01 03 0E 14 20 02 00 0B and "Mabc" with its padding.
Bytes out_state(uint8_t n, uint8_t state, const Bytes &name = kName)
{
    Bytes m(8 + name.size());
    const uint8_t head[8] = {1, 3, 14, 0x14, 0x20, n, 0x00, state};
    std::copy(head, head + 8, m.begin());
    std::copy(name.begin(), name.end(), m.begin() + 8);
    // The parity rule of the encoders: index 1, which is FM2, is reported from region 15 and index
    // 2, FM3, from region 14. With the wrong region the report would land in an item the query
    // does not read.
    if (n & 1)
        m[3] = 0x15;
    return m;
}

std::vector<DecodeCase> decode_cases()
{
    // State values that differ in bit 3 give the same text in the pairs tried: 0 and 8, 2 and A, 3
    // and B, 5 and D. The upper nibble is ignored, so 81 reads as Black. Register blocks come out
    // reversed: 0F, thirteen zeros, A5, 01 reads "01A5", 26 zeros, "0F". The text "\xCD" "abc" is
    // split in two because a, b and c are hex digits and would otherwise be taken into the escape.
    std::vector<DecodeCase> v = {
        {"a still", RT + std::string("FM3"), out_state(2, 0x00), "Mabc", 0},
        {"a still, state 8", RT + std::string("FM3"), out_state(2, 0x08), "Mabc", 0},
        {"black", RT + std::string("FM3"), out_state(2, 0x01), "Black", 0},
        {"through", RT + std::string("FM3"), out_state(2, 0x02), "Through", 0},
        {"through, state 10", RT + std::string("FM3"), out_state(2, 0x0A), "Through", 0},
        {"freeze, state 3", RT + std::string("FM3"), out_state(2, 0x03), "Freeze", 0},
        {"freeze, state 0x0B", RT + std::string("FM3"), out_state(2, 0x0B), "Freeze", 0},
        {"edit", RT + std::string("FM3"), out_state(2, 0x04), "Edit", 0},
        {"a pair", RT + std::string("FM3"), out_state(2, 0x05), "\xCD" "abc", 0},
        {"a pair, state 13", RT + std::string("FM3"), out_state(2, 0x0D), "\xCD" "abc", 0},
        {"state 6 reports nothing", RT + std::string("FM3"), out_state(2, 0x06), "", 0},
        {"state 15 reports nothing", RT + std::string("FM3"), out_state(2, 0x0F), "", 0},
        {"only the low nibble counts", RT + std::string("FM3"), out_state(2, 0x81), "Black", 0},
        {"FM2 reads processor 2", RT + std::string("FM2"), out_state(1, 0x01), "Black", 0},
        {"a name of nine characters", RT + std::string("FM3"),
         out_state(2, 0x00, {'M', '1', '2', '3', '4', '5', '6', '7', '8'}), "M12345678", 0},
        {"a name with a line break is not reported", RT + std::string("FM3"),
         out_state(2, 0x00, {'M', 'a', '\n', 'b', 0, 0, 0, 0, 0}), "", -1},
        {"reposition null", REPO + std::string("FM1"), {1, 3, 5, 0x14, 0x23, 0x00, 0x00, 0x00}, "null", 0},
        {"reposition Normal", REPO + std::string("FM1"), {1, 3, 5, 0x14, 0x23, 0x00, 0x00, 0x01}, "Normal", 0},
        {"reposition Black & White of a pair", REPO + std::string("FM1"), {1, 3, 5, 0x14, 0x23, 0x00, 0x00, 0x82},
         "Black & White", 0},
        {"reposition 3 reports nothing", REPO + std::string("FM1"), {1, 3, 5, 0x14, 0x23, 0x00, 0x00, 0x03}, "", 0},
        {"lock on", LOCK + std::string("FM4"), {1, 3, 5, 0x15, 0x21, 0x03, 0x00, 0x01}, "true", 0},
        {"lock off", LOCK + std::string("FM4"), {1, 3, 5, 0x15, 0x21, 0x03, 0x00, 0x00}, "false", 0},
        {"lock of a pair, bit 7 alone", LOCK + std::string("FM4"), {1, 3, 5, 0x15, 0x21, 0x03, 0x00, 0x80}, "false",
         0},
        {"position H at the low end", REPO + std::string("Position H@FM1"),
         {1, 3, 8, 0x14, 0x28, 0x00, 0x88, 0x00, 0x00, 0xFF, 0xFF}, "-200.00", 0},
        {"position V at the high end", REPO + std::string("Position V@FM1"),
         {1, 3, 8, 0x14, 0x28, 0x00, 0x88, 0x00, 0x00, 0xFF, 0xFF}, "200.00", 0},
        {"register status 0x80 then zeros", "Frame Mem@Status@Register Status@5",
         // The switcher sends the block's bytes last first.
         {1, 3, 20, 0x14, 0x00, 0x80, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80},
         "80" + std::string(30, '0'), 0},
        {"register status of the extended bank", "Frame Mem@Status@Register Status@172",
         {1, 3, 20, 0x14, 0x00, 0x80, 172, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xA5, 0x01},
         "01A5" + std::string(26, '0') + "0F", 0},
        {"max register", "Frame Mem@Status@Max Register", {1, 3, 5, 0x14, 0x01, 0x84, 0x01, 0x2C}, "300", 0},
        {"extended capacity", "Frame Mem@Status@Extended Capacity", {1, 3, 4, 0x14, 0x00, 0xA0, 0x07}, "7", 0},
        {"pair on", RT + std::string("Pair"), {1, 3, 4, 0x14, 0x00, 0x14, 0x01}, "true", 0},
        {"select", RT + std::string("Select"), {1, 3, 4, 0x14, 0x04, 0x02, 0x03}, "FM7&8", 0},
    };
    return v;
}

// The first message of a path's read, as the subscription keeps it.
Bytes query_of(const std::string &path, ClientCmdData_t *record)
{
    // Walking a get yields the very bytes a subscription keeps, so the tests need no hand-written
    // queries. The record is handed out even when the path gives no message; the returned query is
    // then empty and the caller has to check it.
    Walked w = walk(CMDID_GET, path);
    *record = w.record;
    Bytes q;
    if (w.messages.empty())
        return q;
    // A byte takes three characters, two digits and a blank, hence the step of 3. The last byte
    // has no blank behind it: seven bytes are 20 characters, and the last pass starts at 18.
    for (size_t i = 0; i < w.messages[0].size(); i += 3)
        q.push_back(static_cast<uint8_t>(strtoul(w.messages[0].substr(i, 2).c_str(), nullptr, 16)));
    return q;
}

// Takes a state the whole way: path to query, report into the mirror, then the row's own decoder
// over the subscription. The decoder is picked from the table row, so a row wired to the wrong
// decoder fails here too.
TEST_F(FrameMemLeaves, DecodersTurnMirrorStatesIntoText)
{
    for (const DecodeCase &c : decode_cases()) {
        SCOPED_TRACE(c.what);
        reset_state();
        ClientCmdData_t r;
        Bytes q = query_of(c.path, &r);
        ASSERT_FALSE(q.empty());
        // The report has to be accepted first. Otherwise the decoder would read the empty mirror,
        // and cases that expect "false" or an empty text could pass without testing anything.
        ASSERT_GE(mirror_write(c.notification), 0);
        Subscription s;
        // Position rows bring scale 22 and the others -1. The decoder needs the scale to turn a
        // code into text such as "-200.00".
        subscribe(s, q, r, r.cmdargp->scvindex);
        int result = 0;
        EXPECT_EQ(decode_with(r.cmdargp->decfunc, s, &result), c.text);
        EXPECT_EQ(result, c.result);
    }
}

// A decoder reports an item once per change, so that clients are not sent the same line again and
// again. TallyMode lifts this and makes it report the present state regardless.
TEST_F(FrameMemLeaves, UnchangedItemsReportNothingUnlessTallyMode)
{
    ClientCmdData_t r;
    Bytes q = query_of(RT + std::string("FM3"), &r);
    ASSERT_GE(mirror_write(out_state(2, 0x0B)), 0);
    // Marks the item as already reported. This has to come after the write, since a fresh report
    // makes the item count as changed again.
    ASSERT_GE(mirror_sent(q), 0);
    Subscription s;
    subscribe(s, q, r);
    EXPECT_EQ(decode_with(r.cmdargp->decfunc, s), "");
    TallyMode = 1;
    EXPECT_EQ(decode_with(r.cmdargp->decfunc, s), "Freeze");
    // Put back by hand, because TearDown does not touch TallyMode. The checks in between are
    // EXPECTs, so a failing one still gets here.
    TallyMode = 0;
}

// The decoder is named directly instead of being taken from a row, so that it can be given queries
// the tables would not produce, such as output index 9 or a count of 9 with four bytes behind it.
struct BrokenQuery {
    const char *what;
    DecFunc dec;
    Bytes query;
};

// Subscribed queries that do not lead to the decoder's whole item: the
// decoder reports nothing and fails, whatever the mirror holds.
const BrokenQuery kBrokenQueries[] = {
    {"output state cut before d0", ktr_dec_fmem_out_filename, {1, 3, 3, 0x14, 0x20, 0x02}},
    {"output 9", ktr_dec_fmem_out_filename, {1, 3, 4, 0x14, 0x20, 0x09, 0x00}},
    {"count beyond the bytes", ktr_dec_fmem_out_filename, {1, 3, 9, 0x14, 0x20, 0x02, 0x00}},
    {"reposition cut before d0", ktr_dec_fmem_reposition, {1, 3, 3, 0x14, 0x23, 0x02}},
    {"reposition of output 8", ktr_dec_fmem_reposition, {1, 3, 4, 0x14, 0x23, 0x08, 0x00}},
    {"centring with d0 1", ktr_dec_fmem_reposition_center, {1, 3, 4, 0x14, 0x23, 0x02, 0x01}},
    {"lock cut before d0", ktr_dec_fmem_lock, {1, 3, 3, 0x14, 0x21, 0x02}},
    {"position cut before d0", ktr_dec_fmem_reposition_an_h, {1, 3, 3, 0x14, 0x28, 0x02}},
    {"position with d0 0x81", ktr_dec_fmem_reposition_an_v, {1, 3, 4, 0x14, 0x28, 0x02, 0x81}},
    {"register status without a block", ktr_dec_fmem_registerstatus, {1, 3, 3, 0x14, 0x00, 0x80}},
    {"register status block 46", ktr_dec_fmem_registerstatus, {1, 3, 4, 0x14, 0x00, 0x80, 46}},
    // The mirror keeps blocks 0-44 and 128-172; the rows 45 and 173 find
    // no place there.
    {"register status block 46", ktr_dec_fmem_registerstatus, {1, 3, 4, 0x14, 0x00, 0x80, 46}},
    {"register status block 174", ktr_dec_fmem_registerstatus, {1, 3, 4, 0x14, 0x00, 0x80, 174}},
    {"a query of another region", ktr_dec_fmem_lock, {1, 3, 3, 0x08, 0x21, 0x02}},
};

TEST_F(FrameMemLeaves, DecodersRefuseShortOrBrokenQueries)
{
    ClientCmdData_t r;
    // Only the record is wanted here, as a well-formed base for the subscriptions; the query it
    // belongs to is replaced by a broken one in the loop.
    query_of(RT + std::string("FM3"), &r);
    // FM3 holds Black, so a decoder that overlooked the fault in a query for index 2 would have a
    // text to give and fail the check.
    ASSERT_GE(mirror_write(out_state(2, 0x01)), 0);
    // Rules out "unchanged" as the reason for an empty text: with TallyMode on, silence can only
    // come from the query being refused.
    TallyMode = 1;
    for (const BrokenQuery &b : kBrokenQueries) {
        SCOPED_TRACE(b.what);
        Subscription s;
        subscribe(s, b.query, r);
        int result = 0;
        EXPECT_EQ(decode_with(b.dec, s, &result), "");
        // The -1 matters as much as the empty text, because a readable state without a text also
        // gives an empty string, but with 0.
        EXPECT_EQ(result, -1);
    }
    TallyMode = 0;
}

// A whole message as the switcher would send it. Some name an index or block that does not exist,
// others stop early: the cut register block counts 8 bytes, four of address and four of data,
// where a whole one counts 20.
struct BadAnswer {
    const char *what;
    Bytes message;
};

// Switcher notifications that do not fit their item: refused by the
// mirror, nothing stored, no line queued.
const BadAnswer kBadAnswers[] = {
    {"register block 46", {1, 3, 20, 0x14, 0x00, 0x80, 46, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"register block 200", {1, 3, 20, 0x14, 0x00, 0x80, 200, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"register block cut short", {1, 3, 8, 0x14, 0x00, 0x80, 5, 1, 1, 1, 1}},
    {"output 8", {1, 3, 14, 0x14, 0x20, 8, 0, 1, 'M', 'a', 0, 0, 0, 0, 0, 0, 0}},
    {"output state without its name", {1, 3, 6, 0x14, 0x20, 2, 0, 1}},
    {"position cut short", {1, 3, 6, 0x14, 0x28, 0, 0x88, 0x12, 0x34}},
    {"position of output 9", {1, 3, 8, 0x14, 0x28, 9, 0x88, 0x12, 0x34, 0x56, 0x78}},
    {"lock without its value", {1, 3, 4, 0x14, 0x21, 2, 0}},
    {"field invert report cut short", {1, 3, 5, 0x20, 0x08, 0x20, 0x00, 0x02}},
    {"file name report cut short", {1, 3, 7, 0x14, 0x00, 0x81, 0x00, 0x0C, 0x01, 'M'}},
    {"field invert report from host 3", {3, 3, 7, 0x20, 0x08, 0x20, 0x00, 0x00, 0x02, 0x03}},
};

TEST_F(FrameMemLeaves, BadSwitcherAnswersAreRefused)
{
    remove_all_client_sendqueue(0);
    // Without a registered client, an empty queue would prove nothing. With this bit set, a
    // malformed field-invert report that got through would leave a line for client 0.
    FMemFieldInvert_cid = 1; // client 0
    for (const BadAnswer &b : kBadAnswers) {
        SCOPED_TRACE(b.what);
        // The return value alone does not settle it, since 0 passes as success in other checks.
        // The empty queue and the unchanged items below show that nothing was taken over.
        EXPECT_LE(mirror_write(b.message), 0);
    }
    EXPECT_EQ(client_sendqueue_nodes(0), 0);
    // Nothing of them reached an item.
    TallyMode = 1;
    struct Unchanged {
        std::string path;
        std::string text;
    };
    // Each path is an item that one of the bad answers names, with the text of an item nothing was
    // written to. Had the cut position been stored, for example, FM1 would stand at code 1234 and
    // no longer at -200.00.
    const Unchanged unchanged[] = {
        {RT + std::string("FM3"), ""},
        {"Frame Mem@Status@Register Status@5", std::string(32, '0')},
        {REPO + std::string("Position H@FM1"), "-200.00"},
        {LOCK + std::string("FM3"), "false"},
    };
    for (const Unchanged &u : unchanged) {
        SCOPED_TRACE(u.path);
        ClientCmdData_t r;
        Bytes q = query_of(u.path, &r);
        Subscription s;
        subscribe(s, q, r, r.cmdargp->scvindex);
        EXPECT_EQ(decode_with(r.cmdargp->decfunc, s), u.text);
    }
    TallyMode = 0;
    // A whole report reaches the registered client.
    EXPECT_GE(mirror_write({1, 3, 7, 0x20, 0x08, 0x20, 0x00, 0x00, 0x02, 0x03}), 0);
    // ASSERT, because the head of the queue is dereferenced next. The data bytes 02 03 appear in
    // the line as 0x0302, the last byte in front.
    ASSERT_EQ(client_sendqueue_nodes(0), 1);
    SendQueue_t *q = client_sendqueue_head(0);
    // The text is taken by its length and not up to a terminator, and the length includes the line
    // end that the client receives.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(q->buf), q->length),
              "Frame Mem@Recall@Field Invert#0x0302\r\n");
    remove_all_client_sendqueue(0);
}

// Adding field invert is registration alone: the encoder sets the bit 1 << cid and returns -1,
// which here means that there is nothing to send and not that the line was bad. Clients 3 and 7
// give 08, then 88, and removing client 3 leaves 80.
TEST_F(FrameMemLeaves, FieldInvertAddAndRemoveSetTheClientsBit)
{
    Walked w = walk(CMDID_ADD, "Frame Mem@Recall@Field Invert", 3);
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(FMemFieldInvert_cid, 1u << 3);
    walk(CMDID_ADD, "Frame Mem@Recall@Field Invert", 7);
    EXPECT_EQ(FMemFieldInvert_cid, (1u << 3) | (1u << 7));
    w = walk(CMDID_REMOVE, "Frame Mem@Recall@Field Invert", 3);
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(FMemFieldInvert_cid, 1u << 7);
    // A put leaves the mask as it is.
    walk(CMDID_PUT, "Frame Mem@Recall@Field Invert#01", 9);
    // Client 9 wrote a value without asking for reports; a put that registered its sender would
    // show up as 0x200.
    EXPECT_EQ(FMemFieldInvert_cid, 1u << 7);
}

// Client indexes are used again, so a bit left by a closed client would send its event notices to
// whoever connects next. Clearing must reach all five masks and leave the other clients' bits
// alone: 0D has bits 0, 2 and 3, and without client 2 it becomes 09.
TEST_F(FrameMemLeaves, AClosedClientLeavesNoBitBehind)
{
    FMemHDDEvent_cid = FMemAutoExtract_cid = FMemFieldInvert_cid = 0x0000000Du;
    FMemFolderMoveStill_cid = FMemAncillaryPlaybackEnable_cid = 0x80000004u;
    EXPECT_EQ(fmem_clear_client_masks(2), 0);
    EXPECT_EQ(FMemHDDEvent_cid, 0x9u);
    EXPECT_EQ(FMemAutoExtract_cid, 0x9u);
    EXPECT_EQ(FMemFieldInvert_cid, 0x9u);
    EXPECT_EQ(FMemFolderMoveStill_cid, 0x80000000u);
    EXPECT_EQ(FMemAncillaryPlaybackEnable_cid, 0x80000000u);
    // Index 31 is the top bit of the mask and has to work like the others. Masks without that bit
    // keep their value.
    EXPECT_EQ(fmem_clear_client_masks(31), 0);
    EXPECT_EQ(FMemFolderMoveStill_cid, 0u);
    // A negative index has no bit, so it must be turned down before a shift is made with it, and
    // the masks have to stay as they were.
    EXPECT_EQ(fmem_clear_client_masks(-1), -1);
    EXPECT_EQ(FMemHDDEvent_cid, 0x9u);
}

// The rows of the branch as the tables give them: region, command words,
// initial-read targets and descent.
struct RowCase {
    // ea is the region byte, and cmd1 and cmd2 are the words of the query: Max Register has 14, 01
    // and 84 and is read as "14 01 84". A scv of -1 means that the row has no scale.
    std::string path;
    uint8_t ea;
    uint16_t cmd1, cmd2;
    uint16_t readflags;
    int16_t scv;
};

// FM8 stands here with region 14 although its messages go to 15: the tables hold the base region,
// and the encoder applies the parity rule. Rows with read flags 0 are left out of the initial
// read; those with 0x1006 are left out as well for switchers that report no V6.00.
const RowCase kRows[] = {
    {"Frame Mem@Status@ControlTable", 0x14, 0x00, 0x00, 0x0006, -1},
    {"Frame Mem@Status@ControlTable2", 0x14, 0x00, 0x01, 0x0006, -1},
    {"Frame Mem@Status@Max Register", 0x14, 0x01, 0x84, 0x0006, -1},
    {"Frame Mem@Status@Store Number Sense", 0x14, 0x01, 0x83, 0x0006, -1},
    {"Frame Mem@Status@Store Number2 Sense", 0x14, 0x01, 0x85, 0x1006, -1},
    {"Frame Mem@Status@Extended Capacity", 0x14, 0x00, 0xA0, 0x1006, -1},
    {"Frame Mem@Status@File Name Sense", 0x14, 0x00, 0x81, 0, -1},
    {"Frame Mem@Status@Register Status@0", 0x14, 0x00, 0x80, 0x0006, -1},
    {"Frame Mem@Status@Register Status@45", 0x14, 0x00, 0x80, 0x0006, -1},
    {"Frame Mem@Status@Register Status@128", 0x14, 0x00, 0x80, 0x1006, -1},
    {"Frame Mem@Status@Register Status@173", 0x14, 0x00, 0x80, 0x1006, -1},
    {"Frame Mem@Recall@Recall Thumbnail@Pair", 0x14, 0x00, 0x14, 0x0006, -1},
    {"Frame Mem@Recall@Recall Thumbnail@Select", 0x14, 0x04, 0x02, 0x0006, -1},
    {"Frame Mem@Recall@Recall Thumbnail@FM8", 0x14, 0x20, 0x00, 0x0006, -1},
    {"Frame Mem@Recall@Field Invert", 0x20, 0x08, 0x20, 0, -1},
    {"Frame Mem@Reposition/Lock@Reposition@Reposition@FM1", 0x14, 0x23, 0x00, 0x0006, -1},
    {"Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM1", 0x14, 0x23, 0x00, 0, -1},
    {"Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM1", 0x14, 0x28, 0x00, 0, 22},
    {"Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM8", 0x14, 0x28, 0x00, 0, 22},
    {"Frame Mem@Reposition/Lock@Lock@Lock@FM5", 0x14, 0x21, 0x00, 0x0006, -1},
    {"Frame Mem@File@Delete Thumbnail@Single", 0x14, 0x03, 0x01, 0, -1},
    {"Frame Mem@File@Rename List@Pair", 0x14, 0x03, 0x00, 0, -1},
};

TEST_F(FrameMemLeaves, RowsCarryTheirWords)
{
    for (const RowCase &c : kRows) {
        SCOPED_TRACE(c.path);
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        std::string line = c.path;
        std::vector<char> buf(line.begin(), line.end());
        buf.push_back('\0');
        // Only the path lookup runs, no encoder, so rows that refuse a get, such as File Name
        // Sense and Field Invert, can be checked the same way.
        ASSERT_EQ(analyze_client_arg(CMDID_GET, &r, buf.data()), 0);
        ASSERT_NE(r.cmdargp, nullptr);
        EXPECT_EQ(r.pid, 3);
        EXPECT_EQ(r.ea, c.ea);
        EXPECT_EQ(r.cmdargp->cmd1, c.cmd1);
        EXPECT_EQ(r.cmdargp->cmd2, c.cmd2);
        EXPECT_EQ(r.cmdargp->readflags, c.readflags);
        EXPECT_EQ(r.cmdargp->scvindex, c.scv);
    }
    // The branch roots and their initial-read descent.
    struct Root {
        // The low byte of commondata is the region for the rows below. Recall has 0 because its
        // branches differ: Recall Thumbnail lies in region 14 and Field Invert in region 20, so
        // the region has to come from further down.
        const char *name;
        uint32_t commondata;
        uint16_t descend;
    };
    const Root roots[] = {
        {"Status", 0x20014, 0x6},       {"Recall", 0, 0x6},
        {"Edit", 0x20014, 0x6},         {"Reposition/Lock", 0x20014, 0x6},
        {"File", 0x20014, 0},           {"Animation", 0x20014, 0x6},
        {"External HDD", 0x20020, 0x6}, {"Clip", 0x20014, 0x1006},
        {"Folder", 0x20014, 0x1006},    {"External Device", 0x20020, 0x1006},
    };
    size_t i = 0;
    for (const CmdString_t *row = FrameMem_tbl; row->name != nullptr; row++, i++) {
        // Keeps the index inside the expected list if the table has grown. The count check after
        // the loop catches the opposite, a table that ends early. Rows are compared by position,
        // so their order matters too.
        ASSERT_LT(i, sizeof roots / sizeof roots[0]);
        EXPECT_STREQ(row->name, roots[i].name);
        EXPECT_EQ(row->commondata, roots[i].commondata) << row->name;
        EXPECT_EQ(row->descflags, roots[i].descend) << row->name;
        EXPECT_NE(row->child, nullptr) << row->name;
    }
    EXPECT_EQ(i, sizeof roots / sizeof roots[0]);
    // The register-status blocks: 0-45 and 128-173, nothing between.
    int blocks = 0;
    for (const CmdString_t *row = FrameMemV00H00_tbl; row->name != nullptr; row++, blocks++) {
        int n = atoi(row->name);
        EXPECT_TRUE((n >= 0 && n <= 45) || (n >= 128 && n <= 173)) << row->name;
        // The block number sits in the low byte and is what the query carries last: row 128 has
        // 0x60080 and is read as "14 00 80 80".
        EXPECT_EQ(row->commondata, 0x60000u + static_cast<uint32_t>(n)) << row->name;
    }
    // Blocks 0-45 make 46 rows, and 128-173 make another 46.
    EXPECT_EQ(blocks, 92);
}

TEST_F(FrameMemLeaves, TopMenuRows)
{
    // Both start as null, so a name missing from the top menu stops the test at the ASSERTs before
    // anything is read through the pointer.
    const CmdString_t *frame_mem = nullptr, *frame_memory = nullptr;
    for (const CmdString_t *row = Topmenu_tbl; row->name != nullptr; row++) {
        // The whole name has to match, since "Frame Mem" is also the beginning of "Frame Memory".
        if (strcmp(row->name, "Frame Mem") == 0)
            frame_mem = row;
        if (strcmp(row->name, "Frame Memory") == 0)
            frame_memory = row;
    }
    ASSERT_NE(frame_mem, nullptr);
    ASSERT_NE(frame_memory, nullptr);
    EXPECT_EQ(frame_mem->commondata, 0x10003u);
    EXPECT_EQ(frame_mem->child, FrameMem_tbl);
    EXPECT_EQ(frame_mem->descflags, 0x6);
    EXPECT_EQ(frame_mem->readflags, 0);
    EXPECT_EQ(frame_memory->commondata, 0x10003u);
    // Both top rows carry the same commondata but lead to different tables. The one below Frame
    // Memory has a single row with neither child nor encoder, which is why the command case for it
    // ends with NO_ENCODER, and its descent flags of 0 keep the initial read out.
    EXPECT_EQ(frame_memory->child, FM_tbl);
    EXPECT_EQ(frame_memory->descflags, 0);
    EXPECT_STREQ(FM_tbl[0].name, "Frame Memory");
    EXPECT_EQ(FM_tbl[0].child, nullptr);
    EXPECT_EQ(FM_tbl[0].encfunc, nullptr);
    EXPECT_EQ(FM_tbl[1].name, nullptr);
}

} // namespace
