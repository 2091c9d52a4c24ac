// The Signal Select pages of the M/E keys (1110 and the Type tab's 1111.3).
// Both read the panel's crosspoint tables, which the Xpt Assign pages of
// the panel setup share, and keep the key's fill and source as the
// switcher reports them; the lists show every button with its sources,
// greyed where it cannot be chosen and marked where the shift reaches.
#include "qx2/pages/me/me_key_fillsource.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/xpt/xpt_data.h"
#include "qx2/pages/me/me_key_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

using namespace me_key;

// Which side of a crosspoint the Source target takes on 1111.3: 1 is Video, 0 is Key. Closing the
// page leaves it as it is, so the choice is still there at the next opening.
int GL_FillSourceTGAssignMode = 0;

const ListDef ls_me_key_fillsource[] = {
    {.id = 1, .columns = 4, .rows = 15, .x = 100, .y = 76, .caption = {"No", "V/K", "Fill", "Source"},
     .width = {50, 50, 120, 120}, .single = 1, .scroll_top = 76, .scroll_bottom = 427},
    {},
};
// List 1 is the button table the operator picks from. List 2 is a two-row display, Fill above
// Source, which small_list fills.
const ListDef ls_me_key_fillsource_new[] = {
    {.id = 1, .columns = 4, .rows = 10, .x = 370, .y = 76, .caption = {"Btn", "V/K", "Video", "Key"},
     .width = {35, 35, 100, 100}, .single = 1, .scroll_top = 76, .scroll_bottom = 317},
    {.id = 2, .columns = 4, .rows = 2, .x = 100, .y = 170, .caption = {"", "Btn", "V/K", "Name"},
     .width = {50, 35, 35, 90}, .single = 1, .report_only = 1, .scroll_top = 170, .scroll_bottom = 235},
    {},
};
// The knob counts buttons from 1 while list rows count from 0, so knob value n stands for list row
// n - 1.
const KnobDef nb_me_key_fillsource[] = {
    {1, "No", kWhole, 1, 128, "Panel@Common@Knob0", 1},
    kKnobEnd,
};

// The LOCAL@ paths stay inside the page: a press arrives in fillsource_proc as LMSG_BTNSEL, and
// the lit state is set by lamp().
const ButtonDef bt_me_key_fillsource[] = {
    [] {
        // The button is built in a lambda because its y1 and y2 have to be changed after bt_at has
        // filled in the rest.
        ButtonDef b = bt_at(22, 6, 1, "Return", nullptr, BT_JMP, {{"#+11110000"}});
        b.y1 = 96, b.y2 = 161;
        return b;
    }(),
    bt(49, "Fill", "Target", BT_SELECTOR, {{"LOCAL@FillSource@Assign#Fill"}}),
    bt(50, "Source", "Target", BT_SELECTOR, {{"LOCAL@FillSource@Assign#Source"}}),
    bt(51, "Video", nullptr, BT_TOGGLE, {{"LOCAL@FillSource@Video#*"}}),
    bt(52, "Self", "Key Source", BT_SELECTOR, {{"LOCAL@FillSource@Key Source#Self"}}),
    bt(53, "Auto\nSelect", "Key Source", BT_SELECTOR, {{"LOCAL@FillSource@Key Source#Auto Select"}}),
    bt(54, "Split", "Key Source", BT_SELECTOR, {{"LOCAL@FillSource@Key Source#Split"}}),
    {},
};
// Ids 49 and 50 are the Video/Key pair here but the Fill/Source pair on 1110. A BT_SetDisable(49
// or 50) in shared code must therefore know which page is open. The targets are 33 and 34 here.
const ButtonDef bt_me_key_fillsource_new[] = {
    bt(33, "Fill", "Target", BT_SELECTOR, {{"LOCAL@FillSource@Target#Fill"}}),
    bt(34, "Source", "Target", BT_SELECTOR, {{"LOCAL@FillSource@Target#Source"}}),
    bt(49, "Video", "Assign", BT_SELECTOR, {{"LOCAL@FillSource@Assign#Video"}}),
    bt(50, "Key", "Assign", BT_SELECTOR, {{"LOCAL@FillSource@Assign#Key"}}),
    bt(51, "Set Xpt", nullptr, BT_EXECUTE, {{"LOCAL@FillSource@Set Xpt#*"}}),
    bt(52, "Self", "Key Source", BT_SELECTOR, {{"LOCAL@FillSource@Key Source#Self"}}),
    bt(53, "Auto\nSelect", "Key Source", BT_SELECTOR, {{"LOCAL@FillSource@Key Source#Auto Select"}}),
    bt(54, "Split", "Key Source", BT_SELECTOR, {{"LOCAL@FillSource@Key Source#Split"}}),
    {},
};

namespace {

// ---- page state
int KeySelID = 0;
// Paths of this key on the switcher, built by common_create. An empty KeyFillCmd means that the
// page found no key and asked for none of the common notifications; the closing code and set_xpt
// test it for that.
char KeyFillCmd[1024], KeySourceCmd[1024], KeySourceModeCmd[1024];
// Last key source mode taken from a report. It is empty from the opening of a page until the first
// report, and choose() sends nothing while it is empty.
char KeySourceMode[20];
// Last reported fill [0] and source [1] as a button number, or as a sub-table row on 1111.3. 0
// means not known yet.
int FillSoueceOrg[2];
// FillSoueceSelect is where the cursor was last placed by page code. FillSoueceSelect_sel is what
// Set Xpt will send on 1111.3; there a fill or source report moves the first and leaves the
// operator's pick alone.
int FillSoueceSelect = 1, FillSoueceSelect_sel = 1;
// On 1110, 1 sends the source without the KeySrc suffix and 0 sends it with the suffix.
int VideoMode = 0;
int XptAssignSet = 0;
// 0 while the bank uses the main table, otherwise the sub table's number from 1; SubXptAssign is
// indexed with this number minus one.
int XptTableAssignInfo = 0;
char XptSubTableAssignCmd[1024];
// The first flag is armed when 1111.3 opens and used up by the first Sub table report. The second
// asks the next tick to refresh the small list.
int Xpt_Assign_tbl_init_read_f = 0, Xpt_Assign_tbl_draw_f = 0;
// 1 when the last source report on 1111.3 carried KeySrc; small_list then shows the name of the
// key source instead of the video source.
int ST_SourceTGAssignDraw = 0;
// button and pair have room for three digits and the terminator.
struct TabAssignRow {
    char button[4], pair[4], name[17];
};
TabAssignRow XptTabAssignList[2];
// Time since the last re-read of an unknown fill or source (ms).
int reread_elapsed = 0;
// The two pages share the handlers below, so each create and proc function sets this before it
// calls them.
bool new_page = false; // 1111.3

const char *const KeyFillCmdStr[4] = {"K1F", "K2F", "K3F", "K4F"};
const char *const KeySourceCmdStr[4] = {"K1S", "K2S", "K3S", "K4S"};
constexpr const char *kTableAssign = "Engineering Setup@Panel@Xpt Assign@Table Assign";
constexpr const char *kInhibit = "Engineering Setup@Panel@Xpt Assign@Inhibit";
constexpr const char *kSideFlags = "Engineering Setup@Panel@Xpt Assign@Side Flags Button Assign";
constexpr const char *kOutputAssign = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
constexpr int kRereadMs = 1000;

bool target_source() { return GL_FillSourceAssignMode == 1; }
bool mode_is(const char *m) { return !std::strcmp(KeySourceMode, m); }

void lamp(const char *path, const char *value)
{
    // The line is sent as if it were a tally, for example "LOCAL@FillSource@Video#true", so the
    // page's own buttons light in the same way as those driven by the switcher.
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", path, value);
    SendDummyTally(line);
}

// A whole number from..to in a field; false (nothing taken) otherwise.
bool field_number(const char *f, int from, int to, int &out)
{
    if (!f)
        return false;
    char *end = nullptr;
    // strtol reports overflow only through errno and does not clear it, so a value left by an
    // earlier call would make a good number fail.
    errno = 0;
    long v = std::strtol(f, &end, 10);
    // The whole field must be a number: "12" passes, while an empty field and "12x" are refused.
    if (end == f || *end || errno || v < from || v > to)
        return false;
    out = static_cast<int>(v);
    return true;
}

// A value cut into at most max fields (at most 5).
struct Fields {
    // The pointers in f point into text, so they are valid only as long as this object lives, and
    // a copy of the object would still point into the first one. Test n before reading an entry,
    // as entries past n are not set here.
    char text[1024];
    char *f[5];
    int n;
    Fields(const char *value, int max)
    {
        ktr_strncpy(text, value, sizeof text);
        n = SplitVars(text, f, max);
    }
};

// ---- rows of list 1

int row_status(int n) { return xptassign_pair_status(n); }
// Status of a single cell in a greyed column: 5 where the shift page applies, 1 elsewhere.
int shift_status(int n) { return xptassign_shift_page(n) ? 5 : 1; }

// Puts the rows back to their own status and enables both source headers. Call it before
// grey_column, since the other order would enable the greyed header again.
void reset_rows()
{
    for (int n = 1; n <= kXptPairs; n++)
        LS_SetHStatus(1, n - 1, row_status(n));
    LS_HeaderDisable(1, 2, 0);
    LS_HeaderDisable(1, 3, 0);
}

void grey_column(int c)
{
    for (int n = 1; n <= kXptPairs; n++)
        LS_SetStatus(1, c, n - 1, shift_status(n));
    LS_HeaderDisable(1, c, 1);
}

void grey_for_row(int n)
{
    // Greys the one cell that grey_column would have greyed, for use after a row's status has been
    // set anew. With the Source target that is the video cell when the key side is taken and the
    // key cell when the video side is taken.
    if (target_source()) {
        grey_column(GL_FillSourceTGAssignMode == 0 ? 2 : 3);
    } else if (mode_is("Split") || mode_is("Self")) {
        LS_SetStatus(1, 3, n - 1, shift_status(n));
    }
}

// Moves the list cursor and the knob together without sending anything to the switcher. Button 5
// is list row 4.
void select_button(int b)
{
    FillSoueceSelect = b;
    LS_SetNowLine(1, b - 1);
    NB_SetVar(1, b);
}

// A source number outside the table gives an empty name, so callers may pass whatever number a
// record holds.
const char *short_name(int s) { return s >= 0 && s <= kXptPairs ? XptSource[s].name : ""; }

void write_row(int n)
{
    LS_SetData(1, 0, n - 1, NumStr(static_cast<unsigned>(n)));
    LS_SetData(1, 1, n - 1, XptAssign[n].pair);
    LS_SetData(1, 2, n - 1, short_name(XptAssign[n].video_src));
    LS_SetData(1, 3, n - 1, short_name(XptAssign[n].key_src));
}

// ---- the sub-table line
void sub_table_line(const char *verb)
{
    // The path is kept in XptSubTableAssignCmd because notification() compares incoming lines with
    // it. Table 2 gives "...@Table2 Button Assign@Assign/Inhibit". With the main table the verb
    // goes to the common inhibit path instead.
    if (XptTableAssignInfo > 0) {
        std::snprintf(XptSubTableAssignCmd, sizeof XptSubTableAssignCmd,
                      "Engineering Setup@Panel@Xpt Assign@Table%d Button Assign@Assign/Inhibit", XptTableAssignInfo);
        Net_SendCommandFormat("%s %s", verb, XptSubTableAssignCmd);
    } else {
        Net_SendCommandFormat("%s  %s", verb, kInhibit);
    }
}

// ---- handlers

int assignment_tly(const char *value)
{
    Fields fl(value, 4);
    char **f = fl.f;
    if (fl.n < 3)
        return -1;
    // All three numbers are checked before the record is touched, so a bad line leaves the old
    // assignment whole. The fields 5, 12, 13 give button 5 video source 12 and key source 13; a
    // source may be 0, a button may not.
    int n, v, k;
    if (!field_number(f[0], 1, kXptPairs, n) || !field_number(f[1], 0, kXptPairs, v) ||
        !field_number(f[2], 0, kXptPairs, k))
        return -2;
    XptAssignRec &a = XptAssign[n];
    std::snprintf(a.pair, sizeof a.pair, "%d", n);
    std::snprintf(a.video, sizeof a.video, "%d", v);
    std::snprintf(a.key, sizeof a.key, "%d", k);
    a.video_src = v;
    a.key_src = k;
    // On 1111.3 a row may stand for a sub-table row, so the record is stored here and the rows are
    // written by table_tly and subrow_tly.
    if (!new_page)
        write_row(n);
    return 0;
}

int source_tly(const char *value)
{
    Fields fl(value, 5);
    char **f = fl.f;
    if (fl.n < 4)
        return -1;
    int s;
    if (!field_number(f[0], 1, kXptPairs, s))
        return -2;
    XptSourceRec &r = XptSource[s];
    ktr_strncpy(r.number, f[1], sizeof r.number);
    ktr_strncpy(r.source, f[2], sizeof r.source);
    ktr_strncpy(r.name, f[3], sizeof r.name);
    LS_RedrawData(1);
    return 0;
}

int inhibit_tly(const char *value)
{
    Fields fl(value, 3);
    char **f = fl.f;
    if (fl.n < 2)
        return -1;
    int n;
    if (!field_number(f[0], 1, kXptPairs, n))
        return -2;
    // Just the exact word "true" inhibits the button; any other text clears the flag.
    XptAssign[n].inhibit = !std::strcmp(f[1], "true");
    // The row status comes first and the column greying is laid over it.
    LS_SetHStatus(1, n - 1, row_status(n));
    grey_for_row(n);
    return 0;
}

int shiftmode_tly(const char *value)
{
    Fields fl(value, 3);
    char **f = fl.f;
    if (fl.n < 2)
        return -1;
    // Reports for anything other than "Main" are accepted and ignored.
    if (std::strcmp(f[0], "Main"))
        return 0;
    XptShiftMode_XptShiftMode = !std::strcmp(f[1], "Off") ? 0 : 255;
    // Asking for the inhibit lines again makes inhibit_tly work out row status and greying under
    // the new shift mode.
    Net_SendCommandFormat("read %s", kInhibit);
    return 0;
}

// The button of a reported fill or source as this page keeps it: under a
// sub table the first sub-table row that holds it.
int mapped(int b, int keep)
{
    if (!new_page || XptTableAssignInfo <= 0)
        return b;
    // The reverse of the sub table: if row 7 holds pair 12, a report of 12 becomes 7. When several
    // rows hold the same button the lowest wins. b is at least 1, so a row whose pair_no is 0
    // cannot match.
    for (int r = 0; r <= kXptPairs; r++)
        if (SubXptAssign[XptTableAssignInfo - 1][r].pair_no == b)
            return r;
    return keep;
}

int fill_tly(const char *value)
{
    Fields fl(value, 3);
    char **f = fl.f;
    int n = fl.n;
    int b;
    if (n < 1 || !field_number(f[0], 1, kXptPairs, b))
        return -2;
    int m = mapped(b, -1);
    if (m < 0)
        m = b; // no row holds it: the cursor goes to the button itself
    else
        FillSoueceOrg[0] = m;
    if (!new_page)
        FillSoueceOrg[0] = b;
    // The cursor follows the fill, except in Split with the Source target, where source_key_tly
    // moves it. An unchanged position is skipped.
    if (!(target_source() && mode_is("Split")) && m != FillSoueceSelect) {
        select_button(m);
        // On 1110 the cursor and the choice are kept equal. On 1111.3 the operator may have picked
        // a button that is not sent yet, and a report must not replace it.
        if (!new_page)
            FillSoueceSelect_sel = m;
    }
    return 0;
}

int source_key_tly(const char *value)
{
    Fields fl(value, 3);
    char **f = fl.f;
    int n = fl.n;
    int b;
    if (n < 1 || !field_number(f[0], 1, kXptPairs, b))
        return -2;
    // A second field "KeySrc" says that the source bus takes the key side of the button; without
    // it the bus takes the video side.
    bool key_side = n >= 2 && !std::strcmp(f[1], "KeySrc");
    if (new_page)
        ST_SourceTGAssignDraw = key_side;
    int m = mapped(b, -1);
    if (m < 0)
        m = b;
    else
        FillSoueceOrg[1] = m;
    if (!new_page)
        FillSoueceOrg[1] = b;
    if (!(target_source() && mode_is("Split")))
        return 0;
    // A report of the button number alone means the video side is in use, so the Video toggle is
    // switched on to match.
    if (n == 1 && !VideoMode) {
        VideoMode = 1;
        lamp("LOCAL@FillSource@Video", "true");
    }
    if (m != FillSoueceSelect) {
        select_button(m);
        if (!new_page)
            FillSoueceSelect_sel = m;
    }
    return 0;
}

int mode_tly(const char *value)
{
    // A repeated report changes nothing, so it does not pull the cursor back. common_create
    // empties KeySourceMode, which lets the first report after opening through.
    if (!std::strcmp(value, KeySourceMode))
        return 0;
    if (std::strcmp(value, "Self") && std::strcmp(value, "Auto Select") && std::strcmp(value, "Split"))
        return -2;
    if (new_page) {
        if (target_source())
            return 0;
        // In Split and Self the key column is greyed while the fill is being chosen; Auto Select
        // leaves both columns open.
        reset_rows();
        if (!std::strcmp(value, "Split") || !std::strcmp(value, "Self"))
            grey_column(3);
        int b = FillSoueceOrg[0];
        ktr_strncpy(KeySourceMode, value, sizeof KeySourceMode);
        // An origin of 0 is not known yet, and row -1 does not exist, so the cursor stays where it
        // is.
        if (b >= 1)
            select_button(b);
        lamp("LOCAL@FillSource@Key Source", value);
        return 0;
    }
    reset_rows();
    int b;
    // On 1110 Split is the mode in which Fill and Source can be picked separately, so it enables
    // both target buttons. Video is enabled for Source alone, since it affects just the source
    // command.
    if (!std::strcmp(value, "Split")) {
        if (target_source()) {
            grey_column(2);
            BT_SetDisable(51, 0);
        } else {
            grey_column(3);
            BT_SetDisable(51, 1);
        }
        BT_SetDisable(49, 0);
        BT_SetDisable(50, 0);
        b = FillSoueceOrg[target_source() ? 1 : 0];
    } else {
        // Outside Split the target and Video buttons are disabled and the cursor goes to the fill,
        // whichever target was chosen before.
        if (!std::strcmp(value, "Self"))
            grey_column(3);
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
        BT_SetDisable(51, 1);
        b = FillSoueceOrg[0];
    }
    if (b >= 1)
        select_button(b);
    ktr_strncpy(KeySourceMode, value, sizeof KeySourceMode);
    lamp("LOCAL@FillSource@Key Source", value);
    FillSoueceSelect_sel = FillSoueceSelect;
    return 0;
}

int table_tly(const char *value)
{
    // The table report names the fourth bank "P/P", so the bank index is used for the comparison
    // rather than the page's tree name.
    static const char *const ValueBank[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    int bank = me_key_bank_index();
    if (bank < 0)
        return -2;
    Fields fl(value, 3);
    char **f = fl.f;
    if (fl.n < 2)
        return -1;
    if (std::strcmp(f[0], ValueBank[bank]))
        return 0;
    if (!std::strncmp(f[1], "Sub", 3)) {
        int t;
        // The number starts after "Sub" and one separator: "Sub 3" gives 3. The length test keeps
        // f[1] + 4 inside the string; with exactly four characters the rest is empty and
        // field_number refuses it.
        if (std::strlen(f[1]) < 4 || !field_number(f[1] + 4, 1, kXptSubTables, t))
            return -2;
        // This must be set before sub_table_line, which builds the path from it.
        XptTableAssignInfo = t;
        // The flag lets the first Sub report after opening send the add, and clearing it keeps
        // repeated reports from sending it again.
        if (Xpt_Assign_tbl_init_read_f) {
            Xpt_Assign_tbl_init_read_f = 0;
            sub_table_line("add");
        }
    } else {
        XptTableAssignInfo = 0;
        // Back on the main table, the rows may still show sub-table contents, so they are written
        // again from XptAssign.
        for (int n = 1; n <= kXptPairs; n++)
            write_row(n);
    }
    // mapped() turns a button into a row through the current table, so fill and source have to be
    // reported again once the table is known.
    Net_SendCommandFormat("read %s", KeyFillCmd);
    Net_SendCommandFormat("read %s", KeySourceCmd);
    LS_RedrawData(1);
    return 0;
}

int subrow_tly(const char *value)
{
    Fields fl(value, 4);
    char **f = fl.f;
    if (fl.n < 3)
        return -1;
    int n, b;
    if (!field_number(f[0], 1, kXptPairs, n) || !field_number(f[1], 1, kXptPairs, b))
        return -2;
    // Without a sub table the index below would be -1.
    if (XptTableAssignInfo <= 0)
        return -3;
    SubXptAssignRec &s = SubXptAssign[XptTableAssignInfo - 1][n];
    std::snprintf(s.button, sizeof s.button, "%d", n);
    std::snprintf(s.pair, sizeof s.pair, "%d", b);
    s.pair_no = b;
    LS_SetData(1, 0, n - 1, NumStr(static_cast<unsigned>(n)));
    // The row shows the pair text of the main table when button b has one, otherwise the number
    // just received. The names also come from button b, not from row n.
    LS_SetData(1, 1, n - 1, XptAssign[b].pair[0] ? XptAssign[b].pair : s.pair);
    LS_SetData(1, 2, n - 1, short_name(XptAssign[b].video_src));
    LS_SetData(1, 3, n - 1, short_name(XptAssign[b].key_src));
    // The flag is stored under the row number in the main table as well, because set_xpt tests it
    // there. fillsource_new_create clears these flags at the next opening.
    XptAssign[n].inhibit = !std::strcmp(f[2], "true");
    s.inhibit = XptAssign[n].inhibit;
    LS_SetHStatus(1, n - 1, row_status(n));
    grey_for_row(n);
    return 0;
}

// Handlers return a negative number for a line they could not use; that is logged with path and
// value cut to 64 and 32 characters, and the page carries on.
void refused(const char *path, const char *value, int r)
{
    if (r < 0)
        Log_Output(3, LOGMOD_PAGES, "pc_me_key_fillsource: [%.64s#%.32s] refused (%d)\n", path, value, r);
}

// The notification table; returns whether the line sets the redraw flag
// of 1111.3.
bool notification(const char *path, const char *value)
{
    // An empty path matches nothing, so the key's paths cannot catch a line before common_create
    // has built them.
    auto is = [path](const char *p) { return p[0] && !std::strcmp(path, p); };
    int r = 0;
    if (is(kTableAssign)) {
        if (!new_page)
            return false;
        r = table_tly(value);
    } else if (is(XptAssignCmd)) {
        r = assignment_tly(value);
    } else if (is(kInhibit)) {
        // Under a sub table the inhibit state comes with the sub-table rows, and the main table's
        // flags would overwrite it.
        if (new_page && XptTableAssignInfo > 0)
            return false;
        r = inhibit_tly(value);
    } else if (new_page && XptTableAssignInfo > 0 && is(XptSubTableAssignCmd)) {
        r = subrow_tly(value);
    } else if (is(XptSourceCmd)) {
        r = source_tly(value);
    } else if (is(kOutputAssign)) {
        r = xptassign_outputassign_tly(value);
    } else if (is(KeyFillCmd)) {
        r = fill_tly(value);
    } else if (is(KeySourceCmd)) {
        r = source_key_tly(value);
    } else if (is(KeySourceModeCmd)) {
        r = mode_tly(value);
    } else if (is(XptShiftModeCmd)) {
        // Shift mode and side flags do not change what the small list shows, so these branches
        // return false.
        refused(path, value, shiftmode_tly(value));
        return false;
    } else if (is(kSideFlags)) {
        int v;
        if (field_number(value, -2147483647, 2147483647, v))
            xptassign_main_sideflags_tly(v);
        else
            refused(path, value, -2);
        return false;
    } else {
        return false;
    }
    // A refused line still returns true; the extra redraw just writes the small list again from
    // the state as it stands.
    refused(path, value, r);
    return true;
}

// ---- creation

bool common_create()
{
    // The paths are cleared before the key is looked up, so that a page opened without a valid key
    // is left with empty paths and later calls do not use those of the previous key.
    XptAssignSet = 0;
    KeySourceMode[0] = 0;
    KeyFillCmd[0] = KeySourceCmd[0] = KeySourceModeCmd[0] = 0;
    xptassign_shift_btn_init();
    int key = me_key_index(), bank = me_key_bank_index();
    if (key < 0 || bank < 0)
        return false;
    KeySelID = key;
    Net_SendCommandFormat("add %s", kSideFlags);
    Net_SendCommandFormat("add %s", XptShiftModeCmd);
    // "read" asks once, while each "add" is matched by a "remove" when the page closes.
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", XptAssignCmd);
    Net_SendCommandFormat("read %s", kOutputAssign);
    // 1111.3 does not yet know which table its bank uses, so its inhibit lines are requested
    // later, through table_tly.
    if (!new_page)
        Net_SendCommandFormat("add %s", kInhibit);
    // Key index 0 on M/E-1 gives "M/E-1@Status@Xpt Assign@K1F", and K1S for the source. The mode
    // path takes the key's name from the tree, as in "M/E-1@Key1@Type@Key Source".
    std::snprintf(KeyFillCmd, sizeof KeyFillCmd, "%s@Status@Xpt Assign@%s", GL_NowTree[0], KeyFillCmdStr[key]);
    std::snprintf(KeySourceCmd, sizeof KeySourceCmd, "%s@Status@Xpt Assign@%s", GL_NowTree[0], KeySourceCmdStr[key]);
    std::snprintf(KeySourceModeCmd, sizeof KeySourceModeCmd, "%s@%s@Type@Key Source", GL_NowTree[0], GL_NowTree[1]);
    for (const char *p : {KeySourceModeCmd, KeyFillCmd, KeySourceCmd})
        Net_SendCommandFormat("add %s", p);
    for (int n = 1; n <= kXptPairs; n++)
        LS_SetData(1, 0, n - 1, NumStr(static_cast<unsigned>(n)));
    return true;
}

void remove_common()
{
    // An empty path means common_create stopped before its first add, so there is nothing to
    // remove.
    if (!KeyFillCmd[0])
        return;
    for (const char *p : {XptShiftModeCmd, static_cast<const char *>(KeyFillCmd), static_cast<const char *>(KeySourceCmd),
                          static_cast<const char *>(KeySourceModeCmd)})
        Net_SendCommandFormat("remove %s", p);
}

// ---- page 1110

void choose(int r)
{
    // r is a list row from 0, so row 4 selects button 5. The selection moves even when the tests
    // below keep the command back.
    FillSoueceSelect = r + 1;
    NB_SetVar(1, FillSoueceSelect);
    int b = FillSoueceSelect;
    if (b >= 1 && b <= kXptPairs && !XptAssign[b].inhibit && KeySourceMode[0]) {
        // The source bus is addressed just in Split with the Source target; every other case sets
        // the fill.
        if (!mode_is("Split") || !target_source()) {
            Net_SendCommandFormat("put %s#%d", KeyFillCmd, b);
            // Reading back brings the switcher's answer in through fill_tly, so the stored origin
            // is what was reported and not what was asked for.
            Net_SendCommandFormat("read %s", KeyFillCmd);
        } else {
            // For key 1 and button 12 this sends "...K1S#12,KeySrc", or "...K1S#12" with Video on.
            Net_SendCommandFormat(VideoMode ? "put %s#%d" : "put %s#%d,KeySrc", KeySourceCmd, b);
            Net_SendCommandFormat("read %s", KeySourceCmd);
        }
    }
    FillSoueceSelect_sel = FillSoueceSelect;
}

void assign_sel(const char *value)
{
    bool source = !std::strcmp(value, "Source");
    if (!source && std::strcmp(value, "Fill"))
        return;
    // Pressing the target that is already active must stop here, or the code below would send its
    // button again.
    if (source == target_source())
        return;
    reset_rows();
    if (source) {
        grey_column(2);
        BT_SetDisable(51, mode_is("Split") ? 0 : 1);
    } else {
        grey_column(3);
        BT_SetDisable(51, 1);
    }
    // The target has to change before choose(), which looks at it to pick the bus.
    GL_FillSourceAssignMode = source ? 1 : 0;
    int b = FillSoueceOrg[source ? 1 : 0];
    lamp("LOCAL@FillSource@Assign", value);
    // The cursor moves to the button last reported for the new target, and choose() also sends
    // that button to the switcher.
    if (b >= 1 && b <= kXptPairs) {
        LS_SetNowLine(1, b - 1);
        choose(b - 1);
    }
}

int fillsource_create(int on)
{
    new_page = false;
    if (!on) {
        // These two lines are added by common_create after the key is found, so they are removed
        // under the same condition as the rest.
        if (KeyFillCmd[0]) {
            Net_SendCommandFormat("remove %s", kSideFlags);
            Net_SendCommandFormat("remove %s", kInhibit);
        }
        remove_common();
        return 1;
    }
    if (!common_create())
        return 0;
    // The target and the Video toggle outlive the page, so their lamps are lit again from the
    // stored values.
    lamp("LOCAL@FillSource@Assign", target_source() ? "Source" : "Fill");
    lamp("LOCAL@FillSource@Video", Bool(VideoMode));
    return 0;
}

int fillsource_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    new_page = false;
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0 && bx < kXptPairs)
            choose(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= kXptPairs) {
            // Turning the knob just moves the cursor; a press in the list is what sends the
            // button.
            FillSoueceSelect = static_cast<int>(bx);
            LS_SetNowLine(1, FillSoueceSelect - 1);
        }
        break;
    case LMSG_BTNSEL: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (!std::strcmp(path, "LOCAL@FillSource@Assign")) {
            assign_sel(value);
        } else if (!std::strcmp(path, "LOCAL@FillSource@Video")) {
            VideoMode = !VideoMode;
            lamp("LOCAL@FillSource@Video", Bool(VideoMode));
            // The new Video state applies to the next command, so the current button is sent again
            // to bring it into force at once.
            int b = FillSoueceOrg[target_source() ? 1 : 0];
            if (b >= 1 && b <= kXptPairs) {
                LS_SetNowLine(1, b - 1);
                choose(b - 1);
            }
        } else if (!std::strcmp(path, "LOCAL@FillSource@Key Source") && KeySourceModeCmd[0]) {
            // The mode and its lamp are not changed here; mode_tly does that when the switcher
            // reports the new mode.
            Net_SendCommandFormat("put %s#%s", KeySourceModeCmd, value);
        }
        break;
    }
    default: break;
    }
    return 0;
}

// ---- page 1111.3

void target_sel(const char *value)
{
    bool source = !std::strcmp(value, "Source");
    if (!source && std::strcmp(value, "Fill"))
        return;
    if (source == target_source())
        return;
    if (source) {
        // Coming back to Source restores the Video/Key side that was used last.
        lamp("LOCAL@FillSource@Assign", GL_FillSourceTGAssignMode ? "Video" : "Key");
        reset_rows();
        grey_column(GL_FillSourceTGAssignMode ? 3 : 2);
        GL_FillSourceAssignMode = 1;
        BT_SetDisable(49, 0);
        BT_SetDisable(50, 0);
    } else {
        // A fill is taken from the video side, so the lamp shows Video and both side buttons are
        // disabled. GL_FillSourceTGAssignMode keeps its value for the return to Source.
        lamp("LOCAL@FillSource@Assign", "Video");
        reset_rows();
        if (!mode_is("Auto Select"))
            grey_column(3);
        GL_FillSourceAssignMode = 0;
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    }
    // Unlike assign_sel on 1110, this moves the cursor without sending a command.
    int b = FillSoueceOrg[source ? 1 : 0];
    if (b >= 1 && b <= kXptPairs)
        select_button(b);
    // Set Xpt sends this value, so it is brought level with the cursor after the change of target.
    FillSoueceSelect_sel = FillSoueceSelect;
    lamp("LOCAL@FillSource@Target", value);
}

void side_sel(const char *value)
{
    bool video = !std::strcmp(value, "Video");
    if (!video && std::strcmp(value, "Key"))
        return;
    if ((video ? 1 : 0) == GL_FillSourceTGAssignMode)
        return;
    // Changing the side sends nothing; set_xpt reads the side when the operator confirms.
    GL_FillSourceTGAssignMode = video ? 1 : 0;
    reset_rows();
    grey_column(video ? 3 : 2);
    lamp("LOCAL@FillSource@Assign", value);
}

void set_xpt()
{
    int b = FillSoueceSelect_sel;
    if (b < 1 || b > kXptPairs || !KeyFillCmd[0])
        return;
    // With a sub table the choice is a row, and the command needs the button behind it: if row 7
    // holds pair 12, 12 is sent. An inhibited row, or one with no valid pair, sends nothing.
    if (XptTableAssignInfo > 0) {
        const SubXptAssignRec &s = SubXptAssign[XptTableAssignInfo - 1][b];
        int n = std::atoi(s.button);
        if (n >= 1 && n <= kXptPairs && XptAssign[n].inhibit)
            return;
        b = s.pair_no;
        if (b < 1 || b > kXptPairs)
            return;
    } else if (XptAssign[b].inhibit) {
        return;
    }
    const char *cmd = target_source() ? KeySourceCmd : KeyFillCmd;
    // The source bus takes KeySrc for the key side. The fill, and a source from the video side, go
    // out as a plain number.
    if (target_source() && GL_FillSourceTGAssignMode == 0)
        Net_SendCommandFormat("put %s#%d,KeySrc", cmd, b);
    else
        Net_SendCommandFormat("put %s#%d", cmd, b);
    Net_SendCommandFormat("read %s", cmd);
}

const char *name_of(int src) { return BUS_XptSrc && src >= 0 && src < 128 && BUS_XptSrc[src] ? BUS_XptSrc[src] : ""; }

// The small list: the current fill and source; while either is unknown
// both are read again, at most once a second.
void small_list(int elapsed)
{
    // Time is counted even when there is nothing to draw, so after a quiet second the first
    // incomplete list can ask again at once.
    reread_elapsed += elapsed;
    if (!Xpt_Assign_tbl_draw_f)
        return;
    Xpt_Assign_tbl_draw_f = 0;
    bool complete = true;
    for (int r = 0; r < 2; r++) {
        TabAssignRow &row = XptTabAssignList[r];
        int b = FillSoueceOrg[r];
        row.name[0] = 0;
        if (XptTableAssignInfo > 0) {
            // An origin outside the table falls back to record 0, a row that subrow_tly does not
            // write.
            const SubXptAssignRec &s = SubXptAssign[XptTableAssignInfo - 1][b >= 0 && b <= kXptPairs ? b : 0];
            ktr_strncpy(row.button, s.button, sizeof row.button);
            ktr_strncpy(row.pair, s.pair, sizeof row.pair);
            int p = s.pair_no;
            if (p >= 1 && p <= kXptPairs)
                ktr_strncpy(row.name, short_name(r == 1 && ST_SourceTGAssignDraw ? XptAssign[p].key_src
                                                                                  : XptAssign[p].video_src),
                            sizeof row.name);
        } else {
            std::snprintf(row.button, sizeof row.button, "%d", b);
            std::snprintf(row.pair, sizeof row.pair, "%d", b);
            // On the main table the names come from the system tables, which count from 0: button
            // 5 is entry 4.
            if (b >= 1 && b <= kXptPairs)
                ktr_strncpy(row.name, name_of(r == 1 && ST_SourceTGAssignDraw ? SYS_XptAssignK[b - 1] : SYS_XptAssignV[b - 1]),
                            sizeof row.name);
        }
        // A 0 or an empty text means the fill or source is not known yet, so the old text of that
        // row stays on screen.
        if (std::atoi(row.button) != 0 && std::atoi(row.pair) != 0) {
            LS_SetData(2, 1, r, row.button);
            LS_SetData(2, 2, r, row.pair);
            LS_SetData(2, 3, r, row.name);
        } else {
            complete = false;
        }
    }
    if (complete)
        return;
    // Setting the flag again makes the next tick try once more, while the read commands below wait
    // for the full interval.
    Xpt_Assign_tbl_draw_f = 1;
    if (reread_elapsed < kRereadMs)
        return;
    reread_elapsed = 0;
    Net_SendCommandFormat("read %s", KeyFillCmd);
    Net_SendCommandFormat("read %s", KeySourceCmd);
}

int fillsource_new_create(int on)
{
    new_page = true;
    if (!on) {
        // This add is sent before common_create can fail, so its remove does not depend on
        // KeyFillCmd as the side flags do.
        Net_SendCommandFormat("remove %s", kTableAssign);
        if (KeyFillCmd[0])
            Net_SendCommandFormat("remove %s", kSideFlags);
        remove_common();
        // XptTableAssignInfo still holds the table in use, so the remove goes to that table's
        // path.
        sub_table_line("remove");
        return 1;
    }
    // The flags may be left from another page or from a sub table, where they were stored by row
    // number.
    for (int n = 1; n <= kXptPairs; n++)
        XptAssign[n].inhibit = 0;
    FillSoueceOrg[0] = FillSoueceOrg[1] = 0;
    std::memset(XptTabAssignList, 0, sizeof XptTabAssignList);
    LS_ClearData(2);
    FillSoueceSelect_sel = FillSoueceSelect;
    XptTableAssignInfo = 0;
    XptSubTableAssignCmd[0] = 0;
    ST_SourceTGAssignDraw = 0;
    // Starting at the full interval lets the first incomplete draw read fill and source without
    // waiting a second.
    reread_elapsed = kRereadMs;
    Net_SendCommandFormat("add %s", kTableAssign);
    if (!common_create())
        return 0;
    if (target_source()) {
        lamp("LOCAL@FillSource@Target", "Source");
        if (GL_FillSourceTGAssignMode) {
            lamp("LOCAL@FillSource@Assign", "Video");
            grey_column(3);
        } else {
            lamp("LOCAL@FillSource@Assign", "Key");
            grey_column(2);
        }
    } else {
        lamp("LOCAL@FillSource@Target", "Fill");
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
        lamp("LOCAL@FillSource@Assign", "Video");
    }
    if (G_hidariya)
        TDL_Put(320, 200, G_hidariya);
    LS_SetData(2, 0, 0, "Fill");
    LS_SetData(2, 0, 1, "Source");
    // Armed once the key is known; the first Sub report then requests the sub table's rows.
    Xpt_Assign_tbl_init_read_f = 1;
    return 0;
}

int fillsource_new_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    new_page = true;
    switch (msg) {
    case MSG_TICK: small_list(static_cast<int>(ax)); break;
    case MSG_COMMAND:
        // A line that concerns the small list just sets the flag, so a burst of reports costs one
        // redraw at the next tick.
        if (ax && bx && notification(MsgText(ax), MsgText(bx)))
            Xpt_Assign_tbl_draw_f = 1;
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0 && bx < kXptPairs) {
            // List and knob keep each other in step and record the choice; nothing is sent until
            // Set Xpt is pressed.
            FillSoueceSelect_sel = static_cast<int>(bx) + 1;
            NB_SetVar(1, FillSoueceSelect_sel);
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= kXptPairs) {
            FillSoueceSelect_sel = static_cast<int>(bx);
            LS_SetNowLine(1, FillSoueceSelect_sel - 1);
        }
        break;
    case LMSG_BTNSEL: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (!std::strcmp(path, "LOCAL@FillSource@Target"))
            target_sel(value);
        else if (!std::strcmp(path, "LOCAL@FillSource@Assign"))
            side_sel(value);
        else if (!std::strcmp(path, "LOCAL@FillSource@Set Xpt"))
            set_xpt();
        else if (!std::strcmp(path, "LOCAL@FillSource@Key Source") && KeySourceModeCmd[0])
            Net_SendCommandFormat("put %s#%s", KeySourceModeCmd, value);
        break;
    }
    default: break;
    }
    return 0;
}

} // namespace

const PageProcDef pc_me_key_fillsource = {fillsource_proc, fillsource_create};
const PageProcDef pc_me_key_fillsource_new = {fillsource_new_proc, fillsource_new_create};

MeKeyFillsourceView me_key_fillsource_view()
{
    MeKeyFillsourceView v{};
    v.key = KeySelID;
    // The view holds pointers to the live buffers and not copies, so the strings it shows change
    // with the page.
    v.fill_cmd = KeyFillCmd, v.source_cmd = KeySourceCmd, v.mode_cmd = KeySourceModeCmd, v.mode = KeySourceMode;
    v.org[0] = FillSoueceOrg[0], v.org[1] = FillSoueceOrg[1];
    v.select = FillSoueceSelect, v.select_sel = FillSoueceSelect_sel, v.video_mode = VideoMode;
    v.table = XptTableAssignInfo, v.sub_table_read = Xpt_Assign_tbl_init_read_f, v.draw = Xpt_Assign_tbl_draw_f;
    v.source_key_side = ST_SourceTGAssignDraw;
    for (int r = 0; r < 2; r++) {
        v.small[r][0] = XptTabAssignList[r].button;
        v.small[r][1] = XptTabAssignList[r].pair;
        v.small[r][2] = XptTabAssignList[r].name;
    }
    (void)XptAssignSet;
    return v;
}

// new_page and the shared crosspoint tables are left alone; the page entry points set new_page
// themselves.
void me_key_fillsource_reset()
{
    KeySelID = 0;
    KeyFillCmd[0] = KeySourceCmd[0] = KeySourceModeCmd[0] = KeySourceMode[0] = 0;
    FillSoueceOrg[0] = FillSoueceOrg[1] = 0;
    FillSoueceSelect = FillSoueceSelect_sel = 1;
    VideoMode = XptAssignSet = XptTableAssignInfo = 0;
    XptSubTableAssignCmd[0] = 0;
    Xpt_Assign_tbl_init_read_f = Xpt_Assign_tbl_draw_f = ST_SourceTGAssignDraw = 0;
    std::memset(XptTabAssignList, 0, sizeof XptTabAssignList);
    GL_FillSourceAssignMode = GL_FillSourceTGAssignMode = 0;
    reread_elapsed = 0;
}
