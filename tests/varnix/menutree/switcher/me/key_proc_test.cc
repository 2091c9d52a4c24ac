// A key's Processed Key branch (effects-processor link channels, resizer)
// and Video Process branch (one switcher).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/varnix/support/keys_kit.h"
#include "varnix/menutree/switcher/me/key_proc.h"
#include "varnix/menutree/switcher/me/key_tables.h"

using namespace keys_kit;

namespace {

// Checks a key's processed-key and video-process branches: menu lines become link, resizer and
// video-process messages, and reported items become menu text again. Channel selection depends on
// eight allocation bytes that set_alloc reports to the mirror; the encoder builds its message from
// them, so they must be in place before the line is walked. The read-back tests walk with
// CMDID_ADD, subscribe, report with note and decode. Helpers for owner kinds, channel packing and
// bus numbers are also called directly, with inputs that the menu lines here do not produce.
class KeyProc : public KeyFixture {
protected:
    // The eight allocation bytes of the link channels on switcher 1.
    static int set_alloc(const Bytes &eight)
    {
        // For link items 0x28 stands where other messages have the region. One byte per channel
        // follows, VQE1 first: bit 7 is the on-air flag, bits 4 to 6 the owner's region and the
        // low nibble the owner kind. 0x96 is on air, region 1, kind 6 (Key1); 0 is a free channel.
        Bytes msg = {0x28, 0x20};
        msg.insert(msg.end(), eight.begin(), eight.end());
        return note(1, msg);
    }
};

struct ProcCase {
    const char *what;
    Bytes alloc; // allocation bytes before the line (empty: all free)
    int cmdid;
    const char *path;
    // Besides 0, 1 and -1 there is -2 for a path that finds no row, as below Box/Circle.
    int result;
    // Items of an index list go out in the list's order, which need not rise: the beveled light
    // edge sends A7, A9, A8, AA.
    Texts messages;
};

// The parentheses matter: this is eight zero bytes, while braces would make a list of two, 8 and
// 0.
const Bytes kFree(8, 0);

// After region x 16 + key, a channel select packs a count and up to four channel numbers from 0,
// with F for unused places: 12 FF F0 is one channel, VQE3. The owner's whole list is sent, not
// just the change: holding VQE1 and VQE5 and selecting VQE8 gives 30 47 F0. A channel of another
// owner is left out, though the line still returns 0 (0F FF F0, no channel). Override takes it
// anyway and sets bit 7 of the first byte, 10 becoming 90.
const ProcCase kProcCases[] = {
    // Channel select: region x 16 + key, then the owner's channels.
    {"VQE3 all free", {}, CMDID_SET, "M/E-1@Key1@Processed Key@VQE Select@VQE3#true", 0,
     {"01 03 06 28 A2 10 12 FF F0"}},
    {"VQE1 of Key2 on M/E-2", {}, CMDID_PUT, "M/E-2@Key2@Processed Key@VQE Select@VQE1#true", 0,
     {"01 03 06 28 A2 21 10 FF F0"}},
    {"VQE3 held by another owner", {0, 0, 0x27, 0, 0, 0, 0, 0}, CMDID_SET,
     "M/E-1@Key1@Processed Key@VQE Select@VQE3#true", 0, {"01 03 06 28 A2 10 0F FF F0"}},
    {"override takes VQE3 from another owner", {0, 0, 0x27, 0, 0, 0, 0, 0}, CMDID_SET,
     "M/E-1@Key1@Processed Key@Override@VQE3#true", 0, {"01 03 06 28 A2 90 12 FF F0"}},
    {"a second and third channel", {0x16, 0, 0, 0, 0x96, 0, 0, 0}, CMDID_SET,
     "M/E-1@Key1@Processed Key@VQE Select@VQE8#true", 0, {"01 03 06 28 A2 10 30 47 F0"}},
    {"four channels", {0x16, 0x16, 0x16, 0, 0, 0, 0, 0}, CMDID_SET, "M/E-1@Key1@Processed Key@VQE Select@VQE6#true",
     0, {"01 03 06 28 A2 10 40 12 50"}},
    {"release an own channel", {0x16, 0, 0x96, 0, 0, 0, 0, 0}, CMDID_SET,
     "M/E-1@Key1@Processed Key@VQE Select@VQE3#false", 0, {"01 03 06 28 A2 10 10 FF F0"}},
    {"release leaves another owner's channel", {0x16, 0, 0x27, 0, 0, 0, 0, 0}, CMDID_SET,
     "M/E-1@Key1@Processed Key@VQE Select@VQE3#false", 0, {"01 03 06 28 A2 10 10 FF F0"}},
    {"select value neither true nor false", {}, CMDID_SET, "M/E-1@Key1@Processed Key@VQE Select@VQE3#yes", -1, {}},
    {"select get", {}, CMDID_GET, "M/E-1@Key1@Processed Key@VQE Select@VQE3", -1, {}},
    {"select on a BOTH region", {}, CMDID_SET, "M/E-1 BOTH@Key1@Processed Key@VQE Select@VQE3#true", -1, {}},
    // Monitor.
    {"monitor 3", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Monitor#3", 0, {"01 03 04 28 A3 52 D2"}},
    {"monitor 8", {}, CMDID_PUT, "M/E-1@Key1@Processed Key@Monitor#8", 0, {"01 03 04 28 A3 57 D7"}},
    {"monitor 9", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Monitor#9", -1, {}},
    {"monitor 0", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Monitor#0", -1, {}},
    {"monitor text", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Monitor#three", -1, {}},
    {"monitor get", {}, CMDID_GET, "M/E-1@Key1@Processed Key@Monitor", 0, {"01 03 02 28 23"}},
    {"monitor default", {}, CMDID_DEFAULT, "M/E-1@Key1@Processed Key@Monitor", -1, {}},
    // External processed key.
    {"ext proc key", {}, CMDID_SET, "M/E-2@Key3@Processed Key@Ext Proc Key#true", 0, {"01 03 04 28 A8 02 02"}},
    {"ext proc key get", {}, CMDID_GET, "M/E-2@Key3@Processed Key@Ext Proc Key", 0, {"01 03 03 28 28 02"}},
    // The item has no code for none: any text names the key.
    {"ext proc key false", {}, CMDID_SET, "M/E-2@Key3@Processed Key@Ext Proc Key#false", 0, {"01 03 04 28 A8 02 02"}},
    {"ext proc key put false", {}, CMDID_PUT, "M/E-1@Key1@Processed Key@Ext Proc Key#false", 0,
     {"01 03 04 28 A8 01 00"}},
    {"ext proc key any text", {}, CMDID_SET, "M/E-3@Key4@Processed Key@Ext Proc Key#x", 0, {"01 03 04 28 A8 03 03"}},
    {"ext proc key assign", {}, CMDID_ASSIGN, "Knob1#M/E-2@Key3@Processed Key@Ext Proc Key", 0, {"01 03 03 28 A8 02"}},
    {"ext proc key default", {}, CMDID_DEFAULT, "M/E-2@Key3@Processed Key@Ext Proc Key", -1, {}},
    // Allocation status: reads only.
    {"status get", {}, CMDID_GET, "M/E-1@Key1@Processed Key@VQE Status", 0, {"01 03 02 28 20"}},
    {"status set", {}, CMDID_SET, "M/E-1@Key1@Processed Key@VQE Status#1", -1, {}},
    // Frame-memory feed.
    {"FM feed true", {}, CMDID_SET, "M/E-2@Key3@Processed Key@FM Feed#true", 0, {"01 03 04 28 A9 02 02"}},
    {"FM feed false", {}, CMDID_SET, "M/E-2@Key3@Processed Key@FM Feed#false", 0, {"01 03 04 28 A9 FF 02"}},
    {"FM feed get", {}, CMDID_GET, "M/E-2@Key3@Processed Key@FM Feed", 0, {"01 03 03 28 29 00"}},
    {"FM feed other text", {}, CMDID_SET, "M/E-2@Key3@Processed Key@FM Feed#FM1", -1, {}},
    // Resizer items: cmd1 0x58 + key, the index after cmd2.
    {"resizer on", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Resizer#On", 0, {"01 03 05 01 D8 18 00 01"}},
    {"resizer default", {}, CMDID_DEFAULT, "M/E-1@Key1@Processed Key@Resizer", 0, {"01 03 04 01 D8 14 00"}},
    {"resizer get", {}, CMDID_GET, "M/E-1@Key3@Processed Key@Resizer", 0, {"01 03 04 01 5A 18 00"}},
    {"resizer assign", {}, CMDID_ASSIGN, "Knob0#M/E-1@Key1@Processed Key@Resizer", 0, {"01 03 04 01 D8 18 00"}},
    {"resizer combine is indexed 4 + key", {}, CMDID_SET, "M/E-1@Key3@Processed Key@Rszr Combine#On", 0,
     {"01 03 05 01 DA 18 06 01"}},
    {"rotation mode", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Rotation#Disable Y", 0, {"01 03 05 01 D8 28 FF 02"}},
    {"interpolation mode", {}, CMDID_SET, "M/E-1@Key2@Processed Key@Resizer Process@Interpolation Mode#Linear", 0,
     {"01 03 05 01 D9 28 1B 01"}},
    {"adaptive mode below video field/frame", {}, CMDID_SET,
     "M/E-1@Key1@Processed Key@Resizer Process@Video Field/Frame Mode@Adaptive Y/C@Mode#3", 0,
     {"01 03 05 01 D8 28 1A 02"}},
    {"mask source", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Mask@Mask Source#Circle", 0,
     {"01 03 05 01 D8 28 E4 18"}},
    {"mode not in its table", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Rotation#Spin", -1, {}},
    {"box/circle has no rows", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Mask@Box/Circle@Size#1", -2, {}},
    {"edge soft relative", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Border/Crop@Edge Soft@Soft#diff3", 1,
     {"01 03 06 01 D8 68 05 00 03"}},
    {"edge soft default", {}, CMDID_DEFAULT, "M/E-1@Key1@Processed Key@Border/Crop@Edge Soft@Soft", 0,
     {"01 03 04 01 D8 64 05"}},
    {"edge soft assign clears the low nibble", {}, CMDID_ASSIGN,
     "Knob0#M/E-1@Key1@Processed Key@Border/Crop@Edge Soft@Soft", 0, {"01 03 04 01 D8 60 05"}},
    {"border colour relative", {}, CMDID_SET, "M/E-1@Key4@Processed Key@Border/Crop@Flat Color@Hue#diff-1", 1,
     {"01 03 06 01 DB 78 02 FF FF"}},
    {"edge soft bad text", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Border/Crop@Edge Soft@Soft#soft", -1, {}},
    {"location get", {}, CMDID_GET, "M/E-1@Key1@Processed Key@Resizer@Location X", 0, {"01 03 04 01 58 48 50"}},
    {"location default", {}, CMDID_DEFAULT, "M/E-1@Key1@Processed Key@Resizer@Location X", 0,
     {"01 03 04 01 D8 44 50"}},
    {"size float", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Resizer@Size#1.5", 0,
     {"01 03 08 01 D8 48 28 3F C0 00 00"}},
    {"size not a number", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Resizer@Size#big", -1, {}},
    {"size with trailing text", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Resizer@Size#1.5x", -1, {}},
    // Index lists.
    {"border all", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Border/Crop@Border@All#diff2", 1,
     {"01 03 06 01 D8 68 A0 00 02", "01 03 06 01 D8 68 A2 00 02"}},
    {"beveled light edge all", {}, CMDID_SET,
     "M/E-1@Key1@Processed Key@Border/Crop@Beveled Light Edge@All#diff1", 1,
     {"01 03 06 01 D8 68 A7 00 01", "01 03 06 01 D8 68 A9 00 01", "01 03 06 01 D8 68 A8 00 01",
      "01 03 06 01 D8 68 AA 00 01"}},
    {"colour adjust all luminance", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Border/Crop@All@Luminance#diff1", 1,
     {"01 03 06 01 D8 78 40 00 01", "01 03 06 01 D8 78 48 00 01", "01 03 06 01 D8 78 44 00 01",
      "01 03 06 01 D8 78 4C 00 01"}},
    {"colour adjust all saturation get", {}, CMDID_GET, "M/E-1@Key1@Processed Key@Border/Crop@All@Saturation", 0,
     {"01 03 04 01 58 78 41", "01 03 04 01 58 78 49", "01 03 04 01 58 78 45", "01 03 04 01 58 78 4D"}},
    {"colour adjust all hue", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Border/Crop@All@Hue#diff1", 1,
     {"01 03 06 01 D8 78 42 00 01", "01 03 06 01 D8 78 4A 00 01", "01 03 06 01 D8 78 46 00 01",
      "01 03 06 01 D8 78 4E 00 01"}},
    {"wide key border all", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Enhanced Effect@Wide Key Border@All#diff1", 1,
     {"01 03 06 01 D8 68 08 00 01", "01 03 06 01 D8 68 09 00 01"}},
    {"edge enhance all", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Enhanced Effect@Edge Enhance@All#diff1", 1,
     {"01 03 06 01 D8 68 9E 00 01", "01 03 06 01 D8 68 9F 00 01"}},
    {"defocus all", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Enhanced Effect@Defocus@All#diff1", 1,
     {"01 03 06 01 D8 68 6E 00 01", "01 03 06 01 D8 68 70 00 01"}},
    {"defocus all default", {}, CMDID_DEFAULT, "M/E-1@Key1@Processed Key@Enhanced Effect@Defocus@All", 0,
     {"01 03 04 01 D8 64 6E", "01 03 04 01 D8 64 70"}},
    // Symmetric crops: left and bottom negative.
    {"crop all relative", {}, CMDID_SET, "M/E-1@Key2@Processed Key@Border/Crop@Crop@All#diff2", 1,
     {"01 03 06 01 D9 68 1A FF FE", "01 03 06 01 D9 68 1B 00 02", "01 03 06 01 D9 68 1C 00 02",
      "01 03 06 01 D9 68 1D FF FE"}},
    {"crop H relative", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Border/Crop@Crop@H#diff-3", 1,
     {"01 03 06 01 D8 68 1A 00 03", "01 03 06 01 D8 68 1B FF FD"}},
    {"crop V get", {}, CMDID_GET, "M/E-1@Key1@Processed Key@Border/Crop@Crop@V", 0,
     {"01 03 04 01 58 68 1C", "01 03 04 01 58 68 1D"}},
    {"crop bad text", {}, CMDID_SET, "M/E-1@Key1@Processed Key@Border/Crop@Crop@All#edge", -1, {}},
    // Video process of the key's fill bus (bank = region, bus K1F..K4F).
    {"video process on", {}, CMDID_SET, "M/E-1@Key1@Video Process@Video Process#On", 0,
     {"01 03 05 1E 80 01 07 01"}},
    {"video process of Key2 on M/E-3", {}, CMDID_SET, "M/E-3@Key2@Video Process@Video Process#Off", 0,
     {"01 03 05 1E 80 03 0D 00"}},
    {"video process get, Key3", {}, CMDID_GET, "M/E-2@Key3@Video Process@Video Process", 0, {"01 03 04 1E 00 02 09"}},
    {"video process Key4", {}, CMDID_ASSIGN, "Knob0#PGM/PST@DSK4@Video Process@Video Process", 0,
     {"01 03 04 1E 80 00 0B"}},
    {"video process on a BOTH region", {}, CMDID_SET, "M/E-1 BOTH@Key1@Video Process@Video Process#On", -1, {}},
    {"video gain relative", {}, CMDID_SET, "M/E-1@Key1@Video Process@Video Process@Video Gain#diff4", 1,
     {"01 03 06 1E A0 01 07 00 04"}},
    {"black level get", {}, CMDID_GET, "M/E-1@Key1@Video Process@Video Process@Black Level", 0,
     {"01 03 04 1E 2B 01 07"}},
    {"hue delay default", {}, CMDID_DEFAULT, "M/E-1@Key1@Video Process@Video Process@Hue Delay", 0,
     {"01 03 08 20 85 01 04 1E AC 01 07"}},
    {"video gain bad text", {}, CMDID_SET, "M/E-1@Key1@Video Process@Video Process@Video Gain#gain", -1, {}},
    {"unity", {}, CMDID_SET, "M/E-1@Key1@Video Process@Unity#x", 0,
     {"01 03 06 1E A8 01 07 C0 00", "01 03 06 1E A9 01 07 C0 00", "01 03 06 1E AA 01 07 C0 00",
      "01 03 06 1E AB 01 07 10 00", "01 03 06 1E AC 01 07 80 00"}},
    {"unity get", {}, CMDID_GET, "M/E-1@Key1@Video Process@Unity", -1, {}},
};

TEST_F(KeyProc, PathsToTheirBytes)
{
    for (const ProcCase &c : kProcCases) {
        swr_kit::reset_state();
        // Has to follow the reset, which would clear the allocation again. A failure is fatal
        // because the channel rows would then be checked against the wrong owners.
        ASSERT_GE(set_alloc(c.alloc.empty() ? kFree : c.alloc), 0) << c.what;
        Walked w = walk(c.cmdid, c.path);
        EXPECT_EQ(w.result, c.result) << c.what;
        // Two forms of default occur in the rows. Resizer items change the low nibble of cmd2 from
        // 8 to 4 (edge soft 68 to 64), while video process items keep their address and are
        // wrapped in a 20 85 message.
        EXPECT_EQ(w.messages, c.messages) << c.what;
    }
}

TEST_F(KeyProc, OwnerKindsAndChannelBytes)
{
    // Indexed by key id: 0 to 3 give 6 to 9, 4 to 7 give 2 to 5, and 8 gives 1. Adding a constant
    // to the id would therefore be wrong for part of the range.
    const int kinds[] = {6, 7, 8, 9, 2, 3, 4, 5, 1};
    for (int keyid = 0; keyid <= 8; keyid++)
        EXPECT_EQ(ktr_vqel_ownerkind(keyid), kinds[keyid]) << keyid;
    // Ids on either side of 0 to 8 have no kind; the select encoder fails for key id 9 as well.
    EXPECT_EQ(ktr_vqel_ownerkind(9), -1);
    EXPECT_EQ(ktr_vqel_ownerkind(-1), -1);
    // The nibbles are count, first, second, third and fourth channel, then 0. Where 0x16 is on
    // channel 0 and 0x96 on channel 3, both match and give 20 3F F0, so the on-air bit does not
    // count. Five matching channels still give a count of 4 and the first four of them, 40 12 30.
    struct {
        Bytes alloc;
        const char *bytes;
    } cases[] = {
        {Bytes(8, 0), "0F FF F0"},
        {{0, 0, 0, 0, 0, 0, 0, 0x16}, "17 FF F0"},
        {{0x16, 0, 0, 0x96, 0, 0, 0, 0}, "20 3F F0"},
        {{0, 0x16, 0x16, 0x16, 0, 0, 0, 0}, "31 23 F0"},
        {{0x16, 0x16, 0x16, 0x16, 0x16, 0, 0, 0}, "40 12 30"},
        {{0x26, 0x17, 0x16, 0, 0, 0, 0, 0}, "12 FF F0"},
    };
    for (const auto &c : cases) {
        uint8_t out[3];
        // Asks for region 1, kind 6, and both must match. In the last case 0x26 has another region
        // and 0x17 another kind, which leaves channel 2 alone: 12 FF F0.
        ktr_vqel_channelbytes(c.alloc.data(), 1, 6, out);
        EXPECT_EQ(hex(Bytes(out, out + 3)), c.bytes) << hex(c.alloc);
    }
}

TEST_F(KeyProc, SelectRefusesAKeyWithoutOwnerKind)
{
    ASSERT_GE(set_alloc(kFree), 0);
    // A line that works supplies a complete record, so each refusal below comes from the one field
    // that was changed.
    Walked w = walk(CMDID_SET, "M/E-1@Key1@Processed Key@VQE Select@VQE3#true");
    ASSERT_EQ(w.result, 0);
    ClientCmdData_t r = w.record;
    // One past the last key id that has an owner kind.
    r.keyid = 9;
    CmdData *list = nullptr;
    EXPECT_EQ(ktr_enc_vqel_vqeselect(&r, &list), -1);
    // Emptied after each call, so that one attempt leaves nothing in the list for the next.
    cmddata_free(&list);
    // Back to a valid key, so the next refusal can only come from the channel number. Channels run
    // from 0 to 7, and VQE3 is 2.
    r.keyid = 0;
    r.num_arg1 = 8; // no such channel
    EXPECT_EQ(ktr_enc_vqel_vqeselect(&r, &list), -1);
    cmddata_free(&list);
}

TEST_F(KeyProc, AllocationStatusText)
{
    Walked w = walk(CMDID_ADD, "M/E-1@Key1@Processed Key@VQE Status");
    Subscription s;
    subscribe(s, w);
    // On air, owner region 1, kind 6 (Key1): status 10, on-air bit 0.
    ASSERT_GE(set_alloc({0x96, 0x00, 0x21, 0x3A, 0x4B, 0x0F, 0x51, 0x15}), 0);
    // Each channel gives two characters, region then key, and the on-air bits follow the
    // underscore as a decimal number. 0x21 gives 28 and 0x3A gives 39. Kinds 5 and 9 both end in
    // 3: 0x15 gives 13, and 0xF9 in the next report gives 73. A free channel and the kinds B and F
    // give FF.
    EXPECT_EQ(decode(s), "10FF2839FFFF5813_1");
    ASSERT_GE(set_alloc({0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF9}), 0);
    // The on-air bits do not depend on an owner: 0x80 on channel 1 prints FF and still adds 2.
    // With 128 for channel 7 the sum is 130.
    EXPECT_EQ(decode(s), "FFFFFFFFFFFFFF73_130");
    swr_kit::mirror_sent(w.raw[0]);
    EXPECT_EQ(decode(s), "");
}

TEST_F(KeyProc, MonitorExtKeyAndFeedReadBack)
{
    Walked m = walk(CMDID_ADD, "M/E-1@Key1@Processed Key@Monitor");
    Subscription sm;
    subscribe(sm, m);
    // Both bytes carry the channel, counted from 0, in their low bits: 52 D2 is monitor 3 and 57
    // D7 is monitor 8.
    ASSERT_GE(note(1, {0x28, 0x23, 0x52, 0xD2}), 0);
    EXPECT_EQ(decode(sm), "3");
    ASSERT_GE(note(1, {0x28, 0x23, 0x57, 0xD7}), 0);
    EXPECT_EQ(decode(sm), "8");
    ASSERT_GE(note(1, {0x28, 0x23, 0x5F, 0xDF}), 0); // bit 3: no channel
    EXPECT_EQ(decode(sm), "");

    Walked e2 = walk(CMDID_ADD, "M/E-2@Key3@Processed Key@Ext Proc Key");
    // Same region, other key. Both subscriptions read one item that names a single key, so a
    // report of region 2, key 2 must read true for Key3 and false for Key1.
    Walked e1 = walk(CMDID_ADD, "M/E-2@Key1@Processed Key@Ext Proc Key");
    Subscription s2, s1;
    subscribe(s2, e2);
    subscribe(s1, e1);
    ASSERT_GE(note(1, {0x28, 0x28, 0x02, 0x02}), 0);
    EXPECT_EQ(decode(s2), "true");
    EXPECT_EQ(decode(s1), "false");

    Walked f = walk(CMDID_ADD, "M/E-2@Key3@Processed Key@FM Feed");
    // The query of this item ends in 00 and not in the region, so the decoder cannot learn the
    // region from it. Without the 2 in the record the comparisons below would have nothing to
    // match.
    ASSERT_EQ(f.record.num_arg1, 2); // the region kept for the decoder
    Subscription sf;
    subscribe(sf, f);
    ASSERT_GE(note(1, {0x28, 0x29, 0x02, 0x02}), 0);
    EXPECT_EQ(decode(sf), "true");
    // True needs both bytes to match, region 2 and key 2. The three false reports miss by region,
    // by FF, which is what a false line sends, and by key.
    ASSERT_GE(note(1, {0x28, 0x29, 0x01, 0x02}), 0);
    EXPECT_EQ(decode(sf), "false");
    ASSERT_GE(note(1, {0x28, 0x29, 0xFF, 0x02}), 0);
    EXPECT_EQ(decode(sf), "false");
    ASSERT_GE(note(1, {0x28, 0x29, 0x02, 0x01}), 0);
    EXPECT_EQ(decode(sf), "false");
}

TEST_F(KeyProc, ResizerItemsReadBack)
{
    // Four kinds of value on one key: an on/off byte, a mode byte, a four-byte float and a
    // two-byte scaled code. All are on 0x59, which is 0x58 plus 1 for Key2; cmd2 and the index
    // after it tell them apart.
    Walked on = walk(CMDID_ADD, "M/E-1@Key2@Processed Key@Resizer");
    Walked mode = walk(CMDID_ADD, "M/E-1@Key2@Processed Key@Rotation");
    Walked size = walk(CMDID_ADD, "M/E-1@Key2@Processed Key@Resizer@Size");
    Walked soft = walk(CMDID_ADD, "M/E-1@Key2@Processed Key@Border/Crop@Edge Soft@Soft");
    Subscription son, smode, ssize, ssoft;
    subscribe(son, on);
    subscribe(smode, mode);
    subscribe(ssize, size);
    subscribe(ssoft, soft);
    ASSERT_GE(note(1, {0x01, 0x59, 0x18, 0x00, 0x01}), 0);
    ASSERT_GE(note(1, {0x01, 0x59, 0x28, 0xFF, 0x41}), 0);
    // 3F C0 00 00 is 1.5 as an IEEE 754 single, high byte first. The text shows it with four
    // decimals.
    ASSERT_GE(note(1, {0x01, 0x59, 0x48, 0x28, 0x3F, 0xC0, 0x00, 0x00}), 0);
    ASSERT_GE(note(1, {0x01, 0x59, 0x68, 0x05, 0x12, 0x34}), 0);
    // All four items are reported before the first decode, so one that overwrote another in the
    // mirror would show up here.
    EXPECT_EQ(decode(son), "true");
    EXPECT_EQ(decode(smode), "X");
    EXPECT_EQ(decode(ssize), "1.5000");
    EXPECT_EQ(decode(ssoft), scale_text(0x1234, 76));
}

TEST_F(KeyProc, LocationFollowsFormatAndAspect)
{
    // Video format 3 with aspect code 1 on the bank: sent times 4, read back
    // divided and held at 24.9999.
    ASSERT_GE(note(1, {0x20, 0x10, 0x06, 3, 0, 0}), 0);
    ASSERT_GE(note(1, {0x20, 0x10, 0x07, 1, 1}), 0);
    // Walked after both reports, because the factor depends on them: 2 x 4 = 8.0, which is 41 00
    // 00 00 as a float.
    Walked w = walk(CMDID_SET, "M/E-1@Key1@Processed Key@Resizer@Location X#2");
    EXPECT_EQ(w.messages, Texts{"01 03 08 01 D8 48 50 41 00 00 00"}); // 8.0f
    Walked a = walk(CMDID_ADD, "M/E-1@Key1@Processed Key@Resizer@Location X");
    Subscription s;
    subscribe(s, a);
    // Chosen to pass the limit: 120 / 4 = 30, which is held at 24.9999. A value such as 8 would
    // only show the division.
    float big = 120.0f;
    uint32_t bits;
    // Copies the float's bit pattern without converting the number. The shifts then put the high
    // byte first whatever the byte order of the host.
    memcpy(&bits, &big, sizeof bits);
    ASSERT_GE(note(1, {0x01, 0x58, 0x48, 0x50, static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
                       static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)}),
              0);
    EXPECT_EQ(decode(s), "24.9999");
}

TEST_F(KeyProc, BusBankOfTheRegions)
{
    // In the first five cases the region is the bank. Bus 7 in num_arg2 depends on the key: ids 0
    // to 3 give 7, 13, 9 and 11, which is not a rising row, while bus 5 for key 0 stays 5. Address
    // 0x30 takes the bus from num_arg1: 12 gives bank 9, bus 12, and 64 is refused. Key id 4 with
    // bus 7 is refused too.
    struct {
        uint8_t ea;
        uint8_t keyid;
        uint16_t num_arg1, num_arg2;
        int result;
        uint8_t bank, bus;
    } cases[] = {
        {0, 0, 0, 7, 0, 0, 7},    {1, 1, 0, 7, 0, 1, 13},  {2, 2, 0, 7, 0, 2, 9},   {7, 3, 0, 7, 0, 7, 11},
        {3, 0, 0, 5, 0, 3, 5},    {0x14, 0, 3, 0, 0, 4, 1}, {0x15, 0, 2, 0, 0, 4, 0}, {0x30, 0, 12, 0, 0, 9, 12},
        {0x3F, 0, 5, 5, 0, 7, 0}, {0x20, 0, 0, 0, -1, 0, 0}, {0x71, 0, 0, 7, -1, 0, 0}, {1, 4, 0, 7, -1, 0, 0},
        {0x30, 0, 64, 0, -1, 0, 0},
    };
    for (const auto &c : cases) {
        ClientCmdData_t r;
        // Clears the fields that a case does not set, so the outcome rests on the four given ones.
        memset(&r, 0, sizeof r);
        r.ea = c.ea;
        r.keyid = c.keyid;
        r.num_arg1 = c.num_arg1;
        r.num_arg2 = c.num_arg2;
        // 0xEE is a bank that no case expects, so an untouched message can be told from one
        // converted to bank 0.
        unsigned char msg[8] = {3, 3, c.ea, 0x20, 0xEE, 0x00};
        EXPECT_EQ(ktr_convert_busbank_info(&r, msg), c.result) << int(c.ea);
        if (c.result == 0) {
            EXPECT_EQ(msg[4], c.bank) << int(c.ea);
            EXPECT_EQ(msg[5], c.bus) << int(c.ea);
        } else {
            // After a refusal the bank byte must still hold its fill, so that the caller is not
            // left with a half-converted address.
            EXPECT_EQ(msg[4], 0xEE) << int(c.ea);
        }
    }
    EXPECT_TRUE(logged("ktr_convert_busbank_info: illegal effect address [0x20], could not convert to busbank."))
        << log();
}

TEST_F(KeyProc, TablesOfTheBranch)
{
    // The resizer rows are read at the initial read only from V6.00 switchers.
    int v6 = 0;
    // Rows are picked by their encoder and not by name. Another row with this encoder has to carry
    // the same flags, and the count checked below must grow with it.
    for (const CmdString_t *r = ME1V01H05_tbl; r->name != nullptr; r++)
        if (r->encfunc == ktr_enc_resizer_byte) {
            EXPECT_EQ(r->readflags, IR_SWR1 | IR_SWR2 | IR_SWRV600) << r->name;
            v6++;
        }
    EXPECT_EQ(v6, 3);
    // The first row is already the terminator: the table is valid but has no row that a path could
    // match.
    EXPECT_EQ(ME1V01H05C353622_tbl[0].name, nullptr);
    int channels = 0;
    for (const CmdString_t *r = ME1V01H05C11_tbl; r->name != nullptr; r++, channels++) {
        // A row's position is its channel number, handed to the encoder in num_arg1. Moving a row
        // without its number would select another channel than the name says.
        EXPECT_EQ(r->commondata, commondata(CD_NUMARG1, static_cast<uint32_t>(channels))) << r->name;
        // These rows have no text to read back, in line with the get on VQE3 that fails in the
        // case table. The allocation is read through VQE Status.
        EXPECT_EQ(r->decfunc, nullptr) << r->name;
    }
    EXPECT_EQ(channels, 8);
}

} // namespace
