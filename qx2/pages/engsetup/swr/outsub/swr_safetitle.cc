// Safe Title page (7333.4): the safe-title display, two boxes, the centre
// cross and (models 64, 128, 256, 512, 1024) the grid of the 48 switcher
// outputs. The page reads every output once, subscribes to the items of the
// cursor output only, and lets the lamps and the knob column follow that
// output's notifications.
#include "qx2/pages/engsetup/swr/outsub/swr_outsub_local.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace swroutsub {

// Keeps a text copy of the settings of 48 outputs and drives list, lamps and knobs from it.
// safetitle_create blanks the rows, asks for the values and subscribes to the cursor output;
// answers come in through status_tally, which stores them, redraws the row and, for the cursor
// output, updates lamps, enabled buttons and the knob column. Touches and knobs send "put"
// commands and leave the stored setting alone until the notification arrives. SwiOutSafTable
// selects the button ids and column count, so it has to be set before any list or button is
// handled.
SwiOutSafRow SwiOutSafStatus[48];
const char *const SwiOutSafPagepath = "Engineering Setup@Switcher@Output@Safe Title";
// The index is the Item value, so both lists must keep the same order. Each suffix starts with
// '@', because a path is built as page path, '@', output number and suffix.
const char *const SwiOutSafParameter[12] = {
    "@Box1",      "@Box1 Adjust", "@Box1@Box Size", "@Box2", "@Box2 Adjust", "@Box2@Box Size",
    "@Box2@Luminance", "@Cross",  "@Safe Title",    "@Grid", "@Grid Adjust", "@Grid Size",
};
int SwiOutSafNowline = 0, SwiOutSafOldline = 0;
// itemtallyset fills all three just before it stores a new on/off value, which lets knobcreate
// tell a change from a repeated notification.
char SwiOutSafOldst[3][64];
int SwiOutSafKnobType = 0;
// -1 matches no combination of box bits (0 to 3), so it forces the next box_reset to rebuild the
// column.
int SwiOutSafBoxSel = -1;
int SwiOutSafBoxType = 0;
int SwiOutSafTable = 1;

namespace {

// sendmsg loops from kBox1 to kCross and from kGrid to kGridSize, so an item put between them is
// sent with that group.
enum Item : int {
    kBox1 = 0,
    kBox1Adjust,
    kBox1Size,
    kBox2,
    kBox2Adjust,
    kBox2Size,
    kBox2Lum,
    kCross,
    kSafeTitle,
    kGrid,
    kGridAdjust,
    kGridSize,
};

// The suffix of item i stands in the rest of the path, with the exclusions
// of the plain on/off items.
const char *find_suffix(const char *rest, int i)
{
    const char *s = SwiOutSafParameter[i];
    const char *p = std::strstr(rest, s);
    if (!p)
        return nullptr;
    // "@5@Box1@Box Size" contains "@Box1" as well. Without this exclusion item 0 would claim the
    // path, and the exact comparison in SafeTitleItem would then refuse it instead of reaching the
    // size item.
    if (i == kBox1 && (std::strstr(rest, "@Box1@") || std::strstr(rest, "@Box1 Adjust")))
        return nullptr;
    if (i == kBox2 && (std::strstr(rest, "@Box2@") || std::strstr(rest, "@Box2 Adjust")))
        return nullptr;
    if (i == kGrid && (std::strstr(rest, "@Grid Adjust") || std::strstr(rest, "@Grid Size")))
        return nullptr;
    return p;
}

} // namespace

int SafeTitleItem(const char *path, int *output, int *bad_number)
{
    *output = 0;
    *bad_number = 0;
    const size_t plen = std::strlen(SwiOutSafPagepath);
    if (!path || std::strncmp(path, SwiOutSafPagepath, plen))
        return -1;
    // The page path itself ends in "@Safe Title": the item's own suffix is
    // searched in what follows it.
    const char *rest = path + plen;
    // Recognition order: Box1, Box1 Adjust, Box1 size, Box2, Box2 Adjust,
    // Box2 size, luminance, Cross, Safe Title, Grid, Grid Adjust, Grid Size.
    for (int i = 0; i < 12; i++) {
        // The first suffix found settles the matter: if the rest of the path does not fit it, the
        // path is refused and no later item is tried.
        const char *p = find_suffix(rest, i);
        if (!p)
            continue;
        // "@" n suffix, and nothing after the suffix.
        if (rest[0] != '@' || p <= rest + 1 || std::strcmp(p, SwiOutSafParameter[i]))
            return -1;
        for (const char *q = rest + 1; q < p; q++)
            if (*q == '@')
                return -1;
        // For "@12@Cross" p stands 3 characters into rest, which leaves the 2 characters "12".
        // "@49@Cross" gets here too but yields 0, and bad_number then lets the log tell a wrong
        // number from an unknown item.
        const int n = OutputNumber(rest + 1, static_cast<size_t>(p - rest - 1));
        if (!n) {
            *bad_number = 1;
            return -1;
        }
        *output = n;
        return i;
    }
    return -1;
}

// Clears memory only: no "remove" is sent and nothing is redrawn. Rows become empty strings here,
// whereas safetitle_create fills them with a blank, the mark of a value not yet received.
void SafeTitle_Reset()
{
    std::memset(SwiOutSafStatus, 0, sizeof SwiOutSafStatus);
    std::memset(SwiOutSafOldst, 0, sizeof SwiOutSafOldst);
    SwiOutSafNowline = SwiOutSafOldline = 0;
    SwiOutSafKnobType = 0;
    SwiOutSafBoxSel = -1;
    SwiOutSafBoxType = 0;
    SwiOutSafTable = 1;
}

} // namespace swroutsub

namespace {

using namespace swroutsub;

bool t2() { return SwiOutSafTable == 2; }
// These ids repeat the positions in the two button tables and must move with them; Box1, Box2 and
// Cross have to stay consecutive because lamp_safetitle enables them as one range.
int btn_safetitle() { return t2() ? 17 : 33; }
int btn_box1() { return t2() ? 18 : 34; }
int btn_box2() { return t2() ? 19 : 35; }
int btn_cross() { return t2() ? 20 : 36; }
int btn_box1adj() { return t2() ? 33 : 49; } // three buttons from here
int btn_box2adj() { return t2() ? 36 : 52; } // three buttons from here

bool is_true(const char *t) { return !std::strcmp(t, "true"); }
// Looser than is_true: it looks at the first letter only. A blank or empty field counts as off in
// both tests.
bool starts_t(const char *t) { return t[0] == 't'; }

// Falls back to row 0, so that callers can index the status table without a check of their own.
int cursor_row() { return SwiOutSafNowline >= 0 && SwiOutSafNowline <= 47 ? SwiOutSafNowline : 0; }

// The text fields are all 64 bytes long, which is the size the callers pass when they write
// through this pointer. An item outside the list would end up in gridsize.
char *field_of(SwiOutSafRow &s, int item)
{
    switch (item) {
    case kBox1: return s.box1;
    case kBox1Adjust: return s.box1adj;
    case kBox1Size: return s.box1size;
    case kBox2: return s.box2;
    case kBox2Adjust: return s.box2adj;
    case kBox2Size: return s.box2size;
    case kBox2Lum: return s.box2lum;
    case kCross: return s.cross;
    case kSafeTitle: return s.safetitle;
    case kGrid: return s.grid;
    case kGridAdjust: return s.gridadj;
    default: return s.gridsize;
    }
}

// The cross is stored as it is displayed, "On" or "Off", so later tests must compare with "On" and
// not use is_true.
const char *cross_text(const char *v) { return !std::strcmp(v, "true") ? "On" : !std::strcmp(v, "false") ? "Off" : " "; }

// The on/off states of the boxes and the grid have no column; the row shows their adjust and size
// values instead. A row is also grey while its safe title is not yet known, since a blank is not
// "true".
void show_row(int r)
{
    SwiOutSafRow &s = SwiOutSafStatus[r];
    const char *cells[10] = {s.no,      s.name,     s.box1adj, s.box1size, s.box2adj,
                             s.box2size, s.box2lum, s.cross,   s.gridadj,  s.gridsize};
    const int cols = t2() ? 10 : 8;
    for (int c = 0; c < cols; c++)
        LS_SetData(1, c, r, cells[c]);
    const int grey = !is_true(s.safetitle) || isLinkB_ByName(r, s.name) || isUpper256(r);
    LS_SetHStatus(1, r, grey ? 1 : 0);
}

// One call sends 9 commands, or 12 on the models with a grid. An "add" must later be matched by a
// "remove" with the same n, otherwise the output stays subscribed after the cursor has left it.
void sendmsg(const char *verb, int n)
{
    Net_SendCommandFormat("%s %s@%d%s", verb, SwiOutSafPagepath, n, SwiOutSafParameter[kSafeTitle]);
    for (int i = kBox1; i <= kCross; i++)
        Net_SendCommandFormat("%s %s@%d%s", verb, SwiOutSafPagepath, n, SwiOutSafParameter[i]);
    if (SwrSetup_ModelIn(64 | 128 | 256 | 512 | 1024))
        for (int i = kGrid; i <= kGridSize; i++)
            Net_SendCommandFormat("%s %s@%d%s", verb, SwiOutSafPagepath, n, SwiOutSafParameter[i]);
}

// Sets a lamp by feeding a local message such as "...@Safe Title@Box1#true" with the path of the
// button's own command. status_tally drops paths that contain LOCAL, so the message is not taken
// for a value from the switcher.
void inject(const char *item, const char *value)
{
    char line[256];
    std::snprintf(line, sizeof line, "LOCAL@%s@%s#%s", SwiOutSafPagepath, item, value);
    SendDummyTally(line);
}

void set_range(int first, int last, int disable)
{
    for (int id = first; id <= last; id++)
        BT_SetDisable(id, disable);
}

// ---- lamps and enabled states of the cursor row (locked: lamps only)

void lamp_box1(const SwiOutSafRow &s, int locked)
{
    if (is_true(s.box1)) {
        inject("Box1", "true");
        // The adjust buttons need both the box and the safe title on. If the box comes on first,
        // lamp_safetitle enables them later, when its own value arrives.
        if (!locked && is_true(s.safetitle))
            set_range(btn_box1adj(), btn_box1adj() + 2, 0);
    } else {
        inject("Box1", "false");
        if (!locked)
            set_range(btn_box1adj(), btn_box1adj() + 2, 1);
    }
}

void lamp_box2(const SwiOutSafRow &s, int locked)
{
    if (is_true(s.box2)) {
        inject("Box2", "true");
        if (!locked && is_true(s.safetitle))
            set_range(btn_box2adj(), btn_box2adj() + 2, 0);
    } else {
        inject("Box2", "false");
        if (!locked)
            set_range(btn_box2adj(), btn_box2adj() + 2, 1);
    }
}

void lamp_grid(const SwiOutSafRow &s, int locked)
{
    // In the first table ids 49 to 54 are the box adjust buttons, so going on here would switch
    // off the wrong group.
    if (!t2())
        return;
    if (is_true(s.grid)) {
        inject("Grid", "true");
        if (!locked && is_true(s.safetitle))
            set_range(49, 54, 0);
    } else {
        inject("Grid", "false");
        if (!locked)
            set_range(49, 54, 1);
    }
}

void lamp_safetitle(const SwiOutSafRow &s, int locked)
{
    if (is_true(s.safetitle)) {
        inject("Safe Title", "true");
        if (locked)
            return;
        // Box1, Box2, Cross and, in the second table, Grid become usable together, but an adjust
        // group opens only if its own box or grid is already on.
        set_range(btn_box1(), btn_cross(), 0);
        if (t2())
            BT_SetDisable(21, 0);
        if (is_true(s.box1))
            set_range(btn_box1adj(), btn_box1adj() + 2, 0);
        if (is_true(s.box2))
            set_range(btn_box2adj(), btn_box2adj() + 2, 0);
        if (t2() && is_true(s.grid))
            set_range(49, 54, 0);
    } else {
        inject("Safe Title", "false");
        if (locked)
            return;
        // The Safe Title button itself, 17 or 33, is left out of these ranges; disabling it would
        // leave no way to switch the display on again.
        if (t2()) {
            set_range(18, 21, 1);
            set_range(33, 38, 1);
        } else {
            set_range(34, 36, 1);
        }
        set_range(49, 54, 1);
    }
}

// The value lamp of an adjust item, when the value is one of its buttons.
void lamp_value(const char *item, const char *value, const char *const *values, int n)
{
    // The comparison is by exact text: "85.00" finds its button, "85.0" finds none, and in that
    // case no message goes out and the lamps stay as they are.
    for (int i = 0; i < n; i++)
        if (!std::strcmp(value, values[i])) {
            inject(item, value);
            return;
        }
}

const char *const kAspect3[3] = {"16:9", "14:9", "4:3"};
const char *const kAspect2[2] = {"16:9", "4:3"};
const char *const kGridSizes[4] = {"80.00", "85.00", "90.00", "100.00"};

void lamp_item(const SwiOutSafRow &s, int item, int locked)
{
    switch (item) {
    case kSafeTitle: lamp_safetitle(s, locked); break;
    case kBox1: lamp_box1(s, locked); break;
    case kBox2: lamp_box2(s, locked); break;
    case kGrid: lamp_grid(s, locked); break;
    // Cross has no adjust buttons, so its lamp follows the stored "On" and no enabled state
    // depends on it.
    case kCross: inject("Cross", !std::strcmp(s.cross, "On") ? "true" : "false"); break;
    case kBox1Adjust: lamp_value("Box1 Adjust", s.box1adj, kAspect3, 3); break;
    case kBox2Adjust: lamp_value("Box2 Adjust", s.box2adj, kAspect3, 3); break;
    case kGridAdjust:
        if (t2())
            lamp_value("Grid Adjust", s.gridadj, kAspect2, 2);
        break;
    case kGridSize:
        if (t2())
            lamp_value("Grid Size", s.gridsize, kGridSizes, 4);
        break;
    // The two box sizes and the luminance arrive here; they have no lamp and appear in the list
    // and on the knobs.
    default: break;
    }
}

// Outputs on link B (and 25-48 of model 256) take no setting.
void dual_link_rule(int locked)
{
    // Outside link-B mode and model 256 no row is barred, and on a locked page the enabled states
    // must not change.
    if (locked || (!LinkBMode() && SYS_TargetSwrType != 256))
        return;
    const int r = cursor_row();
    // Has to run after the lamp functions, which may just have enabled buttons of this row. The
    // ranges cover the ids of both tables, so no choice by table is needed.
    if (isLinkB_ByName(r, SwiOutSafStatus[r].name) || isUpper256(r)) {
        set_range(17, 21, 1);
        set_range(33, 38, 1);
        set_range(49, 54, 1);
    } else {
        // Brings back the button that a barred row had disabled before the cursor moved here; the
        // remaining buttons are opened by the lamp functions as values arrive.
        BT_SetDisable(btn_safetitle(), 0);
    }
}

// Used once, when the page is created. After a cursor move the lamps change item by item, as the
// notifications of the new output reach status_tally.
void buttondisp()
{
    const int locked = SwrSetup_IsLocked();
    const SwiOutSafRow &s = SwiOutSafStatus[cursor_row()];
    lamp_safetitle(s, locked);
    lamp_box1(s, locked);
    lamp_box2(s, locked);
    lamp_grid(s, locked);
    lamp_item(s, kCross, locked);
    lamp_item(s, kBox1Adjust, locked);
    lamp_item(s, kBox2Adjust, locked);
    lamp_item(s, kGridAdjust, locked);
    lamp_item(s, kGridSize, locked);
    dual_link_rule(locked);
}

// ---- knob column

void show_box1(const SwiOutSafRow &s)
{
    // A size not yet received is a blank; the test keeps atof from turning it into 0 on the knob.
    if (IsDecimal(s.box1size))
        NB_SetDispVar(2, std::atof(s.box1size));
}

void show_box2(const SwiOutSafRow &s)
{
    if (IsDecimal(s.box2size))
        NB_SetDispVar(2, std::atof(s.box2size));
    if (IsDecimal(s.box2lum))
        NB_SetDispVar(3, std::atof(s.box2lum));
}

// Going back to the plain column also drops the row's box choice. SwiOutSafBoxSel and
// SwiOutSafBoxType are left to the caller, because box_reset compares them across calls.
void setknobpage()
{
    const int r = cursor_row();
    BT_SetKnobAssign(-1);
    NB_Create(nb_engsetup_switcher_output_safetitle, MsgArg(""));
    SwiOutSafStatus[r].boxsel = 0;
    NB_SetVar(1, r + 1);
    SwiOutSafKnobType = 1;
}

// The column is created first and filled afterwards, so that the output number and size go to the
// knobs of the new table. Choice, owner button and knob type are set together, since later
// decisions read all three.
void setknobbox1()
{
    const int r = cursor_row();
    NB_Create(nb_engsetup_switcher_output_safetitle_box1, MsgArg(""));
    SwiOutSafStatus[r].boxsel = 1;
    SwiOutSafBoxType = 1;
    BT_SetKnobAssign(btn_box1());
    NB_SetVar(1, r + 1);
    show_box1(SwiOutSafStatus[r]);
    SwiOutSafBoxSel = -1;
    SwiOutSafKnobType = 2;
}

void setknobbox2()
{
    const int r = cursor_row();
    NB_Create(nb_engsetup_switcher_output_safetitle_box2, MsgArg(""));
    SwiOutSafStatus[r].boxsel = 2;
    SwiOutSafBoxType = 2;
    BT_SetKnobAssign(btn_box2());
    NB_SetVar(1, r + 1);
    // This table has the luminance as a third knob, so two values are filled in here.
    show_box2(SwiOutSafStatus[r]);
    SwiOutSafBoxSel = -1;
    SwiOutSafKnobType = 3;
}

// Leaves an existing plain column alone, and in that case the row's boxsel is not cleared either.
void knob_page_unless_shown()
{
    if (SwiOutSafKnobType != 1)
        setknobpage();
}

void knob_box1_or_refresh()
{
    if (SwiOutSafKnobType != 2)
        setknobbox1();
    else if (BT_GetKnobAssign() == btn_box1())
        show_box1(SwiOutSafStatus[cursor_row()]);
}

void knob_box2_or_refresh()
{
    if (SwiOutSafKnobType != 3)
        setknobbox2();
    else if (BT_GetKnobAssign() == btn_box2())
        show_box2(SwiOutSafStatus[cursor_row()]);
}

// The knob column after the cursor moved.
void listselknobcreate()
{
    // Relies on move_cursor having run, because it compares the row just left with the new one.
    // The tests go from strongest to weakest: a row that takes no setting, then no box on, then a
    // row without a choice, then the box chosen earlier on this row.
    const int r = cursor_row();
    SwiOutSafRow &s = SwiOutSafStatus[r];
    const int prev = SwiOutSafOldline >= 0 && SwiOutSafOldline <= 47 ? SwiOutSafStatus[SwiOutSafOldline].boxsel : 0;
    if (SwrSetup_IsLocked() || isLinkB_ByName(r, s.name) || isUpper256(r) || !starts_t(s.safetitle)) {
        knob_page_unless_shown();
    } else if (!starts_t(s.box1) && !starts_t(s.box2)) {
        // Rebuilt even when shown: the row's box choice and the knob-column
        // owner go with it, so a stale choice cannot stop the next row's
        // box knobs from coming.
        setknobpage();
        SwiOutSafBoxSel = -1;
        SwiOutSafBoxType = 0;
    } else if (s.boxsel == 0 && is_true(s.box1)) {
        // With both boxes on and no choice made, Box1 wins because it is tested first.
        knob_box1_or_refresh();
    } else if (s.boxsel == 0 && is_true(s.box2)) {
        knob_box2_or_refresh();
    } else if (s.boxsel == 0) {
        knob_page_unless_shown();
    } else if (s.boxsel == 1) {
        // When the row just left had the same choice, the column stays up and knobdisp, called
        // next by select_row, puts in the new values.
        if (prev != 1)
            knob_box1_or_refresh();
    } else if (s.boxsel == 2) {
        if (prev != 2)
            knob_box2_or_refresh();
    } else {
        knob_page_unless_shown();
    }
}

void box_reset(const SwiOutSafRow &s)
{
    // Box1 counts 1 and Box2 counts 2, so both on give 3. With bits 2 already recorded and Box1 as
    // the last box column shown (type 1), a repeated call returns here and does not rebuild the
    // same column.
    const int bits = (starts_t(s.box1) ? 1 : 0) | (starts_t(s.box2) ? 2 : 0);
    if (bits == SwiOutSafBoxSel && SwiOutSafBoxType != 0 && !(bits & SwiOutSafBoxType))
        return;
    setknobpage();
    SwiOutSafBoxSel = bits;
}

// The knob column after a notification of the cursor output.
void knobcreate(int item)
{
    const int r = cursor_row();
    SwiOutSafRow &s = SwiOutSafStatus[r];
    const int locked = SwrSetup_IsLocked();
    const int off = isLinkB_ByName(r, s.name) || isUpper256(r);
    if (item == kBox1 && !locked) {
        const char *old = SwiOutSafOldst[1];
        if (off) {
            box_reset(s);
        } else if (starts_t(s.safetitle)) {
            // A notification that repeats the stored value must not move the knob column, so equal
            // old and new texts end here.
            if (!is_true(s.safetitle) || !std::strcmp(old, s.box1))
                return;
            if (!is_true(s.box1)) {
                // Box1 went off while Box2 is this row's choice: the Box2 knobs stay or come back.
                // Otherwise the plain column takes over.
                if (s.boxsel == 2) {
                    if (SwiOutSafKnobType != 3)
                        setknobbox2();
                } else if (s.boxsel <= 2) {
                    knob_page_unless_shown();
                }
            } else if (std::strcmp(old, " ")) {
                // The old text was a real value, so Box1 has just been switched on and takes the
                // knobs. A blank old text means the first answer after the page was created, which
                // must not grab the column unless Box1 is already the row's choice.
                if (SwiOutSafKnobType != 2)
                    setknobbox1();
            } else if (s.boxsel == 1) {
                if (SwiOutSafKnobType != 2)
                    setknobbox1();
            } else if (s.boxsel == 0) {
                knob_page_unless_shown();
            }
        } else {
            knob_page_unless_shown();
        }
    } else if (item == kBox2 && !locked) {
        // Mirrors the Box1 branch with the roles exchanged, except that a row on link B or in the
        // upper half of model 256 gets the plain column without box_reset.
        const char *old = SwiOutSafOldst[2];
        if (!off && starts_t(s.safetitle)) {
            if (!is_true(s.safetitle) || !std::strcmp(old, s.box2))
                return;
            if (!is_true(s.box2)) {
                if (s.boxsel == 1) {
                    if (SwiOutSafKnobType != 2)
                        setknobbox1();
                } else if (s.boxsel == 0 || s.boxsel == 2) {
                    knob_page_unless_shown();
                }
            } else if (std::strcmp(old, " ")) {
                if (SwiOutSafKnobType != 3)
                    setknobbox2();
            } else if (s.boxsel == 2) {
                if (SwiOutSafKnobType != 3)
                    setknobbox2();
            } else if (s.boxsel == 0) {
                knob_page_unless_shown();
            }
        } else {
            knob_page_unless_shown();
        }
    } else if (item == kSafeTitle) {
        // Runs on a locked page as well, unlike the box branches. Switching the safe title off
        // takes the box knobs away; switching it on leaves the column as it is.
        if (!starts_t(s.safetitle))
            box_reset(s);
        else if (!is_true(s.safetitle) && s.boxsel != 0)
            knob_page_unless_shown();
    }
}

void knobdisp()
{
    const SwiOutSafRow &s = SwiOutSafStatus[cursor_row()];
    if (s.boxsel == 1)
        show_box1(s);
    else if (s.boxsel == 2)
        show_box2(s);
}

// ---- notifications

// A numeric field of a list value or item: refused unless a decimal.
bool store_number(char *field, const char *value, const char *what, int n)
{
    char cut[80];
    // On refusal the field keeps its previous value and the caller goes on with the remaining
    // fields of a list line.
    if (!IsDecimal(value)) {
        Log_Output(3, LOGMOD_SWR_SETUP,
                   "safetitle: output %d %s not a number: %s", n, what, LogCut(value, cut, sizeof cut));
        return false;
    }
    ktr_strncpy(field, value, 64);
    return true;
}

int listtallyset(const char *value)
{
    char buf[1024], cut[80];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    // There is room for one field more than the longest valid line, which has ten.
    char *f[11] = {};
    const int want = t2() ? 10 : 8;
    const int n = SplitVars(buf, f, 11);
    // f[0] is looked at only after the field count has proved right, since the pointers start out
    // null.
    const int port = n == want ? OutputNumber(f[0], std::strlen(f[0])) : 0;
    if (n != want || !port) {
        Log_Output(3, LOGMOD_SWR_SETUP, "safetitle: list value refused (%d fields, %d wanted): %s", n, want,
                   LogCut(value, cut, sizeof cut));
        return -1;
    }
    const int r = port - 1;
    SwiOutSafRow &s = SwiOutSafStatus[r];
    char name[64];
    ktr_strncpy(name, f[1], sizeof name);
    if (LinkBMode() && !std::strcmp(name, "VQE Monitor Video"))
        ktr_strncpy(name, "VQE Monitor", sizeof name);
    // The name is lost for these rows, but show_row still greys them, because isLinkB_ByName
    // answers by row before it looks at a name.
    if (LinkBMode() && swrout::isLinkB_OutputRow(r))
        ktr_strncpy(name, "--", sizeof name);
    ktr_strncpy(s.name, name, sizeof s.name);
    // A list line carries no on/off state for safe title, boxes or grid; those come from the
    // separate item reads that safetitle_create sends.
    ktr_strncpy(s.box1adj, f[2], sizeof s.box1adj);
    store_number(s.box1size, f[3], "Box1 size", port);
    ktr_strncpy(s.box2adj, f[4], sizeof s.box2adj);
    store_number(s.box2size, f[5], "Box2 size", port);
    store_number(s.box2lum, f[6], "luminance", port);
    ktr_strncpy(s.cross, cross_text(f[7]), sizeof s.cross);
    if (want == 10) {
        ktr_strncpy(s.gridadj, f[8], sizeof s.gridadj);
        store_number(s.gridsize, f[9], "grid size", port);
    }
    show_row(r);
    return 0;
}

// Stores an item value; the item index, or -1 when refused.
int itemtallyset(const char *path, const char *value, int *port)
{
    char cut[80], cutv[80];
    int bad = 0;
    const int item = SafeTitleItem(path, port, &bad);
    if (item < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "safetitle: %s %s#%s", bad ? "output number refused in" : "no item in",
                   LogCut(path, cut, sizeof cut), LogCut(value, cutv, sizeof cutv));
        return -1;
    }
    SwiOutSafRow &s = SwiOutSafStatus[*port - 1];
    char *field = field_of(s, item);
    switch (item) {
    case kBox1Size:
    case kBox2Size:
    case kBox2Lum:
    case kGridSize:
        // The + 1 skips the leading '@' so that the log shows "Box1@Box Size".
        if (!store_number(field, value, SwiOutSafParameter[item] + 1, *port))
            return -1;
        break;
    case kCross: ktr_strncpy(field, cross_text(value), 64); break;
    case kBox1:
    case kBox2:
    case kSafeTitle:
        // The copies must be taken before the new value is stored. All three are taken whichever
        // of the items arrived, so each slot holds the value that stood right before this
        // notification.
        ktr_strncpy(SwiOutSafOldst[0], s.safetitle, 64);
        ktr_strncpy(SwiOutSafOldst[1], s.box1, 64);
        ktr_strncpy(SwiOutSafOldst[2], s.box2, 64);
        ktr_strncpy(field, value, 64);
        break;
    default: ktr_strncpy(field, value, 64); break;
    }
    show_row(*port - 1);
    return item;
}

void status_tally(const char *path, const char *value)
{
    // The page's own lamp messages and the knob paths are not settings of an output and stop here.
    if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"))
        return;
    if (std::strncmp(path, SwiOutSafPagepath, std::strlen(SwiOutSafPagepath)))
        return;
    char val[1024];
    ktr_strncpy(val, value, sizeof val);
    if (std::strstr(path + std::strlen(SwiOutSafPagepath), "@List")) {
        char cut[80];
        // Something after "@List" makes the path unknown; it is logged here and does not go on to
        // the item parser.
        if (std::strcmp(path + std::strlen(SwiOutSafPagepath), "@List")) {
            Log_Output(3, LOGMOD_SWR_SETUP, "safetitle: no item in %s", LogCut(path, cut, sizeof cut));
            return;
        }
        if (listtallyset(val) == 0)
            knobdisp();
        return;
    }
    int port = 0;
    const int item = itemtallyset(path, val, &port);
    if (item < 0)
        return;
    // The 48 reads at page creation answer for all outputs. Values of other rows are stored and
    // shown in the list, but must not touch lamps or knobs, which belong to the cursor output.
    if (port == cursor_row() + 1) {
        const int locked = SwrSetup_IsLocked();
        lamp_item(SwiOutSafStatus[port - 1], item, locked);
        // Repeated after each item, because lamp_item may have enabled buttons on a row that takes
        // no setting.
        dual_link_rule(locked);
        knobcreate(item);
    }
    knobdisp();
}

// ---- touches and knobs

void move_cursor(int r)
{
    // The old output is unsubscribed before the cursor changes, as its number is taken from the
    // cursor. Choosing the same row again removes and adds the same output, which keeps the pairs
    // balanced.
    SwiOutSafOldline = cursor_row();
    sendmsg("remove", SwiOutSafOldline + 1);
    SwiOutSafNowline = r;
    sendmsg("add", r + 1);
}

void toggle(const char *suffix, bool on)
{
    // Sends the opposite of the stored state and does not change it; the lamp follows when the
    // switcher's notification returns.
    Net_SendCommandFormat("put %s@%d%s#%s", SwiOutSafPagepath, cursor_row() + 1, suffix, on ? "false" : "true");
}

void buttonsel(const char *path, const char *value)
{
    char cut[80];
    char local[160];
    std::snprintf(local, sizeof local, "LOCAL@%s@", SwiOutSafPagepath);
    if (std::strncmp(path, local, std::strlen(local)))
        return;
    const char *item = path + std::strlen(local);
    if (SwrSetup_IsLocked()) {
        Log_Output(1, LOGMOD_SWR_SETUP, "safetitle: %s ignored on a locked page", item);
        return;
    }
    SwiOutSafRow &s = SwiOutSafStatus[cursor_row()];
    if (!std::strcmp(item, "Safe Title")) {
        toggle("@Safe Title", is_true(s.safetitle));
    } else if (!std::strcmp(item, "Box1")) {
        // For a box that is on but not the row's choice, the first touch only brings up its knobs;
        // the next touch switches the box off. A box that is off is switched on at once.
        if (is_true(s.box1) && s.boxsel != 1) {
            if (SwiOutSafKnobType != 2)
                setknobbox1();
        } else {
            toggle("@Box1", is_true(s.box1));
        }
        // Forgets the recorded box bits, so the next box_reset cannot take its early return.
        SwiOutSafBoxSel = -1;
    } else if (!std::strcmp(item, "Box2")) {
        if (is_true(s.box2) && s.boxsel != 2) {
            if (SwiOutSafKnobType != 3)
                setknobbox2();
        } else {
            toggle("@Box2", is_true(s.box2));
        }
        SwiOutSafBoxSel = -1;
    } else if (!std::strcmp(item, "Cross")) {
        // This field holds "On" or "Off", hence the direct comparison.
        toggle("@Cross", !std::strcmp(s.cross, "On"));
    } else if (!std::strcmp(item, "Grid")) {
        if (t2())
            toggle("@Grid", is_true(s.grid));
    } else {
        struct Adjust {
            const char *item;
            const char *const *values;
            int n;
        } adjust[4] = {{"Box1 Adjust", kAspect3, 3},
                       {"Box2 Adjust", kAspect3, 3},
                       {"Grid Adjust", kAspect2, 2},
                       {"Grid Size", kGridSizes, 4}};
        for (const Adjust &a : adjust) {
            if (std::strcmp(item, a.item))
                continue;
            // Only a value from the fixed list is sent, for output 5 for instance "put ...@5@Box1
            // Adjust#16:9". A null value matches nothing and ends in the log line below.
            for (int i = 0; i < a.n; i++)
                if (value && !std::strcmp(value, a.values[i])) {
                    Net_SendCommandFormat("put %s@%d@%s#%s", SwiOutSafPagepath, cursor_row() + 1, a.item, value);
                    return;
                }
            Log_Output(3, LOGMOD_SWR_SETUP, "safetitle: %s value refused: %s", a.item, LogCut(value, cut, sizeof cut));
            return;
        }
    }
}

void knob_size(double v)
{
    SwiOutSafRow &s = SwiOutSafStatus[cursor_row()];
    int sel = s.boxsel;
    // Without a choice the button that owns the knobs decides, and the answer is kept for the row.
    // If neither box button owns them, nothing is sent.
    if (sel == 0) {
        if (BT_GetKnobAssign() == btn_box1())
            sel = s.boxsel = 1;
        else if (BT_GetKnobAssign() == btn_box2())
            sel = s.boxsel = 2;
    }
    if (sel == 1)
        Net_SendCommandFormat("put %s@%d@Box1@Box Size#%.2f", SwiOutSafPagepath, cursor_row() + 1, v);
    else if (sel == 2)
        Net_SendCommandFormat("put %s@%d@Box2@Box Size#%.2f", SwiOutSafPagepath, cursor_row() + 1, v);
}

// A size or luminance from knob id of the Box2 knob table (which holds
// every knob of the page): a value that is not a number or lies outside
// that knob's range is refused and logged, never put.
bool knob_value_ok(int id, double v)
{
    for (const KnobDef *k = nb_engsetup_switcher_output_safetitle_box2; k->id > 0; k++) {
        if (k->id != id)
            continue;
        // NaN and infinity fail first. The limits count as valid and may stand in either order: 50
        // and 100 pass for Box Size, 100.5 is refused.
        if (std::isfinite(v) && v >= std::min(k->first, k->second) && v <= std::max(k->first, k->second))
            return true;
        Log_Output(3, LOGMOD_SWR_SETUP, "safetitle: %s %g refused", k->caption, v);
        return false;
    }
    return false;
}

void select_row(int r)
{
    // The order is fixed: move_cursor sets the old and new line, listselknobcreate picks the
    // column from both, and knobdisp then fills it with the new row's values.
    move_cursor(r);
    listselknobcreate();
    knobdisp();
}

int safetitle_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            status_tally(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1) {
            if (bx < 0 || bx > 47) {
                Log_Output(3, LOGMOD_SWR_SETUP, "safetitle: list row %ld refused", static_cast<long>(bx));
                break;
            }
            select_row(static_cast<int>(bx));
            // A touch in the list has to bring knob 1 along; the LMSG_KNOBVAR case does the
            // reverse and moves the list line to the knob's output.
            NB_SetVar(1, cursor_row() + 1);
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            buttonsel(MsgText(ax), bx ? MsgText(bx) : nullptr);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            // Knob 1 counts outputs from 1 and the list counts rows from 0, so output 48 becomes
            // row 47.
            if (bx < 1 || bx > 48) {
                Log_Output(3, LOGMOD_SWR_SETUP, "safetitle: Output No %ld refused", static_cast<long>(bx));
                break;
            }
            LS_SetNowLine(1, static_cast<int>(bx) - 1);
            select_row(static_cast<int>(bx) - 1);
        }
        break;
    case LMSG_KNOBFVAR:
        // bx is the address of a double in this message, so zero is turned away before it is read.
        // The lock stops sizes and luminance, while choosing an output stays possible.
        if (!bx || SwrSetup_IsLocked())
            break;
        if (ax == 2 && knob_value_ok(2, *reinterpret_cast<const double *>(bx)))
            knob_size(*reinterpret_cast<const double *>(bx));
        else if (ax == 3 && knob_value_ok(3, *reinterpret_cast<const double *>(bx)))
            Net_SendCommandFormat("put %s@%d@Box2@Luminance#%.2f", SwiOutSafPagepath, cursor_row() + 1,
                                  *reinterpret_cast<const double *>(bx));
        break;
    default: break;
    }
    return 0;
}

int safetitle_create(int on)
{
    if (!on) {
        sendmsg("remove", cursor_row() + 1);
        Net_SendCommandFormat("remove %s@List", SwiOutSafPagepath);
        return 0;
    }
    // Must come before the first t2() call below, since the list, the buttons, the number of
    // columns and the button ids all follow from it.
    SwiOutSafTable = SwrSetup_ModelIn(64 | 128 | 256 | 512 | 1024) ? 2 : 1;
    LS_Create(t2() ? ls_engsetup_switcher_output_safetitle2 : ls_engsetup_switcher_output_safetitle, 0);
    BT_Create(t2() ? bt_engsetup_switcher_output_safetitle2 : bt_engsetup_switcher_output_safetitle, 0);
    for (int r = 0; r < 48; r++) {
        SwiOutSafRow &s = SwiOutSafStatus[r];
        // Clears the box choice too. The blanks written afterwards count as neither "true" nor a
        // number, and knobcreate recognises the first answer by them.
        std::memset(&s, 0, sizeof s);
        std::snprintf(s.no, sizeof s.no, "%d", r + 1);
        for (int i = 0; i < 12; i++)
            ktr_strncpy(field_of(s, i), " ", 64);
        ktr_strncpy(s.name, " ", sizeof s.name);
    }
    Net_SendCommandFormat("read %s@List", SwiOutSafPagepath);
    for (int n = 1; n <= 48; n++)
        sendmsg("read", n);
    // Must be set before the rows are drawn, because isLinkB_ByName tests the table flags against
    // it. With 1, "M/E-3 Out 1" counts as link B and "M/E-2 Out 1" does not.
    swrout::LinkB_Mask = 1;
    for (int r = 0; r < 48; r++)
        show_row(r);
    // The page takes up the line of the Output page; a value outside the 48 rows becomes the first
    // row.
    int now = swrout::SwitcherOutputNowline;
    if (now < 0 || now > 47)
        now = 0;
    SwiOutSafNowline = now;
    SwiOutSafOldline = now;
    LS_SetNowLine(1, now);
    NB_SetMinMax(1, 1, 48);
    NB_SetVar(1, now + 1);
    // 0 stands for no column built by this page yet, so the first knob decision creates one even
    // if it is the plain column.
    SwiOutSafKnobType = 0;
    sendmsg("add", now + 1);
    buttondisp();
    // On a locked page the lamp functions leave enabled states alone, so the buttons are disabled
    // once here and stay so. The first two ranges cover the whole first table; the second table
    // needs 17 to 21 and 37 to 38 as well.
    if (SwrSetup_IsLocked()) {
        set_range(33, 36, 1);
        set_range(49, 54, 1);
        if (t2()) {
            set_range(17, 21, 1);
            set_range(37, 38, 1);
        }
    }
    return 0;
}

} // namespace

const PageProcDef pc_engsetup_switcher_output_safetitle = {safetitle_proc, safetitle_create};
