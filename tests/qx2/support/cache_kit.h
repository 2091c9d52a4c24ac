// What the register-cache tests share: a clean cache and runtime, a log to
// read, notification lines handed to RegisterProc as the dispatcher does,
// the register reports seen by a page procedure, and the switches of the
// operation (dual-processor dual link, clip skip).
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace cache_kit {

struct Report {
    intptr_t kind, bx, cx, dx;
    bool operator==(const Report &o) const { return kind == o.kind && bx == o.bx && cx == o.cx && dx == o.dx; }
};

inline std::vector<Report> &reports()
{
    static std::vector<Report> seen;
    return seen;
}

inline int report_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    if (msg == LMSG_REGISTER)
        reports().push_back({ax, bx, cx, dx});
    return 0;
}

inline const PageProcDef kReportPage = {report_proc, nullptr};

// Dual-processor dual link (and with it clip skip) on or off.
inline void dual_link(bool on)
{
    std::memset(&DEV_Swr[0], 0, sizeof DEV_Swr[0]);
    DEV_Swr[0].funclist[26] = 1;
    DEV_Swr[0].funclist[31] = on ? 1 : 0;
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = on ? 1 : 0;
    SYS_RefSwrActiveLine = 0;
}

class CacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        Register_ResetCache();
        dual_link(false);
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        Log_Init("/var/log2/cache.log", 4000000);
        Log_SetLevel(0);
        was_ = get_modulesw(4);
        Log_SetModule(4, 1);
        reports().clear();
        // A page whose procedure sees the reports.
        row_ = PageTable{0x00990000, {"R2"}, {{OBJ_PC, &kReportPage, 0}}, 0};
        Page = &row_;
        GL_NowPage = row_.id;
        PC_Create(&kReportPage, 0);
    }
    void TearDown() override
    {
        Register_ResetCache();
        Page = nullptr;
        GL_NowPage = 0;
        Objects_Reset();
        dual_link(false);
        SYS_MySwrMax = 0;
        Log_Init(nullptr, 1000000);
        Log_SetModule(4, was_);
        unsetenv("PANEL_ROOT");
        menu_kit::reset_runtime();
    }

    // A notification "path#value" through the cache as the dispatcher hands
    // it over.
    static void notify(const std::string &path, const std::string &value)
    {
        std::string p = path, v = value;
        RegisterProc(MSG_COMMAND, MsgArg(p.c_str()), MsgArg(v.c_str()), Hash(p.c_str()), 0);
    }
    std::string log() const { return root.exists("/var/log2/cache.log") ? root.read("/var/log2/cache.log") : std::string(); }

    testsupport::TempRoot root;

private:
    int was_ = 0;
    PageTable row_{};
};

// A value of n comma-separated fields, field i given by f(i).
template <class F> std::string fields(int n, F f)
{
    std::string v;
    for (int i = 0; i < n; i++)
        v += std::string(i ? "," : "") + std::string(f(i));
    return v;
}

} // namespace cache_kit
