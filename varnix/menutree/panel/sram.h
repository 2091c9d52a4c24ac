// The panel's SRAM setup data: the system and operation records, their
// images and setting items, the whole-record reads and writes, the walks
// that take the panel's reports into the items, and the field commands of
// Info@System Setup Data and Info@Operation Setup Data.
#pragma once

#include <cstdint>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

enum : int { LOGMOD_SRAM_DATA = 1640, LOGMOD_SRAM_FIELD = 1641 };

inline constexpr int SRAM_SIZE = 16256;
inline constexpr int SRAM_SYS_SIZE = 3968;
inline constexpr int SRAM_OPE_OFFSET = 3968;
inline constexpr int SRAM_OPE_SIZE = 12288;
inline constexpr int SRAM_BLOCK = 128;
inline constexpr int SRAM_SYS_BLOCKS = 31;
inline constexpr int SRAM_OPE_BLOCKS = 96;
inline constexpr int SRAM_HOSTS = 160;
inline constexpr const char *SRAM_VERSION = "V300R3_4";
inline constexpr const char *SRAM_NFS_DEFAULT = "10.129.8.1";

extern unsigned char SRAMSetupSysData[SRAM_SYS_SIZE];
extern unsigned char SRAMSetupOpeData[SRAM_OPE_SIZE];
// One flag per 128-byte block, set when a report touched the block.
extern int32_t IsSramSetupSysDataChanged[SRAM_SYS_BLOCKS];
extern int32_t IsSramSetupOpeDataChanged[SRAM_OPE_BLOCKS];

// Whole records (aid 18, pid 4, row command word 0).
int pnl_enc_sramsetupdata_sys(ClientCmdData_t *record, CmdData **list);
int pnl_enc_sramsetupdata_ope(ClientCmdData_t *record, CmdData **list);
// Images: default (returns 665 / the bytes filled, or -1) and current.
int pnl_create_init_data_sys();
int pnl_create_send_data_sys();
int pnl_create_init_data_ope();
int pnl_create_send_data_ope();
// Report path: every SRAM report the mirror stored; the two walks
// (operation offsets relative to the record).
int pnl_dec_sramsetupdata_tally(int offset, int size, const void *data);
int pnl_set_sramsysdata(int offset, int size);
int pnl_set_sramopedata(int offset, int size);
// Start-up bytes of the panel (aid 10, commands 2 and 1), 0 when unset.
int pnl_read_startupmode();
int pnl_read_resumemode();
// Write-backs.
int pnl_update_sramsysdata(int flag);
int pnl_update_sramopedata();
int pnl_update_sramopeversion();
int pnl_update_file_autoconvert();
int pnl_update_fm_dataport_disable(int port);
int pnl_update_nfs_enable();
int pnl_update_nfs_server();
int pnl_update_file_load_lock();
// Mirror header modes (9, 10, 12) on the items [offset, offset + size)
// covers; the header of the item holding SRAM byte offset (tests).
int pnl_sram_header_mode(int mode, unsigned offset, unsigned size, unsigned char *flags);
const MirrorItemHeader *pnl_sram_item_header(unsigned offset);
// Start-up state: images, block flags and items zeroed (daemon start, tests).
void pnl_sram_init();

#define SRAM_ENC(name) int name(ClientCmdData_t *record, CmdData **list)
#define SRAM_DEC(name) int name(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
// Info@Operation Setup Data
SRAM_ENC(pnl_enc_sramope_scrnsvr);        SRAM_DEC(pnl_dec_sramope_scrnsvr);
SRAM_ENC(pnl_enc_sramope_touchbuzz);      SRAM_DEC(pnl_dec_sramope_touchbuzz);
SRAM_ENC(pnl_enc_sramope_importpath);     SRAM_DEC(pnl_dec_sramope_importpath);
SRAM_ENC(pnl_enc_sramope_tldisppriority); SRAM_DEC(pnl_dec_sramope_tldisppriority);
SRAM_ENC(pnl_enc_sramope_errorstatus);    SRAM_DEC(pnl_dec_sramope_errorstatus);
SRAM_ENC(pnl_enc_sramope_tlpriority);     SRAM_DEC(pnl_dec_sramope_tlpriority);
SRAM_ENC(pnl_enc_sramope_tlregdisplay);   SRAM_DEC(pnl_dec_sramope_tlregdisplay);
SRAM_ENC(pnl_enc_sramope_version);        SRAM_DEC(pnl_dec_sramope_version);
SRAM_ENC(pnl_enc_sramope_autoload);       SRAM_DEC(pnl_dec_sramope_autoload);
SRAM_ENC(pnl_enc_sramope_vk_pair_assign); SRAM_DEC(pnl_dec_sramope_vk_pair_assign);
SRAM_ENC(pnl_enc_sramope_color_select_dat);     SRAM_DEC(pnl_dec_sramope_color_select_dat);
SRAM_ENC(pnl_enc_sramope_direct_recall);        SRAM_DEC(pnl_dec_sramope_direct_recall);
SRAM_ENC(pnl_enc_sramope_GroupName_select_dat); SRAM_DEC(pnl_dec_sramope_GroupName_select_dat);
SRAM_ENC(pnl_enc_sramope_ShotCut_select_dat);   SRAM_DEC(pnl_dec_sramope_ShotCut_select_dat);
SRAM_ENC(pnl_enc_sramope_keycode);              SRAM_DEC(pnl_dec_sramope_keycode);
SRAM_ENC(pnl_enc_sramope_initial_menu_set);     SRAM_DEC(pnl_dec_sramope_initial_menu_set);
SRAM_ENC(pnl_enc_sramope_usb_auto_scan);        SRAM_DEC(pnl_dec_sramope_usb_auto_scan);
SRAM_ENC(pnl_enc_sramope_unnecessarythumb);     SRAM_DEC(pnl_dec_sramope_unnecessarythumb);
SRAM_ENC(pnl_enc_sramope_mouse_wheel_direction); SRAM_DEC(pnl_dec_sramope_mouse_wheel_direction);
SRAM_ENC(pnl_enc_sramope_mouse_slider_control);  SRAM_DEC(pnl_dec_sramope_mouse_slider_control);
SRAM_ENC(pnl_enc_sramope_regname_display);       SRAM_DEC(pnl_dec_sramope_regname_display);
// Info@System Setup Data
SRAM_ENC(pnl_enc_sramsys_file_autoconvert);     SRAM_DEC(pnl_dec_sramsys_file_autoconvert);
SRAM_ENC(pnl_enc_sramsys_fm_dataport_disable);  SRAM_DEC(pnl_dec_sramsys_fm_dataport_disable);
SRAM_ENC(pnl_enc_sramsys_nfs_enable);           SRAM_DEC(pnl_dec_sramsys_nfs_enable);
SRAM_ENC(pnl_enc_sramsys_nfs_server);           SRAM_DEC(pnl_dec_sramsys_nfs_server);
SRAM_ENC(pnl_enc_sramsys_file_load_lock);       SRAM_DEC(pnl_dec_sramsys_file_load_lock);
#undef SRAM_ENC
#undef SRAM_DEC
