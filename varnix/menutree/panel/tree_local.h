// Row builders of the panel's menu tables (Panel, Info, Macro, Router,
// Device): leaves and branches with their common data, the "init" mark
// (the leaf is read by the panel's initial read) and the "m1" mark (the
// initial read descends through the row for the panel), and numbered runs
// of rows ("0" to "64", "1" to "128") written out row by row into arrays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "varnix/core/cmdtree.h"

namespace pnltree {

inline constexpr bool INIT = true;
inline constexpr bool M1 = true;

constexpr uint32_t aid(uint32_t v) { return commondata(CD_AID, v); }
constexpr uint32_t arg1(int v) { return commondata(CD_NUMARG1, static_cast<uint32_t>(v)); }
constexpr uint32_t arg2(int v) { return commondata(CD_NUMARG2, static_cast<uint32_t>(v)); }
constexpr uint32_t setup_ea() { return commondata(CD_EA, 0x20); }
// The effects-processor target flags (flag byte 0x51) of the Info rows
// whose children reach switchers and effects processors alike.
constexpr uint32_t target_flags() { return commondata(CD_NONE, 0, 0x51000000u); }

// A leaf: its command words and codec pair; init rows are read by the
// panel's initial read.
constexpr CmdString_t leaf(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec,
                           bool init = false)
{
    return {name, cd, cmd1, cmd2, nullptr, enc, dec, -1, static_cast<uint16_t>(init ? IR_PANEL : 0), 0, 0};
}

// A row opening a table; m1 rows let the initial read descend for the panel.
constexpr CmdString_t branch(const char *name, uint32_t cd, const CmdString_t *child, bool m1 = false)
{
    return {name, cd, 0, 0, child, nullptr, nullptr, -1, 0, static_cast<uint16_t>(m1 ? IR_PANEL : 0), 0};
}

// A row that is a leaf by itself and opens a table as well.
constexpr CmdString_t leaf_branch(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2,
                                  const CmdString_t *child, EncFunc enc, DecFunc dec, bool init = false,
                                  bool m1 = false)
{
    return {name,     cd, cmd1, cmd2, child, enc, dec, -1, static_cast<uint16_t>(init ? IR_PANEL : 0),
            static_cast<uint16_t>(m1 ? IR_PANEL : 0), 0};
}

inline constexpr CmdString_t END = {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};

// The names of numbered rows, "0" to "128".
inline constexpr int NUMBER_NAMES = 129;
struct NumberNames {
    char text[NUMBER_NAMES][4];
};
constexpr NumberNames make_number_names()
{
    NumberNames n{};
    for (int i = 0; i < NUMBER_NAMES; i++) {
        int k = 0;
        if (i >= 100)
            n.text[i][k++] = static_cast<char>('0' + i / 100);
        if (i >= 10)
            n.text[i][k++] = static_cast<char>('0' + i / 10 % 10);
        n.text[i][k++] = static_cast<char>('0' + i % 10);
        n.text[i][k] = '\0';
    }
    return n;
}
inline constexpr NumberNames Numbers = make_number_names();
constexpr const char *number_name(int n) { return Numbers.text[n]; }

// A table of N rows made by make(i) for i = 0 .. N-1, and its end row.
template <size_t N, typename Make> constexpr std::array<CmdString_t, N + 1> run(Make make)
{
    std::array<CmdString_t, N + 1> t{};
    for (size_t i = 0; i < N; i++)
        t[i] = make(static_cast<int>(i));
    t[N] = END;
    return t;
}

} // namespace pnltree
