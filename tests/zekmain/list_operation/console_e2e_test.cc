// The DM console on its real road: procsim plays the editing keyboard
// through the real Varnix, the editor's code in this process takes the key
// messages from the link, composes a cut, stores it into the list, and
// reports a temporary recorder to the panel.
#include "tests/zekmain/support/dm_road_kit.h"

#include <algorithm>
#include <memory>

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/system/zek_sys.h"

namespace {

using dm_road_kit::kDigit;
using editor_stack::EditorMsg;

// A field count as packed H:M:S:F of its timecode type.
uint32_t hmsf(int32_t count, uint8_t type)
{
    uint32_t h = 0;
    return TcCnvFieldHMSF(&h, count, type) == 0 ? h : 0xFFFFFFFFu;
}

class ConsoleEndToEnd : public dm_road_kit::DmRoad {
protected:
    // The recorder reports (AID 0x2004, sub-code 80 04) among messages.
    static std::vector<editor_stack::Bytes> reports(const std::vector<EditorMsg> &msgs)
    {
        std::vector<editor_stack::Bytes> out;
        for (const EditorMsg &m : msgs)
            if (m.aid == 0x2004 && m.data.size() >= 2 && m.data[0] == 0x80 && m.data[1] == 0x04)
                out.push_back(m.data);
        return out;
    }
    std::vector<editor_stack::Bytes> recorder_reports() const { return reports(editor_msgs()); }
};

TEST_F(ConsoleEndToEnd, CutStoredFromKeysThenTemporaryRecorderReportedOnce)
{
    keys({DMK_CUT, DMK_P1});
    digits("01000000");
    keys({DMK_SET_IN, DMK_RECORDER});
    digits("01000000");
    keys({DMK_SET_IN});
    digits("00001000");
    keys({DMK_SET_DUR, DMK_STORE});
    ASSERT_TRUE(pump([] { return lo_get_edt_cnt() == 1; })) << "no edit stored\n" << vlog();
    auto dc = std::make_unique<DC_DATA>();
    ASSERT_EQ(lo_RecallPosition(0, dc.get()), 1);
    EXPECT_EQ(dc->edt_num, 1u);
    EXPECT_EQ(dc->bkg.aroll.id, LOGID_P1);
    EXPECT_EQ(hmsf(dc->bkg.aroll.time.in, dc->bkg.aroll.time.tctype), 0x01000000u);
    EXPECT_EQ(hmsf(dc->bkg.rec.time.in, dc->bkg.rec.time.tctype), 0x01000000u);
    uint32_t d = 0;
    ASSERT_EQ(TcCnvFieldHMSFDur(&d, dc->bkg.rec.time.dur, dc->bkg.rec.time.tctype), 0);
    EXPECT_EQ(d, 0x00001000u); // ten seconds

    // TMP-R, P3: the panel hears of the new recorder once, after the key.
    const size_t before = recorder_reports().size();
    keys({DMK_TMP_R, static_cast<uint16_t>(DMK_P1 + 2)});
    ASSERT_TRUE(pump([] { return dm_get_rec(dm_get_cur_dmdata()) == 3; })) << vlog();
    const editor_stack::Bytes p3 = {0x80, 0x04, 0x03};
    ASSERT_TRUE(wait_editor([&](const std::vector<EditorMsg> &m) {
        const auto r = reports(m);
        return std::find(r.begin(), r.end(), p3) != r.end();
    })) << vlog();
    // A further key that changes no recorder: still one report.
    ASSERT_TRUE(key(kDigit[5]));
    ASSERT_TRUE(pump([] { return scrpad_get_cnt(scrpad_get_cur_scrdata()) == 1; }));
    const auto after = recorder_reports();
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_EQ(after.back(), p3);
}

} // namespace
