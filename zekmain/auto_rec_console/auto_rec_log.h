// The auto-record log "AUTO_REC_LOG.TXT": one line per edit that lost
// synchronisation or failed to record during an auto-record run, and the
// pop-up that pages through it.
#pragma once

#include <cstdint>

constexpr const char *AUTO_REC_LOG_NAME = "AUTO_REC_LOG.TXT";
// Lines of the log per pop-up page.
constexpr int AUTO_REC_LOG_PAGE_LINES = 12;
// Pop-up type of the log.
constexpr int AUTO_REC_LOG_POPUP_TYPE = 24;

// Kinds of a log line.
enum _AUTO_REC_LOG_TYPE : int {
    AUTO_REC_SY_GR_DN = 0, // lost synchronisation (sync grade down)
    AUTO_REC_REC_ERR = 1,  // record error
    AUTO_REC_LOG_MAX = 2,  // no entry
};

// The labels of the two kinds.
extern const char *const Auto_Rec_Log_Msg[AUTO_REC_LOG_MAX];

struct _AUTO_REC_SYNC_ERR_LOG {
    uint32_t lgid[3];
};
struct _AUTO_REC_REC_ERR_LOG {
    uint32_t err;
};
struct _AUTO_REC_LOG_CTRL {
    uint16_t cnt;
    uint16_t lst_edtnum[2];
    _AUTO_REC_SYNC_ERR_LOG sync;
    _AUTO_REC_REC_ERR_LOG rec;
};
static_assert(sizeof(_AUTO_REC_LOG_CTRL) == 24);

// The pop-up of the log: opened at the end of a run (disp 1) or from the
// log dialog (disp 0); pages of twelve lines, cur 1-based.
struct _AUTO_REC_LOG_POPUP_CTRL {
    int32_t disp;
    uint16_t total;
    uint16_t cur;
};

extern _AUTO_REC_LOG_CTRL Auto_Rec_Log;
extern _AUTO_REC_LOG_POPUP_CTRL Auto_Rec_Pop_Log;

// The path of the log file on this machine.
const char *auto_rec_log_path();

int auto_rec_make_log(const char *dir);
void auto_rec_init_log();
uint16_t auto_rec_get_log_cnt();
void auto_rec_clr_err_inf();
void auto_rec_wr_log(uint8_t code, uint16_t number, uint8_t from_answer);
void ns_rec_wr_log(uint16_t number, const uint32_t *used);
int auto_rec_cnv_err_stat(uint8_t code);
int auto_rec_cnv_err_log(const char *line, int *kind, uint16_t *number);
void auto_rec_log_sync_popup(int open);
void auto_rec_log_fs_popup();
void auto_rec_log_bs_popup();
void auto_rec_log_clr_popup();
int auto_rec_log_chk_popup();
void auto_rec_log_get_page_popup(int *total, int *cur);
int auto_rec_log_get_msg_popup(uint8_t n, uint8_t *kinds, uint16_t *numbers);
