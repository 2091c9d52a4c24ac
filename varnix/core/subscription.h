// Client subscriptions, the notification pass and the knob assignments.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

inline constexpr int CDMB_CMD_SIZE = 16368;
inline constexpr int TALLY_VALUE_SIZE = 512;
inline constexpr int CDMB_CLIENTS = 32;

// One subscriber path of a block.
struct ClientReqDataQueue_t {
    char *strp;          // the path as the client sent it, with "#"
    uint32_t cid;        // bit n: client n is subscribed
    uint32_t oneshot;    // bit n: client n asked with get or read only
    EncFunc encfunc;
    DecFunc decfunc;
    uint16_t cmd1;
    uint16_t cmd2;
    uint8_t ea;
    uint16_t num_arg1;
    uint16_t num_arg2;
    uint8_t vqe_chinfo;
    uint16_t vqe_sendcm;
    uint16_t sendhostinfo;
    uint16_t hostinfo;
    uint8_t keyid;
    uint16_t oneshot_count[CDMB_CLIENTS];
    // The pass has logged that this path has no decoder: it says so once,
    // not at every pass for as long as the path stays subscribed.
    bool nodec_told;
    ClientReqDataQueue_t *prev;
    ClientReqDataQueue_t *next;
};

// One distinct read command and its subscriber paths.
struct Clientdmb {
    Clientdmb *prev;
    Clientdmb *next;
    ClientReqDataQueue_t *strp;
    uint32_t cmd_cs;
    uint16_t length;
    unsigned char cmd_array[CDMB_CMD_SIZE];
    uint8_t needrefresh;
    uint8_t needread;
    int16_t scvindex;
};

extern Clientdmb *Clientdmb_top;
// The number of the notification pass (read_tallydata) under way: a
// decoder that takes a change for several paths tells each path of it in
// the pass that took it.
extern uint32_t TallyPass;
extern int32_t Clientdmb_analogcnt;
extern ClientCmdData_t Knobdmb[5];

int add_to_cdmb(ClientCmdData_t *record, int length, unsigned char *block);
int remove_from_cdmb(ClientCmdData_t *record, int length, unsigned char *block);
int add_to_knobdmb(ClientCmdData_t *record);
int add_refcount_to_tallybuf(int length, unsigned char *block);
int sub_refcount_from_tallybuf(int length, unsigned char *block);
int sub_sendcount_from_tallybuf(int length, unsigned char *block);
int read_tallydata();
int show_cdmb_info();
int notify_vqech_assign_tally(int flag);

// Drops every subscription of client cid (the client has gone).
int remove_client_subscriptions(int cid);
// Frees every block (start-up and tests).
void cdmb_clear_all();
