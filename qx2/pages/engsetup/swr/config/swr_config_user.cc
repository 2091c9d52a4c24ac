// The User1-8 Config page (7331.4): every switcher region with the user
// region it belongs to. Reassignments change a working copy (marked
// yellow) and go to the switcher, one line per user, only on Execute.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_config_local.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

// The LOCAL level sets these button commands apart from what the switcher reports under kUserPath:
// the page procedure and swiusrconf_tallyset both pass over a path that contains it. User choices
// put their name after the '#', while Clear and Execute are levels of the path.
#define USER_CMD "LOCAL@Engineering Setup@Switcher@Config@User1-8 Config"
#define USER_GROUP "User Region Assign"

const ListDef ls_engsetup_switcher_config_user[] = {
    {.id = 1, .columns = 3, .rows = 11, .x = 100, .y = 80, .caption = {"No", "Region", "User Region"},
     .width = {35, 130, 100}, .single = 1, .scroll_top = 80, .scroll_bottom = 343},
    swrgrid::kListEnd,
};

// A button added here must also go into the id list in the create function, or it stays enabled
// when the setup is locked. Place 37 is empty.
const ButtonDef bt_engsetup_switcher_config_user[] = {
    grid(33, "User1", USER_GROUP, BT_SELECTOR, USER_CMD "#USER1"),
    grid(34, "User2", USER_GROUP, BT_SELECTOR, USER_CMD "#USER2"),
    grid(35, "User3", USER_GROUP, BT_SELECTOR, USER_CMD "#USER3"),
    grid(36, "User4", USER_GROUP, BT_SELECTOR, USER_CMD "#USER4"),
    grid(38, "Clear", nullptr, BT_EXECUTE, USER_CMD "@Clear#*"),
    grid(49, "User5", USER_GROUP, BT_SELECTOR, USER_CMD "#USER5"),
    grid(50, "User6", USER_GROUP, BT_SELECTOR, USER_CMD "#USER6"),
    grid(51, "User7", USER_GROUP, BT_SELECTOR, USER_CMD "#USER7"),
    grid(52, "User8", USER_GROUP, BT_SELECTOR, USER_CMD "#USER8"),
    grid(53, "No\nAssign", USER_GROUP, BT_SELECTOR, USER_CMD "#No Assign"),
    grid(54, "Execute", nullptr, BT_EXECUTE, USER_CMD "@Execute#*"),
    swrgrid::kButtonEnd,
};

// 69 is the full number of regions. The create function lowers the upper limit to the rows really
// shown.
const KnobDef nb_engsetup_switcher_config_user[] = {
    {1, "Region", 16, 1, 69, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};

#undef USER_GROUP

namespace swrusr {

// The order here is the order of the list, not of the ids: CCR 104 and 105 come after Frame Memory
// 110-117. The names matter to the code, since set_hidden, Execute and the tally find regions by
// them, so renaming one means changing those comparisons too.
const RegionInf Swiuserconfregioninf_init[kRegions] = {
    {"Color Bkgd1", 106, 0}, {"Color Bkgd2", 107, 0},
    {"AUX1", 46, 0},  {"AUX2", 47, 0},  {"AUX3", 48, 0},  {"AUX4", 49, 0},  {"AUX5", 50, 0},  {"AUX6", 51, 0},
    {"AUX7", 52, 0},  {"AUX8", 53, 0},  {"AUX9", 54, 0},  {"AUX10", 55, 0}, {"AUX11", 56, 0}, {"AUX12", 57, 0},
    {"AUX13", 58, 0}, {"AUX14", 59, 0}, {"AUX15", 60, 0}, {"AUX16", 61, 0}, {"AUX17", 62, 0}, {"AUX18", 63, 0},
    {"AUX19", 64, 0}, {"AUX20", 65, 0}, {"AUX21", 66, 0}, {"AUX22", 67, 0}, {"AUX23", 68, 0}, {"AUX24", 69, 0},
    {"AUX25", 70, 0}, {"AUX26", 71, 0}, {"AUX27", 72, 0}, {"AUX28", 73, 0}, {"AUX29", 74, 0}, {"AUX30", 75, 0},
    {"AUX31", 76, 0}, {"AUX32", 77, 0}, {"AUX33", 78, 0}, {"AUX34", 79, 0}, {"AUX35", 80, 0}, {"AUX36", 81, 0},
    {"AUX37", 82, 0}, {"AUX38", 83, 0}, {"AUX39", 84, 0}, {"AUX40", 85, 0}, {"AUX41", 86, 0}, {"AUX42", 87, 0},
    {"AUX43", 88, 0}, {"AUX44", 89, 0}, {"AUX45", 90, 0}, {"AUX46", 91, 0}, {"AUX47", 92, 0}, {"AUX48", 93, 0},
    {"Monitor1", 94, 0}, {"Monitor2", 95, 0}, {"Monitor3", 96, 0}, {"Monitor4", 97, 0},
    {"Monitor5", 98, 0}, {"Monitor6", 99, 0}, {"Monitor7", 100, 0}, {"Monitor8", 101, 0},
    {"Frame Memory Proc", 102, 0},
    {"Frame Memory 1", 110, 0}, {"Frame Memory 2", 111, 0}, {"Frame Memory 3", 112, 0}, {"Frame Memory 4", 113, 0},
    {"Frame Memory 5", 114, 0}, {"Frame Memory 6", 115, 0}, {"Frame Memory 7", 116, 0}, {"Frame Memory 8", 117, 0},
    {"CCR 1", 104, 0}, {"CCR 2", 105, 0},
};
// Working copy of the table above, in which set_hidden sets the flags; the const table keeps them
// at 0 for the next start.
RegionInf Swiuserconfregioninf[kRegions];
// One row, "Frame Memory Proc", stands for both of these ids. Execute sends 103 after 102, and the
// tally takes either one for that row.
const RegionInf Swiuserconfregion_fmem[2] = {{"Frame Memory Proc1", 102, 0}, {"Frame Memory Proc2", 103, 0}};

// Index 0 means no user and 1 to 8 are the users, in the same order as Userlcmd, so an index found
// in one is used in the other. "No Assign" and its terminator fill the ten characters completely.
const char Userlist[9][10] = {"No Assign", "User1", "User2", "User3", "User4",
                              "User5",     "User6", "User7", "User8"};
const char Userlcmd[9][10] = {"No Assign", "USER1", "USER2", "USER3", "USER4",
                              "USER5",     "USER6", "USER7", "USER8"};

// What the operator sees and edits. swiusrconf_init writes kRegions rows, so kUserRows must not be
// smaller than that.
UserConfRow SwiUserConf[kUserRows];
// What the switcher last reported. A row whose user differs from the one in SwiUserConf is a
// change not yet confirmed.
UserConfRow SwiUserConf_tly[kUserRows];
// Rows in use. While it is 0, before the page is created, the loops over the rows do nothing.
int SwiUserConfRegionMax = 0;
int SwiUserConfNowline = 0;
int SwiUserConfSListID = 1;

namespace {

constexpr const char *kUserPath = "Engineering Setup@Switcher@Config@User1-8 Config@";

int user_index(const char *name)
{
    for (int i = 0; i < 9; i++)
        if (!std::strcmp(name, Userlist[i]))
            return i;
    // An unknown name counts as No Assign.
    return 0;
}

// Hidden regions are left out when the rows are filled, so later ones move up. With type 256 Color
// Bkgd2 goes and AUX1 is row 2 instead of 3; with 512 or 1024 the eight monitors go and 61 rows
// remain.
void set_hidden()
{
    for (int i = 0; i < kRegions; i++) {
        RegionInf &r = Swiuserconfregioninf[i];
        if (!std::strcmp(r.name, "Color Bkgd2"))
            r.hidden = SYS_TargetSwrType == 256 ? 1 : 0;
        else if (std::strstr(r.name, "Monitor"))
            r.hidden = (SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024) ? 1 : 0;
        else if (std::strstr(r.name, "Frame Memory "))
            r.hidden = 0;
    }
}

void swiusrconf_init()
{
    SwiUserConfNowline = 0;
    // Must come before set_hidden, because the copy clears the flags.
    std::memcpy(Swiuserconfregioninf, Swiuserconfregioninf_init, sizeof Swiuserconfregioninf);
    for (int i = 0; i < kRegions; i++) {
        UserConfRow &r = SwiUserConf[i];
        std::snprintf(r.no, sizeof r.no, "%d", i + 1);
        ktr_strncpy(r.name, " ", sizeof r.name);
        ktr_strncpy(r.user, Userlist[0], sizeof r.user);
        r.id = 0;
    }
    set_hidden();
}

// One line per user, with "add" when the page is created and "remove" when it is closed; the two
// must name the same paths.
void swiusrconf_addorrm(const char *verb)
{
    for (int n = 1; n <= 8; n++)
        Net_SendCommandFormat("%s %s%s", verb, kUserPath, Userlist[n]);
}

void swiusrconf_marks()
{
    for (int r = 0; r < SwiUserConfRegionMax; r++)
        LS_SetStatus(SwiUserConfSListID, 2, r, std::strcmp(SwiUserConf[r].user, SwiUserConf_tly[r].user) ? 3 : 0);
}

void swiusrconf_listdisp()
{
    for (int r = 0; r < SwiUserConfRegionMax; r++) {
        LS_SetData(SwiUserConfSListID, 0, r, SwiUserConf[r].no);
        LS_SetData(SwiUserConfSListID, 1, r, SwiUserConf[r].name);
        LS_SetData(SwiUserConfSListID, 2, r, SwiUserConf[r].user);
    }
    swiusrconf_marks();
    LS_RedrawData(SwiUserConfSListID);
}

// Rebuilds the command of the button that matches the cursor row, such as one ending in #USER3,
// and passes 1 with it if the row has an unconfirmed change.
void swiusrconf_buttondisp()
{
    const int r = SwiUserConfNowline;
    if (r < 0 || r >= SwiUserConfRegionMax)
        return;
    char line[128];
    std::snprintf(line, sizeof line, USER_CMD "#%.9s", Userlcmd[user_index(SwiUserConf[r].user)]);
    BT_UndecidedRequest(line, std::strcmp(SwiUserConf[r].user, SwiUserConf_tly[r].user) ? 1 : 0);
}

// Writes both copies, so the row no longer counts as changed. A report from the switcher thus
// replaces an edit still waiting in that row.
void assign_row(int r, int user)
{
    ktr_strncpy(SwiUserConf[r].user, Userlist[user], sizeof SwiUserConf[r].user);
    ktr_strncpy(SwiUserConf_tly[r].user, Userlist[user], sizeof SwiUserConf_tly[r].user);
}

// A whole decimal number of at most nine digits: 0, or -1.
int read_id(const char *text, long *out)
{
    // Nine digits keep the value below 2^31, so it fits even a 32-bit long.
    if (!text || !*text || std::strlen(text) > 9)
        return -1;
    char *end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || *end || v < 0)
        return -1;
    *out = v;
    return 0;
}

int pc_engsetup_switcher_config_user_create(int on)
{
    if (!on) {
        swiusrconf_addorrm("remove");
        return 1;
    }
    swiusrconf_init();
    swiusrconf_addorrm("add");
    int n = 0;
    for (int i = 0; i < kRegions && n < kUserRows; i++) {
        const RegionInf &reg = Swiuserconfregioninf[i];
        if (reg.hidden)
            continue;
        UserConfRow &r = SwiUserConf[n];
        std::snprintf(r.no, sizeof r.no, "%d", n + 1);
        ktr_strncpy(r.name, reg.name, sizeof r.name);
        r.id = reg.id;
        // Copied once number, name and id are set, so both copies start at No Assign and no row is
        // marked.
        SwiUserConf_tly[n] = r;
        LS_SetData(SwiUserConfSListID, 0, n, r.no);
        LS_SetData(SwiUserConfSListID, 1, n, r.name);
        // The user column points at the working copy from the start, so
        // that it shows what is stored even when a refused notification
        // ends without a redisplay.
        LS_SetData(SwiUserConfSListID, 2, n, r.user);
        n++;
    }
    SwiUserConfRegionMax = n;
    LS_SetNowLine(SwiUserConfSListID, 0);
    SwiUserConfNowline = LS_GetNowLine(SwiUserConfSListID);
    // The knob counts from 1 and the list from 0, hence the + 1 on the next line and the - 1 in
    // swiusrconf_knobsel.
    NB_SetMinMax(1, 1, SwiUserConfRegionMax);
    NB_SetVar(1, SwiUserConfNowline + 1);
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 38, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
    return 0;
}

void swiusrconf_user_buttonsel(const char *value)
{
    const int r = SwiUserConfNowline;
    if (r < 0 || r >= SwiUserConfRegionMax)
        return;
    // The first name found in the value wins. If none is found, the row keeps its user and is only
    // shown again.
    for (int i = 0; i < 9; i++)
        if (std::strstr(value, Userlcmd[i])) {
            ktr_strncpy(SwiUserConf[r].user, Userlist[i], sizeof SwiUserConf[r].user);
            break;
        }
    swiusrconf_buttondisp();
    swiusrconf_listdisp();
}

// Goes back to the last reported state; nothing is sent.
void swiusrconf_clr_buttonsel()
{
    for (int r = 0; r < SwiUserConfRegionMax; r++) {
        ktr_strncpy(SwiUserConf[r].name, SwiUserConf_tly[r].name, sizeof SwiUserConf[r].name);
        ktr_strncpy(SwiUserConf[r].user, SwiUserConf_tly[r].user, sizeof SwiUserConf[r].user);
    }
    swiusrconf_buttondisp();
    swiusrconf_listdisp();
}

// Sends a line for all eight users, changed or not. With AUX1 and Frame Memory Proc given to
// User2, its line ends in User2#46,102,103. The reported copy is left alone, so the marks go only
// when the switcher reports the new state.
void swiusrconf_exec_buttonsel()
{
    for (int n = 1; n <= 8; n++) {
        char line[1024];
        int len = std::snprintf(line, sizeof line, "put %s%s#", kUserPath, Userlist[n]);
        int ids = 0;
        for (int r = 0; r < SwiUserConfRegionMax; r++) {
            if (std::strcmp(SwiUserConf[r].user, Userlist[n]))
                continue;
            const bool fmem = !std::strcmp(SwiUserConf[r].name, "Frame Memory Proc");
            // snprintf returns the full length even if it had to cut, so len is right only while
            // the line fits. The longest case, 70 ids of up to three digits after a 59-character
            // start, stays under 340 of the 1024.
            len += std::snprintf(line + len, sizeof line - len, ids ? ",%d" : "%d", SwiUserConf[r].id);
            ids++;
            if (fmem)
                len += std::snprintf(line + len, sizeof line - len, ",%d", Swiuserconfregion_fmem[1].id);
        }
        // A user without regions gets "0", the same value that ends the list in
        // swiusrconf_tallyset.
        if (!ids)
            std::snprintf(line + len, sizeof line - len, "0");
        Net_SendCommand(line);
    }
}

void swiusrconf_knobsel(int value)
{
    if (value >= 1 && value <= SwiUserConfRegionMax) {
        LS_SetNowLine(SwiUserConfSListID, value - 1);
        SwiUserConfNowline = LS_GetNowLine(SwiUserConfSListID);
    }
    swiusrconf_buttondisp();
}

int pc_engsetup_switcher_config_user_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx || std::strstr(MsgText(ax), "LOCAL"))
            break;
        // Only a result of 0 leads to a redisplay.
        if (swiusrconf_tallyset(MsgText(ax), MsgText(bx)) == 0) {
            swiusrconf_listdisp();
            swiusrconf_buttondisp();
        }
        break;
    }
    case LMSG_LISTSEL:
        if (ax != SwiUserConfSListID)
            break;
        SwiUserConfNowline = LS_GetNowLine(SwiUserConfSListID);
        swiusrconf_buttondisp();
        swiusrconf_marks();
        NB_SetVar(1, SwiUserConfNowline + 1);
        break;
    case LMSG_BTNSEL: {
        // The path is searched for Clear and Execute first; what is left is a user choice, whose
        // name is in the value.
        const char *path = ax ? MsgText(ax) : "";
        if (std::strstr(path, "Clear"))
            swiusrconf_clr_buttonsel();
        else if (std::strstr(path, "Execute"))
            swiusrconf_exec_buttonsel();
        else
            swiusrconf_user_buttonsel(bx ? MsgText(bx) : "");
        break;
    }
    case LMSG_KNOBVAR:
        if (ax == 1)
            swiusrconf_knobsel(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

} // namespace

// Takes over one user's report: 0 if applied, 1 if the path is not for this page or an id is bad,
// -1 if the value is empty. A path that names none of the eight users is handled as No Assign.
int swiusrconf_tallyset(const char *path, const char *value)
{
    if (!path || !value || !std::strstr(path, kUserPath) || std::strstr(path, "LOCAL"))
        return 1;
    int user = 0;
    for (int n = 1; n <= 8 && !user; n++) {
        char probe[32];
        std::snprintf(probe, sizeof probe, "User1-8 Config@%s", Userlist[n]);
        if (std::strstr(path, probe))
            user = n;
    }
    // The user's old rows are released before the new list is read, since the report is the
    // complete list. If User2 had 46 and 47 and the report says 47, AUX1 falls back to No Assign.
    // The rows stay released even if the function returns early below.
    for (int r = 0; r < SwiUserConfRegionMax; r++)
        if (!std::strcmp(SwiUserConf_tly[r].user, Userlist[user]))
            assign_row(r, 0);
    if (!*value) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swiusrconf_tallyset: %s: no region ids", Userlist[user]);
        return -1;
    }
    char buf[1024];
    ktr_strncpy(buf, value, sizeof buf);
    // One field more than the regions, so that a longer list is seen.
    char *f[kRegions + 1];
    int n = SplitVars(buf, f, kRegions + 1);
    if (n > kRegions) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swiusrconf_tallyset: %s: more than %d region ids, the rest ignored",
                   Userlist[user], kRegions);
        n = kRegions;
    }
    for (int i = 0; i < n; i++) {
        long id = 0;
        if (read_id(f[i], &id) != 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "swiusrconf_tallyset: %s: not a region id: [%.16s]", Userlist[user], f[i]);
            return 1;
        }
        // Zero ends the list, so a report of "0" just leaves the user without regions.
        if (id == 0)
            break;
        int row = -1;
        for (int r = 0; r < SwiUserConfRegionMax && row < 0; r++)
            if (SwiUserConf[r].id == id)
                row = r;
        // 103 belongs to no row of its own and is found by name. For "102,103" the same row is
        // assigned twice, with the same result.
        if (row < 0 && (id == Swiuserconfregion_fmem[0].id || id == Swiuserconfregion_fmem[1].id))
            for (int r = 0; r < SwiUserConfRegionMax && row < 0; r++)
                if (!std::strcmp(SwiUserConf[r].name, "Frame Memory Proc"))
                    row = r;
        // This also catches regions hidden for the switcher type. Ids before the unknown one keep
        // their new user, and those after it are not read.
        if (row < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "swiusrconf_tallyset: %s: unknown region id %ld", Userlist[user], id);
            return 1;
        }
        assign_row(row, user);
    }
    return 0;
}

// Leaves the user names empty, not "No Assign"; with the row count at 0 they aren't read until the
// create function fills the rows again.
void swiusrconf_reset()
{
    std::memset(SwiUserConf, 0, sizeof SwiUserConf);
    std::memset(SwiUserConf_tly, 0, sizeof SwiUserConf_tly);
    std::memcpy(Swiuserconfregioninf, Swiuserconfregioninf_init, sizeof Swiuserconfregioninf);
    SwiUserConfRegionMax = 0;
    SwiUserConfNowline = 0;
}

} // namespace swrusr

#undef USER_CMD

// The two functions are in an unnamed namespace inside swrusr, whose members can still be named
// through swrusr:: within this file.
const PageProcDef pc_engsetup_switcher_config_user = {swrusr::pc_engsetup_switcher_config_user_proc,
                                                      swrusr::pc_engsetup_switcher_config_user_create};
