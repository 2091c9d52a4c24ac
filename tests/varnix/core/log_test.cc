// The daemon log: line format, levels, module switches, rotation.
#include "tests/support/support.h"
#include "tests/varnix/support/logline_kit.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log_modules.h"
#include "varnix/core/log.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each test works in its own temporary root, which PANEL_ROOT names. The daemon's settings go back
// to their defaults before every test, so a changed LogInitLevel or LogAddAllModule does not reach
// the next one.
class Log : public testing::Test {
protected:
    testsupport::TempRoot root;
    std::string path;
    void SetUp() override
    {
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        // Log_Init takes its level from LOGLEVEL when it is set, so a value inherited from the
        // shell would change which lines the tests get.
        unsetenv("LOGLEVEL");
        path = root.at("/var/log2/Varnix.log");
        initinfo_set_defaults(&InitInfo);
    }
    void TearDown() override { unsetenv("PANEL_ROOT"); }
    // Reads the file again at each call. The result is a snapshot: lines logged later need a new
    // call.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> v;
        std::istringstream in(testsupport::read_text(path));
        for (std::string l; std::getline(in, l);)
            v.push_back(l);
        return v;
    }
    // The text of a line after its time and module.
    static std::string text_of(const std::string &line)
    {
        // The "][" between time and module is found first, then the "] " that ends the module, so
        // brackets in the text itself do no harm: "][  7] value 42 and [x]." gives "value 42 and
        // [x].". A line without these marks gives "", the same as a line with an empty text.
        size_t p = line.find("] ", line.find("]["));
        return p == std::string::npos ? "" : line.substr(p + 2);
    }
};


} // namespace

TEST_F(Log, BannerAndLineFormat)
{
    // Log_Init itself writes three banner lines under module -1. The first line a test logs is
    // therefore l[3], and the line counts in these tests are the banner's three plus their own.
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(0);
    EXPECT_EQ(Log_Output(0, 7, "value %d and [%s].", 42, "x"), 0);
    auto l = lines();
    ASSERT_EQ(l.size(), 4u);
    for (const std::string &s : l)
        EXPECT_TRUE(logline_kit::log_line_ok(s)) << s;
    EXPECT_NE(l[0].find("][ -1] "), std::string::npos) << l[0];
    EXPECT_EQ(text_of(l[1]), "=== <<< START LOG >>> ==================================");
    EXPECT_EQ(text_of(l[2]), "");
    EXPECT_NE(l[3].find("][  7] value 42 and [x]."), std::string::npos) << l[3];
}

TEST_F(Log, LevelsAndResults)
{
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(3);
    // Log_Output returns 0 for a written line and 1 for one below the level. With level 3, a 2 is
    // dropped and a 3 is written. Module numbers past the switch table, such as 1500, are still
    // written, but the level holds for them too, as 2096 at level 0 shows.
    struct Row {
        int level;
        int module;
        int result;
    } rows[] = {{2, 10, 1}, {3, 10, 0}, {5, 10, 0}, {0, 2096, 1}, {3, 1500, 0}};
    for (const Row &r : rows)
        EXPECT_EQ(Log_Output(r.level, r.module, "line"), r.result) << r.level << " " << r.module;
    Log_SetModule(10, 0);
    // Level 4 passes the threshold of 3, so the 2 can only come from the module's switch.
    EXPECT_EQ(Log_Output(4, 10, "off"), 2);
    // Switches exist for modules 0 to 1023. Setting or asking for one outside that range gives -1,
    // although Log_Output accepts such a module.
    EXPECT_EQ(Log_SetModule(1024, 1), -1);
    EXPECT_EQ(Log_SetModule(-1, 1), -1);
    EXPECT_EQ(get_modulesw(1024), -1);
    EXPECT_EQ(get_modulesw(10), 0);
    EXPECT_EQ(get_modulesw(11), 1);
}

TEST_F(Log, LevelFromEnvironment)
{
    setenv("LOGLEVEL", "4", 1);
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    // The variable is gone before the level is asked for, so the 4 must have been taken during
    // Log_Init.
    unsetenv("LOGLEVEL");
    EXPECT_EQ(Log_GetLevel(), 4);
    EXPECT_EQ(Log_Output(3, 1, "dropped"), 1);
}

TEST_F(Log, ModuleSwitchesWithoutAddAll)
{
    root.stand_in_tool("/sbin/sfdisk", 0);
    // Without this setting log_initialize switches on only a chosen set of modules, instead of
    // all.
    InitInfo.LogAddAllModule = 0;
    InitInfo.LogInitLevel = 0;
    testing::internal::CaptureStdout();
    log_initialize();
    testing::internal::GetCapturedStdout();
    // Every line has level 3 against a threshold of 0, so a 2 means that the module is switched
    // off. Several rows stand on both sides of an edge: 28 is off and 29 on, 14 on and 15 off, 87
    // on and 88 off. 2096 has no switch and is written.
    struct Row {
        int module;
        int result;
    } rows[] = {{28, 2}, {29, 0}, {2096, 0}, {1, 0}, {14, 0}, {86, 0}, {87, 0}, {75, 0}, {76, 0},
                {77, 0}, {78, 0}, {15, 2}, {88, 2}, {1023, 2}};
    for (const Row &r : rows)
        EXPECT_EQ(Log_Output(3, r.module, "m"), r.result) << r.module;
}

TEST_F(Log, KnobIdLinesHaveTheirOwnModule)
{
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(0);
    char *rest = nullptr;
    // The parser wants text it may write to, hence the copy. The copy ends with the call, so
    // whatever rest points to must not be read afterwards.
    const auto parse = [&](const char *text) {
        std::string t = text;
        return analyze_knobid(t.data(), &rest);
    };
    // Switched off, the knob parser is silent while the command parser next
    // to it is not.
    Log_SetModule(35, 0);
    // 255 is the parser's answer to a text it refuses. The switch affects the logging only, so the
    // answer is the same with module 35 off and on.
    ASSERT_EQ(parse("Knob0"), 255);
    EXPECT_EQ(Log_Output(0, LOGMOD_ANALYZE_CLIENT_COMMAND, "verb"), 0);
    EXPECT_EQ(text_of(lines().back()), "verb");
    Log_SetModule(35, 1);
    ASSERT_EQ(parse("Knob1"), 255);
    auto l = lines();
    EXPECT_NE(l.back().find("][ 35] "), std::string::npos) << l.back();
    EXPECT_EQ(text_of(l.back()), "analyze_knobid: bad format string = [Knob1].");
}

TEST_F(Log, TooLongFormat)
{
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(0);
    // The limit is on the length of the format, so the long texts are passed as the format itself;
    // they hold no percent sign and the extra 0 is not used. At 16320 characters a notice takes
    // the place of the text, at 16319 the text is written whole.
    std::string at(16320, 'a');
    std::string below(16319, 'b');
    Log_Output(1, 1, at.c_str(), 0);
    Log_Output(1, 1, below.c_str(), 0);
    auto l = lines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(text_of(l[3]), "<<< TOO LONG OUTPUT!!! >>>");
    EXPECT_EQ(text_of(l[4]), below);
}

TEST_F(Log, ExpandedTextIsCutToItsBuffer)
{
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(0);
    std::string big(20000, 'c');
    // The format is only two characters long and passes the length limit. What is cut is the
    // expanded text, to one less than the buffer, which leaves room for the closing zero.
    Log_Output(1, 1, "%s", big.c_str());
    auto l = lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(text_of(l[3]).size(), static_cast<size_t>(LOG_TEXT_SIZE - 1));
}

TEST_F(Log, RotatesAtThresholdWithTwoGenerations)
{
    {
        // The file is already full when the log starts. The first banner line moves it away with
        // nothing added, so generation 0 keeps exactly 1048576 bytes and the new file holds just
        // the three banner lines.
        std::ofstream f(path, std::ios::binary);
        f << std::string(1048576, 'x');
    }
    Log_Init(path.c_str(), VARNIX_LOG_SIZE); // the first banner line rotates
    EXPECT_EQ(Log_GetFilenum(), 2);
    EXPECT_EQ(std::filesystem::file_size(path + ".0"), 1048576u);
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(path + ".1"));
}

TEST_F(Log, Generations)
{
    // The number in the marker file decides how many old files are kept: 32767 still gives 2 and
    // 32768 gives 10, with or without a line end. No marker counts as the small case.
    struct Row {
        const char *ramsize; // null: no marker
        int generations;
    } rows[] = {{nullptr, 2}, {"16384\n", 2}, {"32767", 2}, {"32768\n", 10}, {"131072", 10}};
    for (const Row &r : rows) {
        // Old files left by the row before would disturb the checks on which generations exist.
        std::filesystem::remove_all(root.at("/var/log2"));
        root.mkdirs("/var/log2");
        if (r.ramsize)
            root.write("/var/log2/.ramsize.tmp", r.ramsize);
        // A threshold of 1 byte: every line after the first rotates.
        Log_Init(path.c_str(), 1);
        EXPECT_EQ(Log_GetFilenum(), r.generations);
        Log_SetLevel(0);
        for (int i = 0; i < 20; i++)
            Log_Output(1, 1, "line %d", i);
        // Newest generation 0 holds the line before the current one.
        EXPECT_NE(testsupport::read_text(path).find("line 19"), std::string::npos);
        EXPECT_NE(testsupport::read_text(path + ".0").find("line 18"), std::string::npos);
        std::string oldest = path + "." + std::to_string(r.generations - 1);
        EXPECT_TRUE(std::filesystem::exists(oldest)) << oldest;
        EXPECT_NE(testsupport::read_text(oldest).find("line " + std::to_string(19 - r.generations)),
                  std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(path + "." + std::to_string(r.generations)));
    }
}

TEST_F(Log, DiskFailedWritesOnlyTheBanner)
{
    root.stand_in_tool("/sbin/sfdisk", 0);
    // With this marker present log_initialize raises the level to 6 after the banner, so even a
    // line of level 5 is dropped.
    root.write("/var/log/.datadiskerror", "");
    InitInfo.LogInitLevel = 0;
    testing::internal::CaptureStdout();
    log_initialize();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Log_GetLevel(), 6);
    Log_Output(5, 1, "not written");
    auto l = lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(text_of(l[1]), "=== <<< START LOG >>> ==================================");
    // log_get_loglevel gives the configured level, not the one in force: here 0 against the 6
    // above.
    EXPECT_EQ(log_get_loglevel(), 0);
}

TEST_F(Log, SetLevelKeepsConfiguredField)
{
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    // This call changes both the level in force and the configured field, so the two agree
    // afterwards.
    EXPECT_EQ(log_set_loglevel(4), 4);
    EXPECT_EQ(Log_GetLevel(), 4);
    EXPECT_EQ(log_get_loglevel(), 4);
    EXPECT_EQ(InitInfo.LogInitLevel, 4);
}

TEST_F(Log, FileThatCannotBeOpened)
{
    std::string missing = root.at("/no/such/folder/Varnix.log");
    Log_Init(missing.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(0);
    // Log_Init gives no sign of the failure here; it shows in the result of each line. Level 1
    // passes the threshold of 0, so the -1 comes from the file.
    EXPECT_EQ(Log_Output(1, 1, "lost"), -1);
}

// A fault that every pass of the loop meets again is written once per
// module; a text below the level is not remembered; a new log starts over;
// past the table's size every text is written.
TEST_F(Log, RepeatedTextIsWrittenOnce)
{
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(3);
    // The text searched for starts with the module column, padded to three places, so the same
    // words under modules 7 and 8 are counted apart.
    auto count = [&](const std::string &module_text) {
        int n = 0;
        for (const std::string &l : lines())
            n += l.find(module_text) != std::string::npos ? 1 : 0;
        return n;
    };
    EXPECT_EQ(Log_OutputOnce(3, 7, "table [%d] refused.", 0), 0);
    for (int pass = 0; pass < 3; pass++) {
        // 3 is the result for a text already written. What is remembered is the module with the
        // expanded text, not the format: the same format with table 1, 2 or 3 is new each time,
        // and so is table 0 under module 8.
        EXPECT_EQ(Log_OutputOnce(3, 7, "table [%d] refused.", 0), 3) << pass;
        Log_OutputOnce(3, 8, "table [%d] refused.", 0);
        Log_OutputOnce(3, 7, "table [%d] refused.", pass + 1);
    }
    EXPECT_EQ(count("][  7] table [0] refused."), 1);
    EXPECT_EQ(count("][  8] table [0] refused."), 1);
    for (int t = 1; t <= 3; t++)
        EXPECT_EQ(count("][  7] table [" + std::to_string(t) + "] refused."), 1) << t;
    // Log_FirstTime answers 0 for a known text and 1 for a new one. It takes the text already
    // expanded and writes no line.
    EXPECT_EQ(Log_FirstTime(7, "table [0] refused."), 0);
    EXPECT_EQ(Log_FirstTime(7, "table [9] refused."), 1);

    EXPECT_EQ(Log_OutputOnce(2, 9, "below the level."), 1);
    Log_SetLevel(2);
    EXPECT_EQ(Log_OutputOnce(2, 9, "below the level."), 0);
    EXPECT_EQ(count("][  9] below the level."), 1);

    // The second start forgets the remembered texts but adds to the same file, so the count goes
    // from 1 to 2.
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(3);
    EXPECT_EQ(Log_OutputOnce(3, 7, "table [%d] refused.", 0), 0);
    EXPECT_EQ(count("][  7] table [0] refused."), 2);

    // Asking also remembers, so this loop fills the table. After that even table 0, remembered
    // before the loop, is written again.
    for (int i = 0; i < LOG_ONCE_MAX; i++)
        Log_FirstTime(5, std::to_string(i).c_str());
    EXPECT_EQ(Log_OutputOnce(3, 7, "table [%d] refused.", 0), 0);
    EXPECT_EQ(count("][  7] table [0] refused."), 3);
}

// The log stays open between lines; whatever happens to the file at its
// path between two lines, the next line lands in the file the path names
// then, and no line is lost.
TEST_F(Log, NextLineFollowsTheFileAtThePath)
{
    struct Case {
        const char *what;
        void (*act)(const std::string &path);
        bool kept_elsewhere; // the lines before stay in Varnix.log.moved
    } cases[] = {
        {"moved away",
         [](const std::string &p) { std::filesystem::rename(p, p + ".moved"); }, true},
        {"removed", [](const std::string &p) { std::filesystem::remove(p); }, false},
        {"emptied", [](const std::string &p) { std::ofstream(p, std::ios::trunc); }, false},
        {"replaced by another file",
         [](const std::string &p) {
             // The new file is written beside the log and renamed over it, so the path is never
             // without a file and only the file behind it changes.
             std::ofstream(p + ".new") << "another\n";
             std::filesystem::rename(p + ".new", p);
         },
         false},
    };
    for (const Case &c : cases) {
        std::filesystem::remove(path + ".moved");
        Log_Init(path.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(0);
        ASSERT_EQ(Log_Output(1, 1, "before"), 0) << c.what;
        c.act(path);
        ASSERT_EQ(Log_Output(1, 1, "after"), 0) << c.what;
        // The second line shows that the log stays with the file it has just turned to.
        ASSERT_EQ(Log_Output(1, 1, "and again"), 0) << c.what;
        const std::string now = testsupport::read_text(path);
        EXPECT_EQ(now.find("] before"), std::string::npos) << c.what;
        EXPECT_NE(now.find("] after\n"), std::string::npos) << c.what << ": " << now;
        EXPECT_NE(now.find("] and again\n"), std::string::npos) << c.what;
        if (c.kept_elsewhere) {
            const std::string moved = testsupport::read_text(path + ".moved");
            EXPECT_NE(moved.find("] before\n"), std::string::npos) << c.what;
            EXPECT_EQ(moved.find("] after"), std::string::npos) << c.what;
        }
    }
}

// The kept file's descriptor is not handed to the programs the daemon
// starts, and a descriptor closed under the log (a child that closed every
// descriptor, say) costs no line, also when its number now belongs to
// another file, which the log leaves alone.
TEST_F(Log, KeptFileIsClosedOnExecAndReopenedWhenLost)
{
    // Finds the log's descriptor by what its link under /proc/self/fd points to, or gives -1 when
    // no descriptor is open on that path. The error code keeps an entry that vanishes during the
    // walk from throwing.
    auto log_fd = [&] {
        for (const auto &e : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            if (std::filesystem::read_symlink(e.path(), ec) == std::filesystem::path(path))
                return std::stoi(e.path().filename().string());
        }
        return -1;
    };
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(0);
    ASSERT_EQ(Log_Output(1, 1, "first"), 0);
    int fd = log_fd();
    ASSERT_GE(fd, 0) << "the log is not kept open";
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    close(fd);
    EXPECT_EQ(Log_Output(1, 1, "second"), 0);
    EXPECT_NE(testsupport::read_text(path).find("] second\n"), std::string::npos);

    fd = log_fd();
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string other = root.at("/var/log2/other");
    // open takes the lowest free number, so the one just closed goes to this file unless a lower
    // one is free.
    int reused = open(other.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(reused, 0);
    EXPECT_EQ(Log_Output(1, 1, "third"), 0);
    EXPECT_NE(testsupport::read_text(path).find("] third\n"), std::string::npos);
    EXPECT_EQ(testsupport::read_text(other), "");
    // 0 means still open and without the close-on-exec flag, as this file was opened. A closed
    // descriptor would give -1.
    EXPECT_EQ(fcntl(reused, F_GETFD), 0) << "the other file's descriptor was closed";
    close(reused);
    Log_Init(path.c_str(), VARNIX_LOG_SIZE); // gives up the kept file
}
