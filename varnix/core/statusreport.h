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
