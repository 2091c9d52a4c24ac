// Child processes: a command line is split here and started with execv,
// without a shell and without a search path. Absolute program paths are
// taken below PANEL_ROOT like every other board path.
#include "varnix/core/childproc.h"

#include "common/panel_env.h"
#include "varnix/core/log.h"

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

void runner_error(const char *text)
{
    printf("%s\n", text);
    Log_Output(4, 2136, "%s", text);
}

} // namespace

int ifd_system(const char *cmd)
{
    Log_Output(0, 2136, "ifd_system : ENTER");
    if (cmd == nullptr) {
        Log_Output(1, 2136, "ifd_system : cmd is NULL.");
        return -1;
    }
    printf("ifd_system : cmd is [%s].\n", cmd);
    Log_Output(1, 2136, "ifd_system : cmd is [%s].", cmd);

    struct sigaction ignore {}, saveintr {}, savequit {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ignore.sa_flags = 0;
    if (sigaction(SIGINT, &ignore, &saveintr) < 0) {
        printf("ifd_system : ERROR sigaction(). signal is SIGINT.\n");
        Log_Output(4, 2136, "ifd_system : ERROR sigaction(). signal is SIGINT.");
        return -1;
    }
    if (sigaction(SIGQUIT, &ignore, &savequit) < 0) {
        printf("ifd_system : ERROR sigaction(). signal is SIGQUIT.\n");
        Log_Output(4, 2136, "ifd_system : ERROR sigaction(). signal is SIGQUIT.");
        sigaction(SIGINT, &saveintr, nullptr);
        return -1;
    }
    sigset_t chldmask, savemask;
    sigemptyset(&chldmask);
    sigaddset(&chldmask, SIGCHLD);
    if (sigprocmask(SIG_BLOCK, &chldmask, &savemask) < 0) {
        printf("ifd_system : ERROR sigprocmask(). \n");
        Log_Output(4, 2136, "ifd_system : ERROR sigprocmask(). ");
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
        runner_error(text);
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
                snprintf(text, sizeof text, "[%d] ifd_system: ERROR waitpid(), pid[%d], errno [%d].", getpid(),
                         pid, errno);
                runner_error(text);
                status = -1;
                break;
            }
        }
    }
    fflush(nullptr);
    if (sigaction(SIGINT, &saveintr, nullptr) < 0) {
        printf("ifd_system : ERROR sigaction(). signal is SIGINT. restore previous signal action.\n");
        Log_Output(4, 2136, "ifd_system : ERROR sigaction(). signal is SIGINT.restore previous signal action.");
        return -1;
    }
    if (sigaction(SIGQUIT, &savequit, nullptr) < 0) {
        printf("ifd_system : ERROR sigaction(). signal is SIGQUIT. restore previous signal action.\n");
        Log_Output(4, 2136, "ifd_system : ERROR sigaction(). signal is SIGQUIT. restore previous signal action.");
        return -1;
    }
    if (sigprocmask(SIG_SETMASK, &savemask, nullptr) < 0) {
        printf("ifd_system : ERROR sigprocmask(). restore previous signal action.\n");
        Log_Output(4, 2136, "ifd_system : ERROR sigprocmask(). restore previous signal action.");
        return -1;
    }
    Log_Output(0, 2136, "ifd_system : EXIT");
    return status;
}
