// The panel mirror, its command tables and its access function.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <cstdint>

inline constexpr uint32_t PNL_BUF_SIZE = 790258;
// Behind the panel's own layout: the macro-operation item of command
// 0x000F (16 bytes), the video-field item (8 bytes) and the default
// key-frame durations of devices 0-14 (7 bytes each, "MACRO" being 14),
// which have no room of their own in it.
inline constexpr uint32_t PNL_MACRO0F_ITEM = PNL_BUF_SIZE;
inline constexpr uint32_t PNL_VD_ITEM = PNL_BUF_SIZE + 16;
inline constexpr uint32_t PNL_KFDURATION_ITEM = PNL_BUF_SIZE + 24;
inline constexpr uint32_t PNL_KFDURATION_DEVICES = 15;
inline constexpr uint32_t PNL_BUF_EXTRA = 16 + 8 + PNL_KFDURATION_DEVICES * 7;
extern unsigned char PnlBuf[PNL_BUF_SIZE];
// The items placed behind the panel's layout (offsets from PNL_BUF_SIZE on).
extern unsigned char PnlBufExtra[PNL_BUF_EXTRA];

// Group ids.
enum : uint16_t {
    PNL_GRP_FILEXFER = 1,
    PNL_GRP_BOARDCONFIG = 2,
    PNL_GRP_PAGESWITCH = 5,
    PNL_GRP_OPERATEDEVICE = 6,
    PNL_GRP_ERRORMESSAGE = 7,
    PNL_GRP_VQECHANNEL = 8,
    PNL_GRP_IPADDR = 9,
    PNL_GRP_SETUP = 10,
    PNL_GRP_OPERATION = 11,
    PNL_GRP_TALLYSETUP = 12,
    PNL_GRP_SHOTBOX = 13,
    PNL_GRP_DEVICE = 14,
    PNL_GRP_MS_SNAPSHOT = 15,
    PNL_GRP_PANELLOG = 16,
    PNL_GRP_MACROOPE = 17,
    PNL_GRP_MENUOPE = 18,
    PNL_GRP_RTR_SNAPSHOT = 19,
    PNL_GRP_FUNCLIST = 20,
    PNL_GRP_FILEXFER_FTP = 21,
    PNL_GRP_ROUTER = 22,
    PNL_GRP_TIMELINE = 0x1000,
    PNL_GRP_ZEKCMD = 0xF000,
};

// One row of a command table: command id, leaf decoder, mirror offset.
struct PanelCmdRow {
    uint16_t cmd;
    LeafDecoder decoder;
    int32_t offset;
};
struct PanelCmdTable {
    const PanelCmdRow *rows;
    int count;
};

extern const PanelCmdTable Pnltbl_Setup, Pnltbl_Operation, Pnltbl_TallySetup, Pnltbl_Shotbox, Pnltbl_Device,
    Pnltbl_MS_SnapShot, Pnltbl_MacroOpe, Pnltbl_MenuOpe, Pnltbl_RTR_SnapShot, Pnltbl_BoadConfig, Pnltbl_Router,
    Pnltbl_FuncList;

// Group id and the handler that takes it.
struct PanelGroupRow {
    uint16_t aid;
    int (*handler)(int mode, unsigned char *message);
};
// Ended by a row without handler.
extern const PanelGroupRow PanelGroup_tbl[];

int panel_bridgefunc_init();
int panel_bridgefunc_bufaccess(int mode, unsigned char *message);
int panel_bridgefunc_get_vqerefch(unsigned host, unsigned char *out);
int panel_bridgefunc_get_vqeselch(unsigned host, unsigned char *out);

// Table group handlers.
int panel_dec_setup(int mode, unsigned char *m);
int panel_dec_operation(int mode, unsigned char *m);
int panel_dec_tallysetup(int mode, unsigned char *m);
int panel_dec_shotbox(int mode, unsigned char *m);
int panel_dec_device(int mode, unsigned char *m);
int panel_dec_ms_snapshot(int mode, unsigned char *m);
int panel_dec_macroope(int mode, unsigned char *m);
int panel_dec_menuope(int mode, unsigned char *m);
int panel_dec_rtr_snapshot(int mode, unsigned char *m);
int panel_dec_boardconfig(int mode, unsigned char *m);
int panel_dec_router(int mode, unsigned char *m);
int panel_dec_funclist_group(int mode, unsigned char *m);

// Elements an array item at `offset` with this stride has room for, up to
// the next item of the panel's layout.
int pnl_elements(uint32_t offset, uint32_t stride);
