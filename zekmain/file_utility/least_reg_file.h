// Register directories of the editor (least form of the file module's
// register-file services): file-system calls below the data directory.
// Kinds: bit 0 input-point (".SSS", ".DSS"), bit 1 effect (".SKF", ".DKF"),
// bit 2 snapshot (".SSN") files. The argument order of the directory
// services is that of the edit model's hooks (dm_env.h).
#pragma once

#include <cstdint>

struct _DM_DATA;

void reg_file_make_full_path(char *out, uint32_t size, const char *name);
const char *reg_file_get_if_dir(const _DM_DATA *dm); // "REG_CUR/" recalled page, else "REG_NEW/"
uint32_t reg_file_chk(const char *dir, uint32_t kinds);
int reg_file_chk_ip(const char *dir);
int reg_file_chk_ss(const char *dir);
int reg_file_chk_one_ss(const char *path, uint32_t region, uint32_t number);
int reg_file_del(const char *dir, uint32_t kinds);
int reg_file_del_ip(const char *dir, const uint32_t *ids);
int reg_file_copy(const char *src, const char *dst, uint32_t kinds, int clear);
int reg_file_move(const char *src, const char *dst, uint32_t kinds, int clear);
int reg_file_swap(const char *a, const char *b);
int file_mask_ip_reg_file(uint32_t *ids, const char *path);
int file_mask_eff_reg_file(uint32_t *ids, const char *path);

// The register transfer that follows an executed edit: prepared here, run
// when the internal key 0xF00F arrives. Until the file module's transfer
// exists the request is only kept (for tests) and consumed.
struct LeastRegXfer {
    int pending;
    uint32_t ip_rgn;
    uint32_t ss_rgn;
    uint32_t ss_reg[12][4];
    uint32_t kf[3];
    int has_kf;
};
extern LeastRegXfer g_least_reg_xfer;
void file_transfer_reg_init(uint32_t ip_rgn, uint32_t ss_rgn, const uint32_t (*ss_reg)[4], const uint32_t *kf_set);
int file_reg_evnt(uint16_t keycode); // 1 when the key continued a transfer
void file_transfer_reg_abort();
