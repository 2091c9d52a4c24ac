// Empty forms of the Global Effect status boxes: every draw leaves its box
// as it is and the status table of page 4200.0 holds only its end row, so
// that the program links while the boxes are built. Each function here is
// replaced by its real form.
#include "qx2/pages/glbeff/st_glbeff.h"

int st_drw_globaleffect_combiner1(StatusBox *) { return 0; }
int st_drw_globaleffect_combiner2(StatusBox *) { return 0; }
int st_drw_globaleffect_combiner1_e(StatusBox *) { return 0; }
int st_drw_globaleffect_combiner1_3D(StatusBox *) { return 0; }
int st_drw_globaleffect_combiner2_3D(StatusBox *) { return 0; }
int st_drw_globaleffect_combiner1_dp(StatusBox *) { return 0; }
int st_drw_globaleffect_combiner2_dp(StatusBox *) { return 0; }

void st_drw_center_image_globaleffect_combiner_trail(StatusBox *, int, int, int, int, int, const char *) {}
void st_drw_center_image_globaleffect_combiner_trail_e(StatusBox *, int, int, int, int, const char *) {}
void st_drw_center_image_globaleffect_combiner_trail_3D(StatusBox *, int, int, int, int, int, const char *) {}
void st_drw_center_image_globaleffect_combiner_trail_st_dp(StatusBox *, int, const int32_t[2], const int32_t[2],
                                                           const int32_t[2], const int32_t[2], const char *)
{
}

int st_drw_globaleffect_ch1out(StatusBox *) { return 0; }
int st_drw_globaleffect_ch2out(StatusBox *) { return 0; }
int st_drw_globaleffect_ch3out(StatusBox *) { return 0; }
int st_drw_globaleffect_ch4out(StatusBox *) { return 0; }
int st_drw_globaleffect_ch5out(StatusBox *) { return 0; }
int st_drw_globaleffect_ch6out(StatusBox *) { return 0; }
int st_drw_globaleffect_ch7out(StatusBox *) { return 0; }
int st_drw_globaleffect_ch8out(StatusBox *) { return 0; }
int st_drw_globaleffect_ch1out_e(StatusBox *) { return 0; }
int st_drw_globaleffect_ch2out_e(StatusBox *) { return 0; }
int st_drw_globaleffect_ch1out_dp(StatusBox *) { return 0; }
int st_drw_globaleffect_ch2out_dp(StatusBox *) { return 0; }
int st_drw_globaleffect_ch3out_dp(StatusBox *) { return 0; }
int st_drw_globaleffect_ch4out_dp(StatusBox *) { return 0; }
int st_drw_globaleffect_ch5out_dp(StatusBox *) { return 0; }
int st_drw_globaleffect_ch6out_dp(StatusBox *) { return 0; }
int st_drw_globaleffect_ch7out_dp(StatusBox *) { return 0; }
int st_drw_globaleffect_ch8out_dp(StatusBox *) { return 0; }

const StatusDef st_globaleffect_status[] = {
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

void st_glbeff_reset() {}
