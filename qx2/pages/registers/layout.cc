// Texture tile layout: a greedy scan over the 8 x 8 texture memory (or its
// 4 x 4 top-left square) that places, at each anchor cell, the first tile
// size of a priority list chosen by the anchor's column and row parity.
#include "qx2/pages/registers/layout.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kMap = 8;

// 0 free, 1 occupied or outside the usable square, -1 free but skipped.
int32_t LayOutMap[kMap][kMap]; // [x][y]
int vramSize = 8;
int outDataSize = 0;

// Priority lists by anchor parity; the numbers are rows of the kinds table
// in width-then-height order (row k: width 2^(k/4), height 2^(k%4)).
constexpr std::array<int, 16> kEvenEven = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
constexpr std::array<int, 19> kOddEven = {3, 2, 1, 15, 11, 14, 7, 13, 10, 3, 12, 6, 9, 2, 8, 5, 1, 4, 0};
constexpr std::array<int, 19> kEvenOdd = {12, 8, 4, 15, 14, 11, 13, 7, 10, 12, 3, 9, 6, 8, 2, 5, 4, 1, 0};
constexpr std::array<int, 20> kOddOdd = {0, 12, 8, 4, 15, 14, 11, 13, 7, 10, 12, 3, 9, 6, 8, 2, 5, 4, 1, 0};

void swap_rows(TileKind &a, TileKind &b)
{
    TileKind t = a;
    a = b;
    b = t;
}

// Ascending by width, then height.
void LayOut_sort4prg(TileKind *kinds)
{
    for (int i = 0; i < LAYOUT_KINDS - 1; i++)
        for (int j = i + 1; j < LAYOUT_KINDS; j++)
            if (kinds[j].width < kinds[i].width || (kinds[j].width == kinds[i].width && kinds[j].height < kinds[i].height))
                swap_rows(kinds[i], kinds[j]);
}

// Ascending by height, then width.
void LayOut_sort4out(TileKind *kinds)
{
    for (int i = 0; i < LAYOUT_KINDS - 1; i++)
        for (int j = i + 1; j < LAYOUT_KINDS; j++)
            if (kinds[j].height < kinds[i].height || (kinds[j].height == kinds[i].height && kinds[j].width < kinds[i].width))
                swap_rows(kinds[i], kinds[j]);
}

// remaining <- requested; the total to place.
int InitInData(TileKind *kinds)
{
    int total = 0;
    for (int i = 0; i < LAYOUT_KINDS; i++) {
        kinds[i].remaining = kinds[i].requested;
        total += kinds[i].requested;
    }
    return total;
}

void InitLayOutMap()
{
    for (int x = 0; x < kMap; x++)
        for (int y = 0; y < kMap; y++)
            LayOutMap[x][y] = x < vramSize && y < vramSize ? 0 : 1;
}

// 1 when a tile of height h and width w fits at (x, y).
int CheckLayOut(int x, int y, int h, int w)
{
    if (x < 0 || y < 0 || h < 1 || w < 1 || x + w > kMap || y + h > kMap)
        return 0;
    for (int i = 0; i < w; i++)
        for (int j = 0; j < h; j++)
            if (LayOutMap[x + i][y + j] == 1)
                return 0;
    return 1;
}

template <size_t N> int try_list(const TileKind *kinds, const std::array<int, N> &list, int x, int y)
{
    for (int row : list)
        if (kinds[row].remaining > 0 && CheckLayOut(x, y, kinds[row].height, kinds[row].width))
            return row;
    return -1;
}

// The row to place at (x, y), or -1 (the cell then marked skipped).
int SearchTile(const TileKind *kinds, int x, int y)
{
    int row;
    if (x % 2 == 0 && y % 2 == 0)
        row = try_list(kinds, kEvenEven, x, y);
    else if (y % 2 == 0)
        row = try_list(kinds, kOddEven, x, y);
    else if (x % 2 == 0)
        row = try_list(kinds, kEvenOdd, x, y);
    else
        row = try_list(kinds, kOddOdd, x, y);
    if (row < 0)
        LayOutMap[x][y] = -1;
    return row;
}

void SetOutData(TilePlacement *out, TileKind &kind, int x, int y)
{
    for (int i = 0; i < kind.width; i++)
        for (int j = 0; j < kind.height; j++)
            LayOutMap[x + i][y + j] = 1;
    out[outDataSize] = {x, y, kind.height, kind.width};
    outDataSize++;
    kind.remaining--;
}

// The next anchor in (x, y); 0, or -1 when no free cell is left.
int Get_NextTarget(int *x, int *y)
{
    int first_x = -1, first_y = -1;
    for (int cx = 0; cx < vramSize; cx++) {
        int cy = 0;
        while (cy < vramSize && LayOutMap[cx][cy] != 0)
            cy++;
        if (cy == vramSize)
            continue;
        if (cy % 2 == 1) {
            *x = cx;
            *y = cy;
            return 0;
        }
        if (first_x < 0) {
            first_x = cx;
            first_y = cy;
        }
    }
    if (first_x < 0)
        return -1;
    *x = first_x;
    *y = first_y;
    return 0;
}

} // namespace

int LayOut(TilePlacement *out, TileKind *kinds, int small)
{
    vramSize = small ? 4 : 8;
    LayOut_sort4prg(kinds);
    int total = InitInData(kinds);
    InitLayOutMap();
    outDataSize = 0;
    int x = 0, y = 0;
    while (total > 0 && outDataSize < LAYOUT_MAX_PLACEMENTS) {
        int row = SearchTile(kinds, x, y);
        if (row >= 0) {
            SetOutData(out, kinds[row], x, y);
            total--;
        }
        if (total == 0 || Get_NextTarget(&x, &y) < 0)
            break;
    }
    LayOut_sort4out(kinds);
    return outDataSize;
}
