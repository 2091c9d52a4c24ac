// The effects processors' address map as the simulator plays it: every
// item of a channel that keeps a value, with the address bytes that name
// it, the index bytes between address and value (an element of the item),
// the leading bytes passed over, and the width of its value. The rows are
// the processor's tables, transcribed as they are listed: cmd1 with the
// number of its write and default forms, the bytes that lead to the leaf
// table, and the leaf indexes of one data shape. Items that keep nothing
// (error status, progress, self-diagnosis, auto load) and the snapshot
// store's items are not played here.
#include "tests/procsim/vqe_sim.h"

#include <initializer_list>

namespace procsim {

namespace {

// One data shape: index bytes, leading bytes passed over, value width.
struct Shape {
    uint8_t index, lead, width;
};
constexpr Shape Byte{0, 0, 1};
constexpr Shape Short{0, 0, 2};
constexpr Shape Long{0, 0, 4};
constexpr Shape Data3{0, 0, 3};
constexpr Shape Data8{0, 0, 8};
constexpr Shape Data32{0, 0, 32};
constexpr Shape KfDuration{0, 0, 4};
constexpr Shape BytePattern{0, 4, 1};
constexpr Shape ShortPattern{0, 4, 2};
constexpr Shape InitialCrop{2, 0, 4};
constexpr Shape GpiInOut{1, 0, 1};
constexpr Shape GpiAction{1, 0, 32};
constexpr Shape WipeMode{2, 0, 1};
constexpr Shape ByteIndexed{1, 0, 1};
constexpr Shape Name8{1, 0, 8};

// A run of leaf indexes, first to last.
struct Run {
    uint8_t first, last;
};

// One leaf table (or part of one) of a shape: cmd1, its count of write
// and default forms, the address bytes after cmd1 that lead to the table
// (with a skipped byte written as 0), and its indexes.
struct Leaf {
    uint8_t cmd1;
    uint8_t forms;
    std::initializer_list<uint8_t> path;
    Shape shape;
    std::initializer_list<Run> runs;
};

const Leaf Leaves[] = {
    // cmd1 0: the unit's signal set-up (cmd2 high byte passed over).
    {0, 1, {0}, Byte, {{0, 2}, {129, 135}}},
    {0, 1, {0}, Data3, {{128, 128}}},
    {0, 1, {0}, Long, {{144, 144}}},
    // cmd1 2: system set-up, and the monitor items below index 10.
    {2, 2, {0}, Byte, {{0, 3}, {8, 9}, {11, 12}, {80, 82}}},
    {2, 2, {0}, GpiInOut, {{16, 16}, {24, 25}}},
    {2, 2, {0}, GpiAction, {{17, 17}}},
    {2, 2, {0}, KfDuration, {{83, 83}}},
    {2, 2, {0, 10}, Short, {{0, 3}}},
    // cmd1 5, 13: analog set-up, initial crop.
    {5, 1, {0}, Short, {{0, 2}, {16, 16}}},
    {13, 1, {0}, InitialCrop, {{0, 7}}},
    // cmd1 18, 21: user set-up, user analog.
    {18, 2, {0}, Byte, {{128, 134}, {136, 139}, {160, 163}, {176, 179}}},
    {21, 3, {0}, Short, {{0, 1}, {128, 129}, {176, 177}}},
    // cmd1 48: cross-points.
    {48, 2, {0}, Byte, {{0, 3}}},
    // cmd1 50: picture buses, tables 0 and 1.
    {50,
     2,
     {0},
     Byte,
     {{0, 0},     {16, 16},   {18, 18},   {20, 22},   {24, 24},   {32, 34},   {36, 37},   {40, 40},
      {48, 51},   {56, 56},   {60, 60},   {64, 74},   {82, 82},   {86, 87},   {91, 91},   {95, 104},
      {112, 114}, {117, 118}, {122, 127}, {137, 168}, {176, 184}, {192, 193}, {196, 198}, {204, 205},
      {208, 211}, {216, 219}, {224, 226}, {228, 228}, {232, 236}, {240, 248}}},
    {50, 2, {0}, Byte, {{80, 80}}}, // the combine status
    {50, 2, {1}, Byte, {{0, 4}, {8, 9}, {16, 17}}},
    // cmd1 52: states.
    {52,
     2,
     {0},
     Byte,
     {{16, 16},   {19, 19},   {24, 29},   {32, 33},   {48, 48},   {50, 51},   {65, 78},   {80, 81},
      {88, 89},   {97, 97},   {112, 113}, {128, 142}, {144, 153}, {160, 168}, {176, 179}, {184, 186},
      {192, 192}, {196, 196}, {200, 200}, {204, 204}, {208, 209}, {212, 213}, {216, 218}, {224, 224}}},
    // cmd1 72: parameter analog items, plain and of the group.
    {72,
     1,
     {0},
     Short,
     {{16, 27},
      {32, 43},
      {48, 59},
      {64, 75},
      {80, 91},
      {96, 107},
      {112, 123},
      {128, 139},
      {144, 155},
      {160, 171},
      {176, 187},
      {192, 199}}},
    {72, 1, {128}, Short, {{4, 35}, {252, 255}}},
    {67, 1, {128}, Byte, {{4, 4}, {8, 8}, {12, 12}, {16, 16}, {20, 20}, {24, 24}, {28, 28}, {32, 32}, {252, 252}}},
    // cmd1 80: analog set tables 0, 1 and 2.
    {80,
     3,
     {0},
     Short,
     {{1, 5},     {10, 10},   {15, 15},   {20, 20},   {26, 29},   {32, 34},   {49, 51},   {64, 84},
      {96, 97},   {105, 108}, {110, 113}, {115, 118}, {128, 130}, {132, 133}, {136, 137}, {140, 141},
      {144, 155}, {160, 170}, {176, 187}, {192, 198}, {200, 203}, {208, 214}, {224, 247}}},
    {80,
     3,
     {1},
     Short,
     {{0, 57},
      {64, 72},
      {80, 83},
      {88, 90},
      {96, 99},
      {112, 119},
      {128, 152},
      {160, 172},
      {176, 182},
      {184, 191},
      {208, 225},
      {240, 252}}},
    {80, 3, {2}, Short, {{0, 2}, {16, 23}, {32, 33}}},
    // cmd1 83: the effect and hue groups.
    {83, 1, {128}, Byte, {{1, 29}, {63, 63}, {128, 132}, {255, 255}}},
    {83, 1, {129}, Byte, {{1, 7}, {255, 255}}},
    // cmd1 88: mask set-up.
    {88,
     3,
     {0},
     Short,
     {{0, 11},
      {16, 26},
      {32, 46},
      {48, 82},
      {84, 86},
      {89, 90},
      {92, 94},
      {96, 98},
      {100, 102},
      {104, 106},
      {112, 114},
      {116, 118},
      {120, 122},
      {124, 130}}},
    // cmd1 98, 101: pattern items behind four leading bytes.
    {98, 1, {0}, BytePattern, {{0, 0}}},
    {101, 1, {0}, ShortPattern, {{0, 1}}},
    // cmd1 112: the unit's interface items.
    {112, 1, {0}, Long, {{5, 5}}},
    {112, 1, {0}, WipeMode, {{12, 12}}},
    {112, 1, {0}, Byte, {{14, 14}, {16, 18}, {64, 66}, {80, 81}}},
    {112, 1, {0}, Data8, {{35, 35}}},
    {112, 1, {0}, Name8, {{36, 36}}},
    {112, 1, {0}, Data32, {{49, 50}}},
    {112, 1, {0}, ByteIndexed, {{51, 51}}},
    {112, 1, {0}, Short, {{54, 54}}},
};

void add_leaf(std::vector<VqeItem> *items, uint8_t cmd1, uint8_t forms, const Bytes &path, Shape s, Run r)
{
    for (unsigned i = r.first; i <= r.last; i++) {
        Bytes a{cmd1};
        a.insert(a.end(), path.begin(), path.end());
        a.push_back(static_cast<uint8_t>(i));
        items->push_back(VqeItem{a, s.width, s.index, s.lead, forms});
    }
}

} // namespace

void add_vqe_map_items(std::vector<VqeItem> *items)
{
    for (const Leaf &l : Leaves)
        for (const Run &r : l.runs)
            add_leaf(items, l.cmd1, l.forms, Bytes(l.path), l.shape, r);
    // cmd1 64 (single set-up words) and 67 (their plain bytes): every
    // fourth index from 16 to 196 whose remainder by 16 is 0, 4 or 8.
    for (unsigned i = 16; i <= 196; i += 4)
        if (i % 16 <= 8) {
            add_leaf(items, 64, 1, Bytes{0}, Long, Run{static_cast<uint8_t>(i), static_cast<uint8_t>(i)});
            add_leaf(items, 67, 1, Bytes{0}, Byte, Run{static_cast<uint8_t>(i), static_cast<uint8_t>(i)});
        }
}

} // namespace procsim
