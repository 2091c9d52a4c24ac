// System services of the editor: outside commands without a shell, the
// tick timer of the main loop, time and version texts, the system frame
// rate and video-format tests, the system error texts and the start-up
// display line.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <sys/time.h>

// While it lives, SIGCHLD has its default action. The editor ignores the
// signal so that its children leave no zombies; on this system a process
// that ignores it cannot wait for its children (the wait fails with ECHILD
// once the child has gone), so every runner that waits for a child holds
// one from before the fork until after the wait.
class ChildWaitable {
public:
    ChildWaitable();
    ~ChildWaitable();
    ChildWaitable(const ChildWaitable &) = delete;
    ChildWaitable &operator=(const ChildWaitable &) = delete;

private:
    struct sigaction old_ {};
    bool saved_ = false;
};

// Outside commands.
int zek_system(const char *command);
int zek_w_wd_system(const char *command);
int lqp_system(const char *command);
int lqp_exec(const char *command);
const char *zek_sep_w_wd_str(char *destination, const char *source, char separator, int size);
int zek_chk_w_wd_name(const char *name, const char *pattern);
int zek_strncat(char *destination, const char *source, int size);
// Cuts a command line into at most 255 arguments as lqp_exec does; the
// buffer (256 bytes) holds the argument texts. Returns the count or -1.
int lqp_split_args(const char *command, char *buffer, char **argv);

// Tick timer.
void zekSysTimerSetInit(struct timeval *timeout);
int zekSysTimerCheckAndSet(struct timeval *timeout);
// The same check at a given time of day.
int zekSysTimerCheckAndSetAt(struct timeval *timeout, const struct timeval *now);
const char *zekSysTimerPrint(const struct timeval *time);
void zekSysCurDataTime(char *buffer);

// Version strings.
struct ZEK_VERSION_REC {
    const char *number;
    const char *comment;
    const char *date;
    const char *time;
};
extern const ZEK_VERSION_REC g_zek_version;
void zekSysInitVersion();
const char *zekSysVersionString();
const char *zekSysFullVersionString();

// Frame rate and video format.
int zekSysSetFrameRate(int rate);
int zekSysFrameRateRoundup(int rate);
bool zekSysFrameRateIsNTSC();
bool zekSysVideoFormatIsNTSC_DF();
bool zekSysVideoFormatIs24P();

// System errors.
enum _ZEK_SYSERR_STR : int {
    ZEK_SYSERR_STR_NONE = 0,
    ZEK_SYSERR_STR_CONNECTING = 1,
    ZEK_SYSERR_STR_CONNECTED = 2,
    ZEK_SYSERR_STR_KBD = 3,
    ZEK_SYSERR_STR_FREQ = 4,
    ZEK_SYSERR_STR_RESUME = 5,
    ZEK_SYSERR_STR_PROJ_RESUME = 6,
    ZEK_SYSERR_STR_STALLY = 7,
    ZEK_SYSERR_STR_EDL_MEM = 8,
    ZEK_SYSERR_STR_EDL_RESTORE = 9,
    ZEK_SYSERR_STR_EDL_BACKUP = 10,
    ZEK_SYSERR_STR_INTERNAL = 11,
    ZEK_SYSERR_STR_MAX = 12,
};
const char *zekSysErrGetErrStr(int index);

// Start-up display line and the steady error display.
void systemDispInitialize();
void systemDispPrintf(const char *text);
void systemDispPrintfInInit(const char *text);
void systemDispPrintfInSteady(const char *text);
void systemDispErrorPrintf(int index, int value);
const char *systemDispGetLine();
