// Page ids that the code compares with or jumps to. A page id is the page
// number in the upper 16 bits and its variant in the lower 16, both written
// as hexadecimal digits (7331.102 is 0x73310102). The page tables keep their
// ids as plain numbers: there the number is the row's data.
#pragma once

#include <cstdint>

// Bank pages: M/E-1, M/E-2, M/E-3 and PGM/PST on the main side (0x11-0x14)
// and on the sub side of Multi Program 2 (0x15-0x18).
constexpr uint32_t PAGE_BANKS_FIRST = 0x11000000;
constexpr uint32_t PAGE_MAIN_BANKS_LAST = 0x14FFFFFF;
constexpr uint32_t PAGE_BANKS_LAST = 0x18FFFFFF;
// Below this: the bank pages and the M/E Clip Transition pages.
constexpr uint32_t PAGE_BANK_AREA_END = 0x20000000;

// First pages of the bank menus.
constexpr uint32_t PAGE_ME1 = 0x11110000;
constexpr uint32_t PAGE_ME2 = 0x12110000;
constexpr uint32_t PAGE_ME3 = 0x13110000;
constexpr uint32_t PAGE_PGMPST = 0x14110000;

// Misc, Key Assign of each bank.
constexpr uint32_t PAGE_ME1_KEY_ASSIGN = 0x11750000;
constexpr uint32_t PAGE_ME2_KEY_ASSIGN = 0x12750000;
constexpr uint32_t PAGE_ME3_KEY_ASSIGN = 0x13750000;
constexpr uint32_t PAGE_PGMPST_KEY_ASSIGN = 0x14750000;

// Wipe Main Pattern and Main Modify of the sub side of each bank (Multi
// Program 2).
constexpr uint32_t PAGE_ME1_SUB_MAIN_PATTERN = 0x15510000;
constexpr uint32_t PAGE_ME2_SUB_MAIN_PATTERN = 0x16510000;
constexpr uint32_t PAGE_ME3_SUB_MAIN_PATTERN = 0x17510000;
constexpr uint32_t PAGE_PGMPST_SUB_MAIN_PATTERN = 0x18510000;
constexpr uint32_t PAGE_ME1_SUB_MAIN_MODIFY = 0x15550000;
constexpr uint32_t PAGE_ME2_SUB_MAIN_MODIFY = 0x16550000;
constexpr uint32_t PAGE_ME3_SUB_MAIN_MODIFY = 0x17550000;
constexpr uint32_t PAGE_PGMPST_SUB_MAIN_MODIFY = 0x18550000;

// CCR2, mask pattern selection of mask 1 and mask 2.
constexpr uint32_t PAGE_CCR2_MASK1_PTN_SELECT = 0x24220002;
constexpr uint32_t PAGE_CCR2_MASK2_PTN_SELECT = 0x24220004;

// Frame memory.
constexpr uint32_t PAGE_FM_CLIP_RECALL = 0x25210000;
constexpr uint32_t PAGE_FM_CLIP_ANCILLARY = 0x25250000;
constexpr uint32_t PAGE_FM_EXT_HDD_BACKUP = 0x25620000;

constexpr uint32_t PAGE_COPYSWAP_COLOR = 0x31160000;
constexpr uint32_t PAGE_STATUS = 0x33110000;

// Effects processor.
constexpr uint32_t PAGE_VQE_EDGE = 0x41110000;
constexpr uint32_t PAGE_VQE_WIPE_CROP = 0x41160000;
constexpr uint32_t PAGE_VQE_DEFOCUS_BLUR = 0x41210000;
constexpr uint32_t PAGE_VQE_COLOR_MODIFY = 0x41230000;
constexpr uint32_t PAGE_VQE_MOSAIC = 0x41240000;
constexpr uint32_t PAGE_VQE_MASK = 0x41270000;
constexpr uint32_t PAGE_VQE_FREEZE = 0x41310000;
constexpr uint32_t PAGE_VQE_NON_LINEAR = 0x41410000;
constexpr uint32_t PAGE_VQE_LIGHTING = 0x41510000;
constexpr uint32_t PAGE_VQE_SPOT_LIGHTING = 0x41560000;
constexpr uint32_t PAGE_VQE_GRAPHIC = 0x41640000;
constexpr uint32_t PAGE_ALL_PAGE_DISPLAY = 0x41780000;

// Global Effect.
constexpr uint32_t PAGE_GLBEFF_STATUS = 0x42000000;
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH14 = 0x42110000;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH14 = 0x42120000;
constexpr uint32_t PAGE_GLBEFF_SHADOW_CH14 = 0x42130000;
constexpr uint32_t PAGE_GLBEFF_COMBINE_GP_CH14 = 0x42170000;
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH58 = 0x42210000;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH58 = 0x42220000;
constexpr uint32_t PAGE_GLBEFF_SHADOW_CH58 = 0x42230000;
constexpr uint32_t PAGE_GLBEFF_COMBINE_GP_CH58 = 0x42270000;

// Menu macro registers.
constexpr uint32_t PAGE_MENU_MACRO_COPY = 0x54330000;
constexpr uint32_t PAGE_MENU_MACRO_DELETE = 0x54360000;

// Snapshot cross-point hold, switcher and router.
constexpr uint32_t PAGE_SNAPSHOT_XPT_HOLD = 0x63210001;
constexpr uint32_t PAGE_SNAPSHOT_XPT_HOLD_ROUTER = 0x63210101;

// File pages.
constexpr uint32_t PAGE_MACRO_FILE_EDIT = 0x71420001;
constexpr uint32_t PAGE_MACRO_OFFLINE_EDIT = 0x71420003;
constexpr uint32_t PAGE_MENU_MACRO_FILE = 0x71440002;
constexpr uint32_t PAGE_MENU_MACRO_EDIT = 0x71440102;
constexpr uint32_t PAGE_FILE_ALL = 0x71610000;

// Engineering Setup.
constexpr uint32_t PAGE_SETUP_OPERATION_LOCK = 0x73170001;
constexpr uint32_t PAGE_PREFS_UTILITY = 0x73240000;
constexpr uint32_t PAGE_UTILITY_ASSIGN = 0x73240001;
constexpr uint32_t PAGE_XPT_ASSIGN = 0x73240002;
constexpr uint32_t PAGE_SWR_CONFIG = 0x73310000;
constexpr uint32_t PAGE_SWR_PGM_CONFIG = 0x73310002;
constexpr uint32_t PAGE_SWR_PP_REENTRY_ASSIGN = 0x73330008;

// Diag and errors.
constexpr uint32_t PAGE_ERROR_STATUS = 0x74110000;
constexpr uint32_t PAGE_ERROR_LOG = 0x74120000;
constexpr uint32_t PAGE_ERROR = 0x99000000;
constexpr uint32_t PAGE_VIEWER = 0x99995555;
