// Menu macro: the 99 registers of recorded command lines, their work files,
// the recorder that gathers every sent line into events, the edit copy of
// the register being edited and the run that replays a register.
#pragma once

#include <cstdint>
#include <cstdio>

struct XferNode;

inline constexpr int MM_REGISTERS = 99;
inline constexpr int MM_MEMORY_MAX = 10000;     // command lines over all registers
inline constexpr int MM_EDIT_LINES_MAX = 7900;  // command lines of the edited register
inline constexpr int MM_EDIT_EVENTS_MAX = 99;   // events of the edited register
inline constexpr int MM_LINE_MAX = 511;         // characters of a command line read back
inline constexpr int MM_EVENT_LINES_MAX = 255;  // lines of one recorded event
inline constexpr int MM_DEFAULT_INTERVAL = 500; // milliseconds

// One touch's command lines: each the line as sent (line feed included)
// followed by a NUL.
struct MenuMacroEvent {
    MenuMacroEvent *previous;
    MenuMacroEvent *next;
    int32_t vqe_reference;
    int32_t vqe_channel;
    uint16_t count;  // command lines in text
    uint16_t length; // bytes of text, NULs included
    char *text;      // owned
};

struct MenuMacroRegister {
    int32_t count;          // command lines of all events, pause lines included
    char name[9];           // empty: the default name "MMCR<n>"
    uint8_t lock;           // 1: locked
    MenuMacroEvent *events; // owned chain; null: the register is empty
};

// The event being recorded (no links).
struct MenuMacroCurrentEvent {
    int32_t vqe_reference;
    int32_t vqe_channel;
    uint16_t count;
    uint16_t length;
    char *text;
};

// Display copy of a register for the edit page's headers.
struct MenuMacroDispRow {
    int32_t count;
    char name[9];
    uint8_t lock;
    uint8_t empty;
};

// ---- registers and work files ----
extern MenuMacroRegister reg_data[MM_REGISTERS];
extern int32_t RegDataWaitList[MM_REGISTERS];
extern MenuMacroCurrentEvent current_event_data;
extern MenuMacroDispRow mm_regster_tbl[MM_REGISTERS];

int mm_register2hdd_bk_file(FILE *file, int index);
int mm_hdd_bk2register_file(FILE *file, int index, const char *name);
int mm_hdd_bk2register_file_load_cheak(FILE *file, int n);
int mm_macro_file_load(int index);
int mm_macro_file_save(int index);
int mm_macro_file_del(int index);
int mm_macro_tmpfile_save(XferNode *node);
int mm_macro_tmpfile_load(XferNode *node, const char *destination);
int mm_macro_tmpfile_del(int index);

int mm_register_data_default_check();
int mm_register_data_disp_tbl_set();
int MM_Register_Data_All_Clear();
int MM_Register_Data_All_Delete();
int MM_macro_data_enpty(int n);
int MM_macro_data_name(int n, char *buffer, int size);
int MM_Register_Lock_Macro(int index);
int MM_Register_Eidt_line2now_line(int n);
int mm_current_protcol_sum(int n);
int mm_real_time_store_event_cnt(int n);
int mm_real_time_event_cnt();
double mm_remaining_memory(int total);
int mm_current_register_all_dele(MenuMacroEvent *chain);

int mm_event_get(int mode, int n, const char *text, char *out, int offset, int size);
int mm_current_event_get(int n, char *out, int size);

// Event texts: makes the text one line, or appends a line (each with its
// NUL); false when the text would pass its 16-bit length.
bool mm_text_set(char *&text, uint16_t &count, uint16_t &length, const char *line);
bool mm_text_append(char *&text, uint16_t &count, uint16_t &length, const char *line);
// Chain helpers shared by the recorder, the run and the pages.
MenuMacroEvent *mm_chain_copy(const MenuMacroEvent *chain);
int mm_chain_events(const MenuMacroEvent *chain);
int mm_chain_lines(const MenuMacroEvent *chain);
// Empties register index (default name, count 0, lock 0, events freed).
void mm_register_clear(int index);
// The default name "MMCR<n>" of register n.
void mm_default_name(int n, char *out, int size);

// ---- recorder and edit copy ----
extern int current_TouchCount;
extern int GL_MenuMacroUnrestrict;
extern int SL_Reg_Recycle, SL_Reg_Pause_Auto_Insert, SL_Reg_Event, SL_Reg_PauseTime;
extern double event_pause_sec;
extern int GL_MenuMacro_Current_No;
extern MenuMacroEvent *current_register_data;
extern int register_event_max;
extern int sel_event_no;
extern int mm_sel_line;  // selected command line of the edit copy, 1-based
extern int mm_h_scroll;  // first character shown of the selected line
extern int GL_MenuMacro_Store;
extern int GL_MM_AT_Store_Enable;
extern int GL_MenuMacro_SetAll;
extern uint32_t mm_exit_page;
// Flags the edit page reads on its tick.
extern int mm_edit_event_redraw;
extern int mm_store_error; // 0 none, 1 locked register, 2 memory budget

int mm_protcol_invalid_check(const char *line);
int mm_protcol_get(const char *line);
int mm_current_register_store(int n);
int mm_event_set_after();
int mm_event_insert();
int mm_event_set_before();
int mm_event_set_contnue();
int mm_event_set_modify();
int mm_event_del();
int mm_register_store(double value);
int mm_current_register_exit();
int mm_register_exit();
int mm_current_register_event_no_get();
// Starts editing register n (the edit page does it when it opens while no
// register is being edited).
int mm_edit_start(int n);
// Resets the recorder, edit and run state and empties every register
// (program start).
void MenuMacro_Reset();

// ---- run ----
extern int GL_MenuMacro_Run;
extern int GL_MenuMacro_Stop;
extern MenuMacroEvent *run_register_data;
extern int register_list3;
extern int GL_MenuMacro_Pause;
extern int mm_wait_counter;
extern int CurrentDataWait;
// Set by mm_macro_run for the Recall & Run page, which starts that run
// quietly on its next tick.
extern int mm_run_request;

int mm_macro_run(int n);
int mm_current_macro_run(int quiet, int start);
int mm_run_event_set(int start);
int mm_auto_run_exec(int elapsed);
int mm_run_event_one_exec();
int mm_run_event_list_exec();
int mm_run_event_list_disp();
int mm_current_macro_stop();
int MM_macro_ext_stop();
