// VTR CONTROL page of the system setup: the port line, the sixteen bytes of
// the set shown with their labels and names, the audio preset line and the
// read-in column, read back from the surface.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/zekmain/dsp_if/stup_kit.h"
#include "zekmain/dsp_if/dsp_if_vtr.h"
#include "zekmain/ktr_if/zek_ktr.h"

using namespace stup_kit;

namespace {

// Each test puts values into the shared setup globals, calls one drawing function on the surface
// and reads back text, colour and the flushed rectangle. setup_page_number selects the set, so it
// has to be written before a draw. The drawing compares the work() copy of a set with the cur()
// copy and uses kChg where they differ, which is why a test that expects plain kFg writes the same
// data to both. The fixture puts back the global port table, so names set by one test do not reach
// the next.
class VtrControlScreen : public StupScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_STUP_VTR_CONST; }
    void SetUp() override
    {
        saved_ports_ = g_zek_ktr_serial_port_setting;
        StupScreenTest::SetUp();
        setup_page_number = 0;
        // A cleared buffer has status 0, for which the read-in column is expected blank. Tests
        // that want values there fill the buffer and its status themselves.
        setup_vtr_const_buf = {};
    }
    void TearDown() override
    {
        g_zek_ktr_serial_port_setting = saved_ports_;
        StupScreenTest::TearDown();
    }
    static void set_port(int n, SERIAL_PORT_SETUP_DEV_TYPE type, const char *name)
    {
        _ZekKtrSerialPortSetting &p = g_zek_ktr_serial_port_setting[size_t(n)];
        p.type = type;
        std::memset(p.name, 0, sizeof p.name);
        // A name as long as the field gets no ending zero here; a shorter one is padded with
        // zeros.
        std::strncpy(p.name, name, sizeof p.name);
    }
    static std::string hex(int v)
    {
        // Two digits, the ending zero and one spare. The mask keeps the value to two digits, so
        // 0x1A5 would give "A5".
        char t[4];
        std::snprintf(t, sizeof t, "%02X", v & 0xFF);
        return t;
    }
    std::array<_ZekKtrSerialPortSetting, ZEK_KTR_SERIAL_MAX> saved_ports_{};
};

TEST_F(VtrControlScreen, TitleLabelsAndNames)
{
    dsp_if_vtr_title(nullptr, &l_, 0);
    struct Row {
        int line, col;
        const char *text;
    };
    const Row rows[] = {
        {0, 0, "== SYSTEM SETUP =="},
        {2, 3, "VTR CONTROL"},
        {4, 5, "1. CONSTANT1 DATA1"},
        {4, 41, "DEVICE TYPE (HIGH)"},
        {6, 5, "2.           DATA2"},
        {6, 41, "DEVICE TYPE (LOW)"},
        {8, 41, "MINIMUM PREROLL TIME (HIGH)"},
        {10, 41, "MINIMUM PREROLL TIME (LOW)"},
        {12, 41, "EDIT DELAY"},
        {14, 41, "EE DELAY"},
        {16, 41, "OVER RUN"},
        {18, 5, "8.           DATA8"},
        {18, 41, "TRAJECTORY"},
        {20, 5, "9. CONSTANT2 DATA1"},
        {20, 41, "TC READ DELAY"},
        {22, 4, "10.           DATA2"},
        {22, 41, "START DELAY"},
        {24, 41, "AFTER SYNC DELAY-"},
        {26, 41, "AFTER SYNC DELAY+"},
        {28, 41, "MODE1"},
        {30, 41, "MODE2"},
        {32, 41, "MAXIMUM PREROLL SPEED"},
        {34, 4, "16.           DATA8"},
        {34, 41, "QUICK PREVIEW PREROLL TIME"},
    };
    for (const Row &r : rows)
        EXPECT_TRUE(text_at(r.line, r.col, r.text, 0, kFg, kBg)) << r.text;
    // Every "DATA" starts at column 18.
    for (int i = 0; i < 16; i++)
        EXPECT_TRUE(text_at(4 + 2 * i, 18, "DATA" + std::to_string(i % 8 + 1), 0, kFg, kBg)) << i;
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_vtr_title(nullptr, &l_, 0); });
    // The longest label, MINIMUM PREROLL TIME (HIGH), has 27 characters and starts at column 41,
    // so it ends where 68 columns do. The 35 lines are 0 to 34.
    EXPECT_EQ(f.width, 68u);
    EXPECT_EQ(f.height, 35u);
}

TEST_F(VtrControlScreen, PortLineOfEachSet)
{
    set_port(0, SERIAL_PORT_VTR, "PLAYER A");
    set_port(29, SERIAL_PORT_DDR, "DISK");
    set_port(30, SERIAL_PORT_NONE, "");
    struct Row {
        int set;
        const char *label;
        const char *type;
        uint32_t type_col;
        const char *name;
    };
    // Sets 0 to 59 index the port table and 60 to 69 are the user sets, which have no port. A null
    // type marks those rows: nothing may follow the label. Set 30 is the first port of the second
    // unit, so its label starts the numbering again.
    const Row rows[] = {
        {0, "DCU 1-2.1", "VTR", kFg, "PLAYER A"},
        {29, "DCU 1-6.6", "DDR RK7L", kRedCol, "DISK"},
        {30, "DCU 2-2.1", "", kRedCol, ""},
        {60, "USER1", nullptr, 0, nullptr},
        {69, "USER10", nullptr, 0, nullptr},
    };
    for (const Row &r : rows) {
        // Red marks fill the field first. A cell the draw fails to clear would still show one and
        // fail the checks below.
        EGL_TextS(2, 23, "###########################################", 0, kRedCol);
        setup_page_number = uint8_t(r.set);
        _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_vtr_portinfo(nullptr, &l_, 1); });
        EXPECT_TRUE(text_at(2, 23, r.label, 0, kFg, kBg)) << r.set;
        if (r.type) {
            // The type has 16 columns from 34 and the name 16 from 50, which ends at 66, the same
            // end as the flush of 43 columns from 23.
            EXPECT_TRUE(text_at(2, 34, r.type, 0, r.type_col, kBg, 16)) << r.set;
            EXPECT_TRUE(text_at(2, 50, r.name, 0, kFg, kBg, 16)) << r.set;
        } else {
            // For USER1, five characters long, columns 28 to 65 must be blank: 38 columns from 23
            // + 5.
            EXPECT_TRUE(blank_at(2, 23 + int(std::strlen(r.label)), 43 - int(std::strlen(r.label)), kBg)) << r.set;
        }
        EXPECT_EQ(f.line, 2u);
        EXPECT_EQ(f.col, 23u);
        EXPECT_EQ(f.width, 43u);
        EXPECT_EQ(f.height, 1u);
    }
    // A name filling all 16 characters without an end is cut at 16.
    _ZekKtrSerialPortSetting &p = g_zek_ktr_serial_port_setting[5];
    p.type = SERIAL_PORT_VTR;
    std::memset(p.name, 'N', sizeof p.name);
    setup_page_number = 5;
    dsp_if_vtr_portinfo(nullptr, &l_, 1);
    EXPECT_TRUE(text_at(2, 50, std::string(16, 'N'), 0, kFg, kBg));
}

TEST_F(VtrControlScreen, BytesOfTheSetShownAndTheirColours)
{
    for (int set : {0, 45, 65}) {
        setup_page_number = uint8_t(set);
        ZEK_SETUP_VTR_CNST_DTB d{};
        // The high digit is the byte's index and the low digit comes from the set, so a draw of
        // the wrong byte or wrong set is seen. Byte 3 is 0x30 for set 0, 0x3D for set 45 and 0x31
        // for set 65.
        for (int i = 0; i < 16; i++)
            d.data[i] = uint8_t(0x10 * (i % 16) + set % 16);
        zek_setup_set_vtr_cnst(work(), uint8_t(set), &d);
        zek_setup_set_vtr_cnst(cur(), uint8_t(set), &d);
        for (int i = 0; i < 16; i++) {
            const int line = 4 + 2 * i;
            EGL_TextS(line, 27, "##", 0, kRedCol);
            // The table holds the sixteen byte functions in order from DSP_IF_VTR_CNST1DATA1, so
            // adding i reaches the function of byte i.
            _DSP_IF_FLSH_DATA f = flush_of([&] { DspVtrFunc[DSP_IF_VTR_CNST1DATA1 + i](nullptr, &l_, 1); });
            EXPECT_TRUE(text_at(line, 27, hex(d.data[i]), 0, kFg, kBg)) << set << "/" << i;
            // The flush covers the byte and the read-in column.
            EXPECT_EQ(f.col, 27u);
            EXPECT_EQ(f.width, 9u);
        }
        ZEK_SETUP_VTR_CNST_DTB changed = d;
        // Flipping one bit in the work copy alone makes byte 7 differ, for set 0 from 0x70 to
        // 0x71. Byte 6 is drawn afterwards to show that the colour is decided per byte and not per
        // set.
        changed.data[7] ^= 0x01;
        zek_setup_set_vtr_cnst(work(), uint8_t(set), &changed);
        dsp_if_vtr_cnst1data8(nullptr, &l_, 1);
        EXPECT_TRUE(text_at(18, 27, hex(changed.data[7]), 0, kChg, kBg)) << set;
        dsp_if_vtr_cnst1data7(nullptr, &l_, 1);
        EXPECT_TRUE(text_at(16, 27, hex(d.data[6]), 0, kFg, kBg)) << set;
    }
}

TEST_F(VtrControlScreen, AudioPresetLine)
{
    struct Row {
        int set, audio;
        const char *value; // null: no value
    };
    // All these sets are below 60, as a user set has no preset line. Audio value 3 has no name and
    // must leave the value field blank.
    const Row rows[] = {{0, 0, "D+A*"}, {10, 1, "D ONLY"}, {59, 2, "A ONLY"}, {3, 3, nullptr}};
    for (const Row &r : rows) {
        setup_page_number = uint8_t(r.set);
        ZEK_SETUP_VTR_CNST_DTB d{};
        d.audio = uint8_t(r.audio);
        zek_setup_set_vtr_cnst(work(), uint8_t(r.set), &d);
        zek_setup_set_vtr_cnst(cur(), uint8_t(r.set), &d);
        _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_vtr_preset(nullptr, &l_, 1); });
        EXPECT_TRUE(text_at(36, 4, "17. AUDIO PRESET MODE", 0, kFg, kBg)) << r.set;
        if (r.value) {
            // The value is checked over seven columns, so the rest of a shorter name must be
            // blank. Columns 27 to 33 also end the flush of 30 columns from 4.
            EXPECT_TRUE(text_at(36, 27, r.value, 0, kFg, kBg, 7)) << r.set;
        } else {
            EXPECT_TRUE(blank_at(36, 27, 7, kBg)) << r.set;
        }
        EXPECT_EQ(f.line, 36u);
        EXPECT_EQ(f.col, 4u);
        EXPECT_EQ(f.width, 30u);
    }
    // Changed.
    setup_page_number = 1;
    ZEK_SETUP_VTR_CNST_DTB d{};
    d.audio = 1;
    // Only the work copy is written, so the changed colour relies on the current copy of set 1
    // holding an audio value other than 1.
    zek_setup_set_vtr_cnst(work(), 1, &d);
    dsp_if_vtr_preset(nullptr, &l_, 1);
    EXPECT_TRUE(text_at(36, 27, "D ONLY", 0, kChg, kBg));
    // A user set leaves the line empty, still flushed.
    setup_page_number = 62;
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_vtr_preset(nullptr, &l_, 1); });
    EXPECT_TRUE(blank_at(36, 4, 30, kBg));
    EXPECT_TRUE(f.flsh);
}

TEST_F(VtrControlScreen, ReadInColumnByStatus)
{
    setup_page_number = 4;
    ZEK_SETUP_VTR_CNST_DTB d{};
    for (int i = 0; i < 16; i++)
        d.data[i] = uint8_t(0xA0 + i);
    zek_setup_set_vtr_cnst(work(), 4, &d);
    setup_vtr_const_buf.dtb = d;
    setup_vtr_const_buf.dtb.data[5] = 0x55; // differs from the work copy
    for (int status : {0, 1, 2, 3}) {
        setup_vtr_const_buf.sts = uint8_t(status);
        // Marks in all sixteen cells make a blank result prove that the draw cleared the cell,
        // also for statuses 0 and 3, which show no bytes.
        for (int i = 0; i < 16; i++)
            EGL_TextS(4 + 2 * i, 34, "##", 0, kRedCol);
        _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_vtr_databuf(nullptr, &l_, 1); });
        EXPECT_EQ(f.line, 4u);
        EXPECT_EQ(f.col, 34u);
        EXPECT_EQ(f.width, 2u);
        EXPECT_EQ(f.height, 31u);
        // Status 1 shows the two device type bytes, status 2 all sixteen, and the other two
        // statuses none.
        const int shown = status == 1 ? 2 : status == 2 ? 16 : 0;
        for (int i = 0; i < 16; i++) {
            const int line = 4 + 2 * i;
            if (i >= shown) {
                EXPECT_TRUE(blank_at(line, 34, 2, kBg)) << status << "/" << i;
            } else if (i == 5) {
                EXPECT_TRUE(text_at(line, 34, "55", 0, kBg, kFg)) << status << "/" << i; // inverted
            } else {
                EXPECT_TRUE(text_at(line, 34, hex(d.data[i]), 0, kFg, kBg)) << status << "/" << i;
            }
        }
    }
    // Status 1 with the type bytes equal; a change of the work copy's byte 0
    // shows cell 0 inverted.
    setup_vtr_const_buf.sts = 1;
    // The buffer still holds 0xA0 while the work copy now has 0x01. The cell must show the read-in
    // A0, inverted, and not the work value.
    d.data[0] = 0x01;
    zek_setup_set_vtr_cnst(work(), 4, &d);
    dsp_if_vtr_databuf(nullptr, &l_, 1);
    EXPECT_TRUE(text_at(4, 34, hex(setup_vtr_const_buf.dtb.data[0]), 0, kBg, kFg));
    EXPECT_TRUE(text_at(6, 34, hex(d.data[1]), 0, kFg, kBg));
}

TEST_F(VtrControlScreen, CursorUpToTheAudioPresetLine)
{
    for (int p : {0, 15, 16}) {
        setup_position = p;
        dsp_if_vtr_cursor(nullptr, &l_, 1);
        EXPECT_TRUE(text_at(4 + 2 * p, 3, "x", 2, kFg, kBg)) << p;
    }
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_vtr_cursor(nullptr, &l_, 1); });
    EXPECT_EQ(f.line, 4u);
    EXPECT_EQ(f.height, 33u);
    const Pixels before = grab_all();
    // Position 17 is the first one past the last line, so the call may neither touch a pixel nor
    // flush.
    setup_position = 17;
    f = flush_of([&] { dsp_if_vtr_cursor(nullptr, &l_, 1); });
    EXPECT_FALSE(f.flsh);
    EXPECT_TRUE(grab_all() == before);
}

// A page number that names no set draws no values, the fields still
// cleared and flushed.
TEST_F(VtrControlScreen, PageNumberBeyondTheSetsDrawsNoValues)
{
    // With a valid set, status 2 would show sixteen read-in bytes, so the blanks below come from
    // the page number alone.
    setup_vtr_const_buf.sts = 2;
    // 70 is the first number past USER10 at 69, and 255 is the largest the page number can hold.
    for (int n : {70, 200, 255}) {
        clear_screen(kBg);
        setup_page_number = uint8_t(n);
        DSP_IF_DATA *d = dsp_if_get_data();
        // Bits 1 to 20 are set and bit 0 is clear. dsp_if_vtr_main must bring the whole word back
        // to 0 even though no set is shown.
        d->base_data.vtr.vtr_main_flg = 0x1FFFFEu;
        dsp_if_vtr_main(d);
        EXPECT_EQ(d->base_data.vtr.vtr_main_flg, 0u);
        EXPECT_TRUE(blank_at(2, 23, 43, kBg)) << n;
        for (int i = 0; i < 16; i++) {
            EXPECT_TRUE(blank_at(4 + 2 * i, 27, 9, kBg)) << n << "/" << i;
        }
        EXPECT_TRUE(blank_at(36, 4, 30, kBg)) << n;
    }
}

TEST_F(VtrControlScreen, FullRedraw)
{
    set_port(0, SERIAL_PORT_VTR, "REC");
    setup_page_number = 0;
    ZEK_SETUP_VTR_CNST_DTB d{};
    // The values come from the set as the fixture left it. Plain colour is expected, so work and
    // current copy must agree at this point.
    zek_setup_get_vtr_cnst(work(), 0, &d);
    dsp_if_all_vtr_main(dsp_if_get_data());
    EXPECT_TRUE(text_at(0, 0, "== SYSTEM SETUP ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 23, "DCU 1-2.1", 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 34, "VTR", 0, kFg, kBg));
    EXPECT_TRUE(text_at(4, 27, hex(d.data[0]), 0, kFg, kBg));
    EXPECT_TRUE(text_at(34, 27, hex(d.data[15]), 0, kFg, kBg));
    EXPECT_TRUE(text_at(36, 4, "17. AUDIO PRESET MODE", 0, kFg, kBg));
    EXPECT_TRUE(text_at(4, 3, "x", 2, kFg, kBg));
}

} // namespace
