// Answers of the panel processor to the editor's auto-edit bursts, as a test
// scripts them. A burst is the run of AID 0x2006 messages between the start
// (sub-code 0x8000) and the end (sub-code 0x8001); the n-th burst the panel
// received is answered with the n-th list of scripted answers (each the data
// of one AID 0x2006 message, sub-code first: 0x8002 with its kind, 0x8004,
// 0x8005, 0x8006 or 0x8800). The player runs on the test's thread over the
// editor messages the simulator records; it needs no hook in the simulator.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/procsim/plays_editor.h"
#include "tests/procsim/procsim.h"

namespace procsim {

// Data of answers (sub-code first).
Bytes autoedit_result(uint8_t kind, uint8_t code, const Bytes &rest = {});
Bytes autoedit_error(uint8_t code, const uint32_t map[3]);
Bytes autoedit_running_time(uint32_t fields);

// Bursts (ends of bursts) among the editor messages.
size_t autoedit_bursts(const std::vector<EditorMsg> &msgs);

class AutoEditPlayer {
public:
    AutoEditPlayer(Sim &sim, std::vector<std::vector<Bytes>> script) : sim_(sim), script_(std::move(script)) {}
    // Waits up to ms for the next burst not yet answered and sends its
    // answers; false when none came or the panel link is down.
    bool answer_next(int ms);
    size_t answered() const { return answered_; }

private:
    Sim &sim_;
    std::vector<std::vector<Bytes>> script_;
    size_t answered_ = 0;
};

} // namespace procsim
