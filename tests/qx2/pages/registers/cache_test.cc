// The register cache: list notifications in, entries and reports out, bad
// notifications logged and dropped with the cache unchanged.
#include "tests/qx2/support/cache_kit.h"

#include "qx2/objects/dw.h"
#include "qx2/pages/registers/regcache_hooks.h"

#include <functional>

namespace cache_kit {
namespace {

// The accessors of one kind.
struct Kind {
    // Goes into the trace text when a table of kinds is walked, so that a failing row can be told
    // apart.
    const char *name;
    // The four accessors take a region and an index, both counted from 0, so register number 12 of
    // the first region is read at (0, 11). The wipe banks take a group in place of the region.
    int (*exist)(int, int);
    int (*lock)(int, int);
    const char *(*reg_name)(int, int);
    // Null as long as no text is stored, whereas the name accessor gives an empty string in that
    // case. Check for null before making a std::string of it.
    const char *(*tally)(int, int);
};

// The initializers go by position, and the first two function pointers have the same type, as have
// the last two. Swapping exist with lock, or name with tally, would compile and only show as wrong
// test results.
const Kind kEffect = {"effect", Register_Exist_Effect, Register_Lock_Effect, Register_Name_Effect, Register_Tally_Effect};
const Kind kEff100 = {"eff100", Register_Exist_Eff100, Register_Lock_Eff100, Register_Name_Eff100, Register_Tally_Eff100};
const Kind kEff200 = {"eff200", Register_Exist_Eff200, Register_Lock_Eff200, Register_Name_Eff200, Register_Tally_Eff200};
const Kind kEff300 = {"eff300", Register_Exist_Eff300, Register_Lock_Eff300, Register_Name_Eff300, Register_Tally_Eff300};
const Kind kSnapshot = {"snapshot", Register_Exist_Snapshot, Register_Lock_Snapshot, Register_Name_Snapshot, Register_Tally_Snapshot};
const Kind kWipeSS = {"wipess", Register_Exist_WipeSS, Register_Lock_WipeSS, Register_Name_WipeSS, Register_Tally_WipeSS};
const Kind kVQESS = {"vqess", Register_Exist_VQESS, Register_Lock_VQESS, Register_Name_VQESS, Register_Tally_VQESS};
const Kind kKeySS = {"keyss", Register_Exist_KeySS, Register_Lock_KeySS, Register_Name_KeySS, Register_Tally_KeySS};
const Kind kShotbox = {"shotbox", Register_Exist_Shotbox, Register_Lock_Shotbox, Register_Name_Shotbox, Register_Tally_Shotbox};
const Kind kMacro = {"macro", Register_Exist_Macro, Register_Lock_Macro, Register_Name_Macro, Register_Tally_Macro};

// Every entry of the cache written out, to see that a dropped notification
// changed nothing.
std::string digest()
{
    // Entries are written in a fixed order, so two digests are equal only if the written text is
    // the same throughout. A null text is written as "(null)", which keeps an entry without text
    // distinct from one with an empty text.
    std::string d;
    auto add = [&](const RegisterCacheEntry &e) {
        d += std::to_string(e.exist) + std::to_string(e.lock) + e.name + "|" + (e.data ? e.data : "(null)") + ";";
    };
    for (auto &r : RegEffect)
        for (auto &e : r)
            add(e);
    // In this list the three arrays decay to pointers to their first group, which loses the number
    // of groups. The loop below therefore needs REG_EFFXXX_GROUPS, while each a[g] is still a real
    // array and can be walked by range.
    for (auto *a : {RegEff100, RegEff200, RegEff300})
        for (int g = 0; g < REG_EFFXXX_GROUPS; g++)
            for (auto &e : a[g])
                add(e);
    for (auto &r : RegSnapshot)
        for (auto &e : r)
            add(e);
    for (auto &r : RegWipeSS)
        for (auto &e : r)
            add(e);
    for (auto &r : RegVQESS)
        for (auto &e : r)
            add(e);
    for (auto &r : RegKeySS)
        for (auto &e : r)
            add(e);
    // Shotbox and macro registers have a single region, so only row 0 is walked.
    for (auto &e : RegShotbox[0])
        add(e);
    for (auto &e : RegMacro[0])
        add(e);
    // Clip events are held by user, frame memory and register. They have no stored text to
    // compare, so the parsed fields are written one by one.
    for (auto &u : SSClipEvent)
        for (auto &f : u)
            for (auto &c : f)
                d += std::to_string(c.event) + std::to_string(c.auto_play) + std::to_string(c.loop) + c.name + "," +
                     std::to_string(c.start_tc) + "," + std::to_string(c.stop_tc) + ";";
    // The report switch is part of the digest too, so a dropped notification that turned reporting
    // on or off would also be noticed.
    return d + std::to_string(StatusReport);
}

// Builds a shotbox value of 44 fields, the smallest count that is taken. Fields 0 to 2 are number,
// name and mark, the rest are entries. A filled_entry of -1 matches no field and leaves all
// entries empty, which the cache reads as an absent register; 43 fills the very last field.
std::string shotbox_value(int number, const std::string &name, const std::string &mark, int filled_entry)
{
    return fields(44, [&](int i) -> std::string {
        if (i == 0)
            return std::to_string(number);
        if (i == 1)
            return name;
        if (i == 2)
            return mark;
        // Reached only for fields 3 and up, so a filled_entry of 0 to 2 would have no effect.
        if (i == filled_entry)
            return "0101";
        return "";
    });
}

// One accepted notification: what it sets and what it reports.
struct Taken {
    const char *what;
    // Dual link changes which group a VQE region falls into, so it is part of the input: VQE3 with
    // 150 lands in group 1 with it and in group 0 without.
    bool dual;
    std::string path, value;
    const Kind *kind;
    // The expected place in the cache. The index is the register number less 1; in the wipe banks
    // the hundreds are taken off first, so 399 becomes bank 300, index 98.
    int region, index;
    // The mark E makes exist 0 but still leaves the name and the text in the entry. The mark L
    // makes lock 1. Where they stand depends on the kind: snapshots carry either one in field 2,
    // effects and macros have E in field 1 and L in field 3.
    int exist, lock;
    // The name as stored, which may be shorter than the one sent: register names keep 11
    // characters, so the 20-character row ends at K.
    const char *name;
    Report report;
};

// The last rows cover lenient parsing. Blanks after a comma are skipped, so " L" still locks. A
// number may have leading blanks, a plus sign and trailing letters: "  +17abc" reads as 17 and
// lands at index 16.
const std::vector<Taken> &taken_rows()
{
    // For VQE regions the number picks the array. 99 on VQE1 stays in the effect array at region
    // 16, index 98, while 150, 201 and 399 go to the 100, 200 and 300 banks at indexes 49, 0 and
    // 98. Dev and P-Bus regions have no such banks: Dev5 with 250 is simply index 249 of region
    // 28.
    static const std::vector<Taken> rows = {
        {"snapshot list, seven fields", false, "Snapshot@Snapshot@Attribute@M/E-1@List", "12,Opening,,0000,30,,n", &kSnapshot, 0, 11,
         1, 0, "Opening", {REGREPORT_SNAPSHOT, 0, 11, 0}},
        {"snapshot L: locked and present", false, "Snapshot@Snapshot@Attribute@M/E-2@List", "5,Locked,L,,30,,n", &kSnapshot, 1, 4, 1,
         1, "Locked", {REGREPORT_SNAPSHOT, 1, 4, 0}},
        {"snapshot E: absent, unlocked", false, "Snapshot@Snapshot@Attribute@User3@List", "99,Gone,E,,30,,n", &kSnapshot, 10, 98, 0, 0,
         "Gone", {REGREPORT_SNAPSHOT, 10, 98, 0}},
        {"snapshot RTR", false, "Snapshot@Snapshot@Attribute@RTR@List", "1,Router,,01,0,,", &kSnapshot, 24, 0, 1, 0, "Router",
         {REGREPORT_SNAPSHOT, 24, 0, 0}},
        {"master snapshot", false, "Snapshot@Master Snapshot@Store/Recall@List",
         fields(29, [](int i) -> std::string { return i == 0 ? "7" : i == 1 ? "Master" : i == 3 ? "L" : ""; }), &kSnapshot, 25, 6, 1, 1,
         "Master", {REGREPORT_SNAPSHOT, 25, 6, 0}},
        {"master snapshot E", false, "Snapshot@Master Snapshot@Store/Recall@List",
         fields(29, [](int i) -> std::string { return i == 0 ? "8" : i == 1 ? "Empty" : i == 2 ? "E" : ""; }), &kSnapshot, 25, 7, 0, 0,
         "Empty", {REGREPORT_SNAPSHOT, 25, 7, 0}},
        {"VQE3 150 in dual link", true, "Effect@Effect@Attribute@List@VQE3", "150,,Wipe,,,0", &kEff100, 1, 49, 1, 0, "Wipe",
         {REGREPORT_EFF100, 1, 49, 0}},
        {"VQE3 150 otherwise", false, "Effect@Effect@Attribute@List@VQE3", "150,,Wipe,,,0", &kEff100, 0, 49, 1, 0, "Wipe",
         {REGREPORT_EFF100, 0, 49, 0}},
        {"VQE8 201 otherwise", false, "Effect@Effect@Attribute@List@VQE8", "201,,Two,L,,0", &kEff200, 1, 0, 1, 1, "Two",
         {REGREPORT_EFF200, 1, 0, 0}},
        {"VQE7 399 in dual link", true, "Effect@Effect@Attribute@List@VQE7", "399,E,Three,,,0", &kEff300, 3, 98, 0, 0, "Three",
         {REGREPORT_EFF300, 3, 98, 0}},
        {"VQE1 99 in the effect array", false, "Effect@Effect@Attribute@List@VQE1", "99,,Low,,,0", &kEffect, 16, 98, 1, 0, "Low",
         {REGREPORT_EFFECT, 16, 98, 0}},
        {"Dev5 250", false, "Effect@Effect@Attribute@List@Dev5", "250,,Device,,,0", &kEffect, 28, 249, 1, 0, "Device",
         {REGREPORT_EFFECT, 28, 249, 0}},
        {"P-Bus 120", false, "Effect@Effect@Attribute@List@P-Bus", "120,,Bus,L,D,3", &kEffect, 36, 119, 1, 1, "Bus",
         {REGREPORT_EFFECT, 36, 119, 0}},
        {"M/E-1 effect E", false, "Effect@Effect@Attribute@List@M/E-1", "1,E,,,,0", &kEffect, 0, 0, 0, 0, "", {REGREPORT_EFFECT, 0, 0, 0}},
        {"master timeline", false, "Effect@Master Timeline@Store/Recall@List",
         fields(42, [](int i) -> std::string { return i == 0 ? "3" : i == 1 ? "Timeline" : ""; }), &kEffect, 39, 2, 1, 0, "Timeline",
         {REGREPORT_EFFECT, 39, 2, 0}},
        {"wipe snapshot", false, "Snapshot@Wipe Snapshot@P/P@List", "10,Wiper,", &kWipeSS, 3, 9, 1, 0, "Wiper", {REGREPORT_WIPESS, 3, 9, 0}},
        {"VQE snapshot Sub", false, "Snapshot@VQE Snapshot@M/E-2 Sub@List", "1,V,L", &kVQESS, 5, 0, 1, 1, "V", {REGREPORT_VQESS, 5, 0, 0}},
        {"key snapshot M/E-2 Key3", false, "Snapshot@Key Snapshot@Attribute@M/E-2@Key3@List", "4,Keyed,E", &kKeySS, 6, 3, 0, 0, "Keyed",
         {REGREPORT_KEYSS, 6, 3, 0}},
        {"shotbox 44 fields, entries empty", false, "Shotbox@Register@Store/Recall@List", shotbox_value(2, "Named", "", -1), &kShotbox, 0,
         1, 0, 0, "Named", {REGREPORT_SHOTBOX, 0, 1, 0}},
        {"shotbox with entry 43", false, "Shotbox@Register@Store/Recall@List", shotbox_value(99, "Full", "L", 43), &kShotbox, 0, 98, 1, 1,
         "Full", {REGREPORT_SHOTBOX, 0, 98, 0}},
        {"macro 250", false, "Macro@Register@List", "250,,Macro Name,L", &kMacro, 0, 249, 1, 1, "Macro Name", {REGREPORT_MACRO, 0, 249, 0}},
        {"macro E", false, "Macro@Register@List", "1,E,None,", &kMacro, 0, 0, 0, 0, "None", {REGREPORT_MACRO, 0, 0, 0}},
        {"20-character name", false, "Snapshot@Snapshot@Attribute@M/E-3@List", "3,ABCDEFGHIJKLMNOPQRST,,,30,,n", &kSnapshot, 2, 2, 1, 0,
         "ABCDEFGHIJK", {REGREPORT_SNAPSHOT, 2, 2, 0}},
        {"blank after comma", false, "Snapshot@Snapshot@Attribute@M/E-1@List", "4, Spaced, L,,30,,n", &kSnapshot, 0, 3, 1, 1, "Spaced",
         {REGREPORT_SNAPSHOT, 0, 3, 0}},
        {"number with blanks and sign", false, "Macro@Register@List", "  +17abc,,Signed,", &kMacro, 0, 16, 1, 0, "Signed",
         {REGREPORT_MACRO, 0, 16, 0}},
    };
    return rows;
}


class CacheTaken : public CacheTest {};

TEST_F(CacheTaken, EntriesAndReports)
{
    for (const Taken &r : taken_rows()) {
        SCOPED_TRACE(r.what);
        // Each row starts from an empty cache, so an entry left by an earlier row can't make a
        // later one pass.
        Register_ResetCache();
        // Must come before the notification, because the group is chosen when the notification is
        // taken.
        dual_link(r.dual);
        Register_StatusReport(1);
        // Cleared last, so that the count of one below covers nothing but the notification of this
        // row.
        reports().clear();
        notify(r.path, r.value);
        EXPECT_EQ(r.kind->exist(r.region, r.index), r.exist);
        EXPECT_EQ(r.kind->lock(r.region, r.index), r.lock);
        EXPECT_STREQ(r.kind->reg_name(r.region, r.index), r.name);
        // Stops here on null, since building a std::string from a null pointer in the next check
        // is undefined.
        ASSERT_NE(r.kind->tally(r.region, r.index), nullptr);
        // The text is the whole value exactly as sent, even where the name was cut or blanks were
        // skipped.
        EXPECT_EQ(std::string(r.kind->tally(r.region, r.index)), r.value);
        // An assertion rather than an expectation, because the next check reads element 0.
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_TRUE(reports()[0] == r.report) << reports()[0].kind << " " << reports()[0].bx << " " << reports()[0].cx << " "
                                             << reports()[0].dx;
    }
}

// The newest notification replaces name, marks and text.
TEST_F(CacheTaken, ReplacesText)
{
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", "12,First,L,,30,,n");
    // Same register, with E where L was. Both flags must come out as 0: the marks are set afresh
    // from the new value and not added to the old ones.
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", "12,Second,E,,31,,n");
    EXPECT_EQ(Register_Exist_Snapshot(0, 11), 0);
    EXPECT_EQ(Register_Lock_Snapshot(0, 11), 0);
    EXPECT_STREQ(Register_Name_Snapshot(0, 11), "Second");
    EXPECT_STREQ(Register_Tally_Snapshot(0, 11), "12,Second,E,,31,,n");
}

// Two VQE regions of one group share its entries: the last one wins.
TEST_F(CacheTaken, SharedGroupLastWins)
{
    // Number 101 is index 0 of the 100 bank for both regions, so the second notification
    // overwrites the first.
    notify("Effect@Effect@Attribute@List@VQE1", "101,,One,,,0");
    notify("Effect@Effect@Attribute@List@VQE4", "101,,Four,,,0");
    EXPECT_STREQ(Register_Name_Eff100(0, 0), "Four");
    EXPECT_EQ(Register_Eff_Group("VQE4"), 0);
    EXPECT_EQ(Register_Eff_Group("VQE5"), 1);
    // A region without wipe banks has no group and gives -1.
    EXPECT_EQ(Register_Eff_Group("M/E-1"), -1);
    // Without dual link four VQE regions share a group, so VQE4 is in 0 and VQE5 in 1. With it
    // only two do, which moves VQE4 to group 1 and VQE8 to group 3.
    dual_link(true);
    EXPECT_EQ(Register_Eff_Group("VQE4"), 1);
    EXPECT_EQ(Register_Eff_Group("VQE8"), 3);
}

// While the report is off the cache still takes the notification.
TEST_F(CacheTaken, NoReportWhileOff)
{
    Register_StatusReport(0);
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", "12,Quiet,,,30,,n");
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(Register_Exist_Snapshot(0, 11), 1);
}

// Before any notification: no text, an empty name.
TEST_F(CacheTaken, EmptyAtStart)
{
    // The null text tells a register that was not yet notified from one whose notification had an
    // empty name.
    EXPECT_EQ(Register_Tally_Snapshot(0, 0), nullptr);
    ASSERT_NE(Register_Name_Snapshot(0, 0), nullptr);
    EXPECT_STREQ(Register_Name_Snapshot(0, 0), "");
    EXPECT_EQ(Register_Exist_Snapshot(0, 0), 0);
}

// Indexes outside the arrays read as empty registers.
TEST_F(CacheTaken, OutOfRangeAccessors)
{
    // Fills region 0, index 0 with a visible entry. An accessor that pulled a bad region or index
    // back to 0 would then return "One" instead of an empty register.
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", "1,One,,,30,,n");
    // The rows sit just past an end of each array, either at -1 or at the first index beyond.
    // Snapshot region 26 follows the master snapshot at 25, effect region 40 follows the master
    // timeline at 39, and group 4 follows the last wipe group.
    struct Row {
        const Kind *kind;
        int region, index;
    } rows[] = {{&kSnapshot, -1, 0}, {&kSnapshot, 26, 0}, {&kSnapshot, 0, 99}, {&kSnapshot, 0, -1}, {&kEffect, 40, 0},
                {&kEffect, 0, 250}, {&kEff100, 4, 0}, {&kEff200, 0, 99}, {&kEff300, -1, 0}, {&kWipeSS, 8, 0},
                {&kVQESS, 0, 10}, {&kKeySS, 16, 0}, {&kKeySS, 0, 4}, {&kShotbox, 1, 0}, {&kShotbox, 0, 99},
                {&kMacro, 0, 250}, {&kMacro, 1, 0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.kind->name) + " " + std::to_string(r.region) + " " + std::to_string(r.index));
        EXPECT_EQ(r.kind->exist(r.region, r.index), 0);
        EXPECT_EQ(r.kind->lock(r.region, r.index), 0);
        EXPECT_STREQ(r.kind->reg_name(r.region, r.index), "");
        EXPECT_EQ(r.kind->tally(r.region, r.index), nullptr);
    }
    // The three clip-event calls each put a different argument out of range: the user, the frame
    // memory and then the register.
    EXPECT_EQ(ClipEvent_Tally_Event(8, 0, 0), 0);
    EXPECT_STREQ(ClipEvent_Tally_Name(0, -1, 0), "");
    EXPECT_EQ(ClipEvent_Tally_Start_TC(0, 0, 99), 0);
}

// ---- dropped notifications ----------------------------------------------

struct Dropped {
    const char *what;
    std::string path, value;
    // Null means that the notification must be passed by without a log line, as for paths that are
    // no register list.
    const char *logged; // a piece of the log line
};

const std::vector<Dropped> &dropped_rows()
{
    // Most rows spoil one thing and leave the rest valid, so the logged reason is the one meant.
    // "Not taken" is for a number the region has no place for: VQE3 refuses 100 and 200, which
    // would have no index in a bank. "Out of range" is for numbers outside the kind altogether,
    // such as 400 or 0; "abc" ends there too. In the last row the cut loses the comma after the
    // 200 letters, and with it the third field.
    static const std::vector<Dropped> rows = {
        {"temporary duration item is not a list", "Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration", "12,Name,,,30,,n", nullptr},
        {"unknown path", "Snapshot@Snapshot@Other@M/E-1@List", "12,Name,,,30,,n", nullptr},
        {"VQE3 100", "Effect@Effect@Attribute@List@VQE3", "100,,Wipe,,,0", "register number 100 not taken"},
        {"VQE3 200", "Effect@Effect@Attribute@List@VQE3", "200,,Wipe,,,0", "register number 200 not taken"},
        {"VQE3 400", "Effect@Effect@Attribute@List@VQE3", "400,,Wipe,,,0", "out of range"},
        {"Dev5 251", "Effect@Effect@Attribute@List@Dev5", "251,,Device,,,0", "register number 251 not taken"},
        {"M/E-1 100", "Effect@Effect@Attribute@List@M/E-1", "100,,Effect,,,0", "register number 100 not taken"},
        {"effect number 0", "Effect@Effect@Attribute@List@M/E-1", "0,,Effect,,,0", "out of range"},
        {"effect negative", "Effect@Effect@Attribute@List@M/E-1", "-3,,Effect,,,0", "out of range"},
        {"effect five fields", "Effect@Effect@Attribute@List@M/E-1", "1,,Effect,,", "5 fields, 6 needed"},
        {"effect unknown region", "Effect@Effect@Attribute@List@M/E-9", "1,,Effect,,,0", "unknown region \"M/E-9\""},
        {"effect region case counts", "Effect@Effect@Attribute@List@vqe3", "150,,Wipe,,,0", "unknown region \"vqe3\""},
        {"snapshot six fields", "Snapshot@Snapshot@Attribute@M/E-1@List", "12,Name,,,30,", "6 fields, 7 needed"},
        {"snapshot 100", "Snapshot@Snapshot@Attribute@M/E-1@List", "100,Name,,,30,,n", "out of range"},
        {"snapshot no digits", "Snapshot@Snapshot@Attribute@M/E-1@List", "abc,Name,,,30,,n", "out of range"},
        {"snapshot unknown region", "Snapshot@Snapshot@Attribute@Dev1@List", "1,Name,,,30,,n", "unknown region \"Dev1\""},
        {"master snapshot 28 fields", "Snapshot@Master Snapshot@Store/Recall@List", fields(28, [](int i) { return i ? "" : "1"; }),
         "28 fields, 29 needed"},
        {"master timeline 41 fields", "Effect@Master Timeline@Store/Recall@List", fields(41, [](int i) { return i ? "" : "1"; }),
         "41 fields, 42 needed"},
        {"master timeline 100", "Effect@Master Timeline@Store/Recall@List", fields(42, [](int i) { return i ? "" : "100"; }),
         "out of range"},
        {"wipe snapshot 11", "Snapshot@Wipe Snapshot@M/E-1@List", "11,Name,", "out of range"},
        {"wipe snapshot two fields", "Snapshot@Wipe Snapshot@M/E-1@List", "1,Name", "2 fields, 3 needed"},
        {"wipe snapshot region User1", "Snapshot@Wipe Snapshot@User1@List", "1,Name,", "unknown region \"User1\""},
        {"VQE snapshot 0", "Snapshot@VQE Snapshot@M/E-1@List", "0,Name,", "out of range"},
        {"key snapshot 5", "Snapshot@Key Snapshot@Attribute@M/E-1@Key1@List", "5,Name,", "out of range"},
        {"key snapshot Key5", "Snapshot@Key Snapshot@Attribute@M/E-1@Key5@List", "1,Name,", "unknown region \"M/E-1@Key5\""},
        {"shotbox 43 fields", "Shotbox@Register@Store/Recall@List", fields(43, [](int i) { return i ? "" : "1"; }), "43 fields, 44 needed"},
        {"shotbox 100", "Shotbox@Register@Store/Recall@List", shotbox_value(100, "N", "", 5), "out of range"},
        {"macro 251", "Macro@Register@List", "251,,Macro Name,L", "out of range"},
        {"macro three fields", "Macro@Register@List", "1,,Name", "3 fields, 4 needed"},
        {"clip seven fields", "Snapshot@Snapshot@Clip Event@User1@List", "FM1,1,ON,ON,ON,Clip,10", "7 fields, 8 needed"},
        {"clip unknown frame memory", "Snapshot@Snapshot@Clip Event@User1@List", "FM9,1,ON,ON,ON,Clip,10,20",
         "unknown frame memory \"FM9\""},
        {"clip unknown user", "Snapshot@Snapshot@Clip Event@User9@List", "FM1,1,ON,ON,ON,Clip,10,20", "unknown user region \"User9\""},
        {"clip register 100", "Snapshot@Snapshot@Clip Event@User1@List", "FM1,100,ON,ON,ON,Clip,10,20", "out of range"},
        {"clip register 0", "Snapshot@Snapshot@Clip Event@User1@List", "FM1,0,ON,ON,ON,Clip,10,20", "out of range"},
        {"cut leaves too few fields", "Snapshot@Wipe Snapshot@M/E-1@List", "1," + std::string(200, 'x') + ",", "2 fields, 3 needed"},
    };
    return rows;
}

class CacheDropped : public CacheTest {};

TEST_F(CacheDropped, CacheUnchangedAndLogged)
{
    // Something in every array first, so a stray write would show.
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", "12,Kept,L,,30,,n");
    // Lands in the 100 bank, group 0, index 49, as dual link is not on.
    notify("Effect@Effect@Attribute@List@VQE3", "150,,Wipe,,,0");
    notify("Macro@Register@List", "250,,Kept,L");
    notify("Snapshot@Snapshot@Clip Event@User1@List", "FM1,1,ON,OFF,ON,Clip,10,20");
    // Reporting is on, so an empty report list below shows that the notification was dropped and
    // not merely that reports were off.
    Register_StatusReport(1);
    for (const Dropped &r : dropped_rows()) {
        SCOPED_TRACE(r.what);
        // Taken anew for each row, so a row that does change the cache fails alone and not every
        // row after it.
        std::string before = digest();
        reports().clear();
        // The log grows over the whole loop. Remembering its length lets the row look only at what
        // it added itself.
        size_t log_before = log().size();
        notify(r.path, r.value);
        EXPECT_EQ(digest(), before);
        EXPECT_TRUE(reports().empty());
        std::string added = log().substr(log_before);
        // Without an expected piece the row demands that nothing at all was logged.
        if (r.logged)
            EXPECT_NE(added.find(r.logged), std::string::npos) << added;
        else
            EXPECT_EQ(added, "");
    }
}

// Other messages than notifications, and null texts, are passed by.
TEST_F(CacheDropped, OtherMessages)
{
    std::string before = digest();
    EXPECT_EQ(RegisterProc(MSG_TICK, 10, 0, 0, 0), 0);
    // The null cases come in turn: first no path and no value, then a valid path without a value.
    EXPECT_EQ(RegisterProc(MSG_COMMAND, 0, 0, 0, 0), 0);
    EXPECT_EQ(RegisterProc(MSG_COMMAND, MsgArg("Macro@Register@List"), 0, 0, 0), 0);
    // Path and value here would make a valid macro notification with four fields. Only the message
    // differs, so the message alone must keep it out of the cache.
    EXPECT_EQ(RegisterProc(LMSG_REGISTER, MsgArg("Macro@Register@List"), MsgArg("1,,N,"), 0, 0), 0);
    EXPECT_EQ(digest(), before);
}

// A value longer than the work buffer is split on its cut copy; the whole
// value is kept as the text.
TEST_F(CacheDropped, LongValueCutCopy)
{
    // The whole value has seven fields and would be taken. The cut copy holds the 9 leading
    // characters and 502 zeros, so the commas behind the zeros are lost.
    std::string value = "3,Long,L," + std::string(600, '0');
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", value + ",30,,n");
    // The cut at 511 characters leaves four fields: dropped.
    EXPECT_EQ(Register_Exist_Snapshot(0, 2), 0);
    // Here all six commas lie within the first 15 characters, so the cut copy still has seven
    // fields and only the last one is shortened. With the 600 letters the value is 615 characters
    // long, the length named in the log line below.
    std::string ok = "4,Long,L,,30,,n" + std::string(600, 'z');
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", ok);
    EXPECT_EQ(Register_Exist_Snapshot(0, 3), 1);
    EXPECT_EQ(Register_Lock_Snapshot(0, 3), 1);
    // All 615 characters must come back, which shows that the text is copied from the value itself
    // and not from the cut copy.
    EXPECT_EQ(std::string(Register_Tally_Snapshot(0, 3)), ok);
    EXPECT_NE(log().find("value of 615 characters read from its first 511"), std::string::npos) << log();
}

// A region path longer than the path buffer is cut before the region is
// looked up.
TEST_F(CacheDropped, LongPath)
{
    std::string before = digest();
    // The value is a valid snapshot with seven fields, so it is the region in the path that gets
    // this notification dropped.
    notify("Snapshot@Snapshot@Attribute@" + std::string(300, 'M') + "@List", "1,N,,,30,,n");
    EXPECT_EQ(digest(), before);
}

// ---- allocation failure -----------------------------------------------

void *no_memory(size_t) { return nullptr; }

// Lets a test make the cache's copies fail. The allocator is set for the whole cache, so it has to
// be put back before another test runs.
class CacheAlloc : public CacheTest {
protected:
    void TearDown() override
    {
        // Null brings back the normal allocator. Doing it here covers a test that left early on a
        // failed assertion, and doing it first lets the base class clean up with working memory.
        Register_SetAllocator(nullptr);
        CacheTest::TearDown();
    }
};

TEST_F(CacheAlloc, FailedCopyKeepsOldEntry)
{
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", "12,Before,L,,30,,n");
    Register_StatusReport(1);
    reports().clear();
    // Set only after the first notification, which needs memory for the entry that is to survive.
    Register_SetAllocator(no_memory);
    std::string before = digest();
    // Differs from the stored entry in name, mark and text. If any of them were written before the
    // copy is known to have succeeded, the digest would show a half-updated entry.
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", "12,After,E,,30,,n");
    EXPECT_EQ(digest(), before);
    EXPECT_STREQ(Register_Name_Snapshot(0, 11), "Before");
    EXPECT_EQ(Register_Lock_Snapshot(0, 11), 1);
    EXPECT_STREQ(Register_Tally_Snapshot(0, 11), "12,Before,L,,30,,n");
    EXPECT_TRUE(reports().empty());
    EXPECT_NE(log().find("no memory for a copy"), std::string::npos) << log();
    Register_SetAllocator(nullptr);
    // The same notification is taken once memory is back, so the failure leaves nothing behind
    // that blocks the register.
    notify("Snapshot@Snapshot@Attribute@M/E-1@List", "12,After,E,,30,,n");
    EXPECT_STREQ(Register_Name_Snapshot(0, 11), "After");
}

// ---- clip events ---------------------------------------------------------

class CacheClip : public CacheTest {};

TEST_F(CacheClip, Fields)
{
    Register_StatusReport(1);
    struct Row {
        const char *user, *value;
        // Counted from 0, unlike the names in the path and value: User8 with "FM8,5" is read at
        // (7, 7, 4).
        int u, fm, index;
        // Only the exact text "ON" counts as on. The second row sends "On" for the event and
        // expects 0, so the comparison minds case.
        int event, autoplay, loop;
        // Clip names have more room than register names: 31 characters are kept, so the
        // 36-character name ends at "01234".
        const char *name;
        int start, stop;
    } rows[] = {
        {"User1", "FM1,1,ON,ON,ON,Clip A,1001,2000", 0, 0, 0, 1, 1, 1, "Clip A", 1001, 2000},
        {"User2", "FM4,99,On,OFF,ON,B,0,-5", 1, 3, 98, 0, 0, 1, "B", 0, -5},
        {"User8", "FM8,5,OFF,ON,off,C,7,8", 7, 7, 4, 0, 1, 0, "C", 7, 8},
        {"User3", "FM2,2,ON,ON,ON,ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,1,2", 2, 1, 1, 1, 1, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 1, 2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        reports().clear();
        notify(std::string("Snapshot@Snapshot@Clip Event@") + r.user + "@List", r.value);
        EXPECT_EQ(ClipEvent_Tally_Event(r.u, r.fm, r.index), r.event);
        EXPECT_EQ(ClipEvent_Tally_AutoPlay(r.u, r.fm, r.index), r.autoplay);
        EXPECT_EQ(ClipEvent_Tally_Loop(r.u, r.fm, r.index), r.loop);
        EXPECT_STREQ(ClipEvent_Tally_Name(r.u, r.fm, r.index), r.name);
        EXPECT_EQ(ClipEvent_Tally_Start_TC(r.u, r.fm, r.index), r.start);
        EXPECT_EQ(ClipEvent_Tally_Stop_TC(r.u, r.fm, r.index), r.stop);
        ASSERT_EQ(reports().size(), 1u);
        // A clip-event report uses all three numbers: user, frame memory and register. The
        // parentheses around the Report are needed because the macro would otherwise split its
        // argument at the commas inside the braces.
        EXPECT_TRUE(reports()[0] == (Report{REGREPORT_CLIPEVENT, r.u, r.fm, r.index}));
    }
}

// Timecodes read as half, rounded down, while clip skip applies; 0 and
// negative values unchanged.
TEST_F(CacheClip, ClipSkipHalves)
{
    // Both events are stored before dual link comes on, so the halving has to happen on reading.
    notify("Snapshot@Snapshot@Clip Event@User1@List", "FM1,1,ON,ON,ON,A,1001,0");
    notify("Snapshot@Snapshot@Clip Event@User1@List", "FM1,2,ON,ON,ON,A,-7,3");
    dual_link(true);
    // Checks that dual link really brought clip skip on; the halved values below depend on it.
    ASSERT_EQ(isClipSkip(), 1);
    // 1001 / 2 is 500 with the remainder dropped, as 3 gives 1 further down. The -7 stays -7
    // instead of becoming -3.
    EXPECT_EQ(ClipEvent_Tally_Start_TC(0, 0, 0), 500);
    EXPECT_EQ(ClipEvent_Tally_Stop_TC(0, 0, 0), 0);
    EXPECT_EQ(ClipEvent_Tally_Start_TC(0, 0, 1), -7);
    EXPECT_EQ(ClipEvent_Tally_Stop_TC(0, 0, 1), 1);
    dual_link(false);
    ASSERT_EQ(isClipSkip(), 0);
    // The full 1001 is back, which a halved stored value could not give, as 500 doubled is only
    // 1000.
    EXPECT_EQ(ClipEvent_Tally_Start_TC(0, 0, 0), 1001);
    EXPECT_EQ(ClipEvent_Tally_Stop_TC(0, 0, 1), 3);
}

// ---- region bitmaps ------------------------------------------------------

class CacheAllRegion : public CacheTest {};

TEST_F(CacheAllRegion, MasterTimelineOnly)
{
    notify("Effect@Master Timeline@Store/Recall@List", fields(42, [](int i) -> std::string { return i == 0 ? "5" : i == 1 ? "T" : ""; }));
    // Makes sure the entry is there. Otherwise the empty bitmap below would prove nothing about
    // the master timeline being left out.
    ASSERT_EQ(Register_Exist_Effect(REG_EFFECT_MASTER_TIMELINE, 4), 1);
    std::array<uint8_t, 8> bits;
    // A pattern that is not zero shows that the call clears all eight bytes itself, even when no
    // region has the register.
    bits.fill(0xAA);
    EXPECT_EQ(Register_Exist_Effect_AllRegion(4, bits.data()), 0);
    EXPECT_EQ(bits, (std::array<uint8_t, 8>{}));
}

TEST_F(CacheAllRegion, Bytes)
{
    struct Row {
        std::vector<const char *> regions;
        int all;
        // Regions 0 to 35 go eight to a byte, lowest bit first: Dev1 and Dev8 are regions 24 and
        // 31, so byte 3 is 0x01 + 0x80 = 0x81. P-Bus, region 36, does not follow on as bit 4 of
        // byte 4 but has byte 5 to itself, and GPI and MACRO have bytes 6 and 7.
        std::array<uint8_t, 8> bits;
        // The EX variant keeps the byte layout but reports only the Dev regions and P-Bus. VQE2 is
        // therefore set in the first bitmap of its row and missing from the second.
        int ex;
        std::array<uint8_t, 8> ex_bits;
    } rows[] = {
        {{"M/E-1"}, 1, {0x01, 0, 0, 0, 0, 0, 0, 0}, 0, {}},
        {{"P/P Sub", "User8"}, 1, {0x80, 0x80, 0, 0, 0, 0, 0, 0}, 0, {}},
        {{"VQE2", "Dev1", "Dev8"}, 1, {0, 0, 0x02, 0x81, 0, 0, 0, 0}, 1, {0, 0, 0, 0x81, 0, 0, 0, 0}},
        {{"Dev9", "Dev12", "P-Bus"}, 1, {0, 0, 0, 0, 0x09, 1, 0, 0}, 1, {0, 0, 0, 0, 0x09, 1, 0, 0}},
        {{"GPI", "MACRO"}, 1, {0, 0, 0, 0, 0, 0, 1, 1}, 0, {}},
    };
    for (const Row &r : rows) {
        // Without the reset the regions of earlier rows would still have register 7 and add their
        // bits.
        Register_ResetCache();
        for (const char *region : r.regions)
            notify(std::string("Effect@Effect@Attribute@List@") + region, "7,,N,,,0");
        std::array<uint8_t, 8> bits, ex;
        bits.fill(0xFF);
        ex.fill(0xFF);
        EXPECT_EQ(Register_Exist_Effect_AllRegion(6, bits.data()), r.all);
        EXPECT_EQ(bits, r.bits);
        EXPECT_EQ(Register_Exist_Effect_EX_AllRegion(6, ex.data()), r.ex);
        EXPECT_EQ(ex, r.ex_bits);
    }
}

TEST_F(CacheAllRegion, WipeBankGroups)
{
    dual_link(true);
    // In dual link VQE1 is group 0 and VQE7 group 3, so register 105 sets bits 0 and 3, which is
    // 0x09. VQE3 with 305 is group 1 of the 300 bank, which is 0x02.
    notify("Effect@Effect@Attribute@List@VQE1", "105,,A,,,0");
    notify("Effect@Effect@Attribute@List@VQE7", "105,,B,,,0");
    notify("Effect@Effect@Attribute@List@VQE3", "305,,C,,,0");
    // The wipe-bank bitmaps are seven bytes long, one less than those of the effects, and only the
    // first carries group bits here.
    std::array<uint8_t, 7> bits;
    bits.fill(0xFF);
    EXPECT_EQ(Register_Exist_Eff100_AllRegion(4, bits.data()), 1);
    EXPECT_EQ(bits, (std::array<uint8_t, 7>{0x09, 0, 0, 0, 0, 0, 0}));
    // The array still holds 0x09 from the call before, so the exact 0x02 shows that old bits are
    // cleared and not merged.
    EXPECT_EQ(Register_Exist_Eff300_AllRegion(4, bits.data()), 1);
    EXPECT_EQ(bits, (std::array<uint8_t, 7>{0x02, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Register_Exist_Eff200_AllRegion(4, bits.data()), 0);
    EXPECT_EQ(bits, (std::array<uint8_t, 7>{}));
    // Outside dual link groups 2 and 3 are not looked at.
    dual_link(false);
    // The entry in group 3 is still cached, yet its bit is gone and 0x09 becomes 0x01. The scan
    // depends on the present link mode, not on the mode in which the entry was stored.
    EXPECT_EQ(Register_Exist_Eff100_AllRegion(4, bits.data()), 1);
    EXPECT_EQ(bits, (std::array<uint8_t, 7>{0x01, 0, 0, 0, 0, 0, 0}));
}

// The test entry points of the wipe pages write the same arrays.
TEST_F(CacheAllRegion, SetEffOnCache)
{
    Register_StatusReport(1);
    reports().clear();
    // The arguments are bank, group, index and name. The name is cut to 11 characters, the same as
    // for a notification, and a report is sent as well.
    EXPECT_EQ(Register_SetEff(200, 3, 98, "A name much longer"), 0);
    EXPECT_STREQ(Register_Name_Eff200(3, 98), "A name much");
    EXPECT_EQ(Register_Exist_Eff200(3, 98), 1);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_TRUE(reports()[0] == (Report{REGREPORT_EFF200, 3, 98, 0}));
    // A null name empties the register: it no longer exists and its name reads as an empty string.
    EXPECT_EQ(Register_SetEff(200, 3, 98, nullptr), 0);
    EXPECT_EQ(Register_Exist_Eff200(3, 98), 0);
    EXPECT_STREQ(Register_Name_Eff200(3, 98), "");
    // The three refusals are a bank other than 100, 200 or 300, a group past 3 and an index past
    // 98. Each returns -1.
    EXPECT_EQ(Register_SetEff(400, 0, 0, "X"), -1);
    EXPECT_EQ(Register_SetEff(100, 4, 0, "X"), -1);
    EXPECT_EQ(Register_SetEff(100, 0, 99, "X"), -1);
    // Clearing also switches reporting off, which was turned on at the start of the test. Code
    // that wants reports afterwards has to turn them on again.
    Register_ClearEff();
    EXPECT_EQ(StatusReport, 0);
}

} // namespace
} // namespace cache_kit
