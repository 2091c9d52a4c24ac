// Video format codes and the value tables of the Format leaves (signal
// formats, frame rates, active lines, references, 3D modes, aspects), and
// the codecs of "Engineering Setup@System@Format".
//
// A video format item is three bytes: line (0 all 1080-line formats, 1
// 1035i, 2 720p, 3 576i, 4 480i), rate (a val_framerate code 0-7) and scan
// (0 interlaced, 1 progressive, 2 segmented frame). As text it is the rate
// text and the line text joined by a comma, "--" for a part without a name.
#pragma once

#include <cstddef>
#include <cstdint>

#include "varnix/core/log_modules.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

// ---- value tables -----------------------------------------------------------------

// Frame rates: codes 3-5 are the segmented-frame rates 30, 29.97 and 25.
extern const SysValRow val_framerate[];
// Active lines; 0x80-0x82 are the 1080-line texts with a scan letter.
extern const SysValRow val_activeline[];
// Screen aspects of the switcher banks and the effects-processor channels.
extern const SysValRow val_screenformat[];

// Line codes of val_activeline.
enum : int32_t {
    FMT_LINE_1080 = 0x00,
    FMT_LINE_1035I = 0x01,
    FMT_LINE_720P = 0x02,
    FMT_LINE_576I = 0x03,
    FMT_LINE_480I = 0x04,
    FMT_LINE_1080P = 0x80,
    FMT_LINE_1080I = 0x81,
    FMT_LINE_1080PSF = 0x82,
};
// Scan byte of the item.
enum : uint8_t { FMT_SCAN_INTERLACED = 0, FMT_SCAN_PROGRESSIVE = 1, FMT_SCAN_PSF = 2 };

// Addresses of the items of this branch.
inline constexpr uint16_t FMT_PNL_AID = 0x000A;
inline constexpr uint16_t FMT_PNL_CMD_VIDEOFORMAT = 0x0006;
inline constexpr uint8_t FMT_SWR_EA = 0x20;
inline constexpr uint8_t FMT_SWR_CMD1 = 0x10;
inline constexpr uint8_t FMT_SWR_CMD2_VIDEOFORMAT = 0x06;
inline constexpr uint8_t FMT_SWR_CMD2_ASPECT = 0x07;
inline constexpr uint8_t FMT_SWR_CMD2_REFERENCE = 0x0A;
inline constexpr uint8_t FMT_SWR_CMD1_3DMODE = 0x3F;
inline constexpr uint16_t FMT_VQE_CMD2_VIDEOFORMAT = 0x0080;
inline constexpr uint16_t FMT_VQE_CMD2_ASPECT = 0x0081;
inline constexpr uint16_t FMT_VQE_CMD2_REFERENCE = 0x0086;
inline constexpr uint16_t FMT_VQE_CMD2_3DMODE = 0x0087;

// Format text to item: value "rate,line" (or "rate line"); 0 with the
// three bytes, or -1 logged under who as "<who>: could not found [...]."
// (a text missing from the tables, or "1080" without a scan letter).
int sys_format_item(const char *who, int module, const char *value, uint8_t item[3]);
// Item to format text ("%s,%s"), each part at most 15 characters.
void sys_format_text(uint8_t line, uint8_t rate, uint8_t scan, char *text, size_t size);
// The line text alone ("--" when the byte has no name).
void sys_format_line_text(uint8_t line, uint8_t scan, char *text, size_t size);

// ---- leaf codecs of the video format ------------------------------------------------

int ktr_enc_setup_videoformat(ClientCmdData_t *r, CmdData **list);
int vqe_enc_setup_videoformat(ClientCmdData_t *r, CmdData **list);
// length: the stored frame's length + 2; message: the 16-bit big-endian
// frame length, then the message. 0 with the text (empty when unchanged),
// -1 when the message cannot be read back.
int pnl_dec_setup_videoformat(int length, const uint8_t *message, char *text, int size);
int ktr_dec_setup_videoformat(int length, const uint8_t *message, char *text, ClientReqDataQueue_t *sub, int size);
int vqe_dec_setup_videoformat(int length, const uint8_t *message, char *text, int size);

// ---- rows of Video Format and List ---------------------------------------------------

int sys_enc_format_panel_format(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_panel_format(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_format_switcher_format(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_switcher_format(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_format_vqe_format(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_vqe_format(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_format_list(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// ---- rows of Reference, 3D Mode, the aspects and Active Line -----------------------

int sys_enc_format_switcher_reference(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_switcher_reference(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_format_vqe_reference(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_vqe_reference(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_format_switcher_3dmode(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_switcher_3dmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_format_vqe_3dmode(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_vqe_3dmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_format_switcheraspect(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_switcheraspect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_format_vqeaspect(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_vqeaspect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_format_activeline(ClientCmdData_t *r, CmdData **list);
int sys_dec_format_activeline(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Aspect leaves. The switcher's value is "<unused>, <bank index>, <aspect>",
// the effects processor's "<unit 1-4>, <channel 0-3>, <aspect>".
int ktr_enc_setup_switcheraspect(ClientCmdData_t *r, CmdData **list);
int vqe_enc_setup_vqeaspect(ClientCmdData_t *r, CmdData **list);
// 0 when the item changed (or TallyMode), -1 when not or unreadable.
int ktr_dec_setup_screenformat(int length, const uint8_t *message, char *text, ClientReqDataQueue_t *sub, int size);
int vqe_dec_setup_screenformat(int length, const uint8_t *message, char *text, int size);
// Active-line text of switcher host (1, 2) from its mirrored video format
// (text: at least 16 bytes); 0.
int ktr_read_activeline(int host, char *text);
// The aspect of a switcher as the Active Line list shows it: "--"; 0.
int ktr_read_screenaspect(int host, char *text, int size);

// ---- what the Format rows share (menu_engsetup_v01h03.cc) ---------------------------

// Targets of a row.
enum : int { FMT_PANEL = 0, FMT_SWITCHER = 1, FMT_VQE = 2 };

// A unit of this panel's connection record: its slot (0 the panel, 1-2 a
// switcher, 1-4 an effects processor), host, id (0 absent) and name.
struct FmtUnit {
    int slot;
    int host;
    int32_t id;
    const char *name;
};

// One derived request: a zeroed record on a one-off row holding only
// cmd1 and cmd2, handed to leaf. The record gets the verb, pid, ea or aid
// of the target, num_arg1 = unit, sendhostinfo (and vqe_sendcm) of the
// request, hostinfo and value.
struct FmtLeafCall {
    ClientCmdData_t *request;
    EncFunc leaf;
    int target;
    int unit;
    uint16_t cmd1;
    uint16_t cmd2;
    int cmdid;
    uint16_t hostinfo;
    const char *value;
};
// Appends the leaf's one message (host byte = unit for a switcher); the
// leaf's result, -1 when it refused or built nothing.
int fmt_leaf(const FmtLeafCall &c, CmdData **list);
// A call of request r for unit (slot) of target with verb cmdid, hostinfo
// and value; the leaf and command words still to set.
FmtLeafCall fmt_call_for(ClientCmdData_t *r, int target, int unit, int cmdid, uint16_t hostinfo, const char *value);

// A per-unit row: Video Format, Reference and 3D Mode rows of every unit.
struct FmtUnitRow {
    const char *name; // the row encoder's name in the log
    int module;
    int target;
    uint16_t cmd1; // the item of the derived request
    uint16_t cmd2;
    EncFunc leaf;
    const char *placeholder; // the value of the immediate line of a read
    bool format_value;       // a put value "rate,line" is rebuilt "rate, line"
};
int fmt_unit_encode(const FmtUnitRow &row, ClientCmdData_t *r, CmdData **list);

// This panel's record, or null with "<who>: sys_search_my_connection error.".
const ConnInfo *fmt_connection(const char *who, int module);
// Switcher 2 is served only when the panel is dual simultaneous or the
// switcher dual processor; effects processors 3 and 4 only when the panel
// is dual simultaneous or the effects processors are dual processor.
bool fmt_second_switcher();
bool fmt_second_pair();
// add, remove, get, read.
bool fmt_read_verb(int cmdid);
// The request's path and text, to the asking client only.
void fmt_placeholder(const ClientCmdData_t *r, const char *text);
// Appends the list sub at the end of *list.
void fmt_attach(CmdData **list, CmdData *sub);
// The candidates of a target in the order the rows serve them; how many.
int fmt_candidates(int target, const ConnInfo *ci, FmtUnit *out);
// The first stored message of a subscription (framed); 0, or -1 when the
// block holds none.
int fmt_first_message(Clientdmb *block, const uint8_t **message, int *length);
// The framed length of the stored message at offset at of a subscription
// block; 0 when none is there or its length is below min.
int fmt_frame_at(const Clientdmb *block, int at, int min);
// The host (1-2, 3-6) whose record name equals "SWR<number>" / "VQE<number>";
// -1 when none.
int fmt_expected_host(int target, const ConnInfo *ci, int number);

// Tables of the subtree (menu_engsetup_v01h03_ref.cc).
extern const CmdString_t EngSetupV01H03_Reference_tbl[];
extern const CmdString_t EngSetupV01H03_3DMode_tbl[];
extern const CmdString_t EngSetupV01H03_FCFormat_tbl[];
