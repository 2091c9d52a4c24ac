// The Edit rows of the frame memory: the two processors' freeze, their
// video process and box mask, storing a frozen picture, the composite over
// a foreground colour with its key type and pattern, and the frame-to-field
// conversion of a still.
#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/swr_values.h"
#include "varnix/menutree/switcher/framemem/fmem_common.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

namespace {

constexpr int MODULE = LOGMOD_FMEM_EDIT;
// d0, the first data byte behind cmd2.
constexpr int D0 = KTR_POS_INDEX;
// The bus bank of the frame-memory processors in the video process region.
constexpr uint8_t VPROC_BANK = 0x04;
// The mask-link flag of a box-mask write.
constexpr uint8_t MASKLINK_BIT = 0x40;

int enter(const char *name, ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, MODULE, "%s: ENTER", name);
    return record == nullptr || list == nullptr ? -1 : 0;
}

// The header of a processor row: the row's header and the processor
// (num_arg1 0 or 1), or -1 (logged) for another number.
CmdData *proc_header(const char *name, ClientCmdData_t *record, CmdData **list, int *proc)
{
    CmdData *node = leaf_header_node(record, list);
    *proc = fmem_proc_index(name, MODULE, record);
    return node;
}

bool is_true(const char *text) { return strcmp(text, "true") == 0; }

// The read side of a one-byte state behind the header: d0 of the answer,
// or a result <= 0 of fmem_dec_read.
int read_d0(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size,
            unsigned char *d0)
{
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int due = fmem_dec_read(name, MODULE, block, entry, answer, D0 + 1);
    if (due > 0)
        *d0 = answer[D0];
    return due;
}

// The 16-bit value behind the header (host order) of a read, or a result
// <= 0 of fmem_dec_read; at is the value's position in the answer.
int read_u16(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size, int at,
             uint16_t *out)
{
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int due = fmem_dec_read(name, MODULE, block, entry, answer, at + 2);
    if (due > 0)
        memcpy(out, answer + at, sizeof *out);
    return due;
}

// A state byte whose low nibble 0 reads "false" and 1 "true".
int dec_onoff_nibble(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    unsigned char d0 = 0;
    int due = read_d0(name, block, entry, value, size, &d0);
    if (due <= 0)
        return due;
    const char *text = (d0 & 0x0F) == 0 ? "false" : (d0 & 0x0F) == 1 ? "true" : "";
    return fmem_dec_exit(name, MODULE, value, size, text);
}

} // namespace

// ---- Freeze Enable, Ext Clip Enable, Edit Enable -------------------------------

// The active mode of a processor: num_arg2 1 freeze, 9 external clip, 2
// edit; a put of "true" makes the row's mode the active one, any other
// text turns the processor's modes off.
int ktr_enc_fmem_enable(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_enable";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid) || cmdid == CMDID_ASSIGN)
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_is_write_verb(cmdid)) {
        uint8_t d0 = is_true(record->value) ? static_cast<uint8_t>(record->num_arg2) : 0;
        if (is_fmem_frz_pairmode())
            d0 |= FMEM_PAIR_BIT;
        else
            fmem_parity_rule(node, proc);
        leaf_append_byte(node, d0);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else {
        fmem_parity_rule(node, proc);
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_enable(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_enable";
    unsigned char d0 = 0;
    int due = read_d0(name, block, entry, value, size, &d0);
    if (due <= 0)
        return due;
    int v = d0 & 0x0F;
    const char *text = "";
    if (v == 0)
        text = "false";
    else if (v == 1 || v == 2 || v == 9)
        text = v == entry->num_arg2 ? "true" : "false";
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// ---- Video Process ------------------------------------------------------------

namespace {

// The video-process header of processor proc: [ea 0x1E][cmd1][bank 4][proc].
CmdData *vproc_header(ClientCmdData_t *record, CmdData **list, int proc)
{
    CmdData *node = leaf_header_node(record, list);
    node->data[KTR_POS_CMD2] = VPROC_BANK;
    leaf_append_byte(node, static_cast<uint8_t>(proc));
    return node;
}

} // namespace

// Video Process@PROCn: the process of the processor on or off.
int ktr_enc_fmem_videoprocess(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_videoprocess";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = fmem_proc_index(name, MODULE, record);
    if (proc < 0)
        return -1;
    CmdData *node = vproc_header(record, list, proc);
    return fmem_finish_byte_std(name, MODULE, record, list, node);
}

// Video Gain, Y Gain, C Gain, Hue Delay, Black Level of PROCn: the
// absolute mark of these items sits on cmd1.
int ktr_enc_fmem_videoprocess_an(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_videoprocess_an";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = fmem_proc_index(name, MODULE, record);
    if (proc < 0)
        return -1;
    CmdData *node = vproc_header(record, list, proc);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to14(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    uint8_t *msg = node->data;
    int result = 0;
    if (leaf_is_write_verb(cmdid)) {
        int r = fmem_append_scaled(name, MODULE, node, record->value, leaf_row_scale(record));
        if (r < 0)
            return leaf_finish(name, MODULE, record, list, -1);
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        if (r == 0)
            msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
        result = r;
    } else if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
        result = ktr_enc_wrap_default(node);
    } else {
        msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
    }
    return leaf_finish(name, MODULE, record, list, result);
}

// Video Process@Unity@PROCn: the five levels of the processor back to
// unity, one absolute write each; put only, the value is not looked at.
int ktr_enc_fmem_videoprocess_default(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_videoprocess_default";
    static constexpr struct {
        uint8_t item;
        uint16_t value;
    } kUnity[] = {{0x20, 0xC000}, {0x21, 0xC000}, {0x22, 0xC000}, {0x23, 0x1000}, {0x24, 0x8000}};
    if (enter(name, record, list) != 0)
        return -1;
    if (!leaf_is_write_verb(record->cmdid)) {
        Log_Output(verb_refusal_level(record->cmdid), MODULE,
                   "%s: not supportted command, cmdid [0x%02X].", name, static_cast<unsigned>(record->cmdid));
        return -1;
    }
    int proc = fmem_proc_index(name, MODULE, record);
    if (proc < 0)
        return -1;
    for (const auto &u : kUnity) {
        uint8_t cmd1 = static_cast<uint8_t>(u.item | KTR_WRITE | KTR_ABSOLUTE);
        const uint8_t msg[9] = {0,
                                CLASS_SWR,
                                6,
                                FMEM_EA_VPROC,
                                cmd1,
                                VPROC_BANK,
                                static_cast<uint8_t>(proc),
                                static_cast<uint8_t>(u.value >> 8),
                                static_cast<uint8_t>(u.value & 0xFF)};
        CmdData *node = cmddata_append(list, msg, sizeof msg);
        ktr_get_real_hostid(&node->data[KTR_POS_HOST], FMEM_EA_VPROC, cmd1);
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

// ---- Box Mask -------------------------------------------------------------------

// Box Mask@PROCn: on ("true") or off; with mask link on the write of
// either processor goes to region 0x14 with the link flag.
int ktr_enc_fmem_boxmask(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_boxmask";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    fmem_parity_rule(node, proc);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_is_write_verb(cmdid)) {
        uint8_t d0 = is_true(record->value) ? 1 : 0;
        if (is_fmem_masklink()) {
            node->data[KTR_POS_EA] = FMEM_EA_PROC1;
            d0 |= MASKLINK_BIT;
        }
        leaf_append_byte(node, d0);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        if (is_fmem_masklink())
            node->data[KTR_POS_EA] = FMEM_EA_PROC1;
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_boxmask(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_onoff_nibble("ktr_dec_fmem_boxmask", block, entry, value, size);
}

namespace {

// The 16-bit items of a processor whose writes a link mode sends to region
// 0x14 (box-mask edges with mask link, key edges with pair mode): parity
// rule, then the verbs; cmd2 carries the absolute mark.
int enc_linked_an(const char *name, ClientCmdData_t *record, CmdData **list, int (*linked)())
{
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    fmem_parity_rule(node, proc);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to14(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    uint8_t *msg = node->data;
    int result = 0;
    if (leaf_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        return leaf_finish(name, MODULE, record, list, 0);
    }
    if (leaf_is_write_verb(cmdid)) {
        int r = fmem_append_scaled(name, MODULE, node, record->value, leaf_row_scale(record));
        if (r < 0)
            return leaf_finish(name, MODULE, record, list, -1);
        if (r == 0)
            msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        result = r;
    }
    if (linked())
        msg[KTR_POS_EA] = FMEM_EA_PROC1;
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        result = ktr_enc_wrap_default(node);
    }
    return leaf_finish(name, MODULE, record, list, result);
}

} // namespace

// Box Mask@Top, Left, Right, Bottom@PROCn.
int ktr_enc_fmem_boxmask_an(ClientCmdData_t *record, CmdData **list)
{
    return enc_linked_an("ktr_enc_fmem_boxmask_an", record, list, is_fmem_masklink);
}

// Ext Key@Key Clip, Key Gain and Mix@Mix Rate of PROCn.
int ktr_enc_fmem_vkmode_an(ClientCmdData_t *record, CmdData **list)
{
    return enc_linked_an("ktr_enc_fmem_vkmode_an", record, list, is_fmem_frz_pairmode);
}

// ---- Frgd Color -------------------------------------------------------------------

// The foreground matte of PROCn: luminance, saturation or hue (num_arg2 0,
// 1, 2) in d0, the absolute mark on d0.
int ktr_enc_fmem_matte_an(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_matte_an";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0 || record->num_arg2 > 2) {
        Log_Output(3, MODULE, "%s: illegal num_arg2 [%d] or processor, refused.", name, record->num_arg2);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    fmem_parity_rule(node, proc);
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg2));
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to14(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    uint8_t *msg = node->data;
    int result = 0;
    if (leaf_is_write_verb(cmdid)) {
        int r = fmem_append_scaled(name, MODULE, node, record->value, leaf_row_scale(record));
        if (r < 0)
            return leaf_finish(name, MODULE, record, list, -1);
        if (r == 0)
            msg[D0] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        result = r;
    } else if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_DEFAULT) {
        msg[D0] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        result = ktr_enc_wrap_default(node);
    } else {
        msg[D0] |= KTR_ABSOLUTE;
    }
    return leaf_finish(name, MODULE, record, list, result);
}

int ktr_dec_fmem_matte_an(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_matte_an";
    uint16_t code = 0;
    int due = read_u16(name, block, entry, value, size, D0 + 1, &code);
    if (due <= 0)
        return due;
    char text[SCV_TEXT_SIZE] = "";
    scv_para2asc(&code, text, static_cast<unsigned>(block->scvindex), SCV_TEXT_SIZE);
    const char *p = text;
    while (*p == ' ')
        p++;
    return fmem_dec_exit(name, MODULE, value, size, p);
}

// ---- Freeze ---------------------------------------------------------------------

// Freeze@Frame, Field or Off@PROCn (num_arg2 1, 2, 0); the row chooses,
// the value is not looked at.
int ktr_enc_fmem_freeze(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_freeze";
    if (enter(name, record, list) != 0)
        return -1;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid) && record->num_arg2 == 0) {
        // "Off" is no state to ask for.
        Log_Output(cmdid == CMDID_INITREAD ? 0 : 3, MODULE, "%s: no query of [Off], cmdid [0x%02X].", name,
                   static_cast<unsigned>(cmdid));
        return -1;
    }
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0 || record->num_arg2 > 2) {
        Log_Output(3, MODULE, "%s: illegal num_arg2 [%d] or processor, refused.", name, record->num_arg2);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    if (!leaf_is_verb_2to12(cmdid) || cmdid == CMDID_ASSIGN)
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_is_write_verb(cmdid)) {
        uint8_t d0 = static_cast<uint8_t>(record->num_arg2);
        if (is_fmem_frz_pairmode())
            d0 |= FMEM_PAIR_BIT;
        else
            fmem_parity_rule(node, proc);
        leaf_append_byte(node, d0);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else {
        fmem_parity_rule(node, proc);
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_freeze(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_freeze";
    if (entry != nullptr && entry->num_arg2 == 0) {
        if (value != nullptr && size > 0)
            value[0] = '\0';
        Log_Output(3, MODULE, "ktr_dec_fmem_freeze: illegal num_arg2 [0x%02X] has been specified.",
                   static_cast<unsigned>(entry->num_arg2));
        return -1;
    }
    unsigned char d0 = 0;
    int due = read_d0(name, block, entry, value, size, &d0);
    if (due <= 0)
        return due;
    return fmem_dec_exit(name, MODULE, value, size, (d0 & entry->num_arg2) != 0 ? "true" : "false");
}

// Freeze@Undo@PROCn: only "true" undoes the freeze.
int ktr_enc_fmem_freezeundo(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_freezeundo";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    fmem_parity_rule(node, proc);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    bool pair = is_fmem_frz_pairmode() != 0;
    if (pair)
        node->data[KTR_POS_EA] = FMEM_EA_PROC1;
    if (leaf_is_write_verb(cmdid)) {
        if (!is_true(record->value)) {
            Log_Output(3, MODULE, "%s: illegal value [%.64s], only [true] undoes.", name, record->value);
            return leaf_finish(name, MODULE, record, list, -1);
        }
        leaf_append_byte(node, static_cast<uint8_t>(pair ? 0x81 : 0x01));
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_freezeundo(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_freezeundo";
    unsigned char d0 = 0;
    int due = read_d0(name, block, entry, value, size, &d0);
    if (due <= 0)
        return due;
    return fmem_dec_exit(name, MODULE, value, size, (d0 & 0x0F) != 0 ? "true" : "false");
}

// ---- Store ----------------------------------------------------------------------

// Store@PROCn: stores the frozen picture of the processor as the still
// named by the value.
int ktr_enc_fmem_store(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_store";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    bool pair = is_fmem_frz_pairmode() != 0;
    if (!pair)
        fmem_nonzero_rule(node, proc);
    if (leaf_is_write_verb(cmdid)) {
        uint8_t field[FMEM_NAME_FIELD];
        if (fmem_name_field(name, record->value, field, FMEM_NAME_FIELD) != 0)
            return leaf_finish(name, MODULE, record, list, -1);
        if (pair)
            field[0] = 'M';
        leaf_append_byte(node, pair ? FMEM_PAIR_BIT : 0x00);
        leaf_append(node, field, FMEM_NAME_FIELD);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

// The switcher's 16-bit answer to a store, as a decimal number.
int ktr_dec_fmem_store(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_store";
    uint16_t v = 0;
    int due = read_u16(name, block, entry, value, size, D0, &v);
    if (due <= 0)
        return due;
    char text[16];
    snprintf(text, sizeof text, "%u", static_cast<unsigned>(v));
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// Freeze@StoreV3: name,a,b stores on processor 1 unless b is not 0;
// name,,b (the empty field disappears in the split) on processor 2.
int ktr_enc_fmem_storev3(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_storev3";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    if (!leaf_is_write_verb(record->cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    char text[CMD_VALUE_SIZE];
    snprintf(text, sizeof text, "%s", record->value);
    char *f[3] = {};
    int n = fmem_split(name, MODULE, text, FMEM_SEP_COMMA_BLANK, f, 3);
    if (n < 2) {
        Log_Output(3, MODULE, "%s: [%.64s] is not name,a,b or name,,b; refused.", name, record->value);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    long a = 0, b = 0;
    if ((n == 3 && !fmem_field_number(name, MODULE, "number", f[1], FMEM_NUM16_LO, FMEM_NUM16_HI, &a)) ||
        !fmem_field_number(name, MODULE, "number", f[n - 1], -1000000, 1000000, &b))
        return leaf_finish(name, MODULE, record, list, -1);
    uint8_t field[FMEM_NAME_FIELD];
    if (fmem_name_field(name, f[0], field, FMEM_NAME_FIELD) != 0)
        return leaf_finish(name, MODULE, record, list, -1);
    uint8_t d0 = 0x00;
    if (is_fmem_frz_pairmode()) {
        d0 |= FMEM_PAIR_BIT;
        field[0] = 'M';
    } else if (n == 2 || (b & 0xFFFF) != 0) {
        node->data[KTR_POS_EA] = FMEM_EA_PROC2;
    }
    leaf_append_byte(node, d0);
    leaf_append(node, field, FMEM_NAME_FIELD);
    leaf_append_be16(node, static_cast<uint16_t>(a & 0xFFFF));
    leaf_append_be16(node, static_cast<uint16_t>(b & 0xFFFF));
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// ---- Composite --------------------------------------------------------------------

// Bkgd Black@PROCn.
int ktr_enc_fmem_bkgdblack(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_bkgdblack";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    fmem_parity_rule(node, proc);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    bool pair = is_fmem_frz_pairmode() != 0;
    if (pair)
        node->data[KTR_POS_EA] = FMEM_EA_PROC1;
    if (leaf_is_write_verb(cmdid)) {
        uint8_t d0 = is_true(record->value) ? 1 : 0;
        if (pair)
            d0 |= FMEM_PAIR_BIT;
        leaf_append_byte(node, d0);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_bkgdblack(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_onoff_nibble("ktr_dec_fmem_bkgdblack", block, entry, value, size);
}

namespace {

struct TypeName {
    const char *text;
    uint8_t code;
};
constexpr TypeName kTypes[] = {{"null", 0}, {"Mix", 1}, {"Ptrn Key", 3}, {"Ext Key", 4}, {"NAM", 5}};

} // namespace

// Type@PROCn: the composite's key type.
int ktr_enc_fmem_type(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_type";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    fmem_parity_rule(node, proc);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    bool pair = is_fmem_frz_pairmode() != 0;
    if (pair)
        node->data[KTR_POS_EA] = FMEM_EA_PROC1;
    if (leaf_is_write_verb(cmdid)) {
        // A text that names no type sets the type "null" (0).
        int code = 0;
        for (const TypeName &t : kTypes)
            if (strcmp(record->value, t.text) == 0)
                code = t.code;
        uint8_t d0 = static_cast<uint8_t>(code);
        if (pair)
            d0 |= FMEM_PAIR_BIT;
        leaf_append_byte(node, d0);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_type(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_type";
    unsigned char d0 = 0;
    int due = read_d0(name, block, entry, value, size, &d0);
    if (due <= 0)
        return due;
    const char *text = "";
    for (const TypeName &t : kTypes)
        if ((d0 & 0x0F) == t.code)
            text = t.text;
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// Ptrn Key@Pattern and Pattern Select@Pattern: the pattern number as four
// BCD digits, thousands in the top nibble.
int ktr_enc_fmem_pattern(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_pattern";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_is_write_verb(cmdid)) {
        uint8_t bcd[2];
        if (leaf_bcd_of_text(name, MODULE, "pattern", record->value, bcd) != 0)
            return leaf_finish(name, MODULE, record, list, -1);
        leaf_append(node, bcd, 2);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_pattern(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_pattern";
    uint16_t bcd = 0;
    int due = read_u16(name, block, entry, value, size, KTR_POS_INDEX, &bcd);
    if (due <= 0)
        return due;
    int n = leaf_number_of_bcd(bcd);
    if (n < 0) {
        Log_Output(3, MODULE, "%s: [0x%04X] is no pattern number, nothing reported.", name, bcd);
        return -1;
    }
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// Pattern Adjust@Multi: one value for both multi items (0x22, 0x23).
int ktr_enc_fmem_multi(ClientCmdData_t *record, CmdData **list)
{
    static constexpr uint8_t kItems[] = {0x22, 0x23};
    if (record != nullptr && leaf_is_write_verb(record->cmdid) && leaf_value_too_long(record->value)) {
        Log_Output(3, MODULE, "ktr_enc_fmem_multi: value too long, refused.");
        return -1;
    }
    return ktr_enc_byte_multiple_cmd2(record, list, kItems, 2);
}

// Frgd Color@PROCn, Frame to Field Conv@Undo and Status@PROCn: one byte
// through the standard conversion, processor 2 for PROC2.
int ktr_enc_fmem_byte_std(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_byte_std";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    fmem_nonzero_rule(node, proc);
    return fmem_finish_byte_std(name, MODULE, record, list, node);
}

// ---- Frame to Field Conv --------------------------------------------------------------

// Convert@Field1 or Field2@PROCn (num_arg2 0, 1): the still named by the
// value; put only.
int ktr_enc_fmem_filedconv(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_filedconv";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = proc_header(name, record, list, &proc);
    if (proc < 0 || record->num_arg2 > 1) {
        Log_Output(3, MODULE, "%s: illegal num_arg2 [%d] or processor, refused.", name, record->num_arg2);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    if (!leaf_is_write_verb(record->cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    uint8_t field[FMEM_NAME_FIELD];
    if (fmem_name_field(name, record->value, field, FMEM_NAME_FIELD) != 0)
        return leaf_finish(name, MODULE, record, list, -1);
    if (is_fmem_frz_pairmode())
        field[0] = 'M';
    else
        fmem_nonzero_rule(node, proc);
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg2));
    leaf_append(node, field, FMEM_NAME_FIELD);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}
