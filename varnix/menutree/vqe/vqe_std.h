// The standard effects-processor leaves: the 8-, 16- and 32-bit encoders
// and decoders most rows of the effects-processor trees carry, the value
// conversions behind them (value-name tables for bytes, scale types for
// 16-bit items, floating point for 32-bit items) and the small mirror reads
// the conversions ask (format, aspect, non-linear mode).
//
// Encoders follow the menu-row convention (cmdtree.h): 0 with the message
// list, 1 when a relative value was encoded, -1 refused (the core frees the
// list and logs). A command for which no effects processor or channel is
// found is refused. Decoders write the value text, empty when nothing
// changed (unless TallyMode), and return 0, or -1 when the stored message
// cannot be read back.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// ---- value-name tables ---------------------------------------------------

// One row of an effects-processor value table; a table ends with a row
// whose text is null. Text to code takes the first row with that text,
// code to text the first row with that code.
struct VqeValRow {
    const char *text;
    int32_t code;
};
struct VqeValTable {
    const char *name; // "vqeval_onoff", ...
    const VqeValRow *rows;
};
// Every table by name (tests, listings, the key-frame path conversion).
extern const VqeValTable VqeValue_tbls[];
extern const int VqeValue_tblcount;
const VqeValRow *vqe_value_table(const char *name);
// The tables themselves, for the leaves that name one directly.
extern const VqeValRow vqeval_onoff[], vqeval_bkgdfill[], vqeval_freezedelegation[], vqeval_freezevideotiming[],
    vqeval_freezekeytiming[], vqeval_trailpriority[], vqeval_trailsource[], vqeval_combineorder[],
    vqeval_combinepriority[], vqeval_lightsource[], vqeval_shadesource[], vqeval_sepiasource[], vqeval_fillsource[],
    vqeval_frontkeymode[], vqeval_backkeymode[], vqeval_lightpattern[], vqeval_nonlinearpushbutton[],
    vqeval_nonlinearstatus[], vqeval_nonlinearformsel[], vqeval_nonlinearptnsel[], vqeval_Meltformsel[],
    vqeval_wavemodesel[], vqeval_ripplemodesel[], vqeval_lensmodesel[], vqeval_Explosionmodesel[],
    vqeval_pturnsplitmodesel[], vqeval_pturnbkvidsel[], vqeval_RollBkVidsel[], vqeval_blindmodesel[],
    vqeval_Splitmodesel[], vqeval_MeltDirsel[], vqeval_reset[], vqeval_resume[], vqeval_startup[], vqeval_store[],
    vqeval_js_pathtype[], vqeval_js_Vqepathtype[], vqeval_js_Vqepathtype_nospline[], vqeval_as_pathtype[],
    vqeval_as_Vqepathtype[], vqeval_pb_pathtype_Xpt[], vqeval_referenceinput[], vqeval_3dmode[],
    vqeval_fieldframemodevideo[], vqeval_fieldframemodekey[], vqeval_adaptivemode[], vqeval_interpolationmode[],
    vqeval_filtermode[], vqeval_shadowsource[], vqeval_brickmode[], vqeval_brickrotation[], vqeval_editorenable[],
    vqeval_gpienable[], vqeval_editorprotocol[], vqeval_editorportassignmode[], vqeval_gpiintrriger[],
    vqeval_gpiouttrriger[], vqeval_gpioutaction[], vqeval_edgemode[], vqeval_decayfrztiming[], vqeval_decaymixmode[],
    vqeval_defocusmode[], vqeval_blurmode[], vqeval_monitoroutput[], vqeval_cnrpinmarkerselect[],
    vqeval_keyborderfillmode[], vqeval_sketchmode[], vqeval_canvastype[], vqeval_chromatype[], vqeval_metalmode[],
    vqeval_artedgesource[], vqeval_flxshdwmode[], vqeval_surfaceselect[], vqeval_surfaceaxis[], vqeval_spotmode[],
    vqeval_areaselect[], vqeval_fillblendingmode[], vqeval_axisselect[], vqeval_shapepatternsel[],
    vqeval_combineproc[], vqeval_bardiffmode[], vqeval_cmixptnsel[], vqeval_inverttype[], vqeval_actualproc[],
    vqeval_antimoiremode[], vqeval_InvertCropProcess[], vqeval_tbccenter[], vqeval_sp_ptnsel[],
    vqeval_autoload_start[];
// Lookups in one table: 0 with *code / text, -1 when no row has it.
int vqe_value_code(const VqeValRow *rows, const char *text, int32_t *code);
const char *vqe_value_text(const VqeValRow *rows, int32_t code);

// Directions of the converters.
enum : int { VQE_TEXT2CODE = 1, VQE_CODE2TEXT = 2 };

// Room of the decoders' query buffers: a stored request plus what the
// mirror appends to it.
inline constexpr int VQE_QUERY_SIZE = CMDDATA_SIZE + 64;

// ---- converters ----------------------------------------------------------
// message points at the class byte of a message. Text to code appends the
// value behind the message's last byte (the caller updates count and
// length); code to text reads the value from the end of a mirror reply.
// 0, 1 for a relative value ("diff" and a signed number), -1 when a text
// or code has no row (8-bit), when a text that must be a number is none
// (16-bit, 32-bit, knob: logged), or when a reply holds no value (the text
// is then empty). The host argument is handed on to the format and aspect
// reads, which take both from the reference processor. 16- and 32-bit
// values depend on the channels of the message (aspect): convert them
// after the fan-out.

int vqe_convert_byte_std(unsigned char *message, char *text, int direction, int size);
int vqe_convert_short_std(unsigned char *message, char *text, int direction, int scale, int host, int size);
int vqe_convert_long_std(unsigned char *message, char *text, int direction, int host, int size);
int vqe_convert_byte_knob(unsigned char *message, char *text, int direction, int scale, int host, int size);
// The value table an 8-bit item converts with (by cmd1, cmd2 and, for the
// non-linear pattern items, the current non-linear mode); null when the
// item has none. message: from the class byte.
const VqeValRow *vqe_select_byte_table(const unsigned char *message);
// The scale type a 16-bit item converts with (row scale, or the one that
// cmd1 13 / cmd1 80 items take from format, aspect and non-linear mode);
// -1 for the items that carry a plain byte (cmd1 80, cmd2 440, 441, 474,
// 475). message: from the class byte.
int vqe_short_scale(const unsigned char *message, int row_scale);

// ---- mirror reads (header-only query, mirror mode 7) ---------------------

// Each returns the item's first data byte, or -1 when the mirror has no
// value for it. The reference processor and channel are those of the
// panel's reference channel (the dual-processor form in dual-processor
// mode).

// query (from its host byte) read from the reference processor and channel.
int vqe_read_data1(unsigned char *query);
// The same with the given host and the query's channel.
int vqe_read_data1_noconv_cm(unsigned char *query, int host);
// Aspect (cmd1 0, cmd2 129) of the reference processor and channel chosen
// for the given channel mask.
int vqe_read_aspect(uint8_t channels);
// Video format (cmd1 0, cmd2 128) on channel 1 of the reference processor
// chosen for channel 1; the argument is not used.
int vqe_read_videoformat(uint8_t channels);
// cmd1 52, cmd2 160, 161, 162.
int vqe_read_nonlinearmode();
int vqe_read_ripplemode();
int vqe_read_splitmode();

// ---- encoders ------------------------------------------------------------

int vqe_enc_byte_std(ClientCmdData_t *record, CmdData **list);
int vqe_enc_byte_std_with_cm01(ClientCmdData_t *record, CmdData **list);
int vqe_enc_short_std(ClientCmdData_t *record, CmdData **list);
int vqe_enc_long_std(ClientCmdData_t *record, CmdData **list);
int vqe_enc_byte_std_geffect(ClientCmdData_t *record, CmdData **list);
int vqe_enc_short_std_geffect(ClientCmdData_t *record, CmdData **list);
int vqe_enc_byte_knob(ClientCmdData_t *record, CmdData **list);
// One value written to n item numbers (cmd2), one header each, chained. An
// item whose value is refused is left empty; the result is that of the
// last item.
int vqe_enc_byte_multiple_ids(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n);
int vqe_enc_short_multiple_ids(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n);
// Setup items, host num_arg1 + 2, channel mask 1, no fan-out (Engineering
// Setup tree; num_arg1 outside 1-4 is refused); _chmap builds the row's
// own header and fans out like the standard encoder.
int vqe_enc_byte_setup(ClientCmdData_t *record, CmdData **list);
int vqe_enc_byte_setup_chmap(ClientCmdData_t *record, CmdData **list);
int vqe_enc_byte_setup_multiple_ids(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n);
int vqe_enc_short_setup_multiple_ids(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n);

// ---- decoders ------------------------------------------------------------

int vqe_dec_byte_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int vqe_dec_byte_std_noconv_cm(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int vqe_dec_short_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int vqe_dec_long_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int vqe_dec_byte_std_geffect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int vqe_dec_short_std_geffect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int vqe_dec_byte_knob(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Setup decoder: length/stored as Clientdmb holds them (length = the frame
// length + 2; stored = the 16-bit frame length, then the message); always
// converts; 1 when the item was unchanged and TallyMode is off, else 0.
int vqe_dec_byte_std_setup(int length, const unsigned char *stored, char *text, int ignored, int size);
