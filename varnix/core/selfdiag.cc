// Self-diagnosis collection: processors' health items become notice lines
// for the clients that asked for the self diagnosis of that unit.
#include "varnix/core/selfdiag.h"

#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/util.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/codec_needs.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/unit_models.h"

#include <cstdio>
#include <cstring>

uint32_t SelfDiagnosis_cid[SELFDIAG_SLOTS];

namespace {

constexpr const char *SlotName[SELFDIAG_SLOTS] = {"PNL", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"};

struct ValText {
    int value;
    const char *text;
};
constexpr ValText val_m2s_convert01[] = {{0, "OK"}, {128, "NG"}, {255, "EMPTY"}};
constexpr ValText val_m2s_convert02[] = {{0, "OK"}, {254, "NG(Min)"}, {255, "NG(Max)"}};
constexpr ValText val_m2s_convert04[] = {{0, "SCU"}, {1, "DCU1"}, {2, "DCU2"}};
constexpr ValText val_m2s_convert09[] = {{1, "VQE1"}, {2, "VQE2"}, {3, "VQE3"}, {4, "VQE4"}};
constexpr ValText val_m2s_convert10[] = {{1, "KTR1"}, {2, "KTR2"}};
constexpr ValText val_m2s_convert11[] = {{1, "DCU1"}, {2, "DCU2"}};
constexpr ValText val_m2s_convert12[] = {{0, "OK"}, {128, "EMPTY"}, {255, "NG"}};
constexpr ValText val_m2s_convert13[] = {{0, "OK"}, {255, "NG"}, {128, "EMPTY(OK)"}, {143, "EMPTY(NG)"}};

template <size_t N> const char *lookup(const ValText (&t)[N], int v)
{
    for (const ValText &r : t)
        if (r.value == v)
            return r.text;
    return nullptr;
}
const char *okng(unsigned char b) { return b == 0 ? "OK" : "NG"; }
const char *unit_text(unsigned char b)
{
    const char *t = lookup(val_m2s_convert04, b);
    return t ? t : "";
}
int s8(unsigned char b) { return static_cast<signed char>(b); }
unsigned be16(const unsigned char *p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }
unsigned long be32(const unsigned char *p)
{
    return static_cast<unsigned long>(p[0]) << 24 | static_cast<unsigned long>(p[1]) << 16 |
           static_cast<unsigned long>(p[2]) << 8 | p[3];
}

enum Group { G_NONE, G_SWR, G_VQE, G_PNL };
struct NoticeType {
    const char *prefix;
    Group group;
};
constexpr NoticeType Types[32] = {
    {nullptr, G_NONE},
    {"INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#", G_SWR},
    {"INFORMATION@SWR Self Diagnosis Notice@Fan Speed#", G_SWR},
    {"INFORMATION@SWR Self Diagnosis Notice@Circuit Board Temperature#", G_SWR},
    {"INFORMATION@SWR Self Diagnosis Notice@PSU Operation Hours#", G_SWR},
    {"INFORMATION@SWR Self Diagnosis Notice@Fan Operation Hours#", G_SWR},
    {"INFORMATION@SWR Self Diagnosis Notice@Circuit Board Function#", G_SWR},
    {"INFORMATION@SWR Self Diagnosis Notice@PSU Status#", G_SWR},
    {"INFORMATION@SWR Self Diagnosis Notice@Reference Status#", G_SWR},
    {"INFORMATION@SWR Self Diagnosis Notice@Board Status#", G_SWR},
    {nullptr, G_NONE},
    {"INFORMATION@VQE Self Diagnosis Notice@Utility Status#", G_VQE},
    {"INFORMATION@PNL Self Diagnosis Notice@Fan Speed#", G_PNL},
    {"INFORMATION@PNL Self Diagnosis Notice@PSU Status#", G_PNL},
    {"INFORMATION@PNL Self Diagnosis Notice@Reference Status#", G_PNL},
    {"INFORMATION@PNL Self Diagnosis Notice@Board Status#", G_PNL},
    {nullptr, G_NONE},
    {"INFORMATION@SWR Self Diagnosis Notice@Ethernet Status#", G_SWR},
    {"INFORMATION@VQE Self Diagnosis Notice@Ethernet Status#", G_VQE},
    {"INFORMATION@PNL Self Diagnosis Notice@Ethernet Status#", G_PNL},
    {"INFORMATION@VQE Self Diagnosis Notice@Board Temperature#", G_VQE},
    {"INFORMATION@VQE Self Diagnosis Notice@PSU Operation Hours#", G_VQE},
    {"INFORMATION@VQE Self Diagnosis Notice@FAN Operation Hours#", G_VQE},
    {"INFORMATION@VQE Self Diagnosis Notice@Board Func Tally#", G_VQE},
    {"INFORMATION@VQE Self Diagnosis Notice@Board Func Tally#", G_VQE},
    {"INFORMATION@VQE Self Diagnosis Notice@Board Func Tally#", G_VQE},
    {"INFORMATION@PNL Self Diagnosis Notice@Board Temperature#", G_PNL},
    {"INFORMATION@PNL Self Diagnosis Notice@PSU Operation Hours#", G_PNL},
    {"INFORMATION@PNL Self Diagnosis Notice@FAN Operation Hours#", G_PNL},
    {"INFORMATION@PNL Self Diagnosis Notice@Circuit Board Function#", G_PNL},
    {"INFORMATION@SWR Self Diagnosis Notice@CheckSum Status#", G_SWR},
    {"INFORMATION@SWR Self Diagnosis Notice@PSU Temperature Status#", G_SWR},
};

// Data bytes each formatter kind reads.
constexpr int Need[32] = {0, 4, 4, 4, 6, 6, 3, 5, 3, 1, 0, 3, 6, 7, 5, 3,
                          0, 3, 3, 3, 4, 6, 6, 3, 4, 6, 6, 8, 8, 3, 2, 3};

char NoticeLine[16368];
char DataText[256];

int record_id(const ConnInfo *c, int host)
{
    switch (host) {
    case 1:
        return c->swr1;
    case 2:
        return c->swr2;
    case 3:
        return c->vqe1;
    case 4:
        return c->vqe2;
    case 5:
        return c->vqe3;
    case 6:
        return c->vqe4;
    default:
        return 0;
    }
}

bool put_or_set(const ClientCmdData_t *r) { return r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET; }

} // namespace

int selfdiag_data_need(int kind) { return kind >= 1 && kind <= 31 ? Need[kind] : 0; }

int message2data_convert(unsigned kind, const unsigned char *d, char *out)
{
    if (kind < 1 || kind > 31 || d == nullptr || out == nullptr)
        return 0;
    char t[256];
    const char *a = nullptr;
    int n = -1;
    switch (kind) {
    case 1:
        if ((a = lookup(val_m2s_convert01, d[1])))
            n = snprintf(t, sizeof t, "%d,%s,%04X", s8(d[0]), a, be16(d + 2));
        break;
    case 2:
        if ((a = lookup(val_m2s_convert02, d[1])))
            n = snprintf(t, sizeof t, "%02X,%s,%04X", d[0], a, be16(d + 2));
        break;
    case 3:
        n = snprintf(t, sizeof t, "%d,%s,%04X", s8(d[0]), okng(d[1]), be16(d + 2));
        break;
    case 4:
        if ((a = lookup(val_m2s_convert13, d[1])))
            n = snprintf(t, sizeof t, "%d,%s,%08lX", s8(d[0]), a, be32(d + 2));
        break;
    case 5:
        n = snprintf(t, sizeof t, "%02X,%s,%08lX", s8(d[0]), okng(d[1]), be32(d + 2));
        break;
    case 6:
        n = snprintf(t, sizeof t, "%d,%04X", s8(d[0]), be16(d + 1));
        break;
    case 7:
        n = snprintf(t, sizeof t, "%d,%s,%s,%s,%s", s8(d[0]), okng(d[1]), okng(d[2]), okng(d[3]), okng(d[4]));
        break;
    case 8:
    case 23:
        n = snprintf(t, sizeof t, "%s,%s,%s", okng(d[0]), okng(d[1]), okng(d[2]));
        break;
    case 9:
        n = snprintf(t, sizeof t, "%s", okng(d[0]));
        break;
    case 11:
        n = snprintf(t, sizeof t, "%02X,%02X,%02X", d[0], d[1], d[2]);
        break;
    case 12:
        a = lookup(val_m2s_convert02, d[3]);
        n = snprintf(t, sizeof t, "%s,%02X,%s,%04X", unit_text(d[0]), d[2], a ? a : "", be16(d + 4));
        break;
    case 13:
        n = snprintf(t, sizeof t, "%s,%02X,%s,%s,%s,%s", unit_text(d[0]), d[2], okng(d[3]), okng(d[4]), okng(d[5]),
                     okng(d[6]));
        break;
    case 14:
        n = snprintf(t, sizeof t, "%s,%s,%s,%s", unit_text(d[0]), okng(d[2]), okng(d[3]), okng(d[4]));
        break;
    case 15:
        n = snprintf(t, sizeof t, "%s,%s", unit_text(d[0]), okng(d[2]));
        break;
    case 17:
        if ((a = lookup(val_m2s_convert09, d[0])))
            n = snprintf(t, sizeof t, "%s,%04X", a, be16(d + 1));
        break;
    case 18:
        if ((a = lookup(val_m2s_convert10, d[0])))
            n = snprintf(t, sizeof t, "%s,%04X", a, be16(d + 1));
        break;
    case 19:
        if ((a = lookup(val_m2s_convert11, d[0])))
            n = snprintf(t, sizeof t, "%s,%04X", a, be16(d + 1));
        break;
    case 20:
        if ((a = lookup(val_m2s_convert12, d[1])))
            n = snprintf(t, sizeof t, "%d,%s,%04X", s8(d[0]), a, be16(d + 2));
        break;
    case 21:
        if ((a = lookup(val_m2s_convert12, d[1])))
            n = snprintf(t, sizeof t, "%d,%s,%08lX", s8(d[0]), a, be32(d + 2));
        break;
    case 22:
        if ((a = lookup(val_m2s_convert12, d[1])))
            n = snprintf(t, sizeof t, "%02X,%s,%08lX", s8(d[0]), a, be32(d + 2));
        break;
    case 24:
        n = snprintf(t, sizeof t, "%s,%s,%s,%s", okng(d[0]), okng(d[1]), okng(d[2]), okng(d[3]));
        break;
    case 25:
        n = snprintf(t, sizeof t, "%s,%s,%s,%s,%s,%s", okng(d[0]), okng(d[1]), okng(d[2]), okng(d[3]), okng(d[4]),
                     okng(d[5]));
        break;
    case 26:
        n = snprintf(t, sizeof t, "%s,%d,%s,%04X", unit_text(d[0]), s8(d[2]), okng(d[3]), be16(d + 4));
        break;
    case 27:
        n = snprintf(t, sizeof t, "%s,%d,%s,%08lX", unit_text(d[0]), s8(d[2]), okng(d[3]), be32(d + 4));
        break;
    case 28:
        n = snprintf(t, sizeof t, "%s,%02X,%s,%08lX", unit_text(d[0]), s8(d[2]), okng(d[3]), be32(d + 4));
        break;
    case 29:
        n = snprintf(t, sizeof t, "%s,%d,%04X", unit_text(d[0]), 0,
                     static_cast<unsigned>(d[2]) << 8 | (d[2] >= 0x80 ? 0xFFu : 0x00u));
        break;
    case 30:
        n = snprintf(t, sizeof t, "%d,%s", d[0], okng(d[1]));
        break;
    case 31:
        n = snprintf(t, sizeof t, "%d,%s,%s", s8(d[0]), okng(d[1]), okng(d[2]));
        break;
    default:
        break;
    }
    if (n <= 0)
        return 0;
    size_t len = strlen(t);
    memcpy(out, t, len + 1);
    return static_cast<int>(len);
}

int send_selfdiagnosis(unsigned type, int host, const unsigned char *data)
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, LOGMOD_SEND_SELFDIAGNOSIS, "send_selfdiagnosis: sys_search_my_connection error.");
        return -1;
    }
    if (type < 1 || type > 31 || Types[type].group == G_NONE)
        return -1;
    int id = record_id(c, host);
    int slot = Types[type].group == G_VQE ? id + 2 : id;
    if (message2data_convert(type, data, DataText) == 0 || slot < 0 || slot >= SELFDIAG_SLOTS) {
        Log_Output(3, LOGMOD_SEND_SELFDIAGNOSIS,
                   "send_selfdiagnosis: illegal connection info for host_id/uid == [%02X/%02X].", host,
                   slot);
        return -1;
    }
    if (Types[type].group == G_PNL)
        snprintf(NoticeLine, sizeof NoticeLine, "%s%s", Types[type].prefix, DataText);
    else
        snprintf(NoticeLine, sizeof NoticeLine, "%s%s,%s", Types[type].prefix, SlotName[slot], DataText);
    uint32_t queued = queue_client_line(SelfDiagnosis_cid[slot], NoticeLine, "\r\n");
    for (int n = 0; n < 32; n++)
        if (queued & (1u << n))
            Log_Output(0, LOGMOD_SEND_SELFDIAGNOSIS,
                       "send_selfdiagnosis: added data [%s] for client[%d] to ClientSendQueue.", NoticeLine, n);
    return 0;
}

int info_enc_self_diagnosis(ClientCmdData_t *r, CmdData **)
{
    if (r == nullptr || !put_or_set(r))
        return -1;
    unsigned slot = r->num_arg1;
    if (slot >= SELFDIAG_SLOTS || r->cid < 0 || r->cid >= 32)
        return 0;
    if (strcmp(r->value, "true") != 0) {
        SelfDiagnosis_cid[slot] &= ~(1u << r->cid);
        return 0;
    }
    SelfDiagnosis_cid[slot] |= 1u << r->cid;
    // The switchers report no circuit boards of their own: the installer's
    // settings tell them, to this client, as their notices would.
    if (slot == 1 || slot == 2)
        unitmodels_tell_boards(static_cast<int>(slot), r->cid);
    if (slot == 0) {
        pnl_read_self_diagnosis(0);
        return 0;
    }
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr)
        return 0; // nothing to ask without this panel's record
    if (slot <= 2) {
        if (c->swr1 == static_cast<int32_t>(slot))
            swr_read_self_diagnosis(1);
        else if (c->swr2 == static_cast<int32_t>(slot))
            swr_read_self_diagnosis(2);
        return 0;
    }
    const int32_t ids[4] = {c->vqe1, c->vqe2, c->vqe3, c->vqe4};
    for (int k = 0; k < 4; k++)
        if (ids[k] == static_cast<int32_t>(slot) - 2)
            vqe_read_self_diagnosis(3 + k);
    return 0;
}

int info_enc_self_diag_ether(ClientCmdData_t *r, CmdData **)
{
    if (r == nullptr || !put_or_set(r))
        return -1;
    unsigned slot = r->num_arg1;
    if (strcmp(r->value, "true") != 0 || slot == 0 || slot >= SELFDIAG_SLOTS)
        return 0;
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr)
        return 0;
    if (slot <= 2) {
        if (c->swr1 == static_cast<int32_t>(slot))
            swr_read_self_diag_ether(1);
        else if (c->swr2 == static_cast<int32_t>(slot))
            swr_read_self_diag_ether(2);
        return 0;
    }
    const int32_t ids[4] = {c->vqe1, c->vqe2, c->vqe3, c->vqe4};
    for (int k = 0; k < 4; k++)
        if (ids[k] == static_cast<int32_t>(slot) - 2)
            vqe_read_self_diag_ether(3 + k);
    return 0;
}

int ktr_selfdiag_type(unsigned item)
{
    static constexpr int ItemType[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 17, 30, 31};
    return item < 14 ? ItemType[item] : 0;
}

int ktr_dec_selfdiagnosis(int mode, unsigned char *, unsigned, unsigned char *data, unsigned char *)
{
    if (mode != WR_DATA)
        return -1;
    int type = ktr_selfdiag_type(data[-1]);
    if (type != 0)
        send_selfdiagnosis(static_cast<unsigned>(type), data[-6], data);
    return 0;
}
