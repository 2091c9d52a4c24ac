// The call log of the editor's stand-ins. Stand-ins for services of
// subsystems not built yet note each call here, so that the key road and the
// message handlers can be followed (and checked) before those subsystems
// exist; g_stand_in holds what they answer. It stands in for nothing itself
// and goes with the last stand-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void stand_in_note(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
const std::vector<std::string> &stand_in_trace();
void stand_in_trace_clear();
bool stand_in_called(const std::string &prefix);

// State the stand-ins answer with, so that the key road and the handlers
// can be driven through each of their branches.
struct StandInState {
    int set_dm_tc_result = 0;
    int set_dm_tc_changed = 1;
    int keydly_result = 0;
    int keydly_changed = 1;
};
extern StandInState g_stand_in;
