// Device control: the encoders and decoders of the panel's device group
// (GPI outputs, P-bus devices, disk recorders and VTRs, the macro
// timeline: work buffers, rewind actions, test fire, tally back and file
// handling), the panel commands of other trees built the same way (the
// device-control module button, the default key-frame duration, the 3D
// transition mode status, the operation-hours setting of the
// self-diagnosis notice) and two generic decoders of 4-byte and 8-byte
// values.
//
// Every message is a panel message (menu_panel.h): the aid from the
// row's path, the command id from the row's cmd1 with bit 15 set for a
// write, then the index bytes (num_arg1, num_arg2 of the record) and for
// put and set the value. Encoders and decoders follow the menu-tree row
// conventions of cmdtree.h.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Longest name the panel keeps for a file: the name fields of the file
// commands and of the file notice item.
inline constexpr int DEV_FILENAME_SIZE = 24;
// The field of the file-open command.
inline constexpr int DEV_FILEOPEN_SIZE = 26;
// P-bus devices are numbered 1 to this.
inline constexpr int DEV_PBUS_DEVICES = 24;

#define DEV_ENC(name) int name(ClientCmdData_t *record, CmdData **list)
#define DEV_DEC(name) int name(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)

// ---- device group (aid 14) -----------------------------------------------
DEV_ENC(pnl_enc_dev_gpioutputassign);       // 0x0100
DEV_DEC(pnl_dec_dev_gpioutputassign);
DEV_ENC(pnl_enc_dev_gpirewindaction);       // 0x1100
DEV_DEC(pnl_dec_dev_gpirewindaction);
DEV_ENC(pnl_enc_dev_workbuftallyconfig);    // 0x0F00, GPI, P-bus and macro timelines
DEV_DEC(pnl_dec_dev_workbuftallyconfig);
DEV_ENC(pnl_enc_dev_newworkbuftallyconfig); // 0x0F00, disk-recorder timeline
DEV_DEC(pnl_dec_dev_newworkbuftallyconfig);
DEV_ENC(pnl_enc_dev_macrotimeline);         // 0x0301, 0x1301
DEV_DEC(pnl_dec_dev_macrotimeline);
DEV_ENC(pnl_enc_dev_pbusworkbufstatus);     // 0x0000
DEV_DEC(pnl_dec_dev_pbusworkbufstatus);
DEV_ENC(pnl_enc_dev_pbusrewindaction);      // 0x1000
DEV_DEC(pnl_dec_dev_pbusrewindaction);
DEV_ENC(pnl_enc_dev_vtrtallyconfig);        // 0x2200
DEV_DEC(pnl_dec_dev_vtrtallyconfig);
DEV_ENC(pnl_enc_dev_timecode);              // 0x1200 - 0x1202, decoder pnl_dec_data4
DEV_ENC(pnl_enc_dev_variable_speed);        // 0x1203, decoder pnl_dec_data4
DEV_ENC(pnl_enc_dev_currentfilename);       // 0x2307
DEV_DEC(pnl_dec_dev_currentfilename);
DEV_ENC(pnl_enc_dev_ddrvtr_filename);       // 0x0205
DEV_DEC(pnl_dec_dev_ddrvtr_filename);
DEV_ENC(pnl_enc_tlrwact_filename);          // 0x1205
DEV_DEC(pnl_dec_tlrwact_filename);
DEV_ENC(pnl_enc_dev_tlrwact_action);        // 0x1204, decoder pnl_dec_byte_std
DEV_ENC(pnl_enc_dev_variable_fit);          // 0x0206, no decoder
DEV_ENC(pnl_enc_dev_workbuftestfire);       // 0x0F01, no decoder
DEV_ENC(pnl_enc_dev_rewindactiontestfire);  // 0x1F00, no decoder
DEV_ENC(pnl_enc_dev_pbusdirectcommand);     // 0x2000, no decoder
DEV_ENC(pnl_enc_dev_filelistdemand);        // 0x2300 / 0x2301 / 0x2308 by num_arg2, no decoder
DEV_ENC(pnl_enc_dev_fileopendemand);        // 0x2305, no decoder
DEV_DEC(pnl_dec_dev_filenoticeinfo);        // 0x2303, encoder pnl_enc_byte_std_with_numarg1

// ---- commands of other trees ---------------------------------------------
DEV_ENC(pnl_enc_devctrlbtnassign);          // aid 10, 0x105A, decoder pnl_dec_byte_std
DEV_ENC(pnl_enc_kfduration);                // aid 10, 0x1021
DEV_DEC(pnl_dec_kfduration);
DEV_ENC(pnl_enc_3dtran_mode_status);        // aid 11, 0x0008
DEV_DEC(pnl_dec_3dtran_mode_status);
DEV_ENC(pnl_selfdiag_enc_operation_hours);  // aid 11, 0x001B, no decoder

// ---- generic decoders ----------------------------------------------------
// The last four bytes of the answer as "0x%02X%02X%02X%02X".
DEV_DEC(pnl_dec_data4);
// The last eight bytes of the answer as "%02X" eight times.
DEV_DEC(pnl_dec_data8);

#undef DEV_ENC
#undef DEV_DEC
