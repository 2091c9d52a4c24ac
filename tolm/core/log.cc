/*
 * Filters, rotates and writes the log of one process, and supplies the hex dumps, counted
 * allocation, signal setup and time helpers used around it. log_initialize fills the shared
 * tlm_log state; until a file name is set there, Log_Output writes nothing. The file is opened and
 * closed for each line, and the message and dump buffers are static, so the next call overwrites
 * them.
 */
#include "tolm/core/log.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/channel.h"

TlmLogState tlm_log;
const char MonthTable[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
long lqp_alloc_count = 0;
char Logbuf[TLM_LOGBUF_SIZE];

static int process_level = 2;

void log_set_process_level(int level) { process_level = level; }

int log_get_loglevel() { return tlm_log.Level; }

void log_initialize(const char *name)
{
    char path[256];
    snprintf(path, sizeof path, "%s.%s", "/var/log2/lqpmain.log", name);
    char full[512];
    panel_path(path, full, sizeof full);
    Log_Init(full, TLM_LOG_FILESIZE);
    // Must follow Log_Init, which takes the level from LOGLEVEL or sets 0: the start lines are
    // filtered by that level, later lines by this one.
    Log_SetLevel(process_level);
    Log_SetAllModule(1);
}

int Log_Init(const char *path, int size_limit)
{
    snprintf(tlm_log.FileName, sizeof tlm_log.FileName, "%s", path);
    tlm_log.FileSize = size_limit;
    memset(tlm_log.ModuleSw, 0xFF, sizeof tlm_log.ModuleSw);
    const char *lv = getenv("LOGLEVEL");
    tlm_log.Level = lv ? atoi(lv) : 0;
    Log_Output(1, MOD_START_BANNER, "%s", "");
    Log_Output(1, MOD_START_BANNER, "%s", "=== <<< START LOG >>> ==================================");
    Log_Output(1, MOD_START_BANNER, "%s", "");
    return 0;
}

void Log_SetLevel(int level) { tlm_log.Level = level; }

void Log_SetAllModule(int on) { memset(tlm_log.ModuleSw, on ? 0xFF : 0, sizeof tlm_log.ModuleSw); }

// Returns 0 when the line was written, 1 or 2 when the level or the module switch held it back, -1
// without a usable file. A level equal to the threshold passes.
int Log_Output(int level, int module, const char *fmt, ...)
{
    if (level < tlm_log.Level)
        return 1;
    // Module 964 has its switch in byte 120, bit 4. Numbers outside 0 to 1023, such as
    // MOD_START_BANNER, have no switch and pass.
    if (module >= 0 && module < 1024 && !(tlm_log.ModuleSw[module / 8] & (1u << (module % 8))))
        return 2;
    if (tlm_log.FileName[0] == '\0')
        return -1;
    struct stat st;
    // The size is checked before writing, so the last line may carry the file past the limit. One
    // older file is kept under the name with .0 added; its predecessor is deleted.
    if (stat(tlm_log.FileName, &st) == 0 && st.st_size >= tlm_log.FileSize) {
        char old[300];
        snprintf(old, sizeof old, "%s.%d", tlm_log.FileName, 0);
        unlink(old);
        rename(tlm_log.FileName, old);
    }
    static char msg[16384];
    if (strlen(fmt) > 16319) {
        snprintf(msg, sizeof msg, "%s", "<<< TOO LONG OUTPUT!!! >>>");
    } else {
        va_list ap;
        va_start(ap, fmt);
        vsnprintf(msg, sizeof msg, fmt, ap); // a longer text is cut at the buffer's end
        va_end(ap);
    }
    FILE *f = fopen(tlm_log.FileName, "a");
    if (f == nullptr)
        return -1;
    time_t now = time(nullptr);
    struct tm tmv;
    gmtime_r(&now, &tmv);
    fprintf(f, "[%3s %02d %02d:%02d:%02d][%3d] %s\n", MonthTable[tmv.tm_mon], tmv.tm_mday, tmv.tm_hour,
            tmv.tm_min, tmv.tm_sec, module, msg);
    fclose(f);
    return 0;
}

int set_LogCmdData_n(const char *title, char *out, size_t outsize, const uint8_t *bytes, int count)
{
    if (out == nullptr || bytes == nullptr || count <= 0 || title == nullptr || outsize == 0)
        return -1;
    size_t pos = static_cast<size_t>(snprintf(out, outsize, "%s[", title));
    static const char hex[] = "0123456789ABCDEF";
    for (int i = 0; i < count && pos + 3 < outsize; i++) {
        out[pos++] = hex[bytes[i] >> 4];
        out[pos++] = hex[bytes[i] & 15];
        out[pos++] = ' ';
    }
    // Takes back room for the bracket, the dot and the terminator. With outsize 16 and title T,
    // four bytes bring pos to 14; it returns to 13 and the terminator lands at 15, the last place.
    if (pos + 3 > outsize)
        pos = outsize - 3;
    out[pos++] = ']';
    out[pos++] = '.';
    out[pos] = '\0';
    return 0;
}

int set_LogCmdData(const char *title, char *out, const uint8_t *bytes, int count)
{
    return set_LogCmdData_n(title, out, TLM_LOGBUF_SIZE, bytes, count);
}

// Waits and retries until memory is there, so a null result means a size of zero. Blocks must go
// back through lqp_free, which lowers the count raised here.
void *lqp_malloc(size_t size)
{
    if (size == 0)
        return nullptr;
    void *p;
    while ((p = malloc(size)) == nullptr) {
        printf("\a\n########################################\n## [%d]lqp_malloc : malloc error size [%u]. ##\n"
               "########################################\n",
               getpid(), static_cast<unsigned>(size));
        lqp_wait_msec(100);
    }
    memset(p, 0, size);
    lqp_alloc_count++;
    return p;
}

void *lqp_calloc(size_t nmemb, size_t size)
{
    if (nmemb == 0 || size == 0)
        return nullptr;
    void *p;
    while ((p = calloc(nmemb, size)) == nullptr) {
        printf("\a\n########################################\n## [%d]lqp_calloc : malloc error nmemb [%u] size [%u]. ##\n"
               "########################################\n",
               getpid(), static_cast<unsigned>(nmemb), static_cast<unsigned>(size));
        lqp_wait_msec(100);
    }
    lqp_alloc_count++;
    return p;
}

void lqp_free(void *p)
{
    if (p == nullptr)
        return;
    free(p);
    lqp_alloc_count--;
}

void lqp_wait_msec(long ms)
{
    if (ms < 0)
        ms = 0;
    struct timeval tv;
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    // select serves as the sleep: 1500 ms becomes 1 s and 500000 us. A signal handler that runs
    // meanwhile ends the wait early.
    select(0, nullptr, nullptr, nullptr, &tv);
}

// An empty handler differs from SIG_IGN: a blocked call can return with EINTR, and a program
// started by exec gets the default action back.
static void sig_handler(int) {}

// A synchronous fault cannot be absorbed without spinning on the faulting
// instruction: the process ends, and the main process forks the worker anew.
static void sig_fault(int sig)
{
    signal(sig, SIG_DFL);
    raise(sig);
}

static void sig_chld(int)
{
    // Several children that end close together may raise a single SIGCHLD, so the loop reaps until
    // none is left. errno is put back because the interrupted code may be about to read it.
    int saved = errno;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = saved;
}

void register_sighandler()
{
    static const int absorbed[] = {SIGINT, SIGQUIT, SIGPIPE, SIGTRAP, SIGIO, SIGPROF, SIGXCPU, SIGXFSZ, SIGSYS};
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = sig_handler;
    for (int s : absorbed)
        sigaction(s, &sa, nullptr);
    sa.sa_handler = sig_fault;
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        sigaction(s, &sa, nullptr);
    sa.sa_handler = sig_chld;
    sa.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &sa, nullptr);
    signal(SIGTERM, SIG_DFL);
}

void recvbuf_initialize() { tlm_channel_reset_all(); }

_connectioninfo_t *sys_search_conn_id_connection(_com_shm_t *area, int unit)
{
    if (area == nullptr)
        return nullptr;
    int n = area->SysConfcount;
    if (n < 0)
        n = 0;
    if (n > 4)
        n = 4;
    for (int i = 0; i < n; i++) {
        // Only the low byte of unit is compared, so 0x102 finds conn_id 2. The result points into
        // the area itself, not to a copy.
        if (area->syscnfarea[i].conn_id == (unit & 0xFF)) {
            Log_Output(0, MOD_CONNINFO, "sys_search_conn_id_connection: Found my connection info, [%p].",
                       static_cast<void *>(&area->syscnfarea[i]));
            return &area->syscnfarea[i];
        }
    }
    Log_Output(3, MOD_CONNINFO, "sys_search_conn_id_connection: Could not found connection info.");
    return nullptr;
}

long tlm_elapsed_ms(const struct timeval &from, const struct timeval &to)
{
    // The microsecond part may be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200.
    return (to.tv_sec - from.tv_sec) * 1000L + (to.tv_usec - from.tv_usec) / 1000L;
}

long long tlm_elapsed_us(const struct timeval &from, const struct timeval &to)
{
    return (static_cast<long long>(to.tv_sec) - from.tv_sec) * 1000000LL + (to.tv_usec - from.tv_usec);
}
