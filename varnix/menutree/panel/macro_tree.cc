// The menu tables under "Macro" (also "MACRO" and "MCRO"): the macro
// registers of the timeline group (list, lock, copy, delete, rename), the
// macro attachments, the on-line edit of the panel's work register and the
// clip recalls of the frame memories.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/panel/panel_tree.h"
#include "varnix/menutree/panel/tree_local.h"
#include "varnix/menutree/tree_rows.h"

using namespace pnltree;

namespace {

// The macro registers are region 68 of the timeline group.
inline constexpr int MACRO_REGION = 68;
// Frame memories FM1 to FM8.
inline constexpr int CLIP_FRAMEMEMS = 8;

constexpr CmdString_t Macro_V01_tbl[] = {
    ktr_row_leaf("List", arg1(MACRO_REGION), 0x0020, 0, effect_enc_regstat, effect_dec_regstat),
    ktr_row_node("Lock", 0, EffectV01H02_tbl),
    ktr_row_node("Copy", 0, EffectV01H03_tbl),
    ktr_row_node("Delete", 0, EffectV01H06_tbl),
    ktr_row_node("Rename", 0, EffectV01H07_tbl),
    KTR_ROW_END,
};

constexpr CmdString_t Macro_V02_tbl[] = {
    ktr_row_leaf("All Clear", aid(PNL_GRP_MACROOPE), 0x0000, 0, pnl_enc_byte_std, pnl_dec_byte_std),
    ktr_row_leaf("List", aid(PNL_GRP_MACROOPE), 0x0001, 0, pnl_enc_macro_attach_list, pnl_dec_macro_attach_list),
    KTR_ROW_END,
};

constexpr CmdString_t FileV04H02C0101_tbl[] = {
    ktr_row_leaf("Recall", 0, 0x0003, 0, pnl_enc_short_std, pnl_dec_short_std),
    ktr_row_leaf("Macro Edit Mode", 0, 0x0004, 0, pnl_enc_byte_std, pnl_dec_byte_std),
    ktr_row_leaf("Remain Macro Event Cell", 0, 0x0005, 0, pnl_enc_short_std, pnl_dec_short_std),
    ktr_row_leaf("Current Macro Register Info", 0, 0x0006, 0, pnl_enc_short_x2_std, pnl_dec_short_x2_std),
    ktr_row_leaf("Insert", 0, 0x0007, 0, pnl_enc_byte_std, nullptr),
    ktr_row_leaf("Modify", 0, 0x0008, 0, pnl_enc_short_x2_std, nullptr),
    ktr_row_leaf("Delete", 0, 0x0009, 0, pnl_enc_short_x2_std, nullptr),
    ktr_row_leaf("Macro Event Edit Range", 0, 0x000A, 0, pnl_enc_short_x2_std, pnl_dec_short_x2_std),
    ktr_row_leaf("Run", 0, 0x000B, 0, pnl_enc_byte_std, nullptr),
    ktr_row_leaf("Macro Insert Mode", 0, 0x000C, 0, pnl_enc_byte_std, pnl_dec_byte_std),
    ktr_row_leaf("Insert Enable Flag", 0, 0x000D, 0, pnl_enc_byte_std, pnl_dec_byte_std),
    ktr_row_leaf("Current Work Register Event Data", 0, 0x000E, 0, pnl_enc_macro_eventdata, nullptr),
    ktr_row_leaf("Current Work Register Modify Flag", 0, 0x000F, 0, pnl_enc_macroregflag, pnl_dec_macroregflag),
    KTR_ROW_END,
};

constexpr auto Macro_ClipRecall_tbl = run<CLIP_FRAMEMEMS>([](int i) {
    constexpr const char *names[CLIP_FRAMEMEMS] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};
    return ktr_row_leaf(names[i], arg1(i), 0x0011, 0, pnl_enc_macro_cliprecall, nullptr);
});

} // namespace

const CmdString_t FileV04H02C01_tbl[] = {
    ktr_row_node("On Line Edit", aid(PNL_GRP_MACROOPE), FileV04H02C0101_tbl),
    KTR_ROW_END,
};

const CmdString_t Macro_tbl[] = {
    ktr_row_node("Register", aid(PNL_GRP_TIMELINE), Macro_V01_tbl),
    ktr_row_node("Attachment", 0, Macro_V02_tbl),
    ktr_row_node("Reg", aid(PNL_GRP_MACROOPE), FileV04H02C01_tbl),
    ktr_row_node("Clip Recall", aid(PNL_GRP_MACROOPE), Macro_ClipRecall_tbl.data()),
    KTR_ROW_END,
};
