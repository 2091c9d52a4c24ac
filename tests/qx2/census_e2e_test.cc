// The census of the menu against the daemon, end to end: every line the
// menu's pages send (its start-up sets, then each page of the page table
// opened, fed the notifications that fill its templates, each of its buttons
// touched and each knob turned once) is sent with its own verb to the real
// Varnix with the simulator's complete default system. Each line is served or
// listed with its reason in census_listed.txt; a listed entry that matches
// nothing is stale.
#include "tests/qx2/support/census_kit.h"

#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/real_stack.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The menu's pages in process on a dummy screen, the stub daemon recording
// what they send.
class Collector : public pages_kit::PageTest {
public:
    void TestBody() override {}
    void begin() { SetUp(); }
    void end() { TearDown(); }

    // Every line the pages sent, "\n"-terminated.
    std::string collect()
    {
        std::string text;
        auto take = [&] {
            for (const std::string &l : sent())
                text += l + "\n";
        };
        for (const std::string &l : pages_kit::switcher_config("PNL0001001", "10.128.3.1"))
            notify(l);
        for (const std::string &l : pages_kit::fmem_lines(1000, {{1, "ONE"}, {2, "TWO"}}))
            notify(l);
        tick();
        take();
        // The start-up sets the menu sends once its link to the daemon is up
        // (with its own panel's name known).
        InitialCommand0();
        InitialCommand1();
        InitialCommand2();
        // Switcher 1's function list shows the newer frame memory, as the
        // simulator's switchers report it: its start-up set, and its pages
        // open (the start-up set above forgot it until the list comes
        // again).
        InitialCommand_FmemV6();
        SYS_FmemV6 = 1;
        take();
        for (PageTable *row = PageTableRows; row->id != 0xFFFFFFFF; row++) {
            GL_CreatePage = 0;
            if (CreatePage(row->id) != 0 || GL_NowPage != row->id) {
                // A page this system does not offer: the menu may show
                // another in its place (every older frame-memory page
                // opens the newer Still Recall page), whose lines are sent
                // like any other and are taken here, one page at a time.
                std::printf("census: page %08X did not open\n", row->id);
                tick();
                take();
                continue;
            }
            tick();
            take();
            for (const PageSlot &s : row->slots) {
                if (s.kind != OBJ_BT || !s.def)
                    continue;
                for (const ButtonDef *b = static_cast<const ButtonDef *>(s.def); b->id > 0; b++) {
                    if (GL_NowPage != row->id) {
                        GL_CreatePage = 0;
                        CreatePage(row->id);
                    }
                    int x = (b->x1 + b->x2) / 2, y = (b->y1 + b->y2) / 2;
                    lmsg(MSG_TOUCHDOWN, x, y);
                    lmsg(MSG_TOUCHUP, x, y);
                    tick();
                    Window_Reset();
                    take();
                }
            }
            if (GL_NowPage != row->id) {
                GL_CreatePage = 0;
                CreatePage(row->id);
            }
            for (int k = 0; k < 5; k++) {
                lmsg(LMSG_KNOBVAR, k, 1);
                tick();
            }
            take();
        }
        if (Page && GL_NowPage)
            CreatePage(0x00110000);
        take();
        return text + fixed_lines();
    }

    // The fixed command strings of the buttons, status displays and knobs of
    // every page of the page table (those without templates), as the objects
    // subscribe to them (what a button puts depends on its state, and its
    // value may be a tally condition, so the puts come only from the
    // touches). It covers pages that do not open on the dummy screen.
    static std::string fixed_lines()
    {
        std::string text;
        auto fixed = [](const char *c) { return c && c[0] && !std::strchr(c, '~') && std::strncmp(c, "LOCAL", 5) != 0; };
        auto path = [](const char *c) { return std::string(c).substr(0, std::string(c).find('#')); };
        for (PageTable *row = PageTableRows; row->id != 0xFFFFFFFF; row++)
            for (const PageSlot &s : row->slots) {
                if (!s.def)
                    continue;
                if (s.kind == OBJ_BT)
                    for (const ButtonDef *b = static_cast<const ButtonDef *>(s.def); b->id > 0; b++)
                        for (const char *c : b->command)
                            if (fixed(c))
                                text += "add " + path(c) + "\n";
                if (s.kind == OBJ_ST)
                    for (const StatusDef *d = static_cast<const StatusDef *>(s.def); d->id > 0; d++)
                        for (const char *c : d->command)
                            if (fixed(c))
                                text += "add " + path(c) + "\n";
                if (s.kind == OBJ_NB)
                    for (const KnobDef *k = static_cast<const KnobDef *>(s.def); k->id > 0; k++)
                        if (fixed(k->command))
                            text += "add " + path(k->command) + "\n";
            }
        return text;
    }
};

// The real Varnix (which starts tolm) and the simulator's complete default
// system, as the page walk runs them.
class MenuDaemonCensus : public real_stack::RealStack {
protected:
    MenuDaemonCensus() : RealStack("LogInitLevel=3\n") {}
};

TEST_F(MenuDaemonCensus, PatternSettingIsSentAfterItsOwnType)
{
    std::vector<census_kit::Line> lines = census_kit::distinct_lines(census_kit::kTypeThenSettings);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<census_kit::Verdict> verdicts = census_kit::classify(lines, 10001 + off, root.at("/var/log2/Varnix.log"));
    ASSERT_EQ(verdicts.size(), lines.size());
    for (const census_kit::Verdict &v : verdicts)
        EXPECT_EQ(census_kit::outcome_name(v.outcome), std::string("served")) << v.line << "  [" << v.why << "]";
    // Sent on its own after the other type, the Wave setting means nothing
    // to the daemon: the order is what the context keeps.
    for (census_kit::Line &l : lines)
        l.context.clear();
    verdicts = census_kit::classify(lines, 10001 + off, root.at("/var/log2/Varnix.log"));
    ASSERT_EQ(verdicts.size(), lines.size());
    EXPECT_EQ(census_kit::outcome_name(verdicts[2].outcome), std::string("refused")) << verdicts[2].line;
}

// The daemon reads a setting of a pattern type against the type in force at
// its notification pass, which comes some fields after the add. A type the
// census sends next must wait for that answer: read against Character Trail,
// which has no directions, the Melt direction would say nothing.
TEST_F(MenuDaemonCensus, SettingIsAnsweredBeforeTheNextTypeIsPut)
{
    std::vector<census_kit::Line> lines =
        census_kit::distinct_lines("put VQE@Non Linear@Type#Melt\n"
                                   "add VQE@Non Linear/Corner Pin@Non Linear@Melt@Direction\n"
                                   "put VQE@Non Linear@Type#Character Trail\n");
    ASSERT_EQ(lines.size(), 3u);
    std::vector<census_kit::Verdict> verdicts = census_kit::classify(lines, 10001 + off, root.at("/var/log2/Varnix.log"));
    ASSERT_EQ(verdicts.size(), lines.size());
    for (const census_kit::Verdict &v : verdicts)
        EXPECT_EQ(census_kit::outcome_name(v.outcome), std::string("served")) << v.line << "  [" << v.why << "]";
}

TEST_F(MenuDaemonCensus, EveryLineTheMenuSendsIsServedOrListed)
{
    std::string sent;
    {
        const char *r = std::getenv("PANEL_ROOT");
        std::string saved = r ? r : "";
        Collector c;
        c.begin();
        sent = c.collect();
        c.end();
        if (r)
            setenv("PANEL_ROOT", saved.c_str(), 1);
    }
    std::vector<census_kit::Line> lines = census_kit::distinct_lines(sent);
    ASSERT_FALSE(lines.empty());
    std::vector<census_kit::Listed> list = census_kit::listed();
    std::vector<census_kit::Verdict> verdicts =
        census_kit::classify(lines, 10001 + off, root.at("/var/log2/Varnix.log"), &list);
    EXPECT_TRUE(varnix.running()) << "Varnix ended during the census\n" << tail(0);
    std::printf("%s", census_kit::summary(verdicts, list).c_str());
    std::set<const census_kit::Listed *> used;
    for (const census_kit::Verdict &v : verdicts) {
        // A line the list says stays silent (or is unknown) that the
        // daemon answers: the entry's reason is no longer true.
        if (const census_kit::Listed *e = census_kit::belied(list, v))
            ADD_FAILURE() << "listed as " << e->outcome << " but served: " << v.line << "\n  entry: " << e->pattern
                          << "  (" << e->reason << ")";
        if (v.outcome == census_kit::Outcome::Served)
            continue;
        const census_kit::Listed *e = census_kit::listing(list, v);
        EXPECT_NE(e, nullptr) << census_kit::outcome_name(v.outcome) << ": " << v.line << "  [" << v.why << "]";
        used.insert(e);
    }
    for (const census_kit::Listed &e : list)
        EXPECT_TRUE(e.walk_only || used.count(&e)) << "listed entry matches no line: " << e.outcome << " " << e.pattern;
}

} // namespace
