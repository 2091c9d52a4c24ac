// The macro text file that the off-line macro editor works on: its line
// list, its reader and writer, and the vocabulary of macro lines (contents
// words, the event symbols with their parameters and the values each
// parameter takes).
//
// File: a header line "PNL 0001PNL_%04d.PMR<name>", then one macro line a
// line: "Event?,<symbol>,<param>?,<value>,..." or "Continue?,..." or
// "#?,<comment>". Lines end with LF, CR or CR LF; the writer keeps the
// kind the reader saw. A run of commas is one separator.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int MACRO_LINE_MAX = 1024;    // macro lines a file may hold
inline constexpr int MACRO_EVENT_MAX = 99;     // "Event" lines the editor keeps
inline constexpr int MACRO_SYMBOLS = 41;       // event symbols
inline constexpr int MACRO_PARAMS = 8;         // parameter slots of a symbol
inline constexpr int MACRO_TEXT = 129;         // symbol and value texts (128 characters)
inline constexpr int MACRO_COMMENT = 16;       // comment text
inline constexpr int MACRO_INPUT = 1024;       // one file line (1023 characters)
inline constexpr int MACRO_DATA = 256;         // the Data text of one line
inline constexpr int MACRO_CONTENTS_KINDS = 3; // "Event", "Continue", "#"
inline constexpr int MACRO_CONTINUE_GRAY = 16; // symbols no continuation line may follow

// One row of a value table: row 0 holds the parameter's name, the values
// follow numbered from 1, a row with number -1 ends the table. A text
// starting "Input " asks for a typed value.
struct ParamValueRow {
    int32_t number;
    const char *text;
    int32_t offered;
};

struct SymbolParamEntry {
    const char *symbol;
    const char *group;   // caption of the editor's group button
    const char *param;   // parameter name in the file
    ParamValueRow *table;
    int32_t offered;
};

struct ContentsRow {
    const char *word;
    const char *group;
    ParamValueRow *list;
};

struct MacroEditLine {
    char contents[10];
    char symbol[MACRO_TEXT];
    char values[MACRO_PARAMS][MACRO_TEXT];
    MacroEditLine *previous, *next;
    char label[20]; // "Event " and a number
};

namespace macro_values {
extern ParamValueRow ME[];
extern ParamValueRow ME_MP2[];
extern ParamValueRow ME_MP2_WipeVQE[];
extern ParamValueRow MEBus[];
extern ParamValueRow VideoKey[];
extern ParamValueRow Attribute[];
extern ParamValueRow Bank[];
extern ParamValueRow Key[];
extern ParamValueRow Direction[];
extern ParamValueRow Direction_KTT[];
extern ParamValueRow Status[];
extern ParamValueRow Device[];
extern ParamValueRow DeviceNum[];
extern ParamValueRow DeviceFM[];
extern ParamValueRow Mode[];
extern ParamValueRow Level[];
extern ParamValueRow TransitionType[];
extern ParamValueRow KeyTransitionType[];
extern ParamValueRow All[];
extern ParamValueRow KeyPriority[];
extern ParamValueRow BKGD[];
extern ParamValueRow Key1[];
extern ParamValueRow Key2[];
extern ParamValueRow Key3[];
extern ParamValueRow Key4[];
extern ParamValueRow FMLoopMode[];
extern ParamValueRow UtilityModule[];
extern ParamValueRow UtilityStatus[];
extern ParamValueRow ClipType[];
extern ParamValueRow AuxBus[];
extern ParamValueRow AuxBus_KTR6444X[];
extern ParamValueRow Region[];
extern ParamValueRow Region_MP2[];
extern ParamValueRow Region_SS[];
extern ParamValueRow Region_SS_MP2[];
extern ParamValueRow Region_TL[];
extern ParamValueRow Region_TL_MP2[];
extern ParamValueRow Xpt[];
extern ParamValueRow ABusXpt[];
extern ParamValueRow BBusXpt[];
extern ParamValueRow Time[];
extern ParamValueRow Time_Pause[];
extern ParamValueRow Timecode[];
extern ParamValueRow File[];
extern ParamValueRow Register[];
extern ParamValueRow Button[];
extern ParamValueRow Source[];
extern ParamValueRow DestinationButton[];
extern ParamValueRow KeyBusBtn[];
extern ParamValueRow Clip[];
extern ParamValueRow EVNT[];
extern ParamValueRow Continue[];
extern ParamValueRow SHARP[];
extern ParamValueRow CONT[];
} // namespace macro_values

extern SymbolParamEntry SymbolParamTable[MACRO_SYMBOLS][MACRO_PARAMS];
extern const ContentsRow Contents[MACRO_CONTENTS_KINDS];
extern const char Continue_Gray[MACRO_CONTINUE_GRAY][30];

// The line list and the current line.
extern MacroEditLine *pHead, *pTail, *pMacroEventEditList;
// Work file (below PANEL_ROOT) and its folder as the board names them.
extern const char MacroEditFile[];
extern const char MacroEditDir[];
extern char MacroFileName[MACRO_INPUT]; // header as read
extern int OsType;                      // -1 not seen, 0 LF, 1 CR, 2 CR LF
extern const char *const LineEndChr[3];
extern char InputData[MACRO_INPUT];
extern char ParamName[MACRO_PARAMS][MACRO_TEXT];
extern char ParamVaule[MACRO_PARAMS][MACRO_TEXT];
// Data texts: the values of a line joined by blanks, or a comment's text;
// one per line the list may hold.
extern char ValueData[MACRO_LINE_MAX][MACRO_DATA];

// Editor hand-over, set by the page that opens the off-line editor.
extern char GL_MacroEditNoName[128];
extern char GL_Macro_Offline_OriginalName[128];
extern int GL_Macro_Offline_MacroRegNo; // the register the file came from, from 0
extern int GL_Macro_Offline_RegStore, GL_Macro_Offline_StoreSel;
extern uint32_t GL_Macro_Offline_ChangePageID;
extern int MacroOffline_isHDDorMC;
extern int MacroOffLine_RegisterNo; // the register to store into, from 0
// 1 once a work file has been handed to the off-line editor in this run: a
// work file found without it is a leftover of an earlier run, whose
// register and name are unknown, and is never stored.
extern int MacroOffline_WorkFileHandedOver;

// The work file as this process sees it (below PANEL_ROOT).
const char *macro_work_file();
const char *macro_work_dir();

// Table set-up of the editor: marks every symbol and used slot offered,
// picks the model's aux bus list and gives the multi-program lists.
void event_list_init();
void param_tbl_init();
void set_MP2_symbolparamtable();
// The "#" contents row carries "#" only when on is 1.
void macro_comment_row(int on);

int read_macro_file(int fd);
int event_store_listA_process();
int check_macrofilename();
int get_param_count(const char *symbol);
int get_param_name(const char *symbol);
int get_param_value(const MacroEditLine *line);
int is_symbol_support(const char *symbol);
int set_symbolparamtbl_tbl(const char *symbol, const char *param, ParamValueRow *table);
// The parameter slots of a symbol, or null for an empty or unknown one.
SymbolParamEntry *macro_symbol_row(const char *symbol);
// Value tables by their number of rows after row 0 (the values).
int macro_table_size(const ParamValueRow *table);

int add_node();
int insert_node();
int del_node();
int search_node(int n);
void free_link();
int macro_line_count();
int macro_line_index(const MacroEditLine *line); // from 0, -1 when not in the list

void delete_blank(char *text, size_t size);
// Cuts a reported value at "," into at most max fields (a blank after a
// comma is skipped; the last field takes the rest); the number of fields.
int split_report(char *text, char **fields, int max);
int split_word(const char *separators, char *text, char **rest);

// Rebuilds the Data texts and the "Event %d" labels of every line.
void macro_make_value_data();
// Data text of line index (from 0); "" past the table.
const char *macro_value_data(int index);
// Header that storing into register (from 0) writes.
void macro_store_header(int reg, char *out, size_t n);
