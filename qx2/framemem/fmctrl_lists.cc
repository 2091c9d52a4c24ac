// The still and clip lists of the frame-memory model, kept in step with the
// register tables: a register joins or leaves its still and, for a clip
// frame name, its clip. Both lists are sorted arrays of pointers.
#include "qx2/framemem/fmctrl_local.h"

#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>

namespace fmctrl {

namespace {

// Inserts p at position pos of an array of count pointers; false when the
// array could not grow.
template <typename T> bool insert_at(T ***items, int *count, int pos, T *p)
{
    auto *grown = static_cast<T **>(GDL_Realloc(*items, static_cast<size_t>(*count + 1) * sizeof(T *)));
    if (!grown) {
        std::printf("alloc error\n");
        return false;
    }
    *items = grown;
    std::memmove(grown + pos + 1, grown + pos, static_cast<size_t>(*count - pos) * sizeof(T *));
    grown[pos] = p;
    (*count)++;
    return true;
}

template <typename T> void remove_at(T **items, int *count, int pos)
{
    std::memmove(items + pos, items + pos + 1, static_cast<size_t>(*count - pos - 1) * sizeof(T *));
    (*count)--;
}

void free_clip(ClipEntry *c)
{
    GDL_Free(c->main);
    GDL_Free(c->sub);
    GDL_Free(c);
}

// The four-digit frame text at the end of a clip frame name.
const char *frame_text(const char *name)
{
    size_t n = std::strlen(name);
    return n >= 4 ? name + n - 4 : name;
}

// Puts register q among the frames of its channel, before the first frame
// whose text sorts after its own (once only); the channel's current frame
// becomes the middle one.
void insert_frame(ClipEntry *c, int q)
{
    const char *name = reg_name(q);
    if (!name)
        return;
    bool sub = name[0] != 'M';
    int *&frames = sub ? c->sub : c->main;
    int &count = sub ? c->sub_count : c->main_count;
    // The name walk may hand over a frame the clip has already.
    for (int j = 0; j < count; j++)
        if (frames[j] == q)
            return;
    auto *grown = static_cast<int *>(GDL_Realloc(frames, static_cast<size_t>(count + 1) * sizeof(int)));
    if (!grown) {
        std::printf("alloc error\n");
        return;
    }
    frames = grown;
    const char *own = frame_text(name);
    int pos = count;
    for (int j = 0; j < count; j++) {
        const char *other = reg_name(frames[j]);
        if (other && std::strcmp(frame_text(other), own) > 0) {
            pos = j;
            break;
        }
    }
    std::memmove(frames + pos + 1, frames + pos, static_cast<size_t>(count - pos) * sizeof(int));
    frames[pos] = q;
    count++;
    (sub ? c->sub_cur : c->main_cur) = count / 2;
}

int first_frame(const ClipEntry *c)
{
    if (c->main_count > 0)
        return c->main[0];
    if (c->sub_count > 0)
        return c->sub[0];
    return -1;
}

void follow_first_frame_folder(ClipEntry *c)
{
    const FmemRegEntry *e = reg_entry(first_frame(c));
    if (e)
        c->folder = e->folder;
}

// Takes register r out of one channel's frames; true when it was there.
bool drop_frame(int *frames, int *count, int *cur, int r)
{
    for (int j = 0; j < *count; j++)
        if (frames[j] == r) {
            std::memmove(frames + j, frames + j + 1, static_cast<size_t>(*count - j - 1) * sizeof(int));
            (*count)--;
            *cur = *count / 2;
            return true;
        }
    return false;
}

// The still name of list entry k.
const char *entry_name(int k)
{
    const StillEntry *it = Still_list.items[k];
    const char *n = reg_name(it->main >= 0 ? it->main : it->sub);
    return n ? still_part(n) : "";
}

// The first list entry whose still name is not below s (the count when
// none).
int first_not_below(const char *s)
{
    int lo = 0, hi = Still_list.count;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (std::strcmp(entry_name(mid), s) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The entries whose still names could be frames of clip C: from C "0000"
// to C "9999".
void clip_range(const char *clip, int *from, int *to)
{
    char low[16], high[16];
    std::snprintf(low, sizeof low, "%s0000", clip);
    std::snprintf(high, sizeof high, "%s9999", clip);
    *from = first_not_below(low);
    *to = first_not_below(high);
    if (*to < Still_list.count && !std::strcmp(entry_name(*to), high))
        (*to)++;
}

} // namespace

void change_clip_still(int r)
{
    remove_clip_still(r);
    if (FMCtrl2_IsRegStoreMulti(r))
        add_clip_still(r);
}

void remove_clip_still(int r)
{
    remove_still(r);
    remove_clip(r);
}

void remove_still(int r)
{
    int k = -1;
    for (int j = 0; j < Still_list.count && k < 0; j++)
        if (Still_list.items[j]->main == r) {
            Still_list.items[j]->main = -1;
            k = j;
        }
    for (int j = 0; j < Still_list.count && k < 0; j++)
        if (Still_list.items[j]->sub == r) {
            Still_list.items[j]->sub = -1;
            k = j;
        }
    if (k < 0)
        return;
    StillEntry *s = Still_list.items[k];
    if (s->main < 0 && s->sub < 0) {
        GDL_Free(s);
        remove_at(Still_list.items, &Still_list.count, k);
    }
}

void remove_clip(int r)
{
    for (int k = 0; k < Clip_list.count; k++) {
        ClipEntry *c = Clip_list.items[k];
        if (!drop_frame(c->main, &c->main_count, &c->main_cur, r) &&
            !drop_frame(c->sub, &c->sub_count, &c->sub_cur, r))
            continue;
        if (c->main_count <= 1 && c->sub_count <= 1) {
            free_clip(c);
            remove_at(Clip_list.items, &Clip_list.count, k);
        }
        return;
    }
}

void add_clip_still(int r)
{
    const FmemRegEntry *e = reg_entry(r);
    if (!e)
        return;
    const char *name = e->name;
    const char *s = still_part(name);
    // The list is sorted by still name, so the entry of the same still, or
    // else the place of a new one, is the first entry whose name is not
    // below s: what a walk from the front finds first.
    int pos = first_not_below(s);
    int found = (pos < Still_list.count && !std::strcmp(entry_name(pos), s)) ? pos : -1;
    bool main_half = name[0] == 'M';
    if (found >= 0) {
        (main_half ? Still_list.items[found]->main : Still_list.items[found]->sub) = r;
    } else {
        auto *n = static_cast<StillEntry *>(GDL_Calloc(1, sizeof(StillEntry)));
        if (!n) {
            std::printf("alloc error\n");
            return;
        }
        n->main = main_half ? r : -1;
        n->sub = main_half ? -1 : r;
        n->folder = e->folder;
        if (!insert_at(&Still_list.items, &Still_list.count, pos, n)) {
            GDL_Free(n);
            return;
        }
    }
    char clip[13];
    if (FMCtrl_DivClipName(name, clip, nullptr, sizeof clip, 0) != 0)
        return;
    // The frames of clip C already in the list (r is not counted): every
    // one of them, also where a still name sorts among them (still "AB1"
    // among the frames of clip "AB"); the last of each channel remembered.
    int m = 0, subs = 0, last_main = -1, last_sub = -1;
    int from = 0, to = 0;
    clip_range(clip, &from, &to);
    size_t len = std::strlen(clip);
    for (int k = from; k < to; k++)
        for (int q : {Still_list.items[k]->main, Still_list.items[k]->sub}) {
            const char *qn = reg_name(q);
            if (q == r || !qn || !is_frame_of(qn, clip, len))
                continue;
            if (qn[0] == 'M') {
                m++;
                last_main = q;
            } else {
                subs++;
                last_sub = q;
            }
        }
    // (A clip that exists has a channel of two frames; duplicate names of
    // registers may hide one from the count.)
    if (m >= 2 || subs >= 2 || FMCtrl_IsExistClip(clip) >= 0)
        add_clip(r, -1, -1);
    else if ((main_half && m == 1) || (!main_half && subs == 1))
        add_clip(r, last_main, last_sub);
}

void add_clip(int r, int extra_main, int extra_sub)
{
    char clip[13];
    if (FMCtrl_DivClipName(reg_name(r), clip, nullptr, sizeof clip, 0) != 0)
        return;
    int k = FMCtrl_IsExistClip(clip);
    bool created = false;
    if (k < 0) {
        k = Clip_list.count;
        for (int j = 0; j < Clip_list.count; j++)
            if (std::strcmp(FMCtrl_GetClipName(j), clip) > 0) {
                k = j;
                break;
            }
        auto *c = static_cast<ClipEntry *>(GDL_Calloc(1, sizeof(ClipEntry)));
        if (!c) {
            std::printf("alloc error\n");
            return;
        }
        c->ancillary = 255;
        if (!insert_at(&Clip_list.items, &Clip_list.count, k, c)) {
            GDL_Free(c);
            return;
        }
        created = true;
    }
    ClipEntry *c = Clip_list.items[k];
    insert_frame(c, r);
    if (extra_main >= 0)
        insert_frame(c, extra_main);
    if (extra_sub >= 0)
        insert_frame(c, extra_sub);
    if (created) {
        // A new clip takes every frame of its name from the still list.
        size_t len = std::strlen(clip);
        int from = 0, to = 0;
        clip_range(clip, &from, &to);
        for (int j = from; j < to; j++)
            for (int q : {Still_list.items[j]->main, Still_list.items[j]->sub}) {
                const char *qn = reg_name(q);
                if (qn && is_frame_of(qn, clip, len))
                    insert_frame(c, q);
            }
        if (SYS_FmemV6)
            Net_SendCommandFormat(reg_name(r)[0] == 'M' ? "put Frame Mem@Clip@Ancillary Playback Enable#0,M%s"
                                                        : "put Frame Mem@Clip@Ancillary Playback Enable#0,S%s",
                                  clip);
    }
    follow_first_frame_folder(c);
}

void change_clip_still_folder_id(int r, int id)
{
    for (int k = 0; k < Still_list.count; k++)
        if (Still_list.items[k]->main == r || Still_list.items[k]->sub == r) {
            Still_list.items[k]->folder = id;
            break;
        }
    for (int k = 0; k < Clip_list.count; k++) {
        const ClipEntry *c = Clip_list.items[k];
        if ((c->main_count > 0 && c->main[0] == r) || (c->sub_count > 0 && c->sub[0] == r)) {
            Clip_list.items[k]->folder = id;
            break;
        }
    }
}

void clear_clip_still_list()
{
    for (int k = 0; k < Still_list.count; k++)
        GDL_Free(Still_list.items[k]);
    GDL_Free(Still_list.items);
    Still_list.items = nullptr;
    Still_list.count = 0;
    for (int k = 0; k < Clip_list.count; k++)
        free_clip(Clip_list.items[k]);
    GDL_Free(Clip_list.items);
    Clip_list.items = nullptr;
    Clip_list.count = 0;
}

} // namespace fmctrl
