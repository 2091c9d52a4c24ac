// The switcher mirror holds every item the transition, wipe and Misc
// leaves write: the switcher's status of each write is stored and the
// leaf's own read query reads the value back. Messages with indexes the
// address map does not know are refused or kept apart from real items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/varnix/support/wipes_kit.h"
#include "varnix/codecs/swr_mirror.h"

using namespace wipes_kit;

namespace {

// Adds nothing to CleanMirrors and gives the three tests below their suite name. GoogleTest builds
// a fresh fixture object for each test, not for each table row, so a loop inside a test has to
// clear state itself.
class WipeMirror : public CleanMirrors {};

// A write path and the path that reads it back (the same without the
// value, or the leaf that reads the item).
struct StoreCase {
    // Either a path with its value after '#', or a bare path such as "M/E-1@Wipe@Sub
    // Modify@Position@Center" that carries none; the test appends the '#' to the latter.
    const char *write;
    // Has to yield a query for the item that the write path sends last, because only that last
    // message is compared.
    const char *read;
};

// The two columns may name different items when one write sets several. "Sub
// Modify@Position@Center" is read back through "V Position", and "4:3 Crop@3" through
// "Crop@Right@3". When adding such a row, pick the read path from the final message the write
// emits, or the test finds no matching query.
const StoreCase kStores[] = {
    {"M/E-1@Key1@Transition@ON Transition Type#Mix", "M/E-1@Key1@Transition@ON Transition Type"},
    {"M/E-2@Key4@Transition@OFF Transition Type#Wipe", "M/E-2@Key4@Transition@OFF Transition Type"},
    {"M/E-1@Key2@Transition@ON Transition Type@Mix@Transition Rate#30",
     "M/E-1@Key2@Transition@ON Transition Type@Mix@Transition Rate"},
    {"M/E-1@Key2@Transition@OFF Transition Type@Wipe@Transition Rate#45",
     "M/E-1@Key2@Transition@OFF Transition Type@Wipe@Transition Rate"},
    {"M/E-1@Key3@Transition@Key Trans Direction#Off", "M/E-1@Key3@Transition@Key Trans Direction"},
    {"M/E-3@Key4@Transition@KeyON#On", "M/E-3@Key4@Transition@KeyON"},
    {"M/E-1@Key1@Transition@VQE Wipe Adjust@Pattern Select@Pattern#2811",
     "M/E-1@Key1@Transition@VQE Wipe Adjust@Pattern Select@Pattern"},
    {"M/E-1@Key2@Transition@VQE Wipe Adjust@Direction#Reverse", "M/E-1@Key2@Transition@VQE Wipe Adjust@Direction"},
    {"M/E-1@Key2@Transition@VQE Wipe Adjust@Edge#Soft", "M/E-1@Key2@Transition@VQE Wipe Adjust@Edge"},
    {"M/E-1@Key3@Transition@VQE Wipe Adjust@Position#On", "M/E-1@Key3@Transition@VQE Wipe Adjust@Position"},
    {"M/E-1@Key4@Transition@VQE Wipe Adjust@Edge@Border@Hue#45",
     "M/E-1@Key4@Transition@VQE Wipe Adjust@Edge@Border@Hue"},
    {"M/E-1@Key1@Transition@VQE Wipe Adjust@Position@Position@H#10",
     "M/E-1@Key1@Transition@VQE Wipe Adjust@Position@Position@H"},
    {"M/E-1@Key1@Transition@VQE Wipe Adjust@Size@Size#50", "M/E-1@Key1@Transition@VQE Wipe Adjust@Size@Size"},
    {"M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@Crop@4#On", "M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@Crop@4"},
    {"M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@Crop@Right@2#20",
     "M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@Crop@Right@2"},
    {"M/E-1@Key1@Transition@VQE Wipe Adjust@Remove From Begin@Crop Trans@3#Last 5p",
     "M/E-1@Key1@Transition@VQE Wipe Adjust@Remove From Begin@Crop Trans@3"},
    {"M/E-1@Wipe@Main Pattern@Pattern#273", "M/E-1@Wipe@Main Pattern@Pattern"},
    {"M/E-1@Wipe@Sub Pattern@Pattern#49", "M/E-1@Wipe@Sub Pattern@Pattern"},
    {"M/E-1@Wipe@Main Pattern@Pattern@49@No.#5", "M/E-1@Wipe@Main Pattern@Pattern@49@No."},
    {"M/E-1@Wipe@Sub Pattern@Pattern@220@Phase#30", "M/E-1@Wipe@Sub Pattern@Pattern@220@Phase"},
    {"M/E-1@Wipe@Pattern Mix@Pattern Mix#+ Nam", "M/E-1@Wipe@Pattern Mix@Pattern Mix"},
    {"M/E-1@Wipe@Pattern Mix@Dust Mix#On", "M/E-1@Wipe@Pattern Mix@Dust Mix"},
    {"M/E-1@Wipe@Pattern Mix@Dust Mix@Mix Ratio#40", "M/E-1@Wipe@Pattern Mix@Dust Mix@Mix Ratio"},
    {"M/E-1@Wipe@Edge/Direction@Pattern Limit#true", "M/E-1@Wipe@Edge/Direction@Pattern Limit"},
    {"M/E-1@Wipe@Edge/Direction@Pattern Limit@Pattern Limit#30", "M/E-1@Wipe@Edge/Direction@Pattern Limit@Pattern Limit"},
    {"M/E-1@VQE Wipe@Edge/Direction@Pattern Limit@Pattern Limit#60",
     "M/E-1@VQE Wipe@Edge/Direction@Pattern Limit@Pattern Limit"},
    {"M/E-1@Wipe@Edge/Direction@Pattern Limit Release#Independ", "M/E-1@Wipe@Edge/Direction@Pattern Limit Release"},
    {"M/E-1@Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate#120",
     "M/E-1@Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate"},
    {"M/E-1@Wipe@Edge/Direction@Edge#Border", "M/E-1@Wipe@Edge/Direction@Edge"},
    {"M/E-1@Wipe@Edge/Direction@Edge@Soft Border@Inner Soft#25", "M/E-1@Wipe@Edge/Direction@Edge@Soft Border@Inner Soft"},
    {"M/E-1@Wipe@Edge/Direction@Split@Spacing#10", "M/E-1@Wipe@Edge/Direction@Split@Spacing"},
    {"M/E-1@Wipe@Main Modify@Position@Position@H Position#50", "M/E-1@Wipe@Main Modify@Position@Position@H Position"},
    {"M/E-1@Wipe@Sub Modify@Position@Center", "M/E-1@Wipe@Sub Modify@Position@Position@V Position"},
    {"M/E-1@Wipe@Sub Modify@Multi Adjust@Position@V Position#-50",
     "M/E-1@Wipe@Sub Modify@Multi Adjust@Position@V Position"},
    {"M/E-1@Wipe@Main Modify@Pairing#V", "M/E-1@Wipe@Main Modify@Pairing"},
    {"M/E-1@Wipe@Sub Modify@Multi#On", "M/E-1@Wipe@Sub Modify@Multi"},
    {"M/E-1@Wipe@Main Modify@Modulation@H@Shape#2", "M/E-1@Wipe@Main Modify@Modulation@H@Shape"},
    {"M/E-1@Wipe@Sub Modify@Modulation@Fringe@Frequency#12", "M/E-1@Wipe@Sub Modify@Modulation@Fringe@Frequency"},
    {"M/E-1@Wipe@Sub Modify@Spiral@Magnitude#7", "M/E-1@Wipe@Sub Modify@Spiral@Magnitude"},
    {"M/E-2@VQE Wipe@Pattern Select@Pattern#3601", "M/E-2@VQE Wipe@Pattern Select@Pattern"},
    {"M/E-2@VQE Wipe@Edge/Direction@Direction@Reverse", "M/E-2@VQE Wipe@Edge/Direction@Direction"},
    {"M/E-2@VQE Wipe@Edge/Direction@Direction@Normal/Reverse#On", "M/E-2@VQE Wipe@Edge/Direction@Normal/Reverse"},
    {"M/E-2@VQE Wipe@Edge/Direction@Edge@Border@4#On", "M/E-2@VQE Wipe@Edge/Direction@Edge@Border@4"},
    {"M/E-2@VQE Wipe@Edge/Direction@Edge@Soft Border@Soft@1#30", "M/E-2@VQE Wipe@Edge/Direction@Edge@Soft Border@Soft@1"},
    {"M/E-2@VQE Wipe@Modify@Position@Center@2", "M/E-2@VQE Wipe@Modify@Position@Position@V@2"},
    {"M/E-2@VQE Wipe@Modify@Crop Mode@4:3 Crop@3", "M/E-2@VQE Wipe@Modify@Crop Mode@Crop@Right@3"},
    {"M/E-2@VQE Wipe@Modify@Remove From Begin@Crop After Trans@1#Last 30p",
     "M/E-2@VQE Wipe@Modify@Remove From Begin@Crop After Trans@1"},
    {"M/E-1@Misc@Transition@Transition Type@Nam", "M/E-1@Misc@Transition@Transition Type"},
    {"M/E-1@Misc@Transition@FTB@Transition Rate#15", "M/E-1@Misc@Transition@FTB@Transition Rate"},
    {"M/E-1@Misc@Transition@Next Transition#1F", "M/E-1@Misc@Transition@Next Transition"},
    {"M/E-1@Misc@Transition@Transition Type@Super Mix@B Gain#30",
     "M/E-1@Misc@Transition@Transition Type@Super Mix@B Gain"},
    {"M/E-1@Misc@Transition@Transition Type@Preset Color Mix@Hue#90",
     "M/E-1@Misc@Transition@Transition Type@Preset Color Mix@Hue"},
    {"M/E-1@Misc@Transition@Preset Color Mix Fill#Util2 Bus", "M/E-1@Misc@Transition@Preset Color Mix Fill"},
    {"M/E-1@Misc@Key Priority#3,4,1,2", "M/E-1@Misc@Key Priority"},
    {"M/E-1@Misc@Next Key Priority#4,1,2,3", "M/E-1@Misc@Next Key Priority"},
    {"M/E-1@Misc@Clip Transition@Clip Direction@Reverse", "M/E-1@Misc@Clip Transition@Clip Direction@Reverse"},
    {"M/E-1@Misc@Transition@Clip Transition Type#FM5&6", "M/E-1@Misc@Transition@Clip Transition Type"},
    {"M/E-1@Misc@Clip Transition@BKGD Start TC#300", "M/E-1@Misc@Clip Transition@BKGD Start TC"},
    {"M/E-1@Misc@Clip Transition@Stop TC#4000", "M/E-1@Misc@Clip Transition@Stop TC"},
};

// Each row goes through a SET walk for the messages and a GET walk for the queries. The status
// form of each message is then stored in the mirror, and the bridge fills in the matching query.
// An ASSERT that fails ends the whole test, so later rows are not run; a failed EXPECT lets the
// loop go on.
TEST_F(WipeMirror, EveryWrittenItemReadsBack)
{
    for (const StoreCase &c : kStores) {
        // All rows share one test body, so without this reset a value left by an earlier row could
        // satisfy a later read.
        swr_kit::reset_state();
        std::string write = c.write;
        if (write.find('#') == std::string::npos)
            write += "#"; // a row that takes no value
        Walked w = walk(CMDID_SET, write);
        ASSERT_GE(w.result, 0) << c.write;
        // This walk runs before anything is stored for the row. Only the query bytes in r.raw are
        // used from it; the value comes from the bridge call further down.
        Walked r = walk(CMDID_GET, c.read);
        ASSERT_EQ(r.result, 0) << c.read;
        // Guards w.raw.back() below, which is undefined on an empty vector.
        ASSERT_FALSE(w.raw.empty()) << c.write;
        // Stored in the order sent, so that if two messages hit the same item the later one
        // stands, which is the one compared.
        for (const Bytes &msg : w.raw)
            EXPECT_GE(swr_kit::mirror_write(status_of(msg)), 0) << c.write << ": " << hex(msg);
        // The last write of the path is what its read query finds.
        const Bytes &last = w.raw.back();
        // Points into r.raw, so r must stay unchanged while it is in use. The loop does not stop
        // at a match; if several queries fit, the last one is kept.
        const Bytes *query = nullptr;
        for (const Bytes &q : r.raw) {
            Bytes a = status_of(last);
            // The status copy is made anew for each query because this line alters it. Bit 0x08 is
            // taken over only if the query has it: 0x10 becomes 0x18 for a query with 0x18, and
            // stays 0x10 for one with 0x10.
            a[4] = static_cast<uint8_t>(a[4] | (q[4] & 0x08)); // the read's absolute form
            // Bytes 0 to 2 are left out because byte 2 is a length and differs between the two,
            // for instance 4 in a 7-byte query and 6 in a 9-byte write. The size test comes first
            // since std::equal reads as many bytes from a as the query has.
            if (q.size() < a.size() && std::equal(q.begin() + 3, q.end(), a.begin() + 3))
                query = &q;
        }
        ASSERT_NE(query, nullptr) << c.write << " / " << c.read;
        Bytes answer = *query;
        // The bridge answers in place, behind the address, so the buffer needs room there. The
        // value compared below must fit in these 40 bytes.
        answer.resize(answer.size() + 40, 0);
        ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, answer.data()), 0) << c.read;
        // A 9-byte write with a 7-byte query leaves 2 value bytes.
        size_t value = last.size() - query->size(); // the read query is the address
        // The bridge must also raise the length byte from the query's count to that of a message
        // with its value, such as from 4 to 6 for a 2-byte value.
        EXPECT_EQ(answer[2], last[2]) << c.read;
        Bytes want(last.end() - static_cast<long>(value), last.end());
        // The mirror hands 16- and 32-bit values back in host order.
        if (value == 2 || value == 4)
            std::reverse(want.begin(), want.end());
        // The value starts right where the query ended. Both sides are compared as hex text so
        // that a failure prints readable bytes.
        Bytes got(answer.begin() + static_cast<long>(query->size()),
                  answer.begin() + static_cast<long>(query->size() + value));
        EXPECT_EQ(hex(got), hex(want)) << c.write << ": " << hex(last);
    }
}

// Works on hand-built messages without any path walk. Byte 2 counts the bytes after it, bytes 4
// and 5 choose the item and byte 6 the side.
TEST_F(WipeMirror, SidesAndRatesKeepTheirOwnPlaces)
{
    // Common rate, its OFF side, the independent rate and fade to black.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 6, 1, 0x18, 0x00, 0x00, 0x00, 0x30}), 0);
    // Each write carries a different low byte, 0x30 to 0x33, so a wrong read shows which place it
    // came from.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 6, 1, 0x18, 0x00, 0x01, 0x00, 0x31}), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 6, 1, 0x18, 0x00, 0x02, 0x00, 0x32}), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 6, 1, 0x18, 0x06, 0x00, 0x00, 0x33}), 0);
    // A side the map does not name must not land on the ON side.
    swr_kit::mirror_write({1, 3, 6, 1, 0x18, 0x00, 0x07, 0x99, 0x99});
    // Reading starts only after all writes are done, so two items sharing a place would show the
    // later value. Had side 0x07 fallen on side 0x00, the first read would give 0x99 instead of
    // 0x30.
    struct {
        uint8_t c2, side, want;
    } reads[] = {{0x00, 0x00, 0x30}, {0x00, 0x01, 0x31}, {0x00, 0x02, 0x32}, {0x06, 0x00, 0x33}};
    for (const auto &r : reads) {
        // Seven address bytes, so the value begins at index 7; the resize leaves nine bytes for
        // it.
        Bytes q = {1, 3, 4, 1, 0x18, r.c2, r.side};
        q.resize(16, 0);
        ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, q.data()), 0);
        // The rate was written as 0x00 0x30, and index 7 must hold 0x30; in message order it would
        // hold 0x00. The int casts make the indexes print as numbers, not characters.
        EXPECT_EQ(q[7], r.want) << int(r.c2) << "/" << int(r.side); // host order: the low BCD byte first
    }
    // The transition type shares the sides with its own values.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 1, 0x11, 0x03, 0x01, 0x14}), 0);
    Bytes q = {1, 3, 4, 1, 0x11, 0x03, 0x01};
    q.resize(16, 0);
    ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, q.data()), 0);
    // A single-byte value, so no byte order is involved here.
    EXPECT_EQ(q[7], 0x14);
}

// Refusal means exactly -1, while the tests above take any result from 0 up as stored.
TEST_F(WipeMirror, UnknownIndexesAreRefused)
{
    // The length byte of each row matches its size, so a row is not malformed in that respect.
    // Mind the counting base when adding rows: key 5 is index 0x05 in the first row, but channel 6
    // is index 0x05 in the fourth.
    const Bytes refused[] = {
        {1, 3, 5, 1, 0x1E, 0x00, 0x05, 0x01}, // key transition direction of key 5
        {1, 3, 5, 1, 0x1E, 0x04, 0x00, 0x01}, // key on of key 0
        {1, 3, 5, 1, 0x1E, 0x03, 0x02, 0x01}, // a third key priority
        {1, 3, 5, 1, 0x1D, 0x05, 0x00, 0x01}, // channel 6 of the bank
        {1, 3, 5, 1, 0x1D, 0x50, 0x00, 0x01}, // a fifth key
        {1, 3, 5, 1, 0x1D, 0x00, 0x05, 0x01}, // a channel switch the map does not hold
        {1, 3, 6, 1, 0x2C, 0x14, 0x04, 0x00, 0x01},
        {1, 3, 4, 1, 0x1C, 0x07, 0x01}, // effects-processor wipe item 7
        {1, 3, 4, 1, 0x1C, 0x51, 0x01},
        {1, 3, 4, 1, 0x1B, 0x01, 0x01}, // wipe item 1
        {1, 3, 4, 1, 0x1A, 0x02, 0x01}, // clip item 2
        {1, 3, 5, 1, 0x1E, 0x01, 0x00}, // key transition item 1
    };
    // EXPECT keeps going after a failure, so one run lists each message that was wrongly accepted.
    for (const Bytes &m : refused)
        EXPECT_EQ(swr_kit::mirror_write(m), -1) << hex(m);
}

} // namespace
