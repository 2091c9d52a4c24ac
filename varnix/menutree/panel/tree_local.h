// What the panel's menu tables (Panel, Info, Macro, Router, Device) share
// besides the row builders of tree_rows.h: their common data, the "init"
// mark (the leaf is read by the panel's initial read) and numbered runs of
// rows ("0" to "64", "1" to "128") written out row by row into arrays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/menutree/tree_rows.h"

namespace pnltree {

inline constexpr bool INIT = true;

constexpr uint32_t aid(uint32_t v) { return commondata(CD_AID, v); }
constexpr uint32_t arg1(int v) { return commondata(CD_NUMARG1, static_cast<uint32_t>(v)); }
constexpr uint32_t arg2(int v) { return commondata(CD_NUMARG2, static_cast<uint32_t>(v)); }
constexpr uint32_t setup_ea() { return commondata(CD_EA, 0x20); }
// The effects-processor target flags (flag byte 0x51) of the Info rows
// whose children reach switchers and effects processors alike.
constexpr uint32_t target_flags() { return commondata(CD_NONE, 0, 0x51000000u); }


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
    t[N] = KTR_ROW_END;
    return t;
}

} // namespace pnltree
