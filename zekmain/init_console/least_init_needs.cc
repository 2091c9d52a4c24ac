// Small forms of the neighbouring services the initial-settings console
// calls (see least_init_needs.h). Each does what its subsystem promises as
// far as this tree can; the file-console ones are weak, so that the file
// console's own functions, or another small form of them, take their place.
#include "zekmain/init_console/least_init_needs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/panel_env.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/least_scrl_needs.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lm/lm.h"
#include "zekmain/neighbours/file_services.h"
#include "zekmain/neighbours/key_console_services.h"
#include "zekmain/neighbours/stand_in_trace.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys.h"

#define LEAST_FILE_FORM __attribute__((weak))

namespace {

lm_list_info *list_info(lm_edit_data *l) { return reinterpret_cast<lm_list_info *>(l); }

// ---- internal EDL restore -----------------------------------------------------

// One file read whole: false when it is short.
bool read_exact(int fd, void *buf, size_t n)
{
    auto *p = static_cast<uint8_t *>(buf);
    while (n > 0) {
        ssize_t r = read(fd, p, n);
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

std::string data_file(const char *name) { return panel_path(std::string(g_zek_data_dir) + "/" + name); }

} // namespace

// ---- internal EDL ----------------------------------------------------------------

int lo_ChkEditExist()
{
    lm_edit_data *l = lo_intGetEdl();
    return l != nullptr && list_info(l)->listLen > 0 ? 1 : 0;
}

int lo_DeleteEditAll()
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || list_info(l)->listLen == 0)
        return 0;
    if (lm_clearList(l, list_info(l)->EDLsize) != 0)
        return 0;
    req_scroll_data();
    return 1;
}

// The internal EDL at start-up: one list of LO_INT_EDL_CELLS cells, restored
// from the backup slot that the number file "internal_edl_no" names
// ("internal_edl.0" to "internal_edl.9" in the data directory). Without a
// number file the list starts empty; a slot that cannot be read leaves it
// empty with "cannot restore EDL." to show.
int lo_intInit()
{
    static std::vector<uint8_t> buffer;
    if (buffer.empty())
        buffer.resize(static_cast<size_t>(LO_INT_EDL_CELLS) * LM_CELL_SIZE);
    lm_edit_data *l = lm_initEditList(buffer.data(), buffer.size());
    if (l == nullptr) {
        fprintf(stderr, "%s: lm_initEditList() error.\n", "lo_intInit");
        least_scrl_set_int_edl(nullptr);
        g_zek_system_error |= ZEK_SYSERR_EDL_MEM;
        return -1;
    }
    least_scrl_set_int_edl(l);
    int fd = open(data_file("internal_edl_no").c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    int32_t slot = -1;
    bool ok = read_exact(fd, &slot, sizeof(slot));
    close(fd);
    if (ok && slot >= 0 && slot <= 9) {
        char name[32];
        std::snprintf(name, sizeof(name), "internal_edl.%d", static_cast<int>(slot));
        if (FILE *fp = std::fopen(data_file(name).c_str(), "rb")) {
            int r = lm_restoreEDLImage(l, fp);
            std::fclose(fp);
            if (r == 0)
                return 0;
            fprintf(stderr, "%s: lm_restoreEDLImage() error.[%d]\n", "lo_intInit", r);
        } else {
            fprintf(stderr, "%s: fopen() error.[0x%x]\n", "lo_intInit", static_cast<unsigned>(slot));
        }
    }
    lm_clearList(l, LO_INT_EDL_CELLS);
    g_zek_system_error |= ZEK_SYSERR_EDL_RESTORE;
    return -1;
}

// ---- key consoles ----------------------------------------------------------------

void dm_evt_dlg_end()
{
    keycode_set_bkgd_dlg_mode(DLG_MODE_INIT);
    keycode_init_dlg();
    disp_up_scrl_layout();
    disp_evt_area();
}

void keycode_asnkey_init()
{
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_ASSIGN_KEY);
    keycode_initmod_set_cons(CONS_MODE_ASSIGNKEY);
    keycode_set_dlg_mode(DLG_MODE_ASSIGN_KEY);
    keycode_set_dlg_step(DLG_STEP_ASSIGN_KEY);
    scrpad_data_init(scrpad_get_cur_scrdata());
    stop_learn_pfkey();
    stop_execute_pfkey();
}

void butt_edit_stat_ctrl(const _ZEK_INIT_DATA *old_rec, const _ZEK_INIT_DATA *new_rec)
{
    const uint8_t before = zek_init_get_butt_edit(old_rec);
    const uint8_t after = zek_init_get_butt_edit(new_rec);
    if (before != after)
        stand_in_note("butt_edit_stat_ctrl %d %d", before, after);
}

void chg_id_axstup_tc_src()
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    const uint8_t src = zek_auxsetup_get_tc_src(aux, LOGID_R1);
    if (src == 6)
        return;
    for (int32_t id = static_cast<int32_t>(LOGID_R2); id <= static_cast<int32_t>(LOGID_R4); ++id)
        zek_auxsetup_set_tc_src(aux, src, id);
    send_axstup_all_tc_src();
    zekResumeWriteAuxsetup();
}

// ---- file console ----------------------------------------------------------------

LEAST_FILE_FORM void file_sys_main(int dlg_mode, int device)
{
    stand_in_note("file_sys_main %d %d", dlg_mode, device);
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(device == 1 ? DLG_STEP_SCAN_USB : DLG_STEP_SCAN_DIR_FR_DEV);
    pause_pfkey();
}

LEAST_FILE_FORM int file_sys_scan_req_usb()
{
    stand_in_note("file_sys_scan_req_usb");
    if (floReqScanDir(0xF003, "/mnt/usb/", 7) != 0) {
        fprintf(stderr, "%s: request error.\n", "file_sys_scan_req_usb");
        return 0;
    }
    return 1;
}

LEAST_FILE_FORM void file_sys_scan_exec_usb(int dlg_mode, int error)
{
    stand_in_note("file_sys_scan_exec_usb %d %d", dlg_mode, error);
    if (error != 0) {
        fprintf(stderr, "%s: request error %d.\n", "file_sys_scan_exec_usb", error);
        return;
    }
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(dlg_mode);
    keycode_set_dlg_step(DLG_STEP_SCAN_USB);
    pause_pfkey();
}

LEAST_FILE_FORM void keycode_file_mod_disp_trigger() { stand_in_note("keycode_file_mod_disp_trigger"); }
LEAST_FILE_FORM void floAbortScanUsb() { stand_in_note("floAbortScanUsb"); }
LEAST_FILE_FORM void file_set_name_backup_cur() { stand_in_note("file_set_name_backup_cur"); }

// ---- pages of the console built beside its core ----------------------------------

// ENTER with digits on an assignment page and in the palette editor, until
// those pages' own functions are linked: nothing is taken.
__attribute__((weak)) int keycode_initmod_enter_exe_assign(_SCRPAD_DATA *)
{
    stand_in_note("keycode_initmod_enter_exe_assign");
    return -1;
}
__attribute__((weak)) int keycode_initmod_enter_exe_plt(_SCRPAD_DATA *)
{
    stand_in_note("keycode_initmod_enter_exe_plt");
    return -1;
}
