// Engineering Setup@Panel@Device Interface: the GPI inputs and outputs of
// the panel's system control unit, the actions of its two FC interfaces,
// the GPI output test fire and the panel's device settings. The GPI and FC
// encoders check every combination of trigger, action, register, pulse
// and region before anything is sent.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_pnlsetup.h"
#include "varnix/menutree/tree_rows.h"

using namespace pnlsetup;

namespace {

// ---- value sets ----------------------------------------------------------------------

// S: the level actions.
bool in_s(unsigned v)
{
    // The ranges have gaps: 0x1084 to 0x1086 and 0x108C to 0x108E are not in the set, nor are
    // 0x1005 and 0x1006, which check_gpiin handles separately. The set serves for actions and for
    // their second argument.
    return v == 0x1003 || v == 0x1004 || (v >= 0x1080 && v <= 0x1083) || (v >= 0x1087 && v <= 0x108B) ||
           (v >= 0x108F && v <= 0x1093);
}
// R1: the regions of actions 1 and 2.
bool in_r1(unsigned v)
{
    // Region 0 is accepted, and for each base the nine values from +0x10 to +0x18 and the single
    // +0x30. So 0x218 and 0x230 pass, 0x219 does not.
    if (v == 0)
        return true;
    for (unsigned base : {0x100u, 0x200u, 0x300u, 0x400u})
        if ((v >= base + 0x10 && v <= base + 0x18) || v == base + 0x30)
            return true;
    return false;
}
// R2: the status regions.
bool in_r2(unsigned v)
{
    // Narrower than in_r1: 0, base + 0x10 and base + 0x30 are left out, so 0x111 passes and 0x110
    // does not.
    for (unsigned base : {0x100u, 0x200u, 0x300u, 0x400u})
        if (v >= base + 0x11 && v <= base + 0x18)
            return true;
    return false;
}

// ---- the value fields ----------------------------------------------------------------

// One to four hexadecimal digits, "0x" allowed.
bool hex16(const char *t, unsigned *out)
{
    if (t == nullptr)
        return false;
    const char *d = (t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) ? t + 2 : t;
    size_t n = strlen(d);
    // Four digits at most keep the result within 0xFFFF, so later casts to uint16_t lose nothing.
    // An empty field and a bare "0x" are refused, and the digit test keeps out signs and blanks,
    // which strtoul would accept.
    if (n == 0 || n > 4 || strspn(d, "0123456789abcdefABCDEF") != n)
        return false;
    *out = static_cast<unsigned>(strtoul(d, nullptr, 16));
    return true;
}

// Cuts the value into exactly n hexadecimal fields; false (logged) when the
// count differs or a field is not hexadecimal.
bool hex_fields(const char *who, int mod, const char *value, unsigned *out, int n)
{
    char buf[CMD_VALUE_SIZE];
    // n must not be above 8, the number of slots, and out must have room for n. On false the first
    // entries of out may already be filled, so the caller must drop them.
    char *fld[8] = {};
    int got = sys_split_fields(value, buf, sizeof buf, fld, 8);
    if (got != n) {
        Log_Output(3, mod, "%s: value [%s] does not hold %d fields.", who, value, n);
        return false;
    }
    for (int i = 0; i < n; i++)
        if (!hex16(fld[i], &out[i])) {
            Log_Output(3, mod, "%s: illegal hexadecimal field [%s].", who, fld[i]);
            return false;
        }
    return true;
}

// ---- the checks ----------------------------------------------------------------------

// The text of a failed check, or null when the combination is accepted.
const char *check_gpiin(unsigned trig, unsigned act, unsigned reg, unsigned rgn)
{
    // Prepared for the combinations that need region 0. They return it last, after the register
    // test, so a bad register is reported before a bad region.
    const char *region0 = rgn != 0 ? "Region must be 0." : nullptr;
    // Trigger 1 accepts region 0 or 0xF001, and region 0 only with actions 0, 0x1001 and 0x1002.
    // The in_s actions, 0x1005 and 0x1006 therefore need 0xF001: action 0x1003 with register
    // 0x1080 passes with region 0xF001 and fails with region 0.
    if (trig == 1) {
        if (rgn != 0 && rgn != 0xF001)
            return "Illegal Region No.(VF)";
        if (rgn == 0 && act != 0 && act != 0x1001 && act != 0x1002)
            return "Illegal Region No.(Trigger: Level)";
        if (rgn == 0 && act == 0 && reg != 0)
            return "arg1 and arg2 must be 0.(VF)";
        if (act == 0)
            return reg != 0 ? "arg2 must be 0.(VF)" : nullptr;
        // These two actions take one of the same two codes as register, and region0 then rules out
        // 0xF001.
        if (act == 0x1001 || act == 0x1002)
            return (reg != 0x1001 && reg != 0x1002) ? "Illegal arg2." : region0;
        if (in_s(act)) {
            if (in_s(reg))
                return nullptr;
            return reg == 0 ? "arg1 must be 0.(VF)" : "Illegal Arg2";
        }
        // Either code may go with either: action 0x1005 with register 0x1006 passes.
        if (act == 0x1005 || act == 0x1006)
            return (reg != 0x1005 && reg != 0x1006) ? "Illegal Arg2" : nullptr;
        return "Illegal Action NO.";
    }
    if (trig > 4)
        return "Illegal Trigger Type";
    // Triggers 0, 2, 3 and 4 share this table, and only action 0x1D looks at which one it is. The
    // groups differ in register and region: action 9 needs both at 0, action 0x0C needs a register
    // other than 0 and region 0.
    switch (act) {
    case 0:
    case 3:
    case 4:
    case 0x1C:
        return reg != 0 ? "Register must be 0." : region0;
    case 1:
    case 2:
        if (!in_r1(rgn))
            return "Illegal Region NO.(no level).";
        return reg != 0 ? "Register must be 0.(AT)" : nullptr;
    case 9:
    case 10:
    case 11:
        return reg != 0 ? "Register No. must be 0." : region0;
    case 0x0C:
    case 0x0D:
    case 0x10:
    case 0x14:
    case 0x17:
    case 0x1A:
    case 0x1B:
        return reg == 0 ? "Illegal Register No.." : region0;
    case 0x11:
        // Needs both a status region and a register: region 0x111 with register 5 passes, with
        // register 0 it does not.
        if (!in_r2(rgn))
            return "Illegal Region NO.(no level).";
        return reg == 0 ? "Illegal Register No.." : nullptr;
    case 0x1D:
        // The narrowest case: triggers 2 and 3 only, register 1 to 80, and region 0x601 to 0x630,
        // which is 48 values.
        if (trig != 2 && trig != 3)
            return "Illegal Trigger Type for Aux Override.";
        if (reg < 1 || reg > 80)
            return "Illegal Primary Input No..";
        return (rgn < 0x601 || rgn > 0x630) ? "Illegal Region." : nullptr;
    case 0x1F:
        // Counts from 1 to 16, while the rows of PrefsSet_tbl number the 16 buttons from 0.
        return (reg < 1 || reg > 16) ? "Illegal Prefs Button." : region0;
    case 0x20:
    case 0x21:
    case 0x22:
    case 0x26:
    case 0x27:
        if (rgn != 0x711 && rgn != 0x712)
            return "Illegal Region NO.(no level).";
        return reg != 0 ? "Register No. must be 0." : nullptr;
    case 0x23:
    case 0x24:
    case 0x25:
        // Eight regions are accepted here, against two for the group above; both groups need
        // register 0.
        if (rgn < 0x721 || rgn > 0x728)
            return "Illegal Region NO.(no level).";
        return reg != 0 ? "Register No. must be 0." : nullptr;
    default:
        return "Illegal Action NO.(no level).";
    }
}

// The pulse of triggers 2 and 3 (width 1..60) and 4 (width 0), timing 0..2.
const char *check_pulse(unsigned trig, unsigned pw, unsigned pt)
{
    // For triggers 0 and 1 only the timing would be tested, so check_gpiout settles those two
    // before it calls this. With trigger 2, width 60 and timing 2 pass, width 0 or 61 does not.
    if (trig == 4 && pw != 0)
        return "PULSE_WIDTH is not 0.";
    if ((trig == 2 || trig == 3) && (pw < 1 || pw > 60))
        return "Illegal Palse Width.";
    return pt > 2 ? "Illegal Palse Timing." : nullptr;
}

bool no_pulse_action(unsigned act)
{
    // Holds action 0 and the same six actions as the second branch of check_gpiout. Keep them in
    // step: an action added only here would pass under trigger 1 with any register and region,
    // since those are tested in that branch.
    return act == 0 || act == 0x18 || act == 0x19 || act == 0x1F || act == 0x28 || act == 0x418 || act == 0x419;
}

// Returns the text of the first failed test, or null. The first pass handles action 0 and the six
// actions without a pulse; other actions go straight to the second pass, which goes by trigger.
// Trigger 2, action 9, register 0, width 10, timing 1 and region 0 thus skip the first pass, clear
// the action 9 tests and are accepted by check_pulse.
const char *check_gpiout(unsigned trig, unsigned act, unsigned reg, unsigned pw, unsigned pt, unsigned rgn)
{
    // First by action.
    if (act == 0) {
        if (reg != 0)
            return "Register must be 0.";
        // Action 0 still has its pulse checked by trigger: 0 and 1 need width and timing 0, the
        // others follow check_pulse.
        if (trig == 0 || trig == 1) {
            if (pw != 0)
                return "Palse Width must be 0.";
            if (pt != 0)
                return "Palse Timing must be 0.";
        } else if (trig > 4) {
            return "Illegal Trigger Type";
        } else if (const char *e = check_pulse(trig, pw, pt)) {
            return e;
        }
        if (rgn != 0)
            return "Region must be 0.";
    } else if (act == 0x18 || act == 0x19 || act == 0x28 || act == 0x418 || act == 0x419 || act == 0x1F) {
        if (act == 0x1F) {
            if (reg < 1 || reg > 16)
                return "Illegal Prefs Button.";
        } else if (reg != 0) {
            return "Register must be 0.";
        }
        if (pw != 0)
            return "Palse Width must be 0.";
        if (pt != 0)
            return "Palse Timing must be 0.";
        if (rgn != 0)
            return "Region must be 0.";
    }
    // Then by trigger.
    if (trig == 1) {
        // Register and region of these actions were settled in the first pass, so only the pulse
        // is looked at here.
        if (no_pulse_action(act)) {
            if (pw != 0)
                return "PULSE_WIDTH is not 0";
            return pt != 0 ? "PULSE_TIMING is not 0" : nullptr;
        }
        // Both actions need an in_r2 region and no pulse but differ on the register: action 2
        // wants 0, action 0x11 wants another value.
        if (act == 2 || act == 0x11) {
            if (!in_r2(rgn))
                return act == 2 ? "Illegal Region No." : "Illegal Region NO";
            if (act == 2 && reg != 0)
                return "Register must be 0.(Trigger Type is Status)";
            if (act == 0x11 && reg == 0)
                return "Illegal Register No.(Trigger Type is Status)";
            if (pw != 0)
                return "Palse Width must be 0.(Trigger Type is Status)";
            return pt != 0 ? "Palse Timing must be 0.(Trigger Type is Status)" : nullptr;
        }
        return "Illegal Status No.(SCU)";
    }
    if (trig > 4)
        return "Illegal Trigger Type";
    // Action 0 was checked completely in the first pass, trigger included. Without this return it
    // would end at "Illegal Action No." below.
    if (act == 0)
        return nullptr;
    if (act == 9) {
        if (reg != 0)
            return "Register No. must be 0.";
        if (rgn != 0)
            return "Region must be 0.";
    } else if (act == 0x11) {
        if (!in_r2(rgn))
            return "Illegal Region NO";
        if (reg == 0)
            return "Illegal Register No.";
    } else {
        // Action 2 and the six actions without a pulse end here too, which leaves them valid under
        // trigger 1 only.
        return "Illegal Action No.";
    }
    if (trig == 0) {
        if (pw != 0)
            return "PULSE_WIDTH is not 0.";
        return pt != 0 ? "PULSE_TIMING is not 0." : nullptr;
    }
    // Triggers 0 and 1 have returned by now, so check_pulse sees 2, 3 or 4.
    return check_pulse(trig, pw, pt);
}

// ---- decoders' common part -------------------------------------------------------------

// Reads the item; when due formats it by fmt from the answer's fields.
template <typename F>
int dec_fields(const char *who, int mod, Clientdmb *block, char *value, int size, F format)
{
    // format is called only when the answer is due, and it writes to value itself through what the
    // lambda captured. Otherwise value stays the empty string from dec_start.
    if (dec_start(who, mod, value, size) != 0)
        return -1;
    Reply rp;
    if (dec_read(who, mod, block, &rp) != 0)
        return -1;
    if (!dec_due(rp)) {
        Log_Output(0, mod, "%s: no need to update knob value.", who);
        return dec_done(who, mod, value);
    }
    // format gets the answer from its first byte, not from PNL_POS_DATA, so the offsets in the
    // lambdas count from the start of the buffer.
    format(rp.answer);
    return dec_done(who, mod, value);
}

} // namespace

// ---- GPI inputs and outputs, FC actions ---------------------------------------------------

namespace {

// A GPI assignment: the slot, then on a write n hex fields (at most 6)
// that check passes, the first a byte and the others 16 bits each.
int enc_gpi_assign(const char *who, int mod, ClientCmdData_t *r, CmdData **list, int n,
                   const char *(*check)(const unsigned *f))
{
    CmdData *node = open_message(who, mod, r, list);
    if (node == nullptr)
        return -1;
    // The port comes from cmd2 of the command row, not from num_arg1; open_message has already
    // made sure that cmdargp is non-null.
    append_byte(node, static_cast<uint8_t>(r->cmdargp->cmd2 & 0xFF));
    if (is_write(r->cmdid)) {
        Log_Output(0, mod, "%s: value = [%s].", who, r->value);
        unsigned f[6] = {};
        if (!hex_fields(who, mod, r->value, f, n))
            return refuse_all(list);
        // Both checks limit the trigger to 4, which is what makes its cast to one byte lossless.
        // For port 2 the input fields 1, 0x1003, 0x1080 and 0xF001 give the payload 02 01 10 03 10
        // 80 F0 01.
        if (const char *e = check(f)) {
            Log_Output(3, mod, "%s: %s", who, e);
            return refuse_all(list);
        }
        append_byte(node, static_cast<uint8_t>(f[0]));
        for (int i = 1; i < n; i++)
            append_be16(node, static_cast<uint16_t>(f[i]));
    }
    return close_message(who, mod, r, list, node);
}

} // namespace

int pnl_enc_scu_gpiinassign(ClientCmdData_t *r, CmdData **list)
{
    // The fields are trigger, action, register and region. A lambda without captures converts to
    // the plain function pointer that enc_gpi_assign takes.
    return enc_gpi_assign("pnl_enc_scu_gpiinassign", LOGMOD_ES_GPIIN, r, list, 4,
                          [](const unsigned *f) { return check_gpiin(f[0], f[1], f[2], f[3]); });
}

int pnl_enc_scu_gpioutassign(ClientCmdData_t *r, CmdData **list)
{
    // Width and timing sit between register and region, so the region is f[5] here but f[3] for an
    // input.
    return enc_gpi_assign("pnl_enc_scu_gpioutassign", LOGMOD_ES_GPIOUT, r, list, 6,
                          [](const unsigned *f) { return check_gpiout(f[0], f[1], f[2], f[3], f[4], f[5]); });
}

int pnl_enc_scu_fcactionassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_scu_fcactionassign";
    const int mod = LOGMOD_ES_FCACTION;
    CmdData *node = open_message(who, mod, r, list);
    if (node == nullptr)
        return -1;
    // Two selectors go first: the port, then the FC interface from num_arg1, 0 for FC1 and 1 for
    // FC2. Port 3 of FC2 with 0x1003 and 0x1080 gives 03 01 10 03 10 80.
    append_byte(node, static_cast<uint8_t>(r->cmdargp->cmd2 & 0xFF));
    append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
    if (is_write(r->cmdid)) {
        Log_Output(0, mod, "%s: value = [%s].", who, r->value);
        unsigned f[2] = {};
        if (!hex_fields(who, mod, r->value, f, 2))
            return refuse_all(list);
        if (!in_s(f[0])) {
            Log_Output(3, mod, "%s: Illegal Action NO. = %lx", who, static_cast<unsigned long>(f[0]));
            return refuse_all(list);
        }
        if (!in_s(f[1])) {
            Log_Output(3, mod, "%s: Illegal Arg2", who);
            return refuse_all(list);
        }
        append_be16(node, static_cast<uint16_t>(f[0]));
        append_be16(node, static_cast<uint16_t>(f[1]));
    }
    return close_message(who, mod, r, list, node);
}

// Checks verb and port before open_message, so either refusal leaves the list alone. Port 3 gives
// the payload 01 03.
int pnl_enc_scu_testfire(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_scu_testfire";
    const int mod = LOGMOD_ES_TESTFIRE;
    if (r == nullptr || !is_write(r->cmdid)) {
        Log_Output(0, mod, "%s: ENTER", who);
        Log_Output(verb_refusal_level(r != nullptr ? r->cmdid : -1), mod, "%s: not supported command, cmdid [%d].",
                   who, r != nullptr ? r->cmdid : -1);
        return -1;
    }
    char buf[CMD_VALUE_SIZE];
    char *fld[8] = {};
    int n = sys_split_fields(r->value, buf, sizeof buf, fld, 8);
    char *end = nullptr;
    // Without a field, end stays null, and testing n < 1 first keeps it from being dereferenced. A
    // number too large for long comes back as the limit of long and fails the range test, so errno
    // is not needed.
    long port = n >= 1 ? strtol(fld[0], &end, 10) : 0;
    if (n < 1 || end == fld[0] || *end != '\0' || port < 1 || port > 8)
        return -1;
    CmdData *node = open_message(who, mod, r, list);
    if (node == nullptr)
        return -1;
    append_byte(node, 1);
    append_byte(node, static_cast<uint8_t>(port));
    return close_message(who, mod, r, list, node);
}

// Test fire has nothing to read back: value is emptied if there is room, and the result is -1
// whatever the block holds.
int pnl_dec_scu_testfire(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return -1;
}

int pnl_dec_scu_gpiinassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    // The trigger is the byte at 9, and action, register and region follow at 10, 12 and 14, in
    // the order the encoder sends them. host16 reads them in the machine's byte order.
    return dec_fields("pnl_dec_scu_gpiinassign", LOGMOD_ES_GPIIN, block, value, size, [&](const unsigned char *a) {
        snprintf(value, static_cast<size_t>(size), "0x%02X,0x%04x,0x%04x,0x%04x", a[9], host16(a + 10),
                 host16(a + 12), host16(a + 14));
    });
}

int pnl_dec_scu_gpioutassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    // Laid out like an input up to the register at 12; then come width at 14, timing at 16 and
    // region at 18.
    return dec_fields("pnl_dec_scu_gpioutassign", LOGMOD_ES_GPIOUT, block, value, size, [&](const unsigned char *a) {
        snprintf(value, static_cast<size_t>(size), "0x%02X,0x%04x,0x%04x,0x%04x,0x%04x,0x%04x", a[9], host16(a + 10),
                 host16(a + 12), host16(a + 14), host16(a + 16), host16(a + 18));
    });
}

int pnl_dec_scu_fcactionassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    // The values start at 10, in line with the encoder's payload, where two single bytes, port and
    // interface, go before them.
    return dec_fields("pnl_dec_scu_fcactionassign", LOGMOD_ES_FCACTION, block, value, size,
                      [&](const unsigned char *a) {
                          snprintf(value, static_cast<size_t>(size), "0x%04x,0x%04x", host16(a + 10), host16(a + 12));
                      });
}

// ---- rows ---------------------------------------------------------------------------------

namespace {

constexpr uint32_t AID_SETUP = commondata(CD_AID, 0x0A);
constexpr uint32_t AID_OPERATION = commondata(CD_AID, 0x0B);


// Room for "0" to "60", with two digits and a NUL each.
struct Names {
    char s[61][3];
};
constexpr Names make_names()
{
    Names n{};
    for (int i = 0; i <= 60; i++) {
        int at = 0;
        if (i >= 10)
            n.s[i][at++] = static_cast<char>('0' + i / 10);
        n.s[i][at++] = static_cast<char>('0' + i % 10);
        n.s[i][at] = '\0';
    }
    return n;
}
constexpr Names Num = make_names();

// Ports "1" .. "8": cmd2 = the port.
constexpr std::array<CmdString_t, 9> ports(uint16_t cmd1, EncFunc enc, DecFunc dec)
{
    std::array<CmdString_t, 9> t{};
    // Names count from 1 and the array from 0, so port p is in t[p - 1]. The encoders send cmd2 as
    // the first payload byte, so the port goes out as 1 to 8.
    for (int p = 1; p <= 8; p++)
        t[static_cast<size_t>(p - 1)] = ktr_row_leaf(Num.s[p], 0, cmd1, static_cast<uint16_t>(p), enc, dec, -1, IR_PANEL);
    t[8] = KTR_ROW_END;
    return t;
}

constexpr auto GpiInput_tbl = ports(0x100D, pnl_enc_scu_gpiinassign, pnl_dec_scu_gpiinassign);
constexpr auto GpiOutputPorts_tbl = ports(0x100E, pnl_enc_scu_gpioutassign, pnl_dec_scu_gpioutassign);
// Both FC interfaces share this table; num_arg1 on the FC1 and FC2 nodes tells them apart.
constexpr auto FcPorts_tbl = ports(0x105D, pnl_enc_scu_fcactionassign, pnl_dec_scu_fcactionassign);

constexpr std::array<CmdString_t, 10> make_gpioutput()
{
    std::array<CmdString_t, 10> t{};
    t[0] = ktr_row_leaf("Test Fire", AID_OPERATION, 0x8005, 0, pnl_enc_scu_testfire, pnl_dec_scu_testfire);
    // The end row of GpiOutputPorts_tbl is left out of the copy and set anew at t[9], behind Test
    // Fire and the eight ports.
    for (int i = 0; i < 8; i++)
        t[static_cast<size_t>(i + 1)] = GpiOutputPorts_tbl[static_cast<size_t>(i)];
    t[9] = KTR_ROW_END;
    return t;
}
constexpr auto GpiOutput_tbl = make_gpioutput();

// One child table for all 60 DCU serial ports (num_arg1 = the port).
constexpr CmdString_t DcuSerialPort_tbl[] = {
    ktr_row_leaf("Device Assign", 0, 0x1031, 0, pnlope_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Same File List Set", 0, 0x1032, 0, pnlope_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("ZEK Editor Enbl", 0, 0x1033, 0, pnlope_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, IR_PANEL),
    KTR_ROW_END,
};
constexpr std::array<CmdString_t, 61> make_dcuports()
{
    std::array<CmdString_t, 61> t{};
    // These ports are named and numbered from 0, "0" to "59", unlike the GPI ports, which start at
    // 1.
    for (int i = 0; i < 60; i++)
        t[static_cast<size_t>(i)] =
            ktr_row_node(Num.s[i], commondata(CD_NUMARG1, static_cast<uint32_t>(i)), DcuSerialPort_tbl, IR_PANEL);
    t[60] = KTR_ROW_END;
    return t;
}
constexpr auto DcuSerialPortAssign_tbl = make_dcuports();

constexpr CmdString_t FcFormatAssign_tbl[] = {
    ktr_row_node("FC1", commondata(CD_NUMARG1, 0), FcPorts_tbl.data(), IR_PANEL),
    ktr_row_node("FC2", commondata(CD_NUMARG1, 1), FcPorts_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};

} // namespace

// "Engineering Setup@Panel@Device Interface".
const CmdString_t EngSetupV02H05_tbl[] = {
    ktr_row_leaf("P-Bus Control", 0, 0x102C, 0, pnlope_enc_byte_std, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Editor Port Assign", 0, 0x104D, 0, pnlope_enc_byte_std, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Aux Bus Override Mode", 0, 0x1071, 0, pnlope_enc_byte_std, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_node("GPI Input", 0, GpiInput_tbl.data(), IR_PANEL),
    ktr_row_node("GPI Output", 0, GpiOutput_tbl.data(), IR_PANEL),
    ktr_row_node("DCU Serial Port Assign", AID_SETUP, DcuSerialPortAssign_tbl.data(), IR_PANEL),
    ktr_row_node("FC Format Assign", 0, FcFormatAssign_tbl, IR_PANEL),
    KTR_ROW_END,
};
