// The Macro File page and its File Edit page.
#include "qx2/pages/file/pc_file_macro.h"

#include "qx2/pages/file/file_names.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/pages/macro/macro_register.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

int f_is_register = 1;

#define FILE_BT(bid, cap, kind, cmd, left)                                                                          \
    {.id = bid, .caption = cap, .type = kind, .x1 = left, .y1 = 448, .x2 = (left) + 84, .y2 = 513,                  \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// Side A's File Edit door of the Macro File page.
const ButtonDef bt_file_macro[] = {FILE_BT(7, "File Edit", BT_JMP, "LOCAL@File@Single@Detail A#*", 112), {}};
// The editing doors of the Macro File Edit page.
const ButtonDef bt_file_macro_detail[] = {
    FILE_BT(5, "On Line\nEdit", BT_JMP, "LOCAL@File@Single@OnlineEdit#*", 308),
    FILE_BT(6, "Off Line\nEdit", BT_JMP, "LOCAL@File@Macro@Detail@Off Line Edit#*", 406),
    {},
};
#undef FILE_BT

const PageProcDef pc_file_macro = {pc_file_macro_proc, pc_file_macro_create};
const PageProcDef pc_file_macro_detail = {pc_file_macro_detail_proc, pc_file_macro_detail_create};

namespace {

constexpr int kMacroGroup = 21;
constexpr char kEditMode[] = "Macro@Reg@On Line Edit@Macro Edit Mode";
constexpr char kRecall[] = "Macro@Reg@On Line Edit@Recall";
constexpr char kWorkXfer[] = "MYHOST:/tmp/MacroEdit/MacroEdit.PMR";

MacroRegRow Rows[MACRO_REG_ROWS];
char Numbers[MACRO_REG_ROWS][12];

bool is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
bool empty_row(int r) { return Rows[r].flag[0] == 'E' || Rows[r].flag[0] == 'e'; }
bool locked_row(int r) { return Rows[r].flag[0] == 'L'; }
bool list_is_register() { return DevC == STORE_REGISTER; }

void show_row(int list, int i)
{
    LS_SetData(list, 0, i, Numbers[i]);
    LS_SetData(list, 1, i, empty_row(i) ? "" : Rows[i].name);
}

// The list of a side that holds Register, from the register cache.
void list_init(int list)
{
    for (int i = 0; i < MACRO_REG_ROWS; i++) {
        std::snprintf(Numbers[i], sizeof Numbers[i], "%d", i + 1);
        std::snprintf(Rows[i].flag, sizeof Rows[i].flag, "E");
        Rows[i].name[0] = '\0';
        macro_register_row(Rows, i);
        show_row(list, i);
    }
    LS_SetNData(list, MACRO_REG_ROWS);
}

void select_row(int list, int &sel, int r)
{
    if (r < 0 || r >= MACRO_REG_ROWS) {
        Log_Output(3, LOGMOD_PAGES, "macro files: row %d refused", r + 1);
        return;
    }
    sel = r;
    LS_SetFromN(list, sel, 1, 3);
    NB_SetVar(1, sel + 1);
}

// The off-line door is closed for a register locked on Register.
void offedit_button()
{
    BT_SetDisable(6, list_is_register() && locked_row(ListSelC) ? 1 : 0);
}

void make_work_dir()
{
    if (mkdir(macro_work_dir(), 0755) != 0 && errno != EEXIST)
        Log_Output(3, LOGMOD_PAGES, "macro files: %s cannot be made", MacroEditDir);
}

// The file of register index `reg` named `name` in list C's store.
int register_file(int reg, const char *name, char *out, size_t size)
{
    RegisterFileInfo info{};
    info.number = reg;
    std::snprintf(info.name, sizeof info.name, "%.15s", name);
    return info2name_row(kMacroGroup, &info, out, DevC, "", size);
}

void open_offline_editor()
{
    MacroOffline_WorkFileHandedOver = 1;
    CreatePage(PAGE_MACRO_OFFLINE_EDIT);
    GL_Macro_Offline_RegStore = 0;
    MacroOffline_isHDDorMC = list_is_register() ? 0 : 1;
}

int run_list(FileListFn done)
{
    return list_is_register() ? File_ExecTransferList(&FileXferList, done, 0)
                              : File_ExecCopyList(&FileXferList, done, 0);
}

} // namespace

int macrodetail_offedit_sel_result(int, intptr_t)
{
    const bool ok = FileXferList && FileXferList->state == XFER_DONE;
    File_XferList_RemoveAll(&FileXferList);
    if (!ok) {
        Log_Output(3, LOGMOD_PAGES, "macro files: register %d could not be read", GL_Macro_Offline_MacroRegNo + 1);
        PaneMessage_Create("Error", 2, "The file was not able to be read.");
        return 0;
    }
    open_offline_editor();
    return 0;
}

int macrodetail_offedit_store_result(int, intptr_t)
{
    const bool ok = FileXferList && FileXferList->state == XFER_DONE;
    File_XferList_RemoveAll(&FileXferList);
    if (ok) {
        unlink(macro_work_file());
        MacroOffline_WorkFileHandedOver = 0;
        if (!GL_Macro_Offline_StoreSel) {
            list_init(1);
            select_row(1, ListSelC, ListSelC);
            offedit_button();
            return 0;
        }
    } else {
        Log_Output(3, LOGMOD_PAGES, "macro files: the work file could not be stored as register %d",
                   GL_Macro_Offline_MacroRegNo + 1);
        StoreError_PaneID = PaneMessage_Create("Error", 2, "It was not possible to make a file.");
        if (!GL_Macro_Offline_StoreSel)
            return 0;
    }
    GL_Macro_Offline_StoreSel = 0;
    GL_CreatePage = GL_Macro_Offline_ChangePageID;
    return 0;
}

void macrodetail_offedit_sel()
{
    unlink(macro_work_file());
    const int r = ListSelC;
    if (r < 0 || r >= MACRO_REG_ROWS)
        return;
    GL_Macro_Offline_MacroRegNo = r;
    if (!empty_row(r)) {
        std::snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: %s", r + 1, Rows[r].name);
        std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "%s", Rows[r].name);
        char src[256];
        if (register_file(r, Rows[r].name, src, sizeof src) < 0) {
            Log_Output(3, LOGMOD_PAGES, "macro files: no file name for register %d", r + 1);
            return;
        }
        make_work_dir();
        File_XferList_RemoveAll(&FileXferList);
        File_XferList_Add(&FileXferList, src, kWorkXfer);
        if (run_list(macrodetail_offedit_sel_result) < 0)
            macrodetail_offedit_sel_result(0, 0);
        return;
    }
    std::snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: MCRO%d", r + 1, r + 1);
    std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO%d", r + 1);
    // The work file's folder is made directly, not through a shell.
    make_work_dir();
    FILE *f = std::fopen(macro_work_file(), "w");
    if (!f) {
        Log_Output(3, LOGMOD_PAGES, "macro files: the work file could not be made");
        return;
    }
    const bool written = std::fprintf(f, "PNL 0001PNL_%04d.PMR%s\n", r + 1, GL_Macro_Offline_OriginalName) > 0;
    if (std::fclose(f) != 0 || !written) {
        Log_Output(3, LOGMOD_PAGES, "macro files: the work file could not be written");
        unlink(macro_work_file());
        return;
    }
    open_offline_editor();
}

void macrodetail_offedit_storecheck()
{
    if (!FileExist(macro_work_file()))
        return;
    if (!MacroOffline_WorkFileHandedOver) {
        // Not made for the editor in this run: the register it would go to
        // is not known, so it is not stored over one.
        if (unlink(macro_work_file()) == 0)
            Log_Output(3, LOGMOD_PAGES, "macro files: a work file left from an earlier run was removed unstored");
        else
            Log_Output(3, LOGMOD_PAGES, "macro files: a work file left from an earlier run could not be removed");
        return;
    }
    RefreshScreen();
    char dst[256];
    if (register_file(GL_Macro_Offline_MacroRegNo, GL_Macro_Offline_OriginalName, dst, sizeof dst) < 0) {
        Log_Output(3, LOGMOD_PAGES, "macro files: no file name for register %d", GL_Macro_Offline_MacroRegNo + 1);
        return;
    }
    File_XferList_RemoveAll(&FileXferList);
    File_XferList_Add(&FileXferList, kWorkXfer, dst);
    if (run_list(macrodetail_offedit_store_result) < 0)
        macrodetail_offedit_store_result(0, 0);
}

void macro_set_onlineeditbutton_grayout()
{
    const int r = ListSelC;
    bool on = f_is_register && r >= 0 && r < MACRO_REG_ROWS && r <= 98 && !locked_row(r);
    if (on)
        on = GL_Macro_Online_EditModeEnable ? GL_Macro_Online_MacroRegNo == r + 1 : true;
    BT_SetDisable(5, on ? 0 : 1);
}

void macro_online_edit_sel()
{
    GL_Macro_Online_MacroRegNo = ListSelC + 1;
    for (int i = 0; i < 99; i++)
        std::snprintf(GL_Macro_Online_MacroRegName[i], sizeof GL_Macro_Online_MacroRegName[i], "%.63s",
                      empty_row(i) ? "" : Rows[i].name);
    GL_Macro_Online_TrueOrFalse = 1;
    CreatePage(PAGE_MACRO_ONLINE_EDIT);
}

void macro_proc_tally(const char *path, const char *value)
{
    if (!path || !value)
        return;
    if (is(path, kEditMode)) {
        if (is(value, "false"))
            GL_Macro_Online_EditModeEnable = 0;
        else if (is(value, "true")) {
            GL_Macro_Online_EditModeEnable = 1;
            if (list_is_register() && GL_Macro_Online_MacroRegNo >= 1 && GL_Macro_Online_MacroRegNo <= MACRO_REG_ROWS)
                select_row(1, ListSelC, GL_Macro_Online_MacroRegNo - 1);
        } else
            Log_Output(3, LOGMOD_PAGES, "macro files: edit mode \"%s\" refused", value);
        macro_set_onlineeditbutton_grayout();
    } else if (is(path, kRecall)) {
        char *end = nullptr;
        const long n = std::strtol(value, &end, 10);
        if (end == value || *end || n < 0 || n > MACRO_REG_ROWS) {
            Log_Output(3, LOGMOD_PAGES, "macro files: recall of register \"%s\" refused", value);
            return;
        }
        GL_Macro_Online_MacroRegNo = static_cast<int>(n);
        if (GL_Macro_Online_EditModeEnable && list_is_register()) {
            if (n >= 1)
                select_row(1, ListSelC, static_cast<int>(n) - 1);
            macro_set_onlineeditbutton_grayout();
        }
    }
}

// ---- the Macro File page ----

int pc_file_macro_create(int enter)
{
    if (!enter) {
        Register_StatusReport(0);
        return 1;
    }
    Register_StatusReport(1);
    RegionGrp = kMacroGroup;
    BA_SetRegionGrp(kMacroGroup);
    list_init(1);
    select_row(1, ListSelA, ListSelA);
    return 0;
}

int pc_file_macro_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case LMSG_LISTSEL:
        if (ax == 1)
            select_row(1, ListSelA, static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            select_row(1, ListSelA, static_cast<int>(bx) - 1);
        break;
    case LMSG_BTNSEL:
        if (ax && is(MsgText(ax), "LOCAL@File@Single@Detail A")) {
            // Side C takes side A's store and row.
            DevC = STORE_REGISTER;
            ListSelC = ListSelA;
            CreatePage(PAGE_MACRO_FILE_EDIT);
        }
        break;
    case LMSG_REGISTER:
        if (ax == REGREPORT_MACRO && cx >= 0 && cx < MACRO_REG_ROWS) {
            macro_register_row(Rows, static_cast<int>(cx));
            show_row(1, static_cast<int>(cx));
            LS_RedrawData(1);
        }
        break;
    default: break;
    }
    return 0;
}

// ---- the Macro File Edit page ----

int pc_file_macro_detail_create(int enter)
{
    if (!enter) {
        Net_SendCommandFormat("remove %s", kRecall);
        Net_SendCommandFormat("remove %s", kEditMode);
        Register_StatusReport(0);
        return 1;
    }
    Register_StatusReport(1);
    RegionGrp = kMacroGroup;
    BA_SetRegionGrp(kMacroGroup);
    if (GL_Macro_Offline_RegStore)
        DevC = STORE_REGISTER;
    list_init(1);
    select_row(1, ListSelC, ListSelC);
    macrodetail_offedit_storecheck();
    GL_Macro_Offline_RegStore = 0;
    f_is_register = list_is_register() ? 1 : 0;
    GL_Macro_Online_MacroRegNo = 0;
    GL_Macro_Online_TrueOrFalse = 0;
    Net_SendCommandFormat("add %s", kEditMode);
    Net_SendCommandFormat("add %s", kRecall);
    offedit_button();
    macro_set_onlineeditbutton_grayout();
    return 0;
}

int pc_file_macro_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax)
            macro_proc_tally(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            select_row(1, ListSelC, static_cast<int>(bx));
        offedit_button();
        macro_set_onlineeditbutton_grayout();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            select_row(1, ListSelC, static_cast<int>(bx) - 1);
        offedit_button();
        macro_set_onlineeditbutton_grayout();
        break;
    case LMSG_BTNSEL:
        if (!ax)
            break;
        if (is(MsgText(ax), "LOCAL@File@Macro@Detail@Off Line Edit"))
            macrodetail_offedit_sel();
        else if (is(MsgText(ax), "LOCAL@File@Single@OnlineEdit"))
            macro_online_edit_sel();
        break;
    case LMSG_PANEQUIT:
        if (StoreError_PaneID && ax == StoreError_PaneID) {
            StoreError_PaneID = 0;
            open_offline_editor();
        }
        break;
    case LMSG_REGISTER:
        if (ax == REGREPORT_MACRO && cx >= 0 && cx < MACRO_REG_ROWS) {
            const int i = static_cast<int>(cx);
            macro_register_row(Rows, i);
            show_row(1, i);
            LS_RedrawData(1);
            if (i == ListSelC) {
                offedit_button();
                macro_set_onlineeditbutton_grayout();
            }
        }
        break;
    default: break;
    }
    return 0;
}

void pc_file_macro_Reset()
{
    ListSelA = ListSelC = 0;
    DevC = STORE_REGISTER;
    f_is_register = 1;
    MacroOffline_WorkFileHandedOver = 0;
    for (MacroRegRow &r : Rows)
        r = MacroRegRow{};
}
