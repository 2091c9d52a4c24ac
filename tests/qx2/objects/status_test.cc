// The status display object: subscriptions and their de-duplication, the
// read-once and Resizer rules, the row limit and the dual-link rows, touches
// and jump-page resolution, value matching, the 3D-parameter mode handling
// and the rebuild that follows it, the key-assign table, the redraw request
// of the runtime and the last-known-values rule of the draws.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/me/st_me_cliptrans.h"
#include "qx2/pages/vqe/st_vqe_comstatus.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;
using Lines = std::vector<std::string>;

// The key-assign table as it stands before any test runs.
const std::vector<std::string> InitialKeyAssign = [] {
    std::vector<std::string> v;
    // The entries are copied with an explicit length of 6, so the terminator after the five
    // visible characters is kept and compared too.
    for (auto &e : st_val_data_backup)
        v.emplace_back(e, 6);
    return v;
}();

// Draws seen by the tick, by the left edge of the box drawn.
std::vector<int> Drawn;
int note_draw(StatusBox *box)
{
    Drawn.push_back(box->x1);
    return 0;
}
// Does the same as no draw at all, but has an address of its own, so a box can carry the right id
// with the wrong draw function.
int other_draw(StatusBox *) { return 0; }

// A draw that keeps the last values: the first value it drew from.
std::vector<std::string> Shown;
int keeping_draw(StatusBox *box)
{
    // The copy and its flag are static, so they outlive the box. A rebuilt box with empty values
    // can then be drawn from the copy. A null result means that no values have been seen yet; the
    // draw reports -1 and records nothing.
    static StatusBox copy;
    static int valid = 0;
    StatusBox *b = st_last_known(box, &copy, &valid);
    if (!b)
        return -1;
    Shown.emplace_back(b->value[0]);
    return 0;
}

// Builds a box of 100 by 90 pixels whose right and bottom edges are inclusive: a row at 100,75
// ends at 199,164. Commands fill the slots from 0 and the remaining slots stay null. The strings
// are stored as pointers, so callers pass literals or static buffers.
StatusDef row(int id, int x1, int y1, StDrwFn draw, std::initializer_list<const char *> cmds, uint32_t jump = 0)
{
    StatusDef d{};
    d.id = id;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x1 + 99;
    d.y2 = y1 + 89;
    d.draw = draw;
    int k = 0;
    for (const char *c : cmds)
        d.command[k++] = c;
    d.jump_page = jump;
    return d;
}
StatusDef end_row()
{
    // An id of -1 ends a table; create() appends this row, so the cases list real boxes alone.
    StatusDef d{};
    d.id = -1;
    return d;
}

// A stand-in daemon on loopback that records the lines of the text link,
// over the synthetic screen.
class StatusObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        ASSERT_TRUE(daemon.open());
        Drawn.clear();
        Shown.clear();
    }
    void TearDown() override
    {
        // The boxes go while the daemon is still open, because destroying them sends remove lines
        // over its link.
        ST_Create(nullptr, 0);
        Objects_Reset();
        menu_kit::reset_runtime();
        daemon.close();
    }
    // The lines sent since the last call.
    Lines sent() { return daemon.sent(); }
    // Copies the rows into the fixture, so the array handed to ST_Create lives on after the call.
    // Creating over existing boxes is allowed and replaces them. A table gives the result 0, while
    // a null table, which only destroys, gives 1.
    void create(const std::vector<StatusDef> &rows)
    {
        table = rows;
        table.push_back(end_row());
        ASSERT_EQ(ST_Create(table.data(), 0), 0);
    }
    // Calls the object's handler directly, without the dispatcher. The hash travels beside the
    // path and must belong to it, or no box takes the value.
    static int notify(const char *path, const char *value)
    {
        return ST_Proc(MSG_COMMAND, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>(value), Hash(path), 0);
    }
    // Counts by asking for boxes from 0 until a null comes back, so it relies on the boxes being
    // numbered without gaps.
    static int boxes()
    {
        int n = 0;
        while (ST_GetBox(n))
            n++;
        return n;
    }
    // Effects processors in dual-processor dual-link operation, or not.
    static void dual_link(bool on)
    {
        // The record is cleared and the other settings are made in both modes, so entry 129 of the
        // function list is the one difference between single and dual link.
        std::memset(&DEV_Vqe[0], 0, sizeof DEV_Vqe[0]);
        DEV_Vqe[0].funclist[129] = on ? 1 : 0;
        DEV_MyVqe[0] = &DEV_Vqe[0];
        SYS_MyVqeMax = 1;
        GL_ProcStatus[3] = 1;
    }
    menu_kit::Screen screen;
    std::vector<StatusDef> table;
    menu_kit::StubDaemon daemon;
};

// ---- subscriptions

struct SubCase {
    const char *name;
    int fmem_v6;
    bool dual;
    std::vector<StatusDef> rows;
    // Both lists are compared whole and in order, so a surplus line or a changed sequence fails
    // the case as well.
    Lines add, remove;
};

class StatusSubscribe : public StatusObject, public ::testing::WithParamInterface<SubCase> {};

// The remove list is not a mirror of the add list. A command first met in the box with id 130 goes
// out as "read", is not added for the later box that repeats it, and is never removed. A Resizer
// path without SYS_FmemV6 is the reverse: it is not added, yet its remove line is sent. Id 65
// brings the mode reference path in front of its own commands, but just when it is the first row.
// Of ids 97 and 98, which share one place, the link mode picks one.
const SubCase kSubCases[] = {
    {"SameCommandOnce", 0, false,
     {row(1, 100, 75, note_draw, {"Info@S@A", "Info@S@B"}), row(153, 200, 75, note_draw, {"Info@S@B", "Info@S@A"})},
     {"add Info@S@A", "add Info@S@B"},
     {"remove Info@S@A", "remove Info@S@B"}},
    {"ReadOnceNeverRemoved", 0, false,
     {row(130, 100, 75, note_draw, {"Info@S@A"}), row(1, 200, 75, note_draw, {"Info@S@A", "Info@S@B"})},
     {"read Info@S@A", "add Info@S@B"},
     {"remove Info@S@B"}},
    {"ResizerNotAddedWithoutFmemV6", 0, false,
     {row(1, 100, 75, note_draw, {"M/E-1@Key1@Processed Key@Resizer", "Info@S@A"}),
      row(1, 200, 75, note_draw, {"M/E-1@Key1@Processed Key@Resizer"})},
     {"add Info@S@A"},
     {"remove M/E-1@Key1@Processed Key@Resizer", "remove Info@S@A"}},
    {"ResizerAddedWithFmemV6", 1, false,
     {row(1, 100, 75, note_draw, {"M/E-1@Key1@Processed Key@Resizer"})},
     {"add M/E-1@Key1@Processed Key@Resizer"},
     {"remove M/E-1@Key1@Processed Key@Resizer"}},
    {"ReferenceBoxFirst", 0, false,
     {row(65, 100, 75, note_draw, {"Info@S@A"})},
     {"add VQE@Status@3D Param@Mode Status@Reference", "add Info@S@A"},
     {"remove VQE@Status@3D Param@Mode Status@Reference", "remove Info@S@A"}},
    {"ReferenceBoxOnlyFirst", 0, false,
     {row(1, 100, 75, note_draw, {"Info@S@A"}), row(65, 200, 75, note_draw, {"Info@S@B"})},
     {"add Info@S@A", "add Info@S@B"},
     {"remove Info@S@A", "remove Info@S@B"}},
    {"SingleLinkRow", 0, false,
     {row(97, 300, 165, note_draw, {"Info@S@Single"}), row(98, 300, 165, note_draw, {"Info@S@Dual"})},
     {"add Info@S@Single"},
     {"remove Info@S@Single"}},
    {"DualLinkRow", 0, true,
     {row(97, 300, 165, note_draw, {"Info@S@Single"}), row(98, 300, 165, note_draw, {"Info@S@Dual"})},
     {"add Info@S@Dual"},
     {"remove Info@S@Dual"}},
    {"EmptySlotsSkipped", 0, false,
     {[] {
         // Slots 3 and 49 are filled and the others are null: a null slot must be passed over, not
         // taken as the end, up to the last of the 50 slots.
         StatusDef d = row(1, 100, 75, note_draw, {});
         d.command[3] = "Info@S@Three";
         d.command[49] = "Info@S@Last";
         return d;
     }()},
     {"add Info@S@Three", "add Info@S@Last"},
     {"remove Info@S@Three", "remove Info@S@Last"}},
};

TEST_P(StatusSubscribe, AddAndRemoveLines)
{
    const SubCase &c = GetParam();
    // Both settings must stand before create(), since the lines are chosen and sent while the
    // boxes are being made.
    SYS_FmemV6 = c.fmem_v6;
    dual_link(c.dual);
    create(c.rows);
    EXPECT_EQ(sent(), c.add);
    EXPECT_EQ(ST_Create(nullptr, 0), 1);
    EXPECT_EQ(sent(), c.remove);
    EXPECT_EQ(boxes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusSubscribe, ::testing::ValuesIn(kSubCases),
                         [](const ::testing::TestParamInfo<SubCase> &i) { return std::string(i.param.name); });

// The walk remembers 256 distinct commands: a repeat of one of them is
// dropped, a repeat of a later one goes out again.
TEST_F(StatusObject, DeduplicationRemembersTheFirst256)
{
    // The rows keep pointers into this buffer, so it must outlive the loop that fills it.
    static char names[300][32];
    std::vector<StatusDef> rows;
    // Six rows of 50 slots give 300 distinct commands, 44 more than the walk remembers.
    for (int i = 0; i < 6; i++) {
        StatusDef d = row(1, 100 + 100 * (i % 6), 75, note_draw, {});
        for (int k = 0; k < 50; k++) {
            std::snprintf(names[i * 50 + k], sizeof names[0], "Info@D@%d", i * 50 + k);
            d.command[k] = names[i * 50 + k];
        }
        rows.push_back(d);
    }
    // Command 0 is among those remembered and its repeat is dropped; command 299 is not and is
    // sent twice. That makes 300 + 1 = 301 lines.
    rows.push_back(row(1, 100, 165, note_draw, {"Info@D@0", "Info@D@299"}));
    create(rows);
    Lines l = sent();
    ASSERT_EQ(l.size(), 301u);
    EXPECT_EQ(l[0], "add Info@D@0");
    EXPECT_EQ(l[299], "add Info@D@299");
    EXPECT_EQ(l[300], "add Info@D@299");
}

// Rows from the nineteenth on are dropped; skipped dual-link rows count.
TEST_F(StatusObject, EighteenRowsCountSkippedRows)
{
    static char names[20][32];
    dual_link(true);
    std::vector<StatusDef> rows;
    for (int i = 0; i < 20; i++) {
        std::snprintf(names[i], sizeof names[0], "Info@R@%d", i);
        // Row 0 has id 97 and is skipped in dual link, but still uses up one of the 18 places.
        // Rows 1 to 17 become the 17 boxes, and rows 18 and 19 fall past the limit. Box numbers
        // count created boxes, so box 0 is row 1.
        rows.push_back(row(i == 0 ? 97 : 1, 100 + 100 * (i % 6), 75 + 90 * (i / 6), note_draw, {names[i]}));
    }
    create(rows);
    EXPECT_EQ(boxes(), 17);
    Lines l = sent();
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l.front(), "add Info@R@1");
    EXPECT_EQ(l.back(), "add Info@R@17");
    EXPECT_EQ(ST_GetBox(0)->id, 1);
}

// The second create() comes without a destroy in between, so the old subscriptions have to be
// taken back by the rebuild itself, before the new ones go out.
TEST_F(StatusObject, RebuildRemovesBeforeAdding)
{
    create({row(1, 100, 75, note_draw, {"Info@S@Old"})});
    sent();
    create({row(1, 100, 75, note_draw, {"Info@S@New"})});
    EXPECT_EQ(sent(), (Lines{"remove Info@S@Old", "add Info@S@New"}));
}

// ---- values and ticks

TEST_F(StatusObject, NotificationUpdatesEveryMatchingBox)
{
    // The watched path sits in slot 0 of the first box and in slot 1 of the second, so the value
    // must land in the slot of the matching command and not in a fixed one.
    create({row(1, 100, 75, note_draw, {"Info@S@A"}), row(1, 200, 75, note_draw, {"Info@S@B", "Info@S@A"}),
            row(1, 300, 75, note_draw, {"Info@S@C"})});
    EXPECT_EQ(notify("Info@S@A", "on"), 0);
    EXPECT_STREQ(ST_GetBox(0)->value[0], "on");
    EXPECT_STREQ(ST_GetBox(1)->value[1], "on");
    EXPECT_STREQ(ST_GetBox(1)->value[0], "");
    // A tick draws the boxes that are marked and clears the mark, so the next tick, with no news
    // in between, draws nothing.
    ST_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(Drawn, (std::vector<int>{100, 200}));
    EXPECT_EQ(ST_GetBox(0)->redraw, 0);
    Drawn.clear();
    ST_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_TRUE(Drawn.empty());
    // A hash that does not belong to the path matches nothing.
    const char *p = "Info@S@C";
    ST_Proc(MSG_COMMAND, reinterpret_cast<intptr_t>(p), reinterpret_cast<intptr_t>("x"), Hash(p) + 1, 0);
    EXPECT_STREQ(ST_GetBox(2)->value[0], "");
    EXPECT_EQ(ST_GetBox(2)->redraw, 0);
}

TEST_F(StatusObject, LongValueIsCut)
{
    create({row(1, 100, 75, note_draw, {"Info@S@A"})});
    std::string v(2000, 'v');
    notify("Info@S@A", v.c_str());
    // Of 2000 characters 1023 are kept, which with the terminator makes 1024 bytes.
    EXPECT_EQ(std::strlen(ST_GetBox(0)->value[0]), 1023u);
}

// No value arrives here, so a draw can come from creation alone. With GL_ProcStatus[1] set, the
// box that has a jump page is drawn on the first tick and the one without is not; with it clear,
// neither is.
TEST_F(StatusObject, JumpBoxesDrawnAtCreationWhileSwitcherUp)
{
    for (int up : {0, 1}) {
        GL_ProcStatus[1] = up;
        GL_NowPage = 0x11110000;
        create({row(1, 100, 75, note_draw, {}, 0x11120000), row(1, 200, 75, note_draw, {})});
        Drawn.clear();
        ST_Proc(MSG_TICK, 10, 0, 0, 0);
        EXPECT_EQ(Drawn, up ? std::vector<int>{100} : std::vector<int>{}) << up;
    }
}

// ---- touches

struct JumpCase {
    uint32_t row_page, now_page, expected;
};
// In these cases the result mixes the hex digits of both pages. The second digit comes from the
// page shown. The third comes from the row unless it is 1 there, in which case the page shown
// gives it. The rest come from the row. So 0x1151 on page 0x1215 gives 0x1251, while 0x1111 on
// page 0x1235 gives 0x1231. The low half, such as the final 3, is kept.
const JumpCase kJumps[] = {
    {0x11510000, 0x12150000, 0x12510000},
    {0x11110000, 0x12350000, 0x12310000},
    {0x11730000, 0x13210000, 0x13730000},
    {0x11150000, 0x14400000, 0x14450000},
    {0x11110003, 0x12310000, 0x12310003},
};

TEST_F(StatusObject, JumpPageResolvedAgainstPageShown)
{
    for (const JumpCase &c : kJumps) {
        GL_NowPage = c.now_page;
        // A page change still pending would block the touch, so the request of the previous case
        // is cleared first.
        GL_CreatePage = 0;
        create({row(1, 100, 75, note_draw, {}, c.row_page)});
        EXPECT_EQ(ST_GetBox(0)->jump_page, c.expected) << std::hex << c.row_page;
        ST_Proc(MSG_TOUCHDOWN, 150, 120, 0, 0);
        EXPECT_EQ(GL_CreatePage, c.expected);
    }
}

struct TouchCase {
    const char *name;
    int x, y;
    uint32_t pending;
    uint32_t expected; // GL_CreatePage afterwards
};
// The touched box spans 100 to 199 and 75 to 164, and a touch on its outermost pixels does not
// count. The box from 200 on has no jump page, so a touch inside it asks for nothing. A request
// that is already pending is left as it is.
const TouchCase kTouches[] = {
    {"Inside", 150, 120, 0, 0x12120000},
    {"LeftBorder", 100, 120, 0, 0},
    {"RightBorder", 199, 120, 0, 0},
    {"TopBorder", 150, 75, 0, 0},
    {"BottomBorder", 150, 164, 0, 0},
    {"Outside", 50, 50, 0, 0},
    {"NoJumpPage", 250, 120, 0, 0},
    {"PendingPageChange", 150, 120, 0x33000000, 0x33000000},
};

TEST_F(StatusObject, TouchRules)
{
    for (const TouchCase &c : kTouches) {
        GL_NowPage = 0x12110000;
        create({row(1, 100, 75, note_draw, {}, 0x11120000), row(1, 200, 75, note_draw, {})});
        // Set after create(), so that the pending request is in place for the touch and not for
        // the creation.
        GL_CreatePage = c.pending;
        EXPECT_EQ(ST_Proc(MSG_TOUCHDOWN, c.x, c.y, 0, 0), 0);
        EXPECT_EQ(GL_CreatePage, c.expected) << c.name;
    }
}

TEST_F(StatusObject, FillAndSourceBoxesSetAssignMode)
{
    GL_NowPage = 0x13210000;
    std::vector<StatusDef> rows;
    // Boxes 6 and 7, at 100,165 and 200,165, and the ninth at 300,165 share one jump page; the
    // first six have another.
    for (int i = 0; i < 8; i++)
        rows.push_back(row(1, 100 + 100 * (i % 6), 75 + 90 * (i / 6), note_draw, {}, i >= 6 ? 0x11110003 : 0x11120000));
    rows.push_back(row(1, 300, 165, note_draw, {}, 0x11110003));
    create(rows);
    // Touching boxes 6 and 7 sets the mode to 0 and 1. The ninth box has the same jump page and
    // still leaves the mode alone, so the page by itself does not decide. The 7 is a marker that
    // neither box would write, which shows an untouched mode.
    struct {
        int x, y, mode;
    } const cases[] = {{150, 210, 0}, {250, 210, 1}, {350, 210, 7}, {150, 120, 7}};
    for (auto c : cases) {
        GL_FillSourceAssignMode = 7;
        GL_CreatePage = 0;
        ST_Proc(MSG_TOUCHDOWN, c.x, c.y, 0, 0);
        EXPECT_EQ(GL_FillSourceAssignMode, c.mode) << c.x << "," << c.y;
        EXPECT_NE(GL_CreatePage, 0u);
    }
}

struct ClipCase {
    const char *name;
    bool clip_box;
    std::vector<std::pair<int, const char *>> values;
    uint32_t expected;
};
// In the first kind of box, slot 9 must name a clip pair before slots 4 and 5 matter, and slot 4
// wins when both are "true". With "Off" in slot 9 nothing opens, although slot 4 is "true". The
// clip box looks at slot 0. Slots that a case does not list stay empty.
const ClipCase kClips[] = {
    {"WipeOpensWipePage", false, {{9, "FM1&2"}, {4, "true"}, {5, "true"}}, 0x13510000},
    {"VqeWipeOpensVqeWipePage", false, {{9, "FM1&2"}, {4, "false"}, {5, "true"}}, 0x13610000},
    {"MixOpensNothing", false, {{9, "FM1&2"}, {4, "false"}, {5, "false"}}, 0},
    {"NoClipPairOpensNothing", false, {{9, "Off"}, {4, "true"}}, 0},
    {"ClipBoxOpensClipPage", true, {{0, "FM3&4"}}, 0x13760001},
    {"ClipBoxWithoutPair", true, {{0, "Off"}}, 0},
};

TEST_F(StatusObject, ClipTransitionBoxesOpenTheirPages)
{
    static char paths[22][32];
    for (const ClipCase &c : kClips) {
        GL_NowPage = 0x13760000;
        GL_CreatePage = 0;
        // The row has no jump page, so a page that opens must come from the values received. The
        // two kinds of box differ here in nothing but their draw function.
        StatusDef d = row(1, 112, 81, c.clip_box ? st_drw_me_misc_cliptrans_clip : st_drw_me_misc_cliptrans_bkgd, {});
        for (int k = 0; k < 22; k++) {
            std::snprintf(paths[k], sizeof paths[0], "Info@Clip@%d", k);
            d.command[k] = paths[k];
        }
        create({d});
        for (auto [k, v] : c.values)
            notify(paths[k], v);
        ST_Proc(MSG_TOUCHDOWN, 150, 120, 0, 0);
        EXPECT_EQ(GL_CreatePage, c.expected) << c.name;
    }
}

// ---- 3D-parameter mode

constexpr const char *ModePath = "VQE@Status@3D Param@Mode Status@Reference";

TEST_F(StatusObject, ModeValueMustHaveThreeFields)
{
    for (const char *v : {"41,2", "41,2,3,4", "", "41"})
        EXPECT_EQ(notify(ModePath, v), -1) << v;
    EXPECT_EQ(notify(ModePath, "41,2,3"), 0);
}

TEST_F(StatusObject, ZeroModeOnlyClearsReference)
{
    // A first valid mode on a page that follows modes sets the reference to 0 and fills the record
    // that the loop then checks.
    GL_NowPage = 0x41110000;
    notify(ModePath, "42,1,3");
    EXPECT_EQ(StatusRefModule, 0);
    sent();
    // A zero in the first or in the second field sets the reference to -1, while the record keeps
    // 42,1,3 and nothing is sent.
    for (const char *v : {"0,4,5", "43,0,5"}) {
        EXPECT_EQ(notify(ModePath, v), 0);
        EXPECT_EQ(StatusRefModule, -1) << v;
        EXPECT_EQ(TrnModeStatus[0][0], 0x42);
        EXPECT_EQ(TrnModeStatus[0][1], 1);
        EXPECT_EQ(TrnModeStatus[0][2], 3);
        EXPECT_TRUE(sent().empty());
    }
}

struct ModeCase {
    const char *name;
    const char *value;
    const StatusDef *table; // null: no table chosen
};
// The first field is hexadecimal. Bit 1 means source and bit 0 target, with source taken first
// when both are set (43). Bit 6 alone means local and bit 4 alone global. When both are set, bit 7
// makes it local and otherwise bit 5 makes it global: d2 is 1101 0010, so source local, and 71 is
// 0111 0001, so target global. With 52 neither bit helps and no table is chosen. Without bit 6,
// bit 7 has no effect, as 91 shows.
const ModeCase kModes[] = {
    {"SourceLocal", "42,1,0", st_vqe_comstatus_localsrc},
    {"TargetLocal", "41,1,0", st_vqe_comstatus_localtrgt},
    {"SourceLocalBothBit7", "d2,1,0", st_vqe_comstatus_localsrc},
    {"TargetAllFourBitsBit7First", "f1,1,0", st_vqe_comstatus_localtrgt},
    {"TargetGlobalBothBit5", "71,1,0", st_vqe_comstatus_glbtrgt},
    {"SourceBothNeither", "52,1,0", nullptr},
    {"SourceGlobal", "12,1,0", st_vqe_comstatus_glbsrc},
    {"TargetGlobal", "11,4,0", st_vqe_comstatus_glbtrgt},
    {"TargetGlobalBit7Ignored", "91,4,0", st_vqe_comstatus_glbtrgt},
    {"SourceNeither", "02,1,0", nullptr},
    {"NoSide", "50,1,0", nullptr},
    {"SourceBeforeTarget", "43,1,0", st_vqe_comstatus_localsrc},
    {"TargetLocalBit7Bit4", "D1,2,9", st_vqe_comstatus_localtrgt},
};

class StatusMode : public StatusObject, public ::testing::WithParamInterface<ModeCase> {};

// The subscriptions that creating table t sends.
Lines table_adds(const StatusDef *t)
{
    // The tables start with the box of id 65, which brings this line first. It is put in the list
    // before the loop, so the search below also drops a repeat of it among the commands.
    Lines l{"add VQE@Status@3D Param@Mode Status@Reference"};
    for (int k = 0; k < 50; k++) {
        // Only the first row is read. As the caller compares the complete list, the other eleven
        // boxes must add no command that is not already here.
        const char *c = t[0].command[k];
        if (!c)
            continue;
        std::string line = std::string("add ") + c;
        if (std::find(l.begin(), l.end(), line) == l.end())
            l.push_back(line);
    }
    return l;
}

TEST_P(StatusMode, FollowsMode)
{
    const ModeCase &c = GetParam();
    GL_NowPage = 0x41110000;
    create({row(1, 100, 75, note_draw, {"Info@M@A"}), row(1, 200, 75, note_draw, {"Info@M@B"})});
    // Gives the first box a value and a redraw mark, so that the cases without a table can show
    // what becomes of them.
    notify("Info@M@A", "x");
    sent();
    EXPECT_EQ(notify(ModePath, c.value), 0);
    EXPECT_EQ(StatusRefModule, 0);
    char buf[32];
    // Splitting needs a writable buffer and the case holds constant text, so it works on a copy.
    // The three fields are read as hexadecimal: "D1,2,9" must be stored as 0xD1, 2 and 9.
    ktr_strncpy(buf, c.value, sizeof buf);
    char *f[3];
    SplitVars(buf, f, 3);
    EXPECT_EQ(TrnModeStatus[0][0], static_cast<int32_t>(std::strtoul(f[0], nullptr, 16)));
    EXPECT_EQ(TrnModeStatus[0][1], static_cast<int32_t>(std::strtoul(f[1], nullptr, 16)));
    EXPECT_EQ(TrnModeStatus[0][2], static_cast<int32_t>(std::strtoul(f[2], nullptr, 16)));
    Lines l = sent();
    if (c.table) {
        EXPECT_EQ(StatusNowTbl, c.table);
        // The old boxes are unsubscribed before the new table subscribes, the same order as in a
        // plain rebuild.
        Lines want{"remove Info@M@A", "remove Info@M@B"};
        for (const std::string &s : table_adds(c.table))
            want.push_back(s);
        EXPECT_EQ(l, want);
        ASSERT_EQ(boxes(), 12);
        EXPECT_EQ(ST_GetBox(0)->id, 65);
        EXPECT_EQ(ST_GetBox(0)->redraw, 1);
        // The answer to the new subscription carries the same mode.
        EXPECT_EQ(notify(ModePath, c.value), 0);
        // If an equal mode rebuilt the boxes, it would subscribe again and bring another answer,
        // and the rebuilding would not end.
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(StatusNowTbl, c.table);
    } else {
        EXPECT_EQ(StatusNowTbl, nullptr);
        EXPECT_TRUE(l.empty());
        ASSERT_EQ(boxes(), 2);
        // The box and its value survive, but the mark is expected to be 0 although no tick has
        // drawn the box since "x" arrived.
        EXPECT_EQ(ST_GetBox(0)->redraw, 0);
        EXPECT_STREQ(ST_GetBox(0)->value[0], "x");
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, StatusMode, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase> &i) { return std::string(i.param.name); });

struct ChangeCase {
    const char *name;
    const char *first, *second;
    bool rebuilt;
};
// Two modes count as equal when their second fields match and their first fields are the same, or
// share bit 7 or share bit 5 and agree in the low four bits. So c1 and 81 are equal, since both
// have bit 7 and end in 1, while c1 and c2 are not. 51 and 41 share neither bit and lead to a
// rebuild. The third field plays no part.
const ChangeCase kChanges[] = {
    {"SameValue", "c1,4,0", "c1,4,7", false},
    {"Bit7BothDifferOutsideLowFour", "c1,4,0", "81,4,0", false},
    {"Bit7BothLowFourDiffer", "c1,4,0", "c2,4,0", true},
    {"Bit5BothDifferOutsideLowFour", "71,4,0", "31,4,0", false},
    {"SecondValueDiffers", "c1,4,0", "c1,8,0", true},
    {"NeitherBit", "51,4,0", "41,4,0", true},
    {"Bit7OnlyInOne", "c1,4,0", "41,4,0", true},
};

TEST_F(StatusObject, UnchangedModeRule)
{
    for (const ChangeCase &c : kChanges) {
        GL_NowPage = 0x41110000;
        create({row(1, 100, 75, note_draw, {"Info@M@A"})});
        notify(ModePath, c.first);
        sent();
        EXPECT_EQ(notify(ModePath, c.second), 0);
        // A rebuild is recognised by the lines it sends, so the lines of the creation and of the
        // first mode were discarded above.
        EXPECT_EQ(!sent().empty(), c.rebuilt) << c.name;
        char buf[32];
        ktr_strncpy(buf, c.second, sizeof buf);
        // The record takes the new mode even when nothing is rebuilt. strtoul stops at the comma,
        // so the first field needs no splitting.
        EXPECT_EQ(TrnModeStatus[0][0], static_cast<int32_t>(std::strtoul(buf, nullptr, 16))) << c.name;
        // Destroying also zeroes the mode records, so the next case does not start by being
        // compared with this one.
        ST_Create(nullptr, 0);
        sent();
    }
}

TEST_F(StatusObject, ModeStoredButNotFollowedElsewhere)
{
    // The same value on page 0x41110000 would load a table. On these pages it is recorded, and the
    // boxes and their subscriptions stay as they are.
    for (uint32_t page : {0x41410000u, 0x11110000u, 0x42000000u}) {
        GL_NowPage = page;
        create({row(1, 100, 75, note_draw, {"Info@M@A"})});
        sent();
        EXPECT_EQ(notify(ModePath, "42,1,5"), 0);
        EXPECT_TRUE(sent().empty()) << std::hex << page;
        EXPECT_EQ(TrnModeStatus[0][0], 0x42);
        EXPECT_EQ(TrnModeStatus[0][2], 5);
        EXPECT_EQ(StatusNowTbl, nullptr);
        ASSERT_EQ(boxes(), 1);
        EXPECT_EQ(ST_GetBox(0)->id, 1);
        ST_Create(nullptr, 0);
        sent();
    }
}

TEST_F(StatusObject, DestroyZeroesModeRecords)
{
    GL_NowPage = 0x11110000;
    create({row(1, 100, 75, note_draw, {})});
    notify(ModePath, "42,1,5");
    // Set by hand, because the notifications in these tests change record 0 alone, and the destroy
    // must clear the others too.
    TrnModeStatus[1][0] = 9;
    create({row(1, 100, 75, note_draw, {})});
    // Replacing a table keeps the records; a null table is what clears them. The modes would
    // otherwise be lost on the rebuild that they cause.
    EXPECT_EQ(TrnModeStatus[0][0], 0x42);
    ST_Create(nullptr, 0);
    for (auto &r : TrnModeStatus)
        for (int32_t v : r)
            EXPECT_EQ(v, 0);
}

TEST_F(StatusObject, ModeNotificationStoresNoValue)
{
    GL_NowPage = 0x11110000;
    // The box watches the mode path itself, which shows that such a notification is used up by the
    // mode handling and does not reach the values, even with a matching command.
    create({row(1, 100, 75, note_draw, {ModePath})});
    notify(ModePath, "42,1,5");
    EXPECT_STREQ(ST_GetBox(0)->value[0], "");
    EXPECT_EQ(ST_GetBox(0)->redraw, 0);
}

// ---- key-assign table

constexpr const char *KeyAssignPath = "Engineering Setup@Switcher@Config@PGM Config@List";

TEST_F(StatusObject, KeyAssignTableStartsFull)
{
    ASSERT_EQ(InitialKeyAssign.size(), 16u);
    for (const std::string &e : InitialKeyAssign)
        EXPECT_EQ(e, std::string("K1234", 6));
}

struct KeyCase {
    const char *name;
    uint32_t page;
    const char *value;
    int entry;            // -1: nothing changes
    const char *expected; // the entry afterwards
};
// The entry is four per unit plus the PGM number less one: M/E-1 starts at 0, M/E-2 at 4 and P/P
// at 12, so M/E-2 PGM3 is 4 + 2 = 6. The last four fields stand for the digits 1 to 4, and one
// that is not exactly "Enable" leaves a blank: Enable, Disable, Disable, Enable gives "K1  4".
// With none enabled the K goes too. There must be exactly six fields, and the same M/E-2 value is
// ignored on page 0x13110000.
const KeyCase kKeys[] = {
    {"Me2Pgm3OnMe2Page", 0x12110000, "M/E-2 PGM3,x,Enable,Disable,Disable,Enable", 6, "K1  4"},
    {"Me2Pgm3OnMe3Page", 0x13110000, "M/E-2 PGM3,x,Enable,Disable,Disable,Enable", -1, nullptr},
    {"AllDisabledBlanksMarker", 0x12110000, "M/E-2 PGM1,x,Disable,Disable,Disable,Disable", 4, "     "},
    {"Me1OnOtherPage", 0x41000000, "M/E-1 PGM4,x,Disable,Enable,Enable,Disable", 3, "K 23 "},
    {"PpOnPgmPstPage", 0x14110000, "P/P PGM2,x,Enable,Disable,Enable,Enable", 13, "K1 34"},
    {"FiveFields", 0x12110000, "M/E-2 PGM3,x,Enable,Disable,Disable", -1, nullptr},
    {"SevenFields", 0x12110000, "M/E-2 PGM3,x,Disable,Disable,Disable,Disable,Disable", -1, nullptr},
    {"NoPgmName", 0x12110000, "M/E-2,x,Disable,Disable,Disable,Disable", -1, nullptr},
    {"CaseMatters", 0x12110000, "M/E-2 PGM3,x,enable,Disable,Disable,Disable", 6, "     "},
};

TEST_F(StatusObject, KeyAssignTableUpdate)
{
    for (const KeyCase &c : kKeys) {
        // Puts the table back to its full state, so that the 15 entries a case does not touch can
        // be compared with "K1234".
        Objects_Reset();
        GL_NowPage = c.page;
        create({row(1, 100, 75, note_draw, {KeyAssignPath})});
        EXPECT_EQ(notify(KeyAssignPath, c.value), 0);
        for (int e = 0; e < 16; e++) {
            std::string want = e == c.entry ? std::string(c.expected, 6) : std::string("K1234", 6);
            EXPECT_EQ(std::string(st_val_data_backup[e], 6), want) << c.name << " entry " << e;
        }
        // The value still reaches the box that watches the item.
        EXPECT_STREQ(ST_GetBox(0)->value[0], c.value) << c.name;
        EXPECT_EQ(ST_GetBox(0)->redraw, 1);
    }
}

// ---- redraw on request and the last known values

TEST_F(StatusObject, AreaUpdateDrawMarksTheMatchingBox)
{
    dual_link(true);
    GL_NowPage = 0x11110000;
    // Just one box may be marked, and it needs both the id 98 and the right draw function. Box 0
    // has the id alone and box 1 the function alone. Boxes 2 and 3 have both, and the first of
    // them wins.
    create({row(98, 100, 75, other_draw, {}), row(1, 200, 75, st_drw_me_key_prockey_dpdl, {}),
            row(98, 300, 165, st_drw_me_key_prockey_dpdl, {}), row(98, 400, 165, st_drw_me_key_prockey_dpdl, {})});
    // Arguments other than 0 are accepted and change nothing.
    for (int n : {-1, 1, 5})
        EXPECT_EQ(GL_ST_area_update_draw(n), 0);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(ST_GetBox(i)->redraw, 0);
    EXPECT_EQ(GL_ST_area_update_draw(0), 0);
    EXPECT_EQ(ST_GetBox(0)->redraw, 0);
    EXPECT_EQ(ST_GetBox(1)->redraw, 0);
    EXPECT_EQ(ST_GetBox(2)->redraw, 1);
    EXPECT_EQ(ST_GetBox(3)->redraw, 0);
    // The row of the box found is left in this table with an end row behind it. Its bottom edge is
    // 165 + 89 = 254.
    EXPECT_EQ(st_tbl_sel_check[0].id, 98);
    EXPECT_EQ(st_tbl_sel_check[0].x1, 300);
    EXPECT_EQ(st_tbl_sel_check[0].y2, 254);
    EXPECT_EQ(st_tbl_sel_check[1].id, -1);
}

TEST_F(StatusObject, AreaUpdateDrawWithoutMatchingBox)
{
    dual_link(false);
    // In single link the row with id 98 is skipped at creation, so there is no box to find and the
    // request must pass without effect.
    create({row(98, 300, 165, st_drw_me_key_prockey_dpdl, {}), row(1, 100, 75, note_draw, {})});
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(GL_ST_area_update_draw(0), 0);
    EXPECT_EQ(ST_GetBox(0)->redraw, 0);
}

TEST_F(StatusObject, DrawKeepsLastKnownValues)
{
    // With this status set and a jump page in the row, the first tick draws the box before a value
    // has come. That is how the draw gets to run with empty values.
    GL_ProcStatus[1] = 1;
    GL_NowPage = 0x11110000;
    create({row(1, 100, 75, keeping_draw, {"Info@K@A"}, 0x11120000)});
    ST_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_TRUE(Shown.empty());
    notify("Info@K@A", "one");
    ST_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(Shown, (std::vector<std::string>{"one"}));
    // The new box starts empty, so the second "one" can only come from the copy kept by the draw.
    create({row(1, 100, 75, keeping_draw, {"Info@K@A"}, 0x11120000)});
    ST_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(Shown, (std::vector<std::string>{"one", "one"}));
}

TEST_F(StatusObject, ProcessedKeyDualLinkFrame)
{
    auto box = std::make_unique<StatusBox>();
    *box = StatusBox{};
    box->id = 98;
    box->x1 = 300, box->y1 = 165, box->x2 = 399, box->y2 = 254;
    GL_NowPage = 0x12350000;
    ktr_strncpy(box->value[0], "11113333", sizeof box->value[0]);
    EXPECT_EQ(st_drw_me_key_prockey_dpdl(box.get()), 0);
    EXPECT_EQ(screen.pixel(300, 165), 0x100E18u);
    EXPECT_EQ(screen.pixel(302, 200), 0xE48B1Bu);
    // Without values it draws from its copy.
    TDL_FillRectS(300, 165, 399, 254, 0x123456);
    box->value[0][0] = 0;
    // The values drawn are the same as before, so the other colour at 302,200 follows from the
    // page shown.
    GL_NowPage = 0x12110000;
    EXPECT_EQ(st_drw_me_key_prockey_dpdl(box.get()), 0);
    EXPECT_EQ(screen.pixel(300, 165), 0x100E18u);
    EXPECT_EQ(screen.pixel(302, 200), 0x4D4D4Du);
}


// ---- drawing primitives (synthetic font: glyphs 6 wide, solid blocks)

// A standard box at 100,75 on a black screen.
std::unique_ptr<StatusBox> plain_box()
{
    auto box = std::make_unique<StatusBox>();
    *box = StatusBox{};
    box->id = 1;
    box->x1 = 100, box->y1 = 75, box->x2 = 199, box->y2 = 164;
    // The black screen lets the tests count white pixels as the work of the one call they make. It
    // also means that a second box wipes the first one's picture.
    TDL_FillRectS(0, 0, 799, 599, 0);
    return box;
}

// Both ends are included, so 126 to 174 can give up to 49.
int white_in_row(const menu_kit::Screen &s, int y, int from, int to)
{
    int n = 0;
    for (int x = from; x <= to; x++)
        n += s.pixel(x, y) == 0xFFFFFFu;
    return n;
}

struct SquareCase {
    const char *text;
    int first_row_white; // white pixels inside the square on the first text row (y1+38); -1 some
    int top_row_white;   // the same on y1+34, above a one-line caption
};
// The counts are glyphs times 6 pixels: "Preset" gives 36, "ABCD" 24 and "Pst Col" 42. Without a
// blank to break at, the second line takes the last nine characters and the first keeps the rest,
// 13 - 9 = 4. A caption on two lines starts high enough to cover y1+34, which a single line leaves
// black.
const SquareCase kSquares[] = {
    {"Super Mix", -1, 0},          // nine characters stay on one line
    {"Preset Color Mix", 36, 36},  // "Preset" over "Color Mix"
    {"ABCDEFGHIJKLM", 24, 24},     // no blank: "ABCD" over the rest
    {"Pst Col\nMix", 42, 42},      // a short caption split at its line feed
};

TEST_F(StatusObject, CentreSquareCaptionLines)
{
    for (const SquareCase &c : kSquares) {
        auto box = plain_box();
        st_drw_center_image_square(box.get(), c.text, 0);
        if (c.first_row_white < 0)
            EXPECT_GT(white_in_row(screen, 75 + 43, 127, 172), 0) << c.text;
        else
            EXPECT_EQ(white_in_row(screen, 75 + 38, 127, 172), c.first_row_white) << c.text;
        EXPECT_EQ(white_in_row(screen, 75 + 34, 127, 172), c.top_row_white) << c.text;
    }
}

TEST_F(StatusObject, ThirteenCharactersKeepEveryCharacter)
{
    auto box = plain_box();
    st_drw_status_strings_wide(box.get(), "ABCDEFGHIJKLM", 0);
    // "ABCD" on the first row, the nine others on the second.
    EXPECT_EQ(white_in_row(screen, 75 + 38, 100, 199), 24);
    // 24 + 54 = 78 pixels, which is 13 glyphs of 6, so no character is lost at the break.
    EXPECT_EQ(white_in_row(screen, 75 + 50, 100, 199), 54);
}

struct CrossCase {
    int h, v, px, py;
};
// The middle is 50,44 in the box. 200 to the right moves the cross 24 pixels, and 200 upwards
// moves it 18, with y falling as v grows: h 200 and v -200 give 50 + 24 = 74 and 44 + 18 = 62.
// These are also the ends of the two lines.
const CrossCase kCrosses[] = {{0, 0, 50, 44}, {200, -200, 74, 62}, {-200, 200, 26, 26}};

TEST_F(StatusObject, WipePositionCross)
{
    for (const CrossCase &c : kCrosses) {
        auto box = plain_box();
        st_drw_center_image_wipe_position(box.get(), c.h, c.v);
        // The corners of the 3 by 3 outline around the cross.
        EXPECT_EQ(screen.pixel(100 + c.px - 1, 75 + c.py - 1), 0xFFFFFFu) << c.h;
        EXPECT_EQ(screen.pixel(100 + c.px + 1, 75 + c.py + 1), 0xFFFFFFu) << c.h;
        // The two lines through it: 49 pixels across, 37 down.
        EXPECT_EQ(white_in_row(screen, 75 + c.py, 126, 174), 49) << c.h;
        int down = 0;
        for (int y = 75 + 26; y <= 75 + 62; y++)
            down += screen.pixel(100 + c.px, y) == 0xFFFFFFu;
        EXPECT_EQ(down, 37) << c.h;
    }
}

TEST_F(StatusObject, MaskBoxPicture)
{
    auto box = plain_box();
    // The full range fills 48 by 36 pixels, from 126,101 to 173,136; the pixels just outside must
    // stay black.
    st_drw_center_image_effect_mainmask_box(box.get(), 0, 100, -100, 100, -100);
    EXPECT_EQ(screen.pixel(126, 101), 0xFFFFFFu);
    EXPECT_EQ(screen.pixel(173, 136), 0xFFFFFFu);
    EXPECT_EQ(screen.pixel(125, 101), 0u);
    EXPECT_EQ(screen.pixel(174, 137), 0u);
    box = plain_box();
    // With these limits no white may appear anywhere in the box, neither picture nor outline.
    st_drw_center_image_effect_mainmask_box(box.get(), 0, 50, -100, 100, 50);
    for (int y = 75; y <= 164; y++)
        EXPECT_EQ(white_in_row(screen, y, 100, 199), 0);
}

TEST_F(StatusObject, WideLabelsStartEqualsAt45)
{
    for (int small : {0, 1}) {
        s_font = small;
        auto box = plain_box();
        StatusLines l{};
        l.count = 2;
        l.label[0] = "WWWWWW";
        l.value[0] = "On";
        l.label[1] = "W";
        l.value[1] = "Off";
        st_drw_status_values(box.get(), &l);
        // The character step is 8 in the normal font and 6 in the small one, so the values start
        // at 45 + 16 = 61 or 45 + 12 = 57. The right end adds 18 for the three glyphs of "Off" and
        // half a step, which gives 83 or 78.
        int p = small ? 6 : 8;
        EXPECT_EQ(l.value_left, 45 + 2 * p) << small;
        EXPECT_EQ(l.value_right, 45 + 2 * p + 18 + p / 2) << small;
        st_drw_status_values_keyAssign(box.get(), &l);
        EXPECT_EQ(l.value_left, 45 + 2 * p) << small;
    }
    // The font choice is global and would carry over into the tests that follow.
    s_font = 0;
}

TEST_F(StatusObject, SmallFontShortensBands)
{
    for (int small : {0, 1}) {
        s_font = small;
        auto box = plain_box();
        st_drw_under_strings(box.get(), "Cut", 1);
        // The band reaches y1+83 in the normal font and ends above it in the small one, while
        // y1+81 is white in both.
        EXPECT_EQ(screen.pixel(136, 75 + 83), small ? 0u : 0xFFFFFFu) << small;
        EXPECT_EQ(screen.pixel(136, 75 + 81), 0xFFFFFFu) << small;
        box = plain_box();
        st_drw_status_strings_wide(box.get(), "Key", 1);
        EXPECT_EQ(white_in_row(screen, 75 + 43, 100, 199) > 0, !small) << small;
    }
    s_font = 0;
}

} // namespace
