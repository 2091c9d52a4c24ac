// The editor's file module: the request layer towards the file-access
// daemon, its link and request files, scan results, the project and EDL
// store, the file console and its screens, and the register files of edits.
//
// Records whose bytes travel on the link or lie on disk use fixed-width
// types, explicit packing and size checks. Functions return 0 / -1 (or the
// status values named below) as the callers expect.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct _DM_DATA;

// ---------------------------------------------------------------------------
// Internal key codes of the file jobs.
// ---------------------------------------------------------------------------
enum : uint16_t {
    FLO_KEY_USB_SCAN = 0xF003,     // "I USB SCAN"
    FLO_KEY_DIR_SCAN = 0xF004,     // "I DIR SCAN"
    FLO_KEY_EDL_LOAD = 0xF005,     // next EDL load step
    FLO_KEY_EDL_SAVE = 0xF006,     // start of an EDL save
    FLO_KEY_COPY = 0xF007,         // "I F COPY"
    FLO_KEY_MAKE_DIR = 0xF008,     // "I MAKE DIR"
    FLO_KEY_DELETE = 0xF009,       // "I F DEL"
    FLO_KEY_MOVE = 0xF00B,         // "I D MOVE"
    FLO_KEY_TRANSFER = 0xF00C,     // "I TRNSFER"
    FLO_KEY_STORE_IP = 0xF00D,     // "I STR IP"
    FLO_KEY_STORE_EFF = 0xF00E,    // "I STR EFF"
    FLO_KEY_RCL_REG = 0xF00F,      // "I RCL REG"
    FLO_KEY_ARCHIVE = 0xF010,      // "I F ARCHV"
    FLO_KEY_EDL_MERGE = 0xF011,
    FLO_KEY_DIR_COPY = 0xF014,     // "I D COPY"
    FLO_KEY_INIT_SCAN = 0xF01A,
    FLO_KEY_EDL_CHANGE = 0xF022,
};

// ---------------------------------------------------------------------------
// Request layer: the pending request.
// ---------------------------------------------------------------------------
enum _FloFileType : int32_t {
    FloFileTypeSetup = 0,
    FloFileTypeInit = 1,
    FloFileTypeEdl = 2,
    FloFileTypeProj = 3,
    FloFileTypeEdlPack = 4,
    FloFileTypeTxt = 5,
    FloFileTypeOther = 6,
    FloFileTypeMax = 7,
    FloFileTypeDir = 7,
    FloFileTypeProjDir = 8,
    FloFileTypeEdlDir = 9,
};

enum _FloReqCode : int32_t {
    FloReqCodeNone = 0,
    FloReqCodeScanUsb = 1,
    FloReqCodeScanDir = 2,
    FloReqCodeMakeDir = 3,
    FloReqCodeMove = 4,
    FloReqCodeCopy = 5,
    FloReqCodeDelete = 6,
    FloReqCodeTransfer = 7,
};

enum _FloReqStatus : int32_t {
    FloReqOk = 0,
    FloReqErrLen = 1,
    FloReqErrFromLen = 1,
    FloReqErrToLen = 2,
    FloReqErr = 3,
};

enum _FloResStatus : int32_t {
    FloResDoneOk = 0,
    FloResDoneError = 1,
    FloResProcessing = 2,
};

enum : int { FLO_PATH_MAX = 4095 }; // path fields hold at most 4094 characters

struct _FloProcInfo {
    _FloFileType reqType;
    _FloReqCode reqCode;
    _FloReqStatus reqStatus;
    _FloResStatus resStatus;
    uint32_t keyCode;      // low 16 bits used
    int32_t tolm_status;   // status byte of the last reply
    uint32_t tolm_uniq_id; // request id, then the id of the last line completed
    char path[FLO_PATH_MAX];
    char path2[FLO_PATH_MAX];
};
extern _FloProcInfo g_FloProcInfo;

// ---------------------------------------------------------------------------
// Register-file transfer record (filled by the register transfers, written
// into the request file by the link).
// ---------------------------------------------------------------------------
enum : int {
    FLO_REG_KINDS = 3,       // 0 initial position, 1 key-frame effect, 2 snapshot
    FLO_REG_LGID_MAX = 77,   // entries of a reqid table (logical ids 0..76)
    FLO_REG_REGIONS = 12,    // 0..2 ME1..ME3, 3 PP, 4..11 USR1..USR8
    FLO_REG_REG_MAX = 99,    // snapshot registers 1..99
};

struct _FloRegTransfer {
    char *src[FLO_REG_KINDS];
    char *dst[FLO_REG_KINDS];
    uint32_t *lgid[FLO_REG_KINDS];   // each a 3-word logical-id bitmap; NULL = kind unused
    uint32_t *reqid[FLO_REG_KINDS];  // each FLO_REG_LGID_MAX line ids
    uint16_t regno[FLO_REG_KINDS];
    uint32_t *regnobit[FLO_REG_REGIONS]; // each 4 words; bit n = register n + 1
    uint32_t *reqidbit[FLO_REG_REGIONS]; // each FLO_REG_REG_MAX line ids
};

// ---------------------------------------------------------------------------
// Link messages (big-endian on the wire).
// ---------------------------------------------------------------------------
#pragma pack(push, 1)
struct _prtcl_header_t {
    uint8_t bc[2];
    uint8_t srcid;
    uint8_t dstid;
    uint8_t cmd1;
};
static_assert(sizeof(_prtcl_header_t) == 5);

struct _prtcl_ui_tolm_request_t {
    uint8_t bc[2];        // 12
    uint8_t srcid;
    uint8_t dstid;
    uint8_t cmd1;         // 2
    uint8_t index[4];
    uint8_t indexinfo[4];
    uint8_t option;
};
static_assert(sizeof(_prtcl_ui_tolm_request_t) == 14);
static_assert(offsetof(_prtcl_ui_tolm_request_t, index) == 5);
static_assert(offsetof(_prtcl_ui_tolm_request_t, indexinfo) == 9);
static_assert(offsetof(_prtcl_ui_tolm_request_t, option) == 13);

struct _prtcl_ui_tolm_reply_t {
    uint8_t bc[2];        // 13
    uint8_t srcid;
    uint8_t dstid;
    uint8_t cmd1;         // 5
    uint8_t index[4];
    uint8_t indexinfo[4];
    uint8_t option;
    uint8_t status;       // read as a signed byte
};
static_assert(sizeof(_prtcl_ui_tolm_reply_t) == 15);
static_assert(offsetof(_prtcl_ui_tolm_reply_t, status) == 14);
#pragma pack(pop)

enum : uint32_t {
    FLO_CMD_REG_FILES = 0xF0000000,
    FLO_CMD_CANCEL = 0xF0000001,
    FLO_CMD_PROGRESS = 0xF0000002,
    FLO_CMD_SCAN_DIR = 0xF0000003,
    FLO_CMD_MAKE_DIR = 0xF0000007,
    FLO_CMD_DEL_DIR = 0xF0000008,
    FLO_CMD_DEL_FILE = 0xF0000009,
    FLO_CMD_COPY_DIR = 0xF000000A,
    FLO_CMD_MOVE = 0xF000000C,
    FLO_CMD_EXEC = 0xF000000D,
    FLO_CMD_SCAN_USB = 0xF0000013,
    FLO_CMD_COPY_FILE = 0xF0000023,
    FLO_CMD_ROUTE = 0xF000002D,
};

enum : int { FLO_RECV_BUF = 1024 };

extern uint8_t g_flo_src_id;
extern uint8_t g_flo_dst_id;
extern uint16_t g_flo_req_id;

// ---------------------------------------------------------------------------
// Scan results.
// ---------------------------------------------------------------------------
struct _FloUsbItem {
    char name[33];
    char path[128];
    int32_t total;
    int32_t used;
    int32_t free;
    uint8_t type;
    uint8_t host;
    uint8_t lum;
};
static_assert(sizeof(_FloUsbItem) == 180);

struct _FloUsbInfo {
    int num;
    _FloUsbItem *items;
};

struct _FloDirItem {
    char name[32];
    _FloFileType type;
    uint32_t size;    // kilobytes
    int32_t num;      // EDLs of a project or edits of an EDL
    char time[17];    // "%Y/%m/%d %R"
    char comment[41];
};
static_assert(sizeof(_FloDirItem) == 104);

struct _FloDirPart {
    int num;
    _FloDirItem *items;
};

enum _FloAttribute : uint32_t { FloAttrDisCreateDirBit = 1 };

struct _FloDirInfo {
    char path[128];
    int num; // always 2
    uint32_t attr;
    _FloDirPart parts[2]; // 0 directories, 1 entries of the requested type
    _FloDirItem *_items;
};

// ---------------------------------------------------------------------------
// Project and EDL info files (projinf, edlinf).
// ---------------------------------------------------------------------------
#pragma pack(push, 1)
struct _FileInfoRec {
    char name[9];     // NUL-padded; byte 8 always 0
    char comment[41]; // NUL-padded; byte 49 always 0
};
static_assert(sizeof(_FileInfoRec) == 50);
static_assert(offsetof(_FileInfoRec, comment) == 9);
#pragma pack(pop)

enum : int { FILE_NAME_BUF = 9, FILE_PATH_BUF = 4096 };

// ===========================================================================
// Builder A: request layer, link, scan results.
// ===========================================================================
// Request functions: key first; 0 queued or started, 3 failed.
int floReqScanUsb(uint32_t key);
int floReqScanDir(unsigned key, const char *dir, int file_type);
int floReqMakeDir(uint32_t key, const char *path);
int floReqMove(uint32_t key, const char *from, const char *to);
int floReqCopy(uint32_t key, const char *from, const char *to);
int floReqDirCopy(uint32_t key, const char *from, const char *to);
int floReqDelete(uint32_t key, const char *path);
int floReqDirDelete(uint32_t key, const char *path);
int floReqFileTransfer(uint32_t key, _FloRegTransfer *transfer);
int floReqArchv(uint32_t key, const char *archive, const char *dir, const char *name);
int floReqExpnd(uint32_t key, const char *archive, const char *dir, const char *name);

// Result functions: _FloResStatus; err gets tolm's status (link up) or errno.
int floResMakeDir(int *err);
int floResMove(int *err);
int floResCopy(int *err);
int floResDelete(int *err);
int floResFileTransfer(uint32_t *line_id, int *status);
int floResArchv(int *err);
int floResScanUsb(int *err, _FloUsbInfo **list, int with_share);
int floResScanDir(int *err, _FloDirInfo **info);
int floResScanProjDir(int *err, _FloDirInfo **info, int kind);

void floAbortScanUsb();
void floAbortScanDir();
void floAbortMakeDir();
void floAbortMove();
void floAbortCopy();
void floAbortDelete();
void floAbortFileTransfer(_FloRegTransfer *transfer);
void floAbortArchv();

void flo_init(_FloReqCode code, uint32_t key);
FILE *floOpenWorkFile(int which);
void floCloseWorkFile(FILE *stream);
void floFreeUsb(_FloUsbInfo **list);
void floFreeDir(_FloDirInfo **info);

// Link (main loop and request layer).
void floTolmInit();
int floTolmReceive();
int floTolmDecode(const uint8_t *reply, int length);
int floTolmSendSimple(uint32_t command);
int floTolmSendWithPath(uint32_t command, const char *path, const char *path2);
int floTolmSendRegFiles(_FloRegTransfer *transfer);
int floTolmSendCencal();
int floTolmSendCencalAppID(uint32_t line_id);
int floTolmFileReqSend(uint32_t command, uint8_t option);
int floTolmSend(uint8_t *bytes, int length);
FILE *floTolmOpenReqFile(uint32_t id);
int floTolmCloseReqFile(uint32_t id);
FILE *floTolmOpenStatusFile(uint32_t id);
int floTolmCloseStatusFile(uint32_t id);
char *fgets_chop(char *buf, int size, FILE *file);
// A name that cannot travel in a request line (',', CR or LF) is refused.
int floTolmNameOk(const char *path);

// Scan results.
int floTolmResScanUsb(int *err, _FloUsbInfo **list, int with_share);
int floTolmResScanDir(int *err, _FloDirInfo **info);
_FloUsbInfo *flo_alloc_usb_info(int n);
_FloDirInfo *flo_alloc_dir_info(int n);
int flo_split_dir_info(_FloDirItem *items, int n, int type);
int floResAdjustScanDir(int on_disk, _FloDirPart *part);
int floExtToFile(const char *ext);
int flo_get_type_of_regularfile(const _FloDirItem *item);
// One status-file line of a USB or directory list into an item; 0 / -1
// (the directory line answers 1 for an entry left out of the list).
int flo_tolm_usb_line_to_item(const char *line, _FloUsbItem *item);
int flo_tolm_dir_line_to_item(const char *line, size_t skip, _FloDirItem *item);

// ===========================================================================
// Builder B: project and EDL store, selection, import and export, and the
// tool runner without a shell.
// ===========================================================================
// Runs argv[0] (a board path, resolved below PANEL_ROOT) with the given
// arguments, no shell; waits; 0 on exit status 0, else -1.
int file_run_argv(const char *const argv[]);
// Names in dir matching a wildcard pattern ('*', '?'); sorted; 0 / -1.
// names receives at most max entries of 256 bytes each; *count their number.
int file_glob_dir(const char *dir, const char *pattern, char (*names)[256], int max, int *count);
// 1 when path (resolved) lies inside root (resolved), else 0.
int file_path_inside(const char *root, const char *path);

const char *file_get_cur_proj();
const char *file_get_cur_edl();
const char *file_get_tmp_proj();
const char *file_get_tmp_edl();
void file_set_cur_proj(const char *name);
void file_set_cur_edl(const char *name);
void file_set_tmp_proj(const char *name);
void file_set_tmp_edl(const char *name);
void file_set_cur_proj_edl(const char *project, const char *edl);
void file_clr_cur_proj();
void file_clr_cur_edl();
void file_set_scan_mask_dir(const char *name);
void file_clr_mask_dir();
const char *file_get_scan_mask_dir();

void file_make_proj_path(char *out, const char *project);
void file_make_edl_path(char *out, unsigned long size, const char *project, const char *edl);
void file_make_reg_path(char *out, const char *file);
void file_add_ctrl_char_path(char *path);

int file_make_work_dir();
int file_init_work_dir();
int make_sys_dir(const char *path);
int file_chk_exist_proj();
int file_chk_exist_edl(const char *project, const char *edl);
int file_make_def_proj(const char *project, const char *edl);
int file_get_proj_info(const char *path, _FloDirItem *item);
int file_get_edl_info(const char *path, _FloDirItem *item);
int file_get_proj_comment(const char *path, char *comment);
int file_get_edl_comment(const char *path, char *comment);
int file_get_edl_cnt(const char *path, int32_t *out);
int file_get_edit_cnt(const char *path, int32_t *out);
int file_get_time(const char *path, char *out);
int file_set_time(const char *src, const char *dst);
int file_set_edl_time(const char *srcproj, const char *srcedl, const char *dstproj, const char *dstedl);
int file_system_cmd_exec(const char *command);
int sync_proj();
// Reads an info file's comment from its bytes (at least 9); 0 / -1.
int file_parse_info(const uint8_t *bytes, size_t length, char *comment);

int rcl_edl_pst_prc();
int new_proj_pst_prc(const char *project, const char *comment);
int new_edl_pst_prc(const char *project, const char *edl, const char *comment);
int del_proj_pst_prc(const char *project);
int del_edl_pst_prc(const char *project, const char *edl);
int rename_proj_pst_prc(const char *old_name, const char *new_name);
int rename_edl_pst_prc(const char *project, const char *old_name, const char *new_name);
int comment_write_proj(const char *project, const char *comment);
int comment_write_edl(const char *project, const char *edl, const char *comment);
int move_edl_pst_prc(const char *edl, const char *src_project, const char *dst_project);
int copy_edl_pst_prc(const char *edl, const char *src_project, const char *dst_project);

int keycode_dmmod_proj(int argDlgStep, int argDmCsl);
int keycode_dmmod_edl(int argDlgStep, const char *p_argProj, int argPrgMsg);
int file_proj_get_dlg();
int file_proj_pst_scan(int kind, int dlg_mode, int step);
void proj_edl_set_ret_ctrl(int value);
int proj_edl_get_ret_ctrl();
int edl_force_pre_rcl(const char *edl);
int edl_force_rcl(const char *mng);
// A new scan of the current project (or of the project top directory when
// there is none) for the keyboard reconnect: 1 when the scan started, 0 when
// the request was refused.
int proj_edl_scan_list();
int proj_edl_scan_end(uint16_t key, int dlg_mode);
int file_proj(uint16_t key);
int file_edl(uint16_t key);
int edl_move_copy_main(uint16_t key);
int file_proj_dlg_stup(uint16_t key);
int file_proj_dlg_init(uint16_t key);

int proj_usb_init_step(int dlg_mode);
int edl_usb_init_step(int dlg_mode);
int proj_import_main(uint16_t key);
int proj_export_main(uint16_t key);
int edl_import_main(uint16_t key);
int edl_export_main(uint16_t key);
int proj_init_proc(int flags);
// Checks a tar member list (one name a line) before unpacking: 0 when every
// member is relative, has no ".." part and no link leaving the staging
// folder; -1 otherwise.
int file_archive_members_ok(const char *staging_dir, const char *archive);

// ===========================================================================
// Builder C: file console, file operations, list and log saving, errors.
// ===========================================================================
struct _FILE_DISP_DIR {
    int order;
    int type;
    int dev;
    int data_cnt;
    int cur_pos;
    int start_pos;
    int end_pos;
    _FloDirPart *p_FstPart;
    _FloDirPart *p_SndPart;
    _FloDirItem *disp_data[32];
};

void keycode_file_mod_init();
void keycode_file_mod(unsigned short keycode, int dlg_mode, int cont);
void keycode_file_mod_post_disp();
void keycode_file_mod_disp_trigger();

_FILE_DISP_DIR *file_get_disp_dir_data();
int file_get_order();
void file_set_order(int order);
_FloDirInfo *file_get_dir_info();
_FloUsbInfo *file_get_usb_info();
_FloDirItem *file_get_cur_dir();
_FloUsbItem *file_get_cur_usb();
int file_get_cur_usb_dev_cur_pos();
const char *file_get_cur_filename();
int file_get_cur_file_type();
int file_get_list_data_cnt();
int file_get_file_type(int dlg_mode);
int file_get_max_filename_len(int file_type);
void file_set_prnt_dir_path(const char *path);
const char *file_get_prnt_dir_path();
void file_set_name_follow_cur(const char *name);
const char *file_get_name_follow_cur();
void file_set_name_backup_cur();
void file_set_name_backup_trigger();
void file_clr_name_backup_cur();

// The user folder of a card: its mount path, a '/' where the path has none,
// then the user top directory.
void file_usb_user_dir(const _FloUsbItem *usb, char *out, size_t size);
int file_req_usb_refresh();
int file_scan_usb(uint16_t key, int *result);
int file_scan_dir(uint16_t key, int *result, int scan_kind);
int file_init_scan();
void file_init_scan_err();
int file_make_file_disp_data(int order);
void file_init_file_disp_data();
void file_make_usb_disp_data();
int file_cursor_usb(uint16_t key);
int file_cursor_dir(uint16_t key);

void file_set_txtpad_mode(int length, const char *name, int strip);
void file_set_filename_txpd();
int file_make_filename(char *out, int file_type, int cmp_kind);
int file_chk_filename(const char *name, int cmp_kind);
void file_add_extension(char *name, int file_type);
void file_sub_extension(char *name);
void file_convert_filename(char *name);
uint16_t file_convert_text_keycode(uint16_t code);
int dir_chk_dirname(const char *dir, const char *name);
void file_back_dm_cons(int dlg_mode, int step, int redraw);
void file_back_lm_main();

int file_op_set_dlg(uint16_t key);
int file_op_main(uint16_t key);
void file_op_get_dlg(int *mode, int *step);

int file_save_lmlist_init();
int file_save_log_init();
int file_save_lmlist(uint16_t key, int dlg_mode);
int file_save_log(uint16_t key, int dlg_mode);

void file_err_req_dlg_cont(int code, int step);
void file_err_req_dlg_init(int code);
void file_err_res_dlg_cont(int result, int step);
void file_err_res_dlg_init(int result);
void file_err_lm_dlg_cont(int code, int step);
void file_err_lm_dlg_init(int code);
void file_err_dlg(int n);
void file_err_dlg_LgId(int n, const uint32_t *list);
void file_err_disp_dlg();
// The text shown for a failed daemon job's result (tolm status or errno).
const char *file_err_res_text(int result);

// ===========================================================================
// Builder D: register files, register transfers, panel register commands,
// EDL load, save and merge.
// ===========================================================================
void reg_file_make_full_path(char *out, uint32_t size, const char *name);
const char *reg_file_get_if_dir(const _DM_DATA *dm);
int reg_file_make_ipname(char *buf, uint32_t id);
int reg_file_make_effname(char *buf, uint32_t id);
int reg_file_make_ssname(char *buf, uint32_t id, uint32_t reg);
uint32_t reg_file_chk(const char *dir, uint32_t kinds);
int reg_file_chk_ip(const char *dir);
int reg_file_chk_eff(const char *dir);
int reg_file_chk_ss(const char *dir);
int reg_file_chk_one_ss(const char *dir, uint32_t region, uint32_t reg);
int reg_file_chk_lgid(const uint32_t *set);
int file_mask_ip_reg_file(uint32_t *set, const char *dir);
int file_mask_eff_reg_file(uint32_t *set, const char *dir);
int file_mask_ss_reg_file(uint32_t *set, const char *dir);
int reg_file_make_eff_trgt(uint32_t *set, const _DM_DATA *edit, int skip_existing);
void reg_file_make_eff_del(uint32_t *set, const _DM_DATA *edit);
int reg_file_del(const char *dir, uint32_t kinds);
int reg_file_del_ip(const char *dir, const uint32_t *set);
int reg_file_del_eff(const char *dir, const uint32_t *set);
int reg_file_del_ss(const char *dir, const uint32_t *set);
int reg_file_move(const char *from, const char *to, uint32_t kinds, int clear_first);
int reg_file_copy(const char *from, const char *to, uint32_t kinds, int clear_first);
int reg_file_swap(const char *a, const char *b);

int file_load_ip();
int file_load_eff(_DM_DATA *edit);
int file_load_ss(uint32_t regions, uint32_t reg);
int file_save_ss(uint32_t regions, const uint32_t (*reg_sets)[4], int with_ip);
void file_transfer_reg_init(uint32_t ip_rgn, uint32_t ss_rgn, const uint32_t (*ss_reg)[4], const uint32_t *kf_set);
int file_reg_evnt(uint16_t keycode);
void file_transfer_reg_abort();
int file_swer_evnt(uint16_t key);
int file_internal_swer_evnt(uint16_t key);
int file_get_rcl_reg_dlg();

void reg_rcv_store(const void *record);
void reg_rcv_recall(const void *record);
void reg_rcv_delete(const void *record);
void reg_rcv_regnum(int length, const unsigned char *data);
int kf_reg_ctl_recall(const uint32_t *ids, int reg, int option);
int kf_reg_get_regnum(int id);
void store_eff_end();

int file_load_edl(uint16_t key);
int file_save_edl(uint16_t key);
int file_merge_edl(uint16_t key);
// Register commands to the panel: 1 when the message was sent, else 0; the
// chk functions copy the ids the panel reported as done.
int ss_reg_ctl_store(const uint32_t *ids, int reg, int key);
int ss_reg_ctl_recall(const uint32_t *ids, int reg, int key);
int ss_reg_ctl_delete(const uint32_t *ids, int reg, int key);
int kf_reg_ctl_store(const uint32_t *ids, int reg, int key);
int kf_reg_ctl_delete(const uint32_t *ids, int reg, int key);
void ss_reg_chk_store(uint32_t *ids);
void ss_reg_chk_recall(uint32_t *ids);
void ss_reg_chk_delete(uint32_t *ids);
void kf_reg_chk_store(uint32_t *ids);
void kf_reg_chk_recall(uint32_t *ids);
void kf_reg_chk_delete(uint32_t *ids);
