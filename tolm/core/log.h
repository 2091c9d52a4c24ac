// Logging and common services of every tolm process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/time.h>

#include "tolm/core/log_modules.h"
#include "tolm/core/tolm_types.h"

constexpr int TLM_LOG_FILESIZE = 204800;
constexpr size_t TLM_LOGBUF_SIZE = 130944;

// Log state of this process.
struct TlmLogState {
    char FileName[256];
    int FileSize;
    int Level;
    uint8_t ModuleSw[1024 / 8];
};
extern TlmLogState tlm_log;
extern const char MonthTable[12][4];
extern long lqp_alloc_count;
extern char Logbuf[TLM_LOGBUF_SIZE];

void log_initialize(const char *name);
int log_get_loglevel();
// The level a process takes from its settings (the main process or a worker).
void log_set_process_level(int level);

int Log_Init(const char *path, int size_limit);
void Log_SetLevel(int level);
void Log_SetAllModule(int on);
int Log_Output(int level, int module, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

int set_LogCmdData(const char *title, char *out, const uint8_t *bytes, int count);
// The same into a buffer of a given size (never written past it).
int set_LogCmdData_n(const char *title, char *out, size_t outsize, const uint8_t *bytes, int count);

void *lqp_malloc(size_t size);
void *lqp_calloc(size_t nmemb, size_t size);
void lqp_free(void *p);

void lqp_wait_msec(long ms);

void register_sighandler();
void recvbuf_initialize();

_connectioninfo_t *sys_search_conn_id_connection(_com_shm_t *area, int unit);

// Milliseconds between two time stamps.
long tlm_elapsed_ms(const struct timeval &from, const struct timeval &to);
long long tlm_elapsed_us(const struct timeval &from, const struct timeval &to);
