// Status reports to text clients and the client masks of each notice kind.
#pragma once

#include <cstdint>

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

// Clears client cid's bit in every mask (the client has gone).
void statusreport_clear_client(int cid);
int send_statusreport(unsigned type, int kind, const char *text);

extern uint32_t SelfDiagnosis_cid;
int send_panelgpiinstatus(unsigned status);
int send_menumacroreport(int value);
int send_selfdiagnosis(int code, int host, const unsigned char *data);
// The effects processors' video-function notices after a channel change.
int vqe_dec_vf_vqe_change_all();
