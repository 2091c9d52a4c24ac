// What the menu's benchmarks share: the menu's runtime on SDL's
// dummy screen with its pictures and fonts, its text link connected to a
// loopback peer of our own, one switcher of model 64, and the daemon's
// answers dispatched back as notifications.
#pragma once

#include <string>
#include <vector>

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
    int flush_and_read();
    // Dispatches every answer as a notification from the daemon.
    void dispatch_answers();
};

} // namespace page_bench
