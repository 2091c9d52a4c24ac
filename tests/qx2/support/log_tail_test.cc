#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The daemon's turn of its log: "<log>.N" moves to "<log>.N+1" (the oldest
// kept one goes), the log to "<log>.0", and the next line starts a new log.
void turn(const testsupport::TempRoot &root, int kept)
{
    const std::string log = root.at("/var/log2/Varnix.log");
    for (int n = kept - 1; n >= 1; n--) {
        std::remove((log + "." + std::to_string(n)).c_str());
        std::rename((log + "." + std::to_string(n - 1)).c_str(), (log + "." + std::to_string(n)).c_str());
    }
    std::remove((log + ".0").c_str());
    std::rename(log.c_str(), (log + ".0").c_str());
}

void append(const testsupport::TempRoot &root, const std::string &text)
{
    FILE *f = std::fopen(root.at("/var/log2/Varnix.log").c_str(), "a");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

struct TurnCase {
    const char *name;
    int turns; // between the two reads, each followed by a line
};

// Each case writes a line, reads, then turns the log `turns` times with a
// line in every new file: the second read gives every line after the first
// read, in the order written.
TEST(LogTail, EveryLineWrittenBetweenTwoReadsComesOnceInOrder)
{
    const TurnCase cases[] = {{"no turn", 0}, {"one turn", 1}, {"two turns", 2}, {"three turns", 3},
                              {"nine turns", 9}};
    for (const TurnCase &c : cases) {
        testsupport::TempRoot root;
        root.mkdirs("/var/log2");
        append(root, "first\n");
        real_stack::LogTail tail(root.at("/var/log2/Varnix.log"), 0);
        EXPECT_EQ(tail.more(), "first\n") << c.name;
        append(root, "held rest\n");
        std::string expected = "held rest\n";
        for (int t = 0; t < c.turns; t++) {
            turn(root, 10);
            std::string line = "after turn " + std::to_string(t + 1) + "\n";
            append(root, line);
            expected += line;
        }
        EXPECT_EQ(tail.more(), expected) << c.name;
        // Read on in the newest file, which the tail now holds.
        append(root, "last\n");
        EXPECT_EQ(tail.more(), "last\n") << c.name;
    }
}

// A log that did not exist when the tail began is read from its start, and
// its turned predecessors (older than anything the tail was asked for) are
// not.
TEST(LogTail, ALogMadeAfterTheStartIsReadFromItsBeginningOnly)
{
    testsupport::TempRoot root;
    root.mkdirs("/var/log2");
    real_stack::LogTail tail(root.at("/var/log2/Varnix.log"), 0);
    EXPECT_EQ(tail.more(), "");
    append(root, "old\n");
    turn(root, 10);
    append(root, "new\n");
    EXPECT_EQ(tail.more(), "new\n");
    append(root, "more\n");
    EXPECT_EQ(tail.more(), "more\n");
}

} // namespace
