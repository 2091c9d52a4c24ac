#include "tolm/files/exec.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/board_tool.h"
#include "common/child.h"
#include "common/panel_env.h"
#include "tolm/core/log.h"

constexpr int LQP_CMDBUF = 256;
constexpr int LQP_MAXARGS = 256;

int lqp_split_cmdline(const char *cmdline, char *buf, char **words, int maxwords, char *path)
{
    if (cmdline == nullptr || strlen(cmdline) >= LQP_CMDBUF)
        return -1;
    memset(buf, 0, LQP_CMDBUF);
    memcpy(buf, cmdline, strlen(cmdline));
    int n = 0;
    bool inword = false;
    for (char *p = buf; *p != '\0'; p++) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') {
            *p = '\0';
            inword = false;
            continue;
        }
        if (!inword) {
            if (n >= maxwords - 1)
                break;
            words[n++] = p;
            inword = true;
        }
        if (*p == '"') {
            *p = ' ';
            if (words[n - 1] == p)
                words[n - 1] = p + 1;
            char *q = strchr(p + 1, '"');
            if (q == nullptr)
                break; // the rest of the line is the last word
            *q = '\0';
            // Characters right after the closing quote stay behind its
            // terminator and are lost with it.
            p = q;
            while (p[1] != '\0' && !(p[1] == ' ' || p[1] == '\t' || p[1] == '\n' || p[1] == '\v' ||
                                      p[1] == '\f' || p[1] == '\r'))
                p++;
            inword = false;
        }
    }
    words[n] = nullptr;
    path[0] = '\0';
    if (n > 0) {
        snprintf(path, LQP_CMDBUF, "%s", words[0]);
        char *slash = strrchr(words[0], '/');
        if (slash)
            words[0] = slash + 1;
    }
    return n;
}

int lqp_exec(const char *cmdline)
{
    static char buf[LQP_CMDBUF];
    static char *words[LQP_MAXARGS];
    static char path[LQP_CMDBUF];
    int n = lqp_split_cmdline(cmdline, buf, words, LQP_MAXARGS, path);
    if (n <= 0)
        return -1;
    Log_Output(1, MOD_EXEC, "lqp_exec : path is [%s], argv[0] = [%s].", path, words[0]);
    for (int i = 1; i < n; i++)
        Log_Output(1, MOD_EXEC, "lqp_exec :  argv[%d] = [%s].", i, words[i]);
    char full[PATH_MAX];
    if (panel_tool_path(path, full, sizeof full) == 0)
        execv(full, words);
    Log_Output(4, MOD_EXEC, "[%d] lqp_exec: ERROR execv(), path is [%s], argv[0] = [%s], errno [%d].", getpid(),
               path, words[0], errno);
    return -1;
}

// Children end with the process that started them, so a worker that dies
// mid-command leaves no orphan behind.
static void child_bind_to_parent(pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
}

static int save_and_block(ChildSignals &s, const char *who, bool with_alarm)
{
    if (child_hold_signals(&s, with_alarm ? lqp_sig_alarm : nullptr) == 0)
        return 0;
    if (s.failed == CHILD_SIGINT)
        Log_Output(4, MOD_EXEC, "%s : ERROR sigaction(). signal is SIGINT.", who);
    else if (s.failed == CHILD_SIGQUIT)
        Log_Output(4, MOD_EXEC, "%s : ERROR sigaction(). signal is SIGQUIT.", who);
    else if (s.failed == CHILD_SIGALRM)
        Log_Output(4, MOD_EXEC, "%s : ERROR sigaction(). signal is SIGALRM.", who);
    else
        Log_Output(4, MOD_EXEC, "%s : ERROR sigprocmask().", who);
    return -1;
}

static int restore_signals(ChildSignals &s, const char *who)
{
    if (child_restore_signals(&s, false) == 0)
        return 0;
    for (int step : {CHILD_SIGINT, CHILD_SIGQUIT, CHILD_SIGALRM})
        if (s.failed & step)
            Log_Output(4, MOD_EXEC, "%s : ERROR sigaction(). restore previous signal action.", who);
    if (s.failed & CHILD_SIGMASK)
        Log_Output(4, MOD_EXEC, "%s : ERROR sigprocmask(). restore previous signal action.", who);
    return -1;
}

// The time-scale setting shortens the limit on an outside command too, but
// never below two seconds: starting a program takes real time however short
// the waits are made, and on a loaded machine a limit of a few tens of
// milliseconds would end a command that works.
static void arm_alarm(int seconds)
{
    long full = (seconds > 0 ? seconds : 5) * 1000L;
    long ms = panel_scaled_ms(full);
    if (ms < std::min(full, 2000L))
        ms = std::min(full, 2000L);
    struct itimerval it;
    memset(&it, 0, sizeof it);
    it.it_value.tv_sec = ms / 1000;
    it.it_value.tv_usec = (ms % 1000) * 1000;
    setitimer(ITIMER_REAL, &it, nullptr);
}

static void disarm_alarm()
{
    struct itimerval it;
    memset(&it, 0, sizeof it);
    setitimer(ITIMER_REAL, &it, nullptr);
}

void lqp_sig_alarm(int sig)
{
    printf("lqp_sig_alarm: signal == [0x%02X] received.\n", sig);
    fflush(stdout);
}

// A child already reaped is not signalled: its process id may belong to
// another process by now.
static void probe_and_kill(pid_t pid, bool reaped, const char *who)
{
    if (!reaped && child_kill(pid))
        Log_Output(4, MOD_EXEC, "[%d] %s: checked, pid [%d] is exist.", getpid(), who, pid);
    else
        Log_Output(4, MOD_EXEC, "[%d] %s: checked, pid [%d] not exist.", getpid(), who, pid);
}

// The killed child is reaped here (the wait is already over, so a blocking
// wait on it returns at once); SIGCHLD stays blocked until then.
static void reap_killed(pid_t pid) { child_wait(pid, nullptr); }

// lqp_system and lqp_system_with_timeout: the timed one waits once, under
// an alarm, and kills the child after the wait.
static int system_common(const char *cmdline, bool timed, int seconds, const char *who)
{
    if (!timed)
        Log_Output(0, MOD_EXEC, "%s : ENTER.", who);
    if (cmdline == nullptr) {
        Log_Output(4, MOD_EXEC, "%s : cmd is NULL.", who);
        return -1;
    }
    Log_Output(1, MOD_EXEC, "%s : cmd is [%s].", who, cmdline);
    ChildSignals s;
    if (save_and_block(s, who, timed) < 0)
        return -1;
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        Log_Output(4, MOD_EXEC, "[%d] %s: fork ERROR.", getpid(), who);
        restore_signals(s, who);
        return -1;
    }
    if (pid == 0) {
        child_bind_to_parent(parent);
        restore_signals(s, who);
        child_finish(lqp_exec(cmdline));
    }
    int status = 0;
    if (!timed) {
        if (child_wait(pid, &status) < 0) {
            Log_Output(4, MOD_EXEC, "[%d] %s: ERROR waitpid(), pid[%d], errno [%d].", getpid(), who, pid, errno);
            status = -1;
        }
        fflush(nullptr);
        if (restore_signals(s, who) < 0)
            return -1;
        Log_Output(0, MOD_EXEC, "%s : EXIT.", who);
        return status;
    }
    arm_alarm(seconds);
    bool reaped = true;
    if (waitpid(pid, &status, 0) < 0) {
        reaped = false;
        status = -1;
        if (errno == EINTR) {
            Log_Output(4, MOD_EXEC, "[%d] %s: ERROR waitpid(), pid[%d], revceived  EINTR.", getpid(), who, pid);
        } else {
            Log_Output(4, MOD_EXEC, "[%d] %s: ERROR waitpid(), pid[%d], errno [%d].", getpid(), who, pid, errno);
            if (kill(pid, 0) == 0)
                Log_Output(4, MOD_EXEC, "[%d] %s: ERROR waitpid(), checked, pid [%d] is exist.", getpid(), who, pid);
            else
                Log_Output(4, MOD_EXEC, "[%d] %s: ERROR waitpid(), checked, pid [%d] not exist.", getpid(), who, pid);
        }
    }
    disarm_alarm();
    probe_and_kill(pid, reaped, who);
    if (!reaped)
        reap_killed(pid);
    fflush(nullptr);
    restore_signals(s, who);
    return status;
}

int lqp_system(const char *cmdline) { return system_common(cmdline, false, 0, "lqp_system"); }

int lqp_system_with_timeout(const char *cmdline, int seconds)
{
    return system_common(cmdline, true, seconds, "lqp_system_with_timeout");
}

// ------------------------------------------------------------- popen pair
static pid_t *childpid = nullptr;
static long maxfd_cache = 0;
static ChildSignals popen_saved;

long open_max()
{
    if (maxfd_cache == 0) {
        errno = 0;
        long v = sysconf(_SC_OPEN_MAX);
        if (v < 0) {
            if (errno == 0) {
                v = 256;
            } else {
                Log_Output(4, MOD_EXEC, "[%d] open_max: ERROR sysconf(), errno [%d].", getpid(), errno);
                return -1;
            }
        }
        maxfd_cache = v;
    }
    return maxfd_cache;
}

static FILE *popen_common(const char *cmdline, const char *mode, bool with_alarm, int seconds, const char *who)
{
    if (cmdline == nullptr) {
        Log_Output(4, MOD_EXEC, "%s : cmd is NULL.", who);
        return nullptr;
    }
    if (mode == nullptr || (strcmp(mode, "r") != 0 && strcmp(mode, "w") != 0)) {
        errno = EINVAL;
        return nullptr;
    }
    Log_Output(1, MOD_EXEC, "%s : cmd is [%s].", who, cmdline);
    if (childpid == nullptr) {
        long m = open_max();
        if (m <= 0)
            return nullptr;
        childpid = static_cast<pid_t *>(lqp_calloc(static_cast<size_t>(m), sizeof(pid_t)));
    }
    int pfd[2];
    if (pipe(pfd) < 0)
        return nullptr;
    if (save_and_block(popen_saved, who, with_alarm) < 0) {
        close(pfd[0]);
        close(pfd[1]);
        return nullptr;
    }
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        Log_Output(4, MOD_EXEC, "[%d] %s: fork ERROR.", getpid(), who);
        close(pfd[0]);
        close(pfd[1]);
        restore_signals(popen_saved, who);
        return nullptr;
    }
    bool reading = mode[0] == 'r';
    if (pid == 0) {
        child_bind_to_parent(parent);
        child_take_pipe_end(pfd, reading, childpid, maxfd_cache);
        restore_signals(popen_saved, who);
        _exit(lqp_exec(cmdline));
    }
    FILE *fp = fdopen(parent_pipe_end(pfd, reading), mode);
    if (fp == nullptr)
        return nullptr;
    int fd = fileno(fp);
    if (fd >= 0 && fd < maxfd_cache)
        childpid[fd] = pid;
    if (with_alarm)
        arm_alarm(seconds);
    return fp;
}

FILE *lqp_popen(const char *cmdline, const char *mode) { return popen_common(cmdline, mode, false, 0, "lqp_popen"); }

FILE *lqp_popen_with_timeout(const char *cmdline, const char *mode, int seconds)
{
    return popen_common(cmdline, mode, true, seconds, "lqp_popen_with_timeout");
}

static pid_t take_child(FILE *fp)
{
    if (childpid == nullptr || fp == nullptr)
        return -1;
    int fd = fileno(fp);
    if (fd < 0 || fd >= maxfd_cache || childpid[fd] <= 0)
        return -1;
    pid_t pid = childpid[fd];
    childpid[fd] = 0;
    bool any = false;
    for (long i = 0; i < maxfd_cache; i++)
        if (childpid[i] > 0) {
            any = true;
            break;
        }
    if (!any) {
        lqp_free(childpid);
        childpid = nullptr;
        maxfd_cache = 0;
    }
    return pid;
}

int lqp_pclose(FILE *fp)
{
    pid_t pid = take_child(fp);
    if (pid < 0)
        return -1;
    int status = 0;
    if (ferror(fp)) {
        Log_Output(4, MOD_EXEC, "[%d] lqp_pclose: fgets error.", getpid());
        fclose(fp);
        child_kill(pid);
        reap_killed(pid);
        restore_signals(popen_saved, "lqp_pclose");
        return -1;
    }
    fclose(fp);
    if (child_wait(pid, &status) < 0) {
        Log_Output(4, MOD_EXEC, "[%d] lqp_pclose: ERROR waitpid(), pid[%d], errno [%d].", getpid(), pid, errno);
        status = -1;
    }
    restore_signals(popen_saved, "lqp_pclose");
    return status;
}

int lqp_pclose_with_timeout(FILE *fp)
{
    pid_t pid = take_child(fp);
    if (pid < 0)
        return -1;
    fclose(fp);
    int status = 0;
    bool reaped = true;
    if (waitpid(pid, &status, 0) < 0) {
        disarm_alarm();
        reaped = false;
        status = -1;
        Log_Output(4, MOD_EXEC, "[%d] lqp_pclose_with_timeout: ERROR waitpid(), pid[%d], errno [%d].", getpid(), pid,
                   errno);
    }
    disarm_alarm();
    probe_and_kill(pid, reaped, "lqp_pclose_with_timeout");
    if (!reaped)
        reap_killed(pid);
    restore_signals(popen_saved, "lqp_pclose_with_timeout");
    return status;
}

static int redirect_common(const char *cmdline, const char *outfile, bool timed, int seconds, const char *who)
{
    if (cmdline == nullptr) {
        Log_Output(4, MOD_EXEC, "%s : cmd is NULL.", who);
        return -1;
    }
    if (outfile == nullptr) {
        Log_Output(4, MOD_EXEC, "%s : redirectfile is NULL.", who);
        return -1;
    }
    char full[1024];
    FILE *out = fopen(panel_path(outfile, full, sizeof full), "w");
    if (out == nullptr) {
        Log_Output(4, MOD_EXEC, "[%d] %s: file open error [%s].", getpid(), who, outfile);
        return -1;
    }
    FILE *in = timed ? lqp_popen_with_timeout(cmdline, "r", seconds) : lqp_popen(cmdline, "r");
    if (in == nullptr) {
        Log_Output(4, MOD_EXEC, "[%d] %s: popen error [%s].", getpid(), who, cmdline);
        fclose(out);
        return -1;
    }
    char line[256];
    while (fgets(line, sizeof line, in) != nullptr) {
        if (fputs(line, out) < 0) {
            Log_Output(4, MOD_EXEC, "[%d] %s: fputs error.", getpid(), who);
            break;
        }
    }
    int status = timed ? lqp_pclose_with_timeout(in) : lqp_pclose(in);
    if (status != 0)
        Log_Output(4, MOD_EXEC, "[%d] %s: pclose error.", getpid(), who);
    fflush(out);
    if (fclose(out) != 0)
        Log_Output(4, MOD_EXEC, "[%d] %s: fclose error.", getpid(), who);
    return status;
}

int lqp_system_and_redirect(const char *cmdline, const char *outfile)
{
    return redirect_common(cmdline, outfile, false, 0, "lqp_system_and_redirect");
}

int lqp_system_and_redirect_with_timeout(const char *cmdline, const char *outfile, int seconds)
{
    return redirect_common(cmdline, outfile, true, seconds, "lqp_system_and_redirect_with_timeout");
}
