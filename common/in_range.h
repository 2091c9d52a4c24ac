// Range test shared by the programs.
#pragma once

#include <type_traits>

// True when lo <= v <= hi (both bounds included). The comparison is made in
// the type of v: the bounds are converted to it, so an unsigned value is
// compared unsigned and a signed one signed, whatever the literals are.
template <typename T>
constexpr bool in_range(T v, std::type_identity_t<T> lo, std::type_identity_t<T> hi)
{
    return v >= lo && v <= hi;
}
