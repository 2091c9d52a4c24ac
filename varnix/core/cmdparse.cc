// Text lines from the clients: verbs, the walk down the menu tree, the
// dispatch of each verb and the raw verb.
#include "varnix/core/cmdparse.h"

#include "common/framing.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

const ClientCmdName Client_cmd[12] = {
    {"login", CMDID_LOGIN},   {"logout", CMDID_LOGOUT}, {"add", CMDID_ADD},
    {"remove", CMDID_REMOVE}, {"put", CMDID_PUT},       {"get", CMDID_GET},
    {"assign", CMDID_ASSIGN}, {"set", CMDID_SET},       {"read", CMDID_READ},
    {"raw", CMDID_RAW},       {"initread", CMDID_INITREAD}, {"default", CMDID_DEFAULT},
};

const KnobName client_devicecode[6] = {
    {"Knob0", 0}, {"Knob1", 1}, {"Knob2", 2}, {"Knob3", 3}, {"Knob4", 4}, {"TenKey", KNOBID_TENKEY},
};

ClientCmdData_t ClientCmdData;

int RefusalLevel = 3;

namespace {

char WorkBuf[CMD_WORK_SIZE];
unsigned char BlockBuf[CMD_WORK_SIZE];

// Cuts text at the first character of separators; 1 for the set's first
// character, 0 for another, -1 with none. skip_run: also pass over the
// separators that follow.
int cut_word(const char *who, const char *separators, char *text, char **next, bool skip_run)
{
    char set[SEPARATOR_MAX + 1] = {};
    size_t n = separators ? strlen(separators) : 0;
    if (n > SEPARATOR_MAX) {
        Log_Output(0, skip_run ? LOGMOD_WORD_ABSTRACTION : LOGMOD_ONE_WORD_ABSTRACTION,
                   "%s: WARNING, number of separaters should be up to [%d].", who,
                   SEPARATOR_MAX);
        n = SEPARATOR_MAX;
    }
    if (n > 0)
        memcpy(set, separators, n);
    if (text == nullptr) {
        if (next)
            *next = nullptr;
        return -1;
    }
    char *p = (n > 0) ? strpbrk(text, set) : nullptr;
    if (p == nullptr) {
        if (next)
            *next = text + strlen(text);
        return -1;
    }
    int r = (*p == set[0]) ? 1 : 0;
    *p++ = '\0';
    if (skip_run)
        while (*p != '\0' && strchr(set, *p) != nullptr)
            p++;
    if (next)
        *next = p;
    return r;
}

// The paths whose refusal standard output has shown; a full table shows
// every further one.
std::set<std::string> RefusedPaths;
constexpr size_t kRefusedPathsMax = 512;

bool first_refusal(const char *path)
{
    if (RefusedPaths.size() >= kRefusedPathsMax)
        return true;
    return RefusedPaths.emplace(path).second;
}

// The cause of a refusal: the row refused (a put-only row refuses every
// query verb for the one reason). A menu asks the same rows again at every
// page visit, and a page asks the same row of each of its buses: the log
// tells a cause at the level of its fault once, and each refusal after it
// at the debug level (the log's table of texts told once keeps the causes;
// Log_Init starts it over).
std::string refusal_cause(const ClientCmdData_t *d)
{
    char cause[64];
    snprintf(cause, sizeof cause, "refused row %p", static_cast<const void *>(d->cmdargp));
    return cause;
}

bool refused_before(const ClientCmdData_t *d) { return Log_TextSeen(LOGMOD_ENCODE_COMMAND, refusal_cause(d).c_str()) != 0; }

void note_refusal(const ClientCmdData_t *d) { Log_FirstTime(LOGMOD_ENCODE_COMMAND, refusal_cause(d).c_str()); }

// The level encode_command told its last refusal at.
int LastRefusalLevel = 3;

void dump_record(const ClientCmdData_t *d, int level)
{
    char lines[24][CMD_ARG_SIZE + 48];
    int n = 0;
    auto add = [&](const char *fmt, auto... v) {
        snprintf(lines[n], sizeof lines[n], fmt, v...);
        n++;
    };
    add("%s", "############################################################");
    add("data->arg =         [%s]", d->arg);
    add("data->value =       [%s]", d->value);
    add("data->cmdid =       [%d]", d->cmdid);
    add("data->cid =         [%d]", d->cid);
    add("data->pid =         [0x%02X]", d->pid);
    add("data->ea =          [0x%02X]", d->ea);
    add("data->keyid =       [0x%02X]", d->keyid);
    add("data->knobid =      [0x%02X]", d->knobid);
    add("data->needrefresh = [0x%02X]", d->needrefresh);
    add("data->vqe_chinfo =  [0x%02X]", d->vqe_chinfo);
    add("data->vqe_sendcm =  [0x%02X]", d->vqe_sendcm);
    add("data->sendhostinfo =[0x%02X]", d->sendhostinfo);
    add("data->hostinfo =    [0x%02X]", d->hostinfo);
    add("data->aid =         [0x%04X]", d->aid);
    add("data->num_arg1 =    [%d]", d->num_arg1);
    add("data->num_arg2 =    [%d]", d->num_arg2);
    if (d->cmdargp != nullptr) {
        add("data->cmdargp->name = [%s]", d->cmdargp->name ? d->cmdargp->name : "");
        add("data->cmdargp->cmd1 = [0x%04X]", d->cmdargp->cmd1);
        add("data->cmdargp->cmd2 = [0x%04X]", d->cmdargp->cmd2);
    }
    add("%s", "############################################################");
    // Standard output shows a path's refusal once (a menu that asks again at
    // each page visit refuses the same way). The log keeps every refusal
    // with its path and client at `level`, and the whole record the first
    // time it is refused.
    bool print = first_refusal(d->arg);
    std::string record;
    for (int i = 1; i < n - 1; i++)
        record += std::string(lines[i]) + "\n";
    bool whole =
        !Log_Enabled(level, LOGMOD_ENCODE_COMMAND) || Log_FirstTime(LOGMOD_ENCODE_COMMAND, record.c_str()) != 0;
    for (int i = 0; i < n; i++) {
        if (whole || i == 1 || i == 4)
            Log_Output(level, LOGMOD_ENCODE_COMMAND, "%s", lines[i]);
        if (print)
            printf("%s\n", lines[i]);
    }
    fflush(stdout);
}

// Switcher and effects-processor reads counted in the initial read: the
// queue for the initial read is taken only when every read has passed its
// set-up steps.
bool initread_counts_ready()
{
    if (static_cast<uint32_t>(gInitReadCount_pnl) <= 32)
        return false;
    for (int32_t c : gInitReadCount_ktr)
        if (static_cast<uint32_t>(c) <= 5)
            return false;
    for (int32_t c : gInitReadCount_vqe)
        if (static_cast<uint32_t>(c) <= 5)
            return false;
    return true;
}

} // namespace

int word_abstraction(const char *separators, char *text, char **next)
{
    return cut_word("word_abstraction", separators, text, next, true);
}

int one_word_abstraction(const char *separators, char *text, char **next)
{
    return cut_word("one_word_abstraction", separators, text, next, false);
}

int client_cmd_lookup(const char *verb)
{
    for (const ClientCmdName &c : Client_cmd)
        if (strcmp(verb, c.name) == 0)
            return c.cmdid;
    return CMDID_UNKNOWN;
}

int analyze_client_command(char *line, char **rest)
{
    if (word_abstraction(" \r\n", line, rest) == -1) {
        Log_Output(0, LOGMOD_ANALYZE_CLIENT_COMMAND, "analyze_client_command: bad format string = [%s].", line);
        return CMDID_UNKNOWN;
    }
    int cmdid = client_cmd_lookup(line);
    if (cmdid == CMDID_UNKNOWN)
        Log_Output(3, LOGMOD_ANALYZE_CLIENT_COMMAND, "analyze_client_command: unknown command has been received.");
    return cmdid;
}

int analyze_knobid(char *text, char **rest)
{
    if (one_word_abstraction("#", text, rest) == -1) {
        Log_Output(0, LOGMOD_ANALYZE_KNOBID, "analyze_knobid: bad format string = [%s].", text);
        return KNOBID_INVALID;
    }
    for (const KnobName &k : client_devicecode)
        if (strcmp(text, k.name) == 0)
            return k.knobid;
    return KNOBID_INVALID;
}

int add_separator(char *buf, int size)
{
    if (buf == nullptr || size <= 0)
        return -1;
    size_t end = strcspn(buf, "\r\n");
    buf[end] = '\0';
    if (end > 0 && buf[end - 1] == '#')
        return 0;
    if (static_cast<int>(end) + 2 > size)
        return -1;
    buf[end] = '#';
    buf[end + 1] = '\0';
    return 0;
}

int abstract_commondata(uint32_t cd, ClientCmdData_t *r)
{
    uint32_t kind = (cd >> 16) & 0xFF;
    uint16_t v = static_cast<uint16_t>(cd & 0xFFFF);
    uint8_t lo = static_cast<uint8_t>(cd & 0xFF);
    switch (kind) {
    case CD_PID:
        r->pid = lo;
        break;
    case CD_EA:
        r->pid = 3;
        r->ea = lo;
        break;
    case CD_KEYID:
        r->keyid = lo;
        break;
    case CD_NEEDREFRESH:
        r->needrefresh = lo;
        break;
    case CD_AID:
        r->aid = v;
        break;
    case CD_NUMARG1:
        r->num_arg1 = v;
        break;
    case CD_NUMARG2:
        r->num_arg2 = v;
        break;
    case CD_VQECHINFO:
        r->vqe_chinfo = lo;
        break;
    case CD_VQESENDCM:
        r->vqe_sendcm = static_cast<uint16_t>(r->vqe_sendcm | lo | 0x0800);
        break;
    case CD_HOSTINFO:
        r->hostinfo = v;
        r->sendhostinfo = static_cast<uint16_t>(r->sendhostinfo | 0x8000);
        break;
    default:
        break;
    }
    bool b24 = cd & (1u << 24), b25 = cd & (1u << 25);
    if (b24 != b25)
        r->vqe_sendcm = static_cast<uint16_t>(r->vqe_sendcm | (b24 ? 0x0100 : 0x0200));
    if (cd & (1u << 26))
        r->vqe_sendcm = static_cast<uint16_t>(r->vqe_sendcm | 0x0400);
    if (cd & (1u << 27))
        r->vqe_sendcm = static_cast<uint16_t>(r->vqe_sendcm | 0x0800);
    bool b28 = cd & (1u << 28), b29 = cd & (1u << 29);
    if (b28 != b29)
        r->sendhostinfo = static_cast<uint16_t>(r->sendhostinfo | (b28 ? 0x1000 : 0x2000));
    if (cd & (1u << 30))
        r->sendhostinfo = static_cast<uint16_t>(r->sendhostinfo | 0x4000);
    if (cd & (1u << 31))
        r->sendhostinfo = static_cast<uint16_t>(r->sendhostinfo | 0x8000);
    return 0;
}

int analyze_client_arg(int cmdid, ClientCmdData_t *record, char *rest)
{
    if (rest == nullptr)
        return -1;
    char *path = rest;
    if (cmdid == CMDID_ASSIGN) {
        char *after = nullptr;
        int knob = analyze_knobid(rest, &after);
        record->knobid = static_cast<uint8_t>(knob);
        if (knob == KNOBID_INVALID)
            return -1;
        path = after;
    }
    ifd_strncpy(WorkBuf, path, sizeof WorkBuf);
    if (cmdid != CMDID_PUT && cmdid != CMDID_SET)
        add_separator(WorkBuf, sizeof WorkBuf);
    ifd_strncpy(record->arg, WorkBuf, sizeof record->arg);

    const CmdString_t *table = Topmenu_tbl;
    const CmdString_t *row = nullptr;
    char *text = WorkBuf;
    for (;;) {
        char *next = nullptr;
        int sep = word_abstraction("#@", text, &next);
        if (sep == -1) {
            Log_Output(0, LOGMOD_ANALYZE_CLIENT_ARG, "analyze_client_arg: bad format string = [%s].", record->arg);
            return -1;
        }
        const CmdString_t *found = nullptr;
        for (const CmdString_t *r = (row != nullptr && table == nullptr) ? row : table; r != nullptr && r->name;
             r++)
            if (strcmp(r->name, text) == 0) {
                found = r;
                break;
            }
        if (found == nullptr) {
            Log_Output(0, LOGMOD_ANALYZE_CLIENT_ARG, "analyze_client_arg: ERROR, could not analyse args.");
            return -1;
        }
        abstract_commondata(found->commondata, record);
        if (sep == 1) { // "#": the leaf
            record->cmdargp = found;
            ifd_strncpy(record->value, next, sizeof record->value);
            return 0;
        }
        if (found->child != nullptr) {
            table = found->child;
            row = nullptr;
        } else {
            // No child: the next element is searched from this row on.
            table = nullptr;
            row = found;
        }
        text = next;
    }
}

int create_command(ClientCmdData_t *record, CmdData **list)
{
    *list = nullptr;
    if (record->cmdargp == nullptr || record->cmdargp->encfunc == nullptr) {
        Log_Output(RefusalLevel, LOGMOD_CREATE_COMMAND, "No function available for Encode.");
        return -1;
    }
    int r = record->cmdargp->encfunc(record, list);
    if (r == -1) {
        CmdData *n = *list;
        while (n != nullptr) {
            CmdData *next = n->next;
            Log_Output(RefusalLevel, LOGMOD_CREATE_COMMAND,
                       "create_command: encfunc returns -1, free(*cmddata = %p), *cmddata->next = %p.",
                       static_cast<void *>(n), static_cast<void *>(next));
            ifd_free(n);
            n = next;
        }
        *list = nullptr;
        return -1;
    }
    return r;
}

int create_readwrite_command(ClientCmdData_t *, CmdData *list, int *length, unsigned char *out)
{
    int total = 0;
    for (CmdData *n = list; n != nullptr; n = n->next) {
        if (n->length == 0)
            continue;
        if (total + 2 + n->length > CMD_WORK_SIZE) {
            Log_Output(3, LOGMOD_ENCODE_COMMAND,
                       "create_readwrite_command: messages exceed [%d] bytes, the rest is dropped.",
                       CMD_WORK_SIZE);
            break;
        }
        put_be16(out + total, n->length);
        memcpy(out + total + 2, n->data, n->length);
        total += 2 + n->length;
    }
    *length = total;
    return 0;
}

int create_assign_command(ClientCmdData_t *record, CmdData *list, int *length, unsigned char *out)
{
    int t = 0;
    for (CmdData *n = list; n != nullptr; n = n->next) {
        if (n->length == 0)
            continue;
        if (9 + t + n->length > CMD_WORK_SIZE || 7 + t + n->length > 0xFFFF) {
            Log_Output(3, LOGMOD_ENCODE_COMMAND,
                       "create_assign_command: messages exceed the assignment message, the rest is dropped.");
            break;
        }
        memcpy(out + 9 + t, n->data, n->length);
        t += n->length;
    }
    put_be16(out, static_cast<uint16_t>(7 + t));
    out[2] = 0x00;
    out[3] = 0x04;
    put_be16(out + 4, static_cast<uint16_t>(3 + t));
    out[6] = 0x00;
    out[7] = 0x04;
    out[8] = record->knobid;
    *length = 9 + t;
    return 0;
}

int initread_queue_mode()
{
    return (InitInfo.InitReadSendQueue > 0 && initread_counts_ready()) ? 2 : 1;
}

int encode_command(ClientCmdData_t *record)
{
    CmdData *list = nullptr;
    const int level = refused_before(record) ? 0 : 3;
    RefusalLevel = level;
    const int made = create_command(record, &list);
    RefusalLevel = 3;
    if (made == -1) {
        note_refusal(record);
        LastRefusalLevel = level;
        Log_Output(level, LOGMOD_ENCODE_COMMAND, "encode_command: create_command() returns -1.");
        dump_record(record, level);
        return -1;
    }
    int length = 0;
    switch (record->cmdid) {
    case CMDID_ADD:
    case CMDID_GET:
    case CMDID_READ:
        create_readwrite_command(record, list, &length, BlockBuf);
        add_to_cdmb(record, length, BlockBuf);
        add_to_sendqueue(length, BlockBuf, SENDQUE_MODE_NORMAL);
        break;
    case CMDID_REMOVE:
        create_readwrite_command(record, list, &length, BlockBuf);
        remove_from_cdmb(record, length, BlockBuf);
        break;
    case CMDID_PUT:
    case CMDID_SET:
    case CMDID_DEFAULT:
        create_readwrite_command(record, list, &length, BlockBuf);
        add_to_sendqueue(length, BlockBuf, SENDQUE_MODE_NORMAL);
        break;
    case CMDID_ASSIGN:
        create_assign_command(record, list, &length, BlockBuf);
        add_to_sendqueue(length, BlockBuf, SENDQUE_MODE_NORMAL);
        add_to_knobdmb(record);
        break;
    case CMDID_INITREAD:
        create_readwrite_command(record, list, &length, BlockBuf);
        add_to_sendqueue(length, BlockBuf, initread_queue_mode());
        break;
    default:
        break;
    }
    cmddata_free(&list);
    return 0;
}

int process_raw_command(char *text)
{
    static unsigned char msg[2 + RAW_MESSAGE_MAX];
    if (text == nullptr)
        return 0;
    int n = 0;
    char *p = text;
    while (*p != '\0') {
        while (*p == ' ')
            p++;
        if (*p == '\0')
            break;
        char *tok = p;
        while (*p != '\0' && *p != ' ')
            p++;
        std::string_view t(tok, static_cast<size_t>(p - tok));
        if (n >= RAW_MESSAGE_MAX) {
            // The message buffer is full: the line is refused whole.
            Log_Output(3, LOGMOD_PROCESS_RAW_COMMAND,
                       "process_raw_command: more than [%d] bytes, line dropped.", RAW_MESSAGE_MAX);
            return 0;
        }
        if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
            t.remove_prefix(2);
        unsigned long v = 0;
        bool ok = !t.empty() && t.size() <= 8;
        for (char c : t) {
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                       : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) {
                ok = false;
                break;
            }
            v = v * 16 + static_cast<unsigned long>(d);
        }
        if (!ok) {
            Log_Output(3, LOGMOD_PROCESS_RAW_COMMAND,
                       "process_raw_command: [%.*s] is not a hexadecimal byte, line dropped.",
                       static_cast<int>(t.size()), t.data());
            return 0;
        }
        msg[2 + n++] = static_cast<unsigned char>(v & 0xFF);
    }
    if (n == 0)
        return 0;
    put_be16(msg, static_cast<uint16_t>(n));
    add_to_sendqueue(n + 2, msg, SENDQUE_MODE_RAW);
    return 0;
}

int process_client_command(char *line, int cid)
{
    if (line == nullptr)
        return -1;
    char *rest = nullptr;
    int cmdid = analyze_client_command(line, &rest);
    if (cmdid == CMDID_UNKNOWN) {
        Log_Output(0, LOGMOD_PROCESS_CLIENT_COMMAND,
                   "process_client_command: (cid == [%d]): unknown command, IGNORE.", cid);
        return -1;
    }
    if (cmdid == CMDID_RAW) {
        process_raw_command(rest);
        return 0;
    }
    if (cmdid == CMDID_LOGIN || cmdid == CMDID_LOGOUT)
        return 0;
    ClientCmdData_t *record = &ClientCmdData;
    memset(record, 0, sizeof *record);
    if (analyze_client_arg(cmdid, record, rest) == -1)
        return -1;
    record->cmdid = cmdid;
    record->cid = cid;
    LastRefusalLevel = 3;
    int r = encode_command(record);
    if (r != 0) {
        Log_Output(LastRefusalLevel, LOGMOD_PROCESS_CLIENT_COMMAND,
                   "process_client_command: encode_command() returns [%d] and EXIT.", r);
        return r;
    }
    return 0;
}

InitReadQueue_t *alloc_initreadqueue(const InitReadQueue_t *copy_of)
{
    auto *q = static_cast<InitReadQueue_t *>(ifd_calloc(1, static_cast<int>(sizeof(InitReadQueue_t))));
    if (copy_of != nullptr)
        q->record = copy_of->record;
    return q;
}

void free_initreadqueue(InitReadQueue_t **queue)
{
    while (queue != nullptr && *queue != nullptr) {
        InitReadQueue_t *p = (*queue)->prev;
        ifd_free(*queue);
        *queue = p;
    }
}

namespace {

bool v600_ok(uint16_t flags, uint16_t target)
{
    if (!(flags & IR_SWRV600))
        return true;
    if (target == IR_SWR1)
        return ktr_chk_SwrV600(1) != 0;
    if (target == IR_SWR2)
        return ktr_chk_SwrV600(2) != 0;
    return true;
}

} // namespace

const CmdString_t *arg_table_search(const CmdString_t *row, InitReadQueue_t **queue, uint16_t target)
{
    if (queue == nullptr || *queue == nullptr || row == nullptr)
        return nullptr;
    bool descend_only = (*queue)->pending != 0;
    (*queue)->pending = 0;
    const CmdString_t *r = row;
    for (;;) {
        if (r->name == nullptr) {
            InitReadQueue_t *top = *queue;
            *queue = top->prev;
            const CmdString_t *through = top->record.cmdargp;
            ifd_free(top);
            if (*queue == nullptr || through == nullptr) {
                free_initreadqueue(queue);
                return nullptr;
            }
            r = through + 1;
            descend_only = false;
            continue;
        }
        if (!descend_only && (r->readflags & target) && r->encfunc != nullptr && v600_ok(r->readflags, target)) {
            (*queue)->pending = 1;
            return r;
        }
        descend_only = false;
        if ((r->descflags & target) && r->child != nullptr && v600_ok(r->descflags, target)) {
            InitReadQueue_t *e = alloc_initreadqueue(*queue);
            e->prev = *queue;
            e->record.cmdargp = r;
            abstract_commondata(r->commondata, &e->record);
            *queue = e;
            r = r->child;
            continue;
        }
        r++;
    }
}
