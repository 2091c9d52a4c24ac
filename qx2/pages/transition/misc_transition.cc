// Misc Transition page 3231: the transition rates of every bank, of its
// keys (ON and OFF rates where the bank's keys have separate ones) and of
// fade to black, each set by knob from the button that owns the column.
#include "qx2/pages/transition/transition.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Keeps a text table of rates, one row per bank, and shows it in two lists. Opening the page
// subscribes to every rate, blanks the table and lays out heads and buttons. Each notification is
// first tried as a clip transition type, which only enables or disables a button, and otherwise
// turned by trans_command_ck into a row and column that trans_rate_dsp fills. Knobs are tied to
// the same paths by the button that owns the column. Row order is M/E-1, M/E-2, M/E-3, PGM/PST
// throughout.
MiscTransRate Misc_TransRateTbl[4];
// The key transition settings the present layout was drawn for, compared when a rate arrives.
int SYS_KeyTransitionOLD[4];
// 2 while the two-program button table is in use, otherwise 1.
int TransPgmNowPage = 1;

const PageProcDef pc_misc_transition = {pc_misc_transition_proc, pc_misc_transition_create};

namespace {

constexpr const char *kBankName[4] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"};
constexpr const char *kRowName[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
constexpr const char *kFtbPath = "PGM/PST@Misc@Transition@FTB@Transition Rate";
constexpr const char *kRateItem = "@Misc@Transition@Transition Type@Mix@Transition Rate";
constexpr const char *kClipType = "@Misc@Transition@Clip Transition Type";

// The clip transition type path of each bank and half and the rate button
// it disables.
struct ClipTypeRow {
    const char *bank;
    int button;
};
constexpr ClipTypeRow kClipTypeRows[8] = {
    {"M/E-1", 17}, {"M/E-2", 20}, {"M/E-3", 33}, {"PGM/PST", 36},
    {"M/E-1 SUB", 50}, {"M/E-2 SUB", 51}, {"M/E-3 SUB", 52}, {"PGM/PST SUB", 53},
};

// Buttons per bank: the bank's transition, its keys' ON and OFF buttons.
constexpr int kTransBtn[4] = {17, 20, 33, 36};
// Carries the ON rates, and also the single rate of a bank whose keys have no separate OFF rate.
constexpr int kKeyBtn[4] = {18, 21, 34, 37};
constexpr int kKeyOffBtn[4] = {19, 22, 35, 38};
constexpr int kSubBtn[4] = {50, 51, 52, 53};
// The Multi Program 2 bank number of each row (isMP2SettingME).
constexpr int kMp2Bank[4] = {1, 2, 3, 0};

int *key_transition(int bank)
{
    static int *const flags[4] = {&SYS_KeyTransitionME1, &SYS_KeyTransitionME2, &SYS_KeyTransitionME3,
                                  &SYS_KeyTransitionPP};
    return flags[bank];
}

// True when the keys of this bank have separate ON and OFF rates.
bool independent(int bank) { return *key_transition(bank) == 1; }

bool any_independent()
{
    for (int b = 0; b < 4; b++)
        if (independent(b))
            return true;
    return false;
}

void remember_key_transitions()
{
    for (int b = 0; b < 4; b++)
        SYS_KeyTransitionOLD[b] = *key_transition(b);
}

bool key_transitions_changed()
{
    for (int b = 0; b < 4; b++)
        if (SYS_KeyTransitionOLD[b] != *key_transition(b))
            return true;
    return false;
}

void clear_table()
{
    for (int b = 0; b < 4; b++) {
        MiscTransRate &r = Misc_TransRateTbl[b];
        ktr_strncpy(r.name, kRowName[b], sizeof r.name);
        // A single space stands for a rate not yet received or not applicable.
        ktr_strncpy(r.main, " ", sizeof r.main);
        ktr_strncpy(r.sub, " ", sizeof r.sub);
        for (MiscTransKeyRate &k : r.key) {
            ktr_strncpy(k.on, " ", sizeof k.on);
            ktr_strncpy(k.off, " ", sizeof k.off);
        }
        ktr_strncpy(r.ftb, " ", sizeof r.ftb);
    }
}

void write_lists()
{
    for (int b = 0; b < 4; b++) {
        const MiscTransRate &r = Misc_TransRateTbl[b];
        LS_SetData(1, 0, b, r.name);
        LS_SetData(1, 1, b, r.main);
        LS_SetData(1, 2, b, r.sub);
        for (int k = 0; k < 4; k++) {
            // Each key takes two columns, ON at 3 + 2k and OFF at 4 + 2k, so Key 3 (k = 2) fills
            // columns 7 and 8.
            LS_SetData(1, 3 + 2 * k, b, r.key[k].on);
            LS_SetData(1, 4 + 2 * k, b, r.key[k].off);
        }
    }
    LS_SetNData(1, 4);
    LS_RedrawData(1);
    // The second list has one cell, and the fade to black rate is kept in row 0 for it; the ftb
    // fields of the other rows stay blank.
    LS_SetData(2, 0, 0, Misc_TransRateTbl[0].ftb);
    LS_SetNData(2, 1);
    LS_RedrawData(2);
}

// The rate subscriptions of the page, with the verb.
void rate_items(const char *verb)
{
    // Opening and closing send the same 49 paths, so a path added here is removed again without
    // further code.
    for (const ClipTypeRow &c : kClipTypeRows)
        Net_SendCommandFormat("%s %s%s", verb, c.bank, kClipType);
    for (int me = 1; me <= 3; me++) {
        Net_SendCommandFormat("%s M/E-%d%s", verb, me, kRateItem);
        Net_SendCommandFormat("%s M/E-%d SUB%s", verb, me, kRateItem);
    }
    for (int me = 1; me <= 3; me++)
        for (int key = 1; key <= 4; key++) {
            Net_SendCommandFormat("%s M/E-%d@Key%d@Transition@ON Transition Type@Mix@Transition Rate", verb, me, key);
            Net_SendCommandFormat("%s M/E-%d@Key%d@Transition@OFF Transition Type@Mix@Transition Rate", verb, me, key);
        }
    Net_SendCommandFormat("%s PGM/PST%s", verb, kRateItem);
    Net_SendCommandFormat("%s PGM/PST SUB%s", verb, kRateItem);
    Net_SendCommandFormat("%s %s", verb, kFtbPath);
    for (int key = 1; key <= 4; key++) {
        Net_SendCommandFormat("%s PGM/PST@Key%d@Transition@ON Transition Type@Mix@Transition Rate", verb, key);
        Net_SendCommandFormat("%s PGM/PST@Key%d@Transition@OFF Transition Type@Mix@Transition Rate", verb, key);
    }
}

// A clip transition type notification: the bank's rate button is usable
// only while no clip transition is chosen.
bool clip_type(const char *path, const char *value)
{
    for (const ClipTypeRow &c : kClipTypeRows) {
        size_t n = std::strlen(c.bank);
        // The rest of the path must match whole, so "M/E-1 SUB@..." does not stop at the M/E-1 row
        // although it begins with that name.
        if (!std::strncmp(path, c.bank, n) && !std::strcmp(path + n, kClipType)) {
            // A Sub button hidden for a bank in one program stays hidden.
            if (BT_GetVisible(c.button) != 2)
                BT_SetDisable(c.button, value[0] != 'O');
            return true;
        }
    }
    return false;
}

} // namespace

// Sets list heads, key captions and which buttons are cut off from the current settings. It must
// run again whenever a key transition setting changes, and after BT_Create, since it works on the
// buttons that call makes.
void pc_misc_transition_init_dsp()
{
    if (isMP2Setting()) {
        LS_SetHeadStr(1, 2, "Sub");
        for (int b = 0; b < 4; b++)
            BT_SetCutoff(kSubBtn[b], isMP2SettingME(kMp2Bank[b]) ? 0 : 1);
    } else {
        LS_SetHeadStr(1, 2, "");
    }
    static const char *const kIndependent[8] = {"K1(On)", "K1(Off)", "K2(On)", "K2(Off)",
                                                "K3(On)", "K3(Off)", "K4(On)", "K4(Off)"};
    static const char *const kSame[8] = {"K1", "", "K2", "", "K3", "", "K4", ""};
    // The heads serve all four rows, so one bank with separate rates is enough to split every key
    // column into On and Off.
    bool any = any_independent();
    for (int c = 0; c < 8; c++)
        LS_SetHeadStr(1, 3 + c, any ? kIndependent[c] : kSame[c]);
    for (int b = 0; b < 4; b++) {
        bool own = any && independent(b);
        if (b == 3)
            BT_SetCaption(kKeyBtn[b], own ? "DSK (On)" : "DSK");
        else
            BT_SetCaption(kKeyBtn[b], own ? "Key (On)" : "Key");
        // The OFF button is there only for a bank whose own keys have separate rates, even if
        // another bank has them.
        BT_SetCutoff(kKeyOffBtn[b], own ? 0 : 1);
    }
}

// Ties the knobs to rate paths for the button that owns the column. Transition, Sub and fade to
// black buttons use knob 1; key buttons use knobs 1-4 for Key 1-4. Owner 22 is the OFF button of
// M/E-2, so knob 3 gets "M/E-2@Key3@Transition@OFF Transition Type@Mix@Transition Rate". An
// unknown owner changes nothing.
void misc_transition_knob_paths(int owner)
{
    char path[128];
    for (int b = 0; b < 4; b++) {
        const char *bank = kBankName[b];
        if (owner == kTransBtn[b]) {
            std::snprintf(path, sizeof path, "%s%s", bank, kRateItem);
            NB_SetCommand_NoAdd(1, path);
            return;
        }
        if (owner == kKeyBtn[b] || owner == kKeyOffBtn[b]) {
            const char *on_off = owner == kKeyBtn[b] ? "ON" : "OFF";
            for (int key = 1; key <= 4; key++) {
                std::snprintf(path, sizeof path, "%s@Key%d@Transition@%s Transition Type@Mix@Transition Rate", bank,
                              key, on_off);
                NB_SetCommand_NoAdd(key, path);
            }
            return;
        }
        if (owner == kSubBtn[b]) {
            std::snprintf(path, sizeof path, "%s SUB%s", bank, kRateItem);
            NB_SetCommand_NoAdd(1, path);
            return;
        }
    }
    if (owner == 49)
        NB_SetCommand_NoAdd(1, kFtbPath);
}

// Turns a rate path into a table column, with the row in bank; returns -1 and leaves bank
// untouched for any other path. Columns are 1 main, 2 sub, 3-10 the keys in ON and OFF pairs, 11
// fade to black. "M/E-1@Key3@Transition@OFF Transition Type@Mix@Transition Rate" gives row 0 and
// column 3 + 4 + 1 = 8.
int trans_command_ck(const char *path, int *bank)
{
    static const char *const kHeads[4][2] = {
        {"M/E-1@", "M/E-1 SUB@"}, {"M/E-2@", "M/E-2 SUB@"}, {"M/E-3@", "M/E-3 SUB@"}, {"PGM/PST@", "PGM/PST SUB@"}};
    int b = -1;
    for (int i = 0; i < 4 && b < 0; i++)
        if (starts(path, kHeads[i][0]) || starts(path, kHeads[i][1]))
            b = i;
    if (b < 0)
        return -1;
    int column = -1;
    // Tested before "@Misc", because the fade to black path contains that too and would be judged
    // as a bank rate.
    if (std::strstr(path, "@FTB")) {
        if (std::strcmp(path, kFtbPath) != 0)
            return -1;
        column = 11;
    } else if (std::strstr(path, "@Misc")) {
        if (!std::strstr(path, "@Transition@Transition Type@") || !std::strstr(path, "@Transition Rate"))
            return -1;
        column = 1;
    } else {
        static const char *const kKeys[4] = {"@Key1", "@Key2", "@Key3", "@Key4"};
        for (int k = 0; k < 4 && column < 0; k++)
            if (std::strstr(path, kKeys[k]))
                column = 3 + 2 * k;
        if (column < 0 || !std::strstr(path, "@Transition") || !std::strstr(path, "Transition Type@") ||
            !std::strstr(path, "@Transition Rate"))
            return -1;
    }
    // Base columns are odd; the sub rate and the OFF rate sit one to the right. Column 11 is
    // excluded as it has no partner.
    if (column != 11 && (std::strstr(path, "SUB@Misc") || std::strstr(path, "@OFF Transition Type")))
        column++;
    *bank = b;
    return column;
}

void trans_rate_dsp(int bank, int column, const char *value)
{
    if (bank < 0 || bank > 3 || column < 1 || column > 11)
        return;
    MiscTransRate &r = Misc_TransRateTbl[bank];
    if (column == 1) {
        ktr_strncpy(r.main, value, sizeof r.main);
    } else if (column == 2) {
        // (bank + 1) % 4 turns rows 0-3 into bank numbers 1, 2, 3, 0, as in kMp2Bank. A bank
        // without a second program shows a blank.
        ktr_strncpy(r.sub, isMP2SettingME((bank + 1) % 4) ? value : " ", sizeof r.sub);
    } else if (column == 11) {
        // Goes to row 0 whatever the bank, since write_lists takes the rate from there.
        ktr_strncpy(Misc_TransRateTbl[0].ftb, value, sizeof r.ftb);
    } else {
        // Columns 3 and 4 give key 0, 9 and 10 give key 3; odd columns are ON and even ones OFF.
        MiscTransKeyRate &k = r.key[(column - 3) / 2];
        if (column % 2 == 1) {
            // Where another bank has split the columns but this one has a single rate, the text is
            // set right-aligned in nine characters, cut if longer: "15" gets seven spaces before
            // it.
            if (!any_independent() || independent(bank))
                ktr_strncpy(k.on, value, sizeof k.on);
            else
                std::snprintf(k.on, sizeof k.on, "%9.9s", value);
        } else {
            ktr_strncpy(k.off, independent(bank) ? value : " ", sizeof k.off);
        }
    }
    // Both lists are rewritten whole after each accepted rate.
    write_lists();
}

int pc_misc_transition_create(int flag)
{
    if (!flag) {
        rate_items("remove");
        return 1;
    }
    rate_items("add");
    clear_table();
    TransPgmNowPage = 1;
    if (isMP2Setting()) {
        BT_Create(bt_misc_transition_mp2, 0);
        TransPgmNowPage = 2;
    }
    // Noted just before the layout is drawn, so the next rate does not cause a needless second
    // layout.
    remember_key_transitions();
    pc_misc_transition_init_dsp();
    write_lists();
    // The knob column may already have an owner when the page opens; later owners come in by
    // LMSG_KNOBCREATE.
    misc_transition_knob_paths(BT_GetKnobAssign());
    return 0;
}

int pc_misc_transition_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        // Clip types are settled here, as trans_command_ck has no column for them.
        if (clip_type(path, value))
            break;
        int bank = 0;
        int column = trans_command_ck(path, &bank);
        if (column < 0)
            break;
        // Settings can change while the page is open. The layout is brought up to date before the
        // value is placed, but only when a rate arrives.
        if (key_transitions_changed()) {
            remember_key_transitions();
            pc_misc_transition_init_dsp();
        }
        trans_rate_dsp(bank, column, value);
        break;
    }
    case LMSG_KNOBCREATE:
        misc_transition_knob_paths(static_cast<int>(ax));
        break;
    default:
        break;
    }
    return 0;
}
