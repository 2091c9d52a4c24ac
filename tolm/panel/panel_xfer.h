// Transfers with the panel processor: files go down and come up in numbered
// blocks of the panel protocol, relayed by Varnix; program files may be
// fetched by the panel itself over FTP. After a download the panel is told
// to apply the file and reports its progress.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tolm/core/tolm_types.h"

enum : uint16_t { PIP_FILEXFER = 1, PIP_OPERATE_DEVICE = 6 };

// Panel functions, actions and commands of the exchange.
enum : uint16_t { PNL_FUNC_FILEXFER = 0x0001, PNL_FUNC_OPERATE = 0x0006, PNL_FUNC_FILEXFER_FTP = 0x0015 };
enum : uint8_t {
    PNL_ACT_DL_START = 0,
    PNL_ACT_DL_READY = 1,
    PNL_ACT_DL_BLOCK = 2,
    PNL_ACT_DL_END = 3,
    PNL_ACT_UL_START = 16,
    PNL_ACT_UL_READY = 17,
    PNL_ACT_UL_BLOCKREQ = 18,
    PNL_ACT_UL_BLOCK = 19,
    PNL_ACT_UL_END = 20,
};
enum : uint8_t {
    INTCMD_OPERATE_DEVICE_SEND = 0x32,
    INTCMD_FILEXFER_VIA_FTP_SEND = 0x39,
};
constexpr uint16_t PNL_BLOCK_SIZE = 1000;

// Context of a file exchange with the panel (kind 1).
struct PnlFileXferCtx {
    char filename[256];  // local file being read or written (board path)
    char finalname[256]; // upload: the destination the file becomes at the end
    uint32_t filesize;
    int fd; // open local file, 0 when none
    uint16_t num_block;
    uint16_t size_block;
    uint16_t send_block;
    uint16_t status; // 1 start sent, 2 blocks, 3 last block done, 4 end sent
    uint16_t type;
    uint32_t unique_id;
    int direction; // FTP_DIRECTION_PUT (download) / FTP_DIRECTION_GET (upload)
};

// Context of the operate step (kind 6).
struct PnlOperateCtx {
    char filename[256];
    uint16_t type; // operate parameter
    uint32_t unique_id;
};

struct PanelTransParam {
    uint16_t function;
    uint8_t action;
    uint16_t type;
    uint16_t number;
    char localpath[256];
    char remotefile[256];
    int direction;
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
// The entry the panel worker runs next: the first waiting one while no
// exchange is in progress, else the first cancelled one (answered at once).
TlmQueueRecord *intpanel_next_entry();
// Fills the panel file type and number from the panel file name; -1 for a
// name the panel does not take.
int mk_intpanel_transparam(const TlmQueueRecord *rec, PanelTransParam *tp);
// Operate parameter of a panel file type.
uint16_t pnl_operate_param(uint16_t type);
int tlmpanel_handle_filexferdata(int count, const uint8_t *frame);
int tlmpanel_handle_operatedevicedata(int count, const uint8_t *frame);
int tlmpanel_handle_filexferviaftpdata(int count, const uint8_t *frame);
int tlmpanel_handle_functionlist(int count, const uint8_t *frame);
void tlmpanel_send_transferstatus(uint32_t unique_id, int status);
int gzip(const char *compressed, const char *output);
