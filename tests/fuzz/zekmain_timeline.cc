// Fuzz target: the DM timeline graph built from damaged decision-check
// records (times, error bits, status, splits, GPI and key events), then drawn
// with no display open so that the pixel arithmetic runs too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/dm_data/dc_data.h"

namespace {

// Reads the input as little-endian fields; past its end every field is 0.
struct Reader {
    const uint8_t *p;
    size_t n;
    uint32_t u32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(u8()) << (8 * i);
        return v;
    }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    uint8_t u8()
    {
        if (n == 0)
            return 0;
        --n;
        return *p++;
    }
};

void read_src(Reader &r, DC_SRC &s)
{
    s.time.set_map = r.u32();
    s.time.in = r.i32();
    s.time.dur = r.i32();
    s.time.out = s.time.in;
    s.time.tctype = r.u8();
    s.time.dmc = r.i32();
    s.err_map = r.u32();
    s.id = r.u8();
}

// One GPI or key event, and the execution control of its port or keyer.
template <class Owner>
void put_event(Owner &owner, uint8_t slot, uint8_t ref, uint8_t source, int32_t field, uint8_t type, uint8_t exec)
{
    auto &e = owner.event[slot & 7];
    e.ref_point = ref;
    e.source = source;
    e.abs_time.tcfield = field;
    e.abs_time.tctype = type;
    owner.exec_ctrl = exec;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static DC_DATA *dc = static_cast<DC_DATA *>(std::calloc(1, sizeof(DC_DATA)));
    static bool ready = false;
    if (!ready) {
        disp_dmg_init();
        // The geometry of the editor's screen without opening one.
        g_dmg_info.canvas = {0, 39, 47, 10};
        g_dmg_info.base.col_c = 44;
        g_dmg_info.base.length_pix = 370;
        g_dmg_info.base.c_width_pix = 10;
        g_dmg_info.base.c_height_pix = 17;
        ready = true;
    }
    if (!dc)
        return 0;
    std::memset(dc, 0, sizeof(DC_DATA));
    Reader r{data, size};
    DC_BKG &b = dc->bkg;
    b.eff_typ = r.u8();
    b.key.type = r.u8();
    dc->edt_sts = r.u32();
    b.err_map = r.u32();
    read_src(r, b.rec);
    read_src(r, b.aroll);
    read_src(r, b.broll);
    read_src(r, b.audio);
    b.key.delay = r.i32();
    b.tran.rate = r.i32();
    b.split.info[0].dur = r.i32();
    b.split.info[1].dur = r.i32();
    b.split.base = r.u8();
    dc->emd.type = r.u8();
    dc->emd.v_map = r.u32();
    dc->emd.a_map = r.u32();
    TCDUR post{};
    TcSetDurData(&post, r.i32(), r.u8());
    zek_init_set_post_roll_time(zek_init_get_cur_init_data(), &post);
    const int events = r.u8() % 17;
    for (int k = 0; k < events; ++k) {
        const uint8_t where = r.u8();
        const uint8_t slot = r.u8();
        const uint8_t ref = r.u8();
        const uint8_t source = r.u8();
        const int32_t field = r.i32();
        const uint8_t type = r.u8();
        const uint8_t exec = r.u8();
        if (where & 0x80)
            put_event(dc->key_event.keyer[(where >> 2) & 3][where & 3], slot, ref, source, field, type, exec);
        else
            put_event(dc->gpi.port[where & 31], slot, ref, source, field, type, exec);
    }

    disp_dmg_make(dc);
    // A graph that cannot be shown is the hidden default.
    if (!g_dmg_by_dc.visible && std::memcmp(&g_dmg_by_dc, &g_dmg_def, sizeof g_dmg_def) != 0)
        std::abort();
    if (g_dmg_by_dc.type < 0 || g_dmg_by_dc.type > 3)
        std::abort();
    disp_dmg_draw(r.u8() & 1);
    return 0;
}
