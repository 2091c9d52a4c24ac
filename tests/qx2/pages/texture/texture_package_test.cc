// The texture package builder on a real card folder below PANEL_ROOT: the
// bitmap search with its one message, the slots and their layout, Select,
// Delete and Make Package with its checks, the package files against
// golden copies (fixed clock), reading a package back, and the clean-up of
// a failed package, which removes files by name inside the folder only.
#include "qx2/pages/texture/texture_package.h"

#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The trailing slash matters: the tests append folder and file names directly, so "TEX" becomes
// "/mnt/usb/usb1/TEX".
const std::string kImport = "/mnt/usb/usb1/";

// The header of a bitmap file: width, height and bits per pixel.
std::string bmp(uint32_t w, uint32_t h, int bits = 24)
{
    // 54 bytes are the 14-byte file header plus the 40-byte info header of a BMP. No pixels
    // follow, and each field not set below stays zero.
    std::string d(54, '\0');
    d[0] = 'B';
    d[1] = 'M';
    // Writes a number low byte first, as BMP stores it. A width of 300 (0x12C) at offset 18
    // becomes the bytes 2C 01 00 00.
    auto le32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            d[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // The file size and the offset of the pixels are both 54 because the file ends with its
    // header; 40 is the size of the info header.
    le32(2, 54);
    le32(10, 54);
    le32(14, 40);
    le32(18, w);
    le32(22, h);
    // Planes and bits per pixel are 16-bit fields. Setting the low byte is enough for 1 and for
    // the depths 8, 24 and 32 used here.
    d[26] = 1;
    d[28] = static_cast<char>(bits);
    return d;
}

// Reads in binary mode so that the comparison is byte for byte. A copy that cannot be opened comes
// back as an empty string and shows up as a mismatch in the calling test.
std::string golden(const std::string &name)
{
    std::ifstream f(std::string(PANEL_SOURCE_DIR) + "/tests/qx2/pages/texture/golden/" + name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

time_t fixed_clock() { return 1772668800; } // 2026-03-05 00:00:00 UTC

// Drives the builder through its global state (DirPath, List, Texture, PaneRoot), so the helpers
// depend on their order: folder() picks the folder, add() fills the file list, select() fills
// slots and make_package() writes the files. Because the state is global, it is reset before and
// after each test.
class TexturePackage : public pages_kit::PageTest {
protected:
    // The base class is set up first. The import path is then given with its trailing slash, so it
    // matches the paths the tests build from kImport.
    void SetUp() override
    {
        PageTest::SetUp();
        texture_package_Reset();
        ktr_strncpy(GL_ImportDataPath, kImport.c_str(), sizeof GL_ImportDataPath);
    }
    // Undoes the setup in reverse: the builder's state and the import path go back before the base
    // class is torn down.
    void TearDown() override
    {
        texture_package_Reset();
        ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
        PageTest::TearDown();
    }
    // Chooses card folder `name` (created below PANEL_ROOT) as the listing
    // would offer it.
    void folder(const std::string &name)
    {
        // The folder has to exist on the card before the listing names it, since later steps read
        // and write real files in it.
        root.mkdirs(kImport + name);
        texture_package_Reset();
        // The import folder itself takes the first entry and the named folder the second.
        // dir_change counts items from 1, hence the 2 below.
        get_dirlist_result(0, 0, kImport.c_str(), nullptr);
        get_dirlist_result(0, 0, (kImport + name + "/").c_str(), nullptr);
        ASSERT_EQ(DirListMax, 2);
        ASSERT_EQ(dir_change(2), 0);
        ASSERT_EQ(std::string(DirPath), kImport + name + "/");
        // Starts the file list and the slots for the new folder. texture_init also loads a package
        // if the folder already holds one, which the read-back test relies on.
        list_init();
        texture_init();
    }
    // Writes relative to DirPath, so folder() must have run first.
    void file(const std::string &name, const std::string &content) { root.write(std::string(DirPath) + name, content); }
    // The search reports each file of the folder.
    int found(const std::string &name) { return texture_find_tly((std::string(DirPath) + name).c_str()); }
    // The file is written before it is reported, because the search reads its header to work out
    // the cells. A result of 0 means that it was listed.
    void add(const std::string &name, const std::string &content)
    {
        file(name, content);
        ASSERT_EQ(found(name), 0) << name;
    }
    // Sets the two selections that the page's rows would set, then presses Select. The tests see 0
    // for a filled slot, -1 for an empty file list, -2 for a file already in that slot and -3 for
    // too little capacity.
    static int select(int src, int slot)
    {
        ListSelSrc = src;
        ListSelDst = slot;
        return texture_select_sel();
    }
    // The list is kept in name order, so an index can shift with each file added. Tests therefore
    // look a file up by its exact name, after their last add(). Gives -1 if it is not listed.
    static int source_of(const char *name)
    {
        for (int i = 0; i < ListMaxSrc; i++)
            if (!std::strcmp(List[i].name, name))
                return i;
        return -1;
    }
    // Collects the text of each open pane with exactly this title, so that a test can check both
    // the wording and how many messages appeared. A pane without text counts as an empty string.
    static std::vector<std::string> panes(const char *title)
    {
        std::vector<std::string> out;
        for (PaneNode *p = PaneRoot; p; p = p->next)
            if (p->title && !std::strcmp(p->title, title))
                out.push_back(p->text ? p->text : "");
        return out;
    }
    // Deletes from the head until the list is empty, since the node just deleted cannot be used to
    // step on.
    static void close_panes()
    {
        while (PaneRoot)
            pane_delete(PaneRoot->id);
    }
    // Make Package answered yes, the converter done with every file.
    int make_package(int failed_node = -1, int state = XFER_ERROR)
    {
        // Tests may run this more than once; clearing the selection gives each run the same start.
        PackageSel = 0;
        // The question pane must be open before it can be answered. The codes -100 and -101 tell
        // which step failed, and lie apart from the 0 and -1 of the final step. They are returned
        // because gtest's ASSERT macros need a void function.
        if (texture_package_sel() != 0 || !MakePackage_PaneID)
            return -100;
        if (texture_package_make_start(1) != 0)
            return -101;
        // No converter runs here; the nodes get their final state by hand. Nodes count from 0, so
        // the default failed_node of -1 matches none and all are marked done.
        int i = 0;
        for (XferNode *n = *Texture_ConvertList(); n; n = n->next, i++) {
            n->state = i == failed_node ? state : XFER_DONE;
            if (i == failed_node)
                ktr_strncpy(n->message, "Tex1.bmp: Conversion failed", sizeof n->message);
        }
        // Looks at the node states: with all done it writes the package files and gives 0, while a
        // failed or skipped node gives -1.
        return texture_package_make_exec(0, 0);
    }
};

TEST_F(TexturePackage, CardFolderListsOnlyUsableBitmapsWithOneMessage)
{
    folder("TEX");
    // The expected results are 0 for a listed file, -3 for an unusable header, -2 for an illegal
    // name and -1 for a path that is no bitmap of this folder. "ThirteenC.bmp" has 13 characters
    // with its extension and is refused for its name although its size is fine.
    const struct {
        const char *name;
        std::string content;
        int result;
    } files[] = {
        {"wide.bmp", bmp(300, 100), 0},
        {"deep.bmp", bmp(128, 128, 32), -3},
        {"square.bmp", bmp(128, 128), 0},
        {"huge.bmp", bmp(2000, 100), -3},
        {"ThirteenC.bmp", bmp(128, 128), -2},
        {"big.bmp", bmp(512, 512), 0},
        {"short.bmp", std::string("BM\x18"), -3},
        {"notes.txt", "text", -1},
    };
    // The order of the table counts: deep.bmp is the first file refused, so the single message
    // must name it.
    for (const auto &f : files) {
        file(f.name, f.content);
        EXPECT_EQ(found(f.name), f.result) << f.name;
    }
    // A path outside the folder, one in a subfolder and the folder itself are all turned down
    // without being listed.
    EXPECT_EQ(texture_find_tly("/elsewhere/x.bmp"), -1);
    EXPECT_EQ(texture_find_tly((std::string(DirPath) + "sub/x.bmp").c_str()), -1);
    EXPECT_EQ(texture_find_tly(DirPath), -1);
    ASSERT_EQ(ListMaxSrc, 3);
    // Name order, not the order of arrival, with rows numbered from 1. Each side is counted in
    // 128-pixel steps and rounded up to a power of two: 300 x 100 needs 3 x 1, becomes 4 x 1 and
    // takes 4 cells.
    const struct {
        const char *number, *name, *cells;
        int w, h;
    } want[] = {
        {"1", "big.bmp", "16", 4, 4},
        {"2", "square.bmp", "1", 1, 1},
        {"3", "wide.bmp", "4", 4, 1},
    };
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(List[i].number, want[i].number);
        EXPECT_STREQ(List[i].name, want[i].name);
        EXPECT_STREQ(List[i].cells, want[i].cells);
        EXPECT_EQ(List[i].wcells, want[i].w);
        EXPECT_EQ(List[i].hcells, want[i].h);
    }
    std::vector<std::string> shown = panes("Loading Texture Pattern");
    ASSERT_EQ(shown.size(), 1u) << "only the first unsuitable bitmap is reported";
    EXPECT_EQ(shown[0], "Target File: deep.bmp\nFailed to load target bmp file. / Illegal Size.\n"
                        "This operation is canceled.\n");
    // Files refused after the first message still leave a trace in the log, whatever the reason
    // for the refusal.
    for (const char *name : {"deep.bmp", "huge.bmp", "ThirteenC.bmp", "short.bmp"})
        EXPECT_NE(log().find(std::string("\"") + name + "\" refused"), std::string::npos) << name;
}

// The header alone decides: its bit count and its two sizes, read as
// unsigned numbers, whatever the first two bytes hold.
TEST_F(TexturePackage, HeaderSizesGiveTheCells)
{
    folder("SIZES");
    // Overwrites the two signature bytes and leaves the rest, so a result of 0 shows that the
    // signature is not checked.
    auto unsigned_header = [](uint32_t w, uint32_t h) {
        std::string d = bmp(w, h);
        d[0] = d[1] = 'x';
        return d;
    };
    // Each side is at most 1024 pixels and rounds up to 1, 2, 4 or 8 cells: 257 needs 3 and
    // becomes 4, 513 needs 5 and becomes 8. A size of 0 still takes one cell. 0xFFFFFF80 would be
    // -128 if read as signed; read as unsigned it is far too large. The 53-byte file is one byte
    // short of a header.
    const struct {
        std::string content;
        int result, w, h;
    } rows[] = {
        {bmp(128, 128), 0, 1, 1},        {bmp(129, 128), 0, 2, 1},         {bmp(256, 257), 0, 2, 4},
        {bmp(512, 513), 0, 4, 8},        {bmp(1024, 1024), 0, 8, 8},       {bmp(1025, 1), -1, 0, 0},
        {bmp(1, 1025), -1, 0, 0},        {bmp(0, 0), 0, 1, 1},             {bmp(100, 0xFFFFFF80u), -1, 0, 0},
        {unsigned_header(300, 100), 0, 4, 1}, {bmp(128, 128, 8), -1, 0, 0}, {std::string(53, '\0'), -1, 0, 0},
    };
    int i = 0;
    for (const auto &r : rows) {
        std::string name = "s" + std::to_string(i++) + ".bmp";
        file(name, r.content);
        int w = 0, h = 0;
        EXPECT_EQ(ret_size((std::string(DirPath) + name).c_str(), &w, &h), r.result) << name;
        // The cell counts are compared only for accepted files; a refused one is judged by its
        // result alone.
        if (r.result == 0) {
            EXPECT_EQ(w, r.w) << name;
            EXPECT_EQ(h, r.h) << name;
        }
    }
    // A file that cannot be opened gives -1, here with null for both size pointers.
    EXPECT_EQ(ret_size((std::string(DirPath) + "missing.bmp").c_str(), nullptr, nullptr), -1);
}

// Here the illegal name arrives before the bad depth, so the message gives the name as its reason
// and deep.bmp is refused without a second pane.
TEST_F(TexturePackage, AnIllegalNameIsReportedWhenItComesFirst)
{
    folder("TEX");
    file("ThirteenC.bmp", bmp(64, 64));
    file("deep.bmp", bmp(64, 64, 32));
    EXPECT_EQ(found("ThirteenC.bmp"), -2);
    EXPECT_EQ(found("deep.bmp"), -3);
    std::vector<std::string> shown = panes("Loading Texture Pattern");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Target File: ThirteenC.bmp\nFailed to load target bmp file. / Illegal Name.\n"
                        "This operation is canceled.\n");
}

TEST_F(TexturePackage, PackageFilesEqualTheGoldenCopies)
{
    folder("TEX");
    // The clock has to be fixed before the package is made, or the written files could not equal
    // stored copies on another day.
    Texture_SetClock(fixed_clock);
    add("wide.bmp", bmp(300, 100));
    add("square.bmp", bmp(128, 128));
    add("big.bmp", bmp(512, 512));
    // An upper-case extension is accepted as well. 256 x 129 gives 2 x 2 cells, the last 4 in the
    // capacity sum below.
    add("Tex1.BMP", bmp(256, 129));
    // Slots 3 and 4 stay empty on purpose, so the golden files also cover a gap between used
    // slots.
    ASSERT_EQ(select(source_of("wide.bmp"), 0), 0);
    ASSERT_EQ(select(source_of("square.bmp"), 1), 0);
    ASSERT_EQ(select(source_of("big.bmp"), 2), 0);
    ASSERT_EQ(select(source_of("Tex1.BMP"), 5), 0);
    EXPECT_EQ(CapacityNum, 64 - 4 - 1 - 16 - 4);
    ASSERT_EQ(make_package(), 0);
    // The conversion pairs: each bitmap to its vector file in the folder.
    std::vector<std::string> pairs;
    // The list still holds its nodes after the package is made. They follow the slots, and
    // Tex1.BMP gets the lower-case extension .zsp.
    for (XferNode *n = *Texture_ConvertList(); n; n = n->next)
        pairs.push_back(std::string(n->source) + " > " + n->destination);
    EXPECT_EQ(pairs, (std::vector<std::string>{
                         "MYHOST:/mnt/usb/usb1/TEX/wide.bmp > MYHOST:/mnt/usb/usb1/TEX/wide.zsp",
                         "MYHOST:/mnt/usb/usb1/TEX/square.bmp > MYHOST:/mnt/usb/usb1/TEX/square.zsp",
                         "MYHOST:/mnt/usb/usb1/TEX/big.bmp > MYHOST:/mnt/usb/usb1/TEX/big.zsp",
                         "MYHOST:/mnt/usb/usb1/TEX/Tex1.BMP > MYHOST:/mnt/usb/usb1/TEX/Tex1.zsp",
                     }));
    std::string list = root.read(kImport + "TEX/bmap_usr.lst"), cfg = root.read(kImport + "TEX/INSTALL.CFG");
    // With the variable set to exactly 1, the golden copies are rewritten before they are read.
    // Such a run compares the new files with themselves, so the changed copies need to be looked
    // at by hand.
    if (const char *w = std::getenv("PANEL_WRITE_REFS"); w && !std::strcmp(w, "1")) {
        std::ofstream(std::string(PANEL_SOURCE_DIR) + "/tests/qx2/pages/texture/golden/bmap_usr.lst") << list;
        std::ofstream(std::string(PANEL_SOURCE_DIR) + "/tests/qx2/pages/texture/golden/INSTALL.CFG") << cfg;
    }
    EXPECT_EQ(list, golden("bmap_usr.lst"));
    EXPECT_EQ(cfg, golden("INSTALL.CFG"));
}

TEST_F(TexturePackage, APackageIsReadBackWithItsPositions)
{
    folder("PKG");
    add("wide.bmp", bmp(300, 100));
    add("big.bmp", bmp(512, 512));
    // Slot 3 and the last slot, 63, leave gaps, so the read-back must restore slot numbers and not
    // just the order of the files.
    ASSERT_EQ(select(source_of("big.bmp"), 3), 0);
    ASSERT_EQ(select(source_of("wide.bmp"), 63), 0);
    // A copy is needed because texture_init below overwrites Texture with what it reads from the
    // card.
    TextureSlot before[TEXTURE_SLOTS];
    std::memcpy(before, Texture, sizeof before);
    ASSERT_EQ(make_package(), 0);
    // A new visit of the folder loads the package: names, sizes, places.
    list_init();
    texture_init();
    // Runs over all the slots, so an empty slot that came back filled would fail too.
    for (int i = 0; i < TEXTURE_SLOTS; i++) {
        EXPECT_STREQ(Texture[i].name, before[i].name) << i;
        EXPECT_EQ(Texture[i].x, before[i].x) << i;
        EXPECT_EQ(Texture[i].y, before[i].y) << i;
        EXPECT_EQ(Texture[i].wcells, before[i].wcells) << i;
    }
    EXPECT_EQ(CapacityNum, 64 - 16 - 4);
    // Entries go by the powers of two of the two sides: 4 x 4 cells is 2 and 2, so entry 2 * 4 + 2
    // = 10. It counts the one big.bmp, which shows that reading a package restores the counts as
    // well.
    EXPECT_EQ(inData[2 * 4 + 2].requested, 1);
    // Without INSTALL.CFG nothing is loaded.
    root.write(kImport + "PKG/INSTALL.CFG", "");
    // The removal is asserted so that the checks below really run without the file. bmap_usr.lst
    // is still there, yet it is not loaded on its own.
    ASSERT_EQ(std::remove(root.at(kImport + "PKG/INSTALL.CFG").c_str()), 0);
    list_init();
    texture_init();
    EXPECT_EQ(get_bmap_usrlist(), -1);
    EXPECT_STREQ(Texture[3].name, "");
    EXPECT_EQ(CapacityNum, 64);
}

TEST_F(TexturePackage, PackageLinesOutsideTheSlotsAreDroppedAndLogged)
{
    folder("PKG");
    // Pattern numbers 101 to 164 stand for slots 0 to 63. Apart from the first and "last" entries,
    // each line breaks one rule, such as a number out of range, a size of 11, a name without .zsp,
    // a negative place or a repeated number. The final line is well formed but follows one with
    // just four fields.
    const std::string text = "# Bitmap User List\n"
                             "  101,a.zsp,7,7,130,130,0,0\n"
                             "  165,far.zsp,7,7,130,130,0,0\n"
                             "  100,low.zsp,7,7,130,130,0,0\n"
                             "  10x,huge.zsp,7,7,130,130,0,0\n"
                             "  102,b.zsp,11,7,130,130,0,0\n"
                             "  103,c.bmp,7,7,130,130,0,0\n"
                             "  104,d.zsp,10,7,1026,130,130,0\n"
                             "  105,e.zsp,7,7,130,130,-130,0\n"
                             "  101,again.zsp,7,7,130,130,130,0\n"
                             "  164,last.zspXYZ,8,8,258,258,780,780\n"
                             "  106,f.zsp,7,7\n"
                             "  107,g.zsp,7,7,130,130,0,0\n";
    // The result is -2 because of the line with four fields; a text without such a line gives the
    // number of patterns loaded, as in the second half of this test.
    EXPECT_EQ(texture_read_bmap_usrlist(text.data(), text.size()), -2);
    EXPECT_STREQ(Texture[0].name, "a.bmp");
    // The text after .zsp is cut and the name turned back into its bitmap name.
    EXPECT_STREQ(Texture[63].name, "last.bmp");
    // Places are written in steps of 130 per cell, so 780 / 130 = 6. The size 8 means 2^8 = 256
    // pixels, which is 2 cells.
    EXPECT_EQ(Texture[63].x, 6);
    EXPECT_EQ(Texture[63].wcells, 2);
    // These are patterns 102 to 105 and 107. Slot 6 stays empty although its own line has eight
    // fields.
    for (int i : {1, 2, 3, 4, 6})
        EXPECT_STREQ(Texture[i].name, "") << i;
    std::string l = log();
    EXPECT_NE(l.find("names pattern 165 outside 101-164; dropped"), std::string::npos);
    EXPECT_NE(l.find("names pattern 100 outside 101-164; dropped"), std::string::npos);
    EXPECT_NE(l.find("line 5 holds a field that is no number; dropped"), std::string::npos);
    EXPECT_NE(l.find("line 8 places pattern 104 outside the memory; dropped"), std::string::npos);
    EXPECT_NE(l.find("line 10 names pattern 101 again; dropped"), std::string::npos);
    EXPECT_NE(l.find("line 12 has not eight fields"), std::string::npos);
    // A line longer than 127 characters is dropped whole.
    texture_package_Reset();
    // The first line has 27 characters plus 120 blanks, 147 in all. Its tail must not be taken for
    // a line of its own: the result is 1, for b.zsp alone.
    std::string longline = "  101,a.zsp,7,7,130,130,0,0" + std::string(120, ' ') + "\n  102,b.zsp,7,7,130,130,0,0\n";
    EXPECT_EQ(texture_read_bmap_usrlist(longline.data(), longline.size()), 1);
    EXPECT_STREQ(Texture[0].name, "");
    EXPECT_STREQ(Texture[1].name, "b.bmp");
}

TEST_F(TexturePackage, SelectMovesAFileAndRefusesWhatDoesNotFit)
{
    folder("TEX");
    // 1024 x 1024 is 8 x 8 = 64 cells, the whole capacity, so this file fits only when nothing
    // else is placed.
    add("a.bmp", bmp(1024, 1024));
    add("b.bmp", bmp(128, 128));
    ASSERT_EQ(select(source_of("b.bmp"), 4), 0);
    EXPECT_EQ(CapacityNum, 63);
    // The same file for its own slot does nothing; for another slot it moves.
    EXPECT_EQ(select(source_of("b.bmp"), 4), -2);
    // Moving frees the old slot, so the file is counted once and the capacity stays at 63.
    ASSERT_EQ(select(source_of("b.bmp"), 9), 0);
    EXPECT_STREQ(Texture[4].name, "");
    EXPECT_STREQ(Texture[9].name, "b.bmp");
    EXPECT_EQ(CapacityNum, 63);
    // 64 cells more do not fit: nothing changes.
    EXPECT_EQ(select(source_of("a.bmp"), 0), -3);
    EXPECT_STREQ(Texture[0].name, "");
    EXPECT_EQ(CapacityNum, 63);
    // Entry 15 (3 * 4 + 3) is the 8 x 8 size and entry 0 the 1 x 1 size. The refused file must not
    // remain counted, or later layouts would reserve room for it.
    EXPECT_EQ(inData[15].requested, 0);
    EXPECT_EQ(inData[0].requested, 1);
    ASSERT_EQ(panes("Texture Pattern").size(), 1u);
    EXPECT_EQ(panes("Texture Pattern")[0],
              "This oparation is cancelled, because capacity is full.\nPlease clear texture pattern.\n");
    // Replacing the small one by the big one in its slot fits.
    ASSERT_EQ(select(source_of("a.bmp"), 9), 0);
    EXPECT_EQ(CapacityNum, 0);
    EXPECT_EQ(Texture[9].x, 0);
    ListSelDst = 9;
    ASSERT_EQ(texture_delete_sel(), 0);
    EXPECT_EQ(CapacityNum, 64);
    // The slot is already empty, so a second Delete gives -1.
    EXPECT_EQ(texture_delete_sel(), -1);
    // With no files listed, Select gives -1 before any slot changes, even though index 0 is set.
    ListMaxSrc = 0;
    EXPECT_EQ(select(0, 0), -1);
}

TEST_F(TexturePackage, MakePackageChecksTheFilesAndNoConvertsNothing)
{
    folder("TEX");
    add("Tex1.bmp", bmp(128, 128));
    add("Tex2.bmp", bmp(128, 128));
    // Nothing in the slots: no message, no pane.
    PackageSel = 0;
    EXPECT_EQ(texture_update(), -2);
    ASSERT_EQ(select(source_of("Tex1.bmp"), 0), 0);
    ASSERT_EQ(select(source_of("Tex2.bmp"), 1), 0);
    // A slot whose file has gone from the card.
    ktr_strncpy(Texture[1].name, "Gone.bmp", sizeof Texture[1].name);
    // The check stops at the slot whose file is missing and moves the selection there, so the user
    // sees which one it is. The slot stays filled and the capacity stays at 62.
    EXPECT_EQ(texture_update(), -1);
    EXPECT_EQ(ListSelDst, 1);
    ASSERT_EQ(panes("Make Package").size(), 1u);
    EXPECT_EQ(panes("Make Package")[0],
              "Texture file: Gone.bmp\nNot Found.\nThis texture file does not exist on the removable disk.\n");
    EXPECT_EQ(CapacityNum, 62);
    // Clears the error pane before the next steps, which open the question pane.
    close_panes();
    // The card's file is found by its name without the extension.
    ktr_strncpy(Texture[1].name, "Tex2.BMP", sizeof Texture[1].name);
    EXPECT_EQ(texture_update(), 0);
    // The slot takes over the spelling used on the card, so later steps name a file that really
    // exists there.
    EXPECT_STREQ(Texture[1].name, "Tex2.bmp");
    // "No" converts nothing.
    texture_package_sel();
    ASSERT_NE(MakePackage_PaneID, 0);
    // Answering no is not an error: the result is 0, the conversion list stays empty and no
    // package file is written.
    EXPECT_EQ(texture_package_make_start(0), 0);
    EXPECT_EQ(*Texture_ConvertList(), nullptr);
    EXPECT_EQ(PackageSel, 0);
    EXPECT_FALSE(root.exists(kImport + "TEX/bmap_usr.lst"));
}

TEST_F(TexturePackage, AFailedConversionRemovesThePackageInsideItsFolderOnly)
{
    // A folder name that a shell would run as a command.
    const std::string name = "T$(touch X)";
    folder(name);
    add("Tex1.bmp", bmp(128, 128));
    add("Tex2.bmp", bmp(200, 128));
    // The list is in name order, so index 0 is Tex1.bmp and index 1 is Tex2.bmp.
    ASSERT_EQ(select(0, 0), 0);
    ASSERT_EQ(select(1, 1), 0);
    // Decoys for the clean-up: a vector file that belongs to no slot, a file with .bmp in the
    // middle of its name, and a vector file one folder up.
    file("old.zsp", "vector");
    file("keep.bmp.txt", "other");
    root.write(kImport + "outside.zsp", "vector of another folder");
    ASSERT_EQ(make_package(), 0);
    ASSERT_TRUE(root.exists(kImport + name + "/bmap_usr.lst"));
    // The converter fails on the first file: everything of the package goes.
    file("Tex1.zsp", "vector");
    // Node 0 is the conversion of Tex1.bmp. The package files of the successful run above are
    // still there, so their removal can be seen.
    EXPECT_EQ(make_package(0), -1);
    ASSERT_EQ(panes("Making Vector File").size(), 1u);
    EXPECT_EQ(panes("Making Vector File")[0], "Target File: MYHOST:/mnt/usb/usb1/" + name +
                                                  "/Tex1.bmp\nTex1.bmp: Conversion failed\nThis operation is canceled.\n");
    // The clean-up takes each .zsp in the folder, including old.zsp, along with the list and the
    // install file. The bitmaps and other files stay.
    for (const char *gone : {"Tex1.zsp", "old.zsp", "bmap_usr.lst", "INSTALL.CFG"})
        EXPECT_FALSE(root.exists(kImport + name + "/" + gone)) << gone;
    for (const char *kept : {"Tex1.bmp", "Tex2.bmp", "keep.bmp.txt"})
        EXPECT_TRUE(root.exists(kImport + name + "/" + kept)) << kept;
    EXPECT_TRUE(root.exists(kImport + "outside.zsp"));
    // If the folder name were handed to a shell, the touch inside it would leave a file X behind;
    // these two places are checked for it.
    EXPECT_FALSE(root.exists(kImport + "X"));
    EXPECT_FALSE(root.exists("/X"));
    // A skipped node stops silently: nothing written, nothing removed.
    close_panes();
    file("Tex2.zsp", "vector");
    // A skipped node gives -1 like a failed one. The difference lies in the side effects: Tex2.zsp
    // survives and no pane opens.
    EXPECT_EQ(make_package(1, XFER_SKIPPED), -1);
    EXPECT_TRUE(root.exists(kImport + name + "/Tex2.zsp"));
    EXPECT_TRUE(panes("Making Vector File").empty());
}

TEST_F(TexturePackage, AWriteErrorNamesTheFileAndCleansUp)
{
    folder("TEX");
    add("Tex1.bmp", bmp(128, 128));
    // A folder of that name makes opening the file for writing fail, without depending on
    // permissions or a full disk.
    ASSERT_EQ(select(0, 0), 0);
    // INSTALL.CFG cannot be written: a folder stands in its place.
    root.mkdirs(kImport + "TEX/INSTALL.CFG");
    EXPECT_EQ(make_package(), -1);
    ASSERT_EQ(panes("Making INSTALL.CFG").size(), 1u);
    EXPECT_EQ(panes("Making INSTALL.CFG")[0], "Target File: INSTALL.CFG\nWrite Error\nThis operation is canceled.\n");
    // A failed INSTALL.CFG must not leave the package list behind, since the folder would then
    // hold half a package.
    EXPECT_FALSE(root.exists(kImport + "TEX/bmap_usr.lst"));
}

TEST_F(TexturePackage, VectorNames)
{
    // The first .bmp in the name is replaced, in any mix of case, and the rest is kept: x.bmp.bmp
    // becomes x.zsp.bmp. A name without it, or an empty one, passes through unchanged.
    const struct {
        const char *in, *out;
    } cases[] = {
        {"Tex1.BMP", "Tex1.zsp"},   {"a.bmp", "a.zsp"},           {"x.bmp.bmp", "x.zsp.bmp"},
        {"ABCDEFGH.bMp", "ABCDEFGH.zsp"}, {"nobmp", "nobmp"},     {"", ""},
    };
    for (const auto &c : cases) {
        char out[16];
        texture_vector_name(c.in, out, sizeof out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
}

TEST_F(TexturePackage, FolderListingTakesOnlyFoldersOfTheImportFolder)
{
    texture_package_Reset();
    // Of these eight paths three are kept: the import folder itself, shown as "/", and two direct
    // subfolders. Another mount, "..", a nested folder, an empty path and usb1x, which merely
    // starts with the same letters, are dropped.
    get_dirlist_result(0, 0, "/mnt/usb/usb1/", nullptr);
    get_dirlist_result(0, 0, "/mnt/usb/usb1/A/", nullptr);
    get_dirlist_result(0, 0, "/mnt/usb/usb2/B/", nullptr);
    get_dirlist_result(0, 0, "/mnt/usb/usb1/../", nullptr);
    get_dirlist_result(0, 0, "/mnt/usb/usb1/C/D/", nullptr);
    get_dirlist_result(0, 0, "/mnt/usb/usb1/ABCDEFGHIJKLMNOPQRST/", nullptr);
    get_dirlist_result(0, 0, "", nullptr);
    get_dirlist_result(0, 0, "/mnt/usb/usb1x/", nullptr);
    ASSERT_EQ(DirListMax, 3);
    EXPECT_STREQ(DirList[0], "/");
    EXPECT_STREQ(DirList[1], "A");
    // The 20-letter name is cut to 15 characters.
    EXPECT_STREQ(DirList[2], "ABCDEFGHIJKLMNO");
    // The same folder reported again and again fills the table up to TEXTURE_DIRS, after which
    // further entries are ignored.
    for (int i = 0; i < 40; i++)
        get_dirlist_result(0, 0, "/mnt/usb/usb1/E/", nullptr);
    EXPECT_EQ(DirListMax, TEXTURE_DIRS);
    // Items count from 1, so 0 and TEXTURE_DIRS + 1 lie just outside the range. Item 1 is the
    // import folder, which gives -2 here, where no other folder has been chosen yet.
    EXPECT_EQ(dir_change(0), -1);
    EXPECT_EQ(dir_change(TEXTURE_DIRS + 1), -1);
    EXPECT_EQ(dir_change(1), -2);
    EXPECT_EQ(dir_change(2), 0);
    EXPECT_STREQ(DirPath, "/mnt/usb/usb1/A/");
    // A null path marks the end of the listing and clears the flag that the page waits on.
    get_dirlist_result(0, 0, nullptr, nullptr);
    EXPECT_EQ(GettingDirList, 0);
}

} // namespace

namespace {

// Keeps a null pointer apart from an empty string in comparisons, and avoids building a
// std::string from null, which is undefined.
std::string quoted(const char *s) { return s ? std::string("\"") + s + "\"" : "null"; }

// The page objects the builder drives, row by row.
TEST(TexturePackageTables, ButtonsListsAndKnobsStandAsWritten)
{
    // The expected rows are written out a second time on purpose, so a change to the page's table
    // must be repeated here.
    const struct {
        int id;
        const char *caption, *group;
        int type, x1, y1, x2, y2;
        const char *command;
    } buttons[] = {
        {1, "/", nullptr, BT_PD, 450, 80, 538, 119, "LOCAL@Texture@Dir#*"},
        {51, "Select", "Texture Pattern", BT_EXECUTE, 308, 448, 392, 513, "LOCAL@Texture@Select#*"},
        {52, "Delete", "Texture Pattern", BT_EXECUTE, 406, 448, 490, 513, "LOCAL@Texture@Delete#*"},
        {54, "Make\nPackage", nullptr, BT_EXECUTE, 602, 448, 686, 513, "LOCAL@Texture@Package#*"},
    };
    // Walks the page's table in step with the expected rows, so their order is checked too. After
    // the loop n is the index of the row behind the last expected one.
    size_t n = 0;
    for (const auto &r : buttons) {
        const ButtonDef &b = bt_texture_package[n++];
        EXPECT_EQ(b.id, r.id);
        EXPECT_EQ(quoted(b.caption), quoted(r.caption)) << r.id;
        EXPECT_EQ(quoted(b.group), quoted(r.group)) << r.id;
        EXPECT_EQ(b.type, r.type) << r.id;
        EXPECT_EQ(b.x1, r.x1) << r.id;
        EXPECT_EQ(b.y1, r.y1) << r.id;
        EXPECT_EQ(b.x2, r.x2) << r.id;
        EXPECT_EQ(b.y2, r.y2) << r.id;
        EXPECT_EQ(quoted(b.command[0]), quoted(r.command)) << r.id;
        EXPECT_EQ(b.select_cb, &bt_sel_normal) << r.id;
        EXPECT_EQ(b.draw_cb, &bt_drw_normal) << r.id;
        EXPECT_EQ(b.tally_cb, &bt_tly_normal) << r.id;
    }
    // That row must be the end mark. An extra button added to the table would fail here even
    // though all expected rows match.
    EXPECT_LE(bt_texture_package[n].id, 0);

    const struct {
        int id, x, y;
    } lists[] = {{1, 100, 126}, {2, 430, 126}};
    n = 0;
    for (const auto &r : lists) {
        const ListDef &l = ls_texture_package[n++];
        EXPECT_EQ(l.id, r.id);
        EXPECT_EQ(l.x, r.x) << r.id;
        EXPECT_EQ(l.y, r.y) << r.id;
        EXPECT_EQ(l.columns, 3) << r.id;
        EXPECT_EQ(l.rows, 8) << r.id;
        // Both lists share the same three columns and differ only in id and x position, so the
        // column values are written once for both.
        const char *const captions[] = {"No", "Texture Pattern", "Capacity"};
        const int widths[] = {40, 120, 60}, thirds[] = {1, 1, 999};
        for (int c = 0; c < 3; c++) {
            EXPECT_EQ(quoted(l.caption[c]), quoted(captions[c])) << r.id << " column " << c;
            EXPECT_EQ(l.width[c], widths[c]) << r.id << " column " << c;
            EXPECT_EQ(l.group[c], thirds[c]) << r.id << " column " << c;
        }
        EXPECT_EQ(l.split, 0) << r.id;
        EXPECT_EQ(l.single, 1) << r.id;
        EXPECT_EQ(l.report_only, 0) << r.id;
        EXPECT_EQ(l.scroll_top, 126) << r.id;
        EXPECT_EQ(l.scroll_bottom, 326) << r.id;
        EXPECT_EQ(l.block, 0) << r.id;
    }
    EXPECT_LE(ls_texture_package[n].id, 0);

    // The range of the first knob, 101 to 164, covers the 64 slots under their pattern numbers.
    // The second knob starts as 1 to 1.
    const struct {
        int id;
        const char *caption;
        double first, second;
        const char *command;
    } knobs[] = {{1, "Texture No", 101, 164, "Panel@Common@Knob0"}, {2, "No", 1, 1, "Panel@Common@Knob1"}};
    n = 0;
    for (const auto &r : knobs) {
        const KnobDef &k = nb_texture_package[n++];
        EXPECT_EQ(k.id, r.id);
        EXPECT_EQ(quoted(k.caption), quoted(r.caption)) << r.id;
        EXPECT_EQ(k.format, 0x10) << r.id;
        EXPECT_EQ(k.first, r.first) << r.id;
        EXPECT_EQ(k.second, r.second) << r.id;
        EXPECT_EQ(quoted(k.command), quoted(r.command)) << r.id;
        EXPECT_EQ(k.divisor, 10) << r.id;
    }
    // The end mark of the knob table is checked as exactly -1, while the button and list tables
    // may end with any id of 0 or below.
    EXPECT_EQ(nb_texture_package[n].id, -1);
}

} // namespace
