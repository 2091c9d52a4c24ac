// Misc Enable pages: which outside control paths the switcher accepts.
#include "qx2/pages/enable/enable_pages.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Builds the three Misc Enable pages and runs their messages. Entering Port Enable blanks the port
// records, finds which VQE processors are present, and subscribes to the port paths. Notifications
// then reach misc_portenable_tally, which stores the text in the records and rebuilds lamps and
// lists from them. A button press goes the other way: misc_portenable_button reads the record and
// sends a put, but leaves the record alone, so the display changes when the notification comes
// back. The ZEK Editor page follows the same notification path with its own small table, and Side
// Flags just hides buttons on entry.
MisPortRecord MisPortSwrStatus[5];
// First index is the processor (0 for VQE1), second the port in MisRomoteVqeParameter order. The
// lists take the port names from that table, so here the status text is what matters.
MisPortRecord MisPortVqeStatus[4][2];
// 1 for a processor found in the device table by vqe_info, else 0. Lamps, button disabling and the
// VQE lists all depend on it.
int MisPortVqeInfo[4];
// Two display rows laid flat: entries 0 and 2 are the labels, 1 and 3 the states beside them.
char ZEKEnable[4][16];

// The order is the index into MisPortSwrStatus, and the same words are the last part of the
// network paths and button commands, so neither spelling nor order can change alone.
const char *const MisRomoteSwiParameter[5] = {"GPI", "Remote1", "Remote2", "Remote3", "Remote4"};
const char *const MisRomoteVqeParameter[2] = {"GPI", "Editor"};
// Entry r belongs to record r + 1, because record 0 is GPI, which has no remote assignment.
const char *const SwiDevRomoteParameter[4] = {"REMOTE1", "REMOTE2", "REMOTE3", "REMOTE4"};
// Ends in "@" so that a port name can be appended directly; a full path then splits into five
// parts with the port in the last.
const char MisPortSwiPagepath[] = "Misc@Enable@Port Enable@Switcher@";
const char *const MisPortVqePagepath[4] = {"Misc@Enable@Port Enable@VQE@VQE1@", "Misc@Enable@Port Enable@VQE@VQE2@",
                                           "Misc@Enable@Port Enable@VQE@VQE3@", "Misc@Enable@Port Enable@VQE@VQE4@"};
const char SwiDevRemotePagepath[] = "Engineering Setup@Switcher@Device Interface@Remote Assign@";

ColumnDef vf_misc[] = {
    {1, "Enable", 0x32110000, nullptr},
    {2, "Safe Title", 0x32210000, nullptr},
    {3, "Transition", 0x32310000, nullptr},
    {0, nullptr, 0, nullptr},
};

// The ids matter outside the table: side_flags_tab hides tab 3 by its id, and each page row names
// its own tab by the same number.
TabDef hf_misc_enable[] = {
    {1, "Port Enable", 0x32110000, {}},
    {2, "ZEK\nEditor", 0x32120000, {}},
    {3, "Side Flags", 0x32130000, {}},
    {0, nullptr, 0, {}},
};

namespace {

// Every button is 84 by 65 from its top left corner. The optional tail adds a second command, and
// the ## drops the comma when there is none.
#define EN_BT(ID, CAP, GROUP, TYPE, X1, Y1, CMD, ...)                                                                \
    {.id = ID, .caption = CAP, .group = GROUP, .type = TYPE, .x1 = X1, .y1 = Y1, .x2 = X1 + 84, .y2 = Y1 + 65,     \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD, ##__VA_ARGS__}}
#define EN_JMP(ID, CAP, X1, Y1, PAGE)                                                                                \
    {.id = ID, .caption = CAP, .type = BT_JMP, .x1 = X1, .y1 = Y1, .x2 = X1 + 84, .y2 = Y1 + 65,                   \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {PAGE}}

// These prefixes must match the command strings in EN_SWITCHER and EN_VQE below. They are used
// twice, to recognise a press and to build the lamp path.
constexpr char kSwLocal[] = "LOCAL@Misc@Port Enable@Switcher@";
constexpr char kVqeLocal[] = "LOCAL@Misc@Port Enable@VQE@";

// The switcher model with two remote ports (Remote3 and Remote4).
bool two_remotes() { return SYS_RefSwrType == 256; }
// Decides how many processors are subscribed and lit. It has to agree with the page in use, since
// buttons 65 to 69 for VQE3 and VQE4 exist on the dual-processor table alone.
int vqe_count() { return isDualProc_DualLink() ? 4 : 2; }

} // namespace

// Ids 17 to 21 follow the port order; 20 and 21 are the ones cut off when the switcher has two
// remote ports. Y moves the whole row, as the two page layouts place it differently.
#define EN_SWITCHER(Y)                                                                                               \
    EN_BT(17, "GPI", "Switcher", BT_TOGGLE, 112, Y, "LOCAL@Misc@Port Enable@Switcher@GPI#*"),                       \
        EN_BT(18, "Remote1", "Switcher", BT_TOGGLE, 210, Y, "LOCAL@Misc@Port Enable@Switcher@Remote1#*"),           \
        EN_BT(19, "Remote2", "Switcher", BT_TOGGLE, 308, Y, "LOCAL@Misc@Port Enable@Switcher@Remote2#*"),           \
        EN_BT(20, "Remote3", "Switcher", BT_TOGGLE, 406, Y, "LOCAL@Misc@Port Enable@Switcher@Remote3#*"),           \
        EN_BT(21, "Remote4", "Switcher", BT_TOGGLE, 504, Y, "LOCAL@Misc@Port Enable@Switcher@Remote4#*")
// The Editor button must be ID + 1, because misc_portenable_buttondisp finds it by adding the port
// index to the GPI button's id.
#define EN_VQE(ID, N, X, Y)                                                                                          \
    EN_BT(ID, "GPI", "VQE" #N, BT_TOGGLE, X, Y, "LOCAL@Misc@Port Enable@VQE@VQE" #N "@GPI#*"),                       \
        EN_BT(ID + 1, "Editor", "VQE" #N, BT_TOGGLE, X + 98, Y, "LOCAL@Misc@Port Enable@VQE@VQE" #N "@Editor#*")
#define EN_OVERRIDE                                                                                                  \
    EN_BT(49, "VQE\nOverride", "VQE Override", BT_TOGGLE, 112, 448, "~@VQE Override#*"),                             \
        EN_BT(50, "On Air\nProtect", "VQE Override", BT_TOGGLE, 210, 448, "~@On Air Protect#*"),                     \
        EN_BT(52, "System\nManager", nullptr, BT_TOGGLE, 406, 448, "~@System Manager#*")

// List 1 has room for five switcher ports. Lists 2 and 3 are VQE1 and VQE2, which
// misc_portenable_lists reaches as processor index plus 2.
const ListDef ls_misc_enable_portenable[] = {
    {.id = 1, .columns = 2, .rows = 5, .x = 100, .y = 95, .caption = {"Switcher Port", "Status"}, .width = {130, 100},
     .single = 1, .report_only = 1},
    {.id = 2, .columns = 2, .rows = 2, .x = 345, .y = 95, .caption = {"VQE1 Port", "Status"}, .width = {90, 80},
     .single = 1, .report_only = 1},
    {.id = 3, .columns = 2, .rows = 2, .x = 530, .y = 95, .caption = {"VQE2 Port", "Status"}, .width = {90, 80},
     .single = 1, .report_only = 1},
    {},
};

const ButtonDef bt_misc_enable_portenable[] = {
    EN_SWITCHER(260), EN_VQE(33, 1, 112, 351), EN_VQE(36, 2, 308, 351), EN_OVERRIDE, {},
};

// Four processors need a second VQE row, so the buttons sit higher, in the space the lists take on
// the other page.
const ButtonDef bt_misc_enable_portenable_dp[] = {
    EN_SWITCHER(130), EN_VQE(33, 1, 112, 221), EN_VQE(36, 2, 308, 221), EN_VQE(65, 3, 112, 312),
    EN_VQE(68, 4, 308, 312), EN_OVERRIDE, {},
};

const ListDef ls_misc_enable_zek[] = {
    {.id = 1, .columns = 2, .rows = 2, .x = 100, .y = 95, .caption = {"Item", "Status"}, .width = {130, 100},
     .single = 1, .report_only = 1},
    {},
};

const ButtonDef bt_misc_enable_zek[] = {
    EN_BT(49, "Editor\nEnable", "Control From ZEK Editor", BT_TOGGLE, 112, 448, "~@Editor Enable#*"),
    EN_BT(50, "PVW Bus\nEnable", "Control From ZEK Editor", BT_TOGGLE, 210, 448, "~@PVW Bus Enable#*",
          "~@Editor Enable#!true"),
    {},
};

// The Util pair takes ID + 2 and ID + 3. pc_misc_enable_sideflags_create cuts off exactly those
// two, so its kSub table must follow any change of ids here.
#define EN_SIDE(ID, BANK, Y)                                                                                         \
    EN_BT(ID, "Bkgd A", "@" BANK " Side Flags", BT_TOGGLE, 112, Y, "Misc@Enable@Side Flags@" BANK "@Bkgd A#*"),      \
        EN_BT(ID + 1, "Bkgd B", "@" BANK " Side Flags", BT_TOGGLE, 210, Y, "Misc@Enable@Side Flags@" BANK "@Bkgd B#*"), \
        EN_BT(ID + 2, "Util 2", "@" BANK " Sub Side Flags", BT_TOGGLE, 308, Y,                                        \
              "Misc@Enable@Side Flags@" BANK "@Util 2#*"),                                                           \
        EN_BT(ID + 3, "Util 3", "@" BANK " Sub Side Flags", BT_TOGGLE, 406, Y, "Misc@Enable@Side Flags@" BANK "@Util 3#*")

const ButtonDef bt_misc_enable_sideflags[] = {
    EN_SIDE(17, "M/E-1", 105),
    EN_SIDE(33, "M/E-2", 196),
    EN_SIDE(49, "M/E-3", 287),
    EN_SIDE(65, "P/P", 378),
    EN_JMP(69, "Setup\n> SWER\nSide Flags", 504, 448, "#73310007"),
    EN_JMP(70, "Side Flags\nButton\nAssign", 602, 448, "#73220010"),
    {},
};

// Serves both Port Enable page rows; the differences between them are settled at run time by
// vqe_count.
const PageProcDef pc_misc_enable_portenable = {pc_misc_enable_portenable_proc, pc_misc_enable_portenable_create};
const PageProcDef pc_misc_enable_zek = {pc_misc_enable_zek_proc, pc_misc_enable_zek_create};
const PageProcDef pc_misc_enable_sideflags = {pc_misc_enable_sideflags_proc, pc_misc_enable_sideflags_create};

namespace {

// The "Side Flags" tab is hidden on the smaller switcher models.
void side_flags_tab()
{
    // Types 1, 2, 4 and 8 lose the tab and any other value keeps it. Each of the three pages calls
    // this on entry, since each shows the same tab row.
    int t = SYS_RefSwrType;
    if (t == 1 || t == 2 || t == 4 || t == 8)
        HF_SetDisplay(3, 0);
}

// Switcher record of a port name: 0 GPI, 1-4 Remote1-4; -1.
int switcher_port(const char *name)
{
    // Exact, case-sensitive match: "Remote1" gives 1, while the "REMOTE1" of the assignment paths
    // gives -1.
    for (int i = 0; i < 5; i++)
        if (!std::strcmp(name, MisRomoteSwiParameter[i]))
            return i;
    return -1;
}

int vqe_port(const char *name)
{
    for (int i = 0; i < 2; i++)
        if (!std::strcmp(name, MisRomoteVqeParameter[i]))
            return i;
    return -1;
}

// Processor of "VQE1".."VQE4": 0-3; -1.
int vqe_of(const char *name)
{
    // The tests run in this order so that a short name fails in strncmp before name[3] is read.
    // The last one demands the end of the text, so "VQE3" gives 2 but "VQE10" gives -1.
    if (std::strncmp(name, "VQE", 3) || name[3] < '1' || name[3] > '4' || name[4])
        return -1;
    return name[3] - '1';
}

// The port record that switcher button k (0 GPI, 1-4) acts on, as named.
int button_port(int k)
{
    // On the two-remote model the buttons captioned Remote1 and Remote2 drive the ports the
    // switcher calls Remote3 and Remote4: button 1 gives record 3, button 2 gives record 4. GPI
    // stays 0.
    if (two_remotes() && (k == 1 || k == 2))
        return k + 2;
    return k;
}

void vqe_info()
{
    // Cleared first, so a processor that has gone from the device table does not stay marked from
    // an earlier visit.
    for (int k = 0; k < 4; k++)
        MisPortVqeInfo[k] = 0;
    for (int i = 0; i < SYS_VqeMax && i < 8; i++) {
        // The unit number is read from the digits after the first capital D of the host name: a
        // name ending in "D2" marks entry 1. A name without D, or with a number outside 1 to 4,
        // marks nothing.
        const char *d = std::strchr(DEV_Vqe[i].hostname, 'D');
        int unit = d ? std::atoi(d + 1) : 0;
        if (unit >= 1 && unit <= 4)
            MisPortVqeInfo[unit - 1] = 1;
    }
}

void lamp(const char *base, const char *name, bool on)
{
    char line[160];
    // Feeds a made-up notification to the button with this command path, for example
    // "LOCAL@Misc@Port Enable@Switcher@GPI#true".
    std::snprintf(line, sizeof line, "%s%s#%s", base, name, on ? "true" : "false");
    SendDummyTally(line);
}

// Id of the GPI button of VQE1 to VQE4; the Editor button is the next id. Keep in step with the
// EN_VQE uses in both button tables.
constexpr int kVqeButtons[4] = {33, 36, 65, 68};

} // namespace

void misc_portenable_addorrm(const char *verb)
{
    // The choice depends on the switcher type and not on the verb, so leaving the page removes the
    // same paths that entering it added.
    if (two_remotes()) {
        // Indexes 2 and 3 are REMOTE3 and REMOTE4, the two assignments this model has.
        for (int r = 2; r < 4; r++)
            Net_SendCommandFormat("%s %s%s", verb, SwiDevRemotePagepath, SwiDevRomoteParameter[r]);
        Net_SendCommandFormat("%s %s%s", verb, MisPortSwiPagepath, "GPI");
        Net_SendCommandFormat("%s %s%s", verb, MisPortSwiPagepath, "Remote3");
        Net_SendCommandFormat("%s %s%s", verb, MisPortSwiPagepath, "Remote4");
    } else {
        for (int r = 0; r < 4; r++)
            Net_SendCommandFormat("%s %s%s", verb, SwiDevRemotePagepath, SwiDevRomoteParameter[r]);
        for (int p = 0; p < 5; p++)
            Net_SendCommandFormat("%s %s%s", verb, MisPortSwiPagepath, MisRomoteSwiParameter[p]);
    }
    // Goes by the operating mode and not by MisPortVqeInfo, so a processor that was not found is
    // subscribed as well; its lamps stay dark all the same.
    for (int k = 0; k < vqe_count(); k++)
        for (int p = 0; p < 2; p++)
            Net_SendCommandFormat("%s %s%s", verb, MisPortVqePagepath[k], MisRomoteVqeParameter[p]);
}

void misc_portenable_lists()
{
    // Maps a list row to its record. Normally they are equal; with two remotes, rows 1 and 2 show
    // records 3 and 4 and the list shrinks to three rows.
    int rows[5] = {0, 1, 2, 3, 4}, n = 5;
    if (two_remotes()) {
        rows[1] = 3, rows[2] = 4;
        n = 3;
    }
    for (int r = 0; r < n; r++) {
        LS_SetData(1, 0, r, MisPortSwrStatus[rows[r]].name);
        LS_SetData(1, 1, r, MisPortSwrStatus[rows[r]].status);
    }
    LS_SetNData(1, n);
    LS_RedrawData(1);
    for (int k = 0; k < 2; k++) {
        int list = k + 2;
        for (int p = 0; p < 2; p++) {
            // An absent processor keeps its two rows but with empty text, so a stored status does
            // not show for it.
            LS_SetData(list, 0, p, MisPortVqeInfo[k] ? MisRomoteVqeParameter[p] : "");
            LS_SetData(list, 1, p, MisPortVqeInfo[k] ? MisPortVqeStatus[k][p].status : "");
        }
        LS_SetNData(list, 2);
        LS_SetVStatus(list, 0, MisPortVqeInfo[k] ? 0 : 1);
        LS_SetVStatus(list, 1, MisPortVqeInfo[k] ? 0 : 1);
        LS_RedrawData(list);
    }
}

void misc_portenable_buttondisp()
{
    for (int k = 0; k < 5; k++) {
        // Buttons beyond the second remote are cut off on this model, and button_port has no
        // record mapping for them.
        if (two_remotes() && k > 2)
            break;
        // The lamp path carries the button's own name while the status comes from the mapped
        // record: with two remotes, lamp "Remote1" shows record 3. Anything but "Enable", the
        // initial blank included, leaves it dark.
        lamp(kSwLocal, MisRomoteSwiParameter[k], !std::strcmp(MisPortSwrStatus[button_port(k)].status, "Enable"));
    }
    for (int v = 0; v < vqe_count(); v++) {
        char base[64];
        std::snprintf(base, sizeof base, "%sVQE%d@", kVqeLocal, v + 1);
        for (int p = 0; p < 2; p++) {
            // A missing processor is forced to "Disable" in the record itself, whatever a
            // notification stored before.
            if (!MisPortVqeInfo[v])
                ktr_strncpy(MisPortVqeStatus[v][p].status, "Disable", sizeof MisPortVqeStatus[v][p].status);
            lamp(base, MisRomoteVqeParameter[p],
                 MisPortVqeInfo[v] && !std::strcmp(MisPortVqeStatus[v][p].status, "Enable"));
            // With VQE2 at 36, port 0 addresses button 36 (GPI) and port 1 button 37 (Editor).
            BT_SetDisable(kVqeButtons[v] + p, MisPortVqeInfo[v] ? 0 : 1);
        }
    }
}

int misc_portenable_tally(const char *path, const char *value)
{
    if (!path || !value)
        return -1;
    char work[256];
    // Split in a copy, because the prefix tests below still need the whole path.
    ktr_strncpy(work, path, sizeof work);
    char *c[8];
    int n = SplitCmds(work, c, 8);
    // An assignment notification changes the port's name and not its status, so it is handled
    // apart and returns early.
    if (!std::strncmp(path, SwiDevRemotePagepath, std::strlen(SwiDevRemotePagepath))) {
        if (n != 5)
            return -1;
        // With two remotes the loop starts at REMOTE3, so REMOTE1 and REMOTE2 are ignored.
        for (int r = two_remotes() ? 2 : 0; r < 4; r++)
            if (!std::strcmp(c[4], SwiDevRomoteParameter[r])) {
                // Numbers the port as the user sees it, while the record index stays r + 1. For
                // REMOTE3, r is 2: record 3 is named "R1, ..." on the two-remote model and "R3,
                // ..." on the others.
                int remote = two_remotes() ? r - 1 : r + 1;
                std::snprintf(MisPortSwrStatus[r + 1].name, sizeof MisPortSwrStatus[r + 1].name, "R%d, %s", remote,
                              value);
                // The lamps depend on status alone, so redrawing the lists is enough here.
                misc_portenable_lists();
                return 0;
            }
        return -1;
    }
    if (!std::strncmp(path, MisPortSwiPagepath, std::strlen(MisPortSwiPagepath))) {
        // The part count is tested before c[4] is used; a path with more or fewer parts is
        // ignored.
        int p = n == 5 ? switcher_port(c[4]) : -1;
        if (p < 0)
            return -1;
        ktr_strncpy(MisPortSwrStatus[p].status, value, sizeof MisPortSwrStatus[p].status);
    } else if (!std::strncmp(path, "Misc@Enable@Port Enable@VQE@", 28)) {
        // The 28 in the test above is the length of the prefix up to the "@" before the processor
        // name. The full path has six parts, with the processor in c[4] and the port in c[5].
        int k = n == 6 ? vqe_of(c[4]) : -1, p = n == 6 ? vqe_port(c[5]) : -1;
        if (k < 0 || p < 0)
            return -1;
        ktr_strncpy(MisPortVqeStatus[k][p].status, value, sizeof MisPortVqeStatus[k][p].status);
    } else {
        return -1;
    }
    // Both displays are rebuilt from all the records, so it does not matter which port the
    // notification was for.
    misc_portenable_buttondisp();
    misc_portenable_lists();
    return 0;
}

int misc_portenable_button(const char *path)
{
    if (!path)
        return -1;
    char work[256];
    ktr_strncpy(work, path, sizeof work);
    char *c[8];
    int n = SplitCmds(work, c, 8);
    const char *base = nullptr;
    const MisPortRecord *rec = nullptr;
    const char *port = nullptr;
    if (!std::strncmp(path, kSwLocal, sizeof kSwLocal - 1)) {
        int k = n == 5 ? switcher_port(c[4]) : -1;
        // With two remotes just GPI, Remote1 and Remote2 are valid buttons, although the name
        // table knows five.
        if (k < 0 || (two_remotes() && k > 2))
            return -1;
        // The record and the network name both come from the mapped port: pressing "Remote1" with
        // two remotes reads record 3 and sends the put to Remote3.
        int p = button_port(k);
        base = MisPortSwiPagepath, rec = &MisPortSwrStatus[p], port = MisRomoteSwiParameter[p];
    } else if (!std::strncmp(path, kVqeLocal, sizeof kVqeLocal - 1)) {
        int k = n == 6 ? vqe_of(c[4]) : -1, p = n == 6 ? vqe_port(c[5]) : -1;
        if (k < 0 || p < 0)
            return -1;
        base = MisPortVqePagepath[k], rec = &MisPortVqeStatus[k][p], port = MisRomoteVqeParameter[p];
    } else {
        return -1;
    }
    // Toggles against the last notified status. Just the exact text "Disable" asks for "Enable"; a
    // port still blank because no notification has arrived is sent "Disable".
    Net_SendCommandFormat("put %s%s#%s", base, port, !std::strcmp(rec->status, "Disable") ? "Enable" : "Disable");
    return 0;
}

int pc_misc_enable_portenable_create(int flag)
{
    // Zero means the page is being left: the subscriptions go and 1 is returned. Entering returns
    // 0.
    if (!flag) {
        misc_portenable_addorrm("remove");
        return 1;
    }
    side_flags_tab();
    // A blank stands for not yet reported. It equals neither "Enable" nor "Disable", so lamps stay
    // off until the switcher answers.
    for (MisPortRecord &r : MisPortSwrStatus)
        ktr_strncpy(r.name, " ", sizeof r.name), ktr_strncpy(r.status, " ", sizeof r.status);
    // GPI has no assignment path that could name it, so its name is set once here.
    ktr_strncpy(MisPortSwrStatus[0].name, "GPI", sizeof MisPortSwrStatus[0].name);
    for (auto &v : MisPortVqeStatus)
        for (MisPortRecord &r : v)
            ktr_strncpy(r.name, " ", sizeof r.name), ktr_strncpy(r.status, " ", sizeof r.status);
    // Must come before the first display update, which reads MisPortVqeInfo to decide what is
    // blank or disabled.
    vqe_info();
    if (two_remotes()) {
        BT_SetCutoff(20, 1);
        BT_SetCutoff(21, 1);
    }
    // Sent after the records are blanked, so that clearing them cannot wipe an answer to the
    // subscription.
    misc_portenable_addorrm("add");
    misc_portenable_buttondisp();
    misc_portenable_lists();
    return 0;
}

int pc_misc_enable_portenable_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // A notification needs both path and value, a button press just the path. The results of both
    // calls are dropped, so ignored paths pass silently.
    if (msg == MSG_COMMAND && ax && bx)
        misc_portenable_tally(MsgText(ax), MsgText(bx));
    else if (msg == LMSG_BTNSEL && ax)
        misc_portenable_button(MsgText(ax));
    return 0;
}

// ---- ZEK Editor

namespace {

void zek_list()
{
    LS_SetData(1, 0, 0, ZEKEnable[0]);
    LS_SetData(1, 1, 0, ZEKEnable[1]);
    LS_SetData(1, 0, 1, ZEKEnable[2]);
    LS_SetData(1, 1, 1, ZEKEnable[3]);
    LS_SetNData(1, 2);
    LS_RedrawData(1);
}

} // namespace

int pc_misc_enable_zek_create(int flag)
{
    if (!flag)
        return 1;
    side_flags_tab();
    ktr_strncpy(ZEKEnable[0], "Editor", sizeof ZEKEnable[0]);
    // Both states start as "Disable" and hold until a notification says otherwise.
    ktr_strncpy(ZEKEnable[1], "Disable", sizeof ZEKEnable[1]);
    ktr_strncpy(ZEKEnable[2], "PVW Bus", sizeof ZEKEnable[2]);
    ktr_strncpy(ZEKEnable[3], "Disable", sizeof ZEKEnable[3]);
    zek_list();
    return 0;
}

int pc_misc_enable_zek_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    const char *path = MsgText(ax), *value = MsgText(bx);
    // Exact match: any value other than "true" counts as off.
    bool on = !std::strcmp(value, "true");
    if (!std::strcmp(path, "Misc@Enable@ZEK Editor@Editor Enable")) {
        ktr_strncpy(ZEKEnable[1], on ? "Enable" : "Disable", sizeof ZEKEnable[1]);
        LS_SetHStatus(1, 1, on ? 1 : 0);
    } else if (!std::strcmp(path, "Misc@Enable@ZEK Editor@PVW Bus Enable")) {
        ktr_strncpy(ZEKEnable[3], on ? "Enable" : "Disable", sizeof ZEKEnable[3]);
    } else {
        // A path of neither button leaves the table and the list as they are.
        return 0;
    }
    zek_list();
    return 0;
}

// ---- Side Flags

int pc_misc_enable_sideflags_create(int flag)
{
    if (!flag)
        return 1;
    side_flags_tab();
    // Sub side flags only for a bank that runs Multi Program 2 (bank 0 P/P,
    // 1-3 M/E-1 to M/E-3).
    static constexpr int kSub[4] = {67, 19, 35, 51};
    // For a bank without Multi Program 2 this removes its Util 2 and Util 3 buttons. Bank 1 has
    // entry 19, so ids 19 and 20 go, which are ID + 2 and ID + 3 of the M/E-1 row starting at 17.
    for (int bank = 0; bank < 4; bank++)
        if (!isMP2SettingME(bank)) {
            BT_SetCutoff(kSub[bank], 1);
            BT_SetCutoff(kSub[bank] + 1, 1);
        }
    return 0;
}

// The page keeps no records or lists of its own, so there is nothing to update and every message
// is answered with 0.
int pc_misc_enable_sideflags_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

void MiscEnable_Reset()
{
    // Leaves empty strings, unlike the single blanks that entering Port Enable writes.
    std::memset(MisPortSwrStatus, 0, sizeof MisPortSwrStatus);
    std::memset(MisPortVqeStatus, 0, sizeof MisPortVqeStatus);
    std::memset(MisPortVqeInfo, 0, sizeof MisPortVqeInfo);
    std::memset(ZEKEnable, 0, sizeof ZEKEnable);
}
