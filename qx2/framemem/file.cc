// File-transfer client: the program-wide state of the queue, the nodes of
// transfer lists, the labels and the texts every part of the client shares.
#include "qx2/framemem/file.h"

#include "qx2/framemem/file_local.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/text.h"

#include <climits>
#include <cstdio>
#include <cstring>

// Holds the queue's shared state and the helpers that give out labels, check names and numbers,
// summarise a transfer list and build a node's result text. Callers build lists with the
// File_XferList functions, which own the nodes: they allocate them zeroed, append at the tail and
// free them on removal. The caller owns only the head pointer, and a null head is an empty list.
XferNode *NullXfer = nullptr;
FileRequest *QueueRoot = nullptr;
int LabelID = 1;
char FileCmd[1024];

namespace FileXfer {

bool read_decimal(const char *text, size_t n, int *out)
{
    if (!text || n == 0)
        return false;
    long long v = 0;
    for (size_t i = 0; i < n; i++) {
        char c = text[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        // Testing after each digit keeps v far below the long long limit however long the text is.
        // On failure *out is left as it was.
        if (v > INT_MAX)
            return false;
    }
    *out = static_cast<int>(v);
    return true;
}

// A name goes into a comma-separated line as it is: a comma or a double
// quote would change the line's fields, and a control character (a line
// end, a tab, any other below 0x20, and 0x7F) has no place in a file name.
bool name_safe(const char *name)
{
    if (!name)
        return false;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; p++)
        if (*p == ',' || *p == '"' || *p < 0x20 || *p == 0x7F)
            return false;
    return true;
}

int next_label()
{
    if (LabelID <= 0)
        LabelID = 1;
    int label = LabelID;
    // After INT_MAX the labels start again at 1, so 0 and negative values are not given out.
    LabelID = label == INT_MAX ? 1 : label + 1;
    return label;
}

FileRequest *request_by_label(int label)
{
    for (FileRequest *r = QueueRoot; r; r = r->next)
        if (r->label == label)
            return r;
    return nullptr;
}

ListCount count_list(const XferNode *head)
{
    ListCount c{0, 0, 0};
    for (const XferNode *n = head; n; n = n->next) {
        c.nodes++;
        // States above 127 are the end states, so failed and skipped nodes count as finished too.
        // States 0, 1, 128 and 129 give 4 nodes, 2 finished and 1 in flight.
        if (n->state > 127)
            c.finished++;
        else if (n->state == XFER_SENT || n->state == XFER_ACKED)
            c.in_flight++;
    }
    return c;
}

const char *node_file_name(const char *source)
{
    if (const char *slash = std::strrchr(source, '/'))
        return slash + 1;
    // Without a slash the name follows the first colon. The result points into source and lives no
    // longer than it does.
    if (const char *colon = std::strchr(source, ':'))
        return colon + 1;
    return source;
}

void node_dir_name(const char *source, char *out, size_t n)
{
    const char *last = std::strrchr(source, '/');
    const char *prev = nullptr;
    if (last)
        for (const char *p = source; p < last; p++)
            if (*p == '/')
                prev = p;
    if (last && prev) {
        // "MYHOST:/a/b/c.SFM" gives "b", the part between the last two slashes, cut to fit out.
        // With fewer than two slashes the text after the first colon is used.
        size_t len = static_cast<size_t>(last - prev - 1);
        if (len >= n)
            len = n - 1;
        std::memcpy(out, prev + 1, len);
        out[len] = 0;
        return;
    }
    const char *colon = std::strchr(source, ':');
    ktr_strncpy(out, colon ? colon + 1 : source, static_cast<unsigned>(n));
}

void node_message(XferNode *node, const char *name, const char *text)
{
    size_t nl = std::strlen(name), tl = std::strlen(text);
    int keep = static_cast<int>(tl);
    // Name and text share 120 characters, and the text gives way first: a 20-character name leaves
    // 100 for the text.
    if (nl + tl > 120)
        keep = nl >= 120 ? 0 : static_cast<int>(120 - nl);
    char cut[128];
    std::snprintf(cut, sizeof cut, "%.*s", keep, text);
    // A name of 126 characters or more leaves no room for the text.
    if (std::snprintf(node->message, sizeof node->message, "%s: %s", name, cut) >=
        static_cast<int>(sizeof node->message))
        node->message[sizeof node->message - 1] = 0;
}

} // namespace FileXfer

int File_XferList_Add(XferNode **list, const char *source, const char *destination)
{
    if (!list)
        return -1;
    // Zeroed memory makes the node XFER_NEW with label 0, no step and a null next.
    auto *n = static_cast<XferNode *>(GDL_Calloc(1, sizeof(XferNode)));
    if (!n)
        return -1;
    ktr_strncpy(n->source, source ? source : "", sizeof n->source);
    ktr_strncpy(n->destination, destination ? destination : "", sizeof n->destination);
    XferNode **tail = list;
    while (*tail)
        tail = &(*tail)->next;
    *tail = n;
    return 0;
}

int File_XferList_ImportAdd(XferNode **list, const char *source, const char *destination, int extended)
{
    if (File_XferList_Add(list, source, destination) != 0)
        return -1;
    // File_XferList_Add appends, so the last node is the new one.
    XferNode *n = *list;
    while (n->next)
        n = n->next;
    n->extended = extended;
    return 0;
}

int File_XferList_Remove(XferNode **list, const char *source, const char *destination)
{
    if (!list || !source || !destination)
        return 0;
    for (XferNode **p = list; *p; p = &(*p)->next) {
        XferNode *n = *p;
        // Both paths must match, and only the first such node goes. The result is 0 whether or not
        // one was found.
        if (!std::strcmp(n->source, source) && !std::strcmp(n->destination, destination)) {
            *p = n->next;
            GDL_Free(n);
            break;
        }
    }
    return 0;
}

int File_XferList_RemoveAll(XferNode **list)
{
    if (!list)
        return 0;
    while (*list) {
        // The head moves on before the node is freed, so *list ends up null.
        XferNode *n = *list;
        *list = n->next;
        GDL_Free(n);
    }
    return 0;
}

void File_Reset()
{
    FileXfer::queue_reset();
    FileXfer::bkgd_reset();
    FileXfer::xport_reset();
    File_XferList_RemoveAll(&NullXfer);
    LabelID = 1;
    FileCmd[0] = 0;
}
