// What the Global Effect status boxes share: the drawing calls they are
// built from, the readers of their values, the combination codes and the
// rules that choose what a channel-output box shows. The readers and rules
// are pure: they look only at what they are handed.
#pragma once

#include "qx2/objects/objects.h"

#include <SDL/SDL.h>
#include <cstdint>


// ---- templates of the rows
// The combiner boxes: unit u ("1" the first box, "2" the second), channel
// mask m, and the Trail, KF Strobe and Wind items with their combine
// process.
#define GLBEFF_TRAIL(u, m) u "@VQE@" m "@Light/Trail@Trail@Trail", u "@VQE@" m "@Light/Trail@Trail@Combine Process"
#define GLBEFF_KF(u, m)                                                                                           \
    u "@VQE@" m "@Light/Trail@KF Strobe@KF Strobe", u "@VQE@" m "@Light/Trail@KF Strobe@Combine Process"
#define GLBEFF_WIND(u, m) u "@VQE@" m "@Light/Trail@Wind@Wind", u "@VQE@" m "@Light/Trail@Wind@Combine Process"
// Four channels (24 templates).
#define GLBEFF_COMBINER4(u)                                                                                       \
    GLBEFF_TRAIL(u, "1"), GLBEFF_TRAIL(u, "2"), GLBEFF_TRAIL(u, "4"), GLBEFF_TRAIL(u, "8"), GLBEFF_KF(u, "1"),     \
        GLBEFF_KF(u, "2"), GLBEFF_KF(u, "4"), GLBEFF_KF(u, "8"), GLBEFF_WIND(u, "1"), GLBEFF_WIND(u, "2"),        \
        GLBEFF_WIND(u, "4"), GLBEFF_WIND(u, "8")
// Two channels of masks a and b (12 templates).
#define GLBEFF_COMBINER2(u, a, b)                                                                                 \
    GLBEFF_TRAIL(u, a), GLBEFF_TRAIL(u, b), GLBEFF_KF(u, a), GLBEFF_KF(u, b), GLBEFF_WIND(u, a), GLBEFF_WIND(u, b)
// Two pairs in dual-processor operation (24 templates).
#define GLBEFF_COMBINER_DP(u) GLBEFF_COMBINER2(u, "1", "2"), GLBEFF_COMBINER2(u, "4", "8")

// The channel-output boxes of a group of four: group path G
// ("Global Effect@Ch1-Ch4@"), the pair combiner C ("Combiner1" in the
// boxes of the first two channels, "Combiner2" in the others) and the
// group's two combined shadows S12 and S23 ("Ch1+Ch2", "Ch2+Ch3"; 18
// templates).
#define GLBEFF_CHOUT(G, C, S12, S23)                                                                              \
    G "Brick@Brick", G "Combiner Priority@Auto", G "Combiner Priority@Mix", G "Combiner Priority@Depth",          \
        G "Combiner Priority@Priority1", G "Combiner Priority@Priority2", G "Combiner Priority@Priority3",        \
        G "Combiner Priority@" C " Auto", G "Combiner Priority@" C " Mix", G "Combiner Priority@" C " Depth",     \
        G "Combiner Priority@" C " Priority1", G "Combiner Priority@" C " Priority2", G "Shadow@Ch1 Shadow",      \
        G "Shadow@Ch2 Shadow", G "Shadow@Ch3 Shadow", G "Combiner Priority@Priority4", G "Shadow@" S12 " Shadow", \
        G "Shadow@" S23 " Shadow"
#define GLBEFF_CHOUT1(C) GLBEFF_CHOUT("Global Effect@Ch1-Ch4@", C, "Ch1+Ch2", "Ch2+Ch3")
#define GLBEFF_CHOUT5(C) GLBEFF_CHOUT("Global Effect@Ch5-Ch8@", C, "Ch5+Ch6", "Ch6+Ch7")
// The two-channel boxes (5 templates).
#define GLBEFF_CHOUT_E                                                                                            \
    "Global Effect@Ch1-Ch4@Combiner Priority@Auto", "Global Effect@Ch1-Ch4@Combiner Priority@Mix",                \
        "Global Effect@Ch1-Ch4@Combiner Priority@Priority1", "Global Effect@Ch1-Ch4@Combiner Priority@Priority2", \
        "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow"
// The boxes of a pair P ("Ch1-Ch2" ...; 6 templates).
#define GLBEFF_CHOUT_DP(P)                                                                                        \
    "Global Effect@" P "@Combiner Priority@Auto", "Global Effect@" P "@Combiner Priority@Mix",                    \
        "Global Effect@" P "@Combiner Priority@Depth", "Global Effect@" P "@Combiner Priority@Priority1",         \
        "Global Effect@" P "@Combiner Priority@Priority2", "Global Effect@" P "@Shadow@Ch1 Shadow"

namespace glbeff {

// ---- drawing calls
// The calls every box is drawn with. Pictures and texts are placed at
// offsets from the box corner; texts are centred white in the cell x1..x2,
// y1..y2 in the status font. A test may point them at its own recorder and
// put PrimsDefault back afterwards.
struct Prims {
    void (*background)(StatusBox *, int highlight, const char *caption);
    void (*square)(StatusBox *, const char *text, int invert);
    void (*under)(StatusBox *, const char *text, int invert);
    void (*ch_out_priority)(StatusBox *, int ignored, int c1, int c2, int c3, int c4);
    void (*ch_out_brick)(StatusBox *, int ignored, int code);
    void (*ch_out_brick_4ch)(StatusBox *, int ignored, int code, const char *caption);
    void (*ch_combine)(StatusBox *, int use_bg, int n);
    void (*ch_out_off)(StatusBox *, int ignored, int n);
    void (*picture)(StatusBox *, SDL_Surface *picture, int x, int y);
    void (*text)(StatusBox *, int x1, int y1, int x2, int y2, const char *text);
    void (*grayout)(StatusBox *, int use_bg);
};
extern const Prims PrimsDefault;
extern Prims prims;

// ---- values
// A value is on when it is exactly "true".
bool is_on(const char *value);
// The channel a priority value names: "Ch" and the decimal digits of a
// channel 1-8 ("Ch3" gives 3). Anything else (empty, shorter than three
// characters, other characters, channel 0 or above 8) is refused: 0, with
// a level-3 log line.
int priority_channel(const char *value);

// ---- the combiner diagrams
// A combination: its code (high four bits the starting channel 0x10, 0x20,
// 0x40, 0x80; low four bits the size 1, 2, 4, 8; 0x52 two pairs; 0 none)
// and the caption the diagram shows under itself.
struct Combination {
    int code;
    const char *caption;
};
// Four channels of group 0 (Ch1-Ch4) or 1 (Ch5-Ch8) from their joined
// flags and whether the group's third channel is combined (m).
Combination combination4(const int joined[4], int m, int group);
// Two channels (the first pair of group 0 or 1).
Combination combination2(int joined1, int joined2, int group);
// Two pairs of group 0 or 1 in dual-processor operation: each combined
// pair gets code 0x12 in codes[p], the others 0.
Combination combination_dp(int pair1, int pair2, int group, int32_t codes[2]);

// The blocks of a combination code in a diagram of `rows` rows: up to two
// of them, each its first row and its number of rows. The number of
// blocks, or -1 for a code that names no group of those rows.
struct Block {
    int row, rows;
    const char *caption;
};
int code_blocks(int code, int rows, Block out[2]);

// The effect masks of `channels` channels whose values lie in the box from
// index base: Trail and its combine process at base + 2k, base + 2k + 1,
// KF Strobe at base + 2 channels + 2k ..., Wind at base + 4 channels + 2k
// .... For each channel the first of Trail, KF Strobe and Wind that is on
// counts: trail bit k; kind bit k for KF Strobe, bit 4 + k for Wind; pre
// bit k when its combine process is exactly "Pre".
struct Effects {
    int trail, kind, pre;
};
Effects effect_masks(const StatusBox *box, int base, int channels);

// The model of effects processor `index` of GL_VqeModel (or, dp,
// GL_VqeModelDP); 0 for an index outside the table.
int vqe_model(int index);
int vqe_model_dp(int index);

// ---- the channel-output boxes
enum class Show { Alone, TakenOver, Brick3, Brick4, Mode, Stack };
// What an output box shows: a channel alone or taken over (n), a brick
// (code, with the four-channel brick's caption in text), a mode picture
// (text "Auto", "Mix" or "Depth" over the channel numbers) or a priority
// stack of four channel codes.
struct Output {
    Show show;
    int n;
    const char *text;
    char numbers[16];
    int codes[4];
};
// The state a channel-output rule reads: the joined flags J1-J4 of the
// group, whether its third channel is combined (m), and the group (0:
// channels 1-4, 1: channels 5-8).
struct GroupState {
    int joined[4];
    int m;
    int group;
};
// The box of the group's first, second, third and fourth channel (values
// laid out as the four-channel boxes).
Output first_channel(const StatusBox *box, const GroupState &g);
Output second_channel(const StatusBox *box, const GroupState &g);
Output third_channel(const StatusBox *box, const GroupState &g);
Output fourth_channel(const GroupState &g);
// The two-channel boxes of channels 1 and 2.
Output two_channel_first(const StatusBox *box, int joined1, int joined2);
Output two_channel_second(int joined2);
// The boxes of pair p (0-3) in dual-processor operation.
Output pair_first(const StatusBox *box, int pair, int combined);
Output pair_second(int pair, int combined);
// Draws what a rule chose.
void draw_output(StatusBox *box, const Output &o);

// ---- last known values
// The copy of the box each draw keeps: draws 0-6 the combiner boxes, 7-26
// the channel-output boxes.
enum Draw {
    D_COMB1, D_COMB2, D_COMB1_E, D_COMB1_3D, D_COMB2_3D, D_COMB1_DP, D_COMB2_DP,
    D_OUT1, D_OUT2, D_OUT3, D_OUT4, D_OUT5, D_OUT6, D_OUT7, D_OUT8,
    D_OUT1_E, D_OUT2_E,
    D_OUT1_DP, D_OUT2_DP, D_OUT3_DP, D_OUT4_DP, D_OUT5_DP, D_OUT6_DP, D_OUT7_DP, D_OUT8_DP,
    D_COUNT
};
// The last-known-values rule for draw d: the box to draw from, or null
// when there is nothing yet.
StatusBox *last_known(StatusBox *box, Draw d);
// Forgets every copy.
void forget_all();
// The grey-out when it is set and the push of the box; 0.
int finish(StatusBox *box);

} // namespace glbeff
