// FTP session record of a processor worker and the local helpers the
// transfer code shares (directory creation and removal).
#pragma once

#include <cstdint>

#include "tolm/core/tolm_types.h"

enum : int { FTP_DIRECTION_NONE = 0, FTP_DIRECTION_PUT = 1, FTP_DIRECTION_GET = 2 };

struct TlmFtpInfo {
    void *control;
    int connected;
    int numfiles;
    int lastdir;
    int freespace;
    char command[256];
    char result[256];
    char status[256];
    char put_dir[256];
    char get_dir[256];
    char put_result[256];
    char get_command[256];
    char get_result[256];
    char host_addr[32];
    char datalan_addr[32];
    char fmlan_addr[32];
    uint8_t current_route;
    uint8_t fmport_state;
};

extern TlmFtpInfo ftpinfo;
extern int continuous_xfer_num;
extern int continuous_xfer_route;
extern int fmfirst_conn;

// Clears the session record and takes the worker's own address text.
void ftpinfo_initialize(TlmChild *entry);
// Closes the session (when one is open) and collects the put results.
int ktrvqe_ftp_terminate(TlmFtpInfo *info);
// Board paths.
int make_dir(const char *path);
int remove_dir(const char *path);
