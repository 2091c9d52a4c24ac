// The panel's answers to the editors' start-up read of the names loaded on
// the disk recorders and frame memories (AID 0x200B, 0x0003): one loaded-name
// report (0x8003) per slot asked, with no file loaded.
#include "tests/procsim/plays_editor.h"

namespace procsim {

bool editor_loaded_name_reply(const Bytes &request, Bytes *reply)
{
    if (request.size() < 3 || request[0] != 0x00 || request[1] != 0x03)
        return false;
    const uint8_t slot = request[2];
    if (slot >= 60 && (slot < 68 || slot > 75))
        return false;
    // Slot, then 23 bytes: the name (a frame memory: its flags, then 22).
    *reply = {0x80, 0x03, slot};
    reply->resize(3 + 23, 0);
    return true;
}

} // namespace procsim
