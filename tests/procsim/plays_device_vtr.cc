// What a freshly started panel holds for the disk-recorder/VTR items the
// daemon reads at its start and the DDR/VTR pages subscribe to: each of
// the twelve channels without a device (status "NO ASSIGN"), without
// timecodes, speed, delay, file names or a timeline action, in the Normal
// cue-up mode, and the two tally backs off; and none of the sixty DCU
// serial ports assigned to a device.
#include "tests/procsim/plays_panel_data.h"

namespace procsim {

namespace {

constexpr uint16_t AID_SETUP = 10;
constexpr uint16_t AID_OPERATION = 11;
constexpr uint16_t AID_DEVICE = 14;
constexpr uint8_t STATUS_NO_ASSIGN = 19;
constexpr uint8_t MODE_NORMAL = 128;
constexpr uint8_t ACTION_NO_ASSIGN = 0;
constexpr size_t FILE_NAME_BYTES = 24;
constexpr int CHANNELS = 12;
constexpr int DCU_PORTS = 60;
constexpr uint8_t PORT_NO_ASSIGN = 255;

struct DeviceStart {
    uint16_t aid;
    uint16_t cmd;
    int indexes; // index byte 0 runs from 0 to this less one (0: no index)
    Bytes value;
};

const Bytes None4 = {0xFF, 0xFF, 0xFF, 0xFF};

const DeviceStart Starts[] = {
    {AID_DEVICE, 0x2202, CHANNELS, {STATUS_NO_ASSIGN}}, // current status
    {AID_DEVICE, 0x2201, CHANNELS, None4},              // current time
    {AID_DEVICE, 0x1200, CHANNELS, None4},              // cue-up start timecode
    {AID_DEVICE, 0x1201, CHANNELS, None4},              // cue-up stop timecode
    {AID_DEVICE, 0x1202, CHANNELS, {0, 0, 0, 0}},       // cue-up delay
    {AID_DEVICE, 0x1203, CHANNELS, None4},              // cue-up variable speed
    {AID_OPERATION, 0x001A, CHANNELS, {MODE_NORMAL}},   // cue-up mode
    {AID_DEVICE, 0x0200, CHANNELS, None4},              // timeline start timecode
    {AID_DEVICE, 0x0201, CHANNELS, None4},              // timeline stop timecode
    {AID_DEVICE, 0x0203, CHANNELS, None4},              // timeline speed
    {AID_DEVICE, 0x0204, CHANNELS, {ACTION_NO_ASSIGN}}, // timeline action
    {AID_DEVICE, 0x1204, CHANNELS, {ACTION_NO_ASSIGN}}, // rewind action
    {AID_DEVICE, 0x0205, CHANNELS, Bytes(FILE_NAME_BYTES, 0)}, // timeline file name
    {AID_DEVICE, 0x1205, CHANNELS, Bytes(FILE_NAME_BYTES, 0)}, // rewind file name
    {AID_DEVICE, 0x2307, CHANNELS, Bytes(FILE_NAME_BYTES, 0)}, // current file
    {AID_DEVICE, 0x2200, 0, {0, 0, 0, 0}},             // VTR tally back: no channel reported
    {AID_DEVICE, 0x0F00, 0, {0, 0, 0, 0, 0}},          // work-buffer tally back off
    {AID_SETUP, 0x1031, DCU_PORTS, {PORT_NO_ASSIGN}},    // device of a DCU serial port
};

} // namespace

Bytes device_vtr_start_value(uint16_t aid, uint16_t cmd, const uint8_t *index, size_t n)
{
    for (const DeviceStart &s : Starts) {
        if (s.aid != aid || s.cmd != cmd)
            continue;
        if (s.indexes > 0 && (n < 1 || index[0] >= s.indexes))
            return Bytes();
        return s.value;
    }
    return Bytes();
}

} // namespace procsim
