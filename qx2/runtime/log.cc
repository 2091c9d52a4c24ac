// Program log (levels, module switches, rotation by size), the in-memory
// error list and the maintenance log.
#include "qx2/runtime/log.h"

#include "common/panel_env.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

// Formats log lines and error texts and keeps them in the program log, in a list in memory and in
// the maintenance log. Log_Init must run first: until then LogPath is empty and no program log
// file is written. A Log_Output line passes the level and the module switch, a file grown too
// large is rotated, and the line is appended with a UTC stamp. The file is opened and closed again
// for each line. Log_Output, Err_Add and SelfDiag_AddLog share OutBuf, so a text there lasts until
// the next of these calls.
char LogPath[256];
long LogSize = 1000000;
int LogLevel = 0;
int LogGenerations = 2;
// One bit per module: 128 bytes hold switches 0 to 1023. Module 20 is bit 4 of byte 2.
std::array<uint8_t, 128> ModuleSw{};
char OutBuf[4096];

constexpr int kTooLongFormat = 4032;
constexpr const char *kTooLong = "<<< TOO LONG OUTPUT!!! >>>";
constexpr const char *kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct ErrEntry {
    char *time;
    char *text;
};
constexpr int kErrMax = 12000;
ErrEntry ErrList[kErrMax];
int ErrCount = 0;

void format_text(const char *format, va_list ap)
{
    // This tests the length of the format string, not of the finished text; a finished text that
    // is too long is cut by vsnprintf at 4095 characters.
    if (std::strlen(format) >= kTooLongFormat)
        ktr_strncpy(OutBuf, kTooLong, sizeof OutBuf);
    else
        std::vsnprintf(OutBuf, sizeof OutBuf, format, ap);
}

// Copy k-1 replaces copy k, from the oldest down, then the file itself
// becomes copy 0.
void rotate(const char *path, int generations, long limit)
{
    if (get_filelength(path) < limit || get_filelength(path) < 0)
        return;
    char from[300], to[300];
    // Going down from the oldest moves each copy before its name is needed again. With 2
    // generations the old .1 is lost, .0 becomes .1 and the file becomes .0.
    for (int k = generations - 1; k >= 1; k--) {
        std::snprintf(from, sizeof from, "%s.%d", path, k - 1);
        std::snprintf(to, sizeof to, "%s.%d", path, k);
        std::remove(to);
        std::rename(from, to);
    }
    std::snprintf(to, sizeof to, "%s.0", path);
    std::remove(to);
    std::rename(path, to);
}

struct tm utc_now()
{
    time_t t = std::time(nullptr);
    struct tm tm {};
    gmtime_r(&t, &tm);
    return tm;
}

} // namespace

int set_modulesw(int module, int on)
{
    if (module < 0 || module > 1023)
        return -1;
    if (on)
        ModuleSw[module / 8] |= static_cast<uint8_t>(1u << (module % 8));
    else
        ModuleSw[module / 8] &= static_cast<uint8_t>(~(1u << (module % 8)));
    return 0;
}

int get_modulesw(int module)
{
    // The -1 for a number out of range differs from 0, so Log_Output lets LOGMOD_START_BANNER
    // through whatever the switches say.
    if (module < 0 || module > 1023)
        return -1;
    return (ModuleSw[module / 8] >> (module % 8)) & 1;
}

long get_filelength(const char *path)
{
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return -1;
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fclose(f);
    return n;
}

// Returns the first run of digits in the file, so "abc 65536 kB" gives 65536. A file that cannot
// be opened gives -1, one without digits 0.
int get_ramsize()
{
    FILE *f = std::fopen(panel_path("/var/log2/.ramsize.tmp").c_str(), "r");
    if (!f)
        return -1;
    int c, v = 0;
    bool digits = false;
    while ((c = std::fgetc(f)) != EOF) {
        if (c >= '0' && c <= '9') {
            digits = true;
            // Further digits are dropped once v has nine, so v stays at most 999999999 and fits an
            // int.
            if (v < 100000000)
                v = v * 10 + (c - '0');
        } else if (digits) {
            break;
        }
    }
    std::fclose(f);
    return v;
}

int Log_Init(const char *path, int size)
{
    LogPath[0] = 0;
    if (path && path[0])
        ktr_strncpy(LogPath, panel_path(path).c_str(), sizeof LogPath);
    LogSize = size;
    Log_SetAllModule(1);
    if (const char *env = std::getenv("QX2LOGLEVEL"))
        LogLevel = std::atoi(env);
    // A failed get_ramsize gives -1 and so counts as little memory, which leaves 2 copies unless
    // another condition holds.
    LogGenerations = (std::strncmp(GL_LogFileName, "/mnt/data/", 10) == 0 || get_ramsize() > 32767 || GL_DebugMode) ? 10 : 2;
    const char *mk[] = {"/bin/mkdir", "-p", "/mnt/data/log", nullptr};
    std::string dir = panel_path("/mnt/data/log");
    mk[2] = dir.c_str();
    ktr_system_argv(mk);
    Log_Output(0xFFFF, LOGMOD_START_BANNER, "%s", "");
    Log_Output(0xFFFF, LOGMOD_START_BANNER, "%s", "=== <<< START LOG >>> ==================================");
    Log_Output(0xFFFF, LOGMOD_START_BANNER, "%s", "");
    return 0;
}

int Log_SetLevel(int level)
{
    LogLevel = level;
    return 0;
}

int Log_GetLevel() { return LogLevel; }

int Log_SetModule(int module, int on) { return set_modulesw(module, on); }

int Log_SetAllModule(int on)
{
    ModuleSw.fill(on ? 0xFF : 0);
    return 0;
}

// Returns 0 when the line is written, 1 when the level is too low or no log path is set, 2 when
// the module is switched off and -1 when the file cannot be opened.
int Log_Output(int level, int module, const char *format, ...)
{
    if (level < LogLevel)
        return 1;
    if (get_modulesw(module) == 0)
        return 2;
    // The size is tested before the append, so the last line written may take the file past
    // LogSize.
    if (LogPath[0])
        rotate(LogPath, LogGenerations, LogSize);
    va_list ap;
    va_start(ap, format);
    format_text(format, ap);
    va_end(ap);
    if (GL_DebugMode)
        std::printf("%s\n", OutBuf);
    if (!LogPath[0])
        return 1;
    FILE *f = std::fopen(LogPath, "a");
    if (!f)
        return -1;
    struct tm tm = utc_now();
    std::fprintf(f, "[%3s %02d %02d:%02d:%02d][%3d] %s\n", kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour,
                 tm.tm_min, tm.tm_sec, module, OutBuf);
    std::fclose(f);
    return 0;
}

// Appends the text as it stands, with no stamp and no module switch. It bypasses OutBuf, so the
// text is not cut.
int Log_Output2(int level, const char *text)
{
    if (level < LogLevel)
        return 1;
    if (GL_DebugMode)
        std::printf("%s\n", text);
    if (!LogPath[0])
        return 0;
    rotate(LogPath, LogGenerations, LogSize);
    FILE *f = std::fopen(LogPath, "a");
    if (!f)
        return 0;
    std::fprintf(f, "%s\n", text);
    std::fclose(f);
    return 0;
}

int GL_ErrorExist = 0;

// The list owns both strings until Err_Clear. When the list is full or memory runs out, the new
// error is dropped and the older ones stay.
int Err_Add(const char *format, ...)
{
    if (ErrCount >= kErrMax)
        return -1;
    va_list ap;
    va_start(ap, format);
    format_text(format, ap);
    va_end(ap);
    struct tm tm = utc_now();
    auto *t = static_cast<char *>(GDL_Malloc(12));
    auto *x = static_cast<char *>(GDL_Malloc(std::strlen(OutBuf) + 1));
    if (!t || !x) {
        GDL_Free(t);
        GDL_Free(x);
        return -1;
    }
    std::snprintf(t, 12, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    std::memcpy(x, OutBuf, std::strlen(OutBuf) + 1);
    ErrList[ErrCount++] = {t, x};
    GL_ErrorExist = 1;
    return 0;
}

int Err_Clear()
{
    for (int i = 0; i < ErrCount; i++) {
        GDL_Free(ErrList[i].time);
        GDL_Free(ErrList[i].text);
        ErrList[i] = {nullptr, nullptr};
    }
    ErrCount = 0;
    GL_ErrorExist = 0;
    return 0;
}

int Err_GetMax() { return ErrCount; }
// The pointer belongs to the list and is no longer valid after Err_Clear.
const char *Err_GetTime(int i) { return (i >= 0 && i < ErrCount) ? ErrList[i].time : nullptr; }
const char *Err_GetText(int i) { return (i >= 0 && i < ErrCount) ? ErrList[i].text : nullptr; }

// Rewrites the file from its start on each call. If it cannot be opened, LS_SetData still receives
// all entries.
int Err_Create()
{
    FILE *f = std::fopen(panel_path("/var/log2/qx2err.log").c_str(), "w");
    for (int i = 0; i < ErrCount; i++) {
        LS_SetData(1, 0, i, ErrList[i].time);
        LS_SetData(1, 1, i, ErrList[i].text);
        if (f)
            std::fprintf(f, "[%s] %s\n", ErrList[i].time, ErrList[i].text);
    }
    if (f)
        std::fclose(f);
    return 0;
}

int Err_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int SelfDiag_AddLog(const char *tag, const char *format, ...)
{
    // init sets GL_IsRamDisk when the disk check fails; the maintenance log is then left alone.
    if (GL_IsRamDisk)
        return 1;
    std::string path = panel_path("/mnt/data/log/maintenance.log");
    rotate(path.c_str(), 10, LogSize);
    va_list ap;
    va_start(ap, format);
    format_text(format, ap);
    va_end(ap);
    FILE *f = std::fopen(path.c_str(), "a");
    if (!f)
        return -1;
    struct tm tm = utc_now();
    std::fprintf(f, "[%3s %02d %02d:%02d:%02d] [%s]%s\n", kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour,
                 tm.tm_min, tm.tm_sec, tag, OutBuf);
    std::fclose(f);
    return 0;
}
