// Each bank's Misc Transition page (the next transition type, or a
// frame-memory clip transition where the switcher offers them) and its
// Video Process page.
#include "qx2/pages/transition/transition.h"

#include "qx2/objects/knob_by_number.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Shows which transition comes next as lamps that exclude each other: one or more of six types, or
// one clip. Opening the page picks a button table, decodes the bank's prefix and subscribes; a
// change of the next transition then triggers a read of each type flag. Replies pass through
// trans_type_flag, which the Clip Transition page also calls, and the lamps are redrawn from the
// stored state. Presses only send put commands, so lamps follow the switcher's answer.
char TransTypeCmdHeader[1024];
// One flag per entry of TransTypeCmd, in the same order; several can be set at once.
int TransTypeBtn[6];
const char *const TransTypeCmd[6] = {"Mix", "Nam", "Super Mix", "Preset Color Mix", "Wipe", "VQE Wipe"};
// 0 while no clip is chosen, otherwise the button number 33-36, which is 33 plus the index in
// ClipTransTypeCmdVal.
int ClipTransTypeBtnId = 0;
const char *const ClipTransTypeCmdVal[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};

const PageProcDef pc_me_misc_trans = {pc_me_misc_trans_proc, pc_me_misc_trans_create};
const PageProcDef pc_me_misc_videoproc = {pc_me_misc_videoproc_proc, pc_me_misc_videoproc_create};

namespace {

constexpr char kTypeLocal[] = "LOCAL@M/E@Misc@Transition@Transition Type@";

bool sub_page() { return isNowPageME(0) == 2; }

// The lamp of a LOCAL button of the page.
void lamp(const char *name, bool on)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s%s#%s", kTypeLocal, name, on ? "true" : "false");
    SendDummyTally(line);
}

void clip_lamp(int i, bool on)
{
    char name[16];
    std::snprintf(name, sizeof name, "%sClip", ClipTransTypeCmdVal[i]);
    lamp(name, on);
}

void lamps()
{
    // A chosen clip darkens all six type lamps but leaves their flags alone, so they come back
    // when the clip goes off. With the id at 34 only the "FM3&4Clip" lamp is lit.
    for (int i = 0; i < 6; i++)
        lamp(TransTypeCmd[i], !ClipTransTypeBtnId && TransTypeBtn[i]);
    for (int i = 0; i < 4; i++)
        clip_lamp(i, ClipTransTypeBtnId == 33 + i);
}

void read_types(const char *header)
{
    for (const char *t : TransTypeCmd)
        Net_SendCommandFormat("read %sTransition Type@%s", header, t);
}

// The item after the bank's transition path, or null.
const char *item_of(const char *path)
{
    // Null also while the prefix is still empty, which would otherwise fit every path.
    size_t n = std::strlen(TransTypeCmdHeader);
    return n && !std::strncmp(path, TransTypeCmdHeader, n) ? path + n : nullptr;
}

const ButtonDef *table_for_page()
{
    // The sub page is decided first, so the bank name matters only for main pages. Each of the
    // three layouts has a second table without clip transitions.
    bool clip = Is_clip_transition_enable();
    if (sub_page())
        return clip ? bt_pp_misc_trans_sub : bt_pp_misc_trans_sub_ktr6444;
    bool pp = GL_NowTree && GL_NowTree[0] && !std::strcmp(GL_NowTree[0], "PGM/PST");
    if (pp)
        return clip ? bt_pp_misc_trans : bt_pp_misc_trans_ktr6444;
    return clip ? bt_me_misc_trans : bt_me_misc_trans_ktr6444;
}

void on_button(const char *path)
{
    if (std::strncmp(path, kTypeLocal, sizeof kTypeLocal - 1) != 0)
        return;
    // The size of the array counts its closing zero, hence the minus 1 to land on the button's
    // name.
    const char *name = path + sizeof kTypeLocal - 1;
    bool clip = Is_clip_transition_enable();
    for (const char *t : TransTypeCmd)
        if (!std::strcmp(name, t)) {
            // A chosen clip is switched off before the type is set, but only where clips are
            // offered.
            if (clip)
                Net_SendCommandFormat("put %sClip Transition Type#Off", TransTypeCmdHeader);
            Net_SendCommandFormat("put %sTransition Type@%s#true", TransTypeCmdHeader, t);
            return;
        }
    for (const char *v : ClipTransTypeCmdVal) {
        size_t n = std::strlen(v);
        // The button name is the value plus "Clip": "FM3&4Clip" sends the value "FM3&4". Without
        // clip transitions the press is dropped.
        if (!std::strncmp(name, v, n) && !std::strcmp(name + n, "Clip")) {
            if (clip)
                Net_SendCommandFormat("put %sClip Transition Type#%s", TransTypeCmdHeader, v);
            return;
        }
    }
}

void on_notification(const char *path, const char *value)
{
    const char *item = item_of(path);
    if (!item)
        return;
    int t = trans_type_flag(item, value);
    if (t >= 0) {
        if (t == 1)
            lamps();
        return;
    }
    if (!std::strcmp(item, "Clip Transition Type")) {
        if (!Is_clip_transition_enable())
            return;
        if (!std::strcmp(value, "Off")) {
            ClipTransTypeBtnId = 0;
        } else {
            // A value outside the four names leaves the id as it was.
            for (int i = 0; i < 4; i++)
                if (!std::strcmp(value, ClipTransTypeCmdVal[i])) {
                    ClipTransTypeBtnId = 33 + i;
                    // The knob column is blanked and its owner released, as the column may belong
                    // to a type button that no longer applies.
                    NB_CreateBlank();
                    BT_SetKnobAssign(-1);
                }
        }
        lamps();
    } else if (!std::strcmp(item, "Preset Color Mix Fill")) {
        ktr_strncpy(GL_PstColMixFilStr, value, 12);
    } else if (!std::strcmp(item, "Next Transition")) {
        read_types(TransTypeCmdHeader);
    }
}

} // namespace

// Stores the flag of a "Transition Type@" item in TransTypeBtn. Returns 1 when stored, 0 when the
// type is known but the value begins with neither t nor f, and -1 for other items. The name must
// match to its end, so "Transition Type@Mix@Transition Rate" gives -1 and is not taken for Mix.
int trans_type_flag(const char *item, const char *value)
{
    constexpr char kHead[] = "Transition Type@";
    if (std::strncmp(item, kHead, sizeof kHead - 1) != 0)
        return -1;
    for (int i = 0; i < 6; i++)
        if (!std::strcmp(item + sizeof kHead - 1, TransTypeCmd[i])) {
            if (value[0] != 't' && value[0] != 'f')
                return 0;
            TransTypeBtn[i] = value[0] == 't';
            return 1;
        }
    return -1;
}

int pc_me_misc_trans_create(int flag)
{
    if (!flag) {
        // Uses the prefix decoded at opening, so it has to match the one the add was sent with.
        Net_SendCommandFormat("remove %sNext Transition", TransTypeCmdHeader);
        if (Is_clip_transition_enable())
            Net_SendCommandFormat("remove %sClip Transition Type", TransTypeCmdHeader);
        return 1;
    }
    // The buttons must exist before they are disabled or given a caption further down.
    BT_Create(table_for_page(), 0);
    DecodeCommand(TransTypeCmdHeader, "~3@", sizeof TransTypeCmdHeader);
    ClipTransTypeBtnId = 0;
    for (int &f : TransTypeBtn)
        f = 0;
    Net_SendCommandFormat("add %sNext Transition", TransTypeCmdHeader);
    // Nothing else on the page asks for the clip transition type that its
    // clip buttons show.
    if (Is_clip_transition_enable())
        Net_SendCommandFormat("add %sClip Transition Type", TransTypeCmdHeader);
    int assign = MainSubAssign_StatusCheck();
    // The page is greyed when the assignment is 1 on a main page or 0 on a sub page; another
    // result greys neither.
    if ((assign == 1 && !sub_page()) || (assign == 0 && sub_page()))
        for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51, 54})
            BT_SetDisable(id, 1);
    if (isSingleProc_DualLink()) {
        // By the numbering from 33, these are the FM5&6 and FM7&8 clip buttons.
        BT_SetDisable(35, 1);
        BT_SetDisable(36, 1);
    }
    if (SYS_RefSwrType == 256)
        BT_SetCaption(50, "Utility\nBus");
    // The state was cleared above, so this puts every lamp out until replies arrive.
    lamps();
    return 0;
}

int pc_me_misc_trans_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            on_notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            on_button(MsgText(ax));
        break;
    default:
        break;
    }
    return 0;
}

int pc_me_misc_videoproc_create(int flag)
{
    if (!flag)
        return 1;
    if (SYS_RefSwrType == 256) {
        BT_SetGroup(33, "Utility");
        BT_SetGroup(34, "Utility");
        for (int id : {35, 36, 37, 38})
            BT_SetCutoff(id, 1);
        return 0;
    }
    const char *c0 = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    // PGM/PST and anything unknown become 0, the number isMP2SettingME takes for that bank
    // elsewhere too.
    int bank = !std::strcmp(c0, "M/E-1") ? 1 : !std::strcmp(c0, "M/E-2") ? 2 : !std::strcmp(c0, "M/E-3") ? 3 : 0;
    // Buttons 37 and 38 are kept only for a bank that runs two programs.
    if (!isMP2SettingME(bank)) {
        BT_SetCutoff(37, 1);
        BT_SetCutoff(38, 1);
    }
    return 0;
}

int pc_me_misc_videoproc_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
