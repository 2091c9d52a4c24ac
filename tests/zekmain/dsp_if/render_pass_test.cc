// Render control: the triggers with their refusals, the three kinds of pass
// (full, partial, one immediate item), and which flags a pass clears.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/support/disp_kit.h"

using namespace disp_kit;

namespace {

// These cases look only at the flags and messages a trigger leaves behind; none of them runs a
// pass.
class Triggers : public DispTest {};
// Here flags are set, mostly through the triggers, then dsp_if_ctrl_main runs. The cases check
// what is left flagged and which rectangles were recorded in pushes().
class RenderPass : public DispTest {};

constexpr UINT bit(UINT n) { return 1u << n; }

// Takes a plain function pointer, so only a lambda without captures fits. Cases that need a loop
// variable inside the call capture standard error in line instead.
std::string stderr_of(void (*f)())
{
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

// ---------------------------------------------------------------- triggers

struct ScreenTrg {
    const char *name;
    void (*trg)(UINT);
    // Valid parts run from 0 to parts - 1, so the value itself is the first part to be refused.
    UINT parts;
    bool unsigned_form; // "%s : Part(%u) Undef.\n" rather than "%s:part undef (%d)\n"
    // A function rather than a stored address: the flag word is looked up in the render data at
    // each check.
    UINT *(*flags)();
};

// Expands to a lambda without captures, which converts to the function pointer in the tables. It
// suits single words only; the port flags are arrays, so their rows spell out a lambda that
// returns the first element.
#define FLAG_OF(member, word) [] { return &dsp_if_get_data()->base_data.member.word; }

const ScreenTrg kScreenTrgs[] = {
    {"dsp_if_sys_trg", dsp_if_sys_trg, 11, false, FLAG_OF(sys, sys_main_flg)},
    {"dsp_if_exc_trg", dsp_if_exc_trg, 11, true, FLAG_OF(exc, exc_main_flg)},
    {"dsp_if_edl_trg", dsp_if_edl_trg, 16, false, FLAG_OF(edl, edl_main_flg)},
    {"dsp_if_menudsp_trg", dsp_if_menudsp_trg, 14, true, FLAG_OF(menudsp, menudsp_main_flg)},
    {"dsp_if_coldm_trg", dsp_if_coldm_trg, 4, false, FLAG_OF(coldm, coldm_main_flg)},
    {"dsp_if_colplt_trg", dsp_if_colplt_trg, 4, true, FLAG_OF(colplt, colplt_main_flg)},
    {"dsp_if_asgnkey_trg", dsp_if_asgnkey_trg, 8, true, FLAG_OF(asgnkey, asgnkey_main_flg)},
    {"dsp_if_kbd_trg", dsp_if_kbd_trg, 9, false, FLAG_OF(keyboard, kbd_main_flg)},
    {"dsp_if_audio_trg", dsp_if_audio_trg, 29, false, FLAG_OF(audio, audio_main_flg)},
    {"dsp_if_swer_trg", dsp_if_swer_trg, 11, false, FLAG_OF(swer, sw_main_flg)},
    {"dsp_if_mixer_trg", dsp_if_mixer_trg, 5, false, FLAG_OF(mixer, mx_main_flg)},
    {"dsp_if_super_trg", dsp_if_super_trg, 9, false, FLAG_OF(super, super_main_flg)},
    {"dsp_if_vqe_trg", dsp_if_vqe_trg, 3, false, FLAG_OF(vqe, vqe_main_flg)},
    {"dsp_if_vtr_trg", dsp_if_vtr_trg, 21, false, FLAG_OF(vtr, vtr_main_flg)},
    {"dsp_if_file_trg", dsp_if_file_trg, 5, false, FLAG_OF(file, file_main_flg)},
    {"dsp_if_pgmpf_trg", dsp_if_pgmpf_trg, 3, false, FLAG_OF(pgmpf, pgmpf_main_flg)},
    {"dsp_if_flist_trg", dsp_if_flist_trg, 3, false, FLAG_OF(flist, flist_main_flg)},
};

TEST_F(Triggers, ScreenTriggersSetTheBaseBitAndTheirPartOrReportTheRefusal)
{
    for (const ScreenTrg &t : kScreenTrgs) {
        // Resets the render data, so bits from the previous table row cannot satisfy or spoil the
        // checks.
        dsp_if_init_data();
        // The highest and the lowest part are triggered one after the other, and both must remain.
        // With 11 parts that is bit 10 and bit 0, or 0x401, while the base area bit is shared by
        // the two.
        t.trg(t.parts - 1);
        t.trg(0);
        EXPECT_EQ(main_flg(), bit(DSP_IF_MAIN_BASE_AREA)) << t.name;
        EXPECT_EQ(*t.flags(), bit(t.parts - 1) | bit(0)) << t.name;

        dsp_if_init_data();
        testing::internal::CaptureStderr();
        // The first part number past the end. A refusal must come before any flag is written, so
        // both the area word and the part word are expected to stay 0.
        t.trg(t.parts);
        std::string err = testing::internal::GetCapturedStderr();
        std::string want = t.unsigned_form
                               ? std::string(t.name) + " : Part(" + std::to_string(t.parts) + ") Undef.\n"
                               : std::string(t.name) + ":part undef (" + std::to_string(t.parts) + ")\n";
        EXPECT_EQ(err, want) << t.name;
        EXPECT_EQ(main_flg(), 0u) << t.name;
        EXPECT_EQ(*t.flags(), 0u) << t.name;
    }
}

struct PortTrg {
    const char *name;
    void (*trg)(UINT, UINT);
    // Ports are numbered across the assignment pages: a page takes first to first + count - 1, for
    // example 30 to 59 for the second one.
    UINT parts, first, count;
    UINT *(*main)();
    // One word for each part from 2 upwards, with one bit for each port line of the page.
    UINT *(*ports)();
};

const PortTrg kPortTrgs[] = {
    {"dsp_if_asgn1_trg", dsp_if_asgn1_trg, 11, 0, 30, FLAG_OF(asgn1, asgn1_main_flg),
     [] { return dsp_if_get_data()->base_data.asgn1.asgn1_port_flg; }},
    {"dsp_if_asgn2_trg", dsp_if_asgn2_trg, 11, 30, 30, FLAG_OF(asgn2, asgn2_main_flg),
     [] { return dsp_if_get_data()->base_data.asgn2.asgn2_port_flg; }},
    {"dsp_if_asgn3_trg", dsp_if_asgn3_trg, 6, 60, 30, FLAG_OF(asgn3, asgn3_main_flg),
     [] { return dsp_if_get_data()->base_data.asgn3.asgn3_port_flg; }},
    {"dsp_if_gpi_trg", dsp_if_gpi_trg, 9, 0, 32, FLAG_OF(gpi, gpi_main_flg),
     [] { return dsp_if_get_data()->base_data.gpi.gpi_port_flg; }},
};

TEST_F(Triggers, AssignmentTriggersMarkAPortLineOfEachItemPart)
{
    for (const PortTrg &t : kPortTrgs) {
        dsp_if_init_data();
        // The last part with the last port, then the first port part with the first port, covers
        // both ends of the port table.
        t.trg(t.parts - 1, t.first + t.count - 1);
        t.trg(2, t.first);
        EXPECT_EQ(main_flg(), bit(DSP_IF_MAIN_BASE_AREA)) << t.name;
        EXPECT_EQ(*t.main(), bit(t.parts - 1) | bit(2)) << t.name;
        // The word index is part - 2 and the bit is port - first. For dsp_if_asgn2_trg, part 10
        // with port 59 lands in word 8, bit 29; part 2 with port 30 lands in word 0, bit 0.
        EXPECT_EQ(t.ports()[t.parts - 3], bit(t.count - 1)) << t.name;
        EXPECT_EQ(t.ports()[0], bit(0)) << t.name;

        // Parts 0 and 1 take no port.
        dsp_if_init_data();
        // Port 999 is outside the range of every page, yet part 1 is accepted and flagged.
        t.trg(1, 999);
        EXPECT_EQ(*t.main(), bit(1)) << t.name;

        dsp_if_init_data();
        // The neighbours on both sides of the range, for example 29 and 60 for the second
        // assignment page.
        for (UINT port : {t.first - 1, t.first + t.count}) {
            // A page that starts at port 0 has no lower neighbour: the unsigned subtraction wraps
            // to the largest value, so this step is left out.
            if (t.first == 0 && port == t.first - 1)
                continue;
            testing::internal::CaptureStderr();
            t.trg(3, port);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      std::string(t.name) + " : Port(" + std::to_string(port) + ") Undef.\n");
        }
        testing::internal::CaptureStderr();
        // The port is valid here, so the message can only be about the part.
        t.trg(t.parts, t.first);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string(t.name) + " : Part(" + std::to_string(t.parts) + ") Undef.\n");
        // No reset lies between the refusals above, so this one check covers them all.
        EXPECT_EQ(main_flg(), 0u) << t.name;
        EXPECT_EQ(*t.main(), 0u) << t.name;
    }
}

TEST_F(Triggers, Assign1PortOutOfRangeSetsNothingCursorPartIgnoresThePort)
{
    testing::internal::CaptureStderr();
    // Port 30 belongs to the second assignment page and is one past the end of the first. Besides
    // the area and part words, the port words must stay untouched.
    dsp_if_asgn1_trg(3, 30);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "dsp_if_asgn1_trg : Port(30) Undef.\n");
    EXPECT_EQ(main_flg(), 0u);
    EXPECT_EQ(dsp()->base_data.asgn1.asgn1_main_flg, 0u);
    for (UINT w : dsp()->base_data.asgn1.asgn1_port_flg)
        EXPECT_EQ(w, 0u);

    // The cursor part is flagged although port 99 is out of range, because the port is not looked
    // at for this part.
    dsp_if_asgn1_trg(1, 99);
    EXPECT_EQ(main_flg(), bit(DSP_IF_MAIN_BASE_AREA));
    EXPECT_EQ(dsp()->base_data.asgn1.asgn1_main_flg, bit(1));
}

TEST_F(Triggers, DmTriggerChecksAreaAndPart)
{
    // Number of parts in each of the seven DM areas, indexed by area; the names in the next table
    // are the ones used in the messages.
    const UINT parts[7] = {25, 9, 3, 3, 8, 4, 4};
    const char *names[7] = {"edt", "id", "pos", "stat", "tc", "src", "fcm"};
    for (UINT a = 0; a < 7; a++) {
        dsp_if_init_data();
        // A DM trigger marks three levels: the base area, the DM area in dm_main_flg and the part
        // in that area's own word. For area 0 the last part is 24, so bit 24 of dm_part_flg[0] is
        // expected.
        dsp_if_dm_trg(a, parts[a] - 1);
        EXPECT_EQ(main_flg(), bit(DSP_IF_MAIN_BASE_AREA));
        EXPECT_EQ(dsp()->base_data.dm.dm_main_flg, bit(a));
        EXPECT_EQ(dsp()->base_data.dm.dm_part_flg[a], bit(parts[a] - 1));
        EXPECT_EQ(dsp_if_chk_dm_trg(a, parts[a] - 1), 0);

        dsp_if_init_data();
        testing::internal::CaptureStderr();
        // The trigger has the check function judge the pair first, so a refusal gives two messages
        // in a fixed order: the check's own, then the trigger's.
        dsp_if_dm_trg(a, parts[a]);
        std::string n = std::to_string(parts[a]);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("dsp_if_chk_dm_trg:") + names[a] + " area - part undef (" + n + ")\n" +
                      "dsp_if_dm_trg:area / part undef (" + std::to_string(a) + " / " + n + ")\n");
        EXPECT_EQ(main_flg(), 0u);
        EXPECT_EQ(dsp()->base_data.dm.dm_main_flg, 0u);
    }
    testing::internal::CaptureStderr();
    // The check is called once directly and once through the trigger, which is why its message is
    // expected twice before the trigger's own.
    EXPECT_EQ(dsp_if_chk_dm_trg(7, 0), -1);
    dsp_if_dm_trg(7, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "dsp_if_chk_dm_trg:area undef (7)\n"
                                                      "dsp_if_chk_dm_trg:area undef (7)\n"
                                                      "dsp_if_dm_trg:area / part undef (7 / 0)\n");
}

TEST_F(Triggers, CommonAreaTriggers)
{
    // Item 3 is the last immediate item and part 2 the last pop-up part; the refusals further down
    // start at 4 and 3. The five calls must each add an area bit of their own.
    dsp_if_imdt_trg(3);
    dsp_if_func_trg();
    dsp_if_cursor_trg();
    dsp_if_popup_trg(2);
    dsp_if_all_dsp_trg();
    EXPECT_EQ(main_flg(), bit(0) | bit(4) | bit(5) | bit(6) | bit(7));
    EXPECT_EQ(dsp()->imdt_data.imdt_main_flg, bit(3));
    EXPECT_EQ(dsp()->func_data.func_main_flg, bit(0));
    EXPECT_EQ(dsp()->cursor_data.cursor_main_flg, bit(0));
    EXPECT_EQ(dsp()->popup_data.popup_main_flg, bit(2));

    dsp_if_init_data();
    EXPECT_EQ(stderr_of([] { dsp_if_imdt_trg(4); }), "dsp_if_imdt_trg:part undef (4)\n");
    EXPECT_EQ(stderr_of([] { dsp_if_scrl_trg(8); }), "dsp_if_scrl_trg:part undef (8)\n");
    // The part is signed here, so a negative number must be refused as well and is printed as -1.
    EXPECT_EQ(stderr_of([] { dsp_if_scrl_trg(-1); }), "dsp_if_scrl_trg:part undef (-1)\n");
    EXPECT_EQ(stderr_of([] { dsp_if_dlg_trg(7); }), "dsp_if_dlg_trg:part undef (7)\n");
    EXPECT_EQ(stderr_of([] { dsp_if_popup_trg(3); }), "dsp_if_popup_trg:part undef (3)\n");
    dsp_if_fullscrl_trg(0);
    EXPECT_EQ(main_flg(), 0u);
    // The four words are added up, so a single comparison covers all of them.
    EXPECT_EQ(dsp()->imdt_data.imdt_main_flg + dsp()->scrl_data.scrl_main_flg + dsp()->dlg_data.dlg_main_flg +
                  dsp()->popup_data.popup_main_flg,
              0u);
}

TEST_F(Triggers, ScrollListsBelowTheAreaDisplaceEachOther)
{
    // An event list after the unmounted-reel list leaves only the event list.
    dsp()->dsp_main_flg = bit(0) | bit(1) | bit(7);
    // Parts 0, 1 and 7 live side by side with any list. Of the two lists flagged after them, 4
    // displaces 2, and the area bit is added to the bits already set rather than replacing them.
    dsp_if_scrl_trg(0);
    dsp_if_scrl_trg(1);
    dsp_if_scrl_trg(7);
    dsp_if_scrl_trg(2);
    dsp_if_scrl_trg(4);
    EXPECT_EQ(dsp()->scrl_data.scrl_main_flg, bit(0) | bit(1) | bit(4) | bit(7));
    EXPECT_EQ(main_flg(), bit(0) | bit(1) | bit(3) | bit(7));

    struct Row {
        int first, second;
        // Expected flag word after both triggers. Lists 2 and 3 stay together in either order,
        // while in the other pairs the later trigger removes the earlier one's bit.
        UINT left;
    };
    const Row rows[] = {{4, 5, bit(5)}, {5, 6, bit(6)}, {6, 3, bit(3)}, {3, 2, bit(2) | bit(3)},
                        {2, 3, bit(2) | bit(3)}, {3, 6, bit(6)}};
    for (const Row &r : rows) {
        dsp_if_init_data();
        dsp_if_scrl_trg(r.first);
        dsp_if_scrl_trg(r.second);
        EXPECT_EQ(dsp()->scrl_data.scrl_main_flg, r.left) << r.first << "," << r.second;
    }
}

TEST_F(Triggers, ScratchPadAndTextPadDisplaceEachOther)
{
    dsp_if_dlg_trg(0);
    dsp_if_dlg_trg(4);
    // Part 5 takes the place of part 4, and the next call swaps them back. Part 0 is not involved
    // and keeps its bit throughout.
    dsp_if_dlg_trg(5);
    EXPECT_EQ(dsp()->dlg_data.dlg_main_flg, bit(0) | bit(5));
    dsp_if_dlg_trg(4);
    EXPECT_EQ(dsp()->dlg_data.dlg_main_flg, bit(0) | bit(4));
    EXPECT_EQ(main_flg(), bit(DSP_IF_MAIN_DLG_AREA));
}

TEST_F(Triggers, SystemErrorIsKeptInTheScrollRenderData)
{
    // Setting an error only stores the index and the value. No area bit is raised, so a pass has
    // nothing to draw until something triggers the scroll area.
    dsp_if_set_syserr(4, 0x1234);
    EXPECT_EQ(dsp_if_get_syserr_index(), 4);
    EXPECT_EQ(dsp_if_get_syserr_value(), 0x1234);
    EXPECT_EQ(dsp()->scrl_data.syserr, 4);
    EXPECT_EQ(dsp()->scrl_data.syserrno, 0x1234u);
    EXPECT_EQ(main_flg(), 0u);
    // The error is part of the render data, so resetting that data forgets the error too.
    dsp_if_init_data();
    EXPECT_EQ(dsp_if_get_syserr_index(), 0);
}

// ---------------------------------------------------------------- passes

TEST_F(RenderPass, NothingFlaggedNothingHappens)
{
    dsp_if_ctrl_main();
    EXPECT_TRUE(pushes().empty());
}

TEST_F(RenderPass, PartialPassLeavesTheImmediateBitForALaterPass)
{
    // With another area flagged, the pass serves the dialog and leaves the immediate item alone.
    // Its area bit and its item bit must both survive, or the item would be lost.
    dsp_if_imdt_trg(DSP_IF_IMDT_CNTDN_TIMER);
    dsp_if_dlg_trg(DSP_IF_DLG_TITLE);
    dsp_if_ctrl_main();
    EXPECT_EQ(main_flg(), bit(DSP_IF_MAIN_IMDT_AREA));
    EXPECT_EQ(dsp()->dlg_data.dlg_main_flg, 0u);
    EXPECT_EQ(dsp()->imdt_data.imdt_main_flg, bit(DSP_IF_IMDT_CNTDN_TIMER));
    ASSERT_EQ(pushes().size(), 1u); // the dialog title
    EXPECT_EQ(pushes()[0].line, 21);

    // Now the immediate bit is the only one left, so this pass serves the item and clears both
    // levels.
    dsp_if_ctrl_main();
    EXPECT_EQ(main_flg(), 0u);
    EXPECT_EQ(dsp()->imdt_data.imdt_main_flg, 0u);
}

TEST_F(RenderPass, ImmediatePassServesOneItemPerPass)
{
    // Off the DM screen the items are only cleared, one per pass.
    disp_set_type(DISP_TYP_INIT_SYS);
    dsp_if_imdt_trg(DSP_IF_IMDT_SCRL);
    dsp_if_imdt_trg(DSP_IF_IMDT_STAT);
    dsp_if_imdt_trg(DSP_IF_IMDT_CNTDN_TIMER);
    // Item bits expected after each of the three passes. The area bit has to stay up while any
    // item is left; without it the next pass would not come back for the rest.
    UINT left[] = {bit(1) | bit(3), bit(3), 0};
    for (UINT l : left) {
        dsp_if_ctrl_main();
        EXPECT_EQ(dsp()->imdt_data.imdt_main_flg, l);
        EXPECT_EQ(main_flg(), l ? bit(DSP_IF_MAIN_IMDT_AREA) : 0u);
    }
    EXPECT_TRUE(pushes().empty());

    // On the DM screen too: two items need two passes.
    disp_set_type(DISP_TYP_DM);
    dsp_if_imdt_trg(DSP_IF_IMDT_CNTDN_TIMER);
    dsp_if_imdt_trg(DSP_IF_IMDT_STAT);
    dsp_if_ctrl_main();
    // The countdown timer is served first and the status item waits for the next pass, still
    // flagged at both levels.
    EXPECT_EQ(dsp()->imdt_data.imdt_main_flg, bit(DSP_IF_IMDT_STAT));
    EXPECT_EQ(main_flg(), bit(DSP_IF_MAIN_IMDT_AREA));
    dsp_if_ctrl_main();
    EXPECT_EQ(dsp()->imdt_data.imdt_main_flg, 0u);
    EXPECT_EQ(main_flg(), 0u);
}

TEST_F(RenderPass, FullRedrawServesEverythingAndClearsTheWholeRecord)
{
    // Flags are raised in every common area, on the DM screen and in a flush record, so that the
    // comparison below has something to find if the full pass leaves any of it behind.
    dsp_if_imdt_trg(0);
    dsp_if_dlg_trg(1);
    dsp_if_scrl_trg(1);
    dsp_if_func_trg();
    dsp_if_cursor_trg();
    dsp_if_popup_trg(0);
    dsp_if_dm_trg(0, 3);
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, 1, 1, 1, 1);
    dsp_if_all_dsp_trg();
    dsp_if_ctrl_main();

    const DSP_IF_DATA zero{};
    // Compares the whole record with a zeroed one rather than word by word, so a flag left in any
    // area or flush record fails the case.
    EXPECT_EQ(std::memcmp(dsp(), &zero, sizeof zero), 0);
    // The areas are not pushed one by one: a single push covers the whole screen of 102 columns by
    // 45 lines.
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].line, 0);
    EXPECT_EQ(pushes()[0].column, 0);
    EXPECT_EQ(pushes()[0].width, 102);
    EXPECT_EQ(pushes()[0].height, 45);

    // Nothing is left for a later pass.
    pushes().clear();
    dsp_if_ctrl_main();
    EXPECT_TRUE(pushes().empty());
}

TEST_F(RenderPass, TwoTriggersOfOnePartDrawItOnce)
{
    disp_set_func(8);
    dsp_if_func_trg();
    dsp_if_func_trg();
    dsp_if_ctrl_main();
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].line, 43);
    EXPECT_EQ(pushes()[0].height, 2);
    EXPECT_EQ(main_flg(), 0u);
    EXPECT_EQ(dsp()->func_data.func_main_flg, 0u);
}

TEST_F(RenderPass, PartialPassClearsEachAreaItServed)
{
    dsp_if_dm_trg(DSP_IF_DM_EDT, 1);
    dsp_if_dlg_trg(0);
    dsp_if_scrl_trg(1);
    dsp_if_func_trg();
    dsp_if_cursor_trg();
    dsp_if_ctrl_main();
    EXPECT_EQ(main_flg(), 0u);
    EXPECT_EQ(dsp()->base_data.dm.dm_main_flg, 0u);
    EXPECT_EQ(dsp()->dlg_data.dlg_main_flg, 0u);
    EXPECT_EQ(dsp()->scrl_data.scrl_main_flg, 0u);
    // The flush records must be down as well, so that the next pass starts without a pending
    // rectangle.
    for (const _DSP_IF_FLSH_DATA &f : dsp()->flsh)
        EXPECT_EQ(f.flsh, 0);
}

TEST_F(RenderPass, EachScreenTypeHasItsPartRenderer)
{
    struct Row {
        UINT type;
        void (*trg)(UINT);
        // The word whose bits have to be gone after the pass, which shows that the pass reached
        // the renderer belonging to this type.
        UINT *(*flags)();
    };
    const Row rows[] = {
        {1, dsp_if_sys_trg, FLAG_OF(sys, sys_main_flg)},
        {2, dsp_if_exc_trg, FLAG_OF(exc, exc_main_flg)},
        {3, dsp_if_edl_trg, FLAG_OF(edl, edl_main_flg)},
        {8, dsp_if_menudsp_trg, FLAG_OF(menudsp, menudsp_main_flg)},
        {9, dsp_if_coldm_trg, FLAG_OF(coldm, coldm_main_flg)},
        {10, dsp_if_colplt_trg, FLAG_OF(colplt, colplt_main_flg)},
        {11, dsp_if_asgnkey_trg, FLAG_OF(asgnkey, asgnkey_main_flg)},
        {12, dsp_if_kbd_trg, FLAG_OF(keyboard, kbd_main_flg)},
        {13, dsp_if_audio_trg, FLAG_OF(audio, audio_main_flg)},
        {14, dsp_if_swer_trg, FLAG_OF(swer, sw_main_flg)},
        {15, dsp_if_mixer_trg, FLAG_OF(mixer, mx_main_flg)},
        {16, dsp_if_super_trg, FLAG_OF(super, super_main_flg)},
        {17, dsp_if_vqe_trg, FLAG_OF(vqe, vqe_main_flg)},
        {18, dsp_if_vtr_trg, FLAG_OF(vtr, vtr_main_flg)},
        {19, dsp_if_file_trg, FLAG_OF(file, file_main_flg)},
        {20, dsp_if_pgmpf_trg, FLAG_OF(pgmpf, pgmpf_main_flg)},
        {22, dsp_if_flist_trg, FLAG_OF(flist, flist_main_flg)},
    };
    for (const Row &r : rows) {
        disp_set_type(r.type);
        dsp_if_init_data();
        // Parts 1 and 2 exist on every screen of the table; the smallest ones have just three
        // parts, 0 to 2.
        r.trg(1);
        r.trg(2);
        dsp_if_ctrl_main();
        EXPECT_EQ(*r.flags(), 0u) << r.type;
        EXPECT_EQ(main_flg(), 0u) << r.type;
    }
    for (UINT type : {4u, 5u, 6u, 7u}) {
        disp_set_type(type);
        dsp_if_init_data();
        void (*trg)(UINT, UINT) = type == 4 ? dsp_if_asgn1_trg
                                : type == 5 ? dsp_if_asgn2_trg
                                : type == 6 ? dsp_if_asgn3_trg
                                            : dsp_if_gpi_trg;
        // The trigger refuses a port of another page, so the offset follows the type: port 33 for
        // type 5, 63 for type 6 and 3 for the other two.
        UINT first = type == 5 ? 30 : type == 6 ? 60 : 0;
        trg(2, first + 3);
        dsp_if_ctrl_main();
        EXPECT_EQ(dsp()->base_data.asgn1.asgn1_main_flg, 0u) << type;
        EXPECT_EQ(dsp()->base_data.asgn1.asgn1_port_flg[0], 0u) << type;
        EXPECT_EQ(main_flg(), 0u) << type;
    }

    // The full-scroll screen has no part renderer: the base bit just goes.
    disp_set_type(DISP_TYP_FULLSCRL);
    dsp_if_init_data();
    // The bit is written directly, since this screen has no part to trigger. The pass still has to
    // clear it, or the area would stay flagged for good.
    dsp()->dsp_main_flg = bit(DSP_IF_MAIN_BASE_AREA);
    dsp_if_ctrl_main();
    EXPECT_EQ(main_flg(), 0u);
}

TEST_F(RenderPass, UnknownScreenTypeIsReportedAndTheCommonAreasAreStillDrawn)
{
    disp_set_func(8);
    // Written straight into the display record, so the pass meets a type for which it has no
    // renderer.
    cur()->type = 30;
    // The base bit makes the pass look for the screen's renderer and report the type; the
    // function-key bit shows that the pass goes on afterwards.
    dsp_if_dm_trg(0, 0);
    dsp_if_func_trg();
    testing::internal::CaptureStderr();
    dsp_if_ctrl_main();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "dsp_if_ctrl_main:disp type undef (30)\n");
    EXPECT_EQ(main_flg(), 0u);
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].line, 43);

    pushes().clear();
    // The full pass reports the type once as well and still pushes the whole screen.
    dsp_if_all_dsp_trg();
    testing::internal::CaptureStderr();
    dsp_if_ctrl_main();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "dsp_if_ctrl_main:disp type undef (30)\n");
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].width, 102);
    // Puts a known type back into the record that was changed by hand.
    cur()->type = DISP_TYP_DM;
}

} // namespace
