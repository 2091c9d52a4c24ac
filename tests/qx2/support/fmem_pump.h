// The menu runtime's own loop, run by the end-to-end tests that play the
// menu in process: the receive step, the send step and a tick of the time
// that passed, pass after pass, until the test's condition holds. Between
// passes it waits on the daemon's links for what comes next (at most a
// short while, so that the runtime's own timers go on) rather than for a
// fixed pause.
#pragma once

#include <functional>

namespace fmem_pump {

// Runs passes until done() holds or ms pass; `each`, when given, runs at
// the start of every pass (to watch the state between passes). True when
// done() held.
bool run_until(const std::function<bool()> &done, int ms, const std::function<void()> &each = {});

// One pass: waits up to wait_ms for a line or frame from the daemon (not
// at all while lines or frames wait to be sent), then receives, sends and
// ticks the time since the last pass.
void pass(int wait_ms);

} // namespace fmem_pump
