// Counted memory and the child-process runner of the menu program.
#include "qx2/runtime/childproc.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

int UsedMemPtr = 0;

void *GDL_Malloc(size_t n)
{
    void *p = std::malloc(n ? n : 1);
    if (p)
        UsedMemPtr++;
    return p;
}

void *GDL_Calloc(size_t n, size_t size)
{
    void *p = std::calloc(n ? n : 1, size ? size : 1);
    if (p)
        UsedMemPtr++;
    return p;
}

void *GDL_Realloc(void *p, size_t n)
{
    if (!p)
        return GDL_Malloc(n);
    return std::realloc(p, n ? n : 1);
}

void GDL_Free(void *p)
{
    if (!p)
        return;
    UsedMemPtr--;
    std::free(p);
}

int ktr_system_argv(const char *const *argv)
{
    if (!argv || !argv[0] || argv[0][0] != '/')
        return -1;
    std::string prog = panel_path(argv[0]);
    std::vector<char *> args;
    for (int i = 0; argv[i]; i++)
        args.push_back(const_cast<char *>(argv[i]));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        execv(prog.c_str(), args.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ktr_system(const char *command)
{
    if (!command)
        return -1;
    std::vector<std::string> words;
    std::string w;
    for (const char *p = command;; p++) {
        if (*p == ' ' || *p == 0) {
            if (!w.empty())
                words.push_back(w);
            w.clear();
            if (!*p)
                break;
        } else {
            w += *p;
        }
    }
    std::vector<const char *> argv;
    for (const std::string &s : words)
        argv.push_back(s.c_str());
    argv.push_back(nullptr);
    return ktr_system_argv(argv.data());
}

int FileExist(const char *path)
{
    FILE *f = std::fopen(path, "r");
    if (!f)
        return 0;
    std::fclose(f);
    return 1;
}

int SetTouchBeep() { return 0; }
int Usb_Auto_Scan() { return 0; }

int RefreshScreen()
{
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    TDL_UpdateScreen();
    return 0;
}

int SetSigChld()
{
    // Children are reaped by the runner itself; the default disposition
    // keeps waitpid working.
    signal(SIGCHLD, SIG_DFL);
    return 0;
}

int ktr_spawn_argv(const char *const *argv)
{
    if (!argv || !argv[0] || argv[0][0] != '/')
        return -1;
    std::string prog = panel_path(argv[0]);
    std::vector<char *> args;
    for (int i = 0; argv[i]; i++)
        args.push_back(const_cast<char *>(argv[i]));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // The grandchild runs on its own; this child ends at once so that
        // nothing is left to reap.
        if (fork() == 0) {
            setsid();
            execv(prog.c_str(), args.data());
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return 0;
}

int SDL_OutputExtDisplay_kvb549(int)
{
    // The board's display switch; this machine has no second output.
    return 0;
}
