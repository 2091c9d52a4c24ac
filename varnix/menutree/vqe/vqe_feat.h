// Effects-processor leaves whose value is more than one plain item: values
// written to several items at once (with the signs of a symmetric shape),
// the non-linear pattern with its on item, the combiners and brick of the
// Global Effect tree, key-frame path types, wipes, GPI items, copy and
// swap, monitor select, texture, model and mask items and the default
// key-frame duration. Conventions as in vqe_std.h.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

#define VQE_ENC(name) int name(ClientCmdData_t *record, CmdData **list)
#define VQE_DEC(name) int name(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)

// ---- one value to several items (16-bit unless noted) ----
VQE_ENC(vqe_enc_border_all);
VQE_ENC(vqe_enc_border_h);
VQE_ENC(vqe_enc_border_v);
VQE_ENC(vqe_enc_bordersoft_all);
VQE_ENC(vqe_enc_defocus_all);
VQE_ENC(vqe_enc_defocus_h);
VQE_ENC(vqe_enc_defocus_v);
VQE_ENC(vqe_enc_defocus_videoall);
VQE_ENC(vqe_enc_defocus_keyall);
VQE_ENC(vqe_enc_blur_all);
VQE_ENC(vqe_enc_blur_h);
VQE_ENC(vqe_enc_blur_v);
VQE_ENC(vqe_enc_blur_videoall);
VQE_ENC(vqe_enc_blur_keyall);
VQE_ENC(vqe_enc_sepia_mixall);
VQE_ENC(vqe_enc_poster_solar); // 8-bit
VQE_ENC(vqe_enc_contrast);     // 8-bit
VQE_ENC(vqe_enc_front_vinvert); // 8-bit
VQE_ENC(vqe_enc_front_hinvert); // 8-bit
VQE_ENC(vqe_enc_back_vinvert);  // 8-bit
VQE_ENC(vqe_enc_back_hinvert);  // 8-bit
VQE_ENC(vqe_enc_wave_random_all);
VQE_ENC(vqe_enc_mosaicglass_random_all);
VQE_ENC(vqe_enc_ripple_random_all);
VQE_ENC(vqe_enc_beveled_all);
VQE_ENC(vqe_enc_beveled_h);
VQE_ENC(vqe_enc_beveled_v);
VQE_ENC(vqe_enc_beveledintensity_all);
VQE_ENC(vqe_enc_beveledlum_all);
VQE_ENC(vqe_enc_beveledsat_all);
VQE_ENC(vqe_enc_beveledhue_all);
VQE_ENC(vqe_enc_keyborder_width_all);
VQE_ENC(vqe_enc_sketchsharp_all);
VQE_ENC(vqe_enc_artedge_width_h);
VQE_ENC(vqe_enc_artedge_width_v);
VQE_ENC(vqe_enc_artedge_width_all);
VQE_ENC(vqe_enc_artedge_pos_all);
VQE_ENC(vqe_enc_artedge_soft_all);
VQE_ENC(vqe_enc_flexshadow_size_all);

// ---- signed shapes, transitions, corner reset ----
VQE_ENC(vqe_enc_crop_all);
VQE_ENC(vqe_enc_crop_h);
VQE_ENC(vqe_enc_crop_v);
VQE_ENC(vqe_enc_short_cornpin_allposx);
VQE_ENC(vqe_enc_short_cornpin_allposy);
VQE_ENC(vqe_enc_reset_corner);
VQE_ENC(vqe_enc_type_mode_transitionh);
VQE_ENC(vqe_enc_type_mode_transitionv);

// ---- non-linear pattern ----
VQE_ENC(vqe_enc_nonlinear);
VQE_DEC(vqe_dec_nonlinear);

// ---- combiners (Global Effect) ----
// A unit is a side's first (0) or second (1) processor, or in dual-processor
// mode 2 to 5 for VQE1 to VQE4; the Global Effect rows pass their ea.
// Status and order: the first data byte of the item for that channel bit.
int vqe_read_combine_status(uint8_t channel_bit, int unit);
int vqe_read_combine_order(uint8_t channel_bit, int unit);
// 0 to 6 by the combine status of channels 1 to 4, 7 for no combination.
int vqe_read_combine_type(int unit);
// values: the orders of the combined channels in priority order, 255 for
// none; returns the combine type.
int vqe_read_combine_real_priority(int values[4], int unit);
VQE_ENC(vqe_enc_combine_status);
VQE_DEC(vqe_dec_combine_status);
// Queues the combine-order read of host after its combine status changed
// (called by the processor-message layer).
int vqe_dec_combinestatus_tally(int host);
VQE_ENC(vqe_enc_combiner_priority);
VQE_DEC(vqe_dec_combiner_priority);
VQE_ENC(vqe_enc_combiner_priority_1);
VQE_ENC(vqe_enc_combiner_priority_2);
VQE_DEC(vqe_dec_combiner_priority_1);
VQE_DEC(vqe_dec_combiner_priority_2);
VQE_ENC(vqe_enc_combiner_auto);
VQE_ENC(vqe_enc_combiner_mix);
VQE_ENC(vqe_enc_combiner_depth);
VQE_DEC(vqe_dec_combiner_auto);
VQE_DEC(vqe_dec_combiner_mix);
VQE_DEC(vqe_dec_combiner_depth);
VQE_ENC(vqe_enc_combiner_mixratio);
VQE_ENC(vqe_enc_combiner_depthsoft);
VQE_ENC(vqe_enc_combine_gpselect);
VQE_DEC(vqe_dec_combine_gpselect);

// ---- brick ----
VQE_ENC(vqe_enc_byte_brick);
VQE_ENC(vqe_enc_short_brick);
VQE_ENC(vqe_enc_short_brick_h);
int vqe_enc_short_brick_multiple_ids(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n);

// ---- key-frame path ----
VQE_ENC(vqe_enc_byte_keyframe_path);
VQE_ENC(vqe_enc_byte_Vqe_kf_path);
VQE_DEC(vqe_dec_byte_Vqe_kf_path);
// message from the class byte; 0, -1 when no row has the text / code.
int vqe_enc_convert_kfPath(unsigned char *message, const char *text, int num_arg2, uint8_t *code);
int vqe_dec_convert_kfPath(const unsigned char *message, uint8_t code, int num_arg2, char *text, int size);
// The current path-type byte of the item that query (from its host byte)
// addresses, read with the write bit cleared; -1 when it cannot be read.
int vqe_read_kfPathType(unsigned char *query);
VQE_ENC(vqe_enc_3dtrans_curve_param);

// ---- effects-processor wipe (Key Frame tree) ----
VQE_ENC(vqe_enc_vqewipemode);
VQE_DEC(vqe_dec_vqewipemode);
VQE_ENC(vqe_enc_patternmodify_byte);
VQE_ENC(vqe_enc_patternmodify_short);
VQE_DEC(vqe_dec_patternmodify_byte);
VQE_DEC(vqe_dec_patternmodify_short);
VQE_ENC(vqe_enc_vqewipeposcenter);

// ---- GPI items (Engineering Setup) ----
VQE_ENC(vqe_enc_gpitrigger);
VQE_ENC(vqe_enc_gpioutaction);
VQE_DEC(vqe_dec_gpitrigger);
VQE_DEC(vqe_dec_gpioutaction);
VQE_ENC(vqe_enc_gpiinaction);
VQE_DEC(vqe_dec_gpiinaction);

// ---- copy and swap, spotlight, monitor ----
VQE_ENC(vqe_enc_copyswap);
VQE_ENC(vqe_enc_sptlgt_copyswap);
VQE_ENC(vqe_enc_sptlgt_undo);
VQE_ENC(vqe_enc_monitor_select);
VQE_DEC(vqe_dec_monitor_select);

// ---- texture, model, mask pattern ----
VQE_ENC(vqe_enc_textureexist);
VQE_DEC(vqe_dec_textureexist);
VQE_ENC(vqe_enc_texturename);
VQE_DEC(vqe_dec_texturename);
VQE_ENC(vqe_enc_model);
VQE_DEC(vqe_dec_model);
VQE_ENC(vqe_enc_maskpattern);
VQE_DEC(vqe_dec_maskpattern);

// ---- default key-frame duration (Engineering Setup) ----
int vqe_enc_defkfduration(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n);

#undef VQE_ENC
#undef VQE_DEC

// ---- helpers the feature files share ----
namespace vqefeat {

// Mirror query buffers: a stored message and the reply behind it.
inline constexpr int QUERY_SIZE = CMDDATA_SIZE + 64;

bool is_read_verb(int cmdid);
bool is_write_verb(int cmdid);
int row_scale(const ClientCmdData_t *record);
uint8_t row_cmd1(const ClientCmdData_t *record);
uint16_t row_cmd2(const ClientCmdData_t *record);

// Appends one data byte (count and length); false when the node is full.
bool add_byte(CmdData *node, uint8_t b);
// A new node at the end of *list holding a header without host and
// channel for cmd1 / cmd2; null when none could be made.
CmdData *new_header(ClientCmdData_t *record, CmdData **list, uint8_t cmd1, uint16_t cmd2);
// Hosts and channels of node and the nodes behind it; the number of
// messages, 0 when no target was found (the command is then refused).
int fan_out(ClientCmdData_t *record, CmdData *node, const int32_t *host_hint, const int32_t *channel_hint);

// Verb handling of an 8-bit item on a header node (put and set convert
// text): 0, or -1 for a refused verb or text.
int byte_verb(const char *name, ClientCmdData_t *record, CmdData *node, const char *text);
// Verb handling of a 16-bit item other than put and set: 0 or -1.
int short_verb(const char *name, ClientCmdData_t *record, CmdData *node);
// Converts text into every message from node on (put and set of a 16-bit
// item): -1 refused, 1 when relative, else 0.
int short_values(ClientCmdData_t *record, CmdData *node, const char *text);
// Verb handling other than put and set of an item the caller fills itself:
// assign sets the write bit, default sets it, adds default_plus to cmd1 and
// appends a zero byte; reads stand as they are. 0, or -1 (not logged) for
// any other verb.
int plain_verb(int cmdid, CmdData *node, int default_plus);
// Hosts and channels of node and the nodes behind it without hints: 0, or
// -1 when no target was found.
int send_node(ClientCmdData_t *record, CmdData *node);
// The row's item with the write bit and no value, for put and set only.
int enc_write_only(ClientCmdData_t *record, CmdData **list);
// The row's header after checking the value of put and set as a whole
// number in [lo, hi] (into *v); a refused value is logged under name as
// "illegal <what>". Null when refused or when no node could be made.
CmdData *number_header(const char *name, const char *what, ClientCmdData_t *record, CmdData **list, long lo, long hi,
                       long *v);

enum ItemKind { ITEM_BYTE, ITEM_SHORT };
// One item in a new node at the end of *list: verb handling of its kind and
// fan-out (16-bit values converted per message): -1, 1 (relative) or 0.
int enc_item(const char *name, ClientCmdData_t *record, CmdData **list, ItemKind kind, uint8_t cmd1, uint16_t cmd2,
             const char *text, const int32_t *host_hint, const int32_t *channel_hint);

// A whole decimal number in [lo, hi] (surrounding blanks allowed).
bool parse_decimal(const char *text, long lo, long hi, long *out);
// Splits text at any character of separators; the number of non-empty
// tokens, -1 when there are more than max or one does not fit its 24
// bytes.
int split_tokens(const char *text, const char *separators, char (*tokens)[24], int max);

// The bytes of stored messages a block holds (never more than its array).
int stored_length(const Clientdmb *block);
// Reads query (from its host byte) from the mirror in mode 7: the flag
// byte, or -2 when no value came back.
int mirror_read(unsigned char *query);
// Mirror reads for decoders. The first stored message with a target, read
// through the subscriber's reference processor and channel into q; the
// flag byte (bit 1: changed), -2 when the item cannot be read, or -1
// (logged under name) when the stored messages cannot be used.
int read_refch(const char *name, const Clientdmb *block, const ClientReqDataQueue_t *entry, unsigned char *q);
// The same for one stored frame (length-prefixed) given directly; tag is
// put behind the step names of the log lines ("(2nd)").
int read_refch_frame(const char *name, const char *tag, const unsigned char *frame, const ClientReqDataQueue_t *entry,
                     unsigned char *q);
// The first stored message with its own host and channel (strict length).
int read_stored(const char *name, const Clientdmb *block, unsigned char *q);
// Decoder start: checks and empties value (size bytes), then read_refch
// (by_refch) or read_stored into q; the flag byte, -2 as those, or -1.
int read_for_value(const char *name, bool by_refch, const Clientdmb *block, const ClientReqDataQueue_t *entry,
                   char *value, int size, unsigned char *q);
// Whether flags say "report": changed, or TallyMode for a readable item.
bool due(int flags);
// The last n bytes of the reply in q; null when the reply is shorter.
const unsigned char *reply_tail(const unsigned char *q, int n);

// Side unit of a combine read from the host of a stored message.
int combine_unit_of_host(uint8_t host);

} // namespace vqefeat
