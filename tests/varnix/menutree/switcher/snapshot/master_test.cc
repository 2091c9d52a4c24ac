// Master snapshots and master timelines: the command encoders, the list
// reads, the list lines and the decoders over the panel mirror.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/core/sendqueue.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/snapshot/ss_master.h"

using namespace nb_kit;

namespace {

class MasterSnapshot : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    // The row of table t named name.
    static const CmdString_t *find(const CmdString_t *t, const char *name)
    {
        for (; t->name != nullptr; t++)
            if (strcmp(t->name, name) == 0)
                return t;
        return nullptr;
    }
    // A record on row of "Snapshot@Master Snapshot" (aid 15) with kind.
    static ClientCmdData_t rec(const CmdString_t *r, int cmdid, const char *value, int kind = 0)
    {
        ClientCmdData_t c = record(r, cmdid, value, 15);
        c.num_arg1 = static_cast<uint16_t>(kind);
        return c;
    }
    const CmdString_t *lock = find(SnapshotV01_tbl, "Lock");
    const CmdString_t *copy = find(SnapshotV01_tbl, "Copy");
    const CmdString_t *move = find(SnapshotV01_tbl, "Move");
    const CmdString_t *swap = find(SnapshotV01_tbl, "Swap");
    const CmdString_t *del = find(SnapshotV01_tbl, "Delete");
    const CmdString_t *rename = find(SnapshotV01_tbl, "Rename");
    const CmdString_t *list = find(SnapshotV01H01_tbl, "List");
    const CmdString_t *current = find(SnapshotV01H01_tbl, "Current Register");
    const CmdString_t *store = find(SnapshotV01H01C01_tbl, "Store");

    // The 45 column values as hex text, column c holding v[c].
    static std::string contents(std::vector<std::pair<int, int>> set)
    {
        uint8_t raw[90] = {};
        for (auto [c, v] : set) {
            raw[2 * c] = static_cast<uint8_t>(v >> 8);
            raw[2 * c + 1] = static_cast<uint8_t>(v);
        }
        return hex(raw, 90);
    }
};

using Msgs = std::vector<std::string>;

TEST_F(MasterSnapshot, TablesOfTheBranch)
{
    ASSERT_TRUE(lock && copy && move && swap && del && rename && list && current && store);
    EXPECT_EQ(lock->cmd1, 0x0001);
    EXPECT_EQ(copy->cmd1, 0x0100);
    EXPECT_EQ(move->cmd1, 0x0101);
    EXPECT_EQ(del->cmd1, 0x0102);
    EXPECT_EQ(swap->cmd1, 0x0104);
    EXPECT_EQ(rename->cmd1, 0x0000);
    EXPECT_EQ(current->cmd1, 0x0006);
    EXPECT_EQ(store->cmd1, 0x0003);
    EXPECT_EQ(list->decfunc, pnl_dec_ms_snapshot_register_list);
    EXPECT_EQ(current->decfunc, pnl_dec_ms_snapshot_register_current);
    EXPECT_EQ(find(SnapshotV01_tbl, "Store/Recall")->child, SnapshotV01H01_tbl);
    EXPECT_EQ(find(SnapshotV01H01_tbl, "Edit")->child, SnapshotV01H01C01_tbl);
    EXPECT_EQ(ms_column_count(0), 26);
    EXPECT_EQ(ms_column_count(1), 39);
    EXPECT_EQ(ms_column_count(2), 0);
}

// The path as the menu program sends it reaches the row with aid 15 and
// kind 0.
TEST_F(MasterSnapshot, PathSetsAreaAndKind)
{
    char line[] = "Snapshot@Master Snapshot@Lock#4,true";
    ClientCmdData_t c;
    memset(&c, 0, sizeof c);
    ASSERT_EQ(analyze_client_arg(CMDID_PUT, &c, line), 0);
    c.cmdid = CMDID_PUT;
    ASSERT_EQ(c.cmdargp, lock);
    EXPECT_EQ(c.aid, 15);
    EXPECT_EQ(c.num_arg1, 0);
    EXPECT_EQ(encode_with(lock->encfunc, c).messages, (Msgs{"00 04 00 08 00 0F 80 01 00 00 04 03"}));
}

TEST_F(MasterSnapshot, CommandEncoders)
{
    struct Case {
        const CmdString_t *row;
        int cmdid;
        const char *value;
        int kind;
        int result;
        Msgs messages;
    };
    const std::string store3 = "00 04 00 61 00 0F 80 03 00 00 03 " + contents({{1, 12}});
    const std::string store_tl = "00 04 00 61 00 0F 80 03 01 00 05 " + contents({{0, 1}, {24, 7}, {44, 9}});
    // Register 5 and the 39 timeline columns: the 1st, 21st and 39th set.
    std::string tl_value = "5";
    for (int f = 1; f <= 39; f++)
        tl_value += f == 1 ? ",1" : f == 21 ? ",7" : f == 39 ? ",9" : ",";
    std::string too_many = "3";
    for (int f = 0; f < 27; f++)
        too_many += ",1";
    const Case cases[] = {
        {lock, CMDID_PUT, "4,true", 0, 0, {"00 04 00 08 00 0F 80 01 00 00 04 03"}},
        {lock, CMDID_SET, "4,false", 0, 0, {"00 04 00 08 00 0F 80 01 00 00 04 02"}},
        {lock, CMDID_PUT, "4,true", 1, 0, {"00 04 00 08 00 0F 80 01 01 00 04 03"}},
        {lock, CMDID_ASSIGN, "", 0, 0, {"00 04 00 05 00 0F 80 01 00"}},
        {lock, CMDID_ADD, "", 0, 0, {"00 04 00 05 00 0F 00 01 00"}},
        {lock, CMDID_PUT, "4,true", 2, -1, {}},
        {lock, CMDID_PUT, "100,true", 0, -1, {}},
        {lock, CMDID_PUT, "4", 0, -1, {}},
        {lock, CMDID_DEFAULT, "", 0, -1, {}},
        {lock, CMDID_LOGIN, "", 0, -1, {}},
        {lock, CMDID_FIRSTREF, "", 0, -1, {}},
        {current, CMDID_PUT, "7", 0, 0, {"00 04 00 07 00 0F 80 06 00 00 07"}},
        {current, CMDID_ADD, "", 1, 0, {"00 04 00 05 00 0F 00 06 01"}},
        {current, CMDID_INITREAD, "", 0, 0, {"00 04 00 05 00 0F 00 06 00"}},
        {current, CMDID_PUT, "x", 0, -1, {}},
        {copy, CMDID_PUT, "1,3,10,true", 0, 0, {"00 04 00 0C 00 0F 81 00 00 00 01 00 03 00 0A 01"}},
        {move, CMDID_PUT, "1,3,10,W/o", 0, 0, {"00 04 00 0C 00 0F 81 01 00 00 01 00 03 00 0A 03"}},
        {swap, CMDID_SET, "0,0,99,", 1, 0, {"00 04 00 0C 00 0F 81 04 01 00 00 00 00 00 63 03"}},
        {copy, CMDID_PUT, "1,3,100,true", 0, -1, {}},
        {copy, CMDID_PUT, "1,3", 0, -1, {}},
        {del, CMDID_PUT, "2,5", 0, 0, {"00 04 00 09 00 0F 81 02 00 00 02 00 05"}},
        {del, CMDID_PUT, "2,-5", 0, -1, {}},
        {rename, CMDID_PUT, "3,ABCDEFGH", 0, 0, {"00 04 00 0F 00 0F 80 00 00 00 03 41 42 43 44 45 46 47 48"}},
        {rename, CMDID_PUT, "3,A,B", 0, 0, {"00 04 00 0A 00 0F 80 00 00 00 03 41 2C 42"}},
        {rename, CMDID_PUT, "3,ABCDEFGHI", 0, -1, {}},
        {rename, CMDID_PUT, "3,", 0, -1, {}},
        {rename, CMDID_PUT, "3", 0, -1, {}},
        {store, CMDID_PUT, "3,0,12", 0, 0, {store3}},
        {store, CMDID_PUT, "3,,12,,", 0, 0, {store3}},
        {store, CMDID_PUT, tl_value.c_str(), 1, 0, {store_tl}},
        {store, CMDID_PUT, "3,70000", 0, -1, {}},
        {store, CMDID_PUT, "3,a", 0, -1, {}},
        // 27 column values for the 26 columns of a master snapshot
        {store, CMDID_PUT, too_many.c_str(), 0, -1, {}},
    };
    for (const Case &k : cases) {
        ClientCmdData_t c = rec(k.row, k.cmdid, k.value, k.kind);
        Encoded e = encode_with(k.row->encfunc, c);
        EXPECT_EQ(e.result, k.result) << k.row->name << " " << k.value;
        if (k.result == 0) {
            EXPECT_EQ(e.messages, k.messages) << k.row->name << " " << k.value;
        }
    }
}

TEST_F(MasterSnapshot, RenameTooLongIsLogged)
{
    TestLog log;
    ClientCmdData_t c = rec(rename, CMDID_PUT, "3,ABCDEFGHI");
    EXPECT_EQ(encode_with(rename->encfunc, c).result, -1);
    EXPECT_TRUE(log.has("pnl_enc_ms_snapshot_register_rename: illegal register name [ABCDEFGHI], 1 to 8 characters."))
        << log.text();
}

TEST_F(MasterSnapshot, ListReadsEveryItemOfEveryRegister)
{
    for (int kind : {0, 1}) {
        ClientCmdData_t c = rec(list, CMDID_ADD, "", kind);
        Encoded e = encode_with(list->encfunc, c);
        ASSERT_EQ(e.result, 0);
        ASSERT_EQ(e.messages.size(), 300u);
        char k[4];
        snprintf(k, sizeof k, "%02X", kind);
        EXPECT_EQ(e.messages[0], std::string("00 04 00 07 00 0F 00 01 ") + k + " 00 00");
        EXPECT_EQ(e.messages[1], std::string("00 04 00 07 00 0F 00 00 ") + k + " 00 00");
        EXPECT_EQ(e.messages[2], std::string("00 04 00 07 00 0F 00 03 ") + k + " 00 00");
        EXPECT_EQ(e.messages[299], std::string("00 04 00 07 00 0F 00 03 ") + k + " 00 63");
    }
    for (int verb : {CMDID_REMOVE, CMDID_READ, CMDID_INITREAD}) {
        ClientCmdData_t c = rec(list, verb, "");
        EXPECT_EQ(encode_with(list->encfunc, c).messages.size(), 300u) << verb;
    }
    for (int verb : {CMDID_GET, CMDID_PUT, CMDID_ASSIGN, CMDID_FIRSTREF, CMDID_LASTREF}) {
        ClientCmdData_t c = rec(list, verb, "");
        EXPECT_EQ(encode_with(list->encfunc, c).result, -1) << verb;
    }
    ClientCmdData_t c = rec(list, CMDID_ADD, "", 2);
    EXPECT_EQ(encode_with(list->encfunc, c).result, -1);
}

TEST_F(MasterSnapshot, ListLines)
{
    uint16_t cols[45] = {};
    char line[512];
    cols[1] = 12;
    ms_format_register_line(0, 3, "", 0x02, cols, line, sizeof line);
    EXPECT_EQ(std::string(line), "3,,,,,12" + std::string(24, ','));
    ms_format_register_line(1, 5, "", 0x00, cols, line, sizeof line);
    EXPECT_EQ(std::string(line), "5,,E," + std::string(39, ','));
    uint16_t all[45];
    for (int i = 0; i < 45; i++)
        all[i] = static_cast<uint16_t>(i + 1);
    ms_format_register_line(0, 99, "NAME", 0x03, all, line, sizeof line);
    EXPECT_STREQ(line, "99,NAME,,L,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,27,41,42,43,44,45");
    ms_format_register_line(1, 0, "T", 0x02, all, line, sizeof line);
    EXPECT_STREQ(line, "0,T,,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,25,26,28,29,30,31,33,34,35,36,37,"
                       "38,39,40,41,42,43,44,45");
    ms_format_register_line(0, 1, "", 0x01, all, line, sizeof line); // locked but empty: no values
    EXPECT_EQ(std::string(line), "1,,E,L" + std::string(26, ','));
}

// The panel's reports of registers fill the mirror; the list decoder
// reports the registers whose items changed, once.
TEST_F(MasterSnapshot, ListDecoderReportsChangedRegisters)
{
    ClientCmdData_t c = rec(list, CMDID_ADD, "");
    CmdData *msgs = nullptr;
    ASSERT_EQ(list->encfunc(&c, &msgs), 0);
    std::vector<Bytes> queries;
    for (CmdData *n = msgs; n != nullptr; n = n->next)
        queries.emplace_back(n->data, n->data + n->length);
    cmddata_free(&msgs);
    Subscription s;
    subscribe(s, queries, c, "Snapshot@Master Snapshot@Store/Recall@List#");
    s.entry.cid = 1u << 2;

    // Nothing reported yet: nothing to say.
    int r = 0;
    EXPECT_EQ(decode_with(pnl_dec_ms_snapshot_register_list, s, &r), "");
    EXPECT_EQ(r, 1);

    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0F 00 01 00 00 03 02")), 0);
    ASSERT_GE(panel_write(bytes("00 04 00 0F 00 0F 00 00 00 00 03 00 00 00 00 00 00 00 00")), 0);
    ASSERT_GE(panel_write(bytes("00 04 00 61 00 0F 00 03 00 00 03 " + contents({{1, 12}}))), 0);
    EXPECT_EQ(IsMasterSnapshotRegChangedAll, 1);
    EXPECT_EQ(IsMasterEffectRegChangedAll, 0);
    std::string v = decode_with(pnl_dec_ms_snapshot_register_list, s, &r);
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(v.empty()); // one-shot readers are served
    const std::string path = "Snapshot@Master Snapshot@Store/Recall@List#";
    EXPECT_EQ(client_lines(2), (std::vector<std::string>{path + "3,,,,,12" + std::string(24, ',')}));
    EXPECT_EQ(IsMasterSnapshotRegChangedAll, 0);
    // Once told, not again.
    decode_with(pnl_dec_ms_snapshot_register_list, s, &r);
    EXPECT_EQ(client_lines(2).size(), 1u);
    // A change of another kind does not concern this list.
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0F 00 01 01 00 04 02")), 0);
    EXPECT_EQ(IsMasterEffectRegChangedAll, 1);
    decode_with(pnl_dec_ms_snapshot_register_list, s, &r);
    EXPECT_EQ(client_lines(2).size(), 1u);
    // A lock report of register 3 lists it again, locked.
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0F 00 01 00 00 03 03")), 0);
    decode_with(pnl_dec_ms_snapshot_register_list, s, &r);
    ASSERT_EQ(client_lines(2).size(), 2u);
    EXPECT_EQ(client_lines(2)[1], path + "3,,,L,,12" + std::string(24, ','));
}

TEST_F(MasterSnapshot, TimelineListOfAnEmptyRegister)
{
    ClientCmdData_t c = rec(list, CMDID_ADD, "", 1);
    CmdData *msgs = nullptr;
    ASSERT_EQ(list->encfunc(&c, &msgs), 0);
    std::vector<Bytes> queries;
    for (CmdData *n = msgs; n != nullptr; n = n->next)
        queries.emplace_back(n->data, n->data + n->length);
    cmddata_free(&msgs);
    Subscription s;
    subscribe(s, queries, c, "Effect@Master Timeline@Store/Recall@List#");
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0F 00 01 01 00 07 00")), 0);
    decode_with(pnl_dec_ms_snapshot_register_list, s);
    EXPECT_EQ(client_lines(0), (std::vector<std::string>{"Effect@Master Timeline@Store/Recall@List#7,,E," +
                                                         std::string(39, ',')}));
    // An existing timeline register shows its 39 columns, the ones of the
    // snapshot kind alone (26, 31) not among them.
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0F 00 01 01 00 08 02")), 0);
    ASSERT_GE(panel_write(bytes("00 04 00 61 00 0F 00 03 01 00 08 " +
                                contents({{0, 1}, {24, 2}, {26, 99}, {31, 98}, {44, 3}}))),
              0);
    decode_with(pnl_dec_ms_snapshot_register_list, s);
    ASSERT_EQ(client_lines(0).size(), 2u);
    EXPECT_EQ(client_lines(0)[1], "Effect@Master Timeline@Store/Recall@List#8,,,,1" + std::string(20, ',') + "2" +
                                      std::string(18, ',') + "3");
}

TEST_F(MasterSnapshot, ListDecoderSkipsBrokenStoredMessages)
{
    ClientCmdData_t c = rec(list, CMDID_ADD, "");
    // A frame claiming more bytes than the block, a read of another area and
    // a register beyond the bank: all passed over.
    Subscription s;
    subscribe(s, {bytes("00 04 00 07 00 0E 00 01 00 00 03"), bytes("00 04 00 07 00 0F 00 01 00 00 64"),
                  bytes("00 04 00 07 00 0F 00 01 00 00 03")},
              c);
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0F 00 01 00 00 03 02")), 0);
    s.entry.cid = 1;
    decode_with(pnl_dec_ms_snapshot_register_list, s);
    EXPECT_EQ(client_lines(0).size(), 1u);
    ASSERT_GE(panel_write(bytes("00 04 00 08 00 0F 00 01 00 00 03 00")), 0);
    s.block.cmd_array[0] = 0x7F; // the first frame now runs past the block
    decode_with(pnl_dec_ms_snapshot_register_list, s);
    EXPECT_EQ(client_lines(0).size(), 1u);
}

TEST_F(MasterSnapshot, LabelsWithControlCharactersAreCut)
{
    ClientCmdData_t c = rec(list, CMDID_ADD, "");
    Subscription s;
    subscribe(s, {bytes("00 04 00 07 00 0F 00 01 00 00 02"), bytes("00 04 00 07 00 0F 00 00 00 00 02")}, c);
    ASSERT_GE(panel_write(bytes("00 04 00 0F 00 0F 00 00 00 00 02 41 0D 0A 42 00 00 00 00")), 0);
    decode_with(pnl_dec_ms_snapshot_register_list, s);
    EXPECT_EQ(client_lines(0), (std::vector<std::string>{"test#2,A,E," + std::string(26, ',')}));
}

TEST_F(MasterSnapshot, CurrentRegisterDecoder)
{
    ClientCmdData_t c = rec(current, CMDID_ADD, "");
    Subscription s;
    subscribe(s, {bytes("00 04 00 05 00 0F 00 06 00")}, c);
    EXPECT_EQ(decode_with(pnl_dec_ms_snapshot_register_current, s), "");
    ASSERT_GE(panel_write(bytes("00 04 00 07 00 0F 00 06 00 00 09")), 0);
    EXPECT_EQ(decode_with(pnl_dec_ms_snapshot_register_current, s), "9");
    panel_bridgefunc_bufaccess(SUB_SENDCOUNT, s.block.cmd_array + 2);
    EXPECT_EQ(decode_with(pnl_dec_ms_snapshot_register_current, s), "");
    TallyMode = 1;
    EXPECT_EQ(decode_with(pnl_dec_ms_snapshot_register_current, s), "9");
    // The timeline bank keeps its own current register.
    Subscription t;
    ClientCmdData_t ct = rec(current, CMDID_ADD, "", 1);
    subscribe(t, {bytes("00 04 00 05 00 0F 00 06 01")}, ct);
    EXPECT_EQ(decode_with(pnl_dec_ms_snapshot_register_current, t), "0");
}

} // namespace
