// DM timeline graph, model side: the fixed geometry and the wanted graph
// computed from the decision check.
//
// Spans are field counts; every position along the axis is kept in
// thousandths of the span. Sums and products are taken in 64 bits, so that
// damaged records cannot overflow them, and a span of 0 leaves the value it
// would scale where it is.
#include "zekmain/disp/disp_dmg.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"

// Turns the decision-check record into a graph of lines, transitions and event marks that a
// drawing side can read from globals. disp_dmg_init must run first: it fills g_dmg_info with
// character-cell geometry and seeds both dynamic graphs with the hidden default. Each
// disp_dmg_make call then rebuilds g_dmg_by_dc from that default. An effect-specific builder
// settles the span and the source lines, then audio, recorder tracks, the split line and the event
// marks follow in that order, because the later steps read the span, visibility and error flags
// left by the earlier ones. disp_dmg_trg runs a rebuild and then signals the display task.
int g_dmg_hidden = 0;
DMG_INFO g_dmg_info;
DMG_DYNAMIC g_dmg_by_dc;

namespace {

// The key-in and key-out builders skip writing a length when source A is exactly as long as the
// span, so this default must already describe a full-width line.
constexpr DMG_LINE kDefLine = {1, 0, 0, 0, 1000, 0};

} // namespace

// Starting point of each rebuild, and copied back whole when a builder gives up, so that
// half-written lines do not stay in the graph.
const DMG_DYNAMIC g_dmg_def = {
    0,
    1,
    DMG_TYPE_CUT,
    {kDefLine, kDefLine, kDefLine, kDefLine, kDefLine, kDefLine, kDefLine},
    {0, 0, 0},
    {},
    {},
    {0, 0, 0, 0, 1, 1},
};

namespace {

// Bits of the check record the graph reads.
constexpr uint32_t kSetIn = 0x10010001;
// The masks hold several bits but are tested for a non-zero overlap, so one matching bit is
// enough.
constexpr uint32_t kSetPoint = 0x30030003;
constexpr uint32_t kSetDur = 0x40040004;
constexpr uint32_t kSetInDirect = 0x1;

constexpr uint32_t kStsExec = 0x2;
constexpr uint32_t kStsInSplit = 0x4 | 0x10;
constexpr uint32_t kStsOutSplit = 0x8 | 0x20;
// The event time frame looks at the single bits alone, while the split line accepts either bit of
// the wider masks above.
constexpr uint32_t kStsInSplitSingle = 0x4;
constexpr uint32_t kStsOutSplitSingle = 0x8;
constexpr uint32_t kStsOpenEnd = 0x100;

constexpr uint32_t kErrSuppress = 0x1c0;
// These groups overlap: all are built from 0x8000, 0x10000 and 0x20000. The same error bit can
// therefore count for one effect type and be ignored for another.
constexpr uint32_t kErrCut = 0x10000;
constexpr uint32_t kErrAbRoll = 0x28000;
constexpr uint32_t kErrMan = 0x30000;
constexpr uint32_t kErrKey = 0x38000;
constexpr uint32_t kErrKeyOut = 0x18000;
constexpr uint32_t kErrSplitMask = 0x1e00;
constexpr uint32_t kErrSplitAfterEnd = 0x200;
constexpr uint32_t kErrSplitBeforeStart = 0x400;
constexpr uint32_t kErrSplitPoint = 0x800;
constexpr uint32_t kErrSplitOver = 0x1000;
constexpr uint32_t kWarnSplitIn = 0x2000;
constexpr uint32_t kWarnSplitOut = 0x4000;

constexpr uint32_t kSrcErrTime = 0x10;
constexpr uint32_t kSrcErrInOnly = 0x2;

constexpr uint8_t kNoSource = 78;

bool known_in(const DC_SRC &s) { return (s.time.set_map & kSetIn) != 0; }
bool known_point(const DC_SRC &s) { return (s.time.set_map & kSetPoint) != 0; }
// An unset duration reads as 0, so callers treat "unknown" and "empty" alike and need no check of
// their own.
int64_t dur_of(const DC_SRC &s) { return (s.time.set_map & kSetDur) ? s.time.dur : 0; }
bool time_err(const DC_SRC &s) { return (s.err_map & kSrcErrTime) != 0; }

int32_t clamp32(int64_t v)
{
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

// x thousandths of span into *out; a span of 0 leaves *out where it is.
void per_mille(int32_t *out, int64_t x, int64_t span)
{
    // The quotient is truncated: 100 of 300 gives 333. Parts that fill a span can thus add up to
    // 999 or less, which the key builders correct afterwards.
    if (span == 0)
        return;
    // Products of two 32-bit values fit; clamp before the division only for
    // spans built from sums of damaged fields.
    if (x > INT64_MAX / 1000 || x < INT64_MIN / 1000) {
        *out = x > 0 ? INT32_MAX : INT32_MIN;
        return;
    }
    *out = clamp32(x * 1000 / span);
}

// Same, added to *out.
void add_per_mille(int32_t *out, int64_t x, int64_t span)
{
    // per_mille overwrites its target, so the share goes to a local first and is then added in 64
    // bits and clamped.
    int32_t v = 0;
    if (span == 0)
        return;
    per_mille(&v, x, span);
    *out = clamp32(static_cast<int64_t>(*out) + v);
}

bool in_error_group(const DC_DATA *dc, uint32_t group)
{
    // Once the exec bit is set the error groups are ignored and the graph is built as for a record
    // without errors.
    return !(dc->edt_sts & kStsExec) && (dc->bkg.err_map & group);
}

bool open_ended(const DC_DATA *dc) { return (dc->edt_sts & kStsOpenEnd) != 0; }

void set_error(DMG_LINE &l) { l.error = 1; }

// A position from a field count and type.
TCPOS make_pos(int32_t field, uint8_t type)
{
    TCPOS p{};
    TcSetPosData(&p, field, type);
    return p;
}

TCPOS add_pos(const TCPOS &pos, int64_t fields)
{
    TCDUR d{};
    // The duration takes its type from the position it is added to, so both count fields alike.
    // Negative counts move backwards, as for a split IN before the recorder IN.
    TcSetDurData(&d, clamp32(fields), pos.tctype);
    TCPOS out{};
    TcAddPosDur(&out, &pos, &d);
    return out;
}

// The comparison yields 4 for earlier and 3 for later. The helper for "after" also rejects equal
// field counts, so an event on a boundary field belongs to the boundary and not to the stretch
// behind it.
bool before(const TCPOS &a, const TCPOS &b) { return TcCmpPosPos(&a, &b) == 4; }
bool same_field(const TCPOS &a, const TCPOS &b) { return TcGetPosField(&a) == TcGetPosField(&b); }
// Strictly after b.
bool after(const TCPOS &a, const TCPOS &b) { return TcCmpPosPos(&a, &b) == 3 && !same_field(a, b); }

// The result is signed, a minus b; callers pass the event first and the recorder IN second to get
// a positive distance for later events.
int32_t fields_between(const TCPOS &a, const TCPOS &b)
{
    TCDUR d{};
    TcSubPosPos(&d, &a, &b);
    return TcGetDurField(&d);
}

// Position of an event: none for reference point 0; for 1, a source tape
// time turned into a recorder position (none when `tape` finds none); else
// its absolute time.
template <class Event>
bool event_tape_time(const DC_DATA *dc, const Event &e, const TCPOS &rin, TCPOS *out,
                     int (*tape)(TCDUR *, const DC_DATA *, const Event *))
{
    switch (e.ref_point) {
    case 0:
        return false;
    case 1: {
        // The tape function yields a distance from the recorder IN, not a position, so rin is
        // needed as the base.
        TCDUR d{};
        if (!tape(&d, dc, &e))
            return false;
        *out = add_pos(rin, TcGetDurField(&d));
        return true;
    }
    default:
        *out = e.abs_time;
        return true;
    }
}

// Position of a GPI event; false when it has none.
bool disp_cnvt_gpi_tape_time(const DC_DATA *dc, const DC_GPI_EVENT &e, const TCPOS &rin, TCPOS *out)
{
    return event_tape_time(dc, e, rin, out, dc_get_gpi_r_tape_time);
}

bool disp_cnvt_keyevt_tape_time(const DC_DATA *dc, const DC_KEYEVT_EVENT &e, const TCPOS &rin, TCPOS *out)
{
    return event_tape_time(dc, e, rin, out, dc_get_keyevt_r_tape_time);
}

// The positions of the events of one kind, in record order.
struct EventPositions {
    // One buffer serves both kinds of event, so it takes the larger of the two totals. The
    // collectors write without checking the index, so these constants must keep covering the port,
    // region, keyer and event counts of the record.
    static constexpr int kMax = std::max<int>(DM_GPI_PORT_MAX * DM_GPI_EVT_MAX,
                                              int(DM_KEYEVT_RGN_MAX) * int(DM_KEY_MAX) * DM_KEYEVT_EVT_MAX);
    TCPOS pos[kMax];
    int n;
};
using CollectPositions = void (*)(const DC_DATA *dc, const TCPOS &rin, EventPositions *out);

void collect_gpi(const DC_DATA *dc, const TCPOS &rin, EventPositions *out, bool only_ctrl_0)
{
    // Callers pass the buffer uninitialised, so the count has to be reset here before the first
    // write.
    out->n = 0;
    for (const DC_GPI_PORT &port : dc->gpi.port) {
        // With exec_ctrl 2 a port is kept for the marks but skipped for the first event after IN;
        // 0 passes both filters and 1 passes neither.
        if (only_ctrl_0 ? port.exec_ctrl != 0 : port.exec_ctrl == 1)
            continue;
        // The position is written to the next free entry and counted only on success, so an event
        // without a position leaves no gap.
        for (const DC_GPI_EVENT &e : port.event)
            if (disp_cnvt_gpi_tape_time(dc, e, rin, &out->pos[out->n]))
                ++out->n;
    }
}

// GPI ports take part in the marks unless exec_ctrl is 1, in the first
// event after IN only when it is 0.
void gpi_marked(const DC_DATA *dc, const TCPOS &rin, EventPositions *out) { collect_gpi(dc, rin, out, false); }
void gpi_timed(const DC_DATA *dc, const TCPOS &rin, EventPositions *out) { collect_gpi(dc, rin, out, true); }

// Keyers take part only when exec_ctrl is 0.
void keyevt_all(const DC_DATA *dc, const TCPOS &rin, EventPositions *out)
{
    out->n = 0;
    for (const auto &region : dc->key_event.keyer)
        for (const DC_KEYEVT_KEYER &keyer : region) {
            if (keyer.exec_ctrl != 0)
                continue;
            for (const DC_KEYEVT_EVENT &e : keyer.event)
                if (disp_cnvt_keyevt_tape_time(dc, e, rin, &out->pos[out->n]))
                    ++out->n;
        }
}

// Puts a mark for position p into the slots; false when it is not shown.
bool place_mark(const DMG_EVT_MARKER &m, const TCPOS &p, DMG_GPI *slots)
{
    // With IN at field 1000 and split IN at 900, an event at 800 takes pre[0], one at 900 takes
    // pre[1] and one at 950 takes pre[2]. Without a split IN, an event before IN goes to pre[0].
    if (before(p, m.rin)) {
        if (m.spin_flg && before(m.spin, p))
            slots->pre[2] = 1;
        else if (m.spin_flg && same_field(p, m.spin))
            slots->pre[1] = 1;
        else
            slots->pre[0] = 1;
        return true;
    }
    // The IN field is handled apart from the scaled range so that an event on it gets the first
    // cell even when the duration is 0.
    if (same_field(p, m.rin)) {
        slots->edit[0] = 1;
        return true;
    }
    if (m.rdur != 0 && !after(p, m.rout)) {
        // With a duration of 300, an event 150 fields after IN lands halfway along the cells. An
        // event exactly on OUT would give DMG_MARK_EDIT, one past the end, hence the limit to the
        // last cell. Multiplying before dividing keeps the precision, and 64 bits keep the product
        // from overflowing.
        int64_t k = static_cast<int64_t>(fields_between(p, m.rin)) * DMG_MARK_EDIT / m.rdur;
        if (k > DMG_MARK_EDIT - 1)
            k = DMG_MARK_EDIT - 1;
        if (k < 0)
            k = 0;
        slots->edit[k] = 1;
        return true;
    }
    // This must come before the test against rend: an open-ended frame never gets a rend, so its
    // later events all go to the first post slot here.
    if (m.opend_flg || (m.spout_flg && before(p, m.spout))) {
        slots->post[0] = 1;
        return true;
    }
    // Reached by events between split OUT, or OUT when there is no split, and the end of the
    // post-roll, which is itself included.
    if (!after(p, m.rend)) {
        slots->post[1] = 1;
        return true;
    }
    // Past the post-roll the event gets no mark and does not count towards keeping the line
    // visible.
    return false;
}

int32_t smallest_positive(int32_t a, int32_t b)
{
    // Zero and negative values mean "none": 30 and 40 give 30, 0 and 40 give 40, 0 and -5 give 0.
    if (a > 0 && b > 0)
        return a < b ? a : b;
    if (a > 0)
        return a;
    return b > 0 ? b : 0;
}

// The marks of one kind of event; its line hidden when the time frame
// fails or no event is shown.
void marks_make(const DC_DATA *dc, DMG_DYNAMIC *g, int32_t span, int line, DMG_GPI *slots,
                CollectPositions collect)
{
    DMG_EVT_MARKER m{};
    // This fails when the recorder IN is unknown, as there is then no origin to place events
    // against.
    if (!disp_dmg_get_evt_marker_info(dc, &m, span)) {
        g->line[line].visible = 0;
        return;
    }
    EventPositions ev;
    collect(dc, m.rin, &ev);
    // Counts events, not slots: several events may share one cell, and one shown event is enough
    // to keep the line.
    int shown = 0;
    for (int i = 0; i < ev.n; ++i)
        if (place_mark(m, ev.pos[i], slots))
            ++shown;
    if (shown == 0)
        g->line[line].visible = 0;
}

// The smallest distance in fields from rin to an event strictly after it; 0 when none.
int32_t first_after(const DC_DATA *dc, const TCPOS &rin, CollectPositions collect)
{
    EventPositions ev;
    collect(dc, rin, &ev);
    // 0 stands for "nothing found yet", which smallest_positive skips, so the first match replaces
    // it without a special case. An event on the IN field itself does not count.
    int32_t best = 0;
    for (int i = 0; i < ev.n; ++i)
        if (after(ev.pos[i], rin))
            best = smallest_positive(best, fields_between(ev.pos[i], rin));
    return best;
}

} // namespace

// ---- geometry --------------------------------------------------------------

void disp_dmg_init()
{
    DISP_LAYOUT_COL edit{};
    disp_get_layout_col_edt_area(&edit);
    EGL_CM_Info cm{};
    EGL_GetCMInfo(&cm);
    const int32_t L = static_cast<int32_t>(edit.line);
    const int32_t C = static_cast<int32_t>(edit.column);

    DMG_INFO &g = g_dmg_info;
    // The structure is cleared before the fields are filled, so anything not set below reads as 0.
    std::memset(&g, 0, sizeof g);
    g.canvas.row_c = L;
    // Starting at C + 39 with a width of 47, the canvas ends at column C + 85, which is the last
    // post mark column. Moving a mark column outward means widening the canvas too.
    g.canvas.col_c = C + 39;
    g.canvas.width_c = 47;
    g.canvas.height_c = static_cast<int32_t>(edit.height);

    DMG_STATIC &b = g.base;
    // The axis starts in the same column as the first edit mark, so marks and lines share one
    // origin; the two must be moved together.
    b.col_c = C + 44;
    b.row_c = L + 1;
    b.length_c = DMG_AXIS_CELLS;
    b.length_pix = DMG_AXIS_CELLS * cm.width;
    b.c_height_pix = cm.height;
    b.c_width_pix = cm.width;
    static constexpr int32_t bars[DMG_LINE_MAX] = {0, 0, 0, 1, 2, 0, 0};
    for (int i = 0; i < DMG_LINE_MAX; ++i) {
        b.row[i] = L + i;
        b.bar[i] = bars[i];
    }
    const int32_t pre[DMG_MARK_PRE] = {C + 39, C + 40, C + 42};
    const int32_t post[DMG_MARK_POST] = {C + 83, C + 85};
    // GPI and key event marks get identical columns, so events at the same time line up vertically
    // across the two lines.
    for (int i = 0; i < DMG_MARK_PRE; ++i)
        b.gpi_x.pre[i] = b.keyevt_x.pre[i] = pre[i];
    for (int i = 0; i < DMG_MARK_EDIT; ++i)
        b.gpi_x.edit[i] = b.keyevt_x.edit[i] = C + 44 + i;
    for (int i = 0; i < DMG_MARK_POST; ++i)
        b.gpi_x.post[i] = b.keyevt_x.post[i] = post[i];

    // Both copies start from the hidden default, so a reader that comes before the first rebuild
    // finds a valid, invisible graph.
    g.val = g_dmg_def;
    g_dmg_by_dc = g_dmg_def;
}

// ---- event marks -------------------------------------------------------------

int disp_dmg_get_evt_marker_info(const DC_DATA *dc, DMG_EVT_MARKER *m, int32_t span)
{
    const DC_SRC &rec = dc->bkg.rec;
    // Nothing is written to *m in this case; the caller must check the return value before using
    // it.
    if (!known_in(rec))
        return 0;
    std::memset(m, 0, sizeof *m);
    m->rin = make_pos(rec.time.in, rec.time.tctype);
    const int32_t in_split = dc->bkg.split.info[0].dur;
    // A negative value puts split IN before IN: -30 means 30 fields earlier. A positive one falls
    // inside the edit, where place_mark has no separate slot for it, so the flag stays clear.
    if ((dc->edt_sts & kStsInSplitSingle) && in_split < 0) {
        m->spin = add_pos(m->rin, in_split);
        m->spin_flg = 1;
    }
    // This is the span chosen by the effect builder, which can be longer than the recorder's
    // duration, so that marks and lines use the same scale.
    m->rdur = span;
    m->rout = add_pos(m->rin, span);
    // An open-ended edit has no real end, so spout and rend are left zeroed and must not be read
    // while opend_flg is set.
    if (open_ended(dc)) {
        m->opend_flg = 1;
        return 1;
    }
    TCDUR post{};
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    // Without init data the post-roll keeps its zero-initialised value.
    if (init)
        zek_init_get_post_roll_time(init, &post);
    const int32_t post_fields = TcGetDurField(&post);
    const int32_t out_split = dc->bkg.split.info[1].dur;
    // The post-roll counts from the later end. With OUT at 1000, a split of 20 and a post-roll of
    // 50, spout is 1020 and rend 1070; without the split, rend is 1050.
    if ((dc->edt_sts & kStsOutSplitSingle) && out_split > 0) {
        m->spout = add_pos(m->rout, out_split);
        m->rend = add_pos(m->spout, post_fields);
        m->spout_flg = 1;
    } else {
        m->rend = add_pos(m->rout, post_fields);
    }
    return 1;
}

void disp_dmg_gpi_make(const DC_DATA *dc, DMG_DYNAMIC *g, int32_t span)
{
    marks_make(dc, g, span, DMG_LINE_GPI, &g->gpi, gpi_marked);
}

void disp_dmg_keyevt_make(const DC_DATA *dc, DMG_DYNAMIC *g, int32_t span)
{
    marks_make(dc, g, span, DMG_LINE_KEYEVT, &g->keyevt, keyevt_all);
}

int32_t disp_dmg_gpi_time(const DC_DATA *dc, const TCPOS *rin) { return first_after(dc, *rin, gpi_timed); }

int32_t disp_dmg_keyevt_time(const DC_DATA *dc, const TCPOS *rin) { return first_after(dc, *rin, keyevt_all); }

int32_t disp_dmg_get_event_point(const DC_DATA *dc)
{
    const DC_SRC &rec = dc->bkg.rec;
    if (!known_in(rec))
        return 0;
    const TCPOS rin = make_pos(rec.time.in, rec.time.tctype);
    // 0 means that no event lies after IN, the same answer as for an unknown IN; disp_dmg_make
    // then derives no span from events.
    return smallest_positive(disp_dmg_gpi_time(dc, &rin), disp_dmg_keyevt_time(dc, &rin));
}

// ---- key builders ------------------------------------------------------------

int disp_dmg_key_in_make(const DC_DATA *dc, DMG_DYNAMIC *g, int32_t *span, int32_t p, int32_t e)
{
    // Foreground appears over the background after a delay. R is the span, A and B the background
    // and foreground lengths, D the delay, T the transition and E2 the trailing transition, if it
    // is drawn. *span is written only where a branch picks a new span, so otherwise the caller's
    // recorder duration stands. A return of 0 makes the caller drop the whole graph.
    const DC_BKG &b = dc->bkg;
    DMG_LINE *ln = g->line;
    const bool open = open_ended(dc);
    const int64_t rec_dur = dur_of(b.rec);
    int64_t R = rec_dur, A = dur_of(b.aroll), B = dur_of(b.broll);
    const int64_t D = b.key.delay;
    // Effect type 7 is drawn without a transition, whatever rate the record holds.
    const int64_t T = dc_get_eff_typ(dc) == 7 ? 0 : b.tran.rate;
    int64_t E2 = 0;
    bool handled = false;

    // The checks run recorder, source A, source B, and the first time error decides the layout. An
    // open-ended edit with none of them goes on to the normal layout below.
    if (in_error_group(dc, kErrKey)) {
        if (time_err(b.rec)) {
            // With T 30 and D 10 the span becomes 80: source B starts at 125 and runs for 875. A
            // recorder duration of 20 is then drawn as 250 and flagged.
            R = 2 * (T + D);
            *span = clamp32(R);
            A = R;
            B = R - D;
            if (R > 0) {
                per_mille(&ln[DMG_LINE_REC].length, rec_dur, R);
                per_mille(&ln[DMG_LINE_REC_SP].length, rec_dur, R);
            }
            set_error(ln[DMG_LINE_REC]);
            set_error(ln[DMG_LINE_REC_SP]);
            handled = true;
        } else if (time_err(b.aroll)) {
            R = 2 * (T + D);
            *span = clamp32(R);
            B = R - D;
            // A wrong source with a duration is drawn and flagged; with none there is nothing to
            // draw, so the line is hidden.
            if (dur_of(b.aroll) > 0)
                set_error(ln[DMG_LINE_SRC_A]);
            else
                ln[DMG_LINE_SRC_A].visible = 0;
            handled = true;
        } else if (time_err(b.broll)) {
            R = 2 * (T + D);
            *span = clamp32(R);
            if (R == 0)
                R = 1000;
            A = R;
            B = T;
            set_error(ln[DMG_LINE_SRC_B]);
            handled = true;
        } else if (!open) {
            return 0;
        }
    }
    if (!handled) {
        // No foreground duration, so both sources run on. The span is twice the larger of T + D
        // and p, with e used only if both are 0. With T 30, D 10 and p 100 it is 200, source B
        // starts at 50 and the fade takes 150.
        if (open && B == 0) {
            R = T + D;
            if (p > R)
                R = p;
            if (R == 0)
                R = e;
            R = 2 * R;
            *span = clamp32(R);
            A = R;
            B = R - D;
            ln[DMG_LINE_REC].openEnd = ln[DMG_LINE_SRC_A].openEnd = ln[DMG_LINE_SRC_B].openEnd = 1;
        } else if (open && B >= T) {
            // The foreground has a known duration here, so it ends inside the graph with a
            // trailing transition, and only the recorder and source A run on.
            R = B + D;
            if (p > R)
                R = p;
            R = 2 * R;
            *span = clamp32(R);
            A = R;
            E2 = T;
            ln[DMG_LINE_REC].openEnd = ln[DMG_LINE_SRC_A].openEnd = 1;
        } else if (!open && R >= B + D + T) {
            // The trailing transition is drawn only if delay, foreground and transition all fit
            // into the recorder's duration.
            E2 = T;
        }
    }
    if (R > 0) {
        if (ln[DMG_LINE_SRC_A].visible && A != R)
            per_mille(&ln[DMG_LINE_SRC_A].length, A, R);
        if (ln[DMG_LINE_SRC_B].visible) {
            DMG_LINE &l4 = ln[DMG_LINE_SRC_B];
            per_mille(&l4.start, D, R);
            per_mille(&l4.length, B, R);
            per_mille(&g->key.fg_trans_in, T, R);
            if (E2 > 0)
                per_mille(&g->key.fg_trans_out, T, R);
            const int64_t sum = static_cast<int64_t>(l4.start) + l4.length + g->key.fg_trans_out;
            // Corrects rounding, and only when the parts fill the span exactly in fields. With R
            // 90, D 10, B 50 and T 30 the shares are 111, 555 and 333, which makes 999; the
            // missing 1 goes to the length, giving 556. A part that is 0 is passed over so that it
            // does not appear on the graph.
            if (B + D + E2 == R && sum != 1000) {
                const int32_t diff = clamp32(1000 - sum);
                if (l4.length != 0)
                    l4.length = clamp32(static_cast<int64_t>(l4.length) + diff);
                else if (l4.start != 0)
                    l4.start = clamp32(static_cast<int64_t>(l4.start) + diff);
                else if (g->key.fg_trans_out != 0)
                    g->key.fg_trans_out = clamp32(static_cast<int64_t>(g->key.fg_trans_out) + diff);
            }
        }
    }
    return 1;
}

int disp_dmg_key_out_make(const DC_DATA *dc, DMG_DYNAMIC *g, int32_t *span, int32_t p, int32_t e)
{
    // Foreground is present from the start of the axis, runs for B and then leaves over T. There
    // is no delay, and the error checks cover the recorder and source A but not source B.
    const DC_BKG &b = dc->bkg;
    DMG_LINE *ln = g->line;
    const bool open = open_ended(dc);
    const int64_t rec_dur = dur_of(b.rec);
    int64_t R = rec_dur, A = dur_of(b.aroll);
    const int64_t B = dur_of(b.broll);
    // Effect type 13 is drawn without a transition, like type 7 on the way in.
    const int64_t T = dc_get_eff_typ(dc) == 13 ? 0 : b.tran.rate;
    bool handled = false;

    if (in_error_group(dc, kErrKeyOut)) {
        if (time_err(b.rec)) {
            R = 2 * (B + T);
            *span = clamp32(R);
            if (R > 0) {
                per_mille(&ln[DMG_LINE_REC].length, rec_dur, R);
                per_mille(&ln[DMG_LINE_REC_SP].length, rec_dur, R);
            } else {
                // Without a non-zero scale the block at the end would be skipped and the
                // foreground would keep its default length.
                R = 1000;
            }
            set_error(ln[DMG_LINE_REC]);
            set_error(ln[DMG_LINE_REC_SP]);
            A = R;
            handled = true;
        } else if (time_err(b.aroll)) {
            R = 2 * (B + T);
            *span = clamp32(R);
            if (dur_of(b.aroll) > 0) {
                set_error(ln[DMG_LINE_SRC_A]);
                if (R == 0) {
                    // Both are set together so that source A still spans the whole axis on the
                    // substitute scale.
                    R = 1000;
                    A = 1000;
                }
            } else {
                ln[DMG_LINE_SRC_A].visible = 0;
                if (R == 0)
                    R = 1000;
            }
            handled = true;
        } else if (!open) {
            return 0;
        }
    }
    if (!handled && open) {
        // Same rule as for key in: take what is known, or p if longer, or e if both are 0, and
        // double it, so the known part fills at most half of the axis.
        R = B + T;
        if (p > R)
            R = p;
        if (R == 0)
            R = e;
        R = 2 * R;
        *span = clamp32(R);
        if (R == 0)
            R = 1000;
        A = R;
        ln[DMG_LINE_REC].openEnd = ln[DMG_LINE_SRC_A].openEnd = 1;
    }
    if (R > 0) {
        if (ln[DMG_LINE_SRC_A].visible && A != R)
            per_mille(&ln[DMG_LINE_SRC_A].length, A, R);
        if (ln[DMG_LINE_SRC_B].visible) {
            DMG_LINE &l4 = ln[DMG_LINE_SRC_B];
            per_mille(&l4.length, B, R);
            per_mille(&g->key.fg_trans_out, T, R);
            const int64_t sum = static_cast<int64_t>(l4.length) + g->key.fg_trans_out;
            // With R 75, B 50 and T 25 the shares are 666 and 333; the length is raised to 667 so
            // that line and ramp meet the end of the axis.
            if (B + T == R && sum != 1000) {
                const int32_t diff = clamp32(1000 - sum);
                if (l4.length > 0)
                    l4.length = clamp32(static_cast<int64_t>(l4.length) + diff);
                else
                    g->key.fg_trans_out = clamp32(static_cast<int64_t>(g->key.fg_trans_out) + diff);
            }
        }
    }
    return 1;
}

// A fade-in whose source time is wrong: the graph spans twice the
// transition, the other source the whole span; the wrong source keeps the
// transition's length and is marked, or is hidden when it has no duration.
static void source_time_error(const DC_SRC &src, DMG_LINE &line, int64_t T, int32_t *span, int64_t &R, int64_t &own,
                       int64_t &other)
{
    R = 2 * T;
    *span = clamp32(R);
    other = R;
    if (dur_of(src) > 0) {
        // The wrong source is shown for just the transition, which is half of the span. In the
        // hidden case own keeps its old value, which does no harm because the caller skips
        // invisible lines.
        own = T;
        set_error(line);
        if (R == 0)
            R = other = 1000;
    } else {
        line.visible = 0;
    }
}

int disp_dmg_key_fade_in_make(const DC_DATA *dc, DMG_DYNAMIC *g, int32_t *span, int32_t p, int32_t e)
{
    // Background and foreground fade in together from the start of the axis, so both ramps get the
    // same share T of R.
    const DC_BKG &b = dc->bkg;
    DMG_LINE *ln = g->line;
    const bool open = open_ended(dc);
    const int64_t rec_dur = dur_of(b.rec);
    int64_t R = rec_dur, A = dur_of(b.aroll), B = dur_of(b.broll);
    const int64_t T = b.tran.rate;
    bool handled = false;

    if (in_error_group(dc, kErrKey)) {
        if (time_err(b.rec)) {
            R = 2 * T;
            *span = clamp32(R);
            A = R;
            B = R;
            if (R > 0) {
                per_mille(&ln[DMG_LINE_REC].length, rec_dur, R);
                per_mille(&ln[DMG_LINE_REC_SP].length, rec_dur, R);
            }
            set_error(ln[DMG_LINE_REC]);
            set_error(ln[DMG_LINE_REC_SP]);
            handled = true;
        } else if (time_err(b.aroll)) {
            // The last two arguments set which length belongs to the wrong source and which to the
            // other one; the call for source B swaps them.
            source_time_error(b.aroll, ln[DMG_LINE_SRC_A], T, span, R, A, B);
            handled = true;
        } else if (time_err(b.broll)) {
            source_time_error(b.broll, ln[DMG_LINE_SRC_B], T, span, R, B, A);
            handled = true;
        } else if (!open) {
            return 0;
        }
    }
    if (!handled && open) {
        R = T;
        if (p > R)
            R = p;
        if (R == 0)
            R = e;
        R = 2 * R;
        *span = clamp32(R);
        // Both sources and the recorder run on, so all the lines fill the doubled span.
        A = B = R;
        ln[DMG_LINE_REC].openEnd = ln[DMG_LINE_SRC_A].openEnd = ln[DMG_LINE_SRC_B].openEnd = 1;
    }
    if (R > 0) {
        if (ln[DMG_LINE_SRC_A].visible) {
            per_mille(&ln[DMG_LINE_SRC_A].length, A, R);
            per_mille(&g->key.bg_trans_in, T, R);
        }
        if (ln[DMG_LINE_SRC_B].visible) {
            per_mille(&ln[DMG_LINE_SRC_B].length, B, R);
            per_mille(&g->key.fg_trans_in, T, R);
        }
    }
    return 1;
}

int disp_dmg_key_fade_out_make(const DC_DATA *dc, DMG_DYNAMIC *g, int32_t *span, int32_t, int32_t)
{
    // Both sources play and then fade out together at the end of the axis. The span does not
    // depend on p or e, nor on the open-ended bit.
    const DC_BKG &b = dc->bkg;
    DMG_LINE *ln = g->line;
    const int64_t rec_dur = dur_of(b.rec);
    int64_t R = rec_dur, A = dur_of(b.aroll), B = dur_of(b.broll);
    const int64_t T = b.tran.rate;

    if (in_error_group(dc, kErrKey)) {
        if (time_err(b.rec)) {
            R = 2 * T;
            // Each source plays for T and fades for T, which fills the span of 2 * T.
            A = B = T;
            *span = clamp32(R);
            if (R > 0) {
                int32_t L = 0;
                per_mille(&L, rec_dur, R);
                for (int i : {DMG_LINE_REC, DMG_LINE_REC_SP}) {
                    ln[i].length = L;
                    // A fade out is aligned to its end, so the short recorder line is pushed to
                    // the right: with T 50 and a duration of 25 the length is 250 and the start
                    // 750.
                    ln[i].start = clamp32(1000 - static_cast<int64_t>(L));
                }
            }
            set_error(ln[DMG_LINE_REC]);
            set_error(ln[DMG_LINE_REC_SP]);
        } else if (time_err(b.aroll)) {
            ln[DMG_LINE_SRC_A].visible = 0;
        } else if (time_err(b.broll)) {
            ln[DMG_LINE_SRC_B].visible = 0;
        } else if ((b.rec.err_map & kSrcErrInOnly) && (b.aroll.err_map & kSrcErrInOnly) &&
                   (b.broll.err_map & kSrcErrInOnly)) {
            // With this error on the recorder and both sources the graph shrinks to the transition
            // alone. Clearing sp_visible makes make_split_line return early, and the hidden event
            // lines are skipped in disp_dmg_make.
            R = T;
            *span = clamp32(T);
            g->sp_visible = 0;
            ln[DMG_LINE_GPI].visible = 0;
            ln[DMG_LINE_KEYEVT].visible = 0;
        } else {
            return 0;
        }
    }
    if (R > 0) {
        // Ties a line to its duration and its ramp, so that one loop applies the same scaling and
        // rounding correction to both sources.
        struct Side {
            int line;
            int64_t dur;
            int32_t *ramp;
        };
        const Side sides[] = {{DMG_LINE_SRC_A, A, &g->key.bg_trans_out}, {DMG_LINE_SRC_B, B, &g->key.fg_trans_out}};
        for (const Side &s : sides) {
            DMG_LINE &l = ln[s.line];
            if (!l.visible)
                continue;
            per_mille(&l.length, s.dur, R);
            per_mille(s.ramp, T, R);
            const int64_t sum = static_cast<int64_t>(l.length) + *s.ramp;
            // With R 90, a duration of 60 and T 30 the shares are 666 and 333, and the length
            // becomes 667. If the length is 0, the ramp takes the difference instead.
            if (s.dur + T == R && sum != 1000) {
                const int32_t diff = clamp32(1000 - sum);
                if (l.length > 0)
                    l.length = clamp32(static_cast<int64_t>(l.length) + diff);
                else
                    *s.ramp = clamp32(static_cast<int64_t>(*s.ramp) + diff);
            }
        }
    }
    return 1;
}

// ---- the wanted graph ---------------------------------------------------------

namespace {

// Builds the lines that depend on the effect type; false stops with the
// default (hidden) graph.
bool make_by_effect(const DC_DATA *dc, DMG_DYNAMIC *g, int64_t *span, int64_t P, int64_t E, int64_t O)
{
    // *span comes in as the recorder duration and leaves as the scale for the split line and the
    // marks. P, E and O are 0 unless the edit is open-ended, and at most one of P and E is set.
    const DC_BKG &b = dc->bkg;
    DMG_LINE *ln = g->line;
    const bool open = open_ended(dc);
    const uint8_t eff = dc_get_eff_typ(dc);
    switch (eff) {
    case 1: // cut
        if (!known_in(b.aroll))
            return false;
        if (in_error_group(dc, kErrCut)) {
            if (time_err(b.aroll))
                ln[DMG_LINE_SRC_A].visible = 0;
            else if (!open)
                return false;
        }
        // O can be 0 when neither a split nor an event gives a length; the scaling helpers then
        // leave their targets unchanged.
        if (ln[DMG_LINE_SRC_A].visible && open) {
            ln[DMG_LINE_REC].openEnd = ln[DMG_LINE_SRC_A].openEnd = 1;
            *span = O;
        }
        g->type = DMG_TYPE_CUT;
        return true;
    case 2: case 3: case 4: case 5: { // A/B roll
        if (!known_in(b.aroll) || !known_in(b.broll))
            return false;
        const int64_t a = dur_of(b.aroll);
        const int64_t rate = b.tran.rate;
        // Source A plays alone for its duration and then gives way to source B over the
        // transition, so this sum is the part of the graph that is known.
        const int64_t R = a + rate;
        if (in_error_group(dc, kErrAbRoll)) {
            if (time_err(b.rec)) {
                *span = 2 * R;
                per_mille(&ln[DMG_LINE_REC].length, dur_of(b.rec), *span);
                per_mille(&ln[DMG_LINE_REC_SP].length, dur_of(b.rec), *span);
                set_error(ln[DMG_LINE_REC]);
                set_error(ln[DMG_LINE_REC_SP]);
            } else if (time_err(b.broll)) {
                *span = 2 * R;
                // Source A and the transition together make up R, exactly half of the doubled
                // span, hence 500.
                ln[DMG_LINE_SRC_A].length = 500;
                set_error(ln[DMG_LINE_SRC_A]);
            } else if (!open) {
                return false;
            }
        }
        // This runs after the error branches and replaces their span; trans.start and trans.end
        // must be computed after it to use the final one.
        if (open) {
            int64_t s = R;
            if (P > s)
                s = P;
            if (s == 0)
                s = E;
            *span = 2 * s;
            ln[DMG_LINE_REC].openEnd = ln[DMG_LINE_SRC_B].openEnd = 1;
        }
        // trans.end takes the transition's own share, not a position on the axis: 60 fields of
        // source A and a rate of 20 over a span of 80 give 750 and 250.
        per_mille(&g->trans.start, a, *span);
        per_mille(&g->trans.end, rate, *span);
        g->type = DMG_TYPE_ABROLL;
        return true;
    }
    case 6: // manual
        if (!known_in(b.aroll) || !known_in(b.broll))
            return false;
        if (in_error_group(dc, kErrMan)) {
            if (time_err(b.aroll))
                ln[DMG_LINE_SRC_A].visible = 0;
            else if (time_err(b.broll))
                ln[DMG_LINE_SRC_B].visible = 0;
            else if (!open)
                return false;
        }
        if (ln[DMG_LINE_SRC_A].visible && ln[DMG_LINE_SRC_B].visible && open) {
            ln[DMG_LINE_REC].openEnd = ln[DMG_LINE_SRC_A].openEnd = ln[DMG_LINE_SRC_B].openEnd = 1;
            *span = O;
        }
        g->type = DMG_TYPE_MAN;
        return true;
    case 7: case 8: case 9: case 10: case 11:
    case 12:
    case 13: case 14: case 15: case 16: case 17:
    case 18: {
        if (!known_in(b.aroll) || !known_in(b.broll))
            return false;
        // The key builders work on a 32-bit span, so a clamped copy is passed and handed back only
        // on success. Types 7 to 11 key in, 12 fades in, 13 to 17 key out and 18 fades out.
        int32_t s = clamp32(*span);
        const int32_t p32 = clamp32(P), e32 = clamp32(E);
        int made;
        if (eff <= 11)
            made = disp_dmg_key_in_make(dc, g, &s, p32, e32);
        else if (eff == 12)
            made = disp_dmg_key_fade_in_make(dc, g, &s, p32, e32);
        else if (eff <= 17)
            made = disp_dmg_key_out_make(dc, g, &s, p32, e32);
        else
            made = disp_dmg_key_fade_out_make(dc, g, &s, p32, e32);
        if (!made)
            return false;
        *span = s;
        g->type = DMG_TYPE_KEY;
        return true;
    }
    default:
        return false;
    }
}

void make_split_line(const DC_DATA *dc, DMG_DYNAMIC *g, int64_t span)
{
    const DC_BKG &b = dc->bkg;
    DMG_LINE *ln = g->line;
    // The split is drawn relative to the other lines, so it is dropped when one of them is flagged
    // as wrong, and for a key also when a source is hidden. This depends on the visibility set by
    // the earlier steps.
    if (!ln[DMG_LINE_REC_SP].visible || ln[DMG_LINE_REC].error || ln[DMG_LINE_SRC_A].error ||
        ln[DMG_LINE_SRC_B].error ||
        (g->type == DMG_TYPE_KEY && (!ln[DMG_LINE_SRC_A].visible || !ln[DMG_LINE_SRC_B].visible)))
        g->sp_visible = 0;
    if (!g->sp_visible)
        return;
    DMG_LINE &sp = ln[DMG_LINE_REC_SP];
    const int64_t rec_dur = dur_of(b.rec);
    const int64_t in_dur = b.split.info[0].dur;
    const int64_t out_dur = b.split.info[1].dur;
    // Each error case matches when its bit is the only one set under the mask; other values take
    // the default branch.
    switch (b.err_map & kErrSplitMask) {
    case kErrSplitAfterEnd:
        sp.error = 1;
        // Line positions run from 0 to 1000, so 1001 and -1 mark a split lying beyond the end or
        // before the start.
        sp.start = 1001;
        sp.length = 0;
        break;
    case kErrSplitBeforeStart:
        sp.error = 1;
        sp.start = -1;
        sp.length = 0;
        break;
    case kErrSplitPoint:
        sp.error = 1;
        per_mille(&sp.start, in_dur, rec_dur);
        sp.length = 0;
        break;
    case kErrSplitOver:
        sp.error = 1;
        // Split IN lies behind split OUT, and the line shows the overlap. With a duration of 100,
        // an IN split of 80 and an OUT split of -40, it starts at 600 and is 200 long.
        per_mille(&sp.start, rec_dur + out_dur, rec_dur);
        per_mille(&sp.length, in_dur - out_dur - rec_dur, rec_dur);
        break;
    default:
        if ((dc->edt_sts & kStsInSplit) || (b.err_map & kWarnSplitIn)) {
            if (in_dur < 0)
                sp.start = -1;
            else if (span > 0)
                add_per_mille(&sp.start, in_dur, span);
            // A warning still draws the split at its position, unlike the error cases, which
            // replace the layout.
            if (b.err_map & kWarnSplitIn)
                sp.warning = 1;
        }
        if ((dc->edt_sts & kStsOutSplit) || (b.err_map & kWarnSplitOut)) {
            // A positive value lies past OUT and is shown as running off the end. A zero or
            // negative one shortens the line: -20 of a duration of 100 takes 200 off the length.
            if (out_dur > 0)
                sp.length = 1001;
            else
                add_per_mille(&sp.length, out_dur, rec_dur);
            if (b.err_map & kWarnSplitOut)
                sp.warning = 1;
        }
        break;
    }
}

} // namespace

void disp_dmg_make(DC_DATA *dc)
{
    // Works directly on the global graph. It is reset before the null check, so a null record or
    // an early return leaves the hidden default and not the previous graph.
    DMG_DYNAMIC &g = g_dmg_by_dc;
    g = g_dmg_def;
    if (!dc)
        return;
    const DC_BKG &b = dc->bkg;
    if ((b.err_map & kErrSuppress) || !known_point(b.rec))
        return;

    int64_t S = dur_of(b.rec);
    // One second in fields of the recorder's time type, used as a margin so that a split or event
    // does not sit right at the middle of an open-ended graph.
    const int64_t one_s = TcGetInfField(TCINF_01S, b.rec.time.tctype);
    int64_t P = 0, E = 0, O = 0;
    if (open_ended(dc)) {
        const int64_t in_split = b.split.info[0].dur;
        // A split IN after IN takes priority over events. If a second is 60 fields, a split of 40
        // gives P 100 and O 200; without a split, an event 30 fields after IN gives E 90 and O
        // 180.
        if ((dc->edt_sts & kStsInSplitSingle) && in_split > 0) {
            P = one_s + in_split;
            O = 2 * P;
        } else {
            E = disp_dmg_get_event_point(dc);
            if (E > 0) {
                E += one_s;
                O = 2 * E;
            }
        }
    }

    if (!make_by_effect(dc, &g, &S, P, E, O)) {
        // The builder may have changed lines before giving up, so the whole default is restored
        // rather than just leaving the graph hidden.
        g = g_dmg_def;
        return;
    }
    g.visible = 1;
    DMG_LINE *ln = g.line;

    // Separate audio source.
    const DC_SRC &audio = b.audio;
    // An audio source whose direct bit is set keeps its line even when the other lines are hidden
    // or wrong; otherwise its line depends on both sources being visible and free of errors.
    if (audio.id == kNoSource || !known_in(audio))
        ln[DMG_LINE_AUDIO].visible = 0;
    else if (!(audio.time.set_map & kSetInDirect) &&
             (!ln[DMG_LINE_SRC_A].visible || !ln[DMG_LINE_SRC_B].visible || ln[DMG_LINE_REC].error ||
              ln[DMG_LINE_SRC_A].error || ln[DMG_LINE_SRC_B].error))
        ln[DMG_LINE_AUDIO].visible = 0;

    // Recorder tracks by the edit mode.
    switch (dc->emd.type) {
    case 1:
        // split.base decides which recorder line carries video: with 0 it is the main line and
        // audio the split line, otherwise they are swapped. An empty track map hides the line that
        // carries it.
        if (b.split.base == 0) {
            if (dc->emd.v_map == 0)
                ln[DMG_LINE_REC].visible = 0;
            if (dc->emd.a_map == 0)
                ln[DMG_LINE_REC_SP].visible = 0;
        } else {
            if (dc->emd.v_map == 0)
                ln[DMG_LINE_REC_SP].visible = 0;
            if (dc->emd.a_map == 0)
                ln[DMG_LINE_REC].visible = 0;
        }
        break;
    case 2:
    case 3:
        break;
    default:
        ln[DMG_LINE_REC].visible = 0;
        ln[DMG_LINE_REC_SP].visible = 0;
        break;
    }

    // Must follow the recorder track step, because a hidden split track also turns the split off.
    make_split_line(dc, &g, S);

    // Marks come last: they need the final span, and a line already hidden by a builder is not
    // computed at all.
    const int32_t span = clamp32(S);
    if (ln[DMG_LINE_GPI].visible)
        disp_dmg_gpi_make(dc, &g, span);
    if (ln[DMG_LINE_KEYEVT].visible)
        disp_dmg_keyevt_make(dc, &g, span);
}

void disp_dmg_trg(DC_DATA *dc)
{
    // The graph is finished before the trigger goes out, so the display side is not signalled
    // while the old one is still in place.
    disp_dmg_make(dc);
    dsp_if_dm_trg(DSP_IF_DM_EDT, 24);
}
