// Switcher input set-up: input phase and through mode with their list, the
// video process list and unity reset, and the input format converters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/engsetup_swr_kit.h"

namespace {

using namespace engsetup_swr_kit;

class SwrInput : public testing::Test {
protected:
    void SetUp() override
    {
        reset();
        record();
    }
    void TearDown() override
    {
        TallyMode = 0;
        reset();
    }
};

struct EncRow {
    int cmdid;
    std::string path;
    std::string value;
    std::vector<std::string> messages; // empty: refused
};

class SwrInputEnc : public SwrInput, public testing::WithParamInterface<EncRow> {};

TEST_P(SwrInputEnc, Messages)
{
    const EncRow &row = GetParam();
    Walk w = walk(row.cmdid, "Input@" + row.path, row.value);
    if (row.messages.empty()) {
        EXPECT_EQ(w.result, -1) << row.path << "#" << row.value;
        EXPECT_TRUE(w.messages.empty());
    } else {
        EXPECT_GE(w.result, 0) << row.path << "#" << row.value;
        EXPECT_EQ(w.messages, row.messages) << row.path << "#" << row.value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SwrInputEnc,
    testing::Values(
        EncRow{CMDID_PUT, "5@Input Phase Adjust", "-3", {"01 03 05 20 91 0A 04 FD"}},
        EncRow{CMDID_PUT, "5@Input Phase Adjust", "16", {"01 03 05 20 91 0A 04 10"}},
        EncRow{CMDID_PUT, "5@Input Phase Adjust", "17", {}},
        EncRow{CMDID_PUT, "129@Through Mode", "ON", {"01 03 05 20 91 0B 80 01"}},
        EncRow{CMDID_PUT, "Matte Illeg Color Limit", "false", {"01 03 04 20 91 0C 00"}},
        EncRow{CMDID_PUT, "Video Process@80@Video Process", "On", {"01 03 05 20 A0 10 4F 01"}},
        EncRow{CMDID_PUT,
               "Video Process@7@Unity",
               "anything",
               {"01 03 06 20 A0 88 06 C0 00", "01 03 06 20 A0 89 06 C0 00", "01 03 06 20 A0 8A 06 C0 00",
                "01 03 06 20 A0 8B 06 10 00", "01 03 06 20 A0 8C 06 80 00"}},
        EncRow{CMDID_GET, "Video Process@7@Unity", "", {}},
        EncRow{CMDID_ADD, "List", "", {}},
        EncRow{CMDID_ADD, "Video Process@List", "", {}},
        EncRow{CMDID_GET, "Video Process@List", "", {}}));

TEST_F(SwrInput, FcAspectType)
{
    Walk w = walk(CMDID_PUT, "Input@FC Adjust@Aspect Type@3", "LB 14:9");
    ASSERT_EQ(w.raw.size(), 1u);
    // [host][3][count][0x20][0x9A][0x06][3][2]
    EXPECT_EQ(w.raw[0][4], 0x9A);
    EXPECT_EQ(w.raw[0][5], 0x06);
    EXPECT_EQ(w.raw[0][6], 3);
    EXPECT_EQ(w.raw[0][7], 2);
}

TEST_F(SwrInput, InputListAnswersEveryInput)
{
    snprintf(XptSource[0][4].name, sizeof XptSource[0][4].name, "CAM5");
    snprintf(XptSource[1][4].name, sizeof XptSource[1][4].name, "OTHER");
    Walk read = walk(CMDID_READ, "Input@List");
    ASSERT_EQ(read.messages.size(), 160u);
    EXPECT_EQ(read.messages[0], "01 03 04 20 11 0A 00");
    EXPECT_EQ(read.messages[80], "01 03 04 20 11 0B 00");
    nb_kit::Subscription s;
    watch(s, read);
    int r = 0;
    std::string v = value_of(s, &r);
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(v.empty());
    Texts t = lines();
    ASSERT_EQ(t.size(), 80u);
    // A new subscriber gets every value, zero where the switcher reported
    // none.
    EXPECT_EQ(t[4], "5,CAM5,0,false");
    EXPECT_EQ(t[0], "1,,0,false");
    // Unchanged: still one line per input.
    value_of(s);
    EXPECT_EQ(lines().size(), 80u);
    sys_set_setuptarget(2);
    value_of(s);
    EXPECT_EQ(lines()[4], "5,OTHER,0,false");
}

// The video process list reads every input's five levels and shows each
// with its own scale type.
TEST_F(SwrInput, VideoProcessListReadsEveryInput)
{
    Walk read = walk(CMDID_READ, "Input@Video Process@List");
    ASSERT_EQ(read.messages.size(), 400u);
    EXPECT_EQ(read.messages[0], "01 03 04 20 20 88 00");
    EXPECT_EQ(read.messages[3], "01 03 04 20 20 8C 00");
    EXPECT_EQ(read.messages[4], "01 03 04 20 20 8B 00");
    EXPECT_EQ(read.messages[399], "01 03 04 20 20 8B 4F");
    nb_kit::Subscription s;
    watch(s, read);
    std::string v = value_of(s);
    EXPECT_FALSE(v.empty());
    Texts t = lines();
    ASSERT_EQ(t.size(), 80u);
    for (const std::string &l : t)
        EXPECT_EQ(fields(l), 7u) << l;
    EXPECT_EQ(t[2].substr(0, 3), "3,,");
    // The levels are read and shown, not only the place-holders.
    EXPECT_NE(t[2], "3,,--,--,--,--,--");

}

TEST_F(SwrInput, ListsNeedTheConnectionRecord)
{
    sysconf_clear();
    nb_kit::TestLog log;
    EXPECT_EQ(walk(CMDID_READ, "Input@List").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_input_list: sys_search_my_connection error."));
    EXPECT_EQ(walk(CMDID_READ, "Input@Video Process@List").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_videoproc_list: sys_search_my_connection error."));
    EXPECT_EQ(walk(CMDID_PUT, "Input@Video Process@1@Unity", "x").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_setup_videoproc_default: sys_search_my_connection error."));
}

TEST_F(SwrInput, BranchRows)
{
    int n = 0;
    for (const CmdString_t *r = EngSetupV03H02_tbl; r->name != nullptr; r++)
        n++;
    EXPECT_EQ(n, 133);
    EXPECT_EQ(walk(CMDID_GET, "Input@130@Through Mode").result, -2);
    EXPECT_EQ(walk(CMDID_GET, "Input@Video Process@81@Video Gain").result, -2);
}

} // namespace
