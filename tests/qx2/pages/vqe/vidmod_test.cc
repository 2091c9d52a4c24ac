// Video Modify and Freeze pages: tables, greying by model, active line and
// 1080P 3G operation, the Defocus/Blur variants, the mask list and pattern
// knob, and the separate video/key Defocus/Blur page.
#include "qx2/pages/vqe/vqe_light_vidmod.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/edge_page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using edge_page_kit::Processors;
using edge_page_kit::Row;
using Lines = std::vector<std::string>;

// ---- tables

const Row kButtons[] = {
    {"bt_vqe_vidmod_defocusblur", "17|Defocus||1|~@Defocus#*|nb_vqe_vidmod_defocusblur_defocus"},
    {"bt_vqe_vidmod_defocusblur", "18|Clean\nDefocus||1|~@Clean Defocus#*;~@Defocus#false|0"},
    {"bt_vqe_vidmod_defocusblur",
     "19|Video/Key|Defocus Mode|2|VQE@Video Modify@Defocus/Blur@Defocus Mode#Video/Key;~@Defocus#false|0"},
    {"bt_vqe_vidmod_defocusblur",
     "20|Video|Defocus Mode|2|VQE@Video Modify@Defocus/Blur@Defocus Mode#Video;~@Defocus#false|0"},
    {"bt_vqe_vidmod_defocusblur", "33|Blur||1|~@Blur#*|nb_vqe_vidmod_defocusblur_blur"},
    {"bt_vqe_vidmod_defocusblur", "54|Mask||6|#41270000|0"},

    {"bt_vqe_vidmod_defocusblur2", "17|Defocus||1|LOCAL@VQE@Video Modify@Defocus/Blur@Defocus#*|-1"},
    {"bt_vqe_vidmod_defocusblur2", "18|Clean\nDefocus||1|~@Clean Defocus#*;~@Defocus#false|0"},
    {"bt_vqe_vidmod_defocusblur2",
     "19|Video/Key|Defocus Mode|2|VQE@Video Modify@Defocus/Blur@Defocus Mode#Video/Key;~@Defocus#false|0"},
    {"bt_vqe_vidmod_defocusblur2",
     "20|Video|Defocus Mode|2|VQE@Video Modify@Defocus/Blur@Defocus Mode#Video;~@Defocus#false|0"},
    {"bt_vqe_vidmod_defocusblur2",
     "21|Key|Defocus Mode|2|VQE@Video Modify@Defocus/Blur@Defocus Mode#Key;~@Defocus#false|0"},
    {"bt_vqe_vidmod_defocusblur2", "33|Blur||1|LOCAL@VQE@Video Modify@Defocus/Blur@Blur#*|-1"},
    {"bt_vqe_vidmod_defocusblur2",
     "35|Video/Key|Blur Mode|2|VQE@Video Modify@Defocus/Blur@Blur Mode#Video/Key;~@Blur#false|0"},
    {"bt_vqe_vidmod_defocusblur2", "36|Video|Blur Mode|2|VQE@Video Modify@Defocus/Blur@Blur Mode#Video;~@Blur#false|0"},
    {"bt_vqe_vidmod_defocusblur2", "37|Key|Blur Mode|2|VQE@Video Modify@Defocus/Blur@Blur Mode#Key;~@Blur#false|0"},
    {"bt_vqe_vidmod_defocusblur2", "54|Mask||6|#41270000|0"},

    {"bt_vqe_vidmod_multimove", "17|Multi\nMove||1|~@Multi Move#*|7"},

    {"bt_vqe_vidmod_colmodify", "17|Sepia||1|~@Sepia#*|nb_vqe_vidmod_colmodify_sepia"},
    {"bt_vqe_vidmod_colmodify", "18|Sepia\nColor||7|;~@Sepia#false|nb_vqe_vidmod_colmodify_sepiacolor"},
    {"bt_vqe_vidmod_colmodify", "19|Mono||1|~@Mono#*|0"},
    {"bt_vqe_vidmod_colmodify", "20|Poster\n/Solar||1|~@Poster/Solar#*|nb_vqe_vidmod_colmodify_postersolar"},
    {"bt_vqe_vidmod_colmodify", "33|Nega Y||1|~@Nega Y#*|0"},
    {"bt_vqe_vidmod_colmodify", "34|Nega C||1|~@Nega C#*|0"},
    {"bt_vqe_vidmod_colmodify", "35|Contrast||1|~@Contrast#*|nb_vqe_vidmod_colmodify_contarst"},
    {"bt_vqe_vidmod_colmodify", "54|Mask||6|#41270000|0"},

    {"bt_vqe_vidmod_mosaic", "17|Mosaic||1|~@Mosaic#*|nb_vqe_vidmod_mosaic_mosaic"},
    {"bt_vqe_vidmod_mosaic", "54|Mask||6|#41270000|0"},

    {"bt_vqe_videomodify_mask", "33|Effect Gp1|Mask|1|~@Mask@Effect Gp1#*|0"},
    {"bt_vqe_videomodify_mask", "34|Effect Gp2|Mask|1|~@Mask@Effect Gp2#*|0"},
    {"bt_vqe_videomodify_mask", "49|Position/\nSize||7||75"},
    {"bt_vqe_videomodify_mask", "50|Aspect||7||nb_vqe_videomodify_mask_aspect"},
    {"bt_vqe_videomodify_mask", "51|Angle|Rotation|2|~@Rotation#false|nb_vqe_videomodify_mask_rotation_angle"},
    {"bt_vqe_videomodify_mask", "52|Speed|Rotation|1|~@Rotation#*|nb_vqe_videomodify_mask_rotation_speed"},
    {"bt_vqe_videomodify_mask", "53|Invert||1|~@Invert#*|0"},

    {"bt_vqe_freeze_freeze", "17|Hard\nFreeze|Freeze|1|~@Freeze@Hard Freeze#*|0"},
    {"bt_vqe_freeze_freeze", "18|Time\nStrobe|Freeze|1|~@Freeze@Time Strobe#*|nb_vqe_freeze_freeze_freeze_timestrobe"},
    {"bt_vqe_freeze_freeze", "19|Film|Freeze|1|~@Freeze@Film#*|nb_vqe_freeze_freeze_freeze_film"},
    {"bt_vqe_freeze_freeze",
     "33|Frame|Freeze Timing|2|~@Freeze Timing#Frame;~@Freeze@Hard Freeze#;~@Freeze@Time Strobe#;~@Freeze@Film#|0|?tally"},
    {"bt_vqe_freeze_freeze",
     "34|Field1|Freeze Timing|2|~@Freeze Timing#Field1;~@Freeze@Hard Freeze#;~@Freeze@Time Strobe#;~@Freeze@Film#|0|?tally"},
};

// Pairs each table name used in kButtons with the live table it describes. The table tests walk
// this map and not the rows, so a new table needs an entry here as well as its rows: rows whose
// name has no entry are not compared, while an entry without rows stops the test.
const std::map<std::string, const ButtonDef *> kButtonTables = {
    {"bt_vqe_vidmod_defocusblur", bt_vqe_vidmod_defocusblur}, {"bt_vqe_vidmod_defocusblur2", bt_vqe_vidmod_defocusblur2},
    {"bt_vqe_vidmod_multimove", bt_vqe_vidmod_multimove},     {"bt_vqe_vidmod_colmodify", bt_vqe_vidmod_colmodify},
    {"bt_vqe_vidmod_mosaic", bt_vqe_vidmod_mosaic},           {"bt_vqe_videomodify_mask", bt_vqe_videomodify_mask},
    {"bt_vqe_freeze_freeze", bt_vqe_freeze_freeze},
};

// Each row reads knob id, caption, the two limits, a hex format word and the command path. The
// limits are kept in table order, not sorted: Hue runs from 359.99 to 0 and Y Clip from 109.59 to
// -7.31. The "~" stands for the path of the page, so "~@Defocus@V/K H" is the knob that
// LocalButtonsBuildTheKnobsByMode reads back as "VQE@Video Modify@Defocus/Blur@Defocus@V/K H".
const Row kKnobs[] = {
    {"nb_vqe_vidmod_defocusblur_defocus", "1|H|0|100|0x2|~@Defocus@H"},
    {"nb_vqe_vidmod_defocusblur_defocus", "2|V|0|100|0x2|~@Defocus@V"},
    {"nb_vqe_vidmod_defocusblur_defocus", "3|All|0|100|0x2|~@Defocus@All"},
    {"nb_vqe_vidmod_defocusblur_blur", "1|H|0|100|0x2|~@Blur@H"},
    {"nb_vqe_vidmod_defocusblur_blur", "2|V|0|100|0x2|~@Blur@V"},
    {"nb_vqe_vidmod_defocusblur_blur", "3|All|0|100|0x2|~@Blur@All"},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", "1|V/K H|0|100|0x2|~@Defocus@V/K H"},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", "2|V/K V|0|100|0x2|~@Defocus@V/K V"},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", "3|V/K All|0|100|0x2|~@Defocus@V/K All"},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", "4|Video All|0|100|0x2|~@Defocus@Video All"},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", "5|Key All|0|100|0x2|~@Defocus@Key All"},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", "17|Video H|0|100|0x2|~@Defocus@Video H"},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", "18|Video V|0|100|0x2|~@Defocus@Video V"},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", "19|Key H|0|100|0x2|~@Defocus@Key H"},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", "20|Key V|0|100|0x2|~@Defocus@Key V"},
    {"nb_vqe_vidmod_defocusblur_defocus_v", "1|H|0|100|0x2|~@Defocus@Video H"},
    {"nb_vqe_vidmod_defocusblur_defocus_v", "2|V|0|100|0x2|~@Defocus@Video V"},
    {"nb_vqe_vidmod_defocusblur_defocus_v", "3|All|0|100|0x2|~@Defocus@Video All"},
    {"nb_vqe_vidmod_defocusblur_defocus_k", "1|H|0|100|0x2|~@Defocus@Key H"},
    {"nb_vqe_vidmod_defocusblur_defocus_k", "2|V|0|100|0x2|~@Defocus@Key V"},
    {"nb_vqe_vidmod_defocusblur_defocus_k", "3|All|0|100|0x2|~@Defocus@Key All"},
    {"nb_vqe_vidmod_defocusblur_blur_vk", "1|V/K H|0|100|0x2|~@Blur@V/K H"},
    {"nb_vqe_vidmod_defocusblur_blur_vk", "2|V/K V|0|100|0x2|~@Blur@V/K V"},
    {"nb_vqe_vidmod_defocusblur_blur_vk", "3|V/K All|0|100|0x2|~@Blur@V/K All"},
    {"nb_vqe_vidmod_defocusblur_blur_vk", "4|Video All|0|100|0x2|~@Blur@Video All"},
    {"nb_vqe_vidmod_defocusblur_blur_vk", "5|Key All|0|100|0x2|~@Blur@Key All"},
    {"nb_vqe_vidmod_defocusblur_blur_vk", "17|Video H|0|100|0x2|~@Blur@Video H"},
    {"nb_vqe_vidmod_defocusblur_blur_vk", "18|Video V|0|100|0x2|~@Blur@Video V"},
    {"nb_vqe_vidmod_defocusblur_blur_vk", "19|Key H|0|100|0x2|~@Blur@Key H"},
    {"nb_vqe_vidmod_defocusblur_blur_vk", "20|Key V|0|100|0x2|~@Blur@Key V"},
    {"nb_vqe_vidmod_defocusblur_blur_v", "1|H|0|100|0x2|~@Blur@Video H"},
    {"nb_vqe_vidmod_defocusblur_blur_v", "2|V|0|100|0x2|~@Blur@Video V"},
    {"nb_vqe_vidmod_defocusblur_blur_v", "3|All|0|100|0x2|~@Blur@Video All"},
    {"nb_vqe_vidmod_defocusblur_blur_k", "1|H|0|100|0x2|~@Blur@Key H"},
    {"nb_vqe_vidmod_defocusblur_blur_k", "2|V|0|100|0x2|~@Blur@Key V"},
    {"nb_vqe_vidmod_defocusblur_blur_k", "3|All|0|100|0x2|~@Blur@Key All"},
    {"nb_vqe_vidmod_colmodify_sepia", "1|Mix Y|0|100|0x2|~@Sepia@Mix Y"},
    {"nb_vqe_vidmod_colmodify_sepia", "2|Mix C|0|100|0x2|~@Sepia@Mix C"},
    {"nb_vqe_vidmod_colmodify_sepia", "3|Mix All|0|100|0x2|~@Sepia@Mix All"},
    {"nb_vqe_vidmod_colmodify_sepiacolor", "1|Luminance|0|100|0x2|~@Sepia Color@Luminance"},
    {"nb_vqe_vidmod_colmodify_sepiacolor", "2|Saturation|0|100|0x2|~@Sepia Color@Saturation"},
    {"nb_vqe_vidmod_colmodify_sepiacolor", "3|Hue|359.99|0|0x2|~@Sepia Color@Hue"},
    {"nb_vqe_vidmod_colmodify_postersolar", "1|Poster|0|100|0x2|~@Poster/Solar@Poster"},
    {"nb_vqe_vidmod_colmodify_postersolar", "2|Solar|0|100|0x2|~@Poster/Solar@Solar"},
    {"nb_vqe_vidmod_colmodify_contarst", "1|Y Clip|109.59|-7.31|0x2|~@Contrast@Y Clip"},
    {"nb_vqe_vidmod_colmodify_contarst", "2|Y Gain|-100|100|0x2|~@Contrast@Y Gain"},
    {"nb_vqe_vidmod_colmodify_contarst", "3|Y Offset|-100|100|0x2|~@Contrast@Y Offset"},
    {"nb_vqe_vidmod_colmodify_contarst", "4|C Gain|-100|100|0x2|~@Contrast@C Gain"},
    {"nb_vqe_vidmod_mosaic_mosaic", "1|Size|0|100|0x2|~@Mosaic@Size"},
    {"nb_vqe_vidmod_mosaic_mosaic", "2|Aspect|-100|100|0x2|~@Mosaic@Aspect"},
    {"nb_vqe_videomodify_mask_aspect", "1|Aspect|-100|100|0x2|~@Aspect@Aspect"},
    {"nb_vqe_videomodify_mask_rotation_angle", "1|Angle|-8|8|0x2|~@Rotation@Angle@Angle"},
    {"nb_vqe_videomodify_mask_rotation_speed", "1|Speed|-100|100|0x2|~@Rotation@Speed@Speed"},
    {"nb_vqe_freeze_freeze_freeze_timestrobe", "1|Duration|1|255|0x10|~@Freeze@Time Strobe@Duration"},
    {"nb_vqe_freeze_freeze_freeze_timestrobe", "2|Live|0|100|0x2|~@Freeze@Time Strobe@Live"},
    {"nb_vqe_freeze_freeze_freeze_film", "1|Film|0|100|0x2|~@Freeze@Film@Film"},
};

// Used in two directions: the knob test goes from name to table, and the button test inverts the
// map to turn the knob table address stored in a button back into a name. A knob table that a
// button refers to therefore has to be listed here even before its own rows are of interest.
const std::map<std::string, const KnobDef *> kKnobTables = {
    {"nb_vqe_vidmod_defocusblur_defocus", nb_vqe_vidmod_defocusblur_defocus},
    {"nb_vqe_vidmod_defocusblur_blur", nb_vqe_vidmod_defocusblur_blur},
    {"nb_vqe_vidmod_defocusblur_defocus_vk", nb_vqe_vidmod_defocusblur_defocus_vk},
    {"nb_vqe_vidmod_defocusblur_defocus_v", nb_vqe_vidmod_defocusblur_defocus_v},
    {"nb_vqe_vidmod_defocusblur_defocus_k", nb_vqe_vidmod_defocusblur_defocus_k},
    {"nb_vqe_vidmod_defocusblur_blur_vk", nb_vqe_vidmod_defocusblur_blur_vk},
    {"nb_vqe_vidmod_defocusblur_blur_v", nb_vqe_vidmod_defocusblur_blur_v},
    {"nb_vqe_vidmod_defocusblur_blur_k", nb_vqe_vidmod_defocusblur_blur_k},
    {"nb_vqe_vidmod_colmodify_sepia", nb_vqe_vidmod_colmodify_sepia},
    {"nb_vqe_vidmod_colmodify_sepiacolor", nb_vqe_vidmod_colmodify_sepiacolor},
    {"nb_vqe_vidmod_colmodify_postersolar", nb_vqe_vidmod_colmodify_postersolar},
    {"nb_vqe_vidmod_colmodify_contarst", nb_vqe_vidmod_colmodify_contarst},
    {"nb_vqe_vidmod_mosaic_mosaic", nb_vqe_vidmod_mosaic_mosaic},
    {"nb_vqe_videomodify_mask_aspect", nb_vqe_videomodify_mask_aspect},
    {"nb_vqe_videomodify_mask_rotation_angle", nb_vqe_videomodify_mask_rotation_angle},
    {"nb_vqe_videomodify_mask_rotation_speed", nb_vqe_videomodify_mask_rotation_speed},
    {"nb_vqe_freeze_freeze_freeze_timestrobe", nb_vqe_freeze_freeze_freeze_timestrobe},
    {"nb_vqe_freeze_freeze_freeze_film", nb_vqe_freeze_freeze_freeze_film},
};

TEST(VidModTables, EveryButtonRowAsCopied)
{
    // Reverse lookup from table address to name, needed because a button holds only a pointer to
    // its knob table while the expected rows spell out the name, as in
    // "nb_vqe_vidmod_mosaic_mosaic".
    std::map<const KnobDef *, std::string> names;
    for (auto &[n, t] : kKnobTables)
        names[t] = n;
    // Buttons 17 and 33 of bt_vqe_vidmod_defocusblur2 carry the marker -1 in place of a knob
    // table, since their knobs are chosen by mode when the button is pressed. The cast value
    // serves only as a map key and is not dereferenced here.
    names[reinterpret_cast<const KnobDef *>(intptr_t{-1})] = "-1";
    for (auto &[name, table] : kButtonTables) {
        auto want = edge_page_kit::rows_of(kButtons, std::size(kButtons), name);
        // An empty expectation means that the name in the map and the names in kButtons do not
        // match. The test stops there, because a comparison with no rows would say nothing about
        // the table.
        ASSERT_FALSE(want.empty()) << name;
        // The whole list is compared at once, so a missing, additional or reordered row fails as
        // well as a changed field.
        EXPECT_EQ(edge_page_kit::button_rows(table, names), want) << name;
    }
    // The row text marks a tally callback only as "?tally", so the function itself is checked
    // here. Indexes 3 and 4 are the Frame and Field1 buttons, ids 33 and 34, which follow 17, 18
    // and 19 in the table.
    EXPECT_EQ(bt_vqe_freeze_freeze[3].tally_cb, bt_tly_freeze);
    EXPECT_EQ(bt_vqe_freeze_freeze[4].tally_cb, bt_tly_freeze);
}

TEST(VidModTables, EveryKnobRowAsCopied)
{
    for (auto &[name, table] : kKnobTables) {
        auto want = edge_page_kit::rows_of(kKnobs, std::size(kKnobs), name);
        // Same guard as for the buttons: a knob table listed in kKnobTables without any row in
        // kKnobs ends the test instead of being compared with nothing.
        ASSERT_FALSE(want.empty()) << name;
        EXPECT_EQ(edge_page_kit::knob_rows(table), want) << name;
    }
}

TEST(VidModTables, TabsAndPageRows)
{
    struct T {
        const TabDef *tab;
        int id;
        const char *caption;
        // A tab names the base page, not a variant: Defocus/Blur points to 0x41210000, while its
        // page rows below are 0x41210100 and 0x41210200. The page search picks between the two
        // when the page is opened.
        uint32_t page;
        // The command#value texts that light the tab, in table order. Color Modify, for example,
        // has six of them, one for each effect that can be on.
        std::vector<std::string> lit;
    } tabs[] = {
        {&hf_vqe_videomodify[0], 1, "Defocus\n/Blur", 0x41210000,
         {"VQE@Video Modify@Defocus/Blur@Defocus#true", "VQE@Video Modify@Defocus/Blur@Blur#true"}},
        {&hf_vqe_videomodify[1], 2, "Multi Move", 0x41220000, {"VQE@Video Modify@Multi Move@Multi Move#true"}},
        {&hf_vqe_videomodify[2], 3, "Color\nModify", 0x41230000,
         {"VQE@Video Modify@Color Modify@Sepia#true", "VQE@Video Modify@Color Modify@Mono#true",
          "VQE@Video Modify@Color Modify@Poster/Solar#true", "VQE@Video Modify@Color Modify@Nega Y#true",
          "VQE@Video Modify@Color Modify@Nega C#true", "VQE@Video Modify@Color Modify@Contrast#true"}},
        {&hf_vqe_videomodify[3], 4, "Mosaic", 0x41240000, {"VQE@Video Modify@Mosaic@Mosaic#true"}},
        {&hf_vqe_videomodify[4], 7, "Mask", 0x41270000,
         {"VQE@Video Modify@Mask@Mask@Effect Gp1#true", "VQE@Video Modify@Mask@Mask@Effect Gp2#true"}},
        {&hf_vqe_freeze[0], 1, "Freeze", 0x41310000,
         {"VQE@Freeze@Freeze@Freeze@Hard Freeze#true", "VQE@Freeze@Freeze@Freeze@Time Strobe#true",
          "VQE@Freeze@Freeze@Freeze@Film#true"}},
    };
    for (const T &t : tabs) {
        EXPECT_EQ(t.tab->id, t.id);
        EXPECT_STREQ(t.tab->caption, t.caption);
        EXPECT_EQ(t.tab->page, t.page);
        std::vector<std::string> lit;
        // The command list ends at the first null entry or after 32 entries, whichever comes
        // first, so a completely filled list is not read past its end.
        for (int k = 0; k < 32 && t.tab->command[k]; k++)
            lit.push_back(t.tab->command[k]);
        EXPECT_EQ(lit, t.lit) << t.caption;
    }
    // The id -1 closes a tab table. Finding it at index 5 here and at index 1 for Freeze also
    // proves the number of tabs: five and one.
    EXPECT_EQ(hf_vqe_videomodify[5].id, -1);
    EXPECT_EQ(hf_vqe_freeze[1].id, -1);
    struct R {
        const PageTable *row;
        uint32_t id;
        // The arguments expected in slots 1 and 2. The first is 2 for the Video Modify pages and 3
        // for Freeze; the second equals the id of the tab the page belongs to, so the Mask page
        // has 7 although its tab is fifth in the table.
        int entry, tab;
        const char *last;
        // Held as an untyped address because only its identity is compared. Null states that the
        // page has no OBJ_PC slot, as with Multi Move.
        const void *pc;
    } rows[] = {
        {&PageRow_VqeDefocusBlur, 0x41210100, 2, 1, "Defocus/Blur", &pc_vqe_vidmod_defocusblur},
        {&PageRow_VqeDefocusBlur2, 0x41210200, 2, 1, "Defocus/Blur", &pc_vqe_vidmod_defocusblur2},
        {&PageRow_VqeMultiMove, 0x41220000, 2, 2, "Multi Move", nullptr},
        {&PageRow_VqeColorModify, 0x41230000, 2, 3, "Color Modify", &pc_vqe_vidmod_colmodify},
        {&PageRow_VqeMosaic, 0x41240000, 2, 4, "Mosaic", &pc_vqe_vidmod_mosaic},
        {&PageRow_VqeMask, 0x41270000, 2, 7, "Mask", &pc_vqe_videomodify_mask},
        {&PageRow_VqeFreeze, 0x41310000, 3, 1, "Freeze", &pc_vqe_freeze_freeze},
    };
    for (const R &r : rows) {
        EXPECT_EQ(r.row->id, r.id);
        EXPECT_STREQ(r.row->path[0], "VQE");
        EXPECT_STREQ(r.row->path[2], r.last);
        EXPECT_EQ(r.row->slots[1].def, vf_vqe);
        EXPECT_EQ(r.row->slots[1].arg, r.entry);
        EXPECT_EQ(r.row->slots[2].arg, r.tab);
        EXPECT_EQ(r.row->slots[3].def, st_vqe_comstatus_localtrgt);
        // The OBJ_PC slot is found by its kind and not by a fixed index, unlike slots 1 to 3. If
        // no slot has that kind the pointer stays null, which is what the Multi Move row expects.
        const void *pc = nullptr;
        for (const PageSlot &s : r.row->slots)
            if (s.kind == OBJ_PC)
                pc = s.def;
        EXPECT_EQ(pc, r.pc) << std::hex << r.id;
    }
}

// ---- pages

class VidMod : public edge_page_kit::VqePageTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the state of these pages is cleared so that
        // nothing from an earlier test carries over. The status word is saved last, before any
        // on_model call of the test can change it.
        edge_page_kit::VqePageTest::SetUp();
        vqe_vidmod_reset();
        saved_status_ = GL_ProcStatus[3];
    }
    void TearDown() override
    {
        // GL_ProcStatus is global and outlives the fixture, so the value on_model overwrote has to
        // be put back, or a 3G test would leave its setting to the tests that run after it.
        GL_ProcStatus[3] = saved_status_;
        edge_page_kit::VqePageTest::TearDown();
        vqe_vidmod_reset();
    }
    // Brings the system to one known configuration. The first processor gets model m, the active
    // line and the board value sdi; the second is model 1 throughout. The mask selects the
    // reference: 0x01 is the first processor, 0x10 the second, and 0 means there is none.
    static void on_model(int m, int line = 1, bool g3 = false, uint32_t mask = 0x01, int sdi = 0)
    {
        Processors p;
        p.models = {m, 1};
        p.line[0] = line;
        p.mask = mask;
        p.sdi[0] = sdi;
        processors(p);
        // 3G operation is expressed by two values, the processor status and entry 130 of the first
        // processor's function list, and both are set together. They are also written when g3 is
        // false, so a table loop can go from a 3G row to a normal one without leftovers.
        GL_ProcStatus[3] = g3 ? 1 : 0;
        DEV_Vqe[0].funclist[130] = g3 ? 1 : 0;
    }
    int saved_status_ = 0;
};

// The Defocus/Blur variant through the page search.
struct VariantCase {
    // Input of one search and the page it must end on. The active line is not part of it, as the
    // test passes 1 for each row.
    int model, sdi;
    bool g3;
    uint32_t mask;
    uint32_t page;
};
// Page 0x41210200, with separate video and key settings, needs three things together: model 2 or
// 4, board value 1 and no 3G operation. The rows drop one condition at a time, so model 2 with
// board 0, model 5 with board 1 and model 2 in 3G each fall back to 0x41210100.
const VariantCase kVariants[] = {
    {2, 1, false, 0x01, 0x41210200}, {4, 1, false, 0x01, 0x41210200}, {2, 0, false, 0x01, 0x41210100},
    {4, 0, false, 0x01, 0x41210100}, {1, 1, false, 0x01, 0x41210100}, {0, 1, false, 0x01, 0x41210100},
    {5, 1, false, 0x01, 0x41210100}, {2, 1, true, 0x01, 0x41210100},  {4, 1, true, 0x01, 0x41210100},
    // Without a reference the first processor's model and board decide.
    {2, 1, false, 0x00, 0x41210200},
};

TEST_F(VidMod, DefocusBlurVariantBySearch)
{
    for (const VariantCase &c : kVariants) {
        on_model(c.model, 1, c.g3, c.mask, c.sdi);
        // The base id is asked for and open returns the page that was really built, so the result
        // shows which variant the search chose.
        EXPECT_EQ(open(0x41210000), c.page) << c.model << " " << c.sdi << " " << c.g3;
    }
    // The reference on the second processor: its model and board.
    Processors p;
    // The first processor is model 1, which by itself would lead to 0x41210100. Getting 0x41210200
    // therefore shows that model and board are taken from the reference processor and not simply
    // from the first.
    p.models = {1, 2};
    p.sdi[1] = 1;
    p.mask = 0x10;
    processors(p);
    EXPECT_EQ(open(0x41210000), 0x41210200u);
    // Only the board value changes and the same base page is opened again. The other variant comes
    // up, so the choice is made anew at each open and is not kept from the previous one.
    GL_VqeSdiIF[1] = 0;
    EXPECT_EQ(open(0x41210000), 0x41210100u);
}

struct GreyCase {
    uint32_t page;
    int model, line;
    bool g3;
    // Button ids expected to be grey, in the order with_state reports them. The vectors are
    // compared as a whole, so the order counts too.
    std::vector<int> greyed;
};
std::vector<GreyCase> grey_cases()
{
    std::vector<GreyCase> c;
    // These three pages share one rule: models 0 and 3 grey button 54, the Mask button, and the
    // other models grey nothing.
    for (uint32_t page : {0x41210100u, 0x41230000u, 0x41240000u})
        for (int m : {0, 1, 2, 3, 4, 5})
            c.push_back({page, m, 1, false, (m == 0 || m == 3) ? std::vector<int>{54} : std::vector<int>{}});
    // On the Mask page itself the same two models lose every button of the table, from Effect Gp1
    // at 33 to Invert at 53.
    for (int m : {0, 3})
        c.push_back({0x41270000, m, 1, false, {33, 34, 49, 50, 51, 52, 53}});
    for (int m : {1, 2, 4, 5})
        c.push_back({0x41270000, m, 1, false, {}});
    // On the Freeze page the active line decides: values 3 and 6 grey Film, button 19, while 5 and
    // 1 leave it available.
    c.push_back({0x41310000, 1, 3, false, {19}});
    c.push_back({0x41310000, 2, 6, false, {19}});
    c.push_back({0x41310000, 1, 5, false, {}});
    c.push_back({0x41310000, 1, 1, false, {}});
    // In 1080P 3G operation the Freeze page offers neither Film nor the
    // freeze timing.
    c.push_back({0x41310000, 1, 1, true, {19, 33, 34}});
    c.push_back({0x41310000, 0, 3, true, {19, 33, 34}});
    return c;
}

TEST_F(VidMod, GreyingByModelActiveLineAnd3G)
{
    int i = 0;
    for (const GreyCase &c : grey_cases()) {
        on_model(c.model, c.line, c.g3);
        // The exact page id must come back before the greying is judged. For 0x41210100 this works
        // for models 2 and 4 as well, because on_model leaves the board value at 0 here.
        ASSERT_EQ(open(c.page), c.page) << "row " << i;
        EXPECT_EQ(with_state(1), c.greyed) << "row " << i;
        i++;
    }
}

TEST_F(VidMod, WithoutReferenceNothingIsGreyed)
{
    for (uint32_t page : {0x41210000u, 0x41230000u, 0x41240000u, 0x41270000u, 0x41310000u}) {
        on_model(0, 3, false, 0);
        ASSERT_NE(open(page), 0u);
        EXPECT_EQ(with_state(1), std::vector<int>{}) << std::hex << page;
    }
    on_model(1, 3, true);
    // The same expectation with a reference present: 3G would grey 19, 33 and 34 on the Freeze
    // page, but with SYS_MyVqeMax at 0 nothing is greyed.
    SYS_MyVqeMax = 0;
    ASSERT_NE(open(0x41310000), 0u);
    EXPECT_EQ(with_state(1), std::vector<int>{});
}

TEST_F(VidMod, ReferenceChangeAsksForTheBasePage)
{
    // Defocus/Blur is listed twice because board 0 opens 0x41210100 and board 1 opens 0x41210200
    // on model 2. Both must ask for the base 0x41210000, so that the search can choose again for
    // the new reference; asking for the open variant would keep a page that may no longer fit.
    struct R {
        uint32_t page, base;
        int sdi;
    } rows[] = {{0x41210000, 0x41210000, 0}, {0x41210000, 0x41210000, 1}, {0x41230000, 0x41230000, 0},
                {0x41240000, 0x41240000, 0}, {0x41270000, 0x41270000, 0}, {0x41310000, 0x41310000, 0}};
    for (const R &r : rows) {
        on_model(2, 1, false, 0x01, r.sdi);
        ASSERT_NE(open(r.page), 0u);
        // Cleared first so that a page number left from an earlier request cannot satisfy the
        // check below.
        GL_CreatePage = 0;
        lmsg(LMSG_VQEREFCHANGE);
        EXPECT_EQ(GL_CreatePage, r.base) << std::hex << r.page;
    }
}

// ---- Mask

TEST_F(VidMod, MaskListAndSubscription)
{
    // Model 0 greys the whole page and model 1 greys nothing, yet both must fill the list and
    // subscribe to the pattern.
    for (int m : {0, 1}) {
        on_model(m);
        ASSERT_EQ(open(0x41270000), 0x41270000u);
        EXPECT_STREQ(LS_GetData(1, 0, 0), "Effect Gp1");
        EXPECT_STREQ(LS_GetData(1, 1, 0),
                     "Posterization, Solarization, Nega, Sepia, Mono, Contrast, Mosaic, Sketch, Metal");
        EXPECT_STREQ(LS_GetData(1, 0, 1), "Effect Gp2");
        EXPECT_STREQ(LS_GetData(1, 1, 1), "Defocus, Blur, Glow");
        Lines lines = sent();
        // The pattern subscription has to be the last line sent while the page opens. Reading the
        // lines here also empties the record, so the next read holds only what leaving the page
        // produced.
        EXPECT_EQ(lines.back(), "add VQE@Video Modify@Mask@Position/Size@Pattern");
        ASSERT_EQ(open(0x41230000), 0x41230000u);
        lines = sent();
        EXPECT_TRUE(std::count(lines.begin(), lines.end(), "remove VQE@Video Modify@Mask@Position/Size@Pattern"));
    }
}

// Without a reference channel the mask page fills its list but neither
// greys nor subscribes to the pattern; the reference's arrival opens the
// page again, and then it subscribes.
TEST_F(VidMod, MaskWithoutReferenceWaitsForIt)
{
    on_model(0, 1, false, 0);
    // Drops the lines sent so far, so that the absence of the add line below is judged on this
    // open alone.
    sent();
    ASSERT_EQ(open(0x41270000), 0x41270000u);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "Effect Gp1");
    EXPECT_STREQ(LS_GetData(1, 0, 1), "Effect Gp2");
    Lines lines = sent();
    EXPECT_FALSE(std::count(lines.begin(), lines.end(), "add VQE@Video Modify@Mask@Position/Size@Pattern"));
    EXPECT_EQ(with_state(1), std::vector<int>{});
    // The reference appears while the page is open. The message only places a request in
    // GL_CreatePage; the test then opens that page itself, and this second open does the
    // subscribing and the greying for model 0.
    on_model(0);
    GL_CreatePage = 0;
    lmsg(LMSG_VQEREFCHANGE);
    ASSERT_EQ(GL_CreatePage, 0x41270000u);
    ASSERT_EQ(open(0x41270000), 0x41270000u);
    lines = sent();
    EXPECT_TRUE(std::count(lines.begin(), lines.end(), "add VQE@Video Modify@Mask@Position/Size@Pattern"));
    EXPECT_EQ(with_state(1), (std::vector<int>{33, 34, 49, 50, 51, 52, 53}));
}

// One turn of the pattern knob: the pattern known beforehand, the value the knob reports, the line
// that must be sent and the value the knob must hold afterwards.
struct MaskKnobCase {
    const char *tally; // pattern tallied first, null: none
    int knob;
    const char *put;
    int knob_after;
};
// The old pattern gives the direction of the turn, and the numbers between 21, 24 and 304 are
// jumped over. From 24, a report of 25 becomes 304 and a report of 23 becomes 21. A tally may
// still name a number inside a gap: after 22, a report of 23 is sent as it is. The rows run on one
// open page, so the last one starts from what the row before it left.
const MaskKnobCase kMaskKnob[] = {
    // Turning the mask pattern knob to 22 from 21 puts 24 and sets the knob
    // to 24; turning it below 21 puts 21.
    {"21", 22, "put VQE@Video Modify@Mask@Position/Size@Pattern#24", 24},
    {"21", 20, "put VQE@Video Modify@Mask@Position/Size@Pattern#21", 21},
    {"24", 23, "put VQE@Video Modify@Mask@Position/Size@Pattern#21", 21},
    {"24", 25, "put VQE@Video Modify@Mask@Position/Size@Pattern#304", 304},
    {"304", 303, "put VQE@Video Modify@Mask@Position/Size@Pattern#24", 24},
    {"304", 305, "put VQE@Video Modify@Mask@Position/Size@Pattern#305", 305},
    {"21", 21, "put VQE@Video Modify@Mask@Position/Size@Pattern#21", 21},
    {"22", 23, "put VQE@Video Modify@Mask@Position/Size@Pattern#23", 23},
    // A value that is no pattern number is refused and changes nothing.
    {"xyz", 22, "put VQE@Video Modify@Mask@Position/Size@Pattern#22", 22},
};

TEST_F(VidMod, MaskPatternKnob)
{
    on_model(1);
    ASSERT_EQ(open(0x41270000), 0x41270000u);
    ASSERT_EQ(NB_Create(nb_vqe_videomodify_mask_rotation_angle, 0), 0);
    // A stand-alone knob 5 with limits 1 to 400, wide enough for every value in the cases, from 20
    // to 305. It is static so that the table stays valid after this call, and kVqeKnobEnd closes
    // it.
    static const KnobDef five[] = {{5, "Pattern", 0x10, 1, 400, "LOCAL@Pattern", 0}, kVqeKnobEnd};
    NB_PushTable(&five[0]);
    int i = 0;
    for (const MaskKnobCase &c : kMaskKnob) {
        // Discards earlier lines, so the comparison further down sees exactly the one put this row
        // causes.
        sent();
        if (c.tally)
            notify(std::string("VQE@Video Modify@Mask@Position/Size@Pattern#") + c.tally);
        // A valid tally must reach both OldPatternNo, from which the next turn takes its
        // direction, and the knob variable. The text xyz has no number to compare and is left to
        // the log check at the end.
        if (c.tally && std::string(c.tally) != "xyz") {
            EXPECT_EQ(OldPatternNo, std::atoi(c.tally)) << i;
            EXPECT_EQ(NB_GetVar(5), std::atoi(c.tally)) << i;
        }
        lmsg(LMSG_KNOBVAR, 5, c.knob);
        EXPECT_EQ(sent(), (Lines{c.put})) << "row " << i;
        // Checked only where the value sent differs from the one reported. For 21 turned to 22 the
        // knob must be moved on to 24; otherwise the next turn would start from a number that was
        // skipped.
        if (c.knob != c.knob_after) {
            EXPECT_EQ(NB_GetVar(5), c.knob_after) << "row " << i;
        }
        i++;
    }
    EXPECT_NE(log().find("Mask: pattern [xyz] ignored"), std::string::npos);
    // Another knob puts nothing.
    lmsg(LMSG_KNOBVAR, 1, 3);
    EXPECT_EQ(sent(), Lines{});
}

// ---- Defocus/Blur with separate video and key settings

class VidModDb2 : public VidMod {
protected:
    void SetUp() override
    {
        VidMod::SetUp();
        // Model 2, board 1 and no 3G are the conditions for the separate video/key page. If the
        // search returns anything else, the fatal assertion in SetUp keeps the test body from
        // running on the wrong page.
        on_model(2, 1, false, 0x01, 1);
        ASSERT_EQ(open(0x41210000), 0x41210200u);
    }
    // The put lines sent since the last call.
    Lines puts()
    {
        // Reading the record empties it, so add and remove lines are consumed here too and cannot
        // be examined after this call. Tests that need them use sent directly.
        Lines out;
        for (const std::string &l : sent())
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    // The caption of knob 1 shown ("" for none).
    static std::string knob_set()
    {
        char path[1024] = "";
        double v = 0;
        // The combined video/key layout names its first knob "V/K H", and the video-only and
        // key-only layouts both call it "H". Since the caption alone does not tell Defocus from
        // Blur or video from key, the command path is returned. A result of -1 means that the
        // caption is not in the column.
        for (const char *cap : {"V/K H", "H"})
            if (NB_GetKnob_info(cap, path, &v, sizeof path) != -1)
                return path;
        return "";
    }
};

TEST_F(VidModDb2, SubscribesTheTwoModes)
{
    // These lines come from the open in SetUp, which does not read the record.
    Lines lines = sent();
    EXPECT_TRUE(std::count(lines.begin(), lines.end(), "add VQE@Video Modify@Defocus/Blur@Defocus Mode"));
    EXPECT_TRUE(std::count(lines.begin(), lines.end(), "add VQE@Video Modify@Defocus/Blur@Blur Mode"));
    // No knob layout is assigned until one of the two local buttons is pressed.
    EXPECT_EQ(defocusblur_knobassign, 0);
    ASSERT_EQ(open(0x41230000), 0x41230000u);
    lines = sent();
    EXPECT_TRUE(std::count(lines.begin(), lines.end(), "remove VQE@Video Modify@Defocus/Blur@Defocus Mode"));
    EXPECT_TRUE(std::count(lines.begin(), lines.end(), "remove VQE@Video Modify@Defocus/Blur@Blur Mode"));
}

TEST_F(VidModDb2, TallyLightsTheLocalButtons)
{
    // Buttons 17 and 33 of this page listen to LOCAL paths, so a tally on the device path has to
    // be passed on to them. The tick comes before the lamps are read.
    notify("VQE@Video Modify@Defocus/Blur@Defocus#true");
    tick();
    EXPECT_EQ(BT_GetOnOff(17), 1);
    EXPECT_EQ(BT_GetOnOff(33), 0);
    notify("VQE@Video Modify@Defocus/Blur@Blur#true");
    notify("VQE@Video Modify@Defocus/Blur@Defocus#false");
    tick();
    EXPECT_EQ(BT_GetOnOff(17), 0);
    EXPECT_EQ(BT_GetOnOff(33), 1);
}

struct ModeCase {
    const char *item, *value;
    int defocus, blur;
};
// The mode codes are 0 for Video/Key, 1 for Video and 2 for Key. State carries from row to row:
// after Defocus has gone to 2, the Blur rows must leave it there, and an unknown text such as
// Other leaves both values as they were. Reordering the rows would change the expected numbers.
const ModeCase kModes[] = {
    {"Defocus Mode", "Video", 1, 0}, {"Defocus Mode", "Key", 2, 0},   {"Blur Mode", "Video/Key", 2, 0},
    {"Blur Mode", "Key", 2, 2},      {"Defocus Mode", "Video/Key", 0, 2}, {"Defocus Mode", "Other", 0, 2},
    {"Blur Mode", "", 0, 2},         {"Blur Mode", "Video", 0, 1},
};

TEST_F(VidModDb2, ModeTallies)
{
    for (const ModeCase &c : kModes) {
        notify(std::string("VQE@Video Modify@Defocus/Blur@") + c.item + "#" + c.value);
        EXPECT_EQ(defocusblur_defocusmode, c.defocus) << c.item << c.value;
        EXPECT_EQ(defocusblur_blurmode, c.blur) << c.item << c.value;
    }
}

// The knob column follows the press and the mode; another text keeps the
// previous layout; pressing Defocus twice while its knobs are shown turns
// it off and empties the column.
TEST_F(VidModDb2, LocalButtonsBuildTheKnobsByMode)
{
    // The commands of buttons 17 and 33. They are handled within the page, which decides between
    // switching the effect and only changing the knobs.
    const char kDef[] = "LOCAL@VQE@Video Modify@Defocus/Blur@Defocus";
    const char kBlur[] = "LOCAL@VQE@Video Modify@Defocus/Blur@Blur";
    puts();
    press(kDef);
    EXPECT_EQ(puts(), (Lines{"put VQE@Video Modify@Defocus/Blur@Defocus#true"}));
    // The assignment codes are 0 for an empty column, 1 for Defocus and 2 for Blur.
    EXPECT_EQ(defocusblur_knobassign, 1);
    EXPECT_EQ(knob_set(), "VQE@Video Modify@Defocus/Blur@Defocus@V/K H");
    // Reports the effect as on, as the device would after the put. The press handling goes by this
    // state, so without it the later presses of Defocus would find the effect off and switch it on
    // again.
    notify("VQE@Video Modify@Defocus/Blur@Defocus#true");
    tick();
    // A mode tally rebuilds the visible column at once, without a new press: "V/K H" gives way to
    // the key-only layout.
    notify("VQE@Video Modify@Defocus/Blur@Defocus Mode#Key");
    EXPECT_EQ(knob_set(), "VQE@Video Modify@Defocus/Blur@Defocus@Key H");
    notify("VQE@Video Modify@Defocus/Blur@Defocus Mode#Nonsense");
    EXPECT_EQ(knob_set(), "VQE@Video Modify@Defocus/Blur@Defocus@Key H");
    // The Blur mode does not touch the Defocus knobs.
    notify("VQE@Video Modify@Defocus/Blur@Blur Mode#Video");
    EXPECT_EQ(knob_set(), "VQE@Video Modify@Defocus/Blur@Defocus@Key H");
    puts();
    // Blur off: turns on and shows its knobs.
    press(kBlur);
    EXPECT_EQ(puts(), (Lines{"put VQE@Video Modify@Defocus/Blur@Blur#true"}));
    EXPECT_EQ(defocusblur_knobassign, 2);
    // The Blur mode was set to Video while the Defocus knobs were shown. It had no visible effect
    // then but was remembered, so the first Blur column opens in the video layout.
    EXPECT_EQ(knob_set(), "VQE@Video Modify@Defocus/Blur@Blur@Video H");
    // Defocus on with other knobs shown: shows the Defocus knobs only.
    press(kDef);
    EXPECT_EQ(puts(), Lines{});
    EXPECT_EQ(defocusblur_knobassign, 1);
    // The Key mode received earlier still applies when the Defocus knobs return.
    EXPECT_EQ(knob_set(), "VQE@Video Modify@Defocus/Blur@Defocus@Key H");
    // Defocus on with its knobs shown: off and the column empty.
    press(kDef);
    // The same button acts differently on this press because its knobs are now shown: assignment 1
    // and an effect that is on lead to the off command, while the press before it, with assignment
    // 2, sent nothing.
    EXPECT_EQ(puts(), (Lines{"put VQE@Video Modify@Defocus/Blur@Defocus#false"}));
    EXPECT_EQ(defocusblur_knobassign, 0);
    EXPECT_EQ(knob_set(), "");
}

} // namespace
