// CMX lists as other editing systems write them, loaded in every load mode:
// six-digit event numbers, dissolve lengths straight after the type, tabs and
// single blanks between the fields, long reel names, blank lines and a
// byte-order mark before the title, lone transition lines; and lists cut off
// at any byte or with mixed line ends. A list either loads exactly its
// events or is refused with the line and the reason, and a refused list
// leaves the list it was loaded into as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

using lm_a_kit::hdr;
using lm_a_kit::kHour;

constexpr int32_t kSec = 60;  // one second in 30-frame fields
constexpr int32_t kFrame = 2;

using File = lm_a_kit::TextFile;

// An edit as the load stored it, field by field.
struct Edit {
    uint16_t no;
    uint8_t effect;
    int32_t rate;
    uint32_t mode;
    const char *aReel;
    const char *bReel;  // nullptr: no B roll
    int32_t aIn;        // A-roll player in
    int32_t in, out;    // the edit's recorder in and out
    uint8_t recType, srcType;
    int32_t split = 0;  // the split block's delay, 0 without one
};

bool operator==(const Edit &a, const Edit &b) {
    auto same = [](const char *x, const char *y) {
        return (x == nullptr || y == nullptr) ? x == y : std::strcmp(x, y) == 0;
    };
    return a.no == b.no && a.effect == b.effect && a.rate == b.rate && a.mode == b.mode && same(a.aReel, b.aReel) &&
           same(a.bReel, b.bReel) && a.aIn == b.aIn && a.in == b.in && a.out == b.out && a.recType == b.recType &&
           a.srcType == b.srcType && a.split == b.split;
}

void PrintTo(const Edit &e, std::ostream *os) {
    *os << "{" << e.no << " eff " << int(e.effect) << " rate " << e.rate << " mode " << e.mode << " A "
        << (e.aReel ? e.aReel : "-") << " B " << (e.bReel ? e.bReel : "-") << " aIn " << e.aIn << " rec " << e.in
        << "-" << e.out << " types " << int(e.recType) << "/" << int(e.srcType) << " split " << e.split << "}";
}

constexpr uint16_t kKept = 900;  // the edit the list holds before a load

// The list a load goes into: edit 900 on the recorder reel "0990", ending
// where the loaded list starts (so the timecode shift moves nothing).
struct Target {
    std::vector<uint8_t> buf = std::vector<uint8_t>(64 * LM_CELL_SIZE);
    lm_edit_data *l;
    explicit Target(uint8_t type, int32_t end = kHour) {
        l = lm_initEditList(buf.data(), buf.size());
        lm_a_kit::Basis b;
        b.no = kKept;
        b.reel = "0990";
        b.type = type;
        b.in = end - 600;
        b.out = end;
        lm_a_kit::Roll a;
        a.type = type;
        a.recIn = end - 600;
        a.recOut = end;
        lm_a_kit::cut(l, b, a);
    }
    uint32_t cell(uint16_t no) {
        uint32_t c = hdr(l)->listHead;
        int32_t pos = 0;
        return lm_searchByEditNo(l, no, &c, &pos) == 0 ? c : 0;
    }
    // The loaded edits in list order (edit 900 left out).
    std::vector<Edit> edits() {
        std::vector<Edit> out;
        for (uint32_t c = hdr(l)->listHead, k = 0; c != 0 && k < 64; c = l[c].nextEDIT, k++) {
            const lm_basis *b = reinterpret_cast<const lm_basis *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS));
            if (b == nullptr || b->editNumber == kKept) continue;
            const lm_aroll *a = reinterpret_cast<const lm_aroll *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_AROLL));
            const lm_broll *r = reinterpret_cast<const lm_broll *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_BROLL));
            const lm_split *sp = reinterpret_cast<const lm_split *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_SPLIT));
            EXPECT_STREQ(b->reelName, "0990");
            out.push_back(Edit{b->editNumber, b->effectType, b->transitionRate, b->editMode,
                               a != nullptr ? a->t.reelName : "<none>", r != nullptr ? r->t.reelName : nullptr,
                               a != nullptr ? a->arollTimeInpoint : -1, b->inpoint, b->outpoint, b->tcType,
                               a != nullptr ? a->arollTcType : uint8_t{0}, sp != nullptr ? sp->splitInpoint : 0});
        }
        return out;
    }
};

enum Mode { kAssemble, kAssembleShift, kReplaceKeep, kReplaceClear, kVerify };
const char *const kModeName[] = {"ASSEMBLE-NO SHIFT", "ASSEMBLE-TC SHIFT", "REPLACE-KEEP", "REPLACE-CLEAR", "VERIFY"};

// Loads the list in a mode as the load screen drives it; the last step's
// answer.
int load(Target &t, const std::string &bytes, Mode mode) {
    File f(bytes);
    int r = -1;
    if (mode == kAssemble || mode == kAssembleShift) {
        LM_INFO_MNG_ASSEMBLE info{};
        EXPECT_EQ(lm_initAssembleLoad_CMX(t.l, f.fp, &info, "0990"), 0);
        for (int i = 0; i < 100 && (r = lm_stepAssembleLoad_CMX(t.l, &info)) == LM_LOAD_MORE; i++) {
        }
        if (r == LM_LOAD_LAST && mode == kAssembleShift) {
            EXPECT_EQ(lm_shiftTCAssembleLoad(t.l, &info), 0);
        }
    } else if (mode == kReplaceKeep || mode == kReplaceClear) {
        LM_INFO_MNG_REPLACE info{};
        if (mode == kReplaceClear) lm_clearEDLReplaceLoad(t.l, &info);
        EXPECT_EQ(lm_initReplaceLoad_CMX(t.l, f.fp, &info), 0);
        for (int i = 0; i < 100 && (r = lm_stepReplaceLoad_CMX(t.l, &info)) == LM_LOAD_MORE; i++) {
        }
    } else {
        // Each edit compared with the list's edit at the same place: status
        // plus 100 for an equal one.
        LM_INFO_MNG_VERIFY info{};
        uint16_t first = 0, last = 0;
        EXPECT_EQ(lm_getEditNo(t.l, hdr(t.l)->listHead, &first), 0);
        EXPECT_EQ(lm_getEditNo(t.l, hdr(t.l)->listTail, &last), 0);
        EXPECT_EQ(lm_initVerifyLoad_CMX(t.l, f.fp, &info, first, last), 0);
        for (int i = 0; i < 100; i++) {
            r = lm_stepVerifyLoad_CMX(t.l, &info);
            if (r < 0 || r % 100 != LM_LOAD_MORE) break;
            EXPECT_EQ(r, LM_LOAD_MORE + 100);
        }
        if (r == LM_LOAD_LAST + 100) r = LM_LOAD_LAST;
    }
    return r;
}

const char kHead[] = "TITLE: FROM ANOTHER SYSTEM\r\nFCM: NON-DROP FRAME\r\n";

std::string lines(const std::vector<std::string> &ls, const char *head = kHead, const char *end = "\r\n") {
    std::string s = head;
    for (const std::string &l : ls) s += l + end;
    return s;
}

// Two one-second cuts from 01:00:00:00, their event numbers and reels as
// written (the reel column padded to the mode text), and the edits they give.
std::string twoCuts(const std::string &first, const std::string &second) {
    auto line = [](std::string head, const char *tcs) {
        head.resize(17, ' ');
        return head + "V     C        " + tcs;
    };
    return lines({line(first, "01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00"),
                  line(second, "01:00:01:00 01:00:02:00 01:00:01:00 01:00:02:00")});
}
std::vector<Edit> twoCutEdits(uint16_t no1, const char *reel1, uint16_t no2, const char *reel2) {
    return {{no1, 1, 0, 0x04, reel1, nullptr, kHour, kHour, kHour + kSec, 1, 1},
            {no2, 1, 0, 0x04, reel2, nullptr, kHour + kSec, kHour + kSec, kHour + 2 * kSec, 1, 1}};
}

// The edits of the list written with tabs or single blanks: a cut, then an
// AA/V cut of no length and a dissolve of 15 frames to R2.
std::vector<Edit> cutThenDissolve() {
    return {{1, 1, 0, 0x04, "R1__", nullptr, kHour, kHour, kHour + kSec, 1, 1},
            {2, 2, 30, 0x1C, "R1__", "R2__", kHour + kSec, kHour + kSec, kHour + 2 * kSec, 1, 1}};
}

const struct Fixture {
    const char *what;
    std::string bytes;
    std::vector<Edit> edits;  // empty: the list is refused
    const char *error;        // the load's error text
    const char *warning;      // the load's warning text
} kFixtures[] = {
    {"six-digit event numbers", twoCuts("000001  R1", "000002  R2"), twoCutEdits(1, "R1__", 2, "R2__"), "", ""},
    {"event 1000 is not edit 100", twoCuts("000100  R1", "001000  R2"), twoCutEdits(100, "R1__", 1000, "R2__"), "",
     ""},
    {"event number above the edit numbers", twoCuts("009999  R1", "010000  R2"), {},
     "LINE 4: EVENT 010000 OUTSIDE EDIT NUMBERS 1-9999", ""},
    {"dissolve length straight after the D",
     lines({"001  Reel1    V     C        01:00:00:00 01:00:00:18 01:00:00:00 01:00:00:18",
            "002  Reel1    V     C        01:00:00:18 01:00:00:18 01:00:00:18 01:00:00:18",
            "002  Reel2    V     D 012    01:00:00:18 01:00:02:00 01:00:00:18 01:00:02:00"}),
     {{1, 1, 0, 0x04, "Reel1", nullptr, kHour, kHour, kHour + 18 * kFrame, 1, 1},
      {2, 2, 24, 0x04, "Reel1", "Reel2", kHour + 18 * kFrame, kHour + 18 * kFrame, kHour + 2 * kSec, 1, 1}},
     "", ""},
    {"dissolve length in its own column",
     lines({"002  Reel1    V     C        01:00:00:18 01:00:00:18 01:00:00:18 01:00:00:18",
            "002  Reel2    V     D    012 01:00:00:18 01:00:02:00 01:00:00:18 01:00:02:00"}),
     {{2, 2, 24, 0x04, "Reel1", "Reel2", kHour + 18 * kFrame, kHour + 18 * kFrame, kHour + 2 * kSec, 1, 1}}, "",
     ""},
    {"two numbers after the D",
     lines({"002  Reel1    V     C        01:00:00:18 01:00:00:18 01:00:00:18 01:00:00:18",
            "002  Reel2    V     D 012 15 01:00:00:18 01:00:02:00 01:00:00:18 01:00:02:00"}),
     {}, "LINE 4: D DURATION NOT READABLE", ""},
    {"wipe with a four-digit duration",
     lines({"002  Reel1    V     C        01:00:00:18 01:00:00:18 01:00:00:18 01:00:00:18",
            "002  Reel2    V     W001 1200 01:00:00:18 01:00:02:00 01:00:00:18 01:00:02:00"}),
     {}, "LINE 4: W DURATION 1200 ABOVE 999 FRAMES", ""},
    {"tabs between the fields",
     lines({"001\tR1\tV\tC\t01:00:00:00\t01:00:01:00\t01:00:00:00\t01:00:01:00",
            "002\tR1\tAA/V\tC\t\t01:00:01:00\t01:00:01:00\t01:00:01:00\t01:00:01:00",
            "002\tR2\tAA/V\tD\t015\t01:00:05:00\t01:00:06:00\t01:00:01:00\t01:00:02:00"}),
     cutThenDissolve(), "", ""},
    {"single blanks between the fields",
     lines({"001 R1 V C 01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00",
            "002 R1 AA/V C 01:00:01:00 01:00:01:00 01:00:01:00 01:00:01:00",
            "002 R2 AA/V D 015 01:00:05:00 01:00:06:00 01:00:01:00 01:00:02:00"}),
     cutThenDissolve(), "", ""},
    {"tabs and an unknown edit mode",
     lines({"001\tR1\tV\tC\t01:00:00:00\t01:00:01:00\t01:00:00:00\t01:00:01:00",
            "002\tR1\tVIDEO\tC\t01:00:01:00\t01:00:02:00\t01:00:01:00\t01:00:02:00"}),
     {}, "LINE 4: NO EDIT MODE", ""},
    {"event line without timecodes", lines({"001  R1       V     C"}), {}, "LINE 3: NO TIMECODE", ""},
    {"recorder out cut short",
     lines({"001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:0"}), {},
     "LINE 3: FOUR TIMECODES NEEDED, 3 READ", ""},
    {"long reel names cut to one", twoCuts("001  Z682_156", "002  Z682_157"), twoCutEdits(1, "Z682_1", 2, "Z682_1"),
     "", "REELS Z682_156 AND Z682_157 BOTH LOADED AS Z682_1"},
    {"a reel name and the same cut short", twoCuts("001  Z682_1", "002  Z682_157"),
     twoCutEdits(1, "Z682_1", 2, "Z682_1"), "", "REELS Z682_1 AND Z682_157 BOTH LOADED AS Z682_1"},
    {"event numbers not padded to three digits", twoCuts("1    R1", "2    R2"), twoCutEdits(1, "R1__", 2, "R2__"),
     "", ""},
    {"short reel names as numbers", twoCuts("001  1", "002  001"), twoCutEdits(1, "0001", 2, "0001"), "", ""},
    {"blank lines before the title",
     lines({"001  R1       V     C        01:00:00:29 01:00:01:00 01:00:00:00 01:00:00:01"},
           "\r\n  \r\n\r\nTITLE: BLANK FIRST\r\nFCM: NON-DROP FRAME\r\n"),
     {{1, 1, 0, 0x04, "R1__", nullptr, kHour + 29 * kFrame, kHour, kHour + kFrame, 1, 1}}, "", ""},
    {"byte-order mark before the title",
     lines({"001  R1       V     C        01:00:00:29 01:00:01:00 01:00:00:00 01:00:00:01"},
           "\xEF\xBB\xBF\r\nTITLE: MARKED\r\nFCM: NON-DROP FRAME\r\n"),
     {{1, 1, 0, 0x04, "R1__", nullptr, kHour + 29 * kFrame, kHour, kHour + kFrame, 1, 1}}, "", ""},
    {"no title line",
     lines({"002  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00"},
           "001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\r\n"),
     {}, "LINE 1: AN EVENT LINE WHERE THE TITLE BELONGS", ""},
    {"title line that starts with digits",
     lines({"001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00"},
           "001 NIGHT NEWS\r\nFCM: NON-DROP FRAME\r\n"),
     {{1, 1, 0, 0x04, "R1__", nullptr, kHour, kHour, kHour + kSec, 1, 1}}, "", ""},
    {"split line with tabs",
     lines({"SPLIT:\t\tVIDEO\tDELAY=\t00:00:00:10",
            "001  R1       AA     C        01:00:00:10 01:00:01:00 01:00:00:10 01:00:01:00",
            "001  R1       V      C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00"}),
     {{1, 1, 0, 0x1C, "R1__", nullptr, kHour, kHour, kHour + kSec, 1, 1, -10 * kFrame}}, "", ""},
    {"split line with its delay cut short",
     lines({"SPLIT: AUDIO DELAY= 00:00:0",
            "001  R1       V      C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00"}),
     {}, "LINE 3: SPLIT DELAY NOT READABLE", ""},
    {"lone dissolve line",
     lines({"001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00",
            "002  R2       V     D    030 01:00:01:00 01:00:02:00 01:00:01:00 01:00:02:00"}),
     {}, "LINE 4: D LINE WITHOUT A LINE OF EVENT 2 BEFORE IT", ""},
    {"lone wipe line after blank lines",
     lines({"001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00", "", "",
            "002  R2       V     W001 030 01:00:01:00 01:00:02:00 01:00:01:00 01:00:02:00"}),
     {}, "LINE 6: W LINE WITHOUT A LINE OF EVENT 2 BEFORE IT", ""},
    {"lines ending in carriage returns only",
     lines({"000001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00",
            "000002  R2       V     C        01:00:01:00 01:00:02:00 01:00:01:00 01:00:02:00"},
           "TITLE: OLD MACHINE\rFCM: NON-DROP FRAME\r", "\r"),
     {{1, 1, 0, 0x04, "R1__", nullptr, kHour, kHour, kHour + kSec, 1, 1},
      {2, 1, 0, 0x04, "R2__", nullptr, kHour + kSec, kHour + kSec, kHour + 2 * kSec, 1, 1}},
     "", ""},
    {"frame-code mode with a tab",
     lines({"001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00", "FCM:\tDROP FRAME",
            "002  R1       V     C        00:00:01:00 00:00:02:00 01:00:01:00 01:00:02:00"}),
     {{1, 1, 0, 0x04, "R1__", nullptr, kHour, kHour, kHour + kSec, 1, 1},
      {2, 1, 0, 0x04, "R1__", nullptr, kSec, kHour + kSec, kHour + 2 * kSec, 1, 2}},
     "", ""},
};

// Every fixture in every load mode: the stored edits field by field, or the
// refusal with its text and the list as it was (in REPLACE-CLEAR the list
// was emptied before the load began).
TEST(ReaderCmxLists, EveryFixtureInEveryLoadMode) {
    for (const Fixture &fx : kFixtures) {
        for (Mode mode : {kAssemble, kAssembleShift, kReplaceKeep, kReplaceClear, kVerify}) {
            SCOPED_TRACE(std::string(fx.what) + " / " + kModeName[mode]);
            const uint8_t type = fx.edits.empty() ? 1 : fx.edits[0].recType;
            Target t(type, fx.edits.empty() ? kHour : fx.edits[0].in);
            if (mode == kVerify && !fx.edits.empty()) {
                // The list to compare with: the file's own edits.
                ASSERT_EQ(load(t, fx.bytes, kReplaceClear), LM_LOAD_LAST);
            }
            if (mode == kReplaceClear) {
                LM_INFO_MNG_REPLACE none{};
                lm_clearEDLReplaceLoad(t.l, &none);
            }
            const std::vector<uint8_t> before = t.buf;
            const int r = load(t, fx.bytes, mode);
            EXPECT_STREQ(lm_getLoadErrorText_CMX(), fx.error);
            if (fx.edits.empty()) {
                EXPECT_EQ(r, -1);
                EXPECT_TRUE(t.buf == before) << "the list changed";
                continue;
            }
            EXPECT_EQ(r, LM_LOAD_LAST);
            EXPECT_STREQ(lm_getLoadWarningText_CMX(), fx.warning);
            EXPECT_EQ(t.edits(), fx.edits);
            EXPECT_EQ(t.cell(kKept) != 0, mode != kReplaceClear && mode != kVerify);
        }
    }
}

// A list that holds an event number twice loads and says so: an assemble
// load numbers the later one anew, a replace load stores it over the
// earlier.
TEST(ReaderCmxLists, EventNumberTwiceIsShown) {
    const std::string text = lines({"001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00",
                                     "002  R2       V     C        01:00:01:00 01:00:02:00 01:00:01:00 01:00:02:00",
                                     "001  R3       V     C        01:00:02:00 01:00:03:00 01:00:02:00 01:00:03:00"});
    const struct {
        Mode mode;
        std::vector<uint16_t> numbers;
        const char *lastReelOfEdit1;
    } rows[] = {
        {kAssemble, {1, 2, 901}, "R1__"},
        {kReplaceKeep, {1, 2}, "R3__"},
        {kReplaceClear, {1, 2}, "R3__"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(kModeName[r.mode]);
        Target t(1);
        EXPECT_EQ(load(t, text, r.mode), LM_LOAD_LAST);
        EXPECT_STREQ(lm_getLoadWarningText_CMX(), "EVENT 1 IN THE LIST TWICE");
        std::vector<uint16_t> numbers;
        for (const Edit &e : t.edits()) numbers.push_back(e.no);
        EXPECT_EQ(numbers, r.numbers);
        EXPECT_STREQ(t.edits()[0].aReel, r.lastReelOfEdit1);
    }
}

// Three six-digit events as one writer ends its lines; the same list with
// lines ending in CR LF, LF and CR by turns, and with a byte-order mark.
std::string threeEvents(const char *end, const char *mark = "") {
    std::string s = std::string(mark) + "TITLE: THREE" + end + "FCM: NON-DROP FRAME" + end;
    s += std::string("000001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00") + end;
    s += std::string("000002  R1       V     C        01:00:01:00 01:00:01:00 01:00:01:00 01:00:01:00") + end;
    s += std::string("000002  R2       V     D    015 01:00:05:00 01:00:06:00 01:00:01:00 01:00:02:00") + end;
    s += std::string("000003  R3       V     C        01:00:09:00 01:00:10:00 01:00:02:00 01:00:03:00") + end;
    return s;
}

TEST(ReaderCmxLists, MixedLineEndsAndByteOrderMark) {
    Target plain(1);
    ASSERT_EQ(load(plain, threeEvents("\r\n"), kReplaceKeep), LM_LOAD_LAST);
    ASSERT_EQ(plain.edits().size(), 3u);
    std::string mixed;
    const char *const ends[] = {"\r\n", "\n", "\r"};
    int k = 0;
    for (char c : threeEvents("\n")) {
        if (c == '\n') mixed += ends[k++ % 3];
        else mixed += c;
    }
    const struct {
        const char *what;
        std::string bytes;
    } rows[] = {
        {"LF", threeEvents("\n")},
        {"CR", threeEvents("\r")},
        {"CR LF, LF and CR by turns", mixed},
        {"byte-order mark", threeEvents("\r\n", "\xEF\xBB\xBF")},
        {"CR CR LF", threeEvents("\r\r\n")},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        Target t(1);
        EXPECT_EQ(load(t, r.bytes, kReplaceKeep), LM_LOAD_LAST);
        EXPECT_STREQ(lm_getLoadErrorText_CMX(), "");
        EXPECT_EQ(t.edits(), plain.edits());
    }
}

// The list cut off after every byte: the events whose lines are whole load
// exactly as from the whole list; an event line cut inside, or a list with no
// whole event line, is refused with its reason and changes nothing.
TEST(ReaderCmxLists, CutOffAtEveryByte) {
    const std::string whole = threeEvents("\r\n");
    Target full(1);
    ASSERT_EQ(load(full, whole, kReplaceKeep), LM_LOAD_LAST);
    // Start and end (past the recorder out) of each event line.
    struct Span {
        size_t from, to;
        uint16_t no;
    };
    std::vector<Span> spans;
    for (size_t at = whole.find("\r\n0"); at != std::string::npos; at = whole.find("\r\n0", at + 2)) {
        const size_t from = at + 2;
        spans.push_back({from, whole.find('\r', from), static_cast<uint16_t>(std::stoi(whole.substr(from, 6)))});
    }
    ASSERT_EQ(spans.size(), 4u);
    for (size_t cut = 0; cut <= whole.size(); cut++) {
        SCOPED_TRACE(cut);
        bool partial = false;
        std::vector<uint16_t> whole_events;
        for (const Span &s : spans) {
            if (cut >= s.to) whole_events.push_back(s.no);
            else if (cut > s.from + 3) partial = true;
        }
        Target t(1);
        const std::vector<uint8_t> before = t.buf;
        const int r = load(t, whole.substr(0, cut), kReplaceKeep);
        if (partial || whole_events.empty()) {
            EXPECT_EQ(r, -1);
            EXPECT_STRNE(lm_getLoadErrorText_CMX(), "");
            EXPECT_TRUE(t.buf == before) << "the list changed";
            continue;
        }
        ASSERT_EQ(r, LM_LOAD_LAST);
        std::vector<uint16_t> stored;
        for (const Edit &e : t.edits()) stored.push_back(e.no);
        std::vector<uint16_t> expected;
        for (uint16_t no : whole_events)
            if (expected.empty() || expected.back() != no) expected.push_back(no);
        ASSERT_EQ(stored, expected);
        for (uint16_t no : expected) {
            SCOPED_TRACE(no);
            const bool dissolveWhole = no != 2 || cut >= spans[2].to;
            // Edit 2 without its dissolve line is its cut line alone.
            if (!dissolveWhole) {
                EXPECT_EQ(lm_GetBlockInEdit(t.l, &t.l[t.cell(2)], LM_BLK_BROLL), nullptr);
                continue;
            }
            EXPECT_EQ(lm_compareEDITByType(full.l, full.cell(no), t.l, t.cell(no)), 100);
        }
    }
}

}  // namespace
