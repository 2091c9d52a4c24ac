// Transfers with the panel processor: the list of exchanges in progress and
// the handlers of the panel's replies.
#pragma once

#include <cstdint>

#include "tolm/core/tolm_types.h"

enum : uint16_t { PIP_FILEXFER = 1, PIP_OPERATE_DEVICE = 6 };

// Context of a file exchange with the panel.
struct PnlFileXferCtx {
    int fd;              // open local file, 0 when none
    int direction;       // FTP_DIRECTION_PUT / FTP_DIRECTION_GET
    char filename[256];  // local file (board path); empty: no target known
    uint32_t unique_id;
};

struct PaneltmbNode {
    uint16_t transtype;
    void *context;
    PaneltmbNode *prev;
    PaneltmbNode *next;
};

extern PaneltmbNode *Paneltmb;

PaneltmbNode *pnl_add_paneltmb();
PaneltmbNode *is_paneltmb_exist(int kind);
int pnl_remove_paneltmb(int kind);
void pnl_forget_paneltmb();

int exec_intpanel_transfer(TlmChild *entry, TlmQueueRecord *rec);
int tlmpanel_handle_filexferdata(int count, const uint8_t *frame);
int tlmpanel_handle_operatedevicedata(int count, const uint8_t *frame);
int tlmpanel_handle_filexferviaftpdata(int count, const uint8_t *frame);
int tlmpanel_handle_functionlist(int count, const uint8_t *frame);
