// Messages to the panel: one sender per message, each laying out its data
// behind the big-endian sub-code and handing it to pclPipSend. Every
// sender returns 0 when sent and -1 when the send failed or was refused.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dm_data.h"

// AID 0x2000, 0x2001.
int pclPipSendRunningCondition();
// The code needs all 16 bits: the simulated key P1 of the performance measurement, for example, is
// 0x101F.
int pclPipSendKeyCode(uint16_t code, uint8_t device);

// AID 0x2003, keyboard control.
int pclPipSendDialMode(uint8_t mode);
// The position is signed and 16 bits wide, -32768 to 32767; a wider value is cut at the call
// without an error.
int pclPipSendDialModeWithPosition(uint8_t mode, int16_t position);
// Four bytes of one type in a row: both values of area 1 come before those of area 2, and a
// swapped pair still compiles.
int pclPipSendPhyKeyLed(uint8_t area1_onoff, uint8_t area1_blink, uint8_t area2_onoff, uint8_t area2_blink);
int pclPipSendBeep(uint8_t type);
int pclPipSendInputMode(uint8_t mode);
int pclPipSendLastInputMode();
int pclPipSendAutoRepeat(uint8_t mode);
int pclPipSendLastAutoRepeat();
int pclPipSendDialInterval(uint8_t interval);
// Only the first value is a byte. The four after it share one 16-bit type, so the compiler cannot
// notice a wrong order: shuttle, fwd, 100, rev.
int pclPipSendClickCtrl(uint8_t click, uint16_t shuttle_limit, uint16_t var_fwd_limit,
                        uint16_t var_100_position, uint16_t var_rev_limit);
// The three getters return the value itself and not a status, so a 0 from them must not be read as
// the senders' "sent".
uint8_t pclPipGetLastInputMode();
uint8_t pclPipGetLastAutoRepeat();
uint8_t pclPipGetLastAssignKeyControl();
void pclPipResetLastModes();

// AID 0x2004, selection, recorder and heartbeat.
struct _ZEK_PIP_SRCSEL {
    // Three words hold 96 bits. The struct fixes the array's length in the type, which a bare map
    // pointer, as pclPipSendStatusRead takes, does not.
    uint32_t map[3];
};
int pclPipSendSourceSelect(const _ZEK_PIP_SRCSEL *selection);
int pclPipSendMonSel(int32_t id, uint8_t mode);
int pclPipSendMonitorSelect(int32_t id);
int pclPipSendMonSelCCR(int32_t id, uint8_t mode);
int pclPipSendImmediatePattern(uint8_t pattern);
int pclPipSendMonitorSelectWithoutSwMx(int32_t id);
int pclPipSendRecID(int32_t id);
int pclPipSendDevTypReq();
int pclPipSendAssignKeyControl(uint8_t control);
int pclPipSendLastAssignKeyControl();
int pclPipSendHeartBeat(uint32_t value);

// AID 0x2005, device time and status.
int pclPipSendCurTimeRead(const uint32_t *map);
// No length goes with the map. The caller must supply as many words as the message uses, since a
// pointer to a single word compiles just as well.
int pclPipSendStatusRead(const uint32_t *map);
int pclPipSendInitialSpeedWrite(int count, const uint8_t *records);

// AID 0x2006, auto edit and recording.
int pclPipSendAxStart();
int pclPipSendAxEnd();
int pclPipSendAxStop(uint8_t reason);
int pclZekSendSyncPlay();
int pclZekSendManRecStat(uint8_t status);
int pclPipSendNSRecStart();
int pclPipSendNSRecEnd();
// The record comes without a size, so the caller must hand over a complete one; nothing in the
// call can reveal a short buffer.
int pclPipSendAxSysData(const uint8_t *record);
int pclPipSendNSRecSysData(const uint8_t *entries, int count);
int pclPipSendAxSwerBefore(const uint8_t *record);
int pclPipSendAxSwerTrack(const uint8_t *record);
// Switcher event of the auto-edit plan, host order: the snapshot registers
// are 12 regions of 4 words, sent region by region.
struct _AX_SWER_EVENT_DATA {
    // The struct is not packed: with 4-byte alignment two padding bytes follow ip_reg, so it takes
    // 204 bytes for 202 bytes of fields. It must be laid out field by field, not copied as one
    // block.
    uint8_t type;
    uint8_t ip_reg;
    uint32_t ip_rgn;
    // The first index is the region, so memory order equals sending order: word 1 of region 2 is
    // element 2 * 4 + 1 = 9.
    uint32_t ss_reg[12][4];
    uint32_t ss_rgn;
};
int pclPipSendAxSwerEvent(const _AX_SWER_EVENT_DATA *event);
int pclPipSendAxSwerManRec();
int pclPipSendNSRecSwer(const uint8_t *entries, int count);
int pclPipSendAxMixerBefore(const uint8_t *record);
int pclPipSendAxMixerTrack(const uint8_t *record);
int pclPipSendAxMixerManRec();
int pclPipSendNSRecMixer(const uint8_t *entries, int count);
int pclPipSendAxDevTrack(const uint8_t *data, int length);
int pclPipSendAxGpiTrack(const uint8_t *data, int length);
int pclPipSendAxKFTrack(const uint8_t *data, int length);
// One count covers both arrays, so ids and numbers must each hold at least that many elements.
int pclPipSendAxKFEvent(int count, const uint8_t *ids, const uint16_t *numbers);
int pclPipSendAxDmcEvt(const uint8_t *data, int length);
int pclPipSendAxSwerLearn(const uint8_t *data, int length);
int pclPipSendAxMixerLearn(const uint8_t *data, int length);
int pclPipSendAxSwerVp(const uint8_t *data, int length);
// The [2] is not enforced, because an array parameter is only a pointer; the caller must really
// pass two record pointers.
int pclPipSendAxCcrLearn(const uint8_t *const records[2]);
int pclPipSendAxKeyEvt(const uint8_t *data, int length);
int pclZekSendEdtMode(uint8_t mode, const uint32_t *word);
int pclZekSendFlyCtrl(const uint8_t *record);
int pclPipSendAxFMTrack(const uint8_t *data, int length);

// AID 0x2007, initial data and setup.
int pclPipSendInitReactionTime(uint8_t time);
int pclPipSendInitDeviceAssignData(int count, const uint8_t *records);
int pclPipSendInitKeyboardAssignData(int length, const uint8_t *data);
int pclPipSendSetupJogDialResponse(uint8_t value);
int pclPipSendSetupDialDirectControl(uint8_t value);
int pclPipSendSetupSwerControl(uint8_t value);
int pclPipSendSetupSwerMonitoring(uint8_t value);
int pclPipSendSetupUsedRegion(uint8_t value);
int pclPipSendSetupUsedPvwbus(uint8_t value);
int pclPipSendSetupMixerControl(uint8_t value);
int pclPipSendSetupMixerMonitoring(uint8_t value);
// Seven bytes of one type: a value left out is an error, but two exchanged values are not.
int pclPipSendSetupSuperImpose(uint8_t v1, uint8_t v2, uint8_t v3, uint8_t v4, uint8_t v5,
                               uint8_t v6, uint8_t v7);
int pclPipSendSetupVQEControl(uint8_t value);
int pclPipSendAuxsetupDmcRange(int length, const uint8_t *data);

// AID 0x2008, device control.
int pclPipSendDevCtrlCueup(int count, const uint8_t *records);
int pclPipSendDevCtrlTimerSet(int count, const uint8_t *records);
int pclPipSendDevCtrlFullEEOff(const uint32_t *map);
int pclPipSendDevCtrlTmpTcSrc(int length, const uint8_t *data);
int pclPipSendSyncJogBs(uint8_t source);
int pclPipSendVideoProcWr(int32_t id, uint16_t flags, const VPROCDATA *record);
int pclPipSendVideoProcRd(int32_t id);
int pclPipSendMonitorMute(uint8_t mute);
int pclPipSendGpiTestFire(uint8_t port);
int pclPipSendKeyEvtTestFire(uint8_t a, uint8_t b, uint8_t c);
int pclPipSendSuperInit(uint8_t rate);
int pclPipSendSuperPause();
int pclPipSendSuperEnd();
int pclPipSendSuperTcType(uint8_t rate);
int pclPipSendSwEvtExec(uint8_t kind, const uint8_t *data);
int pclPipSendMxEvtExec(uint8_t kind, const uint8_t *data);

// AID 0x2009, registers.
int pclPipSendRegCtrl(uint16_t operation, uint8_t type, const uint32_t *selection, uint16_t number);
// Store, recall and delete take the arguments of pclPipSendRegCtrl without its operation code;
// here the choice of function stands for it.
int pclPipSendRegStore(uint8_t type, const uint32_t *selection, uint16_t number);
int pclPipSendRegRecall(uint8_t type, const uint32_t *selection, uint16_t number);
int pclPipSendRegDelete(uint8_t type, const uint32_t *selection, uint16_t number);
int pclPipSendRegNumReq();

// AID 0x200A, switcher video process and colour corrector.
int pclPipSendSwVpReq(int length, const uint8_t *data);
int pclPipSendSwCcrLearn(uint8_t channel);
int pclPipSendSwCcrRecall(const uint8_t *data, int length);

// AID 0x200B, files of disk recorders and frame memories.
int pclPipSendFListCtrl(int32_t id, uint8_t control);
// The name has no length beside it, so its end must be marked in the string itself.
int pclPipSendFileOpen(int32_t id, const char *name);
int pclPipSendVdcpCurFileInitRead(const uint32_t *map);
int pclPipSendFmCurFileInitRead();
int pclPipSendFmDefNameReq(uint8_t id);
int pclPipSendFileRecSetName(int32_t id, const char *name);
int pclPipSendFileRecMemReq(int32_t id);
int pclPipSendFmInfoReq(uint8_t value);

// AID 0x20FF, performance measurement.
int pclPipSendPfmcStart(uint8_t value);
// pfmc_rcv_data returns the panel's index here, cut to 16 bits: 0x12345 goes out as 0x2345. In the
// modes with simulated keys it is sent after the key was processed.
int pclPipSendPfmcData(uint16_t value);
// pfmc_rcv_end sends this last, with the tables made and the mode idle again. Sent earlier, it
// could draw a new start that pfmc_chk_start still refuses.
int pclPipSendPfmcEnd();
