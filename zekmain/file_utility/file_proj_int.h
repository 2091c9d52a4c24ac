// Private helpers of the project and EDL store, selection and transfers.
#pragma once

#include <cstddef>
#include <cstdint>

// As file_run_argv, with the child's standard output written to out_path.
int file_run_argv_out(const char *const argv[], const char *out_path);
// Runs argv like file_run_argv; 0 when the tool could be started and ended
// (its wait status in *status), -1 when it could not be started.
int file_run_argv_status(const char *const argv[], int *status);

// The board path resolved below PANEL_ROOT.
const char *file_local_path(const char *board_path, char *buf, size_t n);
// The data tree (data directory) resolved, for the inside checks.
const char *file_data_root(char *buf, size_t n);
// Runs a tool on names inside the data tree or the staging folders: each
// name in names[] must lie inside one of them (else refused, logged);
// 1 when it could be started, 0 otherwise ("%s: system(%s) errno=%d\n").
int file_cmd_argv(const char *caller, const char *const argv[]);
// "/bin/rm -r <path>" (board path) through file_cmd_argv.
int file_rm_r(const char *caller, const char *board_path);
// Flushes the disks ("/bin/sync").
void file_sync_disks();

// Info-file rewrite helpers (exposed for tests).
int file_write_info_fresh(const char *info_path, const char *name, const char *comment);

// The work file and staging folders of the transfers (board paths).
inline constexpr const char *FILE_WORK_FILE = "/var/tmp/zekworkw.tmp";
inline constexpr const char *FILE_EXPORT_STAGING = "/var/tmp/projdir";

// Back to the project list (current project and EDL cleared) or to the EDL
// list of the current project, with a fresh scan at the given step (246 or
// 251 after a successful job).
int proj_scan_proj_list_req(int step);
int edl_scan_edl_list_req(int step);

// A name that becomes one path component of the data tree or of a command
// line for the file daemon: not empty, not "." or "..", no '/', no blank,
// quote, ',' or control character.
int file_xfer_name_ok(const char *name);
// The import staging folder (board path, ends with "/").
void file_import_staging(char *out, size_t n);
