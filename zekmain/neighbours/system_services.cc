// Stand-ins for the system services, resume files and performance
// measurement, used until they are built: the tick timer, the frame-rate
// rounding, the error texts, and a start-up display that reports each text
// on standard error. Weak, so that the real functions take their place.
#include "zekmain/neighbours/system_services.h"

#include <array>
#include <cstdio>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/neighbours/editor_screen_services.h"
#include "zekmain/neighbours/stand_in_trace.h"
#include "zekmain/system/zek_sys.h"

#define STAND_IN __attribute__((weak))

namespace {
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

constexpr std::array<const char *, 12> ZekSysErrString = {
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
} // namespace

STAND_IN void zekSysTimerSetInit(struct timeval *timeout)
{
    tm_remain = tm_period;
    tm_last = {0, 0};
    *timeout = tm_period;
}

STAND_IN int zekSysTimerCheckAndSet(struct timeval *timeout)
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    long long remain = usec(tm_remain) - (usec(now) - usec(tm_last));
    int tick = 0;
    if (remain < usec(tm_threshold)) {
        remain = usec(tm_period);
        tick = 1;
    }
    tm_remain = from_usec(remain);
    *timeout = tm_remain;
    tm_last = now;
    return tick;
}

STAND_IN const char *zekSysTimerPrint(const struct timeval *time)
{
    static char buf[32];
    snprintf(buf, sizeof(buf), "%03d.%06d", static_cast<int>(time->tv_sec % 1000), static_cast<int>(time->tv_usec));
    return buf;
}

STAND_IN int zekSysFrameRateRoundup(int rate)
{
    if (rate >= 0 && rate <= 2)
        return zek_init_get_frame_ctrl_mode(zek_init_get_cur_init_data()) != 0 ? 1 : 2;
    return rate;
}

STAND_IN int zekSysSetFrameRate(int rate)
{
    int r = zekSysFrameRateRoundup(rate);
    if (r == g_zek_frame_rate)
        return r;
    g_zek_prev_frame_rate = g_zek_frame_rate;
    g_zek_frame_rate = r;
    return r;
}

STAND_IN void systemDispInitialize() {}

// Each progress text is reported on standard error, also when a broken
// link repeats the link stages in steady operation.
STAND_IN void systemDispPrintf(const char *text)
{
    fprintf(stderr, "%s: %s\n", "systemDispPrintf", text ? text : "");
}

STAND_IN const char *zekSysErrGetErrStr(int index)
{
    uint8_t i = static_cast<uint8_t>(index);
    return i < ZekSysErrString.size() ? ZekSysErrString[i] : ZekSysErrString[0];
}

STAND_IN void systemDispErrorPrintf(int index, int value)
{
    dsp_if_set_syserr(static_cast<uint8_t>(index), value);
    stand_in_note("systemDispErrorPrintf %d %d", index, value);
    fprintf(stderr, "%s: [%s]\n", "systemDispErrorPrintf", zekSysErrGetErrStr(index));
}

STAND_IN int zekRsmReadAll() { return 0; }
STAND_IN void zekRsmWriteAll() {}
STAND_IN void pfmc_measure(int) {}
STAND_IN void pfmc_ui_measure(int, unsigned, unsigned) {}
STAND_IN void pfmc_rcv_start(int v) { stand_in_note("pfmc_rcv_start %d", v); }
STAND_IN void pfmc_rcv_data(int v) { stand_in_note("pfmc_rcv_data %d", v); }
STAND_IN void pfmc_rcv_end() { stand_in_note("pfmc_rcv_end"); }
