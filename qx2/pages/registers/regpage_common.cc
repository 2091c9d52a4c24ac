// Shared pieces of the master snapshot and shotbox register pages.
#include "qx2/pages/registers/regpage_common.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

void current_register(const RegStorePage &p, const char *value)
{
    int n = RegisterList_Number(value);
    if (n >= 100 || n < 0) {
        Log_Output(4, LOGMOD_REGISTER_PAGES, "%s: current register %d ignored", p.who, n);
        return;
    }
    *p.sel = n - 1;
    LS_SetNowLine(p.list, *p.sel);
    if (*p.sel < 0)
        NB_InvalidVar(1);
    else
        NB_SetVar(1, n);
    BT_SetDisable(49, *p.sel < 0);
}

int layer_tabs_draw(int count, int layer, const char *(*tab)(int i))
{
    for (int i = 0; i < count; i++) {
        bool on = i == layer;
        SDL_Surface *pic = on ? G_PSELm_on : G_PSELm_off;
        if (pic)
            TDL_PutS(130 + 70 * i, 370, pic);
        if (on)
            TDL_SymbolS(138 + 70 * i, 381, tab(i), 4, 0x000000);
        else
            TDL_SymbolS(137 + 70 * i, 380, tab(i), 4, 0xFFFFFF);
    }
    TDL_UpdateRect(130, 370, 130 + 70 * count, 415);
    return 0;
}

int layer_hit(int x, int y, int count)
{
    if (y < 370 || y > 415)
        return -1;
    for (int i = 0; i < count; i++)
        if (x >= 130 + 70 * i && x < 190 + 70 * i)
            return i;
    return -1;
}

int lists_fill(int lists, int count, void (*fill)(int i), int (*exist)(int i))
{
    for (int list = 1; list <= lists; list++)
        LS_SetNData(list, count);
    for (int i = 0; i < count; i++) {
        fill(i);
        exist(i);
    }
    for (int list = 1; list <= lists; list++)
        LS_RedrawData(list);
    return 0;
}

} // namespace

int regpage_store_create(const RegStorePage &p, int flag)
{
    if (!flag) {
        Net_SendCommandFormat("remove %s", p.current_path);
        p.model_rule(0);
        p.list_close();
        return 1;
    }
    p.model_rule(1);
    p.single_init();
    p.list_read();
    Net_SendCommandFormat("add %s", p.current_path);
    if (*p.sel >= 0) {
        LS_SetNowLine(p.list, *p.sel);
        NB_SetVar(1, *p.sel + 1);
    } else {
        NB_InvalidVar(1);
    }
    BT_SetDisable(49, *p.sel < 0);
    p.layer_draw();
    return 0;
}

int regpage_store_proc(const RegStorePage &p, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_TICK:
        if (*p.layer_redraw)
            p.layer_draw();
        break;
    case MSG_TOUCHDOWN: p.layer_sel(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND: {
        const char *path = reinterpret_cast<const char *>(ax);
        const char *value = reinterpret_cast<const char *>(bx);
        if (!path)
            break;
        if (!std::strcmp(path, p.list_path))
            p.list_tly(value);
        else if (!std::strcmp(path, p.current_path))
            current_register(p, value ? value : "");
        break;
    }
    case LMSG_LISTSEL:
        if (ax != p.list || bx < 0 || bx >= p.count)
            break;
        *p.sel = static_cast<int>(bx);
        NB_SetVar(1, bx + 1);
        BT_SetDisable(49, 0);
        break;
    case LMSG_KNOBVAR:
        if (ax != 1 || bx < 1 || bx > p.count)
            break;
        *p.sel = static_cast<int>(bx) - 1;
        LS_SetNowLine(p.list, *p.sel);
        BT_SetDisable(49, 0);
        break;
    default: break;
    }
    return 0;
}

void regpage_list_header(int first_column, bool trimmed, const char *(*caption)(int c))
{
    for (int c = 0; c < REGPAGE_GRID_COLUMNS; c++) {
        LS_SetHeadStr(1, first_column + c, caption(c));
        bool off = trimmed && (c == 2 || c == 3);
        LS_HeaderDisable(1, first_column + c, off ? 1 : 0);
    }
}

int regpage_model_rule(int on, int *trimmed, int32_t *vqe3, int32_t *vqe4)
{
    if (on) {
        if (GL_VqeModel[0] == 5) {
            *vqe3 = -1;
            *vqe4 = -1;
            *trimmed = 1;
        }
        return 0;
    }
    if (!*trimmed)
        return 0;
    *trimmed = 0;
    return 1;
}

int regpage_single_init(const RegLists &l)
{
    l.tables_ready();
    *l.layout = 1;
    l.header();
    lists_fill(1, l.count, l.fill, l.exist);
    *l.layer_redraw = 1;
    return 0;
}

int regpage_dual_init(const RegLists &l)
{
    l.tables_ready();
    *l.layout = 2;
    return lists_fill(2, l.count, l.fill, l.exist);
}

int regpage_layer_draw(const RegLists &l)
{
    l.tables_ready();
    layer_tabs_draw(l.layers, *l.layer, l.tab);
    *l.layer_redraw = 0;
    return 0;
}

int regpage_layer_sel(const RegLists &l, int x, int y)
{
    int i = layer_hit(x, y, l.layers);
    if (i < 0)
        return 0;
    *l.layer = i;
    if (*l.layout == 1)
        regpage_single_init(l);
    *l.layer_redraw = 1;
    return 1;
}

int regpage_layer_tick(const RegLists &l)
{
    if (*l.layer_redraw && *l.layout == 1)
        regpage_layer_draw(l);
    return 0;
}

int regpage_edit_create(const RegEditPage &p, int flag)
{
    p.tables_ready();
    if (!flag) {
        p.set_knob_mode(0);
        p.restore_tables();
        if (p.open)
            *p.open = 0;
        return 1;
    }
    p.trim();
    if (*p.sel < 0)
        *p.sel = 0;
    NB_SetVar(1, *p.sel + 1);
    p.init();
    *p.knob_mode = 0;
    if (p.open)
        *p.open = 1;
    p.buttons();
    p.paint();
    return 0;
}

void regpage_edit_store(const RegEditPage &p)
{
    if (p.edit_locked()) {
        regpage_locked_error();
        return;
    }
    int sel = *p.sel < 0 ? 0 : *p.sel;
    p.keep_undo(sel);
    *p.undo_enable = 1;
    p.send_store(sel + 1, 0);
    p.buttons();
}

void regpage_edit_undo(const RegEditPage &p)
{
    if (!*p.undo_enable)
        return;
    int sel = *p.sel < 0 ? 0 : *p.sel;
    p.send_store(sel + 1, 1);
    p.undo_to_edit();
    p.keep_undo(sel);
    *p.register_redraw = *p.grid->redraw = 1;
    p.buttons();
}

int regpage_edit_proc(const RegEditPage &p, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_TICK:
        regpage_grid_tick(*p.grid, static_cast<int>(ax));
        p.paint();
        return 1;
    case MSG_TOUCHDOWN: p.touch(static_cast<int>(ax), static_cast<int>(bx)); return 1;
    case MSG_COMMAND: {
        const char *path = reinterpret_cast<const char *>(ax);
        if (path && !std::strcmp(path, p.list_path))
            p.list_tly(reinterpret_cast<const char *>(bx));
        return 1;
    }
    case LMSG_KNOBVAR: {
        int knob = static_cast<int>(ax), v = static_cast<int>(bx);
        if (knob != 1) {
            p.knob(knob, v);
        } else if (v >= 1 && v <= p.count) {
            *p.sel = v - 1;
            p.init();
            p.buttons();
        }
        return 1;
    }
    default: return 0;
    }
}

void regpage_edit_trim(int32_t *(*cell)(int r, int c))
{
    if (isSingleProc_DualLink() || SYS_3DMode == 1) {
        *cell(0, 2) = *cell(1, 2) = -1;
        if (SYS_RefSwrType == 32 || SYS_RefSwrType == 128)
            for (int c = 0; c < 3; c++)
                *cell(0, c) = *cell(1, c) = -1;
    }
    if (isSingleProc_DualLink_VQE() || SYS_3DMode == 1)
        for (int c : {2, 3, 6, 7})
            *cell(3, c) = -1;
}

int regpage_grid_reference(const RegEditGrid &g)
{
    for (int r = 0; r < g.rows; r++)
        for (int c = 0; c < REGPAGE_GRID_COLUMNS; c++)
            if (g.select[r][c] && g.region(r, c) >= 0)
                return g.region(r, c);
    return -1;
}

int regpage_grid_touch(const RegEditGrid &g, int x, int y)
{
    const int Y = g.all_y;
    bool swr = x >= 540 && x <= 599 && y >= Y && y <= Y + 38;
    bool all = x >= 610 && x <= 669 && y >= Y && y <= Y + 38;
    if (swr || all) {
        // Turns all the cells of the button off when one is on, else all on.
        bool any = false;
        for (int r = 0; r < g.rows; r++)
            for (int c = 0; c < REGPAGE_GRID_COLUMNS; c++)
                if ((all || g.switcher(r, c)) && g.region(r, c) >= 0 && g.select[r][c])
                    any = true;
        for (int r = 0; r < g.rows; r++)
            for (int c = 0; c < REGPAGE_GRID_COLUMNS; c++)
                if ((all || g.switcher(r, c)) && g.region(r, c) >= 0)
                    g.select[r][c] = any ? 0 : 1;
        *(swr ? g.swr_all_pushed : g.all_pushed) = 150;
    } else {
        if (x < 120 || y < 120)
            return 0;
        int c = (x - 120) / 70, r = (y - 120) / 50;
        if (c >= REGPAGE_GRID_COLUMNS || r >= g.rows || x >= 180 + 70 * c || y >= 160 + 50 * r)
            return 0;
        if (g.region(r, c) < 0)
            return 0;
        g.select[r][c] = !g.select[r][c];
        g.pushed[r][c] = 150;
    }
    *g.redraw = 1;
    return 1;
}

void regpage_grid_clear(const RegEditGrid &g)
{
    std::memset(g.select, 0, sizeof g.select[0] * g.rows);
    std::memset(g.pushed, 0, sizeof g.pushed[0] * g.rows);
    *g.swr_all_pushed = *g.all_pushed = 0;
}

void regpage_grid_tick(const RegEditGrid &g, int ms)
{
    int *all[] = {g.swr_all_pushed, g.all_pushed};
    for (int r = 0; r < g.rows; r++)
        for (int c = 0; c < REGPAGE_GRID_COLUMNS; c++)
            if (g.pushed[r][c] > 0 && (g.pushed[r][c] -= ms) <= 0) {
                g.pushed[r][c] = 0;
                *g.redraw = 1;
            }
    for (int *p : all)
        if (*p > 0 && (*p -= ms) <= 0) {
            *p = 0;
            *g.redraw = 1;
        }
}

void regpage_grid_cell_face(int x, int y, bool s, bool p)
{
    SDL_Surface *pic = s ? (p ? G_PDs_p1o1 : G_PDs_p0o1) : (p ? G_PDs_p1o0 : G_PDs_p0o0);
    if (pic)
        TDL_PutS(x, y, pic);
    else
        TDL_FillRectS(x, y, x + 59, y + 39, s ? 0xE48B1B : 0x556571);
}

void regpage_grid_all_buttons(const RegEditGrid &g)
{
    for (int k = 0; k < 2; k++) {
        int x = k ? 610 : 540, Y = g.all_y;
        bool p = *(k ? g.all_pushed : g.swr_all_pushed) > 0;
        SDL_Surface *pic = p ? G_PDs_enter_on : G_PDs_enter_off;
        if (pic)
            TDL_PutS(x, Y, pic);
        TDL_SymbolS(x + 8, Y + 6, k ? "ALL" : "SWR\nALL", 3, 0xFFFFFF);
    }
    TDL_UpdateRect(120, 120, 680, g.all_y + 39);
}

void regpage_edit_title(int number, const char *name, bool locked)
{
    TDL_FillRectS(120, 80, 680, 110, 0x00323C);
    char t[40];
    std::snprintf(t, sizeof t, "%d: %s", number, name);
    TDL_SymbolS(125, 87, t, 8, 0xFFFFFF);
    TDL_SymbolS(550, 90, "Lock", 4, locked ? 0xFFFFFF : 0x000000);
}

void regpage_locked_warning()
{
    PaneMessage_Create("Warning", 1,
                       "This operation will be cancelled, because the\nregister is locked.\n\nPlease change the "
                       "register status to be\nunlocked first.");
}

void regpage_locked_error()
{
    PaneMessage_Create("Error", 2,
                       "This operation is cancelled, because the\nregister is locked.\n\nPlease change the register "
                       "status to be\nunlocked first.");
}

int regpage_rename_text(const char *text, char *name, size_t size)
{
    ktr_strncpy(name, text ? text : "", static_cast<unsigned>(size));
    StrRegName(name);
    return name[0] ? 0 : -1;
}

const char *regpage_cut_path(const char *cmd, char *buf, size_t size)
{
    ktr_strncpy(buf, cmd ? cmd : "", static_cast<unsigned>(size));
    if (char *h = std::strchr(buf, '#'))
        *h = 0;
    return buf;
}
