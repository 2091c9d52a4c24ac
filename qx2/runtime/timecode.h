// Timecode conversion of the menu: signed frame counts at the system's
// whole frame rate SYS_FrameRate, timecode texts ("ff", "ss:ff",
// "mm:ss:ff", "hh:mm:ss:ff", optionally "-" first) and BCD timecode words
// (bits 0-5 frames, 8-14 seconds, 16-22 minutes, 24-29 hours, bit 31 the
// sign; -1 for no timecode).
#pragma once

constexpr int TC_INVALID = 9999999;

int TC2Frame(const char *text);
const char *Frame2TC(int frames, int type);
char *BTC2TC(int bcd, int type);
int TC2BTC(const char *text);
