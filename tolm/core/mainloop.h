// Start-up, settings and the select loop of the main process.
#pragma once

#include <cstdint>

#include "tolm/core/tolm_types.h"

extern uint32_t Client_bmp;

int tolm_main(int argc, char **argv);
int tolm_load_inifile(const char *board_path);
int get_shm_info(Tolm_SockSet_t *ctx, const char *arg);
int getproc_fifo_connection(Tolm_SockSet_t *ctx);
int tlmmain_socket_initialize(Tolm_SockSet_t *ctx);
int tlmmain_ui_fifo_connection(Tolm_SockSet_t *ctx);
// One pass of the loop (socket_io runs it for ever). Returns -1 when the
// wait failed with EBADF.
int socket_io_pass(Tolm_SockSet_t *ctx);
void socket_io(Tolm_SockSet_t *ctx);
void tlmmain_treat_connect_request(Tolm_SockSet_t *ctx, fd_set *rset);
int tlmmain_accept_inet_ui(Tolm_SockSet_t *ctx);
int tlmmain_accept_pipe_ui(Tolm_SockSet_t *ctx);
int get_client_id();
int set_client_id(int id);
int clear_client_id(int id);
void tlmmain_close_client(Tolm_SockSet_t *ctx, int cid);
void tlmmain_recv_command(Tolm_SockSet_t *ctx, fd_set *rset);
int tlmmain_process_ui_command(int count, const uint8_t *frame, int cid);
void send_command(Tolm_SockSet_t *ctx);
