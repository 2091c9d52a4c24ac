// Switcher feature decoders: indexed items with strides of their own,
// strings, side-table notices, compared writes, the snapshot store and
// recall lamps, and the frame-memory and auto-load decoders.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <cstdint>

#define KTR_LEAF(name) int name(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
// Kind 1: indexed one-byte items.
KTR_LEAF(ktr_dec_meconfig);
KTR_LEAF(ktr_dec_bustoggle);
KTR_LEAF(ktr_dec_screenformat);
KTR_LEAF(ktr_dec_meoutputassign);
KTR_LEAF(ktr_dec_dskautodropmode);
KTR_LEAF(ktr_dec_pgmpvwbkgdbusassign);
KTR_LEAF(ktr_dec_pgmpvwkeysetup);
KTR_LEAF(ktr_dec_keypvwmode);
KTR_LEAF(ktr_dec_dskbussignalassign);
KTR_LEAF(ktr_dec_vqechassign);
KTR_LEAF(ktr_dec_remoteassign);
KTR_LEAF(ktr_dec_auxcontrol);
KTR_LEAF(ktr_dec_vqelextprockey);
KTR_LEAF(ktr_dec_GpiInTrriger);
KTR_LEAF(ktr_dec_kfpathXpt);
KTR_LEAF(ktr_dec_kfpathtype);
// Kind 2: indexed items of other widths.
KTR_LEAF(ktr_dec_wipesoftedgedefault);
KTR_LEAF(ktr_dec_sideflags_width);
KTR_LEAF(ktr_dec_ptnmodifier);
KTR_LEAF(ktr_dec_GpiOutTrriger);
KTR_LEAF(ktr_dec_GpiInOutAction);
KTR_LEAF(ktr_dec_FCInOutAction);
KTR_LEAF(ktr_dec_gpi_linkmasterevent);
KTR_LEAF(ktr_dec_gpi_linkmasterdelay);
KTR_LEAF(ktr_dec_gpi_linkbusselect);
KTR_LEAF(ktr_dec_fmem_outselect);
KTR_LEAF(ktr_encdec_vqelchallocinfo);
KTR_LEAF(ktr_dec_vqelfmfeed);
KTR_LEAF(ktr_dec_videoformat);
KTR_LEAF(ktr_dec_sideflagsaspect);
KTR_LEAF(ktr_dec_buslinktableslaveinfo);
KTR_LEAF(ktr_dec_buslinktableinfo);
// Kind 3: strings.
KTR_LEAF(ktr_dec_regionconfig);
KTR_LEAF(ktr_dec_modelname);
// Kind 4: notices without mirror storage.
KTR_LEAF(ktr_dec_outassign_reentry);
KTR_LEAF(ktr_dec_outassign_aux);
KTR_LEAF(ktr_dec_xptsource_color);
KTR_LEAF(ktr_dec_errorstatus);
KTR_LEAF(ktr_dec_fileprocessprogress);
// Kind 5: compared writes with side tables.
KTR_LEAF(ktr_dec_xptsource_name);
KTR_LEAF(ktr_dec_xptassign);
KTR_LEAF(ktr_dec_functionlist);
// Kind 6.
KTR_LEAF(ktr_dec_ssstorerecall);
// Frame memory and auto load.
KTR_LEAF(ktr_dec_fmemregisterstatus);
KTR_LEAF(ktr_dec_fmemfolderstatus);
KTR_LEAF(ktr_dec_fmemfoldernamesense);
KTR_LEAF(ktr_dec_hdddirectoryname);
KTR_LEAF(ktr_dec_fmem_hddfilenum);
KTR_LEAF(ktr_dec_fmemcreateclipdata);
KTR_LEAF(ktr_dec_fmem_hddevent);
KTR_LEAF(ktr_dec_fmem_hddprogress);
KTR_LEAF(ktr_dec_fmem_autoextractprogress);
KTR_LEAF(ktr_dec_fmem_autoextractevent);
KTR_LEAF(ktr_dec_fmem_vtrevent);
KTR_LEAF(ktr_dec_fmem_fieldinvert);
KTR_LEAF(ktr_dec_fmemfoldermovestill);
KTR_LEAF(ktr_dec_fmemancillaryplaybackenable);
KTR_LEAF(ktr_dec_fmemfilenamesense);
KTR_LEAF(ktr_dec_fmem_internaltable);
KTR_LEAF(ktr_dec_autoload_exist);
KTR_LEAF(ktr_dec_autoload_start);
#undef KTR_LEAF

// Places the address map gives: pattern-modifier elements per row,
// region-configuration strings, bus-link tables and the M/E banks (P/P and
// M/E-1 to M/E-3) of the output, program and key-preview set-up items.
inline constexpr unsigned KTR_PTNMOD_ELEMENTS = 10; // parameters 0-9 of a pattern
inline constexpr unsigned KTR_REGIONCONFIG_ELEMENTS = 16;
inline constexpr unsigned KTR_BUSLINK_TABLES = 8; // link tables 1-8 (0-7 in messages)
inline constexpr unsigned KTR_SETUP_MES = 4;
// Register and folder blocks of a frame memory: 0-45, and 128-173 of the
// extended bank, one place each.
inline constexpr unsigned KTR_FMEM_BLOCKS = 46;

// Clients of the frame-memory and auto-load notices (bit n: client n).
extern uint32_t FMemHDDEvent_cid, FMemAutoExtract_cid, FMemFieldInvert_cid, FMemFolderMoveStill_cid,
    FMemAncillaryPlaybackEnable_cid;
extern uint32_t AutoLoadExist_SWR1_cid, AutoLoadExist_SWR2_cid, AutoLoadStart_SWR1_cid, AutoLoadStart_SWR2_cid;

int ktr_dec_autoload_exist_addqueue(unsigned clients, const char *name);
int ktr_dec_autoload_start_addqueue(unsigned clients, const char *name, const char *state);
int ktr_send_autoload_exist_force(unsigned switcher);
// Progress percentage of a 16-bit progress value.
int ktr_fmem_percent(unsigned p);

// Bytes a feature decoder needs from its data (have: the data bytes the
// message holds); -1 for a decoder of another kind.
int ktr_feature_need(LeafDecoder d, int mode, const unsigned char *data, int have);
// Bytes a read of a feature decoder adds to the message when the message
// says how many items it asks for; -1 for a decoder whose answer has a
// fixed size.
int ktr_feature_reply(LeafDecoder d, const unsigned char *data, int have);
