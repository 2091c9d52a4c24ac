// The Snapshot branch of the switcher tree: its tables. The root row sets
// the snapshot region code; the kind rows set the register kind
// (num_arg2), the region rows the region (num_arg1); below Clip Event the
// channel rows set the frame-memory channel code (num_arg2).
#include "varnix/menutree/switcher/snapshot/snapshot.h"

#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/switcher/snapshot/ss_common.h"
#include "varnix/menutree/switcher/snapshot/ss_master.h"

namespace {

// Flag byte of the register, list and most attribute rows.
constexpr uint32_t F46 = 0x46000000u;

constexpr uint32_t kind(int k) { return commondata(CD_NUMARG2, static_cast<uint32_t>(k)); }
constexpr uint32_t region(int r) { return commondata(CD_NUMARG1, static_cast<uint32_t>(r)); }

constexpr CmdString_t reg_op(const char *name, uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec)
{
    return ktr_row_leaf(name, commondata(CD_NONE, 0, F46), cmd1, cmd2, enc, dec);
}

} // namespace

// Clip events: the attributes of one channel of a user region's register.
const CmdString_t SnapshotSnapshotClipEvent_tbl[] = {
    ktr_row_leaf("Event", 0, SS_CMD1_SNAPSHOT, SS_CLIP_EVENT, ktr_enc_ss_clip_attribute, ktr_dec_ss_clip_attribute),
    ktr_row_leaf("AutoPlay", 0, SS_CMD1_SNAPSHOT, SS_CLIP_AUTOPLAY, ktr_enc_ss_clip_attribute,
                 ktr_dec_ss_clip_attribute),
    ktr_row_leaf("Loop", 0, SS_CMD1_SNAPSHOT, SS_CLIP_LOOP, ktr_enc_ss_clip_attribute, ktr_dec_ss_clip_attribute),
    ktr_row_leaf("Name", 0, SS_CMD1_SNAPSHOT, SS_CLIP_NAME, ktr_enc_ss_clip_attribute, ktr_dec_ss_clip_attribute),
    ktr_row_leaf("StartTc", 0, SS_CMD1_SNAPSHOT, SS_CLIP_STARTTC, ktr_enc_ss_clip_attribute,
                 ktr_dec_ss_clip_attribute),
    ktr_row_leaf("StopTc", 0, SS_CMD1_SNAPSHOT, SS_CLIP_STOPTC, ktr_enc_ss_clip_attribute, ktr_dec_ss_clip_attribute),
    KTR_ROW_END,
};

// A user region's clip-event list and its frame-memory channels (num_arg2
// the channel code).
const CmdString_t SnapshotSnapshotClipSubRegion_tbl[] = {
    ktr_row_leaf("List", commondata(CD_NONE, 0, 0x40000000u), SS_CMD1_SNAPSHOT, 0x00, ktr_enc_ss_clip_event_list,
                 ktr_dec_ss_clip_event_list),
    ktr_row_branch("FM1", kind(0x6E), 0, 0, SnapshotSnapshotClipEvent_tbl),
    ktr_row_branch("FM2", kind(0x6F), 0, 0, SnapshotSnapshotClipEvent_tbl),
    ktr_row_branch("FM3", kind(0x70), 0, 0, SnapshotSnapshotClipEvent_tbl),
    ktr_row_branch("FM4", kind(0x71), 0, 0, SnapshotSnapshotClipEvent_tbl),
    ktr_row_branch("FM5", kind(0x72), 0, 0, SnapshotSnapshotClipEvent_tbl),
    ktr_row_branch("FM6", kind(0x73), 0, 0, SnapshotSnapshotClipEvent_tbl),
    ktr_row_branch("FM7", kind(0x74), 0, 0, SnapshotSnapshotClipEvent_tbl),
    ktr_row_branch("FM8", kind(0x75), 0, 0, SnapshotSnapshotClipEvent_tbl),
    KTR_ROW_END,
};

const CmdString_t SnapshotSnapshotClipRegion_tbl[] = {
    ktr_row_branch("User1", region(5), 0, 0, SnapshotSnapshotClipSubRegion_tbl),
    ktr_row_branch("User2", region(6), 0, 0, SnapshotSnapshotClipSubRegion_tbl),
    ktr_row_branch("User3", region(7), 0, 0, SnapshotSnapshotClipSubRegion_tbl),
    ktr_row_branch("User4", region(8), 0, 0, SnapshotSnapshotClipSubRegion_tbl),
    ktr_row_branch("User5", region(9), 0, 0, SnapshotSnapshotClipSubRegion_tbl),
    ktr_row_branch("User6", region(10), 0, 0, SnapshotSnapshotClipSubRegion_tbl),
    ktr_row_branch("User7", region(11), 0, 0, SnapshotSnapshotClipSubRegion_tbl),
    ktr_row_branch("User8", region(12), 0, 0, SnapshotSnapshotClipSubRegion_tbl),
    KTR_ROW_END,
};

const CmdString_t SnapshotSnapshotAttribRegionKey_tbl[] = {
    ktr_row_leaf("List", 0, SS_CMD1_SNAPSHOT, 0x00, ktr_enc_ss_list, ktr_dec_ss_list),
    KTR_ROW_END,
};

const CmdString_t SnapshotSnapshotAttribRegion_tbl[] = {
    ktr_row_leaf("List", 0, SS_CMD1_SNAPSHOT, 0x00, ktr_enc_ss_list, ktr_dec_ss_list),
    ktr_row_leaf("Temporary Duration", 0, SS_CMD1_SNAPSHOT, SS_OP_DURATION, ktr_enc_ss_attribute,
                 ktr_dec_ss_attribute),
    ktr_row_branch("Key1", kind(2), 0, 0, SnapshotSnapshotAttribRegionKey_tbl),
    ktr_row_branch("Key2", kind(3), 0, 0, SnapshotSnapshotAttribRegionKey_tbl),
    ktr_row_branch("Key3", kind(4), 0, 0, SnapshotSnapshotAttribRegionKey_tbl),
    ktr_row_branch("Key4", kind(5), 0, 0, SnapshotSnapshotAttribRegionKey_tbl),
    KTR_ROW_END,
};

const CmdString_t SnapshotSnapshotAttrib_tbl[] = {
    ktr_row_branch("M/E-1", region(2), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("M/E-2", region(3), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("M/E-3", region(4), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("P/P", region(1), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("User1", region(5), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("User2", region(6), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("User3", region(7), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("User4", region(8), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("User5", region(9), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("User6", region(10), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("User7", region(11), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("User8", region(12), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("VQE1", region(13), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("VQE2", region(14), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("VQE3", region(15), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("VQE4", region(16), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("VQE5", region(17), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("VQE6", region(18), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("VQE7", region(19), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("VQE8", region(20), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("RTR", region(21), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("M/E-1 Sub", region(23), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("M/E-2 Sub", region(24), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("M/E-3 Sub", region(25), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("P/P Sub", region(22), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    // Both spellings of the hold row are served.
    reg_op("XPT Hold", SS_CMD1_SNAPSHOT, SS_OP_XPTHOLD, ktr_enc_ss_attribute, ktr_dec_ss_attribute),
    reg_op("Xpt Hold", SS_CMD1_SNAPSHOT, SS_OP_XPTHOLD, ktr_enc_ss_attribute, ktr_dec_ss_attribute),
    reg_op("Effect Dissolve", SS_CMD1_SNAPSHOT, SS_OP_DISSOLVE, ktr_enc_ss_attribute, ktr_dec_ss_attribute),
    reg_op("Duration", SS_CMD1_SNAPSHOT, SS_OP_DURATION, ktr_enc_ss_attribute, ktr_dec_ss_attribute),
    reg_op("GPI", SS_CMD1_SNAPSHOT, SS_OP_GPI, ktr_enc_ss_attribute, ktr_dec_ss_attribute),
    ktr_row_leaf("Auto Transition", 0, SS_CMD1_SNAPSHOT, SS_OP_AUTOTRANS, ktr_enc_ss_attribute, ktr_dec_ss_attribute),
    ktr_row_leaf("Recall Mode", commondata(CD_AID, SS_AID_KEYSS), 0x04, SS_OP_RECALLMODE, ktr_enc_ss_attribute,
                 ktr_dec_ss_attribute),
    ktr_row_leaf("Recall", 0, SS_CMD1_SUBRECALL, 0x00, ktr_enc_ss_keystorerecall, ktr_dec_ss_keystorerecall),
    KTR_ROW_END,
};

const CmdString_t SnapshotSnapshotMiscRegion_tbl[] = {
    ktr_row_leaf("Store", 0, SS_CMD1_STORE, 0x00, ktr_enc_ss_storerecall, ktr_dec_ss_storerecall),
    ktr_row_leaf("Recall", 0, SS_CMD1_RECALL, 0x00, ktr_enc_ss_storerecall, ktr_dec_ss_storerecall),
    KTR_ROW_END,
};

const CmdString_t SnapshotSnapshotMisc_tbl[] = {
    ktr_row_branch("M/E-1", region(2), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("M/E-2", region(3), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("M/E-3", region(4), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("P/P", region(1), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("M/E-1 Sub", region(23), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("M/E-2 Sub", region(24), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("M/E-3 Sub", region(25), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("P/P Sub", region(22), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("User1", region(5), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("User2", region(6), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("User3", region(7), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("User4", region(8), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("User5", region(9), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("User6", region(10), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("User7", region(11), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    ktr_row_branch("User8", region(12), 0, 0, SnapshotSnapshotMiscRegion_tbl),
    KTR_ROW_END,
};

const CmdString_t SnapshotSnapshot_tbl[] = {
    ktr_row_branch("Attribute", 0, 0, 0, SnapshotSnapshotAttrib_tbl),
    reg_op("Lock", SS_CMD1_SNAPSHOT, SS_OP_LOCK, ktr_enc_ss_register, ktr_dec_ss_register),
    reg_op("UnLock", SS_CMD1_SNAPSHOT, SS_OP_UNLOCK, ktr_enc_ss_register, ktr_dec_ss_register),
    reg_op("Copy", SS_CMD1_SNAPSHOT, SS_OP_COPY, ktr_enc_ss_register, ktr_dec_ss_register),
    reg_op("Move", SS_CMD1_SNAPSHOT, SS_OP_MOVE, ktr_enc_ss_register, ktr_dec_ss_register),
    reg_op("Swap", SS_CMD1_SNAPSHOT, SS_OP_SWAP, ktr_enc_ss_register, ktr_dec_ss_register),
    reg_op("Rename", SS_CMD1_SNAPSHOT, SS_OP_LABEL, ktr_enc_ss_register, ktr_dec_ss_register),
    reg_op("Delete", SS_CMD1_SNAPSHOT, SS_OP_DELETE, ktr_enc_ss_register, ktr_dec_ss_register),
    ktr_row_leaf("Recall", 0, SS_CMD1_SUBRECALL, 0x00, ktr_enc_ss_keystorerecall, ktr_dec_ss_keystorerecall),
    ktr_row_leaf("Store", 0, SS_CMD1_SUBSTORE, 0x00, ktr_enc_ss_keystorerecall, ktr_dec_ss_keystorerecall),
    ktr_row_branch("Clip Event", 0, 0, 0, SnapshotSnapshotClipRegion_tbl),
    ktr_row_branch("Misc", 0, 0, 0, SnapshotSnapshotMisc_tbl),
    ktr_row_leaf("Current Register", 0, SS_CMD1_SNAPSHOT, SS_OP_CURRENT, ktr_enc_byte_std,
                 ktr_dec_ss_current_register),
    ktr_row_branch("M/E-1", region(2), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("M/E-2", region(3), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("M/E-3", region(4), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_branch("P/P", region(1), 0, 0, SnapshotSnapshotAttribRegion_tbl),
    ktr_row_byte("MP2 Auto Correct", commondata(CD_EA, SS_EA), SS_CMD1_MP2, 0x00),
    KTR_ROW_END,
};

const CmdString_t SnapshotSubSnapshotRegion_tbl[] = {
    reg_op("List", SS_CMD1_SUB, 0x00, ktr_enc_ss_list, ktr_dec_ss_list),
    reg_op("Pattern Attribute", SS_CMD1_WIPEPTN, 0x00, ktr_enc_ss_wipe_patternattr, ktr_dec_ss_wipe_patternattr),
    ktr_row_leaf("Current Register", 0, SS_CMD1_SUB, SS_OP_CURRENT, ktr_enc_sub_ss_currrentreg,
                 ktr_dec_sub_ss_currrentreg),
    KTR_ROW_END,
};

const CmdString_t SnapshotSubSnapshot_tbl[] = {
    ktr_row_branch("M/E-1", region(2), 0, 0, SnapshotSubSnapshotRegion_tbl),
    ktr_row_branch("M/E-2", region(3), 0, 0, SnapshotSubSnapshotRegion_tbl),
    ktr_row_branch("M/E-3", region(4), 0, 0, SnapshotSubSnapshotRegion_tbl),
    ktr_row_branch("P/P", region(1), 0, 0, SnapshotSubSnapshotRegion_tbl),
    ktr_row_branch("M/E-1 Sub", region(23), 0, 0, SnapshotSubSnapshotRegion_tbl),
    ktr_row_branch("M/E-2 Sub", region(24), 0, 0, SnapshotSubSnapshotRegion_tbl),
    ktr_row_branch("M/E-3 Sub", region(25), 0, 0, SnapshotSubSnapshotRegion_tbl),
    ktr_row_branch("P/P Sub", region(22), 0, 0, SnapshotSubSnapshotRegion_tbl),
    reg_op("Lock", SS_CMD1_SUB, SS_OP_LOCK, ktr_enc_sub_ss_register, ktr_dec_sub_ss_register),
    reg_op("UnLock", SS_CMD1_SUB, SS_OP_UNLOCK, ktr_enc_sub_ss_register, ktr_dec_sub_ss_register),
    reg_op("Copy", SS_CMD1_SUB, SS_OP_COPY, ktr_enc_sub_ss_register, ktr_dec_sub_ss_register),
    reg_op("Move", SS_CMD1_SUB, SS_OP_MOVE, ktr_enc_sub_ss_register, ktr_dec_sub_ss_register),
    reg_op("Swap", SS_CMD1_SUB, SS_OP_SWAP, ktr_enc_sub_ss_register, ktr_dec_sub_ss_register),
    reg_op("Rename", SS_CMD1_SUB, SS_OP_LABEL, ktr_enc_sub_ss_register, ktr_dec_sub_ss_register),
    reg_op("Delete", SS_CMD1_SUB, SS_OP_DELETE, ktr_enc_sub_ss_register, ktr_dec_sub_ss_register),
    ktr_row_leaf("Recall", 0, SS_CMD1_SUBRECALL, 0x00, ktr_enc_ss_wipestorerecall, ktr_dec_ss_wipestorerecall),
    ktr_row_leaf("Store", 0, SS_CMD1_SUBSTORE, 0x00, ktr_enc_ss_wipestorerecall, ktr_dec_ss_wipestorerecall),
    KTR_ROW_END,
};

const CmdString_t Snapshot_tbl[] = {
    ktr_row_branch("Master Snapshot", commondata(CD_AID, 15), 0, 0, SnapshotV01_tbl),
    ktr_row_branch("Snapshot", kind(SS_KIND_SNAPSHOT), 0, 0, SnapshotSnapshot_tbl),
    ktr_row_branch("Wipe Snapshot", kind(SS_KIND_WIPE), 0, 0, SnapshotSubSnapshot_tbl),
    ktr_row_branch("VQE Snapshot", kind(SS_KIND_VQEWIPE), 0, 0, SnapshotSubSnapshot_tbl),
    ktr_row_branch("Key Snapshot", kind(SS_KIND_KEY1), 0, 0, SnapshotSnapshot_tbl),
    KTR_ROW_END,
};
