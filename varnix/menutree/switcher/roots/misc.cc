// Misc menu tables: port enables, editor enables, side flags, safe title;
// the switcher's GPI and remote enables.
#include "varnix/menutree/switcher/roots/roots.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/switcher/me/key_common.h"
#include "varnix/menutree/switcher/me/wipe_common.h"
#include "varnix/menutree/switcher/roots/oproots.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/vqe/vqe_std.h"

namespace {

constexpr int MOD = LOGMOD_OPROOTS;

// The header of a port enable without cmd2, the host left to the fan-out:
// [0][3][2][ea][cmd1].
CmdData *port_node(ClientCmdData_t *record, CmdData **list)
{
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader_nocmd2(record, node);
    node->data[KTR_POS_HOST] = 0;
    return node;
}

// Verbs the port enables serve: the read verbs, put, set and assign.
bool port_verb(int cmdid) { return leaf_is_verb_2to12(cmdid); }

int refuse(const char *name, int cmdid)
{
    Log_Output(verb_refusal_level(cmdid), MOD, "%s: not supportted command, cmdid [0x%02X].", name, cmdid);
    Log_Output(0, MOD, "%s: EXIT", name);
    return -1;
}

} // namespace

int ktr_enc_byte_miscgpienable(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_byte_miscgpienable";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (!port_verb(record->cmdid))
        return refuse(name, record->cmdid);
    CmdData *node = port_node(record, list);
    int cmdid = record->cmdid;
    if (leaf_is_write_verb(cmdid)) {
        if (wipe_append_byte_value(node, record->value) < 0)
            return leaf_finish(name, MOD, record, list, -1);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MOD, record, list, 0);
}

int ktr_enc_byte_miscremoteenable(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_byte_miscremoteenable";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (!port_verb(record->cmdid))
        return refuse(name, record->cmdid);
    CmdData *node = port_node(record, list);
    node->data[KTR_POS_CMD1] = 0x00;
    int cmdid = record->cmdid;
    if (leaf_is_write_verb(cmdid)) {
        bool enable = strcmp(record->value, "Enable") == 0;
        if (!enable && strcmp(record->value, "Disable") != 0) {
            Log_Output(3, MOD, "%s: could not found [%.64s].", name, record->value);
            return leaf_finish(name, MOD, record, list, -1);
        }
        unsigned char query[16] = {CLASS_SWR, 2, node->data[KTR_POS_EA], 0x00};
        uint8_t current = static_cast<uint8_t>(ktr_read_data1(query));
        uint8_t bits = static_cast<uint8_t>(record->num_arg1 & 0xFF);
        uint8_t b = enable ? static_cast<uint8_t>(current | bits) : static_cast<uint8_t>(current & ~bits);
        leaf_append_byte(node, b);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MOD, record, list, 0);
}

int ktr_dec_byte_miscremoteenable(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_byte_miscremoteenable";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1 || entry == nullptr)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return due;
    }
    if (length < KTR_POS_CMD1 + 2) {
        Log_Output(3, MOD, "%s: answer too short [%d].", name, length);
        return -1;
    }
    uint8_t b = answer[length - 1];
    snprintf(value, static_cast<size_t>(size), "%s", (b & entry->num_arg1) != 0 ? "Enable" : "Disable");
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

namespace {

constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }

} // namespace

static const CmdString_t MiscV01H01C01_tbl[] = {
    ktr_row_leaf("GPI", 0, 0x09, 0x00, ktr_enc_byte_miscgpienable, ktr_dec_byte_std),
    ktr_row_leaf("Remote1", arg1(1), 0x00, 0x00, ktr_enc_byte_miscremoteenable, ktr_dec_byte_miscremoteenable),
    ktr_row_leaf("Remote2", arg1(2), 0x00, 0x00, ktr_enc_byte_miscremoteenable, ktr_dec_byte_miscremoteenable),
    ktr_row_leaf("Remote3", arg1(4), 0x00, 0x00, ktr_enc_byte_miscremoteenable, ktr_dec_byte_miscremoteenable),
    ktr_row_leaf("Remote4", arg1(8), 0x00, 0x00, ktr_enc_byte_miscremoteenable, ktr_dec_byte_miscremoteenable),
    KTR_ROW_END,
};

// The GPI and Editor enables of an effects processor: its items 02/0002
// (GPI Enable) and 02/0000 (Editor Enable), "Disable" 0 and "Enable" 1, the
// same as the effects processor's own setup rows.
static const CmdString_t MiscV01H01C0201_tbl[] = {
    ktr_row_leaf("GPI", 0, 0x02, 0x0002, vqe_enc_byte_std_with_cm01, vqe_dec_byte_std_noconv_cm),
    ktr_row_leaf("Editor", 0, 0x02, 0x0000, vqe_enc_byte_std_with_cm01, vqe_dec_byte_std_noconv_cm),
    KTR_ROW_END,
};

// VQE1-VQE4 as the effects processor's setup rows name them: num_arg1 3-6,
// channel mask 0x01, the processor pair of the setup target and the
// processor of the pair chosen by the command.
constexpr uint32_t kVqeRowFlags = 0x61000000u;
static const CmdString_t MiscV01H01C02_tbl[] = {
    ktr_row_node("VQE1", commondata(CD_NUMARG1, 3, kVqeRowFlags), MiscV01H01C0201_tbl),
    ktr_row_node("VQE2", commondata(CD_NUMARG1, 4, kVqeRowFlags), MiscV01H01C0201_tbl),
    ktr_row_node("VQE3", commondata(CD_NUMARG1, 5, kVqeRowFlags), MiscV01H01C0201_tbl),
    ktr_row_node("VQE4", commondata(CD_NUMARG1, 6, kVqeRowFlags), MiscV01H01C0201_tbl),
    KTR_ROW_END,
};

static const CmdString_t MiscV01H01_tbl[] = {
    ktr_row_node("Switcher", commondata(CD_EA, KTR_EA_SETUP), MiscV01H01C01_tbl),
    ktr_row_node("VQE", 0, MiscV01H01C02_tbl),
    ktr_row_byte("VQE Override", commondata(CD_EA, KTR_EA_SETUP), 0x52, 0x00),
    ktr_row_byte("On Air Protect", commondata(CD_EA, KTR_EA_SETUP), 0x52, 0x01),
    ktr_row_leaf("System Manager", commondata(CD_AID, 11), 0x10, 0, pnl_enc_byte_std, pnl_dec_byte_std),
    KTR_ROW_END,
};

static const CmdString_t MiscV01H02_tbl[] = {
    ktr_row_leaf("Editor Enable", 0, 0x0E, 0, pnl_enc_byte_std, pnl_dec_byte_std),
    ktr_row_leaf("PVW Bus Enable", 0, 0x0F, 0, pnl_enc_byte_std, pnl_dec_byte_std),
    KTR_ROW_END,
};

static const CmdString_t MiscV01H0301_tbl[] = {
    ktr_row_leaf("Bkgd A", arg1(0), 0x1E, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    ktr_row_leaf("Bkgd B", arg1(1), 0x1E, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    ktr_row_leaf("Util 2", arg1(2), 0x1E, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    ktr_row_leaf("Util 3", arg1(3), 0x1E, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

static const CmdString_t MiscV01H03_tbl[] = {
    ktr_row_node("P/P", commondata(CD_EA, 0), MiscV01H0301_tbl),
    ktr_row_node("M/E-1", commondata(CD_EA, 1), MiscV01H0301_tbl),
    ktr_row_node("M/E-2", commondata(CD_EA, 2), MiscV01H0301_tbl),
    ktr_row_node("M/E-3", commondata(CD_EA, 3), MiscV01H0301_tbl),
    KTR_ROW_END,
};

const CmdString_t MiscV01_tbl[] = {
    ktr_row_node("Port Enable", 0, MiscV01H01_tbl),
    ktr_row_node("ZEK Editor", commondata(CD_AID, 11), MiscV01H02_tbl),
    ktr_row_node("Side Flags", 0, MiscV01H03_tbl),
    KTR_ROW_END,
};

static const CmdString_t MiscV0201_tbl[] = {
    ktr_row_leaf("Safe Title", 0, 0x02, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

const CmdString_t MiscV02_tbl[] = {
    ktr_row_node("1", arg1(0), MiscV0201_tbl),
    ktr_row_node("2", arg1(1), MiscV0201_tbl),
    ktr_row_node("3", arg1(2), MiscV0201_tbl),
    ktr_row_node("4", arg1(3), MiscV0201_tbl),
    ktr_row_node("5", arg1(4), MiscV0201_tbl),
    ktr_row_node("6", arg1(5), MiscV0201_tbl),
    ktr_row_node("7", arg1(6), MiscV0201_tbl),
    ktr_row_node("8", arg1(7), MiscV0201_tbl),
    ktr_row_node("9", arg1(8), MiscV0201_tbl),
    ktr_row_node("10", arg1(9), MiscV0201_tbl),
    ktr_row_node("11", arg1(10), MiscV0201_tbl),
    ktr_row_node("12", arg1(11), MiscV0201_tbl),
    ktr_row_node("13", arg1(12), MiscV0201_tbl),
    ktr_row_node("14", arg1(13), MiscV0201_tbl),
    ktr_row_node("15", arg1(14), MiscV0201_tbl),
    ktr_row_node("16", arg1(15), MiscV0201_tbl),
    ktr_row_node("17", arg1(16), MiscV0201_tbl),
    ktr_row_node("18", arg1(17), MiscV0201_tbl),
    ktr_row_node("19", arg1(18), MiscV0201_tbl),
    ktr_row_node("20", arg1(19), MiscV0201_tbl),
    ktr_row_node("21", arg1(20), MiscV0201_tbl),
    ktr_row_node("22", arg1(21), MiscV0201_tbl),
    ktr_row_node("23", arg1(22), MiscV0201_tbl),
    ktr_row_node("24", arg1(23), MiscV0201_tbl),
    ktr_row_node("25", arg1(24), MiscV0201_tbl),
    ktr_row_node("26", arg1(25), MiscV0201_tbl),
    ktr_row_node("27", arg1(26), MiscV0201_tbl),
    ktr_row_node("28", arg1(27), MiscV0201_tbl),
    ktr_row_node("29", arg1(28), MiscV0201_tbl),
    ktr_row_node("30", arg1(29), MiscV0201_tbl),
    ktr_row_node("31", arg1(30), MiscV0201_tbl),
    ktr_row_node("32", arg1(31), MiscV0201_tbl),
    ktr_row_node("33", arg1(32), MiscV0201_tbl),
    ktr_row_node("34", arg1(33), MiscV0201_tbl),
    ktr_row_node("35", arg1(34), MiscV0201_tbl),
    ktr_row_node("36", arg1(35), MiscV0201_tbl),
    ktr_row_node("37", arg1(36), MiscV0201_tbl),
    ktr_row_node("38", arg1(37), MiscV0201_tbl),
    ktr_row_node("39", arg1(38), MiscV0201_tbl),
    ktr_row_node("40", arg1(39), MiscV0201_tbl),
    ktr_row_node("41", arg1(40), MiscV0201_tbl),
    ktr_row_node("42", arg1(41), MiscV0201_tbl),
    ktr_row_node("43", arg1(42), MiscV0201_tbl),
    ktr_row_node("44", arg1(43), MiscV0201_tbl),
    ktr_row_node("45", arg1(44), MiscV0201_tbl),
    ktr_row_node("46", arg1(45), MiscV0201_tbl),
    ktr_row_node("47", arg1(46), MiscV0201_tbl),
    ktr_row_node("48", arg1(47), MiscV0201_tbl),
    ktr_row_node("49", arg1(48), MiscV0201_tbl),
    KTR_ROW_END,
};

const CmdString_t Misc_tbl[] = {
    ktr_row_node("Enable", 0, MiscV01_tbl),
    ktr_row_node("Safe Title", commondata(CD_EA, KTR_EA_SETUP), MiscV02_tbl),
    KTR_ROW_END,
};
