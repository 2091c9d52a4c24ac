// A VTR's timecode source set in the AUX SETUP dialog on the real road:
// procsim plays the panel through the real Varnix; the editor code runs in
// this process. The setting reaches the panel byte for byte and is followed
// by a current-time request for the device; the panel reports the port's
// new source back and answers the request, and the editor takes both.
#include "tests/zekmain/support/console_stack.h"

#include <vector>

#include "tests/procsim/plays_editor.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

constexpr uint16_t kAux = 0x1001;
constexpr uint16_t kTcSource = DMK_F1 + 1;
constexpr uint8_t kReady = 3;

// A current-time request (AID 0x2005) for one logical id.
Bytes cur_time_request(uint8_t id)
{
    Bytes b = {0x00, 0x02};
    b.resize(2 + 12, 0);
    b[2 + 4 * (id / 32) + 3 - (id % 32) / 8] = uint8_t(1u << (id % 8));
    return b;
}

class TcSourceEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
        keycode_auxsetup_reset();
        procsim::set_tc_source_reports(*sim, true);
    }
    void TearDown() override
    {
        keycode_init_dlg();
        Console::TearDown();
    }
    // Where in what procsim received the editor's port setting (AID 0x000C)
    // equal to want stands, and the first current-time request equal to
    // request after it; -1 for what did not come.
    void find(const Bytes &want, const Bytes &request, long *setting, long *asked) const
    {
        *setting = *asked = -1;
        const std::vector<procsim::Frame> got = sim->received();
        for (size_t i = 0; i < got.size(); ++i) {
            const Bytes &p = got[i].payload;
            if (got[i].link != procsim::PANEL_LINK || p.size() < 6 || p[0] != 0 || p[1] != 4 ||
                size_t(p[2] << 8 | p[3]) + 4 != p.size())
                continue;
            const uint16_t aid = uint16_t(p[4] << 8 | p[5]);
            const Bytes data(p.begin() + 6, p.end());
            if (*setting < 0 && aid == 0x000C && data == want)
                *setting = long(i);
            else if (*setting >= 0 && *asked < 0 && aid == 0x2005 && data == request)
                *asked = long(i);
        }
    }
    bool asked_for(const Bytes &request)
    {
        return pump([&] {
            for (const EditorMsg &e : editor_msgs())
                if (e.aid == 0x2005 && e.data == request)
                    return true;
            return false;
        });
    }
};

struct TcSourceRow {
    const char *what;
    uint32_t id;      // logical id (R 0, P3 3)
    uint8_t panel_id; // the id on the panel link
    uint8_t port;     // port slot: DCU 1 0-29, DCU 2 30-59
    uint16_t fkey;
    Bytes setting;    // what the panel receives
    uint32_t time;    // the device's current time on the panel (BCD)
};

TEST_F(TcSourceEndToEnd, SettingIsReportedBackAndTheCurrentTimeAnswered)
{
    const TcSourceRow rows[] = {
        // P3 on DCU 2, port index 35: VITC.
        {"P3", 3, 3, 35, uint16_t(DMK_F1 + 2), {0xB2, 0x11, 0x06, 0x03}, 0x10203004},
        // The recorder on DCU 1, port index 0: CTL, asked as R1.
        {"R", LOGID_R, 73, 0, uint16_t(DMK_F1 + 3), {0xB2, 0x01, 0x01, 0x02}, 0x01000010},
    };
    for (const TcSourceRow &r : rows) {
        SCOPED_TRACE(r.what);
        assign(r.id, r.port);
        Mon_Sel = r.id;
        // The panel reports the device ready; the editor asks for its time
        // at once, before the panel holds one.
        const Bytes request = cur_time_request(r.panel_id);
        ASSERT_TRUE(send(0x2005, {0x80, 0x03, r.panel_id, kReady}));
        ASSERT_TRUE(pump([&] { return get_dev_status(r.panel_id) == kReady; })) << vlog();
        ASSERT_TRUE(asked_for(request)) << vlog();
        procsim::set_device_current_time(*sim, r.panel_id, r.time);
        ASSERT_NE(get_dev_cur_time(r.panel_id)->time, r.time);
        ASSERT_EQ(zekKtrGetSerialPortSetting(r.port)->SetupVTR.VTRTcSource, 0);

        ASSERT_TRUE(key(kAux));
        ASSERT_TRUE(key(kTcSource));
        ASSERT_TRUE(key(r.fkey));
        long setting = -1, asked = -1;
        EXPECT_TRUE(pump([&] {
            find(r.setting, request, &setting, &asked);
            return asked >= 0;
        })) << "setting at " << setting << "\n"
            << vlog();
        // The panel's report of the port and its answer to the request.
        EXPECT_TRUE(pump([&] {
            return zekKtrGetSerialPortSetting(r.port)->SetupVTR.VTRTcSource == r.setting[3] &&
                   get_dev_cur_time(r.panel_id)->time == r.time;
        })) << "source " << int(zekKtrGetSerialPortSetting(r.port)->SetupVTR.VTRTcSource) << " time " << std::hex
            << get_dev_cur_time(r.panel_id)->time << "\n"
            << vlog();
        EXPECT_EQ(zek_auxsetup_get_tc_src(zek_auxsetup_get_cur_auxsetup_data(), int32_t(r.id)), r.setting[3]);
        keycode_init_dlg();
    }
}

} // namespace
