// The Wipe branch of the M/E banks: Main Pattern, Pattern Mix, Sub Pattern,
// Edge/Direction with its Matte Adjust and Mix Ptn Select sub-pages, Main
// Modify and Sub Modify with their Multi Adjust sub-pages, and the SUB
// half's Pattern, Edge/Direction and Modify pages. Almost everything is
// table data addressing the bank's own tree; the page code greys the pages
// whose half the bank's Multi Program 2 assignment leaves out, trims the
// smaller model's buttons and follows the Invert Type knob.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/objects/ps.h"
#include "qx2/objects/st_me_wipe.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// Builds the page rows for the Wipe menus of four banks and declares the tables and page code
// those rows point at. PageRows_MeWipe expands ME_WIPE_BANK_ROWS once per bank, and that expands
// ME_WIPE_ROW once per page, so a page added to the bank macro appears in all four banks. A row
// ties a page id to its name path, its vf and hf tables and the objects that fill the page. The
// SUB rows have ids and an hf table of their own, but share the pattern page's objects and the
// page code with the main rows.
extern const TabDef hf_me_wipe[], hf_me_wipe_sub[];
// The two tables ending in _sub belong to the SUB rows. bt_me_wipe_mainmodify_multiadj serves the
// Multi Adjust page under Main Modify and the one under Sub Modify, so a change made for one shows
// in the other.
extern const ButtonDef bt_me_wipe_ptnmix[], bt_me_wipe_edgedir[], bt_me_wipe_edgedir_sub[],
    bt_me_wipe_edgedir_matteadj[], bt_me_wipe_mainmodify[], bt_me_wipe_mainmodify_sub[], bt_me_wipe_submodify[],
    bt_me_wipe_mainmodify_multiadj[];
extern const KnobDef nb_me_wipe_mainmodify_multi[], nb_me_wipe_mainmodify_multi_e[],
    nb_me_wipe_edgedir_matteadj_mixptnsel[];
// Each of these is attached to the main row and the SUB row of its page in every bank, eight rows
// in all, so the code behind it cannot assume one bank or one half. The sub-pages have no page
// code in their rows.
extern const PageProcDef pc_me_wipe_mainpattern, pc_me_wipe_edgedir, pc_me_wipe_mainmodify;

int pc_me_wipe_mainpattern_create(int flag);
int pc_me_wipe_mainpattern_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_me_wipe_edgedir_create(int flag);
int pc_me_wipe_edgedir_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_me_wipe_mainmodify_create(int flag);
int pc_me_wipe_mainmodify_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The Main Modify page's state (tests).
extern char WipeReg[16];
extern int InvertTypeEntry;

// The frame common to every wipe page. Only the objects passed as the variable part differ, and at
// least one must be given. The tab argument is the number of a tab in hf; a sub-page passes its
// parent's number, as Matte Adjust passes 4 for Edge/Direction. NB_Non closes the object list, so
// no page gets a knob table from its row.
#define ME_WIPE_ROW(id, vf, hf, tab, names, ...)                                                                   \
    {id, names, {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 5}, {OBJ_HF, hf, tab}, __VA_ARGS__, {OBJ_NB, NB_Non, 0}}, 0}
// Wraps the name path in braces. Its call parentheses also keep the commas together, so that
// ME_WIPE_ROW receives three to five names as one argument.
#define ME_WIPE_NAMES(...)                                                                                         \
    {                                                                                                              \
        __VA_ARGS__                                                                                                \
    }
#define ME_WIPE_PS(ps) {OBJ_PS, &ps, 0}
// Expands to two objects, the buttons and the st table that goes with them. That is why
// ME_WIPE_ROW takes its objects as a variable list.
#define ME_WIPE_BT(t) {OBJ_BT, t, 0}, {OBJ_ST, st_me_wipe, 0}
// Same pair for the SUB half, with st_me_wipe_sub in place of st_me_wipe. Using the wrong one of
// the two would join SUB buttons to the main half's table.
#define ME_WIPE_BT_SUB(t) {OBJ_BT, t, 0}, {OBJ_ST, st_me_wipe_sub, 0}
#define ME_WIPE_PC(pc) {OBJ_PC, &pc, 0}

// The wipe pages of one bank: the main half at top, the SUB half at sub.
#define ME_WIPE_BANK_ROWS(top, sub, bank, vf)                                                                       \
    ME_WIPE_ROW(top | 0x00510000u, vf, hf_me_wipe, 1, ME_WIPE_NAMES(bank, "Wipe", "Main Pattern"),                  \
                ME_WIPE_PS(ps_me_wipe_mainptn), ME_WIPE_PC(pc_me_wipe_mainpattern)),                               \
        ME_WIPE_ROW(top | 0x00520000u, vf, hf_me_wipe, 2, ME_WIPE_NAMES(bank, "Wipe", "Pattern Mix"),               \
                    ME_WIPE_BT(bt_me_wipe_ptnmix)),                                                                \
        ME_WIPE_ROW(top | 0x00530000u, vf, hf_me_wipe, 3, ME_WIPE_NAMES(bank, "Wipe", "Sub Pattern"),               \
                    ME_WIPE_PS(ps_me_wipe_subptn)),                                                                \
        ME_WIPE_ROW(top | 0x00540000u, vf, hf_me_wipe, 4, ME_WIPE_NAMES(bank, "Wipe", "Edge/Direction"),            \
                    ME_WIPE_BT(bt_me_wipe_edgedir), ME_WIPE_PC(pc_me_wipe_edgedir)),                               \
        ME_WIPE_ROW(top | 0x00540001u, vf, hf_me_wipe, 4,                                                           \
                    ME_WIPE_NAMES(bank, "Wipe", "Edge/Direction", "Matte Adjust"),                                 \
                    ME_WIPE_BT(bt_me_wipe_edgedir_matteadj)),                                                      \
        ME_WIPE_ROW(top | 0x00540002u, vf, hf_me_wipe, 4,                                                           \
                    ME_WIPE_NAMES(bank, "Wipe", "Edge/Direction", "Matte Adjust", "Mix Ptn Select"),               \
                    ME_WIPE_PS(ps_me_wipe_edgedir_mattadj_mixptnsel)),                                             \
        ME_WIPE_ROW(top | 0x00550000u, vf, hf_me_wipe, 5, ME_WIPE_NAMES(bank, "Wipe", "Main Modify"),               \
                    ME_WIPE_BT(bt_me_wipe_mainmodify), ME_WIPE_PC(pc_me_wipe_mainmodify)),                         \
        ME_WIPE_ROW(top | 0x00550001u, vf, hf_me_wipe, 5, ME_WIPE_NAMES(bank, "Wipe", "Main Modify", "Multi Adjust"), \
                    ME_WIPE_BT(bt_me_wipe_mainmodify_multiadj)),                                                   \
        ME_WIPE_ROW(top | 0x00560000u, vf, hf_me_wipe, 6, ME_WIPE_NAMES(bank, "Wipe", "Sub Modify"),                \
                    ME_WIPE_BT(bt_me_wipe_submodify)),                                                             \
        ME_WIPE_ROW(top | 0x00560001u, vf, hf_me_wipe, 6, ME_WIPE_NAMES(bank, "Wipe", "Sub Modify", "Multi Adjust"),  \
                    ME_WIPE_BT(bt_me_wipe_mainmodify_multiadj)),                                                   \
        ME_WIPE_ROW(sub | 0x00510000u, vf, hf_me_wipe_sub, 1, ME_WIPE_NAMES(bank, "Wipe", "Main Pattern"),          \
                    ME_WIPE_PS(ps_me_wipe_mainptn), ME_WIPE_PC(pc_me_wipe_mainpattern)),                           \
        ME_WIPE_ROW(sub | 0x00540000u, vf, hf_me_wipe_sub, 4, ME_WIPE_NAMES(bank, "Wipe", "Edge/Direction"),        \
                    ME_WIPE_BT_SUB(bt_me_wipe_edgedir_sub), ME_WIPE_PC(pc_me_wipe_edgedir)),                       \
        ME_WIPE_ROW(sub | 0x00550000u, vf, hf_me_wipe_sub, 5, ME_WIPE_NAMES(bank, "Wipe", "Main Modify"),           \
                    ME_WIPE_BT_SUB(bt_me_wipe_mainmodify_sub), ME_WIPE_PC(pc_me_wipe_mainmodify))

// Page ids are the bank's base OR the page part: 0x11000000 with 0x00540002 gives 0x11540002, and
// the SUB half of the same bank starts at 0x15000000, four higher in the top byte. Each bank
// yields ten main rows and three SUB rows. The expansion ends without a comma, so whatever follows
// it in an initialiser must supply one.
#define PageRows_MeWipe                                                                                            \
    ME_WIPE_BANK_ROWS(0x11000000u, 0x15000000u, "M/E-1", vf_me1),                                                  \
        ME_WIPE_BANK_ROWS(0x12000000u, 0x16000000u, "M/E-2", vf_me2),                                              \
        ME_WIPE_BANK_ROWS(0x13000000u, 0x17000000u, "M/E-3", vf_me3),                                              \
        ME_WIPE_BANK_ROWS(0x14000000u, 0x18000000u, "PGM/PST", vf_pp)
