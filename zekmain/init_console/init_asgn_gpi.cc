// GPI page of the initial-settings console: one row per GPI port, the
// reaction-time sub-dialog and the port-name text entry.
#include <cstring>

#include "zekmain/disp/disp_pads.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_asgn.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_pgmpf.h"

const char Init_Gpi_prohibit_char[] = "";
const char Init_Gpi_prohibit_ctrl[] = "\x0A\xA2\xA3\xA6\xA7\xAA\xAB\xA0\xA1\xAE\xAF";
const char gpi_port_name_undefined_char[] = "        ";

namespace {

constexpr int NAME_CHARS = 8;

_ZEK_INIT_DATA *work() { return keycode_initmod_get_work_init_data(); }
_SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }

int cur_port()
{
    const int row = keycode_initmod_get_init_position();
    return row >= 0 && row <= INIT_GPI_ROW_LAST ? row : -1;
}

void set_row(int row) { keycode_initmod_set_init_position(row); }

// One row with wrap-around between row 0 and the last row.
void move_row(int dir)
{
    int row = keycode_initmod_get_init_position() + dir;
    if (row < 0)
        row = INIT_GPI_ROW_LAST;
    else if (row > INIT_GPI_ROW_LAST)
        row = 0;
    set_row(row);
}

// The test fire of the port under the cursor (ports count from 1).
void test_fire()
{
    const int port = cur_port();
    if (port >= 0)
        pclPipSendGpiTestFire(static_cast<uint8_t>(port + 1));
}

// Length of a name without its trailing blanks.
size_t trimmed_len(const char *s, size_t n)
{
    size_t len = strnlen(s, n);
    while (len > 0 && s[len - 1] == ' ')
        --len;
    return len;
}

} // namespace

void init_dtb_set_gpi_rct_time(_ZEK_INIT_DATA *rec, uint8_t n, int v)
{
    if (rec == nullptr || n >= ZEK_INIT_GPI_MAX)
        return;
    zek_init_set_gpi_rct_time(rec, n, v);
    if (keycode_initmod_get_funcmod() == INIT_FUNC_MODE_GPI)
        dsp_if_gpi_trg(7, n);
}

void init_dtb_set_gpi_port_name(_ZEK_INIT_DATA *rec, uint8_t n, const char *name)
{
    if (rec == nullptr || name == nullptr || n >= ZEK_INIT_GPI_MAX)
        return;
    zek_init_set_gpi_port_name(rec, n, name);
    if (keycode_initmod_get_funcmod() == INIT_FUNC_MODE_GPI)
        dsp_if_gpi_trg(8, n);
}

void keycode_initmod_funcmod_gpi_rct_time(uint16_t key)
{
    switch (key) {
    case 0x102A: // ENTER
    case 0x1051:
        keycode_initmod_gpi_enter_rct_time();
        break;
    case 0x103D: // UP
        move_row(-1);
        break;
    case 0x103E: // DOWN
        move_row(1);
        break;
    case 0x10C2: // TOP
    case 0x113D:
        set_row(0);
        break;
    case 0x10C4: // END
    case 0x113E:
        set_row(INIT_GPI_ROW_LAST);
        break;
    case 0x1054: // F2
        keycode_initmod_gpi_chg_port_name_set();
        break;
    case 0x105B: // F9
        test_fire();
        break;
    case 0x100F: // RET
        keycode_initmod_return_exe();
        break;
    case 0x105C: // F10
        keycode_initmod_cancel_exe();
        break;
    default:
        break;
    }
}

void keycode_initmod_funcmod_gpi_port_name(uint16_t key)
{
    switch (key) {
    case 0x0A: // ENTER(TXT)
        keycode_initmod_gpi_enter_port_name();
        break;
    case 0xAA: // UP(TXT)
        move_row(-1);
        keycode_initmod_gpi_port_name_set();
        break;
    case 0xAB: // DOWN(TXT)
        move_row(1);
        keycode_initmod_gpi_port_name_set();
        break;
    case 0xA0: // TOP(TXT)
    case 0xAE:
        set_row(0);
        keycode_initmod_gpi_port_name_set();
        break;
    case 0xA1: // END(TXT)
    case 0xAF:
        set_row(INIT_GPI_ROW_LAST);
        keycode_initmod_gpi_port_name_set();
        break;
    case 0xB0: // F1(TXT)
        keycode_initmod_gpi_chg_rct_time_set();
        break;
    case 0xB8: // F9(TXT)
        test_fire();
        break;
    case 0x0D: // RET(TXT): the text pad has ended the entry already
        if (TxtpadUseStat != 0)
            txtpad_end();
        keycode_initmod_return_exe();
        break;
    case 0xB9: // F10(TXT)
        if (TxtpadUseStat != 0)
            txtpad_end();
        keycode_initmod_cancel_exe();
        break;
    default:
        break;
    }
}

void keycode_initmod_gpi_enter_rct_time()
{
    _ZEK_INIT_DATA *rec = work();
    _SCRPAD_DATA *p = pad();
    const int port = cur_port();
    const int32_t d0 = scrpad_get_1num(p, 0);
    if (rec != nullptr && port >= 0 && d0 >= 0) {
        const int32_t d1 = scrpad_get_1num(p, 1);
        init_dtb_set_gpi_rct_time(rec, static_cast<uint8_t>(port), d0 + (d1 >= 0 ? 10 * d1 : 0));
        scrpad_data_init(p);
    }
    move_row(1);
}

void keycode_initmod_gpi_enter_port_name()
{
    _ZEK_INIT_DATA *rec = work();
    const int port = cur_port();
    if (rec != nullptr && port >= 0) {
        char line[TXTPAD_LINE_SIZE] = {};
        txtpad_get_data(0, line);
        line[TXTPAD_LINE_SIZE - 1] = 0;
        char name[NAME_CHARS + 1] = {};
        const size_t len = trimmed_len(line, NAME_CHARS);
        if (len == 0)
            std::memcpy(name, gpi_port_name_undefined_char, NAME_CHARS);
        else
            std::memcpy(name, line, len);
        init_dtb_set_gpi_port_name(rec, static_cast<uint8_t>(port), name);
    }
    move_row(1);
    keycode_initmod_gpi_port_name_set();
}

void keycode_initmod_gpi_chg_rct_time_set()
{
    if (TxtpadUseStat != 0)
        txtpad_end();
    scrpad_data_init(pad());
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_GPI_REACTION);
}

void keycode_initmod_gpi_chg_port_name_set()
{
    scrpad_data_init(pad());
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_GPI_PORT_NAME);
    txtpad_set_condition(NAME_CHARS, 1, Init_Gpi_prohibit_char, Init_Gpi_prohibit_ctrl);
    keycode_initmod_gpi_port_name_set();
}

void keycode_initmod_gpi_port_name_set()
{
    keycode_initmod_gpi_txtpad_init();
    _ZEK_INIT_DATA *rec = work();
    const int port = cur_port();
    if (rec != nullptr && port >= 0) {
        const char *held = reinterpret_cast<const char *>(zek_init_get_gpi_port_name(rec, static_cast<uint8_t>(port)));
        char name[NAME_CHARS + 1] = {};
        if (held != nullptr)
            std::memcpy(name, held, trimmed_len(held, NAME_CHARS));
        txtpad_set_data(0, name);
        txtpad_set_column(static_cast<uint32_t>(std::strlen(name)));
    }
    txtpad_init_enter_mode();
    disp_txtpd_area();
}

void keycode_initmod_gpi_txtpad_init()
{
    txtpad_data_init(0);
    txtpad_set_row(0);
    txtpad_set_column(0);
}
