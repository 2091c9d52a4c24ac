// GPI event list of the scroll area: the cursor, its moves and the dial,
// the walks over the ports in use and their events, the layout of the rows
// around the cursor and their drawing.
#include "zekmain/disp/disp_scrl_gpi.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/system/zek_sys.h"

namespace {

// The one state of the list, shared by the functions here: the cursor, the dial count and a flag
// that asks for a redraw. Port 32 with event 8 stands for no cursor. The rows are not kept here;
// they are walked out again from the cursor, so a port or event that comes or goes needs no update
// of stored rows.
GPI_SCRL_MNG GpiScrlMng = {{GPI_SCRL_PORT_NONE, GPI_SCRL_EVENT_PORT}, {0, 0}, 0};

// make_event_time shows three blanks for this ID instead of asking for a name.
constexpr LOGID NO_ID = 78;

bool port_in_use(int port)
{
    // The range test comes first, so the value 32 for no port gives false and never reaches the
    // call.
    return port >= 0 && port < GPI_SCRL_PORT_NONE && zekKtrChkCtrlTrgtEditorGPIOut(port);
}

bool has_event(int port, int event)
{
    // Event 8, the port's own line, is refused here like any other value out of range, so a port
    // line never counts as an event.
    if (port < 0 || port >= GPI_SCRL_PORT_NONE || event < 0 || event >= GPI_SCRL_EVENT_PORT)
        return false;
    const DM_DATA *dm = dm_get_cur_dmdata();
    // Without current data every port looks as if it had no events.
    return dm != nullptr && dm_get_gpi_evt_ref_point(dm, static_cast<uint32_t>(port), static_cast<uint32_t>(event)) != 0;
}

GPI_SCRL_LINE make_line(int port, int event)
{
    // Port and event are cut to a byte, so a negative value would turn into a large one. Callers
    // pass 32 or 8 for "none", not -1.
    GPI_SCRL_LINE l;
    l.port = static_cast<UBYTE>(port);
    l.event = static_cast<UBYTE>(event);
    return l;
}

// One walk: the lines found are counted, written to out (moving by dir) and
// the last one kept, until n are found.
struct Walk {
    INT n;
    GPI_SCRL_LINE *out;
    int dir;
    GPI_SCRL_POS *res;
    // The step count in the result doubles as the loop limit, so it must be 0 when a walk starts;
    // start_walk sees to that.
    bool full() const { return res->step >= n; }
    void found(int port, int event)
    {
        // With no out pointer the walk only counts, which is how goto_step finds its target line.
        if (out) {
            *out = make_line(port, event);
            // The upper walk uses dir -1, so the nearest line lands just above the cursor row and
            // later ones fill upwards.
            out += dir;
        }
        res->port = static_cast<UBYTE>(port);
        res->event = static_cast<UBYTE>(event);
        res->step++;
    }
    // A port's events in order (first to last or last to first), or its
    // port line when it has none.
    void port(int p, bool down)
    {
        bool any = false;
        for (int i = 0; i < GPI_SCRL_EVENT_PORT && !full(); i++) {
            // Going up, i = 0 gives event 7 and i = 7 gives event 0, so the event nearest the
            // cursor is found first.
            const int e = down ? i : GPI_SCRL_EVENT_PORT - 1 - i;
            if (has_event(p, e)) {
                any = true;
                found(p, e);
            }
        }
        // A port in use takes at least one line. Callers enter with room for one more, so a loop
        // cut short by a full walk has already set any and adds no port line.
        if (!any && !full())
            found(p, GPI_SCRL_EVENT_PORT);
    }
};

int start_walk(const GPI_SCRL_LINE *cursor, GPI_SCRL_POS *res)
{
    // The result starts as the cursor itself with no steps. A walk that finds nothing, at either
    // end of the list, therefore still names a valid line to stay on.
    res->port = cursor->port;
    res->event = cursor->event;
    res->step = 0;
    return cursor->port < GPI_SCRL_PORT_NONE ? 1 : 0;
}

void move_cursor(int port, int event, int force)
{
    // With force set, the check is not called and a pending updateSwGpiOut stays set. Without
    // force, the check uses up the flag, and a cursor that did not move is redrawn once.
    if (!force && !disp_gpi_scroll_update_chk_cursor(port, event))
        return;
    GpiScrlMng.cursor = make_line(port, event);
    dsp_if_scrl_trg(DSP_IF_SCRL_BASE);
}

void first_line(GPI_SCRL_LINE *l)
{
    // With no port in use this gives port 32, and the event search on that port gives 8, so the
    // line becomes the "no cursor" pair.
    const int port = disp_gpi_scroll_get_top_port();
    *l = make_line(port, disp_gpi_scroll_get_top_event(port));
}

void current_layout(GPI_SCRL_DISP *disp)
{
    DISP_LAYOUT_COL col{};
    // The rows are split by the same function as in the drawing, so the visibility test works on
    // the same rule for rows above and below.
    disp_get_layout_col_scrl(&col);
    INT up = 0, lo = 0;
    disp_gpi_scroll_get_up_lo_area_height(col.height, &up, &lo);
    disp_gpi_scroll_get_scrl_disp(disp, up, lo);
}

void append(char *text, UINT size, const char *fmt, const char *a, const char *b = nullptr)
{
    const size_t n = std::strlen(text);
    // A full buffer is left alone. The test also keeps size - n, which is unsigned, from wrapping
    // to a huge length.
    if (n + 1 >= size)
        return;
    if (b)
        std::snprintf(text + n, size - n, fmt, a, b);
    else
        std::snprintf(text + n, size - n, fmt, a);
}

// Reference part: the reference's name and time.
void make_event_time(char *text, UINT size, DM_DATA *dm, const GPIEVT *evt, int port, int event)
{
    // Both texts start empty, so a reference point outside 1 to 4 still prints 18 blank columns
    // and the record time after it keeps its place.
    char name[4] = "";
    char time[DISP_TCDUR_STR_SIZE + 2] = "";
    switch (evt->refpoint) {
    case 1: {
        const LOGID id = dm_get_gpi_evt_tape_id(dm, static_cast<uint32_t>(port), static_cast<uint32_t>(event));
        // The three blanks replace the name only; the tape time is still shown.
        if (id == NO_ID)
            std::snprintf(name, sizeof(name), "   ");
        else
            disp_common_make_str(name, disp_common_get_str_lgid(static_cast<int>(id)), 3);
        disp_common_make_tcpos(time, &evt->tapetime);
        break;
    }
    case 2:
    case 3:
    case 4:
        // Points 2, 3 and 4 print as RI, RO and EFF, followed by the signed offset from that
        // point.
        std::snprintf(name, sizeof(name), "%s", evt->refpoint == 2 ? "RI" : evt->refpoint == 3 ? "RO" : "EFF");
        disp_common_make_sign_tcdur(time, &evt->reftime);
        break;
    default:
        break;
    }
    append(text, size, "%-3s %12s  ", name, time);
}

// Record-time part: where the event falls on the recorder.
void make_event_r_time(char *text, UINT size, const GPIEVT *evt, int port, int event)
{
    // The text stays empty whenever the time can't be worked out, and the final append then fills
    // its 13 columns with blanks.
    char time[DISP_TCPOS_STR_SIZE] = "";
    const DC_DATA *dc = dc_get_cur_dcdata();
    if (dc) {
        const DC_TIME &rec = dc->bkg.rec.time;
        TCPOS base{};
        // For points 2 to 4 the offset is the event's own reference time. Point 1 has it replaced
        // by the value worked out from the tape time.
        TCDUR off = evt->reftime;
        bool ok = false;
        switch (evt->refpoint) {
        case 1:
            if (dc_get_gpi_r_tape_time(&off, dc, &dc->gpi.port[port].event[event]) == 1) {
                TcSetPosData(&base, rec.in, rec.tctype);
                ok = true;
            }
            break;
        case 2:
            // An in or out point that is not set gives no base, so the time is left blank rather
            // than counted from a stale value.
            if (rec.set_map & DC_MASK_IN) {
                TcSetPosData(&base, rec.in, rec.tctype);
                ok = true;
            }
            break;
        case 3:
            if (rec.set_map & DC_MASK_OUT) {
                TcSetPosData(&base, rec.out, rec.tctype);
                ok = true;
            }
            break;
        case 4:
            if (dc->bkg.tran.set_map & DC_MASK_IN) {
                // The base is the start of the transition, but the timecode type is still the
                // recorder's, like in the other cases.
                TcSetPosData(&base, dc_get_efftype_trans_start(dc), rec.tctype);
                ok = true;
            }
            break;
        default:
            break;
        }
        TCPOS sum{};
        // TcAddPosDur returns 0 on success; a sum that fails leaves the column blank.
        if (ok && TcAddPosDur(&sum, &base, &off) == 0)
            disp_common_make_tcpos(time, &sum);
    }
    append(text, size, "%11s  ", time);
}

// Repeat part: the count and the interval when the event repeats.
void make_event_rpt_intvl(char *text, UINT size, const GPIEVT *evt)
{
    // A count of 0 or 1 is a single event, so this last part of the row is left off.
    if (evt->refpoint == 0 || evt->repeat <= 1)
        return;
    TCDUR dur{};
    TcSetPosData(&dur, evt->interval, static_cast<uint8_t>(g_zek_frame_rate));
    char intvl[DISP_TCDUR_STR_SIZE] = "";
    // A failed conversion shows the count alone: a repeat of 5 prints as "  5 X" with nothing
    // after it.
    if (disp_common_make_tcdur(intvl, &dur) != 0)
        intvl[0] = 0;
    // The first three characters of the interval are dropped. The length test keeps the pointer
    // inside a shorter text.
    const char *tail = std::strlen(intvl) > 3 ? intvl + 3 : "";
    const size_t n = std::strlen(text);
    if (n + 1 < size)
        std::snprintf(text + n, size - n, "%3u X%s", static_cast<unsigned>(evt->repeat), tail);
}

} // namespace

// The caller gets the live state, not a copy; a cursor changed through it triggers no redraw by
// itself.
GPI_SCRL_MNG *disp_gpi_scroll_get_mng() { return &GpiScrlMng; }

void disp_gpi_scroll_get_up_lo_area_height(UINT height, INT *h_up, INT *h_lo)
{
    // The cap keeps the rows within the line array: 22 gives 11 above and 10 below, which with the
    // cursor row fills it exactly.
    if (height > GPI_SCRL_LINE_MAX)
        height = GPI_SCRL_LINE_MAX;
    *h_up = static_cast<INT>(height / 2);
    // An odd height is shared evenly, 21 giving 10 and 10. An even one has one row less below, 2
    // giving 1 and 0, because the cursor row takes its place there.
    if (height % 2)
        *h_lo = static_cast<INT>(height / 2);
    else
        *h_lo = height == 0 ? 0 : static_cast<INT>(height / 2) - 1;
}

int disp_gpi_scroll_get_lower_step_pos(const GPI_SCRL_LINE *cursor, INT n, GPI_SCRL_LINE *out, GPI_SCRL_POS *result)
{
    if (!start_walk(cursor, result))
        return 0;
    // Asking for no lines is a success with step 0, and the result names the cursor.
    if (n <= 0)
        return 1;
    Walk w{n, out, 1, result};
    // From the last event or from a port line there is nothing more below on this port, so the
    // walk goes straight to the next port.
    if (cursor->event < GPI_SCRL_EVENT_PORT - 1)
        for (int e = cursor->event + 1; e < GPI_SCRL_EVENT_PORT && !w.full(); e++)
            if (has_event(cursor->port, e))
                w.found(cursor->port, e);
    // The walk ends at port 31 and does not wrap to the top; step then tells how many lines there
    // really were.
    for (int p = cursor->port + 1; p < GPI_SCRL_PORT_NONE && !w.full(); p++)
        if (port_in_use(p))
            w.port(p, true);
    return 1;
}

int disp_gpi_scroll_get_upper_step_pos(const GPI_SCRL_LINE *cursor, INT n, GPI_SCRL_LINE *out, GPI_SCRL_POS *result)
{
    if (!start_walk(cursor, result))
        return 0;
    if (n <= 0)
        return 1;
    Walk w{n, out, -1, result};
    // Event 8 is kept out because a port line stands for a port without events and has nothing
    // above it on the same port.
    if (cursor->event > 0 && cursor->event < GPI_SCRL_EVENT_PORT)
        for (int e = cursor->event - 1; e >= 0 && !w.full(); e--)
            if (has_event(cursor->port, e))
                w.found(cursor->port, e);
    // Example: from port 3 event 1, with event 0 also there and port 2 in use without events,
    // three steps up give (3,0), then (2,8), then a line of a lower port.
    for (int p = cursor->port - 1; p >= 0 && !w.full(); p--)
        if (port_in_use(p))
            w.port(p, false);
    return 1;
}

void disp_gpi_scroll_get_scrl_disp(GPI_SCRL_DISP *disp, INT h_up, INT h_lo)
{
    // Rows that the walks don't reach must read as port 32, or the drawing and the visibility test
    // would take leftover bytes for lines.
    for (GPI_SCRL_LINE &l : disp->line)
        l = make_line(GPI_SCRL_PORT_NONE, GPI_SCRL_PORT_NONE);
    if (h_up < 0)
        h_up = 0;
    if (h_up > GPI_SCRL_LINE_MAX - 1)
        h_up = GPI_SCRL_LINE_MAX - 1;
    if (h_lo < 0)
        h_lo = 0;
    // The two sides and the cursor row together must fit 22 rows: with 15 above, at most 6 are
    // left below.
    if (h_lo > GPI_SCRL_LINE_MAX - 1 - h_up)
        h_lo = GPI_SCRL_LINE_MAX - 1 - h_up;
    const GPI_SCRL_LINE cursor = GpiScrlMng.cursor;
    disp->line[h_up] = cursor;
    // The nearest upper line goes to index h_up - 1. With no rows on a side, a null pointer
    // replaces an address that could lie outside the array, and top or end is still filled in.
    disp_gpi_scroll_get_upper_step_pos(&cursor, h_up, h_up > 0 ? &disp->line[h_up - 1] : nullptr, &disp->top);
    disp_gpi_scroll_get_lower_step_pos(&cursor, h_lo, h_lo > 0 ? &disp->line[h_up + 1] : nullptr, &disp->end);
}

int disp_gpi_scroll_chk_scrl_disp(const GPI_SCRL_DISP *disp, int port, int event)
{
    // When nothing was found on a side, top or end holds the cursor's own port, so the range
    // always includes it.
    if (port < disp->top.port || port > disp->end.port)
        return 0;
    // Event 8 asks about the port as a whole: being within the port range is enough, even if no
    // single row matches.
    if (event >= GPI_SCRL_EVENT_PORT)
        return 1;
    for (const GPI_SCRL_LINE &l : disp->line)
        if (l.port == port && l.event == event)
            return 1;
    return 0;
}

int disp_gpi_scroll_get_cursor_port() { return GpiScrlMng.cursor.port; }
int disp_gpi_scroll_get_cursor_event() { return GpiScrlMng.cursor.event; }

// The cursor is stored while ports can go out of use, so callers test it again before they rely on
// it.
int disp_gpi_scroll_chk_cursor_port() { return port_in_use(GpiScrlMng.cursor.port) ? 1 : 0; }

// Asks whether the cursor's event number also exists on the given port; a cursor on a port line
// gives 0.
int disp_gpi_scroll_chk_cursor_event(int port)
{
    return port >= 0 && port < GPI_SCRL_PORT_NONE && GpiScrlMng.cursor.event < GPI_SCRL_EVENT_PORT &&
                   has_event(port, GpiScrlMng.cursor.event)
               ? 1
               : 0;
}

int disp_gpi_scroll_get_top_port()
{
    for (int p = 0; p < GPI_SCRL_PORT_NONE; p++)
        if (port_in_use(p))
            return p;
    // The same value as the cursor's "no port", so callers can store it without a special case.
    return GPI_SCRL_PORT_NONE;
}

int disp_gpi_scroll_get_end_port()
{
    for (int p = GPI_SCRL_PORT_NONE - 1; p >= 0; p--)
        if (port_in_use(p))
            return p;
    return GPI_SCRL_PORT_NONE;
}

int disp_gpi_scroll_get_top_event(int port)
{
    for (int e = 0; e < GPI_SCRL_EVENT_PORT; e++)
        if (has_event(port, e))
            return e;
    // Returning 8 makes the result usable at once as the event of the port's own line.
    return GPI_SCRL_EVENT_PORT;
}

int disp_gpi_scroll_get_end_event(int port)
{
    for (int e = GPI_SCRL_EVENT_PORT - 1; e >= 0; e--)
        if (has_event(port, e))
            return e;
    return GPI_SCRL_EVENT_PORT;
}

int disp_gpi_scroll_update_chk_cursor(int port, int event)
{
    // The question has a side effect: it clears the flag. After a switch update it answers 1 once
    // even for an unchanged cursor, so an extra call would swallow the redraw.
    if (GpiScrlMng.updateSwGpiOut) {
        GpiScrlMng.updateSwGpiOut = 0;
        return 1;
    }
    return port != GpiScrlMng.cursor.port || event != GpiScrlMng.cursor.event ? 1 : 0;
}

void disp_gpi_scroll_goto_top(int force, int)
{
    GPI_SCRL_LINE l;
    first_line(&l);
    move_cursor(l.port, l.event, force);
}

void disp_gpi_scroll_goto_end(int force, int)
{
    // With no port in use both searches give their "none" values, and the cursor is parked on 32
    // and 8.
    const int port = disp_gpi_scroll_get_end_port();
    move_cursor(port, disp_gpi_scroll_get_end_event(port), force);
}

void disp_gpi_scroll_goto_step(int step, int force, int unused)
{
    // There is no place to count from when the cursor's port went out of use, so the step is
    // ignored and the cursor goes to the first line.
    if (!disp_gpi_scroll_chk_cursor_port()) {
        disp_gpi_scroll_goto_top(force, unused);
        return;
    }
    if (step == 0)
        return;
    GPI_SCRL_POS res{};
    const GPI_SCRL_LINE cursor = GpiScrlMng.cursor;
    // A step past the end stops on the last line found. If there is none, the result is the cursor
    // itself and move_cursor redraws only for a pending flag.
    if (step > 0)
        disp_gpi_scroll_get_lower_step_pos(&cursor, step, nullptr, &res);
    else
        disp_gpi_scroll_get_upper_step_pos(&cursor, -step, nullptr, &res);
    move_cursor(res.port, res.event, force);
}

int disp_gpi_scroll_area(int force, int port, int event, int)
{
    if (!disp_gpi_scroll_chk_cursor_port()) {
        disp_gpi_scroll_goto_top(1, 0);
        return 0;
    }
    GPI_SCRL_LINE &cur = GpiScrlMng.cursor;
    bool changed = false;
    // The cursor's event may have lost its reference point, or a port without events may have
    // gained some. The port's first event, or 8, takes over; an empty port already on 8 counts as
    // unchanged.
    if (!has_event(cur.port, cur.event)) {
        const int first = disp_gpi_scroll_get_top_event(cur.port);
        changed = first != cur.event;
        cur.event = static_cast<UBYTE>(first);
    }
    // The order matters: a pending flag is used up first, then a moved cursor is enough, and only
    // then is the list laid out to see if the changed line is visible. A forced call leaves the
    // flag set.
    if (!force) {
        if (GpiScrlMng.updateSwGpiOut) {
            GpiScrlMng.updateSwGpiOut = 0;
            force = 1;
        } else if (changed) {
            force = 1;
        } else if (port >= 0 && port < GPI_SCRL_PORT_NONE) {
            GPI_SCRL_DISP disp;
            current_layout(&disp);
            force = disp_gpi_scroll_chk_scrl_disp(&disp, port, event);
        }
    }
    if (force)
        dsp_if_scrl_trg(DSP_IF_SCRL_BASE);
    return 1;
}

void disp_gpi_scroll_set_popup_focus()
{
    const GPI_SCRL_LINE &cur = GpiScrlMng.cursor;
    // The key input has no "none" position, so both 32 and 8 are given to it as index 0.
    keycode_gpi_set_gpi_port_focus(cur.port == GPI_SCRL_PORT_NONE ? 0 : cur.port);
    keycode_gpi_set_gpi_event_focus(cur.event == GPI_SCRL_EVENT_PORT ? 0 : cur.event);
}

void disp_gpi_scroll_init(int port, int event)
{
    // Values out of range become "none", so a caller without a wanted line can pass -1; the forced
    // area call below then picks the first line.
    GpiScrlMng.cursor = make_line(port < 0 || port > GPI_SCRL_PORT_NONE ? GPI_SCRL_PORT_NONE : port,
                                  event < 0 || event > GPI_SCRL_EVENT_PORT ? GPI_SCRL_EVENT_PORT : event);
    pclPipSendDialMode(GPI_SCRL_DIAL_MODE);
    GpiScrlMng.dial.pos = 0;
    GpiScrlMng.dial.val = 0;
    GpiScrlMng.updateSwGpiOut = 0;
    disp_set_scrl_type(DISP_SCRL_TYP_GPI);
    // The cursor must be set before this call, which checks it. A result of 0 means the cursor was
    // moved to the first line, and the popup focus must follow.
    if (disp_gpi_scroll_area(1, GPI_SCRL_PORT_NONE, GPI_SCRL_EVENT_PORT, 0) == 0)
        disp_gpi_scroll_set_popup_focus();
}

void disp_gpi_scroll_exit()
{
    // Leaving puts back the dial mode and display type that belong to the scroll type still in
    // force; with scrolling off the area goes to notes.
    const INT type = get_scroll_type();
    set_scroll_dial_mode(type);
    disp_set_scrl_type(type != SCROLL_TYPE_OFF ? DISP_SCRL_TYP_SCRL : DISP_SCRL_TYP_NOTE);
    if (disp_dm_check())
        disp_scrl_area();
}

void disp_gpi_scroll_recall()
{
    if (!disp_gpi_scroll_chk_cursor_port())
        disp_gpi_scroll_goto_top(1, 0);
    else
        disp_gpi_scroll_area(0, GPI_SCRL_PORT_NONE, GPI_SCRL_EVENT_PORT, 0);
    disp_gpi_scroll_set_popup_focus();
}

void disp_gpi_scroll_dial(int position)
{
    GPI_SCRL_DIAL &dial = GpiScrlMng.dial;
    const auto pos = static_cast<UWORD>(position);
    // The counter is 16 bits wide and the signed difference survives its wrap: 65530 followed by 5
    // gives +11, not a large step back.
    const INT d = static_cast<int16_t>(static_cast<UWORD>(pos - dial.pos));
    dial.pos = pos;
    // Turning back drops the counts gathered the other way, so the cursor answers a reversal
    // without first working them off: 60 followed by -10 leaves -10.
    if ((d < 0 && dial.val > 0) || (d > 0 && dial.val < 0))
        dial.val = d;
    else
        dial.val += d;
    // Division cuts towards zero, so -79 to 79 moves nothing. A sum of 170 moves two lines, and
    // the 10 left over are dropped by the reset.
    const INT steps = dial.val / GPI_SCRL_DIAL_STEP;
    if (steps != 0) {
        disp_gpi_scroll_goto_step(steps, 0, 0);
        dial.val = 0;
    }
}

void disp_gpi_scroll_update_sw_gpi_out()
{
    if (disp_get_scrl_type() != DISP_SCRL_TYP_GPI)
        return;
    // Set before the popup test, so that if nothing is drawn now, the next unforced check still
    // redraws.
    GpiScrlMng.updateSwGpiOut = 1;
    if (!dsp_if_chk_dsp_popup())
        return;
    // The cursor is written directly, not through move_cursor, so the flag just set is not used
    // up.
    if (!disp_gpi_scroll_chk_cursor_port())
        first_line(&GpiScrlMng.cursor);
    dsp_if_scrl_trg(DSP_IF_SCRL_BASE);
}

void disp_gpi_scroll_make_line(char *text, UINT size, const GPI_SCRL_LINE *line, int prev_port)
{
    // A buffer of size 0 has no room even for the terminator.
    if (size == 0)
        return;
    text[0] = 0;
    const int port = line->port;
    if (port >= GPI_SCRL_PORT_NONE)
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    // Port part: the name on the first row of a port, the enable mark and
    // the port number.
    if (port != prev_port) {
        const uint8_t *raw = zek_init_get_gpi_port_name(zek_init_get_cur_init_data(), static_cast<uint8_t>(port));
        // The stored name is taken as 8 raw bytes that need not end in a zero, so it is copied and
        // terminated first.
        char src[9] = "";
        if (raw) {
            std::memcpy(src, raw, 8);
            src[8] = 0;
        }
        char name[9];
        disp_common_make_str(name, src, 8);
        std::snprintf(text, size, "[%s]  ", name);
    } else {
        // Twelve blanks match the brackets, an 8-character name and two blanks, which keeps the
        // later columns in line under the first row of the port.
        std::snprintf(text, size, "            ");
    }
    const bool enabled = dm && dm_get_gpi_port_enbl(dm, static_cast<uint32_t>(port)) == 1;
    append(text, size, "%s", enabled ? "* " : "  ");
    char num[8];
    // Ports and events count from 0 inside and from 1 on screen: port 0 event 0 reads "01-1. ".
    std::snprintf(num, sizeof(num), "%02u", static_cast<unsigned>(port + 1));
    append(text, size, "%s", num);
    // A port line ends after its number; so does any row when there is no current data.
    if (line->event >= GPI_SCRL_EVENT_PORT || !dm)
        return;
    const GPIEVT *evt = dm_get_gpi_event_data(dm, static_cast<uint32_t>(port), line->event);
    if (!evt)
        return;
    std::snprintf(num, sizeof(num), "-%u. ", static_cast<unsigned>(line->event + 1));
    append(text, size, "%s", num);
    make_event_time(text, size, dm, evt, port, line->event);
    make_event_r_time(text, size, evt, port, line->event);
    make_event_rpt_intvl(text, size, evt);
}

void disp_gpi_scroll_data(const DISP_LAYOUT_COL *col)
{
    INT h_up = 0, h_lo = 0;
    disp_gpi_scroll_get_up_lo_area_height(col->height, &h_up, &h_lo);
    // The area's own background is the starting value for the cursor row's colour.
    UINT cur_bkgd = col->bkgd_col;
    disp_get_bkgd_col_scrl_cur_edt(&cur_bkgd);
    const int line = static_cast<int>(col->line);
    const int column = static_cast<int>(col->column);
    const int width = static_cast<int>(col->width);
    if (h_up > 0)
        EGL_FillRectS(line, column, width, h_up, col->bkgd_col);
    EGL_TextFillRectS(line + h_up, column, "x", 2, col->font_col, width, cur_bkgd, EGL_ALIGN_LEFT, 0);
    if (h_lo > 0)
        EGL_FillRectS(line + h_up + 1, column, width, h_lo, col->bkgd_col);
    // With no cursor the area is still cleared and the cursor row drawn, but there is no text.
    if (GpiScrlMng.cursor.port >= GPI_SCRL_PORT_NONE)
        return;
    GPI_SCRL_DISP disp;
    disp_gpi_scroll_get_scrl_disp(&disp, h_up, h_lo);
    // Starting from "no port" makes the top visible row show its port name, even if earlier events
    // of that port lie above the area.
    int prev = GPI_SCRL_PORT_NONE;
    // Only rows that were filled are visited: with 10 rows above and 3 lines found there, drawing
    // starts at row 7.
    for (INT i = h_up - disp.top.step; i <= h_up + disp.end.step; i++) {
        if (i < 0 || i >= GPI_SCRL_LINE_MAX)
            continue;
        const GPI_SCRL_LINE &l = disp.line[i];
        if (l.port >= GPI_SCRL_PORT_NONE)
            continue;
        char text[160];
        disp_gpi_scroll_make_line(text, sizeof(text), &l, prev);
        prev = l.port;
        EGL_TextS(line + i, column + 2, text, 0, col->font_col);
    }
}
