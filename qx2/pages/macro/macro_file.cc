// The macro text file: line list, reader, writer and the table set-up.
#include "qx2/pages/macro/macro_file.h"

#include "common/panel_env.h"
#include "qx2/pages/macro/macro_log.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>

using namespace macro_values;

MacroEditLine *pHead = nullptr, *pTail = nullptr, *pMacroEventEditList = nullptr;
const char MacroEditFile[] = "/tmp/MacroEdit/MacroEdit.PMR";
const char MacroEditDir[] = "/tmp/MacroEdit";
char MacroFileName[MACRO_INPUT];
int OsType = -1;
const char *const LineEndChr[3] = {"\n", "\r", "\r\n"};
char InputData[MACRO_INPUT];
char ParamName[MACRO_PARAMS][MACRO_TEXT];
char ParamVaule[MACRO_PARAMS][MACRO_TEXT];
char ValueData[MACRO_LINE_MAX][MACRO_DATA];

char GL_MacroEditNoName[128];
char GL_Macro_Offline_OriginalName[128];
int GL_Macro_Offline_MacroRegNo = 0;
int GL_Macro_Offline_RegStore = 0, GL_Macro_Offline_StoreSel = 0;
uint32_t GL_Macro_Offline_ChangePageID = 0;
int MacroOffline_isHDDorMC = 0;
int MacroOffLine_RegisterNo = 0;
int MacroOffline_WorkFileHandedOver = 0;

namespace {

int line_count = 0;

void copy_text(char *dst, size_t n, const char *src)
{
    std::snprintf(dst, n, "%s", src ? src : "");
}

bool blank_text(const char *s)
{
    for (; *s; s++)
        if (*s != ' ' && *s != '\t')
            return false;
    return true;
}

// Line end kind of the file from its first line end at e.
int line_end_kind(const char *data, size_t size, size_t e)
{
    if (data[e] == '\r' && e + 1 < size && data[e + 1] == '\n')
        return 2;
    const char other = data[e] == '\r' ? '\n' : '\r';
    if (std::memchr(data + e, other, size - e) != nullptr)
        return 2;
    return data[e] == '\r' ? 1 : 0;
}

void take_comment(MacroEditLine *line, char *rest)
{
    std::strcpy(line->contents, "#");
    if (!rest || !*rest)
        return;
    char *after = nullptr;
    split_word(",", rest, &after);
    std::snprintf(line->values[0], MACRO_COMMENT + 1, "%s", rest);
}

void take_event(MacroEditLine *line, const char *first, char *rest)
{
    std::snprintf(line->contents, sizeof line->contents, "%.*s", static_cast<int>(std::strlen(first) - 1), first);
    if (!rest || !*rest)
        return;
    char *p = nullptr;
    const int last = split_word(",", rest, &p) < 0;
    copy_text(line->symbol, sizeof line->symbol, rest);
    const int n = get_param_count(line->symbol);
    if (n <= 0)
        return;
    for (int i = 0; i < n; i++)
        std::strcpy(line->values[i], "-");
    if (last)
        return;
    for (int i = 0; i < n && p && *p; i++) {
        if (*p == ' ' || *p == '\r' || *p == '\n')
            break;
        char *value = nullptr;
        if (split_word(",", p, &value) < 0 || !*value) // a name without a value
            break;
        if (*value == ' ' || *value == '\r' || *value == '\n')
            break;
        p = nullptr;
        if (split_word(",", value, &p) < 0)
            p = nullptr;
        if (*value)
            copy_text(line->values[i], MACRO_TEXT, value);
    }
    if (std::strcmp(line->symbol, "PatternLimit") == 0) {
        // The panel reports the pattern limit's status the other way round.
        if (std::strcmp(line->values[1], "On") == 0)
            std::strcpy(line->values[1], "ToOff");
        else if (std::strcmp(line->values[1], "Off") == 0)
            std::strcpy(line->values[1], "ToOn");
    }
}

// One macro line in InputData: 1 taken, 0 skipped, -1 no room.
int take_line()
{
    char buf[MACRO_INPUT];
    copy_text(buf, sizeof buf, InputData);
    char *rest = nullptr;
    if (split_word(",", buf, &rest) < 0)
        return 0;
    const bool comment = std::strcmp(buf, "#?") == 0;
    if (!comment && std::strcmp(buf, "Event?") != 0 && std::strcmp(buf, "Continue?") != 0)
        return 0;
    if (add_node() < 0)
        return -1;
    if (comment)
        take_comment(pTail, rest);
    else
        take_event(pTail, buf, rest);
    return 1;
}

} // namespace

const char *macro_work_file()
{
    static std::string path;
    path = panel_path(MacroEditFile);
    return path.c_str();
}

const char *macro_work_dir()
{
    static std::string path;
    path = panel_path(MacroEditDir);
    return path.c_str();
}

void macro_comment_row(int on)
{
    CONT[3].text = on == 1 ? "#" : "";
}

void event_list_init()
{
    for (ParamValueRow *r = EVNT; r->number != -1; r++)
        r->offered = 1;
    for (ParamValueRow *r = Continue; r->number != -1; r++)
        r->offered = 1;
    for (auto &row : SymbolParamTable)
        for (SymbolParamEntry &e : row)
            if (e.param[0])
                e.offered = 1;
}

void param_tbl_init()
{
    set_symbolparamtbl_tbl("AuxXpt", "AuxBus",
                           SYS_RefSwrType == 512 || SYS_RefSwrType == 1024 ? AuxBus_KTR6444X : AuxBus);
    for (const char *s : {"Play", "Cue", "Stop", "StartTc", "Rewind", "FF", "FMLoop"})
        set_symbolparamtbl_tbl(s, "Device", Device);
}

void set_MP2_symbolparamtable()
{
    for (const char *s : {"MEXpt", "MEAutoTransition", "MECut", "KeyAutoTransition", "TransitionType",
                          "KeyTransitionType", "NextTransition"})
        set_symbolparamtbl_tbl(s, "ME", ME_MP2);
    set_symbolparamtbl_tbl("WipeSnapshot", "ME", ME_MP2_WipeVQE);
    set_symbolparamtbl_tbl("VQEWipeSnapshot", "ME", ME_MP2_WipeVQE);
    set_symbolparamtbl_tbl("Snapshot", "Region", Region_SS_MP2);
    set_symbolparamtbl_tbl("TimelineRecall", "Region", Region_TL_MP2);
    for (const char *s : {"TimelineRun", "TimelineRewind", "TimelineFF", "TimelineDirectionReverse",
                          "TimelineNormalReverseOn", "TimelineNormalReverseOff"})
        set_symbolparamtbl_tbl(s, "Region", Region_MP2);
}

SymbolParamEntry *macro_symbol_row(const char *symbol)
{
    if (!symbol || !*symbol)
        return nullptr;
    for (auto &row : SymbolParamTable)
        if (std::strcmp(row[0].symbol, symbol) == 0)
            return row;
    return nullptr;
}

int macro_table_size(const ParamValueRow *table)
{
    int n = 0;
    if (table)
        while (table[n + 1].number != -1)
            n++;
    return n;
}

int get_param_count(const char *symbol)
{
    const SymbolParamEntry *row = macro_symbol_row(symbol);
    if (!row)
        return -1;
    int n = 0;
    while (n < MACRO_PARAMS && row[n].param[0])
        n++;
    return n;
}

int get_param_name(const char *symbol)
{
    const SymbolParamEntry *row = macro_symbol_row(symbol);
    if (!row)
        return -1;
    int n = 0;
    for (; n < MACRO_PARAMS && row[n].param[0]; n++)
        copy_text(ParamName[n], MACRO_TEXT, row[n].param);
    return n;
}

int get_param_value(const MacroEditLine *line)
{
    int n = 0;
    if (line)
        for (; n < MACRO_PARAMS && line->values[n][0]; n++)
            copy_text(ParamVaule[n], MACRO_TEXT, line->values[n]);
    return n;
}

int is_symbol_support(const char *symbol)
{
    if (!symbol)
        return 0;
    for (const ParamValueRow *r = EVNT + 1; r->number != -1; r++)
        if (std::strcmp(r->text, symbol) == 0)
            return r->offered == 1;
    return 0;
}

int set_symbolparamtbl_tbl(const char *symbol, const char *param, ParamValueRow *table)
{
    if (!symbol || !param || !table)
        return -1;
    SymbolParamEntry *row = macro_symbol_row(symbol);
    if (!row)
        return -1;
    for (int i = 0; i < MACRO_PARAMS && row[i].param[0]; i++)
        if (std::strcmp(row[i].param, param) == 0) {
            row[i].table = table;
            return 0;
        }
    return -1;
}

int check_macrofilename()
{
    if (std::strlen(InputData) < 20)
        return -1;
    if (std::strncmp(InputData, "PNL", 3) != 0 || std::strncmp(InputData + 8, "PNL_", 4) != 0 ||
        std::strncmp(InputData + 16, ".PMR", 4) != 0)
        return -1;
    return 0;
}

int read_macro_file(int fd)
{
    struct stat st{};
    if (fstat(fd, &st) != 0 || st.st_size <= 0)
        return -1;
    const auto size = static_cast<size_t>(st.st_size);
    void *map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map == MAP_FAILED)
        return -1;
    const char *data = static_cast<const char *>(map);
    int result = 0;
    bool header = false;
    size_t pos = 0, dropped = 0;
    while (pos < size) {
        size_t e = pos;
        while (e < size && data[e] != '\r' && data[e] != '\n')
            e++;
        size_t len = e - pos;
        if (e == size && len > MACRO_INPUT - 1) {
            Log_Output(3, LOGMOD_MACRO_PAGES, "macro file: unterminated last line of %zu characters", len);
            result = -1;
            break;
        }
        if (e < size && OsType == -1)
            OsType = line_end_kind(data, size, e);
        if (len > MACRO_INPUT - 1) {
            Log_Output(3, LOGMOD_MACRO_PAGES, "macro file: line of %zu characters cut to %d", len, MACRO_INPUT - 1);
            len = MACRO_INPUT - 1;
        }
        std::memcpy(InputData, data + pos, len);
        InputData[len] = '\0';
        pos = e + 1;
        if (blank_text(InputData))
            continue;
        if (!header) {
            if (check_macrofilename() != 0) {
                Log_Output(3, LOGMOD_MACRO_PAGES, "macro file: no valid header");
                result = -1;
                break;
            }
            copy_text(MacroFileName, sizeof MacroFileName, InputData);
            header = true;
            continue;
        }
        if (result >= MACRO_LINE_MAX) {
            dropped++;
            continue;
        }
        const int r = take_line();
        if (r < 0) {
            result = -1;
            break;
        }
        result += r;
    }
    if (dropped)
        Log_Output(3, LOGMOD_MACRO_PAGES, "macro file: %zu lines past the %d macro lines not read", dropped,
                   MACRO_LINE_MAX);
    if (munmap(map, size) != 0)
        std::printf("File:%s--Func:%s--Line:%d--munmap() failure!\n", __FILE__, __func__, __LINE__);
    if (result >= 0 && !header)
        result = -1;
    return result;
}

void macro_store_header(int reg, char *out, size_t n)
{
    if (reg == GL_Macro_Offline_MacroRegNo)
        copy_text(out, n, MacroFileName);
    else
        std::snprintf(out, n, "PNL 0001PNL_%04d.PMRMCRO%d", reg + 1, reg + 1);
}

int event_store_listA_process()
{
    if (!pHead)
        return -1;
    if (OsType < 0 || OsType > 2)
        OsType = 0;
    const char *path = macro_work_file();
    FILE *check = std::fopen(path, "r");
    if (!check) {
        std::printf("File:%s--Func:%s--Line:%d--Open macro file failure, check it exist!\n", __FILE__, __func__,
                    __LINE__);
        return -1;
    }
    std::fclose(check);
    FILE *f = std::fopen(path, "w");
    if (!f)
        return -1;
    const char *end = LineEndChr[OsType];
    char header[MACRO_INPUT];
    macro_store_header(MacroOffLine_RegisterNo, header, sizeof header);
    int rc = std::fprintf(f, "%s%s", header, end) < 0 ? -1 : 0;
    macro_make_value_data();
    int index = 0;
    for (MacroEditLine *l = pHead; l && rc == 0; l = l->next, index++) {
        std::string text;
        if (std::strcmp(l->contents, "#") == 0) {
            text = std::string("#?,") + macro_value_data(index);
        } else if (std::strcmp(l->contents, "Event") == 0 || std::strcmp(l->contents, "Continue") == 0) {
            const int n = get_param_name(l->symbol);
            if (n < 0) {
                Log_Output(3, LOGMOD_MACRO_PAGES, "macro file: line %d has the unknown symbol \"%s\"", index + 1,
                           l->symbol);
                rc = -1;
                break;
            }
            const int values = get_param_value(l);
            text = std::string(l->contents) + "?," + l->symbol;
            for (int i = 0; i < n; i++)
                text += std::string(",") + ParamName[i] + "?," + (i < values ? ParamVaule[i] : "");
        } else {
            continue; // a line still without contents
        }
        if (std::fprintf(f, "%s%s", text.c_str(), end) < 0)
            rc = -1;
    }
    if (std::fflush(f) != 0)
        rc = -1;
    if (std::fclose(f) != 0)
        rc = -1;
    return rc;
}

// ---- the line list ----

int macro_line_count()
{
    return line_count;
}

int macro_line_index(const MacroEditLine *line)
{
    int i = 0;
    for (const MacroEditLine *l = pHead; l; l = l->next, i++)
        if (l == line)
            return i;
    return -1;
}

static MacroEditLine *new_line()
{
    if (line_count >= MACRO_LINE_MAX) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "macro lines: the list holds %d lines, no line added", MACRO_LINE_MAX);
        return nullptr;
    }
    auto *l = static_cast<MacroEditLine *>(GDL_Calloc(1, sizeof(MacroEditLine)));
    if (l)
        line_count++;
    return l;
}

int add_node()
{
    MacroEditLine *l = new_line();
    if (!l)
        return -1;
    l->previous = pTail;
    if (pTail)
        pTail->next = l;
    else
        pHead = l;
    pTail = l;
    pMacroEventEditList = l;
    return 0;
}

int insert_node()
{
    if (!pMacroEventEditList)
        return add_node();
    MacroEditLine *l = new_line();
    if (!l)
        return -1;
    MacroEditLine *cur = pMacroEventEditList;
    l->next = cur;
    l->previous = cur->previous;
    if (cur->previous)
        cur->previous->next = l;
    else
        pHead = l;
    cur->previous = l;
    pMacroEventEditList = l;
    return 0;
}

int del_node()
{
    MacroEditLine *cur = pMacroEventEditList;
    if (!cur)
        return -1;
    if (pHead == pTail) {
        MacroEditLine *prev = cur->previous, *next = cur->next;
        std::memset(cur, 0, sizeof *cur);
        cur->previous = prev;
        cur->next = next;
        return 0;
    }
    if (cur->previous)
        cur->previous->next = cur->next;
    else
        pHead = cur->next;
    if (cur->next)
        cur->next->previous = cur->previous;
    else
        pTail = cur->previous;
    pMacroEventEditList = cur->next ? cur->next : pTail;
    GDL_Free(cur);
    line_count--;
    return 0;
}

int search_node(int n)
{
    if (n < 0)
        return -1;
    MacroEditLine *l = pHead;
    for (int i = 0; l && i < n; i++)
        l = l->next;
    if (!l)
        return -1;
    pMacroEventEditList = l;
    return 0;
}

void free_link()
{
    MacroEditLine *l = pHead;
    while (l) {
        MacroEditLine *next = l->next;
        GDL_Free(l);
        l = next;
    }
    pHead = pTail = pMacroEventEditList = nullptr;
    line_count = 0;
}

// ---- texts ----

void delete_blank(char *text, size_t size)
{
    if (!text || size == 0)
        return;
    size_t w = 0;
    for (size_t r = 0; r < size && text[r] && text[r] != '\r' && text[r] != '\n'; r++)
        if (text[r] != ' ' && text[r] != '\t')
            text[w++] = text[r];
    if (w < size)
        text[w] = '\0';
    else
        text[size - 1] = '\0';
}

int split_report(char *text, char **fields, int max)
{
    int n = 0;
    for (char *p = text; p && n < max;) {
        fields[n++] = p;
        if (n == max)
            break;
        char *c = std::strchr(p, ',');
        if (!c)
            break;
        *c = '\0';
        p = c + 1;
        if (*p == ' ')
            p++;
    }
    return n;
}

int split_word(const char *separators, char *text, char **rest)
{
    const size_t nsep = std::min<size_t>(std::strlen(separators), 16);
    auto sep_index = [&](char c) -> int {
        for (size_t i = 0; i < nsep; i++)
            if (separators[i] == c)
                return static_cast<int>(i) + 1;
        return 0;
    };
    char *p = text;
    while (*p && !sep_index(*p))
        p++;
    if (!*p) {
        *rest = p;
        return -1;
    }
    const int which = sep_index(*p);
    *p++ = '\0';
    while (*p && sep_index(*p))
        p++;
    *rest = p;
    return which;
}

void macro_make_value_data()
{
    int index = 0, events = 0;
    for (MacroEditLine *l = pHead; l; l = l->next, index++) {
        if (std::strcmp(l->contents, "Event") == 0)
            std::snprintf(l->label, sizeof l->label, "Event %d", ++events);
        else
            l->label[0] = '\0';
        if (index >= MACRO_LINE_MAX) {
            Log_Output(3, LOGMOD_MACRO_PAGES, "macro lines: no Data text for line %d", index + 1);
            continue;
        }
        char *d = ValueData[index];
        d[0] = '\0';
        if (std::strcmp(l->contents, "#") == 0) {
            copy_text(d, MACRO_DATA, l->values[0]);
            continue;
        }
        size_t used = 0;
        for (int i = 0; i < MACRO_PARAMS && l->values[i][0]; i++) {
            const int w = std::snprintf(d + used, MACRO_DATA - used, "%s%s", i ? " " : "", l->values[i]);
            if (w < 0 || static_cast<size_t>(w) >= MACRO_DATA - used)
                break;
            used += static_cast<size_t>(w);
        }
    }
}

const char *macro_value_data(int index)
{
    if (index < 0 || index >= MACRO_LINE_MAX) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "macro lines: no Data text for line %d", index + 1);
        return "";
    }
    return ValueData[index];
}
