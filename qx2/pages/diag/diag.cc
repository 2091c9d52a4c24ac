// Maintenance tables and diagnosis hooks in minimal form.
#include "qx2/pages/diag/diag.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdlib>
#include <cstring>

int GL_EDIT_CORSOR = 0, GL_EDIT_DISP = 0;

namespace {

struct BoardRec { int a; char t1[6]; int b; char t2[3]; int c[4]; };
struct FanRec { char t1[3]; char t2[8]; int a; char t3[6]; int c[4]; };
struct PsuRec { int status; char t1[6]; int a; char t[5][3]; int c[2]; };
BoardRec Boards[7][31];
FanRec Fans[7][25];
PsuRec Psus[7][4];
int MemCount;

int fields(const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[4];
    return SplitVars(buf, f, 4);
}

} // namespace

int MaintenanceTables_Reset()
{
    for (auto &dev : Boards)
        for (BoardRec &r : dev) {
            r = {};
            ktr_strncpy(r.t1, "NG", sizeof r.t1);
            ktr_strncpy(r.t2, "NG", sizeof r.t2);
        }
    for (auto &dev : Fans)
        for (FanRec &r : dev) {
            r = {};
            ktr_strncpy(r.t2, "NG", sizeof r.t2);
            ktr_strncpy(r.t3, "NG", sizeof r.t3);
        }
    for (auto &dev : Psus)
        for (PsuRec &r : dev) {
            r = {};
            r.status = -1;
            ktr_strncpy(r.t1, "NG", sizeof r.t1);
            for (auto &t : r.t)
                ktr_strncpy(t, "NG", sizeof t);
        }
    return 0;
}

int GL_AllPageSet() { return 0; }
int ifd_memcnt_info(const char *value) { MemCount = std::atoi(value); return 0; }
int MAC_Swr_ethernet_status(const char *v) { return fields(v) == 3 ? 0 : -1; }
int MAC_Vqe_ethernet_status(const char *v) { return fields(v) == 3 ? 0 : -1; }
int MAC_Pnl_ethernet_status(const char *v) { return fields(v) == 2 ? 0 : -1; }
int SD_SWR_MaintenanceInfo(const char *, const char *) { return 0; }
int SD_VQE_MaintenanceInfo(const char *, const char *) { return 0; }
int SD_PNL_MaintenanceInfo(const char *, const char *) { return 0; }
int SelfDiag_SWR_Tally(const char *, const char *) { return 0; }
int SelfDiag_VQE_Tally(const char *, const char *) { return 0; }
int SelfDiag_PNL_Tally(const char *, const char *) { return 0; }
int SelfDiag_GetStatusDat_SWR(const char *) { return -1; }
int SelfDiag_GetStatusDat_VQE(const char *) { return -1; }
int SelfDiag_GetStatusDat_PNL(int) { return 0; }
int SelfDiag_Refresh_All()
{
    for (const char *unit : SelfDiagUnits)
        Net_SendCommandFormat("put Info@Self Diagnosis Notice@%s#true", unit);
    SendMessage(0x10000021, 0, 0, 0, 0);
    return 0;
}
int ServicePage_IsHidden(uint32_t) { return 0; }
