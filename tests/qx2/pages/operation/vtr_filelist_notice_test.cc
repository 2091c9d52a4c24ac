// The DDR/VTR file notice reader, the record it makes, the progress and the
// sort orders, without a page.
#include "qx2/pages/operation/pc_device_vtr_filelist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ddrfile;

namespace {

// Feeds notice texts to the parser, turns the accepted ones into list records and checks the
// record's texts, the progress percentage and the three sort orders. The parser's result decides
// whether a record may be made; the record then carries both the display texts and the key that
// the update sort needs. Sorting works on an array of pointers, so the records themselves stay
// where they are and just their row texts change.
struct InfoCase {
    const char *value;
    int result;
    const char *update, *sortkey, *length, *name;
};

TEST(VtrFileListNotice, ReadsOrRefusesTheSixValues)
{
    // The fields are file number, file count, date, time, length and name. For the first case the
    // sort key joins date and time to 2007011512300000, while the shown update stops at the
    // minutes. "-1" equals all ones and means no value; date and time must be absent together, so
    // a date with time -1 is refused. The count may reach 5120. An empty name is accepted, but a
    // missing sixth field is not.
    const InfoCase cases[] = {
        {"1,3,0x20070115,0x12300000,0x00012010,CLIP1", 0, "Jan.15.2007 12:30", "2007011512300000", "00:01:20:10",
         "CLIP1"},
        {"2,3,20071231,23595929,FFFFFFFF,LAST", 0, "Dec.31.2007 23:59", "2007123123595929", "", "LAST"},
        {"3,3,0x19991001,0x00000000,-1,OCT", 0, "Oct.01.1999 00:00", "1999100100000000", "", "OCT"},
        {"4,3,0xFFFFFFFF,0xFFFFFFFF,0x00000001,NODATE", 0, "", "", "00:00:00:01", "NODATE"},
        {"5,3,-1,-1,-1,", 0, "", "", "", ""},
        // a name longer than the record keeps 24 characters
        {"6,3,-1,-1,-1,ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, "", "", "", "ABCDEFGHIJKLMNOPQRSTUVWX"},
        // a length that is not BCD shows empty
        {"7,3,-1,-1,0x0000001A,LEN", 0, "", "", "", "LEN"},
        // month bytes outside 1 to 12, BCD or not
        {"8,3,0x20071315,0x12300000,-1,M13", -1, "", "", "", ""},
        {"9,3,0x20070015,0x12300000,-1,M0", -1, "", "", "", ""},
        {"10,3,0x20071A15,0x12300000,-1,M1A", -1, "", "", "", ""},
        // date or time words that are not BCD
        {"11,3,0x2007011F,0x12300000,-1,DAY", -1, "", "", "", ""},
        {"12,3,0x20070115,0x1A300000,-1,HOUR", -1, "", "", "", ""},
        {"13,3,0x20070115,-1,-1,NOTIME", -1, "", "", "", ""},
        // a comma after the fifth field stays in the name
        {"14,3,-1,-1,-1,A,B", 0, "", "", "", "A,B"},
        {"22,3,-1,-1,-1,,lead,,", 0, "", "", "", ",lead,,"},
        // names that would break the Load line
        {"15,3,-1,-1,-1,A\nput X#1", -1, "", "", "", ""},
        {"16,3,-1,-1,-1,A\rB", -1, "", "", "", ""},
        // counts and numbers
        {"17,5121,-1,-1,-1,MANY", -1, "", "", "", ""},
        {"18,-1,-1,-1,-1,NEG", -1, "", "", "", ""},
        {"19,5120,-1,-1,-1,FULL", 0, "", "", "", "FULL"},
        {"x,3,-1,-1,-1,NUM", -1, "", "", "", ""},
        {"20,3,0x123456789,-1,-1,WIDE", -1, "", "", "", ""},
        {"21,3,-1,-1,-1", -1, "", "", "", ""},
        {"", -1, "", "", "", ""},
    };
    for (const InfoCase &c : cases) {
        SCOPED_TRACE(c.value);
        DdrNotice n{};
        ASSERT_EQ(ddrvtr_parse_info(c.value, &n), c.result);
        // A refused notice is not turned into a record, so the text columns of those cases are
        // unused.
        if (c.result)
            continue;
        DdrFileRecord r{};
        // The 7 is the row number handed in, which comes back as the text "7" whatever the file
        // number is.
        ddrvtr_make_record(n, 7, &r);
        EXPECT_STREQ(r.update, c.update);
        EXPECT_STREQ(r.sortkey, c.sortkey);
        EXPECT_STREQ(r.length, c.length);
        EXPECT_STREQ(r.name, c.name);
        EXPECT_STREQ(r.row, "7");
    }
    EXPECT_EQ(ddrvtr_parse_info(nullptr, nullptr), -1);
}

TEST(VtrFileListNotice, ProgressHasAPercentageForEveryCount)
{
    // A count of zero or less gives 0 instead of a division by zero, and 9 of 4 stops at 100.
    // Fractions are dropped: 1 of 5120 is 0. The last case would overflow if 2147483647 were
    // multiplied by 100 in 32 bits.
    const int cases[][3] = {{0, 0, 0}, {1, 0, 0}, {5, -3, 0}, {1, 4, 25}, {3, 4, 75}, {4, 4, 100},
                            {9, 4, 100}, {5120, 5120, 100}, {1, 5120, 0}, {2147483647, 2147483647, 100}};
    for (const auto &c : cases)
        EXPECT_EQ(ddrvtr_progress(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

DdrFileRecord make(const char *value)
{
    DdrNotice n{};
    EXPECT_EQ(ddrvtr_parse_info(value, &n), 0) << value;
    DdrFileRecord r{};
    // Row 0 is a placeholder, which the sort replaces.
    ddrvtr_make_record(n, 0, &r);
    return r;
}

std::vector<std::string> names(DdrFileRecord **p, int n)
{
    std::vector<std::string> out;
    for (int i = 0; i < n; i++)
        out.push_back(std::string(p[i]->row) + ":" + p[i]->name);
    // Joins row text and name, so one comparison checks both the order and the new numbering.
    return out;
}

TEST(VtrFileListNotice, SortsByNumberNameAndNewestUpdate)
{
    DdrFileRecord r[4] = {
        make("30,4,0x20061231,0x23000000,-1,beta"),
        make("10,4,0x20070115,0x12300000,-1,Alpha"),
        make("20,4,-1,-1,-1,alpha"),
        make("5,4,0x20070115,0x12295900,-1,Zulu"),
    };
    DdrFileRecord *p[4] = {&r[0], &r[1], &r[2], &r[3]};
    ddrvtr_sort(p, 4, SORT_UPDATE);
    // Newest first: 12:30:00 comes before 12:29:59 of the same day, and the file without a date
    // goes last. Rows are renumbered from 1 in the new order.
    EXPECT_EQ(names(p, 4), (std::vector<std::string>{"1:Alpha", "2:Zulu", "3:beta", "4:alpha"}));
    ddrvtr_sort(p, 4, SORT_FILENO);
    // Numbers are compared as values, 5, 10, 20, 30; as text, "10" would come before "5".
    EXPECT_EQ(names(p, 4), (std::vector<std::string>{"1:Zulu", "2:Alpha", "3:alpha", "4:beta"}));
    ddrvtr_sort(p, 4, SORT_FILENAME);
    // Capitals sort before small letters, so "Zulu" precedes "alpha".
    EXPECT_EQ(names(p, 4), (std::vector<std::string>{"1:Alpha", "2:Zulu", "3:alpha", "4:beta"}));
    // Counts of 0 and 1 have nothing to reorder and must not disturb the first entry.
    ddrvtr_sort(p, 0, SORT_FILENAME);
    ddrvtr_sort(p, 1, SORT_UPDATE);
    EXPECT_STREQ(p[0]->row, "1");
}

} // namespace
