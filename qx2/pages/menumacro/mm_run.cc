// The menu-macro run: replays one register event by event on the tick,
// waiting the event's own pause, or the interval, between events.
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/menumacro/mm_pages.h"

#include "qx2/framemem/file.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdlib>
#include <cstring>

// Plays a register by copying its events into a private chain and using that chain up from the
// front, one event per due tick. mm_macro_run picks the register, then either starts it or leaves
// a request for the Recall & Run page; mm_current_macro_run fills the chain and sets the run flag.
// From there mm_auto_run_exec waits out the pause, has the head event sent and freed, and sets the
// next pause. A run ends when a tick finds the chain empty, which is also how a stop takes effect.
int GL_MenuMacro_Run = 0;
int GL_MenuMacro_Stop = 0;
MenuMacroEvent *run_register_data = nullptr;
int register_list3 = 1;
// Milliseconds to wait before the next event, 0 when there is no wait.
int GL_MenuMacro_Pause = 0;
int mm_wait_counter = 0;
int CurrentDataWait = MM_DEFAULT_INTERVAL;
int mm_run_request = 0;

namespace {

constexpr const char *kRunPath = "Info@Menu Macro@Run";

bool on_recall_run_page() { return GL_NowPage == PAGE_MENU_MACRO_RECALL_RUN; }

// Sends a stored line: the sender adds its own line end, so the stored one
// is left off.
void send_line(const char *line)
{
    char text[MM_LINE_MAX + 1];
    ktr_strncpy(text, line, sizeof text);
    text[std::strcspn(text, "\r\n")] = 0;
    Net_SendCommand(text);
}

} // namespace

int mm_macro_run(int n)
{
    if (n < 1 || n > MM_REGISTERS) {
        Log_Output(3, LOGMOD_MENU_MACRO, "mm_macro_run: register %d is not 1-%d, refused", n, MM_REGISTERS);
        return -1;
    }
    if (GL_MenuMacro_Run == 1 || GL_MenuMacro_Edit == 1)
        return -1;
    if (GL_ScreenSaver_Now)
        EndScreenSaver();
    CurrentDataWait = RegDataWaitList[n - 1];
    register_list1 = n;
    GL_MenuMacro_Current_No = n;
    register_list3 = 1;
    mm_exec_redraw_lists();
    if (on_recall_run_page()) {
        mm_exec_run_prepared();
        mm_run_request = 1;
    } else {
        mm_current_macro_run(1, 1);
    }
    return 0;
}

int mm_current_macro_run(int quiet, int start)
{
    if (BkgdFileTransfer_Check(0) || BkgdHDDTransfer_Check(0))
        return -1;
    mm_run_event_set(start);
    GL_MenuMacro_Run = 1;
    GL_MenuMacro_Stop = 0;
    mm_wait_counter = 0;
    if (quiet == 0)
        Net_SendCommandFormat("put %s#%d", kRunPath, GL_MenuMacro_Current_No);
    return 0;
}

int mm_run_event_set(int start)
{
    int n = GL_MenuMacro_Current_No;
    if (n < 1 || n > MM_REGISTERS || reg_data[n - 1].count < start)
        return -1;
    const MenuMacroEvent *e = reg_data[n - 1].events;
    int line = 1;
    while (e && e->next && line < start) {
        line += e->count;
        e = e->next;
    }
    // The run needs its own copy because events are freed as they are sent, while the register
    // must keep its own.
    mm_current_register_all_dele(run_register_data);
    run_register_data = mm_chain_copy(e);
    register_list3 = line;
    return 0;
}

int mm_run_event_one_exec()
{
    MenuMacroEvent *e = run_register_data;
    if (!e)
        return -1;
    char line[MM_LINE_MAX + 1];
    for (int i = 1; i <= e->count; i++) {
        if (mm_event_get(0, i, e->text, line, 0, sizeof line) == 0)
            break;
        register_list3++;
        if (std::strstr(line, "Event@Pause Set")) {
            // The seconds begin at character 16, just after "Event@Pause Set#", so 1.5 gives 1500.
            GL_MenuMacro_Pause = std::strlen(line) > 16 ? static_cast<int>(std::atof(line + 16) * 1000) : 0;
            continue;
        }
        if (std::strstr(line, "VQE@")) {
            // The reference and channel stored with the event go out first where they differ from
            // the present ones, so that the line meets the selection it was stored with. The
            // uint32_t cast holds a negative value to eight hex digits: -1 is sent as FFFFFFFF.
            if (e->vqe_reference != SYS_VQEReference)
                Net_SendCommandFormat("put Info@VQE@RefCH#%08lX",
                                      static_cast<unsigned long>(static_cast<uint32_t>(e->vqe_reference)));
            if (e->vqe_channel != SYS_VQEChannel)
                Net_SendCommandFormat("put Info@VQE@SelCH#%08lX",
                                      static_cast<unsigned long>(static_cast<uint32_t>(e->vqe_channel)));
            send_line(line);
        } else if (std::strstr(line, "@Position")) {
            send_line(line);
            if (std::strncmp(line, "put ", 4) == 0) {
                const char *path = line + 4;
                // Reads back the path just put, cut before the '#': "put A@Position#5" is followed
                // by "read A@Position".
                Net_SendCommandFormat("read %.*s", static_cast<int>(std::strcspn(path, "#\r\n")), path);
            }
        } else {
            send_line(line);
        }
        Net_SendCommandQueue();
    }
    run_register_data = e->next;
    if (run_register_data)
        run_register_data->previous = nullptr;
    // The event must be cut loose first, since the delete call frees everything that follows the
    // event it is given.
    e->next = nullptr;
    mm_current_register_all_dele(e);
    return 0;
}

int mm_run_event_list_exec() { return mm_run_event_one_exec(); }

int mm_run_event_list_disp()
{
    int r = mm_run_event_one_exec();
    mm_exec_follow_run_line();
    return r;
}

int mm_auto_run_exec(int elapsed)
{
    if (GL_MenuMacro_Pause > 0) {
        mm_wait_counter += elapsed;
        // With a pause of 500 and ticks of 200 the counter reaches 600 on the third tick, which
        // clears both values and goes on to send the next event in the same call.
        if (mm_wait_counter >= GL_MenuMacro_Pause)
            GL_MenuMacro_Pause = mm_wait_counter = 0;
    }
    if (GL_MenuMacro_Run != 1 || GL_MenuMacro_Pause > 0)
        return 0;
    int r = on_recall_run_page() ? mm_run_event_list_disp() : mm_run_event_list_exec();
    if (r < 0) {
        GL_MenuMacro_Run = 0;
        if (GL_MenuMacro_Stop == 1)
            GL_MenuMacro_Stop = 0;
        else
            register_list3 = 1;
        if (on_recall_run_page())
            mm_exec_run_ended();
    }
    // A pause set by the event itself stands. Otherwise the wait is the common event_pause_sec or
    // the register's own interval, as SL_Reg_PauseTime selects.
    if (GL_MenuMacro_Pause == 0)
        GL_MenuMacro_Pause = SL_Reg_PauseTime == 1 ? static_cast<int>(event_pause_sec * 1000) : CurrentDataWait;
    mm_exec_redraw_buttons();
    return 0;
}

int mm_current_macro_stop()
{
    // Dropping the pause lets the next tick meet the empty chain without waiting. GL_MenuMacro_Run
    // stays 1 until that tick clears it.
    GL_MenuMacro_Pause = mm_wait_counter = 0;
    if (!run_register_data)
        return -1;
    mm_current_register_all_dele(run_register_data);
    run_register_data = nullptr;
    GL_MenuMacro_Stop = 1;
    return 0;
}

int MM_macro_ext_stop()
{
    mm_current_macro_stop();
    return 0;
}
