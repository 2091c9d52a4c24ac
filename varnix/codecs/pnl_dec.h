// Panel leaf decoders (by data shape, and operation and status items) and
// the group handlers without a command table.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <cstdint>

#define PNL_LEAF(name) int name(int mode, unsigned char *mirror, unsigned offset, unsigned char *data, unsigned char *flags)
// By data shape.
PNL_LEAF(panel_dec_byte);
PNL_LEAF(panel_dec_short);
PNL_LEAF(panel_dec_long);
PNL_LEAF(panel_dec_data3);
PNL_LEAF(panel_dec_data5);
PNL_LEAF(panel_dec_data13);
PNL_LEAF(panel_dec_byte_with_numarg1);
PNL_LEAF(panel_dec_short_with_numarg1);
PNL_LEAF(panel_dec_data3_with_numarg1);
PNL_LEAF(panel_dec_data4_with_numarg1);
PNL_LEAF(panel_dec_data5_with_numarg1);
PNL_LEAF(panel_dec_data8_with_numarg1);
PNL_LEAF(panel_dec_byte_router);
PNL_LEAF(panel_dec_byte_router_with_numarg1);
PNL_LEAF(panel_dec_data8_router);
// Operation and status.
PNL_LEAF(panel_dec_vd);
PNL_LEAF(panel_dec_knob);
PNL_LEAF(panel_dec_procstatus);
PNL_LEAF(panel_dec_versioninfo);
PNL_LEAF(panel_dec_byte_with_check_zek);
PNL_LEAF(panel_dec_panelgpiinstatus);
PNL_LEAF(panel_dec_selfdiagnosis);
PNL_LEAF(panel_dec_EthernetStatus);
PNL_LEAF(panel_dec_MacroAllClear);
PNL_LEAF(panel_dec_MacroAttach);
PNL_LEAF(panel_dec_macro_eventdata);
PNL_LEAF(panel_dec_menumacrorun);
PNL_LEAF(panel_dec_sramsetupdata);
PNL_LEAF(panel_dec_functionlist);
// The System Config item (Setup 0x0008).
PNL_LEAF(panel_dec_systemconfig);
#undef PNL_LEAF

// Group handlers without table.
int panel_dec_filexfer(int mode, unsigned char *m);
int panel_dec_pageswitch(int mode, unsigned char *m);
int panel_dec_operatedevice(int mode, unsigned char *m);
int panel_dec_errormessage(int mode, unsigned char *m);
int panel_dec_vqechannelinfo(int mode, unsigned char *m);
int panel_dec_ipaddr(int mode, unsigned char *m);
int panel_dec_panellog(int mode, unsigned char *m);
int panel_dec_filexfer_via_ftp(int mode, unsigned char *m);
int panel_dec_timeline(int mode, unsigned char *m);
int panel_dec_zekcmd(int mode, unsigned char *m);

int panel_dec_fileprocessprogress(int mode, const unsigned char *m);
int panel_dec_macro_eventdata_addqueue(const char *text);

// What a panel leaf takes from a message behind the command id: index
// bytes, value width for a write, and the stride of an array element (0
// for a plain item). Null for a decoder that checks its own lengths.
struct PnlShape {
    LeafDecoder decoder;
    unsigned index_bytes;
    unsigned width;
    unsigned stride;
};
const PnlShape *pnl_shape_of(LeafDecoder d);

// Panel item offsets of the operation and status items.
inline constexpr uint32_t PNL_PROCSTATUS_ITEM = 29770;
inline constexpr uint32_t PNL_KNOB_ITEM = 29882;
inline constexpr uint32_t PNL_VERSION_ITEM = 30131;
inline constexpr uint32_t PNL_PAGESWITCH_ITEM = 103151;
inline constexpr uint32_t PNL_IPADDR_ITEM = 790199;
inline constexpr uint32_t PNL_VQECH_ITEM = 32709;
inline constexpr uint32_t PNL_SRAM_ITEM = 241071;
inline constexpr uint32_t PNL_MACROCLEAR_ITEM = 790191;
inline constexpr uint32_t PNL_FUNCLIST_ITEM = 771535;
inline constexpr uint32_t PNL_SRAM_SIZE = 16256;
inline constexpr int MACRO_ATTACH_ENTRIES = 1000;
inline constexpr int MACRO_ATTACH_SIZE = 11;

extern unsigned char MacroAttachData[MACRO_ATTACH_ENTRIES][MACRO_ATTACH_SIZE];
extern int32_t IsMacroAttachChanged[256];
extern int32_t IsMacroAttachChangedAll;
extern uint8_t MacroEventLineCount[100];
