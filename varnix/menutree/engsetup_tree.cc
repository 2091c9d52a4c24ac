// The Engineering Setup menu tree: the rows that reach the switcher
// set-up items addressed by M/E, key and number (non-drop key, key auto
// drop, video process and clip levels, safe-title boxes, re-entry
// assignments, the effects processors' configuration and assigned keys),
// the format-converter adjustments of the switcher's inputs and outputs
// and the switcher's default key-frame duration. The top of the branch is
// in engsetup/menu_engsetup_tree.cc.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/switcher/roots/setupitems.h"
#include "varnix/menutree/swr_rows.h"
#include "varnix/menutree/swr_std.h"

namespace {

// Commondata: the switcher's set-up region (pid 3, ea 0x20), the
// Engineering Setup target as the switcher of every message below a row
// (sendhostinfo 0x2000).
constexpr uint32_t SWR_SETUP = commondata(CD_EA, 0x20);
constexpr uint32_t SETUP_TARGET = commondata(CD_NONE, 0, 0x20000000u);
constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }
constexpr uint32_t arg2(uint32_t n) { return commondata(CD_NUMARG2, n); }

// Descend masks of the initial read: every unit, both switchers, both
// switchers with the V6.00 command set.
constexpr uint16_t D_ALL = 0x7F;
constexpr uint16_t D_SWR = KTR_DESCEND;
constexpr uint16_t D_SWR_V6 = KTR_INIT_V6;

constexpr CmdString_t inner(const char *name, uint32_t cd, const CmdString_t *child, uint16_t descend)
{
    return {name, cd, 0, 0, child, nullptr, nullptr, -1, 0, descend, 0};
}
// A leaf: its encoder and decoder, scale type and initial-read flags.
constexpr CmdString_t leaf(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec,
                           int16_t scv, uint16_t init)
{
    return {name, cd, cmd1, cmd2, nullptr, enc, dec, scv, init, 0, 0};
}
// A 16-bit level addressed by num_arg1; not read at the initial read.
constexpr CmdString_t level(const char *name, uint16_t cmd1, uint16_t cmd2, int16_t scv)
{
    return leaf(name, 0, cmd1, cmd2, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, scv, KTR_NOINIT);
}

// ---- Switcher@Config -----------------------------------------------------------

// Effects processor channels 1-8 of an M/E (num_arg2 0-7), item 53 with
// the M/E in the place of cmd2.
constexpr CmdString_t EngSetupVqeConfigMe_tbl[] = {
    leaf("1", arg2(0), 0x53, 0, ktr_enc_byte_no_cmd2_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("2", arg2(1), 0x53, 0, ktr_enc_byte_no_cmd2_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("3", arg2(2), 0x53, 0, ktr_enc_byte_no_cmd2_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("4", arg2(3), 0x53, 0, ktr_enc_byte_no_cmd2_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("5", arg2(4), 0x53, 0, ktr_enc_byte_no_cmd2_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("6", arg2(5), 0x53, 0, ktr_enc_byte_no_cmd2_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("7", arg2(6), 0x53, 0, ktr_enc_byte_no_cmd2_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("8", arg2(7), 0x53, 0, ktr_enc_byte_no_cmd2_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupVqeConfig_tbl[] = {
    inner("M/E-1", arg1(1), EngSetupVqeConfigMe_tbl, D_SWR),
    inner("M/E-2", arg1(2), EngSetupVqeConfigMe_tbl, D_SWR),
    inner("M/E-3", arg1(3), EngSetupVqeConfigMe_tbl, D_SWR),
    inner("P/P", arg1(0), EngSetupVqeConfigMe_tbl, D_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupV03H01_tbl[] = {
    inner("VQE Config", 0, EngSetupVqeConfig_tbl, D_SWR),
    KTR_ROW_END,
};

// ---- Switcher@Input ------------------------------------------------------------

// The video process levels of one input (num_arg1 = input - 1).
constexpr CmdString_t EngSetupVideoProcessInput_tbl[] = {
    level("Video Gain", 0x20, 0x80, 0x16),
    level("Y Gain", 0x20, 0x81, 0x16),
    level("C Gain", 0x20, 0x82, 0x16),
    level("Hue Delay", 0x20, 0x84, 0x14),
    level("Black Level", 0x20, 0x83, 0x19),
    KTR_ROW_END,
};
constexpr CmdString_t input(const char *name, uint32_t n)
{
    return inner(name, arg1(n), EngSetupVideoProcessInput_tbl, D_SWR);
}
constexpr CmdString_t EngSetupVideoProcess_tbl[] = {
 input("1", 0), input("2", 1), input("3", 2), input("4", 3), input("5", 4), input("6", 5), input("7", 6),
 input("8", 7), input("9", 8), input("10", 9), input("11", 10), input("12", 11), input("13", 12), input("14", 13),
 input("15", 14), input("16", 15), input("17", 16), input("18", 17), input("19", 18), input("20", 19),
 input("21", 20), input("22", 21), input("23", 22), input("24", 23), input("25", 24), input("26", 25),
 input("27", 26), input("28", 27), input("29", 28), input("30", 29), input("31", 30), input("32", 31),
 input("33", 32), input("34", 33), input("35", 34), input("36", 35), input("37", 36), input("38", 37),
 input("39", 38), input("40", 39), input("41", 40), input("42", 41), input("43", 42), input("44", 43),
 input("45", 44), input("46", 45), input("47", 46), input("48", 47), input("49", 48), input("50", 49),
 input("51", 50), input("52", 51), input("53", 52), input("54", 53), input("55", 54), input("56", 55),
 input("57", 56), input("58", 57), input("59", 58), input("60", 59), input("61", 60), input("62", 61),
 input("63", 62), input("64", 63), input("65", 64), input("66", 65), input("67", 66), input("68", 67),
 input("69", 68), input("70", 69), input("71", 70), input("72", 71), input("73", 72), input("74", 73),
 input("75", 74), input("76", 75), input("77", 76), input("78", 77), input("79", 78), input("80", 79),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupV03H02_tbl[] = {
    inner("Video Process", 0, EngSetupVideoProcess_tbl, D_SWR),
    inner("FC Adjust", SWR_SETUP, EngSetupV03H02C03_tbl, D_SWR_V6),
    KTR_ROW_END,
};

// ---- Switcher@Output -----------------------------------------------------------

// The safe-title boxes of one output (num_arg1 = output - 1).
constexpr CmdString_t EngSetupSafeTitleBox1_tbl[] = {
    level("Box Size", 0x02, 0x80, 0x03),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupSafeTitleBox2_tbl[] = {
    level("Box Size", 0x02, 0x81, 0x03),
    level("Luminance", 0x02, 0x82, 0x03),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupSafeTitleOutput_tbl[] = {
    inner("Box1", 0, EngSetupSafeTitleBox1_tbl, D_SWR),
    inner("Box2", 0, EngSetupSafeTitleBox2_tbl, D_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t title_output(const char *name, uint32_t n)
{
    return inner(name, arg1(n), EngSetupSafeTitleOutput_tbl, D_SWR);
}
constexpr CmdString_t EngSetupSafeTitle_tbl[] = {
 title_output("1", 0), title_output("2", 1), title_output("3", 2), title_output("4", 3), title_output("5", 4),
 title_output("6", 5), title_output("7", 6), title_output("8", 7), title_output("9", 8), title_output("10", 9),
 title_output("11", 10), title_output("12", 11), title_output("13", 12), title_output("14", 13),
 title_output("15", 14), title_output("16", 15), title_output("17", 16), title_output("18", 17),
 title_output("19", 18), title_output("20", 19), title_output("21", 20), title_output("22", 21),
 title_output("23", 22), title_output("24", 23), title_output("25", 24), title_output("26", 25),
 title_output("27", 26), title_output("28", 27), title_output("29", 28), title_output("30", 29),
 title_output("31", 30), title_output("32", 31), title_output("33", 32), title_output("34", 33),
 title_output("35", 34), title_output("36", 35), title_output("37", 36), title_output("38", 37),
 title_output("39", 38), title_output("40", 39), title_output("41", 40), title_output("42", 41),
 title_output("43", 42), title_output("44", 43), title_output("45", 44), title_output("46", 45),
 title_output("47", 46), title_output("48", 47), title_output("49", 48),
    KTR_ROW_END,
};
// The clip levels of one output (num_arg1 = output - 1).
constexpr CmdString_t EngSetupVideoClipOutput_tbl[] = {
    level("White Clip", 0x11, 0x81, 0x1F),
    level("Dark Clip", 0x11, 0x82, 0x1F),
    level("Chroma Clip", 0x11, 0x83, 0x1E),
    KTR_ROW_END,
};
constexpr CmdString_t clip_output(const char *name, uint32_t n)
{
    return inner(name, arg1(n), EngSetupVideoClipOutput_tbl, 0);
}
constexpr CmdString_t EngSetupVideoClip_tbl[] = {
 clip_output("1", 0), clip_output("2", 1), clip_output("3", 2), clip_output("4", 3), clip_output("5", 4),
 clip_output("6", 5), clip_output("7", 6), clip_output("8", 7), clip_output("9", 8), clip_output("10", 9),
 clip_output("11", 10), clip_output("12", 11), clip_output("13", 12), clip_output("14", 13), clip_output("15", 14),
 clip_output("16", 15), clip_output("17", 16), clip_output("18", 17), clip_output("19", 18), clip_output("20", 19),
 clip_output("21", 20), clip_output("22", 21), clip_output("23", 22), clip_output("24", 23), clip_output("25", 24),
 clip_output("26", 25), clip_output("27", 26), clip_output("28", 27), clip_output("29", 28), clip_output("30", 29),
 clip_output("31", 30), clip_output("32", 31), clip_output("33", 32), clip_output("34", 33), clip_output("35", 34),
 clip_output("36", 35), clip_output("37", 36), clip_output("38", 37), clip_output("39", 38), clip_output("40", 39),
 clip_output("41", 40), clip_output("42", 41), clip_output("43", 42), clip_output("44", 43), clip_output("45", 44),
 clip_output("46", 45), clip_output("47", 46), clip_output("48", 47), clip_output("49", 48),
    KTR_ROW_END,
};
// Re-entries 0-23 (num_arg1, sent in the place of cmd2), item 3E.
constexpr CmdString_t reentry(const char *name, uint32_t n)
{
    return leaf(name, arg1(n), 0x3E, 0, ktr_enc_reenty_assign, ktr_dec_byte_std, -1, KTR_INIT_V6);
}
constexpr CmdString_t EngSetupReEntryAssign_tbl[] = {
 reentry("0", 0), reentry("1", 1), reentry("2", 2), reentry("3", 3), reentry("4", 4), reentry("5", 5),
 reentry("6", 6), reentry("7", 7), reentry("8", 8), reentry("9", 9), reentry("10", 10), reentry("11", 11),
 reentry("12", 12), reentry("13", 13), reentry("14", 14), reentry("15", 15), reentry("16", 16), reentry("17", 17),
 reentry("18", 18), reentry("19", 19), reentry("20", 20), reentry("21", 21), reentry("22", 22), reentry("23", 23),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupV03H03_tbl[] = {
    inner("Safe Title", SWR_SETUP, EngSetupSafeTitle_tbl, D_SWR),
    inner("Video Clip", SWR_SETUP, EngSetupVideoClip_tbl, D_SWR),
    inner("FC Adjust", SWR_SETUP, EngSetupV03H03C06_tbl, D_SWR_V6),
    inner("ReEntryAssign", SWR_SETUP, EngSetupReEntryAssign_tbl, D_SWR_V6),
    KTR_ROW_END,
};

// ---- Switcher@Transition -------------------------------------------------------

// The keys of an M/E's non-drop key byte (num_arg2 = the key's bit).
constexpr CmdString_t EngSetupNonDropKeyMe_tbl[] = {
    leaf("KEY1", arg2(1), 0x12, 0x07, ktr_enc_nondropkey, ktr_dec_nondropkey, -1, KTR_INIT),
    leaf("KEY2", arg2(2), 0x12, 0x07, ktr_enc_nondropkey, ktr_dec_nondropkey, -1, KTR_INIT),
    leaf("KEY3", arg2(4), 0x12, 0x07, ktr_enc_nondropkey, ktr_dec_nondropkey, -1, KTR_INIT),
    leaf("KEY4", arg2(8), 0x12, 0x07, ktr_enc_nondropkey, ktr_dec_nondropkey, -1, KTR_INIT),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupNonDropKey_tbl[] = {
    inner("M/E-1", arg1(1), EngSetupNonDropKeyMe_tbl, D_SWR),
    inner("M/E-2", arg1(2), EngSetupNonDropKeyMe_tbl, D_SWR),
    inner("M/E-3", arg1(3), EngSetupNonDropKeyMe_tbl, D_SWR),
    inner("PGM/PST", arg1(0), EngSetupNonDropKeyMe_tbl, D_SWR),
    inner("P/P", arg1(0), EngSetupNonDropKeyMe_tbl, D_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupPresetColorMix_tbl[] = {
    inner("Non Drop Key", 0, EngSetupNonDropKey_tbl, D_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupV03H04_tbl[] = {
    inner("Preset Color Mix", 0, EngSetupPresetColorMix_tbl, D_SWR),
    KTR_ROW_END,
};

// ---- Switcher@Key/Wipe (also Key/Wipe/FM and Key/Wipe/FM/CCR) -------------------

// The soft edge default of an M/E's wipe, item 24/80 by M/E.
constexpr CmdString_t EngSetupWipeEdgeSoft_tbl[] = {
    leaf("M/E-1", arg1(1), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11, KTR_NOINIT),
    leaf("M/E-2", arg1(2), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11, KTR_NOINIT),
    leaf("M/E-3", arg1(3), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11, KTR_NOINIT),
    leaf("PGM/PST", arg1(0), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11, KTR_NOINIT),
    leaf("P/P", arg1(0), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11, KTR_NOINIT),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupWipeEdgeDefault_tbl[] = {
    inner("Soft", 0, EngSetupWipeEdgeSoft_tbl, 0),
    KTR_ROW_END,
};
// The auto drop of the keys and DSKs of one region (num_arg1), item 12/10
// by region and key (num_arg2 1-4).
constexpr CmdString_t EngSetupAutoDropKeys_tbl[] = {
    leaf("Key1", arg2(1), 0x12, 0x10, ktr_enc_byte_std_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("Key2", arg2(2), 0x12, 0x10, ktr_enc_byte_std_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("Key3", arg2(3), 0x12, 0x10, ktr_enc_byte_std_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("Key4", arg2(4), 0x12, 0x10, ktr_enc_byte_std_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("DSK1", arg2(1), 0x12, 0x10, ktr_enc_byte_std_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("DSK2", arg2(2), 0x12, 0x10, ktr_enc_byte_std_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("DSK3", arg2(3), 0x12, 0x10, ktr_enc_byte_std_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("DSK4", arg2(4), 0x12, 0x10, ktr_enc_byte_std_with_numarg12, ktr_dec_byte_std, -1, KTR_INIT),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupKeyAutoDrop_tbl[] = {
    inner("P/P", arg1(0), EngSetupAutoDropKeys_tbl, D_SWR),
    inner("M/E-1", arg1(1), EngSetupAutoDropKeys_tbl, D_SWR),
    inner("M/E-2", arg1(2), EngSetupAutoDropKeys_tbl, D_SWR),
    inner("M/E-3", arg1(3), EngSetupAutoDropKeys_tbl, D_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupDskAutoDrop_tbl[] = {
    inner("DSK Auto Drop", arg1(0), EngSetupAutoDropKeys_tbl, D_SWR),
    inner("Key Auto Drop", 0, EngSetupKeyAutoDrop_tbl, D_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupV03H05_tbl[] = {
    inner("Wipe Edge Default", 0, EngSetupWipeEdgeDefault_tbl, 0),
    inner("DSK Auto Drop", 0, EngSetupDskAutoDrop_tbl, D_SWR),
    KTR_ROW_END,
};

// ---- Switcher@Device Interface --------------------------------------------------

constexpr CmdString_t EngSetupVqeTypeSetting_tbl[] = {
    leaf("VQE Assigned Key", 0, 0x54, 0, ktr_enc_byte_std_nocmd2, ktr_dec_byte_std, -1, KTR_INIT),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupV03H07_tbl[] = {
    inner("VQE Type Setting", SWR_SETUP, EngSetupVqeTypeSetting_tbl, D_SWR),
    KTR_ROW_END,
};

} // namespace

const CmdString_t EngSetupV03_tbl[] = {
    inner("Config", SETUP_TARGET, EngSetupV03H01_tbl, D_SWR),
    inner("Input", SETUP_TARGET, EngSetupV03H02_tbl, D_SWR),
    inner("Output", SETUP_TARGET, EngSetupV03H03_tbl, D_SWR),
    inner("Transition", SETUP_TARGET, EngSetupV03H04_tbl, D_SWR),
    inner("Key/Wipe", SETUP_TARGET, EngSetupV03H05_tbl, D_SWR),
    inner("Key/Wipe/FM", SETUP_TARGET, EngSetupV03H05_tbl, D_SWR),
    inner("Key/Wipe/FM/CCR", SETUP_TARGET, EngSetupV03H05_tbl, D_SWR),
    inner("Device Interface", SETUP_TARGET, EngSetupV03H07_tbl, D_SWR),
    KTR_ROW_END,
};

namespace {

// ---- Panel@Operation ---------------------------------------------------------------

// The switcher's default key-frame duration (num_arg1 0).
constexpr CmdString_t EngSetupDefaultKfDuration_tbl[] = {
    leaf("KTR", arg1(0), 0, 0, sys_enc_kfduration, nullptr, -1, KTR_INIT),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetupEffectMode_tbl[] = {
    inner("Default KF Duration", 0, EngSetupDefaultKfDuration_tbl, D_ALL),
    KTR_ROW_END,
};
} // namespace

const CmdString_t EngSetupOperation_tbl[] = {
    inner("Effect Mode", 0, EngSetupEffectMode_tbl, D_ALL),
    KTR_ROW_END,
};
