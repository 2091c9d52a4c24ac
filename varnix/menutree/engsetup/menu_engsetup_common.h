// Engineering Setup menu tree: what its branches share and what the rest of
// the daemon asks of them. The local list items and lists the daemon keeps
// itself, the host list of the network configuration, this panel's
// connection table, the setup target, the function-list checks, the
// second-level tables of the "Engineering Setup", "Setup" and "Option"
// branches, and the panel-data hooks the processor decoders call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// ---- local items and lists (menu_engsetup_common.cc) ----------------------------

// Three bytes in front of every item and list node kept in the daemon
// itself; the rules are those of a mirror item (flags bit MIF_NEEDSEND).
#pragma pack(push, 1)
struct LocalItemHeader {
    int8_t refcount; // subscribed paths showing the item
    int8_t needsend; // of those, how many still have to receive it
    uint8_t flags;   // MIF_NEEDSEND: must be sent
};
#pragma pack(pop)
static_assert(sizeof(LocalItemHeader) == 3);

// Node of the daemon lists (host list, connection table); walked by next.
struct ListNode {
    LocalItemHeader hdr;
    void *record;
    ListNode *prev;
    ListNode *next;
};

// Appends a zeroed node after the last node of *head (or makes it the
// head of an empty list) and returns it.
ListNode *pnl_add_queue(ListNode **head);
// Frees every node of *head (not the records) and empties the list.
void pnl_free_queue(ListNode **head);

// The local-item protocol. First subscription of a path (internal code 10):
// refcount +1, needsend = refcount, need-send flag. Last subscriber gone
// (code 11): refcount -1, not below 0.
void local_item_first_subscriber(LocalItemHeader *h);
void local_item_last_subscriber(LocalItemHeader *h);
// add/read of a list, or a change of the item: needsend = refcount and the
// need-send flag.
void local_item_changed(LocalItemHeader *h);
// A list decoder reports the item: true when its needsend was above 0
// (then counted down; the flag cleared at 0).
bool local_item_take(LocalItemHeader *h);

// Internal verbs of the local list encoders.
inline constexpr int CMDID_FIRST_SUBSCRIBER = 10;
inline constexpr int CMDID_LAST_SUBSCRIBER = 11;

// Value tables of the setup leaves: (text, code) rows ended by a row whose
// text is null. A text encodes only by an exact match; a code decodes to
// the first row that has it. Both return 0, or -1 when nothing matches.
struct SysValRow {
    const char *text;
    int32_t code;
};
int sys_val_encode(const SysValRow *tbl, const char *text, int32_t *code);
int sys_val_decode(const SysValRow *tbl, int32_t code, const char **text);

// Cuts a put value into fields at runs of "," and blanks, at most max
// fields, into field pointers that point into the copy buf (size bytes);
// the number of fields, or -1 when the value has more than max fields or
// does not fit in buf.
int sys_split_fields(const char *value, char *buf, size_t size, char **fields, int max);
// A flag field: true only when it is exactly "true".
bool sys_flag_field(const char *field);

// A list decoder's lines: the path text of the subscription followed by
// the entry text, to every client of the entry (KILL lines too).
void sys_queue_list_line(const ClientReqDataQueue_t *entry, const char *text);

// Clears the Engineering Setup side tables and lists at start-up.
void menu_encdec_init();

// ---- Network Config: host list (menu_engsetup_v01h01.cc) -----------------------

inline constexpr int NETCONF_MAX = 160;
struct NetConfHost {
    int32_t pid;         // 4 panel, 3 switcher, 8 effects processor
    int32_t hostid;      // unit number (fourth octet)
    char deviceid[16];   // e.g. SWR001D002
    char hostname[16];   // e.g. SWR2
    char cip[16];        // control-network address
    char dip[16];        // data-network address (second octet OR 0x80)
    char pip[16];        // peripheral-network address, never filled
};
static_assert(sizeof(NetConfHost) == 88);

// Rebuilds the host list from the hosts work file; the number of hosts,
// 0 with an unreadable file.
int load_hostfile();
// Writes the default hosts work file from the panel's own address and
// rebuilds the host list from it; 0 or -1.
int set_defaulthostinfo();
int exec_netlaneset();
int noswitcher_statusreport(int a, int b, int c);
int netconf_count();
const NetConfHost *netconf_host(int i);
// Empty list, refcounts 0 (tests). The per-client auto-config flags are
// ClientNetconf of varnix/core/recv.h.
void netconf_reset();

int sys_enc_netconf_list(ClientCmdData_t *record, CmdData **list);
int sys_dec_netconf_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_netconf_exec(ClientCmdData_t *record, CmdData **list);
int sys_dec_netconf_exec(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_netconf_define(ClientCmdData_t *record, CmdData **list);
int sys_enc_netconf_clear(ClientCmdData_t *record, CmdData **list);
int sys_enc_netconf_default(ClientCmdData_t *record, CmdData **list);

// ---- System Config: connection table (menu_engsetup_v01h02.cc) -----------------

// The connection record of one panel, also the Common Area slot layout.
struct ConnInfo {
    int32_t conn_id;
    int32_t swr1;
    int32_t swr2;
    int32_t vqe1;
    int32_t vqe2;
    int32_t vqe3;
    int32_t vqe4;
    char names[7][16]; // PNL, SWR1, SWR2, VQE1-VQE4
};
static_assert(sizeof(ConnInfo) == 140);
static_assert(offsetof(ConnInfo, swr1) == 4 && offsetof(ConnInfo, vqe4) == 24 && offsetof(ConnInfo, names) == 28);

inline constexpr int SYSCONF_MAX = 16;
// The Common Area copy: a count at byte 16636, four slots from byte 16640.
inline constexpr int SYSCONF_COMMON_COUNT_OFFSET = 16636;
inline constexpr int SYSCONF_COMMON_SLOTS_OFFSET = 16640;
inline constexpr int SYSCONF_COMMON_SLOTS = 4;

// This panel's record, or null (logged).
const ConnInfo *sys_search_my_connection();
int sys_dec_syscon_tally(unsigned panel, unsigned device, unsigned value);
int create_syscon_tbl(unsigned panel);
void create_connectionfile();
// Forgets every record (tests).
void sysconf_clear();
int sysconf_count();
// The first node of the connection table SysConf (one node per panel, in
// order of creation; the record is the ConnInfo), null when empty; defined
// beside SysConf. The Active Line item of the Format branch keeps its
// subscription state in the node headers.
ListNode *sysconf_list();
// The switchers of this panel's record: bit 0 switcher 1, bit 1 switcher 2;
// -1 without a record.
int swr_my_switchers(int *swr);
int is_singlesimulmode(int host);
// The setup target (1 switcher 1, 2 switcher 2, 3 both), also in *out.
int sys_read_setuptarget(int32_t *out);
int sys_set_setuptarget(int value);

int pnl_enc_systemconfig(ClientCmdData_t *record, CmdData **list, unsigned panel, unsigned device, unsigned value);
int pnl_enc_masterpanel(ClientCmdData_t *record, CmdData **list, unsigned panel, int flag);
int pnl_dec_systemconfig(int len, const uint8_t *message, int *unit);
int pnl_dec_masterpanel(int len, const uint8_t *message, int *unit);
int create_command_single_proc(ClientCmdData_t *record, CmdData **list, int flag);
int create_command_dual_simul(ClientCmdData_t *record, CmdData **list);

int sys_enc_panelassign(ClientCmdData_t *r, CmdData **list);
int sys_enc_switcherassign(ClientCmdData_t *r, CmdData **list);
int sys_enc_sysopemode(ClientCmdData_t *r, CmdData **list);

// ---- Format (menu_engsetup_v01h03*.cc) -----------------------------------------

int pnl_enc_setup_videoformat(ClientCmdData_t *r, CmdData **list);

// ---- Install: function lists (menu_engsetup_v01h06.cc) -------------------------

// Switcher 1 or 2 has the V6.00 command set.
int ktr_chk_SwrV600(int unit);
// Asks switcher unit (1, 2) / effects processor unit (1-4) for its
// function list through the send queue of the initial read; 0 or -1.
int sys_request_swr_functionlist(int unit);
int sys_request_vqe_functionlist(int unit);

// ---- System Config, Start Up, Initialize, Install: the leaves (v01h02, v01h04-v01h06)

// Copies the 32-byte function list of effects processor host (3-6) from
// the mirror into buf (zeros before its first report); 32.
int vqe_read_functionlist(int host, unsigned char *buf);
// Dual-processor operation of the switchers (varnix/menutree/swr_frame.cc).
int is_swr_dualprocmode();
int sys_enc_syscon(ClientCmdData_t *r, CmdData **list);
int sys_enc_syscon_panel(ClientCmdData_t *r, CmdData **list);
int sys_enc_syscon_switcher(ClientCmdData_t *r, CmdData **list);
int sys_enc_syscon_dcu(ClientCmdData_t *r, CmdData **list);
int sys_dec_syscon_panel(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_dec_syscon_switcher(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_dec_syscon_dcu(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_dec_panelassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_dec_switcherassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_dec_sysopemode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_singlesimul(ClientCmdData_t *r, CmdData **list);
int sys_dec_singlesimul(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_setuptarget(ClientCmdData_t *r, CmdData **list);
int sys_dec_setuptarget(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_syscon_execute(ClientCmdData_t *r, CmdData **list);
int sys_enc_startup_list(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_startup_resume_panel(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_resume_panel(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_startup_resume_switcher(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_resume_switcher(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_startup_resume_vqe(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_resume_vqe(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_startup_setup_panel(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_setup_panel(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_startup_setup_switcher(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_setup_switcher(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_startup_setup_vqe(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_setup_vqe(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_startup_initstatus_panel(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_initstatus_panel(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_startup_initstatus_switcher(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_initstatus_switcher(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_startup_initstatus_vqe(ClientCmdData_t *r, CmdData **list);
int sys_dec_startup_initstatus_vqe(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_setup_define(ClientCmdData_t *r, CmdData **list);
int sys_dec_setup_define(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_initialstatus_define(ClientCmdData_t *r, CmdData **list);
int sys_dec_initialstatus_define(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_initialize_exec(ClientCmdData_t *r, CmdData **list);
int sys_dec_initialize_exec(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_unitconfig(ClientCmdData_t *r, CmdData **list);
// The byte leaves of "Setup@System@Start Up" (switcher setup region).
int sys_enc_setup_startup_byte(ClientCmdData_t *r, CmdData **list);
int sys_dec_unitconfig(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// "Install@License@Function List@<device>": a read of the named switcher's
// or effects processor's function list; the decoder reports the 32 bytes
// as 64 hexadecimal digits when the list has arrived or changed.
int sys_enc_functionlist(ClientCmdData_t *r, CmdData **list);
int sys_dec_functionlist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// ---- Maintenance: date and time (menu_engsetup_v01h07.cc) ----------------------

int sys_enc_setup_datetime_host(ClientCmdData_t *r, CmdData **list);
// Encoder of "DateTime": one message per switcher and effects processor of
// this panel's record.
int sys_enc_setup_datetime(ClientCmdData_t *r, CmdData **list);
// "Maintenance@MC" (names of the path only).
extern const CmdString_t EngSetupV01H07C11_tbl[];

// ---- Panel Config and external bus link (menu_engsetup_v02h01.cc) --------------

int sys_dec_buslink_extlink_tally(int kind, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e);

// ---- Crosspoint assignment (menu_engsetup_v02h02.cc) ---------------------------

int sys_enc_xptassign_name(ClientCmdData_t *r, CmdData **list);
int ktr_enc_setupxptassign(ClientCmdData_t *r, CmdData **list);

// ---- the tables of the branches -------------------------------------------------

// "Engineering Setup" and its "System" and "Panel" rows (menu_engsetup_tree.cc).
extern const CmdString_t EngSetup_tbl[];
extern const CmdString_t EngSetupV01_tbl[];
extern const CmdString_t EngSetupV02_tbl[];
// "Setup" (menu_engsetup_tree.cc).
extern const CmdString_t Setup_tbl[];
// Second level below "System".
extern const CmdString_t EngSetupV01H01_tbl[]; // Network Config (v01h01)
extern const CmdString_t EngSetupV01H02_tbl[]; // System Config (v01h02)
extern const CmdString_t EngSetupV01H03_tbl[]; // Format (v01h03)
extern const CmdString_t EngSetupV01H04_tbl[]; // Start Up (v01h04)
extern const CmdString_t EngSetupV01H05_tbl[]; // Initialize (v01h05)
extern const CmdString_t EngSetupV01H06_tbl[]; // Install (v01h06)
extern const CmdString_t EngSetupV01H07_tbl[]; // Maintenance (v01h07)
// "Setup@System" (v01h04).
extern const CmdString_t SetupV01_tbl[];
// Second level below "Panel".
extern const CmdString_t EngSetupV02H01_tbl[]; // Config (v02h01)
extern const CmdString_t EngSetupV02H02_tbl[]; // Xpt Assign (v02h02)
// "Option@Setup@Xpt" (v02h02).
extern const CmdString_t CommandSetupXpt_tbl[];
// "Option@Setup" (menu_engsetup_tree.cc).
extern const CmdString_t CommandSetup_tbl[];
// "Engineering Setup@Switcher" (varnix/menutree/engsetup_tree.cc); the
// other device branches: menu_engsetup_es2.h.
extern const CmdString_t EngSetupV03_tbl[];

// ---- derived requests (menu_engsetup_common.cc) ---------------------------------

// A command derived from the client's: the leaf row replaced by a blank
// row with the given command word, and the fields the caller sets.
struct EsDerived {
    CmdString_t row;
    ClientCmdData_t rec;
};
void es_derive(EsDerived *d, const ClientCmdData_t *client, uint8_t pid, uint16_t cmd1, uint16_t cmd2);
// Appends the cells of *more at the end of *list.
void es_splice(CmdData **list, CmdData *more);
