// GPI Timeline (5311.0) and its Rewind Action sub-page (5311.1): list 1
// shows the eight assignments as the panel reports them, list 2 the three
// port kinds with the port chosen for each; Set sends the chosen kind and
// port for the chosen entry, All OFF clears every entry, Test Fire fires
// the timeline's GPI outputs (or rewind actions).
#include "qx2/pages/operation/pc_device_gpitl.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Runs both GPI pages through one set of functions, each call given a constant record that points
// to its page's state, knob tables and command texts. Opening a page sends "add" for its eight
// assignment paths, blanks the rows and hands their text buffers to the lists; the page procedure
// then sorts messages into reports, list selections, knob turns and buttons. Choices of entry,
// kind and port stay local until Set sends them. Set does not touch list 1 itself: a row gets its
// new text when the panel's report comes back.
GpiTLOutRow GpiTL_Out[GPITL_OUTPUTS], GpiTL_Rwact_Out[GPITL_OUTPUTS];
GpiTLDevRow GpiTL_Dev[GPITL_KINDS], GpiTL_Rwact_Dev[GPITL_KINDS];
// Indexed by kind, so each kind keeps its own port while another is chosen; element 0 belongs to
// "OFF" and is not sent.
int32_t GpiTL_DevPort[GPITL_KINDS], GpiTL_Rwact_DevPort[GPITL_KINDS];
// OutSel and DevSel are rows counted from 0, while knobs 1 and 2 count from 1. Knob is the kind
// whose port knob is pushed, 0 for none.
int GpiTL_OutSel, GpiTL_DevSel, GpiTL_Knob;
int GpiTL_Rwact_OutSel, GpiTL_Rwact_DevSel, GpiTL_Rwact_Knob;

TabDef hf_device_gpitl[] = {{1, "GPI\nTimeline", 0x53110000, {}}, {0, nullptr, 0, {}}};

// The row counts 8 and 3 have to agree with GPITL_OUTPUTS and GPITL_KINDS, since create fills that
// many rows.
#define GPITL_LISTS(head)                                                                                         \
    {.id = 1, .columns = 2, .rows = 8, .x = 100, .y = 76, .caption = {"No", head}, .width = {50, 180},            \
     .single = 1, .scroll_top = 76, .scroll_bottom = 275},                                                           \
        {.id = 2, .columns = 2, .rows = 3, .x = 420, .y = 100, .caption = {"No", "GPI Port"}, .width = {50, 180},    \
         .single = 1, .scroll_top = 100, .scroll_bottom = 189},                                                      \
    {}
const ListDef ls_device_gpitl_gpitl[] = {GPITL_LISTS("GPI Output")};
const ListDef ls_device_gpitl_gpitl_rwact[] = {GPITL_LISTS("GPI Rewind Action")};
#undef GPITL_LISTS

// The part of cmd before "#" must equal the matching path in the page's GpiPage record, because
// proc finds the button's action by comparing the two. x is the left edge: 112 makes a button from
// 112 to 196.
#define GPITL_BT(bid, cap, kind, x, cmd)                                                                            \
    {.id = bid, .caption = cap, .type = kind, .x1 = x, .y1 = 448, .x2 = (x) + 84, .y2 = 513,                        \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
const ButtonDef bt_device_gpitl_gpitl[] = {
    GPITL_BT(49, "Set", BT_EXECUTE, 112, "LOCAL@Device@GPI Timeline@GPI Timeline@Set#*"),
    GPITL_BT(50, "All OFF", BT_EXECUTE, 210, "LOCAL@Device@GPI Timeline@GPI Timeline@All OFF#*"),
    GPITL_BT(52, "Rewind\nAction", BT_JMP, 406, "#53110001"),
    GPITL_BT(54, "Test Fire", BT_EXECUTE, 602, "LOCAL@Device@GPI Timeline@GPI Timeline@Test Fire#*"),
    {},
};
const ButtonDef bt_device_gpitl_gpitl_rwact[] = {
    GPITL_BT(49, "Rewind\nAction Set", BT_EXECUTE, 112, "LOCAL@Device@GPI Timeline@Rewind Action@Set#*"),
    GPITL_BT(50, "All OFF", BT_EXECUTE, 210, "LOCAL@Device@GPI Timeline@Rewind Action@All OFF#*"),
    GPITL_BT(54, "Test Fire", BT_EXECUTE, 602, "LOCAL@Device@GPI Timeline@Rewind Action@Test Fire#*"),
    {},
};
#undef GPITL_BT

#define KNOB_END {-1, nullptr, 0, 0, 0, nullptr, 0}
// Knob 2 chooses the kind, 1 to 3 for rows 0 to 2; the port number itself is on knob 3, which
// comes and goes with the kind.
const KnobDef nb_device_gpitl_gpitl[] = {{1, "GPI Output\nNo", 16, 1, 8, "Panel@Common@Knob0", 10},
                                         {2, "GPI Port\nNo", 16, 1, 3, "Panel@Common@Knob1", 20},
                                         KNOB_END};
const KnobDef nb_device_gpitl_gpitl_rwact[] = {{1, "GPI\nR-Action No", 16, 1, 8, "Panel@Common@Knob0", 10},
                                               {2, "GPI Port\nNo", 16, 1, 3, "Panel@Common@Knob1", 20},
                                               KNOB_END};
// The upper limits 8 and 50 stand again in kPortMax, which checks the knob's value; both places
// must change together.
#define GPITL_SCU {3, "SCU\nPort No", 16, 1, 8, "Panel@Common@Knob2", 10}
#define GPITL_DCU {3, "DCU\nPort No", 16, 1, 50, "Panel@Common@Knob2", 10}
const KnobDef nb_device_gpitl_gpitl_scu[] = {GPITL_SCU, KNOB_END};
const KnobDef nb_device_gpitl_gpitl_dcu[] = {GPITL_DCU, KNOB_END};
const KnobDef nb_device_gpitl_rwact_scu[] = {GPITL_SCU, KNOB_END};
const KnobDef nb_device_gpitl_rwact_dcu[] = {GPITL_DCU, KNOB_END};
#undef GPITL_SCU
#undef GPITL_DCU
#undef KNOB_END

namespace {

// One page of the scheme: its state and what it sends. The functions below
// serve both pages, each given its page's record (gpitl_set_sel with the
// sub-page's record is that page's Set).
struct GpiPage {
    const char *who; // for the log
    GpiTLOutRow *out;
    GpiTLDevRow *dev;
    int32_t *port;
    int *out_sel, *dev_sel, *knob;
    // Indexed by kind; the entry for off is null, as kind 0 has no port to turn.
    const KnobDef *port_knob[GPITL_KINDS]; // pushed as knob 3, none for off
    // True for the page that switches the timeline's Tally Back on when it opens and off when it
    // closes.
    bool tally_back;
    // Ends in "@", so the entry number follows directly. The same text builds the put, add and
    // remove lines and recognises the reports.
    const char *item;      // the assignment path without the entry number
    const char *test_fire; // the test-fire line
    const char *set_path, *alloff_path, *testfire_path;
};

// Indexed by kind. The 0 for off is not consulted, since gpitl_knob_port refuses kind 0 first.
constexpr int kPortMax[GPITL_KINDS] = {0, 8, 50};

const GpiPage Main = {"GPI Timeline",
                      GpiTL_Out,
                      GpiTL_Dev,
                      GpiTL_DevPort,
                      &GpiTL_OutSel,
                      &GpiTL_DevSel,
                      &GpiTL_Knob,
                      {nullptr, nb_device_gpitl_gpitl_scu, nb_device_gpitl_gpitl_dcu},
                      true,
                      "Device@GPI Timeline@GPI Output Assign@",
                      "put Device@GPI Timeline@Test Fire@GPI#true",
                      "LOCAL@Device@GPI Timeline@GPI Timeline@Set",
                      "LOCAL@Device@GPI Timeline@GPI Timeline@All OFF",
                      "LOCAL@Device@GPI Timeline@GPI Timeline@Test Fire"};
// Differs from Main in more than its state: no Tally Back, and a test-fire line that ends in a
// number instead of "true".
const GpiPage Rwact = {"GPI Rewind Action",
                       GpiTL_Rwact_Out,
                       GpiTL_Rwact_Dev,
                       GpiTL_Rwact_DevPort,
                       &GpiTL_Rwact_OutSel,
                       &GpiTL_Rwact_DevSel,
                       &GpiTL_Rwact_Knob,
                       {nullptr, nb_device_gpitl_rwact_scu, nb_device_gpitl_rwact_dcu},
                       false,
                       "Device@GPI Timeline@Rewind Action@Set@",
                       "put Device@GPI Timeline@Rewind Action@Test Fire@GPI#0",
                       "LOCAL@Device@GPI Timeline@Rewind Action@Set",
                       "LOCAL@Device@GPI Timeline@Rewind Action@All OFF",
                       "LOCAL@Device@GPI Timeline@Rewind Action@Test Fire"};

// These words go out in the put line and also form the text that Set compares with the reported
// rows, so they must be spelt as the panel reports them.
constexpr const char *kKindWord[GPITL_KINDS] = {"OFF", "SCU", "DCU"};

// Brings list 2 and knob 3 in line with the state after a kind or port has changed. Both port
// captions are rebuilt, whichever kind is chosen.
void gpitl_devcomplete(const GpiPage &p)
{
    devpage_text(p.dev[0].caption, sizeof p.dev[0].caption, "OFF");
    devpage_text(p.dev[1].caption, sizeof p.dev[1].caption, "SCU-%d", p.port[1]);
    devpage_text(p.dev[2].caption, sizeof p.dev[2].caption, "DCU-%d", p.port[2]);
    LS_RedrawData(2);
    // *p.dev_sel indexes two arrays here without a check, so callers must have brought it into
    // range. When just the port changed, the kind is the same and the knob is left alone.
    devpage_kind_knob(p.knob, *p.dev_sel, p.port_knob[*p.dev_sel], p.port[*p.dev_sel]);
}

// Takes one report into list 1. With the main page's path ending in "@3" and the value "SCU,5", n
// is 3 and row 2 gets kind "SCU", port 5 and the text "SCU-5".
int gpitl_tly(const GpiPage &p, const char *path, const char *value)
{
    char buf[64];
    char *kind = nullptr, *number = nullptr;
    int32_t port = 0;
    int n = devpage_assignment(path, value, p.item, GPITL_OUTPUTS, buf, sizeof buf, &kind, &number, &port, p.who);
    if (n < 0)
        return n;
    GpiTLOutRow &r = p.out[n - 1];
    devpage_text(r.kind, sizeof r.kind, "%.3s", kind);
    r.port = port;
    // Just the first letter decides whether the number is shown: "DCU,12" becomes "DCU-12", while
    // "OFF,0" becomes "OFF" and its 0 stays out of sight.
    if (kind[0] == 'S' || kind[0] == 'D')
        devpage_text(r.text, sizeof r.text, "%.7s-%.7s", kind, number);
    else
        devpage_text(r.text, sizeof r.text, "%.7s", kind);
    LS_RedrawData(1);
    return 0;
}

// Moves both the list and the knob, as neither of them caused the change. The handlers below move
// just the other control, because the one the operator used already shows the choice.
void select_output(const GpiPage &p, int o)
{
    *p.out_sel = o;
    LS_SetNowLine(1, o);
    NB_SetVar(1, o + 1);
}

void gpitl_outlist_sel(const GpiPage &p, int row)
{
    if (row < 0 || row >= GPITL_OUTPUTS)
        return;
    *p.out_sel = row;
    NB_SetVar(1, row + 1);
}

void gpitl_devlist_sel(const GpiPage &p, int row)
{
    if (row < 0 || row >= GPITL_KINDS)
        return;
    *p.dev_sel = row;
    // Row 1, the SCU, is knob value 2. The new kind is stored before gpitl_devcomplete runs, since
    // that reads it to pick the knob.
    NB_SetVar(2, row + 1);
    gpitl_devcomplete(p);
}

void gpitl_knob_out(const GpiPage &p, int v)
{
    if (v < 1 || v > GPITL_OUTPUTS)
        return;
    *p.out_sel = v - 1;
    LS_SetNowLine(1, v - 1);
}

void gpitl_knob_dev(const GpiPage &p, int v)
{
    if (v < 1 || v > GPITL_KINDS)
        return;
    *p.dev_sel = v - 1;
    LS_SetNowLine(2, v - 1);
    gpitl_devcomplete(p);
}

void gpitl_knob_port(const GpiPage &p, int v)
{
    int kind = *p.dev_sel;
    // With "OFF" chosen there is no port to set; otherwise the limit is that of the chosen kind,
    // so 9 is refused for the SCU and taken for a DCU.
    if (kind < 1 || kind >= GPITL_KINDS || v < 1 || v > kPortMax[kind])
        return;
    p.port[kind] = v;
    gpitl_devcomplete(p);
}

// Sends the choice and leaves the row as it is. With row 2, the SCU and port 5 chosen, the main
// page sends its item path followed by "3#SCU,5".
void gpitl_set_sel(const GpiPage &p)
{
    int kind = *p.dev_sel;
    int n = *p.out_sel + 1;
    if (kind == 0) {
        // Off is sent without the search below, because several entries may be off at once.
        Net_SendCommandFormat("put %s%d#OFF,0", p.item, n);
        return;
    }
    // A port serves one entry at a time: Set on a port in use shows where.
    char want[16];
    // Must have the same form as the text gpitl_tly writes, since the two are compared character
    // by character.
    devpage_text(want, sizeof want, "%s-%d", kKindWord[kind], p.port[kind]);
    for (int o = 0; o < GPITL_OUTPUTS; o++)
        if (!std::strcmp(p.out[o].text, want)) {
            // The chosen entry is searched too, so setting what it already shows sends nothing. On
            // a match the selection moves to the entry that holds the port, and the operator has
            // to clear that one first.
            select_output(p, o);
            return;
        }
    Net_SendCommandFormat("put %s%d#%s,%d", p.item, n, kKindWord[kind], p.port[kind]);
}

void gpitl_alloff_sel(const GpiPage &p)
{
    // Each entry is cleared by its own line, and list 1 follows as the reports arrive.
    for (int n = 1; n <= GPITL_OUTPUTS; n++)
        Net_SendCommandFormat("put %s%d#OFF,0", p.item, n);
}

void gpitl_testfire_sel(const GpiPage &p) { Net_SendCommand(p.test_fire); }

// Opening and closing both build their paths here, so each path added is also the one removed.
void addorrm(const GpiPage &p, const char *verb)
{
    for (int n = 1; n <= GPITL_OUTPUTS; n++)
        Net_SendCommandFormat("%s %s%d", verb, p.item, n);
}

// on other than 0 opens the page and gives 0; on 0 closes it and gives 1. Closing leaves the
// selections and ports in place for the next opening.
int create(const GpiPage &p, int on)
{
    if (!on) {
        if (p.tally_back)
            Net_SendCommand("put Device@GPI Timeline@Tally Back#false");
        addorrm(p, "remove");
        return 1;
    }
    if (p.tally_back)
        Net_SendCommand("put Device@GPI Timeline@Tally Back#true");
    addorrm(p, "add");
    for (int o = 0; o < GPITL_OUTPUTS; o++) {
        GpiTLOutRow &r = p.out[o];
        devpage_text(r.no, sizeof r.no, "%d", o + 1);
        // Reports from an earlier visit are dropped, so a row stays blank until the panel reports
        // it again.
        r.text[0] = r.kind[0] = '\0';
        r.port = 0;
        LS_SetData(1, 0, o, r.no);
        // gpitl_tly later rewrites these same buffers and asks for a redraw, without another
        // LS_SetData.
        LS_SetData(1, 1, o, r.text);
    }
    for (int k = 0; k < GPITL_KINDS; k++) {
        devpage_text(p.dev[k].no, sizeof p.dev[k].no, "%d", k + 1);
        p.dev[k].caption[0] = '\0';
        LS_SetData(2, 0, k, p.dev[k].no);
        LS_SetData(2, 1, k, p.dev[k].caption);
        // The ports are 0 at program start, below the knob's minimum of 1; a port chosen on an
        // earlier visit is kept.
        if (p.port[k] < 1)
            p.port[k] = 1;
    }
    // The selection is used as an array index by Set and must be in range before anything reads
    // it.
    if (*p.out_sel < 0 || *p.out_sel >= GPITL_OUTPUTS)
        *p.out_sel = 0;
    LS_SetNowLine(1, *p.out_sel);
    NB_SetVar(1, *p.out_sel + 1);
    if (*p.dev_sel < 0 || *p.dev_sel >= GPITL_KINDS)
        *p.dev_sel = 0;
    LS_SetNowLine(2, *p.dev_sel);
    NB_SetVar(2, *p.dev_sel + 1);
    *p.knob = 0;
    // The 0 just stored in *p.knob makes this call push the knob of a remembered SCU or DCU
    // choice. With the old value the kind would count as already shown and nothing would be
    // pushed.
    gpitl_devcomplete(p);
    // x 385 lies between the lists: the columns of list 1 end at 100 + 50 + 180 = 330 and list 2
    // begins at 420.
    TDL_Put(385, 150, G_hidariya);
    return 0;
}

// The page procedure; the named functions of each page below call in.
int proc(const GpiPage &p, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_COMMAND:
        // The result is dropped: a path of another page gives -1 and changes nothing. A missing
        // value is read as an empty one, which is then refused for want of two fields.
        if (ax)
            gpitl_tly(p, MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_LISTSEL:
        // For a list bx is a row from 0, for a knob below it is the knob's value from 1; the
        // handlers do the conversion.
        if (ax == 1)
            gpitl_outlist_sel(p, static_cast<int>(bx));
        else if (ax == 2)
            gpitl_devlist_sel(p, static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            gpitl_knob_out(p, static_cast<int>(bx));
        else if (ax == 2)
            gpitl_knob_dev(p, static_cast<int>(bx));
        else if (ax == 3)
            gpitl_knob_port(p, static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (!ax)
            break;
        if (!std::strcmp(MsgText(ax), p.set_path))
            gpitl_set_sel(p);
        else if (!std::strcmp(MsgText(ax), p.alloff_path))
            gpitl_alloff_sel(p);
        else if (!std::strcmp(MsgText(ax), p.testfire_path))
            gpitl_testfire_sel(p);
        break;
    default: break;
    }
    return 0;
}

} // namespace

int gpitl_outlist_tly(const char *path, const char *value) { return gpitl_tly(Main, path, value); }
int gpitl_rwact_outlist_tly(const char *path, const char *value) { return gpitl_tly(Rwact, path, value); }

int pc_device_gpitl_gpitl_create(int on) { return create(Main, on); }
int pc_device_gpitl_gpitl_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(Main, msg, ax, bx); }
int pc_device_gpitl_gpitl_rwact_create(int on) { return create(Rwact, on); }
int pc_device_gpitl_gpitl_rwact_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return proc(Rwact, msg, ax, bx);
}

// The procedure comes before the create function in this record.
const PageProcDef pc_device_gpitl_gpitl = {pc_device_gpitl_gpitl_proc, pc_device_gpitl_gpitl_create};
const PageProcDef pc_device_gpitl_gpitl_rwact = {pc_device_gpitl_gpitl_rwact_proc,
                                                 pc_device_gpitl_gpitl_rwact_create};

// Clears memory and nothing else: no "remove" is sent and no knob table is popped.
void GpiTimeline_Reset()
{
    std::memset(GpiTL_Out, 0, sizeof GpiTL_Out);
    std::memset(GpiTL_Rwact_Out, 0, sizeof GpiTL_Rwact_Out);
    std::memset(GpiTL_Dev, 0, sizeof GpiTL_Dev);
    std::memset(GpiTL_Rwact_Dev, 0, sizeof GpiTL_Rwact_Dev);
    std::memset(GpiTL_DevPort, 0, sizeof GpiTL_DevPort);
    std::memset(GpiTL_Rwact_DevPort, 0, sizeof GpiTL_Rwact_DevPort);
    GpiTL_OutSel = GpiTL_DevSel = GpiTL_Knob = 0;
    GpiTL_Rwact_OutSel = GpiTL_Rwact_DevSel = GpiTL_Rwact_Knob = 0;
}
