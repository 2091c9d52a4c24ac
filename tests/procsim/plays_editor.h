// The panel as the editors (zekmain) see it through Varnix: the editor
// messages the panel received, messages the panel sends to the editors,
// and answers the panel is taught to give to particular editor messages.
//
// An editor's PIP message reaches the panel as one frame on the panel link
// in the panel-message layout: host 0, class 4, the PIP count, the AID in
// the place of the group, then the data (sub-code first). The editors' own
// AIDs are 0x2000-0x20FF; the AIDs 0x000A-0x000C share their numbers with
// Varnix's panel groups 10-12 and are not told apart here. The panel
// answers the editors with a group 0xF000 message that carries one PCL unit.
#pragma once

#include "tests/procsim/procsim.h"

#include <functional>
#include <vector>

namespace procsim {

// One editor PIP message: its AID and data (from the sub-code on).
struct EditorMsg {
    uint16_t aid;
    Bytes data;
};

// Every editor message of AID 0x2000-0x20FF received on the panel link,
// oldest first.
std::vector<EditorMsg> editor_messages(const Sim &sim);
// Waits until pred holds over the editor messages or ms pass.
bool wait_editor(const Sim &sim, const std::function<bool(const std::vector<EditorMsg> &)> &pred, int ms);
// Sends the editors a PIP message of aid and data (sub-code first); false
// when the panel link is down.
bool send_to_editor(Sim &sim, uint16_t aid, const Bytes &data);
// From now on, when an editor message of aid whose data begins with prefix
// arrives, the panel sends the editors answer as a message of answer_aid,
// followed (echo_rest) by the request's bytes after the prefix. The first
// taught answer that matches is given.
void teach_editor_answer(Sim &sim, uint16_t aid, const Bytes &prefix, uint16_t answer_aid, const Bytes &answer,
                         bool echo_rest);
// Forgets every taught answer.
void forget_editor_answers(Sim &sim);

// The video process of a device as the panel reports it: the group flags
// and the values after them (reply bytes 1-23, 23 bytes; shorter is padded
// with zeros). Once set, the panel answers the editors' reads of that id
// (AID 0x2008, 0x000B) with 0x800B, the id and these bytes, and applies
// their writes (0x800B) to them. The recorder is id 73.
void set_device_video_process(Sim &sim, uint8_t id, const Bytes &groups_and_values);
// The values now held for the id (empty when none were set).
Bytes device_video_process(Sim &sim, uint8_t id);
// The switcher's video process of one logical id: its process state (255 no
// data) and the five values. Once any is set, the panel answers the
// editors' requests (AID 0x200A, 0x0000) with 0x8000 and one 14-byte item
// per requested id (state 255 for ids never set).
void set_switcher_video_process(Sim &sim, uint8_t id, uint8_t state, const std::vector<uint16_t> &values);

// The switcher's colour corrector `ch` (0 or 1): its 288 settings bytes
// (shorter is padded with zeros). The panel answers the editors' learn
// requests (AID 0x200A, 0x0001) with 0x8001, the channel and these bytes,
// and keeps the bytes of their recalls (0x8001).
void set_switcher_colour_corrector(Sim &sim, uint8_t ch, const Bytes &settings);
Bytes switcher_colour_corrector(Sim &sim, uint8_t ch);
// A learn request or recall of the colour correctors: true with the answer
// in reply (empty: none sent) when it is one.
bool editor_ccr_reply(Sim &sim, const Bytes &request, Bytes *reply);

// The switcher side's editor enable and the editor's preview-bus enable as
// the panel holds them (by default 1 and 0). A read of either (AID 0x000B,
// 0x000E or 0x000F: Varnix's and an editor's come in the same bytes) is
// answered on the panel link with the byte held (while the simulator
// answers reads) and to the editors with 0x800E or 0x800F and the byte; a
// write keeps the byte and is reported back on the panel link. The panel's
// system manager enable (0x0010, off at start) is kept and answered the
// same way on the panel link alone.
void set_panel_editor_enables(Sim &sim, uint8_t editor, uint8_t pvw_bus);
// A panel-link frame from Varnix: true when it is such a read or write
// (answered, or dropped when its size is wrong).
bool editor_enable_answer(Sim &sim, const Bytes &frame);

// The panel's report (0x8003, AID 0x200B) of the name loaded in the slot an
// editor asks about at start-up (0x0003): none. False for other messages.
bool editor_loaded_name_reply(const Bytes &request, Bytes *reply);

// The answers of the panel to an editor's file-record requests (AID
// 0x200B): information of a frame memory (CLIP and EXT CLIP offered), the
// default clip name "CLP1", free space of kFrecFreeFields, and every name
// free. False for other messages.
inline constexpr uint32_t kFrecFreeFields = 0x00100000;
bool editor_frec_reply(const Bytes &request, Bytes *reply);
// The panel's switch report (AID 0x2006, 0x8009) for an editor's fly-edit
// switch (0x8801): the recorder at kFlySwitchPosition (BCD). False for
// other messages.
inline constexpr uint32_t kFlySwitchPosition = 0x01001000;
bool editor_fly_report(const Bytes &request, Bytes *reply);

// The panel's own plays of the editors' runs and device settings. Each is
// off until a test sets it, so a test that scripts these answers itself
// sees nothing new.
//
// Current times: once a device's time is set (packed BCD, hours in the top
// byte), the panel answers an editor's current-time request (AID 0x2005,
// 0x0002 and three big-endian words, bit n the logical id n) with one
// current-time report (0x8002, the id, the time) per requested id that has
// a time, in ascending order of ids. The recorder is id 73.
void set_device_current_time(Sim &sim, uint8_t id, uint32_t bcd);
// Timecode sources: while on, an editor's setting of a VTR port's timecode
// source (AID 0x000C: 0xB2; 0x01 on DCU 1, 0x11 on DCU 2; the port 1-30;
// the source 0-3) is reported back to the editors in the same four bytes,
// as the panel reports a port's changed setting. The DCU play answers
// Varnix's side of the message as before.
void set_tc_source_reports(Sim &sim, bool on);
// Sync play: once offsets are set, a sync-play run of an editor (a burst
// whose system data, AID 0x2006 0x8100, names run kind 6) that the editor
// stops (0x8003) is answered with the sync-play end answer (0x8007): one
// 5-byte entry per offset, the logical id and the signed field count the
// device was bumped by, big-endian.
struct SyncPlayOffset {
    uint8_t id;
    int32_t fields;
};
void set_sync_play_offsets(Sim &sim, const std::vector<SyncPlayOffset> &offsets);
// The entries of a sync-play end answer (the data after the sub-code).
Bytes sync_play_entries(const std::vector<SyncPlayOffset> &offsets);
// Manual record: while on, the panel answers an editor's manual-record
// request (AID 0x2006, 0x8008: 4 record on, 5 record off) with its status
// report (0x8008: 4 recording, 5 not recording). The stop (2) has no
// answer: the editor leaves its console as it sends it.
void set_man_rec_reports(Sim &sim, bool on);
// The plays above for one panel-link frame (simulator thread): true with
// the answers' AID and data (one message each) when the panel answers it.
// A timecode-source setting is reported with *consumed false: the frame
// goes on to the DCU play.
bool editor_run_reply(Sim &sim, const Bytes &frame, uint16_t *aid, std::vector<Bytes> *replies, bool *consumed);

// A panel-link frame from Varnix (simulator thread): true when it is an
// editor message that a taught answer matched (the answer is sent), or a
// video-process read, write or switcher request that the panel plays.
bool editor_answer_panel(Sim &sim, const Bytes &frame);
// A panel-link frame from Varnix: true when it is an editor's read of the
// keyboard's running condition (AID 0x2000, 0x0001); the panel answers it
// with 0x8001, the keyboard's status (0 connected) and type.
bool editor_answer_keyboard(Sim &sim, const Bytes &frame, uint8_t status, uint8_t type);

} // namespace procsim
