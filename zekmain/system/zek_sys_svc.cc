// System services of the editor.
#include "zekmain/system/zek_sys_svc.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "common/board_tool.h"
#include "common/child.h"
#include "common/panel_env.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr int CMD_MAX = 1024;
constexpr int EXEC_MAX = 256;

// ---- outside commands ------------------------------------------------------

// Executes argv (argv[0] the program path) in the child: the path goes
// through the board root, argv[0] becomes the part after its last '/'.
int exec_argv(char **argv)
{
    if (!argv[0])
        return -1;
    char path[PATH_MAX];
    if (panel_tool_path(argv[0], path, sizeof(path)) < 0)
        return -1;
    if (const char *slash = std::strrchr(argv[0], '/'))
        argv[0] = const_cast<char *>(slash + 1);
    execv(path, argv);
    return -1;
}

// What a runner's child executes: argv, or else the command line.
struct ChildCommand {
    char **argv;
    const char *command;
};

// Runs the command as a child and waits for it: its status, or -1.
int run_child(const ChildCommand &c)
{
    ChildWaitable waitable;
    ChildSignals saved;
    pid_t pid = child_hold_and_fork(&saved);
    if (pid < 0)
        return -1;
    if (pid == 0)
        child_finish((c.argv ? exec_argv(c.argv) : lqp_exec(c.command)) & 0xFF);
    int status = 0;
    if (child_wait(pid, &status) < 0)
        status = -1;
    fflush(nullptr);
    if (child_restore_signals(&saved, false) < 0)
        return -1;
    return status;
}

// Runs argv as a child and waits for it, the way lqp_system does.
int run_argv(char **argv) { return run_child({argv, nullptr}); }

// ---- tick timer ------------------------------------------------------------

struct timeval tm_period = {0, 250000};
struct timeval tm_threshold = {0, 10000};
struct timeval tm_remain = {0, 250000};
struct timeval tm_last = {0, 0};

long long usec(const struct timeval &t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; }
struct timeval from_usec(long long u)
{
    struct timeval t;
    t.tv_sec = static_cast<time_t>(u / 1000000);
    t.tv_usec = static_cast<suseconds_t>(u % 1000000);
    return t;
}

// ---- texts -----------------------------------------------------------------

constexpr std::array<const char *, ZEK_SYSERR_STR_MAX> ZekSysErrString = {
    "",
    "Panel: Connection refused. Connecting now...",
    "Panel: Connection refused. Connecting done.",
    "Panel: Editor Keyboard is not connected.",
    "Signal Frequency was changed. Data was Initialized.",
    "Resume Data was mismatch. Setup/Init Data was Initialized.",
    "Resume Data was missmatch. Project/EDL Data was Initialized.",
    "Panel: Editor Port Assign is S-Tally.",
    "cannot alocate EDL memory.",
    "cannot restore EDL.",
    "cannot use EDL Backup/Undo/Redo.",
    "Internal Error",
};

char version_short[128];
char version_full[160];

char disp_line[100];
int disp_row = 0;

} // namespace

ChildWaitable::ChildWaitable()
{
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    saved_ = sigaction(SIGCHLD, &dfl, &old_) == 0;
}

ChildWaitable::~ChildWaitable()
{
    if (saved_)
        sigaction(SIGCHLD, &old_, nullptr);
}

const ZEK_VERSION_REC g_zek_version = {"1.00", "", __DATE__, __TIME__};

int zek_strncat(char *destination, const char *source, int size)
{
    int dl = static_cast<int>(std::strlen(destination));
    int sl = static_cast<int>(std::strlen(source));
    if (sl < size - dl - 1) {
        std::memcpy(destination + dl, source, static_cast<size_t>(sl) + 1);
        return 0;
    }
    return -1;
}

const char *zek_sep_w_wd_str(char *destination, const char *source, char separator, int size)
{
    int total = 0;
    const char *p = source;
    for (;;) {
        const char *sep = std::strchr(p, separator);
        if (!sep)
            return p;
        int len = static_cast<int>(sep - p) + 1;
        total += len;
        if (total >= size) {
            fprintf(stderr, "zek system prm too long (%d)\n", total);
            return nullptr;
        }
        if (std::memchr(p, '*', static_cast<size_t>(len)))
            return p;
        std::strncat(destination, p, static_cast<size_t>(len));
        p = sep + 1;
    }
}

int zek_chk_w_wd_name(const char *name, const char *pattern)
{
    if (!name || !pattern || !*name || !*pattern)
        return -1;
    const char *star = std::strchr(pattern, '*');
    if (!star)
        return std::strcmp(name, pattern) == 0 ? 1 : -2;
    size_t head = static_cast<size_t>(star - pattern);
    if (std::strncmp(name, pattern, head) != 0)
        return -3;
    const char *n = name + head;
    const char *piece = star + 1;
    for (;;) {
        const char *next = std::strchr(piece, '*');
        if (!next)
            break;
        std::string lit(piece, static_cast<size_t>(next - piece));
        if (!lit.empty()) {
            const char *found = std::strstr(n, lit.c_str());
            if (!found)
                return -4;
            n = found + lit.size();
        }
        piece = next + 1;
    }
    if (!*piece)
        return 2;
    size_t tail = std::strlen(piece);
    size_t rest = std::strlen(n);
    if (rest < tail)
        return -5;
    return std::strcmp(n + rest - tail, piece) == 0 ? 0 : -6;
}

int lqp_split_args(const char *command, char *buffer, char **argv)
{
    if (!command || std::strlen(command) >= EXEC_MAX)
        return -1;
    std::memcpy(buffer, command, std::strlen(command) + 1);
    int argc = 0;
    char *p = buffer;
    while (*p) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
            *p++ = 0;
        if (!*p)
            break;
        if (argc >= EXEC_MAX - 1)
            break;
        if (*p == '"') {
            *p++ = ' ';
            argv[argc++] = p;
            char *close = std::strchr(p, '"');
            if (!close)
                break;
            *close = 0;
            p = close + 1;
            continue;
        }
        argv[argc++] = p;
        while (*p && !(*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')) {
            if (*p == '"')
                *p = ' ';
            ++p;
        }
    }
    argv[argc] = nullptr;
    return argc;
}

int lqp_exec(const char *command)
{
    char buffer[EXEC_MAX];
    char *argv[EXEC_MAX];
    if (lqp_split_args(command, buffer, argv) <= 0)
        return -1;
    return exec_argv(argv);
}

int lqp_system(const char *command)
{
    if (!command)
        return -1;
    return run_child({nullptr, command});
}

// Runs the command once per matching entry of the wildcard's folder. The
// folder is a board path; the folder as found on this machine and the
// entry's name are handed over as one argument, never cut again, so that no
// name in the folder can add or change arguments.
int zek_w_wd_system(const char *command)
{
    char cmd[CMD_MAX] = {};
    const char *word = zek_sep_w_wd_str(cmd, command, ' ', CMD_MAX);
    if (!word)
        return -1;
    char folder[EXEC_MAX] = {};
    const char *pat = zek_sep_w_wd_str(folder, word, '/', EXEC_MAX);
    if (!pat)
        return -1;
    const char *pat_end = pat;
    while (*pat_end && *pat_end != ' ')
        ++pat_end;
    if (pat_end - pat > EXEC_MAX - 1)
        return -1;
    std::string pattern(pat, static_cast<size_t>(pat_end - pat));
    const char *tail = pat_end;
    size_t prefix_len = std::strlen(cmd);
    if (zek_strncat(cmd, folder, CMD_MAX) != 0)
        return -1;
    size_t base_len = std::strlen(cmd);
    char dirpath[1024];
    panel_path(folder, dirpath, sizeof(dirpath));
    DIR *dir = opendir(dirpath);
    if (!dir)
        return -1;
    int result = 0;
    while (struct dirent *e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        cmd[base_len] = 0;
        if (zek_chk_w_wd_name(e->d_name, pattern.c_str()) < 0)
            continue;
        if (zek_strncat(cmd, e->d_name, CMD_MAX) != 0) {
            fprintf(stderr, "zek system exec too long\n");
            result = -1;
            continue;
        }
        if (zek_strncat(cmd, tail, CMD_MAX) != 0) {
            result = -1;
            continue;
        }
        // The words before the wildcard, the expanded word, then the tail.
        std::string prefix(cmd, prefix_len);
        std::string expanded = std::string(dirpath) + e->d_name;
        char pbuf[EXEC_MAX], tbuf[EXEC_MAX];
        char *pargv[EXEC_MAX], *targv[EXEC_MAX];
        int pc = lqp_split_args(prefix.c_str(), pbuf, pargv);
        int tc = lqp_split_args(tail, tbuf, targv);
        if (pc <= 0 || tc < 0 || pc + tc + 2 > EXEC_MAX || expanded.size() >= EXEC_MAX) {
            result = -1;
            continue;
        }
        char ebuf[EXEC_MAX];
        std::memcpy(ebuf, expanded.c_str(), expanded.size() + 1);
        char *argv[EXEC_MAX];
        int n = 0;
        for (int i = 0; i < pc; ++i)
            argv[n++] = pargv[i];
        argv[n++] = ebuf;
        for (int i = 0; i < tc; ++i)
            argv[n++] = targv[i];
        argv[n] = nullptr;
        int status = run_argv(argv);
        if (status != 0)
            result = status;
    }
    closedir(dir);
    return result;
}

int zek_system(const char *command)
{
    if (!command)
        return -1;
    if (std::strlen(command) >= CMD_MAX) {
        fprintf(stderr, "zek system func too long [%s]\n", command);
        return -1;
    }
    if (std::strchr(command, '*'))
        return zek_w_wd_system(command);
    return lqp_system(command);
}

// ---- tick timer ------------------------------------------------------------

void zekSysTimerSetInit(struct timeval *timeout)
{
    tm_period = {0, 250000};
    tm_threshold = {0, 10000};
    tm_remain = tm_period;
    tm_last = {0, 0};
    *timeout = tm_period;
}

int zekSysTimerCheckAndSetAt(struct timeval *timeout, const struct timeval *now)
{
    long long remain = usec(tm_remain) - (usec(*now) - usec(tm_last));
    int tick = 0;
    if (remain < usec(tm_threshold)) {
        remain = usec(tm_period);
        tick = 1;
    }
    tm_remain = from_usec(remain);
    *timeout = tm_remain;
    tm_last = *now;
    return tick;
}

int zekSysTimerCheckAndSet(struct timeval *timeout)
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    return zekSysTimerCheckAndSetAt(timeout, &now);
}

const char *zekSysTimerPrint(const struct timeval *time)
{
    static char buf[40];
    std::snprintf(buf, sizeof(buf), "%03d.%06d", static_cast<int>(time->tv_sec), static_cast<int>(time->tv_usec));
    return buf;
}

void zekSysCurDataTime(char *buffer)
{
    time_t t = time(nullptr);
    if (t == static_cast<time_t>(-1)) {
        std::strcpy(buffer, "time() ERROR");
        return;
    }
    char text[64];
    if (!ctime_r(&t, text)) {
        std::strcpy(buffer, "ctime() ERROR");
        return;
    }
    // "Www Mmm dd hh:mm:ss yyyy": month, day and time, then a blank.
    std::memcpy(buffer, text + 4, 15);
    buffer[15] = ' ';
    buffer[16] = 0;
}

// ---- version strings ---------------------------------------------------------

void zekSysInitVersion()
{
    std::snprintf(version_short, sizeof(version_short), "NKF-6434  V%s%s", g_zek_version.number, g_zek_version.comment);
    std::snprintf(version_full, sizeof(version_full), "NKF-6434 V%s%s %s %s", g_zek_version.number,
                  g_zek_version.comment, g_zek_version.date, g_zek_version.time);
}

const char *zekSysVersionString()
{
    if (!version_short[0])
        zekSysInitVersion();
    return version_short;
}

const char *zekSysFullVersionString()
{
    if (!version_full[0])
        zekSysInitVersion();
    return version_full;
}

// ---- frame rate --------------------------------------------------------------

int zekSysFrameRateRoundup(int rate)
{
    if (rate >= 0 && rate <= 2)
        return zek_init_get_frame_ctrl_mode(zek_init_get_cur_init_data()) != 0 ? 1 : 2;
    return rate;
}

int zekSysSetFrameRate(int rate)
{
    int r = zekSysFrameRateRoundup(rate);
    if (r == g_zek_frame_rate)
        return r;
    g_zek_prev_frame_rate = g_zek_frame_rate;
    g_zek_frame_rate = r;
    zekResumeWriteFrameRate();
    return r;
}

bool zekSysFrameRateIsNTSC() { return g_zek_frame_rate >= 0 && g_zek_frame_rate <= 2; }
bool zekSysVideoFormatIsNTSC_DF() { return g_zek_video_format == 1 || g_zek_video_format == 4; }
bool zekSysVideoFormatIs24P() { return g_zek_video_format == 6 || g_zek_video_format == 7; }

// ---- errors and the start-up display ---------------------------------------

const char *zekSysErrGetErrStr(int index)
{
    uint8_t i = static_cast<uint8_t>(index);
    return i < ZekSysErrString.size() ? ZekSysErrString[i] : ZekSysErrString[0];
}

void systemDispInitialize()
{
    std::memset(disp_line, 0, sizeof(disp_line));
    disp_row = 0;
}

// Each progress text replaces the one before it on line 1 (white on black,
// 100 columns); it is also reported on standard error.
void systemDispPrintfInInit(const char *text)
{
    disp_row = 1;
    if (text)
        std::snprintf(disp_line, sizeof(disp_line), "%s", text);
    else
        std::memset(disp_line, 0, sizeof(disp_line));
    EGL_TextFillRect(1, 0, "", 0, 0xFFFFFF, 100, 0x000000, EGL_ALIGN_LEFT, 0);
    fprintf(stderr, "%s: %s\n", "systemDispPrintf", disp_line);
    if (text && *text) {
        char now[32];
        zekSysCurDataTime(now);
        EGL_TextFillRect(1, 0, disp_line, 0, 0xFFFFFF, 100, 0x000000, EGL_ALIGN_LEFT, 0);
        EGL_TextFillRect(2, 0, "", 0, 0xFFFFFF, 100, 0x000000, EGL_ALIGN_LEFT, 0);
    }
}

void systemDispPrintfInSteady(const char *text)
{
    // The start-up line is gone in steady operation; a link break that
    // repeats the link stages still reports its texts.
    fprintf(stderr, "%s: %s\n", "systemDispPrintf", text ? text : "");
}

void systemDispPrintf(const char *text)
{
    if (g_zek_init_step & ZEK_INIT_STEP_DONE)
        systemDispPrintfInSteady(text);
    else
        systemDispPrintfInInit(text);
}

const char *systemDispGetLine() { return disp_line; }

void systemDispErrorPrintf(int index, int value)
{
    dsp_if_set_syserr(static_cast<uint8_t>(index), value);
    dsp_if_scrl_trg(7);
    fprintf(stderr, "%s: [%s]\n", "systemDispErrorPrintf", zekSysErrGetErrStr(index));
}
