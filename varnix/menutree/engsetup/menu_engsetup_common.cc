// Engineering Setup: local list items, value tables, put-value fields and the start-up clearing of the side tables.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/recv.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/codec_needs.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/panel/sram.h"

namespace {

bool is_separator(char c) { return c == ',' || c == ' ' || c == '\t'; }

} // namespace

ListNode *pnl_add_queue(ListNode **head)
{
    if (head == nullptr)
        return nullptr;
    auto *node = static_cast<ListNode *>(ifd_malloc(static_cast<int>(sizeof(ListNode))));
    memset(node, 0, sizeof *node);
    if (*head == nullptr) {
        *head = node;
        return node;
    }
    ListNode *last = *head;
    while (last->next != nullptr)
        last = last->next;
    last->next = node;
    node->prev = last;
    return node;
}

void pnl_free_queue(ListNode **head)
{
    if (head == nullptr)
        return;
    ListNode *n = *head;
    while (n != nullptr) {
        ListNode *next = n->next;
        ifd_free(n);
        n = next;
    }
    *head = nullptr;
}

void local_item_first_subscriber(LocalItemHeader *h)
{
    if (h == nullptr)
        return;
    if (h->refcount < INT8_MAX)
        h->refcount++;
    local_item_changed(h);
}

void local_item_last_subscriber(LocalItemHeader *h)
{
    if (h == nullptr)
        return;
    if (h->refcount > 0)
        h->refcount--;
    if (h->needsend > h->refcount)
        h->needsend = h->refcount;
    if (h->needsend <= 0)
        h->flags = static_cast<uint8_t>(h->flags & ~MIF_NEEDSEND);
}

void local_item_changed(LocalItemHeader *h)
{
    if (h == nullptr)
        return;
    h->needsend = h->refcount;
    h->flags = static_cast<uint8_t>(h->flags | MIF_NEEDSEND);
}

bool local_item_take(LocalItemHeader *h)
{
    if (h == nullptr || h->needsend <= 0)
        return false;
    h->needsend--;
    if (h->needsend <= 0)
        h->flags = static_cast<uint8_t>(h->flags & ~MIF_NEEDSEND);
    return true;
}

int sys_val_encode(const SysValRow *tbl, const char *text, int32_t *code)
{
    if (tbl == nullptr || text == nullptr)
        return -1;
    for (const SysValRow *r = tbl; r->text != nullptr; r++)
        if (strcmp(r->text, text) == 0) {
            if (code != nullptr)
                *code = r->code;
            return 0;
        }
    return -1;
}

int sys_val_decode(const SysValRow *tbl, int32_t code, const char **text)
{
    if (tbl == nullptr)
        return -1;
    for (const SysValRow *r = tbl; r->text != nullptr; r++)
        if (r->code == code) {
            if (text != nullptr)
                *text = r->text;
            return 0;
        }
    return -1;
}

int sys_split_fields(const char *value, char *buf, size_t size, char **fields, int max)
{
    if (value == nullptr || buf == nullptr || fields == nullptr || size == 0 || max < 0)
        return -1;
    size_t len = strlen(value);
    if (len >= size)
        return -1;
    memcpy(buf, value, len + 1);
    int n = 0;
    char *p = buf;
    while (true) {
        while (*p != '\0' && is_separator(*p))
            p++;
        if (*p == '\0')
            break;
        if (n >= max)
            return -1;
        fields[n++] = p;
        while (*p != '\0' && !is_separator(*p))
            p++;
        if (*p == '\0')
            break;
        *p++ = '\0';
    }
    return n;
}

bool sys_flag_field(const char *field) { return field != nullptr && strcmp(field, "true") == 0; }

void sys_queue_list_line(const ClientReqDataQueue_t *entry, const char *text)
{
    if (entry == nullptr || entry->strp == nullptr || text == nullptr)
        return;
    static char line[CMD_ARG_SIZE + TALLY_VALUE_SIZE + 8];
    snprintf(line, sizeof line, "%s%s", entry->strp, text);
    queue_client_line(entry->cid, line, "\r\n");
}

void menu_encdec_init()
{
    Log_Output(0, LOGMOD_ENCDEC_INIT, "menu_encdec_init: ENTER");
    // The side tables of the crosspoint, aux, router, bus-link and tally
    // lists, and the panel's setup data.
    codec_side_tables_clear();
    pnl_sram_init();
    // The effect registers, their temporary durations and the macro
    // attachments, and the whole-list change marks of the register menus.
    effect_reg_reset();
    IsShotboxRegChangedAll = 0;
    IsMasterSnapshotRegChangedAll = 0;
    IsMasterEffectRegChangedAll = 0;
    // The Engineering Setup target: both switchers.
    sys_set_setuptarget(3);
    // No client has started the automatic network configuration.
    memset(ClientNetconf, 0, sizeof ClientNetconf);
    Log_Output(0, LOGMOD_ENCDEC_INIT, "menu_encdec_init: EXIT");
}

void es_derive(EsDerived *d, const ClientCmdData_t *client, uint8_t pid, uint16_t cmd1, uint16_t cmd2)
{
    memset(&d->row, 0, sizeof d->row);
    d->row.cmd1 = cmd1;
    d->row.cmd2 = cmd2;
    d->row.scvindex = -1;
    d->rec = *client;
    d->rec.cmdargp = &d->row;
    d->rec.pid = pid;
}

void es_splice(CmdData **list, CmdData *more)
{
    CmdData **end = list;
    while (*end != nullptr)
        end = &(*end)->next;
    *end = more;
}
