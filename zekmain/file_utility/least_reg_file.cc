// Register directories of the editor (least form of the file module's
// register-file services).
#include "zekmain/file_utility/least_reg_file.h"

#include "zekmain/dm_data/dm_data_if.h"

LeastRegXfer g_least_reg_xfer;

void reg_file_make_full_path(char *out, uint32_t size, const char *)
{
    if (out != nullptr && size > 0)
        out[0] = 0;
}

const char *reg_file_get_if_dir(const _DM_DATA *dm) { return reg_dir_of(dm); }
uint32_t reg_file_chk(const char *, uint32_t) { return 0; }
int reg_file_chk_ip(const char *) { return 0; }
int reg_file_chk_ss(const char *) { return 0; }
int reg_file_chk_one_ss(const char *, uint32_t, uint32_t) { return 0; }
int reg_file_del(const char *, uint32_t) { return 0; }
int reg_file_del_ip(const char *, const uint32_t *) { return 0; }
int reg_file_copy(const char *, const char *, uint32_t, int) { return 0; }
int reg_file_move(const char *, const char *, uint32_t, int) { return 0; }
int reg_file_swap(const char *, const char *) { return 0; }
int file_mask_ip_reg_file(uint32_t *, const char *) { return 0; }
int file_mask_eff_reg_file(uint32_t *, const char *) { return 0; }

void file_transfer_reg_init(uint32_t, uint32_t, const uint32_t (*)[4], const uint32_t *) {}
int file_reg_evnt(uint16_t) { return 0; }
void file_transfer_reg_abort() {}
