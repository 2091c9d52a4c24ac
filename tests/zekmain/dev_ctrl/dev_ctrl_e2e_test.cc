// Device control on the real road: keys of the editing keyboard sent by
// procsim through Varnix reach the editor's DM console, and the cue-up and
// temporary-source messages reach procsim byte for byte; the panel's
// answers (taught to procsim) come back and are taken; a sync jog started
// and ended by the panel.
#include "tests/zekmain/support/editor_stack.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;
using auto_ex_kit::kSec;
using auto_ex_kit::kT0;

constexpr uint32_t R1 = 73, R2 = 74;
constexpr uint16_t KEY_GOTO = 0x1015, KEY_PREROL = 0x1115, KEY_CTL_TC = 0x113F;

class DevCtrlEndToEnd : public editor_stack::Road {
protected:
    // The panel's start-up messages (its device-control unit settings among
    // them) are taken before a test sets its devices up: a status sent after
    // them arrives after them.
    void SetUp() override
    {
        Road::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(send(0x2005, {0x80, 0x03, 72, 0x33}));
        ASSERT_TRUE(pump([] { return get_dev_status(72) == 0x33; })) << vlog();
        set_dev_status(72, 0);
        zekKtrInitSerialPortSetting();
    }
    static void select(std::initializer_list<uint32_t> ids)
    {
        std::memset(SourceSelect, 0, sizeof SourceSelect);
        for (uint32_t id : ids)
            SourceSelect[id / 32] |= 1u << (id % 32);
    }
    // How often procsim received exactly this editor message.
    size_t times(uint16_t aid, const Bytes &data) const
    {
        const std::vector<EditorMsg> m = editor_msgs();
        return size_t(std::count_if(m.begin(), m.end(), [&](const EditorMsg &e) { return e.aid == aid && e.data == data; }));
    }
    // Waits, running the editor, until procsim holds the message n times.
    bool arrives(uint16_t aid, const Bytes &data, size_t n = 1)
    {
        return pump([&] { return times(aid, data) >= n; });
    }
    // The same for a message that depends on the editor's state (a device's
    // timecode type, which the panel's start-up may set meanwhile).
    bool arrives(uint16_t aid, const std::function<Bytes()> &data)
    {
        return pump([&] { return times(aid, data()) >= 1; });
    }
    static uint8_t type_of(uint32_t id) { return uint8_t(sys_data_get_dev_tc_type(int32_t(id))); }
    // The editor messages procsim holds, for failure messages.
    std::string dump() const
    {
        std::string out;
        char b[8];
        for (const EditorMsg &e : editor_msgs()) {
            std::snprintf(b, sizeof b, "%04x:", e.aid);
            out += b;
            for (uint8_t v : e.data) {
                std::snprintf(b, sizeof b, " %02x", v);
                out += b;
            }
            out += "\n";
        }
        return out;
    }
    // Cue-up messages (0x80 0x00) procsim received.
    std::vector<Bytes> cueups() const
    {
        std::vector<Bytes> out;
        for (const EditorMsg &e : editor_msgs())
            if (e.aid == 0x2008 && e.data.size() >= 2 && e.data[0] == 0x80 && e.data[1] == 0x00)
                out.push_back(e.data);
        return out;
    }
};

TEST_F(DevCtrlEndToEnd, PrerolOnAPlayerAtDmc500With300FieldsSendsOneRecord150FieldsBeforeTheIn)
{
    assign(LOGID_P1, 1);
    TCDUR pr{};
    TcSetDurData(&pr, 300, TC_TYPE_30ND);
    zek_init_set_pre_roll_time(init(), &pr);
    in(LOGID_R, kT0);
    dur(LOGID_R, 10 * kSec);
    in(LOGID_P1, kT0);
    dm_kit::speed(dm(), LOGID_P1, 500);
    select({LOGID_P1});
    ASSERT_TRUE(key(KEY_PREROL));
    // 00:59:57:15 and the device's timecode type.
    ASSERT_TRUE(arrives(0x2008, [] { return Bytes{0x80, 0x00, 0x01, 0x00, 0x59, 0x57, 0x15, type_of(1)}; })) << dump();
    // Exactly one cue-up: a GO TO afterwards proves nothing else was on its way.
    ASSERT_TRUE(key(KEY_GOTO));
    ASSERT_TRUE(arrives(0x2008, [] { return Bytes{0x80, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, type_of(1)}; })) << dump();
    EXPECT_EQ(cueups().size(), 2u);
}

TEST_F(DevCtrlEndToEnd, GoToOnR2WithOffsetsGivesItsInPointPlusTwoSeconds)
{
    assign(R1, 10);
    assign(R2, 11);
    TCPOS o1{}, o2{};
    TcSetPosData(&o1, 10 * kSec, TC_TYPE_30ND); // 00:00:10:00
    TcSetPosData(&o2, 12 * kSec, TC_TYPE_30ND); // 00:00:12:00
    zek_init_set_offset_time(init(), &o1, 10);
    zek_init_set_offset_time(init(), &o2, 11);
    in(LOGID_R, kT0);
    dur(LOGID_R, 10 * kSec);
    in(LOGID_P1, kT0);
    select({LOGID_R, R2});
    ASSERT_TRUE(key(KEY_GOTO));
    ASSERT_TRUE(arrives(0x2008, [] {
        return Bytes{0x80, 0x00, 0x49, 0x01, 0x00, 0x00, 0x00, type_of(R1), 0x4A, 0x01, 0x00, 0x02, 0x00, type_of(R2)};
    })) << dump();
}

TEST_F(DevCtrlEndToEnd, CtlTcTwiceOnAVtrWithVitcSendsCtlThenVitc)
{
    // The panel confirms every temporary source with the same pairs.
    procsim::teach_editor_answer(*sim, 0x2008, {0x80, 0x08}, 0x2008, {0x80, 0x08}, true);
    assign(LOGID_P1, 2);
    zek_auxsetup_set_port_tc_source(aux(), 3, 2); // VITC
    select({LOGID_P1});
    ASSERT_TRUE(key(KEY_CTL_TC));
    ASSERT_TRUE(arrives(0x2008, {0x80, 0x08, 0x01, 0x02})) << dump();
    ASSERT_TRUE(pump([] { return get_tmp_tc_src(2) == 2; })) << dump(); // the answer is taken
    ASSERT_TRUE(key(KEY_CTL_TC));
    ASSERT_TRUE(arrives(0x2008, {0x80, 0x08, 0x01, 0x03})) << dump();
    ASSERT_TRUE(pump([] { return get_tmp_tc_src(2) == 3; })) << dump();
    EXPECT_EQ(times(0x2008, {0x80, 0x08, 0x01, 0x02}), 1u);
}

TEST_F(DevCtrlEndToEnd, SyncJogTargetAndBase78FromThePanelStartAndEndAJog)
{
    assign(LOGID_P1, 1);
    assign(R1, 10);
    sync_jog_set_bs_id(LOGID_R); // R2 has no port: the recorder R
    // Target P1 and R1, other P2.
    Bytes tg{0x80, 0x0A, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, 0x02, 0x00, 0, 0, 0, 0x04, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(send(0x2008, tg));
    ASSERT_TRUE(pump([] { return sync_jog_get_stat() == 1; })) << dump();
    // The selection went to the panel: P1, P2, R and R1.
    ASSERT_TRUE(arrives(0x2004, {0x80, 0x00, 0, 0, 0, 0x07, 0, 0, 0, 0, 0, 0, 0x02, 0x00})) << dump();
    ASSERT_TRUE(send(0x2008, {0x80, 0x09, 0x4E}));
    ASSERT_TRUE(pump([] { return sync_jog_get_stat() == 0; })) << dump();
    // The base goes out again, R as R1.
    ASSERT_TRUE(arrives(0x2008, {0x80, 0x09, 0x49})) << dump();
}

} // namespace
