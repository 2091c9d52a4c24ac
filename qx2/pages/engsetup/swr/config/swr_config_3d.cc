// The 3D Config pages: 3D Config (7331.9) with its two jumps, Input Link
// (7331.10: for each of the 80 input links, whether its two inputs form a
// 3D pair and whether left and right are exchanged) and FM Output Link
// (7331.12: whether FM1-FM4 are paired with FM5-FM8). Selections are
// blocks of consecutive rows kept inside the rows shown.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

// These macros are string literals so that the compiler can join them with their neighbours inside
// the tables and strstr patterns below. FM_PATH ends in "@" because a link number follows it
// directly, while IL_PATH has no trailing "@" and each use adds one before the item name.
#define IL_PATH "Engineering Setup@Switcher@Config@3D Config@Input Link"
#define FM_PATH "Engineering Setup@Switcher@Config@3D Config@FM Output Link@"

const ButtonDef bt_engsetup_switcher_config_3D[] = {
    grid(17, "InputLink", nullptr, BT_JMP, "#73310010"),
    grid(19, "FM Output\nLink", nullptr, BT_JMP, "#73310012"),
    swrgrid::kButtonEnd,
};

const ListDef ls_engsetup_switcher_config_3dconfig_inputlink[] = {
    {.id = 1, .columns = 7, .rows = 11, .x = 100, .y = 80,
     .caption = {"Link No", "Left", "Src#", "Right", "Src#", "Link", "Exchange"},
     .width = {60, 130, 45, 130, 45, 50, 70}, .report_only = 1, .scroll_top = 80, .scroll_bottom = 343},
    swrgrid::kListEnd,
};

// The same LOCAL paths are spelled out again in switridcnf_inputlink_btnstatus, which sends the
// lamp state, and in the page's proc, which recognises the press. Ids 49 and 50 recur in the
// enable and lamp calls. A change here has to be made in those places too.
const ButtonDef bt_engsetup_switcher_config_3dconfig_inputlink[] = {
    grid(49, "3D Input\nLink", nullptr, BT_TOGGLE, "LOCAL@" IL_PATH "@3D Input Link#*"),
    grid(50, "L/R Input\nExchange", nullptr, BT_TOGGLE, "LOCAL@" IL_PATH "@L/R Input Exchange#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_switcher_config_3dconfig_inputlink[] = {
    {1, "Link No", 16, 1, 80, "Panel@Common@Knob0", 0},
    {3, "Num", 16, 1, 80, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};

const ListDef ls_engsetup_switcher_config_3dconfig_fmoutputlink[] = {
    {.id = 1, .columns = 4, .rows = 8, .x = 100, .y = 80, .caption = {"Link No", "Left", "Right", "Link"},
     .width = {70, 90, 90, 60}, .report_only = 1, .scroll_top = 80, .scroll_bottom = 277},
    swrgrid::kListEnd,
};

// The LOCAL path here also appears in switridcnf_fmoutlink_btnfmlink_update and, without the "#*",
// in the strcmp of the page's proc, so the three have to stay equal.
const ButtonDef bt_engsetup_switcher_config_3dconfig_fmoutputlink[] = {
    grid(49, "FM Link", nullptr, BT_TOGGLE, "LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_switcher_config_3dconfig_fmoutputlink[] = {
    {1, "Link No", 16, 1, 8, "Panel@Common@Knob0", 0},
    {3, "Num", 16, 1, 8, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};

namespace swr3d {

// For each link, the three pair tables hold the inputs it may show: Off pairs an input with
// itself, On and On_1_2Mode with its partner in one of the two connector layouts.
// switridcnf_inputlink_status picks one of them and copies the result into ListTBL, which the list
// shows. All are indexed by link number minus 1, and the extra element holds an end mark with link
// -1.
InputLinkPair SwiTriDCnf_InputLink_OffTBL[kLinks + 1];
InputLinkPair SwiTriDCnf_InputLink_OnTBL[kLinks + 1];
InputLinkPair SwiTriDCnf_InputLink_On_1_2Mode_TBL[kLinks + 1];
InputLinkRow SwiTriDCnf_InputLink_ListTBL[kLinks + 1];
// Maps a screen row to an index in ListTBL. The two differ as soon as an unlisted link is skipped,
// so code that starts from a list row has to go through this table. The extra element leaves room
// for the -1 end mark when all 80 links are listed.
InputLinkReal SwiTriDCnf_InputLink_RealTBL[kLinks + 1];
// Number of valid rows in RealTBL, set by SwiTriDCnf_InputLink_IntiListTbl. While it is 0 every
// row counts as out of range, so display, selection and button presses do nothing.
int SwiTriDCnf_InputLink_MAX = 0;
// ListSel is the zero-based first row of the selected block and ListNum its length, at least 1.
// The knobs show ListSel + 1. Both survive leaving the page, so reopening it in 3D mode restores
// the block.
int SwiTriDCnf_InputLink_ListSel = 0;
int SwiTriDCnf_InputLink_ListNum = 1;
int SwiTriDCnf_FmOutLink_ListSel = 0;
int SwiTriDCnf_FmOutLink_ListNum = 1;
// Combined by a bitwise and with one bit of a row's grey mask, so 1 lets the mask take effect and
// 0 would leave second inputs ungreyed.
uint8_t SwiTriDCnf_GrayOut = 1;
FmOutLinkRow SwiTriDCnfFmOutLinkTbl[8];

const char *const SwiTriDCnfInputLinkPath = IL_PATH;
const char *const SwiTriDCnfXptSourceCmd = "Engineering Setup@Panel@Xpt Assign@Source@List";
const char *const FMOutputLinkPath = FM_PATH;
const char *const inputlink_onoffstr[2] = {"", "On"};
// Indexed by FmOutLinkRow::status: 0 is not linked, 1 linked, and 2 marks rows FM5-FM8, which have
// no link state of their own.
const char *const LinkStatusStr[3] = {"", "On", "--"};
const char *const SwTriDCfgFmOut[8] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};

namespace {

constexpr uint32_t kInputLinkPage = 0x73310010;

// The decimal text of v in a small field (cut to its size).
void num_text(char *dst, unsigned size, int v)
{
    char t[16];
    std::snprintf(t, sizeof t, "%d", v);
    ktr_strncpy(dst, t, size);
}

// An unpaired link is stored with the same input as left and right, so readers of the tables need
// no special case for it. The "IN%d" names are placeholders until the source list delivers real
// ones.
void set_row(InputLinkPair &r, int link, int left, int right, int second)
{
    r.link = link;
    std::snprintf(r.lname, sizeof r.lname, "IN%d", left);
    r.lsrc = left;
    std::snprintf(r.rname, sizeof r.rname, "IN%d", right);
    r.rsrc = right;
    r.second = second;
}

void end_row(InputLinkPair &r)
{
    std::memset(&r, 0, sizeof r);
    r.link = -1;
}

// The second input of a pair: bit 0 with SYS_ConnectorPair 0, bit 1 with 1.
uint8_t grey_mask(int n)
{
    uint8_t m = 0;
    if ((n >= 18 && n <= 34) || (n >= 52 && n <= 68) || (n >= 70 && n % 2 == 0))
        m |= 1;
    if ((n <= 16 && n % 2 == 0) || (n >= 36 && n <= 50 && n % 2 == 0) || (n >= 19 && n <= 33 && n % 2 == 1) ||
        (n >= 53 && n <= 67 && n % 2 == 1) || n == 34 || n == 68 || (n >= 70 && n % 2 == 0))
        m |= 2;
    return m;
}

// The input paired with first input n, 0 when n is no first input.
int partner_pair0(int n)
{
    if ((n >= 1 && n <= 17) || (n >= 35 && n <= 51))
        return n + 17;
    if (n >= 69 && n <= 79 && n % 2 == 1)
        return n + 1;
    return 0;
}

// Here neighbours pair up within each block of 17. As 17 is odd, the last input of the lower half
// is left over and pairs with the last of the upper half: 1 with 2, 15 with 16, 18 with 19, 32
// with 33, but 17 with 34. The block 35-68 repeats this, and 69-80 pair as in the other layout.
int partner_pair1(int n)
{
    if (n == 17 || n == 51)
        return n + 17;
    if ((n <= 15 && n % 2 == 1) || (n >= 18 && n <= 32 && n % 2 == 0) || (n >= 35 && n <= 49 && n % 2 == 1) ||
        (n >= 52 && n <= 66 && n % 2 == 0) || (n >= 69 && n <= 79 && n % 2 == 1))
        return n + 1;
    return 0;
}

int tables_built = 0;

// Puts all tables back to their starting state, which also clears every link's 3D and exchange
// flags and any names received so far. Running it again therefore discards state that
// notifications have stored.
void build_tables()
{
    tables_built = 1;
    for (int n = 1; n <= kLinks; n++) {
        set_row(SwiTriDCnf_InputLink_OffTBL[n - 1], n, n, n, 0);
        int p0 = partner_pair0(n), p1 = partner_pair1(n);
        // A link without a partner is a second input, so it gets itself on both sides and second
        // set to 1. In layout 0 link 1 becomes IN1/IN18 with second 0, and link 18 becomes
        // IN18/IN18 with second 1.
        set_row(SwiTriDCnf_InputLink_OnTBL[n - 1], n, n, p0 ? p0 : n, p0 ? 0 : 1);
        set_row(SwiTriDCnf_InputLink_On_1_2Mode_TBL[n - 1], n, n, p1 ? p1 : n, p1 ? 0 : 1);
    }
    end_row(SwiTriDCnf_InputLink_OffTBL[kLinks]);
    end_row(SwiTriDCnf_InputLink_OnTBL[kLinks]);
    end_row(SwiTriDCnf_InputLink_On_1_2Mode_TBL[kLinks]);
    for (int n = 1; n <= kLinks; n++) {
        InputLinkRow &r = SwiTriDCnf_InputLink_ListTBL[n - 1];
        std::memset(&r, 0, sizeof r);
        r.link = n;
        std::snprintf(r.lname, sizeof r.lname, "IN%d", n);
        num_text(r.lnum, sizeof r.lnum, n);
        std::snprintf(r.rname, sizeof r.rname, "IN%d", n);
        num_text(r.rnum, sizeof r.rnum, n);
        r.listed = 1;
        r.grey = grey_mask(n);
    }
    std::memset(&SwiTriDCnf_InputLink_ListTBL[kLinks], 0, sizeof(InputLinkRow));
    SwiTriDCnf_InputLink_ListTBL[kLinks].link = -1;
}

// The program builds the tables on first use; the tests' reset again.
void ensure_tables()
{
    if (!tables_built)
        build_tables();
}

// Only the value 1 selects the neighbour layout; any other falls back to the layout with offset
// 17. switridcnf_inputlink_grayoutsts makes the same choice for its mask bit, and the two have to
// agree or the wrong rows would be greyed.
InputLinkPair *on_table() { return SYS_ConnectorPair == 1 ? SwiTriDCnf_InputLink_On_1_2Mode_TBL : SwiTriDCnf_InputLink_OnTBL; }

int is_locked() { return SwrSetup_IsLocked(); }

// A whole decimal number up to the next "@" or the end: 0, or -1.
int read_link(const char *text, int *out)
{
    if (!text || *text < '0' || *text > '9')
        return -1;
    char *end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || (*end && *end != '@') || end - text > 4)
        return -1;
    *out = static_cast<int>(v);
    return 0;
}

// ---- Input Link

void switridcnf_inputlink_listdisplay(int row)
{
    if (row < 0 || row >= SwiTriDCnf_InputLink_MAX)
        return;
    const InputLinkReal &real = SwiTriDCnf_InputLink_RealTBL[row];
    const InputLinkRow &r = SwiTriDCnf_InputLink_ListTBL[real.index];
    LS_SetData(1, 0, row, real.number);
    LS_SetData(1, 1, row, r.lname);
    LS_SetData(1, 2, row, r.lnum);
    LS_SetData(1, 3, row, r.rname);
    LS_SetData(1, 4, row, r.rnum);
    LS_SetData(1, 5, row, inputlink_onoffstr[r.link3d ? 1 : 0]);
    LS_SetData(1, 6, row, inputlink_onoffstr[r.exchange ? 1 : 0]);
    LS_SetHStatus(1, row, switridcnf_inputlink_grayoutsts(row) ? 1 : 0);
    LS_RedrawData(1);
}

// Sets the two button lamps from one row by sending local tallies. inputlink_button later reads
// these lamps to decide the new value, so they have to follow the first selected row whenever the
// selection or that row's state changes.
void switridcnf_inputlink_btnstatus(int row)
{
    if (row < 0 || row >= SwiTriDCnf_InputLink_MAX)
        return;
    const InputLinkRow &r = SwiTriDCnf_InputLink_ListTBL[SwiTriDCnf_InputLink_RealTBL[row].index];
    char line[160];
    std::snprintf(line, sizeof line, "LOCAL@%s@3D Input Link#%s", SwiTriDCnfInputLinkPath, r.link3d ? "true" : "false");
    SendDummyTally(line);
    std::snprintf(line, sizeof line, "LOCAL@%s@L/R Input Exchange#%s", SwiTriDCnfInputLinkPath,
                  r.exchange ? "true" : "false");
    SendDummyTally(line);
}

// Judges by the first row of the block alone. A block may still contain greyed rows further down,
// which is why inputlink_button tests each row again before sending.
void switridcnf_inputlink_btngrayout()
{
    const int off = is_locked() || switridcnf_inputlink_grayoutsts(SwiTriDCnf_InputLink_ListSel);
    BT_SetDisable(49, off);
    BT_SetDisable(50, off);
}

void inputlink_first_row()
{
    switridcnf_inputlink_btnstatus(SwiTriDCnf_InputLink_ListSel);
    switridcnf_inputlink_btngrayout();
}

// Selects count rows from first, kept inside rows; mode as LS_SetFromN.
void block_select(int *first, int *count, int rows, int mode)
{
    if (*count > rows)
        *count = rows > 0 ? rows : 1;
    if (*first < 0)
        *first = 0;
    if (*first + *count > rows)
        *first = rows - *count > 0 ? rows - *count : 0;
    LS_SetFromN(1, *first, *count, mode);
}

void inputlink_knob_first(int v)
{
    if (v < 1 || v > SwiTriDCnf_InputLink_MAX) {
        Log_Output(3, LOGMOD_SWR_SETUP, "inputlink: link %d outside 1-%d", v, SwiTriDCnf_InputLink_MAX);
        return;
    }
    SwiTriDCnf_InputLink_ListSel = v - 1;
    block_select(&SwiTriDCnf_InputLink_ListSel, &SwiTriDCnf_InputLink_ListNum, SwiTriDCnf_InputLink_MAX, 1);
    // block_select may have pulled the start back, and then the knob has to be corrected. With 80
    // rows and a count of 4, turning to 79 asks for row 78, gets row 76, and the knob is set to
    // 77.
    if (SwiTriDCnf_InputLink_ListSel != v - 1)
        NB_SetVar(1, SwiTriDCnf_InputLink_ListSel + 1);
    inputlink_first_row();
}

void inputlink_knob_count(int v)
{
    if (v < 1 || v > SwiTriDCnf_InputLink_MAX) {
        Log_Output(3, LOGMOD_SWR_SETUP, "inputlink: count %d outside 1-%d", v, SwiTriDCnf_InputLink_MAX);
        return;
    }
    // A longer block near the end moves its start, although only the count knob was turned. The
    // old start is kept to tell whether the link knob needs an update as well.
    const int before = SwiTriDCnf_InputLink_ListSel;
    SwiTriDCnf_InputLink_ListNum = v;
    block_select(&SwiTriDCnf_InputLink_ListSel, &SwiTriDCnf_InputLink_ListNum, SwiTriDCnf_InputLink_MAX, 2);
    if (SwiTriDCnf_InputLink_ListSel != before)
        NB_SetVar(1, SwiTriDCnf_InputLink_ListSel + 1);
    inputlink_first_row();
}

void inputlink_listsel(int row)
{
    if (row < 0 || row >= SwiTriDCnf_InputLink_MAX)
        return;
    SwiTriDCnf_InputLink_ListSel = row;
    block_select(&SwiTriDCnf_InputLink_ListSel, &SwiTriDCnf_InputLink_ListNum, SwiTriDCnf_InputLink_MAX, 0);
    NB_SetVar(1, SwiTriDCnf_InputLink_ListSel + 1);
    inputlink_first_row();
}

// Sends the opposite of the lamp to every selected row that is not greyed. The lamp stands for the
// first row, so a mixed block ends up with one common value instead of each link being flipped.
// Nothing is stored here: rows and lamps change when the new state comes back through
// inputlink_state_tly.
void inputlink_button(const char *item, int lamp_id)
{
    const char *value = BT_GetOnOff(lamp_id) ? "false" : "true";
    for (int row = 0; row < SwiTriDCnf_InputLink_MAX; row++) {
        if (LS_IsSelected(1, row) != 1 || switridcnf_inputlink_grayoutsts(row))
            continue;
        const int link = SwiTriDCnf_InputLink_ListTBL[SwiTriDCnf_InputLink_RealTBL[row].index].link;
        Net_SendCommandFormat("put %s@%s@%d#%s", SwiTriDCnfInputLinkPath, item, link, value);
    }
}

// Fills RealTBL with the rows to show and sets the row count. It runs on every opening of the
// page, before anything that uses a row number. The names in the pair tables are cleared first and
// filled in again by switridcnf_inputlink_xptsourcename_tly, while the 3D and exchange flags are
// kept when SYS_RefSwrType is not 0.
void SwiTriDCnf_InputLink_IntiListTbl()
{
    for (InputLinkPair *t : {SwiTriDCnf_InputLink_OffTBL, SwiTriDCnf_InputLink_OnTBL,
                             SwiTriDCnf_InputLink_On_1_2Mode_TBL})
        for (int i = 0; i < kLinks; i++)
            t[i].lname[0] = t[i].rname[0] = 0;
    int n = 0;
    for (int i = 0; i < kLinks; i++) {
        InputLinkRow &r = SwiTriDCnf_InputLink_ListTBL[i];
        if (SYS_RefSwrType != 0) {
            r.lname[0] = r.rname[0] = 0;
            if (!r.listed)
                continue;
        } else {
            r.listed = 0;
            r.link3d = r.exchange = 0;
            r.grey = 1;
        }
        // Recomputes the shown pair from the flags, and also sets r.link, which the number text
        // below is made from.
        switridcnf_inputlink_status(i);
        InputLinkReal &real = SwiTriDCnf_InputLink_RealTBL[n];
        real.index = i;
        num_text(real.number, sizeof real.number, r.link);
        n++;
    }
    SwiTriDCnf_InputLink_RealTBL[n].index = -1;
    SwiTriDCnf_InputLink_MAX = n;
}

int pc_engsetup_switcher_config_3dconfig_inputlink_create(int on)
{
    const char *verb = on ? "add" : "remove";
    // Each link has its own subscription for both items, so opening sends 160 add commands, and
    // leaving sends the matching 160 removes before returning.
    for (int n = 1; n <= kLinks; n++) {
        Net_SendCommandFormat("%s %s@3D Input Link@%d", verb, SwiTriDCnfInputLinkPath, n);
        Net_SendCommandFormat("%s %s@L/R Input Exchange@%d", verb, SwiTriDCnfInputLinkPath, n);
    }
    if (!on)
        return 1;
    ensure_tables();
    Net_SendCommandFormat("read %s", SwiTriDCnfXptSourceCmd);
    SwiTriDCnf_GrayOut = 1;
    // Has to come before the knob limits, the display loop and block_select, because all of them
    // use the row count it sets.
    SwiTriDCnf_InputLink_IntiListTbl();
    if (SYS_3DMode) {
        NB_SetMinMax(1, 1, SwiTriDCnf_InputLink_MAX);
        NB_SetMinMax(3, 1, SwiTriDCnf_InputLink_MAX);
    } else {
        // Without 3D mode every row is greyed, so the selection left from an earlier visit is
        // reset to the first row alone.
        SwiTriDCnf_InputLink_ListSel = 0;
        SwiTriDCnf_InputLink_ListNum = 1;
        NB_SetMinMax(1, 1, 0);
        NB_SetMinMax(3, 1, 0);
    }
    for (int row = 0; row < SwiTriDCnf_InputLink_MAX; row++)
        switridcnf_inputlink_listdisplay(row);
    block_select(&SwiTriDCnf_InputLink_ListSel, &SwiTriDCnf_InputLink_ListNum, SwiTriDCnf_InputLink_MAX, 3);
    inputlink_first_row();
    NB_SetVar(1, SwiTriDCnf_InputLink_ListSel + 1);
    NB_SetVar(3, SwiTriDCnf_InputLink_ListNum);
    return 0;
}

int pc_engsetup_switcher_config_3dconfig_inputlink_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            switridcnf_inputlink_notify(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && SYS_3DMode)
            inputlink_listsel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        const char *path = ax ? MsgText(ax) : "";
        if (std::strstr(path, "LOCAL@" IL_PATH "@3D Input Link"))
            inputlink_button("3D Input Link", 49);
        else if (std::strstr(path, "LOCAL@" IL_PATH "@L/R Input Exchange"))
            inputlink_button("L/R Input Exchange", 50);
        break;
    }
    case LMSG_KNOBVAR:
        if (ax == 1)
            inputlink_knob_first(static_cast<int>(bx));
        else if (ax == 3)
            inputlink_knob_count(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

// ---- FM Output Link

void fmoutlink_show(int row)
{
    const FmOutLinkRow &r = SwiTriDCnfFmOutLinkTbl[row];
    static char numbers[8][4];
    num_text(numbers[row], sizeof numbers[row], r.link);
    LS_SetData(1, 0, row, numbers[row]);
    LS_SetData(1, 1, row, r.left);
    LS_SetData(1, 2, row, r.right);
    LS_SetData(1, 3, row, LinkStatusStr[r.status >= 0 && r.status <= 2 ? r.status : 0]);
    LS_SetHStatus(1, row, r.grey ? 1 : 0);
    LS_RedrawData(1);
}

// Lamp and enable state follow the first row of the block. Rows 4-7 carry status 2, so the lamp is
// off for them, and a grey row, such as FM5 while FM1 is linked to it, disables the button.
void switridcnf_fmoutlink_btnfmlink_update()
{
    const int row = SwiTriDCnf_FmOutLink_ListSel;
    if (row >= 0 && row < 8) {
        char line[128];
        std::snprintf(line, sizeof line, "LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link#%s",
                      SwiTriDCnfFmOutLinkTbl[row].status == 1 ? "true" : "false");
        SendDummyTally(line);
    }
    BT_SetDisable(49, SYS_3DMode == 0 || is_locked() || (row >= 0 && row < 8 && SwiTriDCnfFmOutLinkTbl[row].grey));
}

// Starts with no link: each row shows its own output as both left and right. Rows 0-3 get status 0
// and rows 4-7 status 2, shown as "--", because only the first four can be linked. Without 3D mode
// all eight are grey.
void switridcnf_fmoutlink_init()
{
    for (int i = 0; i < 8; i++) {
        FmOutLinkRow &r = SwiTriDCnfFmOutLinkTbl[i];
        r.link = i + 1;
        ktr_strncpy(r.left, SwTriDCfgFmOut[i], sizeof r.left);
        ktr_strncpy(r.right, SwTriDCfgFmOut[i], sizeof r.right);
        r.status = i < 4 ? 0 : 2;
        r.grey = SYS_3DMode ? 0 : 1;
    }
}

void fm_select(int mode)
{
    block_select(&SwiTriDCnf_FmOutLink_ListSel, &SwiTriDCnf_FmOutLink_ListNum, 8, mode);
    switridcnf_fmoutlink_btnfmlink_update();
}

int pc_engsetup_switcher_config_3dconfig_fmoutputlink_create(int on)
{
    // Only links 1-4 are subscribed to, since FM5-FM8 appear solely as the right half of those
    // links.
    for (int n = 1; n <= 4; n++)
        Net_SendCommandFormat("%s %s%d", on ? "add" : "remove", FMOutputLinkPath, n);
    if (!on)
        return 1;
    if (SYS_3DMode) {
        NB_SetMinMax(1, 1, 8);
        NB_SetMinMax(3, 1, 8);
    } else {
        SwiTriDCnf_FmOutLink_ListSel = 0;
        SwiTriDCnf_FmOutLink_ListNum = 1;
        NB_SetMinMax(1, 1, 0);
        NB_SetMinMax(3, 1, 0);
    }
    NB_SetVar(1, SwiTriDCnf_FmOutLink_ListSel + 1);
    NB_SetVar(3, SwiTriDCnf_FmOutLink_ListNum);
    // The rows have to be filled before they are shown and before fm_select, which reads the
    // status and grey flag of the first selected row for the button.
    switridcnf_fmoutlink_init();
    for (int i = 0; i < 8; i++)
        fmoutlink_show(i);
    fm_select(0);
    return 0;
}

// As on the input page, all selected rows get the opposite of the lamp, and the table changes only
// when the notification returns. The loop stops before row 4 because rows 4-7 have no link
// command: with rows 2-5 selected, only links 3 and 4 are sent.
void switridcnf_fmoutlink_btn_sel()
{
    if (LS_GetSelected(1) < 0)
        return;
    const char *value = BT_GetOnOff(49) ? "false" : "true";
    for (int row = SwiTriDCnf_FmOutLink_ListSel; row < 4; row++)
        if (row >= 0 && LS_IsSelected(1, row) == 1)
            Net_SendCommandFormat("put %s%d#%s", FMOutputLinkPath, SwiTriDCnfFmOutLinkTbl[row].link, value);
}

int pc_engsetup_switcher_config_3dconfig_fmoutputlink_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            switridcnf_fmoutlink_notify(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && SYS_3DMode && bx >= 0 && bx < 8) {
            SwiTriDCnf_FmOutLink_ListSel = static_cast<int>(bx);
            fm_select(0);
            NB_SetVar(1, SwiTriDCnf_FmOutLink_ListSel + 1);
        }
        break;
    case LMSG_BTNSEL:
        if (ax && !std::strcmp(MsgText(ax), "LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link"))
            switridcnf_fmoutlink_btn_sel();
        break;
    case LMSG_KNOBVAR: {
        const int v = static_cast<int>(bx);
        if ((ax != 1 && ax != 3) || v < 1 || v > 8) {
            if (ax == 1 || ax == 3)
                Log_Output(3, LOGMOD_SWR_SETUP, "fmoutlink: knob %d value %d outside 1-8", static_cast<int>(ax), v);
            break;
        }
        // Either knob may move the start, so both are written back after the clamping. With a
        // count of 3, link knob 8 asks for row 7, gets row 5, and is set to 6.
        if (ax == 1) {
            SwiTriDCnf_FmOutLink_ListSel = v - 1;
            fm_select(1);
        } else {
            SwiTriDCnf_FmOutLink_ListNum = v;
            fm_select(2);
        }
        NB_SetVar(1, SwiTriDCnf_FmOutLink_ListSel + 1);
        NB_SetVar(3, SwiTriDCnf_FmOutLink_ListNum);
        break;
    }
    default: break;
    }
    return 0;
}

int pc_engsetup_switcher_config_3D_create(int on)
{
    if (!on)
        return 1;
    // The buttons of the two jumps are disabled while the setup is locked or SYS_3DMode is
    // anything but 1.
    if (is_locked() || SYS_3DMode != 1) {
        BT_SetDisable(17, 1);
        BT_SetDisable(19, 1);
    }
    return 0;
}

int pc_engsetup_switcher_config_3D_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

// The link number after "<path>@<item>@" in path: 1-80, or -1 (logged).
int link_of(const char *path, const char *item)
{
    char prefix[128];
    std::snprintf(prefix, sizeof prefix, "%s@%s@", SwiTriDCnfInputLinkPath, item);
    const char *p = std::strstr(path, prefix);
    int n = 0;
    if (!p || read_link(p + std::strlen(prefix), &n) != 0 || n < 1 || n > kLinks) {
        Log_Output(3, LOGMOD_SWR_SETUP, "inputlink: no link 1-80 in %.96s", path);
        return -1;
    }
    return n;
}

void inputlink_state_tly(const char *path, const char *value, int exchange)
{
    const int n = link_of(path, exchange ? "L/R Input Exchange" : "3D Input Link");
    if (n < 0)
        return;
    // The flag and the derived pair are stored even when another page is open, so the state is
    // current at the next opening. Only the exact text "true" sets a flag; any other value clears
    // it.
    InputLinkRow &r = SwiTriDCnf_InputLink_ListTBL[n - 1];
    (exchange ? r.exchange : r.link3d) = !std::strcmp(value, "true") ? 1 : 0;
    switridcnf_inputlink_status(n - 1);
    int row = -1;
    for (int i = 0; i < SwiTriDCnf_InputLink_MAX && row < 0; i++)
        if (SwiTriDCnf_InputLink_RealTBL[i].index == n - 1)
            row = i;
    // A link may have no screen row, and the list with id 1 belongs to whichever page is open, so
    // drawing is limited to this page.
    if (row < 0 || GL_NowPage != kInputLinkPage)
        return;
    switridcnf_inputlink_listdisplay(row);
    if (row == SwiTriDCnf_InputLink_ListSel)
        switridcnf_inputlink_btnstatus(row);
}

// Takes a source number from field 0 and its name from field 2, and refuses a value that does not
// split into exactly four fields. The name goes to the Off table and to every place in the active
// On table where the source is left or right. In layout 0, source 18 is the right side of link 1
// as well as both sides of link 18.
void switridcnf_inputlink_xptsourcename_tly(const char *value)
{
    char buf[128];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[5];
    const int n = SplitVars(buf, f, 5);
    int src = 0;
    if (n != 4 || read_link(f[0], &src) != 0 || src < 1 || src > kLinks) {
        Log_Output(3, LOGMOD_SWR_SETUP, "inputlink: source list value refused: [%.64s]", value);
        return;
    }
    InputLinkPair *off = nullptr;
    for (int i = 0; i < kLinks && !off; i++)
        if (SwiTriDCnf_InputLink_OffTBL[i].lsrc == src)
            off = &SwiTriDCnf_InputLink_OffTBL[i];
    if (!off)
        return;
    ktr_strncpy(off->lname, f[2], 17);
    ktr_strncpy(off->rname, f[2], 17);
    InputLinkPair *on = on_table();
    for (int i = 0; i < kLinks; i++) {
        if (on[i].lsrc == src)
            ktr_strncpy(on[i].lname, f[2], 17);
        if (on[i].rsrc == src)
            ktr_strncpy(on[i].rname, f[2], 17);
    }
    // Rows are matched by the number texts they show now, which already reflect linking and
    // exchange, so just the rows showing this source are derived again.
    char num[8];
    std::snprintf(num, sizeof num, "%d", src);
    for (int i = 0; i < kLinks; i++) {
        const InputLinkRow &r = SwiTriDCnf_InputLink_ListTBL[i];
        if (!std::strcmp(r.lnum, num) || !std::strcmp(r.rnum, num))
            switridcnf_inputlink_status(i);
    }
    LS_RedrawData(1);
}

} // namespace

// Returns 1 when the row must not be operated: out of range, no 3D mode, or a second input in the
// current connector layout. With layout 0 the row of input 18 is grey, with layout 1 it is free
// and that of input 2 is grey.
int switridcnf_inputlink_grayoutsts(int row)
{
    if (row < 0 || row >= SwiTriDCnf_InputLink_MAX || !SYS_3DMode)
        return 1;
    const int index = SwiTriDCnf_InputLink_RealTBL[row].index;
    if (index < 0 || index >= kLinks)
        return 1;
    const int bit = SYS_ConnectorPair == 1 ? 1 : 0;
    return ((SwiTriDCnf_InputLink_ListTBL[index].grey >> bit) & 1) & SwiTriDCnf_GrayOut ? 1 : 0;
}

// Derives what a link shows from its two flags. For link 1 in layout 0: with neither flag IN1/IN1,
// 3D alone IN1/IN18, both flags IN18/IN1, and exchange alone IN18/IN18, as an unpaired link then
// takes its partner for both sides. It has to run after each change to the flags or to the names
// in the pair tables.
void switridcnf_inputlink_status(int index)
{
    if (index < 0 || index >= kLinks)
        return;
    InputLinkRow &r = SwiTriDCnf_InputLink_ListTBL[index];
    const InputLinkPair *t = (r.link3d || r.exchange) ? on_table() : SwiTriDCnf_InputLink_OffTBL;
    const InputLinkPair &p = t[index];
    const char *lname, *rname;
    int lsrc, rsrc;
    if (!r.link3d && r.exchange) {
        lname = rname = p.rname;
        lsrc = rsrc = p.rsrc;
    } else if (r.link3d && r.exchange) {
        lname = p.rname, lsrc = p.rsrc;
        rname = p.lname, rsrc = p.lsrc;
    } else {
        lname = p.lname, lsrc = p.lsrc;
        rname = p.rname, rsrc = p.rsrc;
    }
    r.link = p.link;
    ktr_strncpy(r.lname, lname, sizeof r.lname);
    ktr_strncpy(r.rname, rname, sizeof r.rname);
    num_text(r.lnum, sizeof r.lnum, lsrc);
    num_text(r.rnum, sizeof r.rnum, rsrc);
}

void switridcnf_inputlink_notify(const char *path, const char *value)
{
    // The lamp paths sent by switridcnf_inputlink_btnstatus contain the same item names, so
    // anything with LOCAL in it is turned away before the matching below. While the screen saver
    // flag is set nothing is stored.
    if (!path || !value || GL_ScreenSaver_Now || std::strstr(path, "LOCAL"))
        return;
    ensure_tables();
    if (std::strstr(path, "3D Input Link"))
        inputlink_state_tly(path, value, 0);
    else if (std::strstr(path, "L/R Input Exchange"))
        inputlink_state_tly(path, value, 1);
    else if (!std::strcmp(path, SwiTriDCnfXptSourceCmd))
        switridcnf_inputlink_xptsourcename_tly(value);
}

void switridcnf_fmoutlink_notify(const char *path, const char *value)
{
    const size_t len = std::strlen(FMOutputLinkPath);
    if (!path || !value || GL_ScreenSaver_Now || std::strncmp(path, FMOutputLinkPath, len))
        return;
    int n = 0;
    if (read_link(path + len, &n) != 0 || n < 1 || n > 4) {
        Log_Output(3, LOGMOD_SWR_SETUP, "fmoutlink: no link 1-4 in %.96s", path);
        return;
    }
    const int linked = !std::strcmp(value, "true");
    FmOutLinkRow &r = SwiTriDCnfFmOutLinkTbl[n - 1];
    // Row n - 1 is the link and row n + 3 the output it takes over. Linking 2 shows FM6 on the
    // right of row 1 and greys row 5; unlinking puts FM2 back and frees row 5, unless 3D mode is
    // off.
    ktr_strncpy(r.right, SwTriDCfgFmOut[linked ? n + 3 : n - 1], sizeof r.right);
    r.status = linked;
    fmoutlink_show(n - 1);
    SwiTriDCnfFmOutLinkTbl[n + 3].grey = linked || !SYS_3DMode ? 1 : 0;
    fmoutlink_show(n + 3);
    switridcnf_fmoutlink_btnfmlink_update();
}

// Calls build_tables directly, as ensure_tables would do nothing once the tables exist. The row
// count of 0 keeps the input list empty until the page is created again.
void swr3d_reset()
{
    build_tables();
    SwiTriDCnf_InputLink_MAX = 0;
    SwiTriDCnf_InputLink_RealTBL[0].index = -1;
    SwiTriDCnf_InputLink_ListSel = SwiTriDCnf_FmOutLink_ListSel = 0;
    SwiTriDCnf_InputLink_ListNum = SwiTriDCnf_FmOutLink_ListNum = 1;
    SwiTriDCnf_GrayOut = 1;
    switridcnf_fmoutlink_init();
}

} // namespace swr3d

#undef IL_PATH
#undef FM_PATH

const PageProcDef pc_engsetup_switcher_config_3D = {swr3d::pc_engsetup_switcher_config_3D_proc,
                                                    swr3d::pc_engsetup_switcher_config_3D_create};
const PageProcDef pc_engsetup_switcher_config_3dconfig_inputlink = {
    swr3d::pc_engsetup_switcher_config_3dconfig_inputlink_proc,
    swr3d::pc_engsetup_switcher_config_3dconfig_inputlink_create};
const PageProcDef pc_engsetup_switcher_config_3dconfig_fmoutputlink = {
    swr3d::pc_engsetup_switcher_config_3dconfig_fmoutputlink_proc,
    swr3d::pc_engsetup_switcher_config_3dconfig_fmoutputlink_create};
