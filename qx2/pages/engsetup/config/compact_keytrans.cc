// The Compact Key Transition Module page (7321.25): the bank-row, place and
// key buttons drawn by the page, the banks and Multi Program 2 sides of the
// module rows, the key captions of every module from the notifications, the
// function list and knob, Set, Clear, Default and Copy To All Module.
#include "qx2/pages/engsetup/config/compact_keytrans.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/module/transmod.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Shows the eight key functions of one module out of 28, picked by a bank row and a place within
// it. Notifications fill the captions of every module and the bank and side of the four main rows,
// and repaint the affected button at once. Touches change only the local selection. Set, Clear,
// Default and Copy send puts, and the captions follow when the notifications return. The create
// function must run first, since it fills the number strings that the puts use.
CompactBankBtn Compact_BankSelect_BtnNo[7];
CompactBtn Compact_ModuleSelect_BtnNo[4];
// Indexed by module number, then key. Captions are the only record of a key's function, which is
// why copy_to_all has to translate them back.
CompactBtn Compact_KeyTrans_BtnNo[28][8];
// The first five rows are the entries of the list, in list order. The sixth is left out of the
// list but is needed to turn "NO ASSIGN" into an empty caption and back.
const CompactKeyFunction Compact_KeyTrans_RegName[6] = {
    {"WIPE", "WIPE", "WIPE"},           {"VQE", "VQE", "VQE"}, {"MIX", "MIX", "MIX"}, {"CUT", "CUT", "CUT"},
    {"K-SS 3/4", "K-SS 3/4", "K-SS\n  3/4"}, {"NO ASSIGN", "NO ASSIGN", ""},
};
// The create function resets only the key selection. Bank, place and list line keep their values,
// so the page reopens on the module last shown.
int Compact_BankSelect_BtnSel = 0, Compact_BankSelect_BtnOldSel = 0, Compact_ModuleSelect_BtnSel = 0,
    Compact_ModuleSelect_BtnOldSel = 0, Compact_KeyTrans_BtnSel = 0, Compact_KeyTrans_BtnOldSel = 0,
    Compact_KeyTrans_ListSel = 0;

#define CT_PATH "Engineering Setup@Panel@Config@Program Button@Compact Key Transition Module"

namespace {

constexpr const char *CompactKeyTransPath = CT_PATH;
constexpr const char *CompactBankVar[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
constexpr const char *CompactBankCaption[7] = {"1st Row\n", "2nd Row\n", "3rd Row\n", "4th Row\n",
                                               "Ext1",      "Ext2",      "Ext3"};
constexpr const char *CompactModuleCaption[4] = {"1st", "2nd", "3rd", "4th"};
// Wire names of the banks, paired by index with the short names in Melist. "No Assign" becomes an
// empty string, which compact_bank_label takes as no bank.
constexpr const char *Mecmd[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "No Assign"};
constexpr const char *Melist[5] = {"M/E1", "M/E2", "M/E3", "P/P", ""};
// Paired by index with MainSubside. "Main&Sub" and "No Assign" both give an empty side, so the
// label then names the bank alone.
constexpr const char *MainSubcmd[4] = {"Main", "Sub", "Main&Sub", "No Assign"};
constexpr const char *MainSubside[4] = {" M", " S", "", ""};
constexpr const char *MeAssignPrefix = "Engineering Setup@Panel@Config@M/E Assign@";
constexpr const char *MainSubPrefix = "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@";
constexpr uint32_t kBack = 0x100E18;

// Top comes before left here, unlike the argument order of the TDL calls.
struct Rect {
    int top, left, right, bottom;
};
constexpr Rect Compact_BankSelect_Pos[7] = {
    {116, 112, 176, 162}, {116, 182, 246, 162}, {116, 252, 316, 162}, {116, 322, 386, 162},
    {116, 406, 470, 162}, {116, 476, 540, 162}, {116, 546, 610, 162},
};
constexpr Rect Compact_ModuleSelect_Pos[4] = {
    {202, 112, 176, 248}, {202, 182, 246, 248}, {202, 252, 316, 248}, {202, 322, 386, 248}};
// Keys 0 to 3 form the left block of two by two and 4 to 7 the right one;
// Compact_KeyTrans_Line_Pos frames the two blocks.
constexpr Rect Compact_KeyTrans_Pos[8] = {
    {284, 112, 158, 330}, {284, 170, 216, 330}, {354, 112, 158, 400}, {354, 170, 216, 400},
    {284, 286, 332, 330}, {284, 344, 390, 330}, {354, 286, 332, 400}, {354, 344, 390, 400},
};
constexpr Rect Compact_KeyTrans_Line_Pos[2] = {{260, 102, 226, 424}, {260, 276, 400, 424}};

// Runs from 0 to 27. Bank button 5 (Ext2) with place 2 (3rd) gives 4 * 5 + 2 = 22.
int module_no() { return 4 * Compact_BankSelect_BtnSel + Compact_ModuleSelect_BtnSel; }
bool locked() { return SwrSetup_IsLocked() != 0; }

void update(const Rect &r) { TDL_UpdateRect(r.left, r.top, r.right, r.bottom); }

// A button's picture, fitted to its rectangle: the selection pictures are
// made for larger places on other pages, and whole they would reach over
// the neighbouring button, the bank frames and the key group frames.
void put_btn(const Rect &r, SDL_Surface *pic) { TDL_PutFitS(r.left, r.top, r.right, r.bottom, pic); }

void compact_bankmodule_drawbtn(const Rect &r, bool on, const char *text)
{
    put_btn(r, on ? G_PSELm_on : G_PSELm_off);
    TDL_SymbolCS(r.left, r.top, r.right - 2, r.bottom - 1, text, 3, on ? 0x000000 : 0xFFFFFF);
    update(r);
}

void draw_bank(int row, bool on)
{
    char text[90];
    compact_bank_label(row, text, sizeof text);
    compact_bankmodule_drawbtn(Compact_BankSelect_Pos[row], on, text);
}

void draw_place(int p, bool on)
{
    compact_bankmodule_drawbtn(Compact_ModuleSelect_Pos[p], on, Compact_ModuleSelect_BtnNo[p].caption);
}

void compact_keytrans_drawbtn(int k, bool on)
{
    const Rect &r = Compact_KeyTrans_Pos[k];
    // The caption of the selected key moves 2 pixels right and down.
    const int shift = on ? 2 : 0;
    put_btn(r, on ? G_PSELs_on : G_PSELs_off);
    // Takes the caption from the module on show, so a change of bank or place must be followed by
    // draw_keys.
    TDL_SymbolCS(r.left + shift, r.top + shift, r.right - 2, r.bottom - 1,
                 Compact_KeyTrans_BtnNo[module_no()][k].caption, 3, on ? 0x00DDD4 : 0xFFFFFF);
    update(r);
}

void draw_keys()
{
    for (int k = 0; k < 8; k++)
        compact_keytrans_drawbtn(k, k == Compact_KeyTrans_BtnSel);
}

void draw_frames()
{
    for (int k = 0; k < 8; k++) {
        const Rect &r = Compact_KeyTrans_Pos[k];
        // Keys are numbered 1 to 8 on the screen but 0 to 7 in the arrays and on the wire.
        TDL_SymbolCS(r.left, r.top - 14, r.right, r.top, NumStr(static_cast<unsigned>(k + 1)), 3, 0xFFFFFF);
    }
    TDL_PutS(420, 330, G_hidariya);
    const Rect &b = Compact_BankSelect_Pos[0], &m = Compact_ModuleSelect_Pos[0];
    pnl_group_frame(b.left, b.top, Compact_BankSelect_Pos[6].right, b.bottom, "Bank Select");
    pnl_group_frame(m.left, m.top, Compact_ModuleSelect_Pos[3].right, m.bottom, "Module Select");
    for (const Rect &f : Compact_KeyTrans_Line_Pos)
        TDL_RectS(f.left, f.top, f.right, f.bottom, 0xFFFFFF);
    TDL_UpdateRect(100, 90, 620, 430);
}

void select_key(int k)
{
    Compact_KeyTrans_BtnOldSel = Compact_KeyTrans_BtnSel;
    Compact_KeyTrans_BtnSel = k;
    // Off before on: when k is already the selected key, as can happen after Default, the button
    // must end up lit.
    compact_keytrans_drawbtn(Compact_KeyTrans_BtnOldSel, false);
    compact_keytrans_drawbtn(k, true);
}

void touch_down(int x, int y)
{
    if (locked())
        return;
    // The same span as the bank rectangles, whose bottom edge 162 is outside. A touch between two
    // buttons in this band ends here without effect.
    if (y >= 116 && y <= 161) {
        for (int i = 0; i < 7; i++) {
            const Rect &r = Compact_BankSelect_Pos[i];
            if (r.left <= x && x < r.right) {
                if (i != Compact_BankSelect_BtnSel) {
                    Compact_BankSelect_BtnOldSel = Compact_BankSelect_BtnSel;
                    Compact_BankSelect_BtnSel = i;
                    draw_bank(Compact_BankSelect_BtnOldSel, false);
                    draw_bank(i, true);
                    // Another bank means another module number, so all eight captions have to be
                    // drawn again. The selected key position stays.
                    draw_keys();
                }
                return;
            }
        }
        return;
    }
    // Outside both button bands only the keys are left to test. They lie in two rows, so top and
    // bottom are checked for each key.
    if (y < 202 || y > 247) {
        for (int k = 0; k < 8; k++) {
            const Rect &r = Compact_KeyTrans_Pos[k];
            if (r.left <= x && x < r.right && r.top <= y && y < r.bottom) {
                if (k != Compact_KeyTrans_BtnSel)
                    select_key(k);
                return;
            }
        }
        return;
    }
    for (int p = 0; p < 4; p++) {
        const Rect &r = Compact_ModuleSelect_Pos[p];
        if (r.left <= x && x < r.right) {
            if (p != Compact_ModuleSelect_BtnSel) {
                Compact_ModuleSelect_BtnOldSel = Compact_ModuleSelect_BtnSel;
                Compact_ModuleSelect_BtnSel = p;
                draw_place(Compact_ModuleSelect_BtnOldSel, false);
                draw_place(p, true);
                draw_keys();
            }
            return;
        }
    }
}

// Exact match against the first n texts, or -1. Callers use the index in a parallel table and must
// test for -1 first.
int index_of(const char *const *texts, int n, const char *value)
{
    for (int i = 0; i < n; i++)
        if (!std::strcmp(texts[i], value))
            return i;
    return -1;
}

void notified(const char *path, const char *value)
{
    if (GL_ScreenSaver_Now)
        return;
    // "No Assign" is the longest bank or side name, and its 9 characters just fit with the
    // terminator. The key functions below are compared with the full value instead.
    char v[10];
    ktr_strncpy(v, value, sizeof v);
    if (starts(path, MeAssignPrefix)) {
        const char *rest = path + std::strlen(MeAssignPrefix);
        int row = -1;
        for (int i = 0; i < 4; i++)
            if (std::strstr(rest, CompactBankVar[i]))
                row = i;
        const int b = index_of(Mecmd, 5, v);
        // Both the row and the bank must be known; otherwise the label stays as it was.
        if (row >= 0 && b >= 0) {
            ktr_strncpy(Compact_BankSelect_BtnNo[row].bank, Melist[b], sizeof Compact_BankSelect_BtnNo[row].bank);
            draw_bank(row, row == Compact_BankSelect_BtnSel);
        }
    }
    if (starts(path, MainSubPrefix)) {
        const char *rest = path + std::strlen(MainSubPrefix);
        int row = -1;
        // Only the four main rows can match, so the extension buttons get neither a bank nor a
        // side.
        for (int i = 0; i < 4 && row < 0; i++)
            if (std::strstr(rest, CompactBankVar[i]))
                row = i;
        const int s = index_of(MainSubcmd, 4, v);
        if (row >= 0 && s >= 0) {
            ktr_strncpy(Compact_BankSelect_BtnNo[row].side, MainSubside[s], sizeof Compact_BankSelect_BtnNo[row].side);
            draw_bank(row, row == Compact_BankSelect_BtnSel);
        }
    }
    if (starts(path, CT_PATH "@")) {
        const char *p = path + std::strlen(CT_PATH "@");
        // The item must be exactly two digits, "@" and one digit, such as "22@5". The tests run
        // left to right and stop at the first failure, so a short item is not read past its
        // terminator.
        if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9' || p[2] != '@' || p[3] < '0' || p[3] > '9' ||
            p[4] != '\0') {
            Log_Output(3, LOGMOD_PAGES, "compact key transition: item \"%s\" refused", p);
            return;
        }
        const int m = 10 * (p[0] - '0') + (p[1] - '0'), k = p[3] - '0';
        // Keeps the indexes inside the 28 by 8 array: 27 and 7 are the last valid values.
        if (m >= 28 || k > 7) {
            Log_Output(3, LOGMOD_PAGES, "compact key transition: item \"%s\" refused", p);
            return;
        }
        // A function that is not in the table shows as an empty caption.
        const char *caption = "";
        for (const CompactKeyFunction &f : Compact_KeyTrans_RegName)
            if (!std::strcmp(f.value, value)) {
                caption = f.caption;
                break;
            }
        ktr_strncpy(Compact_KeyTrans_BtnNo[m][k].caption, caption, sizeof Compact_KeyTrans_BtnNo[m][k].caption);
        // Draws key k of the module on show. If the notification was for another module, this
        // repaints the caption already there.
        compact_keytrans_drawbtn(k, k == Compact_KeyTrans_BtnSel);
    }
}

// Leaves the stored caption alone. Module 22, key 5 and "MIX" send "@22@5#MIX" behind the page
// path.
void put_key(int m, int k, const char *value)
{
    Net_SendCommandFormat("put %s@%02d@%s#%s", CompactKeyTransPath, m, Compact_KeyTrans_BtnNo[m][k].number, value);
}

void copy_to_all()
{
    const int sel = module_no();
    // Sends 28 * 8 = 224 puts, and the source module is among the targets.
    for (int i = 0; i < 28; i++)
        for (int g = 0; g < 8; g++)
            for (const CompactKeyFunction &f : Compact_KeyTrans_RegName)
                if (!std::strcmp(f.caption, Compact_KeyTrans_BtnNo[sel][g].caption)) {
                    put_key(i, g, f.value);
                    break;
                }
}

void button(const char *path)
{
    // The part behind the prefix has to equal the names in the button table below, spaces and
    // capitals included.
    const char *item = starts(path, "LOCAL@" CT_PATH "@") ? path + std::strlen("LOCAL@" CT_PATH "@") : nullptr;
    if (!item)
        return;
    const int m = module_no(), k = Compact_KeyTrans_BtnSel;
    if (!std::strcmp(item, "Set")) {
        // The list offers rows 0 to 4 only, so NO ASSIGN is put through Clear and not through Set.
        if (Compact_KeyTrans_ListSel >= 0 && Compact_KeyTrans_ListSel <= 4)
            put_key(m, k, Compact_KeyTrans_RegName[Compact_KeyTrans_ListSel].value);
    } else if (!std::strcmp(item, "Clear")) {
        put_key(m, k, "NO ASSIGN");
    } else if (!std::strcmp(item, "Default")) {
        // One command covers the whole module, with "Default" in place of the key number. The key
        // selection then returns to the first key.
        Net_SendCommandFormat("put %s@%02d@Default#NO ASSIGN", CompactKeyTransPath, m);
        select_key(0);
    } else if (!std::strcmp(item, "Copy To All Module")) {
        copy_to_all();
    }
}

void subscriptions(bool add)
{
    // Banks and sides are read on opening and have no matching remove; the 224 key items are added
    // and removed in full.
    if (add)
        for (const char *row : CompactBankVar) {
            Net_SendCommandFormat("read Engineering Setup@Panel@Config@M/E Assign@%s", row);
            Net_SendCommandFormat("read Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@%s", row);
        }
    for (int m = 0; m < 28; m++)
        for (int k = 0; k < 8; k++)
            Net_SendCommandFormat("%s %s@%02d@%d", add ? "add" : "remove", CompactKeyTransPath, m, k);
}

// Keeps list and knob in step: list rows count from 0, the knob from 1. A row outside 0 to 4
// leaves both as they were.
void list_row(int r)
{
    if (r < 0 || r > 4)
        return;
    Compact_KeyTrans_ListSel = r;
    NB_SetVar(1, r + 1);
}

} // namespace

// Builds the text of a bank button: the row name and, if a bank is assigned, the bank with its
// side in brackets. The row names end in a line break, so the bank stands on a second line.
void compact_bank_label(int row, char *out, size_t size)
{
    const CompactBankBtn &b = Compact_BankSelect_BtnNo[row];
    char text[90];
    if (!b.bank[0]) {
        std::snprintf(text, sizeof text, "%s", b.caption);
    } else {
        // Searches four entries only, leaving out the empty "No Assign" one.
        const int bank = index_of(Melist, 4, b.bank);
        const bool pp = bank == 3;
        // The query numbers the banks from P/P: index 3 gives (3 + 1) % 4 = 0, and M/E1 to M/E3
        // give 1 to 3. With a result of 0 or less, the side is not shown even if one is stored.
        if (bank >= 0 && isMP2SettingME((bank + 1) % 4) <= 0)
            std::snprintf(text, sizeof text, pp ? "%s   (%s)" : "%s  (%s)", b.caption, b.bank);
        else if (b.side[0])
            std::snprintf(text, sizeof text, pp ? "%s (%s%s)" : "%s(%s%s)", b.caption, b.bank, b.side);
        else
            std::snprintf(text, sizeof text, "%s  (%s)", b.caption, b.bank);
    }
    ktr_strncpy(out, text, size);
}

int pc_engsetup_panel_config_programbutton_compactkeytrans_proc(int msg, intptr_t ax, intptr_t bx, intptr_t,
                                                                intptr_t)
{
    switch (msg) {
    case MSG_TOUCHDOWN: touch_down(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND:
        if (ax && bx)
            notified(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            list_row(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            LS_SetNowLine(1, static_cast<int>(bx) - 1);
            list_row(LS_GetNowLine(1));
        }
        break;
    case LMSG_BTNSEL:
        // Only the path is needed here, because the path names the button and the value is not
        // used.
        if (ax)
            button(MsgText(ax));
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_programbutton_compactkeytrans_create(int on)
{
    if (!on) {
        subscriptions(false);
        return 1;
    }
    subscriptions(true);
    for (int r = 0; r < 5; r++) {
        // List row r must stay row r of Compact_KeyTrans_RegName, because Set uses the list line
        // directly as the table index.
        LS_SetData(1, 0, r, NumStr(static_cast<unsigned>(r + 1)));
        LS_SetData(1, 1, r, Compact_KeyTrans_RegName[r].list_name);
    }
    NB_SetMinMax(1, 1, 5);
    for (int i = 0; i < 7; i++) {
        CompactBankBtn &b = Compact_BankSelect_BtnNo[i];
        ktr_strncpy(b.number, NumStr(static_cast<unsigned>(i)), sizeof b.number);
        ktr_strncpy(b.caption, CompactBankCaption[i], sizeof b.caption);
        // Cleared so that the first drawing shows plain row names until the bank and side
        // notifications arrive.
        b.bank[0] = b.side[0] = '\0';
    }
    for (int p = 0; p < 4; p++) {
        ktr_strncpy(Compact_ModuleSelect_BtnNo[p].number, NumStr(static_cast<unsigned>(p)),
                    sizeof Compact_ModuleSelect_BtnNo[p].number);
        ktr_strncpy(Compact_ModuleSelect_BtnNo[p].caption, CompactModuleCaption[p],
                    sizeof Compact_ModuleSelect_BtnNo[p].caption);
    }
    for (auto &module : Compact_KeyTrans_BtnNo)
        for (int k = 0; k < 8; k++) {
            // put_key sends this string as the key number, so it has to be filled before the first
            // put.
            ktr_strncpy(module[k].number, NumStr(static_cast<unsigned>(k)), sizeof module[k].number);
            module[k].caption[0] = '\0';
        }
    Compact_KeyTrans_BtnSel = Compact_KeyTrans_BtnOldSel = 0;
    draw_keys();
    for (int i = 0; i < 7; i++)
        draw_bank(i, false);
    for (int p = 0; p < 4; p++)
        draw_place(p, false);
    // Drawn after the loops that draw every bank and place unlit, so the selection kept from the
    // last visit is the one left lit.
    draw_bank(Compact_BankSelect_BtnSel, true);
    draw_place(Compact_ModuleSelect_BtnSel, true);
    // The list line outlives the page, so list and knob are both set to it again, the knob one
    // higher.
    LS_SetNowLine(1, Compact_KeyTrans_ListSel);
    NB_SetVar(1, Compact_KeyTrans_ListSel + 1);
    draw_frames();
    // Copy To All Module writes every module: it is locked with the others.
    if (locked())
        for (int id : {49, 50, 51, 53})
            BT_SetDisable(id, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_config_programbutton_compactkeytrans = {
    pc_engsetup_panel_config_programbutton_compactkeytrans_proc,
    pc_engsetup_panel_config_programbutton_compactkeytrans_create};

// Id 1 is the number that the LS calls and the LISTSEL test use. The five rows match the list_row
// limits and the knob range.
const ListDef ls_engsetup_panel_config_programbutton_compactkeytrans[] = {
    {.id = 1, .columns = 2, .rows = 5, .x = 430, .y = 190, .caption = {"No", "Button Assign"}, .width = {40, 180},
     .single = 1, .scroll_top = 190, .scroll_bottom = 310},
    swrgrid::kListEnd,
};

// button compares what follows this prefix and "@", so a new button needs a branch there as well.
#define CT_LOCAL "LOCAL@" CT_PATH

const ButtonDef bt_engsetup_panel_config_programbutton_compactkeytrans[] = {
    swrgrid::grid(49, "Set", nullptr, BT_EXECUTE, CT_LOCAL "@Set#*"),
    swrgrid::grid(50, "Clear", nullptr, BT_EXECUTE, CT_LOCAL "@Clear#*"),
    swrgrid::grid(51, "Default", nullptr, BT_EXECUTE, CT_LOCAL "@Default#*"),
    swrgrid::grid(53, "Copy To\nAll Module", nullptr, BT_EXECUTE, CT_LOCAL "@Copy To All Module#*"),
    swrgrid::kButtonEnd,
};
// The range 1 to 5 is the same as in NB_SetMinMax and must change together with the number of list
// rows.
const KnobDef nb_engsetup_panel_config_programbutton_compactkeytrans[] = {
    {1, "Button\nAssign", 16, 1, 5, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
