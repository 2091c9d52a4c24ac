// What the menu's benchmarks share: the menu's runtime on SDL's
// dummy screen with its pictures and fonts, its text link connected to a
// loopback peer of our own, one switcher of model 64, and the daemon's
// answers dispatched back as notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace page_bench {

// SDL's dummy 800 x 600 screen with the drawing layer on it and the
// generated fonts, which lie beside the binaries (bin/../share/qx2).
void open_screen();

struct Stage {
    int client = -1, peer = -1;
    std::vector<std::string> answers; // "path#value" lines of the daemon
    // Aborts when the screen or the loopback peer cannot be set up.
    Stage();
    // Writes everything queued and reads it at the peer; the line count.
    // With `lines`, the lines read are appended to it.
    int flush_and_read(std::vector<std::string> *lines = nullptr);
    // Dispatches every answer as a notification from the daemon.
    void dispatch_answers();
    // One opening of `page` with the answers: the page request, its lines
    // written and read at the peer, the answers dispatched and a tick; the
    // lines it sent.
    int open_with_answers(uint32_t page);
    // Every iteration of `state` opens `page` with the answers and goes
    // back to `home` (both timed alike); the lines the page sent and the
    // answers as counters, and the nanoseconds of one round returned.
    double open_rounds(benchmark::State &state, uint32_t page, uint32_t home);
};

// Seconds taken by `rounds` calls of `fn`.
double seconds_of(const std::function<void()> &fn, int rounds);

} // namespace page_bench
