// Storing checked edits into a list and recalling them: a table of edits
// that together use every block kind, the block layouts the store writes,
// and the store's refusals.
#include "tests/zekmain/support/lm_kit.h"

using namespace lm_kit;

namespace {

using DcPtr = std::unique_ptr<DC_DATA>;

// Event i gets type 1 + i % 4, so no event written here has type 0, the value that ends a speed
// list. With t0 = 10, event 4 becomes type 1, time 50, speed 900. n must not exceed the size of
// dmcevt, because nothing here checks it.
void speed_events(DC_SRC *s, int n, int32_t t0) {
    for (int i = 0; i < n; i++) {
        s->dmcevt[i].type = static_cast<uint8_t>(1 + i % 4);
        s->dmcevt[i].time = t0 + 10 * i;
        s->dmcevt[i].spd = 500 + 100 * i;
    }
}

// Changes only the speed, its type and set_map, leaving the in, out and duration as they were. The
// rows call it after source() has filled the roll.
void set_speed(DC_SRC *s, int32_t spd, uint8_t dmctype = 0) {
    s->time.dmc = spd;
    s->time.dmctype = dmctype;
    s->time.set_map = 0x4000B;
}

// make is a plain function pointer, so the lambdas in the table may not capture anything. Each
// call builds a fresh edit, which lets two tests walk the same rows without sharing data.
struct Row {
    const char *name;
    DcPtr (*make)();
};

// The rows must together cause each kind listed in EveryBlockKindIsWritten to be written, so
// removing a feature from a row can make that test fail. They must also use only values that
// survive a recall unchanged, since expect_recalled compares them with the original edit.
const Row kRows[] = {
    {"cut, A roll only", [] { return cut_dc(1); }},
    {"mix with single splits, fields, master/sub, crosspoints",
     [] {
         auto dc = mix_dc(2, 4 * kSec, kSec);
         dc->bkg.tran.ptrn = 12;
         dc->bkg.tran.dir = 1;
         dc->bkg.tran.mode = 3;
         dc->bkg.tran.lever = 0x10;
         // Clears the whole split before it is filled. Types 1 (odd) use the single dur value;
         // side 0 takes a negative length and side 1 a positive one.
         dc->bkg.split.info[0] = {};
         dc->bkg.split.info[0].type = 1;
         dc->bkg.split.info[0].dur = -30;
         dc->bkg.split.info[1].type = 1;
         dc->bkg.split.info[1].dur = 40;
         dc->bkg.rec.time.out_type = 1;
         dc->bkg.aroll.time.in_type = 1;
         // ms has to come back unchanged here. That holds for 0x81 and 2 but not for every value:
         // KeyTypesMasterSubAndClipsInTheBlocks shows that 3 is stored as 0.
         dc->bkg.aroll.ms = 0x81;
         dc->bkg.rec.ms = 2;
         dc->bkg.rec.tmpxpt = {7, 9};
         dc->bkg.broll.tmpxpt = {3, 0xFFFF};
         dc->edt_tag = 5;
         dc->edt_sts |= DC_STS_PREREAD;
         return dc;
     }},
    {"wipe, audio-based multi splits both sides",
     [] {
         auto dc = mix_dc(3, 5 * kSec, 20);
         dc->bkg.eff_typ = DM_EFF_WIPE;
         dc->bkg.tran.type = 2;
         dc->bkg.split.base = 1;
         dc->emd.a_map = 0x5;
         for (int side = 0; side < 2; side++) {
             DC_SPLIT_INF &s = dc->bkg.split.info[side];
             // An even type uses the sixteen m_dur values instead of dur. Although m_map is only
             // 0x5, expect_recalled compares all 64 bytes of m_dur, so the durations of the
             // channels outside the map must return too.
             s.type = 4;
             s.m_map = 0x5;
             // Side 0 runs from -2 to -32 and side 1 from 2 to 32, so a swapped side or channel
             // shows up in the comparison.
             for (int ch = 0; ch < 16; ch++) s.m_dur[ch] = (ch + 1) * (side == 0 ? -2 : 2);
         }
         return dc;
     }},
    {"MAN with C rolls, audio and every file name, speeds and clips",
     [] {
         auto dc = mix_dc(4, 10 * kSec, 0);
         dc->bkg.eff_typ = DM_EFF_MAN;
         dc->bkg.tran.type = 0;
         dc->bkg.broll.time.in = 7000;
         source(&dc->bkg.croll[5], 5, 3000, 10 * kSec);
         source(&dc->bkg.croll[50], 50, 4000, 10 * kSec, TC_TYPE_30D);
         source(&dc->bkg.croll[LOGID_FM1], LOGID_FM1, 0, 10 * kSec);
         // The attribute and board matter for the duration: with both 0 the clip length is stored
         // as 0 and recalled as -1, and the comparison of 555 would fail.
         dc->bkg.croll[LOGID_FM1].fmfile = {0x0004, 1, 555};
         source(&dc->bkg.audio, 8, 9000, 10 * kSec);
         set_speed(&dc->bkg.aroll, 2000);
         set_speed(&dc->bkg.croll[5], 500, 1);
         const char *names[] = {"REC.MXF", "AROLL.MXF", "BROLL.MXF", "AUDIO.WAV", "C5.MXF", "C50.MXF"};
         DC_SRC *srcs[] = {&dc->bkg.rec, &dc->bkg.aroll, &dc->bkg.broll, &dc->bkg.audio, &dc->bkg.croll[5],
                           &dc->bkg.croll[50]};
         for (int i = 0; i < 6; i++) std::snprintf(srcs[i]->devfile, sizeof(srcs[i]->devfile), "%s", names[i]);
         // Replaces the name the loop has just given the A roll, so it must come after the loop.
         // No terminator is copied.
         std::memcpy(dc->bkg.aroll.devfile, "ABCDEFGHIJKLMNOPQRSTUVWX", 24);  // all 24 bytes used
         dc->bkg.aroll.regno = 77;
         return dc;
     }},
    {"key mix in with delay, register link and notes",
     [] {
         auto dc = mix_dc(5, 10 * kSec, kSec);
         dc->bkg.eff_typ = DM_EFF_KEY;
         dc->bkg.key.type = DM_KEY_MIX_IN;
         dc->bkg.key.sel = 2;
         dc->bkg.key.delay = 2 * kSec;
         dc->bkg.broll.time.dur = 5 * kSec;
         // Only five bytes are copied, without a terminator, so the rest of reg keeps what the new
         // edit held; all 16 bytes are compared after the recall.
         std::memcpy(dc->event.reg, "0042/", 5);
         dc->event.map = 5;
         // Three lines are in use but only two get text, so an empty line is covered as well.
         dc->note.line = 3;
         std::snprintf(dc->note.data[0], 61, "first line");
         // The longest text a line can hold: 60 characters, with the terminator in byte 60 of the
         // 61.
         std::memset(dc->note.data[1], 'x', 60);
         dc->note.data[1][60] = 0;
         return dc;
     }},
    {"key, GPI, extended GPI, speed, switcher and mixer events",
     [] {
         auto dc = mix_dc(6, 4 * kSec, kSec);
         source(&dc->bkg.croll[9], 9, 100, 10 * kSec);
         source(&dc->bkg.audio, 11, 200, 10 * kSec);
         // The first number after the two times names the roll the time belongs to: 0 for the
         // recorder, 1 for the A roll, 9 for the C roll sourced above. Slots 0, 3, 4 and 7 are
         // used so that the empty slots between them must come back empty and in place.
         DC_KEYEVT_KEYER &k = dc->key_event.keyer[1][2];
         k.event[0] = {{kT0 + 100, 1}, {}, 0, 1, 1, 3};          // recorder time, second field
         k.event[3] = {{1200, 1}, {}, 1, 1, 0, 4};               // A roll time
         k.event[4] = {{kT0 + 300, 1}, {}, 0, 3, 0, 5};          // recorder out reference
         k.event[7] = {{150, 1}, {}, 9, 1, 0, 6};                // C roll time
         DC_GPI_PORT &g = dc->gpi.port[4];
         g.event[0] = {{kT0 + 60, 1}, {}, 0, 0, 0, 1, 1};         // plain, recorder
         g.event[1] = {{kT0 + 90, 1}, {}, 0, 0, 0, 3, 0};         // plain, recorder out
         g.event[2] = {{kT0 + 120, 1}, {}, 0, 30, 4, 2, 0};       // repeated: extended
         g.event[5] = {{5100, 1}, {}, 2, 0, 0, 1, 0};             // B roll time: extended
         // The last event of the last port, which checks the upper end of both indexes.
         dc->gpi.port[31].event[7] = {{kT0 + 2, 1}, {}, 0, 0, 0, 2, 0};
         // A speed block holds four events, so 7 leaves the second block partly filled while 8
         // fills two exactly. The start times differ per roll, so lists that change places are
         // noticed.
         speed_events(&dc->bkg.aroll, 7, 10);
         speed_events(&dc->bkg.broll, 8, 20);
         speed_events(&dc->bkg.croll[9], 100, 30);
         speed_events(&dc->bkg.audio, 4, 40);
         // Even events are transitions and odd ones are of type SS. Event 0 has time 0 and must
         // still be stored, so a time of 0 does not mean an unused event.
         for (int i = 0; i < 5; i++) {
             SWEVT &e = dc->sw_event[i];
             e.time = 100 * i;
             e.type = i % 2 ? DM_SWEVT_TYP_SS : DM_SWEVT_TYP_TRANS;
             // Only the evt member that belongs to the type is filled, and expect_recalled reads
             // only that same member.
             if (e.type == DM_SWEVT_TYP_SS) e.evt.ss = {0x12345678u, 321};
             else e.evt.trans = {3, 0x0102, 45};
         }
         for (int i = 0; i < 3; i++) {
             MXEVT &e = dc->mx_event[i];
             e.time = 50 * i;
             e.type = i == 1 ? DM_MXEVT_TYP_RCL : DM_MXEVT_TYP_TRANS;
             if (i == 1) e.evt.rcl.regno = 12;
             else e.evt.trans = {DM_MXEVT_AD2, 90};
         }
         return dc;
     }},
    {"TBC, switcher video process and two colour correctors",
     [] {
         auto dc = mix_dc(7, 4 * kSec, kSec);
         source(&dc->bkg.croll[12], 12, 100, 10 * kSec);
         source(&dc->bkg.audio, 13, 200, 10 * kSec);
         DC_SRC *all[] = {&dc->bkg.aroll, &dc->bkg.broll, &dc->bkg.croll[12], &dc->bkg.audio};
         // v grows by 20 per source, giving 1, 21, 41 and 61. One source uses values up to v + 14,
         // so the ranges of two sources do not overlap and a value stored for the wrong roll is
         // noticed. The largest 8-bit value is 61 + 7 = 68, which still fits.
         int16_t v = 1;
         for (DC_SRC *s : all) {
             s->vproc = {0x01FF, v, int16_t(v + 1), int16_t(v + 2), int16_t(v + 3), int16_t(v + 4), int16_t(v + 5),
                         0, 0, 0, int8_t(-v), int8_t(v + 7), 0};
             s->swvp = {0x3F, 1, uint16_t(v + 10), uint16_t(v + 11), uint16_t(v + 12), uint16_t(v + 13),
                        uint16_t(v + 14)};
             v = static_cast<int16_t>(v + 20);
         }
         // This roll stays out of the array above because its switcher values are switched off and
         // must not be overwritten by the loop.
         source(&dc->bkg.croll[14], 14, 100, 10 * kSec);
         dc->bkg.croll[14].swvp = {0x3F, 0, 1, 2, 3, 4, 5};  // values switched off: only the roll's map
         dc->ccrdata.valid = 3;
         // A corrector's reel must be the reel of a source in the edit;
         // RefusalsLeaveTheListAsItWas gets -44 for a reel that no source has.
         std::memcpy(dc->ccrdata.ccr[0].reel, "RL01", 4);
         std::memcpy(dc->ccrdata.ccr[1].reel, "RL02", 4);
         // The cast wraps after 256 bytes, so byte 256 is 0 in the first table and 255 in the
         // second. i and 255 - i are never equal modulo 256, so the two tables differ in every
         // byte and a swap cannot pass.
         for (int i = 0; i < 288; i++) {
             dc->ccrdata.ccr[0].ctldata[i] = static_cast<uint8_t>(i);
             dc->ccrdata.ccr[1].ctldata[i] = static_cast<uint8_t>(255 - i);
         }
         return dc;
     }},
};

// Compares one source with its recalled copy. The unary + makes an int out of the small integer
// fields, so a failure prints numbers instead of characters. dur is passed as false for the B
// roll, audio and C rolls, whose recalled durations are then left unchecked.
void expect_src(const DC_SRC &a, const DC_SRC &b, const char *what, bool dur) {
    SCOPED_TRACE(what);
    EXPECT_EQ(+a.id, +b.id);
    EXPECT_STREQ(a.reel, b.reel);
    EXPECT_EQ(+a.time.in, +b.time.in);
    EXPECT_EQ(+a.time.out, +b.time.out);
    if (dur) {
EXPECT_EQ(+a.time.dur, +b.time.dur);
}
    EXPECT_EQ(+a.time.tctype, +b.time.tctype);
    EXPECT_EQ(+a.time.dmc, +b.time.dmc);
    EXPECT_EQ(+a.time.dmctype, +b.time.dmctype);
    EXPECT_EQ(+a.time.set_map, +b.time.set_map);
    EXPECT_EQ(+a.time.in_type, +b.time.in_type);
    EXPECT_EQ(+a.time.out_type, +b.time.out_type);
    EXPECT_EQ(+a.ms, +b.ms);
    EXPECT_EQ(+a.tmpxpt.swer, +b.tmpxpt.swer);
    EXPECT_EQ(+a.tmpxpt.mixer, +b.tmpxpt.mixer);
    EXPECT_EQ(+a.regno, +b.regno);
    // Compared as raw bytes because a name may fill all 24 of them and then has no terminator for
    // a string comparison to stop at.
    EXPECT_EQ(0, std::memcmp(a.devfile, b.devfile, 24));
    EXPECT_EQ(+a.fmfile.attr, +b.fmfile.attr);
    EXPECT_EQ(+a.fmfile.board, +b.fmfile.board);
    EXPECT_EQ(+a.fmfile.dur, +b.fmfile.dur);
    // Runs over the whole array and not just the used part, so a recall that leaves stray events
    // behind the end of the list fails.
    for (int i = 0; i < DM_EVT_MAX; i++) {
        EXPECT_EQ(+a.dmcevt[i].type, +b.dmcevt[i].type) << i;
        EXPECT_EQ(+a.dmcevt[i].time, +b.dmcevt[i].time) << i;
        EXPECT_EQ(+a.dmcevt[i].spd, +b.dmcevt[i].spd) << i;
    }
    EXPECT_EQ(+a.vproc.valid, +b.vproc.valid);
    // With a low byte of 0 no TBC block is written, so there would be no values to compare.
    if (a.vproc.valid & 0xFF) {
        EXPECT_EQ(+a.vproc.hdy, +b.vproc.hdy);
        EXPECT_EQ(+a.vproc.chroma, +b.vproc.chroma);
        EXPECT_EQ(+a.vproc.hue, +b.vproc.hue);
        EXPECT_EQ(+a.vproc.stup, +b.vproc.stup);
    }
    // Depends on enbl. Switched on, the full map must return; switched off, only bit 0 is kept and
    // the values are lost. The C roll with map 0x3F and enbl 0 is therefore expected back with map
    // 1.
    EXPECT_EQ(a.swvp.enbl == 1 ? a.swvp.valid : a.swvp.valid & 1, +b.swvp.valid);
    if (a.swvp.enbl == 1) {
        EXPECT_EQ(+b.swvp.enbl, 1);
        EXPECT_EQ(+a.swvp.v_gain, +b.swvp.v_gain);
        EXPECT_EQ(+a.swvp.hue, +b.swvp.hue);
    }
}

// Every value the blocks carry comes back from the recall.
void expect_recalled(const DC_DATA &a, const DC_DATA &b) {
    EXPECT_EQ(+a.edt_num, +b.edt_num);
    // Only bits 0 and 2 of the tag are compared; a difference in the other bits passes unnoticed.
    EXPECT_EQ(a.edt_tag & 5u, b.edt_tag & 5u);
    EXPECT_EQ(a.edt_sts & DC_STS_PREREAD, b.edt_sts & DC_STS_PREREAD);
    EXPECT_EQ(+a.bkg.eff_typ, +b.bkg.eff_typ);
    EXPECT_EQ(+a.bkg.tran.type, +b.bkg.tran.type);
    EXPECT_EQ(+a.bkg.tran.rate, +b.bkg.tran.rate);
    EXPECT_EQ(+a.bkg.tran.ptrn, +b.bkg.tran.ptrn);
    EXPECT_EQ(+a.bkg.tran.dir, +b.bkg.tran.dir);
    EXPECT_EQ(+a.bkg.tran.mode, +b.bkg.tran.mode);
    EXPECT_EQ(+a.bkg.tran.lever, +b.bkg.tran.lever);
    EXPECT_EQ(+a.bkg.key.type, +b.bkg.key.type);
    EXPECT_EQ(+a.bkg.key.sel, +b.bkg.key.sel);
    EXPECT_EQ(+a.bkg.key.delay, +b.bkg.key.delay);
    EXPECT_EQ(+a.bkg.split.base, +b.bkg.split.base);
    for (int side = 0; side < 2; side++) {
        EXPECT_EQ(+a.bkg.split.info[side].type, +b.bkg.split.info[side].type) << side;
        // An odd type keeps its length in dur, an even one in m_dur. Type 0 counts as even, so for
        // a side without a split the m_dur values must match as well.
        if (a.bkg.split.info[side].type % 2 == 1) {
EXPECT_EQ(+a.bkg.split.info[side].dur, +b.bkg.split.info[side].dur);
}
        if (a.bkg.split.info[side].type % 2 == 0) {
            EXPECT_EQ(0, std::memcmp(a.bkg.split.info[side].m_dur, b.bkg.split.info[side].m_dur, 64));
        }
    }
    EXPECT_EQ(+a.emd.type, +b.emd.type);
    EXPECT_EQ(+a.emd.v_map, +b.emd.v_map);
    EXPECT_EQ(+a.emd.a_map, +b.emd.a_map);
    expect_src(a.bkg.rec, b.bkg.rec, "recorder", true);
    expect_src(a.bkg.aroll, b.bkg.aroll, "A roll", true);
    expect_src(a.bkg.broll, b.bkg.broll, "B roll", false);
    expect_src(a.bkg.audio, b.bkg.audio, "audio", false);
    for (uint32_t id = 0; id < LOGID_MAX; id++) {
        // A C roll entry whose id is LOGID_PGM_MAX is unused. It must still be unused after the
        // recall, and its other fields are not looked at.
        if (a.bkg.croll[id].id == static_cast<uint8_t>(LOGID_PGM_MAX)) {
            EXPECT_EQ(+b.bkg.croll[id].id, static_cast<uint8_t>(LOGID_PGM_MAX)) << id;
            continue;
        }
        expect_src(a.bkg.croll[id], b.bkg.croll[id], "C roll", false);
    }
    EXPECT_EQ(0, std::memcmp(a.event.reg, b.event.reg, 16));
    EXPECT_EQ(a.event.map & 7u, b.event.map & 7u);
    EXPECT_EQ(+a.note.line, +b.note.line);
    // Only the lines in use are compared, so text behind note.line would not be noticed.
    for (int i = 0; i < a.note.line; i++) EXPECT_STREQ(a.note.data[i], b.note.data[i]);
    for (int r = 0; r < 4; r++)
        for (int k = 0; k < 4; k++)
            for (int e = 0; e < 8; e++) {
                const DC_KEYEVT_EVENT &x = a.key_event.keyer[r][k].event[e], &y = b.key_event.keyer[r][k].event[e];
                // The recall knows three reference points: 0 stays 0, 1 stays 1, and anything
                // higher comes back as 2. The recorder out events given as 3 in the table are thus
                // expected as 2.
                EXPECT_EQ(x.ref_point == 0 ? 0 : x.ref_point == 1 ? 1 : 2, y.ref_point);
                // An unused event needs only its reference point back as 0; its other fields are
                // not compared.
                if (x.ref_point == 0) continue;
                EXPECT_EQ(x.abs_time.tcfield, y.abs_time.tcfield);
                EXPECT_EQ(x.fld_type, y.fld_type);
                EXPECT_EQ(x.trans, y.trans);
                EXPECT_EQ(x.source, y.source);
            }
    for (int p = 0; p < 32; p++)
        for (int e = 0; e < 8; e++) {
            const DC_GPI_EVENT &x = a.gpi.port[p].event[e], &y = b.gpi.port[p].event[e];
            EXPECT_EQ(x.ref_point == 0 ? 0 : x.ref_point == 1 ? 1 : 2, y.ref_point) << p << " " << e;
            if (x.ref_point == 0) continue;
            EXPECT_EQ(x.abs_time.tcfield, y.abs_time.tcfield);
            EXPECT_EQ(x.fld_type, y.fld_type);
            EXPECT_EQ(x.source, y.source);
            EXPECT_EQ(x.repeat, y.repeat);
            EXPECT_EQ(x.interval, y.interval);
        }
    // One loop serves the switcher and mixer lists. Type and time are checked for every entry,
    // used or not, while the payload is checked only through the member that the type selects.
    for (int i = 0; i < DM_EVT_MAX; i++) {
        const SWEVT &sa = a.sw_event[i], &sb = b.sw_event[i];
        EXPECT_EQ(sa.type, sb.type);
        EXPECT_EQ(sa.time, sb.time);
        if (sa.type == DM_SWEVT_TYP_TRANS) {
            EXPECT_EQ(sa.evt.trans.rate, sb.evt.trans.rate);
            EXPECT_EQ(sa.evt.trans.type, sb.evt.trans.type);
            EXPECT_EQ(sa.evt.trans.rgn, sb.evt.trans.rgn);
        } else if (sa.type == DM_SWEVT_TYP_SS) {
            EXPECT_EQ(sa.evt.ss.rgn, sb.evt.ss.rgn);
            EXPECT_EQ(sa.evt.ss.regno, sb.evt.ss.regno);
        }
        const MXEVT &ma = a.mx_event[i], &mb = b.mx_event[i];
        EXPECT_EQ(ma.type, mb.type);
        EXPECT_EQ(ma.time, mb.time);
        if (ma.type == DM_MXEVT_TYP_TRANS) {
            EXPECT_EQ(ma.evt.trans.rate, mb.evt.trans.rate);
            EXPECT_EQ(ma.evt.trans.ch, mb.evt.trans.ch);
        } else if (ma.type == DM_MXEVT_TYP_RCL) {
            EXPECT_EQ(ma.evt.rcl.regno, mb.evt.rcl.regno);
        }
    }
    EXPECT_EQ(+a.ccrdata.valid, +b.ccrdata.valid);
    // Covers the whole structure, valid included; the line before it only gives a readable message
    // when the map itself is wrong.
    EXPECT_EQ(0, std::memcmp(&a.ccrdata, &b.ccrdata, sizeof(a.ccrdata)));
}

// The bytes of an edit: type codes and blocks of every cell in chain order.
std::vector<uint8_t> edit_bytes(lm_edit_data *l, uint32_t m) {
    // The first cell of an edit leads to its second through extraEDIT, and from there on the cells
    // are joined by nextEDIT. A link of 0 ends the walk, so the chain must be intact; check_links
    // or a successful store should come first.
    std::vector<uint8_t> v;
    for (uint32_t c = m; c != 0; c = c == m ? l[c].extraEDIT : l[c].nextEDIT) {
        // The first 12 bytes of a cell are left out, so two edits compare equal by their contents
        // even when their cells are linked differently.
        const uint8_t *p = reinterpret_cast<const uint8_t *>(&l[c]) + 12;
        v.insert(v.end(), p, p + LM_CELL_PAYLOAD);
    }
    return v;
}

}  // namespace

// Each row goes through store, recall, store and recall. The first half compares the fields with
// the original; the second half shows that a recalled edit is a stable form of it.
TEST(StoreRecall, EveryBlockKindComesBackEqual) {
    for (const Row &row : kRows) {
        SCOPED_TRACE(row.name);
        DcPtr dc = row.make();
        const uint16_t no = static_cast<uint16_t>(dc->edt_num);
        List L(64);
        ASSERT_EQ(store(L.l, dc.get(), 0), 0);
        // The size computed for the edit must equal the number of cells its chain really occupies.
        EXPECT_EQ(static_cast<uint32_t>(lm_calcEditSize(L.l, dc.get())), check_links(L.l)[0]);
        DcPtr r1 = new_dc();
        ASSERT_EQ(lm_recallEdit(L.l, no, reel_log(), r1.get()), 0);
        expect_recalled(*dc, *r1);
        // The recalled edit stores to the same bytes and recalls unchanged.
        List L2(64);
        ASSERT_EQ(store(L2.l, r1.get(), 0), 0);
        // This also guards fields that expect_recalled does not compare. If the recall dropped a
        // stored value, the second store would write other bytes.
        EXPECT_EQ(edit_bytes(L.l, L.h()->listHead), edit_bytes(L2.l, L2.h()->listHead));
        DcPtr r2 = new_dc();
        ASSERT_EQ(lm_recallEdit(L2.l, no, reel_log(), r2.get()), 0);
        // Compares every byte of DC_DATA, padding included, so it relies on new_dc handing out
        // both structures with the same starting contents.
        EXPECT_EQ(0, std::memcmp(r1.get(), r2.get(), sizeof(DC_DATA)));
    }
}

TEST(StoreRecall, EveryBlockKindIsWritten) {
    // Over the table every kind of the store's order appears at least once.
    std::vector<uint16_t> kinds = {LM_BLK_BASIS, LM_BLK_SPLIT, LM_BLK_MULTI_IN, LM_BLK_MULTI_OUT, LM_BLK_AROLL,
                                   LM_BLK_BROLL, LM_BLK_CROLL, LM_BLK_AUDIO, 0x9FF0, 0x9000, 0x9040, 0x9080, 0x95C0,
                                   LM_BLK_NOTE, LM_BLK_KEYEVT, LM_BLK_GPI, LM_BLK_EXTGPI, LM_BLK_DMC_A, LM_BLK_DMC_B,
                                   LM_BLK_DMC_C, LM_BLK_DMC_AUDIO, LM_BLK_SWER, LM_BLK_MIXER, 0x6000, 0x6040, 0x6080,
                                   0x65C0, 0x7000, 0x7040, 0x7080, 0x75C0, 0x8000, 0x8040};
    // seen[k] belongs to kinds[k]; both are walked with the same index.
    std::vector<bool> seen(kinds.size());
    for (const Row &row : kRows) {
        DcPtr dc = row.make();
        List L(64);
        ASSERT_EQ(store(L.l, dc.get()), 0);
        const uint32_t m = L.h()->listHead;
        // Follows the chain in the same way as edit_bytes and looks at every block code of every
        // cell.
        for (uint32_t c = m; c != 0; c = c == m ? L.l[c].extraEDIT : L.l[c].nextEDIT)
            for (uint16_t code : L.l[c].blockType)
                for (size_t k = 0; k < kinds.size(); k++) {
                    const uint16_t base = kinds[k];
                    // These kinds use a run of codes starting at the base, and any code from the
                    // base up to but not including base + 0x48 counts as the kind. All others need
                    // a rule of their own or an exact match.
                    const bool ranged = base == LM_BLK_CROLL || base == LM_BLK_NOTE || base == LM_BLK_GPI ||
                                        base == LM_BLK_SWER || base == LM_BLK_MIXER || base == LM_BLK_DMC_A ||
                                        base == LM_BLK_DMC_B || base == LM_BLK_DMC_AUDIO;
                    // The last alternative handles the C roll codes of the families at 0x6000,
                    // 0x7000 and 0x9000. For base 0x6080 it accepts 0x6080 to 0x6500 in steps of
                    // 0x10, which leaves out 0x65C0, listed as a separate kind. One code may mark
                    // several kinds, since the loop does not stop at a match.
                    if (code == base || (ranged && code > base && code < base + 0x48) ||
                        ((base == LM_BLK_KEYEVT || base == LM_BLK_EXTGPI) && code >= base && code < base + 0x100) ||
                        (base == LM_BLK_DMC_C && code >= base && code < 0x5700) ||
                        ((base & 0x0FFF) == 0x0080 && base >= 0x6000 && code >= base && code <= base + 0x480 &&
                         (code & 0xF) == 0))
                        seen[k] = true;
                }
    }
    // Prints the base code of a missing kind in hexadecimal, as it is written in the list.
    for (size_t k = 0; k < kinds.size(); k++) EXPECT_TRUE(seen[k]) << std::hex << kinds[k];
}

// An edit mode of 0 does not survive: it is stored as 0 but recalled as type 1. The rows of kRows
// therefore need a type other than 0 to pass expect_recalled.
TEST(StoreRecall, BasisLayoutOfExamples) {
    struct Case {
        const char *name;
        uint8_t emdType;
        uint32_t vmap, amap;
        uint32_t editMode;
        uint8_t recalledType;
    } cases[] = {
        {"insert of video and audio 1, 2", 1, 1, 3, 0x1C, 1},
        {"first edit", 3, 0, 0, 1, 3},
        {"edit mode not set", 0, 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto dc = cut_dc(1);
        // The initializer takes the video map, the audio map and then the type, whereas Case lists
        // the type first.
        dc->emd = {c.vmap, c.amap, c.emdType};
        List L(8);
        ASSERT_EQ(store(L.l, dc.get()), 0);
        EXPECT_EQ(+basis(L.l, L.h()->listHead).editMode, c.editMode);
        auto r = new_dc();
        ASSERT_EQ(lm_recallEdit(L.l, 1, reel_log(), r.get()), 0);
        EXPECT_EQ(r->emd.type, c.recalledType);
    }
}

TEST(StoreRecall, KeyTypesMasterSubAndClipsInTheBlocks) {
    // rate and delay are the expected stored values. Every edit is given a rate of kSec and a
    // delay of 2 * kSec; the cut types store a rate of 0, and the cut out also drops the delay.
    struct Case {
        uint8_t keyType;
        int32_t rate, delay;
    } keys[] = {{DM_KEY_CUT_OUT, 0, 0}, {DM_KEY_FADE_OUT, kSec, 2 * kSec}, {DM_KEY_CUT_IN, 0, 2 * kSec}};
    for (const Case &k : keys) {
        auto dc = mix_dc(1, 10 * kSec, kSec);
        dc->bkg.eff_typ = DM_EFF_KEY;
        dc->bkg.key.type = k.keyType;
        dc->bkg.key.delay = 2 * kSec;
        List L(8);
        ASSERT_EQ(store(L.l, dc.get()), 0);
        const lm_basis b = basis(L.l, L.h()->listHead);
        EXPECT_EQ(+b.transitionRate, +k.rate) << int(k.keyType);
        EXPECT_EQ(+b.key_delay, +k.delay) << int(k.keyType);
    }
    auto dc = cut_dc(1);
    dc->bkg.aroll.ms = 3;
    dc->bkg.aroll.fmfile = {0x0004, 1, 600};
    dc->bkg.aroll.swvp = {1, 0, 0, 0, 0, 0, 0};
    // Seven characters and the terminator fill the 8 bytes of the reel name.
    std::snprintf(dc->bkg.aroll.reel, 8, "ABCDEFG");
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const lm_aroll a = block<lm_aroll>(L.l, L.h()->listHead, LM_BLK_AROLL);
    EXPECT_EQ(+a.masterSub, 0);
    // The attribute given as 0x0004 is stored with its top bit set.
    EXPECT_EQ(+a.t.fm_clip_attribute, 0x8004);
    EXPECT_EQ(+a.t.fm_clip_duration, 600);
    EXPECT_EQ(+a.t.swvpMap, 1);
    EXPECT_EQ(0, std::memcmp(a.t.reelName, "ABCDEFG\0", 8));
    auto r = new_dc();
    ASSERT_EQ(lm_recallEdit(L.l, 1, reel_log(), r.get()), 0);
    EXPECT_EQ(r->bkg.aroll.ms, 0);
    EXPECT_STREQ(r->bkg.aroll.reel, "ABCDEFG");
    // The reel log does not hold ABCDEFG, so the recall gives the roll the first unmounted id in
    // place of its own.
    EXPECT_EQ(r->bkg.aroll.id, LOGID_UNMNT1);
    // A clip without kept duration stores 0 and recalls -1; a valid, enabled
    // switcher video process leaves the map clear.
    dc = cut_dc(2);
    dc->bkg.aroll.fmfile = {0, 0, 600};
    dc->bkg.aroll.swvp = {1, 1, 5, 0, 0, 0, 0};
    ASSERT_EQ(store(L.l, dc.get()), 0);
    // Edit 1 is still in the list, so the cell of edit 2 is looked up by number and not taken from
    // the list head.
    const lm_aroll a2 = block<lm_aroll>(L.l, cell_of(L.l, 2), LM_BLK_AROLL);
    EXPECT_EQ(+a2.t.fm_clip_duration, 0);
    EXPECT_EQ(+a2.t.swvpMap, 0);
    ASSERT_EQ(lm_recallEdit(L.l, 2, reel_log(), r.get()), 0);
    EXPECT_EQ(r->bkg.aroll.fmfile.dur, -1);
}

// The recall matches audio to the A roll by reel name and not by id. The audio's own in time of
// 5555 and its 3 seconds are then replaced by the A roll's timing.
TEST(StoreRecall, AudioOnTheARollReelTakesItsTiming) {
    auto dc = cut_dc(1);
    source(&dc->bkg.audio, 1, 5555, 3 * kSec);  // the A roll's reel
    dc->bkg.audio.id = 20;                          // under another id
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    auto r = new_dc();
    ASSERT_EQ(lm_recallEdit(L.l, 1, reel_log(), r.get()), 0);
    EXPECT_EQ(r->bkg.audio.time.in, r->bkg.aroll.time.in);
    EXPECT_EQ(r->bkg.audio.time.dur, r->bkg.aroll.time.dur);
}

TEST(StoreRecall, NotesSpeedListsAndVideoProcessExamples) {
    // 60 characters are stored; 61 make the store fail with -7.
    auto dc = cut_dc(1);
    dc->note.line = 1;
    // Fills all 61 bytes of the line, so no terminator is left.
    std::memset(dc->note.data[0], 'n', 61);
    List L(16);
    const std::vector<uint8_t> before = list_state(L.l);
    EXPECT_EQ(store(L.l, dc.get()), -7);
    EXPECT_EQ(before, list_state(L.l));
    // Seven speed events: two blocks, the second with three events; eight:
    // two full blocks and a third call that answers 14 without a slot.
    struct Case {
        // events is the length of the speed list, blocks the number of blocks written, and
        // sizeBlocks the number lm_calcEditSize counts. They differ for 8 events, because the
        // closing call without a slot is counted too.
        int events;
        int blocks;
        int sizeBlocks;
    } cases[] = {{7, 2, 2}, {8, 2, 3}, {4, 1, 2}, {0, 0, 0}};
    for (const Case &c : cases) {
        auto d = cut_dc(2);
        speed_events(&d->bkg.aroll, c.events, 0);
        // A cut without notes has two blocks. With 8 events that gives 2 + 3 + 10 lines = 15, the
        // most one cell takes, and the extra line added further down makes 16 and so two cells.
        d->note.line = static_cast<uint8_t>(13 - c.sizeBlocks);  // 15 blocks counted: one cell
        List M(8);
        ASSERT_EQ(store(M.l, d.get()), 0) << c.events;
        lm_blk_pointers dir;
        ASSERT_EQ(lm_getBlkPointers(M.l, M.h()->listHead, &dir), 0);
        int n = 0;
        // A directory entry with a cellOffset of 0 stands for no block.
        for (const lm_blk_pointer &e : dir.dmcArollBlock) n += e.cellOffset != 0;
        EXPECT_EQ(n, c.blocks) << c.events;
        EXPECT_EQ(lm_calcEditSize(M.l, d.get()), 1) << c.events;
        d->note.line++;
        EXPECT_EQ(lm_calcEditSize(M.l, d.get()), 2) << c.events;
    }
    auto d = cut_dc(3);
    speed_events(&d->bkg.aroll, 8, 0);
    List M(8);
    ASSERT_EQ(store(M.l, d.get()), 0);
    uint32_t m = M.h()->listHead, cell = m;
    // Slot 5 of the cell is still empty after the store, so the block functions can be called on
    // it directly. The last argument is the index of the first event to write.
    uint8_t slot = 5;
    EXPECT_EQ(lm_setDMCArollBlock(M.l, cell, slot, d.get(), 8), LM_DMC_NOBLK);
    EXPECT_EQ(M.l[m].blockType[5], 0);
    // Events 4 to 7 fill the block completely, which returns 0 and tells the caller to go on. Once
    // event 6 is cleared the list ends inside the block, and the answer becomes LM_DMC_LAST.
    EXPECT_EQ(lm_setDMCArollBlock(M.l, cell, slot, d.get(), 4), 0);
    d->bkg.aroll.dmcevt[6].type = 0;
    EXPECT_EQ(lm_setDMCArollBlock(M.l, cell, slot, d.get(), 4), LM_DMC_LAST);
    // An event of type 3 with an empty payload is still written, and it reads back as a transition
    // with a rate of 0.
    d->sw_event[0] = {10, 3, {}};
    EXPECT_EQ(lm_setSwerBlock(M.l, cell, slot, d.get(), 0), LM_SWER_LAST);
    EXPECT_EQ(lm_setMixerBlock(M.l, cell, 6, d.get(), 0), LM_MIXER_NOBLK);
    auto r = new_dc();
    EXPECT_EQ(lm_getSwerBlock(M.l, cell, slot, r.get()), 0);
    EXPECT_EQ(r->sw_event[0].type, DM_SWEVT_TYP_TRANS);
    EXPECT_EQ(r->sw_event[0].evt.trans.rate, 0);
    // TBC with valid 0x0101 stores only hdy; no TBC block with a low byte 0.
    auto t = cut_dc(4);
    t->bkg.aroll.vproc = {0x0101, 11, 22, 33, 0, 0, 0, 7, 8, 9, 1, 2, 3};
    source(&t->bkg.broll, 2, 0, kSec);
    t->bkg.eff_typ = DM_EFF_MAN;
    // The B roll is sourced and used by the effect, so the missing block at 0x6040 comes from the
    // low byte of valid and not from a missing roll.
    t->bkg.broll.vproc.valid = 0x0100;
    List T(8);
    ASSERT_EQ(store(T.l, t.get()), 0);
    const lm_tbc tb = block<lm_tbc>(T.l, T.h()->listHead, 0x6000);
    EXPECT_EQ(+tb.valid, 0x0101u);
    EXPECT_EQ(+tb.hdy, 11);
    EXPECT_EQ(+tb.hdpb, 0);
    EXPECT_EQ(+tb.h, 0);
    EXPECT_EQ(+tb.sc, 0);
    EXPECT_EQ(+tb.hdfn, 0);
    EXPECT_EQ(+tb.hdsy, 0);
    EXPECT_EQ(lm_GetBlockInEdit(T.l, &T.l[T.h()->listHead], 0x6040), nullptr);
    ASSERT_EQ(lm_recallEdit(T.l, 4, reel_log(), r.get()), 0);
    EXPECT_EQ(r->bkg.aroll.vproc.valid, 0x0101);
    EXPECT_EQ(r->bkg.aroll.vproc.hdy, 11);
    EXPECT_EQ(r->bkg.aroll.vproc.hdpb, 0);
    EXPECT_EQ(r->bkg.aroll.vproc.h, 0);
    EXPECT_EQ(r->bkg.aroll.vproc.sc, 0);
    EXPECT_EQ(r->bkg.aroll.vproc.hdfn, 0);
    EXPECT_EQ(r->bkg.aroll.vproc.hdsy, 0);
}

TEST(StoreRecall, EventTimeExamples) {
    auto dc = cut_dc(1);
    source(&dc->bkg.broll, 2, 1000, 10 * kSec);
    dc->bkg.eff_typ = DM_EFF_MAN;
    set_speed(&dc->bkg.broll, 500);
    DC_KEYEVT_KEYER &k = dc->key_event.keyer[0][0];
    k.event[0] = {{1000, 1}, {}, 1, 1, 1, 0};   // A roll, second field
    // The second field is added to the time, so 1000 with field 1 is stored as 1001. The recall
    // splits it again into 1000 and field 1.
    k.event[1] = {{1200, 1}, {}, 2, 1, 0, 0};   // B roll at half speed, 200 fields in
    dc->gpi.port[0].event[0] = {{kT0 + 200, 1}, {}, 0, 0, 0, 3, 0};  // recorder out reference
    dc->gpi.port[0].event[1] = {{kT0 + 20, 1}, {}, 0, 0, 0, 1, 0};   // recorder
    dc->gpi.port[0].event[2] = {{kT0 + 40, 1}, {}, 0, 0, 2, 1, 0};   // with a repeat count
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t m = L.h()->listHead;
    const lm_keyevt ke = block<lm_keyevt>(L.l, m, LM_BLK_KEYEVT);
    EXPECT_EQ(+ke.event[0].triggerTime, 1001);
    // The block numbers its sources differently from the edit: the A roll is 0 and the B roll is
    // 4, where the event itself uses 1 and 2.
    EXPECT_EQ(+ke.event[0].source, 0);
    EXPECT_EQ(+ke.event[1].source, 4);
    const lm_gpi g = block<lm_gpi>(L.l, m, LM_BLK_GPI);
    // Recorder out, given as 3, is stored as 2. The event with a repeat count leaves a 0 in the
    // plain block because it goes into the extended block.
    EXPECT_EQ(+g.refPoint[0], 2);
    EXPECT_EQ(+g.refPoint[1], 1);
    EXPECT_EQ(+g.refPoint[2], 0);
    EXPECT_NE(lm_GetBlockInEdit(L.l, &L.l[m], LM_BLK_EXTGPI + 1), nullptr);  // one GPI and one extended block
    auto r = new_dc();
    ASSERT_EQ(lm_recallEdit(L.l, 1, reel_log(), r.get()), 0);
    EXPECT_EQ(r->key_event.keyer[0][0].event[0].abs_time.tcfield, 1000);
    EXPECT_EQ(r->key_event.keyer[0][0].event[0].fld_type, 1);
    // The event lies 200 fields after the B roll's in time of 1000. At half speed those take 400
    // fields to play, which is its distance from the start of the edit.
    EXPECT_EQ(r->key_event.keyer[0][0].event[1].rel_time.tcfield, 400);
    EXPECT_EQ(r->gpi.port[0].event[0].ref_point, 2);
    EXPECT_EQ(r->gpi.port[0].event[0].abs_time.tcfield, kT0 + 200);
}

TEST(StoreRecall, RefusalsLeaveTheListAsItWas) {
    List L(8);
    // Storing at position 0 or 10000 into an empty list gives one edit;
    // position 5 finds no edit 5.
    for (uint16_t pos : {0, 10000}) {
        List E(8);
        ASSERT_EQ(store(E.l, cut_dc(1).get(), pos), 0);
        EXPECT_EQ(numbers(E.l), (std::vector<uint16_t>{1}));
    }
    EXPECT_EQ(store(L.l, cut_dc(1).get(), 5), -1);
    auto link = cut_dc(1);
    std::memcpy(link->event.reg, "0007/", 5);
    ASSERT_EQ(store(L.l, link.get()), 0);
    auto dup = cut_dc(2);
    // The edit stored before it carries 0007/, yet 7 counts as the same link, so the comparison
    // goes by number and not by text.
    std::memcpy(dup->event.reg, "7", 1);
    auto noB = cut_dc(3);
    noB->bkg.eff_typ = DM_EFF_MIX;
    auto t25 = cut_dc(4, kT0, kSec, TC_TYPE_25);
    auto t30d = cut_dc(5, kT0, kSec, TC_TYPE_30D);
    // 64 note lines together with full switcher and mixer lists need more cells than this list of
    // 8 has.
    auto big = cut_dc(6);
    big->note.line = 64;
    for (int i = 0; i < DM_EVT_MAX; i++) {
        big->sw_event[i] = {i, DM_SWEVT_TYP_TRANS, {}};
        big->mx_event[i] = {i, DM_MXEVT_TYP_TRANS, {}};
    }
    auto badCcr = cut_dc(7);
    badCcr->ccrdata.valid = 1;
    std::memcpy(badCcr->ccrdata.ccr[0].reel, "NOSUCH", 6);
    // The cases share one list, which works because each of them must fail and leave it unchanged.
    // A case that succeeded would alter the starting point of those after it.
    struct Case {
        const char *name;
        DC_DATA *dc;
        uint16_t pos;
        int result;
    } cases[] = {
        {"number taken", cut_dc(1).release(), 10000, -3},
        {"link taken", dup.get(), 10000, -32},
        {"effect without B roll", noB.get(), 10000, -7},
        {"25 frames after 30", t25.get(), 10000, -24},
        {"not enough cells", big.get(), 10000, -2},
        {"corrector reel on no source", badCcr.get(), 10000, -44},
        {"no position edit", cut_dc(8).release(), 77, -1},
    };
    for (const Case &c : cases) {
        const std::vector<uint8_t> before = list_state(L.l);
        EXPECT_EQ(store(L.l, c.dc, c.pos), c.result) << c.name;
        EXPECT_EQ(before, list_state(L.l)) << c.name;
    }
    // These two edits were released from their owners to fit the raw pointers of the table; the
    // others still belong to the variables above. The indexes must follow if the table is
    // reordered.
    delete cases[0].dc;
    delete cases[6].dc;
    EXPECT_EQ(store(L.l, t30d.get()), 0);  // drop frame after non-drop mixes freely
    List F(8);
    // The frame rate check depends on what the list already holds: after a 24 frame edit it is the
    // default time code that is turned down.
    ASSERT_EQ(store(F.l, cut_dc(1, kT0, kSec, TC_TYPE_24).get()), 0);
    EXPECT_EQ(store(F.l, cut_dc(2).get()), -24);
    EXPECT_EQ(lm_storeEdit(nullptr, link.get(), 0), -1);
    EXPECT_EQ(lm_storeEdit(L.l, nullptr, 0), -1);
}

TEST(StoreRecall, CellCountsAndRecallFailures) {
    auto dc = cut_dc(1);
    dc->note.line = 13;  // 15 blocks
    List L(8);
    EXPECT_EQ(lm_calcEditSize(L.l, dc.get()), 1);
    dc->note.line = 14;
    EXPECT_EQ(lm_calcEditSize(L.l, dc.get()), 2);
    EXPECT_EQ(lm_calcEditSize(L.l, nullptr), -1);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    EXPECT_EQ(check_links(L.l), (std::vector<uint32_t>{2}));
    auto r = new_dc();
    // A number that is not in the list gives -4, while a missing list gives -1.
    EXPECT_EQ(lm_recallEdit(L.l, 9, reel_log(), r.get()), -4);
    EXPECT_EQ(lm_recallEdit(nullptr, 1, reel_log(), r.get()), -1);
    // A recorder reel known to the log and an A reel it does not know: the
    // A roll gets UNMNT1.
    std::snprintf(dc->bkg.aroll.reel, 8, "TAPE9");
    // The same edit is used again under a new number, with its 14 note lines, so it takes two more
    // cells.
    dc->edt_num = 2;
    ASSERT_EQ(store(L.l, dc.get()), 0);
    ASSERT_EQ(lm_recallEdit(L.l, 2, reel_log(), r.get()), 0);
    EXPECT_EQ(r->bkg.aroll.id, LOGID_UNMNT1);
    // A successful recall also moves the current position of the list to the recalled edit.
    EXPECT_EQ(L.h()->curPos, cell_of(L.l, 2));
    // A broken extra chain fails the recall.
    L.l[L.l[cell_of(L.l, 1)].extraEDIT].nextEDIT = 4000;
    // Comes last because the link to cell 4000, far outside this list of 8, leaves edit 1
    // unusable.
    EXPECT_EQ(lm_recallEdit(L.l, 1, reel_log(), r.get()), -1);
}

TEST(StoreRecall, ReelLogLookups) {
    uint8_t log[LM_REELLOG_SIZE] = {};
    // The log holds 7 bytes per entry, and an entry's id is its index. A duplicate name does not
    // simply resolve to the lowest or the highest id: SAME at 5 and 50 gives 5, but TWICE at 25
    // and 60 gives 60.
    std::memcpy(log + 7 * 5, "SAME", 4);
    std::memcpy(log + 7 * 50, "SAME", 4);
    std::memcpy(log + 7 * 25, "TWICE", 5);
    std::memcpy(log + 7 * 60, "TWICE", 5);
    // This name uses all 7 bytes, so the lookup must match it without a terminator in the log.
    std::memcpy(log + 7 * 72, "SEVEN77", 7);
    struct Row {
        const char *reel;
        int result;
        uint8_t id;
    } rows[] = {{"SAME", 0, 5}, {"TWICE", 0, 60}, {"SEVEN77", 0, 72}, {"NONE", -9, 0}};
    for (const Row &r : rows) {
        uint8_t id = 0;
        EXPECT_EQ(lm_getLogID(log, r.reel, &id), r.result) << r.reel;
        if (r.result == 0) {
EXPECT_EQ(id, r.id) << r.reel;
}
    }
    uint8_t id;
    EXPECT_EQ(lm_getLogID(nullptr, "X", &id), -1);
    EXPECT_EQ(lm_getSourceType(5), 0);
    // More unknown reels than unmounted entries: the rest get none.
    auto dc = cut_dc(1);
    for (uint8_t c = 0; c < 25; c++) {
        source(&dc->bkg.croll[c + 20], static_cast<uint8_t>(c + 20), 0, 10 * kSec);
        // Overwrites the reel name set by source() with X00 to X24, none of which the reel log
        // knows.
        std::snprintf(dc->bkg.croll[c + 20].reel, 8, "X%02u", c);
    }
    List L(16);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    auto r = new_dc();
    ASSERT_EQ(lm_recallEdit(L.l, 1, reel_log(), r.get()), 0);
    int mapped = 0;
    // A mapped roll sits in the C roll entry of its new id. Ids 21 to 41 give 21 entries, so of
    // the 25 unknown reels 21 are placed and 4 are left without one.
    for (int i = 21; i <= 41; i++) mapped += r->bkg.croll[i].id == static_cast<uint8_t>(i);
    EXPECT_EQ(mapped, 21);
}
