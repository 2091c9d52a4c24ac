// The Background Color Checker page (7777.0): display options of the status
// boxes and twelve sample boxes.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const StatusDef st_bg_colorchecker[];
extern const ButtonDef bt_bg_colorchecker[];
extern const KnobDef nb_bg_colorchecker[];
extern const PageProcDef pc_bg_colorchecker;
int pc_bg_colorchecker_create(int flag);
int pc_bg_colorchecker_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int background_color_sel();
int display_invert_sel();
int display_grayout_sel();
int display_msall_font_sel();
int st_drw_status_image(StatusBox *box);
int st_drw_status_string_type(StatusBox *box);
int st_drw_status_value_type(StatusBox *box);
int st_drw_put_bmp_ptn1(StatusBox *box);
int st_drw_put_bmp_ptn2(StatusBox *box);
int st_drw_put_bmp_ptn3(StatusBox *box);
int st_drw_status_bmp(StatusBox *box);
int st_drw_status_string_type_wide(StatusBox *box);
int st_drw_test_1(StatusBox *box);
int st_drw_test_2(StatusBox *box);
int st_drw_test_3(StatusBox *box);
int st_drw_test_4(StatusBox *box);
int st_drw_status_dummy(StatusBox *box);
// Frees the sample pictures (tests).
void ColorChecker_Reset();

// A constant expression, so that the page table that copies it stays
// constant-initialized.
inline constexpr PageTable PageRow_ColorChecker = {
    0x77770000, {"Background Color Checker"},
    {{OBJ_BA, &base_main, 0}, {OBJ_BT, bt_bg_colorchecker, 0}, {OBJ_NB, nb_bg_colorchecker, 0},
     {OBJ_ST, st_bg_colorchecker, 0}, {OBJ_PC, &pc_bg_colorchecker, 0}},
    0,
};
