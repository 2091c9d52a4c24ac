// GPI page: reaction times from the ten-key block, port names from the text
// entry, movement, the test fire, confirm and drop.
#include "tests/zekmain/support/pages_kit.h"

namespace {

using namespace pages_kit;

// Drives the GPI page by key codes and checks the work copy of the settings, the cursor row and
// the messages sent. Each test starts in the reaction-time entry on row 0. F2 leads to the name
// entry, where keys arrive as their _TXT codes, and F1_TXT leads back. Both entries share one
// cursor over 32 ports, rows 0 to 31. Values go into the work copy first; RET carries them into
// the current record and F10 drops them.
class InitGpi : public PagesFixture {
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        open(INIT_FUNC_MODE_GPI, INIT_DLG_MODE_GPI_REACTION, 0);
    }
    // Reads the work copy, so an entry shows here before RET has confirmed it.
    int rct(int port) { return zek_init_get_gpi_rct_time(work(), static_cast<uint8_t>(port)); }
    std::string name(int port)
    {
        const uint8_t *p = zek_init_get_gpi_port_name(work(), static_cast<uint8_t>(port));
        // The length is given because a full name fills all eight bytes, and because the string
        // then keeps NUL bytes for comparison.
        return std::string(reinterpret_cast<const char *>(p), 8);
    }
};

TEST_F(InitGpi, ReactionTimeFromTheLastTwoDigits)
{
    struct Entry {
        const char *digits;
        int stored;
    };
    // Only the last two digits count, so "142" stores 42. Each entry goes to a port of its own,
    // since ENTER also moves the cursor down.
    const Entry entries[] = {{"42", 42}, {"7", 7}, {"0", 0}, {"99", 99}, {"142", 42}, {"05", 5}};
    int port = 0;
    for (const Entry &e : entries) {
        keycode_initmod_set_init_position(port);
        type(e.digits);
        key(ENTER);
        EXPECT_EQ(rct(port), e.stored) << e.digits;
        EXPECT_EQ(row(), port + 1);
        EXPECT_EQ(scrpad_get_cnt(pad()), 0);
        ++port;
    }
}

TEST_F(InitGpi, EmptyPadOnlyMovesAndTheLastRowWraps)
{
    keycode_initmod_set_init_position(5);
    key(ENTER2);
    EXPECT_EQ(row(), 6);
    // With nothing typed the port keeps 1, the default time; an empty pad is not taken as 0.
    EXPECT_EQ(rct(5), 1);
    keycode_initmod_set_init_position(31);
    type("3");
    key(ENTER);
    EXPECT_EQ(rct(31), 3);
    EXPECT_EQ(row(), 0);
    key(UP);
    EXPECT_EQ(row(), 31);
    key(DOWN);
    EXPECT_EQ(row(), 0);
    key(END);
    EXPECT_EQ(row(), 31);
    // TOP and END exist under two codes each, and both have to move the cursor.
    key(0x113D); // TOP
    EXPECT_EQ(row(), 0);
    key(0x113E); // END
    EXPECT_EQ(row(), 31);
    key(TOP);
    EXPECT_EQ(row(), 0);
}

TEST_F(InitGpi, PortNames)
{
    zek_init_set_gpi_port_name(work(), 1, "VTR-A");
    // A digit waiting on the pad must not survive the change to the name entry.
    type("5");
    key(F2);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_GPI_PORT_NAME);
    EXPECT_EQ(TxtpadUseStat, 1);
    EXPECT_EQ(txtpad_get_data_cnt_max(), 8u);
    // An unnamed port (eight blanks) shows an empty line.
    EXPECT_EQ(line0(), "");
    // Two letters and two blanks: the two letters.
    text("AB  ");
    key(ENTER_TXT);
    // Trailing blanks are cut and the rest of the field is filled with NUL bytes, so all eight
    // bytes are compared.
    EXPECT_EQ(std::memcmp(name(0).c_str(), "AB\0\0\0\0\0\0", 8), 0);
    EXPECT_EQ(row(), 1);
    EXPECT_EQ(line0(), "VTR-A");
    EXPECT_FALSE(Txtpad_Data.insert);
    // Blanks only: eight blanks.
    text("   ");
    key(ENTER_TXT);
    EXPECT_EQ(name(1), "        ");
    // An empty line: eight blanks too; nine characters are cut to eight.
    keycode_initmod_set_init_position(2);
    txtpad_data_init(0);
    key(ENTER_TXT);
    EXPECT_EQ(name(2), "        ");
    text("ABCDEFGHI");
    key(ENTER_TXT);
    EXPECT_EQ(name(3), "ABCDEFGH");
    // Moving loads the row's name without storing the line.
    text("ZZ");
    // The two ENTERs above moved the cursor from row 2 to row 4. "ZZ" is typed there and lost on
    // the move to row 3, so name 4 stays blank.
    key(UP_TXT);
    EXPECT_EQ(row(), 3);
    EXPECT_EQ(line0(), "ABCDEFGH");
    EXPECT_EQ(name(4), "        ");
    key(TOP_TXT);
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(line0(), "AB");
    key(UP_TXT);
    EXPECT_EQ(row(), 31);
    key(DOWN_TXT);
    EXPECT_EQ(row(), 0);
    key(END_TXT);
    EXPECT_EQ(row(), 31);
    // "F1(TXT)": back to the reaction time, entry ended.
    key(F1_TXT);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_GPI_REACTION);
    EXPECT_EQ(TxtpadUseStat, 0);
}

TEST_F(InitGpi, TestFireOnTheCursorPort)
{
    keycode_initmod_set_init_position(4);
    key(F9);
    auto fires = sent(0x2008, 0x8100);
    ASSERT_EQ(fires.size(), 1u);
    // The message counts ports from one: row 4 sends 5, and row 31 sends 32 below.
    EXPECT_EQ(fires[0], link_kit::Bytes{5});
    key(F2);
    keycode_initmod_set_init_position(31);
    key(F9_TXT);
    fires = sent(0x2008, 0x8100);
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(fires[0], link_kit::Bytes{32});
}

TEST_F(InitGpi, RetConfirmsAndF10Drops)
{
    type("42");
    key(ENTER);
    key(F10);
    // The typed 42 reached only the work copy, so the current record still holds the default of 1.
    EXPECT_EQ(zek_init_get_gpi_rct_time(zek_init_get_cur_init_data(), 0), 1);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    open(INIT_FUNC_MODE_GPI, INIT_DLG_MODE_GPI_REACTION, 0);
    type("42");
    key(ENTER);
    key(RET);
    EXPECT_EQ(zek_init_get_gpi_rct_time(zek_init_get_cur_init_data(), 0), 42);
    // In the name entry "RET(TXT)" ends the entry and confirms; "F10(TXT)"
    // ends it and drops.
    open(INIT_FUNC_MODE_GPI, INIT_DLG_MODE_GPI_REACTION, 0);
    key(F2);
    text("CAM");
    key(ENTER_TXT);
    key(RET_TXT);
    EXPECT_EQ(TxtpadUseStat, 0);
    // The getter returns the raw field, so only the three letters typed are taken from it.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(zek_init_get_gpi_port_name(zek_init_get_cur_init_data(), 0)), 3),
              "CAM");
    open(INIT_FUNC_MODE_GPI, INIT_DLG_MODE_GPI_REACTION, 0);
    key(F2);
    text("XY");
    key(ENTER_TXT);
    key(F10_TXT);
    EXPECT_EQ(TxtpadUseStat, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(zek_init_get_gpi_port_name(zek_init_get_cur_init_data(), 0)), 3),
              "CAM");
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
}

TEST_F(InitGpi, SettersMarkTheirCells)
{
    dsp_if_init_data();
    init_dtb_set_gpi_rct_time(work(), 3, 9);
    init_dtb_set_gpi_port_name(work(), 30, "X");
    const DSP_IF_DATA *d = dsp_if_get_data();
    // Each setter marks one bit, numbered like the port: word 5 takes the times and word 6 the
    // names. Port 30 thus sets bit 30 of its word.
    EXPECT_TRUE(d->base_data.gpi.gpi_port_flg[7 - 2] >> 3 & 1u);
    EXPECT_TRUE(d->base_data.gpi.gpi_port_flg[8 - 2] >> 30 & 1u);
    // Out of range: nothing stored, nothing marked.
    dsp_if_init_data();
    // 32 is the first number past the ports, and a bit 32 would not fit the flag word either.
    init_dtb_set_gpi_rct_time(work(), 32, 9);
    init_dtb_set_gpi_port_name(work(), 32, "X");
    EXPECT_EQ(dsp_if_get_data()->dsp_main_flg, 0u);
}

TEST_F(InitGpi, TextCodesOutsideTheNameEntryAndOtherKeysAreIgnored)
{
    _ZEK_INIT_DATA before;
    zek_init_cpy_init_data(&before, work());
    for (uint16_t k : std::initializer_list<uint16_t>{uint16_t(ENTER_TXT), uint16_t(F1_TXT), uint16_t(0x41), uint16_t(ALL_STOP), uint16_t(F5)})
        key(k);
    // The whole record is compared, so a key that changed some other setting would be noticed too.
    EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_GPI_REACTION);
    EXPECT_EQ(row(), 0);
}

} // namespace
