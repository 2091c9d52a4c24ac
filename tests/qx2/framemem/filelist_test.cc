// File lists of the FM2 object: the items of a folder, pair mode, selection,
// pairs, clip frames, names and registers, playing items, the name search
// and the field list.
#include "qx2/framemem/a_fm2.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmctrl_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fmctrl_kit::tally;
using Names = std::vector<std::string>;

Names names_of(const FileList *l)
{
    Names v;
    // Goes up to shown, not allocated, so items that pair mode hides are missing from the result.
    // The names are copied into strings and stay valid when the list is filled again.
    for (int i = 0; i < l->shown; i++)
        v.push_back(FM2_GetFileListName(l, i));
    return v;
}

// Owns a list for the length of a test.
struct ListPtr {
    // The conversion below lets a ListPtr be passed straight to the FM2 functions. As a local of
    // the test body it is destroyed before TearDown runs, so the list is freed while the fixture
    // is still up.
    FileList *p = FM2_CreateFileList();
    ~ListPtr() { FM2_DestoryFileList(p); }
    FileList *operator->() const { return p; }
    operator FileList *() const { return p; }
};

class FileListObject : public fmctrl_kit::ModelTest {
protected:
    void SetUp() override
    {
        fmctrl_kit::ModelTest::SetUp();
        max_register(64);
        // Folder 1 "One", folder 2 "Two".
        tally("16@Frame Mem@Status@Folder Name Sense", "1,One,2,Two");
    }
    // Moves a still by feeding in the status line for it: move("Mqq", 1) sends "0,Mqq,1". The name
    // carries its half letter, and stills that are not moved stay in folder 0.
    void move(const char *name, int folder) { tally("Frame Mem@Folder@Move Still", std::string("0,") + name + "," + std::to_string(folder)); }
    // Selects channel ch of the FM2 object, as a page request naming the
    // channel does.
    static void select_channel(int ch)
    {
        // The channel reaches FM2_Create only through this global, so it has to be set before the
        // two calls.
        GL_DeviceNo = ch;
        FM2_Create(fm_non, 0);
        FM2_Create(nullptr, 0);
    }
};

TEST_F(FileListObject, FolderListsByTypeLeaveOutExtendedStills)
{
    store_all({"Mzz", "MCL0001", "MCL0002", "Maa", "Saa", "MAB0001", "MAB0002", "Mqq"});
    name_sense(0x4000 + 1, "Mext");
    name_sense(0x4000 + 2, "MEX0001");
    name_sense(0x4000 + 3, "MEX0002");
    move("Mqq", 1);
    move("MAB0001", 1);
    ListPtr l;
    // The second argument picks the kind: 0 lists clips, 1 lists stills with each clip frame as an
    // item of its own, 2 lists both, and 3 is refused with -1. The third is pair mode, the last
    // the folder.
    ASSERT_EQ(FM2_InitFileListFolder(l, 1, 0, 0), 0);
    // The half letter is dropped, so Maa and Saa make one item "aa". The order is by character
    // code, which puts capitals before small letters. AB0001 and qq are missing because they were
    // moved to folder 1.
    EXPECT_EQ(names_of(l), (Names{"AB0002", "CL0001", "CL0002", "aa", "zz"}));
    EXPECT_EQ(l->allocated, 5);
    EXPECT_EQ(l->selected, -1);
    EXPECT_EQ(l->redraw_all, 1);
    for (int i = 0; i < l->shown; i++) {
        // Adding the four flags checks in one go that a new item starts with all of them at 0.
        const FileListItem *it = l->items[i];
        EXPECT_EQ(it->clip, 0);
        EXPECT_EQ(it->selected + it->countdown + it->redraw + it->show_sub, 0);
    }
    FM2_InitFileListFolder(l, 0, 0, 0);
    // AB is not among the clips of folder 0 although AB0002 is still there: its first frame was
    // moved, and the clip is listed in folder 1 below. EX is listed because only stills of the
    // extended bank are left out here, not its clips.
    EXPECT_EQ(names_of(l), (Names{"CL", "EX"}));
    EXPECT_EQ(l->items[0]->clip, 1);
    FM2_InitFileListFolder(l, 2, 0, 1);
    EXPECT_EQ(names_of(l), (Names{"AB", "AB0001", "qq"}));
    EXPECT_EQ(l->items[0]->clip, 1);
    EXPECT_EQ(l->items[1]->clip, 0);
    // A folder without items and a folder that does not exist.
    FM2_InitFileListFolder(l, 2, 0, 2);
    EXPECT_EQ(l->shown, 0);
    // An empty result has no item array at all, so items must not be read before shown is checked.
    EXPECT_EQ(l->items, nullptr);
    FM2_InitFileListFolder(l, 2, 0, 200);
    EXPECT_EQ(l->shown, 0);
    // Every folder and the extended bank's stills.
    FM2_InitFileList(l, 1);
    // Unlike the folder call, this one takes no folder, so the stills moved to folder 1 come back
    // beside those of folder 0, and "ext" and the EX frames appear too.
    EXPECT_EQ(names_of(l), (Names{"AB0001", "AB0002", "CL0001", "CL0002", "EX0001", "EX0002", "aa", "ext", "qq", "zz"}));
    FM2_InitFileList(l, 0);
    EXPECT_EQ(names_of(l), (Names{"AB", "CL", "EX"}));
    EXPECT_EQ(FM2_InitFileListFolder(l, 3, 0, 0), -1);
}

TEST_F(FileListObject, ExtendedClipsLeftOutOnClipRecallForSmallSwitchers)
{
    store_all({"MCL0001", "MCL0002"});
    name_sense(0x4000 + 1, "MEX0001");
    name_sense(0x4000 + 2, "MEX0002");
    struct Row {
        uint32_t page;
        int type, channel;
        bool ext;
    } rows[] = {
        {0x25210000, 16, 2, false}, {0x25210000, 32, 7, false}, {0x25210000, 16, 1, true},
        {0x25210000, 64, 4, true},  {0x25110000, 16, 4, true},  {0x11760001, 32, 3, false},
        {0x14760001, 16, 0, true},
    };
    // Kept because the rows overwrite this global; it is put back after the loop.
    int old_type = SYS_RefSwrType;
    for (const Row &r : rows) {
        SYS_RefSwrType = r.type;
        select_channel(r.channel);
        ASSERT_EQ(FM2_GetSelect(), r.channel);
        // The page has to be set before the list is filled, since the filter works during the
        // fill. The list over all folders further down is not filtered and has EX in every row.
        GL_NowPage = r.page;
        ListPtr l;
        FM2_InitFileListFolder(l, 0, 0, 0);
        EXPECT_EQ(names_of(l), (r.ext ? Names{"CL", "EX"} : Names{"CL"})) << std::hex << r.page << std::dec << " " << r.type << " " << r.channel;
        FM2_InitFileList(l, 0);
        EXPECT_EQ(names_of(l), (Names{"CL", "EX"}));
    }
    SYS_RefSwrType = old_type;
}

TEST_F(FileListObject, PairModeShowsPairedItemsOnly)
{
    // Three stills: the first and third paired, the second a main half only.
    store_all({"Ma", "Sa", "Mb", "Mc", "Sc"});
    ListPtr l;
    FM2_InitFileListFolder(l, 1, 0, 0);
    // Both flags are set beforehand so that the checks after the switch can show that pair mode
    // clears them.
    FM2_SetFileListSelect2(l, 1, 1, 1);
    FM2_SetFileListPair(l, 0, 1);
    ASSERT_EQ(FM2_ChangeFileListPairMode(l, 1), 0);
    EXPECT_EQ(names_of(l), (Names{"a", "c"}));
    // The item "b" is hidden, not freed: shown drops to 2 while allocated stays 3.
    EXPECT_EQ(l->allocated, 3);
    EXPECT_EQ(l->selected, -1);
    EXPECT_EQ(l->redraw_all, 1);
    EXPECT_EQ(l->items[0]->show_sub, 0);
    // Positions count the shown items, so 1 now means "c". Leaving pair mode has to drop this
    // selection, because the same position would mean "b" in the full list.
    FM2_SetFileListSelect2(l, 1, 1, 1);
    l->redraw_all = 0;
    FM2_ChangeFileListPairMode(l, 0);
    EXPECT_EQ(names_of(l), (Names{"a", "b", "c"}));
    EXPECT_EQ(l->selected, -1);
    EXPECT_EQ(l->redraw_all, 1);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(l->items[i]->selected, 0) << i;
    // Clips alike.
    store_all({"MAA0001", "MAA0002", "SAA0001", "MBB0001", "MBB0002"});
    // AA counts as paired although only its first frame has a sub half; BB has no sub half and is
    // hidden.
    FM2_InitFileListFolder(l, 0, 0, 0);
    FM2_ChangeFileListPairMode(l, 1);
    EXPECT_EQ(names_of(l), Names{"AA"});
    FM2_ChangeFileListPairMode(l, 0);
    EXPECT_EQ(names_of(l), (Names{"AA", "BB"}));
}

TEST_F(FileListObject, Selection)
{
    store_all({"Ma", "Mb", "Mc", "Md", "Me"});
    ListPtr l;
    FM2_InitFileListFolder(l, 1, 0, 0);
    l->redraw_all = 0;
    // The last argument decides whether l->selected follows. With 0 only the item's own flag
    // changes and l->selected stays -1.
    EXPECT_EQ(FM2_SetFileListSelect(l, 3, 1, 0), 0);
    EXPECT_EQ(l->items[3]->selected, 1);
    EXPECT_EQ(l->items[3]->redraw, 1);
    EXPECT_EQ(l->selected, -1);
    FM2_SetFileListSelect(l, 2, 1, 1);
    EXPECT_EQ(l->selected, 2);
    // Items 2 and 3 are both flagged at this point. Clearing 2 moves l->selected on to 3, the
    // first item still flagged.
    FM2_SetFileListSelect(l, 2, 0, 1);
    EXPECT_EQ(l->selected, 3);
    EXPECT_EQ(FM2_SetFileListSelect(l, 5, 1, 1), -1);
    EXPECT_EQ(FM2_SetFileListSelect(l, -1, 1, 1), -1);
    EXPECT_EQ(l->selected, 3);
    // This call returns nonzero for success and 0 for a bad index, the opposite of the other
    // calls. It also selects a single item: once 4 is cleared, l->selected becomes -1 and does not
    // go back to 3.
    EXPECT_NE(FM2_SetFileListSelect2(l, 4, 1, 1), 0);
    EXPECT_EQ(l->selected, 4);
    EXPECT_NE(FM2_SetFileListSelect2(l, 4, 0, 0), 0);
    EXPECT_EQ(l->selected, -1);
    EXPECT_EQ(FM2_SetFileListSelect2(l, 9, 1, 1), 0);
    FM2_SetFileListSelectAll(l, 1, 1);
    EXPECT_EQ(l->selected, 0);
    EXPECT_EQ(l->redraw_all, 1);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(l->items[i]->selected, 1);
    FM2_SetFileListSelectAll(l, 0, 0);
    EXPECT_EQ(l->selected, -1);
    EXPECT_EQ(l->items[0]->selected, 0);
    // A run of n from start, moved back to fit.
    EXPECT_EQ(FM2_SetFileListSelectPul(l, 1, 2), 0);
    // The arguments are the start and the length, so this selects items 1 and 2.
    EXPECT_EQ(l->selected, 1);
    EXPECT_EQ(l->items[1]->selected + l->items[2]->selected, 2);
    // Items 4 to 6 do not exist in a list of five, so the start moves back to 5 - 3 = 2 and items
    // 2 to 4 are selected. Item 1 from the run before is cleared. A run of 6 cannot fit and
    // changes nothing.
    EXPECT_EQ(FM2_SetFileListSelectPul(l, 4, 3), 0);
    EXPECT_EQ(l->selected, 2);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(l->items[i]->selected, i >= 2 ? 1 : 0) << i;
    EXPECT_EQ(FM2_SetFileListSelectPul(l, 0, 6), -1);
    EXPECT_EQ(l->selected, 2);
}

TEST_F(FileListObject, PairsAndNames)
{
    // Registers are filled in this order from 0, and the register checks below rely on it: Mpair
    // is 0, Spair 1, Monly 2, Ssub 3, the AA frames 4 to 7 and the Z frames 8 and 9.
    store_all({"Mpair", "Spair", "Monly", "Ssub", "MAA0001", "MAA0002", "SAA0001", "SAA0002", "SZ0001", "SZ0002"});
    ListPtr s, c;
    FM2_InitFileListFolder(s, 1, 0, 0);
    FM2_InitFileListFolder(c, 0, 0, 0);
    ASSERT_EQ(names_of(s), (Names{"AA0001", "AA0002", "Z0001", "Z0002", "only", "pair", "sub"}));
    ASSERT_EQ(names_of(c), (Names{"AA", "Z"}));
    // Positions in the sorted list above, not registers.
    const int only = 4, pair = 5, sub = 6;
    EXPECT_EQ(FM2_IsFileListPair(s, pair), 1);
    EXPECT_EQ(FM2_IsFileListPair(s, only), 0);
    EXPECT_EQ(FM2_IsFileListMain(s, sub), 0);
    EXPECT_EQ(FM2_IsFileListMain(s, 7), 0);
    EXPECT_STREQ(FM2_GetFileListName2(s, pair), "pair");
    EXPECT_STREQ(FM2_GetFileListName2(s, sub), "sub (S)");
    // This call toggles the shown half, while FM2_SetFileListPair sets it to a given value. Both
    // return -1 for an item without a pair and leave it as it is; the call for all items passes
    // over such items.
    EXPECT_EQ(FM2_ChangeFileListPair(s, pair), 0);
    EXPECT_EQ(s->items[pair]->show_sub, 1);
    EXPECT_STREQ(FM2_GetFileListName2(s, pair), "pair (S)");
    EXPECT_EQ(FM2_ChangeFileListPair(s, only), -1);
    EXPECT_EQ(s->items[only]->show_sub, 0);
    FM2_ChangeFileListPair(s, pair);
    EXPECT_EQ(s->items[pair]->show_sub, 0);
    EXPECT_EQ(FM2_SetFileListPair(s, pair, 1), 0);
    EXPECT_EQ(s->items[pair]->show_sub, 1);
    EXPECT_EQ(FM2_SetFileListPair(s, only, 1), -1);
    s->redraw_all = 0;
    FM2_SetFileListPairAll(s, 0);
    EXPECT_EQ(s->items[pair]->show_sub, 0);
    EXPECT_EQ(s->redraw_all, 1);
    FM2_SetFileListPairAll(s, 1);
    EXPECT_EQ(s->items[pair]->show_sub, 1);
    EXPECT_EQ(s->items[only]->show_sub, 0);
    // Registers: the half shown, or the sub half when there is no main.
    EXPECT_EQ(FM2_GetFileListRegId(s, pair, 0), 0);
    // The last argument names the half, 0 for main and 1 for sub, whatever the item shows: "pair"
    // shows its sub half here and still gave register 0 above. "sub" has no main half, so asking
    // for it gives the sub register 3.
    EXPECT_EQ(FM2_GetFileListRegId(s, pair, 1), 1);
    EXPECT_EQ(FM2_GetFileListRegId(s, sub, 0), 3);
    EXPECT_EQ(FM2_GetFileListRegId(s, 9, 0), -1);
    // Both pointers start at "x" so that a null written by the call can be told from an output
    // left untouched. A missing half gives null, and so does a bad index.
    const char *m = "x", *sb = "x";
    EXPECT_EQ(FM2_GetFileListRegName(s, only, &m, &sb), 0);
    EXPECT_STREQ(m, "Monly");
    EXPECT_EQ(sb, nullptr);
    EXPECT_EQ(FM2_GetFileListRegName(s, -1, &m, &sb), -1);
    EXPECT_EQ(m, nullptr);
    // Clips: frame 0 for the names, the current frame for the register.
    FM2_GetFileListRegName(c, 0, &m, &sb);
    EXPECT_STREQ(m, "MAA0001");
    EXPECT_STREQ(sb, "SAA0001");
    // With two frames the current one starts at index 1, so AA gives register 4 + 1 = 5. Z has no
    // main half and gives 8 + 1 = 9 from its sub frames.
    EXPECT_EQ(FM2_GetFileListRegId(c, 0, 0), 5);
    EXPECT_EQ(FM2_GetFileListRegId(c, 1, 0), 9);
    // The selected item's registers.
    EXPECT_STREQ(FM2_GetFileListSelectedRegName(s), "");
    FM2_SetFileListSelect2(s, pair, 1, 1);
    // "pair" still shows its sub half from the call for all items, so the two functions differ
    // here. For "sub" they agree, since there is no main half to name.
    EXPECT_STREQ(FM2_GetFileListSelectedRegName(s), "Spair");
    EXPECT_STREQ(FM2_GetFileListSelectedRegNameMain(s), "Mpair");
    FM2_SetFileListSelect2(s, sub, 1, 1);
    EXPECT_STREQ(FM2_GetFileListSelectedRegName(s), "Ssub");
    EXPECT_STREQ(FM2_GetFileListSelectedRegNameMain(s), "Ssub");
    FM2_SetFileListSelect2(c, 0, 1, 1);
    FM2_ChangeFileListPair(c, 0);
    EXPECT_STREQ(FM2_GetFileListSelectedRegName(c), "SAA0001");
    EXPECT_STREQ(FM2_GetFileListSelectedRegNameMain(c), "MAA0001");
    EXPECT_STREQ(FM2_GetFileListName(c, 5), "");
    EXPECT_STREQ(FM2_GetFileListName2(c, 5), "");
}

TEST_F(FileListObject, ClipFramesOnTheShownHalf)
{
    store_all({"MAA0001", "MAA0002", "MAA0003", "MAA0004", "MAA0005", "SAA0001", "SAA0002", "Mst"});
    ListPtr c, s;
    FM2_InitFileListFolder(c, 0, 0, 0);
    FM2_InitFileListFolder(s, 1, 0, 0);
    // Cleared so that the check after the move can see the flag being set again.
    c->items[0]->redraw = 0;
    EXPECT_EQ(FM2_GetFileListFrameNum(c, 0), 5);
    // The current frame starts in the middle, half the frame count rounded down: 5 / 2 = 2 here,
    // and 2 / 2 = 1 for the sub half below. Valid frames run from 0 to the count less one, so 5 is
    // refused.
    EXPECT_EQ(FM2_GetFileListFrameNo(c, 0), 2);
    EXPECT_EQ(FM2_MoveFileListFrame(c, 0, 4), 0);
    EXPECT_EQ(FM2_GetFileListFrameNo(c, 0), 4);
    EXPECT_EQ(c->items[0]->redraw, 1);
    EXPECT_EQ(FM2_MoveFileListFrame(c, 0, 5), -1);
    EXPECT_EQ(FM2_GetFileListRegId(c, 0, 0), 4);
    // The sub half when the card shows it.
    FM2_ChangeFileListPair(c, 0);
    EXPECT_EQ(FM2_GetFileListFrameNum(c, 0), 2);
    EXPECT_EQ(FM2_GetFileListFrameNo(c, 0), 1);
    FM2_SetFileListSelect2(c, 0, 1, 1);
    EXPECT_EQ(FM2_MoveSelectedFileListFrame(c, 0), 0);
    // Each half keeps its own current frame: the sub half has moved to 0 while the main half is
    // still at 4.
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 1), 0);
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 0), 4);
    // Stills and bad items.
    EXPECT_EQ(FM2_GetFileListFrameNum(s, 0), 1);
    // A still counts as one frame at position 0 and cannot be moved. Bad indexes read the same
    // values, so a caller cannot tell the two apart by them.
    EXPECT_EQ(FM2_GetFileListFrameNo(s, 0), 0);
    EXPECT_EQ(FM2_MoveFileListFrame(s, 0, 0), -1);
    EXPECT_EQ(FM2_GetFileListFrameNum(c, 3), 1);
    EXPECT_EQ(FM2_GetFileListFrameNo(c, -1), 0);
    // Clip skip mode: a frame of the card is two registers.
    int old = SYS_RefSwrActiveLine;
    // This value turns skip mode on. The five main registers then make (5 + 1) / 2 = 3 frames on
    // the card, and moving to card frame 1 sets the register index to 1 * 2 = 2. Card frame 3 is
    // out of range.
    SYS_RefSwrActiveLine = 3;
    FM2_ChangeFileListPair(c, 0);
    EXPECT_EQ(FM2_GetFileListFrameNum(c, 0), 3);
    EXPECT_EQ(FM2_MoveFileListFrame(c, 0, 1), 0);
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 0), 2);
    EXPECT_EQ(FM2_GetFileListFrameNo(c, 0), 1);
    EXPECT_EQ(FM2_MoveFileListFrame(c, 0, 3), -1);
    SYS_RefSwrActiveLine = old;
}

TEST_F(FileListObject, PlayingItems)
{
    store_all({"MAA0001", "MAA0002", "MAA0003", "MBB0001", "MBB0002", "Mx"});
    ListPtr c, s;
    FM2_InitFileListFolder(c, 0, 0, 0);
    FM2_InitFileListFolder(s, 1, 0, 0);
    ASSERT_EQ(names_of(c), (Names{"AA", "BB"}));
    EXPECT_EQ(FM2_IsFileListPlay(c, 0), 0);
    // FM2 shows clip AA on FM3 and plays it.
    std::string clip = "MAA0001";
    // Sets the top bit of the first letter, which turns "M" (0x4D) into 0xCD. The cast is there
    // because the operation yields an int.
    clip[0] = static_cast<char>(clip[0] | 0x80);
    FM2_Proc(MSG_COMMAND, MsgArg("Frame Mem@Recall@Recall Thumbnail@FM3"), MsgArg(clip.c_str()), 0, 0);
    // Recalling the clip is not enough; it counts as playing only after the Play command with
    // "0,1", and "0,0" stops it again.
    EXPECT_EQ(FM2_IsFileListPlay(c, 0), 0);
    FM2_Proc(MSG_COMMAND, MsgArg("Frame Mem@Clip@Play@FM3"), MsgArg("0,1"), 0, 0);
    EXPECT_EQ(FM2_IsFileListPlay(c, 0), 1);
    EXPECT_EQ(FM2_IsFileListPlay(c, 1), 0);
    EXPECT_EQ(FM2_IsFileListPlay(c, 2), 0);
    // The stills whose "M" name is a frame of the playing clip.
    ASSERT_EQ(names_of(s), (Names{"AA0001", "AA0002", "AA0003", "BB0001", "BB0002", "x"}));
    // Item 1 is AA0002, a frame of the playing clip, while item 3 is a frame of BB. Neither list
    // is filled again in this test, so the playing state is looked up at the time of the call.
    EXPECT_EQ(FM2_IsFileListPlay(s, 1), 1);
    EXPECT_EQ(FM2_IsFileListPlay(s, 3), 0);
    EXPECT_EQ(FM2_IsFileListPlay(s, 5), 0);
    FM2_Proc(MSG_COMMAND, MsgArg("Frame Mem@Clip@Play@FM3"), MsgArg("0,0"), 0, 0);
    EXPECT_EQ(FM2_IsFileListPlay(c, 0), 0);
    EXPECT_EQ(FM2_IsFileListPlay(s, 1), 0);
}

class FileListFind : public FileListObject {
protected:
    void SetUp() override
    {
        FileListObject::SetUp();
        // Folder 0: Apple, Bear, bed, Cat; folder 1: Abed, Dog; folder 2:
        // Bedrock.
        store_all({"MApple", "MBear", "Mbed", "MCat", "MAbed", "MDog", "MBedrock"});
        move("MAbed", 1);
        move("MDog", 1);
        move("MBedrock", 2);
        area.list = FM2_CreateFileList();
        FM2_InitFileListFolder(area.list, 1, 0, 0);
    }
    void TearDown() override
    {
        // Frees whatever list the area holds by now, since a search that ends in another folder
        // leaves that folder's items there.
        FM2_DestoryFileList(area.list);
        FileListObject::TearDown();
    }
    // Searches among stills with pair mode off. The result is the number of the folder where the
    // text was found, which may be 0, or -1 when there is no match.
    int find(int from, int folder, const char *text, int forward, int exact)
    {
        return FM2_FildFileList(&area, from, 1, folder, 0, text, forward, exact);
    }
    std::string selected_name() const { return FM2_GetFileListName(area.list, area.list->selected); }
    // Counted blocks of the area's list.
    int blocks() const { return 1 + (area.list->items ? 1 + area.list->allocated : 0); }
    FileArea area{};
};

TEST_F(FileListFind, ExactNameFirstThenPartInThisFolderOrTheNext)
{
    ASSERT_EQ(names_of(area.list), (Names{"Apple", "Bear", "Cat", "bed"}));
    // "bed" exactly (ignoring case) from the start.
    EXPECT_EQ(find(0, 0, "BED", 1, 1), 0);
    EXPECT_EQ(selected_name(), "bed");
    // Only the selected item has that name: -1, nothing changes.
    FileList *before = area.list;
    // -1 must leave both the list and the selection as they were, so the pointer is compared as
    // well.
    EXPECT_EQ(find(0, 0, "bed", 1, 1), -1);
    EXPECT_EQ(area.list, before);
    EXPECT_EQ(selected_name(), "bed");
    // Part of a name: the next item holding it here, then the next folder.
    area.list->selected = 0;
    // The search starts at the index given, here 1, and not from the selected item.
    EXPECT_EQ(find(1, 0, "ea", 1, 0), 0);
    EXPECT_EQ(selected_name(), "Bear");
    EXPECT_EQ(find(2, 0, "BED", 1, 0), 0);
    EXPECT_EQ(selected_name(), "bed");
    // Takes the list's own blocks out of the count, because its size changes: four items take 1 +
    // 1 + 4 = 6 blocks, two items take 4. What is left must stay the same, or the search would
    // have leaked.
    int used = UsedMemPtr - blocks();
    // Index 4 is past the last item, so the search goes straight on to folder 1, where "Abed"
    // holds the text.
    EXPECT_EQ(find(4, 0, "bed", 1, 0), 1);
    EXPECT_EQ(names_of(area.list), (Names{"Abed", "Dog"}));
    EXPECT_EQ(selected_name(), "Abed");
    EXPECT_EQ(UsedMemPtr - blocks(), used);
    // Backward from folder 1 goes to folder 0, from its last item.
    EXPECT_EQ(find(-1, 1, "e", 0, 0), 0);
    // Index -1 lies before the first item, so the backward search goes to folder 0 at once. "Bear"
    // and "Apple" hold an "e" too; "bed" wins because the folder is read from its end.
    EXPECT_EQ(selected_name(), "bed");
}

TEST_F(FileListFind, ExactMatchInAnotherFolderBeatsAPartHere)
{
    // Shown: folder 1, where "Abed" holds "bed"; folder 0 has "bed" itself.
    FM2_InitFileListFolder(area.list, 1, 0, 1);
    // The pass for whole names goes through the other folders before any part of a name counts, so
    // "bed" in folder 0 wins over "Abed" in the list on show.
    EXPECT_EQ(find(0, 1, "bed", 1, 1), 0);
    EXPECT_EQ(names_of(area.list), (Names{"Apple", "Bear", "Cat", "bed"}));
    EXPECT_EQ(selected_name(), "bed");
    // Without the exact pass the part here comes first.
    FM2_InitFileListFolder(area.list, 1, 0, 1);
    // The search before left the items of folder 0 in the area, so folder 1 had to be loaded again
    // for this case.
    EXPECT_EQ(find(0, 1, "bed", 1, 0), 1);
    EXPECT_EQ(selected_name(), "Abed");
    // A whole name found only in another folder.
    EXPECT_EQ(find(0, 1, "BEDROCK", 1, 1), 2);
    EXPECT_EQ(names_of(area.list), Names{"Bedrock"});
    EXPECT_EQ(area.list->selected, 0);
}

TEST_F(FileListFind, TheWalkEndsInTheCurrentFolderAndFreesWhatItBuilt)
{
    // From the end of folder 0 forward: folders 1 and 2 have no "Cat",
    // folder 0 itself is read again from its start.
    int used = UsedMemPtr;
    // The result is folder 0 again with the same four items, so the raw block count can be
    // compared without taking out the list's own blocks.
    EXPECT_EQ(find(4, 0, "cat", 1, 1), 0);
    EXPECT_EQ(selected_name(), "Cat");
    EXPECT_EQ(UsedMemPtr, used);
    // Found again as the selected item in the last folder: the exact pass
    // gives way to the part pass, which stops there.
    EXPECT_EQ(find(3, 0, "cat", 1, 1), -1);
    EXPECT_EQ(selected_name(), "Cat");
    EXPECT_EQ(UsedMemPtr, used);
    // Nothing anywhere.
    EXPECT_EQ(find(0, 0, "zebra", 1, 1), -1);
    // A failed search has looked through the other folders too, and must have freed the lists it
    // built for them.
    EXPECT_EQ(UsedMemPtr, used);
    // Bad arguments.
    EXPECT_EQ(find(0, 77, "cat", 1, 1), -1);
    // An unknown folder, an empty text and a missing area all give -1.
    EXPECT_EQ(find(0, 0, "", 1, 1), -1);
    EXPECT_EQ(FM2_FildFileList(nullptr, 0, 1, 0, 0, "cat", 1, 1), -1);
}

TEST_F(FileListFind, PairModeListsOfOtherFolders)
{
    // SDog is the only sub half, so Dog is the only pair. The call below does not go through
    // find(), which has pair mode fixed at 0.
    store_all({"MApple", "MBear", "Mbed", "MCat", "MAbed", "MDog", "MBedrock", "SDog"});
    // In pair mode only the pair Dog is in folder 1's list.
    EXPECT_EQ(FM2_FildFileList(&area, 0, 1, 0, 1, "o", 1, 0), 1);
    // "Abed" is in the same folder but has no pair, so the list now in the area leaves it out.
    EXPECT_EQ(names_of(area.list), Names{"Dog"});
}

TEST_F(FileListObject, FieldListHasBothHalvesOfEveryNormalStill)
{
    store_all({"Ma", "Sa", "Mb", "Sc"});
    name_sense(0x4000 + 1, "Mext");
    ListPtr l;
    ASSERT_EQ(FM2_FieldInitFileList(l), 0);
    ASSERT_EQ(l->allocated, 6);
    EXPECT_EQ(l->shown, 6);
    EXPECT_EQ(l->selected, -1);
    EXPECT_EQ(l->redraw_all, 1);
    // Each still takes two neighbouring items, main half first, even when one half is missing:
    // items 2 and 3 both belong to "b", which has no sub half. Three stills give six items, and
    // "ext" is not among them.
    const int still[6] = {0, 0, 1, 1, 2, 2};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(l->items[i]->index, still[i]) << i;
        EXPECT_EQ(l->items[i]->show_sub, i % 2) << i;
        EXPECT_EQ(l->items[i]->clip, 0) << i;
    }
    EXPECT_EQ(FM2_FieldInitFileList(nullptr), -1);
}

TEST_F(FileListObject, ListsAreFreedWhole)
{
    store_all({"Ma", "Mb", "MCC0001", "MCC0002"});
    int used = UsedMemPtr;
    FileList *l = FM2_CreateFileList();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->selected, -1);
    EXPECT_EQ(l->shown, 0);
    FM2_InitFileListFolder(l, 2, 0, 0);
    // Filling the same list twice and then switching pair mode means that the blocks of the first
    // fill have to be released on the way, or the count at the end would be too high.
    FM2_InitFileListFolder(l, 1, 0, 0);
    FM2_ChangeFileListPairMode(l, 1);
    EXPECT_EQ(FM2_DestoryFileList(l), 0);
    EXPECT_EQ(UsedMemPtr, used);
    EXPECT_EQ(FM2_DestoryFileList(nullptr), 0);
    // Operations on an empty list do nothing.
    ListPtr e;
    // This list was created but not filled, so index 0 is already out of range.
    EXPECT_EQ(FM2_SetFileListSelect(e, 0, 1, 1), -1);
    EXPECT_EQ(FM2_SetFileListSelectPul(e, 0, 1), -1);
    EXPECT_EQ(FM2_ChangeFileListPairMode(e, 1), -1);
    EXPECT_STREQ(FM2_GetFileListSelectedRegName(e), "");
    EXPECT_EQ(FM2_IsFileListPlay(e, 0), 0);
}

} // namespace
