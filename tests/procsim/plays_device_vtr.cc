// What a freshly started panel holds for the disk-recorder/VTR items the
// daemon reads at its start and the DDR/VTR pages subscribe to: each of
// the twelve channels without a device (status "NO ASSIGN"), without
// timecodes, speed, delay, file names or a timeline action, in the Normal
// cue-up mode, and the two tally backs off.
#include "tests/procsim/plays_panel_data.h"

namespace procsim {

namespace {

constexpr uint16_t AID_OPERATION = 11;
constexpr uint16_t AID_DEVICE = 14;
constexpr uint8_t STATUS_NO_ASSIGN = 19;
constexpr uint8_t MODE_NORMAL = 128;
constexpr uint8_t ACTION_NO_ASSIGN = 0;
constexpr size_t FILE_NAME_BYTES = 24;
constexpr int CHANNELS = 12;

struct DeviceStart {
    uint16_t aid;
    uint16_t cmd;
    bool per_channel; // index byte 0 is a channel 0-11
    Bytes value;
};

const Bytes None4 = {0xFF, 0xFF, 0xFF, 0xFF};

const DeviceStart Starts[] = {
    {AID_DEVICE, 0x2202, true, {STATUS_NO_ASSIGN}}, // current status
    {AID_DEVICE, 0x2201, true, None4},              // current time
    {AID_DEVICE, 0x1200, true, None4},              // cue-up start timecode
    {AID_DEVICE, 0x1201, true, None4},              // cue-up stop timecode
    {AID_DEVICE, 0x1202, true, {0, 0, 0, 0}},       // cue-up delay
    {AID_DEVICE, 0x1203, true, None4},              // cue-up variable speed
    {AID_OPERATION, 0x001A, true, {MODE_NORMAL}},   // cue-up mode
    {AID_DEVICE, 0x0200, true, None4},              // timeline start timecode
    {AID_DEVICE, 0x0201, true, None4},              // timeline stop timecode
    {AID_DEVICE, 0x0203, true, None4},              // timeline speed
    {AID_DEVICE, 0x0204, true, {ACTION_NO_ASSIGN}}, // timeline action
    {AID_DEVICE, 0x1204, true, {ACTION_NO_ASSIGN}}, // rewind action
    {AID_DEVICE, 0x0205, true, Bytes(FILE_NAME_BYTES, 0)}, // timeline file name
    {AID_DEVICE, 0x1205, true, Bytes(FILE_NAME_BYTES, 0)}, // rewind file name
    {AID_DEVICE, 0x2307, true, Bytes(FILE_NAME_BYTES, 0)}, // current file
    {AID_DEVICE, 0x2200, false, {0, 0, 0, 0}},             // VTR tally back: no channel reported
    {AID_DEVICE, 0x0F00, false, {0, 0, 0, 0, 0}},          // work-buffer tally back off
};

} // namespace

Bytes device_vtr_start_value(uint16_t aid, uint16_t cmd, const uint8_t *index, size_t n)
{
    for (const DeviceStart &s : Starts) {
        if (s.aid != aid || s.cmd != cmd)
            continue;
        if (s.per_channel && (n < 1 || index[0] >= CHANNELS))
            return Bytes();
        return s.value;
    }
    return Bytes();
}

} // namespace procsim
