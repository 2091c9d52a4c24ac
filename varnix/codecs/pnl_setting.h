// Panel setup, register, tally, DCU and device decoders: the setting
// members of the panel's command tables.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <cstdint>

// Declares the decoders for the panel's command tables through one macro, which gives every one
// the parameter and return types of LeafDecoder. One table type can therefore hold them all, and
// one caller can drive them through a pointer. By that convention the call takes an access mode,
// mirror memory with an offset, a data buffer and a flag byte, and returns the data width. The
// extern variables at the end are program-wide state, each needing exactly one definition.
#define PNL_LEAF(name) int name(int mode, unsigned char *mirror, unsigned offset, unsigned char *data, unsigned char *flags)
// Setup group.
PNL_LEAF(panel_dec_videoformat);
// The macro adds no semicolon, so each use ends with its own. A changed parameter type here must
// be matched in LeafDecoder, or the functions no longer fit its pointer type.
PNL_LEAF(panel_dec_xptassign);
PNL_LEAF(panel_dec_xptshiftmode);
PNL_LEAF(panel_dec_xpttableassign);
PNL_LEAF(panel_dec_auxdelegassign);
PNL_LEAF(panel_dec_auxshiftmode);
PNL_LEAF(panel_dec_localtranslink);
PNL_LEAF(panel_dec_dskfaderbtnassign);
PNL_LEAF(panel_dec_GpiInputAssign);
// Differs from panel_dec_gpioutputassign in the Device group by letter case alone. Both have the
// same type, so a table entry naming the wrong one still compiles.
PNL_LEAF(panel_dec_GpiOutputAssign);
PNL_LEAF(panel_dec_FormatConverterAssign);
PNL_LEAF(panel_dec_10keybuttonassign);
PNL_LEAF(panel_dec_dcuserialportassign);
PNL_LEAF(panel_dec_short_with_compact_key_assign);
PNL_LEAF(panel_dec_devctrlbtnassign);
PNL_LEAF(panel_dec_effmacro_editassign);
PNL_LEAF(panel_dec_meoperationinhibit);
PNL_LEAF(panel_dec_transmoduletranstype);
PNL_LEAF(panel_dec_mixerxptassign);
PNL_LEAF(panel_dec_compactkeytrans);
PNL_LEAF(panel_dec_routerdestinationassign);
PNL_LEAF(panel_dec_RouterDestinationShiftMode);
PNL_LEAF(panel_dec_RouterSourceTableAssign);
PNL_LEAF(panel_dec_RouterControlSourceAssign);
PNL_LEAF(panel_dec_RouterXptShiftMode);
PNL_LEAF(panel_dec_RouterExpandXptShiftAssign);
PNL_LEAF(panel_dec_RouterLevelButtonAssign);
PNL_LEAF(panel_dec_RouterSSDestDisable);
// Operation group.
PNL_LEAF(panel_dec_auxbuttonselect);
PNL_LEAF(panel_dec_banknoselect);
PNL_LEAF(panel_dec_key_ss_attrib);
// Registers and router names.
PNL_LEAF(panel_dec_sblabel);
PNL_LEAF(panel_dec_sbbyte);
PNL_LEAF(panel_dec_sbcontents);
PNL_LEAF(panel_dec_mslabel);
PNL_LEAF(panel_dec_msbyte);
PNL_LEAF(panel_dec_mscontents);
PNL_LEAF(panel_dec_msshort);
PNL_LEAF(panel_dec_rtrlabel);
PNL_LEAF(panel_dec_rtrregstat);
PNL_LEAF(panel_dec_rtrcontents);
PNL_LEAF(panel_dec_rtrxpthold);
PNL_LEAF(panel_dec_router_name);
PNL_LEAF(panel_dec_router_tbl_name);
// Tally Setup group.
PNL_LEAF(panel_dec_tallystartpointaddr);
PNL_LEAF(panel_dec_tallystartpointtype);
PNL_LEAF(panel_dec_tallystartpointenbl);
PNL_LEAF(panel_dec_tallywiresetup);
PNL_LEAF(panel_dec_tallydatacopy);
PNL_LEAF(panel_dec_paratallyassignaddr);
PNL_LEAF(panel_dec_paratallyassigntype);
PNL_LEAF(panel_dec_extlinkmatrixassign);
PNL_LEAF(panel_dec_extlinkbusassign);
PNL_LEAF(panel_dec_extlinkxpttableassign);
PNL_LEAF(panel_dec_InputConf);
PNL_LEAF(panel_dec_OutputConf);
PNL_LEAF(panel_dec_InputAssign);
PNL_LEAF(panel_dec_OutputAssign);
PNL_LEAF(panel_dec_FC_InputAssign);
PNL_LEAF(panel_dec_serialtallyassignaddr);
PNL_LEAF(panel_dec_serialtallyassignaddrbit);
PNL_LEAF(panel_dec_serialtallytype);
PNL_LEAF(panel_dec_dcuserial_type);
PNL_LEAF(panel_dec_dcuserial_status);
PNL_LEAF(panel_dec_dcuserial_scu);
PNL_LEAF(panel_dec_dcuserial_name);
PNL_LEAF(panel_dec_dcuserial_pbusdevname);
PNL_LEAF(panel_dec_dcuserial_pbusdelay);
PNL_LEAF(panel_dec_dcuserial_vtrddr_tcsrc);
PNL_LEAF(panel_dec_dcuserial_vtrconstant);
PNL_LEAF(panel_dec_dcuserial_ddrtype);
PNL_LEAF(panel_dec_dcuserial_ddrconstant);
PNL_LEAF(panel_dec_dcuserial_dveousconstant);
// Device group.
PNL_LEAF(panel_dec_pbusworkbufstatus);
PNL_LEAF(panel_dec_pbusrewindeventattr);
// Not the Setup group's panel_dec_GpiOutputAssign: C++ names are case-sensitive, so these are two
// functions.
PNL_LEAF(panel_dec_gpioutputassign);
PNL_LEAF(panel_dec_gpirewindeventattr);
PNL_LEAF(panel_dec_vtrtimecode);
PNL_LEAF(panel_dec_variablespeed);
PNL_LEAF(panel_dec_ddrfileinfo);
PNL_LEAF(panel_dec_ddrfilename);
PNL_LEAF(panel_dec_ddrwbdata4);
PNL_LEAF(panel_dec_ddrvtrbyte);
PNL_LEAF(panel_dec_ddrvtrfilename);
// New declarations of this kind must stay above the #undef, which ends the macro's use for
// including files.
PNL_LEAF(panel_dec_macrotimeline);
#undef PNL_LEAF

// Change flags of the register stores.
extern int32_t IsShotboxRegChangedAll;
extern int32_t IsMasterSnapshotRegChangedAll;
extern int32_t IsMasterEffectRegChangedAll;
// Key snapshot recall modes, entry 4 x M/E + keyer.
extern int32_t KeySSRecallMode[16];
// Indexed like KeySSRecallMode: counting from 0, M/E 2 with keyer 1 is entry 4 x 2 + 1 = 9, and 16
// entries allow 0 to 3 for both.
extern int32_t IsKeySSRecallMode[16];
