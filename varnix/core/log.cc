#include "varnix/core/log.h"

#include "common/panel_env.h"
#include "varnix/core/initinfo.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The log file's path below PANEL_ROOT can be longer than the board's own.
char FileName[1024];
int FileSize = VARNIX_LOG_SIZE;
int Level = 0;
int filenum = 2;
std::array<unsigned char, LOG_MODULE_COUNT / 8> ModuleSw{};
constexpr std::array<const char *, 12> MonthTable = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
char LogText[LOG_TEXT_SIZE];
// The texts Log_FirstTime has seen, each behind its module's number.
std::set<std::string> OnceTexts;
// The log file stays open between lines (a line costs a look at the path
// and at the descriptor, and a write, not an open and close of its own).
// It is opened again once the path names another file, or none (after a
// turn-over, or when someone moved or removed the log), and when the
// descriptor is no longer the log's (closed under it, and maybe reused
// for another file, which then is left alone).
int OutFd = -1;
dev_t OutDev = 0;
ino_t OutIno = 0;

bool is_out(const struct stat &st) { return st.st_dev == OutDev && st.st_ino == OutIno; }

void close_out()
{
    struct stat st {};
    if (OutFd >= 0 && fstat(OutFd, &st) == 0 && is_out(st))
        close(OutFd);
    OutFd = -1;
}

// The log's descriptor for a line, at_path the path's state (nullptr: no
// file there).
int out_for(const struct stat *at_path)
{
    struct stat st {};
    if (OutFd >= 0 && at_path && is_out(*at_path) && fstat(OutFd, &st) == 0 && is_out(st))
        return OutFd;
    close_out();
    // Not handed to the programs the daemon starts.
    OutFd = open(FileName, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (OutFd >= 0 && fstat(OutFd, &st) == 0) {
        OutDev = st.st_dev;
        OutIno = st.st_ino;
    }
    return OutFd;
}

void rotate()
{
    char from[sizeof FileName + 16];
    char to[sizeof FileName + 16];
    for (int n = filenum - 1; n >= 1; n--) {
        snprintf(to, sizeof to, "%s.%d", FileName, n);
        snprintf(from, sizeof from, "%s.%d", FileName, n - 1);
        remove(to);
        rename(from, to);
    }
    snprintf(to, sizeof to, "%s.%d", FileName, 0);
    remove(to);
    rename(FileName, to);
}

} // namespace

int set_modulesw(int module, int on)
{
    if (module < 0 || module >= LOG_MODULE_COUNT)
        return -1;
    unsigned char bit = static_cast<unsigned char>(1u << (module % 8));
    if (on)
        ModuleSw[static_cast<size_t>(module / 8)] |= bit;
    else
        ModuleSw[static_cast<size_t>(module / 8)] &= static_cast<unsigned char>(~bit);
    return 0;
}

int get_modulesw(int module)
{
    if (module < 0 || module >= LOG_MODULE_COUNT)
        return -1;
    return (ModuleSw[static_cast<size_t>(module / 8)] >> (module % 8)) & 1;
}

int get_filelength()
{
    FILE *f = fopen(FileName, "r");
    if (f == nullptr)
        return -1;
    fseek(f, 0, SEEK_END);
    long n = ftell(f);
    fclose(f);
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n);
}

int get_ramsize()
{
    std::string p = panel_path(VARNIX_RAMSIZE_PATH);
    FILE *f = fopen(p.c_str(), "r");
    if (f == nullptr)
        return -1;
    char buf[64] = {};
    if (fgets(buf, sizeof buf, f) == nullptr)
        buf[0] = '\0';
    fclose(f);
    return static_cast<int>(strtol(buf, nullptr, 10));
}

int Log_SetLevel(int level)
{
    Level = level;
    return 0;
}

int Log_SetModule(int module, int on) { return set_modulesw(module, on != 0); }

int Log_SetAllModule(int on)
{
    ModuleSw.fill(on ? 0xFF : 0x00);
    return 0;
}

int Log_Init(const char *path, int file_size)
{
    close_out();
    snprintf(FileName, sizeof FileName, "%s", path ? path : "");
    FileSize = file_size;
    Log_SetAllModule(1);
    OnceTexts.clear();
    const char *lv = getenv("LOGLEVEL");
    Level = lv ? static_cast<int>(strtol(lv, nullptr, 10)) : 0;
    filenum = (get_ramsize() < 32768) ? 2 : 10;
    Log_Output(65535, LOGMOD_START_BANNER, "%s", "");
    Log_Output(65535, LOGMOD_START_BANNER, "%s", "=== <<< START LOG >>> ==================================");
    Log_Output(65535, LOGMOD_START_BANNER, "%s", "");
    return 0;
}

int Log_VOutput(int level, int module, const char *format, va_list ap)
{
    if (level < Level)
        return 1;
    if (get_modulesw(module) == 0)
        return 2;
    if (format == nullptr)
        format = "";
    struct stat at_path {};
    bool exists = stat(FileName, &at_path) == 0;
    if (exists && at_path.st_size >= FileSize) {
        close_out();
        rotate();
        exists = false;
    }
    const char *text = LogText;
    if (strlen(format) >= static_cast<size_t>(LOG_TOO_LONG))
        text = LOG_TOO_LONG_TEXT;
    else
        vsnprintf(LogText, sizeof LogText, format, ap);

    time_t now = time(nullptr);
    struct tm t {};
    gmtime_r(&now, &t);
    char line[LOG_TEXT_SIZE + 64];
    int n = snprintf(line, sizeof line, "[%3s %02d %02d:%02d:%02d][%3d] %s\n",
                     MonthTable[static_cast<size_t>(t.tm_mon % 12)], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, module,
                     text);
    if (n < 0)
        return -1;
    size_t len = std::min(static_cast<size_t>(n), sizeof line - 1);
    if (len == sizeof line - 1)
        line[len - 1] = '\n';
    // A line goes to disk whole in one write, for whoever reads the log as
    // it grows; when the kept descriptor cannot take it, the log is opened
    // anew for a second try.
    for (int attempt = 0; attempt < 2; attempt++) {
        int fd = out_for(exists && attempt == 0 ? &at_path : nullptr);
        if (fd < 0)
            return -1;
        if (write(fd, line, len) == static_cast<ssize_t>(len))
            return 0;
        close_out();
    }
    return -1;
}

int Log_FirstTime(int module, const char *text)
{
    if (OnceTexts.size() >= static_cast<size_t>(LOG_ONCE_MAX))
        return 1;
    return OnceTexts.emplace(std::to_string(module) + " " + (text ? text : "")).second ? 1 : 0;
}

int Log_TextSeen(int module, const char *text)
{
    return OnceTexts.count(std::to_string(module) + " " + (text ? text : "")) != 0 ? 1 : 0;
}

int Log_OutputOnce(int level, int module, const char *format, ...)
{
    if (!Log_Enabled(level, module))
        return 1;
    static char text[LOG_TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    if (format == nullptr || strlen(format) >= static_cast<size_t>(LOG_TOO_LONG))
        snprintf(text, sizeof text, "%s", format ? LOG_TOO_LONG_TEXT : "");
    else
        vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (!Log_FirstTime(module, text))
        return 3;
    return Log_Output(level, module, "%s", text);
}

int Log_Enabled(int level, int module) { return level >= Level && get_modulesw(module) != 0 ? 1 : 0; }

int Log_Output(int level, int module, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = Log_VOutput(level, module, format, ap);
    va_end(ap);
    return r;
}

int log_initialize()
{
    std::string path = panel_path(VARNIX_LOG_PATH);
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    if (is_hdderror())
        Log_SetLevel(6);
    else
        Log_SetLevel(InitInfo.LogInitLevel);
    Log_SetAllModule(InitInfo.LogAddAllModule);
    if (InitInfo.LogAddAllModule == 0) {
        for (int m : {LOGMOD_MAIN, LOGMOD_SOCKET_INITIALIZE, LOGMOD_RECV_PANEL_COMMAND, LOGMOD_RECV_PROC_COMMAND,
                      LOGMOD_RECV_CLIENT_COMMAND, LOGMOD_SEND_PANEL_COMMAND, LOGMOD_SEND_CLIENT_COMMAND,
                      LOGMOD_SEND_BIN_COMMAND, LOGMOD_SEND_PROC_COMMAND})
            Log_SetModule(m, 1);
    }
    return 0;
}

int log_get_loglevel() { return InitInfo.LogInitLevel; }

int log_set_loglevel(int level)
{
    Log_SetLevel(level);
    InitInfo.LogInitLevel = level;
    return level;
}

int Log_GetLevel() { return Level; }
int Log_GetFilenum() { return filenum; }
const char *Log_GetFileName() { return FileName; }
