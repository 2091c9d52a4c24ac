// Global Effect combiner priority pages of Ch1-Ch4 and Ch5-Ch8: the button
// and knob tables of every combine-group shape, and the page objects that
// grey the manual priority buttons while an automatic ordering is on.
#include "qx2/pages/glbeff/glbeff_pages.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstring>

namespace {

// Wraps one command string in a VqeCmds, with the inner braces filling its first element. Being
// constexpr, it can be used inside the constant button tables below. The pointer is stored as
// given, so the argument should be a string literal or something that lives as long.
constexpr VqeCmds cmd(const char *c) { return VqeCmds{{c}}; }

// One knob of 0 to 100 with two decimals.
#define GLB_KNOB(N, CAP, PATH) {N, CAP, 2, 0, 100, PATH, 0}

} // namespace

// ---- knob tables (the same templates serve both sides: "~" is the page's
// own path)
#define GLB_MIX1 {GLB_KNOB(1, "Mix", "~@Mix@Mix"), kVqeKnobEnd}
// The caption and the last path part say Soft, but the knob sits under the Depth item. The Mix
// tables likewise sit under Mix, so both knob sets hang below the toggle button that shows them.
#define GLB_SOFT1 {GLB_KNOB(1, "Soft", "~@Depth@Soft"), kVqeKnobEnd}
// The knob number, the caption and the last path part count up together. A group of n channels
// under one combiner gets n-1 knobs of a sort: one for two channels, two for three and three for
// four.
#define GLB_MIX2 {GLB_KNOB(1, "Mix1", "~@Mix@Mix1"), GLB_KNOB(2, "Mix2", "~@Mix@Mix2"), kVqeKnobEnd}
#define GLB_SOFT2 {GLB_KNOB(1, "Soft1", "~@Depth@Soft1"), GLB_KNOB(2, "Soft2", "~@Depth@Soft2"), kVqeKnobEnd}
#define GLB_MIX3                                                                                                  \
    {GLB_KNOB(1, "Mix1", "~@Mix@Mix1"), GLB_KNOB(2, "Mix2", "~@Mix@Mix2"), GLB_KNOB(3, "Mix3", "~@Mix@Mix3"),     \
     kVqeKnobEnd}
// kVqeKnobEnd closes the list, as in the other knob tables. No table carries a count, so a new
// knob has to go before that end row.
#define GLB_SOFT3                                                                                                 \
    {GLB_KNOB(1, "Soft1", "~@Depth@Soft1"), GLB_KNOB(2, "Soft2", "~@Depth@Soft2"),                                \
     GLB_KNOB(3, "Soft3", "~@Depth@Soft3"), kVqeKnobEnd}

// Tables made from the same template have equal contents but keep their own names, so one page's
// knobs can be changed without touching another's. What sets them apart at run time is the path
// that "~" stands for.
const KnobDef nb_globaleffect_combinerch12_mix[] = GLB_MIX1;
const KnobDef nb_globaleffect_combinerch12_depth[] = GLB_SOFT1;
const KnobDef nb_globaleffect_combinerch123_mix[] = GLB_MIX2;
const KnobDef nb_globaleffect_combinerch123_depth[] = GLB_SOFT2;
const KnobDef nb_globaleffect_combinerch23_mix[] = GLB_MIX1;
const KnobDef nb_globaleffect_combinerch23_depth[] = GLB_SOFT1;
const KnobDef nb_globaleffect_combinerch234_mix[] = GLB_MIX2;
const KnobDef nb_globaleffect_combinerch234_depth[] = GLB_SOFT2;
const KnobDef nb_globaleffect_combinerch34_mix[] = GLB_MIX1;
const KnobDef nb_globaleffect_combinerch34_depth[] = GLB_SOFT1;
// With two combiners the item name itself carries the combiner, as in "~@Combiner1 Mix@Mix1". The
// shared templates use a plain "~@Mix" and do not fit, so these four tables are written out.
const KnobDef nb_globaleffect_combinerch1234_combiner1mix[] = {
    GLB_KNOB(1, "Mix1", "~@Combiner1 Mix@Mix1"), kVqeKnobEnd};
// The knob number is 1 although the caption is Mix2: the number counts knobs within this table,
// while the caption and the path count combiners across the page.
const KnobDef nb_globaleffect_combinerch1234_combiner2mix[] = {
    GLB_KNOB(1, "Mix2", "~@Combiner2 Mix@Mix2"), kVqeKnobEnd};
const KnobDef nb_globaleffect_combinerch1234_combiner1depth[] = {
    GLB_KNOB(1, "Soft1", "~@Combiner1 Depth@Soft1"), kVqeKnobEnd};
const KnobDef nb_globaleffect_combinerch1234_combiner2depth[] = {
    GLB_KNOB(1, "Soft2", "~@Combiner2 Depth@Soft2"), kVqeKnobEnd};
const KnobDef nb_globaleffect_combinerch1234_4ch_mix[] = GLB_MIX3;
const KnobDef nb_globaleffect_combinerch1234_4ch_depth[] = GLB_SOFT3;

const KnobDef nb_globaleffect_combinerch56_mix[] = GLB_MIX1;
const KnobDef nb_globaleffect_combinerch56_depth[] = GLB_SOFT1;
const KnobDef nb_globaleffect_combinerch567_mix[] = GLB_MIX2;
const KnobDef nb_globaleffect_combinerch567_depth[] = GLB_SOFT2;
const KnobDef nb_globaleffect_combinerch67_mix[] = GLB_MIX1;
const KnobDef nb_globaleffect_combinerch67_depth[] = GLB_SOFT1;
const KnobDef nb_globaleffect_combinerch678_mix[] = GLB_MIX2;
const KnobDef nb_globaleffect_combinerch678_depth[] = GLB_SOFT2;
const KnobDef nb_globaleffect_combinerch78_mix[] = GLB_MIX1;
const KnobDef nb_globaleffect_combinerch78_depth[] = GLB_SOFT1;
const KnobDef nb_globaleffect_combinerch5678_combiner1mix[] = {
    GLB_KNOB(1, "Mix1", "~@Combiner1 Mix@Mix1"), kVqeKnobEnd};
const KnobDef nb_globaleffect_combinerch5678_combiner2mix[] = {
    GLB_KNOB(1, "Mix2", "~@Combiner2 Mix@Mix2"), kVqeKnobEnd};
const KnobDef nb_globaleffect_combinerch5678_combiner1depth[] = {
    GLB_KNOB(1, "Soft1", "~@Combiner1 Depth@Soft1"), kVqeKnobEnd};
const KnobDef nb_globaleffect_combinerch5678_combiner2depth[] = {
    GLB_KNOB(1, "Soft2", "~@Combiner2 Depth@Soft2"), kVqeKnobEnd};
const KnobDef nb_globaleffect_combinerch5678_4ch_mix[] = GLB_MIX3;
const KnobDef nb_globaleffect_combinerch5678_4ch_depth[] = GLB_SOFT3;

// Builds a whole knob table with a full path instead of "~", because a dual-processor page
// addresses two pairs whose paths differ. PAIR "Ch1-Ch2", ITEM "Depth" and CAP "Soft" give "Global
// Effect@Ch1-Ch2@Combiner Priority@Depth@Soft". The arguments must be string literals, since they
// are joined by literal concatenation, and the caller writes the closing semicolon.
#define GLB_PAIR_KNOB(NAME, PAIR, ITEM, CAP)                                                                       \
    const KnobDef NAME[] = {GLB_KNOB(1, CAP, "Global Effect@" PAIR "@Combiner Priority@" ITEM "@" CAP), kVqeKnobEnd}
GLB_PAIR_KNOB(nb_globaleffect_combinerch12_mix_dp, "Ch1-Ch2", "Mix", "Mix");
GLB_PAIR_KNOB(nb_globaleffect_combinerch34_mix_dp, "Ch3-Ch4", "Mix", "Mix");
// For Depth the item and the caption differ, so they are separate arguments. Passing "Depth" twice
// would compile but give a path ending in Depth@Depth.
GLB_PAIR_KNOB(nb_globaleffect_combinerch12_depth_dp, "Ch1-Ch2", "Depth", "Soft");
GLB_PAIR_KNOB(nb_globaleffect_combinerch34_depth_dp, "Ch3-Ch4", "Depth", "Soft");
GLB_PAIR_KNOB(nb_globaleffect_combinerch56_mix_dp, "Ch5-Ch6", "Mix", "Mix");
GLB_PAIR_KNOB(nb_globaleffect_combinerch78_mix_dp, "Ch7-Ch8", "Mix", "Mix");
GLB_PAIR_KNOB(nb_globaleffect_combinerch56_depth_dp, "Ch5-Ch6", "Depth", "Soft");
GLB_PAIR_KNOB(nb_globaleffect_combinerch78_depth_dp, "Ch7-Ch8", "Depth", "Soft");

// ---- button tables
// Two channels A and B with one combiner.
#define GLB_BT_TWO(A, B, MIX, DEPTH)                                                                                   \
    {vqe_bt(17, A, "@Priority1", BT_SELECTOR, cmd("~@Priority1#" A)),                                                  \
     vqe_bt(18, B, "@Priority1", BT_SELECTOR, cmd("~@Priority1#" B)),                                                  \
     vqe_bt(19, "Auto", nullptr, BT_TOGGLE, cmd("~@Auto#*")),                                                          \
     vqe_bt(20, "Mix", nullptr, BT_TOGGLE, cmd("~@Mix#*"), vqe_knob(MIX)),                                             \
     vqe_bt(21, "Depth", nullptr, BT_TOGGLE, cmd("~@Depth#*"), vqe_knob(DEPTH)),                                       \
     vqe_bt(33, A, "@Priority2", BT_SELECTOR, cmd("~@Priority2#" A)),                                                  \
     vqe_bt(34, B, "@Priority2", BT_SELECTOR, cmd("~@Priority2#" B)),                                                  \
     kVqeButtonEnd}
// Three channels A, B and C with one combiner.
#define GLB_BT_THREE(A, B, C, MIX, DEPTH)                                                                              \
    {vqe_bt(17, A, "@Priority1", BT_SELECTOR, cmd("~@Priority1#" A)),                                                  \
     vqe_bt(18, B, "@Priority1", BT_SELECTOR, cmd("~@Priority1#" B)),                                                  \
     vqe_bt(19, C, "@Priority1", BT_SELECTOR, cmd("~@Priority1#" C)),                                                  \
     vqe_bt(20, "Auto", nullptr, BT_TOGGLE, cmd("~@Auto#*")),                                                          \
     vqe_bt(21, "Mix", nullptr, BT_TOGGLE, cmd("~@Mix#*"), vqe_knob(MIX)),                                             \
     vqe_bt(22, "Depth", nullptr, BT_TOGGLE, cmd("~@Depth#*"), vqe_knob(DEPTH)),                                       \
     vqe_bt(33, A, "@Priority2", BT_SELECTOR, cmd("~@Priority2#" A)),                                                  \
     vqe_bt(34, B, "@Priority2", BT_SELECTOR, cmd("~@Priority2#" B)),                                                  \
     vqe_bt(35, C, "@Priority2", BT_SELECTOR, cmd("~@Priority2#" C)),                                                  \
     vqe_bt(49, A, "@Priority3", BT_SELECTOR, cmd("~@Priority3#" A)),                                                  \
     vqe_bt(50, B, "@Priority3", BT_SELECTOR, cmd("~@Priority3#" B)),                                                  \
     vqe_bt(51, C, "@Priority3", BT_SELECTOR, cmd("~@Priority3#" C)),                                                  \
     kVqeButtonEnd}
// Two combiners of two channels each: A, B and C, D.
#define GLB_BT_TWO_COMBINERS(A, B, C, D, MIX1, MIX2, DEPTH1, DEPTH2)                                                   \
    {vqe_bt(17, A, "@Combiner1 Priority1", BT_SELECTOR, cmd("~@Combiner1 Priority1#" A)),                              \
     vqe_bt(18, B, "@Combiner1 Priority1", BT_SELECTOR, cmd("~@Combiner1 Priority1#" B)),                              \
     vqe_bt(19, "Combiner1\nAuto", nullptr, BT_TOGGLE, cmd("~@Combiner1 Auto#*")),                                     \
     vqe_bt(20, C, "@Combiner2 Priority1", BT_SELECTOR, cmd("~@Combiner2 Priority1#" C)),                              \
     vqe_bt(21, D, "@Combiner2 Priority1", BT_SELECTOR, cmd("~@Combiner2 Priority1#" D)),                              \
     vqe_bt(22, "Combiner2\nAuto", nullptr, BT_TOGGLE, cmd("~@Combiner2 Auto#*")),                                     \
     vqe_bt(33, A, "@Combiner1 Priority2", BT_SELECTOR, cmd("~@Combiner1 Priority2#" A)),                              \
     vqe_bt(34, B, "@Combiner1 Priority2", BT_SELECTOR, cmd("~@Combiner1 Priority2#" B)),                              \
     vqe_bt(35, "Combiner1\nMix", nullptr, BT_TOGGLE, cmd("~@Combiner1 Mix#*"), vqe_knob(MIX1)),                       \
     vqe_bt(36, C, "@Combiner2 Priority2", BT_SELECTOR, cmd("~@Combiner2 Priority2#" C)),                              \
     vqe_bt(37, D, "@Combiner2 Priority2", BT_SELECTOR, cmd("~@Combiner2 Priority2#" D)),                              \
     vqe_bt(38, "Combiner2\nMix", nullptr, BT_TOGGLE, cmd("~@Combiner2 Mix#*"), vqe_knob(MIX2)),                       \
     vqe_bt(51, "Combiner1\nDepth", nullptr, BT_TOGGLE, cmd("~@Combiner1 Depth#*"), vqe_knob(DEPTH1)),                 \
     vqe_bt(54, "Combiner2\nDepth", nullptr, BT_TOGGLE, cmd("~@Combiner2 Depth#*"), vqe_knob(DEPTH2)), kVqeButtonEnd}
// One combiner of four channels A to D.
#define GLB_BT_ROW4(FIRST, P, A, B, C, D)                                                                              \
    vqe_bt(FIRST, A, "@" P, BT_SELECTOR, cmd("~@" P "#" A)),                                                           \
        vqe_bt(FIRST + 1, B, "@" P, BT_SELECTOR, cmd("~@" P "#" B)),                                                   \
        vqe_bt(FIRST + 2, C, "@" P, BT_SELECTOR, cmd("~@" P "#" C)),                                                   \
        vqe_bt(FIRST + 3, D, "@" P, BT_SELECTOR, cmd("~@" P "#" D))
// Unlike the smaller shapes this one starts at button 1, because four priorities need four rows.
// Row starts are 16 apart (1, 17, 33, 49), and the fifth column holds Auto at 5, Mix at 21 and
// Depth at 37. grey_priority and R_GREY37 repeat these numbers, so a moved button has to be
// changed there as well.
#define GLB_BT_FOUR(A, B, C, D, MIX, DEPTH)                                                                            \
    {GLB_BT_ROW4(1, "Priority1", A, B, C, D), vqe_bt(5, "Auto", nullptr, BT_TOGGLE, cmd("~@Auto#*")),                  \
     GLB_BT_ROW4(17, "Priority2", A, B, C, D), vqe_bt(21, "Mix", nullptr, BT_TOGGLE, cmd("~@Mix#*"), vqe_knob(MIX)),   \
     GLB_BT_ROW4(33, "Priority3", A, B, C, D),                                                                         \
     vqe_bt(37, "Depth", nullptr, BT_TOGGLE, cmd("~@Depth#*"), vqe_knob(DEPTH)),                                       \
     GLB_BT_ROW4(49, "Priority4", A, B, C, D),                                                                         \
     kVqeButtonEnd}
// Two pairs in dual-processor operation: pair P (channels A, B) and pair Q
// (channels C, D); the values name the pair's own channels Ch1 and Ch2.
#define GLB_DP(PAIR, ITEM) "Global Effect@" PAIR "@Combiner Priority@" ITEM
// The numbering is that of the two-combiner shape: pair P uses columns 17 to 19 and pair Q columns
// 20 to 22, with the rows below 16 and 32 higher. The captions show the channel numbers of the
// whole system, the values those within the pair. With Q "Ch7-Ch8" and D "Ch8", button 21 reads
// Ch8 but its command is "Global Effect@Ch7-Ch8@Combiner Priority@Priority1#Ch2".
#define GLB_BT_DP(P, Q, A, B, C, D, MIXP, MIXQ, DEPTHP, DEPTHQ)                                                        \
    {vqe_bt(17, A, "@Combiner1 Priority1", BT_SELECTOR, cmd(GLB_DP(P, "Priority1#Ch1"))),                              \
     vqe_bt(18, B, "@Combiner1 Priority1", BT_SELECTOR, cmd(GLB_DP(P, "Priority1#Ch2"))),                              \
     vqe_bt(19, "Combiner1\nAuto", nullptr, BT_TOGGLE, cmd(GLB_DP(P, "Auto#*"))),                                      \
     vqe_bt(20, C, "@Combiner2 Priority1", BT_SELECTOR, cmd(GLB_DP(Q, "Priority1#Ch1"))),                              \
     vqe_bt(21, D, "@Combiner2 Priority1", BT_SELECTOR, cmd(GLB_DP(Q, "Priority1#Ch2"))),                              \
     vqe_bt(22, "Combiner2\nAuto", nullptr, BT_TOGGLE, cmd(GLB_DP(Q, "Auto#*"))),                                      \
     vqe_bt(33, A, "@Combiner1 Priority2", BT_SELECTOR, cmd(GLB_DP(P, "Priority2#Ch1"))),                              \
     vqe_bt(34, B, "@Combiner1 Priority2", BT_SELECTOR, cmd(GLB_DP(P, "Priority2#Ch2"))),                              \
     vqe_bt(35, "Combiner1\nMix", nullptr, BT_TOGGLE, cmd(GLB_DP(P, "Mix#*")), vqe_knob(MIXP)),                        \
     vqe_bt(36, C, "@Combiner2 Priority2", BT_SELECTOR, cmd(GLB_DP(Q, "Priority2#Ch1"))),                              \
     vqe_bt(37, D, "@Combiner2 Priority2", BT_SELECTOR, cmd(GLB_DP(Q, "Priority2#Ch2"))),                              \
     vqe_bt(38, "Combiner2\nMix", nullptr, BT_TOGGLE, cmd(GLB_DP(Q, "Mix#*")), vqe_knob(MIXQ)),                        \
     vqe_bt(51, "Combiner1\nDepth", nullptr, BT_TOGGLE, cmd(GLB_DP(P, "Depth#*")), vqe_knob(DEPTHP)),                  \
     vqe_bt(54, "Combiner2\nDepth", nullptr, BT_TOGGLE, cmd(GLB_DP(Q, "Depth#*")), vqe_knob(DEPTHQ)), kVqeButtonEnd}

// The mix table comes before the depth table in the macro arguments. Both have the same type, so a
// swap would compile and put the Soft knob under the Mix button.
const ButtonDef bt_globaleffect_ch14_combinerch12[] =
    GLB_BT_TWO("Ch1", "Ch2", nb_globaleffect_combinerch12_mix, nb_globaleffect_combinerch12_depth);
const ButtonDef bt_globaleffect_ch14_combinerch123[] =
    GLB_BT_THREE("Ch1", "Ch2", "Ch3", nb_globaleffect_combinerch123_mix, nb_globaleffect_combinerch123_depth);
const ButtonDef bt_globaleffect_ch14_combinerch23[] =
    GLB_BT_TWO("Ch2", "Ch3", nb_globaleffect_combinerch23_mix, nb_globaleffect_combinerch23_depth);
const ButtonDef bt_globaleffect_ch14_combinerch234[] =
    GLB_BT_THREE("Ch2", "Ch3", "Ch4", nb_globaleffect_combinerch234_mix, nb_globaleffect_combinerch234_depth);
const ButtonDef bt_globaleffect_ch14_combinerch34[] =
    GLB_BT_TWO("Ch3", "Ch4", nb_globaleffect_combinerch34_mix, nb_globaleffect_combinerch34_depth);
// The argument order is both mix tables first, then both depth tables, not combiner by combiner.
// The compiler does not notice a wrong order here either.
const ButtonDef bt_globaleffect_ch14_combinerch1234[] = GLB_BT_TWO_COMBINERS(
    "Ch1", "Ch2", "Ch3", "Ch4", nb_globaleffect_combinerch1234_combiner1mix,
    nb_globaleffect_combinerch1234_combiner2mix, nb_globaleffect_combinerch1234_combiner1depth,
    nb_globaleffect_combinerch1234_combiner2depth);
const ButtonDef bt_globaleffect_ch14_combinerch4ch[] = GLB_BT_FOUR(
    "Ch1", "Ch2", "Ch3", "Ch4", nb_globaleffect_combinerch1234_4ch_mix, nb_globaleffect_combinerch1234_4ch_depth);
const ButtonDef bt_globaleffect_ch14_combiner_dp[] =
    GLB_BT_DP("Ch1-Ch2", "Ch3-Ch4", "Ch1", "Ch2", "Ch3", "Ch4", nb_globaleffect_combinerch12_mix_dp,
              nb_globaleffect_combinerch34_mix_dp, nb_globaleffect_combinerch12_depth_dp,
              nb_globaleffect_combinerch34_depth_dp);

const ButtonDef bt_globaleffect_ch58_combinerch56[] =
    GLB_BT_TWO("Ch5", "Ch6", nb_globaleffect_combinerch56_mix, nb_globaleffect_combinerch56_depth);
const ButtonDef bt_globaleffect_ch58_combinerch567[] =
    GLB_BT_THREE("Ch5", "Ch6", "Ch7", nb_globaleffect_combinerch567_mix, nb_globaleffect_combinerch567_depth);
const ButtonDef bt_globaleffect_ch58_combinerch67[] =
    GLB_BT_TWO("Ch6", "Ch7", nb_globaleffect_combinerch67_mix, nb_globaleffect_combinerch67_depth);
const ButtonDef bt_globaleffect_ch58_combinerch678[] =
    GLB_BT_THREE("Ch6", "Ch7", "Ch8", nb_globaleffect_combinerch678_mix, nb_globaleffect_combinerch678_depth);
const ButtonDef bt_globaleffect_ch58_combinerch78[] =
    GLB_BT_TWO("Ch7", "Ch8", nb_globaleffect_combinerch78_mix, nb_globaleffect_combinerch78_depth);
const ButtonDef bt_globaleffect_ch58_combinerch5678[] = GLB_BT_TWO_COMBINERS(
    "Ch5", "Ch6", "Ch7", "Ch8", nb_globaleffect_combinerch5678_combiner1mix,
    nb_globaleffect_combinerch5678_combiner2mix, nb_globaleffect_combinerch5678_combiner1depth,
    nb_globaleffect_combinerch5678_combiner2depth);
const ButtonDef bt_globaleffect_ch58_combinerch4ch[] = GLB_BT_FOUR(
    "Ch5", "Ch6", "Ch7", "Ch8", nb_globaleffect_combinerch5678_4ch_mix, nb_globaleffect_combinerch5678_4ch_depth);
const ButtonDef bt_globaleffect_ch58_combiner_dp[] =
    GLB_BT_DP("Ch5-Ch6", "Ch7-Ch8", "Ch5", "Ch6", "Ch7", "Ch8", nb_globaleffect_combinerch56_mix_dp,
              nb_globaleffect_combinerch78_mix_dp, nb_globaleffect_combinerch56_depth_dp,
              nb_globaleffect_combinerch78_depth_dp);
// One pair alone uses the layout of the two-channel shape, with Depth at 21 instead of 51, but
// keeps the full pair paths and pair-relative values of the dual-processor table. It is written
// out because GLB_BT_TWO can only build "~" paths. The knob tables are shared with the Ch5-Ch8
// dual-processor page.
const ButtonDef bt_globaleffect_ch56_combiner_dp[] = {
    vqe_bt(17, "Ch5", "@Priority1", BT_SELECTOR, cmd(GLB_DP("Ch5-Ch6", "Priority1#Ch1"))),
    vqe_bt(18, "Ch6", "@Priority1", BT_SELECTOR, cmd(GLB_DP("Ch5-Ch6", "Priority1#Ch2"))),
    vqe_bt(19, "Auto", nullptr, BT_TOGGLE, cmd(GLB_DP("Ch5-Ch6", "Auto#*"))),
    vqe_bt(20, "Mix", nullptr, BT_TOGGLE, cmd(GLB_DP("Ch5-Ch6", "Mix#*")),
           vqe_knob(nb_globaleffect_combinerch56_mix_dp)),
    vqe_bt(21, "Depth", nullptr, BT_TOGGLE, cmd(GLB_DP("Ch5-Ch6", "Depth#*")),
           vqe_knob(nb_globaleffect_combinerch56_depth_dp)),
    vqe_bt(33, "Ch5", "@Priority2", BT_SELECTOR, cmd(GLB_DP("Ch5-Ch6", "Priority2#Ch1"))),
    vqe_bt(34, "Ch6", "@Priority2", BT_SELECTOR, cmd(GLB_DP("Ch5-Ch6", "Priority2#Ch2"))),
    kVqeButtonEnd,
};

// ---- kept flags
int Combine1_Ch14[3], Combine2_Ch14[3], Combine1_Ch58[3], Combine2_Ch58[3];
// The first index is the pair within the side (handler & 1), the second the item: Auto, Mix or
// Depth. As globals these flags start at zero and outlive a page change, and pages of the same
// side write to the same arrays.
int CombineCh14_DP[2][3], CombineCh58_DP[2][3];

namespace {

// How a page's create(1) greys by model.
enum GreyRule { R_CH12, R_GREY21, R_GREY22, R_GREY51_54, R_GREY37, R_DP14, R_DP58, R_DP56 };

// One row describes a page completely, so the handlers below need no code per page. The kind and
// three fields must fit the page's button table, because grey_priority picks button numbers from
// them, and grey must name the rule for the place where that table puts Depth.
struct CombPage {
    int side;        // 0 Ch1-Ch4, 1 Ch5-Ch8
    int kind;        // GlbTallyKind
    int three;       // the channel handler drives three channels
    int grey;        // GreyRule
    int depth_m5;    // "@Depth" is ignored while the first processor is of model 5
};

// The position of a row is the template argument of comb_pc further down, so rows cannot be
// inserted or reordered without renumbering those definitions. The Depth button decides the grey
// rule: 21 with two channels, 22 with three, 51 and 54 with two combiners, 37 with four channels.
constexpr CombPage kPages[] = {
    {0, GLB_TALLY_CHANNEL, 0, R_CH12, 1},       // 0 ch14 combinerch12 (4211.100, .800, .1000)
    {0, GLB_TALLY_CHANNEL, 1, R_GREY22, 0},     // 1 ch14 combinerch123
    {0, GLB_TALLY_CHANNEL, 0, R_GREY21, 0},     // 2 ch14 combinerch23
    {0, GLB_TALLY_CHANNEL, 1, R_GREY22, 0},     // 3 ch14 combinerch234
    {0, GLB_TALLY_CHANNEL, 0, R_GREY21, 0},     // 4 ch14 combinerch34
    {0, GLB_TALLY_TWO_COMBINERS, 0, R_GREY51_54, 0}, // 5 ch14 combinerch1234
    {0, GLB_TALLY_FOUR, 0, R_GREY37, 0},        // 6 ch14 combinerch4ch
    {0, GLB_TALLY_PAIR14, 0, R_DP14, 0},        // 7 ch14 combiner_dp
    {1, GLB_TALLY_CHANNEL, 0, R_GREY21, 0},     // 8 ch58 combinerch56
    {1, GLB_TALLY_CHANNEL, 1, R_GREY22, 0},     // 9 ch58 combinerch567
    {1, GLB_TALLY_CHANNEL, 0, R_GREY21, 0},     // 10 ch58 combinerch67
    {1, GLB_TALLY_CHANNEL, 1, R_GREY22, 0},     // 11 ch58 combinerch678
    {1, GLB_TALLY_CHANNEL, 0, R_GREY21, 0},     // 12 ch58 combinerch78
    {1, GLB_TALLY_TWO_COMBINERS, 0, R_GREY51_54, 0}, // 13 ch58 combinerch5678
    {1, GLB_TALLY_FOUR, 0, R_GREY37, 0},        // 14 ch58 combinerch4ch
    {1, GLB_TALLY_PAIR58, 0, R_DP58, 0},        // 15 ch58 combiner_dp
    {1, GLB_TALLY_PAIR56, 0, R_DP56, 0},        // 16 ch56 combiner_dp
};

// Models 1 and 2 have Depth; any other value, 0 and 5 included, counts as having none. The answer
// decides both whether the Depth button is greyed on create and which tally drives the priority
// buttons.
bool has_depth(int model) { return model == 1 || model == 2; }

// Sets the same state on all listed buttons: d of 1 disables them and 0 enables them again. The
// tally path uses it because the state changes both ways while the page is up.
void grey_list(std::initializer_list<int> ids, int d)
{
    for (int id : ids)
        BT_SetDisable(id, d);
}

// The model of the processor a handler concerns.
int handler_model(const CombPage &p, int handler)
{
    // In dual-processor operation the model is looked up per pair. The Ch1-Ch4 pairs use entries 0
    // and 1, the Ch5-Ch8 pairs entries 2 and 3, so handler 1 on the Ch5-Ch8 page reads entry 3.
    if (p.kind == GLB_TALLY_PAIR14)
        return GL_VqeModelDP[handler & 1];
    if (p.kind == GLB_TALLY_PAIR58 || p.kind == GLB_TALLY_PAIR56)
        return GL_VqeModelDP[2 + (handler & 1)];
    return GL_VqeModel[p.side];
}

// Returns the three flags, indexed by item, that belong to the combiner a tally is about. The
// result points into the global arrays, so what comb_tally writes through it is kept for the next
// tally.
int *handler_flags(const CombPage &p, int handler)
{
    switch (p.kind) {
    case GLB_TALLY_PAIR14: return CombineCh14_DP[handler & 1];
    case GLB_TALLY_PAIR58:
    // The Ch5-Ch6 page shares its flags with the Ch5-Ch8 dual-processor page, so a state learned
    // on one is already there on the other.
    case GLB_TALLY_PAIR56: return CombineCh58_DP[handler & 1];
    case GLB_TALLY_TWO_COMBINERS:
        // Handler 1 is the second combiner and anything else falls to the first. grey_priority
        // makes the same split, and the two must agree or the flags of one combiner would grey the
        // buttons of the other.
        if (handler == 1)
            return p.side ? Combine2_Ch58 : Combine2_Ch14;
        return p.side ? Combine1_Ch58 : Combine1_Ch14;
    default: return p.side ? Combine1_Ch58 : Combine1_Ch14;
    }
}

// Disables or enables the manual priority selectors of one combiner and leaves Auto, Mix and Depth
// alone, so the operator can still switch the automatic ordering off. The numbers are those of the
// button tables above.
void grey_priority(const CombPage &p, int handler, int d)
{
    switch (p.kind) {
    case GLB_TALLY_CHANNEL:
        // Three channels have a third priority row (49 to 51) and a third column, where 19 is a
        // channel selector. On the two-channel page 19 is Auto, which is why the two lists cannot
        // be merged.
        if (p.three)
            grey_list({17, 18, 19, 33, 34, 35, 49, 50, 51}, d);
        else
            grey_list({17, 18, 33, 34}, d);
        break;
    case GLB_TALLY_TWO_COMBINERS:
        if (handler == 1)
            grey_list({20, 21, 36, 37}, d);
        else
            grey_list({17, 18, 33, 34}, d);
        break;
    case GLB_TALLY_FOUR: grey_list({1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52}, d); break;
    default: {
        // The second pair lies three columns to the right of the first. Handler 1 gives q = 3 and
        // the buttons 20, 21, 36 and 37, the same as the second combiner above.
        int q = 3 * (handler & 1);
        grey_list({17 + q, 18 + q, 33 + q, 34 + q}, d);
        break;
    }
    }
}

// Takes one tally from path and value to flag and greying. glbeff_combiner_tally finds the
// combiner and the item, the flag is stored, and the priority buttons are then set from all stored
// flags together. It returns 0 on every path.
int comb_tally(const CombPage &p, const char *path, const char *value)
{
    int item = -1, flag = 0;
    int handler = glbeff_combiner_tally(p.kind, path, value, &item, &flag);
    // A negative handler ends the work before item is used. The test has to come first, because
    // item starts at -1 and is an array index below.
    if (handler < 0)
        return 0;
    // Leaves before the flag is stored, so on this page a Depth tally of model 5 changes neither
    // the flags nor the buttons. Model 5 has no Depth according to has_depth, and its Mix tally
    // does the greying.
    if (p.depth_m5 && item == GLB_DEPTH && GL_VqeModel[0] == 5)
        return 0;
    // The flag is stored for whichever item came in, also when this tally does not compute the
    // greying. An Auto tally, for example, only leaves its value here for the later Depth or Mix
    // tally to read.
    int *f = handler_flags(p, handler);
    f[item] = flag;
    // Only one tally computes the greying: the Depth tally on a processor
    // with Depth, the Mix tally on the others.
    int model = handler_model(p, handler);
    if (has_depth(model)) {
        // Any of the three flags greys the manual selectors. With Auto 0, Mix 1 and a Depth tally
        // of 0 the result is 1, and the buttons stay disabled until a Depth tally finds all three
        // at zero.
        if (item == GLB_DEPTH)
            grey_priority(p, handler, (f[GLB_AUTO] || f[GLB_MIX] || f[GLB_DEPTH]) ? 1 : 0);
    } else if (item == GLB_MIX) {
        // The Depth flag is left out here: on a processor without Depth, a value kept in the
        // shared array must not hold the priority buttons grey.
        grey_priority(p, handler, (f[GLB_AUTO] || f[GLB_MIX]) ? 1 : 0);
    }
    return 0;
}

// Sets the state that depends on the installed processors and not on tallies: Depth buttons the
// model cannot use and, on the dual-processor pages, the buttons of pairs without a processor. The
// rule comes from the page's row in kPages.
void comb_grey_create(const CombPage &p)
{
    // This is the model of the whole side. The dual-processor rules below do not use it and read
    // GL_VqeModelDP per pair.
    int m = GL_VqeModel[p.side];
    switch (p.grey) {
    case R_CH12:
        if (!has_depth(m))
            vqe_grey({21});
        // Model 5 also passes the test above, so its Depth button is first greyed and then hidden.
        // Other models without Depth keep it visible but grey.
        if (m == 5)
            vqe_hide({21});
        break;
    case R_GREY21:
        if (!has_depth(m))
            vqe_grey({21});
        break;
    case R_GREY22:
        if (!has_depth(m))
            vqe_grey({22});
        break;
    case R_GREY51_54:
        if (!has_depth(m))
            vqe_grey({51, 54});
        break;
    case R_GREY37:
        if (!has_depth(m))
            vqe_grey({37});
        break;
    case R_DP14:
    case R_DP58: {
        // The index of the side's first pair in GL_VqeModelDP, and also the number of processors
        // that come before this side: 0 for Ch1-Ch4, 2 for Ch5-Ch8.
        int base = p.grey == R_DP14 ? 0 : 2;
        if (!has_depth(GL_VqeModelDP[base]))
            vqe_grey({51});
        if (!has_depth(GL_VqeModelDP[base + 1]))
            vqe_grey({54});
        // The first pair needs a processor more than base, the second two.
        if (SYS_MyVqeMax <= base)
            vqe_grey({17, 18, 19, 33, 34, 35, 51});
        // On the Ch5-Ch8 page with SYS_MyVqeMax at 3, the test above fails (3 <= 2) and this one
        // holds (3 <= 3): the first pair stays usable and the second is greyed whole, its Auto,
        // Mix and Depth included.
        if (SYS_MyVqeMax <= base + 1)
            vqe_grey({20, 21, 22, 36, 37, 38, 54});
        break;
    }
    case R_DP56:
        // Entry 2 is the processor of Ch5-Ch6, the same one handler_model gives for handler 0 on
        // this page. Depth is button 21 here because the page has the two-channel layout.
        if (!has_depth(GL_VqeModelDP[2]))
            vqe_grey({21});
        break;
    default: break;
    }
}

// The page callbacks have no parameter that says which page is meant, so the row number is built
// in as a template argument and each page gets a function of its own. A message other than
// MSG_COMMAND, or one with a zero path or value handle, is ignored with 0.
template <int N>
int comb_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx)
        return comb_tally(kPages[N], MsgText(ax), MsgText(bx));
    return 0;
}

// Greys only when the page comes up. The call with on at 0 returns 1 at once and leaves the kept
// flags as they are.
template <int N>
int comb_create(int on)
{
    if (!on)
        return 1;
    comb_grey_create(kPages[N]);
    return 0;
}

// Joins the message handler and the create function of the same row, so a page cannot end up with
// the tallies of one row and the greying of another.
template <int N>
constexpr PageProcDef comb_pc() { return PageProcDef{comb_proc<N>, comb_create<N>}; }

} // namespace

// The numbers from here on are the rows of kPages and must follow its order. A wrong one still
// compiles, but the page would then grey the buttons of another shape. A number past the last row
// would read outside the table.
const PageProcDef pc_globaleffect_ch14_combinerch12 = comb_pc<0>();
const PageProcDef pc_globaleffect_ch14_combinerch123 = comb_pc<1>();
const PageProcDef pc_globaleffect_ch14_combinerch23 = comb_pc<2>();
const PageProcDef pc_globaleffect_ch14_combinerch234 = comb_pc<3>();
const PageProcDef pc_globaleffect_ch14_combinerch34 = comb_pc<4>();
const PageProcDef pc_globaleffect_ch14_combinerch1234 = comb_pc<5>();
const PageProcDef pc_globaleffect_ch14_combinerch4ch = comb_pc<6>();
const PageProcDef pc_globaleffect_ch14_combiner_dp = comb_pc<7>();
// Rows 8 to 16 are the pages of the second side and use GL_VqeModel[1] and the Ch58 flags. Row 8
// greys Depth by the plain rule, without the hiding that row 0 adds for model 5.
const PageProcDef pc_globaleffect_ch58_combinerch56 = comb_pc<8>();
const PageProcDef pc_globaleffect_ch58_combinerch567 = comb_pc<9>();
const PageProcDef pc_globaleffect_ch58_combinerch67 = comb_pc<10>();
const PageProcDef pc_globaleffect_ch58_combinerch678 = comb_pc<11>();
const PageProcDef pc_globaleffect_ch58_combinerch78 = comb_pc<12>();
const PageProcDef pc_globaleffect_ch58_combinerch5678 = comb_pc<13>();
const PageProcDef pc_globaleffect_ch58_combinerch4ch = comb_pc<14>();
const PageProcDef pc_globaleffect_ch58_combiner_dp = comb_pc<15>();
// This page takes its greying from R_DP56, which checks the Depth of one processor and does not
// look at SYS_MyVqeMax, unlike the two dual-processor pages with two pairs.
const PageProcDef pc_globaleffect_ch56_combiner_dp = comb_pc<16>();

// ---- knob tables the special knob codes of these pages name (codes 34-41,
// 67-74, 101, 102, 115-118): no rows are defined for them yet, so the list
// holds none and such a button shows the empty knob column.
const NamedKnobTable glbeff_pages_knob_tables[] = {
    {nullptr, nullptr},
};
