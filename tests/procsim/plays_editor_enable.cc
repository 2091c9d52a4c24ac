// The switcher side's editor switches as the panel holds them (panel
// operation, AID 0x000B): the editor enable (0x000E), which lets an editor
// control the switcher, and the editor's preview-bus enable (0x000F). An
// editor reads both at start-up and the panel answers it with 0x800E or
// 0x800F and the byte held. Varnix's own reads of these items carry the
// same bytes on the panel link; the answer goes to the editors only, so
// what Varnix and its menu clients see of them stays as it was.
#include "tests/procsim/plays_editor.h"

#include <map>
#include <mutex>

namespace procsim {

namespace {

constexpr uint16_t kAidOperation = 0x000B;
constexpr uint8_t kEditorEnable = 0x0E;
constexpr uint8_t kPvwBusEnable = 0x0F;

struct Enables {
    // A freshly started panel lets the editor control the switcher and
    // keeps its preview bus off.
    uint8_t editor = 1;
    uint8_t pvw_bus = 0;
};

std::mutex EnableMu;
std::map<const Sim *, Enables> Held;

} // namespace

void set_panel_editor_enables(Sim &sim, uint8_t editor, uint8_t pvw_bus)
{
    std::lock_guard<std::mutex> g(EnableMu);
    Held[&sim] = Enables{editor, pvw_bus};
}

bool editor_enable_answer(Sim &sim, const Bytes &frame)
{
    // Host 0, class 4, count 4, AID 0x000B, sub-code 0x000E or 0x000F.
    if (frame.size() != 8 || frame[0] != 0 || frame[1] != 4 || frame[2] != 0 || frame[3] != 4 ||
        frame[4] != (kAidOperation >> 8) || frame[5] != (kAidOperation & 0xFF) || frame[6] != 0 ||
        (frame[7] != kEditorEnable && frame[7] != kPvwBusEnable))
        return false;
    uint8_t value;
    {
        std::lock_guard<std::mutex> g(EnableMu);
        const Enables e = Held[&sim];
        value = frame[7] == kEditorEnable ? e.editor : e.pvw_bus;
    }
    send_to_editor(sim, kAidOperation, {0x80, frame[7], value});
    return true;
}

} // namespace procsim
