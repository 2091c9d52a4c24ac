#include "tests/zekmain/support/edl_kit.h"

// The fixture list, its golden file path and a dump-to-bytes helper.
//
// Edits (30-frame non-drop, recorder reel "REC1", channels V A1 A2):
//  1  cut from TAPE01; recorder mark RM, player mark PS; a note; GPI port 1:
//     a plain REEL event and, in the free second slot, an extended REEL event
//     on the A roll with a repeat
//  2  dissolve TAPE01 -> TAPE02 of 1 s with a split-in of -5 frames
//  3  KEY FADE OUT (effect 7, key type 11) of 1 s over TAPE03 played at 50 %
//     (VAR), key source KEY01
//  4  cut from TAPE04 played at 200 % (PP) with a C roll TAPE05 at -50 % (VAR)
//     and an audio roll AUD01 of its own

#include <cstdio>
#include <cstring>

#include "tests/zekmain/support/lm_a_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

using lm_a_kit::kHour;

constexpr uint32_t kModeVA1A2 = 0x1C;

lm_a_kit::Basis basisRow(uint16_t no, int32_t in, int32_t out, uint8_t eff) {
    lm_a_kit::Basis b;
    b.no = no;
    b.reel = "REC1";
    b.in = in;
    b.out = out;
    b.type = 1;
    b.mode = kModeVA1A2;
    b.eff = eff;
    return b;
}

lm_a_kit::Roll rollRow(const char *reel, int32_t in, int32_t out, int32_t recIn, int32_t recOut, int8_t flag = 0,
                 int32_t speed = 1000) {
    lm_a_kit::Roll r;
    r.reel = reel;
    r.in = in;
    r.out = out;
    r.type = 1;
    r.flag = flag;
    r.speed = speed;
    r.recIn = recIn;
    r.recOut = recOut;
    return r;
}

}  // namespace

namespace edl_kit {

void build_fixture(lm_edit_data *pEDL, uint32_t cells) {
    lm_edit_data *l = lm_initEditList(pEDL, static_cast<size_t>(cells) * LM_CELL_SIZE);
    ASSERT_EQ(l, pEDL);

    // 1: cut with a note and GPI events.
    {
        const uint32_t c = lm_a_kit::add_edit(l);
        lm_a_kit::note(l, c, 0, "OPENING SHOT");
        lm_basis *b = lm_a_kit::basis(l, c, basisRow(1, kHour, kHour + 600, 1));
        b->masterSub = 1;
        lm_aroll *a = lm_a_kit::roll(l, c, LM_BLK_AROLL, rollRow("TAPE01", 2 * kHour, 2 * kHour + 600, kHour, kHour + 600));
        a->masterSub = 2;
        lm_gpi *g = reinterpret_cast<lm_gpi *>(lm_a_kit::put(l, c, LM_BLK_GPI + 0));
        g->refPoint[0] = 1;
        g->triggerTime[0] = kHour + 120;
        lm_extend_gpi *e = reinterpret_cast<lm_extend_gpi *>(lm_a_kit::put(l, c, LM_BLK_EXTGPI + 0));
        e->event[1].refPoint = 1;
        e->event[1].source = 0;
        e->event[1].triggerTime = 2 * kHour + 240;
        e->event[1].repeatTime = 3;
        e->event[1].repeatInterval = 120;
    }
    // 2: dissolve with a split-in of -5 frames.
    {
        const uint32_t c = lm_a_kit::add_edit(l);
        lm_a_kit::Basis bv = basisRow(2, kHour + 600, kHour + 1200, 2);
        bv.rate = 60;
        lm_a_kit::basis(l, c, bv);
        lm_a_kit::split(l, c, -10, 0);
        lm_a_kit::roll(l, c, LM_BLK_AROLL, rollRow("TAPE01", 2 * kHour + 600, 2 * kHour + 660, kHour + 600, kHour + 660));
        lm_a_kit::roll(l, c, LM_BLK_BROLL, rollRow("TAPE02", 3 * kHour, 3 * kHour + 600, kHour + 600, kHour + 1200));
    }
    // 3: KEY FADE OUT over a variable-speed A roll.
    {
        const uint32_t c = lm_a_kit::add_edit(l);
        lm_a_kit::Basis bv = basisRow(3, kHour + 1200, kHour + 1800, 7);
        bv.rate = 60;
        bv.keyType = 11;
        lm_a_kit::basis(l, c, bv);
        lm_a_kit::roll(l, c, LM_BLK_AROLL,
                 rollRow("TAPE03", 4 * kHour, 4 * kHour + 300, kHour + 1200, kHour + 1800, 1, 500));
        lm_a_kit::roll(l, c, LM_BLK_BROLL, rollRow("KEY01", 5 * kHour, 5 * kHour + 600, kHour + 1200, kHour + 1800));
    }
    // 4: cut with a PP A roll, a VAR C roll and a separate audio roll.
    {
        const uint32_t c = lm_a_kit::add_edit(l);
        lm_a_kit::basis(l, c, basisRow(4, kHour + 1800, kHour + 2400, 1));
        lm_a_kit::roll(l, c, LM_BLK_AROLL,
                 rollRow("TAPE04", 6 * kHour, 6 * kHour + 1200, kHour + 1800, kHour + 2400, 2, 2000));
        lm_a_kit::src(l, c, LM_BLK_CROLL, rollRow("TAPE05", 7 * kHour, 7 * kHour + 300, 0, 0, 1, -500));
        lm_a_kit::src(l, c, LM_BLK_AUDIO, rollRow("AUD01", 8 * kHour, 8 * kHour + 600, 0, 0));
    }
}

std::string golden_path() { return PANEL_SOURCE_DIR "/tests/zekmain/refs/extended.edl"; }

std::vector<uint8_t> dump_to_bytes(lm_edit_data *pEDL) {
    std::vector<uint8_t> out;
    const lm_list_info *h = reinterpret_cast<const lm_list_info *>(pEDL);
    if (h->listHead == 0) return out;
    uint16_t first = 0, last = 0;
    if (lm_getEditNo(pEDL, h->listHead, &first) != 0 || lm_getEditNo(pEDL, h->listTail, &last) != 0) return out;
    FILE *f = std::tmpfile();
    if (f == nullptr) return out;
    if (lm_dumpEDL(pEDL, f, first, last) == 0) {
        std::rewind(f);
        uint8_t buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) out.insert(out.end(), buf, buf + n);
    }
    std::fclose(f);
    return out;
}

} // namespace edl_kit
