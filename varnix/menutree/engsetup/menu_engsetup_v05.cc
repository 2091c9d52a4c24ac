// Engineering Setup@DCU, @DCU1 and @DCU2: the device control units' GPI
// assignment, parallel configuration, format-converter actions and test
// fire, their serial ports and P-Bus devices, and the terse
// "Option@Setup@DCU" forms.
#include "varnix/menutree/engsetup/menu_engsetup_dcu.h"

#include "common/framing.h"
#include "common/in_range.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// ---- messages ------------------------------------------------------------------------

using namespace dcu_verb;

// One panel message being built: [0][4][count][aid][command][data].
struct PnlMsg {
    // Eight header bytes, then room for 64 data bytes. Bytes 2-3 hold the count, 4-5 the aid and
    // 6-7 the command, all high byte first.
    uint8_t b[8 + 64];
    // Bytes used so far, header included, so it is also the offset where the next data byte goes.
    int n;
};

// Clears the whole buffer and leaves the count at zero. The count depends on the final length, so
// msg_queue fills it in once the data bytes are there.
void msg_start(PnlMsg *m, uint16_t aid, uint16_t cmd)
{
    memset(m, 0, sizeof *m);
    m->b[0] = 0x00;
    m->b[1] = 0x04;
    put_be16(m->b + 4, aid);
    put_be16(m->b + 6, cmd);
    m->n = 8;
}
// Keeps the low eight bits of v, so 0x1234 would go in as 0x34; the callers limit their values
// beforehand. Once all 72 bytes are used, further bytes are dropped and n stays put.
void msg_byte(PnlMsg *m, unsigned v)
{
    if (m->n < static_cast<int>(sizeof m->b))
        m->b[m->n++] = static_cast<uint8_t>(v & 0xFF);
}
// High byte first, whatever the host's byte order: 0x1081 is appended as 10 81.
void msg_short(PnlMsg *m, unsigned v)
{
    msg_byte(m, (v >> 8) & 0xFF);
    msg_byte(m, v & 0xFF);
}
void msg_bytes(PnlMsg *m, const uint8_t *p, int k)
{
    for (int i = 0; i < k; i++)
        msg_byte(m, p[i]);
}
// Sets the top bit of the command's high byte, which marks the message as a write: command 0x3001
// goes out as 0xB001. It has to run before msg_queue hands the bytes over; a second call changes
// nothing.
void msg_write(PnlMsg *m) { m->b[6] = static_cast<uint8_t>(m->b[6] | 0x80); }

// Queues the message; 0, -1 without a list.
int msg_queue(const char *who, int module, PnlMsg *m, CmdData **list)
{
    // The count covers what follows the count field, that is aid, command and data. A bare header
    // of 8 bytes has count 4, and one with a single key byte has count 5.
    put_be16(m->b + 2, static_cast<uint16_t>(m->n - 4));
    if (cmddata_append(list, m->b, m->n) == nullptr)
        return -1;
    // The dump comes after the count and the write bit are set, so it shows the bytes exactly as
    // they were queued.
    if (log_get_loglevel() <= 0) {
        printf("%s: *cmddata = ", who);
        for (int i = 0; i < m->n; i++)
            printf("%02X ", m->b[i]);
        printf("\n");
    }
    Log_Output(0, module, "%s: EXIT", who);
    return 0;
}

// What an encoder does first: ENTER, the arguments, the verb; false for
// missing arguments or a verb the leaf refuses.
bool enc_enter(const char *who, int module, ClientCmdData_t *r, CmdData **list, Verb *v)
{
    // Logged before the arguments are checked, so a refused call leaves an ENTER without an EXIT
    // in the log.
    Log_Output(0, module, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return false;
    *v = verb_of(r->cmdid);
    // *v is stored even when the verb is refused, so a caller may go on with it only after true.
    return *v != V_REFUSED;
}

// What an encoder does last: the write bit for a write or an assign, then
// the queue.
int enc_finish(const char *who, int module, Verb v, PnlMsg *m, CmdData **list)
{
    // Other verbs leave the command as it is, which makes the message a query for the item named
    // by its key bytes. The encoders here append a value for V_WRITE only.
    if (v == V_WRITE || v == V_ASSIGN)
        msg_write(m);
    return msg_queue(who, module, m, list);
}

// ---- value fields ----------------------------------------------------------------------

// A hexadecimal field (an optional "0x" in front) up to limit; false when
// it is not one.
bool hex_field(const char *text, unsigned limit, unsigned *out)
{
    const char *p = text;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    // Eight hexadecimal digits are 32 bits, so a longer field is refused before conversion. An
    // empty field and a bare "0x" are refused here too.
    if (*p == '\0' || strlen(p) > 8)
        return false;
    char *end = nullptr;
    errno = 0;
    unsigned long v = strtoul(p, &end, 16);
    // strtoul would take a sign and turn "-1" into a huge number, and it stops quietly at the
    // first foreign character; both are ruled out here, so "12G" fails. The limit is inclusive:
    // with 0xFF, "0xFF" passes and "0x100" does not. On failure *out keeps its old value.
    if (errno != 0 || *end != '\0' || *p == '-' || *p == '+' || v > limit)
        return false;
    *out = static_cast<unsigned>(v);
    return true;
}
// A decimal field up to limit.
bool dec_field(const char *text, unsigned limit, unsigned *out)
{
    // Up to eight decimal digits cannot overflow the conversion. Leading zeros are harmless
    // because the base is fixed at 10: "010" is ten, not eight.
    if (*text == '\0' || strlen(text) > 8 || *text == '-' || *text == '+')
        return false;
    char *end = nullptr;
    errno = 0;
    unsigned long v = strtoul(text, &end, 10);
    // A hexadecimal "0x10" stops at the x and is refused, so a decimal field cannot be given in
    // the other notation by mistake.
    if (errno != 0 || *end != '\0' || v > limit)
        return false;
    *out = static_cast<unsigned>(v);
    return true;
}

// A field's number form and limit.
struct FieldKind {
    // True reads the field with dec_field, false with hex_field.
    bool decimal;
    // Largest value accepted, itself included.
    unsigned limit;
};

// Cuts value into at most n fields (missing trailing fields are 0) and
// reads each by its kind; -1 (logged at level 3 with the value) for too
// many fields or a field that is no number of its kind.
int read_fields(const char *who, int module, const char *value, const FieldKind *kinds, int n, unsigned *out)
{
    // The pieces in f are cut from this local copy, so they are valid only inside this function;
    // the numbers in out are what survives.
    char buf[CMD_VALUE_SIZE];
    // Sixteen places bound n; the largest list used in this code has eight fields.
    char *f[16];
    int got = sys_split_fields(value, buf, sizeof buf, f, n);
    if (got < 0) {
        Log_Output(3, module, "%s: illegal value [%s].", who, value);
        return -1;
    }
    for (int i = 0; i < n; i++) {
        // Zero goes in first because the field readers leave *out alone for a missing field. A GPI
        // input value holding just trigger 0x02 and target 0x00 thus becomes 2, 0, 0, 0, 0, which
        // dcu_check_gpiinassign accepts as action 0.
        out[i] = 0;
        // The limit of each kind is what lets the encoders pass the result to msg_byte or
        // msg_short without losing high bits.
        if (i < got && !(kinds[i].decimal ? dec_field(f[i], kinds[i].limit, &out[i])
                                         : hex_field(f[i], kinds[i].limit, &out[i]))) {
            Log_Output(3, module, "%s: illegal value [%s].", who, value);
            return -1;
        }
    }
    return 0;
}

// HB and HS read hexadecimal, DB and DS decimal; HB and DB stop at a byte, HS and DS at 16 bits. A
// field sent with msg_byte needs one of the byte kinds.
constexpr FieldKind HB{false, 0xFF};
constexpr FieldKind HS{false, 0xFFFF};
constexpr FieldKind DB{true, 0xFF};
constexpr FieldKind DS{true, 0xFFFF};

// ---- validation of the GPI assignments -------------------------------------------------

// The formats a level item may name.
bool is_format(unsigned v)
{
    // The ranges have gaps: 0x1084 to 0x1086 and 0x108C to 0x108E are not accepted as formats.
    return in_range(v, 0x1080, 0x1083) || in_range(v, 0x1087, 0x108B) || in_range(v, 0x108F, 0x1093);
}
bool is_aspect(unsigned v) { return v == 0x1003 || v == 0x1004; }
bool is_aspect_or_format(unsigned v) { return is_aspect(v) || is_format(v); }
// A bank's transition, keys and sub transition (high byte 1-4).
bool is_bank_region(unsigned v)
{
    // A region number carries the bank in its high byte and the part of the bank in the low byte.
    // 0x0215 is bank 2 with low byte 0x15 and passes; 0x0119 fails on the low byte and 0x0510 on
    // the bank.
    unsigned bank = v >> 8, low = v & 0xFF;
    return in_range(bank, 1, 4) && (in_range(low, 0x10, 0x18) || low == 0x30);
}
// A bank's keys only.
bool is_key_region(unsigned v)
{
    // Narrower than is_bank_region: low bytes 0x10 and 0x30 are left out, so 0x0211 passes and
    // 0x0210 does not.
    unsigned bank = v >> 8, low = v & 0xFF;
    return in_range(bank, 1, 4) && in_range(low, 0x11, 0x18);
}
// The regions that take aspect items only.
bool is_aspect_region(unsigned v)
{
    // The two low bytes here are disjoint from those of is_bank_region, so no region number
    // satisfies both tests.
    unsigned bank = v >> 8, low = v & 0xFF;
    return in_range(bank, 1, 4) && (low == 0x00 || low == 0x20);
}

// The checks log under the encoder's name, so a refused value shows in the log beside that
// encoder's ENTER line.
const char *const GIN = "pnl_enc_dcu_gpiinassign";
const char *const GOUT = "pnl_enc_dcu_gpioutassign";

// Returns -1 in every case, which lets a check log its reason and leave in a single statement.
int refuse(const char *who, int module, const char *reason)
{
    Log_Output(3, module, "%s: %s", who, reason);
    return -1;
}

// The level items of a "_LEVEL" trigger.
int check_input_level(unsigned item_h, unsigned item_l, unsigned region)
{
    const int M = LOGMOD_ES_DCUGPI;
    // The region is judged first, together with the items it allows; the second half then checks
    // the two items against each other. A value has to pass both halves. In this range the low
    // byte is a bitmap and needs at least one bit: 0x1001 passes, 0x1000 does not.
    if (in_range(region, 0x1000, 0x10FF)) {
        if ((region & 0xFF) == 0)
            return refuse(GIN, M, "VQE Bitmap is 0.");
    } else if (region == 0) {
        // Without a region only the items 0x0100 to 0x0109, 0x1001 and 0x1002, or no items at all,
        // are possible. Formats, aspects and 0x1005 or 0x1006 need a region.
        if (!(in_range(item_h, 0x0100, 0x0109) || in_range(item_h, 0x1001, 0x1002) || (item_h == 0 && item_l == 0)))
            return refuse(GIN, M, "arg1 and arg2 must be 0.(VF)");
    } else if (is_aspect_region(region)) {
        // Both items must be aspects here. The second half alone would let an aspect be paired
        // with a format.
        if (!is_aspect(item_h) || !is_aspect(item_l))
            return refuse(GIN, M, "Illegal Region No.(VF)");
    } else if (region != 0xF000 && region != 0xF001) {
        // 0xF000 and 0xF001 set no condition on the items at this point; the second half still
        // applies to them.
        return refuse(GIN, M, "Illegal Region No.");
    }
    // No item at all is valid only as three zeros. With region 0x1001 the first half passes, but
    // the value is refused here because the region is not zero.
    if (item_h == 0) {
        if (item_l != 0)
            return refuse(GIN, M, "arg2 must be 0.(VF)");
        if (region != 0)
            return refuse(GIN, M, "Illegal Region No.(VF)");
    } else if (in_range(item_h, 0x0100, 0x0109)) {
        // These items stand alone, so the second place must stay empty.
        if (item_l != 0)
            return refuse(GIN, M, "arg2 must be 0.");
    } else if (in_range(item_h, 0x1001, 0x1002)) {
        // Both items come from the same pair of numbers; they may be equal or stand in either
        // order.
        if (!in_range(item_l, 0x1001, 0x1002))
            return refuse(GIN, M, "Illegal arg2.(VF)");
    } else if (is_aspect_or_format(item_h)) {
        // Zero would also fail the next test; it is caught first to give it a message of its own.
        if (item_l == 0)
            return refuse(GIN, M, "arg1 must be 0.(VF)");
        // Aspects and formats may be mixed: 0x1003 with 0x1080 passes, for example with region
        // 0x1001.
        if (!is_aspect_or_format(item_l))
            return refuse(GIN, M, "Illegal arg2.(VF)");
    } else if (in_range(item_h, 0x1005, 0x1006)) {
        if (!in_range(item_l, 0x1005, 0x1006))
            return refuse(GIN, M, "Illegal Arg2");
    } else {
        return refuse(GIN, M, "Illegal Action NO.");
    }
    return 0;
}

// The action of an edge trigger; reg is item_l.
int check_input_action(unsigned trigger, unsigned action, unsigned reg, unsigned region)
{
    const int M = LOGMOD_ES_DCUGPI;
    // The action number decides which of register and region must be zero and which must name
    // something. The trigger matters for action 29 only.
    switch (action) {
    // These actions take no operand, so leftovers in either field are refused.
    case 0:
    case 3:
    case 4:
    case 28:
        if (reg != 0)
            return refuse(GIN, M, "Register must be 0.");
        if (region != 0)
            return refuse(GIN, M, "Region must be 0.");
        return 0;
    case 1:
    case 2:
        // Takes a bank's transition, keys or sub transition, such as 0x0110, 0x0111 or 0x0130, but
        // no register.
        if (!is_bank_region(region))
            return refuse(GIN, M, "Illegal Region NO.(no level).");
        if (reg != 0)
            return refuse(GIN, M, "Register must be 0.(AT)");
        return 0;
    case 9:
    case 10:
    case 11:
        // The same conditions as for actions 0, 3, 4 and 28; only the text about the register
        // differs.
        if (reg != 0)
            return refuse(GIN, M, "Register No. must be 0.");
        if (region != 0)
            return refuse(GIN, M, "Region must be 0.");
        return 0;
    case 12:
    case 13:
    case 16:
    case 20:
    case 23:
    case 26:
    case 27:
        // These work on a register, so zero means that none was named. The region has no meaning
        // for them and must be zero.
        if (reg == 0)
            return refuse(GIN, M, "Illegal Register No..");
        if (region != 0)
            return refuse(GIN, M, "Region must be 0.");
        return 0;
    case 17:
        // The one action here that needs both operands: a bank's key and a register, for example
        // region 0x0211 with register 5.
        if (!is_key_region(region))
            return refuse(GIN, M, "Illegal Region NO.(no level).");
        if (reg == 0)
            return refuse(GIN, M, "Illegal Register No..");
        return 0;
    case 29:
        // For this action reg carries a primary input number from 1 to 80 instead of a register.
        // The region bounds are hexadecimal, so 0x0601 to 0x0630 spans 48 regions, not 30.
        if (trigger != 2 && trigger != 3)
            return refuse(GIN, M, "Illegal Trigger Type for Aux Override.");
        if (!in_range(reg, 1, 80))
            return refuse(GIN, M, "Illegal Primary Input No..");
        if (!in_range(region, 0x0601, 0x0630))
            return refuse(GIN, M, "Illegal Region.");
        return 0;
    case 32:
    case 33:
    case 34:
    case 38:
    case 39:
        // This group accepts just the two regions 0x0711 and 0x0712.
        if (!in_range(region, 0x0711, 0x0712))
            return refuse(GIN, M, "Illegal Region NO.(no level).");
        if (reg != 0)
            return refuse(GIN, M, "Register No. must be 0.");
        return 0;
    case 35:
    case 36:
    case 37:
        // This group has regions of its own, 0x0721 to 0x0728; those of the group above are
        // refused here.
        if (!in_range(region, 0x0721, 0x0728))
            return refuse(GIN, M, "Illegal Region NO.(no level).");
        if (reg != 0)
            return refuse(GIN, M, "Register No. must be 0.");
        return 0;
    default:
        // Numbers without a case, such as 5 or 30, end here, so a new action needs a case with its
        // operand rules before it can be written.
        return refuse(GIN, M, "Illegal Action NO.(no level).");
    }
}

} // namespace

// The GPI input assignment: trigger, target, item_h, item_l, region.
int dcu_check_gpiinassign(unsigned trigger, unsigned target, unsigned item_h, unsigned item_l, unsigned region)
{
    // The target is checked before the trigger because the rule is the same for level and edge
    // triggers.
    if (target > 4)
        return refuse(GIN, LOGMOD_ES_DCUGPI, "Illegal Target Type");
    // The trigger decides what the third and fourth values mean: with trigger 1 they are the two
    // level items, with the others an action number and its register.
    if (trigger == 1)
        return check_input_level(item_h, item_l, region);
    // Trigger 1 is already gone, so this takes 0, 2, 3 and 4.
    if (trigger <= 4)
        return check_input_action(trigger, item_h, item_l, region);
    return refuse(GIN, LOGMOD_ES_DCUGPI, "Illegal Trigger Type");
}

namespace {

// The pulse of an edge trigger of an output (texts of the main check).
int check_output_pulse(unsigned trigger, unsigned width, unsigned timing)
{
    // The caller has dealt with trigger 1 and refused 5 and above, so the last branch stands for
    // triggers 2 and 3.
    const int M = LOGMOD_ES_DCUGPI;
    if (trigger == 0) {
        if (width != 0)
            return refuse(GOUT, M, "PULSE_WIDTH is not 0.");
        if (timing != 0)
            return refuse(GOUT, M, "PULSE_TIMING is not 0.");
    } else if (trigger == 4) {
        // Trigger 4 has no pulse width but still has a timing of 0 to 2.
        if (width != 0)
            return refuse(GOUT, M, "PULSE_WIDTH is not 0.");
        if (timing >= 3)
            return refuse(GOUT, M, "Illegal Palse Timing.");
    } else {
        // Triggers 2 and 3 need a real width: 1 to 60 pass, 0 and 61 do not.
        if (!in_range(width, 1, 60))
            return refuse(GOUT, M, "Illegal Palse Width.");
        if (timing >= 3)
            return refuse(GOUT, M, "Illegal Palse Timing.");
    }
    return 0;
}

// The statuses that take no operand. The first part of dcu_check_gpioutassign has already required
// zero in all their operand fields.
bool is_plain_status(unsigned a) { return a == 0 || a == 24 || a == 25 || a == 40 || a == 1048 || a == 1049; }

} // namespace

// The GPI output assignment: trigger, target, sts_act, register,
// pulsewidth, pulsetiming, region.
int dcu_check_gpioutassign(unsigned trigger, unsigned target, unsigned act, unsigned reg, unsigned width,
                           unsigned timing, unsigned region)
{
    const int M = LOGMOD_ES_DCUGPI;
    // First by action.
    if (act == 0) {
        // Action 0 has its operands fully checked in this branch, pulse included, which is why the
        // later part can accept it without looking again.
        if (reg != 0)
            return refuse(GOUT, M, "Register must be 0.");
        if (trigger == 0 || trigger == 1) {
            if (width != 0)
                return refuse(GOUT, M, "Palse Width must be 0.");
            if (timing != 0)
                return refuse(GOUT, M, "Palse Timing must be 0.");
        } else if (trigger == 4) {
            if (width != 0)
                return refuse(GOUT, M, "PULSE_WIDTH is not 0.");
            if (timing >= 3)
                return refuse(GOUT, M, "Illegal Palse Timing.");
        } else if (trigger == 2 || trigger == 3) {
            // A write with trigger 2, action 0 and the remaining fields left out is refused here:
            // the missing width was read as 0, and an edge pulse needs 1 to 60.
            if (!in_range(width, 1, 60))
                return refuse(GOUT, M, "Illegal Palse Width.");
            if (timing >= 3)
                return refuse(GOUT, M, "Illegal Palse Timing.");
        } else {
            return refuse(GOUT, M, "Illegal Trigger Type");
        }
        if (region != 0)
            return refuse(GOUT, M, "Region must be 0.");
    } else if (act == 24 || act == 25 || act == 40 || act == 1048 || act == 1049) {
        // These statuses carry nothing but their number. Whether the trigger and target allow them
        // is decided further down.
        if (reg != 0)
            return refuse(GOUT, M, "Register must be 0.");
        if (width != 0)
            return refuse(GOUT, M, "Palse Width must be 0.");
        if (timing != 0)
            return refuse(GOUT, M, "Palse Timing must be 0.");
        if (region != 0)
            return refuse(GOUT, M, "Region must be 0.");
    }
    // Then by trigger and target.
    if (trigger == 1) {
        // Targets 0 to 4 know more statuses than targets 0x30 and 0x31, so each group of targets
        // has its own list.
        if (target <= 4) {
            // Left empty on purpose: the operands of these statuses were checked above.
            if (is_plain_status(act)) {
            } else if (act == 2) {
                // For status 2 the region is optional, but if given it must be a bank's key: 0 and
                // 0x0111 pass, 0x0110 does not.
                if (region != 0 && !is_key_region(region))
                    return refuse(GOUT, M, "Illegal Region No.");
                if (reg != 0)
                    return refuse(GOUT, M, "Register must be 0.(Trigger Type is Status)");
                if (width != 0)
                    return refuse(GOUT, M, "Palse Width must be 0.(Trigger Type is Status)");
                if (timing != 0)
                    return refuse(GOUT, M, "Palse Timing must be 0.(Trigger Type is Status)");
            } else if (act == 17) {
                // As a status, 17 must name a key region. The same number under an edge trigger
                // may also leave the region at 0.
                if (!is_key_region(region))
                    return refuse(GOUT, M, "Illegal Region NO.(no level).");
                if (reg == 0)
                    return refuse(GOUT, M, "Illegal Register No..");
                if (width != 0)
                    return refuse(GOUT, M, "Palse Width must be 0.(Trigger Type is Status)");
                if (timing != 0)
                    return refuse(GOUT, M, "Palse Timing must be 0.(Trigger Type is Status)");
            } else {
                return refuse(GOUT, M, "Illegal Status No.(SCU)");
            }
        } else if (target == 0x30 || target == 0x31) {
            // Fewer statuses than for the other targets: 25 and 1049 are refused. Each status let
            // through has had its operands checked in the first part.
            if (!(act == 0 || act == 24 || act == 40 || act == 1048))
                return refuse(GOUT, M, "Illegal Status No.(DCU)");
        } else {
            return refuse(GOUT, M, "Illegal Target Type");
        }
        // Each path above has already required zero here. The test still catches a status that is
        // added to the lists without a pulse check of its own.
        if (width != 0)
            return refuse(GOUT, M, "PULSE_WIDTH is not 0");
        if (timing != 0)
            return refuse(GOUT, M, "PULSE_TIMING is not 0");
        return 0;
    }
    // Trigger 1 returned above, so 0, 2, 3 and 4 remain valid from here on.
    if (trigger >= 5)
        return refuse(GOUT, M, "Illegal Trigger Type");
    if (target <= 4) {
        // Nothing is left to check, because the first part covered register, pulse and region of
        // action 0.
        if (act == 0)
            return 0;
        if (act == 17) {
            // Region 0 is allowed here. Trigger 2, target 1, action 17, region 0x0211, width 30
            // and timing 1 pass this test and then the pulse check.
            if (region != 0 && !is_key_region(region))
                return refuse(GOUT, M, "Illegal Region NO");
            return check_output_pulse(trigger, width, timing);
        }
        if (act == 30)
            return check_output_pulse(trigger, width, timing);
        return refuse(GOUT, M, "Illegal Action No.");
    }
    if (target == 0x30 || target == 0x31) {
        // With an edge trigger these two targets accept action 0 alone, whose pulse was checked in
        // the first part.
        if (act != 0)
            return refuse(GOUT, M, "Illegal Status No.(Trigger is not level. Target is DCU. )");
        if (region != 0)
            return refuse(GOUT, M, "Illegal Region No.(Trigger is not level. Target is DCU. )");
        return 0;
    }
    return refuse(GOUT, M, "Illegal Target Type");
}

// The level items of a format-converter action.
int dcu_check_fcaction(unsigned item_h, unsigned item_l)
{
    // The name of the encoder that calls this check, so that its refusals are logged under it.
    const char *who = "pnl_enc_dcu_fcactionassign";
    const int M = LOGMOD_ES_DCUGPI;
    // Two zeros mean that no action is assigned and are valid; a second item without a first is
    // not.
    if (item_h == 0) {
        if (item_l != 0)
            return refuse(who, M, "arg2 must be 0.(VF)");
        return 0;
    }
    // The same pairing rule as for level inputs, without a region: any two of the aspects and
    // formats go together, so 0x1003 with 0x1080 passes.
    if (is_aspect_or_format(item_h)) {
        if (item_l == 0)
            return refuse(who, M, "arg1 must be 0.(VF)");
        if (!is_aspect_or_format(item_l))
            return refuse(who, M, "Illegal arg2.(VF)");
        return 0;
    }
    return refuse(who, M, "Illegal Action NO.");
}

namespace {

// ---- GPI leaves --------------------------------------------------------------------------

// The config command of the unit (num_arg1 1 or 2), or 0.
uint16_t unit_cmd(const ClientCmdData_t *r, uint16_t unit1)
{
    // The command for unit 2 lies a fixed step above that of unit 1, so the encoders name only the
    // unit 1 command. The result 0 stands for a refused unit, and callers must test for it before
    // building a message.
    if (r->num_arg1 == 1)
        return unit1;
    if (r->num_arg1 == 2)
        return static_cast<uint16_t>(unit1 + DCU_UNIT2_STEP);
    return 0;
}

// A config leaf: input number (byte) or output number (16 bits), the slot
// byte.
int enc_conf(const char *who, ClientCmdData_t *r, CmdData **list, uint16_t unit1, bool output)
{
    Verb v;
    if (!enc_enter(who, LOGMOD_ES_DCUGPI, r, list, &v))
        return -1;
    // Settled before anything is built, so a request with another unit number leaves the list
    // untouched.
    uint16_t cmd = unit_cmd(r, unit1);
    if (cmd == 0)
        return -1;
    PnlMsg m;
    msg_start(&m, r->aid, cmd);
    // Output numbers run up to 270, which does not fit a byte: 270 is sent as 01 0E. Input numbers
    // take a single byte.
    if (output)
        msg_short(&m, r->cmdargp->cmd2);
    else
        msg_byte(&m, r->cmdargp->cmd2);
    if (v == V_WRITE) {
        unsigned slot = 0;
        // The slot is read as hexadecimal even without "0x": "32" is slot 50, while "50" is 0x50
        // and fails the range test below.
        if (!hex_field(r->value, 0xFF, &slot)) {
            Log_Output(3, LOGMOD_ES_DCUGPI, "%s: illegal value [%s].", who, r->value);
            return -1;
        }
        // The range test below would refuse these two as well; they are picked out first to log a
        // different reason.
        if (slot == 0x80 || slot == 0x81) {
            Log_Output(3, LOGMOD_ES_DCUGPI, "%s: Can't change %s Assign Type", who, output ? "Output" : "Input");
            return -1;
        }
        // Slots 0x01 to 0x32 are 1 to 50 in decimal. 0xFF is the one value accepted outside that
        // range, and 0 is refused.
        if (!in_range(slot, 0x01, 0x32) && slot != 0xFF) {
            Log_Output(3, LOGMOD_ES_DCUGPI, "%s: Illegal %s Assign Type", who, output ? "Output" : "Input");
            return -1;
        }
        msg_byte(&m, slot);
    }
    return enc_finish(who, LOGMOD_ES_DCUGPI, v, &m, list);
}

// ---- decoders ---------------------------------------------------------------------------

unsigned char DcuQuery[PNL_QUERY_SIZE];

// Repacks the subscription's first read and reads the item; the position
// of the value behind the key bytes, or -1. *due tells whether the value
// is to be reported.
int dcu_read(const char *who, int module, const Clientdmb *block, bool *due)
{
    Log_Output(0, module, "%s: ENTER", who);
    // Two bytes are needed just to read the frame's length field.
    if (block == nullptr || block->length < 2)
        return -1;
    // The length field does not count its own two bytes.
    int framelen = get_be16(block->cmd_array) + 2;
    // A frame that claims more bytes than the block holds is given up before it is unpacked.
    // DcuQuery is one buffer shared by the decoders here, so a value must be formatted before the
    // next item is read.
    if (framelen > block->length || pnl_dec_pack_pnlcommand(framelen, block->cmd_array, DcuQuery) != 0) {
        Log_Output(3, module, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    // The count covers what follows its field, so adding 4 gives the first byte behind the query,
    // where the value starts. A query with one key byte is 9 bytes long with count 5, and its
    // value is at offset 9.
    int at = get_be16(DcuQuery + 2) + 4;
    int flags = panel_bridgefunc_bufaccess(RD_DATA, DcuQuery);
    if (flags < 0) {
        Log_Output(3, module, "%s: no mirror item, EXIT", who);
        return -1;
    }
    *due = (flags & MIF_NEEDSEND) != 0 || TallyMode != 0;
    return at;
}

// Reads in the host's byte order, unlike get_be16, so use it for 16-bit fields of a mirror item
// and not for message headers. The copy avoids an unaligned access. On a little-endian host the
// bytes 81 10 give 0x1081.
uint16_t host16(const unsigned char *p)
{
    uint16_t v;
    memcpy(&v, p, 2);
    return v;
}

// Fails when there is not even room for the terminator. Otherwise the caller holds a valid empty
// string, whatever happens afterwards.
int start_value(char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    return 0;
}

// Writes a due value from the item's bytes.
using ValueFormat = void (*)(char *value, int size, const unsigned char *p);

// Empties the value, reads the item and, when it is due, writes its value.
int dec_item(const char *who, int module, Clientdmb *block, char *value, int size, ValueFormat format)
{
    bool due = false;
    // Emptied before the read, so a failed read or a value that is not due leaves an empty string
    // instead of old text.
    if (start_value(value, size) != 0)
        return -1;
    int at = dcu_read(who, module, block, &due);
    if (at < 0)
        return -1;
    // A value that is not due still returns 0 with the empty string, so the caller can tell
    // "nothing to report" from a failure, which is -1. The formatter reads straight from the
    // shared DcuQuery.
    if (due)
        format(value, size, DcuQuery + at);
    return 0;
}

// Prints in a form hex_field reads back: slot 10 appears as 0x0A.
void format_hex_byte(char *value, int size, const unsigned char *p)
{
    snprintf(value, static_cast<size_t>(size), "0x%02X", p[0]);
}

} // namespace

int pnl_enc_dcu_inputconf(ClientCmdData_t *r, CmdData **list)
{
    return enc_conf("pnl_enc_dcu_inputconf", r, list, DCU_CMD_INPUTCONF, false);
}

// True sends the output number in two bytes; the input leaf sends one.
int pnl_enc_dcu_outputconf(ClientCmdData_t *r, CmdData **list)
{
    return enc_conf("pnl_enc_dcu_outputconf", r, list, DCU_CMD_OUTPUTCONF, true);
}

int pnl_enc_dcu_gpiinassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = GIN;
    Verb v;
    if (!enc_enter(who, LOGMOD_ES_DCUGPI, r, list, &v))
        return -1;
    PnlMsg m;
    // Command and slot come from the table row, cmd1 and cmd2, and do not depend on a unit number.
    msg_start(&m, r->aid, r->cmdargp->cmd1);
    msg_byte(&m, r->cmdargp->cmd2);
    if (v == V_WRITE) {
        // The order is that of the check's parameters and of the message: trigger and target as
        // bytes, then three 16-bit values. All five are hexadecimal, so action 29 is written 0x1D.
        static constexpr FieldKind kinds[5] = {HB, HB, HS, HS, HS};
        unsigned f[5];
        // The check must come second, because f is filled only when read_fields succeeds. The
        // value 0x01, 0x00, 0x1003, 0x1004, 0x0100 passes: trigger 1 means level, 0x0100 is an
        // aspect region and both items are aspects. It is sent as 01 00 10 03 10 04 01 00 behind
        // the slot.
        if (read_fields(who, LOGMOD_ES_DCUGPI, r->value, kinds, 5, f) != 0 ||
            dcu_check_gpiinassign(f[0], f[1], f[2], f[3], f[4]) != 0)
            return -1;
        msg_byte(&m, f[0]);
        msg_byte(&m, f[1]);
        msg_short(&m, f[2]);
        msg_short(&m, f[3]);
        msg_short(&m, f[4]);
    }
    return enc_finish(who, LOGMOD_ES_DCUGPI, v, &m, list);
}

int pnl_enc_dcu_fcactionassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_dcu_fcactionassign";
    Verb v;
    if (!enc_enter(who, LOGMOD_ES_DCUGPI, r, list, &v))
        return -1;
    // The rows "FC1" and "FC2" set this argument to 0 and 1. It is sent as the second key byte,
    // behind the slot, in queries as well as in writes.
    if (r->num_arg1 > 1)
        return -1;
    PnlMsg m;
    msg_start(&m, r->aid, r->cmdargp->cmd1);
    msg_byte(&m, r->cmdargp->cmd2);
    msg_byte(&m, r->num_arg1);
    if (v == V_WRITE) {
        static constexpr FieldKind kinds[2] = {HS, HS};
        unsigned f[2];
        // As with the GPI leaves, nothing is queued when the number form or the pairing is wrong.
        if (read_fields(who, LOGMOD_ES_DCUGPI, r->value, kinds, 2, f) != 0 || dcu_check_fcaction(f[0], f[1]) != 0)
            return -1;
        msg_short(&m, f[0]);
        msg_short(&m, f[1]);
    }
    return enc_finish(who, LOGMOD_ES_DCUGPI, v, &m, list);
}

int pnl_enc_dcu_gpioutassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = GOUT;
    Verb v;
    if (!enc_enter(who, LOGMOD_ES_DCUGPI, r, list, &v))
        return -1;
    PnlMsg m;
    msg_start(&m, r->aid, r->cmdargp->cmd1);
    msg_byte(&m, r->cmdargp->cmd2);
    if (v == V_WRITE) {
        // Every field is hexadecimal, the pulse width too: status 24 is written 0x18, 1048 is
        // 0x418 and a width of 60 is 0x3C.
        static constexpr FieldKind kinds[7] = {HB, HB, HS, HS, HS, HS, HS};
        unsigned f[7];
        if (read_fields(who, LOGMOD_ES_DCUGPI, r->value, kinds, 7, f) != 0 ||
            dcu_check_gpioutassign(f[0], f[1], f[2], f[3], f[4], f[5], f[6]) != 0)
            return -1;
        msg_byte(&m, f[0]);
        msg_byte(&m, f[1]);
        // Action, register, width, timing and region follow the two bytes as 16-bit values, twelve
        // value bytes in all behind the slot.
        for (int i = 2; i < 7; i++)
            msg_short(&m, f[i]);
    }
    return enc_finish(who, LOGMOD_ES_DCUGPI, v, &m, list);
}

int pnl_enc_dcu_testfire(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_dcu_testfire";
    Log_Output(0, LOGMOD_ES_DCUGPI, "%s: ENTER", who);
    // Test fire has no state to query, so verbs other than a write are refused.
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || verb_of(r->cmdid) != V_WRITE)
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[1];
    unsigned slot = 0;
    // Only the first field counts.
    snprintf(buf, sizeof buf, "%s", r->value);
    // Cuts at the first comma or blank, in a copy so that the request's value stays as it was:
    // "5,1" fires slot 5. A value that starts with a blank becomes empty and is refused below.
    buf[strcspn(buf, ", ")] = '\0';
    f[0] = buf;
    // The slot is decimal here, unlike in the config leaves, and counts from 1.
    if (!dec_field(f[0], 0xFF, &slot) || slot == 0 || slot > DCU_GPI_SLOTS)
        return -1;
    PnlMsg m;
    msg_start(&m, r->aid, r->cmdargp->cmd1);
    msg_byte(&m, 2);
    msg_byte(&m, slot);
    // Queued directly instead of through enc_finish, so the command goes out without the write bit
    // although the verb is a write.
    return msg_queue(who, LOGMOD_ES_DCUGPI, &m, list);
}

int pnl_dec_dcu_inputconf(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_item("pnl_dec_dcu_inputconf", LOGMOD_ES_DCUGPI, block, value, size, format_hex_byte);
}

int pnl_dec_dcu_outputconf(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_item("pnl_dec_dcu_outputconf", LOGMOD_ES_DCUGPI, block, value, size, format_hex_byte);
}

int pnl_dec_dcu_gpiinassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_item("pnl_dec_dcu_gpiinassign", LOGMOD_ES_DCUGPI, block, value, size,
                    [](char *value, int size, const unsigned char *p) {
                        // The item holds two bytes and then three 16-bit values at offsets 2, 4
                        // and 6, in the order pnl_enc_dcu_gpiinassign takes them, so the text can
                        // be written back as it is.
                        snprintf(value, static_cast<size_t>(size), "0x%02X,0x%02X,0x%04x,0x%04x,0x%04x", p[0], p[1],
                                 host16(p + 2), host16(p + 4), host16(p + 6));
                    });
}

int pnl_dec_dcu_fcactionassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_item("pnl_dec_dcu_fcactionassign", LOGMOD_ES_DCUGPI, block, value, size,
                    [](char *value, int size, const unsigned char *p) {
                        snprintf(value, static_cast<size_t>(size), "0x%04x,0x%04x", host16(p), host16(p + 2));
                    });
}

int pnl_dec_dcu_gpioutassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_item("pnl_dec_dcu_gpioutassign", LOGMOD_ES_DCUGPI, block, value, size,
                    [](char *value, int size, const unsigned char *p) {
                        // The fields come in the encoder's order, with 16-bit values at the even
                        // offsets 2 to 10. All are hexadecimal, so a pulse width of 60 reads
                        // 0x003c.
                        snprintf(value, static_cast<size_t>(size), "0x%02X,0x%02X,0x%04x,0x%04x,0x%04x,0x%04x,0x%04x",
                                 p[0], p[1], host16(p + 2), host16(p + 4), host16(p + 6), host16(p + 8), host16(p + 10));
                    });
}

int pnl_dec_dcu_testfire(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    // There is nothing to read back for a one-time action, so the answer is an empty value and
    // success.
    start_value(value, size);
    return 0;
}

// ---- Option forms -------------------------------------------------------------------------

namespace {

int enc_option(const char *who, ClientCmdData_t *r, CmdData **list, const FieldKind *kinds, const bool *wide,
               int n)
{
    Log_Output(0, LOGMOD_ES_DCUGPI, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || verb_of(r->cmdid) != V_WRITE)
        return -1;
    // Eight places bound n; pnl-style key bytes are not added here, because the input, output or
    // slot number is itself the first field of the value.
    unsigned f[8];
    // Fields are tested for number form and limit only, then sent in the order given.
    if (read_fields(who, LOGMOD_ES_DCUGPI, r->value, kinds, n, f) != 0)
        return -1;
    PnlMsg m;
    msg_start(&m, r->aid, r->cmdargp->cmd1);
    for (int i = 0; i < n; i++) {
        // wide and kinds must agree place by place: a 16-bit kind sent as a byte would lose its
        // high half, and a byte kind sent wide would shift the fields behind it.
        if (wide[i])
            msg_short(&m, f[i]);
        else
            msg_byte(&m, f[i]);
    }
    // Set directly, as no verb but a write gets this far.
    msg_write(&m);
    return msg_queue(who, LOGMOD_ES_DCUGPI, &m, list);
}

} // namespace

int commandsetup_enc_dcu_inputaction(ClientCmdData_t *r, CmdData **list)
{
    // The first byte is the slot, which pnl_enc_dcu_gpiinassign takes from its row; the rest is
    // that encoder's trigger, target, two items and region, so the message data has the same
    // layout.
    static constexpr FieldKind kinds[6] = {HB, HB, HB, HS, HS, HS};
    static constexpr bool wide[6] = {false, false, false, true, true, true};
    return enc_option("commandsetup_enc_dcu_inputaction", r, list, kinds, wide, 6);
}

int commandsetup_enc_dcu_outputaction(ClientCmdData_t *r, CmdData **list)
{
    // The layout of an output assign with the slot in front. The pulse width, the sixth field, is
    // decimal here but hexadecimal in pnl_enc_dcu_gpioutassign: sixty is "60" here and "0x3C"
    // there.
    static constexpr FieldKind kinds[8] = {HB, HB, HB, HS, HS, DS, HS, HS};
    static constexpr bool wide[8] = {false, false, false, true, true, true, true, true};
    return enc_option("commandsetup_enc_dcu_outputaction", r, list, kinds, wide, 8);
}

int commandsetup_enc_dcu_inputconfig(ClientCmdData_t *r, CmdData **list)
{
    // The input number is decimal and the slot hexadecimal. The unit is not read from the request;
    // it lies in the row's command, which differs between the DCU1 and DCU2 tables.
    static constexpr FieldKind kinds[2] = {DB, HB};
    static constexpr bool wide[2] = {false, false};
    return enc_option("commandsetup_enc_dcu_inputconfig", r, list, kinds, wide, 2);
}

int commandsetup_enc_dcu_outputconfig(ClientCmdData_t *r, CmdData **list)
{
    // The output number needs the wide form: 270 is sent as 01 0E, followed by the slot byte.
    static constexpr FieldKind kinds[2] = {DS, HB};
    static constexpr bool wide[2] = {true, false};
    return enc_option("commandsetup_enc_dcu_outputconfig", r, list, kinds, wide, 2);
}

// ---- serial ports -----------------------------------------------------------------------------

namespace {

const int MS = LOGMOD_ES_DCUSERIAL;

// The header of a unit leaf: the unit's command and the port; false for a
// unit other than 1 or 2.
bool unit_header(PnlMsg *m, const ClientCmdData_t *r, uint16_t unit1)
{
    // On false the message has not been started, so the caller must not go on with it.
    uint16_t cmd = unit_cmd(r, unit1);
    if (cmd == 0)
        return false;
    msg_start(m, r->aid, cmd);
    msg_byte(m, r->num_arg2);
    return true;
}

// A word leaf: the word through the panel byte conversion of the command;
// a word outside the table empties the message and the encoder succeeds.
int enc_word(const char *who, ClientCmdData_t *r, CmdData **list, uint16_t unit1)
{
    Verb v;
    if (!enc_enter(who, MS, r, list, &v))
        return -1;
    PnlMsg m;
    if (!unit_header(&m, r, unit1))
        return -1;
    if (v == V_WRITE) {
        // The conversion below receives the message itself, from its second byte on, before
        // msg_queue would set the count, so the count has to be right already.
        put_be16(m.b + 2, static_cast<uint16_t>(m.n - 4));
        // The conversion gets a local copy with its size, so the request's value is left alone.
        char text[CMD_VALUE_SIZE];
        snprintf(text, sizeof text, "%s", r->value);
        if (pnl_convert_byte_std(m.b + 1, text, PNL_TEXT2CODE, static_cast<int>(sizeof text)) != 0) {
            // Nothing to send for a word the item does not know.
            cmddata_append(list, nullptr, 0);
            Log_Output(0, MS, "%s: EXIT", who);
            return 0;
        }
        // The conversion has put the code byte into the message right behind the port, so just the
        // length grows, from 9 to 10 bytes. msg_queue then sets the count again, from 5 to 6.
        m.n++;
    }
    return enc_finish(who, MS, v, &m, list);
}

// Appends the first `field` characters of the text, zero-filled.
void msg_name(PnlMsg *m, const char *text, int field)
{
    // field must not exceed DCU_PORTNAME_SIZE, the size of this buffer. The zero fill makes the
    // message length independent of the text.
    uint8_t name[DCU_PORTNAME_SIZE] = {};
    // Longer text is cut to the field. A name that fills it is sent without a terminating zero.
    size_t k = strnlen(text, static_cast<size_t>(field));
    memcpy(name, text, k);
    msg_bytes(m, name, field);
}

// The header of a P-Bus leaf: line (num_arg1) and device (num_arg2).
bool pbus_header(PnlMsg *m, const ClientCmdData_t *r)
{
    // Devices count from 0, so the number of devices itself is already too large.
    if (r->num_arg2 >= DCU_PBUS_DEVICES)
        return false;
    msg_start(m, r->aid, r->cmdargp->cmd1);
    msg_byte(m, r->num_arg1);
    msg_byte(m, r->num_arg2);
    return true;
}

// An indexed leaf: after the header (a P-Bus device's, or else the port
// of unit1's command) the index (the row's cmd2, first to last), then a
// decimal byte value up to most.
struct IndexLeaf {
    // True addresses a P-Bus line and device, false a serial port of a unit.
    bool pbus;
    // The command for unit 1; not used when pbus is set, where the row's cmd1 supplies the
    // command.
    uint16_t unit1;
    // Lowest and highest index and the highest value, all inclusive.
    unsigned first, last, most;
};

int enc_indexed(const char *who, ClientCmdData_t *r, CmdData **list, const IndexLeaf &k)
{
    Verb v;
    if (!enc_enter(who, MS, r, list, &v))
        return -1;
    unsigned item = r->cmdargp->cmd2;
    PnlMsg m;
    // The index is tested first, so a message is started only for a row inside the range. Either
    // header function may still refuse the request.
    if (item < k.first || item > k.last || !(k.pbus ? pbus_header(&m, r) : unit_header(&m, r, k.unit1)))
        return -1;
    // Sent for a query too, since the index is part of the item's key.
    msg_byte(&m, item);
    if (v == V_WRITE) {
        unsigned val = 0;
        if (!dec_field(r->value, k.most, &val)) {
            Log_Output(3, MS, "%s: illegal value [%s].", who, r->value);
            return -1;
        }
        msg_byte(&m, val);
    }
    return enc_finish(who, MS, v, &m, list);
}

// A constant leaf: the index up to limit after the port, a decimal byte
// value.
int enc_constant(const char *who, ClientCmdData_t *r, CmdData **list, uint16_t unit1, unsigned limit)
{
    // Index 0 is accepted because the tables differ: the "Extended VTR" rows count from 0, the
    // others from 1.
    return enc_indexed(who, r, list, {false, unit1, 0, limit, 0xFF});
}

// A name leaf: a port's (unit header) or a P-Bus device's; a write sends
// the value as a name of `field` bytes or, for a clear, takes "null" only
// and sends an empty name. A refused value is logged with `error`.
struct NameLeaf {
    bool pbus;
    // Set for a leaf that erases the name instead of setting it.
    bool clear;
    // Length of the name in the message; at most DCU_PORTNAME_SIZE, as msg_name requires.
    int field;
    const char *error;
};

int enc_name(const char *who, ClientCmdData_t *r, CmdData **list, const NameLeaf &k)
{
    Verb v;
    if (!enc_enter(who, MS, r, list, &v))
        return -1;
    PnlMsg m;
    // 0x3001 is the unit 1 name command; a P-Bus name takes its command from the row instead.
    if (!(k.pbus ? pbus_header(&m, r) : unit_header(&m, r, 0x3001)))
        return -1;
    if (v == V_WRITE) {
        // A clear must be confirmed with the exact word "null". A set refuses an empty value, so a
        // name cannot be erased through it by accident.
        if (k.clear ? strcmp(r->value, "null") != 0 : r->value[0] == '\0') {
            Log_Output(0, MS, "%s: ERROR, %s", who, k.error);
            return -1;
        }
        // A clear sends a full field of zeros, so both kinds of write have the same length.
        msg_name(&m, k.clear ? "" : r->value, k.field);
    }
    return enc_finish(who, MS, v, &m, list);
}

} // namespace

// This and the word leaves below differ only in the unit 1 command they pass; unit_cmd moves it to
// unit 2 when the request's num_arg1 is 2.
int pnl_enc_dcu_serialtype(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialtype", r, list, 0x3000);
}
int pnl_enc_dcu_serialscu(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialscu", r, list, 0x3002);
}
int pnl_enc_dcu_serialvtrtcsrc(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialvtrtcsrc", r, list, 0x3201);
}
int pnl_enc_dcu_serialddrrk7ltype(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialddrrk7ltype", r, list, 0x3301);
}
int pnl_enc_dcu_serialddrrk7ltcsrc(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialddrrk7ltcsrc", r, list, 0x3302);
}
int pnl_enc_dcu_serialddrvdcptype(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialddrvdcptype", r, list, 0x3401);
}
int pnl_enc_dcu_serialddrvdcptcsense(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialddrvdcptcsense", r, list, 0x3402);
}
int pnl_enc_dcu_serialddrvdcpnamemode(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialddrvdcpnamemode", r, list, 0x3403);
}
int pnl_enc_dcu_serialddrvdcp_framectrmode(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialddrvdcp_framectrmode", r, list, 0x3404);
}
int pnl_enc_dcu_serialddrvdcp_loop(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialddrvdcp_loop", r, list, 0x3405);
}
int pnl_enc_dcu_serialddrvdcp_recue(ClientCmdData_t *r, CmdData **list)
{
    return enc_word("pnl_enc_dcu_serialddrvdcp_recue", r, list, 0x3406);
}

// The last argument is the highest index, not a count; the table offers rows 1 to 16.
int pnl_enc_dcu_serialvtrconstant(ClientCmdData_t *r, CmdData **list)
{
    return enc_constant("pnl_enc_dcu_serialvtrconstant", r, list, 0x3200, 16);
}
int pnl_enc_dcu_serialddrrk7lconstant(ClientCmdData_t *r, CmdData **list)
{
    return enc_constant("pnl_enc_dcu_serialddrrk7lconstant", r, list, 0x3300, 9);
}
// The command comes from the base given here and the unit number, not from the cmd1 of the row.
int pnl_enc_dcu_serialddrvdcpconstant(ClientCmdData_t *r, CmdData **list)
{
    return enc_constant("pnl_enc_dcu_serialddrvdcpconstant", r, list, 0x3400, 9);
}
// The rows named "1" to "4" send index 0 to 3, which stays inside this limit.
int pnl_enc_dcu_serialdveousconstant(ClientCmdData_t *r, CmdData **list)
{
    return enc_constant("pnl_enc_dcu_serialdveousconstant", r, list, 0x3500, 4);
}

int pnl_enc_dcu_serialname(ClientCmdData_t *r, CmdData **list)
{
    return enc_name("pnl_enc_dcu_serialname", r, list, {false, false, DCU_PORTNAME_SIZE, "invalid serial port name"});
}

int pnl_enc_dcu_serialnameclear(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_dcu_serialnameclear";
    Verb v;
    if (!enc_enter(who, MS, r, list, &v))
        return -1;
    // unit_header is not used, because the port is not in num_arg2: it comes in the value.
    uint16_t cmd = unit_cmd(r, 0x3001);
    if (cmd == 0)
        return -1;
    PnlMsg m;
    msg_start(&m, r->aid, cmd);
    if (v == V_WRITE) {
        unsigned port = 0;
        // The value is the decimal port number, counted from 1. Port 3 is sent as 03 followed by a
        // name field of zeros.
        if (!dec_field(r->value, 0xFF, &port) || port < 1 || port > DCU_SERIAL_PORTS)
            return -1;
        msg_byte(&m, port);
        msg_name(&m, "", DCU_PORTNAME_SIZE);
    }
    return enc_finish(who, MS, v, &m, list);
}

int pnl_enc_dcu_serialstatus(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_dcu_serialstatus";
    Log_Output(0, MS, "%s: ENTER", who);
    // The status can only be read, so this encoder has no value and no write bit to deal with.
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || verb_of(r->cmdid) != V_READ)
        return -1;
    uint16_t cmd = unit_cmd(r, 0x300F);
    if (cmd == 0)
        return -1;
    PnlMsg m;
    // No port byte follows: one query covers the whole unit, and the decoder prints all its ports.
    msg_start(&m, r->aid, cmd);
    return msg_queue(who, MS, &m, list);
}

int pnl_enc_dcu_serialpbusname(ClientCmdData_t *r, CmdData **list)
{
    return enc_name("pnl_enc_dcu_serialpbusname", r, list, {true, false, DCU_PBUSNAME_SIZE, "invalid device name"});
}

int pnl_enc_dcu_serialpbusnameclear(ClientCmdData_t *r, CmdData **list)
{
    // Shares the command and header of the name leaf; the second flag makes it accept "null" and
    // send zeros.
    return enc_name("pnl_enc_dcu_serialpbusnameclear", r, list, {true, true, DCU_PBUSNAME_SIZE, "invalid value"});
}

int pnl_enc_dcu_serialpbusdelay(ClientCmdData_t *r, CmdData **list)
{
    // Index 1 up to the number of delays, each value 0 to 60. The unit command is 0 because P-Bus
    // leaves do not use it.
    return enc_indexed("pnl_enc_dcu_serialpbusdelay", r, list, {true, 0, 1, DCU_PBUS_DELAYS, 60});
}

namespace {

// A stored name of `field` bytes at the answer's value position, cut at
// its first zero and never read past its field.
template <int field> void format_name(char *value, int size, const unsigned char *p)
{
    // One byte longer than the longest name and zeroed, so a name that fills its field still ends
    // in a zero. field must not exceed DCU_PORTNAME_SIZE.
    char name[DCU_PORTNAME_SIZE + 1] = {};
    memcpy(name, p, static_cast<size_t>(field));
    snprintf(value, static_cast<size_t>(size), "%s", name);
}

} // namespace

int pnl_dec_dcu_serialname(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_item("pnl_dec_dcu_serialname", MS, block, value, size, format_name<DCU_PORTNAME_SIZE>);
}

int pnl_dec_dcu_serialpbusname(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_item("pnl_dec_dcu_serialpbusname", MS, block, value, size, format_name<DCU_PBUSNAME_SIZE>);
}

int pnl_dec_dcu_serialnameclear(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    // A clear has no state to show, so the answer is empty and successful without touching the
    // mirror.
    start_value(value, size);
    return 0;
}

int pnl_dec_dcu_serialpbusnameclear(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return pnl_dec_dcu_serialnameclear(block, entry, value, size);
}

int pnl_dec_dcu_serialpbusdelay(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_item("pnl_dec_dcu_serialpbusdelay", MS, block, value, size,
                    [](char *value, int size, const unsigned char *p) {
                        // Decimal, matching what the encoder reads.
                        snprintf(value, static_cast<size_t>(size), "%d", p[0]);
                    });
}

int pnl_dec_dcu_serialstatus(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_item("pnl_dec_dcu_serialstatus", MS, block, value, size,
                    [](char *value, int size, const unsigned char *p) {
                        int used = 0;
                        // snprintf returns the length it wanted, not what fitted, so used can pass
                        // size; the loop test then stops before size - used turns negative. With
                        // size 4 and states 10 and 20, the first takes used to 2, the second to 5,
                        // and the text ends as "10,".
                        for (int i = 0; i < DCU_SERIAL_PORTS && used < size; i++)
                            used += snprintf(value + used, static_cast<size_t>(size - used), i ? ",%d" : "%d", p[i]);
                    });
}

// ---- the tables ------------------------------------------------------------------------------------

namespace {

// The aid that the rows below a node with this argument send in their messages.
constexpr uint32_t TALLYSETUP = commondata(CD_AID, 0x0C);
// Test Fire sits below a node with aid 0x0C but names 0x0B for itself.
constexpr uint32_t TESTFIRE_AREA = commondata(CD_AID, 0x0B);
// Fills num_arg1, which the encoders read as unit, P-Bus line or format converter depending on the
// branch of the tree.
constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }
// Fills num_arg2, read as the serial port by unit_header and as the device by pbus_header.
constexpr uint32_t arg2(uint32_t n) { return commondata(CD_NUMARG2, n); }

// The names of numbered rows, "0" to "270".
constexpr int NAMES = DCU_OUTPUTS + 1;
struct Names {
    // Three digits and the terminator, which is enough for row numbers up to 999.
    char text[NAMES][4];
};
constexpr Names make_names()
{
    Names n{};
    for (int i = 0; i < NAMES; i++) {
        int k = 0;
        // Digits are written without leading zeros: 7 gives "7" and 105 gives "105", where the
        // middle digit is 105 / 10 % 10 = 0.
        if (i >= 100)
            n.text[i][k++] = static_cast<char>('0' + i / 100);
        if (i >= 10)
            n.text[i][k++] = static_cast<char>('0' + i / 10 % 10);
        n.text[i][k++] = static_cast<char>('0' + i % 10);
        n.text[i][k] = '\0';
    }
    return n;
}
// The rows keep pointers to these texts, so they need an object that lives as long as the tables.
constexpr Names Numbers = make_names();
// n runs from 0 to DCU_OUTPUTS. The tables are built at compile time, so a number outside that
// range stops the build.
constexpr const char *num(int n) { return Numbers.text[n]; }

// Builds a table at compile time by calling make with 0 to N-1. Rows that count from 1 have to add
// the one themselves.
template <size_t N, typename Make> constexpr std::array<CmdString_t, N + 1> run(Make make)
{
    std::array<CmdString_t, N + 1> t{};
    for (size_t i = 0; i < N; i++)
        t[i] = make(static_cast<int>(i));
    // The nodes pass only a pointer to their rows, so this closing row is what marks the end; that
    // is why the array has N + 1 places.
    t[N] = KTR_ROW_END;
    return t;
}

// An Option row: put and set only, no decoder, no initial read.
constexpr CmdString_t option(const char *name, uint16_t cmd1, EncFunc enc)
{
    // cmd2 stays 0 because the number of the item is part of the value.
    return ktr_row_leaf(name, TALLYSETUP, cmd1, 0, enc, nullptr);
}

// ---- "Engineering Setup@DCU" -----------------------------------------------------

constexpr auto GpiInputAssign_tbl = run<DCU_GPI_SLOTS>([](int i) {
    // The row's name and cmd2 carry the same number, so row "1" addresses slot 1.
    return ktr_row_leaf(num(i + 1), 0, DCU_CMD_INPUTASSIGN, static_cast<uint16_t>(i + 1), pnl_enc_dcu_gpiinassign,
        pnl_dec_dcu_gpiinassign, -1, IR_PANEL);
});

constexpr auto GpiOutputAssign_tbl = run<DCU_GPI_SLOTS + 1>([](int i) {
    // Test Fire takes the first place, which puts slot i at index i; hence one row more than there
    // are slots and no i + 1 below.
    if (i == 0)
        return ktr_row_leaf("Test Fire", TESTFIRE_AREA, DCU_CMD_TESTFIRE, 0, pnl_enc_dcu_testfire,
            pnl_dec_dcu_testfire);
    return ktr_row_leaf(num(i), 0, DCU_CMD_OUTPUTASSIGN, static_cast<uint16_t>(i), pnl_enc_dcu_gpioutassign,
        pnl_dec_dcu_gpioutassign, -1, IR_PANEL);
});

// Both format converters use these rows; the node above tells them apart through num_arg1.
constexpr auto FcFormatSlot_tbl = run<DCU_GPI_SLOTS>([](int i) {
    return ktr_row_leaf(num(i + 1), 0, DCU_CMD_FCINPUTASSIGN, static_cast<uint16_t>(i + 1),
        pnl_enc_dcu_fcactionassign, pnl_dec_dcu_fcactionassign, -1, IR_PANEL);
});

// The arguments 0 and 1 are the two values pnl_enc_dcu_fcactionassign accepts.
constexpr CmdString_t FcFormatAssign_tbl[] = {
    ktr_row_node("FC1", arg1(0), FcFormatSlot_tbl.data(), IR_PANEL),
    ktr_row_node("FC2", arg1(1), FcFormatSlot_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};

// cmd2 starts at 1 because the delay encoder refuses index 0.
constexpr auto PBusDelay_tbl = run<DCU_PBUS_DELAYS>([](int i) {
    return ktr_row_leaf(num(i + 1), 0, 0x3100, static_cast<uint16_t>(i + 1), pnl_enc_dcu_serialpbusdelay,
        pnl_dec_dcu_serialpbusdelay, -1, IR_PANEL);
});

// Name Set and Name Clear address the same item, 0x3101; they differ in the value their encoders
// accept and in that Name Clear reads back empty.
constexpr CmdString_t PBusDevice_tbl[] = {
    ktr_row_leaf("Name Set", 0, 0x3101, 0, pnl_enc_dcu_serialpbusname, pnl_dec_dcu_serialpbusname, -1, IR_PANEL),
    ktr_row_leaf("Name Clear", 0, 0x3101, 0, pnl_enc_dcu_serialpbusnameclear, pnl_dec_dcu_serialpbusnameclear, -1,
        IR_PANEL),
    ktr_row_node("Delay", 0, PBusDelay_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};

// Devices are named from "0", and the name equals num_arg2, which pbus_header limits to below
// DCU_PBUS_DEVICES.
constexpr auto PBusLine_tbl =
    run<DCU_PBUS_DEVICES>([](int d) { return ktr_row_node(num(d), arg2(static_cast<uint32_t>(d)), PBusDevice_tbl, IR_PANEL); });

// Lines, unlike devices, are named and numbered from 1.
constexpr auto PBus_tbl = run<DCU_PBUS_LINES>(
    [](int l) { return ktr_row_node(num(l + 1), arg1(static_cast<uint32_t>(l + 1)), PBusLine_tbl.data(), IR_PANEL); });

constexpr CmdString_t DcuSerialPort_tbl[] = {
    ktr_row_node("P-Bus", TALLYSETUP, PBus_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};

// ---- "Engineering Setup@DCU1@Serial Port Assign" (DCU2 the same) ---------------------

template <uint16_t CMD1, EncFunc ENC, DecFunc DEC> constexpr auto ports()
{
    // The port number goes into num_arg2, where unit_header picks it up as the key byte.
    return run<DCU_SERIAL_PORTS>([](int i) {
        return ktr_row_leaf(num(i + 1), arg2(static_cast<uint32_t>(i + 1)), CMD1, 0, ENC, DEC, -1, IR_PANEL);
    });
}

// These tables hang below both DCU1 and DCU2, so cmd1 holds the unit 1 command throughout; the
// encoders work out the command they send from num_arg1.
constexpr auto DeviceTypeSet_tbl = ports<0x3000, pnl_enc_dcu_serialtype, pnl_dec_byte_std>();
constexpr auto ScuSelect_tbl = ports<0x3002, pnl_enc_dcu_serialscu, pnl_dec_byte_std>();
constexpr auto NameSet_tbl = ports<0x3001, pnl_enc_dcu_serialname, pnl_dec_dcu_serialname>();

// Sixteen rows with index 1 to 16, the upper limit given in pnl_enc_dcu_serialvtrconstant.
constexpr auto VtrConstant_tbl = run<16>([](int i) {
    return ktr_row_leaf(num(i + 1), 0, 0x3200, static_cast<uint16_t>(i + 1), pnl_enc_dcu_serialvtrconstant,
        pnl_dec_byte_std, -1, IR_PANEL);
});
constexpr CmdString_t VtrPort_tbl[] = {
    ktr_row_leaf("TC Source", 0, 0x3201, 0, pnl_enc_dcu_serialvtrtcsrc, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_node("Constant", 0, VtrConstant_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};
// Every port points to the same rows; the port number from this level is what separates their
// messages.
constexpr auto Vtr_tbl =
    run<DCU_SERIAL_PORTS>([](int i) { return ktr_row_node(num(i + 1), arg2(static_cast<uint32_t>(i + 1)), VtrPort_tbl, IR_PANEL); });

// Five rows, fewer than the index limit of 9 in the encoder, so more can be added without touching
// it.
constexpr auto Rk7lConstant_tbl = run<5>([](int i) {
    return ktr_row_leaf(num(i + 1), 0, 0x3300, static_cast<uint16_t>(i + 1), pnl_enc_dcu_serialddrrk7lconstant,
        pnl_dec_byte_std, -1, IR_PANEL);
});
constexpr CmdString_t Rk7lPort_tbl[] = {
    ktr_row_leaf("DDR Type", 0, 0x3301, 0, pnl_enc_dcu_serialddrrk7ltype, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("TC Source", 0, 0x3302, 0, pnl_enc_dcu_serialddrrk7ltcsrc, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_node("Constant", 0, Rk7lConstant_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};
constexpr auto Rk7l_tbl = run<DCU_SERIAL_PORTS>(
    [](int i) { return ktr_row_node(num(i + 1), arg2(static_cast<uint32_t>(i + 1)), Rk7lPort_tbl, IR_PANEL); });

constexpr auto VdcpConstant_tbl = run<9>([](int i) {
    return ktr_row_leaf(num(i + 1), 0, 0, static_cast<uint16_t>(i + 1), pnl_enc_dcu_serialddrvdcpconstant,
        pnl_dec_byte_std, -1, IR_PANEL);
});
// Used for "DDR VDCP" and "Simple VDCP" alike, so a row added here appears in both branches.
constexpr CmdString_t VdcpPort_tbl[] = {
    ktr_row_leaf("DDR Type", 0, 0x3401, 0, pnl_enc_dcu_serialddrvdcptype, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_node("Constant", 0, VdcpConstant_tbl.data(), IR_PANEL),
    ktr_row_leaf("TC Sense", 0, 0x3402, 0, pnl_enc_dcu_serialddrvdcptcsense, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Name Mode", 0, 0x3403, 0, pnl_enc_dcu_serialddrvdcpnamemode, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Frame Control Mode", 0, 0x3404, 0, pnl_enc_dcu_serialddrvdcp_framectrmode, pnl_dec_byte_std, -1,
        IR_PANEL),
    ktr_row_leaf("Loop", 0, 0x3405, 0, pnl_enc_dcu_serialddrvdcp_loop, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Recue", 0, 0x3406, 0, pnl_enc_dcu_serialddrvdcp_recue, pnl_dec_byte_std, -1, IR_PANEL),
    KTR_ROW_END,
};
constexpr auto Vdcp_tbl = run<DCU_SERIAL_PORTS>(
    [](int i) { return ktr_row_node(num(i + 1), arg2(static_cast<uint32_t>(i + 1)), VdcpPort_tbl, IR_PANEL); });

// The index counts from 0 here while the names count from 1: row "1" sends index 0 and row "4"
// index 3.
constexpr auto ExtVtrConstant_tbl = run<4>([](int i) {
    return ktr_row_leaf(num(i + 1), 0, 0x3500, static_cast<uint16_t>(i), pnl_enc_dcu_serialdveousconstant,
        pnl_dec_byte_std, -1, IR_PANEL);
});
constexpr CmdString_t ExtVtrPort_tbl[] = {
    ktr_row_node("Constant", 0, ExtVtrConstant_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};
constexpr auto ExtVtr_tbl = run<DCU_SERIAL_PORTS>(
    [](int i) { return ktr_row_node(num(i + 1), arg2(static_cast<uint32_t>(i + 1)), ExtVtrPort_tbl, IR_PANEL); });

// Name Clear is a single leaf without port rows, since the port is given as its value; Active
// Status is one too, as it reports all ports at once.
constexpr CmdString_t UnitSerialPort_tbl[] = {
    ktr_row_node("Device Type Set", TALLYSETUP, DeviceTypeSet_tbl.data(), IR_PANEL),
    ktr_row_node("SCU Select", TALLYSETUP, ScuSelect_tbl.data(), IR_PANEL),
    ktr_row_node("Name Set", TALLYSETUP, NameSet_tbl.data(), IR_PANEL),
    ktr_row_leaf("Name Clear", TALLYSETUP, 0x3001, 0, pnl_enc_dcu_serialnameclear, pnl_dec_dcu_serialnameclear, -1,
        IR_PANEL),
    ktr_row_node("VTR", TALLYSETUP, Vtr_tbl.data(), IR_PANEL),
    ktr_row_node("DDR RK7L", TALLYSETUP, Rk7l_tbl.data(), IR_PANEL),
    ktr_row_node("DDR VDCP", TALLYSETUP, Vdcp_tbl.data(), IR_PANEL),
    ktr_row_node("Simple VDCP", TALLYSETUP, Vdcp_tbl.data(), IR_PANEL),
    ktr_row_node("Extended VTR", TALLYSETUP, ExtVtr_tbl.data(), IR_PANEL),
    ktr_row_leaf("Active Status", TALLYSETUP, 0x300F, 0, pnl_enc_dcu_serialstatus, pnl_dec_dcu_serialstatus, -1,
        IR_PANEL),
    KTR_ROW_END,
};

// ---- "Engineering Setup@DCU1" / "@DCU2": parallel configuration -------------------

constexpr auto InputConfig_tbl = run<DCU_INPUTS>([](int i) {
    // Shared by DCU1 and DCU2. The unit comes from num_arg1 set at the row above, and enc_conf
    // derives the command from it.
    return ktr_row_leaf(num(i + 1), TALLYSETUP, DCU_CMD_INPUTCONF, static_cast<uint16_t>(i + 1),
        pnl_enc_dcu_inputconf, pnl_dec_dcu_inputconf, -1, IR_PANEL);
});

// The largest table, up to row "270"; it is what sets the size of the Numbers texts.
constexpr auto OutputConfig_tbl = run<DCU_OUTPUTS>([](int i) {
    return ktr_row_leaf(num(i + 1), TALLYSETUP, DCU_CMD_OUTPUTCONF, static_cast<uint16_t>(i + 1),
        pnl_enc_dcu_outputconf, pnl_dec_dcu_outputconf, -1, IR_PANEL);
});

} // namespace

// "Engineering Setup@DCU".
const CmdString_t EngSetupV05_01_tbl[] = {
    ktr_row_node("GPI Input Assign", TALLYSETUP, GpiInputAssign_tbl.data(), IR_PANEL),
    ktr_row_node("GPI Output Assign", TALLYSETUP, GpiOutputAssign_tbl.data(), IR_PANEL),
    ktr_row_node("Serial Port Assign", TALLYSETUP, DcuSerialPort_tbl, IR_PANEL),
    ktr_row_node("FC Format Assign", TALLYSETUP, FcFormatAssign_tbl, IR_PANEL),
    KTR_ROW_END,
};

// "Engineering Setup@DCU1".
const CmdString_t EngSetupV05_02_tbl[] = {
    ktr_row("Input Config", arg1(1), DCU_CMD_INPUTCONF, 0, InputConfig_tbl.data(), pnl_enc_dcu_inputconf,
        pnl_dec_dcu_inputconf, -1, IR_PANEL, IR_PANEL),
    ktr_row("Output Config", arg1(1), DCU_CMD_OUTPUTCONF, 0, OutputConfig_tbl.data(), pnl_enc_dcu_outputconf,
        pnl_dec_dcu_outputconf, -1, IR_PANEL, IR_PANEL),
    ktr_row_node("Serial Port Assign", arg1(1), UnitSerialPort_tbl, IR_PANEL),
    KTR_ROW_END,
};

// "Engineering Setup@DCU2".
const CmdString_t EngSetupV05_03_tbl[] = {
    ktr_row("Input Config", arg1(2), DCU_CMD_INPUTCONF + DCU_UNIT2_STEP, 0, InputConfig_tbl.data(),
        pnl_enc_dcu_inputconf, pnl_dec_dcu_inputconf, -1, IR_PANEL, IR_PANEL),
    ktr_row("Output Config", arg1(2), DCU_CMD_OUTPUTCONF + DCU_UNIT2_STEP, 0, OutputConfig_tbl.data(),
        pnl_enc_dcu_outputconf, pnl_dec_dcu_outputconf, -1, IR_PANEL, IR_PANEL),
    ktr_row_node("Serial Port Assign", arg1(2), UnitSerialPort_tbl, IR_PANEL),
    KTR_ROW_END,
};

// "Option@Setup@DCU".
const CmdString_t CommandSetupDcu_tbl[] = {
    option("InputActionAssign", DCU_CMD_INPUTASSIGN, commandsetup_enc_dcu_inputaction),
    option("OutputActionAssign", DCU_CMD_OUTPUTASSIGN, commandsetup_enc_dcu_outputaction),
    KTR_ROW_END,
};

// "Option@Setup@DCU1".
const CmdString_t CommandSetupDcu1_tbl[] = {
    option("InputConfig", DCU_CMD_INPUTCONF, commandsetup_enc_dcu_inputconfig),
    option("OutputConfig", DCU_CMD_OUTPUTCONF, commandsetup_enc_dcu_outputconfig),
    KTR_ROW_END,
};

// "Option@Setup@DCU2".
const CmdString_t CommandSetupDcu2_tbl[] = {
    option("InputConfig", DCU_CMD_INPUTCONF + DCU_UNIT2_STEP, commandsetup_enc_dcu_inputconfig),
    option("OutputConfig", DCU_CMD_OUTPUTCONF + DCU_UNIT2_STEP, commandsetup_enc_dcu_outputconfig),
    KTR_ROW_END,
};
