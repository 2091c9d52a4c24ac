// Private parts of the file-daemon link, the request layer and the scan
// results, shared by their three source files and their tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "zekmain/file_utility/flo_if.h"

// The request id of the current counter value (line number 0).
uint32_t floTolmReqId();
// Reports a failure on standard error: "<function>: <call>: <error text>.".
void flo_report(const char *function, const char *what, int error);
// True while the link to the file daemon is up.
bool flo_link_up();
// Posts a key code into the internal pipe (application id 0x2001, the code
// big-endian); 0 / -1.
int flo_post_key(uint32_t key);

// Request files.
int floTolmMakeReqFileForStandard(uint32_t id, const char *path, const char *path2);
int floTolmMakeReqFileForRegFiles(uint32_t id, _FloRegTransfer *transfer);
int floTolmMakeReqFileForToMenu(FILE *file, uint32_t id, _FloRegTransfer *transfer);
int floTolmMakeReqFileForToProc(FILE *file, uint32_t id, _FloRegTransfer *transfer);
// One line of the register-file table formatted: the line id, the editor's
// group and unit, the editor directory, the table's number n and the
// register fill the format's conversions by their place. -1 when it does
// not fit.
int flo_reg_line_format(char *out, size_t size, const char *format, uint32_t line_id, int group,
                        int unit, const char *dir, int n, int reg);

// Local work while the link is down.
int flo_res_scan_usb(int *err, _FloUsbInfo **list);
int flo_res_scan_dir(int *err, _FloDirInfo **info);
// Drops the devices without a readable medium (total -1).
void flo_tolm_usb_adjust(_FloUsbInfo *list);
// Splits a read list into its two parts and sets its path and attribute.
void flo_res_scan_dir_split(_FloDirInfo *info);

// Frames longer than this after the count are read off and dropped.
enum : int { FLO_REPLY_MAX = FLO_RECV_BUF - 2, FLO_REPLY_MIN = 13 };
// A status-file line is read into a buffer of this size.
enum : int { FLO_STATUS_LINE = 8192 };
