#include "varnix/core/statusreport.h"

#include "varnix/core/log.h"

#include <initializer_list>

uint32_t StatusReport_cid = 0;
uint32_t InitreadNotify_cid = 0;
uint32_t ActiveNotice_VQE_Edge_cid = 0;
uint32_t ActiveNotice_VQE_VideoModify_cid = 0;
uint32_t ActiveNotice_VQE_Freeze_cid = 0;
uint32_t ActiveNotice_VQE_NonLinear_cid = 0;
uint32_t ActiveNotice_VQE_LightTrail_cid = 0;
uint32_t ActiveNotice_VQE_InputOutput_cid = 0;
uint32_t ActiveNotice_VQE_EnhancedVideoModify_cid = 0;
uint32_t MenuMacroRun_cid = 0;
uint32_t PanelGPIInStatus_cid = 0;

void statusreport_clear_client(int cid)
{
    if (cid < 0 || cid >= 32)
        return;
    uint32_t keep = ~(1u << cid);
    for (uint32_t *m : {&StatusReport_cid, &InitreadNotify_cid, &ActiveNotice_VQE_Edge_cid,
                        &ActiveNotice_VQE_VideoModify_cid, &ActiveNotice_VQE_Freeze_cid,
                        &ActiveNotice_VQE_NonLinear_cid, &ActiveNotice_VQE_LightTrail_cid,
                        &ActiveNotice_VQE_InputOutput_cid, &ActiveNotice_VQE_EnhancedVideoModify_cid,
                        &MenuMacroRun_cid, &PanelGPIInStatus_cid})
        *m &= keep;
}

// The menu rows that put clients into StatusReport_cid are not in this
// build, so no client is told; the event is traced.
int send_statusreport(unsigned type, int kind, const char *)
{
    Log_Output(0, 1900, "send_statusreport: type [%u], kind [%d].", type, kind);
    return 0;
}

uint32_t SelfDiagnosis_cid = 0;

// The menu rows that put clients into these masks come with the status
// reports; the events are traced meanwhile.
int send_panelgpiinstatus(unsigned status)
{
    Log_Output(0, 1900, "send_panelgpiinstatus: status [%u].", status);
    return 0;
}

int send_menumacroreport(int value)
{
    Log_Output(0, 1900, "send_menumacroreport: value [%d].", value);
    return 0;
}

int send_selfdiagnosis(int code, int host, const unsigned char *)
{
    Log_Output(0, 1924, "send_selfdiagnosis: code [%d], host [%d].", code, host);
    return 0;
}

int vqe_dec_vf_vqe_change_all()
{
    Log_Output(0, 1950, "vqe_dec_vf_vqe_change_all: channel assignment changed.");
    return 0;
}
