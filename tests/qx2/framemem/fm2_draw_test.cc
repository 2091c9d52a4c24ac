// The FM2 object's faces drawn with the generated font and pictures of this
// build: the processor boxes, output-select buttons and Pair button showing
// a still, a clip and states, and a file area with pairs, clips,
// selections and marks beside a folder strip with more than seven folders.
// Both are compared pixel for pixel with the reference pictures
// tests/qx2/refs/framemem_boxes.png and framemem_area.png (PANEL_WRITE_REFS=1
// writes them).
#include "qx2/draw/tdl.h"
#include "qx2/framemem/a_fm2_local.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/fm2_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace fm2_kit;

constexpr uint32_t ClipRecall = 0x25210000, FileMove = 0x25440000;
constexpr uint32_t Cyan = 0x00DDD4, Amber = 0xE48B1B, White = 0xFFFFFF, Black = 0, Green = 0x00FF00, Red = 0xFF0000;

std::string clip_value(const std::string &name)
{
    std::string v = name;
    v[0] = static_cast<char>(static_cast<unsigned char>(v[0]) | 0x80);
    return v;
}

class Fm2Draw : public Fm2Test {
protected:
    // The still pair LOGO (1, 2), the clip RUN of four main and four sub
    // frames (3-10) with ancillary playback, the still MAIN (11), the still
    // SUB (12) and the extended clip EXT; thumbnails of both halves of LOGO,
    // of RUN's middle frames and of MAIN.
    void model()
    {
        bank(64);
        notify("Frame Mem@Status@Extended Capacity#1");
        reg(1, "MLOGO");
        reg(2, "SLOGO");
        for (int f = 1; f <= 4; f++) {
            reg(2 + f, "MRUN000" + std::to_string(f));
            reg(6 + f, "SRUN000" + std::to_string(f));
        }
        reg(11, "MMAIN");
        reg(12, "SSUB");
        reg(0x4000 + 1, "MEXT0001");
        reg(0x4000 + 2, "MEXT0002");
        notify("Frame Mem@Clip@Ancillary Playback Enable#0,MRUN,1");
        thumbnail(1, 0x3C64B4);
        thumbnail(2, 0x64B43C);
        thumbnail(5, 0xB4643C);
        thumbnail(9, 0x8C3CB4);
        thumbnail(11, 0xC8C83C);
        sent();
    }
};

TEST_F(Fm2Draw, ProcessorBoxesAndOutputButtonsMatchTheReference)
{
    ASSERT_TRUE(use_real_font());
    model();
    TDL_FillRectS(0, 0, 799, 599, 0);
    show(fm_fmem2_clip_recall, ClipRecall, {"Frame Memory", "Clip", "Recall"});
    for (const char *line : {
             "Frame Mem@Recall@Recall Thumbnail@FM1#MLOGO",
             "Frame Mem@Reposition/Lock@Reposition@Reposition@FM1#true",
             "Frame Mem@Reposition/Lock@Lock@Lock@FM1#true",
             "Frame Mem@Recall@Recall Thumbnail@FM3#Black",
             "Frame Mem@Recall@Recall Thumbnail@FM5#Freeze",
             "Frame Mem@Recall@Recall Thumbnail@FM6#Through",
             "Frame Mem@Recall@Recall Thumbnail@FM7#Edit",
             "Frame Mem@Recall@Recall Thumbnail@FM8#SLOGO",
             "Frame Mem@Clip@Pair@FM7&8#true",
         })
        notify(line);
    notify("Frame Mem@Recall@Recall Thumbnail@FM2#" + clip_value("MRUN0001"));
    notify("Frame Mem@Recall@Recall Thumbnail@FM4#" + clip_value("MEXT0001"));
    notify("Frame Mem@Clip@Play@FM2#0,1");
    touch(242 + 60, 150 + 40); // FM2 selected
    tick(200);
    tick(10);
    // Box 0: FM1's still on a black bar, R and L in their colours.
    EXPECT_EQ(px(110 + 63 - 28 + 2, 150 + 7 + 2), 0xFFFFFFu); // the thumbnail's marked corner
    EXPECT_EQ(px(110 + 63 - 28 + 20, 150 + 7 + 20), 0x3C64B4u);
    EXPECT_EQ(px(110 + 60, 150 + 84), Black);
    EXPECT_TRUE(text_at(110 + 12, 150 + 12, "FM1", 7, White, Black));
    int w = TDL_GetSymbolWidth("LOGO", 3);
    EXPECT_TRUE(text_at(110 + 7 + (112 - w) / 2, 150 + 54, "LOGO", 3, White, Black));
    EXPECT_TRUE(text_at(110 + 16, 150 + 79, "Still", 3, White, Black));
    EXPECT_TRUE(text_at(110 + 96, 150 + 79, "R", 3, Green, Black));
    EXPECT_TRUE(text_at(110 + 108, 150 + 79, "L", 3, Red, Black));
    // Box 1: FM2's clip on the cyan bar of the selection, playing, with A.
    EXPECT_EQ(px(242 + 63 - 28 + 20, 150 + 7 + 20), 0xB4643Cu); // MRUN0003, the middle frame
    EXPECT_EQ(px(242 + 60, 150 + 77), Cyan);
    EXPECT_TRUE(text_at(242 + 12, 150 + 12, "FM2", 7, Cyan, Black));
    w = TDL_GetSymbolWidth("RUN [Play]", 3);
    EXPECT_TRUE(text_at(242 + 7 + (112 - w) / 2, 150 + 54, "RUN [Play]", 3, Cyan, Black));
    EXPECT_TRUE(text_at(242 + 108, 150 + 28, "A", 3, Amber, Black));
    EXPECT_TRUE(text_at(242 + 16, 150 + 79, "00:00:04", 3, Black, Cyan));
    // Output buttons: the selected pair's right tab in cyan; the pictures
    // of channels 2, 4, 6, 8 (the right box of each pair).
    EXPECT_EQ(px(386 + 78 + 1, 150 + 8), Cyan);
    EXPECT_EQ(px(386 + 4 + 1, 150 + 8), 0x313A41u);
    EXPECT_EQ(px(386 + 46, 150 + 7 + 10), 0xB4643Cu);
    EXPECT_EQ(px(484 + 46, 150 + 7 + 10), Black); // FM4's extended clip: no thumbnail
    EXPECT_GT(pixels(386 + 16, 202 + 19, 386 + 76, 202 + 30, White), 0); // "Through" of FM6
    EXPECT_EQ(px(484 + 46, 202 + 7 + 10), 0x64B43Cu); // FM8's still SLOGO
    EXPECT_TRUE(menu_kit::picture_at(screen, "TGL_p0o0", 602, 169));
    EXPECT_TRUE(menu_kit::picture_at(screen, "FMOUT_up", 386, 150, 84, 6));
    EXPECT_EQ(reference("framemem_boxes.png", 96, 130, 703, 266), 0);
}

TEST_F(Fm2Draw, FileAreaAndFolderStripMatchTheReference)
{
    ASSERT_TRUE(use_real_font());
    model();
    std::vector<std::pair<int, std::string>> list;
    const char *const names[] = {"Clips", "Logos", "Opening", "News", "Sports", "Weather", "Credits", "Promo"};
    for (int id = 1; id <= 8; id++)
        list.push_back({id, names[id - 1]});
    folders(list);
    TDL_FillRectS(0, 0, 799, 599, 0);
    show(fm_fmem2_file_move, FileMove, {"Frame Memory", "File", "Move"});
    FolderArea *f = FM2_CreateFolderArea(80, 0);
    ASSERT_NE(f, nullptr);
    FM2_SetFolderAreaAmber(f, 2);
    FileArea *a = FM2_CreateFileArea();
    ASSERT_NE(a, nullptr);
    a->card_w = 68, a->card_h = 56;
    a->pitch_x = 80, a->pitch_y = 66;
    a->pic_w = 56, a->pic_h = 32, a->pic_x = 5, a->pic_y = 3;
    a->name_x = 5, a->name_y = 40;
    a->pair_x = 6, a->pair_y = 4;
    a->frame_w = 2;
    a->sb_index = 1, a->sb_x = 545, a->sb_y = 327, a->sb_height = 190;
    a->columns = 5, a->rows = 3;
    a->left = 110, a->top = 327;
    FM2_InitFileListFolder(a->list, 2, 0, 0); // clips, then stills
    ASSERT_EQ(FM2_DispFileArea(a), 0);
    FileList *l = a->list;
    // Clips EXT, RUN; stills LOGO, MAIN, RUN0001 ... RUN0004, SUB.
    ASSERT_EQ(l->shown, 9);
    ASSERT_STREQ(FM2_GetFileListName(l, 2), "LOGO");
    FM2_SetFileListSelect(l, 1, 1, 0);  // RUN, selected
    FM2_SetFileListSelect2(l, 3, 1, 1); // MAIN, the selected index
    FM2_SetFileListPair(l, 2, 1);       // LOGO's sub half in front
    tick(10);
    tick(10);
    // The clip pair RUN: its back card, the amber frame, "A".
    EXPECT_EQ(px(190 + 6 + 60, 327 + 4 + 54), 0x899A57u);
    EXPECT_EQ(px(190 - 2, 327 - 2), Amber);
    // EXT: "E" in green.
    EXPECT_TRUE(text_at(110 + 5 + 50, 327 + 40 - 35, "E", 3, Green, px(110 + 5 + 49, 327 + 40 - 36)));
    // LOGO: the sub half's thumbnail in front at the pair offset.
    EXPECT_EQ(px(270 + 6 + 5 + 20, 327 + 4 + 3 + 20), 0x64B43Cu);
    EXPECT_EQ(px(270 + 1, 327 + 1), 0x505050u);
    // MAIN: cyan frame and name.
    EXPECT_EQ(px(350 - 2, 327 - 2), Cyan);
    EXPECT_EQ(px(350 + 5 + 20, 327 + 3 + 20), 0xC8C83Cu);
    // The strip: More > on the first page, the amber line under Logos
    // (position 3: Default., Clips, Credits, Logos ...).
    EXPECT_TRUE(text_at(620 + 9, 80 + 18, "More >", 3, Amber, px(620 + 8, 80 + 18)));
    EXPECT_EQ(px(115 + 3 * 70 + 5, 80 + 39), 0xC86E05u);
    EXPECT_EQ(reference("framemem_area.png", 100, 75, 699, 520), 0);
}

} // namespace
