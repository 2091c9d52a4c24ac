// Recalling and searching a list restored from arbitrary image bytes: the
// block contents are whatever the input holds (reel names without an end,
// timecode types out of range, stray block codes). The same bytes are also
// laid straight into a list buffer, links and all, so that the searches
// meet chains that leave the list or loop.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "zekmain/lm/lm_jobs.h"

namespace {

constexpr uint32_t kCells = 512;
alignas(8) uint8_t g_list[kCells * LM_CELL_SIZE];
alignas(8) uint8_t g_raw[kCells * LM_CELL_SIZE];
DC_DATA g_dc;
uint8_t g_log[LM_REELLOG_SIZE];
SCRL_DATA g_rows[4];

const char *const kNames[] = {"R0", "P1", "RL00", "ABCDEFG", ""};

void search_all(lm_edit_data *l) {
    lm_list_info *h = reinterpret_cast<lm_list_info *>(l);
    TCPOS t{};
    t.tcfield = 216000;
    t.tctype = 1;
    for (int pass = 0; pass < 2; pass++) {
        if (pass == 0) lm_gotoTopEdit(l);
        else lm_gotoBottomEdit(l);
        for (const char *n : kNames) {
            lm_getEditNoByTC(l, n, &t);
            lm_getEditNoByTCRev(l, n, &t);
            lm_getEditNoByRecTC(l, n, &t);
            lm_getEditNoByPlayTC(l, n, &t);
            lm_getEditNoByReel(l, n);
            lm_getEditNoByReelRev(l, n);
            lm_getEditNoByRecReel(l, n);
            lm_getEditNoByRecReelRev(l, n);
            lm_srchNoteAll(l, n);
            lm_srchNoteAllRev(l, n);
            lm_srchNoteTop(l, n);
            lm_srchNoteTopRev(l, n);
            lm_srchAutoTrack(l, n, &t, 8);
            lm_srchTimeTrack(l, n, "P1");
            lm_srchRinOrder(l, &g_dc, n);
            lm_srchRinOrderWithSource(l, &g_dc, n);
            TCPOS p;
            lm_getRecorderMinTC(l, n, &p);
            lm_getRecorderMaxTC(l, n, &p);
            lm_getRecorderMinTCPart(l, n, 0, 10000, &p);
            lm_getRecorderMaxTCPart(l, n, 0, 10000, &p);
            lm_getRecorderMinSplitTCPart(l, n, 0, 10000, &p);
            lm_getRecorderMaxSplitTCPart(l, n, 0, 10000, &p);
            lm_getRecorderMinVideoTCPart(l, n, 0, 10000, &p);
            lm_getRecorderMaxVideoTCPart(l, n, 0, 10000, &p);
        }
        lm_getEditNoByRmark(l, 1);
        lm_getEditNoByRmarkRev(l, 0);
        lm_srchPreread(l);
        lm_srchPrereadRev(l);
        lm_stepFwdEdit(l);
        lm_stepBackEdit(l);
    }
    const uint16_t lo = lm_getMinEditNum(l), hi = lm_getMaxEditNum(l);
    lm_getMinEditNumPart(l, lo, hi);
    lm_getMaxEditNumPart(l, lo, hi);
    lm_countRmark(l, lo, hi, 1);
    lm_gotoEditNum(l, hi);
    lm_searchEditNum(l, lo);
    for (int32_t pos = 0; pos < 3; pos++) lm_getEditNum(l, pos);
    for (int all = 0; all < 2; all++) {
        lm_getScrollEDLbyPos(l, g_rows, 0, 4, all);
        lm_getScrollEDLbyPosRev(l, g_rows, static_cast<uint16_t>(h->listLen > 0 ? h->listLen - 1 : 0), 4, all);
        lm_getScrollEDL(l, g_rows, hi, 4, all);
        lm_getScrollEDLRev(l, g_rows, lo, 4, all);
    }
    _LoEditNoBit nos;
    lm_getEditNoBit(l, &nos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > sizeof(g_list) + 64) return 0;
    for (uint32_t id = 0; id < 73; id++) std::snprintf(reinterpret_cast<char *>(g_log + 7 * id), 7, "RL%02u", id % 100);
    lm_initDC(&g_dc);
    std::memcpy(g_dc.bkg.rec.reel, "RL00", 5);
    g_dc.bkg.rec.time.in = 216000;
    g_dc.bkg.rec.time.out = 216600;
    g_dc.bkg.rec.time.tctype = 1;

    // A restored list.
    lm_edit_data *l = lm_initEditList(g_list, sizeof(g_list));
    FILE *in = std::tmpfile();
    if (in == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, in);
    std::rewind(in);
    if (lm_restoreEDLImage(l, in) == 0) {
        const lm_list_info *h = reinterpret_cast<const lm_list_info *>(l);
        uint32_t c = h->listHead;
        for (uint32_t k = 0; k < h->listLen && c != 0; k++) {
            uint16_t no = 0;
            if (lm_getEditNo(l, c, &no) == 0) lm_recallEdit(l, no, g_log, &g_dc);
            c = l[c].nextEDIT;
        }
        search_all(l);
    }
    std::fclose(in);

    // The same bytes as a list buffer: header and links as they come, the
    // size the buffer's own and the edit count at most the cell count.
    std::memset(g_raw, 0, sizeof(g_raw));
    if (size > 0) std::memcpy(g_raw, data, size < sizeof(g_raw) ? size : sizeof(g_raw));
    lm_list_info *rh = reinterpret_cast<lm_list_info *>(g_raw);
    rh->EDLsize = kCells;
    rh->listLen %= kCells;
    search_all(reinterpret_cast<lm_edit_data *>(g_raw));
    return 0;
}
