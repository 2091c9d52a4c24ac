// Text lines from the clients: verb recognition and the tokenizers.
#include "varnix/core/cmdparse.h"

#include "varnix/core/log.h"

#include <cstring>

const ClientCmdName Client_cmd[12] = {
    {"login", CMDID_LOGIN},   {"logout", CMDID_LOGOUT}, {"add", CMDID_ADD},
    {"remove", CMDID_REMOVE}, {"put", CMDID_PUT},       {"get", CMDID_GET},
    {"assign", CMDID_ASSIGN}, {"set", CMDID_SET},       {"read", CMDID_READ},
    {"raw", CMDID_RAW},       {"initread", CMDID_INITREAD}, {"default", CMDID_DEFAULT},
};

namespace {

// Cuts text at the first character of separators; 1 for the set's first
// character, 0 for another, -1 with none. skip_run: also pass over the
// separators that follow.
int cut_word(const char *who, const char *separators, char *text, char **next, bool skip_run)
{
    char set[SEPARATOR_MAX + 1] = {};
    size_t n = separators ? strlen(separators) : 0;
    if (n > SEPARATOR_MAX) {
        Log_Output(0, skip_run ? 30 : 2096, "%s: WARNING, number of separaters should be up to [%d].", who,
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

int process_raw_command(char *) { return 0; }

int process_client_command(char *line, int cid)
{
    if (line == nullptr)
        return -1;
    char *rest = nullptr;
    int cmdid;
    if (word_abstraction(" \r\n", line, &rest) == -1) {
        Log_Output(0, 32, "analyze_client_command: bad format string = [%s].", line);
        cmdid = CMDID_UNKNOWN;
    } else {
        cmdid = client_cmd_lookup(line);
        if (cmdid == CMDID_UNKNOWN)
            Log_Output(3, 32, "analyze_client_command: unknown command has been received.");
    }
    if (cmdid == CMDID_UNKNOWN) {
        Log_Output(0, 31, "process_client_command: (cid == [%d]): unknown command, IGNORE.", cid);
        return -1;
    }
    if (cmdid == CMDID_RAW) {
        process_raw_command(rest);
        return 0;
    }
    if (cmdid == CMDID_LOGIN || cmdid == CMDID_LOGOUT)
        return 0;
    // The menu tree holds no rows yet: no path can be walked.
    Log_Output(0, 34, "analyze_client_arg: ERROR, could not analyse args.");
    return -1;
}
