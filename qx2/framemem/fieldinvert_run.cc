// The field invert run shared by the Field Invert pages of both
// frame-memory generations.
#include "qx2/framemem/fieldinvert_run.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Turns marked registers into bank bitmaps, sends them to the switcher one bank at a time and
// moves on as its reports arrive. FieldInvert_Begin, FieldInvert_Mark and FieldInvert_Start run in
// that order; FieldInvert_Report then repeats a bank, sends the next or ends the run, and
// FieldInvert_Elapsed gives up when the wait runs out. The bits set in GL_RegBankSel are the banks
// still to finish, and zero lets a new run begin.
constexpr int kBanks = 4;
constexpr char kFieldInvert[] = "Frame Mem@Recall@Field Invert";

int send_bank(FieldInvertRun &run, int b)
{
    char line[96];
    // The bank number and 16 bitmap bytes make 34 hex digits after the "#", 68 characters in all,
    // so the 96-byte buffer holds the line.
    int n = std::snprintf(line, sizeof line, "put %s#%02X", kFieldInvert, b);
    for (int k = 0; k < 16; k++)
        n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%02X", GL_InvertReg[b][k]);
    Net_SendCommand(line);
    // Each send starts the full wait again, a repeated bank included.
    run.timeout = kFieldInvertTimeoutMs;
    return 0;
}

int lowest_bank()
{
    for (int b = 0; b < kBanks; b++)
        if (GL_RegBankSel & (1u << b))
            return b;
    return -1;
}

void progress_step(FieldInvertRun &run)
{
    // Progress reports and finished banks both count as steps, so the count can pass progress_max
    // and the pane is held at 100. With a maximum of 3 the first step shows 33.
    int pct = run.progress_max > 0 ? (run.progress + 1) * 100 / run.progress_max : 100;
    PaneProgress_SetProg(run.pane, pct > 100 ? 100 : pct, nullptr);
    run.progress++;
}

} // namespace

int FieldInvert_Begin(FieldInvertRun &run)
{
    if (GL_RegBankSel)
        return -1;
    std::memset(GL_InvertReg, 0, sizeof GL_InvertReg);
    std::memset(run.bank_count, 0, sizeof run.bank_count);
    run.progress = run.progress_max = 0;
    return 0;
}

bool FieldInvert_Mark(FieldInvertRun &run, int r)
{
    if (r < 0)
        return false;
    if (r >= kFieldInvertRegisters) {
        Log_Output(3, LOGMOD_FMEM, "Field Invert: register %d left out, past the %d a run can hold", r + 1,
                   kFieldInvertRegisters);
        return false;
    }
    run.bank_count[r >> 7]++;
    // Register 200 lands in bank 1 (200 >> 7), byte 9 (72 >> 3), bit 0.
    GL_InvertReg[r >> 7][(r & 127) >> 3] |= static_cast<uint8_t>(1u << (r & 7));
    run.progress_max++;
    return true;
}

int FieldInvert_Start(FieldInvertRun &run)
{
    for (int b = 0; b < kBanks; b++)
        if (run.bank_count[b])
            GL_RegBankSel |= 1u << b;
    if (!GL_RegBankSel)
        return -1;
    BT_SetDisable(49, 1);
    run.pane = PaneProgress_Create("Field Invert", "", 0);
    PaneProgress_SetProg(run.pane, 0, nullptr);
    Pane_AppendMessage(run.pane, "Inverting now...");
    return send_bank(run, lowest_bank());
}

int FieldInvert_Report(FieldInvertRun &run, const char *value, void (*finished)())
{
    char *end = nullptr;
    unsigned long v = std::strtoul(value, &end, 16);
    // strtoul would accept a leading minus and wrap the value, so it is refused along with empty
    // text and trailing characters.
    if (end == value || *end || value[0] == '-') {
        Log_Output(3, LOGMOD_FMEM, "Field Invert: report \"%.31s\" is not hexadecimal", value);
        return -1;
    }
    // The high byte is the bank and the low byte the code: "0216" asks for bank 2 again.
    v &= 0xffff;
    int bank = static_cast<int>(v >> 8);
    int code = static_cast<int>(v & 0xff);
    if (bank >= kBanks) {
        Log_Output(3, LOGMOD_FMEM, "Field Invert: report %04lX names bank %d of %d", v, bank, kBanks);
        return -1;
    }
    if (!(GL_RegBankSel & (1u << bank))) {
        Log_Output(3, LOGMOD_FMEM, "Field Invert: report %04lX for bank %d, which no run waits for", v, bank);
        return -1;
    }
    if (code == 0x16)
        return send_bank(run, bank);
    if (code == 0x01) {
        progress_step(run);
        return 0;
    }
    GL_RegBankSel &= ~(1u << bank);
    if (!GL_RegBankSel) {
        run.timeout = 0;
        PaneProgress_SetProg(run.pane, 100, nullptr);
        // The run's state is already cleared when `finished` is called, while the pane stays open
        // until it returns.
        finished();
        Pane_Quit(run.pane);
        run.pane = 0;
        return 0;
    }
    progress_step(run);
    return send_bank(run, lowest_bank());
}

bool FieldInvert_Elapsed(FieldInvertRun &run, intptr_t ms)
{
    if (run.timeout <= 0 || ms < 0)
        return false;
    // The cap comes before the cast, so a huge elapsed time cannot be cut to a wrong int.
    run.timeout -= static_cast<int>(ms > kFieldInvertTimeoutMs ? kFieldInvertTimeoutMs : ms);
    if (run.timeout > 0)
        return false;
    run.timeout = 0;
    GL_RegBankSel = 0;
    return true;
}
