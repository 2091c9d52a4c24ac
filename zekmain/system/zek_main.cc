// The editor's entry point: the staged start-up, the select loop over the
// Varnix link, the internal pipe and the tolm link with its 250 ms tick,
// and the steady display of system errors.
#include "zekmain/system/zek_main.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/select.h>
#include <sys/time.h>
#include <unistd.h>

#include "common/socklib.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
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
#include "zekmain/list_operation/lo.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/netif/init_read.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/pfmc_tool/pfmc_main.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/system/zek_dm_env.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

// Kept for zekInitStages, which takes no arguments but has to pass the command line to
// zekInitCondition.
int main_argc = 0;
char **main_argv = nullptr;

// Cuts the text to n - 1 characters and ends it with a zero; passing src through the %s format
// keeps percent signs in a path literal.
void copy_str(char *dst, size_t n, const char *src) { std::snprintf(dst, n, "%s", src); }

// Texts of the start-up display around a stage.
void stage_text(const char *text) { systemDispPrintf(text); }

// Clears the given stage bits, so the next zekInitStages runs those stages again. The init read
// bits go too, because the panel has to answer afresh on a new link.
void clear_link_stages(uint32_t stages)
{
    g_zek_init_step &= ~stages;
    init_read_clear_bits();
}

std::string proj_path()
{
    // Joins the two parts without adding a slash, and callers append a project name directly, so
    // the separators must be in the globals themselves.
    std::string p = std::string(g_zek_data_dir) + g_zek_proj_top_dir;
    return p;
}

// A null pointer and an empty name both count as not selected; project and EDL are needed
// together.
bool have_proj_and_edl()
{
    const char *p = file_get_cur_proj();
    const char *e = file_get_cur_edl();
    return p && *p && e && *e;
}

// System errors by priority, with the message that shows each.
struct SysErrRow {
    uint32_t bit;
    int message;
};
// The order of the rows is the priority: zekMainShowErrorInSteady shows the first row whose bit is
// set. With the keyboard and resume bits both set, message 3 appears and message 5 waits.
constexpr std::array<SysErrRow, 9> syserr_table = {{
    {ZEK_SYSERR_STALLY, 7},
    {ZEK_SYSERR_KBD, 3},
    {ZEK_SYSERR_FRAME_RATE, 4},
    {ZEK_SYSERR_RESUME, 5},
    {ZEK_SYSERR_PROJ_RESUME, 6},
    {ZEK_SYSERR_LINK, 1},
    {ZEK_SYSERR_EDL_MEM, 8},
    {ZEK_SYSERR_EDL_RESTORE, 9},
    {ZEK_SYSERR_EDL_BACKUP, 10},
}};

} // namespace

bool zekInitIsComplete() { return (g_zek_init_step & ZEK_INIT_STEP_ALL) == ZEK_INIT_STEP_ALL; }

// An error passes through three words: g_zek_system_error is where it is raised,
// g_zek_system_error_disp holds what is still to be shown, and g_zek_system_error_pre_disp
// remembers what is on the screen.
void zekErrInit()
{
    g_zek_system_error = 0;
    g_zek_system_error_disp = 0;
    g_zek_system_error_pre_disp = 0;
}

void zekInitInit()
{
    g_zek_init_step = 0;
    g_zek_scan_step = 0;
    init_read_clear_bits();
}

void initDisplayMode() {}
void checkEndDisplayMode() {}

int zekInitCondition(int argc, char **argv)
{
    // With glibc, 0 rather than 1 makes getopt reset its internal state as well.
    optind = 0; // a full restart of getopt's scan
    opterr = 0;
    int c;
    while ((c = getopt(argc, argv, "m:")) != -1) {
        if (c == 'm') {
            if (optarg && std::strcmp(optarg, ZEK_MODEL_SMALL) == 0) {
                g_zek_model = 1;
                g_zek_user_top_dir = "LQPFILES/";
            }
        } else {
            fprintf(stderr, "default %s\n", argv[optind - 1] ? argv[optind - 1] : "");
        }
    }
    // The first argument that is not an option becomes the interface address; without one the
    // value already set stays.
    if (optind < argc && argv[optind])
        copy_str(g_zek_if_ip, sizeof(g_zek_if_ip), argv[optind]);
    // The three directories come from the environment; an unset variable leaves the value in
    // place.
    if (const char *v = getenv("ZEKMAIN_BIN_DIR"))
        copy_str(g_zek_cur_work_dir, sizeof(g_zek_cur_work_dir), v);
    if (const char *v = getenv("ZEKMAIN_FONT_DIR"))
        copy_str(g_zek_font_dir, sizeof(g_zek_font_dir), v);
    if (const char *v = getenv("ZEKMAIN_DATA_DIR"))
        copy_str(g_zek_data_dir, sizeof(g_zek_data_dir), v);
    g_zek_pid = static_cast<int>(getpid());
    return 0;
}

// Moves raised errors over to the display word. Left in g_zek_system_error, they would make
// zekMainLoop return on each pass once the start-up is done.
void zekMainErrMoveCurToDisp(uint32_t mask)
{
    uint32_t bits = g_zek_system_error & mask;
    if (bits) {
        g_zek_system_error_disp |= bits;
        g_zek_system_error &= ~bits;
    }
}

void zekMainShowErrorInSteady()
{
    // Until both stages are done the screen belongs to the start-up texts.
    if (!(g_zek_init_step & ZEK_INIT_STEP_PANEL) || !(g_zek_init_step & ZEK_INIT_STEP_SCAN))
        return;
    g_zek_system_error_disp |= g_zek_system_error;
    uint32_t disp = g_zek_system_error_disp;
    // Nothing to redraw while the same error is showing. A link error after a complete start-up is
    // the exception, since its message depends on the present state of the link.
    if (disp == g_zek_system_error_pre_disp && !((disp & ZEK_SYSERR_LINK) && zekInitIsComplete()))
        return;
    // The keyboard error was on the screen and is gone now, so the keyboard is back and the
    // dialogs are restarted.
    if ((g_zek_system_error_pre_disp & ZEK_SYSERR_KBD) && !(disp & ZEK_SYSERR_KBD))
        zekReConnectKBD();
    if (disp == 0) {
        g_zek_system_error_pre_disp = 0;
        systemDispErrorPrintf(0, 0);
        return;
    }
    for (const SysErrRow &row : syserr_table) {
        if (disp & row.bit) {
            g_zek_system_error_pre_disp = row.bit;
            int msg = row.message;
            // Replaces the message of the table row: 1 while there is no link or the start-up is
            // incomplete, 2 otherwise.
            if (row.bit == ZEK_SYSERR_LINK)
                msg = (g_zek_if_fd < 0 || !zekInitIsComplete()) ? 1 : 2;
            systemDispErrorPrintf(msg, 0);
            return;
        }
    }
    // Reached only with bits that have no row in the table; message 11 then carries the low eight
    // bits.
    g_zek_system_error_pre_disp = disp;
    systemDispErrorPrintf(11, static_cast<int>(disp & 0xFF));
}

// Acknowledges just the error on the screen, so with several waiting the next one by priority
// appears at the next zekMainShowErrorInSteady.
void zekMainAckErrorByKey()
{
    if (g_zek_system_error_pre_disp != 0) {
        systemDispErrorPrintf(0, 0);
        g_zek_system_error_disp &= ~g_zek_system_error_pre_disp;
        g_zek_system_error_pre_disp = 0;
    }
    // Errors still raised are put back, so a key cannot dismiss a condition that persists.
    g_zek_system_error_disp |= g_zek_system_error;
}

void zekMainTimeoutInInit()
{
    static constexpr std::array<std::pair<uint32_t, const char *>, 6> missing = {{
        {0x02, "PNL SIO CONF,"},
        {0x04, "KBD STAT,"},
        {0x08, "KBD ID,"},
        {0x20, "FRAME RATE,"},
        {0x40, "UNIT ID,"},
        {0x80, "PROC UNIT ID,"},
    }};
    std::string text = "waiting panel...";
    for (const auto &m : missing)
        if (!(g_zek_pnlstatus_bit & m.first))
            text += m.second;
    // Each name ends in a comma; this takes off the last one.
    text.pop_back();
    systemDispPrintf(text.c_str());
    struct timeval now {};
    gettimeofday(&now, nullptr);
    fprintf(stderr, "STEP = 0x%x, PNL = 0x%x/0x%x, ERR = 0x%x, TIME = %s, ID = %d\n", g_zek_init_step,
            g_zek_pnlstatus_bit, g_zek_pnlsend_bit, g_zek_system_error, zekSysTimerPrint(&now), g_zek_unit_id);
    // Runs on each tick until the panel stage is finished.
    initRead();
}

void zekMainTimeoutInInitScan()
{
    std::string text = "waiting init scan...";
    if (!(g_zek_scan_step & ZEK_SCAN_EDL))
        text += "EDL ";
    if (!(g_zek_scan_step & ZEK_SCAN_PROJ))
        text += "PROJ ";
    systemDispPrintf(text.c_str());
    struct timeval now {};
    gettimeofday(&now, nullptr);
    fprintf(stderr, "TIME = %s, INIT SCAN = %x\n", zekSysTimerPrint(&now), g_zek_scan_step);
}

// Counts ticks in the low four bits and sends a heartbeat on every fourth one, about once a second
// at 250 ms.
void zekMainTimeoutInSteady()
{
    uint32_t old = g_zek_heartbeat;
    g_zek_heartbeat = old + 1;
    if ((g_zek_heartbeat & 0xF) >= 4) {
        // Goes to the next multiple of 16: 0x10 runs through 0x11, 0x12 and 0x13, then 0x14 is
        // replaced by (0x13 | 0xF) + 1 = 0x20, which is sent. The upper bits thus number the
        // heartbeats.
        g_zek_heartbeat = (old | 0xF) + 1;
        disp_cyclic(pclPipSendHeartBeat(g_zek_heartbeat));
    } else {
        disp_cyclic(static_cast<int>(g_zek_heartbeat & 0xF));
    }
}

// The stage bits decide what a tick means: chasing the panel, reporting the scan or keeping the
// heartbeat.
void zekMainTimeout()
{
    if (!(g_zek_init_step & ZEK_INIT_STEP_PANEL))
        zekMainTimeoutInInit();
    else if (!(g_zek_init_step & ZEK_INIT_STEP_SCAN))
        zekMainTimeoutInInitScan();
    else
        zekMainTimeoutInSteady();
}

// Serves the links until the present start-up stage is finished or an error is raised. The callers
// do not use the result; they look at ZEK_SYSERR_LINK in g_zek_system_error, which is also set
// when select fails.
int zekMainLoop()
{
    struct timeval tv {};
    zekSysTimerSetInit(&tv);
    for (;;) {
        checkEndDisplayMode();
        if (g_zek_intpip_fd[0] < 0) {
            // The read end was lost on an error: make the pipe again.
            if (g_zek_intpip_fd[1] >= 0)
                close(g_zek_intpip_fd[1]);
            g_zek_intpip_fd[1] = -1;
            zekIntIfInit();
        }
        fd_set rset;
        FD_ZERO(&rset);
        int maxfd = -1;
        // Copies of the descriptors as select sees them. A handler may close or replace one during
        // the pass, and rset speaks only of the old numbers.
        int if_fd = g_zek_if_fd, pipe_fd = g_zek_intpip_fd[0], tolm_fd = g_zek_if_tolm_fd;
        for (int fd : {if_fd, pipe_fd, tolm_fd})
            if (fd >= 0)
                fd_set_max_set(FD_SET_ADD, fd, &maxfd, &rset);
        int n = select(maxfd + 1, &rset, nullptr, nullptr, &tv);
        pfmc_measure(0);
        if (n < 0) {
            // A signal is no error. rset is not valid after a failed select, so the pass starts
            // over.
            if (errno == EINTR)
                continue;
            g_zek_system_error |= ZEK_SYSERR_LINK;
            return -1;
        }
        if (n == 0) {
            errno = 0;
        } else {
            if (if_fd >= 0 && FD_ISSET(if_fd, &rset)) {
                // Takes messages until the receiver answers nonzero, so one wake-up can handle
                // several.
                while (zekNetIfReceive() == 0) {
                }
                pfmc_measure(1);
            }
            // The last test skips the pipe if the link handler has just replaced it; reading the
            // new descriptor on the old result could block.
            if (pipe_fd >= 0 && FD_ISSET(pipe_fd, &rset) && g_zek_intpip_fd[0] == pipe_fd) {
                zekIntIfReceive();
                pfmc_measure(2);
            }
            if (tolm_fd >= 0 && FD_ISSET(tolm_fd, &rset) && g_zek_if_tolm_fd == tolm_fd) {
                floTolmReceive();
                pfmc_measure(3);
            }
        }
        // Errors and screen are brought up to date before the exits below, so whatever ends the
        // loop has already been shown.
        zekMainShowErrorInSteady();
        dsp_if_ctrl_main();

        if (g_zek_system_error & ZEK_SYSERR_LINK)
            return 0;
        if (!(g_zek_init_step & ZEK_INIT_STEP_PANEL)) {
            // The panel stage needs both: all ready bits set and the init read requests sent.
            if ((g_zek_pnlstatus_bit & ZEK_PNL_READY) == ZEK_PNL_READY && init_read_all_sent())
                return 0;
        } else if (!(g_zek_init_step & ZEK_INIT_STEP_SCAN)) {
            if ((g_zek_scan_step & ZEK_SCAN_ALL) == ZEK_SCAN_ALL)
                return 0;
        } else if (g_zek_system_error) {
            // After the start-up any raised error ends the loop, so that zekInitStages can act on
            // it, as it does for a changed frame rate.
            return 0;
        }
        if (zekSysTimerCheckAndSet(&tv))
            zekMainTimeout();
        // The backups work on the lists that lo_intInit sets up, so they wait for the EDL stage.
        if (g_zek_init_step & ZEK_INIT_STEP_EDL) {
            lo_intBackup();
            lo_intRegBackup();
        }
        pfmc_measure(255);
    }
}

// Puts the editor's data into its start state. It must run before zekInitEditorRsm, whose saved
// values would otherwise be overwritten, and after the panel stage, where the frame rate used
// below is awaited.
void zekInitEditorData()
{
    zek_init_data_init(zek_init_get_cur_init_data(), 1);
    zek_setup_data_init(zek_setup_get_cur_setup_data());
    zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
    disp_init_info();
    dsp_if_init_data();
    clr_scroll_data();
    keycode_init_An_Buf();
    scrpad_data_all_clear();
    sys_data_set_dev_tc_type_all(static_cast<uint8_t>(g_zek_frame_rate));
    mon_sel_init_mondata();
    src_sel_init();
    last_x_buf_init();
    last_edit_buf_init();
    clear_dev_info();
    keycode_set_cons_mode(CONS_MODE_UNDEF);
    keycode_init_dlg();
    keycode_set_bkgd_dlg_mode(DLG_MODE_INIT);
    dm_save_buf_init();
    disp_dmg_init();
    dm_init_dmdata(dm_get_cur_dmdata());
    init_col_plt_num_init();
    keycode_gpi_init_gpi_edit();
    key_evt_init_edit();
}

void zekInitEditorRsm()
{
    zekRsmReadAll();
    multi_rec_init_lgid();
    // Display information, scroll data and timecode types are set up a second time, now on top of
    // the resumed settings.
    disp_init_info();
    clr_scroll_data();
    sys_data_set_dev_tc_type_all(static_cast<uint8_t>(g_zek_frame_rate));
}

// Adapts the editor to a changed frame rate: stored times are reset, the device types set anew and
// the open page started over.
void zekInitAdjustFrameRate()
{
    zek_init_time_data_init(zek_init_get_cur_init_data());
    zek_auxsetup_time_data_init(zek_auxsetup_get_cur_auxsetup_data());
    // Written back at once, so the next start does not resume times of the old rate.
    zekRsmWriteAll();
    sys_data_set_dev_tc_type_all(static_cast<uint8_t>(g_zek_frame_rate));
    mon_sel_init_mondata();
    src_sel_init();
    multi_rec_init_lgid();
    pclPipSendMonitorSelect(mon_sel_get_mondata());
    // Without a project and an EDL there is no page or dialog to start over.
    if (!have_proj_and_edl())
        return;
    if (keycode_get_cons_mode() == CONS_MODE_MANREC)
        pclZekSendManRecStat(2);
    disp_init_info();
    clr_scroll_data();
    dm_init_dmdata(dm_get_cur_dmdata());
    keycode_init_An_Buf();
    scrpad_data_all_clear();
    pfkey_end_all();
    last_x_buf_init();
    last_edit_buf_init();
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    keycode_set_bkgd_dlg_mode(DLG_MODE_INIT);
    disp_up_scrl_layout();
    txtpad_end();
    disp_dmg_init();
    // During the start-up this is skipped, as zekInitKeycodeUI draws the first screen later. Once
    // running, the page is checked and redrawn here, and message 4 is the one syserr_table gives
    // for the frame rate error.
    if (zekInitIsComplete()) {
        decision_check_force(dm_get_cur_dmdata(), dc_get_cur_dcdata(), 7);
        disp_dm_main(dm_get_cur_dmdata());
        dsp_if_ctrl_main();
        systemDispErrorPrintf(4, 0);
    }
}

// Sends the panel the complete settings and then asks it for device types, timecode status and
// register numbers. Runs again after a lost link and after a frame rate change, as both clear
// ZEK_INIT_STEP_SEND.
void zekInitSendData()
{
    init_send_all_data(zek_init_get_cur_init_data());
    setup_send_all_data(zek_setup_get_cur_setup_data());
    auxsetup_send_all_data(zek_auxsetup_get_cur_auxsetup_data());
    src_sel_send();
    send_axstup_all_tc_src();
    mon_sel_send_without_swmx();
    // 73 is the ID that sys_data.cc calls LID_R1.
    pclPipSendRecID(73);
    writeInitialSpeed();
    pclPipSendDevTypReq();
    init_send_tc_status_request();
    pclPipSendRegNumReq();
    sys_data_send_mon_mute();
    if (zek_setup_get_start_up(zek_setup_get_cur_setup_data()) == 1)
        pclPipSendSuperInit(static_cast<uint8_t>(g_zek_frame_rate));
}

// Has a stage of its own: a lost link repeats it, a frame rate change does not.
void zekInitKeyboard()
{
    init_send_all_keyboard_assign(zek_init_get_cur_init_data());
    pclPipSendLastInputMode();
    pclPipSendLastAutoRepeat();
    pclPipSendLastAssignKeyControl();
    pclPipSendDialMode(0);
}

// Asks for one directory scan and answers 1 if a result is to be waited for. With a current
// project the first call scans that project for its EDLs, and the call from zekInitScanResult then
// scans the directory above it for projects.
int zekInitScan()
{
    vdcp_init_read_cur_name();
    fm_init_read_cur_name();
    std::string path = proj_path();
    const char *proj = file_get_cur_proj();
    // Without a current project there are no EDLs to scan, so that half is marked done and path
    // stays at the project directory.
    if ((g_zek_scan_step & ZEK_SCAN_EDL) || !proj || !*proj)
        g_zek_scan_step |= ZEK_SCAN_EDL;
    else
        path += proj;
    if (floReqScanDir(ZEK_KEY_INI_SCAN, path.c_str(), 7) == 0)
        return 1;
    file_init_scan_err();
    // A refused request marks both halves done; otherwise zekMainLoop would wait for a result that
    // never comes.
    g_zek_scan_step |= ZEK_SCAN_ALL;
    return 0;
}

// Answers 0 if the code belongs to someone else and 1 if it was taken here.
int zekInitScanResult(uint16_t code)
{
    if (code != ZEK_KEY_INI_SCAN)
        return 0;
    if (!file_init_scan())
        return 1;
    if (g_zek_scan_step & ZEK_SCAN_EDL) {
        // The EDL bit was set before this result came, so this one is for the projects. Setting
        // the bits in this order is what tells the two results apart, as both carry the same code.
        g_zek_scan_step |= ZEK_SCAN_PROJ;
    } else {
        g_zek_scan_step |= ZEK_SCAN_EDL;
        zekInitScan();
    }
    return 1;
}

// The first screen. Answers taken during the start-up may have asked the
// composer to skip a pass (the frame memories' loaded names do); no pass
// runs before the start-up is done, so the composer is armed again here, or
// the first key after the start-up would lose its dialog.
void zekInitKeycodeUI()
{
    file_make_work_dir();
    _DM_DATA *dm = dm_get_cur_dmdata();
    dm_init_dmdata(dm);
    dm_init_new_page_dmdata();
    // The last-edit copy starts equal to the fresh page.
    dm_copy_dmdata(dm_get_last_ed_tmp_dmdata(), dm);
    disp_dm_make_tcinfo();
    disp_set_ctrl();
    if (have_proj_and_edl()) {
        keycode_set_cons_mode(CONS_MODE_DM);
        disp_dm_main(dm);
        std::string path = proj_path() + file_get_cur_proj() + "/" + file_get_cur_edl();
        lo_intRegInit(path.c_str());
        lo_clean_up_reg(path.c_str());
        lo_intRegInit(path.c_str());
        dsp_if_ctrl_main();
    } else {
        // With no project and EDL to open, the editor starts in the file console at the project
        // selection.
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(DLG_MODE_PROJ);
        keycode_set_dlg_step(DLG_STEP_SEL_PROJ);
        disp_set_func(DISP_FUNC_KEY_FILE_OP_PROJ);
        disp_cur_file_main(DLG_MODE_PROJ, DLG_STEP_SEL_PROJ);
        dsp_if_ctrl_main();
    }
}

void zekReConnectKBD()
{
    // Read before anything is reset; the second test below still needs the mode in which the
    // keyboard was lost.
    int m = keycode_get_dlg_mode();
    if (m == DLG_MODE_EXPORT_PROJ)
        file_clr_cur_proj();
    txtpad_end();
    pfkey_end_all();
    disp_clr_string();
    proj_edl_set_ret_ctrl(255);
    // The range relies on the order of the dialog modes: one inserted between DLG_MODE_EDL_MOVE
    // and DLG_MODE_EDL_EXPORT falls under it.
    if (m == DLG_MODE_IMPORT_PROJ || m == DLG_MODE_EXPORT_PROJ ||
        (m >= DLG_MODE_EDL_MOVE && m <= DLG_MODE_EDL_EXPORT)) {
        // With an answer of 1 the dialog is not restarted from here.
        if (proj_edl_scan_list() == 1)
            return;
    }
    zekSetDlgConnectKBD(1);
}

// Leaves the console in its own way first, then enters the initial dialog. Only redraw equal to 1
// composes the screen at once.
void zekSetDlgConnectKBD(int redraw)
{
    switch (keycode_get_cons_mode()) {
    case CONS_MODE_MANREC:
        pclZekSendManRecStat(2);
        break;
    case CONS_MODE_FULLSCRL:
        fullscrl_ret();
        break;
    case CONS_MODE_FLIST:
        flist_dlg_ret();
        txtpad_end();
        break;
    default:
        break;
    }
    keycode_initmod_enter(DLG_MODE_INITIAL, DLG_STEP_INIT, 0x1053);
    if (redraw == 1)
        dsp_if_ctrl_main();
}

// Runs the stages whose bit is not set, in order, and sets each bit when the stage is done. After
// a lost link only the cleared stages run again, so buffers, resumed data and EDL in memory
// survive. -1 means that the display failed; 0 also covers a link lost on the way, so the caller
// has to test ZEK_INIT_STEP_DONE.
int zekInitStages()
{
    if (!(g_zek_init_step & ZEK_INIT_STEP_CONDITION)) {
        zekInitCondition(main_argc, main_argv);
        g_zek_init_step |= ZEK_INIT_STEP_CONDITION;
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_DISPLAY)) {
        int r = disp_init();
        if (r < 0) {
            fprintf(stderr, "%s: disp_init() Error %d.\n", "main", r);
            return -1;
        }
        systemDispInitialize();
        stage_text("Editor Initializing Now...");
        g_zek_init_step |= ZEK_INIT_STEP_DISPLAY;
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_INTIF)) {
        stage_text("Init internal I/F...");
        zekIntIfInit();
        floTolmInit();
        stage_text("Init internal I/F...done");
        g_zek_init_step |= ZEK_INIT_STEP_INTIF;
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_CONNECT)) {
        stage_text("connecting...");
        zekKtrInit();
        zekNetIfInit();
        pclPipSendHeartBeat(0xFFFFFFFF);
        stage_text("connecting...done");
        g_zek_init_step |= ZEK_INIT_STEP_CONNECT;
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_PANEL)) {
        stage_text("waiting panel...");
        zekMainLoop();
        // The connection is part of what has to be repeated, so both bits go and the next call
        // starts at the connect stage.
        if (g_zek_system_error & ZEK_SYSERR_LINK) {
            clear_link_stages(ZEK_INIT_STEP_CONNECT | ZEK_INIT_STEP_PANEL);
            return 0;
        }
        g_zek_init_step |= ZEK_INIT_STEP_PANEL;
        stage_text("waiting panel...done.");
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_BUFFER)) {
        stage_text("initializing buffers...");
        zekInitEditorData();
        stage_text("initializeng buffers...done");
        g_zek_init_step |= ZEK_INIT_STEP_BUFFER;
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_RESUME)) {
        stage_text("getting resume data...");
        zekInitEditorRsm();
        // Failures in reading saved data do not stop the start-up; they are parked to be shown
        // once the screen is free.
        zekMainErrMoveCurToDisp(ZEK_SYSERR_RESUME | ZEK_SYSERR_PROJ_RESUME);
        stage_text("getting resume data...done");
        g_zek_init_step |= ZEK_INIT_STEP_RESUME;
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_EDL)) {
        stage_text("getting EDL data...");
        lo_intInit();
        zekMainErrMoveCurToDisp(ZEK_SYSERR_EDL_MEM | ZEK_SYSERR_EDL_RESTORE | ZEK_SYSERR_EDL_BACKUP);
        stage_text("getting EDL data...done");
        g_zek_init_step |= ZEK_INIT_STEP_EDL;
    }
    // Depends on the error bit instead of a stage bit, so it works during the start-up and also
    // later, when zekMainLoop returns because the rate changed.
    if (g_zek_system_error & ZEK_SYSERR_FRAME_RATE) {
        stage_text("checking system frequency...");
        zekInitAdjustFrameRate();
        g_zek_system_error_disp |= g_zek_system_error;
        // Lowered once handled, or the adjustment would run at each call; the display word keeps
        // the bit so that the message still appears.
        g_zek_system_error &= ~ZEK_SYSERR_FRAME_RATE;
        // The settings were changed above, so the send stage has to run again even if it was done.
        g_zek_init_step &= ~ZEK_INIT_STEP_SEND;
        stage_text("checking system frequency...done");
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_SEND)) {
        stage_text("sending data to panel...");
        zekInitSendData();
        stage_text("sending data to panel...done");
        g_zek_init_step |= ZEK_INIT_STEP_SEND;
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_KEYBOARD)) {
        stage_text("initializeng keyboard...");
        zekInitKeyboard();
        stage_text("initializeng keyboard...done");
        g_zek_init_step |= ZEK_INIT_STEP_KEYBOARD;
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_SCAN)) {
        stage_text("scanning project and edl...");
        if (zekInitScan() == 1) {
            zekMainLoop();
            if (g_zek_system_error & ZEK_SYSERR_LINK) {
                // The panel may have lost what it was sent, so sending and keyboard are repeated
                // as well. g_zek_scan_step is kept, and an EDL scan already finished is not asked
                // for again.
                clear_link_stages(ZEK_INIT_STEP_CONNECT | ZEK_INIT_STEP_PANEL | ZEK_INIT_STEP_SEND |
                                  ZEK_INIT_STEP_KEYBOARD);
                return 0;
            }
        }
        stage_text("scanning project and edl...done");
        g_zek_init_step |= ZEK_INIT_STEP_SCAN;
    }
    if (!(g_zek_init_step & ZEK_INIT_STEP_DONE)) {
        systemDispPrintf(nullptr);
        stage_text("Initializing Done.");
        zekInitKeycodeUI();
        g_zek_init_step |= ZEK_INIT_STEP_DONE;
    }
    return 0;
}

int zek_main(int argc, char **argv)
{
    main_argc = argc;
    main_argv = argv;
    zekInitInit();
    zekErrInit();
    zekSysInitData();
    zekSysInitVersion();
    zekDmEnvInit();
    // Ignoring SIGCHLD lets the system remove ended children by itself, so none remain as zombies;
    // in return wait() cannot deliver their exit status.
    if (signal(SIGCHLD, SIG_IGN) == SIG_ERR)
        fprintf(stderr, "%s: signal() Error %d.\n", "main", errno);
    // A write on a link the peer has closed reports an error instead of
    // ending the program.
    signal(SIGPIPE, SIG_IGN);
    initDisplayMode();
    // Alternates between the stages and the loop: what zekMainLoop returns for is handled by the
    // stages on the next round.
    for (;;) {
        if (zekInitStages() < 0)
            return -1;
        // The link was lost during the start-up; the next round goes on at the first stage whose
        // bit is clear.
        if (!(g_zek_init_step & ZEK_INIT_STEP_DONE))
            continue;
        zekMainLoop();
        // BUFFER, RESUME, EDL, SCAN and DONE stay set, so a reconnect brings the panel up to date
        // without resetting the edit session.
        if (g_zek_system_error & ZEK_SYSERR_LINK)
            clear_link_stages(ZEK_INIT_STEP_CONNECT | ZEK_INIT_STEP_PANEL | ZEK_INIT_STEP_SEND |
                              ZEK_INIT_STEP_KEYBOARD);
        pclPipSendHeartBeat(0xFFFFFFFF);
        // Shows the error that ended the loop before the stages, which may take a while to
        // reconnect, run again.
        zekMainShowErrorInSteady();
        dsp_if_ctrl_main();
    }
}
