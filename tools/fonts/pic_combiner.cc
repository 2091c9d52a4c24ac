// The combiner diagram pictures of the Global Effect status boxes, drawn
// to the diagram's grid. The combiner box puts the base at 40, 29 from its
// corner; channel row i then runs from y 8 + 28 i to 32 + 28 i of the base
// (centre line 20 + 28 i), the Pre stage from x 5, the combiner column
// from x 103 and the Post stage from x 210. The block pictures (one to
// four rows high, 98 wide) stand in the combiner column, the stage
// pictures (80 x 25) in the Pre and Post stages, each with a dark middle
// (x 28-76) for the effect name the box writes over it.
#include "pic.h"
#include "pic_more.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int Pitch = 28, RowH = 25;
constexpr int BaseW = 320, BaseH4 = 130, BaseH2 = 74;
constexpr int PreX = 5, BlockX = 103, PostX = 210, StageW = 80, BlockW = 98;
constexpr uint32_t Signal = 0x909090, Slot = 0x404850, White = 0xFFFFFF;
constexpr uint32_t BlockFace = 0x1E3C78, BlockEdge = 0x6A8CC8;
constexpr uint32_t PreFace = 0x4A3210, PreEdge = 0xF0B040, PostFace = 0x1E4A2A, PostEdge = 0x78D050;

// A one-pixel outline.
void frame(Pic &p, int x1, int y1, int x2, int y2, uint32_t c)
{
    for (int x = x1; x <= x2; x++) {
        p.set(x, y1, c);
        p.set(x, y2, c);
    }
    for (int y = y1; y <= y2; y++) {
        p.set(x1, y, c);
        p.set(x2, y, c);
    }
}

// A signal line three pixels thick centred on y.
void signal(Pic &p, int x1, int x2, int y, uint32_t c = Signal) { p.fill(x1, y - 1, x2, y + 1, c); }

// An arrow head pointing right with its tip at (x, y).
void arrow(Pic &p, int x, int y, uint32_t c)
{
    for (int i = 0; i < 6; i++)
        p.fill(x - i, y - i, x - i, y + i, c);
}

// The base of `rows` rows: the input lines through the Pre stage and the
// combiner column up to the Post stage, and the empty slots of the stages
// and of the column.
Pic base(int rows, int h)
{
    Pic p(BaseW, h, 0);
    int bottom = 8 + Pitch * (rows - 1) + RowH - 1;
    frame(p, BlockX, 8, BlockX + BlockW - 1, bottom, Slot);
    for (int i = 0; i < rows; i++) {
        int top = 8 + Pitch * i, yc = top + 12;
        frame(p, PreX, top, PreX + StageW - 1, top + RowH - 1, Slot);
        frame(p, PostX, top, PostX + StageW - 1, top + RowH - 1, Slot);
        signal(p, 0, PostX - 1, yc);
    }
    return p;
}

// A combiner block of n rows: an input on every row, the output on the
// first, and the block between them with a light edge.
Pic block(int n)
{
    int h = RowH + Pitch * (n - 1);
    Pic p(BlockW, h, 0);
    for (int j = 0; j < n; j++)
        signal(p, 0, 7, 12 + Pitch * j);
    p.fill(8, 0, BlockW - 1, h - 1, BlockFace);
    frame(p, 8, 0, BlockW - 1, h - 1, White);
    frame(p, 10, 2, BlockW - 3, h - 3, BlockEdge);
    // The inputs meet at the block's left edge: a short tick per row.
    for (int j = 0; j < n; j++)
        p.fill(11, 11 + Pitch * j, 14, 13 + Pitch * j, BlockEdge);
    return p;
}

// The empty stage: the signal passes straight on.
Pic stage_off()
{
    Pic p(StageW, RowH, 0);
    signal(p, 0, StageW - 7, 12);
    arrow(p, StageW - 1, 12, Signal);
    return p;
}

// A stage with an effect: the signal enters a box whose left part shows
// three trailing copies of a mark (the effect) and whose middle is left
// dark for the effect's name; the signal leaves at the right.
Pic stage_on(uint32_t face, uint32_t edge)
{
    Pic p(StageW, RowH, 0);
    signal(p, 0, 3, 12);
    p.fill(4, 1, StageW - 4, RowH - 2, face);
    frame(p, 4, 1, StageW - 4, RowH - 2, edge);
    const uint32_t fade[3] = {0x505050, 0x909090, White};
    for (int i = 0; i < 3; i++)
        p.fill(8 + 6 * i, 8, 11 + 6 * i, 16, fade[i]);
    p.fill(28, 3, 76, RowH - 4, 0x101010);
    arrow(p, StageW - 1, 12, edge);
    return p;
}

bool put(const std::string &graphics, const char *name, const Pic &p)
{
    if (write_png(graphics + name + ".png", p))
        return true;
    std::fprintf(stderr, "qx2_picgen: cannot write %s%s.png\n", graphics.c_str(), name);
    return false;
}

} // namespace

bool gen_combiner_pictures(const std::string &graphics)
{
    static const char *const Blocks[4] = {"Combiner_x1", "Combiner_x2", "Combiner_x3", "Combiner_x4"};
    for (int n = 1; n <= 4; n++)
        if (!put(graphics, Blocks[n - 1], block(n)))
            return false;
    return put(graphics, "Combiner_Base", base(4, BaseH4)) && put(graphics, "Combiner_Base_e", base(2, BaseH2)) &&
           put(graphics, "Combiner_Trail_Off", stage_off()) &&
           put(graphics, "Combiner_Trail_Pre", stage_on(PreFace, PreEdge)) &&
           put(graphics, "Combiner_Trail_Post", stage_on(PostFace, PostEdge));
}
