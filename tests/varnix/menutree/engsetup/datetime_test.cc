// Engineering Setup@System@Maintenance: the date-and-time messages to the
// switchers and effects processors of this panel's record, their order and
// modes, the single-host form the initial read uses, and the values and
// verbs that are refused.
#include "tests/support/bytes.h"
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include <string>
#include <vector>

namespace {

using setup_kit::Msgs;
using setup_kit::walk;

// Drives the date-and-time encoders in two ways and compares their messages as hex text. walk
// takes a "path#value" line through the menu tree to sys_enc_setup_datetime, which yields a
// message for each unit that is due; host_record builds a ClientCmdData_t by hand for
// sys_enc_setup_datetime_host, which yields one message for the host named in num_arg1. Both
// encoders need the connection record that codec_kit::panel_record sets up, so a test calls it
// before encoding. A refusal shows as result -1, an empty list and, where a text is checked, a
// line in the log.
constexpr const char *DateTime = "Engineering Setup@System@Maintenance@DateTime";

// Holds the helpers for the single-host encoder, which the tests call directly with a record and a
// list of their own instead of going through walk.
class DateTimeSetting : public setup_kit::Fixture {
protected:
    // A command record on a one-off row of sys_enc_setup_datetime_host.
    static ClientCmdData_t host_record(int cmdid, int host, const char *value)
    {
        ClientCmdData_t r;
        // Members not set below must read as zero, since a local record starts with undefined
        // contents.
        memset(&r, 0, sizeof r);
        r.cmdargp = &HostRow;
        r.cmdid = cmdid;
        r.pid = 8;
        // The host number travels in num_arg1 and comes back as the first byte of the message:
        // host 5 gives a message that starts with 05.
        r.num_arg1 = static_cast<uint16_t>(host);
        r.sendhostinfo = 0x6000 | 0x8000;
        r.vqe_sendcm = 0x0100;
        snprintf(r.value, sizeof r.value, "%s", value);
        return r;
    }
    static Msgs hex_of(CmdData *list)
    {
        // A null list gives an empty Msgs. The nodes are only read here, so the caller still has
        // to free the list.
        Msgs out;
        for (CmdData *n = list; n != nullptr; n = n->next)
            out.push_back(swr_kit::hex(n->data, n->length));
        return out;
    }
    // The row is static because host_record returns a record that keeps a pointer to it; a local
    // row would be gone by the time the encoder reads it.
    static inline CmdString_t HostRow{"", 0, 0x00, 0x90, nullptr, sys_enc_setup_datetime_host, nullptr, -1, 0, 0, 0};
};

struct DateTimeCase {
    const char *name;
    // Ids of the effects processors, 0 for an empty place. The host byte is the id plus 2, so id 3
    // is addressed as 05 whatever place it stands in.
    int vqe[4];
    int swr2;
    uint8_t opmode;
    uint8_t swr_funclist_b3; // 0x04: the switcher is dual-processor
    Msgs expect;
};

// The order expected is switcher 1, effects processors 1 and 2, switcher 2, effects processors 3
// and 4, so the host bytes run 01 03 04 02 05 06 and not upwards. The time is the last four bytes,
// high byte first: 5F5E1000 becomes 5F 5E 10 00. The byte before the 20 or the 01 counts what
// follows it, 07 for a switcher and 08 for an effects processor.
const DateTimeCase DateTimeCases[] = {
    {"switcher 1 and effects processors 1 and 2, no dual mode",
     {1, 2, 0, 0},
     0,
     0,
     0,
     {"01 03 07 20 C8 90 5F 5E 10 00", "03 08 08 01 80 00 90 5F 5E 10 00", "04 08 08 01 80 00 90 5F 5E 10 00"}},
    {"dual simultaneous, all six units",
     {1, 2, 3, 4},
     2,
     2,
     0,
     {"01 03 07 20 C8 90 5F 5E 10 00", "03 08 08 01 80 00 90 5F 5E 10 00", "04 08 08 01 80 00 90 5F 5E 10 00",
      "02 03 07 20 C8 90 5F 5E 10 00", "05 08 08 01 80 00 90 5F 5E 10 00", "06 08 08 01 80 00 90 5F 5E 10 00"}},
    {"dual-processor switcher only: switcher 2 yes, effects processors 3 and 4 no",
     {1, 2, 3, 4},
     2,
     0,
     0x04,
     {"01 03 07 20 C8 90 5F 5E 10 00", "03 08 08 01 80 00 90 5F 5E 10 00", "04 08 08 01 80 00 90 5F 5E 10 00",
      "02 03 07 20 C8 90 5F 5E 10 00"}},
    {"single operation, all six units: switcher 2 and effects processors 3, 4 left out",
     {1, 2, 3, 4},
     2,
     0,
     0,
     {"01 03 07 20 C8 90 5F 5E 10 00", "03 08 08 01 80 00 90 5F 5E 10 00", "04 08 08 01 80 00 90 5F 5E 10 00"}},
    {"an effects processor's message goes to its id plus 2",
     {3, 0, 0, 0},
     0,
     0,
     0,
     {"01 03 07 20 C8 90 5F 5E 10 00", "05 08 08 01 80 00 90 5F 5E 10 00"}},
};

TEST_F(DateTimeSetting, OneMessagePerPresentUnitInTheFixedOrder)
{
    for (const DateTimeCase &c : DateTimeCases) {
        // The cases share global state, so each one starts from a reset; otherwise units of the
        // case before could still be present.
        codec_kit::reset();
        // Both entries are 1 in every case, so the cases differ only in the record, the mode and
        // the function list byte.
        procstatus_ktr[0] = procstatus_ktr[1] = 1;
        codec_kit::panel_record(c.vqe, c.swr2, c.opmode);
        setup_kit::functionlist(1, false, c.swr_funclist_b3);
        swr_kit::Walked w = walk(CMDID_PUT, testsupport::concat({DateTime, "#5F5E1000"}));
        EXPECT_EQ(w.result, 0) << c.name << "\n" << log();
        EXPECT_EQ(w.messages, c.expect) << c.name;
        // The row keeps the host byte of each message.
        EXPECT_EQ(w.record.sendhostinfo & 0x5000, 0x5000) << c.name;
        EXPECT_EQ(w.record.vqe_sendcm & 0x100, 0x100) << c.name;
    }
}

TEST_F(DateTimeSetting, SetIsPutAndThePrefixOrBlanksGiveTheSameBytes)
{
    codec_kit::panel_record({1, 0, 0, 0}, 0, 0);
    const Msgs expect = {"01 03 07 20 C8 90 00 00 00 2A", "03 08 08 01 80 00 90 00 00 00 2A"};
    // Upper and lower case digits, either prefix, leading blanks and leading zeros all give the
    // value 0x2A. The last form has 16 digits, so it is the value that is limited and not the
    // number of digits.
    for (const char *v : {"2A", "0x2A", "0X2a", "  2a", "0000002A", "0x000000000000002A"}) {
        EXPECT_EQ(walk(CMDID_PUT, testsupport::concat({DateTime, "#", v})).messages, expect) << v;
        EXPECT_EQ(walk(CMDID_SET, testsupport::concat({DateTime, "#", v})).messages, expect) << v;
    }
    // FFFFFFFF is the largest time that fits the four bytes; the next value, 100000000, is among
    // the refused ones in the following test.
    EXPECT_EQ(walk(CMDID_PUT, testsupport::concat({DateTime, "#FFFFFFFF"})).messages,
              (Msgs{"01 03 07 20 C8 90 FF FF FF FF", "03 08 08 01 80 00 90 FF FF FF FF"}));
}

TEST_F(DateTimeSetting, ATimeThatIsNotHexadecimalIsRefusedAndNothingIsSent)
{
    // The record is a dual simultaneous one with several units present, so a refused value has to
    // hold back the messages to all of them, not just the first.
    codec_kit::panel_record({1, 2, 0, 0}, 2, 2);
    // Covers no digits at all (empty, or a bare 0x), a wrong letter, a blank between digits, a
    // sign, a value one past 32 bits and a second field after a comma.
    for (const char *v : {"", "xyz", "12G4", "0x", "12 34", "-1", "+1A", "100000000", "1A,2"}) {
        swr_kit::Walked w = walk(CMDID_PUT, testsupport::concat({DateTime, "#", v}));
        EXPECT_EQ(w.result, -1) << "[" << v << "]";
        EXPECT_TRUE(w.messages.empty()) << v;
    }
    EXPECT_TRUE(logged("sys_enc_setup_datetime: illegal time value [xyz], nothing sent.")) << log();
    // Host 3 is a valid host, so the value alone is the reason for the refusal.
    ClientCmdData_t r = host_record(CMDID_PUT, 3, "later");
    CmdData *list = nullptr;
    EXPECT_EQ(sys_enc_setup_datetime_host(&r, &list), -1);
    EXPECT_EQ(list, nullptr);
    EXPECT_TRUE(logged("sys_enc_setup_datetime_host: illegal time value [later], nothing sent.")) << log();
}

TEST_F(DateTimeSetting, OnlyPutAndSetAreServed)
{
    codec_kit::panel_record({1, 0, 0, 0}, 0, 0);
    for (int verb : {CMDID_ADD, CMDID_READ, CMDID_GET, CMDID_REMOVE, CMDID_INITREAD}) {
        swr_kit::Walked w = walk(verb, DateTime);
        EXPECT_EQ(w.result, -1) << verb;
        EXPECT_TRUE(w.messages.empty()) << verb;
    }
    // These verbs are given to the encoder directly on a hand-made row, without the walker, so the
    // refusal is the encoder's own. The value "1" is a legal time, which leaves the verb as the
    // only thing to refuse.
    CmdString_t row{"DateTime", 0, 0, 0, nullptr, sys_enc_setup_datetime, nullptr, -1, 0, 0, 0};
    for (int verb : {CMDID_LOGIN, CMDID_LOGOUT, CMDID_ASSIGN, CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_RAW,
                     CMDID_DEFAULT}) {
        ClientCmdData_t r;
        memset(&r, 0, sizeof r);
        r.cmdargp = &row;
        r.cmdid = verb;
        snprintf(r.value, sizeof r.value, "1");
        CmdData *list = nullptr;
        EXPECT_EQ(sys_enc_setup_datetime(&r, &list), -1) << verb;
        EXPECT_EQ(list, nullptr) << verb;
        ClientCmdData_t h = host_record(verb, 3, "1");
        EXPECT_EQ(sys_enc_setup_datetime_host(&h, &list), -1) << verb;
        EXPECT_EQ(list, nullptr) << verb;
    }
}

TEST_F(DateTimeSetting, WithoutAConnectionRecordNothingIsSent)
{
    // After the reset no panel_record call follows, so the search for the connection fails even
    // though verb, value and host are all valid.
    codec_kit::reset();
    swr_kit::Walked w = walk(CMDID_PUT, std::string(DateTime) + "#1");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(logged("sys_enc_setup_datetime: sys_search_my_connection error.")) << log();
    ClientCmdData_t r = host_record(CMDID_PUT, 3, "1");
    CmdData *list = nullptr;
    EXPECT_EQ(sys_enc_setup_datetime_host(&r, &list), -1);
    EXPECT_EQ(list, nullptr);
    EXPECT_TRUE(logged("sys_enc_setup_datetime_host: sys_search_my_connection error.")) << log();
}

TEST_F(DateTimeSetting, RowsOfTheSubtreeWithoutEncoderAreRefusedByTheWalker)
{
    const char *paths[] = {"Engineering Setup@System@Maintenance#1", "Engineering Setup@System@Maintenance@MC#1",
                           "Engineering Setup@System@Maintenance@MC@List#1",
                           "Engineering Setup@System@Maintenance@MC@Format#1",
                           "Engineering Setup@System@Maintenance@Time#1"};
    for (const char *p : paths) {
        char line[512];
        snprintf(line, sizeof line, "put %s", p);
        process_client_command(line, 0);
    }
    // One log text stands for all five paths, while the empty frame list below covers each of
    // them.
    EXPECT_TRUE(logged("No function available for Encode.")) << log();
    EXPECT_TRUE(setup_kit::proc_frames().empty());
}

struct HostCase {
    const char *name;
    int host;
    Msgs expect;
};

// The host selects the form of the message: 1 and 2 get the switcher form with 20 C8, 3 to 6 the
// effects processor form with 01 80 00.
const HostCase HostCases[] = {
    {"switcher 1", 1, {"01 03 07 20 C8 90 12 34 56 78"}},
    {"switcher 2", 2, {"02 03 07 20 C8 90 12 34 56 78"}},
    {"effects processor 1", 3, {"03 08 08 01 80 00 90 12 34 56 78"}},
    {"effects processor 4", 6, {"06 08 08 01 80 00 90 12 34 56 78"}},
};

TEST_F(DateTimeSetting, SingleHostFormAppendsOneMessageAtTheEnd)
{
    // Every unit is present and the mode is dual simultaneous, so hosts 1 to 6 are all due.
    codec_kit::panel_record({1, 2, 3, 4}, 2, 2);
    for (const HostCase &c : HostCases) {
        ClientCmdData_t r = host_record(CMDID_PUT, c.host, "12345678");
        CmdData *list = nullptr;
        EXPECT_EQ(sys_enc_setup_datetime_host(&r, &list), 0) << c.name;
        EXPECT_EQ(hex_of(list), c.expect) << c.name;
        cmddata_free(&list);
    }
    // Behind the messages already in the list.
    const uint8_t first[] = {0x09, 0x09};
    // The list is filled first to show that the encoder adds to the end and leaves earlier nodes
    // alone: 09 09 stays in front of the message to host 5.
    CmdData *list = nullptr;
    cmddata_append(&list, first, 2);
    ClientCmdData_t r = host_record(CMDID_SET, 5, "0x12345678");
    EXPECT_EQ(sys_enc_setup_datetime_host(&r, &list), 0);
    EXPECT_EQ(hex_of(list), (Msgs{"09 09", "05 08 08 01 80 00 90 12 34 56 78"}));
    cmddata_free(&list);
}

TEST_F(DateTimeSetting, SingleHostFormRefusesAHostOutside1To6)
{
    codec_kit::panel_record({1, 2, 3, 4}, 2, 2);
    // 0 and 7 lie just outside the range at either end. A refusal leaves the list null, so there
    // is nothing to free.
    for (int host : {0, 7, 128, 255}) {
        ClientCmdData_t r = host_record(CMDID_PUT, host, "1");
        CmdData *list = nullptr;
        EXPECT_EQ(sys_enc_setup_datetime_host(&r, &list), -1) << host;
        EXPECT_EQ(list, nullptr) << host;
    }
    EXPECT_TRUE(logged("sys_enc_setup_datetime_host: illegal host [0].")) << log();
    EXPECT_TRUE(logged("sys_enc_setup_datetime_host: illegal host [7].")) << log();
}

TEST_F(DateTimeSetting, TreeRows)
{
    const CmdString_t *m = switcher_kit::row_at("Engineering Setup@System@Maintenance");
    // An assertion and not an expectation, because the pointer is read in the next lines.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->child, EngSetupV01H07_tbl);
    EXPECT_EQ(m->encfunc, nullptr);
    EXPECT_EQ(m->commondata, 0u);
    EXPECT_EQ(m->descflags, 0);
    struct Row {
        const char *name;
        uint32_t commondata;
        const CmdString_t *child;
        EncFunc enc;
    };
    const Row rows[] = {
        {"MC", 0, EngSetupV01H07C11_tbl, nullptr},
        {"DateTime", 0x51000000u, nullptr, sys_enc_setup_datetime},
        {"Time", 0, nullptr, nullptr},
    };
    int n = 0;
    // The table ends at a row with a null name. The assertion inside keeps n within rows if the
    // table grows, and the count after the loop catches a table that has become shorter.
    for (const CmdString_t *r = EngSetupV01H07_tbl; r->name != nullptr; r++, n++) {
        ASSERT_LT(n, 3);
        EXPECT_STREQ(r->name, rows[n].name);
        EXPECT_EQ(r->commondata, rows[n].commondata) << r->name;
        EXPECT_EQ(r->child, rows[n].child) << r->name;
        EXPECT_EQ(r->encfunc, rows[n].enc) << r->name;
        EXPECT_EQ(r->decfunc, nullptr) << r->name;
        EXPECT_EQ(r->cmd1, 0) << r->name;
        EXPECT_EQ(r->cmd2, 0) << r->name;
        EXPECT_EQ(r->scvindex, -1) << r->name;
        EXPECT_EQ(r->readflags, 0) << r->name;
    }
    EXPECT_EQ(n, 3);
    EXPECT_STREQ(EngSetupV01H07C11_tbl[0].name, "List");
    EXPECT_STREQ(EngSetupV01H07C11_tbl[1].name, "Format");
    EXPECT_EQ(EngSetupV01H07C11_tbl[2].name, nullptr);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(EngSetupV01H07C11_tbl[i].encfunc, nullptr);
        EXPECT_EQ(EngSetupV01H07C11_tbl[i].child, nullptr);
    }
}

} // namespace
