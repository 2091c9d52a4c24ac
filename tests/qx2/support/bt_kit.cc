#include "tests/qx2/support/bt_kit.h"

#include "qx2/pages/topmenu/favorites.h"

#include "tests/qx2/support/page_kit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace bt_kit {

ButtonDef btn(int id, int type, int x1, int y1, std::initializer_list<const char *> cmds, BtSelFn s, BtDrwFn d,
              BtTlyFn t, intptr_t knob, const char *caption)
{
    ButtonDef def = page_kit::button(id, type, x1, y1, cmds, knob, caption);
    def.select_cb = s;
    def.draw_cb = d;
    def.tally_cb = t;
    return def;
}

const KnobDef *StandIns::add(const std::string &name)
{
    // A name added before gets its existing table back, so a repeat makes no second entry.
    for (size_t i = 0; i < names_.size(); i++)
        if (names_[i] == name)
            return tables_[i].data();
    names_.push_back(name);
    std::vector<KnobDef> t(2);
    // The row keeps a pointer into the stored name. A deque leaves its elements in place when it
    // grows at the end, so earlier pointers stay good.
    t[0] = KnobDef{1, names_.back().c_str(), 16, 0, 100, "Info@ButtonTest@Knob", 1};
    t[1] = KnobDef{-1, nullptr, 0, 0, 0, nullptr, 0};
    tables_.push_back(t);
    return tables_.back().data();
}

void StandIns::register_all()
{
    rows_.clear();
    // One row more than there are names: two names give three rows, the last one null as the end
    // mark.
    rows_.resize(names_.size() + 1);
    for (size_t i = 0; i < names_.size(); i++)
        rows_[i] = NamedKnobTable{names_[i].c_str(), tables_[i].data()};
    rows_[names_.size()] = NamedKnobTable{nullptr, nullptr};
    NB_ForgetTables();
    NB_RegisterTables(rows_.data());
}

// Works because add() uses the table's name as its knob's caption; a negative result means no such
// knob.
bool column_shows(const std::string &name) { return NB_GetKnob_info(name.c_str(), nullptr, nullptr, 0) >= 0; }

void reset_inputs()
{
    SYS_SignalFormat = SYS_ScreenAspect = 0;
    SYS_VQEReference = 0;
    GL_VqeModel[0] = GL_VqeModel[1] = 0;
    std::fill(std::begin(SYS_CombineCh), std::end(SYS_CombineCh), 0);
    std::fill(std::begin(SYS_RefVqeActiveLine), std::end(SYS_RefVqeActiveLine), 0);
    SYS_RefSwrSignalFormat = 0;
    std::fill(std::begin(SYS_RefSwrScreenAspect), std::end(SYS_RefSwrScreenAspect), 0);
    std::fill(std::begin(GL_ProcKeyRotationEnable), std::end(GL_ProcKeyRotationEnable), 0);
    GL_PstColMixFilStr[0] = 0;
    SYS_RefSwrType = 0;
    std::fill(std::begin(GL_LightActive), std::end(GL_LightActive), 0);
    bpin = 0;
    // Unlike the settings above, this one starts at 1.
    sel = 1;
    Favorites_Reset();
    NB_ForgetTables();
}

void BtFixture::SetUp()
{
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    setenv("PANEL_ROOT", cwd, 1);
    unlink("qe.log");
    Log_Init("/qe.log", 1000000);
    Log_SetLevel(0);
    menu_kit::reset_runtime();
    Objects_Reset();
    reset_inputs();
    // Kept so that TearDown can put back a version the test changed.
    next_version_ = GL_NextVersion;
    ASSERT_TRUE(menu_kit::link_graphics());
    ASSERT_TRUE(daemon.open());
    row = PageTable{0x11150000, {"M/E-1", "Key1", "Type"}, {{OBJ_BT, nullptr, 0}}, 0};
    set_page(0x11150000, {"M/E-1", "Key1", "Type"});
}

void BtFixture::TearDown()
{
    GL_NextVersion = next_version_;
    reset_inputs();
    Objects_Reset();
    menu_kit::reset_runtime();
    GFX_Reset();
    daemon.close();
    Log_Init(nullptr, 1000000);
    unsetenv("PANEL_ROOT");
}

void BtFixture::set_page(uint32_t id, std::initializer_list<const char *> names)
{
    page_kit::show_page(row, id, tree, names);
}

void BtFixture::create(const std::vector<ButtonDef> &rows)
{
    table = rows;
    table.push_back(ButtonDef{});
    // The table is a member, so the rows outlive this call. A failed assertion leaves only this
    // function, and the test goes on.
    ASSERT_EQ(BT_Create(table.data(), 0), 0);
    sent();
}

std::string BtFixture::log() const
{
    std::ifstream f("qe.log");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void BtFixture::use_generated_font()
{
    std::ifstream img(menu_kit::data_dir() + "/font.dat", std::ios::binary);
    std::ifstream ofs(menu_kit::data_dir() + "/font_ofs.dat", std::ios::binary);
    ASSERT_TRUE(img && ofs);
    img.read(reinterpret_cast<char *>(FontImg), sizeof FontImg);
    ofs.read(reinterpret_cast<char *>(FontOfs), sizeof FontOfs); // little-endian like this machine
}

std::vector<uint32_t> BtFixture::grab(int x1, int y1, int x2, int y2) const
{
    // Both corners are included: columns 0..1 and rows 0..2 give 6 pixels, with (1, 2) last at
    // index 5.
    std::vector<uint32_t> v;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            v.push_back(screen.pixel(x, y));
    return v;
}

} // namespace bt_kit
