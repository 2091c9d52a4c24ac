// The programmable function key editor: cursor moves over the steps of the
// twenty PF keys, overwrite and insert of key codes, delete, label and loop
// entry, and the way back to where PGM PF was pressed.
#include "zekmain/pgmpf_console/pgmpf.h"

#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/resume/zek_resume.h"

// The label takes every printable character; these control codes are kept
// from it.
const char Pgmpf_Prohibit_Char[] = "";
const char Pgmpf_Prohibit_Ctrl[] = {'\x0A', '\xA2', '\xA3', '\xA6', '\xA7', '\xAA',
                                    '\xAB', '\xA0', '\xA1', '\xAE', '\xAF', '\0'};

namespace {

constexpr int PF_LAST = ZEK_PFK_MAX - 1;
constexpr int STEP_LAST = PGMPF_STEP_MAX - 1;
constexpr int LABEL_LEN = 8;
constexpr int SCREEN_LINES = 32;

PGMPF_CTRL Pgmpf_Ctrl;

ZEK_PFK_BUF *pf(int no)
{
    if (Pgmpf_Ctrl.pInit == nullptr || no < 0 || no > PF_LAST)
        return nullptr;
    return &Pgmpf_Ctrl.pInit->PFK_Data.pfk[no];
}

// Steps in use of a key, bounded to the table.
int steps(int no)
{
    const ZEK_PFK_BUF *b = pf(no);
    if (b == nullptr)
        return 0;
    return b->step > PGMPF_STEP_MAX ? PGMPF_STEP_MAX : b->step;
}

// The position after the last step (99 for a full key).
int append_pos(int no)
{
    const int s = steps(no);
    return s > STEP_LAST ? STEP_LAST : s;
}

int last_line_start(int s) { return s >= PGMPF_STEP_MAX ? PGMPF_STEP_MAX - PGMPF_LINE_STEPS : s / 5 * 5; }

void changed()
{
    zekResumeWriteInit();
    dsp_if_pgmpf_trg(DSP_IF_PGMPF_PFDATA);
    dsp_if_pgmpf_trg(DSP_IF_PGMPF_CURSOR);
}

void cursor_moved()
{
    pgmpf_chk_scrl();
    dsp_if_pgmpf_trg(DSP_IF_PGMPF_CURSOR);
}

bool is_function(uint16_t key) { return key >= PGMPF_FNC_UP && key <= PGMPF_FNC_LOOP; }

// ---- cursor moves ------------------------------------------------------------------

void move_up()
{
    PGMPF_CTRL &c = Pgmpf_Ctrl;
    if (c.pf_no == 0 && c.pf_step < PGMPF_LINE_STEPS)
        return;
    if (c.pf_step >= PGMPF_LINE_STEPS) {
        c.pf_step -= PGMPF_LINE_STEPS;
    } else {
        const int col = c.pf_step;
        c.pf_no--;
        const int target = last_line_start(steps(c.pf_no)) + col;
        const int end = append_pos(c.pf_no);
        c.pf_step = target > end ? end : target;
    }
    cursor_moved();
}

void move_down()
{
    PGMPF_CTRL &c = Pgmpf_Ctrl;
    if (c.pf_no == PF_LAST && pgmpf_chk_lst_line(steps(PF_LAST), c.pf_step) >= 0)
        return;
    const int next = c.pf_step + PGMPF_LINE_STEPS;
    const int where = pgmpf_chk_lst_line(steps(c.pf_no), next);
    if (where > 0) {
        if (c.pf_no == PF_LAST)
            return;
        const int col = c.pf_step % PGMPF_LINE_STEPS;
        c.pf_no++;
        const int end = append_pos(c.pf_no);
        c.pf_step = col > end ? end : col;
    } else if (where == 0) {
        const int end = append_pos(c.pf_no);
        c.pf_step = next > end ? end : next;
    } else {
        c.pf_step = next;
    }
    cursor_moved();
}

void move_left()
{
    PGMPF_CTRL &c = Pgmpf_Ctrl;
    if (c.pf_no == 0 && c.pf_step == 0)
        return;
    if (c.pf_step > 0) {
        c.pf_step--;
    } else {
        c.pf_no--;
        c.pf_step = append_pos(c.pf_no);
    }
    cursor_moved();
}

void move_right()
{
    PGMPF_CTRL &c = Pgmpf_Ctrl;
    if (c.pf_step >= append_pos(c.pf_no)) {
        if (c.pf_no == PF_LAST)
            return;
        c.pf_no++;
        c.pf_step = 0;
    } else {
        c.pf_step++;
    }
    cursor_moved();
}

// ---- editing -------------------------------------------------------------------------

void pgmpf_insrt()
{
    PGMPF_CTRL &c = Pgmpf_Ctrl;
    if (steps(c.pf_no) >= PGMPF_STEP_MAX) {
        if (!c.insrt) {
            alarmKeyboardBuzzer_ERROR();
        } else {
            pgmpf_err("pgmpf_insrt", __LINE__);
            c.insrt = 0;
        }
    } else {
        c.insrt = c.insrt ? 0 : 1;
    }
    dsp_if_pgmpf_trg(DSP_IF_PGMPF_CURSOR);
}

void pgmpf_delete(bool after)
{
    PGMPF_CTRL &c = Pgmpf_Ctrl;
    ZEK_PFK_BUF *b = pf(c.pf_no);
    const int s = steps(c.pf_no);
    if (b == nullptr || s == 0 || c.pf_step >= s)
        return;
    if (after) {
        for (int i = c.pf_step; i < PGMPF_STEP_MAX; ++i)
            b->key[i] = 0;
        b->step = static_cast<uint8_t>(c.pf_step);
    } else {
        for (int i = c.pf_step; i < s - 1; ++i)
            b->key[i] = b->key[i + 1];
        b->key[s - 1] = 0;
        b->step = static_cast<uint8_t>(s - 1);
    }
    changed();
}

void pgmpf_pgm_key(uint16_t key)
{
    if (key >= 0xF000)
        return;
    PGMPF_CTRL &c = Pgmpf_Ctrl;
    ZEK_PFK_BUF *b = pf(c.pf_no);
    if (b == nullptr || c.pf_step < 0 || c.pf_step > STEP_LAST)
        return;
    const int s = steps(c.pf_no);
    if (c.insrt) {
        c.insrt = 0;
        if (s >= PGMPF_STEP_MAX) {
            pgmpf_err("pgmpf_pgm_key", __LINE__);
            return;
        }
        for (int i = s; i > c.pf_step; --i)
            b->key[i] = b->key[i - 1];
        b->key[c.pf_step] = key;
        b->step = static_cast<uint8_t>(s + 1);
        if (s + 1 >= PGMPF_STEP_MAX) {
            alarmKeyboardBuzzer_STORE();
            if (c.pf_step <= STEP_LAST - 1)
                c.pf_step++;
        } else {
            c.pf_step++;
        }
    } else {
        if (c.pf_step >= s) {
            if (s >= PGMPF_STEP_MAX) {
                pgmpf_err("pgmpf_pgm_key", __LINE__);
                return;
            }
            b->step = static_cast<uint8_t>(s + 1);
        }
        b->key[c.pf_step] = key;
        if (c.pf_step == STEP_LAST)
            alarmKeyboardBuzzer_STORE();
        else
            c.pf_step++;
    }
    changed();
    pgmpf_chk_scrl();
}

// ---- modes and entries -------------------------------------------------------------

void pgmpf_mode(bool chng)
{
    PGMPF_CTRL &c = Pgmpf_Ctrl;
    if (chng)
        c.text = c.text ? 0 : 1;
    if (c.text) {
        if (!TxtpadUseStat)
            txtpad_start();
    } else if (TxtpadUseStat) {
        txtpad_end();
    }
    keycode_set_dlg_step(c.text ? DLG_STEP_PGMPF_TXT : DLG_STEP_PGMPF);
    scrpad_data_init(scrpad_get_cur_scrdata());
    txtpad_init();
}

void pgmpf_main(uint16_t key);

void label_open()
{
    const ZEK_PFK_BUF *b = pf(Pgmpf_Ctrl.pf_no);
    txtpad_init();
    txtpad_set_condition(LABEL_LEN, 1, Pgmpf_Prohibit_Char, Pgmpf_Prohibit_Ctrl);
    char label[LABEL_LEN + 1] = {};
    if (b != nullptr)
        std::memcpy(label, b->label, strnlen(reinterpret_cast<const char *>(b->label), LABEL_LEN));
    txtpad_set_data(0, label);
    if (!TxtpadUseStat)
        txtpad_start();
    scrpad_data_init(scrpad_get_cur_scrdata());
    keycode_set_dlg_step(DLG_STEP_PGMPF_LBL);
}

void label_key(uint16_t key)
{
    if (is_function(key)) {
        pgmpf_mode(false);
        pgmpf_main(key);
        return;
    }
    if (key == DMK_RET_TXT) {
        pgmpf_mode(false);
        return;
    }
    if (key != DMK_ENTER_TXT) {
        txtpad_main(key);
        return;
    }
    ZEK_PFK_BUF *b = pf(Pgmpf_Ctrl.pf_no);
    if (b != nullptr) {
        char line[TXTPAD_LINE_SIZE] = {};
        txtpad_get_data(0, line);
        std::memset(b->label, 0, sizeof b->label);
        std::memcpy(b->label, line, strnlen(line, LABEL_LEN));
        changed();
    }
    pgmpf_mode(false);
}

void loop_open()
{
    if (TxtpadUseStat)
        txtpad_end();
    scrpad_data_init(scrpad_get_cur_scrdata());
    txtpad_init();
    keycode_set_dlg_step(DLG_STEP_PGMPF_LOOP);
    keycode_get_cont(-1, 0);
}

void loop_key(uint16_t key)
{
    if (is_function(key)) {
        pgmpf_mode(false);
        pgmpf_main(key);
        return;
    }
    if (key == DMK_RET) {
        pgmpf_mode(false);
        return;
    }
    if (key != DMK_ENTER && key != DMK_ENTER2) {
        keycode_scrpd_proc(key, keycode_get_cont(key, DLG_MODE_PGMPF));
        return;
    }
    ZEK_PFK_BUF *b = pf(Pgmpf_Ctrl.pf_no);
    if (b != nullptr) {
        int32_t n = scrpad_get_num(scrpad_get_cur_scrdata());
        if (n < 0)
            n = 1;
        n %= 1000;
        b->loop = static_cast<uint16_t>(n == 0 ? 1 : n);
        changed();
    }
    pgmpf_mode(false);
}

void pgmpf_end()
{
    const int dlg = file_proj_get_dlg();
    if (dlg == DLG_MODE_PROJ) {
        file_proj_pst_scan(DLG_MODE_PROJ, DLG_MODE_PROJ, DLG_STEP_SCAN_DIR_FR_DEV);
        return;
    }
    if (dlg == DLG_MODE_EDL) {
        file_proj_pst_scan(DLG_MODE_EDL, DLG_MODE_EDL, DLG_STEP_SCAN_DIR_FR_DIR);
        return;
    }
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    event_set_dlg(0);
    disp_dm_main(dm_get_cur_dmdata());
}

void pgmpf_main(uint16_t key)
{
    PGMPF_CTRL &c = Pgmpf_Ctrl;
    switch (key) {
    case PGMPF_FNC_UP:
        c.insrt = 0;
        move_up();
        return;
    case PGMPF_FNC_DOWN:
        c.insrt = 0;
        move_down();
        return;
    case PGMPF_FNC_LEFT:
        c.insrt = 0;
        move_left();
        return;
    case PGMPF_FNC_RIGHT:
        c.insrt = 0;
        move_right();
        return;
    case PGMPF_FNC_INSERT:
        pgmpf_insrt();
        return;
    case PGMPF_FNC_DELETE:
    case PGMPF_FNC_DEL_AFTER:
        c.insrt = 0;
        pgmpf_delete(key == PGMPF_FNC_DEL_AFTER);
        dsp_if_pgmpf_trg(DSP_IF_PGMPF_CURSOR);
        return;
    case PGMPF_FNC_TEXT:
        c.insrt = 0;
        pgmpf_mode(true);
        return;
    case PGMPF_FNC_LABEL:
        c.insrt = 0;
        label_open();
        return;
    case PGMPF_FNC_LOOP:
        c.insrt = 0;
        loop_open();
        return;
    case 0x10B6: // LEARN PF
    case 0x1236: // DISP PF
        return;
    case 0x1136: // PGM PF
        pgmpf_end();
        return;
    default:
        pgmpf_pgm_key(key);
        c.insrt = 0;
        return;
    }
}

// Moves a shown position (key, step) down by `cnt` lines; false, with the
// position as it was, when that runs past PF20.
bool pgmpf_dn_scrl(int cnt, int *no, int *step)
{
    int n = *no;
    int s = *step;
    for (int i = 0; i < cnt; ++i) {
        if (s / PGMPF_LINE_STEPS + 1 < pgmpf_get_step_line(steps(n))) {
            s += PGMPF_LINE_STEPS;
        } else if (n < PF_LAST) {
            n++;
            s = 0;
        } else {
            pgmpf_err("pgmpf_dn_scrl", __LINE__);
            return false;
        }
    }
    *no = n;
    *step = s;
    return true;
}

bool move_top_down(int g)
{
    PGMPF_DSP_DATA &d = Pgmpf_Ctrl.pf_dsp;
    return g > 0 && pgmpf_dn_scrl(g, &d.top_pf_no, &d.top_pf_step);
}

} // namespace

PGMPF_CTRL *pgmpf_get_ctrl() { return &Pgmpf_Ctrl; }

int pgmpf_get_step_line(int argStep) { return argStep >= PGMPF_STEP_MAX ? 20 : argStep / PGMPF_LINE_STEPS + 1; }

int pgmpf_chk_lst_line(int argStepCnt, int argCurStep)
{
    const int start = last_line_start(argStepCnt);
    if (argCurStep < start)
        return -1;
    return argCurStep < start + PGMPF_LINE_STEPS ? 0 : 1;
}

bool pgmpf_chk_scrl()
{
    const PGMPF_CTRL &c = Pgmpf_Ctrl;
    PGMPF_DSP_DATA &d = Pgmpf_Ctrl.pf_dsp;
    const int line = c.pf_step / PGMPF_LINE_STEPS;
    if (c.pf_no > d.top_pf_no && c.pf_no < d.end_pf_no)
        return false;
    if (c.pf_no == d.top_pf_no) {
        if (line >= d.top_pf_step / PGMPF_LINE_STEPS)
            return false;
        d.top_pf_step = line * PGMPF_LINE_STEPS;
        return true;
    }
    if (c.pf_no < d.top_pf_no) {
        d.top_pf_no = c.pf_no;
        d.top_pf_step = line * PGMPF_LINE_STEPS;
        return true;
    }
    const int end_line = d.end_pf_step / PGMPF_LINE_STEPS;
    if (c.pf_no == d.end_pf_no) {
        const int g = line - end_line;
        if (c.pf_no == PF_LAST && g <= SCREEN_LINES - d.dsp_line)
            return false;
        return move_top_down(g);
    }
    int g = pgmpf_get_step_line(steps(d.end_pf_no)) - 1 - end_line;
    for (int k = d.end_pf_no + 1; k < c.pf_no && k <= PF_LAST; ++k)
        g += pgmpf_get_step_line(steps(k));
    g += line + 1;
    return move_top_down(g);
}

void pgmpf_err(const char *p_argFunc, int argLine)
{
    const PGMPF_CTRL &c = Pgmpf_Ctrl;
    const PGMPF_DSP_DATA &d = c.pf_dsp;
    std::fprintf(stderr, c.insrt ? (c.text ? "[%s(%d)]:INS,TXT," : "[%s(%d)]:INS,FNC,")
                                 : (c.text ? "[%s(%d)]:N_INS,TXT," : "[%s(%d)]:N_INS,FNC,"),
                 p_argFunc, argLine);
    std::fprintf(stderr, "%d, %d, %d, %d, %d, %d, %d, %d, %d\n", c.pf_no, c.pf_step, d.top_pf_no, d.top_pf_step,
                 d.end_pf_no, d.end_pf_step, d.ast_line, d.cur_line, d.cur_col);
}

void pgmpf_ctrl_reset()
{
    Pgmpf_Ctrl = PGMPF_CTRL{};
    Pgmpf_Ctrl.pInit = zek_init_get_cur_init_data();
    Pgmpf_Ctrl.pf_dsp.ast_line = -1;
    Pgmpf_Ctrl.pf_dsp.cur_line = -1;
    Pgmpf_Ctrl.pf_dsp.cur_col = -1;
}

void keycode_pgmpf_init()
{
    if (disp_pfkey_ctrl())
        return;
    keycode_set_cons_mode(CONS_MODE_PGMPF);
    keycode_set_dlg_mode(DLG_MODE_PGMPF);
    keycode_set_dlg_step(DLG_STEP_PGMPF);
    pgmpf_ctrl_reset();
    Pgmpf_Ctrl.pf_dsp.cur_col = 29;
    scrpad_data_init(scrpad_get_cur_scrdata());
    txtpad_init();
    disp_pgmpf_main();
    disp_set_func(DISP_FUNC_KEY_PGMPF);
}

void keycode_pgmpf_mod(const uint8_t *p_argKey)
{
    if (p_argKey == nullptr)
        return;
    _ZEK_PIP_KBD_KEYCODE msg;
    std::memcpy(&msg, p_argKey, sizeof msg);
    uint16_t key = static_cast<uint16_t>(msg.keycode[0] << 8 | msg.keycode[1]);
    const uint16_t phys = static_cast<uint16_t>(msg.status << 8 | msg.keynum);
    if (is_function(phys))
        key = phys;
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_PGMPF:
    case DLG_STEP_PGMPF_TXT:
        pgmpf_main(key);
        return;
    case DLG_STEP_PGMPF_LBL:
        label_key(key);
        return;
    case DLG_STEP_PGMPF_LOOP:
        loop_key(key);
        return;
    default:
        return;
    }
}
