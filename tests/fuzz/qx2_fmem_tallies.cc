// The frame-memory model's tallies: any value through any of the eight
// tally paths. Nothing may read or write past the tables, and after every
// tally the model must hold together: counts within the tables, every
// list entry naming stored registers of its own still or clip, both lists
// sorted by name, at most twelve folders.
//
// Input: a selector byte (low three bits the path; for the two block paths
// the next three bits pick the block), then the value.
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char *const kPaths[8] = {
    "16@Frame Mem@Status@Max Register",       "16@Frame Mem@Status@Register Status@",
    "16@Frame Mem@Status@File Name Sense",    "16@Frame Mem@Status@Folder Status@",
    "16@Frame Mem@Status@Folder Name Sense",  "Frame Mem@Folder@Move Still",
    "Frame Mem@Status@Extended Capacity",     "Frame Mem@Clip@Ancillary Playback Enable",
};
const int kBlocks[8] = {0, 1, 2, 44, 128, 129, 172, 200};

void set_up()
{
    FMCtrl_Reset();
    Net_Reset();
    SYS_FmemV6 = 1;
    FMCtrl_InitClipStillList();
    FMCtrlProc(MSG_COMMAND, MsgArg(kPaths[0]), MsgArg("300"), 0, 0);
    FMCtrlProc(MSG_COMMAND, MsgArg(kPaths[6]), MsgArg("1"), 0, 0);
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

const char *name_of(int r)
{
    if (r >= 0 && r < SYS_FmemRegMax)
        return FmemReg[r].stored ? FmemReg[r].name : nullptr;
    if (r >= FMEM_EXT_BASE && r < FMEM_EXT_BASE + SYS_FmemRegMax)
        return FmemReg2[r - FMEM_EXT_BASE].stored ? FmemReg2[r - FMEM_EXT_BASE].name : nullptr;
    return nullptr;
}

void check_model()
{
    check(SYS_FmemRegMax >= 0 && SYS_FmemRegMax <= FMEM_REG_LIMIT);
    check((SYS_FmemRegMax > 0) == (FmemReg != nullptr) && (FmemReg == nullptr) == (FmemReg2 == nullptr));
    for (int i = 0; i < SYS_FmemRegMax; i++)
        check(strnlen(FmemReg[i].name, 12) <= 9 && strnlen(FmemReg2[i].name, 12) <= 9);
    check(Still_list.count >= 0 && Still_list.count <= 2 * SYS_FmemRegMax);
    std::string last;
    for (int k = 0; k < Still_list.count; k++) {
        const StillEntry *s = Still_list.items[k];
        check(s->main >= 0 || s->sub >= 0);
        const char *m = s->main >= 0 ? name_of(s->main) : "";
        const char *n = s->sub >= 0 ? name_of(s->sub) : "";
        check(m && n);
        if (s->main >= 0 && s->sub >= 0)
            check(!std::strcmp(m + 1, n + 1));
        std::string still = s->main >= 0 ? m + (m[0] ? 1 : 0) : n + (n[0] ? 1 : 0);
        check(k == 0 || last <= still);
        last = still;
    }
    check(Clip_list.count >= 0 && Clip_list.count <= 2 * SYS_FmemRegMax);
    last.clear();
    for (int k = 0; k < Clip_list.count; k++) {
        const ClipEntry *c = Clip_list.items[k];
        check(c->main_count >= 0 && c->sub_count >= 0 && (c->main_count >= 2 || c->sub_count >= 2));
        check(c->main_count == 0 || (c->main_cur >= 0 && c->main_cur < c->main_count));
        check(c->sub_count == 0 || (c->sub_cur >= 0 && c->sub_cur < c->sub_count));
        for (int j = 0; j < c->main_count; j++) {
            const char *f = name_of(c->main[j]);
            check(f && f[0] == 'M');
        }
        for (int j = 0; j < c->sub_count; j++) {
            const char *f = name_of(c->sub[j]);
            check(f && f[0] != 'M');
        }
        std::string name = FMCtrl_GetClipName(k);
        check(!name.empty() && (k == 0 || last < name));
        last = name;
    }
    // A clip holds every frame of its name that the still list holds.
    for (int k = 0; k < Still_list.count; k++)
        for (int r : {Still_list.items[k]->main, Still_list.items[k]->sub}) {
            const char *n = r >= 0 ? name_of(r) : nullptr;
            int c = n ? FMCtrl_GetClipIdx(n) : -1;
            if (c < 0)
                continue;
            const ClipEntry *e = Clip_list.items[c];
            bool in = false;
            for (int j = 0; j < e->main_count; j++)
                in = in || e->main[j] == r;
            for (int j = 0; j < e->sub_count; j++)
                in = in || e->sub[j] == r;
            check(in);
        }
    check(Folder_list.count >= 0 && Folder_list.count <= 12);
    if (Folder_list.slot) {
        check(Folder_list.slot[0].id == 0);
        int named = 0;
        for (int k = 0; k < 12; k++) {
            check(strnlen(Folder_list.slot[k].name, 12) <= 8);
            named += Folder_list.slot[k].name[0] ? 1 : 0;
        }
        check(named == Folder_list.count);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int runs = 0;
    if (runs++ % 500 == 0)
        set_up();
    if (size < 1)
        return 0;
    int pick = data[0];
    std::string path = kPaths[pick & 7];
    if ((pick & 7) == 1 || (pick & 7) == 3)
        path += std::to_string(kBlocks[(pick >> 3) & 7]);
    std::string value(reinterpret_cast<const char *>(data) + 1, size - 1);
    value = value.substr(0, value.find('\0'));
    FMCtrlProc(MSG_COMMAND, MsgArg(path.c_str()), MsgArg(value.c_str()), 0, 0);
    Net_Reset();
    check_model();
    return 0;
}
