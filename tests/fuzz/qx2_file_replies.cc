// The reply readers of the file-transfer client: every input is cut into
// notification lines ("path#value") handed to the client's handler as
// received commands, against a queue that holds one request of every
// parser kind (single, find, still find, USB, data port, list, directory
// copy, directory listing, background list), all acknowledged. Nothing may
// read or write past a buffer, crash or leak; every request is freed after
// each input.
//
// Peer ids: single 11, find 12, still find 13, USB 14, data port 15; list
// nodes 21 and 22 (and an unsent third); directory copy 31, 32; listing
// 41, 42; background 51, 52.
#include "qx2/framemem/file.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

int single_cb(int, intptr_t, const char *) { return 0; }
int find_cb(int, intptr_t, const char *entry, const char *date)
{
    // Reads what it is given, as a page would.
    volatile size_t n = 0;
    for (const char *p = entry; p && *p; p++)
        n = n + 1;
    for (const char *p = date; p && *p; p++)
        n = n + 1;
    return 0;
}
int list_cb(int, intptr_t) { return 0; }
int usb_cb(const char *) { return 0; }
int dataport_cb(const char *, const char *, intptr_t) { return 0; }

XferNode *ListHead, *DirCopyHead, *ListingHead, *BgHead;

FileCallback stored(FileSingleFn f) { return reinterpret_cast<FileCallback>(f); }
FileCallback stored(FileFindFn f) { return reinterpret_cast<FileCallback>(f); }
FileCallback stored(FileListFn f) { return reinterpret_cast<FileCallback>(f); }
FileCallback stored(FileUsbFn f) { return reinterpret_cast<FileCallback>(f); }
FileCallback stored(FileDataPortFn f) { return reinterpret_cast<FileCallback>(f); }

void single(int kind, FileCallback cb, int id)
{
    if (FileRequest *r = queue_add(kind, &NullXfer, cb, 0))
        r->peer_id = id;
}

// A list of nodes acknowledged with the given ids (0: left unsent). Its
// pane id names no open pane, so nothing is drawn.
void list(int kind, XferNode **head, FileCallback cb, std::initializer_list<int> ids)
{
    for (size_t k = 0; k < ids.size(); k++) {
        std::string n = std::to_string(k);
        File_XferList_Add(head, ("MYHOST:/mnt/data/F" + n + ".SST").c_str(), ("SWR000D001:/d/F" + n + "/").c_str());
    }
    FileRequest *r = queue_add(kind, head, cb, 0);
    if (!r)
        return;
    r->pane = 9999;
    XferNode *node = *head;
    for (int id : ids) {
        node->peer_id = id;
        node->state = id ? XFER_ACKED : XFER_NEW;
        node = node->next;
    }
}

void fill_queue()
{
    single(FREQ_FMGET, stored(single_cb), 11);
    single(FREQ_FIND, stored(find_cb), 12);
    single(FREQ_FINDSFM, stored(find_cb), 13);
    single(FREQ_USBRELOAD, stored(usb_cb), 14);
    single(FREQ_FMDATAPORT, stored(dataport_cb), 15);
    list(FREQ_XFERLIST, &ListHead, stored(list_cb), {21, 22, 0});
    list(FREQ_COPYDIRLIST, &DirCopyHead, stored(list_cb), {31, 32});
    list(FREQ_LISTDIRLIST, &ListingHead, stored(list_cb), {41, 42});
    list(FREQ_XFERLIST_BG, &BgHead, stored(list_cb), {51, 52});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Log_SetLevel(10);
    fill_queue();
    std::string line;
    auto deliver = [&] {
        std::string path = line, value;
        size_t hash = line.find('#');
        if (hash != std::string::npos) {
            path = line.substr(0, hash);
            value = line.substr(hash + 1);
        }
        FileProc(MSG_COMMAND, MsgArg(path.c_str()), MsgArg(value.c_str()), 0, 0);
        line.clear();
    };
    for (size_t i = 0; i < size; i++) {
        if (data[i] == '\n')
            deliver();
        else
            line += static_cast<char>(data[i]);
    }
    if (!line.empty())
        deliver();
    File_Reset();
    if (ListHead || DirCopyHead || ListingHead || BgHead || QueueRoot)
        abort(); // the queue freed every request and emptied every head
    Net_Reset();
    return 0;
}
