/*
 * Sets the processor globals to a known state around a page test and flattens definition tables
 * into text lines that can be compared. The fixture clears the shared SYS_, GL_ and DEV_ variables
 * before and after a test; in between, processors() fills them and with_state() reads back the
 * shown buttons. button_rows() and knob_rows() walk live tables up to the first id that is not
 * positive, and rows_of() picks the expected lines.
 */
#include "tests/qx2/support/edge_page_kit.h"

#include "qx2/objects/bt_variants.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/vqe/vqe_edge_io.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>

namespace edge_page_kit {

int type_bit(int model)
{
    // The bits do not rise with the code: 3 maps to 16 and 4 to 8, so a plain shift would swap
    // those two. A code outside 0-5 gives 0.
    static constexpr int kBits[6] = {1, 2, 4, 16, 8, 32};
    return model >= 0 && model <= 5 ? kBits[model] : 0;
}

void clear_processors()
{
    SYS_VQEReference = 0;
    SYS_MyVqeMax = 0;
    for (int i = 0; i < 2; i++) {
        GL_VqeModel[i] = 0;
        GL_VqeSdiIF[i] = 0;
        SYS_RefVqeActiveLine[i] = 0;
        DEV_MyVqe[i] = nullptr;
        std::memset(&DEV_Vqe[i], 0, sizeof DEV_Vqe[i]);
    }
}

void VqePageTest::SetUp()
{
    swr_page_kit::PageTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so the flag has to be
    // tested here before more is built on it.
    if (HasFatalFailure())
        return;
    clear_processors();
    VqePages_Init();
    VqePages_RegisterBars();
    vqe_pattern_reset();
    switcher(2, 1);
}

void VqePageTest::TearDown()
{
    swr_page_kit::PageTest::TearDown();
    clear_processors();
    vqe_pattern_reset();
}

void VqePageTest::processors(const Processors &p)
{
    // Starting from zero keeps a call with fewer models from inheriting an earlier second
    // processor. With models {3}, DEV_Vqe[0].model becomes 16 while GL_VqeModel[0] keeps the code
    // 3.
    clear_processors();
    SYS_PnlAssign[0][0] = 1;
    SYS_SwrAssign[1][0] = 11;
    SYS_SwrAssign[1][1] = 12;
    SYS_MyPnl = 0;
    SYS_MyVqeMax = static_cast<int>(p.models.size());
    for (size_t i = 0; i < p.models.size() && i < 2; i++) {
        std::strcpy(DEV_Vqe[i].hostname, i == 0 ? "D11" : "D12");
        DEV_Vqe[i].model = type_bit(p.models[i]);
        DEV_Vqe[i].active_line = p.line[i];
        DEV_MyVqe[i] = &DEV_Vqe[i];
        GL_VqeModel[i] = p.models[i];
        GL_VqeSdiIF[i] = p.sdi[i];
        SYS_RefVqeActiveLine[i] = p.line[i];
    }
    SYS_VQEReference = static_cast<int>(p.mask);
}

std::vector<int> VqePageTest::with_state(int state)
{
    std::vector<int> out;
    for (int id = 1; id <= 64; id++)
        if (BT_GetVisible(id) == state)
            out.push_back(id);
    return out;
}

namespace {
std::string num(double v)
{
    char b[32];
    // %g drops trailing zeros, so 16.0 reads "16" and 0.5 reads "0.5".
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}
} // namespace

std::vector<std::string> button_rows(const ButtonDef *table, const std::map<const KnobDef *, std::string> &knob_names)
{
    std::vector<std::string> out;
    for (const ButtonDef *d = table; d->id > 0; d++) {
        std::string r = std::to_string(d->id) + "|" + (d->caption ? d->caption : "") + "|" +
                        (d->group ? d->group : "") + "|" + std::to_string(d->type) + "|";
        // Trailing empty slots are dropped but gaps stay: with slots 0 and 2 filled the field
        // reads "a;;c".
        int last = -1;
        for (int k = 0; k < 8; k++)
            if (d->command[k])
                last = k;
        for (int k = 0; k <= last; k++)
            r += std::string(k ? ";" : "") + (d->command[k] ? d->command[k] : "");
        r += "|";
        // The field holds either a small number or the address of a knob table. Values 0 to 255
        // print as numbers; others are looked up as addresses, and one absent from knob_names
        // prints "?".
        if (d->knob >= 0 && d->knob < 256) {
            r += std::to_string(d->knob);
        } else {
            auto it = knob_names.find(reinterpret_cast<const KnobDef *>(d->knob));
            r += it == knob_names.end() ? std::string("?") : it->second;
        }
        int gx = vqe_cell_x1(d->id), gy = vqe_cell_y1(d->id);
        if (d->x1 != gx || d->y1 != gy || d->x2 != gx + 84 || d->y2 != gy + 65)
            r += "|" + std::to_string(d->x1) + "," + std::to_string(d->y1) + "-" + std::to_string(d->x2) + "," +
                 std::to_string(d->y2);
        if (d->tally_cb == bt_tly_graphic)
            r += "|bt_tly_graphic";
        else if (d->tally_cb != bt_tly_normal)
            r += "|?tally";
        if (d->select_cb != bt_sel_normal || d->draw_cb != bt_drw_normal)
            r += "|?callbacks";
        out.push_back(r);
    }
    return out;
}

std::vector<std::string> knob_rows(const KnobDef *table)
{
    std::vector<std::string> out;
    for (const KnobDef *k = table; k->id > 0; k++) {
        char f[16];
        // Formats are compared in hexadecimal, so 16 appears as "0x10".
        std::snprintf(f, sizeof f, "0x%x", static_cast<unsigned>(k->format));
        out.push_back(std::to_string(k->id) + "|" + (k->caption ? k->caption : "") + "|" + num(k->first) + "|" +
                      num(k->second) + "|" + f + "|" + (k->command ? k->command : ""));
    }
    return out;
}

std::vector<std::string> rows_of(const Row *rows, size_t n, const std::string &table)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < n; i++)
        if (table == rows[i].table)
            out.push_back(rows[i].text);
    return out;
}

} // namespace edge_page_kit
