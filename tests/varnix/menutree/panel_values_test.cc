// Every panel value table through the byte conversion, at every command
// that chooses it: each text converts to the code of its first row, each
// code back to the text of the first row that has it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/varnix/support/nb_kit.h"
#include "varnix/menutree/menu_panel.h"

using namespace nb_kit;

namespace {

// [4][count][aid][cmd] given from its class byte, with room for the value.
struct Msg {
    unsigned char b[16] = {};
    Msg(uint16_t aid, uint16_t cmd)
    {
        b[0] = 4;
        b[1] = 0;
        b[2] = 4;
        b[3] = static_cast<unsigned char>(aid >> 8);
        b[4] = static_cast<unsigned char>(aid);
        b[5] = static_cast<unsigned char>(cmd >> 8);
        b[6] = static_cast<unsigned char>(cmd);
    }
};

TEST(PanelValues, EveryTextAndCodeConvertsByItsFirstRow)
{
    TestLog quiet;
    int tables = 0;
    uint16_t aid = 0, first = 0;
    const PnlValRow *t = nullptr;
    for (int i = 0; pnl_byte_conv_at(i, &aid, &first, &t) == 0; i++) {
        if (t == nullptr)
            continue;
        tables++;
        for (const PnlValRow *row = t; row->text != nullptr; row++) {
            const PnlValRow *by_text = t;
            while (strcmp(by_text->text, row->text) != 0)
                by_text++;
            Msg m(aid, first);
            char text[64];
            snprintf(text, sizeof text, "%s", row->text);
            ASSERT_EQ(pnl_convert_byte_std(m.b, text, PNL_TEXT2CODE, sizeof text), 0)
                << "aid " << aid << " cmd " << first << " [" << row->text << "]";
            EXPECT_EQ(m.b[7], static_cast<unsigned char>(by_text->code))
                << "aid " << aid << " cmd " << first << " [" << row->text << "]";

            const PnlValRow *by_code = t;
            while (static_cast<unsigned char>(by_code->code) != static_cast<unsigned char>(row->code))
                by_code++;
            Msg r(aid, first);
            r.b[2] = 5;
            r.b[7] = static_cast<unsigned char>(row->code);
            char back[64] = "x";
            ASSERT_EQ(pnl_convert_byte_std(r.b, back, PNL_CODE2TEXT, sizeof back), 0)
                << "aid " << aid << " cmd " << first << " code " << row->code;
            EXPECT_STREQ(back, by_code->text) << "aid " << aid << " cmd " << first << " code " << row->code;
        }
    }
    EXPECT_GT(tables, 100);
}

TEST(PanelValues, StoreTableKnowsTrueTwice)
{
    // "true" on a store command sends 0 (its first row), and 1 reads "true".
    Msg put(10, 0x0004);
    char text[16] = "true";
    ASSERT_EQ(pnl_convert_byte_std(put.b, text, PNL_TEXT2CODE, sizeof text), 0);
    EXPECT_EQ(put.b[7], 0);
    Msg back(10, 0x0004);
    back.b[2] = 5;
    back.b[7] = 1;
    char out[16];
    ASSERT_EQ(pnl_convert_byte_std(back.b, out, PNL_CODE2TEXT, sizeof out), 0);
    EXPECT_STREQ(out, "true");
}

} // namespace
