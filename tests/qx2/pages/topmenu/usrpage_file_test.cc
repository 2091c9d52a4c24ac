// The user-page files: 672 bytes of 28 slots of 24 bytes with the page id
// little-endian; names ended within their 18 bytes; files missing, short or
// long leave the group as it was; writes go through a temporary file so a
// failed write leaves the old file whole.
#include "tests/qx2/support/usrpage_kit.h"

#include <sys/stat.h>

namespace {

using namespace usrpage_kit;

class UserPageFile : public UserPageTest {
protected:
    UserPageSlot slots[28]{};
};

TEST_F(UserPageFile, SaveWritesTheSlotsByteForByteAndLoadReadsThemBack)
{
    slots[0] = {0x24150020, 3, 1, "2415"};
    slots[5] = {0x11110000, 0xFF, 0xFF, "M/E|One"};
    slots[27] = {0x00120005, 7, 0, "12345678901234567"};
    ASSERT_EQ(top_menu_file_save(2, slots), 0);
    std::string f = file(2);
    ASSERT_EQ(f.size(), 672u);
    // Page id little-endian, the two colours, the name ended and zero-filled.
    EXPECT_EQ(f.substr(0, 6), std::string("\x20\x00\x15\x24\x03\x01", 6));
    EXPECT_EQ(name_field(f, 0), std::string("2415") + std::string(14, '\0'));
    EXPECT_EQ(page_at(f, 5), 0x11110000u);
    EXPECT_EQ(byte_at(f, 5, 4), 0xFF);
    EXPECT_EQ(name_field(f, 5), std::string("M/E|One") + std::string(11, '\0'));
    EXPECT_EQ(name_field(f, 27), std::string("12345678901234567") + std::string(1, '\0'));
    EXPECT_EQ(f.substr(24, 24), std::string(24, '\0')); // an empty slot

    UserPageSlot back[28];
    std::memset(back, 0x5A, sizeof back);
    ASSERT_EQ(top_menu_file_load(2, back), 0);
    for (int i = 0; i < 28; i++) {
        EXPECT_EQ(back[i].page, slots[i].page) << i;
        EXPECT_EQ(back[i].button_colour, slots[i].button_colour) << i;
        EXPECT_EQ(back[i].char_colour, slots[i].char_colour) << i;
        EXPECT_STREQ(back[i].name, slots[i].name) << i;
    }
    // Saving what was read gives the same bytes.
    ASSERT_EQ(top_menu_file_save(2, back), 0);
    EXPECT_EQ(file(2), f);
    EXPECT_FALSE(root_.exists(group_file(2) + ".tmp"));
}

TEST_F(UserPageFile, WriteZeroFillsTheNameFieldAfterItsEnd)
{
    slots[1].page = 0x11110000;
    std::memcpy(slots[1].name, "AB\0xxxxxxxxxxxxxx", 18); // stale bytes after the end
    slots[2].page = 0x11120000;
    std::memset(slots[2].name, 'Q', 18); // no end at all in memory
    ASSERT_EQ(top_menu_file_save(1, slots), 0);
    std::string f = file(1);
    EXPECT_EQ(name_field(f, 1), std::string("AB") + std::string(16, '\0'));
    EXPECT_EQ(name_field(f, 2), std::string(17, 'Q') + std::string(1, '\0'));
}

// A damaged file whose name bytes are all set never yields a name running
// on into the next field.
TEST_F(UserPageFile, DamagedNameIsEndedWithinItsEighteenBytes)
{
    std::string f = file_with(0, 0x11110000, 1, 2, "ABCDEFGHIJKLMNOPQR", 18);
    std::memset(f.data() + 24 + 6, 'Z', 18); // slot 1 too, page 0
    UserPageSlot out[28];
    ASSERT_EQ(top_menu_file_parse(reinterpret_cast<const uint8_t *>(f.data()), f.size(), out), 0);
    EXPECT_EQ(std::string(out[0].name), "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(out[0].page, 0x11110000u);
    EXPECT_EQ(std::string(out[1].name), std::string(17, 'Z'));
    // Through a file too, and its re-save differs only in the ended name.
    root_.mkdirs("/mnt/data/TopMenu");
    root_.write(group_file(3), f);
    ASSERT_EQ(top_menu_file_load(3, slots), 0);
    EXPECT_EQ(std::strlen(slots[0].name), 17u);
    ASSERT_EQ(top_menu_file_save(3, slots), 0);
    std::string again = file(3);
    EXPECT_EQ(again[6 + 17], '\0');
    f[6 + 17] = '\0';
    f[24 + 6 + 17] = '\0';
    EXPECT_EQ(again, f);
}

TEST_F(UserPageFile, FilesMissingShortOrLongLeaveTheGroupUnchanged)
{
    slots[4] = {0x11110000, 1, 2, "keep"};
    UserPageSlot before[28];
    std::memcpy(before, slots, sizeof slots);
    struct Row {
        size_t size;
        bool logged;
    } rows[] = {{0, true}, {671, true}, {673, true}, {4096, true}};
    root_.mkdirs("/mnt/data/TopMenu");
    for (const Row &r : rows) {
        root_.write(group_file(4), std::string(r.size, '\x41'));
        EXPECT_EQ(top_menu_file_load(4, slots), 0) << r.size;
        EXPECT_EQ(std::memcmp(before, slots, sizeof slots), 0) << r.size;
        EXPECT_NE(log().find("user_date4.usa is not 672 bytes, group 4 unchanged"), std::string::npos) << r.size;
    }
    EXPECT_EQ(top_menu_file_load(5, slots), 0); // no file
    EXPECT_EQ(std::memcmp(before, slots, sizeof slots), 0);
    // The parser refuses the same sizes without touching the slots.
    std::string big(673, 'x');
    EXPECT_EQ(top_menu_file_parse(reinterpret_cast<const uint8_t *>(big.data()), 671, slots), -1);
    EXPECT_EQ(top_menu_file_parse(reinterpret_cast<const uint8_t *>(big.data()), 673, slots), -1);
    EXPECT_EQ(top_menu_file_parse(nullptr, 672, slots), -1);
    EXPECT_EQ(std::memcmp(before, slots, sizeof slots), 0);
}

TEST_F(UserPageFile, RamDiskNeitherReadsNorWrites)
{
    GL_IsRamDisk = 1;
    slots[0] = {0x11110000, 1, 2, "x"};
    EXPECT_EQ(top_menu_file_save(1, slots), -1);
    EXPECT_FALSE(root_.exists(group_file(1)));
    root_.mkdirs("/mnt/data/TopMenu");
    root_.write(group_file(1), std::string(672, '\0'));
    EXPECT_EQ(top_menu_file_load(1, slots), -1);
    EXPECT_EQ(slots[0].page, 0x11110000u);
    // Groups outside 1-5 are refused on any disk.
    GL_IsRamDisk = 0;
    EXPECT_EQ(top_menu_file_save(0, slots), -1);
    EXPECT_EQ(top_menu_file_save(6, slots), -1);
    EXPECT_EQ(top_menu_file_load(0, slots), -1);
}

TEST_F(UserPageFile, FolderIsMadeWhenMissing)
{
    EXPECT_FALSE(root_.exists("/mnt/data/TopMenu"));
    root_.mkdirs("/mnt/data");
    ASSERT_EQ(top_menu_file_save(5, slots), 0);
    EXPECT_EQ(file(5).size(), 672u);
}

// A write that cannot finish is logged and leaves the old file whole.
TEST_F(UserPageFile, FailedWriteIsLoggedAndKeepsTheOldFileWhole)
{
    slots[0] = {0x11110000, 1, 2, "old"};
    ASSERT_EQ(top_menu_file_save(1, slots), 0);
    std::string old = file(1);
    // A folder stands where the temporary file goes.
    root_.mkdirs(group_file(1) + ".tmp/inside");
    slots[0] = {0x22220000, 3, 4, "new"};
    EXPECT_EQ(top_menu_file_save(1, slots), 0);
    EXPECT_EQ(file(1), old);
    EXPECT_NE(log().find("top_menu_file_save: " + root_.at(group_file(1)) + ".tmp not written"), std::string::npos)
        << log();
    // The group file itself is a folder: the rename fails, the temporary
    // file goes away.
    root_.mkdirs(group_file(2) + "/inside");
    EXPECT_EQ(top_menu_file_save(2, slots), 0);
    EXPECT_NE(log().find("top_menu_file_save: " + root_.at(group_file(2)) + " not written"), std::string::npos)
        << log();
    EXPECT_FALSE(root_.exists(group_file(2) + ".tmp"));
}

} // namespace
