// The tally setup of the panel (group tally, wiring, tally start points,
// tally copy, parallel and serial tally) and the switchers' internal bus
// link: the daemon-side tables the panel and switcher decoders keep in
// step through the hooks, their value tables, and the leaves' encoders and
// decoders.
#pragma once

#include <cstdint>
#include <cstring>

#include "varnix/core/log_modules.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

// ---- value fields and verbs the tally encoders share ----

namespace tally_field {

// A decimal field; an empty field reads as 0, any other text as a value
// no range accepts.
inline unsigned num(const char *t)
{
    if (t == nullptr || *t == '\0')
        return 0;
    unsigned long v = 0;
    for (const char *p = t; *p != '\0'; p++) {
        if (*p < '0' || *p > '9')
            return 0xFFFFFFFFu;
        v = v * 10 + static_cast<unsigned long>(*p - '0');
        if (v > 0xFFFFFFFFul)
            return 0xFFFFFFFFu;
    }
    return static_cast<unsigned>(v);
}

// Cuts an Option value at "," (missing fields 0); false when it has more
// than count fields or a field is not a number.
inline bool option_numbers(const char *value, unsigned *v, int count)
{
    for (int i = 0; i < count; i++)
        v[i] = 0;
    if (value == nullptr || *value == '\0')
        return true;
    const char *p = value;
    for (int i = 0;; i++) {
        if (i >= count)
            return false;
        const char *c = strchr(p, ',');
        size_t len = c != nullptr ? static_cast<size_t>(c - p) : strlen(p);
        char field[32];
        if (len >= sizeof field)
            return false;
        memcpy(field, p, len);
        field[len] = '\0';
        // Blanks around a number are allowed.
        char *s = field;
        while (*s == ' ')
            s++;
        char *e = s + strlen(s);
        while (e > s && e[-1] == ' ')
            *--e = '\0';
        v[i] = num(s);
        if (v[i] == 0xFFFFFFFFu)
            return false;
        if (c == nullptr)
            return true;
        p = c + 1;
    }
}

inline bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// The Option rows' verbs: write, assign (write bit only), the reads of the
// index data; OV_REFUSE for the verbs they do not serve.
enum OptVerb { OV_WRITE, OV_ASSIGN, OV_READ, OV_INITREAD, OV_REFUSE };
inline OptVerb option_verb(int cmdid)
{
    if (cmdid < CMDID_ADD || cmdid > CMDID_INITREAD || cmdid == CMDID_UNKNOWN || cmdid == CMDID_FIRSTREF ||
        cmdid == CMDID_LASTREF)
        return OV_REFUSE;
    if (is_write(cmdid))
        return OV_WRITE;
    if (cmdid == CMDID_ASSIGN)
        return OV_ASSIGN;
    if (cmdid == CMDID_INITREAD)
        return OV_INITREAD;
    return OV_READ;
}

// Takes an item's pending send.
inline void lower(LocalItemHeader *h)
{
    if (h->needsend > 0)
        local_item_take(h);
}

} // namespace tally_field

// ---- tally tables (menu_engsetup_v06h02.cc) ----------------------------------------

inline constexpr int TALLY_SOURCES = 1024;
inline constexpr int TALLY_LEVELS = 8;
inline constexpr int TALLY_START_POINTS = 128;
inline constexpr int TALLY_COPY_SETS = 1024;
inline constexpr int TALLY_COPY_RUN = 256; // most sources one New may span beyond the first
inline constexpr int PARATALLY_DCUS = 2;
inline constexpr int PARATALLY_OUTPUTS = 270;
inline constexpr int SERIALTALLY_PORTS = 5;
inline constexpr int SERIALTALLY_BITS = 128;
inline constexpr int TALLY_INPUTS = 102;
inline constexpr uint16_t TALLY_NONE = 0xFFFF; // address of a free entry

#pragma pack(push, 1)
struct TallyWireEntry {
    LocalItemHeader hdr;
    uint8_t dst_level;
    uint16_t dst_addr; // TALLY_NONE: not wired
};
struct TallyEnableEntry {
    LocalItemHeader hdr;
    uint8_t dst_level;
    uint16_t dst_addr; // TALLY_NONE: start point free
    uint8_t type;
    uint8_t enable;
    uint8_t dcu; // 0 = DCU1
    uint8_t in_port;
};
struct TallyCopyEntry {
    LocalItemHeader hdr;
    uint16_t to;
    uint16_t from;
};
struct ParaTallyEntry {
    LocalItemHeader hdr;
    int32_t addr; // TALLY_NONE: not assigned
    int32_t level;
    int32_t cls; // 0 source, 1 destination
    int32_t type;
};
struct SerialTallySrcEntry {
    LocalItemHeader hdr;
    int32_t addr; // TALLY_NONE: none
};
#pragma pack(pop)

// Entry (level-1)*1024 + (source-1).
extern TallyWireEntry TallyWireInfo[TALLY_LEVELS * TALLY_SOURCES];
extern TallyEnableEntry TallyEnableInfo[TALLY_START_POINTS];
extern TallyCopyEntry TallyCopyInfo[TALLY_COPY_SETS];
// Entry DCU index * 270 + output index.
extern ParaTallyEntry ParaTallyInfo[PARATALLY_DCUS * PARATALLY_OUTPUTS];
// Entry port * 128 + bit.
extern SerialTallySrcEntry SerialTallySrcAssign[SERIALTALLY_PORTS * SERIALTALLY_BITS];
extern int32_t IsWiringChanged;
extern int32_t IsTallyEnableInfoChanged;
extern int32_t IsTallyCopyInfoChanged;
extern int32_t IsParaTallyInfoChanged;
extern int32_t IsSerialTallyInfoDCU1_1Changed;
extern int32_t IsSerialTallyInfoDCU1_2Changed;
extern int32_t IsSerialTallyInfoDCU2_1Changed;
extern int32_t IsSerialTallyInfoDCU2_2Changed;
extern int32_t IsSerialTallyInfoSCU_Changed;

// Start points and copy sets that a New has written and the panel has not
// reported yet: the next New passes them over. The hook of the item clears
// the mark when the panel's report arrives; the loss of the panel link
// clears them all (tally_release_pending).
extern uint8_t TallyEnablePending[TALLY_START_POINTS];
extern uint8_t TallyCopyPending[TALLY_COPY_SETS];
// The panel link is gone: the writes of the pending New commands went with
// its send queue and no report of them will come; the next initial read
// reads every start point and copy set again.
void tally_release_pending();

extern const SysValRow val_tallytype[];
extern const SysValRow val_tallyenabletype[];
extern const SysValRow val_tallygroupassign[];

// Panel-data hooks (the panel decoders call them on a notification).
int sys_dec_tally_enable_tally(int kind, unsigned start_point, unsigned a1, unsigned a2, unsigned a3);
int sys_dec_tally_wiresetup_tally(unsigned src_index, unsigned level_index, unsigned dst_addr, unsigned dst_level);
int sys_dec_tally_copy_tally(unsigned copy_set, unsigned from, unsigned to);
int sys_dec_paratally_tally(int kind, int dcu, int output, unsigned a1, unsigned a2, unsigned a3);
int sys_dec_serialtallysrc_tally(unsigned port, const unsigned short *addresses);

// "Group Tally", "Wiring", "Tally Enable" and their Option rows (v06h02).
int sys_enc_tally_groupassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_tally_groupassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_tally_wiring_list(ClientCmdData_t *r, CmdData **list);
int sys_dec_tally_wiring_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_tally_wiring_new(ClientCmdData_t *r, CmdData **list);
int sys_enc_tally_wiring_modify(ClientCmdData_t *r, CmdData **list);
int sys_enc_tally_wiring_delete(ClientCmdData_t *r, CmdData **list);
int sys_enc_tally_enable_list(ClientCmdData_t *r, CmdData **list);
int sys_dec_tally_enable_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_tally_enable_new(ClientCmdData_t *r, CmdData **list);
int sys_enc_tally_enable_modify(ClientCmdData_t *r, CmdData **list);
int sys_enc_tally_enable_delete(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_tally_startpointaddr(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_tally_startpointtype(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_tally_startpointenbl(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_tally_wiresetup(ClientCmdData_t *r, CmdData **list);

// "Tally Copy", "Parallel Tally", "Serial Tally" and their Option rows (v06h05).
int sys_enc_tally_copy_list(ClientCmdData_t *r, CmdData **list);
int sys_dec_tally_copy_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_tally_copy_new(ClientCmdData_t *r, CmdData **list);
int sys_enc_tally_copy_modify(ClientCmdData_t *r, CmdData **list);
int sys_enc_tally_copy_delete(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_tally_datacopy(ClientCmdData_t *r, CmdData **list);
int sys_enc_paratally_list(ClientCmdData_t *r, CmdData **list);
int sys_dec_paratally_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_paratally_set(ClientCmdData_t *r, CmdData **list);
int sys_enc_paratally_clear(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_paratally_assignaddr(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_paratally_assigntype(ClientCmdData_t *r, CmdData **list);
int sys_enc_serialtallysrc_list(ClientCmdData_t *r, CmdData **list);
int sys_dec_serialtallysrc_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_serialtally_allclear(ClientCmdData_t *r, CmdData **list);
int pnl_enc_serialtally_srcassign(ClientCmdData_t *r, CmdData **list);
int pnl_dec_serialtally_srcassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_serialtally_type(ClientCmdData_t *r, CmdData **list);
int pnl_dec_serialtally_type(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int commandsetup_enc_serialtally_assignaddr(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_serialtally_assigntype(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_serialtally_serialportassign(ClientCmdData_t *r, CmdData **list);

// Shared by the two tally files: one panel message of command cmd (bit 15
// for a write) with n data bytes appended to *list; false when it does
// not fit.
bool tally_panel_message(ClientCmdData_t *r, CmdData **list, uint16_t cmd, const uint8_t *data, int n);
// Writes "KILL" and the lines of a tally list: the list decoders' frame.
void tally_queue_kill(const ClientReqDataQueue_t *entry);

// ---- internal bus link (menu_engsetup_v03h06.cc) ------------------------------------

inline constexpr int INTLINK_SWITCHERS = 2;
inline constexpr int INTLINK_LINKS = 64;
inline constexpr int INTLINK_TABLES = 8;
inline constexpr int INTLINK_ENTRIES = 128;
inline constexpr int INTLINK_MASTER_SOURCES = 202;
inline constexpr int GPILINK_BUSES = 122;
// Buses of the GPI link lists that the mask bit table places.
inline constexpr int GPILINK_MAPPED_BUSES = 118;

#pragma pack(push, 1)
struct IntLinkBusAssignEntry {
    LocalItemHeader hdr;
    uint8_t master; // list number 1-202, 0 none
    uint8_t linked; // list number, 0 none
    uint8_t table;  // as reported plus one, 0 when the link is off
};
struct IntLinkTableAssignEntry {
    LocalItemHeader hdr;
    uint16_t entry;
    uint16_t value;
};
#pragma pack(pop)

extern LocalItemHeader IntBusLinkMasterBus;
extern IntLinkBusAssignEntry IntLinkBusAssign[INTLINK_SWITCHERS][INTLINK_LINKS];
// Entry e of table t (both from 1) at (t-1)*128 + (e-1).
extern IntLinkTableAssignEntry IntLinkTableAssign[INTLINK_SWITCHERS][INTLINK_TABLES * INTLINK_ENTRIES];
extern int32_t IsIntLinkBusAssignChanged;
extern int32_t IsIntLinkTableAssignChanged;

// The 202 master-bus names, list number = position + 1, then an empty row.
extern const char *const val_intbuslinkmasterbussource[INTLINK_MASTER_SOURCES + 1];
// (bus code, bank code) of list number k at k-1, then (0, 0).
extern const uint8_t val_buslink_busbank_id[INTLINK_MASTER_SOURCES + 1][2];
// Bit of GPI link bus n (1-122) at n-1 in the 18-byte mask.
extern const uint8_t val_buslink_linkbusselect_bitoffset[203];

// Zeroes the internal bus link tables and flags (es_tally_tables_init calls it).
void es_intlink_tables_init();

int ktr_dec_buslink_intlink_tally(unsigned type, unsigned swr, unsigned a2, unsigned a3, unsigned a4, unsigned a5,
                                  unsigned a6, unsigned a7, unsigned a8);

int ktr_enc_buslink_masterbuslist(ClientCmdData_t *r, CmdData **list);
int ktr_dec_buslink_masterbuslist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_buslink_linkbusassign(ClientCmdData_t *r, CmdData **list);
int ktr_dec_buslink_linkbusassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_buslink_linkclear(ClientCmdData_t *r, CmdData **list);
int ktr_enc_buslink_linktableassign(ClientCmdData_t *r, CmdData **list);
int ktr_dec_buslink_linktableassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_gpilink_linklist(ClientCmdData_t *r, CmdData **list);
int ktr_dec_gpilink_linklist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_gpilink_delay(ClientCmdData_t *r, CmdData **list);
int ktr_dec_gpilink_delay(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_gpilink_linkbusselect(ClientCmdData_t *r, CmdData **list);
int ktr_dec_gpilink_linkbusselect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_gpilink_linkbusallenable(ClientCmdData_t *r, CmdData **list);
int ktr_enc_melink(ClientCmdData_t *r, CmdData **list);
int ktr_dec_melink(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
