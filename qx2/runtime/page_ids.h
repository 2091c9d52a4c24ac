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
// Bank pages with the bank digit 0, for comparing with a page id whose bank
// digit is masked. Key 1 to Key 4: Sub Mask; Key 3 and Key 4: Edge with its
// Zabton Adjust and Key Delay Mode, Processed Key Border/Crop to Enhanced
// Effect.
constexpr uint32_t PAGE_ANY_BANK_KEY1_SUB_MASK = 0x10140000;
constexpr uint32_t PAGE_ANY_BANK_KEY2_SUB_MASK = 0x10240000;
constexpr uint32_t PAGE_ANY_BANK_KEY3_SUB_MASK = 0x10340000;
constexpr uint32_t PAGE_ANY_BANK_KEY4_SUB_MASK = 0x10440000;
constexpr uint32_t PAGE_ANY_BANK_KEY3_EDGE = 0x10320000;
constexpr uint32_t PAGE_ANY_BANK_KEY3_ZABTON_ADJUST = 0x10320003;
constexpr uint32_t PAGE_ANY_BANK_KEY3_KEY_DELAY_MODE = 0x10320004;
constexpr uint32_t PAGE_ANY_BANK_KEY4_EDGE = 0x10420000;
constexpr uint32_t PAGE_ANY_BANK_KEY4_ZABTON_ADJUST = 0x10420003;
constexpr uint32_t PAGE_ANY_BANK_KEY4_KEY_DELAY_MODE = 0x10420004;
constexpr uint32_t PAGE_ANY_BANK_KEY3_PROCKEY_BORDER_CROP = 0x10350002;
constexpr uint32_t PAGE_ANY_BANK_KEY3_PROCKEY_ENHANCED_EFFECT = 0x10350004;
constexpr uint32_t PAGE_ANY_BANK_KEY4_PROCKEY_BORDER_CROP = 0x10450002;
constexpr uint32_t PAGE_ANY_BANK_KEY4_PROCKEY_ENHANCED_EFFECT = 0x10450004;
// Wipe: Main Pattern, Pattern Mix, Sub Pattern, Edge/Direction, Main Modify
// with its Multi Adjust, Sub Modify and Wipe Snapshot.
constexpr uint32_t PAGE_ANY_BANK_WIPE_MAIN_PATTERN = 0x10510000;
constexpr uint32_t PAGE_ANY_BANK_WIPE_PATTERN_MIX = 0x10520000;
constexpr uint32_t PAGE_ANY_BANK_WIPE_SUB_PATTERN = 0x10530000;
constexpr uint32_t PAGE_ANY_BANK_WIPE_EDGE_DIRECTION = 0x10540000;
constexpr uint32_t PAGE_ANY_BANK_WIPE_MAIN_MODIFY = 0x10550000;
constexpr uint32_t PAGE_ANY_BANK_WIPE_MULTI_ADJUST = 0x10550001;
constexpr uint32_t PAGE_ANY_BANK_WIPE_SUB_MODIFY = 0x10560000;
constexpr uint32_t PAGE_ANY_BANK_WIPE_SNAPSHOT = 0x10570000;
// VQE Wipe: 1ch, 2ch, 3ch, Edge/Direction, Modify with its sub-page 1, and
// VQE Wipe Snapshot.
constexpr uint32_t PAGE_ANY_BANK_VQE_WIPE_1CH = 0x10610000;
constexpr uint32_t PAGE_ANY_BANK_VQE_WIPE_2CH = 0x10620000;
constexpr uint32_t PAGE_ANY_BANK_VQE_WIPE_3CH = 0x10630000;
constexpr uint32_t PAGE_ANY_BANK_VQE_WIPE_EDGE_DIRECTION = 0x10640000;
constexpr uint32_t PAGE_ANY_BANK_VQE_WIPE_MODIFY = 0x10650000;
constexpr uint32_t PAGE_ANY_BANK_VQE_WIPE_MODIFY_SUB1 = 0x10650001;
constexpr uint32_t PAGE_ANY_BANK_VQE_WIPE_SNAPSHOT = 0x10670000;
// Misc: the group page, Transition, Video Process, Key Priority, Next Key
// Priority, Key Assign, Clip Transition with its Clip page (.1), and
// Snapshot.
constexpr uint32_t PAGE_ANY_BANK_MISC = 0x10700000;
constexpr uint32_t PAGE_ANY_BANK_MISC_TRANSITION = 0x10710000;
constexpr uint32_t PAGE_ANY_BANK_MISC_VIDEO_PROCESS = 0x10720000;
constexpr uint32_t PAGE_ANY_BANK_MISC_KEY_PRIORITY = 0x10730000;
constexpr uint32_t PAGE_ANY_BANK_MISC_NEXT_KEY_PRIORITY = 0x10740000;
constexpr uint32_t PAGE_ANY_BANK_MISC_KEY_ASSIGN = 0x10750000;
constexpr uint32_t PAGE_ANY_BANK_MISC_CLIP_TRANSITION = 0x10760000;
constexpr uint32_t PAGE_ANY_BANK_MISC_CLIP_TRANSITION_CLIP = 0x10760001;
constexpr uint32_t PAGE_ANY_BANK_MISC_SNAPSHOT = 0x10770000;
// Clears the bank digit of a page id, for comparing with the PAGE_ANY_BANK_
// ids above.
constexpr uint32_t PAGE_BANK_DIGIT_CLEAR = 0xF0FFFFFF;

// Key pages with the bank digit and the key digit 0, for comparing with a
// page id with both masked: Type with its Signal Select, Edge with its Key
// Delay Mode, Main Mask, Sub Mask, Processed Key with its Border/Crop and
// Mask, Transition with its VQE Wipe Adjust and the 1ch and 3ch Pattern
// Select, and Video Process. The Transition 1ch Pattern Select of PGM/PST
// with the key digit 0.
constexpr uint32_t PAGE_ANY_KEY_TYPE = 0x10010000;
constexpr uint32_t PAGE_ANY_KEY_SIGNAL_SELECT = 0x10010003;
constexpr uint32_t PAGE_ANY_KEY_EDGE = 0x10020000;
constexpr uint32_t PAGE_ANY_KEY_EDGE_KEY_DELAY_MODE = 0x10020004;
constexpr uint32_t PAGE_ANY_KEY_MAIN_MASK = 0x10030000;
constexpr uint32_t PAGE_ANY_KEY_SUB_MASK = 0x10040000;
constexpr uint32_t PAGE_ANY_KEY_PROCKEY = 0x10050000;
constexpr uint32_t PAGE_ANY_KEY_PROCKEY_BORDER_CROP = 0x10050002;
constexpr uint32_t PAGE_ANY_KEY_PROCKEY_MASK = 0x10050005;
constexpr uint32_t PAGE_ANY_KEY_TRANSITION = 0x10060000;
constexpr uint32_t PAGE_ANY_KEY_VQE_WIPE_ADJUST = 0x10060003;
constexpr uint32_t PAGE_ANY_KEY_TRANS_1CH_PTN_SELECT = 0x10060004;
constexpr uint32_t PAGE_ANY_KEY_TRANS_3CH_PTN_SELECT = 0x10060006;
constexpr uint32_t PAGE_ANY_KEY_VIDEO_PROCESS = 0x10070000;
constexpr uint32_t PAGE_PGMPST_ANY_KEY_TRANS_1CH_PTN_SELECT = 0x14060004;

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

// PGM/PST: VQE Wipe 1ch, and the groups of its Key 3 and Key 4 pages (143x
// and 144x).
constexpr uint32_t PAGE_PGMPST_VQE_WIPE_1CH = 0x14610000;
constexpr uint32_t PAGE_PGMPST_KEY3 = 0x14300000;
constexpr uint32_t PAGE_PGMPST_KEY4 = 0x14400000;

// Frame memory of the first generation: Recall Thumbnail, Field Invert, and
// External HDD with its Format and Backup/Restore pages (variant .99).
constexpr uint32_t PAGE_FM1_RECALL_THUMBNAIL = 0x21110000;
constexpr uint32_t PAGE_FM1_FIELD_INVERT = 0x21170000;
constexpr uint32_t PAGE_FM1_EXT_HDD = 0x21600000;
constexpr uint32_t PAGE_FM1_EXT_HDD_FORMAT = 0x21610099;
constexpr uint32_t PAGE_FM1_EXT_HDD_BACKUP = 0x21620099;

// CCR1 and CCR2, YUV Clip (variant .100, "YUV Clip/RGB Clip", for switcher
// types 0x200 and 0x400).
constexpr uint32_t PAGE_CCR1_YUV_CLIP = 0x24170000;
constexpr uint32_t PAGE_CCR2_YUV_CLIP = 0x24270000;

// CCR2, mask pattern selection of mask 1 and mask 2.
constexpr uint32_t PAGE_CCR2_MASK1_PTN_SELECT = 0x24220002;
constexpr uint32_t PAGE_CCR2_MASK2_PTN_SELECT = 0x24220004;

// CCR1 and CCR2, Luminance Process and Spot CCR/Output.
constexpr uint32_t PAGE_CCR1_LUMINANCE_PROCESS = 0x24150000;
constexpr uint32_t PAGE_CCR1_SPOT_CCR_OUTPUT = 0x24160000;
constexpr uint32_t PAGE_CCR2_LUMINANCE_PROCESS = 0x24250000;
constexpr uint32_t PAGE_CCR2_SPOT_CCR_OUTPUT = 0x24260000;

// Frame memory.
constexpr uint32_t PAGE_FM_CLIP_RECALL = 0x25210000;
constexpr uint32_t PAGE_FM_CLIP_ANCILLARY = 0x25250000;
constexpr uint32_t PAGE_FM_EXT_HDD_BACKUP = 0x25620000;
// Still Recall, Still Field Invert, File Pair Recombination and Backup /
// Restore, External Device and Ext HDD Format.
constexpr uint32_t PAGE_FM_STILL_RECALL = 0x25110000;
constexpr uint32_t PAGE_FM_STILL_FIELD_INVERT = 0x25170000;
constexpr uint32_t PAGE_FM_PAIR_RECOMBINATION = 0x25410000;
constexpr uint32_t PAGE_FM_BACKUP_RESTORE = 0x25470000;
constexpr uint32_t PAGE_FM_EXT_DEVICE = 0x25600000;
constexpr uint32_t PAGE_FM_EXT_HDD_FORMAT = 0x25610000;

// Copy/Swap: Color, and Copy of the format converter.
constexpr uint32_t PAGE_COPYSWAP_COLOR = 0x31160000;
// Copy/Swap Wipe: with the Sub Wipe data set (.100) while a bank runs Multi
// Program 2.
constexpr uint32_t PAGE_COPYSWAP_WIPE = 0x31130000;
constexpr uint32_t PAGE_COPYSWAP_WIPE_MP2 = 0x31130100;
constexpr uint32_t PAGE_COPY_FORMAT_CONVERTER = 0x31210000;
// The group pages of Copy/Swap (3110), Shotbox (6410) and Engineering Setup
// (7310).
constexpr uint32_t PAGE_COPYSWAP_GROUP = 0x31100000;
constexpr uint32_t PAGE_SHOTBOX_GROUP = 0x64100000;
constexpr uint32_t PAGE_SETUP_GROUP = 0x73100000;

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
// Edge: Key Border, Art Edge, Flex/Drop Shadow and Color Mix.
constexpr uint32_t PAGE_VQE_KEY_BORDER = 0x41130000;
constexpr uint32_t PAGE_VQE_ART_EDGE = 0x41140000;
constexpr uint32_t PAGE_VQE_FLEX_SHADOW = 0x41150000;
constexpr uint32_t PAGE_VQE_COLOR_MIX = 0x41170000;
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
constexpr uint32_t PAGE_VQE_CORNER_PINNING = 0x41420000;
constexpr uint32_t PAGE_VQE_LIGHTING = 0x41510000;
constexpr uint32_t PAGE_VQE_SPOT_LIGHTING = 0x41560000;
// Light/Trail: Trail, Motion Decay, KF Strobe and Wind.
constexpr uint32_t PAGE_VQE_TRAIL = 0x41520000;
constexpr uint32_t PAGE_VQE_MOTION_DECAY = 0x41530000;
constexpr uint32_t PAGE_VQE_KF_STROBE = 0x41540000;
constexpr uint32_t PAGE_VQE_WIND = 0x41550000;
// Spot Lighting: Texture Ptn Select, the light Copy/Swap page, and Light 1
// to Light 3 each followed by its light colour adjust page.
constexpr uint32_t PAGE_VQE_TEXTURE_PTN_SELECT = 0x41560001;
constexpr uint32_t PAGE_VQE_LIGHT_COPY_SWAP = 0x41560002;
constexpr uint32_t PAGE_VQE_SPOT_LIGHT1 = 0x41560003;
constexpr uint32_t PAGE_VQE_SPOT_LIGHT1_COLOR = 0x41560004;
constexpr uint32_t PAGE_VQE_SPOT_LIGHT2 = 0x41560005;
constexpr uint32_t PAGE_VQE_SPOT_LIGHT2_COLOR = 0x41560006;
constexpr uint32_t PAGE_VQE_SPOT_LIGHT3 = 0x41560007;
constexpr uint32_t PAGE_VQE_SPOT_LIGHT3_COLOR = 0x41560008;
// Input/Output: Bkgd and Graphic. Graphic without monitor output (_1) for
// models 0 and 3, with the "Flex Shadow Axis" button (_2) for models 1 and
// 2, without it (_3) for models 4 and 5.
constexpr uint32_t PAGE_VQE_INOUT_BKGD = 0x41610000;
constexpr uint32_t PAGE_VQE_GRAPHIC = 0x41640000;
constexpr uint32_t PAGE_VQE_GRAPHIC_1 = 0x41640100;
constexpr uint32_t PAGE_VQE_GRAPHIC_2 = 0x41640200;
constexpr uint32_t PAGE_VQE_GRAPHIC_3 = 0x41640300;
// Input/Output: Video/Key and Process.
constexpr uint32_t PAGE_VQE_VIDEO_KEY = 0x41620000;
constexpr uint32_t PAGE_VQE_PROCESS = 0x41630000;
// Enhanced Video Modify: Sketch, Metal, Dim & Fade and Glow.
constexpr uint32_t PAGE_VQE_SKETCH = 0x41710000;
constexpr uint32_t PAGE_VQE_METAL = 0x41720000;
constexpr uint32_t PAGE_VQE_DIM_FADE = 0x41730000;
constexpr uint32_t PAGE_VQE_GLOW = 0x41740000;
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
// Combiner Priority Ch1-Ch4, variant .700: all combine links set.
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH14_7 = 0x42110700;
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
// Combiner Priority Ch5-Ch8, variant .700: all combine links set.
constexpr uint32_t PAGE_GLBEFF_COMBINER_CH58_7 = 0x42210700;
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
// The group of the Ch5-Ch8 pages (422x).
constexpr uint32_t PAGE_GLBEFF_CH58 = 0x42200000;

// Key Frame, Path: its sub-pages .0 to .12 (offered with bits 0x1000, or
// 0x2000 or 0x3000 by switcher type) and the sub-pages .1501 to .1504 of
// the banks.
constexpr uint32_t PAGE_KF_PATH = 0x61130000;
constexpr uint32_t PAGE_KF_PATH_LAST = 0x61130012;
constexpr uint32_t PAGE_KF_PATH_BANK_FIRST = 0x61131501;
constexpr uint32_t PAGE_KF_PATH_BANK_LAST = 0x61131504;
// Path, its sub-pages .17 to .20.
constexpr uint32_t PAGE_KF_PATH_SUB17 = 0x61130017;
constexpr uint32_t PAGE_KF_PATH_SUB20 = 0x61130020;

// Effect: the pages of the third User VQE Wipe bank (group 625x).
constexpr uint32_t PAGE_EFFECT_USER_VQE_WIPE3 = 0x62500000;

// Top bytes of the menus whose pages name files: the first-generation frame
// memory (21xx), Frame Memory (25xx), Effect (62xx), Snapshot (63xx),
// Shotbox (64xx) and File (71xx).
constexpr uint32_t PAGE_TOP_FM1 = 0x21;
constexpr uint32_t PAGE_TOP_FRAME_MEMORY = 0x25;
constexpr uint32_t PAGE_TOP_EFFECT = 0x62;
constexpr uint32_t PAGE_TOP_SNAPSHOT = 0x63;
constexpr uint32_t PAGE_TOP_SHOTBOX = 0x64;
constexpr uint32_t PAGE_TOP_FILE = 0x71;
// The Macro Register pages (541x: Lock, Copy, Delete, Rename) and the Menu
// Macro Register pages (543x), with all their variants.
constexpr uint32_t PAGE_MACRO_REGISTER_FIRST = 0x54100000;
constexpr uint32_t PAGE_MACRO_REGISTER_LAST = 0x541FFFFF;
constexpr uint32_t PAGE_MENU_MACRO_REGISTER_FIRST = 0x54300000;
constexpr uint32_t PAGE_MENU_MACRO_REGISTER_LAST = 0x543FFFFF;

// Menu macro registers.
constexpr uint32_t PAGE_MENU_MACRO_COPY = 0x54330000;
constexpr uint32_t PAGE_MENU_MACRO_DELETE = 0x54360000;
// Menu Macro Register, Recall & Run, Setup.
constexpr uint32_t PAGE_MENU_MACRO_RECALL_RUN = 0x54310000;
constexpr uint32_t PAGE_MENU_MACRO_REGISTER_SETUP = 0x54310099;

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
constexpr uint32_t PAGE_MACRO_ONLINE_EDIT = 0x71420002;
constexpr uint32_t PAGE_MENU_MACRO_FILE = 0x71440002;
constexpr uint32_t PAGE_MENU_MACRO_EDIT = 0x71440102;
constexpr uint32_t PAGE_MENU_MACRO_FILE_EDIT = 0x71440001;
// Configure: Unit ID Copy and Group ID Copy.
constexpr uint32_t PAGE_FILE_UNIT_ID_COPY = 0x71720000;
constexpr uint32_t PAGE_FILE_GROUP_ID_COPY = 0x71730000;
constexpr uint32_t PAGE_FILE_ALL = 0x71610000;

// Engineering Setup.
// The first page of each folder: System, Panel, Switcher (PAGE_SWR_CONFIG),
// VQE (PAGE_SETUP_VQE), DCU and Router/Tally.
constexpr uint32_t PAGE_SETUP_SYSTEM = 0x73110000;
constexpr uint32_t PAGE_SETUP_PANEL = 0x73210000;
constexpr uint32_t PAGE_SETUP_DCU = 0x73510000;
constexpr uint32_t PAGE_SETUP_ROUTER_TALLY = 0x73610000;
// System: its sub-page 99.
constexpr uint32_t PAGE_SETUP_SYSTEM_99 = 0x73110099;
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
// Install/Unit Config, its Detail Information (.1) and its sub-page 6.
constexpr uint32_t PAGE_SETUP_INSTALL_UNIT_CONFIG = 0x73160000;
constexpr uint32_t PAGE_SETUP_DETAIL_INFORMATION = 0x73160001;
constexpr uint32_t PAGE_SETUP_INSTALL_UNIT_CONFIG_6 = 0x73160006;
// Install/Unit Config: Install and New Install.
constexpr uint32_t PAGE_SETUP_INSTALL = 0x73160005;
constexpr uint32_t PAGE_SETUP_NEW_INSTALL = 0x73160010;
constexpr uint32_t PAGE_SETUP_OPERATION_LOCK = 0x73170001;
// Panel, Config: Link/Program Button, MP2 Main/Sub Assign, Xpt Module and
// Extension Panel; the Custom Button pages of the GXN-8444/6444 and the
// GXN-2444 panels, and Maintenance, Touch Panel Calibration.
constexpr uint32_t PAGE_PANEL_LINK_PROGRAM_BUTTON = 0x73210008;
constexpr uint32_t PAGE_PANEL_MP2_MAIN_SUB_ASSIGN = 0x73210011;
constexpr uint32_t PAGE_PANEL_XPT_MODULE = 0x73210012;
constexpr uint32_t PAGE_PANEL_EXTENSION_PANEL = 0x73210024;
constexpr uint32_t PAGE_CUSTOM_BUTTON_GXN6444 = 0x73260007;
constexpr uint32_t PAGE_CUSTOM_BUTTON_GXN2444 = 0x73260008;
constexpr uint32_t PAGE_TOUCH_PANEL_CALIBRATION = 0x73270001;
// Panel, Side Flags Button Assign.
constexpr uint32_t PAGE_SIDE_FLAGS_BUTTON_ASSIGN = 0x73220010;
// Panel, Aux Assign and its router-mode pages: RTR Mode Setting, Source
// Table Assign, Table Assign, Level Button Assign.
constexpr uint32_t PAGE_AUX_ASSIGN = 0x73230000;
constexpr uint32_t PAGE_RTR_MODE_SETTING = 0x73230001;
constexpr uint32_t PAGE_RTR_SOURCE_TABLE_ASSIGN = 0x73230002;
constexpr uint32_t PAGE_RTR_TABLE_ASSIGN = 0x73230003;
constexpr uint32_t PAGE_RTR_LEVEL_BUTTON_ASSIGN = 0x73230004;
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
// Switcher, Output: V Blank / Through and Safe Title; Key/Wipe/FM/CCR with
// Show Key.
constexpr uint32_t PAGE_SWR_OUTPUT_VBLANK_THROUGH = 0x73330003;
constexpr uint32_t PAGE_SWR_OUTPUT_SAFE_TITLE = 0x73330004;
constexpr uint32_t PAGE_SWR_KEY_WIPE_FM_CCR = 0x73350000;
constexpr uint32_t PAGE_SWR_SHOW_KEY = 0x73350001;
// Switcher, Link with GPI Link.
constexpr uint32_t PAGE_SWR_LINK = 0x73360000;
constexpr uint32_t PAGE_SWR_GPI_LINK = 0x73360004;
// Switcher, Device Interface itself, VQE Type Setting and Editor I/F.
constexpr uint32_t PAGE_SWR_DEVICE_IF = 0x73370000;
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
// Device Interface, VQE3 GPI Input (7344.7) and the five rows after it,
// for dual-processor dual link.
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_7 = 0x73440007;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_8 = 0x73440008;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_9 = 0x73440009;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_10 = 0x73440010;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_11 = 0x73440011;
constexpr uint32_t PAGE_SETUP_VQE_DEVICE_IF_12 = 0x73440012;
// The Engineering Setup pages run from above PAGE_SETUP_GROUP to this id.
constexpr uint32_t PAGE_SETUP_LAST = 0x736FFFFF;
// Router/Tally, its sub-page 1.
constexpr uint32_t PAGE_SETUP_ROUTER_TALLY_SUB1 = 0x73610001;

// Diag and errors.
constexpr uint32_t PAGE_ERROR_STATUS = 0x74110000;
constexpr uint32_t PAGE_ERROR_LOG = 0x74120000;
constexpr uint32_t PAGE_ERROR = 0x99000000;
// Engineering and service pages: 5555, Background Color Checker (7777), HSL
// to RGB (8888), 9994, 9996 with its sub-pages .1 to .5, and 9998.
constexpr uint32_t PAGE_SERVICE_5555 = 0x55550000;
constexpr uint32_t PAGE_COLOR_CHECKER = 0x77770000;
constexpr uint32_t PAGE_HSL_TO_RGB = 0x88880000;
constexpr uint32_t PAGE_SERVICE_9994 = 0x99940000;
constexpr uint32_t PAGE_SERVICE_9996 = 0x99960000;
constexpr uint32_t PAGE_SERVICE_9996_5 = 0x99960005;
constexpr uint32_t PAGE_SERVICE_9998 = 0x99980000;
// Service page 9991, and its variant 9991.1000 for systems of switchers of
// model types 1 and 2, effects processors of model type 1 and no panel of
// type 0x200.
constexpr uint32_t PAGE_SERVICE_9991 = 0x99910000;
constexpr uint32_t PAGE_SERVICE_9991_1000 = 0x99911000;
constexpr uint32_t PAGE_VIEWER = 0x99995555;
