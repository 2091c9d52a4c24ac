// Page switching: the search of the row offered for a requested page (its
// configuration variants, redirects and filters), the creation of the
// page's objects, the two page sites with their histories, and the
// top-menu memory.
#include "qx2/runtime/page.h"

#include "common/panel_env.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/diag/diag.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/page_search.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/unitnames.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

PageTable *Page = nullptr;
// GL_NowPage holds the id CreatePage settled on before SearchPageTable applied its configuration
// variants, so it can differ from Page->id, the row really shown. GL_CreatePage is where
// HistoryBack and HistoryFwd leave the page they want opened; they do not open it themselves.
uint32_t GL_NowPage = 0, GL_PrevPage = 0, GL_CreatePage = 0;
const char *const *GL_NowTree = nullptr;
// First path text of the open page. CreatePage compares it with the new row's to decide whether
// the top menu must be announced again, so emptying it makes the next page with a non-empty path
// announce itself.
char NowTopMenu[256] = "";
// OmoteFlag picks the site whose current page and history CreatePage updates: nonzero for Omote, 0
// for Ura. OmoteChange marks the next page opened as a turn to the other site; CreatePage clears
// it once that page has been found.
int OmoteFlag = 1, OmoteChange = 0;
uint32_t GL_OmoteNowPage = 0x110000, GL_OmotePrevPage = 0x110000;
uint32_t GL_UraNowPage = 0x110000, GL_UraPrevPage = 0x110000;
uint32_t Omote_History[50], Ura_History[50];
// For each site, the index of the current entry and of the last valid one. Both are -1 while the
// history is empty and never pass 49; entries above the Max pointer are stale and must not be
// read.
int Omote_History_NowPtr = -1, Omote_History_MaxPtr = -1, Ura_History_NowPtr = -1, Ura_History_MaxPtr = -1;
int GL_AllPageDisplayMode = 0;
int GL_Macro_Offline_Store = 0, GL_Macro_Online_TrueOrFalse = 0, GL_MenuMacro_Edit = 0;
int GL_Progressbar_Restore_End = 0;

// The row order matters: TopMenu_ForPage finds the first five rows by position and the others by
// the top byte of `last`. CreatePage overwrites `last` only with a page that maps to the same row,
// so that top byte keeps matching. "Setup" shares 0x73 with "Engineering Setup" and stands after
// it, so a lookup by page gives the latter.
TopMenuRow TopMenu[] = {
    {"M/E-1", 0x11110000}, {"M/E-2", 0x12110000}, {"M/E-3", 0x13110000}, {"PGM/PST", 0x14110000},
    {"Frame Memory", 0x21110000}, {"Color Bkgd", 0x22100000}, {"Aux/Mon", 0x23110000}, {"CCR", 0x24110000},
    {"Copy/Swap", 0x31110000}, {"Misc", 0x32110000}, {"Status", 0x33110000}, {"VQE", 0x41110000},
    {"Global Effect", 0x42110000}, {"Router", 0x51110000}, {"SP", 0x52110000}, {"Device", 0x53210000},
    {"Macro", 0x54120000}, {"Key Frame", 0x61110000}, {"Effect", 0x62110000}, {"Snapshot", 0x63110000},
    {"Shotbox", 0x64110000}, {"File", 0x71110000}, {"User Setup", 0x72110000},
    {"Engineering Setup", 0x73110000}, {"Setup", 0x73110000}, {"Diag", 0x74110000}, {"Top", 0x00110000},
    {nullptr, 0},
};

namespace {

constexpr uint32_t kMaintenancePage = 0x99990000;

// The top menus this program wrote whose answers ("add TopMenu" reads the
// item back) have not come yet, oldest first. The panel answers them in
// order, but late when the machine is busy: by then another page may be
// open, and the answer is no key press to act on.
constexpr int kAwaitedAnswers = 8;
// Entries 0 to AwaitedCount - 1 are valid, oldest first.
char AwaitedTopMenu[kAwaitedAnswers][64];
int AwaitedCount = 0;

void await_topmenu_answer(const char *name)
{
    // A full list gives up its oldest entry, which keeps the index below in range: with 8 waiting,
    // entries 1 to 7 move to 0 to 6, the count falls to 7 and the new name goes into entry 7.
    if (AwaitedCount == kAwaitedAnswers) {
        std::memmove(AwaitedTopMenu[0], AwaitedTopMenu[1], sizeof AwaitedTopMenu[0] * (kAwaitedAnswers - 1));
        AwaitedCount--;
    }
    ktr_strncpy(AwaitedTopMenu[AwaitedCount++], name, sizeof AwaitedTopMenu[0]);
}

bool swr_type_in(std::initializer_list<uint32_t> list) { return in(static_cast<uint32_t>(SYS_RefSwrType), list); }
bool target_in(std::initializer_list<uint32_t> list) { return in(static_cast<uint32_t>(SYS_TargetSwrType), list); }
bool dual_link() { return isDualProc_DualLink() || isSingleProc_DualLink(); }
int ref_vqe_model() { return GL_VqeModel[RefVqeIndex()]; }
int ref_vqe_sdi() { return GL_VqeSdiIF[RefVqeIndex()]; }
// The count is tested first because entry 0 is dereferenced; with no switcher configured the
// answer is false.
bool first_swr_low_format() { return SYS_MySwrMax > 0 && DEV_MySwr[0]->active_line < 4; }

// Replaces bits 8-15 and leaves the rest: 0x12350000 with v = 2 gives 0x12350200. v must fit in
// eight bits, or it would spill into the page digit at bit 16.
uint32_t with_variant(uint32_t id, uint32_t v) { return (id & 0xFFFF00FFu) | (v << 8); }

// ---- Conditions of the page search's rules on the system state.

bool always() { return true; }
bool three_d_mode() { return SYS_3DMode == 1; }
bool any_bank_mp2() { return isMP2Setting() == 1; }
bool dp_dual_link() { return isDualProc_DualLink() != 0; }
bool first_vqe_model5() { return GL_VqeModel[0] == 5; }
bool fmem_new() { return SYS_FmemV6 != 0; }
bool fmem_old() { return !SYS_FmemV6; }

// Reference switcher type.
bool ref_swr_100() { return SYS_RefSwrType == 0x100; }
bool ref_swr_200_400() { return swr_type_in({0x200, 0x400}); }
bool ref_swr_1_2_4_8() { return swr_type_in({1, 2, 4, 8}); }
bool ref_swr_not_40_80_100() { return !swr_type_in({0x40, 0x80, 0x100}); }

// Target switcher type.
bool target_100() { return SYS_TargetSwrType == 0x100; }
bool target_not_100() { return SYS_TargetSwrType != 0x100; }
bool target_40_80() { return target_in({0x40, 0x80}); }
bool target_40_80_100() { return target_in({0x40, 0x80, 0x100}); }
bool target_40_80_200_400() { return target_in({0x40, 0x80, 0x200, 0x400}); }
bool target_100_200_400() { return target_in({0x100, 0x200, 0x400}); }
bool target_1_2_4_8() { return target_in({1, 2, 4, 8}); }
bool target_40_80_fc_board2() { return target_40_80() && isFCBoardExist(2); }

// One of my switchers has model type 0x40, 0x80 or 0x100.
bool my_swr_model_40_80_100()
{
    for (int i = 0; i < SYS_MySwrMax; i++)
        if (in(static_cast<uint32_t>(DEV_MySwr[i]->model), {0x40, 0x80, 0x100}))
            return true;
    return false;
}

// The selected unit of the install list: a switcher, or the menu while the
// target switcher type is 1 or 2.
bool install_unit_swr() { return !std::strncmp(Install_SelectedName(), "SWR", 3); }
bool install_unit_menu_target_1_2() { return !std::strcmp(Install_SelectedName(), "Menu") && target_in({1, 2}); }

// The reference effects processor's model and SDI interface.
bool ref_vqe_model_1_2() { return ref_vqe_model() == 1 || ref_vqe_model() == 2; }
bool ref_vqe_model_0_3() { return ref_vqe_model() == 0 || ref_vqe_model() == 3; }
bool ref_vqe_model_4_5() { return ref_vqe_model() == 4 || ref_vqe_model() == 5; }
bool ref_vqe_model_2_4_sdi() { return (ref_vqe_model() == 2 || ref_vqe_model() == 4) && ref_vqe_sdi() == 1; }
bool vqe_1080p_3g() { return is1080P_3G_VQE() != 0; }

// Effects processor i (0 or 1) is of model 2, or of model 4 with the SDI
// interface.
bool vqe_sdi_model(int i) { return GL_VqeModel[i] == 2 || (GL_VqeModel[i] == 4 && GL_VqeSdiIF[i]); }
bool no_vqe_sdi_model() { return !(vqe_sdi_model(0) || vqe_sdi_model(1)); }
bool no_vqe_monitor_output() { return is1080P_3G_VQE() || no_vqe_sdi_model(); }

// Two neighbouring channel links of a side are set.
bool brick_links_ch14() { return (SYS_CombineCh[1] && SYS_CombineCh[2]) || (SYS_CombineCh[2] && SYS_CombineCh[3]); }
bool brick_links_ch58() { return (SYS_CombineCh[5] && SYS_CombineCh[6]) || (SYS_CombineCh[6] && SYS_CombineCh[7]); }

// The format-converter pages of the switcher set-up.
bool fc_output_usable() { return SYS_RefSwrActiveLine != 6 && SYS_3DMode != 1 && isFCBoardExist(1); }
bool no_input_fc_adjust() { return !(target_40_80_100() && isFCBoardExist(0)); }
bool no_output_fc_adjust() { return !(target_40_80_100() && fc_output_usable()); }
bool no_fc_output_assign() { return !(target_40_80() && fc_output_usable()); }

// The Combiner Priority variant of four combine flags from `first`:
// .100 to .700 by which channels are joined.
uint32_t combine_variant(int first)
{
    // One pattern of the four flags, as 0 or 1, and the variant bits it stands for, already
    // shifted into place.
    struct Links {
        int f[4];
        uint32_t variant;
    };
    static constexpr Links kLinks[] = {
        {{1, 1, 0, 0}, 0x100}, {{1, 1, 1, 0}, 0x200}, {{0, 1, 1, 0}, 0x300},
        {{0, 1, 1, 1}, 0x400}, {{0, 0, 1, 1}, 0x500}, {{1, 1, 1, 1}, 0x600},
    };
    for (const Links &l : kLinks) {
        // All four flags must agree, and any nonzero flag counts as 1. Flags 0,1,1,0 give 0x300.
        // With all four set the third channel's SYS_CombineCh entry decides between 0x600 and
        // 0x700; for first = 4 that is entry 6.
        bool same = true;
        for (int i = 0; i < 4; i++)
            same = same && (SYS_Combine[first + i] ? 1 : 0) == l.f[i];
        if (same)
            return (l.variant == 0x600 && SYS_CombineCh[first + 2]) ? 0x700 : l.variant;
    }
    // Patterns the table does not list, such as no flag set or 1,0,0,1, share the variant of the
    // first pair.
    return 0x100;
}
// Used as a rule's `otherwise`, so it runs only when none of the rule's choices holds. The id
// argument is there to fit the pointer type; it can be ignored because the rule names a single
// page.
uint32_t combiner_ch14_by_links(uint32_t) { return PAGE_GLBEFF_COMBINER_CH14 | combine_variant(0); }
uint32_t combiner_ch58_by_links(uint32_t) { return PAGE_GLBEFF_COMBINER_CH58 | combine_variant(4); }

// ---- Rule tables.

// One alternative of a rule: when `when` holds, the page shown is `page`
// (CHOOSE_PAGE), the variant `page` of the requested id (CHOOSE_VARIANT:
// the id's bits 8-15), or none (CHOOSE_NONE: the request is refused).
enum ChoiceKind : uint8_t { CHOOSE_PAGE, CHOOSE_VARIANT, CHOOSE_NONE };
struct PageChoice {
    // Called anew at each search and not cached, so a changed setting counts from the next lookup
    // on.
    bool (*when)();
    ChoiceKind kind;
    uint32_t page;
};
constexpr PageChoice show(bool (*when)(), uint32_t page) { return {when, CHOOSE_PAGE, page}; }
constexpr PageChoice variant(bool (*when)(), uint32_t v) { return {when, CHOOSE_VARIANT, v}; }
constexpr PageChoice refuse(bool (*when)()) { return {when, CHOOSE_NONE, 0}; }

// A rule: the requested ids it applies to (0 ends the list), its
// alternatives in order (the first that holds decides; a missing `when`
// ends the list) and, when none holds, the page `otherwise` gives (none:
// the id stays).
struct PageRule {
    // Slots not written in a table are zero, which is what ends a shorter list. A list that fills
    // all ten needs no end mark, since apply_rules also stops at the array's size.
    uint32_t asked[10];
    PageChoice choices[4];
    uint32_t (*otherwise)(uint32_t id);
};

// Walks the rules in order, each on the id the rules above it left; 0 as
// soon as one refuses the request.
template <size_t N>
uint32_t apply_rules(const PageRule (&rules)[N], uint32_t id)
{
    // The walk does not stop at the first rule that applies, so an id produced by one rule is
    // looked up again in the rules below it. Moving a rule can therefore change the result if its
    // output is another rule's input.
    for (const PageRule &r : rules) {
        bool asked = false;
        for (int i = 0; i < 10 && r.asked[i] && !asked; i++)
            asked = r.asked[i] == id;
        if (!asked)
            continue;
        const PageChoice *c = r.choices;
        // Stops at the first choice that holds, at an empty one, or after the fourth. The bound is
        // tested before the choice is read, because rules such as the Brick ones fill all four
        // slots and have no empty one to stop at.
        while (c < r.choices + 4 && c->when && !c->when())
            c++;
        // A choice with a condition left here is the one that held; an empty slot or the end of
        // the array means none did.
        if (c < r.choices + 4 && c->when) {
            if (c->kind == CHOOSE_NONE)
                return 0;
            id = c->kind == CHOOSE_VARIANT ? with_variant(id, c->page) : c->page;
        } else if (r.otherwise) {
            id = r.otherwise(id);
        }
    }
    return id;
}

// Stage 1: the variant of a page that the system configuration asks for.
const PageRule kVariantRules[] = {
    {{PAGE_CCR1_YUV_CLIP, PAGE_CCR2_YUV_CLIP}, {variant(ref_swr_200_400, 1)}, nullptr},
    {{PAGE_GLBEFF_STATUS},
     {show(three_d_mode, PAGE_GLBEFF_STATUS_3D), show(dp_dual_link, PAGE_GLBEFF_STATUS_DP),
      show(first_vqe_model5, PAGE_GLBEFF_STATUS_M5)},
     nullptr},
    {{PAGE_GLBEFF_COMBINER_CH14},
     {show(three_d_mode, PAGE_GLBEFF_COMBINER_CH14_3D), show(dp_dual_link, PAGE_GLBEFF_COMBINER_CH14_DP),
      show(first_vqe_model5, PAGE_GLBEFF_COMBINER_CH14_M5)},
     combiner_ch14_by_links},
    {{PAGE_GLBEFF_COMBINER_CH58},
     {show(three_d_mode, PAGE_GLBEFF_COMBINER_CH58_3D), show(dp_dual_link, PAGE_GLBEFF_COMBINER_CH58_DP)},
     combiner_ch58_by_links},
    {{PAGE_GLBEFF_BRICK_CH14},
     {show(three_d_mode, PAGE_GLBEFF_BRICK_CH14_3D), show(dp_dual_link, PAGE_GLBEFF_BRICK_CH14_DP),
      show(brick_links_ch14, PAGE_GLBEFF_BRICK_CH14_LINKED), show(always, PAGE_GLBEFF_BRICK_CH14_UNLINKED)},
     nullptr},
    {{PAGE_GLBEFF_BRICK_CH58},
     {show(three_d_mode, PAGE_GLBEFF_BRICK_CH58_3D), show(dp_dual_link, PAGE_GLBEFF_BRICK_CH58_DP),
      show(brick_links_ch58, PAGE_GLBEFF_BRICK_CH58_LINKED), show(always, PAGE_GLBEFF_BRICK_CH58_UNLINKED)},
     nullptr},
    {{PAGE_GLBEFF_SHADOW_CH14},
     {show(three_d_mode, PAGE_GLBEFF_SHADOW_CH14_3D), show(dp_dual_link, PAGE_GLBEFF_SHADOW_CH14_DP),
      show(first_vqe_model5, PAGE_GLBEFF_SHADOW_CH14_M5)},
     nullptr},
    {{PAGE_GLBEFF_SHADOW_CH58},
     {show(three_d_mode, PAGE_GLBEFF_SHADOW_CH58_3D), show(dp_dual_link, PAGE_GLBEFF_SHADOW_CH58_DP)},
     nullptr},
    {{PAGE_GLBEFF_3D_MODE_CH14, PAGE_GLBEFF_3D_MODE_CH58, PAGE_GLBEFF_COMBINE_GP_CH14},
     {variant(three_d_mode, 2), variant(dp_dual_link, 1)},
     nullptr},
    {{PAGE_GLBEFF_COMBINE_GP_CH58},
     {show(three_d_mode, PAGE_GLBEFF_COMBINE_GP_CH58_3D), show(dp_dual_link, PAGE_GLBEFF_COMBINE_GP_CH58_DP)},
     nullptr},
    {{PAGE_SETUP_UNIT_CONFIG, PAGE_SETUP_UNIT_CONFIG_SWR},
     {show(install_unit_swr, PAGE_SETUP_UNIT_CONFIG_SWR),
      show(install_unit_menu_target_1_2, PAGE_SETUP_UNIT_CONFIG_MENU), show(always, PAGE_SETUP_UNIT_CONFIG_EMPTY)},
     nullptr},
    {{PAGE_SWR_PGM_CONFIG}, {show(always, PAGE_SWR_PGM_CONFIG_1)}, nullptr},
    {{PAGE_STATUS}, {show(ref_swr_100, PAGE_STATUS_2), show(always, PAGE_STATUS_1)}, nullptr},
    {{PAGE_COPYSWAP_WIPE}, {show(any_bank_mp2, PAGE_COPYSWAP_WIPE_MP2)}, nullptr},
    {{PAGE_VQE_EDGE, PAGE_VQE_INOUT_BKGD}, {variant(ref_vqe_model_1_2, 2), variant(always, 1)}, nullptr},
    {{PAGE_VQE_DEFOCUS_BLUR},
     {show(vqe_1080p_3g, PAGE_VQE_DEFOCUS_BLUR_1), show(ref_vqe_model_2_4_sdi, PAGE_VQE_DEFOCUS_BLUR_2),
      show(always, PAGE_VQE_DEFOCUS_BLUR_1)},
     nullptr},
    {{PAGE_VQE_GRAPHIC},
     {show(ref_vqe_model_0_3, PAGE_VQE_GRAPHIC_1), show(ref_vqe_model_4_5, PAGE_VQE_GRAPHIC_3),
      show(always, PAGE_VQE_GRAPHIC_2)},
     nullptr},
    {{PAGE_FILE_FRAME_MEMORY, PAGE_FILE_FRAME_MEMORY_SUB1}, {variant(fmem_new, 2), variant(always, 1)}, nullptr},
    {{PAGE_FILE_FRAME_MEMORY_FOLDER}, {refuse(fmem_old)}, nullptr},
    {{PAGE_SETUP_FORMAT}, {show(my_swr_model_40_80_100, PAGE_SETUP_FORMAT_2), show(always, PAGE_SETUP_FORMAT_1)},
     nullptr},
    {{PAGE_SWR_VQE_CONFIG}, {show(target_100, PAGE_SWR_VQE_CONFIG_1)}, nullptr},
    {{PAGE_SWR_INPUT},
     {show(target_40_80_fc_board2, PAGE_SWR_INPUT_3), show(target_40_80_100, PAGE_SWR_INPUT_2),
      show(always, PAGE_SWR_INPUT_1)},
     nullptr},
    {{PAGE_SWR_OUTPUT, PAGE_SWR_OUTPUT_ASSIGN},
     {variant(target_40_80_200_400, 2), variant(target_100, 3), variant(always, 1)},
     nullptr},
    {{PAGE_SETUP_VQE, PAGE_SETUP_VQE_SUB1, PAGE_SETUP_VQE_OUTPUT, PAGE_SETUP_VQE_MONITOR_OUTPUT,
      PAGE_SETUP_VQE_DEVICE_IF, PAGE_SETUP_VQE_DEVICE_IF_1, PAGE_SETUP_VQE_DEVICE_IF_3, PAGE_SETUP_VQE_DEVICE_IF_4,
      PAGE_SETUP_VQE_DEVICE_IF_6},
     {variant(dp_dual_link, 1)},
     nullptr},
};

// Stage 2: pages refused by the reference switcher type and the
// frame-memory generation (after the bank rules of switcher type 0x100).
const PageRule kSwitcherRules[] = {
    {{PAGE_COPY_FORMAT_CONVERTER}, {refuse(ref_swr_not_40_80_100)}, nullptr},
    {{PAGE_SNAPSHOT_CLIP_EVENT}, {refuse(fmem_old)}, nullptr},
};

// Stage 5: redirects and pages refused by the configuration (after the
// key-transition variants).
const PageRule kLateRules[] = {
    {{PAGE_MISC_PORT_ENABLE}, {show(dp_dual_link, PAGE_MISC_PORT_ENABLE_DP)}, nullptr},
    {{PAGE_MISC_SIDE_FLAGS}, {refuse(ref_swr_1_2_4_8)}, nullptr},
    {{PAGE_FILE_USER_VQE_WIPE3, PAGE_FILE_USER_VQE_WIPE3_SUB1}, {refuse(first_vqe_model5)}, nullptr},
    {{PAGE_SIDE_FLAGS_BUTTON_ASSIGN, PAGE_SWR_SIDE_FLAGS}, {refuse(target_1_2_4_8)}, nullptr},
    {{PAGE_SWR_INPUT_FC_ADJUST}, {refuse(no_input_fc_adjust)}, nullptr},
    {{PAGE_SWR_OUTPUT_FC_ADJUST}, {refuse(no_output_fc_adjust)}, nullptr},
    {{PAGE_SWR_FC_OUTPUT_ASSIGN}, {refuse(no_fc_output_assign)}, nullptr},
    {{PAGE_SWR_PP_REENTRY_ASSIGN}, {refuse(target_not_100)}, nullptr},
    {{PAGE_SWR_VQE_TYPE_SETTING}, {refuse(target_100_200_400)}, nullptr},
    {{PAGE_SWR_EDITOR_IF}, {refuse(fmem_old)}, nullptr},
    {{PAGE_SETUP_VQE_SUB1}, {refuse(no_vqe_sdi_model)}, nullptr},
    {{PAGE_SETUP_VQE_MONITOR_OUTPUT}, {refuse(no_vqe_monitor_output)}, nullptr},
};

// Compares the whole id, variant bits included, so the configuration variant must be settled
// before this is called. Rows are scanned up to the 0xFFFFFFFF end mark, and the first match wins.
PageTable *find_exact(uint32_t id)
{
    for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        if (p->id == id)
            return p;
    return nullptr;
}

// Looks at the id without bits 8-15, because stage_transfers asks before stage_rules has set the
// last variants, such as those of the key transitions.
bool row_exists_any_variant(uint32_t id)
{
    for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        if ((p->id & 0xFFFF00FFu) == (id & 0xFFFF00FFu))
            return true;
    return false;
}

// Stage 1: configuration variants.
uint32_t stage_variants(uint32_t id) { return apply_rules(kVariantRules, id); }

// Stage 2: switcher-type rules.
uint32_t stage_switcher(uint32_t id)
{
    // The narrower mask goes first: 0xFF0FFFFF drops only the key digit, while 0xF00FFFFF drops
    // the bank digit too, and the first match decides between variant 2 and 1. The closing loops
    // cover the sixteen bank and key pages ending in 50000, for example 0x12350000, which becomes
    // 0x12350100.
    if (SYS_RefSwrType == 0x100) {
        if (((id & 0xFF0FFFFF) == PAGE_PGMPST_ANY_KEY_TRANS_1CH_PTN_SELECT) || id == PAGE_PGMPST_VQE_WIPE_1CH)
            id = with_variant(id, 2);
        else if ((id & 0xF00FFFFF) == PAGE_ANY_KEY_TRANS_1CH_PTN_SELECT ||
                 (id & PAGE_BANK_DIGIT_CLEAR) == PAGE_ANY_BANK_VQE_WIPE_1CH ||
                 (id & PAGE_BANK_DIGIT_CLEAR) == PAGE_ANY_BANK_VQE_WIPE_2CH)
            id = with_variant(id, 1);
        else if (id >= PAGE_KF_PATH && id <= PAGE_KF_PATH_LAST)
            id = with_variant(id, 0x20);
        else
            for (uint32_t bank = 0x11; bank <= 0x14; bank++)
                for (uint32_t key = 1; key <= 4; key++)
                    if (id == ((bank << 24) | (key << 20) | 0x50000))
                        id = with_variant(id, 1);
    }
    // Runs for each switcher type. A refusal gives 0, which lies below the key-frame range tested
    // next and so is returned unchanged.
    id = apply_rules(kSwitcherRules, id);
    // Puts 3 into bits 12-15. Type 0x100 gets 2 there through variant 0x20 above, and stage_rules
    // sets that digit's lowest bit for the first five ids of the range, which this test leaves
    // out.
    if (ref_swr_200_400() && id >= PAGE_KF_PATH + 5 && id <= PAGE_KF_PATH_LAST)
        id = (id & 0xFFFF0FFF) | 0x3000;
    return id;
}

// Stage 3: true for the bare group ids, which may not be requested directly. transfer_page can
// still lead to one, because stage 4 runs after this test; moving the test below stage 4 would
// refuse those redirects.
bool is_group_page(uint32_t id)
{
    if ((id & PAGE_BANK_DIGIT_CLEAR) == PAGE_ANY_BANK_MISC && (id >> 24) >= 0x11 && (id >> 24) <= 0x18)
        return true;
    // Matches only ids with nothing below the group digit: range(0x71, 1, 7) accepts 0x71100000,
    // 0x71200000 and so on up to 0x71700000, but not 0x71210000.
    auto range = [&](uint32_t top, int lo, int hi) {
        for (int g = lo; g <= hi; g++)
            if (id == (top << 24 | static_cast<uint32_t>(g) << 20))
                return true;
        return false;
    };
    return range(0x21, 1, 5) || range(0x25, 1, 5) || id == PAGE_COPYSWAP_GROUP || range(0x54, 1, 4) ||
           range(0x62, 1, 6) || range(0x63, 1, 5) || id == PAGE_SHOTBOX_GROUP || range(0x71, 1, 7) ||
           id == PAGE_SETUP_GROUP || range(0x74, 1, 3);
}

// Stage 4: the transfer-in-progress page of a requested page's group.
uint32_t transfer_page(uint32_t id)
{
    // Splits the id into top menu, group digit and remainder: 0x71230000 gives 0x71, 2 and
    // 0x30000, and so leads to 0x71200000. An id with no remainder already is its group's page and
    // stays, as does an id outside the groups listed.
    uint32_t top = id >> 24, g = (id >> 20) & 0xF, low = id & 0xFFFFF;
    if (top >= 0x11 && top <= 0x18 && ((id >> 16) & 0xFF) == 0x76)
        return (top << 24) | 0x700000;
    struct Grp { uint32_t top; uint32_t lo, hi; };
    static constexpr Grp kGroups[] = {{0x21, 1, 5}, {0x25, 1, 5}, {0x31, 1, 1}, {0x54, 1, 4}, {0x62, 1, 6},
                                      {0x63, 1, 5}, {0x64, 1, 1}, {0x71, 1, 7}, {0x73, 1, 1}, {0x74, 1, 3}};
    for (const Grp &gr : kGroups)
        if (top == gr.top && g >= gr.lo && g <= gr.hi && low >= 1)
            return (top << 24) | (g << 20);
    // Group 6 of the two frame-memory menus uses sub-page 1 instead of the bare group id, so
    // remainders 0 and 1 are left alone and 0x21620000 becomes 0x21600001.
    if ((top == 0x21 || top == 0x25) && g == 6 && low >= 2)
        return (top << 24) | 0x600001;
    return id;
}

uint32_t stage_transfers(uint32_t id)
{
    // Only a page that has a row is redirected; otherwise an unknown id would turn into an
    // existing group page instead of failing. The second test works on what the first left, which
    // does no harm, since transfer_page returns its own results unchanged.
    if (BkgdFileTransfer_Check(0) && !BkgdFileTransfer_Check(id) && row_exists_any_variant(id))
        id = transfer_page(id);
    if (GL_Progressbar_Restore_End == 0 && BkgdHDDTransfer_Check(0) && !BkgdHDDTransfer_Check(id) &&
        row_exists_any_variant(id))
        id = transfer_page(id);
    return id;
}

uint32_t stage_rules(uint32_t id)
{
    // A side effect inside a search: looking up the error page ends the screen saver even if the
    // caller opens nothing. With GL_AllPageDisplayMode set the stages are skipped, and this with
    // them.
    if (id == PAGE_ERROR)
        EndScreenSaver();
    for (uint32_t bank = 0x11; bank <= 0x14; bank++) {
        // Bank 0x14 takes the PP setting, the other three their own M/E's. With
        // SYS_KeyTransitionME2 at 0 the request 0x12360000 becomes 0x12360100, with any other
        // value 0x12360200.
        int kt = bank == 0x11 ? SYS_KeyTransitionME1 : bank == 0x12 ? SYS_KeyTransitionME2
                 : bank == 0x13 ? SYS_KeyTransitionME3 : SYS_KeyTransitionPP;
        for (uint32_t key = 1; key <= 4; key++)
            if (id == ((bank << 24) | (key << 20) | 0x60000))
                id = with_variant(id, kt == 0 ? 1 : 2);
    }
    id = apply_rules(kLateRules, id);
    if (!id || (first_vqe_model5() && (id & 0xFFF00000) == PAGE_EFFECT_USER_VQE_WIPE3))
        return 0;
    if (id >= PAGE_KF_PATH && id <= PAGE_KF_PATH + 4)
        id |= 0x1000;
    // The id's low two bits are the bank number passed to isME_ConfigSelectType; for any answer
    // but 3, bits 12-15 are cleared, which gives the plain page.
    if (id >= PAGE_KF_PATH_BANK_FIRST && id <= PAGE_KF_PATH_BANK_LAST &&
        isME_ConfigSelectType(static_cast<int>(id & 3)) != 3)
        id &= 0xFFFF0FFF;
    if ((id & 0xFFFFFF00) == PAGE_SERVICE_9991) {
        // Set as soon as one device falls outside the basic set: a switcher of a model other than
        // 1 or 2, an effects processor of a model other than 1, or a panel of model 0x200. If none
        // does, which includes having no devices, all sub-pages of this service page lead to one
        // row.
        bool other = false;
        for (int i = 0; i < SYS_MySwrMax; i++)
            other = other || !(DEV_MySwr[i]->model == 1 || DEV_MySwr[i]->model == 2);
        for (int i = 0; i < SYS_MyVqeMax; i++)
            other = other || DEV_MyVqe[i]->model != 1;
        for (int i = 0; i < SYS_MyPnlMax; i++)
            other = other || DEV_MyPnl[i]->model == 0x200;
        if (!other)
            id = PAGE_SERVICE_9991_1000;
    }
    return id;
}

// True when the page is to be hidden for the effects processors installed. The test uses the id's
// upper 16 bits, so the variants and sub-pages of a listed page are hidden with it. The
// combinations are tried in order and the first that applies gives the answer; other mixes hide
// nothing.
bool vqe_filter(uint32_t id)
{
    if (id < PAGE_VQE_EDGE || id > PAGE_VQE_LAST)
        return false;
    uint32_t grp = id >> 16;
    auto g = [&](std::initializer_list<uint32_t> list) { return in(grp, list); };
    bool only8 = isDevVqeOnly(8), has8 = isDevVqe(8), has1 = isDevVqe(1), only1 = isDevVqeOnly(1);
    bool only20 = isDevVqeOnly(0x20), has20 = isDevVqe(0x20);
    if (only8 || (has8 && has1))
        return g({0x4113, 0x4114, 0x4115, 0x4116, 0x4117, 0x4155, 0x4156, 0x4173});
    if (only1)
        return g({0x4113, 0x4114, 0x4115, 0x4116, 0x4117, 0x4127, 0x4142, 0x4155, 0x4156, 0x4171, 0x4172,
                  0x4173, 0x4174, 0x4175, 0x4176, 0x4177});
    if (only20 || (has20 && (has8 || has1)))
        return g({0x4113, 0x4114, 0x4116, 0x4117, 0x4155, 0x4156, 0x4173});
    return false;
}

// Stage 7: filters on the found row.
bool filtered(uint32_t id)
{
    uint32_t top = id >> 24, masked = id & PAGE_BANK_DIGIT_CLEAR;
    bool ref100 = SYS_RefSwrType == 0x100;
    if (SYS_Simul && (top == 0x11 || top == 0x12))
        return true;
    // Entry n hides bank 0x11 + n, so entry 3 hides the pages of 0x14.
    for (uint32_t n = 0; n < 4; n++)
        if (SYS_MEOperation[n] && top == 0x11 + n)
            return true;
    if (vqe_filter(id))
        return true;
    if ((id & 0xF00FFFFF) == PAGE_ANY_KEY_EDGE_KEY_DELAY_MODE && top >= 0x10 && top <= 0x1F &&
        !swr_type_in({0x40, 0x80, 0x100, 0x200, 0x400}))
        return true;
    // Just one of the two frame-memory menus is open at a time: 0x25 with SYS_FmemV6 set, 0x21
    // without. CreatePage turns a request for the closed one into an entry page of the other
    // before it searches, so this mainly answers callers that only search.
    if ((top == 0x21 && SYS_FmemV6) || (top == 0x25 && !SYS_FmemV6))
        return true;
    if (swr_type_in({0x200, 0x400}) &&
        ((top == 0x25 && is1080P_3G()) || in(id, {PAGE_FM_STILL_FIELD_INVERT, PAGE_FM_BACKUP_RESTORE})))
        return true;
    if (ref100 && (in(masked, {PAGE_ANY_BANK_KEY3_EDGE, PAGE_ANY_BANK_KEY3_ZABTON_ADJUST,
                               PAGE_ANY_BANK_KEY3_KEY_DELAY_MODE, PAGE_ANY_BANK_KEY4_EDGE,
                               PAGE_ANY_BANK_KEY4_ZABTON_ADJUST, PAGE_ANY_BANK_KEY4_KEY_DELAY_MODE,
                               PAGE_ANY_BANK_KEY1_SUB_MASK, PAGE_ANY_BANK_KEY2_SUB_MASK, PAGE_ANY_BANK_KEY3_SUB_MASK,
                               PAGE_ANY_BANK_KEY4_SUB_MASK, PAGE_ANY_BANK_WIPE_PATTERN_MIX,
                               PAGE_ANY_BANK_WIPE_SUB_PATTERN, PAGE_ANY_BANK_WIPE_MULTI_ADJUST,
                               PAGE_ANY_BANK_WIPE_SUB_MODIFY, PAGE_ANY_BANK_VQE_WIPE_3CH}) ||
                   ((id & 0xF00FFFFF) == PAGE_ANY_KEY_TRANS_3CH_PTN_SELECT && top >= 0x10 && top <= 0x1F) ||
                   (id >> 16) == 0x2220 || id == PAGE_SETUP_VQE_DEVICE_IF_3 ||
                   (id & 0xFFF00000) == PAGE_PGMPST_KEY3 || (id & 0xFFF00000) == PAGE_PGMPST_KEY4 ||
                   ((id >> 16) == 0x1462 && (id & 0xFF) == 0)))
        return true;
    if (!isDualProc_DualLink() && (id >> 16) == 0x7344 && (id & 0xFF) > 6)
        return true;
    if (id == PAGE_PANEL_EXTENSION_PANEL && SYS_RefPnlType != 0x200)
        return true;
    if (GL_VqeModel[0] == 5 && ((id >> 16) == 0x4212 || (id >> 16) == 0x4217 ||
                                ((id & 0xFFF00000) == PAGE_GLBEFF_CH58 && SYS_MyVqeMax < 2)))
        return true;
    // True for switcher types outside the list, and for a low-format first switcher unless the 3D
    // mode is 1. CreatePage tests the same for the still field-invert page and opens the recall
    // page instead, so a change here belongs there too.
    bool fm_cond = !swr_type_in({1, 2, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400}) || (first_swr_low_format() && SYS_3DMode != 1);
    if ((id == PAGE_FM1_FIELD_INVERT || id == PAGE_FM_STILL_FIELD_INVERT) && fm_cond)
        return true;
    if (id == PAGE_FM_STILL_FIELD_INVERT && SYS_FmemAncillary)
        return true;
    if (id == PAGE_FM_BACKUP_RESTORE && ref100)
        return true;
    if (top >= 0x15 && top <= 0x18) {
        // isMP2SettingME counts the PGM/PST bank as 0, so banks 0x15, 0x16, 0x17 and 0x18 ask for
        // 1, 2, 3 and 0. CreatePage holds the same table.
        static constexpr int kBank[4] = {1, 2, 3, 0};
        if (isMP2SettingME(kBank[top - 0x15]) != 1)
            return true;
    }
    // Key digit, page digit and sub-page: 0x12350003 gives 3, 5 and 3. Together with the bank
    // test, the next condition hides sub-pages 2 to 5 of each bank's key pages. It asks for
    // variant 0, so an id that already carries a variant is not caught.
    uint32_t a = (id >> 20) & 0xF, b = (id >> 16) & 0xF, sub = id & 0xFF;
    if (!swr_type_in({0x40, 0x80, 0x100, 0x200, 0x400}) && ((id >> 28) == 1) && ((id >> 24) & 0xF) >= 1 &&
        ((id >> 24) & 0xF) <= 4 && a >= 1 && a <= 4 && b == 5 && ((id >> 8) & 0xFF) == 0 && sub >= 2 && sub <= 5)
        return true;
    if (ref100 &&
        ((masked >= PAGE_ANY_BANK_KEY3_PROCKEY_BORDER_CROP && masked <= PAGE_ANY_BANK_KEY3_PROCKEY_ENHANCED_EFFECT) ||
         (masked >= PAGE_ANY_BANK_KEY4_PROCKEY_BORDER_CROP && masked <= PAGE_ANY_BANK_KEY4_PROCKEY_ENHANCED_EFFECT) ||
         ((id & 0xF00FFFFF) == PAGE_ANY_KEY_PROCKEY_MASK && top >= 0x10 && top <= 0x1F)))
        return true;
    if (id == PAGE_XPT_ASSIGN && in(static_cast<uint32_t>(SYS_RefPnlType), {4, 8, 0x10, 0x20}))
        return true;
    if (id == PAGE_FM_CLIP_ANCILLARY && !Is_ancillary_enable(SYS_RefSwrType))
        return true;
    if ((id >> 28) == 1 && ((id >> 16) & 0xFF) == 0x76 && !Is_clip_transition_enable())
        return true;
    if (!SYS_FmemV6 && (id >> 28) == 1 && ((id >> 24) & 0xF) >= 1 && ((id >> 24) & 0xF) <= 4 && a >= 1 && a <= 4 &&
        b == 6 && ((id >> 8) & 0xFF) == 0 && sub == 7)
        return true;
    if ((id == PAGE_CUSTOM_BUTTON_GXN6444 && isRefPnlGxn2444()) ||
        (id == PAGE_CUSTOM_BUTTON_GXN2444 && !isRefPnlGxn2444()))
        return true;
    if (dual_link() && in(id, {PAGE_FM_STILL_FIELD_INVERT, PAGE_FM_BACKUP_RESTORE}))
        return true;
    if (isSingleProc_DualLink() && top == 0x25)
        return true;
    if (((id >> 16) == 0x4216 || (id >> 16) == 0x4226) && !(isDevVqe(8) || isDevVqe(4)))
        return true;
    return false;
}

// Goes through all the table-defined kinds whatever the old page held, and CreatePage calls it
// before the first slot of the new page is created. A kind added to create_slot that takes a
// definition needs its line here as well.
void destroy_objects()
{
    BA_Create(nullptr, 0);
    BT_Create(nullptr, 0);
    VF_Create(nullptr, 0);
    HF_Create(nullptr, 0);
    NB_Create(nullptr, 0);
    PS_Create(nullptr, 0);
    DW_Create(nullptr, 0);
    FM_Create(nullptr, 0);
    FM2_Create(nullptr, 0);
    LS_Create(nullptr, 0);
    KF_Create(nullptr, 0);
    KP_Create(nullptr, 0);
    ST_Create(nullptr, 0);
    PC_Create(nullptr, 0);
    CloseWindow();
    CloseScrollBarAll();
}

void create_slot(const PageSlot &s)
{
    switch (s.kind) {
    case OBJ_BA: BA_Create(s.def, s.arg); break;
    case OBJ_BT: BT_Create(s.def, s.arg); break;
    case OBJ_HF: HF_Create(s.def, s.arg); break;
    case OBJ_VF: VF_Create(s.def, s.arg); break;
    case OBJ_NB:
        // The knob owner is asked when this slot's turn comes, after the slots listed before it in
        // the row have been created, so the order of slots in a page row can matter.
        if (BT_GetKnobAssign() < 1)
            NB_Create(s.def, s.arg);
        break;
    case OBJ_PS: PS_Create(s.def, s.arg); break;
    case OBJ_LS: LS_Create(s.def, s.arg); break;
    case OBJ_PC: PC_Create(s.def, s.arg); break;
    case OBJ_KF: KF_Create(s.def, s.arg); break;
    case OBJ_ST: ST_Create(s.def, s.arg); break;
    case OBJ_DW: DW_Create(s.def, s.arg); break;
    case OBJ_FM: FM_Create(s.def, s.arg); break;
    case OBJ_KP: KP_Create(s.def, s.arg); break;
    case OBJ_DEBUG: Debug_Create(); break;
    case OBJ_ERR: Err_Create(); break;
    case OBJ_FM2: FM2_Create(s.def, s.arg); break;
    default: break;
    }
}

void add_history(uint32_t *hist, int *now, int *max, uint32_t id)
{
    // Opening the current entry again adds nothing. This also keeps the forward entries after
    // HistoryBack or HistoryFwd: they have already moved the pointer onto the page that CreatePage
    // then adds.
    if (*now >= 0 && hist[*now] == id)
        return;
    (*now)++;
    // At 50 entries the oldest is dropped: entries 1 to 49 move down one place and the new id goes
    // into entry 49.
    if (*now > 49) {
        std::memmove(hist, hist + 1, 49 * sizeof hist[0]);
        *now = 49;
    }
    *max = *now;
    // The line above has ended the history here, so a new page opened after going back discards
    // the way forward: with now at 2 and max at 5, both become 3.
    hist[*now] = id;
}

} // namespace

TopMenuRow *TopMenu_ForPage(uint32_t id)
{
    uint32_t top = id >> 24;
    for (int i = 0; TopMenu[i].name; i++) {
        // The four bank rows each serve two top bytes, so 0x12 and 0x16 both give "M/E-2" and 0x18
        // gives "PGM/PST". Their `last` may hold either, which is why they are matched by
        // position.
        if (i < 4) {
            if (top == 0x11u + i || top == 0x15u + i)
                return &TopMenu[i];
        } else if (i == 4) {
            if (top == 0x21 || top == 0x25)
                return &TopMenu[i];
        } else if (top == (TopMenu[i].last >> 24)) {
            return &TopMenu[i];
        }
    }
    return nullptr;
}

// Lookup without redirects, variants or filters, for GL_AllPageDisplayMode; only the pages named
// below stay closed. The first argument is not used.
PageTable *SearchPageTable_Free_ALL(int, uint32_t id)
{
    if (in(id, {PAGE_FILE_UNIT_ID_COPY, PAGE_FILE_GROUP_ID_COPY, PAGE_SETUP_INSTALL, PAGE_SETUP_NEW_INSTALL,
                PAGE_TOUCH_PANEL_CALIBRATION}))
        return nullptr;
    return find_exact(id);
}

// Runs the stages in their fixed order and gives the id of the row to show, or 0 when one refuses.
// It does not check that the row exists or passes the filters; SearchPageTable does both.
uint32_t SearchPageTable_Id(uint32_t id)
{
    id = stage_variants(id);
    if (!id)
        return 0;
    id = stage_switcher(id);
    if (!id || is_group_page(id))
        return 0;
    id = stage_transfers(id);
    return stage_rules(id);
}

PageTable *SearchPageTable(uint32_t id)
{
    if (GL_AllPageDisplayMode)
        return SearchPageTable_Free_ALL(0, id);
    id = SearchPageTable_Id(id);
    if (!id)
        return nullptr;
    PageTable *row = find_exact(id);
    if (!row || filtered(id))
        return nullptr;
    return row;
}

// 0 marks the service, editor and error pages that must not be remembered: CreatePage keeps them
// out of the histories, GL_PrevPage and the sites' current pages, and HistoryBack relies on that.
int IsUserPages(uint32_t id)
{
    if (in(id, {PAGE_MENU_MACRO_REGISTER_SETUP, PAGE_SERVICE_5555, PAGE_MACRO_ONLINE_EDIT, PAGE_MACRO_OFFLINE_EDIT,
                PAGE_MENU_MACRO_FILE, PAGE_SETUP_NEW_INSTALL, PAGE_COLOR_CHECKER, PAGE_HSL_TO_RGB, PAGE_ERROR,
                PAGE_SERVICE_9994, PAGE_SERVICE_9998, kMaintenancePage, PAGE_VIEWER}))
        return 0;
    if ((id & 0xFFFFFF00) == PAGE_SERVICE_9991 && ((id & 0xFF) <= 4 || (id & 0xFF) == 9))
        return 0;
    if (id >= PAGE_SERVICE_9996 && id <= PAGE_SERVICE_9996_5)
        return 0;
    if (ServicePage_IsHidden(id))
        return 0;
    return 1;
}

// Opens a page: settles the id, finds its row, updates the page state, announces the top menu and
// rebuilds the objects. Returns -1 when no row is offered; nothing of the page state has changed
// by then, so the old page stays open. A 0 does not prove that the page opened, as the macro
// editor can put the request off.
int CreatePage(uint32_t id)
{
    Log_Output(5, LOGMOD_PAGES, "***** CreatePage(%Xh) Called *****", id);
    // While an offline macro still has to be stored, the switch is handed over as a message
    // carrying the wanted id, and the editor page stays.
    if (GL_NowPage == PAGE_MACRO_OFFLINE_EDIT && GL_Macro_Offline_Store) {
        SendMessage(0x1000001D, id, 0, 0, 0);
        return 0;
    }
    // F in bits 16-19 asks for the page that the group's menu column has selected. The first row
    // equal in all other bits is used: its column slot's arg is the selected entry, and that
    // entry's page supplies the digit. If the entry's page is 0x72130000, 0x721F0000 becomes
    // 0x72130000. Without a match the F stays and the search decides.
    if ((id & 0x000F0000) == 0x000F0000) {
        for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++) {
            if ((p->id & 0xFFF0FFFF) != (id & 0xFFF0FFFF))
                continue;
            for (int s = 0; s < 8 && p->slots[s].kind > 0; s++) {
                if (p->slots[s].kind != OBJ_VF)
                    continue;
                const auto *col = static_cast<const ColumnDef *>(p->slots[s].def);
                for (int r = 0; col && r < 15 && col[r].id > 0; r++)
                    if (col[r].id == p->slots[s].arg) {
                        id = (id & 0xFFF0FFFF) | (col[r].page & 0x000F0000);
                        break;
                    }
                break;
            }
            break;
        }
    }
    // At most one of these four redirects is taken, so the page that PAGE_MENU_MACRO_EDIT leads to
    // does not go through the GL_MenuMacro_Edit test above it.
    if (id == PAGE_MACRO_ONLINE_EDIT && GL_Macro_Online_TrueOrFalse != 1)
        id = PAGE_MACRO_FILE_EDIT;
    else if (id == PAGE_MACRO_OFFLINE_EDIT && !FileExist(panel_path("/tmp/MacroEdit/MacroEdit.PMR").c_str()))
        id = PAGE_MACRO_FILE_EDIT;
    else if (id == PAGE_MENU_MACRO_FILE && GL_MenuMacro_Edit != 1)
        id = PAGE_MENU_MACRO_FILE_EDIT;
    else if (id == PAGE_MENU_MACRO_EDIT)
        id = PAGE_MENU_MACRO_FILE;
    // From here to the search, requests for pages this configuration lacks are turned into a
    // nearby page that it has; SearchPageTable alone would refuse many of them and the key press
    // would do nothing.
    if ((id >> 24) == 0x21 && SYS_FmemV6)
        id = PAGE_FM_STILL_RECALL;
    else if ((id >> 24) == 0x25 && !SYS_FmemV6)
        id = PAGE_FM1_RECALL_THUMBNAIL;
    // The older External HDD pages (2161 and 2162, asked for by number or
    // as their .99 variant): the entry page on a switcher without them.
    if (in(id & 0xFFFF0000, {PAGE_FM1_EXT_HDD_FORMAT & 0xFFFF0000, PAGE_FM1_EXT_HDD_BACKUP & 0xFFFF0000}) &&
        !swr_type_in({0, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400}))
        id = PAGE_FM1_EXT_HDD;
    bool eight = swr_type_in({1, 2, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400});
    if (id == PAGE_FM1_FIELD_INVERT && (!eight || first_swr_low_format()))
        id = PAGE_FM1_RECALL_THUMBNAIL;
    if (id == PAGE_FM_STILL_FIELD_INVERT &&
        (!eight || (first_swr_low_format() && SYS_3DMode != 1) || SYS_FmemAncillary || dual_link()))
        id = PAGE_FM_STILL_RECALL;
    if (id == PAGE_FM_BACKUP_RESTORE && (dual_link() || SYS_RefSwrType == 0x100))
        id = PAGE_FM_PAIR_RECOMBINATION;
    if (in(id, {PAGE_FM_EXT_HDD_FORMAT, PAGE_FM_EXT_HDD_BACKUP}) && !pc_fmem2_externalhdd_is_disp_menu())
        id = PAGE_FM_EXT_DEVICE;
    if ((id & 0xFFF00000) == PAGE_GLBEFF_CH58 && GL_VqeModel[0] == 5 && SYS_MyVqeMax < 2)
        id = PAGE_GLBEFF_COMBINER_CH14;
    if (SYS_RefSwrType == 0x100) {
        if ((id & 0xFFF00000) == PAGE_PGMPST_KEY3 || (id & 0xFFF00000) == PAGE_PGMPST_KEY4)
            id = PAGE_PGMPST;
        else if ((id >> 16) == 0x1462)
            id = PAGE_PGMPST_VQE_WIPE_1CH;
    }
    // Taken again from the id, since the redirects above may have changed it. A second-bank page
    // whose bank is not set to MP2 falls back to the first bank: 0x16110000 becomes 0x12110000.
    uint32_t top = id >> 24;
    if (top >= 0x15 && top <= 0x18) {
        static constexpr int kBank[4] = {1, 2, 3, 0};
        if (isMP2SettingME(kBank[top - 0x15]) != 1)
            id -= 0x04000000;
    }
    PageTable *row = SearchPageTable(id);
    if (!row) {
        Log_Output(5, LOGMOD_PAGES, "Can't find ID: %Xh", id);
        return -1;
    }
    Page = row;
    // Only a user page that is really left becomes the previous page, so opening the same page
    // again or passing through a service page keeps the older value.
    if (GL_NowPage != id && IsUserPages(GL_NowPage))
        GL_PrevPage = GL_NowPage;
    // The id before variants is kept on purpose of the searches to come: histories and top-menu
    // memory store it too, so going back to a page picks the variant anew for the configuration of
    // that moment.
    GL_NowPage = id;
    if (OmoteChange == 0) {
        if (OmoteFlag) {
            GL_OmotePrevPage = GL_OmoteNowPage;
            if (IsUserPages(id)) {
                GL_OmoteNowPage = id;
                Log_Output(5, LOGMOD_PAGES, "Add Omote Page: %Xh", id);
            }
        } else {
            GL_UraPrevPage = GL_UraNowPage;
            if (IsUserPages(id)) {
                GL_UraNowPage = id;
                Log_Output(5, LOGMOD_PAGES, "Add Ura Page: %Xh", id);
            }
        }
    } else {
        OmoteChange = 0;
        // On a turn between the sites their current pages stay as they are, and the previous page
        // is taken from the site turned to, because the page just left belongs to the other one.
        GL_PrevPage = OmoteFlag ? GL_OmotePrevPage : GL_UraPrevPage;
        Log_Output(5, LOGMOD_PAGES, OmoteFlag ? "Turn to Omote Page: %Xh" : "Turn to Ura Page: %Xh", id);
    }
    Net_SendCommandFormat("put TopMenu@SubMenuSite#%s", OmoteFlag ? "false" : "true");
    GL_NowTree = row->path;
    if (IsUserPages(id)) {
        if (OmoteFlag)
            add_history(Omote_History, &Omote_History_NowPtr, &Omote_History_MaxPtr, id);
        else
            add_history(Ura_History, &Ura_History_NowPtr, &Ura_History_MaxPtr, id);
    }
    const char *p0 = row->path[0] ? row->path[0] : "";
    if (std::strcmp(p0, NowTopMenu) != 0) {
        TopMenuRow *tm = TopMenu_ForPage(id);
        if (id == PAGE_VIEWER)
            Net_SendCommand("set TopMenu#Diag");
        if (tm) {
            Net_SendCommandFormat("set TopMenu#%s", tm->name);
            for (const char *u : kUnitNames)
                Net_SendCommandFormat("read Engineering Setup@System@Format@Video Format@%s", u);
            for (const char *u : kProcessorNames)
                Net_SendCommandFormat("read Engineering Setup@System@Format@Reference@%s", u);
            // Commands are queued and sent in order, so this read-back follows the "set" above.
            // Its answer carries the name noted next, by which Page_TopMenuAnswer tells it from a
            // key press.
            Net_SendCommand("add TopMenu");
            await_topmenu_answer(tm->name);
        }
        ktr_strncpy(NowTopMenu, p0, sizeof NowTopMenu);
    }
    // A page that is not remembered leaves its place to the previous user page, so the top menu
    // key leads back to that one.
    uint32_t remember = IsUserPages(id) ? id : GL_PrevPage;
    if (TopMenuRow *tm = TopMenu_ForPage(remember))
        tm->last = remember;
    // Page and GL_NowPage already describe the new page here, so Page_GetKnobAssign and IsObjetype
    // answer for it while its objects are created.
    destroy_objects();
    for (int s = 0; s < 8 && row->slots[s].kind > 0; s++)
        create_slot(row->slots[s]);
    RefreshScreen();
    return 0;
}

int Page_GetKnobAssign() { return Page ? Page->knob : 0; }

int Page_SetKnobAssign(int owner)
{
    // GL_NowPage holds the id without its configuration variant, so naming PAGE_SWR_INPUT covers
    // whichever of its variants is shown. On the listed pages the request is ignored. Elsewhere
    // the owner is stored in the table row and is still there when the page is opened again.
    if (!Page || in(GL_NowPage, {PAGE_SWR_SIDE_FLAGS, PAGE_SWR_INPUT, PAGE_SWR_OUTPUT_VBLANK_THROUGH,
                                 PAGE_SWR_OUTPUT_SAFE_TITLE, PAGE_SWR_KEY_WIPE_FM_CCR, PAGE_SWR_SHOW_KEY,
                                 PAGE_SETUP_ROUTER_TALLY_SUB1}))
        return 0;
    Page->knob = owner;
    return 0;
}

int IsObjetype(int kind)
{
    if (!Page)
        return 0;
    for (int s = 0; s < 8 && Page->slots[s].kind > 0; s++)
        if (Page->slots[s].kind == kind)
            return 1;
    return 0;
}

namespace {
// Holds pointers to the site's globals, not copies, so stepping through it moves the real history
// position.
struct Site {
    uint32_t *hist;
    int *now, *max;
};
Site site_of(int site)
{
    if (site)
        return {Omote_History, &Omote_History_NowPtr, &Omote_History_MaxPtr};
    return {Ura_History, &Ura_History_NowPtr, &Ura_History_MaxPtr};
}
} // namespace

// Also 1 for an empty history, where the pointer is -1; IsLastHistory is 1 then too, as both
// pointers are equal.
int IsTopHistory(int site) { return *site_of(site).now <= 0 ? 1 : 0; }
int IsLastHistory(int site) { Site s = site_of(site); return *s.now >= *s.max ? 1 : 0; }

int HistoryBack(int site)
{
    Site s = site_of(site);
    if (*s.now <= 0)
        return -1;
    // A user page is itself the entry at the pointer, so going back means the entry before it. Any
    // other page was never added, and the entry at the pointer is the one it was opened from: with
    // the pointer at 3, a user page leads to entry 2 and a service page to entry 3.
    if (IsUserPages(GL_NowPage))
        (*s.now)--;
    GL_CreatePage = s.hist[*s.now];
    return 0;
}

int HistoryFwd(int site)
{
    Site s = site_of(site);
    if (*s.now >= *s.max)
        return -1;
    GL_CreatePage = s.hist[*s.now + 1];
    (*s.now)++;
    return 0;
}

uint32_t GetHistoryBack(int site)
{
    Site s = site_of(site);
    if (*s.now <= 0)
        return 0;
    // Makes the same choice as HistoryBack without moving the pointer; 0 means there is nothing to
    // go back to.
    return IsUserPages(GL_NowPage) ? s.hist[*s.now - 1] : s.hist[*s.now];
}

uint32_t GetHistoryFwd(int site)
{
    Site s = site_of(site);
    if (*s.now >= *s.max)
        return 0;
    return s.hist[*s.now + 1];
}

// Returns 1 when the name answers a top menu this program wrote, and 0 when the caller should
// treat it as a key press. With A, B and C awaited, an answer B removes A and B and leaves C. The
// oldest match is taken, so a name awaited twice accepts two answers.
int Page_TopMenuAnswer(const char *name)
{
    for (int i = 0; i < AwaitedCount; i++)
        if (!std::strcmp(AwaitedTopMenu[i], name)) {
            // Answers before it that never came are given up with it.
            AwaitedCount -= i + 1;
            std::memmove(AwaitedTopMenu[0], AwaitedTopMenu[i + 1], sizeof AwaitedTopMenu[0] * AwaitedCount);
            return 1;
        }
    return 0;
}

void Page_Reset()
{
    AwaitedCount = 0;
    Page = nullptr;
    GL_NowPage = GL_PrevPage = GL_CreatePage = 0;
    GL_NowTree = nullptr;
    NowTopMenu[0] = 0;
    OmoteFlag = 1;
    OmoteChange = 0;
    GL_OmoteNowPage = GL_OmotePrevPage = GL_UraNowPage = GL_UraPrevPage = 0x110000;
    // Setting the pointers to -1 is enough to empty the histories; the old ids in the arrays are
    // no longer reachable.
    Omote_History_NowPtr = Omote_History_MaxPtr = Ura_History_NowPtr = Ura_History_MaxPtr = -1;
    // Knob owners live in the page table itself, so they outlast a page switch and have to be
    // cleared row by row.
    for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        p->knob = 0;
}
