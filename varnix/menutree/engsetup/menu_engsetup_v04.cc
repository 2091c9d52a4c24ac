// Engineering Setup@VQE: the effects processors' input (initial crop,
// matte illegal colour limit, system phase, TBC centre), process, output
// (monitor select, video clip levels), device interface (editor port and
// GPI) and model setup. The initial crop has encoders of its own; every
// other leaf is a generic effects-processor leaf.
#include <cstdio>
#include <cstring>

#include "common/framing.h"
#include "varnix/core/log.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_pnlsetup.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/vqe/vqe_feat.h"
#include "varnix/menutree/vqe/vqe_std.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// The fixed bytes of the initial crop item, in front of its value.
constexpr uint8_t CropFixed[4] = {0x00, 0x01, 0x00, 0x80};

// Unity codes by set (16:9, 4:3) and edge (Left, Right, Top, Bottom).
constexpr uint16_t CropUnity[2][4] = {
    {0xC000, 0x3FFF, 0x23FF, 0xDC00},
    {0xD000, 0x2FFF, 0x23FF, 0xDC00},
};

// The scale of an initial crop value follows cmd2.
int crop_scale(unsigned cmd2)
{
    // Indexed by the cell's cmd2: bits 0 and 1 are the edge and bit 2 is the 4:3 set, so
    // Left/Right and Top/Bottom share a scale within each set. Top is 2 in 16:9, giving 0x6D, and
    // 6 in 4:3, giving 0x76. The first four entries match the scales in the crop rows below, so
    // change both together.
    static constexpr int scale[8] = {0x68, 0x68, 0x6D, 0x6D, 0x73, 0x73, 0x76, 0x76};
    return cmd2 < 8 ? scale[cmd2] : 0x68;
}

// Appends n bytes behind the message and keeps the node's length and the count byte inside the
// message in step. If the bytes do not fit, the node stays exactly as it was and the caller is not
// told.
void add(CmdData *node, const uint8_t *b, int n)
{
    if (node->length + n > CMDDATA_SIZE)
        return;
    memcpy(node->data + node->length, b, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    node->data[VQE_POS_COUNT] = static_cast<uint8_t>(node->data[VQE_POS_COUNT] + n);
}

// Dumps the cells in hex to stdout, only at log level 0 or below. Both callers pass the whole
// output list, so cells that were already in it before the call are printed too.
void print_cells(const char *who, const CmdData *list)
{
    if (log_get_loglevel() > 0)
        return;
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        printf("%s: *cmddata = ", who);
        for (int i = 0; i < n->length; i++)
            printf("%02X ", n->data[i]);
        printf("\n");
    }
}

// A crop cell without host and channel: header, cmd2 (4:3 set + 4), the
// fixed bytes.
CmdData *crop_cell(ClientCmdData_t *r, CmdData **list, unsigned edge)
{
    // The new cell hangs on the list before the header is packed. A nullptr return can therefore
    // leave a cell behind, and both callers free their list on that path.
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || vqe_pack_vqeheader_nohostcm(r, node) != 0)
        return nullptr;
    // Overwrites cmd2 in place after the header is packed, so the length does not change. Bottom
    // (3) with a nonzero num_arg2 becomes 7, which crop_scale later maps to 0x76.
    put_be16(node->data + VQE_POS_CMD2, static_cast<uint16_t>(edge + (r->num_arg2 != 0 ? 4 : 0)));
    add(node, CropFixed, 4);
    return node;
}

} // namespace

// Encodes one crop edge: builds a single cell, lets routing set its destinations, then completes
// each routed cell according to the verb. Returns -1 on refusal, otherwise 0, or for a write the
// converter's result for the last cell handled.
int vqe_enc_setup_initialcrop(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "vqe_enc_setup_initialcrop";
    Log_Output(0, LOGMOD_INITIALCROP, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    int cmdid = r->cmdid;
    bool write = cmdid == CMDID_PUT || cmdid == CMDID_SET;
    // These verbs send the cell as crop_cell built it: header and fixed bytes, without a value and
    // without the write flag being added.
    bool read = cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
                cmdid == CMDID_INITREAD;
    if (!write && !read && cmdid != CMDID_ASSIGN) {
        Log_Output(verb_refusal_level(cmdid), LOGMOD_INITIALCROP, "%s: not supported command, cmdid [%d].", who, cmdid);
        return -1;
    }
    // Cells are collected on a private list, so a failure can free them without touching what the
    // caller already has in its list.
    CmdData *mine = nullptr;
    // The mask keeps just the edge from the row's cmd2; crop_cell adds the 4 for the 4:3 set from
    // num_arg2.
    CmdData *node = crop_cell(r, &mine, r->cmdargp->cmd2 & 0x03);
    // A return of 0 from the routing counts as failure, as in the unity encoder. Routing comes
    // before the value because the conversion below takes each routed cell's own first byte.
    if (node == nullptr || vqe_update_cmddata_hostcm(r, mine, nullptr, nullptr) == 0) {
        Log_Output(write ? 3 : 0, LOGMOD_INITIALCROP, "%s: create command error.", who);
        cmddata_free(&mine);
        return -1;
    }
    int result = 0;
    for (CmdData *m = mine; m != nullptr; m = m->next) {
        // Empty cells get no value and no flag, but they stay in the list that is handed over.
        if (m->length == 0)
            continue;
        if (write) {
            // The scale is taken from the cell's cmd2 and not from the row, since the row knows
            // only the edge. Left in 4:3 has cmd2 4 and needs 0x73, while its row says 0x68.
            unsigned cmd2 = get_be16(m->data + VQE_POS_CMD2);
            result = vqe_convert_short_std(m->data + 1, r->value, VQE_TEXT2CODE, crop_scale(cmd2), m->data[0],
                                           CMD_VALUE_SIZE);
            // One bad value refuses the whole command: cells already completed in earlier rounds
            // are freed too, so the caller's list receives either all the routed cells or none.
            if (result < 0 || m->length + 2 > CMDDATA_SIZE) {
                Log_Output(3, LOGMOD_INITIALCROP, "%s: illegal value [%s].", who, r->value);
                cmddata_free(&mine);
                return -1;
            }
            // The two value bytes come from the converter and not through add(), so length and
            // count have to be raised here, both by the same 2.
            m->length = static_cast<uint16_t>(m->length + 2);
            m->data[VQE_POS_COUNT] = static_cast<uint8_t>(m->data[VQE_POS_COUNT] + 2);
            // The write flag is ORed in first, then 1 is added when the converter returned 1. This
            // is an addition, so it acts as setting bit 0 only while that bit is still clear.
            m->data[VQE_POS_CMD1] = static_cast<uint8_t>((m->data[VQE_POS_CMD1] | VQE_WRITE) + (result == 1 ? 1 : 0));
        } else if (cmdid == CMDID_ASSIGN) {
            // ASSIGN gets the same cmd1 as a write whose conversion returned 1, but carries no
            // value, so length and count stay as they are.
            m->data[VQE_POS_CMD1] = static_cast<uint8_t>((m->data[VQE_POS_CMD1] | VQE_WRITE) + 1);
        }
    }
    // The cells now belong to the caller's list; mine must not be freed after this point.
    es_splice(list, mine);
    print_cells(who, *list);
    Log_Output(0, LOGMOD_INITIALCROP, "%s: EXIT", who);
    return result;
}

// Sets all four edges of one set to their unity codes with a single command. Only the two writing
// verbs are accepted, and r->value and the row's cmd2 are not used. Returns 0 on success and -1
// otherwise, with the caller's list unchanged on failure.
int vqe_enc_setup_initialcrop_unity(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "vqe_enc_setup_initialcrop_unity";
    Log_Output(0, LOGMOD_INITIALCROP_UNITY, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_PUT && r->cmdid != CMDID_SET) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_INITIALCROP_UNITY, "%s: not supported command, cmdid [%d].",
                   who, r->cmdid);
        return -1;
    }
    // Uses the same num_arg2 test as crop_cell. The two must agree, or the codes of one set would
    // be sent to the cmd2 values of the other.
    const uint16_t *unity = CropUnity[r->num_arg2 != 0 ? 1 : 0];
    CmdData *mine = nullptr;
    for (unsigned edge = 0; edge < 4; edge++) {
        CmdData *cell = nullptr;
        CmdData *node = crop_cell(r, &cell, edge);
        if (node != nullptr) {
            uint8_t v[2];
            // The codes are already in device form and skip the text conversion and its scale. For
            // Left in 16:9, 0xC000 is appended as C0 00 behind the fixed bytes 00 01 00 80.
            put_be16(v, unity[edge]);
            add(node, v, 2);
            // Value and write flag go in before routing, so that the routed copies carry them. Bit
            // 0 of cmd1 is not raised here, unlike in the ASSIGN case above.
            node->data[VQE_POS_CMD1] |= VQE_WRITE;
        }
        // Each cell is routed as soon as it is built; the next one follows
        // its last routed copy. A cell without a processor would go to the
        // panel: the command is refused.
        if (node == nullptr || vqe_update_cmddata_hostcm(r, cell, nullptr, nullptr) == 0) {
            Log_Output(3, LOGMOD_INITIALCROP_UNITY, "%s: create command error.", who);
            // The current cell is not yet part of mine, so both lists are freed. A failure at the
            // third edge also drops the first two, and no partial unity command goes out.
            cmddata_free(&cell);
            cmddata_free(&mine);
            return -1;
        }
        // Hands the cell and its routed copies to mine; the next round starts with an empty list
        // of its own.
        es_splice(&mine, cell);
    }
    es_splice(list, mine);
    print_cells(who, *list);
    Log_Output(0, LOGMOD_INITIALCROP_UNITY, "%s: EXIT", who);
    return 0;
}

// ---- rows ---------------------------------------------------------------------------

namespace {

// The offset of 2 applies to each processor: vqe_n(1) is 0x61060003 and vqe_n(4) is 0x61060006.
constexpr uint32_t vqe_n(int n) { return 0x61060000u + static_cast<uint32_t>(n + 2); } // VQE n: num_arg1 n + 2
// Has the top byte of vqe_n() but no 0x06 field and no number. The first processor's editor rows
// use it in place of vqe_n(1), and so do the shared GPI tables.
constexpr uint32_t VQE1_EDITOR = 0x61000000u;
// Channels are numbered from 1 without an offset: ch(1) is 0x62060001.
constexpr uint32_t ch(int n) { return 0x62060000u + static_cast<uint32_t>(n); }
// Counts from 0, so the row labelled "8" is port(7), 0x70007. The crop sets use it as well.
constexpr uint32_t port(int n) { return 0x70000u + static_cast<uint32_t>(n); }


constexpr EncFunc CM01 = vqe_enc_byte_std_with_cm01;
constexpr DecFunc NOCONV = vqe_dec_byte_std_noconv_cm;

// ---- Input ---------------------------------------------------------------------------

constexpr CmdString_t CropAll_tbl[] = {
    ktr_row_leaf("Left", 0, 0x0D, 0x0000, vqe_enc_setup_initialcrop, vqe_dec_short_std_geffect, 0x68),
    ktr_row_leaf("Right", 0, 0x0D, 0x0001, vqe_enc_setup_initialcrop, vqe_dec_short_std_geffect, 0x68),
    ktr_row_leaf("Top", 0, 0x0D, 0x0002, vqe_enc_setup_initialcrop, vqe_dec_short_std_geffect, 0x6D),
    ktr_row_leaf("Bottom", 0, 0x0D, 0x0003, vqe_enc_setup_initialcrop, vqe_dec_short_std_geffect, 0x6D),
    ktr_row_leaf("Unity", 0, 0x0D, 0x0000, vqe_enc_setup_initialcrop_unity, nullptr),
    KTR_ROW_END,
};
// Shared by both crop sets and, through them, by all four processors. Neither the set nor the
// processor appears here; both come from the rows above in the tree.
constexpr CmdString_t CropSet_tbl[] = {
    ktr_row_node("All", 0, CropAll_tbl),
    KTR_ROW_END,
};
// The encoders tell the sets apart by num_arg2 being zero or not, so 16:9 has to stay port(0) and
// 4:3 must be nonzero.
constexpr CmdString_t InitialCrop_tbl[] = {
    ktr_row_node("16:9", port(0), CropSet_tbl),
    ktr_row_node("4:3", port(1), CropSet_tbl),
    KTR_ROW_END,
};
// The four leaves differ only in the processor address; the parent row passes 0, so each leaf has
// to carry its own.
constexpr CmdString_t SystemPhase_tbl[] = {
    ktr_row_leaf("VQE1 Phase", vqe_n(1), 0x05, 0x0010, vqe_enc_short_std, vqe_dec_short_std, 0x46),
    ktr_row_leaf("VQE2 Phase", vqe_n(2), 0x05, 0x0010, vqe_enc_short_std, vqe_dec_short_std, 0x46),
    ktr_row_leaf("VQE3 Phase", vqe_n(3), 0x05, 0x0010, vqe_enc_short_std, vqe_dec_short_std, 0x46),
    ktr_row_leaf("VQE4 Phase", vqe_n(4), 0x05, 0x0010, vqe_enc_short_std, vqe_dec_short_std, 0x46),
    KTR_ROW_END,
};
// Byte leaves have -1 where the short leaves above have their scale.
constexpr CmdString_t TbcVideoKey_tbl[] = {
    ktr_row_leaf("VQE1", vqe_n(1), 0x02, 0x000B, CM01, NOCONV, -1, IR_VQEALL), ktr_row_leaf("VQE2", vqe_n(2), 0x02,
        0x000B, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE3", vqe_n(3), 0x02, 0x000B, CM01, NOCONV, -1, IR_VQEALL), ktr_row_leaf("VQE4", vqe_n(4), 0x02,
        0x000B, CM01, NOCONV, -1, IR_VQEALL),
    KTR_ROW_END,
};
// The external video rows are addressed by channel and not by processor, so they take a different
// encoder from the Video/Key rows; the decoder is the same.
constexpr EncFunc CHMAP = vqe_enc_byte_setup_chmap;
constexpr CmdString_t TbcExternal_tbl[] = {
    ktr_row_leaf("Ch1", ch(1), 0x02, 0x000C, CHMAP, NOCONV, -1, IR_VQEALL), ktr_row_leaf("Ch2", ch(2), 0x02, 0x000C,
        CHMAP, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("Ch3", ch(3), 0x02, 0x000C, CHMAP, NOCONV, -1, IR_VQEALL), ktr_row_leaf("Ch4", ch(4), 0x02, 0x000C,
        CHMAP, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("Ch5", ch(5), 0x02, 0x000C, CHMAP, NOCONV, -1, IR_VQEALL), ktr_row_leaf("Ch6", ch(6), 0x02, 0x000C,
        CHMAP, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("Ch7", ch(7), 0x02, 0x000C, CHMAP, NOCONV, -1, IR_VQEALL), ktr_row_leaf("Ch8", ch(8), 0x02, 0x000C,
        CHMAP, NOCONV, -1, IR_VQEALL),
    KTR_ROW_END,
};
constexpr CmdString_t TbcCenter_tbl[] = {
    ktr_row_node("Video/Key", 0, TbcVideoKey_tbl, IR_VQEALL),
    ktr_row_node("External Video", 0, TbcExternal_tbl, IR_VQEALL),
    KTR_ROW_END,
};
// The four crop nodes share one subtree and differ only in the address given here, so an edit in
// InitialCrop_tbl changes every processor. The matte limit leaves have no subtree and carry the
// address themselves.
constexpr CmdString_t Input_tbl[] = {
    ktr_row_node("VQE1 Initial Crop", vqe_n(1), InitialCrop_tbl),
    ktr_row_node("VQE2 Initial Crop", vqe_n(2), InitialCrop_tbl),
    ktr_row_node("VQE3 Initial Crop", vqe_n(3), InitialCrop_tbl),
    ktr_row_node("VQE4 Initial Crop", vqe_n(4), InitialCrop_tbl),
    ktr_row_leaf("VQE1 Matte Illegal Color Limit", vqe_n(1), 0x02, 0x0009, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE2 Matte Illegal Color Limit", vqe_n(2), 0x02, 0x0009, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE3 Matte Illegal Color Limit", vqe_n(3), 0x02, 0x0009, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE4 Matte Illegal Color Limit", vqe_n(4), 0x02, 0x0009, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_node("System Phase", 0, SystemPhase_tbl),
    ktr_row_node("TBC Center", 0, TbcCenter_tbl, IR_VQEALL),
    KTR_ROW_END,
};

// ---- Process ---------------------------------------------------------------------------

constexpr CmdString_t Process_tbl[] = {
    {"", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
    KTR_ROW_END,
};

// ---- Output -----------------------------------------------------------------------------

constexpr CmdString_t MonitorOutput_tbl[] = {
    ktr_row_leaf("VQE1", vqe_n(1), 0x02, 0x000A, vqe_enc_monitor_select, vqe_dec_monitor_select, -1, IR_VQEALL),
    ktr_row_leaf("VQE2", vqe_n(2), 0x02, 0x000A, vqe_enc_monitor_select, vqe_dec_monitor_select, -1, IR_VQEALL),
    ktr_row_leaf("VQE3", vqe_n(3), 0x02, 0x000A, vqe_enc_monitor_select, vqe_dec_monitor_select, -1, IR_VQEALL),
    ktr_row_leaf("VQE4", vqe_n(4), 0x02, 0x000A, vqe_enc_monitor_select, vqe_dec_monitor_select, -1, IR_VQEALL),
    KTR_ROW_END,
};
// The processor address is 0 here and comes from the Video Clip nodes in Output_tbl. Chroma Clip
// has its own scale, 0x1E against 0x1F for the other two.
constexpr CmdString_t VideoClip_tbl[] = {
    ktr_row_leaf("White Clip", 0, 0x05, 0x0000, vqe_enc_short_std, vqe_dec_short_std, 0x1F),
    ktr_row_leaf("Dark Clip", 0, 0x05, 0x0001, vqe_enc_short_std, vqe_dec_short_std, 0x1F),
    ktr_row_leaf("Chroma Clip", 0, 0x05, 0x0002, vqe_enc_short_std, vqe_dec_short_std, 0x1E),
    KTR_ROW_END,
};
constexpr CmdString_t Output_tbl[] = {
    ktr_row_node("Monitor Output", 0, MonitorOutput_tbl, IR_VQEALL),
    ktr_row_node("VQE1 Video Clip", vqe_n(1), VideoClip_tbl),
    ktr_row_node("VQE2 Video Clip", vqe_n(2), VideoClip_tbl),
    ktr_row_node("VQE3 Video Clip", vqe_n(3), VideoClip_tbl),
    ktr_row_node("VQE4 Video Clip", vqe_n(4), VideoClip_tbl),
    KTR_ROW_END,
};

// ---- Device Interface -------------------------------------------------------------------

#define ES_PORTS(cmd2, enc, dec)                                                                                     \
    {                                                                                                                \
        ktr_row_leaf("1", port(0), 0x02, cmd2, enc, dec, -1, IR_VQEALL), ktr_row_leaf("2", port(1), 0x02, cmd2, enc, dec, -1, IR_VQEALL),                          \
            ktr_row_leaf("3", port(2), 0x02, cmd2, enc, dec, -1, IR_VQEALL), ktr_row_leaf("4", port(3), 0x02, cmd2, enc, dec, -1, IR_VQEALL),                      \
            ktr_row_leaf("5", port(4), 0x02, cmd2, enc, dec, -1, IR_VQEALL), ktr_row_leaf("6", port(5), 0x02, cmd2, enc, dec, -1, IR_VQEALL),                      \
            ktr_row_leaf("7", port(6), 0x02, cmd2, enc, dec, -1, IR_VQEALL), ktr_row_leaf("8", port(7), 0x02, cmd2, enc, dec, -1, IR_VQEALL), KTR_ROW_END,          \
    }
// All eight rows of a port table share one cmd2, so the port number in the row is the only thing
// that separates them.
constexpr CmdString_t GpiInTrigger_tbl[] = ES_PORTS(0x0010, vqe_enc_gpitrigger, vqe_dec_gpitrigger);
constexpr CmdString_t GpiInAction_tbl[] = ES_PORTS(0x0011, vqe_enc_gpiinaction, vqe_dec_gpiinaction);
// The output tables sit 8 above the input ones in cmd2: 0x0010 and 0x0018 for triggers, 0x0011 and
// 0x0019 for actions. Both directions share the trigger encoder and decoder, while actions have a
// pair for each direction.
constexpr CmdString_t GpiOutTrigger_tbl[] = ES_PORTS(0x0018, vqe_enc_gpitrigger, vqe_dec_gpitrigger);
constexpr CmdString_t GpiOutAction_tbl[] = ES_PORTS(0x0019, vqe_enc_gpioutaction, vqe_dec_gpioutaction);
#undef ES_PORTS

// One table serves all four processors, so its rows name none. The number is in the parent node:
// 0x60004 combined with the 0x61000000 here has the same bits as vqe_n(2).
constexpr CmdString_t GpiInput_tbl[] = {
    ktr_row_leaf("GPI Enable", VQE1_EDITOR, 0x02, 0x0002, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_node("Trigger Type", VQE1_EDITOR, GpiInTrigger_tbl, IR_VQEALL),
    ktr_row_node("Action Type", VQE1_EDITOR, GpiInAction_tbl, IR_VQEALL),
    KTR_ROW_END,
};
constexpr CmdString_t GpiOutput_tbl[] = {
    ktr_row_node("Trigger Type", VQE1_EDITOR, GpiOutTrigger_tbl, IR_VQEALL),
    ktr_row_node("Action Type", VQE1_EDITOR, GpiOutAction_tbl, IR_VQEALL),
    KTR_ROW_END,
};
// Rows for the first processor use VQE1_EDITOR, or 0 on the GPI nodes, where the others carry a
// number. The GPI nodes hold just the low part, 0x60004 to 0x60006, because the shared tables
// below supply the top byte; the plain leaves need the full vqe_n() value.
constexpr CmdString_t DeviceInterface_tbl[] = {
    ktr_row_leaf("VQE1 Editor Port Setting", VQE1_EDITOR, 0x02, 0x0003, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE2 Editor Port Setting", vqe_n(2), 0x02, 0x0003, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE3 Editor Port Setting", vqe_n(3), 0x02, 0x0003, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE4 Editor Port Setting", vqe_n(4), 0x02, 0x0003, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE1 Editor Enable", VQE1_EDITOR, 0x02, 0x0000, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE2 Editor Enable", vqe_n(2), 0x02, 0x0000, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE3 Editor Enable", vqe_n(3), 0x02, 0x0000, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE4 Editor Enable", vqe_n(4), 0x02, 0x0000, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE1 Editor Protocol", VQE1_EDITOR, 0x02, 0x0001, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE2 Editor Protocol", vqe_n(2), 0x02, 0x0001, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE3 Editor Protocol", vqe_n(3), 0x02, 0x0001, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_leaf("VQE4 Editor Protocol", vqe_n(4), 0x02, 0x0001, CM01, NOCONV, -1, IR_VQEALL),
    ktr_row_node("VQE1 GPI Input", 0, GpiInput_tbl, IR_VQEALL),
    ktr_row_node("VQE2 GPI Input", 0x60004u, GpiInput_tbl, IR_VQEALL),
    ktr_row_node("VQE3 GPI Input", 0x60005u, GpiInput_tbl, IR_VQEALL),
    ktr_row_node("VQE4 GPI Input", 0x60006u, GpiInput_tbl, IR_VQEALL),
    ktr_row_node("VQE1 GPI Output", 0, GpiOutput_tbl, IR_VQEALL),
    ktr_row_node("VQE2 GPI Output", 0x60004u, GpiOutput_tbl, IR_VQEALL),
    ktr_row_node("VQE3 GPI Output", 0x60005u, GpiOutput_tbl, IR_VQEALL),
    ktr_row_node("VQE4 GPI Output", 0x60006u, GpiOutput_tbl, IR_VQEALL),
    KTR_ROW_END,
};

// ---- Model -------------------------------------------------------------------------------

constexpr CmdString_t Model_tbl[] = {
    ktr_row_leaf("VQE1", vqe_n(1), 0x70, 0x0005, vqe_enc_model, vqe_dec_model, -1, IR_VQEALL),
    ktr_row_leaf("VQE2", vqe_n(2), 0x70, 0x0005, vqe_enc_model, vqe_dec_model, -1, IR_VQEALL),
    ktr_row_leaf("VQE3", vqe_n(3), 0x70, 0x0005, vqe_enc_model, vqe_dec_model, -1, IR_VQEALL),
    ktr_row_leaf("VQE4", vqe_n(4), 0x70, 0x0005, vqe_enc_model, vqe_dec_model, -1, IR_VQEALL),
    KTR_ROW_END,
};

} // namespace

// "Engineering Setup@VQE".
const CmdString_t EngSetupV04_tbl[] = {
    ktr_row_node("Input", 0, Input_tbl, IR_VQEALL),
    ktr_row_node("Process", 0, Process_tbl),
    ktr_row_node("Output", 0, Output_tbl, IR_VQEALL),
    ktr_row_node("Device Interface", 0, DeviceInterface_tbl, IR_VQEALL),
    ktr_row_node("Model", 0, Model_tbl, IR_VQEALL),
    KTR_ROW_END,
};
