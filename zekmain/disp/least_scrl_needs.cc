// The list-operation calls of the EDL scroll view, in a small form over the
// EDL engine: each edit of the internal EDL is converted from its blocks into
// a scroll record; runs of recorded edits fold into one record when the
// recorded edits are not shown. A damaged list (a bad cell, a chain that
// loops, an edit without its basis or A-roll block, a reel name of seven
// characters) ends the read with no record.
#include "zekmain/disp/least_scrl_needs.h"

#include <cstring>

#include "zekmain/key_common/keycode.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

lm_edit_data *g_int_edl = nullptr;
VPROC_DIAL g_vproc_dial{};

const lm_list_info *info(lm_edit_data *l) { return reinterpret_cast<const lm_list_info *>(l); }

bool cell_ok(lm_edit_data *l, uint32_t c) { return c > 0 && c < info(l)->EDLsize; }

// A list that can be walked: a header whose counts fit the list.
bool list_ok(lm_edit_data *l) {
    if (l == nullptr) return false;
    const lm_list_info *h = info(l);
    return h->EDLsize >= LM_CELLS_MIN && h->EDLsize <= LM_CELLS_MAX && h->listLen < h->EDLsize;
}

template <typename T>
T rd(const uint8_t *p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// One edit into one record; -1 when the edit cannot be shown.
int cnv_edit(lm_edit_data *l, uint32_t cell, SCRL_DATA *r) { return lm_cnvEDIT2SCRL(l, cell, r) == 0 ? 0 : -1; }

// The edit at a position: its main cell; 0 when the walk meets a bad cell.
uint32_t cell_at(lm_edit_data *l, int32_t pos) {
    uint32_t c = info(l)->listHead;
    for (int32_t i = 0; i < pos; i++) {
        if (!cell_ok(l, c)) return 0;
        c = l[c].nextEDIT;
    }
    return cell_ok(l, c) ? c : 0;
}

bool recorded(lm_edit_data *l, uint32_t c, bool *rec) {
    const uint8_t *b = lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS);
    if (b == nullptr) return false;
    *rec = (rd<lm_basis>(b).bitArray & LM_BIT_RECORDED) != 0;
    return true;
}

// A window of records from pos, forward (dir 1) or backward (dir -1);
// the number of records, 0 when there is none, -1 for a damaged list.
int32_t window(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows, int dir) {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || rows == nullptr || count <= 0 || disp < 0 || disp > 1) return -1;
    const int32_t len = static_cast<int32_t>(info(l)->listLen);
    if (len == 0 || pos < 0 || pos >= len || pos > 9998) return 0;
    uint32_t c = cell_at(l, pos);
    if (c == 0) return -1;
    std::memset(rows, 0, sizeof(SCRL_DATA) * static_cast<size_t>(count));
    int32_t j = 0;
    bool open = false;
    for (int32_t i = pos, steps = 0;; i += dir, steps++) {
        bool rec;
        if (steps >= len || !cell_ok(l, c) || !recorded(l, c, &rec)) return -1;
        if (disp == 1 || !rec) {
            if (open) {
                open = false;
                if (++j == count) return j;
            }
            if (cnv_edit(l, c, &rows[j]) != 0) return -1;
            rows[j].top = rows[j].end = i;
            if (++j == count) return j;
        } else {
            if (!open) {
                open = true;
                rows[j].edt_tag = SCRL_TAG_INVISIBLE;
                if (dir > 0) rows[j].top = i;
                else rows[j].end = i;
            }
            if (dir > 0) rows[j].end = i;
            else rows[j].top = i;
        }
        c = dir > 0 ? l[c].nextEDIT : l[c].preEDIT;
        if (c == 0) return j + (open ? 1 : 0);
    }
}

int32_t pass_on(int32_t r) { return r > 0 || r < -1 ? r : 0; }

}  // namespace

lm_edit_data *lo_intGetEdl() { return g_int_edl; }
void least_scrl_set_int_edl(lm_edit_data *edl) { g_int_edl = edl; }

int32_t lo_RclScrlDataPosFwd(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows) {
    const int32_t r = pass_on(window(pos, count, disp, rows, 1));
    return r < 0 ? 0 : r;
}

int32_t lo_RclScrlDataPos(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows) {
    return lo_RclScrlDataPosFwd(pos, count, disp, rows);
}

int32_t lo_RclScrlDataPosRev(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows) {
    const int32_t r = pass_on(window(pos, count, disp, rows, -1));
    return r < 0 ? 0 : r;
}

int32_t lo_CvtNumPos(uint16_t num) {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || info(l)->listLen == 0) return -1;
    uint32_t c = info(l)->listHead;
    int32_t pos = 0;
    return lm_searchByEditNo(l, num, &c, &pos) == 0 ? pos : -1;
}

uint16_t lo_CvtPosNum(int32_t pos) {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || pos < 0 || pos >= static_cast<int32_t>(info(l)->listLen)) return 0xFFFF;
    uint32_t c = info(l)->listHead;
    uint16_t no = 0;
    return lm_searchByPos(l, pos, 0, &c, &no) == 0 ? no : 0xFFFF;
}

namespace {
uint16_t number_of(uint32_t c) {
    lm_edit_data *l = g_int_edl;
    uint16_t no = 0;
    if (!cell_ok(l, c) || lm_getEditNo(l, c, &no) != 0) return 0xFFFF;
    return no;
}
}  // namespace

uint16_t lo_GetEditNumberTop() {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || info(l)->listLen == 0) return 0xFFFF;
    return number_of(info(l)->listHead);
}

uint16_t lo_GetEditNumberEnd() {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || info(l)->listLen == 0) return 0xFFFF;
    return number_of(info(l)->listTail);
}

uint16_t lo_GetEditNumTcRev(const char *reel, const TCPOS *pos) {
    lm_edit_data *l = g_int_edl;
    if (!list_ok(l) || reel == nullptr || pos == nullptr) return 0xFFFF;
    const uint32_t len = info(l)->listLen;
    uint32_t c = info(l)->listTail;
    for (uint32_t k = 0; k < len && cell_ok(l, c); k++, c = l[c].preEDIT) {
        const uint8_t *b = lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS);
        if (b == nullptr) return 0xFFFF;
        const lm_basis basis = rd<lm_basis>(b);
        if (std::strncmp(basis.reelName, reel, SCRL_REEL_LEN) != 0) continue;
        const TCPOS in{basis.inpoint, basis.tcType, {}};
        const TCPOS out{basis.outpoint, basis.tcType, {}};
        int64_t p = pos->tcfield, lo = in.tcfield, hi = out.tcfield;
        if (pos->tctype != basis.tcType) {
            // Counts of a day fit the common scale; others are not compared.
            const auto day = [](int32_t f) { return f >= 0 && f < 0x4000000; };
            if (!day(pos->tcfield) || !day(in.tcfield) || !day(out.tcfield)) continue;
            p = lm_TcCnvPosUnify(pos);
            lo = lm_TcCnvPosUnify(&in);
            hi = lm_TcCnvPosUnify(&out);
        }
        if (lo <= p && p <= hi) return basis.editNumber;
    }
    return 0xFFFF;
}

int split_get_dlg_mode() { return keycode_get_dlg_mode() == DLG_MODE_SPLIT_OUT ? 1 : 0; }

void vproc_init_dial() {
    g_vproc_dial.pos = 0;
    g_vproc_dial.val = 0;
}

VPROC_DIAL *vproc_get_dial() { return &g_vproc_dial; }
