// The panel's side of the editor's file records and fly edits: the answers
// to a clip or disk-recorder record's requests (AID 0x200B) and the switch
// report (AID 0x2006, 0x8009) that follows each fly-edit switch (0x8801).
#include "tests/procsim/plays_editor.h"

namespace procsim {

namespace {

void put32(Bytes *b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        b->push_back(static_cast<uint8_t>(v >> s));
}

} // namespace

bool editor_frec_reply(const Bytes &request, Bytes *reply)
{
    if (request.size() < 3)
        return false;
    const uint16_t sub = static_cast<uint16_t>(request[0] << 8 | request[1]);
    const uint8_t dev = request[2];
    switch (sub) {
    case 0x0007: // frame-memory information: offers CLIP and EXT CLIP
        *reply = {0x80, 0x07, dev, 2};
        return true;
    case 0x0004: // default clip name
        *reply = {0x80, 0x04, dev, 'C', 'L', 'P', '1'};
        return true;
    case 0x0006: // free space: a frame memory's two lengths, a disk's remainder
        *reply = {0x80, 0x06, dev};
        put32(reply, kFrecFreeFields);
        if (dev >= 62 && dev <= 69)
            put32(reply, kFrecFreeFields);
        return true;
    case 0x8005: // the name is free
        *reply = {0x80, 0x05, dev, 1};
        return true;
    default:
        return false;
    }
}

bool editor_fly_report(const Bytes &request, Bytes *reply)
{
    if (request.size() < 2 + 9 || request[0] != 0x88 || request[1] != 0x01)
        return false;
    *reply = {0x80, 0x09, 73};
    put32(reply, kFlySwitchPosition);
    return true;
}

} // namespace procsim
