// The external bus link records, the name tables, the router number
// lookups, the shared notification handlers and the link row display.
#include "qx2/pages/engsetup/buslink/buslink.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps the state that the bus link pages share and turns notification texts into records and
// records into list cells. An accepted value is split into text fields and stored by link or
// matrix number, and numbers are parsed only when a cell or a router lookup needs them. The
// lookups combine a link's offset with the start held in the matrix record, so a row can show its
// router cells only once both records have been reported. buslink_tables_fill has to run before
// rows are drawn, because names and link numbers are read from the filled tables.
BusLinkRecord Buslink_LinkSt[64];
LinkMatrixRecord Buslink_Matrix[8];
// Holds the table of one matrix at a time; an entry carries no matrix number of its own.
LinkTableEntry Buslink_Xptassign[128];
NameRow Buslink_MasterBusName[128];
NameRow Buslink_SrcName[1024];
NameRow Buslink_DstName[1024];
NameRow Buslink_Xptsrc[128];
const char *const PanConExtPagepath = "Engineering Setup@Panel@Config@External Bus Link";
int PanConExtNowline = 0;
// Matrix text last reported for each link, against which a value turned on the knob but not yet
// sent is compared.
char Dmatrix[64][64];
const char *const Blank = " ";
const char *const Bar = "-";
const char *const Undef = "Undefined";

namespace {

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// A null source is stored as an empty string, so the name tables may contain null entries.
void copy64(char *dst, const char *src) { ktr_strncpy(dst, src ? src : "", 64); }

// Numbers start at 1 while names is read from index 0: row 0 gets number 1 and names[0]. A null
// table still gives numbered rows with empty names.
void fill(NameRow *rows, int count, char **names)
{
    for (int i = 0; i < count; i++) {
        copy64(rows[i].number, NumStr(static_cast<unsigned>(i + 1)));
        copy64(rows[i].name, names ? names[i] : "");
    }
}

// Row of name table `rows` for offset o in matrix m, whose start the
// matrix record gives in field `start` (source or destination).
const NameRow *router_row(const NameRow *rows, const char *o, const char *m, bool dst)
{
    // Offset and start both count from 1, so two is taken off: offset 3 with start 17 gives index
    // 18, the row numbered 19. The largest pair, 128 and 897, gives index 1023, the last row of
    // the 1024.
    long off, mat, start;
    if (!buslink_isnum(o, &off) || !buslink_isnum(m, &mat) || !in(off, 1, 128) || !in(mat, 1, 8))
        return nullptr;
    const LinkMatrixRecord &r = Buslink_Matrix[mat - 1];
    if (!buslink_isnum(dst ? r.dst_start : r.src_start, &start) || !in(start, 1, 897))
        return nullptr;
    return &rows[off + start - 2];
}

bool split(const char *path, const char *item, const char *value, char *buf, size_t size, char **f, int want)
{
    // The path must equal the page path plus the item exactly. The fields are split from the
    // caller's buf, and f needs room for want + 1 pointers, which is why callers declare one more
    // than they use.
    char full[128];
    std::snprintf(full, sizeof full, "%s%s", PanConExtPagepath, item);
    if (!path || std::strcmp(path, full))
        return false;
    ktr_strncpy(buf, value ? value : "", static_cast<unsigned>(size));
    long v;
    return SplitVars(buf, f, want + 1) == want && buslink_isnum(f[0], &v);
}

} // namespace

// Only the first character is tested: "12x" counts as 12, while "", " " and "-1" are refused. On
// refusal *v is left untouched, so callers must not read it unless the result is 1. An accepted
// value is never negative.
int buslink_isnum(const char *text, long *v)
{
    if (!text || !std::isdigit(static_cast<unsigned char>(text[0])))
        return 0;
    *v = std::strtol(text, nullptr, 10);
    return 1;
}

// BUS_ExtMaster is read from index 1 to 128, unlike the other name tables, which start at 0. A
// missing table or entry gives an empty name.
void buslink_names_fill()
{
    const bool no_mon = SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024;
    int row = 0;
    for (int e = 1; e <= 128 && row < 128; e++) {
        const char *name = BUS_ExtMaster ? BUS_ExtMaster[e] : nullptr;
        // A skipped entry takes no row, so later names move up: if entry 2 contains "MON", entry 3
        // lands in the row numbered 2.
        if (no_mon && name && std::strstr(name, "MON"))
            continue;
        copy64(Buslink_MasterBusName[row].number, NumStr(static_cast<unsigned>(row + 1)));
        copy64(Buslink_MasterBusName[row].name, name);
        row++;
    }
    // Rows left over after skipping still get their number and an empty name, which also clears
    // names from an earlier fill.
    for (; row < 128; row++) {
        copy64(Buslink_MasterBusName[row].number, NumStr(static_cast<unsigned>(row + 1)));
        Buslink_MasterBusName[row].name[0] = '\0';
    }
    fill(Buslink_SrcName, 1024, BUS_SBusSrc);
    fill(Buslink_DstName, 1024, BUS_SBusDst);
    fill(Buslink_Xptsrc, 128, BUS_XptSrc);
}

// The result points into the name table and changes with the next fill. Null means that the
// offset, the matrix or the matrix's source start is missing or out of range.
const char *buslink_get_srcno(const char *o, const char *m)
{
    const NameRow *r = router_row(Buslink_SrcName, o, m, false);
    return r ? r->number : nullptr;
}

const char *buslink_get_srcname(const char *o, const char *m)
{
    const NameRow *r = router_row(Buslink_SrcName, o, m, false);
    return r ? r->name : nullptr;
}

const char *buslink_get_dstno(const char *o, const char *m)
{
    const NameRow *r = router_row(Buslink_DstName, o, m, true);
    return r ? r->number : nullptr;
}

const char *buslink_get_dstname(const char *o, const char *m)
{
    const NameRow *r = router_row(Buslink_DstName, o, m, true);
    return r ? r->name : nullptr;
}

// 0 is a valid answer meaning no bus and reads "Undefined"; null is kept for text that is no
// number or lies above 128, so the caller can leave the cell empty.
const char *buslink_get_masterbusname(const char *number)
{
    long n;
    if (!buslink_isnum(number, &n))
        return nullptr;
    if (n == 0)
        return Undef;
    return in(n, 1, 128) ? Buslink_MasterBusName[n - 1].name : nullptr;
}

// Returns -1 when the path or the value does not fit this item, otherwise the link number counted
// from 1. A number outside 1-64 is logged and returned too, with nothing stored, so callers must
// check the range before using it as an index.
int buslink_busassign_tallyset(const char *path, const char *value)
{
    char buf[512];
    char *f[6];
    if (!split(path, "@Ext Link Bus Assign", value, buf, sizeof buf, f, 5))
        return -1;
    long v = 0;
    buslink_isnum(f[0], &v);
    // Narrowed only after the range check: 4294967299 is no link 3.
    const int n = v > INT_MAX ? INT_MAX : static_cast<int>(v);
    if (!in(v, 1, 64)) {
        Log_Output(3, LOGMOD_PAGES, "External Bus Link: link %.20s refused", f[0]);
    } else {
        BusLinkRecord &r = Buslink_LinkSt[n - 1];
        copy64(r.link, f[0]);
        copy64(r.matrix, f[1]);
        copy64(r.master, f[2]);
        copy64(r.linked, f[3]);
        copy64(r.fifth, f[4]);
    }
    return n;
}

// Returns the index counted from 0, unlike the link handler: a value starting with 3 gives 2. A
// refused matrix and a foreign item both give -1.
int buslink_matrixassign_tallyset(const char *path, const char *value)
{
    char buf[512];
    char *f[5];
    if (!split(path, "@Ext Link Matrix Assign", value, buf, sizeof buf, f, 4))
        return -1;
    long m = 0;
    buslink_isnum(f[0], &m);
    if (!in(m, 1, 8)) {
        Log_Output(3, LOGMOD_PAGES, "External Bus Link: matrix %.20s refused", f[0]);
        return -1;
    }
    LinkMatrixRecord &r = Buslink_Matrix[m - 1];
    copy64(r.matrix, f[0]);
    copy64(r.src_start, f[1]);
    copy64(r.dst_start, f[2]);
    copy64(r.level, f[3]);
    return static_cast<int>(m) - 1;
}

// index picks the record and row the list line, which differ on a page that shows a single link in
// row 0.
void buslink_link_listdisp(int list, int index, int row)
{
    if (!in(index, 0, 63) || row < 0)
        return;
    const BusLinkRecord &r = Buslink_LinkSt[index];
    const char *master = buslink_get_masterbusname(r.master);
    LS_SetData(list, 0, row, r.link);
    LS_SetData(list, 1, row, master ? master : "");
    long mat = 0, linked = 0;
    // Without a numeric matrix field the matrix cell is not written and keeps what it showed.
    const bool mat_num = buslink_isnum(r.matrix, &mat), linked_num = buslink_isnum(r.linked, &linked);
    if (mat_num)
        LS_SetData(list, 2, row, mat == 0 ? Bar : in(mat, 1, 8) ? r.matrix : Blank);
    const char *no = Blank, *name = Blank;
    if (mat_num && linked_num) {
        // Router cells need both numbers in range. A lookup that fails, for instance because the
        // matrix has no destination start yet, reads " " and "Undefined", the same as a link whose
        // linked number or matrix is 0.
        if (in(linked, 1, 128) && in(mat, 1, 8)) {
            no = buslink_get_dstno(r.linked, r.matrix);
            name = buslink_get_dstname(r.linked, r.matrix);
            no = no ? no : Blank;
            name = name ? name : Undef;
        } else if (linked == 0 || mat == 0) {
            name = Undef;
        }
    }
    LS_SetData(list, 3, row, no);
    LS_SetData(list, 4, row, name);
}

// Writes only the link numbers; matrix, master and linked fields reported earlier survive a page
// change.
void buslink_tables_fill()
{
    buslink_names_fill();
    for (int k = 0; k < 64; k++)
        copy64(Buslink_LinkSt[k].link, NumStr(static_cast<unsigned>(k + 1)));
}

// A page must pass the same flags with "remove" on closing as it passed with "add" on opening.
void buslink_items(const char *verb, bool bus, bool matrix, bool table)
{
    if (bus)
        Net_SendCommandFormat("%s %s%s", verb, PanConExtPagepath, "@Ext Link Bus Assign");
    if (matrix)
        Net_SendCommandFormat("%s %s%s", verb, PanConExtPagepath, "@Ext Link Matrix Assign");
    if (table)
        Net_SendCommandFormat("%s %s@Ext Link Xpt Table Assign", verb, PanConExtPagepath);
}

// True for a null path and for the pages' own button and knob paths, which contain "LOCAL" or
// "Panel@Common" and are not reports to store.
int buslink_foreign(const char *path)
{
    return !path || std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common");
}

void Buslink_Reset()
{
    for (auto &r : Buslink_LinkSt)
        r = {};
    for (auto &r : Buslink_Matrix)
        r = {};
    // Zeroes alone would not do here: video and key index 0 name a real crosspoint row, so -1
    // marks a main without an assignment.
    for (auto &e : Buslink_Xptassign) {
        e = {};
        copy64(e.source, Blank);
        e.video = e.key = -1;
    }
    for (auto &d : Dmatrix)
        d[0] = '\0';
    PanConExtNowline = 0;
}
