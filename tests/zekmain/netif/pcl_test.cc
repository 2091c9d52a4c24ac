// The editor link: PCL units, PIP messages, decoding, the internal pipe and
// the senders of the messages to the panel.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/zekmain/support/link_kit.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/netif/pip_recv.h"

using namespace link_kit;

namespace {

// Each test gets a fresh fixture object and so its own Link. Console modes, device values and the
// current edit are reached through free functions, not through the fixture, so tests set what they
// depend on and put back some of what they change.
class Pcl : public ::testing::Test {
protected:
    // The argument is one whole frame, count bytes included. In these tests 0 means the frame was
    // worked through and -1 that decoding stopped at something malformed.
    int decode(const Bytes &f) { return pclDecode(f.data(), static_cast<int>(f.size())); }
    Link link;
};

Bytes cat(std::initializer_list<Bytes> parts)
{
    // The parts are joined as they are and no count is adjusted, so units laid side by side still
    // carry their own lengths.
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A PCL unit around a payload (pid given).
Bytes unit(uint8_t pid, const Bytes &payload)
{
    // The count is high byte first and covers the zero byte, the pid and the payload, but not its
    // own two bytes. A 7-byte payload gives 00 09.
    Bytes u{uint8_t((payload.size() + 2) >> 8), uint8_t(payload.size() + 2), 0, pid};
    u.insert(u.end(), payload.begin(), payload.end());
    return u;
}

Bytes pip(uint16_t aid, const Bytes &data)
{
    // The same counting rule one level down: the count covers the two AID bytes and the data.
    // Three data bytes give 00 05, and the finished message is 7 bytes long.
    Bytes p{uint8_t((data.size() + 2) >> 8), uint8_t(data.size() + 2), uint8_t(aid >> 8), uint8_t(aid)};
    p.insert(p.end(), data.begin(), data.end());
    return p;
}

// A container is an ordinary pid 4 unit whose message has AID 0xF000 and whole units as its data.
// Both outer counts are computed from the real size, so a test can spoil an inner unit and leave
// the wrapping correct.
Bytes container(const Bytes &units) { return unit(4, pip(0xF000, units)); }

// A device-speed message: its effect (the device's speed) shows that the
// unit was handled.
Bytes speed(uint8_t dev, uint8_t value)
{
    // The status is set while the message is being built, not when it is decoded. A test that
    // writes the message out by hand has to set it itself. No device number is used by two of the
    // decode and receive tests, so a speed left by one cannot satisfy another.
    set_dev_status(dev, 1);
    return unit(4, pip(0x2005, {0x80, 0x06, dev, 0, 0, 0, value}));
}

// The link bytes nest two counts: 00 09 for the unit, 00 04 for the zero byte and pid 4, 00 05 for
// the message, 20 03 for the AID, then the three data bytes.
TEST_F(Pcl, PipSendPutsTheSpecifiedBytesOnTheLink)
{
    const uint8_t d[3] = {0x80, 0x03, 0x01};
    EXPECT_EQ(pclPipSend(3, 0x2003, d), 0);
    EXPECT_EQ(link.sent(), (Bytes{0x00, 0x09, 0x00, 0x04, 0x00, 0x05, 0x20, 0x03, 0x80, 0x03, 0x01}));
}

// A count of 0 is a valid frame with nothing in it and answers 0, unlike a count of 1, which is
// refused below because it cannot cover the zero byte and the pid.
TEST_F(Pcl, EmptyFrameDecodesToNothing)
{
    EXPECT_EQ(decode(Bytes{0x00, 0x00}), 0);
}

TEST_F(Pcl, ContainerWithTwoUnitsHandlesBothInOrder)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    Bytes inner = cat({unit(4, pip(0x2005, {0x80, 0x06, 5, 0, 0, 0, 9})),
                       speed(6, 7)});
    // The message for device 5 is built without speed(), so its status is set here. Device 6
    // already got its status when speed(6, 7) was evaluated.
    set_dev_status(5, 1);
    EXPECT_EQ(decode(container(inner)), 0);
    EXPECT_EQ(getDeviceSpeed(5), 9);
    EXPECT_EQ(getDeviceSpeed(6), 7);
}

TEST_F(Pcl, SecondContainerFailsAfterTheUnitsBeforeIt)
{
    // One level of containers is allowed. The outer one holds a good unit for device 1 followed by
    // a second container, and the decoder must refuse to open that one.
    Bytes nested = container(cat({speed(1, 1), container(speed(2, 2))}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(decode(nested), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Too many recurisive."), std::string::npos);
    // Units are carried out as they are met and are not undone by a later failure: device 1 keeps
    // its new speed although the whole decode answers -1.
    EXPECT_EQ(getDeviceSpeed(1), 1);
    EXPECT_NE(getDeviceSpeed(2), 2);
}

TEST_F(Pcl, UnitRunningPastTheFrameIsAMiscalculation)
{
    Bytes u = speed(8, 8);
    // Only the low count byte of the inner unit changes, from 13 to 17, while 13 bytes follow it.
    // The container is built afterwards from the real size, so the outer counts stay right and the
    // error lies in the inner unit alone.
    u[1] += 4; // claims more than is there
    testing::internal::CaptureStderr();
    EXPECT_EQ(decode(container(u)), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Miscalculation."), std::string::npos);
    EXPECT_NE(getDeviceSpeed(8), 8);
}

TEST_F(Pcl, UnknownAidIsReportedAndTheNextUnitStillRuns)
{
    // An unknown AID is reported but is not a decode failure. The result stays 0 and decoding goes
    // on with the next unit, unlike an unknown pid, which gives -1.
    Bytes inner = cat({unit(4, pip(0x3000, {0x00, 0x01})), speed(3, 3)});
    testing::internal::CaptureStderr();
    EXPECT_EQ(decode(container(inner)), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Not supported(0x3000)"), std::string::npos);
    EXPECT_EQ(getDeviceSpeed(3), 3);
}

TEST_F(Pcl, BadUnitsAreRefused)
{
    // The first six rows break one length or pid rule each and give -1. A pid 3 payload starts
    // with a one-byte count and a pid 10 payload with a two-byte count, so 02 20 01 and 00 02 A1
    // 05 both announce two bytes and fit exactly.
    struct {
        const char *what;
        Bytes frame;
        int result;
    } rows[] = {
        {"unknown pid", unit(7, {1, 2, 3}), -1},
        {"count below the header", Bytes{0x00, 0x01, 0x00}, -1},
        {"pip count below two", unit(4, Bytes{0x00, 0x01, 0x20, 0x01}), -1},
        {"pip longer than unit", unit(4, Bytes{0x00, 0x09, 0x20, 0xFF, 0x80}), -1},
        {"ssp past end", unit(3, Bytes{0x09, 0x20, 0x01}), -1},
        {"ssp3 past end", unit(10, Bytes{0x00, 0x09, 0xA1}), -1},
        {"ssp setup", unit(3, Bytes{0x02, 0x20, 0x01}), 0},
        {"ssp other", unit(3, Bytes{0x02, 0x21, 0x01}), 0},
        {"ssp3 setup", unit(10, Bytes{0x00, 0x02, 0xA1, 0x05}), 0},
    };
    // The output of all rows is gathered here because googletest allows one stderr capture at a
    // time: each row must close its capture before the next one opens, and the setup reports are
    // looked for after the loop.
    std::string text;
    for (const auto &r : rows) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(decode(r.frame), r.result) << r.what;
        text += testing::internal::GetCapturedStderr();
    }
    // Setup messages reach the switcher-side settings, which report the
    // commands they do not take.
    EXPECT_NE(text.find("pclSspSetupProcess: 0x01 is Unsupported yet."), std::string::npos) << text;
    // The number in each report is the last payload byte of its setup row, 0x01 and 0x05. Both
    // rows still answer 0, since a command that is not taken is no decode error.
    EXPECT_NE(text.find("pclSsp3SetupProcess: 0x05 is Unsupported yet."), std::string::npos) << text;
}

TEST_F(Pcl, ReceiveReadsFramesAndSkipsOversizedOnes)
{
    // The count 2000 is 07 D0 and excludes itself, so this frame takes 2002 bytes on the link.
    Bytes big(2 + 2000, 0x55);
    big[0] = uint8_t(2000 >> 8);
    big[1] = uint8_t(2000 & 0xFF);
    Bytes f = cat({big, speed(4, 4)});
    // Both frames go out in one write. The speed message is found only if exactly 2000 bytes are
    // skipped after the first count; one byte more or less would make the reader take message
    // bytes for a count.
    ASSERT_EQ(write(link.far(), f.data(), f.size()), ssize_t(f.size()));
    testing::internal::CaptureStderr();
    EXPECT_EQ(zekNetIfReceive(), 0);
    EXPECT_EQ(zekNetIfReceive(), 0);
    EXPECT_EQ(zekNetIfReceive(), -1); // nothing waiting: the link stays
    testing::internal::GetCapturedStderr();
    // The speed shows that the good frame behind the skipped one was handled. The checks after it
    // show that neither an oversized frame nor an empty link counts as a broken link.
    EXPECT_EQ(getDeviceSpeed(4), 4);
    EXPECT_GE(g_zek_if_fd, 0);
    EXPECT_EQ(g_zek_system_error & ZEK_SYSERR_LINK, 0u);
}

TEST_F(Pcl, PeerClosingBreaksTheLink)
{
    // Shutting down only the far side's sending direction makes the next read here report end of
    // stream. That must give -2, not the -1 of a link that merely has nothing waiting.
    shutdown(link.far(), SHUT_WR);
    testing::internal::CaptureStderr();
    EXPECT_EQ(zekNetIfReceive(), -2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("zekNetIfReceive: status = -2"), std::string::npos);
    // After the break the descriptor is -1, which is the state the failing send below starts from.
    EXPECT_EQ(g_zek_if_fd, -1);
    EXPECT_NE(g_zek_system_error & ZEK_SYSERR_LINK, 0u);
    // A send without a link fails and keeps the error bit.
    testing::internal::CaptureStderr();
    EXPECT_EQ(pclPipSendHeartBeat(1), -1);
    testing::internal::GetCapturedStderr();
}

TEST_F(Pcl, InternalPipeCarriesKeyCodes)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    g_zek_init_step = ZEK_INIT_STEP_SCAN;
    // The DM console notes each key it hands the open dialog's step machine
    // (the TRACK MENU's, which leaves other keys alone).
    keycode_dmmod_reset();
    keycode_set_dlg_mode(DLG_MODE_TRACK_MENU);
    ASSERT_EQ(pclIntPipSendKeyCode(0xF016), 0);
    uint8_t raw[9];
    // Peek at the bytes first: count 7, AID 0x2001, key, device 1, 0, 0.
    ASSERT_EQ(read(g_zek_intpip_fd[0], raw, 9), 9);
    EXPECT_EQ(Bytes(raw, raw + 9), (Bytes{0x00, 0x07, 0x20, 0x01, 0xF0, 0x16, 0x01, 0x00, 0x00}));
    ASSERT_EQ(write(g_zek_intpip_fd[1], raw, 9), 9);
    EXPECT_EQ(zekIntIfReceive(), 0);
    // The machine count was reset above and serves as the witness: it goes up by one for each key
    // that reaches the dialog's machine and stays put when a message is refused.
    EXPECT_EQ(keycode_dmmod_machine_count(), 1);
    EXPECT_EQ(keycode_dmmod_machine_last_key(), 0xF016);
    EXPECT_STREQ(keycode_dmmod_machine_last(), "keycode_dlgmod_track_menu");
    // A message of the file link carries only the key code.
    const uint8_t two[2] = {0x10, 0x2A};
    // With two data bytes the message count is 4 and the three device bytes are absent. The key is
    // still read high byte first: 10 2A becomes 0x102A.
    ASSERT_EQ(pclIntPipSend(2, 0x2001, two), 0);
    EXPECT_EQ(zekIntIfReceive(), 0);
    EXPECT_EQ(keycode_dmmod_machine_count(), 2);
    EXPECT_EQ(keycode_dmmod_machine_last_key(), 0x102A);
    // A count that does not fit is skipped whole.
    Bytes over(2 + 1500, 0);
    over[0] = uint8_t(1500 >> 8);
    over[1] = uint8_t(1500 & 0xFF);
    ASSERT_EQ(write(g_zek_intpip_fd[1], over.data(), over.size()), ssize_t(over.size()));
    testing::internal::CaptureStderr();
    // On this pipe a refused message answers 2 and a handled one 0. The 1500 counted bytes must be
    // consumed as well, or the messages written next would be read from the middle of this one.
    EXPECT_EQ(zekIntIfReceive(), 2);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(keycode_dmmod_machine_count(), 2);
    // Counts of 0 and 1 hold no AID: each is refused alone, and the key
    // posted after them still runs.
    for (const Bytes &bad : {Bytes{0x00, 0x00}, Bytes{0x00, 0x01, 0xAB}})
        ASSERT_EQ(write(g_zek_intpip_fd[1], bad.data(), bad.size()), ssize_t(bad.size()));
    // The byte AB belongs to the count of 1 before it and must be dropped with it. Left in the
    // pipe, it would join the next 00 to form a count of 0xAB00, and this key would be lost.
    ASSERT_EQ(pclIntPipSendKeyCode(0xF016), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(zekIntIfReceive(), 2);
    EXPECT_EQ(zekIntIfReceive(), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("pclPipProcess: Miscalculation."), std::string::npos);
    EXPECT_EQ(keycode_dmmod_machine_count(), 2);
    EXPECT_EQ(zekIntIfReceive(), 0);
    EXPECT_EQ(keycode_dmmod_machine_count(), 3);
    EXPECT_EQ(keycode_dmmod_machine_last_key(), 0xF016);
    // CUT: the DM console makes the edit a cut and opens the CUT dialog.
    keycode_init_dlg();
    // The effect starts as a mix so that the key has something to change; otherwise the check for
    // a cut could pass without the key having arrived.
    dm_set_efftype(dm_get_cur_dmdata(), DM_EFF_MIX);
    ASSERT_EQ(pclIntPipSendKeyCode(0x1018), 0);
    EXPECT_EQ(zekIntIfReceive(), 0);
    EXPECT_EQ(dm_get_efftype(dm_get_cur_dmdata()), DM_EFF_CUT);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_CUT);
    // The dialog mode outlives this test, so the CUT dialog opened by the key is closed again.
    keycode_init_dlg();
}

struct SendRow {
    const char *what;
    // A plain function pointer, so the lambdas in the table cannot capture. The values they pass
    // are literals, their own locals or the constants at namespace scope below.
    int (*send)();
    // An AID of 0 marks a row whose call must succeed without sending anything.
    uint16_t aid;
    Bytes data;
};

// The twelve bytes all differ, which makes the byte order visible: each word must go out high byte
// first, as 1 2 3 4 and so on, whatever the order of the host.
const uint32_t map3[3] = {0x01020304, 0x05060708, 0x090A0B0C};
// Senders take as much of this as their message needs: the speed message for two recorders uses
// all ten bytes, the device assignment the first eight.
const uint8_t rec5[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST_F(Pcl, SendersLayOutTheirMessages)
{
    // The current edit: recorder 0 with a temporary crosspoint pair for it,
    // none for the others.
    DM_DATA *dm = dm_get_cur_dmdata();
    // The monitor-select rows depend on this state: recorder 0 goes out as 73 and brings its pair
    // along as 01 02 03 04. Devices without a pair, such as 5 and 74, get four FF bytes.
    dm_set_rec(dm, 0);
    dm_clr_all_tmpxpt(dm);
    dm_set_swer_tmpxpt(dm, 0, 0x0102);
    dm_set_mixer_tmpxpt(dm, 0, 0x0304);
    ASSERT_EQ(dm_get_swer_tmpxpt(dm, 0), 0x0102);
    ASSERT_EQ(dm_get_mixer_tmpxpt(dm, 0), 0x0304);
    // These types come back as the last byte of the two record-memory requests: device 0 goes out
    // as 73 with type 3, device 12 with type 1.
    sys_data_set_dev_tc_type(73, 3);
    sys_data_set_dev_tc_type(12, 1);
    const SendRow rows[] = {
        {"running condition", [] { return pclPipSendRunningCondition(); }, 0x2000, {0x00, 0x01}},
        {"key code", [] { return pclPipSendKeyCode(0xFF01, 1); }, 0x2001, {0xFF, 0x01, 1, 0, 0}},
        {"dial mode", [] { return pclPipSendDialMode(17); }, 0x2003, {0x80, 0x00, 17}},
        {"dial mode pos", [] { return pclPipSendDialModeWithPosition(18, -2); }, 0x2003, {0x80, 0x00, 18, 0xFF, 0xFE}},
        {"key led", [] { return pclPipSendPhyKeyLed(1, 2, 3, 4); }, 0x2003, {0x80, 0x01, 1, 2, 3, 4}},
        {"beep", [] { return pclPipSendBeep(3); }, 0x2003, {0x80, 0x03, 3}},
        {"input mode", [] { return pclPipSendInputMode(1); }, 0x2003, {0x80, 0x04, 1}},
        {"auto repeat", [] { return pclPipSendAutoRepeat(2); }, 0x2003, {0x80, 0x05, 2}},
        {"dial interval", [] { return pclPipSendDialInterval(9); }, 0x2003, {0x80, 0x06, 9}},
        {"click", [] { return pclPipSendClickCtrl(5, 0x0102, 0x0304, 0x0506, 0x0708); }, 0x2003,
         {0x80, 0x07, 5, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"source select", [] { _ZEK_PIP_SRCSEL s{{map3[0], map3[1], map3[2]}}; return pclPipSendSourceSelect(&s); },
         0x2004, {0x80, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"mon sel 73", [] { return pclPipSendMonSel(73, 2); }, 0x2004, {0x80, 0x01, 73, 73, 2, 0x01, 0x02, 0x03, 0x04}},
        {"mon sel 0", [] { return pclPipSendMonitorSelect(0); }, 0x2004, {0x80, 0x01, 73, 73, 2, 0x01, 0x02, 0x03, 0x04}},
        {"mon sel no xpt", [] { return pclPipSendMonSelCCR(5, 1); }, 0x2004, {0x80, 0x01, 5, 73, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"mon sel R2", [] { return pclPipSendMonSel(74, 2); }, 0x2004, {0x80, 0x01, 74, 73, 2, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"mon sel rec 3",
         [] {
             // The third byte of a monitor select is the recorder of the current edit, here 3
             // where the rows above have 73. The result is kept in a variable because recorder 0
             // must be restored, for the rows that follow, before returning.
             dm_set_rec(dm_get_cur_dmdata(), 3);
             int r = pclPipSendMonSel(0, 2);
             dm_set_rec(dm_get_cur_dmdata(), 0);
             return r;
         },
         0x2004, {0x80, 0x01, 73, 3, 2, 0x01, 0x02, 0x03, 0x04}},
        {"pattern", [] { return pclPipSendImmediatePattern(6); }, 0x2004, {0x80, 0x02, 6}},
        {"mon sel w/o", [] { return pclPipSendMonitorSelectWithoutSwMx(5); }, 0x2004, {0x80, 0x03, 5}},
        {"rec id 0", [] { return pclPipSendRecID(0); }, 0x2004, {0x80, 0x04, 73}},
        {"rec id 73", [] { return pclPipSendRecID(73); }, 0x2004, {0x80, 0x04, 73}},
        {"dev type req", [] { return pclPipSendDevTypReq(); }, 0x2004, {0x00, 0x05, 0xFF}},
        {"assign key", [] { return pclPipSendAssignKeyControl(1); }, 0x2004, {0x80, 0x06, 1}},
        {"heartbeat", [] { return pclPipSendHeartBeat(0xFFFFFFFF); }, 0x2004, {0x81, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"cur time", [] { return pclPipSendCurTimeRead(map3); }, 0x2005, {0x00, 0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"status", [] { return pclPipSendStatusRead(map3); }, 0x2005, {0x00, 0x03, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"speeds", [] { return pclPipSendInitialSpeedWrite(2, rec5); }, 0x2005, {0x80, 0x05, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"ax start", [] { return pclPipSendAxStart(); }, 0x2006, {0x80, 0x00}},
        {"ax end", [] { return pclPipSendAxEnd(); }, 0x2006, {0x80, 0x01}},
        {"ax stop", [] { return pclPipSendAxStop(3); }, 0x2006, {0x80, 0x03, 3}},
        {"sync play", [] { return pclZekSendSyncPlay(); }, 0x2006, {0x80, 0x07}},
        {"man rec", [] { return pclZekSendManRecStat(2); }, 0x2006, {0x80, 0x08, 2}},
        {"ns start", [] { return pclPipSendNSRecStart(); }, 0x2006, {0x80, 0x0A}},
        {"ns end", [] { return pclPipSendNSRecEnd(); }, 0x2006, {0x80, 0x0B}},
        {"swer man rec", [] { return pclPipSendAxSwerManRec(); }, 0x2006, {0x82, 0x03}},
        {"mixer man rec", [] { return pclPipSendAxMixerManRec(); }, 0x2006, {0x83, 0x03}},
        {"kf event", [] { const uint8_t ids[2] = {4, 5}; const uint16_t n[2] = {0x0102, 0x0304};
                          // Ids and numbers come in as two arrays and go out interleaved, each
                          // number high byte first: id 4 with 0x0102 gives 4 1 2. A caller that
                          // needs the low byte first must store the number swapped, so 37 becomes
                          // 0x2500.
                          return pclPipSendAxKFEvent(2, ids, n); }, 0x2006, {0x86, 0x02, 2, 4, 1, 2, 5, 3, 4}},
        {"edit mode word", [] { const uint32_t w = 0x40; return pclZekSendEdtMode(0, &w); }, 0x2006,
         {0x88, 0x00, 0, 0, 0, 0, 0x10}},
        {"edit mode", [] { const uint32_t w = 0x40; return pclZekSendEdtMode(1, &w); }, 0x2006, {0x88, 0x00, 1}},
        {"fly ctrl", [] { const uint8_t d[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}; return pclZekSendFlyCtrl(d); }, 0x2006,
         {0x88, 0x01, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"reaction", [] { return pclPipSendInitReactionTime(4); }, 0x2007, {0x80, 0x00, 4}},
        {"dev assign", [] { return pclPipSendInitDeviceAssignData(1, rec5); }, 0x2007, {0x80, 0x01, 1, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"jog", [] { return pclPipSendSetupJogDialResponse(1); }, 0x2007, {0x81, 0x10, 1}},
        {"super", [] { return pclPipSendSetupSuperImpose(1, 2, 3, 4, 5, 6, 7); }, 0x2007, {0x81, 0x40, 1, 2, 3, 4, 5, 6, 7}},
        {"vqe", [] { return pclPipSendSetupVQEControl(1); }, 0x2007, {0x81, 0x50, 1}},
        {"dmc range", [] { const uint8_t d[4] = {7, 0xFF, 0xFF, 0xFC}; return pclPipSendAuxsetupDmcRange(4, d); },
         0x2007, {0x82, 0x00, 7, 0xFF, 0xFF, 0xFC}},
        {"cueup none", [] { return pclPipSendDevCtrlCueup(0, rec5); }, 0, {}},
        {"timer set none", [] { return pclPipSendDevCtrlTimerSet(0, rec5); }, 0x2008, {0x80, 0x06}},
        {"full ee off", [] { return pclPipSendDevCtrlFullEEOff(map3); }, 0x2008, {0x80, 0x07, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"vproc rd", [] { return pclPipSendVideoProcRd(0); }, 0x2008, {0x00, 0x0B, 73}},
        {"mute", [] { return pclPipSendMonitorMute(1); }, 0x2008, {0x80, 0x0C, 1}},
        {"gpi fire", [] { return pclPipSendGpiTestFire(5); }, 0x2008, {0x81, 0x00, 5}},
        {"key evt fire", [] { return pclPipSendKeyEvtTestFire(0x10, 3, 1); }, 0x2008, {0x81, 0x01, 0x10, 3, 1}},
        {"super init", [] { return pclPipSendSuperInit(2); }, 0x2008, {0x82, 0x00, 2}},
        {"super pause", [] { return pclPipSendSuperPause(); }, 0x2008, {0x82, 0x01}},
        {"super end", [] { return pclPipSendSuperEnd(); }, 0x2008, {0x82, 0x02}},
        {"sw evt", [] { const uint8_t d[4] = {9, 8, 7, 6}; return pclPipSendSwEvtExec(1, d); }, 0x2008,
         {0x83, 0x00, 1, 0, 0, 0, 0, 9, 8, 7, 6}},
        {"mx evt", [] { const uint8_t d[3] = {9, 8, 7}; return pclPipSendMxEvtExec(2, d); }, 0x2008,
         {0x83, 0x01, 2, 0, 0, 0, 0, 9, 8, 7}},
        {"reg store", [] { return pclPipSendRegStore(5, map3, 0x0102); }, 0x2009,
         {0x00, 0x00, 1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 5}},
        {"reg num", [] { return pclPipSendRegNumReq(); }, 0x2009, {0x00, 0x03}},
        {"ccr learn", [] { return pclPipSendSwCcrLearn(1); }, 0x200A, {0x00, 0x01, 1}},
        {"sw vp req", [] { const uint8_t l[6] = {0, 0x01, 0x02, 5, 0x00, 0x30}; return pclPipSendSwVpReq(6, l); },
         0x200A, {0x00, 0x00, 0, 0x01, 0x02, 5, 0x00, 0x30}},
        {"ccr recall", [] { const uint8_t d[3] = {1, 0x7F, 0x80}; return pclPipSendSwCcrRecall(d, 3); }, 0x200A,
         {0x80, 0x01, 1, 0x7F, 0x80}},
        {"flist", [] { return pclPipSendFListCtrl(0, 3); }, 0x200B, {0x80, 0x00, 73, 3}},
        {"fm def", [] { return pclPipSendFmDefNameReq(70); }, 0x200B, {0x00, 0x04, 70}},
        {"fm info", [] { return pclPipSendFmInfoReq(63); }, 0x200B, {0x00, 0x07, 63}},
        {"file rec mem 0", [] { return pclPipSendFileRecMemReq(0); }, 0x200B, {0x00, 0x06, 73, 3}},
        {"file rec mem 12", [] { return pclPipSendFileRecMemReq(12); }, 0x200B, {0x00, 0x06, 12, 1}},
        {"pfmc data", [] { return pclPipSendPfmcData(0x0102); }, 0x20FF, {0x80, 0x01, 1, 2}},
        {"pfmc end", [] { return pclPipSendPfmcEnd(); }, 0x20FF, {0x80, 0x02}},
    };
    for (const SendRow &r : rows) {
        EXPECT_EQ(r.send(), 0) << r.what;
        // Taking the messages also empties the link, so every row sees just what its own call
        // sent.
        auto pips = link.sent_pips();
        if (r.aid == 0) {
            EXPECT_TRUE(pips.empty()) << r.what;
            continue;
        }
        // This has to be an ASSERT, because the next lines index the first message.
        ASSERT_EQ(pips.size(), 1u) << r.what;
        EXPECT_EQ(pips[0].aid, r.aid) << r.what;
        EXPECT_EQ(pips[0].data, r.data) << r.what;
    }
    // The crosspoints belong to the shared current edit and would otherwise carry over into later
    // tests.
    dm_clr_all_tmpxpt(dm);
}

TEST_F(Pcl, RefusedSendsLeaveTheRememberedModes)
{
    EXPECT_EQ(pclPipSendInputMode(1), 0);
    EXPECT_EQ(pclPipSendAutoRepeat(2), 0);
    link.sent();
    // A mode out of range is neither sent nor remembered. Input mode 1 and auto repeat 2 were
    // accepted above, while 2 and 3 are one too high, so the resend below must bring back 1 and 2.
    EXPECT_EQ(pclPipSendInputMode(2), -1);
    EXPECT_EQ(pclPipSendAutoRepeat(3), -1);
    EXPECT_TRUE(link.sent().empty());
    pclPipSendLastInputMode();
    pclPipSendLastAutoRepeat();
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 2u);
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x04, 1}));
    EXPECT_EQ(pips[1].data, (Bytes{0x80, 0x05, 2}));
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    // The link is emptied first so that the check below speaks for the two test-fire calls alone,
    // which must refuse in this console mode.
    link.sent();
    EXPECT_EQ(pclPipSendGpiTestFire(1), -1);
    EXPECT_EQ(pclPipSendKeyEvtTestFire(1, 2, 3), -1);
    EXPECT_TRUE(link.sent().empty());
}

TEST_F(Pcl, GpiTrackIsCutIntoPiecesOf1001Bytes)
{
    // The index of a piece counts units of 11 bytes, not bytes or pieces: 1001 / 11 = 91, so the
    // second piece has index 91 and the third 182. A length of 0 still sends one piece without
    // data, and 2003 leaves a last piece of a single byte.
    struct {
        int length;
        std::vector<std::pair<int, int>> pieces; // index, bytes
    } rows[] = {
        {0, {{0, 0}}},
        {11, {{0, 11}}},
        {1001, {{0, 1001}}},
        {2002, {{0, 1001}, {91, 1001}}},
        {2003, {{0, 1001}, {91, 1001}, {182, 1}}},
    };
    Bytes data(2003);
    // The values repeat every 256 bytes, and 1001 is no multiple of 256. The second piece
    // therefore starts with 233, and a piece cut from the wrong offset shows up in the comparison.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i);
    for (const auto &r : rows) {
        EXPECT_EQ(pclPipSendAxGpiTrack(data.data(), r.length), 0);
        auto pips = link.sent_pips();
        ASSERT_EQ(pips.size(), r.pieces.size()) << r.length;
        int off = 0;
        for (size_t i = 0; i < pips.size(); ++i) {
            const Bytes &d = pips[i].data;
            // Four bytes precede the track data: two fixed ones and the index, high byte first.
            ASSERT_EQ(d.size(), size_t(4 + r.pieces[i].second));
            EXPECT_EQ(d[0], 0x85);
            EXPECT_EQ(d[1], 0x01);
            EXPECT_EQ((d[2] << 8) | d[3], r.pieces[i].first);
            EXPECT_TRUE(std::equal(d.begin() + 4, d.end(), data.begin() + off));
            off += r.pieces[i].second;
        }
    }
}

TEST_F(Pcl, CcrLearnAndVideoProcessWrite)
{
    // Each channel block is its channel number followed by 288 bytes. Two blocks give 2 + 2 * 289
    // = 580 bytes, with the second channel number at 2 + 289 = 291.
    Bytes ch0(288, 0x11), ch1(288, 0x22);
    const uint8_t *both[2] = {ch0.data(), ch1.data()};
    // A null entry leaves that channel out, and the number sent is the position in the array: the
    // lone second channel is sent as 1. With both null the two leading bytes still go out.
    const uint8_t *second[2] = {nullptr, ch1.data()};
    const uint8_t *none[2] = {nullptr, nullptr};
    pclPipSendAxCcrLearn(both);
    pclPipSendAxCcrLearn(second);
    pclPipSendAxCcrLearn(none);
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 3u);
    EXPECT_EQ(pips[0].data.size(), 580u);
    EXPECT_EQ(pips[0].data[2], 0);
    EXPECT_EQ(pips[0].data[291], 1);
    EXPECT_EQ(pips[1].data.size(), 291u);
    EXPECT_EQ(pips[1].data[2], 1);
    EXPECT_EQ(pips[2].data.size(), 2u);

    VPROCDATA v{};
    v.hdy = 0x0101;
    v.hdpb = 0x0202;
    v.hdpr = 0x0303;
    v.hdstup = 0x0404;
    v.video = 0x0505;
    v.chroma = 0x0606;
    v.hue = 0x07;
    v.stup = 0x08;
    pclPipSendVideoProcWr(0, 0xFF, &v);
    // The mask chooses which values are filled in, and 0x10 chooses video alone. The message keeps
    // its full length, with zeros in place of the values not chosen.
    pclPipSendVideoProcWr(3, 0x10, &v);
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 2u);
    // The order on the link is not that of the assignments above: video, chroma and stup come
    // first, then hue, hdy, hdpb, hdpr and, after four zeros, hdstup.
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x0B, 73, 0x00, 0xFF, 5, 5, 6, 6, 8, 0, 0, 0, 7, 1, 1, 2, 2, 3, 3,
                                   0, 0, 0, 0, 4, 4}));
    EXPECT_EQ(pips[1].data, (Bytes{0x80, 0x0B, 3, 0x00, 0x10, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0}));
}

TEST_F(Pcl, FileSendersPerPortAndFrameMemory)
{
    // Port n is bit n % 32 of word n / 32. Bits 3 and 31 of the first word and bit 27 of the
    // second stand for ports 3, 31 and 59, which are read in rising order with one message each.
    const uint32_t ports[2] = {(1u << 3) | (1u << 31), 1u << (59 - 32)};
    pclPipSendVdcpCurFileInitRead(ports);
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 3u);
    EXPECT_EQ(pips[0].data, (Bytes{0x00, 0x03, 3}));
    EXPECT_EQ(pips[1].data, (Bytes{0x00, 0x03, 31}));
    EXPECT_EQ(pips[2].data, (Bytes{0x00, 0x03, 59}));
    const uint32_t empty[2] = {0, 0};
    // An empty map is no error: the answer is 0 and nothing is sent.
    EXPECT_EQ(pclPipSendVdcpCurFileInitRead(empty), 0);
    EXPECT_TRUE(link.sent().empty());
    pclPipSendFmCurFileInitRead();
    pips = link.sent_pips();
    // The frame memories are read one by one as devices 68 to 75.
    ASSERT_EQ(pips.size(), 8u);
    EXPECT_EQ(pips[0].data, (Bytes{0x00, 0x03, 68}));
    EXPECT_EQ(pips[7].data, (Bytes{0x00, 0x03, 75}));
    pclPipSendFileOpen(0, "CLIP01");
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u);
    ASSERT_EQ(pips[0].data.size(), 2u + 1 + 23);
    EXPECT_EQ(pips[0].data[2], 73);
    // Eight bytes are compared so that the two zeros after the six letters are checked too; the
    // name field is padded to 23 bytes.
    EXPECT_EQ(std::memcmp(pips[0].data.data() + 3, "CLIP01\0\0", 8), 0);
    // A record name fills its 23 bytes after the device; a longer one is cut.
    pclPipSendFileRecSetName(5, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u);
    EXPECT_EQ(pips[0].aid, 0x200B);
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x05, 5, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L',
                                   'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W'}));
    // A one-letter name right after a full one: the 22 bytes behind it must be zero, so letters
    // left over from the longer name would be noticed.
    pclPipSendFileRecSetName(0, "R");
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u);
    ASSERT_EQ(pips[0].data.size(), 2u + 1 + 23);
    EXPECT_EQ(pips[0].data[2], 73);
    EXPECT_EQ(pips[0].data[3], 'R');
    for (size_t i = 4; i < pips[0].data.size(); ++i)
        EXPECT_EQ(pips[0].data[i], 0) << i;
}

TEST_F(Pcl, OversizedSendsAreRefused)
{
    // Larger than every length passed below, so the senders never read past its end, even if one
    // took a length it should refuse.
    Bytes big(1100, 1);
    EXPECT_EQ(pclPipSendAxDevTrack(big.data(), 1015), -1);
    // The largest track that passes: 1014 bytes and the two leading ones make the 1016 checked
    // below. One byte more is refused as a whole, not cut or split as the GPI track is.
    EXPECT_EQ(pclPipSendAxDevTrack(big.data(), 1014), 0);
    EXPECT_EQ(pclPipSendDevCtrlTmpTcSrc(155, big.data()), -1);
    EXPECT_EQ(pclPipSendSwCcrRecall(big.data(), 303), -1);
    EXPECT_EQ(pclPipSendSwCcrRecall(big.data(), 302), 0);
    auto pips = link.sent_pips();
    // Five calls, two messages: a refused send leaves nothing on the link, not even a partial
    // message.
    ASSERT_EQ(pips.size(), 2u);
    EXPECT_EQ(pips[0].data.size(), 1016u);
}

} // namespace
