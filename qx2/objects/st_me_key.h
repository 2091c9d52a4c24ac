// The status boxes of the M/E key pages (the table st_me_key and its draw
// callbacks), the channel-output pictures that the processed-key and
// global-effect boxes draw in their centre, and the small readers of the
// value texts these draws use.
#pragma once

#include "qx2/objects/objects.h"

#include <SDL/SDL.h>
#include <cstddef>
#include <cstdint>

// ---- channel-output pictures (inside a 100 x 90 box, from its corner)
// A channel code: bits 0-3 the channel shown (0 none), bit 7 highlighted,
// bit 6 shaded.
void st_drw_center_image_ch_out_priority(StatusBox *box, int ignored, int c1, int c2, int c3, int c4);
void st_drw_center_image_ch_out_brick(StatusBox *box, int ignored, int code);
void st_drw_center_image_ch_out_brick_4ch(StatusBox *box, int ignored, int code, const char *caption);
void st_drw_center_image_ch_combine(StatusBox *box, int use_bg, int n);
void st_drw_center_image_ch_out_off(StatusBox *box, int ignored, int n);

// ---- the key status page
extern const StatusDef st_me_key[];

int st_drw_me_key_type1(StatusBox *box);
int st_drw_me_key_type2(StatusBox *box);
int st_drw_me_key_edge(StatusBox *box);
int st_drw_me_key_mainmask(StatusBox *box);
int st_drw_me_key_submask(StatusBox *box);
int st_drw_me_key_videoproc(StatusBox *box);
int st_drw_me_key_type_keyfill(StatusBox *box);
int st_drw_me_key_type_source(StatusBox *box);
int st_drw_me_key_prockey(StatusBox *box);
int st_drw_me_key_prockey_dpdl(StatusBox *box);
int st_drw_me_key_ontrans(StatusBox *box);
int st_drw_me_key_offtrans(StatusBox *box);
int st_drw_me_key_priority(StatusBox *box);

// The primitives the key draws build their boxes from. They point at the
// status primitives and channel pictures; a test may point them at its
// own recorder and put StKeyPrimsDefault back afterwards.
struct StKeyPrims {
    void (*background)(StatusBox *, int highlight, const char *caption);
    void (*square)(StatusBox *, const char *text, int invert);
    void (*wide)(StatusBox *, const char *text, int invert);
    void (*under)(StatusBox *, const char *text, int invert);
    void (*bmpimage)(StatusBox *, SDL_Surface *picture, const char *text);
    void (*values)(StatusBox *, StatusLines *lines);
    void (*grayout)(StatusBox *, int use_bg);
    void (*mainmask_box)(StatusBox *, int use_bg, double top, double left, double right, double bottom);
    void (*ch_out_priority)(StatusBox *, int ignored, int c1, int c2, int c3, int c4);
    void (*ch_out_brick)(StatusBox *, int ignored, int code);
    void (*ch_out_brick_4ch)(StatusBox *, int ignored, int code, const char *caption);
    void (*ch_out_off)(StatusBox *, int ignored, int n);
};
extern const StKeyPrims StKeyPrimsDefault;
extern StKeyPrims st_key_prims;

// Forgets the last known values of every key draw (tests).
void st_me_key_reset();

// ---- readers of the value texts (pure; null reads as empty)
// A decimal number: leading blanks, an optional sign, the digits up to the
// first other character ("12 KeySrc" gives 12); 0 without digits. Values
// beyond +-99999999 are held there.
int st_key_read_decimal(const char *text);
// A floating-point number; 0 for text that is no number, infinite or NaN.
double st_key_read_double(const char *text);
// The channel a priority value names: the decimal number from its third
// character ("Ch6" gives 6); 0 for a shorter text.
int st_key_read_priority(const char *text);
// The eight-way sector 0-7 of an edge position angle in degrees; each
// sector is open at its lower bound and closed at its upper one.
int st_key_edge_sector(double angle);
// The edge direction picture for the edge kind ("Drop Border", "Shadow",
// "Emboss") and the position angle text; null for another kind.
SDL_Surface *st_key_edge_picture(const char *kind, const char *angle);
// The picture of wipe pattern n, or null when n is outside 1-3999 or its
// picture was not loaded.
SDL_Surface *st_key_pattern_picture(int n);
// The picture that a transition box shows for a pattern number text:
// n - 6000 above 7000, else n.
int st_key_trans_pattern(const char *text);
// The key positions of a key priority value ("2,1,4,3": key j at field
// j, at most 32 characters read); 0, or -1 when it does not hold four
// fields.
int st_key_parse_priority(const char *value, int position[4]);
// The channels assigned to a key: bit i set when characters 2i and 2i+1
// of value are the bank digit and the key digit (0 digits: none).
int st_key_assigned_channels(const char *value, char bank, char key);
// The run of the processed key's channels: the lowest assigned channel
// (0 none) and the number of consecutive assigned channels from it within
// its group of four, or 0 when an assigned channel of the group lies
// beyond a gap.
int st_key_channel_run(int assigned, int *first);
// The crosspoint's source name for an assignment text ("12" or "12
// KeySrc"): the key-side table when the text contains "KeySrc", else the
// video side; null when the number is outside 1-128 or has no name.
const char *st_key_xpt_name(const char *assignment);
// A transition rate for the lower text: "[%02d:%02d]" of seconds and
// frames in timecode (fps above 0), else "[%3s]" of the text; with a
// pattern, "%s [...]" / "%s [%s]" led by it. Writes at most size bytes.
void st_key_rate_text(char *out, size_t size, const char *pattern, const char *rate, int timecode, int fps);
