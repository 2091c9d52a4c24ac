// Global Effect brick, shadow, 3D mode and combine group select pages: their
// button, knob and list tables and the page objects.
#include "qx2/pages/glbeff/glbeff_pages.h"

#include "qx2/objects/bt_variants.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace {

// Each wraps command strings for a button table entry. cmd2 is for a button that carries two
// commands; in this file the third channel's source selectors use it.
constexpr VqeCmds cmd(const char *c) { return VqeCmds{{c}}; }
constexpr VqeCmds cmd2(const char *c, const char *d) { return VqeCmds{{c, d}}; }

} // namespace

// ---- brick
#define GLB_BRICK(K_BRICK, K_HCROP, K_HCOMP, K_VCROP, K_VCOMP)                                                         \
    {vqe_bt(17, "Brick", nullptr, BT_TOGGLE, cmd("~@Brick#*"), K_BRICK),                                               \
     vqe_bt(33, "Crop", "Side H", BT_SELECTOR, cmd("~@Side H#Crop"), K_HCROP),                                         \
     vqe_bt(34, "Compress", "Side H", BT_SELECTOR, cmd("~@Side H#Compress"), K_HCOMP),                                 \
     vqe_bt(35, "Invert H", "Side H Front", BT_TOGGLE, cmd("~@Side H Front@Invert H#*")),                              \
     vqe_bt(36, "Invert V", "Side H Front", BT_TOGGLE, cmd("~@Side H Front@Invert V#*")),                              \
     vqe_bt(37, "Invert H", "Side H Back", BT_TOGGLE, cmd("~@Side H Back@Invert H#*")),                                \
     vqe_bt(38, "Invert V", "Side H Back", BT_TOGGLE, cmd("~@Side H Back@Invert V#*")),                                \
     vqe_bt(49, "Crop", "Side V", BT_SELECTOR, cmd("~@Side V#Crop"), K_VCROP),                                         \
     vqe_bt(50, "Compress", "Side V", BT_SELECTOR, cmd("~@Side V#Compress"), K_VCOMP),                                 \
     vqe_bt(51, "Invert H", "Side V Front", BT_TOGGLE, cmd("~@Side V Front@Invert H#*")),                              \
     vqe_bt(52, "Invert V", "Side V Front", BT_TOGGLE, cmd("~@Side V Front@Invert V#*")),                              \
     vqe_bt(53, "Invert H", "Side V Back", BT_TOGGLE, cmd("~@Side V Back@Invert H#*")),                                \
     vqe_bt(54, "Invert V", "Side V Back", BT_TOGGLE, cmd("~@Side V Back@Invert V#*")), kVqeButtonEnd}
// Both sides expand the same macro. The command paths start with ~ and name no channel, so the
// five K_ numbers are the only difference between the two tables.
const ButtonDef bt_globaleffect_ch14_brick[] = GLB_BRICK(67, 34, 35, 36, 37);
const ButtonDef bt_globaleffect_ch58_brick[] = GLB_BRICK(71, 38, 39, 40, 41);

// ---- shadow: flat colour knob tables
#define GLB_FLAT(NAME, SRC)                                                                                        \
    const KnobDef NAME[] = {{1, "Luminance", 2, 0, 100, SRC "@Flat Color@Luminance", 0},                          \
                            {2, "Saturation", 2, 0, 100, SRC "@Flat Color@Saturation", 0},                        \
                            {3, "Hue", 2, 359.99, 0, SRC "@Flat Color@Hue", 0},                                   \
                            kVqeKnobEnd}
GLB_FLAT(nb_globaleffect_ch14_shadow_ch1shadowsrc_flatcolor, "~@Ch1 Shadow Source");
GLB_FLAT(nb_globaleffect_ch14_shadow_ch2shadowsrc_flatcolor, "~@Ch2 Shadow Source");
GLB_FLAT(nb_globaleffect_ch14_shadow_ch3shadowsrc_flatcolor, "~@Ch3 Shadow Source");
// The _dp tables spell out the channel pair because one dual-processor page shows two pairs, and
// both pairs call their item Ch1 Shadow Source. Without the pair name in the path, the knobs of
// the two rows could not be told apart.
GLB_FLAT(nb_globaleffect_ch12_shadow_ch1shadowsrc_flatcolor_dp, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow Source");
GLB_FLAT(nb_globaleffect_ch34_shadow_ch1shadowsrc_flatcolor_dp, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow Source");
GLB_FLAT(nb_globaleffect_ch58_shadow_ch5shadowsrc_flatcolor, "~@Ch5 Shadow Source");
GLB_FLAT(nb_globaleffect_ch58_shadow_ch6shadowsrc_flatcolor, "~@Ch6 Shadow Source");
GLB_FLAT(nb_globaleffect_ch58_shadow_ch7shadowsrc_flatcolor, "~@Ch7 Shadow Source");
GLB_FLAT(nb_globaleffect_ch56_shadow_ch1shadowsrc_flatcolor_dp, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow Source");
GLB_FLAT(nb_globaleffect_ch78_shadow_ch1shadowsrc_flatcolor_dp, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow Source");

// ---- shadow: button tables
// The first channel A of a side with its shadow source (knob code K).
#define GLB_SHADOW_FIRST(A, K, FLAT)                                                                                   \
    vqe_bt(17, A "\nShadow", nullptr, BT_TOGGLE, cmd("~@" A " Shadow#*"), K),                                          \
        vqe_bt(18, "Video", A " Shadow Source", BT_SELECTOR, cmd("~@" A " Shadow Source#Video"), 0,                    \
               bt_tly_globaleffect_shadow_source),                                                                     \
        vqe_bt(19, "Flat Color", A " Shadow Source", BT_SELECTOR, cmd("~@" A " Shadow Source#Flat Color"),             \
               vqe_knob(FLAT),                                                                                         \
               bt_tly_globaleffect_shadow_source)
// Channels A, B and C start at buttons 17, 33 and 49, with their source selectors on the next two
// ids. shadow_tally computes ids as 17 + 16k and 18 + 16k, so moving a row here means changing
// that arithmetic too. Choosing a source for C also carries a Shadow#false command for C, which
// the selectors of A and B do not.
#define GLB_SHADOW_SIDE(A, B, C, AB, LOCAL, KA, KB, KC, KAB, FA, FB, FC)                                               \
    {GLB_SHADOW_FIRST(A, KA, FA),                                                                                      \
     vqe_bt(20, AB "\nShadow", nullptr, BT_TOGGLE, cmd(LOCAL "#*"), KAB),                                              \
     vqe_bt(33, B "\nShadow", nullptr, BT_TOGGLE, cmd("~@" B " Shadow#*"), KB),                                        \
     vqe_bt(34, "Video", B " Shadow Source", BT_SELECTOR, cmd("~@" B " Shadow Source#Video")),                         \
     vqe_bt(35, "Flat Color", B " Shadow Source", BT_SELECTOR, cmd("~@" B " Shadow Source#Flat Color"), vqe_knob(FB)), \
     vqe_bt(49, C "\nShadow", nullptr, BT_TOGGLE, cmd("~@" C " Shadow#*"), KC),                                        \
     vqe_bt(50, "Video", C " Shadow Source", BT_SELECTOR,                                                              \
            cmd2("~@" C " Shadow Source#Video", "~@" C " Shadow#false")),                                              \
     vqe_bt(51, "Flat Color", C " Shadow Source", BT_SELECTOR,                                                         \
            cmd2("~@" C " Shadow Source#Flat Color", "~@" C " Shadow#false"), vqe_knob(FC)),                           \
     kVqeButtonEnd}

// These strings serve twice: as the command of button 20 in the tables below, and as the local
// member of kShadow14 and kShadow58. shadow_press recognises the button by comparing the two, so
// both uses must stay the same literal.
#define GLB_LOCAL14 "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc"
#define GLB_LOCAL58 "LOCAL@Global Effect@Ch5-8 Shadow@Shadow Combine Proc"

const ButtonDef bt_globaleffect_ch14_shadow[] = GLB_SHADOW_SIDE(
    "Ch1", "Ch2", "Ch3", "Ch1+Ch2", GLB_LOCAL14, 68, 69, 70, 101, nb_globaleffect_ch14_shadow_ch1shadowsrc_flatcolor,
    nb_globaleffect_ch14_shadow_ch2shadowsrc_flatcolor, nb_globaleffect_ch14_shadow_ch3shadowsrc_flatcolor);
const ButtonDef bt_globaleffect_ch58_shadow[] = GLB_SHADOW_SIDE(
    "Ch5", "Ch6", "Ch7", "Ch5+Ch6", GLB_LOCAL58, 72, 73, 74, 102, nb_globaleffect_ch58_shadow_ch5shadowsrc_flatcolor,
    nb_globaleffect_ch58_shadow_ch6shadowsrc_flatcolor, nb_globaleffect_ch58_shadow_ch7shadowsrc_flatcolor);
// Cut-down table with just the Ch1 row. It reuses the flat colour knobs of the four-channel page,
// so both pages address the same items.
const ButtonDef bt_globaleffect_ch12_shadow[] = {
    GLB_SHADOW_FIRST("Ch1", 68, nb_globaleffect_ch14_shadow_ch1shadowsrc_flatcolor), kVqeButtonEnd};
const ButtonDef bt_globaleffect_ch56_shadow_3d[] = {
    GLB_SHADOW_FIRST("Ch5", 72, nb_globaleffect_ch58_shadow_ch5shadowsrc_flatcolor), kVqeButtonEnd};

// Dual processor: pair P shown as channel A at FIRST (17 or 49).
#define GLB_SH_DP(FIRST, A, P, K, FLAT)                                                                                \
    vqe_bt(FIRST, A "\nShadow", nullptr, BT_TOGGLE, cmd("Global Effect@" P "@Shadow@Ch1 Shadow#*"), K),                \
        vqe_bt(FIRST + 1, "Video", A " Shadow Source", BT_SELECTOR,                                                    \
               cmd("Global Effect@" P "@Shadow@Ch1 Shadow Source#Video")),                                             \
        vqe_bt(FIRST + 2, "Flat Color", A " Shadow Source", BT_SELECTOR,                                               \
               cmd("Global Effect@" P "@Shadow@Ch1 Shadow Source#Flat Color"), vqe_knob(FLAT))
// The caption and the item name differ on purpose. Each pair calls its first channel Ch1, so the
// button captioned Ch3 sends Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow.
const ButtonDef bt_globaleffect_ch14_shadow_dp[] = {
    GLB_SH_DP(17, "Ch1", "Ch1-Ch2", 115, nb_globaleffect_ch12_shadow_ch1shadowsrc_flatcolor_dp),
    GLB_SH_DP(49, "Ch3", "Ch3-Ch4", 116, nb_globaleffect_ch34_shadow_ch1shadowsrc_flatcolor_dp),
    kVqeButtonEnd,
};
const ButtonDef bt_globaleffect_ch58_shadow_dp[] = {
    GLB_SH_DP(17, "Ch5", "Ch5-Ch6", 117, nb_globaleffect_ch56_shadow_ch1shadowsrc_flatcolor_dp),
    GLB_SH_DP(49, "Ch7", "Ch7-Ch8", 118, nb_globaleffect_ch78_shadow_ch1shadowsrc_flatcolor_dp),
    kVqeButtonEnd,
};
// First row of the Ch5-Ch8 table alone, with the same ids, so shadow_dp_proc can serve it with
// pair2 set to -1.
const ButtonDef bt_globaleffect_ch56_shadow_dp[] = {
    GLB_SH_DP(17, "Ch5", "Ch5-Ch6", 117, nb_globaleffect_ch56_shadow_ch1shadowsrc_flatcolor_dp),
    kVqeButtonEnd,
};

// ---- combine group select
#define GLB_CG(ID, CAP, NAME) vqe_bt(ID, CAP, "Combine Gp Select", BT_TOGGLE, cmd("LOCAL@Combine Gp Select@" NAME "#*"))
// The order is fixed by cg_proc: button 17 + i stands for bit i of the group mask and for
// CombineGpSel[i]. Reordering the buttons without reordering that array would enable and light the
// wrong groups.
const ButtonDef bt_globaleffect_ch14_combinegpselect[] = {
    GLB_CG(17, "Ch1+Ch2", "Ch12"),          GLB_CG(18, "Ch2+Ch3", "Ch23"),       GLB_CG(19, "Ch3+Ch4", "Ch34"),
    GLB_CG(20, "Ch1+Ch2\n+Ch3", "Ch123"),   GLB_CG(21, "Ch2+Ch3\n+Ch4", "Ch234"),
    GLB_CG(22, "Ch1+Ch2\n+Ch3+Ch4", "Ch1234"), kVqeButtonEnd,
};
// Here the button offset is the pair within the side, not a bit number: 17 is the first pair and
// 18 the second. Ch34 therefore sits on 18, where the table above has it on 19.
const ButtonDef bt_globaleffect_ch14_combinegpselect_dp[] = {
    GLB_CG(17, "Ch1+Ch2", "Ch12"), GLB_CG(18, "Ch3+Ch4", "Ch34"), kVqeButtonEnd};
// The captions say Ch5 to Ch8 but the item names stay Ch12, Ch23 and so on, counted within the
// side. That lets cg_proc handle both sides with one name list; the side itself comes from
// geff_ch.
const ButtonDef bt_globaleffect_ch58_combinegpselect[] = {
    GLB_CG(17, "Ch5+Ch6", "Ch12"),          GLB_CG(18, "Ch6+Ch7", "Ch23"),       GLB_CG(19, "Ch7+Ch8", "Ch34"),
    GLB_CG(20, "Ch5+Ch6\n+Ch7", "Ch123"),   GLB_CG(21, "Ch6+Ch7\n+Ch8", "Ch234"),
    GLB_CG(22, "Ch5+Ch6\n+Ch7+Ch8", "Ch1234"), kVqeButtonEnd,
};
const ButtonDef bt_globaleffect_ch58_combinegpselect_dp[] = {
    GLB_CG(17, "Ch5+Ch6", "Ch12"), GLB_CG(18, "Ch7+Ch8", "Ch34"), kVqeButtonEnd};

// ---- 3D mode
const ButtonDef glbeff_3dmode_no_buttons[] = {kVqeButtonEnd};
// Column 0 holds the row labels and columns 1 and 2 the two channels; row 0 is Parallax and row 1
// Disparity. threed_create fills the labels and threed_proc the values.
const ListDef ls_globaleffect_ch14_3Dmode[] = {
    {.id = 1, .columns = 3, .rows = 2, .x = 100, .y = 260, .caption = {"", "Ch1", "Ch2"}, .width = {120, 120, 120},
     .single = 1, .report_only = 1},
    {},
};
const ListDef ls_globaleffect_ch58_3Dmode[] = {
    {.id = 1, .columns = 3, .rows = 2, .x = 100, .y = 260, .caption = {"", "Ch5", "Ch6"}, .width = {120, 120, 120},
     .single = 1, .report_only = 1},
    {},
};

// ---- page state
int shadow_combine_proc = 0, shadow_combine58_proc = 0;
// Indexed by channel slot, then kind, then text. Slots 0 and 1 are Ch1 and Ch2, slots 2 and 3 are
// Ch5 and Ch6; kind 0 is Parallax and 1 is Disparity. A value has room for seven characters and
// the terminator.
char Glbeff3DValue[4][2][8];
// Name of the side whose group select page is shown, set by take_side. Ch1-Ch4 and Ch5-Ch8 are
// seven characters each, so they fill the buffer exactly with the terminator.
char geff_ch[8];
// Set while a group select page has its Available and Set items added. Both the single and the
// dual-processor page use it to decide whether leaving must send the matching removes.
int geff_active = 0;
// The index is the bit number in the Available and Set masks and also the offset from button 17.
const char *const CombineGpSel[6] = {"Ch12", "Ch23", "Ch34", "Ch123", "Ch234", "Ch1234"};
// Indexed by pair, where pair = 2 * side + position within the side. The second pair of the
// Ch5-Ch8 side is 2 * 1 + 1 = 3, which gives Ch7-Ch8.
const char *const CombineDevDP[4] = {"Ch1-Ch2", "Ch3-Ch4", "Ch5-Ch6", "Ch7-Ch8"};

namespace {

// Anything but the exact text true counts as false, a null pointer included.
bool is_true(const char *v) { return v && !std::strcmp(v, "true"); }
// Two null pointers do not compare equal here: a null on either side gives false.
bool eq(const char *a, const char *b) { return a && b && !std::strcmp(a, b); }

// ---- brick: the variants without a three-channel group show the table
// greyed.
int brick_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
// Like the other create functions here, it returns 1 when the page is left and 0 when it is
// entered. The ids greyed on entry are the full set in GLB_BRICK, so a button added to that macro
// must be added here as well.
int brick_create(int on)
{
    if (!on)
        return 1;
    vqe_grey({17});
    vqe_grey_range(33, 38);
    vqe_grey_range(49, 54);
    return 0;
}

// ---- shadow of a side of four channels
struct ShadowSide {
    // The side uses three flags from here on: link, link + 1 and link + 2, which are 1 to 3 for
    // Ch1-Ch4 and 5 to 7 for Ch5-Ch8. In order they decide whether the shadow buttons 17, 33 and
    // 49 are usable.
    int link;            // index of the first link flag (SYS_CombineCh[link] is L12 or L56)
    // Last reported state of the linked pair's shadow. It lives outside the page, so it survives
    // leaving and is shown again on the next entry.
    int *proc;           // the kept two-channel shadow
    const char *group;   // "Global Effect@Ch1-Ch4@Shadow@"
    const char *pair1;   // "Ch1+Ch2"
    const char *pair2;   // "Ch2+Ch3"
    const char *ch1, *ch2; // "Ch1", "Ch2"
    const char *local;   // the local item of button 20
};
const ShadowSide kShadow14 = {1, &shadow_combine_proc, "Global Effect@Ch1-Ch4@Shadow@", "Ch1+Ch2", "Ch2+Ch3",
                              "Ch1", "Ch2", GLB_LOCAL14};
const ShadowSide kShadow58 = {5, &shadow_combine58_proc, "Global Effect@Ch5-Ch8@Shadow@", "Ch5+Ch6", "Ch6+Ch7",
                              "Ch5", "Ch6", GLB_LOCAL58};

// A two-channel shadow needs a group of at least three channels, hence two adjacent links. Flags
// 1,1,0 or 1,1,1 give the first pair, 0,1,1 gives the second, and 1,0,1 gives neither. The second
// pair requires the first flag to be clear, so both can never hold at once.
bool first_pair(const ShadowSide &s) { return SYS_CombineCh[s.link] && SYS_CombineCh[s.link + 1]; }
bool second_pair(const ShadowSide &s)
{
    return !SYS_CombineCh[s.link] && SYS_CombineCh[s.link + 1] && SYS_CombineCh[s.link + 2];
}
// Pair k (0 first, 1 second) is the linked one.
bool pair_linked(const ShadowSide &s, int k) { return k == 0 ? first_pair(s) : second_pair(s); }

// Sends the kept flag under button 20's own item name, as though it were a report for that button.
// Needed because the real item is named after whichever pair is linked, while button 20 has one
// fixed local name.
void shadow_show_proc(const ShadowSide &s)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", s.local, *s.proc ? "true" : "false");
    SendDummyTally(line);
}

int shadow_create(const ShadowSide &s, int on)
{
    // Both pair items are removed whatever the link flags say now, mirroring the unconditional
    // adds below. Making either half depend on the flags could leave an add without its remove if
    // the links change while the page is open.
    if (!on) {
        Net_SendCommandFormat("remove %s%s Shadow", s.group, s.pair1);
        Net_SendCommandFormat("remove %s%s Shadow", s.group, s.pair2);
        return 1;
    }
    Net_SendCommandFormat("add %s%s Shadow", s.group, s.pair1);
    Net_SendCommandFormat("add %s%s Shadow", s.group, s.pair2);
    // Each channel's shadow button depends on the link to the next channel: Ch1 needs the first
    // flag, Ch2 the second and Ch3 the third.
    if (!SYS_CombineCh[s.link])
        vqe_grey({17});
    if (!SYS_CombineCh[s.link + 1])
        vqe_grey({33});
    if (!SYS_CombineCh[s.link + 2])
        vqe_grey({49});
    // Static, so the caption text stays valid after this function returns. Each side has its own
    // row, so formatting the captions of one side does not overwrite those of the other.
    static char cap1[2][24], cap2[2][24];
    int k = s.link == 1 ? 0 : 1;
    std::snprintf(cap1[k], sizeof cap1[k], "%s\nShadow", s.pair1);
    std::snprintf(cap2[k], sizeof cap2[k], "%s\nShadow", s.pair2);
    // Button 20 serves whichever pair is linked, so its caption changes with the links. With no
    // three-channel group it is disabled and keeps the caption it had.
    if (first_pair(s)) {
        BT_SetCaption(20, cap1[k]);
        BT_SetDisable(20, 0);
    } else if (second_pair(s)) {
        BT_SetCaption(20, cap2[k]);
        BT_SetDisable(20, 0);
    } else {
        BT_SetDisable(20, 1);
    }
    shadow_show_proc(s);
    return 0;
}

// The two source buttons from `first` on: enabled while `on`, else greyed.
void shadow_sources(int first, bool on)
{
    // Takes the id of the Video button; Flat Color must be the id right after it.
    BT_SetDisable(first, !on);
    BT_SetDisable(first + 1, !on);
}

int shadow_tally(const ShadowSide &s, const char *path, const char *value)
{
    // Reports outside this side's group are ignored. The rest of the path is then compared whole,
    // so Ch1 Shadow does not match Ch1 Shadow Source.
    size_t g = std::strlen(s.group);
    if (std::strncmp(path, s.group, g) != 0)
        return 0;
    const char *item = path + g;
    char name[32];
    // Channel k of the side (buttons 17 + 16k on, 18 + 16k and 19 + 16k its
    // sources) and pair k, whose shadow is the kept one while it is linked.
    const char *ch[2] = {s.ch1, s.ch2}, *pair[2] = {s.pair1, s.pair2};
    for (int k = 0; k < 2; k++) {
        std::snprintf(name, sizeof name, "%s Shadow", ch[k]);
        if (eq(item, name)) {
            // A pair's shadow uses the source buttons of its first channel: Ch1+Ch2 goes with 18
            // and 19, Ch2+Ch3 with 34 and 35. The sources therefore stay enabled when the
            // channel's own shadow goes off while the linked pair's shadow, read from button 20,
            // is still on.
            shadow_sources(18 + 16 * k, is_true(value) || (pair_linked(s, k) && BT_GetOnOff(20)));
            return 0;
        }
    }
    for (int k = 0; k < 2; k++) {
        std::snprintf(name, sizeof name, "%s Shadow", pair[k]);
        if (eq(item, name)) {
            // Both pairs are added on entry, so reports can arrive for the one that is not linked.
            // Those must not change the kept flag, which button 20 shows for the linked pair.
            if (pair_linked(s, k)) {
                *s.proc = is_true(value) ? 1 : 0;
                shadow_show_proc(s);
            }
            // Counterpart of the channel case above: when the pair's shadow goes off, the sources
            // stay enabled as long as the channel's own button is lit.
            shadow_sources(18 + 16 * k, is_true(value) || BT_GetOnOff(17 + 16 * k));
            return 0;
        }
    }
    return 0;
}

int shadow_press(const ShadowSide &s, const char *path, intptr_t move_only)
{
    // The local name exists just on the panel, so the press has to be translated into a command
    // for the real pair item. Other buttons' presses fall through here untouched.
    if (move_only || !path || std::strcmp(path, s.local) != 0)
        return 0;
    const char *pair = first_pair(s) ? s.pair1 : second_pair(s) ? s.pair2 : nullptr;
    if (!pair)
        return 0;
    // Sends the opposite of the kept flag but does not change the flag itself; shadow_tally does
    // that when the report comes back. With the flag at 1 and Ch1+Ch2 linked, the command is put
    // Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow#false.
    Net_SendCommandFormat("put %s%s Shadow#%s", s.group, pair, *s.proc ? "false" : "true");
    return 0;
}

// Reports need both path and value to be non-zero; a press needs just the path and passes cx on as
// the move-only flag.
int shadow_proc(const ShadowSide &s, int msg, intptr_t ax, intptr_t bx, intptr_t cx)
{
    if (msg == MSG_COMMAND && ax && bx)
        return shadow_tally(s, MsgText(ax), MsgText(bx));
    if (msg == LMSG_BTNSEL && ax)
        return shadow_press(s, MsgText(ax), cx);
    return 0;
}

// PageProcDef holds plain function pointers with no argument for the side, so these wrappers bind
// it.
int shadow14_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t) { return shadow_proc(kShadow14, msg, ax, bx, cx); }
int shadow14_create(int on) { return shadow_create(kShadow14, on); }
int shadow58_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t) { return shadow_proc(kShadow58, msg, ax, bx, cx); }
int shadow58_create(int on) { return shadow_create(kShadow58, on); }

// ---- shadow of one pair (model 5, 3D)
int shadow12_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // This page has Ch1's row and no pair shadow, so the two source buttons simply follow Ch1
    // Shadow: value true enables 18 and 19, any other value disables them.
    if (msg == MSG_COMMAND && ax && bx && eq(MsgText(ax), "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow")) {
        int d = !is_true(MsgText(bx));
        BT_SetDisable(18, d);
        BT_SetDisable(19, d);
    }
    return 0;
}
int shadow12_create(int on)
{
    if (!on)
        return 1;
    if (!SYS_CombineCh[1])
        vqe_grey({17});
    return 0;
}

// ---- dual-processor shadow: pairs (first, second) of SYS_CombineDP; the
// second pair is absent on the Ch5-Ch6 only page.
struct ShadowDP {
    int pair1, pair2;       // pair indices 0-3, -1 none
    // Compared with SYS_MyVqeMax on entry. kShDP58 uses 3, so a count of 3 or less greys the whole
    // second row and 4 leaves it usable.
    int max_for_second;     // the second pair is greyed with at most this many processors (-1 never)
};
constexpr ShadowDP kShDP14 = {0, 1, -1};
constexpr ShadowDP kShDP58 = {2, 3, 3};
constexpr ShadowDP kShDP56 = {2, -1, -1};

int shadow_dp_create(const ShadowDP &s, int on)
{
    if (!on)
        return 1;
    // SYS_CombineDP holds two entries per pair and the first of them is tested here: pair 0 reads
    // index 0, pair 3 reads index 6.
    if (!SYS_CombineDP[2 * s.pair1])
        vqe_grey({17});
    if (s.pair2 >= 0 && !SYS_CombineDP[2 * s.pair2])
        vqe_grey({49});
    // Greys the source buttons too, because with too few processors the whole row is out of use; a
    // missing link above greys just the shadow button.
    if (s.max_for_second >= 0 && SYS_MyVqeMax <= s.max_for_second)
        vqe_grey({49, 50, 51});
    return 0;
}

int shadow_dp_proc(const ShadowDP &s, int msg, intptr_t ax, intptr_t bx)
{
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    const char *path = MsgText(ax);
    int d = !is_true(MsgText(bx));
    char want[96];
    // Both pairs report an item called Ch1 Shadow, so the whole path with the pair name has to
    // match. Pair 3 gives Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow, which drives buttons 50 and 51.
    std::snprintf(want, sizeof want, "Global Effect@%s@Shadow@Ch1 Shadow", CombineDevDP[s.pair1]);
    if (eq(path, want)) {
        BT_SetDisable(18, d);
        BT_SetDisable(19, d);
        return 0;
    }
    if (s.pair2 >= 0) {
        std::snprintf(want, sizeof want, "Global Effect@%s@Shadow@Ch1 Shadow", CombineDevDP[s.pair2]);
        if (eq(path, want)) {
            BT_SetDisable(50, d);
            BT_SetDisable(51, d);
        }
    }
    return 0;
}

int shdp14_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return shadow_dp_proc(kShDP14, msg, ax, bx); }
int shdp14_create(int on) { return shadow_dp_create(kShDP14, on); }
int shdp58_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return shadow_dp_proc(kShDP58, msg, ax, bx); }
int shdp58_create(int on) { return shadow_dp_create(kShDP58, on); }
int shdp56_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return shadow_dp_proc(kShDP56, msg, ax, bx); }
int shdp56_create(int on) { return shadow_dp_create(kShDP56, on); }

// ---- 3D mode
struct Side3D {
    const char *group; // "Global Effect@Ch1-Ch4@3D Mode@"
    const char *c1, *c2; // "1ch", "2ch"
    int slot;          // first slot of Glbeff3DValue: 0 (Ch1, Ch2) or 2 (Ch5, Ch6)
};
constexpr Side3D k3D14 = {"Global Effect@Ch1-Ch4@3D Mode@", "1ch", "2ch", 0};
constexpr Side3D k3D58 = {"Global Effect@Ch5-Ch8@3D Mode@", "5ch", "6ch", 2};
const char *const kKind3D[2] = {"Parallax", "Disparity"};

int threed_create(const Side3D &s, int on)
{
    // Entering and leaving run the same loop with a different verb, so the four items added are
    // exactly the four removed. One of them is Global Effect@Ch1-Ch4@3D Mode@Parallax@1ch
    // Parallax.
    const char *verb = on ? "add" : "remove";
    for (int r = 0; r < 2; r++) {
        Net_SendCommandFormat("%s %s%s@%s %s", verb, s.group, kKind3D[r], s.c1, kKind3D[r]);
        Net_SendCommandFormat("%s %s%s@%s %s", verb, s.group, kKind3D[r], s.c2, kKind3D[r]);
        if (on)
            LS_SetData(1, 0, r, kKind3D[r]);
    }
    if (!on)
        return 1;
    if (SYS_3DMode == 0)
        vqe_grey({49, 50});
    return 0;
}

int threed_proc(const Side3D &s, int msg, intptr_t ax, intptr_t bx)
{
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    const char *path = MsgText(ax);
    size_t g = std::strlen(s.group);
    if (std::strncmp(path, s.group, g) != 0)
        return 0;
    char name[64];
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++) {
            // Rebuilds the names added in threed_create, so the two formats must change together.
            // On the Ch5-Ch8 side, Disparity@6ch Disparity matches at r = 1, c = 1: the text goes
            // to Glbeff3DValue[3][1] and is shown in column 2, row 1.
            std::snprintf(name, sizeof name, "%s@%s %s", kKind3D[r], c ? s.c2 : s.c1, kKind3D[r]);
            if (!std::strcmp(path + g, name)) {
                char *slot = Glbeff3DValue[s.slot + c][r];
                glbeff_3d_copy(slot, MsgText(bx));
                LS_SetData(1, c + 1, r, slot);
                LS_RedrawData(1);
                return 0;
            }
        }
    return 0;
}

int td14_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return threed_proc(k3D14, msg, ax, bx); }
int td14_create(int on) { return threed_create(k3D14, on); }
int td58_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return threed_proc(k3D58, msg, ax, bx); }
int td58_create(int on) { return threed_create(k3D58, on); }

// ---- combine group select
// The side of the shown page from its path: 0 "Ch1-Ch4", 1 "Ch5-Ch8".
int take_side()
{
    // The second level of the current page path names the side. With no path or a shorter one the
    // name becomes empty and the result is side 0.
    const char *side = (GL_NowTree && GL_NowTree[0] && GL_NowTree[1]) ? GL_NowTree[1] : "";
    std::snprintf(geff_ch, sizeof geff_ch, "%s", side);
    return !std::strcmp(geff_ch, "Ch5-Ch8") ? 1 : 0;
}

int cg_create(int on)
{
    if (!on) {
        // geff_ch still holds the side taken on entry, so the removes name the same items as the
        // adds even if the current path has already moved on.
        if (geff_active) {
            Net_SendCommandFormat("remove Global Effect@%s@Combine Gp Select@Available", geff_ch);
            Net_SendCommandFormat("remove Global Effect@%s@Combine Gp Select@Set", geff_ch);
        }
        geff_active = 0;
        return 1;
    }
    // Cleared before the model check, so an entry that ends with the page greyed does not make the
    // next leave send removes.
    geff_active = 0;
    int side = take_side();
    int m = GL_VqeModel[side];
    // Models 0, 1 and 3, or a zero SDI interface entry, rule out group selection: the six buttons
    // are greyed and nothing is added, so no reports are requested for them.
    if (m == 0 || m == 1 || m == 3 || GL_VqeSdiIF[side] == 0) {
        vqe_grey_range(17, 22);
        return 0;
    }
    // In 3D mode 1 just the first pair can be grouped. cg_proc applies the same limit to each
    // Available report; without that, a report would enable buttons 18 to 22 again.
    if (SYS_3DMode == 1)
        vqe_grey_range(18, 22);
    geff_active = 1;
    Net_SendCommandFormat("add Global Effect@%s@Combine Gp Select@Available", geff_ch);
    Net_SendCommandFormat("add Global Effect@%s@Combine Gp Select@Set", geff_ch);
    return 0;
}

int cg_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx) {
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (std::strstr(path, "Combine Gp Select@Available")) {
            int v;
            // A value that cannot be decoded is dropped, leaving buttons and lamps as they were.
            if (glbeff_group_bits(value, &v) != 0)
                return 0;
            // Bit i belongs to button 17 + i. A mask of 9 has bits 0 and 3 set, so 17 and 20 are
            // enabled and the other four disabled; in 3D mode 1 just 17 remains.
            for (int i = 0; i < 6; i++) {
                int on = (v >> i) & 1;
                if (SYS_3DMode == 1 && i > 0)
                    on = 0;
                BT_SetDisable(17 + i, on ? 0 : 1);
            }
        } else if (std::strstr(path, "Combine Gp Select@Set")) {
            int v;
            if (glbeff_group_bits(value, &v) != 0)
                return 0;
            char line[96];
            // Each of the six groups gets an explicit true or false, so a group dropped from the
            // mask also loses its lamp.
            for (int i = 0; i < 6; i++) {
                std::snprintf(line, sizeof line, "LOCAL@Combine Gp Select@%s#%s", CombineGpSel[i],
                              ((v >> i) & 1) ? "true" : "false");
                SendDummyTally(line);
            }
        }
        return 0;
    }
    if (msg == LMSG_BTNSEL && ax) {
        const char *path = MsgText(ax);
        static const char kPrefix[] = "LOCAL@Combine Gp Select@";
        if (std::strncmp(path, kPrefix, sizeof kPrefix - 1) != 0)
            return 0;
        for (int i = 0; i < 6; i++)
            if (!std::strcmp(path + sizeof kPrefix - 1, CombineGpSel[i])) {
                // The command carries the mask of the one pressed group, not the whole selection.
                // Button 20 is i = 3 and sends 8, to Reset if its lamp is lit and otherwise to
                // Set.
                Net_SendCommandFormat("put Global Effect@%s@Combine Gp Select@%s#%d", geff_ch,
                                      BT_GetOnOff(17 + i) ? "Reset" : "Set", 1 << i);
                break;
            }
    }
    return 0;
}

// Dual processor: the two pairs of the side (pair indices 2 side, 2 side + 1).
int cg_dp_side = 0;

int cg_dp_create(int on)
{
    if (!on) {
        // The flag is set once at least one pair was added, and leaving then sends removes for
        // both pairs of the remembered side.
        if (geff_active)
            for (int p = 0; p < 2; p++) {
                Net_SendCommandFormat("remove Global Effect@%s@Combine Gp Select@Available",
                                      CombineDevDP[2 * cg_dp_side + p]);
                Net_SendCommandFormat("remove Global Effect@%s@Combine Gp Select@Set", CombineDevDP[2 * cg_dp_side + p]);
            }
        geff_active = 0;
        return 1;
    }
    geff_active = 0;
    // Must be set before the loop: the pair numbers here, in cg_dp_proc and in the later removes
    // are all derived from it.
    cg_dp_side = take_side();
    for (int p = 0; p < 2; p++) {
        int pair = 2 * cg_dp_side + p;
        int m = GL_VqeModelDP[pair];
        // Same model rule as cg_create, but applied per pair, so one pair can be usable while the
        // other is greyed. The SDI entry is looked up by side, not by pair.
        if (m > 1 && m != 3 && GL_VqeSdiIFDP[cg_dp_side]) {
            geff_active = 1;
            Net_SendCommandFormat("add Global Effect@%s@Combine Gp Select@Available", CombineDevDP[pair]);
            Net_SendCommandFormat("add Global Effect@%s@Combine Gp Select@Set", CombineDevDP[pair]);
        } else {
            vqe_grey({17 + p});
        }
    }
    return 0;
}

int cg_dp_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx) {
        const char *path = MsgText(ax), *value = MsgText(bx);
        char want[96];
        for (int p = 0; p < 2; p++) {
            int pair = 2 * cg_dp_side + p;
            std::snprintf(want, sizeof want, "Global Effect@%s@Combine Gp Select@Available", CombineDevDP[pair]);
            if (eq(path, want)) {
                int v;
                // A pair has one possible group, so just bit 0 of the mask matters.
                if (glbeff_group_bits(value, &v) == 0)
                    BT_SetDisable(17 + p, (v & 1) ? 0 : 1);
                return 0;
            }
            std::snprintf(want, sizeof want, "Global Effect@%s@Combine Gp Select@Set", CombineDevDP[pair]);
            if (eq(path, want)) {
                int v;
                // A clear bit 0 leaves the lamp as it is.
                if (glbeff_group_bits(value, &v) == 0 && (v & 1))
                    SendDummyTally(p ? "LOCAL@Combine Gp Select@Ch34#true" : "LOCAL@Combine Gp Select@Ch12#true");
                return 0;
            }
        }
        return 0;
    }
    if (msg == LMSG_BTNSEL && ax) {
        const char *path = MsgText(ax);
        // The local names are the same on both sides, so on the Ch5-Ch8 page Ch34 means the second
        // pair, Ch7-Ch8.
        int p = eq(path, "LOCAL@Combine Gp Select@Ch12") ? 0 : eq(path, "LOCAL@Combine Gp Select@Ch34") ? 1 : -1;
        if (p < 0)
            return 0;
        // The mask is 1 for either button because the device name already selects the pair, and
        // its one group is bit 0.
        Net_SendCommandFormat("put Global Effect@%s@Combine Gp Select@%s#%d", CombineDevDP[2 * cg_dp_side + p],
                              BT_GetOnOff(17 + p) ? "Reset" : "Set", 1);
    }
    return 0;
}

} // namespace

const PageProcDef pc_globaleffect_ch14_brick_gray_out = {brick_proc, brick_create};
const PageProcDef pc_globaleffect_ch58_brick_gray_out = {brick_proc, brick_create};
const PageProcDef pc_globaleffect_ch14_shadow = {shadow14_proc, shadow14_create};
const PageProcDef pc_globaleffect_ch58_shadow = {shadow58_proc, shadow58_create};
const PageProcDef pc_globaleffect_ch12_shadow = {shadow12_proc, shadow12_create};
const PageProcDef pc_globaleffect_ch14_shadow_dp = {shdp14_proc, shdp14_create};
const PageProcDef pc_globaleffect_ch58_shadow_dp = {shdp58_proc, shdp58_create};
const PageProcDef pc_globaleffect_ch56_shadow_dp = {shdp56_proc, shdp56_create};
const PageProcDef pc_globaleffect_ch14_3Dmode = {td14_proc, td14_create};
const PageProcDef pc_globaleffect_ch58_3Dmode = {td58_proc, td58_create};
// There is no separate object for Ch5-Ch8: cg_create and cg_dp_create read the side from the page
// path, unlike the shadow and 3D pages, which bind it in their wrappers.
const PageProcDef pc_globaleffect_ch14_combinegpselect = {cg_proc, cg_create};
const PageProcDef pc_globaleffect_ch14_combinegpselect_dp = {cg_dp_proc, cg_dp_create};

// Returns the pages to their start state, including the combine arrays shared with other pages.
// With geff_active cleared, a group select page left afterwards sends no removes.
void glbeff_pages_reset()
{
    shadow_combine_proc = shadow_combine58_proc = 0;
    std::memset(Glbeff3DValue, 0, sizeof Glbeff3DValue);
    std::memset(geff_ch, 0, sizeof geff_ch);
    geff_active = 0;
    cg_dp_side = 0;
    for (int i = 0; i < 3; i++)
        Combine1_Ch14[i] = Combine2_Ch14[i] = Combine1_Ch58[i] = Combine2_Ch58[i] = 0;
    std::memset(CombineCh14_DP, 0, sizeof CombineCh14_DP);
    std::memset(CombineCh58_DP, 0, sizeof CombineCh58_DP);
}
