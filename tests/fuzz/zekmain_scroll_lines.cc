// Fuzz target: the EDL scroll view's line makers fed with damaged scroll
// records and damaged ring lines, and the window build and moves over a
// damaged EDL held as the internal list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/lm/lm.h"
#include "zekmain/system/zek_sys.h"

namespace {

// Every line stays inside its buffer, ends with its zero and holds at most
// one line of the grid.
void check(const DSP_SCRL_MSG &m) {
    if (strnlen(m.buf, DSP_SCRL_MSG_LEN) >= static_cast<size_t>(DSP_SCRL_MSG_LEN)) abort();
    if (disp_scrl_text_columns(m.buf) > DSP_SCRL_COLUMNS) abort();
}

void check_ring() {
    const DSP_SCRL_BUF *b = disp_dm_get_scrl_data();
    for (const DSP_SCRL_MSG &m : b->msg) check(m);
    if (b->cur.pos < 0 || b->cur.pos >= DSP_SCRL_RING || b->top < 0 || b->top >= DSP_SCRL_RING) abort();
}

// Mode 0: one scroll record (the rest of the input, zero-padded) through
// every line maker, the line counts and the lines of one edit.
void records(const uint8_t *data, size_t size, uint8_t flags) {
    auto r = std::make_unique<SCRL_DATA>();
    std::memcpy(r.get(), data, size < sizeof(SCRL_DATA) ? size : sizeof(SCRL_DATA));
    DSP_SCRL_BUF *b = disp_dm_get_scrl_data();
    b->dspfil = flags & 1;
    b->dsprec = (flags >> 1) & 1;
    std::memcpy(b->reel, "RL00\0\0", SCRL_REEL_LEN);
    DSP_SCRL_MSG m;
    for (INT typ = DSP_SCRL_MSG_TYP_ARL; typ <= DSP_SCRL_MSG_TYP_AUD; typ++) {
        for (INT slot : {-1, 0, 51, 52, 1000}) {
            disp_scrl_make_src(&m, r.get(), typ, slot, 7);
            check(m);
        }
    }
    for (INT typ = DSP_SCRL_MSG_TYP_ARF; typ <= DSP_SCRL_MSG_TYP_ASF; typ++) {
        disp_scrl_make_file(&m, r.get(), typ, typ == DSP_SCRL_MSG_TYP_CRF ? 51 : 0, 7);
        check(m);
    }
    for (INT line : {-5, 0, 63, 64, 300}) {
        disp_scrl_make_note(&m, r.get(), line, 7);
        check(m);
    }
    disp_scrl_make_reel(&m, r.get(), 7);
    check(m);
    for (INT typ = -3; typ < 20; typ++) {
        disp_scrl_make_fixed(&m, typ);
        check(m);
    }
    std::memcpy(b->reel, r->rec.reel, SCRL_REEL_LEN);
    std::memcpy(b->file, r->rec.file, SCRL_FILE_LEN);
    disp_scrl_make_mst(&m);
    check(m);
    DSP_SCRL_CNT cnt;
    get_line_cnt(r.get(), &cnt);
    make_fwd_src(&cnt, r.get(), flags, DSP_SCRL_RING - 1, 3);
    make_rev_src(&cnt, r.get(), flags, DSP_SCRL_RING - 1, 3);
    check_ring();
}

// Mode 1: the input as the cells of an EDL (the header's size made to fit
// the buffer), then builds, moves and queries over it, with damaged ring
// lines on the way.
void list(const uint8_t *data, size_t size, uint8_t flags) {
    const size_t cells = size / LM_CELL_SIZE + 2;
    std::vector<uint8_t> buf(cells * LM_CELL_SIZE);
    std::memcpy(buf.data(), data, size);
    lm_edit_data *l = reinterpret_cast<lm_edit_data *>(buf.data());
    reinterpret_cast<lm_list_info *>(l)->EDLsize = static_cast<uint32_t>(cells);
    lo_intUseEdl(l);
    clr_scroll_data();
    DSP_SCRL_BUF *b = disp_dm_get_scrl_data();
    b->dsprec = flags & 1;
    b->dspfil = (flags >> 1) & 1;
    b->type = SCROLL_TYPE_FULL;
    const INT pos = static_cast<int8_t>(flags) / 4;
    make_scroll_msg(pos);
    check_ring();
    update_scroll_msg(40);
    check_ring();
    update_scroll_msg(-80);
    check_ring();
    disp_up_full_scroll_msg();
    adjust_scroll_data(-5);
    adjust_scroll_data(9);
    check_ring();
    // Damaged lines in the ring: their neighbours are still made.
    for (int k = 0; k < DSP_SCRL_RING && size > 0; k++) {
        DSP_SCRL_MSG &m = b->msg[k];
        m.typ = static_cast<int8_t>(data[k % size]) % 20;
        m.pos = static_cast<int8_t>(data[(k * 7) % size]);
        m.ofs = static_cast<int8_t>(data[(k * 13) % size]);
    }
    for (int k = 0; k < DSP_SCRL_RING; k += 5) {
        update_fwd_src(&b->msg[k], k + 1);
        update_rev_src(&b->msg[k], k - 1);
    }
    check_ring();
    get_scroll_edt_num();
    get_scroll_rec_edt_num();
    char reel[8];
    TCPOS tc;
    uint8_t fld;
    get_scroll_source(reel, &tc, &fld);
    get_reel_offset(pos, "RL01");
    lo_intUseEdl(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static bool ready = false;
    if (!ready) {
        zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
        disp_init_info();
        ready = true;
    }
    g_zek_frame_rate = data[1] % 6;
    if (data[0] & 0x80)
        list(data + 2, size - 2, data[0]);
    else
        records(data + 2, size - 2, data[0]);
    return 0;
}
