// What the user-page tests share: the page jump window kit with the
// user-page mode on, the group files below the test root and their bytes.
#pragma once

#include "qx2/pages/topmenu/topmenu.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/win_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

namespace usrpage_kit {

// Pages the page table offers while a test runs: the rows of the
// engineering service page and of the Frame Memory pages stand under the
// ids asked for (their objects do not matter, no page is built); the ids go
// back when the object ends.
class OfferedPages {
public:
    OfferedPages(std::initializer_list<uint32_t> ids)
    {
        static constexpr uint32_t kSpare[] = {0x99990000, 0x25000000, 0x25110000, 0x25210000};
        auto want = ids.begin();
        for (uint32_t spare : kSpare) {
            if (want == ids.end())
                break;
            for (PageTable *row = PageTableRows + 1; row->id != 0xFFFFFFFF; row++)
                if (row->id == spare) {
                    moved_[n_++] = {row, row->id};
                    row->id = *want++;
                    break;
                }
        }
        complete_ = want == ids.end();
    }
    ~OfferedPages()
    {
        for (size_t i = 0; i < n_; i++)
            moved_[i].first->id = moved_[i].second;
    }
    OfferedPages(const OfferedPages &) = delete;
    OfferedPages &operator=(const OfferedPages &) = delete;
    bool complete() const { return complete_; }

private:
    std::array<std::pair<PageTable *, uint32_t>, 4> moved_{};
    size_t n_ = 0;
    bool complete_ = false;
};

inline std::string group_file(int g) { return "/mnt/data/TopMenu/user_date" + std::to_string(g) + ".usa"; }

// 672 bytes of a group file with one slot filled (the rest zero).
inline std::string file_with(int index, uint32_t page, uint8_t bc, uint8_t cc, const char *name, size_t name_len)
{
    std::string f(kUserPageFileSize, '\0');
    size_t o = static_cast<size_t>(index) * 24;
    for (int k = 0; k < 4; k++)
        f[o + k] = static_cast<char>(page >> (8 * k));
    f[o + 4] = static_cast<char>(bc);
    f[o + 5] = static_cast<char>(cc);
    for (size_t k = 0; k < name_len && k < 18; k++)
        f[o + 6 + k] = name[k];
    return f;
}

inline uint32_t page_at(const std::string &f, int index)
{
    size_t o = static_cast<size_t>(index) * 24;
    uint32_t v = 0;
    for (int k = 0; k < 4; k++)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(f[o + k])) << (8 * k);
    return v;
}

inline uint8_t byte_at(const std::string &f, int index, int offset)
{
    return static_cast<uint8_t>(f[static_cast<size_t>(index) * 24 + static_cast<size_t>(offset)]);
}

inline std::string name_field(const std::string &f, int index) { return f.substr(static_cast<size_t>(index) * 24 + 6, 18); }

// The page jump window kit with the user-page mode on.
class UserPageTest : public win_kit::WinTest {
protected:
    void SetUp() override
    {
        WinTest::SetUp();
        GL_IsRamDisk = 0;
        BkgdSelect = 0;
        SYS_RefSwrType = 0;
        SYS_PnlMFVP = 1;
        GL_TOP_MENU_EXP = 1; // after the resets, which put it back to 0
        ASSERT_TRUE(offered_.complete());
    }
    void TearDown() override
    {
        GL_IsRamDisk = 0;
        BkgdSelect = 0;
        SYS_PnlMFVP = 0;
        WinTest::TearDown();
    }
    static void open_jump() { ASSERT_EQ(CreateWindow(1, "Page", 0, nullptr, 0, nullptr), 0); }
    // Mode key k (0-6) of the column x 115-172.
    static int mode_key(int k)
    {
        static const int y[7] = {113, 168, 223, 278, 333, 388, 458};
        return touch(120, y[k] + 5);
    }
    // Grid key of row r, column c (1-based) of the page jump window.
    static int grid(int r, int c) { return press(0x100 | r << 4 | c); }
    std::string file(int g) const { return root_.read(group_file(g)); }

    // The M/E-1 page of the top menu (a user page) and page 12.
    OfferedPages offered_{0x11110000, 0x00120000};
};

} // namespace usrpage_kit
