// The macro attachment page: naming, ordering and showing the attachments
// the panel reports.
#include "qx2/pages/macro/macro_attach.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_log.h"
#include "qx2/pages/macro/macro_register.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

// Keeps a sorted list of the macro attachments reported by the panel and shows it with a header
// for the selected row. A report line is parsed into AttachCodeTmp, named from the code tables,
// and then added, replaced or removed in a fixed pool of entries; AttachPtr holds the display
// order as pointers into that pool. Sorting by group keeps the six areas contiguous, so a count
// and a top row describe each one. The pool exists between opening and closing the page, and lines
// that arrive without it are dropped.
AttachEntry *AttachCode = nullptr;
// Work entry for one report line. A line that cannot be named is dropped here without having
// touched the list.
AttachEntry AttachCodeTmp;
// The first AttachListN pointers are valid and sorted. Inserting and removing moves pointers,
// while the entries stay in their place in AttachCode.
AttachEntry *AttachPtr[ATTACH_MAX];
int AttachListN, AttachListSel, AttachButton, Attach_Redraw, Attach_RedrawOn, Attach_AllClear_PaneID;
int N_PP, N_ME1, N_ME2, N_ME3, N_AUX, N_OTHERS;
int TOP_PP, TOP_ME1, TOP_ME2, TOP_ME3, TOP_AUX, TOP_OTHERS;
const char *const BlockSelect[ATTACH_AREAS] = {"P/P", "M/E-1", "M/E-2", "M/E-3", "Aux", "Others"};

const ListDef ls_macro_attach_attach[] = {
    {.id = 1, .columns = 6, .rows = 10, .x = 100, .y = 96,
     .caption = {"No", "Block", "Button", "Reg", "Name", "Mode"}, .width = {28, 132, 260, 26, 68, 36}, .single = 1,
     .scroll_top = 96, .scroll_bottom = 340},
    {},
};

#define ATTACH_AREA(bid, cap, x)                                                                                    \
    {.id = bid, .caption = cap, .group = "Block Select", .type = BT_TOGGLE, .x1 = x, .y1 = 360, .x2 = (x) + 84,       \
     .y2 = 425, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,                    \
     .command = {"LOCAL@Macro@Attach@Attach@" cap "#*"}}
const ButtonDef bt_macro_attach_attach[] = {
    ATTACH_AREA(33, "P/P", 112),
    ATTACH_AREA(34, "M/E-1", 210),
    ATTACH_AREA(35, "M/E-2", 308),
    ATTACH_AREA(36, "M/E-3", 406),
    ATTACH_AREA(37, "Aux", 504),
    ATTACH_AREA(38, "Others", 602),
    {.id = 49, .caption = "All Clear", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Macro@Attach@Attach@All Clear#*"}},
    {},
};
#undef ATTACH_AREA

const KnobDef nb_macro_attach_attach[] = {
    {1, "No", 16, 1, 999, "Panel@Common@Knob0", 7},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcDef pc_macro_attach_attach = {pc_macro_attach_attach_proc, pc_macro_attach_attach_create};

namespace {

constexpr char kList[] = "Macro@Attachment@List";
constexpr char kAllClear[] = "Macro@Attachment@All Clear";
constexpr char kLocal[] = "LOCAL@Macro@Attach@Attach@";

// Counts and Tops share their index with BlockSelect and with the result of area_of, so the order
// must be the same in all of them.
int *const Counts[ATTACH_AREAS] = {&N_PP, &N_ME1, &N_ME2, &N_ME3, &N_AUX, &N_OTHERS};
int *const Tops[ATTACH_AREAS] = {&TOP_PP, &TOP_ME1, &TOP_ME2, &TOP_ME3, &TOP_AUX, &TOP_OTHERS};
char RowNo[ATTACH_MAX][12], RowReg[ATTACH_MAX][12];
int HeaderRedraw = 0;

// The high four bits of the group give the area: 0x23 is area 2, M/E-2. Groups from 0x50 up fall
// together into area 5, Others.
int area_of(int group) { return group < 0x50 ? group >> 4 : 5; }
bool pp_area(int group) { return group < 0x10; }

const AttachNameRow *find(const AttachNameRow *t, unsigned code, unsigned mask = 0xFFFF)
{
    // The table ends at a row with code 0xFFFF and no text. A row without text but with another
    // code is passed over, and code 0xFFFF with a text is a normal row. The mask strips flag bits
    // from the table code, not from the code looked for.
    for (; t->code != 0xFFFF || t->text; t++)
        if (t->text && (t->code & mask) == code)
            return t;
    return nullptr;
}

void append(AttachEntry *e, const char *text)
{
    const size_t n = std::strlen(e->button_name);
    // Writes over the end mark of the present name. A text that does not fit is cut off at the end
    // of the field.
    std::snprintf(e->button_name + n, sizeof e->button_name - n, "%s", text);
}

int name_xpt(AttachEntry *e)
{
    // The table codes are compared in their low 12 bits, so a larger code could not match. The two
    // top bits of the table row are flags, read below.
    if (e->code1 > 0xFFF)
        return -1;
    const AttachNameRow *r = find(XptButton1Table, e->code1, 0x0FFF);
    if (!r)
        return -1;
    const bool keyer = (r->code & 0x8000) != 0, utility = (r->code & 0x4000) != 0;
    std::string t = r->text;
    // Outside the P/P area the same table text speaks of keys instead of downstream keys. The
    // search goes on behind the replaced text.
    if (keyer && !pp_area(e->group))
        for (size_t p = t.find("DSK"); p != std::string::npos; p = t.find("DSK", p + 3))
            t.replace(p, 3, "KEY");
    append(e, t.c_str());
    // A utility row takes its second part from one table by the low 12 bits of code 2 and ignores
    // the upper four.
    if (utility) {
        const AttachNameRow *b = find(XptButton4Table, e->code2 & 0xFFFu);
        if (!b)
            return -1;
        append(e, b->text);
        return 0;
    }
    // Code 2 is split into its top four bits and the low 12: 0x3012 looks up 3 in one table and
    // 0x012 in the other.
    const AttachNameRow *s = find(XptButton2Table, static_cast<unsigned>(e->code2 >> 12));
    const AttachNameRow *x = find(XptButton3Table, e->code2 & 0xFFFu);
    if (!s || !x)
        return -1;
    append(e, keyer ? s->text : s->text2);
    append(e, x->text);
    return 0;
}

bool in(int v, std::initializer_list<int> set)
{
    for (int s : set)
        if (s == v)
            return true;
    return false;
}

bool fader_block(int b) { return (b >= 36 && b <= 39) || (b >= 53 && b <= 60); }

int name_trans(AttachEntry *e)
{
    // Fader blocks get an extra first part from the high byte of code 1.
    if (fader_block(e->block)) {
        const AttachNameRow *r = find(TransButton1Table, e->code1 & 0xFF00u);
        if (!r)
            return -1;
        append(e, r->text);
    }
    // The mask drops bits 8 to 11, which the fader lookup above has used. Code 1 0x0203 gives
    // 0x0200 there and 0x0003 here.
    const AttachNameRow *r2 = find(TransButton2Table, e->code1 & 0xF0FFu);
    if (!r2)
        return -1;
    append(e, pp_area(e->group) ? r2->text : r2->text2);
    // Code 2 0x0205 gives low 5 and type 2. The order of the tests below matters, because the last
    // branch takes what the special cases leave, such as low 12 in the P/P area.
    const unsigned low = e->code2 & 0xFF, type = (e->code2 >> 8) & 0xF;
    if (low == 7 && (in(e->block, {2, 3}) || fader_block(e->block))) {
        append(e, "TAKE");
    } else if (low == 8) {
        append(e, e->code1 == 0 ? "CUT" : !pp_area(e->group) ? "KEY_ON" : "DSK_ON");
    } else if (low >= 12 && low <= 15 && !pp_area(e->group)) {
        const char *k[4] = {"KEY1", "KEY2", "KEY3", "KEY4"};
        append(e, k[low - 12]);
    } else if (low <= 6 && type && in(e->block, {1, 2, 3, 6, 7, 8, 11, 12, 13, 16, 17, 18})) {
        const AttachNameRow *a = find(TransButton3Table, low), *b = find(TransButton5Table, type);
        if (!a || !b)
            return -1;
        append(e, a->text);
        append(e, b->text);
    } else {
        const AttachNameRow *a = find(TransButton3Table, low);
        if (!a)
            return -1;
        append(e, a->text);
    }
    return 0;
}

int name_pair(AttachEntry *e, const AttachNameRow *t1, const AttachNameRow *t2)
{
    // Without a first table code 1 is not looked at and the name has one part.
    const AttachNameRow *a = t1 ? find(t1, e->code1) : nullptr;
    const AttachNameRow *b = find(t2, e->code2);
    if ((t1 && !a) || !b)
        return -1;
    if (a)
        append(e, a->text);
    append(e, b->text);
    return 0;
}

void recompute_tops()
{
    // Running sum of the counts: 3, 0 and 2 entries give the tops 0, 3 and 3. Must follow each
    // change of a count, because the area lamps and buttons rely on the tops.
    int top = 0;
    for (int a = 0; a < ATTACH_AREAS; a++) {
        *Tops[a] = top;
        top += *Counts[a];
    }
}

// Display order: group, then code 1, then code 2.
long key(const AttachEntry *e) { return (static_cast<long>(e->group) << 32) | (static_cast<long>(e->code1) << 16) | e->code2; }

void lamp(int area, bool on)
{
    char line[96];
    std::snprintf(line, sizeof line, "%s%s#%s", kLocal, BlockSelect[area], on ? "true" : "false");
    SendDummyTally(line);
}

void follow_lamp()
{
    int area = 0;
    // An empty area shares its top row with the next one, so areas without entries are left out.
    // With an empty list the lamp goes to area 0, P/P.
    if (AttachListSel < AttachListN)
        for (int a = 0; a < ATTACH_AREAS; a++)
            if (*Counts[a] && *Tops[a] <= AttachListSel && AttachListSel < *Tops[a] + *Counts[a])
                area = a;
    // The old lamp goes off before AttachButton takes the new area, otherwise two areas would stay
    // lit.
    if (area != AttachButton)
        lamp(AttachButton, false);
    lamp(area, true);
    AttachButton = area;
}

void show_list()
{
    LS_ClearData(1);
    for (int i = 0; i < AttachListN; i++) {
        const AttachEntry *e = AttachPtr[i];
        std::snprintf(RowNo[i], sizeof RowNo[i], "%d", i + 1);
        std::snprintf(RowReg[i], sizeof RowReg[i], "%d", e->reg);
        LS_SetData(1, 0, i, RowNo[i]);
        LS_SetData(1, 1, i, e->block_name);
        LS_SetData(1, 2, i, e->button_name);
        LS_SetData(1, 3, i, RowReg[i]);
        LS_SetData(1, 4, i, e->reg_name);
        LS_SetData(1, 5, i, e->mode);
    }
    LS_SetNData(1, AttachListN);
    if (AttachListN > 0)
        LS_SetNowLine(1, AttachListSel < AttachListN ? AttachListSel : AttachListN - 1);
    // Knob values count from 1 and list rows from 0. An empty list uses the range 0 to 0, and the
    // knob handler ignores value 0.
    NB_SetMinMax(1, AttachListN > 0 ? 1 : 0, AttachListN);
    NB_SetVar(1, AttachListN > 0 ? AttachListSel + 1 : 0);
    follow_lamp();
    // The header is not drawn here but at the next tick, so a burst of report lines can share one
    // drawing.
    HeaderRedraw = 1;
}

void draw_header()
{
    TDL_FillRectS(100, 75, 268, 94, 0x323C);
    // Both fields are cleared first, so an empty list leaves them blank.
    TDL_FillRectS(270, 75, 650, 94, 0x323C);
    if (AttachListN <= 0 || AttachListSel >= AttachListN)
        return;
    char t[96];
    std::snprintf(t, sizeof t, "Block : %s", AttachPtr[AttachListSel]->block_name);
    TDL_SymbolS(105, 80, t, 2, 0xFFFFFF);
    std::snprintf(t, sizeof t, "Button : %s", AttachPtr[AttachListSel]->button_name);
    TDL_SymbolS(275, 80, t, 2, 0xFFFFFF);
}

void clear_all()
{
    // Zeroing the pool also frees it, since register 0 marks a free entry.
    if (AttachCode)
        std::memset(AttachCode, 0, sizeof(AttachEntry) * ATTACH_MAX);
    std::memset(AttachPtr, 0, sizeof AttachPtr);
    AttachListN = AttachListSel = 0;
    for (int a = 0; a < ATTACH_AREAS; a++) {
        *Counts[a] = *Tops[a] = 0;
        lamp(a, false);
    }
    LS_ClearData(1);
    NB_SetMinMax(1, 0, 0);
    NB_SetVar(1, 0);
    HeaderRedraw = 1;
}

void select_entry(int n)
{
    if (n < 0 || n >= AttachListN)
        return;
    AttachListSel = n;
    // From the first choice by the user the selection follows its entry when other rows come and
    // go. Until then it keeps its row number.
    Attach_RedrawOn = 1;
    LS_SetNowLine(1, n);
    NB_SetVar(1, n + 1);
    follow_lamp();
    HeaderRedraw = 1;
}

} // namespace

int attach_set_name(AttachEntry *e)
{
    const AttachBlockRow *b = nullptr;
    // The loop has no early exit, so the last row with this code would win if a code occurred
    // twice.
    for (const AttachBlockRow &r : BlockTable)
        if (r.code == e->block)
            b = &r;
    if (!b)
        return -1;
    std::snprintf(e->block_name, sizeof e->block_name, "%s", b->name);
    // Has to be set before the name is built, because the crosspoint and transition names depend
    // on the area.
    e->group = b->group;
    e->button_name[0] = '\0';
    // The low four bits of the kind choose how the codes are read. Kind 0 has no button name and
    // still counts as a success.
    switch (b->kind & 0x0F) {
    case 0: return 0;
    case 1: return name_xpt(e);
    case 2: return name_trans(e);
    case 3: return name_pair(e, nullptr, KeyframeButton2Table);
    case 4: return name_pair(e, JoystickButton1Table, JoystickButton2Table);
    case 5: return name_pair(e, nullptr, UtilityButton2Table);
    case 6: {
        const AttachNameRow *a = find(KeyPadButton1Table, e->code1);
        if (!a)
            return -1;
        std::snprintf(e->button_name, sizeof e->button_name, "%.48s", a->text);
        // Code 1 0xFF00 chooses the second table for code 2, and the other codes use the third.
        const AttachNameRow *c = find(e->code1 == 0xFF00 ? KeyPadButton2Table : KeyPadButton3Table, e->code2);
        if (!c)
            return -1;
        append(e, c->text);
        return 0;
    }
    default: return -1;
    }
}

int attach_take(const char *value)
{
    char work[256];
    ktr_strncpy(work, value, sizeof work);
    char *f[5] = {};
    const int n = split_report(work, f, 5);
    // Accepts a plain decimal number from 0 to hi. An empty field, trailing characters and a
    // negative or too large value are refused, so the casts below lose nothing.
    auto number = [](const char *t, long hi, long *out) {
        char *end = nullptr;
        const long v = std::strtol(t, &end, 10);
        if (end == t || *end || v < 0 || v > hi)
            return false;
        *out = v;
        return true;
    };
    // The fields are block, code 1, code 2, register and mode. Register 1 to 250 sets an
    // attachment, register 0 removes it.
    long block = 0, c1 = 0, c2 = 0, reg = 0;
    if (n < 5 || !number(f[0], 255, &block) || !number(f[1], 65535, &c1) || !number(f[2], 65535, &c2) ||
        !number(f[3], 250, &reg)) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "macro attachment: line \"%.64s\" dropped", value);
        return -1;
    }
    AttachEntry &t = AttachCodeTmp;
    t = AttachEntry{};
    t.block = static_cast<uint8_t>(block);
    t.code1 = static_cast<uint16_t>(c1);
    t.code2 = static_cast<uint16_t>(c2);
    t.reg = static_cast<uint8_t>(reg);
    // Register 1 is row 0 of MacroC. Register 0 has no row, so its name stays empty.
    if (reg >= 1)
        std::snprintf(t.reg_name, sizeof t.reg_name, "%.10s", MacroC[reg - 1].name);
    std::snprintf(t.mode, sizeof t.mode, "%.6s", f[4]);
    // Naming comes before the search below because it also sets the group, which is part of what
    // identifies an entry.
    if (attach_set_name(&t) != 0) {
        Log_Output(3, LOGMOD_MACRO_PAGES, "macro attachment: unknown codes %ld,%ld,%ld dropped", block, c1, c2);
        return -1;
    }
    if (!AttachCode)
        return -1;
    // Group, code 1 and code 2 identify an attachment and are also the sort key. A repeated report
    // can therefore replace its entry in place without upsetting the order.
    int at = -1;
    for (int i = 0; i < AttachListN; i++)
        if (AttachPtr[i]->group == t.group && AttachPtr[i]->code1 == t.code1 && AttachPtr[i]->code2 == t.code2)
            at = i;
    const int area = area_of(t.group);
    if (reg >= 1) {
        if (at >= 0) {
            *AttachPtr[at] = t;
        } else {
            AttachEntry *free_entry = nullptr;
            for (int i = 0; i < ATTACH_MAX && !free_entry; i++)
                if (AttachCode[i].reg == 0)
                    free_entry = &AttachCode[i];
            // The check on the count also protects the move below, which needs one unused pointer
            // at the end of AttachPtr.
            if (!free_entry || AttachListN >= ATTACH_MAX) {
                Log_Output(3, LOGMOD_MACRO_PAGES, "macro attachment: the list is full, line dropped");
                return -1;
            }
            *free_entry = t;
            // Finds the first entry that does not sort before the new one. The pointers from there
            // on move down one place, and with pos equal to AttachListN nothing moves.
            int pos = 0;
            while (pos < AttachListN && key(AttachPtr[pos]) < key(&t))
                pos++;
            std::memmove(&AttachPtr[pos + 1], &AttachPtr[pos], sizeof(AttachEntry *) * static_cast<size_t>(AttachListN - pos));
            AttachPtr[pos] = free_entry;
            AttachListN++;
            (*Counts[area])++;
            recompute_tops();
            // Keeps the user's entry selected: with row 4 selected, an insert at row 2 makes it
            // row 5.
            if (Attach_RedrawOn && AttachListSel >= pos && AttachListSel + 1 < AttachListN)
                AttachListSel++;
        }
    } else if (at >= 0) {
        // Gives the entry back to the pool; its pointer is then closed over. A removal that finds
        // no entry changes nothing.
        AttachPtr[at]->reg = 0;
        std::memmove(&AttachPtr[at], &AttachPtr[at + 1], sizeof(AttachEntry *) * static_cast<size_t>(AttachListN - at - 1));
        AttachListN--;
        AttachPtr[AttachListN] = nullptr;
        if (*Counts[area] > 0)
            (*Counts[area])--;
        recompute_tops();
        // A removal above the selection moves it up by one. If the selected entry itself goes, the
        // row number stays and the next entry takes its place.
        if (Attach_RedrawOn && AttachListSel > at)
            AttachListSel--;
    }
    // Needed after the last row was removed while it was selected. An empty list gives 0.
    if (AttachListSel >= AttachListN)
        AttachListSel = AttachListN > 0 ? AttachListN - 1 : 0;
    Log_Output(5, LOGMOD_MACRO_PAGES, "macro attachment: %s / %s register %ld %s (%d shown)", t.block_name,
               t.button_name, reg, t.reg_name, AttachListN);
    show_list();
    return 0;
}

int pc_macro_attach_attach_create(int on)
{
    if (!on) {
        GDL_Free(AttachCode);
        AttachCode = nullptr;
        // The pointers lead into the pool that was just freed, so they go with it.
        std::memset(AttachPtr, 0, sizeof AttachPtr);
        AttachListN = AttachListSel = 0;
        for (int a = 0; a < ATTACH_AREAS; a++)
            *Counts[a] = *Tops[a] = 0;
        Net_SendCommandFormat("remove %s", kList);
        Register_StatusReport(0);
        return 0;
    }
    // The zeroed memory makes the whole pool free from the start, as register 0 means free.
    AttachCode = static_cast<AttachEntry *>(GDL_Calloc(ATTACH_MAX, sizeof(AttachEntry)));
    AttachListN = AttachListSel = AttachButton = Attach_RedrawOn = 0;
    for (int a = 0; a < ATTACH_AREAS; a++)
        *Counts[a] = *Tops[a] = 0;
    Register_StatusReport(1);
    Net_SendCommandFormat("add %s", kList);
    NB_SetMinMax(1, 0, 0);
    NB_SetVar(1, 0);
    HeaderRedraw = 1;
    // Without the pool the page reports failure, and attach_take drops its lines.
    return AttachCode ? 0 : -1;
}

int pc_macro_attach_attach_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (HeaderRedraw) {
            HeaderRedraw = 0;
            draw_header();
        }
        break;
    case MSG_COMMAND: {
        if (!ax)
            break;
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        if (std::strcmp(path, kList) == 0)
            attach_take(value);
        else if (std::strcmp(path, kAllClear) == 0 && std::strcmp(value, "true") == 0)
            clear_all();
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1)
            select_entry(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        // The value is limited before the cast to int, and select_entry then refuses rows beyond
        // the present list.
        if (ax == 1 && bx >= 1)
            select_entry(static_cast<int>(std::min<intptr_t>(bx - 1, ATTACH_MAX - 1)));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // Paths of other pages are left aside. What follows the prefix is the button's own text,
        // compared with "All Clear" and the area names.
        if (std::strncmp(path, kLocal, sizeof kLocal - 1) != 0)
            break;
        const char *what = path + sizeof kLocal - 1;
        if (std::strcmp(what, "All Clear") == 0) {
            Attach_AllClear_PaneID = PaneYesNo_Create(
                "All Clear", 1, "This operation will cause all macro attach-\nment data to be cleared.\n\nContinue?");
            break;
        }
        // Jumps to the first entry of the area. An area without entries leaves the selection where
        // it is, and the lamp of the selection's area is sent again.
        for (int a = 0; a < ATTACH_AREAS; a++)
            if (std::strcmp(what, BlockSelect[a]) == 0 && *Counts[a] > 0)
                select_entry(*Tops[a]);
        follow_lamp();
        break;
    }
    case LMSG_PANEQUIT:
        // An id of 0 means that no question is open. The id is cleared for both answers, and
        // result 1 sends the clear command.
        if (Attach_AllClear_PaneID && ax == Attach_AllClear_PaneID) {
            Attach_AllClear_PaneID = 0;
            if (bx == 1)
                Net_SendCommandFormat("put %s#true", kAllClear);
        }
        break;
    case LMSG_REGISTER:
        // Refreshes the row of MacroC from which attach_take copies the register name.
        if (ax == REGREPORT_MACRO && cx >= 0 && cx < MACRO_REG_ROWS)
            macro_register_row(MacroC, static_cast<int>(cx));
        break;
    default: break;
    }
    return 0;
}
