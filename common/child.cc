/*
 * Handles the signals and pipe ends around a fork. The caller's ChildSignals carries the old
 * settings from the hold, across the fork, to the put-back, so a hold must fill it first. The
 * child puts them back at once; after a successful fork the parent's put-back is left to the
 * caller.
 */
#include "common/child.h"

#include <cerrno>
#include <unistd.h>
#include <sys/wait.h>

int child_hold_signals(ChildSignals *s, void (*on_alarm)(int))
{
    // Cleared first, so that a put-back without an alarm handler never installs an unfilled alrm.
    s->alarm_set = false;
    s->failed = 0;
    struct sigaction ign {};
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    if (sigaction(SIGINT, &ign, &s->intr) < 0) {
        s->failed = CHILD_SIGINT;
        return -1;
    }
    if (sigaction(SIGQUIT, &ign, &s->quit) < 0) {
        s->failed = CHILD_SIGQUIT;
        sigaction(SIGINT, &s->intr, nullptr);
        return -1;
    }
    if (on_alarm) {
        struct sigaction al {};
        al.sa_handler = on_alarm;
        sigemptyset(&al.sa_mask);
        if (sigaction(SIGALRM, &al, &s->alrm) < 0) {
            s->failed = CHILD_SIGALRM;
            sigaction(SIGINT, &s->intr, nullptr);
            sigaction(SIGQUIT, &s->quit, nullptr);
            return -1;
        }
        s->alarm_set = true;
    }
    sigset_t chld;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    if (sigprocmask(SIG_BLOCK, &chld, &s->mask) < 0) {
        s->failed = CHILD_SIGMASK;
        sigaction(SIGINT, &s->intr, nullptr);
        sigaction(SIGQUIT, &s->quit, nullptr);
        if (s->alarm_set)
            sigaction(SIGALRM, &s->alrm, nullptr);
        return -1;
    }
    return 0;
}

int child_restore_signals(ChildSignals *s, bool stop_at_first)
{
    s->failed = 0;
    if (sigaction(SIGINT, &s->intr, nullptr) < 0) {
        s->failed |= CHILD_SIGINT;
        if (stop_at_first)
            return -1;
    }
    if (sigaction(SIGQUIT, &s->quit, nullptr) < 0) {
        s->failed |= CHILD_SIGQUIT;
        if (stop_at_first)
            return -1;
    }
    if (s->alarm_set && sigaction(SIGALRM, &s->alrm, nullptr) < 0) {
        s->failed |= CHILD_SIGALRM;
        if (stop_at_first)
            return -1;
    }
    // Unblocked last, so a SIGCHLD that was held back arrives with the other old settings already
    // tried.
    if (sigprocmask(SIG_SETMASK, &s->mask, nullptr) < 0)
        s->failed |= CHILD_SIGMASK;
    return s->failed ? -1 : 0;
}

pid_t child_fork(ChildSignals *s)
{
    pid_t pid = fork();
    // Ignored and blocked signals survive an exec, so without this the started program would not
    // react to SIGINT or SIGQUIT.
    if (pid == 0)
        child_restore_signals(s, false);
    return pid;
}

pid_t child_hold_and_fork(ChildSignals *s)
{
    if (child_hold_signals(s, nullptr) < 0)
        return -1;
    pid_t pid = child_fork(s);
    if (pid < 0)
        child_restore_signals(s, false);
    return pid;
}

void child_finish(int result)
{
    sync();
    _exit(result);
}

int child_wait(pid_t pid, int *status)
{
    // An alarm handler only interrupts waitpid; the loop then waits on until the child ends.
    while (waitpid(pid, status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return 0;
}

bool child_kill(pid_t pid) { return kill(pid, SIGKILL) == 0; }

void child_take_pipe_end(const int pfd[2], bool reading, const pid_t *streams, long count)
{
    int mine = reading ? pfd[1] : pfd[0];
    int std_fd = reading ? STDOUT_FILENO : STDIN_FILENO;
    close(reading ? pfd[0] : pfd[1]);
    // When the pipe end already has the standard number, dup2 would change nothing and the close
    // would lose the stream.
    if (mine != std_fd) {
        dup2(mine, std_fd);
        close(mine);
    }
    // The index into streams is the parent's descriptor number; a copy left open here could keep
    // another stream from reaching its end.
    for (long i = 0; streams && i < count; i++)
        if (streams[i] > 0)
            close(static_cast<int>(i));
}

int parent_pipe_end(const int pfd[2], bool reading)
{
    close(reading ? pfd[1] : pfd[0]);
    return reading ? pfd[0] : pfd[1];
}
