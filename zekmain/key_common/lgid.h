// Logical IDs as signed numbers, for the settings and key layers that mix
// them with counts and bytes from messages.
#pragma once

#include <cstdint>

inline constexpr int32_t LID_R = 0;
inline constexpr int32_t LID_P1 = 1;
inline constexpr int32_t LID_P12 = 12;
inline constexpr int32_t LID_UNMNT1 = 21;
inline constexpr int32_t LID_UNMNT21 = 41;
inline constexpr int32_t LID_PP = 42;
inline constexpr int32_t LID_FM8 = 69;
inline constexpr int32_t LID_BLACK = 72;
inline constexpr int32_t LID_R1 = 73;
inline constexpr int32_t LID_R2 = 74;
inline constexpr int32_t LID_R3 = 75;
inline constexpr int32_t LID_R4 = 76;
inline constexpr int32_t LID_PGM = 77;
inline constexpr int32_t LID_PGM_MAX = 78;
