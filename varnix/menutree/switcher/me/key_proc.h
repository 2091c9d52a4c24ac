// A key's "Processed Key" branch (effects-processor channels of the key,
// the key's resizer) and its "Video Process" branch (video levels of the
// key's fill bus).
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Region of the link items to the effects processors.
inline constexpr uint8_t KTR_EA_VQELINK = 0x28;
// Region of the video process items.
inline constexpr uint8_t KTR_EA_VIDEOPROC = 0x1E;

// Owner kind of a link channel for a key id (0-3 the keys, 4-8 the other
// owners); -1 for any other key id.
int ktr_vqel_ownerkind(int keyid);
// The eight allocation bytes of the link channels as the mirror holds them
// (one per channel: bit 7 on air, bits 4-6 owner region, bits 0-3 owner
// kind, 0 free), read from the switcher of a message of region ea. 0, or -1.
int is_vqel_allocinfo(uint8_t ea, uint8_t out[8]);
// The three channel bytes of a channel select: the count and up to four
// channel numbers in nibbles, unused nibbles 0xF.
void ktr_vqel_channelbytes(const uint8_t alloc[8], uint8_t region, int kind, uint8_t out[3]);

int ktr_enc_vqel_vqeselect(ClientCmdData_t *record, CmdData **list);
int ktr_enc_vqel_monitor(ClientCmdData_t *record, CmdData **list);
int ktr_dec_vqel_monitor(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_vqel_extprockey(ClientCmdData_t *record, CmdData **list);
int ktr_dec_vqel_extprockey(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_vqel_allocinfo(ClientCmdData_t *record, CmdData **list);
int ktr_dec_vqel_allocinfo(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_vqel_prockeyFmFeed(ClientCmdData_t *record, CmdData **list);
int ktr_dec_vqel_prockeyFmFeed(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Resizer leaves (cmd1 0x58 + key, index byte after cmd2).
int ktr_enc_resizer_byte(ClientCmdData_t *record, CmdData **list);
int ktr_enc_resizer_short(ClientCmdData_t *record, CmdData **list);
int ktr_enc_resizer_long(ClientCmdData_t *record, CmdData **list);
// Symmetric crop: all four sides, left and right, top and bottom.
int ktr_enc_crop_all(ClientCmdData_t *record, CmdData **list);
int ktr_enc_crop_h(ClientCmdData_t *record, CmdData **list);
int ktr_enc_crop_v(ClientCmdData_t *record, CmdData **list);
// One resizer 16-bit message per index of indexes (n entries); the result
// of the last one.
int ktr_enc_resizer_short_multiple(ClientCmdData_t *record, CmdData **list, const uint8_t *indexes, int n);
int ktr_enc_resizer_border_all(ClientCmdData_t *record, CmdData **list);
int ktr_enc_resizer_belvedlightedge_all(ClientCmdData_t *record, CmdData **list);
int ktr_enc_resizer_coloradjust_all_luminance(ClientCmdData_t *record, CmdData **list);
int ktr_enc_resizer_coloradjust_all_saturation(ClientCmdData_t *record, CmdData **list);
int ktr_enc_resizer_coloradjust_all_hue(ClientCmdData_t *record, CmdData **list);
int ktr_enc_resizer_widekeyborder_all(ClientCmdData_t *record, CmdData **list);
int ktr_enc_resizer_edgeenhance_all(ClientCmdData_t *record, CmdData **list);
int ktr_enc_resizer_defocus_all(ClientCmdData_t *record, CmdData **list);

// Writes the bus bank (cmd2) and the bus (the first byte after cmd2) of a
// video process message given from its class byte on; the caller counts
// the bus byte. 0, or -1 for a region without bus bank.
int ktr_convert_busbank_info(const ClientCmdData_t *record, unsigned char *msg);
int ktr_enc_videoprocess(ClientCmdData_t *record, CmdData **list);
int ktr_enc_videoprocess_an(ClientCmdData_t *record, CmdData **list);
int ktr_enc_videoprocess_default(ClientCmdData_t *record, CmdData **list);
