// Status boxes of the Global Effect status pages: the combiner block
// diagrams and the eight channel-output boxes.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

int st_drw_globaleffect_combiner1(StatusBox *box);
int st_drw_globaleffect_combiner2(StatusBox *box);
int st_drw_globaleffect_combiner1_e(StatusBox *box);
int st_drw_globaleffect_combiner1_3D(StatusBox *box);
int st_drw_globaleffect_combiner2_3D(StatusBox *box);
int st_drw_globaleffect_combiner1_dp(StatusBox *box);
int st_drw_globaleffect_combiner2_dp(StatusBox *box);

// Diagram pictures (index 0 labels from Ch1, any other from Ch5).
void st_drw_center_image_globaleffect_combiner_trail(StatusBox *box, int index, int code, int trail, int kind,
                                                     int pre, const char *caption);
void st_drw_center_image_globaleffect_combiner_trail_e(StatusBox *box, int code, int trail, int kind, int pre,
                                                       const char *caption);
void st_drw_center_image_globaleffect_combiner_trail_3D(StatusBox *box, int index, int code, int trail, int kind,
                                                        int pre, const char *caption);
void st_drw_center_image_globaleffect_combiner_trail_st_dp(StatusBox *box, int index, const int32_t codes[2],
                                                           const int32_t trails[2], const int32_t kinds[2],
                                                           const int32_t pres[2], const char *caption);

int st_drw_globaleffect_ch1out(StatusBox *box);
int st_drw_globaleffect_ch2out(StatusBox *box);
int st_drw_globaleffect_ch3out(StatusBox *box);
int st_drw_globaleffect_ch4out(StatusBox *box);
int st_drw_globaleffect_ch5out(StatusBox *box);
int st_drw_globaleffect_ch6out(StatusBox *box);
int st_drw_globaleffect_ch7out(StatusBox *box);
int st_drw_globaleffect_ch8out(StatusBox *box);
int st_drw_globaleffect_ch1out_e(StatusBox *box);
int st_drw_globaleffect_ch2out_e(StatusBox *box);
int st_drw_globaleffect_ch1out_dp(StatusBox *box);
int st_drw_globaleffect_ch2out_dp(StatusBox *box);
int st_drw_globaleffect_ch3out_dp(StatusBox *box);
int st_drw_globaleffect_ch4out_dp(StatusBox *box);
int st_drw_globaleffect_ch5out_dp(StatusBox *box);
int st_drw_globaleffect_ch6out_dp(StatusBox *box);
int st_drw_globaleffect_ch7out_dp(StatusBox *box);
int st_drw_globaleffect_ch8out_dp(StatusBox *box);

// The status table of the Global Effect status page (4200.0): the two
// combiner boxes and Ch1 Out to Ch8 Out.
extern const StatusDef st_globaleffect_status[];

// Forgets the last known values of every callback (tests).
void st_glbeff_reset();
