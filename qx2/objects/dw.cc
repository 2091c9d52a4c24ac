// The wipe group object (kind 11): the effects-processor wipe patterns of
// the VQE Wipe pages in named groups, their tabs, the scrolling grid, the
// put of a touched pattern and the marking, view and knob column of the
// notified one.
#include "qx2/objects/dw.h"

#include "qx2/draw/scrollbar.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/objects/ps.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The position in this list is the tab's place on screen, six to a row, and 0 leaves that place
// without a name or patterns. DW_Create reads the first 12 positions in the two-row tab layout and
// all 18 in the three-row one, so ids 49 and 50 at positions 12 and 13 show up only when
// three_rows accepts this definition.
const WipeGroupDef dw_me_key_trans_vqewipeadj_1ch = {
    "~4@Pattern Select@Pattern", {17, 18, 0, 20, 21, 22, 33, 34, 35, 36, 0, 38, 49, 50, 0, 0, 0, 0}};
// Same contents as the definition before it, but a separate object on purpose of identity:
// three_rows compares definition addresses, so merging the two would change which systems get the
// third row of tabs.
const WipeGroupDef dw_me_key_trans_vqewipeadj_1ch_e = {
    "~4@Pattern Select@Pattern", {17, 18, 0, 20, 21, 22, 33, 34, 35, 36, 0, 38, 49, 50, 0, 0, 0, 0}};
// Id 82 stands where its neighbours have 18 and leads to the four-cell list local_1ch_splitdoor_pp
// instead of the 13-cell one.
const WipeGroupDef dw_me_key_trans_vqewipeadj_1ch_e_pp = {
    "~4@Pattern Select@Pattern", {17, 82, 0, 0, 0, 0, 0, 34, 0, 0, 0, 0, 49, 50, 0, 0, 0, 0}};
// The single group sits at position 6, so its tab is the first of the second row. three_rows has
// no case for this definition, which keeps it at 12 tabs.
const WipeGroupDef dw_me_key_trans_vqewipeadj_2ch = {
    "~4@Pattern Select@Pattern", {0, 0, 0, 0, 0, 0, 289, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
// Here 49 and 50 again lie past position 11 and need the three-row layout. The other ids resolve
// to the global lists, several of which are the local lists under a second name.
const WipeGroupDef dw_me_vqewipe_1ch = {"~2@Pattern Select@Pattern",
                                        {32785, 32786, 32787, 32788, 32789, 32790, 32801, 32802, 32803, 32804,
                                         32805, 32806, 49, 50, 0, 0, 0, 0}};
const WipeGroupDef dw_me_vqewipe_1ch_e = {"~2@Pattern Select@Pattern",
                                          {32785, 32786, 32787, 32788, 32789, 32790, 32801, 32802, 32803, 32804,
                                           32805, 32806, 49, 50, 0, 0, 0, 0}};
// The zeros keep the remaining groups at the same screen positions as in the fuller definitions,
// for example 32802 at position 7.
const WipeGroupDef dw_me_vqewipe_1ch_e_pp = {
    "~2@Pattern Select@Pattern", {32785, 82, 32835, 0, 0, 0, 0, 32802, 0, 0, 32805, 0, 49, 50, 0, 0, 0, 0}};
const WipeGroupDef dw_me_vqewipe_2ch = {
    "~2@Pattern Select@Pattern", {33041, 33042, 0, 0, 0, 0, 33057, 33058, 33059, 33060, 0, 33062, 0, 0, 0, 0, 0, 0}};
// Equal in content to the definition before it. Neither is named in three_rows, so both are laid
// out with two rows of tabs.
const WipeGroupDef dw_me_vqewipe_2ch_e = {
    "~2@Pattern Select@Pattern", {33041, 33042, 0, 0, 0, 0, 33057, 33058, 33059, 33060, 0, 33062, 0, 0, 0, 0, 0, 0}};
// Two groups only, at the first and the twelfth position. Position 11 matters to DW_Proc, which
// redraws the grid on register changes while that tab is open.
const WipeGroupDef dw_me_vqewipe_3ch = {
    "~2@Pattern Select@Pattern", {33297, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33318, 0, 0, 0, 0, 0, 0}};

namespace {

// ---- pattern lists
// 19 cells
constexpr WipeCell local_1ch_slidesqueeze[] = {
    {1001, nullptr}, {1002, nullptr}, {1003, nullptr}, {1004, nullptr}, {1005, nullptr}, {1006, nullptr},
    {1007, nullptr}, {1008, nullptr}, {1021, nullptr}, {1022, nullptr}, {1023, nullptr}, {1024, nullptr},
    {1025, nullptr}, {1026, nullptr}, {1027, nullptr}, {1028, nullptr}, {1029, nullptr}, {1030, nullptr},
    {1031, nullptr}, {-1, nullptr},
};
// 13 cells
constexpr WipeCell local_1ch_splitdoor[] = {
    {1011, nullptr}, {1012, nullptr}, {1013, nullptr}, {0, nullptr}, {0, nullptr}, {1041, nullptr},
    {1042, nullptr}, {1043, nullptr}, {1044, nullptr}, {1045, nullptr}, {1046, nullptr}, {1047, nullptr},
    {1048, nullptr}, {-1, nullptr},
};
// 6 cells
constexpr WipeCell local_1ch_mirrorsphere[] = {
    {1355, nullptr}, {1356, nullptr}, {1357, nullptr}, {1358, nullptr}, {0, nullptr}, {1365, nullptr},
    {-1, nullptr},
};
// 2 cells
constexpr WipeCell local_1ch_charactertrail[] = {
    {1371, nullptr}, {1372, nullptr}, {-1, nullptr},
};
// 6 cells
constexpr WipeCell local_1ch_waveripple[] = {
    {1378, nullptr}, {1379, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr}, {1381, nullptr}, {-1, nullptr},
};
// 47 cells
constexpr WipeCell local_1ch_pageturnroll[] = {
    {1301, nullptr}, {1302, nullptr}, {1303, nullptr}, {1304, nullptr}, {1305, nullptr}, {1306, nullptr},
    {1307, nullptr}, {1308, nullptr}, {1309, nullptr}, {1310, nullptr}, {1311, nullptr}, {1312, nullptr},
    {1313, nullptr}, {1315, nullptr}, {1316, nullptr}, {1317, nullptr}, {1318, nullptr}, {1341, nullptr},
    {1342, nullptr}, {1343, nullptr}, {1344, nullptr}, {1345, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr},
    {1321, nullptr}, {1322, nullptr}, {1323, nullptr}, {1324, nullptr}, {1325, nullptr}, {1326, nullptr},
    {1327, nullptr}, {1328, nullptr}, {1329, nullptr}, {1330, nullptr}, {1331, nullptr}, {1332, nullptr},
    {1333, nullptr}, {1335, nullptr}, {1336, nullptr}, {1337, nullptr}, {1338, nullptr}, {1346, nullptr},
    {1347, nullptr}, {1348, nullptr}, {1349, nullptr}, {1350, nullptr}, {-1, nullptr},
};
// 12 cells
constexpr WipeCell local_1ch_frameio[] = {
    {1201, nullptr}, {1202, nullptr}, {1203, nullptr}, {1204, nullptr}, {1205, nullptr}, {1206, nullptr},
    {1207, nullptr}, {1208, nullptr}, {1221, nullptr}, {1222, nullptr}, {1223, nullptr}, {1224, nullptr},
    {-1, nullptr},
};
// 25 cells
constexpr WipeCell local_1ch_2dtrans3dtrans[] = {
    {1051, nullptr}, {1052, nullptr}, {1053, nullptr}, {1054, nullptr}, {1055, nullptr}, {1056, nullptr},
    {1057, nullptr}, {1058, nullptr}, {1061, nullptr}, {1062, nullptr}, {1063, nullptr}, {1064, nullptr},
    {1068, nullptr}, {0, nullptr}, {0, nullptr}, {1071, nullptr}, {1072, nullptr}, {1074, nullptr},
    {1076, nullptr}, {1077, nullptr}, {1088, nullptr}, {1091, nullptr}, {1092, nullptr}, {1093, nullptr},
    {1094, nullptr}, {-1, nullptr},
};
// 16 cells
constexpr WipeCell local_1ch_sparklesplitslide[] = {
    {1391, nullptr}, {1393, nullptr}, {1394, nullptr}, {1396, nullptr}, {1398, nullptr}, {1399, nullptr},
    {0, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr}, {1384, nullptr}, {1385, nullptr}, {1386, nullptr},
    {1387, nullptr}, {1388, nullptr}, {1389, nullptr}, {-1, nullptr},
};
// 99 cells
constexpr WipeCell local_1ch_userprogram[] = {
    {1901, nullptr}, {1902, nullptr}, {1903, nullptr}, {1904, nullptr}, {1905, nullptr}, {1906, nullptr},
    {1907, nullptr}, {1908, nullptr}, {1909, nullptr}, {1910, nullptr}, {1911, nullptr}, {1912, nullptr},
    {1913, nullptr}, {1914, nullptr}, {1915, nullptr}, {1916, nullptr}, {1917, nullptr}, {1918, nullptr},
    {1919, nullptr}, {1920, nullptr}, {1921, nullptr}, {1922, nullptr}, {1923, nullptr}, {1924, nullptr},
    {1925, nullptr}, {1926, nullptr}, {1927, nullptr}, {1928, nullptr}, {1929, nullptr}, {1930, nullptr},
    {1931, nullptr}, {1932, nullptr}, {1933, nullptr}, {1934, nullptr}, {1935, nullptr}, {1936, nullptr},
    {1937, nullptr}, {1938, nullptr}, {1939, nullptr}, {1940, nullptr}, {1941, nullptr}, {1942, nullptr},
    {1943, nullptr}, {1944, nullptr}, {1945, nullptr}, {1946, nullptr}, {1947, nullptr}, {1948, nullptr},
    {1949, nullptr}, {1950, nullptr}, {1951, nullptr}, {1952, nullptr}, {1953, nullptr}, {1954, nullptr},
    {1955, nullptr}, {1956, nullptr}, {1957, nullptr}, {1958, nullptr}, {1959, nullptr}, {1960, nullptr},
    {1961, nullptr}, {1962, nullptr}, {1963, nullptr}, {1964, nullptr}, {1965, nullptr}, {1966, nullptr},
    {1967, nullptr}, {1968, nullptr}, {1969, nullptr}, {1970, nullptr}, {1971, nullptr}, {1972, nullptr},
    {1973, nullptr}, {1974, nullptr}, {1975, nullptr}, {1976, nullptr}, {1977, nullptr}, {1978, nullptr},
    {1979, nullptr}, {1980, nullptr}, {1981, nullptr}, {1982, nullptr}, {1983, nullptr}, {1984, nullptr},
    {1985, nullptr}, {1986, nullptr}, {1987, nullptr}, {1988, nullptr}, {1989, nullptr}, {1990, nullptr},
    {1991, nullptr}, {1992, nullptr}, {1993, nullptr}, {1994, nullptr}, {1995, nullptr}, {1996, nullptr},
    {1997, nullptr}, {1998, nullptr}, {1999, nullptr}, {-1, nullptr},
};
// 19 cells
constexpr WipeCell resizer_slidesqueeze[] = {
    {7001, nullptr}, {7002, nullptr}, {7003, nullptr}, {7004, nullptr}, {7005, nullptr}, {7006, nullptr},
    {7007, nullptr}, {7008, nullptr}, {7021, nullptr}, {7022, nullptr}, {7023, nullptr}, {7024, nullptr},
    {7025, nullptr}, {7026, nullptr}, {7027, nullptr}, {7028, nullptr}, {7029, nullptr}, {7030, nullptr},
    {7031, nullptr}, {-1, nullptr},
};
// 12 cells
constexpr WipeCell resizer_frameio[] = {
    {7201, nullptr}, {7202, nullptr}, {7203, nullptr}, {7204, nullptr}, {7205, nullptr}, {7206, nullptr},
    {7207, nullptr}, {7208, nullptr}, {7221, nullptr}, {7222, nullptr}, {7223, nullptr}, {7224, nullptr},
    {-1, nullptr},
};
// 4 cells
constexpr WipeCell local_1ch_splitdoor_pp[] = {
    {1041, nullptr}, {1042, nullptr}, {1043, nullptr}, {1044, nullptr}, {-1, nullptr},
};
// 47 cells
constexpr WipeCell local_2ch_pageturnroll[] = {
    {2701, nullptr}, {2702, nullptr}, {2703, nullptr}, {2704, nullptr}, {2705, nullptr}, {2706, nullptr},
    {2707, nullptr}, {2708, nullptr}, {2709, nullptr}, {2710, nullptr}, {2711, nullptr}, {2712, nullptr},
    {2713, nullptr}, {2715, nullptr}, {2716, nullptr}, {2717, nullptr}, {2718, nullptr}, {2741, nullptr},
    {2742, nullptr}, {2743, nullptr}, {2744, nullptr}, {2745, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr},
    {2721, nullptr}, {2722, nullptr}, {2723, nullptr}, {2724, nullptr}, {2725, nullptr}, {2726, nullptr},
    {2727, nullptr}, {2728, nullptr}, {2729, nullptr}, {2730, nullptr}, {2731, nullptr}, {2732, nullptr},
    {2733, nullptr}, {2735, nullptr}, {2736, nullptr}, {2737, nullptr}, {2738, nullptr}, {2746, nullptr},
    {2747, nullptr}, {2748, nullptr}, {2749, nullptr}, {2750, nullptr}, {-1, nullptr},
};
// 13 cells
constexpr WipeCell global_1ch_fliptumble[] = {
    {1101, nullptr}, {1102, nullptr}, {1103, nullptr}, {1104, nullptr}, {1109, nullptr}, {1110, nullptr},
    {1121, nullptr}, {1122, nullptr}, {1124, nullptr}, {1131, nullptr}, {1132, nullptr}, {1133, nullptr},
    {1135, nullptr}, {-1, nullptr},
};
// 16 cells
constexpr WipeCell global_1ch_frameiopinp[] = {
    {1201, nullptr}, {1202, nullptr}, {1203, nullptr}, {1204, nullptr}, {1205, nullptr}, {1206, nullptr},
    {1207, nullptr}, {1208, nullptr}, {1221, nullptr}, {1222, nullptr}, {1223, nullptr}, {1224, nullptr},
    {0, nullptr}, {0, nullptr}, {0, nullptr}, {1251, nullptr}, {-1, nullptr},
};
// 6 cells
constexpr WipeCell global_1ch_mosaicdefocus[] = {
    {1701, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr}, {1702, nullptr}, {-1, nullptr},
};
// 2 cells
constexpr WipeCell global_1ch_fliptumble_pp[] = {
    {1101, nullptr}, {1102, nullptr}, {-1, nullptr},
};
// 16 cells
constexpr WipeCell global_2ch_slidesqueeze[] = {
    {2601, nullptr}, {2602, nullptr}, {2603, nullptr}, {2604, nullptr}, {2605, nullptr}, {2606, nullptr},
    {2607, nullptr}, {2608, nullptr}, {2621, nullptr}, {2622, nullptr}, {2623, nullptr}, {2624, nullptr},
    {2625, nullptr}, {2626, nullptr}, {2627, nullptr}, {2628, nullptr}, {-1, nullptr},
};
// 2 cells
constexpr WipeCell global_2ch_pinp[] = {
    {2651, nullptr}, {2652, nullptr}, {-1, nullptr},
};
// 9 cells
constexpr WipeCell global_2ch_frameio[] = {
    {2851, "nb_me_vqewipe_2ch_delay"}, {2852, "nb_me_vqewipe_2ch_delay"}, {2853, "nb_me_vqewipe_2ch_delay"},
    {2854, "nb_me_vqewipe_2ch_delay"}, {0, nullptr}, {2861, "nb_me_vqewipe_2ch_rotation"},
    {2862, "nb_me_vqewipe_2ch_rotation"}, {2863, "nb_me_vqewipe_2ch_rotation"},
    {2864, "nb_me_vqewipe_2ch_rotation"}, {-1, nullptr},
};
// 6 cells
constexpr WipeCell global_2ch_3dtrans[] = {
    {2631, nullptr}, {2632, nullptr}, {2633, nullptr}, {2634, nullptr}, {2642, nullptr}, {2644, nullptr},
    {-1, nullptr},
};
// 8 cells
constexpr WipeCell global_2ch_brick[] = {
    {2801, "nb_me_vqewipe_2ch_brick"}, {2802, "nb_me_vqewipe_2ch_brick"}, {2803, "nb_me_vqewipe_2ch_brick"},
    {2804, "nb_me_vqewipe_2ch_brick"}, {2811, "nb_me_vqewipe_2ch_brick"}, {2812, "nb_me_vqewipe_2ch_brick"},
    {2813, "nb_me_vqewipe_2ch_brick"}, {2814, "nb_me_vqewipe_2ch_brick"}, {-1, nullptr},
};
// 99 cells
constexpr WipeCell global_2ch_userprogram[] = {
    {2901, nullptr}, {2902, nullptr}, {2903, nullptr}, {2904, nullptr}, {2905, nullptr}, {2906, nullptr},
    {2907, nullptr}, {2908, nullptr}, {2909, nullptr}, {2910, nullptr}, {2911, nullptr}, {2912, nullptr},
    {2913, nullptr}, {2914, nullptr}, {2915, nullptr}, {2916, nullptr}, {2917, nullptr}, {2918, nullptr},
    {2919, nullptr}, {2920, nullptr}, {2921, nullptr}, {2922, nullptr}, {2923, nullptr}, {2924, nullptr},
    {2925, nullptr}, {2926, nullptr}, {2927, nullptr}, {2928, nullptr}, {2929, nullptr}, {2930, nullptr},
    {2931, nullptr}, {2932, nullptr}, {2933, nullptr}, {2934, nullptr}, {2935, nullptr}, {2936, nullptr},
    {2937, nullptr}, {2938, nullptr}, {2939, nullptr}, {2940, nullptr}, {2941, nullptr}, {2942, nullptr},
    {2943, nullptr}, {2944, nullptr}, {2945, nullptr}, {2946, nullptr}, {2947, nullptr}, {2948, nullptr},
    {2949, nullptr}, {2950, nullptr}, {2951, nullptr}, {2952, nullptr}, {2953, nullptr}, {2954, nullptr},
    {2955, nullptr}, {2956, nullptr}, {2957, nullptr}, {2958, nullptr}, {2959, nullptr}, {2960, nullptr},
    {2961, nullptr}, {2962, nullptr}, {2963, nullptr}, {2964, nullptr}, {2965, nullptr}, {2966, nullptr},
    {2967, nullptr}, {2968, nullptr}, {2969, nullptr}, {2970, nullptr}, {2971, nullptr}, {2972, nullptr},
    {2973, nullptr}, {2974, nullptr}, {2975, nullptr}, {2976, nullptr}, {2977, nullptr}, {2978, nullptr},
    {2979, nullptr}, {2980, nullptr}, {2981, nullptr}, {2982, nullptr}, {2983, nullptr}, {2984, nullptr},
    {2985, nullptr}, {2986, nullptr}, {2987, nullptr}, {2988, nullptr}, {2989, nullptr}, {2990, nullptr},
    {2991, nullptr}, {2992, nullptr}, {2993, nullptr}, {2994, nullptr}, {2995, nullptr}, {2996, nullptr},
    {2997, nullptr}, {2998, nullptr}, {2999, nullptr}, {-1, nullptr},
};
// 1 cells
constexpr WipeCell global_3ch_brick[] = {
    {3601, "nb_me_vqewipe_3ch_brick"}, {-1, nullptr},
};
// 99 cells
constexpr WipeCell global_3ch_userprogram[] = {
    {3901, nullptr}, {3902, nullptr}, {3903, nullptr}, {3904, nullptr}, {3905, nullptr}, {3906, nullptr},
    {3907, nullptr}, {3908, nullptr}, {3909, nullptr}, {3910, nullptr}, {3911, nullptr}, {3912, nullptr},
    {3913, nullptr}, {3914, nullptr}, {3915, nullptr}, {3916, nullptr}, {3917, nullptr}, {3918, nullptr},
    {3919, nullptr}, {3920, nullptr}, {3921, nullptr}, {3922, nullptr}, {3923, nullptr}, {3924, nullptr},
    {3925, nullptr}, {3926, nullptr}, {3927, nullptr}, {3928, nullptr}, {3929, nullptr}, {3930, nullptr},
    {3931, nullptr}, {3932, nullptr}, {3933, nullptr}, {3934, nullptr}, {3935, nullptr}, {3936, nullptr},
    {3937, nullptr}, {3938, nullptr}, {3939, nullptr}, {3940, nullptr}, {3941, nullptr}, {3942, nullptr},
    {3943, nullptr}, {3944, nullptr}, {3945, nullptr}, {3946, nullptr}, {3947, nullptr}, {3948, nullptr},
    {3949, nullptr}, {3950, nullptr}, {3951, nullptr}, {3952, nullptr}, {3953, nullptr}, {3954, nullptr},
    {3955, nullptr}, {3956, nullptr}, {3957, nullptr}, {3958, nullptr}, {3959, nullptr}, {3960, nullptr},
    {3961, nullptr}, {3962, nullptr}, {3963, nullptr}, {3964, nullptr}, {3965, nullptr}, {3966, nullptr},
    {3967, nullptr}, {3968, nullptr}, {3969, nullptr}, {3970, nullptr}, {3971, nullptr}, {3972, nullptr},
    {3973, nullptr}, {3974, nullptr}, {3975, nullptr}, {3976, nullptr}, {3977, nullptr}, {3978, nullptr},
    {3979, nullptr}, {3980, nullptr}, {3981, nullptr}, {3982, nullptr}, {3983, nullptr}, {3984, nullptr},
    {3985, nullptr}, {3986, nullptr}, {3987, nullptr}, {3988, nullptr}, {3989, nullptr}, {3990, nullptr},
    {3991, nullptr}, {3992, nullptr}, {3993, nullptr}, {3994, nullptr}, {3995, nullptr}, {3996, nullptr},
    {3997, nullptr}, {3998, nullptr}, {3999, nullptr}, {-1, nullptr},
};

// Lists of the global groups that hold the same patterns as a local one.
constexpr const WipeCell *global_1ch_slidesqueeze = local_1ch_slidesqueeze;
// These names are pointers to the local arrays, not copies, so a cell added to or removed from the
// local list changes the global group as well. Give a global group its own array before letting it
// differ.
constexpr const WipeCell *global_1ch_splitdoor = local_1ch_splitdoor;
constexpr const WipeCell *global_1ch_mirrorsphere = local_1ch_mirrorsphere;
constexpr const WipeCell *global_1ch_charactertrail = local_1ch_charactertrail;
constexpr const WipeCell *global_1ch_waveripple = local_1ch_waveripple;
constexpr const WipeCell *global_1ch_pageturnroll = local_1ch_pageturnroll;
constexpr const WipeCell *global_1ch_2dtrans3dtrans = local_1ch_2dtrans3dtrans;
constexpr const WipeCell *global_1ch_sparklesplitslide = local_1ch_sparklesplitslide;
constexpr const WipeCell *global_1ch_userprogram = local_1ch_userprogram;
constexpr const WipeCell *global_2ch_pageturnroll = local_2ch_pageturnroll;

} // namespace

// Joins the group ids of the definitions to a tab caption and a cell list. find_group scans it
// from the top and stops at the closing row with id 0, so new rows must stand before that one. The
// line breaks in a caption are counted by lines_of to place the text on the tab.
const WipeGroupRow VqeWipeGrp[] = {
    {17, "Slide /\nSqueeze", local_1ch_slidesqueeze},
    {17, "Slide /\nSqueeze", local_1ch_slidesqueeze},
    {18, "Split /\nDoor", local_1ch_splitdoor},
    {20, "Mirror /\nSphere", local_1ch_mirrorsphere},
    {21, "Character\nTrail", local_1ch_charactertrail},
    {22, "Wave /\nRipple", local_1ch_waveripple},
    {33, "Page Turn /\nRoll", local_1ch_pageturnroll},
    {34, "Frame I/O", local_1ch_frameio},
    {35, "2D Trans /\n3D Trans", local_1ch_2dtrans3dtrans},
    {36, "Sparkle /\nSplit Slide", local_1ch_sparklesplitslide},
    {38, "User\nProgram", local_1ch_userprogram},
    {49, "Resizer\nSlide /\nSqueeze", resizer_slidesqueeze},
    {50, "Resizer\nFrame I/O", resizer_frameio},
    {82, "Split /\nDoor", local_1ch_splitdoor_pp},
    {289, "Page Turn /\nRoll", local_2ch_pageturnroll},
    {32785, "Slide /\nSqueeze", global_1ch_slidesqueeze},
    {32786, "Split /\nDoor", global_1ch_splitdoor},
    {32787, "Flip\nTumble", global_1ch_fliptumble},
    {32788, "Mirror /\nSphere", global_1ch_mirrorsphere},
    {32789, "Character\nTrail", global_1ch_charactertrail},
    {32790, "Wave /\nRipple", global_1ch_waveripple},
    {32801, "Page Turn /\nRoll", global_1ch_pageturnroll},
    {32802, "Frame I/O /\nP in P", global_1ch_frameiopinp},
    {32803, "2D Trans /\n3D Trans", global_1ch_2dtrans3dtrans},
    {32804, "Sparkle /\nSplit Slide", global_1ch_sparklesplitslide},
    {32805, "Mosaic /\nDefocus", global_1ch_mosaicdefocus},
    {32806, "User\nProgram", global_1ch_userprogram},
    {32835, "Flip\nTumble", global_1ch_fliptumble_pp},
    {33041, "Slide /\nSqueeze", global_2ch_slidesqueeze},
    {33042, "P in P", global_2ch_pinp},
    {33057, "Page Turn /\nRoll", global_2ch_pageturnroll},
    {33058, "Frame I/O", global_2ch_frameio},
    {33059, "3D Trans", global_2ch_3dtrans},
    {33060, "Brick", global_2ch_brick},
    {33062, "User\nProgram", global_2ch_userprogram},
    {33297, "Brick", global_3ch_brick},
    {33318, "User\nProgram", global_3ch_userprogram},
    {0, nullptr, nullptr},
};

namespace {

// Capacities for the larger of the two layouts: 18 tabs are three rows of six, and 20 cells are
// four rows of five. With three rows of tabs the grid shrinks to 15 cells, so Select_pushed still
// has room.
constexpr int kTabs = 18, kCols = 5, kMaxCells = 20;
// Background of the selected cell: the first when it has no knob table or the grid is disabled,
// the second when its knobs can be used. The third colours the number under a dimmed picture.
constexpr uint32_t kSelPlain = 0xC07216, kSelKnobs = 0x168F8B, kGrey = 0x787878;

// One tab after its id has been looked up. The name and list point into the constant tables and
// are not owned. An unused tab has id -1, null pointers and 0 cells, which is enough for cell to
// refuse every index in it.
struct Tab {
    int32_t id;
    const char *name;
    const WipeCell *list;
    int32_t cells;
};

// State of the one wipe group object. Message handlers change the fields and raise redraw flags,
// and the drawing itself waits for the next tick in DW_Proc.
struct VqeWipeState {
    // Decoded command path, used for add, put and remove and matched against notifications. It has
    // to keep the old text until DW_Create has sent the remove for it.
    char path[1024];
    Tab tab[kTabs];
    // These start as the four-row grid with two rows of tabs, and DW_Create sets them again for
    // its definition. H_num stays at 5; the scrolling arithmetic uses a literal 5 as well, so a
    // different column count has to be changed in both.
    int32_t H_num = kCols, V_num = 4, Group_num = 12, Group_top = 410, Num_per_page = 20;
    // Topline is the index of the first cell shown, not a row number, and moves in steps of 5.
    // Select is a pattern number rather than an index, with -1 until a number has been notified.
    int32_t Group = 0, Topline = 0, Select = -1;
    // Press countdowns by position on screen, not by pattern: entry 0 belongs to the top left cell
    // whatever the scroll position.
    int32_t Select_pushed[kMaxCells];
    // NBBlankSelect holds the pattern whose knob column was blanked because the grid was disabled,
    // 0 if none. CmdRemoved at 1 means no add is outstanding, and DW_Proc then ignores messages.
    int32_t Group_redraw = 0, Select_redraw = 0, NBBlankSelect = 0, CmdRemoved = 1, IsScrollbar = 0;
};

// The only instance, shared by all functions here; creating a new definition reuses it.
VqeWipeState VqeWipe;
// Static storage, so the text whose address goes to NB_Create remains valid after notified has
// returned.
char TitleBuf[16];

// Returns the first row with this id, or null if there is none, which DW_Create turns into an
// empty tab.
const WipeGroupRow *find_group(int id)
{
    for (int i = 0; VqeWipeGrp[i].id > 0; i++)
        if (VqeWipeGrp[i].id == id)
            return &VqeWipeGrp[i];
    return nullptr;
}

// Counts up to the first negative number. Cells numbered 0 are included because they take up a
// place in the grid: the list 1378, 1379, 0, 0, 0, 1381 gives 6, and the zeros push 1381 to the
// start of the second row. A null list gives 0.
int count_cells(const WipeCell *list)
{
    int n = 0;
    while (list && list[n].number >= 0)
        n++;
    return n;
}

// The cell e of group g, null past its cells.
const WipeCell *cell(int g, int e)
{
    // The bound on cells also keeps the closing -1 entry from being returned. A tab without a list
    // has 0 cells, so the null list is not indexed.
    if (g < 0 || g >= VqeWipe.Group_num || e < 0 || e >= VqeWipe.tab[g].cells)
        return nullptr;
    return &VqeWipe.tab[g].list[e];
}

// Null for no cell and for a cell that names no table, so callers can test the result alone.
const KnobDef *knobs_of(const WipeCell *c) { return c && c->knobs ? NB_TableByName(c->knobs) : nullptr; }

// Entry 0 is tested before entry k, so an empty tree is not read past its end when k is 1.
bool tree_is(int k, const char *name)
{
    return GL_NowTree && GL_NowTree[0] && (k == 0 || GL_NowTree[k]) && !std::strcmp(GL_NowTree[k], name);
}

// Chooses between two and three rows of tabs from the system type and the address of the
// definition. For example, type 256 gives three rows for dw_me_vqewipe_1ch_e but two for
// dw_me_vqewipe_1ch, although their group lists are equal. Definitions not named here get two
// rows.
bool three_rows(const WipeGroupDef *d)
{
    int t = SYS_RefSwrType;
    if ((t == 64 || t == 128 || t == 512 || t == 1024) &&
        (d == &dw_me_key_trans_vqewipeadj_1ch || d == &dw_me_vqewipe_1ch))
        return true;
    if (t == 256 && (d == &dw_me_vqewipe_1ch_e || d == &dw_me_vqewipe_1ch_e_pp))
        return true;
    // For the key transition pages the answer also depends on the page tree at the time of the
    // call, so the same definition can be laid out differently under another branch.
    if (t == 256 && (d == &dw_me_key_trans_vqewipeadj_1ch_e || d == &dw_me_key_trans_vqewipeadj_1ch_e_pp) &&
        (tree_is(1, "Key1") || tree_is(1, "DSK1") || tree_is(1, "Key2") || tree_is(1, "DSK2")))
        return true;
    return false;
}

// True when cells must not be put. Touches on cells are then ignored and draw_grid dims the
// pictures and blanks the knobs of the selected pattern, while tabs and scrolling keep working.
bool grid_disabled()
{
    int me = isNowPageME(0);
    int st = MainSubAssign_StatusCheck();
    return (me == 1 && st == 1) || (me == 2 && st == 0) || (me == 2 && SYS_DWSubEnable == 0);
}

// Range of patterns that cannot be used in these video modes. It stops at 3899, so the user
// programs from 3901 on are not affected; of the lists above, only 3601 falls inside it.
bool unavailable(int n)
{
    return n >= 3001 && n <= 3899 &&
           (is1080P_3G() || isSingleProc_DualLink() || isDualProc_DualLink() || SYS_3DMode == 1);
}

// A user-program number: its register presence (1 or 0), or -1 for any
// other number.
int user_register_exists(int n)
{
    // The register functions take this channel first, so the answer can change when the VQE
    // reference changes.
    int g = getVqeCh();
    // Register indexes start at 0: number 1901 is index 0 and 1999 is index 98. The other two
    // ranges work alike.
    if (n >= 1901 && n <= 1999)
        return Register_Exist_Eff100(g, n - 1901);
    if (n >= 2901 && n <= 2999)
        return Register_Exist_Eff200(g, n - 2901);
    if (n >= 3901 && n <= 3999)
        return Register_Exist_Eff300(g, n - 3901);
    // Distinct from 0 so that ordinary patterns are not taken for missing registers. Callers must
    // compare with 0 and not test for false or true.
    return -1;
}

// Uses the same three ranges as user_register_exists. Other numbers yield an empty string, so
// draw_box shows an empty frame for a pattern that merely lacks a picture.
const char *user_register_name(int n)
{
    int g = getVqeCh();
    if (n >= 1901 && n <= 1999)
        return Register_Name_Eff100(g, n - 1901);
    if (n >= 2901 && n <= 2999)
        return Register_Name_Eff200(g, n - 2901);
    if (n >= 3901 && n <= 3999)
        return Register_Name_Eff300(g, n - 3901);
    return "";
}

// Passes the bar rows, not cells. With 47 cells, Topline 10 and four visible rows it gets position
// 2, page 4 and total 47 / 5 + 1 = 10. Call it after each change of Topline or Group, since the
// bar does not read them itself.
void set_position()
{
    SB_SetPosition(0, VqeWipe.Topline / 5, VqeWipe.V_num, VqeWipe.tab[VqeWipe.Group].cells / 5 + 1);
}

// Limits Topline to the last useful row. For 47 cells and four rows the limit is 9 - 4 + 1 = 6, so
// Topline is at most 30 and cells 30 to 49 are shown.
void adjust_topline(int g)
{
    int a = VqeWipe.tab[g].cells / 5 - VqeWipe.V_num + 1;
    if (a < VqeWipe.Topline / 5)
        VqeWipe.Topline = 5 * a;
    // Must follow the upper limit, which turns negative for short lists: 6 cells give 1 - 4 + 1 =
    // -2 and a Topline of -10, brought back to 0 here.
    if (VqeWipe.Topline < 0)
        VqeWipe.Topline = 0;
}

// Tabs run six to a row. In the two-row layout tab 7 lies at x 120 + 95 = 215 and y 410 + 55 =
// 465. touch uses the same functions, so drawing and hit areas move together.
int tab_x(int i) { return 120 + 95 * (i % 6); }
int tab_y(int i) { return VqeWipe.Group_top + 55 * (i / 6); }
// Takes the position on the page, not the index in the list. Position 7 is column 2 of row 1, at x
// 139 + 180 = 319 and y 85 + 80 = 165.
int cell_x(int i) { return 139 + 90 * (i % kCols); }
int cell_y(int i) { return 85 + 80 * (i / kCols); }

// Expects a text that is not null; an empty one counts as one line.
int lines_of(const char *text)
{
    int n = 1;
    for (const char *p = text; *p; p++)
        n += *p == '\n';
    return n;
}

// Draws tabs without a name too, as blank buttons, so the places of a previous definition's tabs
// are painted over.
void draw_tabs()
{
    VqeWipe.Group_redraw = 0;
    for (int i = 0; i < VqeWipe.Group_num; i++) {
        int x = tab_x(i), y = tab_y(i);
        bool on = i == VqeWipe.Group;
        TDL_Put(x, y, on ? G_PSEL_on : G_PSEL_off);
        // A caption of three lines, such as the resizer ones, starts 4 pixels higher so that it
        // fits on the button.
        if (const char *name = VqeWipe.tab[i].name)
            TDL_Symbol(x + 10, lines_of(name) >= 3 ? y + 6 : y + 10, name, 3, on ? 0x000000 : 0xFFFFFF);
    }
}

// The box of a pattern without a picture: the register name of a
// user-program number, split after its fourth character.
void draw_box(int x, int y, int n)
{
    TDL_FillRectS(x + 4, y + 4, x + 65, y + 47, 0x000000);
    TDL_RectS(x + 4, y + 4, x + 65, y + 47, 0xFFFFFF);
    char name[16];
    // Cut to 15 characters, which leaves the last byte of the buffer for the terminator added
    // below.
    size_t len = strnlen(user_register_name(n), 15);
    std::memcpy(name, user_register_name(n), len);
    name[len] = 0;
    if (len <= 4) {
        TDL_SymbolCS(x + 4, y + 4, x + 65, y + 47, name, 5, 0xFFFFFF);
        return;
    }
    // A longer name goes on two lines: WIPE01 becomes WIPE above 01. The second line takes the
    // rest, up to 11 characters.
    char head[5];
    std::memcpy(head, name, 4);
    head[4] = 0;
    TDL_SymbolCS(x + 4, y + 8, x + 65, y + 30, head, 5, 0xFFFFFF);
    TDL_SymbolCS(x + 4, y + 24, x + 65, y + 45, name + 4, 5, 0xFFFFFF);
}

// Paints the visible page, and also keeps the knob column in step with the disabled state: it may
// blank the knobs or send a put. A redraw request is therefore more than cosmetic.
void draw_grid()
{
    VqeWipe.Select_redraw = 0;
    bool disabled = grid_disabled();
    for (int i = 0; i < VqeWipe.Num_per_page; i++) {
        int x = cell_x(i), y = cell_y(i);
        const WipeCell *c = cell(VqeWipe.Group, VqeWipe.Topline + i);
        // Places past the end of the list and cells numbered 0 are painted black, otherwise
        // pictures from the previous group or scroll position would remain there.
        if (!c || c->number <= 0) {
            TDL_FillRectS(x, y, x + 69, y + 69, 0x000000);
            TDL_UpdateRect(x, y, x + 71, y + 71);
            continue;
        }
        int n = c->number;
        uint32_t colour = 0x000000;
        if (n == VqeWipe.Select) {
            if (!c->knobs) {
                colour = kSelPlain;
            } else if (disabled) {
                colour = kSelPlain;
                // Blanks the knob column once. The recorded pattern number makes later redraws
                // skip this step for as long as the grid stays disabled.
                if (VqeWipe.NBBlankSelect == 0) {
                    Page_SetKnobAssign(-1);
                    NB_CreateBlank();
                    VqeWipe.NBBlankSelect = VqeWipe.Select;
                }
            } else {
                colour = kSelKnobs;
                // The grid is usable again after a blanking, so the selected number is put once
                // more. When it is notified back, the non-zero NBBlankSelect lets notified accept
                // an unchanged number, rebuild the knobs and clear the mark.
                if (n == VqeWipe.NBBlankSelect)
                    Net_SendCommandFormat("put %s#%d", VqeWipe.path, n);
            }
        }
        TDL_FillRectS(x, y, x + 69, y + 69, colour);
        // A cell still counting down after a touch is drawn 2 pixels right and down, on a
        // background that stays in place.
        int d = VqeWipe.Select_pushed[i] > 0 ? 2 : 0;
        int px = x + d, py = y + d;
        bool grey = false;
        SDL_Surface *pic = nullptr;
        // Resizer patterns borrow the pictures of the numbers 6000 lower: 7201 shows picture 1201.
        // Numbers in neither range, or without a loaded picture, leave pic null and get a box.
        if (n <= 3999)
            pic = G_WipePtn[n];
        else if (n >= 7001 && n <= 7999)
            pic = G_WipePtn[n - 6000];
        if (pic) {
            TDL_PutS(px + 5, py + 4, pic);
            // Dims the picture for a pattern the video mode excludes or for a disabled grid. The
            // grey flag makes the number below match.
            if ((n <= 3999 && unavailable(n)) || disabled) {
                TDL_FillRectAS(px + 4, py + 4, px + 65, py + 47, 0x000000, 200);
                grey = true;
            }
        } else {
            draw_box(px, py, n);
            // Compared with 0 because -1 means the number is not a user program. A missing
            // register is dimmed lightly, and a disabled grid adds a stronger layer on top.
            if (user_register_exists(n) == 0) {
                TDL_FillRectAS(px + 4, py + 4, px + 65, py + 47, 0x000000, 128);
                grey = true;
            }
            if (disabled) {
                TDL_FillRectAS(px + 4, py + 4, px + 65, py + 47, 0x000000, 200);
                grey = true;
            }
        }
        char text[16];
        std::snprintf(text, sizeof text, "%d", n);
        TDL_SymbolS(px + 19, py + 54, text, 5, grey ? kGrey : 0xFFFFFF);
        TDL_UpdateRect(x, y, x + 71, y + 71);
    }
}

// An empty cell holds no pattern, whatever number is notified.
bool holds(int g, int e)
{
    const WipeCell *c = cell(g, e);
    return c && c->number > 0 && c->number == VqeWipe.Select;
}

// Brings the selected pattern into view: in the group shown only, or in
// all groups (the last group holding it wins).
void bring_into_view(bool all)
{
    // If the selection is already on the page, nothing moves and no redraw is requested; only the
    // bar is set. Callers that need a repaint must raise the flags themselves.
    for (int i = 0; i < VqeWipe.Num_per_page; i++)
        if (holds(VqeWipe.Group, VqeWipe.Topline + i)) {
            set_position();
            return;
        }
    for (int g = 0; g < VqeWipe.Group_num; g++) {
        if (!all && g != VqeWipe.Group)
            continue;
        for (int e = 0; e < VqeWipe.tab[g].cells; e++)
            if (holds(g, e)) {
                VqeWipe.Group = g;
                // Start of the row holding the cell: index 23 gives 20.
                VqeWipe.Topline = e - e % 5;
                break;
            }
    }
    // May lift the page again near the end of a list. Index 46 of 47 cells asks for Topline 45,
    // which becomes 30 with four rows, and cell 46 is still in view. It also settles Topline when
    // the selection was not found.
    adjust_topline(VqeWipe.Group);
    VqeWipe.Group_redraw = VqeWipe.Select_redraw = 1;
    set_position();
}

void select_group(int g)
{
    // A newly opened group starts at its top, while touching the open tab keeps the scroll
    // position unless the selected pattern is in that group but out of view.
    if (g != VqeWipe.Group)
        VqeWipe.Topline = 0;
    VqeWipe.Group = g;
    bring_into_view(false);
    // Needed even though bring_into_view raises both flags, because it returns early without them
    // when the selection is already visible.
    VqeWipe.Group_redraw = VqeWipe.Select_redraw = 1;
}

// Handles a touch at position i of the page. Select is left alone: the mark moves only when the
// number comes back through notified.
void select_cell(int i)
{
    const WipeCell *c = cell(VqeWipe.Group, VqeWipe.Topline + i);
    if (!c || c->number < 1)
        return;
    int n = c->number;
    // Missing user programs and patterns excluded by the video mode cannot be put. The -1 for
    // ordinary numbers passes the first test.
    if (user_register_exists(n) == 0 || unavailable(n))
        return;
    Net_SendCommandFormat("put %s#%d", VqeWipe.path, n);
    // Start of the pressed look; PS_CountDownPushed runs it down from the tick in DW_Proc.
    VqeWipe.Select_pushed[i] = 150;
    VqeWipe.Select_redraw = 1;
}

// Both edges belong to the rectangle, so a tab of +83 by +45 covers 84 by 46 pixels.
bool inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

void touch(int x, int y)
{
    if (BA_IsDefaultButton())
        return;
    // Tabs are 95 by 55 pixels apart and thus do not overlap. They also lie below the grid: its
    // lowest touch edge is 397 against 410 with four rows, and 317 against 355 with three, so one
    // touch cannot hit both a tab and a cell.
    for (int i = 0; i < VqeWipe.Group_num; i++)
        if (inside(x, y, tab_x(i), tab_y(i), tab_x(i) + 83, tab_y(i) + 45))
            select_group(i);
    for (int i = 0; i < VqeWipe.Num_per_page; i++) {
        // The touch area begins one pixel left of the drawn cell and reaches below the picture to
        // include the number.
        int x1 = 138 + 90 * (i % kCols);
        if (!inside(x, y, x1, cell_y(i), x1 + 69, cell_y(i) + 72))
            continue;
        if (!grid_disabled())
            select_cell(i);
        return;
    }
}

// Applies a notification. For the object's own path it stores the number, rebuilds the knob
// column, clears the blanking mark and then scrolls to the pattern, in that order.
void notified(const char *path, const char *value)
{
    if (!path)
        return;
    if (!std::strcmp(path, VqeWipe.path)) {
        int n = 0;
        // An unreadable value is logged and dropped, so the previous selection and its knobs stay.
        if (PS_ReadPatternNumber(value, &n) != 0) {
            Log_Output(3, LOGMOD_PATTERN_GRID, "DW: bad pattern value [%s] for [%s]\n", value ? value : "(null)", path);
            return;
        }
        // A repeated number is ignored to leave the knob column as it is, except after a blanking,
        // when the repeat is what restores it.
        if (n == VqeWipe.Select && VqeWipe.NBBlankSelect == 0)
            return;
        VqeWipe.Select = n;
        VqeWipe.Select_redraw = 1;
        // Looks through all tabs, not just the open one, as the notified pattern may belong to
        // another group. A number found in no tab leaves the knob column unchanged.
        for (int g = 0; g < VqeWipe.Group_num; g++)
            for (int e = 0; e < VqeWipe.tab[g].cells; e++) {
                const WipeCell *c = cell(g, e);
                if (c->number <= 0 || c->number != n)
                    continue;
                if (const KnobDef *t = knobs_of(c)) {
                    // The knob column's title is the pattern number in decimal.
                    std::snprintf(TitleBuf, sizeof TitleBuf, "%d", n);
                    NB_Create(t, MsgArg(TitleBuf));
                } else {
                    // A pattern without knobs must clear the column, or the knobs of the previous
                    // pattern would stay.
                    NB_CreateBlank();
                }
                break;
            }
        // Cleared only after the column is rebuilt. If the grid is still disabled, the next
        // draw_grid finds 0 here and blanks the new column in turn.
        VqeWipe.NBBlankSelect = 0;
        bring_into_view(true);
    }
    // Matches any path containing this text, because grid_disabled depends on the sub enable. The
    // redraw is what lets draw_grid dim the cells, or restore them and the knobs.
    if (std::strstr(path, "VQE Wipe Sub Enable"))
        VqeWipe.Select_redraw = 1;
}

// With ax 0, cx gives an absolute row offset by 2: cx 5 means row 3 and Topline 15. With ax 1 or 2
// it is a signed number of rows to move, so -1 goes back 5 cells. Other values of ax change
// nothing.
void scroll(intptr_t ax, intptr_t cx)
{
    if (ax == 0)
        VqeWipe.Topline = static_cast<int32_t>((cx - 2) * 5);
    else if (ax == 1 || ax == 2)
        VqeWipe.Topline += static_cast<int32_t>(cx * 5);
    else
        return;
    // Brings a step beyond either end back into range, and has to run before the bar is told the
    // position.
    adjust_topline(VqeWipe.Group);
    set_position();
    VqeWipe.Select_redraw = 1;
}

} // namespace

// Reads the low byte of the reference. Any of its lower four bits set gives 0; otherwise a set bit
// in the upper four gives 1. So 0x10 gives 1, while 0x11 and 0x00 give 0.
int getVqeCh()
{
    int first = SYS_VQEReference & 0xFF;
    if (first & 0x0F)
        return 0;
    return first > 15 ? 1 : 0;
}

// Replaces the current definition; a null one just closes the object and returns -1. The old path
// is removed first, then layout, path and tabs are set, and the new path is added once they are
// ready.
int DW_Create(const void *def, intptr_t)
{
    const auto *d = static_cast<const WipeGroupDef *>(def);
    VqeWipe.IsScrollbar = 0;
    // Has to come before DecodeCommand overwrites the path, or the old one would stay added.
    if (VqeWipe.CmdRemoved == 0) {
        Net_SendCommandFormat("remove %s", VqeWipe.path);
        VqeWipe.CmdRemoved = 1;
    }
    Register_StatusReport(d ? 1 : 0);
    if (!d) {
        CloseScrollBar(0);
        return -1;
    }
    bool three = three_rows(d);
    VqeWipe.V_num = three ? 3 : 4;
    VqeWipe.Group_num = three ? 18 : 12;
    // The first row of tabs moves up by one 55-pixel step, so the last row is at y 465 in either
    // layout.
    VqeWipe.Group_top = three ? 355 : 410;
    // The open tab is kept from one definition to the next when it still fits: tab 4 stays open,
    // but tab 14 falls back to 0 when the new layout has 12.
    if (VqeWipe.Group >= VqeWipe.Group_num || VqeWipe.Group < 0)
        VqeWipe.Group = 0;
    VqeWipe.Num_per_page = VqeWipe.H_num * VqeWipe.V_num;
    DecodeCommand(VqeWipe.path, d->command ? d->command : "", sizeof VqeWipe.path);
    // Goes through all 18 entries, not just Group_num, to clear tabs left by a larger layout. An
    // id of 0 or one without a row in VqeWipeGrp leaves the tab empty.
    for (int i = 0; i < kTabs; i++) {
        VqeWipe.tab[i] = {-1, nullptr, nullptr, 0};
        const WipeGroupRow *r = i < VqeWipe.Group_num && d->group[i] > 0 ? find_group(d->group[i]) : nullptr;
        if (r)
            VqeWipe.tab[i] = {r->id, r->name, r->list, count_cells(r->list)};
    }
    Net_SendCommandFormat("add %s", VqeWipe.path);
    // From here on DW_Proc handles messages, and the next DW_Create or a null definition will send
    // the matching remove.
    VqeWipe.CmdRemoved = 0;
    VqeWipe.Group_redraw = VqeWipe.Select_redraw = 1;
    // No notified pattern equals -1, so the first number for this definition is taken as new and
    // builds its knobs, even if it was selected before.
    VqeWipe.Select = -1;
    VqeWipe.NBBlankSelect = 0;
    std::memset(VqeWipe.Select_pushed, 0, sizeof VqeWipe.Select_pushed);
    VqeWipe.Topline = 0;
    CreateScrollBar(0, 620, 80, three ? 246 : 322);
    // Needs the bar to exist and Topline, V_num, Group and the tabs to be final.
    set_position();
    // Opens the way for LMSG_SBSEL and for the wheel conversion, both of which depend on the bar.
    VqeWipe.IsScrollbar = 1;
    return 0;
}

// Message entry. Nothing is handled while no path is added, so a closed object neither draws nor
// reacts to touches.
int DW_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    if (VqeWipe.CmdRemoved)
        return 0;
    switch (msg) {
    case MSG_TICK:
        // Several changes between two ticks lead to a single repaint, since handlers just raise
        // the flags.
        if (VqeWipe.Group_redraw)
            draw_tabs();
        if (VqeWipe.Select_redraw)
            draw_grid();
        // Runs after drawing, so a touched cell is shown pressed before its countdown first drops.
        // A reported change is painted on the following tick.
        if (PS_CountDownPushed(VqeWipe.Select_pushed, kMaxCells, ax))
            VqeWipe.Select_redraw = 1;
        break;
    case MSG_TOUCHDOWN:
        touch(static_cast<int>(ax), static_cast<int>(bx));
        break;
    case MSG_COMMAND:
        notified(MsgText(ax), MsgText(bx));
        break;
    case LMSG_SBSEL:
        if (bx == 0 && VqeWipe.IsScrollbar)
            scroll(ax, cx);
        break;
    case LMSG_REGISTER:
    case LMSG_VQEREFCHANGE:
        // Position 11 is the User Program tab in the definitions that have one. Its boxes show
        // register names and presence for the current channel, which these two messages can
        // change.
        if (VqeWipe.Group == 11 || VqeWipe.Group == 17)
            VqeWipe.Select_redraw = 1;
        break;
    default:
        break;
    }
    return 0;
}

// Turns a wheel turn over the grid or bar into a press on a bar arrow by rewriting the position:
// button 4 gives the upper arrow, any other the lower. Returns 1 if it did so. Without a bar, with
// a null pointer or outside the area it returns 0 and leaves the position alone.
int DW_ConvPosForWheel(int16_t *x, int16_t *y, int button)
{
    if (!VqeWipe.IsScrollbar || !x || !y)
        return 0;
    ScrollBarRecord b = SB_GetInfo(0);
    if (*x > 137 && *y >= b.up_y1 && *y <= b.dw_y2 && *x <= b.dw_x2) {
        *x = static_cast<int16_t>(b.up_x1);
        *y = static_cast<int16_t>(button == 4 ? b.up_y1 : b.dw_y2);
        return 1;
    }
    return 0;
}

// Returns a snapshot of the state. The numbers are copies, but path and pushed point into the live
// object and change with it.
WipeGroupInfo DW_GetInfo()
{
    WipeGroupInfo r{};
    r.exists = VqeWipe.CmdRemoved ? 0 : 1;
    r.path = VqeWipe.path;
    r.v_num = VqeWipe.V_num;
    r.group_num = VqeWipe.Group_num;
    r.group_top = VqeWipe.Group_top;
    r.num_per_page = VqeWipe.Num_per_page;
    r.group = VqeWipe.Group;
    r.topline = VqeWipe.Topline;
    r.select = VqeWipe.Select;
    r.nb_blank_select = VqeWipe.NBBlankSelect;
    r.group_redraw = VqeWipe.Group_redraw;
    r.select_redraw = VqeWipe.Select_redraw;
    r.is_scrollbar = VqeWipe.IsScrollbar;
    for (int i = 0; i < kTabs; i++) {
        r.tab_id[i] = VqeWipe.tab[i].id;
        r.tab_cells[i] = VqeWipe.tab[i].cells;
        r.tab_name[i] = VqeWipe.tab[i].name;
    }
    r.pushed = VqeWipe.Select_pushed;
    return r;
}

// Restores the initial values without sending a remove or closing the scroll bar. As CmdRemoved
// returns to 1, the next DW_Create sends no remove for the earlier path either.
void DW_ResetState() { VqeWipe = VqeWipeState{}; }
