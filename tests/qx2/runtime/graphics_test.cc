// Graphics loading: every generated picture loads and is freed; the wipe
// patterns are found by the search and their variants swapped in; the
// search's list is a file of the loader's own, so that loaders side by side
// never take each other's list.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"
#include "tests/support/equipment.h"

#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

int wipe_count()
{
    int n = 0;
    for (SDL_Surface *p : G_WipePtn)
        n += p != nullptr;
    return n;
}

TEST(Graphics, EveryPictureOfThisBuildLoadsAndIsFreed)
{
    menu_kit::Screen screen;
    service_kit::BoardRoot b; // the search writes its scratch file below the root
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(menu_kit::data_dir().c_str()), 0);
    EXPECT_EQ(LoadGraphics(), 0);
    ASSERT_EQ(chdir(old), 0);
    for (int i = 0; i < GraphicsNameCount; i++)
        EXPECT_NE(*GraphicsNames[i].ptr, nullptr) << GraphicsNames[i].name;
    EXPECT_EQ(wipe_count(), WIPE_PTN_MAX);
    for (SDL_Surface *p : {G_gxn6k, G_gxn2k, G_menu, G_jxr_dcu, G_swr})
        EXPECT_NE(p, nullptr);
    EXPECT_EQ(&G_OKINI_9_p1, &G_OKINI_p1[8]);
    EXPECT_NE(G_KEYFRAME_Run_off, nullptr);
    EXPECT_NE(G_PULLDOWN_NEXT_dis, nullptr);
    EXPECT_NE(G_PATHSEL_curve_off[4], nullptr);
    EXPECT_NE(G_Edge_Emboss[7], nullptr);
    EXPECT_EQ(GraphicsNameCount, 341);
    FreeGraphics();
    for (int i = 0; i < GraphicsNameCount; i++)
        EXPECT_EQ(*GraphicsNames[i].ptr, nullptr);
    EXPECT_EQ(wipe_count(), 0);
    FreeGraphics(); // a second free touches nothing
}

// A scratch "graphics" folder with a few pattern files copied from the
// generated set.
class WipePatterns : public ::testing::Test {
protected:
    void SetUp() override
    {
        src = menu_kit::data_dir() + "/graphics/";
        fs::create_directories(dir.path() + "/graphics/ptn");
        setenv("QX2LOGLEVEL", "0", 1);
        b.root.mkdirs("/var/log2");
        Log_Init("/var/log2/qx2.log", 1000000);
    }
    void TearDown() override
    {
        FreeGraphics();
        unsetenv("QX2LOGLEVEL");
    }
    void copy(const std::string &from, const std::string &to)
    {
        fs::copy_file(src + from, dir.path() + "/graphics/" + to, fs::copy_options::overwrite_existing);
    }
    std::string log() { return b.root.exists("/var/log2/qx2.log") ? b.root.read("/var/log2/qx2.log") : ""; }
    // The files in the root's /var/tmp whose names begin with the scratch
    // file's: the scratch file itself and any list left beside it.
    std::vector<std::string> scratch_files() const
    {
        std::vector<std::string> out;
        for (const fs::directory_entry &e : fs::directory_iterator(b.root.at("/var/tmp")))
            if (e.path().filename().string().rfind("__qx2__.tmp", 0) == 0)
                out.push_back(e.path().filename().string());
        return out;
    }
    menu_kit::Screen screen;
    service_kit::BoardRoot b;
    menu_kit::ScratchDir dir;
    std::string src;
};

TEST_F(WipePatterns, EmptyFolderLoadsNoPatternAndLogsNone)
{
    ASSERT_TRUE(b.root.wrap_tool("/usr/bin/find"));
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_EQ(wipe_count(), 0);
    std::string l = log();
    EXPECT_EQ(l.find("graphics/ptn/"), std::string::npos);
    EXPECT_NE(l.find("Can't load graphics file: [graphics/BACK_off.png]"), std::string::npos);
    EXPECT_EQ(G_BACK_off, nullptr);
}

TEST_F(WipePatterns, ListedFilesOnly)
{
    ASSERT_TRUE(b.root.wrap_tool("/usr/bin/find"));
    copy("ptn/12.png", "ptn/0012.png");
    copy("ptn/7.png", "ptn/7.png");
    copy("ptn/1101.png", "ptn/1101.png");
    copy("ptn/1105.png", "ptn/1105.png");
    copy("ptn/1101e.png", "ptn/1101e.png");
    copy("ptn/3.png", "ptn/4000.png");
    copy("ptn/3.png", "ptn/12e.png");
    copy("BACK_on.png", "BACK_on.png");
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_EQ(G_BACK_off, nullptr);
    EXPECT_NE(G_BACK_on, nullptr);
    EXPECT_NE(G_WipePtn[12], nullptr);
    EXPECT_NE(G_WipePtn[7], nullptr);
    EXPECT_EQ(G_WipePtn[3], nullptr);
    EXPECT_EQ(wipe_count(), 4);
    // The tinted variant replaces 1101; 1105 keeps its picture.
    SDL_Surface *before1105 = G_WipePtn[1105];
    Uint32 plain = static_cast<Uint32 *>(G_WipePtn[1101]->pixels)[G_WipePtn[1101]->w * 18 + 24];
    EXPECT_EQ(LoadVqeWipePtn_KTR8444(), 0);
    ASSERT_NE(G_WipePtn[1101], nullptr);
    Uint32 tinted = static_cast<Uint32 *>(G_WipePtn[1101]->pixels)[G_WipePtn[1101]->w * 18 + 24];
    EXPECT_NE(plain, tinted);
    EXPECT_EQ(G_WipePtn[1105], before1105);
    // 1102 has no variant file: it has no picture at all now.
    EXPECT_EQ(G_WipePtn[1102], nullptr);
}

TEST_F(WipePatterns, FailingSearchTriesEveryNumber)
{
    b.root.mkdirs("/usr/bin");
    b.tool("/usr/bin/find", 1);
    copy("ptn/5.png", "ptn/5.png");
    copy("ptn/3999.png", "ptn/3999.png");
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_NE(G_WipePtn[5], nullptr);
    EXPECT_NE(G_WipePtn[3999], nullptr);
    EXPECT_EQ(wipe_count(), 2);
    EXPECT_NE(log().find("Can't load graphics file: [graphics/ptn/3998.png]"), std::string::npos);
}

TEST_F(WipePatterns, TheScratchFileStaysAsItWasAndTheListGoesOnceRead)
{
    ASSERT_TRUE(b.root.wrap_tool("/usr/bin/find"));
    b.root.write("/var/tmp/__qx2__.tmp", "another program's text\n");
    copy("ptn/7.png", "ptn/7.png");
    copy("ptn/12.png", "ptn/12.png");
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_NE(G_WipePtn[7], nullptr);
    EXPECT_NE(G_WipePtn[12], nullptr);
    EXPECT_EQ(wipe_count(), 2);
    EXPECT_EQ(b.root.read("/var/tmp/__qx2__.tmp"), "another program's text\n");
    EXPECT_EQ(scratch_files(), std::vector<std::string>{"__qx2__.tmp"});
}

// Between this loader's search and its reading of the list, something else
// empties the scratch file (another program writing its own text there
// begins so). The list is a file of the loader's own and stays whole.
TEST_F(WipePatterns, AnotherLoadersSearchLeavesTheListAlone)
{
    const std::string find = testsupport::machine_tool("/usr/bin/find");
    ASSERT_FALSE(find.empty());
    b.tool("/usr/bin/find", 0, "'" + find + "' \"$@\" || exit 1\n: > '" + b.root.at("/var/tmp/__qx2__.tmp") + "'");
    copy("ptn/7.png", "ptn/7.png");
    copy("ptn/12.png", "ptn/12.png");
    copy("ptn/1105.png", "ptn/1105.png");
    EXPECT_EQ(LoadGraphics(), 0);
    EXPECT_NE(G_WipePtn[7], nullptr);
    EXPECT_NE(G_WipePtn[12], nullptr);
    EXPECT_NE(G_WipePtn[1105], nullptr);
    EXPECT_EQ(wipe_count(), 3);
    // The search was handed a list beside the scratch file, not the file.
    std::vector<std::string> args = b.args("find");
    ASSERT_GE(args.size(), 4u);
    EXPECT_EQ(args[1], "[-fprintf]");
    EXPECT_EQ(args[2].rfind("[" + b.root.at("/var/tmp/__qx2__.tmp."), 0), 0u) << args[2];
    EXPECT_FALSE(fs::exists(args[2].substr(1, args[2].size() - 2)));
}

// No list: the loader tries every pattern number, as for a failing search,
// and says why.
TEST_F(WipePatterns, AListThatCannotBeMadeOrReadTriesEveryNumber)
{
    struct Case {
        const char *what;
        void (*prepare)(const service_kit::BoardRoot &b);
        const char *log;
    };
    const Case cases[] = {
        {"no folder for the list",
         [](const service_kit::BoardRoot &b) {
             fs::remove_all(b.root.at("/var/tmp"));
             ASSERT_TRUE(b.root.wrap_tool("/usr/bin/find"));
         },
         "Can't make the wipe pattern list: ["},
        {"the list gone when the search ends",
         [](const service_kit::BoardRoot &b) { b.tool("/usr/bin/find", 0, "rm -f \"$3\""); },
         "Can't read the wipe pattern list: ["},
    };
    copy("ptn/5.png", "ptn/5.png");
    copy("ptn/3999.png", "ptn/3999.png");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FreeGraphics();
        fs::remove(b.root.at("/var/log2/qx2.log"));
        c.prepare(b);
        EXPECT_EQ(LoadGraphics(), 0);
        EXPECT_NE(G_WipePtn[5], nullptr);
        EXPECT_NE(G_WipePtn[3999], nullptr);
        EXPECT_EQ(wipe_count(), 2);
        std::string l = log();
        EXPECT_NE(l.find(c.log), std::string::npos) << l.substr(0, 4000);
        EXPECT_NE(l.find("Can't load graphics file: [graphics/ptn/3998.png]"), std::string::npos);
        fs::create_directories(b.root.at("/var/tmp"));
        EXPECT_EQ(scratch_files(), std::vector<std::string>{});
    }
}

// Two loaders side by side in one root, as the menu program and the test
// programs run on one machine. Their searches meet where they can do harm:
// the first loader's search has written its list, and before the loader
// reads it the second loader's search begins (its list emptied, as a
// search begins). The first then reads its list; once it is done the
// second search goes on. Each loader finds every pattern.
TEST_F(WipePatterns, TwoLoadersSideBySideEachFindEveryPattern)
{
    const std::string find = testsupport::machine_tool("/usr/bin/find");
    ASSERT_FALSE(find.empty());
    // The searches meet through three named pipes: the first tells that
    // its list is written, the second that it has begun, and the test that
    // the first loader is done.
    const std::string written = b.root.at("/var/tmp/written"), began = b.root.at("/var/tmp/began"),
                      done = b.root.at("/var/tmp/done");
    for (const std::string &p : {written, began, done})
        ASSERT_EQ(mkfifo(p.c_str(), 0600), 0) << p;
    b.tool("/usr/bin/find", 0,
           "if mkdir '" + b.root.at("/var/tmp/first") + "' 2>/dev/null; then\n"
           "  '" + find + "' \"$@\" || exit 1\n"
           "  echo > '" + written + "'\n"
           "  read x < '" + began + "'\n"
           "else\n"
           "  read x < '" + written + "'\n"
           "  : > \"$3\"\n"
           "  echo > '" + began + "'\n"
           "  read x < '" + done + "'\n"
           "  '" + find + "' \"$@\" || exit 1\n"
           "fi");
    const int patterns[] = {1, 7, 12, 1005, 1105, 3999};
    for (int n : patterns)
        copy("ptn/" + std::to_string(n) + ".png", "ptn/" + std::to_string(n) + ".png");
    std::vector<pid_t> loaders;
    for (int i = 0; i < 2; i++) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A loader in a process group of its own (its search goes with
            // it); exit status 0 when it found every pattern.
            setpgid(0, 0);
            Log_Init(nullptr, 1000000);
            LoadGraphics();
            bool all = wipe_count() == static_cast<int>(std::size(patterns));
            for (int n : patterns)
                all = all && G_WipePtn[n] != nullptr;
            _exit(all ? 0 : 1);
        }
        setpgid(pid, pid);
        loaders.push_back(pid);
    }
    std::vector<int> status(loaders.size(), -1);
    std::vector<bool> ended(loaders.size(), false);
    auto ends = [&](size_t want) {
        return testsupport::wait_until(
            [&] {
                size_t n = 0;
                for (size_t i = 0; i < loaders.size(); i++) {
                    if (!ended[i] && waitpid(loaders[i], &status[i], WNOHANG) == loaders[i])
                        ended[i] = true;
                    n += ended[i];
                }
                return n >= want;
            },
            testsupport::kWaitMs);
    };
    // The first loader ends while the second search waits; then that one
    // goes on.
    bool first = ends(1), told = false;
    int fd = -1;
    if (first)
        told = testsupport::wait_until([&] { return (fd = open(done.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; },
                                       testsupport::kWaitMs) &&
               write(fd, "\n", 1) == 1;
    if (fd >= 0)
        close(fd);
    bool both = told && ends(2);
    EXPECT_TRUE(first) << "no loader ended";
    EXPECT_TRUE(both) << "the second loader did not end";
    for (size_t i = 0; i < loaders.size(); i++) {
        if (!ended[i]) {
            kill(-loaders[i], SIGKILL);
            waitpid(loaders[i], &status[i], 0);
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status[i])) << status[i];
        EXPECT_EQ(WEXITSTATUS(status[i]), 0) << "loader " << i << " missed patterns";
    }
    EXPECT_EQ(scratch_files(), std::vector<std::string>{});
}

} // namespace
