// The panel's setup subtrees hold the rows their pages and peers address.
#include "tests/varnix/support/panel_setup_kit.h"

#include <gtest/gtest.h>

namespace {

class PanelRows : public setup_kit::Fixture {};

TEST_F(PanelRows, SubtreesHaveTheirRowCounts)
{
    struct Row {
        const char *name;
        const CmdString_t *tbl;
        int rows; // the subtree's own row included
    } rows[] = {
        {"Config", EngSetupV02H01_tbl, 429},
        {"Xpt Assign", EngSetupV02H02_tbl, 180},
        {"Option@Setup@Xpt", CommandSetupXpt_tbl, 236},
    };
    for (const Row &r : rows)
        EXPECT_EQ(panel_setup_kit::count_rows(r.tbl) + 1, r.rows) << r.name;
}

} // namespace
