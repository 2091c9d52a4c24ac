// Empty forms of the colour checker page: the page shows its base frame
// only (every table holds just its end row), the procedure and selectors do
// nothing and the sample draws leave their boxes as they are. Each function
// and table here is replaced by its real form.
#include "qx2/pages/colorchecker/colorchecker.h"

const StatusDef st_bg_colorchecker[] = {
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

const ButtonDef bt_bg_colorchecker[] = {
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

const KnobDef nb_bg_colorchecker[] = {
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

int pc_bg_colorchecker_create(int flag) { return flag ? 0 : 1; }

int pc_bg_colorchecker_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

const PageProcDef pc_bg_colorchecker = {pc_bg_colorchecker_proc, pc_bg_colorchecker_create};

int background_color_sel() { return 0; }
int display_invert_sel() { return 0; }
int display_grayout_sel() { return 0; }
int display_msall_font_sel() { return 0; }

int st_drw_status_image(StatusBox *) { return 0; }
int st_drw_status_string_type(StatusBox *) { return 0; }
int st_drw_status_value_type(StatusBox *) { return 0; }
int st_drw_put_bmp_ptn1(StatusBox *) { return 0; }
int st_drw_put_bmp_ptn2(StatusBox *) { return 0; }
int st_drw_put_bmp_ptn3(StatusBox *) { return 0; }
int st_drw_status_bmp(StatusBox *) { return 0; }
int st_drw_status_string_type_wide(StatusBox *) { return 0; }
int st_drw_test_1(StatusBox *) { return 0; }
int st_drw_test_2(StatusBox *) { return 0; }
int st_drw_test_3(StatusBox *) { return 0; }
int st_drw_test_4(StatusBox *) { return 0; }
int st_drw_status_dummy(StatusBox *) { return 0; }

void ColorChecker_Reset() {}
