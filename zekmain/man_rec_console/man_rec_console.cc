// The manual record console: REC ON/OFF from the panel's recording state,
// channel changes passed on to the panel as they happen, the source groups,
// and the panel's status reports with their errors.
#include "zekmain/man_rec_console/man_rec_console.h"

#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_send.h"

// Keys arrive through keycode_man_rec and reports of the panel through man_rec_rcv_stat, and the
// two meet in ManRecStatus. A REC key only sends a request chosen from that value; the value
// itself changes when the panel's report comes in. Other keys act on the current edit, on device
// control or on the source groups, after which the edit mode is compared with its earlier value
// and any change goes to the screen and the panel.
uint8_t ManRecStatus;

namespace {

constexpr uint16_t kRecOff = 0x1013, kRecOnOff = 0x1063, kGoTo = 0x1015, kPreroll = 0x1115, kCtlTc = 0x113F,
                   kAudio = 0x1017, kAllStop = 0x1039, kAsmbl = 0x1096, kAn = 0x1097, kRet = 0x100F,
                   kF1 = 0x1053, kF9 = 0x105B, kF10 = 0x105C;
// One above the highest bit in the table below (18), so it can't be mistaken for a channel; a
// table entry with bit 19 would be.
constexpr uint32_t kNoChannel = 19;

struct ChannelKey {
    uint16_t key;
    uint32_t bit;
};
constexpr ChannelKey kManRecChannels[] = {
    {0x1016, 2}, {0x1144, 3}, {0x1148, 4}, {0x114D, 5}, {0x1143, 6}, {0x1147, 7},
    {0x114C, 8}, {0x1142, 9}, {0x1146, 10}, {0x1150, 11}, {0x1151, 12}, {0x1152, 13},
    {0x1153, 14}, {0x1154, 15}, {0x1155, 16}, {0x1156, 17}, {0x1157, 18},
};

// Messages to the panel.
enum : uint8_t { MAN_REC_STOP = 2, MAN_REC_ON = 4, MAN_REC_OFF = 5 };
// Reports of the panel.
enum : uint8_t { MAN_REC_ENDED = 2, MAN_REC_ERROR = 3, MAN_REC_RECORDING = 4, MAN_REC_NOT_RECORDING = 5 };

bool assemble(DM_DATA *dm) { return dm_check_editmode(dm, DM_EDITMODE_ASSEMBLE) != 0; }

// Back to the DM console with the background event dialog restored.
void man_rec_init_dlg()
{
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    event_set_dlg(0);
}

void man_rec_edtmod(uint16_t key, DM_DATA *dm)
{
    if (key == kRet) {
        keycode_set_dlg_mode(DLG_MODE_MAN_REC);
        keycode_set_dlg_step(0);
        disp_set_func(0);
    } else if (key >= kF1 && key <= kF9) {
        keycode_dlgmod_Insert_Func(key, dm);
    } else if (key == kF10) {
        keycode_dlgmod_Insert_Func_Stup_Page();
    }
}

// Tells the panel and the screen of a changed edit mode.
void man_rec_chg_edtmod(uint32_t was, DM_DATA *dm)
{
    // Only the first word of the edit mode is compared, so a change confined to later words would
    // not be announced.
    const uint32_t now = dm_get_editmode(dm)[0];
    if (now == was)
        return;
    disp_dm_edit_mode();
    if (assemble(dm))
        pclZekSendEdtMode(1, nullptr);
    else
        pclZekSendEdtMode(0, &now);
}

void man_rec_main(uint16_t key, int cont)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    // Taken before any key handling, so that the comparison at the end catches a change made by
    // whichever handler ran.
    const uint32_t was = dm_get_editmode(dm)[0];
    mon_sel_get_multi_mondata();
    const uint32_t ch = man_rec_cnv_ch(key);
    switch (key) {
    case kRecOff:
    case kRecOnOff:
        // The request is the opposite of the last reported state: with ManRecStatus 1 either key
        // sends 5, and only the panel's answering 5 sets it to 0. A second press before that
        // answer repeats the same request.
        pclZekSendManRecStat(ManRecStatus == 1 ? MAN_REC_OFF : MAN_REC_ON);
        disp_set_dlg_err(0, 0);
        break;
    case kGoTo:
    case kPreroll:
    case kCtlTc:
        dev_ctrl_man_ctrl(key, 0);
        break;
    case kAudio:
        if (!assemble(dm))
            keycode_dmmod_Audio(dm);
        break;
    case 0x1025:
        keycode_dmmod_srcsel_vqe();
        break;
    case 0x1026:
        keycode_dmmod_srcsel_kf();
        break;
    case 0x1027:
        keycode_dmmod_srcsel_fm();
        break;
    case 0x1028:
        keycode_dmmod_srcsel_aux();
        break;
    case 0x1029:
        keycode_dmmod_srcsel_cb();
        break;
    case kAllStop:
        pclZekSendManRecStat(MAN_REC_STOP);
        man_rec_init_dlg();
        // Returns at once, because the console has been left: neither source selection nor the
        // insert page may see this key.
        return;
    case kAsmbl:
        if (!assemble(dm)) {
            keycode_dlgmod_Asmbl(0x102A, 0, dm);
        }
        // Closes the insert page if AN had opened it, so the function keys stop going to
        // man_rec_edtmod.
        if (keycode_get_dlg_step() == DLG_STEP_EDT_MOD_MAN_REC) {
            keycode_set_dlg_step(0);
            disp_set_func(0);
        }
        break;
    case kAn:
        if (!assemble(dm)) {
            keycode_set_dlg_mode(DLG_MODE_MAN_REC);
            // This step is what routes later keys to man_rec_edtmod, until RET or ASMBL sets it
            // back to 0.
            keycode_set_dlg_step(DLG_STEP_EDT_MOD_MAN_REC);
            keycode_init_dlgmod_Insert_Func_Stup_Page();
            disp_set_func(DISP_FUNC_KEY_AUDIO_INSERT);
        }
        break;
    default:
        // Key 0x1016 gives bit 2 and toggles it. In assemble mode a channel key is dropped here
        // and does not fall through to source selection.
        if (ch != kNoChannel) {
            if (!assemble(dm))
                dm_lib_set_editmode_toggle(dm, ch);
        } else {
            keycode_dmmod_srcsel(&key, cont);
        }
        break;
    }
    // A key taken by source selection becomes 0, which matches no case in man_rec_edtmod, so it
    // isn't handled twice.
    if (src_sel_main(key, cont))
        key = 0;
    if (keycode_get_dlg_step() == DLG_STEP_EDT_MOD_MAN_REC)
        man_rec_edtmod(key, dm);
    man_rec_chg_edtmod(was, dm);
}

void man_rec_rcv_err(uint8_t kind, const uint8_t *ids)
{
    switch (kind) {
    case 0:
        disp_set_dlg_err(DISP_ERROR_MSG_AX_SWER, 0);
        break;
    case 1:
        disp_set_dlg_err(DISP_ERROR_MSG_AX_MIXER, 0);
        break;
    case 2:
    case 4:
        disp_set_dlg_err(DISP_ERROR_MSG_AX_REC, 0);
        break;
    // Unlike the other kinds, this one also leaves the console.
    case 9: {
        UINT set[3];
        // Each word arrives high byte first: 00 00 00 21 becomes 0x21, which marks ids 0 and 5. Id
        // n is bit n % 32 of word n / 32.
        for (int w = 0; w < 3; ++w)
            set[w] = UINT(ids[4 * w]) << 24 | UINT(ids[4 * w + 1]) << 16 | UINT(ids[4 * w + 2]) << 8 | ids[4 * w + 3];
        const DC_DATA *dc = dc_get_cur_dcdata();
        // Without multi-recording, a mark on LOGID_R1 is moved to bit 0 of the first word before
        // the ids are shown.
        if (!(dc->edt_sts & DC_STS_MULTI_REC) && (set[LOGID_R1 / 32] >> (LOGID_R1 % 32) & 1)) {
            set[LOGID_R1 / 32] &= ~(1u << (LOGID_R1 % 32));
            set[0] |= 1u;
        }
        man_rec_init_dlg();
        disp_set_dlg_ctrl(0);
        disp_set_dlg_err_lgid(DISP_ERROR_MSG_AX_REC_INHIBIT, set, 1);
        break;
    }
    default:
        break;
    }
}

} // namespace

uint32_t man_rec_cnv_ch(uint16_t key)
{
    for (const ChannelKey &c : kManRecChannels)
        if (c.key == key)
            return c.bit;
    return kNoChannel;
}

void keycode_man_rec(uint16_t key, int, int cont) { man_rec_main(key, cont); }

void man_rec_init_stat() { ManRecStatus = 0; }

// The buffer must hold two bytes for an error and 14 for error kind 9, whose three words start at
// byte 2. Unknown status values are ignored.
void man_rec_rcv_stat(const uint8_t *data)
{
    switch (data[0]) {
    case MAN_REC_ENDED:
        man_rec_init_dlg();
        break;
    case MAN_REC_ERROR:
        man_rec_rcv_err(data[1], data + 2);
        break;
    case MAN_REC_RECORDING:
        ManRecStatus = 1;
        break;
    case MAN_REC_NOT_RECORDING:
        ManRecStatus = 0;
        break;
    default:
        break;
    }
}

int man_rec_chk_markid(int32_t id)
{
    if (keycode_get_cons_mode() != CONS_MODE_MANREC)
        return 0;
    // The four numbered recorder ids count as LOGID_R, so a mark on any of them matches when the
    // edit's recorder is LOGID_R.
    if (id >= int32_t(LOGID_R1) && id <= int32_t(LOGID_R4))
        id = LOGID_R;
    return static_cast<LOGID>(id) == dm_get_rec(dm_get_cur_dmdata()) ? 1 : 0;
}
