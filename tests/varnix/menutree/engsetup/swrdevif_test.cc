// Switcher device interface: GPI trigger types with their pulse checks,
// GPI action lists with the action tables of inputs and outputs, the test
// fire (fired only by put and set), the format-converter pairs, the
// remote ports, the AUX control, the effects-processor settings, the rows
// of the subtree and the decoders on the switcher mirror.
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_dcu.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"

#include <string>
#include <vector>

namespace {

using setup_kit::Msgs;
using setup_kit::walk;

// Puts values on the Device Interface leaves and compares the switcher messages and log texts,
// then tries the other verbs, the dual-mode target, the decoders and the table rows. put() walks a
// path with its value, run() calls a leaf's encoder directly, and reported() places a report in
// the mirror before decoding it. The messages share one shape: host, class 03, length, then the
// command, whose second byte has the 80 bit set in a put (97) and clear in a read (17).
const std::string Di = "Engineering Setup@Switcher@Device Interface@";

class SwrDevIf : public setup_kit::Fixture {
protected:
    static swr_kit::Walked put(const std::string &path, const std::string &value)
    {
        return walk(CMDID_PUT, Di + path + "#" + value);
    }
    // The leaf's encoder run with verb on the walked record (assign binds a
    // knob in the text protocol, so it is run here directly).
    static nb_kit::Encoded run(int verb, const std::string &path)
    {
        // The read walk only serves to obtain a filled record; the verb is then replaced and the
        // encoder of the leaf's own table row is called.
        ClientCmdData_t r = walk(CMDID_READ, Di + path).record;
        r.cmdid = verb;
        return nb_kit::encode_with(r.cmdargp->encfunc, r);
    }
    // The decoder's value after the switcher reported msg.
    static std::string reported(const std::string &path, const swr_kit::Bytes &msg, int *result = nullptr)
    {
        swr_kit::Bytes m = msg;
        // The zeros stand behind the message, so a read past its last byte finds 0 and stays
        // inside the buffer. The length byte within the message is unchanged.
        m.resize(m.size() + 32, 0);
        // The mirror has to be filled before the decode below, which takes the value from it and
        // not from the stored message.
        swr_kit::mirror_write(m);
        swr_kit::Walked w = walk(CMDID_ADD, Di + path);
        EXPECT_EQ(w.result, 0) << path;
        swr_kit::Subscription s;
        swr_kit::subscribe(s, w);
        return swr_kit::decode(s, result);
    }
};

struct Row {
    const char *path;
    const char *value;
    Msgs messages;      // empty: refused
    const char *reason; // the level-3 text of a refusal, or ""
};

// Ports are sent as bits, so port 8 is 80. "Positive Pulse,3C,2" has hex fields and ends in 80 01
// 3C 02; 3D and timing 3 are just past the limits. Toggle needs width 0, Tally needs both fields
// 0, and Tally alone counts as 0,0. Action fields are decimal: "5,1,2,10" on port 2, action 4
// gives 02 04 05 01 02 0A, and an empty value gives four zeros. Inputs and outputs have separate
// action tables: 8 is valid for an output but not for an input.
const Row Rows[] = {
    {"GPI Input@Trigger Type@3", "Level", {"01 03 05 20 97 00 04 04"}, ""},
    {"GPI Input@Trigger Type@1", "No Operation", {"01 03 05 20 97 00 01 00"}, ""},
    {"GPI Output@Trigger Type@8", "Positive Pulse,3C,2", {"01 03 07 20 97 02 80 01 3C 02"}, ""},
    {"GPI Output@Trigger Type@8", "Positive Pulse,0x3C,0x02", {"01 03 07 20 97 02 80 01 3C 02"}, ""},
    {"GPI Output@Trigger Type@8", "Positive Pulse,3D,0", {}, "ktr_enc_swr_gpitriggertype: Illegal Palse Width."},
    {"GPI Output@Trigger Type@8", "Negative Pulse,3C,3", {}, "ktr_enc_swr_gpitriggertype: Illegal Palse Timing."},
    {"GPI Output@Trigger Type@2", "Toggle,0,3", {}, "ktr_enc_swr_gpitriggertype: Illegal Palse Timing."},
    {"GPI Output@Trigger Type@2", "Toggle,1,0", {}, "ktr_enc_swr_gpitriggertype: PULSE_WIDTH is not 0."},
    {"GPI Output@Trigger Type@2", "Toggle,0,2", {"01 03 07 20 97 02 02 03 00 02"}, ""},
    {"GPI Output@Trigger Type@2", "Tally,1,0", {}, "ktr_enc_swr_gpitriggertype: PULSE_WIDTH is not 0."},
    {"GPI Output@Trigger Type@2", "Tally,0,1", {}, "ktr_enc_swr_gpitriggertype: PULSE_TIMING is not 0."},
    {"GPI Output@Trigger Type@2", "Tally", {"01 03 07 20 97 02 02 04 00 00"}, ""},
    {"GPI Output@Trigger Type@2", "Tally,0,0,0", {}, "ktr_enc_swr_gpitriggertype: illegal value [Tally,0,0,0]."},
    {"GPI Output@Trigger Type@2", "Tally,G,0", {}, "ktr_enc_swr_gpitriggertype: illegal value [Tally,G,0]."},
    {"GPI Input@Action Type@2@4", "5,1,2,10", {"01 03 09 20 97 01 02 04 05 01 02 0A"}, ""},
    {"GPI Input@Action Type@2@4", "5,1,2,0", {}, "ktr_enc_swr_gpiactiontype: Illegal Reg No.(Input Action)"},
    {"GPI Input@Action Type@2@4", "28,0,3,0", {}, "ktr_enc_swr_gpiactiontype: arg2 must be 0.(Input Action)"},
    {"GPI Input@Action Type@2@4", "28,0,8,0", {"01 03 09 20 97 01 02 04 1C 00 08 00"}, ""},
    {"GPI Input@Action Type@1@1", "13,0,0,5", {}, "ktr_enc_swr_gpiactiontype: Illegal Region.(Input Action)"},
    {"GPI Input@Action Type@1@1", "13,0,1,5", {"01 03 09 20 97 01 01 01 0D 00 01 05"}, ""},
    {"GPI Input@Action Type@1@1", "8,0,0,0", {}, "ktr_enc_swr_gpiactiontype: Illegal action.(Input Action)"},
    {"GPI Output@Action Type@1@1", "8,0,0,0", {"01 03 09 20 97 03 01 01 08 00 00 00"}, ""},
    {"GPI Output@Action Type@1@1", "9,0,0,0", {}, "ktr_enc_swr_gpiactiontype: Illegal action.(Output Action)"},
    {"GPI Output@Action Type@1@1", "14,0,0,1", {}, "ktr_enc_swr_gpiactiontype: Illegal Region1.(Output Action)"},
    {"GPI Output@Action Type@1@1", "16,1,0,1", {}, "ktr_enc_swr_gpiactiontype: Register No. must be 0.(Output Action)"},
    {"GPI Output@Action Type@1@1", "19,1,0,0", {}, "ktr_enc_swr_gpiactiontype: arg1 must be 0.(Output Action)"},
    {"GPI Input@Action Type@1@1", "1,8,0,0", {}, "ktr_enc_swr_gpiactiontype: Illegal Me No..(Input Action)"},
    {"GPI Input@Action Type@1@1", "21,13,14,0", {}, "ktr_enc_swr_gpiactiontype: Illegal vfmt_o.(Input Action)"},
    {"GPI Input@Action Type@1@1", "24,2,0,0", {}, "ktr_enc_swr_gpiactiontype: Illegal level value..(Input Action)"},
    {"GPI Input@Action Type@1@1", "31,8,0,0", {}, "ktr_enc_swr_gpiactiontype: Illegal FM.(Input Action)"},
    {"GPI Input@Action Type@1@1", "33,2,0,0", {}, "ktr_enc_swr_gpiactiontype: Illegal FM Ch.(Input Action)"},
    {"GPI Input@Action Type@1@1", "6,1,0,0", {}, "ktr_enc_swr_gpiactiontype: Illegal Me No..(Input Action)"},
    {"GPI Input@Action Type@1@1", "5,3,4,1", {}, "ktr_enc_swr_gpiactiontype: Illegal Key No.(Input Action)"},
    {"GPI Input@Action Type@1@1", "0,0,0,1", {}, "ktr_enc_swr_gpiactiontype: arg3 must be 0.(Input Action)"},
    // Each number is taken as its low 8 bits: 261 is 5.
    {"GPI Input@Action Type@1@1", "261,1,2,10", {"01 03 09 20 97 01 01 01 05 01 02 0A"}, ""},
    {"GPI Input@Action Type@8@8", "", {"01 03 09 20 97 01 80 08 00 00 00 00"}, ""},
    {"GPI Input@Action Type@8@8", "1,2,3,4,5", {}, "ktr_enc_swr_gpiactiontype: illegal value [1,2,3,4,5]."},
    {"GPI Input@Action Type@8@8", "1,x", {}, "ktr_enc_swr_gpiactiontype: illegal value [1,x]."},
    {"FC Format Assign@FC2@1@3", "11, 0", {"01 03 08 20 97 04 01 03 01 0B 00"}, ""},
    {"FC Format Assign@FC1@8@8", "0,11", {"01 03 08 20 97 04 80 08 00 00 0B"}, ""},
    {"FC Format Assign@FC2@1@3", "12, 0", {}, "ktr_enc_swr_fcoptionassign: Illegal vfmt_c.(Input Action)"},
    {"FC Format Assign@FC2@1@3", "0,12", {}, "ktr_enc_swr_fcoptionassign: Illegal vfmt_o.(Input Action)"},
    {"Remote Assign@REMOTE4", "VQE2", {"01 03 04 20 8A 03 04"}, ""},
    {"Remove Assign@REMOTE4", "VQE2", {"01 03 04 20 8A 03 04"}, ""},
    {"Remote Assign@REMOTE1", "Editor A", {"01 03 04 20 8A 00 00"}, ""},
    {"AUX Control@AUX12@Remote2", "Disable", {"01 03 05 20 8B 01 0C 02"}, ""},
    {"AUX Control@EDIT PVW@Remote1", "Enable", {"01 03 05 20 8B 00 00 01"}, ""},
    {"AUX Control@AUX48@Remote4", "Manual", {"01 03 05 20 8B 03 30 00"}, ""},
    {"VQE Type Setting@VQE1 Type", "SDI", {"01 03 04 20 D0 00 01"}, ""},
    {"VQE Type Setting@VQE2 Type", "Dedicated", {"01 03 04 20 D0 01 00"}, ""},
    {"VQE Type Setting@VQE Assigned Key", "Up to 3 Keys", {"01 03 03 20 D4 01"}, ""},
    {"VQE Type Setting@VQE SDI Interface@Set@1@23", "80", {"01 03 05 20 D1 17 01 50"}, ""},
    {"VQE Type Setting@VQE SDI Interface@Set@0@0", "0", {"01 03 05 20 D1 00 00 00"}, ""},
};

TEST_F(SwrDevIf, PutsOfEveryLeaf)
{
    for (const Row &c : Rows) {
        swr_kit::Walked w = put(c.path, c.value);
        EXPECT_EQ(w.messages, c.messages) << c.path << " [" << c.value << "]\n" << log();
        // The expected result follows from the row: no messages means -1, otherwise 0. A leaf that
        // sends nothing and still succeeds would need a field of its own.
        EXPECT_EQ(w.result, c.messages.empty() ? -1 : 0) << c.path << " [" << c.value << "]";
        if (*c.reason != '\0') {
            // The added line end ties the match to the end of the logged text, so a longer message
            // that merely starts with the reason does not pass.
            EXPECT_TRUE(logged(std::string(c.reason) + "\n")) << c.reason << "\n" << log();
        }
    }
}

TEST_F(SwrDevIf, NamesOutsideTheTablesAreRefused)
{
    // An input trigger takes a bare name, so "Level,1" is refused, although output triggers accept
    // further fields. The empty value is refused too, unlike on the action leaves, where it means
    // four zeros.
    for (const char *v : {"Rising", "", "Level,1"}) {
        swr_kit::Walked w = put("GPI Input@Trigger Type@3", v);
        EXPECT_EQ(w.result, -1) << v;
        EXPECT_TRUE(w.messages.empty()) << v;
    }
    swr_kit::Walked w = put("GPI Output@Trigger Type@3", "");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
}

TEST_F(SwrDevIf, ReadFormsAndAssign)
{
    // Reads carry the selector alone: kind 02 and port bit 80, with no value bytes.
    EXPECT_EQ(walk(CMDID_READ, Di + "GPI Output@Trigger Type@8").messages, (Msgs{"01 03 04 20 17 02 80"}));
    EXPECT_EQ(walk(CMDID_ADD, Di + "GPI Input@Action Type@2@4").messages, (Msgs{"01 03 05 20 17 01 02 04"}));
    EXPECT_EQ(walk(CMDID_INITREAD, Di + "FC Format Assign@FC2@1@3").messages, (Msgs{"01 03 06 20 17 04 01 03 01"}));
    // Assign uses the put command 97 but stops after the selector: kind 03, port 3 as bit 04,
    // action 2. With no value bytes the length is 5 where a put has 9.
    EXPECT_EQ(run(CMDID_ASSIGN, "GPI Output@Action Type@3@2").messages, (Msgs{"01 03 05 20 97 03 04 02"}));
    for (int id : {CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_DEFAULT}) {
        ClientCmdData_t r = walk(CMDID_READ, Di + "GPI Input@Trigger Type@1").record;
        r.cmdid = id;
        // Starts as null and is released after the call whatever the result, so that entries
        // linked before a refusal are not left behind.
        CmdData *list = nullptr;
        EXPECT_EQ(ktr_enc_swr_gpitriggertype(&r, &list), -1) << id;
        cmddata_free(&list);
    }
    // A kind other than 1 and 3 on an action leaf.
    ClientCmdData_t r = walk(CMDID_READ, Di + "GPI Input@Action Type@1@1").record;
    // The kind goes into the message as it stands: 1 for input actions and 3 for output actions,
    // as in 97 01 and 97 03. 2 lies between them, so a plain range check would let it through.
    r.num_arg1 = 2;
    CmdData *list = nullptr;
    EXPECT_EQ(ktr_enc_swr_gpiactiontype(&r, &list), -1);
    cmddata_free(&list);
    EXPECT_TRUE(logged("ktr_enc_swr_gpiactiontype: Illegal cmd2\n")) << log();
}

TEST_F(SwrDevIf, TestFireFiresOnlyOnPutAndSet)
{
    // The text after # is ignored. The port is sent as its number, 05, and not as a bit as on the
    // trigger leaves, where port 5 would be 10.
    EXPECT_EQ(walk(CMDID_PUT, Di + "GPI Output@Test Fire@5#anything").messages, (Msgs{"01 03 03 23 80 05"}));
    EXPECT_EQ(walk(CMDID_SET, Di + "GPI Output@Test Fire@5#").messages, (Msgs{"01 03 03 23 80 05"}));
    EXPECT_EQ(walk(CMDID_PUT, Di + "GPI Output@Test Fire@1#").messages, (Msgs{"01 03 03 23 80 01"}));
    // A subscription or a read must not set off the output, so these verbs have to fail without a
    // message, not fall back to firing.
    for (int verb : {CMDID_ADD, CMDID_REMOVE, CMDID_GET, CMDID_READ, CMDID_INITREAD}) {
        swr_kit::Walked w = walk(verb, Di + "GPI Output@Test Fire@5");
        EXPECT_EQ(w.result, -1) << verb;
        EXPECT_TRUE(w.messages.empty()) << verb;
    }
    // One record from a valid put is reused with the verb changed, so the verb is the only reason
    // left for refusing it.
    ClientCmdData_t r = walk(CMDID_PUT, Di + "GPI Output@Test Fire@5#").record;
    for (int verb : {CMDID_ASSIGN, CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_DEFAULT}) {
        r.cmdid = verb;
        nb_kit::Encoded e = nb_kit::encode_with(r.cmdargp->encfunc, r);
        EXPECT_EQ(e.result, -1) << verb;
        EXPECT_TRUE(e.messages.empty()) << verb;
    }
}

TEST_F(SwrDevIf, TheSetupTargetChoosesTheSwitcherInDualMode)
{
    codec_kit::panel_record({0, 0, 0, 0}, 2, 2);
    // Both puts are the same and only the host byte may differ: 02 for target 2 and 01 for target
    // 1. Going back to 1 afterwards shows that the first choice does not stick.
    sys_set_setuptarget(2);
    EXPECT_EQ(put("GPI Input@Trigger Type@3", "Level").messages, (Msgs{"02 03 05 20 97 00 04 04"})) << log();
    sys_set_setuptarget(1);
    EXPECT_EQ(put("GPI Input@Trigger Type@3", "Level").messages, (Msgs{"01 03 05 20 97 00 04 04"})) << log();
}

// The GPI items are kept in the switcher mirror only once its GPI rows
// exist; the generic leaves beside them decode from it now.
TEST_F(SwrDevIf, GenericLeavesDecodeTheSwitcherReport)
{
    TallyMode = 1;
    // Remote 4 is sent as 3 and VQE2 is 4, the same pair that the put rows send; the report has 0A
    // where the put has 8A.
    EXPECT_EQ(reported("Remote Assign@REMOTE4", {1, 3, 4, 0x20, 0x0A, 3, 4}), "VQE2");
    EXPECT_EQ(reported("Remove Assign@REMOTE1", {1, 3, 4, 0x20, 0x0A, 0, 1}), "Editor B");
    // Starts non-empty, so the empty text checked below must have been written by the decoder. It
    // gets null for its first two arguments, which it has to accept without reading them.
    char v[16] = "x";
    EXPECT_EQ(ktr_dec_swr_gpitestfire(nullptr, nullptr, v, sizeof v), 0);
    EXPECT_STREQ(v, "");
}

// The rows of the subtree: names, port bits and kinds.
TEST_F(SwrDevIf, RowsOfTheSubtree)
{
    int ports = 0;
    for (int p = 1; p <= 8; p++) {
        swr_kit::Walked w = walk(CMDID_READ, Di + "GPI Input@Trigger Type@" + std::to_string(p));
        // Port p is bit p - 1, so port 1 is 1 and port 8 is 128, the 80 seen in the messages.
        EXPECT_EQ(w.record.num_arg2, 1u << (p - 1)) << p;
        EXPECT_EQ(w.record.num_arg1, 0) << p;
        ports += w.result == 0;
        // Port p is paired with action 9 - p, for example port 2 with action 7. The two are equal
        // for no p from 1 to 8, so a row with port and action swapped shows up.
        w = walk(CMDID_READ, Di + "GPI Output@Action Type@" + std::to_string(p) + "@" + std::to_string(9 - p));
        EXPECT_EQ(w.record.num_arg1, 3) << p;
        EXPECT_EQ(w.record.cmdargp->cmd2, 9 - p) << p;
    }
    EXPECT_EQ(ports, 8);
    // AUX numbers go out unchanged, so AUX48 is hex 30, while Remote3 becomes 2. EDIT PVW takes
    // the number 0.
    for (int a = 1; a <= 48; a++) {
        EXPECT_EQ(walk(CMDID_READ, Di + "AUX Control@AUX" + std::to_string(a) + "@Remote3").messages,
                  (Msgs{swr_kit::hex({1, 3, 4, 0x20, 0x0B, 2, static_cast<uint8_t>(a)})}))
            << a;
    }
    // A name missing from the table gives -2, distinct from the -1 of an encoder that refuses a
    // verb or value.
    EXPECT_EQ(walk(CMDID_READ, Di + "AUX Control@AUX49@Remote3").result, -2);
    // Initial-read words: FC pairs only from V6.00 switchers, no test fire.
    EXPECT_EQ(walk(CMDID_READ, Di + "FC Format Assign@FC1@1@1").record.cmdargp->readflags, 0x1006);
    EXPECT_EQ(walk(CMDID_READ, Di + "GPI Output@Trigger Type@1").record.cmdargp->readflags, 0x6);
    // With no flags set, the initial read passes this leaf over; its encoder would answer that
    // verb with -1.
    EXPECT_EQ(walk(CMDID_PUT, Di + "GPI Output@Test Fire@1#").record.cmdargp->readflags, 0);
}

} // namespace
