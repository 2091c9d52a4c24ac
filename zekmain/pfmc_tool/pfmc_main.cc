// Performance measurement: modes, stamping and the panel's messages.
#include "zekmain/pfmc_tool/pfmc_main.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/time.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/pfmc_tool/pfmc_rslt.h"
#include "zekmain/system/zek_sys.h"

ZEK_PFMC_MODE zek_pfmc_mode = ZEK_PFMC_MODE_UNDEF;
uint16_t zek_pfmc_key = 0xFFFF;
uint32_t zek_pfmc_cnt = 0;
int zek_pfmc_wr_flg = 0;
int zek_pfmc_fd = -1;
ZEK_PFMC_COMM_DATA zek_pfmc_tmp_comm_data;
ZEK_PFMC_UI_DATA zek_pfmc_tmp_ui_data;

namespace {

constexpr uint16_t NO_KEY = 0xFFFF;

// Simulated keys: P1 to P5, and the scratch-pad digits 1 to 5.
constexpr std::array<uint16_t, 5> monsel_keys = {0x101F, 0x1020, 0x1021, 0x1022, 0x1023};
constexpr std::array<uint16_t, 5> scrpad_keys = {0x1044, 0x1048, 0x104D, 0x1043, 0x1047};

// One row per mode: its folder, its stamping at the loop points and at the
// command stages, and its simulated keys.
struct PfmcModeRow {
    const char *const *dir;
    void (*top)();
    void (*proc)(int point);
    void (*end)();
    void (*cmd)(int stage, unsigned cmd1, unsigned cmd2);
    const std::array<uint16_t, 5> *keys;
};

constexpr std::array<PfmcModeRow, ZEK_PFMC_MODE_MAX> pfmc_mode_tbl = {{
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {&g_zek_pfmc_comm, pfmc_comm_top_measure, pfmc_comm_proc_measure, pfmc_comm_end_measure, nullptr, nullptr},
    {&g_zek_pfmc_ui, pfmc_ui_top_measure, nullptr, pfmc_ui_end_measure, pfmc_ui_proc_measure, nullptr},
    {&g_zek_pfmc_monsel_ui, pfmc_ui_top_measure, nullptr, pfmc_ui_end_measure, pfmc_monsel_ui_proc_measure,
     &monsel_keys},
    {&g_zek_pfmc_scrpad_ui, pfmc_ui_top_measure, nullptr, pfmc_ui_end_measure, pfmc_scrpad_ui_proc_measure,
     &scrpad_keys},
}};

// Set while the internal pipe receiver hands a message on.
int pfmc_rcv_pipe = 0;

const PfmcModeRow *mode_row(int mode)
{
    if (mode <= ZEK_PFMC_MODE_UNDEF || mode >= ZEK_PFMC_MODE_MAX)
        return nullptr;
    return &pfmc_mode_tbl[static_cast<size_t>(mode)];
}

void stamp(_ZEK_PFMC_TIME *t)
{
    struct timeval now {};
    gettimeofday(&now, nullptr);
    t->tv_sec = static_cast<int32_t>(now.tv_sec);
    t->tv_usec = static_cast<int32_t>(now.tv_usec);
}

void append(const void *record, size_t size)
{
    if (zek_pfmc_fd < 0)
        return;
    // Write errors are not checked: a lost record only shortens the tables.
    ssize_t r = write(zek_pfmc_fd, record, size);
    (void)r;
}

bool stage_ok(int stage) { return stage >= 1 && stage <= ZEK_PFMC_PROC_MAX; }

// The measurement's own data message as a command of modes 3 and 4: stamps
// the stage with the key it pressed and moves on to the next key. The
// message counts only when it came over the editor link (stage 1).
void key_proc_measure(int mode, int stage, unsigned cmd1, unsigned cmd2)
{
    if (stage != 1 || cmd1 != PIP_AID_PFMC || cmd2 != ZEK_PFMC_SUB_DATA)
        return;
    size_t s = static_cast<size_t>(stage - 1);
    ZEK_PFMC_UI_DATA &d = zek_pfmc_tmp_ui_data;
    stamp(&d.proc[s]);
    d.cmd1[s] = PIP_AID_KBD_KEYCODE;
    d.cmd2[s] = zek_pfmc_key;
    d.flg = static_cast<uint16_t>(d.flg | (1u << stage));
    zek_pfmc_key = pfmc_next_key(mode, zek_pfmc_key);
}

// Starts a record: cleared, the measurement counter, the start stamp.
template <class Rec>
void top_measure(Rec &d)
{
    d = Rec{};
    d.index = static_cast<uint16_t>(zek_pfmc_cnt);
    stamp(&d.start);
    d.flg = ZEK_PFMC_FLG_START;
}

// Ends a record: the end stamp, and the record written when a pass asked
// for it.
template <class Rec>
void end_measure(Rec &d)
{
    stamp(&d.end);
    d.flg = static_cast<uint16_t>(d.flg | ZEK_PFMC_FLG_END);
    if (zek_pfmc_wr_flg) {
        zek_pfmc_wr_flg = 0;
        append(&d, sizeof(d));
    }
}

} // namespace

// ---- stamping ----------------------------------------------------------------

void pfmc_comm_top_measure() { top_measure(zek_pfmc_tmp_comm_data); }

void pfmc_comm_proc_measure(int point)
{
    if (!stage_ok(point))
        return;
    ZEK_PFMC_COMM_DATA &d = zek_pfmc_tmp_comm_data;
    stamp(&d.proc[static_cast<size_t>(point - 1)]);
    d.flg = static_cast<uint16_t>(d.flg | (1u << point));
}

void pfmc_comm_end_measure() { end_measure(zek_pfmc_tmp_comm_data); }

void pfmc_ui_top_measure() { top_measure(zek_pfmc_tmp_ui_data); }

void pfmc_ui_end_measure() { end_measure(zek_pfmc_tmp_ui_data); }

void pfmc_ui_proc_measure(int stage, unsigned cmd1, unsigned cmd2)
{
    // The measurement's own messages are not commands.
    if (!stage_ok(stage) || cmd1 == PIP_AID_PFMC)
        return;
    size_t s = static_cast<size_t>(stage - 1);
    ZEK_PFMC_UI_DATA &d = zek_pfmc_tmp_ui_data;
    stamp(&d.proc[s]);
    d.cmd1[s] = static_cast<uint16_t>(cmd1);
    d.cmd2[s] = static_cast<uint16_t>(cmd2);
    d.flg = static_cast<uint16_t>(d.flg | (1u << stage));
    if (stage == 1)
        ++zek_pfmc_cnt;
    zek_pfmc_wr_flg = 1;
}

void pfmc_monsel_ui_proc_measure(int stage, unsigned cmd1, unsigned cmd2)
{
    key_proc_measure(ZEK_PFMC_MODE_MONSEL_UI, stage, cmd1, cmd2);
}

void pfmc_scrpad_ui_proc_measure(int stage, unsigned cmd1, unsigned cmd2)
{
    key_proc_measure(ZEK_PFMC_MODE_SCRPAD_UI, stage, cmd1, cmd2);
}

uint16_t pfmc_next_key(int mode, uint16_t key)
{
    const PfmcModeRow *row = mode_row(mode);
    if (!row || !row->keys)
        return NO_KEY;
    const std::array<uint16_t, 5> &keys = *row->keys;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return keys[(i + 1) % keys.size()];
    return keys[0];
}

void pfmc_measure(int point)
{
    const PfmcModeRow *row = mode_row(zek_pfmc_mode);
    if (!row)
        return;
    if (point == ZEK_PFMC_POINT_TOP)
        row->top();
    else if (point == ZEK_PFMC_POINT_END)
        row->end();
    else if (row->proc)
        row->proc(point);
}

void pfmc_ui_measure(int point, unsigned aid, unsigned sub)
{
    const PfmcModeRow *row = mode_row(zek_pfmc_mode);
    if (!row || !row->cmd || !stage_ok(point))
        return;
    row->cmd(point, aid, sub);
}

// ---- files -------------------------------------------------------------------

int pfmc_make_filename(char *buffer, size_t size, int mode, const char *name)
{
    const PfmcModeRow *row = mode_row(mode);
    if (!row || !buffer || size == 0)
        return -1;
    std::string path = std::string(g_zek_data_dir) + g_zek_log_dir + g_zek_pfmc_top_dir + *row->dir;
    if (name)
        path += name;
    path = panel_path(path);
    if (path.size() >= size)
        return -1;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return 0;
}

// ---- the panel's messages ----------------------------------------------------

int pfmc_chk_start(int mode)
{
    if (zek_pfmc_mode != ZEK_PFMC_MODE_UNDEF)
        return -1;
    if (mode <= ZEK_PFMC_MODE_UNDEF || mode >= ZEK_PFMC_MODE_MAX)
        return -1;
    return 0;
}

int pfmc_init_data(int mode, int argDirInit, const char *name)
{
    (void)argDirInit; // the folders are never made here
    zek_pfmc_cnt = 1;
    zek_pfmc_wr_flg = 0;
    if (zek_pfmc_fd >= 0) {
        close(zek_pfmc_fd);
        zek_pfmc_fd = -1;
    }
    char path[ZEK_PFMC_PATH_MAX];
    if (pfmc_make_filename(path, sizeof(path), mode, name) != 0)
        return -1;
    // Never through a link: the log stays inside its folder.
    int fd = open(path, O_WRONLY | O_CREAT | O_SYNC | O_NOFOLLOW | O_CLOEXEC, 0664);
    if (fd < 0) {
        fprintf(stderr, "%s: open(%s) error, errno = %d.\n", "pfmc_init_data", path, errno);
        return -1;
    }
    if (ftruncate(fd, 0) != 0) {
        fprintf(stderr, "%s: ftruncate(%s) error, errno = %d.\n", "pfmc_init_data", path, errno);
        close(fd);
        return -1;
    }
    zek_pfmc_fd = fd;
    zek_pfmc_mode = static_cast<ZEK_PFMC_MODE>(mode);
    const PfmcModeRow *row = mode_row(mode);
    zek_pfmc_key = row->keys ? (*row->keys)[0] : NO_KEY;
    return 0;
}

void pfmc_rcv_start(int mode)
{
    if (pfmc_chk_start(mode) != 0)
        return;
    if (pfmc_init_data(mode, 1, "main.log") != 0)
        return;
    // The pass that brought the start began before the measurement, and the
    // panel's first data message can arrive in the same pass: its record
    // starts here, so that it has its index and start time.
    pfmc_measure(ZEK_PFMC_POINT_TOP);
    pclPipSendPfmcStart(static_cast<uint8_t>(mode));
}

void pfmc_rcv_data(int index)
{
    switch (zek_pfmc_mode) {
    case ZEK_PFMC_MODE_COMM:
        zek_pfmc_wr_flg = 1;
        ++zek_pfmc_cnt;
        break;
    case ZEK_PFMC_MODE_MONSEL_UI:
    case ZEK_PFMC_MODE_SCRPAD_UI:
        zek_pfmc_wr_flg = 1;
        ++zek_pfmc_cnt;
        keycode_proc(zek_pfmc_key, 0);
        // The screen is composed after this message, although the
        // measurement messages otherwise cancel composition.
        disp_set_ctrl();
        break;
    default:
        break;
    }
    pclPipSendPfmcData(static_cast<uint16_t>(index));
}

void pfmc_rcv_end()
{
    if (zek_pfmc_fd >= 0) {
        close(zek_pfmc_fd);
        zek_pfmc_fd = -1;
    }
    pfmc_make_rslt(zek_pfmc_mode);
    zek_pfmc_mode = ZEK_PFMC_MODE_UNDEF;
    pclPipSendPfmcEnd();
}

// ---- message source ----------------------------------------------------------

void pfmc_set_rcv_pipe(int on) { pfmc_rcv_pipe = on ? 1 : 0; }
int pfmc_chk_rcv_pipe() { return pfmc_rcv_pipe; }
