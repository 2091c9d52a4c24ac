// What the pattern selector and wipe group tests share: the synthetic
// screen with the generated pictures, a stand-in daemon on loopback that
// records the lines sent, a page procedure that records the local messages,
// stand-in knob tables for the tables the page areas register by name, and
// the page the objects sit on. The patterns' own knob tables of the
// selector are its own and stand in for nothing.
#pragma once

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ps_kit {

using Lines = std::vector<std::string>;

// Knob tables standing in for the page areas' tables: one knob each whose
// caption names the table.
#define PS_TABLE(NAME, CAP)                                                                               \
    inline const KnobDef NAME[] = {{1, CAP, 16, 0, 100, nullptr, 1}, {-1, nullptr, 0, 0, 0, nullptr, 0}};
PS_TABLE(kMainMask, "KMainMask")
PS_TABLE(kDelay, "KDelay")
PS_TABLE(kRotation, "KRotation")
PS_TABLE(kBrick2, "KBrick2")
PS_TABLE(kBrick3, "KBrick3")
#undef PS_TABLE

inline const NamedKnobTable kStandIns[] = {
    {"nb_me_key_mainmask_maskptnsel", kMainMask},
    {"nb_me_vqewipe_2ch_delay", kDelay},
    {"nb_me_vqewipe_2ch_rotation", kRotation},
    {"nb_me_vqewipe_2ch_brick", kBrick2},
    {"nb_me_vqewipe_3ch_brick", kBrick3},
    {nullptr, nullptr},
};

// The caption of the stand-in table the knob column shows, "" for none.
inline std::string shown_knobs()
{
    for (const char *c : {"KMainMask", "KDelay", "KRotation", "KBrick2", "KBrick3"})
        if (NB_GetKnob_info(c, nullptr, nullptr, 0) >= 0)
            return c;
    return "";
}

// Local messages the page procedure saw.
inline std::vector<int> &page_messages()
{
    static std::vector<int> seen;
    return seen;
}
inline int page_proc(int msg, intptr_t, intptr_t, intptr_t, intptr_t)
{
    if (msg != MSG_TICK)
        page_messages().push_back(msg);
    return 0;
}
inline const PageProcDef kPageProc = {page_proc, nullptr};

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        NB_ForgetTables();
        // The grid's enabling reads the bank assignment, which the all-page
        // display would override.
        GL_AllPageDisplayMode = 0;
        GL_AllPageFreeMP = 0;
        ASSERT_TRUE(menu_kit::link_graphics());
        ASSERT_TRUE(daemon.open());
        G_PSEL_on = GFX_Get("PSEL_on");
        G_PSEL_off = GFX_Get("PSEL_off");
        ASSERT_NE(G_PSEL_on, nullptr);
        ASSERT_NE(G_PSEL_off, nullptr);
        NB_RegisterTables(kStandIns);
        PC_Create(&kPageProc, 0);
        page_messages().clear();
    }
    void TearDown() override
    {
        BA_SetDefaultButton(0);
        SYS_RefSwrType = 0;
        SYS_DWSubEnable = 0;
        SYS_3DMode = 0;
        SYS_VQEReference = 0;
        for (int i = 0; i < 4; i++) {
            multiprogram2_me[i] = 0;
            GL_MEAssign[i] = 0;
            GL_MainSubAssign[i] = 0;
        }
        Objects_Reset();
        NB_ForgetTables();
        menu_kit::reset_runtime();
        GFX_Reset();
        daemon.close();
    }
    // Puts the page id and its menu names in place.
    void set_page(uint32_t id, std::initializer_list<const char *> names)
    {
        row = PageTable{id, {}, {{OBJ_PC, &kPageProc, 0}}, 0};
        page_kit::show_page(row, id, tree, names);
    }
    // The M/E-1 bank assigned to the other program (the sub side).
    static void assign_other_program()
    {
        multiprogram2_me[1] = 1;
        GL_MEAssign[0] = 1;
        GL_MainSubAssign[0] = 1;
    }
    Lines sent() { return daemon.sent(); }
    uint32_t px(int x, int y) const { return screen.pixel(x, y); }
    void clear_screen(uint32_t colour) { TDL_FillRect(0, 0, 799, 599, colour); }

    menu_kit::Screen screen;
    menu_kit::StubDaemon daemon;
    PageTable row{};
    const char *tree[8] = {};
};

// The log of a test: PANEL_ROOT at the working directory and level 0 while
// it lives.
class LogFile {
public:
    LogFile()
    {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd))
            setenv("PANEL_ROOT", cwd, 1);
        unlink("q4ps.log");
        Log_Init("/q4ps.log", 1000000);
        Log_SetLevel(0);
        Log_SetAllModule(1);
    }
    ~LogFile()
    {
        Log_Init(nullptr, 1000000);
        unsetenv("PANEL_ROOT");
    }
    std::string text() const
    {
        std::ifstream f("q4ps.log");
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
};

} // namespace ps_kit
