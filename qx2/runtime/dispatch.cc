// The message dispatcher: global notification handlers for received lines,
// then the global handlers, the open pane, the open window, the scroll
// bars and the objects of the page in slot order.
#include "qx2/runtime/dispatch.h"

#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/diag/diag.h"
#include "qx2/pages/me/me_key_prockey.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/diagfocus.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Turns received lines and the program's own events into five-value messages and offers each one
// to its handlers in a fixed order. ReceiveCommand_Some splits a line into path and value and
// passes them to SendMessage, which tries the global path handlers, the open pane, the open
// window, the scroll bars and then the current page's slots. A path handler that returns nonzero,
// or a pane or window that takes the message, ends the walk. Page changes are requested here by
// setting GL_CreatePage. MsgMask holds message bits per object kind that are withheld from that
// kind.
const char *const LMsgStr[29] = {
    "", "LMSG_LISTSEL", "LMSG_BTNSEL", "LMSG_KNOBVAR", "LMSG_KNOBFVAR", "LMSG_PULLDOWNSEL", "LMSG_SBSEL",
    "LMSG_LISTAREASEL", "LMSG_REGIONSTATUS", "LMSG_REGSELCHANGE", "LMSG_SELECTBOX", "LMSG_PATHSELSEL",
    "LMSG_LISTFLASH", "LMSG_KNOBUPPER", "LMSG_KNOBLOWER", "LMSG_KNOBCREATE", "LMSG_KNOBDEFAULT",
    "LMSG_FMPAIRCHANGE", "LMSG_FMSELCHANGE", "LMSG_FMOUTCHANGE", "LMSG_FMREGSEL", "LMSG_FMCTRLCHANGE",
    "LMSG_PANEBTNSEL", "LMSG_PANEQUIT", "LMSG_PANEREGION", "LMSG_FILESTATUS", "LMSG_REGISTER",
    "LMSG_VQEREFCHANGE", "LMSG_KNOBDIFF",
};

// Indexed by object kind, 1 to 16. Index 0 is written only when all masks change together.
uint32_t MsgMask[17];

namespace {

// The last system configuration warning pane, kept so that a repeated warning does not stack a
// second pane while the first still exists.
int paneid = 0;

// Returns 0 whatever the procedure does, so the slot walk in SendMessage goes on to the objects
// after it.
int debug_proc_zero(int m, intptr_t a, intptr_t b, intptr_t c, intptr_t d) { Debug_Proc(m, a, b, c, d); return 0; }
int err_proc_zero(int m, intptr_t a, intptr_t b, intptr_t c, intptr_t d) { Err_Proc(m, a, b, c, d); return 0; }

// Procedures of the page object kinds 1 to 16.
const MsgProc kKindProc[17] = {
    nullptr, BA_Proc, BT_Proc, HF_Proc, VF_Proc, NB_Proc, PS_Proc, LS_Proc, PC_Proc,
    KF_Proc, ST_Proc, DW_Proc, FM_Proc, KP_Proc, debug_proc_zero, err_proc_zero, FM2_Proc,
};

bool masked(int kind, int msg)
{
    // Local LMSG_ messages are numbers, not single bits, so testing them against a bit mask would
    // give false hits. They are never masked.
    if (static_cast<unsigned>(msg) >= 0x10000000u)
        return false;
    return (MsgMask[kind] & static_cast<uint32_t>(msg)) != 0;
}

// Returns -1 when the press is refused and 1 when it is taken. Both are nonzero, so in either case
// SendMessage stops there.
int topmenu_handler(const char *name)
{
    if (GetWindow())
        return -1;
    // A transfer pane does not block the menu as another pane does: it is closed and the press
    // goes on, except for the names that are refused.
    if (BkgdFileTransfer_Check(GL_NowPage)) {
        if (!std::strcmp(name, "SP") || !std::strcmp(name, "File") || !std::strcmp(name, "User setup"))
            return -1;
        BkgdFileTransfer_PaneQuit();
    } else if (BkgdHDDTransfer_Check(GL_NowPage)) {
        if (!std::strcmp(name, "SP") || !std::strcmp(name, "User setup"))
            return -1;
        // "Frame Memory" is let through with the transfer pane left open.
        if (std::strcmp(name, "Frame Memory") != 0)
            BkgdHDDTransfer_PaneQuit();
    } else if (Pane_GetActiveID()) {
        return -1;
    }
    Diag_FocusQX2();
    EndScreenSaver();
    if (!std::strcmp(name, "SubMenuSite")) {
        // Flips between two page sets and requests the page remembered for the set now chosen.
        OmoteFlag = !OmoteFlag;
        OmoteChange = 1;
        GL_CreatePage = OmoteFlag ? GL_OmoteNowPage : GL_UraNowPage;
        Log_Output(5, LOGMOD_PAGES, OmoteFlag ? "Create Omote Page: %Xh" : "Create Ura Page: %Xh", GL_CreatePage);
        return 1;
    }
    // The panel's answers to the top menus a page change wrote never get
    // here (the receive step takes them out): every name is a key press.
    for (int i = 0; TopMenu[i].name; i++)
        if (!std::strcmp(TopMenu[i].name, name)) {
            // A menu whose remembered page is already shown requests nothing, yet the press still
            // counts as handled.
            if (TopMenu[i].last != GL_NowPage)
                GL_CreatePage = TopMenu[i].last;
            break;
        }
    return 1;
}

int page_handler(const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *parts[2];
    // The value is a page and an optional device. "12.3" with "D4" gives page 12h, sub page 3 and
    // device number 3, since the hex number after the letter counts from 1.
    int n = SplitVars(buf, parts, 2);
    if (n == 2 && (parts[1][0] == 'D' || parts[1][0] == 'F'))
        GL_DeviceNo = static_cast<int>(std::strtol(parts[1] + 1, nullptr, 16)) - 1;
    // The device number above is already stored at this point, so it changes even when the page
    // itself is refused.
    if (GetWindow())
        return -1;
    if (BkgdFileTransfer_Check(GL_NowPage))
        BkgdFileTransfer_PaneQuit();
    else if (BkgdHDDTransfer_Check(GL_NowPage))
        BkgdHDDTransfer_PaneQuit();
    else if (Pane_GetActiveID())
        return -1;
    EndScreenSaver();
    unsigned page = 0, sub = 0;
    if (n >= 1 && parts[0])
        std::sscanf(parts[0], "%4x.%x", &page, &sub);
    // Page goes in the high 16 bits and sub page in the low 16: "12.3" becomes 00120003h.
    GL_CreatePage = ((page & 0xFFFF) << 16) | (sub & 0xFFFF);
    return 1;
}

// A decimal number, blanks around it allowed, nothing else.
bool read_long(const char *text, long *out)
{
    char *end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // Text without digits leaves end at the start, and a number too big for long sets errno. In
    // both cases *out is left untouched.
    if (end == text || errno == ERANGE)
        return false;
    while (*end == ' ')
        end++;
    if (*end)
        return false;
    *out = v;
    return true;
}

void panel_select(const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *parts[2];
    if (SplitVars(buf, parts, 2) != 2)
        return;
    long kind = 0, button = 0;
    if (!read_long(parts[0], &kind) || !read_long(parts[1], &button) || button < INT_MIN || button > INT_MAX) {
        Log_Output(3, LOGMOD_PAGES, "Panel Select [%.40s]: not two numbers, refused", value);
        return;
    }
    // Only a button the assignment page has opens it.
    const int id = static_cast<int>(button);
    // The button and the page to come back to are stored for each known kind, even when the button
    // is out of range and no page is opened.
    if (kind == 0) {
        GL_SelectButtonID = id;
        GL_ShortCutMenu = GL_NowPage;
        if (id >= 0 && id < 16)
            GL_CreatePage = PAGE_PREFS_UTILITY;
    } else if (kind == 1) {
        GL_UtlAsgnSelectButtonID = id;
        GL_UtlAsgnShortCutMenu = GL_NowPage;
        if (id >= 0 && id < 0x60)
            GL_CreatePage = PAGE_UTILITY_ASSIGN;
    } else if (kind == 2) {
        GL_XptAsgnSelectButtonID = id;
        GL_XptAsgnShortCutMenu = GL_NowPage;
        if (id >= 0 && id < 0xA0)
            GL_CreatePage = PAGE_XPT_ASSIGN;
    }
}

// The global notification handlers of a received line. Returns 0 to let
// the line go on, or the result that ends SendMessage.
int global_notification(const char *path, const char *value)
{
    if (!std::strcmp(path, "TopMenu"))
        return topmenu_handler(value);
    if (!std::strcmp(path, "Page"))
        return page_handler(value);
    if (!std::strcmp(path, "Info@VQE@RefCH")) {
        // The old value is kept because title and device structure are refreshed on each such
        // line, while the change message goes out only for a real change. The new value is stored
        // first, so handlers of that nested message already see it.
        int old = SYS_VQEReference;
        SYS_VQEReference = static_cast<int>(std::strtoul(value, nullptr, 16));
        BA_RedrawTitle();
        DeviceStructure();
        if (SYS_VQEReference != old)
            SendMessage(LMSG_VQEREFCHANGE, SYS_VQEReference, 0, 0, 0);
        return 1;
    }
    if (!std::strcmp(path, "Info@VQE@SelCH")) {
        SYS_VQEChannel = static_cast<int>(std::strtoul(value, nullptr, 16));
        BA_RedrawTitle();
        return 1;
    }
    if (!std::strcmp(path, "WARNING@System Config")) {
        if (!Pane_Exist(paneid) && !GetWindow())
            paneid = PaneMessage_Create("Warning (System Config)", 2, value);
    }
    // The three notifications run around the handlers below in a fixed order, and the line
    // continues through all of them.
    SystemState_Notify(1, path, value);
    if (!std::strcmp(path, "Engineering Setup@Panel@Prefs/Utility@Panel Select"))
        panel_select(value);
    SystemState_Notify(2, path, value);
    if (!std::strcmp(path, "Info@Menu Macro@Run"))
        mm_macro_run(std::atoi(value));
    SystemState_Notify(3, path, value);
    if (std::strstr(path, "@Processed Key@Rotation") && std::strncmp(path, "LOCAL", 5) != 0) {
        // The rotation handler gets writable copies, so path and value stay intact for the rest of
        // the dispatch.
        char p[1024], v[1024];
        ktr_strncpy(p, path, sizeof p);
        ktr_strncpy(v, value, sizeof v);
        GL_ProcKey_Rotation(p, v);
    }
    return 0;
}

} // namespace

int SendMessage(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    // Only numbers 1 to 28 have a log name; later local messages such as LMSG_FINDEND are
    // dispatched without a log line.
    if ((static_cast<uint32_t>(msg) & 0xF0000000u) != 0) {
        int n = msg & 0xFF;
        if (n >= 1 && n <= 28)
            Log_Output(1, LOGMOD_PAGES, "LMSG: %s ax=%d, bx=%d, cx=%d, dx=%d", LMsgStr[n], static_cast<int>(ax),
                       static_cast<int>(bx), static_cast<int>(cx), static_cast<int>(dx));
    }
    if (msg == MSG_COMMAND && ax && bx) {
        int r = global_notification(MsgText(ax), MsgText(bx));
        if (r != 0)
            return r;
    }
    // These four see the message before any pane or window can take it, and their results are not
    // used.
    RegisterProc(msg, ax, bx, cx, dx);
    FileProc(msg, ax, bx, cx, dx);
    FMCtrlProc(msg, ax, bx, cx, dx);
    InfoProc(msg, ax, bx, cx, dx);
    if (PaneProc(msg, ax, bx, cx, dx))
        return 0;
    if (WindowProc(msg, ax, bx, cx, dx))
        return 0;
    if (!masked(1, msg))
        ScrollBarProc(msg, ax, bx, cx, dx);
    bool pointer = msg == MSG_TOUCHDOWN || msg == MSG_TOUCHUP || msg == MSG_DRAG || msg == MSG_WHEELUP ||
                   msg == MSG_WHEELDOWN;
    // While the frame memory find window or its pane is up, touches, drags and wheel turns do not
    // reach the page's objects.
    if (pointer && (GL_FM_Find_Window || (GL_FM_Find_PaneID && Pane_Exist(GL_FM_Find_PaneID))))
        return 0;
    // The row is remembered because a handler may replace Page. The walk then stops, so that the
    // old page's remaining objects are not run. A slot of kind 0 ends the list early.
    PageTable *row = Page;
    for (int s = 0; row && s < 8 && row->slots[s].kind > 0; s++) {
        int kind = row->slots[s].kind;
        if (kind > 16 || masked(kind, msg))
            continue;
        if (kKindProc[kind](msg, ax, bx, cx, dx))
            break;
        if (Page != row) // a handler switched the page directly
            break;
    }
    return 0;
}

int HackMessage(int kind, uint32_t bits)
{
    // A kind below 1 sets the bits for all kinds; one above 16 is ignored.
    if (kind < 1) {
        for (uint32_t &m : MsgMask)
            m |= bits;
    } else if (kind <= 16) {
        MsgMask[kind] |= bits;
    }
    return 0;
}

int UnHackMessage(int kind)
{
    // Clears the whole mask of a kind, not just the bits one HackMessage call added.
    if (kind < 1) {
        for (uint32_t &m : MsgMask)
            m = 0;
    } else if (kind <= 16) {
        MsgMask[kind] = 0;
    }
    return 0;
}

int ReceiveCommand_Management() { return ReceiveCommand_Some(129, 257, nullptr); }

int ReceiveCommand_Some(int lines, int frames, void (*peek)(const char *path, const char *value))
{
    for (int i = 0; i < lines; i++) {
        char *line = Net_ReceiveCommand();
        if (!line)
            break;
        char *value = FindVarPointer(line);
        // Cuts "Page#12.0" into "Page" and "12.0" in place. The first test avoids reading before
        // the start of the line.
        if (value > line && value[-1] == '#')
            value[-1] = 0;
        // Answers are taken out before peek and dispatch, but still count towards the line limit.
        if (!std::strcmp(line, "TopMenu") && Page_TopMenuAnswer(value)) {
            Log_Output(1, LOGMOD_PAGES, "TopMenu answer: %s", value);
            continue;
        }
        if (peek)
            peek(line, value);
        SendMessage(MSG_COMMAND, MsgArg(line), MsgArg(value), Hash(line), 0);
    }
    for (int i = 0; i < frames; i++) {
        uint8_t *frame = Net_ReceiveBinCommand();
        if (!frame)
            break;
        int length = frame[0] | (frame[1] << 8);
        if (length < 5 || frame[2] != 0x84)
            continue; // too short for a command and value, or not key-frame data
        // The value is little-endian: bytes 01 02 00 00 give 201h. The top byte is widened to
        // unsigned first, so that shifting it by 24 cannot overflow a signed int.
        int32_t value = static_cast<int32_t>(frame[3] | (frame[4] << 8) | (frame[5] << 16) |
                                             (static_cast<uint32_t>(frame[6]) << 24));
        // Goes straight to the key-frame procedure, so neither the masks nor an open pane can hold
        // it back.
        KF_Proc(MSG_KEYFRAMEDATA, value, MsgArg(frame + 7), length - 9, 0);
    }
    return 0;
}
