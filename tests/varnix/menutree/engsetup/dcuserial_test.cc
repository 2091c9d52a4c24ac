// Device control units, serial ports: the unit's command ids, the word and
// constant leaves, port and P-Bus names bounded by their fields, the name
// clears, the P-Bus delays, the active status and the decoders.
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_dcu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using setup_kit::Msgs;
using setup_kit::walk;

// Each prefix ends in "@" so that a leaf path can be appended directly. The two unit prefixes
// differ in the message only by 0x10 in the command's last byte: "SCU Select" is B0 02 for DCU1
// and B0 12 for DCU2. The P-Bus prefix names no unit number; the two numbers that follow it go out
// as data bytes, so "2@23" gives 02 17.
const std::string Sp1 = "Engineering Setup@DCU1@Serial Port Assign@";
const std::string Sp2 = "Engineering Setup@DCU2@Serial Port Assign@";
const std::string PBus = "Engineering Setup@DCU@Serial Port Assign@P-Bus@";

class DcuSerial : public setup_kit::Fixture {
protected:
    // Joins path and value with "#", the form in which a put arrives, and walks it through the
    // menu tree. The result and the messages come back together, so a refusal can be told from a
    // put that sends nothing.
    static swr_kit::Walked put(const std::string &path, const std::string &value)
    {
        return walk(CMDID_PUT, path + "#" + value);
    }
    // Feeds the report in first and adds the subscription afterwards, so the value is already held
    // when the decoder runs. The returned text therefore comes from the reported bytes, not from a
    // placeholder.
    static std::string reported(const std::string &path, const swr_kit::Bytes &report)
    {
        swr_kit::panel_write(report);
        swr_kit::Walked w = walk(CMDID_ADD, path);
        EXPECT_EQ(w.result, 0) << path;
        swr_kit::Subscription s;
        swr_kit::subscribe(s, w);
        return swr_kit::decode(s);
    }
};

// One put with its expected outcome. Result and messages are separate because an empty message
// list goes with both outcomes: "Tape" returns 0 and "256" returns -1, and neither sends anything.
struct PutRow {
    std::string path;
    const char *value;
    int result;
    Msgs messages;
};

// The second byte pair of a message counts the bytes after it: "DDR VDCP" on port 7 sends 00 0C B0
// 10 07 04, six bytes, so the count is 00 06. The same word can have different codes per leaf: "No
// Assign" is 00 for the device type and FF for the DDR type. Extended VTR constants go out one
// lower than their path number, 4 as 03, while the other families send the number as it stands.
const PutRow PutRows[] = {
    {Sp2 + "Device Type Set@7", "DDR VDCP", 0, {"00 04 00 06 00 0C B0 10 07 04"}},
    {Sp1 + "Device Type Set@7", "DDR VDCP", 0, {"00 04 00 06 00 0C B0 00 07 04"}},
    {Sp2 + "Device Type Set@7", "Simple VDCP", 0, {"00 04 00 06 00 0C B0 10 07 08"}},
    {Sp1 + "Device Type Set@30", "No Assign", 0, {"00 04 00 06 00 0C B0 00 1E 00"}},
    // A word outside the item's table sends nothing and succeeds.
    {Sp1 + "Device Type Set@1", "Tape", 0, {}},
    {Sp1 + "SCU Select@2", "SCU3", 0, {"00 04 00 06 00 0C B0 02 02 03"}},
    {Sp2 + "SCU Select@2", "SCU1", 0, {"00 04 00 06 00 0C B0 12 02 01"}},
    {Sp1 + "VTR@3@TC Source", "LTC:VITC", 0, {"00 04 00 06 00 0C B2 01 03 01"}},
    {Sp1 + "VTR@3@Constant@16", "255", 0, {"00 04 00 07 00 0C B2 00 03 10 FF"}},
    {Sp2 + "VTR@3@Constant@1", "0", 0, {"00 04 00 07 00 0C B2 10 03 01 00"}},
    {Sp1 + "VTR@3@Constant@16", "256", -1, {}},
    {Sp1 + "VTR@3@Constant@16", "-1", -1, {}},
    {Sp1 + "VTR@3@Constant@16", "1x", -1, {}},
    {Sp1 + "DDR RK7L@4@DDR Type", "No Assign", 0, {"00 04 00 06 00 0C B3 01 04 FF"}},
    {Sp1 + "DDR RK7L@4@TC Source", "TIMER", 0, {"00 04 00 06 00 0C B3 02 04 02"}},
    {Sp2 + "DDR RK7L@4@Constant@5", "9", 0, {"00 04 00 07 00 0C B3 10 04 05 09"}},
    {Sp2 + "DDR VDCP@7@DDR Type", "Recorder", 0, {"00 04 00 06 00 0C B4 11 07 02"}},
    {Sp2 + "Simple VDCP@7@DDR Type", "Recorder", 0, {"00 04 00 06 00 0C B4 11 07 02"}},
    {Sp1 + "DDR VDCP@7@Constant@9", "12", 0, {"00 04 00 07 00 0C B4 00 07 09 0C"}},
    {Sp2 + "Simple VDCP@7@Constant@1", "1", 0, {"00 04 00 07 00 0C B4 10 07 01 01"}},
    {Sp1 + "DDR VDCP@7@TC Sense", "SOM", 0, {"00 04 00 06 00 0C B4 02 07 02"}},
    {Sp1 + "DDR VDCP@7@Name Mode", "Variable", 0, {"00 04 00 06 00 0C B4 03 07 02"}},
    {Sp1 + "DDR VDCP@7@Frame Control Mode", "Non Drop", 0, {"00 04 00 06 00 0C B4 04 07 02"}},
    {Sp1 + "DDR VDCP@7@Loop", "true", 0, {"00 04 00 06 00 0C B4 05 07 01"}},
    {Sp2 + "DDR VDCP@7@Recue", "false", 0, {"00 04 00 06 00 0C B4 16 07 00"}},
    {Sp1 + "Extended VTR@2@Constant@1", "7", 0, {"00 04 00 07 00 0C B5 00 02 00 07"}},
    {Sp2 + "Extended VTR@2@Constant@4", "7", 0, {"00 04 00 07 00 0C B5 10 02 03 07"}},
    {Sp1 + "Name Clear", "30",
     0,
     {"00 04 00 15 00 0C B0 01 1E 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}},
    {Sp1 + "Name Clear", "31", -1, {}},
    {Sp1 + "Name Clear", "0", -1, {}},
    {PBus + "2@23@Name Clear", "null", 0, {"00 04 00 0E 00 0C B1 01 02 17 00 00 00 00 00 00 00 00"}},
    {PBus + "2@23@Name Clear", "Null", -1, {}},
    {PBus + "1@0@Delay@18", "60", 0, {"00 04 00 08 00 0C B1 00 01 00 12 3C"}},
    {PBus + "1@0@Delay@1", "61", -1, {}},
    {PBus + "3@5@Name Set", "VTR-A", 0, {"00 04 00 0E 00 0C B1 01 03 05 56 54 52 2D 41 00 00 00"}},
};

// Compares result and messages for each row without stopping at a mismatch, so one run lists every
// leaf that changed.
TEST_F(DcuSerial, PutsOfEveryLeafKind)
{
    for (const PutRow &c : PutRows) {
        swr_kit::Walked w = put(c.path, c.value);
        EXPECT_EQ(w.result, c.result) << c.path << " " << c.value << "\n" << log();
        EXPECT_EQ(w.messages, c.messages) << c.path << " " << c.value;
    }
}

// Both name fields have a fixed width, 16 bytes for a port and 8 for a P-Bus device, so the
// message length is the same for a cut name and a padded one.
TEST_F(DcuSerial, NamesAreCutToTheirFieldsAndEmptyNamesFail)
{
    // The level is changed for the log checks below and set to 3 at the end. The checks in between
    // are EXPECTs, which do not leave the test, so the last line is reached even after a mismatch.
    Log_SetLevel(0);
    // 26 letters are cut to 41 to 50, A to P. A full field carries no closing zero, so a reader of
    // it must stop at 16 bytes.
    EXPECT_EQ(put(Sp1 + "Name Set@1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ").messages,
              (Msgs{"00 04 00 15 00 0C B0 01 01 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50"}));
    // Three letters are followed by 13 zeros; the count stays 00 15, 5 bytes up to the port and 16
    // of name.
    EXPECT_EQ(put(Sp2 + "Name Set@2", "VTR").messages,
              (Msgs{"00 04 00 15 00 0C B0 11 02 56 54 52 00 00 00 00 00 00 00 00 00 00 00 00 00"}));
    EXPECT_EQ(put(PBus + "1@0@Name Set", "ABCDEFGHIJ").messages,
              (Msgs{"00 04 00 0E 00 0C B1 01 01 00 41 42 43 44 45 46 47 48"}));
    // An empty name is not a way to blank the field; the Name Clear leaf does that by sending the
    // zeros itself.
    swr_kit::Walked w = put(Sp1 + "Name Set@1", "");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_TRUE(logged("pnl_enc_dcu_serialname: ERROR, invalid serial port name")) << log();
    w = put(PBus + "1@0@Name Set", "");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(logged("pnl_enc_dcu_serialpbusname: ERROR, invalid device name")) << log();
    // Name Clear on the P-Bus takes the exact word "null", so any other text is refused and logged
    // as an invalid value.
    w = put(PBus + "1@0@Name Clear", "x");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(logged("pnl_enc_dcu_serialpbusnameclear: ERROR, invalid value")) << log();
    Log_SetLevel(3);
}

// A read is the put's message with bit 0x80 of the command taken off and the value left out: B0 10
// 07 04 becomes 30 10 07, and the count drops from 6 to 5.
TEST_F(DcuSerial, ReadFormsAndRefusedVerbs)
{
    EXPECT_EQ(walk(CMDID_READ, Sp2 + "Device Type Set@7").messages, (Msgs{"00 04 00 05 00 0C 30 10 07"}));
    EXPECT_EQ(walk(CMDID_INITREAD, Sp1 + "VTR@3@Constant@16").messages, (Msgs{"00 04 00 06 00 0C 32 00 03 10"}));
    // The record of a good read is given another verb and handed to the row's encoder directly.
    // This tests the encoder's own handling of the verb, whatever the tree walk does with it. Here
    // it yields the write command without a port or data.
    ClientCmdData_t a = walk(CMDID_READ, Sp1 + "Name Clear").record;
    a.cmdid = CMDID_ASSIGN;
    EXPECT_EQ(nb_kit::encode_with(a.cmdargp->encfunc, a).messages, (Msgs{"00 04 00 04 00 0C B0 01"}));
    EXPECT_EQ(walk(CMDID_READ, Sp1 + "Name Clear").messages, (Msgs{"00 04 00 04 00 0C 30 01"}));
    EXPECT_EQ(walk(CMDID_READ, Sp2 + "Active Status").messages, (Msgs{"00 04 00 04 00 0C 30 1F"}));
    EXPECT_EQ(walk(CMDID_ADD, Sp1 + "Active Status").messages, (Msgs{"00 04 00 04 00 0C 30 0F"}));
    // The status leaf refuses this verb, unlike Name Clear above, as it has no write form; PUT and
    // SET fail below as well.
    a = walk(CMDID_READ, Sp1 + "Active Status").record;
    a.cmdid = CMDID_ASSIGN;
    EXPECT_EQ(nb_kit::encode_with(a.cmdargp->encfunc, a).result, -1);
    for (int verb : {CMDID_PUT, CMDID_SET}) {
        swr_kit::Walked w = walk(verb, Sp1 + "Active Status#1");
        EXPECT_EQ(w.result, -1) << verb;
        EXPECT_TRUE(w.messages.empty());
    }
    EXPECT_EQ(walk(CMDID_GET, PBus + "3@23@Delay@18").messages, (Msgs{"00 04 00 07 00 0C 31 00 03 17 12"}));
    // A unit other than 1 or 2, a device past 23 and a constant index past
    // the family's limit fail without a message.
    ClientCmdData_t r = walk(CMDID_READ, Sp1 + "Device Type Set@7").record;
    // Starting from a valid record and spoiling one field makes that field the only possible cause
    // of the failure.
    r.num_arg1 = 0;
    // One list head serves all the direct encoder calls, so it is released after each call, failed
    // ones included, before the next encoder receives it.
    CmdData *list = nullptr;
    EXPECT_EQ(pnl_enc_dcu_serialtype(&r, &list), -1);
    cmddata_free(&list);
    r = walk(CMDID_READ, PBus + "1@0@Name Set").record;
    // 24 is the first number refused; device 23 is accepted by the Delay read above.
    r.num_arg2 = 24;
    EXPECT_EQ(pnl_enc_dcu_serialpbusname(&r, &list), -1);
    cmddata_free(&list);
    // A hand-made row lets the constant index in cmd2 go beyond what the tree offers. The record
    // points at this local row, so later changes to it reach the encoder without touching the
    // record.
    CmdString_t row{"5", 0, 0, 5, nullptr, pnl_enc_dcu_serialdveousconstant, nullptr, -1, 0, 0, 0};
    r = walk(CMDID_READ, Sp1 + "Extended VTR@2@Constant@4").record;
    r.cmdargp = &row;
    EXPECT_EQ(pnl_enc_dcu_serialdveousconstant(&r, &list), -1);
    cmddata_free(&list);
    row.cmd2 = 10;
    row.encfunc = pnl_enc_dcu_serialddrrk7lconstant;
    EXPECT_EQ(pnl_enc_dcu_serialddrrk7lconstant(&r, &list), -1);
    cmddata_free(&list);
    // The last index accepted. Its success shows that the failure at 10 comes from the limit and
    // not from the record, which was borrowed from another family.
    row.cmd2 = 9;
    EXPECT_EQ(pnl_enc_dcu_serialddrrk7lconstant(&r, &list), 0);
    cmddata_free(&list);
}

// Reports have the layout of the put messages with the read command, 30 in place of B0, and the
// same value codes: 08 comes back as "Simple VDCP", the word that a put sends as 08.
TEST_F(DcuSerial, DecodersReportTheMirror)
{
    EXPECT_EQ(reported(Sp2 + "Device Type Set@7", {0, 4, 0, 6, 0, 0x0C, 0x30, 0x10, 7, 8}), "Simple VDCP");
    EXPECT_EQ(reported(Sp1 + "VTR@3@Constant@16", {0, 4, 0, 7, 0, 0x0C, 0x32, 0x00, 3, 16, 200}), "200");
    // The extended VTR's constants 1-4 are reported as 0-3, each in its own
    // place: port 2's fourth is not port 3's first.
    EXPECT_EQ(reported(Sp1 + "Extended VTR@2@Constant@1", {0, 4, 0, 7, 0, 0x0C, 0x35, 0x00, 2, 0, 9}), "9");
    EXPECT_EQ(reported(Sp1 + "Extended VTR@3@Constant@1", {0, 4, 0, 7, 0, 0x0C, 0x35, 0x00, 3, 0, 5}), "5");
    EXPECT_EQ(reported(Sp1 + "Extended VTR@2@Constant@4", {0, 4, 0, 7, 0, 0x0C, 0x35, 0x00, 2, 3, 11}), "11");
    EXPECT_EQ(reported(Sp2 + "Extended VTR@30@Constant@4", {0, 4, 0, 7, 0, 0x0C, 0x35, 0x10, 30, 3, 12}), "12");
    EXPECT_EQ(reported(Sp1 + "Extended VTR@3@Constant@1", {0, 4, 0, 7, 0, 0x0C, 0x35, 0x00, 3, 0, 5}), "5");
    // The count 0x15 covers 5 bytes up to the port and 16 letters. The name fills its field
    // without a closing zero, so the decoder has to end the text by itself.
    swr_kit::Bytes name = {0, 4, 0, 0x15, 0, 0x0C, 0x30, 0x01, 9};
    for (char c : std::string("ABCDEFGHIJKLMNOP"))
        name.push_back(static_cast<uint8_t>(c));
    EXPECT_EQ(reported(Sp1 + "Name Set@9", name), "ABCDEFGHIJKLMNOP");
    // The shorter name checks the other case: the text ends at the first zero of the eight bytes.
    swr_kit::Bytes pname = {0, 4, 0, 0x0E, 0, 0x0C, 0x31, 0x01, 2, 4, 'D', 'V', 'E', 0, 0, 0, 0, 0};
    EXPECT_EQ(reported(PBus + "2@4@Name Set", pname), "DVE");
    EXPECT_EQ(reported(PBus + "2@4@Delay@3", {0, 4, 0, 8, 0, 0x0C, 0x31, 0x00, 2, 4, 3, 45}), "45");
    // The count 34 is four bytes of command plus one status byte for each of 30 ports. Multiples
    // of 3 give every port its own value, so a shifted or repeated port would show.
    swr_kit::Bytes status = {0, 4, 0, 34, 0, 0x0C, 0x30, 0x0F};
    for (int i = 0; i < 30; i++)
        status.push_back(static_cast<uint8_t>(i * 3));
    std::string st = reported(Sp1 + "Active Status", status);
    // 30 values have 29 commas between them. The first nine characters reach into the fifth value,
    // 12, and the last value is 29 * 3 = 87.
    EXPECT_EQ(std::count(st.begin(), st.end(), ','), 29) << st;
    EXPECT_EQ(st.substr(0, 9), "0,3,6,9,1") << st;
    EXPECT_EQ(st.substr(st.size() - 3), ",87") << st;
    // The buffer starts as "x" so that the empty text proves the decoder wrote to it. A clear has
    // no value to report, and both decoders succeed even with null for their first two arguments.
    char v[16] = "x";
    EXPECT_EQ(pnl_dec_dcu_serialnameclear(nullptr, nullptr, v, sizeof v), 0);
    EXPECT_STREQ(v, "");
    EXPECT_EQ(pnl_dec_dcu_serialpbusnameclear(nullptr, nullptr, v, sizeof v), 0);
    EXPECT_STREQ(v, "");
}

} // namespace
