// The register-status lists and temporary durations of the effect regions:
// the panel's timeline reports fill the tables, the list and duration rows
// count their subscribers and send one line per changed register (or the
// duration) to every subscribed client themselves.
#include "varnix/menutree/panel/effect_reg.h"

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/panel/effect_local.h"

#include <cstdio>
#include <cstring>

using namespace effreg;

namespace {

constexpr int MOD = LOGMOD_EFFECT_REG;
constexpr uint32_t CLIENT_BITS = 0x7FFFFFFFu; // text clients 0-30

// Reference counting on the internal verbs, need-send marking on add and
// read, shared by the list and the duration entries (both start with the
// counts of a mirror item).
template <class Entry> void first_reference(Entry &e)
{
    if (e.refcount < INT8_MAX)
        e.refcount++;
    e.needsend = e.refcount;
    e.flags |= MIF_NEEDSEND;
}
template <class Entry> void last_reference(Entry &e)
{
    if (e.refcount > 0)
        e.refcount--;
}
template <class Entry> void mark(Entry &e)
{
    e.needsend = e.refcount;
    e.flags |= MIF_NEEDSEND;
}
template <class Entry> void sent(Entry &e)
{
    if (e.needsend > 0)
        e.needsend--;
    if (e.needsend == 0)
        e.flags &= static_cast<uint8_t>(~MIF_NEEDSEND);
}

// The line a list writes for one register, the local and remote entries
// of an effects-processor region merged.
char Line[CMD_ARG_SIZE + 64];

int format_register(const char *path, int reg, const EffectRegEntry &e, const EffectRegEntry *remote)
{
    uint8_t attribute = e.attribute;
    const char *name = e.name;
    unsigned value = e.value;
    if (remote != nullptr) {
        attribute = static_cast<uint8_t>(attribute | remote->attribute);
        if (name[0] == '\0')
            name = remote->name;
        if (value == 0)
            value = remote->value;
    }
    int n = snprintf(Line, sizeof Line, "%s%d,%s,%.8s,%s,%s,%u", path, reg, (attribute & 0x01) ? "" : "E", name,
                     (attribute & 0x02) ? "L" : "", (attribute & 0x80) ? "D" : "", value);
    return n < static_cast<int>(sizeof Line) ? n : static_cast<int>(sizeof Line) - 1;
}

// Registers 0, 100, 200 and 300 of the effects-processor regions are not
// listed.
bool unlisted(int region, int reg) { return is_vqeregion(region) && reg % 100 == 0; }

// The name as the list shows it: up to its first control character.
void take_name(char out[9], const unsigned char *in)
{
    int i = 0;
    for (; i < 8; i++) {
        if (in[i] == '\0')
            break;
        if (in[i] < 0x20 || in[i] == 0x7F) {
            Log_Output(3, MOD, "effect_dec_timelinecmd_tally: register name with a control character cut.");
            break;
        }
        out[i] = static_cast<char>(in[i]);
    }
    memset(out + i, 0, static_cast<size_t>(9 - i));
}

} // namespace

int effect_enc_regstat(ClientCmdData_t *r, CmdData **)
{
    const char *who = "effect_enc_regstat";
    if (r == nullptr)
        return -1;
    int region = r->num_arg1;
    if (region > REGION_MAX) {
        Log_Output(3, MOD, "effect_enc_regstat: illegal region_id [%d].", region);
        return -1;
    }
    int count = effect_region_registers(region);
    EffectRegEntry *regs = EffectRegStatus[region];
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        for (int reg = 0; reg < count; reg++)
            mark(regs[reg]);
        IsEffectRegStatusChanged[region] = 1;
        return 0;
    case CMDID_REMOVE:
        return 0;
    case CMDID_FIRSTREF:
        for (int reg = 0; reg < count; reg++)
            first_reference(regs[reg]);
        IsEffectRegStatusChanged[region] = 1;
        return 0;
    case CMDID_LASTREF:
        for (int reg = 0; reg < count; reg++)
            last_reference(regs[reg]);
        return 0;
    default:
        Log_Output(3, MOD, "%s: illegal cmd_id [%d].", who, r->cmdid);
        return -1;
    }
}

// Every register of the region with a need-send count goes out once per
// subscriber path; the region's mark is cleared when no register of it is
// left to send (a region with several subscribed paths is served for each).
int effect_dec_regstat(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (entry == nullptr)
        return -1;
    int region = entry->num_arg1;
    if (region > REGION_MAX) {
        Log_Output(3, MOD, "effect_dec_regstat: illegal region_id [%d].", region);
        return -1;
    }
    if (IsEffectRegStatusChanged[region] == 0)
        return 1;
    const char *path = entry->strp != nullptr ? entry->strp : "";
    uint32_t clients = entry->cid & CLIENT_BITS;
    int count = effect_region_registers(region);
    EffectRegEntry *regs = EffectRegStatus[region];
    const EffectRegEntry *remote = local_vqe(region) ? EffectRegStatus[region + REGION_VQE_REMOTE] : nullptr;
    bool left = false;
    int written = 0;
    for (int reg = 0; reg < count; reg++) {
        EffectRegEntry &e = regs[reg];
        if (e.needsend == 0)
            continue;
        if (!unlisted(region, reg)) {
            format_register(path, reg, e, remote != nullptr ? &remote[reg] : nullptr);
            queue_client_line(clients, Line, "\r\n");
            written++;
        }
        sent(e);
        left = left || e.needsend > 0;
    }
    if (!left)
        IsEffectRegStatusChanged[region] = 0;
    // A value tells the notification pass that lines went out, so that a
    // one-shot reader is served.
    if (written > 0 && value != nullptr && size > 1)
        snprintf(value, static_cast<size_t>(size), "%d", written);
    return 1;
}

int effect_enc_tempduration(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "effect_enc_tempduration";
    if (r == nullptr || r->cmdargp == nullptr)
        return -1;
    int region = r->num_arg1;
    if (region > REGION_MAX) {
        Log_Output(3, MOD, "%s: illegal region_id [%d].", who, region);
        return -1;
    }
    EffectTempDurationEntry &e = EffectTempDuration[region];
    switch (r->cmdid) {
    case CMDID_PUT:
    case CMDID_SET: {
        long duration = 0;
        if (list == nullptr || !parse_number(who, MOD, "duration", r->value, 0, 0xFFFF, &duration))
            return -1;
        int messages = local_vqe(region) ? 2 : 1;
        for (int m = 0; m < messages; m++) {
            CmdData *node = effect_node(r, list);
            if (node == nullptr)
                return -1;
            append_byte(node, static_cast<uint8_t>(region + (m == 0 ? 0 : REGION_VQE_REMOTE)));
            append_be16(node, static_cast<uint16_t>(duration));
        }
        log_cmddata(who, *list);
        return 0;
    }
    case CMDID_ADD:
    case CMDID_READ:
        mark(e);
        return 0;
    case CMDID_REMOVE:
        return 0;
    case CMDID_FIRSTREF:
        first_reference(e);
        return 0;
    case CMDID_LASTREF:
        last_reference(e);
        return 0;
    default:
        Log_Output(3, MOD, "%s: illegal cmd_id [%d].", who, r->cmdid);
        return -1;
    }
}

int effect_dec_tempduration(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (entry == nullptr)
        return -1;
    int region = entry->num_arg1;
    if (region > REGION_MAX) {
        Log_Output(3, MOD, "effect_dec_tempduration: illegal region_id [%d].", region);
        return -1;
    }
    EffectTempDurationEntry &e = EffectTempDuration[region];
    if (e.needsend == 0)
        return 1;
    unsigned duration = e.duration;
    if (duration == 0 && local_vqe(region))
        duration = EffectTempDuration[region + REGION_VQE_REMOTE].duration;
    snprintf(Line, sizeof Line, "%s%u", entry->strp != nullptr ? entry->strp : "", duration);
    queue_client_line(entry->cid & CLIENT_BITS, Line, "\r\n");
    sent(e);
    if (value != nullptr && size > 1)
        snprintf(value, static_cast<size_t>(size), "%u", duration);
    return 1;
}

int effect_dec_timelinecmd_tally(const unsigned char *m)
{
    const char *who = "effect_dec_timelinecmd_tally";
    if (m == nullptr)
        return -1;
    // m: [class][count][aid][command][region][data]; count counts from
    // the aid on.
    int count = get_be16(m + 1);
    if (count < 3) {
        Log_Output(3, MOD, "%s: message of [%d] bytes without its command.", who, count);
        return -1;
    }
    int command = m[5];
    if (command != 6 && command != EFFECT_CMD_REGSTATUS)
        return -1;
    // aid, command, region, then the 16-bit duration or the register
    // number, name, attribute and value.
    int need = command == 6 ? 6 : 17;
    if (count < need) {
        Log_Output(3, MOD, "%s: command [0x%02X] of [%d] bytes, [%d] needed.", who, command, count, need);
        return -1;
    }
    int region = m[6];
    if (region > REGION_MAX) {
        Log_Output(3, MOD, "effect_dec_timelinecmd_tally: illegal region_id [%d].", region);
        return -1;
    }
    const unsigned char *d = m + 7;
    if (command == 6) {
        EffectTempDuration[region].duration = static_cast<uint16_t>(get_be16(d) & 0x07FF);
        mark(EffectTempDuration[region]);
        if (remote_vqe(region))
            mark(EffectTempDuration[region - REGION_VQE_REMOTE]);
        return 0;
    }
    int reg = get_be16(d);
    if (reg >= effect_region_registers(region)) {
        printf("effect_dec_timelinecmd_tally: illegal region_id [0x%04X] or reg_num [0x%04X].\n", region, reg);
        Log_Output(3, MOD, "effect_dec_timelinecmd_tally: illegal region_id [0x%04X] or reg_num [0x%04X].", region,
                   reg);
        return -1;
    }
    EffectRegEntry &e = EffectRegStatus[region][reg];
    take_name(e.name, d + 2);
    e.attribute = d[10];
    e.value = get_be16(d + 11);
    mark(e);
    IsEffectRegStatusChanged[region] = 1;
    if (remote_vqe(region)) {
        mark(EffectRegStatus[region - REGION_VQE_REMOTE][reg]);
        IsEffectRegStatusChanged[region - REGION_VQE_REMOTE] = 1;
    }
    return 0;
}
