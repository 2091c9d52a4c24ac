// The menu text protocol: verbs, the parsed command record and the
// tokenizers the daemon cuts its texts with.
#pragma once

#include <cstdint>

struct CmdString_t;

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

inline constexpr int CMD_ARG_SIZE = 1152;
inline constexpr int CMD_VALUE_SIZE = 512;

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

inline constexpr int SEPARATOR_MAX = 16;
int word_abstraction(const char *separators, char *text, char **next);
int one_word_abstraction(const char *separators, char *text, char **next);

// The verb id of a verb text, CMDID_UNKNOWN when it is none.
int client_cmd_lookup(const char *verb);

// One text line of client cid.
int process_client_command(char *line, int cid);
int process_raw_command(char *text);
