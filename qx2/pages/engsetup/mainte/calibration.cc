// The Touch Panel Calibration page (7327.1): two targets touched in turn,
// the new offsets written to the calibration file, the file copied to the
// other boot partition and the panel computer restarted.
#include "qx2/pages/engsetup/mainte/mainte.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Touched points for targets A and B in screen coordinates; -999 means not touched yet, a value
// that the accepted touch areas cannot produce.
int AX = -999, AY = -999, BX = -999, BY = -999;
// Offsets last read from the calibration file; they keep their values when the file is missing.
int AXdush = 0, AYdush = 0, BXdush = 0, BYdush = 0;
// 1 until the first tick has opened a pane, 0 once touches may count, -1 when the page was refused
// because of a file transfer.
int FirstTick = 1;
int Calibration_FlashMs = 500;

namespace {

constexpr uint32_t kTarget = 0x828264;
constexpr const char *kTitle = "Touch Panel Calibration";
int CalibPaneID = -1;
bool Locked = false;

// A scanf-like reader of the file's pattern: a blank in the pattern takes
// any run of blanks (none too), "%d" a decimal number after blanks, any
// other character itself.
struct Scan {
    const char *p, *end;
    bool blanks()
    {
        while (p < end && std::isspace(static_cast<unsigned char>(*p)))
            p++;
        return true;
    }
    bool literal(char c)
    {
        if (p >= end || *p != c)
            return false;
        p++;
        return true;
    }
    // A number within the screen's reach; anything else is a mismatch.
    bool number(int *out)
    {
        // Blanks stay consumed even when no number follows; apart from them, p and *out change
        // only on success.
        blanks();
        const char *q = p;
        bool neg = false;
        if (q < end && (*q == '-' || *q == '+'))
            neg = *q++ == '-';
        long v = 0;
        const char *digits = q;
        // Stopping after six digits keeps v from overflowing. A seventh digit is a mismatch, as is
        // a magnitude above 800: "-12" gives -12, while "801" and "0000012" are refused.
        while (q < end && *q >= '0' && *q <= '9' && q - digits < 6)
            v = v * 10 + (*q++ - '0');
        if (q == digits || (q < end && *q >= '0' && *q <= '9') || v > 800)
            return false;
        *out = static_cast<int>(neg ? -v : v);
        p = q;
        return true;
    }
};

// Draws four arms around (cx, cy) and leaves the centre point itself free. The right and lower
// arms are clipped to the screen: for target B, 750 + 50 becomes 799 and 550 + 50 becomes 599.
void cross(int cx, int cy, uint32_t colour, bool update)
{
    TDL_FillRectS(cx - 1, cy - 50, cx + 1, cy - 1, colour);
    TDL_FillRectS(cx - 50, cy - 1, cx - 1, cy + 1, colour);
    TDL_FillRectS(cx + 1, cy - 1, cx + 50 > 799 ? 799 : cx + 50, cy + 1, colour);
    TDL_FillRectS(cx - 1, cy + 1, cx + 1, cy + 50 > 599 ? 599 : cy + 50, colour);
    if (update)
        TDL_UpdateRect(0, 0, 799, 599);
}
void target_a(uint32_t c) { cross(50, 50, c, true); }
void target_b(uint32_t c) { cross(750, 550, c, true); }

// Shows the touched target in white, then erases it by drawing it in the black of the page
// background. The delay blocks the caller, half a second by default.
void flash(void (*target)(uint32_t))
{
    target(0xFFFFFF);
    SDL_Delay(static_cast<Uint32>(Calibration_FlashMs));
    target(0x000000);
}

void run(std::initializer_list<const char *> args) { ktr_system_args(std::vector<std::string>(args.begin(), args.end())); }
int run_status(std::initializer_list<const char *> args)
{
    return ktr_system_args(std::vector<std::string>(args.begin(), args.end()));
}

// Prepares the partitions for writing, by the two mode flags. copy_and_restore() undoes the same
// case, so the branches of both must be changed together.
void make_writable()
{
    if (!GL_Kvb549_OsMode) {
        run({"/bin/mount", "-o", "rw,remount", "/dev/hda3"});
    } else if (GL_Kvb549_BootMode) {
        ktr_system_args({"/bin/mkdir", "-p", panel_path("/mnt/normal2")});
        run({"/bin/mount", "/dev/hda3", "/mnt/normal2"});
    } else {
        run({"/bin/mount", "-o", "rw,remount", "/"});
        run({"/bin/mount", "-o", "rw,remount", "/dev/hda3"});
        ktr_system_args({"/bin/mkdir", "-p", panel_path("/mnt/recovery")});
        run({"/bin/mount", "/dev/hdc4", "/mnt/recovery"});
    }
}

// Called after a failed write too, since the mounts have to be undone in either case; only the
// copy depends on written.
void copy_and_restore(bool written)
{
    if (!GL_Kvb549_OsMode) {
        run({"/bin/mount", "-o", "ro,remount", "/dev/hda3"});
        return;
    }
    const std::string file = panel_path(kCalibrationFile);
    if (GL_Kvb549_BootMode) {
        if (written)
            ktr_system_args({"/bin/cp", file, panel_path("/mnt/normal2/usr/local/etc")});
        // The mount point is deleted only after a successful umount: rm -fr on a directory still
        // mounted would delete the contents of the partition.
        if (run_status({"/bin/umount", "/dev/hda3"}) == 0)
            ktr_system_args({"/bin/rm", "-fr", panel_path("/mnt/normal2")});
        return;
    }
    if (written)
        ktr_system_args({"/bin/cp", file, panel_path("/mnt/recovery/usr/local/etc")});
    if (run_status({"/bin/umount", "/dev/hdc4"}) == 0)
        ktr_system_args({"/bin/rm", "-fr", panel_path("/mnt/recovery")});
    run({"/bin/mount", "-o", "ro,remount", "/dev/hda3"});
    run({"/bin/mount", "-o", "ro,remount", "/"});
}

void back_to_maintenance() { GL_CreatePage = 0x73270000; }

void on_failure_closed(intptr_t) { back_to_maintenance(); }

// Yes on the restart question.
void write_and_restart(intptr_t)
{
    // The deviation from the target is added to the old offset, so a new run refines the stored
    // calibration. With an old AXdush of 3 and a touch at x = 56 the new offset is 3 + 56 - 50 =
    // 9; with BXdush 2 and x = 742 it is 2 + 742 - 750 = -6.
    const int ax = AXdush + AX - 50, ay = AYdush + AY - 50, bx = BXdush + BX - 750, by = BYdush + BY - 550;
    Log_Output(3, LOGMOD_SYSTEM, "Touch Panel Calibration: AX=%d AY=%d BX=%d BY=%d", ax, ay, bx, by);
    // The order matters: make writable, write, copy, then unmount or go back to read-only, all
    // before the forced reboot, which does not go through an orderly shutdown.
    make_writable();
    const bool written = calibration_write(ax, ay, bx, by) == 0;
    copy_and_restore(written);
    if (!written) {
        // The old file stays and the panel software keeps running.
        Log_Output(3, LOGMOD_SYSTEM, "Touch Panel Calibration: %s cannot be written, no restart", kCalibrationFile);
        CreateWindow(4, kTitle, 2, "The calibration file cannot be written.\nThe panel software is not restarted.",
                     WinOkFn{on_failure_closed}, 0);
        return;
    }
    TDL_Symbol(20, 20, "Restarting now...", 8, 0xFFFFFF);
    Net_SendCommand("put File@Download@ControlPanel@Reboot#true");
    // Keeps serving the send queue for at least 2.7 seconds (300 times 9 ms), so the reboot
    // command can go out before this computer restarts.
    for (int i = 0; i < 300; i++) {
        Net_SendCommandQueue();
        SDL_Delay(9);
    }
    Log_Output(3, LOGMOD_SYSTEM, "Execute: /sbin/reboot -f");
    run({"/sbin/reboot", "-f"});
}

void touch(int x, int y)
{
    // Touches are ignored while a pane or window is open, so pressing a button in one cannot count
    // as touching a target.
    if (Locked || FirstTick != 0 || GetWindow() || Pane_GetActiveID())
        return;
    // The first accepted touch belongs to A, later ones to B. Each must fall within 100 pixels of
    // its target, cut at the screen edge: 0-150 for A, 650-799 by 450-599 for B. A touch elsewhere
    // is ignored and the target stays.
    if (AX == -999) {
        if (x < 0 || x > 150 || y < 0 || y > 150)
            return;
        AX = x, AY = y;
        flash(target_a);
        target_b(kTarget);
        return;
    }
    if (x < 650 || x > 799 || y < 450 || y > 599)
        return;
    BX = x, BY = y;
    flash(target_b);
    CreateWindow(5, kTitle, 1,
                 "New setup will take effect after restart.\nSelecting No will discard the new setup.\nDo you want to "
                 "restart the panel software\nnow?",
                 WinOkFn{write_and_restart}, 0);
}

void tick()
{
    if (FirstTick != 1)
        return;
    // The transfer check comes before the lock check, so a locked page gets this refusal too.
    // FirstTick -1 makes closing the pane lead back to the maintenance page.
    if (BkgdFileTransfer_Check(0) || BkgdHDDTransfer_Check(0)) {
        CalibPaneID = PaneMessage_Create(kTitle, 1, "Operation in this button is inhibited\nduring file transfer.");
        FirstTick = -1;
    } else if (Locked) {
        // A locked page only shows target A: no question, no touch.
        return;
    } else {
        CalibPaneID = PaneYesNo_Create(kTitle, 1, "To Perform calibration,\nplease touch the center of each plus sign.");
        FirstTick = 0;
    }
}

} // namespace

// Reads the four lines in order and stops at the first mismatch; only numbers of the A' and B'
// lines go to off. The result is how many offsets were taken, 0-4. If the text ends after "A' : 3
// -2" and "B' : 5", seven numbers match, the result is 3 and off[3] keeps the caller's value.
int calibration_parse(const char *text, size_t n, int off[4])
{
    Scan s{text, text + n};
    int v[8];
    int got = 0;
    const char *const lines[4] = {"A  :", "B  :", "A' :", "B' :"};
    for (int line = 0; line < 4; line++) {
        if (line > 0 && !s.blanks())
            break;
        bool ok = true;
        for (const char *c = lines[line]; *c && ok; c++)
            ok = *c == ' ' ? s.blanks() : s.literal(*c);
        if (!ok || !s.number(&v[2 * line]))
            break;
        got++;
        if (line >= 2)
            off[2 * (line - 2)] = v[2 * line];
        if (!s.number(&v[2 * line + 1]))
            break;
        got++;
        if (line >= 2)
            off[2 * (line - 2) + 1] = v[2 * line + 1];
    }
    return got > 4 ? got - 4 : 0;
}

int calibration_read()
{
    FILE *f = std::fopen(panel_path(kCalibrationFile).c_str(), "rb");
    if (!f)
        return -1;
    char buf[512];
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    // Starting from the present offsets means a file that matches only in part replaces just the
    // values it holds, although the result is then -1.
    int off[4] = {AXdush, AYdush, BXdush, BYdush};
    const int got = calibration_parse(buf, n, off);
    AXdush = off[0], AYdush = off[1], BXdush = off[2], BYdush = off[3];
    if (got < 4) {
        Log_Output(3, LOGMOD_SYSTEM, "Touch Panel Calibration: %s does not match, %d offsets taken", kCalibrationFile,
                   got);
        return -1;
    }
    return 0;
}

// The layout must stay readable by calibration_parse(), which expects these four labels in this
// order.
void calibration_text(char *out, size_t n, int ax, int ay, int bx, int by)
{
    std::snprintf(out, n, "A  : 50 50\nB  : 750 550\nA' : %d %d\nB' : %d %d\n", ax, ay, bx, by);
}

int calibration_write(int ax, int ay, int bx, int by)
{
    // Writes a new file beside the old one and renames it over the old only when complete, so a
    // failed write leaves the previous calibration in place.
    const std::string path = panel_path(kCalibrationFile), tmp = path + ".new";
    char text[160];
    calibration_text(text, sizeof text, ax, ay, bx, by);
    FILE *f = std::fopen(tmp.c_str(), "w");
    if (!f)
        return -1;
    const size_t len = std::strlen(text);
    const bool ok = std::fwrite(text, 1, len, f) == len;
    // fclose() stands first so that the file is closed in every case, and its result counts
    // because buffered data may fail to reach the disk only then.
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return -1;
    }
    return 0;
}

int pc_engsetup_panel_maintenance_calibration_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: tick(); break;
    case MSG_TOUCHDOWN: touch(static_cast<int>(ax), static_cast<int>(bx)); break;
    case LMSG_PANEQUIT:
        // Panes other than the page's own are ignored. The page is left after the file transfer
        // refusal, or when the pane closes with result 2.
        if (ax != CalibPaneID)
            break;
        CalibPaneID = -1;
        if (FirstTick == -1 || bx == 2)
            back_to_maintenance();
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_maintenance_calibration_create(int on)
{
    if (!on) {
        // Its pane goes with the page.
        const int id = CalibPaneID;
        // Cleared before the pane is closed, so a quit message for it no longer matches and cannot
        // request the maintenance page while this page is being left.
        CalibPaneID = -1;
        if (id >= 0 && Pane_Find(id))
            Pane_Quit(id);
        return 0;
    }
    AX = AY = BX = BY = -999;
    FirstTick = 1;
    CalibPaneID = -1;
    // Read on each creation, because write_and_restart() adds the new deviations to these offsets.
    calibration_read();
    TDL_FillRect(0, 0, 799, 599, 0x000000);
    target_a(kTarget);
    SetupLock_id = -1;
    for (int r = 0; r < SetupMenu_Max; r++)
        if (SetupMenu[r].id == 0x73270001 && SetupMenu[r].lockable) {
            SetupLock_id = r;
            break;
        }
    // Taken once at creation; tick() and touch() go by this copy for as long as the page is open.
    Locked = SwrSetup_IsLocked() != 0;
    return 0;
}
