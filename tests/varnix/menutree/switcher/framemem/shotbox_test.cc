// Shotbox registers: the panel messages of store, recall, lock, rename and
// current register, the list's reads and the list lines made from the
// panel mirror.
#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/framemem/shotbox.h"

namespace {

using setup_kit::Bytes;
using setup_kit::Msgs;
using setup_kit::walk;

class Shotbox : public setup_kit::Fixture {
protected:
    void SetUp() override
    {
        setup_kit::Fixture::SetUp();
        IsShotboxRegChangedAll = 0;
    }
    // A panel report of the shotbox item cmd for register reg.
    static void report(uint16_t cmd, int reg, const Bytes &data)
    {
        Bytes m{0x00, 0x04, 0, 0, 0x00, 0x0D, static_cast<uint8_t>(cmd >> 8), static_cast<uint8_t>(cmd),
                static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg)};
        m.insert(m.end(), data.begin(), data.end());
        m[2] = static_cast<uint8_t>((m.size() - 4) >> 8);
        m[3] = static_cast<uint8_t>(m.size() - 4);
        swr_kit::panel_write(m);
    }
    static Bytes label(const char *text)
    {
        Bytes b(8, 0);
        for (size_t i = 0; i < 8 && text[i] != '\0'; i++)
            b[i] = static_cast<uint8_t>(text[i]);
        return b;
    }
    // The contents: auto run and the first slot, the rest empty.
    static Bytes contents(uint8_t autorun, uint8_t kind0, uint16_t num0)
    {
        Bytes b(136, 0);
        b[0] = autorun;
        b[1] = kind0;
        b[2] = static_cast<uint8_t>(num0 >> 8);
        b[3] = static_cast<uint8_t>(num0);
        return b;
    }
};

std::string commas(int n) { return std::string(static_cast<size_t>(n), ','); }

// The store message: command 0x8002, register, auto run, 45 slots.
std::string store_hex(int reg, int autorun, const std::vector<std::pair<int, std::string>> &slots)
{
    std::string s = "00 04 00 8E 00 0D 80 02";
    char b[16];
    snprintf(b, sizeof b, " %02X %02X %02X", reg >> 8, reg & 0xFF, autorun);
    s += b;
    for (int i = 0; i < 45; i++) {
        std::string slot = " 00 00 00";
        for (const auto &p : slots)
            if (p.first == i)
                slot = " " + p.second;
        s += slot;
    }
    return s;
}

TEST_F(Shotbox, StoreMessages)
{
    const std::string path = "Shotbox@Register@Store/Recall@Edit@Store#";
    // register,false alone: auto run off and 45 empty slots, count 142.
    EXPECT_EQ(walk(CMDID_PUT, path + "5,false").messages, Msgs{store_hex(5, 0, {})});
    // The first used slot gets snapshot 1, the second stays empty, the third gets effect 12.
    EXPECT_EQ(walk(CMDID_PUT, path + "5,true,S001,,E012").messages,
              Msgs{store_hex(5, 1, {{0, "01 00 01"}, {2, "02 00 0C"}})});
    // A field that starts with neither S nor E leaves its slot empty.
    EXPECT_EQ(walk(CMDID_PUT, path + "5,true,X1,s2,E3,7").messages,
              Msgs{store_hex(5, 1, {{2, "02 00 03"}})});
    // Slots 20-23 and 31 take no field: the 21st field lands in slot 24.
    std::string value = "99,false";
    for (int f = 0; f < 21; f++)
        value += f == 20 ? ",E65535" : ",";
    EXPECT_EQ(walk(CMDID_PUT, path + value).messages, Msgs{store_hex(99, 0, {{24, "02 FF FF"}})});
    // 40 fields fill every used slot; the last is slot 44.
    value = "1,true";
    for (int f = 0; f < 40; f++)
        value += f == 39 ? ",S7" : ",";
    EXPECT_EQ(walk(CMDID_PUT, path + value).messages, Msgs{store_hex(1, 1, {{44, "01 00 07"}})});
}

TEST_F(Shotbox, StoreRefusals)
{
    const std::string path = "Shotbox@Register@Store/Recall@Edit@Store#";
    EXPECT_EQ(walk(CMDID_PUT, path + "0,false").result, -1);
    EXPECT_TRUE(logged("shotbox_enc_register_store: illegal REG_NUM = 0."));
    EXPECT_EQ(walk(CMDID_PUT, path + "100,true").result, -1);
    EXPECT_TRUE(logged("shotbox_enc_register_store: illegal REG_NUM = 100."));
    EXPECT_EQ(walk(CMDID_PUT, path + "5,TRUE").result, -1);
    EXPECT_TRUE(logged("shotbox_enc_register_store: illegal REG_ATTR = TRUE."));
    EXPECT_EQ(walk(CMDID_PUT, path + "5").result, -1);
    EXPECT_TRUE(logged("shotbox_enc_register_store: illegal REG_ATTR = ."));
    for (const char *bad : {"x,true", ",true", "5,true,S", "5,true,S65536", "5,true,E1a", "5,true,S-1"})
        EXPECT_EQ(walk(CMDID_PUT, path + bad).result, -1) << bad;
    std::string too_many = "5,true";
    for (int f = 0; f < 41; f++)
        too_many += ",S1";
    EXPECT_EQ(walk(CMDID_PUT, path + too_many).result, -1);
    // Only put stores.
    EXPECT_EQ(walk(CMDID_SET, path + "5,false").result, -1);
    EXPECT_EQ(walk(CMDID_GET, "Shotbox@Register@Store/Recall@Edit@Store").result, -1);
}

TEST_F(Shotbox, LockRenameRecallAndCurrent)
{
    struct Row {
        int cmdid;
        const char *path;
        const char *hex; // "" refused
    } rows[] = {
        {CMDID_PUT, "Shotbox@Register@Lock@7#true", "00 04 00 07 00 0D 80 01 00 07 01"},
        {CMDID_PUT, "Shotbox@Register@Lock@99#false", "00 04 00 07 00 0D 80 01 00 63 00"},
        // A text the table does not hold sends 0.
        {CMDID_SET, "Shotbox@Register@Lock@7#On", "00 04 00 07 00 0D 80 01 00 07 00"},
        {CMDID_GET, "Shotbox@Register@Lock@0", "00 04 00 06 00 0D 00 01 00 00"},
        {CMDID_ASSIGN, "Knob2#Shotbox@Register@Lock@3", "00 04 00 06 00 0D 80 01 00 03"},
        {CMDID_DEFAULT, "Shotbox@Register@Lock@3", ""},
        {CMDID_PUT, "Shotbox@Register@Rename@Rename#3,NEWS", "00 04 00 0E 00 0D 80 00 00 03 4E 45 57 53 00 00 00 00"},
        {CMDID_PUT, "Shotbox@Register@Rename@Rename#12 AB,CD", "00 04 00 0E 00 0D 80 00 00 0C 41 42 2C 43 44 00 00 00"},
        {CMDID_PUT, "Shotbox@Register@Rename@Rename#4,", "00 04 00 0E 00 0D 80 00 00 04 00 00 00 00 00 00 00 00"},
        {CMDID_PUT, "Shotbox@Register@Rename@Rename#4,ABCDEFGH",
         "00 04 00 0E 00 0D 80 00 00 04 41 42 43 44 45 46 47 48"},
        // A longer label is cut to its first eight characters.
        {CMDID_PUT, "Shotbox@Register@Rename@Rename#4,ABCDEFGHI",
         "00 04 00 0E 00 0D 80 00 00 04 41 42 43 44 45 46 47 48"},
        {CMDID_PUT, "Shotbox@Register@Rename@Rename#4,ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         "00 04 00 0E 00 0D 80 00 00 04 41 42 43 44 45 46 47 48"},
        {CMDID_PUT, "Shotbox@Register@Rename@Rename#0,A", ""},
        {CMDID_PUT, "Shotbox@Register@Store/Recall@Edit@Recall#7", "00 04 00 06 00 0D 80 03 00 07"},
        {CMDID_PUT, "Shotbox@Register@Store/Recall@Edit@Recall#7x", ""},
        {CMDID_PUT, "Shotbox@Register@Store/Recall@Edit@Recall#100", ""},
        {CMDID_PUT, "Shotbox@Register@Store/Recall@Current Register#4", "00 04 00 06 00 0D 80 06 00 04"},
        {CMDID_GET, "Shotbox@Register@Store/Recall@Current Register", "00 04 00 04 00 0D 00 06"},
        {CMDID_ASSIGN, "Knob0#Shotbox@Register@Store/Recall@Current Register", "00 04 00 04 00 0D 80 06"},
        {CMDID_PUT, "Shotbox@Register@Store/Recall@Current Register#", ""},
    };
    for (const Row &r : rows) {
        setup_kit::Walked w = walk(r.cmdid, r.path);
        if (r.hex[0] == '\0') {
            EXPECT_EQ(w.result, -1) << r.path;
        } else {
            EXPECT_EQ(w.result, 0) << r.path;
            EXPECT_EQ(w.messages, Msgs{r.hex}) << r.path;
        }
    }
    EXPECT_TRUE(logged("shotbox_enc_register_rename: illegal register number [0], 1-99 only."));
}

TEST_F(Shotbox, ListReadsEveryRegistersAttributeLabelAndContents)
{
    setup_kit::Walked w = walk(CMDID_ADD, "Shotbox@Register@Store/Recall@List");
    ASSERT_EQ(w.result, 0);
    ASSERT_EQ(w.messages.size(), 297u);
    const char *items[3] = {"01", "00", "02"};
    for (int i = 0; i < 3; i++)
        for (int reg = 1; reg <= 99; reg++) {
            char m[40];
            snprintf(m, sizeof m, "00 04 00 06 00 0D 00 %s 00 %02X", items[i], reg);
            EXPECT_EQ(w.messages[static_cast<size_t>(99 * i + reg - 1)], m);
        }
    EXPECT_EQ(walk(CMDID_READ, "Shotbox@Register@Store/Recall@List").messages.size(), 297u);
    EXPECT_EQ(walk(CMDID_GET, "Shotbox@Register@Store/Recall@List").result, -1);
    EXPECT_EQ(walk(CMDID_PUT, "Shotbox@Register@Store/Recall@List#1").result, -1);
}

TEST_F(Shotbox, ListLines)
{
    swr_kit::Walked w = swr_kit::walk(CMDID_ADD, "Shotbox@Register@Store/Recall@List");
    ASSERT_EQ(w.raw.size(), 297u);
    nb_kit::Subscription s;
    nb_kit::subscribe(s, w.raw, w.record, "Shotbox@Register@Store/Recall@List#");
    // Nothing reported while the panel has sent no shotbox data.
    char value[512] = "x";
    EXPECT_EQ(shotbox_dec_register_list(&s.block, &s.entry, value, sizeof value), 1);
    EXPECT_TRUE(setup_kit::lines(0).empty());

    report(0x0000, 3, label("NEWS"));
    report(0x0001, 3, {0x03});
    report(0x0002, 3, contents(1, 1, 1));
    report(0x0001, 9, {0x00});
    EXPECT_EQ(IsShotboxRegChangedAll, 1);
    EXPECT_EQ(shotbox_dec_register_list(&s.block, &s.entry, value, sizeof value), 1);
    EXPECT_EQ(setup_kit::lines(0), (std::vector<std::string>{
                                      "Shotbox@Register@Store/Recall@List#3,NEWS,L,AR,S001" + commas(39),
                                      "Shotbox@Register@Store/Recall@List#9,,," + commas(40),
                                  }));
    EXPECT_EQ(IsShotboxRegChangedAll, 0);
    // Sent once: the flag is clear, the items are unchanged.
    EXPECT_EQ(shotbox_dec_register_list(&s.block, &s.entry, value, sizeof value), 1);
    EXPECT_TRUE(setup_kit::lines(0).empty());
    // Contents not stored: one comma per used slot whatever the slots hold.
    report(0x0001, 3, {0x01});
    EXPECT_EQ(shotbox_dec_register_list(&s.block, &s.entry, value, sizeof value), 1);
    EXPECT_EQ(setup_kit::lines(0), (std::vector<std::string>{"Shotbox@Register@Store/Recall@List#3,NEWS,L,AR" +
                                                           commas(40)}));
}

TEST_F(Shotbox, RegisterLineOfEachSlotKind)
{
    uint8_t c[136] = {};
    c[1 + 3 * 1] = 2; // slot 1: effect 250
    c[1 + 3 * 1 + 2] = 250;
    c[1 + 3 * 20] = 1; // slot 20 is not listed
    c[1 + 3 * 44] = 1; // slot 44: snapshot 1000
    c[1 + 3 * 44 + 1] = 0x03;
    c[1 + 3 * 44 + 2] = 0xE8;
    char line[512];
    shotbox_register_line(12, "AB", 0x02, c, line, sizeof line);
    EXPECT_EQ(std::string(line), "12,AB,,," + std::string(",E250") + commas(37) + ",S1000");
}

// The list decoder walks only well-formed reads of its own items; other
// messages in the block are skipped, a length past the block ends the walk.
TEST_F(Shotbox, ListSkipsForeignMessages)
{
    std::vector<Bytes> block = {
        Bytes{0x01, 0x03, 0x03, 0x20, 0x12, 0x07},                         // a switcher message
        Bytes{0x00, 0x04, 0x00, 0x06, 0x00, 0x0D, 0x00, 0x03, 0x00, 0x05}, // recall: not listed
        Bytes{0x00, 0x04, 0x00, 0x06, 0x00, 0x0D, 0x00, 0x01, 0x00, 0x00}, // register 0
        Bytes{0x00, 0x04, 0x00, 0x06, 0x00, 0x0D, 0x00, 0x01, 0x00, 0x64}, // register 100
        Bytes{0x00, 0x04, 0x00, 0x06, 0x00, 0x0F, 0x00, 0x01, 0x00, 0x05}, // another area
        Bytes{0x00, 0x04, 0x00, 0x04, 0x00, 0x0D, 0x00, 0x01},             // no register
        Bytes{0x00, 0x04, 0x00, 0x06, 0x00, 0x0D, 0x00, 0x01, 0x00, 0x05}, // register 5's attribute
    };
    CmdString_t row{"List", 0, 0, 0, nullptr, shotbox_enc_register_list, shotbox_dec_register_list, -1, 0, 0, 0};
    ClientCmdData_t r = nb_kit::record(&row, CMDID_ADD);
    nb_kit::Subscription s;
    nb_kit::subscribe(s, block, r, "L#");
    report(0x0001, 5, {0x01});
    report(0x0001, 100, {0x01});
    char value[512];
    EXPECT_EQ(shotbox_dec_register_list(&s.block, &s.entry, value, sizeof value), 1);
    EXPECT_EQ(setup_kit::lines(0), std::vector<std::string>{"L#5,,L," + commas(40)});
    // A stored length past the block: the walk ends there.
    s.block.cmd_array[0] = 0x7F;
    IsShotboxRegChangedAll = 1;
    report(0x0001, 5, {0x00});
    EXPECT_EQ(shotbox_dec_register_list(&s.block, &s.entry, value, sizeof value), 1);
    EXPECT_TRUE(setup_kit::lines(0).empty());
    EXPECT_TRUE(logged("shotbox_dec_register_list: stored message of [32518] bytes beyond the block."));
}

TEST_F(Shotbox, CurrentRegisterDecoder)
{
    swr_kit::Walked w = swr_kit::walk(CMDID_ADD, "Shotbox@Register@Store/Recall@Current Register");
    nb_kit::Subscription s;
    nb_kit::subscribe(s, w.raw, w.record);
    EXPECT_EQ(swr_kit::decode_with(shotbox_dec_register_current, s), "");
    swr_kit::panel_write({0x00, 0x04, 0x00, 0x06, 0x00, 0x0D, 0x00, 0x06, 0x00, 0x2A});
    EXPECT_EQ(swr_kit::decode_with(shotbox_dec_register_current, s), "42");
}

TEST_F(Shotbox, LockDecoderIsThePanelsByteDecoder)
{
    swr_kit::Walked w = swr_kit::walk(CMDID_ADD, "Shotbox@Register@Lock@7");
    nb_kit::Subscription s;
    nb_kit::subscribe(s, w.raw, w.record);
    report(0x0001, 7, {0x03});
    EXPECT_EQ(swr_kit::decode_with(pnl_dec_byte_std, s), "true");
    report(0x0001, 7, {0x02});
    EXPECT_EQ(swr_kit::decode_with(pnl_dec_byte_std, s), "false");
}

} // namespace
