// The Reposition and Lock pages (2131.0, 2132.0) of the first frame-memory
// generation, which move or lock what a frame-memory channel outputs.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"
#include "qx2/framemem/pc_fm2_still.h"

#include "qx2/runtime/dispatch.h"

namespace pcfm {

namespace {

int reposition_buttons() { return pc_fmem_reposition_buttons(Select, Proc, FM_IsPair()); }
int lock_button() { return pc_fmem_lock_button(Select, FM_IsPair()); }

// A new channel: an empty knob column without owner, the buttons'
// commands for it.
void channel_changed(intptr_t ax, int (*install)())
{
    take_select(static_cast<int>(ax));
    NB_CreateBlank();
    BT_SetKnobAssign(-1);
    install();
}

int reposition_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_KNOBCREATE: pc_fmem_reposition_knobs(Select); break;
    case LMSG_FMSELCHANGE: channel_changed(ax, reposition_buttons); break;
    case LMSG_FMPAIRCHANGE: reposition_buttons(); break;
    default: break;
    }
    return 0;
}

int reposition_create(int on)
{
    if (!on)
        return 1;
    take_select(FM_GetSelect());
    reposition_buttons();
    pc_fmem_reposition_knobs(Select);
    return 0;
}

int lock_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_FMSELCHANGE: channel_changed(ax, lock_button); break;
    case LMSG_FMPAIRCHANGE: lock_button(); break;
    default: break;
    }
    return 0;
}

int lock_create(int on)
{
    if (!on)
        return 1;
    take_select(FM_GetSelect());
    lock_button();
    return 0;
}

} // namespace
} // namespace pcfm

const PageProcDef pc_fmem_reposlock_repos = {pcfm::reposition_proc, pcfm::reposition_create};
const PageProcDef pc_fmem_reposlock_lock = {pcfm::lock_proc, pcfm::lock_create};
