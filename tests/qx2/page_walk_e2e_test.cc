// The page walk in shards: each suite walks the pages of one part of the
// page table with a stack of its own, so the shards run side by side. A
// page that joins the page table is walked by the shard of its group; the
// other shard takes every page the others do not. The banks' second
// program and the newer frame memory have shards of their own, whose
// systems run them, and so do the pages that only other models of the
// units offer: each model set's shard walks just those on a system of that
// model.
#include "tests/qx2/support/walk_stack.h"

#include "tests/support/support.h"

#include <gtest/gtest.h>


#include <unistd.h>

#include <cstdint>

namespace {

using walk_stack::PageWalk;

uint32_t top(uint32_t id) { return id >> 24; }

// The pages of the banks' second program (Multi Program 2), which the menu
// offers only for a bank that runs one.
bool me_vqewipe_tabs(uint32_t id);
bool second_program(uint32_t id) { return top(id) >= 0x15 && top(id) <= 0x18 && !me_vqewipe_tabs(id); }
// The newer frame memory's pages (folders, clips, the extended bank) and
// the snapshot's clip events, which the menu offers only when the
// switcher's function list says it has the newer frame memory; with them
// the folder-aware File > Frame Memory pages (7151.200, 7151.201).
bool newer_frame_memory(uint32_t id)
{
    return top(id) == 0x25 || id == 0x63210002 || id == 0x71510200 || id == 0x71510201;
}
// The older frame memory's pages, which the menu shows while the switcher
// does not report the newer one.
bool older_frame_memory(uint32_t id) { return top(id) == 0x21; }
// The M/E key pages: Key1-Key4 of M/E-1 to M/E-3 and DSK1-DSK4 of PGM/PST.
// With them the banks' VQE Wipe Modify pages (1m65).
bool me_vqewipe_modify(uint32_t id)
{
    return top(id) >= 0x11 && top(id) <= 0x14 && ((id >> 16) & 0xFF) == 0x65 && !(id & 0xFFFF);
}
// The banks' VQE Wipe pattern tabs, Edge/Direction and Remove From Begin
// pages (1m61-1m64, 1m65.1) and the keys' Remove From Begin pages
// (1mk6.7): their own shards, the SUB layer's on a Multi Program 2 system.
bool me_vqewipe_tabs(uint32_t id)
{
    const uint32_t tab = (id >> 16) & 0xFF, key = (id >> 20) & 0xF;
    return (top(id) >= 0x11 && top(id) <= 0x18 &&
            ((tab >= 0x61 && tab <= 0x64) || (tab == 0x65 && (id & 0xFFFF) == 1))) ||
           (top(id) >= 0x11 && top(id) <= 0x14 && key >= 1 && key <= 4 && ((id >> 16) & 0xF) == 6 &&
            (id & 0xFFFF) == 7);
}
bool me_vqewipe_main_tabs(uint32_t id)
{
    return me_vqewipe_tabs(id) && top(id) <= 0x14 && (((id >> 20) & 0xF) == 6 || ((id >> 20) & 0xF) == 1);
}
bool me_vqewipe_sub_tabs(uint32_t id) { return me_vqewipe_tabs(id) && top(id) >= 0x15; }
bool me_key_pages(uint32_t id)
{
    const uint32_t key = (id >> 20) & 0xF;
    return ((top(id) >= 0x11 && top(id) <= 0x14 && key >= 1 && key <= 4) || me_vqewipe_modify(id)) &&
           !me_vqewipe_tabs(id);
}
// The key pages of the four keys of a bank are one page code on four keys'
// paths: the walk takes Key1's of every bank (the census opens them all).
// The Edge, Main Mask, Sub Mask and Video Process tabs of Key1 walk in a
// shard of their own.
bool me_key1_edge_mask_pages(uint32_t id)
{
    const uint32_t tab = (id >> 16) & 0xF;
    return me_key_pages(id) && ((id >> 20) & 0xF) == 1 && (tab == 2 || tab == 3 || tab == 4 || tab == 7);
}
bool me_key1_pages(uint32_t id)
{
    return (me_key_pages(id) && ((id >> 20) & 0xF) == 1 && !me_key1_edge_mask_pages(id)) || me_vqewipe_modify(id);
}
// One shard a bank: a bank's key pages take a stack a quarter of an hour
// on a loaded machine.
bool me1_key_pages(uint32_t id) { return me_key1_pages(id) && top(id) == 0x11; }
bool me2_key_pages(uint32_t id) { return me_key1_pages(id) && top(id) == 0x12; }
bool me3_key_pages(uint32_t id) { return me_key1_pages(id) && top(id) == 0x13; }
bool pgmpst_key_pages(uint32_t id) { return me_key1_pages(id) && top(id) == 0x14; }
// The banks' Wipe Snapshot (1m57) and VQE Wipe Snapshot (1m67) pages of
// both layers: their own shard.
bool wipe_snapshot(uint32_t id)
{
    const uint32_t tab = (id >> 16) & 0xFF;
    return top(id) >= 0x11 && top(id) <= 0x18 && (id & 0xFFFF) == 0 && (tab == 0x57 || tab == 0x67);
}
bool second_program_rest(uint32_t id) { return second_program(id) && !wipe_snapshot(id); }
// The main half's Wipe pages of the banks (1m51-1m56 with their sub-pages)
// and the Misc Key Assign pages (1m75): two shards of their own.
bool me_wipe_or_key_assign(uint32_t id)
{
    return top(id) >= 0x11 && top(id) <= 0x14 && !wipe_snapshot(id) &&
           (((id >> 20) & 0xF) == 5 || ((id >> 16) & 0xFF) == 0x75);
}
bool me_wipe_upper_banks(uint32_t id) { return me_wipe_or_key_assign(id) && top(id) <= 0x12; }
bool me_wipe_lower_banks(uint32_t id) { return me_wipe_or_key_assign(id) && top(id) >= 0x13; }
// The DEV/PBUS effect register pages (6262-6267).
bool dev_pbus_effect(uint32_t id) { return (id >> 16) >= 0x6262 && (id >> 16) <= 0x6267; }
// Home, the M/E snapshot panes and the snapshot and shotbox registers.
bool registers(uint32_t id)
{
    return !newer_frame_memory(id) && !me_key_pages(id) && !wipe_snapshot(id) && !me_vqewipe_tabs(id) &&
           !me_wipe_or_key_assign(id) &&
           (id == 0x00110000 || (top(id) >= 0x11 && top(id) <= 0x14) || top(id) == 0x63 || top(id) == 0x64);
}
// The effects processor's pages in three parts: status, edge, input and
// output; the non-linear effects; lighting, video modifiers and the rest.
bool vqe_first(uint32_t id) { return top(id) == 0x41 && ((id >> 16) & 0xFF) < 0x40; }
bool vqe_nonlinear(uint32_t id) { return top(id) == 0x41 && ((id >> 16) & 0xF0) == 0x40; }
bool vqe_rest(uint32_t id) { return top(id) == 0x41 && ((id >> 16) & 0xFF) >= 0x50; }
// The global effect's pages: its status and channels 1-4, then channels 5-8.
bool global_first(uint32_t id) { return top(id) == 0x42 && ((id >> 16) & 0xFF) < 0x20; }
bool global_second(uint32_t id) { return top(id) == 0x42 && ((id >> 16) & 0xFF) >= 0x20; }
// The Effect menu's register pages (master timelines, effects 1-99, wipe banks).
bool effect_registers(uint32_t id) { return top(id) == 0x62 && ((id >> 16) & 0xFF) < 0x60; }
// Key-frame and colour-corrector pages: their own shard.
bool keyframe_ccr(uint32_t id) { return top(id) == 0x61 || top(id) == 0x24; }
// The macro pages: the macro menu and the macro editors of the File menu.
bool macro_pages(uint32_t id) { return top(id) == 0x54 || (id >> 16) == 0x7142; }
// The operation pages: Aux Bus monitor, Copy/Swap and the device timelines.
bool operation_pages(uint32_t id) { return top(id) == 0x23 || top(id) == 0x31 || top(id) == 0x53; }
bool link_inhibit_pages(uint32_t id);
bool xpt_assign_sub_pages(uint32_t id);
bool panel_module_pages(uint32_t id);
bool button_assign_pages(uint32_t id);
// Aux Assign (7323.0) and its router-mode pages (7323.1-7323.4).
bool aux_router_pages(uint32_t id) { return (id >> 16) == 0x7323; }
// The Panel folder of Engineering Setup (7321 to 7327), less the pages
// that walk in shards of their own.
// The panel's Operation tab (7326.0 and its sub-pages): their own shard.
bool panel_operation_pages(uint32_t id) { return (id >> 16) == 0x7326; }
bool panel_setup(uint32_t id)
{
    return (id >> 20) == 0x732 && !link_inhibit_pages(id) && !xpt_assign_sub_pages(id) && !aux_router_pages(id) &&
           !panel_module_pages(id) && !button_assign_pages(id) && !panel_operation_pages(id);
}
// The register-file pages by kind with their File Edit pages, the
// Directory page and the File groups' transfer notices: their own shard.
bool file_kind_pages(uint32_t id)
{
    const uint32_t page = id >> 16;
    if ((id & 0xFFFFF) == 0 && top(id) == 0x71)
        return true;
    for (uint32_t p : {0x7111u, 0x7112u, 0x7113u, 0x7114u, 0x7121u, 0x7122u, 0x7123u, 0x7124u, 0x7125u, 0x7131u,
                       0x7132u, 0x7133u, 0x7134u, 0x7141u, 0x7143u})
        if (page == p && (id & 0xFFFF) <= 1)
            return true;
    return id == 0x71710000 || id == 0x71510100 || id == 0x71510101;
}
// System Config with its assign pages (7312.0-7312.2), the two Format
// pages (7313.100, 7313.200) and the Aspect pages (7313.1-7313.3): their
// own shard.
bool system_config_format(uint32_t id)
{
    return (id >= 0x73120000 && id <= 0x73120002) || id == 0x73130100 || id == 0x73130200 ||
           (id >= 0x73130001 && id <= 0x73130003);
}

// The Menu Macro File pages, the File Name Data File Edit page and the
// Unit ID Copy page: a shard of their own, as the file-kinds shard is full.
// The Group ID Copy page walks on a stack of its own (below): on a loaded
// machine the Unit ID Copy page's store listings still hold the stack when
// the next page is asked for.
bool file_copy_menu_macro_pages(uint32_t id)
{
    return id == 0x71440000 || id == 0x71440001 || id == 0x71720000 || id == 0x71530001;
}
bool group_id_copy_page(uint32_t id) { return id == 0x71730000; }
// The All page of the File menu: a stack of its own (after the Unit ID
// Copy page its directory listings still hold the stack).
bool file_all_pages(uint32_t id) { return id == 0x71610000; }
// The unit setup pages of the System folder: Network Config, Start Up,
// Initialize, Install/Unit Config with its sub pages, Unit Config and New
// Install (the Texture Package page walks with the rest).
bool system_unit_setup(uint32_t id)
{
    const uint32_t page = id >> 16;
    return (page == 0x7311 || page == 0x7314 || page == 0x7315 || page == 0x7316) && id != 0x73160009;
}
// The Frame Memory Folder page and the Image Import / Export page: their
// store and picture listings, on a shard of their own.
bool fmem_folder_import_pages(uint32_t id) { return id == 0x71520000 || id == 0x71620000; }
bool rest(uint32_t id)
{
    return !system_unit_setup(id) && !file_kind_pages(id) && !file_copy_menu_macro_pages(id) && !group_id_copy_page(id) &&
           !file_all_pages(id) &&
           !registers(id) && !second_program(id) && !newer_frame_memory(id) && top(id) != 0x41 && top(id) != 0x42 &&
           !effect_registers(id) && !keyframe_ccr(id) && !macro_pages(id) && !operation_pages(id) &&
           !older_frame_memory(id) && (id >> 20) != 0x732 && !me_key_pages(id) && !me_vqewipe_tabs(id) &&
           !me_wipe_or_key_assign(id) && !dev_pbus_effect(id) && !wipe_snapshot(id) && !system_config_format(id) &&
           !fmem_folder_import_pages(id);
}

// One suite a shard: each is a CTest test of its own.
class RegisterPageWalk : public PageWalk {};
class EffectsProcessorPageWalk : public PageWalk {};
class NonLinearEffectPageWalk : public PageWalk {};
class LightingAndModifierPageWalk : public PageWalk {};
class GlobalEffectPageWalkFirstHalf : public PageWalk {};
class GlobalEffectPageWalkSecondHalf : public PageWalk {};
// The Menu Macro Edit page opens only while a register is being edited
// (else the menu shows the menu-macro File Edit page): the walk opens the
// menu-macro Lock page and touches its "Menu Macro Edit", which starts the
// editing of the register selected there. (The Recall & Run page's button
// is disabled while a background transfer that a File page started runs.)
// The edit page belongs to the File menu: the daemon answers the top menu
// it turns to, and the page stays open through that answer.
class OtherPageWalk : public PageWalk {
protected:
    bool reach(uint32_t id, walk_stack::PageResult &r) override
    {
        if (id != kMenuMacroEdit)
            return jump(id, r);
        walk_stack::PageResult lock;
        if (!jump(kLock, lock)) {
            r.problem = "the menu-macro Lock page did not open: " + lock.problem;
            return false;
        }
        const size_t from = answers().size();
        click(kEditX, kEditY);
        if (!testsupport::wait_until([&] { return answers().find("TopMenu#File", from) != std::string::npos; },
                                     Long) ||
            !lines_drawn()) {
            r.problem = "the daemon did not answer the File top menu of the edit page";
            return false;
        }
        std::string name = save_shot("menuss_7144_02");
        if (name.empty()) {
            r.problem = "\"Menu Macro Edit\" of the menu-macro Lock page did not open the edit page";
            return false;
        }
        unlink(name.c_str());
        return true;
    }
    static constexpr uint32_t kMenuMacroEdit = 0x71440002, kLock = 0x54320000;
    // The middle of the Lock page's "Menu Macro Edit" button, and of the
    // base frame's one in the bottom-left place while a register is edited.
    static constexpr int kEditX = 644, kEditY = 480;
};
class EffectRegisterPageWalk : public PageWalk {};
class OperationPageWalk : public PageWalk {};
// The older frame memory's pages, on a system whose switchers do not
// report the newer frame memory in their function lists.
class OlderFrameMemoryPageWalk : public PageWalk {
protected:
    void sim_options(procsim::Options &o) override { o.swr_function_list[1] &= static_cast<uint8_t>(~0x01); }
};
class PanelSetupPageWalk : public PageWalk {};
class MeKeyPageWalk : public PageWalk {};
class Me2KeyPageWalk : public PageWalk {};
class Me3KeyPageWalk : public PageWalk {};
class PgmPstKeyPageWalk : public PageWalk {};
class MeVqeWipeTabPageWalk : public PageWalk {};
// The SUB layer's VQE Wipe pages, on a system whose banks all run Multi
// Program 2.
class MeVqeWipeSubTabPageWalk : public PageWalk {
protected:
    void sim_options(procsim::Options &o) override
    {
        for (uint8_t &c : o.me_config)
            c = 4;
    }
};
// The second program's pages, on a system whose banks all run Multi
// Program 2.
class SecondProgramPageWalk : public PageWalk {
protected:
    void sim_options(procsim::Options &o) override
    {
        for (uint8_t &c : o.me_config)
            c = 4;
    }
};

// The wipe snapshot pages, on a system whose banks all run Multi Program 2
// (the SUB layer's pages are offered only then).
class WipeSnapshotPageWalk : public SecondProgramPageWalk {};

// The newer frame memory's pages, on a system whose switchers report the
// newer frame memory (byte 1, bit 0 of their function lists).
class NewerFrameMemoryPageWalk : public PageWalk {
protected:
    void sim_options(procsim::Options &o) override { o.swr_function_list[1] |= 0x01; }
};

// The macro pages, with a macro work file in place for the off-line editor
// (without it the menu shows the macro File Edit page instead). The
// on-line editor opens only from a page that hands it a register: the
// walk opens the File Edit page and touches its "On Line Edit".
class MacroPageWalk : public PageWalk {
protected:
    void SetUp() override
    {
        PageWalk::SetUp();
        root.mkdirs("/tmp/MacroEdit");
        root.write("/tmp/MacroEdit/MacroEdit.PMR", "PNL 0001PNL_0003.PMRMCRO3\nEvent?,MECut,ME?,ME1\n"
                                                    "Event?,Play,Device?,2,Mode?,Loop\nContinue?,Play,Device?,3,Mode?,Normal\n");
    }
    bool reach(uint32_t id, walk_stack::PageResult &r) override
    {
        if (id != kOnlineEdit)
            return jump(id, r);
        walk_stack::PageResult edit;
        if (!jump(kFileEdit, edit)) {
            r.problem = "the macro File Edit page did not open: " + edit.problem;
            return false;
        }
        click(kOnlineEditX, kOnlineEditY);
        std::string name;
        testsupport::wait_until([&] { return !(name = save_shot("menuss_7142_02")).empty(); }, Long);
        if (name.empty()) {
            r.problem = "\"On Line Edit\" of the File Edit page did not open the on-line editor";
            return false;
        }
        unlink(name.c_str());
        return true;
    }
    static constexpr uint32_t kFileEdit = 0x71420001, kOnlineEdit = 0x71420002;
    // The middle of the File Edit page's "On Line Edit" button.
    static constexpr int kOnlineEditX = 350, kOnlineEditY = 480;
};
TEST_F(MacroPageWalk, ReachesEachPage) { walk("macro", macro_pages); }

TEST_F(RegisterPageWalk, ReachesEachPage) { walk("registers", registers); }
TEST_F(EffectsProcessorPageWalk, ReachesEachPage) { walk("vqe", vqe_first); }
TEST_F(NonLinearEffectPageWalk, ReachesEachPage) { walk("vqe-nonlinear", vqe_nonlinear); }
TEST_F(LightingAndModifierPageWalk, ReachesEachPage) { walk("vqe-lighting-modifiers", vqe_rest); }
TEST_F(GlobalEffectPageWalkFirstHalf, ReachesEachPage) { walk("global-effect-1", global_first); }
TEST_F(GlobalEffectPageWalkSecondHalf, ReachesEachPage) { walk("global-effect-2", global_second); }
TEST_F(OtherPageWalk, ReachesEachPage) { walk("other", rest); }
TEST_F(EffectRegisterPageWalk, ReachesEachPage) { walk("effect-registers", effect_registers); }
TEST_F(OperationPageWalk, ReachesEachPage) { walk("operation", operation_pages); }
TEST_F(PanelSetupPageWalk, ReachesEachPage) { walk("panel-setup", panel_setup); }
class PanelOperationPageWalk : public PageWalk {};
TEST_F(PanelOperationPageWalk, ReachesEachPage) { walk("panel-operation", panel_operation_pages); }
class SystemUnitSetupPageWalk : public PageWalk {};
TEST_F(SystemUnitSetupPageWalk, ReachesEachPage) { walk("system-unit-setup", system_unit_setup); }
// The panel's link pages (Link/Program Button, Key Trans Link, the adjust
// pages of External Bus Link) and the Operation Inhibit pages.
bool link_inhibit_pages(uint32_t id)
{
    switch (id) {
    case 0x73210002: case 0x73210004: case 0x73210005: case 0x73210006: case 0x73210008: case 0x73210018:
    case 0x73210026: case 0x73210027: return true;
    default: return false;
    }
}
class PanelLinkInhibitPageWalk : public PageWalk {};
TEST_F(PanelLinkInhibitPageWalk, ReachesEachPage) { walk("panel-link-inhibit", link_inhibit_pages); }
// The Xpt Assign sub pages (7322.1 to 7322.11): their own shard.
bool xpt_assign_sub_pages(uint32_t id) { return (id >> 16) == 0x7322 && (id & 0xFFFF) != 0; }
class XptAssignSubPageWalk : public PageWalk {};
TEST_F(XptAssignSubPageWalk, ReachesEachPage) { walk("xpt-assign-sub", xpt_assign_sub_pages); }
class AuxRouterPageWalk : public PageWalk {};
TEST_F(AuxRouterPageWalk, ReachesEachPage) { walk("aux-router", aux_router_pages); }
// MP2 Main/Sub Assign (7321.11), Compact Key Module Assign (7321.15), Compact Key Transition Module
// (7321.25), Vorla Pad Module (7321.10), Xpt Module (7321.12) and Extension Panel (7321.24), which
// opens only on the panel with extension ports, the walked system's.
bool panel_module_pages(uint32_t id)
{
    for (uint32_t p : {0x73210011u, 0x73210015u, 0x73210025u, 0x73210010u, 0x73210012u, 0x73210024u})
        if (id == p)
            return true;
    return false;
}
class PanelModulePageWalk : public PageWalk {};
TEST_F(PanelModulePageWalk, ReachesEachPage) { walk("panel-module", panel_module_pages); }
TEST_F(MeKeyPageWalk, ReachesEachPage) { walk("me1-keys", me1_key_pages); }
TEST_F(Me2KeyPageWalk, ReachesEachPage) { walk("me2-keys", me2_key_pages); }
TEST_F(Me3KeyPageWalk, ReachesEachPage) { walk("me3-keys", me3_key_pages); }
TEST_F(PgmPstKeyPageWalk, ReachesEachPage) { walk("pgmpst-keys", pgmpst_key_pages); }
class MeKeyEdgeMaskPageWalk : public PageWalk {};
TEST_F(MeKeyEdgeMaskPageWalk, ReachesEachPage) { walk("me-key-edge-mask", me_key1_edge_mask_pages); }
TEST_F(MeVqeWipeTabPageWalk, ReachesEachPage) { walk("me-vqewipe-tabs", me_vqewipe_main_tabs); }
TEST_F(MeVqeWipeSubTabPageWalk, ReachesEachPage) { walk("me-vqewipe-sub-tabs", me_vqewipe_sub_tabs); }
TEST_F(SecondProgramPageWalk, ReachesEachPage) { walk("second-program", second_program_rest); }
TEST_F(OlderFrameMemoryPageWalk, ReachesEachPage) { walk("older-frame-memory", older_frame_memory); }
TEST_F(NewerFrameMemoryPageWalk, ReachesEachPage) { walk("newer-frame-memory", newer_frame_memory); }
class MeWipeUpperBanksPageWalk : public PageWalk {};
TEST_F(MeWipeUpperBanksPageWalk, ReachesEachPage) { walk("me-wipe-upper", me_wipe_upper_banks); }
class MeWipeLowerBanksPageWalk : public PageWalk {};
TEST_F(MeWipeLowerBanksPageWalk, ReachesEachPage) { walk("me-wipe-lower", me_wipe_lower_banks); }
class DevPbusEffectPageWalk : public PageWalk {};
TEST_F(DevPbusEffectPageWalk, ReachesEachPage) { walk("dev-pbus-effect", dev_pbus_effect); }
// Utility Module Assign and Key2/4 Bus Button Assign (7324.1, 7324.2), Menu Panel (7321.19) and the
// Multi Function Module pages (7321.20 to 7321.23), which the menu offers only on a panel with the
// multi-function Vorla pad module: the walked panel has one.
bool button_assign_pages(uint32_t id)
{
    return id == 0x73240001 || id == 0x73240002 || (id >= 0x73210019 && id <= 0x73210023);
}
class ButtonAssignPageWalk : public PageWalk {
protected:
    void sim_options(procsim::Options &o) override { o.multi_function_module = true; }
};
TEST_F(ButtonAssignPageWalk, ReachesEachPage) { walk("button-assign", button_assign_pages); }
class KeyFrameAndCcrPageWalk : public PageWalk {};
TEST_F(KeyFrameAndCcrPageWalk, ReachesEachPage) { walk("keyframe-ccr", keyframe_ccr); }
class FileKindPageWalk : public PageWalk {};
TEST_F(FileKindPageWalk, ReachesEachPage) { walk("file-kinds", file_kind_pages); }
class FileCopyMenuMacroPageWalk : public PageWalk {};
TEST_F(FileCopyMenuMacroPageWalk, ReachesEachPage) { walk("file-copy-menu-macro", file_copy_menu_macro_pages); }
class FileAllPageWalk : public PageWalk {};
TEST_F(FileAllPageWalk, ReachesEachPage) { walk("file-all", file_all_pages); }
class GroupIdCopyPageWalk : public PageWalk {};
TEST_F(GroupIdCopyPageWalk, ReachesEachPage) { walk("group-id-copy", group_id_copy_page); }

TEST_F(WipeSnapshotPageWalk, ReachesEachPage) { walk("wipe-snapshot", wipe_snapshot); }
class SystemConfigFormatPageWalk : public PageWalk {};
TEST_F(SystemConfigFormatPageWalk, ReachesEachPage) { walk("system-config-format", system_config_format); }
class FmemFolderImportPageWalk : public PageWalk {};
TEST_F(FmemFolderImportPageWalk, ReachesEachPage) { walk("fmem-folder-import", fmem_folder_import_pages); }

// A shard on a system whose units are of one of the simulator's other
// model sets (procsim --models): the daemon tells the menu those models,
// and the shard's pages, which the menu offers only on them, must open.
class ModelPageWalk : public PageWalk {
protected:
    explicit ModelPageWalk(const char *models) : models_(models) { offered_here = true; }
    void sim_options(procsim::Options &o) override { chosen_ = procsim::choose_models(&o, models_); }
    void walk_models(const char *shard, bool (*in_shard)(uint32_t id))
    {
        ASSERT_TRUE(chosen_) << "the simulator has no model set " << models_;
        walk(shard, in_shard);
    }

private:
    const char *models_;
    bool chosen_ = false;
};
// The wide switchers' pages: the colour correctors' Copy/Swap page (2451)
// and the YUV Clip/RGB Clip pages the YUV Clip tabs of CCR1 and CCR2 lead
// to (2417.100, 2427.100).
bool wide_switcher_pages(uint32_t id) { return id == 0x24510000 || id == 0x24170100 || id == 0x24270100; }
class WideSwitcherPageWalk : public ModelPageWalk {
protected:
    WideSwitcherPageWalk() : ModelPageWalk("wide-switcher") {}
};
TEST_F(WideSwitcherPageWalk, ReachesEachPage) { walk_models("wide-switcher", wide_switcher_pages); }
// Simple P/P Re-Entry Assign (7333.8), which the menu offers only while the
// setup pages address the switcher with the simple P/P bank.
bool simple_pp_pages(uint32_t id) { return id == 0x73330008; }
class SimplePpSwitcherPageWalk : public ModelPageWalk {
protected:
    SimplePpSwitcherPageWalk() : ModelPageWalk("simple-pp") {}
};
TEST_F(SimplePpSwitcherPageWalk, ReachesEachPage) { walk_models("simple-pp", simple_pp_pages); }
// The Custom Button page of the compact panels (7326.8), in place of the
// larger panels' one (7326.7).
bool compact_panel_pages(uint32_t id) { return id == 0x73260008; }
class CompactPanelPageWalk : public ModelPageWalk {
protected:
    CompactPanelPageWalk() : ModelPageWalk("compact-panel") {}
};
TEST_F(CompactPanelPageWalk, ReachesEachPage) { walk_models("compact-panel", compact_panel_pages); }
// The one-converter set (one format-converter board and one output board)
// has no shard: every page it offers, the default system offers too. Its
// Input tab opens 7332.200 where the default's opens 7332.300, and the
// other shard walks both by their numbers; the board-dependent pages
// (Input and Output FC Adjust, FC Output Assign, the format-converter
// Copy/Swap) open on both systems.

} // namespace
