// Effects-processor 3D-parameter status: the two large tables of the VQE
// Status page (every local and every global 3D value) and the mode box of
// the effects-processor pages, which shows the three values of the one
// parameter the operator is adjusting. The draws keep no copy of their box:
// the mode box reads the mode the status display stored.
#include "qx2/pages/vqe/st_vqe.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/vqe/st_vqe_local.h"
#include "qx2/runtime/log.h"

#include <cstdio>
#include <cstring>

#define VQE_LOCAL "VQE@Status@3D Param@Local@"
#define VQE_GLOBAL "VQE@Status@3D Param@Global@"
#define L3(P) VQE_LOCAL P "@X", VQE_LOCAL P "@Y", VQE_LOCAL P "@Z"
#define G3(P) VQE_GLOBAL P "@X", VQE_GLOBAL P "@Y", VQE_GLOBAL P "@Z"

const StatusDef st_vqe_status[] = {
    {1, 100, 75, 699, 308, st_drw_vqe_status_local,
     {VQE_LOCAL "Size@X :-)", VQE_LOCAL "Size@Y :-)", VQE_LOCAL "Size@Z", L3("Aspect"), L3("Skew"),
      L3("Source Location"), L3("Target Location"), L3("Axis Location"), L3("Source Rotation"),
      L3("Target Rotation"), L3("Source Spin"), L3("Target Spin"), L3("Perspective"), L3("Target Loc/Size")},
     0},
    {1, 100, 315, 699, 500, st_drw_vqe_status_global,
     {VQE_GLOBAL "Size@X :-)", VQE_GLOBAL "Size@Y :-)", VQE_GLOBAL "Size@Z", G3("Source Location"),
      G3("Target Location"), G3("Axis Location"), G3("Source Rotation"), G3("Target Rotation"), G3("Source Spin"),
      G3("Target Spin"), G3("Perspective"), G3("Target Loc/Size")},
     0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

#undef L3
#undef G3
#undef VQE_LOCAL
#undef VQE_GLOBAL

namespace vqest {

void (*text_seen)(int x, int y, const char *text, uint32_t colour) = nullptr;

void put_text(int x, int y, int maxw, const char *text, int font, uint32_t colour)
{
    if (!text || maxw < 1)
        return;
    char line[1024];
    size_t n = 0;
    while (n + 1 < sizeof line && text[n] && text[n] != '\n' && text[n] != '\r')
        n++;
    std::memcpy(line, text, n);
    line[n] = 0;
    if (text_seen)
        text_seen(x, y, line, colour);
    TDL_SymbolWS(x, y, maxw, line, font, colour);
}

} // namespace vqest

namespace {

using vqest::Font;
using vqest::put_text;

constexpr uint32_t Black = 0x000000, White = 0xFFFFFF, Dark = 0x100E18, Orange = 0xE48B1B, Teal = 0x28B9AA;

const char *const LocalRows[12] = {"Size:",           "Aspect:",         "Skew:",         "Source Location:",
                                   "Target Location:", "Axis Location:",  "Source Rotation:", "Target Rotation:",
                                   "Source Spin:",     "Target Spin:",    "Perspective:",  "Target Loc/Size:"};
const char *const GlobalRows[10] = {"Size:",           "Source Location:", "Target Location:", "Axis Location:",
                                    "Source Rotation:", "Target Rotation:", "Source Spin:",     "Target Spin:",
                                    "Perspective:",    "Target Loc/Size:"};

// One parameter a mode can select: the key its notification carries and the
// name shown; its values are the mode box's values 3i, 3i+1, 3i+2.
struct Item {
    int32_t key;
    const char *name;
};
const Item TargetItems[] = {{0x01, "Loc XYZ"}, {0x02, "Loc Size"}, {0x04, "Rot"}, {0x08, "Spin"}, {0x80, "Pers"}};
const Item LocalSourceItems[] = {{0x01, "Loc XYZ"}, {0x02, "Loc Size"}, {0x04, "Rot"},  {0x08, "Spin"},
                                 {0x10, "Axis Loc"}, {0x20, "Skew"},    {0x40, "Asp"}};
const char *const Headings[4] = {"Local Target", "Local Source", "Global Target", "Global Source"};

struct ItemTable {
    const Item *items;
    int count;
};
// By mode kind: local target, local source, global target, global source
// (the global source carries the first five items of the local one).
const ItemTable KindItems[4] = {{TargetItems, 5}, {LocalSourceItems, 7}, {TargetItems, 5}, {LocalSourceItems, 5}};

void frame(const StatusBox *b)
{
    TDL_FillRectS(b->x1 + 1, b->y1 + 1, b->x2 - 1, b->y2 - 1, Black);
    TDL_RectS(b->x1, b->y1, b->x2, b->y2, Dark);
}

// A large table: the heading, then one row a parameter, every other row
// on a stripe; each value in its column, cut to the column.
int large_table(StatusBox *b, const char *heading, const char *const *rows, int count)
{
    int x1 = b->x1, y1 = b->y1;
    frame(b);
    put_text(x1 + 30, y1 + 5, 140, heading, Font, Orange);
    static const char *const Axes[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; a++)
        put_text(x1 + 190 + 100 * a, y1 + 5, 80, Axes[a], Font, White);
    for (int i = 0; i < count; i++) {
        if (i % 2 == 0)
            TDL_FillRectS(x1, y1 + 18 + 16 * i, b->x2, y1 + 35 + 16 * i, Dark);
        int y = y1 + 21 + 16 * i;
        put_text(x1 + 30, y, 140, rows[i], Font, White);
        for (int a = 0; a < 3; a++) {
            int x = x1 + 170 + 100 * a;
            int room = a < 2 ? 100 : b->x2 - x;
            put_text(x, y, room, b->value[3 * i + a], Font, White);
        }
    }
    return 0;
}

// The mode box of kind 0-3 (local target, local source, global target,
// global source).
int mode_box(StatusBox *b, int kind)
{
    frame(b);
    if (StatusRefModule != 0 && StatusRefModule != 1)
        return -1;
    const ItemTable &t = KindItems[kind];
    if (TrnModeStatus[0][0] != 0)
        for (int i = 0; i < t.count; i++)
            if (t.items[i].key == TrnModeStatus[0][1])
                return st_drw_vqestatus_value(b, t.items[i].name, i, kind);
    return st_drw_vqestatus_rect(b->x1, b->y1);
}

} // namespace

int st_drw_vqe_status_local(StatusBox *box) { return large_table(box, "Local", LocalRows, 12); }
int st_drw_vqe_status_global(StatusBox *box) { return large_table(box, "Global", GlobalRows, 10); }

int st_drw_vqe_localtrgt_status(StatusBox *box) { return mode_box(box, 0); }
int st_drw_vqe_localsrc_status(StatusBox *box) { return mode_box(box, 1); }
int st_drw_vqe_glbtrgt_status(StatusBox *box) { return mode_box(box, 2); }
int st_drw_vqe_glbsrc_status(StatusBox *box) { return mode_box(box, 3); }

int st_drw_vqestatus_value(StatusBox *box, const char *name, int item, int kind)
{
    if (kind < 0 || kind > 3)
        return -1;
    if (item < 0 || 3 * item + 2 >= 50) {
        Log_Output(3, LOGMOD_ST, "st_drw_vqestatus_value: item %d out of range\n", item);
        return -1;
    }
    int x1 = box->x1, y1 = box->y1, room = box->x2 - x1 - 1;
    put_text(x1 + 5, y1 + 8, room - 5, Headings[kind], Font, Orange);
    put_text(x1 + 9, y1 + 25, room - 9, name, Font, Teal);
    static const char Axes[3] = {'X', 'Y', 'Z'};
    for (int a = 0; a < 3; a++) {
        const char *v = box->value[3 * item + a];
        char line[1024];
        if (std::snprintf(line, sizeof line, v[0] == '-' ? "%c=%s" : "%c=  %s", Axes[a], v) < 0)
            continue;
        put_text(x1 + 13, y1 + 40 + 15 * a, room - 13, line, Font, White);
    }
    return 0;
}

int st_drw_vqestatus_rect(int x, int y)
{
    TDL_FillRectS(x, y, x + 99, y + 89, Dark);
    TDL_FillRectS(x + 2, y + 2, x + 97, y + 87, Black);
    return 0;
}
