// Page ids that the code compares with or jumps to. A page id is the page
// number in the upper 16 bits and its variant in the lower 16, both written
// as hexadecimal digits (7331.102 is 0x73310102). The page tables keep their
// ids as plain numbers: there the number is the row's data.
//
// A page the page search (page.cc) offers in variants is named once for
// the requested id and once per variant: _3D in 3D mode, _DP in
// dual-processor dual link, _M5 when the first effects processor is of
// model 5, otherwise numbered like the rows of the page files (_1 for
// variant .100, _2 for .200, ...).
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

// CCR1 and CCR2, YUV Clip (variant .100, "YUV Clip/RGB Clip", for switcher
// types 0x200 and 0x400).
constexpr uint32_t PAGE_CCR1_YUV_CLIP = 0x24170000;
constexpr uint32_t PAGE_CCR2_YUV_CLIP = 0x24270000;

// CCR2, mask pattern selection of mask 1 and mask 2.
constexpr uint32_t PAGE_CCR2_MASK1_PTN_SELECT = 0x24220002;
constexpr uint32_t PAGE_CCR2_MASK2_PTN_SELECT = 0x24220004;

// Frame memory.
constexpr uint32_t PAGE_FM_CLIP_RECALL = 0x25210000;
constexpr uint32_t PAGE_FM_CLIP_ANCILLARY = 0x25250000;
constexpr uint32_t PAGE_FM_EXT_HDD_BACKUP = 0x25620000;

// Copy/Swap: Color, and Copy of the format converter.
constexpr uint32_t PAGE_COPYSWAP_COLOR = 0x31160000;
constexpr uint32_t PAGE_COPY_FORMAT_CONVERTER = 0x31210000;

// Misc, Enable: Port Enable (its own row in dual-processor dual link) and
// Side Flags.
constexpr uint32_t PAGE_MISC_PORT_ENABLE = 0x32110000;
constexpr uint32_t PAGE_MISC_PORT_ENABLE_DP = 0x32110100;
constexpr uint32_t PAGE_MISC_SIDE_FLAGS = 0x32130000;

// Status: its row for switcher type 0x100 (_2) and for the others (_1).
constexpr uint32_t PAGE_STATUS = 0x33110000;
constexpr uint32_t PAGE_STATUS_1 = 0x33110100;
constexpr uint32_t PAGE_STATUS_2 = 0x33110200;

// Effects processor.
constexpr uint32_t PAGE_VQE_EDGE = 0x41110000;
constexpr uint32_t PAGE_VQE_WIPE_CROP = 0x41160000;
constexpr uint32_t PAGE_VQE_DEFOCUS_BLUR = 0x41210000;
// Defocus/Blur: with the defocus and blur modes (_2) for models 2 and 4
// with the SDI interface, else without them (_1).
constexpr uint32_t PAGE_VQE_DEFOCUS_BLUR_1 = 0x41210100;
constexpr uint32_t PAGE_VQE_DEFOCUS_BLUR_2 = 0x41210200;
constexpr uint32_t PAGE_VQE_COLOR_MODIFY = 0x41230000;
constexpr uint32_t PAGE_VQE_MOSAIC = 0x41240000;
constexpr uint32_t PAGE_VQE_MASK = 0x41270000;
constexpr uint32_t PAGE_VQE_FREEZE = 0x41310000;
constexpr uint32_t PAGE_VQE_NON_LINEAR = 0x41410000;
constexpr uint32_t PAGE_VQE_LIGHTING = 0x41510000;
constexpr uint32_t PAGE_VQE_SPOT_LIGHTING = 0x41560000;
// Input/Output: Bkgd and Graphic. Graphic without monitor output (_1) for
// models 0 and 3, with the "Flex Shadow Axis" button (_2) for models 1 and
// 2, without it (_3) for models 4 and 5.
constexpr uint32_t PAGE_VQE_INOUT_BKGD = 0x41610000;
constexpr uint32_t PAGE_VQE_GRAPHIC = 0x41640000;
constexpr uint32_t PAGE_VQE_GRAPHIC_1 = 0x41640100;
constexpr uint32_t PAGE_VQE_GRAPHIC_2 = 0x41640200;
constexpr uint32_t PAGE_VQE_GRAPHIC_3 = 0x41640300;
// The last page id of the effects-processor menu.
constexpr uint32_t PAGE_VQE_LAST = 0x4177FFFF;
constexpr uint32_t PAGE_ALL_PAGE_DISPLAY = 0x41780000;

// Global Effect.
constexpr uint32_t PAGE_GLBEFF_STATUS = 0x42000000;
constexpr uint32_t PAGE_GLBEFF_STATUS_M5 = 0x42000100;
constexpr uint32_t PAGE_GLBEFF_STATUS_DP = 0x42000200;
constexpr uint32_t PAGE_GLBEFF_STATUS_3D = 0x42000400;
// Combiner Priority Ch1-Ch4: with the Ch1-Ch2 tab bar for model 5; its
// variants .100 to .700 by the combine links (page.cc).
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH14 = 0x42110000;
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH14_M5 = 0x42110800;
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH14_DP = 0x42110900;
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH14_3D = 0x42111000;
// Brick Ch1-Ch4: the table-only page when two neighbouring channel links
// are set (_LINKED), else _UNLINKED.
constexpr uint32_t PAGE_GLBEFF_BRICK_CH14 = 0x42120000;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH14_LINKED = 0x42120100;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH14_UNLINKED = 0x42120200;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH14_DP = 0x42120300;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH14_3D = 0x42120400;
// Shadow Ch1-Ch4.
constexpr uint32_t PAGE_GLBEFF_SHADOW_CH14 = 0x42130000;
constexpr uint32_t PAGE_GLBEFF_SHADOW_CH14_M5 = 0x42130100;
constexpr uint32_t PAGE_GLBEFF_SHADOW_CH14_DP = 0x42130200;
constexpr uint32_t PAGE_GLBEFF_SHADOW_CH14_3D = 0x42130300;
// 3D Mode Ch1-Ch4 and Ch5-Ch8 and Combine Gp Select Ch1-Ch4: variant .100
// in dual-processor dual link, .200 in 3D mode.
constexpr uint32_t PAGE_GLBEFF_3D_MODE_CH14 = 0x42160000;
constexpr uint32_t PAGE_GLBEFF_COMBINE_GP_CH14 = 0x42170000;
constexpr uint32_t PAGE_GLBEFF_3D_MODE_CH58 = 0x42260000;
// Ch5-Ch8: Combiner Priority (.100 to .700 by the combine links), Brick,
// Shadow and Combine Gp Select.
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH58 = 0x42210000;
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH58_DP = 0x42210800;
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH58_3D = 0x42211000;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH58 = 0x42220000;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH58_LINKED = 0x42220100;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH58_UNLINKED = 0x42220200;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH58_DP = 0x42220300;
constexpr uint32_t PAGE_GLBEFF_BRICK_CH58_3D = 0x42220400;
constexpr uint32_t PAGE_GLBEFF_SHADOW_CH58 = 0x42230000;
constexpr uint32_t PAGE_GLBEFF_SHADOW_CH58_DP = 0x42230100;
constexpr uint32_t PAGE_GLBEFF_SHADOW_CH58_3D = 0x42230300;
constexpr uint32_t PAGE_GLBEFF_COMBINE_GP_CH58 = 0x42270000;
constexpr uint32_t PAGE_GLBEFF_COMBINE_GP_CH58_DP = 0x42270100;
constexpr uint32_t PAGE_GLBEFF_COMBINE_GP_CH58_3D = 0x42270300;

// Key Frame, Path: its sub-pages .0 to .12 (offered with bits 0x1000, or
// 0x2000 or 0x3000 by switcher type) and the sub-pages .1501 to .1504 of
// the banks.
constexpr uint32_t PAGE_KF_PATH = 0x61130000;
constexpr uint32_t PAGE_KF_PATH_LAST = 0x61130012;
constexpr uint32_t PAGE_KF_PATH_BANK_FIRST = 0x61131501;
constexpr uint32_t PAGE_KF_PATH_BANK_LAST = 0x61131504;

// Effect: the pages of the third User VQE Wipe bank (group 625x).
constexpr uint32_t PAGE_EFFECT_USER_VQE_WIPE3 = 0x62500000;

// Menu macro registers.
constexpr uint32_t PAGE_MENU_MACRO_COPY = 0x54330000;
constexpr uint32_t PAGE_MENU_MACRO_DELETE = 0x54360000;

// Snapshot cross-point hold, switcher and router.
constexpr uint32_t PAGE_SNAPSHOT_XPT_HOLD = 0x63210001;
constexpr uint32_t PAGE_SNAPSHOT_XPT_HOLD_ROUTER = 0x63210101;
// Snapshot Attribute, Clip Event.
constexpr uint32_t PAGE_SNAPSHOT_CLIP_EVENT = 0x63210002;

// File pages: User VQE Wipe 301-399 with its sub-page 1, Frame Memory (its
// sub-page 1 likewise; variant .200 in the new frame-memory mode, else .100)
// and Frame Memory Folder.
constexpr uint32_t PAGE_FILE_USER_VQE_WIPE3 = 0x71240000;
constexpr uint32_t PAGE_FILE_USER_VQE_WIPE3_SUB1 = 0x71240001;
constexpr uint32_t PAGE_FILE_FRAME_MEMORY = 0x71510000;
constexpr uint32_t PAGE_FILE_FRAME_MEMORY_SUB1 = 0x71510001;
constexpr uint32_t PAGE_FILE_FRAME_MEMORY_FOLDER = 0x71520000;
constexpr uint32_t PAGE_MACRO_FILE_EDIT = 0x71420001;
constexpr uint32_t PAGE_MACRO_OFFLINE_EDIT = 0x71420003;
constexpr uint32_t PAGE_MENU_MACRO_FILE = 0x71440002;
constexpr uint32_t PAGE_MENU_MACRO_EDIT = 0x71440102;
constexpr uint32_t PAGE_FILE_ALL = 0x71610000;

// Engineering Setup.
// System, Format: _2 when one of my switchers has model type 0x40, 0x80 or
// 0x100, else _1.
constexpr uint32_t PAGE_SETUP_FORMAT = 0x73130000;
constexpr uint32_t PAGE_SETUP_FORMAT_1 = 0x73130100;
constexpr uint32_t PAGE_SETUP_FORMAT_2 = 0x73130200;
// System, Install/Unit Config, Unit Config: of a switcher, of the menu, or
// a page without objects.
constexpr uint32_t PAGE_SETUP_UNIT_CONFIG = 0x73160008;
constexpr uint32_t PAGE_SETUP_UNIT_CONFIG_SWR = 0x73160108;
constexpr uint32_t PAGE_SETUP_UNIT_CONFIG_MENU = 0x73160208;
constexpr uint32_t PAGE_SETUP_UNIT_CONFIG_EMPTY = 0x73160908;
constexpr uint32_t PAGE_SETUP_OPERATION_LOCK = 0x73170001;
// Panel, Side Flags Button Assign.
constexpr uint32_t PAGE_SIDE_FLAGS_BUTTON_ASSIGN = 0x73220010;
constexpr uint32_t PAGE_PREFS_UTILITY = 0x73240000;
constexpr uint32_t PAGE_UTILITY_ASSIGN = 0x73240001;
constexpr uint32_t PAGE_XPT_ASSIGN = 0x73240002;
// Switcher: Config with PGM Config (shown by its row _1), VQE Config (_1
// for target switcher type 0x100) and Side Flags.
constexpr uint32_t PAGE_SWR_CONFIG = 0x73310000;
constexpr uint32_t PAGE_SWR_PGM_CONFIG = 0x73310002;
constexpr uint32_t PAGE_SWR_PGM_CONFIG_1 = 0x73310102;
constexpr uint32_t PAGE_SWR_VQE_CONFIG = 0x73310006;
constexpr uint32_t PAGE_SWR_VQE_CONFIG_1 = 0x73310106;
constexpr uint32_t PAGE_SWR_SIDE_FLAGS = 0x73310007;
// Switcher, Input: _3 for target types 0x40 and 0x80 with format-converter
// board 2, _2 for 0x40, 0x80 and 0x100 otherwise, else _1; and FC Adjust.
constexpr uint32_t PAGE_SWR_INPUT = 0x73320000;
constexpr uint32_t PAGE_SWR_INPUT_1 = 0x73320100;
constexpr uint32_t PAGE_SWR_INPUT_2 = 0x73320200;
constexpr uint32_t PAGE_SWR_INPUT_3 = 0x73320300;
constexpr uint32_t PAGE_SWR_INPUT_FC_ADJUST = 0x73320002;
// Switcher, Output and Output Assign (variant .200 for target types 0x40,
// 0x80, 0x200 and 0x400, .300 for 0x100, else .100), FC Adjust, FC Output
// Assign and Simple P/P Re-Entry Assign.
constexpr uint32_t PAGE_SWR_OUTPUT = 0x73330000;
constexpr uint32_t PAGE_SWR_OUTPUT_ASSIGN = 0x73330001;
constexpr uint32_t PAGE_SWR_OUTPUT_FC_ADJUST = 0x73330006;
constexpr uint32_t PAGE_SWR_FC_OUTPUT_ASSIGN = 0x73330007;
constexpr uint32_t PAGE_SWR_PP_REENTRY_ASSIGN = 0x73330008;
// Switcher, Device Interface: VQE Type Setting and Editor I/F.
constexpr uint32_t PAGE_SWR_VQE_TYPE_SETTING = 0x73370006;
constexpr uint32_t PAGE_SWR_EDITOR_IF = 0x73370008;
// VQE: the first page with its sub-page 1, Output with Monitor Output, and
// Device Interface with its GPI sub-pages; each has a row for
// dual-processor dual link (variant .100).
constexpr uint32_t PAGE_SETUP_VQE = 0x73410000;
constexpr uint32_t PAGE_SETUP_VQE_SUB1 = 0x73410001;
constexpr uint32_t PAGE_SETUP_VQE_OUTPUT = 0x73430000;
constexpr uint32_t PAGE_SETUP_VQE_MONITOR_OUTPUT = 0x73430001;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF = 0x73440000;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_1 = 0x73440001;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_3 = 0x73440003;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_4 = 0x73440004;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_6 = 0x73440006;

// Diag and errors.
constexpr uint32_t PAGE_ERROR_STATUS = 0x74110000;
constexpr uint32_t PAGE_ERROR_LOG = 0x74120000;
constexpr uint32_t PAGE_ERROR = 0x99000000;
// Service page 9991, and its variant 9991.1000 for systems of switchers of
// model types 1 and 2, effects processors of model type 1 and no panel of
// type 0x200.
constexpr uint32_t PAGE_SERVICE_9991 = 0x99910000;
constexpr uint32_t PAGE_SERVICE_9991_1000 = 0x99911000;
constexpr uint32_t PAGE_VIEWER = 0x99995555;
