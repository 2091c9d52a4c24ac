// The Type tab of the M/E key pages (1111) with its Chroma Adjust (1111.1)
// and Matte Adjust (1111.2) sub-pages. The Type page keeps the Clean Mode
// and Key Position of each key type, shows those of the current type on two
// local lamps and points the Key Position knobs at the current type.
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_key_local.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// The position in this list is the key type's number throughout the page code, and the flag arrays
// are indexed by it. The names are also compared with tally values and appended to command paths,
// so spelling and order both matter.
const char *const KeyType_TypeStr[6] = {"Luminance", "Linear", "Chroma", "Color Vector", "Wipe Pattern",
                                        "Key Wipe Pattern"};
// Indexed by MatteAdj_MixPtn. The second name is the value sent and received, not the button
// caption, which reads Key Edge Pattern.
const char *const MatteAdj_MixPtnStr[2] = {"Key Wipe", "Edge Pattern"};

using namespace me_key;

namespace {

// ---- state of the Type pages (kept for the program's life)
int KeyType_Type = 0;
// One flag for each key type, 0 or 1, in the order of KeyType_TypeStr. Flags of types not on show
// are kept too, so a change of type can light the lamps without asking again.
int KeyType_CleanMode[6], KeyType_Position[6];
// Set when the Type page is built and cleared by the first Key Position tally of the current type.
// Until then a Key Type tally does not redraw the lamps.
int KeyType_Entry = 0;
// 0 is Key Bus and 1 is Matte.
int KeyFill_Type = 0;
// 0 is Key Wipe and 1 is Edge Pattern; it decides where the two pattern buttons of Matte Adjust
// lead.
int MatteAdj_MixPtn = 0;
// Built from the bank and key names when a page opens. The Clean Mode and Key Position strings end
// in "@" and take a type name directly behind them; the Key Type and Key Fill strings are whole
// paths.
char KeyType_TypeCmd[1024], KeyType_CleanModeCmd[1024], KeyType_PositionCmd[1024], KeyFill_TypeCmd[1024];
char MatteAdj_MixPtnCmd[1024];

// Positions in KeyType_TypeStr, to be changed together with that list.
constexpr int kWipePattern = 4, kKeyWipePattern = 5, kChroma = 2;

// These local paths stand for whichever key type is current, while the real flags have one path
// for each type. The button rows must spell them the same way before the "#", or type_button will
// not recognise a press.
constexpr const char *kCleanModeLamp = "LOCAL@M/E@Key@Type@Clean Mode";
constexpr const char *kPositionLamp = "LOCAL@M/E@Key@Type@Key Position";
constexpr const char *kPatternSelect = "LOCAL@M/E@Key@Type@Pattern Select";
constexpr const char *kFillAdjust = "LOCAL@M/E@Key@Key Fill@Adjust";
constexpr const char *kMattePatternSelect = "LOCAL@M/E@Key@Type@Matte Adjust@Pattern Select";
constexpr const char *kMattePatternAdjust = "LOCAL@M/E@Key@Type@Matte Adjust@Pattern Adjust";

// ---- knob sets of the Type page
const KnobDef nb_me_key_type_luminance[] = {
    {1, "Clip", kTwo, 109.59, -7.31, "~@Key Type@Luminance@Clip", 0},
    {2, "Gain", kTwo, -100, 100, "~@Key Type@Luminance@Gain", 0},
    {3, "Density", kTwo, 0, 100, "~@Key Type@Luminance@Density", 0},
    {4, "Filter", kWhole, 1, 9, "~@Key Type@Luminance@Filter", 0},
    kKnobEnd,
};
// Clip names its larger limit first, 109.59 and then -7.31, as the Hue, Crop and C Clip knobs also
// do. Code reading these rows must not take the first limit for the smaller one.
const KnobDef nb_me_key_type_linear[] = {
    {1, "Clip", kTwo, 109.59, -7.31, "~@Key Type@Linear@Clip", 0},
    {2, "Gain", kTwo, -100, 100, "~@Key Type@Linear@Gain", 0},
    {3, "Density", kTwo, 0, 100, "~@Key Type@Linear@Density", 0},
    {4, "Filter", kWhole, 1, 9, "~@Key Type@Linear@Filter", 0},
    kKnobEnd,
};
// Density keeps knob 3, its place in the Luminance and Linear sets, so knobs 1 and 2 have no row.
// The other chroma controls are on the Chroma Adjust page.
const KnobDef nb_me_key_type_chroma[] = {
    {3, "Density", kTwo, 0, 100, "~@Key Type@Chroma@Density", 0},
    kKnobEnd,
};
// The knob numbers jump from 5 to 17 for the two filters, and Density moves to 5 because the C
// controls take 3 and 4.
const KnobDef nb_me_key_type_colorvector[] = {
    {1, "Y Clip", kTwo, 109.59, -7.31, "~@Key Type@Color Vector@Y Clip", 0},
    {2, "Y Gain", kTwo, -100, 100, "~@Key Type@Color Vector@Y Gain", 0},
    {3, "C Clip", kTwo, 100, 0, "~@Key Type@Color Vector@C Clip", 0},
    {4, "C Gain", kTwo, -100, 100, "~@Key Type@Color Vector@C Gain", 0},
    {5, "Density", kTwo, 0, 100, "~@Key Type@Color Vector@Density", 0},
    {17, "Y Filter", kWhole, 1, 9, "~@Key Type@Color Vector@Y Filter", 0},
    {18, "C Filter", kWhole, 1, 9, "~@Key Type@Color Vector@C Filter", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_wipepattern[] = {
    {1, "Size", kTwo, 0, 100, "~@Key Type@Wipe Pattern@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~@Key Type@Wipe Pattern@Soft", 0},
    {3, "Density", kTwo, 0, 100, "~@Key Type@Wipe Pattern@Density", 0},
    kKnobEnd,
};
// The same three knobs as for Wipe Pattern but under another path, so each of the two types has
// its own size, softness and density.
const KnobDef nb_me_key_type_keywipepattern[] = {
    {1, "Size", kTwo, 0, 100, "~@Key Type@Key Wipe Pattern@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~@Key Type@Key Wipe Pattern@Soft", 0},
    {3, "Density", kTwo, 0, 100, "~@Key Type@Key Wipe Pattern@Density", 0},
    kKnobEnd,
};
// Pointed at the current key type by the page code as soon as the set is
// built; the table names the first type.
const KnobDef nb_me_key_type_keyposition[] = {
    {1, "H Phase", kTwo, -4, 4, "~@Key Position@H Phase@Luminance", 0},
    {2, "Left", kTwo, -4, 4, "~@Key Position@Left@Luminance", 0},
    {3, "Right", kTwo, -4, 4, "~@Key Position@Right@Luminance", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_matte[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Key Fill@Matte@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Key Fill@Matte@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Key Fill@Matte@Hue", 0},
    kKnobEnd,
};

// Key Priority jumps to the bank's Misc Key Priority page: the bank offset
// only, whatever the key.
int bt_sel_me_key_priority(ButtonEntry *)
{
    // A result of 0 means no page, and then GL_CreatePage must keep its value rather than be
    // overwritten with 0.
    uint32_t page = me_key_bank_page(0x11730000);
    if (page)
        GL_CreatePage = page;
    return 0;
}

// ---- knob sets of the Chroma Adjust page
const KnobDef nb_me_key_type_crkadj_samplemark[] = {
    {1, "Position H", kTwo, -100, 100, "~@Auto@Sample Mark@H Position", 0},
    {2, "Position V", kTwo, -100, 100, "~@Auto@Sample Mark@V Position", 0},
    {3, "Size", kTwo, 1, 100, "~@Auto@Sample Mark@Size", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_crkadj_keyactive[] = {
    {1, "Clip", kTwo, 0, 100, "~@Key Active@Clip", 0},
    {2, "Gain", kTwo, -100, 100, "~@Key Active@Gain", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Key Active@Hue", 0},
    {4, "Density", kTwo, 0, 100, "~@Key Active@Density", 0},
    {5, "Filter", kWhole, 1, 9, "~@Key Active@Filter", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_crkadj_window[] = {
    {1, "Crop", kTwo, 100, 0, "~@Window@Crop", 0},
    {2, "Angle", kTwo, 180, 0, "~@Window@Angle", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_crkadj_ybalance[] = {
    {1, "Clip", kTwo, 0, 100, "~@Y Balance@Clip", 0},
    {2, "Gain", kTwo, -100, 100, "~@Y Balance@Gain", 0},
    {3, "Luminance", kTwo, 0, 100, "~@Y Balance@Luminance", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_crkadj_shadow[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Shadow@Luminance", 0},
    {2, "Gain", kTwo, -100, 100, "~@Shadow@Gain", 0},
    {3, "Density", kTwo, 0, 100, "~@Shadow@Density", 0},
    {4, "Soft", kTwo, 0, 100, "~@Shadow@Soft", 0},
    kKnobEnd,
};
// The doubled name is intended: the first part is the group, the second the function within it,
// next to Cancel Key, Key Position, Window and Y Balance.
const KnobDef nb_me_key_type_crkadj_colorcancel[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Color Cancel@Color Cancel@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Color Cancel@Color Cancel@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Color Cancel@Color Cancel@Hue", 0},
    {4, "Filter", kWhole, 1, 9, "~@Color Cancel@Color Cancel@Filter", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_crkadj_cancelkey[] = {
    {1, "Clip", kTwo, 0, 100, "~@Color Cancel@Cancel Key@Clip", 0},
    {2, "Gain", kTwo, -100, 100, "~@Color Cancel@Cancel Key@Gain", 0},
    kKnobEnd,
};
// Narrower than Key Position on the Type page, -3 to 3 instead of -4 to 4, and with fixed paths
// that contain no key type, so no repointing is needed.
const KnobDef nb_me_key_type_crkadj_keyposition[] = {
    {1, "H Phase", kTwo, -3, 3, "~@Color Cancel@Key Position@H Phase", 0},
    {2, "Left", kTwo, -3, 3, "~@Color Cancel@Key Position@Left", 0},
    {3, "Right", kTwo, -3, 3, "~@Color Cancel@Key Position@Right", 0},
    kKnobEnd,
};
// A second window, separate from the "~@Window" of button 20 although the knobs look alike.
const KnobDef nb_me_key_type_crkadj_cancelwindow[] = {
    {1, "Crop", kTwo, 100, 0, "~@Color Cancel@Window@Crop", 0},
    {2, "Angle", kTwo, 180, 0, "~@Color Cancel@Window@Angle", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_crkadj_cancelybalance[] = {
    {1, "Mixture", kTwo, 0, 100, "~@Color Cancel@Y Balance@Mixture", 0},
    kKnobEnd,
};
// Hue is signed here, -180 to 180, unlike the other Hue knobs on these pages, which span 359.99 to
// 0.
const KnobDef nb_me_key_type_crkadj_frgdccr[] = {
    {1, "Video Gain", kTwo, -100, 100, "~@FRGD CCR@Video Gain", 0},
    {2, "Y Gain", kTwo, -100, 100, "~@FRGD CCR@Y Gain", 0},
    {3, "C Gain", kTwo, -100, 100, "~@FRGD CCR@C Gain", 0},
    {4, "Hue", kTwo, -180, 180, "~@FRGD CCR@Hue", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_crkadj_plane[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Plane@Luminance", 0},
    kKnobEnd,
};

// ---- knob sets of the Matte Adjust page
const KnobDef nb_me_key_type_matteadj_flatcolor[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Fill Matte@Flat Color@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Fill Matte@Flat Color@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Fill Matte@Flat Color@Hue", 0},
    kKnobEnd,
};
// Holds only the mix itself. The two colours being mixed have their own sets, reached through the
// Color 1 and Color 2 buttons.
const KnobDef nb_me_key_type_matteadj_mixcolor[] = {
    {1, "Size", kTwo, 0, 100, "~@Fill Matte@Mix Color@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~@Fill Matte@Mix Color@Soft", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_matteadj_color1[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Color 1@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Color 1@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Color 1@Hue", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_type_matteadj_color2[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Color 2@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Color 2@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Color 2@Hue", 0},
    kKnobEnd,
};

// ---- Type page helpers

int type_index(const char *name)
{
    // The match is exact, including case: "Color Vector" gives 3. The -1 for other names must be
    // tested before the result is used as an index.
    for (int i = 0; i < 6; i++)
        if (!std::strcmp(name, KeyType_TypeStr[i]))
            return i;
    return -1;
}

void lamp(const char *path, int flag)
{
    // The longest lamp path has 31 characters, so the line fits with plenty of room. The tally is
    // made up locally to set a button whose path no single switcher value stands behind.
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", path, Bool(flag));
    SendDummyTally(line);
}

void refresh_lamps()
{
    // Needed after a change of type, since both lamps then stand for another pair of flags.
    lamp(kCleanModeLamp, KeyType_CleanMode[KeyType_Type]);
    lamp(kPositionLamp, KeyType_Position[KeyType_Type]);
}

// Points the three Key Position knobs at the current key type, when button
// 35 owns the knob column.
void repoint_knobs()
{
    // With another button's set on the knobs, the numbers 1 to 3 belong to that set and must not
    // be redirected.
    if (BT_GetKnobAssign() != 35)
        return;
    static const struct {
        int knob;
        const char *name;
    } Knobs[3] = {{1, "H Phase"}, {2, "Left"}, {3, "Right"}};
    char tmpl[1100];
    for (const auto &k : Knobs) {
        // The type goes at the end, after the knob's name. For M/E-1 Key1 with Chroma current,
        // knob 2 gets "M/E-1@Key1@Type@Key Position@Left@Chroma". A full command string of 1023
        // characters plus 7, 1 and 16 more still fits the 1100 bytes.
        std::snprintf(tmpl, sizeof tmpl, "%s%s@%s", KeyType_PositionCmd, k.name, KeyType_TypeStr[KeyType_Type]);
        NB_SetCommand(k.knob, tmpl);
    }
}

bool smaller_model() { return SYS_RefSwrType == kSmallerModel; }

void set_pattern_button()
{
    // On the smaller model the button only ever selects patterns and is greyed for the other key
    // types. Elsewhere it stays usable and changes its caption, in step with the jump type_button
    // chooses.
    bool pattern = KeyType_Type == kWipePattern || KeyType_Type == kKeyWipePattern;
    if (smaller_model()) {
        BT_SetCaption(38, "Pattern\nSelect");
        BT_SetDisable(38, !pattern);
    } else {
        BT_SetCaption(38, pattern ? "Pattern\nSelect" : "Signal\nSelect");
    }
}

void set_fill_button()
{
    // Follows the same scheme for the fill: the smaller model greys the button unless the fill is
    // Matte, the others relabel it Signal Select.
    if (smaller_model()) {
        BT_SetCaption(51, "Matte\nAdjust");
        BT_SetDisable(51, KeyFill_Type != 1);
    } else {
        BT_SetCaption(51, KeyFill_Type == 1 ? "Matte\nAdjust" : "Signal\nSelect");
    }
}

// A Clean Mode or Key Position tally: the rest of the path names the key
// type. Returns the type's index, -1 (logged) for a name outside the six.
int store_flag(int *flags, const char *type, const char *value)
{
    // A knob path such as "...@Key Position@H Phase@Luminance" shares the prefix of the flags, but
    // its rest, "H Phase@Luminance", is no type name, so no flag is changed by it.
    int t = type_index(type);
    if (t < 0) {
        Log_Output(3, LOGMOD_PAGES, "pc_me_key_type: unknown key type [%.32s]\n", type);
        return -1;
    }
    // Only the first letter is read: "true" gives 1, while "false" and an empty value give 0.
    flags[t] = value[0] == 't';
    return t;
}

void type_tally(const char *path, const char *value)
{
    // The page must have been built before tallies are handled. With a command string still empty
    // the length is 0, and a comparison of zero characters matches any path.
    size_t clean_len = std::strlen(KeyType_CleanModeCmd), pos_len = std::strlen(KeyType_PositionCmd);
    if (!std::strcmp(path, KeyType_TypeCmd)) {
        int t = type_index(value);
        if (t < 0) {
            Log_Output(3, LOGMOD_PAGES, "pc_me_key_type: unknown key type [%.32s]\n", value);
        } else {
            KeyType_Type = t;
            // On entry the flag arrays may still hold what another key left in them, so the lamps
            // are not drawn from them yet. The flags' own tallies light the lamps as they arrive.
            if (!KeyType_Entry)
                refresh_lamps();
        }
        // Runs after an unknown name too, and then redraws the button for the type kept from
        // before.
        set_pattern_button();
    }
    if (!std::strncmp(path, KeyType_CleanModeCmd, clean_len)) {
        int t = store_flag(KeyType_CleanMode, path + clean_len, value);
        // A flag of another type is stored without touching the lamp, which shows the current type
        // alone; refresh_lamps brings it up when that type is chosen.
        if (t >= 0 && t == KeyType_Type)
            lamp(kCleanModeLamp, KeyType_CleanMode[t]);
    }
    if (!std::strncmp(path, KeyType_PositionCmd, pos_len)) {
        int t = store_flag(KeyType_Position, path + pos_len, value);
        if (t >= 0 && t == KeyType_Type) {
            lamp(kPositionLamp, KeyType_Position[t]);
            // Just after entry, a Key Position that is already on takes over the knobs, provided
            // button 35 owns them. Later tallies leave the knobs alone.
            if (KeyType_Entry && KeyType_Position[t])
                repoint_knobs();
            // Cleared whether the flag was on or off, so entry handling happens once for each
            // opening of the page.
            KeyType_Entry = 0;
        }
    }
    // An unknown fill is logged and leaves KeyFill_Type as it was; the button is redrawn in either
    // case.
    if (!std::strcmp(path, KeyFill_TypeCmd)) {
        if (!std::strcmp(value, "Key Bus"))
            KeyFill_Type = 0;
        else if (!std::strcmp(value, "Matte"))
            KeyFill_Type = 1;
        else
            Log_Output(3, LOGMOD_PAGES, "pc_me_key_type: unknown key fill [%.32s]\n", value);
        set_fill_button();
    }
}

void type_button(const char *path, int knobs_only)
{
    // The local paths do not say which key type is meant, so the current one is filled in here.
    const char *type = KeyType_TypeStr[KeyType_Type];
    if (!std::strcmp(path, kCleanModeLamp)) {
        // The stored flag is not changed at this point. It follows when the tally for the new
        // value comes back through type_tally, and the lamp with it.
        Net_SendCommandFormat("put %s%s#%s", KeyType_CleanModeCmd, type, ToggleBool(KeyType_CleanMode[KeyType_Type]));
    } else if (!std::strcmp(path, kPositionLamp)) {
        // When only the knobs are wanted, nothing is sent and the flag keeps its value, but the
        // knobs are still pointed at the current type.
        if (!knobs_only)
            Net_SendCommandFormat("put %s%s#%s", KeyType_PositionCmd, type, ToggleBool(KeyType_Position[KeyType_Type]));
        repoint_knobs();
    } else if (!std::strcmp(path, kPatternSelect)) {
        // Wipe Pattern belongs to the bank, so its page is found from the bank alone. Key Wipe
        // Pattern goes to the Pattern Select page under the key's Transition tab, offset 2 there,
        // and the remaining types to 0x11110003.
        if (KeyType_Type == kWipePattern) {
            uint32_t page = me_key_bank_page(0x11510000);
            if (page)
                GL_CreatePage = page;
        } else {
            me_key_jump(KeyType_Type == kKeyWipePattern ? 0x11160002 : 0x11110003);
        }
    } else if (!std::strcmp(path, kFillAdjust)) {
        // Matte leads to the Matte Adjust sub-page. Key Bus uses the same page number as the
        // signal selection above.
        me_key_jump(KeyFill_Type == 1 ? 0x11110002 : 0x11110003);
    }
}

} // namespace

// ---- Type page 1111

const ButtonDef bt_me_key_type[] = {
    bt(17, "Luminance", "Key Type", BT_SELECTOR, {{"~@Key Type#Luminance"}}, knobs(nb_me_key_type_luminance)),
    bt(18, "Linear", "Key Type", BT_SELECTOR, {{"~@Key Type#Linear"}}, knobs(nb_me_key_type_linear)),
    bt(19, "Chroma", "Key Type", BT_SELECTOR, {{"~@Key Type#Chroma"}}, knobs(nb_me_key_type_chroma)),
    bt(20, "Color\nVector", "Key Type", BT_SELECTOR, {{"~@Key Type#Color Vector"}}, knobs(nb_me_key_type_colorvector)),
    bt(21, "Wipe\nPattern", "Key Type", BT_SELECTOR, {{"~@Key Type#Wipe Pattern"}}, knobs(nb_me_key_type_wipepattern)),
    bt(22, "Key Wipe\nPattern", "Key Type", BT_SELECTOR, {{"~@Key Type#Key Wipe Pattern"}}, knobs(nb_me_key_type_keywipepattern)),
    bt(33, "Clean\nMode", nullptr, BT_TOGGLE,
           {{"LOCAL@M/E@Key@Type@Clean Mode#*", "~@Key Type#Chroma,Wipe Pattern,Key Wipe Pattern"}}),
    bt(34, "Key Invert", nullptr, BT_TOGGLE, {{"~@Key Invert#*"}}),
    bt(35, "Key\nPosition", nullptr, BT_TOGGLE,
           {{"LOCAL@M/E@Key@Type@Key Position#*", "~@Key Type#Wipe Pattern,Key Wipe Pattern"}}, knobs(nb_me_key_type_keyposition)),
    bt(36, "Chroma\nAdjust", nullptr, BT_JMP, {{"#+11110001", "~@Key Type#!Chroma"}}),
    bt(37, "Key\nPriority", nullptr, BT_JMP, {{"#11730000"}}, 0, bt_sel_me_key_priority),
    bt(38, "Signal\nSelect", nullptr, BT_JMP, {{"LOCAL@M/E@Key@Type@Pattern Select#true"}}),
    bt(49, "Key Bus", "Key Fill", BT_SELECTOR, {{"~@Key Fill#Key Bus"}}),
    bt(50, "Matte", "Key Fill", BT_SELECTOR, {{"~@Key Fill#Matte"}}, knobs(nb_me_key_type_matte)),
    bt(51, "Signal\nSelect", nullptr, BT_JMP, {{"LOCAL@M/E@Key@Key Fill@Adjust#true"}}),
    bt(52, "Self", "Key Source", BT_SELECTOR, {{"~@Key Source#Self"}}),
    bt(53, "Auto\nSelect", "Key Source", BT_SELECTOR, {{"~@Key Source#Auto Select"}}),
    bt(54, "Split", "Key Source", BT_SELECTOR, {{"~@Key Source#Split"}}),
    {},
};

// Called with 1 when the page opens and 0 when it closes. Both ways it sends twelve commands, two
// for each of the six key types, because the page follows the flags of the types not on show as
// well.
int pc_me_key_type_create(int on)
{
    const char *verb = on ? "add" : "remove";
    // The strings are built on opening only. On closing the old ones are used again, so each
    // remove names the same path as its add even if GL_NowTree has moved on.
    if (on) {
        // Set before the add commands go out, so that the tallies they bring find the page in its
        // entry state.
        KeyType_Entry = 1;
        const char *bank = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
        // The key name is read only when there is a bank name before it, so the list is never read
        // past a missing first entry.
        const char *key = GL_NowTree && GL_NowTree[0] && GL_NowTree[1] ? GL_NowTree[1] : "";
        std::snprintf(KeyType_TypeCmd, sizeof KeyType_TypeCmd, "%s@%s@Type@Key Type", bank, key);
        std::snprintf(KeyType_CleanModeCmd, sizeof KeyType_CleanModeCmd, "%s@%s@Type@Clean Mode@", bank, key);
        std::snprintf(KeyType_PositionCmd, sizeof KeyType_PositionCmd, "%s@%s@Type@Key Position@", bank, key);
        std::snprintf(KeyFill_TypeCmd, sizeof KeyFill_TypeCmd, "%s@%s@Type@Key Fill", bank, key);
    }
    // For M/E-1 Key1 the first pair sent on opening is "add M/E-1@Key1@Type@Clean Mode@Luminance"
    // and the same with Key Position.
    for (const char *type : KeyType_TypeStr) {
        Net_SendCommandFormat("%s %s%s", verb, KeyType_CleanModeCmd, type);
        Net_SendCommandFormat("%s %s%s", verb, KeyType_PositionCmd, type);
    }
    if (!on)
        return 1;
    // The smaller model does without button 21, Wipe Pattern, and gives button 22, Key Wipe
    // Pattern, a position of its own.
    if (smaller_model()) {
        BT_SetCutoff(21, 1);
        BT_SetPosition(22, 504, 272, 588, 337);
    }
    return 0;
}

// Tallies update the stored state and the lamps, presses send commands or jump, and a newly built
// knob set is corrected. What ax means depends on the message: a text for the first two, a button
// number for LMSG_KNOBCREATE.
int pc_me_key_type_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            type_tally(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        // A nonzero cx marks a call that concerns only the knobs, which keeps Key Position from
        // being toggled by it.
        if (ax)
            type_button(MsgText(ax), cx != 0);
        break;
    case LMSG_KNOBCREATE:
        // The set of button 35 is built from a table naming Luminance, so without this step the
        // knobs would act on that type whatever the current one is.
        if (ax == 35)
            repoint_knobs();
        break;
    default: break;
    }
    return 0;
}

const PageProcDef pc_me_key_type = {pc_me_key_type_proc, pc_me_key_type_create};

// ---- Chroma Adjust page 1111.1

const ButtonDef bt_me_key_type_crkadj[] = {
    bt(17, "Sample\nMark", "@Auto", BT_TOGGLE, {{"~@Auto@Sample Mark#*"}}, knobs(nb_me_key_type_crkadj_samplemark)),
    bt(18, "Auto Start", "@Auto", BT_EXECUTE_LAMP, {{"~@Auto@Auto Start#*", "~@Auto@Sample Mark#false"}}),
    bt(19, "Key Active", nullptr, BT_TOGGLE, {{"~@Key Active#*"}}, knobs(nb_me_key_type_crkadj_keyactive)),
    bt(20, "Window", nullptr, BT_TOGGLE, {{"~@Window#*"}}, knobs(nb_me_key_type_crkadj_window)),
    bt(21, "Y Balance", nullptr, BT_TOGGLE, {{"~@Y Balance#*"}}, knobs(nb_me_key_type_crkadj_ybalance)),
    bt(22, "Shadow", nullptr, BT_TOGGLE, {{"~@Shadow#*"}}, knobs(nb_me_key_type_crkadj_shadow)),
    bt(33, "Color\nCancel", "@Color Cancel", BT_TOGGLE, {{"~@Color Cancel@Color Cancel#*"}}, knobs(nb_me_key_type_crkadj_colorcancel)),
    bt(34, "Cancel\nKey", "@Color Cancel", BT_TOGGLE,
           {{"~@Color Cancel@Cancel Key#*", "~@Color Cancel@Color Cancel#false"}}, knobs(nb_me_key_type_crkadj_cancelkey)),
    bt(35, "Key\nPosition", "@Color Cancel", BT_TOGGLE,
           {{"~@Color Cancel@Key Position#*", "~@Color Cancel@Color Cancel#false"}}, knobs(nb_me_key_type_crkadj_keyposition)),
    bt(36, "Window", "@Color Cancel", BT_TOGGLE,
           {{"~@Color Cancel@Window#*", "~@Color Cancel@Color Cancel#false"}}, knobs(nb_me_key_type_crkadj_cancelwindow)),
    bt(37, "Y Balance", "@Color Cancel", BT_TOGGLE,
           {{"~@Color Cancel@Y Balance#*", "~@Color Cancel@Color Cancel#false"}}, knobs(nb_me_key_type_crkadj_cancelybalance)),
    bt(38, "FRGD CCR", nullptr, BT_TOGGLE, {{"~@FRGD CCR#*"}}, knobs(nb_me_key_type_crkadj_frgdccr)),
    bt(49, "Normal\nMix", nullptr, BT_SELECTOR, {{"~@Mix Mode#Normal Mix"}}),
    bt(50, "Additive\nMix", nullptr, BT_SELECTOR, {{"~@Mix Mode#Additive Mix"}}),
    bt(51, "Plane", nullptr, BT_TOGGLE, {{"~@Plane#*", "~@Mix Mode#!Additive Mix"}}, knobs(nb_me_key_type_crkadj_plane)),
    {},
};

int pc_me_key_type_crkadj_create(int on)
{
    if (!on)
        return 1;
    // Shadow, button 22, is not offered on the smaller model.
    if (smaller_model())
        BT_SetCutoff(22, 1);
    return 0;
}

// Nothing to handle here: the greying, such as Cancel Key while Color Cancel is false, is written
// as conditions in the button rows.
int pc_me_key_type_crkadj_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

const PageProcDef pc_me_key_type_crkadj = {pc_me_key_type_crkadj_proc, pc_me_key_type_crkadj_create};

// ---- Matte Adjust page 1111.2

const ButtonDef bt_me_key_type_matteadj[] = {
    bt(17, "Flat Color", "Fill Matte", BT_SELECTOR, {{"~@Fill Matte#Flat Color"}}, knobs(nb_me_key_type_matteadj_flatcolor)),
    bt(18, "Mix Color", "Fill Matte", BT_SELECTOR, {{"~@Fill Matte#Mix Color"}}, knobs(nb_me_key_type_matteadj_mixcolor)),
    bt(19, "Color\nInvert", nullptr, BT_TOGGLE, {{"~@Color Invert#*", "~@Fill Matte#!Mix Color"}}),
    bt(20, "Color 1", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Fill Matte#!Mix Color"}}, knobs(nb_me_key_type_matteadj_color1)),
    bt(21, "Color 2", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Fill Matte#!Mix Color"}}, knobs(nb_me_key_type_matteadj_color2)),
    bt(33, "Key Wipe", "Mix Pattern", BT_SELECTOR, {{"~@Mix Pattern#Key Wipe", "~@Fill Matte#!Mix Color"}}),
    bt(34, "Key Edge\nPattern", "Mix Pattern", BT_SELECTOR,
           {{"~@Mix Pattern#Edge Pattern", "~@Fill Matte#!Mix Color"}}),
    bt(35, "Pattern\nSelect", nullptr, BT_JMP,
           {{"LOCAL@M/E@Key@Type@Matte Adjust@Pattern Select#*", "~@Fill Matte#!Mix Color"}}),
    bt(36, "Pattern\nAdjust", nullptr, BT_JMP,
           {{"LOCAL@M/E@Key@Type@Matte Adjust@Pattern Adjust#*", "~@Fill Matte#!Mix Color"}}),
    {},
};

int pc_me_key_type_matteadj_create(int on)
{
    if (!on)
        return 1;
    // A missing tree gives empty names rather than a null pointer for the format below.
    const char *bank = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    const char *key = GL_NowTree && GL_NowTree[0] && GL_NowTree[1] ? GL_NowTree[1] : "";
    // A whole path, compared exactly in the page code. For M/E-1 Key1 it is "M/E-1@Key1@Type@Matte
    // Adjust@Mix Pattern".
    std::snprintf(MatteAdj_MixPtnCmd, sizeof MatteAdj_MixPtnCmd, "%s@%s@Type@Matte Adjust@Mix Pattern", bank, key);
    // Both Mix Pattern buttons are cut off on the smaller model, while Pattern Select and Pattern
    // Adjust remain and still follow MatteAdj_MixPtn.
    if (smaller_model()) {
        BT_SetCutoff(33, 1);
        BT_SetCutoff(34, 1);
    }
    return 0;
}

// Mix Pattern tallies are remembered in MatteAdj_MixPtn, and a later press of either pattern
// button reads it. Opening the page does not reset it, so the last value counts until a tally
// arrives.
int pc_me_key_type_matteadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx && !std::strcmp(MsgText(ax), MatteAdj_MixPtnCmd)) {
        const char *v = MsgText(bx);
        if (!std::strcmp(v, MatteAdj_MixPtnStr[0]))
            MatteAdj_MixPtn = 0;
        else if (!std::strcmp(v, MatteAdj_MixPtnStr[1]))
            MatteAdj_MixPtn = 1;
        else
            Log_Output(3, LOGMOD_PAGES, "pc_me_key_type_matteadj: unknown mix pattern [%.32s]\n", v);
    } else if (msg == LMSG_BTNSEL && ax) {
        const char *path = MsgText(ax);
        // With Edge Pattern the buttons lead to pages 0x11120002 and 0x11120001. With Key Wipe
        // they lead to Pattern Select and Wipe Adjust under the Transition tab, the pages a wipe
        // transition of the key uses.
        bool edge = MatteAdj_MixPtn == 1;
        if (!std::strcmp(path, kMattePatternSelect))
            me_key_jump(edge ? 0x11120002 : 0x11160002);
        else if (!std::strcmp(path, kMattePatternAdjust))
            me_key_jump(edge ? 0x11120001 : 0x11160001);
    }
    return 0;
}

const PageProcDef pc_me_key_type_matteadj = {pc_me_key_type_matteadj_proc, pc_me_key_type_matteadj_create};

// ---- for tests

MeKeyTypeView me_key_type_view()
{
    // Numbers are copied into the view, but the command strings are handed out as pointers to the
    // page's own buffers, so they change when a page is opened again or the state is reset.
    MeKeyTypeView v{};
    v.type = KeyType_Type;
    for (int i = 0; i < 6; i++) {
        v.clean_mode[i] = KeyType_CleanMode[i];
        v.position[i] = KeyType_Position[i];
    }
    v.entry = KeyType_Entry;
    v.fill = KeyFill_Type;
    v.mix_pattern = MatteAdj_MixPtn;
    v.type_cmd = KeyType_TypeCmd;
    v.clean_mode_cmd = KeyType_CleanModeCmd;
    v.position_cmd = KeyType_PositionCmd;
    v.fill_cmd = KeyFill_TypeCmd;
    v.mix_pattern_cmd = MatteAdj_MixPtnCmd;
    return v;
}

void me_key_type_reset()
{
    // Returns the stored state to its values at program start. No command is sent and no button is
    // redrawn, so it does not replace closing a page.
    KeyType_Type = KeyType_Entry = KeyFill_Type = MatteAdj_MixPtn = 0;
    for (int i = 0; i < 6; i++)
        KeyType_CleanMode[i] = KeyType_Position[i] = 0;
    // A zero in the first byte is enough, as the buffers are read as terminated strings and
    // rewritten from the start on the next opening.
    KeyType_TypeCmd[0] = KeyType_CleanModeCmd[0] = KeyType_PositionCmd[0] = KeyFill_TypeCmd[0] = 0;
    MatteAdj_MixPtnCmd[0] = 0;
}
