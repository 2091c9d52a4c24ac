// Status display object: up to 18 status boxes of a page, each watching up
// to 50 menu items and redrawn by its own draw callback; and the drawing
// primitives the draw callbacks share.
#include "qx2/objects/objects.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/st_me_misc.h"
#include "qx2/pages/me/st_me_cliptrans.h"
#include "qx2/pages/vqe/st_vqe_comstatus.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps the page's status boxes in one pool that ends at the first id of 0 or less. ST_Create
// cancels the old subscriptions, copies a table into the pool and subscribes to its items; ST_Proc
// stores notified values in the boxes that watch them and marks those for redraw, and the next
// tick calls their draw callbacks. A mode notification can swap the whole table while the page
// stays open. The st_drw functions take their coordinates from the box and their font, background
// colour and offsets from the globals here, so a callback sets those before it draws.
int bgcen = 0, inven = 0, gryen = 0, s_font = 0, bgc_red = 0, bgc_green = 0, bgc_blue = 0, gry_rat = 200, dbpost_x = 0,
    dbpost_y = 0;
// 0 after a mode notification with non-zero first and second fields, -1 after one where either is
// zero.
int StatusRefModule = -1;
int32_t TrnModeStatus[2][3];
const StatusDef *StatusNowTbl = nullptr;
// Four entries for each M/E in the order of me_data, one for each name in pgm_data; five
// characters and the terminator each.
char st_val_data_backup[16][6] = {"K1234", "K1234", "K1234", "K1234", "K1234", "K1234", "K1234", "K1234",
                                  "K1234", "K1234", "K1234", "K1234", "K1234", "K1234", "K1234", "K1234"};
const char *const me_data[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
const char *const pgm_data[4] = {"PGM1", "PGM2", "PGM3", "PGM4"};

// GL_ST_area_update_draw takes an index into these rows and counts them up to the -1.
const StatusSelRow st_tbl_sel_check[] = {
    {98, 300, 165, 399, 254, st_drw_me_key_prockey_dpdl},
    {-1, 0, 0, 0, 0, nullptr},
};

namespace {

constexpr const char *ModePath = "VQE@Status@3D Param@Mode Status@Reference";
constexpr const char *KeyAssignPath = "Engineering Setup@Switcher@Config@PGM Config@List";

// Eighteen boxes and one more entry, so that a full pool still has room for its end mark.
StatusBox Status[19];

// Sends the subscriptions of the boxes (add) or cancels them (remove); an
// item that several boxes watch goes out once.
void walk(bool add)
{
    // A quarter of a megabyte, hence static rather than on the stack. Counting restarts at 0 on
    // each call, so old entries don't matter.
    static char seen[256][1024];
    int n = 0;
    // The mode item belongs to no box slot here; a pool that starts with box 65 asks for it
    // separately.
    if (Status[0].id == 65)
        Net_SendCommandFormat("%s %s", add ? "add" : "remove", ModePath);
    for (int i = 0; i < 18 && Status[i].id > 0; i++)
        for (int k = 0; k < 50; k++) {
            const char *c = Status[i].command[k];
            if (!c[0])
                continue;
            bool dup = false;
            for (int j = 0; j < n && !dup; j++)
                dup = !std::strcmp(seen[j], c);
            if (dup)
                continue;
            // Past 256 different items a new one is still sent but no longer remembered, so a
            // later box may send it again.
            if (n < 256)
                ktr_strncpy(seen[n++], c, sizeof seen[0]);
            if (add) {
                if (std::strstr(c, "Resizer") && !SYS_FmemV6)
                    continue;
                // Box 130 reads its items once instead of subscribing, which is why the remove
                // branch passes it over.
                Net_SendCommandFormat("%s %s", Status[i].id == 130 ? "read" : "add", c);
            } else if (Status[i].id != 130) {
                Net_SendCommandFormat("remove %s", c);
            }
        }
}

// The table that the mode bits m choose, or null.
const StatusDef *mode_table(int32_t m)
{
    // Bit 0x02 wins over 0x01. For 0x73 the source bit is set, 0x40 and 0x10 are both set, 0x80 is
    // clear and 0x20 set, so the global source table is chosen. 0x41 gives the local target table,
    // and 0x51 gives null because neither 0x80 nor 0x20 settles the kind.
    bool source = m & 0x02;
    if (!source && !(m & 0x01))
        return nullptr;
    bool b6 = m & 0x40, b4 = m & 0x10, b7 = m & 0x80, b5 = m & 0x20;
    int kind = 0; // 1 local, 2 global
    if (b6 && !b4)
        kind = 1;
    else if (b6 && b4)
        kind = b7 ? 1 : (b5 ? 2 : 0);
    else if (b4)
        kind = 2;
    if (kind == 0)
        return nullptr;
    if (source)
        return kind == 1 ? st_vqe_comstatus_localsrc : st_vqe_comstatus_glbsrc;
    return kind == 1 ? st_vqe_comstatus_localtrgt : st_vqe_comstatus_glbtrgt;
}

// Rebuilds the boxes from the table of the stored mode, on the
// effects-processor pages only.
void mode_follow()
{
    if ((GL_NowPage >> 24) != 0x41 || GL_NowPage == PAGE_VQE_NON_LINEAR)
        return;
    const StatusDef *t = mode_table(TrnModeStatus[0][0]);
    if (!t) {
        // The boxes stay as they are; only draws still waiting are dropped.
        for (int i = 0; i < 18 && Status[i].id > 0; i++)
            Status[i].redraw = 0;
        return;
    }
    StatusNowTbl = t;
    // ST_Create with a null table zeroes TrnModeStatus. Without this copy the next identical
    // notification would look like a change and rebuild the boxes again.
    int32_t keep[3];
    std::memcpy(keep, TrnModeStatus[0], sizeof keep);
    ST_Create(nullptr, 0);
    ST_Create(t, 0);
    std::memcpy(TrnModeStatus[0], keep, sizeof keep);
    // Needed because new boxes otherwise wait for their first value before they are drawn.
    ST_RedrawAll();
}

// The 3D-parameter mode notification; -1 when the value is not three
// fields.
int mode_notify(const char *value)
{
    char buf[1024];
    ktr_strncpy(buf, value, sizeof buf);
    // Room for one field more than the three that are accepted.
    char *f[4];
    if (SplitVars(buf, f, 4) != 3)
        return -1;
    // Text that is no hexadecimal number reads as 0 and so ends in the zero case below.
    auto hex = [](const char *s) { return static_cast<int32_t>(std::strtoul(s, nullptr, 16)); };
    int32_t a = hex(f[0]), b = hex(f[1]), c = hex(f[2]);
    // The stored mode and the boxes are kept, so the same mode coming back later doesn't rebuild
    // them.
    if (a == 0 || b == 0) {
        StatusRefModule = -1;
        return 0;
    }
    StatusRefModule = 0;
    int32_t m = TrnModeStatus[0][0];
    // When old and new mode share bit 0x80 or bit 0x20, only the low four bits are compared. With
    // an equal second field, 0xC1 followed by 0xD1 counts as unchanged; both choose the local
    // target table.
    bool same_kind = ((a & 0x80) && (m & 0x80)) || ((a & 0x20) && (m & 0x20));
    bool unchanged = b == TrnModeStatus[0][1] && (a == m || (same_kind && (a & 0x0F) == (m & 0x0F)));
    // Stored after the comparison, which needs the old values, and before mode_follow, which reads
    // the new ones.
    TrnModeStatus[0][0] = a;
    TrnModeStatus[0][1] = b;
    TrnModeStatus[0][2] = c;
    if (!unchanged)
        mode_follow();
    return 0;
}

// The touch rules of the clip-transition boxes, which have no jump page.
void cliptrans_touch(const StatusBox &b)
{
    uint32_t bank = GL_NowPage & 0xFF000000;
    // Only first letters are tested, and slot 4 goes before slot 5. Values not yet notified are
    // empty, so a touch before then does nothing. The slot numbers must match the command order of
    // the two tables.
    if (b.draw == st_drw_me_misc_cliptrans_bkgd && b.value[9][0] == 'F') {
        if (b.value[4][0] == 't')
            GL_CreatePage = bank | 0x510000;
        else if (b.value[5][0] == 't')
            GL_CreatePage = bank | 0x610000;
    } else if (b.draw == st_drw_me_misc_cliptrans_clip && b.value[0][0] == 'F') {
        GL_CreatePage = bank | 0x760001;
    }
}

// Each part must be 0 to 255 or it spills into its neighbour: 16, 32, 48 gives 0x102030.
uint32_t bg_colour() { return (static_cast<uint32_t>(bgc_red) << 16) | (static_cast<uint32_t>(bgc_green) << 8) | static_cast<uint32_t>(bgc_blue); }
int font() { return s_font ? 1 : 3; }
int margin() { return s_font ? 6 : 8; }
// The low 16 bits of the symbol size are taken as the width.
int text_w(const char *t) { return static_cast<int>(TDL_GetSymbolSize(t, font()) & 0xFFFF); }

// The two-line caption rule; false when the caption stays on one line.
bool split2(const char *t, char *a, char *b)
{
    size_t n = std::strlen(t);
    if (n < 13)
        return false;
    int cut = -1;
    // Starts at 1 so that a leading space can't give an empty first line. "Frame Memory 1" has 14
    // characters and a space at 5: "Frame" and "Memory 1". With no space at 1 to 8, the first four
    // characters form the first line. Both buffers must hold 16 bytes, and a longer second line is
    // cut to 15 characters.
    for (int i = 1; i <= 8 && i < static_cast<int>(n); i++)
        if (t[i] == ' ') {
            cut = i;
            break;
        }
    if (cut >= 0) {
        std::snprintf(a, 16, "%.*s", cut, t);
        std::snprintf(b, 16, "%.15s", t + cut + 1);
    } else {
        std::snprintf(a, 16, "%.4s", t);
        std::snprintf(b, 16, "%.15s", t + 4);
    }
    return true;
}

void band(int l, int r, int &L, int &R, StatusBox *box, int w)
{
    int width = box->x2 - box->x1;
    // Centres a span of w pixels, relative to the box's left edge and at least 5 from either side.
    // A box 99 wide with w 40 gives L 29 and R 69.
    L = (width - (w + 1)) / 2;
    if (L < 5)
        L = 5;
    R = L + w;
    if (R > width - 5)
        R = width - 5;
    (void)l;
    (void)r;
}

void two_line_square(StatusBox *box, const char *a, const char *b, uint32_t c)
{
    int w = std::max(text_w(a), text_w(b)) + 4;
    // Widens from the centre at 49 but stays inside the square from 26 to 73: a text 26 wide makes
    // w 30 and spans 34 to 64.
    int x1 = box->x1 + std::max(26, 49 - w / 2), x2 = box->x1 + std::min(73, 49 + w / 2);
    int y0 = box->y1 + 33, h = s_font ? 10 : 12;
    TDL_SymbolCS(x1, y0, x2, y0 + h, a, font(), c);
    TDL_SymbolCS(x1, y0 + h, x2, y0 + 2 * h, b, font(), c);
}

} // namespace

int ST_Create(const void *def, intptr_t)
{
    // Runs first, while the pool still holds the old commands. On the very first call the ids are
    // zero, so nothing is sent.
    walk(false);
    for (auto &b : Status)
        b.id = -1;
    const auto *t = static_cast<const StatusDef *>(def);
    if (!t) {
        // Emptying the page also forgets the mode; a create with a table leaves it alone, which
        // mode_follow relies on.
        std::memset(TrnModeStatus, 0, sizeof TrnModeStatus);
        return 1;
    }
    int n = 0, rows = 0;
    for (; t->id > 0; t++, rows++) {
        // Rows skipped below count too, so the limit is on table rows and n can't pass 18.
        if (rows == 18) {
            Log_Output(9, LOGMOD_ST, "Buffer overflow for ST Objects!!\n");
            break;
        }
        // Boxes 97 and 98 exclude each other: dual link on the effects processor leaves out 97,
        // otherwise 98 is left out.
        if ((t->id == 97 && isDualProc_DualLink_VQE()) || (t->id == 98 && !isDualProc_DualLink_VQE()))
            continue;
        StatusBox &b = Status[n++];
        b.id = t->id;
        b.x1 = t->x1, b.y1 = t->y1, b.x2 = t->x2, b.y2 = t->y2;
        b.draw = t->draw;
        for (int k = 0; k < 50; k++) {
            b.value[k][0] = 0;
            if (t->command[k]) {
                DecodeCommand(b.command[k], t->command[k], sizeof b.command[k]);
                b.hash[k] = Hash(b.command[k]);
            } else {
                b.command[k][0] = 0;
                b.hash[k] = -1;
            }
        }
        b.redraw = 0;
        b.jump_page = 0;
        if (t->jump_page) {
            // A box with a jump page may be drawn before any value arrives, so its callback must
            // cope with empty values.
            if (GL_ProcStatus[1])
                b.redraw = 1;
            uint32_t p = t->jump_page;
            // From page 0x12510000, a table entry of 0x610000 has 6 in bits 20 to 23 and takes
            // just the bank, giving 0x12610000. An entry of 0x020003 has 0 there and keeps the top
            // twelve bits, giving 0x12520003.
            b.jump_page = ((p >> 20) & 0xF) >= 5 ? ((GL_NowPage & 0xFF000000) | (p & 0x00FFFFFF))
                                                  : ((GL_NowPage & 0xFFF00000) | (p & 0x000FFFFF));
        }
    }
    Status[n].id = -1;
    walk(true);
    return 0;
}

int ST_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    if (msg == MSG_TICK) {
        for (int i = 0; i < 18 && Status[i].id > 0; i++)
            if (Status[i].redraw) {
                if (Status[i].draw)
                    Status[i].draw(&Status[i]);
                TDL_UpdateRect(Status[i].x1, Status[i].y1, Status[i].x2, Status[i].y2);
                // Cleared after the callback, so a callback can't ask for its own next draw by
                // setting redraw.
                Status[i].redraw = 0;
            }
    } else if (msg == MSG_TOUCHDOWN) {
        // A page change is already waiting; a second touch must not replace it.
        if (GL_CreatePage)
            return 0;
        for (int i = 0; i < 18 && Status[i].id > 0; i++) {
            StatusBox &b = Status[i];
            // The border pixels themselves don't count as inside.
            if (!(ax > b.x1 && ax < b.x2 && bx > b.y1 && bx < b.y2))
                continue;
            // A jump page always carries the bank in its top byte, so a smaller value means the
            // box has none.
            if (b.jump_page >= 0x01000000) {
                if ((b.jump_page & 0xF00F000F) == PAGE_ANY_KEY_SIGNAL_SELECT) {
                    // These are pool positions, not ids: adding, moving or skipping a table row
                    // before them changes which box sets the mode.
                    if (i == 6)
                        GL_FillSourceAssignMode = 0;
                    else if (i == 7)
                        GL_FillSourceAssignMode = 1;
                }
                GL_CreatePage = b.jump_page;
            } else {
                cliptrans_touch(b);
            }
            break;
        }
    } else if (msg == MSG_COMMAND && ax && bx) {
        const char *path = MsgText(ax), *value = MsgText(bx);
        // Handled apart and returned at once, since it may rebuild the pool that the loop below
        // walks through.
        if (!std::strcmp(path, ModePath))
            return mode_notify(value);
        // The value goes on to the boxes as well, which may watch the same item.
        if (!std::strcmp(path, KeyAssignPath))
            st_drw_me_misc_key_assign_tally_set(value);
        for (int i = 0; i < 18 && Status[i].id > 0; i++)
            for (int k = 0; k < 50; k++)
                if (Status[i].hash[k] == static_cast<int32_t>(cx) && !std::strcmp(Status[i].command[k], path)) {
                    ktr_strncpy(Status[i].value[k], value, sizeof Status[i].value[k]);
                    Status[i].redraw = 1;
                }
    }
    return 0;
}

int GL_ST_area_update_draw(int n)
{
    int rows = 0;
    while (st_tbl_sel_check[rows].id > 0)
        rows++;
    if (n < 0 || n >= rows)
        return 0;
    const StatusSelRow &r = st_tbl_sel_check[n];
    for (int i = 0; i < 18 && Status[i].id > 0; i++)
        if (Status[i].id == r.id && Status[i].draw == r.draw) {
            Status[i].redraw = 1;
            break;
        }
    return 0;
}

int st_drw_me_misc_key_assign_tally_set(const char *value)
{
    int g = 0;
    // The bank of the shown page gives the M/E; any other bank counts as the first.
    switch (GL_NowPage >> 24) {
    case 0x12: g = 1; break;
    case 0x13: g = 2; break;
    case 0x14: g = 3; break;
    default: break;
    }
    char buf[256];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[7];
    // Exactly six fields are accepted, and the first must name the M/E of the shown page; values
    // for other M/Es are left aside.
    if (SplitVars(buf, f, 7) != 6 || !std::strstr(f[0], me_data[g]))
        return -1;
    int out = -1;
    for (int i = 0; i < 4 && out < 0; i++)
        if (std::strstr(f[0], pgm_data[i]))
            out = i;
    if (out < 0)
        return -1;
    // On bank 0x12 a first field with "M/E-2" and "PGM3" gives g 1 and out 2, so entry 6. The last
    // four fields make up its text.
    st_me_key_assign_entry(st_val_data_backup[g * 4 + out], f + 2);
    return 0;
}

StatusBox *st_last_known(StatusBox *box, StatusBox *copy, int *valid)
{
    // Copies the whole box, over 100 KB, coordinates included; the kept copy therefore draws where
    // the box lay when it last had a value.
    if (is_tally(box)) {
        *copy = *box;
        *valid = 1;
        return box;
    }
    return *valid ? copy : nullptr;
}

void ST_RedrawAll()
{
    for (int i = 0; i < 18 && Status[i].id > 0; i++)
        Status[i].redraw = 1;
}

const StatusBox *ST_GetBox(int i)
{
    if (i < 0 || i >= 18)
        return nullptr;
    for (int j = 0; j <= i; j++)
        if (Status[j].id <= 0)
            return nullptr;
    return &Status[i];
}

int is_tally(const StatusBox *box)
{
    for (int k = 0; k < 50; k++)
        if (box->value[k][0])
            return 1;
    return 0;
}

void st_drw_background_areaname(StatusBox *box, int highlight, const char *caption)
{
    TDL_RectS(box->x1, box->y1, box->x2, box->y2, 0x100E18);
    TDL_RectS(box->x1 + 2, box->y1 + 2, box->x2 - 2, box->y2 - 2, highlight ? 0xE48B1B : 0x4D4D4D);
    TDL_FillRectS(box->x1 + 3, box->y1 + 3, box->x2 - 3, box->y2 - 3, highlight ? bg_colour() : 0x000000);
    st_drw_areaname_strings(box, caption);
}

void st_drw_areaname_strings(StatusBox *box, const char *caption)
{
    if (caption && caption[0])
        TDL_SymbolS(box->x1 + 7, box->y1 + 7, caption, 3, 0xFFFFFF);
}

void st_drw_recoats_grayout(StatusBox *box, int use_bg)
{
    // Starts below the caption so that the area name stays readable; dbpost_y moves the edge along
    // with a shifted picture.
    TDL_FillRectAS(box->x1 + 3, box->y1 + 19 + dbpost_y, box->x2 - 3, box->y2 - 3, use_bg ? bg_colour() : 0, gry_rat);
}

void st_drw_recoats_grayout_under_strings(StatusBox *box, int use_bg)
{
    // Covers just the text line under the centre picture, which st_drw_under_strings draws from 72
    // down.
    TDL_FillRectAS(box->x1 + 3, box->y1 + 70, box->x2 - 3, box->y2 - 3, use_bg ? bg_colour() : 0, gry_rat);
}

void st_drw_update_status(StatusBox *box) { TDL_UpdateRect(box->x1, box->y1, box->x2, box->y2); }

void st_drw_under_strings(StatusBox *box, const char *text, int invert)
{
    if (!text || !text[0])
        return;
    int p = margin(), L, R;
    band(0, 0, L, R, box, text_w(text) + p / 2);
    int bottom = s_font ? 82 : 84;
    // The white plate goes down before the black text and is half a margin wider on each side.
    if (invert)
        TDL_FillRectS(box->x1 + L - p / 2, box->y1 + 71, box->x1 + R + p / 2, box->y1 + (s_font ? 81 : 83), 0xFFFFFF);
    TDL_SymbolCS(box->x1 + L, box->y1 + 72, box->x1 + R, box->y1 + bottom, text, font(), invert ? 0 : 0xFFFFFF);
}

void st_drw_status_strings_wide(StatusBox *box, const char *text, int invert)
{
    if (!text)
        return;
    int p = margin(), L, R, h = s_font ? 10 : 12;
    char a[16], b[16];
    bool two = split2(text, a, b);
    int w = two ? std::max(text_w(a), text_w(b)) : text_w(text);
    band(0, 0, L, R, box, w + p / 2);
    uint32_t c = invert ? 0 : 0xFFFFFF;
    if (invert)
        TDL_FillRectS(box->x1 + L - p / 2, box->y1 + 31, box->x1 + R + p / 2, box->y1 + (two ? (s_font ? 51 : 55) : (s_font ? 41 : 43)), 0xFFFFFF);
    if (!two) {
        TDL_SymbolCS(box->x1 + L, box->y1 + 32, box->x1 + R, box->y1 + 32 + h, text, font(), c);
    } else {
        // The two lines are staggered: the first stops a margin short on the right, the second
        // starts a margin in from the left.
        TDL_SymbolCS(box->x1 + L, box->y1 + 32, box->x1 + R - p, box->y1 + 32 + h, a, font(), c);
        TDL_SymbolCS(box->x1 + L + p, box->y1 + 32 + h, box->x1 + R, box->y1 + 32 + 2 * h, b, font(), c);
    }
}

void st_drw_center_image_square(StatusBox *box, const char *text, int invert)
{
    if (invert)
        TDL_FillRectS(box->x1 + 26, box->y1 + 26, box->x1 + 73, box->y1 + 61, 0xFFFFFF);
    else
        TDL_RectS(box->x1 + 26, box->y1 + 26, box->x1 + 73, box->y1 + 61, 0xFFFFFF);
    if (!text || !text[0])
        return;
    uint32_t c = invert ? 0 : 0xFFFFFF;
    char a[16], b[16];
    const char *lf = std::strchr(text, '\n');
    // A line feed in the first 15 characters sets the break and overrides the automatic split; the
    // limit keeps the first line within its buffer.
    if (lf && lf - text < 15) {
        std::snprintf(a, sizeof a, "%.*s", static_cast<int>(lf - text), text);
        std::snprintf(b, sizeof b, "%.15s", lf + 1);
        two_line_square(box, a, b, c);
    } else if (split2(text, a, b)) {
        two_line_square(box, a, b, c);
    } else {
        TDL_SymbolCS(box->x1 + 26, box->y1 + 26, box->x1 + 73, box->y1 + 61, text, font(), c);
    }
}

void st_drw_bmpimage_strings(StatusBox *box, SDL_Surface *picture, const char *text)
{
    if (picture)
        TDL_PutS(box->x1 + 20 + dbpost_x, box->y1 + 20 + dbpost_y, picture);
    if (!text)
        return;
    char a[16], b[16];
    if (split2(text, a, b))
        two_line_square(box, a, b, 0xFFFFFF);
    else
        TDL_SymbolCS(box->x1 + 26, box->y1 + 26, box->x1 + 73, box->y1 + 61, text, font(), 0xFFFFFF);
}

void st_drw_status_strings(StatusBox *box, StatusLines *lines)
{
    int p = margin(), h = s_font ? 10 : 12;
    for (int i = 0; i < lines->count && i < 4; i++) {
        const char *t = lines->label[i];
        if (!t || !t[0])
            continue;
        // Lines are 15 pixels apart, so the third starts at 52 below the box top.
        int top = box->y1 + 22 + 15 * i;
        if (lines->invert[i])
            TDL_FillRectS(box->x1 + 10 - p / 2, top - 1, box->x2 - 15 + p / 2, top + h, 0xFFFFFF);
        TDL_SymbolWS(box->x1 + 10, top, (box->x2 - box->x1) - 25, t, font(), lines->invert[i] ? 0 : 0xFFFFFF);
        if (lines->grey[i])
            TDL_FillRectAS(box->x1 + 10, top - 1, box->x2 - 15, top + h, lines->bg ? bg_colour() : 0, gry_rat);
    }
}

static void values(StatusBox *box, StatusLines *lines, const char *sep, bool pitch)
{
    int p = margin(), h = s_font ? 10 : 12;
    int lw = 0, vw = 0;
    // All lines are measured before any is drawn, so that separators and values line up in common
    // columns.
    for (int i = 0; i < lines->count && i < 4; i++) {
        if (lines->label[i])
            lw = std::max(lw, text_w(lines->label[i]));
        if (lines->value[i])
            vw = std::max(vw, text_w(lines->value[i]));
    }
    // Labels end at 45 at the latest and values 15 before the right edge. With margin 8, labels 24
    // wide, values 30 wide and a box 99 wide, c1 is 38, c2 is 54, and c3 would be 88 but is held
    // at 84.
    int c1 = std::min(10 + lw + p / 2, 45), c2 = c1 + 2 * p, c3 = std::min(c2 + vw + p / 2, (box->x2 - box->x1) - 15);
    // Handed back to the caller, relative to the box's left edge.
    lines->value_left = c2;
    lines->value_right = c3;
    for (int i = 0; i < lines->count && i < 4; i++) {
        int top = box->y1 + 22 + 15 * i;
        if (lines->label[i] && lines->label[i][0]) {
            TDL_SymbolCS(box->x1 + 10, top, box->x1 + c1, top + h, lines->label[i], font(), 0xFFFFFF);
            TDL_SymbolCS(box->x1 + c1, top, box->x1 + c2, top + h, sep, font(), 0xFFFFFF);
        }
        if (lines->value[i] && lines->value[i][0]) {
            if (lines->invert[i])
                TDL_FillRectS(box->x1 + c2, top - 2, box->x1 + c3, top + h - 1, 0xFFFFFF);
            uint32_t c = lines->invert[i] ? 0 : 0xFFFFFF;
            if (pitch)
                TDL_SymbolPS(box->x1 + c2, top, 7, lines->value[i], font(), c);
            else
                TDL_SymbolWS(box->x1 + c2, top, c3 - c2, lines->value[i], font(), c);
            if (lines->grey[i])
                TDL_FillRectAS(box->x1 + c2, top - 2, box->x1 + c3, top + h - 1, lines->bg ? bg_colour() : 0, gry_rat);
        }
    }
}

void st_drw_status_values(StatusBox *box, StatusLines *lines) { values(box, lines, "=", false); }
void st_drw_status_values_keyAssign(StatusBox *box, StatusLines *lines) { values(box, lines, ":", true); }

void st_drw_center_image_wipe_position(StatusBox *box, int h, int v)
{
    // Maps -200 to 200 onto the outer frame, with v growing upwards; 0, 0 lands at 50, 44. The
    // inner frame is the range from -100 to 100: h 100 gives 62 and v 100 gives 35. Nothing is
    // clamped, so larger values draw outside the frame.
    int px = static_cast<int>(26 + 48.0 * (h + 200) / 400), py = static_cast<int>(62 - 36.0 * (v + 200) / 400);
    TDL_RectS(box->x1 + 26, box->y1 + 26, box->x1 + 74, box->y1 + 62, 0xFFFFFF);
    TDL_RectS(box->x1 + 38, box->y1 + 35, box->x1 + 62, box->y1 + 53, 0xFFFFFF);
    TDL_LineHS(box->x1 + 26, box->y1 + py, 49, 0xFFFFFF);
    TDL_LineVS(box->x1 + px, box->y1 + 26, 37, 0xFFFFFF);
    TDL_RectS(box->x1 + px - 1, box->y1 + py - 1, box->x1 + px + 1, box->y1 + py + 1, 0xFFFFFF);
}

void st_drw_center_image_effect_mainmask_box(StatusBox *box, int use_bg, double top, double left, double right,
                                             double bottom)
{
    // An empty or reversed mask draws nothing.
    if (!(top > bottom && right > left))
        return;
    // Percentages run from the centre of the square, 49.5 and 43.5: left -100 gives 26, right 100
    // gives 73, top 100 gives 26 and bottom -100 gives 61.
    double xm = (26 + 73) / 2.0, ym = (26 + 61) / 2.0;
    int l = static_cast<int>(xm + left / 100 * 47 / 2), r = static_cast<int>(xm + right / 100 * 47 / 2);
    int t = static_cast<int>(ym - top / 100 * 35 / 2), b = static_cast<int>(ym - bottom / 100 * 35 / 2);
    TDL_FillRectS(box->x1 + l, box->y1 + t, box->x1 + r, box->y1 + b, use_bg ? bg_colour() : 0xFFFFFF);
}

void ST_ResetState()
{
    // Empties the pool without sending any remove, unlike ST_Create with a null table.
    for (auto &b : Status)
        b.id = -1;
    StatusRefModule = -1;
    std::memset(TrnModeStatus, 0, sizeof TrnModeStatus);
    StatusNowTbl = nullptr;
    bgcen = inven = gryen = s_font = bgc_red = bgc_green = bgc_blue = dbpost_x = dbpost_y = 0;
    gry_rat = 200;
    for (auto &e : st_val_data_backup)
        std::memcpy(e, "K1234", 6);
}
