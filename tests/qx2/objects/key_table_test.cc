// The key status table: its rows (kind, rectangle, draw, jump page) and
// each row's command templates by value slot; built by the status display
// on an M/E-2 Key2 page, its templates expand to that bank and key, the
// dual-link rule picks one processed-key box, touches open the bank's and
// key's pages, and a notification reaches the slot its draw reads.
#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Templates = std::vector<std::string>;

// Commands are kept apart in expected_templates(), and RowsAsDefined pairs the two lists by index,
// so a row added or moved here has to move there as well.
struct RowSpec {
    int id, x1, y1, x2, y2;
    StDrwFn draw;
    // Stored for M/E-1 Key1 and shifted on a touch: with M/E-2 Key2 shown, 0x11110003 opens
    // 0x12210003, while the priority row's 0x11730000 becomes 0x12730000, where only the bank
    // digit changes.
    uint32_t jump;
};

// Rows 8 and 9 cover the same rectangle under the ids 97 and 98. ST_Create builds one of the two,
// so thirteen rows give twelve boxes and the rows behind them move up by one: priority, row 12, is
// box 11.
const RowSpec Rows[] = {
    {1, 100, 75, 199, 164, st_drw_me_key_type1, 0x11110000},
    {1, 200, 75, 299, 164, st_drw_me_key_type2, 0x11110000},
    {1, 300, 75, 399, 164, st_drw_me_key_edge, 0x11120000},
    {1, 400, 75, 499, 164, st_drw_me_key_mainmask, 0x11130000},
    {1, 500, 75, 599, 164, st_drw_me_key_submask, 0x11140000},
    {1, 600, 75, 699, 164, st_drw_me_key_videoproc, 0x11170000},
    {1, 100, 165, 199, 254, st_drw_me_key_type_keyfill, 0x11110003},
    {1, 200, 165, 299, 254, st_drw_me_key_type_source, 0x11110003},
    {97, 300, 165, 399, 254, st_drw_me_key_prockey, 0x11150000},
    {98, 300, 165, 399, 254, st_drw_me_key_prockey_dpdl, 0x11150000},
    {1, 400, 165, 499, 254, st_drw_me_key_ontrans, 0x11160000},
    {153, 500, 165, 599, 254, st_drw_me_key_offtrans, 0x11160000},
    {153, 600, 165, 699, 254, st_drw_me_key_priority, 0x11730000},
};

// The type's name goes into slots 0, 1, 3, 4 and 5; slots 2 and 6 hold the same paths for both
// transition rows.
Templates transition(const std::string &t)
{
    return {"~2@Transition@" + t,
            "~2@Transition@" + t + "@Wipe@Pattern",
            "~2@Transition@VQE Wipe Adjust@Pattern Select@Pattern",
            "~2@Transition@" + t + "@Mix@Transition Rate",
            "~2@Transition@" + t + "@Wipe@Transition Rate",
            "~2@Transition@" + t + "@VQE Wipe@Transition Rate",
            "Engineering Setup@Panel@Operation@Trans Rate Display"};
}

// The command lists as the key status page defines them, slot by slot.
std::vector<Templates> expected_templates()
{
    // Indexed like Rows. "~1" stands for the bank and "~2" for bank and key. The position in a
    // list is the value slot, so a path inserted in the middle shifts the slots of those behind
    // it.
    std::vector<Templates> t(13);
    t[0] = {"~2@Type@Key Type", "~2@Type@Clean Mode@Luminance", "~2@Type@Chroma Adjust@Mix Mode", "~2@Type@Key Invert",
            "~1@Wipe@Main Pattern@Pattern", "~2@Transition@Wipe Adjust@Pattern Select@Pattern",
            "~2@Type@Clean Mode@Linear", "~2@Type@Clean Mode@Color Vector"};
    t[1] = {"~2@Type@Key Type"};
    // The nesting fixes the slots: after the key type in slot 0, Luminance takes 1 to 3, Linear 4
    // to 6, Chroma 7 to 10, Color Vector 11 to 14, Wipe Pattern 15 to 17 and Key Wipe Pattern 18
    // to 20.
    for (const char *kind : {"Luminance", "Linear", "Chroma", "Color Vector", "Wipe Pattern", "Key Wipe Pattern"}) {
        std::vector<const char *> items;
        if (!std::strcmp(kind, "Luminance") || !std::strcmp(kind, "Linear"))
            items = {"Clip", "Gain", "Density"};
        else if (!std::strcmp(kind, "Chroma"))
            items = {"Clip", "Gain", "Density", "Hue"};
        else if (!std::strcmp(kind, "Color Vector"))
            items = {"Y Clip", "Y Gain", "C Clip", "C Gain"};
        else
            items = {"Size", "Soft", "Density"};
        for (const char *i : items)
            t[1].push_back(std::string("~2@Type@Key Type@") + kind + "@" + i);
    }
    t[2] = {"~2@Edge@Edge", "~2@Edge@Edge Fill", "~2@Edge@8H Mode", "~2@Edge@Edge@Drop Border@Position",
            "~2@Edge@Edge@Shadow@Position", "~2@Edge@Edge@Emboss@Position", "~2@Edge@Key Drop", "~2@Edge@Frame Delay"};
    t[3] = {"~2@Main Mask@Mask Type", "~2@Main Mask@Mask Source", "~2@Main Mask@Mask Invert",
            "~2@Main Mask@Mask Ptn Select@Pattern", "~2@Main Mask@Mask Source@Box@Top",
            "~2@Main Mask@Mask Source@Box@Left", "~2@Main Mask@Mask Source@Box@Right",
            "~2@Main Mask@Mask Source@Box@Bottom"};
    t[4] = {"~2@Sub Mask@Mask Type", "~2@Sub Mask@Mask Source", "~2@Sub Mask@Mask Invert",
            "~1@Wipe@Main Pattern@Pattern", "~1@Status@Xpt Assign@UTIL1"};
    t[5] = {"~2@Video Process@Video Process"};
    t[6] = {"~2@Type@Key Fill", "~2@Type@Matte Adjust@Fill Matte"};
    // All four keys' assignments are listed whichever key is shown. Key k is slot k + 1 here, so
    // K2F is slot 3; in the key source row below it is slot k.
    for (int k = 1; k <= 4; k++)
        t[6].push_back("~1@Status@Xpt Assign@K" + std::to_string(k) + "F");
    t[7] = {"~2@Type@Key Source"};
    for (int k = 1; k <= 4; k++)
        t[7].push_back("~1@Status@Xpt Assign@K" + std::to_string(k) + "S");
    // Written out instead of using "~2": this path stays on M/E-1 Key1 when the page shows another
    // bank and key.
    t[8] = {"M/E-1@Key1@Processed Key@VQE Status"};
    // Each group fills twenty slots: one brick, six combiner modes, five each for Combiner1 and
    // Combiner2, and three shadows. Ch1-Ch4 has slots 1 to 20, Ch5-Ch8 slots 21 to 40.
    for (const char *g : {"Ch1-Ch4", "Ch5-Ch8"}) {
        std::string p = std::string("Global Effect@") + g + "@";
        t[8].push_back(p + "Brick@Brick");
        for (const char *m : {"Auto", "Mix", "Depth", "Priority1", "Priority2", "Priority3"})
            t[8].push_back(p + "Combiner Priority@" + m);
        for (const char *c : {"Combiner1", "Combiner2"})
            for (const char *m : {" Auto", " Mix", " Depth", " Priority1", " Priority2"})
                t[8].push_back(p + "Combiner Priority@" + c + m);
        // The number counts within the group, so the Ch5-Ch8 paths say Ch1 to Ch3 too, unlike the
        // pair shadows below.
        for (int s = 1; s <= 3; s++)
            t[8].push_back(p + "Shadow@Ch" + std::to_string(s) + " Shadow");
    }
    // Slots 41 to 46 follow both groups, and the resizer is 47. Moved into the loop, these would
    // shift the Ch5-Ch8 slots.
    t[8].push_back("Global Effect@Ch1-Ch4@Combiner Priority@Priority4");
    t[8].push_back("Global Effect@Ch5-Ch8@Combiner Priority@Priority4");
    t[8].push_back("Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow");
    t[8].push_back("Global Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow");
    t[8].push_back("Global Effect@Ch5-Ch8@Shadow@Ch5+Ch6 Shadow");
    t[8].push_back("Global Effect@Ch5-Ch8@Shadow@Ch6+Ch7 Shadow");
    t[8].push_back("~2@Processed Key@Resizer");
    t[9] = {"M/E-1@Key1@Processed Key@VQE Status", "~2@Processed Key@Resizer"};
    // Six slots for each pair behind the two leading ones: the shadow of Ch7-Ch8 is 2 + 3 * 6 + 5
    // = 25.
    for (const char *p : {"Ch1-Ch2", "Ch3-Ch4", "Ch5-Ch6", "Ch7-Ch8"}) {
        std::string g = std::string("Global Effect@") + p + "@";
        for (const char *m : {"Combiner Priority@Auto", "Combiner Priority@Mix", "Combiner Priority@Depth",
                              "Combiner Priority@Priority1", "Combiner Priority@Priority2", "Shadow@Ch1 Shadow"})
            t[9].push_back(g + m);
    }
    t[10] = transition("ON Transition Type");
    t[11] = transition("OFF Transition Type");
    t[12] = {"~1@Misc@Key Priority"};
    return t;
}

TEST(KeyTable, RowsAsDefined)
{
    int n = 0;
    while (st_me_key[n].id > 0)
        n++;
    ASSERT_EQ(n, 13);
    EXPECT_EQ(st_me_key[13].id, -1);
    std::vector<Templates> t = expected_templates();
    EXPECT_EQ(t[8].size(), 48u);
    EXPECT_EQ(t[9].size(), 26u);
    for (int r = 0; r < 13; r++) {
        SCOPED_TRACE(r);
        const StatusDef &d = st_me_key[r];
        const RowSpec &e = Rows[r];
        EXPECT_EQ(d.id, e.id);
        EXPECT_EQ(d.x1, e.x1);
        EXPECT_EQ(d.y1, e.y1);
        EXPECT_EQ(d.x2, e.x2);
        EXPECT_EQ(d.y2, e.y2);
        EXPECT_EQ(d.draw, e.draw);
        EXPECT_EQ(d.jump_page, e.jump);
        // Slots behind a row's list must be null up to the fiftieth. The check for null is an
        // ASSERT because building a std::string from a null pointer is undefined.
        for (size_t k = 0; k < 50; k++) {
            if (k < t[r].size()) {
                ASSERT_NE(d.command[k], nullptr) << k;
                EXPECT_EQ(std::string(d.command[k]), t[r][k]) << k;
            } else {
                EXPECT_EQ(d.command[k], nullptr) << k;
            }
        }
    }
}

const char *const TreeME2Key2[8] = {"M/E-2", "Key2", "Type", nullptr, nullptr, nullptr, nullptr, nullptr};

// Sets the runtime's globals to the type page of M/E-2 Key2 by hand, without building a page, and
// clears them again after each test.
class KeyTableOnPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        st_me_key_reset();
        GL_NowPage = 0x12210000;
        GL_NowTree = TreeME2Key2;
        GL_CreatePage = 0;
    }
    void TearDown() override
    {
        ST_Create(nullptr, 0);
        Objects_Reset();
        st_me_key_reset();
        dual_link(false);
        GL_NowTree = nullptr;
        GL_NowPage = GL_CreatePage = 0;
        menu_kit::reset_runtime();
    }
    // Switches four settings as one, so the tests show the choice between all on and all off, not
    // which of them decides. The device count and the pointer in DEV_MyVqe change together.
    static void dual_link(bool on)
    {
        std::memset(&DEV_Vqe[0], 0, sizeof DEV_Vqe[0]);
        DEV_Vqe[0].funclist[129] = on ? 1 : 0;
        DEV_MyVqe[0] = on ? &DEV_Vqe[0] : nullptr;
        SYS_MyVqeMax = on ? 1 : 0;
        GL_ProcStatus[3] = on ? 1 : 0;
    }
    static int boxes()
    {
        int n = 0;
        while (ST_GetBox(n))
            n++;
        return n;
    }
    static void touch(int x, int y) { ST_Proc(MSG_TOUCHDOWN, x, y, 0, 0); }
};

TEST_F(KeyTableOnPage, TemplatesExpandForTheBankAndKeyShown)
{
    ASSERT_EQ(ST_Create(st_me_key, 0), 0);
    ASSERT_EQ(boxes(), 12);
    EXPECT_EQ(ST_GetBox(8)->draw, st_drw_me_key_prockey);
    EXPECT_STREQ(ST_GetBox(0)->command[0], "M/E-2@Key2@Type@Key Type");
    EXPECT_STREQ(ST_GetBox(0)->command[4], "M/E-2@Wipe@Main Pattern@Pattern");
    EXPECT_STREQ(ST_GetBox(6)->command[3], "M/E-2@Status@Xpt Assign@K2F");
    EXPECT_STREQ(ST_GetBox(8)->command[0], "M/E-1@Key1@Processed Key@VQE Status");
    EXPECT_STREQ(ST_GetBox(8)->command[47], "M/E-2@Key2@Processed Key@Resizer");
    EXPECT_STREQ(ST_GetBox(11)->command[0], "M/E-2@Misc@Key Priority");
    // A slot that is null in the table becomes an empty string with hash -1 in the box.
    EXPECT_EQ(ST_GetBox(11)->command[1][0], 0);
    EXPECT_EQ(ST_GetBox(11)->hash[1], -1);
    // A value reaches the slot its draw reads.
    const char *path = "M/E-2@Key2@Type@Chroma Adjust@Mix Mode";
    // The message carries path and value as pointers cast to integers, then the hash of that same
    // path. The path is slot 2 of the first row, so the text must arrive in value[2] and mark the
    // box for redraw.
    ST_Proc(MSG_COMMAND, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>("Additive Mix"), Hash(path), 0);
    EXPECT_STREQ(ST_GetBox(0)->value[2], "Additive Mix");
    EXPECT_EQ(ST_GetBox(0)->redraw, 1);
}

TEST_F(KeyTableOnPage, DualLinkTakesTheOtherProcessedKeyBox)
{
    // Has to come before ST_Create, which picks the box while building.
    dual_link(true);
    ASSERT_EQ(ST_Create(st_me_key, 0), 0);
    ASSERT_EQ(boxes(), 12);
    EXPECT_EQ(ST_GetBox(8)->draw, st_drw_me_key_prockey_dpdl);
    EXPECT_STREQ(ST_GetBox(8)->command[1], "M/E-2@Key2@Processed Key@Resizer");
    EXPECT_STREQ(ST_GetBox(8)->command[25], "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow");
    // The runtime's redraw request finds it.
    EXPECT_EQ(GL_ST_area_update_draw(0), 0);
    EXPECT_EQ(ST_GetBox(8)->redraw, 1);
}

TEST_F(KeyTableOnPage, TouchesOpenThePagesOfTheBankAndKey)
{
    struct Touch {
        int x, y;
        uint32_t page;
        int assign_mode; // -1: unchanged
    };
    // Key fill and key source open the same page; the assign mode, 0 or 1, tells them apart.
    const Touch touches[] = {
        {150, 120, 0x12210000, -1}, {350, 120, 0x12220000, -1}, {450, 120, 0x12230000, -1},
        {550, 120, 0x12240000, -1}, {650, 120, 0x12270000, -1}, {150, 200, 0x12210003, 0},
        {250, 200, 0x12210003, 1},  {350, 200, 0x12250000, -1}, {450, 200, 0x12260000, -1},
        {550, 200, 0x12260000, -1}, {650, 200, 0x12730000, -1},
    };
    ASSERT_EQ(ST_Create(st_me_key, 0), 0);
    for (const Touch &t : touches) {
        SCOPED_TRACE(t.x * 1000 + t.y);
        // Cleared each time, as neighbouring touches can expect the same page and a touch without
        // effect would otherwise pass.
        GL_CreatePage = 0;
        // 7 is neither of the modes a touch sets, so it shows that the other boxes leave the mode
        // alone.
        GL_FillSourceAssignMode = 7;
        touch(t.x, t.y);
        EXPECT_EQ(GL_CreatePage, t.page);
        EXPECT_EQ(GL_FillSourceAssignMode, t.assign_mode < 0 ? 7 : t.assign_mode);
    }
    GL_CreatePage = 0;
    // x = 199 is the last column of the first box and the next starts at 200; neither may react.
    touch(199, 120); // on the border of two boxes
    EXPECT_EQ(GL_CreatePage, 0u);
}

} // namespace
