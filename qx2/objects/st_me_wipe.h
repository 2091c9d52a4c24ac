// Status boxes of the M/E wipe pages: the definition tables, their draw
// callbacks, the small value readers the draws use, and the table of box
// primitives the M/E status draws draw through.
#pragma once

#include "qx2/objects/objects.h"

#include <SDL/SDL.h>
#include <cstdint>

// The box primitives the M/E wipe and miscellaneous draws call. The table
// in use is st_me_draw_ops; it points at st_me_draw_screen, the drawing
// primitives of the status display, unless a caller swaps in its own (to
// record what a draw asks for).
struct StMeDrawOps {
    void (*frame)(StatusBox *box, int highlight, const char *caption);
    void (*lines)(StatusBox *box, StatusLines *lines);
    void (*pairs)(StatusBox *box, StatusLines *lines);
    void (*pairs_key_assign)(StatusBox *box, StatusLines *lines);
    void (*picture)(StatusBox *box, SDL_Surface *picture, const char *text);
    void (*under)(StatusBox *box, const char *text, int invert);
    void (*square)(StatusBox *box, const char *text, int invert);
    void (*position)(StatusBox *box, int h, int v);
    void (*veil)(StatusBox *box, int use_bg);
    void (*veil_under)(StatusBox *box, int use_bg);
    void (*rect)(int x1, int y1, int x2, int y2, uint32_t colour);
    void (*text_centred)(int x1, int y1, int x2, int y2, const char *text, int font, uint32_t colour);
    void (*update)(StatusBox *box);
};
extern const StMeDrawOps st_me_draw_screen;
extern const StMeDrawOps *st_me_draw_ops;

// Definition tables of the wipe pages and of the SUB banks' wipe pages.
extern const StatusDef st_me_wipe[];
extern const StatusDef st_me_wipe_sub[];

int st_drw_me_wipe_main_pattern(StatusBox *box);
int st_drw_me_wipe_main_position(StatusBox *box);
int st_drw_me_wipe_direction(StatusBox *box);
int st_drw_me_wipe_pattern_mix(StatusBox *box);
int st_drw_me_wipe_sub_pattern(StatusBox *box);
int st_drw_me_wipe_sub_position(StatusBox *box);
int st_drw_me_wipe_main_modify(StatusBox *box);
int st_drw_me_wipe_mp2sub_modify(StatusBox *box);
int st_drw_me_wipe_main_modify_2(StatusBox *box);
int st_drw_me_wipe_edge(StatusBox *box);
int st_drw_me_wipe_edge_2(StatusBox *box);
int st_drw_me_wipe_sub_modify(StatusBox *box);
int st_drw_me_wipe_sub_modify_2(StatusBox *box);

// Value readers (pure, any text in, null included).
// A decimal number of at most 9 digits and an optional leading '-', the
// whole text; 0 with the number in *out, -1 for anything else.
int st_me_read_decimal(const char *text, int *out);
// A wipe pattern number 1 to 3999, or -1.
int st_me_pattern_number(const char *text);
// A crosspoint number 1 to 128, or -1: the number the text begins with
// (blanks and a sign first, ",KeySrc" or anything else after it).
int st_me_xpt_number(const char *text);
// A wipe position coordinate: the whole number the text begins with (the
// "-12" of "-12.50") held to -200..200; 0 for a text that begins with no
// number.
int st_me_position_coord(const char *text);
// Line 1 of the modulation box from the H, V and Fringe values: "Mod :"
// with its three fields, or "Modulation" (return 1: greyed). out holds 16.
int st_me_modulation_line(const char *h, const char *v, const char *f, char *out);
// The two name lines of the edge fill box from a source name: line 2 and
// line 3 (each 16 bytes); line 3 is left as it is when the name fits
// line 2 or has no place to split. Returns the number of lines written.
int st_me_xpt_name_lines(const char *name, char *line2, char *line3);

// The private copies of the wipe draws are forgotten (no last values).
void st_me_wipe_reset();
