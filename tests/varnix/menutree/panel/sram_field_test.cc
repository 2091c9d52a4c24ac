// The field commands of Info@Operation Setup Data and Info@System Setup
// Data: the messages of every row by verb, the values they refuse, the
// items the operation fields take at once, and what the decoders report.
#include "tests/varnix/support/sram_kit.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace sram_kit;

namespace {

// Both fixtures take everything from Fixture; the split only sorts the tests. SramFields drives
// encoders with a verb and a path and looks at the messages, while SramDecoders fills the mirror
// items, directly or by a panel report, and looks at the text that comes out. The items, the
// images and TallyMode are globals, so a test that changes TallyMode puts it back itself.
class SramFields : public Fixture {};
class SramDecoders : public Fixture {};

// Both prefixes end in the "@" that separates path levels, so a field name can be appended as it
// is. Fields under OP lie in the SRAM from 3968 on, those under SY are addressed from 0.
const std::string OP = "Info@Operation Setup Data@";
const std::string SY = "Info@System Setup Data@";

// One command and its expected outcome. A result of -1 goes with an empty message list, because a
// refused command may leave nothing to send; the order of the messages counts as well.
struct EncRow {
    int verb;
    std::string path; // with "#value" for put and set
    int result;
    std::vector<std::string> messages;
};

// Rows run in the order they are written and share the global items, so what a test checks after
// this call is the state left by the last accepted row for that field. Keep this in mind when
// adding or moving rows.
void check(const std::vector<EncRow> &rows)
{
    for (const EncRow &r : rows) {
        SCOPED_TRACE(r.path);
        panel_stack::Walked w = panel_stack::walk(r.verb, r.path);
        EXPECT_EQ(w.result, r.result);
        EXPECT_EQ(w.messages, r.messages);
    }
}

// The encoder of a row the tree does not place yet, with its number.
panel_stack::Walked direct(EncFunc enc, int verb, const char *value, int num_arg1 = 0)
{
    // This stands in for the tree walk: it builds by hand the record an encoder expects, with aid
    // 18 as in the messages' "00 12". num_arg1 is the number that a path such as "Group Name@3"
    // would supply, which also lets a test pass numbers the tree has no row for.
    panel_stack::Walked w;
    CmdString_t row{};
    row.scvindex = -1;
    row.encfunc = enc;
    w.record.cmdargp = &row;
    w.record.cmdid = verb;
    w.record.aid = 18;
    w.record.num_arg1 = static_cast<uint16_t>(num_arg1);
    snprintf(w.record.value, sizeof w.record.value, "%s", value);
    CmdData *list = nullptr;
    w.result = enc(&w.record, &list);
    // Messages are collected only when the encoder accepted the command, so a refusal shows as an
    // empty list. The list is freed in either case, since an encoder may have queued something
    // before it failed.
    for (CmdData *n = list; n != nullptr && w.result >= 0; n = n->next)
        w.messages.push_back(swr_kit::hex(n->data, n->length));
    cmddata_free(&list);
    // The record is returned by value but points at the local row, which ends with this function;
    // clearing the pointer keeps the caller from holding a dangling one.
    w.record.cmdargp = nullptr;
    return w;
}

} // namespace

// ---- operation fields ------------------------------------------------------------

TEST_F(SramFields, TimelineRegionPriorityWritesOneRegionByte)
{
    // How to read a message, with region 64 as the example: 00 04, then the count of bytes that
    // follow (00 09), aid 18 (00 12), 80 00 for a write or 00 00 for a read, the SRAM address, the
    // data length and the data. The table starts at operation offset 400, so region 64 is at 3968
    // + 400 + 63 = 4431, which is 11 4F. Accepted values are 0 to 63 and 255, and a blank after
    // the comma is allowed.
    check({
        {CMDID_PUT, OP + "Timeline Region Priority#64,255", 0, {"00 04 00 09 00 12 80 00 11 4F 00 01 FF"}},
        {CMDID_PUT, OP + "Timeline Region Priority#1,63", 0, {"00 04 00 09 00 12 80 00 11 10 00 01 3F"}},
        {CMDID_SET, OP + "Timeline Region Priority#2, 0", 0, {"00 04 00 09 00 12 80 00 11 11 00 01 00"}},
        {CMDID_ADD, OP + "Timeline Region Priority", 0, {"00 04 00 08 00 12 00 00 11 10 00 40"}},
        {CMDID_PUT, OP + "Timeline Region Priority#65,1", -1, {}},
        {CMDID_PUT, OP + "Timeline Region Priority#0,1", -1, {}},
        {CMDID_PUT, OP + "Timeline Region Priority#1,64", -1, {}},
        {CMDID_PUT, OP + "Timeline Region Priority#1,256", -1, {}},
        {CMDID_PUT, OP + "Timeline Region Priority#1,-1", -1, {}},
        {CMDID_PUT, OP + "Timeline Region Priority#1", -1, {}},
        {CMDID_PUT, OP + "Timeline Region Priority#1,2,3", -1, {}},
        {CMDID_PUT, OP + "Timeline Region Priority#a,1", -1, {}},
        {CMDID_PUT, OP + "Timeline Region Priority#1,0x3", -1, {}},
        {CMDID_GET, OP + "Timeline Region Priority", -1, {}},
    });
    EXPECT_TRUE(logged("pnl_enc_sramope_tlpriority: illegal priority no. [65]"));
    EXPECT_TRUE(logged("pnl_enc_sramope_tlpriority: illegal priority no. [0]"));
    EXPECT_TRUE(logged("pnl_enc_sramope_tlpriority: illegal region priority value. [64]"));
    EXPECT_TRUE(logged("pnl_enc_sramope_tlpriority: illegal region priority value. [256]"));
    // The write took item and image at once (region 64 at offset 463).
    EXPECT_EQ(SRAMSetupOpeData[463], 0xFF);
    // Regions count from 1 and the array from 0, so region 64 is element 63.
    EXPECT_EQ(SramOpeTlPriority[63].value, 255);
    EXPECT_FALSE(marked(SramOpeTlPriority[63].h)); // the panel's echo marks it
    // Region 1 still holds 63 from its accepted put. The later rows with 64, 256 and malformed
    // text for the same region were refused before they touched item or image.
    EXPECT_EQ(SramOpeTlPriority[0].value, 63);
    EXPECT_EQ(SRAMSetupOpeData[400], 63);
    EXPECT_FALSE(marked(SramOpeTlPriority[10].h));
}

TEST_F(SramFields, TimelineRegionDisplayAllowsBelow3Or255)
{
    // This table follows directly on the 64 priority bytes: 400 + 64 = 464, and 3968 + 464 is 11
    // 50. Region 64 is therefore at 11 8F. A read fetches the whole table (00 40), a put sends a
    // single byte.
    check({
        {CMDID_PUT, OP + "Timeline Region Display#64,2", 0, {"00 04 00 09 00 12 80 00 11 8F 00 01 02"}},
        {CMDID_PUT, OP + "Timeline Region Display#1,255", 0, {"00 04 00 09 00 12 80 00 11 50 00 01 FF"}},
        {CMDID_READ, OP + "Timeline Region Display", 0, {"00 04 00 08 00 12 00 00 11 50 00 40"}},
        {CMDID_PUT, OP + "Timeline Region Display#1,3", -1, {}},
        {CMDID_PUT, OP + "Timeline Region Display#65,0", -1, {}},
    });
    EXPECT_TRUE(logged("pnl_enc_sramope_tlregdisplay: illegal region display value. [3]"));
    EXPECT_TRUE(logged("pnl_enc_sramope_tlregdisplay: illegal region no. [65]"));
    EXPECT_EQ(SramOpeTlRegDisp[63].value, 2);
}

TEST_F(SramFields, OneByteFieldsReadAndWriteTheirOffsets)
{
    // ADD, REMOVE and INITREAD all produce the same read, PUT and SET the write, and GET and
    // DEFAULT are refused. The address is 3968 plus the field's offset: Touch Buzz at 260 gives
    // 4228, or 10 84. Some fields take a number, others the words true and false or the names of a
    // mouse setting, yet each is stored as one byte.
    check({
        {CMDID_ADD, OP + "Touch Buzz", 0, {"00 04 00 08 00 12 00 00 10 84 00 01"}},
        {CMDID_REMOVE, OP + "Touch Buzz", 0, {"00 04 00 08 00 12 00 00 10 84 00 01"}},
        {CMDID_INITREAD, OP + "Touch Buzz", 0, {"00 04 00 08 00 12 00 00 10 84 00 01"}},
        {CMDID_PUT, OP + "Touch Buzz#1", 0, {"00 04 00 09 00 12 80 00 10 84 00 01 01"}},
        {CMDID_SET, OP + "Touch Buzz# 0", 0, {"00 04 00 09 00 12 80 00 10 84 00 01 00"}},
        {CMDID_GET, OP + "Touch Buzz", -1, {}},
        {CMDID_DEFAULT, OP + "Touch Buzz#1", -1, {}},
        {CMDID_PUT, OP + "Timeline Display Priority#3", 0, {"00 04 00 09 00 12 80 00 10 85 00 01 03"}},
        {CMDID_PUT, OP + "Error Status#0", 0, {"00 04 00 09 00 12 80 00 10 86 00 01 00"}},
        {CMDID_PUT, OP + "Auto Load#true", 0, {"00 04 00 09 00 12 80 00 11 90 00 01 01"}},
        {CMDID_PUT, OP + "Auto Load#false", 0, {"00 04 00 09 00 12 80 00 11 90 00 01 00"}},
        {CMDID_PUT, OP + "V/K Pair Assign#1", 0, {"00 04 00 09 00 12 80 00 11 91 00 01 01"}},
        {CMDID_PUT, OP + "Direct Recall#true", 0, {"00 04 00 09 00 12 80 00 12 FE 00 01 01"}},
        {CMDID_PUT, OP + "Unnecessary Thumbnail#2", 0, {"00 04 00 09 00 12 80 00 2B 8A 00 01 02"}},
        {CMDID_PUT, OP + "Mouse Wheel Direction#Scrl Down Clockwise", 0, {"00 04 00 09 00 12 80 00 2B 87 00 01 00"}},
        {CMDID_PUT, OP + "Mouse Wheel Direction#Scrl Up Clockwise", 0, {"00 04 00 09 00 12 80 00 2B 87 00 01 01"}},
        {CMDID_PUT, OP + "Mouse Slider Control#Right Button", 0, {"00 04 00 09 00 12 80 00 2B 88 00 01 00"}},
        {CMDID_PUT, OP + "Mouse Slider Control#Left Button", 0, {"00 04 00 09 00 12 80 00 2B 88 00 01 01"}},
        {CMDID_PUT, OP + "Reg Name Display#1", 0, {"00 04 00 09 00 12 80 00 2B 89 00 01 01"}},
    });
    // The put of 1 was followed by a set of " 0", so the item ends at 0; the leading blank is
    // accepted.
    EXPECT_EQ(SramOpeTouchBuzz.value, 0);
    EXPECT_FALSE(marked(SramOpeTouchBuzz.h)); // the panel's echo marks it
    EXPECT_EQ(SRAMSetupOpeData[260], 0);
    // Unnecessary Thumbnail sits at offset 7178: 2B 8A is 11146, less 3968.
    EXPECT_EQ(SRAMSetupOpeData[7178], 2);
    EXPECT_EQ(SramOpeMouseSliderControl.value, 1);
    // The USB auto scan field (its row is placed by the Info tree).
    panel_stack::Walked w = direct(pnl_enc_sramope_usb_auto_scan, CMDID_PUT, "true");
    EXPECT_EQ(w.messages, (std::vector<std::string>{"00 04 00 09 00 12 80 00 2B 86 00 01 01"}));
    EXPECT_EQ(SramOpeUsb_Auto_Scan.value, 1);
    w = direct(pnl_enc_sramope_usb_auto_scan, CMDID_ADD, "");
    EXPECT_EQ(w.messages, (std::vector<std::string>{"00 04 00 08 00 12 00 00 2B 86 00 01"}));
    EXPECT_EQ(direct(pnl_enc_sramope_usb_auto_scan, CMDID_GET, "").result, -1);
    // Verbs with no meaning for an SRAM field have to be refused even when the value itself would
    // be valid, as the "1" is here.
    for (int verb : {CMDID_ASSIGN, CMDID_RAW, CMDID_LOGIN, CMDID_FIRSTREF, CMDID_LASTREF})
        EXPECT_EQ(direct(pnl_enc_sramope_touchbuzz, verb, "1").result, -1) << verb;
}

TEST_F(SramFields, DecimalValuesMustBeWholeNumbersOfTheirField)
{
    // The whole text must be a number from 0 to 255. The trailing blank in "1 " is refused
    // although a leading one passes, and the twenty-digit number, too large even for 64 bits, must
    // be refused and not wrap to something that fits. Two operation and two system fields are
    // tried so that both groups keep the same rule.
    for (const char *v : {"256", "-1", "", "x", "1x", "1 ", "0x10", "1.5", "99999999999999999999"}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(panel_stack::walk(CMDID_PUT, OP + "Touch Buzz#" + v).result, -1);
        EXPECT_EQ(panel_stack::walk(CMDID_PUT, OP + "Reg Name Display#" + v).result, -1);
        EXPECT_EQ(panel_stack::walk(CMDID_PUT, SY + "File Auto Convert#" + v).result, -1);
        EXPECT_EQ(panel_stack::walk(CMDID_PUT, SY + "NFS Enable#" + v).result, -1);
    }
    EXPECT_TRUE(logged("pnl_enc_sramope_touchbuzz: illegal value [256], a number 0-255 is needed."));
    // This field has a narrower rule than the others: "12" would fit the byte but is refused.
    for (const char *v : {"", "12", "x", "-"})
        EXPECT_EQ(panel_stack::walk(CMDID_PUT, OP + "V/K Pair Assign#" + v).result, -1) << v;
    EXPECT_FALSE(marked(SramOpeTouchBuzz.h));
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

TEST_F(SramFields, ScreenSaverIsASigned32BitNumberLittleEndian)
{
    // The value travels with its lowest byte first: 600 is 0x0258 and goes out as 58 02 00 00,
    // while -2 goes out in two's complement as FE FF FF FF. 2147483647 is the largest accepted
    // number; one more no longer fits 32 signed bits and is refused.
    check({
        {CMDID_ADD, OP + "Screen Saver", 0, {"00 04 00 08 00 12 00 00 0F 80 00 04"}},
        {CMDID_PUT, OP + "Screen Saver#600", 0, {"00 04 00 0C 00 12 80 00 0F 80 00 04 58 02 00 00"}},
        {CMDID_PUT, OP + "Screen Saver#-2", 0, {"00 04 00 0C 00 12 80 00 0F 80 00 04 FE FF FF FF"}},
        {CMDID_PUT, OP + "Screen Saver#2147483647", 0, {"00 04 00 0C 00 12 80 00 0F 80 00 04 FF FF FF 7F"}},
        {CMDID_PUT, OP + "Screen Saver#2147483648", -1, {}},
        {CMDID_PUT, OP + "Screen Saver#ten", -1, {}},
    });
    // The two refused puts that followed left the last accepted number in place.
    EXPECT_EQ(static_cast<int>(SramOpeScrnSvr.value), 2147483647);
}

TEST_F(SramFields, TextFieldsAreZeroPaddedAndCutToTheirWidth)
{
    // The path field is 256 bytes wide and is carried in two messages of 128, at offsets 4 and 132
    // (0F 84 and 10 04). The second goes out even when it holds only zeros, so the tail of a
    // longer earlier path cannot survive on the panel.
    const std::string path = "/mnt/usb/usb2/";
    std::string first = "00 04 00 88 00 12 80 00 0F 84 00 80 " + swr_kit::hex(text_bytes(path, 128));
    std::string second = "00 04 00 88 00 12 80 00 10 04 00 80 " + swr_kit::hex(Bytes(128, 0));
    // Numbered fields step by their width: Color Select entries are 26 bytes, so number 3 is at
    // 530 + 2 * 26 = 582 (11 C6) and number 12 at 816 (12 B0). Eight characters fill Initial Menu
    // Set completely and leave no terminating zero, so its text has to be read by width.
    check({
        {CMDID_ADD, OP + "Import Path", 0, {"00 04 00 08 00 12 00 00 0F 84 00 80", "00 04 00 08 00 12 00 00 10 04 00 80"}},
        {CMDID_PUT, OP + "Import Path#" + path, 0, {first, second}},
        {CMDID_PUT, OP + "Color Select@3#H,1.0,2.0,3.0", 0,
         {"00 04 00 22 00 12 80 00 11 C6 00 1A " + swr_kit::hex(text_bytes("H,1.0,2.0,3.0", 26))}},
        {CMDID_ADD, OP + "Color Select@12", 0, {"00 04 00 08 00 12 00 00 12 B0 00 1A"}},
        {CMDID_PUT, OP + "Initial Menu Set#00110001", 0,
         {"00 04 00 10 00 12 80 00 2B 7E 00 08 30 30 31 31 30 30 30 31"}},
        {CMDID_PUT, OP + "Initial Menu Set#0011000123", 0,
         {"00 04 00 10 00 12 80 00 2B 7E 00 08 30 30 31 31 30 30 30 31"}},
        {CMDID_PUT, OP + "Version#whatever", 0,
         {"00 04 00 18 00 12 80 00 11 00 00 10 56 33 30 30 52 33 5F 34 00 00 00 00 00 00 00 00"}},
        {CMDID_ADD, OP + "Version", 0, {"00 04 00 08 00 12 00 00 11 00 00 10"}},
    });
    EXPECT_EQ(text_of(SramOpeImportPath), path);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(SRAMSetupOpeData + 4), 14), path);
    EXPECT_EQ(text_of(SramOpeColor_Select[2]), "H,1.0,2.0,3.0");
    EXPECT_TRUE(logged("pnl_enc_sramope_initial_menu_set: value [0011000123] longer than [8] characters, cut."));
    // A put of Version ignores the given text: "whatever" still writes V300R3_4, padded to 16
    // bytes.
    EXPECT_EQ(text_of(SramOpeVersion), "V300R3_4");
    // A 300-character path is cut to the field.
    panel_stack::Walked w = panel_stack::walk(CMDID_PUT, OP + "Import Path#" + std::string(300, 'p'));
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(text_of(SramOpeImportPath), std::string(256, 'p'));
    // The path occupies offsets 4 to 259, so 260 is the Touch Buzz byte. It must still be 0 after
    // the 300-character put, which shows that the cut is made before the image is written and the
    // neighbour is not overrun.
    EXPECT_EQ(SRAMSetupOpeData[260], 0);
}

TEST_F(SramFields, GroupNameSlot3StoresTheNameWithoutItsComma)
{
    SramOpeGroupName_Select[2].h.refcount = 1; // a subscriber of the slot
    // The value has to start with a comma, which is dropped before storing; a name without it, or
    // an empty value, is refused. Names are 25 bytes wide from offset 895, so slot 3 is at 895 + 2
    // * 25 = 945, and 3968 + 945 is 13 31.
    check({
        {CMDID_PUT, OP + "Group Name@3#,name", 0,
         {"00 04 00 21 00 12 80 00 13 31 00 19 " + swr_kit::hex(text_bytes("name", 25))}},
        {CMDID_ADD, OP + "Group Name@10", 0, {"00 04 00 08 00 12 00 00 13 E0 00 19"}},
        {CMDID_PUT, OP + "Group Name@3#name", -1, {}},
        {CMDID_PUT, OP + "Group Name@3#", -1, {}},
    });
    EXPECT_EQ(text_of(SramOpeGroupName_Select[2]), "name");
    // The explicit length of 5 brings the terminating zero into the comparison; built from the
    // literal alone, the string would stop at four characters.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(SRAMSetupOpeData + 945), 5), std::string("name\0", 5));
    // The subscriber hears of it when the panel echoes the write.
    EXPECT_EQ(decode(pnl_dec_sramope_GroupName_select_dat, 3).value, "");
    // The version is reported ahead of the name so that the operation data that follows is taken
    // as it is. Other tests here that report operation fields do the same, and the order matters.
    report(OPE + 384, text_bytes("V300R3_4", 16));
    report(OPE + 945, text_bytes("name", 25));
    Decoded d = decode(pnl_dec_sramope_GroupName_select_dat, 3);
    EXPECT_EQ(d.result, 0);
    // This decoder's value carries its own line end, unlike the bare values of the single-item
    // decoders.
    EXPECT_EQ(d.value, "name\r\n");
}

TEST_F(SramFields, ShortcutNameReadsItsFifteenEntriesAndWritesOne)
{
    panel_stack::Walked w = panel_stack::walk(CMDID_ADD, OP + "Shortcut Name@2");
    ASSERT_EQ(w.result, 0);
    // This has to stop the test on failure, as the loop below indexes all fifteen messages.
    ASSERT_EQ(w.messages.size(), 15u);
    for (int i = 0; i < 15; i++) {
        // A group takes 15 entries of 40 bytes, 600 in all, and the groups start at 1145. Group 2
        // therefore begins at 1145 + 600, and its first read is for 3968 + 1745 = 5713, or 16 51.
        const int off = 3968 + 1145 + 600 + 40 * i;
        char t[64];
        snprintf(t, sizeof t, "00 04 00 08 00 12 00 00 %02X %02X 00 28", off >> 8, off & 0xFF);
        EXPECT_EQ(w.messages[static_cast<size_t>(i)], t);
    }
    // The text before the first comma selects the entry and is not stored. "3,Cut A" goes to 5713
    // + 2 * 40 = 5793 (16 A1). An empty name, as in "15,", is valid and clears the entry with 40
    // zeros, but entry numbers outside 1 to 15 are refused.
    check({
        {CMDID_PUT, OP + "Shortcut Name@2#3,Cut A", 0,
         {"00 04 00 30 00 12 80 00 16 A1 00 28 " + swr_kit::hex(text_bytes("Cut A", 40))}},
        {CMDID_PUT, OP + "Shortcut Name@2#15,", 0,
         {"00 04 00 30 00 12 80 00 18 81 00 28 " + swr_kit::hex(Bytes(40, 0))}},
        {CMDID_PUT, OP + "Shortcut Name@2#16,x", -1, {}},
        {CMDID_PUT, OP + "Shortcut Name@2#0,x", -1, {}},
        {CMDID_PUT, OP + "Shortcut Name@2#Cut", -1, {}},
        {CMDID_PUT, OP + "Shortcut Name@2#a,b", -1, {}},
    });
    EXPECT_EQ(text_of(SramOpeShortcutName_Select[1][2]), "Cut A");
    EXPECT_TRUE(logged("pnl_enc_sramope_ShotCut_select_dat: illegal entry no. [16]."));
    EXPECT_TRUE(logged("pnl_enc_sramope_ShotCut_select_dat: illegal value [Cut], an entry number and a comma are needed."));
}

TEST_F(SramFields, KeyCodeWriteIsFollowedByAReadAndCountsOnlyWhenReportedBack)
{
    const std::string read = "00 04 00 08 00 12 00 00 2B 69 00 15";
    // Both values write a 21-byte marker text, and the read queued behind the write asks the panel
    // what it really kept. That answer, not the put, decides between true and false.
    check({
        {CMDID_PUT, OP + "SRAM Map KeyCode#true", 0,
         {"00 04 00 1D 00 12 80 00 2B 69 00 15 " + swr_kit::hex(text_bytes("Memory Extension ID1", 21)), read}},
        {CMDID_PUT, OP + "SRAM Map KeyCode#false", 0,
         {"00 04 00 1D 00 12 80 00 2B 69 00 15 " + swr_kit::hex(text_bytes("USAUSAUSAUSAUSAUSAID", 21)), read}},
        {CMDID_ADD, OP + "SRAM Map KeyCode", 0, {read}},
        {CMDID_GET, OP + "SRAM Map KeyCode", -1, {}},
    });
    // A panel without the extension: the marker does not come back.
    SramOpeKeyCode.h.refcount = 1;
    panel_stack::walk(CMDID_PUT, OP + "SRAM Map KeyCode#true");
    // The put of true has not changed the item, which still holds the other marker, so the decoder
    // goes on giving false.
    EXPECT_EQ(text_of(SramOpeKeyCode), "USAUSAUSAUSAUSAUSAID");
    EXPECT_EQ(decode(pnl_dec_sramope_keycode).value, "false");
    report(OPE + 384, text_bytes("V300R3_4", 16));
    // Memory filled with 0xFF matches neither marker and counts as false; only the extension
    // marker itself turns the value to true.
    report(OPE + 7145, Bytes(21, 0xFF));
    EXPECT_EQ(decode(pnl_dec_sramope_keycode).value, "false");
    // A panel with it reports the marker back.
    report(OPE + 7145, text_bytes("Memory Extension ID1", 21));
    EXPECT_EQ(decode(pnl_dec_sramope_keycode).value, "true");
}

// ---- system fields -----------------------------------------------------------------

TEST_F(SramFields, SystemFieldsWriteThenReadBackAndLeaveItemAndImage)
{
    // System fields differ from operation fields here: each write is followed by a read of the
    // same bytes, and the new value enters item and image only with the panel's answer. The read
    // must come after the write, or it would fetch the old value. File Load Lock takes exactly
    // eight hex digits in either case; seven, nine, a G or a leading blank are refused.
    check({
        {CMDID_ADD, SY + "File Auto Convert", 0, {"00 04 00 08 00 12 00 00 02 80 00 01"}},
        {CMDID_PUT, SY + "File Auto Convert#1", 0,
         {"00 04 00 09 00 12 80 00 02 80 00 01 01", "00 04 00 08 00 12 00 00 02 80 00 01"}},
        {CMDID_PUT, SY + "FM Data Port Disable@SWR2#1,1", 0,
         {"00 04 00 09 00 12 80 00 02 82 00 01 81", "00 04 00 08 00 12 00 00 02 82 00 01"}},
        {CMDID_PUT, SY + "FM Data Port Disable@SWR1#0,1", 0,
         {"00 04 00 09 00 12 80 00 02 81 00 01 80", "00 04 00 08 00 12 00 00 02 81 00 01"}},
        {CMDID_PUT, SY + "FM Data Port Disable@SWR1#1, 0", 0,
         {"00 04 00 09 00 12 80 00 02 81 00 01 01", "00 04 00 08 00 12 00 00 02 81 00 01"}},
        {CMDID_ADD, SY + "FM Data Port Disable@SWR2", 0, {"00 04 00 08 00 12 00 00 02 82 00 01"}},
        {CMDID_PUT, SY + "FM Data Port Disable@SWR2#2,0", -1, {}},
        {CMDID_PUT, SY + "FM Data Port Disable@SWR2#1,2", -1, {}},
        {CMDID_PUT, SY + "FM Data Port Disable@SWR2#1", -1, {}},
        {CMDID_PUT, SY + "FM Data Port Disable@SWR2#x,1", -1, {}},
        {CMDID_PUT, SY + "NFS Enable#1", 0,
         {"00 04 00 09 00 12 80 00 02 83 00 01 01", "00 04 00 08 00 12 00 00 02 83 00 01"}},
        {CMDID_PUT, SY + "File Load Lock#0A0B0C0D", 0,
         {"00 04 00 0C 00 12 80 00 02 95 00 04 0A 0B 0C 0D", "00 04 00 08 00 12 00 00 02 95 00 04"}},
        {CMDID_PUT, SY + "File Load Lock#0a0b0c0d", 0,
         {"00 04 00 0C 00 12 80 00 02 95 00 04 0A 0B 0C 0D", "00 04 00 08 00 12 00 00 02 95 00 04"}},
        {CMDID_PUT, SY + "File Load Lock#0A0B0C0", -1, {}},
        {CMDID_PUT, SY + "File Load Lock#0A0B0C0D0", -1, {}},
        {CMDID_PUT, SY + "File Load Lock#0A0B0C0G", -1, {}},
        {CMDID_PUT, SY + "File Load Lock# A0B0C0D", -1, {}},
        {CMDID_GET, SY + "File Load Lock", -1, {}},
        {CMDID_READ, SY + "NFS Server", 0, {"00 04 00 08 00 12 00 00 02 84 00 11"}},
    });
    // Route and force must each be 0 or 1. They share one byte, with force as 0x80 and the route
    // in the low bit: "1,1" gives 81, "0,1" gives 80 and "1, 0" gives 01.
    EXPECT_TRUE(logged("pnl_enc_sramsys_fm_dataport_disable: FM transfer route specification. route[2], force[0]"));
    EXPECT_TRUE(logged("pnl_enc_sramsys_fm_dataport_disable: FM transfer route specification. route[1], force[2]"));
    EXPECT_FALSE(marked(SramSysFileAutoConvert.h));
    // Element 1 and image byte 642 both belong to SWR2. They are still 0 although a put of 81 was
    // accepted, because no panel answer has arrived in this test.
    EXPECT_EQ(SramSysFM_DataPortDisable[1].value, 0);
    EXPECT_EQ(SRAMSetupSysData[642], 0);
    EXPECT_EQ(Bytes(SramSysFileLoadLock.bytes, SramSysFileLoadLock.bytes + 4), Bytes(4, 0));
}

TEST_F(SramFields, DataPortRowNumberOutsideItsTwoPortsIsRefused)
{
    // Port numbers count from 1. Without the check, 0 would index in front of the two-element
    // array and 3 behind it, for a read as much as for a write.
    for (int port : {0, 3}) {
        EXPECT_EQ(direct(pnl_enc_sramsys_fm_dataport_disable, CMDID_PUT, "1,1", port).result, -1);
        EXPECT_EQ(direct(pnl_enc_sramsys_fm_dataport_disable, CMDID_ADD, "", port).result, -1);
    }
    // The same limit for the other numbered fields: 13, 11 and 0 lie just outside their ranges,
    // where 12 color entries and 10 group names are accepted.
    EXPECT_EQ(direct(pnl_enc_sramope_color_select_dat, CMDID_ADD, "", 13).result, -1);
    EXPECT_EQ(direct(pnl_enc_sramope_GroupName_select_dat, CMDID_ADD, "", 11).result, -1);
    EXPECT_EQ(direct(pnl_enc_sramope_ShotCut_select_dat, CMDID_ADD, "", 0).result, -1);
}

TEST_F(SramFields, NfsServerTakesOnlyAnAddressOrAHostName)
{
    check({
        {CMDID_PUT, SY + "NFS Server#10.129.8.1", 0,
         {"00 04 00 19 00 12 80 00 02 84 00 11 " + swr_kit::hex(text_bytes("10.129.8.1", 17)),
          "00 04 00 08 00 12 00 00 02 84 00 11"}},
        {CMDID_PUT, SY + "NFS Server#nfs-1.studio.tv", 0,
         {"00 04 00 19 00 12 80 00 02 84 00 11 " + swr_kit::hex(text_bytes("nfs-1.studio.tv", 17)),
          "00 04 00 08 00 12 00 00 02 84 00 11"}},
    });
    // The field is 17 bytes with its terminating zero, so the 17 letters are too long by one. The
    // other texts are refused for being empty, for a leading dash or for a character that has no
    // place in an address or host name, such as a slash, colon, semicolon, blank or tab.
    for (const char *bad : {"10.0.0.1:/x", "a b", "-host", "a/b", "", "abcdefghijklmnopq", "host;reboot", "h\tx",
                            "10.1.1.1 "}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(panel_stack::walk(CMDID_PUT, SY + "NFS Server#" + bad).result, -1);
    }
    EXPECT_TRUE(logged("pnl_enc_sramsys_nfs_server: illegal server [-host], an address or a host name is needed."));
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

// ---- decoders ----------------------------------------------------------------------

TEST_F(SramDecoders, SingleItemsReportWhenMarkedOrInTallyMode)
{
    // The set function puts a raw value into the item and the value is the text expected for it; h
    // is the header of that same item, through which the loop marks it. num_arg1 matters only to
    // the data port rows, where 2 selects element 1.
    struct Row {
        DecFunc dec;
        MirrorItemHeader *h;
        std::function<void()> set;
        std::string value;
        int num_arg1 = 0;
    };
    // Several rows cover the odd cases. A path of 256 characters has no terminating zero and must
    // be read by width. An empty version reads as "null". Auto Load knows only 0 and 1 and gives
    // nothing for 2, while Direct Recall takes any nonzero value, such as 3, as true. An NFS
    // server that is empty, unterminated or holds a control character is replaced by the default
    // address.
    const std::vector<Row> rows = {
        {pnl_dec_sramope_scrnsvr, &SramOpeScrnSvr.h, [] { SramOpeScrnSvr.value = -5; }, "-5"},
        {pnl_dec_sramope_touchbuzz, &SramOpeTouchBuzz.h, [] { SramOpeTouchBuzz.value = 1; }, "1"},
        {pnl_dec_sramope_importpath, &SramOpeImportPath.h,
         [] { memcpy(SramOpeImportPath.text, "/mnt/usb/usb1/", 15); }, "/mnt/usb/usb1/"},
        {pnl_dec_sramope_importpath, &SramOpeImportPath.h, [] { memset(SramOpeImportPath.text, 0, 256); }, ""},
        {pnl_dec_sramope_importpath, &SramOpeImportPath.h, [] { memset(SramOpeImportPath.text, 'q', 256); },
         std::string(256, 'q')},
        {pnl_dec_sramope_tldisppriority, &SramOpeTlDispPriority.h, [] { SramOpeTlDispPriority.value = 2; }, "2"},
        {pnl_dec_sramope_errorstatus, &SramOpeErrStatus.h, [] { SramOpeErrStatus.value = 0; }, "0"},
        {pnl_dec_sramope_version, &SramOpeVersion.h, [] { memcpy(SramOpeVersion.text, "V300R3_4", 9); }, "V300R3_4"},
        {pnl_dec_sramope_version, &SramOpeVersion.h, [] { memset(SramOpeVersion.text, 0, 16); }, "null"},
        {pnl_dec_sramope_autoload, &SramOpeAutoLoad.h, [] { SramOpeAutoLoad.value = 1; }, "true"},
        {pnl_dec_sramope_autoload, &SramOpeAutoLoad.h, [] { SramOpeAutoLoad.value = 0; }, "false"},
        {pnl_dec_sramope_autoload, &SramOpeAutoLoad.h, [] { SramOpeAutoLoad.value = 2; }, ""},
        {pnl_dec_sramope_vk_pair_assign, &SramOpeVK_PairAssign.h, [] { SramOpeVK_PairAssign.value = 1; }, "1"},
        {pnl_dec_sramope_direct_recall, &SramOpeFM_DirectRecall.h, [] { SramOpeFM_DirectRecall.value = 3; }, "true"},
        {pnl_dec_sramope_direct_recall, &SramOpeFM_DirectRecall.h, [] { SramOpeFM_DirectRecall.value = 0; }, "false"},
        {pnl_dec_sramope_initial_menu_set, &SramOpeInitial_MenuSet.h,
         [] { memcpy(SramOpeInitial_MenuSet.text, "00110000", 8); }, "00110000"},
        {pnl_dec_sramope_usb_auto_scan, &SramOpeUsb_Auto_Scan.h, [] { SramOpeUsb_Auto_Scan.value = 1; }, "true"},
        {pnl_dec_sramope_unnecessarythumb, &SramOpeUnnecessaryThumb.h, [] { SramOpeUnnecessaryThumb.value = 9; }, "9"},
        {pnl_dec_sramope_mouse_wheel_direction, &SramOpeMouseWheelDirection.h,
         [] { SramOpeMouseWheelDirection.value = 1; }, "Scrl Up Clockwise"},
        {pnl_dec_sramope_mouse_wheel_direction, &SramOpeMouseWheelDirection.h,
         [] { SramOpeMouseWheelDirection.value = 0; }, "Scrl Down Clockwise"},
        {pnl_dec_sramope_mouse_slider_control, &SramOpeMouseSliderControl.h,
         [] { SramOpeMouseSliderControl.value = 1; }, "Left Button"},
        {pnl_dec_sramope_mouse_slider_control, &SramOpeMouseSliderControl.h,
         [] { SramOpeMouseSliderControl.value = 0; }, "Right Button"},
        {pnl_dec_sramope_regname_display, &SramOpeRegNameDisPlay.h, [] { SramOpeRegNameDisPlay.value = 1; }, "1"},
        {pnl_dec_sramsys_file_autoconvert, &SramSysFileAutoConvert.h, [] { SramSysFileAutoConvert.value = 1; }, "1"},
        {pnl_dec_sramsys_fm_dataport_disable, &SramSysFM_DataPortDisable[1].h,
         [] { SramSysFM_DataPortDisable[1].value = 0x81; }, "1,1", 2},
        {pnl_dec_sramsys_fm_dataport_disable, &SramSysFM_DataPortDisable[0].h,
         [] { SramSysFM_DataPortDisable[0].value = 0x80; }, "0,1", 1},
        {pnl_dec_sramsys_nfs_enable, &SramSysNFS_Enable.h, [] { SramSysNFS_Enable.value = 0; }, "0"},
        {pnl_dec_sramsys_nfs_server, &SramSysNFS_Server.h, [] { memcpy(SramSysNFS_Server.text, "10.1.2.3", 9); },
         "10.1.2.3"},
        {pnl_dec_sramsys_nfs_server, &SramSysNFS_Server.h,
         [] { memcpy(SramSysNFS_Server.text, "abcdefghijklmnopq", 17); }, "10.129.8.1"},
        {pnl_dec_sramsys_nfs_server, &SramSysNFS_Server.h, [] { memset(SramSysNFS_Server.text, 0, 17); },
         "10.129.8.1"},
        {pnl_dec_sramsys_nfs_server, &SramSysNFS_Server.h, [] { memcpy(SramSysNFS_Server.text, "a\x01z", 4); },
         "10.129.8.1"},
        {pnl_dec_sramsys_file_load_lock, &SramSysFileLoadLock.h,
         [] { memcpy(SramSysFileLoadLock.bytes, "\x0A\x0B\x0C\x0D", 4); }, "0A0B0C0D"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        // Rows reuse the same items, and the previous row leaves TallyMode at 1, so both are reset
        // before the value is set. Setting the value first would let the init wipe it.
        pnl_sram_init();
        TallyMode = 0;
        r.set();
        // With neither the mark nor TallyMode, the decoder still succeeds but returns no text.
        Decoded d = decode(r.dec, r.num_arg1);
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.value, "");
        r.h->flags |= MIF_NEEDSEND;
        d = decode(r.dec, r.num_arg1);
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.value, r.value);
        // The count is the caller's to lower.
        EXPECT_TRUE(marked(*r.h));
        // With the flag cleared, TallyMode alone has to bring the value out.
        r.h->flags = 0;
        TallyMode = 1;
        EXPECT_EQ(decode(r.dec, r.num_arg1).value, r.value);
    }
    TallyMode = 0;
}

TEST_F(SramDecoders, NfsServerOf17PrintablesWithoutANulReadsAsTheDefault)
{
    // The 17 letters fill bytes 644 to 660 and leave no terminating zero. File Load Lock starts
    // right behind at 661, so a read that ran on past the field would pick up its bytes.
    report(644, text_bytes("abcdefghijklmnopq", 17));
    EXPECT_EQ(decode(pnl_dec_sramsys_nfs_server).value, "10.129.8.1");
    report(661, {0x0A, 0x0B, 0x0C, 0x0D});
    EXPECT_EQ(decode(pnl_dec_sramsys_file_load_lock).value, "0A0B0C0D");
}

TEST_F(SramDecoders, OwnCountDecodersReportOncePerCountAndLowerIt)
{
    // These decoders lower the count in the header themselves, whereas the single-item ones leave
    // that to the caller. The last element is the number counted from 1, so 5 goes with index 4
    // and 10 with index 9.
    for (auto [dec, h, n] : std::vector<std::tuple<DecFunc, MirrorItemHeader *, int>>{
             {pnl_dec_sramope_keycode, &SramOpeKeyCode.h, 0},
             {pnl_dec_sramope_color_select_dat, &SramOpeColor_Select[4].h, 5},
             {pnl_dec_sramope_GroupName_select_dat, &SramOpeGroupName_Select[9].h, 10}}) {
        pnl_sram_init();
        // The texts are set after the init, which resets the items. The key code needs none, since
        // its default already decodes to a value.
        memcpy(SramOpeColor_Select[4].text, "D,1.0,1.0,1.0", 14);
        memcpy(SramOpeGroupName_Select[9].text, "Ten", 4);
        h->refcount = 2;
        // Marking takes the number of subscribers as the count: with 2 the decoder reports twice,
        // going from 2 to 1 to 0, and is silent the third time.
        mark(*h);
        EXPECT_NE(decode(dec, n).value, "");
        EXPECT_EQ(h->needsend, 1);
        EXPECT_NE(decode(dec, n).value, "");
        EXPECT_EQ(h->needsend, 0);
        EXPECT_EQ(decode(dec, n).value, "");
        // Marked with nothing left: not reported.
        h->refcount = 0;
        mark(*h);
        EXPECT_EQ(decode(dec, n).value, "");
        // TallyMode reports even with a count of 0, and the decoder lowers the count all the same.
        TallyMode = 1;
        EXPECT_NE(decode(dec, n).value, "");
        EXPECT_FALSE(marked(*h)); // the count went below zero: flag cleared
        TallyMode = 0;
    }
    EXPECT_EQ(decode(pnl_dec_sramope_color_select_dat, 13).result, -1);
    EXPECT_EQ(decode(pnl_dec_sramope_GroupName_select_dat, 0).result, -1);
}

TEST_F(SramDecoders, RegionTablesQueueALinePerMarkedRegion)
{
    SramOpeTlPriority[0].value = 5;
    SramOpeTlPriority[0].h.refcount = 1;
    mark(SramOpeTlPriority[0].h);
    SramOpeTlPriority[63].value = 255;
    SramOpeTlPriority[63].h.refcount = 1;
    mark(SramOpeTlPriority[63].h);
    // The last argument is a bit mask of the receiving clients: 0x5 has bits 0 and 2 set, so
    // clients 0 and 2 each get both lines. A result of 1 with an empty value tells that the
    // decoder queued its lines itself.
    Decoded d = decode(pnl_dec_sramope_tlpriority, 0, (OP + "Timeline Region Priority#").c_str(), 0x5);
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.value, "");
    const std::vector<std::string> want = {OP + "Timeline Region Priority#1, 5", OP + "Timeline Region Priority#64, 255"};
    EXPECT_EQ(panel_stack::lines(0), want);
    EXPECT_EQ(panel_stack::lines(2), want);
    // Counts lowered: the next pass has nothing.
    d = decode(pnl_dec_sramope_tlpriority, 0, (OP + "Timeline Region Priority#").c_str(), 0x5);
    // The result stays 1 when no region is marked; only the queue shows that there was nothing to
    // report.
    EXPECT_EQ(d.result, 1);
    EXPECT_TRUE(panel_stack::lines(0).empty());
    SramOpeTlRegDisp[2].value = 1;
    SramOpeTlRegDisp[2].h.refcount = 1;
    mark(SramOpeTlRegDisp[2].h);
    decode(pnl_dec_sramope_tlregdisplay, 0, "D#", 1);
    EXPECT_EQ(panel_stack::lines(0), (std::vector<std::string>{"D#3, 1"}));
    // In TallyMode every region is reported, marked or not, which makes 64 lines.
    TallyMode = 1;
    decode(pnl_dec_sramope_tlregdisplay, 0, "D#", 1);
    EXPECT_EQ(panel_stack::lines(0).size(), 64u);
    TallyMode = 0;
}

TEST_F(SramDecoders, ShortcutGroupReportsEveryMarkedEntryAsItsOwnLine)
{
    report(OPE + 384, text_bytes("V300R3_4", 16));
    // 600 bytes are the fifteen entries of one group. The 0xFF fill stands for entries that were
    // not written; entry 3 begins at byte 80.
    Bytes entries(600, 0xFF);
    Bytes one = text_bytes("1,Cam 1", 40);
    std::copy(one.begin(), one.end(), entries.begin());
    Bytes three = text_bytes("3,Cam 3", 40);
    std::copy(three.begin(), three.end(), entries.begin() + 80);
    // Each entry has its own header and needs its own subscriber count before the report arrives,
    // otherwise the report would mark it with a count of 0 and the decoder would skip it.
    for (int n = 0; n < 15; n++)
        SramOpeShortcutName_Select[1][n].h.refcount = 1;
    report(OPE + 1145 + 600, entries);
    const std::string path = OP + "Shortcut Name@2#";
    Decoded d = decode(pnl_dec_sramope_ShotCut_select_dat, 2, path.c_str(), 1);
    // Unlike the region tables, this decoder returns 0 although it queues its lines itself.
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.value, "");
    std::vector<std::string> got = panel_stack::lines(0);
    ASSERT_EQ(got.size(), 15u);
    EXPECT_EQ(got[0], path + "1,1,Cam 1");
    // A line is the entry number, a comma and the stored text. An entry full of 0xFF is given as
    // "0,0,0,", hence "2,0,0,0,".
    EXPECT_EQ(got[1], path + "2,0,0,0,");
    EXPECT_EQ(got[2], path + "3,3,Cam 3");
    decode(pnl_dec_sramope_ShotCut_select_dat, 2, path.c_str(), 1);
    EXPECT_TRUE(panel_stack::lines(0).empty());
}

TEST_F(SramDecoders, SubscriberGetsTheReportedFieldThroughTheCommandPath)
{
    procstatus_pnl = 129;
    line("add " + SY + "NFS Server", 0);
    EXPECT_EQ(panel_stack::panel_frames(), (std::vector<std::string>{"00 04 00 08 00 12 00 00 02 84 00 11"}));
    EXPECT_EQ(SramSysNFS_Server.h.refcount, 1);
    // Subscribing only sends the read; the client is told nothing until the panel has answered.
    EXPECT_TRUE(notified(0).empty());
    report(644, text_bytes("10.1.2.3", 17));
    EXPECT_EQ(notified(0), (std::vector<std::string>{SY + "NFS Server#10.1.2.3"}));
    EXPECT_TRUE(notified(0).empty());
    // A put of an operation field reaches its subscriber once, when the
    // panel echoes the write.
    report(OPE + 384, text_bytes("V300R3_4", 16));
    line("add " + OP + "Touch Buzz", 0);
    // Taking the pending frames and lines away here leaves only the effects of the put for the
    // checks below.
    panel_stack::panel_frames();
    notified(0);
    // The put comes from client 1 while client 0 is the subscriber, so the notice must reach a
    // client other than the writer.
    line("put " + OP + "Touch Buzz#0", 1);
    EXPECT_EQ(panel_stack::panel_frames(), (std::vector<std::string>{"00 04 00 09 00 12 80 00 10 84 00 01 00"}));
    EXPECT_TRUE(notified(0).empty());
    // The put has already placed 0 in the item, so the echo brings no change of value. It must
    // still mark the field, or the subscriber would not hear of the put at all.
    report(OPE + 260, {0});
    EXPECT_EQ(notified(0), (std::vector<std::string>{OP + "Touch Buzz#0"}));
    EXPECT_TRUE(notified(0).empty());
    // The region table's subscriber gets its lines from the decoder.
    line("add " + OP + "Timeline Region Priority", 0);
    panel_stack::panel_frames();
    notified(0);
    line("put " + OP + "Timeline Region Priority#64,255", 1);
    EXPECT_TRUE(notified(0).empty());
    // Offset 463 is region 64 (400 + 63). Only this byte is echoed, so only this region's line is
    // sent and not the whole table.
    report(OPE + 463, {255});
    EXPECT_EQ(notified(0), (std::vector<std::string>{OP + "Timeline Region Priority#64, 255"}));
}
