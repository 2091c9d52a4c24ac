// The page the page search chooses for a requested page id in each system
// state: configuration variants (3D mode, dual link, effects-processor
// models, combine links, frame-memory generation, switcher types, boards),
// the switcher-type rules, group pages, key-transition variants and the
// pages refused by configuration. Every rule's branches, one row each.
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_search.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

namespace {

// The system-state globals the page search reads, saved around each case.
struct Saved {
    // Single-value globals, held one for one. baseline() zeroes prog_end's and all_pages' globals
    // and no row in kCases sets them, so they are kept purely because baseline() overwrites them.
    // SYS_FmemV6, the two combine arrays, the device entries and the SYS_My... counts have no
    // member here, so restore() leaves them as they are.
    int ref_swr, target_swr, d3, ref_line, vqe_ref, prog_end, all_pages;
    // Each length has to match its global, and so does the element type, because save() and
    // restore() copy raw bytes and take the byte count from these members. A member longer than
    // its global would make the copy run past the end of the global; a shorter one would leave the
    // tail of the global out of the saved state.
    int vqe_model[2], vqe_sdi[2], fc[2], me_config[4], mp2[4], proc_status[7], kt[4];
    // Has to run before baseline(), which overwrites all of these globals; called later, it would
    // record the baseline values instead of the earlier ones.
    void save()
    {
        ref_swr = SYS_RefSwrType;
        target_swr = SYS_TargetSwrType;
        d3 = SYS_3DMode;
        ref_line = SYS_RefSwrActiveLine;
        vqe_ref = SYS_VQEReference;
        prog_end = GL_Progressbar_Restore_End;
        all_pages = GL_AllPageDisplayMode;
        // The size is that of the destination member, whereas baseline() clears by the size of the
        // global itself. If a global array gains elements, its member must grow too, or baseline()
        // would zero elements that restore() never puts back.
        std::memcpy(vqe_model, GL_VqeModel, sizeof vqe_model);
        std::memcpy(vqe_sdi, GL_VqeSdiIF, sizeof vqe_sdi);
        std::memcpy(fc, FCBoardExist, sizeof fc);
        std::memcpy(me_config, me_config_type, sizeof me_config);
        std::memcpy(mp2, multiprogram2_me, sizeof mp2);
        std::memcpy(proc_status, GL_ProcStatus, sizeof proc_status);
        // The four key transitions are separate globals gathered into one array, so the slot order
        // (M/E-1, M/E-2, M/E-3, P/P) is a convention of this struct. restore() must read the slots
        // in the same order or the banks would swap their values.
        kt[0] = SYS_KeyTransitionME1;
        kt[1] = SYS_KeyTransitionME2;
        kt[2] = SYS_KeyTransitionME3;
        kt[3] = SYS_KeyTransitionPP;
    }
    // Writes back what save() recorded, so save() must have run on this object first: the members
    // have no initial values, and restoring without it would put indeterminate numbers into the
    // globals. It is const because the copy itself stays unchanged and could be restored again.
    void restore() const
    {
        SYS_RefSwrType = ref_swr;
        SYS_TargetSwrType = target_swr;
        SYS_3DMode = d3;
        SYS_RefSwrActiveLine = ref_line;
        SYS_VQEReference = vqe_ref;
        GL_Progressbar_Restore_End = prog_end;
        GL_AllPageDisplayMode = all_pages;
        std::memcpy(GL_VqeModel, vqe_model, sizeof vqe_model);
        std::memcpy(GL_VqeSdiIF, vqe_sdi, sizeof vqe_sdi);
        std::memcpy(FCBoardExist, fc, sizeof fc);
        std::memcpy(me_config_type, me_config, sizeof me_config);
        std::memcpy(multiprogram2_me, mp2, sizeof mp2);
        std::memcpy(GL_ProcStatus, proc_status, sizeof proc_status);
        SYS_KeyTransitionME1 = kt[0];
        SYS_KeyTransitionME2 = kt[1];
        SYS_KeyTransitionME3 = kt[2];
        SYS_KeyTransitionPP = kt[3];
    }
};

// The state every case starts from: one switcher of model type 1 without
// dual link, no effects processor (models 0, no SDI interface, no
// reference), no panel of my own, no combine links, the old frame memory,
// 3D mode off, switcher types 0, no format-converter boards, key
// transitions and M/E configurations 0, no transfer running.
void baseline()
{
    // The reference and target types are separate inputs to the search, and rows set them apart or
    // together. Type 0 matches none of the type values the rows use, so a row that leaves the
    // types alone gets the rule's fallback, for example 0x33110100 for 0x33110000.
    SYS_RefSwrType = SYS_TargetSwrType = 0;
    SYS_3DMode = 0;
    SYS_RefSwrActiveLine = 0;
    // Reference 0 makes the VQE rules read element 0 of GL_VqeModel and GL_VqeSdiIF, which is why
    // vqe_model() is enough for most VQE rows. Rows with 0x10, 0x20 or 0x80 expect element 1 to
    // count instead, and 0x11, which names both, falls back to element 0.
    SYS_VQEReference = 0;
    GL_Progressbar_Restore_End = 0;
    // No row changes this flag. It is fixed here so that the expected ids do not depend on a value
    // left in it earlier.
    GL_AllPageDisplayMode = 0;
    // Zero is the old frame memory: 0x71510000 leads to 0x71510100 and 0x71520000 is refused.
    // fmem_v6() is the counterpart that turns these into 0x71510200 and an accepted 0x71520000.
    SYS_FmemV6 = 0;
    std::memset(GL_VqeModel, 0, sizeof GL_VqeModel);
    std::memset(GL_VqeSdiIF, 0, sizeof GL_VqeSdiIF);
    // The index is one less than the board number in the case names: element 0 is board 1 and
    // element 1 is board 2. With target type 0x40, board 2 moves 0x73320000 to 0x73320300, while
    // board 1 leaves it at 0x73320200.
    std::memset(FCBoardExist, 0, sizeof FCBoardExist);
    // Indexed by bank, with P/P-like numbering that does not follow the page digits: element 1
    // belongs to page 6113.1501, element 2 to 6113.1502, but element 0 to 6113.1504. Value 3 keeps
    // the id; with 0 or 2 the 0x1000 digit is dropped, so 0x61131504 becomes 0x61130504 in this
    // state.
    std::memset(me_config_type, 0, sizeof me_config_type);
    std::memset(multiprogram2_me, 0, sizeof multiprogram2_me);
    // Clears the status of the effects processor too, so no processor counts as up until vqe_3g()
    // sets its entry.
    std::memset(GL_ProcStatus, 0, sizeof GL_ProcStatus);
    // SYS_Combine and SYS_CombineCh are two different inputs. The first holds the link pattern the
    // Combiner Priority rows go by; the second is read by the Brick rows and tells 0x42110600 from
    // 0x42110700 when all four links are set. Both must be cleared, or a row without links would
    // inherit a pattern.
    std::memset(SYS_Combine, 0, sizeof SYS_Combine);
    std::memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
    SYS_KeyTransitionME1 = SYS_KeyTransitionME2 = SYS_KeyTransitionME3 = SYS_KeyTransitionPP = 0;
    // Model 1 is itself a value the rules test: it gives 0x73130100 for System Format and sends
    // 0x99910000 to 0x99911000. Rows that need another outcome overwrite the model, for example
    // 0x40 for 0x73130200 or 4 to keep 0x99910000.
    DEV_Swr[0].model = 1;
    // DEV_MySwr holds pointers into DEV_Swr, so a row can change DEV_Swr[0] after this line and
    // the search still sees the change through the pointer. dual_link() and the rows that set a
    // model depend on that.
    DEV_MySwr[0] = &DEV_Swr[0];
    // The count decides how many DEV_MySwr entries are in use. The row "7313 no switcher" shows
    // it: the pointer stays and the model is 0x40, which would give 0x73130200, but with the count
    // at 0 the answer is 0x73130100. The row with a second switcher has to raise the count to 2
    // for the same reason.
    SYS_MySwrMax = 1;
    // A zero count is what takes the processors and panels out of play; the DEV_MyVqe and
    // DEV_MyPnl pointers are not touched. A row that adds a unit must therefore set both the
    // pointer and the count.
    SYS_MyVqeMax = 0;
    SYS_MyPnlMax = 0;
}

// State changes the cases are built from.
void three_d() { SYS_3DMode = 1; }
// Dual-processor dual link: my first switcher runs 1080P 3G.
void dual_link() { DEV_Swr[0].funclist[31] = 1; }
// Sets the model of the first processor in GL_VqeModel. Rows about the second processor write
// element 1 directly. This array is separate from the model field in DEV_Vqe, which the 9991 rows
// set: changing one does not change the other.
void vqe_model(int m) { GL_VqeModel[0] = m; }
// An effects processor of my own, up, running 1080P 3G.
void vqe_3g()
{
    // The four settings belong together: the pointer and the count make the processor one of my
    // own, the status entry marks it as up, and the function entry selects the format. Added to
    // model 2 with SDI, they turn the answer for 0x41210000 from 0x41210200 back to 0x41210100,
    // and they make 0x73430001 refused for model 2.
    DEV_MyVqe[0] = &DEV_Vqe[0];
    SYS_MyVqeMax = 1;
    GL_ProcStatus[3] = 1;
    // baseline() does not clear the function lists, so this entry, like the one dual_link() sets,
    // has to be cleared by menu_kit::reset_runtime() before the next case. Without that, later
    // rows would start in 1080P 3G.
    DEV_Vqe[0].funclist[130] = 1;
}
// Sets four neighbouring links from index first on: 0 for Ch1-Ch4, 4 for Ch5-Ch8. For example
// combine(4, 0, 1, 1, 0) sets elements 5 and 6, and 0x42210000 then leads to 0x42210300. The four
// digits in a case name such as "links 0110" are these arguments in order. There is no range
// check, so first + 3 must stay inside SYS_Combine.
void combine(int first, int a, int b, int c, int d)
{
    // The value is stored as given rather than reduced to 0 or 1. Rows use this to pin that any
    // non-zero number counts as a link: 0, 7, 7, 7 must choose the same page as 0, 1, 1, 1, which
    // is 0x42110400.
    SYS_Combine[first] = a;
    SYS_Combine[first + 1] = b;
    SYS_Combine[first + 2] = c;
    SYS_Combine[first + 3] = d;
}
void fmem_v6() { SYS_FmemV6 = 1; }
// Reference type, used by the bank pages, Key Frame, Copy/Swap and Status rows among others. It
// also has a say in pages chosen by target type: target 0x40 with board 2 gives 0x73320300, but
// reference type 0x200 on top of it brings that back to 0x73320200.
void ref_swr(int type) { SYS_RefSwrType = type; }
// Target type, which drives the Switcher Config, Input and Output rows. The row "7331.6 reference
// 100" keeps the two apart: reference type 0x100 leaves 0x73310006 as it is, while target type
// 0x100 gives 0x73310106.
void target_swr(int type) { SYS_TargetSwrType = type; }

// One question to the page search. In the ids the upper 16 bits are the page number and the lower
// 16 hold the sub page and the variant. "7333.1 target 400" asks for 0x73330001 and expects
// 0x73330201: sub page 1 stays in the low byte and the variant 2 goes into the digits above it.
// Numbers in the names are hexadecimal without 0x, apart from plain counts such as key or board
// numbers.
struct Case {
    const char *name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and have to
    // work on globals. The change is stored as a function rather than applied at once because it
    // must run after baseline(), which would wipe it out. It is called without a null check, so
    // each row needs a function here.
    void (*set)();
    uint32_t asked;
    // Because 0 stands for a refusal, it can be compared directly with the return value of
    // SearchPageTable_Id(), and refusals need no separate kind of test.
    uint32_t chosen; // 0: refused
};
// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the same
// namespace as Case. Without it a failing case would be shown as the raw bytes of the struct
// instead of its name.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// For rows that ask their question in the unchanged baseline state. It exists because the test
// calls set() unconditionally.
void none() {}

// Rows do not depend on each other, since the state is rebuilt for each one. Where rules compete,
// a row sets several conditions to pin which wins: for 0x42110000, 3D with model 5 gives
// 0x42111000, dual link with model 5 gives 0x42110900, and model 5 with all four links gives
// 0x42110800. Other rows pin what must not count, such as links of the other channel group. An id
// that is already a sub page or variant, such as 0x24170001, may come back unchanged. When a rule
// changes, add rows for both its outcomes and its place in the order.
const Case kCases[] = {
    // CCR YUV Clip: the wide variant for switcher types 0x200 and 0x400.
    {"2417 base", none, 0x24170000, 0x24170000},
    {"2417 type 200", [] { ref_swr(0x200); }, 0x24170000, 0x24170100},
    {"2427 type 400", [] { ref_swr(0x400); }, 0x24270000, 0x24270100},
    {"2427 type 100", [] { ref_swr(0x100); }, 0x24270000, 0x24270000},
    {"2417.1 not a variant base", [] { ref_swr(0x200); }, 0x24170001, 0x24170001},

    // Global Effect Status.
    {"4200 base", none, 0x42000000, 0x42000000},
    {"4200 3D", three_d, 0x42000000, 0x42000400},
    {"4200 3D before dual link", [] { three_d(); dual_link(); }, 0x42000000, 0x42000400},
    {"4200 dual link", dual_link, 0x42000000, 0x42000200},
    {"4200 dual link before model 5", [] { dual_link(); vqe_model(5); }, 0x42000000, 0x42000200},
    {"4200 model 5", [] { vqe_model(5); }, 0x42000000, 0x42000100},
    {"4200 model 4", [] { vqe_model(4); }, 0x42000000, 0x42000000},

    // Combiner Priority Ch1-Ch4: 3D, dual link, model 5, else the combine links.
    {"4211 3D", [] { three_d(); vqe_model(5); }, 0x42110000, 0x42111000},
    {"4211 dual link", [] { dual_link(); vqe_model(5); }, 0x42110000, 0x42110900},
    {"4211 model 5", [] { vqe_model(5); combine(0, 1, 1, 1, 1); }, 0x42110000, 0x42110800},
    {"4211 no links", none, 0x42110000, 0x42110100},
    {"4211 links 1100", [] { combine(0, 1, 1, 0, 0); }, 0x42110000, 0x42110100},
    {"4211 links 1110", [] { combine(0, 1, 1, 1, 0); }, 0x42110000, 0x42110200},
    {"4211 links 0110", [] { combine(0, 0, 1, 1, 0); }, 0x42110000, 0x42110300},
    {"4211 links 0111", [] { combine(0, 0, 1, 1, 1); }, 0x42110000, 0x42110400},
    {"4211 links 0011", [] { combine(0, 0, 0, 1, 1); }, 0x42110000, 0x42110500},
    {"4211 links 1111", [] { combine(0, 1, 1, 1, 1); }, 0x42110000, 0x42110600},
    {"4211 links 1111 with middle link", [] { combine(0, 1, 1, 1, 1); SYS_CombineCh[2] = 1; }, 0x42110000,
     0x42110700},
    {"4211 links 1010", [] { combine(0, 1, 0, 1, 0); }, 0x42110000, 0x42110100},
    {"4211 links 1011", [] { combine(0, 1, 0, 1, 1); }, 0x42110000, 0x42110100},
    {"4211 links as other numbers", [] { combine(0, 2, 3, 0, 0); }, 0x42110000, 0x42110100},
    {"4211 links 0111 as other numbers", [] { combine(0, 0, 7, 7, 7); }, 0x42110000, 0x42110400},
    {"4211 links of Ch5-Ch8 ignored", [] { combine(4, 0, 1, 1, 0); }, 0x42110000, 0x42110100},

    // Combiner Priority Ch5-Ch8: model 5 does not count.
    {"4221 3D", [] { three_d(); dual_link(); }, 0x42210000, 0x42211000},
    {"4221 dual link", dual_link, 0x42210000, 0x42210800},
    {"4221 model 5", [] { vqe_model(5); }, 0x42210000, 0x42210100},
    {"4221 links 1110", [] { combine(4, 1, 1, 1, 0); }, 0x42210000, 0x42210200},
    {"4221 links 0110", [] { combine(4, 0, 1, 1, 0); }, 0x42210000, 0x42210300},
    {"4221 links 0111", [] { combine(4, 0, 1, 1, 1); }, 0x42210000, 0x42210400},
    {"4221 links 0011", [] { combine(4, 0, 0, 1, 1); }, 0x42210000, 0x42210500},
    {"4221 links 1111", [] { combine(4, 1, 1, 1, 1); }, 0x42210000, 0x42210600},
    {"4221 links 1111 with middle link", [] { combine(4, 1, 1, 1, 1); SYS_CombineCh[6] = 1; }, 0x42210000,
     0x42210700},
    {"4221 middle link of Ch1-Ch4 ignored", [] { combine(4, 1, 1, 1, 1); SYS_CombineCh[2] = 1; }, 0x42210000,
     0x42210600},
    {"4221 links of Ch1-Ch4 ignored", [] { combine(0, 0, 0, 1, 1); }, 0x42210000, 0x42210100},

    // Brick Ch1-Ch4 and Ch5-Ch8: 3D, dual link, then two neighbouring links.
    {"4212 3D", [] { three_d(); dual_link(); }, 0x42120000, 0x42120400},
    {"4212 dual link", dual_link, 0x42120000, 0x42120300},
    {"4212 links 1 and 2", [] { SYS_CombineCh[1] = SYS_CombineCh[2] = 1; }, 0x42120000, 0x42120100},
    {"4212 links 2 and 3", [] { SYS_CombineCh[2] = SYS_CombineCh[3] = 1; }, 0x42120000, 0x42120100},
    {"4212 links 1 and 3", [] { SYS_CombineCh[1] = SYS_CombineCh[3] = 1; }, 0x42120000, 0x42120200},
    {"4212 links 0 and 1", [] { SYS_CombineCh[0] = SYS_CombineCh[1] = 1; }, 0x42120000, 0x42120200},
    {"4212 no links", none, 0x42120000, 0x42120200},
    {"4212 model 5", [] { vqe_model(5); }, 0x42120000, 0x42120200},
    {"4222 3D", three_d, 0x42220000, 0x42220400},
    {"4222 dual link", dual_link, 0x42220000, 0x42220300},
    {"4222 links 5 and 6", [] { SYS_CombineCh[5] = SYS_CombineCh[6] = 1; }, 0x42220000, 0x42220100},
    {"4222 links 6 and 7", [] { SYS_CombineCh[6] = SYS_CombineCh[7] = 1; }, 0x42220000, 0x42220100},
    {"4222 links 5 and 7", [] { SYS_CombineCh[5] = SYS_CombineCh[7] = 1; }, 0x42220000, 0x42220200},
    {"4222 links 1 and 2 ignored", [] { SYS_CombineCh[1] = SYS_CombineCh[2] = 1; }, 0x42220000, 0x42220200},

    // Shadow Ch1-Ch4 and Ch5-Ch8.
    {"4213 3D", [] { three_d(); dual_link(); vqe_model(5); }, 0x42130000, 0x42130300},
    {"4213 dual link", [] { dual_link(); vqe_model(5); }, 0x42130000, 0x42130200},
    {"4213 model 5", [] { vqe_model(5); }, 0x42130000, 0x42130100},
    {"4213 base", none, 0x42130000, 0x42130000},
    {"4223 3D", [] { three_d(); dual_link(); }, 0x42230000, 0x42230300},
    {"4223 dual link", dual_link, 0x42230000, 0x42230100},
    {"4223 model 5", [] { vqe_model(5); }, 0x42230000, 0x42230000},

    // 3D Mode Ch1-Ch4 / Ch5-Ch8 and Combine Gp Select Ch1-Ch4.
    {"4216 3D", [] { three_d(); dual_link(); }, 0x42160000, 0x42160200},
    {"4216 dual link", dual_link, 0x42160000, 0x42160100},
    {"4216 base", none, 0x42160000, 0x42160000},
    {"4226 3D", three_d, 0x42260000, 0x42260200},
    {"4226 dual link", dual_link, 0x42260000, 0x42260100},
    {"4217 3D", three_d, 0x42170000, 0x42170200},
    {"4217 dual link", dual_link, 0x42170000, 0x42170100},
    {"4217 model 5", [] { vqe_model(5); }, 0x42170000, 0x42170000},
    {"4216.1 not a variant base", three_d, 0x42160001, 0x42160001},
    // Combine Gp Select Ch5-Ch8.
    {"4227 3D", [] { three_d(); dual_link(); }, 0x42270000, 0x42270300},
    {"4227 dual link", dual_link, 0x42270000, 0x42270100},
    {"4227 base", none, 0x42270000, 0x42270000},

    // Install/Unit Config: no unit is selected in the install list here.
    {"7316.8 no unit", none, 0x73160008, 0x73160908},
    {"7316.108 no unit", none, 0x73160108, 0x73160908},
    {"7316.8 no unit, target type 1", [] { target_swr(1); }, 0x73160008, 0x73160908},

    // Switcher PGM Config, always its second row.
    {"7331.2", none, 0x73310002, 0x73310102},
    {"7331.2 type 100", [] { ref_swr(0x100); target_swr(0x100); }, 0x73310002, 0x73310102},

    // Status.
    {"3311 type 100", [] { ref_swr(0x100); }, 0x33110000, 0x33110200},
    {"3311 type 40", [] { ref_swr(0x40); }, 0x33110000, 0x33110100},
    {"3311 base", none, 0x33110000, 0x33110100},

    // Copy/Swap Wipe: the row with Sub Wipe while a bank runs Multi Program 2.
    {"3113 base", none, 0x31130000, 0x31130000},
    {"3113 M/E-3 in Multi Program 2", [] { multiprogram2_me[3] = 1; }, 0x31130000, 0x31130100},
    {"3113.100 asked for", none, 0x31130100, 0x31130100},

    // VQE Border/Crop and Bkgd: the reference processor's model 1 or 2.
    {"4111 model 0", none, 0x41110000, 0x41110100},
    {"4111 model 1", [] { vqe_model(1); }, 0x41110000, 0x41110200},
    {"4111 model 2", [] { vqe_model(2); }, 0x41110000, 0x41110200},
    {"4111 model 3", [] { vqe_model(3); }, 0x41110000, 0x41110100},
    {"4111 model 5", [] { vqe_model(5); }, 0x41110000, 0x41110100},
    {"4111 reference Ch5-Ch8 model 2", [] { SYS_VQEReference = 0x10; GL_VqeModel[1] = 2; }, 0x41110000,
     0x41110200},
    {"4111 reference both, second model 2", [] { SYS_VQEReference = 0x11; GL_VqeModel[1] = 2; }, 0x41110000,
     0x41110100},
    {"4161 model 1", [] { vqe_model(1); }, 0x41610000, 0x41610200},
    {"4161 model 4", [] { vqe_model(4); }, 0x41610000, 0x41610100},
    {"4111.1 not a variant base", [] { vqe_model(1); }, 0x41110001, 0x41110001},

    // VQE Defocus/Blur.
    {"4121 base", none, 0x41210000, 0x41210100},
    {"4121 model 2 SDI", [] { vqe_model(2); GL_VqeSdiIF[0] = 1; }, 0x41210000, 0x41210200},
    {"4121 model 4 SDI", [] { vqe_model(4); GL_VqeSdiIF[0] = 1; }, 0x41210000, 0x41210200},
    {"4121 model 2 without SDI", [] { vqe_model(2); }, 0x41210000, 0x41210100},
    {"4121 model 4 SDI flag 2", [] { vqe_model(4); GL_VqeSdiIF[0] = 2; }, 0x41210000, 0x41210100},
    {"4121 model 1 SDI", [] { vqe_model(1); GL_VqeSdiIF[0] = 1; }, 0x41210000, 0x41210100},
    {"4121 model 2 SDI in 1080P 3G", [] { vqe_model(2); GL_VqeSdiIF[0] = 1; vqe_3g(); }, 0x41210000, 0x41210100},
    {"4121 reference Ch5-Ch8 model 4 SDI",
     [] { SYS_VQEReference = 0x20; GL_VqeModel[1] = 4; GL_VqeSdiIF[1] = 1; }, 0x41210000, 0x41210200},

    // VQE Graphic.
    {"4164 model 0", none, 0x41640000, 0x41640100},
    {"4164 model 1", [] { vqe_model(1); }, 0x41640000, 0x41640200},
    {"4164 model 2", [] { vqe_model(2); }, 0x41640000, 0x41640200},
    {"4164 model 3", [] { vqe_model(3); }, 0x41640000, 0x41640100},
    {"4164 model 4", [] { vqe_model(4); }, 0x41640000, 0x41640300},
    {"4164 model 5", [] { vqe_model(5); }, 0x41640000, 0x41640300},
    {"4164 model 6", [] { vqe_model(6); }, 0x41640000, 0x41640200},
    {"4164 reference Ch5-Ch8 model 4", [] { SYS_VQEReference = 0x80; GL_VqeModel[1] = 4; }, 0x41640000,
     0x41640300},

    // File, Frame Memory pages by the frame-memory generation.
    {"7151 old", none, 0x71510000, 0x71510100},
    {"7151 new", fmem_v6, 0x71510000, 0x71510200},
    {"7151.1 old", none, 0x71510001, 0x71510101},
    {"7151.1 new", fmem_v6, 0x71510001, 0x71510201},
    {"7152 old", none, 0x71520000, 0},
    {"7152 new", fmem_v6, 0x71520000, 0x71520000},

    // Engineering Setup, System Format: by my switchers' models.
    {"7313 model 1", none, 0x73130000, 0x73130100},
    {"7313 model 40", [] { DEV_Swr[0].model = 0x40; }, 0x73130000, 0x73130200},
    {"7313 model 80", [] { DEV_Swr[0].model = 0x80; }, 0x73130000, 0x73130200},
    {"7313 model 100", [] { DEV_Swr[0].model = 0x100; }, 0x73130000, 0x73130200},
    {"7313 model 200", [] { DEV_Swr[0].model = 0x200; }, 0x73130000, 0x73130100},
    {"7313 second switcher model 80",
     [] { DEV_Swr[1].model = 0x80; DEV_MySwr[1] = &DEV_Swr[1]; SYS_MySwrMax = 2; }, 0x73130000, 0x73130200},
    {"7313 no switcher", [] { DEV_Swr[0].model = 0x40; SYS_MySwrMax = 0; }, 0x73130000, 0x73130100},

    // Switcher VQE Config.
    {"7331.6 target 100", [] { target_swr(0x100); }, 0x73310006, 0x73310106},
    {"7331.6 target 40", [] { target_swr(0x40); }, 0x73310006, 0x73310006},
    {"7331.6 reference 100", [] { ref_swr(0x100); }, 0x73310006, 0x73310006},

    // Switcher Input.
    {"7332 target 40 with board 2", [] { target_swr(0x40); FCBoardExist[1] = 1; }, 0x73320000, 0x73320300},
    {"7332 target 80 with board 2", [] { target_swr(0x80); FCBoardExist[1] = 1; }, 0x73320000, 0x73320300},
    {"7332 target 40 with board 1", [] { target_swr(0x40); FCBoardExist[0] = 1; }, 0x73320000, 0x73320200},
    {"7332 target 40", [] { target_swr(0x40); }, 0x73320000, 0x73320200},
    {"7332 target 100 with board 2", [] { target_swr(0x100); FCBoardExist[1] = 1; }, 0x73320000, 0x73320200},
    {"7332 target 40, reference 200: no boards",
     [] { target_swr(0x40); ref_swr(0x200); FCBoardExist[1] = 1; }, 0x73320000, 0x73320200},
    {"7332 target 200", [] { target_swr(0x200); }, 0x73320000, 0x73320100},
    {"7332 target 1", [] { target_swr(1); FCBoardExist[1] = 1; }, 0x73320000, 0x73320100},

    // Switcher Output and its Output Assign page.
    {"7333 target 40", [] { target_swr(0x40); }, 0x73330000, 0x73330200},
    {"7333 target 80", [] { target_swr(0x80); }, 0x73330000, 0x73330200},
    {"7333 target 200", [] { target_swr(0x200); }, 0x73330000, 0x73330200},
    {"7333 target 400", [] { target_swr(0x400); }, 0x73330000, 0x73330200},
    {"7333 target 100", [] { target_swr(0x100); }, 0x73330000, 0x73330300},
    {"7333 target 1", [] { target_swr(1); }, 0x73330000, 0x73330100},
    {"7333.1 target 400", [] { target_swr(0x400); }, 0x73330001, 0x73330201},
    {"7333.1 target 100", [] { target_swr(0x100); }, 0x73330001, 0x73330301},
    {"7333.1 target 10", [] { target_swr(0x10); }, 0x73330001, 0x73330101},

    // Engineering Setup VQE pages in dual-processor dual link.
    {"7341 dual link", dual_link, 0x73410000, 0x73410100},
    {"7341 base", none, 0x73410000, 0x73410000},
    {"7341.1 dual link, before its refusal", dual_link, 0x73410001, 0x73410101},
    {"7343 dual link", dual_link, 0x73430000, 0x73430100},
    {"7343.1 dual link, before its refusal", dual_link, 0x73430001, 0x73430101},
    {"7344 dual link", dual_link, 0x73440000, 0x73440100},
    {"7344.1 dual link", dual_link, 0x73440001, 0x73440101},
    {"7344.2 dual link", dual_link, 0x73440002, 0x73440002},
    {"7344.3 dual link", dual_link, 0x73440003, 0x73440103},
    {"7344.4 dual link", dual_link, 0x73440004, 0x73440104},
    {"7344.5 dual link", dual_link, 0x73440005, 0x73440005},
    {"7344.6 dual link", dual_link, 0x73440006, 0x73440106},
    {"7344.6 base", none, 0x73440006, 0x73440006},

    // Switcher type 0x100: bank pages take their variants.
    {"1416.4 type 100", [] { ref_swr(0x100); }, 0x14160004, 0x14160204},
    {"1446.4 type 100", [] { ref_swr(0x100); }, 0x14460004, 0x14460204},
    {"1461 type 100", [] { ref_swr(0x100); }, 0x14610000, 0x14610200},
    {"1126.4 type 100", [] { ref_swr(0x100); }, 0x11260004, 0x11260104},
    {"1861.0 type 100", [] { ref_swr(0x100); }, 0x18610000, 0x18610100},
    {"1261 type 100", [] { ref_swr(0x100); }, 0x12610000, 0x12610100},
    {"1362 type 100", [] { ref_swr(0x100); }, 0x13620000, 0x13620100},
    {"1462 type 100", [] { ref_swr(0x100); }, 0x14620000, 0x14620100},
    {"1462.1 type 100", [] { ref_swr(0x100); }, 0x14620001, 0x14620001},
    {"1416.4 type 40", [] { ref_swr(0x40); }, 0x14160004, 0x14160004},
    {"1115 type 100", [] { ref_swr(0x100); }, 0x11150000, 0x11150100},
    {"1245 type 100", [] { ref_swr(0x100); }, 0x12450000, 0x12450100},
    {"1445 type 100", [] { ref_swr(0x100); }, 0x14450000, 0x14450100},
    {"1155 type 100 (key 5)", [] { ref_swr(0x100); }, 0x11550000, 0x11550000},
    {"1515 type 100 (sub bank)", [] { ref_swr(0x100); }, 0x15150000, 0x15150000},
    {"1115 type 40", [] { ref_swr(0x40); }, 0x11150000, 0x11150000},
    // Key Frame 6113 pages by switcher type.
    {"6113 type 100", [] { ref_swr(0x100); }, 0x61130000, 0x61132000},
    {"6113.12 type 100", [] { ref_swr(0x100); }, 0x61130012, 0x61132012},
    {"6113.13 type 100", [] { ref_swr(0x100); }, 0x61130013, 0x61130013},
    {"6113.5 type 200", [] { ref_swr(0x200); }, 0x61130005, 0x61133005},
    {"6113.10 type 400", [] { ref_swr(0x400); }, 0x61130010, 0x61133010},
    {"6113.12 type 200", [] { ref_swr(0x200); }, 0x61130012, 0x61133012},
    {"6113.4 type 200", [] { ref_swr(0x200); }, 0x61130004, 0x61131004},
    {"6113 base", none, 0x61130000, 0x61131000},
    {"6113.4 base", none, 0x61130004, 0x61131004},
    {"6113.5 base", none, 0x61130005, 0x61130005},
    // Copy/Swap Format Converter and the snapshot clip-event page.
    {"3121 type 40", [] { ref_swr(0x40); }, 0x31210000, 0x31210000},
    {"3121 type 80", [] { ref_swr(0x80); }, 0x31210000, 0x31210000},
    {"3121 type 100", [] { ref_swr(0x100); }, 0x31210000, 0x31210000},
    {"3121 type 200", [] { ref_swr(0x200); }, 0x31210000, 0},
    {"3121 base", none, 0x31210000, 0},
    {"6321.2 new", fmem_v6, 0x63210002, 0x63210002},
    {"6321.2 old", none, 0x63210002, 0},

    // Group pages are never opened directly.
    {"1170 group", none, 0x11700000, 0},
    {"1870 group", none, 0x18700000, 0},
    {"2110 group", none, 0x21100000, 0},
    {"2550 group", none, 0x25500000, 0},
    {"3110 group", none, 0x31100000, 0},
    {"7430 group", none, 0x74300000, 0},
    {"7440 not a group", none, 0x74400000, 0x74400000},

    // Error page.
    {"9900 error", none, 0x99000000, 0x99000000},

    // Key transition pages of each bank.
    {"1116 M/E-1 transition 0", none, 0x11160000, 0x11160100},
    {"1116 M/E-1 transition 1", [] { SYS_KeyTransitionME1 = 1; }, 0x11160000, 0x11160200},
    {"1246 M/E-2 transition 1", [] { SYS_KeyTransitionME2 = 1; }, 0x12460000, 0x12460200},
    {"1246 M/E-1 transition 1 ignored", [] { SYS_KeyTransitionME1 = 1; }, 0x12460000, 0x12460100},
    {"1326 M/E-3 transition 2", [] { SYS_KeyTransitionME3 = 2; }, 0x13260000, 0x13260200},
    {"1436 P/P transition 1", [] { SYS_KeyTransitionPP = 1; }, 0x14360000, 0x14360200},
    {"1436 P/P transition 0", none, 0x14360000, 0x14360100},
    {"1156 key 5", none, 0x11560000, 0x11560000},
    {"1516 sub bank", none, 0x15160000, 0x15160000},

    // Misc Port Enable in dual link.
    {"3211 dual link", dual_link, 0x32110000, 0x32110100},
    {"3211 base", none, 0x32110000, 0x32110000},

    // Pages refused by configuration.
    {"3213 type 1", [] { ref_swr(1); }, 0x32130000, 0},
    {"3213 type 8", [] { ref_swr(8); }, 0x32130000, 0},
    {"3213 type 10", [] { ref_swr(0x10); }, 0x32130000, 0x32130000},
    {"6251 model 5", [] { vqe_model(5); }, 0x62510000, 0},
    {"625F.1234 model 5", [] { vqe_model(5); }, 0x625F1234, 0},
    {"6261 model 5", [] { vqe_model(5); }, 0x62610000, 0x62610000},
    {"6251 model 4", [] { vqe_model(4); }, 0x62510000, 0x62510000},
    {"6250 group", none, 0x62500000, 0},
    {"7124 model 5", [] { vqe_model(5); }, 0x71240000, 0},
    {"7124.1 model 5", [] { vqe_model(5); }, 0x71240001, 0},
    {"7124.2 model 5", [] { vqe_model(5); }, 0x71240002, 0x71240002},
    {"7124 second processor model 5", [] { GL_VqeModel[1] = 5; }, 0x71240000, 0x71240000},
    {"7322.10 target 2", [] { target_swr(2); }, 0x73220010, 0},
    {"7322.10 target 10", [] { target_swr(0x10); }, 0x73220010, 0x73220010},
    {"7331.7 target 8", [] { target_swr(8); }, 0x73310007, 0},
    {"7331.7 target 0", none, 0x73310007, 0x73310007},
    {"7332.2 target 40 with board 1", [] { target_swr(0x40); FCBoardExist[0] = 1; }, 0x73320002, 0x73320002},
    {"7332.2 target 100 with board 2", [] { target_swr(0x100); FCBoardExist[1] = 1; }, 0x73320002, 0x73320002},
    {"7332.2 target 40", [] { target_swr(0x40); }, 0x73320002, 0},
    {"7332.2 target 1 with board 1", [] { target_swr(1); FCBoardExist[0] = 1; }, 0x73320002, 0},
    {"7332.2 target 40, reference 400", [] { target_swr(0x40); ref_swr(0x400); FCBoardExist[0] = 1; },
     0x73320002, 0},
    {"7333.6 target 80 with board 1", [] { target_swr(0x80); FCBoardExist[0] = 1; }, 0x73330006, 0x73330006},
    {"7333.6 target 100 with board 1", [] { target_swr(0x100); FCBoardExist[0] = 1; }, 0x73330006, 0x73330006},
    {"7333.6 line 6", [] { target_swr(0x80); FCBoardExist[0] = 1; SYS_RefSwrActiveLine = 6; }, 0x73330006, 0},
    {"7333.6 3D", [] { target_swr(0x80); FCBoardExist[0] = 1; three_d(); }, 0x73330006, 0},
    {"7333.6 board 2 only", [] { target_swr(0x80); FCBoardExist[1] = 1; }, 0x73330006, 0},
    {"7333.6 target 200", [] { target_swr(0x200); FCBoardExist[0] = 1; }, 0x73330006, 0},
    {"7333.7 target 40 with board 1", [] { target_swr(0x40); FCBoardExist[0] = 1; }, 0x73330007, 0x73330007},
    {"7333.7 target 100 with board 1", [] { target_swr(0x100); FCBoardExist[0] = 1; }, 0x73330007, 0},
    {"7333.7 line 6", [] { target_swr(0x40); FCBoardExist[0] = 1; SYS_RefSwrActiveLine = 6; }, 0x73330007, 0},
    {"7333.8 target 100", [] { target_swr(0x100); }, 0x73330008, 0x73330008},
    {"7333.8 target 80", [] { target_swr(0x80); }, 0x73330008, 0},
    {"7337.6 target 100", [] { target_swr(0x100); }, 0x73370006, 0},
    {"7337.6 target 400", [] { target_swr(0x400); }, 0x73370006, 0},
    {"7337.6 target 80", [] { target_swr(0x80); }, 0x73370006, 0x73370006},
    {"7337.8 old", none, 0x73370008, 0},
    {"7337.8 new", fmem_v6, 0x73370008, 0x73370008},
    {"7341.1 model 2", [] { vqe_model(2); }, 0x73410001, 0x73410001},
    {"7341.1 second model 4 SDI", [] { GL_VqeModel[1] = 4; GL_VqeSdiIF[1] = 1; }, 0x73410001, 0x73410001},
    {"7341.1 model 4 SDI flag 2", [] { vqe_model(4); GL_VqeSdiIF[0] = 2; }, 0x73410001, 0x73410001},
    {"7341.1 model 4 without SDI", [] { vqe_model(4); }, 0x73410001, 0},
    {"7341.1 model 1", [] { vqe_model(1); }, 0x73410001, 0},
    {"7343.1 second model 2", [] { GL_VqeModel[1] = 2; }, 0x73430001, 0x73430001},
    {"7343.1 model 4 SDI", [] { vqe_model(4); GL_VqeSdiIF[0] = 1; }, 0x73430001, 0x73430001},
    {"7343.1 model 4 SDI flag 2", [] { vqe_model(4); GL_VqeSdiIF[0] = 2; }, 0x73430001, 0x73430001},
    {"7343.1 model 2 in 1080P 3G", [] { vqe_model(2); vqe_3g(); }, 0x73430001, 0},
    {"7343.1 model 3", [] { vqe_model(3); }, 0x73430001, 0},

    // Key Frame 6113.15xx by the bank's M/E configuration.
    {"6113.1501 config 3", [] { me_config_type[1] = 3; }, 0x61131501, 0x61131501},
    {"6113.1501 config 2", [] { me_config_type[1] = 2; }, 0x61131501, 0x61130501},
    {"6113.1502 config of bank 2", [] { me_config_type[2] = 3; }, 0x61131502, 0x61131502},
    {"6113.1503 config of bank 1 ignored", [] { me_config_type[1] = 3; }, 0x61131503, 0x61130503},
    {"6113.1504 config of bank 0", [] { me_config_type[0] = 3; }, 0x61131504, 0x61131504},
    {"6113.1504 config 0", none, 0x61131504, 0x61130504},
    {"6113.1505", none, 0x61131505, 0x61131505},

    // Service page 9991 by the models of my units.
    {"9991 switcher model 1", none, 0x99910000, 0x99911000},
    {"9991.3", none, 0x99910003, 0x99911000},
    {"9991.100", none, 0x99910100, 0x99910100},
    {"9991 switcher model 2", [] { DEV_Swr[0].model = 2; }, 0x99910000, 0x99911000},
    {"9991 switcher model 4", [] { DEV_Swr[0].model = 4; }, 0x99910000, 0x99910000},
    {"9991 processor model 1",
     [] { DEV_Vqe[0].model = 1; DEV_MyVqe[0] = &DEV_Vqe[0]; SYS_MyVqeMax = 1; }, 0x99910000, 0x99911000},
    {"9991 processor model 2",
     [] { DEV_Vqe[0].model = 2; DEV_MyVqe[0] = &DEV_Vqe[0]; SYS_MyVqeMax = 1; }, 0x99910000, 0x99910000},
    {"9991 panel model 200",
     [] { DEV_Pnl[0].model = 0x200; DEV_MyPnl[0] = &DEV_Pnl[0]; SYS_MyPnlMax = 1; }, 0x99910000, 0x99910000},
    {"9991 panel model 100",
     [] { DEV_Pnl[0].model = 0x100; DEV_MyPnl[0] = &DEV_Pnl[0]; SYS_MyPnlMax = 1; }, 0x99910000, 0x99911000},

    // Pages no rule touches.
    {"Home", none, 0x00110000, 0x00110000},
    {"4112", [] { three_d(); dual_link(); ref_swr(0x100); }, 0x41120000, 0x41120000},
};

// Runs each row of kCases on a freshly built state. A new fixture object is made for each row, so
// saved_ never carries values from one case into another.
class PageSelection : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        // The reset comes first, so that save() records the state after it and that is what
        // TearDown() puts back. baseline() comes last because it sets up fields on top of the
        // reset state and must not be recorded by save().
        menu_kit::reset_runtime();
        saved_.save();
        baseline();
    }
    // GoogleTest calls this even when an expectation in the test body has failed, so a failing row
    // does not pass its state on to the next one.
    void TearDown() override
    {
        // Mirrors SetUp() in reverse: the globals go back first, then the reset deals with the
        // runtime as a whole, including what the row changed outside Saved.
        saved_.restore();
        menu_kit::reset_runtime();
    }

private:
    Saved saved_;
};

TEST_P(PageSelection, ChoosesThePageOfTheSystemState)
{
    const Case &c = GetParam();
    // Applies the row's changes on top of baseline(), which SetUp() has already run. Settings the
    // row does not mention keep their baseline values, and the expected id counts on them.
    c.set();
    // The message operands are evaluated only when the comparison fails, so the second search call
    // normally does not happen; it then asks again in the same state to show the result. std::hex
    // is there because the ids are written in hexadecimal in kCases, while EXPECT_EQ prints
    // integers in decimal.
    EXPECT_EQ(SearchPageTable_Id(c.asked), c.chosen) << std::hex << "asked " << c.asked << ", got "
                                                     << SearchPageTable_Id(c.asked) << ", expected " << c.chosen;
}

// No name generator is given, so the cases are numbered by their position in kCases, and inserting
// a row shifts the numbers of those after it. The name field appears in the output as the
// parameter value, through PrintTo(), and is the steadier way to identify a row.
INSTANTIATE_TEST_SUITE_P(Rules, PageSelection, ::testing::ValuesIn(kCases));

// The page search looks up the chosen row: a variant the table has is
// found, a refused page is not.
TEST(PageSelectionLookUp, FindsTheChosenRow)
{
    // This test has no fixture, so it repeats the sequence of SetUp() by hand, in the same order
    // and for the same reasons, and ends with that of TearDown().
    menu_kit::reset_runtime();
    Saved saved;
    saved.save();
    baseline();
    three_d();
    // Asks for the base id, not the variant. The lookup has to apply the 3D rule first and then
    // find the row, so a table that lacked the variant would fail here even though
    // SearchPageTable_Id() alone chooses the right number.
    const PageTable *row = SearchPageTable(0x42000000);
    // ASSERT rather than EXPECT, because the next line reads through the pointer.
    ASSERT_NE(row, nullptr);
    // Checks that the row is that of the variant and not the base page 0x42000000, which a lookup
    // that skipped the choice would return. The u suffix keeps the literal unsigned, like the ids
    // in Case.
    EXPECT_EQ(row->id, 0x42000400u);
    // Goes back to the baseline state, so the refusal checked next comes from the old frame memory
    // alone, as in the row "7152 old".
    SYS_3DMode = 0;
    // SearchPageTable() reports a refused page as a null pointer, where SearchPageTable_Id()
    // reports it as 0. The page itself is a valid one: with the new frame memory the same id is
    // accepted.
    EXPECT_EQ(SearchPageTable(0x71520000), nullptr);
    saved.restore();
    menu_kit::reset_runtime();
}

} // namespace
