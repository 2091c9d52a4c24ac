// Video-function activity notices of the effects processors: a group is on
// when any of its on/off items is on in the reference channel of the
// reference effects processor; subscribers hear of each change.
#include "varnix/core/vqenotice.h"

#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/util.h"
#include "varnix/menutree/codec_needs.h"
#include "varnix/menutree/menu_vqe.h"

#include <cstdio>
#include <cstring>

namespace {
enum : uint8_t { T_PB0 = 0, T_PB1 = 1, T_US = 2 };
}

VqeActGroup VqeActBuf[VF_GROUPS] = {
    {-1, "Edge", 8, {{T_PB0, 18}, {T_PB0, 22}, {T_PB0, 192}, {T_PB0, 204}, {T_PB0, 216}, {T_PB0, 224}, {T_PB0, 240},
                     {T_PB1, 8}}},
    {-1, "Video Modify", 12, {{T_PB0, 82}, {T_PB0, 86}, {T_PB0, 87}, {T_PB0, 96}, {T_PB0, 97}, {T_PB0, 99},
                              {T_PB0, 101}, {T_PB0, 102}, {T_PB0, 103}, {T_PB0, 104}, {T_PB0, 208}, {T_PB0, 209}}},
    {-1, "Freeze", 3, {{T_PB0, 49}, {T_PB0, 50}, {T_PB0, 51}}},
    {-1, "Non-Linear", 2, {{T_PB0, 160}, {T_PB1, 16}}},
    {-1, "Light/Trail", 6, {{T_PB0, 64}, {T_PB0, 67}, {T_PB0, 70}, {T_PB0, 144}, {T_PB0, 145}, {T_PB1, 0}}},
    {-1, "Input/Output", 3, {{T_PB0, 16}, {T_US, 128}, {T_US, 138}}},
    {-1, "Enhanced Video Modify", 5, {{T_PB0, 36}, {T_PB0, 40}, {T_PB0, 56}, {T_PB0, 60}, {T_PB0, 196}}},
};

namespace {

uint32_t *const GroupMask[VF_GROUPS] = {
    &ActiveNotice_VQE_Edge_cid,      &ActiveNotice_VQE_VideoModify_cid, &ActiveNotice_VQE_Freeze_cid,
    &ActiveNotice_VQE_NonLinear_cid, &ActiveNotice_VQE_LightTrail_cid,  &ActiveNotice_VQE_InputOutput_cid,
    &ActiveNotice_VQE_EnhancedVideoModify_cid};

char NoticeBuf[VF_GROUPS][16368];

const VqeAddrTable &item_table(uint8_t t)
{
    switch (t) {
    case T_PB0:
        return VqePB_ID0_tbl;
    case T_PB1:
        return VqePB_ID1_tbl;
    default:
        return VqeUS_tbl;
    }
}

int evaluate(int g)
{
    unsigned char host = HOST_VQE1, mask = 0x0F;
    vqe_get_host_and_refch(&host, &mask);
    int ch = 0;
    while (ch < 8 && !(mask & (1u << ch)))
        ch++;
    if (ch == 8)
        ch = 0;
    const unsigned char *area =
        VqeBuf + static_cast<uint32_t>(host - HOST_VQE1) * VQE_UNIT_SIZE + static_cast<uint32_t>(ch) * VQE_CHANNEL_SIZE;
    VqeActGroup &grp = VqeActBuf[g];
    int state = 0;
    for (int i = 0; i < grp.count; i++) {
        const VqeAddrRow &row = item_table(grp.items[i].table)[grp.items[i].index];
        if (area[row.offset + 3] != 0) {
            state = 1;
            break;
        }
    }
    if (state == grp.state)
        return 0;
    snprintf(NoticeBuf[g], sizeof NoticeBuf[g], "Info@Active Indicator@VQE@%s#%s", grp.name,
             state ? "true" : "false");
    grp.state = state;
    queue_client_line(*GroupMask[g], NoticeBuf[g], "\r\n");
    return 0;
}

int subscribe(int g, ClientCmdData_t *r)
{
    if (r == nullptr || (r->cmdid != CMDID_PUT && r->cmdid != CMDID_SET))
        return -1;
    if (r->cid < 0 || r->cid >= 32)
        return 0;
    if (strcmp(r->value, "true") == 0) {
        *GroupMask[g] |= 1u << r->cid;
        VqeActBuf[g].state = -1;
        evaluate(g);
    } else {
        *GroupMask[g] &= ~(1u << r->cid);
    }
    return 0;
}

} // namespace

int info_enc_vf_vqe_edge(ClientCmdData_t *r, CmdData **) { return subscribe(0, r); }
int info_enc_vf_vqe_video_modify(ClientCmdData_t *r, CmdData **) { return subscribe(1, r); }
int info_enc_vf_vqe_freeze(ClientCmdData_t *r, CmdData **) { return subscribe(2, r); }
int info_enc_vf_vqe_non_linear(ClientCmdData_t *r, CmdData **) { return subscribe(3, r); }
int info_enc_vf_vqe_light_trail(ClientCmdData_t *r, CmdData **) { return subscribe(4, r); }
int info_enc_vf_vqe_input_output(ClientCmdData_t *r, CmdData **) { return subscribe(5, r); }
int info_enc_vf_vqe_enhanced_video_modify(ClientCmdData_t *r, CmdData **) { return subscribe(6, r); }

int vqe_dec_vf_vqe_edge() { return evaluate(0); }
int vqe_dec_vf_vqe_video_modify() { return evaluate(1); }
int vqe_dec_vf_vqe_freeze() { return evaluate(2); }
int vqe_dec_vf_vqe_non_linear() { return evaluate(3); }
int vqe_dec_vf_vqe_light_trail() { return evaluate(4); }
int vqe_dec_vf_vqe_input_output() { return evaluate(5); }
int vqe_dec_vf_vqe_enhanced_video_modify() { return evaluate(6); }

int vqe_dec_vf_vqe_change_all()
{
    for (int g = 0; g < VF_GROUPS; g++)
        evaluate(g);
    return 0;
}

void vqe_vf_reset()
{
    for (VqeActGroup &g : VqeActBuf)
        g.state = -1;
}
