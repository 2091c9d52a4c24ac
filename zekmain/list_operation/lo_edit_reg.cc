// Register requests of edit changes, clean-up of link directories.
//
// The store, correction, deletion, copy and merge of edits (lo_store.cc,
// lo_recall.cc) ask here for the directory work that follows them; the
// requests record one pending job for lo_intRegBackup (or lo_intRegMerge).
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/lm/lm.h"

// Link numbers taken by register directories, shared by the functions below: lo_rename_reg_path
// looks here for a free number, while lo_clean_up_reg and lo_post_edl_ld compare it with the links
// the list really uses.
extern _LoLinkBit g_lo_curRegBit;

namespace {

constexpr int LINK_MIN = 1;
constexpr int LINK_MAX = 9999;

// Also applied to what the bitmap searches return, where a value outside 1 .. 9999 means that no
// number was found.
bool link_ok(int n) { return n >= LINK_MIN && n <= LINK_MAX; }

// The DC's register name, terminated.
void reg_name(const DC_DATA *dc, char (&out)[17])
{
    // The 16-byte field may be full with no terminator, hence the 17th byte.
    std::memcpy(out, dc->event.reg, 16);
    out[16] = 0;
}

void cur_edl_dir(char *out, size_t size)
{
    file_make_edl_path(out, size, file_get_cur_proj(), file_get_cur_edl());
}

// The link numbers of every edit of the list; 0 or -1.
int all_links(lm_edit_data *l, _LoLinkBit *bits)
{
    // Cleared ahead of the checks, so an empty list succeeds with an empty set.
    lo_linkBitInitBit(bits);
    if (l == nullptr)
        return -1;
    const lm_list_info *h = reinterpret_cast<const lm_list_info *>(l);
    if (h->listLen == 0)
        return 0;
    // The list header holds positions, but the link query takes edit numbers, so both ends are
    // converted first.
    uint16_t head = 0, tail = 0;
    if (lm_getEditNo(l, h->listHead, &head) != 0 || lm_getEditNo(l, h->listTail, &tail) != 0)
        return -1;
    return lm_getRegLinkBit(l, head, tail, bits) == 0 ? 0 : -1;
}

// Register files the edit does not carry are removed from its work
// directory: snapshots unless bit 2, initial positions unless bit 0.
void drop_unused_kinds(const char *name, uint32_t valid)
{
    // With a map of 1 the snapshots are deleted and the initial positions stay; with 5 both stay.
    if (!(valid & 4u) && reg_file_chk_ss(name) == 1)
        reg_file_del(name, 4);
    if (!(valid & 1u) && reg_file_chk_ip(name) == 1)
        reg_file_del(name, 1);
}

// The reel names of the sources, as the recall of an edit reads them.
const uint8_t *reel_log()
{
    // The buffer is static: the returned pointer stays valid, but the next call overwrites the
    // names.
    static uint8_t log[LM_REELLOG_SIZE];
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    for (int32_t id = 0; id < 73; ++id) {
        // Each entry is 7 bytes without a guaranteed terminator; source 2 starts at byte 14.
        char name[8] = {};
        zek_auxsetup_get_reel_name(aux, name, id);
        std::memcpy(log + 7 * id, name, 7);
    }
    return log;
}

} // namespace

int lo_rename_reg_path(char *dc_reg_name, char *caller_reg_name)
{
    if (dc_reg_name == nullptr)
        return -1;
    // A DC without an 'R' name has no work register yet, so the caller's register is copied to
    // REG_CUR/ and the caller's name is changed to match. Both name buffers need room for 16
    // bytes.
    if (dc_reg_name[0] != 'R') {
        if (caller_reg_name == nullptr)
            return -1;
        reg_file_copy(caller_reg_name, "REG_CUR/", 7, 1);
        std::snprintf(caller_reg_name, 16, "%s", "REG_CUR/");
    }
    const int n = lo_linkBitGetEmptyNo(&g_lo_curRegBit, 0);
    // Link 12 gives "0012/". With no free number the DC's name stays as it was, and the caller
    // must check the returned value.
    if (link_ok(n))
        std::snprintf(dc_reg_name, 16, "%04d/", n);
    return n;
}

void lo_req_add_reg(int link, const DC_DATA *dc)
{
    if (dc == nullptr || !link_ok(link))
        return;
    char name[17];
    reg_name(dc, name);
    // Only a work register, whose name starts with 'R', is stored; a link name such as "0012/"
    // makes no request.
    if (name[0] != 'R')
        return;
    char full[LO_PATH_MAX];
    reg_file_make_full_path(full, sizeof(full), name);
    if (full[0] == 0)
        return;
    _LoLinkBit add, del;
    lo_linkBitInitBit(&add);
    lo_linkBitInitBit(&del);
    lo_linkBitSetNo(&add, link);
    lo_intRegTrigger(&add, &del, full, nullptr);
    drop_unused_kinds(name, dc->event.map);
}

void lo_req_crct_reg(int old_link, int new_link, const DC_DATA *dc)
{
    if (dc == nullptr)
        return;
    char name[17];
    reg_name(dc, name);
    // Unlike in lo_req_add_reg an empty name passes, because a correction that drops the register
    // must still release the old link.
    if (name[0] != 0 && name[0] != 'R')
        return;
    if (!link_ok(old_link) && !link_ok(new_link))
        return;
    _LoLinkBit add, del;
    lo_linkBitInitBit(&add);
    lo_linkBitInitBit(&del);
    // Either link may be absent: old 12 with new 0 only deletes, old 0 with new 12 only adds, and
    // two valid links replace one by the other.
    if (link_ok(new_link))
        lo_linkBitSetNo(&add, new_link);
    if (link_ok(old_link))
        lo_linkBitSetNo(&del, old_link);
    char work[LO_PATH_MAX];
    // With no new link there is no work register to point at, so the EDL directory is passed
    // instead.
    if (!link_ok(new_link))
        cur_edl_dir(work, sizeof(work));
    else
        reg_file_make_full_path(work, sizeof(work), name);
    if (work[0] == 0)
        return;
    lo_intRegTrigger(&add, &del, work, nullptr);
    if (name[0] == 'R')
        drop_unused_kinds(name, dc->event.map);
}

void lo_req_del_reg(const _LoLinkBit *bits)
{
    if (bits == nullptr)
        return;
    _LoLinkBit add;
    lo_linkBitInitBit(&add);
    char dir[LO_PATH_MAX];
    cur_edl_dir(dir, sizeof(dir));
    lo_intRegTrigger(&add, bits, dir, nullptr);
}

void lo_req_copy_reg(uint16_t first, uint16_t last, uint16_t first_new, uint16_t last_new)
{
    lm_edit_data *l = lo_intGetEdl();
    _LoLinkBit add, del;
    lo_linkBitInitBit(&add);
    lo_linkBitInitBit(&del);
    if (l != nullptr) {
        // For a copy the second set carries the links of the source range and the first those of
        // the new edits, so the copies must already be in the list.
        lm_getRegLinkBit(l, first, last, &del);
        lm_getRegLinkBit(l, first_new, last_new, &add);
    }
    char dir[LO_PATH_MAX];
    cur_edl_dir(dir, sizeof(dir));
    lo_intRegTrigger(&add, &del, nullptr, dir);
}

void lo_req_merge_reg(const _LoLinkBit *range, const _LoLinkBit *before, const _LoLinkBit *after,
                      const char *target_dir)
{
    if (target_dir == nullptr || range == nullptr || before == nullptr || after == nullptr)
        return;
    _LoLinkBit add;
    // Keeps links present in just one of the two sets: before 0011 and after 0111 give 0100, the
    // link the merge brought in.
    for (int w = 0; w < LO_LINK_BIT_WORDS; ++w)
        add.bits[w] = after->bits[w] ^ before->bits[w];
    lo_intRegTrigger(&add, range, nullptr, target_dir);
}

int lo_get_reg_link_bit(const char *image_path, _LoLinkBit *out, int *code)
{
    int dummy = 0;
    int *c = code != nullptr ? code : &dummy;
    if (image_path == nullptr || out == nullptr) {
        *c = -1;
        return -1;
    }
    FILE *fp = std::fopen(lo_board_path(image_path).c_str(), "rb");
    if (fp == nullptr) {
        *c = -1;
        return -1;
    }
    // The caller's code receives the detailed result, while the return value is reduced to 0 or
    // -1.
    const int r = lm_getRegLinkBit_EDLimage(fp, out);
    std::fclose(fp);
    *c = r;
    return r == 0 ? 0 : -1;
}

int lo_clean_up_reg(const char *edl_dir)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || edl_dir == nullptr)
        return -1;
    _LoLinkBit used;
    if (all_links(l, &used) != 0)
        return -1;
    _LoLinkBit unused, missing;
    for (int w = 0; w < LO_LINK_BIT_WORDS; ++w) {
        // With directories 0110 and used links 0011, diff is 0101: unused becomes 0100, a
        // directory no edit refers to, and missing becomes 0001, an edit whose directory is not
        // there.
        const int32_t diff = g_lo_curRegBit.bits[w] ^ used.bits[w];
        unused.bits[w] = diff & ~used.bits[w];
        missing.bits[w] = diff & used.bits[w];
    }
    int result = lo_intRegForceDelete(edl_dir, &unused);
    static DC_DATA dc;
    // One failing link sets the result to -1 but does not stop the others from being handled.
    for (int n = lo_linkBitGetFillNo(&missing, 0); link_ok(n); n = lo_linkBitGetFillNo(&missing, n)) {
        const uint16_t edit = lm_srchRegLinkNum(l, static_cast<uint16_t>(n));
        if (edit == 0 || lm_recallEdit(l, edit, reel_log(), &dc) != 0) {
            std::fprintf(stderr, "%s: edit of link %d not recalled.\n", "lo_clean_up_reg", n);
            result = -1;
            continue;
        }
        // Clearing the event data before the correction makes the edit let go of its register, so
        // it no longer refers to the missing directory.
        std::memset(&dc.event, 0, sizeof(dc.event));
        if (lm_correctEdit(l, &dc) != 0) {
            std::fprintf(stderr, "%s: edit %u not corrected.\n", "lo_clean_up_reg", edit);
            result = -1;
        }
    }
    return result;
}

void lo_post_edl_ld(int load_mode)
{
    if (load_mode < 2)
        return;
    _LoLinkBit used, del;
    if (all_links(lo_intGetEdl(), &used) != 0)
        return;
    // A number set on one side alone goes into the request, whichever side it is; unlike
    // lo_clean_up_reg, this leaves the edits themselves untouched.
    for (int w = 0; w < LO_LINK_BIT_WORDS; ++w)
        del.bits[w] = g_lo_curRegBit.bits[w] ^ used.bits[w];
    lo_req_del_reg(&del);
}
