// The Texture Package page procedure: each message of the page reaches its
// texture package operation, the file search's results fill the file list
// (each bitmap once, when they come through the file-transfer client's own
// search), and the Setup Operation Lock keeps the three edit buttons off.
#include "qx2/pages/texture/texture_package_page.h"

#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kImport = "/mnt/usb/usb1/";

// A 128 x 128 24-bit bitmap header: one cell.
std::string small_bmp()
{
    std::string d(54, '\0');
    d[0] = 'B';
    d[1] = 'M';
    auto le32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            d[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    le32(2, 54);
    le32(10, 54);
    le32(14, 40);
    le32(18, 128);
    le32(22, 128);
    d[26] = 1;
    d[28] = 24;
    return d;
}

bool disabled(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->state == 1;
}

class TexturePackagePage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        texture_package_Reset();
        ktr_strncpy(GL_ImportDataPath, kImport.c_str(), sizeof GL_ImportDataPath);
        root.mkdirs(kImport);
        root.write(kImport + "a.bmp", small_bmp());
        root.write(kImport + "b.bmp", small_bmp());
    }
    void TearDown() override
    {
        while (PaneRoot)
            pane_delete(PaneRoot->id);
        texture_package_Reset();
        SetupLock = {};
        std::memset(SetupMenu, 0, sizeof SetupMenu);
        SetupMenu_Max = 0;
        SetupLock_id = -1;
        ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
        PageTest::TearDown();
    }
    void open_page()
    {
        row = PageRow_TexturePackage;
        open_row(row);
        tick();
    }
    static void found(const std::string &name, int label)
    {
        std::string path = kImport + name;
        lmsg(LMSG_FILESTATUS, 64, label, MsgArg(path.c_str()));
    }
    static void button(const char *path) { lmsg(LMSG_BTNSEL, MsgArg(path), MsgArg("*")); }
    // The label of the page's search request among the lines the page sent.
    static int find_label(const std::vector<std::string> &lines, const std::string &dir)
    {
        const std::string head = "put File@Access@Find#L";
        const std::string tail = ",MYHOST:" + dir + ",*.bmp";
        for (const std::string &l : lines)
            if (l.rfind(head, 0) == 0 && l.size() > tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0)
                return std::stoi(l.substr(head.size()));
        return -1;
    }
    // The file daemon's answers to search `label`: its id, one line per
    // path, then the end.
    static void find_answers(int label, const std::vector<std::string> &paths)
    {
        notify("File@Access@Find#L" + std::to_string(label) + ",310");
        for (const std::string &p : paths)
            notify("File@Access@Status#310," + p + ",Mon Jan  5 12:34:56 2009");
        notify("File@Access@Status#310,OK");
    }
    PageTable row{};
};

TEST_F(TexturePackagePage, MessagesReachTheirOperations)
{
    open_page();
    EXPECT_FALSE(disabled(51));
    EXPECT_FALSE(disabled(52));
    EXPECT_FALSE(disabled(54));
    ASSERT_NE(FileFindID, 0);
    // Only the page's own search fills list 2, only kind 64.
    found("a.bmp", FileFindID);
    found("b.bmp", FileFindID + 1);
    lmsg(LMSG_FILESTATUS, 65, FileFindID, MsgArg((kImport + "b.bmp").c_str()));
    ASSERT_EQ(ListMaxSrc, 1);
    EXPECT_STREQ(List[0].name, "a.bmp");
    found("b.bmp", FileFindID);
    ASSERT_EQ(ListMaxSrc, 2);
    // Rows and knobs choose the slot and the file.
    lmsg(LMSG_LISTSEL, 1, 3);
    EXPECT_EQ(ListSelDst, 3);
    lmsg(LMSG_KNOBVAR, 1, 110);
    EXPECT_EQ(ListSelDst, 9);
    lmsg(LMSG_LISTSEL, 2, 1);
    EXPECT_EQ(ListSelSrc, 1);
    lmsg(LMSG_KNOBVAR, 2, 1);
    EXPECT_EQ(ListSelSrc, 0);
    // Select puts the file into the slot; "#" and the value are cut.
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Texture@Select#*"), MsgArg("*"));
    EXPECT_STREQ(Texture[9].name, "a.bmp");
    EXPECT_EQ(CapacityNum, 63);
    tick();
    EXPECT_EQ(drwCapacity, 0);
    EXPECT_EQ(drwPattern, 0);
    // A path that only begins like one does nothing.
    button("LOCAL@Texture@Delete More");
    EXPECT_STREQ(Texture[9].name, "a.bmp");
    button("LOCAL@Texture@Delete");
    EXPECT_STREQ(Texture[9].name, "");
    // Make Package asks first; its "No" converts nothing.
    button("LOCAL@Texture@Select");
    button("LOCAL@Texture@Package");
    ASSERT_NE(MakePackage_PaneID, 0);
    lmsg(LMSG_PANEQUIT, MakePackage_PaneID, 2);
    EXPECT_EQ(*Texture_ConvertList(), nullptr);
}

TEST_F(TexturePackagePage, TheSearchThroughTheFileClientListsEachBitmapOnce)
{
    open_page();
    int label = find_label(sent(), kImport);
    ASSERT_GT(label, 0);
    ASSERT_EQ(label, FileFindID);
    // The daemon reports the files in its own order; a file that is no
    // bitmap is not listed.
    find_answers(label, {kImport + "b.bmp", kImport + "notes.txt", kImport + "a.bmp"});
    ASSERT_EQ(ListMaxSrc, 2);
    EXPECT_STREQ(List[0].number, "1");
    EXPECT_STREQ(List[0].name, "a.bmp");
    EXPECT_STREQ(List[1].number, "2");
    EXPECT_STREQ(List[1].name, "b.bmp");
}

TEST_F(TexturePackagePage, AnotherFolderStartsItsListsAfresh)
{
    root.mkdirs(kImport + "TEX");
    open_page();
    found("a.bmp", FileFindID);
    ASSERT_EQ(ListMaxSrc, 1);
    get_dirlist_result(0, 0, kImport.c_str(), nullptr);
    get_dirlist_result(0, 0, (kImport + "TEX/").c_str(), nullptr);
    ASSERT_EQ(DirListMax, 2);
    button("LOCAL@Texture@Dir");
    ASSERT_NE(Dir_PaneID, 0);
    int old_find = FileFindID;
    // A bad item changes nothing.
    lmsg(LMSG_PANEQUIT, Dir_PaneID, 99);
    EXPECT_EQ(ListMaxSrc, 1);
    lmsg(LMSG_PANEQUIT, Dir_PaneID, DirListMax);
    EXPECT_EQ(ListMaxSrc, 0);
    EXPECT_NE(FileFindID, old_find);
    EXPECT_EQ(std::string(DirPath), kImport + "TEX/");
}

TEST_F(TexturePackagePage, SetupLockKeepsTheEditButtonsOff)
{
    SetupMenu_Max = 1;
    SetupMenu[0] = {0x73160009, "1", "Texture Package", 1, 1};
    SetupLock.lock = 1;
    open_page();
    EXPECT_TRUE(disabled(51));
    EXPECT_TRUE(disabled(52));
    EXPECT_TRUE(disabled(54));
    EXPECT_EQ(pc_texture_package_create(0), 1);
}

} // namespace
