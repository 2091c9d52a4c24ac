// GPI PORT SETTING page: title, cursor on the reaction or name column, and
// the seven columns drawn port by port from the item words.
#include "zekmain/dsp_if/dsp_if_gpi.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/lib/egl/egl.h"

// Draws a table of 32 ports, one line per port and one column per item. The full and the partial
// entry hand DspGpiFunc to the shared walkers of the setting screens; each column renderer there
// picks its own word of port bits and passes a per-port function to dsp_if_set_port_bits. The
// per-port functions read the switcher-side setting or the initial record and write one field. The
// order of the table follows _DSP_IF_GPI_FLG, so both have to change together.
const DSP_SET_FUNC DspGpiFunc[DSP_IF_GPI_MAX] = {
    dsp_if_gpi_title, dsp_if_gpi_cursor, dsp_if_gpi_gpino,    dsp_if_gpi_portno, dsp_if_gpi_type,
    dsp_if_gpi_timing, dsp_if_gpi_width, dsp_if_gpi_reaction, dsp_if_gpi_name,
};

namespace {

// As many as a UINT of 32 bits can flag, which lets one word serve a whole column.
constexpr UINT kPorts = 32;
// Counted from the layout's first line; port 0 stands here, directly below the column heads.
constexpr UINT kFirstLine = 3;
// The reaction mark stands five cells left of its field at 68, the name mark directly left of its
// field at 76.
constexpr UINT kReactionCursorCol = 63;
constexpr UINT kNameCursorCol = 75;

const char kTitle[] = "== GPI PORT SETTING ==";
const char kHead[] = "GPI NO   GPI PORT NO     TYPE       TIMING      WIDTH      REACTION      NAME";

// Position and size of a column in cells, counted from the layout's left edge.
struct Field {
    UINT column;
    UINT width;
};
constexpr Field kGpino = {8, 2}, kPortno = {18, 6}, kType = {32, 2}, kTiming = {44, 3}, kWidth = {56, 2},
                kReaction = {68, 2}, kName = {76, 10};

// Guards the per-port functions; name is the caller's name for the message. Port 31 passes, port
// 32 is reported.
bool port_ok(const char *name, UINT port)
{
    if (port < kPorts)
        return true;
    fprintf(stderr, "%s : Port(%u) Undef.\n", name, port);
    return false;
}

bool in_use(UINT port) { return zekKtrChkCtrlTrgtEditorGPIOut(static_cast<int>(port)); }

// Colour of a column that depends only on whether the port is in use.
UINT use_col(const DISP_LAYOUT_COL *l, UINT port) { return in_use(port) ? l->font_col : dsp_if_set_gray_col(); }

void field(const DISP_LAYOUT_COL *l, UINT port, int mode, const Field &f, const char *text, UINT colour)
{
    dsp_if_set_value(l, mode, kFirstLine + port, f.column, f.width, text, colour);
}

// The switcher-side setting of a port, null when it has none.
const _ZekKtrEditorGPIOUTSetting *setting(UINT port)
{
    // The null test comes first because the result points into the structure returned.
    const _ZekKtrGPIOUTSetting *g = zekKtrGetEditorGPIOUTSetting(static_cast<int>(port));
    return g ? &g->setting : nullptr;
}

// A port name of the record, terminated.
void port_name(char *dst, _ZEK_INIT_DATA *rec, UINT port)
{
    // Ten bytes are cleared and at most nine copied, so the last one stays as terminator. dst must
    // have room for ten; a missing name gives an empty string.
    std::memset(dst, 0, 10);
    const uint8_t *name = zek_init_get_gpi_port_name(rec, static_cast<uint8_t>(port));
    if (name)
        std::memcpy(dst, name, 9);
}

void items(UINT *port_flg, UINT word, const DISP_LAYOUT_COL *l, int mode,
           void (*f)(const DISP_LAYOUT_COL *, UINT, int))
{
    // word is the item's index in _DSP_IF_GPI_ITEM_FLG, two less than its place in DspGpiFunc
    // because title and cursor have no port word.
    dsp_if_set_port_bits(&port_flg[word], kPorts, 0, l, mode, f);
}

} // namespace

void dsp_if_all_gpi_main(DSP_IF_DATA *data)
{
    dsp_if_set_port_all_main(DspGpiFunc, DSP_IF_GPI_MAX, data->base_data.gpi.gpi_port_flg, DSP_IF_GPI_ITEM_MAX);
}

void dsp_if_gpi_main(DSP_IF_DATA *data)
{
    _DSP_IF_GPI_DATA &d = data->base_data.gpi;
    // The partial entry also passes the address of the main flag word, which the full redraw does
    // not need.
    dsp_if_set_port_part_main(DspGpiFunc, DSP_IF_GPI_MAX, &d.gpi_main_flg, d.gpi_port_flg);
}

// Drawn by full redraws only, which update the whole screen: no flush.
void dsp_if_gpi_title(UINT *, const DISP_LAYOUT_COL *l, int)
{
    EGL_TextS(static_cast<int>(l->line), static_cast<int>(l->column), kTitle, 0, l->font_col);
    EGL_TextS(static_cast<int>(l->line + 2), static_cast<int>(l->column + 6), kHead, 0, l->font_col);
}

void dsp_if_gpi_cursor(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // Only the low byte of the position is used as the port row.
    const UINT row = static_cast<UINT>(keycode_initmod_get_init_position()) & 0xFFu;
    if (row >= kPorts) {
        fprintf(stderr, "%s : Pos(%u) Undef.\n", "dsp_if_gpi_cursor", row);
        return;
    }
    // Only the reaction and name columns can hold the cursor, since the other columns are
    // read-only; another mode is reported and draws nothing.
    const int item = keycode_initmod_get_dlgmod();
    UINT col = 0;
    if (item == INIT_DLG_MODE_GPI_REACTION) {
        col = kReactionCursorCol;
    } else if (item == INIT_DLG_MODE_GPI_PORT_NAME) {
        col = kNameCursorCol;
    } else {
        fprintf(stderr, "%s : DlgMode(%u) Undef.\n", "dsp_if_gpi_cursor", static_cast<UINT>(item));
        return;
    }
    const int line = static_cast<int>(l->line + kFirstLine);
    // In a partial redraw the old mark may stand at another port or in the other column, so both
    // cursor columns are blanked over all 32 lines. The flush spans both: 75 - 63 + 1 = 13 cells.
    if (mode == DSP_SET_MODE_PART) {
        EGL_FillRectS(line, static_cast<int>(l->column + kReactionCursorCol), 1, static_cast<int>(kPorts), l->bkgd_col);
        EGL_FillRectS(line, static_cast<int>(l->column + kNameCursorCol), 1, static_cast<int>(kPorts), l->bkgd_col);
        dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, l->line + kFirstLine, l->column + kReactionCursorCol,
                             kNameCursorCol - kReactionCursorCol + 1, kPorts);
    }
    EGL_TextS(line + static_cast<int>(row), static_cast<int>(l->column + col), "x", 2, l->font_col);
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, l->line + kFirstLine + row, l->column + col, 1, 1);
}

void dsp_if_gpi_gpino(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 0, l, m, dsp_if_gpi_port_gpino); }
void dsp_if_gpi_portno(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 1, l, m, dsp_if_gpi_port_portno); }
void dsp_if_gpi_type(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 2, l, m, dsp_if_gpi_port_type); }
void dsp_if_gpi_timing(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 3, l, m, dsp_if_gpi_port_timing); }
void dsp_if_gpi_width(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 4, l, m, dsp_if_gpi_port_width); }
void dsp_if_gpi_reaction(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 5, l, m, dsp_if_gpi_port_reaction); }
void dsp_if_gpi_name(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 6, l, m, dsp_if_gpi_port_name); }

void dsp_if_gpi_port_gpino(const DISP_LAYOUT_COL *l, UINT port, int mode)
{
    if (!port_ok("dsp_if_gpi_port_gpino", port))
        return;
    char text[8];
    // Ports count from 0 inside and from 1 on the screen: port 0 reads " 1".
    std::snprintf(text, sizeof text, "%2u", port + 1);
    field(l, port, mode, kGpino, text, use_col(l, port));
}

// DCU, slot and port as "1-2. 3"; empty while the slot is 0. The text is
// kept to the field's six cells.
void dsp_if_gpi_port_portno(const DISP_LAYOUT_COL *l, UINT port, int mode)
{
    if (!port_ok("dsp_if_gpi_port_portno", port))
        return;
    const _ZekKtrEditorGPIOUTSetting *s = setting(port);
    // Without a setting the function returns before drawing, so the field is left as it was; type,
    // timing and width do the same.
    if (!s)
        return;
    char text[24] = "";
    // The DCU is stored from 0, slot and port are printed as stored: dcu 0, slot 2, port 3 give
    // "1-2. 3".
    if (s->slot != 0)
        std::snprintf(text, sizeof text, "%u-%u.%2u", s->dcu + 1u, static_cast<UINT>(s->slot),
                      static_cast<UINT>(s->port));
    text[kPortno.width] = '\0';
    field(l, port, mode, kPortno, text, use_col(l, port));
}

// Signal type as two glyphs of font 2.
void dsp_if_gpi_port_type(const DISP_LAYOUT_COL *l, UINT port, int mode)
{
    if (!port_ok("dsp_if_gpi_port_type", port))
        return;
    const _ZekKtrEditorGPIOUTSetting *s = setting(port);
    if (!s)
        return;
    const char *text = s->type == 2 ? "pq" : s->type == 3 ? "qp" : s->type == 4 ? "rs" : "";
    const UINT line = kFirstLine + port;
    // dsp_if_set_value takes no font, so clearing, drawing and flushing are done here one by one.
    // The clearing also leaves the field blank for a type without glyphs.
    dsp_if_set_field_clear(l, mode, line, kType.column, kType.width);
    if (text[0])
        EGL_TextS(static_cast<int>(l->line + line), static_cast<int>(l->column + kType.column), text, 2,
                  use_col(l, port));
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, l->line + line, l->column + kType.column, kType.width, 1);
}

void dsp_if_gpi_port_timing(const DISP_LAYOUT_COL *l, UINT port, int mode)
{
    if (!port_ok("dsp_if_gpi_port_timing", port))
        return;
    const _ZekKtrEditorGPIOUTSetting *s = setting(port);
    if (!s)
        return;
    // A value above 2 leaves the field blank.
    const char *text = s->timing == 0 ? "F1" : s->timing == 1 ? "F2" : s->timing == 2 ? "ANY" : "";
    field(l, port, mode, kTiming, text, use_col(l, port));
}

void dsp_if_gpi_port_width(const DISP_LAYOUT_COL *l, UINT port, int mode)
{
    if (!port_ok("dsp_if_gpi_port_width", port))
        return;
    const _ZekKtrEditorGPIOUTSetting *s = setting(port);
    if (!s)
        return;
    char text[8];
    // Type 4 shows a dash in place of the stored width.
    if (s->type == 4)
        std::snprintf(text, sizeof text, "%s", " -");
    else
        std::snprintf(text, sizeof text, "%2d", s->width);
    field(l, port, mode, kWidth, text, use_col(l, port));
}

void dsp_if_gpi_port_reaction(const DISP_LAYOUT_COL *l, UINT port, int mode)
{
    if (!port_ok("dsp_if_gpi_port_reaction", port))
        return;
    // The value shown comes from the drawn record; the current record serves only to choose the
    // colour, by whether the two differ.
    const uint8_t drawn = zek_init_get_gpi_rct_time(dsp_if_set_init_drawn(), static_cast<uint8_t>(port));
    const uint8_t cur = zek_init_get_gpi_rct_time(dsp_if_set_init_cur(), static_cast<uint8_t>(port));
    char text[8];
    std::snprintf(text, sizeof text, "%2d", drawn);
    field(l, port, mode, kReaction, text, dsp_if_set_val_col(l, drawn != cur, !in_use(port)));
}

void dsp_if_gpi_port_name(const DISP_LAYOUT_COL *l, UINT port, int mode)
{
    if (!port_ok("dsp_if_gpi_port_name", port))
        return;
    char drawn[10], cur[10];
    port_name(drawn, dsp_if_set_init_drawn(), port);
    port_name(cur, dsp_if_set_init_cur(), port);
    char name[12];
    disp_common_make_str(name, drawn, 8);
    char text[16];
    // Two brackets and eight characters fill the ten cells of kName.
    std::snprintf(text, sizeof text, "[%s]", name);
    // The comparison uses the stored names as copied by port_name, not the text prepared for
    // display.
    field(l, port, mode, kName, text, dsp_if_set_val_col(l, std::strcmp(drawn, cur) != 0, !in_use(port)));
}
