// Small helpers every part of Varnix uses: bounded copies, counted
// allocation, closing, waiting and hex rendering for the log.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int LOGBUF_SIZE = 130944;
extern char Logbuf[LOGBUF_SIZE];
extern int32_t gIfd_alloc_count;

int ifd_sync();
int ifd_fclose(FILE *fp);
int ifd_close(int fd);
char *ifd_strncpy(char *dst, const char *src, unsigned size);
char *ifd_strncat(char *dst, const char *src, unsigned size);
int ifd_wait_msec(int ms);
void *ifd_malloc(int size);
void *ifd_calloc(int nmemb, int size);
void ifd_free(void *p);
int32_t ifd_get_memalloccnt();
int ifd_print_memalloccnt();
int set_LogCmdData(const char *caption, char *dst, const unsigned char *data, int len, int size);

struct ClientCmdData_t;
struct CmdData;
// The encoder of the menu row "Option@Debug@Memory count"; it queues its
// answer itself and leaves the command list alone.
int memory_count_info(ClientCmdData_t *record, CmdData **list = nullptr);
