// The key status draws fed through a recording drawing layer: each case
// sets the box values, the page shown and the program state, runs one draw
// and compares what the draw asked the primitives to show (frame, texts,
// pictures, pairs, veils, channel pictures) and its result.
#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ops = std::vector<std::string>;
// Log of the running test. Each recorder appends one text per primitive call, SetUp empties it,
// and the tests compare it as a whole, so the order of the calls counts as much as their content.
Ops Rec;

// Stand-in pictures: only their addresses are compared.
SDL_Surface Fake[64];
// Ties a name to the address of the global pointer that holds a picture, not to the picture
// itself. pic_name reads through slot at lookup time, so the name follows whatever the global
// holds at that moment.
struct Named {
    SDL_Surface **slot;
    std::string name;
};
std::vector<Named> Pictures;

// Turns a picture pointer back into the name registered in SetUp. Null gives "none" and a picture
// that no slot holds gives "?", so a missing picture and a wrong one read differently when a
// comparison fails.
std::string pic_name(SDL_Surface *p)
{
    if (!p)
        return "none";
    // The first slot with the same address wins. Two slots sharing one picture would both report
    // the name registered first, so SetUp hands every slot its own element of Fake.
    for (const Named &n : Pictures)
        if (*n.slot == p)
            return n.name;
    return "?";
}

// Keeps a null text apart from an empty one: null is logged as "-", while "" leaves nothing after
// the separating space. That is why "picture ptn5 -" and "picture drop4 " are different
// expectations, and why the trailing space in the latter matters.
std::string txt(const char *t) { return t ? std::string(t) : std::string("-"); }

// The box argument is dropped here and in the other recorders, so the cases check what is drawn
// and not into which box. The number is the highlight: "frame 1 Type" is a highlighted box
// captioned Type.
void rec_frame(StatusBox *, int hl, const char *caption) { Rec.push_back("frame " + std::to_string(hl) + " " + txt(caption)); }
void rec_square(StatusBox *, const char *t, int inv) { Rec.push_back("square " + txt(t) + " " + std::to_string(inv)); }
// Logged as "upper", and the next recorder as "lower": the words in the expectations name the
// place of the text, not the primitive. An empty text leaves two spaces in a row, as in "upper
// 0".
void rec_wide(StatusBox *, const char *t, int inv) { Rec.push_back("upper " + txt(t) + " " + std::to_string(inv)); }
void rec_under(StatusBox *, const char *t, int inv) { Rec.push_back("lower " + txt(t) + " " + std::to_string(inv)); }
void rec_picture(StatusBox *, SDL_Surface *p, const char *t) { Rec.push_back("picture " + pic_name(p) + " " + txt(t)); }
// Flattens the whole list into one entry, with "*" after an inverted pair and "~" after a greyed
// one. One space separates the pairs and labels are kept as given, so a label that itself starts
// with a space shows up as two, as in "pairs bg=1  C=10.0  G=20.0".
void rec_values(StatusBox *, StatusLines *l)
{
    std::string s = "pairs bg=" + std::to_string(l->bg);
    for (int i = 0; i < l->count; i++)
        s += " " + txt(l->label[i]) + "=" + txt(l->value[i]) + (l->invert[i] ? "*" : "") + (l->grey[i] ? "~" : "");
    Rec.push_back(s);
}
void rec_veil(StatusBox *, int bg) { Rec.push_back("veil " + std::to_string(bg)); }
// The edges are logged in the order top, left, right, bottom. %g drops trailing zeros, so 50.0 is
// expected as "50" and 100.5 stays "100.5".
void rec_maskbox(StatusBox *, int bg, double t, double l, double r, double b)
{
    char s[96];
    std::snprintf(s, sizeof s, "maskbox %d %g %g %g %g", bg, t, l, r, b);
    Rec.push_back(s);
}
// The four layers are logged in hex so that the channel number stays readable beside the bits set
// above it: 0x42 appears as "42", channel 2 with bit 0x40, where decimal would give 66. A layer
// without a channel is logged as 0 and keeps its place in the list.
void rec_stack(StatusBox *, int, int c1, int c2, int c3, int c4)
{
    char s[64];
    std::snprintf(s, sizeof s, "stack %X %X %X %X", c1, c2, c3, c4);
    Rec.push_back(s);
}
// The unnamed int is left out of the log here and in the two recorders that follow, so a change in
// that argument does not fail a case. Only the code or channel number, and the caption of brick4,
// are compared.
void rec_brick(StatusBox *, int, int code) { Rec.push_back("brick " + std::to_string(code)); }
void rec_brick4(StatusBox *, int, int code, const char *c) { Rec.push_back("brick4 " + std::to_string(code) + " " + txt(c)); }
void rec_alone(StatusBox *, int, int n) { Rec.push_back("alone " + std::to_string(n)); }

// Filled by position, so the order must match the members of StKeyPrims. The compiler would not
// notice some swaps: square, wide and under share one signature, and so do brick and alone. Such a
// swap would log the right arguments under the wrong word.
const StKeyPrims Recorder = {rec_frame, rec_square, rec_wide, rec_under, rec_picture, rec_values,
                             rec_veil,  rec_maskbox, rec_stack, rec_brick, rec_brick4, rec_alone};

using Values = std::vector<std::pair<int, const char *>>;

// One run of one draw. The values are pairs of slot number and text; slots that are not listed
// stay empty because SetUp builds a new box. The ops must be the full log, including what was
// drawn before a draw gave up with -1.
struct Case {
    const char *name;
    StDrwFn draw;
    uint32_t page;
    Values values;
    // Runs after the page and the values are in place and just before the draw, so it has the last
    // word over the defaults of SetUp. State changed here must also be put back in TearDown, or it
    // leaks into the next test.
    std::function<void()> setup; // program state beyond the defaults
    int result;
    Ops ops;
};

// Menu path of bank and key, which the processed-key draw uses to find its two digits in the
// assignment text. The text has two digits per channel, bank then key less one: M/E-1 Key2 is
// "11", M/E-2 Key1 is "20" and PGM/PST DSK3 is "02". In "1111111133333333" channels 1 to 4
// therefore belong to M/E-1 Key2 and channels 5 to 8 do not.
const char *const TreeME1Key2[2] = {"M/E-1", "Key2"};
const char *const TreeME2Key1[2] = {"M/E-2", "Key1"};
const char *const TreePGMDSK3[2] = {"PGM/PST", "DSK3"};
// The first name is no bank, so no digits can match: even an assignment full of "11" must show
// Off, just as it does with no tree at all.
const char *const TreeOther[2] = {"Misc", "Key2"};

// Backing store for the source names; Names holds the pointers into it, because BUS_XptSrc is a
// table of char pointers. Both are static, so the pointers stay valid for as long as a draw can
// use them.
char NameStore[128][32];
char *Names[128];

// Replaces the pictures, source names and system settings the draws read with known ones, and puts
// them back or clears them afterwards. It serves the case tables through TEST_P and also two plain
// TEST_F tests, which have no parameter, so SetUp and TearDown must not call GetParam.
class KeyDraws : public ::testing::TestWithParam<Case> {
protected:
    // Runs in a fixed order: old globals are saved before they are overwritten, and the recorder
    // is installed after the reset of the draw module. The reset comes first because the draws
    // keep copies of their last values, and a copy left by an earlier test would turn an expected
    // -1 into a drawing.
    void SetUp() override
    {
        st_me_key_reset();
        st_key_prims = Recorder;
        Rec.clear();
        saved_edges_[0] = G_Edge_Normal, saved_edges_[1] = G_Edge_Border, saved_edges_[2] = G_Edge_Outline;
        std::memcpy(saved_drop_, G_Edge_Drop_border, sizeof saved_drop_);
        std::memcpy(saved_shadow_, G_Edge_Shadow, sizeof saved_shadow_);
        std::memcpy(saved_emboss_, G_Edge_Emboss, sizeof saved_emboss_);
        // The numbers replaced below, plus 2, which is emptied. A new pattern number used by a
        // case has to be added to this list as well as to the put loop, otherwise its original
        // picture is lost after the first test.
        for (int n : {1, 2, 3, 5, 12, 1010, 3999})
            saved_ptn_.emplace_back(n, G_WipePtn[n]);
        int f = 0;
        Pictures.clear();
        // Takes the slot by reference so that the address stored in Pictures is that of the global
        // itself and not of a local copy. Each call uses up one element of Fake: 3 edges, 8 drops,
        // 4 shadows, 8 embosses and 6 patterns make 29 of the 64.
        auto put = [&](SDL_Surface *&slot, const std::string &name) {
            slot = &Fake[f++];
            Pictures.push_back({&slot, name});
        };
        put(G_Edge_Normal, "edge_normal");
        put(G_Edge_Border, "edge_border");
        put(G_Edge_Outline, "edge_outline");
        for (int i = 0; i < 8; i++)
            put(G_Edge_Drop_border[i], "drop" + std::to_string(i));
        for (int i = 0; i < 4; i++)
            put(G_Edge_Shadow[i], "shadow" + std::to_string(i));
        for (int i = 0; i < 8; i++)
            put(G_Edge_Emboss[i], "emboss" + std::to_string(i));
        // The numbers cover both ends that the cases touch: 3999 is the last one shown as a
        // picture, while 4000 has to come out as "none". 1010 is also what the VQE wipe 7010
        // resolves to.
        for (int n : {1, 3, 5, 12, 1010, 3999})
            put(G_WipePtn[n], "ptn" + std::to_string(n));
        // Within the range but with no picture, for the case WipePatternNotLoaded: the draw must
        // pass on null and still show the number below.
        G_WipePtn[2] = nullptr;
        saved_names_ = BUS_XptSrc;
        for (int i = 0; i < 128; i++) {
            std::snprintf(NameStore[i], sizeof NameStore[i], "Src %d", i);
            Names[i] = NameStore[i];
        }
        // Overwrites "Src 7" after the loop has filled it. The name has 23 characters and the sub
        // mask case expects its first 15, "A very long sou", which checks the shortening.
        std::snprintf(NameStore[7], sizeof NameStore[7], "A very long source name");
        BUS_XptSrc = Names;
        std::memcpy(saved_v_, SYS_XptAssignV, sizeof saved_v_);
        std::memcpy(saved_k_, SYS_XptAssignK, sizeof saved_k_);
        for (int i = 0; i < 128; i++) {
            // Crosspoints count from 1 and the table from 0: crosspoint 12 reads entry 11, which
            // holds 12, and shows "Src 12". The last entry would point past the names, so it goes
            // to 0; that is why crosspoint 128 is expected as "Src 0".
            SYS_XptAssignV[i] = i + 1 < 128 ? i + 1 : 0;
            // Runs backwards so that the key side cannot be mistaken for the video side:
            // crosspoint 12 reads entry 11, which holds 116, and shows "Src 116" instead of "Src
            // 12".
            SYS_XptAssignK[i] = 127 - i;
        }
        // The model the cases assume unless their setup calls swr. It decides the wording of the
        // lower line on the Edge box, and whether some boxes are drawn at all.
        SYS_RefSwrType = 64;
        // Gives the timecode cases round figures: 75 frames are 2 seconds and 15 frames, shown as
        // [02:15].
        SYS_FrameRate = 30;
        // 1 means that the keys have their own off transition. With 0 for the bank of the page,
        // the Off Trans box is veiled, which the cases switch on for one bank at a time.
        SYS_KeyTransitionME1 = SYS_KeyTransitionME2 = SYS_KeyTransitionME3 = SYS_KeyTransitionPP = 1;
        // With all channels uncombined, a case names just the ones it joins. The pair cases depend
        // on this: channels 1 and 2 without a combine flag show no more than the frame.
        std::memset(SYS_Combine, 0, sizeof SYS_Combine);
        std::memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
        std::memset(SYS_CombineDP, 0, sizeof SYS_CombineDP);
        GL_NowTree = TreeME1Key2;
        gryen = bgcen = 0;
        box_ = std::make_unique<StatusBox>();
        *box_ = StatusBox{};
        box_->id = 1;
        box_->x1 = 100, box_->y1 = 75, box_->x2 = 199, box_->y2 = 164;
    }
    void TearDown() override
    {
        st_me_key_reset();
        G_Edge_Normal = saved_edges_[0], G_Edge_Border = saved_edges_[1], G_Edge_Outline = saved_edges_[2];
        std::memcpy(G_Edge_Drop_border, saved_drop_, sizeof saved_drop_);
        std::memcpy(G_Edge_Shadow, saved_shadow_, sizeof saved_shadow_);
        std::memcpy(G_Edge_Emboss, saved_emboss_, sizeof saved_emboss_);
        // Writes each old pointer back under its own number, including the null or picture that
        // number 2 had before SetUp emptied it.
        for (auto &p : saved_ptn_)
            G_WipePtn[p.first] = p.second;
        BUS_XptSrc = saved_names_;
        std::memcpy(SYS_XptAssignV, saved_v_, sizeof saved_v_);
        std::memcpy(SYS_XptAssignK, saved_k_, sizeof saved_k_);
        SYS_RefSwrType = 0;
        SYS_FrameRate = 0;
        SYS_KeyTransitionME1 = SYS_KeyTransitionME2 = SYS_KeyTransitionME3 = SYS_KeyTransitionPP = 0;
        std::memset(SYS_Combine, 0, sizeof SYS_Combine);
        std::memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
        std::memset(SYS_CombineDP, 0, sizeof SYS_CombineDP);
        GL_NowTree = nullptr;
        GL_NowPage = 0;
        gryen = bgcen = 0;
    }

    std::unique_ptr<StatusBox> box_;

private:
    // The array sizes set how much is saved and restored, as the memcpy calls use sizeof of these
    // members. If one of the global tables grows and a test changes the new part, the matching
    // member has to grow with it.
    SDL_Surface *saved_edges_[3]{}, *saved_drop_[8]{}, *saved_shadow_[4]{}, *saved_emboss_[8]{};
    std::vector<std::pair<int, SDL_Surface *>> saved_ptn_;
    char **saved_names_ = nullptr;
    int saved_v_[128]{}, saved_k_[128]{};
};

// Runs one row of a table. The page, the values and the setup must all be in place before the
// draw, which reads them during its single call.
TEST_P(KeyDraws, ShowsTheSpecifiedContent)
{
    const Case &c = GetParam();
    GL_NowPage = c.page;
    for (const auto &v : c.values)
        ktr_strncpy(box_->value[v.first], v.second, sizeof box_->value[0]);
    if (c.setup)
        c.setup();
    EXPECT_EQ(c.draw(box_.get()), c.result);
    // Compares the full log, so an extra, missing or reordered call fails as well as a wrong text.
    // This is how the cases with -1 show how far the draw got: {} means it stopped before the
    // frame, one frame entry that it stopped just after it.
    EXPECT_EQ(Rec, c.ops);
}

// Key types (the type box is highlighted on the Type pages, 0x1xx1xxxx).
const Case TypeCases[] = {
    {"ChromaAdditiveMix", st_drw_me_key_type1, 0x11110000, {{0, "Chroma"}, {2, "Additive Mix"}}, nullptr, 0,
     {"frame 1 Type", "square CRK 0", "lower Add Mix 0"}},
    {"ChromaAdditiveMixInverted", st_drw_me_key_type1, 0x11110000, {{0, "Chroma"}, {2, "Additive Mix"}, {3, "true"}}, nullptr, 0,
     {"frame 1 Type", "square CRK 1", "lower Add Mix 0"}},
    {"ChromaOtherMix", st_drw_me_key_type1, 0x11120000, {{0, "Chroma"}, {2, "Normal"}}, nullptr, 0,
     {"frame 0 Type", "square CRK 0"}},
    {"LuminanceClean", st_drw_me_key_type1, 0x11110000, {{0, "Luminance"}, {1, "true"}}, nullptr, 0,
     {"frame 1 Type", "square LUM 0", "lower Clean 0"}},
    {"LuminanceNotClean", st_drw_me_key_type1, 0x11110000, {{0, "Luminance"}, {1, "TRUE"}, {6, "true"}}, nullptr, 0,
     {"frame 1 Type", "square LUM 0"}},
    {"LinearClean", st_drw_me_key_type1, 0x11110000, {{0, "Linear"}, {6, "true"}, {3, "true"}}, nullptr, 0,
     {"frame 1 Type", "square LIN 1", "lower Clean 0"}},
    {"ColorVectorClean", st_drw_me_key_type1, 0x11110000, {{0, "Color Vector"}, {7, "true"}}, nullptr, 0,
     {"frame 1 Type", "square CVK 0", "lower Clean 0"}},
    {"WipePattern", st_drw_me_key_type1, 0x11110000, {{0, "Wipe Pattern"}, {4, "5"}}, nullptr, 0,
     {"frame 1 Type", "picture ptn5 -", "lower 5 0"}},
    {"WipePatternInverted", st_drw_me_key_type1, 0x11110000, {{0, "Wipe Pattern"}, {4, "3999"}, {3, "true"}}, nullptr, 0,
     {"frame 1 Type", "picture ptn3999 -", "lower 3999 1"}},
    {"WipePatternOutOfRange", st_drw_me_key_type1, 0x11110000, {{0, "Wipe Pattern"}, {4, "4000"}}, nullptr, 0,
     {"frame 1 Type", "picture none -", "lower 4000 0"}},
    {"WipePatternNotLoaded", st_drw_me_key_type1, 0x11110000, {{0, "Wipe Pattern"}, {4, "2"}}, nullptr, 0,
     {"frame 1 Type", "picture none -", "lower 2 0"}},
    {"WipePatternNoNumber", st_drw_me_key_type1, 0x11110000, {{0, "Wipe Pattern"}, {4, "x"}}, nullptr, 0,
     {"frame 1 Type", "picture none -", "lower x 0"}},
    {"KeyWipePattern12", st_drw_me_key_type1, 0x11110000, {{0, "Key Wipe Pattern"}, {5, "12"}}, nullptr, 0,
     {"frame 1 Type", "picture ptn12 -", "lower K 12 0"}},
    {"KeyWipePattern12Inverted", st_drw_me_key_type1, 0x11110000, {{0, "Key Wipe Pattern"}, {5, "12"}, {3, "true"}}, nullptr, 0,
     {"frame 1 Type", "picture ptn12 -", "lower K 12 1"}},
    {"UnknownType", st_drw_me_key_type1, 0x11110000, {{0, "Self Key"}}, nullptr, -1, {"frame 1 Type"}},
    {"ParamsLuminance", st_drw_me_key_type2, 0x11110000, {{0, "Luminance"}, {1, "10.0"}, {2, "20.0"}, {3, "30.0"}}, nullptr, 0,
     {"frame 1 -", "pairs bg=1  C=10.0  G=20.0  D=30.0"}},
    {"ParamsLinear", st_drw_me_key_type2, 0x11120000, {{0, "Linear"}, {4, "1"}, {5, "2"}, {6, "3"}}, nullptr, 0,
     {"frame 0 -", "pairs bg=0  C=1  G=2  D=3"}},
    {"ParamsChroma", st_drw_me_key_type2, 0x11110000,
     {{0, "Chroma"}, {7, "a"}, {8, "b"}, {9, "c"}, {10, "-12.5"}}, nullptr, 0,
     {"frame 1 -", "pairs bg=1  C=a  G=b  D=c  H=-12.5"}},
    {"ParamsColorVector", st_drw_me_key_type2, 0x11110000,
     {{0, "Color Vector"}, {11, "1"}, {12, "2"}, {13, "3"}, {14, "4"}}, nullptr, 0,
     {"frame 1 -", "pairs bg=1 YC=1 YG=2 CC=3 CG=4"}},
    {"ParamsWipePattern", st_drw_me_key_type2, 0x11110000, {{0, "Wipe Pattern"}, {15, "s"}, {16, "o"}, {17, "d"}}, nullptr, 0,
     {"frame 1 -", "pairs bg=1 Si=s So=o  D=d"}},
    {"ParamsKeyWipePattern", st_drw_me_key_type2, 0x11110000,
     {{0, "Key Wipe Pattern"}, {18, "S"}, {19, "O"}, {20, "D"}, {15, "no"}}, nullptr, 0,
     {"frame 1 -", "pairs bg=1 Si=S So=O  D=D"}},
    {"ParamsOther", st_drw_me_key_type2, 0x11110000, {{0, "Self Key"}, {1, "1"}}, nullptr, 0, {"frame 1 -"}},
};
// The flags are compared exactly: "true" turns Clean off for Luminance, while "TRUE" does not
// count and Clean stays off the box for the other reason, the expected log having no lower line.
// In the parameter box every type reads its own slots, 1 to 3 for Luminance, 4 to 6 for Linear and
// 7 to 10 for Chroma; the Key Wipe row fills slot 15 with "no" to show that the slots of Wipe are
// not read.
INSTANTIATE_TEST_SUITE_P(KeyType, KeyDraws, ::testing::ValuesIn(TypeCases),
                         [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

// Used from the setup functions to change the model for one case; TearDown sets it back to 0 and
// SetUp to 64.
void swr(int type) { SYS_RefSwrType = type; }

// Angles are sorted into 45-degree sectors around the eight directions, with the upper limit
// belonging to the lower sector: 22.5 is still sector 0 (drop0), 112.5 still 90 degrees (drop1),
// 337.5 still 315 (drop7), and 337.6 wraps to drop0. Pictures 0 to 3 are the straight directions
// and 4 to 7 the diagonals, so 45 gives drop4. Shadow borrows the drop pictures for the straight
// ones and has four of its own for the diagonals: 135 gives shadow1.
const Case EdgeCases[] = {
    {"DropBorder45", st_drw_me_key_edge, 0x11120000, {{0, "Drop Border"}, {3, "45"}}, nullptr, 0,
     {"frame 1 Edge", "picture drop4 "}},
    {"DropBorder22_5", st_drw_me_key_edge, 0x11120000, {{0, "Drop Border"}, {3, "22.5"}}, nullptr, 0,
     {"frame 1 Edge", "picture drop0 "}},
    {"DropBorder337_6", st_drw_me_key_edge, 0x11120000, {{0, "Drop Border"}, {3, "337.6"}}, nullptr, 0,
     {"frame 1 Edge", "picture drop0 "}},
    {"DropBorderSectors", st_drw_me_key_edge, 0x11120000, {{0, "Drop Border"}, {3, "112.5"}}, nullptr, 0,
     {"frame 1 Edge", "picture drop1 "}},
    {"DropBorder337_5", st_drw_me_key_edge, 0x11120000, {{0, "Drop Border"}, {3, "337.5"}}, nullptr, 0,
     {"frame 1 Edge", "picture drop7 "}},
    {"DropBorderNoNumber", st_drw_me_key_edge, 0x11120000, {{0, "Drop Border"}, {3, "left"}}, nullptr, 0,
     {"frame 1 Edge", "picture drop0 "}},
    {"Shadow90", st_drw_me_key_edge, 0x11120000, {{0, "Shadow"}, {4, "90"}}, nullptr, 0,
     {"frame 1 Edge", "picture drop1 "}},
    {"Shadow135", st_drw_me_key_edge, 0x11120000, {{0, "Shadow"}, {4, "135"}}, nullptr, 0,
     {"frame 1 Edge", "picture shadow1 "}},
    {"Shadow300", st_drw_me_key_edge, 0x11120000, {{0, "Shadow"}, {4, "300"}, {3, "135"}}, nullptr, 0,
     {"frame 1 Edge", "picture shadow3 "}},
    {"Shadow180", st_drw_me_key_edge, 0x11120000, {{0, "Shadow"}, {4, "180"}}, nullptr, 0,
     {"frame 1 Edge", "picture drop2 "}},
    {"Emboss200", st_drw_me_key_edge, 0x11120000, {{0, "Emboss"}, {5, "200"}}, nullptr, 0,
     {"frame 1 Edge", "picture emboss2 "}},
    {"Emboss230", st_drw_me_key_edge, 0x11120000, {{0, "Emboss"}, {5, "230"}}, nullptr, 0,
     {"frame 1 Edge", "picture emboss6 "}},
    {"BorderMatte", st_drw_me_key_edge, 0x11130000, {{0, "Border"}, {1, "Matte"}}, nullptr, 0,
     {"frame 0 Edge", "picture edge_border Matte"}},
    {"OutlineUtility", st_drw_me_key_edge, 0x11120000, {{0, "Outline"}, {1, "Utility1 Bus"}}, nullptr, 0,
     {"frame 1 Edge", "picture edge_outline Util 1"}},
    {"NormalOtherFill", st_drw_me_key_edge, 0x11120000, {{0, "Off"}, {1, "Bus"}}, nullptr, 0,
     {"frame 1 Edge", "picture edge_normal "}},
    {"EightHKeyDrop64", st_drw_me_key_edge, 0x11120000, {{0, "Border"}, {2, "true"}, {6, "true"}, {7, "true"}}, nullptr, 0,
     {"frame 1 Edge", "picture edge_border ", "lower 8H Key Drop 0"}},
    {"EightHFrameDelay128", st_drw_me_key_edge, 0x11120000, {{0, "Border"}, {2, "true"}, {7, "true"}}, [] { swr(128); }, 0,
     {"frame 1 Edge", "picture edge_border ", "lower 8H Frame Delay 0"}},
    {"EightHMode1024", st_drw_me_key_edge, 0x11120000, {{0, "Border"}, {2, "true"}}, [] { swr(1024); }, 0,
     {"frame 1 Edge", "picture edge_border ", "lower 8H Mode 0"}},
    {"KeyDrop512", st_drw_me_key_edge, 0x11120000, {{0, "Border"}, {6, "true"}, {7, "true"}}, [] { swr(512); }, 0,
     {"frame 1 Edge", "picture edge_border ", "lower Key Drop 0"}},
    {"FrameDelay64", st_drw_me_key_edge, 0x11120000, {{0, "Border"}, {7, "true"}}, nullptr, 0,
     {"frame 1 Edge", "picture edge_border ", "lower Frame Delay 0"}},
    {"NoLower64", st_drw_me_key_edge, 0x11120000, {{0, "Border"}, {2, "false"}}, nullptr, 0,
     {"frame 1 Edge", "picture edge_border "}},
    {"EightHDropType1", st_drw_me_key_edge, 0x11120000, {{0, "Border"}, {2, "true"}, {6, "true"}}, [] { swr(1); }, 0,
     {"frame 1 Edge", "picture edge_border ", "lower 8H Drop 0"}},
    {"NoEightHType1", st_drw_me_key_edge, 0x11120000, {{0, "Border"}, {6, "true"}}, [] { swr(1); }, 0,
     {"frame 1 Edge", "picture edge_border "}},
    {"SmallModelKey3", st_drw_me_key_edge, 0x11320000, {{0, "Border"}}, [] { swr(256); }, -1, {}},
    {"SmallModelKey4", st_drw_me_key_edge, 0x11420000, {{0, "Border"}}, [] { swr(256); }, -1, {}},
    {"SmallModelKey2", st_drw_me_key_edge, 0x11220000, {{0, "Border"}}, [] { swr(256); }, 0,
     {"frame 1 Edge", "picture edge_border "}},
};
// Key drop wins when frame delay is set too, and the wording depends on the model: with 8H, type
// 64 shows "8H Key Drop" and type 1 "8H Drop". Type 256 refuses keys 3 and 4 before anything is
// drawn, hence the empty log, while key 2 is drawn. The key is the third hex digit of the page, as
// in 0x11320000 for key 3.
INSTANTIATE_TEST_SUITE_P(KeyEdge, KeyDraws, ::testing::ValuesIn(EdgeCases),
                         [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

// Slots 4 to 7 hold top, left, right and bottom. Text that is no number counts as 0, as does an
// empty slot: "top", "-100", "100.5" and nothing give 0 -100 100.5 0. The first number of maskbox
// follows the invert flag and that of the veil follows the highlight. "null" in slot 0 does not
// stop the drawing; it adds the veil after everything else.
const Case MaskCases[] = {
    {"MainBox", st_drw_me_key_mainmask, 0x11130000,
     {{0, "Mask"}, {1, "Box"}, {4, "50"}, {5, "-50"}, {6, "50"}, {7, "-50"}}, nullptr, 0,
     {"frame 1 Main Mask", "square - 0", "maskbox 0 50 -50 50 -50", "lower Box 0"}},
    {"MainBoxNull", st_drw_me_key_mainmask, 0x11130000,
     {{0, "null"}, {1, "Box"}, {4, "50"}, {5, "-50"}, {6, "50"}, {7, "-50"}}, nullptr, 0,
     {"frame 1 Main Mask", "square - 0", "maskbox 0 50 -50 50 -50", "lower Box 0", "veil 1"}},
    {"MainBoxInvertedBadEdges", st_drw_me_key_mainmask, 0x11110000,
     {{1, "Box"}, {2, "true"}, {4, "top"}, {5, "-100"}, {6, "100.5"}}, nullptr, 0,
     {"frame 0 Main Mask", "square - 1", "maskbox 1 0 -100 100.5 0", "lower Box 0"}},
    {"MainPattern", st_drw_me_key_mainmask, 0x11130000, {{1, "Pattern"}, {2, "true"}, {3, "12"}}, nullptr, 0,
     {"frame 1 Main Mask", "picture ptn12 -", "lower 12 1"}},
    {"MainOther", st_drw_me_key_mainmask, 0x11130000, {{1, "Bus"}, {2, "true"}}, nullptr, 0,
     {"frame 1 Main Mask", "square - 1"}},
    {"MainOtherNullGrey", st_drw_me_key_mainmask, 0x12130000, {{0, "null"}, {1, "Bus"}}, nullptr, 0,
     {"frame 1 Main Mask", "square - 0", "veil 1"}},
    {"SubSmallModel", st_drw_me_key_submask, 0x11140000, {{1, "Wipe"}}, [] { swr(256); }, -1, {}},
    {"SubWipe", st_drw_me_key_submask, 0x11140000, {{1, "Wipe"}, {2, "true"}, {3, "1010"}}, nullptr, 0,
     {"frame 1 Sub Mask", "picture ptn1010 -", "lower 1010 1"}},
    {"SubUtility", st_drw_me_key_submask, 0x11140000, {{1, "Utility1 Bus"}, {2, "true"}, {4, "5"}}, nullptr, 0,
     {"frame 1 Sub Mask", "upper Src 5 1", "lower Util 1 0"}},
    {"SubUtilityLongName", st_drw_me_key_submask, 0x11110000, {{1, "Utility1 Bus"}, {4, "7"}}, nullptr, 0,
     {"frame 0 Sub Mask", "upper A very long sou 0", "lower Util 1 0"}},
    {"SubUtility0", st_drw_me_key_submask, 0x11140000, {{1, "Utility1 Bus"}, {4, "0"}}, nullptr, -1, {"frame 1 Sub Mask"}},
    {"SubUtility129", st_drw_me_key_submask, 0x11140000, {{1, "Utility1 Bus"}, {4, "129"}}, nullptr, -1, {"frame 1 Sub Mask"}},
    {"SubUtilityEmpty", st_drw_me_key_submask, 0x11140000, {{1, "Utility1 Bus"}}, nullptr, -1, {"frame 1 Sub Mask"}},
    {"SubOtherInverted", st_drw_me_key_submask, 0x11140000, {{0, "null"}, {1, "Bus"}, {2, "true"}}, nullptr, 0,
     {"frame 1 Sub Mask", "upper  1", "veil 1"}},
    {"VideoProcOff", st_drw_me_key_videoproc, 0x11170000, {{0, "false"}}, nullptr, 0,
     {"frame 1 Video Proc", "upper Key Fill Bus 0", "veil 1"}},
    {"VideoProcOn", st_drw_me_key_videoproc, 0x11110000, {{0, "true"}}, nullptr, 0,
     {"frame 0 Video Proc", "upper Key Fill Bus 0"}},
};
// A utility crosspoint must lie in 1 to 128. The rows with 0, 129 and no number return -1 with the
// frame already drawn, unlike the small model, which returns -1 with an empty log. The veil comes
// last here as well, so that it covers the finished texts.
INSTANTIATE_TEST_SUITE_P(KeyMask, KeyDraws, ::testing::ValuesIn(MaskCases),
                         [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

// SYS_XptAssignV[i] = i + 1 and SYS_XptAssignK[i] = 127 - i: crosspoint n
// names "Src n" on the video side and "Src 128-n" on the key side.
const Case FillCases[] = {
    {"KeyBusKeySide", st_drw_me_key_type_keyfill, 0x11210003, {{0, "Key Bus"}, {3, "12 KeySrc"}, {2, "1"}}, nullptr, 0,
     {"frame 1 Fill", "upper Src 116 0", "lower Key Bus 0"}},
    {"KeyBusVideoSide", st_drw_me_key_type_keyfill, 0x11210003, {{0, "Key Bus"}, {3, "12"}}, nullptr, 0,
     {"frame 1 Fill", "upper Src 12 0", "lower Key Bus 0"}},
    {"KeyBusKey4", st_drw_me_key_type_keyfill, 0x11470000, {{0, "Key Bus"}, {5, "128"}}, nullptr, 0,
     {"frame 0 Fill", "upper Src 0 0", "lower Key Bus 0"}},
    {"KeyBusNoKey", st_drw_me_key_type_keyfill, 0x11710000, {{0, "Key Bus"}, {3, "12"}}, nullptr, -1, {"frame 1 Fill"}},
    {"KeyBusBadNumber", st_drw_me_key_type_keyfill, 0x11210003, {{0, "Key Bus"}, {3, "129"}}, nullptr, -1, {"frame 1 Fill"}},
    {"KeyBusNoNumber", st_drw_me_key_type_keyfill, 0x11210003, {{0, "Key Bus"}, {3, "KeySrc"}}, nullptr, -1, {"frame 1 Fill"}},
    {"MatteFlat", st_drw_me_key_type_keyfill, 0x11210003, {{0, "Matte"}, {1, "Flat Color"}}, nullptr, 0,
     {"frame 1 Fill", "upper Flat Color 0", "lower Matte 0"}},
    {"MatteMix", st_drw_me_key_type_keyfill, 0x11210003, {{0, "Matte"}, {1, "Mix Color"}}, nullptr, 0,
     {"frame 1 Fill", "upper Mix Color 0", "lower Matte 0"}},
    {"MatteOther", st_drw_me_key_type_keyfill, 0x11210003, {{0, "Matte"}, {1, "Wash"}}, nullptr, 0,
     {"frame 1 Fill", "upper  0", "lower Matte 0"}},
    {"FillOther", st_drw_me_key_type_keyfill, 0x11210003, {{0, "Video"}}, nullptr, 0,
     {"frame 1 Fill", "upper  0", "lower  0"}},
    {"SourceSelfNoCrosspoint", st_drw_me_key_type_source, 0x11110000, {{0, "Self"}, {1, "0"}}, nullptr, 0,
     {"frame 1 Source", "upper  0", "lower Self 0"}},
    {"SourceAutoSelect", st_drw_me_key_type_source, 0x11310000, {{0, "Auto Select"}, {3, "9 KeySrc"}}, nullptr, 0,
     {"frame 1 Source", "upper Src 119 0", "lower Auto Select 0"}},
    {"SourceSplit", st_drw_me_key_type_source, 0x11410000, {{0, "Split"}, {4, "9"}}, nullptr, 0,
     {"frame 1 Source", "upper Src 9 0", "lower Split 0"}},
    {"SourceOther", st_drw_me_key_type_source, 0x11120000, {{0, "Bus"}, {1, "300"}}, nullptr, 0,
     {"frame 0 Source", "upper  0", "lower  0"}},
    {"SourceNoKey", st_drw_me_key_type_source, 0x11010000, {{0, "Self"}}, nullptr, -1, {"frame 1 Source"}},
};
// The key digit of the page picks the slot. Fill uses key plus 1, so key 2 reads slot 3 and key 4
// slot 5; Source uses the key number itself, so key 3 reads slot 3. A page digit that is no key, 7
// or 0, gives -1. A bad crosspoint is treated differently: Fill returns -1, while Source shows an
// empty upper text and returns 0.
INSTANTIATE_TEST_SUITE_P(KeyFill, KeyDraws, ::testing::ValuesIn(FillCases),
                         [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

// Lets a case set the frame rate to 0, where a timecode cannot be worked out and the duration has
// to appear in frames.
void fps(int f) { SYS_FrameRate = f; }

// Each kind has its own duration slot: 3 for Mix, 4 for Wipe, 5 for VQE Wipe. With 30 frames a
// second, 45 becomes [01:15]. In frames, Mix pads to three places, "[ 75]", but the wipes do not,
// "[45]". The VQE picture is found 6000 below its number, so 7010 shows ptn1010 while the text
// keeps 7010; slot 1 holds "3" in that row to show that it is not used.
const Case TransCases[] = {
    {"OnCut", st_drw_me_key_ontrans, 0x11160000, {{0, "Cut"}}, nullptr, 0, {"frame 1 On Trans", "square Cut 0"}},
    {"OnMixTimecode", st_drw_me_key_ontrans, 0x11160000, {{0, "Mix"}, {3, "75"}, {6, "Timecode"}}, nullptr, 0,
     {"frame 1 On Trans", "square Mix 0", "lower [02:15] 0"}},
    {"OnMixFrames", st_drw_me_key_ontrans, 0x11160000, {{0, "Mix"}, {3, "75"}, {6, "Frame"}}, nullptr, 0,
     {"frame 1 On Trans", "square Mix 0", "lower [ 75] 0"}},
    {"OnMixTimecodeNoFrameRate", st_drw_me_key_ontrans, 0x11160000, {{0, "Mix"}, {3, "75"}, {6, "Timecode"}},
     [] { fps(0); }, 0, {"frame 1 On Trans", "square Mix 0", "lower [ 75] 0"}},
    {"OnWipeTimecode", st_drw_me_key_ontrans, 0x11160000, {{0, "Wipe"}, {1, "1"}, {4, "45"}, {6, "Timecode"}}, nullptr, 0,
     {"frame 1 On Trans", "picture ptn1 -", "lower 1 [01:15] 0"}},
    {"OnWipeFrames", st_drw_me_key_ontrans, 0x11110000, {{0, "Wipe"}, {1, "12"}, {4, "45"}}, nullptr, 0,
     {"frame 0 On Trans", "picture ptn12 -", "lower 12 [45] 0"}},
    {"OnVqeWipe7010", st_drw_me_key_ontrans, 0x11160000, {{0, "VQE Wipe"}, {2, "7010"}, {5, "30"}, {1, "3"}}, nullptr, 0,
     {"frame 1 On Trans", "picture ptn1010 -", "lower 7010 [30] 0"}},
    {"OnVqeWipe7000", st_drw_me_key_ontrans, 0x11160000, {{0, "VQE Wipe"}, {2, "7000"}, {5, "30"}}, nullptr, 0,
     {"frame 1 On Trans", "picture none -", "lower 7000 [30] 0"}},
    {"OnOther", st_drw_me_key_ontrans, 0x11160000, {{0, "Fade"}}, nullptr, 0, {"frame 1 On Trans", "square - 0"}},
    {"OffIndependent", st_drw_me_key_offtrans, 0x12160000, {{0, "Cut"}}, nullptr, 0, {"frame 1 Off Trans", "square Cut 0"}},
    {"OffFollowsBackground", st_drw_me_key_offtrans, 0x12110000, {{0, "Cut"}},
     [] { SYS_KeyTransitionME2 = 0; }, 0, {"frame 0 Off Trans", "square Cut 0", "veil 0"}},
    {"OffFollowsBackgroundPgm", st_drw_me_key_offtrans, 0x14160000, {{0, "Mix"}, {3, "5"}},
     [] { SYS_KeyTransitionPP = 0; }, 0, {"frame 1 Off Trans", "square Mix 0", "lower [  5] 0", "veil 1"}},
    {"OffOtherBankFlag", st_drw_me_key_offtrans, 0x13160000, {{0, "Cut"}},
     [] { SYS_KeyTransitionME2 = 0; }, 0, {"frame 1 Off Trans", "square Cut 0"}},
    {"OffOtherPage", st_drw_me_key_offtrans, 0x41160000, {{0, "Cut"}}, nullptr, 0,
     {"frame 0 Off Trans", "square Cut 0", "veil 0"}},
};
// The second hex digit of the page is the bank, and its flag alone counts: clearing the one for
// M/E-2 veils page 0x12 but leaves 0x13 as it was. A page outside these menus, 0x41, is veiled
// although all flags are set. The number of the veil equals that of the frame.
INSTANTIATE_TEST_SUITE_P(KeyTrans, KeyDraws, ::testing::ValuesIn(TransCases),
                         [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

// Field n of the list is the position of key n, not the key at position n. Most lists here read
// the same both ways; "0,5,x,2" does not: key 4 has position 2, so the result is 2=Key4, and the
// positions that no key claims stay blank. The star marks the key of the open page, up to
// 0x12399999 for key 3; one page further there is none.
const Case PriorityCases[] = {
    {"OnKey1Page", st_drw_me_key_priority, 0x11110000, {{0, "2,1,4,3"}}, nullptr, 0,
     {"frame 0 Priority", "pairs bg=0 1=Key2 2=Key1* 3=Key4 4=Key3"}},
    {"OnKey3PageOfMe2", st_drw_me_key_priority, 0x12399999, {{0, "1,2,3,4"}}, nullptr, 0,
     {"frame 0 Priority", "pairs bg=0 1=Key1 2=Key2 3=Key3* 4=Key4"}},
    {"PastTheKeyPages", st_drw_me_key_priority, 0x1239999A, {{0, "1,2,3,4"}}, nullptr, 0,
     {"frame 0 Priority", "pairs bg=0 1=Key1 2=Key2 3=Key3 4=Key4"}},
    {"PriorityPage", st_drw_me_key_priority, 0x11730000, {{0, "4,3,2,1"}}, nullptr, 0,
     {"frame 0 Priority", "pairs bg=0 1=Key4 2=Key3 3=Key2 4=Key1"}},
    {"OtherMenu", st_drw_me_key_priority, 0x41110000, {{0, "4,3,2,1"}}, nullptr, 0,
     {"frame 0 Priority", "pairs bg=0 1=Key4 2=Key3 3=Key2 4=Key1"}},
    {"PositionOutOfRange", st_drw_me_key_priority, 0x11210000, {{0, "0,5,x,2"}}, nullptr, 0,
     {"frame 0 Priority", "pairs bg=0 1= 2=Key4 3= 4="}},
    {"ThreeFields", st_drw_me_key_priority, 0x11110000, {{0, "1,2,3"}}, nullptr, -1, {"frame 0 Priority"}},
    {"FiveFields", st_drw_me_key_priority, 0x11110000, {{0, "1,2,3,4,5"}}, nullptr, -1, {"frame 0 Priority"}},
    {"OneField", st_drw_me_key_priority, 0x11110000, {{0, "1234"}}, nullptr, -1, {"frame 0 Priority"}},
    {"LongerThan32", st_drw_me_key_priority, 0x11110000, {{0, "1,2,3                              ,4"}}, nullptr, -1,
     {"frame 0 Priority"}},
};
// The list needs exactly four fields: three, five or one return -1 after the frame, and so does a
// text that is too long although it has four. A position that is out of range is no such error;
// the draw leaves that key out and returns 0.
INSTANTIATE_TEST_SUITE_P(KeyPriority, KeyDraws, ::testing::ValuesIn(PriorityCases),
                         [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

// Fills the flags from channel 1 upwards; the rest keep the 0 from SetUp. {0, 0, 1, 1} joins
// channels 3 and 4. The length is not checked, so a list must not be longer than SYS_Combine.
void combine(std::initializer_list<int> joined)
{
    int i = 0;
    for (int j : joined)
        SYS_Combine[i++] = j;
}

// The processed key on M/E-1 Key2 (bank digit '1', key digit '1').
const Case ProcCases[] = {
    {"QuadBrickMix", st_drw_me_key_prockey, 0x11250000,
     {{0, "1111111133333333"}, {1, "true"}, {2, "false"}, {3, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "brick4 1 Mix"}},
    {"QuadBrickAutoDepth", st_drw_me_key_prockey, 0x11250000,
     {{0, "1111111133333333"}, {1, "true"}, {2, "true"}, {4, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "brick4 1 Depth"}},
    {"QuadMix", st_drw_me_key_prockey, 0x11250000, {{0, "1111111133333333"}, {3, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "square Mix 0", "lower 1 2 3 4 0"}},
    {"ChannelsOneAndThree", st_drw_me_key_prockey, 0x11250000, {{0, "1100110000000000"}, {1, "true"}}, nullptr, 0,
     {"frame 1 Proc Key"}},
    {"PairThreeFourCombiner2", st_drw_me_key_prockey, 0x11250000,
     {{0, "0000111100000000"}, {16, "Ch4"}, {17, "Ch3"}, {20, "true"}}, [] { combine({1, 1, 1, 1}); }, 0,
     {"frame 1 Proc Key", "stack 0 84 43 0"}},
    {"PairThreeFourGroupValues", st_drw_me_key_prockey, 0x11250000,
     {{0, "0000111100000000"}, {5, "Ch4"}, {6, "Ch3"}, {20, "true"}}, [] { combine({0, 0, 1, 1}); }, 0,
     {"frame 1 Proc Key", "stack 0 4 43 0"}},
    {"PairThreeFourChannel3Combined", st_drw_me_key_prockey, 0x11250000,
     {{0, "0000111100000000"}, {16, "Ch4"}, {17, "Ch3"}}, [] { combine({1, 1, 1, 1}); SYS_CombineCh[2] = 1; }, 0,
     {"frame 1 Proc Key"}},
    {"PairTwoThreeShadow", st_drw_me_key_prockey, 0x11250000,
     {{0, "0011110000000000"}, {5, "Ch2"}, {6, "Ch3"}, {19, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "stack 0 2 43 0"}},
    {"PairTwoThreeNoShadow", st_drw_me_key_prockey, 0x11250000,
     {{0, "0011110000000000"}, {5, "Ch3"}, {6, "Ch2"}, {18, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "stack 83 2 0 0"}},
    {"PairOneTwoNotCombined", st_drw_me_key_prockey, 0x11250000, {{0, "1111000000000000"}, {5, "Ch1"}}, nullptr, 0,
     {"frame 1 Proc Key"}},
    {"PairOneTwoGroup", st_drw_me_key_prockey, 0x11250000, {{0, "1111000000000000"}, {2, "true"}},
     [] { combine({1, 1, 0, 0}); }, 0, {"frame 1 Proc Key", "square Auto 0", "lower 1 2 0"}},
    {"PairOneTwoCombiner1", st_drw_me_key_prockey, 0x11250000,
     {{0, "1111000000000000"}, {11, "Ch2"}, {12, "Ch1"}, {18, "true"}}, [] { combine({1, 1, 1, 1}); }, 0,
     {"frame 1 Proc Key", "stack 0 82 41 0"}},
    {"PairFiveSixGroup", st_drw_me_key_prockey, 0x11250000,
     {{0, "0000000011110000"}, {25, "Ch5"}, {26, "Ch6"}, {38, "true"}}, [] { combine({0, 0, 0, 0, 1, 1, 0, 0}); }, 0,
     {"frame 1 Proc Key", "stack 0 85 46 0"}},
    {"Single", st_drw_me_key_prockey, 0x11250000, {{0, "0000000000001100"}}, nullptr, 0,
     {"frame 1 Proc Key", "alone 7"}},
    {"TripleBrick", st_drw_me_key_prockey, 0x11250000, {{0, "1111110000000000"}, {1, "true"}, {3, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "brick 1"}},
    {"TripleDepth", st_drw_me_key_prockey, 0x11250000, {{0, "0011111100000000"}, {4, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "square Depth 0", "lower 2 3 4 0"}},
    {"TripleShadowOfCh2", st_drw_me_key_prockey, 0x11250000,
     {{0, "1111110000000000"}, {5, "Ch1"}, {6, "Ch2"}, {7, "Ch3"}, {18, "true"}, {19, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "stack 81 42 3 0"}},
    {"TripleShadowOfCh3", st_drw_me_key_prockey, 0x11250000,
     {{0, "1111110000000000"}, {5, "Ch1"}, {6, "Ch3"}, {7, "Ch2"}, {19, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "stack 81 43 2 0"}},
    {"TripleFromTwoShadowOfCh4", st_drw_me_key_prockey, 0x11250000,
     {{0, "0011111100000000"}, {5, "Ch2"}, {6, "Ch4"}, {7, "Ch3"}, {20, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "stack 82 44 3 0"}},
    {"TripleSecondGroup", st_drw_me_key_prockey, 0x11250000,
     {{0, "0000000011111100"}, {25, "Ch5"}, {26, "Ch7"}, {27, "Ch6"}, {38, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "stack 85 7 46 0"}},
    {"QuadCombinedShadow", st_drw_me_key_prockey, 0x11250000,
     {{0, "1111111100000000"}, {5, "Ch1"}, {6, "Ch2"}, {7, "Ch3"}, {41, "Ch4"}, {18, "true"}, {20, "true"}, {43, "true"}},
     nullptr, 0, {"frame 1 Proc Key", "stack 81 2 43 44"}},
    {"QuadShadowByPosition", st_drw_me_key_prockey, 0x11250000,
     {{0, "1111111100000000"}, {5, "Ch1"}, {6, "Ch2"}, {7, "Ch3"}, {41, "Ch4"}, {18, "true"}, {20, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "stack 81 42 3 44"}},
    {"QuadShadowOfCh4", st_drw_me_key_prockey, 0x11250000,
     {{0, "1111111100000000"}, {5, "Ch1"}, {6, "Ch4"}, {7, "Ch3"}, {41, "Ch2"}, {20, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "stack 81 44 3 2"}},
    {"QuadSecondGroupBrick", st_drw_me_key_prockey, 0x11250000,
     {{0, "0000000011111111"}, {21, "true"}, {1, "true"}}, nullptr, 0, {"frame 1 Proc Key", "brick4 5 "}},
    {"QuadSecondGroupShadow", st_drw_me_key_prockey, 0x11250000,
     {{0, "0000000011111111"}, {25, "Ch5"}, {26, "Ch6"}, {27, "Ch7"}, {42, "Ch8"}, {38, "true"}, {40, "true"}, {45, "true"}},
     nullptr, 0, {"frame 1 Proc Key", "stack 85 6 47 48"}},
    {"ResizerWithChannels", st_drw_me_key_prockey, 0x11250000, {{0, "1111111100000000"}, {47, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "upper Resizer 0"}},
    {"NoChannels", st_drw_me_key_prockey, 0x11110000, {{0, "0000000000000000"}}, nullptr, 0,
     {"frame 0 Proc Key", "upper Off 0"}},
    {"ShortAssignment", st_drw_me_key_prockey, 0x11250000, {{0, "001"}}, nullptr, 0, {"frame 1 Proc Key", "upper Off 0"}},
    {"PgmDsk3", st_drw_me_key_prockey, 0x14350000, {{0, "0200000000000000"}},
     [] { GL_NowTree = TreePGMDSK3; }, 0, {"frame 1 Proc Key", "alone 1"}},
    {"OtherMenuNoBank", st_drw_me_key_prockey, 0x11250000, {{0, "1111111111111111"}},
     [] { GL_NowTree = TreeOther; }, 0, {"frame 1 Proc Key", "upper Off 0"}},
    {"NoTree", st_drw_me_key_prockey, 0x11250000, {{0, "1111111111111111"}},
     [] { GL_NowTree = nullptr; }, 0, {"frame 1 Proc Key", "upper Off 0"}},
    {"Me2Key1", st_drw_me_key_prockey, 0x12150000, {{0, "2020202020202020"}},
     [] { GL_NowTree = TreeME2Key1; }, 0, {"frame 1 Proc Key", "stack 80 0 0 0"}},
    // The dual-link box: four fixed pairs.
    {"DualResizerNoChannels", st_drw_me_key_prockey_dpdl, 0x11250000, {{0, "00"}, {1, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "upper Resizer 0"}},
    {"DualOff", st_drw_me_key_prockey_dpdl, 0x11250000, {{0, "00"}, {1, "false"}}, nullptr, 0,
     {"frame 1 Proc Key", "upper Off 0"}},
    {"DualResizerWithChannels", st_drw_me_key_prockey_dpdl, 0x11250000, {{0, "1111111100000000"}, {1, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "alone 1"}},
    {"DualPairDepth", st_drw_me_key_prockey_dpdl, 0x11250000, {{0, "0000111100000000"}, {10, "true"}},
     [] { SYS_CombineDP[2] = SYS_CombineDP[3] = 1; }, 0, {"frame 1 Proc Key", "square Depth 0", "lower 3 4 0"}},
    {"DualPairAuto", st_drw_me_key_prockey_dpdl, 0x11250000, {{0, "0000000000001111"}, {20, "true"}, {21, "true"}},
     [] { SYS_CombineDP[6] = SYS_CombineDP[7] = 1; }, 0, {"frame 1 Proc Key", "square Auto 0", "lower 7 8 0"}},
    {"DualPairShadowStack", st_drw_me_key_prockey_dpdl, 0x11250000,
     {{0, "0000111100000000"}, {11, "Ch3"}, {12, "Ch4"}, {13, "true"}},
     [] { SYS_CombineDP[2] = SYS_CombineDP[3] = 1; }, 0, {"frame 1 Proc Key", "stack 0 83 44 0"}},
    {"DualPairStack", st_drw_me_key_prockey_dpdl, 0x11250000,
     {{0, "0000000011110000"}, {17, "Ch6"}, {18, "Ch5"}}, [] { SYS_CombineDP[4] = SYS_CombineDP[5] = 1; }, 0,
     {"frame 1 Proc Key", "stack 86 5 0 0"}},
    {"DualPairNotCombined", st_drw_me_key_prockey_dpdl, 0x11250000, {{0, "0000001100000000"}, {10, "true"}}, nullptr, 0,
     {"frame 1 Proc Key", "alone 4"}},
};
// A pair is shadowed by the flag of its higher channel: slot 18 for 1-2, 19 for 2-3, 20 for 3-4.
// With the flag the stack starts at the second layer, "0 2 43 0"; without it at the first, "83 2 0
// 0". In the single-link box a resizer hides the assigned channels, whereas the dual-link box
// shows it just when there are none. The dual-link box splits the channels into 1-2, 3-4, 5-6 and
// 7-8, and an uncombined pair shows its first assigned channel by itself.
INSTANTIATE_TEST_SUITE_P(KeyProc, KeyDraws, ::testing::ValuesIn(ProcCases),
                         [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

// ---- the last known values, the colour checker's grey-out

TEST_F(KeyDraws, LastKnownValuesPerDraw)
{
    GL_NowPage = 0x11110000;
    // The slot is the one whose text tells the draw that the box has values. The two mask draws
    // use slot 1, because their slot 0 just carries the "null" mark.
    struct Each {
        StDrwFn draw;
        int slot;
        const char *value;
    };
    const Each all[] = {{st_drw_me_key_type1, 0, "Chroma"},     {st_drw_me_key_type2, 0, "Chroma"},
                        {st_drw_me_key_edge, 0, "Border"},      {st_drw_me_key_mainmask, 1, "Box"},
                        {st_drw_me_key_submask, 1, "Wipe"},     {st_drw_me_key_videoproc, 0, "true"},
                        {st_drw_me_key_type_keyfill, 0, "Matte"}, {st_drw_me_key_type_source, 0, "Self"},
                        {st_drw_me_key_prockey, 0, "00"},       {st_drw_me_key_prockey_dpdl, 0, "00"},
                        {st_drw_me_key_ontrans, 0, "Cut"},      {st_drw_me_key_offtrans, 0, "Cut"},
                        {st_drw_me_key_priority, 0, "1,2,3,4"}};
    // Draws that read the same slot follow each other on purpose or by effect: type1 has stored
    // "Chroma" when type2 is asked, yet type2 must still answer -1. A copy shared between two
    // draws would fail there.
    for (const Each &e : all) {
        *box_ = StatusBox{};
        box_->x1 = 100, box_->y1 = 75, box_->x2 = 199, box_->y2 = 164;
        Rec.clear();
        // With no value and no copy there is nothing to show, and the draw must say so before
        // touching the frame, which is why the log has to be empty as well.
        EXPECT_EQ(e.draw(box_.get()), -1);
        EXPECT_TRUE(Rec.empty());
        ktr_strncpy(box_->value[e.slot], e.value, sizeof box_->value[0]);
        EXPECT_EQ(e.draw(box_.get()), 0);
        Ops first = Rec;
        // Guards the comparison at the end of the loop: two empty logs would be equal and prove
        // nothing.
        ASSERT_FALSE(first.empty());
        // No value now: the draw shows its copy again.
        box_->value[e.slot][0] = 0;
        Rec.clear();
        // The slot is blank now, so the same log can only come from the copy the draw took during
        // the call before.
        EXPECT_EQ(e.draw(box_.get()), 0);
        EXPECT_EQ(Rec, first);
    }
    // The copies are each draw's own: a new draw still has none.
    st_me_key_reset();
    // Installed again after the reset, in the same order as in SetUp, so that the draw below
    // cannot run with any table but the recorder.
    st_key_prims = Recorder;
    *box_ = StatusBox{};
    // type1 took a copy of "Chroma" in the loop, so -1 shows that the reset dropped it.
    EXPECT_EQ(st_drw_me_key_type1(box_.get()), -1);
}

// The veil of the colour checker is added after the whole content, and independently of the veil a
// draw adds for itself. Key type has none of its own and logs one; Video Proc with "false" already
// veils itself and therefore logs two.
TEST_F(KeyDraws, GreyOutOfTheColourCheckerComesLast)
{
    GL_NowPage = 0x11110000;
    gryen = 1;
    bgcen = 1;
    ktr_strncpy(box_->value[0], "Chroma", sizeof box_->value[0]);
    EXPECT_EQ(st_drw_me_key_type1(box_.get()), 0);
    EXPECT_EQ(Rec, (Ops{"frame 1 Type", "square CRK 0", "veil 1"}));
    Rec.clear();
    bgcen = 0;
    ktr_strncpy(box_->value[0], "false", sizeof box_->value[0]);
    EXPECT_EQ(st_drw_me_key_videoproc(box_.get()), 0);
    EXPECT_EQ(Rec, (Ops{"frame 0 Video Proc", "upper Key Fill Bus 0", "veil 0", "veil 0"}));
}

} // namespace
