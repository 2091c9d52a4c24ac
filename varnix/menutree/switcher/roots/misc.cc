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
    Log_Output(3, MOD, "%s: not supportted command, cmdid [0x%02X].", name, cmdid);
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

constexpr CmdString_t node(const char *name, const CmdString_t *child, uint32_t cd = 0)
{
    return ktr_row_branch(name, cd, 0, 0, child);
}
constexpr CmdString_t remote(const char *name, uint16_t bits)
{
    return ktr_row_leaf(name, arg1(bits), 0x00, 0x00, ktr_enc_byte_miscremoteenable, ktr_dec_byte_miscremoteenable);
}
constexpr CmdString_t side_flag(const char *name, uint16_t bus)
{
    return ktr_row_leaf(name, arg1(bus), 0x1E, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std);
}

} // namespace

static const CmdString_t MiscV01H01C01_tbl[] = {
    ktr_row_leaf("GPI", 0, 0x09, 0x00, ktr_enc_byte_miscgpienable, ktr_dec_byte_std),
    remote("Remote1", 1),
    remote("Remote2", 2),
    remote("Remote3", 4),
    remote("Remote4", 8),
    KTR_ROW_END,
};

// The GPI and Editor enables of an effects processor; no command is known
// for them yet.
static const CmdString_t MiscV01H01C0201_tbl[] = {KTR_ROW_END};

// VQE1-VQE4: num_arg1 names the effects processor's host.
static const CmdString_t MiscV01H01C02_tbl[] = {
    node("VQE1", MiscV01H01C0201_tbl, arg1(3)),
    node("VQE2", MiscV01H01C0201_tbl, arg1(4)),
    node("VQE3", MiscV01H01C0201_tbl, arg1(5)),
    node("VQE4", MiscV01H01C0201_tbl, arg1(6)),
    KTR_ROW_END,
};

static const CmdString_t MiscV01H01_tbl[] = {
    node("Switcher", MiscV01H01C01_tbl, commondata(CD_EA, KTR_EA_SETUP)),
    node("VQE", MiscV01H01C02_tbl),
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
    side_flag("Bkgd A", 0),
    side_flag("Bkgd B", 1),
    side_flag("Util 2", 2),
    side_flag("Util 3", 3),
    KTR_ROW_END,
};

static const CmdString_t MiscV01H03_tbl[] = {
    node("P/P", MiscV01H0301_tbl, commondata(CD_EA, 0)),
    node("M/E-1", MiscV01H0301_tbl, commondata(CD_EA, 1)),
    node("M/E-2", MiscV01H0301_tbl, commondata(CD_EA, 2)),
    node("M/E-3", MiscV01H0301_tbl, commondata(CD_EA, 3)),
    KTR_ROW_END,
};

const CmdString_t MiscV01_tbl[] = {
    node("Port Enable", MiscV01H01_tbl),
    node("ZEK Editor", MiscV01H02_tbl, commondata(CD_AID, 11)),
    node("Side Flags", MiscV01H03_tbl),
    KTR_ROW_END,
};

static const CmdString_t MiscV0201_tbl[] = {
    ktr_row_leaf("Safe Title", 0, 0x02, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

const CmdString_t MiscV02_tbl[] = {
    node("1", MiscV0201_tbl, arg1(0)),
    node("2", MiscV0201_tbl, arg1(1)),
    node("3", MiscV0201_tbl, arg1(2)),
    node("4", MiscV0201_tbl, arg1(3)),
    node("5", MiscV0201_tbl, arg1(4)),
    node("6", MiscV0201_tbl, arg1(5)),
    node("7", MiscV0201_tbl, arg1(6)),
    node("8", MiscV0201_tbl, arg1(7)),
    node("9", MiscV0201_tbl, arg1(8)),
    node("10", MiscV0201_tbl, arg1(9)),
    node("11", MiscV0201_tbl, arg1(10)),
    node("12", MiscV0201_tbl, arg1(11)),
    node("13", MiscV0201_tbl, arg1(12)),
    node("14", MiscV0201_tbl, arg1(13)),
    node("15", MiscV0201_tbl, arg1(14)),
    node("16", MiscV0201_tbl, arg1(15)),
    node("17", MiscV0201_tbl, arg1(16)),
    node("18", MiscV0201_tbl, arg1(17)),
    node("19", MiscV0201_tbl, arg1(18)),
    node("20", MiscV0201_tbl, arg1(19)),
    node("21", MiscV0201_tbl, arg1(20)),
    node("22", MiscV0201_tbl, arg1(21)),
    node("23", MiscV0201_tbl, arg1(22)),
    node("24", MiscV0201_tbl, arg1(23)),
    node("25", MiscV0201_tbl, arg1(24)),
    node("26", MiscV0201_tbl, arg1(25)),
    node("27", MiscV0201_tbl, arg1(26)),
    node("28", MiscV0201_tbl, arg1(27)),
    node("29", MiscV0201_tbl, arg1(28)),
    node("30", MiscV0201_tbl, arg1(29)),
    node("31", MiscV0201_tbl, arg1(30)),
    node("32", MiscV0201_tbl, arg1(31)),
    node("33", MiscV0201_tbl, arg1(32)),
    node("34", MiscV0201_tbl, arg1(33)),
    node("35", MiscV0201_tbl, arg1(34)),
    node("36", MiscV0201_tbl, arg1(35)),
    node("37", MiscV0201_tbl, arg1(36)),
    node("38", MiscV0201_tbl, arg1(37)),
    node("39", MiscV0201_tbl, arg1(38)),
    node("40", MiscV0201_tbl, arg1(39)),
    node("41", MiscV0201_tbl, arg1(40)),
    node("42", MiscV0201_tbl, arg1(41)),
    node("43", MiscV0201_tbl, arg1(42)),
    node("44", MiscV0201_tbl, arg1(43)),
    node("45", MiscV0201_tbl, arg1(44)),
    node("46", MiscV0201_tbl, arg1(45)),
    node("47", MiscV0201_tbl, arg1(46)),
    node("48", MiscV0201_tbl, arg1(47)),
    node("49", MiscV0201_tbl, arg1(48)),
    KTR_ROW_END,
};

const CmdString_t Misc_tbl[] = {
    node("Enable", MiscV01_tbl),
    node("Safe Title", MiscV02_tbl, commondata(CD_EA, KTR_EA_SETUP)),
    KTR_ROW_END,
};
