// What the pages that adjust a VQE wipe channel by channel share: the bank
// VQE Wipe Modify page and a key's VQE Wipe Adjust page. The effects
// processors' channel users and picture aspects, which decide whether a
// 4:3 crop is offered, the knob steps of the panel's knobs and the crop
// knob actions for the selected channels.
#pragma once

#include "qx2/objects/objects.h"

#include <cstddef>

namespace vqe_wipe {

// ---- the frame of the bank VQE Wipe pages

// The page on show is locked out: a main page whose bank is assigned as
// the sub bank only, a SUB page whose bank is the main bank only, or a
// SUB page while the sub wipe is not enabled.
bool locked_out();
// The bank prefix of the page on show: its first tree component, plus
// " SUB" on a SUB page.
void bank_prefix(char *out, size_t n);
// A lamp line "<path>#<value>" handed to the dispatcher.
void lamp(const char *path, const char *value);
// The channel state a page shares with its sub-pages: the prefix of its
// lines, the channels of the pattern, the selected flags and the current
// channel.
struct Channels {
    char *reg;
    size_t reg_size;
    int *ptn;
    int *chsel;
    int *ch;
};
// A channel key (n 0-2): a selected channel is deselected, another one
// taking over (and selected when none is); an unselected one is selected.
// At least one channel stays selected and the current channel ch is the
// lowest selected one. lamps: the three keys' lamp paths.
void select_channel(int n, int chsel[4], int &ch, const char *const lamps[3]);
// The channel (1-4) of a path of at least parts components whose channel
// is component at; -1 (logged for who) otherwise.
int channel_of(const char *who, const char *path, int parts, int at);

// The crop knob column: H, V, All on the first layer, Top, Left, Right,
// Bottom (ids 17-20) on the second, each bound to a panel knob.
extern const KnobDef crop_knobs[];
// The edge knob columns: border (Width, Luminance, Saturation, Hue) and
// soft border (with Inner Soft), each knob bound to a panel knob.
extern const KnobDef border_knobs[], softborder_knobs[];

// The step sent for a turn of n detents of a panel knob (n capped at 18).
extern const int knob_calc_tbl[19];
// The signed step of a panel-knob notification value (a signed count of
// detents; not a number counts as 0).
double knob_step(const char *detents);
// A value as "%.2f" prints it, without a negative zero.
double shown(double v);

// The panel knob (from 0) of a "Panel@Common@Knob<n>" notification; -1
// (logged) when the path does not start with it.
int panel_knob_number(const char *who, const char *path);
// The screen-aspect guard: false while SYS_RefSwrScreenAspect equals the
// copy taken at creation; otherwise the page is made again (GL_CreatePage)
// and the line is not applied.
bool aspect_changed(const int old[5]);

// A number value; false (logged) for anything else.
bool number(const char *who, const char *value, double &out);
// A crop edge value (side 0 Top, 1 Left, 2 Right, 3 Bottom): kept in rect
// as a whole number (cut toward zero) for the knob rules and, with show,
// shown on the knobs of its edge (Top on 17 and V, Left on 18, H and All,
// Right on 19, Bottom on 20).
void crop_value_tly(const char *who, int side, const char *value, int rect[4], bool show);

// The channels of a pattern text: "1" or "7" one, "2" two, "3" three; 0
// for any other first character.
int pattern_channels(const char *pattern);

// The users of the eight effects-processor channels from the VQE Status
// text (eight entries of bank digit and user digit, "F" for a free
// channel, optionally followed by "_" and the override mask): 0, or -1
// for a value of another length, which changes nothing (logged).
int users_tly(const char *who, const char *value, int me[8], int func[8]);
// The picture aspects of the effects-processor channels from the VQE
// Aspect setting (five fields: unit, then the aspects of its channels): 0,
// or -1 for fewer fields, a unit that is not a number or, in 1080P 3G
// operation, a unit outside 1 to 4 (logged; nothing changes).
int aspect_tly(const char *who, const char *value, char asp[8][8]);
// The 4:3 crop flags of the pattern's channels: from the first channel
// whose user is (bank, user), the flag of each channel of the pattern
// that this bank holds is set when its aspect is not "4:3". Flags of
// channels not found keep their values.
void next_crop(int bank, int user, int channels, const int me[8], const int func[8], const char asp[8][8],
               int nextcrop[4]);

// The crop of the selected channels: lines "put <prefix>@Crop Mode@Crop@
// <side>@<channel>#..." for each selected channel (chsel[0..2]); active
// the channels whose crop is on; rect the shown channel's Top, Left,
// Right, Bottom as whole numbers.
struct Crop {
    const char *prefix;
    const int *chsel;
    const int *active;
    const int *rect;
};
// A panel knob k (0-3) of the crop column turned by the step d, on the
// second layer (the four edges) or the first (H, V, All close the window
// symmetrically; the second edge stops once the edges meet, unless the
// turn opens again). Channels whose crop is on.
void crop_knob_step(const Crop &c, int layer, int k, double d);
// A value typed or set on the knob column: H (1), V (2), All (3) by its
// magnitude, an edge (17-20) as it is. Every selected channel.
void crop_input(const Crop &c, int id, double v);
// A first-layer knob dragged or turned with the wheel: H and All show the
// left edge (0 or below), V the top edge (0 or above).
void crop_input_mouse(const Crop &c, int id, double v);
// Default recall of the edges of knob id for the selected channels whose
// crop is on.
void defaultrecall_crop_cmd(const Crop &c, int id);

} // namespace vqe_wipe
