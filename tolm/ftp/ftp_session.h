// FTP session of a processor worker, the processor's control files, and the
// local helpers the transfer code shares (waits, ping, directories).
#pragma once

#include <cstdint>

#include "tolm/core/tolm_types.h"

enum : int { FTP_DIRECTION_NONE = 0, FTP_DIRECTION_PUT = 1, FTP_DIRECTION_GET = 2 };

constexpr int FTP_XFER_CHUNK = 102400;

struct TlmFtpInfo {
    void *control; // ftplib control connection (netbuf *)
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

// Login of the processors' FTP servers (settings "TLM_FTP_User" and
// "TLM_FTP_Password"; never written to a log).
extern char tlm_ftp_user[64];
extern char tlm_ftp_password[64];

// Clears the session record and takes the worker's own address text.
void ftpinfo_initialize(TlmChild *entry);

int ftp_connect(TlmFtpInfo *info);
int ftp_quit(TlmFtpInfo *info);
int ftp_put_file(const char *local, const char *remote, TlmFtpInfo *info);
int ftp_get_file(const char *remote, const char *local, TlmFtpInfo *info);
int ftp_get_ftpcnf(TlmFtpInfo *info);
int ftp_get_status(TlmFtpInfo *info);
int ftp_get_result(TlmFtpInfo *info);
int ftp_delete_file(const char *remote, TlmFtpInfo *info);
int ftp_delete_file_with_retry(const char *remote, TlmFtpInfo *info);
// Parses a local copy of the configuration file into the record (board path).
int ftp_parse_ftpcnf(const char *local, TlmFtpInfo *info);
// Reads FREE_SPACE from a local copy of the status file (board path).
int ftp_parse_status(const char *local, TlmFtpInfo *info);
// The fixed control paths of the frame-memory network.
void ftp_set_fmlan_paths(TlmFtpInfo *info);

int ftp_speedup_retry_num(int unit_ms, int count);
int ftp_speedup_wait_time(int unit_ms);
void ftp_speedup_invalid();

// Local work files: stem followed by the process id ("/tmp/ftpcnf1234").
void ftp_workfile(const char *stem, char *out, size_t size);

void wait_sec(int n);
void wait_msec(long n);
int tlm_ping(const char *address);

// Closes the session (when one is open) and collects the put results.
int ktrvqe_ftp_terminate(TlmFtpInfo *info);
// Board paths.
int make_dir(const char *path);
// make_dir for a folder that may well exist: an existing folder answers 0
// as make_dir would, without starting a process.
int make_dir_when_missing(const char *path);
int remove_dir(const char *path);
