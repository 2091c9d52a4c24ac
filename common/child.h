// The mechanics every program's fork-and-exec runner shares: the signal
// settings kept while a child runs, waiting for it, and the pipe ends of a
// stream to a child. Each program keeps its own runners, texts and logs.
#pragma once

#include <csignal>
#include <sys/types.h>

// The steps of holding and putting back the signal settings, as bits of
// ChildSignals::failed.
enum : int {
    CHILD_SIGINT = 1,
    CHILD_SIGQUIT = 2,
    CHILD_SIGALRM = 4,
    CHILD_SIGMASK = 8,
};

// Signal settings saved while a child runs.
struct ChildSignals {
    struct sigaction intr, quit, alrm;
    sigset_t mask;
    bool alarm_set; // alrm holds a saved SIGALRM action
    int failed;     // the steps that failed in the last hold or put-back
};

// Ignores SIGINT and SIGQUIT, sets on_alarm (not restarted, so that it
// interrupts a wait) for SIGALRM when given, and blocks SIGCHLD, saving the
// old settings in *s. On a failure the settings changed so far are put back,
// s->failed names the step and -1 is returned; 0 otherwise.
int child_hold_signals(ChildSignals *s, void (*on_alarm)(int));

// Puts back SIGINT, SIGQUIT, SIGALRM (when saved) and the blocked set, in
// that order. With stop_at_first the first failure ends it; otherwise every
// step is tried. s->failed holds the failed steps; -1 when there was one.
int child_restore_signals(ChildSignals *s, bool stop_at_first);

// fork(): in the child the saved settings are put back and 0 is returned;
// the parent gets the child's id, or -1 (settings left as held).
pid_t child_fork(ChildSignals *s);

// Holds the signals (no SIGALRM) and forks, as child_fork; when the fork
// fails the settings are put back. -1 when either step fails.
pid_t child_hold_and_fork(ChildSignals *s);

// Ends a runner's child: the disks are synced, result is the exit status.
[[noreturn]] void child_finish(int result);

// Waits for pid, again after EINTR; its status in *status when given.
// 0, or -1 with errno on another failure.
int child_wait(pid_t pid, int *status);

// Sends SIGKILL; whether the process was there.
bool child_kill(pid_t pid);

// In a stream's child: the child's end of pipe pfd becomes its standard
// output (reading) or input (writing), the other end is closed, and so is
// every descriptor with a child in streams[0..count) (the other streams).
void child_take_pipe_end(const int pfd[2], bool reading, const pid_t *streams, long count);

// In the parent: closes the child's end of pfd and returns the one kept.
int parent_pipe_end(const int pfd[2], bool reading);
