// What the file-transfer client tests share: the runtime against the
// scripted text peer, a page whose procedure records the client's local
// messages, the client's callbacks recorded in the same order, qx2's log
// in a board root of the test, and the peer's replies written to the text
// link and read by the runtime's own receive step.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/framemem/file_local.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/page_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace file_kit {

// One thing the page or a callback saw, in the order seen.
struct Event {
    std::string what;  // "status", "findend", "single", "find", "list", "usb", "dataport"
    int kind = 0;      // request kind (local messages)
    int label = 0;
    std::string text;  // text, entry or status text
    std::string extra; // date text, or "(null)"
    intptr_t data = 0; // user data of a callback
    // The list's nodes as the receiver saw them: state and message.
    std::vector<std::pair<int, std::string>> nodes;
    int pane_percent = -1; // the request's pane at a list callback, -1 none
};

inline std::vector<Event> &events()
{
    static std::vector<Event> e;
    return e;
}
inline std::string &mark_seen()
{
    static std::string m;
    return m;
}
// The pane whose progress a list callback reads.
inline int &watched_pane()
{
    static int p = 0;
    return p;
}

inline std::vector<std::pair<int, std::string>> nodes_of(const XferNode *n)
{
    std::vector<std::pair<int, std::string>> out;
    for (; n; n = n->next)
        out.emplace_back(n->state, n->message);
    return out;
}

// Kinds whose completion message carries the list's first node.
inline bool list_kind(int kind)
{
    return kind >= 128 && kind != FREQ_USBRELOAD && kind != FREQ_USBREFRESH && kind != FREQ_FMDATAPORT;
}

inline int page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    if (msg == MSG_COMMAND && ax && !std::strcmp(MsgText(ax), "MARKTEST@Mark")) {
        mark_seen() = MsgText(bx);
        return 0;
    }
    if (msg == LMSG_FILESTATUS) {
        Event e{"status", static_cast<int>(ax), static_cast<int>(bx)};
        if (list_kind(e.kind))
            e.nodes = nodes_of(reinterpret_cast<const XferNode *>(cx));
        else
            e.text = cx ? MsgText(cx) : "(null)";
        e.extra = dx ? MsgText(dx) : "(null)";
        events().push_back(e);
    } else if (msg == LMSG_FINDEND) {
        events().push_back(Event{"findend", static_cast<int>(ax), static_cast<int>(bx)});
    }
    return 0;
}
inline const PageProcDef kRecorder = {page_proc, nullptr};

// Callbacks of every form.
inline int on_single(int label, intptr_t data, const char *text)
{
    Event e{"single", 0, label, text ? text : "(null)"};
    e.data = data;
    events().push_back(e);
    return 0;
}
inline int on_find(int label, intptr_t data, const char *entry, const char *date)
{
    Event e{"find", 0, label, entry ? entry : "(null)", date ? date : "(null)"};
    e.data = data;
    events().push_back(e);
    return 0;
}
inline int on_list(int label, intptr_t data)
{
    Event e{"list", 0, label};
    e.data = data;
    if (FileRequest *r = FileXfer::request_by_label(label))
        e.nodes = nodes_of(r->list ? *r->list : nullptr);
    if (PaneNode *p = watched_pane() ? Pane_Find(watched_pane()) : nullptr)
        e.pane_percent = p->f[0];
    events().push_back(e);
    return 0;
}
inline int on_usb(const char *text)
{
    events().push_back(Event{"usb", 0, 0, text ? text : "(null)"});
    return 0;
}
inline int on_dataport(const char *path, const char *value, intptr_t data)
{
    Event e{"dataport", 0, 0, path ? path : "(null)", value ? value : "(null)"};
    e.data = data;
    events().push_back(e);
    return 0;
}

using Lines = std::vector<std::string>;

// What qx2 wrote on the text link `fd` since the last call: a marker line
// goes through the same queue (pauses in the queue stay in it), so every
// line read before the marker is qx2's. `pending` keeps what was read
// beyond a line end between calls.
inline Lines sent_through_marker(int fd, std::string &pending)
{
    static int n = 0;
    std::string marker = "MARKTEST sent " + std::to_string(++n);
    Net_SendCommand(marker.c_str());
    for (int i = 0; i < 1000 && Net_QueuedLines() > 0; i++)
        Net_SendCommandQueue();
    testsupport::recv_until(
        fd, pending, [&](const std::string &s) { return s.find(marker + "\n") != std::string::npos; },
        testsupport::kWaitMs);
    Lines out;
    size_t p;
    while ((p = pending.find('\n')) != std::string::npos) {
        std::string line = pending.substr(0, p);
        pending.erase(0, p + 1);
        if (line == marker)
            return out;
        out.push_back(line);
    }
    ADD_FAILURE() << "marker line never arrived";
    return out;
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        GL_LogFileName[0] = 0;
        Log_Init("/var/log2/f1file.log", 10000000);
        Log_SetLevel(0);
        ASSERT_TRUE(daemon.open());
        row = PageTable{0x71510000, {}, {{OBJ_PC, &kRecorder, 0}}, 0};
        page_kit::show_page(row, 0x71510000, tree, {"File", "Frame Memory", "Frame Memory"});
        PC_Create(&kRecorder, 0);
        events().clear();
        mark_seen().clear();
        watched_pane() = 0;
        saved_timeout = GL_InstallPutTimeout;
    }
    void TearDown() override
    {
        GL_InstallPutTimeout = saved_timeout;
        GL_IsRamDisk = 0;
        GL_DataGokan = 0;
        GL_FMThumbnailGetAfter = 0;
        for (int &s : GL_FMDataPortStatus)
            s = 0;
        GL_FMDataPortDisable[0] = GL_FMDataPortDisable[1] = 0;
        BkgdFileTransfer_Set(0, 0);
        BkgdHDDTransfer_Set(0, 0);
        Objects_Reset();
        menu_kit::reset_runtime();
        // Lists a test built but never queued.
        File_XferList_RemoveAll(&list);
        File_XferList_RemoveAll(&list2);
        PaneProgress_RestoreQuit();
        daemon.close();
        Log_Init(nullptr, 1000000);
        unsetenv("PANEL_ROOT");
    }

    // What qx2 wrote to the peer since the last call (sent_through_marker).
    Lines sent() { return sent_through_marker(daemon.text(), pending); }

    // The peer writes these notification lines ("path#value"); the runtime
    // reads and dispatches them before this returns.
    void reply(std::initializer_list<std::string> lines)
    {
        static int n = 0;
        std::string mark = std::to_string(++n), bytes;
        for (const std::string &l : lines)
            bytes += l + "\n";
        bytes += "MARKTEST@Mark#" + mark + "\n";
        ASSERT_TRUE(testsupport::send_all(daemon.text(), bytes));
        bool seen = testsupport::wait_until(
            [&] {
                ReceiveCommand_Management();
                return mark_seen() == mark;
            },
            testsupport::kWaitMs);
        ASSERT_TRUE(seen) << "the runtime never read the peer's lines";
    }
    // Acknowledgement and final status of one command.
    void ack(const char *path, int label, int id) { reply({std::string(path) + "#L" + std::to_string(label) + "," + std::to_string(id)}); }

    // The client's own log lines (module 20) as written so far.
    std::string log() const { return root.read("/var/log2/f1file.log"); }
    size_t count_in_log(const std::string &text) const
    {
        std::string l = log();
        size_t n = 0;
        for (size_t p = l.find(text); p != std::string::npos; p = l.find(text, p + 1))
            n++;
        return n;
    }
    size_t client_log_lines() const { return count_in_log("][ 20] "); }

    // A switcher of this panel: host name, model, version.
    static void my_switcher(int i, const char *host, int model, const char *version)
    {
        DevRecord &d = DEV_Swr[i];
        std::snprintf(d.name, sizeof d.name, "SWR%d", i + 1);
        std::snprintf(d.hostname, sizeof d.hostname, "%s", host);
        d.model = model;
        std::snprintf(d.version, sizeof d.version, "%s", version);
        if (SYS_SwrMax < i + 1)
            SYS_SwrMax = i + 1;
        DEV_MySwr[i] = &d;
        if (SYS_MySwrMax < i + 1)
            SYS_MySwrMax = i + 1;
    }

    static int requests()
    {
        int n = 0;
        for (FileRequest *r = QueueRoot; r; r = r->next)
            n++;
        return n;
    }

    testsupport::TempRoot root;
    menu_kit::Screen screen;
    menu_kit::StubDaemon daemon;
    PageTable row{};
    const char *tree[8] = {};
    std::string pending;
    int saved_timeout = 300;
    // Lists of the tests: they outlive every request (the queue empties
    // them when it removes a request).
    XferNode *list = nullptr;
    XferNode *list2 = nullptr;
};

} // namespace file_kit
