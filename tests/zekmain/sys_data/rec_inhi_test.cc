// Record-inhibit flags of the devices: the recorder R is kept as R1.
#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using namespace settings_kit;

class RecInhibit : public SettingsFixture {
protected:
    void TearDown() override
    {
        sys_data_init();
        SettingsFixture::TearDown();
    }
};

struct RecInhiRow {
    int32_t set_id;
    int value;
    int32_t read_id;
    int expected;
};

TEST_F(RecInhibit, SetAndReadByLogicalId)
{
    static constexpr RecInhiRow rows[] = {
        {0, 1, 73, 1},   // R stored as R1
        {73, 1, 0, 1},   // R1 read back as R
        {0, 1, 0, 1},
        {73, 1, 73, 1},
        {5, 1, 5, 1},
        {5, 1, 6, 0},
        {76, 3, 76, 3},
        {77, 1, 77, 0},  // out of range: ignored and read as 0
        {-1, 1, -1, 0},
        {1, 1, 0, 0},
    };
    for (const RecInhiRow &r : rows) {
        sys_data_init();
        sys_data_set_rec_inhi(r.set_id, r.value);
        EXPECT_EQ(sys_data_chk_rec_inhi(r.read_id), r.expected) << r.set_id << " -> " << r.read_id;
    }
}

TEST_F(RecInhibit, ClearingRClearsR1)
{
    sys_data_init();
    sys_data_set_rec_inhi(73, 1);
    sys_data_clr_rec_inhi(0);
    EXPECT_EQ(sys_data_chk_rec_inhi(73), 0);
    sys_data_set_rec_inhi(0, 1);
    EXPECT_EQ(sys_data_chk_rec_inhi(73), 1);
    sys_data_clr_rec_inhi(73);
    EXPECT_EQ(sys_data_chk_rec_inhi(0), 0);
}

} // namespace
