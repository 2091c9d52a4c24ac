// Status reports to text clients, the client masks of each notice kind, the
// initial-read status lines, the encoders of the daemon's own information
// rows and its option rows.
#pragma once

#include <cstdint>

struct ClientCmdData_t;
struct CmdData;
struct Clientdmb;
struct ClientReqDataQueue_t;
struct CmdString_t;

inline constexpr int STATUSREPORT_BUF_SIZE = 16368;

extern uint32_t StatusReport_cid;
extern uint32_t InitreadNotify_cid;
extern uint32_t ActiveNotice_VQE_Edge_cid;
extern uint32_t ActiveNotice_VQE_VideoModify_cid;
extern uint32_t ActiveNotice_VQE_Freeze_cid;
extern uint32_t ActiveNotice_VQE_NonLinear_cid;
extern uint32_t ActiveNotice_VQE_LightTrail_cid;
extern uint32_t ActiveNotice_VQE_InputOutput_cid;
extern uint32_t ActiveNotice_VQE_EnhancedVideoModify_cid;
extern uint32_t MenuMacroRun_cid;
extern uint32_t PanelGPIInStatus_cid;
extern int32_t InitreadNotify_status[7];

// Clears client cid's bit in every mask (the client has gone).
void statusreport_clear_client(int cid);

// Queues text and CR LF for text client cid; 0, -1 for a bad slot.
int statusreport_queue_line(int cid, const char *text);

int send_statusreport(unsigned type, int kind, const char *text);
int send_accesslamp_message(const char *path, int on);
int is_usbpath(const char *path);
int send_menumacroreport(int number);
int send_panelgpiinstatus(unsigned status);
int change_initreadnotify_status(unsigned index, int status);
int send_initreadnotify(unsigned index);
int send_initreadnotify_cid(unsigned index, unsigned cid);

// Row encoders and decoders of the information and option rows.
int info_enc_statusreport(ClientCmdData_t *record, CmdData **list);
int info_enc_menumacroreport(ClientCmdData_t *record, CmdData **list);
int info_enc_initreadnotify(ClientCmdData_t *record, CmdData **list);
int pnl_enc_panelgpiinstatus(ClientCmdData_t *record, CmdData **list);
int local_set_option(ClientCmdData_t *record, CmdData **list);
int local_set_logoption(ClientCmdData_t *record);
int local_set_tallymode(ClientCmdData_t *record, CmdData **list);
int local_set_sleeptimer(ClientCmdData_t *record, CmdData **list);
int debug_show_connectioninfo(ClientCmdData_t *record, CmdData **list);
int alldelete_enc_snapshot(ClientCmdData_t *record, CmdData **list);
int alldelete_isputtrue(const ClientCmdData_t *record);
int info_enc_xptbus2button(ClientCmdData_t *record, CmdData **list);
int info_dec_xptbus2button(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// The "Option" table below the top menu.
extern const CmdString_t HiddenOption_tbl[];
