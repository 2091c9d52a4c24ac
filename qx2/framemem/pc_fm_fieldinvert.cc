// The Field Invert page 2117.0 of the first frame-memory generation: the
// operator marks stills in the FM object's field-invert grid and presses
// Field Invert; the page sends the marked registers to the switcher as
// bitmaps, one bank of 128 at a time, with a progress pane and a time-out
// on the switcher's reports.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"
#include "qx2/framemem/pc_fm2_still.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pcfm {

namespace {

constexpr int kBanks = 4;
// The bitmaps hold registers 0 to 511 only.
constexpr int kInvertRegisters = kBanks * 128;
constexpr int kTimeoutMs = 420000;

constexpr char kFieldInvert[] = "Frame Mem@Recall@Field Invert";
constexpr char kPair[] = "Frame Mem@Recall@Recall Thumbnail@Pair";

int FI_BankCnt[kBanks];
int FI_ProgressCnt = 0, FI_ProgressCntMax = 0;
int FI_PaneID = 0;
int FI_Timeout = 0;

bool has_register(int e) { return FM_GetRegID(e) >= 0; }

// Greys Field Invert without marks and lights Select All when every entry
// with a register is marked.
void recall_fieldinvert_buttons()
{
    int n = FM_GetRegMax(), marked = 0;
    bool all = n > 0;
    for (int e = 0; e < n; e++) {
        if (!has_register(e))
            continue;
        if (FM_GetRegSelect(e))
            marked++;
        else
            all = false;
    }
    SendDummyTally(all ? "LOCAL@Frame Mem@Recall@Field Invert@Select All#true"
                       : "LOCAL@Frame Mem@Recall@Field Invert@Select All#false");
    BT_SetDisable(49, marked ? 0 : 1);
}

// Outside pair mode the grid frames the entry the selected channel shows.
void recall_fieldinvert_setrecall()
{
    if (!FM_IsPair()) {
        const FMOutEntry *o = FM_GetOutFilename(Select);
        for (int e = 0; o && o->name[0] && e < FM_GetRegMax(); e++) {
            const char *name = FM_GetRegFilename(e);
            if (name && !std::strcmp(name, o->name)) {
                FISelID = e;
                ktr_strncpy(FIRegName, name, sizeof FIRegName);
                FM_SetRegFIRedraw();
            }
        }
    }
    recall_fieldinvert_buttons();
}

void mark(const char *name)
{
    recall_touched(name);
    if (FM_IsPair() || FISelID == -1)
        return;
    const char *chosen = FM_GetRegFilename(FISelID);
    ktr_strncpy(FIRegName, chosen ? chosen : "", sizeof FIRegName);
    FM_SetRegSelect(FISelID, FM_GetRegSelect(FISelID) ? 0 : 1);
    recall_fieldinvert_buttons();
}

void select_all()
{
    int n = FM_GetRegMax();
    bool all = true;
    for (int e = 0; e < n; e++)
        if (has_register(e) && !FM_GetRegSelect(e))
            all = false;
    FM_SetRegSelect(-1, all ? 0 : 1);
    recall_fieldinvert_buttons();
}

int send_bank(int b)
{
    char line[96];
    int n = std::snprintf(line, sizeof line, "put %s#%02X", kFieldInvert, b);
    for (int k = 0; k < 16; k++)
        n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%02X", GL_InvertReg[b][k]);
    Net_SendCommand(line);
    FI_Timeout = kTimeoutMs;
    return 0;
}

int lowest_bank()
{
    for (int b = 0; b < kBanks; b++)
        if (GL_RegBankSel & (1u << b))
            return b;
    return -1;
}

void progress_step()
{
    int pct = FI_ProgressCntMax > 0 ? (FI_ProgressCnt + 1) * 100 / FI_ProgressCntMax : 100;
    PaneProgress_SetProg(FI_PaneID, pct > 100 ? 100 : pct, nullptr);
    FI_ProgressCnt++;
}

int field_invert()
{
    if (GL_RegBankSel)
        return -1;
    std::memset(GL_InvertReg, 0, sizeof GL_InvertReg);
    std::memset(FI_BankCnt, 0, sizeof FI_BankCnt);
    FI_ProgressCnt = FI_ProgressCntMax = 0;
    int total = 0;
    for (int e = 0; e < FM_GetRegMax(); e++) {
        int r = FM_GetRegID(e);
        if (r < 0 || !FM_GetRegSelect(e))
            continue;
        if (r >= kInvertRegisters) {
            Log_Output(3, LOGMOD_FMEM, "Field Invert: register %d left out, past the %d a run can hold", r + 1,
                       kInvertRegisters);
            continue;
        }
        FI_BankCnt[r >> 7]++;
        GL_InvertReg[r >> 7][(r & 127) >> 3] |= static_cast<uint8_t>(1u << (r & 7));
        total++;
    }
    for (int b = 0; b < kBanks; b++)
        if (FI_BankCnt[b])
            GL_RegBankSel |= 1u << b;
    FI_ProgressCntMax = total;
    if (!GL_RegBankSel)
        return -1;
    BT_SetDisable(49, 1);
    FI_PaneID = PaneProgress_Create("Field Invert", "", 0);
    PaneProgress_SetProg(FI_PaneID, 0, nullptr);
    Pane_AppendMessage(FI_PaneID, "Inverting now...");
    return send_bank(lowest_bank());
}

int report(const char *value)
{
    char *end = nullptr;
    unsigned long v = std::strtoul(value, &end, 16);
    if (end == value || *end || value[0] == '-') {
        Log_Output(3, LOGMOD_FMEM, "Field Invert: report \"%.31s\" is not hexadecimal", value);
        return -1;
    }
    v &= 0xffff;
    int bank = static_cast<int>(v >> 8), code = static_cast<int>(v & 0xff);
    if (bank >= kBanks || !(GL_RegBankSel & (1u << bank))) {
        Log_Output(3, LOGMOD_FMEM, "Field Invert: report %04lX for bank %d, which no run waits for", v, bank);
        return -1;
    }
    if (code == 0x16)
        return send_bank(bank);
    if (code == 0x01) {
        progress_step();
        return 0;
    }
    GL_RegBankSel &= ~(1u << bank);
    if (!GL_RegBankSel) {
        FI_Timeout = 0;
        PaneProgress_SetProg(FI_PaneID, 100, nullptr);
        recall_fieldinvert_buttons();
        Pane_Quit(FI_PaneID);
        FI_PaneID = 0;
        return 0;
    }
    progress_step();
    return send_bank(lowest_bank());
}

void elapsed(intptr_t ms)
{
    if (FI_Timeout <= 0 || ms < 0)
        return;
    FI_Timeout -= static_cast<int>(ms > kTimeoutMs ? kTimeoutMs : ms);
    if (FI_Timeout > 0)
        return;
    FI_Timeout = 0;
    GL_RegBankSel = 0;
    recall_fieldinvert_buttons();
    Pane_Quit(FI_PaneID);
    FI_PaneID = 0;
    PaneMessage_Create("Field Invert", 2, "Time out.");
}

int fieldinvert_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_PANEDONE: elapsed(ax); break;
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (!std::strcmp(path, kPair)) {
            if (value[0] == 't')
                Net_SendCommandFormat("put %s#false", kPair);
        } else if (!std::strcmp(path, kFieldInvert)) {
            report(value);
        }
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Frame Mem@Recall@Field Invert@Field Invert"))
            field_invert();
        else if (!std::strcmp(path, "LOCAL@Frame Mem@Recall@Field Invert@Select All"))
            select_all();
        break;
    }
    case LMSG_FMREGSEL:
        if (cx)
            mark(MsgText(cx));
        break;
    case LMSG_FMSELCHANGE:
        take_select(static_cast<int>(ax));
        recall_fieldinvert_setrecall();
        break;
    case LMSG_FMPAIRCHANGE:
        FISelID = -1;
        FIRegName[0] = 0;
        break;
    case LMSG_FMOUTCHANGE:
    case LMSG_FMCTRLCHANGE: recall_fieldinvert_setrecall(); break;
    default: break;
    }
    return 0;
}

int fieldinvert_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kFieldInvert);
        return 1;
    }
    take_select(FM_GetSelect());
    Net_SendCommandFormat("read %s", kPair);
    Net_SendCommandFormat("add %s", kFieldInvert);
    FISelID = -1;
    FIRegName[0] = 0;
    return 0;
}

} // namespace

void fieldinvert_Reset()
{
    FI_ProgressCnt = FI_ProgressCntMax = FI_PaneID = FI_Timeout = 0;
    std::memset(FI_BankCnt, 0, sizeof FI_BankCnt);
}

} // namespace pcfm

const PageProcDef pc_fmem_recall_fieldinvert = {pcfm::fieldinvert_proc, pcfm::fieldinvert_create};
