// Engineering Setup@Switcher@Output and Setup@Switcher@Output@Select: the
// switcher's output assignments (kept in the daemon from the switcher's
// reports), inhibits, the list of assignable signals, the reference output
// phase, clip levels, V blanking, safe title, 4:3 crop, the output format
// converters and the re-entry assignments.
#include "varnix/menutree/engsetup/menu_engsetup_swrsetup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_format.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/switcher/roots/setupitems.h"

SwrOutAssignEntry SwrOutAssign[2][SWR_OUTPORTS];
SwrOutSrcEntry SwrOutSrc;

// clang-format off
const SwrOutSignalRow val_outputsignal_new[] = {
    {"AUX1", 0, 9}, {"AUX2", 1, 9}, {"AUX3", 2, 9}, {"AUX4", 3, 9}, {"AUX5", 4, 9}, {"AUX6", 5, 9}, {"AUX7", 6, 9},
    {"AUX8", 7, 9}, {"AUX9", 8, 9}, {"AUX10", 9, 9}, {"AUX11", 10, 9}, {"AUX12", 11, 9}, {"AUX13", 12, 9},
    {"AUX14", 13, 9}, {"AUX15", 14, 9}, {"AUX16", 15, 9}, {"AUX17", 16, 9}, {"AUX18", 17, 9}, {"AUX19", 18, 9},
    {"AUX20", 19, 9}, {"AUX21", 20, 9}, {"AUX22", 21, 9}, {"AUX23", 22, 9}, {"AUX24", 23, 9}, {"AUX25", 24, 9},
    {"AUX26", 25, 9}, {"AUX27", 26, 9}, {"AUX28", 27, 9}, {"AUX29", 28, 9}, {"AUX30", 29, 9}, {"AUX31", 30, 9},
    {"AUX32", 31, 9}, {"AUX33", 32, 9}, {"AUX34", 33, 9}, {"AUX35", 34, 9}, {"AUX36", 35, 9}, {"AUX37", 36, 9},
    {"AUX38", 37, 9}, {"AUX39", 38, 9}, {"AUX40", 39, 9}, {"AUX41", 40, 9}, {"AUX42", 41, 9}, {"AUX43", 42, 9},
    {"AUX44", 43, 9}, {"AUX45", 44, 9}, {"AUX46", 45, 9}, {"AUX47", 46, 9}, {"AUX48", 47, 9}, {"EDITPVW", 70, 9},
    {"PST", 71, 9}, {"Undefined", 107, 1}, {"Color Bkgd 2", 82, 1}, {"Frame Memory 1", 114, 1},
    {"Frame Memory 2", 115, 1}, {"Frame Memory 3", 116, 1}, {"Frame Memory 4", 117, 1}, {"Frame Memory 5", 118, 1},
    {"Frame Memory 6", 119, 1}, {"Frame Memory 7", 120, 1}, {"Frame Memory 8", 121, 1},
    {"Color Corrector 1", 122, 1}, {"Color Corrector 2", 123, 1}, {"VQE Monitor Video", 124, 1},
    {"VQE Monitor Key", 125, 1}, {"M/E-1 Out 1", 83, 1}, {"M/E-1 Out 2", 84, 1}, {"M/E-1 Out 3", 85, 1},
    {"M/E-1 Out 4", 86, 1}, {"M/E-1 Out 5", 87, 1}, {"M/E-1 Out 6", 88, 1}, {"M/E-1 Proc Video", 80, 1},
    {"M/E-1 Proc Key", 81, 1}, {"M/E-2 Out 1", 91, 1}, {"M/E-2 Out 2", 92, 1}, {"M/E-2 Out 3", 93, 1},
    {"M/E-2 Out 4", 94, 1}, {"M/E-2 Out 5", 95, 1}, {"M/E-2 Out 6", 96, 1}, {"M/E-2 Proc Video", 89, 1},
    {"M/E-2 Proc Key", 90, 1}, {"M/E-3 Out 1", 99, 1}, {"M/E-3 Out 2", 100, 1}, {"M/E-3 Out 3", 101, 1},
    {"M/E-3 Out 4", 102, 1}, {"M/E-3 Out 5", 103, 1}, {"M/E-3 Out 6", 104, 1}, {"M/E-3 Proc Video", 97, 1},
    {"M/E-3 Proc Key", 98, 1}, {"P/P Out 1", 108, 1}, {"P/P Out 2", 109, 1}, {"P/P Out 3", 110, 1},
    {"P/P Out 4", 111, 1}, {"P/P Out 5", 112, 1}, {"P/P Out 6", 113, 1}, {"P/P Proc Video", 105, 1},
    {"P/P Proc Key", 106, 1},
    {nullptr, 0, 0},
};
const SwrOutSignalRow val_outputsignal[] = {
    {"AUX1", 0, 9}, {"AUX2", 1, 9}, {"AUX3", 2, 9}, {"AUX4", 3, 9}, {"AUX5", 4, 9}, {"AUX6", 5, 9}, {"AUX7", 6, 9},
    {"AUX8", 7, 9}, {"AUX9", 8, 9}, {"AUX10", 9, 9}, {"AUX11", 10, 9}, {"AUX12", 11, 9}, {"AUX13", 12, 9},
    {"AUX14", 13, 9}, {"AUX15", 14, 9}, {"AUX16", 15, 9}, {"AUX17", 16, 9}, {"AUX18", 17, 9}, {"AUX19", 18, 9},
    {"AUX20", 19, 9}, {"AUX21", 20, 9}, {"AUX22", 21, 9}, {"AUX23", 22, 9}, {"AUX24", 23, 9}, {"AUX25", 24, 9},
    {"AUX26", 25, 9}, {"AUX27", 26, 9}, {"AUX28", 27, 9}, {"AUX29", 28, 9}, {"AUX30", 29, 9}, {"AUX31", 30, 9},
    {"AUX32", 31, 9}, {"AUX33", 32, 9}, {"AUX34", 33, 9}, {"AUX35", 34, 9}, {"AUX36", 35, 9}, {"AUX37", 36, 9},
    {"AUX38", 37, 9}, {"AUX39", 38, 9}, {"AUX40", 39, 9}, {"AUX41", 40, 9}, {"AUX42", 41, 9}, {"AUX43", 42, 9},
    {"AUX44", 43, 9}, {"AUX45", 44, 9}, {"AUX46", 45, 9}, {"AUX47", 46, 9}, {"AUX48", 47, 9}, {"M/E1PGM", 83, 1},
    {"M/E1PVW", 84, 1}, {"M/E1CLN", 85, 1}, {"M/E1KPVW", 86, 1}, {"M/E2PGM", 91, 1}, {"M/E2PVW", 92, 1},
    {"M/E2CLN", 93, 1}, {"M/E2KPVW", 94, 1}, {"M/E3PGM", 99, 1}, {"M/E3PVW", 100, 1}, {"M/E3CLN", 101, 1},
    {"M/E3KPVW", 102, 1}, {"Undefined", 107, 1}, {"P/P PGM", 108, 1}, {"P/P PVW", 109, 1}, {"P/P CLN", 110, 1},
    {"P/P KPVW", 111, 1}, {"VQE MONV", 124, 1}, {"VQE MONK", 125, 1}, {"EDITPVW", 0, 7}, {"PST", 0, 8},
    {nullptr, 0, 0},
};
// clang-format on

namespace {

// The signal that marks an inhibited output.
constexpr int32_t INHIBIT_SIGNAL = 107;

bool read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}

// A whole decimal number in text, into *out; false for anything else.
bool number_of(const char *text, long *out)
{
    if (text == nullptr || *text == '\0')
        return false;
    char *end = nullptr;
    long v = strtol(text, &end, 10);
    if (end == text || *end != '\0')
        return false;
    *out = v;
    return true;
}

// The connection record, or the function's own level-3 line.
const char *entry_name(int table, int output)
{
    const char *n = SwrOutAssign[table][output].name;
    return n[0] != '\0' ? n : "--";
}

void all_entries_changed()
{
    for (auto &sw : SwrOutAssign)
        for (auto &e : sw)
            local_item_changed(&e.hdr);
}

void all_entries_refcount(int cmdid)
{
    for (auto &sw : SwrOutAssign)
        for (auto &e : sw) {
            if (cmdid == CMDID_FIRSTREF)
                local_item_first_subscriber(&e.hdr);
            else
                local_item_last_subscriber(&e.hdr);
        }
}

// The assignment write of output (0-based): class 1 by cmd1 0xB3, the
// other classes by 0xB4 with the class byte.
CmdData *assign_msg(CmdData **list, int output, int cls, int signal)
{
    if (cls == 1) {
        const uint8_t sig = static_cast<uint8_t>(signal);
        return swrsetup_msg(list, 0xB3, static_cast<uint8_t>(output), &sig, 1);
    }
    const uint8_t tail[] = {static_cast<uint8_t>(cls), static_cast<uint8_t>(signal)};
    return swrsetup_msg(list, 0xB4, static_cast<uint8_t>(output), tail, 2);
}

// Byte and 16-bit slots of the list decoders: the text of one request
// message, and whether it changed.
bool fill_byte(const uint8_t *framed, int length, ClientReqDataQueue_t *entry, char *slot)
{
    slot[0] = '\0';
    return ktr_dec_byte_std_setup(length, framed, slot, entry, SWRSETUP_SLOT) == 0;
}
bool fill_short(const uint8_t *framed, int length, ClientReqDataQueue_t *entry, int scv, char *slot)
{
    slot[0] = '\0';
    bool changed = ktr_dec_short_std_setup(length, framed, slot, scv, entry, SWRSETUP_SLOT) == 0;
    // The scale texts may begin with blanks.
    size_t lead = strspn(slot, " ");
    if (lead > 0)
        memmove(slot, slot + lead, strlen(slot + lead) + 1);
    return changed;
}

} // namespace

// ---- the hook and the assignment list ---------------------------------------------

int sys_dec_swroutassigntally(unsigned swr, unsigned port, int cls, int signal)
{
    const char *who = "sys_dec_swroutassigntally";
    Log_Output(0, MOD_ASSIGN_TALLY, "%s: ENTER", who);
    if (swr >= 2) {
        printf("%s: Illegal hostid [%d] has been passed.\n", who, swr);
        Log_Output(0, MOD_ASSIGN_TALLY, "%s: Illegal hostid [%d] has been passed.", who, swr);
        return -1;
    }
    if (port >= SWR_OUTPORTS) {
        Log_Output(3, MOD_ASSIGN_TALLY, "%s: invalid outport [%d].", who, port);
        return -1;
    }
    if (signal < 0) {
        Log_Output(3, MOD_ASSIGN_TALLY, "%s: invalid signal_num [%d].", who, signal);
        return -1;
    }
    // Edit preview and preset are kept as the class-9 signals 70 and 71.
    if (cls == 7) {
        cls = 9;
        signal = 70;
    } else if (cls == 8) {
        cls = 9;
        signal = 71;
    }
    SwrOutAssignEntry &e = SwrOutAssign[swr][port];
    e.cls = cls;
    e.signal = signal;
    e.name[0] = '\0';
    for (const SwrOutSignalRow *row = val_outputsignal_new; row->name != nullptr; row++)
        if (row->signal == signal && row->cls == cls) {
            snprintf(e.name, sizeof e.name, "%s", row->name);
            break;
        }
    local_item_changed(&e.hdr);
    Log_Output(0, MOD_ASSIGN_TALLY, "%s: switcher [%d], outport [%d], class [%d], signal_num [%d], name [%s]. EXIT",
               who, swr, port, cls, signal, e.name);
    return 0;
}

namespace {

// The assignment and inhibit leaves share their subscription commands,
// their list walk and their closing lines; only the write and the list
// line differ.
using EntriesPut = int (*)(ClientCmdData_t *r, CmdData **list, const char *who);
using EntriesLine = void (*)(char *line, size_t n, int output, const SwrOutAssignEntry &e);

int entries_enc(ClientCmdData_t *r, CmdData **list, const char *who, int module, EntriesPut put)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        all_entries_changed();
        break;
    case CMDID_REMOVE:
        break;
    case CMDID_FIRSTREF:
    case CMDID_LASTREF:
        all_entries_refcount(r->cmdid);
        break;
    case CMDID_PUT:
    case CMDID_SET:
        if (put(r, list, who) != 0)
            return -1;
        break;
    default:
        Log_Output(verb_refusal_level(r->cmdid), module, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    ktr_log_cmddata(who, *list);
    Log_Output(0, module, "%s: EXIT", who);
    return 0;
}

int entries_dec(ClientReqDataQueue_t *entry, char *value, int size, const char *who, int module, EntriesLine fmt)
{
    if (value == nullptr || size < 2)
        return -1;
    value[0] = '\0';
    int t = swrsetup_target_switcher(who, module);
    if (t < 0)
        return -1;
    int sent = 0;
    for (int o = 0; o < SWR_OUTPORTS; o++) {
        SwrOutAssignEntry &e = SwrOutAssign[t][o];
        if (e.hdr.needsend <= 0)
            continue;
        char line[64];
        fmt(line, sizeof line, o, e);
        sys_queue_list_line(entry, line);
        local_item_take(&e.hdr);
        sent++;
    }
    return swrsetup_list_done(who, module, value, size, sent);
}

int assign_put(ClientCmdData_t *r, CmdData **list, const char *who)
{
    char buf[CMD_VALUE_SIZE];
    char *f[3] = {};
    long out = 0, signal = 0, cls = 0;
    if (sys_split_fields(r->value, buf, sizeof buf, f, 3) != 3 || !number_of(f[0], &out) ||
        !number_of(f[1], &signal) || !number_of(f[2], &cls)) {
        Log_Output(3, MOD_ASSIGN_ENC, "%s: illegal value [%s].", who, r->value);
        return -1;
    }
    if (out < 1 || out > SWR_OUTPORTS || signal < 0 || signal > 255) {
        Log_Output(3, MOD_ASSIGN_ENC, "%s: illegal value [%s].", who, r->value);
        return -1;
    }
    if (cls == 9 && signal == 70) {
        cls = 7;
        signal = 0;
    } else if (cls == 9 && signal == 71) {
        cls = 8;
        signal = 0;
    }
    if (cls != 1 && cls != 7 && cls != 8 && cls != 9) {
        Log_Output(3, MOD_ASSIGN_ENC, "%s: illegal signal, outport = [%d], class = [%d], signal_num = [%d].", who,
                   static_cast<int>(out), static_cast<int>(cls), static_cast<int>(signal));
        return -1;
    }
    CmdData *mine = nullptr;
    assign_msg(&mine, static_cast<int>(out - 1), static_cast<int>(cls), static_cast<int>(signal));
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    Log_Output(3, MOD_ASSIGN_ENC, "%s: outport = [%d], class = [%d], signal_num = [%d].", who,
               static_cast<int>(out), static_cast<int>(cls), static_cast<int>(signal));
    return 0;
}

void assign_line(char *line, size_t n, int output, const SwrOutAssignEntry &e)
{
    snprintf(line, n, "%d,%d,%d", output + 1, e.signal, e.cls);
}

int inhibit_put(ClientCmdData_t *r, CmdData **list, const char *who)
{
    char buf[CMD_VALUE_SIZE];
    char *f[2] = {};
    long out = 0;
    if (sys_split_fields(r->value, buf, sizeof buf, f, 2) != 2 || !number_of(f[0], &out) || out < 1 ||
        out > SWR_OUTPORTS || strcmp(f[1], "true") != 0) {
        Log_Output(3, MOD_INHIBIT_ENC, "%s: illegal value [%s].", who, r->value);
        return -1;
    }
    CmdData *mine = nullptr;
    const uint8_t sig = INHIBIT_SIGNAL;
    swrsetup_msg(&mine, 0xB3, static_cast<uint8_t>(out - 1), &sig, 1);
    // The unit prefix of the command chooses the switcher as it does
    // for every other output leaf.
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    return 0;
}

void inhibit_line(char *line, size_t n, int output, const SwrOutAssignEntry &e)
{
    snprintf(line, n, "%d,%s", output + 1, e.signal == INHIBIT_SIGNAL && e.cls == 1 ? "true" : "false");
}

} // namespace

int sys_enc_swroutassign(ClientCmdData_t *r, CmdData **list)
{
    return entries_enc(r, list, "sys_enc_swroutassign", MOD_ASSIGN_ENC, assign_put);
}

int sys_dec_swroutassign(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return entries_dec(entry, value, size, "sys_dec_swroutassign", MOD_ASSIGN_DEC, assign_line);
}

// ---- inhibit ---------------------------------------------------------------------

int sys_enc_swroutinhibit(ClientCmdData_t *r, CmdData **list)
{
    return entries_enc(r, list, "sys_enc_swroutinhibit", MOD_INHIBIT_ENC, inhibit_put);
}

int sys_dec_swroutinhibit(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return entries_dec(entry, value, size, "sys_dec_swroutinhibit", MOD_INHIBIT_DEC, inhibit_line);
}

// ---- assignable signals ------------------------------------------------------------

int sys_enc_swroutsource(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_swroutsource";
    Log_Output(0, MOD_SOURCE_ENC, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        local_item_changed(&SwrOutSrc.hdr);
        [[fallthrough]];
    case CMDID_REMOVE:
        if (swrsetup_meoutassign_reads(r, list) != 0)
            return -1;
        break;
    case CMDID_FIRSTREF:
        local_item_first_subscriber(&SwrOutSrc.hdr);
        break;
    case CMDID_LASTREF:
        local_item_last_subscriber(&SwrOutSrc.hdr);
        break;
    default:
        Log_Output(verb_refusal_level(r->cmdid), MOD_SOURCE_ENC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    Log_Output(0, MOD_SOURCE_ENC, "%s: EXIT", who);
    return 0;
}

int sys_dec_swroutsource(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_swroutsource";
    if (value == nullptr || size < 2)
        return -1;
    value[0] = '\0';
    int sent = 0;
    char line[300];
    if (SwrOutSrc.hdr.needsend > 0) {
        for (const SwrOutSignalRow *row = val_outputsignal_new; row->name != nullptr; row++) {
            snprintf(line, sizeof line, "%d,%s,%d", row->signal, row->name[0] != '\0' ? row->name : "--", row->cls);
            sys_queue_list_line(entry, line);
            sent++;
        }
        local_item_take(&SwrOutSrc.hdr);
    }
    if (!swrsetup_have_connection(who, MOD_SOURCE_DEC))
        return -1;
    static char slots[4][6][SWRSETUP_SLOT];
    int marked = swrsetup_meoutassign_slots(block, entry, slots);
    // Signal numbers of the M/E outputs 1-6.
    static constexpr int first_signal[4] = {108, 83, 91, 99};
    for (int me = 0; me < 4; me++) {
        if ((marked & (1 << me)) == 0)
            continue;
        for (int o = 0; o < 6; o++) {
            const char *t = slots[me][o];
            if (t[0] == '\0')
                continue;
            if (strcmp(t, "N/A") == 0)
                snprintf(line, sizeof line, "%d,%s Out %d,%d", first_signal[me] + o, swrsetup_me_name(me), o + 1, 1);
            else
                snprintf(line, sizeof line, "%d,%s %s,%d", first_signal[me] + o, swrsetup_me_name(me), t, 1);
            sys_queue_list_line(entry, line);
            sent++;
        }
    }
    return swrsetup_list_done(who, MOD_SOURCE_DEC, value, size, sent);
}

// ---- Setup@Switcher@Output@Select -----------------------------------------------------

int ktr_enc_setupoutassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setupoutassign";
    Log_Output(0, MOD_SETUPOUTASSIGN, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    CmdData *mine = nullptr;
    if (r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET) {
        // "(Output:<n>,<signal name>)"
        const char *colon = strchr(r->value, ':');
        const char *comma = colon != nullptr ? strchr(colon, ',') : nullptr;
        const char *close = comma != nullptr ? strchr(comma, ')') : nullptr;
        char num[16] = "";
        char name[CMD_VALUE_SIZE] = "";
        long out = 0;
        if (close == nullptr || comma - colon - 1 >= static_cast<long>(sizeof num)) {
            Log_Output(3, MOD_SETUPOUTASSIGN, "%s: illegal value [%s].", who, r->value);
            return -1;
        }
        memcpy(num, colon + 1, static_cast<size_t>(comma - colon - 1));
        memcpy(name, comma + 1, static_cast<size_t>(close - comma - 1));
        if (!number_of(num, &out) || out < 1 || out > SWR_OUTPORTS) {
            Log_Output(3, MOD_SETUPOUTASSIGN, "%s: illegal value [%s].", who, r->value);
            return -1;
        }
        const SwrOutSignalRow *row = val_outputsignal;
        while (row->name != nullptr && strcmp(row->name, name) != 0)
            row++;
        if (row->name == nullptr) {
            Log_Output(0, MOD_SETUPOUTASSIGN, "%s: illega signal source name == [%s].", who, name);
            return -1;
        }
        if (row->cls != 1 && row->cls != 7 && row->cls != 8 && row->cls != 9) {
            Log_Output(3, MOD_SETUPOUTASSIGN, "ktr_createcmd_output: illegal signal has been specified.");
            return -1;
        }
        assign_msg(&mine, static_cast<int>(out - 1), row->cls, row->signal);
    } else if (r->cmdid == CMDID_ADD || r->cmdid == CMDID_REMOVE || r->cmdid == CMDID_GET ||
               r->cmdid == CMDID_READ || r->cmdid == CMDID_INITREAD) {
        long out = 0;
        if (!number_of(r->value, &out) || out < 1 || out > SWR_OUTPORTS) {
            Log_Output(3, MOD_SETUPOUTASSIGN, "%s: illegal output [%s].", who, r->value);
            return -1;
        }
        const uint8_t port = static_cast<uint8_t>(out - 1);
        // The read carries the output in the place of cmd2.
        swrsetup_msg(&mine, 0x33, port, nullptr, 0);
        if (r->cmdid == CMDID_INITREAD)
            gInitReadLoop = SWR_OUTPORTS;
    } else {
        Log_Output(0, MOD_SETUPOUTASSIGN, "%s: only PUT/ADD/REMOVE are available.", who);
        return -1;
    }
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD_SETUPOUTASSIGN, "%s: EXIT", who);
    return 0;
}

// ---- reference output phase -----------------------------------------------------------

namespace {

// The 3-byte item [0x20][0x11][0x88]: line, time (big-endian).
void read_refoutput(uint8_t *three)
{
    const unsigned char q[] = {CLASS_SWR, 3, KTR_EA_SETUP, 0x11, 0x88};
    ktr_read_data3(q, three);
}

int enc_refoutput(ClientCmdData_t *r, CmdData **list, bool time, const char *who, int module)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    CmdData *mine = nullptr;
    if (r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET) {
        uint8_t v[3] = {};
        read_refoutput(v);
        if (time) {
            uint16_t code = 0;
            if (scv_asc2para(&code, r->value, 0x10) != 1) {
                Log_Output(3, module, "%s: illegal value [%s].", who, r->value);
                return -1;
            }
            v[1] = static_cast<uint8_t>(code >> 8);
            v[2] = static_cast<uint8_t>(code & 0xFF);
        } else {
            long line = 0;
            if (!number_of(r->value, &line)) {
                Log_Output(3, module, "%s: illegal value [%s].", who, r->value);
                return -1;
            }
            v[0] = static_cast<uint8_t>(line & 0xFF);
        }
        swrsetup_msg(&mine, 0x91, 0x88, v, 3);
    } else if (r->cmdid == CMDID_ASSIGN) {
        const uint8_t zero = 0;
        swrsetup_msg(&mine, 0x91, 0x80, &zero, time ? 1 : 0);
    } else if (read_verb(r->cmdid)) {
        swrsetup_msg(&mine, 0x11, 0x88, nullptr, 0);
    } else {
        Log_Output(verb_refusal_level(r->cmdid), module, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    ktr_log_cmddata(who, *list);
    Log_Output(0, module, "%s: EXIT", who);
    return 0;
}

int dec_refoutput(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size, bool time, const char *who,
                  int module)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (value == nullptr || size < 2)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int flags = ktr_dec_read_subscribed(block, entry, answer, nullptr);
    if (flags < 0)
        return -1;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
        return 0;
    if (time) {
        uint16_t code = static_cast<uint16_t>((answer[KTR_POS_INDEX + 1] << 8) | answer[KTR_POS_INDEX + 2]);
        char text[64] = "";
        scv_para2asc(&code, text, 0x10, sizeof text);
        snprintf(value, static_cast<size_t>(size), "%s", text + strspn(text, " "));
    } else {
        snprintf(value, static_cast<size_t>(size), "%d", static_cast<int8_t>(answer[KTR_POS_INDEX]));
    }
    Log_Output(0, module, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

} // namespace

int ktr_enc_setup_refoutput_line(ClientCmdData_t *r, CmdData **list)
{
    return enc_refoutput(r, list, false, "ktr_enc_setup_refoutput_line", MOD_REFLINE_ENC);
}
int ktr_enc_setup_refoutput_time(ClientCmdData_t *r, CmdData **list)
{
    return enc_refoutput(r, list, true, "ktr_enc_setup_refoutput_time", MOD_REFTIME_ENC);
}
int ktr_dec_setup_refoutput_line(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_refoutput(block, entry, value, size, false, "ktr_dec_setup_refoutput_line", MOD_REFLINE_DEC);
}
int ktr_dec_setup_refoutput_time(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_refoutput(block, entry, value, size, true, "ktr_dec_setup_refoutput_time", MOD_REFTIME_DEC);
}

// ---- lists of the outputs' items ----------------------------------------------------------

namespace {

// The clip levels and safe-title items every list reads, by output: cmd2 of
// the read (16-bit items with the absolute mark) and the scale type (-1 a
// byte item).
struct ListItem {
    uint8_t cmd1;
    uint8_t cmd2;
    int16_t scv;
};
constexpr ListItem clip_items[] = {{0x11, 0x89, 0x1F}, {0x11, 0x8A, 0x1F}, {0x11, 0x8B, 0x1E}};
// In line order: box 1 aspect, box 1 size, box 2 aspect, box 2 size, box 2
// luminance, cross, grid aspect, grid size.
constexpr ListItem title_items[] = {{0x02, 0x02, -1},   {0x02, 0x88, 0x03}, {0x02, 0x04, -1}, {0x02, 0x89, 0x03},
                                    {0x02, 0x8A, 0x03}, {0x02, 0x05, -1},   {0x02, 0x08, -1}, {0x02, 0x09, -1}};

// One read per output and item, output outermost.
int list_reads(ClientCmdData_t *r, CmdData **list, const ListItem *items, int n, const char *who, int module)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_READ) {
        Log_Output(verb_refusal_level(r->cmdid), module, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    if (!swrsetup_have_connection(who, module))
        return -1;
    CmdData *mine = nullptr;
    for (int o = 0; o < SWR_OUTPORTS; o++)
        for (int i = 0; i < n; i++) {
            const uint8_t port = static_cast<uint8_t>(o);
            swrsetup_msg(&mine, items[i].cmd1, items[i].cmd2, &port, 1);
        }
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    Log_Output(0, module, "%s: EXIT", who);
    return 0;
}

struct ItemSlots {
    const ListItem *items;
    int n;
    ClientReqDataQueue_t *entry;
    char (*slots)[8][SWRSETUP_SLOT];
    bool changed[SWR_OUTPORTS];
};

void fill_item(const uint8_t *framed, int length, const uint8_t *m, int n, void *arg)
{
    auto *s = static_cast<ItemSlots *>(arg);
    if (n < KTR_POS_INDEX + 1 || m[KTR_POS_CLASS] != CLASS_SWR || m[KTR_POS_INDEX] >= SWR_OUTPORTS)
        return;
    int o = m[KTR_POS_INDEX];
    for (int i = 0; i < s->n; i++) {
        const ListItem &it = s->items[i];
        // 16-bit items are matched without their absolute mark.
        bool same = it.scv < 0 ? m[KTR_POS_CMD2] == it.cmd2
                               : (m[KTR_POS_CMD2] & ~KTR_ABSOLUTE) == (it.cmd2 & ~KTR_ABSOLUTE);
        if ((m[KTR_POS_CMD1] & 0x7F) != it.cmd1 || !same)
            continue;
        bool ch = it.scv < 0 ? fill_byte(framed, length, s->entry, s->slots[o][i])
                             : fill_short(framed, length, s->entry, it.scv, s->slots[o][i]);
        if (ch)
            s->changed[o] = true;
        return;
    }
}

int items_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size, const ListItem *items, int n,
               const char *who, int module)
{
    if (!swrsetup_list_dec_start(who, module, value, size))
        return -1;
    int t = swrsetup_target_switcher(who, module);
    if (t < 0)
        return -1;
    static char slots[SWR_OUTPORTS][8][SWRSETUP_SLOT];
    memset(slots, 0, sizeof slots);
    ItemSlots s{items, n, entry, slots, {}};
    swrsetup_walk(block, fill_item, &s);
    int sent = 0;
    for (int o = 0; o < SWR_OUTPORTS; o++) {
        char line[256];
        int at = snprintf(line, sizeof line, "%d,%s,", o + 1, entry_name(t, o));
        for (int i = 0; i < n && at < static_cast<int>(sizeof line); i++)
            at += snprintf(line + at, sizeof line - static_cast<size_t>(at), i == 0 ? "%s" : ",%s",
                           swrsetup_slot_text(slots[o][i]));
        sys_queue_list_line(entry, line);
        sent++;
    }
    return swrsetup_list_done(who, module, value, size, sent);
}

} // namespace

int ktr_enc_setup_videoclip_list(ClientCmdData_t *r, CmdData **list)
{
    return list_reads(r, list, clip_items, 3, "ktr_enc_setup_videoclip_list", MOD_CLIPLIST_ENC);
}
int ktr_dec_setup_videoclip_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return items_list(block, entry, value, size, clip_items, 3, "ktr_dec_setup_videoclip_list", MOD_CLIPLIST_DEC);
}
int ktr_enc_setup_safetitle_list(ClientCmdData_t *r, CmdData **list)
{
    return list_reads(r, list, title_items, 8, "ktr_enc_setup_safetitle_list", MOD_TITLELIST_ENC);
}
int ktr_dec_setup_safetitle_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return items_list(block, entry, value, size, title_items, 8, "ktr_dec_setup_safetitle_list",
                      MOD_TITLELIST_DEC);
}

int ktr_enc_setup_videoclip_default(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_videoclip_default";
    Log_Output(0, MOD_CLIPDEFAULT, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_PUT && r->cmdid != CMDID_SET) {
        Log_Output(verb_refusal_level(r->cmdid), MOD_CLIPDEFAULT, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (!swrsetup_have_connection(who, MOD_CLIPDEFAULT))
        return -1;
    const uint8_t out = static_cast<uint8_t>(r->num_arg1 & 0xFF);
    static constexpr uint8_t writes[3][3] = {{0x89, 0xFF, 0xFF}, {0x8A, 0x00, 0x00}, {0x8B, 0xFF, 0xFF}};
    for (const auto &w : writes) {
        CmdData *mine = nullptr;
        const uint8_t tail[] = {out, w[1], w[2]};
        swrsetup_msg(&mine, 0x91, w[0], tail, 3);
        ktr_update_cmddata_host(r, mine);
        es_splice(list, mine);
    }
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD_CLIPDEFAULT, "%s: EXIT", who);
    return 0;
}

// ---- V blank and through ------------------------------------------------------------

int ktr_enc_setup_vblankmask_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_vblankmask_list";
    Log_Output(0, MOD_VBLANKLIST_ENC, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_ADD && r->cmdid != CMDID_REMOVE && r->cmdid != CMDID_READ && r->cmdid != CMDID_INITREAD) {
        Log_Output(verb_refusal_level(r->cmdid), MOD_VBLANKLIST_ENC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (!swrsetup_have_connection(who, MOD_VBLANKLIST_ENC))
        return -1;
    static constexpr uint8_t cmd2s[] = {0x0D, 0x0E};
    swrsetup_index_reads(r, list, cmd2s, 2, SWR_OUTPORTS);
    Log_Output(0, MOD_VBLANKLIST_ENC, "%s: EXIT", who);
    return 0;
}

namespace {
struct VblankSlots {
    ClientReqDataQueue_t *entry;
    char through[SWR_OUTPORTS][SWRSETUP_SLOT];
    char mask[SWR_OUTPORTS][SWRSETUP_SLOT];
    bool marked[SWR_OUTPORTS];
};
void fill_vblank(const uint8_t *framed, int length, const uint8_t *m, int n, void *arg)
{
    auto *s = static_cast<VblankSlots *>(arg);
    if (n < KTR_POS_INDEX + 1 || m[KTR_POS_CLASS] != CLASS_SWR || m[KTR_POS_INDEX] >= SWR_OUTPORTS)
        return;
    int o = m[KTR_POS_INDEX];
    char *slot = m[KTR_POS_CMD2] == 0x0D ? s->through[o] : m[KTR_POS_CMD2] == 0x0E ? s->mask[o] : nullptr;
    if (slot != nullptr && fill_byte(framed, length, s->entry, slot))
        s->marked[o] = true;
}
} // namespace

int ktr_dec_setup_vblankmask_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_setup_vblankmask_list";
    if (!swrsetup_list_dec_start(who, MOD_VBLANKLIST_DEC, value, size))
        return -1;
    int t = swrsetup_target_switcher(who, MOD_VBLANKLIST_DEC);
    if (t < 0)
        return -1;
    static VblankSlots s;
    memset(&s, 0, sizeof s);
    s.entry = entry;
    swrsetup_walk(block, fill_vblank, &s);
    int sent = 0;
    for (int o = 0; o < SWR_OUTPORTS; o++) {
        if (!s.marked[o])
            continue;
        char line[128];
        snprintf(line, sizeof line, "%d,%s,%s,--,%s", o + 1, entry_name(t, o), swrsetup_slot_text(s.mask[o]),
                 swrsetup_slot_text(s.through[o]));
        sys_queue_list_line(entry, line);
        sent++;
    }
    return swrsetup_list_done(who, MOD_VBLANKLIST_DEC, value, size, sent);
}

int ktr_enc_setup_vblankmask_default(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_vblankmask_default";
    Log_Output(0, MOD_VBLANKDEFAULT, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_PUT && r->cmdid != CMDID_SET) {
        Log_Output(verb_refusal_level(r->cmdid), MOD_VBLANKDEFAULT, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (!swrsetup_have_connection(who, MOD_VBLANKDEFAULT))
        return -1;
    int32_t target = 0;
    sys_read_setuptarget(&target);
    int line = ktr_read_videoformat(target == 2 ? 2 : 1);
    uint8_t mask = 0;
    switch (line) {
    case FMT_LINE_1080:
    case FMT_LINE_1080P:
    case FMT_LINE_1080I:
    case FMT_LINE_1080PSF:
        mask = is_swr_singleproc3g() ? 41 : 20;
        break;
    case FMT_LINE_720P:
        mask = 25;
        break;
    case FMT_LINE_576I:
        mask = 22;
        break;
    case FMT_LINE_480I:
        mask = 19;
        break;
    default:
        mask = 0;
        break;
    }
    const uint8_t out = static_cast<uint8_t>(r->num_arg1 & 0xFF);
    const uint8_t through[] = {out, 0};
    const uint8_t vblank[] = {out, mask};
    CmdData *mine = nullptr;
    swrsetup_msg(&mine, 0x91, 0x0D, through, 2);
    swrsetup_msg(&mine, 0x91, 0x0E, vblank, 2);
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD_VBLANKDEFAULT, "%s: EXIT (line [%d], mask [%d]).", who, line, mask);
    return 0;
}

void es_swrout_tables_init()
{
    memset(SwrOutAssign, 0, sizeof SwrOutAssign);
    memset(&SwrOutSrc, 0, sizeof SwrOutSrc);
}

// ---- the rows ------------------------------------------------------------------------

namespace {

constexpr uint32_t SWR_SETUP = commondata(CD_EA, 0x20);
using swrsetup_row::arg1;
constexpr CmdString_t byte1(const char *name, uint16_t cmd1, uint16_t cmd2, uint16_t init = KTR_INIT)
{
    return ktr_row_leaf(name, 0, cmd1, cmd2, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std, -1, init);
}
constexpr CmdString_t short1(const char *name, uint16_t cmd1, uint16_t cmd2, int16_t scv)
{
    return ktr_row_leaf(name, 0, cmd1, cmd2, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, scv);
}

// Safe Title@<n>.
constexpr CmdString_t EngSetupSafeTitleBox1_tbl[] = {short1("Box Size", 0x02, 0x80, 0x03), KTR_ROW_END};
constexpr CmdString_t EngSetupSafeTitleBox2_tbl[] = {short1("Box Size", 0x02, 0x81, 0x03),
                                                     short1("Luminance", 0x02, 0x82, 0x03), KTR_ROW_END};
constexpr CmdString_t EngSetupSafeTitleOutput_tbl[] = {
    byte1("Safe Title", 0x02, 0x00),
    {"Box1", 0, 0x02, 0x01, EngSetupSafeTitleBox1_tbl, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std, -1,
     KTR_INIT, KTR_DESCEND, 0},
    {"Box2", 0, 0x02, 0x03, EngSetupSafeTitleBox2_tbl, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std, -1,
     KTR_INIT, KTR_DESCEND, 0},
    byte1("Cross", 0x02, 0x05),
    byte1("Box1 Adjust", 0x02, 0x02),
    byte1("Box2 Adjust", 0x02, 0x04),
    byte1("Grid", 0x02, 0x07, KTR_INIT_V6),
    byte1("Grid Adjust", 0x02, 0x08, KTR_INIT_V6),
    byte1("Grid Size", 0x02, 0x09, KTR_INIT_V6),
    KTR_ROW_END,
};
constexpr auto EngSetupSafeTitle_rows = swrsetup_rows<49>(
    ktr_row_leaf("List", 0, 0x02, 0, ktr_enc_setup_safetitle_list, ktr_dec_setup_safetitle_list),
    [](size_t i) { return ktr_row_node(SWRSETUP_NUM[i + 1], arg1(i), EngSetupSafeTitleOutput_tbl, KTR_DESCEND); });

// Ref Output Phase.
constexpr CmdString_t EngSetupRefOutputPhase_tbl[] = {
    ktr_row_leaf("Line", arg1(1), 0x11, 0x80, ktr_enc_setup_refoutput_line, ktr_dec_setup_refoutput_line, 0x10),
    ktr_row_leaf("Time", arg1(1), 0x11, 0x80, ktr_enc_setup_refoutput_time, ktr_dec_setup_refoutput_time, 0x10),
    KTR_ROW_END,
};

// Video Clip@<n>.
constexpr CmdString_t EngSetupVideoClipOutput_tbl[] = {
    short1("White Clip", 0x11, 0x81, 0x1F),
    short1("Dark Clip", 0x11, 0x82, 0x1F),
    short1("Chroma Clip", 0x11, 0x83, 0x1E),
    ktr_row_leaf("Default", 0, 0x11, 0, ktr_enc_setup_videoclip_default, nullptr),
    KTR_ROW_END,
};
constexpr auto EngSetupVideoClip_rows = swrsetup_rows<49>(
    ktr_row_leaf("List", 0, 0, 0, ktr_enc_setup_videoclip_list, ktr_dec_setup_videoclip_list),
    [](size_t i) { return ktr_row_node(SWRSETUP_NUM[i + 1], arg1(i), EngSetupVideoClipOutput_tbl); });

// V Blank/Through@<n>.
constexpr CmdString_t EngSetupVBlankOutput_tbl[] = {
    byte1("V Blank Mask", 0x11, 0x0E),
    byte1("Through Mode", 0x11, 0x0D),
    ktr_row_leaf("Default", 0, 0x11, 0, ktr_enc_setup_vblankmask_default, nullptr),
    KTR_ROW_END,
};
constexpr auto EngSetupVBlank_rows = swrsetup_rows<49>(
    ktr_row_leaf("List", 0, 0x11, 0, ktr_enc_setup_vblankmask_list, ktr_dec_setup_vblankmask_list),
    [](size_t i) { return ktr_row_node(SWRSETUP_NUM[i + 1], arg1(i), EngSetupVBlankOutput_tbl, KTR_DESCEND); });

// 4:3 Crop@<n>.
constexpr CmdString_t EngSetupCropOutput_tbl[] = {byte1("4:3 Crop", 0x11, 0x0F), KTR_ROW_END};
constexpr auto EngSetupCrop_rows = swrsetup_rows<49>(
    KTR_ROW_END, [](size_t i) { return ktr_row_node(SWRSETUP_NUM[i + 1], arg1(i), EngSetupCropOutput_tbl, KTR_DESCEND); });

// ReEntryAssign@0-23: the re-entry in the place of cmd2.
constexpr auto EngSetupReEntryAssign_rows = swrsetup_rows<24>(KTR_ROW_END, [](size_t i) {
    return ktr_row_leaf(SWRSETUP_NUM[i], arg1(i), 0x3E, 0, ktr_enc_reenty_assign, ktr_dec_byte_std, -1, KTR_INIT_V6);
});

} // namespace

const CmdString_t EngSetupV03H03_tbl[] = {
    ktr_row_leaf("Assign", SWR_SETUP, 0, 0, sys_enc_swroutassign, sys_dec_swroutassign),
    ktr_row_leaf("Source", SWR_SETUP, 0x12, 0x0B, sys_enc_swroutsource, sys_dec_swroutsource),
    ktr_row_leaf("Inhibit", SWR_SETUP, 0, 0, sys_enc_swroutinhibit, sys_dec_swroutinhibit),
    ktr_row_node("Safe Title", SWR_SETUP, EngSetupSafeTitle_rows.data(), KTR_DESCEND),
    ktr_row_node("Ref Output Phase", SWR_SETUP, EngSetupRefOutputPhase_tbl),
    ktr_row_node("Video Clip", SWR_SETUP, EngSetupVideoClip_rows.data(), KTR_DESCEND),
    ktr_row_node("V Blank/Through", SWR_SETUP, EngSetupVBlank_rows.data(), KTR_DESCEND),
    ktr_row_node("4:3 Crop", SWR_SETUP, EngSetupCrop_rows.data(), KTR_DESCEND),
    ktr_row_node("FC Adjust", SWR_SETUP, EngSetupV03H03C06_tbl, KTR_INIT_V6),
    ktr_row_node("ReEntryAssign", SWR_SETUP, EngSetupReEntryAssign_rows.data(), KTR_INIT_V6),
    KTR_ROW_END,
};

// "Setup@Switcher@Output": the output assignments of both switchers, read
// for outputs 1-48 at start-up.
const CmdString_t SetupV03H01_tbl[] = {
    {"Select", SWR_SETUP, 0x34, 0xB3, nullptr, ktr_enc_setupoutassign, nullptr, -1,
     IR_SWR1 | IR_SWR2 | IR_LOOP | IR_LOOPARG1 | IR_LOOP1FROM1, 0, 0},
    KTR_ROW_END,
};
