// Performance measurement: the text tables made from a run's log at its
// end. main.txt holds the absolute times of every written pass, result.txt
// the intervals between them and between the stamps of each pass.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/pfmc_tool/pfmc_main.h"

enum : int {
    ZEK_PFMC_ABS_LEN = 10,   // "%03d.%06d"
    ZEK_PFMC_TRIM_LEN = 7,   // "%05d.%01d"
    ZEK_PFMC_CMD_LEN = 16,   // the key column of the UI tables
    ZEK_PFMC_STR_MAX = 64,   // room for any one column
};

// Header lines per mode (index 0 unused): the rule and the title, each
// ending in "\r\n"; the rule closes the table again.
struct PfmcHeader {
    const char *rule;
    const char *title;
};
extern const PfmcHeader pMainHeader[ZEK_PFMC_MODE_MAX];
extern const PfmcHeader pRsltHeader[ZEK_PFMC_MODE_MAX];

// Makes both tables of the mode from its log (nothing for mode 0 or a mode
// out of range), then syncs the file system.
void pfmc_make_rslt(int mode);
// Each makes one table; -1 when its files could not be opened.
int pfmc_make_comm_main();
int pfmc_make_comm_rslt();
int pfmc_make_ui_main(int mode);
int pfmc_make_ui_rslt(int mode);

// Opens the mode's log (read-only) and its text file (created, truncated);
// *log_fd and *txt_fd are -1 and -1 is returned when either fails.
int pfmc_opn_main_file(int mode, int *log_fd, int *txt_fd);
int pfmc_opn_rslt_file(int mode, int *log_fd, int *txt_fd);
// Writes the closing rule and closes both.
void pfmc_cls_main_file(int mode, int log_fd, int txt_fd);
void pfmc_cls_rslt_file(int mode, int log_fd, int txt_fd);

// Column texts. Each writes into str (at least ZEK_PFMC_STR_MAX bytes) and
// returns it.
// The absolute form of a time: low 8 bits of the seconds and microseconds.
char *pfmc_make_str_abs_time(char *str, const _ZEK_PFMC_TIME *t);
// later - earlier in milliseconds and tenths; "xxxxxxx" from 100 000 ms on,
// "-------" when either time is absent (null).
char *pfmc_make_str_trim_time(char *str, const _ZEK_PFMC_TIME *later, const _ZEK_PFMC_TIME *earlier);
// The key column of a UI record: the key's name in brackets, or the AID and
// sub-code of the first stamped stage.
char *pfmc_make_str_cmd(char *str, const ZEK_PFMC_UI_DATA *d);
// The codes of the first stamped stage; 0xFFFF and 0xFFFF when none is.
void pfmc_get_cmdid(const ZEK_PFMC_UI_DATA *d, uint16_t *cmd1, uint16_t *cmd2);
