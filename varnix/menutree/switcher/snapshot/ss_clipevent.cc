// Clip events of the snapshot registers of the user regions: per user
// region (User1-User8), register (1-99) and frame-memory channel (FM1-FM8)
// whether the event is set, auto play, loop, the clip name and the start
// and stop timecodes. The attribute rows set one value; the list row reads
// a region's clip events and keeps its subscribers' list up to date.
#include <cstdio>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/switcher/snapshot/ss_common.h"
#include "varnix/menutree/swr_frame.h"

namespace {

constexpr int MOD = LOGMOD_SS_CLIPEVENT;
// The list reads and shows unit 1 of the caches (the first switcher).
constexpr int UNIT = 0;
// The attributes a list reads for all channels at once, in reading order.
constexpr uint8_t ListAttributes[] = {SS_CLIP_EVENT, SS_CLIP_AUTOPLAY, SS_CLIP_LOOP, SS_CLIP_STARTTC,
                                      SS_CLIP_STOPTC};

uint8_t user_byte(int region) { return static_cast<uint8_t>(region | 0x40); }

// The register and the text of an attribute value "<register>,<text>";
// false (logged) when the register is not 1-99 or the text is missing.
bool reg_and_text(const char *name, const char *value, long *reg, const char **text)
{
    const char *comma = value != nullptr ? strchr(value, ',') : nullptr;
    if (comma == nullptr) {
        Log_Output(3, MOD, "%s: illegal value [%.64s], <register>,<value> only.", name, value != nullptr ? value : "");
        return false;
    }
    char number[16] = {};
    size_t n = static_cast<size_t>(comma - value);
    if (n < sizeof number)
        memcpy(number, value, n);
    if (n >= sizeof number || !leaf_parse_decimal(number, 1, SS_SNAP_REGS, reg)) {
        Log_Output(3, MOD, "%s: illegal register [%.*s], 1-%d only.", name, static_cast<int>(n < 64 ? n : 64), value,
                   SS_SNAP_REGS);
        return false;
    }
    *text = comma + 1;
    return true;
}

// The data of a put or set: [register][u][c] and the attribute's value.
bool clip_data(const char *name, const ClientCmdData_t *record, uint8_t cmd2, uint8_t *data, int *n)
{
    long reg = 0;
    const char *text = nullptr;
    if (!reg_and_text(name, record->value, &reg, &text))
        return false;
    data[0] = static_cast<uint8_t>(reg);
    data[1] = user_byte(record->num_arg1 & 0xFF);
    data[2] = static_cast<uint8_t>(record->num_arg2 & 0xFF);
    bool on = strcmp(text, "On") == 0;
    switch (cmd2) {
    case SS_CLIP_EVENT:
    case SS_CLIP_AUTOPLAY:
    case SS_CLIP_LOOP:
        data[3] = on ? 1 : 0;
        *n = 4;
        return true;
    case SS_CLIP_NAME: {
        // The switcher keeps 32 bytes of a name: a longer one is cut.
        size_t len = strnlen(text, static_cast<size_t>(SS_CLIP_NAME_MAX));
        for (size_t i = 0; i < len; i++)
            if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F) {
                Log_Output(3, MOD, "%s: clip name with a control character, refused.", name);
                return false;
            }
        memset(data + 3, 0, SS_CLIP_NAME_MAX);
        memcpy(data + 3, text, len);
        *n = 3 + SS_CLIP_NAME_MAX;
        return true;
    }
    case SS_CLIP_STARTTC:
    case SS_CLIP_STOPTC:
        data[3] = on ? 6 : 0;
        data[4] = 0;
        data[5] = 0;
        *n = 6;
        return true;
    default:
        Log_Output(3, MOD, "%s: no clip attribute [0x%02X].", name, cmd2);
        return false;
    }
}

// A node of the list reads, appended behind *tail (a list of its own).
void add_read(CmdData **head, CmdData **tail, uint8_t cmd2, const uint8_t *data, int n)
{
    CmdData *one = nullptr;
    ss_swr_node(&one, SS_CMD1_SNAPSHOT, cmd2, data, n);
    if (*tail == nullptr)
        *head = one;
    else
        (*tail)->next = one;
    *tail = one;
}

// Queues the reads of a list on the send queue: 17622 bytes of them, more
// than a subscription's command block holds, so they do not go back to
// the walker (the clip caches keep no reference counts to set).
void queue_reads(int cmdid, const CmdData *head)
{
    int mode = cmdid == CMDID_INITREAD ? initread_queue_mode() : SENDQUE_MODE_NORMAL;
    static unsigned char block[2 + CMDDATA_SIZE];
    for (const CmdData *n = head; n != nullptr; n = n->next) {
        if (n->length == 0)
            continue;
        put_be16(block, n->length);
        memcpy(block + 2, n->data, n->length);
        add_to_sendqueue(n->length + 2, block, mode);
    }
}

// Every record of a user region for resend, and its kill flag.
void mark_region(int region)
{
    int grp = region - SS_RGN_USER1;
    for (int ch = 0; ch < SS_CLIP_CHANNELS; ch++)
        for (int reg = 0; reg < SS_SNAP_REGS; reg++)
            IsSSClipAttribChanged[UNIT][grp][ch][reg][SS_CHANGED] = 2;
    SSClipKillFlag[grp] = 1;
}

} // namespace

int ktr_enc_ss_clip_attribute(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_ss_clip_attribute";
    ss_log_enter(MOD, name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (record->ea != SS_EA || record->num_arg1 == 0 || record->num_arg2 == 0) {
        ss_log_exit(MOD, name, *list);
        return 0;
    }
    uint8_t cmd2 = leaf_row_cmd2(record);
    uint8_t data[3 + SS_CLIP_NAME_MAX + 1] = {};
    int n = 0;
    bool write = leaf_is_write_verb(record->cmdid);
    if (write && !clip_data(name, record, cmd2, data, &n))
        return -1;
    // The header's host stays: the message does not pass the fan-out.
    ss_swr_node(list, static_cast<uint8_t>(SS_CMD1_SNAPSHOT | (write ? KTR_WRITE : 0)), cmd2, data, n);
    ss_log_exit(MOD, name, *list);
    return 0;
}

int ktr_dec_ss_clip_attribute(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return 1;
}

int ktr_enc_ss_clip_event_list(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_ss_clip_event_list";
    ss_log_enter(MOD, name);
    if (record == nullptr || list == nullptr)
        return -1;
    int region = record->num_arg1;
    if (record->ea != SS_EA || !ss_is_user_region(region)) {
        Log_Output(3, MOD, "%s: region [%d] has no clip events.", name, region);
        ss_log_exit(MOD, name, *list);
        return 1;
    }
    switch (record->cmdid) {
    case CMDID_READ:
    case CMDID_INITREAD: {
        uint8_t u = user_byte(region);
        CmdData *head = nullptr, *tail = nullptr;
        for (uint8_t attr : ListAttributes)
            for (int reg = 1; reg <= SS_SNAP_REGS; reg++) {
                uint8_t d[2 + SS_CLIP_CHANNELS] = {static_cast<uint8_t>(reg), u};
                for (int ch = 0; ch < SS_CLIP_CHANNELS; ch++)
                    d[2 + ch] = static_cast<uint8_t>((SS_CLIP_CHANNEL1 + ch) | (ch < SS_CLIP_CHANNELS - 1 ? 0x80 : 0));
                add_read(&head, &tail, attr, d, static_cast<int>(sizeof d));
            }
        for (int reg = 1; reg <= SS_SNAP_REGS; reg++)
            for (int ch = 0; ch < SS_CLIP_CHANNELS; ch++) {
                uint8_t d[3] = {static_cast<uint8_t>(reg), u, static_cast<uint8_t>(SS_CLIP_CHANNEL1 + ch)};
                add_read(&head, &tail, SS_CLIP_NAME, d, 3);
            }
        ktr_update_cmddata_host(record, head);
        queue_reads(record->cmdid, head);
        cmddata_free(&head);
        mark_region(region);
        break;
    }
    case CMDID_ADD:
    case CMDID_FIRSTREF:
        mark_region(region);
        break;
    case CMDID_REMOVE:
    case CMDID_LASTREF:
        break;
    default:
        Log_Output(verb_refusal_level(record->cmdid), MOD, "%s: not supported command, cmdid [0x%02X].", name,
                   static_cast<unsigned>(record->cmdid));
        return -1;
    }
    ss_log_exit(MOD, name, *list);
    return 0;
}

int ss_clip_event_line(int unit, int region, int reg, int channel, char *line, int size)
{
    if (line == nullptr || size < 2 || unit < 0 || unit >= SS_SWITCHERS || !ss_is_user_region(region) || reg < 1 ||
        reg > SS_SNAP_REGS || channel < 1 || channel > SS_CLIP_CHANNELS)
        return -1;
    const SSClipAttrib_t &c = SSClipAttribInfo[unit][region - SS_RGN_USER1][channel - 1][reg - 1];
    char start[16], stop[16];
    if (c.start_tc[0])
        snprintf(start, sizeof start, "%d,", (c.start_tc[1] << 8) | c.start_tc[2]);
    else
        snprintf(start, sizeof start, "-1,");
    if (c.stop_tc[0])
        snprintf(stop, sizeof stop, "%d", (c.stop_tc[1] << 8) | c.stop_tc[2]);
    else
        snprintf(stop, sizeof stop, "-1");
    int n = snprintf(line, static_cast<size_t>(size), "FM%d,%d,%s%s%s%.*s,%s%s", channel, reg,
                     c.event ? "ON," : "OFF,", c.autoplay ? "ON," : "OFF,", c.loop ? "ON," : "OFF,",
                     static_cast<int>(strnlen(c.name, SS_LABEL)), c.name, start, stop);
    return n < size ? n : size - 1;
}

int ktr_dec_ss_clip_event_list(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_ss_clip_event_list";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (entry == nullptr || entry->strp == nullptr)
        return 1;
    int region = entry->num_arg1;
    if (!ss_is_user_region(region))
        return 1;
    int grp = region - SS_RGN_USER1;
    int sent = 0;
    char line[128];
    for (int reg = 1; reg <= SS_SNAP_REGS; reg++)
        for (int ch = 1; ch <= SS_CLIP_CHANNELS; ch++) {
            uint8_t &changed = IsSSClipAttribChanged[UNIT][grp][ch - 1][reg - 1][SS_CHANGED];
            if (changed == 0)
                continue;
            if (SSClipKillFlag[grp]) {
                ss_send_line(MOD, name, entry, entry->strp, "KILL");
                SSClipKillFlag[grp] = 0;
            }
            if (ss_clip_event_line(UNIT, region, reg, ch, line, static_cast<int>(sizeof line)) >= 0) {
                ss_send_line(MOD, name, entry, entry->strp, line);
                sent++;
            }
            changed = 0;
        }
    // A non-empty value tells the notification pass that lines went out
    // (a one-shot reader is then served); the lines are already queued.
    if (sent > 0 && value != nullptr && size > 1)
        snprintf(value, static_cast<size_t>(size), "1");
    Log_Output(0, MOD, "%s: EXIT", name);
    return 1;
}
