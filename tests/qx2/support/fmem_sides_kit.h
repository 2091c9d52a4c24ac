// What the tests of the frame-memory File module share: two switchers of
// mine with their region buttons, the hard disk below /mnt/data, sides put
// on a store or on the Register, files listed on a side, the module's
// transfer list, panes by title and the put lines with their request
// labels cut off.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/fmem_file_find.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmem_file_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace fmem_sides_kit {

using namespace fmem;

inline constexpr char kHdd[] = "/mnt/data/user/root/SYSTEM/FRAMEMEM/";

class SidesTest : public fmem_file_kit::FilePagesTest {
protected:
    void SetUp() override
    {
        FilePagesTest::SetUp();
        RegionTables_Reset();
        file_lists_Reset();
        lists_Reset();
        fmem::xfer_Reset();
        fmem::find_Reset();
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        device(DEV_Swr[0], "SWR1", "SWR001D001");
        device(DEV_Swr[1], "SWR2", "SWR001D002");
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_MySwr[1] = &DEV_Swr[1];
        SYS_MySwrMax = 2;
        RegionGrp = FMEM_ROW;
        PaneRegion_InitID(FMEM_ROW);
        select(896, 2);
        select(897, 1);
        bank(100);
        GL_NowPage = 0x71510200;
        ListNum = 1;
    }
    void TearDown() override
    {
        BkgdFileTransfer_Set(0, 0);
        fmem::xfer_Reset();
        fmem::find_Reset();
        lists_Reset();
        file_lists_Reset();
        File_Reset();
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        DeviceTables_Reset();
        SYS_MySwrMax = 0;
        SYS_FmemAncillary = 0;
        RegionGrp = 0;
        RegionTables_Reset();
        GL_NowPage = 0;
        FilePagesTest::TearDown();
    }
    static void device(DevRecord &d, const char *name, const char *host)
    {
        std::snprintf(d.name, sizeof d.name, "%s", name);
        std::snprintf(d.hostname, sizeof d.hostname, "%s", host);
    }
    static void select(int id, int state)
    {
        for (PaneChoice *b = RegionBtn[FMEM_ROW].buttons; b && b->id >= 0; b++)
            if (b->id == id)
                b->state = state;
    }
    // A side on a store with no request.
    static void on_store(int s, int store, const char *dir = "SYSTEM")
    {
        const FileSideRefs *r = file_side(s);
        *r->dev = store;
        *r->devstr = FileStoreCaption[store];
        std::snprintf(r->dir, 16, "%s", dir);
        *r->sel = 0;
    }
    // Files listed on a store side, then its index lists and rows.
    static void listed(int s, const std::vector<std::string> &paths)
    {
        for (const std::string &p : paths)
            ASSERT_EQ(fmem::find_tly(p.c_str(), "01.02.2026 10:00", s), 0) << p;
        ASSERT_EQ(find_end_tly(s), 0);
    }
    // The Register side with one row per still (or clip) of the model, a
    // cell per switcher.
    static void register_rows(int s, const std::vector<int> &models, int kind = KIND_STILL)
    {
        on_store(s, STORE_REGISTER);
        side_rows(s)->assign(models.size(), FmemRow{});
        *file_side(s)->max = static_cast<int>(models.size());
        for (size_t r = 0; r < models.size(); r++)
            for (int sw = 0; sw < 2; sw++) {
                FmemFileInfo i{};
                i.number = static_cast<int>(r);
                i.model = models[r];
                i.kind = static_cast<int16_t>(kind);
                i.column = sw;
                i.host = sw;
                i.bank = kind == KIND_EXTCLIP;
                ASSERT_EQ(fmem::cell_add(s, &i, ""), 0);
            }
    }
    static std::vector<std::string> pairs()
    {
        std::vector<std::string> out;
        for (XferNode *n = fmem::FileXferList; n; n = n->next)
            out.push_back(std::string(n->source) + " > " + n->destination);
        return out;
    }
    static const PaneNode *pane_titled(const char *title)
    {
        for (const PaneNode *p = PaneRoot; p; p = p->next)
            if (p->title && !std::strcmp(p->title, title))
                return p;
        return nullptr;
    }
    // The put and pause lines queued since the last call, the request labels
    // after "#L" cut off.
    std::vector<std::string> puts_sent()
    {
        std::vector<std::string> out;
        for (std::string l : puts()) {
            size_t at = l.find("#L");
            if (at != std::string::npos && l.rfind("put File@", 0) == 0) {
                size_t comma = l.find(',', at);
                l = l.substr(0, at + 2) + (comma == std::string::npos ? "" : l.substr(comma + 1));
            }
            out.push_back(l);
        }
        return out;
    }
    static std::string hdd(const std::string &host, const std::string &file) { return std::string("MYHOST:") + kHdd + host + "/" + file; }
    char saved_regist[256] = {};
};

} // namespace fmem_sides_kit
