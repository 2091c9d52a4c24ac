// Logical M/E Assign (7331.5): which logical M/E the physical P/P bank
// serves, with the resulting map of the four banks. VQE Config (7331.6,
// and 7331.106 with two channels for the smaller switcher): the effects
// processor channels each bank uses.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

#define LME_PATH "Engineering Setup@Switcher@Config@Logical M/E Assign"
#define LME_GROUP "Logical M/E to Physical P/P"
#define VQE_CMD "LOCAL@Engineering Setup@Switcher@Config@VQE Config@"

const ListDef ls_engsetup_switcher_config_logicalme[] = {
    {.id = 1, .columns = 2, .rows = 4, .x = 100, .y = 80, .caption = {"Physical M/E", "Logical M/E"},
     .width = {120, 120}, .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};

// The part after "#" is the setting, and it has to match the entries of LogicalMeAssignSetting,
// which logicalme_tly compares with the value it receives.
const ButtonDef bt_engsetup_switcher_config_logicalme[] = {
    grid(49, "P/P", LME_GROUP, BT_SELECTOR, LME_PATH "#default"),
    grid(50, "M/E-1", LME_GROUP, BT_SELECTOR, LME_PATH "#case1"),
    grid(51, "M/E-2", LME_GROUP, BT_SELECTOR, LME_PATH "#case2"),
    grid(52, "M/E-3", LME_GROUP, BT_SELECTOR, LME_PATH "#case3"),
    swrgrid::kButtonEnd,
};

const ListDef ls_engsetup_switcher_config_vqeconfig[] = {
    {.id = 1, .columns = 9, .rows = 4, .x = 100, .y = 80,
     .caption = {"", "Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch6", "Ch7", "Ch8"},
     .width = {70, 50, 50, 50, 50, 50, 50, 50, 50}, .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    swrgrid::kListEnd,
};

const ListDef ls_engsetup_switcher_config_vqeconfig_e[] = {
    {.id = 1, .columns = 3, .rows = 4, .x = 100, .y = 80, .caption = {"", "Ch1", "Ch2"}, .width = {70, 50, 50},
     .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    swrgrid::kListEnd,
};

// The n argument is turned into text and joined with its neighbours, so VQE_CH(17, 1) gets the
// label "Ch1" and a path ending in "Ch1#*". vqe_buttondisp_one builds the same path from
// Channelcmd, so the two have to stay equal.
#define VQE_CH(id, n) grid(id, "Ch" #n, "VQE Channel", BT_TOGGLE, VQE_CMD "Ch" #n "#*")

const ButtonDef bt_engsetup_switcher_config_vqeconfig[] = {
    VQE_CH(17, 1), VQE_CH(18, 2), VQE_CH(19, 3), VQE_CH(20, 4),
    VQE_CH(33, 5), VQE_CH(34, 6), VQE_CH(35, 7), VQE_CH(36, 8),
    swrgrid::kButtonEnd,
};

const ButtonDef bt_engsetup_switcher_config_vqeconfig_e[] = {
    VQE_CH(17, 1),
    VQE_CH(18, 2),
    swrgrid::kButtonEnd,
};

#undef VQE_CH
#undef LME_GROUP

namespace swrlme {

// Row 0 is the P/P bank and rows 1-3 are M/E-1 to M/E-3. The name and setting tables below use the
// same index, which lets logicalme_tly turn a setting's position straight into a bank.
LogicalRow LogicalMeAssignStatus[4];
const char PhysicalMeAssignList[4][16] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
const char LogicalMeAssignList[4][16] = {"-", "M/E-1", "M/E-2", "M/E-3"};
const char LogicalMeAssignSetting[4][10] = {"default", "case1", "case2", "case3"};

VqeRow SwiCnfVQE[4];
// The index is also the row in SwiCnfVQE and in the list. P/P comes last here, unlike in the
// logical M/E tables where it is row 0, so row numbers can't be shared between the two pages.
const char *const SwVQEcnfTable[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
// The leading "@" keeps the digit of a bank name from being taken for a channel: in "M/E-1@3" the
// text "@1" does not occur, but "@3" does.
const char *const SwVQEnbrTable[8] = {"@1", "@2", "@3", "@4", "@5", "@6", "@7", "@8"};
const char *const Channelcmd[8] = {"Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch6", "Ch7", "Ch8"};
// Limits all channel loops, those for columns, buttons and subscriptions alike. It is set when the
// VQE page opens and has to stay unchanged until the page is left, so that the removes cover the
// same channels as the adds.
int SwiCnfChMax = 8;
const int SwiCnfVQESListID = 1;

namespace {

constexpr const char *kVqePath = "Engineering Setup@Switcher@Config@VQE Config@";

void logicalme_show()
{
    for (int r = 0; r < 4; r++) {
        LS_SetData(1, 0, r, LogicalMeAssignStatus[r].physical);
        LS_SetData(1, 1, r, LogicalMeAssignStatus[r].logical);
    }
    LS_RedrawData(1);
}

int pc_engsetup_switcher_config_logicalme_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("%s " LME_PATH, "remove");
        return 1;
    }
    for (int r = 0; r < 4; r++) {
        ktr_strncpy(LogicalMeAssignStatus[r].physical, PhysicalMeAssignList[r],
                    sizeof LogicalMeAssignStatus[r].physical);
        // The logical column stays blank until logicalme_tly receives the current setting.
        ktr_strncpy(LogicalMeAssignStatus[r].logical, " ", sizeof LogicalMeAssignStatus[r].logical);
    }
    logicalme_show();
    // In these modes the assignment does not apply, so the rows are greyed along with the buttons.
    // When the setup is merely locked, the buttons are disabled but the rows keep their normal
    // look.
    if ((SYS_RefSwrActiveLine == 6 && isSingleProc_DualLink()) || SYS_3DMode == 1) {
        for (int id = 49; id <= 52; id++)
            BT_SetDisable(id, 1);
        for (int r = 0; r < 4; r++)
            LS_SetHStatus(1, r, 1);
    } else if (SwrSetup_IsLocked()) {
        for (int id = 49; id <= 52; id++)
            BT_SetDisable(id, 1);
    }
    return 0;
}

int pc_engsetup_switcher_config_logicalme_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx && !std::strcmp(MsgText(ax), LME_PATH))
        logicalme_tly(MsgText(bx));
    return 0;
}

void vqe_buttondisp_one(int ch, const char *cell)
{
    char line[128];
    std::snprintf(line, sizeof line, VQE_CMD "%s#%s", Channelcmd[ch], !std::strcmp(cell, "On") ? "true" : "false");
    SendDummyTally(line);
}

// Called when a list row is selected, so that the channel buttons show the state of that bank. A
// line outside 0-3 leaves the lamps as they were.
void swivqecnf_buttondisp()
{
    const int row = LS_GetNowLine(SwiCnfVQESListID);
    if (row < 0 || row > 3)
        return;
    for (int ch = 0; ch < SwiCnfChMax; ch++)
        vqe_buttondisp_one(ch, SwiCnfVQE[row].ch[ch]);
}

void vqe_show_row(int r)
{
    LS_SetData(SwiCnfVQESListID, 0, r, SwiCnfVQE[r].bank);
    for (int ch = 0; ch < SwiCnfChMax; ch++)
        LS_SetData(SwiCnfVQESListID, ch + 1, r, SwiCnfVQE[r].ch[ch]);
    LS_RedrawData(SwiCnfVQESListID);
}

// Sends one command for each bank and channel, 32 with eight channels and 8 with two. The same
// loop serves both verbs, so the removes mirror the adds.
void vqe_subscriptions(const char *verb)
{
    for (int b = 0; b < 4; b++)
        for (int ch = 1; ch <= SwiCnfChMax; ch++)
            Net_SendCommandFormat("%s %s%s@%d#", verb, kVqePath, SwVQEcnfTable[b], ch);
}

int pc_engsetup_switcher_config_vqeconfig_create(int on)
{
    if (!on) {
        vqe_subscriptions("remove");
        return 1;
    }
    // Has to be set before the rows are shown and subscribed to, because both loops run up to it
    // and the two-channel list has just three columns.
    SwiCnfChMax = SYS_TargetSwrType == 256 ? 2 : 8;
    for (int r = 0; r < 4; r++) {
        std::memset(&SwiCnfVQE[r], 0, sizeof SwiCnfVQE[r]);
        ktr_strncpy(SwiCnfVQE[r].bank, SwVQEcnfTable[r], sizeof SwiCnfVQE[r].bank);
        // All eight cells are blanked whatever the channel count. The rows are ready before the
        // subscriptions go out, so the states that arrive later are not wiped again.
        for (int ch = 0; ch < 8; ch++)
            ktr_strncpy(SwiCnfVQE[r].ch[ch], "  ", sizeof SwiCnfVQE[r].ch[ch]);
        vqe_show_row(r);
    }
    vqe_subscriptions("add");
    if (SwrSetup_IsLocked())
        for (int id : {17, 18, 19, 20, 33, 34, 35, 36})
            BT_SetDisable(id, 1);
    return 0;
}

void swivqecnf_channel_buttonsel(const char *path)
{
    int ch = -1;
    // The search is case-sensitive, so the "ch" in "Switcher" does not count as a channel. Each
    // name ends in a single digit, so none of them is the start of another.
    for (int i = 0; i < SwiCnfChMax && ch < 0; i++)
        if (std::strstr(path, Channelcmd[i]))
            ch = i;
    const int row = LS_GetNowLine(SwiCnfVQESListID);
    if (ch < 0 || row < 0 || row > 3) {
        Log_Output(2, LOGMOD_SWR_SETUP, "swivqecnf_channel_buttonsel: no channel or bank: %.80s", path);
        return;
    }
    char *cell = SwiCnfVQE[row].ch[ch];
    const bool on = !std::strcmp(cell, "On");
    // Unlike the 3D pages, the cell is flipped and shown at once, before the command is sent. The
    // notification for that channel then writes the cell again in swivqecnf_tly, so the received
    // value prevails.
    ktr_strncpy(cell, on ? "  " : "On", sizeof SwiCnfVQE[row].ch[ch]);
    vqe_show_row(row);
    Net_SendCommandFormat("put %s%s@%d#%s", kVqePath, SwiCnfVQE[row].bank, ch + 1, on ? "false" : "true");
}

int pc_engsetup_switcher_config_vqeconfig_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        // The lamp paths begin with "LOCAL@", so comparing from the start of the path lets only
        // real bank states through.
        if (ax && bx && !std::strncmp(MsgText(ax), kVqePath, std::strlen(kVqePath)))
            swivqecnf_tly(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == SwiCnfVQESListID)
            swivqecnf_buttondisp();
        break;
    case LMSG_BTNSEL:
        if (ax)
            swivqecnf_channel_buttonsel(MsgText(ax));
        break;
    default: break;
    }
    return 0;
}

} // namespace

// Choosing an M/E swaps it out of its own bank. For "case2" s is 2: P/P shows M/E-2, the M/E-2
// bank shows "-", and M/E-1 and M/E-3 keep their own names. For "default" s is 0, so P/P shows "-"
// and no j matches, leaving the three banks unchanged. An unknown value is logged and the old map
// stays.
void logicalme_tly(const char *value)
{
    int s = -1;
    for (int i = 0; i < 4 && s < 0; i++)
        if (!std::strcmp(value, LogicalMeAssignSetting[i]))
            s = i;
    if (s < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "logicalme: unknown setting [%.32s]", value);
        return;
    }
    ktr_strncpy(LogicalMeAssignStatus[0].logical, LogicalMeAssignList[s], sizeof LogicalMeAssignStatus[0].logical);
    for (int j = 1; j <= 3; j++)
        ktr_strncpy(LogicalMeAssignStatus[j].logical, j == s ? "-" : PhysicalMeAssignList[j],
                    sizeof LogicalMeAssignStatus[j].logical);
    logicalme_show();
}

// Finds the bank and the channel independently by searching the path; "...VQE Config@M/E-2@3"
// gives row 1, channel index 2. A channel above SwiCnfChMax is refused and logged, so it can't
// reach a column the list does not have. Any value containing "true" counts as on.
void swivqecnf_tly(const char *path, const char *value)
{
    int bank = -1, ch = -1;
    for (int i = 0; i < 4 && bank < 0; i++)
        if (std::strstr(path, SwVQEcnfTable[i]))
            bank = i;
    for (int i = 0; i < SwiCnfChMax && ch < 0; i++)
        if (std::strstr(path, SwVQEnbrTable[i]))
            ch = i;
    if (bank < 0 || ch < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swivqecnf: no bank or channel in %.80s", path);
        return;
    }
    char *cell = SwiCnfVQE[bank].ch[ch];
    ktr_strncpy(cell, std::strstr(value, "true") ? "On" : "  ", sizeof SwiCnfVQE[bank].ch[ch]);
    // The buttons show only the selected bank, so a change in another bank updates its row and
    // leaves the lamps alone.
    if (LS_GetNowLine(SwiCnfVQESListID) == bank)
        vqe_buttondisp_one(ch, cell);
    vqe_show_row(bank);
}

void swrlme_reset()
{
    std::memset(LogicalMeAssignStatus, 0, sizeof LogicalMeAssignStatus);
    std::memset(SwiCnfVQE, 0, sizeof SwiCnfVQE);
    SwiCnfChMax = 8;
}

} // namespace swrlme

#undef LME_PATH
#undef VQE_CMD

const PageProcDef pc_engsetup_switcher_config_logicalme = {swrlme::pc_engsetup_switcher_config_logicalme_proc,
                                                           swrlme::pc_engsetup_switcher_config_logicalme_create};
const PageProcDef pc_engsetup_switcher_config_vqeconfig = {swrlme::pc_engsetup_switcher_config_vqeconfig_proc,
                                                           swrlme::pc_engsetup_switcher_config_vqeconfig_create};
