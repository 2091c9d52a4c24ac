// The effects-processor channel tables and the crop knob actions of the
// VQE wipe channel pages (bank VQE Wipe Modify, key VQE Wipe Adjust).
#include "qx2/pages/me/me_vqewipe_chan.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vqe_wipe {

// Turns channel selection, knob turns and typed values into lamp states and put commands, and
// parses the switcher's answers into arrays. The working state belongs to the calling pages, which
// pass in selection, edges and tables. A knob turn passes through panel_knob_number and knob_step
// to crop_knob_step, which sends a command per channel; the answer returns through crop_value_tly
// into the edges that the next step compares. users_tly and aspect_tly fill the tables next_crop
// reads, so they have to run before it.
bool locked_out()
{
    // The value 2 stands for a SUB page, as in bank_prefix. It is locked by status 0 or by a zero
    // SYS_DWSubEnable, the value 1 by status 1; other values are not locked.
    int me = isNowPageME(0), st = MainSubAssign_StatusCheck();
    return (me == 1 && st == 1) || (me == 2 && st == 0) || (me == 2 && SYS_DWSubEnable == 0);
}

void bank_prefix(char *out, size_t n)
{
    const char *bank = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    // Eleven characters of bank name plus " SUB" and the terminator fit in 16 bytes. Without a
    // tree the bank part is empty.
    std::snprintf(out, n, "%.11s%s", bank, isNowPageME(0) == 2 ? " SUB" : "");
}

void lamp(const char *path, const char *value)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", path, value);
    SendDummyTally(line);
}

// Toggles channel n, counted from 0, and keeps at least one of the three selected, so ch always
// has a channel to name.
void select_channel(int n, int chsel[4], int &ch, const char *const lamps[3])
{
    // The channels that take over when n is deselected, in order; the first
    // is selected when none of them is.
    static const int Next[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    if (n < 0 || n > 2)
        return;
    if (chsel[n]) {
        int a = Next[n][0], b = Next[n][1];
        if (chsel[a]) {
            ch = a;
        } else if (chsel[b]) {
            ch = b;
        } else {
            // The successor is switched on before n goes off. With only channel 0 selected,
            // pressing it selects channel 1 and moves ch there.
            lamp(lamps[a], "true");
            chsel[a] = 1;
            ch = a;
        }
        lamp(lamps[n], "false");
        chsel[n] = 0;
    } else {
        lamp(lamps[n], "true");
        chsel[n] = 1;
        // A newly selected channel becomes current only if no lower one is selected. Adding
        // channel 2 therefore never moves ch.
        if (n == 0 || (n == 1 && !chsel[0]))
            ch = n;
    }
}

int channel_of(const char *who, const char *path, int parts, int at)
{
    char text[1024];
    ktr_strncpy(text, path, sizeof text);
    char *c[8];
    int n = SplitCmds(text, c, 8);
    if (n < parts || at >= 8 || !c[at]) {
        Log_Output(3, LOGMOD_PAGES, "%s: path [%.64s] has too few parts\n", who, path);
        return -1;
    }
    char *end = nullptr;
    long ch = std::strtol(c[at], &end, 10);
    // The whole part must be a number: an empty part or "2x" is refused. The result counts from 1,
    // unlike the channel index of select_channel.
    if (end == c[at] || *end || ch < 1 || ch > 4) {
        Log_Output(3, LOGMOD_PAGES, "%s: channel [%.16s] out of range\n", who, c[at]);
        return -1;
    }
    return static_cast<int>(ch);
}

// Ids 17 to 20 follow the order of Side, so id - 17 is the side index; ids 1 to 3 move several
// sides together. Both groups share the panel knobs. The row with id -1 ends the table.
const KnobDef crop_knobs[] = {
    {17, "Top", 2, -100, 100, "LOCAL@Panel@Common@Knob0", 0},
    {18, "Left", 2, -100, 100, "LOCAL@Panel@Common@Knob1", 0},
    {19, "Right", 2, -100, 100, "LOCAL@Panel@Common@Knob2", 0},
    {20, "Bottom", 2, -100, 100, "LOCAL@Panel@Common@Knob3", 0},
    {1, "H", 2, -100, 100, "LOCAL@Panel@Common@Knob0", 0},
    {2, "V", 2, 100, -100, "LOCAL@Panel@Common@Knob1", 0},
    {3, "All", 2, -100, 100, "LOCAL@Panel@Common@Knob2", 0},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// Ids match those of softborder_knobs for the same quantity, which is why 2 is left out here.
const KnobDef border_knobs[] = {
    {1, "Width", 2, 0, 100, "LOCAL@Panel@Common@Knob0", 0},
    {3, "Luminance", 2, 0, 100, "LOCAL@Panel@Common@Knob2", 0},
    {4, "Saturation", 2, 0, 100, "LOCAL@Panel@Common@Knob3", 0},
    {5, "Hue", 2, 359.99, 0, "LOCAL@Panel@Common@Knob4", 0},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef softborder_knobs[] = {
    {1, "Width", 2, 0, 100, "LOCAL@Panel@Common@Knob0", 0},
    {2, "Inner Soft", 2, 0, 100, "LOCAL@Panel@Common@Knob1", 0},
    {3, "Luminance", 2, 0, 100, "LOCAL@Panel@Common@Knob2", 0},
    {4, "Saturation", 2, 0, 100, "LOCAL@Panel@Common@Knob3", 0},
    {5, "Hue", 2, 359.99, 0, "LOCAL@Panel@Common@Knob4", 0},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// Step size by number of detents; it grows faster than the count, so quick turns travel further.
// knob_step relies on the last index being 18.
const int knob_calc_tbl[19] = {0,    8,    32,   76,   155,  284,  478,  752,  1121, 1600,
                               2204, 2933, 3787, 4766, 5870, 7099, 8453, 9932, 11536};

double knob_step(const char *detents)
{
    double n = detents ? std::strtod(detents, nullptr) : 0;
    // A whole number of detents; anything that is no number counts as 0.
    if (!(n == n))
        n = 0;
    double a = n < 0 ? -n : n;
    // The limit is tested before the cast, so a huge count never reaches the conversion to int.
    // "-3" gives index 3 and the step -76; "40" is held at 11536.
    int i = a >= 18 ? 18 : static_cast<int>(a);
    return n < 0 ? -knob_calc_tbl[i] : knob_calc_tbl[i];
}

// Minus zero compares equal to zero and is replaced, so that it is not printed as "-0.00".
double shown(double v) { return v == 0 ? 0.0 : v; }

int panel_knob_number(const char *who, const char *path)
{
    static constexpr char kKnob[] = "Panel@Common@Knob";
    const char *n = path + sizeof kKnob - 1;
    // n is read only after the prefix has matched, because a shorter path would end before it.
    if (std::strncmp(path, kKnob, sizeof kKnob - 1) || !*n) {
        Log_Output(3, LOGMOD_PAGES, "%s: knob path [%.64s] refused\n", who, path);
        return -1;
    }
    return static_cast<int>(std::strtol(n, nullptr, 10));
}

bool aspect_changed(const int old[5])
{
    // Compares the caller's copy of five settings with the current ones. The copy is not refreshed
    // here.
    if (!std::memcmp(old, SYS_RefSwrScreenAspect, 5 * sizeof(int)))
        return false;
    GL_CreatePage = GL_NowPage;
    return true;
}

bool number(const char *who, const char *value, double &out)
{
    char *end = nullptr;
    // out is written even when the text is refused, so it may be used only after a true result.
    out = std::strtod(value, &end);
    if (end == value || *end || !(out == out)) {
        Log_Output(3, LOGMOD_PAGES, "%s: value [%.32s] is no number\n", who, value);
        return false;
    }
    return true;
}

void crop_value_tly(const char *who, int side, const char *value, int rect[4], bool show)
{
    double v;
    if (side < 0 || side > 3 || !number(who, value, v))
        return;
    // Far values are held at the ends.
    rect[side] = v >= 1e6 ? 1000000 : v <= -1e6 ? -1000000 : static_cast<int>(v);
    // The edge is stored even if nothing is shown, since crop_knob_step compares it.
    if (!show)
        return;
    // Top also feeds the V knob and Left the H knob, and both feed All in turn. Zeros are fillers
    // that the loop skips.
    static const int Knobs[4][3] = {{17, 2, 0}, {18, 1, 3}, {19, 0, 0}, {20, 0, 0}};
    for (int k : Knobs[side])
        if (k)
            NB_SetVar(k, v);
}

int pattern_channels(const char *pattern)
{
    // Only the first character decides. A null or empty pattern, like any other character, gives
    // 0.
    switch (pattern ? pattern[0] : 0) {
    case '1':
    case '7': return 1;
    case '2': return 2;
    case '3': return 3;
    default: return 0;
    }
}

int users_tly(const char *who, const char *value, int me[8], int func[8])
{
    size_t n = std::strlen(value);
    // Sixteen characters are two for each channel; a longer text is accepted only if "_" follows
    // them.
    if (n < 16 || (n > 16 && value[16] != '_')) {
        Log_Output(3, LOGMOD_PAGES, "%s: VQE status [%.32s] is not 8 channels\n", who, value);
        return -1;
    }
    for (int i = 0; i < 8; i++) {
        // The pair holds bank and user digits. "12FF" at the start gives me[0] = 1, func[0] = 2
        // and -1 in both arrays for channel 1.
        char b = value[2 * i], u = value[2 * i + 1];
        if (b == 'F') {
            me[i] = func[i] = -1;
        } else {
            me[i] = b - '0';
            func[i] = u - '0';
        }
    }
    return 0;
}

int aspect_tly(const char *who, const char *value, char asp[8][8])
{
    char text[1024];
    ktr_strncpy(text, value, sizeof text);
    char *f[5];
    if (SplitVars(text, f, 5) < 5) {
        Log_Output(3, LOGMOD_PAGES, "%s: VQE aspect [%.64s] has fewer than 5 fields\n", who, value);
        return -1;
    }
    // The unit number starts after three characters. A shorter field becomes an empty text, which
    // the check below refuses.
    const char *num = std::strlen(f[0]) > 3 ? f[0] + 3 : "";
    char *end = nullptr;
    errno = 0;
    long unit = std::strtol(num, &end, 10);
    if (end == num || *end || errno) {
        Log_Output(3, LOGMOD_PAGES, "%s: VQE aspect unit [%.16s] refused\n", who, f[0]);
        return -1;
    }
    if (is1080P_3G()) {
        if (unit < 1 || unit > 4) {
            Log_Output(3, LOGMOD_PAGES, "%s: VQE aspect unit %ld out of range\n", who, unit);
            return -1;
        }
        // In this mode a unit covers two channels with one aspect: unit 3 fills entries 4 and 5.
        ktr_strncpy(asp[2 * unit - 2], f[1], 8);
        ktr_strncpy(asp[2 * unit - 1], f[1], 8);
        return 0;
    }
    // Otherwise a unit covers four channels: odd numbers fill entries 0 to 3, even ones 4 to 7.
    int first = (unit & 1) ? 0 : 4;
    for (int i = 0; i < 4; i++)
        ktr_strncpy(asp[first + i], f[1 + i], 8);
    return 0;
}

void next_crop(int bank, int user, int channels, const int me[8], const int func[8], const char asp[8][8],
               int nextcrop[4])
{
    auto wide = [asp](int i) { return std::strcmp(asp[i], "4:3") != 0 ? 1 : 0; };
    // The first channel with this bank and user decides, and the search ends there. Without a
    // match nextcrop keeps its values.
    for (int i = 0; i < 8; i++) {
        if (me[i] != bank || func[i] != user)
            continue;
        nextcrop[0] = wide(i);
        // The remainder test keeps the neighbour in the same group of four and inside the array:
        // channel 3 has none.
        if (channels == 2 && i % 4 <= 2 && me[i + 1] == bank)
            nextcrop[1] = wide(i + 1);
        if (channels == 3 && i % 4 <= 1 && me[i + 1] == bank && me[i + 2] == bank)
            nextcrop[1] = nextcrop[2] = wide(i + 1);
        return;
    }
}

namespace {

// The order is shared by the enum, the edges in rect and the knob ids from 17.
const char *const Side[4] = {"Top", "Left", "Right", "Bottom"};
enum { TOP, LEFT, RIGHT, BOTTOM };

// diff is "diff" for a relative change or empty for an absolute value, as in "#diff-76.00" and
// "#30.00".
void put(const Crop &c, int side, int ch, const char *diff, double v)
{
    Net_SendCommandFormat("put %s@Crop Mode@Crop@%s@%d#%s%.2f", c.prefix, Side[side], ch, diff, shown(v));
}

} // namespace

void crop_knob_step(const Crop &c, int layer, int k, double d)
{
    for (int i = 0; i < 3; i++) {
        if (!c.chsel[i] || !c.active[i])
            continue;
        int ch = i + 1;
        // On a nonzero layer the knob number is the side itself. On layer 0, knob 0 moves left and
        // right, 1 top and bottom, 2 all four.
        if (layer != 0) {
            if (k >= 0 && k <= 3)
                put(c, k, ch, "diff", d);
            continue;
        }
        if (k == 0 || k == 2) {
            put(c, LEFT, ch, "diff", d);
            // A positive step moves the edges towards each other, and the second edge follows only
            // while they have not met. With left -50, right 50 and d = 8, left gets 8 and right
            // -8. A negative step always moves both apart.
            if (c.rect[LEFT] < c.rect[RIGHT] || d < 0)
                put(c, RIGHT, ch, "diff", -d);
        }
        if (k == 1 || k == 2) {
            put(c, TOP, ch, "diff", -d);
            if (c.rect[TOP] > c.rect[BOTTOM] || d < 0)
                put(c, BOTTOM, ch, "diff", d);
        }
    }
}

void crop_input(const Crop &c, int id, double v)
{
    // For H, V and All only the size counts: 30 and -30 both set left to -30 and right to 30.
    // Single sides keep their sign.
    double w = v < 0 ? -v : v;
    for (int i = 0; i < 3; i++) {
        if (!c.chsel[i])
            continue;
        int ch = i + 1;
        if (id >= 17 && id <= 20) {
            put(c, id - 17, ch, "", v);
            continue;
        }
        if (id == 1 || id == 3) {
            put(c, LEFT, ch, "", -w);
            put(c, RIGHT, ch, "", w);
        }
        if (id == 2 || id == 3) {
            put(c, TOP, ch, "", w);
            put(c, BOTTOM, ch, "", -w);
        }
    }
}

void crop_input_mouse(const Crop &c, int id, double v)
{
    if (id < 1 || id > 3)
        return;
    for (int i = 0; i < 3; i++) {
        if (!c.chsel[i])
            continue;
        int ch = i + 1;
        if (id == 2) {
            // V takes positive values only, and a negative one becomes 0. With v = 40, bottom is
            // set to -40 and top to 40.
            double x = v > 0 ? v : 0;
            put(c, BOTTOM, ch, "", -x);
            put(c, TOP, ch, "", x);
            continue;
        }
        // H and All work on the negative side: -40 sets right to 40 and left to -40, and a
        // positive value sets both to 0.
        double x = v < 0 ? v : 0;
        put(c, RIGHT, ch, "", -x);
        put(c, LEFT, ch, "", x);
        if (id == 3) {
            put(c, BOTTOM, ch, "", x);
            put(c, TOP, ch, "", -x);
        }
    }
}

void defaultrecall_crop_cmd(const Crop &c, int id)
{
    static const int H[] = {LEFT, RIGHT, -1}, V[] = {TOP, BOTTOM, -1}, All[] = {TOP, LEFT, RIGHT, BOTTOM, -1};
    static const int Edge[4][2] = {{TOP, -1}, {LEFT, -1}, {RIGHT, -1}, {BOTTOM, -1}};
    // Each list ends in -1, where the sending loop stops. An unknown id gives no list and sends
    // nothing.
    const int *sides = id == 1 ? H : id == 2 ? V : id == 3 ? All : (id >= 17 && id <= 20) ? Edge[id - 17] : nullptr;
    if (!sides)
        return;
    for (int i = 0; i < 3; i++) {
        if (!c.chsel[i] || !c.active[i])
            continue;
        for (const int *s = sides; *s >= 0; s++)
            Net_SendCommandFormat("default %s@Crop Mode@Crop@%s@%d", c.prefix, Side[*s], i + 1);
    }
}

} // namespace vqe_wipe
