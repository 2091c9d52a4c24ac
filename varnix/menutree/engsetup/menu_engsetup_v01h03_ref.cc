// Engineering Setup@System@Format: reference, 3D mode, aspect, active line and format-converter formats.
//
// Reference and 3D Mode follow the per-unit row pattern of Video Format.
// Switcher Aspect and VQE Aspect read every bank or channel of every unit
// at once and set one unit per command; Active Line lists, per panel of
// the system, the units that belong together and the switcher's line
// format; the FC Format rows are the switchers' own format-converter rows.
#include "varnix/menutree/engsetup/menu_engsetup_format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/swr_values.h"
#include "varnix/menutree/switcher/roots/fc.h"
#include "varnix/menutree/vqe/vqe_std.h"
#include "varnix/menutree/tree_rows.h"

namespace {

constexpr int MOD = LOGMOD_ES_FORMAT_REF;

// ---- Reference and 3D Mode ------------------------------------------------------------

struct ByteFamily {
    FmtUnitRow enc;
    const char *dec;       // the decoder's name
    const char *cmdname;   // the command the decoder checks
    const char *itemname;  // "ReferenceInput" / "3DMode"
};

const ByteFamily SwitcherReference{
    {"sys_enc_format_switcher_reference", MOD, FMT_SWITCHER, FMT_SWR_CMD1, FMT_SWR_CMD2_REFERENCE, ktr_enc_byte_std,
     "--", false},
    "sys_dec_format_switcher_reference", "CMD2_ReferenceInput", "ReferenceInput"};
const ByteFamily VqeReference{{"sys_enc_format_vqe_reference", MOD, FMT_VQE, 0x00, FMT_VQE_CMD2_REFERENCE,
                               vqe_enc_byte_setup, "--", false},
                              "sys_dec_format_vqe_reference", "ENC_SC_ReferenceInput", "ReferenceInput"};
const ByteFamily Switcher3DMode{{"sys_enc_format_switcher_3dmode", MOD, FMT_SWITCHER, FMT_SWR_CMD1_3DMODE, 0x00,
                                 ktr_enc_byte_std, "--", false},
                                "sys_dec_format_switcher_3dmode", "CMD2_3DMode", "3DMode"};
const ByteFamily Vqe3DMode{{"sys_enc_format_vqe_3dmode", MOD, FMT_VQE, 0x00, FMT_VQE_CMD2_3DMODE, vqe_enc_byte_setup,
                            "--", false},
                           "sys_dec_format_vqe_3dmode", "ENC_SC_3DMode", "3DMode"};

// Packs the stored message m into a query and reads the unit's answer to
// it; the read's flags (*answer the answer), or -1 (logged when the
// message would not pack).
int read_answer(const char *who, bool swr, int length, const uint8_t *m, ClientReqDataQueue_t *sub,
                uint8_t **answer)
{
    static uint8_t query[KTR_ANSWER_SIZE];
    static uint8_t buffer[KTR_ANSWER_SIZE];
    memset(query, 0, sizeof query);
    int rc = swr ? ktr_dec_pack_ktrcommand(length, m, query, sub) : vqe_dec_pack_vqecommand(length, m, query);
    if (rc != 0) {
        Log_Output(3, MOD, "%s: %s returns -1, EXIT", who, swr ? "ktr_dec_pack_ktrcommand" : "vqe_dec_pack_vqecommand");
        return -1;
    }
    memcpy(buffer, query, sizeof buffer);
    *answer = buffer;
    int flags = swr ? ktr_bridgefunc_bufaccess(RD_DATA, buffer) : vqe_bridgefunc_bufaccess(RD_DATA, buffer);
    return flags < 0 ? -1 : flags;
}

int dec_byte_family(const ByteFamily &f, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = f.dec;
    Log_Output(0, MOD, "%s: ENTER", who);
    if (value == nullptr || size < 1 || entry == nullptr)
        return -1;
    value[0] = '\0';
    const ConnInfo *ci = fmt_connection(who, MOD);
    if (ci == nullptr)
        return -1;
    bool swr = f.enc.target == FMT_SWITCHER;
    int number = (swr ? entry->num_arg1 : entry->num_arg2) & 0x0F;
    int host = fmt_expected_host(f.enc.target, ci, number);
    if (host < 0)
        return -1;
    const uint8_t *m = nullptr;
    int length = 0;
    if (fmt_first_message(block, &m, &length) != 0)
        return -1;
    if (m[2] != host) {
        Log_Output(3, MOD, "%s: not Expected the Host ID.", who);
        return 1;
    }
    if (m[3] != (swr ? CLASS_SWR : CLASS_VQE)) {
        Log_Output(3, MOD, "%s: %s", who, swr ? "not with PID_KTR." : "not with PID_VQEV2.");
        return 1;
    }
    bool cmd_ok = swr ? (length >= 2 + 6 && m[2 + KTR_POS_CMD2] == f.enc.cmd2)
                      : (length >= 2 + 7 && get_be16(m + 2 + VQE_POS_CMD2) == f.enc.cmd2);
    if (!cmd_ok) {
        Log_Output(3, MOD, "%s: not with %s.", who, f.cmdname);
        return 1;
    }
    uint8_t *answer = nullptr;
    int flags = read_answer(who, swr, length, m, entry, &answer);
    if (flags < 0)
        return -1;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, MOD, "%s: no need to update knob value.", who);
        return 1;
    }
    char text[64] = "";
    if (swr)
        ktr_convert_byte_std(answer + 1, text, KTR_CODE2TEXT, sizeof text);
    else
        vqe_convert_byte_std(answer + 1, text, VQE_CODE2TEXT, sizeof text);
    if (text[0] == '\0') {
        Log_Output(3, MOD, "%s: not get %s.", who, f.itemname);
        return 1;
    }
    snprintf(value, static_cast<size_t>(size), "%s", text);
    Log_Output(0, MOD, "%s: EXIT with [%s].", who, value);
    return 0;
}

} // namespace

int sys_enc_format_switcher_reference(ClientCmdData_t *r, CmdData **list)
{
    return fmt_unit_encode(SwitcherReference.enc, r, list);
}
int sys_dec_format_switcher_reference(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_byte_family(SwitcherReference, block, entry, value, size);
}
int sys_enc_format_vqe_reference(ClientCmdData_t *r, CmdData **list) { return fmt_unit_encode(VqeReference.enc, r, list); }
int sys_dec_format_vqe_reference(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_byte_family(VqeReference, block, entry, value, size);
}
int sys_enc_format_switcher_3dmode(ClientCmdData_t *r, CmdData **list)
{
    return fmt_unit_encode(Switcher3DMode.enc, r, list);
}
int sys_dec_format_switcher_3dmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_byte_family(Switcher3DMode, block, entry, value, size);
}
int sys_enc_format_vqe_3dmode(ClientCmdData_t *r, CmdData **list) { return fmt_unit_encode(Vqe3DMode.enc, r, list); }
int sys_dec_format_vqe_3dmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_byte_family(Vqe3DMode, block, entry, value, size);
}

// ---- aspect leaves ------------------------------------------------------------------------

namespace {

// The leaf's value fields: up to three, cut at commas and blanks.
int aspect_fields(const char *value, char *buf, size_t size, char **f)
{
    return sys_split_fields(value, buf, size, f, 3);
}

bool small_number(const char *text, int lo, int hi, int *out)
{
    if (text == nullptr || *text == '\0')
        return false;
    char *end = nullptr;
    long v = strtol(text, &end, 10);
    if (*end != '\0' || v < lo || v > hi)
        return false;
    *out = static_cast<int>(v);
    return true;
}

} // namespace

int ktr_enc_setup_switcheraspect(ClientCmdData_t *r, CmdData **list)
{
    static const char who[] = "ktr_enc_setup_switcheraspect";
    Log_Output(0, MOD, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[3] = {};
    int n = aspect_fields(r->value, buf, sizeof buf, f);
    int bank = 0;
    if (n < 2 || !small_number(f[1], 0, 4, &bank)) {
        Log_Output(3, MOD, "%s: illegal value [%.64s].", who, r->value);
        return -1;
    }
    int cmdid = r->cmdid;
    bool write = cmdid == CMDID_PUT || cmdid == CMDID_SET;
    bool read = fmt_read_verb(cmdid) || cmdid == CMDID_INITREAD;
    if (!write && !read && cmdid != CMDID_ASSIGN) {
        Log_Output(verb_refusal_level(cmdid), MOD, "%s: not supported command, cmdid [%d].", who, cmdid);
        return -1;
    }
    uint8_t msg[8] = {static_cast<uint8_t>(r->num_arg1 & 0xFF), CLASS_SWR, 3, r->ea,
                      static_cast<uint8_t>(r->cmdargp->cmd1), static_cast<uint8_t>(r->cmdargp->cmd2)};
    int len = 6;
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else {
        msg[len++] = static_cast<uint8_t>(bank);
        msg[KTR_POS_COUNT] = 4;
        if (write) {
            int32_t code = 0;
            if (n < 3 || sys_val_encode(val_screenformat, f[2], &code) != 0) {
                Log_Output(3, MOD, "%s: could not found [%s].", who, n < 3 ? "" : f[2]);
                return -1;
            }
            msg[len++] = static_cast<uint8_t>(code);
            msg[KTR_POS_COUNT] = 5;
            msg[KTR_POS_CMD1] |= KTR_WRITE;
        }
    }
    if (cmddata_append(list, msg, len) == nullptr)
        return -1;
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD, "%s: EXIT", who);
    return 0;
}

int vqe_enc_setup_vqeaspect(ClientCmdData_t *r, CmdData **list)
{
    static const char who[] = "vqe_enc_setup_vqeaspect";
    Log_Output(0, MOD, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[3] = {};
    int n = aspect_fields(r->value, buf, sizeof buf, f);
    int unit = 0;
    int channel = 0;
    if (n < 2 || !small_number(f[0], 1, 4, &unit) || !small_number(f[1], 0, 3, &channel)) {
        Log_Output(3, MOD, "%s: illegal value [%.64s].", who, r->value);
        return -1;
    }
    int cmdid = r->cmdid;
    bool write = cmdid == CMDID_PUT || cmdid == CMDID_SET;
    bool read = fmt_read_verb(cmdid) || cmdid == CMDID_INITREAD;
    if (!write && !read && cmdid != CMDID_ASSIGN) {
        Log_Output(verb_refusal_level(cmdid), MOD, "%s: not supported command, cmdid [%d].", who, cmdid);
        return -1;
    }
    uint8_t msg[8] = {static_cast<uint8_t>(unit + 2), CLASS_VQE, 4, static_cast<uint8_t>(1u << channel),
                      static_cast<uint8_t>(r->cmdargp->cmd1)};
    put_be16(msg + VQE_POS_CMD2, r->cmdargp->cmd2);
    int len = 7;
    if (write) {
        int32_t code = 0;
        if (n < 3 || sys_val_encode(val_screenformat, f[2], &code) != 0) {
            Log_Output(3, MOD, "%s: could not found [%s].", who, n < 3 ? "" : f[2]);
            return -1;
        }
        msg[len++] = static_cast<uint8_t>(code);
        msg[VQE_POS_COUNT] = 5;
    }
    if (write || cmdid == CMDID_ASSIGN)
        msg[VQE_POS_CMD1] |= VQE_WRITE;
    if (cmddata_append(list, msg, len) == nullptr)
        return -1;
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD, "%s: EXIT", who);
    return 0;
}

namespace {

// Reads the aspect byte of a stored query; its position in the answer
// is the query's length. 0 changed or TallyMode, -1 unchanged or unreadable.
int dec_screenformat(const char *who, bool swr, int length, const uint8_t *message, char *text,
                     ClientReqDataQueue_t *sub, int size)
{
    Log_Output(0, MOD, "%s: ENTER", who);
    if (text == nullptr || size < 1 || message == nullptr)
        return -1;
    uint8_t *answer = nullptr;
    int flags = read_answer(who, swr, length, message, sub, &answer);
    if (flags < 0)
        return -1;
    int at = length - 2; // the query's own bytes; the aspect follows
    const char *t = nullptr;
    if (sys_val_decode(val_screenformat, answer[at], &t) != 0)
        t = "--";
    snprintf(text, static_cast<size_t>(size), "%s", t);
    if ((flags & MIF_NEEDSEND) != 0 || TallyMode)
        return 0;
    Log_Output(0, MOD, "%s: no need to update value.", who);
    return -1;
}

} // namespace

int ktr_dec_setup_screenformat(int length, const uint8_t *message, char *text, ClientReqDataQueue_t *sub, int size)
{
    return dec_screenformat("ktr_dec_setup_screenformat", true, length, message, text, sub, size);
}

int vqe_dec_setup_screenformat(int length, const uint8_t *message, char *text, int size)
{
    return dec_screenformat("vqe_dec_setup_screenformat", false, length, message, text, nullptr, size);
}

// ---- Switcher Aspect ------------------------------------------------------------------------

namespace {

// Bank index of each field of the value and of the line: M/E-1, M/E-2,
// M/E-3, P/P, user.
constexpr int BankOfField[5] = {1, 2, 3, 0, 4};
constexpr int ChannelOfField[4] = {0, 1, 2, 3};

// Adds a unit's line "name,slot,..." to value, behind a line break and the
// entry's text when lines are there already; field i shows slot order[i],
// "--" when empty.
void aspect_line(char *value, int size, const ClientReqDataQueue_t *entry, int lines, const char *name,
                 const char (*slots)[32], const int *order, int fields)
{
    size_t used = strlen(value);
    if (lines > 0)
        used += static_cast<size_t>(snprintf(value + used, static_cast<size_t>(size) - used, "\r\n%s",
                                             entry->strp != nullptr ? entry->strp : ""));
    if (used < static_cast<size_t>(size))
        used += static_cast<size_t>(snprintf(value + used, static_cast<size_t>(size) - used, "%s", name));
    for (int field = 0; field < fields && used < static_cast<size_t>(size); field++) {
        const char *s = slots[order[field]];
        used += static_cast<size_t>(
            snprintf(value + used, static_cast<size_t>(size) - used, ",%s", s[0] != '\0' ? s : "--"));
    }
}

int aspect_call(ClientCmdData_t *r, int target, int slot, int cmdid, uint16_t hostinfo, const char *value,
                CmdData **list)
{
    FmtLeafCall c = fmt_call_for(r, target, slot, cmdid, hostinfo, value);
    if (target == FMT_SWITCHER) {
        c.leaf = ktr_enc_setup_switcheraspect;
        c.cmd1 = FMT_SWR_CMD1;
        c.cmd2 = FMT_SWR_CMD2_ASPECT;
    } else {
        c.leaf = vqe_enc_setup_vqeaspect;
        c.cmd2 = FMT_VQE_CMD2_ASPECT;
    }
    return fmt_leaf(c, list);
}

// Every aspect field of a put must name an aspect; a bad one refuses the
// whole command, so that no bank or channel gets a byte that means nothing.
bool aspects_valid(const char *who, char **f, int first, int n)
{
    for (int i = first; i < first + n; i++)
        if (sys_val_encode(val_screenformat, f[i], nullptr) != 0) {
            Log_Output(3, MOD, "%s: illegal aspect [%s].", who, f[i]);
            return false;
        }
    return true;
}

} // namespace

int sys_enc_format_switcheraspect(ClientCmdData_t *r, CmdData **list)
{
    static const char who[] = "sys_enc_format_switcheraspect";
    Log_Output(0, MOD, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const ConnInfo *ci = fmt_connection(who, MOD);
    if (ci == nullptr)
        return -1;
    struct Swr {
        int slot;
        int32_t id;
        const char *name;
        bool served;
    };
    const Swr swrs[2] = {{1, ci->swr1, ci->names[1], ci->swr1 != 0},
                         {2, ci->swr2, ci->names[2], ci->swr2 != 0 && fmt_second_switcher()}};
    int cmdid = r->cmdid;
    char value[64];
    if (fmt_read_verb(cmdid) || cmdid == CMDID_INITREAD) {
        for (const Swr &s : swrs) {
            if (!s.served)
                continue;
            uint16_t hostinfo = r->hostinfo;
            if (cmdid == CMDID_INITREAD) {
                hostinfo = static_cast<uint16_t>(s.slot == 1 ? 16 : 32);
                if (r->hostinfo != hostinfo)
                    continue;
            }
            for (int bank = 0; bank < 5; bank++) {
                snprintf(value, sizeof value, "%d, %d", s.id, bank);
                if (aspect_call(r, FMT_SWITCHER, s.slot, cmdid, hostinfo, value, list) < 0)
                    return -1;
            }
        }
    } else if (cmdid == CMDID_PUT || cmdid == CMDID_SET) {
        char buf[CMD_VALUE_SIZE];
        char *f[6] = {};
        int n = sys_split_fields(r->value, buf, sizeof buf, f, 6);
        if (n != 6 || !aspects_valid(who, f, 1, 5)) {
            Log_Output(3, MOD, "%s: illegal value [%.64s].", who, r->value);
            return -1;
        }
        const char *aspect[5] = {};
        for (int i = 0; i < 5; i++)
            aspect[BankOfField[i]] = f[1 + i];
        for (const Swr &s : swrs) {
            if (!s.served || strcmp(s.name, f[0]) != 0)
                continue;
            for (int bank = 0; bank < 5; bank++) {
                snprintf(value, sizeof value, "%d, %d, %s", s.id, bank, aspect[bank]);
                if (aspect_call(r, FMT_SWITCHER, s.slot, CMDID_PUT, r->hostinfo, value, list) < 0)
                    return -1;
            }
        }
    } else {
        Log_Output(verb_refusal_level(cmdid), MOD, "%s: not supported command, cmdid [%d].", who, cmdid);
        return -1;
    }
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD, "%s: EXIT", who);
    return 0;
}

// ---- VQE Aspect --------------------------------------------------------------------------------

int sys_enc_format_vqeaspect(ClientCmdData_t *r, CmdData **list)
{
    static const char who[] = "sys_enc_format_vqeaspect";
    Log_Output(0, MOD, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const ConnInfo *ci = fmt_connection(who, MOD);
    if (ci == nullptr)
        return -1;
    const int32_t ids[4] = {ci->vqe1, ci->vqe2, ci->vqe3, ci->vqe4};
    bool read_pair = fmt_second_pair();
    bool put_pair = is_pnl_dualsimulmode() || is_swr_dualprocmode() || is_swr_singleproc3g();
    int cmdid = r->cmdid;
    char value[64];
    if (fmt_read_verb(cmdid) || cmdid == CMDID_INITREAD) {
        for (int k = 0; k < 4; k++) {
            if (ids[k] == 0)
                continue;
            if (k >= 2 && !(cmdid == CMDID_INITREAD ? put_pair : read_pair))
                continue;
            if (cmdid == CMDID_INITREAD && r->hostinfo != (1u << k))
                continue;
            for (int ch = 0; ch < 4; ch++) {
                snprintf(value, sizeof value, "%d, %d", k + 1, ch);
                if (aspect_call(r, FMT_VQE, k + 1, cmdid, r->hostinfo, value, list) < 0)
                    return -1;
            }
        }
    } else if (cmdid == CMDID_PUT || cmdid == CMDID_SET) {
        char buf[CMD_VALUE_SIZE];
        char *f[5] = {};
        int n = sys_split_fields(r->value, buf, sizeof buf, f, 5);
        if (n != 5 || !aspects_valid(who, f, 1, 4)) {
            Log_Output(3, MOD, "%s: illegal value [%.64s].", who, r->value);
            return -1;
        }
        for (int k = 0; k < 4; k++) {
            if (ids[k] == 0 || strcmp(ci->names[3 + k], f[0]) != 0)
                continue;
            if (k >= 2 && !put_pair)
                continue;
            for (int ch = 0; ch < 4; ch++) {
                snprintf(value, sizeof value, "%d, %d, %s", k + 1, ch, f[1 + ch]);
                if (aspect_call(r, FMT_VQE, k + 1, CMDID_PUT, r->hostinfo, value, list) < 0)
                    return -1;
            }
        }
    } else {
        Log_Output(verb_refusal_level(cmdid), MOD, "%s: not supported command, cmdid [%d].", who, cmdid);
        return -1;
    }
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD, "%s: EXIT", who);
    return 0;
}

namespace {

// How an aspect decoder reads its stored messages: per_unit messages a
// unit (one line), frames at most; decode puts one message's text into
// its slot and tells whether it was read; name is the unit's line name.
struct AspectDecoder {
    const char *who;
    int frames;
    int per_unit;
    int min_frame;
    const int *order;
    bool (*decode)(int framed, const uint8_t *m, ClientReqDataQueue_t *entry, char (*slots)[32]);
    const char *(*name)(const ConnInfo *ci, uint8_t host);
};

int dec_aspect(const AspectDecoder &d, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = d.who;
    Log_Output(0, MOD, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    const ConnInfo *ci = fmt_connection(who, MOD);
    if (ci == nullptr || block == nullptr || entry == nullptr)
        return -1;
    char slots[5][32];
    memset(slots, 0, sizeof slots);
    int pos = 0;
    int lines = 0;
    bool changed = false;
    for (int i = 0; i < d.frames; i++) {
        int framed = fmt_frame_at(block, pos, d.min_frame);
        if (framed == 0)
            break;
        const uint8_t *m = block->cmd_array + pos;
        pos += framed;
        uint8_t host = m[2];
        if (d.decode(framed, m, entry, slots))
            changed = true;
        if ((i + 1) % d.per_unit != 0)
            continue;
        if (changed) {
            aspect_line(value, size, entry, lines, d.name(ci, host), slots, d.order, d.per_unit);
            lines++;
        }
        changed = false;
        memset(slots, 0, sizeof slots);
    }
    Log_Output(0, MOD, "%s: EXIT", who);
    return 0;
}

bool switcher_aspect_slot(int framed, const uint8_t *m, ClientReqDataQueue_t *entry, char (*slots)[32])
{
    uint8_t host = m[2];
    int bank = framed - 2 > KTR_POS_INDEX ? m[2 + KTR_POS_INDEX] : -1;
    if (bank < 0 || bank >= 5)
        return false;
    snprintf(slots[bank], sizeof slots[bank], "%d", host);
    return ktr_dec_setup_screenformat(framed, m, slots[bank], entry, sizeof slots[bank]) == 0;
}

const char *switcher_aspect_name(const ConnInfo *ci, uint8_t host)
{
    return host == HOST_SWR1 ? ci->names[1] : ci->names[2];
}

bool vqe_aspect_slot(int framed, const uint8_t *m, ClientReqDataQueue_t *, char (*slots)[32])
{
    uint8_t host = m[2];
    uint8_t mask = m[2 + VQE_POS_CHANNEL];
    int ch = mask == 0x01 ? 0 : mask == 0x02 ? 1 : mask == 0x04 ? 2 : mask == 0x08 ? 3 : -1;
    if (ch < 0) {
        Log_Output(3, MOD, "sys_dec_format_vqeaspect: Illegal Ch. map = %02X.", mask);
        return false;
    }
    snprintf(slots[ch], sizeof slots[ch], "%d", host - 2);
    return vqe_dec_setup_screenformat(framed, m, slots[ch], sizeof slots[ch]) == 0;
}

const char *vqe_aspect_name(const ConnInfo *ci, uint8_t host)
{
    int k = host >= HOST_VQE1 && host <= HOST_VQE4 ? host - HOST_VQE1 : 3;
    return ci->names[3 + k];
}

const AspectDecoder SwitcherAspect{"sys_dec_format_switcheraspect", 10, 5, 1, BankOfField, switcher_aspect_slot,
                                   switcher_aspect_name};
const AspectDecoder VqeAspect{"sys_dec_format_vqeaspect", 16, 4, 4, ChannelOfField, vqe_aspect_slot,
                              vqe_aspect_name};

} // namespace

int sys_dec_format_switcheraspect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_aspect(SwitcherAspect, block, entry, value, size);
}

int sys_dec_format_vqeaspect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_aspect(VqeAspect, block, entry, value, size);
}

// ---- Active Line -------------------------------------------------------------------------------

int ktr_read_activeline(int host, char *text)
{
    if (text == nullptr)
        return 0;
    snprintf(text, 16, "%s", "--");
    if (host != HOST_SWR1 && host != HOST_SWR2)
        return 0;
    static uint8_t msg[KTR_ANSWER_SIZE];
    memset(msg, 0, sizeof msg);
    const uint8_t q[6] = {static_cast<uint8_t>(host), CLASS_SWR, 3, FMT_SWR_EA, FMT_SWR_CMD1, FMT_SWR_CMD2_VIDEOFORMAT};
    memcpy(msg, q, sizeof q);
    if (ktr_bridgefunc_bufaccess(RD_DATA, msg) < 0)
        return 0;
    sys_format_line_text(msg[KTR_POS_INDEX], msg[KTR_POS_INDEX + 2], text, 16);
    return 0;
}

int ktr_read_screenaspect(int, char *text, int size)
{
    if (text != nullptr && size > 0)
        snprintf(text, static_cast<size_t>(size), "%s", "--");
    return 0;
}

int sys_enc_format_activeline(ClientCmdData_t *r, CmdData **)
{
    static const char who[] = "sys_enc_format_activeline";
    Log_Output(0, MOD, "%s: ENTER", who);
    if (r == nullptr)
        return -1;
    void (*step)(LocalItemHeader *) = nullptr;
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        step = local_item_changed;
        break;
    case CMDID_REMOVE:
        break;
    case CMDID_FIRST_SUBSCRIBER:
        step = local_item_first_subscriber;
        break;
    case CMDID_LAST_SUBSCRIBER:
        step = local_item_last_subscriber;
        break;
    default:
        Log_Output(verb_refusal_level(r->cmdid), MOD, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    if (step != nullptr)
        for (ListNode *n = sysconf_list(); n != nullptr; n = n->next)
            step(&n->hdr);
    Log_Output(0, MOD, "%s: EXIT", who);
    return 0;
}

namespace {

// One line of a record: switcher slot (1, 2) with its two effects processors.
void activeline_line(int32_t swr, int host, int32_t va, int32_t vb, char *line, size_t size)
{
    if (swr == 0) {
        snprintf(line, size, "%s", "--,--,--,--,--");
        return;
    }
    char al[16];
    char asp[16];
    ktr_read_activeline(host, al);
    ktr_read_screenaspect(host, asp, sizeof asp);
    if (va != 0 && vb != 0)
        snprintf(line, size, "%s%d,%s%d,%s%d,%s,%s", "SWR", swr, "VQE", va, "VQE", vb, al, asp);
    else if (va != 0)
        snprintf(line, size, "%s%d,%s%d,--,%s,%s", "SWR", swr, "VQE", va, al, asp);
    else if (vb != 0)
        snprintf(line, size, "%s%d,--,%s%d,%s,%s", "SWR", swr, "VQE", vb, al, asp);
    else
        snprintf(line, size, "%s%d,--,--,%s,%s", "SWR", swr, al, asp);
}

} // namespace

int sys_dec_format_activeline(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char who[] = "sys_dec_format_activeline";
    Log_Output(0, MOD, "%s: ENTER", who);
    if (value == nullptr || size < 2)
        return -1;
    value[0] = '\0';
    ListNode *head = sysconf_list();
    if (head == nullptr || entry == nullptr)
        return -1;
    int sent = 0;
    char line[128];
    for (ListNode *n = head; n != nullptr; n = n->next) {
        if (n->hdr.needsend == 0)
            continue;
        if (sent == 0)
            sys_queue_list_line(entry, "KILL");
        sent++;
        const auto *ci = static_cast<const ConnInfo *>(n->record);
        if (ci != nullptr) {
            activeline_line(ci->swr1, HOST_SWR1, ci->vqe1, ci->vqe2, line, sizeof line);
            sys_queue_list_line(entry, line);
            if (fmt_second_pair()) {
                activeline_line(ci->swr2, HOST_SWR2, ci->vqe3, ci->vqe4, line, sizeof line);
                sys_queue_list_line(entry, line);
            }
        }
        if (n->hdr.needsend > 0)
            n->hdr.needsend--;
        else
            n->hdr.needsend = 0;
        if (n->hdr.needsend == 0)
            n->hdr.flags = static_cast<uint8_t>(n->hdr.flags & ~MIF_NEEDSEND);
    }
    Log_Output(0, MOD, "%s: EXIT with [%d] panels.", who, sent);
    return 1;
}

// ---- tables -----------------------------------------------------------------------------------

namespace {

constexpr uint16_t SWRS = IR_SWR1 | IR_SWR2;

} // namespace

const CmdString_t EngSetupV01H03_Reference_tbl[] = {
    ktr_row_leaf("SWR1", 0x60031, 0, 0, sys_enc_format_switcher_reference, sys_dec_format_switcher_reference, -1, SWRS),
    ktr_row_leaf("SWR2", 0x60032, 0, 0, sys_enc_format_switcher_reference, sys_dec_format_switcher_reference, -1, SWRS),
    ktr_row_leaf("VQE1", 0x60081, 0, 0, sys_enc_format_vqe_reference, sys_dec_format_vqe_reference, -1, IR_VQEALL),
    ktr_row_leaf("VQE2", 0x60082, 0, 0, sys_enc_format_vqe_reference, sys_dec_format_vqe_reference, -1, IR_VQEALL),
    ktr_row_leaf("VQE3", 0x60083, 0, 0, sys_enc_format_vqe_reference, sys_dec_format_vqe_reference, -1, IR_VQEALL),
    ktr_row_leaf("VQE4", 0x60084, 0, 0, sys_enc_format_vqe_reference, sys_dec_format_vqe_reference, -1, IR_VQEALL),
    KTR_ROW_END,
};

const CmdString_t EngSetupV01H03_FCFormat_tbl[] = {
    ktr_row_leaf("SWR1", 0x60001, 0x1A, 0, sys_enc_format_fcformat, sys_dec_format_fcformat, -1, IR_SWRV600 | SWRS),
    ktr_row_leaf("SWR2", 0x60002, 0x1A, 0, sys_enc_format_fcformat, sys_dec_format_fcformat, -1, IR_SWRV600 | SWRS),
    KTR_ROW_END,
};

const CmdString_t EngSetupV01H03_3DMode_tbl[] = {
    ktr_row_leaf("SWR1", 0x60031, 0, 0, sys_enc_format_switcher_3dmode, sys_dec_format_switcher_3dmode, -1, SWRS),
    ktr_row_leaf("SWR2", 0x60032, 0, 0, sys_enc_format_switcher_3dmode, sys_dec_format_switcher_3dmode, -1, SWRS),
    ktr_row_leaf("VQE1", 0x60081, 0, 0, sys_enc_format_vqe_3dmode, sys_dec_format_vqe_3dmode, -1, IR_VQEALL),
    ktr_row_leaf("VQE2", 0x60082, 0, 0, sys_enc_format_vqe_3dmode, sys_dec_format_vqe_3dmode, -1, IR_VQEALL),
    ktr_row_leaf("VQE3", 0x60083, 0, 0, sys_enc_format_vqe_3dmode, sys_dec_format_vqe_3dmode, -1, IR_VQEALL),
    ktr_row_leaf("VQE4", 0x60084, 0, 0, sys_enc_format_vqe_3dmode, sys_dec_format_vqe_3dmode, -1, IR_VQEALL),
    KTR_ROW_END,
};
