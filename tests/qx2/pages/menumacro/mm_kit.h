// What the menu-macro tests share: a board root with the rm and mkdir the
// store runs, the runtime against a stand-in daemon whose received lines
// the tests read, and helpers that build registers and edit copies.
#pragma once

#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/menumacro/mm_pages.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace mm_kit {

// An event of the given lines (each with its line feed).
inline MenuMacroEvent *event(std::initializer_list<const char *> lines, int ref = 0, int ch = 0)
{
    auto *e = new MenuMacroEvent{nullptr, nullptr, ref, ch, 0, 0, nullptr};
    for (const char *l : lines)
        mm_text_append(e->text, e->count, e->length, l);
    return e;
}

// Register n made of events of the given line counts ("put L<k>#1\n").
inline void fill_register(int n, std::initializer_list<int> events, const char *name = "REG")
{
    MenuMacroRegister &r = reg_data[n - 1];
    mm_current_register_all_dele(r.events);
    r.events = nullptr;
    MenuMacroEvent *last = nullptr;
    int k = 0;
    for (int count : events) {
        auto *e = new MenuMacroEvent{last, nullptr, 0, 0, 0, 0, nullptr};
        for (int i = 0; i < count; i++) {
            char line[32];
            std::snprintf(line, sizeof line, "put L%d#1\n", ++k);
            mm_text_append(e->text, e->count, e->length, line);
        }
        if (last)
            last->next = e;
        else
            r.events = e;
        last = e;
    }
    r.count = mm_chain_lines(r.events);
    std::snprintf(r.name, sizeof r.name, "%s", name);
}

inline std::vector<std::string> lines_of(const MenuMacroEvent *e)
{
    std::vector<std::string> out;
    const char *p = e->text;
    for (int i = 0; i < e->count; i++, p += std::strlen(p) + 1)
        out.emplace_back(p);
    return out;
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        root.stand_in_tool("/bin/rm");
        ASSERT_TRUE(root.wrap_tool("/bin/mkdir"));
        MenuMacro_Reset();
        register_list1 = register_list_num = register_from_list = register_to_list = 1;
        mm_copy_name_frag = 0;
        GL_MenuMacro_AT_Store = 0;
        GL_MM_Knob_Protcol = 0;
        GL_NowPage = GL_PrevPage = GL_CreatePage = 0;
        SYS_VQEReference = SYS_VQEChannel = 0;
        MenuMacro_TouchCount = 0;
    }
    void TearDown() override
    {
        MenuMacro_Reset();
        GL_IsRamDisk = 0;
        menu_kit::reset_runtime();
        unsetenv("PANEL_ROOT");
    }
    std::string rm_calls() const { return root.exists("/var/tmp/rm.calls") ? root.read("/var/tmp/rm.calls") : ""; }
    void clear_rm_calls() const { std::remove(root.at("/var/tmp/rm.calls").c_str()); }
    // One touch that sends these lines through the recorder.
    static void touch(std::initializer_list<const char *> lines)
    {
        for (const char *l : lines)
            mm_protcol_get(l);
        MenuMacro_TouchCount++;
    }

    testsupport::TempRoot root;
};

} // namespace mm_kit
