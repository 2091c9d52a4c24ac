// The menu text protocol: verbs, the parsed command record, the walk from
// the root of the menu tree to a row, the verb dispatch and the tokenizers
// the daemon cuts its texts with.
#pragma once

#include <cstdint>

struct CmdString_t;
struct CmdData;

enum : int {
    CMDID_LOGIN = 0,
    CMDID_LOGOUT = 1,
    CMDID_ADD = 2,
    CMDID_REMOVE = 3,
    CMDID_PUT = 4,
    CMDID_GET = 5,
    CMDID_ASSIGN = 6,
    CMDID_SET = 7,
    CMDID_READ = 8,
    CMDID_UNKNOWN = 9,
    CMDID_FIRSTREF = 10,
    CMDID_LASTREF = 11,
    CMDID_INITREAD = 12,
    CMDID_RAW = 13,
    CMDID_DEFAULT = 14,
};

// The level of the refusal lines of the command being encoded: a warning
// (3), or the debug level (0) while the command is one whose row has
// refused before, so that a menu asking the same rows at every
// visit, or the same row of each of its buses, has each cause told once
// (encode_command sets it).
extern int RefusalLevel;

// The log level of an encoder's refusal of a verb. The subscriptions
// hand every encoder the first- and last-reference notices (10 and 11);
// one that keeps no reference counts refuses them, which is no fault: a
// trace line. Any other refused verb is a warning, told once per row
// (RefusalLevel).
inline int verb_refusal_level(int cmdid)
{
    return cmdid == CMDID_FIRSTREF || cmdid == CMDID_LASTREF ? 0 : RefusalLevel;
}

inline constexpr int CMD_ARG_SIZE = 1152;
inline constexpr int CMD_VALUE_SIZE = 512;
inline constexpr int CMD_WORK_SIZE = 16368;
inline constexpr int RAW_MESSAGE_MAX = 1150;
inline constexpr uint8_t KNOBID_INVALID = 255;
inline constexpr uint8_t KNOBID_TENKEY = 5;

struct ClientCmdData_t {
    const CmdString_t *cmdargp;
    char arg[CMD_ARG_SIZE];
    char value[CMD_VALUE_SIZE];
    int cmdid;
    int cid;
    uint8_t pid;
    uint8_t ea;
    uint8_t keyid;
    uint8_t knobid;
    uint8_t needrefresh;
    uint8_t vqe_chinfo;
    uint16_t vqe_sendcm;
    uint16_t sendhostinfo;
    uint16_t hostinfo;
    uint16_t aid;
    uint16_t num_arg1;
    uint16_t num_arg2;
};

struct ClientCmdName {
    const char *name;
    int cmdid;
};
extern const ClientCmdName Client_cmd[12];

struct KnobName {
    const char *name;
    uint8_t knobid;
};
extern const KnobName client_devicecode[6];

inline constexpr int SEPARATOR_MAX = 16;
int word_abstraction(const char *separators, char *text, char **next);
int one_word_abstraction(const char *separators, char *text, char **next);

// The verb id of a verb text, CMDID_UNKNOWN when it is none.
int client_cmd_lookup(const char *verb);

int process_client_command(char *line, int cid);
int analyze_client_command(char *line, char **rest);
int analyze_client_arg(int cmdid, ClientCmdData_t *record, char *rest);
int analyze_knobid(char *text, char **rest);
int add_separator(char *buf, int size);
int abstract_commondata(uint32_t commondata, ClientCmdData_t *record);
int encode_command(ClientCmdData_t *record);
int create_command(ClientCmdData_t *record, CmdData **list);
int create_readwrite_command(ClientCmdData_t *record, CmdData *list, int *length, unsigned char *out);
int create_assign_command(ClientCmdData_t *record, CmdData *list, int *length, unsigned char *out);
int process_raw_command(char *text);

// The initial read's walk over the tree: a stack of saved records, one per
// table level entered.
struct InitReadQueue_t {
    InitReadQueue_t *prev;
    ClientCmdData_t record; // common data of the rows above; cmdargp: the row descended through
    int pending;            // the row handed back last time still owes its descend test
};
InitReadQueue_t *alloc_initreadqueue(const InitReadQueue_t *copy_of);
void free_initreadqueue(InitReadQueue_t **queue);
const CmdString_t *arg_table_search(const CmdString_t *row, InitReadQueue_t **queue, uint16_t target);

// The one command record of the parser (tests look at it after a line).
extern ClientCmdData_t ClientCmdData;
// Where the initial-read verb queues: mode 2 (initial-read queue) or 1.
int initread_queue_mode();
