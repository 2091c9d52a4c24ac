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

#include <cstring>
#include <initializer_list>

PageTable *Page = nullptr;
uint32_t GL_NowPage = 0, GL_PrevPage = 0, GL_CreatePage = 0;
const char *const *GL_NowTree = nullptr;
char NowTopMenu[256] = "";
int OmoteFlag = 1, OmoteChange = 0;
uint32_t GL_OmoteNowPage = 0x110000, GL_OmotePrevPage = 0x110000;
uint32_t GL_UraNowPage = 0x110000, GL_UraPrevPage = 0x110000;
uint32_t Omote_History[50], Ura_History[50];
int Omote_History_NowPtr = -1, Omote_History_MaxPtr = -1, Ura_History_NowPtr = -1, Ura_History_MaxPtr = -1;
int GL_AllPageDisplayMode = 0;
int GL_Macro_Offline_Store = 0, GL_Macro_Online_TrueOrFalse = 0, GL_MenuMacro_Edit = 0;
int GL_Progressbar_Restore_End = 0;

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


bool swr_type_in(std::initializer_list<uint32_t> list) { return in(static_cast<uint32_t>(SYS_RefSwrType), list); }
bool target_in(std::initializer_list<uint32_t> list) { return in(static_cast<uint32_t>(SYS_TargetSwrType), list); }
bool dual_link() { return isDualProc_DualLink() || isSingleProc_DualLink(); }
int ref_vqe_model() { return GL_VqeModel[RefVqeIndex()]; }
int ref_vqe_sdi() { return GL_VqeSdiIF[RefVqeIndex()]; }
bool first_swr_low_format() { return SYS_MySwrMax > 0 && DEV_MySwr[0]->active_line < 4; }

int combine_variant(int base)
{
    int f[4];
    for (int i = 0; i < 4; i++)
        f[i] = SYS_Combine[base + i] ? 1 : 0;
    auto is = [&](int a, int b, int c, int d) { return f[0] == a && f[1] == b && f[2] == c && f[3] == d; };
    if (is(1, 1, 0, 0)) return 0x100;
    if (is(1, 1, 1, 0)) return 0x200;
    if (is(0, 1, 1, 0)) return 0x300;
    if (is(0, 1, 1, 1)) return 0x400;
    if (is(0, 0, 1, 1)) return 0x500;
    if (is(1, 1, 1, 1)) return SYS_CombineCh[base + 2] ? 0x700 : 0x600;
    return 0x100;
}

uint32_t with_variant(uint32_t id, uint32_t v) { return (id & 0xFFFF00FFu) | (v << 8); }

PageTable *find_exact(uint32_t id)
{
    for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        if (p->id == id)
            return p;
    return nullptr;
}

bool row_exists_any_variant(uint32_t id)
{
    for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        if ((p->id & 0xFFFF00FFu) == (id & 0xFFFF00FFu))
            return true;
    return false;
}

// Stage 1: configuration variants.
uint32_t stage_variants(uint32_t id)
{
    bool d3 = SYS_3DMode == 1, dpdl = isDualProc_DualLink() != 0, m5 = GL_VqeModel[0] == 5;
    if (in(id, {0x24170000, 0x24270000}) && swr_type_in({0x200, 0x400}))
        id = with_variant(id, 1);
    if (id == PAGE_GLBEFF_STATUS)
        id = d3 ? 0x42000400 : dpdl ? 0x42000200 : m5 ? 0x42000100 : id;
    if (id == PAGE_GLBEFF_COMBINER_CH14)
        id = d3     ? 0x42111000
             : dpdl ? 0x42110900
             : m5   ? 0x42110800
                    : PAGE_GLBEFF_COMBINER_CH14 | static_cast<uint32_t>(combine_variant(0));
    if (id == PAGE_GLBEFF_COMBINER_CH58)
        id = d3     ? 0x42211000
             : dpdl ? 0x42210800
                    : PAGE_GLBEFF_COMBINER_CH58 | static_cast<uint32_t>(combine_variant(4));
    if (id == PAGE_GLBEFF_BRICK_CH14)
        id = d3 ? 0x42120400 : dpdl ? 0x42120300
             : ((SYS_CombineCh[1] && SYS_CombineCh[2]) || (SYS_CombineCh[2] && SYS_CombineCh[3])) ? 0x42120100 : 0x42120200;
    if (id == PAGE_GLBEFF_BRICK_CH58)
        id = d3 ? 0x42220400 : dpdl ? 0x42220300
             : ((SYS_CombineCh[5] && SYS_CombineCh[6]) || (SYS_CombineCh[6] && SYS_CombineCh[7])) ? 0x42220100 : 0x42220200;
    if (id == PAGE_GLBEFF_SHADOW_CH14)
        id = d3 ? 0x42130300 : dpdl ? 0x42130200 : m5 ? 0x42130100 : id;
    if (id == PAGE_GLBEFF_SHADOW_CH58)
        id = d3 ? 0x42230300 : dpdl ? 0x42230100 : id;
    if (in(id, {0x42160000, 0x42260000, PAGE_GLBEFF_COMBINE_GP_CH14}) && (d3 || dpdl))
        id = with_variant(id, d3 ? 2 : 1);
    if (id == PAGE_GLBEFF_COMBINE_GP_CH58)
        id = d3 ? 0x42270300 : dpdl ? 0x42270100 : id;
    if (in(id, {0x73160008, 0x73160108})) {
        const char *unit = Install_SelectedName();
        if (!std::strncmp(unit, "SWR", 3))
            id = 0x73160108;
        else if (!std::strcmp(unit, "Menu") && target_in({1, 2}))
            id = 0x73160208;
        else
            id = 0x73160908;
    }
    if (id == PAGE_SWR_PGM_CONFIG)
        id = 0x73310102;
    if (id == PAGE_STATUS)
        id = SYS_RefSwrType == 0x100 ? 0x33110200 : 0x33110100;
    if (in(id, {PAGE_VQE_EDGE, 0x41610000}))
        id = with_variant(id, (ref_vqe_model() == 1 || ref_vqe_model() == 2) ? 2 : 1);
    if (id == PAGE_VQE_DEFOCUS_BLUR)
        id = is1080P_3G_VQE() ? 0x41210100
             : ((ref_vqe_model() == 2 || ref_vqe_model() == 4) && ref_vqe_sdi() == 1) ? 0x41210200 : 0x41210100;
    if (id == PAGE_VQE_GRAPHIC) {
        int m = ref_vqe_model();
        id = (m == 0 || m == 3) ? 0x41640100 : (m == 4 || m == 5) ? 0x41640300 : 0x41640200;
    }
    if (in(id, {0x71510000, 0x71510001}))
        id = with_variant(id, SYS_FmemV6 ? 2 : 1);
    if (id == 0x71520000 && !SYS_FmemV6)
        return 0;
    if (id == 0x73130000) {
        bool big = false;
        for (int i = 0; i < SYS_MySwrMax; i++)
            big = big || in(static_cast<uint32_t>(DEV_MySwr[i]->model), {0x40, 0x80, 0x100});
        id = big ? 0x73130200 : 0x73130100;
    }
    if (id == 0x73310006 && SYS_TargetSwrType == 0x100)
        id = 0x73310106;
    if (id == 0x73320000)
        id = (target_in({0x40, 0x80}) && isFCBoardExist(2)) ? 0x73320300 : target_in({0x40, 0x80, 0x100}) ? 0x73320200 : 0x73320100;
    if (in(id, {0x73330000, 0x73330001}))
        id = with_variant(id, target_in({0x40, 0x80, 0x200, 0x400}) ? 2 : SYS_TargetSwrType == 0x100 ? 3 : 1);
    if (dpdl && in(id, {0x73410000, 0x73410001, 0x73430000, 0x73430001, 0x73440000, 0x73440001, 0x73440003,
                        0x73440004, 0x73440006}))
        id = with_variant(id, 1);
    return id;
}

// Stage 2: switcher-type rules.
uint32_t stage_switcher(uint32_t id)
{
    if (SYS_RefSwrType == 0x100) {
        if (((id & 0xFF0FFFFF) == 0x14060004) || id == 0x14610000)
            id = with_variant(id, 2);
        else if ((id & 0xF00FFFFF) == 0x10060004 || (id & 0xF0FFFFFF) == 0x10610000 || (id & 0xF0FFFFFF) == 0x10620000)
            id = with_variant(id, 1);
        else if (id >= 0x61130000 && id <= 0x61130012)
            id = with_variant(id, 0x20);
        else
            for (uint32_t bank = 0x11; bank <= 0x14; bank++)
                for (uint32_t key = 1; key <= 4; key++)
                    if (id == ((bank << 24) | (key << 20) | 0x50000))
                        id = with_variant(id, 1);
    }
    if (id == 0x31210000 && !swr_type_in({0x40, 0x80, 0x100}))
        return 0;
    if (id == 0x63210002 && !SYS_FmemV6)
        return 0;
    if (swr_type_in({0x200, 0x400}) && id >= 0x61130005 && id <= 0x61130012)
        id = (id & 0xFFFF0FFF) | 0x3000;
    return id;
}

bool is_group_page(uint32_t id)
{
    if ((id & 0xF0FFFFFF) == 0x10700000 && (id >> 24) >= 0x11 && (id >> 24) <= 0x18)
        return true;
    auto range = [&](uint32_t top, int lo, int hi) {
        for (int g = lo; g <= hi; g++)
            if (id == (top << 24 | static_cast<uint32_t>(g) << 20))
                return true;
        return false;
    };
    return range(0x21, 1, 5) || range(0x25, 1, 5) || id == 0x31100000 || range(0x54, 1, 4) || range(0x62, 1, 6) ||
           range(0x63, 1, 5) || id == 0x64100000 || range(0x71, 1, 7) || id == 0x73100000 || range(0x74, 1, 3);
}

// Stage 4: the transfer-in-progress page of a requested page's group.
uint32_t transfer_page(uint32_t id)
{
    uint32_t top = id >> 24, g = (id >> 20) & 0xF, low = id & 0xFFFFF;
    if (top >= 0x11 && top <= 0x18 && ((id >> 16) & 0xFF) == 0x76)
        return (top << 24) | 0x700000;
    struct Grp { uint32_t top; uint32_t lo, hi; };
    static constexpr Grp kGroups[] = {{0x21, 1, 5}, {0x25, 1, 5}, {0x31, 1, 1}, {0x54, 1, 4}, {0x62, 1, 6},
                                      {0x63, 1, 5}, {0x64, 1, 1}, {0x71, 1, 7}, {0x73, 1, 1}, {0x74, 1, 3}};
    for (const Grp &gr : kGroups)
        if (top == gr.top && g >= gr.lo && g <= gr.hi && low >= 1)
            return (top << 24) | (g << 20);
    if ((top == 0x21 || top == 0x25) && g == 6 && low >= 2)
        return (top << 24) | 0x600001;
    return id;
}

uint32_t stage_transfers(uint32_t id)
{
    if (BkgdFileTransfer_Check(0) && !BkgdFileTransfer_Check(id) && row_exists_any_variant(id))
        id = transfer_page(id);
    if (GL_Progressbar_Restore_End == 0 && BkgdHDDTransfer_Check(0) && !BkgdHDDTransfer_Check(id) &&
        row_exists_any_variant(id))
        id = transfer_page(id);
    return id;
}

uint32_t stage_rules(uint32_t id)
{
    if (id == PAGE_ERROR)
        EndScreenSaver();
    for (uint32_t bank = 0x11; bank <= 0x14; bank++) {
        int kt = bank == 0x11 ? SYS_KeyTransitionME1 : bank == 0x12 ? SYS_KeyTransitionME2
                 : bank == 0x13 ? SYS_KeyTransitionME3 : SYS_KeyTransitionPP;
        for (uint32_t key = 1; key <= 4; key++)
            if (id == ((bank << 24) | (key << 20) | 0x60000))
                id = with_variant(id, kt == 0 ? 1 : 2);
    }
    if (isDualProc_DualLink() && id == 0x32110000)
        id = 0x32110100;
    bool tgt48 = target_in({0x40, 0x80, 0x100});
    bool fcrow = SYS_RefSwrActiveLine != 6 && SYS_3DMode != 1 && isFCBoardExist(1);
    auto model_sdi = [](int i) { return GL_VqeModel[i] == 2 || (GL_VqeModel[i] == 4 && GL_VqeSdiIF[i]); };
    if ((id == 0x32130000 && swr_type_in({1, 2, 4, 8})) ||
        (GL_VqeModel[0] == 5 && ((id & 0xFFF00000) == 0x62500000 || in(id, {0x71240000, 0x71240001}))) ||
        (in(id, {0x73220010, 0x73310007}) && target_in({1, 2, 4, 8})) ||
        (id == 0x73320002 && !(tgt48 && isFCBoardExist(0))) ||
        (id == 0x73330006 && !(tgt48 && fcrow)) ||
        (id == 0x73330007 && !(target_in({0x40, 0x80}) && fcrow)) ||
        (id == PAGE_SWR_PP_REENTRY_ASSIGN && SYS_TargetSwrType != 0x100) ||
        (id == 0x73370006 && target_in({0x100, 0x200, 0x400})) ||
        (id == 0x73370008 && !SYS_FmemV6) ||
        (id == 0x73410001 && !(model_sdi(0) || model_sdi(1))) ||
        (id == 0x73430001 && (is1080P_3G_VQE() || !(GL_VqeModel[0] == 2 || GL_VqeModel[1] == 2 ||
                                                     (GL_VqeModel[0] == 4 && GL_VqeSdiIF[0]) ||
                                                     (GL_VqeModel[1] == 4 && GL_VqeSdiIF[1])))))
        return 0;
    if (id >= 0x61130000 && id <= 0x61130004)
        id |= 0x1000;
    if (id >= 0x61131501 && id <= 0x61131504 && isME_ConfigSelectType(static_cast<int>(id & 3)) != 3)
        id &= 0xFFFF0FFF;
    if ((id & 0xFFFFFF00) == 0x99910000) {
        bool other = false;
        for (int i = 0; i < SYS_MySwrMax; i++)
            other = other || !(DEV_MySwr[i]->model == 1 || DEV_MySwr[i]->model == 2);
        for (int i = 0; i < SYS_MyVqeMax; i++)
            other = other || DEV_MyVqe[i]->model != 1;
        for (int i = 0; i < SYS_MyPnlMax; i++)
            other = other || DEV_MyPnl[i]->model == 0x200;
        if (!other)
            id = 0x99911000;
    }
    return id;
}

bool vqe_filter(uint32_t id)
{
    if (id < PAGE_VQE_EDGE || id > 0x4177FFFF)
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
    uint32_t top = id >> 24, masked = id & 0xF0FFFFFF;
    bool ref100 = SYS_RefSwrType == 0x100;
    if (SYS_Simul && (top == 0x11 || top == 0x12))
        return true;
    for (uint32_t n = 0; n < 4; n++)
        if (SYS_MEOperation[n] && top == 0x11 + n)
            return true;
    if (vqe_filter(id))
        return true;
    if ((id & 0xF00FFFFF) == 0x10020004 && top >= 0x10 && top <= 0x1F && !swr_type_in({0x40, 0x80, 0x100, 0x200, 0x400}))
        return true;
    if ((top == 0x21 && SYS_FmemV6) || (top == 0x25 && !SYS_FmemV6))
        return true;
    if (swr_type_in({0x200, 0x400}) && ((top == 0x25 && is1080P_3G()) || in(id, {0x25170000, 0x25470000})))
        return true;
    if (ref100 && (in(masked, {0x10320000, 0x10320003, 0x10320004, 0x10420000, 0x10420003, 0x10420004, 0x10140000,
                               0x10240000, 0x10340000, 0x10440000, 0x10520000, 0x10530000, 0x10550001, 0x10560000,
                               0x10630000}) ||
                   ((id & 0xF00FFFFF) == 0x10060006 && top >= 0x10 && top <= 0x1F) || (id >> 16) == 0x2220 ||
                   id == 0x73440003 || (id & 0xFFF00000) == 0x14300000 || (id & 0xFFF00000) == 0x14400000 ||
                   ((id >> 16) == 0x1462 && (id & 0xFF) == 0)))
        return true;
    if (!isDualProc_DualLink() && (id >> 16) == 0x7344 && (id & 0xFF) > 6)
        return true;
    if (id == 0x73210024 && SYS_RefPnlType != 0x200)
        return true;
    if (GL_VqeModel[0] == 5 && ((id >> 16) == 0x4212 || (id >> 16) == 0x4217 ||
                                ((id & 0xFFF00000) == 0x42200000 && SYS_MyVqeMax < 2)))
        return true;
    bool fm_cond = !swr_type_in({1, 2, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400}) || (first_swr_low_format() && SYS_3DMode != 1);
    if ((id == 0x21170000 || id == 0x25170000) && fm_cond)
        return true;
    if (id == 0x25170000 && SYS_FmemAncillary)
        return true;
    if (id == 0x25470000 && ref100)
        return true;
    if (top >= 0x15 && top <= 0x18) {
        static constexpr int kBank[4] = {1, 2, 3, 0};
        if (isMP2SettingME(kBank[top - 0x15]) != 1)
            return true;
    }
    uint32_t a = (id >> 20) & 0xF, b = (id >> 16) & 0xF, sub = id & 0xFF;
    if (!swr_type_in({0x40, 0x80, 0x100, 0x200, 0x400}) && ((id >> 28) == 1) && ((id >> 24) & 0xF) >= 1 &&
        ((id >> 24) & 0xF) <= 4 && a >= 1 && a <= 4 && b == 5 && ((id >> 8) & 0xFF) == 0 && sub >= 2 && sub <= 5)
        return true;
    if (ref100 && ((masked >= 0x10350002 && masked <= 0x10350004) || (masked >= 0x10450002 && masked <= 0x10450004) ||
                   ((id & 0xF00FFFFF) == 0x10050005 && top >= 0x10 && top <= 0x1F)))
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
    if ((id == 0x73260007 && isRefPnlGxn2444()) || (id == 0x73260008 && !isRefPnlGxn2444()))
        return true;
    if (dual_link() && in(id, {0x25170000, 0x25470000}))
        return true;
    if (isSingleProc_DualLink() && top == 0x25)
        return true;
    if (((id >> 16) == 0x4216 || (id >> 16) == 0x4226) && !(isDevVqe(8) || isDevVqe(4)))
        return true;
    return false;
}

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
    if (*now >= 0 && hist[*now] == id)
        return;
    (*now)++;
    if (*now > 49) {
        std::memmove(hist, hist + 1, 49 * sizeof hist[0]);
        *now = 49;
    }
    *max = *now;
    hist[*now] = id;
}

} // namespace

TopMenuRow *TopMenu_ForPage(uint32_t id)
{
    uint32_t top = id >> 24;
    for (int i = 0; TopMenu[i].name; i++) {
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

PageTable *SearchPageTable_Free_ALL(int, uint32_t id)
{
    if (in(id, {0x71720000, 0x71730000, 0x73160005, 0x73160010, 0x73270001}))
        return nullptr;
    return find_exact(id);
}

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

int IsUserPages(uint32_t id)
{
    if (in(id, {0x54310099, 0x55550000, 0x71420002, PAGE_MACRO_OFFLINE_EDIT, PAGE_MENU_MACRO_FILE, 0x73160010,
                0x77770000, 0x88880000, PAGE_ERROR, 0x99940000, 0x99980000, kMaintenancePage, PAGE_VIEWER}))
        return 0;
    if ((id & 0xFFFFFF00) == 0x99910000 && ((id & 0xFF) <= 4 || (id & 0xFF) == 9))
        return 0;
    if (id >= 0x99960000 && id <= 0x99960005)
        return 0;
    if (ServicePage_IsHidden(id))
        return 0;
    return 1;
}

int CreatePage(uint32_t id)
{
    Log_Output(5, LOGMOD_PAGES, "***** CreatePage(%Xh) Called *****", id);
    if (GL_NowPage == PAGE_MACRO_OFFLINE_EDIT && GL_Macro_Offline_Store) {
        SendMessage(0x1000001D, id, 0, 0, 0);
        return 0;
    }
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
    if (id == 0x71420002 && GL_Macro_Online_TrueOrFalse != 1)
        id = PAGE_MACRO_FILE_EDIT;
    else if (id == PAGE_MACRO_OFFLINE_EDIT && !FileExist(panel_path("/tmp/MacroEdit/MacroEdit.PMR").c_str()))
        id = PAGE_MACRO_FILE_EDIT;
    else if (id == PAGE_MENU_MACRO_FILE && GL_MenuMacro_Edit != 1)
        id = 0x71440001;
    else if (id == PAGE_MENU_MACRO_EDIT)
        id = PAGE_MENU_MACRO_FILE;
    if ((id >> 24) == 0x21 && SYS_FmemV6)
        id = 0x25110000;
    else if ((id >> 24) == 0x25 && !SYS_FmemV6)
        id = 0x21110000;
    if (in(id, {0x21610000, 0x21620000}) && !swr_type_in({0, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400}))
        id = 0x21600000;
    bool eight = swr_type_in({1, 2, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400});
    if (id == 0x21170000 && (!eight || first_swr_low_format()))
        id = 0x21110000;
    if (id == 0x25170000 && (!eight || (first_swr_low_format() && SYS_3DMode != 1) || SYS_FmemAncillary || dual_link()))
        id = 0x25110000;
    if (id == 0x25470000 && (dual_link() || SYS_RefSwrType == 0x100))
        id = 0x25410000;
    if (in(id, {0x25610000, PAGE_FM_EXT_HDD_BACKUP}) && !pc_fmem2_externalhdd_is_disp_menu())
        id = 0x25600000;
    if ((id & 0xFFF00000) == 0x42200000 && GL_VqeModel[0] == 5 && SYS_MyVqeMax < 2)
        id = PAGE_GLBEFF_COMBINER_CH14;
    if (SYS_RefSwrType == 0x100) {
        if ((id & 0xFFF00000) == 0x14300000 || (id & 0xFFF00000) == 0x14400000)
            id = PAGE_PGMPST;
        else if ((id >> 16) == 0x1462)
            id = 0x14610000;
    }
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
    if (GL_NowPage != id && IsUserPages(GL_NowPage))
        GL_PrevPage = GL_NowPage;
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
            Net_SendCommand("add TopMenu");
        }
        ktr_strncpy(NowTopMenu, p0, sizeof NowTopMenu);
    }
    uint32_t remember = IsUserPages(id) ? id : GL_PrevPage;
    if (TopMenuRow *tm = TopMenu_ForPage(remember))
        tm->last = remember;
    destroy_objects();
    for (int s = 0; s < 8 && row->slots[s].kind > 0; s++)
        create_slot(row->slots[s]);
    RefreshScreen();
    return 0;
}

int Page_GetKnobAssign() { return Page ? Page->knob : 0; }

int Page_SetKnobAssign(int owner)
{
    if (!Page || in(GL_NowPage, {0x73310007, 0x73320000, 0x73330003, 0x73330004, 0x73350000, 0x73350001, 0x73610001}))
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

int IsTopHistory(int site) { return *site_of(site).now <= 0 ? 1 : 0; }
int IsLastHistory(int site) { Site s = site_of(site); return *s.now >= *s.max ? 1 : 0; }

int HistoryBack(int site)
{
    Site s = site_of(site);
    if (*s.now <= 0)
        return -1;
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
    return IsUserPages(GL_NowPage) ? s.hist[*s.now - 1] : s.hist[*s.now];
}

uint32_t GetHistoryFwd(int site)
{
    Site s = site_of(site);
    if (*s.now >= *s.max)
        return 0;
    return s.hist[*s.now + 1];
}

void Page_Reset()
{
    Page = nullptr;
    GL_NowPage = GL_PrevPage = GL_CreatePage = 0;
    GL_NowTree = nullptr;
    NowTopMenu[0] = 0;
    OmoteFlag = 1;
    OmoteChange = 0;
    GL_OmoteNowPage = GL_OmotePrevPage = GL_UraNowPage = GL_UraPrevPage = 0x110000;
    Omote_History_NowPtr = Omote_History_MaxPtr = Ura_History_NowPtr = Ura_History_MaxPtr = -1;
    for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        p->knob = 0;
}
