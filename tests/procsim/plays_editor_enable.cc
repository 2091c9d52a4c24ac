// The switcher side's editor switches as the panel holds them (panel
// operation, AID 0x000B): the editor enable (0x000E), which lets an editor
// control the switcher, and the editor's preview-bus enable (0x000F). The
// panel keeps one byte of each. A read is answered on the panel link with
// the byte held, as the panel answers Varnix (whose menu shows both on the
// ZEK Editor enable page); an editor's start-up read of either comes in the
// same bytes, and is answered to the editors as well, with 0x800E or
// 0x800F and the byte. The panel keeps the system manager enable (0x0010,
// on the Port Enable page) the same way; no editor reads it. A write (the
// command id with its write bit) keeps the byte and is reported back on the
// panel link as the panel reports a change.
#include "tests/procsim/plays_editor.h"

#include <map>
#include <mutex>

namespace procsim {

namespace {

constexpr uint16_t kAidOperation = 0x000B;
constexpr uint8_t kEditorEnable = 0x0E;
constexpr uint8_t kPvwBusEnable = 0x0F;
constexpr uint8_t kSystemManager = 0x10;

struct Enables {
    // A freshly started panel lets the editor control the switcher and
    // keeps its preview bus off.
    uint8_t editor = 1;
    uint8_t pvw_bus = 0;
    // and takes no orders from a system manager until it is enabled.
    uint8_t system_manager = 0;
};

std::mutex EnableMu;
std::map<const Sim *, Enables> Held;

} // namespace

void set_panel_editor_enables(Sim &sim, uint8_t editor, uint8_t pvw_bus)
{
    std::lock_guard<std::mutex> g(EnableMu);
    Enables &e = Held[&sim];
    e.editor = editor;
    e.pvw_bus = pvw_bus;
}

bool editor_enable_answer(Sim &sim, const Bytes &frame)
{
    // Host 0, class 4, AID 0x000B, command 0x000E, 0x000F or 0x0010: count
    // 4 for a read, count 5 with the byte for a write (bit 7 of the command
    // id).
    if (frame.size() < 8 || frame[0] != 0 || frame[1] != 4 || frame[4] != (kAidOperation >> 8) ||
        frame[5] != (kAidOperation & 0xFF) || (frame[6] & 0x7F) != 0 ||
        (frame[7] != kEditorEnable && frame[7] != kPvwBusEnable && frame[7] != kSystemManager))
        return false;
    const bool write = (frame[6] & 0x80) != 0;
    const size_t count = static_cast<size_t>(frame[2] << 8 | frame[3]);
    if (count + 4 != frame.size() || count != (write ? 5u : 4u))
        return true; // a request of the wrong size is dropped
    uint8_t value;
    {
        std::lock_guard<std::mutex> g(EnableMu);
        Enables &e = Held[&sim];
        uint8_t &held = frame[7] == kEditorEnable   ? e.editor
                        : frame[7] == kPvwBusEnable ? e.pvw_bus
                                                    : e.system_manager;
        if (write)
            held = frame[8];
        value = held;
    }
    if (!write && frame[7] != kSystemManager)
        send_to_editor(sim, kAidOperation, {0x80, frame[7], value});
    if (write || sim.answers_reads())
        sim.send_frame(PANEL_LINK, panel_message(kAidOperation, frame[7], Bytes{value}));
    return true;
}

} // namespace procsim
