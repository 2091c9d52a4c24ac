// Engineering Setup@Panel@Operation and @Maintenance: how the panel's
// buttons and controls behave and the panel's brightness and alarm. Nearly
// every leaf is a panel byte leaf; the effect auto save and the default
// key-frame duration also reach the switchers and the effects processors.
#include <cstdio>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_pnlsetup.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/panel/assign.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/swr_values.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/vqe/vqe_feat.h"
#include "varnix/menutree/vqe/vqe_std.h"
#include "varnix/menutree/tree_rows.h"

// ---- generic panel byte leaves refusing unknown words ------------------------------

namespace {

// Runs one of the generic panel encoders and passes its messages on only if the value was
// understood. The messages are collected in a private list first, so a refused value leaves the
// caller's list exactly as it was. Returns the encoder's own result, or -1 on a refusal.
int checked(const char *who, EncFunc generic, ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // A request that is not a write has no word to check, so it goes to the encoder unchanged and
    // with the caller's list.
    if (!pnlsetup::is_write(r->cmdid))
        return generic(r, list);
    // The word is respelled in a copy, which keeps r->value as the sender wrote it for the log
    // line below. "ON" and "On" become "true", "OFF" and "Off" become "false", and other words
    // reach the encoder as they are.
    ClientCmdData_t copy = *r;
    if (strcmp(r->value, "ON") == 0 || strcmp(r->value, "On") == 0)
        snprintf(copy.value, sizeof copy.value, "true");
    else if (strcmp(r->value, "OFF") == 0 || strcmp(r->value, "Off") == 0)
        snprintf(copy.value, sizeof copy.value, "false");
    CmdData *mine = nullptr;
    int result = generic(&copy, &mine);
    // An encoder may return something other than -1 and still have built nothing usable. No node
    // at all counts as a refusal, and so does a node of length 0, even when other nodes in the
    // list have bytes.
    bool empty = mine == nullptr;
    for (CmdData *n = mine; n != nullptr; n = n->next)
        if (n->length == 0)
            empty = true;
    if (result == -1 || empty) {
        // The nodes still belong to this function here, so they are freed before the return. After
        // the splice below they are part of the caller's list.
        cmddata_free(&mine);
        Log_Output(3, LOGMOD_ES_PNLOPE, "%s: illegal value [%s], nothing sent.", who, r->value);
        return -1;
    }
    es_splice(list, mine);
    return result;
}

} // namespace

// The rows name this wrapper and not pnl_enc_byte_std, which is what puts the check for unknown
// words in front of the leaf.
int pnlope_enc_byte_std(ClientCmdData_t *r, CmdData **list)
{
    return checked("pnl_enc_byte_std", pnl_enc_byte_std, r, list);
}
int pnlope_enc_byte_std_with_numarg1(ClientCmdData_t *r, CmdData **list)
{
    return checked("pnl_enc_byte_std_with_numarg1", pnl_enc_byte_std_with_numarg1, r, list);
}

// ---- effect auto save and default key-frame duration of the processors ----------------

namespace {

// Describes one setting for both of its destinations, so that a single encoder and a single
// decoder can serve the auto save and the key-frame duration. The enc and dec texts are used for
// log lines only.
struct EffectItem {
    const char *enc;
    const char *dec;
    int mod;
    uint16_t vqe_sub;  // effects-processor sub-command (cmd1 0x02)
    uint8_t swr_cmd2;  // switcher item 0x20/0x11/cmd2
    bool duration;     // key-frame duration (else the auto save byte)
};
constexpr EffectItem AutoSave{"sys_enc_effectautosave", "sys_dec_effectautosave", LOGMOD_ES_AUTOSAVE, 0x0050, 0x50,
                              false};
// The processor and switcher numbers have to be kept separately: the auto save has 0x0050 and
// 0x50, but the duration has 0x0053 and 0x54.
constexpr EffectItem KfDuration{"sys_enc_kfduration", "sys_dec_kfduration", LOGMOD_ES_KFDURATION, 0x0053, 0x54, true};

// Builds the message for one effects processor unit from a derived copy of the request and adds it
// to the list. On failure the partial nodes are freed and the list is not touched, so the caller
// decides what happens to the units added before.
int vqe_unit(const EffectItem &f, const ClientCmdData_t *r, CmdData **list, int unit)
{
    EsDerived d;
    es_derive(&d, r, 8, 0x02, f.vqe_sub);
    // The row's num_arg1 only says that the processors are meant; the derived request needs the
    // unit number, 1 to 4, in its place.
    d.rec.num_arg1 = static_cast<uint16_t>(unit);
    const uint16_t ids[] = {f.vqe_sub};
    CmdData *more = nullptr;
    int result = f.duration ? vqe_enc_defkfduration(&d.rec, &more, ids, 1)
                            : vqe_enc_byte_setup_multiple_ids(&d.rec, &more, ids, 1);
    if (result < 0) {
        cmddata_free(&more);
        return -1;
    }
    es_splice(list, more);
    return result;
}

// Shared encoder of both settings. A nonzero num_arg1 selects the effects processors, with one
// message per unit, and zero selects the switchers, with one message built from a substitute row.
// The caller's request is changed in the switcher case, where pid and ea are set for the
// subscription.
int enc_effect(const EffectItem &f, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, f.mod, "%s: ENTER", f.enc);
    if (r == nullptr || list == nullptr)
        return -1;
    ClientCmdData_t *orig = r;
    // The auto save takes the on/off table's other spellings too.
    ClientCmdData_t onoff;
    // The duration is a number and needs no respelling. For the auto save, r is pointed at a
    // corrected local copy, so from here on r may no longer be the caller's request; orig still
    // is.
    if (!f.duration && pnlsetup::is_write(r->cmdid)) {
        onoff = *r;
        if (strcmp(r->value, "ON") == 0 || strcmp(r->value, "On") == 0)
            snprintf(onoff.value, sizeof onoff.value, "true");
        else if (strcmp(r->value, "OFF") == 0 || strcmp(r->value, "Off") == 0)
            snprintf(onoff.value, sizeof onoff.value, "false");
        r = &onoff;
    }
    int result = -1;
    if (r->num_arg1 != 0) {
        switch (r->cmdid) {
        case CMDID_ADD:
        case CMDID_REMOVE:
        case CMDID_PUT:
        case CMDID_GET:
        case CMDID_SET:
        case CMDID_READ:
            // Ordinary verbs go to units 1 to 4 in turn. If unit 3 fails, units 1 and 2 are
            // already in the list, which is why the failure leaves through refuse_all with the
            // list and not through a plain -1.
            for (int unit = 1; unit <= 4; unit++) {
                result = vqe_unit(f, r, list, unit);
                if (result < 0)
                    return pnlsetup::refuse_all(list);
            }
            break;
        case CMDID_INITREAD: {
            // An initial read is meant for one host, given as a single bit: 1, 2, 4 and 8 become
            // units 1, 2, 3 and 4. Other values, for instance 3 with two bits set, become 0.
            int unit = r->hostinfo == 1 ? 1 : r->hostinfo == 2 ? 2 : r->hostinfo == 4 ? 3 : r->hostinfo == 8 ? 4 : 0;
            // Units 3 and 4 are read only in the dual simul or dual processor mode; otherwise they
            // are treated like an unknown host.
            if (unit >= 3 && !is_pnl_dualsimulmode() && !is_vqe_dualprocmode())
                unit = 0;
            // Unit 0 means there is nothing to read for this host. That is a success with no
            // message added, not an error.
            result = unit == 0 ? 0 : vqe_unit(f, r, list, unit);
            break;
        }
        default:
            Log_Output(verb_refusal_level(r->cmdid), f.mod, "%s: not supported command, cmdid [%d].", f.enc, r->cmdid);
            return -1;
        }
    } else {
        // The subscription of the row reads the switchers' setup region.
        orig->pid = 3;
        // This must be written through orig: after a put of the auto save r points to the local
        // copy, and a change made there would be lost on return.
        orig->ea = KTR_EA_SETUP;
        // The row is copied before cmd1 and cmd2 are filled in, so the menu table stays as it is.
        // The copy lives on the stack and is valid only during the encoder call below. A request
        // without a row starts from an all-zero one.
        CmdString_t row{};
        if (r->cmdargp != nullptr)
            row = *r->cmdargp;
        row.cmd1 = 0x11;
        row.cmd2 = f.swr_cmd2;
        ClientCmdData_t copy = *r;
        copy.cmdargp = &row;
        copy.pid = 3;
        copy.ea = KTR_EA_SETUP;
        result = f.duration ? ktr_enc_kfduration(&copy, list) : ktr_enc_byte_std(&copy, list);
        if (result < 0)
            return -1;
    }
    if (result >= 0)
        Log_Output(0, f.mod, "%s: EXIT", f.enc);
    return result;
}

// Work buffer of dec_effect, shared by both settings and overwritten by each call, so two decodes
// must not run at the same time. The decoder accepts at most CMDDATA_SIZE bytes into it, which
// leaves 64 spare.
unsigned char EffQuery[CMDDATA_SIZE + 64];

// Turns a packed decimal byte into its number: 0x25 gives 2 * 10 + 5 = 25.
int bcd(unsigned char b) { return (b >> 4) * 10 + (b & 0x0F); }

// Shared decoder of both settings. It takes the address from the first message of the block,
// fetches the current data from the mirror and writes text only if a notification is due.
// Otherwise it still returns 0 and value stays empty; -1 means that the arguments or the block
// could not be used.
int dec_effect(const EffectItem &f, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, f.mod, "%s: ENTER", f.dec);
    if (value == nullptr || size < 1 || block == nullptr || block->length < 2)
        return -1;
    value[0] = '\0';
    // The first two bytes hold the message length without themselves. With bc = 10 the block must
    // have at least 12 bytes; a longer block is accepted, since further messages may follow the
    // first.
    int bc = get_be16(block->cmd_array);
    int length = block->length;
    if (bc + 2 > length || bc > CMDDATA_SIZE || bc < 4)
        return -1;
    bool due = false;
    if (entry != nullptr && entry->num_arg1 != 0) {
        // The block holds the reads of all four units and is decoded
        // again at every notification pass: noted the first time.
        if (length != bc + 2)
            Log_OutputOnce(3, f.mod, "%s: bc [%d] != length [%d], might be analyzed by another function.", f.dec,
                           bc, length);
        memset(EffQuery, 0, sizeof EffQuery);
        memcpy(EffQuery, block->cmd_array + 2, static_cast<size_t>(bc));
        unsigned char channel = EffQuery[VQE_POS_CHANNEL];
        vqe_get_host_and_refch(EffQuery, &channel);
        EffQuery[VQE_POS_CHANNEL] = channel;
        // The mirror is asked with the read form of the command. Clearing the write bit lets a
        // block that came from a write find the same item.
        EffQuery[VQE_POS_CMD1] &= static_cast<unsigned char>(~VQE_WRITE);
        int flags = vqe_bridgefunc_bufaccess(RD_DATA, EffQuery);
        // A negative result means the lookup failed. Otherwise the value is sent when the mirror
        // marks it as needing it, or regardless of the mark in tally mode.
        due = flags >= 0 && ((flags & MIF_NEEDSEND) != 0 || TallyMode);
        if (due) {
            const unsigned char *d = EffQuery + VQE_POS_DATA;
            if (f.duration) {
                int rate = pnl_read_framerate();
                int frames = bcd(d[0] & 0x3F);
                // The frame part is limited to the last frame of a second at the current rate: 29
                // frames at a rate of 25 become 24.
                if (frames > rate - 1)
                    frames = rate - 1;
                // The data holds frames, seconds, minutes and hours in this order, each as packed
                // decimal. At 30 frames per second the bytes 0x12, 0x05, 0x01, 0x00 give 12 + 30 *
                // (60 + 5) = 1962 frames.
                int total = frames + rate * (bcd(d[3] & 0x7F) * 3600 + bcd(d[2] & 0x7F) * 60 + bcd(d[1] & 0x7F));
                snprintf(value, static_cast<size_t>(size), "%d", total);
            } else {
                unsigned char msg[16] = {};
                memcpy(msg, EffQuery, VQE_POS_DATA);
                msg[VQE_POS_COUNT] = 5;
                msg[VQE_POS_DATA] = d[0];
                vqe_convert_byte_std(msg + 1, value, VQE_CODE2TEXT, size);
            }
        }
    } else {
        // The switcher message is repacked together with its two length bytes, so the length
        // passed is bc + 2.
        if (ktr_dec_pack_ktrcommand(bc + 2, block->cmd_array, EffQuery, entry) != 0)
            return -1;
        int flags = ktr_bridgefunc_bufaccess(RD_DATA, EffQuery);
        due = flags >= 0 && ((flags & MIF_NEEDSEND) != 0 || TallyMode);
        if (due) {
            if (f.duration) {
                uint32_t v;
                // The duration starts at byte 6, right after the command bytes. It is copied out
                // with memcpy because that position need not be aligned for a 32-bit access, and
                // it is taken in the byte order of the machine.
                memcpy(&v, EffQuery + 6, 4);
                snprintf(value, static_cast<size_t>(size), "%ld", static_cast<long>(v));
            } else {
                unsigned char msg[16] = {};
                memcpy(msg, EffQuery, 7);
                msg[2] = 5;
                ktr_convert_byte_std(msg + 1, value, KTR_CODE2TEXT, size);
            }
        }
    }
    if (!due)
        Log_Output(0, f.mod, "%s: no need to update value.", f.dec);
    Log_Output(0, f.mod, "%s: EXIT", f.dec);
    return 0;
}

} // namespace

int sys_enc_effectautosave(ClientCmdData_t *r, CmdData **list) { return enc_effect(AutoSave, r, list); }
int sys_enc_kfduration(ClientCmdData_t *r, CmdData **list) { return enc_effect(KfDuration, r, list); }
int sys_dec_effectautosave(Clientdmb *b, ClientReqDataQueue_t *e, char *v, int s) { return dec_effect(AutoSave, b, e, v, s); }
int sys_dec_kfduration(Clientdmb *b, ClientReqDataQueue_t *e, char *v, int s) { return dec_effect(KfDuration, b, e, v, s); }

// ---- rows ---------------------------------------------------------------------------

namespace {

// Used for the nodes that have panel, switcher and processor leaves below them; nodes with panel
// leaves alone carry IR_PANEL.
constexpr uint16_t D_ALL = 0x7F;

constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }

// A panel byte leaf of area 0x0A.
constexpr CmdString_t byte(const char *name, uint16_t cmd, uint32_t cd = 0)
{
    return ktr_row_leaf(name, cd, cmd, 0, pnlope_enc_byte_std, pnl_dec_byte_std, -1, IR_PANEL);
}
// The same with the index num_arg1 in front of the value.
constexpr CmdString_t indexed(const char *name, uint16_t cmd, uint32_t n)
{
    return ktr_row_leaf(name, arg1(n), cmd, 0, pnlope_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, IR_PANEL);
}

// The devices of the effect leaves: DEV1..DEV12, P-Bus, GPI, MACRO.
#define ES_DEVICES(make, cmd)                                                                                       \
    make("DEV1", cmd, 0), make("DEV2", cmd, 1), make("DEV3", cmd, 2), make("DEV4", cmd, 3), make("DEV5", cmd, 4),      \
        make("DEV6", cmd, 5), make("DEV7", cmd, 6), make("DEV8", cmd, 7), make("DEV9", cmd, 8),                      \
        make("DEV10", cmd, 9), make("DEV11", cmd, 10), make("DEV12", cmd, 11), make("P-Bus", cmd, 12),               \
        make("GPI", cmd, 13), make("MACRO", cmd, 14)

// Like an indexed leaf, but the value is a duration and has its own encoder and decoder in place
// of the byte ones.
constexpr CmdString_t kfdev(const char *name, uint16_t cmd, uint32_t n)
{
    return ktr_row_leaf(name, arg1(n), cmd, 0, pnl_enc_kfduration, pnl_dec_kfduration, -1, IR_PANEL);
}

constexpr CmdString_t TallyType_tbl[] = {
    byte("Tally Type", 0x000F),
    KTR_ROW_END,
};

// The six rows share command 0x1023 and differ in num_arg1, which is a bit per element and not a
// running index: Key3 is 0x08, not 3.
constexpr CmdString_t NextTransAll_tbl[] = {
    ktr_row_leaf("Bkgd", arg1(0x01), 0x1023, 0, pnl_enc_nexttransall, pnl_dec_nexttransall, -1, IR_PANEL),
    ktr_row_leaf("Key1", arg1(0x02), 0x1023, 0, pnl_enc_nexttransall, pnl_dec_nexttransall, -1, IR_PANEL),
    ktr_row_leaf("Key2", arg1(0x04), 0x1023, 0, pnl_enc_nexttransall, pnl_dec_nexttransall, -1, IR_PANEL),
    ktr_row_leaf("Key3", arg1(0x08), 0x1023, 0, pnl_enc_nexttransall, pnl_dec_nexttransall, -1, IR_PANEL),
    ktr_row_leaf("Key4", arg1(0x10), 0x1023, 0, pnl_enc_nexttransall, pnl_dec_nexttransall, -1, IR_PANEL),
    ktr_row_leaf("Key Priority", arg1(0x20), 0x1023, 0, pnl_enc_nexttransall, pnl_dec_nexttransall, -1, IR_PANEL),
    KTR_ROW_END,
};
constexpr CmdString_t Gxn6444Button_tbl[] = {
    byte("FTB", 0x1044),
    byte("Key Bus Xpt Hold", 0x1025),
    byte("Util Button", 0x102A),
    KTR_ROW_END,
};
constexpr CmdString_t Gxn2444Button_tbl[] = {
    byte("VQE Select", 0x102D),
    byte("Xpt Hold", 0x1045),
    KTR_ROW_END,
};
constexpr CmdString_t CustomButton_tbl[] = {
    byte("Auto Trans/Cut Swap", 0x1007),
    byte("Trans Pvw", 0x1008),
    ktr_row_node("Next Trans All", 0, NextTransAll_tbl, IR_PANEL),
    byte("Auto Trans/Take", 0x1024),
    byte("Run", 0x1022),
    byte("Key Source Bus", 0x105E),
    ktr_row_node("GXN-6444 Button", 0, Gxn6444Button_tbl, IR_PANEL),
    ktr_row_node("GXN-2444 Button", 0, Gxn2444Button_tbl, IR_PANEL),
    byte("Auto Trans/Take Key On Stats", 0x106B),
    KTR_ROW_END,
};

// The device rows are panel items with index 0 to 14. The last two rows leave the command at 0
// because enc_effect supplies the command numbers itself; it tells the two apart by num_arg1.
constexpr CmdString_t EffectAutoSave_tbl[] = {
    ES_DEVICES(indexed, 0x1020),
    ktr_row_leaf("KTR", 0x20060000u, 0, 0, sys_enc_effectautosave, sys_dec_effectautosave, -1, IR_SWR1 | IR_SWR2),
    ktr_row_leaf("VQE", 0xA1060001u, 0, 0, sys_enc_effectautosave, sys_dec_effectautosave, -1, IR_VQEALL),
    KTR_ROW_END,
};
// Built like the auto save table: the panel's devices first, then the switchers and the processors
// through enc_effect.
constexpr CmdString_t DefaultKfDuration_tbl[] = {
    ES_DEVICES(kfdev, 0x1021),
    ktr_row_leaf("KTR", 0x60000u, 0, 0, sys_enc_kfduration, sys_dec_kfduration, -1, IR_SWR1 | IR_SWR2),
    ktr_row_leaf("VQE", 0xA1060001u, 0, 0, sys_enc_kfduration, sys_dec_kfduration, -1, IR_VQEALL),
    KTR_ROW_END,
};
// The four Rewind&1st KF rows address the same items.
constexpr CmdString_t RewindDevices_tbl[] = {
    ES_DEVICES(indexed, 0x1034),
    KTR_ROW_END,
};
constexpr CmdString_t Rewind1stKf_tbl[] = {
    ktr_row_node("GPI", 0, RewindDevices_tbl, IR_PANEL),
    ktr_row_node("P-Bus", 0, RewindDevices_tbl, IR_PANEL),
    ktr_row_node("DDR/VTR", 0, RewindDevices_tbl, IR_PANEL),
    ktr_row_node("MACRO", 0, RewindDevices_tbl, IR_PANEL),
    KTR_ROW_END,
};
constexpr CmdString_t EffectMode_tbl[] = {
    byte("Recall Mode", 0x101D),
    byte("Edit Enable Auto Off", 0x101E),
    byte("1st KF Auto Insert", 0x101F),
    ktr_row_node("Effect Auto Save", 0, EffectAutoSave_tbl, D_ALL),
    ktr_row_node("Default KF Duration", 0, DefaultKfDuration_tbl, D_ALL),
    ktr_row_node("Rewind&1st KF", 0, Rewind1stKf_tbl, IR_PANEL),
    KTR_ROW_END,
};

constexpr CmdString_t VorlaPadMode_tbl[] = {
    byte("Wipe/VQE Auto Delegation", 0x1026),
    byte("Wipe/VQE Display", 0x102E),
    byte("Snapshot/Effect Display", 0x102F),
    KTR_ROW_END,
};

// Both rows use command 0x1072, and the index in front of the value, 0 or 1, tells them apart.
constexpr CmdString_t JogDialSensitivity_tbl[] = {
    indexed("Normal", 0x1072, 0),
    indexed("Push", 0x1072, 1),
    KTR_ROW_END,
};
constexpr CmdString_t SearchDial_tbl[] = {
    ktr_row_node("Jog Dial Sensitivity", 0, JogDialSensitivity_tbl, IR_PANEL),
    byte("SHTL/VAR Dial Range", 0x105B),
    KTR_ROW_END,
};
constexpr CmdString_t Sensitivity_tbl[] = {
    byte("Trackball Normal Mode", 0x1013),
    byte("Joystick Normal Mode", 0x1015),
    byte("Trackball Fine Mode", 0x1014),
    byte("Joystick Fine Mode", 0x1016),
    byte("Double Click", 0x1017),
    ktr_row_node("Search Dial", 0, SearchDial_tbl, IR_PANEL),
    KTR_ROW_END,
};

// The leaf sets no index of its own. It takes num_arg1 from the node above it, so one table serves
// the four pads in Macro_tbl.
constexpr CmdString_t VorlaPadEdit_tbl[] = {
    {"Vorla Pad Edit Mode", 0, 0x1049, 0, nullptr, pnlope_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, IR_PANEL, 0,
     0},
    KTR_ROW_END,
};
// The node arguments 0 to 3 become the index byte of the pad edit leaf, with P/P as 0 and M/E-1 to
// M/E-3 as 1 to 3.
constexpr CmdString_t Macro_tbl[] = {
    byte("Macro Execution Mode", 0x1041),
    ktr_row_node("P/P", arg1(0), VorlaPadEdit_tbl, IR_PANEL),
    ktr_row_node("M/E-1", arg1(1), VorlaPadEdit_tbl, IR_PANEL),
    ktr_row_node("M/E-2", arg1(2), VorlaPadEdit_tbl, IR_PANEL),
    ktr_row_node("M/E-3", arg1(3), VorlaPadEdit_tbl, IR_PANEL),
    byte("Attachment Setting Mode", 0x1062),
    byte("Macro 2nd Recall Mode", 0x1070),
    byte("Macro Recall Override", 0x106F),
    byte("Attached Button Indication", 0x1073),
    KTR_ROW_END,
};

#undef ES_DEVICES

} // namespace

// "Engineering Setup@Panel@Operation".
const CmdString_t EngSetupV02H06_tbl[] = {
    {"Button Tally", 0, 0x1027, 0, TallyType_tbl, pnlope_enc_byte_std, pnl_dec_byte_std, -1, IR_PANEL, 0, 0},
    byte("Trans Rate Display", 0x1028),
    byte("S-Bus Name Link", 0x104C),
    byte("Source/Dest Name", 0x1005),
    byte("Name Display Mode", 0x1006),
    byte("Main Split Fader", 0x100F),
    ktr_row_node("Custom Button", 0, CustomButton_tbl, IR_PANEL),
    ktr_row_node("Effect Mode", 0, EffectMode_tbl, D_ALL),
    ktr_row_node("Vorla Pad Mode", 0, VorlaPadMode_tbl, IR_PANEL),
    ktr_row_node("Sensitivity", 0, Sensitivity_tbl, IR_PANEL),
    ktr_row_node("Macro", 0, Macro_tbl, IR_PANEL),
    KTR_ROW_END,
};

// "Engineering Setup@Panel@Maintenance".
const CmdString_t EngSetupV02H07_tbl[] = {
    byte("LCD Brightness", 0x1018),
    byte("LED Brightness", 0x1019),
    byte("Switch Brightness", 0x101A),
    byte("Alarm", 0x101B),
    KTR_ROW_END,
};
