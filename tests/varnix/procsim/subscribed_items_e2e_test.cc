// Items the menu subscribes to that the simulator's complete default system
// must answer, read through the real Varnix once its initial read has run:
// the panel's bank number of each register kind and bank, its Vorla pad
// modes, the switcher's reference output phase and the effects processors'
// SDI interface type, and the state of each frame-memory output (black
// until something is recalled).
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ItemCase {
    const char *path;
    const char *value; // nullptr: any value
};

const ItemCase ItemCases[] = {
    {"Panel@Bank@Snapshot@P/P", "0"},
    {"Panel@Bank@Snapshot@M/E-1", "0"},
    {"Panel@Bank@Snapshot@M/E-3", "0"},
    {"Panel@Bank@VQE@M/E-3 Sub", "0"},
    {"Engineering Setup@Panel@Operation@Vorla Pad Mode@Snapshot/Effect Display", nullptr},
    {"Engineering Setup@Panel@Operation@Vorla Pad Mode@Wipe/VQE Display", nullptr},
    {"Engineering Setup@Switcher@Output@Ref Output Phase@Line", "0"},
    {"Engineering Setup@Switcher@Output@Ref Output Phase@Time", nullptr},
    {"Engineering Setup@Switcher@SDI I/F@VQE1", nullptr},
    {"Engineering Setup@Switcher@SDI I/F@VQE2", nullptr},
    {"Frame Mem@Recall@Recall Thumbnail@FM1", "Black"},
    {"Frame Mem@Recall@Recall Thumbnail@FM2", "Black"},
    {"Frame Mem@Recall@Recall Thumbnail@FM8", "Black"},
};

class SubscribedItemsOfTheCompleteSystem : public varnix_stack::CompleteSystemClientStack {
protected:
    // Reads path and returns its value; "(none)" when no answer came.
    std::string read_value(const std::string &path)
    {
        send_line(fd, "read " + path);
        std::string more;
        if (!line_starting(fd, more, path + "#", kInitialReadWaitMs))
            return "(none)";
        acc += more;
        for (const std::string &l : lines_of(more))
            if (l.rfind(path + "#", 0) == 0)
                return l.substr(path.size() + 1);
        return "(none)";
    }
};

TEST_F(SubscribedItemsOfTheCompleteSystem, EachItemIsAnswered)
{
    for (const ItemCase &c : ItemCases) {
        const std::string v = read_value(c.path);
        EXPECT_NE(v, "(none)") << c.path << "\n" << acc;
        EXPECT_FALSE(v.empty()) << c.path;
        if (c.value != nullptr) {
            EXPECT_EQ(v, c.value) << c.path;
        }
    }
}

// A bank number written is kept and read back, for its own kind and bank
// alone.
TEST_F(SubscribedItemsOfTheCompleteSystem, AWrittenBankNumberIsKept)
{
    send_line(fd, "put Panel@Bank@Snapshot@M/E-2#3");
    EXPECT_EQ(read_value("Panel@Bank@Snapshot@M/E-2"), "3") << acc;
    EXPECT_EQ(read_value("Panel@Bank@Snapshot@M/E-1"), "0") << acc;
    EXPECT_EQ(read_value("Panel@Bank@WIPE@M/E-2"), "0") << acc;
}

} // namespace
