// Button callback variants: the select, draw and tally callbacks that some
// button definition rows name in place of the ordinary ones.
#include "qx2/objects/bt_variants.h"

#include "common/in_range.h"
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/objects/knob_by_number.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Supplies select, draw and tally callbacks with the same signatures as the ordinary ones, so
// BT_Create can install them per button. Select variants run on a touch, draw variants on a tick
// once redraw is set, and tally variants after BT_Proc has stored the slot's value and disable
// flag. Many handle their special case and pass the rest to bt_sel_normal, bt_drw_normal or
// bt_tly_normal. bpin and sel carry the corner pinning choice from one button's notification to
// the next, so buttons that are notified separately can build one knob column together.
int bpin = 0, sel = 1;
// Marks for the captions "Light 1" to "Light 3", in that order; bt_drw_normal_light reads them
// when it paints.
int GL_LightActive[3];

// Each row gives columns, rows and then that many items: 5 by 4 takes the 20 of REGION_ROWS, and 5
// by 5 takes those and five more. The name is the key that bt_sel_tab compares with a button's
// command, so the two must agree.
const PullDownRow PullDown[12] = {
    {"Storage L", 1, 2, {"HDD", "Memory\nCard"}},
    {"Storage R", 1, 2, {"HDD", "Memory\nCard"}},
    {"Directory L", 1, 8, {"System", "", "", "", "", "", "", ""}},
    {"Directory R", 1, 8, {"System", "", "", "", "", "", "", ""}},
#define REGION_ROWS                                                                                   \
    "M/E-1", "M/E-2", "M/E-3", "P/P", "", "User1", "User2", "User3", "User4", "RTR", "VQE1", "VQE2", "VQE3", \
        "VQE4", "", "VQE5", "VQE6", "VQE7", "VQE8", ""
    {"Effect Region1", 5, 5, {REGION_ROWS, "P-Bus", "", "Dev1", "Dev2", ""}},
    {"Effect Region2", 5, 5, {REGION_ROWS, "P-Bus", "", "Dev1", "Dev2", ""}},
    {"Region All1", 5, 4, {REGION_ROWS}},
    {"Region All2", 5, 4, {REGION_ROWS}},
#undef REGION_ROWS
    {"Region ME1", 1, 4, {"M/E-1", "M/E-2", "M/E-3", "P/P"}},
    {"Region ME2", 1, 4, {"M/E-1", "M/E-2", "M/E-3", "P/P"}},
    {"Key All1", 1, 4, {"Key1", "Key2", "Key3", "Key4"}},
    {"Key All2", 1, 4, {"Key1", "Key2", "Key3", "Key4"}},
};

namespace {

constexpr uint32_t kPageBg = 0x100E18;

bool eq(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
int pressed(const ButtonEntry *b) { return b->highlight > 0 ? 1 : 0; }
// Gives an empty string when there is no tree or no first name, so the result can go straight into
// eq.
const char *name1() { return GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : ""; }

// Caption colour of the ordinary rule.
uint32_t caption_colour(const ButtonEntry *b)
{
    if (b->status == 1 || b->status == 3)
        return 0x000000;
    return b->state == 1 ? 0x808080 : 0xFFFFFF;
}

// The caption wrapped into the box of the ordinary draw.
void caption(const ButtonEntry *b, SDL_Surface *pic, uint32_t colour)
{
    int m = pressed(b);
    BT_CaptionS(b->x1 + 10 + m, b->y1 + 12 + m, GFX_W(pic) - 10 - m, GFX_H(pic) - 12 - m,
                b->caption ? b->caption : "", 3, colour);
}

SDL_Surface *put(const ButtonEntry *b, const char *name)
{
    SDL_Surface *pic = GFX_Get(name);
    TDL_PutS(b->x1, b->y1, pic);
    return pic;
}

// Ends a draw: shows the button's area and clears the flag, without which each tick would paint it
// again.
int finish(ButtonEntry *b)
{
    TDL_UpdateRect(b->x1, b->y1, b->x2, b->y2);
    b->redraw = 0;
    return 0;
}

// Gives up the knob column as the button array does.
void drop_knob()
{
    BT_SetKnobAssign(-1);
    NB_CreateBlank();
}


// A missing table is logged and comes back as null, which callers test before they build a column
// from it.
const KnobDef *table(const char *name)
{
    const KnobDef *t = NB_TableByName(name);
    if (!t)
        Log_Output(9, LOGMOD_BT, "no knob table %s", name);
    return t;
}

// ---- transport icons
struct Icon {
    int id;
    const char *pic, *pic_disabled;
    int dx, dy;
};
constexpr Icon kClipPlayRec[] = {
    {51, "icon_rew", nullptr, 30, 48}, {52, "icon_play", nullptr, 38, 48},
    {53, "icon_ff", nullptr, 34, 48},  {54, "icon_stop", nullptr, 35, 49},
    {0, nullptr, nullptr, 0, 0},
};
constexpr Icon kClipRecord[] = {
    {49, "icon_record", "icon_record2", 35, 48},
    {50, "icon_stop", nullptr, 35, 49},
    {0, nullptr, nullptr, 0, 0},
};
constexpr Icon kMacroPlayRec[] = {
    {49, "icon_rew", nullptr, 30, 48}, {50, "icon_play", nullptr, 38, 48},
    {51, "icon_stop", nullptr, 35, 49}, {0, nullptr, nullptr, 0, 0},
};

// Paints an execute button and lays the icon of its id on top. In kClipRecord, button 49 when
// greyed shows "icon_record2", while button 50 keeps "icon_stop". An id that is not in the list is
// drawn without an icon.
int draw_transport(ButtonEntry *b, const Icon *icons)
{
    if (b->state == 2) {
        TDL_FillRect(b->x1, b->y1, b->x2, b->y2, kPageBg);
        b->redraw = 0;
        return 0;
    }
    bool dis = b->state == 1;
    uint32_t colour = caption_colour(b);
    const char *name = "EXE_p0o0";
    if (dis) {
        name = "EXE_dis";
    } else if (pressed(b)) {
        name = "EXE_p1o1";
        colour = 0x000000;
    } else if (b->status == 1) {
        name = "EXE_p0o1";
    }
    // The icon has to follow the picture and caption, or the button picture would cover it.
    caption(b, put(b, name), colour);
    for (const Icon *i = icons; i->id; i++)
        if (i->id == b->id)
            TDL_PutS(b->x1 + i->dx, b->y1 + i->dy, GFX_Get(dis && i->pic_disabled ? i->pic_disabled : i->pic));
    return finish(b);
}

// ---- the tally variants' state rules
int set_state(ButtonEntry *b, int state)
{
    b->state = state;
    b->redraw = 1;
    return 0;
}

// Numbers for which the size button is usable; the transition rule below accepts these and six
// more.
bool vqewipe_size_enables(int n)
{
    return in_range(n, 1201, 1208) || in_range(n, 1221, 1224) || n == 1251 || in_range(n, 1901, 1999);
}
bool vqewipe_trans_enables(int n)
{
    return vqewipe_size_enables(n) || n == 1031 || n == 1381 || n == 1391 || n == 1393 || n == 1394 || n == 1396;
}

// Slots 1 and 2 both lead to the same test on the number in slot 1, and other slots get the
// ordinary tally. A text that is no number reads as 0, which neither rule accepts, so the button
// is greyed.
int vqewipe(ButtonEntry *b, int k, const char *path, const char *value, bool (*enables)(int))
{
    if (k != 1 && k != 2)
        return bt_tly_normal(b, k, path, value);
    int n = std::atoi(b->tally[1]);
    // Numbers above 7000 are judged like those 6000 lower: 7201 becomes 1201 and enables both
    // buttons, 7031 becomes 1031 and enables just the transition.
    if (n > 7000)
        n -= 6000;
    if (enables(n)) {
        b->state = 0;
        // The flag is brought in line with the result, because bt_tly_normal combines the flags
        // again when another slot is notified.
        b->disable[1] = 0;
    } else {
        if (BT_GetKnobAssign() == b->id)
            drop_knob();
        b->state = 1;
        b->disable[1] = 1;
    }
    b->redraw = 1;
    return 0;
}

// Key priority buttons: position in bits 4-7, key in bits 0-3.
int kp_position(int id) { return (id >> 4) & 0xF; }
int kp_key(int id) { return id & 0xF; }
// Both halves must lie between 1 and 4; they are used as indexes into order and into the notified
// text.
bool kp_valid(int id) { return in_range(kp_position(id), 1, 4) && in_range(kp_key(id), 1, 4); }

// Changes the knob table along with the split mode, but just while button 17 owns the column. An
// unlit "V" button takes table 2 of the family, and a lit one takes table 4 whatever its argument.
// With no matching argument the column stays, and in every case the ordinary select follows.
int split_mode(ButtonEntry *b, const char *family, const char *title)
{
    if (BT_GetKnobAssign() == 17) {
        int n = 0;
        if (b->status == 1)
            n = 4;
        else if (eq(b->argument[0], "H"))
            n = 1;
        else if (eq(b->argument[0], "V"))
            n = 2;
        else if (eq(b->argument[0], "H&V"))
            n = 3;
        if (n) {
            char name[96];
            std::snprintf(name, sizeof name, "%s%d", family, n);
            if (const KnobDef *t = table(name))
                NB_Create(t, reinterpret_cast<intptr_t>(title));
        }
    }
    return bt_sel_normal(b);
}

} // namespace

// ---- next-version buttons

int bt_sel_normal_nextver(ButtonEntry *b) { return GL_NextVersion > 1 ? bt_sel_normal(b) : 0; }

// Sets the state while painting. From then on BT_Proc ignores touches, as it accepts those on
// state 0 alone.
int bt_drw_normal_nextver(ButtonEntry *b)
{
    if (GL_NextVersion <= 1)
        b->state = 1;
    return bt_drw_normal(b);
}

// ---- pull-down tabs

int bt_sel_tab(ButtonEntry *b)
{
    // A tick of 0 elapsed time shows the pressed tab before the window opens and leaves its
    // highlight time untouched.
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    for (const PullDownRow &r : PullDown)
        if (eq(r.name, b->command[0])) {
            CreateWindow(6, r.name, r.columns, r.rows, static_cast<const void *>(r.item), b->caption);
            break;
        }
    return 0;
}

int bt_drw_tab(ButtonEntry *b)
{
    int m = pressed(b);
    put(b, b->state == 1 ? "TAB_dis" : m ? "TAB_p1" : "TAB_p0");
    TDL_SymbolWS(b->x1 + 10 + m, b->y1 + 10 + m, 83, b->caption ? b->caption : "", 4, 0xFFFFFF);
    return finish(b);
}

// Leaves lamp and state alone, so a notification has no effect on a tab.
int bt_tly_tab(ButtonEntry *, int, const char *, const char *) { return 0; }

// ---- key priority

int bt_sel_keypriority(ButtonEntry *b)
{
    // order[position - 1] is the key whose lamp is lit there, or -1. It is rebuilt from the lamps
    // on each touch, so it reflects the last notification.
    int order[4] = {-1, -1, -1, -1};
    for (int pos = 1; pos <= 4; pos++)
        for (int key = 1; key <= 4; key++) {
            const ButtonEntry *o = BT_Find(pos * 16 + key);
            if (o && o->status == 1)
                order[pos - 1] = key;
        }
    if (!kp_valid(b->id))
        return 0;
    int t = kp_position(b->id), k = kp_key(b->id);
    int i = 0;
    while (i < 4 && order[i] != k)
        i++;
    if (i == 4) {
        // No lamp places the touched key (no priority notified yet): it
        // counts as sitting in the first free place, so it still ends up
        // where it was asked to go.
        i = 0;
        while (i < 4 && order[i] != -1)
            i++;
        // If the free place is the wanted one, neither shift below runs, so the key is entered
        // here. With no free place left the search falls back to the first.
        if (i == 4)
            i = 0;
        else if (i == t - 1)
            order[i] = k;
    }
    // Moving forward shifts from the back and moving backward from the front, so no key is
    // overwritten before it has been copied.
    if (t - 1 < i) {
        for (int j = i; j > t - 1; j--)
            order[j] = order[j - 1];
        order[t - 1] = k;
    } else if (t - 1 > i) {
        for (int j = i; j < t - 1; j++)
            order[j] = order[j + 1];
        order[t - 1] = k;
    }
    // A key that no lamp places takes the first rank no other key holds.
    int rank[5] = {};
    bool used[5] = {};
    for (int j = 1; j <= 4; j++)
        for (int x = 0; x < 4; x++)
            if (order[x] == j && !rank[j]) {
                rank[j] = x + 1;
                used[x + 1] = true;
            }
    for (int j = 1; j <= 4; j++)
        if (!rank[j]) {
            int r = 1;
            while (r < 4 && used[r])
                r++;
            rank[j] = r;
            used[r] = true;
        }
    Net_SendCommandFormat("put %s#%d,%d,%d,%d", b->command[0], rank[1], rank[2], rank[3], rank[4]);
    return 0;
}

// Expects four digits with separators, seven characters in all; other lengths and null are refused
// with -1.
int bt_tly_keypriority(ButtonEntry *b, int, const char *, const char *value)
{
    if (!value || std::strlen(value) != 7 || !kp_valid(b->id))
        return -1;
    // The digit of key n stands at index 2 * (n - 1). In "2,3,1,4" key 3 reads index 4, a '1', so
    // its button at position 1 is lit and its other buttons go dark.
    int status = value[2 * (kp_key(b->id) - 1)] == '0' + kp_position(b->id) ? 1 : 2;
    if (status != b->status) {
        b->status = status;
        b->redraw = 1;
    }
    return 0;
}

int bt_drw_keypriority(ButtonEntry *b)
{
    // Works on a copy because the caption is shared. Seven characters fit, and on PGM/PST the
    // first three are replaced, which turns "Key1" into "DSK1".
    char text[8];
    std::snprintf(text, sizeof text, "%s", b->caption ? b->caption : "");
    if (eq(name1(), "PGM/PST") && std::strlen(text) >= 3)
        std::memcpy(text, "DSK", 3);
    int m = pressed(b);
    const char *name;
    if (b->state == 1)
        name = b->status == 1 ? "TGL_o1_dis" : "TGL_o0_dis";
    else
        name = m ? (b->status == 1 ? "TGL_p1o1" : "TGL_p1o0") : (b->status == 1 ? "TGL_p0o1" : "TGL_p0o0");
    put(b, name);
    uint32_t colour = b->status == 1 ? 0x000000 : b->state == 1 ? 0x808080 : 0xFFFFFF;
    TDL_SymbolS(b->x1 + 10 + m, b->y1 + 12 + m, text, 3, colour);
    return finish(b);
}

// ---- jumps relative to the bank of the page

int bt_sel_jmptokeypriority(ButtonEntry *b)
{
    uint32_t id = static_cast<uint32_t>(std::strtoul(b->argument[0], nullptr, 16));
    const char *n1 = name1();
    if (eq(n1, "M/E-2"))
        id += 0x1000000;
    else if (eq(n1, "M/E-3"))
        id += 0x2000000;
    else if (eq(n1, "PGM/PST"))
        id += 0x3000000;
    GL_CreatePage = id;
    return 0;
}

int bt_sel_submask_ptnsel(ButtonEntry *b) { return bt_sel_jmptokeypriority(b); }

// ---- pictures with marks

int bt_drw_clip_playrec(ButtonEntry *b) { return draw_transport(b, kClipPlayRec); }
int bt_drw_clip_record(ButtonEntry *b) { return draw_transport(b, kClipRecord); }
int bt_drw_menu_macro_playrec(ButtonEntry *b) { return draw_transport(b, kMacroPlayRec); }

// Adds a bar three pixels high under the caption when the light of that name is active.
int bt_drw_normal_light(ButtonEntry *b)
{
    int m = pressed(b);
    SDL_Surface *pic = put(b, b->state == 1 ? "JMP_dis" : m ? "JMP_p1" : "JMP_p0");
    caption(b, pic, caption_colour(b));
    int r = special_knob_ref_vqe();
    const char *cap = b->caption ? b->caption : "";
    // The test for a negative reference must come first, as r indexes GL_VqeModel.
    if (r >= 0 && GL_VqeModel[r] != 0 &&
        ((eq(cap, "Light 1") && GL_LightActive[0]) || (eq(cap, "Light 2") && GL_LightActive[1]) ||
         (eq(cap, "Light 3") && GL_LightActive[2]))) {
        TDL_LineHS(b->x1 + 5, b->y1 + 54, 75, 0xE48B1B);
        TDL_LineHS(b->x1 + 5, b->y1 + 55, 75, 0xC86E05);
        TDL_LineHS(b->x1 + 5, b->y1 + 56, 75, 0xE48B1B);
    }
    return finish(b);
}

// Uses the TGL pictures even for a button with a knob, where the ordinary draw would take the TGA
// family. The undecided mark also shows on a greyed button here.
int bt_drw_sbus_remote(ButtonEntry *b)
{
    if (b->state == 2) {
        TDL_FillRect(b->x1, b->y1, b->x2, b->y2, kPageBg);
        b->redraw = 0;
        return 0;
    }
    int m = pressed(b);
    const char *o = b->status == 1 ? "o1" : b->status == 3 ? "o2" : "o0";
    char name[32];
    if (b->state == 1)
        std::snprintf(name, sizeof name, "TGL_%s_dis", o);
    else
        std::snprintf(name, sizeof name, "TGL_p%d%s", m, o);
    caption(b, put(b, name), caption_colour(b));
    if (b->undecided)
        TDL_SymbolS(b->x1 + 15 + m, b->y1 + 50 + m, "Undecided", 1, 0xFFFF00);
    return finish(b);
}

int bt_drw_color_select(ButtonEntry *b)
{
    if (b->state == 2) {
        TDL_FillRect(b->x1, b->y1, b->x2, b->y2, kPageBg);
        b->redraw = 0;
        return 0;
    }
    int colour = get_now_btn_color(b->id);
    // Colours outside 0 to 8 are drawn as colour 0.
    if (colour < 0 || colour > 8)
        colour = 0;
    int m = pressed(b);
    char name[32];
    if (b->state == 1)
        std::snprintf(name, sizeof name, colour == 8 ? "EXE_dis" : "JMP_dis");
    else if (colour == 8)
        std::snprintf(name, sizeof name, m ? "EXE_p0o1" : "EXE_p0o0");
    else
        std::snprintf(name, sizeof name, "OKINI_%d_p%d", colour + 1, m);
    caption(b, put(b, name), caption_colour(b));
    return finish(b);
}

// ---- state rules over several watched paths

int bt_tly_keydrop(ButtonEntry *b, int k, const char *path, const char *value)
{
    if (k == 0) {
        bt_tly_normal(b, k, path, value);
        return 1;
    }
    const int32_t *d = b->disable;
    return set_state(b, (d[1] || (d[2] && d[3]) || d[4]) ? 1 : 0);
}

int bt_tly_edgeadj(ButtonEntry *b, int k, const char *path, const char *value)
{
    if (k == 0) {
        bt_tly_normal(b, k, path, value);
        return 1;
    }
    const int32_t *d = b->disable;
    // Three groups must agree: slot 1, one of 2 and 3, and one of 4 and 5. Flags on 1, 3 and 5
    // grey the button; 1, 2 and 3 without 4 or 5 do not.
    return set_state(b, (d[1] && (d[2] || d[3]) && (d[4] || d[5])) ? 1 : 0);
}

int bt_tly_graphic(ButtonEntry *b, int k, const char *path, const char *value)
{
    if (k == 0) {
        bt_tly_normal(b, k, path, value);
        return 1;
    }
    return set_state(b, (b->disable[1] && b->disable[2]) ? 1 : 0);
}

// Applies to slot 0 as well, so this button's lamp does not follow its path.
int bt_tly_trans_vqewipeadj(ButtonEntry *b, int, const char *, const char *)
{
    return set_state(b, (b->disable[1] && b->disable[2]) ? 1 : 0);
}

int bt_tly_globaleffect_shadow_source(ButtonEntry *b, int k, const char *path, const char *value)
{
    if (k != 1 && k != 2)
        return bt_tly_normal(b, k, path, value);
    // The second condition counts when all three channels are combined; otherwise slot 1 decides
    // alone.
    if (SYS_CombineCh[1] && SYS_CombineCh[2] && SYS_CombineCh[3])
        return set_state(b, (b->disable[1] && b->disable[2]) ? 1 : 0);
    return set_state(b, b->disable[1] ? 1 : 0);
}

int bt_tly_edge(ButtonEntry *b, int k, const char *path, const char *value)
{
    if (k != 1 && k != 2)
        return bt_tly_normal(b, k, path, value);
    // Needs both stored values, so it is worked out again whichever of the two slots was notified.
    // The result goes into the slot 1 flag, where bt_tly_normal finds it when it combines the
    // flags.
    int on = (b->tally[1][0] == 't' && eq(b->tally[2], "Chroma")) ? 1 : 0;
    b->disable[1] = on;
    return set_state(b, on);
}

int bt_tly_lightptnbar(ButtonEntry *b, int k, const char *path, const char *value)
{
    if (k == 0) {
        bt_tly_normal(b, k, path, value);
        return 1;
    }
    // The reverse of the other rules: the button is usable just while slot 1 is true and slot 2 is
    // "null". If one of them has not arrived yet, it is greyed.
    return set_state(b, (b->tally[1][0] == 't' && eq(b->tally[2], "null")) ? 0 : 1);
}

int bt_tly_freeze(ButtonEntry *b, int k, const char *path, const char *value)
{
    if (k == 0) {
        bt_tly_normal(b, k, path, value);
        return 1;
    }
    // A true value in slot 3 greys the button whatever the model and line format are.
    if (b->tally[3][0] == 't')
        return set_state(b, 1);
    // Picks the entry of the reference: 0x10 has a low half of 0 and is above 15, so it gives 1,
    // while 0x01 and 0x11 give 0. The globals are read at this moment, so a change in them shows
    // with the next notification.
    int r = ((SYS_VQEReference & 0x0F) == 0 && SYS_VQEReference > 15) ? 1 : 0;
    int model = GL_VqeModel[r], line = SYS_RefVqeActiveLine[r];
    bool off = ((model == 0 || model == 2) && (line == 3 || line == 5)) ||
               (model == 4 && (line == 3 || line == 5 || line == 6));
    return set_state(b, off ? 1 : 0);
}

int bt_tly_vqewipe_trans(ButtonEntry *b, int k, const char *path, const char *value)
{
    return vqewipe(b, k, path, value, vqewipe_trans_enables);
}

int bt_tly_vqewipe_size(ButtonEntry *b, int k, const char *path, const char *value)
{
    return vqewipe(b, k, path, value, vqewipe_size_enables);
}

// ---- corner pinning

int bt_tly_corner_pinning(ButtonEntry *b, int k, const char *path, const char *value)
{
    if (!b)
        return -1;
    if (k > 0)
        return bt_tly_normal(b, k, path, value);
    if (!value)
        value = "";
    if (b->type == BT_TOGGLE) {
        bool on = value[0] == 't';
        b->status = on ? 1 : 2;
        // Button 17 is the switch; other toggles change their own lamp but not bpin.
        if (b->id == 17)
            bpin = on ? 1 : 0;
    } else if (b->type == BT_SELECTOR || b->type == BT_SELECTOR_RELEASE) {
        if (eq(value, b->argument[0])) {
            b->status = 1;
            // Ids 33 and 34 select corners 0 and 1, and 49 to 51 select 2 to 4. A selector that
            // goes dark leaves sel alone, so the new choice holds even if the old one reports
            // later.
            if (b->id == 33 || b->id == 34)
                sel = b->id - 33;
            else if (b->id >= 49 && b->id <= 51)
                sel = b->id - 47;
        } else {
            b->status = 2;
        }
    }
    if (bpin) {
        static constexpr const char *kCorner[5] = {
            "nb_vqe_nonlinear_cornerpin_topleft",    "nb_vqe_nonlinear_cornerpin_topright",
            "nb_vqe_nonlinear_cornerpin_bottomleft", "nb_vqe_nonlinear_cornerpin_bottomright",
            "nb_vqe_nonlinear_cornerpin_all",
        };
        // A value of sel outside the table falls back to entry 1, top right.
        if (const KnobDef *t = table(kCorner[sel >= 0 && sel <= 4 ? sel : 1]))
            NB_Create(t, reinterpret_cast<intptr_t>("Corner\nPinning"));
        NB_PushTable2(table("nb_vqe_nonlinear_cornerpin_density"));
        const KnobDef *zoom = table("nb_vqe_nonlinear_cornerpin_zoom");
        // The zoom table is taken off for the choice of all corners and added for a single corner.
        if (sel == 4)
            NB_PopTable2(zoom);
        else
            NB_PushTable2(zoom);
    } else {
        NB_CreateBlank();
    }
    struct Range {
        double k1, k2;
    };
    // Limits by signal format, then by screen aspect. With both 0 the knobs run from -8 to 8 and
    // -6 to 6; with both set, from -32 to 32 and -18 to 18. The pairs keep a ratio of 4:3 or 16:9.
    static constexpr Range kRange[2][2] = {{{8, 6}, {8, 4.5}}, {{24, 18}, {32, 18}}};
    const Range &r = kRange[SYS_SignalFormat != 0][SYS_ScreenAspect != 0];
    // Set after either branch, so the limits are applied to the column that has just been built or
    // blanked.
    NB_SetMinMax(1, -r.k1, r.k1);
    NB_SetMinMax(2, -r.k2, r.k2);
    b->redraw = 1;
    return 0;
}

// ---- split mode of page turn and roll

int bt_sel_pageturn_splitmode(ButtonEntry *b)
{
    return split_mode(b, "nb_vqe_nonlinear_type_pageturn_pageturn", "Page Turn");
}

int bt_sel_roll_splitmode(ButtonEntry *b) { return split_mode(b, "nb_vqe_nonlinear_type_roll_roll", "Roll"); }
