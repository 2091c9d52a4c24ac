// The panel's SRAM setup data: the system and operation records, their
// images and setting items, the whole-record reads and writes, the walks
// that take the panel's reports into the items, and the field commands of
// Info@System Setup Data and Info@Operation Setup Data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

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

// Setting items of the two records: the mirror item header, then the
// value. Multi-byte numbers are kept in host order; texts are the record's
// bytes and need not end in a NUL.
#pragma pack(push, 1)
struct SramByteItem {
    MirrorItemHeader h;
    uint8_t value;
};
struct SramInt32Item {
    MirrorItemHeader h;
    int32_t value;
};
struct SramHostItem {
    MirrorItemHeader h;
    uint32_t host[SRAM_HOSTS][4]; // the four octets of each entry
};
struct SramLockItem {
    MirrorItemHeader h;
    uint8_t bytes[4];
};
template <int N>
struct SramTextItem {
    MirrorItemHeader h;
    char text[N];
};
#pragma pack(pop)
static_assert(sizeof(SramByteItem) == 4 && offsetof(SramByteItem, value) == 3);
static_assert(sizeof(SramInt32Item) == 7 && offsetof(SramInt32Item, value) == 3);
static_assert(sizeof(SramHostItem) == 3 + SRAM_HOSTS * 16 && offsetof(SramHostItem, host) == 3);
static_assert(sizeof(SramLockItem) == 7 && offsetof(SramLockItem, bytes) == 3);
static_assert(sizeof(SramTextItem<17>) == 20 && offsetof(SramTextItem<17>, text) == 3);
static_assert(sizeof(SramTextItem<256>) == 259);

inline constexpr int SRAM_REGIONS = 64;
inline constexpr int SRAM_COLOR_SLOTS = 14;
inline constexpr int SRAM_COLOR_USED = 12;
inline constexpr int SRAM_GROUPS = 10;
inline constexpr int SRAM_SHORTCUTS = 15;

// System record (SRAM offsets 0-664).
extern SramHostItem SramSysHostIP;                   // 0-639
extern SramByteItem SramSysFileAutoConvert;          // 640
extern SramByteItem SramSysFM_DataPortDisable[2];    // 641, 642: ports 1 and 2
extern SramByteItem SramSysNFS_Enable;               // 643
extern SramTextItem<17> SramSysNFS_Server;           // 644-660
extern SramLockItem SramSysFileLoadLock;             // 661-664
// Operation record (offsets from the start of the record).
extern SramInt32Item SramOpeScrnSvr;                                   // 0-3
extern SramTextItem<256> SramOpeImportPath;                            // 4-259
extern SramByteItem SramOpeTouchBuzz;                                  // 260
extern SramByteItem SramOpeTlDispPriority;                             // 261
extern SramByteItem SramOpeErrStatus;                                  // 262
extern SramTextItem<16> SramOpeVersion;                                // 384-399
extern SramByteItem SramOpeTlPriority[SRAM_REGIONS];                   // 400-463: regions 1-64
extern SramByteItem SramOpeTlRegDisp[SRAM_REGIONS];                    // 464-527
extern SramByteItem SramOpeAutoLoad;                                   // 528
extern SramByteItem SramOpeVK_PairAssign;                              // 529
extern SramTextItem<26> SramOpeColor_Select[SRAM_COLOR_SLOTS];         // 530-893: slots 1-14
extern SramByteItem SramOpeFM_DirectRecall;                            // 894
extern SramTextItem<25> SramOpeGroupName_Select[SRAM_GROUPS];          // 895-1144
extern SramTextItem<40> SramOpeShortcutName_Select[SRAM_GROUPS][SRAM_SHORTCUTS]; // 1145-7144
extern SramTextItem<21> SramOpeKeyCode;                                // 7145-7165
extern SramTextItem<8> SramOpeInitial_MenuSet;                         // 7166-7173
extern SramByteItem SramOpeUsb_Auto_Scan;                              // 7174
extern SramByteItem SramOpeMouseWheelDirection;                        // 7175
extern SramByteItem SramOpeMouseSliderControl;                         // 7176
extern SramByteItem SramOpeRegNameDisPlay;                             // 7177
extern SramByteItem SramOpeUnnecessaryThumb;                           // 7178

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
