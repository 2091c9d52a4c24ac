/*
 * Each pass receives, then sends, then posts MSG_TICK with the milliseconds since a time stamp
 * that pass and run_until share.
 */
#include "tests/qx2/support/fmem_pump.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"

#include <poll.h>

#include <chrono>

namespace fmem_pump {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point &last_tick()
{
    static Clock::time_point t = Clock::now();
    return t;
}

// Waits until a link has something to read, at most wait_ms.
void wait_links(int wait_ms)
{
    pollfd fds[2];
    int n = 0;
    for (int fd : {SockFD1, SockFD2})
        if (fd > 0)
            fds[n++] = pollfd{fd, POLLIN, 0};
    // Without an open link there is nothing to poll, and queued output must not wait for input.
    if (n == 0 || Net_QueuedLines() > 0 || Net_QueuedFrames() > 0)
        return;
    poll(fds, static_cast<nfds_t>(n), wait_ms);
}

} // namespace

void pass(int wait_ms)
{
    wait_links(wait_ms);
    ReceiveCommand_Management();
    Net_SendCommandQueue();
    Clock::time_point now = Clock::now();
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last_tick()).count();
    // A gap of 1500 ms is ticked as 10, while exactly 1000 goes through unchanged.
    if (elapsed < 0 || elapsed > 1000)
        elapsed = 10;
    last_tick() = now;
    SendMessage(MSG_TICK, static_cast<intptr_t>(elapsed), 0, 0, 0);
}

bool run_until(const std::function<bool()> &done, int ms, const std::function<void()> &each)
{
    // Keeps time spent before this call out of the first tick.
    last_tick() = Clock::now();
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    // The condition is tested before the deadline, so ms = 0 still succeeds when it already holds.
    while (!done()) {
        if (Clock::now() >= end)
            return false;
        if (each)
            each();
        pass(20);
    }
    return true;
}

} // namespace fmem_pump
