// Programmable function keys: learning, playback paced by the panel's
// echoes, pause and continue, the PF pop-up and status line.
#include "zekmain/key_common/pfkey.h"

#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_pads.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/resume/zek_resume.h"

// Learns key sequences for the programmable function keys and plays them back one key at a time.
// keycode_pfkey walks learning through select, label and learn, and the finished record goes to
// the init data through set_pfk_buf. start_pfkey copies the records, sends the first key and then
// sends another only after the previous one has come back with device 1. stop_pfkey handles abort,
// pause and continue; it must see a continue message before start_pfkey does, because it switches
// the mode that start_pfkey tests. All of this state sits in pfk_dtb.
PFK_DTB pfk_dtb;

// The position is the PF number minus one: 0x1253 at index 0 is PF1 and 0x1244 at index 10 is
// PF11. Stored records use the same index, so reordering the table would move them to other keys.
const uint16_t pfk_key[ZEK_PFK_MAX] = {
    0x1253, 0x1254, 0x1255, 0x1256, 0x1257, 0x1258, 0x1259, 0x125A, 0x125B, 0x125C,
    0x1244, 0x1248, 0x124D, 0x1243, 0x1247, 0x124C, 0x1242, 0x1246, 0x124B, 0x1249,
};

namespace {

// One past the last valid index, so the range checks against ZEK_PFK_MAX reject it too.
constexpr int PFK_NONE = ZEK_PFK_MAX;
constexpr int PFK_STEP_MAX = 100;
constexpr int INIT_FUNC_MODE_PALETTE = 13;
constexpr int INIT_FUNC_MODE_COLOR = 14;
constexpr char PFK_LABEL_PROHIBIT_CTRL[] = {
    '\x0A', '\xA2', '\xA3', '\xA6', '\xA7', '\xAA', '\xAB', '\xA0', '\xA1', '\xAE', '\xAF', 0};

PFK_DTB &D = pfk_dtb;
// Zeroed storage is not a valid start state, since a key number of 0 means PF1 and not "none". The
// entry points therefore run pfkey_init on first use.
bool ready = false;

void ensure_ready()
{
    if (!ready)
        pfkey_init();
}

bool in_colour_pages()
{
    if (keycode_get_cons_mode() != CONS_MODE_INIT)
        return false;
    int page = keycode_initmod_get_func_mode();
    return page == INIT_FUNC_MODE_PALETTE || page == INIT_FUNC_MODE_COLOR;
}

bool in_list_consoles()
{
    int m = keycode_get_cons_mode();
    return m == CONS_MODE_FULLSCRL || m == CONS_MODE_FLIST;
}

uint16_t msg_key(const uint8_t *msg) { return static_cast<uint16_t>(msg[0] << 8 | msg[1]); }

void end_label_entry()
{
    txtpad_end();
    cls_pfk_popup();
    disp_set_remake_dlg();
}

void send_current()
{
    if (D.exe.buf.step < PFK_STEP_MAX)
        snd_pfk_key(D.exe.buf.key[D.exe.buf.step]);
}

// Moves the playback on to the next key to play; false when the outermost
// sequence has finished (playback then stops).
bool advance(uint16_t keycode)
{
    // A finished inner sequence returns to its caller at the step that called it, so a second pass
    // is needed to move the caller on. With PF1 = A, PF2, B, the end of PF2 restores PF1 at step
    // 1, the next pass makes it 2, and B is sent.
    for (;;) {
        if (!chk_pfk_exe_end(&D.exe.wrk[D.exe.num], &D.exe.buf, D.exe.num, keycode))
            return true;
        if (!get_pfk_exe_rtn()) {
            stop_execute_pfkey();
            return false;
        }
    }
}

void execute(uint16_t keycode, uint8_t device)
{
    int n = cvt_pfk_key_num(keycode);
    // A PF key inside a sequence is entered instead of stepped over. If its record is empty,
    // set_pfk_exe_rtn refuses it and the key is treated below like an ordinary echo, so playback
    // goes on past it.
    if (n != PFK_NONE && set_pfk_exe_rtn(n)) {
        send_current();
        return;
    }
    // Only the expected key coming back from device 1 moves playback on; other keys are ignored,
    // except the continue code.
    bool echo = device == 1 && D.exe.buf.step < PFK_STEP_MAX && keycode == D.exe.buf.key[D.exe.buf.step];
    if (!echo && keycode != PFK_CODE_CONT)
        return;
    // The PF key at this step came back during a pause and was not entered, so it is sent again
    // instead of being skipped.
    if (D.retry) {
        D.retry = false;
        send_current();
        return;
    }
    if (advance(keycode))
        send_current();
}

} // namespace

void pfkey_init()
{
    ready = true;
    std::memset(&pfk_dtb, 0, sizeof(pfk_dtb));
    D.lrn.mode = PFK_MODE_OFF;
    // Must follow the memset, which would leave 0 here and so select PF1.
    D.lrn.num = PFK_NONE;
    D.lrn.buf.loop = 1;
    D.exe.mode = PFK_MODE_OFF;
    D.exe.num = PFK_NONE;
    for (ZEK_PFK_BUF &w : D.exe.wrk)
        w.loop = 1;
    for (PFK_EXE_RTN &r : D.exe.rtn)
        r = {PFK_NONE, 0, 0};
}

int cvt_pfk_key_num(uint16_t keycode)
{
    for (int n = 0; n < ZEK_PFK_MAX; ++n)
        if (pfk_key[n] == keycode)
            return n;
    return PFK_NONE;
}

bool get_pfk_buf(int num, ZEK_PFK_BUF *buf)
{
    if (num < 0 || num >= ZEK_PFK_MAX)
        return false;
    zek_init_get_pfk_data(zek_init_get_cur_init_data(), num, buf);
    // A stored count beyond the key table is cut to it.
    if (buf->step > PFK_STEP_MAX)
        buf->step = PFK_STEP_MAX;
    // Ends the label after at most eight characters, whatever was stored.
    buf->label[8] = 0;
    return true;
}

bool set_pfk_buf(int num, const ZEK_PFK_BUF *buf)
{
    if (num < 0 || num >= ZEK_PFK_MAX)
        return false;
    zek_init_set_pfk_data(zek_init_get_cur_init_data(), num, buf);
    return true;
}

void snd_pfk_key(uint16_t code) { pclPipSendKeyCode(code, 1); }

void pfk_mode_off() { D.lrn.mode = PFK_MODE_OFF; }
void pfk_mode_select() { D.lrn.mode = PFK_MODE_SELECT; }
void pfk_mode_label() { D.lrn.mode = PFK_MODE_LABEL; }
void pfk_mode_learn() { D.lrn.mode = PFK_MODE_LEARN; }

void set_pfk_lrn_key(uint16_t keycode)
{
    // The keys that control this feature cannot be recorded, nor can codes from 0xF000 up, which
    // include the PFK_CODE_ values 0xFF00 to 0xFF03.
    if (keycode == PFK_KEY_LEARN || keycode == PFK_KEY_PGM || keycode == PFK_KEY_DISP || keycode >= 0xF000)
        return;
    // The buffer still holds the old sequence until the first new key arrives. Ending the learning
    // without pressing a key therefore changes the label and keeps the old steps.
    if (D.lrn.stat) {
        D.lrn.buf.step = 0;
        std::memset(D.lrn.buf.key, 0, sizeof(D.lrn.buf.key));
        D.lrn.stat = false;
    }
    if (D.lrn.buf.step >= PFK_STEP_MAX) {
        alarmKeyboardBuzzer_ERROR();
        return;
    }
    D.lrn.buf.key[D.lrn.buf.step++] = keycode;
}

bool chk_pfk_popup_key(uint16_t keycode)
{
    static constexpr uint16_t keep_open[] = {0x1009, 0x103C, 0x103D, 0x103E, 0x1040, 0x10BC, 0x10BD, 0x10BE,
                                             0x10C0, 0x10C2, 0x10C4, 0x10CB, 0x10CD, 0x1109, 0x113C, 0x113D,
                                             0x113E, 0x1140};
    for (uint16_t k : keep_open)
        if (k == keycode)
            return true;
    return false;
}

// Remembers the current pop-up type so that cls_pfk_popup can restore it. Call it only while the
// PF pop-up is closed, or the PF type itself would be saved as the one to go back to.
void opn_pfk_popup(int redraw)
{
    D.dsp.type = static_cast<unsigned>(disp_get_popup_type());
    disp_set_popup_info(DISP_POPUP_TYP_PF_KEY);
    D.dsp.stat = true;
    if (redraw)
        disp_popup();
}

void cls_pfk_popup()
{
    if (!D.dsp.stat)
        return;
    disp_set_popup_info(D.dsp.type);
    D.dsp.stat = false;
}

// The display key toggles the pop-up, and any other key closes an open one unless
// chk_pfk_popup_key lists it. While a long job has set busy, nothing changes.
bool chk_pfk_popup(uint16_t keycode)
{
    if (keycode == PFK_KEY_DISP && (in_colour_pages() || in_list_consoles()))
        return false;
    if (D.busy)
        return false;
    if (keycode == PFK_KEY_DISP) {
        if (!D.dsp.stat)
            opn_pfk_popup(0);
        else
            cls_pfk_popup();
        return true;
    }
    if (D.dsp.stat && !chk_pfk_popup_key(keycode)) {
        cls_pfk_popup();
        return true;
    }
    return false;
}

// Returns 1 when learning has used up the key. Otherwise the key is also offered to the pop-up
// before 0 is returned.
int keycode_pfkey(uint16_t keycode, uint8_t device)
{
    ensure_ready();
    int taken = 0;
    switch (D.lrn.mode) {
    case PFK_MODE_OFF:
        if (keycode != PFK_KEY_LEARN || in_colour_pages() || in_list_consoles())
            break;
        keycode_get_cont(keycode, 0);
        if (D.busy || D.exe.mode != PFK_MODE_OFF)
            break;
        if (!D.dsp.stat)
            opn_pfk_popup(1);
        // The mode has to change before the dialog call, because disp_pfkey_dlg draws only in
        // select or label mode.
        pfk_mode_select();
        proj_edl_set_ret_ctrl(255);
        disp_pfkey_dlg();
        disp_set_no_ctrl();
        taken = 1;
        break;
    case PFK_MODE_SELECT: {
        taken = 1;
        int n = cvt_pfk_key_num(keycode);
        if (keycode == 0x100F) {
            cls_pfk_popup();
            pfk_mode_off();
            disp_set_remake_dlg();
        } else if (n != PFK_NONE) {
            D.lrn.num = n;
            get_pfk_buf(n, &D.lrn.buf);
            // Marks the loaded steps as old, to be wiped by the first key learned.
            D.lrn.stat = true;
            scrpad_data_init(scrpad_get_cur_scrdata());
            txtpad_set_condition(8, 1, "", PFK_LABEL_PROHIBIT_CTRL);
            char label[9];
            std::memcpy(label, D.lrn.buf.label, 8);
            label[8] = 0;
            txtpad_set_data(0, label);
            disp_txtpd_area();
            pfk_mode_label();
            disp_pfkey_dlg();
        } else {
            disp_set_no_ctrl();
        }
        break;
    }
    case PFK_MODE_LABEL:
        taken = 1;
        if (keycode == 0x0A) {
            char line[TXTPAD_LINE_SIZE];
            txtpad_get_data(0, line);
            // Clearing first leaves no tail of a longer old label: "CUT" over "DISSOLVE" stays
            // "CUT".
            std::memset(D.lrn.buf.label, 0, sizeof(D.lrn.buf.label));
            std::memcpy(D.lrn.buf.label, line, strnlen(line, 8));
            pfk_mode_learn();
            end_label_entry();
        } else if (keycode == 0x0D) {
            pfk_mode_off();
            end_label_entry();
        } else {
            disp_txtpd_area();
            disp_pfkey_dlg();
            disp_set_no_ctrl();
        }
        break;
    case PFK_MODE_LEARN:
        if (keycode == PFK_KEY_LEARN) {
            if (!in_list_consoles()) {
                set_pfk_buf(D.lrn.num, &D.lrn.buf);
                pfk_mode_off();
                zekResumeWriteInit();
            }
        } else if (keycode == PFK_KEY_PGM) {
            // Swallowed during learning, so it is neither recorded nor passed to the pop-up.
            taken = 1;
        } else if (D.exe.mode == PFK_MODE_OFF && device == 0) {
            set_pfk_lrn_key(keycode);
        }
        break;
    default:
        break;
    }
    if (!taken)
        chk_pfk_popup(keycode);
    return taken;
}

// Returns 0 when the message has been dealt with here and 1 when it should go on. A continue code
// switches the mode back to execute and still returns 1, since start_pfkey has to send the next
// key.
int stop_pfkey(const uint8_t *msg)
{
    ensure_ready();
    if (D.exe.mode != PFK_MODE_EXECUTE && D.exe.mode != PFK_MODE_PAUSE)
        return 1;
    uint16_t keycode = msg_key(msg);
    uint8_t device = msg[2];
    // The same codes from device 1 belong to the sequence being played and must not end it.
    if ((keycode == 0x0020 || keycode == 0x1039) && device == 0) {
        stop_execute_pfkey();
        return 0;
    }
    if (keycode == PFK_CODE_PS) {
        D.exe.mode = PFK_MODE_PAUSE;
        return 0;
    }
    if (keycode == PFK_CODE_CONT) {
        if (D.busy)
            return 0;
        D.exe.mode = PFK_MODE_EXECUTE;
    }
    return 1;
}

void start_pfkey(const uint8_t *msg)
{
    ensure_ready();
    if (D.lrn.mode == PFK_MODE_SELECT || D.lrn.mode == PFK_MODE_LABEL)
        return;
    uint16_t keycode = msg_key(msg);
    uint8_t device = msg[2];
    int n = cvt_pfk_key_num(keycode);
    switch (D.exe.mode) {
    case PFK_MODE_OFF: {
        if (device != 0 || n == PFK_NONE || D.busy)
            return;
        if (D.lrn.mode == PFK_MODE_LEARN && n == D.lrn.num)
            return;
        // Playback works on copies of all the records, so nested keys are at hand and later
        // changes to the stored data do not affect a running sequence.
        for (int i = 0; i < ZEK_PFK_MAX; ++i)
            get_pfk_buf(i, &D.exe.wrk[i]);
        for (PFK_EXE_RTN &r : D.exe.rtn)
            r = {PFK_NONE, 0, 0};
        D.exe.buf = D.exe.wrk[n];
        D.exe.num = n;
        if (D.exe.buf.step == 0)
            return;
        snd_pfk_key(PFK_CODE_EN);
        D.exe.mode = PFK_MODE_EXECUTE;
        D.retry = false;
        // The key equals exe.num here, so execute resets step and loop to 0 and sends the first
        // key.
        execute(keycode, device);
        break;
    }
    case PFK_MODE_EXECUTE:
        execute(keycode, device);
        break;
    case PFK_MODE_PAUSE:
        // An ordinary key that comes back during a pause needs no note, as continue simply steps
        // past it. A PF key still has to be entered, hence the retry.
        if (device == 1 && n != PFK_NONE)
            D.retry = true;
        break;
    default:
        break;
    }
}

ZEK_PFK_BUF *get_pfk_exe_buf(int num)
{
    if (num < 0 || num >= ZEK_PFK_MAX)
        return nullptr;
    return &D.exe.wrk[num];
}

// Steps buf on and returns true once all passes are done. With 3 steps and loop 2, step reaches 3,
// loop becomes 1 and step returns to 0; the second pass makes loop 2 and ends. A loop of 0 or 1
// plays once.
bool chk_pfk_exe_end(const ZEK_PFK_BUF *record, ZEK_PFK_BUF *buf, int num, uint16_t keycode)
{
    // On continue, a sequence whose current key is its own PF key stays on that step, so the key
    // is sent again.
    if (keycode == PFK_CODE_CONT && num >= 0 && num < ZEK_PFK_MAX && buf->step < PFK_STEP_MAX &&
        buf->key[buf->step] == pfk_key[num])
        return false;
    buf->step++;
    if (buf->step < record->step)
        return false;
    buf->loop++;
    if (buf->loop < record->loop) {
        buf->step = 0;
        return false;
    }
    return true;
}

bool set_pfk_exe_rtn(int num)
{
    if (num < 0 || num >= ZEK_PFK_MAX)
        return false;
    // A sequence that contains its own key starts over without a return entry, and so repeats
    // until it is stopped.
    if (num == D.exe.num) {
        D.exe.buf.step = 0;
        D.exe.buf.loop = 0;
        return true;
    }
    if (D.exe.wrk[num].step == 0)
        return false;
    // The entry is filed under the called key and holds the caller's position: PF1 at step 4, loop
    // 0, calling PF2 writes {0, 4, 0} to rtn[1].
    D.exe.rtn[num] = {D.exe.num, D.exe.buf.step, D.exe.buf.loop};
    D.exe.buf = D.exe.wrk[num];
    D.exe.buf.step = 0;
    D.exe.buf.loop = 0;
    D.exe.num = num;
    return true;
}

bool get_pfk_exe_rtn()
{
    if (D.exe.num < 0 || D.exe.num >= ZEK_PFK_MAX)
        return false;
    PFK_EXE_RTN r = D.exe.rtn[D.exe.num];
    // The outermost sequence has PFK_NONE here, which tells advance to stop playback.
    if (r.num < 0 || r.num >= ZEK_PFK_MAX)
        return false;
    int finished = D.exe.num;
    D.exe.buf = D.exe.wrk[r.num];
    D.exe.buf.step = r.step;
    D.exe.buf.loop = r.loop;
    D.exe.num = r.num;
    D.exe.rtn[finished] = {PFK_NONE, 0, 0};
    return true;
}

void pause_pfkey()
{
    ensure_ready();
    if (D.exe.mode == PFK_MODE_EXECUTE)
        D.exe.mode = PFK_MODE_PAUSE;
    // Set even when nothing is playing, so that learning, playback and the pop-up cannot start
    // during the job.
    D.busy = true;
}

void continue_pfkey()
{
    ensure_ready();
    // The mode is left alone here; stop_pfkey changes it when the continue code arrives.
    if (D.exe.mode == PFK_MODE_PAUSE)
        pclIntPipSendKeyCode(PFK_CODE_CONT);
    D.busy = false;
}

void stop_learn_pfkey()
{
    ensure_ready();
    if (D.lrn.mode == PFK_MODE_OFF)
        return;
    // Steps learned so far are saved, whereas leaving from select or label drops the entry and
    // keeps the stored record.
    if (D.lrn.mode == PFK_MODE_LEARN)
        set_pfk_buf(D.lrn.num, &D.lrn.buf);
    else
        end_label_entry();
    pfk_mode_off();
    zekResumeWriteInit();
}

void stop_execute_pfkey()
{
    ensure_ready();
    snd_pfk_key(PFK_CODE_DIS);
    D.exe.mode = PFK_MODE_OFF;
}

void pfkey_end_all()
{
    ensure_ready();
    stop_learn_pfkey();
    if (D.exe.mode != PFK_MODE_OFF)
        stop_execute_pfkey();
}

bool disp_pfkey_ctrl()
{
    ensure_ready();
    return D.lrn.mode == PFK_MODE_LEARN || D.exe.mode == PFK_MODE_EXECUTE || D.exe.mode == PFK_MODE_PAUSE;
}

// Writes at most 15 bytes with the terminator, such as "LEARN PF3 :007", and learning wins over
// playback. In other modes the buffer is left untouched, so check disp_pfkey_ctrl first.
void make_pfkey_msg(char *buffer)
{
    ensure_ready();
    if (D.lrn.mode == PFK_MODE_LEARN) {
        std::sprintf(buffer, "LEARN PF%-2d:%03d", D.lrn.num + 1, D.lrn.buf.step);
    } else if (D.exe.mode == PFK_MODE_EXECUTE || D.exe.mode == PFK_MODE_PAUSE) {
        char label[9];
        const ZEK_PFK_BUF *rec = get_pfk_exe_buf(D.exe.num);
        std::memcpy(label, rec ? rec->label : D.exe.buf.label, 8);
        label[8] = 0;
        std::sprintf(buffer, "PF%-2d: %-8s", D.exe.num + 1, label);
    }
}

void disp_pfkey_dlg()
{
    if (D.lrn.mode != PFK_MODE_SELECT && D.lrn.mode != PFK_MODE_LABEL)
        return;
    disp_set_dlg_title(147);
    disp_set_dlg_msg_fst(D.lrn.mode == PFK_MODE_SELECT ? 209 : 210);
    disp_set_dlg_msg_snd(0);
    dsp_if_dlg_trg(0);
    dsp_if_dlg_trg(1);
    dsp_if_dlg_trg(3);
}

bool disp_pfkey_popup()
{
    ensure_ready();
    return D.dsp.stat;
}
