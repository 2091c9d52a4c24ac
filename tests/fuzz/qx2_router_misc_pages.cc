// The notification handlers of the Router Control, Safe Title, Port and
// ZEK Editor enable, favourites and transition pages, and the menu-macro
// run that a notification starts: fuzzed lines handed to the open page on the SDL
// dummy driver. Nothing may read or write past the pages' tables; every
// stored name stays terminated; selections, classes, levels, the current
// favourites group and slot, the run's register and the transition pages'
// flags and selections stay in range. Queued lines are dropped after each
// input.
//
// Input: a selector byte (low four bits: the page, see kPages; bit 4:
// frame-memory clip transitions available), then lines
// separated by '\n': "T<x>,<y>" a touch, "L<list>,<row>" a list touch,
// "K<knob>,<value>" a knob value, "B<path>#<value>" a local button, any
// other line a notification "path#value" ("Info@Menu Macro@Run#<n>" among
// them).
#include "qx2/objects/objects.h"
#include "qx2/pages/enable/enable_pages.h"
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/router/router.h"
#include "qx2/pages/safetitle/safetitle.h"
#include "qx2/pages/topmenu/favorites.h"
#include "qx2/pages/transition/transition.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/page.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

constexpr uint32_t kPages[16] = {0x51110000, 0x51110001, 0x32210000, 0x32110000, 0x32110100, 0x32120000,
                                 0x00210000, 0x00220000, 0x00230000, 0x00230001, 0x32310000, 0x11710000,
                                 0x14710000, 0x11720000, 0x11760000, 0x12760000};

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::write_font(root);
    if (chdir(root.c_str()) != 0)
        std::abort();
    qx2fuzz::open_screen(true);
    return root;
}

void check_router()
{
    for (const RtrNames &n : RtrAssignList_tally)
        check(terminated(n.first, sizeof n.first) && terminated(n.second, sizeof n.second));
    for (const auto &table : RtrBtnTallySrc)
        for (const auto &name : table)
            check(terminated(name, sizeof name));
    for (const RtrListRow &r : RtrDest2Src_NameList)
        check(terminated(r.number, sizeof r.number) && terminated(r.dest, sizeof r.dest) &&
              terminated(r.src, sizeof r.src));
    for (const RtrDest &d : RtrAssignDest)
        check(d.table >= 0 && d.table < RTR_TABLES && (d.protect == 0 || d.protect == 1));
    check(st_dest_select >= 1 && st_dest_select <= RTR_BUTTONS);
    check(st_dest_sel_class >= 0 && st_dest_sel_class <= 3);
    for (int i = 0; i < RTR_BUTTONS; i++)
        check(st_src_select[i] >= 1 && st_src_select[i] <= RTR_SOURCES && st_src_select_class[i] >= 0 &&
              st_src_select_class[i] <= 5);
    check(LblBtnAssignLevel >= 0 && LblBtnAssignLevel <= 3);
    check(btn_name_draw_type >= 0 && btn_name_draw_type <= 2);
    int flagged = 0;
    for (int f : RouterTblAddFlag)
        flagged += f;
    check(flagged <= 1);
}

void check_misc()
{
    for (const auto &row : MisSafStatus)
        for (const auto &field : row)
            check(terminated(field, sizeof field));
    check(MisSafNowline >= 0 && MisSafNowline < SAFETITLE_OUTPUTS);
    for (const MisPortRecord &r : MisPortSwrStatus)
        check(terminated(r.name, sizeof r.name) && terminated(r.status, sizeof r.status));
    for (const auto &vqe : MisPortVqeStatus)
        for (const MisPortRecord &r : vqe)
            check(terminated(r.name, sizeof r.name) && terminated(r.status, sizeof r.status));
    for (const auto &t : ZEKEnable)
        check(terminated(t, sizeof t));
}

void check_favourites()
{
    for (const auto &group : util_pages)
        for (const ShortcutSlot &s : group)
            check(terminated(s.name, sizeof s.name) && terminated(s.id_text, sizeof s.id_text) &&
                  (s.kind == 0 || s.kind == 1));
    for (const auto &name : unit_group_name)
        check(terminated(name, sizeof name));
    check(unit_groups_idx >= 0 && unit_groups_idx < FAV_GROUPS);
    check(page_select_idx >= 0 && page_select_idx < FAV_SLOTS);
    check(GL_MenuMacro_Current_No >= 0 && GL_MenuMacro_Current_No <= MM_REGISTERS);
}

void check_transition()
{
    for (const MiscTransRate &r : Misc_TransRateTbl) {
        check(terminated(r.name, sizeof r.name) && terminated(r.main, sizeof r.main) &&
              terminated(r.sub, sizeof r.sub) && terminated(r.ftb, sizeof r.ftb));
        for (const MiscTransKeyRate &k : r.key)
            check(terminated(k.on, sizeof k.on) && terminated(k.off, sizeof k.off));
    }
    for (int f : TransTypeBtn)
        check(f == 0 || f == 1);
    check(ClipTransTypeBtnId == 0 || (ClipTransTypeBtnId >= 33 && ClipTransTypeBtnId <= 36));
    check(terminated(TransTypeCmdHeader, sizeof TransTypeCmdHeader) &&
          terminated(ClipTransCmdHeader, sizeof ClipTransCmdHeader) && terminated(CmdHeader, sizeof CmdHeader) &&
          terminated(Clip_trans_type, sizeof Clip_trans_type));
    for (int s : Select_btn_id)
        check(s == 33 || s == 34);
    for (int i = 0; i < 3; i++)
        check((Wipe_direction[i] == 0 || Wipe_direction[i] == 1) &&
              (VQEWipe_direction[i] == 0 || VQEWipe_direction[i] == 1));
    check(TransPgmNowPage == 1 || TransPgmNowPage == 2);
}

void check_state()
{
    check_router();
    check_misc();
    check_favourites();
    check_transition();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1 || size > 8192)
        return 0;
    SYS_FmemV6 = (data[0] & 0x10) ? 1 : 0;
    CreatePage(kPages[data[0] & 0x0F]);
    qx2fuzz::run_touch_lines(data, size, 1, check_state);
    // Leaving the page drops its subscriptions; the run the lines started
    // ends with the next input's state.
    CreatePage(0x00110000);
    check_state();
    MM_macro_ext_stop();
    Net_Reset();
    return 0;
}
