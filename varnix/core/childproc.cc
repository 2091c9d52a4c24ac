// Child processes: a command line is split here and started with execv,
// without a shell and without a search path. Absolute program paths are
// taken below PANEL_ROOT like every other board path.
#include "varnix/core/childproc.h"

#include "common/board_tool.h"
#include "common/child.h"
#include "common/panel_env.h"
#include "varnix/core/log.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/util.h"

#include <cerrno>
#include <climits>
#include <iterator>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
} // namespace

int ifd_split_command(const char *cmd, char *buf, char **argv, int max)
{
    if (cmd == nullptr || buf == nullptr || argv == nullptr || max < 1)
        return -1;
    size_t len = strlen(cmd);
    if (len >= IFD_EXEC_CMD_MAX)
        return -1;
    memset(buf, 0, IFD_EXEC_CMD_MAX);
    memcpy(buf, cmd, len);
    int argc = 0;
    bool inarg = false;
    for (size_t i = 0; i < len; i++) {
        if (is_space(buf[i])) {
            buf[i] = '\0';
            inarg = false;
            continue;
        }
        if (!inarg) {
            if (argc >= max - 1)
                break;
            argv[argc++] = buf + i;
            inarg = true;
        }
        if (buf[i] == '"') {
            buf[i] = ' ';
            if (argc > 0 && argv[argc - 1] == buf + i)
                argv[argc - 1] = buf + i + 1;
            size_t j = i + 1;
            while (j < len && buf[j] != '"')
                j++;
            if (j < len)
                buf[j] = '\0';
            i = j;
        }
    }
    argv[argc] = nullptr;
    return argc;
}

int ifd_exec(const char *cmd)
{
    static char buf[IFD_EXEC_CMD_MAX];
    static char path[IFD_EXEC_CMD_MAX];
    static char *argv[IFD_EXEC_CMD_MAX];
    int argc = ifd_split_command(cmd, buf, argv, IFD_EXEC_CMD_MAX);
    if (argc <= 0)
        return -1;
    snprintf(path, sizeof path, "%s", argv[0]);
    const char *slash = strrchr(argv[0], '/');
    if (slash != nullptr)
        argv[0] = const_cast<char *>(slash + 1);
    Log_Output(1, LOGMOD_IFD_EXEC, "ifd_exec : path is [%s], argv[0] = [%s].", path, argv[0]);
    for (int i = 1; i < argc; i++)
        Log_Output(1, LOGMOD_IFD_EXEC, "ifd_exec :  argv[%d] = [%s].", i, argv[i]);
    char real[PATH_MAX];
    if (panel_tool_path(path, real, sizeof real) == 0)
        execv(real, argv);
    Log_Output(4, LOGMOD_IFD_EXEC,
               "[%d] ifd_exec: ERROR execv(), path is [%s], argv[0] = [%s], errno [%d].", getpid(), path,
               argv[0], errno);
    return -1;
}

namespace {

// Prints a failure line and logs it at level 4 under the runner's module.
void runner_error(int module, const char *text)
{
    printf("%s\n", text);
    Log_Output(4, module, "%s", text);
}

// The set-up and putting-back failures of one runner, by its name.
struct RunnerTexts {
    const char *name; // "ifd_system", ...
    int module;
};

// What a runner prints and logs (level 4) when a step of holding or
// putting back its signal settings fails, by step; %s is the runner's name.
struct StepTexts {
    int step;
    const char *print;
    const char *log;
};

constexpr StepTexts kHoldTexts[] = {
    {CHILD_SIGINT, "%s : ERROR sigaction(). signal is SIGINT.\n", "%s : ERROR sigaction(). signal is SIGINT."},
    {CHILD_SIGQUIT, "%s : ERROR sigaction(). signal is SIGQUIT.\n", "%s : ERROR sigaction(). signal is SIGQUIT."},
    {CHILD_SIGALRM, "%s : ERROR sigaction(). signal is SIGALRM.\n", "%s : ERROR sigaction(). signal is SIGALRM."},
    {CHILD_SIGMASK, "%s : ERROR sigprocmask(). \n", "%s : ERROR sigprocmask(). "},
};

constexpr StepTexts kRestoreTexts[] = {
    {CHILD_SIGINT, "%s : ERROR sigaction(). signal is SIGINT. restore previous signal action.\n",
     "%s : ERROR sigaction(). signal is SIGINT.restore previous signal action."},
    {CHILD_SIGQUIT, "%s : ERROR sigaction(). signal is SIGQUIT. restore previous signal action.\n",
     "%s : ERROR sigaction(). signal is SIGQUIT. restore previous signal action."},
    {CHILD_SIGALRM, "%s : ERROR sigaction(). signal is SIGALRM. restore previous signal action.\n",
     "%s : ERROR sigaction(). signal is SIGALRM. restore previous signal action."},
    {CHILD_SIGMASK, "%s : ERROR sigprocmask(). restore previous signal action.\n",
     "%s : ERROR sigprocmask(). restore previous signal action."},
};

void report_step(const StepTexts *texts, size_t count, int failed, const RunnerTexts &t)
{
    for (size_t i = 0; i < count; i++) {
        if (texts[i].step == failed) {
            printf(texts[i].print, t.name);
            Log_Output(4, t.module, texts[i].log, t.name);
        }
    }
}

// Holds the signals for a child (SIGALRM too when timed), logging a
// failure under the runner's name.
bool hold(ChildSignals *s, bool timed, const RunnerTexts &t)
{
    if (child_hold_signals(s, timed ? ifd_sig_alarm : nullptr) == 0)
        return true;
    report_step(kHoldTexts, std::size(kHoldTexts), s->failed, t);
    return false;
}

// Puts back SIGINT, SIGQUIT, SIGALRM (when saved) and the blocked set, in
// that order; false at the first failure, which is logged.
bool restore_all(ChildSignals *s, const RunnerTexts &t)
{
    if (child_restore_signals(s, true) == 0)
        return true;
    report_step(kRestoreTexts, std::size(kRestoreTexts), s->failed, t);
    return false;
}

// After a timed wait: the alarm off, the child killed, and whether it was
// still there written down.
void kill_and_report(const char *name, int module, pid_t pid, bool after_error)
{
    char text[160];
    bool exists = child_kill(pid);
    snprintf(text, sizeof text, "[%d] %s: %schecked, pid [%d] %s", getpid(), name,
             after_error ? "ERROR waitpid(), " : "", pid, exists ? "is exist." : "not exist.");
    runner_error(module, text);
}

// One timed wait for pid (no retry); the status or -1.
int timed_wait(const char *name, int module, pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) {
        int e = errno;
        alarm(0);
        status = -1;
        char text[160];
        if (e == EINTR) {
            snprintf(text, sizeof text, "[%d] %s: ERROR waitpid(), pid[%d], revceived  EINTR.", getpid(), name, pid);
            runner_error(module, text);
        } else {
            snprintf(text, sizeof text, "[%d] %s: ERROR waitpid(), pid[%d], errno [%d].", getpid(), name, pid, e);
            runner_error(module, text);
            kill_and_report(name, module, pid, true);
        }
    }
    alarm(0);
    kill_and_report(name, module, pid, false);
    return status;
}

int seconds_or_default(int secs) { return secs <= 0 ? IFD_TIMEOUT_DEFAULT : secs; }

// The stream table: the child of each stream, by descriptor number.
int32_t *childpid = nullptr;
int maxfd = 0;
int openmax = 0;
// The settings held while streams are open; the SIGALRM one is the last
// timed stream's.
ChildSignals popen_saved{};

FILE *popen_common(const char *cmd, const char *mode, int secs, bool timed)
{
    const RunnerTexts t = timed ? RunnerTexts{"ifd_popen_with_timeout", LOGMOD_IFD_POPEN_WITH_TIMEOUT}
                                  : RunnerTexts{"ifd_popen", LOGMOD_IFD_POPEN};
    Log_Output(0, t.module, "%s : ENTER", t.name);
    if (cmd == nullptr) {
        Log_Output(1, t.module, "%s : cmd is NULL.", t.name);
        return nullptr;
    }
    if (mode == nullptr || (mode[0] != 'r' && mode[0] != 'w') || mode[1] != '\0') {
        errno = EINVAL;
        return nullptr;
    }
    printf("%s : cmd is [%s].\n", t.name, cmd);
    Log_Output(1, t.module, "%s : cmd is [%s].", t.name, cmd);
    if (childpid == nullptr) {
        int n = ifd_open_max();
        if (n <= 0)
            return nullptr; // no limit known: nothing is allocated
        maxfd = n;
        childpid = static_cast<int32_t *>(ifd_calloc(maxfd, static_cast<int>(sizeof(int32_t))));
    }
    int pfd[2];
    if (pipe(pfd) < 0)
        return nullptr;
    if (pfd[0] >= maxfd || pfd[1] >= maxfd) {
        close(pfd[0]);
        close(pfd[1]);
        return nullptr;
    }
    ChildSignals held;
    if (!hold(&held, timed, t)) {
        close(pfd[0]);
        close(pfd[1]);
        return nullptr;
    }
    popen_saved.intr = held.intr;
    popen_saved.quit = held.quit;
    if (timed)
        popen_saved.alrm = held.alrm;
    popen_saved.mask = held.mask;
    popen_saved.alarm_set = timed;
    fflush(nullptr);
    pid_t pid = child_fork(&popen_saved);
    if (pid < 0) {
        char text[64];
        snprintf(text, sizeof text, "[%d] %s: fork ERROR.", getpid(), t.name);
        runner_error(t.module, text);
        close(pfd[0]);
        close(pfd[1]);
        restore_all(&popen_saved, t);
        return nullptr;
    }
    if (pid == 0) {
        child_take_pipe_end(pfd, mode[0] == 'r', childpid, maxfd);
        _exit(ifd_exec(cmd));
    }
    if (timed)
        alarm(static_cast<unsigned>(seconds_or_default(secs)));
    int fd = parent_pipe_end(pfd, mode[0] == 'r');
    FILE *fp = fdopen(fd, mode);
    if (fp == nullptr) {
        // The child is left to run out: its pipe end is closed here.
        close(fd);
        child_kill(pid);
        if (timed)
            alarm(0);
        restore_all(&popen_saved, t);
        return nullptr;
    }
    childpid[fd] = static_cast<int32_t>(pid);
    Log_Output(0, t.module, "%s : EXIT", t.name);
    return fp;
}

// Clears the stream's entry; its child, or 0 when it was not opened here.
pid_t take_entry(FILE *fp)
{
    if (childpid == nullptr || fp == nullptr)
        return 0;
    int fd = fileno(fp);
    if (fd < 0 || fd >= maxfd || childpid[fd] == 0)
        return 0;
    pid_t pid = childpid[fd];
    childpid[fd] = 0;
    bool any = false;
    for (int i = 0; i < maxfd; i++)
        if (childpid[i] != 0)
            any = true;
    if (!any) {
        ifd_free(childpid);
        childpid = nullptr;
        maxfd = 0;
        openmax = 0;
    }
    return pid;
}

int redirect_common(const char *cmd, const char *file, int secs, bool timed)
{
    const char *name = timed ? "ifd_system_and_redirect_with_timeout" : "ifd_system_and_redirect";
    int module = timed ? LOGMOD_IFD_SYSTEM_AND_REDIRECT_WITH_TIMEOUT : LOGMOD_IFD_SYSTEM_AND_REDIRECT;
    Log_Output(0, module, "%s : ENTER", name);
    if (cmd == nullptr) {
        Log_Output(1, module, "%s : cmd is NULL.", name);
        return -1;
    }
    if (file == nullptr) {
        Log_Output(1, module, "%s : redirectfile is NULL.", name);
        return -1;
    }
    printf("%s : cmd is [%s].\n", name, cmd);
    Log_Output(1, module, "%s : cmd is [%s].", name, cmd);
    char text[400];
    std::string path = panel_path(file);
    FILE *out = fopen(path.c_str(), "w");
    if (out == nullptr) {
        snprintf(text, sizeof text, "[%d] %s: file open error [%s].\n", getpid(), name, file);
        runner_error(module, text);
        return -1;
    }
    FILE *in = timed ? ifd_popen_with_timeout(cmd, "r", secs) : ifd_popen(cmd, "r");
    if (in == nullptr) {
        fclose(out);
        snprintf(text, sizeof text, "[%d] %s: popen error [%s].\n", getpid(), name, cmd);
        runner_error(module, text);
        return -1;
    }
    char line[256];
    while (fgets(line, sizeof line, in) != nullptr) {
        if (fputs(line, out) == EOF) {
            snprintf(text, sizeof text, "[%d] %s: fputs error.\n", getpid(), name);
            runner_error(module, text);
            break;
        }
    }
    int r = timed ? ifd_pclose_with_timeout(in) : ifd_pclose(in);
    if (r != 0) {
        snprintf(text, sizeof text, "[%d] %s: pclose error.\n", getpid(), name);
        runner_error(module, text);
    }
    fflush(out);
    if (fclose(out) != 0) {
        snprintf(text, sizeof text, "[%d] %s: fclose error.\n", getpid(), name);
        runner_error(module, text);
    }
    return r;
}

} // namespace

namespace {

// ifd_system and ifd_system_with_timeout: the timed one waits once, under
// an alarm, and kills the child after the wait.
int system_common(const char *cmd, int secs, bool timed)
{
    const RunnerTexts t = timed ? RunnerTexts{"ifd_system_with_timeout", LOGMOD_IFD_SYSTEM_WITH_TIMEOUT}
                                  : RunnerTexts{"ifd_system", LOGMOD_IFD_SYSTEM};
    Log_Output(0, t.module, "%s : ENTER", t.name);
    if (cmd == nullptr) {
        Log_Output(1, t.module, "%s : cmd is NULL.", t.name);
        return -1;
    }
    printf("%s : cmd is [%s].\n", t.name, cmd);
    Log_Output(1, t.module, "%s : cmd is [%s].", t.name, cmd);
    ChildSignals saved;
    if (!hold(&saved, timed, t))
        return -1;
    fflush(nullptr);
    pid_t pid = child_fork(&saved);
    int status = 0;
    if (pid < 0) {
        char text[80];
        snprintf(text, sizeof text, "[%d] %s: fork ERROR.", getpid(), t.name);
        runner_error(t.module, text);
        status = -1;
    } else if (pid == 0) {
        child_finish(ifd_exec(cmd));
    } else if (timed) {
        alarm(static_cast<unsigned>(seconds_or_default(secs)));
        status = timed_wait(t.name, t.module, pid);
    } else if (child_wait(pid, &status) < 0) {
        char text[96];
        snprintf(text, sizeof text, "[%d] %s: ERROR waitpid(), pid[%d], errno [%d].", getpid(), t.name, pid, errno);
        runner_error(t.module, text);
        status = -1;
    }
    fflush(nullptr);
    if (!restore_all(&saved, t))
        return -1;
    Log_Output(0, t.module, "%s : EXIT", t.name);
    return status;
}

} // namespace

int ifd_system(const char *cmd) { return system_common(cmd, 0, false); }

int ifd_system_with_timeout(const char *cmd, int secs) { return system_common(cmd, secs, true); }

int ifd_open_max()
{
    if (openmax != 0)
        return openmax;
    errno = 0;
    long n = sysconf(_SC_OPEN_MAX);
    if (n >= 0) {
        // A very high limit would make the stream table huge; the runners
        // never need more entries than the daemon can hold descriptors in
        // its select set.
        openmax = static_cast<int>(n > 65536 ? 65536 : n);
        return openmax;
    }
    if (errno == 0) {
        openmax = 256;
        return openmax;
    }
    char text[80];
    snprintf(text, sizeof text, "[%d] ifd_open_max: ERROR sysconf(), errno [%d].", getpid(), errno);
    runner_error(LOGMOD_IFD_OPEN_MAX, text);
    openmax = static_cast<int>(n);
    return openmax;
}

FILE *ifd_popen(const char *cmd, const char *mode) { return popen_common(cmd, mode, 0, false); }

FILE *ifd_popen_with_timeout(const char *cmd, const char *mode, int secs)
{
    return popen_common(cmd, mode, secs, true);
}

namespace {

// ifd_pclose and ifd_pclose_with_timeout: the timed one waits once, under
// the alarm ifd_popen_with_timeout set, and kills the child after the wait.
int pclose_common(FILE *fp, bool timed)
{
    const RunnerTexts t = timed ? RunnerTexts{"ifd_pclose_with_timeout", LOGMOD_IFD_PCLOSE_WITH_TIMEOUT}
                                  : RunnerTexts{"ifd_pclose", LOGMOD_IFD_PCLOSE};
    Log_Output(0, t.module, "%s : ENTER", t.name);
    pid_t pid = take_entry(fp);
    if (pid == 0)
        return -1;
    int status = 0;
    char text[96];
    if (ferror(fp)) {
        snprintf(text, sizeof text, "[%d] %s: fgets error.\n", getpid(), t.name);
        runner_error(t.module, text);
        fclose(fp);
        status = -1;
        if (timed) {
            // Not waited for: killed, and collected by the daemon's SIGCHLD
            // handler once the blocked set is put back.
            alarm(0);
            kill_and_report(t.name, t.module, pid, false);
        }
    } else {
        fclose(fp);
        if (timed) {
            status = timed_wait(t.name, t.module, pid);
        } else if (child_wait(pid, &status) < 0) {
            snprintf(text, sizeof text, "[%d] %s: ERROR waitpid(), pid[%d], errno [%d].", getpid(), t.name, pid, errno);
            runner_error(t.module, text);
            status = -1;
        }
    }
    ChildSignals saved = popen_saved;
    saved.alarm_set = timed;
    if (!restore_all(&saved, t))
        return -1;
    Log_Output(0, t.module, "%s : EXIT", t.name);
    return status;
}

} // namespace

int ifd_pclose(FILE *fp) { return pclose_common(fp, false); }

int ifd_pclose_with_timeout(FILE *fp) { return pclose_common(fp, true); }

int ifd_system_and_redirect(const char *cmd, const char *file) { return redirect_common(cmd, file, 0, false); }

int ifd_system_and_redirect_with_timeout(const char *cmd, const char *file, int secs)
{
    return redirect_common(cmd, file, secs, true);
}

int ifd_popen_open_count()
{
    int n = 0;
    for (int i = 0; childpid != nullptr && i < maxfd; i++)
        if (childpid[i] != 0)
            n++;
    return n;
}
