// The combiner boxes of the Global Effect status pages: a 400 x 180 box
// with a block diagram of one group of effects-processor channels, which
// channels are joined into one combined output and which light/trail
// effect each channel carries before (Pre) or after (Post) the combiner.
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/pages/glbeff/st_glbeff_local.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"

using namespace glbeff;

namespace {

// Diagram geometry, offsets from the box corner: row i spans
// RowTop + RowPitch i to RowTop + RowPitch i + 25.
constexpr int RowTop = 37, RowPitch = 28, RowHeight = 25;
constexpr int BaseX = 40, BaseY = 29;
constexpr int PreX = 45, BlockX = 143, PostX = 250;

// One run of rows whose effects are counted together, with its masks (bit
// k for the run's row k), its limit and whether it has a Pre stage.
struct Run {
    int first, rows;
    int trail, kind, pre;
    int limit;
    bool pre_stage;
};

const char *effect_name(int kind, int k)
{
    if (kind & (1 << k))
        return "KF Strb";
    if (kind & (1 << (4 + k)))
        return "Wind";
    return "Trail";
}

int row_top(int i) { return RowTop + RowPitch * i; }

SDL_Surface *block_picture(int rows)
{
    switch (rows) {
    case 1: return G_Combiner_Chx1;
    case 2: return G_Combiner_Chx2;
    case 3: return G_Combiner_Chx3;
    case 4: return G_Combiner_Chx4;
    default: return nullptr;
    }
}

// The whole diagram of `rows` rows (2 or 4) on the base picture: the
// blocks, the effects of each run, the labels from channel `first` and the
// caption.
void diagram(StatusBox *box, int rows, int first, const Block *blocks, int nblocks, const Run *runs, int nruns,
             const char *caption)
{
    bool out_shown[4] = {true, true, true, true};
    prims.picture(box, rows == 4 ? G_Combiner_Base : G_Combiner_Base_e, BaseX, BaseY);
    for (int b = 0; b < nblocks; b++) {
        const Block &k = blocks[b];
        prims.picture(box, block_picture(k.rows), BlockX, row_top(k.row));
        prims.text(box, 151, row_top(k.row), 240, row_top(k.row + k.rows - 1) + RowHeight, k.caption);
        for (int i = k.row + 1; i < k.row + k.rows && i < 4; i++)
            out_shown[i] = false;
    }
    for (int r = 0; r < nruns; r++) {
        const Run &run = runs[r];
        int count = 0;
        for (int k = 0; k < run.rows; k++) {
            int i = run.first + k, y = row_top(i);
            bool shown = out_shown[i];
            if (!(run.trail & (1 << k))) {
                if (shown)
                    prims.picture(box, G_Combiner_Trail_Off, PostX, y);
                continue;
            }
            const char *name = effect_name(run.kind, k);
            if ((run.pre & (1 << k)) && run.pre_stage) {
                if (count < run.limit) {
                    prims.picture(box, G_Combiner_Trail_Pre, PreX, y);
                    prims.text(box, 73, y, 121, y + RowHeight, name);
                    count++;
                }
                if (shown)
                    prims.picture(box, G_Combiner_Trail_Off, PostX, y);
            } else if (shown) {
                if (count < run.limit) {
                    prims.picture(box, G_Combiner_Trail_Post, PostX, y);
                    prims.text(box, 278, y, 326, y + RowHeight, name);
                    count++;
                } else {
                    prims.picture(box, G_Combiner_Trail_Off, PostX, y);
                }
            }
        }
    }
    static const char *const Labels[8] = {"Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch6", "Ch7", "Ch8"};
    for (int i = 0; i < rows; i++) {
        const char *label = Labels[first - 1 + i];
        prims.text(box, 10, row_top(i), 35, row_top(i) + RowHeight, label);
        if (out_shown[i])
            prims.text(box, 364, row_top(i), 389, row_top(i) + RowHeight, label);
    }
    prims.text(box, 40, 162, 359, s_font ? 172 : 174, caption);
}

// The blocks of a code, logged and left out when it names no group.
int blocks_of(int code, int rows, Block out[2])
{
    int n = code_blocks(code, rows, out);
    if (n < 0) {
        Log_Output(3, LOGMOD_ST,
                   "st_glbeff: combination code %#x has no place in %d rows\n", static_cast<unsigned>(code),
                   rows);
        return 0;
    }
    return n;
}

// The two-channel diagrams: the _e form without a Pre stage, the 3D form
// with it whatever the model.
void two_channel(StatusBox *box, int first, int code, int trail, int kind, int pre, bool pre_stage,
                 const char *caption)
{
    Block blocks[2];
    int n = blocks_of(code, 2, blocks);
    Run run{0, 2, trail, kind, pre, 2, pre_stage};
    diagram(box, 2, first, blocks, n, &run, 1, caption);
}

// The four-channel callbacks: group g (0 channels 1-4, 1 channels 5-8).
int four_channel(StatusBox *box, Draw d, int g, uint32_t quiet_page, const char *frame)
{
    StatusBox *b = last_known(box, d);
    if (!b)
        return -1;
    if (GL_NowPage == quiet_page)
        return 0;
    prims.background(b, 0, frame);
    const int joined[4] = {SYS_Combine[4 * g], SYS_Combine[4 * g + 1], SYS_Combine[4 * g + 2],
                           SYS_Combine[4 * g + 3]};
    Combination c = combination4(joined, SYS_CombineCh[4 * g + 2], g);
    Effects e = effect_masks(b, 0, 4);
    st_drw_center_image_globaleffect_combiner_trail(b, g, c.code, e.trail, e.kind, e.pre, c.caption);
    return finish(b);
}

// The two-channel callbacks of the first pair of group g.
int two_channel_box(StatusBox *box, Draw d, int g, bool three_d, const char *frame)
{
    StatusBox *b = last_known(box, d);
    if (!b)
        return -1;
    prims.background(b, 0, frame);
    Combination c = combination2(SYS_Combine[4 * g], SYS_Combine[4 * g + 1], g);
    Effects e = effect_masks(b, 0, 2);
    if (three_d)
        st_drw_center_image_globaleffect_combiner_trail_3D(b, g, c.code, e.trail, e.kind, e.pre, c.caption);
    else
        st_drw_center_image_globaleffect_combiner_trail_e(b, c.code, e.trail, e.kind, e.pre, c.caption);
    return finish(b);
}

// The dual-processor callbacks: the pairs of group g (index 2 g).
int pair_box(StatusBox *box, Draw d, int g, const char *frame)
{
    StatusBox *b = last_known(box, d);
    if (!b)
        return -1;
    prims.background(b, 0, frame);
    int32_t codes[2];
    Combination c = combination_dp(SYS_CombineDP[4 * g], SYS_CombineDP[4 * g + 2], g, codes);
    int32_t trails[2], kinds[2], pres[2];
    for (int p = 0; p < 2; p++) {
        Effects e = effect_masks(b, 12 * p, 2);
        trails[p] = e.trail;
        kinds[p] = e.kind;
        pres[p] = e.pre;
    }
    st_drw_center_image_globaleffect_combiner_trail_st_dp(b, 2 * g, codes, trails, kinds, pres, c.caption);
    return finish(b);
}

} // namespace

int st_drw_globaleffect_combiner1(StatusBox *box)
{
    return four_channel(box, D_COMB1, 0, PAGE_GLBEFF_COMBINER_CH14_7, "Combiner Ch1 - Ch4");
}

int st_drw_globaleffect_combiner2(StatusBox *box)
{
    return four_channel(box, D_COMB2, 1, PAGE_GLBEFF_COMBINER_CH58_7, "Combiner Ch5 - Ch8");
}

int st_drw_globaleffect_combiner1_e(StatusBox *box)
{
    return two_channel_box(box, D_COMB1_E, 0, false, "Combiner Ch1 - Ch2");
}

int st_drw_globaleffect_combiner1_3D(StatusBox *box)
{
    return two_channel_box(box, D_COMB1_3D, 0, true, "Combiner Ch1 - Ch2");
}

int st_drw_globaleffect_combiner2_3D(StatusBox *box)
{
    return two_channel_box(box, D_COMB2_3D, 1, true, "Combiner Ch5 - Ch6");
}

int st_drw_globaleffect_combiner1_dp(StatusBox *box) { return pair_box(box, D_COMB1_DP, 0, "Combiner Ch1 - Ch4"); }

int st_drw_globaleffect_combiner2_dp(StatusBox *box) { return pair_box(box, D_COMB2_DP, 1, "Combiner Ch5 - Ch8"); }

void st_drw_center_image_globaleffect_combiner_trail(StatusBox *box, int index, int code, int trail, int kind, int pre,
                                                     const char *caption)
{
    Block blocks[2];
    int n = blocks_of(code, 4, blocks);
    int model = vqe_model(index);
    bool big = model == 1 || model == 2;
    Run run{0, 4, trail, kind, pre, big ? 4 : 2, big};
    diagram(box, 4, index == 0 ? 1 : 5, blocks, n, &run, 1, caption);
}

void st_drw_center_image_globaleffect_combiner_trail_e(StatusBox *box, int code, int trail, int kind, int pre,
                                                       const char *caption)
{
    two_channel(box, 1, code, trail, kind, pre, false, caption);
}

void st_drw_center_image_globaleffect_combiner_trail_3D(StatusBox *box, int index, int code, int trail, int kind,
                                                        int pre, const char *caption)
{
    two_channel(box, index == 0 ? 1 : 5, code, trail, kind, pre, true, caption);
}

void st_drw_center_image_globaleffect_combiner_trail_st_dp(StatusBox *box, int index, const int32_t codes[2],
                                                           const int32_t trails[2], const int32_t kinds[2],
                                                           const int32_t pres[2], const char *caption)
{
    int pairs = (index != 0 && SYS_MyVqeMax < 4) ? 1 : 2;
    Block blocks[2];
    int nblocks = 0;
    Run runs[2];
    for (int p = 0; p < pairs; p++) {
        if (codes[p] == 0x12) {
            blocks[nblocks++] = {2 * p, 2, "Combiner"};
        } else if (codes[p] != 0) {
            Log_Output(3, LOGMOD_ST, "st_glbeff: pair code %#x is no combination\n", static_cast<unsigned>(codes[p]));
        }
        int model = vqe_model_dp(index + p);
        bool big = model == 1 || model == 2;
        runs[p] = {2 * p, 2, trails[p], kinds[p], pres[p], big ? 4 : 2, big};
    }
    diagram(box, 2 * pairs, index == 0 ? 1 : 5, blocks, nblocks, runs, pairs, caption);
}
