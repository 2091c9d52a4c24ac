/*
 * Builds and frees the singly linked list of messages that an encoder hands back; both functions
 * take the address of the head pointer, so an empty list goes through the same code as a filled
 * one.
 */
#include "varnix/core/cmdtree.h"

#include <cstring>

#include "varnix/core/util.h"

CmdData *cmddata_append(CmdData **list, const uint8_t *msg, int len)
{
    if (list == nullptr || len < 0 || len > CMDDATA_SIZE || (len > 0 && msg == nullptr))
        return nullptr;
    auto *node = static_cast<CmdData *>(ifd_malloc(static_cast<int>(sizeof(CmdData))));
    node->length = static_cast<uint16_t>(len);
    if (len > 0)
        memcpy(node->data, msg, static_cast<size_t>(len));
    node->next = nullptr;
    CmdData **tail = list;
    while (*tail != nullptr)
        tail = &(*tail)->next;
    *tail = node;
    return node;
}

void cmddata_free(CmdData **list)
{
    if (list == nullptr)
        return;
    CmdData *n = *list;
    while (n != nullptr) {
        // Read before the node is freed.
        CmdData *next = n->next;
        ifd_free(n);
        n = next;
    }
    *list = nullptr;
}
