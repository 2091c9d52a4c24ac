// Colour-correction data of a reel: the REEL > CCR sub-dialog with its
// learn, recall and clear steps, and the switcher's answer to a learn.
#include "zekmain/edit_console/keycode_reel_ccr.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_send.h"

namespace {

constexpr uint16_t CCR_KEY_ENTER = 0x102A;
constexpr uint16_t CCR_KEY_ENTER2 = 0x1051;
constexpr uint16_t CCR_KEY_RET = 0x100F;
constexpr uint16_t CCR_KEY_F1_RECALL = 0x1053;
constexpr uint16_t CCR_KEY_F2_LEARN = 0x1054;
constexpr uint16_t CCR_KEY_F3_CLEAR = 0x1055;
constexpr int CCR_ERR_DATA = 53; // "CANNOT READ DATA"
constexpr int REEL_NAME_LEN = 7;

// Channel the sub-dialog works on, 0 or 1. The opener sets it after its range check, and the
// switcher's answer must carry the same number in its first byte. The error texts print it plus
// one, so channel 0 reads CCR1.
uint8_t reel_ccr_ch;

// The aux-setup reel name of the source selected in the REEL dialog,
// NUL-padded to seven bytes (all zero when none).
void reel_get_sel_reel(uint8_t out[REEL_NAME_LEN])
{
    // Clearing first gives the early return below its meaning: the opener takes a zero first byte
    // as "no reel" and refuses to open.
    std::memset(out, 0, REEL_NAME_LEN);
    const LOGID id = reel_get_sel_lgid();
    if (id == LOGID_PGM_MAX)
        return;
    // One byte longer than the name, so the zero forced in at index 7 bounds the string even when
    // all seven characters are used. The copy in out then has no terminator and must be handled by
    // length.
    char name[REEL_NAME_LEN + 1];
    std::memset(name, 0, sizeof name);
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), name, static_cast<int32_t>(id));
    name[REEL_NAME_LEN] = 0;
    std::memcpy(out, name, strnlen(name, REEL_NAME_LEN));
}

// The DM's channel holds data of the selected reel.
bool ccr_valid_for_reel()
{
    uint8_t reel[REEL_NAME_LEN];
    reel_get_sel_reel(reel);
    return dm_chk_ccr_reel(dm_get_cur_dmdata(), reel_ccr_ch, reel) == 1;
}

void ccr_to_reel_dlg()
{
    reel_dlg_init(reel_get_sel_lgid());
    disp_set_func(DISP_FUNC_KEY_REEL_NAME);
}

// First half of a learn: it only sends the request. The dialog then waits in DLG_STEP_CCR_LEARN,
// where keycode_dlgmod_reel_ccr drops every key, until rcv_swccr_data moves it on.
void ccr_learn()
{
    if (!ax_chk_swer_ccr()) {
        disp_set_dlg_err(CCR_ERR_DATA, 1);
        return;
    }
    pclPipSendSwCcrLearn(reel_ccr_ch);
    keycode_set_dlg_step(DLG_STEP_CCR_LEARN);
    // Paired with continue_pfkey at the top of rcv_swccr_data.
    pause_pfkey();
}

void ccr_recall()
{
    if (!ax_chk_swer_ccr())
        return;
    // Same layout as the learn answer: the channel byte, then the 288 settings bytes, 289 in all.
    uint8_t msg[REEL_CCR_ANSWER_SIZE];
    msg[0] = reel_ccr_ch;
    std::memcpy(msg + 1, dm_get_ccr_ctldata(dm_get_cur_dmdata(), reel_ccr_ch), REEL_CCR_CTL_SIZE);
    pclPipSendSwCcrRecall(msg, REEL_CCR_ANSWER_SIZE);
    keycode_set_dlg_step(DLG_STEP_REEL_CCR_SEL);
}

// Touches the DM only, so unlike learn and recall it does not ask for the switcher's state first.
void ccr_clear()
{
    dm_clr_ccr_valid(dm_get_cur_dmdata(), reel_ccr_ch);
    keycode_set_dlg_step(DLG_STEP_REEL_CCR_SEL);
    disp_dm_ccr();
}

// RET and F1-F3 of steps 41-44.
void ccr_func_key(uint16_t key)
{
    // F1 and F3 merely open a confirming step, and only when the DM holds data for the selected
    // reel; ENTER in that step does the work. F2 has no such condition, since learning is how the
    // data gets there.
    switch (key) {
    case CCR_KEY_RET:
        ccr_to_reel_dlg();
        break;
    case CCR_KEY_F1_RECALL:
        if (ccr_valid_for_reel())
            keycode_set_dlg_step(DLG_STEP_REEL_CCR_RCL);
        break;
    case CCR_KEY_F3_CLEAR:
        if (ccr_valid_for_reel())
            keycode_set_dlg_step(DLG_STEP_REEL_CCR_CLR);
        break;
    case CCR_KEY_F2_LEARN:
        keycode_set_dlg_step(DLG_STEP_REEL_CCR_LRN);
        break;
    default:
        break;
    }
}

bool is_enter(uint16_t key) { return key == CCR_KEY_ENTER || key == CCR_KEY_ENTER2; }

} // namespace

void keycode_reel_ccr_reset() { reel_ccr_ch = 0; }

uint8_t keycode_dmmod_reel_get_ccr_ch() { return reel_ccr_ch; }

void keycode_dmmod_reel_ccr(int ch)
{
    if (ch != 0 && ch != 1)
        return;
    uint8_t reel[REEL_NAME_LEN];
    reel_get_sel_reel(reel);
    const int cons = keycode_get_cons_mode();
    // Learned settings are stored under the reel name, so a source without one cannot enter the
    // sub-dialog.
    if (reel[0] == 0 || cons == CONS_MODE_AUTOREC || cons == CONS_MODE_BKGDREC)
        return;
    reel_ccr_ch = static_cast<uint8_t>(ch);
    keycode_set_dlg_mode(DLG_MODE_REEL_CCR);
    // With data already held for this reel the dialog starts at the selection step; without it, at
    // the learn step, where ENTER sends the request at once.
    keycode_set_dlg_step(dm_chk_ccr_reel(dm_get_cur_dmdata(), ch, reel) ? DLG_STEP_REEL_CCR_SEL
                                                                        : DLG_STEP_REEL_CCR_LRN);
    disp_set_func(DISP_FUNC_KEY_REEL_CCR);
    ccr_select_lgid(static_cast<int32_t>(reel_get_sel_lgid()));
    txtpad_end();
}

void keycode_dlgmod_reel_ccr(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    // The range test relies on the four REEL_CCR steps being numbered without foreign steps
    // between SEL and CLR. The waiting step is tested by name, whatever its number.
    if (step == DLG_STEP_CCR_LEARN || step < DLG_STEP_REEL_CCR_SEL || step > DLG_STEP_REEL_CCR_CLR)
        return;
    if (is_enter(key)) {
        switch (step) {
        case DLG_STEP_REEL_CCR_LRN:
            ccr_learn();
            return;
        case DLG_STEP_REEL_CCR_RCL:
            ccr_recall();
            return;
        case DLG_STEP_REEL_CCR_CLR:
            ccr_clear();
            return;
        // ENTER in the selection step confirms nothing; it goes on to ccr_func_key, which ignores
        // it.
        default:
            break;
        }
    }
    ccr_func_key(key);
}

void rcv_swccr_data(int length, const uint8_t *data)
{
    // Must come before the mode test, so that an answer arriving after the dialog was left still
    // ends the pause begun by ccr_learn.
    continue_pfkey();
    if (keycode_get_dlg_mode() != DLG_MODE_REEL_CCR)
        return;
    // The order of the tests matters: data[0] is read only once there is at least one byte, and
    // data[1], the first settings byte, only once the length is exactly 289. A zero there counts
    // as no data and is rejected without a log line.
    bool bad = false;
    if (!data || length < 1) {
        std::fprintf(stderr, "[%s] : CCR%u Recieve Data Length Error\n", __func__, reel_ccr_ch + 1u);
        bad = true;
    } else if (data[0] != reel_ccr_ch) {
        std::fprintf(stderr, "[%s] : CCR%u Recieve Other Number Data\n", __func__, reel_ccr_ch + 1u);
        bad = true;
    } else if (length != REEL_CCR_ANSWER_SIZE) {
        std::fprintf(stderr, "[%s] : CCR%u Recieve Data Length Error\n", __func__, reel_ccr_ch + 1u);
        bad = true;
    } else if (data[1] == 0) {
        bad = true;
    }
    if (bad) {
        // Back to the learn step, so ENTER can ask again; the DM is left as it was.
        keycode_set_dlg_step(DLG_STEP_REEL_CCR_LRN);
        disp_set_dlg_err(CCR_ERR_DATA, 1);
        return;
    }
    // The name is looked up when the answer arrives, not when the request was sent, so the
    // settings are filed under the reel selected now.
    uint8_t reel[REEL_NAME_LEN];
    reel_get_sel_reel(reel);
    dm_set_ccr_reel_ctldata(dm_get_cur_dmdata(), reel_ccr_ch, reel, data + 1);
    keycode_set_dlg_step(DLG_STEP_REEL_CCR_SEL);
    disp_dm_ccr();
    alarmKeyboardBuzzer_MARK();
}
