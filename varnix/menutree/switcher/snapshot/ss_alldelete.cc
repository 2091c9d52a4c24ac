// All-delete commands of the switchers' snapshot registers, and the router
// snapshot hooks that keep the router region of the snapshot caches.
#include "varnix/menutree/switcher/snapshot/ss_alldelete.h"

#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/statusreport.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/switcher/snapshot/ss_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

namespace {

constexpr uint8_t SS_OP_DELETEALL = 0x89;
constexpr int BLOCK_MSG = 11;

// One delete-all block: [length 11][host][3][8][0x21][cmd1][0x89][first]
// [last][0][a][b], filled once; the address bytes change between queuings.
struct Block {
    uint8_t b[2 + BLOCK_MSG];
    void set_address(uint8_t a, uint8_t c)
    {
        b[2 + 9] = a;
        b[2 + 10] = c;
    }
    void queue() { add_to_sendqueue(static_cast<int>(sizeof b), b, SENDQUE_MODE_NORMAL); }
};

Block make_block(uint8_t cmd1, uint8_t last)
{
    Block k{};
    put_be16(k.b, BLOCK_MSG);
    uint8_t *m = k.b + 2;
    m[KTR_POS_HOST] = (is_pnl_dualsimulmode() || is_swr_dualprocmode()) ? HOST_SWR_BOTH : HOST_SWR1;
    m[KTR_POS_CLASS] = CLASS_SWR;
    m[KTR_POS_COUNT] = BLOCK_MSG - 3;
    m[KTR_POS_EA] = SS_EA;
    m[KTR_POS_CMD1] = cmd1;
    m[KTR_POS_CMD2] = SS_OP_DELETEALL;
    m[6] = 1;
    m[7] = last;
    m[8] = 0;
    return k;
}

// Wipe or VQE-wipe snapshots: regions 1-4, then with "MP2" the Sub regions.
int bank_delete(const char *name, ClientCmdData_t *r, uint8_t letter)
{
    Log_Output(0, LOGMOD_SS_ALLDELETE, "%s: ENTER", name);
    if (!alldelete_isputtrue(r)) {
        Log_Output(3, LOGMOD_SS_ALLDELETE, "%s: only a put or set of \"true\" deletes.", name);
        return -1;
    }
    Block k = make_block(SS_CMD1_SUB | KTR_WRITE, SS_WIPE_REGS);
    for (int region = SS_RGN_PP; region <= SS_RGN_ME3; region++) {
        k.set_address(static_cast<uint8_t>(0x40 | ss_region_byte(region)), letter);
        k.queue();
    }
    if (r->num_arg1 != 0)
        for (int region = SS_RGN_PPSUB; region <= SS_RGN_ME3SUB; region++) {
            k.set_address(static_cast<uint8_t>(0x40 | ss_region_byte(region)), letter);
            k.queue();
        }
    Log_Output(0, LOGMOD_SS_ALLDELETE, "%s: EXIT", name);
    return 0;
}

// The router region of unit 1 of the caches.
SnapShotAttrib_t &rtr(int reg) { return SnapShotAttribInfo[0][SS_RGN_RTR - 1][reg - 1]; }
void rtr_changed(int reg) { IsSnapShotAttribChanged[0][SS_RGN_RTR - 1][reg - 1][SS_CHANGED] = 1; }

// 0: register 0 (not cached); 1: a register to write; -1 (logged): past 99.
int rtr_reg(const char *name, int reg)
{
    if (reg < 1)
        return 0;
    if (reg > SS_SNAP_REGS) {
        Log_Output(3, LOGMOD_SS_ALLDELETE, "%s: register [%d] has no element.", name, reg);
        return -1;
    }
    return 1;
}

} // namespace

int alldelete_enc_snapshot_swr(ClientCmdData_t *r)
{
    Log_Output(0, LOGMOD_SS_ALLDELETE, "alldelete_enc_snapshot_swr: ENTER");
    Block k = make_block(SS_CMD1_SNAPSHOT | KTR_WRITE, SS_SNAP_REGS);
    k.set_address(r != nullptr && r->num_arg1 != 0 ? 0xFF : 0x0F, 0xFF);
    k.queue();
    Log_Output(0, LOGMOD_SS_ALLDELETE, "alldelete_enc_snapshot_swr: EXIT");
    return 0;
}

int alldelete_enc_wipesnapshot(ClientCmdData_t *r, CmdData **)
{
    return bank_delete("alldelete_enc_wipesnapshot", r, SS_LETTER_WIPE);
}

int alldelete_enc_vqewipesnapshot(ClientCmdData_t *r, CmdData **)
{
    return bank_delete("alldelete_enc_vqewipesnapshot", r, SS_LETTER_VQEWIPE);
}

int alldelete_enc_keysnapshot(ClientCmdData_t *r, CmdData **)
{
    static const char name[] = "alldelete_enc_keysnapshot";
    Log_Output(0, LOGMOD_SS_ALLDELETE, "%s: ENTER", name);
    if (!alldelete_isputtrue(r)) {
        Log_Output(3, LOGMOD_SS_ALLDELETE, "%s: only a put or set of \"true\" deletes.", name);
        return -1;
    }
    Block k = make_block(SS_CMD1_SUB | KTR_WRITE, SS_KEY_REGS);
    for (int region = SS_RGN_PP; region <= SS_RGN_ME3; region++)
        for (int key = 0; key < 4; key++) {
            k.set_address(static_cast<uint8_t>(0x40 | region), static_cast<uint8_t>(SS_KEY_LETTER0 + key));
            k.queue();
        }
    Log_Output(0, LOGMOD_SS_ALLDELETE, "%s: EXIT", name);
    return 0;
}

int pnl_rtr_ss_reg_label(int reg, const unsigned char *label)
{
    static const char name[] = "pnl_rtr_ss_reg_label";
    int ok = rtr_reg(name, reg);
    if (ok <= 0)
        return ok;
    if (label == nullptr)
        return -1;
    size_t len = strnlen(reinterpret_cast<const char *>(label), SS_NAME_SENT);
    for (size_t i = 0; i < len; i++)
        if (label[i] < 0x20 || label[i] == 0x7F) {
            Log_Output(3, LOGMOD_SS_ALLDELETE,
                       "%s: register [%d]: label with a control character, refused.", name, reg);
            return -1;
        }
    SnapShotAttrib_t &x = rtr(reg);
    memset(x.label, 0, sizeof x.label);
    memcpy(x.label, label, len);
    rtr_changed(reg);
    return 0;
}

int pnl_rtr_ss_register_status(int reg, unsigned value)
{
    int ok = rtr_reg("pnl_rtr_ss_register_status", reg);
    if (ok <= 0)
        return ok;
    SnapShotAttrib_t &x = rtr(reg);
    // status[0]: empty, status[1]: exists.
    uint8_t empty = (value & 0x02) ? 0 : 1;
    uint8_t exists = (value & 0x02) ? 2 : 0;
    if (x.status[0] != empty || x.status[1] != exists) {
        x.status[0] = empty;
        x.status[1] = exists;
        rtr_changed(reg);
    }
    return 0;
}

int pnl_rtr_ss_lock_attrib(int reg, unsigned value)
{
    int ok = rtr_reg("pnl_rtr_ss_lock_attrib", reg);
    if (ok <= 0)
        return ok;
    SnapShotAttrib_t &x = rtr(reg);
    uint8_t lock = static_cast<uint8_t>(value & 0x01);
    if (x.lock != lock) {
        x.lock = lock;
        rtr_changed(reg);
    }
    return 0;
}

int pnl_rtr_ss_xpt_attrib(int reg, int, int button, unsigned value)
{
    static const char name[] = "pnl_rtr_ss_xpt_attrib";
    int ok = rtr_reg(name, reg);
    if (ok <= 0)
        return ok;
    if (button < 0 || button >= SS_RTR_DESTS) {
        Log_Output(3, LOGMOD_SS_ALLDELETE, "%s: register [%d]: destination [%d] has no element.", name, reg, button);
        return -1;
    }
    SnapShotRtrXpt[0][reg - 1][button] = static_cast<uint8_t>(value);
    rtr_changed(reg);
    return 0;
}

// ---- tables ------------------------------------------------------------------

namespace {

constexpr uint32_t MP2 = commondata(CD_NUMARG1, 1);

constexpr CmdString_t AllDelete_0101_tbl[] = {
    ktr_row_leaf("MP2", MP2, 0, 0, alldelete_enc_effect, nullptr),
    KTR_ROW_END,
};
constexpr CmdString_t AllDelete_0102_tbl[] = {
    ktr_row_leaf("MP2", MP2, 0, 0, alldelete_enc_snapshot, nullptr),
    KTR_ROW_END,
};
constexpr CmdString_t AllDelete_0103_tbl[] = {
    ktr_row_leaf("MP2", MP2, 0, 0, alldelete_enc_wipesnapshot, nullptr),
    KTR_ROW_END,
};
constexpr CmdString_t AllDelete_0104_tbl[] = {
    ktr_row_leaf("MP2", MP2, 0, 0, alldelete_enc_vqewipesnapshot, nullptr),
    KTR_ROW_END,
};

} // namespace

const CmdString_t AllDelete_tbl[] = {
    ktr_row_branch("Effect", 0, 0, 0, AllDelete_0101_tbl, alldelete_enc_effect),
    ktr_row_branch("Snapshot", 0, 0, 0, AllDelete_0102_tbl, alldelete_enc_snapshot),
    ktr_row_branch("Wipe Snapshot", 0, 0, 0, AllDelete_0103_tbl, alldelete_enc_wipesnapshot),
    ktr_row_branch("VQE Wipe Snapshot", 0, 0, 0, AllDelete_0104_tbl, alldelete_enc_vqewipesnapshot),
    ktr_row_leaf("Key Snapshot", 0, 0, 0, alldelete_enc_keysnapshot, nullptr),
    ktr_row_leaf("Shotbox", 0, 0, 0, alldelete_enc_shotbox, nullptr),
    ktr_row_leaf("Macro", 0, 0, 0, alldelete_enc_macro, nullptr),
    KTR_ROW_END,
};

const CmdString_t Register_tbl[] = {
    ktr_row_branch("All Delete", 0, 0, 0, AllDelete_tbl),
    KTR_ROW_END,
};
