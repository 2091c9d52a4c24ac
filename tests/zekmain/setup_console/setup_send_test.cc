// Sending the setup record to the panel, full-EE off, and the item setters
// that mark their item of the setup page for redraw.
#include <functional>
#include <string>
#include <unistd.h>

#include "tests/zekmain/support/setup_kit.h"

namespace {

using namespace setup_kit;

// Calls the senders and setters directly instead of going through the page keys, and compares the
// exact bytes or redraw bits that result. The send tests share one filled record, so a sender that
// reads the wrong item mostly shows up as a wrong value. Reading the sent messages after each call
// keeps the next comparison to its own message. The setter tests work on local records and show
// that storing an item marks it for redraw but sends nothing.
class SetupSend : public SetupConsoleFixture {
protected:
    // A record whose every sent item differs from its neighbours.
    _ZEK_SETUP_DATA distinct()
    {
        _ZEK_SETUP_DATA r;
        // Fills the fields not named below with their defaults.
        zek_setup_data_init(&r);
        r.ctrl_pnl.jog_dial_response = 1;
        r.ctrl_pnl.dial_direct_cont = 1;
        r.swer_ctrl.control = 5;
        r.swer_ctrl.monitoring = 4;
        r.swer_ctrl.used_region = 3;
        r.swer_ctrl.used_pvwbus = 12;
        r.mixer_ctrl.control = 2;
        r.mixer_ctrl.monitoring = 3;
        // In member order: start up 1, character type 6, vertical 30, horizontal 9, cut-in 0,
        // timecode 5 and recorder EE delay 9. The messages below begin with the 6.
        r.super_impose = {1, 6, 30, 9, 0, 5, 9};
        r.vqe_ctrl.control = 1;
        return r;
    }
};

TEST_F(SetupSend, SendParameterSendsEveryItemInOrder)
{
    _ZEK_SETUP_DATA r = distinct();
    EXPECT_EQ(keycode_stupmod_send_parameter(&r), 0);
    // The whole list is compared, so order counts: here the superimpose message goes out in mode 3
    // and before the effects-processor control.
    const std::vector<Bytes> want = {
        {0x81, 0x10, 1}, {0x81, 0x11, 1}, {0x81, 0x20, 5},  {0x81, 0x21, 4},
        {0x81, 0x22, 3}, {0x81, 0x23, 12}, {0x81, 0x30, 2}, {0x81, 0x31, 3},
        {0x81, 0x40, 3, 6, 30, 9, 0, 5, 9}, // start up is not sent
        {0x81, 0x50, 1},
    };
    EXPECT_EQ(sent(0x2007), want);
}

TEST_F(SetupSend, StartUpSendEndsWithTheSuperimposeInMode2)
{
    _ZEK_SETUP_DATA r = distinct();
    EXPECT_EQ(setup_send_all_data(&r), 0);
    // The same items as a confirm, but the effects-processor control moves ahead, and the
    // superimpose message comes last with mode 2.
    const std::vector<Bytes> want = {
        {0x81, 0x10, 1}, {0x81, 0x11, 1}, {0x81, 0x20, 5},  {0x81, 0x21, 4}, {0x81, 0x22, 3},
        {0x81, 0x23, 12}, {0x81, 0x30, 2}, {0x81, 0x31, 3}, {0x81, 0x50, 1},
        {0x81, 0x40, 2, 6, 30, 9, 0, 5, 9},
    };
    EXPECT_EQ(sent(0x2007), want);
}

TEST_F(SetupSend, SingleSendersReadOneItemEach)
{
    _ZEK_SETUP_DATA r = distinct();
    struct Row {
        int (*send)(const _ZEK_SETUP_DATA *);
        Bytes want;
    };
    const Row rows[] = {
        {setup_send_jog_dial_response, {0x81, 0x10, 1}},  {setup_send_dial_direct_control, {0x81, 0x11, 1}},
        {setup_send_swer_control, {0x81, 0x20, 5}},       {setup_send_swer_monitoring, {0x81, 0x21, 4}},
        {setup_send_used_region, {0x81, 0x22, 3}},        {setup_send_used_pvwbus, {0x81, 0x23, 12}},
        {setup_send_mixer_control, {0x81, 0x30, 2}},      {setup_send_mixer_monitoring, {0x81, 0x31, 3}},
        {setup_send_vqe_control, {0x81, 0x50, 1}},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.send(&r), 0);
        // Exactly one message per call is expected, so a sender that also sent a neighbouring item
        // would fail here.
        EXPECT_EQ(sent(0x2007), std::vector<Bytes>{row.want});
    }
    // The mode is passed through as the third byte; the item bytes are the same in each mode.
    for (int mode : {1, 2, 3}) {
        EXPECT_EQ(setup_send_super_impose(&r, mode), 0);
        EXPECT_EQ(sent(0x2007), (std::vector<Bytes>{{0x81, 0x40, uint8_t(mode), 6, 30, 9, 0, 5, 9}}));
    }
}

TEST_F(SetupSend, AFailedSendIsReported)
{
    _ZEK_SETUP_DATA r = distinct();
    // The descriptor is kept and put back below, because the fixture still needs the link after
    // the test has made writing to it fail.
    int fd = g_zek_if_fd;
    g_zek_if_fd = -1;
    // The functions that send several items must report the failure just as the single sender
    // does.
    EXPECT_EQ(setup_send_all_data(&r), -1);
    EXPECT_EQ(keycode_stupmod_send_parameter(&r), -1);
    EXPECT_EQ(setup_send_vqe_control(&r), -1);
    g_zek_if_fd = fd;
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupSend, FullEEOffCarriesOneLogicalId)
{
    struct Row {
        int32_t id;
        Bytes map; // three big-endian words
    };
    // An id sets bit id % 32 of word id / 32. For 42 that is bit 10 of the second word,
    // 0x00000400, so 0x04 lands in byte 6. For 95 it is bit 31 of the third word, so 0x80 lands in
    // byte 8.
    const Row rows[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x00}},  // the recorder, as 73
        {73, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x00}},
        {5, {0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0}},
        {42, {0, 0, 0, 0, 0, 0, 0x04, 0, 0, 0, 0, 0}},
        {95, {0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0}},
    };
    for (const Row &r : rows) {
        keycode_stupmod_send_full_ee_off(r.id);
        Bytes want = {0x80, 0x07};
        want.insert(want.end(), r.map.begin(), r.map.end());
        EXPECT_EQ(sent(0x2008), std::vector<Bytes>{want}) << r.id;
    }
    // Three words hold the ids 0 to 95. An id just outside either end sends no message at all.
    for (int32_t bad : {-1, 96, 1000}) {
        keycode_stupmod_send_full_ee_off(bad);
        EXPECT_TRUE(sent(0x2008).empty()) << bad;
    }
}

TEST_F(SetupSend, FullEEJudgementNeedsBothMonitoringsOffTheRecorder)
{
    struct Row {
        uint8_t swer, mixer;
        bool sent;
    };
    // Gives the recorder logical id 3, so the expected map has bit 3, 0x08 in the fourth byte,
    // instead of the bit for 73.
    dm_set_rec(dm_get_cur_dmdata(), 3);
    // 0 is the recorder. The message is due only when neither value is 0, so {4, 2} sends it and
    // {1, 0} does not.
    for (Row r : {Row{1, 1, true}, Row{4, 2, true}, Row{0, 1, false}, Row{1, 0, false}, Row{0, 0, false}}) {
        _ZEK_SETUP_DATA rec;
        zek_setup_data_init(&rec);
        rec.swer_ctrl.monitoring = r.swer;
        rec.mixer_ctrl.monitoring = r.mixer;
        keycode_stupmod_send_full_ee_off_judge(&rec);
        std::vector<Bytes> s = sent(0x2008);
        if (r.sent)
            EXPECT_EQ(s, (std::vector<Bytes>{{0x80, 0x07, 0, 0, 0, 0x08, 0, 0, 0, 0, 0, 0, 0, 0}}));
        else
            EXPECT_TRUE(s.empty()) << int(r.swer) << " " << int(r.mixer);
    }
}

TEST_F(SetupSend, ItemSettersStoreAndMarkTheirItem)
{
    struct Row {
        const char *name;
        void (*set)(_ZEK_SETUP_DATA *, int);
        int value;
        std::function<int(const _ZEK_SETUP_DATA *)> field;
        // Points at the redraw word of the page that shows the item; each page has its own.
        UINT *flags;
        int item;
    };
    _DSP_IF_BASE_DATA &b = dsp()->base_data;
    // The setter, a value other than the default, the field it lands in, the
    // page's redraw set and the item marked.
#define ROW(setter, value, field, flags, item)                                                                         \
    {#setter, setup_dtb_set_##setter, value, [](const _ZEK_SETUP_DATA *r) { return int(r->field); }, &b.flags, item}
    // The macro turns the setter name into text, which the loop uses to recognise the one setter
    // that needs a different expected value.
    const Row rows[] = {
        ROW(mark_beep, 0, ctrl_pnl.mark_beep, keyboard.kbd_main_flg, 2),
        ROW(comp_beep, 0, ctrl_pnl.comp_beep, keyboard.kbd_main_flg, 3),
        ROW(error_beep, 0, ctrl_pnl.error_beep, keyboard.kbd_main_flg, 4),
        ROW(jog_dial_response, 2, ctrl_pnl.jog_dial_response, keyboard.kbd_main_flg, 5),
        ROW(dial_direct_cont, 1, ctrl_pnl.dial_direct_cont, keyboard.kbd_main_flg, 6),
        ROW(select_r1_after, 1, ctrl_pnl.select_r1_after, keyboard.kbd_main_flg, 7),
        ROW(select_cut_src, 1, ctrl_pnl.select_cut_src, keyboard.kbd_main_flg, 8),
        ROW(swer_control, 3, swer_ctrl.control, swer.sw_main_flg, 2),
        ROW(swer_monitoring, 4, swer_ctrl.monitoring, swer.sw_main_flg, 3),
        ROW(swer_pb_cueup_xpt, 0, swer_ctrl.pb_cueup_xpt, swer.sw_main_flg, 4),
        ROW(used_region, 2, swer_ctrl.used_region, swer.sw_main_flg, 5),
        ROW(used_pvwbus, 11, swer_ctrl.used_pvwbus, swer.sw_main_flg, 6),
        ROW(active_region, 11, swer_ctrl.active_region, swer.sw_main_flg, 7),
        ROW(ss_transfer, 1, swer_ctrl.sshot_data_transfer, swer.sw_main_flg, 8),
        ROW(auto_effect_data, 1, swer_ctrl.auto_effect_data, swer.sw_main_flg, 9),
        ROW(avideo_process_data, 1, swer_ctrl.avideo_process_data, swer.sw_main_flg, 10),
        ROW(mixer_control, 5, mixer_ctrl.control, mixer.mx_main_flg, 2),
        ROW(mixer_monitoring, 2, mixer_ctrl.monitoring, mixer.mx_main_flg, 3),
        ROW(mixer_pb_cueup_xpt, 0, mixer_ctrl.pb_cueup_xpt, mixer.mx_main_flg, 4),
        ROW(start_up, 0, super_impose.start_up, super.super_main_flg, 2),
        ROW(character_type, 7, super_impose.character_type, super.super_main_flg, 3),
        ROW(vertical_position, 30, super_impose.vertical_position, super.super_main_flg, 4),
        ROW(horizontal_position, 9, super_impose.horizontal_position, super.super_main_flg, 5),
        ROW(cut_in_display, 0, super_impose.cut_in_display, super.super_main_flg, 6),
        ROW(timecode_display, 5, super_impose.timecode_display, super.super_main_flg, 7),
        ROW(recorder_ee_delay, 9, super_impose.recorder_ee_delay, super.super_main_flg, 8),
        ROW(vqe_control, 1, vqe_ctrl.control, vqe.vqe_main_flg, 2),
    };
#undef ROW
    for (const Row &r : rows) {
        _ZEK_SETUP_DATA rec;
        zek_setup_data_init(&rec);
        // Clears the redraw words left by the previous setter. The check below compares the whole
        // word, so marking a second item would fail as well.
        dsp_if_init_data();
        r.set(&rec, r.value);
        // This setter takes a bit number and toggles it in the region mask: 11 gives 1 << 11,
        // which is 2048. The others store the value as it is.
        int want = std::string(r.name) == "active_region" ? 1 << r.value : r.value;
        EXPECT_EQ(r.field(&rec), want) << r.name;
        EXPECT_EQ(*r.flags, 1u << r.item) << r.name;
    }
    EXPECT_TRUE(sent(0x2007).empty()); // setters send nothing
}

TEST_F(SetupSend, AudioInsertKeySetterMarksTheCursorRow)
{
    open_page(2);
    to_row(20);
    // Comes after the page is opened and the cursor moved, since both may leave redraw bits of
    // their own.
    dsp_if_init_data();
    _ZEK_SETUP_DATA rec;
    zek_setup_data_init(&rec);
    setup_dtb_set_aud_insert_key(&rec, 1u << 5, 2, 2);
    EXPECT_EQ(zek_setup_get_aud_insert_key(&rec, 2, 2), 1u << 5);
    // Row 20 is key (2, 2), as 2 * 9 + 2 = 20, and its redraw bit is the row plus 2. No other bit
    // may be set.
    EXPECT_EQ(dsp()->base_data.audio.audio_main_flg, 1u << 22);
}

} // namespace
