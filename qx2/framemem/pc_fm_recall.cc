// The recall pages of the first generation's Frame Memory menu: Recall
// Thumbnail (the FM grid, which marks the stills on air) and Recall List,
// and the state every page of the menu shares.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstring>

namespace pcfm {

int Select = 0;
int Proc = 0;
int ListSel = 0;
int ListMax = 0;

void take_select(int channel)
{
    Select = channel;
    Proc = channel & 1;
}

void recall_touched(const char *name)
{
    if (!name || !name[0])
        return;
    if (FM_IsPair())
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#M%s", (Select & 0xfe) + 1, name + 1);
    else
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", Select + 1, name);
}

void list_rows()
{
    LS_ClearData(1);
    int n = FM_GetRegMax();
    for (int e = 0; e < n; e++) {
        int row = e / 2, column = (e & 1) ? 2 : 1;
        LS_SetData(1, 0, row, NumStr(static_cast<unsigned>(row + 1)));
        const char *name = FM_GetRegFilename(e);
        if (name)
            LS_SetData(1, column, row, name + 1);
        else
            LS_SetStatus(1, column, row, 1);
    }
    ListMax = (n + 1) / 2;
    LS_SetNData(1, ListMax);
    NB_SetMinMax(1, 1, ListMax > 0 ? ListMax : 1);
    if (ListSel > ListMax - 1)
        ListSel = ListMax - 1;
    if (ListSel < 0)
        ListSel = 0;
    LS_SetNowLine(1, ListSel);
    NB_SetVar(1, ListSel + 1);
}

int list_choice(int msg, intptr_t ax, intptr_t bx)
{
    if (msg == LMSG_LISTSEL && ax == 1 && bx >= 0 && bx < ListMax) {
        ListSel = static_cast<int>(bx);
        NB_SetVar(1, ListSel + 1);
        return 1;
    }
    if (msg == LMSG_KNOBVAR && ax == 1 && bx >= 1 && bx <= ListMax) {
        ListSel = static_cast<int>(bx) - 1;
        LS_SetNowLine(1, ListSel);
        return 1;
    }
    return 0;
}

namespace {

// Marks every entry whose register is the still the selected channel (and,
// in pair mode, its partner) shows.
void recallthumb_setselect()
{
    FM_SetRegSelect(-1, 0);
    const FMOutEntry *on[2] = {FM_GetOutFilename(Select), FM_IsPair() ? FM_GetOutFilename(Select ^ 1) : nullptr};
    for (const FMOutEntry *o : on) {
        if (!o || !o->name[0])
            continue;
        for (int e = 0; e < FM_GetRegMax(); e++) {
            const char *name = FM_GetRegFilename(e);
            if (name && !std::strcmp(name, o->name))
                FM_SetRegSelect(e, 1);
        }
    }
}

int recall_thumbnail_create(int on)
{
    if (!on)
        return 1;
    pc_fmem_fieldinvert_tab();
    take_select(FM_GetSelect());
    recallthumb_setselect();
    return 0;
}

int recall_thumbnail_proc(int msg, intptr_t ax, intptr_t, intptr_t cx, intptr_t)
{
    switch (msg) {
    case LMSG_FMSELCHANGE:
        take_select(static_cast<int>(ax));
        recallthumb_setselect();
        break;
    case LMSG_FMPAIRCHANGE:
    case LMSG_FMOUTCHANGE:
    case LMSG_FMCTRLCHANGE: recallthumb_setselect(); break;
    case LMSG_FMREGSEL:
        if (cx)
            recall_touched(MsgText(cx));
        break;
    default: break;
    }
    return 0;
}

void recalllist_list_init()
{
    list_rows();
    LS_SetSplit(1, FM_IsPair() ? 0 : 1);
}

void recall_list_recall()
{
    int e = 2 * ListSel;
    if (!FM_IsPair() && LS_GetSplitSel(1) == 2)
        e++;
    const char *name = FM_GetRegFilename(e);
    if (!name)
        return;
    int channel = FM_IsPair() ? (Select & 0xfe) + 1 : Select + 1;
    Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", channel, name);
}

int recall_list_create(int on)
{
    if (!on)
        return 1;
    pc_fmem_fieldinvert_tab();
    take_select(FM_GetSelect());
    recalllist_list_init();
    return 0;
}

int recall_list_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: list_choice(msg, ax, bx); break;
    case LMSG_BTNSEL:
        if (ax && !std::strcmp(MsgText(ax), "LOCAL@Frame Mem@Recall@Recall List@Recall"))
            recall_list_recall();
        break;
    case LMSG_FMPAIRCHANGE:
    case LMSG_FMCTRLCHANGE: recalllist_list_init(); break;
    case LMSG_FMSELCHANGE: take_select(static_cast<int>(ax)); break;
    default: break;
    }
    return 0;
}

} // namespace
} // namespace pcfm

bool pc_fmem_fieldinvert_available()
{
    static const int kTypes[] = {1, 2, 16, 32, 64, 128, 512, 1024};
    bool family = false;
    for (int t : kTypes)
        family = family || SYS_RefSwrType == t;
    return family && (SYS_MySwrMax <= 0 || !DEV_MySwr[0] || DEV_MySwr[0]->active_line > 3);
}

void pc_fmem_fieldinvert_tab()
{
    if (!pc_fmem_fieldinvert_available())
        HF_SetDisplay(7, 0);
}

void pc_fmem_Reset()
{
    pcfm::Select = pcfm::Proc = pcfm::ListSel = pcfm::ListMax = 0;
    pcfm::fieldinvert_Reset();
    pcfm::file_Reset();
    pcfm::edit_Reset();
    pcfm::animation_Reset();
    exthdd1::reset();
}

const PageProcDef pc_fmem_recall_thumbnail = {pcfm::recall_thumbnail_proc, pcfm::recall_thumbnail_create};
const PageProcDef pc_fmem_recall_list = {pcfm::recall_list_proc, pcfm::recall_list_create};
