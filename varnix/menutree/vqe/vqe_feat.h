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
int vqe_read_combine_status(uint8_t channel_bit, int unit);
int vqe_read_combine_order(uint8_t channel_bit, int unit);
int vqe_read_combine_type(int unit);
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
