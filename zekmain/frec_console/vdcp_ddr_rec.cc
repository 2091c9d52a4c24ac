// The disk-recorder record (DDR REC): the recorder chosen by its source key,
// the remaining disk read from the panel, the file name on the text pad
// checked by the panel, and the record started as an automatic edit.
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/frec_console/frec_local.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"

uint32_t VdcpDdrPreChkStep;

using namespace frec;

namespace {

constexpr uint16_t kTxtEnter = 0x000A, kTxtRet = 0x000D;
constexpr uint32_t kUnknown = 0xFFFFFFFFu;
constexpr uint8_t kVdcpDdrType = 2;

VDCP_DDR_REC_DATA VdcpDdrRecData;

DM_DATA *cur() { return dm_get_cur_dmdata(); }

bool in_step(int step) { return keycode_get_dlg_mode() == DLG_MODE_DDR_REC && keycode_get_dlg_step() == step; }

bool other_ddr(const uint8_t *data, const char *who)
{
    if (data[0] == dev_byte(VdcpDdrRecData.src))
        return false;
    std::fprintf(stderr, "[%s] msg_id=%d(%d)\n", who, data[0], VdcpDdrRecData.src);
    return true;
}

void vdcp_ddr_select(uint16_t key)
{
    int32_t id = LOGID_PGM_MAX;
    int cls = 0;
    if (!cnvrt_all_src_lgid(key, &id, &cls))
        return;
    if (!vdcp_ddr_chk_rec_dev(id)) {
        disp_set_dlg_err(DISP_ERROR_MSG_ILGL_DEV_TYPE, 1);
        return;
    }
    if (dm_uses_src(cur(), static_cast<LOGID>(id))) {
        disp_set_dlg_err(DISP_ERROR_MSG_CFT_SRC, 1);
        return;
    }
    VdcpDdrRecData.src = static_cast<uint8_t>(id);
    keycode_set_dlg_step(DLG_STEP_DDR_REC_RD_DISK_REMAIN);
    pause_pfkey();
    pclPipSendFileRecMemReq(id);
}

void vdcp_ddr_rec_name_main(uint16_t key)
{
    if (key == kTxtRet) {
        txtpad_end();
        keycode_init_dlg();
        return;
    }
    if (key != kTxtEnter)
        return;
    const int32_t need = checked_rec_dur();
    if (VdcpDdrRecData.disk_remain == 0 || (need >= 0 && VdcpDdrRecData.disk_remain < uint32_t(need))) {
        disp_set_dlg_err(DISP_ERROR_MSG_DISK_FULL, 1);
        return;
    }
    char line[TXTPAD_LINE_SIZE + 1];
    pad_line(line, sizeof line);
    if (line[0] == 0)
        return;
    vdcp_ddr_set_name(line, VdcpDdrRecData.name_len, VdcpDdrRecData.name);
    VdcpDdrPreChkStep = 0;
    keycode_set_dlg_step(DLG_STEP_DDR_REC_PRE_CHK);
    pause_pfkey();
    pclPipSendFileRecSetName(VdcpDdrRecData.src, VdcpDdrRecData.name);
    txtpad_end();
}

} // namespace

void frec::ddr_reset()
{
    std::memset(&VdcpDdrRecData, 0, sizeof VdcpDdrRecData);
    VdcpDdrRecData.src = LOGID_PGM_MAX;
    VdcpDdrRecData.disk_remain = kUnknown;
    VdcpDdrPreChkStep = 0;
}

VDCP_DDR_REC_DATA *vdcp_ddr_get_rec_data() { return &VdcpDdrRecData; }

int vdcp_ddr_chk_rec_dev(int32_t id)
{
    return id >= int32_t(LOGID_R) && id <= int32_t(LOGID_P12) && pnl_setup_get_vdcp_ddr_type(id) == kVdcpDdrType ? 1 : 0;
}

void vdcp_ddr_set_name(const char *line, uint32_t len, char out[24])
{
    static constexpr char kBad[] = " \"*,./:;<>?\\";
    std::memset(out, 0, 24);
    for (uint32_t i = 0; i < len && i < 23 && line[i] != 0; ++i)
        out[i] = std::strchr(kBad, line[i]) != nullptr ? '_' : line[i];
}

void vdcp_ddr_init_dlg()
{
    if (keycode_get_cons_mode() != CONS_MODE_DM)
        return;
    ddr_reset();
    set_dialog(DLG_MODE_DDR_REC, DLG_STEP_DDR_REC_SRC, 0);
}

void vdcp_ddr_shrtcut_rec()
{
    disp_dm_rec_src(dm_get_rec(cur()));
    vdcp_ddr_init_dlg();
}

void keycode_dlgmod_ddr_rec(uint16_t key)
{
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_DDR_REC_SRC:
        vdcp_ddr_select(key);
        return;
    case DLG_STEP_DDR_REC_NAME:
        vdcp_ddr_rec_name_main(key);
        return;
    default:
        return;
    }
}

void vdcp_ddr_rcv_disk_remain(const uint8_t *data)
{
    continue_pfkey();
    if (!in_step(DLG_STEP_DDR_REC_RD_DISK_REMAIN))
        return;
    int err = 0;
    uint32_t len = 0;
    const uint32_t remain = be32(data + 1);
    if (other_ddr(data, __func__)) {
        err = DISP_ERROR_MSG_UNKNOWN;
    } else if (remain == kUnknown) {
        err = DISP_ERROR_MSG_DEV_NOT_READY;
    } else {
        const uint8_t mode = pnl_setup_get_vdcp_name_mode(VdcpDdrRecData.src);
        if (mode == 1) {
            len = 8;
        } else if (mode == 2) {
            len = 23;
        } else {
            std::fprintf(stderr, "[%s] LogID=%d, NameMode=0x%02x\n", __func__, VdcpDdrRecData.src, mode);
            err = DISP_ERROR_MSG_UNKNOWN;
        }
    }
    if (err != 0) {
        keycode_set_dlg_step(DLG_STEP_DDR_REC_SRC);
        disp_set_dlg_err(err, 1);
        return;
    }
    VdcpDdrRecData.name_len = len;
    VdcpDdrRecData.disk_remain = remain;
    set_dialog(DLG_MODE_DDR_REC, DLG_STEP_DDR_REC_NAME, 0);
    disp_dm_rec_src(static_cast<LOGID>(VdcpDdrRecData.src));
    open_pad(len, nullptr);
}

void vdcp_ddr_rcv_pre_chk(int answer, const uint8_t *data)
{
    if (!in_step(DLG_STEP_DDR_REC_PRE_CHK)) {
        continue_pfkey();
        return;
    }
    int err = 0;
    if (answer != 1) {
        std::fprintf(stderr, "[%s] pre chk step err (0x%02x)\n", __func__, answer);
        err = DISP_ERROR_MSG_UNKNOWN;
    } else if (other_ddr(data, __func__)) {
        err = DISP_ERROR_MSG_UNKNOWN;
    } else if (data[1] == 0) {
        err = DISP_ERROR_MSG_FILE_NAME_CFT;
    } else if (data[1] != 1) {
        err = DISP_ERROR_MSG_DEV_NOT_READY;
    }
    if (err != 0) {
        txtpad_start();
        continue_pfkey();
        keycode_set_dlg_step(DLG_STEP_DDR_REC_NAME);
        disp_set_dlg_err(err, 1);
        return;
    }
    VdcpDdrPreChkStep |= 1;
    if (vdcp_ddr_rec_start() != 1) {
        continue_pfkey();
        disp_dm_rec_src(dm_get_rec(cur()));
    }
}

int vdcp_ddr_rec_start()
{
    start_common();
    DM_DATA *dm = cur();
    if (!butt_edit_mark_in(dm, 0)) {
        error_texts(DISP_DLG_TITLE_DDR_REC);
        disp_set_dlg_err(DISP_ERROR_MSG_MARK, 1);
        return 0;
    }
    dm_conv_dev_tctype(dm);
    const LOGID ddr = static_cast<LOGID>(VdcpDdrRecData.src);
    const bool selected = ddr < LOGID_MAX && (SourceSelect[ddr / 32] >> (ddr % 32) & 1u) != 0;
    if (selected)
        SourceSelect[ddr / 32] &= ~(1u << (ddr % 32));
    // The recorder records on its own: no master/sub link in the check.
    const uint8_t ms = ddr < LOGID_MAX ? dm_get_ms_data(dm, ddr) : 0;
    if (ddr < LOGID_MAX)
        dm_set_ms_data(dm, ddr, 0);
    DC_DATA *dc = dc_get_cur_dcdata();
    decision_check(dm, dc, 7);
    DM_DATA *tmp = dm_get_tmp_dmdata();
    dm_copy_dmdata(tmp, dm);
    if (vdcp_ddr_dmdata_remake(tmp, dc))
        decision_check_force(tmp, dc, 7);
    if (ddr < LOGID_MAX)
        dm_set_ms_data(dm, ddr, ms);
    ax_create_src_data(&Src, 2);
    const int possible = ax_file_rec_check_possible(&Src, &Plan);
    if (selected)
        SourceSelect[ddr / 32] |= 1u << (ddr % 32);
    if (possible != 1) {
        start_refused(dm, DLG_MODE_DDR_REC, DLG_STEP_DDR_REC_PRE_CHK, DISP_DLG_TITLE_DDR_REC);
        return 0;
    }
    if (!vdcp_ddr_chk_rec_dev(ddr)) {
        error_texts(DISP_DLG_TITLE_DDR_REC);
        disp_set_dlg_err(DISP_ERROR_MSG_ILGL_DEV_TYPE, 1);
        return 0;
    }
    ax_ddr_rec_create_data(&Plan, &Src, ddr);
    if (ax_send_data(&Plan) != 0) {
        // Nothing runs on the panel: the DM console stays.
        error_texts(DISP_DLG_TITLE_DDR_REC);
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return 0;
    }
    start_run(dm, tmp, DLG_MODE_DDR_REC, DLG_STEP_DDR_RECORDING);
    return 1;
}

void vdcp_ddr_disp_ddr_rec() { disp_dm_rec_src(static_cast<LOGID>(VdcpDdrRecData.src)); }
