// The channel-output boxes of the Global Effect status pages: one 100 x 90
// box per effects-processor channel output ("Ch1 Out" to "Ch8 Out"),
// showing the channel alone, the picture of the combined group it leads
// (a brick, a mixing mode or a priority stack) or the channel taken over
// by a group that another channel leads.
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/pages/glbeff/st_glbeff_local.h"
#include "qx2/runtime/sysconf.h"

using namespace glbeff;

namespace {

const char *const Frames[8] = {"Ch1 Out", "Ch2 Out", "Ch3 Out", "Ch4 Out",
                               "Ch5 Out", "Ch6 Out", "Ch7 Out", "Ch8 Out"};

GroupState group_state(int g)
{
    GroupState s{};
    for (int i = 0; i < 4; i++)
        s.joined[i] = SYS_Combine[4 * g + i];
    s.m = SYS_CombineCh[4 * g + 2];
    s.group = g;
    return s;
}

// Channel ch (1-8) of the four-channel boxes: the rule of its place in
// its group.
int group_box(StatusBox *box, int ch)
{
    StatusBox *b = last_known(box, static_cast<Draw>(D_OUT1 + ch - 1));
    if (!b)
        return -1;
    prims.background(b, 0, Frames[ch - 1]);
    GroupState g = group_state(ch > 4 ? 1 : 0);
    Output o{};
    switch ((ch - 1) % 4) {
    case 0: o = first_channel(b, g); break;
    case 1: o = second_channel(b, g); break;
    case 2: o = third_channel(b, g); break;
    default: o = fourth_channel(g); break;
    }
    draw_output(b, o);
    return finish(b);
}

// Channel ch (1-8) in dual-processor operation: pair (ch - 1) / 2.
int pair_box(StatusBox *box, int ch)
{
    StatusBox *b = last_known(box, static_cast<Draw>(D_OUT1_DP + ch - 1));
    if (!b)
        return -1;
    prims.background(b, 0, Frames[ch - 1]);
    int p = (ch - 1) / 2, combined = SYS_CombineDP[2 * p];
    draw_output(b, (ch & 1) ? pair_first(b, p, combined) : pair_second(p, combined));
    return finish(b);
}

} // namespace

int st_drw_globaleffect_ch1out(StatusBox *box) { return group_box(box, 1); }
int st_drw_globaleffect_ch2out(StatusBox *box) { return group_box(box, 2); }
int st_drw_globaleffect_ch3out(StatusBox *box) { return group_box(box, 3); }
int st_drw_globaleffect_ch4out(StatusBox *box) { return group_box(box, 4); }
int st_drw_globaleffect_ch5out(StatusBox *box) { return group_box(box, 5); }
int st_drw_globaleffect_ch6out(StatusBox *box) { return group_box(box, 6); }
int st_drw_globaleffect_ch7out(StatusBox *box) { return group_box(box, 7); }
int st_drw_globaleffect_ch8out(StatusBox *box) { return group_box(box, 8); }

int st_drw_globaleffect_ch1out_e(StatusBox *box)
{
    StatusBox *b = last_known(box, D_OUT1_E);
    if (!b)
        return -1;
    prims.background(b, 0, Frames[0]);
    draw_output(b, two_channel_first(b, SYS_Combine[0], SYS_Combine[1]));
    return finish(b);
}

int st_drw_globaleffect_ch2out_e(StatusBox *box)
{
    StatusBox *b = last_known(box, D_OUT2_E);
    if (!b)
        return -1;
    prims.background(b, 0, Frames[1]);
    draw_output(b, two_channel_second(SYS_Combine[1]));
    return finish(b);
}

int st_drw_globaleffect_ch1out_dp(StatusBox *box) { return pair_box(box, 1); }
int st_drw_globaleffect_ch2out_dp(StatusBox *box) { return pair_box(box, 2); }
int st_drw_globaleffect_ch3out_dp(StatusBox *box) { return pair_box(box, 3); }
int st_drw_globaleffect_ch4out_dp(StatusBox *box) { return pair_box(box, 4); }
int st_drw_globaleffect_ch5out_dp(StatusBox *box) { return pair_box(box, 5); }
int st_drw_globaleffect_ch6out_dp(StatusBox *box) { return pair_box(box, 6); }
int st_drw_globaleffect_ch7out_dp(StatusBox *box) { return pair_box(box, 7); }
int st_drw_globaleffect_ch8out_dp(StatusBox *box) { return pair_box(box, 8); }
