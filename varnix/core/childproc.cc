// Child processes: a command line is split here and started with execv,
// without a shell and without a search path. Absolute program paths are
// taken below PANEL_ROOT like every other board path.
#include "varnix/core/childproc.h"

#include "common/panel_env.h"
#include "varnix/core/log.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/util.h"

#include <cerrno>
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
    Log_Output(1, 2138, "ifd_exec : path is [%s], argv[0] = [%s].", path, argv[0]);
    for (int i = 1; i < argc; i++)
        Log_Output(1, 2138, "ifd_exec :  argv[%d] = [%s].", i, argv[i]);
    std::string real = panel_path(path);
    execv(real.c_str(), argv);
    Log_Output(4, 2138, "[%d] ifd_exec: ERROR execv(), path is [%s], argv[0] = [%s], errno [%d].", getpid(), path,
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

bool set_ignore(int sig, struct sigaction *save, const RunnerTexts &t, const char *signame)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ignore.sa_flags = 0;
    if (sigaction(sig, &ignore, save) < 0) {
        printf("%s : ERROR sigaction(). signal is %s.\n", t.name, signame);
        Log_Output(4, t.module, "%s : ERROR sigaction(). signal is %s.", t.name, signame);
        return false;
    }
    return true;
}

bool set_alarm_handler(struct sigaction *save, const RunnerTexts &t)
{
    struct sigaction sa {};
    sa.sa_handler = ifd_sig_alarm;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0; // not restarted: the alarm interrupts the wait
    if (sigaction(SIGALRM, &sa, save) < 0) {
        printf("%s : ERROR sigaction(). signal is SIGALRM.\n", t.name);
        Log_Output(4, t.module, "%s : ERROR sigaction(). signal is SIGALRM.", t.name);
        return false;
    }
    return true;
}

bool block_chld(sigset_t *save, const RunnerTexts &t)
{
    sigset_t chld;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    if (sigprocmask(SIG_BLOCK, &chld, save) < 0) {
        printf("%s : ERROR sigprocmask(). \n", t.name);
        Log_Output(4, t.module, "%s : ERROR sigprocmask(). ", t.name);
        return false;
    }
    return true;
}

// Puts back SIGINT, SIGQUIT, SIGALRM (when alarm is given) and the blocked
// set, in that order; false at the first failure.
bool restore_all(const struct sigaction *intr, const struct sigaction *quit, const struct sigaction *alarm,
                 const sigset_t *mask, const RunnerTexts &t)
{
    if (sigaction(SIGINT, intr, nullptr) < 0) {
        printf("%s : ERROR sigaction(). signal is SIGINT. restore previous signal action.\n", t.name);
        Log_Output(4, t.module, "%s : ERROR sigaction(). signal is SIGINT.restore previous signal action.", t.name);
        return false;
    }
    if (sigaction(SIGQUIT, quit, nullptr) < 0) {
        printf("%s : ERROR sigaction(). signal is SIGQUIT. restore previous signal action.\n", t.name);
        Log_Output(4, t.module, "%s : ERROR sigaction(). signal is SIGQUIT. restore previous signal action.", t.name);
        return false;
    }
    if (alarm != nullptr && sigaction(SIGALRM, alarm, nullptr) < 0) {
        printf("%s : ERROR sigaction(). signal is SIGALRM. restore previous signal action.\n", t.name);
        Log_Output(4, t.module, "%s : ERROR sigaction(). signal is SIGALRM. restore previous signal action.", t.name);
        return false;
    }
    if (sigprocmask(SIG_SETMASK, mask, nullptr) < 0) {
        printf("%s : ERROR sigprocmask(). restore previous signal action.\n", t.name);
        Log_Output(4, t.module, "%s : ERROR sigprocmask(). restore previous signal action.", t.name);
        return false;
    }
    return true;
}

// After a timed wait: the alarm off, the child killed, and whether it was
// still there written down.
void kill_and_report(const char *name, int module, pid_t pid, bool after_error)
{
    char text[160];
    bool exists = kill(pid, SIGKILL) == 0;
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
struct sigaction saveintr {}, savequit {}, savealarm {};
sigset_t savemask;

FILE *popen_common(const char *cmd, const char *mode, int secs, bool timed)
{
    const RunnerTexts t = timed ? RunnerTexts{"ifd_popen_with_timeout", 2143} : RunnerTexts{"ifd_popen", 2140};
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
    struct sigaction intr {}, quit {}, alrm {};
    sigset_t mask;
    if (!set_ignore(SIGINT, &intr, t, "SIGINT")) {
        close(pfd[0]);
        close(pfd[1]);
        return nullptr;
    }
    if (!set_ignore(SIGQUIT, &quit, t, "SIGQUIT")) {
        sigaction(SIGINT, &intr, nullptr);
        close(pfd[0]);
        close(pfd[1]);
        return nullptr;
    }
    if (timed && !set_alarm_handler(&alrm, t)) {
        sigaction(SIGINT, &intr, nullptr);
        sigaction(SIGQUIT, &quit, nullptr);
        close(pfd[0]);
        close(pfd[1]);
        return nullptr;
    }
    if (!block_chld(&mask, t)) {
        sigaction(SIGINT, &intr, nullptr);
        sigaction(SIGQUIT, &quit, nullptr);
        if (timed)
            sigaction(SIGALRM, &alrm, nullptr);
        close(pfd[0]);
        close(pfd[1]);
        return nullptr;
    }
    saveintr = intr;
    savequit = quit;
    if (timed)
        savealarm = alrm;
    savemask = mask;
    fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        char text[64];
        snprintf(text, sizeof text, "[%d] %s: fork ERROR.", getpid(), t.name);
        runner_error(t.module, text);
        close(pfd[0]);
        close(pfd[1]);
        restore_all(&saveintr, &savequit, timed ? &savealarm : nullptr, &savemask, t);
        return nullptr;
    }
    if (pid == 0) {
        if (mode[0] == 'r') {
            close(pfd[0]);
            if (pfd[1] != STDOUT_FILENO) {
                dup2(pfd[1], STDOUT_FILENO);
                close(pfd[1]);
            }
        } else {
            close(pfd[1]);
            if (pfd[0] != STDIN_FILENO) {
                dup2(pfd[0], STDIN_FILENO);
                close(pfd[0]);
            }
        }
        for (int i = 0; i < maxfd; i++)
            if (childpid[i] > 0)
                close(i);
        sigaction(SIGINT, &saveintr, nullptr);
        sigaction(SIGQUIT, &savequit, nullptr);
        if (timed)
            sigaction(SIGALRM, &savealarm, nullptr);
        sigprocmask(SIG_SETMASK, &savemask, nullptr);
        _exit(ifd_exec(cmd));
    }
    if (timed)
        alarm(static_cast<unsigned>(seconds_or_default(secs)));
    FILE *fp;
    int fd;
    if (mode[0] == 'r') {
        close(pfd[1]);
        fd = pfd[0];
    } else {
        close(pfd[0]);
        fd = pfd[1];
    }
    fp = fdopen(fd, mode);
    if (fp == nullptr) {
        // The child is left to run out: its pipe end is closed here.
        close(fd);
        kill(pid, SIGKILL);
        if (timed)
            alarm(0);
        restore_all(&saveintr, &savequit, timed ? &savealarm : nullptr, &savemask, t);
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
    int module = timed ? 2142 : 2139;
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

int ifd_system(const char *cmd)
{
    const RunnerTexts t{"ifd_system", 2136};
    Log_Output(0, 2136, "ifd_system : ENTER");
    if (cmd == nullptr) {
        Log_Output(1, 2136, "ifd_system : cmd is NULL.");
        return -1;
    }
    printf("ifd_system : cmd is [%s].\n", cmd);
    Log_Output(1, 2136, "ifd_system : cmd is [%s].", cmd);
    struct sigaction saveintr {}, savequit {};
    sigset_t savemask;
    if (!set_ignore(SIGINT, &saveintr, t, "SIGINT"))
        return -1;
    if (!set_ignore(SIGQUIT, &savequit, t, "SIGQUIT")) {
        sigaction(SIGINT, &saveintr, nullptr);
        return -1;
    }
    if (!block_chld(&savemask, t)) {
        sigaction(SIGINT, &saveintr, nullptr);
        sigaction(SIGQUIT, &savequit, nullptr);
        return -1;
    }
    fflush(nullptr);
    pid_t pid = fork();
    int status = 0;
    if (pid < 0) {
        char text[64];
        snprintf(text, sizeof text, "[%d] ifd_system: fork ERROR.", getpid());
        runner_error(2136, text);
        status = -1;
    } else if (pid == 0) {
        sigaction(SIGINT, &saveintr, nullptr);
        sigaction(SIGQUIT, &savequit, nullptr);
        sigprocmask(SIG_SETMASK, &savemask, nullptr);
        int r = ifd_exec(cmd);
        sync();
        _exit(r);
    } else {
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) {
                char text[96];
                snprintf(text, sizeof text, "[%d] ifd_system: ERROR waitpid(), pid[%d], errno [%d].", getpid(), pid,
                         errno);
                runner_error(2136, text);
                status = -1;
                break;
            }
        }
    }
    fflush(nullptr);
    if (!restore_all(&saveintr, &savequit, nullptr, &savemask, t))
        return -1;
    Log_Output(0, 2136, "ifd_system : EXIT");
    return status;
}

int ifd_system_with_timeout(const char *cmd, int secs)
{
    const RunnerTexts t{"ifd_system_with_timeout", 2137};
    Log_Output(0, 2137, "ifd_system_with_timeout : ENTER");
    if (cmd == nullptr) {
        Log_Output(1, 2137, "ifd_system_with_timeout : cmd is NULL.");
        return -1;
    }
    printf("ifd_system_with_timeout : cmd is [%s].\n", cmd);
    Log_Output(1, 2137, "ifd_system_with_timeout : cmd is [%s].", cmd);
    struct sigaction saveintr {}, savequit {}, savealarm {};
    sigset_t savemask;
    if (!set_ignore(SIGINT, &saveintr, t, "SIGINT"))
        return -1;
    if (!set_ignore(SIGQUIT, &savequit, t, "SIGQUIT")) {
        sigaction(SIGINT, &saveintr, nullptr);
        return -1;
    }
    if (!set_alarm_handler(&savealarm, t)) {
        sigaction(SIGINT, &saveintr, nullptr);
        sigaction(SIGQUIT, &savequit, nullptr);
        return -1;
    }
    if (!block_chld(&savemask, t)) {
        sigaction(SIGINT, &saveintr, nullptr);
        sigaction(SIGQUIT, &savequit, nullptr);
        sigaction(SIGALRM, &savealarm, nullptr);
        return -1;
    }
    fflush(nullptr);
    pid_t pid = fork();
    int status = 0;
    if (pid < 0) {
        char text[80];
        snprintf(text, sizeof text, "[%d] ifd_system_with_timeout: fork ERROR.", getpid());
        runner_error(2137, text);
        status = -1;
    } else if (pid == 0) {
        sigaction(SIGINT, &saveintr, nullptr);
        sigaction(SIGQUIT, &savequit, nullptr);
        sigaction(SIGALRM, &savealarm, nullptr);
        sigprocmask(SIG_SETMASK, &savemask, nullptr);
        int r = ifd_exec(cmd);
        sync();
        _exit(r);
    } else {
        alarm(static_cast<unsigned>(seconds_or_default(secs)));
        status = timed_wait("ifd_system_with_timeout", 2137, pid);
    }
    fflush(nullptr);
    if (!restore_all(&saveintr, &savequit, &savealarm, &savemask, t))
        return -1;
    Log_Output(0, 2137, "ifd_system_with_timeout : EXIT");
    return status;
}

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
    runner_error(2145, text);
    openmax = static_cast<int>(n);
    return openmax;
}

FILE *ifd_popen(const char *cmd, const char *mode) { return popen_common(cmd, mode, 0, false); }

FILE *ifd_popen_with_timeout(const char *cmd, const char *mode, int secs)
{
    return popen_common(cmd, mode, secs, true);
}

int ifd_pclose(FILE *fp)
{
    const RunnerTexts t{"ifd_pclose", 2141};
    Log_Output(0, 2141, "ifd_pclose : ENTER");
    pid_t pid = take_entry(fp);
    if (pid == 0)
        return -1;
    int status = 0;
    char text[96];
    if (ferror(fp)) {
        snprintf(text, sizeof text, "[%d] ifd_pclose: fgets error.\n", getpid());
        runner_error(2141, text);
        fclose(fp);
        status = -1;
    } else {
        fclose(fp);
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) {
                snprintf(text, sizeof text, "[%d] ifd_pclose: ERROR waitpid(), pid[%d], errno [%d].", getpid(), pid,
                         errno);
                runner_error(2141, text);
                status = -1;
                break;
            }
        }
    }
    if (!restore_all(&saveintr, &savequit, nullptr, &savemask, t))
        return -1;
    Log_Output(0, 2141, "ifd_pclose : EXIT");
    return status;
}

int ifd_pclose_with_timeout(FILE *fp)
{
    const RunnerTexts t{"ifd_pclose_with_timeout", 2144};
    Log_Output(0, 2144, "ifd_pclose_with_timeout : ENTER");
    pid_t pid = take_entry(fp);
    if (pid == 0)
        return -1;
    int status;
    if (ferror(fp)) {
        char text[96];
        snprintf(text, sizeof text, "[%d] ifd_pclose_with_timeout: fgets error.\n", getpid());
        runner_error(2144, text);
        fclose(fp);
        status = -1;
        // Not waited for: killed, and collected by the daemon's SIGCHLD
        // handler once the blocked set is put back.
        alarm(0);
        kill_and_report("ifd_pclose_with_timeout", 2144, pid, false);
    } else {
        fclose(fp);
        status = timed_wait("ifd_pclose_with_timeout", 2144, pid);
    }
    if (!restore_all(&saveintr, &savequit, &savealarm, &savemask, t))
        return -1;
    Log_Output(0, 2144, "ifd_pclose_with_timeout : EXIT");
    return status;
}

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
