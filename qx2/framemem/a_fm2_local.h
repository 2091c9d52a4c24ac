// State of the FM2 browser object that its files share: the definition row
// in use, the channel selection and pair modes, what each channel outputs
// and its clip timing, the processors' tallies, redraw flags and press
// countdowns, the clip time strip, the file areas and folder strips, and
// the animation lines. Other modules have their own `Select`, `Pair`,
// `File_area` ...: everything here stays inside namespace fm2.
#pragma once

#include "qx2/framemem/a_fm2.h"

#include <SDL/SDL.h>
#include <cstdint>

namespace fm2 {

constexpr int kChannels = 8;
constexpr int kPairs = 4;
constexpr int kPressMs = 150;
constexpr uint32_t kClipPlayPage = 0x25220000;
constexpr uint32_t kMenuPages = 0x20000000; // below: the M/E Clip Transition pages

// Colours shared by the faces.
constexpr uint32_t kCyan = 0x00DDD4, kAmber = 0xE48B1B, kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kYellow = 0xFFFF00, kStripBg = 0x100E18;

struct ClipStatusEntry {
    int clip;    // index in the clip list, -1 none
    int current; // current frame
    int count;   // frame count, at least 1 (halved in clip skip mode)
    int sub;     // the channel plays the clip's sub frames
    int start;   // -1 undefined
    int stop;    // -1 undefined
    int play;    // 1 playing
};

struct ProcEntry {
    char frgd[4]; // "Col" or "FMS"
    char bkgd[4]; // "Blk" or "Stl"
    int freeze_enable;
    int edit_enable;
    int freeze_shown;
};

// One row of the clip time strip (row 0 the left box's channel).
struct TimeRow {
    int redraw;
    int line_redraw;
    int current_redraw;
    int btn_redraw[3];
    int btn_count[3];
};

struct AniFrame {
    int32_t number;
    int32_t still;
};
struct AniLine {
    int count;
    int current;
    uint8_t main_sel, sub_sel;
    int main_count, sub_count;
    uint8_t redraw;
    AniFrame *frames;
};

extern Fmem2Def Fmem2;
extern int Awake;
extern int Select, Pair, StillPair, ClipPair[kPairs], PairDisable, FMOut_dual[kPairs];
extern FMOutEntry Out[kChannels];
extern ClipStatusEntry ClipStatus[kChannels];
extern ProcEntry Proc[2];
extern int FreezeMaskLink, BoxMask[2];
extern int BoxRedraw[2], OutRedraw[kPairs], PairRedraw;
extern int BoxCount[2], OutCount[kPairs], PairCount;
extern char ClipTransTypeCmd[1024];
extern char DefaultFname[12];
extern const char FMOutPrm[kPairs][8];

extern TimeRow Time[2];
extern int TimeTouchRow, TimeTouchBtn;

extern FileArea *File_area[2];
extern int File_area_num;
extern FolderArea *Folder_area[2];
extern int Folder_area_num;

extern AniLine *Ani;
extern int Ani_max, Ani_topline, Ani_lineID, Ani_redraw_all;

// ---- a_fm2.cc
inline bool word(int k) { return Fmem2.word[k] != 0; }
// The channel shows a still ("Fil") / a clip ("Clp").
bool shows_still(int ch);
bool shows_clip(int ch);
// The top of the processor area (80, or 150 in the lowered layout).
int area_top();
void redraw_boxes();
// A decimal number with nothing after it; false for anything else.
bool parse_dec(const char *text, long *value);
// Splits a copy of value into exactly n comma fields; false (logged) when
// the count differs. buf receives the copy.
bool split_exact(const char *what, const char *value, char *buf, int size, char **fields, int n);
// The register (combined index) named by a channel's output, -1 none.
int out_register(int ch);
// Draws pic at (x, y), cut to the rectangle (x1, y1)-(x2, y2).
void put_clipped(int x, int y, SDL_Surface *pic, int x1, int y1, int x2, int y2);
// The small (size 1) or full (size 0) thumbnail of a combined register
// index centred at cx with its top at y, cut to the box; the box is black
// first.
void put_thumbnail(int reg, int size, int x1, int y1, int x2, int y2, bool centre_v);

// The touch handlers of the faces return 1 when the point lay on one of
// their elements (which then took it, or refused it), else 0.

// ---- a_fm2_clip.cc: the clip time strip
void clip_prepare();
void clip_tick(int ms);
int clip_touch(int x, int y);
// Notifications of the strip (channel n 1-8 already checked).
void clip_out_time(int n, const char *value);
void clip_start_stop(int n, const char *value, int stop);
void clip_play(int n, const char *value);
// Both rows again; with lines, also the time lines and current buttons of
// the rows whose channel shows a clip.
void clip_redraw_rows(bool lines);
void clip_reset();
// The ten-key window's answer for the time button touched last: a time
// code text, "T" first for one relative to the current frame.
void clip_time_entered(const void *answer);

// ---- a_fm2_area.cc: file areas, folder strips
void area_tick(int ms);
int area_touch(int x, int y);
void area_scroll(intptr_t kind, intptr_t bar, intptr_t value);
void area_scroll_one(FileArea *area, intptr_t kind, intptr_t value);
void area_model_change(intptr_t index, intptr_t what);
void folder_tick(int ms);
int folder_touch(int x, int y);
void area_reset();
bool area_registered(const FileArea *area);
int cell_left(const FileArea *a, int k);
int cell_top(const FileArea *a, int k);
bool in_card(const FileArea *a, int left, int top, int x, int y);
void clamp_first(FileArea *a);
// Cell k's region filled black and shown.
void clear_cell(const FileArea *a, int x, int y);
// A card picture, the selection frame behind it, its thumbnail and name.
void draw_card(const FileArea *a, int x, int y, SDL_Surface *pic, int pressed, int selected_kind, int reg,
               const char *name);

// ---- a_fm2_anim.cc: animation and field views
void ani_set(int old_pair, int new_pair);
void ani_tick(int ms);
int ani_touch(int x, int y);
void ani_knob(intptr_t knob, intptr_t value);
void ani_scroll(intptr_t kind, intptr_t value);
void ani_model_change(intptr_t reg);
void field_tick(int ms);
int field_touch(int x, int y);
void ani_reset();

} // namespace fm2
