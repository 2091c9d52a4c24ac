// The timecode calculator: ARITH turns the scratch pad into a calculator of
// position +/- duration, duration x/÷ number and duration ÷ duration. The
// answer replaces the pad's content so that it can be used at once.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_effect_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/lgid.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/system/zek_sys.h"

// The one calculation in progress, shared by the key handlers and the accessors. An operator key
// fills data1 and announces the types of data2 and ans with -1 as amount; ENTER then fills these
// two.
TC_CAL Tc_Cal_Data;

void keycode_tc_cal_reset();

namespace {

uint8_t sys_rate() { return static_cast<uint8_t>(g_zek_frame_rate); }

bool type_ok(uint8_t t) { return t >= TC_TYPE_30ND && t <= TC_TYPE_MAX; }

// True while the pad content carries the id of a source, whose timecode type may differ from the
// system rate.
bool pad_has_source(const _SCRPAD_DATA *pad)
{
    int32_t id = scrpad_get_attr_lgid(pad);
    return id >= 0 && id < LID_PGM_MAX;
}

void entry_error(_SCRPAD_DATA *pad, int message) { scrpad_set_scr_err_stat(pad, 1, message); }

// A field count of the pad: two digits or the frame-count flag give frames,
// otherwise HH:MM:SS:FF; an empty pad is 0. -1 when invalid.
int32_t pad_count(const _SCRPAD_DATA *pad, uint8_t type, bool position)
{
    if (scrpad_get_cnt(pad) == 0)
        return 0;
    // Two digits mean frames: 25 is 25 frames, not a timecode.
    if (scrpad_get_cnt(pad) == 2 || scrpad_get_ftc(pad))
        return scrpad_get_field_frame(pad, type);
    return position ? scrpad_get_field_tc_pos(pad, type) : scrpad_get_field_tc_dur(pad, type);
}

// Types that the conversion to packed digits keeps; every other is read as
// thirty-frame non-drop.
uint8_t bcd_type(uint8_t t) { return t == TC_TYPE_25 || t == TC_TYPE_24 ? t : uint8_t(TC_TYPE_30ND); }

// The -1 in num marks an operand whose type is already decided but whose amount is still missing.
// The test also serves positions and durations, so it relies on num sharing storage with their
// field count.
bool given(const TC_CAL_DATA *d) { return d->type != TC_CAL_TYPE_NONE && d->para.num != -1; }

// Plus and minus work on a position, multiply and divide on a duration.
uint8_t data1_type_of(uint8_t op) { return op == TC_CAL_OP_PLUS || op == TC_CAL_OP_MINUS ? TC_CAL_TYPE_POS : TC_CAL_TYPE_DUR; }

// Reads the pad as the given operand type.
int read_as(_SCRPAD_DATA *pad, uint8_t type, TC_CAL_DATA *out)
{
    TC_CAL_DATA d{};
    d.type = type;
    // Stays -1 for a type that is not one of the three, and then the pad gets no error mark. The
    // readers set the mark themselves when they fail.
    int rc = -1;
    if (type == TC_CAL_TYPE_POS)
        rc = Tc_Cal_set_scrdata_pos(pad, &d.para.pos);
    else if (type == TC_CAL_TYPE_DUR)
        rc = Tc_Cal_set_scrdata_dur(pad, &d.para.dur);
    else if (type == TC_CAL_TYPE_NUM)
        rc = Tc_Cal_set_scrdata_num(pad, &d.para.num);
    if (rc != 0)
        return -1;
    *out = d;
    return 0;
}

// first <op> second; the answer's type follows the operator.
int compute(uint8_t op, const TC_CAL_DATA *first, const TC_CAL_DATA *second, TC_CAL_DATA *out)
{
    // The result is built in a local, so *out is untouched when the arithmetic fails.
    TC_CAL_DATA r{};
    switch (op) {
    case TC_CAL_OP_PLUS:
        r.type = TC_CAL_TYPE_POS;
        if (TcAddPosDur(&r.para.pos, &first->para.pos, &second->para.dur) == -1)
            return -1;
        break;
    case TC_CAL_OP_MINUS:
        r.type = TC_CAL_TYPE_POS;
        if (TcSubPosDur(&r.para.pos, &first->para.pos, &second->para.dur) == -1)
            return -1;
        break;
    case TC_CAL_OP_CROSS:
        r.type = TC_CAL_TYPE_DUR;
        if (TcCrsDurNum(&r.para.dur, &first->para.dur, second->para.num) == -1)
            return -1;
        break;
    case TC_CAL_OP_PAR:
        // The type of the divisor decides the kind of answer: duration by duration is a plain
        // number, duration by number is a duration again.
        if (second->type == TC_CAL_TYPE_DUR) {
            uint32_t q = 0;
            if (TcParDurDur(&q, &first->para.dur, &second->para.dur) == -1)
                return -1;
            r.type = TC_CAL_TYPE_NUM;
            r.para.num = static_cast<int32_t>(q);
        } else {
            r.type = TC_CAL_TYPE_DUR;
            if (TcParDurNum(&r.para.dur, &first->para.dur, second->para.num) == -1)
                return -1;
        }
        break;
    default:
        return -1;
    }
    *out = r;
    return 0;
}

bool zero_divisor(const TC_CAL_DATA *second)
{
    // The second operand of a division is either a number or a duration, so these two tests cover
    // it.
    if (second->type == TC_CAL_TYPE_NUM)
        return second->para.num == 0;
    return second->para.dur.tcfield == 0;
}

void operator_key(uint8_t op)
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    // Must be read before scrpad_dot_init clears it; a dot entered before the divide key selects
    // division by a duration.
    bool dot = scrpad_get_dot_f(pad) != 0;
    scrpad_dot_init(pad);
    // The changes are collected in a copy and put in place at the end, so an entry error leaves
    // the calculation in progress intact.
    TC_CAL work = Tc_Cal_Data;
    uint8_t d1type = data1_type_of(op);
    // First operator since the reset: the pad content becomes the first operand.
    if (work.data1.type == TC_CAL_TYPE_NONE) {
        bool source = pad_has_source(pad);
        if (read_as(pad, d1type, &work.data1) != 0)
            return;
        // Typed digits are rewritten as a full timecode. Content taken from a source stays as
        // shown and only loses its source attribute.
        if (!source)
            Tc_Cal_set_scrpad(pad, &work.data1);
        else
            scrpad_attr_init(pad);
    } else {
        // An operator in place of ENTER finishes the pending step first. After 10 seconds times 3,
        // pressing divide makes 30 seconds the new first operand.
        if (!given(&work.ans)) {
            TC_CAL_DATA r{};
            Tc_Cal_Data = work;
            if (Tc_Cal_set_Repeat_data(pad, &r) != 0)
                return;
            if (r.type == TC_CAL_TYPE_NUM) {
                // A quotient is read back as a timecode.
                TCDUR d{};
                if (Tc_Cal_chg_num_field(static_cast<uint32_t>(r.para.num), &d) != 0) {
                    entry_error(pad, DISP_ERROR_MSG_SCR_TC_ENTRY);
                    return;
                }
                r.type = TC_CAL_TYPE_DUR;
                r.para.dur = d;
            }
            // With an answer already present, the pad holds that answer or a newer entry, and the
            // pad is read as the first operand.
            work.data1 = r;
        } else if (read_as(pad, d1type, &work.data1) != 0) {
            return;
        }
        // The first operand takes the type the new operator needs, so a position followed by
        // multiply goes on as a duration with the same field count.
        work.data1.type = d1type;
        Tc_Cal_set_scrpad(pad, &work.data1);
    }
    work.data1.type = d1type;
    work.oper = op;
    // Plus and minus wait for a duration. Divide waits for a duration after a dot and otherwise,
    // like multiply, for a number.
    work.data2.type = op == TC_CAL_OP_PLUS || op == TC_CAL_OP_MINUS ? TC_CAL_TYPE_DUR
                      : op == TC_CAL_OP_PAR && dot                ? TC_CAL_TYPE_DUR
                                                                  : TC_CAL_TYPE_NUM;
    work.data2.para.num = -1;
    work.data2.para.pos.tctype = 0;
    work.ans.type = op == TC_CAL_OP_PLUS || op == TC_CAL_OP_MINUS ? TC_CAL_TYPE_POS
                    : op == TC_CAL_OP_PAR && dot                ? TC_CAL_TYPE_NUM
                                                                : TC_CAL_TYPE_DUR;
    // Marks the answer as missing, which makes a following operator compute it and lets given()
    // refuse it until then.
    work.ans.para.num = -1;
    work.ans.para.pos.tctype = 0;
    Tc_Cal_Data = work;
}

} // namespace

// ---- reading the pad ---------------------------------------------------------------

int Tc_Cal_set_scrdata_pos(_SCRPAD_DATA *pad, TCPOS *out)
{
    uint8_t type = sys_rate();
    // The source's own timecode type is used when it is valid; typed positions and unknown types
    // use the system rate.
    if (pad_has_source(pad) && type_ok(scrpad_get_attr_tctype(pad)))
        type = scrpad_get_attr_tctype(pad);
    int32_t n = pad_count(pad, type, true);
    if (n < 0) {
        entry_error(pad, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    TcSetPosData(out, n, type);
    // The frame flag belongs to the entry just read and must not affect the next one.
    scrpad_set_ftc(pad, 0);
    return 0;
}

int Tc_Cal_set_scrdata_dur(_SCRPAD_DATA *pad, TCDUR *out)
{
    // A duration is read at the system rate even if the pad came from a source.
    uint8_t type = sys_rate();
    int32_t n = pad_count(pad, type, false);
    if (n < 0) {
        entry_error(pad, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    TcSetDurData(out, n, type);
    scrpad_set_ftc(pad, 0);
    return 0;
}

int Tc_Cal_set_scrdata_num(_SCRPAD_DATA *pad, int32_t *out)
{
    // An empty pad counts as 0, so ENTER without digits multiplies by 0; for a division the
    // divisor check rejects it.
    int32_t n = scrpad_get_cnt(pad) == 0 ? 0 : scrpad_get_num(pad);
    if (n < 0) {
        entry_error(pad, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    *out = n;
    scrpad_set_ftc(pad, 0);
    return 0;
}

// ---- writing the pad ------------------------------------------------------------------

void Tc_Cal_set_scrpad(_SCRPAD_DATA *pad, const TC_CAL_DATA *data)
{
    if (data->type == TC_CAL_TYPE_NUM) {
        Tc_Cal_set_num_scrpad(pad, data->para.num);
        return;
    }
    uint32_t bcd = 0;
    // The field count and type are read through pos for durations as well, relying on both having
    // the same layout in para.
    int32_t count = data->para.pos.tcfield;
    uint8_t type = bcd_type(data->para.pos.tctype);
    int32_t rc = data->type == TC_CAL_TYPE_POS ? TcCnvFieldHMSF(&bcd, count, type) : TcCnvFieldHMSFDur(&bcd, count, type);
    // A count that cannot be shown as a timecode appears as 0; the data itself is not changed.
    if (rc != 0)
        bcd = 0;
    scrpad_set_bcd(pad, bcd, 0);
}

void Tc_Cal_set_num_scrpad(_SCRPAD_DATA *pad, int32_t num)
{
    // The pad holds eight digits, so higher ones are cut off: 123456789 shows as 23456789. A
    // negative number shows as 0.
    uint32_t v = num < 0 ? 0u : static_cast<uint32_t>(num) % 100000000u;
    uint32_t bcd = 0;
    for (int i = 0; i < 8; ++i) {
        // One decimal digit goes into each four bits, lowest first: 123 becomes 0x123.
        bcd |= (v % 10) << (4 * i);
        v /= 10;
    }
    scrpad_set_bcd(pad, bcd, 0);
}

int Tc_Cal_chg_num_field(uint32_t quotient, TCDUR *out)
{
    // More than eight digits cannot be read as HH:MM:SS:FF.
    if (quotient > 99999999u)
        return -1;
    uint32_t bcd = 0, v = quotient;
    for (int i = 0; i < 8; ++i) {
        bcd |= (v % 10) << (4 * i);
        v /= 10;
    }
    uint8_t type = sys_rate();
    // The digits of the number are taken as a timecode, not as a count: 1215 becomes 12 seconds
    // and 15 frames. Digits that form no valid timecode at the system rate are refused.
    if (TcChkHMSF(bcd, type) != 0)
        return -1;
    return TcCnvHMSFFieldDur(out, bcd, type) == 0 ? 0 : -1;
}

int Tc_Cal_chg_ans_data1_pos()
{
    // A number has no timecode type and cannot become the first operand this way;
    // Tc_Cal_chg_num_field handles that case.
    if (!given(&Tc_Cal_Data.ans) || Tc_Cal_Data.ans.type == TC_CAL_TYPE_NUM)
        return -1;
    Tc_Cal_Data.data1.type = TC_CAL_TYPE_POS;
    Tc_Cal_Data.data1.para = Tc_Cal_Data.ans.para;
    return 0;
}

int Tc_Cal_chg_ans_data1_dur()
{
    if (!given(&Tc_Cal_Data.ans) || Tc_Cal_Data.ans.type == TC_CAL_TYPE_NUM)
        return -1;
    Tc_Cal_Data.data1.type = TC_CAL_TYPE_DUR;
    Tc_Cal_Data.data1.para = Tc_Cal_Data.ans.para;
    return 0;
}

int Tc_Cal_Data_Error_Chk(_SCRPAD_DATA *pad, const TC_CAL_DATA *data2)
{
    // Only division needs the check; a second operand of 0 is valid for the other operators.
    if (Tc_Cal_Data.oper == TC_CAL_OP_PAR && zero_divisor(data2)) {
        entry_error(pad, DISP_ERROR_MSG_TC_CAL_ENTRY);
        return -1;
    }
    return 0;
}

int Tc_Cal_set_Repeat_data(_SCRPAD_DATA *pad, TC_CAL_DATA *result)
{
    // Computes the pending step for a chained operator without storing anything; the caller
    // decides what happens to the result.
    if (Tc_Cal_Data.data1.type == TC_CAL_TYPE_NONE || Tc_Cal_Data.data1.para.num == -1) {
        entry_error(pad, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    TC_CAL_DATA second{};
    if (read_as(pad, Tc_Cal_Data.data2.type, &second) != 0)
        return -1;
    if (Tc_Cal_Data_Error_Chk(pad, &second) != 0)
        return -1;
    if (compute(Tc_Cal_Data.oper, &Tc_Cal_Data.data1, &second, result) != 0) {
        entry_error(pad, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    return 0;
}

// ---- keys ---------------------------------------------------------------------------------

void keycode_dmmod_Tc_Cal()
{
    keycode_set_dlg_mode(DLG_MODE_TC_CAL);
    keycode_set_dlg_step(DLG_STEP_INIT);
    scrpad_set_sign(scrpad_get_cur_scrdata(), SCRPAD_SIGN_NONE);
    // Every entry into the dialog starts with no operands, so nothing from an earlier calculation
    // is carried over.
    Tc_Cal_init_data();
    disp_set_popup_info(DISP_POPUP_TYP_TC_CALC);
    disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
}

void keycode_tc_cal_plus() { operator_key(TC_CAL_OP_PLUS); }
void keycode_tc_cal_minus() { operator_key(TC_CAL_OP_MINUS); }
void keycode_tc_cal_cross() { operator_key(TC_CAL_OP_CROSS); }
void keycode_tc_cal_par() { operator_key(TC_CAL_OP_PAR); }

void keycode_tc_cal_ENTER()
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    scrpad_dot_init(pad);
    // ENTER needs an operator that still waits for its second operand. A repeated ENTER finds
    // data2 filled and does nothing.
    if (Tc_Cal_Data.oper == TC_CAL_OP_NONE || given(&Tc_Cal_Data.data2))
        return;
    TC_CAL_DATA second{};
    if (read_as(pad, Tc_Cal_Data.data2.type, &second) != 0)
        return;
    if (Tc_Cal_Data_Error_Chk(pad, &second) != 0)
        return;
    TC_CAL_DATA ans{};
    if (compute(Tc_Cal_Data.oper, &Tc_Cal_Data.data1, &second, &ans) != 0) {
        entry_error(pad, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return;
    }
    // Stored only after the computation succeeded, so after an error the operator still waits and
    // the operand can be entered again.
    Tc_Cal_Data.data2 = second;
    Tc_Cal_Data.ans = ans;
    // The answer takes the place of the entry, and a following operator reads it from the pad as
    // its first operand.
    Tc_Cal_set_scrpad(pad, &ans);
}

void keycode_dlgmod_tc_calculation(uint16_t keycode)
{
    switch (keycode) {
    case DMK_ENTER:
    case DMK_ENTER2:
        keycode_tc_cal_ENTER();
        break;
    case DMK_MINUS:
        keycode_tc_cal_minus();
        break;
    case DMK_PLUS:
        keycode_tc_cal_plus();
        break;
    case DMK_MULTIPLY:
        keycode_tc_cal_cross();
        break;
    case DMK_DIVIDE:
        keycode_tc_cal_par();
        break;
    default:
        // Function keys are passed to the handler of the initial dialog; any other key is ignored.
        if (keycode >= DMK_F1 && keycode <= DMK_F10)
            keycode_dlgmod_init(keycode, 0);
        break;
    }
}

// ---- accessors ---------------------------------------------------------------------------

TC_CAL *Tc_Cal_get_cur_Tc_Cal() { return &Tc_Cal_Data; }
// These accessors hand out pointers into the shared data, so a write through them changes the
// calculation directly.
TC_CAL_DATA *Tc_Cal_get_data1() { return &Tc_Cal_Data.data1; }
TC_CAL_DATA *Tc_Cal_get_data2() { return &Tc_Cal_Data.data2; }
TC_CAL_DATA *Tc_Cal_get_ans() { return &Tc_Cal_Data.ans; }
uint8_t Tc_Cal_get_operator() { return Tc_Cal_Data.oper; }
uint8_t Tc_Cal_get_type(const TC_CAL_DATA *data) { return data != nullptr ? data->type : uint8_t(TC_CAL_TYPE_NONE); }
TC_CAL_PARA *Tc_Cal_get_para(TC_CAL_DATA *data) { return data != nullptr ? &data->para : nullptr; }
TCPOS *Tc_Cal_get_pos(TC_CAL_DATA *data) { return data != nullptr ? &data->para.pos : nullptr; }
TCDUR *Tc_Cal_get_dur(TC_CAL_DATA *data) { return data != nullptr ? &data->para.dur : nullptr; }
// The -1 for null is the same value that marks a missing amount.
int32_t Tc_Cal_get_num(const TC_CAL_DATA *data) { return data != nullptr ? data->para.num : -1; }
// A value beyond the last operator is stored as none, so ENTER then does nothing.
void Tc_Cal_set_operator(uint8_t op) { Tc_Cal_Data.oper = op <= TC_CAL_OP_PAR ? op : uint8_t(TC_CAL_OP_NONE); }
void Tc_Cal_set_type(TC_CAL_DATA *data, uint8_t type)
{
    // Changes only the type; the amount stays and is then read under the new type.
    if (data != nullptr)
        data->type = type <= TC_CAL_TYPE_NUM ? type : uint8_t(TC_CAL_TYPE_NONE);
}
void Tc_Cal_set_pos(TC_CAL_DATA *data, const TCPOS *pos)
{
    if (data != nullptr && pos != nullptr)
        data->para.pos = *pos;
}
void Tc_Cal_set_dur(TC_CAL_DATA *data, const TCDUR *dur)
{
    if (data != nullptr && dur != nullptr)
        data->para.dur = *dur;
}
void Tc_Cal_set_num(TC_CAL_DATA *data, int32_t num)
{
    if (data != nullptr) {
        // Cleared first so that no old timecode type is left beside the number.
        data->para.pos = TCPOS{};
        data->para.num = num;
    }
}

void Tc_Cal_init_data()
{
    // Zero would be a valid amount, so after the wipe all three amounts are set to -1 to read as
    // missing.
    std::memset(&Tc_Cal_Data, 0, sizeof(Tc_Cal_Data));
    Tc_Cal_Data.data1.para.num = -1;
    Tc_Cal_Data.data2.para.num = -1;
    Tc_Cal_Data.ans.para.num = -1;
}

void keycode_tc_cal_reset() { Tc_Cal_init_data(); }
